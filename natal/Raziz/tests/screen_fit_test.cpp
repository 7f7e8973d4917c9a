// The natal window, its legend and its settings dialog on the smallest screen
// the system supports, 1024 x 768: each window lies inside the screen's free
// area and no button is cut off or too narrow for its caption.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QScreen>

#include "legend_form.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "settings_dialog.h"
#include "files.h"

using namespace raziz_test;

namespace {

// The offscreen platform takes its screen from a file named in the platform
// argument; set before the test application is made.
const bool kSmallScreen = [] {
  const QString file = QDir::tempPath() + QStringLiteral("/orvalis_screen_1024x768.json");
  Write_File_Atomic(file.toStdString(),
                    R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "dpi": 96, "dpr": 1}]})");
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toUtf8());
  return true;
}();

void Expect_Fits_The_Screen(QWidget& w, const char* what) {
  ASSERT_TRUE(kSmallScreen);
  const QScreen* screen = w.screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(1024, 768));
  const QRect area = screen->availableGeometry();
  EXPECT_TRUE(area.contains(w.frameGeometry())) << what << ": window " << w.frameGeometry().width() << "x"
                                                << w.frameGeometry().height() << " at " << w.frameGeometry().x()
                                                << "," << w.frameGeometry().y();
  // The window cannot be forced larger than the screen by its contents.
  EXPECT_LE(w.minimumSizeHint().width(), area.width()) << what;
  EXPECT_LE(w.minimumSizeHint().height(), area.height()) << what;
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&w) || b->text().isEmpty()) continue;
    const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
    EXPECT_TRUE(w.rect().contains(r)) << what << ": \"" << b->text().toStdString() << "\" lies outside the window";
    // A plain caption must fit between the button's edges.
    const int need = b->fontMetrics().horizontalAdvance(b->text().remove(u'&'));
    EXPECT_LE(need, b->width() - 2) << what << ": \"" << b->text().toStdString() << "\" is cut";
  }
}

class ScreenFitTest : public TMainFolder {};

TEST_F(ScreenFitTest, TheNatalWindowAndItsDialogsFitA1024By768Screen) {
  TZ_NatalForm w;
  w.show();
  Expect_Fits_The_Screen(w, "natal window");

  TOboznachForm legend;
  legend.show();
  Expect_Fits_The_Screen(legend, "legend");

  TSetRazizForm settings;
  settings.show();
  Expect_Fits_The_Screen(settings, "settings dialog");
}

}  // namespace
