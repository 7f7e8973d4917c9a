#include "composite_interpreter.h"
#include "qt_text.h"

#include <utility>

#include "mainvar7.h"
#include "picker_lists.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

// Points first..last by their chart names, as the lists show them: no
// blanks before a name.
QStringList Chart_Point_Items(int first, int last) {
  QStringList items;
  for (int p = first; p <= last; ++p)
    items << (p <= 18 ? Picker_Points(p, p, "Сев. лун. узел", "Южн. лун. узел").constFirst().trimmed()
                      : To_QString(Point_Names[static_cast<std::size_t>(p - 1)]));
  return items;
}

// The points of the aspect picker's lists: no south node (point 14).
QStringList Points_Without_South_Node(int first, int last) {
  QStringList items;
  for (int p = first; p <= last; ++p)
    if (p != 14) items << Chart_Point_Items(p, p);
  return items;
}

// Composite aspects: the two points numbered without the south node, the
// lower one first, the aspect's number made its code.
TPickVerdict Composite_Aspect_Keys(TTextKeys& k) {
  for (int key : {2, 6})
    if (k[static_cast<std::size_t>(key)] > 13) ++k[static_cast<std::size_t>(key)];
  if (k[2] == k[6]) return Refuse_Choice();
  if (k[6] < k[2]) std::swap(k[2], k[6]);
  return Choice_Stands();
}

const std::vector<int> kAspectCodes = {0, 60, 90, 120, 180};

TPickList Aspects() {
  return Pick_List(QStringLiteral("Аспекты"),
                   {QStringLiteral("Соединение"), QStringLiteral("Секстиль"), QStringLiteral("Квадратура"),
                    QStringLiteral("Тригон"), QStringLiteral("Оппозиция")},
                   Picker_Range(1, 5), 3, true);
}

// The twelve signs without blanks before their names.
QStringList Signs() {
  QStringList signs;
  for (const QString& sign : Picker_Signs()) signs << sign.trimmed();
  return signs;
}

TPickList Houses(int key, const char* form = "%1 дом") {
  return Pick_List(QStringLiteral("Дома"), Picker_Houses(form), Picker_Range(1, 12), key, true);
}

TPickList Points(int first, int last, int key, const QString& heading = QStringLiteral("Планеты")) {
  return Pick_List(heading, Chart_Point_Items(first, last), Picker_Range(first, last), key, true);
}

// Points of a range in K3 and one list of the houses followed by the signs.
TTextPickerTable House_Or_Sign(const char* caption, const QStringList& names, int first) {
  TTextPickerTable s;
  s.caption = To_QString(caption);
  std::vector<int> values;
  for (int i = 0; i < names.size(); ++i) values.push_back(first + i);
  s.lists.push_back(Pick_List(QStringLiteral("Планеты"), names, values, 2, true));
  TPickList where = Pick_List(QStringLiteral("Дома и знаки"), Picker_Houses("%1 дом") + Signs(), {}, 0, true);
  where.kind = TPickKind::House_Or_Sign;
  s.lists.push_back(where);
  s.file_name = [](const TTextKeys& k, const std::string&) {
    return Num(k[2]) + (k[0] != 0 ? "_D.doc" : "_Z.doc");
  };
  return s;
}

