// The printer the pages are printed on, without a print dialog.
//
// Printer() is the printer in force: the system's default printer, or, when
// no printer is installed, a PDF file per job in <main>/Output/Print/ (the
// status notifier says where it went). A TRecordingPrinter takes its place
// while it lives and keeps every primitive in centimetres for tests.
//
// A job is Begin_Doc, drawing, New_Page as needed, End_Doc. The device keeps
// pen, brush and font between calls as a printer canvas does, so a primitive
// may rely on what the previous one set. Coordinates are device pixels of the
// printable area (origin at its top-left corner); font sizes are points; pen
// widths are device pixels. Drawing outside a job draws nothing.
#pragma once
#include "paint_types.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QTextDocument;

// How TPrinter::Draw_Document lays a document out on the pages.
struct TDocumentPages {
  // False: at the document's own width (its text width, else its ideal
  // width), as a page shown in a window. True: at the printable width in
  // millimetres, so that every font prints at its own point size, and every
  // line wrapped at that width whatever wrapping the document has on the
  // screen (a text editor shows a very long line unwrapped).
  bool page_width = false;
  // Each page's number centred at its foot in the document's font, a blank
  // line below the page's text.
  bool page_numbers = false;
};

class TPrinter {
 public:
  virtual ~TPrinter() = default;

  // Starts a document. False when no device could be opened (the user has
  // been told why) or a document is already open (nothing changes then).
  bool Begin_Doc(const QString& title = QString());
  // Ends the page and starts the next one of the same document.
  void New_Page();
  // Ends the document. False when the device reported a failure.
  bool End_Doc();
  bool Printing() const { return printing_; }
  // 1 for the first page of the open document, 0 when none is open.
  int Page_Number() const { return page_; }

  // Device capabilities: the printable area in millimetres and in pixels.
  // All four are 0 when no device can report them.
  virtual double Page_Width_Mm() const = 0;
  virtual double Page_Height_Mm() const = 0;
  virtual int Page_Width_Px() const = 0;
  virtual int Page_Height_Px() const = 0;

  // Canvas state.
  TPen pen;
  TBrush brush;
  TFontChoice font;

  // Text with its top-left corner at (x, y) in the current font; with a solid
  // brush its box is filled with the brush colour first. Empty text draws
  // nothing.
  void Text_Out(int x, int y, const QString& text);
  void Move_To(int x, int y) { pen_pos_ = QPoint(x, y); }
  void Line_To(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Polyline(const std::vector<QPoint>& points);
  // The ellipse in the box (x1, y1)-(x2, y2): brush inside, pen around.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  // The box filled with the brush, no outline.
  void Fill_Rect(int x1, int y1, int x2, int y2);
  // A picture scaled into the box.
  void Draw_Picture(const QRect& box, const QImage& picture);
  // A document (a page of HTML, a plain text) from the top of the current
  // page on, cut into pages of the printable height; each further page is
  // begun with New_Page. It is laid out at the width `pages` asks for, or
  // wider where its widest content (a table or picture of fixed size, a word
  // that cannot be broken) needs more, so that no line is cut at the right
  // edge; that width is scaled to fill the printable width. The number of
  // pages drawn; 0 outside a job or on a device without a size.
  int Draw_Document(const QTextDocument& document, const TDocumentPages& pages = {});

 protected:
  virtual bool Do_Begin(const QString& title) = 0;
  virtual void Do_New_Page() = 0;
  virtual bool Do_End() = 0;
  virtual void Do_Text(int x, int y, const QString& text) = 0;
  virtual void Do_Line(QPoint from, QPoint to) = 0;
  virtual void Do_Polyline(const std::vector<QPoint>& points) = 0;
  virtual void Do_Ellipse(const QRect& box) = 0;
  virtual void Do_Rectangle(const QRect& box) = 0;
  virtual void Do_Fill(const QRect& box) = 0;
  virtual void Do_Picture(const QRect& box, const QImage& picture) = 0;
  // Draws the part `source` of a paginated document (document units) at the
  // top-left corner of the page, each unit `scale` device pixels. A document
  // unit is a pixel of the screen's resolution at the document's own width,
  // a 1440th of an inch (a twentieth of a point) at the page's width.
  virtual void Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) = 0;

 private:
  bool printing_ = false;
  int page_ = 0;
  QPoint pen_pos_;
};

// The printer in force.
TPrinter& Printer();

// While an instance lives, Printer() is the given printer.
class TPrinterOverride {
 public:
  explicit TPrinterOverride(TPrinter& printer);
  ~TPrinterOverride();
  TPrinterOverride(const TPrinterOverride&) = delete;
  TPrinterOverride& operator=(const TPrinterOverride&) = delete;

 private:
  TPrinter* previous_;
};

// Whether the named printer's queue takes jobs now; asked before a job on a
// printer begins. The print service (print_service.h) is asked; where it
// cannot tell (it does not answer, it knows no such queue) the answer is yes,
// and beginning the job finds out. A queue that refuses is named in an error box by the
// printer, and no job begins.
bool Print_Queue_Accepts_Jobs(const QString& printer);

