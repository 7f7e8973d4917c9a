// Profections: every point of the natal chart advanced by thirty degrees for
// each year of age, with the houses either moved by the same arc or cast
// again from the advanced MC at the natal place; the aspects inside the
// profected chart and against the natal chart; the arc as text.
//
// The pieces below the profection chart (the moved longitudes, the cusps
// from an advanced MC, the arc texts) are shared with the overlay program.
#pragma once

#include <string>
#include <string_view>

#include "mainvar7.h"

inline constexpr double kProfectionDegreesPerYear = 30.0;
inline constexpr double kDaysPerYear = 365.25;
// The orb of the aspects inside the profected chart.
inline constexpr double kProfectionAspectOrb = 1.0;

inline constexpr std::string_view kNoNatalMcMessage =
    "   Куспиды натальной карты не рассчитаны: профекции по МС не строятся.   ";

// The two ways of casting the profected houses, by the item of the method
// choice: " По МС" casts the houses again from the advanced MC, " По проф.
// дуге" moves the cusps by the arc like the planets.
enum TProfectionMethod { kProfectionByMc = 0, kProfectionByArc = 1 };

// Years of age at day number `t` of a person born at day number `birth`
// (negative before the birth).
inline double Profection_Years(double t, double birth) { return (t - birth) / kDaysPerYear; }

// An arc in degrees as text: the whole degrees right-aligned in two places,
// "°", the whole minutes, "’", the whole seconds, "”" (the minutes and the
// seconds without leading zeros).
std::string Arc_Degree_Text(double arc);
// An arc reduced to one circle as whole signs and the rest: "3зн   7°30’0”".
// The sign of the arc is not shown.
std::string Sign_Arc_Text(double arc);
// The profection arc of `years` of age as Sign_Arc_Text, with a leading "-"
// before the birth.
std::string Profection_Arc_Text(double years);

// Entries first..last of `natal` into `out` with their longitudes advanced
// by `arc` degrees (every other field as in the natal entry).
void Profect_Entries(const TChartPoints& natal, double arc, int first, int last, TChartPoints& out);

// The houses of the advanced MC (natal MC + `arc`) in `system` at the place
// and day of `place_person`: the cusps into `cusps` and into the cusp
// entries of `points`, the further angle into its Vertex entry. When the
// house routine refuses (it reports why) the three are marked unavailable,
// the cusps are cleared and the result is false.
bool Profect_Cusps_From_MC(const TInData& place_person, int system, double natal_mc, double arc,
                           TChartPoints& points, TCusps& cusps);

// The cell of the pair (A, B) for the aspect of `Aspect_Angles` number j
// (0..17): when the separation lies within `orb` of the angle (the boundary
// included) the cell takes the aspect's code and the phase 0 when A's
// degree within its sign is not above B's, 3 when it is; else the cell is
// left as it was and the result is false.
bool Profection_Aspect_Pair(int j, double a, double b, double orb, TAspectCell& cell);
// The aspects between every two entries 0..42 of one chart (both triangles,
// the first angle that fits in the order of Aspect_Angles), the diagonal and
// entries whose position is unavailable without aspect; row and column 43
// are left as they are.
void Profection_Aspect_Matrix(const TChartPoints& points, TAspectMatrix& matrix, double orb);

// The profection chart of the program's state: from the natal chart of slot
// 2 (Person_2, Points_2, Cusps_2), `years` of age, the method and the house
// system, into Points_1 and Cusps_1 (Cusps_2 rewritten with the natal cusps),
// Profection_Houses and Profection_Natal_Houses, Search_Natal_Houses (the
// houses among the cusps of the natal copy in slot 3), Star_Table_1 (for the record
// of Person_1), Aspects_1 (own aspects within `orb`) and Aspects_4 (rows the
// profected entries, columns the natal ones, orbs of the settings); `arc_text`
// takes Profection_Arc_Text. Slot 4 is a scratch copy of the natal chart.
//
// Every profected entry keeps the natal entry's declination, and has the
// speed 0.1 degrees per day (no profected point is ever retrograde). Under
// " По МС" the two lots of fortune and fate are placed again from the
// profected Sun, Moon, Mars and Saturn and the new ascendant.
//
// False when the house system cannot be cast from the MC, or the natal chart
// has no MC (" По МС" only; the reason is reported through the notifier):
// nothing of the program's state is changed.
bool Compute_Profection(TMainvar7& v, int method, double orb, int house_system, double years,
                        std::string& arc_text);
