// The window driven offscreen: start-up, "Рассчитать" writing the page and
// its picture into Output and showing them, every input checked before
// anything is touched, "Печать" waiting for a page and printing it (also to
// a PDF file), the page opened in the desktop's browser.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <cerrno>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QSpinBox>
#include <QTest>

#include "files.h"
#include "month_report.h"
#include "panel_widgets.h"
#include "printer.h"
#include "vevedur_fixture.h"
#include "vevedur_report.h"
#include "vevedur_window.h"

namespace vevedur_test {
namespace {

TEST(Vevedur_Window_Size, Follows_The_Screen) {
  struct Case {
    int w, h, width, height;
  };
  const Case cases[] = {{800, 600, 800, 550},    {999, 767, 800, 550},     {1000, 768, 1000, 720},
                        {1100, 863, 1000, 720},  {1101, 864, 1100, 820},   {1280, 899, 1100, 820},
                        {1280, 900, 1100, 880},  {1920, 1080, 1100, 880},  {1024, 599, 1000, 720}};
  for (const Case& c : cases) {
    EXPECT_EQ(Vevedur_Window_Size(c.w, c.h), QSize(c.width, c.height)) << c.w << "x" << c.h;
  }
}

class Vevedur_Window : public TMainFolder {
 protected:
  // The page as text (decoded) and its lines.
  QString Page_Text() const {
    return QString::fromStdString(Cp1251_To_Utf8(Read_Bytes(Output("Horoscop.html"))));
  }
  int Count(const QString& text, const QString& what) const { return text.count(what); }

  // The picture names the shown document refers to, each with whether it
  // loaded.
  std::vector<std::pair<QString, bool>> Shown_Images(TZ_VevedurForm& w) const {
    std::vector<std::pair<QString, bool>> out;
    QTextDocument* doc = w.WebBrowser1->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        if (!f.isImageFormat()) continue;
        const QString name = f.toImageFormat().name();
        const QVariant image = doc->resource(QTextDocument::ImageResource, QUrl(name));
        out.emplace_back(name, image.isValid() && !image.value<QImage>().isNull());
      }
    }
    return out;
  }

  void Set_Month(TZ_VevedurForm& w, int month, int year) {
    w.SpinEdit1->setValue(month);
    w.SpinEdit2->setValue(year);
  }
};

TEST_F(Vevedur_Window, Start_Up_Fills_Caption_Status_And_Today) {
  TZ_VevedurForm w;
  w.show();
  // The caption keeps the blanks that pad the person's fields in the record.
  EXPECT_EQ(w.windowTitle(),
            QStringLiteral("   Иванова Анна                          15.06.1990  12:30:00   Москва                   "));
  EXPECT_EQ(w.Status_Panels[0]->text(), QStringLiteral("  Имя:  Иванова Анна"));
  EXPECT_EQ(w.Status_Panels[1]->text(), QStringLiteral(" Архив:  Archiv1"));
  EXPECT_EQ(w.SpinEdit1->value(), QDate::currentDate().month());
  EXPECT_EQ(w.SpinEdit2->value(), QDate::currentDate().year());
  EXPECT_EQ(w.Theme_Buttons->checkedId(), 0);
  EXPECT_EQ(w.Note_Buttons->checkedId(), 0);
  EXPECT_EQ(w.Font_Buttons->checkedId(), 1);
  EXPECT_TRUE(messages_->messages.empty()) << Messages();
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Output("Horoscop.html"))));  // nothing computed at start
}

