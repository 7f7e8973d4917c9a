// The marriage-potential window on a computed chart: the report written to
// Ruvu32.txt and shown, the orbs taken from the natal program's settings file
// (and said so), the shell's own values left alone, refusals.
#include <QLabel>
#include <QListWidget>

#include "chart.h"
#include "marriage_rules.h"
#include "message_box.h"
#include "notifier.h"
#include "positions.h"
#include "potencial_ruvu_form.h"
#include "settings_file.h"
#include "shell_fixture.h"

namespace {

class TPotencialTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    TMainvar7& g = Mainvar7();
    g.Sys_Dir = Path(QStringLiteral("System/"));
    g.Main_Dir = Path(QString()) + "/";
    g.Screen_Width = 1280;
    std::string error;
    ASSERT_TRUE(Parse_Person_Line(Person_Line("Иванова Мария"), g.Person_1, TSummerHour::Added, &error)) << error;
    g.Person_1.Sex = "F";
    form_ = std::make_unique<TPotencialRuvuForm>();
  }
  void TearDown() override {
    form_.reset();
    TMainFolderTest::TearDown();
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form_->List()->count(); ++i) lines.push_back(form_->List()->item(i)->text().toStdString());
    return lines;
  }
  std::vector<std::string> Written() const {
    std::vector<std::string> lines;
    EXPECT_TRUE(Read_Report_File(Path(QStringLiteral("System/Ruvu32.txt")), lines));
    return lines;
  }
  // Lines whose label names a pair of points with an angle ("Лу 60 Ве").
  static int Aspect_Lines(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& l : lines)
      for (const char* a : {" 30 ", " 45 ", " 60 ", " 90 ", " 120 ", " 180 ", "ASP "})
        if (l.find(a) != std::string::npos && l.find(a) < 20) {
          ++n;
          break;
        }
    return n;
  }

  TMessageRecorder messages_;
  TNoticeRecorder notices_;
  std::unique_ptr<TPotencialRuvuForm> form_;
};

TEST_F(TPotencialTest, ShowsWhatItWroteWithTheNatalOrbs) {
  Put_File(QStringLiteral("System/Set_Rezu.dat"), Settings_File_Text(Default_Settings("Set_Rezu.dat")));
  ASSERT_TRUE(form_->FormActivate());
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ(shown, Written());
  ASSERT_GE(shown.size(), 4u);
  const TInData& p = Mainvar7().Person_1;
  EXPECT_EQ(shown[0], p.PersonName + "  " + p.DateText + "  " + p.TimeText);
  EXPECT_EQ(shown[0].rfind("Иванова Мария", 0), 0u);
  EXPECT_EQ(shown[2], kMarriageReportTitle);
  EXPECT_EQ(shown.back(), kMarriageReportEnd);
  EXPECT_GT(Aspect_Lines(shown), 0);
  EXPECT_TRUE(form_->Orbs_Label()->text().startsWith(QStringLiteral("Орбисы аспектов из файла ")));
  EXPECT_TRUE(form_->Orbs_Label()->text().contains(QStringLiteral("Set_Rezu.dat")));

  // The shell keeps its own values: house system 0 and no orbs.
  const TChartSettings& own = Mainvar7().Settings;
  EXPECT_EQ(own.House_System, 0);
  for (const auto& row : own.Orbs)
    for (double o : row) EXPECT_EQ(o, 0.0);

  // Shown again: the same list, not a doubled one.
  ASSERT_TRUE(form_->FormActivate());
  EXPECT_EQ(Shown(), shown);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TPotencialTest, OrbsFollowTheFileAndAMissingFileIsNamed) {
  // Orbs of 0 in the file: the aspect rules practically never write.
  TChartSettings none = Default_Settings("Set_Rezu.dat");
  for (auto& row : none.Orbs) row.fill(0.0);
  none.House_System = 5;  // not the shell's business
  Put_File(QStringLiteral("System/Set_Rezu.dat"), Settings_File_Text(none));
  ASSERT_TRUE(form_->FormActivate());
  EXPECT_EQ(Aspect_Lines(Shown()), 0);
  EXPECT_EQ(Mainvar7().Settings.House_System, 0);

  // No file: the natal program's shipped orbs, and the label says so.
  QFile::remove(QString::fromStdString(Path(QStringLiteral("System/Set_Rezu.dat"))));
  ASSERT_TRUE(form_->FormActivate());
  EXPECT_GT(Aspect_Lines(Shown()), 0);
  EXPECT_TRUE(form_->Orbs_Label()->text().contains(QStringLiteral("нет файла")));
  EXPECT_TRUE(form_->Orbs_Label()->text().contains(QStringLiteral("Set_Rezu.dat")));
}

// The window reads the natal program's file as the natal program does, so
// both use the same orbs: a file past the settings reader's limit gives the
// shipped orbs in both (and the label says why), a cut one the same mix.
TEST_F(TPotencialTest, OrbsAreThoseTheNatalProgramReadsFromTheSameFile) {
  TChartSettings none = Default_Settings("Set_Rezu.dat");
  for (auto& row : none.Orbs) row.fill(0.0);
  none.Orb_Mode = 2;
  const std::string text = Settings_File_Text(none);
  struct TCase {
    const char* what;
    std::string bytes;
    const char* label;
  } cases[] = {
      {"whole", text, "из файла"},
      {"past the reader's limit", text + std::string(2u << 20, ' '), "длиннее"},
      {"cut short", text.substr(0, text.size() / 2), "прочитан не полностью"},
  };
  const std::string path = Path(QStringLiteral("System/Set_Rezu.dat"));
  for (const TCase& c : cases) {
    Put_File(QStringLiteral("System/Set_Rezu.dat"), c.bytes);
    TChartSettings mine = Mainvar7().Settings;
    QString source;
    Marriage_Orbs(Mainvar7().Sys_Dir, mine, source);
    TChartSettings natal;
    Read_Settings(path, natal);
    EXPECT_EQ(mine.Orbs, natal.Orbs) << c.what;
    EXPECT_EQ(mine.Orb_Mode, natal.Orb_Mode) << c.what;
    EXPECT_TRUE(source.contains(QString::fromUtf8(c.label))) << c.what << ": " << source.toStdString();
  }
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TPotencialTest, RefusesWithoutAPersonAndSaysWhy) {
  Mainvar7().Person_1 = TInData{};
  EXPECT_FALSE(form_->FormActivate());
  EXPECT_EQ(form_->List()->count(), 0);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Client.dat")));
  EXPECT_FALSE(File_Exists(Path(QStringLiteral("System/Ruvu32.txt"))));
}

TEST_F(TPotencialTest, AnUnwritableReportIsAnErrorWithTheFileName) {
  Mainvar7().Sys_Dir = Path(QStringLiteral("System/missing/"));
  EXPECT_FALSE(form_->FormActivate());
  EXPECT_EQ(form_->List()->count(), 0);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Ruvu32.txt")));
}

}  // namespace
