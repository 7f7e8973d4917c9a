#include "glyph_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <set>
#include <vector>

#include "fonts.h"
#include "help.h"
#include "mainvar7.h"
#include "message_box.h"
#include "text_codec.h"
#include "test_files.h"
#include "qt_test_app.h"

namespace {

const QString kBuiltFont = QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf");
#ifndef ORVALIS_LIBERATION_SANS
#define ORVALIS_LIBERATION_SANS "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
#endif
// The font the glyph font's letters, digits and punctuation come from; it has
// the widths of Arial, the programs' text font.
const QString kTextFont = QStringLiteral(ORVALIS_LIBERATION_SANS);

QChar Char_Of(unsigned char byte) { return QChar(static_cast<char16_t>(Cp1251_Code_Point(byte))); }

// ---------------------------------------------------------------------------
// Installing the font from the current folder.

class InstallGlyphFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(QFile::exists(kBuiltFont)) << "build the glyph_font target first";
    ASSERT_TRUE(dir_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override {
    while (Remove_Font_Resource(Glyph_Font_File)) {
    }
    QDir::setCurrent(previous_);
  }
  void Put_Font(const QString& name) { test_files::Copy_File(kBuiltFont, dir_.filePath(name)); }
  static bool Face_Available() { return QFontInfo(QFont(Glyph_Font_Face)).family() == Glyph_Font_Face; }

  QTemporaryDir dir_;
  QString previous_;
  TMessageRecorder messages_;
};

TEST_F(InstallGlyphFontTest, AddsTheFaceFromTheCurrentFolderSilently) {
  Put_Font(QStringLiteral("Sigilla3.ttf"));
  Install_Glyph_Font();
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(Font_Resource_Families(Glyph_Font_File), QStringList{Glyph_Font_Face});
  EXPECT_TRUE(Face_Available());
}

TEST_F(InstallGlyphFontTest, FileNameIsMatchedWithoutRegardToCase) {
  Put_Font(QStringLiteral("SIGILLA3.TTF"));
  Install_Glyph_Font();
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_TRUE(Face_Available());
}

// Installing again while the face is there takes a further reference; giving
// one back (the shell's exit) leaves the face to the other holder.
TEST_F(InstallGlyphFontTest, SecondInstallKeepsTheFaceAfterOneRemoval) {
  Put_Font(QStringLiteral("Sigilla3.ttf"));
  Install_Glyph_Font();
  Install_Glyph_Font();
  EXPECT_TRUE(messages_.messages.empty());
  Remove_Glyph_Font();
  EXPECT_TRUE(Face_Available());
  EXPECT_EQ(Font_Resource_Families(Glyph_Font_File), QStringList{Glyph_Font_Face});
  Remove_Glyph_Font();
  EXPECT_TRUE(Font_Resource_Families(Glyph_Font_File).isEmpty());
}

TEST_F(InstallGlyphFontTest, MissingOrBrokenFileIsReportedAndTheProgramGoesOn) {
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken file" : "missing file");
    messages_.Clear();
    if (broken) {
      test_files::Write_Bytes(dir_.filePath("Sigilla3.ttf"), "not a font");
    }
    Install_Glyph_Font();
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].text, QStringLiteral(" Шрифт Sigilla3.ttf  не добавлен "));
    EXPECT_TRUE(Font_Resource_Families(Glyph_Font_File).isEmpty());
    Remove_Glyph_Font();  // nothing to give back; must not fail
  }
}

// ---------------------------------------------------------------------------
// The glyphs of the generated font.

class GlyphFontFileTest : public ::testing::Test {
 protected:
  static constexpr int kPixels = 64;

  void SetUp() override {
    Test_App();
    ASSERT_TRUE(QFile::exists(kBuiltFont)) << "build the glyph_font target first";
    font_ = QRawFont(kBuiltFont, kPixels);
    text_ = QRawFont(kTextFont, kPixels);
    ASSERT_TRUE(font_.isValid());
    ASSERT_TRUE(text_.isValid());
  }

  // The outline of one character, empty when the font has none.
  static QPainterPath Outline(const QRawFont& font, QChar ch) {
    const auto glyphs = font.glyphIndexesForString(QString(ch));
    if (glyphs.size() != 1 || glyphs[0] == 0) return {};
    return font.pathForGlyph(glyphs[0]);
  }

