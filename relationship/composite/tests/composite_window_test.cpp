// The composite window of each relation type on a temporary main folder:
// its own captions, the choice of the two persons and the place, the
// computation and what waits for it, the refusals, and screenshots.
#include "composite_window.h"
#include "qt_text.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <optional>

#include "composite_grids.h"
#include "houses.h"
#include "printer.h"
#include "panel_widgets.h"
#include "panel_captions.h"
#include "program_fixture.h"
#include "settings_file.h"

namespace {

using namespace program_test;


class CompositeWindowTest : public TProgramFolderTest, public ::testing::WithParamInterface<int> {
 protected:
  CompositeWindowTest()
      : TProgramFolderTest({"TEXTS", "T_c_UU", "T_c_DP", "T_c_NP", "T_c_RR", "T_c_MF", "T_c_MC"},
                           {"Set_cUU.dat", "Set_cDP.dat", "Set_cNP.dat", "Set_cRR.dat", "Set_cMF.dat",
                            "Set_cMC.dat"}) {}

  const TRelationType& Type() const { return Relation_Types[static_cast<std::size_t>(GetParam())]; }

  std::unique_ptr<TCompositeForm> Open() {
    auto w = std::make_unique<TCompositeForm>(Type());
    w->Choose_Person = [this](TInData& record) {
      if (next_people_.empty()) return false;
      record = next_people_.front();
      next_people_.erase(next_people_.begin());
      return true;
    };
    w->Choose_Place = [this](TInData& record) {
      ++places_shown_;
      if (!next_place_) return false;
      record.PlaceName = next_place_->PlaceName;
      record.Coords = next_place_->Coords;
      record.ZoneText = next_place_->ZoneText;
      record.ZoneHours = next_place_->ZoneHours;
      return true;
    };
    w->resize(1024, 740);
    w->show();
    return w;
  }

  void Choose_All(TCompositeForm& w, const TInData& place) {
    next_people_ = {Known_Person(), Known_Partner()};
    w.Button1Click();
    w.Button2Click();
    next_place_ = place;
    w.BitBtn8Click();
  }

  static TInData Kazan() {
    TInData p;
    p.PlaceName = "Казань";
    p.Coords = Place(49, 8, true, 55, 47, true);
    p.ZoneText = "3";
    p.ZoneHours = 3;
    return p;
  }

  void Write_Settings_With(int system, int kind_2) {
    TChartSettings s = Default_Settings(Type().Program);
    s.House_System = system;
    s.Comp_Kind_2 = kind_2;
    Write_Bytes(sys_ + std::string(Type().Settings_File), Settings_File_Text(s));
  }


  static bool Has_Ink(const QImage& image) {
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
  }

