/*
 * Writes the composite interpretation report: a header with A's and B's birth lines and the
 * composite's name and place, then text fragments asked from the report file house by house.
 * Composite_Report creates the folder of the resolved texts file, then builds a TCompositeReport
 * whose TReportFile writes to that path and reads texts from the Main_Dir folder named by the
 * relation code. Write starts the report, adds the first point's house texts, walks houses 1..12
 * and finishes. Each text group runs only when its Interp_Options entry equals 1.
 */
#include "composite_report.h"
#include "qt_text.h"

#include <QFileInfo>
#include <QString>

#include "files.h"
#include "report_file.h"

namespace {

class TCompositeReport {
 public:
  TCompositeReport(const TRelationType& type, TMainvar7& v)
      : v_(v), report_(Resolve_Path(v.Texts_File), v.Main_Dir + "T_c_" + std::string(type.Code) + "\\") {}

  bool Write(const TRelationType& type);

 private:
  // Option n indexes Interp_Options directly (no minus one), and any value other than exactly 1
  // counts as off.
  bool On(int n) const { return v_.Settings.Interp_Options[static_cast<std::size_t>(n)] == 1; }
  // Point numbers are 1-based here, so point 1 reads entry 0 of Points_1, House_Numbers and the
  // house lists.
  const TChartPoint& Comp(int p) const { return v_.Points_1[static_cast<std::size_t>(p - 1)]; }
  int Comp_House(int p) const { return v_.House_Numbers[static_cast<std::size_t>(p - 1)]; }
  static int Of(const THouseNumbers& h, int p) { return h[static_cast<std::size_t>(p - 1)]; }
  static std::uint32_t Cell(const TAspectMatrix& m, int p, int q) {
    return m[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(q - 1)].AspectIndex;
  }
  // Code 0 passes this test together with 60, 90, 120 and 180, so a cell holding 0 also asks for
  // an aspect text.
  static bool Major(std::uint32_t code) {
    return code == 0 || code == 60 || code == 90 || code == 120 || code == 180;
  }
  void Ask(const std::string& file, int k1, int k2, int k3, int k4, int k5, int k6, int k7) {
    report_.Ask(file, k1, k2, k3, k4, k5, k6, k7);
  }
  void House(int n);
  void Points_In_Signs_And_House(int n, int first, int last);

