#include "notepad_window.h"
#include "text_document.h"

#include "files.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "text_codec.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace {

std::string Cp(const char* utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

TEST(TextDocumentTest, LineEndsAreKeptThroughDecodingAndEncoding) {
  struct TCase {
    std::string bytes;
    TLineEnd line_end;
  };
  const TCase cases[] = {
      {Cp("Солнце в Овне\r\nЛуна в Раке\r\n"), TLineEnd::Cr_Lf},
      {Cp("Солнце\nЛуна\n"), TLineEnd::Lf},
      {Cp("Солнце\rЛуна\r"), TLineEnd::Cr},
      {Cp("без конца строки"), TLineEnd::Cr_Lf},
      {Cp("\r\n\r\n"), TLineEnd::Cr_Lf},
      {"", TLineEnd::Cr_Lf},
  };
  for (const TCase& c : cases) {
    const TTextDocument doc = Decode_Text_File(c.bytes);
    EXPECT_EQ(doc.line_end, c.line_end) << c.bytes;
    EXPECT_EQ(doc.text.find('\r'), std::string::npos);
    std::string back, error;
    ASSERT_TRUE(Encode_Text_File(doc.text, doc, back, error)) << error;
    EXPECT_EQ(back, c.bytes);
  }
  EXPECT_EQ(Decode_Text_File(Cp("Меркурий\r\n")).text, "Меркурий\n");
}

// Every line keeps its own end through an edit elsewhere; edited and new
// lines take the end of the line they replace or follow; where lines of
// different ends were replaced by another number of lines, the guess is
// named.
TEST(TextDocumentTest, EachLineKeepsItsOwnEnd) {
  struct TCase {
    const char* what;
    std::string bytes;
    std::string edited;  // UTF-8 text with '\n'
    std::string saved;
    std::vector<int> guessed;
  };
  const TCase cases[] = {
      {"unchanged", "a\r\nb\nc\rd\n\re", "a\nb\nc\nd\n\ne", "a\r\nb\nc\rd\n\re", {}},
      {"an LF then a CR are two ends", "a\n\rb", "a\n\nb", "a\n\rb", {}},
      {"a line edited in place", "a\r\nb\nc\rd", "a\nB\nC\nd", "a\r\nB\nC\rd", {}},
      {"a line added after the first", "a\r\nb\nc\rd", "a\nnew\nb\nc\nd", "a\r\nnew\r\nb\nc\rd", {}},
      {"a line added after a line of the rarer end", "a\rb\nc\nd", "a\nnew\nb\nc\nd", "a\rnew\rb\nc\nd", {}},
      {"a line added at the top", "a\nb\nc\r\n", "top\na\nb\nc\n", "top\na\nb\nc\r\n", {}},
      {"a line deleted", "a\r\nb\nc\rd", "a\nc\nd", "a\r\nc\rd", {}},
      {"a line appended to a file without a last end", "a\nb", "a\nb\nc", "a\nb\nc", {}},
      {"edits at both ends keep the middle", "1\r2\n3\r\n4\r5\n6", "0\n1\n2\n3\n4\n5\n7", "0\n1\r2\n3\r\n4\r5\n7", {}},
      {"two lines of one end become three", "a\nb\nc\nd\r\n", "a\nx\ny\nz\nd\n", "a\nx\ny\nz\nd\r\n", {}},
      {"two lines of mixed ends become one", "a\nb\r\nc\rd", "a\nx\nd", "a\nx\r\nd", {2}},
      {"a line of mixed ends joined", "a\nb\r\nc\rd", "a\nb c\nd", "a\nb c\r\nd", {2}},
  };
  for (const TCase& c : cases) {
    const TTextDocument doc = Decode_Text_File(c.bytes);
    std::string saved, error;
    std::vector<int> guessed{99};
    ASSERT_TRUE(Encode_Text_File(c.edited, doc, saved, error, &guessed)) << c.what << error;
    EXPECT_EQ(saved, c.saved) << c.what;
    EXPECT_EQ(guessed, c.guessed) << c.what;
  }
}

// A CR end followed by an empty line's LF end would read back as one CR LF
// end and lose the empty line: one of the two is written CR LF (the one that
// is not the line's own, else the empty line's) and named.
TEST(TextDocumentTest, AnEmptyLineAfterACrEndIsNotLost) {
  struct TCase {
    const char* what;
    std::string bytes;
    std::string edited;
    std::string saved;
    std::vector<int> guessed;
    std::vector<int> parted;
  };
  const TCase cases[] = {
      {"a deleted line brings them together", "a\rb\n\nc", "a\n\nc", "a\r\r\nc", {}, {2}},
      {"a line emptied after a CR", "a\rb\nc", "a\n\nc", "a\r\r\nc", {}, {2}},
      {"the last line gets the most frequent end", "x\ny\na\r", "x\ny\na\n\nb", "x\ny\na\r\r\nb", {}, {4}},
      {"a guessed CR before an empty line", "a\rb\n\nc", "A\n\nc", "A\r\n\nc", {1}, {1}},
      {"a line end the fuzzing found", "\n\r\xff\xff\xff\xff\x83\n\r", "\n\n\xd1\x8f\xd1\x8f\xd1\x8f\xd1\x8f\xd1\x93\nnew0\n\n\nnew2",
       "\n\r\xff\xff\xff\xff\x83\nnew0\n\r\r\nnew2", {}, {6}},
  };
  for (const TCase& c : cases) {
    const TTextDocument doc = Decode_Text_File(c.bytes);
    std::string saved, error;
    std::vector<int> guessed, parted;
    ASSERT_TRUE(Encode_Text_File(c.edited, doc, saved, error, &guessed, &parted)) << c.what << error;
    EXPECT_EQ(saved, c.saved) << c.what;
    EXPECT_EQ(Decode_Text_File(saved).text, c.edited) << c.what;
    EXPECT_EQ(guessed, c.guessed) << c.what;
    EXPECT_EQ(parted, c.parted) << c.what;
  }
}

TEST(TextDocumentTest, ACharacterOutsideTheCodePageIsNamedWithItsLine) {
  std::string bytes = "unchanged", error;
  EXPECT_FALSE(Encode_Text_File("Солнце\nЛуна ♫\n", Decode_Text_File(""), bytes, error));
  EXPECT_EQ(bytes, "unchanged");
  EXPECT_NE(error.find("строка 2"), std::string::npos) << error;
}

class NotepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.path().toStdString() + "/Raziz.txt";
  }
  std::string Read() const {
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path_, bytes));
    return bytes;
  }
  QTemporaryDir dir_;
  std::string path_;
  TMessageRecorder messages_;
};