  std::vector<TInData> next_people_;
  std::optional<TInData> next_place_;
  int places_shown_ = 0;
};

TEST_P(CompositeWindowTest, OwnCaptionsComputesAndDraws) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), To_QString(Type().Caption));
  EXPECT_EQ(w->Button1->text(), To_QString(Type().Button_A));
  EXPECT_EQ(w->Button2->text(), To_QString(Type().Button_B));
  EXPECT_EQ(w->TabbedNotebook1->tabText(1), To_QString(Type().Tab_A));
  EXPECT_EQ(w->TabbedNotebook1->tabText(2), To_QString(Type().Tab_B));
  EXPECT_EQ(Mainvar7().Settings_File, sys_ + std::string(Type().Settings_File));
  // Before any pick the panels show their captions.
  const char* const captions_a[3] = {"Имя ", "Дата", "Город"};
  const char* const captions_b[3] = {"Имя", "Дата", "Город"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->Labels_A[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(captions_a[i]));
    EXPECT_EQ(w->Labels_B[static_cast<std::size_t>(i)]->text(), QString::fromUtf8(captions_b[i]));
  }
  EXPECT_EQ(w->Place_Label->text(), QStringLiteral("Город"));

  Choose_All(*w, Kazan());
  ASSERT_TRUE(w->Person_A_Chosen() && w->Person_B_Chosen() && w->Place_Chosen());
  EXPECT_EQ(w->Labels_A[0]->text(), QStringLiteral("Иванова Анна"));
  EXPECT_EQ(w->Labels_B[0]->text(), QStringLiteral("Петров Сергей"));
  EXPECT_EQ(w->Place_Label->text(), QStringLiteral("Казань"));
  EXPECT_FALSE(w->BitBtn3->isEnabled());

  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed()) << (messages_->messages.empty() ? QString() : messages_->messages[0].text).toStdString();
  EXPECT_TRUE(messages_->messages.empty());
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(w->windowTitle(),
            To_QString(Type().Title_Prefix) + QStringLiteral("Иванова Анна + Петров Сергей     Казань"));
  EXPECT_EQ(v.Person_1.DateText, "15.06.1990");  // person A's moment
  EXPECT_EQ(v.Person_1.PlaceName, "Казань");
  EXPECT_EQ(v.Points_1[0].Speed, 0.0);
  EXPECT_TRUE(w->BitBtn3->isEnabled());

  // Each wheel tab draws; the aspect grids follow the tab.
  for (int tab = 0; tab < 3; ++tab) {
    w->TabbedNotebook1->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_TRUE(Has_Ink(w->Images[static_cast<std::size_t>(tab)]->Bitmap())) << tab;
  }
  w->TabbedNotebook1->setCurrentIndex(1);
  w->BitBtn3Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TCompositeForm::Page_Aspects);
  EXPECT_EQ(w->Panel3->text(), Composite_Aspect_Caption(1, Type()));
  const TCellContent header = Composite_Cell(TCompositeGrid::Header, 3, 0, 0,
                                             TCompositeGridData{v.Charts[1], v.Charts[2], v.Charts[3], v.Aspects_4,
                                                                v.Aspects_5, v.House_Numbers_3, v.House_Numbers_4,
                                                                v.House_Numbers_5, v.House_Numbers_7, true},
                                             Type());
  ASSERT_EQ(header.texts.size(), 1u);
  EXPECT_EQ(header.texts[0].text, To_QString(Type().Ephemeris_A));
}

