// The text record editor: merging a record back into its keyed text file,
// and the window driven offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>

#include "files.h"
#include "keyed_text.h"
#include "mainvar7.h"
#include "message_box.h"
#include "test_files.h"
#include "text_codec.h"
#include "text_editor.h"
#include "text_memo.h"
#include "two_processes.h"

namespace {

std::string Read(const std::string& path) { return test_files::Read_Existing_Bytes(path); }
void Write(const std::string& path, const std::string& bytes) { test_files::Write_Bytes(path, bytes); }
std::string Cp(const std::string& utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

const std::string H1 = "*   1   0   0   0   0   0   0";
const std::string H2 = "*   2   0   0   0   0   0   0";
const TTextKeys K1 = {1, 0, 0, 0, 0, 0, 0};

TEST(MergeRecord, ReplacesTheFirstMatchingBody) {
  struct Case {
    const char* what;
    std::string source;
    std::string body;
    std::string merged;
  } cases[] = {
      {"body replaced, other records untouched", H2 + "\r\nx\r\ny\r\n@\r\n" + H1 + "\r\nold\r\nold\r\n@\r\n" + H2 +
                                                     " note\r\nz\r\n@\r\n",
       "new\r\ntext\r\n",
       H2 + "\r\nx\r\ny\r\n@\r\n" + H1 + "\r\nnew\r\ntext\r\n@\r\n" + H2 + " note\r\nz\r\n@\r\n"},
      {"only the first of equal keys", H1 + "\r\na\r\nb\r\n@\r\n" + H1 + "\r\nc\r\nd\r\n@\r\n", "n\r\nm\r\n",
       H1 + "\r\nn\r\nm\r\n@\r\n" + H1 + "\r\nc\r\nd\r\n@\r\n"},
      {"what follows the old '@' on its line stays", H1 + "\r\na\r\nb@ after\r\ntail", "n\r\n",
       H1 + "\r\nn\r\n@ after\r\ntail"},
      {"empty body", H1 + "\r\na\r\nb\r\n@\r\n", "", H1 + "\r\n@\r\n"},
      {"headers before the record keep columns 1..29, later ones stay whole",
       H2 + "   comment\r\nx\r\n@\r\n" + H1 + "   comment\r\na\r\n@\r\n" + H2 + "   comment\r\n",
       "n\r\n", H2 + "\r\nx\r\n@\r\n" + H1 + "\r\nn\r\n@\r\n" + H2 + "   comment\r\n"},
      {"a '*' that is not in column 1 starts no header",
       H2 + "\r\nsee * 1   0   0   0   0   0   0 and more text here\r\n@\r\n" + H1 + "\r\na\r\n@\r\n", "n\r\n",
       H2 + "\r\nsee * 1   0   0   0   0   0   0 and more text here\r\n@\r\n" + H1 + "\r\nn\r\n@\r\n"},
      {"zero-padded keys match", "* 001 000 000 000 000 000 000\r\na\r\n@", "n\r\n",
       "* 001 000 000 000 000 000 000\r\nn\r\n@"},
      {"a header whose keys do not read is copied and passed over", "*   1   x\r\nq\r\n@\r\n" + H1 + "\r\na\r\n@",
       "n\r\n", "*   1   x\r\nq\r\n@\r\n" + H1 + "\r\nn\r\n@"},
      {"not in the file: added at its end", H2 + "\r\nx\r\n@", "n\r\nm\r\n",
       H2 + "\r\nx\r\n@\r\n" + H1 + "\r\nn\r\nm\r\n@\r\n"},
      {"not in the file, which ends with a line end", H2 + "   kept\r\nx\r\n@\r\n", "n\r\n",
       H2 + "   kept\r\nx\r\n@\r\n" + H1 + "\r\nn\r\n@\r\n"},
      {"empty file", "", "n\r\nm\r\n", H1 + "\r\nn\r\nm\r\n@\r\n"},
      {"not in the file, which ends with a bare CR", H2 + "\r\nx\r\n@\r", "n\r\n",
       H2 + "\r\nx\r\n@\r\n" + H1 + "\r\nn\r\n@\r\n"},
      {"not in the file, which ends with a bare LF", H2 + "\r\nx\r\n@\n", "n\r\n",
       H2 + "\r\nx\r\n@\n" + H1 + "\r\nn\r\n@\r\n"},
      {"text after the last record's '@' stays", H2 + "\r\nx\r\n@ end\r", "n\r\n",
       H2 + "\r\nx\r\n@ end\r\n" + H1 + "\r\nn\r\n@\r\n"},
  };
  for (const auto& c : cases) {
    std::string merged;
    QString message;
    ASSERT_TRUE(Merge_Record_Bytes(c.source, c.body, K1, merged, message)) << c.what << message.toStdString();
    EXPECT_EQ(merged, c.merged) << c.what;
    // What the report lookup finds afterwards is the new body (where the
    // lookup reads the file at all: it stops at an unreadable header).
    const TFoundRecord found = Find_Text_Record(merged, K1);
    if (found.result == TFindResult::Bad_Header) continue;
    ASSERT_EQ(found.result, TFindResult::Found) << c.what;
    EXPECT_EQ(merged.substr(found.body_begin, found.at_pos - found.body_begin), c.body) << c.what;
  }
}

TEST(MergeRecord, RefusesWhatWouldBreakTheFile) {
  struct Case {
    const char* what;
    std::string source;
    std::string body;
    TTextKeys keys;
  } cases[] = {
      {"'*' in the body", H1 + "\r\na\r\n@", "one * two\r\n", K1},
      {"'@' in the body", H1 + "\r\na\r\n@", "mail@host\r\n", K1},
      {"body over the limit", H1 + "\r\na\r\n@", std::string(Text_Record_Limit, 'x'), K1},
      {"record without its '@'", H2 + "\r\nc\r\n@\r\n" + H1 + "\r\na\r\nb\r\n", "n\r\n", K1},
      {"keys that do not fit a header", "", "n\r\n", {1000, 0, 0, 0, 0, 0, 0}},
      {"another record at the end without its '@'", H2 + "\r\nc\r\nd\r\n", "n\r\n", K1},
      {"the last of several records without its '@'", H2 + "\r\nc\r\n@\r\n" + H2 + "\r\nd\r", "n\r\n", K1},
  };
  for (const auto& c : cases) {
    std::string merged = "unchanged";
    QString message;
    EXPECT_FALSE(Merge_Record_Bytes(c.source, c.body, c.keys, merged, message)) << c.what;
    EXPECT_FALSE(message.isEmpty()) << c.what;
    EXPECT_EQ(merged, "unchanged") << c.what;
  }
  // The limit counts the body and its '@' as the lookups do.
  std::string merged;
  QString message;
  EXPECT_TRUE(Merge_Record_Bytes("", std::string(Text_Record_Limit - 1, 'x'), K1, merged, message));
}

// A file ending in a bare CR: the added record is found, and saving it again
// replaces it instead of adding another copy.
TEST(MergeRecord, ARecordAddedAfterABareCrIsFoundAndSavedOnce) {
  std::string file = H2 + "\r\nx\r\n@\r";
  for (const char* body : {"first\r\n", "second\r\n", "third\r\n"}) {
    std::string merged;
    QString message;
    ASSERT_TRUE(Merge_Record_Bytes(file, body, K1, merged, message)) << message.toStdString();
    file = merged;
    const TFoundRecord found = Find_Text_Record(file, K1);
    ASSERT_EQ(found.result, TFindResult::Found);
    EXPECT_EQ(file.substr(found.body_begin, found.at_pos - found.body_begin), body);
  }
  std::size_t headers = 0;
  for (std::size_t p = file.find(H1); p != std::string::npos; p = file.find(H1, p + 1)) ++headers;
  EXPECT_EQ(headers, 1u);
}

class TextEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path().toStdString() + "/";
    Reset_Mainvar7();
    TMainvar7& g = Mainvar7();
    g.Main_Dir = root;
    g.Sys_Dir = root + "System/";
    g.Edit_File = g.Sys_Dir + "ReEditR.tmp";
    g.Edit_Source_File = root + "T_Raziz\\Planets.doc";
    g.Text_Keys = K1;
    std::filesystem::create_directories(g.Sys_Dir);
  }

