// The four return and cycle windows side by side on a 1024 x 768 screen:
// each one's ephemeris grid as its design gives it (the columns, 45 rows,
// both heading rows and the names' column fixed), both heading rows still
// at the top when the grid is scrolled to its last row, and every caption
// of the right-hand panel whole at the panel's width of 160 pixels; a
// return cast beyond the polar circle, its points in their natal houses on
// the screen and the printed page, no house of its own shown.
#include "screen_fit.h"

#include <QApplication>
#include <QScrollBar>
#include <QStackedWidget>
#include <functional>
#include <memory>

#include "canvas.h"
#include "chart_houses.h"
#include "houses.h"
#include "lunar_chooser.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"
#include "return_grids.h"
#include "cycle_one_window.h"
#include "cycletwo_window.h"
#include "dazuv_window.h"
#include "draw_grid.h"
#include "grid_cells.h"
#include "panel_captions.h"
#include "program_fixture.h"
#include "ridud_window.h"

namespace {

using namespace program_test;

class ReturnWindowsTest : public TProgramFolderTest {
 protected:
  ReturnWindowsTest()
      : TProgramFolderTest({"TEXTS", "T_Solar"},
                           {"Set_Rezu.dat", "Set_Sola.dat", "Set_Luna.dat", "Set_cikl.dat", "Set_Retur2.dat"}) {}
};

struct TWindowCase {
  const char* program;
  std::function<std::unique_ptr<TReturnWindow>()> make;
  int cols;  // of the ephemeris grid
  TReturnGridVariant grids;
  // A return of 2026 cast as the user casts it (the place window then
  // asked as the test says).
  std::function<void(TReturnWindow&)> cast;
};

template <class TWindow>
std::unique_ptr<TReturnWindow> Make() {
  return std::make_unique<TWindow>();
}

// A cycle window that takes a moment as a click on its graph hands it over.
template <class TWindow>
class TMomentTaker : public TWindow {
 public:
  using TWindow::Take_Moment;
};

void Cast_Solar(TReturnWindow& w) {
  auto& solar = static_cast<TZ_SolarForm&>(w);
  solar.SpinEdit1->Set_Text(QStringLiteral("2026"));
  solar.BitBtn6Click();
}

void Cast_Lunar(TReturnWindow& w) {
  auto& lunar = static_cast<TZ_LunaForm&>(w);
  lunar.Choose_Return = [&lunar] {
    TLun_Vybor_Form* c = lunar.Chooser();
    c->FormActivate();
    c->SpinEdit1->Set_Text(QStringLiteral("2026"));
    c->BitBtn2Click();
    c->Select_Row(3);
    c->BitBtn1Click();
    return c->Lunar_Chosen;
  };
  lunar.BitBtn6Click();
}

template <class TWindow>
void Cast_Cycle(TReturnWindow& w, int body) {
  static_cast<TMomentTaker<TWindow>&>(w).Take_Moment(Date_To_Day(7, 8, 2026, 10, 0, 0), body, 0);
}

const TWindowCase kWindows[] = {
    {"Dazuv", Make<TZ_SolarForm>, 10, TReturnGridVariant::Solar, Cast_Solar},
    {"Ridud", Make<TZ_LunaForm>, 10, TReturnGridVariant::Lunar, Cast_Lunar},
    {"CycleOne", Make<TMomentTaker<TZ_Cikle1Form>>, 12, TReturnGridVariant::Cycle_One,
     [](TReturnWindow& w) { Cast_Cycle<TZ_Cikle1Form>(w, 3); }},
    {"CycleTwo", Make<TMomentTaker<TZ_Cikl2Form>>, 12, TReturnGridVariant::Cycle_Two,
     [](TReturnWindow& w) { Cast_Cycle<TZ_Cikl2Form>(w, 7); }},
};

std::unique_ptr<TReturnWindow> Show(const TWindowCase& c) {
  std::unique_ptr<TReturnWindow> w = c.make();
  w->show();
  QApplication::processEvents();
  return w;
}

TEST_F(ReturnWindowsTest, EphemerisGridOfEachWindow) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = c.make();
    const TDrawGrid* g = w->Ephemeris_Grid;
    EXPECT_EQ(g->Col_Count(), c.cols);
    EXPECT_EQ(g->Row_Count(), 45);
    EXPECT_EQ(g->Fixed_Rows(), 2);
    EXPECT_EQ(g->Fixed_Cols(), 1);
    EXPECT_EQ(g->Row_Height(44), 27);
  }
}

// Scrolled to its last row, the grid still shows both heading rows at its
// top (the chart's words under the column titles), the rows below them.
TEST_F(ReturnWindowsTest, EphemerisHeadingsStayWhenScrolledToTheBottom) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = Show(c);
    ASSERT_EQ(w->size(), QSize(1000, 720));
    w->Notebook1->setCurrentIndex(TReturnWindow::Page_Ephemeris);
    QApplication::processEvents();
    TDrawGrid* g = w->Ephemeris_Grid;
    ASSERT_GT(g->verticalScrollBar()->maximum(), 0) << "the whole grid fits: nothing to scroll";
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_GT(g->Top_Row(), 20);
    const QRect head0 = g->Cell_Rect(2, 0), head1 = g->Cell_Rect(2, 1), last = g->Cell_Rect(2, 44);
    ASSERT_FALSE(head0.isEmpty());
    ASSERT_FALSE(head1.isEmpty());
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(head0.top(), 0);
    EXPECT_EQ(head1.top(), head0.bottom() + 2);  // under the first, past its grid line
    EXPECT_TRUE(g->Cell_Rect(2, g->Top_Row()).top() > head1.bottom());
    EXPECT_LE(last.bottom(), g->viewport()->height());
    EXPECT_TRUE(g->Cell_Rect(2, 2).isEmpty()) << "the first data row has scrolled away";
    // The second heading line is painted there: its words and colour.
    const TCellContent words = w->Grid_Cell(g, 2, 1);
    ASSERT_FALSE(words.texts.empty());
    EXPECT_FALSE(words.texts.front().text.trimmed().isEmpty());
    const QImage image = g->Render();
    EXPECT_EQ(image.pixelColor(head1.right() - 2, head1.bottom() - 1), To_QColor(kHeaderColor));
  }
}

