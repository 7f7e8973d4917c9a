#include "desktop.h"

#include "qt_test_app.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs first, before any test makes the application object.
TEST(DesktopTest, WithoutApplicationGivesSaneDefaults) {
  if (QCoreApplication::instance()) GTEST_SKIP() << "an application object exists already";
  EXPECT_EQ(Screen_Width(), 1280);
  EXPECT_EQ(Screen_Height(), 1024);
  Process_Messages();  // does nothing, and must not crash
}

TEST(DesktopTest, ScreenSizeIsThePrimaryScreensGeometry) {
  Test_App();
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Screen_Width(), screen->geometry().width());
  EXPECT_EQ(Screen_Height(), screen->geometry().height());
  EXPECT_GT(Screen_Width(), 0);
  EXPECT_GT(Screen_Height(), 0);
}

TEST(DesktopTest, ProcessMessagesDeliversPendingEvents) {
  Test_App();
  bool fired = false;
  QTimer::singleShot(0, [&fired] { fired = true; });
  Process_Messages();
  EXPECT_TRUE(fired);
}

}  // namespace
