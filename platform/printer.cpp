#include "printer.h"

#include "files.h"
#include "message_box.h"
#include "print_service.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <QPrinter>
#include <QPrinterInfo>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cstring>
#include <cups/cups.h>

// ---------------------------------------------------------------- TPrinter

bool TPrinter::Begin_Doc(const QString& title) {
  if (printing_) return false;
  if (!Do_Begin(title)) return false;
  printing_ = true;
  page_ = 1;
  pen_pos_ = QPoint();
  return true;
}

void TPrinter::New_Page() {
  if (!printing_) return;
  Do_New_Page();
  ++page_;
}

bool TPrinter::End_Doc() {
  if (!printing_) return false;
  const bool ok = Do_End();
  printing_ = false;
  page_ = 0;
  return ok;
}

void TPrinter::Text_Out(int x, int y, const QString& text) {
  if (!printing_ || text.isEmpty()) return;
  Do_Text(x, y, text);
}

void TPrinter::Line_To(int x, int y) {
  if (printing_) Do_Line(pen_pos_, QPoint(x, y));
  pen_pos_ = QPoint(x, y);
}

void TPrinter::Line(int x1, int y1, int x2, int y2) {
  Move_To(x1, y1);
  Line_To(x2, y2);
}

void TPrinter::Polyline(const std::vector<QPoint>& points) {
  if (!printing_ || points.size() < 2) return;
  Do_Polyline(points);
}

