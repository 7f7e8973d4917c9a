// "Печать" in the editor's "Файл" menu: the text as it stands in the window
// goes to the platform printer in the editor's font at its size, wrapped to
// the page's width, each page numbered at its foot.
#include "notepad_window.h"

#include "files.h"
#include "message_box.h"
#include "pdf_check.h"
#include "printer.h"
#include "qt_test_app.h"
#include "text_codec.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The action of the menu bar's menu `menu` called `item`, or null.
QAction* Menu_Action(const QMainWindow& w, const QString& menu, const QString& item) {
  for (QAction* m : w.menuBar()->actions()) {
    if (m->text() != menu || !m->menu()) continue;
    for (QAction* a : m->menu()->actions())
      if (a->text() == item) return a;
  }
  return nullptr;
}

TEST(NotepadMenuTest, FileMenuHoldsSavePrintAndExit) {
  Test_App();
  TNotepadWindow w;
  QStringList items;
  for (QAction* m : w.menuBar()->actions())
    for (QAction* a : m->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(items.join(u' '), QStringLiteral("&Сохранить &Печать - &Выход"));
  const QAction* print = Menu_Action(w, QStringLiteral("&Файл"), QStringLiteral("&Печать"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

class NotepadPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.path() + QStringLiteral("/Raziz.txt");
  }
  QTemporaryDir dir_;
  QString path_;
  TMessageRecorder messages_;
};

// A report of many lines, one longer than the page, one with a tab and
// no-break spaces, with CR LF ends and a line typed but not saved; a note with bare CR ends. Ctrl+P prints each as
// the window holds it: the pages' texts in order are the text, every page
// is the page's width (an 11-point font stays 11 points), the text stops a
// blank line above the page's number, and the numbers run 1..N.
TEST_F(NotepadPrintTest, CtrlPPrintsTheWindowsTextPageByPage) {
  QStringList report;
  for (int n = 1; n <= 130; ++n) report << QStringLiteral("%1. Солнце в %1-м градусе Овна").arg(n);
  report[20] = QStringLiteral("Длинная строка отчета, которую страница не вмещает. ").repeated(8);
  report[30] = QStringLiteral("31.\tСолнце\u00A0в\u00A0Овне, 15\u00A0°");  // a tab, no-break spaces: printed as typed
  QStringList note;
  for (int n = 1; n <= 90; ++n) note << QStringLiteral("Заметка %1").arg(n);
  struct TCase {
    const char* what;
    std::string bytes;
    QString typed;  // appended in the window, not saved
    QString shown;  // the text the window then holds
  };
  const TCase cases[] = {
      {"CR LF, an unsaved line", Utf8_To_Cp1251_Or_Throw((report.join(QStringLiteral("\r\n")) + "\r\n").toStdString()),
       QStringLiteral("Дописано, не сохранено"), report.join(u'\n') + QStringLiteral("\nДописано, не сохранено")},
      {"bare CR", Utf8_To_Cp1251_Or_Throw(note.join(u'\r').toStdString()), QString(), note.join(u'\n')},
  };
  for (const TCase& c : cases) {
    messages_.Clear();
    ASSERT_TRUE(Write_File_Atomic(path_.toStdString(), c.bytes));
    TNotepadWindow w;
    ASSERT_TRUE(w.Open_File(path_));
    w.Editor()->moveCursor(QTextCursor::End);
    w.Editor()->insertPlainText(c.typed);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    TRecordingPrinter printer;  // 200 x 290 mm at 240 pixels per cm
    QTest::keyClick(w.Editor(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(messages_.messages.empty()) << c.what;
    ASSERT_EQ(printer.jobs_ended, 1) << c.what;
    EXPECT_EQ(printer.Of(TPrintOp::Begin).at(0).text, QStringLiteral("Raziz.txt"));

    const auto pages = printer.Of(TPrintOp::Document);
    const auto numbers = printer.Of(TPrintOp::Text);
    ASSERT_GE(pages.size(), 2u) << c.what;
    ASSERT_EQ(numbers.size(), pages.size()) << c.what;
    QStringList printed;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const TPrintRecord& page = pages[i];
      printed << page.text;
      EXPECT_EQ(page.page, static_cast<int>(i) + 1);
      EXPECT_NEAR((page.x2 - page.x1) * page.scale, 4800, 1e-6) << c.what << " page " << i + 1;
      EXPECT_LE(page.document_size.width(), page.x2 - page.x1) << "nothing cut at the right edge";
      if (i > 0) EXPECT_DOUBLE_EQ(page.y1, pages[i - 1].y2);
      const TPrintRecord& number = numbers[i];
      EXPECT_EQ(number.text, QString::number(i + 1));
      EXPECT_EQ(number.page, static_cast<int>(i) + 1);
      EXPECT_EQ(number.font.name, w.Editor()->font().family());
      EXPECT_EQ(number.font.size, 11);
      // The text's bottom, a blank line, the number, the page's foot.
      const double line_px = 11.0 / 72 * 2.54 * 240;
      EXPECT_GE(number.p1.y(), (page.y2 - page.y1) * page.scale + line_px);
      EXPECT_LE(number.p1.y(), 6960 - line_px);
      EXPECT_GE(number.p1.y(), 6960 - 2 * line_px);
    }
    EXPECT_EQ(printed.join(u'\n'), c.shown) << c.what;
    // Printing saves nothing.
    EXPECT_EQ(w.Modified(), !c.typed.isEmpty());
    std::string on_disk;
    ASSERT_TRUE(Read_File_Bytes(path_.toStdString(), on_disk));
    EXPECT_EQ(on_disk, c.bytes);
  }
}

// A long text takes seconds to print: the hourglass stands while its pages
// are drawn, and the normal cursor is back before the printer's end may
// show a message (where the PDF file went, a refused job).
TEST_F(NotepadPrintTest, TheHourglassStandsWhileThePagesAreDrawn) {
  class TCursorPrinter : public TRecordingPrinter {
   public:
    std::vector<Qt::CursorShape> at_pages;
    bool hourglass_at_end = true;

   protected:
    void Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) override {
      const QCursor* cursor = QApplication::overrideCursor();
      at_pages.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
      TRecordingPrinter::Do_Document_Page(document, source, scale);
    }
    bool Do_End() override {
      hourglass_at_end = QApplication::overrideCursor() != nullptr;
      return TRecordingPrinter::Do_End();
    }
  };
  TNotepadWindow w;
  w.Editor()->Set_Text(QStringLiteral("Строка отчета\n").repeated(200));
  TCursorPrinter printer;
  ASSERT_TRUE(w.Print_Text());
  ASSERT_GE(printer.at_pages.size(), 2u);
  for (const Qt::CursorShape shape : printer.at_pages) EXPECT_EQ(shape, Qt::WaitCursor);
  EXPECT_FALSE(printer.hourglass_at_end);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// On paper the editor's 11-point Courier New is 11 points: ten of its
// characters advance 10 x 0.6 x 11 points (its glyphs are 0.6 em wide), as
// the words of the printed file show.
TEST_F(NotepadPrintTest, TheEditorsFontPrintsAtItsSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  QStringList marks(9, QStringLiteral("Ж"));
  ASSERT_TRUE(Write_File_Atomic(path_.toStdString(),
                                Utf8_To_Cp1251_Or_Throw(marks.join(QString(9, u' ')).toStdString() + "\r\n")));
  TNotepadWindow w;
  ASSERT_TRUE(w.Open_File(path_));
  QTemporaryDir out;
  const QString pdf = pdf_check::Print_To_Pdf(out, [&w] { return w.Print_Text(); });
  ASSERT_FALSE(pdf.isEmpty());
  const auto pages = pdf_check::Pdf_Words(pdf);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<double> left;
  for (const pdf_check::TPdfWord& word : pages[0].words)
    if (word.text == QStringLiteral("Ж")) left.push_back(word.x_min);
  ASSERT_EQ(left.size(), 9u);
  EXPECT_NEAR((left.back() - left.front()) / 8, 10 * 0.6 * 11, 0.1);
}

// A line beyond the window's wrap bound (shown unwrapped there) prints as
// any other line: wrapped at the page's width in the editor's 11-point font,
// between the page's margins and above the band of its number, every
// character of the text once and in order, each page breaking between two
// printed lines. A report of 41 lines with a paragraph of 12,000
// characters, and a line of data without a blank (broken anywhere).
TEST_F(NotepadPrintTest, ALineBeyondTheWrapBoundPrintsWrappedAtTheFontsSize) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  constexpr int kLong = 12000;
  static_assert(kLong > kNotepadWrapBound);
  auto cut = [](const QString& piece) { return piece.repeated(kLong / piece.size() + 1).left(kLong); };
  QStringList report;
  for (int n = 1; n <= 41; ++n) report << QStringLiteral("%1. Солнце в %1-м градусе Овна").arg(n);
  report[20] = cut(QStringLiteral("Солнце в Овне, Луна в Раке; Меркурий ретроградный. "));
  struct TCase {
    const char* what;
    QString text;
  };
  const TCase cases[] = {
      {"a report with a long paragraph", report.join(u'\n')},
      {"a line without a blank",
       cut(QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯабвгдежзиклмнопрстуфхцчшщэюя0123456789"))},
  };
  constexpr double kAdvance = 0.6 * 11;     // points a character of the 11-point Courier New takes
  constexpr double kMargin = 5 / 25.4 * 72;  // the PDF page's margins, points
  for (const TCase& c : cases) {
    ASSERT_TRUE(Write_File_Atomic(path_.toStdString(), Utf8_To_Cp1251_Or_Throw(c.text.toStdString())));
    TNotepadWindow w;
    ASSERT_TRUE(w.Open_File(path_));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.Editor()->Wrap_Held_Back()) << c.what << ": the window shows the line unwrapped";

    QTemporaryDir out;
    const QString pdf = pdf_check::Print_To_Pdf(out, [&w] { return w.Print_Text(); });
    ASSERT_FALSE(pdf.isEmpty()) << c.what;
    const auto pages = pdf_check::Pdf_Words(pdf);
    EXPECT_GE(pages.size(), 2u) << c.what;
    QString printed;
    int faults = 0;  // words off their size or place; the first one is named
    QString first_fault;
    auto check = [&](bool good, const pdf_check::TPdfWord& word, std::size_t page, const char* what) {
      if (!good && faults++ == 0)
        first_fault = QStringLiteral("page %1, \"%2\": %3").arg(page + 1).arg(word.text, QString::fromUtf8(what));
    };
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const pdf_check::TPdfPage& page = pages[i];
      ASSERT_GE(page.words.size(), 2u) << c.what << " page " << i + 1;
      const pdf_check::TPdfWord& number = page.words.back();
      EXPECT_EQ(number.text, QString::number(i + 1)) << c.what;
      const double line = number.y_max - number.y_min;
      double widest = 0;
      for (std::size_t k = 0; k + 1 < page.words.size(); ++k) {
        const pdf_check::TPdfWord& word = page.words[k];
        printed += word.text;
        check(std::abs((word.x_max - word.x_min) / word.text.size() - kAdvance) < 0.01, word, i, "another size");
        check(word.x_min > kMargin - 0.01 && word.x_max < page.width - kMargin + 0.01, word, i, "beyond the margins");
        check(word.y_min > kMargin - 0.01, word, i, "above the top margin");
        check(word.y_max + line < number.y_min + 0.01, word, i, "no blank line above the page's number");
        widest = std::max(widest, word.x_max);
      }
      // A full page: its lines are filled to the page's width less a word.
      if (i + 1 < pages.size()) EXPECT_GT(widest, page.width - kMargin - 20 * kAdvance) << c.what;
    }
    EXPECT_EQ(faults, 0) << c.what << ", the first: " << first_fault.toStdString();
    QString expected = c.text;
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(printed == expected) << c.what << ": " << printed.size() << " of " << expected.size()
                                     << " characters printed";
  }
}

}  // namespace
