#include "settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "files.h"
#include "notifier.h"
#include "numbers.h"

const std::array<TSettingsProgram, kSettingsFileCount> Settings_Programs = {{
    {"CompTeacher", "cUU", "Set_cUU.dat", true},
    {"CompBusiness", "cDP", "Set_cDP.dat", true},
    {"CompChief", "cNP", "Set_cNP.dat", true},
    {"CompKin", "cRR", "Set_cRR.dat", true},
    {"CompCouple", "cMF", "Set_cMF.dat", true},
    {"CompMaster", "cMC", "Set_cMC.dat", true},
    {"Zavivud", "Vadi", "Set_Vadi.dat", false},
    {"Dazuv", "Sola", "Set_Sola.dat", true},
    {"Raziz", "Rezu", "Set_Rezu.dat", true},
    {"Ridud", "Luna", "Set_Luna.dat", true},
    {"TransitChart", "trancha", "Set_trancha.dat", false},
    {"CycleOne", "cikl", "Set_cikl.dat", true},
    {"PlaceChart", "Relo", "Set_Relo.dat", true},
    {"CycleTwo", "Retur2", "Set_Retur2.dat", true},
    {"Ruvu", "Ruvu", "Set_Ruvu.dat", true},
    {"SynChief", "sNP", "Set_sNP.dat", true},
    {"SynBusiness", "sDP", "Set_sDP.dat", true},
    {"SynCouple", "sMF", "Set_sMF.dat", true},
    {"SynKin", "sRR", "Set_sRR.dat", true},
    {"SynMaster", "sMC", "Set_sMC.dat", true},
    {"SynTeacher", "sUU", "Set_sUU.dat", true},
    {"Didudedizivid", "super", "Set_super.dat", false},
    {"DayYear", "RealPro", "Set_RealPro.dat", false},
    {"Overton", "Harm", "Set_Harm.dat", false},
    {"BirthTuner", "Rect", "Set_Rect.dat", false},
}};

