// Number conversion as the system's files write numbers: '.' is always the
// decimal separator, whatever the locale.
#pragma once
#include <string>
#include <string_view>

// Leading blanks are allowed; nothing may follow the number (trailing blanks,
// CR and LF excepted). Accepts "12", "-3.5", " 3.00000000000000E+0000".
bool Parse_Double(std::string_view text, double& value);
bool Parse_Int(std::string_view text, int& value);

// The same, throwing std::invalid_argument naming the text (the run-time's
// "is not a valid floating point value" / "is not a valid integer value").
double Str_To_Float(std::string_view text);
int Str_To_Int(std::string_view text);

// A double with '.' and the given number of decimals.
std::string Format_Fixed(double value, int decimals);
