#include "glyph_slots.h"

#include <algorithm>
#include <cmath>

#include "time_angles.h"

TGlyphSlotTable New_Glyph_Slot_Table(int Count, int N) {
  TGlyphSlotTable table;
  table.count = std::clamp(Count, 1, TGlyphSlotTable::kMaxSectors);
  table.depth = std::clamp(N, 1, TGlyphSlotTable::kMaxSlots);
  const double width = 360.0 / table.count;
  for (int i = 1; i <= table.count; ++i) table.starts[i] = width * (i - 1);
  table.starts[table.count + 1] = 360.005;
  return table;
}

int Glyph_Sector(const TGlyphSlotTable& Table, double X) {
  int sector = 1;
  for (int i = 1; i <= Table.count; ++i) {
    if (Table.starts[i] <= X) sector = i;
  }
  return sector;
}

bool Find_Slot(const TSlotLayout& Layout, int Count, int N, TGlyphSlotTable& Table, double X, double Inner,
               double Outer, double& Angle, double& Radius) {
  if (Table.count != Count || Table.depth != N) Table = New_Glyph_Slot_Table(Count, N);
  double step = (Outer - Inner) / Table.depth;
  if (Layout.whole_pixels) step = std::trunc(step);
  const double width = 360.0 / Table.count;
  const auto slot_radius = [&](int k) {
    const double r = Layout.from_outer ? Outer - (k - 1) * step - step / 2 : Inner + (k - 1) * step + step / 2;
    return Layout.whole_pixels ? std::trunc(r) : r;
  };
  int sector = Glyph_Sector(Table, Layout.nudge != 0 ? Norm_Angle(X + Layout.nudge) : X);
  for (int attempt = 0; attempt < 2; ++attempt) {
    for (int k = 1; k <= Table.depth; ++k) {
      if (!Table.taken[sector][k]) {
        Table.taken[sector][k] = true;
        Angle = width * (sector - 1) + width / 2;
        Radius = slot_radius(k);
        return true;
      }
    }
    sector = sector == Table.count ? 1 : sector + 1;
  }
  return false;
}

namespace {

constexpr double kNudge = 0.02;

bool Find_Screen_Slot(bool from_outer, int RInner, int ROuter, int SectorCount, double Angle, int SlotsPerSector,
                      TGlyphSlotTable& Table, double& SlotAngle, int& SlotRadius) {
  double radius = SlotRadius;
  if (!Find_Slot({from_outer, true, kNudge}, SectorCount, SlotsPerSector, Table, Angle, RInner, ROuter, SlotAngle,
                 radius))
    return false;
  SlotRadius = static_cast<int>(radius);
  return true;
}

}  // namespace

bool Find_Slot_From_Inner(int RInner, int ROuter, int SectorCount, double Angle, int SlotsPerSector,
                          TGlyphSlotTable& Table, double& SlotAngle, int& SlotRadius) {
  return Find_Screen_Slot(false, RInner, ROuter, SectorCount, Angle, SlotsPerSector, Table, SlotAngle, SlotRadius);
}

bool Find_Slot_From_Outer(int RInner, int ROuter, int SectorCount, double Angle, int SlotsPerSector,
                          TGlyphSlotTable& Table, double& SlotAngle, int& SlotRadius) {
  return Find_Screen_Slot(true, RInner, ROuter, SectorCount, Angle, SlotsPerSector, Table, SlotAngle, SlotRadius);
}

bool Find_Print_Slot_From_Inner(int Count, int Slots, TPrintSlotTable& Table, double Angle, double Inner,
                                double Outer, double& SlotAngle, double& SlotRadius) {
  return Find_Slot({false, false, kNudge}, Count, Slots, Table, Angle, Inner, Outer, SlotAngle, SlotRadius);
}

bool Find_Print_Slot_From_Outer(int Count, int Slots, TPrintSlotTable& Table, double Angle, double Inner,
                                double Outer, double& SlotAngle, double& SlotRadius) {
  return Find_Slot({true, false, kNudge}, Count, Slots, Table, Angle, Inner, Outer, SlotAngle, SlotRadius);
}

bool Wheel_Point_Shown(const TChartSettings& Settings, const TChartPoints& Points, int p) {
  return p >= 1 && p <= static_cast<int>(Points.size()) && static_cast<std::size_t>(p) < Settings.Shown_Point_Set.size() &&
         Settings.Shown_Point_Set.test(static_cast<std::size_t>(p)) && !Points[static_cast<std::size_t>(p - 1)].Unavailable;
}

bool Aspect_Line_Shown(const TChartSettings& Settings, const TChartPoints& Points, const TAspectMatrix& Aspects,
                       int l, int m) {
  if (!Wheel_Point_Shown(Settings, Points, l) || !Wheel_Point_Shown(Settings, Points, m)) return false;
  if (l == 13 && m == 14) return false;
  return Aspect_Passes(Settings, Aspects[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)]);
}

bool Aspect_Passes(const TChartSettings& Settings, const TAspectCell& Cell) {
  const std::uint32_t code = Cell.AspectIndex;
  if (code >= Settings.Shown_Aspect_Set.size() || !Settings.Shown_Aspect_Set.test(code)) return false;
  switch (Settings.Aspect_Group) {
    case 0: return true;
    case 1: return Cell.Phase == kPhaseApplying;
    case 2: return Cell.Phase == kPhaseSeparating;
    default: return false;
  }
}
