#include "marriage_report.h"


#include "chart_houses.h"
#include "files.h"
#include "mainvar7.h"
#include "report_file.h"
#include "stars.h"

namespace {

class TMarriageWriter {
 public:
  TMarriageWriter() : v_(Mainvar7()), report_(Resolve_Path(v_.Texts_File), v_.Main_Dir + "T_Ruvu\\") {}

  bool Write();

 private:
  bool On(int n) const { return Report_Switch_On(v_.Settings, n); }
  // Points are numbered from 1, so Point(1) is Points_1[0].
  const TChartPoint& Point(int p) const { return v_.Points_1[static_cast<std::size_t>(p - 1)]; }
  // Only points 1..31 have a house; any other number gives 0, so lookups stay within the 31
  // entries Write refreshes.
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
  // Entries 0..30 hold points 1..31.
  for (std::size_t e = 0; e <= 30; ++e) v_.Points_1[e].House = houses[e];
  Fill_House_Rulers(v_.Points_1, v_.Settings, v_.House_Rulers_1, &v_.Cusp_Signs_1);
  if (!report_.Start({Report_Person_Line(v_.Person_1), "", "                      АНАЛИЗ ГОРОСКОПА БРАКА", ""}, "\r"))
    return false;
  return Write_Houses(report_, [this](int n) { House(n); }, std::string(42, ' ') + "-----", "\r");
}

void TMarriageWriter::House(int n) {
  const std::string num = std::to_string(n);
  // A cusp that was not cast has no sign (0) and no text.
  const int sign = v_.Cusp_Signs_1[static_cast<std::size_t>(n)];
  if (On(3) && sign != 0) report_.Ask("Ku" + num + ".doc", n, sign, 0, 0, 0, 0, 0);
  if (On(6)) {
    const int ruler = v_.House_Rulers_1[static_cast<std::size_t>(n)];
    if (ruler >= 1 && ruler <= 30)
      report_.Ask("Al" + num + ".doc", n, 0, 0, Ruler_Variant(Point(ruler).AspectScore), House_Of(ruler), 0, 0);
  }
  // Only points 1..18 get sections, each under the house it stands in. A point with House 5 is
  // written only when n is 5.
  for (int p = 1; p <= 18; ++p) {
    if (House_Of(p) != n) continue;
    const std::string ps = std::to_string(p);
    if (On(4)) report_.Ask(ps + "_d.doc", n, 0, p, 0, 0, 0, 0);
    if (On(5)) report_.Ask(ps + "_z.doc", 0, Point(p).Sign, p, 0, 0, 0, 0);
    Ask_Point_Aspects(report_, v_.Settings, v_.Aspects_1, p);
    if (On(12)) Ask_Point_Star(report_, v_.Star_Table_1, p);
  }
}

}  // namespace

bool Marriage_Report() {
  return With_Wait_Cursor([] { return TMarriageWriter().Write(); });
}
