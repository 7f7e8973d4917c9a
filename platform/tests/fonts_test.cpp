#include "fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include "qt_test_app.h"
#include "test_files.h"

namespace {

// The generated glyph font: a font of its own, not one of the system's, so
// its family is there only while this program holds a reference.
const QString kSourceFont = QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf");
const QString kFamily = QStringLiteral("Sigilla v.3.0");

bool Family_Resolves() { return QFontInfo(QFont(kFamily)).family() == kFamily; }

// A temporary folder holding a copy of a font file, made the current folder
// for the test's duration.
class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QFile::exists(kSourceFont)) << "build the glyph_font target first";
    test_files::Copy_File(kSourceFont, dir_.filePath("Probe.ttf"));
    test_files::Copy_File(kSourceFont, dir_.filePath("Sub/Other.ttf"));
    test_files::Write_Bytes(dir_.filePath("Notes.ttf"), "not a font\n");
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override {
    // Give back whatever a failed test left behind.
    for (const char* name : {"Probe.ttf", "Sub/Other.ttf"}) {
      while (Remove_Font_Resource(QString::fromLatin1(name))) {
      }
    }
    QDir::setCurrent(previous_);
  }

  QTemporaryDir dir_;
  QString previous_;
};

TEST_F(FontsTest, BareNameIsFoundInTheCurrentFolderWithoutRegardToCase) {
  ASSERT_TRUE(Add_Font_Resource(QStringLiteral("probe.TTF")));
  EXPECT_EQ(Font_Resource_Families(QStringLiteral("Probe.ttf")), QStringList{kFamily});
  EXPECT_TRUE(Family_Resolves());
  // The absolute path names the same reference.
  EXPECT_FALSE(Font_Resource_Families(dir_.filePath("Probe.ttf")).isEmpty());
  EXPECT_TRUE(Remove_Font_Resource(QStringLiteral("PROBE.ttf")));
  EXPECT_TRUE(Font_Resource_Families(QStringLiteral("Probe.ttf")).isEmpty());
}

TEST_F(FontsTest, BackslashSeparatorsAreAccepted) {
  ASSERT_TRUE(Add_Font_Resource(QStringLiteral("sub\\Other.ttf")));
  EXPECT_FALSE(Font_Resource_Families(QStringLiteral("Sub/Other.ttf")).isEmpty());
  EXPECT_TRUE(Remove_Font_Resource(QStringLiteral("Sub/Other.ttf")));
}

// Each addition is one reference; the fonts stay until the last one is
// given back, and a removal without a reference reports false.
TEST_F(FontsTest, EveryAdditionHoldsOneReference) {
  ASSERT_TRUE(Add_Font_Resource(QStringLiteral("Probe.ttf")));
  ASSERT_TRUE(Add_Font_Resource(QStringLiteral("Probe.ttf")));

  EXPECT_TRUE(Remove_Font_Resource(QStringLiteral("Probe.ttf")));
  EXPECT_EQ(Font_Resource_Families(QStringLiteral("Probe.ttf")), QStringList{kFamily});
  EXPECT_TRUE(Family_Resolves());

  EXPECT_TRUE(Remove_Font_Resource(QStringLiteral("Probe.ttf")));
  EXPECT_TRUE(Font_Resource_Families(QStringLiteral("Probe.ttf")).isEmpty());
  EXPECT_FALSE(Remove_Font_Resource(QStringLiteral("Probe.ttf")));
}

TEST_F(FontsTest, FilesWithoutAFontAddNothing) {
  for (const char* name : {"Missing.ttf", "Notes.ttf", "", "Sub"}) {
    SCOPED_TRACE(name);
    const QString file = QString::fromLatin1(name);
    EXPECT_FALSE(Add_Font_Resource(file));
    EXPECT_TRUE(Font_Resource_Families(file).isEmpty());
    EXPECT_FALSE(Remove_Font_Resource(file));
  }
}

}  // namespace

namespace {

// The family names the windows and pages ask for, as the font system
// resolves them once a program has mapped them at its start: Arial's,
// Courier New's and Times New Roman's names take the metric-compatible
// Liberation families (fonts-liberation2), so texts placed for those fonts'
// widths fit; "System" is left to fontconfig's default sans.
TEST(FontSubstitutes, PageFontNamesResolveToMetricCompatibleFamilies) {
  Test_App();  // maps the names as every program does
  Install_Font_Substitutes();  // a second time changes nothing
  EXPECT_EQ(QFont::substitutes(QStringLiteral("Arial Cyr")).size(), 1);
  const struct {
    const char* name;
    bool bold, italic;
    const char* family;
  } cases[] = {
      {"Arial", false, false, "Liberation Sans"},
      {"Arial Cyr", false, false, "Liberation Sans"},
      {"Arial Cyr", true, false, "Liberation Sans"},   // the page headings
      {"Arial Cyr", false, true, "Liberation Sans"},   // the italic lines
      {"Courier New", false, false, "Liberation Mono"},
      {"Times New Roman", false, false, "Liberation Serif"},
  };
  for (const auto& c : cases) {
    QFont font(QString::fromLatin1(c.name));
    font.setBold(c.bold);
    font.setItalic(c.italic);
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), QString::fromLatin1(c.family)) << c.name << (c.bold ? " bold" : "")
                                                               << (c.italic ? " italic" : "");
    EXPECT_EQ(resolved.bold(), c.bold) << c.name;
    EXPECT_EQ(resolved.italic(), c.italic) << c.name;
  }
  // The same widths as Arial, where the default sans is wider.
  const QString text = QStringLiteral("     На место брака      На место рождения");
  QFont arial(QStringLiteral("Arial")), cyrillic(QStringLiteral("Arial Cyr"));
  for (QFont* f : {&arial, &cyrillic}) f->setPixelSize(100);
  EXPECT_EQ(QFontMetricsF(cyrillic).horizontalAdvance(text), QFontMetricsF(arial).horizontalAdvance(text));
  EXPECT_EQ(QFontInfo(QFont(QStringLiteral("System"))).family(), QFontInfo(QFont(QStringLiteral("sans-serif"))).family());
}

}  // namespace
