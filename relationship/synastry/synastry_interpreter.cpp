#include "synastry_interpreter.h"

#include <memory>
#include <utility>

#include "qt_text.h"
#include "mainvar7.h"
#include "picker_lists.h"
#include "synastry_report.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

constexpr int kSouthNode = 14;

QStringList Items(std::initializer_list<const char*> texts) {
  QStringList items;
  for (const char* t : texts) items << QString::fromUtf8(t);
  return items;
}

// The 18 points with the nodes named `north` and `south`, as the lists show
// them: no blanks before a name.
QStringList Points(const char* north, const char* south) {
  QStringList items;
  for (const QString& p : Picker_Points(1, 18, north, south)) items << p.trimmed();
  return items;
}

TPickList Houses() {
  return Pick_List(QStringLiteral("Дома"), Picker_Houses("%1  дом"), Picker_Range(1, 12), 4, true);
}

// A picker of one person's points in the other's houses: K3 the point,
// K5 the house, the file K3 + suffix.
TTextPickerTable Points_In_Houses(const QString& caption, QStringList points, int first, const char* suffix) {
  TTextPickerTable s;
  s.caption = caption;
  const int last = first + static_cast<int>(points.size()) - 1;
  s.lists = {Pick_List(QStringLiteral("Планеты"), std::move(points), Picker_Range(first, last), 2, true),
             Houses()};
  const std::string tail = suffix;
  s.file_name = [tail](const TTextKeys& k, const std::string&) { return Num(k[2]) + tail; };
  return s;
}

struct TGroup {
  const char* caption;
  const char* code;
  QStringList items;
  std::vector<int> codes;
};

TGroup Group(int n) {
  switch (n) {
    case Picker_Minor:
      return {"   Минорные синастрические аспекты", "mi",
              Items({"Полусекстиль          30гр", "Полуквадрат           45гр", "Полутораквадрат  135гр",
                     "Квиконс                 150гр"}),
              {30, 45, 135, 150}};
    case Picker_Karmic:
      return {"   Кармические синастрические аспекты", "k",
              Items({"Полунонагон    20гр", "Нонагон            40гр", "Бинонагон        80гр",
                     "Сентагон         100гр"}),
              {20, 40, 80, 100}};
    case Picker_Creative:
      return {"   Творческие синастрические аспекты", "tv",
              Items({"Дециль                      36гр", "Квинтиль                   72гр",
                     "Полутораквинтиль  108гр", "Биквинтиль              144гр"}),
              {36, 72, 108, 144}};
    default:
      return {"   Мажорные синастрические аспекты", "ma",
              Items({"Соединение", "Секстиль", "Квадратура", "Тригон", "Оппозиция"}), {0, 60, 90, 120, 180}};
  }
}

// A picker of the aspects of one group between A's point (K3) and B's point
// (K7), the aspect list standing between theirs: the record lies in the file
// of the lower point's side, as the report asks for it.
TTextPickerTable Aspect_Picker(const TSynastryType& type, int n) {
  const TGroup g = Group(n);
  const QStringList points = Points("Сев. лун. узел", "Южн. лун. узел");
  TTextPickerTable s;
  s.caption = QString::fromUtf8(g.caption);
  s.lists = {Pick_List(QStringLiteral("Планеты ") + To_QString(type.Genitive_A), points, Picker_Range(1, 18), 2, true),
             Pick_List(QStringLiteral("Аспекты"), g.items, g.codes, 3, true),
             Pick_List(QStringLiteral("Планеты ") + To_QString(type.Genitive_B), points, Picker_Range(1, 18), 6, true)};
  if (n == Picker_Major) {
    s.edit_caption = QStringLiteral("Редактировать");
    s.exit_caption = QStringLiteral("Выйти");
    s.clear_on_show = type.Major_Picker_Resets;
    s.first_items_after_clear = type.Major_Picker_Resets;
  }
  // The adjustment finds the file and the keys together; the file name is
  // asked for right after it, with the keys it left.
  auto file = std::make_shared<std::string>();
  const std::string group = g.code;
  s.adjust = {[file, group](TTextKeys& k) -> TPickVerdict {
    if (k[2] == kSouthNode || k[6] == kSouthNode)
      return Refuse_Choice(QStringLiteral("  Аспекты Южного Лунного узла отдельно не рассматриваются!  "));
    const TSynastryAspectText t = Synastry_Aspect_Text(k[2], k[6], k[3], group);
    *file = t.file;
    k = TTextKeys{0, 0, t.k3, t.k4, 0, 0, t.k7};
    return Choice_Stands();
  }};
  s.file_name = [file](const TTextKeys&, const std::string&) { return *file; };
  return s;
}