TTextPickerTable Lists(const TRelationType& t, int n) {
  const QString a = To_QString(t.Genitive_A), b = To_QString(t.Genitive_B);
  TTextPickerTable s;
  const auto named = [&s](const char* suffix, bool prefix_a = false) {
    const std::string tail = suffix;
    s.file_name = [tail, prefix_a](const TTextKeys& k, const std::string&) {
      return (prefix_a ? "A" : "") + Num(k[2]) + tail;
    };
  };
  switch (n) {
    case 0: {
      s.caption = QStringLiteral("   Солнце  композита в домах композита");
      s.heading << QStringLiteral("Солнце ") + a + QStringLiteral("/") + b;
      // The partner's Sun on the left, the composite's Sun on the right.
      s.lists.push_back(Houses(4));
      s.lists.back().heading = QStringLiteral("Солнце партнера");
      s.lists.push_back(Houses(0));
      s.lists.back().heading = QStringLiteral("Солнце композита");
      TPickList whose = Pick_List(QStringLiteral("Чье Солнце"),
                                  {QStringLiteral(" Солнце ") + a, QStringLiteral(" Солнце ") + b}, {}, 0, false);
      whose.kind = TPickKind::Sex_Letter;
      s.lists.push_back(whose);
      s.fixed_keys = {{2, 1}, {6, 1}};
      s.file_name = [](const TTextKeys&, const std::string& letter) {
        return letter == "F" ? std::string("1_D_F.doc") : std::string("1_D_M.doc");
      };
      break;
    }
    case 1:
      s.caption = QStringLiteral("   Планеты  композита в домах композита");
      s.lists = {Points(2, 18, 2), Houses(0)};
      named("_d.doc");
      break;
    case 2:
      s.caption = QStringLiteral("   Планеты  композита в знаках Зодиака");
      s.lists = {Points(1, 18, 2),
                 Pick_List(QStringLiteral("Знаки"), Signs(), Picker_Range(1, 12), 1, true)};
      named("_z.doc");
      break;
    case 3:
      s.caption = QStringLiteral("   Куспиды домов композита в знаках Зодиака");
      s.lists = {Houses(0),
                 Pick_List(QStringLiteral("Знаки"), Signs(), Picker_Range(1, 12), 1, true)};
      s.file_name = [](const TTextKeys& k, const std::string&) { return "Ku" + Num(k[0]) + ".doc"; };
      break;
    case 4:
    case 8:
      s.caption = QStringLiteral("   Планеты  композита в домах ") + (n == 4 ? a : b);
      // "в домах" and the person stand over the houses list.
      s.heading = Heading_Pieces(QStringLiteral("Планеты композита                                       в домах ") +
                                 (n == 4 ? a : b));
      s.lists = {Points(1, 18, 2), Houses(4)};
      named(n == 4 ? "_DM.doc" : "_DF.doc");
      break;
    case 9:
    case 11:
      s.caption = QStringLiteral("   Планеты ") + (n == 9 ? a : b) + QStringLiteral(" в домах композита");
      s.heading << QStringLiteral("Планеты ") + (n == 9 ? a : b) << QStringLiteral("в домах композита");
      s.lists = {Points(1, 18, 2), Houses(4)};
      named(n == 9 ? "M_D.doc" : "F_D.doc");
      break;
    case 5:
      s.caption = QStringLiteral("   Аспекты композита");
      s.edit_caption = QStringLiteral("Редактировать");
      // The aspect list between the two point lists, as in every aspect picker.
      s.lists = {Pick_List(QStringLiteral("Планеты"), Points_Without_South_Node(1, 18), Picker_Range(1, 17), 2, true),
                 Aspects(),
                 Pick_List(QStringLiteral("Планеты"), Points_Without_South_Node(2, 18), Picker_Range(2, 17), 6, true)};
      s.adjust = {Composite_Aspect_Keys, Adjust_Codes(3, kAspectCodes)};
      named(".doc", true);
      break;
    case 6:
    case 7:
      s.caption = QStringLiteral("   Аспекты планет композита с планетами ") + (n == 6 ? a : b);
      // Each group of words over its list: the composite's points, the
      // aspects, the person's points.
      s.heading << Heading_Pieces(QStringLiteral("Планеты композита                     в аспекте"))
              << QStringLiteral("с планетами ") + (n == 6 ? a : b);
      s.lists = {Points(1, 18, 2), Aspects(), Points(1, 18, 6)};
      s.adjust = {Adjust_Codes(3, kAspectCodes)};
      named(n == 6 ? "_M.doc" : "_F.doc", true);
      break;
    case 10:
      s = House_Or_Sign("   Астероиды  композита в домах и знаках Зодиака композита", Chart_Point_Items(19, 22), 19);
      break;
    case 12:
      s = House_Or_Sign("   Транснептуновые планеты  композита в домах и знаках Зодиака ", Chart_Point_Items(23, 30),
                        23);
      break;
    case 13:
      s.caption = QStringLiteral("   Альмутены домов композита в домах композита");
      s.lists = {Houses(0, "%1 дома"), Houses(4)};
      s.file_name = [](const TTextKeys& k, const std::string&) { return "AL" + Num(k[0]) + "_D.doc"; };
      break;
    default:
      break;
  }
  // The labels over the lists name them where the window has such labels.
  if (n != 0 && !s.heading.isEmpty())
    for (TPickList& l : s.lists) l.heading.clear();
  s.hints = Picker_Hint();
  // Pickers 0, 4 and 6..11 forget their choices each time they are shown;
  // the others keep them until an edit.
  s.clear_on_show = n == 0 || n == 4 || (n >= 6 && n <= 11);
  return s;
}

}  // namespace

TTextPickerTable Composite_Picker_Table(const TRelationType& type, int n) {
  TTextPickerTable s = Lists(type, n);
  s.folder = "T_C_" + std::string(type.Code) + "\\";
  return s;
}

