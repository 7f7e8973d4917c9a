// The season-time questions: the flag and the switch they set, their
// captions, and the ways they can (not) be left.
#include "season_forms.h"
#include "qt_test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// One application object for the whole run, never destroyed (Qt's own
// statics may be gone by the time a static one would be).
TEST(LetoForm, CaptionWithoutLeadingZerosAndTheLatinFlag) {
  Test_App();
  TInData moment;
  moment.LocalDay = 3;
  moment.LocalMonth = 4;
  moment.LocalYear = 2005;
  moment.LocalHour = 9;
  moment.LocalMinute = 7;
  moment.SeasonFlag = "Л";
  TLetoForm form;
  form.Set_Moment(&moment);
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("   Обращение (цикл)    3.4.2005  9:7  (Время предварительное)"));
  // The title, which holds the moment asked about, fits the window's width
  // (its title bar with the frame's buttons).
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GE(form.width(), QFontMetrics(bold).horizontalAdvance(form.windowTitle()) + 100);
  EXPECT_TRUE(form.Winter_Button()->isChecked());

  // Esc and the window system's close do not leave the question unanswered.
  QTest::keyClick(&form, Qt::Key_Escape);
  form.close();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(moment.SeasonFlag, "Л");

  form.Summer_Button()->setChecked(true);
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(moment.SeasonFlag, "L");  // Latin, not the Cyrillic summer flag
  EXPECT_EQ(form.result(), QDialog::Accepted);

  // The last choice stays for the next opening.
  moment.LocalMinute = 30;
  form.show();
  EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("9:30")));
  EXPECT_TRUE(form.Summer_Button()->isChecked());
  form.Winter_Button()->setChecked(true);
  QTest::keyClick(form.Continue_Button(), Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(moment.SeasonFlag, "Z");
}

TEST(ZimaLetoForm, SetsTheSwitchAndAlwaysOpensOnStandardTime) {
  Test_App();
  Reset_Mainvar7();
  TZima_Leto_Form form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Zima_Leto_Form"));
  QStringList texts;
  for (const QLabel* l : form.findChildren<QLabel*>()) texts << l->text();
  EXPECT_TRUE(texts.contains(QStringLiteral("в это время в новом месте транзитов "))) << texts.join(u'|').toStdString();
  form.show();
  form.Summer_Button()->setChecked(true);
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Summer_Time, 1);
  EXPECT_FALSE(form.isVisible());

  form.show();
  EXPECT_TRUE(form.Winter_Button()->isChecked());
  // The close box leaves the switch as it was.
  form.close();
  EXPECT_EQ(Mainvar7().Summer_Time, 1);

  form.show();
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Summer_Time, 0);
}

}  // namespace
