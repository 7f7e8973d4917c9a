#include "printer.h"

#include "message_box.h"
#include "pdf_check.h"
#include "print_service.h"
#include "qt_test_app.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <gtest/gtest.h>

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(main_.isValid());
    Set_Print_Output_Folder(main_.path() + "/Output/Print");
  }
  void TearDown() override {
    Set_Print_Output_Folder(QString());
    Set_Print_Status_Notifier(nullptr);
  }
  QTemporaryDir main_;
};

TEST_F(PrinterTest, RecordingPrinterKeepsPrimitivesInCentimetres) {
  TRecordingPrinter printer;  // 200 x 290 mm at 240 pixels per cm
  ASSERT_EQ(&Printer(), &printer);
  ASSERT_TRUE(Printer().Begin_Doc("ЖРЕБИИ"));
  Printer().font = TFontChoice{"Arial", 12, Font_Bold | Font_Italic, Color_Red};
  Printer().brush = TBrush{Color_White, TBrushStyle::Clear};
  Printer().Text_Out(240, 480, "Жребии");
  Printer().pen = TPen{Color_Blue, 4, TPenStyle::Dot};
  Printer().Line(240, 720, 4560, 720);
  Printer().New_Page();
  Printer().Ellipse(2280, 2400, 2520, 2640);
  Printer().Polyline({{0, 0}, {240, 240}, {480, 0}});
  Printer().Draw_Picture(QRect(0, 0, 480, 240), QImage(8, 4, QImage::Format_RGB32));
  ASSERT_TRUE(Printer().End_Doc());

  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  ASSERT_EQ(printer.records.size(), 8u);
  EXPECT_EQ(printer.records[0].op, TPrintOp::Begin);
  EXPECT_EQ(printer.records[0].text, "ЖРЕБИИ");

  const TPrintRecord* text = printer.Find_Text("Жребии");
  ASSERT_NE(text, nullptr);
  EXPECT_DOUBLE_EQ(text->x1, 1.0);
  EXPECT_DOUBLE_EQ(text->y1, 2.0);
  EXPECT_EQ(text->page, 1);
  EXPECT_EQ(text->font, (TFontChoice{"Arial", 12, Font_Bold | Font_Italic, Color_Red}));
  EXPECT_EQ(text->brush.style, TBrushStyle::Clear);

  const auto lines = printer.Of(TPrintOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].x1, 1.0);
  EXPECT_DOUBLE_EQ(lines[0].y1, 3.0);
  EXPECT_DOUBLE_EQ(lines[0].x2, 19.0);
  EXPECT_DOUBLE_EQ(lines[0].y2, 3.0);
  EXPECT_EQ(lines[0].pen, (TPen{Color_Blue, 4, TPenStyle::Dot}));

  const auto ellipses = printer.Of(TPrintOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].page, 2);
  EXPECT_DOUBLE_EQ(ellipses[0].x1, 9.5);
  EXPECT_DOUBLE_EQ(ellipses[0].y2, 11.0);

  const auto polylines = printer.Of(TPrintOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  ASSERT_EQ(polylines[0].points.size(), 3u);
  EXPECT_EQ(polylines[0].points[1], QPointF(1.0, 1.0));
  EXPECT_EQ(printer.Of(TPrintOp::Picture).at(0).picture_size, QSize(8, 4));
  EXPECT_EQ(printer.Of(TPrintOp::New_Page).size(), 1u);
}

TEST_F(PrinterTest, NothingIsDrawnOutsideAJob) {
  TRecordingPrinter printer;
  Printer().Text_Out(10, 10, "before");
  Printer().Line(0, 0, 10, 10);
  Printer().New_Page();
  EXPECT_FALSE(Printer().End_Doc());
  EXPECT_TRUE(printer.records.empty());
  ASSERT_TRUE(Printer().Begin_Doc());
  EXPECT_FALSE(Printer().Begin_Doc()) << "a second document may not start inside the first";
  Printer().Text_Out(10, 10, "");  // empty text draws nothing
  EXPECT_TRUE(Printer().End_Doc());
  EXPECT_EQ(printer.Of(TPrintOp::Begin).size(), 1u);
  EXPECT_TRUE(printer.Of(TPrintOp::Text).empty());
}

