// The cell model of the chart grids: the shared cells (heads, aspect glyphs,
// angular distances) and the painter.
#include <gtest/gtest.h>

#include <QImage>

#include "qt_test_app.h"
#include "glyph_font.h"
#include "grid_cells.h"

namespace {

QString All_Text(const TCellContent& c) {
  QString all;
  for (const auto& t : c.texts) all += t.text;
  return all;
}

// A point at a longitude, optionally marked unavailable, with its other fields left at their
// defaults.
TChartPoint At(double lon, bool unavailable = false) {
  TChartPoint p;
  p.Longitude = lon;
  p.Unavailable = unavailable;
  return p;
}

}  // namespace

// Distances take the shorter arc and print in five characters with one decimal. 10 and 350 are 20
// apart across 0 and show as " 20.0"; 359.95 and 0.05 are 0.1 apart.
TEST(GridCells, AngularDistanceOnTheShorterArc) {
  Test_App();
  const struct {
    double a, b;
    const char* shown;
  } cases[] = {
      {10, 350, " 20.0"},     // across 0 degrees
      {350, 10, " 20.0"},
      {0, 180, "180.0"},
      {359.95, 0.05, "  0.1"},
      {100.04, 100.0, "  0.0"},
      {15.26, 135.0, "119.7"},  // 119.74 rounds down
      {200, 19.9, "179.9"},
  };
  for (const auto& c : cases) {
    TCellContent cell;
    Add_Distance(cell, At(c.a), At(c.b), 5, 5, Arial_Font(10));
    ASSERT_EQ(cell.texts.size(), 1u) << c.a << " " << c.b;
    EXPECT_EQ(cell.texts[0].text, QString::fromLatin1(c.shown)) << c.a << " " << c.b;
  }
  // A point without a position shows nothing.
  TCellContent cell;
  // With the first point unavailable no text is added at all, not even an empty one.
  Add_Distance(cell, At(10, true), At(20), 5, 5, Arial_Font(10));
  EXPECT_TRUE(cell.texts.empty());
}

// Red for applying, blue for separating and black for other phases; kNoAspect and codes above 180
// add no text.
TEST(GridCells, AspectGlyphByCodeAndPhase) {
  Test_App();
  const struct {
    std::uint32_t code, phase;
    bool shown;
    TColor colour;
  } cases[] = {
      {90, kPhaseApplying, true, Color_Red},
      {120, kPhaseSeparating, true, Color_Blue},
      {0, 1, true, Color_Black},  // an exact aspect
      {180, 2, true, Color_Black},
      {kNoAspect, kPhaseApplying, false, Color_Black},
      {181, kPhaseApplying, false, Color_Black},
  };
  for (const auto& c : cases) {
    TAspectCell a;
    a.AspectIndex = c.code;
    a.Phase = c.phase;
    TCellContent cell;
    Add_Aspect_Glyph(cell, a, 7, 2, 16);
    // ASSERT ends the case on a wrong count, before texts[0] is read.
    ASSERT_EQ(cell.texts.size(), c.shown ? 1u : 0u) << c.code;
    if (!c.shown) continue;
    EXPECT_EQ(cell.texts[0].text, Glyph(Aspect_Glyphs[c.code]));
    EXPECT_EQ(cell.texts[0].font.color, c.colour) << c.code;
    EXPECT_EQ(cell.texts[0].font.name, Glyph_Font_Face);
    EXPECT_EQ(cell.texts[0].x, 7);
    EXPECT_EQ(cell.texts[0].y, 2);
  }
}

// Covers every n from 0 to 44. 0 and 44 give nothing, 1..31 give a point glyph in the glyph font,
// and 32..43 give numerals I..XII at the numeral place.
TEST(GridCells, EntryHeadsArePointsThenCusps) {
  Test_App();
  const TCellPlace glyph{5, 0, Glyph_Cell_Font(18)};
  const TCellPlace numeral{0, 10, Arial_Font(10)};
  const char* const roman[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  for (int n = 0; n <= 44; ++n) {
    TCellContent c;
    Add_Entry_Head(c, n, glyph, numeral);
    if (n == 0 || n == 44) {
      EXPECT_TRUE(c.texts.empty()) << n;
    } else if (n <= 31) {
      ASSERT_EQ(c.texts.size(), 1u);
      EXPECT_EQ(c.texts[0].text, Glyph(Point_Glyphs[n])) << n;
      EXPECT_EQ(c.texts[0].font.name, Glyph_Font_Face);
    } else {
      ASSERT_EQ(c.texts.size(), 1u);
      // Compared trimmed, so padding spaces in the numeral table do not affect the check.
      EXPECT_EQ(c.texts[0].text.trimmed(), QString::fromLatin1(roman[n - 31])) << n;
      EXPECT_EQ(c.texts[0].y, 10);
    }
  }
}

// A red block character on the header colour: the pixel outside the rect stays white, a corner
// pixel inside has the background, and some pixel inside is red.
TEST(GridCells, PaintFillsTheCellOnlyAndDrawsItsTexts) {
  Test_App();
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCellContent c;
  c.background = kHeaderColor;
  Add_Text(c, 2, 2, QStringLiteral("█"), Arial_Font(10, Font_Regular, Color_Red));
  {
    // The canvas lives in its own scope, so it is gone before the pixels are read.
    TCanvas canvas(image);
    Paint_Cell(canvas, QRect(10, 10, 30, 20), c);
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));  // outside the cell
  // (38, 28) lies inside the cell, which spans 10..39 by 10..29, and away from the text, which
  // starts at (12, 12).
  EXPECT_EQ(image.pixelColor(38, 28), To_QColor(kHeaderColor));
  bool red = false;
  for (int x = 10; x < 40; ++x)
    for (int y = 10; y < 30; ++y) red = red || image.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_TRUE(red);
}
