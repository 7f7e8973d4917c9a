// The report file of the interpreters: header, records asked for from one
// folder, the stop after a failed lookup, the closing line and the variants.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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
