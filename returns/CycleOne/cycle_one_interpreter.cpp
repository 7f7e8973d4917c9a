/*
 * Keeps the return cycle's body number in a small file in the system folder and builds the
 * interpreter's editing menu from it. The number read back picks the menu caption and goes to the
 * two picker tables. Each table pairs two lists of choices with a rule that turns the chosen keys
 * into a text file name. Each menu entry opens a modal picker on its own copy of a table, and the
 * exit button saves the settings.
 */
#include "cycle_one_interpreter.h"

#include "cycle_one_report.h"
#include <QPushButton>

#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "settings_file.h"
#include "picker_lists.h"
#include "picker_menu.h"

namespace {

// "     I  дом" .. "   XII  дом".
QStringList Houses() { return Picker_Houses("%1  дом", 6); }

// A list that must be chosen; the picker's heading names the lists.
TPickList List(QStringList items, std::vector<int> values, int key) {
  return Pick_List(QString(), std::move(items), std::move(values), key, true);
}

// Strips spaces, tabs, CR and LF from both ends, so "  4\r\n" gives "4"; a line of blanks alone
// gives an empty string.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

bool Write_Cycle_Body_File(const std::string& sys_dir, int body, std::string* error) {
  // Writes the number followed by CRLF, so body 4 writes "4\r\n"; on failure the cause goes to
  // error.
  return Write_File_Atomic(Join_Path(sys_dir, kCycleBodyFile), std::to_string(body) + "\r\n", error);
}

int Read_Cycle_Body_File(const std::string& sys_dir) {
  std::string line;
  if (!Read_First_Line(Join_Path(sys_dir, kCycleBodyFile), line, 64)) return 0;
  line = Trimmed(line);
  // Only one to three digits are accepted, so std::stoi cannot overflow or throw: "5" gives 5,
  // while "-3", "4a" or "1234" give 0.
  if (line.empty() || line.size() > 3) return 0;
  for (char ch : line)
    if (ch < '0' || ch > '9') return 0;
  return std::stoi(line);
}

QString Cycle_Menu_Caption(int body) {
  const QString start = QStringLiteral("   Редактирование элементов интерпретатора обращения");
  // Bodies other than 3, 4 and 5 get the bare caption, including the 0 returned for a missing or
  // malformed file.
  switch (body) {
    case 3: return start + QStringLiteral(" Меркурия");
    case 4: return start + QStringLiteral(" Венеры");
    case 5: return start + QStringLiteral(" Марса");
    default: return start;
  }
}

std::vector<TTextPickerTable> Cycle_Picker_Tables(int body) {
  std::vector<TTextPickerTable> t(2);
  const std::string folder = Cycle_Text_Folder(body);
  TTextPickerTable& points = t[0];
  points.caption = QStringLiteral("   Планеты в домах гороскопа обращения");
  std::vector<int> point_values = Picker_Range(1, 10);
  // Eleven point names are matched by position with 1..10 and then 13, so the last name, the north
  // node, carries 13.
  point_values.push_back(13);
  // Each group of the heading's words stands over the list it names.
  points.heading = Heading_Pieces(QStringLiteral("Планеты                                            в домах обращения"));
  points.lists = {List({QStringLiteral("  Солнце"), QStringLiteral("  Луна"), QStringLiteral("  Меркурий"),
                        QStringLiteral("  Венера"), QStringLiteral("  Марс"), QStringLiteral("  Юпитер"),
                        QStringLiteral("  Сатурн"), QStringLiteral("  Уран"), QStringLiteral("  Нептун"),
                        QStringLiteral("  Плутон"), QStringLiteral("  Сев Лунный узел")},
                       point_values, 2),
                  List(Houses(), Picker_Range(1, 12), 0)};
  points.hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные планеты и дома,"),
                  QStringLiteral("затем щелкните на кнопке  \"Редактировать\" ")};
  points.folder = folder;
  points.clear_on_show = true;
  // The name uses key slot 2, which the point list fills, so Mars (value 5) opens "P5_DO.DOC"
  // whatever house is chosen.
  points.file_name = [](const TTextKeys& k, const std::string&) { return "P" + std::to_string(k[2]) + "_DO.DOC"; };

  TTextPickerTable& cusps = t[1];
  cusps.caption = QStringLiteral("   Куспиды домов обращения в домах радикса");
  cusps.heading = Heading_Pieces(QStringLiteral("Куспид дома обращения                                в доме радикса "));
  cusps.lists = {List(Houses(), Picker_Range(1, 12), 0), List(Houses(), Picker_Range(1, 12), 4)};
  cusps.hints = {QStringLiteral("Выберите мышкой в левом и правом окнах нужные дома и затем"),
                 QStringLiteral("щелкните на кнопке  \"Редактировать\" ")};
  cusps.folder = folder;
  cusps.clear_on_show = true;
  // Only key slot 0, the return house, enters the name, so return house III opens "KU3_ND.DOC";
  // the natal house list writes slot 4 and does not change the file.
  cusps.file_name = [](const TTextKeys& k, const std::string&) { return "KU" + std::to_string(k[0]) + "_ND.DOC"; };
  return t;
}

TPickerMenuForm* Make_Cycle_Interpreter_Menu(const std::string& sys_dir, QWidget* parent) {
  const int body = Read_Cycle_Body_File(sys_dir);
  const std::vector<TTextPickerTable> tables = Cycle_Picker_Tables(body);
  const QStringList captions = {QStringLiteral("Планеты гороскопа обращения в домах "),
                                QStringLiteral("Куспиды домов гороскопа обращения в домах радикса")};
  std::vector<TMenuEntry> entries;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    // Each closure keeps its own copy of the table, because the tables vector is destroyed when
    // this function returns.
    const TTextPickerTable table = tables[i];
    entries.push_back({captions[static_cast<qsizetype>(i)], [table, parent] {
                         TTextPickerForm picker(table, parent);
                         picker.exec();
                       }});
  }
  // The entries' buttons come first, so the first footer button ("  Выйти") is looked up at the
  // index equal to the number of entries.
  const std::size_t exit_button = entries.size();
  auto* menu = new TPickerMenuForm(Cycle_Menu_Caption(body), std::move(entries), 710, parent,
                                   TMenuFooter{QStringLiteral("  Выйти"), QStringLiteral(" Помощь"), false});
  menu->Set_Client_Size(631, 452);
  // "  Выйти" writes the settings as they stand.
  QObject::connect(menu->Button(static_cast<int>(exit_button)), &QPushButton::clicked, menu, [] {
    TMainvar7& v = Mainvar7();
    // A failed save shows an error naming the settings file and does nothing else.
    if (!Save_Settings(v.Settings_File, v.Settings))
      Show_Error(QStringLiteral("Не удалось записать файл настроек ") + QString::fromStdString(v.Settings_File));
  });
  return menu;
}
