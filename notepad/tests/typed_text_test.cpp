// What an editor saves is what was typed: texts pasted (with line breaks
// typed by Shift+Enter) into the text record editor, the person entry's note
// and Notepad, saved and read back from the file. Each comes back character for character, or the save is refused with
// a message, the text stays in the window and the file stays as it was.
#include "notepad_window.h"
#include "person_entry_form.h"
#include "text_editor.h"

#include "folder_fixture.h"
#include "message_box.h"
#include "person_entry_place.h"
#include "person_line.h"
#include "text_codec.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

std::string Cp(const char* utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

// In a row's text, where Shift+Enter is pressed: the line break it makes
// inside a paragraph (U+2028), which the window's text gives as '\n'.
constexpr QChar kShiftEnter = QChar::LineSeparator;
QString In_Window(QString typed) { return typed.replace(kShiftEnter, u'\n'); }

// What one save gave: the text read back from the file, or the refusal.
struct TSaved {
  std::optional<QString> read_back;  // none: refused
  QString message;
};

class TypedText : public TMainFolderTest {
 protected:
  TypedText() : TMainFolderTest({"T_Raziz"}) {}
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    TMainFolderTest::TearDown();
  }

  // `typed` pasted over the whole text, as a user brings it from another
  // program; where it holds kShiftEnter, Shift+Enter is pressed between the
  // pastes.
  static void Paste_Over(TTextMemo* memo, const QString& typed) {
    memo->selectAll();
    const QStringList pieces = typed.split(kShiftEnter);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
      if (i > 0) QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
      QGuiApplication::clipboard()->setText(pieces[i]);
      memo->paste();
    }
    EXPECT_EQ(memo->Text().toStdString(), In_Window(typed).toStdString()) << "typed";
  }

  // After a refused save: one error box, the text as typed in the window
  // and the file as it was.
  TSaved Refusal(const char* editor, TTextMemo* memo, const QString& typed, const QString& file,
                 const std::string& file_before) {
    EXPECT_EQ(messages.messages.size(), 1u) << editor;
    if (messages.messages.empty()) return {QString(), QString()};
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error) << editor;
    EXPECT_EQ(memo->Text().toStdString(), In_Window(typed).toStdString()) << editor;
    EXPECT_EQ(File(file), file_before) << editor;
    return {std::nullopt, messages.messages[0].text};
  }

  // The record opened again in the editor gives back the text saved, each
  // line with its line break; a text of one line is saved with the empty
  // line that ends a record.
  TSaved Through_Record_Editor(const QString& typed) {
    TMainvar7& g = Mainvar7();
    g.Main_Dir = main_;
    g.Sys_Dir = sys_;
    g.Edit_File = sys_ + "ReEditR.tmp";
    g.Edit_Source_File = main_ + "T_Raziz\\Planets.doc";
    g.Text_Keys = {1, 0, 0, 0, 0, 0, 0};
    const std::string file = "*   1   0   0   0   0   0   0\r\nold\r\nold\r\n@\r\n";
    Put_File(QStringLiteral("T_Raziz/Planets.doc"), file);
    const auto pick = [this, &g] {
      Put_File(QStringLiteral("System/ReEditR.tmp"), "");
      const auto& k = g.Text_Keys;
      EXPECT_TRUE(Extract_Text_Record(g.Edit_Source_File, g.Edit_File, k[0], k[1], k[2], k[3], k[4], k[5], k[6]));
    };
    pick();
    TMyEdit5Form form;
    form.show();
    Paste_Over(form.Memo(), typed);
    messages.Clear();
    form.Save_Changes();
    if (!messages.messages.empty() || form.isVisible()) {
      EXPECT_TRUE(form.isVisible());
      return Refusal("text record editor", form.Memo(), typed, QStringLiteral("T_Raziz/Planets.doc"), file);
    }
    pick();
    form.show();
    QString back = form.Memo()->Text();
    form.Exit_Without_Saving();
    const QString ends = In_Window(typed).contains(u'\n') ? QStringLiteral("\n") : QStringLiteral("\n\n");
    EXPECT_TRUE(back.endsWith(ends)) << back.toStdString();
    back.chop(ends.size());
    return {back, QString()};
  }

  // The note read back from the person line the entry wrote for the
  // companion program.
  TSaved Through_Note(const QString& typed) {
    Mainvar7().Main_Dir = main_;
    Mainvar7().Sys_Dir = sys_;
    person_entry_place::Put_Atlas(sys_);
    const QString input = QStringLiteral("System/InputData.dat");
    Put_File(input, "earlier\r\n");
    TInput1Form form;
    form.show();
    form.Name_Field()->setText(QStringLiteral("Анна"));
    Paste_Over(form.Note_Field(), typed);
    messages.Clear();
    person_entry_place::Answer(form, true);
    form.Continue_Click();
    if (!messages.messages.empty() || form.isVisible()) {
      EXPECT_TRUE(form.isVisible());
      return Refusal("note", form.Note_Field(), typed, input, "earlier\r\n");
    }
    // The note runs from its first column to the line's end.
    std::string line = File(input);
    EXPECT_TRUE(line.size() > 2 && line.substr(line.size() - 2) == "\r\n") << line;
    line.resize(line.size() - 2);
    const auto first = static_cast<std::size_t>(kNoteColumns.First - 1);
    EXPECT_GE(line.size(), first) << line;
    return {QString::fromStdString(Cp1251_To_Utf8(line.substr(std::min(first, line.size())))), QString()};
  }

  // Notepad opened again on the file it saved.
  TSaved Through_Notepad(const QString& typed) {
    const QString name = QStringLiteral("Notes.txt");
    const std::string file = Cp("прежний текст\r\n");
    Put_File(name, file);
    TNotepadWindow window;
    EXPECT_TRUE(window.Open_File(QString::fromStdString(Path(name))));
    Paste_Over(window.Editor(), typed);
    messages.Clear();
    if (!window.Save_File()) return Refusal("Notepad", window.Editor(), typed, name, file);
    EXPECT_TRUE(messages.messages.empty());
    TNotepadWindow again;
    EXPECT_TRUE(again.Open_File(QString::fromStdString(Path(name))));
    return {again.Text(), QString()};
  }

  TMessageRecorder messages;
};

