// Keyed text files: the interpretation texts of the interpreters.
//
// A keyed text file is plain CP1251 text with CR LF line ends. A record is a
// header line whose first character (column 1) is '*', with seven keys K1..K7
// in columns 3-5, 7-9, ..., 27-29 (three characters each, read as a decimal
// integer; leading blanks and zeros allowed), followed by its body: every
// byte from the start of the next line up to, not including, the first '@'.
// Text outside records is ignored. A lookup takes the first header from the
// top whose seven keys all equal the requested ones.
//
// The lookups work on the file's bytes; only the memo's view of a body
// (Memo_Text_From_Edit_File and its way back) is decoded.
//
// Failures follow one rule: a routine that returns false has told the user
// what went wrong (an error box naming the file) and the caller stops.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using TTextKeys = std::array<std::int32_t, 7>;

// The longest record body, counted as the lookups read it: every byte of the
// body including its line ends and the closing '@'. Appending, extracting and
// saving from the editor all keep to it.
inline constexpr std::size_t Text_Record_Limit = 20000;

class QString;

// A path as the messages about keyed text files and reports and the
// editor's caption spell it: as the folder holds it ("T_Raziz/P1_Z.DOC" for
// "T_RAZIZ\P1_Z.DOC"), with the system's separators.
QString Shown_File_Path(const std::string& path);

// ---------------------------------------------------------------- report files

// What a report gets after each appended body; fixed per program.
enum class TRecordClosing {
  Three_Crlf,  // OrvalisShell, Raziz, PlaceChart, Dazuv, Ridud, SynCouple (and any other)
  Two_Crlf,    // CycleOne, SynChief, SynBusiness, SynKin, SynMaster, SynTeacher
  One_Cr       // the six composite programs and Ruvu
};

TRecordClosing Record_Closing_Of_Program(std::string_view program);
std::string_view Record_Closing_Bytes(TRecordClosing closing);

// The closing in force: the one set with Set_Record_Closing, otherwise the
// one of the running program (by its application name).
TRecordClosing Record_Closing();
void Set_Record_Closing(TRecordClosing closing);
// Forgets a closing set with Set_Record_Closing.
void Reset_Record_Closing();

// Appends the body of the record (K1..K7) of `text_file` to the end of the
// existing `report_file`: the body's bytes with a blank in place of every LF
// and of the closing '@', then the program's closing line ends. A body with
// fewer than two CRs (empty, or a single line) adds nothing, and no later
// record with the same keys is tried. A keyed text file that does not exist
// adds nothing and is no error.
//
// A body longer than Text_Record_Limit, or one without its closing '@',
// shows " Ошибка в W_find3: " and the file's path, adds nothing and returns
// true: the report goes on with its next record. False (after an error box):
// the report file does not exist or cannot be written, the keyed text file
// cannot be read, or a header's keys do not read as integers.
bool Append_Text_Record(const std::string& text_file, const std::string& report_file, std::int32_t K1,
                        std::int32_t K2, std::int32_t K3, std::int32_t K4, std::int32_t K5, std::int32_t K6,
                        std::int32_t K7);

// As Append_Text_Record, for a window that shows what the file holds: a
// body of a single line (fewer than two CRs) is appended too; only an empty
// body adds nothing.
bool Append_Written_Text_Record(const std::string& text_file, const std::string& report_file,
                                const TTextKeys& keys);

// Appends the body of the record (K1..K7) of `text_file` to `edit_file`
// (created when missing): the body's bytes with a blank in place of every
// LF, without the '@'. Nothing is written when the record or the keyed text
// file does not exist, or when the body is empty; a body of a single line is
// extracted too, so the editor never shows nothing where a text is. False
// (after an error box) when the body has no closing '@', when the editor
// could not save it back unchanged (the text as the editor saves it, with
// the line end the save gives a last line that the '@' closes, is longer
// than its save takes: the words of Check_Record_Size), when a header's
// keys do not read as integers, or when a file cannot be read or written;
// the caller then does not open the editor.
bool Extract_Text_Record(const std::string& text_file, const std::string& edit_file, std::int32_t K1,
                         std::int32_t K2, std::int32_t K3, std::int32_t K4, std::int32_t K5, std::int32_t K6,
                         std::int32_t K7);

