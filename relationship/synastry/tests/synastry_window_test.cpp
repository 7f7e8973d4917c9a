// The synastry window of each relation type on a temporary main folder: its
// own captions, the choice of the two persons, the computation and what
// waits for it, the refusals, the report, and screenshots.
#include "qt_text.h"
#include "synastry_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "panel_widgets.h"
#include "printer.h"
#include "panel_captions.h"
#include "program_fixture.h"
#include "synastry_grids.h"

namespace {

using namespace program_test;



bool Has_Ink(const QImage& image) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

class SynastryWindowTest : public TProgramFolderTest, public ::testing::WithParamInterface<int> {
 protected:
  SynastryWindowTest()
      : TProgramFolderTest({"TEXTS", "T_s_UU", "T_s_DP", "T_s_NP", "T_s_RR", "T_s_MF", "T_s_MC"},
                           {"Set_sUU.dat", "Set_sDP.dat", "Set_sNP.dat", "Set_sRR.dat", "Set_sMF.dat",
                            "Set_sMC.dat"}) {}

  const TSynastryType& Type() const { return Synastry_Types[static_cast<std::size_t>(GetParam())]; }

  std::unique_ptr<TSynastryForm> Open() {
    auto w = std::make_unique<TSynastryForm>(Type());
    w->Choose_Person = [this](TInData& record) {
      ++picks_shown_;
      if (next_people_.empty()) return false;
      record = next_people_.front();
      next_people_.erase(next_people_.begin());
      return true;
    };
    w->resize(1024, 740);
    w->show();
    return w;
  }

  void Choose_Both(TSynastryForm& w) {
    next_people_ = {Known_Person(), Known_Partner()};
    w.Button1Click();
    w.Button2Click();
  }

  std::vector<TInData> next_people_;
  int picks_shown_ = 0;
};

// The side panel 160 pixels wide, every caption on it whole.
TEST_P(SynastryWindowTest, SidePanelShowsEveryCaptionWhole) {
  auto w = Open();
  QApplication::processEvents();
  QWidget* panel = w->BitBtn6->parentWidget();
  EXPECT_EQ(panel->width(), 160);
  panel_captions::Expect_Captions_Whole(panel, std::string(Type().Program).c_str());
}

// A long name with blanks and a long place in both persons' boxes: each
// label keeps one line, and at the window's minimum size no label of the
// side panel crosses another of its controls.
TEST_P(SynastryWindowTest, LongNamesCrossNoControlAtTheMinimumSize) {
  auto w = Open();
  TInData a = Known_Person(), b = Known_Partner();
  a.PersonName = "Диана, принцесса Уэльская";
  a.PlaceName = "Сандрингем, Норфолк";
  b.PersonName = "Преображенский-Оболенский Максимил";
  b.PlaceName = "Петропавловск-Камчатский Ю";
  next_people_ = {a, b};
  w->Button1Click();
  w->Button2Click();
  // As small as the window goes (the wheel page may keep it a little wider
  // than its minimum width, never higher than its minimum height).
  ASSERT_TRUE(panel_captions::Shrink_Shown_Window(*w)) << w->height() << " against " << w->minimumHeight();
  const QStringList crossing = panel_captions::Crossing_Labels(w->BitBtn6->parentWidget());
  EXPECT_TRUE(crossing.isEmpty()) << crossing.join(QStringLiteral("; ")).toStdString();
  EXPECT_EQ(w->Labels_A[0]->text(), QStringLiteral("Диана, принцесса Уэльская"));
  EXPECT_EQ(w->Labels_A[0]->toolTip(), QStringLiteral("Диана, принцесса Уэльская"));
}

TEST_P(SynastryWindowTest, OwnCaptionsComputesAndDraws) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), To_QString(Type().Caption));
  EXPECT_EQ(w->Button1->text(), To_QString(Type().Button_A));
  EXPECT_EQ(w->Button2->text(), To_QString(Type().Button_B));
  EXPECT_EQ(w->Role_A_Label->text(), To_QString(Type().Role_A));
  EXPECT_EQ(w->Role_B_Label->text(), To_QString(Type().Role_B));
  EXPECT_EQ(w->Panel3->text(), QStringLiteral("Аспекты синастрии.   По вертикали - планеты ") + To_QString(Type().Genitive_A) +
                                   QStringLiteral(", по горизонтали - ") + To_QString(Type().Genitive_B));
  EXPECT_TRUE(w->Panel4->text().startsWith(QStringLiteral("Аспекты  синастрии (цифры).")));
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Settings_File, sys_ + std::string(Type().Settings_File));
  EXPECT_EQ(v.Texts_File, v.Main_Dir + "TEXTS\\Sinast.txt");
  for (QPushButton* b : {w->BitBtn4, w->BitBtn39, w->BitBtn3, w->BitBtn5, w->BitBtn12, w->BitBtn7})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();

  // Before any pick the panels show their captions.
  const char* const captions_a[3] = {"Имя ", "Дата", "Город"};
  const char* const captions_b[3] = {"Имя", "Дата", "Город"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->Labels_A[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(captions_a[i]));
    EXPECT_EQ(w->Labels_B[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(captions_b[i]));
  }

  Choose_Both(*w);
  ASSERT_TRUE(w->Person_A_Chosen() && w->Person_B_Chosen());
  EXPECT_EQ(w->Labels_A[0]->text(), QStringLiteral("Иванова Анна"));
  EXPECT_EQ(w->Labels_A[1]->text(), QStringLiteral("15.06.1990  12:30:00"));
  EXPECT_EQ(w->Labels_B[0]->text(), QStringLiteral("Петров Сергей"));
  EXPECT_EQ(w->Labels_B[2]->text(), QStringLiteral("Санкт-Петербург"));
  EXPECT_FALSE(w->Synastry_Computed());

  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  EXPECT_TRUE(messages_->messages.empty());
  EXPECT_EQ(v.Person_2.PersonName, "Иванова Анна");
  EXPECT_EQ(v.Person_3.PersonName, "Петров Сергей");
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Karta);
  EXPECT_TRUE(Has_Ink(w->Image1->Bitmap()));
  for (QPushButton* b : {w->BitBtn4, w->BitBtn39, w->BitBtn3, w->BitBtn5, w->BitBtn12, w->BitBtn7})
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();

  // The ephemeris heads its house columns by the type; its cells show both
  // persons and the houses in the other's chart.
  const TSynastryGridData data{v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A, true};
  EXPECT_EQ(Synastry_Ephemeris_Cell(6, 0, data, Type()).texts.at(0).text, To_QString(Type().House_Header_A));
  EXPECT_EQ(Synastry_Ephemeris_Cell(12, 0, data, Type()).texts.at(0).text, To_QString(Type().House_Header_B));
  EXPECT_EQ(Synastry_Ephemeris_Cell(6, 1, data, Type()).texts.at(0).text, QString::number(v.Houses_A_In_B[0]));
  EXPECT_EQ(Synastry_Ephemeris_Cell(12, 43, data, Type()).texts.at(0).text, QString::number(v.Houses_B_In_A[42]));

  w->BitBtn3Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Aspects);
  w->BitBtn5Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Aspects_Cifra);
  w->BitBtn12Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Ephemeris);
  w->BitBtn4Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Karta);

  // Every type draws the wheel again on the new size of the window.
  w->resize(1280, 990);
  QApplication::processEvents();
  EXPECT_EQ(w->Image1->Bitmap().size(), w->Image1->size());
  EXPECT_TRUE(Has_Ink(w->Image1->Bitmap()));
}

