// The report file of the interpreters: header, records asked for from one
// folder, the stop after a failed lookup, the closing line and the variants.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include <sys/stat.h>

#include "qt_test_app.h"
#include "files.h"
#include "keyed_text.h"
#include "message_box.h"
#include "report_file.h"
#include "text_codec.h"

namespace {

std::string Cp(const std::string& utf8) {
  std::string bytes;
  EXPECT_TRUE(Utf8_To_Cp1251(utf8, bytes));
  return bytes;
}

std::string Record(const TTextKeys& keys, const std::string& body) {
  std::string header;
  EXPECT_TRUE(Format_Record_Header(keys, header));
  return header + "\r\n" + Cp(body) + "@\r\n";
}

class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path().toStdString() + "/";
    QDir().mkpath(QString::fromStdString(root_ + "T_Test"));
    Set_Record_Closing(TRecordClosing::One_Cr);
    ASSERT_TRUE(Write_File_Atomic(root_ + "T_Test/A.doc",
                                  Record({1, 0, 0, 0, 0, 0, 0}, "первая\r\nвторая\r\n") +
                                      Record({2, 0, 0, 0, 0, 0, 0}, "одна строка\r\n")));
  }
  void TearDown() override { Reset_Record_Closing(); }
  std::string Report() const {
    std::string bytes;
    Read_File_Bytes(root_ + "report.txt", bytes);
    return bytes;
  }

  QTemporaryDir dir_;
  std::string root_;
  TMessageRecorder messages_;
};

}  // namespace

