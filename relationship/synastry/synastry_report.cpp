#include "synastry_report.h"

#include <QFileInfo>
#include <QString>

#include "files.h"
#include "report_file.h"

namespace {

constexpr int kSouthNode = 14;

class TSynastryReport {
 public:
  TSynastryReport(const TSynastryType& type, TMainvar7& v)
      : type_(type), v_(v), report_(Resolve_Path(v.Texts_File), v.Main_Dir + std::string(type.Text_Folder)) {}

  bool Write();

 private:
  bool On(int n) const { return v_.Settings.Interp_Options[static_cast<std::size_t>(n)] == 1; }
  static int Of(const THouseNumbers& h, int entry) { return h[static_cast<std::size_t>(entry)]; }
  // Points first..last (the south node left out) of one person that lie in
  // house h of the other person's chart.
  void Points_In_House(int h, int first, int last, const THouseNumbers& houses, const char* suffix) {
    for (int p = first; p <= last; ++p)
      if (p != kSouthNode && Of(houses, p - 1) == h) report_.Ask(std::to_string(p) + suffix, 0, 0, p, 0, h, 0, 0);
  }
  void House(int h);
  void Aspects(const std::string& group);
  // A line of its own between the sections.
  void Line(const std::string& text) { report_.Finish(text, "\r"); }

  const TSynastryType& type_;
  TMainvar7& v_;
  TReportFile report_;
};

bool TSynastryReport::Write() {
  const auto line = [](const TInData& p) {
    return p.PersonName + "  " + p.DateText + "  " + p.TimeText + "  " + p.PlaceName;
  };
  if (!report_.Start({line(v_.Person_2), line(v_.Person_3), "", std::string(type_.Report_Title), "", ""}, "\r"))
    return false;
  for (int h = 1; h <= 12 && report_.Ok(); ++h) House(h);
  Line("");
  Line(std::string(type_.Aspect_Heading));
  Line("");
  Line("");
  const std::pair<int, const char*> groups[] = {{5, "ma"}, {6, "mi"}, {7, "k"}, {8, "tv"}};
  for (const auto& [value, group] : groups)
    if (On(value)) Aspects(group);
  Line("                               ------");
  return report_.Finish("", "\r");
}

void TSynastryReport::House(int h) {
  const std::string num = std::to_string(h);
  if (On(1)) Points_In_House(h, 1, 18, v_.Houses_B_In_A, "f_dm.doc");
  if (On(2)) Points_In_House(h, 1, 18, v_.Houses_A_In_B, "m_df.doc");
  // A cusp in no house of the other chart (either chart without houses)
  // asks for no text.
  if (type_.Cusp_Sections) {
    const int a_cusp = Of(v_.Houses_A_In_B, kVertexEntry + h), b_cusp = Of(v_.Houses_B_In_A, kVertexEntry + h);
    if (On(3) && a_cusp != 0) report_.Ask("d" + num + "m_df.doc", h, 0, 0, 0, a_cusp, 0, 0);
    if (On(4) && b_cusp != 0) report_.Ask("d" + num + "f_dm.doc", h, 0, 0, 0, b_cusp, 0, 0);
  }
  if (On(10)) Points_In_House(h, 19, 22, v_.Houses_B_In_A, "f_dm.doc");
  if (On(9)) Points_In_House(h, 19, 22, v_.Houses_A_In_B, "m_df.doc");
  if (On(12)) Points_In_House(h, 23, 30, v_.Houses_B_In_A, "f_dm.doc");
  if (On(11)) Points_In_House(h, 23, 30, v_.Houses_A_In_B, "m_df.doc");
}

// Every pair of A's and B's points 1..18 but the south node whose aspect
// falls in the group, each filed under the lower-numbered point n: A's n with
// B's i (i not lower, A's side) and A's i with B's n (i higher, B's side).
// The major aspects go side by side (all of A's side, then B's); the other
// groups pair by pair, A's side of a pair before its B's side.
void TSynastryReport::Aspects(const std::string& group) {
  const auto ask = [&](int a, int b) {
    if (a == kSouthNode || b == kSouthNode) return;
    const std::uint32_t code = v_.Aspects_4[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)].AspectIndex;
    if (Synastry_Aspect_Group(code) != group) return;
    const TSynastryAspectText t = Synastry_Aspect_Text(a, b, static_cast<int>(code), group);
    report_.Ask(t.file, 0, 0, t.k3, t.k4, 0, 0, t.k7);
  };
  if (group == "ma") {
    for (int n = 1; n <= 18; ++n)
      for (int i = n; i <= 18; ++i) ask(n, i);
    for (int n = 1; n <= 18; ++n)
      for (int i = n + 1; i <= 18; ++i) ask(i, n);
    return;
  }
  for (int n = 1; n <= 18; ++n)
    for (int i = n; i <= 18; ++i) {
      ask(n, i);
      if (i > n) ask(i, n);
    }
}

}  // namespace

std::string Synastry_Aspect_Group(std::uint32_t code) {
  switch (code) {
    case 0: case 60: case 90: case 120: case 180: return "ma";
    case 30: case 45: case 135: case 150: return "mi";
    case 20: case 40: case 80: case 100: return "k";
    case 36: case 72: case 108: case 144: return "tv";
    default: return {};
  }
}

TSynastryAspectText Synastry_Aspect_Text(int a, int b, int code, const std::string& group) {
  if (b >= a) return {std::to_string(a) + "m_" + group + "_f.doc", a, code, b};
  return {std::to_string(b) + "f_" + group + "_m.doc", b, code, a};
}

bool Synastry_Report(const TSynastryType& type, TMainvar7& v) {
  const std::string path = Resolve_Path(v.Texts_File);
  Make_Folders(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
  TSynastryReport report(type, v);
  return report.Write();
}