void TPrinter::Ellipse(int x1, int y1, int x2, int y2) {
  if (printing_) Do_Ellipse(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void TPrinter::Rectangle(int x1, int y1, int x2, int y2) {
  if (printing_) Do_Rectangle(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void TPrinter::Fill_Rect(int x1, int y1, int x2, int y2) {
  if (printing_) Do_Fill(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void TPrinter::Draw_Picture(const QRect& box, const QImage& picture) {
  if (printing_ && !picture.isNull()) Do_Picture(box, picture);
}

namespace {
// The device a document is laid out on at the page's width: fonts in points
// are resolved to whole pixels at its resolution, 20 pixels a point, so that
// a font of whole points keeps its size exactly (on a screen an 11-point
// font is laid out 15 pixels high, 11.25 points).
constexpr int kPageLayoutDotsPerInch = 72 * 20;
QPaintDevice& Page_Layout_Device() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dots_per_meter = static_cast<int>(std::lround(kPageLayoutDotsPerInch / 0.0254));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    return image;
  }();
  return device;
}
}  // namespace

int TPrinter::Draw_Document(const QTextDocument& document, const TDocumentPages& pages) {
  if (!printing_) return 0;
  const int page_width = Page_Width_Px();
  const int page_height = Page_Height_Px();
  if (page_width <= 0 || page_height <= 0) return 0;
  // A copy, so that the document on screen keeps its own layout; the copy
  // keeps its pictures and its base for relative names.
  std::unique_ptr<QTextDocument> copy(document.clone());
  double width = 0;
  if (pages.page_width && Page_Width_Mm() > 0) {
    copy->documentLayout()->setPaintDevice(&Page_Layout_Device());
    width = Page_Width_Mm() / 25.4 * kPageLayoutDotsPerInch;
    // The page wraps every line, however the document is shown: a text
    // editor shows a very long line unwrapped, and laid out so, that line
    // would set the width the page is scaled to.
    QTextOption option = copy->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    copy->setDefaultTextOption(option);
  } else {
    width = document.textWidth() > 0 ? document.textWidth() : document.idealWidth();
  }
  if (width <= 0) width = 800;

  // The page numbers' band: the number's line and a blank line above it.
  TFontChoice number_font{document.defaultFont().family(), document.defaultFont().pointSize(), Font_Regular,
                          Color_Black};
  if (number_font.size <= 0) number_font.size = 10;
  const double dots_per_point_x = Page_Width_Mm() > 0 ? page_width / (Page_Width_Mm() / 25.4 * 72) : 0;
  const double dots_per_point_y = Page_Height_Mm() > 0 ? page_height / (Page_Height_Mm() / 25.4 * 72) : 0;
  const int number_height =
      pages.page_numbers ? static_cast<int>(std::ceil(Text_Size_Points(number_font, QStringLiteral("0")).height() *
                                                      dots_per_point_y))
                         : 0;
  const int text_height = page_height - 2 * number_height;
  if (text_height <= 0) return 0;

  // Content wider than the width (a fixed-size table of a page shown in a
  // narrow window) would lose its right part: the pages take its width, and
  // the copy is laid out again at it. Otherwise the copy is laid out once
  // (a long line without a blank takes seconds).
  double scale = page_width / width;
  copy->setPageSize(QSizeF(width, text_height / scale));
  if (const double widest = copy->documentLayout()->documentSize().width(); widest > width) {
    width = widest;
    scale = page_width / width;
    copy->setPageSize(QSizeF(width, text_height / scale));
  }
  const double height = text_height / scale;
  const int count = std::max(copy->pageCount(), 1);
  // A paragraph taller than a page is drawn on each of its pages, and each
  // drawing would make its glyphs again from the whole paragraph (a layout
  // lets them go once drawn): such a paragraph keeps them while it prints.
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    if (copy->documentLayout()->blockBoundingRect(block).height() > height) block.layout()->setCacheEnabled(true);
  }
  const TFontChoice saved_font = font;
  const TBrush saved_brush = brush;
  for (int i = 0; i < count; ++i) {
    if (i > 0) New_Page();
    Do_Document_Page(*copy, QRectF(0, i * height, width, height), scale);
    if (pages.page_numbers) {
      const QString number = QString::number(i + 1);
      font = number_font;
      brush.style = TBrushStyle::Clear;
      const int number_width =
          static_cast<int>(std::lround(Text_Size_Points(number_font, number).width() * dots_per_point_x));
      Text_Out((page_width - number_width) / 2, page_height - number_height, number);
    }
  }
  font = saved_font;
  brush = saved_brush;
  return count;
}

// ---------------------------------------------------- the printer in force

namespace {
TPrinter* g_override = nullptr;
std::function<void(const QString&)> g_status_notifier;
QString g_last_status;
QString g_output_folder;

void Report_Status(const QString& text) {
  g_last_status = text;
  if (g_status_notifier) g_status_notifier(text);
}
}  // namespace

TPrinter& Printer() {
  if (g_override) return *g_override;
  // Never destroyed: its device must not outlive the application object at
  // program exit.
  static TQtPrinter* system_printer = new TQtPrinter;
  return *system_printer;
}

TPrinterOverride::TPrinterOverride(TPrinter& printer) : previous_(g_override) { g_override = &printer; }
TPrinterOverride::~TPrinterOverride() { g_override = previous_; }

// ------------------------------------------------------------ the queue

namespace {
// The system's print service: CUPS, through Qt for its devices.
class TCupsService : public TPrintService {
 public:
  QString Default_Queue() const override { return QPrinterInfo::defaultPrinter().printerName(); }
  std::unique_ptr<QPrinter> Open_Queue(const QString& queue) const override {
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
  }
  int Get_Destinations(cups_dest_t** dests) const override { return cupsGetDests2(CUPS_HTTP_DEFAULT, dests); }
  ipp_status_t Last_Status() const override { return cupsLastError(); }
};

const TPrintService* g_service_override = nullptr;

// The print service's word on the queue: its "printer-is-accepting-jobs".
bool Cups_Queue_Accepts_Jobs(const QString& printer) {
  cups_dest_t* dests = nullptr;
  const int count = Print_Service().Get_Destinations(&dests);
  const QByteArray name = printer.toUtf8();
  const cups_dest_t* dest = cupsGetDest(name.constData(), nullptr, count, dests);
  const char* accepting =
      dest ? cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options) : nullptr;
  const bool refuses = accepting && std::strcmp(accepting, "false") == 0;
  cupsFreeDests(count, dests);
  return !refuses;
}

// Whether a job may begin on the printer; a refusing queue is named in a box.
bool Queue_Takes_Job(const QString& printer) {
  if (Print_Queue_Accepts_Jobs(printer)) return true;
  Show_Error(QStringLiteral("Принтер ") + printer + QStringLiteral(" не принимает задания"));
  return false;
}

// Whether the job just handed over was taken; a refused one is named in a box.
bool Queue_Took_Job(const QString& printer) {
  if (Print_Service_Took_Job(printer)) return true;
  Show_Error(QStringLiteral("Принтер ") + printer + QStringLiteral(" не принял задание"));
  return false;
}
}  // namespace

const TPrintService& Print_Service() {
  if (g_service_override) return *g_service_override;
  static const TCupsService cups;
  return cups;
}

TPrintServiceOverride::TPrintServiceOverride(const TPrintService& service) : previous_(g_service_override) {
  g_service_override = &service;
}
TPrintServiceOverride::~TPrintServiceOverride() { g_service_override = previous_; }

bool Print_Queue_Accepts_Jobs(const QString& printer) { return Cups_Queue_Accepts_Jobs(printer); }

bool Print_Service_Took_Job(const QString&) {
  // Qt hands the job to CUPS when the painter ends and drops CUPS's answer;
  // that answer is CUPS's last status in this thread. Every status of the
  // successful class (0x0000-0x00FF) took the job, those CUPS names (the
  // job taken with attributes ignored or substituted) and any it may add.
  const ipp_status_t status = Print_Service().Last_Status();
  return status >= IPP_STATUS_OK && status < 0x0100;
}

void Set_Print_Status_Notifier(std::function<void(const QString&)> notifier) {
  g_status_notifier = std::move(notifier);
}

QString Last_Print_Status() { return g_last_status; }

void Set_Print_Output_Folder(const QString& folder) { g_output_folder = folder; }

QString Print_Output_Folder() {
  if (!g_output_folder.isEmpty()) return g_output_folder;
  return QString::fromStdString(Join_Path(QDir::currentPath().toStdString(), "Output/Print"));
}

// -------------------------------------------------------------- TQtPrinter

struct TQtPrinter::TDevice {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  bool pdf = false;
  QString queue;  // the printer's queue; empty for a PDF file
};

namespace {
// A file name part made of the job title: letters, digits, '-' and '_'.
QString File_Stem(const QString& title) {
  QString stem = title.trimmed();
  if (stem.isEmpty()) stem = QCoreApplication::applicationName().trimmed();
  if (stem.isEmpty()) stem = QStringLiteral("Print");
  for (QChar& c : stem) {
    if (!c.isLetterOrNumber() && c != u'-' && c != u'_') c = u'_';
  }
  return stem.left(60);
}

QString New_Pdf_Path(const QString& folder, const QString& title) {
  const QString base =
      folder + u'/' + File_Stem(title) + u'-' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = base + QStringLiteral(".pdf");
  for (int n = 2; QFileInfo::exists(path); ++n) path = base + u'-' + QString::number(n) + QStringLiteral(".pdf");
  return path;
}

std::unique_ptr<QPrinter> Make_Pdf_Printer() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
  return printer;
}
}  // namespace

TQtPrinter::TQtPrinter(TTarget target) : target_(target) {}
TQtPrinter::~TQtPrinter() {
  if (device_ && device_->painter.isActive()) device_->painter.end();
}

TQtPrinter::TDevice& TQtPrinter::Device() const {
  if (!device_) {
    device_ = std::make_unique<TDevice>();
    device_->queue = target_ == TTarget::Pdf ? QString() : Print_Service().Default_Queue();
    if (device_->queue.isEmpty()) {
      device_->printer = Make_Pdf_Printer();
      device_->pdf = true;
    } else {
      device_->printer = Print_Service().Open_Queue(device_->queue);
      device_->printer->setFullPage(false);
    }
  }
  return *device_;
}

double TQtPrinter::Page_Width_Mm() const {
  return Device().printer->pageRect(QPrinter::Millimeter).width();
}
double TQtPrinter::Page_Height_Mm() const {
  return Device().printer->pageRect(QPrinter::Millimeter).height();
}
int TQtPrinter::Page_Width_Px() const { return Device().printer->width(); }
int TQtPrinter::Page_Height_Px() const { return Device().printer->height(); }

bool TQtPrinter::Do_Begin(const QString& title) {
  // The installed printers may have changed since the last job.
  device_.reset();
  TDevice& d = Device();
  last_pdf_.clear();
  d.printer->setDocName(title.isEmpty() ? QCoreApplication::applicationName() : title);
  if (d.pdf) {
    const QString folder = Print_Output_Folder();
    if (!Make_Folders(folder.toStdString())) {
      Show_Error(QStringLiteral("Не удалось создать папку для печати в файл: ") + QDir::toNativeSeparators(folder));
      return false;
    }
    const QString path = New_Pdf_Path(folder, title);
    d.printer->setOutputFileName(path);
    if (!d.painter.begin(d.printer.get())) {
      Show_Error(QStringLiteral("Не удалось создать файл печати ") + QDir::toNativeSeparators(path));
      return false;
    }
    last_pdf_ = path;
    return true;
  }
  if (!Queue_Takes_Job(d.queue)) return false;
  if (!d.painter.begin(d.printer.get())) {
    Show_Error(QStringLiteral("Не удалось начать печать на принтере ") + d.queue);
    return false;
  }
  return true;
}

void TQtPrinter::Do_New_Page() { Device().printer->newPage(); }

bool TQtPrinter::Do_End() {
  TDevice& d = Device();
  const bool ok = d.painter.end();
  if (!ok) {
    Show_Error(QStringLiteral("Ошибка принтера: задание не завершено"));
    return false;
  }
  if (!d.pdf && !Queue_Took_Job(d.queue)) return false;
  // No printer was found: none is installed, or the print service is
  // stopped, which the program cannot tell apart.
  if (d.pdf && !last_pdf_.isEmpty()) {
    const QString text =
        QStringLiteral("Принтер недоступен. Страница сохранена в файл ") + QDir::toNativeSeparators(last_pdf_);
    Report_Status(text);
    // The status line may be too narrow for the whole path: say it where it
    // can be read in full.
    Show_Info(u' ' + text + u' ');
  }
  return true;
}

void TQtPrinter::Apply_Pen() {
  QPainter& p = Device().painter;
  if (pen.style == TPenStyle::Clear) {
    p.setPen(Qt::NoPen);
    return;
  }
  QPen qpen(To_QColor(pen.color));
  qpen.setWidth(std::max(pen.width, 1));
  qpen.setStyle(To_Qt_Pen_Style(pen.style));
  p.setPen(qpen);
}

void TQtPrinter::Apply_Brush() {
  QPainter& p = Device().painter;
  if (brush.style == TBrushStyle::Clear) p.setBrush(Qt::NoBrush);
  else p.setBrush(To_QColor(brush.color));
}

void TQtPrinter::Do_Text(int x, int y, const QString& text) {
  QPainter& p = Device().painter;
  QFont qfont = Make_QFont(font);
  qfont.setPointSizeF(std::max(font.size, 1));
  p.setFont(qfont);
  const QFontMetrics metrics = p.fontMetrics();
  if (brush.style == TBrushStyle::Solid) {
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), To_QColor(brush.color));
  }
  p.setPen(To_QColor(font.color));
  p.drawText(QPoint(x, y + metrics.ascent()), text);
}