TEST_F(PrinterTest, PrinterThatCannotStartIsReportedAndDrawsNothing) {
  TMessageRecorder messages;
  TRecordingPrinter printer;
  printer.fail_begin = true;
  EXPECT_FALSE(Printer().Begin_Doc());
  EXPECT_FALSE(Printer().Printing());
  Printer().Text_Out(0, 0, "lost");
  EXPECT_FALSE(Printer().End_Doc());
  EXPECT_TRUE(printer.records.empty());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
}

// A print service whose queues are destinations built in memory, as the
// service lists them, and whose devices write a PDF file per queue into a
// folder (a job that began leaves its file there).
class TQueuesInMemory : public TPrintService {
 public:
  explicit TQueuesInMemory(QString folder) : folder_(std::move(folder)) {}

  // A queue whose "printer-is-accepting-jobs" is `accepting`; null: the
  // queue does not say.
  void Add(const char* name, const char* accepting) { queues_.push_back({name, accepting}); }
  QString Job_File(const QString& queue) const { return folder_ + u'/' + queue + QStringLiteral(".pdf"); }

  QString default_queue;
  ipp_status_t last_status = IPP_STATUS_OK;

  QString Default_Queue() const override { return default_queue; }
  std::unique_ptr<QPrinter> Open_Queue(const QString& queue) const override {
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(Job_File(queue));
    return device;
  }
  int Get_Destinations(cups_dest_t** dests) const override {
    *dests = nullptr;
    int count = 0;
    for (const auto& [name, accepting] : queues_) {
      count = cupsAddDest(name.c_str(), nullptr, count, dests);
      cups_dest_t* dest = cupsGetDest(name.c_str(), nullptr, count, *dests);
      if (accepting) {
        dest->num_options = cupsAddOption("printer-is-accepting-jobs", accepting, dest->num_options, &dest->options);
      }
    }
    return count;
  }
  ipp_status_t Last_Status() const override { return last_status; }

 private:
  QString folder_;
  std::vector<std::pair<std::string, const char*>> queues_;
};

// A queue that refuses jobs is named in a box before anything begins; one
// that accepts them, or a printer without a queue (a PDF file), prints as
// ever.
TEST_F(PrinterTest, AQueueThatRefusesJobsBeginsNoJob) {
  struct TCase {
    const char* what;
    QString printer_name;
    const char* accepting;
    bool begun;
  };
  const TCase cases[] = {
      {"refusing", QStringLiteral("Кабинет-2"), "false", false},
      {"accepting", QStringLiteral("Кабинет-2"), "true", true},
      {"no queue", QString(), "false", true},
  };
  for (const TCase& c : cases) {
    TQueuesInMemory queues(main_.path());
    queues.Add("Кабинет-2", c.accepting);
    TPrintServiceOverride service(queues);
    TMessageRecorder messages;
    TRecordingPrinter printer;
    printer.printer_name = c.printer_name;
    EXPECT_EQ(Printer().Begin_Doc("Карта"), c.begun) << c.what;
    EXPECT_EQ(Printer().Printing(), c.begun) << c.what;
    Printer().Text_Out(0, 0, "Карта");
    EXPECT_EQ(Printer().End_Doc(), c.begun) << c.what;
    EXPECT_EQ(printer.jobs_begun, c.begun ? 1 : 0) << c.what;
    EXPECT_EQ(printer.records.empty(), !c.begun) << c.what;
    if (c.begun) {
      EXPECT_TRUE(messages.messages.empty()) << c.what;
    } else {
      ASSERT_EQ(messages.messages.size(), 1u) << c.what;
      EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
      EXPECT_EQ(messages.messages[0].text, QStringLiteral("Принтер Кабинет-2 не принимает задания"));
    }
  }
  // The stand-in ends with its scope: a printer no print service knows is
  // not refused.
  EXPECT_TRUE(Print_Queue_Accepts_Jobs(QStringLiteral("Нет-такого-принтера")));
}

