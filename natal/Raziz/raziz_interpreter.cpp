#include "raziz_interpreter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "picker_lists.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "registry.h"
#include "settings_file.h"

namespace {

QStringList Points(int first, int last) { return Picker_Points(first, last); }
std::vector<int> Range(int first, int last) { return Picker_Range(first, last); }
QStringList Houses(const char* form = "  %1 дом", int width = 0) { return Picker_Houses(form, width); }
QStringList Signs() { return Picker_Signs(); }

TPickList Variant_List(const char* tense) {
  return Pick_List(QStringLiteral("Вариант"),
              {QStringLiteral(" В благоприятных аспектах"), QString::fromUtf8(tense)}, {0, 50}, 3, false);
}

std::string Num(int n) { return std::to_string(n); }

TTextPickerTable Aspect_Picker(const char* caption, TAspectFamily family, const char* prefix) {
  return Aspect_Pick_Table(QString::fromUtf8(caption), family, prefix, Points(1, 18));
}

TTextPickerTable Natw_Lists(int n);

}  // namespace

TTextPickerTable Natw_Table(int n) {
  TTextPickerTable s = Natw_Lists(n);
  s.folder = "T_RAZIZ\\";
  return s;
}

namespace {

TTextPickerTable Natw_Lists(int n) {
  TTextPickerTable s;
  s.hints = Picker_Hint();
  switch (n) {
    case 1:
      s.caption = QStringLiteral("   Куспиды  домов в знаках Зодиака");
      // Nothing is required: without a house K1 stays 0, without a sex the
      // file name has no letter.
      s.lists.push_back(Pick_List(QStringLiteral("Дома"), Houses(), Range(1, 12), 0, false));
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Signs(), Range(1, 12), 1, false));
      {
        TPickList sex = Pick_List(QStringLiteral("Пол"), {QStringLiteral("    Мужчина"), QStringLiteral("    Женщина")}, {},
                             0, false);
        sex.kind = TPickKind::Sex_Letter;
        s.lists.push_back(sex);
      }
      s.file_name = [](const TTextKeys& k, const std::string& letter) { return "KU" + Num(k[0]) + letter + ".DOC"; };
      break;
    case 2:
      s.caption = QStringLiteral("   Планеты и другие элементы в домах радикса ");
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Points(1, 18), Range(1, 18), 2, true));
      s.lists.push_back(Pick_List(QStringLiteral("Дома"), Houses(), Range(1, 12), 0, true));
      s.lists.push_back(Variant_List(" В напряженных аспектах "));
      s.adjust = {Adjust_South_Node(2, 0)};
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + "_D.DOC"; };
      break;
    case 3:
      s.caption = QStringLiteral("   Планеты  в знаках Зодиака");
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Points(2, 18), Range(2, 18), 2, true));
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Signs(), Range(1, 12), 1, true));
      s.lists.push_back(Variant_List(" В напряженных аспектах"));
      s.adjust = {Adjust_South_Node(2, 1)};
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + "_Z.DOC"; };
      break;
    case 4:
      s.caption = QStringLiteral("   Альмутены домов в домах радикса");
      s.lists.push_back(Pick_List(QStringLiteral("Альмутен"), Houses("%1 дома", 6),
                             Range(1, 12), 0, true));
      s.lists.push_back(Pick_List(QStringLiteral("находится в"), Houses("%1 дом", 6),
                             Range(1, 12), 4, true));
      s.lists.push_back(Variant_List(" В напряженых аспектах"));
      s.file_name = [](const TTextKeys& k, const std::string&) { return "AL" + Num(k[0]) + ".DOC"; };
      break;
    case 5:
      s.caption = QStringLiteral("   Символы и атрибутика солнечного знака");
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Signs(), Range(1, 12), 1, true));
      s.file_name = [](const TTextKeys&, const std::string&) { return std::string("PREAMBUL.DOC"); };
      break;
    case 6:
      return Aspect_Picker("   Мажорные аспекты  планет  и  других  элементов  радикса", TAspectFamily::Major, "A_P");
    case 7: {
      s.caption = QStringLiteral("   Планеты в соединении с неподвижными звездами");
      QStringList items = Points(1, 18);
      items << QStringLiteral("  Asc") << QStringLiteral("  MC");
      std::vector<int> values = Range(1, 18);
      values.push_back(32);
      values.push_back(41);
      TPickList points = Pick_List(QStringLiteral("Планеты"), items, values, 6, true);
      points.clears_keys = true;
      s.lists.push_back(points);
      TPickList stars = Pick_List(QStringLiteral("Звезды"), {}, {}, 2, true);
      stars.kind = TPickKind::Line_Number;
      stars.lines_file = "T_Raziz\\Stars2.doc";
      stars.fixed_pitch = true;
      s.lists.push_back(stars);
      s.hints = {QStringLiteral("Выберите планету и звезду, затем щелкните на кнопке \"Редактировать\"")};
      s.keep_keys_after_edit = true;
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[6]) + "_Star.DOC"; };
      break;
    }
    case 8: {
      s.caption = QStringLiteral("   Лунные стоянки (накшатры)");
      QStringList items = Points(1, 18);
      items << QStringLiteral(" Asc") << QStringLiteral(" MC");
      std::vector<int> values = Range(1, 18);
      values.push_back(32);
      values.push_back(41);
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), items, values, 2, true));
      TPickList mansions = Pick_List(QStringLiteral("Лунные стоянки"), {}, {}, 6, true);
      mansions.kind = TPickKind::Line_Number;
      mansions.lines_file = "T_RAZIZ\\Nakshat1.doc";
      mansions.fixed_pitch = true;
      s.lists.push_back(mansions);
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + "_Naks.DOC"; };
      break;
    }
    case 9:
    case 10: {
      if (n == 9) {
        s.caption = QStringLiteral("   Астероиды  в домах и знаках радикса ");
        s.lists.push_back(Pick_List(QStringLiteral("Астероиды"),
                               {QStringLiteral("  Церера"), QStringLiteral("  Паллада"), QStringLiteral("  Юнона"),
                                QStringLiteral("  Веста")},
                               Range(19, 22), 2, true));
      } else {
        s.caption = QStringLiteral("   Транснептуновые (Уранианские) планеты  в домах и знаках радикса ");
        s.lists.push_back(Pick_List(QStringLiteral("Планеты"),
                               {QStringLiteral("  Купидон"), QStringLiteral("  Гадес"), QStringLiteral("  Зевс"),
                                QStringLiteral("  Кронос"), QStringLiteral("  Аполлон"), QStringLiteral("  Адметос"),
                                QStringLiteral("  Вулкан"), QStringLiteral("  Посейдон")},
                               Range(23, 30), 2, true));
      }
      // Only the point is required: without a house or sign K1 and K2 stay 0.
      TPickList where = Pick_List(QStringLiteral("Дома и знаки"), Houses() + Signs(), {}, 0, false);
      where.kind = TPickKind::House_Or_Sign;
      s.lists.push_back(where);
      s.file_name = [](const TTextKeys& k, const std::string&) { return "P" + Num(k[2]) + ".DOC"; };
      break;
    }
    case 11:
      s.caption = QStringLiteral("   Солнце в знаках Зодиака");
      s.lists.push_back(Pick_List(QStringLiteral("Знаки"), Signs(), Range(1, 12), 1, true));
      s.lists.push_back(Pick_List(QStringLiteral("Гороскоп"),
                             {QStringLiteral("  В гороскопе мужчины"), QStringLiteral("  В гороскопе женщины")}, {0, 1},
                             6, false));  // only the sign is required; K7 stays 0 (a man's)
      s.fixed_keys = {{2, 1}};
      s.file_name = [](const TTextKeys&, const std::string&) { return std::string("P1_Z.DOC"); };
      break;
    case 12:
      return Aspect_Picker("   Минорные аспекты  планет  и  других  элементов  радикса", TAspectFamily::Minor, "MA_P");
    case 13:
      return Aspect_Picker("   Творческие аспекты  планет  и  других  элементов  радикса", TAspectFamily::Creative, "TA_P");
    case 14:
      return Aspect_Picker("   Кармические аспекты  планет  и  других  элементов  радикса", TAspectFamily::Karmic, "KA_P");
    case 15: {
      s.caption = QStringLiteral("   Аспекты  планет  и  других  элементов  радикса к куспидам домов");
      s.lists.push_back(Pick_List(QStringLiteral("Планеты"), Points(1, 18), Range(1, 18), 2, true));
      s.lists.push_back(Pick_List(QStringLiteral("Аспекты"),
                             {QStringLiteral("       Соединение   "), QStringLiteral("       Секстиль"),
                              QStringLiteral("       Квадратура"), QStringLiteral("       Тригон"),
                              QStringLiteral("       Оппозиция")},
                             {0, 60, 90, 120, 180}, 3, true));
      QStringList cusps;
      static const char* cusp_items[6] = {"          I  дом", "         II  дом", "        III  дом",
                                          "         IV  дом", "          V  дом", "        VI  дом"};
      for (const char* c : cusp_items) cusps << QString::fromUtf8(c);
      s.lists.push_back(Pick_List(QStringLiteral("Куспиды"), cusps, Range(1, 6), 4, true));
      s.hints = {QStringLiteral("Для редактирования аспектов планет с куспидами домов"),
                 QStringLiteral("с VII по XII выберите куспид противоположного дома "),
                 QStringLiteral("и аспект, дополнительный к интересующему Вас."),
                 QStringLiteral("Например, для выбора секстиля к куспиду VIII дома "),
                 QStringLiteral("щелкните на тригоне и куспиде II дома. ")};
      s.file_name = [](const TTextKeys& k, const std::string&) { return "A_P" + Num(k[2]) + "_K.DOC"; };
      break;
    }
    default:
      break;
  }
  return s;
}

}  // namespace