// "Печать" and the grid pages' print buttons wait for a computed composite;
// then the wheel button prints the page of the current tab, and the grid
// pages print for the tab they were opened from. A new choice of a person
// stops them again.
// The window opens centred on the screen's free area, as the synastry
// windows do.
TEST_P(CompositeWindowTest, OpensCentred) {
  TCompositeForm w(Type());
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(w.width(), area.width());
  EXPECT_LE(w.height(), area.height());
  EXPECT_LE(std::abs(w.geometry().center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(w.geometry().center().y() - area.center().y()), 1);
}

// Names and places as long as a person line holds, and a name with blanks
// that would wrap: each label of the side panel keeps one line, cut with an
// ellipsis within the panel's width and whole in its tooltip, and at the
// window's minimum size no label crosses another control of the panel.
TEST_P(CompositeWindowTest, LongNamesKeepThePanelInPlace) {
  auto w = Open();
  const struct {
    const char* name_a;
    const char* name_b;
    const char* place_a;
    const char* place;
  } cases[] = {
      {"Константинопольская Александра Вл",  // 35 characters at most
       "Преображенский-Оболенский Максимил", "Петропавловск-Камчатский Ю", "Санкт-Петербург (Ленингр.)"},
      {"Диана, принцесса Уэльская", "Диана, принцесса Уэльская", "Сандрингем, Норфолк", "Лондон"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name_a);
    TInData a = Known_Person(), b = Known_Partner(), place = Kazan();
    a.PersonName = c.name_a;
    b.PersonName = c.name_b;
    a.PlaceName = c.place_a;
    place.PlaceName = c.place;
    next_people_ = {a, b};
    w->Button1Click();
    w->Button2Click();
    next_place_ = place;
    w->BitBtn8Click();
    // As small as the window goes (the wheel page may keep it a little
    // wider than its minimum width, never higher than its minimum height).
    ASSERT_TRUE(panel_captions::Shrink_Shown_Window(*w)) << w->height() << " against " << w->minimumHeight();
    QWidget* panel = w->BitBtn6->parentWidget();
    const QStringList crossing = panel_captions::Crossing_Labels(panel);
    EXPECT_TRUE(crossing.isEmpty()) << crossing.join(QStringLiteral("; ")).toStdString();
    QLabel* const labels[] = {w->Labels_A[0], w->Labels_B[0], w->Labels_A[2], w->Place_Label};
    const QString texts[] = {QString::fromUtf8(c.name_a), QString::fromUtf8(c.name_b), QString::fromUtf8(c.place_a),
                             QString::fromUtf8(c.place)};
    for (int i = 0; i < 4; ++i) {
      const auto* l = dynamic_cast<const TElidedPanel*>(labels[i]);
      ASSERT_NE(l, nullptr) << texts[i].toStdString();
      EXPECT_EQ(l->text(), texts[i]);
      EXPECT_EQ(l->toolTip(), texts[i]);
      const QString shown = l->Shown_Text();
      EXPECT_LE(l->fontMetrics().horizontalAdvance(shown), l->contentsRect().width()) << shown.toStdString();
      if (shown != texts[i]) {
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(texts[i].startsWith(shown.chopped(1))) << shown.toStdString();
      }
    }
  }
}

// The side panel 160 pixels wide, every caption on it whole.
TEST_P(CompositeWindowTest, SidePanelShowsEveryCaptionWhole) {
  auto w = Open();
  QApplication::processEvents();
  QWidget* panel = w->BitBtn6->parentWidget();
  EXPECT_EQ(panel->width(), 160);
  panel_captions::Expect_Captions_Whole(panel, std::string(Type().Program).c_str());
}

TEST_P(CompositeWindowTest, PrintsEachPageOnceComputed) {
  TRecordingPrinter printer;
  auto w = Open();
  EXPECT_TRUE(w->BitBtn39->isVisible());
  EXPECT_FALSE(w->BitBtn39->isEnabled());
  for (QPushButton* b : {w->BitBtn39, w->BitBtn36, w->BitBtn17, w->BitBtn15}) b->click();
  w->BitBtn39Click();
  w->BitBtn15Click();
  EXPECT_EQ(printer.jobs_begun, 0);

  Choose_All(*w, Kazan());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  EXPECT_TRUE(w->BitBtn39->isEnabled());
  const auto titles = [&] {
    QStringList out;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Begin)) out << r.text;
    return out;
  };
  for (int tab = 0; tab < 3; ++tab) {
    w->TabbedNotebook1->setCurrentIndex(tab);
    w->BitBtn39->click();
  }
  EXPECT_EQ(titles(), QStringList({QStringLiteral("КОМПОЗИТ"), To_QString(Type().Bi_Page_Title_A), To_QString(Type().Bi_Page_Title_B)}));

  // The grid pages opened from the tab of B.
  printer.Clear();
  w->TabbedNotebook1->setCurrentIndex(2);
  w->BitBtn3Click();
  EXPECT_EQ(w->Aspect_Page_Tab(), 2);
  w->BitBtn36->click();
  w->BitBtn5Click();
  w->BitBtn17->click();
  w->BitBtn12Click();
  w->BitBtn15->click();  // the star question is answered yes: two pages
  EXPECT_EQ(titles(), QStringList({QStringLiteral("АСПЕКТЫ КОМПОЗИТА"), QStringLiteral("АСПЕКТЫ КОМПОЗИТА - ЦИФРЫ"),
                                   QStringLiteral("ЭФЕМЕРИДЫ КОМПОЗИТА")}));
  EXPECT_TRUE(printer.Find_Text(QStringLiteral("По вертикали - планеты композита, по горизонтали - ") +
                                To_QString(Type().Genitive_B)));
  EXPECT_EQ(printer.Of(TPrintOp::New_Page).size(), 1u);
  EXPECT_EQ(printer.jobs_ended, 3 + 3);  // the wheel pages and these

  printer.Clear();
  next_people_ = {Known_Partner()};
  w->Button2Click();
  EXPECT_FALSE(w->BitBtn39->isEnabled());
  w->BitBtn39Click();
  w->BitBtn36Click();
  EXPECT_TRUE(printer.Of(TPrintOp::Begin).empty());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, CompositeWindowTest, ::testing::Range(0, kRelationTypeCount),
                         [](const auto& info) {
                           return std::string(Relation_Types[static_cast<std::size_t>(info.param)].Program);
                         });

using CompositeWindowFaults = CompositeWindowTest;

