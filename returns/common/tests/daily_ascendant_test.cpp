// The Ascendant of a RAMC and the daily Ascendant table against the
// library's houses at the table's own RAMC, and the aspect text of a row.
#include "daily_ascendant.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>

#include "aspects.h"
#include "crossing.h"
#include "positions.h"
#include "time_angles.h"

namespace {

// The library's Ascendant for a RAMC, latitude and obliquity in degrees.
double Library_Ascendant(double ramc_deg, double lat_deg, double eps_deg) {
  double cusps[13], ascmc[10];
  swe_houses_armc(ramc_deg, lat_deg, eps_deg, 'P', cusps, ascmc);
  return ascmc[0];
}

TEST(AscendantOfRamc, AgreesWithTheLibraryInEveryQuadrant) {
  const double eps = 23.44;
  for (const double lat : {-60.0, -33.9, -5.0, 0.0, 12.5, 41.9, 55.75, 65.0}) {
    for (double ramc = 0; ramc < 360; ramc += 7.5) {
      const double asc = Ascendant_Of_RAMC(lat * kDegToRad, ramc * kDegToRad, eps * kDegToRad);
      EXPECT_NEAR(Reduced_Difference(asc, Library_Ascendant(ramc, lat, eps)), 0.0, 1e-7)
          << lat << " " << ramc;
      EXPECT_GE(asc, 0.0);
      EXPECT_LT(asc, 360.0);
    }
  }
}

TEST(AscendantOfRamc, VanishingDenominatorKeepsTheQuadrant) {
  // At the equator with RAMC 0 or 180 the denominator is 0: the Ascendant
  // lies at 90 or 270 degrees, never at 0 or 180.
  const double eps = 23.44 * kDegToRad;
  EXPECT_NEAR(Ascendant_Of_RAMC(0.0, 0.0, eps), 90.0, 1e-9);
  EXPECT_NEAR(Ascendant_Of_RAMC(0.0, kPi, eps), 270.0, 1e-9);
  // Elsewhere: the latitude at which -sin R cos e = sin e tan phi.
  const double r = 0.3;
  const double phi = std::atan(-std::sin(r) * std::cos(eps) / std::sin(eps));
  const double asc = Ascendant_Of_RAMC(phi, r, eps);
  EXPECT_NEAR(asc, 90.0, 1e-6);
  EXPECT_NEAR(asc, Library_Ascendant(r / kDegToRad, phi / kDegToRad, eps / kDegToRad), 1e-6);
}

TEST(DailyAscendant, RowsFollowTheSiderealAdvanceAndAgreeWithTheLibrary) {
  TInData rec;
  rec.DayNumber = Date_To_Day(15, 4, 2026, 9, 0, 0);
  rec.LocalDay = 15;
  rec.LocalMonth = 4;
  rec.LocalYear = 2026;
  rec.LocalHour = 12;
  rec.LocalMinute = 0;
  TChartPoints ret{}, nat{};
  // Moscow, Buenos Aires, a place on the equator; sidereal times that stay
  // below 24 hours and that pass it in the last rows.
  for (const char* coords : {" 37°37’ВД  55°45’СШ", " 58°22’ЗД  34°36’ЮШ", " 10°00’ВД  00°00’СШ"})
  for (const int sid_hour : {5, 23}) {
    rec.Coords = coords;
    double lon = 0, lat = 0;
    ASSERT_TRUE(Parse_Place_Text(rec.Coords, lon, lat)) << coords;
    TDailyAscendantTable table;
    Daily_Ascendant_Table(rec, sid_hour, 54, 0, ret, nat, table);
    const double eps = Obliquity(rec.DayNumber) / kDegToRad;
    const double sidereal = sid_hour + 54 / 60.0;
    for (int i = 1; i <= kDailyAscendantRows; ++i) {
      double s = sidereal + (i + 2) * 0.065555;
      if (s >= 24) s -= 24;
      EXPECT_NEAR(table[i].Ramc, s * kPi / 12, 1e-12) << i;
      EXPECT_NEAR(Reduced_Difference(table[i].Ascendant,
                                         Library_Ascendant(s * 15, lat, eps)),
                  0.0, 1e-7)
          << sid_hour << " row " << i;
    }
    EXPECT_EQ(table[1].DateText, " 16.04.2026");
    EXPECT_EQ(table[365].DateText, " 15.04.2027");
  }
}

TEST(DailyAscendant, AspectTextNamesEachHitInOrder) {
  TChartPoints ret{}, nat{};
  for (auto& p : ret) p.Longitude = 200.0;
  for (auto& p : nat) p.Longitude = 200.0;
  const double asc = 10.0;
  ret[0].Longitude = 100.5;   // Sun square, within 1 degree
  ret[18].Longitude = 10.0;   // point 19: not among the tested points
  ret[30].Longitude = 130.0;  // the further angle, trine
  ret[33].Longitude = 190.2;  // cusp III, opposition
  nat[1].Longitude = 11.0;    // Moon conjunct at the orb's edge
  nat[2].Longitude = 41.5;    // Mercury 31.5 apart: no aspect
  const std::string text = Ascendant_Aspect_Text(asc, ret, nat);
  const std::string expected = "  " + Glyph_Text(Aspect_Glyphs[90]) + Glyph_Text(Point_Glyphs[1]) +
                               "с" + "  " + Glyph_Text(Aspect_Glyphs[120]) +
                               Glyph_Text(Point_Glyphs[31]) + "с" + "  " +
                               Glyph_Text(Aspect_Glyphs[180]) + "3с" + "  " +
                               Glyph_Text(Aspect_Glyphs[0]) + Glyph_Text(Point_Glyphs[2]) + "р";
  EXPECT_EQ(text, expected);
}

}  // namespace