void TQtPrinter::Do_Line(QPoint from, QPoint to) {
  Apply_Pen();
  // A line from a point to itself only chooses the pen (as the pages use
  // it) and draws nothing: drawn, it becomes a path without a current point
  // in a PDF file, which a PDF reader reports.
  if (from == to) return;
  Device().painter.drawLine(from, to);
}

void TQtPrinter::Do_Polyline(const std::vector<QPoint>& points) {
  Apply_Pen();
  // The same for a polyline that never leaves its first point.
  if (std::all_of(points.begin(), points.end(), [&](const QPoint& q) { return q == points.front(); })) return;
  Device().painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void TQtPrinter::Do_Ellipse(const QRect& box) {
  Apply_Pen();
  Apply_Brush();
  Device().painter.drawEllipse(box.normalized());
}

void TQtPrinter::Do_Rectangle(const QRect& box) {
  Apply_Pen();
  Apply_Brush();
  Device().painter.drawRect(box.normalized());
}

void TQtPrinter::Do_Fill(const QRect& box) {
  if (brush.style == TBrushStyle::Clear) return;
  Device().painter.fillRect(box.normalized(), To_QColor(brush.color));
}

void TQtPrinter::Do_Picture(const QRect& box, const QImage& picture) {
  Device().painter.drawImage(box.normalized(), picture);
}

void TQtPrinter::Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) {
  QPainter& p = Device().painter;
  p.save();
  p.scale(scale, scale);
  p.translate(-source.topLeft());
  p.setClipRect(source);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = source;
  context.palette.setColor(QPalette::Text, Qt::black);
  document.documentLayout()->draw(&p, context);
  p.restore();
}

