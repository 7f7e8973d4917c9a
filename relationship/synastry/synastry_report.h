// The synastry report: for each of the twelve houses the texts on the
// points of each person that fall into that house of the other person's
// chart, then the texts on the cross aspects by group (major, minor, karmic,
// creative), each section under its interpreter switch; keyed texts of the
// type's folder, written to the report file with bare CR line ends.
#pragma once

#include <string>

#include "mainvar7.h"
#include "synastry_types.h"

// The file and keys of the text on the aspect `code` between A's point
// `a` and B's point `b` (1..18) in the group `group` ("ma", "mi", "k",
// "tv"): the lower point's side names the file, so that the pickers and
// the report find the same record.
struct TSynastryAspectText {
  std::string file;
  int k3 = 0, k4 = 0, k7 = 0;
};
TSynastryAspectText Synastry_Aspect_Text(int a, int b, int code, const std::string& group);

// The aspect group of a code: "ma" 0, 60, 90, 120, 180; "mi" 30, 45, 135,
// 150; "k" 20, 40, 80, 100; "tv" 36, 72, 108, 144; empty for any other.
std::string Synastry_Aspect_Group(std::uint32_t code);

// Writes the report of the computed synastry in the program's state
// (Person_2, Person_3, Aspects_4, Houses_A_In_B, Houses_B_In_A, the
// switches of the settings) to v.Texts_File, creating its folder when
// missing. A keyed text file that does not exist adds nothing. False (after
// an error box naming the file) when the report cannot be written.
bool Synastry_Report(const TSynastryType& type, TMainvar7& v);