  // What a text picker does before it shows the editor.
  void Pick() {
    TMainvar7& g = Mainvar7();
    Write(g.Edit_File, "");
    const auto& k = g.Text_Keys;
    ASSERT_TRUE(Extract_Text_Record(g.Edit_Source_File, g.Edit_File, k[0], k[1], k[2], k[3], k[4], k[5], k[6]));
  }

  std::string Source() { return Read(root + "T_Raziz/Planets.doc"); }

  QTemporaryDir dir;
  std::string root;
  TMessageRecorder messages;
};

TEST_F(TextEditor, OpensTheRecordAndSavingUnchangedKeepsTheFile) {
  const std::string file = "intro\r\n" + H1 + "\r\n\xD1\xEE\xEB\xED\xF6\xE5\r\n  two\r\n\r\n@\r\n" + H2 + "\r\nx\r\ny\r\n@\r\n";
  Write(root + "T_Raziz/Planets.doc", file);
  TMyEdit5Form form;
  for (int round = 0; round < 2; ++round) {
    Pick();
    form.show();
    EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral("Солнце\n  two\n\n"));
    // The path as it lies on disk, with the system's separators.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Редактируем файл ") + QString::fromStdString(root) +
                                      QStringLiteral("T_Raziz/Planets.doc"));
    form.Save_Changes();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Source(), file) << "round " << round;
  }
  EXPECT_EQ(Read(form.Merge_File()), file);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TextEditor, SavesAnEditedTextAndTheReportUsesIt) {
  Write(root + "T_Raziz/Planets.doc", H1 + "\r\nold\r\nold\r\n@\r\n");
  Pick();
  TMyEdit5Form form;
  form.show();
  form.Memo()->setPlainText(QStringLiteral("Новый текст\nвторая строка\n\n"));
  form.Save_Changes();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Source(), H1 + "\r\n\xCD\xEE\xE2\xFB\xE9 \xF2\xE5\xEA\xF1\xF2\r\n\xE2\xF2\xEE\xF0\xE0\xFF "
                           "\xF1\xF2\xF0\xEE\xEA\xE0\r\n\r\n@\r\n");
  EXPECT_EQ(Read(Mainvar7().Edit_File),
            "\xCD\xEE\xE2\xFB\xE9 \xF2\xE5\xEA\xF1\xF2\r\n\xE2\xF2\xEE\xF0\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0\r\n\r\n");

  const std::string report = root + "TEXTS/Raziz.txt";
  Write(report, "");
  Set_Record_Closing(TRecordClosing::One_Cr);
  ASSERT_TRUE(Append_Text_Record(root + "T_Raziz/Planets.doc", report, 1, 0, 0, 0, 0, 0, 0));
  Reset_Record_Closing();
  EXPECT_EQ(Read(report), "\xCD\xEE\xE2\xFB\xE9 \xF2\xE5\xEA\xF1\xF2\r \xE2\xF2\xEE\xF0\xE0\xFF "
                          "\xF1\xF2\xF0\xEE\xEA\xE0\r \r  \r");
}

