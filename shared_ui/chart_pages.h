// The printed report pages of one chart. Every page routine is one print job
// on the printer in force (the default printer, without a dialog): it starts
// the job, reads the printer's scale, prints the person header and the body,
// and ends the job. Layouts are in centimetres from the top-left corner of
// the printable area. Each routine returns false when the job could not be
// started or the printer reported a failure at its end.
//
// The header's person is Person_1 of the program's state (the chart page
// takes it as an argument); the settings values (orientation, phase filter,
// aspect kinds and colours, shown points, printer kind, house system) are
// those of the program.
#pragma once

#include "chart_wheel.h"
#include "mainvar7.h"

#include <QString>

// The person header: the title ending near x = 19.5, two rules, the person's
// name with local and universal date and time, the place and its coordinates.
void Print_Page_Header(const TInData& Data, const QString& Title);
// The header's person line: name, local date and time, and in brackets the
// universal date and time with "GMT". The universal texts are the record's
// DateText2 / TimeText2 where the program filled them, else the UT fields
// the person reader derives from the day number.
std::string Page_Header_Person_Line(const TInData& Data);
// The universal date and time texts of a record as the printed headers show
// them: DateText2 / TimeText2 where the program filled both, else the UT
// fields the person reader derives from the day number (DD.MM.YYYY and
// HH:MM:SS); a record with neither keeps its empty texts.
void Universal_Date_Time_Texts(const TInData& Data, std::string& Date, std::string& Time);

// Lots with their longitudes and their aspects to points 1..18.
bool Print_Lots_Page(const TChartPoints& Points, const TLots& Lots, const TLotAspects& LotAspects);
// The same lot rows with their aspects to the cusps 1..12.
bool Print_Lot_Cusp_Aspects_Page(const TChartPoints& Points, const TLots& Lots, const TLotAspects& LotAspects);
// The day and night formulas of the 29 lots.
bool Print_Lot_Formulas_Page();
// The midpoints of point P (1..31) with every point and cusp, and the major
// aspects of each midpoint to points 1..31 within Orb.
bool Print_Midpoints_Page(const TChartPoints& Points, int P, double Orb);
// The house strength table (rows 1..17 of Scores, zeros left blank).
bool Print_House_Strength_Page(const TChartPoints& Points, const THouseScores& Scores);

// The aspect grid: 31 point columns, 43 rows of points and cusps.
bool Print_Aspects_Page(const TChartPoints& Points, const TAspectMatrix& Aspects);
// Angular distances (0..180, one decimal) in the same grid.
bool Print_Aspect_Numbers_Page(const TChartPoints& Points);

// Slot search of the printed wheel, in printer angles and centimetres: the
// first free slot of X's sector or of the next one; the glyph stands at the
// sector's middle and the slot's middle radius. When both sectors are full
// nothing is taken, false is returned and the glyph goes to its own angle X
// at the innermost slot's radius.
bool Find_Print_Glyph_Slot(int Count, int N, TGlyphSlotTable& Table, double X, double RIn, double ROut,
                           double& Angle, double& Radius);

// Geometry of the printed wheel on a printable width W (cm).
struct TPrintWheelGeometry {
  double cx = 0, cy = 0;  // centre
  double r0 = 0;          // outer edge of the zodiac ring
  double r1 = 0;          // inner edge of the ring
  double r2 = 0;          // circle of the points and aspect lines
};
TPrintWheelGeometry Print_Wheel_Geometry(double Width_Cm);
// Printer angle of longitude L (the polar primitives put angle A at 180 - A).
double Print_Wheel_Angle(int Chart_Style, double L, double C1);

// The chart wheel with a block of ephemerides and house cusps, headed by
// Title and the person Data. Count is not used (callers pass 17).
bool Print_Chart_Page(const TChartPoints& Points, const TInData& Data, const TAspectMatrix& Aspects,
                      const TCusps& Cusps, const QString& Title, int Count = 17);
// Ephemerides of the 43 points and cusps; asks whether to print the star
// conjunctions (Star_Table_1) on a second page of the same job.
bool Print_Ephemeris_Page(const TChartPoints& Points);

// How a page of star conjunctions differs between the programs.
struct TStarTableStyle {
  // The star, its constellation, magnitude class and rulers in the glyph
  // font as well (else "Arial").
  bool glyph_texts = false;
  // The frame closes just under the last row's text, at the headers' rule
  // when there is no row (else one row below the last).
  bool close_under_rows = false;
};
// The body of a page of star conjunctions under Caption: the rows 1..20 of
// Stars whose first text (the point's name) is filled, in a ruled table.
void Print_Star_Table(const TStarTable& Stars, const QString& Caption, const TStarTableStyle& Style = {});
// The cosmogram statistics of Info_Texts (the caller runs Compute_Chart_Info
// first).
bool Print_Info_Page();
