// The shell's window on an 800 x 600 screen of a real window system: the
// test runs through tools/x_session.sh (Xvfb and openbox), so the window has
// the title bar and borders a user sees, and its whole frame is measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
#include <QtTest/QTest>
#include <cstdlib>
#include <iostream>

#include "folder_fixture.h"
#include "fonts.h"
#include "message_box.h"
#include "shell_window.h"

namespace {

class ShellFrameTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    ASSERT_TRUE(Folder().Copy_Glyph_Font());
  }
  void TearDown() override {
    while (Remove_Font_Resource(QStringLiteral("Sigilla3.ttf"))) {
    }
    TMainFolderTest::TearDown();
  }
  TMessageRecorder messages_;
};

TEST_F(ShellFrameTest, TheWholeFrameFitsTheScreenInItsMiddle) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tools/x_session.sh";
  TOV_2012Form w;
  w.show();
  // The window manager frames the window, the window is fitted to that
  // frame, and the manager places the frame.
  ASSERT_TRUE(QTest::qWaitFor([&w] { return w.frameGeometry().top() < w.geometry().top(); }, 5000))
      << "no title bar: no window manager framed the window";
  QTest::qWait(500);
  const QRect area = w.screen()->availableGeometry();
  const QRect frame = w.frameGeometry();
  std::cout << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x() << "," << frame.y()
            << ", client " << w.width() << "x" << w.height() << "\n";
  ASSERT_EQ(area.size(), QSize(800, 600));
  EXPECT_TRUE(area.contains(frame));
  // In the middle, to a pixel each way.
  EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
  EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
  // The status bar is seen whole.
  const QRect status(w.statusBar()->mapToGlobal(QPoint(0, 0)), w.statusBar()->size());
  EXPECT_TRUE(area.contains(status));
  EXPECT_TRUE(w.screen()->grabWindow(0).save(QStringLiteral(ORVALIS_BINARY_DIR "/shell_frame_800x600.png")));
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
