// The glyph-slot allocator of every chart wheel, screen and printed: the
// circle of wheel angles is cut into equal sectors, each with a few slots on
// different radii of the glyph band; a glyph takes the first free slot of its
// point's sector or, when that one is full, of the next sector (sector 1
// follows the last), and stands at the sector's middle angle. Only one further
// sector is tried. A wheel keeps one table per band, made fresh before each
// drawing, and asks for the points in ascending order.
//
// Also the one rule for which aspect lines a wheel draws.
#pragma once

#include <array>

#include "mainvar7.h"

struct TGlyphSlotTable {
  static constexpr int kMaxSectors = 72;
  static constexpr int kMaxSlots = 4;
  int count = 50;
  int depth = 2;  // slots per sector
  std::array<double, kMaxSectors + 2> starts{};  // starts[1..count], starts[count + 1] the closing bound
  std::array<std::array<bool, kMaxSlots + 1>, kMaxSectors + 1> taken{};
};
// The printed wheels keep the same table.
using TPrintSlotTable = TGlyphSlotTable;

// A table of Count sectors of 360 / Count degrees, N slots each, all free;
// the closing bound 360.005 lets every angle below 360 find its sector.
TGlyphSlotTable New_Glyph_Slot_Table(int Count = 50, int N = 2);

// Sector 1..Count of an angle in [0, 360): the last sector whose start is not
// above X.
int Glyph_Sector(const TGlyphSlotTable& Table, double X);

// How the slots of a band are laid out.
struct TSlotLayout {
  bool from_outer = false;   // slot 1 at the outer edge (else at the inner edge)
  bool whole_pixels = true;  // screen: the step and the radius truncated to whole pixels; printed: exact
  double nudge = 0;          // added to the angle before its sector is found (0.02 moves a point lying
                             // just below a sector start into that sector)
};

// Finds a slot for a glyph whose point lies at wheel angle X in the band
// Inner..Outer of Table (Count sectors, N slots; the table is made anew when
// it has another size). The slot's radius is the middle of its ring:
// Inner + (k - 1) step + step / 2 from the inner edge (Outer - ... from the
// outer), step = (Outer - Inner) / N. False, with nothing taken and Angle and
// Radius unchanged, when both sectors are full.
bool Find_Slot(const TSlotLayout& Layout, int Count, int N, TGlyphSlotTable& Table, double X, double Inner,
               double Outer, double& Angle, double& Radius);

// The screen allocators, in whole pixels, with the nudge of 0.02 degree.
bool Find_Slot_From_Inner(int RInner, int ROuter, int SectorCount, double Angle, int SlotsPerSector,
                          TGlyphSlotTable& Table, double& SlotAngle, int& SlotRadius);
bool Find_Slot_From_Outer(int RInner, int ROuter, int SectorCount, double Angle, int SlotsPerSector,
                          TGlyphSlotTable& Table, double& SlotAngle, int& SlotRadius);
// The printed allocators, in centimetres, with the nudge of 0.02 degree.
bool Find_Print_Slot_From_Inner(int Count, int Slots, TPrintSlotTable& Table, double Angle, double Inner,
                                double Outer, double& SlotAngle, double& SlotRadius);
bool Find_Print_Slot_From_Outer(int Count, int Slots, TPrintSlotTable& Table, double Angle, double Inner,
                                double Outer, double& SlotAngle, double& SlotRadius);

// Whether an aspect cell passes the wheel's aspect filter: its code among
// Shown_Aspect_Set and its phase passing Aspect_Group (0 every phase,
// 1 applying only, 2 separating only, any other value none).
bool Aspect_Passes(const TChartSettings& Settings, const TAspectCell& Cell);
// Whether a wheel draws the aspect line between points l and m (1-based,
// l < m) of one chart: both shown by Shown_Point_Set and available, not the
// pair of the nodes (13, 14), and the cell of Aspects passing Aspect_Passes.
// Which pairs a wheel visits and whether it draws the conjunction stay the
// wheel's own.
bool Aspect_Line_Shown(const TChartSettings& Settings, const TChartPoints& Points, const TAspectMatrix& Aspects,
                       int l, int m);
// The point p (1-based) shown on a wheel: in Shown_Point_Set and available.
bool Wheel_Point_Shown(const TChartSettings& Settings, const TChartPoints& Points, int p);
