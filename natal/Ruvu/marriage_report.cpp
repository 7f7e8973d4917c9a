#include "marriage_report.h"

#include <QApplication>
#include <array>

#include "chart_houses.h"
#include "desktop.h"
#include "files.h"
#include "mainvar7.h"
#include "numbers.h"
#include "report_file.h"
#include "stars.h"

namespace {

struct TFamily {
  int switch_number;
  const char* prefix;
  std::array<int, 5> codes;
  int count;
};
constexpr std::array<TFamily, 4> kFamilies = {{
    {7, "A_P", {0, 60, 90, 120, 180}, 5},
    {8, "MA_P", {30, 45, 135, 150, 0}, 4},
    {9, "TA_P", {36, 72, 108, 144, 0}, 4},
    {10, "KA_P", {20, 40, 80, 100, 0}, 4},
}};

bool In_Family(const TFamily& f, std::uint32_t code) {
  for (int i = 0; i < f.count; ++i)
    if (static_cast<std::uint32_t>(f.codes[static_cast<std::size_t>(i)]) == code) return true;
  return false;
}

class TMarriageWriter {
 public:
  TMarriageWriter() : v_(Mainvar7()), report_(Resolve_Path(v_.Texts_File), v_.Main_Dir + "T_Ruvu\\") {}

  bool Write();

 private:
  bool On(int n) const { return v_.Settings.Interp_Options[static_cast<std::size_t>(n)] == 1; }
  const TChartPoint& Point(int p) const { return v_.Points_1[static_cast<std::size_t>(p - 1)]; }
  int House_Of(int p) const { return p >= 1 && p <= 31 ? Point(p).House : 0; }
  void House(int n);

  TMainvar7& v_;
  TReportFile report_;
};

bool TMarriageWriter::Write() {
  // The chart's stars, houses of points, cusp signs and house rulers are
  // refreshed whether or not the report file can be written.
  Star_Conjunctions(v_.Points_1, v_.Person_1, v_.Star_Table_1);
  THouseNumbers houses{};
  Houses_Of_Points(v_.Points_1, v_.Cusps_1, houses);
  for (std::size_t e = 0; e <= 30; ++e) v_.Points_1[e].House = houses[e];
  for (int i = 1; i <= 12; ++i) {
    const int sign = v_.Points_1[static_cast<std::size_t>(30 + i)].Sign;  // cusp i is entry 30 + i
    v_.Cusp_Signs_1[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sign);
    v_.House_Rulers_1[static_cast<std::size_t>(i)] =
        sign >= 1 && sign <= 12 ? v_.Settings.Sign_Rulers[static_cast<std::size_t>(sign)] : 0;
  }
  const TInData& person = v_.Person_1;
  if (!report_.Start({person.PersonName + "   " + person.DateText + "г.   " + person.TimeText + "   " +
                          person.PlaceName,
                      "", "                      АНАЛИЗ ГОРОСКОПА БРАКА", ""},
                     "\r"))
    return false;
  for (int n = 1; n <= 12 && report_.Ok(); ++n) {
    House(n);
    Process_Messages();
  }
  return report_.Finish(std::string(42, ' ') + "-----", "\r");
}

void TMarriageWriter::House(int n) {
  const std::string num = std::to_string(n);
  if (On(3)) report_.Ask("Ku" + num + ".doc", n, v_.Cusp_Signs_1[static_cast<std::size_t>(n)], 0, 0, 0, 0, 0);
  if (On(6)) {
    const int ruler = v_.House_Rulers_1[static_cast<std::size_t>(n)];
    if (ruler >= 1 && ruler <= 30)
      report_.Ask("Al" + num + ".doc", n, 0, 0, Ruler_Variant(Point(ruler).AspectScore), House_Of(ruler), 0, 0);
  }
  for (int p = 1; p <= 18; ++p) {
    if (House_Of(p) != n) continue;
    const std::string ps = std::to_string(p);
    if (On(4)) report_.Ask(ps + "_d.doc", n, 0, p, 0, 0, 0, 0);
    if (On(5)) report_.Ask(ps + "_z.doc", 0, Point(p).Sign, p, 0, 0, 0, 0);
    for (const TFamily& f : kFamilies) {
      if (!On(f.switch_number)) continue;
      for (int q = p + 1; q <= 18; ++q) {
        const std::uint32_t c =
            v_.Aspects_1[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(q - 1)].AspectIndex;
        if (c != kNoAspect && In_Family(f, c))
          report_.Ask(std::string(f.prefix) + ps + ".doc", 0, 0, p, static_cast<int>(c), 0, 0, q);
      }
    }
    if (On(12)) {
      for (int row = 1; row <= 20; ++row) {
        const TStarRow& r = v_.Star_Table_1[static_cast<std::size_t>(row)];
        int point = 0, star = 0;
        if (r[9] == " " || !Parse_Int(r[9], point) || point != p) continue;
        if (!Parse_Int(r[8], star)) star = 0;
        report_.Ask("P" + ps + "_Star.doc", 0, 0, star, 0, 0, 0, p);
        break;
      }
    }
  }
}

}  // namespace

bool Marriage_Report() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TMarriageWriter writer;
  const bool ok = writer.Write();
  QApplication::restoreOverrideCursor();
  return ok;
}