// A picker of one person's cusps in the other's houses: K1 the cusp, K5 the
// house, the file "d" + K1 + suffix.
TTextPickerTable Cusps_In_Houses(const QString& caption, const char* suffix) {
  TTextPickerTable s;
  s.caption = caption;
  s.lists = {Pick_List(QStringLiteral("Куспиды"), Picker_Houses("%1  куспид"), Picker_Range(1, 12), 0, true),
             Houses()};
  const std::string tail = suffix;
  s.file_name = [tail](const TTextKeys& k, const std::string&) { return "d" + Num(k[0]) + tail; };
  return s;
}

TTextPickerTable Table(const TSynastryType& t, int n) {
  const QString a = To_QString(t.Genitive_A), b = To_QString(t.Genitive_B);
  const auto in = [&](const char* what, bool a_in_b) {
    return QStringLiteral("   ") + QString::fromUtf8(what) + QStringLiteral("  ") + (a_in_b ? a : b) +
           QStringLiteral(" в домах ") + (a_in_b ? b : a);
  };
  const QStringList asteroids = Items({"Церера", "Паллада", "Юнона", "Веста"});
  const QStringList outer = Items({"Купидон", "Гадес", "Зевс", "Кронос", "Аполлон", "Адметос", "Вулкан", "Посейдон"});
  TTextPickerTable s;
  switch (n) {
    case Picker_A_In_B:
    case Picker_B_In_A:
      s = Points_In_Houses(in("Планеты", n == Picker_A_In_B), Points("Сев. Лунный узел", "Южный Лунный узел"), 1,
                           n == Picker_A_In_B ? "m_df.doc" : "f_dm.doc");
      // The south node in a house is the north node in the opposite one.
      s.adjust = {Adjust_South_Node(2, 4)};
      break;
    case Picker_Asteroids_A_In_B:
    case Picker_Asteroids_B_In_A:
      s = Points_In_Houses(in("Астероиды", n == Picker_Asteroids_A_In_B), asteroids, 19,
                           n == Picker_Asteroids_A_In_B ? "m_df.doc" : "f_dm.doc");
      break;
    case Picker_Outer_A_In_B:
    case Picker_Outer_B_In_A:
      s = Points_In_Houses(in("Транснептуновые планеты", n == Picker_Outer_A_In_B), outer, 23,
                           n == Picker_Outer_A_In_B ? "m_df.doc" : "f_dm.doc");
      break;
    case Picker_Cusps_A_In_B:
    case Picker_Cusps_B_In_A:
      s = Cusps_In_Houses(in("Куспиды домов", n == Picker_Cusps_A_In_B),
                          n == Picker_Cusps_A_In_B ? "m_df.doc" : "f_dm.doc");
      break;
    default:
      s = Aspect_Picker(t, n);
      break;
  }
  if (s.hints.isEmpty())
    s.hints = Picker_Hint();
  return s;
}

}  // namespace

TTextPickerTable Synastry_Picker_Table(const TSynastryType& type, int n) {
  TTextPickerTable s = Table(type, n);
  s.folder = std::string(type.Text_Folder);
  return s;
}