TSwitchWindowConfig Composite_Switch_Config(const TRelationType& type) {
  const QString a = To_QString(type.Genitive_A), b = To_QString(type.Genitive_B);
  TSwitchWindowConfig c;
  c.caption = QStringLiteral("   Интерпретатор композита ") + To_QString(type.Settings_Text) + QStringLiteral(" - настройка");
  c.heading = QStringLiteral(
      " ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА                                                 ТЕКСТЫ В   ПОСТАВКЕ");
  const QString captions[14] = {QStringLiteral("Солнце композита в домах композита"),
                                QStringLiteral("Планеты и другие элементы композита в домах композита"),
                                QStringLiteral("Планеты и другие элементы композита в знаках Зодиака"),
                                QStringLiteral("Куспиды домов композита в знаках Зодиака"),
                                QStringLiteral("Альмутены домов композита в домах композита"),
                                QStringLiteral("Планеты композита в домах ") + a,
                                QStringLiteral("Планеты композита в домах ") + b,
                                QStringLiteral("Планеты ") + a + QStringLiteral(" в домах композита"),
                                QStringLiteral("Планеты ") + b + QStringLiteral(" в домах композита"),
                                QStringLiteral("Аспекты композита"),
                                QStringLiteral("Аспекты планет композита с планетами ") + a,
                                QStringLiteral("Аспекты планет композита с планетами ") + b,
                                QStringLiteral("Астероиды композита в знаках Зодиака и домах композита"),
                                QStringLiteral("Транснептуновые композита в знаках Зодиака и домах")};
  for (int i = 0; i < 14; ++i) c.boxes.push_back({captions[i], i + 1, false});
  c.settings_file = std::string(type.Settings_File);
  c.help_topic = 610;
  c.set_writes = type.Writes_Settings_On_Apply;
  c.exit_writes = true;
  c.has_close_box = false;
  return c;
}

std::vector<TMenuEntry> TCompositeMenuForm::Entries(TCompositeMenuForm* self, const TRelationType& type) {
  const QString a = To_QString(type.Genitive_A), b = To_QString(type.Genitive_B);
  const std::pair<QString, int> buttons[14] = {
      {QStringLiteral("Солнце композита в домах композита"), 0},
      {QStringLiteral("Планеты и другие элементы композита в домах композита"), 1},
      {QStringLiteral("Планеты и другие элементы композита в знаках Зодиака"), 2},
      {QStringLiteral("Куспиды домов композита в знаках Зодиака"), 3},
      {QStringLiteral("Альмутены домов композита в домах композита"), 13},
      {QStringLiteral("Планеты и другие элементы композита в домах ") + a, 4},
      {QStringLiteral("Планеты и другие элементы композита в домах ") + b, 8},
      {QStringLiteral("Планеты гороскопа ") + a + QStringLiteral(" в домах композита"), 9},
      {QStringLiteral("Планеты гороскопа ") + b + QStringLiteral(" в домах композита"), 11},
      {QStringLiteral("Аспекты композита"), 5},
      {QStringLiteral("Аспекты планет композита с планетами ") + a, 6},
      {QStringLiteral("Аспекты планет композита с планетами ") + b, 7},
      {QStringLiteral("Астероиды композита в знаках Зодиака и домах композита"), 10},
      {QStringLiteral("Транснептуновые планеты композита в знаках Зодиака и домах"), 12}};
  std::vector<TMenuEntry> entries;
  for (const auto& [caption, n] : buttons) {
    const int picker = n;
    entries.push_back({caption, [self, picker] { self->Picker(picker)->exec(); }, false, {}});
  }
  entries.push_back({QStringLiteral("Настройка интерпретатора"), [self] { self->Switches()->exec(); }, true,
                     QStringLiteral("color: blue; font-weight: bold;")});
  return entries;
}

TCompositeMenuForm::TCompositeMenuForm(const TRelationType& type, QWidget* parent)
    : TPickerMenuForm(QStringLiteral("   Редактирование элементов интерпретатора композита \"") + To_QString(type.Menu_Name) +
                          QStringLiteral("\""),
                      Entries(this, type), 610, parent),
      type_(type) {}

TTextPickerForm* TCompositeMenuForm::Picker(int n) {
  auto& p = pickers_.at(static_cast<std::size_t>(n));
  if (!p) p = new TTextPickerForm(Composite_Picker_Table(type_, n), this);
  return p;
}

TInterpreterSwitchForm* TCompositeMenuForm::Switches() {
  if (!switches_) switches_ = new TInterpreterSwitchForm(Composite_Switch_Config(type_), this);
  return switches_;
}