// A queue may take no job though it said it takes jobs when the job began
// (stopped meanwhile, or not for this user): the job's end names the
// printer in a box and reports the failure, so the user does not believe
// the page printed. Every successful answer of the service took the job,
// one that ignored or changed some of its attributes too; no other did.
TEST_F(PrinterTest, AJobTheQueueRefusesAtItsEndIsReported) {
  const struct {
    ipp_status_t at_end;
    bool taken;
  } cases[] = {
      {IPP_STATUS_OK, true},
      {IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, true},
      {IPP_STATUS_OK_CONFLICTING, true},
      {IPP_STATUS_OK_EVENTS_COMPLETE, true},
      {static_cast<ipp_status_t>(0x00FF), true},  // a successful status not named yet
      {static_cast<ipp_status_t>(0x0100), false},
      {IPP_STATUS_REDIRECTION_OTHER_SITE, false},
      {IPP_STATUS_ERROR_NOT_AUTHORIZED, false},
      {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, false},
      {IPP_STATUS_ERROR_INTERNAL, false},
      {IPP_STATUS_CUPS_INVALID, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ippErrorString(c.at_end));
    TQueuesInMemory queues(main_.path());
    queues.Add("Кабинет-2", "true");
    TPrintServiceOverride service(queues);
    TMessageRecorder messages;
    TRecordingPrinter printer;
    printer.printer_name = QStringLiteral("Кабинет-2");
    ASSERT_TRUE(Printer().Begin_Doc("Карта"));
    Printer().Text_Out(0, 0, "Карта");
    queues.last_status = c.at_end;
    EXPECT_EQ(Printer().End_Doc(), c.taken);
    EXPECT_FALSE(Printer().Printing());
    if (c.taken) {
      EXPECT_TRUE(messages.messages.empty());
    } else {
      ASSERT_EQ(messages.messages.size(), 1u);
      EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
      EXPECT_EQ(messages.messages[0].text, QStringLiteral("Принтер Кабинет-2 не принял задание"));
    }
  }
}

// The queue's own word decides: only "false" refuses; a queue that does not
// say, or one the service does not know, is tried.
TEST_F(PrinterTest, TheQueueSaysWhetherItAcceptsJobs) {
  TQueuesInMemory queues(main_.path());
  queues.Add("Кабинет", "true");
  queues.Add("Склад", "false");
  queues.Add("Холл", nullptr);
  TPrintServiceOverride service(queues);
  const struct {
    const char* queue;
    bool accepts;
  } cases[] = {{"Кабинет", true}, {"Склад", false}, {"Холл", true}, {"Нет-такого", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Print_Queue_Accepts_Jobs(QString::fromUtf8(c.queue)), c.accepts) << c.queue;
  }
}

// The system printer on a queue asks it before the job begins and after it
// ends: a refusing queue begins nothing and is named; a job the service did
// not take is named and reported as failed.
TEST_F(PrinterTest, TheSystemPrinterAsksTheQueueWhenAJobBeginsAndEnds) {
  const struct {
    const char* what;
    const char* accepting;
    ipp_status_t at_end;
    bool begun, ended;
    QString message;
  } cases[] = {
      {"accepting", "true", IPP_STATUS_OK, true, true, QString()},
      {"not saying", nullptr, IPP_STATUS_OK, true, true, QString()},
      {"taken with attributes substituted", "true", IPP_STATUS_OK_IGNORED_OR_SUBSTITUTED, true, true, QString()},
      {"refusing", "false", IPP_STATUS_OK, false, false, QStringLiteral("Принтер Лазерный не принимает задания")},
      {"job not taken", "true", IPP_STATUS_ERROR_NOT_AUTHORIZED, true, false,
       QStringLiteral("Принтер Лазерный не принял задание")},
  };
  for (const auto& c : cases) {
    QTemporaryDir folder;
    TQueuesInMemory queues(folder.path());
    queues.Add("Лазерный", c.accepting);
    queues.default_queue = QStringLiteral("Лазерный");
    queues.last_status = c.at_end;
    TPrintServiceOverride service(queues);
    TMessageRecorder messages;
    TQtPrinter printer;
    TPrinterOverride use(printer);

    EXPECT_EQ(Printer().Begin_Doc("Карта"), c.begun) << c.what;
    Printer().Text_Out(100, 100, "Карта");
    EXPECT_EQ(Printer().End_Doc(), c.ended) << c.what;
    EXPECT_EQ(QFile::exists(queues.Job_File("Лазерный")), c.begun) << c.what;
    EXPECT_TRUE(printer.Last_Pdf_File().isEmpty()) << c.what;
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages.messages.empty()) << c.what;
    } else {
      ASSERT_EQ(messages.messages.size(), 1u) << c.what;
      EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error) << c.what;
      EXPECT_EQ(messages.messages[0].text, c.message) << c.what;
    }
  }
}

