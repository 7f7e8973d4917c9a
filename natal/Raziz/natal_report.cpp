/*
 * Writes the natal chart's analysis report, and maps a longitude to one of 27 mansions.
 * TReportWriter reads the points, aspects and houses it is given, plus the person, settings and
 * star table of Mainvar7. Write fills the house rulers and cusp signs, writes the header and the
 * opening texts, then hands House to Write_Houses. House looks up keyed T_Raziz texts for the
 * cusp, the almuten and each point in the house, most of them gated by a report switch.
 */
#include "natal_report.h"

#include <array>
#include <cmath>
#include <string_view>

#include "files.h"
#include "report_file.h"

// Each mansion's starting degree of longitude, in ascending order, with its name; Find_Nakshatra
// relies on that order.
const std::array<TMansion, 27> Mansions = {{
    {0, "Ашвини"},         {13, "Бхарани"},     {26, "Криттика"},       {40, "Рохини"},
    {53, "Мригашира"},     {66, "Ардра"},       {80, "Пунарвасу"},      {93, "Пушья"},
    {106, "Ашлеша"},       {120, "Магха"},      {133, "Пурвапхалгуни"}, {146, "Уттарапхалгуни"},
    {160, "Хаста"},        {173, "Читра"},      {186, "Свати"},         {200, "Висакха"},
    {213, "Анурадха"},     {226, "Джйестха"},   {240, "Мула"},          {253, "Пурвашадха"},
    {266, "Уттарашадха"},  {280, "Шраван"},     {293, "Дхаништха"},     {306, "Сатабиша"},
    {320, "Пурвабхадрапада"}, {333, "Уттарабхадрапада"}, {346, "Ревати"},
}};

namespace {

class TReportWriter {
 public:
  // Holds references only; Natal_Report passes its own copies, which outlive the writer.
  TReportWriter(const TChartPoints& points, const TAspectMatrix& aspects, const THouseNumbers& houses)
      : points_(points),
        aspects_(aspects),
        houses_(houses),
        v_(Mainvar7()),
        report_(Resolve_Path(v_.Texts_File), v_.Main_Dir + "T_Raziz\\") {}

  bool Write();

 private:
  bool On(int n) const { return Report_Switch_On(v_.Settings, n); }
  // Points outside 1 to 44 have house 0, so they match no house.
  int House_Of(int p) const { return p >= 1 && p <= 44 ? houses_[static_cast<std::size_t>(p - 1)] : 0; }
  const TChartPoint& Point(int p) const { return points_[static_cast<std::size_t>(p - 1)]; }
  bool Ask(const std::string& file, int k1, int k2, int k3, int k4, int k5, int k6, int k7) {
    return report_.Ask(file, k1, k2, k3, k4, k5, k6, k7);
  }
  void House(int n);

