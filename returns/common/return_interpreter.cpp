#include "return_interpreter.h"

#include "picker_menu.h"

namespace {

const char* const kRoman[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

QStringList Houses() {
  QStringList items;
  for (int i = 1; i <= 12; ++i) items << QStringLiteral("%1  дом").arg(QString::fromLatin1(kRoman[i]), 6);
  return items;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// The 18 points with the node names of a picker.
QStringList Points(const char* north, const char* south) {
  static const char* const names[19] = {"",           "  Солнце",  "  Луна",       "  Меркурий",     "  Венера",
                                        "  Марс",     "  Юпитер",  "  Сатурн",     "  Уран",         "  Нептун",
                                        "  Плутон",   "  Хирон",   "  Прозерпина", "",               "",
                                        "  Белая Луна", "  Черная Луна", "  Колесо Фортуны", "  Крест Судьбы"};
  QStringList items;
  for (int p = 1; p <= 18; ++p)
    items << QString::fromUtf8(p == 13 ? north : p == 14 ? south : names[p]);
  return items;
}

// The 18 points, then the Ascendant (32) and the MC (41).
QStringList Points_With_Angles(const char* north, const char* south, const char* asc, const char* mc) {
  return Points(north, south) << QString::fromUtf8(asc) << QString::fromUtf8(mc);
}
std::vector<int> Point_Values() { return Range(1, 18); }
std::vector<int> Angle_Values() {
  std::vector<int> v = Range(1, 18);
  v.push_back(32);
  v.push_back(41);
  return v;
}

TPickList List(const QString& heading, QStringList items, std::vector<int> values, int key, const QString& missing) {
  TPickList l;
  l.heading = heading;
  l.items = std::move(items);
  l.values = std::move(values);
  l.key = key;
  l.required = true;
  l.missing_name = missing;
  return l;
}

TPickList House_List(const QString& heading, int key) { return List(heading, Houses(), Range(1, 12), key, QStringLiteral("дом")); }

TPickList Aspect_List() {
  return List(QStringLiteral("в аспекте"),
              {QStringLiteral("   Секстиль"), QStringLiteral("   Квадратура"), QStringLiteral("   Тригон"),
               QStringLiteral("   Оппозиция")},
              Range(1, 4), 3, QStringLiteral("аспект"));
}

// A refusal when `bad` holds for the keys.
TPickAdjust Refuse(std::function<bool(const TTextKeys&)> bad, QString what) {
  return [bad = std::move(bad), what = std::move(what)](TTextKeys& k) { return bad(k) ? what : QString(); };
}

std::function<std::string(const TTextKeys&, const std::string&)> File(const char* prefix, int key, const char* suffix) {
  const std::string p = prefix, s = suffix;
  return [p, key, s](const TTextKeys& k, const std::string&) { return p + std::to_string(k[key]) + s; };
}

const QStringList kHint = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные планеты,"),
                           QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
const QStringList kHintHouses = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные планеты и дома,"),
                                 QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};

}  // namespace

TSwitchWindowConfig Return_Switch_Config(TReturnKind kind) {
  TSwitchWindowConfig c;
  c.help_topic = 710;
  if (kind == TReturnKind::Solar) {
    c.caption = QStringLiteral("   Настройка интерпретатора соляра");
    c.heading = QStringLiteral("    ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА   СОЛЯРА                                 ТЕКСТЫ В ПОСТАВКЕ  ");
    c.settings_file = "Set_Sola.dat";
    c.boxes = {{QStringLiteral("Куспиды солярных домов в домах радикса"), 1, true},
               {QStringLiteral("Планеты и другие элементы в домах соляра"), 2, true},
               {QStringLiteral("Взаимные соединения элементов соляра"), 3, true},
               {QStringLiteral("Соединения планет и др. эл-тов соляра с планетами радикса"), 4, false},
               {QStringLiteral("Планеты и другие элементы соляра в домах радикса"), 5, false},
               {QStringLiteral("Взаимные аспекты планет и др. элементов соляра и радикса"), 6, false},
               {QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста в домах соляра"), 9, false},
               {QStringLiteral("Транснептуновые (Уранианские) планеты в домах соляра"), 10, false},
               {QStringLiteral("Взаимные аспекты элементов соляра"), 12, false}};
  } else {
    c.caption = QStringLiteral("   Настройка интерпретатора");
    c.heading = QStringLiteral("    ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА   ЛУНАРА                                   ТЕКСТЫ В ПОСТАВКЕ  ");
    c.settings_file = "Set_Luna.dat";
    c.boxes = {{QStringLiteral("Куспиды лунарных домов в домах радикса"), 1, true},
               {QStringLiteral("Планеты и другие элементы в домах лунара"), 2, true},
               {QStringLiteral("Взаимные соединения элементов лунара"), 3, true},
               {QStringLiteral("Соединения планет и др. эл-тов лунара с планетами радикса"), 4, false},
               {QStringLiteral("Планеты и другие элементы лунара в домах радикса"), 5, false},
               {QStringLiteral("Взаимные аспекты планет и др. элементов лунара и радикса"), 6, false},
               {QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста"), 7, false},
               {QStringLiteral("Транснептуновые (Уранианские) планеты"), 8, false},
               {QStringLiteral("Взаимные аспекты элементов лунара"), 9, false}};
  }
  return c;
}

std::vector<TTextPickerTable> Return_Picker_Tables(TReturnKind kind) {
  const bool solar = kind == TReturnKind::Solar;
  const QString word = solar ? QStringLiteral("соляра") : QStringLiteral("лунара");
  const QString houses_word = solar ? QStringLiteral("солярных") : QStringLiteral("лунарных");
  std::vector<TTextPickerTable> t(9);
  for (TTextPickerTable& p : t) {
    p.folder = solar ? "T_SOLAR\\" : "T_LUNAR\\";
    p.hints = kHint;
  }
  const TPickAdjust no_south_node = Refuse([](const TTextKeys& k) { return k[2] == 14; }, QStringLiteral("другую планету"));
  const TPickAdjust ascending = Refuse([](const TTextKeys& k) { return k[2] >= k[6]; }, QStringLiteral("пару по порядку"));

  // Cusps of the return houses in the natal houses.
  t[0].caption = QStringLiteral("Куспиды %1 домов в домах радикса").arg(houses_word);
  t[0].lists = {House_List(QStringLiteral("Куспид дома ") + word, 0), House_List(QStringLiteral("в доме радикса"), 4)};
  t[0].hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные дома и затем"),
                QStringLiteral("щелкните на кнопке  \"Редактировать\" ")};
  t[0].file_name = File("KU", 0, "_ND.DOC");

  // Points in the return houses.
  t[1].caption = QStringLiteral("   Планеты в домах %1 ").arg(word);
  t[1].lists = {List(QStringLiteral("Планеты ") + word, Points(solar ? "  Сев Лунный узел" : "  Сев. Лунный узел",
                                                               solar ? "  Южн Лунный узел" : "  Южн. Лунный узел"),
                     Point_Values(), 2, QStringLiteral("планету")),
                House_List(QStringLiteral("в домах ") + word, 0)};
  t[1].hints = kHintHouses;
  if (solar) t[1].adjust = {no_south_node};
  t[1].file_name = File("P", 2, "_DS.DOC");

  // Conjunctions within the return chart.
  t[2].caption = QStringLiteral("   Взаимные соединения  элементов  %1 ").arg(word);
  t[2].lists = {solar ? List(QStringLiteral("Планеты ") + word,
                             Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC"), Angle_Values(),
                             2, QStringLiteral("планету слева"))
                      : List(QStringLiteral("Планеты ") + word, Points("  Сев. Лун. узел", "  Южн. Лун. узел"),
                             Point_Values(), 2, QStringLiteral("планету слева")),
                List(QStringLiteral("в соединении с планетами ") + word,
                     Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC"), Angle_Values(), 6,
                     QStringLiteral("планету справа"))};
  t[2].adjust = {ascending};
  t[2].file_name = File("P", 2, "_0.DOC");

  // Conjunctions of return points with natal points.
  t[3].caption = QStringLiteral("Соединения  планет и др. элементов %1 с планетами радикса").arg(word);
  t[3].lists = {List(QStringLiteral("Планеты ") + word,
                     Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc ", "  MC"), Angle_Values(), 2,
                     QStringLiteral("планету слева")),
                List(QStringLiteral("в соединении с планетами радикса"),
                     Points_With_Angles("  Сев. Лун. узел", "  Южн. Лун. узел", "  Asc", "  MC "), Angle_Values(), 6,
                     QStringLiteral("планету справа"))};
  // The solar Sun and the lunar Moon always stand on their natal places.
  const int own = solar ? 1 : 2;
  t[3].adjust = {Refuse([own](const TTextKeys& k) { return k[2] == own; }, QStringLiteral("другую планету слева"))};
  t[3].file_name = File("P", 2, "_N0.DOC");

  // Return points in the natal houses.
  t[4].caption = QStringLiteral(" Планеты и другие элементы %1 в домах радикса ").arg(word);
  t[4].lists = {List(QStringLiteral("Планеты ") + word, Points("  Сев. Лунный узел", "  Южн. Лунный узел"),
                     Point_Values(), 2, QStringLiteral("планету")),
                House_List(QStringLiteral("в домах радикса"), 4)};
  t[4].hints = kHintHouses;
  t[4].adjust = {no_south_node};
  t[4].file_name = File("P", 2, "_DN.DOC");

  // Aspects between return and natal points.
  t[5].caption = QStringLiteral("Взаимные аспекты  планет  и  др.  элементов %1 и радикса").arg(word);
  t[5].lists = {List(QStringLiteral("Планеты ") + word,
                     Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 2,
                     QStringLiteral("планету слева")),
                List(QStringLiteral("с планетами радикса"),
                     Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 6,
                     QStringLiteral("планету справа")),
                Aspect_List()};
  t[5].adjust = {Adjust_Codes(3, {60, 90, 120, 180})};
  if (!solar)
    t[5].adjust.push_back(Refuse([](const TTextKeys& k) { return k[2] == 2 && k[6] == 2; },
                                 QStringLiteral("другую пару планет")));
  t[5].file_name = File("P", 2, "_AN.DOC");

  // Asteroids and hypothetical points in the return houses.
  t[6].caption = solar ? QStringLiteral(" Астероиды  в домах соляра ") : QStringLiteral("    Астероиды  в домах лунара");
  t[6].lists = {List(QStringLiteral("Астероиды ") + word,
                     {QStringLiteral("   Церера"), QStringLiteral("   Паллада"), QStringLiteral("   Юнона"),
                      QStringLiteral("   Веста     ")},
                     Range(19, 22), 2, QStringLiteral("астероид")),
                House_List(QStringLiteral("в домах ") + word, 0)};
  t[6].hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные астероиды и дома,"),
                QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
  t[6].file_name = File("P", 2, "_DS.DOC");
  t[7].caption = QStringLiteral("  Транснептуновые (Уранианские) планеты  в домах %1 ").arg(word);
  t[7].lists = {List(QStringLiteral("Транснептуновые"),
                     {QStringLiteral("   Купидон"), QStringLiteral("   Гадес"), QStringLiteral("   Зевс"),
                      QStringLiteral("   Кронос"), QStringLiteral("   Аполлон"), QStringLiteral("   Адметос"),
                      QStringLiteral("   Вулкан"), QStringLiteral("   Посейдон")},
                     Range(23, 30), 2, QStringLiteral("планету")),
                House_List(QStringLiteral("в домах ") + word, 0)};
  t[7].hints = kHintHouses;
  t[7].file_name = File("P", 2, "_DS.DOC");

  // Aspects within the return chart.
  t[8].caption = solar ? QStringLiteral("Взаимные аспекты  других  элементов соляра ")
                       : QStringLiteral("   Взаимные аспекты элементов лунара");
  t[8].lists = {List(QStringLiteral("Планеты ") + word, Points("  Сев. лун. узел", "  Южн. лун. узел"), Point_Values(),
                     2, QStringLiteral("планету слева")),
                List(QStringLiteral("с планетами ") + word,
                     Points_With_Angles("  Сев. лун. узел", "  Южн. лун. узел", "  Asc", "  МС "), Angle_Values(), 6,
                     QStringLiteral("планету справа")),
                Aspect_List()};
  t[8].hints = {QStringLiteral("Выберите мышкой в окнах нужные планеты и аспект,"),
                QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
  t[8].adjust = {Adjust_Codes(3, {60, 90, 120, 180}), ascending,
                 Refuse([](const TTextKeys& k) { return k[2] == 13 && k[6] == 14; }, QStringLiteral("другую пару планет"))};
  t[8].file_name = File("P", 2, "_AS.DOC");
  return t;
}

TPickerMenuForm* Make_Return_Interpreter_Menu(TReturnKind kind, QWidget* parent) {
  const bool solar = kind == TReturnKind::Solar;
  const QString word = solar ? QStringLiteral("соляра") : QStringLiteral("лунара");
  const QStringList captions = {
      solar ? QStringLiteral("Куспиды солярных домов в домах радикса")
            : QStringLiteral("Куспиды лунарных домов в домах радикса    "),
      QStringLiteral("Планеты и другие элементы в домах ") + word,
      QStringLiteral("Взаимные соединения  элементов ") + word,
      QStringLiteral("Соединения планет и др. элементов %1 с планетами радикса").arg(word),
      QStringLiteral("Планеты и другие элементы %1 в домах радикса").arg(word),
      QStringLiteral("Взаимные аспекты планет и др. элементов %1 и радикса").arg(word),
      QStringLiteral("Астероиды Церера, Паллада, Юнона, Веста  в домах ") + word,
      QStringLiteral("Транснептуновые (Уранианские) планеты в домах ") + word,
      solar ? QStringLiteral("Взаимные аспекты элементов соляра") : QStringLiteral("Взаимные аспекты  элементов лунара")};
  std::vector<TMenuEntry> entries;
  const std::vector<TTextPickerTable> tables = Return_Picker_Tables(kind);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    const TTextPickerTable table = tables[i];
    entries.push_back({captions[static_cast<qsizetype>(i)], [table, parent] {
                         TTextPickerForm picker(table, parent);
                         picker.exec();
                       }});
  }
  entries.push_back({QStringLiteral("Настройка интерпретатора"),
                     [kind, parent] {
                       TInterpreterSwitchForm window(Return_Switch_Config(kind), parent);
                       window.exec();
                     },
                     true, QStringLiteral("color: blue;")});
  return new TPickerMenuForm(solar ? QStringLiteral("   Редактирование элементов интерпретатора соляра")
                                   : QStringLiteral("   Редактирование элементов интерпретатора лунара"),
                             std::move(entries), 710, parent);
}