  TMainvar7& v_;
  TReportFile report_;
};

bool TCompositeReport::Write(const TRelationType& type) {
  const auto line = [](const TInData& p) {
    return p.PersonName + "  " + p.DateText + "  " + p.TimeText + "  " + p.PlaceName;
  };
  if (!report_.Start({line(v_.Person_2), line(v_.Person_3), v_.Person_1.PersonName + "  " + v_.Person_1.PlaceName, "",
                      "                          АНАЛИЗ  КОМПОЗИТА", std::string(type.Report_Title), ""},
                     "\r"))
    return false;
  // A house or cusp sign 0 (a chart without houses) asks for no text.
  if (On(1) && Comp_House(1) != 0) {
    // Pairs the composite's house of point 1 with A's house of its first point; skipped when A's
    // chart has no house for it.
    if (v_.Points_2[0].House != 0) Ask("1_D_M.doc", Comp_House(1), 0, 1, 0, v_.Points_2[0].House, 0, 1);
    if (v_.Points_3[0].House != 0) Ask("1_D_F.doc", Comp_House(1), 0, 1, 0, v_.Points_3[0].House, 0, 1);
  }
  // Once the report stops being Ok no further house is written, but Finish still runs and gives
  // the result.
  for (int n = 1; n <= 12 && report_.Ok(); ++n) House(n);
  return report_.Finish("                               ------", "\r");
}

void TCompositeReport::Points_In_Signs_And_House(int n, int first, int last) {
  for (int p = first; p <= last; ++p)
    if (Comp_House(p) == n) Ask(std::to_string(p) + "_z.doc", 0, Comp(p).Sign, p, 0, 0, 0, 0);
  for (int p = first; p <= last; ++p)
    if (Comp_House(p) == n) Ask(std::to_string(p) + "_d.doc", n, 0, p, 0, 0, 0, 0);
}

void TCompositeReport::House(int n) {
  const std::string num = std::to_string(n);
  // Cusp n sits at kVertexEntry + n in Points_1; a sign of 0 skips the cusp text and the ruler
  // text below.
  const int cusp_sign = v_.Points_1[static_cast<std::size_t>(kVertexEntry + n)].Sign;
  if (On(4) && cusp_sign != 0) Ask("Ku" + num + ".doc", n, cusp_sign, 0, 0, 0, 0, 0);
  if (On(2))
    for (int p = 2; p <= 11; ++p)
      if (Comp_House(p) == n) Ask(std::to_string(p) + "_d.doc", n, 0, p, 0, 0, 0, 0);
  if (On(3))
    for (int p = 1; p <= 11; ++p)
      if (Comp_House(p) == n) Ask(std::to_string(p) + "_z.doc", 0, Comp(p).Sign, p, 0, 0, 0, 0);
  if (On(5) && cusp_sign >= 1 && cusp_sign <= 12) {
    // Sign_Rulers is indexed by the sign itself (1..12), and the ruler must be a point 1..44
    // before its composite house is read.
    const int ruler = v_.Settings.Sign_Rulers[static_cast<std::size_t>(cusp_sign)];
    if (ruler >= 1 && ruler <= 44) Ask("AL" + num + "_d.doc", n, 0, 0, 0, Comp_House(ruler), 0, 0);
  }
  if (On(6))
    for (int p = 1; p <= 11; ++p)
      if (Comp_House(p) == n) Ask(std::to_string(p) + "_DM.doc", 0, 0, p, 0, Of(v_.House_Numbers_3, p), 0, 0);
  if (On(7))
    for (int p = 1; p <= 11; ++p)
      if (Comp_House(p) == n) Ask(std::to_string(p) + "_DF.doc", 0, 0, p, 0, Of(v_.House_Numbers_4, p), 0, 0);
  if (On(8))
    for (int p = 1; p <= 11; ++p)
      if (Of(v_.House_Numbers_5, p) == n) Ask(std::to_string(p) + "M_D.doc", 0, 0, p, 0, n, 0, 0);
  if (On(9))
    for (int p = 1; p <= 11; ++p)
      if (Of(v_.House_Numbers_7, p) == n) Ask(std::to_string(p) + "F_D.doc", 0, 0, p, 0, n, 0, 0);
  if (On(10))
    for (int p = 1; p <= 18; ++p) {
      // Point 14 is skipped as a row, and q starts above p so each pair of the composite's own
      // aspects is asked once.
      if (p == 14 || Comp_House(p) != n) continue;
      for (int q = p + 1; q <= 18; ++q) {
        const std::uint32_t a = Cell(v_.Aspects_1, p, q);
        if (Major(a)) Ask("A" + std::to_string(p) + ".doc", 0, 0, p, static_cast<int>(a), 0, 0, q);
      }
    }
  // Rows are composite points 1..17 in house n, columns all 18 points of the other chart, so every
  // major cell of the row is asked.
  const auto cross = [&](const TAspectMatrix& m, const std::string& suffix) {
    for (int p = 1; p <= 17; ++p) {
      if (Comp_House(p) != n) continue;
      for (int q = 1; q <= 18; ++q) {
        const std::uint32_t a = Cell(m, p, q);
        if (Major(a)) Ask("A" + std::to_string(p) + suffix, 0, 0, p, static_cast<int>(a), 0, 0, q);
      }
    }
  };
  if (On(11)) cross(v_.Aspects_4, "_M.doc");
  if (On(12)) cross(v_.Aspects_5, "_F.doc");
  // For these point ranges all sign texts of the house come before all of its house texts.
  if (On(13)) Points_In_Signs_And_House(n, 19, 22);
  if (On(14)) Points_In_Signs_And_House(n, 23, 30);
}

}  // namespace

bool Composite_Report(const TRelationType& type, TMainvar7& v) {
  const std::string path = Resolve_Path(v.Texts_File);
  Make_Folders(QFileInfo(To_QString(path)).absolutePath().toStdString());
  TCompositeReport report(type, v);
  return report.Write(type);
}
