// What both cycle programs share besides the return window: the names of
// the points in the genitive case ("Меркурия") for messages and labels, and
// the years the ephemeris files of the system folder cover, which bound
// the year a cycle is drawn or searched for.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>

// Points 1..47 in the genitive case: "Солнца" .. "Посейдона", "Вертекса",
// "Куспида I дома" .. "Куспида XII дома", "Asc", "Dsc", "MC", "IC".
extern const std::array<std::string_view, 48> Point_Names_Genitive;
QString Genitive_Name(int point);

// The moment's line of the result labels: the date text and two blanks cut
// to 12 characters, then the time text, the whole cut to 20.
QString Moment_Label_Text(const std::string& date_text, const std::string& time_text);

struct TYearRange {
  int first = 0, last = -1;
  bool Valid() const { return first <= last; }
  bool Holds(int year) const { return year >= first && year <= last; }
};

// The ephemeris files point type `type` needs: "seas" for the asteroids
// Ceres .. Vesta (19..22), "sepl" for the other bodies.
std::string Ephemeris_File_Prefix(int type);

// The years covered by the files "<prefix>_NN.se1" (600 years from NN
// hundred) and "<prefix>mNN.se1" (600 years from minus NN hundred) in
// `folder`, names matched without regard to case: the unbroken run of
// files that holds `near_year`, or else the longest run; a year at either
// end of the run is left out, so a whole year and a little beyond it are
// always inside. Invalid when the folder holds no such file.
TYearRange Ephemeris_Years(const std::string& folder, const std::string& prefix, int near_year);

// The year of the "Начало периода" field: false when it is not an integer,
// with the message for the user naming the field and saying that the
// body's motion was not computed.
bool Read_Period_Year(const QString& text, int& year, QString& error);

// The refusal of a year outside the range, for the user.
QString Year_Outside_Message(int year, const TYearRange& range);