TEST_F(NotepadTest, OpensAReportInCyrillicAndSavesItBackInTheCodePageWithCrLf) {
  const std::string original = Cp("  Натальная карта\r\nСолнце в I доме\r\n@\r\n");
  ASSERT_TRUE(Write_File_Atomic(path_, original));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  EXPECT_EQ(w.Editor()->toPlainText(), QStringLiteral("  Натальная карта\nСолнце в I доме\n@\n"));
  EXPECT_FALSE(w.Modified());
  EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Raziz.txt")));

  // Unchanged text saves byte for byte.
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original);

  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("Луна в Раке\n"));
  EXPECT_TRUE(w.Modified());
  EXPECT_TRUE(w.windowTitle().startsWith(u'*'));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original + Cp("Луна в Раке\r\n"));
  EXPECT_FALSE(w.Modified());
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(NotepadTest, RefusedTextLeavesTheFileAndTheEditAsTheyAre) {
  ASSERT_TRUE(Write_File_Atomic(path_, Cp("Сатурн\r\n")));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("☉"));
  EXPECT_FALSE(w.Save_File());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("строка 2")));
  EXPECT_EQ(Read(), Cp("Сатурн\r\n"));
  EXPECT_TRUE(w.Modified());

  // Leaving asks; Cancel keeps the window, No leaves without saving.
  w.show();
  messages_.Answer_Next(TMsgAnswer::Cancel);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  messages_.Answer_Next(TMsgAnswer::No);
  EXPECT_TRUE(w.close());
  EXPECT_EQ(Read(), Cp("Сатурн\r\n"));
}

// What the user did not touch is saved byte for byte: every line's own end
// and every character the code page holds (the no-break space, the control
// characters, 0x98).
TEST_F(NotepadTest, BytesTheUserDidNotTouchAreKept) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') every_byte += static_cast<char>(b);
  const std::string original = Cp("Солнце\xC2\xA0в\xC2\xA0Овне\r\n") + every_byte + "\n" + Cp("Луна\rконец");
  ASSERT_TRUE(Write_File_Atomic(path_, original));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original);

  // Typing at the end changes only the last line.
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral(" месяца"));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original + Cp(" месяца"));
  // A new line typed after the first takes its CR LF; the others stay.
  w.Editor()->moveCursor(QTextCursor::Start);
  w.Editor()->moveCursor(QTextCursor::EndOfBlock);
  w.Editor()->insertPlainText(QStringLiteral("\nновая"));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), Cp("Солнце\xC2\xA0в\xC2\xA0Овне\r\nновая\r\n") + every_byte + "\n" + Cp("Луна\rконец месяца"));
  EXPECT_TRUE(messages_.messages.empty());
}