// Whatever is saved is found again: by the report (which skips bodies of
// fewer than two lines) and by the editor when the record is opened again.
TEST_F(TextEditor, SavedTextsAreFoundAgainByTheReportAndTheEditor) {
  const QString many_lines = QStringLiteral("строка текста двадцать\n").repeated(800);
  std::string many_lines_reported;
  for (int i = 0; i < 800; ++i) many_lines_reported += Cp("строка текста двадцать\r ");
  const QString long_line(19990, QLatin1Char('x'));
  struct Case {
    const char* what;
    QString typed;
    std::string report;  // what the report gets (closing: one CR)
    QString reopened;
  } cases[] = {
      {"one line", QStringLiteral("Одна строка"), Cp("Одна строка\r \r  \r"), QStringLiteral("Одна строка\n\n")},
      {"one line with its line end", QStringLiteral("Одна строка\n"), Cp("Одна строка\r \r  \r"),
       QStringLiteral("Одна строка\n\n")},
      {"two lines", QStringLiteral("a\nb"), "a\r b\r  \r", QStringLiteral("a\nb\n")},
      {"empty", QString(), "", QString()},
      {"only line breaks and blanks", QStringLiteral("\n  \n"), "", QString()},
      {"many lines", many_lines, many_lines_reported + " \r", many_lines},
      {"a long single line", long_line, long_line.toStdString() + "\r \r  \r", long_line + QStringLiteral("\n\n")},
  };
  const std::string report = root + "TEXTS/Raziz.txt";
  Set_Record_Closing(TRecordClosing::One_Cr);
  for (const auto& c : cases) {
    Write(root + "T_Raziz/Planets.doc", H2 + "\r\nx\r\ny\r\n@\r\n" + H1 + "\r\nold\r\nold\r\n@\r\n");
    Pick();
    TMyEdit5Form form;
    form.show();
    form.Memo()->setPlainText(c.typed);
    form.Save_Changes();
    EXPECT_FALSE(form.isVisible()) << c.what;

    Write(report, "");
    ASSERT_TRUE(Append_Text_Record(root + "T_Raziz/Planets.doc", report, 1, 0, 0, 0, 0, 0, 0)) << c.what;
    EXPECT_EQ(Read(report), c.report) << c.what;
    Pick();
    form.show();
    EXPECT_EQ(form.Memo()->toPlainText(), c.reopened) << c.what;
    // The other record is untouched.
    ASSERT_TRUE(Extract_Text_Record(root + "T_Raziz/Planets.doc", root + "System/other.tmp", 2, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Read(root + "System/other.tmp"), "x\r y\r ") << c.what;
    std::filesystem::remove(root + "System/other.tmp");
    form.Exit_Without_Saving();
  }
  Reset_Record_Closing();
  EXPECT_TRUE(messages.messages.empty());
}

// The close box (and Esc) with typed text asks as the text editor program
// does: Да saves and closes, Нет closes without saving, Отмена stays.
TEST_F(TextEditor, ClosingWithTypedTextAsks) {
  const std::string file = H1 + "\r\nold\r\nold\r\n@\r\n";
  Write(root + "T_Raziz/Planets.doc", file);
  TMyEdit5Form form;
  const auto type_and_close = [&](TMsgAnswer answer, bool by_escape) {
    Pick();
    form.show();
    form.Memo()->moveCursor(QTextCursor::End);
    form.Memo()->insertPlainText(QStringLiteral("new\n"));
    messages.Clear();
    messages.Answer_Next(answer);
    if (by_escape) QTest::keyClick(form.Memo(), Qt::Key_Escape);
    else form.close();
    EXPECT_EQ(messages.messages.size(), 1u);
    if (!messages.messages.empty()) EXPECT_EQ(messages.messages[0].kind, TMsgKind::Question_With_Cancel);
  };
  for (bool by_escape : {false, true}) {
    type_and_close(TMsgAnswer::Cancel, by_escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral("old\nold\nnew\n"));
    EXPECT_EQ(Source(), file);
    form.Exit_Without_Saving();

    type_and_close(TMsgAnswer::No, by_escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Source(), file);
  }
  type_and_close(TMsgAnswer::Yes, false);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Source(), H1 + "\r\nold\r\nold\r\nnew\r\n@\r\n");

  // Unchanged text closes without a question.
  Pick();
  form.show();
  messages.Clear();
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TextEditor, ARecordNotYetWrittenIsAddedAndItsFolderCreated) {
  // Neither the folder nor the file exists: the picker finds nothing.
  Pick();
  TMyEdit5Form form;
  form.show();
  EXPECT_TRUE(form.Memo()->toPlainText().isEmpty());
  form.Memo()->setPlainText(QStringLiteral("first\nsecond\n"));
  form.Save_Changes();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Source(), H1 + "\r\nfirst\r\nsecond\r\n@\r\n");

  // A second record goes to the end of the same file.
  Mainvar7().Text_Keys = {2, 0, 0, 0, 0, 0, 0};
  Pick();
  form.show();
  form.Memo()->setPlainText(QStringLiteral("x\ny\n"));
  form.Save_Changes();
  EXPECT_EQ(Source(), H1 + "\r\nfirst\r\nsecond\r\n@\r\n" + H2 + "\r\nx\r\ny\r\n@\r\n");
  EXPECT_TRUE(messages.messages.empty());
}

