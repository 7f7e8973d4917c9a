#include "potencial_ruvu_form.h"
#include "tool_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart.h"
#include "desktop.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "marriage_rules.h"
#include "message_box.h"
#include "settings_file.h"
#include "time_angles.h"
#include "qt_text.h"

namespace {

constexpr std::string_view kNatalSettingsFile = "Set_Rezu.dat";

}  // namespace

void Marriage_Orbs(const std::string& sys_dir, TChartSettings& settings, QString& source) {
  // Read as the natal program reads it (the settings reader and its limit),
  // so both use the same orbs from the same file.
  const std::string path = Join_Path(sys_dir, kNatalSettingsFile);
  TChartSettings read;
  std::string error;
  switch (Load_Settings(path, read, error)) {
    case TSettingsRead::Read: source = QStringLiteral("Орбисы аспектов из файла ") + To_QString(path); break;
    case TSettingsRead::Missing:
      source = QStringLiteral("Орбисы аспектов: нет файла ") + To_QString(path) +
               QStringLiteral(", взяты орбисы натальной программы по умолчанию");
      break;
    case TSettingsRead::Unreadable:
      source = QStringLiteral("Орбисы аспектов: ") + To_QString(error) +
               QStringLiteral("; взяты орбисы натальной программы по умолчанию");
      break;
    case TSettingsRead::Malformed:
      source = QStringLiteral("Орбисы аспектов: файл ") + To_QString(path) + QStringLiteral(" прочитан не полностью (") +
               To_QString(error) + QStringLiteral("), остальное по умолчанию");
      break;
  }
  settings.Orbs = read.Orbs;
  settings.Orb_Mode = read.Orb_Mode;
}

bool Tool_Person_Ready(const TInData& person) {
  double lon = 0.0, lat = 0.0;
  if (!person.PersonName.empty() && !person.Coords.empty() && Parse_Place_Text(person.Coords, lon, lat))
    return true;
  Show_Warning(QStringLiteral("   Клиент не прочитан из файла Client.dat.   \n"
                              "   Выберите клиента из архива и повторите.   "));
  return false;
}

TPotencialRuvuForm::TPotencialRuvuForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Потенциал брака в радиксе"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QFont arial(QStringLiteral("Arial"));
  setFont(arial);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  list_ = new QListWidget(this);
  list_->setSortingEnabled(false);
  QFont courier(QStringLiteral("Courier New"));
  courier.setPixelSize(15);
  list_->setFont(courier);
  QPalette pal = list_->palette();
  pal.setColor(QPalette::Base, QColor(255, 255, 234));
  list_->setPalette(pal);
  layout->addWidget(list_, 1);

  QWidget* panel = Colour_Strip(this, QColor(162, 198, 183), 40);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(8, 4, 8, 4);
  QFont button_font(QStringLiteral("Arial"));
  button_font.setPixelSize(13);
  button_font.setBold(true);
  orbs_ = new QLabel(panel);
  orbs_->setTextFormat(Qt::PlainText);
  orbs_->setWordWrap(true);
  QFont small(QStringLiteral("Arial"));
  small.setPixelSize(11);
  orbs_->setFont(small);
  exit_ = new QPushButton(QStringLiteral(" Выйти"), panel);
  help_ = new QPushButton(QStringLiteral("Помощь"), panel);
  for (QPushButton* b : {exit_, help_}) {
    b->setFont(button_font);
    b->setAutoDefault(false);
    b->setMinimumWidth(100);
  }
  row->addWidget(orbs_, 1);
  row->addWidget(exit_);
  row->addWidget(help_);
  layout->addWidget(panel);

  connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
  connect(help_, &QPushButton::clicked, this, [] { Show_Help_Topic(750); });
  Fit_And_Center(this, 750, 550);
}

void TPotencialRuvuForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

bool TPotencialRuvuForm::FormActivate() {
  TMainvar7& g = Mainvar7();
  const int screen = g.Screen_Width > 0 ? g.Screen_Width : Screen_Width();
  QFont f = list_->font();
  if (screen < 1000) f.setPointSize(10);
  if (screen >= 1024) f.setPointSize(11);
  list_->setFont(f);
  list_->clear();
  if (!Tool_Person_Ready(g.Person_1)) return false;

  // The shell keeps its own values (house system 0, no orbs); only the
  // report's aspects use the natal program's orbs.
  TChartSettings settings = g.Settings;
  QString source;
  Marriage_Orbs(g.Sys_Dir, settings, source);
  orbs_->setText(source);
  Compute_Chart(g.Person_1, g.Settings.House_System, settings, g.Charts[1]);
  const TMarriageChart chart = Marriage_Chart_Of(g.Points_1, g.Aspects_1, g.Cusp_Signs_1, g.House_Rulers_1);
  const std::string path = Join_Path(g.Sys_Dir, kMarriageReportFile);
  std::string error;
  std::vector<std::string> lines;
  if (!Write_Report_File(path, Marriage_Report_Lines(g.Person_1, chart), &error) ||
      !Read_Report_File(path, lines, &error)) {
    Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(path) + QStringLiteral(" \n") + To_QString(error));
    return false;
  }
  for (const std::string& line : lines) list_->addItem(To_QString(line));
  return true;
}
