#include "message_box.h"

#include "desktop.h"

#include "qt_test_app.h"

#include <QPushButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What a real box showed: its default button's text and its buttons.
struct TSeenBox {
  QString default_text;
  QList<QMessageBox::StandardButton> buttons;
  QString title;
  int width = 0;
};

// Shows a real box and answers it with Enter once it is up. A box that
// never shows fails the test instead of waiting: the timer gives up and
// closes whatever is modal.
TMsgAnswer Answer_With_Enter(TMsgKind kind, TMsgDefault default_button, TMsgButton single_button, TSeenBox& seen,
                             const QString& caption = QString()) {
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
    if (box->defaultButton()) seen.default_text = box->defaultButton()->text();
    for (QAbstractButton* b : box->buttons()) seen.buttons << box->standardButton(b);
    seen.title = box->windowTitle();
    seen.width = box->width();
    QTest::keyClick(box, Qt::Key_Return);
  });
  timer.start();
  return Show_Message_Box(kind, QStringLiteral(" Удалить? "), caption, default_button, single_button);
}

TMsgAnswer Answer_With_Enter(TMsgDefault default_button, QString& seen) {
  TSeenBox box;
  const TMsgAnswer answer = Answer_With_Enter(TMsgKind::Question, default_button, TMsgButton::Ok, box);
  seen = box.default_text;
  return answer;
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

// A box that asks nothing has one button: OK, or the single Yes button of
// the refusals whose windows have one.
TEST(MessageBoxTest, ABoxThatAsksNothingHasItsOneButton) {
  struct TCase {
    TMsgKind kind;
    TMsgButton button;
    QMessageBox::StandardButton shown;
    TMsgAnswer answer;
  };
  for (const TCase& c : {TCase{TMsgKind::Error, TMsgButton::Yes, QMessageBox::Yes, TMsgAnswer::Yes},
                         TCase{TMsgKind::Error, TMsgButton::Ok, QMessageBox::Ok, TMsgAnswer::Ok},
                         TCase{TMsgKind::Information, TMsgButton::Ok, QMessageBox::Ok, TMsgAnswer::Ok}}) {
    TSeenBox seen;
    EXPECT_EQ(Answer_With_Enter(c.kind, TMsgDefault::Yes, c.button, seen), c.answer);
    ASSERT_EQ(seen.buttons.size(), 1) << static_cast<int>(c.button);
    EXPECT_EQ(seen.buttons[0], c.shown);
  }
}

// A short text under a long title: the box is as wide as its title bar
// needs, so the title is not cut; a short title leaves the box as it is.
TEST(MessageBoxTest, TheTitleIsNotCut) {
  const QString long_title = QStringLiteral("Удаление записи из архива и всех её текстов в папках программ");
  for (TMsgKind kind : {TMsgKind::Error, TMsgKind::Question, TMsgKind::Question_With_Cancel}) {
    TSeenBox seen;
    Answer_With_Enter(kind, TMsgDefault::No, TMsgButton::Ok, seen, long_title);
    EXPECT_EQ(seen.title, long_title);
    EXPECT_GE(seen.width, Title_Bar_Width(long_title)) << static_cast<int>(kind);
  }
  TSeenBox plain;
  Answer_With_Enter(TMsgKind::Error, TMsgDefault::Yes, TMsgButton::Ok, plain, QStringLiteral("Ошибка"));
  EXPECT_LT(plain.width, 400);
}

TEST(MessageBoxTest, TheRecorderKeepsTheDefaultButton) {
  TMessageRecorder recorder;
  recorder.Answer_Next(TMsgAnswer::No);
  EXPECT_FALSE(Ask_Yes_No_Default_No(QStringLiteral("x")));
  EXPECT_TRUE(Ask_Yes_No(QStringLiteral("y")));
  ASSERT_EQ(recorder.messages.size(), 2u);
  EXPECT_EQ(recorder.messages[0].default_button, TMsgDefault::No);
  EXPECT_EQ(recorder.messages[1].default_button, TMsgDefault::Yes);
  Show_Error(QStringLiteral("z"), TMsgButton::Yes);
  Show_Error(QStringLiteral("w"));
  EXPECT_EQ(recorder.messages[2].button, TMsgButton::Yes);
  EXPECT_EQ(recorder.messages[3].button, TMsgButton::Ok);
}

}  // namespace