// Where the ends of replaced lines cannot be known, or where a CR end and an
// empty line's LF end must be kept apart, the window says so and saves only
// when told to.
TEST_F(NotepadTest, AChangedLineEndIsToldBeforeSaving) {
  struct TCase {
    std::string original;
    QString edited;
    QString told;
    std::string saved;
  };
  const TCase cases[] = {
      {"a\nb\r\nc\rd", QStringLiteral("a\nx\nd"), QStringLiteral("Измененные строки (2)"), "a\nx\r\nd"},
      {"a\rb\n\nc", QStringLiteral("a\n\nc"), QStringLiteral("строки (2) получают конец CR LF"), "a\r\r\nc"},
  };
  for (const TCase& c : cases) {
    messages_.Clear();
    ASSERT_TRUE(Write_File_Atomic(path_, c.original));
    TNotepadWindow w;
    ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
    w.Editor()->setPlainText(c.edited);
    messages_.Answer_Next(TMsgAnswer::No);
    EXPECT_FALSE(w.Save_File());
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Question);
    EXPECT_EQ(messages_.messages[0].default_button, TMsgDefault::No);
    EXPECT_TRUE(messages_.messages[0].text.contains(c.told)) << messages_.messages[0].text.toStdString();
    EXPECT_EQ(Read(), c.original);
    messages_.Answer_Next(TMsgAnswer::Yes);
    EXPECT_TRUE(w.Save_File());
    EXPECT_EQ(Read(), c.saved);
    EXPECT_EQ(Decode_Text_File(Read()).text, w.Text().toStdString());
  }
}

// Two windows on one file: the second one to save is asked before it writes
// over what the first one saved (or over a file deleted meanwhile).
TEST_F(NotepadTest, AFileChangedSinceItWasOpenedIsNotOverwrittenWithoutAsking) {
  ASSERT_TRUE(Write_File_Atomic(path_, Cp("общий текст\r\n")));
  TNotepadWindow first, second;
  ASSERT_TRUE(first.Open_File(QString::fromStdString(path_)));
  ASSERT_TRUE(second.Open_File(QString::fromStdString(path_)));
  first.Editor()->moveCursor(QTextCursor::End);
  first.Editor()->insertPlainText(QStringLiteral("первое окно\n"));
  ASSERT_TRUE(first.Save_File());
  EXPECT_TRUE(messages_.messages.empty());
  second.Editor()->moveCursor(QTextCursor::End);
  second.Editor()->insertPlainText(QStringLiteral("второе окно\n"));

  messages_.Answer_Next(TMsgAnswer::No);
  EXPECT_FALSE(second.Save_File());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].default_button, TMsgDefault::No);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("изменен другой программой")));
  EXPECT_EQ(Read(), Cp("общий текст\r\nпервое окно\r\n"));
  EXPECT_TRUE(second.Modified());

  messages_.Answer_Next(TMsgAnswer::Yes);
  EXPECT_TRUE(second.Save_File());
  EXPECT_EQ(Read(), Cp("общий текст\r\nвторое окно\r\n"));
  // Its own save is no change by another program.
  messages_.Clear();
  second.Editor()->insertPlainText(QStringLiteral("еще\n"));
  EXPECT_TRUE(second.Save_File());
  EXPECT_TRUE(messages_.messages.empty());

  // The file deleted meanwhile: asked too.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path_)));
  second.Editor()->insertPlainText(QStringLiteral("и еще\n"));
  messages_.Answer_Next(TMsgAnswer::No);
  EXPECT_FALSE(second.Save_File());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("удален")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path_)));
}

