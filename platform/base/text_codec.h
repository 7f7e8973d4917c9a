// Text in code page 1251 (the files of the system) and UTF-8 (memory).
#pragma once
#include <string>
#include <string_view>

// Decodes CP1251 bytes to UTF-8. Every byte decodes (0x98 maps to U+0098).
std::string Cp1251_To_Utf8(std::string_view bytes);

// Encodes UTF-8 text to CP1251. A character the code page cannot hold, or a
// malformed UTF-8 sequence, refuses the whole text: returns false and, when
// `error` is given, names the character and its position.
bool Utf8_To_Cp1251(std::string_view utf8, std::string& out, std::string* error = nullptr);

// Encodes, throwing std::runtime_error with the same message on failure.
std::string Utf8_To_Cp1251_Or_Throw(std::string_view utf8);

// The CP1251 byte of one Unicode code point, or -1 when it has none.
int Cp1251_Byte_Of(char32_t code_point);
// The Unicode code point one CP1251 byte decodes to.
char32_t Cp1251_Code_Point(unsigned char byte);

// Decodes the UTF-8 character at text[i] and moves i past it. False, with i
// unchanged, at the end or on a malformed or cut sequence, an overlong form,
// a surrogate or a value past U+10FFFF.
bool Decode_Utf8_At(std::string_view text, std::size_t& i, char32_t& cp);

// A control character: C0 (U+0000..U+001F, with the tab and the line
// ends), DEL or C1 (U+0080..U+009F).
constexpr bool Is_Control_Character(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0); }

// Length of a UTF-8 text in characters (code points).
std::size_t Utf8_Length(std::string_view utf8);
// Appends one code point to a UTF-8 text.
void Append_Utf8(std::string& out, char32_t cp);

// Cuts or pads (with blanks on the right) a UTF-8 text so that its CP1251
// form is exactly `width` bytes; each character is one byte in CP1251.
std::string Fit_Field(std::string_view utf8, std::size_t width);