// Gives a report CR LF line ends, in place: every bare CR becomes CR LF, a
// CR LF pair stays, an LF without a CR before it is dropped. The file is
// replaced atomically; `main_dir` names the main folder whose Texts folder
// held the conversion's working file (a leftover one is removed). False
// (after an error box) when the file cannot be read or replaced.
bool Convert_Line_Ends(const std::string& main_dir, const std::string& file);

// ---------------------------------------------------------------- record text

// What a record's body may hold and how long it may be, and the body as the
// editor's memo shows it. The editor's opening (Extract_Text_Record) and its
// save keep to these together, so that a text opened can be saved back
// unchanged and both refuse a text too long in the same words.

// Checks a record body (CP1251 bytes) before it is stored: no '*' or '@'
// (they would break the file's records), and the body with its closing '@'
// within Text_Record_Limit. False with the reason in `message`.
bool Check_Record_Body(std::string_view body, QString& message);

// The length part of that check, for a body of `body_bytes` bytes: the
// body with its closing '@' within Text_Record_Limit.
bool Check_Record_Size(std::size_t body_bytes, QString& message);

// The same length check for a text that an insertion (a paste, a drop)
// would give a body of `body_bytes` bytes: the message says that the
// insertion was not made, with the limit the save names.
bool Check_Inserted_Size(std::size_t body_bytes, QString& message);

// The memo text for the bytes of an extracted record: decoded from CP1251;
// each CR followed by the blank the extraction put in place of its LF, and
// every other CR, CR LF or LF, becomes one line break. Opening and saving an
// unchanged text therefore gives back the record's own bytes.
QString Memo_Text_From_Edit_File(std::string_view bytes);

// The bytes the memo saves: each line of the memo followed by CR LF (a line
// break at the very end starts no further line), in CP1251. A text of one
// line is followed by an empty line, so the record has the two line ends
// the report's lookup needs; a text of nothing but blanks and line breaks
// saves as an empty body. False with the reason in `message` when a line
// holds a control character other than the tab (the file is plain text), or
// a character has no CP1251 byte.
bool Edit_File_From_Memo_Text(const QString& text, std::string& bytes, QString& message);

// The length of the body that the memo's `text` saves as, each line end two
// bytes (as Edit_File_From_Memo_Text gives it, a text of nothing but blanks
// counted by its lines too).
std::size_t Memo_Text_Body_Size(const QString& text);

// ---------------------------------------------------------------- byte level

// Reads the seven keys of a header line (without its line end). False when
// the line does not start with '*' or a key column does not read as an
// integer (a column cut short by the line's end is read as far as it goes;
// an empty one does not read).
bool Read_Header_Keys(std::string_view line, TTextKeys& keys);

// The 29-byte header line of a record ("*", then a blank and the key right-
// aligned in three characters, seven times). False when a key does not fit
// in three characters (below -99 or above 999).
bool Format_Record_Header(const TTextKeys& keys, std::string& header);

enum class TFindResult {
  Found,         // body_begin .. at_pos ('@') hold the record
  Not_Found,     // no header with these keys
  Bad_Header,    // a header's keys do not read; bad_line is its line number
  Unterminated,  // the matching record has no closing '@'
  Too_Long       // the matching body (with its '@') exceeds Text_Record_Limit
};

struct TFoundRecord {
  TFindResult result = TFindResult::Not_Found;
  std::size_t header_begin = 0;  // offset of the header's '*'
  std::size_t body_begin = 0;    // first byte after the header's line end
  std::size_t at_pos = 0;        // offset of the closing '@'
  int bad_line = 0;              // 1-based line number of an unreadable header
};

// Finds the first record with the given keys, as the lookups do.
TFoundRecord Find_Text_Record(std::string_view bytes, const TTextKeys& keys);

// The bytes Convert_Line_Ends writes for `bytes`.
std::string Convert_Line_End_Bytes(std::string_view bytes);