// What a row expects of one editor: the text read back, or a refusal whose
// message holds every fragment given.
struct TExpected {
  std::optional<QString> read_back;
  QStringList message;
};
TExpected Kept(const QString& text) { return {text, {}}; }
TExpected Refused(QStringList message) { return {std::nullopt, std::move(message)}; }
std::string Shown(const std::optional<QString>& text) { return text ? text->toStdString() : "(refused)"; }

TEST_F(TypedText, EachEditorSavesWhatWasTypedOrRefusesIt) {
  const QString no_break = QStringLiteral("Солнце\u00A0в\u00A0Овне");
  const QString nul = QStringLiteral("Луна в Раке\nи") + QChar(0) + QStringLiteral("дальше");
  const QString tab = QStringLiteral("Марс\tво Льве");
  const QString cyrillic = QStringLiteral("Венера в Тельце, ёЁ №");
  const QString chinese = QStringLiteral("木星 Юпитер");
  const QString shift_enter = QStringLiteral("Сатурн") + kShiftEnter + QStringLiteral("в Козероге");
  const QString two_lines = QStringLiteral("Сатурн\nв Козероге");
  struct TRow {
    const char* what;
    QString typed;
    TExpected record_editor, note, notepad;
  };
  const TRow rows[] = {
      {"no-break space", no_break, Kept(no_break), Kept(no_break), Kept(no_break)},
      // The record editor and the note refuse a control character; Notepad
      // keeps every byte the code page holds.
      {"NUL", nul, Refused({QStringLiteral("U+0000"), QStringLiteral("Строка 2")}),
       Refused({QStringLiteral("\"примечание\" содержит управляющий знак")}), Kept(nul)},
      // The note is one line of the person file: a tab becomes a blank, as
      // its line breaks do.
      {"tab", tab, Kept(tab), Kept(QStringLiteral("Марс во Льве")), Kept(tab)},
      {"Cyrillic", cyrillic, Kept(cyrillic), Kept(cyrillic), Kept(cyrillic)},
      // Not in code page 1251.
      {"Chinese", chinese, Refused({QStringLiteral("Windows-1251")}),
       Refused({QStringLiteral("\"примечание\" содержит знаки")}), Refused({QStringLiteral("строка 1")})},
      // A line break typed inside a paragraph is saved as any line break;
      // the note is one line.
      {"Shift+Enter", shift_enter, Kept(two_lines), Kept(QStringLiteral("Сатурн в Козероге")), Kept(two_lines)},
  };
  struct TEditor {
    const char* name;
    std::function<TSaved(const QString&)> save;
    TExpected TRow::*expected;
  };
  const TEditor editors[] = {
      {"text record editor", [this](const QString& t) { return Through_Record_Editor(t); }, &TRow::record_editor},
      {"note", [this](const QString& t) { return Through_Note(t); }, &TRow::note},
      {"Notepad", [this](const QString& t) { return Through_Notepad(t); }, &TRow::notepad},
  };
  for (const TRow& row : rows) {
    for (const TEditor& editor : editors) {
      const std::string what = std::string(editor.name) + ", " + row.what;
      const TExpected& expected = row.*editor.expected;
      const TSaved saved = editor.save(row.typed);
      EXPECT_EQ(Shown(saved.read_back), Shown(expected.read_back)) << what;
      for (const QString& fragment : expected.message)
        EXPECT_TRUE(saved.message.contains(fragment)) << what << ": " << saved.message.toStdString();
    }
  }
}

}  // namespace