TEST_F(ReportFileTest, HeaderRecordsAndClosingLine) {
  ASSERT_TRUE(Write_File_Atomic(root_ + "report.txt", "старое содержимое"));
  TReportFile report(root_ + "report.txt", root_ + "T_Test/");
  ASSERT_TRUE(report.Start({"Имя", "", "ЗАГОЛОВОК"}, "\r\n"));
  EXPECT_EQ(Report(), Cp("Имя\r\n\r\nЗАГОЛОВОК\r\n"));
  EXPECT_TRUE(report.Ask("A.doc", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(report.Ask("A.doc", 2, 0, 0, 0, 0, 0, 0));  // a single line adds nothing
  EXPECT_TRUE(report.Ask("A.doc", 3, 0, 0, 0, 0, 0, 0));  // no such record
  EXPECT_TRUE(report.Ask("Absent.doc", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(report.Finish("  -----", "\r"));
  // The body with a blank for each LF and for the '@', then the closing CR.
  EXPECT_EQ(Report(), Cp("Имя\r\n\r\nЗАГОЛОВОК\r\nпервая\r вторая\r  \r  -----\r"));
  EXPECT_TRUE(messages_.messages.empty());
}

// The closing line is appended to the report as the records before it were,
// not written with a copy of them: a line another program appends to the
// report just as the closing line comes stays before it, and the report is
// still the file it was.
TEST_F(ReportFileTest, TheClosingLineIsAppendedToTheReportAsItStands) {
  const std::string path = root_ + "report.txt";
  TReportFile report(path, root_ + "T_Test/");
  ASSERT_TRUE(report.Start({"Имя"}, "\r"));
  EXPECT_TRUE(report.Ask("A.doc", 1, 0, 0, 0, 0, 0, 0));
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  bool other_written = false;
  {
    TFileFaultInjector other([&](TFileStep step, const std::string& file) {
      if (step == TFileStep::Open && file == path && !other_written) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "other\r";
        other_written = true;
      }
      return 0;
    });
    EXPECT_TRUE(report.Finish("  -----", "\r"));
  }
  ASSERT_TRUE(other_written);
  EXPECT_EQ(Report(), Cp("Имя\rпервая\r вторая\r  \rother\r  -----\r"));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_TRUE(messages_.messages.empty());
}

// A closing line that cannot be written says why, and the report stops.
TEST_F(ReportFileTest, AClosingLineThatCannotBeWrittenSaysWhy) {
  TReportFile report(root_ + "report.txt", root_ + "T_Test/");
  ASSERT_TRUE(report.Start({"Имя"}, "\r"));
  {
    TFileFaultInjector full([](TFileStep step, const std::string&) { return step == TFileStep::Write ? ENOSPC : 0; });
    EXPECT_FALSE(report.Finish("  -----", "\r"));
  }
  EXPECT_FALSE(report.Ok());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("нет места на диске"))) << messages_.messages[0].text.toStdString();
  EXPECT_EQ(Report(), Cp("Имя\r"));
}

TEST_F(ReportFileTest, AFailedLookupStopsTheReport) {
  ASSERT_TRUE(Write_File_Atomic(root_ + "T_Test/Bad.doc", "* x  0  0  0  0  0  0\r\nтекст\r\n@\r\n"));
  TReportFile report(root_ + "report.txt", root_ + "T_Test/");
  ASSERT_TRUE(report.Start({"Заголовок"}, "\r"));
  EXPECT_FALSE(report.Ask("Bad.doc", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(messages_.messages.empty());
  // Nothing more is asked for, and no closing line is written.
  EXPECT_FALSE(report.Ask("A.doc", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(report.Finish("-----", "\r"));
  EXPECT_FALSE(report.Ok());
  EXPECT_EQ(Report(), Cp("Заголовок\r"));
}

TEST_F(ReportFileTest, AnUnwritableReportIsNotStarted) {
  TReportFile report(root_ + "no_folder/report.txt", root_ + "T_Test/");
  EXPECT_FALSE(report.Start({"Заголовок"}, "\r"));
  EXPECT_FALSE(messages_.messages.empty());
  EXPECT_FALSE(report.Ask("A.doc", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(File_Exists(root_ + "no_folder/report.txt"));
}

TEST(ReportVariants, FromTheAspectScore) {
  const struct {
    int score, current, aspect_variant, ruler_variant;
  } cases[] = {
      {3, 50, 0, 0}, {-2, 0, 50, 50}, {0, 0, 0, 50}, {0, 50, 50, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Aspect_Variant(c.score, c.current), c.aspect_variant) << c.score << " " << c.current;
    EXPECT_EQ(Ruler_Variant(c.score), c.ruler_variant) << c.score;
  }
}

// Point 1's aspects to later points, one of each family and one of none:
// each family's file is asked only with its switch on, the cusp lookup reads
// only the major aspects, and a point past 18 takes part in none.
TEST_F(ReportFileTest, AspectFamiliesFollowTheirSwitches) {
  TAspectMatrix aspects{};
  const struct {
    int q;
    std::uint32_t code;
    const char* file;
  } pairs[] = {{2, 90, "A_P1.doc"}, {3, 45, "MA_P1.doc"}, {4, 72, "TA_P1.doc"}, {5, 40, "KA_P1.doc"}, {6, 17, nullptr}};
  for (const auto& p : pairs) {
    aspects[0][static_cast<std::size_t>(p.q - 1)].AspectIndex = p.code;
    if (p.file)
      ASSERT_TRUE(Write_File_Atomic(root_ + "T_Test/" + p.file, Record({0, 0, 1, static_cast<int>(p.code), 0, 0, p.q},
                                                                       std::string(p.file) + "\r\nа\r\n")));
  }
  // Point 19 in a square too, with its record: never asked.
  aspects[0][18].AspectIndex = 90;
  std::string majors;
  ASSERT_TRUE(Read_File_Bytes(root_ + "T_Test/A_P1.doc", majors));
  ASSERT_TRUE(Write_File_Atomic(root_ + "T_Test/A_P1.doc", majors + Record({0, 0, 1, 90, 0, 0, 19}, "лишнее\r\nа\r\n")));
  for (int family_switch : {7, 8, 9, 10}) {
    SCOPED_TRACE(family_switch);
    TChartSettings settings;
    settings.Interp_Options[static_cast<std::size_t>(family_switch)] = 1;
    TReportFile report(root_ + "report.txt", root_ + "T_Test/");
    ASSERT_TRUE(report.Start({}, "\r"));
    Ask_Point_Aspects(report, settings, aspects, 1);
    const auto& p = pairs[family_switch - 7];
    EXPECT_EQ(Report(), Cp(std::string(p.file) + "\r а\r  \r")) << p.file;
  }
  // Cusp aspects: the trine to cusp 3 is read, the semisquare to cusp 5 not.
  aspects[0][30 + 3].AspectIndex = 120;
  aspects[0][30 + 5].AspectIndex = 45;
  ASSERT_TRUE(Write_File_Atomic(root_ + "T_Test/K.doc", Record({0, 0, 1, 120, 3, 0, 0}, "трин\r\nа\r\n") +
                                                            Record({0, 0, 1, 45, 5, 0, 0}, "нет\r\nа\r\n")));
  TReportFile report(root_ + "report.txt", root_ + "T_Test/");
  ASSERT_TRUE(report.Start({}, "\r"));
  Ask_Cusp_Aspects(report, aspects, 1, "K.doc");
  EXPECT_EQ(Report(), Cp("трин\r а\r  \r"));
}

// The last point of the reports is 18 (Крест Судьбы): its aspects with
// earlier points are read, from point 1 and from point 17; point 19's never.
TEST_F(ReportFileTest, PointEighteenIsTheLastPointWithAspectParagraphs) {
  TAspectMatrix aspects{};
  for (auto& row : aspects)
    for (auto& cell : row) cell.AspectIndex = kNoAspect;
  const struct {
    int p, q;
    const char* body;
  } pairs[] = {{1, 18, "один-восемнадцать"}, {1, 19, "лишнее"}, {17, 18, "семнадцать-восемнадцать"}, {18, 19, "лишнее"}};
  for (const auto& pr : pairs) {
    aspects[static_cast<std::size_t>(pr.p - 1)][static_cast<std::size_t>(pr.q - 1)].AspectIndex = 90;
    std::string old;
    const std::string file = root_ + "T_Test/A_P" + std::to_string(pr.p) + ".doc";
    Read_File_Bytes(file, old);
    ASSERT_TRUE(Write_File_Atomic(file, old + Record({0, 0, pr.p, 90, 0, 0, pr.q}, std::string(pr.body) + "\r\nа\r\n")));
  }
  TChartSettings settings;
  settings.Interp_Options[7] = 1;
  TReportFile report(root_ + "report.txt", root_ + "T_Test/");
  ASSERT_TRUE(report.Start({}, "\r"));
  for (int p : {1, 17, 18}) Ask_Point_Aspects(report, settings, aspects, p);
  EXPECT_EQ(Report(), Cp("один-восемнадцать\r а\r  \rсемнадцать-восемнадцать\r а\r  \r"));
}