  // The character drawn at a fixed pen position, for comparing shapes.
  static QImage Picture(const QRawFont& font, QChar ch) {
    QImage img(2 * kPixels, 2 * kPixels, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(kPixels / 4.0, 1.5 * kPixels);
    p.fillPath(Outline(font, ch), Qt::black);
    p.end();
    return img;
  }

  // Share of the picture's pixels where two pictures differ.
  static double Difference(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
      const uchar* ra = a.constScanLine(y);
      const uchar* rb = b.constScanLine(y);
      for (int x = 0; x < a.width(); ++x) differ += (ra[x] < 128) != (rb[x] < 128);
    }
    return double(differ) / (a.width() * a.height());
  }

  QRawFont font_;
  QRawFont text_;
};

// Every character the glyph tables and the drawing code write in the glyph
// font: signs, points and cusps, the aspect codes, the lot formulas, the
// marks of the longitude texts, the retrograde mark, the chart emblem.
std::set<unsigned char> Table_Codes() {
  std::set<unsigned char> codes;
  for (int s = 1; s <= 12; ++s) codes.insert(Sign_Glyphs[s]);
  for (int p = 1; p < static_cast<int>(Point_Glyphs.size()); ++p) codes.insert(Point_Glyphs[p]);
  for (unsigned char g : Aspect_Glyphs) {
    if (g != 0) codes.insert(g);
  }
  for (int l = 1; l <= kLotCount; ++l) {
    for (unsigned char c : Lot_Day_Formulas[l]) codes.insert(c);
    for (unsigned char c : Lot_Night_Formulas[l]) codes.insert(c);
  }
  for (unsigned char c : {0xAE, 0xAF, 0xB0, 0xB1, 0xB2}) codes.insert(c);
  codes.erase(0x20);
  return codes;
}

TEST_F(GlyphFontFileTest, FamilyNameIsTheFaceTheProgramsAskFor) {
  EXPECT_EQ(font_.familyName(), Glyph_Font_Face);
}

TEST_F(GlyphFontFileTest, EveryTableCodeHasAGlyphWithAnOutline) {
  const auto codes = Table_Codes();
  EXPECT_GE(codes.size(), 100u);
  for (unsigned char code : codes) {
    SCOPED_TRACE(code);
    EXPECT_TRUE(font_.supportsCharacter(Char_Of(code)));
    EXPECT_FALSE(Outline(font_, Char_Of(code)).isEmpty());
  }
}

// Text written in the glyph font (degrees and minutes, "Дома: ...", lot
// names, the point names of the printed ephemeris) reads as the text font.
TEST_F(GlyphFontFileTest, DigitsAndCyrillicLettersAreThoseOfTheTextFont) {
  std::vector<unsigned char> text = {'0', '1', '2', '5', '9', '-', '/', ':', '.', '(', ')'};
  for (int b = 0xC0; b <= 0xFF; ++b) text.push_back(static_cast<unsigned char>(b));
  for (unsigned char code : text) {
    SCOPED_TRACE(code);
    ASSERT_FALSE(Outline(font_, Char_Of(code)).isEmpty());
    EXPECT_LT(Difference(Picture(font_, Char_Of(code)), Picture(text_, Char_Of(code))), 0.01);
  }
}

// The printed ephemeris writes point names in the glyph font and places the
// point's glyph where the same name ends in Arial; a wider name runs into the
// glyph. Names written in the glyph font are exactly as wide as in the text
// font.
TEST_F(GlyphFontFileTest, NamesAreAsWideAsInTheTextFont) {
  for (const char* name : {"Меркурий", "Колесо Фортуны", "Сев.Лун.Узел", "Прозерпина", "Дома: 1-12"}) {
    SCOPED_TRACE(name);
    const QString text = QString::fromUtf8(name);
    auto advance = [&](const QRawFont& font) {
      double sum = 0;
      for (const QPointF& a : font.advancesForGlyphIndexes(font.glyphIndexesForString(text))) sum += a.x();
      return sum;
    };
    EXPECT_NEAR(advance(font_), advance(text_), 0.5);
  }
}

// A symbol code must not fall back to the letter its byte stands for ('L'
// for the Sun, '@' for Aries, 'n' for the conjunction...).
TEST_F(GlyphFontFileTest, SymbolCodesAreNotTheLettersOfTheirBytes) {
  std::set<unsigned char> symbols;
  for (int s = 1; s <= 12; ++s) symbols.insert(Sign_Glyphs[s]);
  for (int p = 1; p <= 48; ++p) symbols.insert(Point_Glyphs[p]);
  for (int k = 0; k < kAspectCount; ++k) symbols.insert(Aspect_Glyphs[Aspect_Codes[k]]);
  for (unsigned char c : {0xAF, 0xB0, 0xB1, 0xB2}) symbols.insert(c);
  for (unsigned char code : symbols) {
    SCOPED_TRACE(code);
    EXPECT_GT(Difference(Picture(font_, Char_Of(code)), Picture(text_, Char_Of(code))), 0.005);
  }
}