TEST_F(Vevedur_Window, Calculate_Writes_And_Shows_The_Page_With_Its_Pictures) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  ASSERT_FALSE(QFileInfo::exists(QString::fromStdString(main_ + "Output")));
  ASSERT_TRUE(w.BitBtn1Click());
  EXPECT_TRUE(messages_->messages.empty()) << Messages();

  // The folder was made, the page and the picture written, the bars put
  // beside the page; no temporary file is left.
  const QStringList files = QDir(QString::fromStdString(main_ + "Output")).entryList(QDir::Files, QDir::Name);
  QStringList expected = {QStringLiteral("Horoscop.html"), QStringLiteral("Horoscop.jpeg")};
  for (const char* c : {"blu", "red"})
    for (int n = 1; n <= 5; ++n) expected << QStringLiteral("b_%1%2.gif").arg(QString::fromLatin1(c)).arg(n);
  expected.sort();
  EXPECT_EQ(files, expected);

  const QString page = Page_Text();
  EXPECT_EQ(Count(page, QStringLiteral("<b>Прогноз на ")), 31);
  EXPECT_TRUE(page.contains(QStringLiteral("<h1> Прогноз в личной жизни на январь 2026 года</h1>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<h3> Дата рождения: 15 июня 1990г. </h3>")));
  EXPECT_TRUE(page.contains(QStringLiteral("src=\"Horoscop.jpeg\"")));
  EXPECT_FALSE(page.contains(QString::fromStdString(main_)));  // no absolute path in the page
  EXPECT_TRUE(page.endsWith(QStringLiteral("</td></tr> </table> </body> </html>\r\n")));
  EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));  // CR LF line ends

  // Shown in the window, every picture found.
  EXPECT_TRUE(w.Page_Shown());
  EXPECT_TRUE(w.WebBrowser1->toPlainText().contains(QStringLiteral("Прогноз на 31 января")));
  const auto images = Shown_Images(w);
  ASSERT_FALSE(images.empty());
  bool curve = false;
  for (const auto& [name, loaded] : images) {
    EXPECT_TRUE(loaded) << name.toStdString();
    curve = curve || name == QStringLiteral("Horoscop.jpeg");
  }
  EXPECT_TRUE(curve);
  QImage picture(QString::fromStdString(Output("Horoscop.jpeg")));
  EXPECT_EQ(picture.size(), QSize(626, 205));
}

TEST_F(Vevedur_Window, Leap_February_Lists_29_Days_And_Each_Choice_Changes_The_Page) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 2, 2024);
  ASSERT_TRUE(w.BitBtn1Click());
  const QString first = Page_Text();
  const std::string first_picture = Read_Bytes(Output("Horoscop.jpeg"));
  EXPECT_EQ(Count(first, QStringLiteral("<b>Прогноз на ")), 29);
  EXPECT_TRUE(first.contains(QStringLiteral("<b>Прогноз на 29 февраля</b>")));

  Set_Month(w, 2, 2023);
  ASSERT_TRUE(w.BitBtn1Click());
  EXPECT_EQ(Count(Page_Text(), QStringLiteral("<b>Прогноз на ")), 28);

  // Another theme alone: other texts and weights, so another page and curve.
  Set_Month(w, 2, 2024);
  w.Theme_Buttons->button(2)->setChecked(true);
  ASSERT_TRUE(w.BitBtn1Click());
  const QString health = Page_Text();
  EXPECT_NE(health, first);
  EXPECT_TRUE(health.contains(QStringLiteral(" Прогноз здоровья на февраль 2024 года")));
  EXPECT_NE(Read_Bytes(Output("Horoscop.jpeg")), first_picture);

  // The note switched off: no planet names after the texts.
  w.Note_Buttons->button(1)->setChecked(true);
  ASSERT_TRUE(w.BitBtn1Click());
  const QString bare = Page_Text();
  EXPECT_FALSE(bare.contains(QStringLiteral(" в соединении с ")));
  EXPECT_FALSE(bare.contains(QStringLiteral(" в тригоне с ")));
  const QRegularExpression note(QStringLiteral("\\((Солнце|Меркурий|Венера|Марс) в [а-я]+ с [А-Я][а-я]+\\) <br>"));
  EXPECT_TRUE(health.contains(note));
  EXPECT_FALSE(bare.contains(note));

  // The font size picks the style file.
  w.Font_Buttons->button(2)->setChecked(true);
  ASSERT_TRUE(w.BitBtn1Click());
  const std::string style3 = Cp1251_To_Utf8(Read_Bytes(sys_ + "style_3.dat"));
  const QString large = Page_Text();
  EXPECT_TRUE(large.contains(QString::fromStdString(style3.substr(0, style3.find("\r\n", 40)))));
  EXPECT_NE(large, bare);
}

