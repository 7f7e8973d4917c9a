// Keyed text files: header keys, the report lookup, the editor's extraction,
// a body as the editor's memo shows and saves it, and the line-end
// conversion, checked byte for byte on small files.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "files.h"
#include "keyed_text.h"
#include "message_box.h"
#include "test_files.h"
#include "text_codec.h"

namespace {

std::string Read(const std::string& path) { return test_files::Read_Existing_Bytes(path); }
void Write(const std::string& path, const std::string& bytes) { test_files::Write_Bytes(path, bytes); }
std::string Cp(const std::string& utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

const std::string H1 = "*   1   0   0   0   0   0   0\r\n";  // keys 1,0,0,0,0,0,0
const std::string H2 = "*   2   0   0   0   0   0   0\r\n";
const TTextKeys K1 = {1, 0, 0, 0, 0, 0, 0};

class KeyedText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    root = dir.path().toStdString() + "/";
    text = root + "T_Raziz/Planets.doc";
    report = root + "TEXTS/Raziz.txt";
    Write(report, "HEAD\r");
    Set_Record_Closing(TRecordClosing::Three_Crlf);
  }
  void TearDown() override { Reset_Record_Closing(); }

  // What Append_Text_Record added to the report.
  std::string Appended(const std::string& file_bytes, const TTextKeys& k = K1) {
    Write(text, file_bytes);
    Write(report, "HEAD\r");
    EXPECT_TRUE(Append_Text_Record(text, report, k[0], k[1], k[2], k[3], k[4], k[5], k[6]));
    return Read(report).substr(5);
  }
  // What Extract_Text_Record wrote into an empty edit file.
  std::string Extracted(const std::string& file_bytes, const TTextKeys& k = K1) {
    Write(text, file_bytes);
    const std::string edit = root + "System/ReEditR.tmp";
    Write(edit, "");
    EXPECT_TRUE(Extract_Text_Record(text, edit, k[0], k[1], k[2], k[3], k[4], k[5], k[6]));
    return Read(edit);
  }

  QTemporaryDir dir;
  std::string root, text, report;
  TMessageRecorder messages;
};

TEST(KeyedTextHeader, KeyColumnsReadWithBlanksAndZeros) {
  struct Case {
    std::string line;
    bool ok;
    TTextKeys keys;
  } cases[] = {
      {"*   1   0   0   0   0   0   0", true, K1},
      {"* 001 000 000 000 000 000 000", true, K1},
      {"*  01  00 000   0 000  00   0", true, K1},
      {"*x  1y  0z  0w  0   0   0   0", true, K1},  // separator columns are not read
      {"* 123 456 789  -5   0  10 999 trailing text", true, {123, 456, 789, -5, 0, 10, 999}},
      {"*   1   0   0   0   0   0  7", true, {1, 0, 0, 0, 0, 0, 7}},  // last column cut short
      {"*   1   0   0   0   0   0", false, {}},                        // K7 missing
      {"*   1   0  1a   0   0   0   0", false, {}},
      {"*   1   0   0   0   0   0 7  ", false, {}},  // blanks after the digits
      {"*   1   0       0   0   0   0", false, {}},  // an empty key
      {"   1   0   0   0   0   0   0", false, {}},    // no '*' in column 1
      {"", false, {}},
  };
  for (const auto& c : cases) {
    TTextKeys keys{};
    EXPECT_EQ(Read_Header_Keys(c.line, keys), c.ok) << c.line;
    if (c.ok) EXPECT_EQ(keys, c.keys) << c.line;
  }
}

TEST(KeyedTextHeader, FormatsTwentyNineColumns) {
  std::string h;
  ASSERT_TRUE(Format_Record_Header({1, 0, 0, 0, 0, 0, 7}, h));
  EXPECT_EQ(h, "*   1   0   0   0   0   0   7");
  ASSERT_TRUE(Format_Record_Header({999, -99, 120, 0, 0, 0, 0}, h));
  EXPECT_EQ(h, "* 999 -99 120   0   0   0   0");
  EXPECT_FALSE(Format_Record_Header({1000, 0, 0, 0, 0, 0, 0}, h));
  EXPECT_FALSE(Format_Record_Header({-100, 0, 0, 0, 0, 0, 0}, h));
  TTextKeys back{};
  ASSERT_TRUE(Read_Header_Keys("* 999 -99 120   0   0   0   0", back));
  EXPECT_EQ(back, (TTextKeys{999, -99, 120, 0, 0, 0, 0}));
}