// -------------------------------------------------------- TRecordingPrinter

TRecordingPrinter::TRecordingPrinter(double width_mm, double height_mm, int width_px, int height_px)
    : width_mm_(width_mm), height_mm_(height_mm), width_px_(width_px), height_px_(height_px), override_(*this) {}

TRecordingPrinter::~TRecordingPrinter() = default;

double TRecordingPrinter::Cm_X(int px) const {
  return width_px_ > 0 ? px * width_mm_ / (10.0 * width_px_) : 0.0;
}
double TRecordingPrinter::Cm_Y(int px) const {
  return height_px_ > 0 ? px * height_mm_ / (10.0 * height_px_) : 0.0;
}

TPrintRecord TRecordingPrinter::Make(TPrintOp op, QPoint a, QPoint b) const {
  TPrintRecord r;
  r.op = op;
  r.page = Page_Number();
  r.p1 = a;
  r.p2 = b;
  r.x1 = Cm_X(a.x());
  r.y1 = Cm_Y(a.y());
  r.x2 = Cm_X(b.x());
  r.y2 = Cm_Y(b.y());
  r.pen = pen;
  r.brush = brush;
  r.font = font;
  return r;
}

bool TRecordingPrinter::Do_Begin(const QString& title) {
  if (!printer_name.isEmpty() && !Queue_Takes_Job(printer_name)) return false;
  if (fail_begin) {
    Show_Error(QStringLiteral("Не удалось начать печать на принтере"));
    return false;
  }
  ++jobs_begun;
  TPrintRecord r = Make(TPrintOp::Begin);
  r.page = 1;
  r.text = title;
  records.push_back(r);
  return true;
}