// A document laid out at the width of the window it is shown in keeps every
// line whole: a table wider than that width widens the printed layout, and
// the whole layout is scaled into the printable width.
TEST_F(PrinterTest, DocumentIsPrintedAtLeastAsWideAsItsWidestContent) {
  QString html = QStringLiteral("<p>Начало месяца</p><table width=\"780\" border=\"1\">");
  for (int row = 1; row <= 120; ++row)
    html += QStringLiteral("<tr><td>День %1</td><td>Прогноз дня %1, самый конец строки</td></tr>").arg(row);
  html += QStringLiteral("</table>");
  struct TCase {
    double text_width;
    double least_width;  // the layout's width is at least this, in document units
  };
  for (const TCase c : {TCase{580, 780}, TCase{1000, 1000}}) {
    QTextDocument page;
    page.setHtml(html);
    page.setTextWidth(c.text_width);
    TRecordingPrinter printer;
    ASSERT_TRUE(Printer().Begin_Doc());
    const int count = Printer().Draw_Document(page);
    Printer().End_Doc();
    const auto pages = printer.Of(TPrintOp::Document);
    ASSERT_GE(count, 2) << c.text_width;
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
    for (const TPrintRecord& p : pages) {
      EXPECT_GE(p.x2 - p.x1, c.least_width) << c.text_width;
      EXPECT_LE(p.document_size.width(), p.x2 - p.x1) << c.text_width;
      EXPECT_NEAR((p.x2 - p.x1) * p.scale, Printer().Page_Width_Px(), 1e-6);
      EXPECT_NEAR((p.y2 - p.y1) * p.scale, Printer().Page_Height_Px(), 1e-6);  // no page numbers asked
    }
    EXPECT_EQ(page.textWidth(), c.text_width) << "the shown document keeps its layout";
    EXPECT_TRUE(printer.Of(TPrintOp::Text).empty());
  }
}