// Without the theme's text file the month is still written and shown: one
// empty line for each aspect found (no bar, no note), a flat curve.
TEST_F(Vevedur_Window, A_Missing_Theme_File_Gives_Empty_Aspect_Lines) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 3, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  const QStringList with_texts = Page_Text().split(QStringLiteral("\r\n"));
  const QString theme = QString::fromStdString(sys_) + QStringLiteral("1.dat");
  ASSERT_TRUE(QFile::rename(theme, theme + QStringLiteral(".away")));

  ASSERT_TRUE(w.BitBtn1Click());
  EXPECT_TRUE(messages_->messages.empty()) << Messages();
  EXPECT_TRUE(w.Page_Shown());
  const QStringList without = Page_Text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(without.size(), with_texts.size());
  int empty_lines = 0;
  for (int i = 0; i < without.size(); ++i) {
    const bool aspect_line = with_texts[i].endsWith(QStringLiteral("<br>")) &&
                             !with_texts[i].contains(QStringLiteral("указание"));
    if (aspect_line) {
      EXPECT_EQ(without[i], QString()) << with_texts[i].toStdString();
      ++empty_lines;
    } else {
      EXPECT_EQ(without[i], with_texts[i]);
    }
  }
  EXPECT_GT(empty_lines, 0);
  // No weight: the curve lies on its base line (y 92) all month; above and
  // below it the picture is the background.
  const QImage curve(QString::fromStdString(Output("Horoscop.jpeg")));
  const QImage background(QString::fromStdString(sys_) + QStringLiteral("month.bmp"));
  for (int x = 95; x < 540; x += 15)
    for (int y : {40, 70, 86, 98, 120})
      EXPECT_LT(std::abs(qGray(curve.pixel(x, y)) - qGray(background.pixel(x, y))), 40) << x << "," << y;
  ASSERT_TRUE(QFile::rename(theme + QStringLiteral(".away"), theme));
}

TEST_F(Vevedur_Window, A_Missing_Input_Is_Named_And_Nothing_Is_Touched) {
  const char* const inputs[] = {"style_2.dat", "help_tranz.dat", "month.bmp"};
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    messages_->Clear();
    // The report of an earlier run.
    Write_Bytes(Output("Horoscop.html"), "old page");
    Write_Bytes(Output("Horoscop.jpeg"), "old picture");
    const QString path = QString::fromStdString(sys_) + QString::fromUtf8(input);
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));

    TZ_VevedurForm w;
    w.show();
    EXPECT_FALSE(w.BitBtn1Click());
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->messages[0].text.contains(QString::fromUtf8(input)));
    EXPECT_TRUE(messages_->Contains(QStringLiteral("Прогноз не составлен")));
    EXPECT_EQ(Read_Bytes(Output("Horoscop.html")), "old page");
    EXPECT_EQ(Read_Bytes(Output("Horoscop.jpeg")), "old picture");
    EXPECT_EQ(QDir(QString::fromStdString(main_ + "Output")).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(w.Page_Shown());

    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".away"), path));
  }
}

// A month or year typed outside the fields' ranges is refused with a word
// naming the field and the range; it is neither put back silently nor used.
TEST_F(Vevedur_Window, A_Month_Or_Year_Out_Of_Range_Is_Named) {
  TZ_VevedurForm w;
  w.show();
  const struct {
    int field;  // 1 month, 2 year
    const char* typed;
    const char* message;
  } cases[] = {{1, "13", "Поле \"Месяц прогноза\": допустимы значения от 1 до 12"},
               {1, "0", "Поле \"Месяц прогноза\": допустимы значения от 1 до 12"},
               {2, "1849", "Поле \"Год прогноза\": допустимы значения от 1850 до 2050"},
               {2, "2300", "Поле \"Год прогноза\": допустимы значения от 1850 до 2050"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Set_Month(w, 6, 2026);
    QSpinBox* field = c.field == 1 ? w.SpinEdit1 : w.SpinEdit2;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(c.typed));
    w.BitBtn3->setFocus();  // the field is left
    messages_->Clear();
    EXPECT_FALSE(w.BitBtn1Click());
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message))) << messages_->messages[0].text.toStdString();
    EXPECT_EQ(field->value(), QString::fromLatin1(c.typed).toInt());
    EXPECT_FALSE(w.Page_Shown());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Output("Horoscop.html"))));
  }
  // The ends of the ranges are taken.
  Set_Month(w, 12, 2050);
  messages_->Clear();
  EXPECT_TRUE(w.BitBtn1Click());
}

TEST_F(Vevedur_Window, A_Refused_Run_Leaves_The_Shown_Page_And_Its_Files) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  const QString shown = w.WebBrowser1->toPlainText();
  const std::string page = Read_Bytes(Output("Horoscop.html"));
  QFile::remove(QString::fromStdString(sys_ + "style_1.dat"));
  w.Font_Buttons->button(0)->setChecked(true);
  Set_Month(w, 2, 2026);
  EXPECT_FALSE(w.BitBtn1Click());
  EXPECT_TRUE(messages_->Contains(QStringLiteral("style_1.dat")));
  EXPECT_EQ(w.WebBrowser1->toPlainText(), shown);
  EXPECT_EQ(Read_Bytes(Output("Horoscop.html")), page);
  EXPECT_TRUE(w.Page_Shown());  // the earlier page can still be printed
}