// ---------------------------------------------------------------- settings

namespace {
const char* const kSwitchCaptions[15] = {"Символика и атрибутика солнечного знака",
                                         "Солнце в знаках Зодиака",
                                         "Куспиды домов в знаках Зодиака",
                                         "Планеты в домах",
                                         "Планеты в знаках Зодиака",
                                         "Альмутены домов в домах гороскопа",
                                         "Мажорные аспекты планет ",
                                         "Минорные аспекты планет",
                                         "Творческие аспекты планет",
                                         "Кармические аспекты планет",
                                         "Аспекты планет и других элементов к куспидам домов",
                                         "Неподвижные  звезды",
                                         "Лунные стоянки (накшатры)",
                                         "Астероиды Церера, Паллада, Юнона, Веста",
                                         "Транснептуновые (Уранианские) планеты"};
}  // namespace

TSwitchWindowConfig Elements_Natal_Config() {
  TSwitchWindowConfig c;
  c.caption = QStringLiteral("   Интерпретатор радикса - настройка");
  c.heading =
      QStringLiteral(" ЭЛЕМЕНТЫ  ИНТЕРПРЕТАТОРА   РАДИКСА                                 ТЕКСТЫ В   ПОСТАВКЕ");
  for (int i = 0; i < 15; ++i)
    c.boxes.push_back({QString::fromUtf8(kSwitchCaptions[i]), i + 1, i < 7 || i == 11 || i == 12});
  c.settings_file = "Set_Rezu.dat";
  c.help_topic = 800;
  c.reads_shell_folders = true;
  return c;
}

