/*
 * Writes the relocation report: a header naming the natal and the new place, then texts for what
 * differs between chart 1 and chart 2, house by house of chart 1. TRelocationWriter works out each
 * point's house in both charts when it is built. Write fills the house rulers and starts the
 * report. It then either finishes with three fixed lines or hands House to Write_Houses. Each
 * lookup keys a T_RELOC file by house, sign, point or ruler house.
 */
#include "relocation_report.h"

#include <QString>

#include "cast_points.h"
#include "chart_houses.h"
#include "files.h"
#include "mainvar7.h"
#include "report_file.h"

namespace {

std::string Trimmed(const std::string& s) { return QString::fromStdString(s).trimmed().toStdString(); }

class TRelocationWriter {
 public:
  // v_ is declared before report_, so it is bound before report_ reads Texts_File and Main_Dir
  // from it; new_ and old_ are filled only in the body.
  TRelocationWriter() : v_(Mainvar7()), report_(Resolve_Path(v_.Texts_File), v_.Main_Dir + "T_RELOC\\") {
    Houses_Of_Points(v_.Points_1, v_.Cusps_1, new_);
    Houses_Of_Points(v_.Points_2, v_.Cusps_2, old_);
  }

  bool Write();

 private:
  bool On(int n) const { return Report_Switch_On(v_.Settings, n); }
  // Points 1 to 44 map to entries 0 to 43; any other number has house 0 in both charts, so Moved
  // is false for it.
  int New_House(int p) const { return p >= 1 && p <= 44 ? new_[static_cast<std::size_t>(p - 1)] : 0; }
  int Old_House(int p) const { return p >= 1 && p <= 44 ? old_[static_cast<std::size_t>(p - 1)] : 0; }
  bool Moved(int p) const { return New_House(p) != Old_House(p); }
  // Cusp h is entry 30 + h of the point list.
  int New_Cusp_Sign(int h) const { return v_.Points_1[static_cast<std::size_t>(30 + h)].Sign; }
  int Old_Cusp_Sign(int h) const { return v_.Points_2[static_cast<std::size_t>(30 + h)].Sign; }
  // Asks P<p>_d.doc for each point from first to last that changed house and now lies in house n,
  // with skip1 and skip2 excepted; a skip of 0 excludes nothing, since first is at least 1.
  void Moved_Points(int n, int first, int last, int skip1, int skip2);
  void House(int n);

  TMainvar7& v_;
  TReportFile report_;
  THouseNumbers new_{}, old_{};
};

bool TRelocationWriter::Write() {
  Fill_House_Rulers(v_.Points_1, v_.Settings, v_.House_Rulers_1);
  const TInData& natal = v_.Person_3;
  const TInData& moved = v_.Person_1;
  if (!report_.Start({Trimmed(natal.PersonName + "  " + natal.DateText + "г.   " + natal.TimeText + "   " +
                              natal.PlaceName + "  " + natal.Coords),
                      Trimmed("Новое место:  " + moved.PlaceName + "  " + moved.Coords), " ",
                      "                         ГОРОСКОП РЕЛОКАЦИИ", " "},
                     "\r\n"))
    return false;
  // Only points 1 to 11 decide whether the chart changed; moves of points 12 to 30 alone still
  // give the fixed lines.
  int count = 0;
  for (int p = 1; p <= 11; ++p)
    if (Moved(p)) ++count;
  // Where the new place has no houses nothing can be said of them, least of
  // all that the chart hardly changed.
  if (count == 0 && Houses_Cast(v_.Points_1))
    return report_.Finish("        Поскольку расстояние до выбранного пункта невелико\r\n"
                          "        и гороскоп не претерпевает существенных изменений,\r\n"
                          "        обстоятельства Вашей жизни практически не изменятся.\r\n",
                          "\r\n");
  return Write_Houses(report_, [this](int n) { House(n); }, "                                    -----\r\n", "\r\n");
}

void TRelocationWriter::Moved_Points(int n, int first, int last, int skip1, int skip2) {
  for (int p = first; p <= last; ++p)
    if (p != skip1 && p != skip2 && Moved(p) && New_House(p) == n)
      report_.Ask("P" + std::to_string(p) + "_d.doc", n, 0, p, 0, 0, 0, 0);
}

void TRelocationWriter::House(int n) {
  const std::string num = std::to_string(n);
  // A cusp of the new place that was not cast has no sign (0) and no text.
  if (On(3) && New_Cusp_Sign(n) != 0 && New_Cusp_Sign(n) != Old_Cusp_Sign(n)) report_.Ask("D" + num + "_z.doc", n, New_Cusp_Sign(n), 0, 0, 0, 0, 0);
  if (On(1)) Moved_Points(n, 1, 11, 0, 0);
  // Chiron belongs to both groups; its text is added once.
  if (On(2)) Moved_Points(n, 11, 18, 14, On(1) ? 11 : 0);
  if (On(4)) {
    // The almuten of house n in chart 1, filled in Write; its text, keyed by the house it moved
    // into, is asked only if it changed house. Example: with the cusps turned 20 degrees, a ruler
    // at 15 degrees goes from house 1 to house 12 and asks A1_d.doc keyed 1 and 12.
    const int r = v_.House_Rulers_1[static_cast<std::size_t>(n)];
    if (r >= 1 && r <= 30 && Moved(r)) report_.Ask("A" + num + "_d.doc", n, 0, 0, 0, New_House(r), 0, 0);
  }
  if (On(5)) {
    // Cusp aspects are asked for every point in the house, moved or not.
    for (int p = 1; p <= 18; ++p) {
      if (New_House(p) == n) Ask_Cusp_Aspects(report_, v_.Aspects_1, p, "P" + std::to_string(p) + "_k.doc");
    }
  }
  if (On(6)) Moved_Points(n, 19, 22, 0, 0);
  if (On(7)) Moved_Points(n, 23, 30, 0, 0);
}

}  // namespace

bool Relocation_Report() {
  // The writer is built inside the wait cursor, so working out both house lists happens under it
  // too.
  return With_Wait_Cursor([] { return TRelocationWriter().Write(); });
}
