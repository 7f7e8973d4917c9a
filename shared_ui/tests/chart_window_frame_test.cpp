// The frame of the chart windows: the panel buttons (a coloured caption
// while the button can be pressed, the style's grey one while it cannot),
// the status panels, the window's colour and title bar, and a row of fields
// under one spaced caption, and the bold captions and strips drawn as the
// style sheets they stand for drew them.
#include <gtest/gtest.h>

#include <functional>

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "chart_window_frame.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "printer.h"
#include "qt_test_app.h"
#include "status_panels_check.h"

namespace {

// Pixels of the button's picture that are clearly of the colour (a
// saturated red or blue).
int Pixels_Of(QPushButton& button, Qt::GlobalColor colour) {
  const QImage image = button.grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool red = c.red() > 170 && c.green() < 90 && c.blue() < 90;
      const bool blue = c.blue() > 170 && c.red() < 90 && c.green() < 90;
      n += (colour == Qt::red ? red : blue) ? 1 : 0;
    }
  return n;
}

TEST(PanelButton, ColouredCaptionOnlyWhileEnabled) {
  Test_App();
  for (const Qt::GlobalColor colour : {Qt::red, Qt::blue}) {
    SCOPED_TRACE(colour);
    QPushButton* button = Panel_Button(QStringLiteral("Рассчитать !"), nullptr);
    Colour_Button_Text(button, colour);
    button->resize(160, 26);
    EXPECT_GT(Pixels_Of(*button, colour), 0);
    button->setEnabled(false);
    EXPECT_EQ(Pixels_Of(*button, colour), 0);
    button->setEnabled(true);
    EXPECT_GT(Pixels_Of(*button, colour), 0);
    delete button;
  }
}

// Panels 1..3 keep their widths whatever the fourth says (a printed
// page's long file name goes there).
// A bold caption and a caption strip look as the style sheet that would make
// them does, also on a panel of another colour and font.
TEST(ChartFrame, BoldCaptionsAndStripsAsTheirStyleSheets) {
  Test_App();
  QWidget panel;
  QPalette silver = panel.palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  panel.setPalette(silver);
  QFont arial(QStringLiteral("Arial"));
  arial.setPixelSize(16);
  panel.setFont(arial);
  const struct {
    const char* sheet;
    std::function<QWidget*(QWidget*)> make;
    std::function<void(QWidget*)> direct;
  } cases[] = {
      {"font-weight: bold;", [](QWidget* p) { return new QPushButton(QStringLiteral("Рассчитать..."), p); },
       [](QWidget* w) { Bold_Caption(w); }},
      {"color: red; font-weight: bold;", [](QWidget* p) { return new QPushButton(QStringLiteral("Анализ"), p); },
       [](QWidget* w) { Bold_Caption(w, QColor(Qt::red)); }},
      {"background: #d3e9d9; font-weight: bold; padding: 2px;",
       [](QWidget* p) {
         auto* l = new QLabel(QStringLiteral("Соединения со звездами"), p);
         l->setAlignment(Qt::AlignCenter);
         return l;
       },
       [](QWidget* w) { Strip_Caption(static_cast<QLabel*>(w)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    QWidget* by_sheet = c.make(&panel);
    QWidget* direct = c.make(&panel);
    by_sheet->setStyleSheet(QString::fromUtf8(c.sheet));
    c.direct(direct);
    EXPECT_EQ(direct->sizeHint(), by_sheet->sizeHint());
    by_sheet->resize(240, 32);
    direct->resize(240, 32);
    const auto picture = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(picture(direct), picture(by_sheet));
  }
}

// The panels where they stand on the window, a long notice in the fourth.
TEST(ChartFrame, StatusPanelsKeepTheirPlaces) {
  Test_App();
  QMainWindow w;
  const std::array<QLabel*, 4> panels = Add_Status_Panels(w);
  status_panels::Expect_Panels_In_Place(w, panels, "bare window");
}

// A page printed to a file: its path in the fourth panel, cut to the room
// there, the whole notice in the panel's tooltip.
TEST(ChartFrame, PrinterNoticeInTheFourthPanel) {
  Test_App();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Set_Print_Output_Folder(folder.path());
  TMessageRecorder messages;
  QMainWindow w;
  w.resize(1000, 720);
  const std::array<QLabel*, 4> panels = Add_Status_Panels(w);
  w.show();
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  {
    TPrinterOverride use(pdf);
    ASSERT_TRUE(Printer().Begin_Doc(QStringLiteral("Карта")));
    Printer().Text_Out(100, 100, "Текст");
    ASSERT_TRUE(Printer().End_Doc());
  }
  QApplication::processEvents();
  Set_Print_Status_Notifier({});
  Set_Print_Output_Folder(QString());
  const QString notice = Last_Print_Status();
  ASSERT_TRUE(notice.contains(QDir::toNativeSeparators(pdf.Last_Pdf_File())));
  EXPECT_EQ(panels[3]->text(), QStringLiteral(" ") + notice);
  EXPECT_EQ(panels[3]->toolTip(), notice);
  const QString shown = static_cast<TElidedPanel*>(panels[3])->Shown_Text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral(" Принтер")) && shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(panels[3]->mapTo(&w, QPoint(panels[3]->width(), 0)).x(), w.width());
  // An empty notice clears the tooltip too.
  Show_Status_Notice(panels[3], QString());
  EXPECT_TRUE(panels[3]->text().isEmpty());
  EXPECT_TRUE(panels[3]->toolTip().isEmpty());
}

// The window's colour and title bar as the program's style says.
TEST(ChartFrame, ColourAndCloseBoxOfTheStyle) {
  Test_App();
  const struct {
    TChartFrameStyle style;
    QColor colour;  // invalid: the style's own
    bool close_box;
  } cases[] = {
      {TChartFrameStyle{Color_Silver, false}, QColor(192, 192, 192), false},
      {TChartFrameStyle{kMoneyGreen, true}, QColor(192, 220, 192), true},
      {TChartFrameStyle{}, QColor(), true},
  };
  for (const auto& c : cases) {
    QMainWindow w;
    const QColor before = w.palette().color(QPalette::Window);
    Apply_Chart_Frame(w, c.style);
    EXPECT_EQ(w.palette().color(QPalette::Window), c.colour.isValid() ? c.colour : before);
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowCloseButtonHint), c.close_box);
    EXPECT_EQ(bool(w.windowFlags() & Qt::WindowTitleHint), true);
  }
}

// One caption, as written, over the fields of its row.
TEST(ChartFrame, FieldRowUnderOneCaption) {
  Test_App();
  QWidget box;
  auto* grid = new QGridLayout(&box);
  QSpinBox* fields[3] = {new QSpinBox(&box), new QSpinBox(&box), new QSpinBox(&box)};
  Add_Field_Row(grid, 0, QStringLiteral("День    Месяц     Год"), {fields[0], fields[1], fields[2]});
  const QList<QLabel*> labels = box.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0]->text(), QStringLiteral("День    Месяц     Год"));
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(labels[0]), &row, &column, &rows, &columns);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(columns, 3);
  for (int i = 0; i < 3; ++i) {
    grid->getItemPosition(grid->indexOf(fields[i]), &row, &column, &rows, &columns);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, i);
  }
}

}  // namespace