// Whatever step of the save fails (a full disk, an I/O error, no access, a
// read-only folder), the file keeps its old bytes, the window its text, and
// the box says why.
TEST_F(NotepadTest, AFailedSaveKeepsTheFileAndTheText) {
  const std::string original = Cp("Сатурн\r\nЮпитер\n");
  ASSERT_TRUE(Write_File_Atomic(path_, original));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("Марс\n"));
  const QString typed = w.Text();
  struct TCase {
    TFileStep step;
    int error;
  };
  for (const TCase& c : {TCase{TFileStep::Open, EACCES}, TCase{TFileStep::Write, ENOSPC}, TCase{TFileStep::Write, EIO},
                         TCase{TFileStep::Fsync, EIO}, TCase{TFileStep::Close, EIO}, TCase{TFileStep::Rename, EIO}}) {
    messages_.Clear();
    TFileFaultInjector faults([&](TFileStep step, const std::string&) { return step == c.step ? c.error : 0; });
    EXPECT_FALSE(w.Save_File()) << static_cast<int>(c.step);
    EXPECT_EQ(faults.failures, 1);
    EXPECT_EQ(Read(), original);
    EXPECT_EQ(w.Text(), typed);
    EXPECT_TRUE(w.Modified());
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Raziz.txt")));
  }
  // A read-only folder.
  messages_.Clear();
  ASSERT_EQ(::chmod(dir_.path().toLocal8Bit().constData(), 0555), 0);
  const bool saved = w.Save_File();
  ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
  if (::geteuid() != 0) {
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(), original);
    EXPECT_EQ(messages_.messages.size(), 1u);
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Raziz.txt")});
  // Then it saves.
  messages_.Clear();
  if (!saved) EXPECT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), original + Cp("Марс\n"));  // the end of the line before it
}

TEST_F(NotepadTest, AMissingFileIsNamed) {
  TNotepadWindow w;
  EXPECT_FALSE(w.Open_File(QString::fromStdString(path_)));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Raziz.txt")));
}

// Notepad with lines of many thousand characters: such a line is shown
// unwrapped (wrapped it would hold the window for minutes), wrapping comes
// back once no such line is left, and a line of a megabyte is saved as it
// was opened or pasted, byte for byte.

void Copy_To_Clipboard(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  QGuiApplication::clipboard()->setMimeData(data);
}

// Every byte a line of the code page may hold, over and over, to 1 MiB.
std::string Megabyte_Line() {
  std::string line;
  while (line.size() < (1u << 20)) {
    for (int b = 0x20; b <= 0xFF; ++b) line += static_cast<char>(b);
  }
  line.resize(1u << 20);
  return line;
}

TEST_F(NotepadTest, AMegabyteOnOneLineIsSavedByteForByteAfterOpeningAndPasting) {
  const std::string line = Megabyte_Line();
  TNotepadWindow w;
  w.show();

  ASSERT_TRUE(Write_File_Atomic(path_, line));
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  EXPECT_TRUE(w.Editor()->Wrap_Held_Back());
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->insertPlainText(QStringLiteral("!"));
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), line + "!");

  const std::string moon = Utf8_To_Cp1251_Or_Throw("Луна\r\n");
  ASSERT_TRUE(Write_File_Atomic(path_, moon));
  ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  EXPECT_FALSE(w.Editor()->Wrap_Held_Back());
  Copy_To_Clipboard(QString::fromStdString(Cp1251_To_Utf8(line)));
  w.Editor()->moveCursor(QTextCursor::End);
  w.Editor()->paste();
  EXPECT_TRUE(w.Editor()->Wrap_Held_Back());
  ASSERT_TRUE(w.Save_File());
  EXPECT_EQ(Read(), moon + line);
  EXPECT_TRUE(messages_.messages.empty());
  QGuiApplication::clipboard()->clear();
}

