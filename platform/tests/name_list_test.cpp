// Typing the first letters of a name in a list of names with blanks in front
// of them: the letters of one search stay on the entry they have found while
// it still matches, a search after a pause goes on past it, and ё and е are
// taken alike both ways. The focus alone chooses no entry.
#include "name_list.h"

#include "qt_test_app.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Each burst is typed after a pause (a search of its own); its letters
// follow one another within the keyboard input interval however slowly the
// machine takes them. Each key as the keyboard sends it, the letter in the
// event's text.
void Type(TNameList& list, const std::vector<QString>& bursts) {
  for (const QString& letters : bursts) {
    for (qsizetype i = 0; i < letters.size(); ++i) {
      QApplication::setKeyboardInputInterval(i == 0 ? 0 : 60000);
      if (i == 0) QTest::qWait(5);
      const QChar c = letters[i];
      QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(&list, &press);
      QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(&list, &release);
    }
  }
}

TEST(NameList, TypedLettersSelectTheFirstNameThatBeginsWithThem) {
  Test_App();
  const int interval = QApplication::keyboardInputInterval();
  const QStringList moscow = {QStringLiteral(" Москва"), QStringLiteral(" Московский")};
  // Sorted as the atlas sorts: ё after every other small letter.
  const QStringList orel = {QStringLiteral(" Орехово-Зуево"), QStringLiteral(" Орёл"), QStringLiteral(" Орск")};
  const QStringList written_with_e = {QStringLiteral(" Березники"), QStringLiteral(" Орехово-Зуево"),
                                      QStringLiteral(" Орел")};
  struct TCase {
    const char* what;
    QStringList entries;
    std::vector<QString> typed;
    QString chosen;  // with its blank
  };
  const TCase cases[] = {
      {"more letters keep the entry that still matches", moscow, {QStringLiteral("Моск")}, QStringLiteral(" Москва")},
      {"the whole name", moscow, {QStringLiteral("Москва")}, QStringLiteral(" Москва")},
      {"and leave it when it no longer does", moscow, {QStringLiteral("Московс")}, QStringLiteral(" Московский")},
      {"a letter that matches no further entry keeps the one chosen", moscow, {QStringLiteral("Москж")},
       QStringLiteral(" Москва")},
      {"after a pause the same letter goes on to the next name", moscow,
       {QStringLiteral("М"), QStringLiteral("М")}, QStringLiteral(" Московский")},
      {"and round to the top of the list", moscow,
       {QStringLiteral("М"), QStringLiteral("М"), QStringLiteral("М")}, QStringLiteral(" Москва")},
      {"е typed finds ё", orel, {QStringLiteral("Орел")}, QStringLiteral(" Орёл")},
      {"ё typed finds ё", orel, {QStringLiteral("Орёл")}, QStringLiteral(" Орёл")},
      {"ё typed is е to the search", orel, {QStringLiteral("Орё")}, QStringLiteral(" Орехово-Зуево")},
      {"capitals", orel, {QStringLiteral("ОРЕЛ")}, QStringLiteral(" Орёл")},
      {"е typed before the letter that tells them apart", orel, {QStringLiteral("Оре")},
       QStringLiteral(" Орехово-Зуево")},
      {"ё typed finds е", written_with_e, {QStringLiteral("Орёл")}, QStringLiteral(" Орел")},
      {"Ё typed finds е", written_with_e, {QStringLiteral("ОРЁЛ")}, QStringLiteral(" Орел")},
      {"ё typed inside a name", written_with_e, {QStringLiteral("Берёз")}, QStringLiteral(" Березники")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TNameList list;
    list.addItems(c.entries);
    list.show();
    list.activateWindow();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    // The focus alone, as the Tab key gives it, chooses no entry: the
    // search starts from none.
    list.clearFocus();
    list.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list.hasFocus());
    ASSERT_EQ(list.currentItem(), nullptr);
    Type(list, c.typed);
    ASSERT_NE(list.currentItem(), nullptr);
    EXPECT_EQ(list.currentItem()->text(), c.chosen);
    EXPECT_TRUE(list.currentItem()->isSelected());
  }
  QApplication::setKeyboardInputInterval(interval);
}

// The window's handler is called once per entry chosen, with that entry
// current and selected: at once for the program's choice, once the typing
// pauses for keys, once the press has selected the entry for the mouse (one
// call for the press and its click), again for a click on the entry already
// current; never for a choice whose entries were cleared while it waited.
TEST(NameList, TheWindowLearnsOfAnEntryOnceItIsTheOneMeant) {
  Test_App();
  const int interval = QApplication::keyboardInputInterval();
  TNameList list;
  const QStringList entries = {QStringLiteral(" Москва"), QStringLiteral(" Московский"), QStringLiteral(" Орёл")};
  list.addItems(entries);
  list.show();
  list.activateWindow();
  list.setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  QStringList chosen;  // the current entry at each call, "!" after it when not selected
  list.Set_Choice_Handler([&] {
    QListWidgetItem* item = list.currentItem();
    chosen << (item ? item->text().trimmed() + (item->isSelected() ? "" : "!") : QStringLiteral("-"));
  });

  list.setCurrentRow(2);
  EXPECT_EQ(chosen.join(u',').toStdString(), "Орёл");

  chosen.clear();
  Type(list, {QStringLiteral("Моск")});
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_TRUE(list.Choice_Timer()->isActive());
  list.Choice_Timer()->setInterval(1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }));
  EXPECT_EQ(chosen.join(u',').toStdString(), "Москва");

  chosen.clear();
  const QPoint second = list.visualItemRect(list.item(1)).center();
  QTest::mousePress(list.viewport(), Qt::LeftButton, {}, second);
  EXPECT_TRUE(chosen.isEmpty());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !chosen.isEmpty(); }));
  QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, second);
  EXPECT_EQ(chosen.join(u',').toStdString(), "Московский");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  QTest::qWait(10);
  EXPECT_EQ(chosen.join(u',').toStdString(), "Московский,Москва,Москва");

  chosen.clear();
  Type(list, {QStringLiteral("Ор")});
  ASSERT_TRUE(list.Choice_Timer()->isActive());
  {
    const QSignalBlocker quiet(&list);  // as a window refills its list
    list.clear();
  }
  list.addItems(entries);
  EXPECT_FALSE(list.Choice_Timer()->isActive());
  QTest::qWait(10);
  EXPECT_EQ(chosen.join(u',').toStdString(), "");
  QApplication::setKeyboardInputInterval(interval);
}

}  // namespace
