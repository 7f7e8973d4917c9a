// The six relation types of the composite program. Everything that differs
// between the six programs is a value of this table; no other code asks
// which type it runs as.
#pragma once

#include <array>
#include <string_view>

struct TRelationType {
  std::string_view Program;        // executable name
  std::string_view Code;           // Relation_Code: text folder "T_c_" + code
  std::string_view Caption;        // window caption before the first computation
  std::string_view Title_Prefix;   // window title after a computation, before the names
  std::string_view Button_A, Button_B;        // buttons choosing the two persons
  std::string_view Tab_A, Tab_B;              // wheel tabs of composite + A, composite + B
  std::string_view Ephemeris_A, Ephemeris_B;  // ephemeris column headers
  std::string_view Settings_File;             // below the system folder
  std::string_view Genitive_A, Genitive_B;    // role names: "Дома " + genitive, ...
  std::string_view Report_Title;               // title line of the report
  std::string_view Menu_Name;                  // the interpreter menu's caption ends "<name>"
  std::string_view Settings_Text;              // the switch window's caption names the type so
  // Captions over the aspect grids of tabs 1 and 2 (every type words them
  // for a man and a woman).
  std::string_view Aspect_Caption_A, Aspect_Caption_B;
  // Titles of the printed bi-wheels of composite + A and composite + B
  // (worded for a man and a woman as well).
  std::string_view Bi_Page_Title_A, Bi_Page_Title_B;
  // The interpreter's settings window writes the settings file already on
  // " Установить" (the other types only on leaving the window).
  bool Writes_Settings_On_Apply;
};

inline constexpr int kRelationTypeCount = 6;
extern const std::array<TRelationType, kRelationTypeCount> Relation_Types;

// The type of a program name or a relation code (exact); nullptr when unknown.
const TRelationType* Find_Relation_Type(std::string_view program_or_code);