namespace {

bool Same_Ignoring_Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// --- The shipped values -----------------------------------------------------

// Orbs of the luminaries by aspect 0..17 (conjunction, semi-sextile,
// semi-quintile, nonagon, semi-square, septile, sextile, quintile,
// binonagon, square, centagon, biseptile, tredecile, trine, sesquiquadrate,
// biquintile, quincunx, opposition).
constexpr std::array<double, kAspectCount> kLuminaryOrbs = {
    10.0, 2.0, 1.5, 1.5, 2.5, 1.5, 6.0, 2.0, 1.5, 8.0, 1.5, 1.5, 2.0, 8.0, 2.5, 2.0, 3.0, 10.0};

// Share of the luminaries' orb that each point number 1..43 gets.
constexpr double Point_Orb_Share(int p) {
  if (p <= 2) return 1.0;    // Sun, Moon
  if (p <= 5) return 0.8;    // Mercury, Venus, Mars
  if (p <= 7) return 0.7;    // Jupiter, Saturn
  if (p <= 10) return 0.6;   // Uranus, Neptune, Pluto
  if (p == 11) return 0.5;   // Chiron
  if (p == 13 || p == 14) return 0.5;  // the nodes
  if (p == 16) return 0.4;   // Lilith
  if (p >= 23 && p <= 30) return 0.2;  // the hypothetical points
  if (p == 32 || p == 35 || p == 38 || p == 41) return 0.5;  // cusps of the angles
  return 0.3;  // Proserpina, Selena, the lots, the asteroids, the Vertex, other cusps
}

double One_Decimal(double v) { return std::nearbyint(v * 10.0) / 10.0; }

TChartSettings Make_Defaults(bool has_interpreter) {
  TChartSettings s;
  s.House_System = 0;  // Placidus
  s.Chart_Style = 0;   // ascendant on the left
  s.Syn_Chart_Style = 0;
  s.Comp_Chart_Style = 0;
  s.Aspect_Group = 0;  // all aspects
  s.Precession = 0;
  s.Aspect_Kinds = {0, 1, 0, 0, 0};  // the major aspects
  // Shown: the planets, Chiron, Proserpina, the nodes, Selena, Lilith and the
  // lot of fortune; the cusps of the angles. The second block repeats the
  // first.
  for (int p = 1; p <= 17; ++p) s.Shown_Points[p] = 1;
  for (int c : {1, 4, 7, 10}) s.Shown_Points[31 + c] = 1;
  for (int v = 1; v <= 44; ++v) s.Shown_Points[44 + v] = s.Shown_Points[v];
  for (int i = 1; i <= 18; ++i) s.Interp_Options[i] = has_interpreter ? 1 : 0;
  s.Last_House_Degree = 5.0;
  s.Last_House_Degree_2 = 5.0;
  // Windows colour values (blue, green, red from the high byte down).
  s.Aspect_Colours = {0, 0xFF0000 /* blue */, 0x0000FF /* red */, 0x00FF00 /* lime */,
                      0x000000 /* black */};
  for (int sign = 1; sign <= 12; ++sign) s.Sign_Rulers[sign] = Default_Sign_Rulers[sign];
  for (int p = 1; p <= 44; ++p)
    for (int k = 0; k < kAspectCount; ++k)
      s.Orbs[p][k] = One_Decimal(kLuminaryOrbs[k] * Point_Orb_Share(p == 44 ? 43 : p));
  s.Orb_Mode = 0;  // mean of the two orbs
  s.Midpoint_Orb = 1.5;
  s.Direction_Orb = 1.0;
  s.Print_Kind = 1;
  s.Step_Kind = 0;
  s.Pictures = 0;
  s.Show_Degrees = 0;
  // Afflicted: one square or opposition to a malefic, combust; conjunct a
  // malefic, square/opposite or conjunct Neptune or Lilith. Released: in
  // the heart of the Sun, sextile or trine to the Sun, good aspects of
  // Jupiter, Venus or Selena.
  s.Affliction_Rules = {0, 0, 2, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0,
                        0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0};
  s.Comp_Kind_1 = 0;
  s.Comp_Kind_2 = 0;
  Build_Shown_Sets(s);
  return s;
}

// --- Writing ----------------------------------------------------------------

void Put_Line(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

void Put_Int(std::string& out, long long v) { Put_Line(out, std::to_string(v)); }

double Clamp_Orb(double v) {
  if (!std::isfinite(v) || v < 0.0) return 0.0;
  return std::min(v, kMaxFileOrb);
}

// One orb in its field of 5 characters with one decimal.
void Put_Orb(std::string& out, double v) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, Clamp_Orb(v), std::chars_format::fixed, 1);
  const std::size_t n = static_cast<std::size_t>(res.ptr - buf);
  if (n < 5) out.append(5 - n, ' ');
  out.append(buf, n);
}

// --- Reading ----------------------------------------------------------------

class TReader {
 public:
  // Lines are taken one by one as the sections ask for them: nothing of
  // the text after the first bad line is looked at.
  explicit TReader(std::string_view text) : text_(text) {}

  // The section header: read and not compared.
  bool Header(std::string_view name) {
    section_ = name;
    std::string_view line;
    return Next(line);
  }

  template <typename T>
  bool Int(T& target, long long lo = std::numeric_limits<T>::min(),
           long long hi = std::numeric_limits<T>::max()) {
    std::string_view line;
    if (!Next(line)) return false;
    int v = 0;
    if (!Parse_Int(line, v) || v < lo || v > hi) return Bad(line);
    target = static_cast<T>(v);
    return true;
  }

  // The section header, then entries first..last of `values`, one a line.
  template <typename TArray>
  bool Int_Section(std::string_view name, TArray& values, int first, int last) {
    if (!Header(name)) return false;
    for (int i = first; i <= last; ++i)
      if (!Int(values[static_cast<std::size_t>(i)])) return false;
    return true;
  }