TEST_F(KeyedText, AppendWritesBodyWithBlanksForLineFeedsAndClosing) {
  struct Case {
    const char* what;
    std::string file;
    std::string appended;
  } cases[] = {
      {"two lines, '@' on its own line", "intro\r\n" + H1 + "one\r\ntwo\r\n@\r\n",
       "one\r two\r  \r\n\r\n\r\n"},
      {"the '@' closes the last text line", H1 + "one\r\ntwo\r\nthree@ rest\r\n", "one\r two\r three \r\n\r\n\r\n"},
      {"blank-padded and zero-padded keys", "* 001 000 000 000 000 000 000\r\na\r\nb\r\n@", "a\r b\r  \r\n\r\n\r\n"},
      {"one line closed on the same line", H1 + "single@\r\n", ""},
      {"one line, '@' on the next line", H1 + "single\r\n@\r\n", ""},
      {"empty body", H1 + "@\r\n", ""},
      {"first of two equal keys wins even when it is refused", H1 + "single\r\n@\r\n" + H1 + "a\r\nb\r\n@\r\n", ""},
      {"other keys are passed over", H2 + "x\r\ny\r\n@\r\n" + H1 + "a\r\nb\r\n@\r\n", "a\r b\r  \r\n\r\n\r\n"},
      {"an empty line after a header is no header", H2 + "\r\n@\r\n" + H1 + "a\r\nb\r\n@", "a\r b\r  \r\n\r\n\r\n"},
      {"no such record", H2 + "a\r\nb\r\n@\r\n", ""},
      {"Cyrillic bytes stay as they are", H1 + "\xD1\xEE\xEB\xED\xF6\xE5\r\n\xCB\xF3\xED\xE0\r\n@\r\n",
       "\xD1\xEE\xEB\xED\xF6\xE5\r \xCB\xF3\xED\xE0\r  \r\n\r\n\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Appended(c.file), c.appended) << c.what;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(KeyedText, ClosingLineEndsFollowTheProgram) {
  const std::string file = H1 + "a\r\nb\r\n@\r\n";
  Set_Record_Closing(TRecordClosing::Two_Crlf);
  EXPECT_EQ(Appended(file), "a\r b\r  \r\n\r\n");
  Set_Record_Closing(TRecordClosing::One_Cr);
  EXPECT_EQ(Appended(file), "a\r b\r  \r");

  struct {
    const char* program;
    TRecordClosing closing;
  } table[] = {{"OrvalisShell", TRecordClosing::Three_Crlf}, {"Raziz", TRecordClosing::Three_Crlf},
               {"PlaceChart", TRecordClosing::Three_Crlf},   {"Dazuv", TRecordClosing::Three_Crlf},
               {"Ridud", TRecordClosing::Three_Crlf},        {"SynCouple", TRecordClosing::Three_Crlf},
               {"CycleOne", TRecordClosing::Two_Crlf},       {"SynChief", TRecordClosing::Two_Crlf},
               {"SynBusiness", TRecordClosing::Two_Crlf},    {"SynKin", TRecordClosing::Two_Crlf},
               {"SynMaster", TRecordClosing::Two_Crlf},      {"SynTeacher", TRecordClosing::Two_Crlf},
               {"CompTeacher", TRecordClosing::One_Cr},      {"CompBusiness", TRecordClosing::One_Cr},
               {"CompChief", TRecordClosing::One_Cr},        {"CompKin", TRecordClosing::One_Cr},
               {"CompCouple", TRecordClosing::One_Cr},       {"CompMaster", TRecordClosing::One_Cr},
               {"Ruvu", TRecordClosing::One_Cr}};
  for (const auto& row : table) {
    EXPECT_EQ(Record_Closing_Of_Program(row.program), row.closing) << row.program;
  }
}

TEST_F(KeyedText, MissingKeyedTextFileAddsNothingQuietly) {
  Write(report, "HEAD\r");
  EXPECT_TRUE(Append_Text_Record(root + "T_Raziz/None.doc", report, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(Append_Text_Record(root + "NoFolder/None.doc", report, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Read(report), "HEAD\r");
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(KeyedText, PathsAreMatchedWithoutRegardToCase) {
  Write(text, H1 + "a\r\nb\r\n@\r\n");
  EXPECT_TRUE(Append_Text_Record(root + "t_raziz\\PLANETS.doc", root + "Texts\\raziz.TXT", 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Read(report), "HEAD\ra\r b\r  \r\n\r\n\r\n");
}

TEST_F(KeyedText, AppendLengthLimitIncludesLineEndsAndTheAt) {
  // Body of exactly Text_Record_Limit bytes counting the '@'.
  const std::string lines = "a\r\nb\r\n";
  const std::string fill(Text_Record_Limit - lines.size() - 1, 'x');
  const std::string body = lines + fill + "@";
  ASSERT_EQ(body.size(), Text_Record_Limit);
  EXPECT_EQ(Appended(H1 + body + "\r\n"), "a\r b\r " + fill + " \r\n\r\n\r\n");
  EXPECT_TRUE(messages.messages.empty());

  EXPECT_EQ(Appended(H1 + lines + "y" + fill + "@\r\n"), "");
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_EQ(messages.messages[0].text, QString::fromStdString(" Ошибка в W_find3: " + text));
}

TEST_F(KeyedText, AppendOfRecordWithoutAtShowsTheBoxAndGoesOn) {
  EXPECT_EQ(Appended(H1 + "a\r\nb\r\nno end\r\n"), "");
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, QString::fromStdString(" Ошибка в W_find3: " + text));
}

TEST_F(KeyedText, FaultsThatStopTheReport) {
  // A header whose keys do not read stops the report (the caller is told).
  Write(text, "*   1   x   0   0   0   0   0\r\na\r\nb\r\n@\r\n" + H1 + "a\r\nb\r\n@");
  EXPECT_FALSE(Append_Text_Record(text, report, 1, 0, 0, 0, 0, 0, 0));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("строка 1")));
  EXPECT_EQ(Read(report), "HEAD\r");

  // A report file that does not exist.
  messages.Clear();
  Write(text, H1 + "a\r\nb\r\n@");
  EXPECT_FALSE(Append_Text_Record(text, root + "TEXTS/None.txt", 1, 0, 0, 0, 0, 0, 0));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("None.txt")));
  EXPECT_FALSE(File_Exists(root + "TEXTS/None.txt"));
}

TEST_F(KeyedText, ExtractWritesTheBodyWithoutTheAt) {
  struct Case {
    const char* what;
    std::string file;
    std::string extracted;
  } cases[] = {
      {"two lines", H1 + "one\r\ntwo\r\n@\r\n", "one\r two\r "},
      {"'@' closes the last line", H1 + "one\r\ntwo\r\nthree@\r\n", "one\r two\r three"},
      // The editor shows a text of one line too (the report skips it), so
      // saving never overwrites a text it did not show.
      {"one CR only", H1 + "one\r\ntwo@\r\n", "one\r two"},
      {"single line", H1 + "one\r\n@\r\n", "one\r "},
      {"empty body", H1 + "@\r\n", ""},
      {"no such record", H2 + "one\r\ntwo\r\n@\r\n", ""},
      {"first of equal keys", H1 + "one\r\ntwo\r\n@\r\n" + H1 + "x\r\ny\r\n@\r\n", "one\r two\r "},
  };
  for (const auto& c : cases) EXPECT_EQ(Extracted(c.file), c.extracted) << c.what;
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(KeyedText, ExtractAppendsToTheEditFileAndLeavesItAloneWithoutARecord) {
  const std::string edit = root + "System/ReEditR.tmp";
  Write(edit, "old");
  EXPECT_TRUE(Extract_Text_Record(root + "T_Raziz/None.doc", edit, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Read(edit), "old");
  Write(text, H1 + "a\r\nb\r\n@");
  EXPECT_TRUE(Extract_Text_Record(text, edit, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Read(edit), "olda\r b\r ");
  EXPECT_TRUE(messages.messages.empty());
}

// A full disk while appending or extracting: the report or the edit file
// keeps exactly what it had, and the box says why.
TEST_F(KeyedText, AFullDiskLeavesNoCutRecord) {
  Write(text, H1 + "one\r\ntwo\r\n" + std::string(5000, 'x') + "\r\n@");
  const std::string edit = root + "System/ReEditR.tmp";
  Write(edit, "old");
  for (const TFileStep step : {TFileStep::Write, TFileStep::Fsync}) {
    messages.Clear();
    TFileFaultInjector inject([&](TFileStep s, const std::string&) { return s == step ? ENOSPC : 0; });
    EXPECT_FALSE(Append_Text_Record(text, report, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Read(report), "HEAD\r");
    EXPECT_FALSE(Extract_Text_Record(text, edit, 1, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Read(edit), "old");
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("нет места на диске")));
    EXPECT_TRUE(messages.messages[1].text.contains(QString::fromStdString(edit)));
  }
  // A new edit file that cannot be written is not left half-made.
  const std::string fresh = root + "System/New.tmp";
  TFileFaultInjector inject([](TFileStep s, const std::string&) { return s == TFileStep::Write ? ENOSPC : 0; });
  EXPECT_FALSE(Extract_Text_Record(text, fresh, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_FALSE(File_Exists(fresh));
}

// Another program appends to the report while this record fails to go in:
// its record is not cut off, and the box says the end of the report holds
// other data.
TEST_F(KeyedText, AFailedAppendKeepsWhatAnotherProgramAppended) {
  Write(text, H1 + "one\r\ntwo\r\n@");
  TFileFaultInjector inject([&](TFileStep s, const std::string&) {
    if (s != TFileStep::Fsync) return 0;
    std::ofstream(report, std::ios::binary | std::ios::app) << "OTHER\r";
    return EIO;
  });
  EXPECT_FALSE(Append_Text_Record(text, report, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Read(report), "HEAD\rone\r two\r  \r\n\r\n\r\nOTHER\r");
  ASSERT_EQ(messages.messages.size(), 1u);
  const QString box = messages.messages[0].text;
  EXPECT_TRUE(box.startsWith(QStringLiteral("Не удалось дописать отчет ") + QString::fromStdString(report)))
      << box.toStdString();
  EXPECT_TRUE(box.contains(QStringLiteral("после байта 5) есть и другие данные"))) << box.toStdString();
}

// The editor opens a record it can save back unchanged: one whose body
// with its '@' fills the limit and ends with a line end. A body of 19,999
// characters whose '@' closes its last line fits the report's limit, but
// the save would give that line its line end: opening it is refused with
// the words of the save's refusal, as is a longer body; a body without its
// '@' cannot be opened either. The box names the file as its folder holds it.
TEST_F(KeyedText, ExtractOpensWhatTheEditorCanSaveBack) {
  const std::string lines = "a\r\nb\r\n";
  const std::string fill(Text_Record_Limit - lines.size() - 3, 'x');
  ASSERT_EQ((lines + fill + "\r\n@").size(), Text_Record_Limit);
  EXPECT_TRUE(Extracted(H1 + lines + fill + "\r\n@") == "a\r b\r " + fill + "\r ");
  EXPECT_TRUE(messages.messages.empty());

  const std::string edit = root + "System/ReEditR.tmp";
  const QString too_long =
      QStringLiteral("Текст вместе с концами строк (по два символа каждый) и с концом строки, который сохранение "
                     "добавляет после последней строки, длиннее 19999 символов и не может быть открыт для "
                     "редактирования:\n") +
      QString::fromStdString(text);
  const struct {
    const char* what;
    std::string file;
    QString box;
  } refused[] = {
      {"'@' closing a last line of 19,999 characters", H1 + lines + fill + "xx@\r\n", too_long},
      {"one character more", H1 + lines + fill + "xy\r\n@", too_long},
      {"no '@'", H1 + lines + "no end",
       QStringLiteral("Текст не закрыт символом '@' и не может быть открыт для редактирования:\n") +
           QString::fromStdString(text)},
  };
  ASSERT_EQ((lines + fill + "xx").size(), Text_Record_Limit - 1);
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    messages.Clear();
    Write(text, r.file);
    Write(edit, "");
    // Asked for as the pickers name the file, in capitals and with '\\'.
    EXPECT_FALSE(Extract_Text_Record(root + "T_RAZIZ\\PLANETS.DOC", edit, 1, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
    EXPECT_EQ(messages.messages[0].text, r.box);
    EXPECT_EQ(Read(edit), "");
  }
}

TEST(MemoText, ExtractedRecordOpensAsItsLines) {
  struct Case {
    std::string extracted;
    QString memo;
  } cases[] = {
      {"one\r two\r ", QStringLiteral("one\ntwo\n")},
      {"one\r  indented\r ", QStringLiteral("one\n indented\n")},
      {"one\r two\r three", QStringLiteral("one\ntwo\nthree")},
      {"a\r\nb\nc", QStringLiteral("a\nb\nc")},
      {"\xCB\xF3\xED\xE0\r \r ", QStringLiteral("Луна\n\n")},
      {"", QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(Memo_Text_From_Edit_File(c.extracted), c.memo) << c.extracted;

  struct Back {
    QString memo;
    std::string saved;
  } backs[] = {
      {QStringLiteral("one\ntwo\n"), "one\r\ntwo\r\n"},
      {QStringLiteral("one\ntwo"), "one\r\ntwo\r\n"},
      {QStringLiteral("Луна\n\n"), "\xCB\xF3\xED\xE0\r\n\r\n"},
      {QString(), ""},
      {QStringLiteral("\n"), ""},
      {QStringLiteral("  \n\n"), ""},
      {QStringLiteral("one"), "one\r\n\r\n"},
      {QStringLiteral("one\n"), "one\r\n\r\n"},
  };
  for (const auto& b : backs) {
    std::string bytes;
    QString message;
    ASSERT_TRUE(Edit_File_From_Memo_Text(b.memo, bytes, message));
    EXPECT_EQ(bytes, b.saved) << b.memo.toStdString();
  }
  std::string bytes = "kept";
  QString message;
  EXPECT_FALSE(Edit_File_From_Memo_Text(QStringLiteral("日本"), bytes, message));
  EXPECT_FALSE(message.isEmpty());
  EXPECT_EQ(bytes, "kept");
}

// A keyed text file is plain text: a tab is kept, a control character is
// refused with its code and its line, even one the code page holds (0x98);
// the characters just past either range of control characters (the blank,
// the no-break space) are kept.
TEST(MemoText, ControlCharactersAreRefusedWithTheirLine) {
  std::string bytes;
  QString message;
  ASSERT_TRUE(Edit_File_From_Memo_Text(QStringLiteral("\tодин\tдва\n"), bytes, message));
  EXPECT_EQ(bytes, Cp("\tодин\tдва\r\n\r\n"));

  struct Case {
    char16_t character;
    int line;
    const char* refused_as;  // null: kept
  } cases[] = {{0x00, 1, "U+0000"}, {0x01, 2, "U+0001"}, {0x07, 3, "U+0007"}, {0x0B, 2, "U+000B"},
               {0x0C, 1, "U+000C"}, {0x1B, 3, "U+001B"}, {0x1F, 1, "U+001F"}, {0x20, 2, nullptr},
               {0x7F, 2, "U+007F"}, {0x80, 3, "U+0080"}, {0x85, 1, "U+0085"}, {0x98, 3, "U+0098"},
               {0x9F, 2, "U+009F"}, {0xA0, 1, nullptr}};
  for (const auto& c : cases) {
    QStringList lines = {QStringLiteral("первая"), QStringLiteral("вторая"), QStringLiteral("третья")};
    lines[c.line - 1].insert(2, QChar(c.character));
    bytes = "kept";
    message.clear();
    const bool saved = Edit_File_From_Memo_Text(lines.join(u'\n') + u'\n', bytes, message);
    if (!c.refused_as) {
      EXPECT_TRUE(saved) << int(c.character) << ": " << message.toStdString();
      EXPECT_EQ(bytes, Cp(lines.join(QStringLiteral("\r\n")).toStdString() + "\r\n")) << int(c.character);
      continue;
    }
    EXPECT_FALSE(saved) << c.refused_as;
    EXPECT_EQ(bytes, "kept") << c.refused_as;
    EXPECT_TRUE(message.contains(QString::fromLatin1(c.refused_as))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Строка %1 ").arg(c.line))) << message.toStdString();
  }
}

TEST_F(KeyedText, ConvertLineEndsByteForByte) {
  Write(root + "Texts/File_tmp_2.txt", "stale");
  const std::string file = root + "TEXTS/Raziz.txt";
  Write(file, std::string("a\rb\r\nc\nd"));
  ASSERT_TRUE(Convert_Line_Ends(root, file));
  EXPECT_EQ(Read(file), "a\r\nb\r\nc" "d");
  EXPECT_FALSE(std::filesystem::exists(root + "Texts/File_tmp_2.txt"));
  EXPECT_FALSE(std::filesystem::exists(root + "TEXTS/File_tmp_2.txt"));

  // Converting twice changes nothing more; a report of bare CRs with the
  // blanks of the appended bodies keeps them.
  ASSERT_TRUE(Convert_Line_Ends(root, file));
  EXPECT_EQ(Read(file), "a\r\nb\r\ncd");
  Write(file, "HEAD\rone\r two\r  \r");
  ASSERT_TRUE(Convert_Line_Ends(root, file));
  EXPECT_EQ(Read(file), "HEAD\r\none\r\n two\r\n  \r\n");

  Write(file, "");
  EXPECT_TRUE(Convert_Line_Ends(root, file));
  EXPECT_EQ(Read(file), "");
  EXPECT_TRUE(messages.messages.empty());

  EXPECT_FALSE(Convert_Line_Ends(root, root + "TEXTS/None.txt"));
  EXPECT_EQ(messages.messages.size(), 1u);
}

}  // namespace