TElementsNatalForm::TElementsNatalForm(QWidget* parent) : TInterpreterSwitchForm(Elements_Natal_Config(), parent) {}

// ---------------------------------------------------------------- menu

TInterpreterMenuConfig Natal_Menu_Config() {
  TInterpreterMenuConfig c;
  c.caption = QStringLiteral("   Редактирование элементов интерпретатора радикса");
  c.pickers = Menu_Pickers({{"Символы и атрибутика солнечного знака", 5},
                            {"Солнце в знаках зодиака", 11},
                            {"Куспиды домов в знаках Зодиака", 1},
                            {"Планеты и другие элементы в домах", 2},
                            {"Планеты и другие элементы в знаках Зодиака", 3},
                            {"Альмутены домов в домах гороскопа", 4},
                            {"Мажорные аспекты планет", 6},
                            {"Минорные аспекты планет", 12},
                            {"Творческие аспекты", 13},
                            {"Кармические аспекты", 14},
                            {"Аспекты планет и других элементов к куспидам домов", 15},
                            {"Неподвижные звезды", 7},
                            {"Лунные стоянки (накшатры)", 8},
                            {"Астероиды Церера, Паллада, Юнона, Веста  в домах и знаках", 9},
                            {"Транснептуновые (Уранианские) планеты в домах и знаках", 10}});
  c.table = Natw_Table;
  c.switches = Elements_Natal_Config;
  return c;
}

TNatal2Form::TNatal2Form(QWidget* parent) : TInterpreterMenuForm(Natal_Menu_Config(), parent) {}