// Without both persons and a place the computation names what is missing;
// the place waits for both persons.
TEST_P(CompositeWindowFaults, MissingChoicesAreNamed) {
  auto w = Open();
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  const QString text = messages_->messages[0].text;
  EXPECT_TRUE(text.contains(To_QString(Type().Button_A)));
  EXPECT_TRUE(text.contains(To_QString(Type().Button_B)));
  EXPECT_TRUE(text.contains(QStringLiteral("место композита")));
  EXPECT_FALSE(w->Composite_Computed());

  messages_->Clear();
  next_people_ = {Known_Person()};
  w->Button1Click();
  w->BitBtn8Click();
  EXPECT_EQ(places_shown_, 0);
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_TRUE(messages_->messages[0].text.contains(To_QString(Type().Button_B)));
  EXPECT_FALSE(messages_->messages[0].text.contains(To_QString(Type().Button_A) + QStringLiteral("\"")));
}

// A new choice of a person clears the composite; the place of the
// composite stays its own (not the birth place of the person chosen last).
TEST_P(CompositeWindowFaults, NewChoiceClearsThePlaceStays) {
  auto w = Open();
  Choose_All(*w, Kazan());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  next_people_ = {Known_Partner()};
  w->Button1Click();
  EXPECT_FALSE(w->Composite_Computed());
  EXPECT_FALSE(w->BitBtn4->isEnabled());
  EXPECT_TRUE(Mainvar7().Points_1[0].Unavailable);
  EXPECT_EQ(w->windowTitle(), To_QString(Type().Caption));
  EXPECT_TRUE(w->Place_Chosen());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, "Казань");
  // A cancelled place window leaves no place.
  next_place_.reset();
  w->BitBtn8Click();
  EXPECT_FALSE(w->Place_Chosen());
  EXPECT_EQ(w->Place_Label->text(), QStringLiteral("Город"));
  EXPECT_FALSE(w->Composite_Computed());
}

// Equal house systems are refused before anything else; above the polar
// circle the cusps cannot be cast from the MC, and the composite goes on
// without houses, while midpoint cusps keep theirs, each after the same
// message.
TEST_P(CompositeWindowFaults, RefusedHouseSystemsAndLatitudes) {
  auto w = Open();
  const QString houses_at_start = w->Status_Panels[2]->text();
  Write_Settings_With(10, 0);
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("только для неравнодомных систем домов")));
  EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
  EXPECT_EQ(messages_->messages[0].button, TMsgButton::Yes);
  // The computation reads the settings but leaves the status bar's house
  // system as the start (or "Настройка") wrote it.
  EXPECT_EQ(w->Status_Panels[2]->text(), houses_at_start);

  TInData north = Kazan();
  north.PlaceName = "Мурманск";
  north.Coords = Place(33, 5, true, 68, 58, true);
  Write_Settings_With(0, 0);
  Choose_All(*w, north);
  messages_->Clear();
  w->BitBtn6Click();
  // A composite without houses, after the one message: its planets, no
  // cusp and no house.
  EXPECT_TRUE(w->Composite_Computed());
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].text, To_QString(kHighLatitudeMessageMc));
  EXPECT_TRUE(w->BitBtn4->isEnabled());
  EXPECT_FALSE(Mainvar7().Points_1[0].Unavailable);
  EXPECT_TRUE(Mainvar7().Points_1[kFirstCuspEntry].Unavailable);
  EXPECT_EQ(Mainvar7().House_Numbers[0], 0);

  Write_Settings_With(0, 1);
  // The click handled, the program waits for the next one.
  QApplication::processEvents();
  messages_->Clear();
  w->BitBtn6Click();
  EXPECT_TRUE(w->Composite_Computed());
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].text, To_QString(kHighLatitudeMessageMc));
}

// "Анализ" waits for a computed composite, writes the report with its bare
// CR line ends and opens it in the text editor; an editor that cannot be
// started is named.
TEST_P(CompositeWindowFaults, AnalysisWritesTheReportAndOpensIt) {
  auto w = Open();
  w->BitBtn7Click();
  EXPECT_TRUE(launches_->launches.empty());
  Choose_All(*w, Kazan());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  w->BitBtn7Click();
  ASSERT_EQ(launches_->launches.size(), 1u);
  EXPECT_EQ(launches_->launches[0].kind, TLaunch::TKind::Text_Editor);
  const std::string report = Read_Bytes(Resolve_Path(Mainvar7().Texts_File));
  EXPECT_NE(report.find(Utf8_To_Cp1251_Or_Throw("АНАЛИЗ  КОМПОЗИТА\r")), std::string::npos);
  EXPECT_EQ(report.find('\n'), std::string::npos);
  EXPECT_TRUE(messages_->messages.empty());

  launches_->result = false;
  w->BitBtn7Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Невозможно вызвать редактор текста")));
}

