#include "composite_calc.h"

#include <cmath>
#include <limits>

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"
#include "houses.h"
#include "notifier.h"
#include "stars.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

std::string Trim_Right(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The first `count` characters of a UTF-8 text.
std::string Left_Chars(std::string_view text, std::size_t count) {
  std::size_t i = 0, n = 0;
  char32_t cp = 0;
  while (n < count) {
    std::size_t next = i;
    if (!Decode_Utf8_At(text, next, cp)) break;
    i = next;
    ++n;
  }
  return std::string(text.substr(0, i));
}

}  // namespace

double Far_Mid_Point(double a, double b) { return Norm_Angle(Mid_Point(a, b) + 180.0); }

TInData Make_Composite_Record(const TInData& person_a, const TInData& person_b,
                              const TInData& place) {
  TInData r = person_a;
  r.PlaceName = place.PlaceName;
  r.Coords = place.Coords;
  r.ZoneText = place.ZoneText;
  r.ZoneHours = place.ZoneHours;
  r.PersonName = Left_Chars(
      Trim_Right(person_a.PersonName) + " + " + Trim_Right(person_b.PersonName),
      static_cast<std::size_t>(kPersonNameWidth));
  r.SeasonFlag = "Z";
  return r;
}

void Clear_Composite(TChartSlot& composite) {
  composite = TChartSlot{};
  for (auto& p : composite.Points) p.Unavailable = true;
}

bool Compute_Composite(const TInData& record, const TChartSlot& a, const TChartSlot& b, int system,
                       const TChartSettings& settings, TChartSlot& composite,
                       TAspectMatrix& cross_a, TAspectMatrix& cross_b,
                       const TCompositeHouses& houses) {
  const bool far = settings.Comp_Kind_1 == 1;
  const bool midpoint_cusps = settings.Comp_Kind_2 == 1;
  auto mid = [far](double x, double y) { return far ? Far_Mid_Point(x, y) : Mid_Point(x, y); };

  // Work on copies: the slots may be the same objects as the outputs.
  const TChartPoints pa = a.Points, pb = b.Points;
  const TCusps ca = a.Cusps, cb = b.Cusps;

  Clear_Composite(composite);
  TChartPoints& c = composite.Points;
  auto set = [&](int e, double lon) {
    c[e].Longitude = lon;
    c[e].Unavailable = pa[e].Unavailable || pb[e].Unavailable;
  };
  const int last_mid = midpoint_cusps ? kFirstCuspEntry + 11 : kVertexEntry - 1;
  for (int e = 0; e <= last_mid; ++e) set(e, mid(pa[e].Longitude, pb[e].Longitude));

  const int mc_entry = kFirstCuspEntry + 9;
  double vertex = std::numeric_limits<double>::quiet_NaN();
  TCusps cusps{};
  bool houses_cast = false;
  if (!midpoint_cusps) {
    // The MC is the near midpoint of the two MCs, the far variant casts the
    // houses from the point opposite it. Without both MCs, or where the
    // house routine refuses the place (its message shown), the composite
    // has no houses.
    set(mc_entry, Mid_Point(pa[mc_entry].Longitude, pb[mc_entry].Longitude));
    const double mc = far ? Norm_Angle(c[mc_entry].Longitude + 180.0) : c[mc_entry].Longitude;
    houses_cast = !c[mc_entry].Unavailable && House_Cusps_From_MC(record, system, mc, cusps, vertex);
    if (houses_cast) {
      for (int k = 1; k <= 12; ++k) {
        c[kVertexEntry + k].Longitude = cusps[k];
        c[kVertexEntry + k].Unavailable = false;
      }
      c[kVertexEntry].Longitude = vertex;
      c[kVertexEntry].Unavailable = false;
    }
  } else {
    // The cusps are the midpoints of both persons' cusps, none unless both
    // have houses. The place gives the Vertex only; where the house system
    // is refused (its message shown) the Vertex stays the midpoint.
    houses_cast = true;
    for (int k = 1; k <= 12; ++k) houses_cast = houses_cast && !c[kVertexEntry + k].Unavailable;
    if (houses_cast) {
      TCusps unused{};
      if (House_Cusps_From_MC(record, system, c[mc_entry].Longitude, unused, vertex) && !std::isnan(vertex))
        c[kVertexEntry].Longitude = Norm_Angle(vertex);
      for (int k = 1; k <= 12; ++k) cusps[k] = c[kVertexEntry + k].Longitude;
    }
  }
  if (!houses_cast) {
    // A composite without houses: its points go on, with no Vertex and no
    // cusp entries; its cusps stay 0, as a refused chart's do, so that no
    // point gets a house from them.
    for (int e = kVertexEntry; e <= kFirstCuspEntry + 11; ++e) {
      c[e].Longitude = 0.0;
      c[e].Unavailable = true;
    }
  }
  composite.Cusps = cusps;

  for (int e = 0; e <= kFirstCuspEntry + 11; ++e) {
    c[e].Speed = 0.0;
    c[e].Declination = kNoDeclination;
    Set_Degree_Fields(c[e]);
  }

  Aspect_Matrix(c, settings, composite.Aspects);
  Cross_Aspect_Matrix(c, pa, settings, cross_a);
  Cross_Aspect_Matrix(c, pb, settings, cross_b);
  Star_Conjunctions(c, record, composite.Star_Table);

  Houses_Of_Points(c, composite.Cusps, composite.House_Numbers);
  for (int e = 0; e <= kLifePointEntry; ++e) c[e].House = composite.House_Numbers[e];
  if (houses.Composite) *houses.Composite = composite.House_Numbers;
  if (houses.A_In_Composite) Houses_Of_Points(pa, composite.Cusps, *houses.A_In_Composite);
  if (houses.B_In_Composite) Houses_Of_Points(pb, composite.Cusps, *houses.B_In_Composite);
  if (houses.Composite_In_A) Houses_Of_Points(c, ca, *houses.Composite_In_A);
  if (houses.Composite_In_B) Houses_Of_Points(c, cb, *houses.Composite_In_B);
  return houses_cast;
}

bool Compute_Composite_Charts(TMainvar7& v, const TInData& place) {
  const int system = v.Settings.House_System;
  Compute_Chart(v.Person_2, system, v.Settings, v.Charts[2]);
  Compute_Chart(v.Person_3, system, v.Settings, v.Charts[3]);
  v.Person_1 = Make_Composite_Record(v.Person_2, v.Person_3, place);
  return Compute_Composite(v.Person_1, v.Charts[2], v.Charts[3], system, v.Settings, v.Charts[1],
                           v.Aspects_4, v.Aspects_5,
                           {&v.House_Numbers, &v.House_Numbers_5, &v.House_Numbers_7,
                            &v.House_Numbers_3, &v.House_Numbers_4});
}