// Without both persons every type says which choice is missing and computes
// nothing.
TEST_P(SynastryWindowTest, ComputingWithoutBothPersonsNamesTheMissingChoice) {
  auto w = Open();
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Plain);
  EXPECT_TRUE(messages_->messages[0].text.startsWith(QStringLiteral("  Не выбраны клиенты  ")));
  EXPECT_TRUE(messages_->messages[0].text.contains(To_QString(Type().Button_A)));
  EXPECT_TRUE(messages_->messages[0].text.contains(To_QString(Type().Button_B)));

  next_people_ = {Known_Person()};
  w->Button1Click();
  messages_->Clear();
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_FALSE(messages_->messages[0].text.contains(To_QString(Type().Button_A)));
  EXPECT_TRUE(messages_->messages[0].text.contains(To_QString(Type().Button_B)));
  EXPECT_FALSE(w->Synastry_Computed());
}

// The four prints wait for a computed synastry in every type, then each
// prints one job under the type's title.
TEST_P(SynastryWindowTest, PrintsWaitForTheSynastryAndCarryTheTypesTitles) {
  TRecordingPrinter printer;
  auto w = Open();
  const std::vector<QPushButton*> buttons = {w->BitBtn39, w->BitBtn36, w->BitBtn17, w->BitBtn15};
  for (QPushButton* b : buttons) {
    EXPECT_FALSE(b->isEnabled());
    b->click();
  }
  w->BitBtn39Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  Choose_Both(*w);
  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  for (QPushButton* b : buttons) {
    ASSERT_TRUE(b->isEnabled());
    b->click();
  }
  EXPECT_EQ(printer.jobs_begun, 4);
  EXPECT_EQ(printer.jobs_ended, 4);
  std::vector<QString> titles;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Begin)) titles.push_back(r.text);
  EXPECT_EQ(titles, (std::vector<QString>{To_QString(Type().Chart_Title), To_QString(Type().Aspect_Title),
                                          To_QString(Type().Aspect_Title), To_QString(Type().Ephemeris_Title)}));
  EXPECT_TRUE(messages_->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, SynastryWindowTest, ::testing::Range(0, kSynastryTypeCount),
                         [](const auto& info) {
                           return std::string(Synastry_Types[static_cast<std::size_t>(info.param)].Program);
                         });