// Records at the limit, the file named as the pickers name it (capitals,
// '\\'). The save writes every line with its line end, two characters, so a
// body (line ends included, the '@' not) that ends with its line end opens
// up to 19,999 characters and is saved back unchanged, and one whose '@'
// closes its last line, which the save gives its line end, up to 19,997.
// What does not open is refused in the very words the save refuses the
// text the memo would show with, and the box names the file as its folder
// holds it.
TEST_F(TextEditor, RecordsAtTheLimitOpenAndSaveOrAreRefusedInOneSetOfWords) {
  TMainvar7& g = Mainvar7();
  g.Edit_Source_File = root + "T_RAZIZ\\PLANETS.DOC";
  const QString words = QStringLiteral(
      "Текст вместе с концами строк (по два символа каждый) и с концом строки, который сохранение добавляет "
      "после последней строки, длиннее 19999 символов");
  const QString open_refusal = words + QStringLiteral(" и не может быть открыт для редактирования:\n") +
                               QString::fromStdString(root) + QStringLiteral("T_Raziz/Planets.doc");
  const QString save_refusal =
      words + QStringLiteral(" и не может быть сохранен.\nСократите его или разделите на части.");

  const struct {
    std::size_t size;  // the body's characters up to the '@'
    bool line_end;     // the body ends with its line end, the '@' on a line of its own
    bool opens;
  } cases[] = {
      {19997, false, true},  {19998, false, false}, {19998, true, true},   {19999, false, false},
      {19999, true, true},   {20000, false, false}, {20000, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.line_end ? " with its line end" : " closed by the '@'"));
    messages.Clear();
    const std::string tail = c.line_end ? "\r\n" : "";
    const std::string body = "one\r\ntwo\r\n" + std::string(c.size - 10 - tail.size(), 'x') + tail;
    ASSERT_EQ(body.size(), c.size);
    const std::string rest = H2 + "\r\nx\r\ny\r\n@\r\n";
    const std::string file = "intro\r\n" + H1 + "\r\n" + body + "@\r\n" + rest;
    Write(root + "T_Raziz/Planets.doc", file);
    Write(g.Edit_File, "");

    const bool opened = Extract_Text_Record(g.Edit_Source_File, g.Edit_File, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(opened, c.opens);
    TMyEdit5Form form;
    form.show();
    if (opened) {
      EXPECT_TRUE(messages.messages.empty());
    } else {
      ASSERT_EQ(messages.messages.size(), 1u);
      EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
      EXPECT_EQ(messages.messages[0].text, open_refusal);
      EXPECT_EQ(Read(g.Edit_File), "");
      // The text as the memo would have shown it.
      messages.Clear();
      form.Memo()->setPlainText(Memo_Text_From_Edit_File(body));
    }
    form.Save_Changes();
    if (c.opens) {
      EXPECT_FALSE(form.isVisible());
      EXPECT_TRUE(messages.messages.empty());
      EXPECT_TRUE(Source() == "intro\r\n" + H1 + "\r\n" + body + (c.line_end ? "" : "\r\n") + "@\r\n" + rest);
    } else {
      EXPECT_TRUE(form.isVisible());
      ASSERT_EQ(messages.messages.size(), 1u);
      EXPECT_EQ(messages.messages[0].text, save_refusal);
      EXPECT_TRUE(Source() == file);
      form.Exit_Without_Saving();
    }
  }
}