// The picture and the page are replaced together: whichever step of
// writing or replacing either of them fails, the pair of the earlier run
// stays byte for byte, nothing else is left in Output and the box says why.
TEST_F(Vevedur_Window, A_Failed_Write_Or_Replace_Keeps_The_Old_Pair) {
  struct Case {
    TFileStep step;
    const char* file;  // the one that fails
    int error;
  };
  const Case cases[] = {
      {TFileStep::Rename, "Horoscop.html", EIO},   {TFileStep::Rename, "Horoscop.jpeg", EACCES},
      {TFileStep::Write, "Horoscop.html", ENOSPC}, {TFileStep::Write, "Horoscop.jpeg", ENOSPC},
      {TFileStep::Close, "Horoscop.html", EIO},    {TFileStep::Close, "Horoscop.jpeg", EIO},
      {TFileStep::Open, "Horoscop.html", EACCES},
  };
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  const std::string page = Read_Bytes(Output("Horoscop.html"));
  const std::string picture = Read_Bytes(Output("Horoscop.jpeg"));
  const QDir output(QString::fromStdString(main_ + "Output"));
  const QStringList files = output.entryList(QDir::Files | QDir::Hidden);
  Set_Month(w, 7, 2026);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " step " + std::to_string(static_cast<int>(c.step)));
    messages_->Clear();
    TFileFaultInjector faults([&](TFileStep step, const std::string& path) {
      return step == c.step && path.ends_with(c.file) ? c.error : 0;
    });
    EXPECT_FALSE(w.BitBtn1Click());
    EXPECT_EQ(faults.failures, 1);
    EXPECT_EQ(Read_Bytes(Output("Horoscop.html")), page);
    EXPECT_EQ(Read_Bytes(Output("Horoscop.jpeg")), picture);
    EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden), files);
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.file)));
    EXPECT_TRUE(messages_->Contains(QStringLiteral("Прогноз не составлен")));
  }
  // Without a fault the new pair is in place.
  ASSERT_TRUE(w.BitBtn1Click());
  EXPECT_NE(Read_Bytes(Output("Horoscop.html")), page);
  EXPECT_NE(Read_Bytes(Output("Horoscop.jpeg")), picture);
  EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden), files);
}

// The page and the picture are made again on every click, so they are
// written without a flush to disk.
TEST_F(Vevedur_Window, The_Pair_Is_Written_Without_A_Flush) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  int pair_steps = 0, pair_flushes = 0;
  TFileFaultInjector faults([&](TFileStep step, const std::string& path) {
    if (path.ends_with("Output/Horoscop.html") || path.ends_with("Output/Horoscop.jpeg")) {
      ++pair_steps;
      if (step == TFileStep::Fsync) ++pair_flushes;
    }
    return 0;
  });
  ASSERT_TRUE(w.BitBtn1Click());
  EXPECT_GT(pair_steps, 0);
  EXPECT_EQ(pair_flushes, 0);
}

// Should the picture not come back either, the box says where its old
// contents are kept.
TEST_F(Vevedur_Window, An_Old_Picture_That_Cannot_Come_Back_Is_Named) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  const std::string picture = Read_Bytes(Output("Horoscop.jpeg"));
  Set_Month(w, 7, 2026);
  messages_->Clear();
  {
    int renames = 0;
    TFileFaultInjector faults([&](TFileStep step, const std::string&) {
      if (step != TFileStep::Rename) return 0;
      ++renames;
      return renames >= 2 ? EIO : 0;  // the page, then the picture's way back
    });
    EXPECT_FALSE(w.BitBtn1Click());
  }
  ASSERT_EQ(messages_->messages.size(), 1u);
  const QString told = messages_->messages[0].text;
  const QRegularExpression kept(QStringLiteral("сохранено в файле (\\S+\\.old)"));
  const QRegularExpressionMatch m = kept.match(told);
  ASSERT_TRUE(m.hasMatch()) << told.toStdString();
  EXPECT_EQ(Read_Bytes(m.captured(1).toStdString()), picture);
}