// The right-hand panel 160 pixels wide, every caption on it whole.
TEST_F(ReturnWindowsTest, RightHandPanelShowsEveryCaptionWhole) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = Show(c);
    QWidget* panel = w->BitBtn6->parentWidget();
    EXPECT_EQ(panel->width(), 160);
    panel_captions::Expect_Captions_Whole(panel, c.program);
  }
}

// A person born in Moscow, the return cast at Murmansk, where the house
// system is refused: the core says so once, and the return's points stand
// in their natal houses. The ephemeris grid and the printed page show those
// and the natal houses, and no house of the return (no "0" anywhere).
TEST_F(ReturnWindowsTest, ReturnBeyondThePolarCircleShowsItsPointsInTheirNatalHouses) {
  for (const TWindowCase& c : kWindows) {
    SCOPED_TRACE(c.program);
    const std::unique_ptr<TReturnWindow> w = Show(c);
    ASSERT_TRUE(w->Person_Ready());
    TMainvar7& v = Mainvar7();
    w->Choose_Place = [&v] {
      v.Person_1.PlaceName = "Мурманск";
      v.Person_1.Coords = Place(33, 5, true, 68, 58, true);
      v.Person_1.ZoneHours = 3;
      v.Place_Accepted = 1;
    };
    w->Choose_Season = [&v] { v.Person_1.SeasonFlag = "Z"; };
    messages_->Clear();
    c.cast(*w);
    ASSERT_TRUE(w->Return_Computed);
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_EQ(messages_->messages[0].text.toStdString(), std::string(kHighLatitudeMessage));
    // Every point of the return in its natal house, none in a house of
    // its own.
    for (int e = 0; e < 30; ++e) {
      if (v.Points_1[e].Unavailable) continue;
      EXPECT_EQ(v.Return_Houses[e], 0) << e;
      EXPECT_EQ(v.Return_Natal_Houses[e], House_Of_Lon(v.Cusps_2, v.Points_1[e].Longitude)) << e;
      EXPECT_GT(v.Return_Natal_Houses[e], 0) << e;
    }

    // The ephemeris grid: the natal houses of both charts' points as
    // numbers, the return's own house column empty.
    const TReturnGridLayout layout = Return_Grid_Layout(c.grids);
    int house_columns = 0;
    for (int col = 0; col < c.cols; ++col) {
      const TEphemerisContent content = layout.ephemeris[static_cast<std::size_t>(col)].content;
      if (content != TEphemerisContent::House && content != TEphemerisContent::Return_House &&
          content != TEphemerisContent::Natal_House_Of_Return)
        continue;
      ++house_columns;
      for (int row = 2; row < 45; ++row) {
        const int entry = row - 2;
        SCOPED_TRACE(testing::Message() << "column " << col << ", row " << row);
        const TCellContent cell = w->Grid_Cell(w->Ephemeris_Grid, col, row);
        const QString text = cell.texts.empty() ? QString() : cell.texts[0].text;
        EXPECT_NE(text.trimmed(), QStringLiteral("0"));
        if (content == TEphemerisContent::Return_House) EXPECT_TRUE(cell.texts.empty());
        if (entry >= 16) continue;  // the planets: a number wherever the column reaches
        if (content == TEphemerisContent::House)
          EXPECT_EQ(text, QString::asprintf("%2d", v.Points_2[entry].House));
        if (content == TEphemerisContent::Natal_House_Of_Return)
          EXPECT_EQ(text, QString::asprintf("%2d", v.Return_Natal_Houses[entry]));
      }
    }
    EXPECT_EQ(house_columns, 3);

    // The printed page: the return's house column (x 17.3) empty, the
    // natal houses of its points (x 18.3) and of the natal points (x 10.9).
    TRecordingPrinter printer;
    messages_->default_answer = TMsgAnswer::No;  // no star page
    w->Print_Ephemeris_Click();
    ASSERT_EQ(printer.jobs_ended, 1);
    for (int m = 1; m <= 43; ++m) {
      SCOPED_TRACE(m);
      const double y = 3.9 + 0.5 * (m - 1);
      EXPECT_EQ(printed_text::Text_At(printer, 17.3, y), nullptr);
      const QString natal_of_return = printed_text::Text_Or_Empty(printer, 18.3, y);
      EXPECT_NE(natal_of_return.trimmed(), QStringLiteral("0"));
      if (m <= 16) {
        EXPECT_EQ(natal_of_return, QString::asprintf("%2d", v.Return_Natal_Houses[m - 1]));
        EXPECT_EQ(printed_text::Text_Or_Empty(printer, 10.9, y), QString::asprintf("%2d", v.Points_2[m - 1].House));
      }
    }
  }
}

}  // namespace