TEST_F(TextEditor, RefusedTextKeepsTheWindowAndTheFiles) {
  const std::string file = H1 + "\r\nold\r\nold\r\n@\r\n";
  Write(root + "T_Raziz/Planets.doc", file);
  Pick();
  const std::string edit_before = Read(Mainvar7().Edit_File);
  TMyEdit5Form form;
  form.show();
  for (const QString& text : {QStringLiteral("a * b\nc\n"), QStringLiteral("a @ b\nc\n"),
                              QString(int(Text_Record_Limit), QLatin1Char('x')), QStringLiteral("日本\n")}) {
    messages.Clear();
    form.Memo()->setPlainText(text);
    form.Save_Changes();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
    EXPECT_EQ(form.Memo()->toPlainText(), text);
    EXPECT_EQ(Source(), file);
    EXPECT_EQ(Read(Mainvar7().Edit_File), edit_before);
  }
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("Windows-1251")));
}

// A paste (the paste call, Ctrl+V, a drop) that would make the text longer
// than the save takes is refused, saying that the paste was not made (not
// that something was not saved), with the limit and the count the save's
// message gives, and leaves the text as it was; a paste up to that limit is
// taken. The limit counts the text as the save writes it: each line end two
// characters, and a text of one line followed by the empty line the save
// adds.
TEST_F(TextEditor, APasteBeyondTheRecordLimitIsRefusedSayingThePasteWasNotMade) {
  constexpr int kLimit = int(Text_Record_Limit) - 1;  // 19,999 characters
  TMyEdit5Form form;
  form.show();
  TTextMemo* memo = form.Memo();
  // The save's message for a text that is too long.
  memo->setPlainText(QString(kLimit, u'x'));
  form.Save_Changes();
  ASSERT_EQ(messages.messages.size(), 1u);
  const QString too_long = messages.messages[0].text;
  // The limit the opening of a text gives too.
  EXPECT_EQ(too_long, QStringLiteral("Текст вместе с концами строк (по два символа каждый) и с концом строки, который "
                                     "сохранение добавляет после последней строки, длиннее 19999 символов и не может "
                                     "быть сохранен.\n"
                                     "Сократите его или разделите на части."));
  const QString refused = QStringLiteral(
      "Вставка не сделана: с ней текст вместе с концами строк (по два символа каждый) и с концом строки, который "
      "сохранение добавляет после последней строки, был бы длиннее 19999 символов.");

  struct TCase {
    const char* what;
    QString memo;
    int select_from;  // -1: the cursor at the end of the text
    int select_to;
    // The pasted text at the limit, given its length; one character more
    // goes past it.
    std::function<QString(int)> pasted;
    int at_limit;  // the length to give it
    QString after_head;  // the text after the paste, before the pasted line
  };
  const QString sun = QStringLiteral("Солнце\n");  // 6 characters and a line end: 8
  const TCase cases[] = {
      {"a second line", sun, -1, -1, [](int n) { return QString(n, u'y'); }, kLimit - 8 - 2, sun},
      {"a pasted CR LF is one line end", QString(), -1, -1,
       [](int n) { return QString(9000, u'a') + QStringLiteral("\r\n") + QString(n, u'b'); }, kLimit - 9002 - 2,
       QString(9000, u'a') + u'\n'},
      {"a selection replaced", sun + QStringLiteral("Луна\n"), 7, 11,
       [](int n) { return QString(n, u'z'); }, kLimit - 8 - 2, sun},
      {"a single line and the empty line the save adds", QString(), -1, -1,
       [](int n) { return QString(n, u'q'); }, kLimit - 2 - 2, QString()},
  };
  struct TWay {
    const char* name;
    bool replaces_selection;
    std::function<void(TTextMemo*, const QString&)> paste;
  };
  const auto set_clipboard = [](const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
  };
  const TWay ways[] = {
      {"paste", true,
       [&](TTextMemo* m, const QString& t) {
         set_clipboard(t);
         m->paste();
       }},
      {"Ctrl+V", true,
       [&](TTextMemo* m, const QString& t) {
         set_clipboard(t);
         QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
       }},
      {"drop at the cursor", false,
       [](TTextMemo* m, const QString& t) {
         // Dragged in from another program and let go at the cursor.
         QMimeData data;
         data.setText(t);
         const QPoint at = m->cursorRect().center();
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(m->viewport(), &enter);
         QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(m->viewport(), &move);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(m->viewport(), &drop);
       }},
  };
  for (const TWay& way : ways) {
    for (const TCase& c : cases) {
      if (c.select_from >= 0 && !way.replaces_selection) continue;  // a drop replaces no selection
      for (int extra : {0, 1}) {
        SCOPED_TRACE(std::string(way.name) + ", " + c.what + (extra ? ", one character more" : ", at the limit"));
        messages.Clear();
        memo->setPlainText(c.memo);
        memo->setFocus();
        QTextCursor cursor(memo->document());
        if (c.select_from < 0) {
          cursor.movePosition(QTextCursor::End);
        } else {
          cursor.setPosition(c.select_from);
          cursor.setPosition(c.select_to, QTextCursor::KeepAnchor);
        }
        memo->setTextCursor(cursor);
        const QString pasted = c.pasted(c.at_limit + extra);
        way.paste(memo, pasted);
        if (extra == 0) {
          const QString line = pasted.mid(pasted.lastIndexOf(u'\n') + 1);
          const QString tail = c.select_from < 0 ? QString() : c.memo.mid(c.select_to);
          EXPECT_EQ(memo->Text(), c.after_head + line + tail);
          EXPECT_EQ(Memo_Text_Body_Size(memo->Text()), std::size_t(kLimit));
          EXPECT_TRUE(messages.messages.empty());
        } else {
          EXPECT_EQ(memo->Text(), c.memo);
          ASSERT_EQ(messages.messages.size(), 1u);
          EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
          EXPECT_EQ(messages.messages[0].text, refused);
        }
      }
    }
  }
  QGuiApplication::clipboard()->clear();
  // A text already longer (typed so) takes a paste that shortens it, or
  // leaves its length as it is, even while it stays over the limit; one
  // that lengthens it further is refused.
  const QString over(kLimit + 10, u'x');
  const struct {
    const char* what;
    int select_from;
    int select_to;
    QString pasted;
    bool taken;
  } over_cases[] = {
      {"the whole text replaced by a short one", 0, int(over.size()), QStringLiteral("short"), true},
      {"five characters replaced by one, still over", 100, 105, QStringLiteral("y"), true},
      {"five characters replaced by five", 100, 105, QStringLiteral("yyyyy"), true},
      {"five characters replaced by six", 100, 105, QStringLiteral("yyyyyy"), false},
      {"one character added", int(over.size()), int(over.size()), QStringLiteral("y"), false},
  };
  for (const auto& c : over_cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    memo->setPlainText(over);
    QTextCursor cursor(memo->document());
    cursor.setPosition(c.select_from);
    cursor.setPosition(c.select_to, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    set_clipboard(c.pasted);
    memo->paste();
    if (c.taken) {
      EXPECT_EQ(memo->Text(), over.left(c.select_from) + c.pasted + over.mid(c.select_to));
      EXPECT_TRUE(messages.messages.empty());
    } else {
      EXPECT_EQ(memo->Text(), over);
      ASSERT_EQ(messages.messages.size(), 1u);
      EXPECT_EQ(messages.messages[0].text, refused);
    }
  }
  QGuiApplication::clipboard()->clear();
}

TEST_F(TextEditor, ExitWithoutSavingTouchesNothing) {
  const std::string file = H1 + "\r\nold\r\nold\r\n@\r\n";
  Write(root + "T_Raziz/Planets.doc", file);
  Write(root + "System/TmpFile2.tmp", "previous merge");
  Pick();
  TMyEdit5Form form;
  form.show();
  form.Memo()->setPlainText(QStringLiteral("changed\n"));
  form.Exit_Without_Saving();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Source(), file);
  EXPECT_EQ(Read(root + "System/TmpFile2.tmp"), "previous merge");
}