using SynastryWindowFaults = SynastryWindowTest;

// A cancelled choice changes nothing (the person, the labels and the
// computed synastry stay); a new choice clears the computed synastry, so
// that nothing shows or reports the former pair.
TEST_P(SynastryWindowFaults, CancelledChoiceKeepsANewChoiceClears) {
  auto w = Open();
  Choose_Both(*w);
  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  const TAspectMatrix before = Mainvar7().Aspects_4;

  next_people_.clear();
  w->Button2Click();
  EXPECT_EQ(picks_shown_, 3);
  EXPECT_TRUE(w->Person_B_Chosen());
  EXPECT_TRUE(w->Synastry_Computed());
  EXPECT_EQ(w->Labels_B[0]->text(), QStringLiteral("Петров Сергей"));
  EXPECT_EQ(Mainvar7().Person_3.PersonName, "Петров Сергей");
  EXPECT_EQ(Mainvar7().Aspects_4[0][0].AspectIndex, before[0][0].AspectIndex);

  next_people_ = {Known_Person()};
  w->Button2Click();
  EXPECT_FALSE(w->Synastry_Computed());
  EXPECT_FALSE(w->BitBtn7->isEnabled());
  EXPECT_EQ(Mainvar7().Aspects_4[0][0].AspectIndex, kNoAspect);
  EXPECT_EQ(Mainvar7().Houses_A_In_B[0], 0);
  // The views and the report wait for the next computation.
  w->BitBtn3Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TSynastryForm::Page_Karta);
  w->BitBtn7Click();
  EXPECT_TRUE(launches_->launches.empty());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  EXPECT_EQ(Mainvar7().Aspects_4[0][0].AspectIndex, 0u);  // the same person twice
}

// "Анализ" writes the report with its bare CR line ends and opens it; a
// report that cannot be written is named, an editor that cannot be started
// too.
TEST_P(SynastryWindowFaults, AnalysisWritesTheReportOrNamesWhatFailed) {
  auto w = Open();
  Choose_Both(*w);
  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  w->BitBtn7Click();
  ASSERT_EQ(launches_->launches.size(), 1u);
  EXPECT_EQ(launches_->launches[0].kind, TLaunch::TKind::Text_Editor);
  const std::string report = Read_Bytes(Resolve_Path(Mainvar7().Texts_File));
  EXPECT_EQ(report.rfind(Utf8_To_Cp1251_Or_Throw("Иванова Анна  15.06.1990  12:30:00  Москва\r"), 0), 0u);
  EXPECT_NE(report.find(Utf8_To_Cp1251_Or_Throw(std::string(Type().Report_Title) + "\r")), std::string::npos);
  EXPECT_EQ(report.find('\n'), std::string::npos);
  EXPECT_TRUE(messages_->messages.empty());

  launches_->result = false;
  w->BitBtn7Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Невозможно вызвать редактор текста Notepad.exe")));

  // The report's folder is taken by a file: the box names the report.
  messages_->Clear();
  launches_->launches.clear();
  Write_Bytes(main_ + "Blocked", "x");
  Mainvar7().Texts_File = main_ + "Blocked\\Sinast.txt";
  w->BitBtn7Click();
  ASSERT_FALSE(messages_->messages.empty());
  EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("Sinast.txt")));
  EXPECT_TRUE(launches_->launches.empty());
}

INSTANTIATE_TEST_SUITE_P(TwoTypes, SynastryWindowFaults, ::testing::Values(0, kSynastryTypeCount - 1),
                         [](const auto& info) {
                           return std::string(Synastry_Types[static_cast<std::size_t>(info.param)].Program);
                         });

// Every page at the two smallest screen sizes (ORVALIS_SCREENSHOTS=<folder>
// keeps the pictures to look at).
using SynastryWindowShots = SynastryWindowTest;

TEST_P(SynastryWindowShots, PagesAtTwoScreenSizes) {
  auto w = Open();
  Choose_Both(*w);
  w->BitBtn6Click();
  ASSERT_TRUE(w->Synastry_Computed());
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    for (int page = 0; page < 4; ++page) {
      w->Notebook1->setCurrentIndex(page);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty()) image.save(shots + QStringLiteral("/synastry_%1_%2.png").arg(size.width()).arg(page));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Business, SynastryWindowShots, ::testing::Values(1));

}  // namespace
