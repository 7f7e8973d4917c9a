#include "gmt_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "dialog_frame.h"
#include "program_start.h"
#include "files.h"
#include "mainvar7.h"
#include "name_list.h"
#include "registry.h"
#include "text_codec.h"
#include "tool_fields.h"

namespace {

struct TRegionNotes {
  const char* caption;
  const char* file;
};
const TRegionNotes kRegions[kNoteRegions] = {
    {"     С Н Г", "sng.gmt"},         {"      Европа", "europa.gmt"}, {" Сев. Америка", "namerica.gmt"},
    {"Южн. Америка", "samerica.gmt"}, {"      Африка", "africa.gmt"}, {"        Азия", "azia.gmt"},
    {"    Австралия", "austral.gmt"},
};

// A line as the notes window reads it: its first 80 characters.
std::string Cut_Line(const std::string& line) {
  return line.size() > kNoteLineWidth ? line.substr(0, kNoteLineWidth) : line;
}

const char* const kTimeHistory[] = {
    " ",
    "   История изменений в счете времени сложна и запутана. До тех пор, пока люди в основном сидели на одном "
    "месте и жили по Солнцу, у них не было проблем со временем.",
    "   Астрологи тех времен, не обремененные компьютерами, телевидением, самолетами и любопытством к событиям "
    "на всем земном шаре, тоже обходились простым местным временем.",
    "   В прошлом веке, с появлением железных дорог и телеграфа (предвестников современных кошмарных "
    "технологий), пришлось согласовывать отсчет времени на больших территориях.",
    "   Естественно, это были \"отдельно взятые\" империи, царства, княжества и халифаты. Начался разнобой в "
    "отсчете времени, не прекращающийся до сих пор - чего стоят хотя бы самочинные изменения времени в "
    "Крымской АР Украины в 1994-97гг.",
    "   В программе \"Orvalis 2012\" большинство изменений времени учитываются автоматически при вводе данных, "
    "но это может быть не вполне точно для давних или нестабильных периодов времени.",
    "   В любом случае, справочные данные - перед Вами и Вы можете подкорректировать нашу автоматику.",
    "   ",
    "          Краткая история Летнего Времени (Decret Summer Time - DST)",
    "   ",
    "   Потребовались годы и мировая война, чтобы осуществить эту концепцию. В 1916 году Британское "
    "правительство, оценив экономию энергии во время войны, ввела эту меру. В том же году Германия также "
    "приняла летнее время.",
    "   Соединенные Штаты и Канада использовали летнее время в 1918-1919 годах как меру военного времени, но не "
    "применяли его в дальнейшем до середины второй мировой войны.",
    "   Германия, Дания, Испания, Португалия, Италия, Польша, Люксембург, Венгрия, Греция, Чехословакия и "
    "Норвегия следовали примеру Англии в принятии летнего времени после мировой войны, но не использовали это "
    "последовательно до настоящего времени.",
    "   Что касается остальной части мира, летнее время или DST использовалось спорадически. Многие страны "
    "отвергали эту идею. К сожалению, нет достаточных международных усилий стандартизировать применение DST.",
    "   Большинство стран в Западной Европе соблюдают DST более или менее с последнего воскресения марта до "
    "последнего воскресения октября.",
    "   5-ая директива Conseil Europe  21 декабря 1988 года установила единый период DST для большинства стран в "
    "Западной Европе, кроме Англии и Ирландии. Новый DST период начинается с последнего воскресения марта до "
    "последнего воскресения октября.",
    "",
    "   В Соединенных Штатах Америки переход на летнее время происходит в ночь с первой субботы на первое "
    "воскресение апреля.",
    "",
    "            Временные зоны (введены в конце XIX века)",
    "",
    "  Обозначение     Наименование                Разница с GMT ",
    "     GMT        Greenwich Mean Time            GMT",
    "     UT         Universal Time                 GMT+00:00",
    "     WAT        West Africa Time               GMT-01:00",
    "     AZ         Azores Time                    GMT-02:00",
    "     BZT2       Brazil Zone 2                  GMT-03:00",
    "     NST        Newfoundland Time              GMT-03:00",
    "     AST        Atlantic Time                  GMT-04:00",
    "     ADT        Atlantic Daylight Time         GMT-03:00",
    "     EST        Eastern Time                   GMT-05:00",
    "     EDT        Eastern Daylight Time          GMT-04:00",
    "     EWT        Eastern War Time               GMT-04:00",
    "     CST        Central Time                   GMT-06:00",
    "     CDT        Central Daylight Time          GMT-05:00",
    "     CWT        Central War Time               GMT-05:00",
    "     MST        Mountain Time                  GMT-07:00",
    "     MDT        Mountain Daylight Time         GMT-06:00",
    "     MWT        Mountain War Time              GMT-06:00",
    "     PST        Pacific Time                   GMT-08:00",
    "     PDT        Pacific Daylight Time          GMT-07:00",
    "     PWT        Pacific War Time               GMT-07:00",
    "     YST        Yukon Time                     GMT-09:00",
    "     AHST       Alaska-Hawaii Time             GMT-10:00",
    "     AHDT       Alaska-Hawaii Daylight Time    GMT-09:00",
    "     HST        Hawaii Time                    GMT-10:30",
    "     NT         Nome Time                      GMT-11:00",
    "     BET        Bering Time                    GMT-11:00",
    "     BST        British Summer Time            GMT+01:00",
    "     BWT        British War Time               GMT+02:00",
    "     CET        Central European Time          GMT+01:00",
    "     MET        Middle European Time           GMT+01:00",
    "     EET        Eastern European Time          GMT+02:00",
    "     BAT        Baghdad Time                   GMT+03:00",
    "     USZ3       USSR Zone 3                    GMT+04:00",
    "     USZ4       USSR Zone 4                    GMT+05:00",
    "     IST        Indian Time                    GMT+05:30",
    "     USZ5       USSR Zone 5                    GMT+06:00",
    "     NST        North Sumatra Time             GMT+06:30",
    "     SST        South Sumatra Time             GMT+07:00",
    "     JT         Java Time                      GMT+07:30",
    "     CCT        China Coast Time               GMT+08:00",
    "     JST        Japan Time                     GMT+09:00",
    "     GST        Guam Time                      GMT+10:00",
    "     SAT        South Australian Time          GMT+09:30",
    "     SDT        South Australian Summer Time   GMT+10:30",
    "     AEST       Australian Eastern Time        GMT+10:00",
    "     AEDT       Australian Eastern Summer Time GMT+11:00",
    "     ACST       Australian Central Time        GMT+09:30",
    "     ACDT       Australian Central Summer Time GMT+10:30",
    "     AWST       Australian Western Time        GMT+08:00",
    "     AWDT       Australian Western Summer Time GMT+09:00",
    "     NZ         New Zeland Time                GMT+11:30",
    "     NZT        New Zeland Time                GMT+12:00",
    "     NZST       New Zeland Summer Time         GMT+13:00",
    "  ",
    "                           ------ ",
    "  ",
};

}  // namespace