// Whether the print service took the job just handed to the named printer:
// a queue may refuse a job as it arrives though it said it takes jobs (it
// was stopped meanwhile, the user may not print on it). Asked when a job on
// a printer ends; any successful status of the service (the job taken as
// it came, or with some of its attributes ignored or substituted) took it.
// A refused job is named in an error box by the printer, and the job's end
// reports a failure.
bool Print_Service_Took_Job(const QString& printer);

// Where the system's status line learns where a job went (the PDF fallback).
// The program wires it to its status bar; unset, nothing is shown.
void Set_Print_Status_Notifier(std::function<void(const QString&)> notifier);
// The last such text, or empty.
QString Last_Print_Status();

// The folder of the PDF fallback; by default Output/Print below the current
// folder (the main folder of every program).
void Set_Print_Output_Folder(const QString& folder);
QString Print_Output_Folder();

// The print service's default printer, or a PDF file per job when no printer
// is installed (or when made with Pdf). Page size A4 with 5 mm margins for
// PDF files.
class TQtPrinter : public TPrinter {
 public:
  enum class TTarget { Default_Printer_Or_Pdf, Pdf };
  explicit TQtPrinter(TTarget target = TTarget::Default_Printer_Or_Pdf);
  ~TQtPrinter() override;

  double Page_Width_Mm() const override;
  double Page_Height_Mm() const override;
  int Page_Width_Px() const override;
  int Page_Height_Px() const override;

  // The PDF file of the last job, empty when it went to a printer.
  QString Last_Pdf_File() const { return last_pdf_; }

 protected:
  bool Do_Begin(const QString& title) override;
  void Do_New_Page() override;
  bool Do_End() override;
  void Do_Text(int x, int y, const QString& text) override;
  void Do_Line(QPoint from, QPoint to) override;
  void Do_Polyline(const std::vector<QPoint>& points) override;
  void Do_Ellipse(const QRect& box) override;
  void Do_Rectangle(const QRect& box) override;
  void Do_Fill(const QRect& box) override;
  void Do_Picture(const QRect& box, const QImage& picture) override;
  void Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) override;

 private:
  struct TDevice;
  TDevice& Device() const;
  void Apply_Pen();
  void Apply_Brush();

  TTarget target_;
  mutable std::unique_ptr<TDevice> device_;
  QString last_pdf_;
};

// One primitive as a recording printer keeps it.
enum class TPrintOp { Begin, New_Page, End, Text, Line, Polyline, Ellipse, Rectangle, Fill, Picture, Document };

struct TPrintRecord {
  TPrintOp op = TPrintOp::Text;
  int page = 0;
  // Centimetres from the top-left corner of the printable area: the text's
  // top-left corner, the ends of a line, or the corners of a box.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The same in device pixels.
  QPoint p1, p2;
  std::vector<QPointF> points;  // polyline, centimetres
  QString text;                 // text, the job title of Begin, or the plain text of a document page
  TPen pen;
  TBrush brush;
  TFontChoice font;
  QSize picture_size;
  // A document page: device pixels per document unit, and the size of the
  // whole document as it was laid out for the pages (document units).
  double scale = 0;
  QSizeF document_size;
};

// Keeps every primitive instead of printing; Printer() while it lives. The
// page defaults to a printable area of 200 x 290 mm at 4800 x 6960 pixels
// (240 pixels per cm).
class TRecordingPrinter : public TPrinter {
 public:
  TRecordingPrinter(double width_mm = 200, double height_mm = 290, int width_px = 4800, int height_px = 6960);
  ~TRecordingPrinter() override;

  double Page_Width_Mm() const override { return width_mm_; }
  double Page_Height_Mm() const override { return height_mm_; }
  int Page_Width_Px() const override { return width_px_; }
  int Page_Height_Px() const override { return height_px_; }

  // When set, Begin_Doc fails as a printer that cannot start would.
  bool fail_begin = false;
  // The printer's name: its queue is asked whether it takes jobs, and
  // whether it took the job at its end, as a printer's is. Empty (as by
  // default): no queue, as for a PDF file.
  QString printer_name;

  std::vector<TPrintRecord> records;
  int jobs_begun = 0;
  int jobs_ended = 0;

  // Records of one kind, in order.
  std::vector<TPrintRecord> Of(TPrintOp op) const;
  // The first text record whose text equals `text`, or null.
  const TPrintRecord* Find_Text(const QString& text) const;
  void Clear() { records.clear(); }

 protected:
  bool Do_Begin(const QString& title) override;
  void Do_New_Page() override;
  bool Do_End() override;
  void Do_Text(int x, int y, const QString& text) override;
  void Do_Line(QPoint from, QPoint to) override;
  void Do_Polyline(const std::vector<QPoint>& points) override;
  void Do_Ellipse(const QRect& box) override;
  void Do_Rectangle(const QRect& box) override;
  void Do_Fill(const QRect& box) override;
  void Do_Picture(const QRect& box, const QImage& picture) override;
  // Records the page's source rectangle (document units, in x1..y2), its
  // scale, the document's laid-out size and the plain text of the blocks
  // that start on it, a line each.
  void Do_Document_Page(const QTextDocument& document, const QRectF& source, double scale) override;

 private:
  TPrintRecord Make(TPrintOp op, QPoint a = {}, QPoint b = {}) const;
  double Cm_X(int px) const;
  double Cm_Y(int px) const;

  double width_mm_, height_mm_;
  int width_px_, height_px_;
  TPrinterOverride override_;
};