// The first and the last type are enough for the refusals: they share
// every line but the type's texts.
INSTANTIATE_TEST_SUITE_P(TwoTypes, CompositeWindowFaults, ::testing::Values(0, kRelationTypeCount - 1),
                         [](const auto& info) {
                           return std::string(Relation_Types[static_cast<std::size_t>(info.param)].Program);
                         });

// Every page at the two smallest screen sizes: the whole window grabs
// (ORVALIS_SCREENSHOTS=<folder> keeps the pictures to look at).
using CompositeWindowShots = CompositeWindowTest;

TEST_P(CompositeWindowShots, PagesAtTwoScreenSizes) {
  auto w = Open();
  Choose_All(*w, Kazan());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    for (int page = 0; page < 4; ++page) {
      for (int tab = 0; tab < (page == 0 ? 3 : 1); ++tab) {
        w->Notebook1->setCurrentIndex(page);
        w->TabbedNotebook1->setCurrentIndex(tab);
        QApplication::processEvents();
        const QImage image = w->grab().toImage();
        EXPECT_EQ(image.size(), w->size());
        if (!shots.isEmpty())
          image.save(shots + QStringLiteral("/composite_%1_%2_%3.png").arg(size.width()).arg(page).arg(tab));
      }
    }
  }
}

// Without a printer each page goes to a PDF file of its own, and the status
// bar's fourth panel says where (ORVALIS_SCREENSHOTS=<folder> keeps the
// files to look at).
TEST_P(CompositeWindowShots, PrintingWithoutAPrinterMakesPdfFiles) {
  const QString folder = To_QString(main_ + "Output/Print");
  Set_Print_Output_Folder(folder);
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  auto w = Open();
  Choose_All(*w, Kazan());
  w->BitBtn6Click();
  ASSERT_TRUE(w->Composite_Computed());
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  QStringList files;
  const auto printed = [&](const QString& name, int pages) {
    const QString file = pdf.Last_Pdf_File();
    ASSERT_FALSE(file.isEmpty()) << name.toStdString();
    EXPECT_FALSE(files.contains(file));
    files << file;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), pages)
        << name.toStdString();
    // The notice in the fourth panel, cut there with an ellipsis and whole
    // in its tooltip; the first panel keeps its blanks.
    EXPECT_EQ(w->Status_Panels[0]->text(), QStringLiteral("  "));
    const auto* notice = dynamic_cast<const TElidedPanel*>(w->Status_Panels[3]);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->toolTip(), Last_Print_Status());
    EXPECT_TRUE(notice->toolTip().contains(QFileInfo(file).fileName()));
    QApplication::processEvents();
    const QString shown = notice->Shown_Text();
    EXPECT_TRUE(shown == notice->text() || shown.endsWith(QChar(0x2026))) << shown.toStdString();
    if (!shots.isEmpty()) QFile::copy(file, shots + QStringLiteral("/composite_") + name + QStringLiteral(".pdf"));
  };
  for (int tab = 0; tab < 3; ++tab) {
    w->TabbedNotebook1->setCurrentIndex(tab);
    w->BitBtn39Click();
    printed(QStringLiteral("wheel_%1").arg(tab), 1);
  }
  w->BitBtn3Click();
  w->BitBtn36Click();
  printed(QStringLiteral("aspects"), 1);
  w->BitBtn5Click();
  w->BitBtn17Click();
  printed(QStringLiteral("numbers"), 1);
  w->BitBtn12Click();
  w->BitBtn15Click();
  printed(QStringLiteral("ephemeris"), 2);
  Set_Print_Output_Folder(QString());
}

INSTANTIATE_TEST_SUITE_P(Couple, CompositeWindowShots, ::testing::Values(4));

}  // namespace