// Wrapping goes off when a line passes the bound, whichever way it comes
// (opened, pasted, typed, brought back by an undo), and comes back once no
// line is beyond it.
TEST_F(NotepadTest, WrapsWhileNoLineIsLongerThanTheBound) {
  constexpr int kBound = kNotepadWrapBound;
  const std::string at_bound = std::string(kBound - 1, 'a') + " ";
  TNotepadWindow w;
  w.show();
  TTextMemo* memo = w.Editor();
  const auto open = [&](const std::string& bytes) {
    ASSERT_TRUE(Write_File_Atomic(path_, bytes));
    ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
  };
  const auto put_cursor = [&](int position) {
    QTextCursor cursor(memo->document());
    cursor.setPosition(position);
    memo->setTextCursor(cursor);
  };
  const auto paste = [&](const QString& text) {
    Copy_To_Clipboard(text);
    memo->paste();
  };
  struct TStep {
    const char* what;
    std::function<void()> act;
    bool wrapped;
  };
  const TStep steps[] = {
      {"a line at the bound opened", [&] { open(at_bound + "\r\nb\r\n"); }, true},
      {"a character typed at its end",
       [&] {
         put_cursor(kBound);
         QTest::keyClick(memo, Qt::Key_X);
       },
       false},
      {"and taken back with Backspace", [&] { QTest::keyClick(memo, Qt::Key_Backspace); }, true},
      {"a key typed in a short line while a long line stays",
       [&] {
         open(std::string(kBound + 1, 'g') + "\r\nh\r\n");
         put_cursor(kBound + 2);
         QTest::keyClick(memo, Qt::Key_X);
       },
       false},
      {"and a line break typed there", [&] { QTest::keyClick(memo, Qt::Key_Return); }, false},
      {"a line break pasted into a long line",
       [&] {
         open(std::string(2 * kBound, 'c') + "\r\n");
         put_cursor(kBound);
         paste(QStringLiteral("\n"));
       },
       true},
      {"two characters pasted after the line at the bound",
       [&] {
         open(at_bound + "\r\n");
         put_cursor(kBound);
         paste(QStringLiteral("yz"));
       },
       false},
      {"the paste undone", [&] { memo->undo(); }, true},
      {"and done again", [&] { memo->redo(); }, false},
      {"the long line deleted",
       [&] {
         memo->selectAll();
         QTest::keyClick(memo, Qt::Key_Delete);
       },
       true},
      {"a file of short lines opened after a long one",
       [&] {
         open(std::string(kBound + 1, 'd'));
         open("e\r\nf\r\n");
       },
       true},
  };
  for (const TStep& step : steps) {
    step.act();
    EXPECT_EQ(memo->lineWrapMode(), step.wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap) << step.what;
    EXPECT_EQ(memo->Wrap_Held_Back(), !step.wrapped) << step.what;
  }
  QGuiApplication::clipboard()->clear();
}

// Counts the paintings of a widget.
class TPaintCounter : public QObject {
 public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// While wrapping is held back for a long line, the caret of a Notepad with
// the focus stands still (each blink would lay the long line out again: an
// idle window kept a processor busy); typing still shows at once, and the
// caret blinks again once wrapping comes back. The application's flash time
// is given back as it was.
TEST_F(NotepadTest, TheCaretStandsStillWhileWrappingIsHeldBack) {
  const int flash_time = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(100);  // a blink every 50 ms
  {
    TNotepadWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    TTextMemo* memo = w.Editor();
    memo->setFocus();
    ASSERT_TRUE(memo->hasFocus());
    TPaintCounter paints(memo->viewport());
    // The paintings of the viewport in 600 ms without input, after what is
    // pending has been drawn.
    const auto idle_paints = [&] {
      QTest::qWait(50);
      paints.count = 0;
      QTest::qWait(600);
      return paints.count;
    };
    const auto open = [&](const std::string& bytes) {
      ASSERT_TRUE(Write_File_Atomic(path_, bytes));
      ASSERT_TRUE(w.Open_File(QString::fromStdString(path_)));
    };
    const std::string long_line(kNotepadWrapBound + 1, 'a');
    struct TStep {
      const char* what;
      std::function<void()> act;
      bool blinks;
    };
    const TStep steps[] = {
        {"short lines", [&] { open("b\r\nc\r\n"); }, true},
        {"a long line opened, the caret before its end", [&] { open(long_line + "\r\nb\r\n"); }, false},
        {"a key typed in the long line",
         [&] {
           QTest::keyClick(memo, Qt::Key_Z);
           EXPECT_TRUE(memo->Text().startsWith(u'z'));
         },
         false},
        {"the long line taken away", [&] { open("d\r\n"); }, true},
        {"a long line pasted", [&] {
           Copy_To_Clipboard(QString::fromStdString(long_line));
           memo->paste();
           memo->moveCursor(QTextCursor::Start);
         }, false},
        {"the paste undone", [&] { memo->undo(); }, true},
    };
    for (const TStep& step : steps) {
      SCOPED_TRACE(step.what);
      step.act();
      ASSERT_TRUE(memo->hasFocus());
      EXPECT_EQ(memo->Wrap_Held_Back(), !step.blinks);
      const int painted = idle_paints();
      if (step.blinks) {
        EXPECT_GE(painted, 4);
      } else {
        EXPECT_EQ(painted, 0);
      }
    }
    open(long_line);
  }
  // The window closed while a long line was held back.
  EXPECT_EQ(QApplication::cursorFlashTime(), 100);
  QApplication::setCursorFlashTime(flash_time);
  QGuiApplication::clipboard()->clear();
}

}  // namespace