TEST_F(Vevedur_Window, A_Background_That_Is_No_Picture_Stops_The_Run) {
  Write_Bytes(sys_ + "month.bmp", "not a picture");
  TZ_VevedurForm w;
  w.show();
  EXPECT_FALSE(w.BitBtn1Click());
  EXPECT_TRUE(messages_->Contains(QStringLiteral("month.bmp")));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Output("Horoscop.html"))));
}

TEST_F(Vevedur_Window, Without_A_Person_Nothing_Is_Computed) {
  QFile::remove(QString::fromStdString(sys_ + "Client.dat"));
  TZ_VevedurForm w;
  w.show();
  messages_->Clear();
  EXPECT_FALSE(w.BitBtn1Click());
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Не выбран клиент")));
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(main_ + "Output")));
}

TEST_F(Vevedur_Window, Print_Waits_For_A_Page_Then_Prints_It_Page_By_Page) {
  TRecordingPrinter printer;
  TZ_VevedurForm w;
  w.show();
  EXPECT_FALSE(w.BitBtn4Click());
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Рассчитать")));
  EXPECT_FALSE(w.Open_In_Browser());
  EXPECT_TRUE(help_->opened.empty());

  Set_Month(w, 1, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  messages_->Clear();
  ASSERT_TRUE(w.BitBtn4Click());
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  const std::vector<TPrintRecord> pages = printer.Of(TPrintOp::Document);
  ASSERT_GE(pages.size(), 3u);  // a month of texts is several pages long
  EXPECT_EQ(printer.Of(TPrintOp::New_Page).size(), pages.size() - 1);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].page, static_cast<int>(i) + 1);
    if (i > 0) EXPECT_DOUBLE_EQ(pages[i].y1, pages[i - 1].y2);  // pages follow each other without a gap
  }
  EXPECT_TRUE(pages.front().text.contains(QStringLiteral("Прогноз на 1 января")));
  EXPECT_FALSE(pages.front().text.contains(QStringLiteral("Прогноз на 31 января")));
  QString all;
  for (const TPrintRecord& p : pages) all += p.text + u'\n';
  for (int day = 1; day <= 31; ++day)
    EXPECT_EQ(all.count(QStringLiteral("Прогноз на %1 января").arg(day)), 1) << day;
  EXPECT_TRUE(pages.back().text.contains(QStringLiteral("Как читать прогноз")));

  ASSERT_TRUE(w.Open_In_Browser());
  ASSERT_EQ(help_->opened.size(), 1u);
  EXPECT_EQ(QFileInfo(help_->opened[0]).canonicalFilePath(),
            QFileInfo(QString::fromStdString(Output("Horoscop.html"))).canonicalFilePath());
}

// The month's 780-pixel table shown in a view narrower than it (a window on
// a small screen) prints whole: the printed layout is as wide as its widest
// line, and that width fills the page.
TEST_F(Vevedur_Window, A_Month_Shown_In_A_Narrow_View_Prints_Every_Line_Whole) {
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 1, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  w.WebBrowser1->setFixedWidth(600);
  QApplication::processEvents();
  ASSERT_LT(w.WebBrowser1->document()->textWidth(), 600);
  ASSERT_GT(w.WebBrowser1->document()->documentLayout()->documentSize().width(), 780) << "the table reaches beyond the view";
  TRecordingPrinter printer;
  ASSERT_TRUE(w.BitBtn4Click());
  const std::vector<TPrintRecord> pages = printer.Of(TPrintOp::Document);
  ASSERT_GE(pages.size(), 3u);
  for (const TPrintRecord& p : pages) {
    EXPECT_LE(p.document_size.width(), p.x2 - p.x1) << "page " << p.page;
    EXPECT_NEAR((p.x2 - p.x1) * p.scale, printer.Page_Width_Px(), 1e-6);
  }
}

