// The settings file of a chart program: 24 bracketed sections in a fixed
// order, one value per line (the orbs 18 to a line), CP1251 text with CR LF
// line ends and '.' as the decimal separator. Each program has a file of its
// own in the system folder; the project ships one with ordinary values for
// every program.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "mainvar7.h"

// A program that keeps a settings file: its name, the short code of its
// file and the file name ("Set_" + code + ".dat").
struct TSettingsProgram {
  std::string_view Program;
  std::string_view Code;
  std::string_view File_Name;
  bool Has_Interpreter;
};
inline constexpr int kSettingsFileCount = 25;
extern const std::array<TSettingsProgram, kSettingsFileCount> Settings_Programs;

// The program entry for a program name, a code or a file name (with or
// without a folder), compared without regard to case; nullptr when unknown.
const TSettingsProgram* Find_Settings_Program(std::string_view name);

// The shipped values for a program (name, code or file name as above): the
// Placidus system, orbs by point and aspect (widest for the luminaries),
// the major aspects shown, the ordinary sign rulers, the interpreter's
// switches on. An unknown name gives the same values with every
// interpreter switch on. The derived sets are built.
TChartSettings Default_Settings(std::string_view program_or_file);

// Builds Shown_Point_Set, Shown_Point_Set_2 and Shown_Aspect_Set from the
// values (only a value of exactly 1 counts).
void Build_Shown_Sets(TChartSettings& settings);

// Largest orb the file's 5-character fields can hold and read back.
inline constexpr double kMaxFileOrb = 99.9;

// The bytes of the settings file of the values. Orbs outside 0..99.9 are
// written clamped to it, so the file always reads back.
std::string Settings_File_Text(const TChartSettings& settings);

// A double as the file writes it outside the orb section: a blank or a
// minus sign, one digit, '.', 14 digits, 'E', the exponent's sign and four
// digits (" 3.00000000000000E+0000").
std::string Settings_Double_Text(double value);

// Reads the values of a settings file's text into `settings`, starting from
// `defaults` for whatever cannot be read. Reading stops at the first line
// that does not hold a value of its section (or where the text ends); the
// result is then false and `error` names the line. `settings` is assigned
// once, complete, with its sets rebuilt.
bool Parse_Settings_Text(std::string_view text, const TChartSettings& defaults,
                         TChartSettings& settings, std::string* error = nullptr);

// A settings file holds some hundred short lines; a file larger than this is
// not read at all.
inline constexpr std::size_t kLargestSettingsFile = 1u << 20;

// How a settings file was read.
enum class TSettingsRead {
  Read,        // every value read
  Missing,     // no such file: the shipped values
  Unreadable,  // it cannot be read or is larger than kLargestSettingsFile: the shipped values
  Malformed    // read up to a bad line: the shipped values from there on
};

// Reads the settings file at `path` (resolved without regard to case) into
// `settings`, telling nobody: the shipped values of the program (chosen by
// the file name) stand for what could not be read, `error` says why, and
// `settings.File_Text` holds the bytes read (empty when none were).
TSettingsRead Load_Settings(std::string_view path, TChartSettings& settings, std::string& error);

// Load_Settings, with a missing or malformed file reported through the core
// notifier, naming the file (and the line of a bad value); false then.
bool Read_Settings(std::string_view path, TChartSettings& settings);

// Writes the values to `path`, replacing the file safely. A failure is
// reported through the core notifier and leaves the old file untouched.
bool Write_Settings(std::string_view path, const TChartSettings& settings);

// The values of `theirs` with every value that `mine` changed from `base`
// taken from `mine` (each orb, switch and shown point on its own); the sets
// are rebuilt. `base` is what both started from.
TChartSettings Merge_Settings(const TChartSettings& base, const TChartSettings& mine, const TChartSettings& theirs);

// How a program saves its settings. When the file still holds what this
// program last read or wrote (`settings.File_Text`), the values are written
// as they stand. When another program (a second instance) wrote it
// meanwhile, only the values changed here since then are written over the
// file's values, the others are kept and the user is told. A value counts
// as changed here when the file would hold it otherwise than it held it
// then (an orb of 2.25 where the file held 2.2 is no change). The file's
// lock is held from the read to the write, so two programs saving at once
// both keep their changes. Afterwards `settings` holds what the file holds,
// with its bytes in File_Text, and `merged` (where given) says whether
// values of the other program were taken. A failure (the lock too) is
// reported through the core notifier and changes neither the file nor
// `settings`.
bool Save_Settings(std::string_view path, TChartSettings& settings, bool* merged = nullptr);