// The wheels and grids write the glyphs in a bold face and in the regular
// one: the font has one face, and the bold one is drawn from it heavier.
TEST_F(GlyphFontFileTest, BoldGlyphsAreDrawnHeavierThanRegularOnes) {
  const int id = QFontDatabase::addApplicationFont(kBuiltFont);
  ASSERT_GE(id, 0);
  const auto ink = [](QChar ch, bool bold) {
    QFont font(Glyph_Font_Face);
    font.setPixelSize(20);
    font.setBold(bold);
    QImage img(60, 40, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(10, 30, QString(ch));
    p.end();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
    return dark;
  };
  for (unsigned char code : {Point_Glyphs[1], Point_Glyphs[5], Sign_Glyphs[1], Sign_Glyphs[8], Aspect_Glyphs[120]}) {
    SCOPED_TRACE(int(code));
    const int regular = ink(Char_Of(code), false);
    EXPECT_GT(regular, 0);
    EXPECT_GT(ink(Char_Of(code), true), regular * 5 / 4);
  }
  QFontDatabase::removeApplicationFont(id);
}

// Within each family of glyphs no two look alike.
TEST_F(GlyphFontFileTest, GlyphsOfOneKindAreAllDifferent) {
  struct TKind {
    const char* name;
    std::vector<unsigned char> codes;
  };
  std::vector<TKind> kinds = {{"signs", {}}, {"points and cusps", {}}, {"aspects", {}}};
  for (int s = 1; s <= 12; ++s) kinds[0].codes.push_back(Sign_Glyphs[s]);
  for (int p = 1; p <= 48; ++p) kinds[1].codes.push_back(Point_Glyphs[p]);
  for (int k = 0; k < kAspectCount; ++k) kinds[2].codes.push_back(Aspect_Glyphs[Aspect_Codes[k]]);
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<QImage> pictures;
    for (unsigned char c : kind.codes) pictures.push_back(Picture(font_, Char_Of(c)));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      for (std::size_t j = i + 1; j < pictures.size(); ++j) {
        EXPECT_GT(Difference(pictures[i], pictures[j]), 0.005)
            << "codes " << int(kind.codes[i]) << " and " << int(kind.codes[j]);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Help topics.

class HelpTopicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    main_ = dir_.path() + QLatin1Char('/');
  }
  void TearDown() override { Reset_Mainvar7(); }
  void Put_Page(const QString& relative) {
    test_files::Write_Bytes(dir_.filePath(relative), "<html></html>");
  }

  QTemporaryDir dir_;
  QString main_;
  TMessageRecorder messages_;
  THelpRecorder pages_;
};

TEST_F(HelpTopicTest, MissingPageGivesTheErrorNamingItAndOpensNothing) {
  Put_Page(QStringLiteral("Help/10.html"));
  EXPECT_FALSE(Show_Help_Topic(main_, 120));
  EXPECT_TRUE(pages_.opened.empty());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("Unable to open help file ") + main_ + "Help/120.html");
}

TEST_F(HelpTopicTest, ExistingPageIsOpenedFolderMatchedWithoutRegardToCase) {
  Put_Page(QStringLiteral("HELP/120.html"));
  EXPECT_TRUE(Show_Help_Topic(main_, 120));
  EXPECT_TRUE(messages_.messages.empty());
  ASSERT_EQ(pages_.opened.size(), 1u);
  EXPECT_EQ(pages_.opened[0], main_ + "HELP/120.html");
}

TEST_F(HelpTopicTest, TopicAloneUsesTheMainFolderOfTheProgram) {
  Put_Page(QStringLiteral("Help/780.html"));
  Mainvar7().Main_Dir = main_.toStdString();
  EXPECT_TRUE(Show_Help_Topic(780));
  ASSERT_EQ(pages_.opened.size(), 1u);
  EXPECT_EQ(pages_.opened[0], main_ + "Help/780.html");
}

TEST_F(HelpTopicTest, BrowserThatCannotStartGivesTheSameError) {
  Put_Page(QStringLiteral("Help/130.html"));
  pages_.result = false;
  EXPECT_FALSE(Show_Help_Topic(main_, 130));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("Unable to open help file ") + main_ + "Help/130.html");
}

}  // namespace