  bool Double(double& target) {
    std::string_view line;
    if (!Next(line)) return false;
    double v = 0.0;
    if (!Parse_Double(line, v) || !std::isfinite(v)) return Bad(line);
    target = v;
    return true;
  }

  // One line of 18 orbs separated by blanks.
  bool Orb_Line(std::array<double, kAspectCount>& target) {
    std::string_view line;
    if (!Next(line)) return false;
    std::array<double, kAspectCount> values{};
    std::size_t pos = 0;
    int count = 0;
    while (true) {
      while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
      if (pos >= line.size()) break;
      std::size_t end = pos;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
      double v = 0.0;
      if (count == kAspectCount || !Parse_Double(line.substr(pos, end - pos), v) ||
          !std::isfinite(v))
        return Bad(line);
      values[static_cast<std::size_t>(count++)] = v;
      pos = end;
    }
    if (count != kAspectCount) return Bad(line);
    target = values;
    return true;
  }

  const std::string& Error() const { return error_; }

 private:
  bool Next(std::string_view& line) {
    if (pos_ >= text_.size()) {
      error_ = "файл обрывается на строке " + std::to_string(index_ + 1) + " (раздел [" +
               std::string(section_) + "])";
      return false;
    }
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line = text_.substr(pos_, end - pos_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos_ = end + 1;
    ++index_;
    return true;
  }
  bool Bad(std::string_view line) {
    error_ = "строка " + std::to_string(index_) + " (раздел [" + std::string(section_) +
             "]) содержит неверное значение \"" + std::string(line) + "\"";
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;    // start of the next line
  std::size_t index_ = 0;  // lines taken so far
  std::string_view section_;
  std::string error_;
};

bool Read_All(TReader& r, TChartSettings& s) {
  if (!r.Header("TypDoma") || !r.Int(s.House_System, 0, kHouseSystemCount - 1)) return false;
  if (!r.Header("WidKarty") || !r.Int(s.Chart_Style)) return false;
  if (!r.Header("WidKartySin") || !r.Int(s.Syn_Chart_Style)) return false;
  if (!r.Header("WidKartyCom") || !r.Int(s.Comp_Chart_Style)) return false;
  if (!r.Header("GrupAsp") || !r.Int(s.Aspect_Group)) return false;
  if (!r.Header("Preces") || !r.Int(s.Precession)) return false;
  if (!r.Int_Section("TypAsp", s.Aspect_Kinds, 1, 4)) return false;
  if (!r.Int_Section("ViewPla", s.Shown_Points, 1, 88)) return false;
  if (!r.Int_Section("Interpretator", s.Interp_Options, 1, 18)) return false;
  if (!r.Double(s.Last_House_Degree) || !r.Double(s.Last_House_Degree_2)) return false;
  if (!r.Int_Section("clAspects", s.Aspect_Colours, 1, 4)) return false;
  if (!r.Int_Section("Uprav1", s.Sign_Rulers, 1, 12)) return false;
  if (!r.Header("Orbis")) return false;
  for (int p = 1; p <= 43; ++p)
    if (!r.Orb_Line(s.Orbs[p])) return false;
  if (!r.Header("CompOrbis") || !r.Int(s.Orb_Mode)) return false;
  if (!r.Header("Orb_Mid") || !r.Double(s.Midpoint_Orb)) return false;
  if (!r.Header("Orb_Dir") || !r.Double(s.Direction_Orb)) return false;
  if (!r.Header("PoslednGradusDoma") || !r.Double(s.Last_House_Degree)) return false;
  if (!r.Header("PoslednGradusDoma2") || !r.Double(s.Last_House_Degree_2)) return false;
  if (!r.Header("Typ_Prn") || !r.Int(s.Print_Kind)) return false;
  if (!r.Header("Typ_Step") || !r.Int(s.Step_Kind)) return false;
  if (!r.Header("Kartinki") || !r.Int(s.Pictures)) return false;
  if (!r.Header("ShowGrad") || !r.Int(s.Show_Degrees)) return false;
  if (!r.Int_Section("Afetika", s.Affliction_Rules, 1, 30)) return false;
  if (!r.Header("Typ_Compoz1") || !r.Int(s.Comp_Kind_1)) return false;
  if (!r.Header("Typ_Compoz2") || !r.Int(s.Comp_Kind_2)) return false;
  return true;
}

}  // namespace

const TSettingsProgram* Find_Settings_Program(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  for (const TSettingsProgram& p : Settings_Programs)
    if (Same_Ignoring_Case(name, p.Program) || Same_Ignoring_Case(name, p.Code) ||
        Same_Ignoring_Case(name, p.File_Name))
      return &p;
  return nullptr;
}

TChartSettings Default_Settings(std::string_view program_or_file) {
  const TSettingsProgram* p = Find_Settings_Program(program_or_file);
  return Make_Defaults(p == nullptr || p->Has_Interpreter);
}

void Build_Shown_Sets(TChartSettings& s) {
  s.Shown_Point_Set.reset();
  s.Shown_Point_Set_2.reset();
  s.Shown_Aspect_Set.reset();
  for (int k = 1; k <= 43; ++k) {
    if (s.Shown_Points[k] == 1) s.Shown_Point_Set.set(k);
    if (s.Shown_Points[44 + k] == 1) s.Shown_Point_Set_2.set(k);
  }
  static constexpr std::array<std::array<int, 5>, 5> kKinds = {{
      {},
      {0, 60, 90, 120, 180},
      {30, 45, 135, 150, -1},
      {36, 72, 108, 144, -1},
      {20, 40, 80, 100, -1},
  }};
  for (int kind = 1; kind <= 4; ++kind)
    if (s.Aspect_Kinds[kind] == 1)
      for (int code : kKinds[kind])
        if (code >= 0) s.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
}

std::string Settings_Double_Text(double value) {
  if (!std::isfinite(value)) value = 0.0;
  if (value == 0.0) value = 0.0;  // no negative zero
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string_view t(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t e = t.find('e');
  std::string out = value < 0 ? "" : " ";
  out += t.substr(0, e);
  out += 'E';
  out += t[e + 1];  // the exponent's sign
  const std::string_view digits = t.substr(e + 2);
  if (digits.size() < 4) out.append(4 - digits.size(), '0');
  out += digits;
  return out;
}

std::string Settings_File_Text(const TChartSettings& s) {
  std::string out;
  out.reserve(8192);
  auto header = [&](std::string_view name) {
    out += '[';
    out += name;
    out += "]\r\n";
  };
  auto dbl = [&](double v) { Put_Line(out, Settings_Double_Text(v)); };
  header("TypDoma");
  Put_Int(out, s.House_System);
  header("WidKarty");
  Put_Int(out, s.Chart_Style);
  header("WidKartySin");
  Put_Int(out, s.Syn_Chart_Style);
  header("WidKartyCom");
  Put_Int(out, s.Comp_Chart_Style);
  header("GrupAsp");
  Put_Int(out, s.Aspect_Group);
  header("Preces");
  Put_Int(out, s.Precession);
  header("TypAsp");
  for (int i = 1; i <= 4; ++i) Put_Int(out, s.Aspect_Kinds[i]);
  header("ViewPla");
  for (int i = 1; i <= 88; ++i) Put_Int(out, s.Shown_Points[i]);
  header("Interpretator");
  for (int i = 1; i <= 18; ++i) Put_Int(out, s.Interp_Options[i]);
  dbl(s.Last_House_Degree);
  dbl(s.Last_House_Degree_2);
  header("clAspects");
  for (int i = 1; i <= 4; ++i) Put_Int(out, s.Aspect_Colours[i]);
  header("Uprav1");
  for (int i = 1; i <= 12; ++i) Put_Int(out, s.Sign_Rulers[i]);
  header("Orbis");
  for (int p = 1; p <= 43; ++p) {
    for (int k = 0; k < kAspectCount; ++k) Put_Orb(out, s.Orbs[p][k]);
    out += "\r\n";
  }
  header("CompOrbis");
  Put_Int(out, s.Orb_Mode);
  header("Orb_Mid");
  dbl(s.Midpoint_Orb);
  header("Orb_Dir");
  dbl(s.Direction_Orb);
  header("PoslednGradusDoma");
  dbl(s.Last_House_Degree);
  header("PoslednGradusDoma2");
  dbl(s.Last_House_Degree_2);
  header("Typ_Prn");
  Put_Int(out, s.Print_Kind);
  header("Typ_Step");
  Put_Int(out, s.Step_Kind);
  header("Kartinki");
  Put_Int(out, s.Pictures);
  header("ShowGrad");
  Put_Int(out, s.Show_Degrees);
  header("Afetika");
  for (int i = 1; i <= 30; ++i) Put_Int(out, s.Affliction_Rules[i]);
  header("Typ_Compoz1");
  Put_Int(out, s.Comp_Kind_1);
  header("Typ_Compoz2");
  Put_Int(out, s.Comp_Kind_2);
  return out;
}

bool Parse_Settings_Text(std::string_view text, const TChartSettings& defaults,
                         TChartSettings& settings, std::string* error) {
  TReader reader(text);
  TChartSettings s = defaults;
  const bool ok = Read_All(reader, s);
  if (!ok && error) *error = reader.Error();
  Build_Shown_Sets(s);
  settings = s;
  return ok;
}

TSettingsRead Load_Settings(std::string_view path, TChartSettings& settings, std::string& error) {
  const TChartSettings defaults = Default_Settings(path);
  const std::string resolved = Resolve_Path(path);
  error.clear();
  if (!File_Exists(resolved)) {
    settings = defaults;
    return TSettingsRead::Missing;
  }
  std::string bytes;
  if (!Read_File_Bytes(resolved, bytes, &error, kLargestSettingsFile)) {
    settings = defaults;
    return TSettingsRead::Unreadable;
  }
  const bool ok = Parse_Settings_Text(bytes, defaults, settings, &error);
  settings.File_Text = std::move(bytes);
  return ok ? TSettingsRead::Read : TSettingsRead::Malformed;
}

bool Read_Settings(std::string_view path, TChartSettings& settings) {
  std::string error;
  switch (Load_Settings(path, settings, error)) {
    case TSettingsRead::Read: return true;
    case TSettingsRead::Missing:
      Notify(TNoticeKind::Warning, "Нет файла настроек " + std::string(path) +
                                       ". Программа работает с исходными настройками.");
      return false;
    case TSettingsRead::Unreadable:
      Notify(TNoticeKind::Error, error + ". Программа работает с исходными настройками.");
      return false;
    case TSettingsRead::Malformed:
      Notify(TNoticeKind::Error, "Файл настроек " + std::string(path) + ": " + error +
                                     ". Значения, начиная с этой строки, взяты из исходных "
                                     "настроек.");
      return false;
  }
  return false;
}

bool Write_Settings(std::string_view path, const TChartSettings& settings) {
  std::string error;
  if (!Write_File_Atomic(Resolve_Path(path), Settings_File_Text(settings), &error)) {
    Notify(TNoticeKind::Error, "Не удалось записать файл настроек " + std::string(path) + ": " +
                                   error);
    return false;
  }
  return true;
}

namespace {

template <class T>
struct TIsArray : std::false_type {};
template <class T, std::size_t N>
struct TIsArray<std::array<T, N>> : std::true_type {};

// One value (each element of an array on its own): mine where I changed it.
template <class T>
void Merge_Value(const T& base, const T& mine, T& result) {
  if constexpr (TIsArray<T>::value) {
    for (std::size_t i = 0; i < base.size(); ++i) Merge_Value(base[i], mine[i], result[i]);
  } else {
    if (!(mine == base)) result = mine;
  }
}

// The values as the file holds them once they are written: orbs with one
// decimal within 0..99.9, doubles to their 15 digits. A value the text
// does not read back keeps the value itself.
TChartSettings As_Written(const TChartSettings& s) {
  TChartSettings written;
  Parse_Settings_Text(Settings_File_Text(s), s, written);
  return written;
}

}  // namespace

TChartSettings Merge_Settings(const TChartSettings& base, const TChartSettings& mine, const TChartSettings& theirs) {
  TChartSettings r = theirs;
#define ORVALIS_MERGE(field) Merge_Value(base.field, mine.field, r.field)
  ORVALIS_MERGE(House_System);
  ORVALIS_MERGE(Chart_Style);
  ORVALIS_MERGE(Syn_Chart_Style);
  ORVALIS_MERGE(Comp_Chart_Style);
  ORVALIS_MERGE(Aspect_Group);
  ORVALIS_MERGE(Precession);
  ORVALIS_MERGE(Aspect_Kinds);
  ORVALIS_MERGE(Shown_Points);
  ORVALIS_MERGE(Interp_Options);
  ORVALIS_MERGE(Last_House_Degree);
  ORVALIS_MERGE(Last_House_Degree_2);
  ORVALIS_MERGE(Aspect_Colours);
  ORVALIS_MERGE(Sign_Rulers);
  ORVALIS_MERGE(Orbs);
  ORVALIS_MERGE(Orb_Mode);
  ORVALIS_MERGE(Midpoint_Orb);
  ORVALIS_MERGE(Direction_Orb);
  ORVALIS_MERGE(Print_Kind);
  ORVALIS_MERGE(Step_Kind);
  ORVALIS_MERGE(Pictures);
  ORVALIS_MERGE(Show_Degrees);
  ORVALIS_MERGE(Affliction_Rules);
  ORVALIS_MERGE(Comp_Kind_1);
  ORVALIS_MERGE(Comp_Kind_2);
#undef ORVALIS_MERGE
  Build_Shown_Sets(r);
  return r;
}

bool Save_Settings(std::string_view path, TChartSettings& settings, bool* merged) {
  const std::string resolved = Resolve_Path(path);
  // This program's values as the file will hold them: an orb with two
  // decimals or outside 0..99.9, or a double beyond the 15 digits of its
  // line, is written rounded or clamped, so only a value whose written form
  // differs from that of what was read is a change made here.
  const TChartSettings mine = As_Written(settings);
  TChartSettings result = mine;
  std::string text, error;
  bool changed_meanwhile = false;
  bool written = false;
  {
    // From the read through the merge to the write the file is this
    // program's: another program saving at the same moment waits, then
    // merges over what was written here. Nobody is told anything while it
    // is held, so a message box cannot keep the other waiting.
    TFileLock lock;
    if (Lock_File(resolved, lock, &error)) {
      std::string now;
      changed_meanwhile = File_Exists(resolved) &&
                          Read_File_Bytes(resolved, now, nullptr, kLargestSettingsFile) &&
                          now != settings.File_Text;
      if (changed_meanwhile) {
        // What this program started from, read as it read it then, and
        // compared in its written form too (read from a file holding 2.25,
        // an orb left as it was is written 2.2).
        const TChartSettings defaults = Default_Settings(path);
        TChartSettings base = defaults, theirs;
        if (!settings.File_Text.empty()) Parse_Settings_Text(settings.File_Text, defaults, base);
        Parse_Settings_Text(now, base, theirs);
        result = Merge_Settings(As_Written(base), mine, theirs);
      }
      text = Settings_File_Text(result);
      written = Write_File_Atomic(resolved, text, &error);
    }
  }
  if (merged) *merged = written && changed_meanwhile;
  if (!written) {
    Notify(TNoticeKind::Error, "Не удалось записать файл настроек " + std::string(path) + ": " + error);
    return false;
  }
  // The values go on as the file holds them.
  Parse_Settings_Text(text, result, settings);
  settings.File_Text = std::move(text);
  if (changed_meanwhile) {
    Notify(TNoticeKind::Information,
           "Файл настроек " + std::string(path) +
               " был изменен другой программой после того, как эта его прочитала. Записаны только значения, "
               "измененные здесь; остальные взяты из файла.");
  }
  return true;
}