TEST_F(TextEditor, FontSizeButtonsSetTheCaption) {
  TMyEdit5Form form;
  // Until a text is loaded the window has its own caption.
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Редактирование  текстов"));
  EXPECT_EQ(form.Memo()->font().pointSize(), 10);
  form.show();
  form.Set_Font_Size(13);
  EXPECT_EQ(form.Memo()->font().pointSize(), 13);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Редактирование         Размер шрифта равен 13"));
  form.hide();
  form.show();  // every opening starts at size 10 again
  EXPECT_EQ(form.Memo()->font().pointSize(), 10);
}

// Two editors save a record each into one keyed text file at the same
// moment, round after round: the later one waits for the earlier one's lock
// and adds its record to what that one wrote.
// (Each round forks and syncs to disk; --gtest_repeat runs more of them.)
TEST_F(TextEditor, TwoProcessesSavingAtTheSameMomentKeepBothRecords) {
  const std::string file = H2 + "\r\nx\r\n@\r\n";
  const TTextKeys keys[2] = {K1, {3, 0, 0, 0, 0, 0, 0}};
  const std::string bodies[2] = {"first\r\n\r\n", "third\r\n\r\n"};
  constexpr int kRounds = 100;
  int lost = 0;
  int failed = 0;
  for (int round = 0; round < kRounds; ++round) {
    Write(root + "T_Raziz/Planets.doc", file);
    const auto prepare = [&](int k) {
      TMainvar7& g = Mainvar7();
      g.Text_Keys = keys[k];
      g.Edit_File = g.Sys_Dir + "ReEdit" + std::to_string(k) + ".tmp";
      return Write_File_Atomic(g.Edit_File, bodies[k]);
    };
    if (!two_processes::Run_At_Once(prepare, [](int) { return Merge_Text_Record(); })) {
      ++failed;
      continue;
    }
    const std::string merged = Source();
    bool both = merged.compare(0, file.size(), file) == 0;
    for (int k = 0; k < 2; ++k) {
      const TFoundRecord found = Find_Text_Record(merged, keys[k]);
      both = both && found.result == TFindResult::Found &&
             merged.substr(found.body_begin, found.at_pos - found.body_begin) == bodies[k];
    }
    if (!both) ++lost;
  }
  EXPECT_EQ(lost, 0) << "a record lost in " << lost << " of " << kRounds << " rounds";
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(messages.messages.empty());
}