// At the page's width a document prints its fonts at their point sizes,
// its lines wrapped to the page whatever wrapping the document has on the
// screen (a text editor shows a very long line unwrapped), and numbers each
// page at its foot, a blank line under the page's text.
TEST_F(PrinterTest, DocumentAtThePageWidthKeepsItsFontSizeAndNumbersItsPages) {
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSize(11);
  QStringList lines;
  for (int n = 1; n <= 150; ++n) lines << QStringLiteral("Строка %1").arg(n);
  lines[41] = QStringLiteral("слово ").repeated(60);  // wider than the page: wrapped
  for (const QTextOption::WrapMode wrap : {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::NoWrap}) {
    SCOPED_TRACE(wrap == QTextOption::NoWrap ? "unwrapped on the screen" : "wrapped on the screen");
    QTextDocument text;
    text.setDefaultFont(courier);
    QTextOption option;
    option.setWrapMode(wrap);
    text.setDefaultTextOption(option);
    text.setPlainText(lines.join(u'\n'));

    TRecordingPrinter printer;  // 200 x 290 mm, 240 pixels per cm
    ASSERT_TRUE(Printer().Begin_Doc());
    Printer().font = TFontChoice{"Arial", 14, Font_Bold, Color_Red};
    Printer().brush = TBrush{Color_Yellow, TBrushStyle::Solid};
    const int count = Printer().Draw_Document(text, {.page_width = true, .page_numbers = true});
    EXPECT_EQ(Printer().font, (TFontChoice{"Arial", 14, Font_Bold, Color_Red})) << "the canvas keeps its state";
    EXPECT_EQ(Printer().brush, (TBrush{Color_Yellow, TBrushStyle::Solid}));
    Printer().End_Doc();
    EXPECT_EQ(text.defaultTextOption().wrapMode(), wrap) << "the shown document keeps its wrapping";

    const auto pages = printer.Of(TPrintOp::Document);
    const auto numbers = printer.Of(TPrintOp::Text);
    ASSERT_GE(count, 2);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
    ASSERT_EQ(numbers.size(), pages.size());
    QStringList printed;
    for (int i = 0; i < count; ++i) {
      const TPrintRecord& p = pages[static_cast<std::size_t>(i)];
      const TPrintRecord& number = numbers[static_cast<std::size_t>(i)];
      printed << p.text;
      EXPECT_EQ(p.page, i + 1);
      // 200 mm in 20ths of a point, not widened: a point of the font is a
      // point on the page.
      EXPECT_NEAR(p.x2 - p.x1, 200 / 25.4 * 1440, 1e-6) << "the page's width, not widened";
      EXPECT_NEAR((p.x2 - p.x1) * p.scale, 4800, 1e-6);
      // The number: centred at the foot, below the text with a line between.
      EXPECT_EQ(number.page, i + 1);
      EXPECT_EQ(number.text, QString::number(i + 1));
      EXPECT_EQ(number.font, (TFontChoice{courier.family(), 11, Font_Regular, Color_Black}));
      EXPECT_EQ(number.brush.style, TBrushStyle::Clear);
      const QSizeF number_pt = Text_Size_Points(number.font, number.text);
      const double line_px = number_pt.height() / 72 * 2.54 * 240;
      EXPECT_GE(number.p1.y(), (p.y2 - p.y1) * p.scale + line_px);
      EXPECT_LE(number.p1.y() + line_px, 6960.0);
      EXPECT_GE(number.p1.y() + line_px, 6960.0 - 1) << "at the foot";
      EXPECT_NEAR(number.p1.x() + number_pt.width() / 72 * 2.54 * 240 / 2, 2400, 1.0);
    }
    EXPECT_EQ(printed.join(u'\n'), lines.join(u'\n'));
  }
}

TEST_F(PrinterTest, PrinterWithoutSizeRecordsNoNaN) {
  TRecordingPrinter printer(0, 0, 0, 0);
  ASSERT_TRUE(Printer().Begin_Doc());
  Printer().Line(10, 10, 20, 20);
  Printer().End_Doc();
  const auto lines = printer.Of(TPrintOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x2, 0.0);
  EXPECT_EQ(lines[0].y2, 0.0);
}

TEST_F(PrinterTest, OverridesNest) {
  TRecordingPrinter outer;
  {
    TRecordingPrinter inner;
    EXPECT_EQ(&Printer(), &inner);
  }
  EXPECT_EQ(&Printer(), &outer);
}

int Count_Pages(const QByteArray& pdf) {
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
                          pdf.count("/Type /Page>"));
}

