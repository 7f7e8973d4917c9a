// The picker and menu windows of the kit: when a picker forgets its choices
// (and what it never forgets), what "Редактировать" does with a choice
// missing or refused, the heading over the lists, and the order and captions
// of a menu's closing buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "folder_fixture.h"
#include "message_box.h"
#include "picker_menu.h"
#include "text_picker.h"

namespace {

// Two lists that must be chosen (K1 and K3) and a list of the sex letter.
TTextPickerTable Probe_Table() {
  TTextPickerTable t;
  t.caption = QStringLiteral("   Проба");
  for (int key : {0, 2}) {
    TPickList l;
    l.items << QStringLiteral("один") << QStringLiteral("два");
    l.values = {1, 2};
    l.key = key;
    l.required = true;
    t.lists.push_back(l);
  }
  TPickList sex;
  sex.items << QStringLiteral("    Мужчина") << QStringLiteral("    Женщина");
  sex.kind = TPickKind::Sex_Letter;
  t.lists.push_back(sex);
  t.folder = "T_PROBA\\";
  t.file_name = [](const TTextKeys& k, const std::string& letter) {
    return "P" + std::to_string(k[2]) + letter + ".DOC";
  };
  return t;
}

class PickerWindow : public TMainFolderTest {
 protected:
  PickerWindow() : TMainFolderTest({"T_PROBA"}) {}
  void SetUp() override {
    TMainFolderTest::SetUp();
    Mainvar7().Main_Dir = main_;
    Mainvar7().Edit_File = sys_ + "ReEditR.tmp";
    TTextPickerForm::Set_Editor_Runner([this] {
      ++edits_;
      keys_ = Mainvar7().Text_Keys;
    });
  }
  void TearDown() override {
    TTextPickerForm::Set_Editor_Runner({});
    TMainFolderTest::TearDown();
  }
  static void Reopen(TTextPickerForm& picker) {
    picker.hide();
    picker.show();
  }

  TMessageRecorder messages_;
  int edits_ = 0;
  TTextKeys keys_{};
};

}  // namespace

// The keys chosen stay until what the table names forgets them: being shown
// again, a click on the window beside the lists, an edit. The sex letter is
// never forgotten.
TEST_F(PickerWindow, ChoicesStayUntilWhatTheTableNamesClearsThem) {
  const struct {
    const char* what;
    bool clear_on_show, clear_on_window_click, keep_keys_after_edit;
    bool kept_on_reopening, kept_after_window_click, kept_after_edit;
  } cases[] = {
      {"cleared only by an edit", false, false, false, true, true, false},
      {"cleared each time shown", true, false, false, false, true, false},
      {"cleared by a click on the window", false, true, false, true, false, false},
      {"kept after an edit", false, false, true, true, true, true},
  };
  const TTextKeys chosen{2, 0, 1, 0, 0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TTextPickerTable t = Probe_Table();
    t.clear_on_show = c.clear_on_show;
    t.clear_on_window_click = c.clear_on_window_click;
    t.keep_keys_after_edit = c.keep_keys_after_edit;
    TTextPickerForm picker(t);
    picker.show();
    const auto choose = [&picker] {
      picker.Click(0, 1);
      picker.Click(1, 0);
      picker.Click(2, 1);
    };
    choose();
    Reopen(picker);
    EXPECT_EQ(picker.State().keys, c.kept_on_reopening ? chosen : TTextKeys{});
    EXPECT_EQ(picker.List(0)->currentRow(), c.kept_on_reopening ? 1 : -1);
    EXPECT_EQ(picker.State().letter, "F");

    choose();
    QTest::mouseClick(&picker, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(picker.State().keys, c.kept_after_window_click ? chosen : TTextKeys{});
    EXPECT_EQ(picker.State().letter, "F");

    choose();
    EXPECT_TRUE(picker.Edit());
    EXPECT_EQ(keys_, chosen);
    EXPECT_EQ(Mainvar7().Edit_Source_File, main_ + "T_PROBA\\P1F.DOC");
    EXPECT_EQ(picker.State().keys, c.kept_after_edit ? chosen : TTextKeys{});
    // The letter and its list stay chosen: the next record is a woman's too.
    EXPECT_EQ(picker.State().letter, "F");
    EXPECT_EQ(picker.List(2)->currentRow(), 1);
    Reopen(picker);
    EXPECT_EQ(picker.State().letter, "F");
    EXPECT_TRUE(messages_.messages.empty()) << messages_.messages[0].text.toStdString();
  }
}

// With a choice missing or refused silently "Редактировать" does nothing
// and says nothing; a refusal with the window's own message shows exactly
// that message.
TEST_F(PickerWindow, EditWithAMissingOrRefusedChoiceDoesNothing) {
  TTextPickerTable t = Probe_Table();
  t.adjust = {[](TTextKeys& k) {
    if (k[0] == 2) return Refuse_Choice(QStringLiteral("  Аспекты Южного Лунного узла отдельно не рассматриваются!  "));
    return k[0] == k[2] ? Refuse_Choice() : Choice_Stands();
  }};
  TTextPickerForm picker(t);
  picker.show();
  const struct {
    std::vector<std::pair<int, int>> clicks;
    const char* message;
  } cases[] = {
      {{}, nullptr},
      {{{0, 0}}, nullptr},
      {{{1, 0}, {2, 0}}, nullptr},
      {{{0, 0}, {1, 0}}, nullptr},  // refused silently
      {{{0, 1}, {1, 0}}, "  Аспекты Южного Лунного узла отдельно не рассматриваются!  "},
  };
  for (const auto& c : cases) {
    Reopen(picker);
    picker.Clear_Choices();
    messages_.Clear();
    const std::string edit_file_before = Mainvar7().Edit_Source_File;
    for (const auto& [list, item] : c.clicks) picker.Click(list, item);
    EXPECT_FALSE(picker.Edit());
    EXPECT_EQ(edits_, 0);
    EXPECT_EQ(Mainvar7().Edit_Source_File, edit_file_before);
    if (!c.message) {
      EXPECT_TRUE(messages_.messages.empty()) << messages_.messages[0].text.toStdString();
    } else {
      ASSERT_EQ(messages_.messages.size(), 1u);
      EXPECT_EQ(messages_.messages[0].text, QString::fromUtf8(c.message));
      EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Plain);
    }
  }
}