QStringList Time_History_Lines() {
  QStringList lines;
  for (const char* line : kTimeHistory) lines << QString::fromUtf8(line);
  return lines;
}

TGMTForm::TGMTForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("  Некоторые сведения об изменениях времяисчисления в цивилизованных странах"));
  setModal(true);
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(211, 234, 217));
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  setFont(f);

  QFont button_font(QStringLiteral("Arial"));
  button_font.setPixelSize(15);
  for (int r = 0; r < kNoteRegions; ++r) {
    regions_[r] = new QPushButton(QString::fromUtf8(kRegions[r].caption), this);
    regions_[r]->setFont(button_font);
    regions_[r]->setStyleSheet(QStringLiteral("color: blue"));
    regions_[r]->setFixedSize(170, 46);
    connect(regions_[r], &QPushButton::clicked, this, [this, r] { Region_Click(r); });
  }
  time_ = new QPushButton(QStringLiteral("      ВРЕМЯ"), this);
  QFont bold = button_font;
  bold.setBold(true);
  time_->setFont(bold);
  time_->setStyleSheet(QStringLiteral("color: red"));
  time_->setFixedSize(170, 46);
  list_ = new TNameList(this);
  QFont list_font(QStringLiteral("Arial"));
  list_font.setPixelSize(13);
  list_->setFont(list_font);
  list_->setFixedSize(300, 196);
  QPalette list_colour = list_->palette();
  list_colour.setColor(QPalette::Base, QColor(240, 240, 240));
  list_->setPalette(list_colour);
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  memo_->setFont(Courier_Font(16));
  QPalette p = memo_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 234));
  memo_->setPalette(p);
  auto* close = new QPushButton(QStringLiteral(" Выйти"), this);
  QFont close_font(QStringLiteral("Arial"));
  close_font.setPixelSize(13);
  close_font.setBold(true);
  close->setFont(close_font);

  // Left column: СНГ, Европа, Сев. Америка, Южн. Америка; right column:
  // Австралия, Азия, Африка, ВРЕМЯ.
  auto* buttons = new QGridLayout;
  const int left[4] = {0, 1, 2, 3};
  const int right[3] = {6, 5, 4};
  for (int i = 0; i < 4; ++i) buttons->addWidget(regions_[left[i]], i, 0);
  for (int i = 0; i < 3; ++i) buttons->addWidget(regions_[right[i]], i, 1);
  buttons->addWidget(time_, 3, 1);
  auto* top = new QHBoxLayout;
  top->addLayout(buttons);
  top->addWidget(list_, 0, Qt::AlignTop);
  top->addStretch(1);
  QWidget* bottom_strip = Colour_Strip(this, QColor(162, 198, 183), 45);
  auto* bottom = new QHBoxLayout(bottom_strip);
  bottom->setContentsMargins(6, 2, 6, 2);
  bottom->addStretch(1);
  bottom->addWidget(close);
  bottom->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(memo_, 1);
  layout->addWidget(bottom_strip);

  // The notes follow the highlighted section, chosen by the mouse, the
  // arrow keys or typed letters.
  connect(list_, &QListWidget::currentItemChanged, this, [this] { ListBox1Click(); });
  connect(time_, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Fit_And_Center(this, 710, 720);
}

