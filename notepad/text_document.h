// The text files the system writes are code page 1251 with CR LF (reports,
// notes) or another line end the program chose. The editor keeps both: it
// decodes the bytes for editing and encodes the edited text back the same way.
#pragma once
#include <string>
#include <string_view>

enum class TLineEnd { Cr_Lf, Lf, Cr };

struct TTextDocument {
  std::string text;                    // UTF-8, lines separated by '\n'
  TLineEnd line_end = TLineEnd::Cr_Lf;  // the file's own (the most frequent one)
};

// Decodes CP1251 bytes; every line end of the file becomes '\n' and the most
// frequent kind is remembered (CR LF for a file without any).
TTextDocument Decode_Text_File(std::string_view bytes);

// Encodes the text with the document's line end. False, with `error` naming
// the character and its line, when a character has no CP1251 byte.
bool Encode_Text_File(std::string_view utf8_text, TLineEnd line_end, std::string& bytes, std::string& error);

// "CR LF", "LF" or "CR".
const char* Line_End_Name(TLineEnd line_end);