// A picker that starts again from the first items shows them chosen: each
// time it is shown and after an edit.
TEST_F(PickerWindow, FirstItemsAfterClearingAreTheChoice) {
  TTextPickerTable t = Probe_Table();
  t.clear_on_show = true;
  t.first_items_after_clear = true;
  TTextPickerForm picker(t);
  picker.show();
  EXPECT_EQ(picker.State().keys, (TTextKeys{1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(picker.List(0)->currentRow(), 0);
  EXPECT_EQ(picker.List(1)->currentRow(), 0);
  EXPECT_EQ(picker.List(2)->currentRow(), -1);  // the sex letter is no key
  picker.Click(0, 1);
  picker.Click(1, 1);
  EXPECT_TRUE(picker.Edit());
  EXPECT_EQ(keys_, (TTextKeys{2, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(picker.State().keys, (TTextKeys{1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(picker.List(0)->currentRow(), 0);
}

// One heading over the lists where the window has one, with its blanks; the
// lists' own headings only where the table gives them.
TEST_F(PickerWindow, HeadingOverTheLists) {
  const QString heading = QStringLiteral("Куспид дома соляра                                     в доме радикса ");
  TTextPickerTable t = Probe_Table();
  t.heading = {heading};
  t.lists[0].heading = QStringLiteral("Дома");
  TTextPickerForm picker(t);
  QStringList labels;
  for (const QLabel* l : picker.findChildren<QLabel*>()) labels << l->text();
  EXPECT_EQ(labels.count(heading), 1);
  EXPECT_EQ(labels.count(QStringLiteral("Дома")), 1);
  for (const QString& text : labels) EXPECT_FALSE(text.isEmpty());
}

// The labels of the heading stand over their lists on the shown picker: a
// single label over all of them, otherwise one over each list and the last
// over the lists left.
TEST_F(PickerWindow, HeadingLabelsStandOverTheirLists) {
  const struct {
    QStringList heading;
    std::vector<std::pair<int, int>> over;  // first and last list under each label shown
    QStringList shown;                      // the labels' texts, where not the heading's pieces
  } cases[] = {
      {{QStringLiteral("Все")}, {{0, 2}}, {}},
      {{QStringLiteral("Первый"), QStringLiteral("Остальные")}, {{0, 0}, {1, 2}}, {}},
      {{QStringLiteral("Один"), QStringLiteral("Два"), QStringLiteral("Три")}, {{0, 0}, {1, 1}, {2, 2}}, {}},
      // More labels than lists: the last list takes the rest of the words.
      {{QStringLiteral("Один "), QStringLiteral("Два "), QStringLiteral("Три "), QStringLiteral("Четыре")},
       {{0, 0}, {1, 1}, {2, 2}},
       {QStringLiteral("Один "), QStringLiteral("Два "), QStringLiteral("Три Четыре")}},
  };
  for (const auto& c : cases) {
    TTextPickerTable t = Probe_Table();
    t.heading = c.heading;
    TTextPickerForm picker(t);
    picker.show();
    QApplication::processEvents();
    const QStringList shown = c.shown.isEmpty() ? c.heading : c.shown;
    for (int h = 0; h < shown.size(); ++h) {
      const QLabel* label = nullptr;
      for (const QLabel* l : picker.findChildren<QLabel*>())
        if (l->text() == shown[h]) label = l;
      ASSERT_NE(label, nullptr) << shown[h].toStdString();
      const int left = label->mapTo(&picker, QPoint(0, 0)).x();
      const QListWidget* first = picker.List(c.over[h].first);
      const QListWidget* last = picker.List(c.over[h].second);
      EXPECT_EQ(left, first->mapTo(&picker, QPoint(0, 0)).x()) << shown[h].toStdString();
      EXPECT_EQ(left + label->width(), last->mapTo(&picker, QPoint(0, 0)).x() + last->width())
          << shown[h].toStdString();
    }
  }
}

TEST(PickerMenu, ClosingButtonsInTheProgramsOrder) {
  Test_App();
  TMessageRecorder messages;
  int shown = 0;
  std::vector<TMenuEntry> entries = {{QStringLiteral("Первый"), [&shown] { ++shown; }, false, {}}};
  TPickerMenuForm natal(QStringLiteral("Меню"), entries, 790);
  EXPECT_EQ(natal.Button(1)->text(), QStringLiteral("  Выйти"));
  EXPECT_EQ(natal.Button(2)->text(), QStringLiteral("  Помощь"));
  TPickerMenuForm other(QStringLiteral("Меню"), entries, 610, nullptr,
                        TMenuFooter{QStringLiteral("  Выйти"), QStringLiteral(" Помощь"), true});
  EXPECT_EQ(other.Button(1)->text(), QStringLiteral(" Помощь"));
  EXPECT_EQ(other.Button(2)->text(), QStringLiteral("  Выйти"));
  other.show();
  other.Button(0)->click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(other.isVisible());
  other.Button(2)->click();
  EXPECT_FALSE(other.isVisible());
}
