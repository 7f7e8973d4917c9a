// Printing a page into a PDF file and asking a PDF reader about it: the
// pages the system writes when no printer is installed must open without a
// complaint. poppler's pdftoppm (Debian package poppler-utils) renders every
// page; anything on its error stream is a complaint. pdftotext tells where
// each word stands.
#pragma once

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "message_box.h"
#include "printer.h"

namespace pdf_check {

// What the reader said about the file: empty when it rendered every page
// without a word.
inline QString Reader_Complaints(const QString& pdf) {
  QTemporaryDir out;
  QProcess reader;
  reader.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf,
                                            out.filePath(QStringLiteral("page"))});
  if (!reader.waitForFinished(60000)) return QStringLiteral("pdftoppm did not run: ") + reader.errorString();
  const QString complaints = QString::fromLocal8Bit(reader.readAllStandardError()).trimmed();
  if (!complaints.isEmpty()) return complaints;
  if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
    return QStringLiteral("pdftoppm ended with code %1").arg(reader.exitCode());
  if (QDir(out.path()).entryList({QStringLiteral("page*.png")}, QDir::Files).isEmpty())
    return QStringLiteral("pdftoppm rendered no page");
  return {};
}

// The fonts the file uses, as poppler's pdffonts lists them (one line a
// font, its name first); empty when pdffonts did not run.
inline QString Font_List(const QString& pdf) {
  QProcess lister;
  lister.start(QStringLiteral("pdffonts"), {pdf});
  if (!lister.waitForFinished(60000) || lister.exitCode() != 0) return {};
  return QString::fromLocal8Bit(lister.readAllStandardOutput());
}

// A word as poppler's pdftotext places it on its page: its box in points
// from the page's top-left corner.
struct TPdfWord {
  QString text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};
struct TPdfPage {
  double width = 0, height = 0;  // points
  std::vector<TPdfWord> words;   // in reading order
};

// The file's pages and their words (pdftotext -bbox); empty when pdftotext
// did not run.
inline std::vector<TPdfPage> Pdf_Words(const QString& pdf) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!reader.waitForFinished(300000) || reader.exitCode() != 0) return {};
  const QString boxes = QString::fromUtf8(reader.readAllStandardOutput());
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
                     "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
                     "([^<]*)</word>"));
  std::vector<TPdfPage> pages;
  for (auto it = tag.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.capturedLength(1) > 0) {
      pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
    } else if (!pages.empty()) {
      QString text = m.captured(7);
      text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
          .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
          .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
          .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
          .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      pages.back().words.push_back({text, m.captured(3).toDouble(), m.captured(4).toDouble(),
                                    m.captured(5).toDouble(), m.captured(6).toDouble()});
    }
  }
  return pages;
}

// Runs `print` with the PDF printer writing into a temporary folder; the
// file written, or empty when none was (`print` failed or printed nothing).
// The message saying where the page went is answered.
inline QString Print_To_Pdf(const QTemporaryDir& folder, const std::function<bool()>& print) {
  TMessageRecorder messages;
  Set_Print_Output_Folder(folder.path());
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  const bool printed = print();
  Set_Print_Output_Folder(QString());
  return printed ? pdf.Last_Pdf_File() : QString();
}

}  // namespace pdf_check