TEST_F(Vevedur_Window, Printing_Without_A_Printer_Makes_A_Pdf_With_The_Pictures) {
  const QString folder = QString::fromStdString(main_ + "Output/Print");
  Set_Print_Output_Folder(folder);
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  TZ_VevedurForm w;
  w.show();
  Set_Month(w, 3, 2026);
  ASSERT_TRUE(w.BitBtn1Click());
  ASSERT_TRUE(w.BitBtn4Click());
  Set_Print_Output_Folder(QString());
  ASSERT_FALSE(pdf.Last_Pdf_File().isEmpty());
  QFile file(pdf.Last_Pdf_File());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
  EXPECT_GE(bytes.count("/Subtype /Image"), 2);  // the curve and the bars were printed
  // The notice in the third panel: on the windows of a 1024 x 768 and a
  // 1280 x 1024 screen it ends inside the window, cut with an ellipsis
  // where the path is longer than the panel, the whole path in its tooltip.
  const auto* notice = dynamic_cast<const TElidedPanel*>(w.Status_Panels[2]);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->text(), QStringLiteral(" ") + Last_Print_Status());
  EXPECT_EQ(notice->toolTip(), Last_Print_Status());
  EXPECT_TRUE(notice->toolTip().contains(QFileInfo(pdf.Last_Pdf_File()).fileName()));
  for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
    const QSize size = Vevedur_Window_Size(screen.width(), screen.height());
    w.resize(size);
    QApplication::processEvents();
    const QString shown = notice->Shown_Text();
    EXPECT_LE(notice->mapTo(&w, QPoint(0, 0)).x() + notice->width(), w.width()) << screen.width();
    EXPECT_LE(notice->fontMetrics().horizontalAdvance(shown), notice->contentsRect().width()) << screen.width();
    EXPECT_TRUE(shown == notice->text() || shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(notice->text().startsWith(shown.endsWith(QChar(0x2026)) ? shown.chopped(1) : shown));
  }
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (!shots.isEmpty()) QFile::copy(pdf.Last_Pdf_File(), shots + QStringLiteral("/vevedur_print.pdf"));
}

TEST_F(Vevedur_Window, Help_Opens_Topic_470) {
  TZ_VevedurForm w;
  w.show();
  w.BitBtn2Click();
  EXPECT_TRUE(help_->opened.empty());
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Unable to open help file")));
  Write_Bytes(main_ + "Help/470.html", "<html></html>");
  messages_->Clear();
  w.BitBtn2Click();
  ASSERT_EQ(help_->opened.size(), 1u);
  EXPECT_TRUE(help_->opened[0].endsWith(QStringLiteral("Help/470.html")));
  EXPECT_TRUE(messages_->messages.empty()) << Messages();
}

// The window opens at its size for the screen, centred on the screen's
// free area as the other programs' windows are.
TEST_F(Vevedur_Window, Opens_Centred_On_The_Screen) {
  TZ_VevedurForm w;
  w.show();
  QApplication::processEvents();
  ASSERT_NE(w.screen(), nullptr);
  const QRect area = w.screen()->availableGeometry();
  const QSize want = Vevedur_Window_Size(w.screen()->geometry().width(), w.screen()->geometry().height());
  EXPECT_EQ(w.height(), std::min(want.height(), area.height() - 40));
  // The frame inside the free area, as far from its left edge as from its
  // right one and from its top as from its bottom, within the frame's own
  // width.
  const QRect frame = w.frameGeometry();
  EXPECT_TRUE(area.contains(frame));
  const int margin_x = frame.width() - w.width(), margin_y = frame.height() - w.height();
  EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), margin_x + 1);
  EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), margin_y + 1);
}

TEST_F(Vevedur_Window, Fits_Small_And_Large_Screens_Without_Clipping) {
  for (const QSize size : {QSize(1000, 720), QSize(1100, 880), QSize(800, 550)}) {
    TZ_VevedurForm w;
    w.resize(size);
    w.show();
    Set_Month(w, 1, 2026);
    ASSERT_TRUE(w.BitBtn1Click());
    QApplication::processEvents();
    EXPECT_LE(w.minimumSizeHint().width(), size.width());
    for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn5, w.BitBtn2, w.BitBtn3}) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
      EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << b->text().toStdString();
    }
    for (QWidget* g : {static_cast<QWidget*>(w.RadioGroup1), static_cast<QWidget*>(w.RadioGroup2),
                       static_cast<QWidget*>(w.RadioGroup3)}) {
      EXPECT_GE(g->height(), g->sizeHint().height());
      EXPECT_GE(g->width(), g->sizeHint().width());
    }
    EXPECT_GT(w.WebBrowser1->height(), size.height() / 2);
    // ORVALIS_SCREENSHOTS names a folder for a look at the window.
    const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
    if (!shots.isEmpty()) {
      w.grab().save(shots + QStringLiteral("/vevedur_%1x%2.png").arg(size.width()).arg(size.height()));
      QFile::copy(QString::fromStdString(Output("Horoscop.jpeg")), shots + QStringLiteral("/Horoscop.jpeg"));
    }
  }
}

}  // namespace
}  // namespace vevedur_test