  const TChartPoints& points_;
  const TAspectMatrix& aspects_;
  const THouseNumbers& houses_;
  TMainvar7& v_;
  TReportFile report_;
  // Variant carried from one point's text to the next, across houses; the P_z lookups use the last
  // value even when switch 4 is off.
  int variant_ = 0;
};

bool TReportWriter::Write() {
  // The cusp signs and the house rulers by the settings are the chart's
  // whether or not the report file can be written.
  Fill_House_Rulers(points_, v_.Settings, v_.House_Rulers_1, &v_.Cusp_Signs_1);
  const TInData& person = v_.Person_1;
  if (!report_.Start({Report_Person_Line(person), "", "                   АНАЛИЗ НАТАЛЬНОГО ГОРОСКОПА", ""}, "\r"))
    return false;
  const int sun_sign = Point(1).Sign;
  if (On(1)) Ask("Preambul.doc", 0, sun_sign, 0, 0, 0, 0, 0);
  // The last key is 0 for sex "M" and 1 for any other value.
  if (On(2)) Ask("P1_z.doc", 0, sun_sign, 1, 0, 0, 0, person.Sex == "M" ? 0 : 1);
  return Write_Houses(report_, [this](int n) { House(n); }, std::string(42, ' ') + "-----", "\r");
}

void TReportWriter::House(int n) {
  const std::string num = std::to_string(n);
  const int sign = points_[static_cast<std::size_t>(30 + n)].Sign;  // cusp n is entry 30 + n
  // A cusp that was not cast has no sign (0) and no text.
  if (On(3) && sign != 0) {
    // Only "M" and "F" get a cusp text; any other sex gets none.
    if (v_.Person_1.Sex == "M") Ask("Ku" + num + "M.doc", n, sign, 0, 0, 0, 0, 0);
    else if (v_.Person_1.Sex == "F") Ask("Ku" + num + "F.doc", n, sign, 0, 0, 0, 0, 0);
  }
  if (On(6)) {
    const int ruler = v_.House_Rulers_1[static_cast<std::size_t>(n)];
    if (ruler >= 1 && ruler <= 30) {
      // The almuten's own variant: it does not change the variant of the
      // lookups that follow.
      const int variant = Ruler_Variant(Point(ruler).AspectScore);
      Ask("Al" + num + ".doc", n, 0, 0, variant, House_Of(ruler), 0, 0);
    }
  }
  for (int p = 1; p <= 18; ++p) {
    if (House_Of(p) != n) continue;
    const std::string ps = std::to_string(p);
    if (On(4) && p != 14) {
      // Each point's variant depends on its aspect score and the previous variant, so the order of
      // houses and points affects the keys.
      variant_ = Aspect_Variant(Point(p).AspectScore, variant_);
      Ask("P" + ps + "_d.doc", n, 0, p, variant_, 0, 0, 0);
    }
    // The Sun's sign text was already asked in Write under switch 2; point 14 gets neither this
    // text nor the house text.
    if (On(5) && p != 1 && p != 14) Ask("P" + ps + "_z.doc", 0, Point(p).Sign, p, variant_, 0, 0, 0);
    // Point aspects are asked here with no switch tested.
    Ask_Point_Aspects(report_, v_.Settings, aspects_, p);
    if (On(11)) Ask_Cusp_Aspects(report_, aspects_, p, "A_P" + ps + "_k.doc");
    if (On(12)) Ask_Point_Star(report_, v_.Star_Table_1, p);
    if (On(13) && !Point(p).Unavailable) {
      // The longitude truncated to whole degrees picks the mansion; its number becomes the seventh
      // key.
      const int k = Find_Nakshatra(static_cast<int>(std::trunc(Point(p).Longitude)));
      Ask("P" + ps + "_naks.doc", 0, 0, p, 0, 0, 0, k);
    }
  }
  for (int p = 19; p <= 30; ++p) {
    // Points 19 to 22 follow switch 14, points 23 to 30 switch 15.
    const bool asteroid = p <= 22;
    if (!On(asteroid ? 14 : 15) || House_Of(p) != n) continue;
    Ask("P" + std::to_string(p) + ".doc", n, 0, p, 0, 0, 0, 0);
  }
}

}  // namespace

// Returns the 1-based number of the last mansion whose start is at or below degrees. Example: 100
// passes the start 93 but not 106, giving 8; any value below 13, negative too, gives 1, and 346 or
// more gives 27. The name is written only when a pointer is given.
int Find_Nakshatra(int degrees, std::string* name) {
  int k = 1;
  for (int i = 0; i < 27; ++i)
    if (Mansions[static_cast<std::size_t>(i)].start <= degrees) k = i + 1;
  if (name) *name = Mansions[static_cast<std::size_t>(k - 1)].name;
  return k;
}

bool Natal_Report(TChartPoints points, TAspectMatrix aspects, THouseNumbers houses) {
  // The lambda captures the copies by reference and runs within this call.
  return With_Wait_Cursor([&] { return TReportWriter(points, aspects, houses).Write(); });
}