TSwitchWindowConfig Synastry_Switch_Config(const TSynastryType& type) {
  const QString a = To_QString(type.Genitive_A), b = To_QString(type.Genitive_B);
  const auto in = [&](const char* what, bool a_in_b) {
    return QStringLiteral(" ") + QString::fromUtf8(what) + QStringLiteral(" ") + (a_in_b ? a : b) +
           QStringLiteral(" в домах ") + (a_in_b ? b : a);
  };
  // Sections 1, 2, 9, 10, 11, 12 in the type's words or by the genitives.
  const std::pair<int, QString> worded[6] = {{1, in("Планеты гороскопа", false)},
                                             {2, in("Планеты гороскопа", true)},
                                             {9, in("Астероиды", true)},
                                             {10, in("Астероиды", false)},
                                             {11, in("Транснептуновые планеты", true)},
                                             {12, in("Транснептуновые планеты", false)}};
  QString text[13];
  for (std::size_t i = 0; i < 6; ++i)
    text[worded[i].first] = type.Switch_Texts[i].empty() ? worded[i].second : To_QString(type.Switch_Texts[i]);
  text[5] = QStringLiteral(" Мажорные синастрические аспекты");
  text[6] = QStringLiteral(" Минорные синастрические аспекты");
  text[7] = QStringLiteral(" Кармические синастрические аспекты");
  text[8] = QStringLiteral(" Творческие синастрические аспекты");
  TSwitchWindowConfig c;
  c.caption = To_QString(type.Switch_Caption);
  c.heading = QStringLiteral(
      " ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА                                                 ТЕКСТЫ В   ПОСТАВКЕ");
  for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}) c.boxes.push_back({text[n], n, false});
  c.settings_file = std::string(type.Settings_File);
  c.help_topic = 580;
  c.set_writes = true;
  c.exit_writes = true;
  // The cusp sections have no box: " Установить" turns them off.
  c.set_clears = {3, 4};
  return c;
}

std::vector<TMenuEntry> TSynastryMenuForm::Entries(TSynastryMenuForm* self, const TSynastryType& type) {
  const QString a = To_QString(type.Genitive_A), b = To_QString(type.Genitive_B);
  const auto in = [&](const char* what, bool a_in_b) {
    return QString::fromUtf8(what) + QStringLiteral(" ") + (a_in_b ? a : b) + QStringLiteral(" в домах ") +
           (a_in_b ? b : a);
  };
  std::vector<std::pair<QString, int>> buttons = {
      {in("Планеты гороскопа", true), Picker_A_In_B},
      {in("Планеты гороскопа", false), Picker_B_In_A},
      {QStringLiteral("Мажорные синастрические аспекты"), Picker_Major},
      {QStringLiteral("Минорные синастрические аспекты"), Picker_Minor},
      {QStringLiteral("Кармические синастрические аспекты"), Picker_Karmic},
      {QStringLiteral("Творческие синастрические аспекты"), Picker_Creative},
      {in("Астероиды", true), Picker_Asteroids_A_In_B},
      {in("Астероиды", false), Picker_Asteroids_B_In_A},
      {in("Транснептуновые планеты", true), Picker_Outer_A_In_B},
      {in("Транснептуновые планеты", false), Picker_Outer_B_In_A}};
  if (type.Cusp_Pickers) {
    buttons.push_back({in("Куспиды домов", true), Picker_Cusps_A_In_B});
    buttons.push_back({in("Куспиды домов", false), Picker_Cusps_B_In_A});
  }
  std::vector<TMenuEntry> entries;
  for (const auto& [caption, n] : buttons) {
    const int picker = n;
    entries.push_back({caption, [self, picker] { self->Picker(picker)->exec(); }, false, {}});
  }
  entries.push_back({QStringLiteral("Настройка интерпретатора"), [self] { self->Switches()->exec(); }, true,
                     QStringLiteral("color: blue; font-weight: bold;")});
  return entries;
}

TSynastryMenuForm::TSynastryMenuForm(const TSynastryType& type, QWidget* parent)
    : TPickerMenuForm(To_QString(type.Menu_Caption), Entries(this, type), 580, parent), type_(type) {}

TTextPickerForm* TSynastryMenuForm::Picker(int n) {
  TTextPickerForm*& p = pickers_[n];
  if (!p) p = new TTextPickerForm(Synastry_Picker_Table(type_, n), this);
  return p;
}

TInterpreterSwitchForm* TSynastryMenuForm::Switches() {
  if (!switches_) switches_ = new TInterpreterSwitchForm(Synastry_Switch_Config(type_), this);
  return switches_;
}
