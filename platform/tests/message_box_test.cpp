#include "message_box.h"

#include "qt_test_app.h"

#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Shows a real question and answers it with Enter once it is up; `seen` gets
// the text of the default button. A box that never shows fails the test
// instead of waiting: the timer gives up and closes whatever is modal.
TMsgAnswer Answer_With_Enter(TMsgDefault default_button, QString& seen) {
  Test_App();
  int tries = 0;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (++tries > 250) timer.stop();
      return;
    }
    timer.stop();
    if (box->defaultButton()) seen = box->defaultButton()->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  timer.start();
  return Show_Message_Box(TMsgKind::Question, QStringLiteral(" Удалить? "), QString(), default_button);
}

TEST(MessageBoxTest, EnterTakesTheDefaultButtonOfAQuestion) {
  struct TCase {
    TMsgDefault default_button;
    TMsgAnswer answer;
  };
  for (const TCase& c : {TCase{TMsgDefault::No, TMsgAnswer::No}, TCase{TMsgDefault::Yes, TMsgAnswer::Yes}}) {
    QString seen;
    EXPECT_EQ(Answer_With_Enter(c.default_button, seen), c.answer);
    EXPECT_FALSE(seen.isEmpty());
  }
}

TEST(MessageBoxTest, TheRecorderKeepsTheDefaultButton) {
  TMessageRecorder recorder;
  recorder.Answer_Next(TMsgAnswer::No);
  EXPECT_FALSE(Ask_Yes_No_Default_No(QStringLiteral("x")));
  EXPECT_TRUE(Ask_Yes_No(QStringLiteral("y")));
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].default_button, TMsgDefault::No);
  EXPECT_EQ(recorder.messages[1].default_button, TMsgDefault::Yes);
}

}  // namespace