void TGMTForm::keyPressEvent(QKeyEvent* event) {
  // Enter in the section list presses no button: its section is shown
  // already, and the dialog would press its first button, "     С Н Г", and
  // replace the list. Enter on a button reached by Tab still presses it.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && focusWidget() == list_) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TGMTForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TGMTForm::FormActivate() {
  region_loaded_ = false;
  list_->clear();
  TMainvar7& g = Mainvar7();
  Read_Shell_Folder_Paths(g);
}

void TGMTForm::Region_Click(int region) {
  if (region < 0 || region >= kNoteRegions) return;
  const std::string path = Join_Path(Mainvar7().Sys_Dir, kRegions[region].file);
  std::vector<std::string> lines;
  // A file that cannot be read leaves the window as it was.
  if (!Read_Text_Lines(path, QStringLiteral("сведений об изменениях времени"), lines)) return;
  // Each entry keeps which of the sections of its name it is, so two
  // sections of one name each show their own lines.
  struct TEntry {
    QString name;
    int occurrence;
  };
  std::vector<TEntry> entries;
  std::map<std::string, int> seen;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] != '*') continue;
    const std::string header = Cut_Line(line);
    entries.push_back({QString::fromStdString(Cp1251_To_Utf8(' ' + header.substr(1))), seen[header]++});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  list_->clear();
  memo_->clear();
  for (const TEntry& e : entries) {
    auto* item = new QListWidgetItem(e.name, list_);
    item->setData(Qt::UserRole, e.occurrence);
  }
  path_ = path;
  region_loaded_ = true;
}

void TGMTForm::ListBox1Click() {
  if (!region_loaded_ || !list_->currentItem()) return;
  std::string header;
  if (!Utf8_To_Cp1251(list_->currentItem()->text().toStdString(), header) || header.empty()) return;
  header = '*' + Cut_Line(header).substr(1);
  std::vector<std::string> lines;
  if (!Read_Text_Lines(path_, QStringLiteral("сведений об изменениях времени"), lines)) return;
  QStringList body;
  bool found = false;
  int before = list_->currentItem()->data(Qt::UserRole).toInt();  // sections of this name to pass over
  for (const std::string& line : lines) {
    if (!found) {
      found = Cut_Line(line) == header && before-- == 0;
      continue;
    }
    if (!line.empty() && line[0] == '*') break;
    body << QString::fromStdString(Cp1251_To_Utf8(Cut_Line(line)));
  }
  memo_->setPlainText(body.join(u'\n'));
}

void TGMTForm::BitBtn2Click() {
  list_->clear();
  region_loaded_ = false;
  memo_->setPlainText(Time_History_Lines().join(u'\n'));
}
