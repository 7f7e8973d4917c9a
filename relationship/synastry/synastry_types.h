// The six relation types of the synastry program. Everything that differs
// between the six programs is a value of this table; no other code asks
// which type it runs as.
#pragma once

#include <array>
#include <string_view>

struct TSynastryType {
  std::string_view Program;         // executable name
  std::string_view Code;            // relation code
  std::string_view Caption;         // window caption
  std::string_view Button_A, Button_B;  // buttons choosing the two persons
  std::string_view Role_A, Role_B;      // role names over the ephemeris columns
  std::string_view Genitive_A, Genitive_B;  // "планеты " + genitive ...
  std::string_view Settings_File;   // below the system folder
  std::string_view Text_Folder;     // keyed texts below the main folder
  // Headers of the ephemeris columns of the houses in the other chart.
  std::string_view House_Header_A, House_Header_B;
  // Titles of the printed pages: chart, aspect glyphs and distances, ephemeris.
  std::string_view Chart_Title, Aspect_Title, Ephemeris_Title;
  int Glyph_Size;                   // aspect glyphs of the glyph grid
  // Report: title line and the heading over the aspects.
  std::string_view Report_Title, Aspect_Heading;
  // The report has the sections of each person's cusps in the other's houses.
  bool Cusp_Sections;
  // The interpreter menu offers the pickers of those cusp texts.
  bool Cusp_Pickers;
  // Interpreter menu and switch window captions.
  std::string_view Menu_Caption, Switch_Caption;
  // Switch window wording of sections 1, 2, 9, 10, 11, 12 where the type
  // does not say it with the genitives (empty: "Планеты гороскопа " + ...).
  std::array<std::string_view, 6> Switch_Texts;
  // The major-aspect picker forgets its choices each time it is shown and
  // after an edit starts again from the first item of each list.
  bool Major_Picker_Resets = false;
};

inline constexpr int kSynastryTypeCount = 6;
extern const std::array<TSynastryType, kSynastryTypeCount> Synastry_Types;

// The type of a program name or a relation code (exact); nullptr when unknown.
const TSynastryType* Find_Synastry_Type(std::string_view program_or_code);