void TRecordingPrinter::Do_New_Page() {
  TPrintRecord r = Make(TPrintOp::New_Page);
  r.page = Page_Number() + 1;
  records.push_back(r);
}

bool TRecordingPrinter::Do_End() {
  ++jobs_ended;
  records.push_back(Make(TPrintOp::End));
  return printer_name.isEmpty() || Queue_Took_Job(printer_name);
}

void TRecordingPrinter::Do_Text(int x, int y, const QString& text) {
  TPrintRecord r = Make(TPrintOp::Text, QPoint(x, y), QPoint(x, y));
  r.text = text;
  records.push_back(r);
}

void TRecordingPrinter::Do_Line(QPoint from, QPoint to) { records.push_back(Make(TPrintOp::Line, from, to)); }

void TRecordingPrinter::Do_Polyline(const std::vector<QPoint>& points) {
  TPrintRecord r = Make(TPrintOp::Polyline, points.front(), points.back());
  for (const QPoint& p : points) r.points.emplace_back(Cm_X(p.x()), Cm_Y(p.y()));
  records.push_back(r);
}

void TRecordingPrinter::Do_Ellipse(const QRect& box) {
  records.push_back(Make(TPrintOp::Ellipse, box.topLeft(), box.bottomRight()));
}

void TRecordingPrinter::Do_Rectangle(const QRect& box) {
  records.push_back(Make(TPrintOp::Rectangle, box.topLeft(), box.bottomRight()));
}

void TRecordingPrinter::Do_Fill(const QRect& box) {
  records.push_back(Make(TPrintOp::Fill, box.topLeft(), box.bottomRight()));
}

void TRecordingPrinter::Do_Picture(const QRect& box, const QImage& picture) {
  TPrintRecord r = Make(TPrintOp::Picture, box.topLeft(), box.bottomRight());
  r.picture_size = picture.size();
  records.push_back(r);
}

void TRecordingPrinter::Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) {
  TPrintRecord r = Make(TPrintOp::Document);
  r.x1 = source.left();
  r.y1 = source.top();
  r.x2 = source.right();
  r.y2 = source.bottom();
  r.scale = scale;
  QAbstractTextDocumentLayout* layout = document.documentLayout();
  r.document_size = layout->documentSize();
  QStringList blocks;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    const double top = layout->blockBoundingRect(b).top();
    if (top >= source.top() && top < source.bottom()) blocks << b.text();
  }
  r.text = blocks.join(u'\n');
  records.push_back(r);
}

std::vector<TPrintRecord> TRecordingPrinter::Of(TPrintOp op) const {
  std::vector<TPrintRecord> out;
  for (const auto& r : records) {
    if (r.op == op) out.push_back(r);
  }
  return out;
}

const TPrintRecord* TRecordingPrinter::Find_Text(const QString& text) const {
  for (const auto& r : records) {
    if (r.op == TPrintOp::Text && r.text == text) return &r;
  }
  return nullptr;
}