// Another editor asking for the keyed text file's lock while a record is
// written into it is refused (it would wait), at every step of the write,
// whether the file holds records already or is made by this save.
TEST_F(TextEditor, TheLockIsHeldAtEveryStepOfTheWrite) {
  const std::string source = Mainvar7().Edit_Source_File;
  for (const bool exists : {true, false}) {
    SCOPED_TRACE(exists ? "the file holds records" : "no file yet");
    std::filesystem::remove_all(root + "T_Raziz");
    if (exists) Write(root + "T_Raziz/Planets.doc", H2 + "\r\nx\r\n@\r\n" + H1 + "\r\nold\r\n@\r\n");
    Write(Mainvar7().Edit_File, "new\r\n\r\n");
    bool saved = false;
    int steps = 0;
    const std::vector<TFileStep> unlocked =
        test_files::Write_Steps_Without_Lock(source, [&] { saved = Merge_Text_Record(); }, steps);
    EXPECT_TRUE(saved);
    EXPECT_GT(steps, 0);
    EXPECT_TRUE(unlocked.empty()) << "free at step " << static_cast<int>(unlocked.front());
    EXPECT_EQ(Find_Text_Record(Source(), K1).result, TFindResult::Found);
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(TextEditor, FailedWriteLeavesTheOldFileAndSaysSo) {
  // The keyed text file's place is taken by a folder: it cannot be replaced.
  Mainvar7().Edit_Source_File = root + "T_Raziz/Blocked.doc";
  std::filesystem::create_directories(root + "T_Raziz/Blocked.doc/inner");
  Write(Mainvar7().Edit_File, "n\r\n");
  EXPECT_FALSE(Merge_Text_Record());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("Blocked.doc")));
  EXPECT_TRUE(std::filesystem::is_directory(root + "T_Raziz/Blocked.doc/inner"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