TEST_F(PrinterTest, PdfJobProducesAFileAndSaysWhere) {
  QString status;
  Set_Print_Status_Notifier([&status](const QString& text) { status = text; });
  TMessageRecorder messages;
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  EXPECT_NEAR(Printer().Page_Width_Mm(), 200.0, 0.01);
  EXPECT_NEAR(Printer().Page_Height_Mm(), 287.0, 0.01);
  EXPECT_NEAR(Printer().Page_Width_Px() / (Printer().Page_Width_Mm() / 10.0), 600 / 2.54, 0.5);

  ASSERT_TRUE(Printer().Begin_Doc("ЖРЕБИИ"));
  Printer().font = TFontChoice{"Arial", 10, Font_Italic, Color_Black};
  Printer().Text_Out(236, 236, "Иванов Иван  01.01.1970");
  Printer().pen = TPen{Color_Black, 2, TPenStyle::Solid};
  Printer().Line(236, 300, 4488, 300);
  Printer().brush = TBrush{Color_Yellow, TBrushStyle::Solid};
  Printer().Ellipse(1000, 1000, 3000, 3000);
  Printer().New_Page();
  Printer().Rectangle(100, 100, 900, 500);
  ASSERT_TRUE(Printer().End_Doc());

  const QString file = pdf.Last_Pdf_File();
  ASSERT_FALSE(file.isEmpty());
  const QFileInfo info(file);
  EXPECT_EQ(info.absolutePath(), QDir(main_.path() + "/Output/Print").absolutePath());
  EXPECT_TRUE(info.fileName().startsWith("ЖРЕБИИ-")) << file.toStdString();
  EXPECT_TRUE(info.fileName().endsWith(".pdf"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 1000);
  EXPECT_EQ(Count_Pages(bytes), 2);
  EXPECT_TRUE(status.contains(QDir::toNativeSeparators(file))) << status.toStdString();
  EXPECT_EQ(Last_Print_Status(), status);
  // The status line may be too narrow: a box says where the page went.
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Information);
  EXPECT_EQ(messages.messages[0].text,
            QStringLiteral(" Принтер недоступен. Страница сохранена в файл ") + QDir::toNativeSeparators(file) + u' ');

  // A second job makes a second file; the first stays.
  ASSERT_TRUE(Printer().Begin_Doc("ЖРЕБИИ"));
  Printer().Text_Out(0, 0, "x");
  ASSERT_TRUE(Printer().End_Doc());
  EXPECT_NE(pdf.Last_Pdf_File(), file);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(QFile::exists(pdf.Last_Pdf_File()));
}

// A line or polyline that does not leave its point (the pages draw one to
// choose the frame's pen) puts nothing into the PDF file a reader refuses;
// the lines around it are drawn.
TEST_F(PrinterTest, PointLinesLeaveThePdfReadable) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  QTemporaryDir folder;
  const QString file = pdf_check::Print_To_Pdf(folder, [] {
    if (!Printer().Begin_Doc("Линии")) return false;
    Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Printer().Line(500, 500, 500, 500);
    Printer().Polyline({{600, 600}, {600, 600}, {600, 600}});
    Printer().Line(500, 700, 1500, 700);
    Printer().Polyline({{600, 800}, {900, 900}});
    return Printer().End_Doc();
  });
  ASSERT_FALSE(file.isEmpty());
  EXPECT_EQ(pdf_check::Reader_Complaints(file).toStdString(), "");
}

TEST_F(PrinterTest, PdfFolderThatCannotBeMadeIsReported) {
  test_files::Write_Bytes(main_.path() + "/Output", "");  // a file where the folder should be
  TMessageRecorder messages;
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  EXPECT_FALSE(Printer().Begin_Doc("Page"));
  Printer().Text_Out(0, 0, "lost");
  EXPECT_FALSE(Printer().End_Doc());
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.contains("Output")) << messages.messages[0].text.toStdString();
}

TEST_F(PrinterTest, WithoutAPrinterTheSystemPrinterWritesToTheMainFolder) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  Set_Print_Output_Folder(QString());
  TMessageRecorder messages;  // the box that names the file
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(main_.path()));
  const bool begun = Printer().Begin_Doc("Chart");
  Printer().Text_Out(100, 100, "Карта");
  const bool ended = Printer().End_Doc();
  QDir::setCurrent(saved);
  ASSERT_TRUE(begun);
  ASSERT_TRUE(ended);
  const QStringList files = QDir(main_.path() + "/Output/Print").entryList({"Chart-*.pdf"}, QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_GT(QFileInfo(main_.path() + "/Output/Print/" + files[0]).size(), 0);
  EXPECT_GT(Printer().Page_Width_Mm(), 0.0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(files[0]));
}

}  // namespace
