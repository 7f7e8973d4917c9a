// The text files the system writes are code page 1251 with CR LF (reports,
// notes) or another line end the program chose, and a file edited by hand
// may mix them. The editor keeps every line's own end: it decodes the bytes
// for editing and encodes the edited text back so that what the user did not
// touch stays byte for byte.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class TLineEnd { Cr_Lf, Lf, Cr };

struct TTextDocument {
  std::string text;                    // UTF-8, lines separated by '\n'
  TLineEnd line_end = TLineEnd::Cr_Lf;  // the most frequent one (CR LF for a file without any)
  std::vector<TLineEnd> line_ends;     // the end of each line that has one, in order
};

// Decodes CP1251 bytes; every line end of the file becomes '\n' and its kind
// is kept in `line_ends` (CR LF is one end, a CR or an LF alone is one).
TTextDocument Decode_Text_File(std::string_view bytes);

// Encodes the edited text against the document as it was opened. Lines are
// matched with the opened ones (the longest common run of unchanged lines):
//  - a line still as it was keeps its own end;
//  - where the edited lines replace as many opened ones, each keeps the end
//    of the line it replaced;
//  - where only new lines stand, they get the end of the line before them
//    (the most frequent end at the top);
//  - where a different number of lines replaces lines of one end, all get
//    that end; where those ends were mixed, the end of each new line is a
//    guess: its 1-based number goes to `guessed_lines`.
// Where a line would end in CR and the next, empty line in LF, the two would
// read back as one CR LF end: one of them (the one that is not the line's own
// end as opened, else the empty line's) becomes CR LF and its 1-based number
// goes to `parted_lines`.
// A text that ends without '\n' ends without a line end. False, with `error`
// naming the character and its line, when a character has no CP1251 byte;
// `bytes` is then unchanged.
bool Encode_Text_File(std::string_view utf8_text, const TTextDocument& opened, std::string& bytes,
                      std::string& error, std::vector<int>* guessed_lines = nullptr,
                      std::vector<int>* parted_lines = nullptr);

// "CR LF", "LF" or "CR".
const char* Line_End_Name(TLineEnd line_end);
