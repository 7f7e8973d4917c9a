// The list files the star and mansion pickers read: one line per star or
// mansion, its number in the first two characters, CP1251 with CR LF.
#pragma once

#include <string>

// T_Raziz/Stars2.doc: the 73 stars of the core's star table in their order,
// "NN name designation class rulers" in fixed columns that line up under the
// pickers' headings.
std::string Star_List_File();
// T_Raziz/Nakshat1.doc: the 27 lunar mansions, "NN name from° - to°".
std::string Mansion_List_File();

// The two files' places below the main folder.
inline constexpr const char* kStarListName = "T_Raziz/Stars2.doc";
inline constexpr const char* kMansionListName = "T_Raziz/Nakshat1.doc";
