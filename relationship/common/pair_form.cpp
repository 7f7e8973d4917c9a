/*
 * Lays out and wires the window shared by the two-person programs. Build_Pair_Body creates the
 * notebook, the side panel and its buttons. Connect_Pair_Buttons then ties them to the virtual
 * handlers; its table also names the grid pages' print buttons, so it runs after those pages are
 * built. Start_Pair_Session sets the paths and the status bar and clears both chosen flags. Choose
 * stores a picked person, computes that person's chart and calls Pair_Changed.
 */
#include "pair_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "chart_window_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "message_box.h"
#include "person_pick.h"
#include "process.h"
#include "program_start.h"
#include "qt_text.h"
#include "settings_dialog.h"
#include "settings_file.h"

TPairForm::TPairForm(QWidget* parent) : QMainWindow(parent) {
  // The lambda captures this, so the archive dialog opens with this window as its parent.
  Choose_Person = [this](TInData& record) { return Pick_Person_From_Archive(this, record); };
}

void TPairForm::Build_Pair_Body(const TPairPanelCaptions& captions,
                                const std::function<void(QWidget*, QVBoxLayout*)>& extra) {
  auto* central = new QWidget(this);
  auto* h = new QHBoxLayout(central);
  h->setContentsMargins(0, 0, 0, 0);
  Notebook1 = new QStackedWidget(central);
  // Stretch 1 gives the notebook all the width left beside the fixed 160-pixel panel.
  h->addWidget(Notebook1, 1);

  auto* panel = new QWidget(central);
  panel->setFixedWidth(160);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(3);
  // Person_Box adds its box to panel->layout(), which is v here. The two person boxes therefore
  // come first, above the extra boxes and the buttons.
  Person_Box(panel, captions.Button_A, {QStringLiteral("Имя "), QStringLiteral("Дата"), QStringLiteral("Город")},
             Button1, Labels_A);
  Person_Box(panel, captions.Button_B, {QStringLiteral("Имя"), QStringLiteral("Дата"), QStringLiteral("Город")},
             Button2, Labels_B);
  if (extra) extra(panel, v);
  BitBtn6 = Panel_Button(captions.Compute, panel);
  BitBtn4 = Panel_Button(captions.Chart, panel);
  BitBtn39 = Panel_Button(QStringLiteral("Печать"), panel);
  BitBtn12 = Panel_Button(QStringLiteral("Эфемериды"), panel);
  BitBtn3 = Panel_Button(QStringLiteral("Аспекты"), panel);
  BitBtn5 = Panel_Button(QStringLiteral("Цифры"), panel);
  BitBtn7 = Panel_Button(QStringLiteral("Анализ"), panel);
  BitBtn13 = Panel_Button(QStringLiteral("Интерпретатор..."), panel);
  BitBtn11 = Panel_Button(QStringLiteral("Настройка"), panel);
  BitBtn2 = Panel_Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Panel_Button(QStringLiteral("  Выход"), panel);
  v->addWidget(BitBtn6);
  v->addSpacing(6);
  // The page buttons form one group under the compute button, 6 pixels below it.
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn13}) v->addWidget(b);
  // The stretch pushes settings, help and exit to the bottom of the panel.
  v->addStretch(1);
  for (QPushButton* b : {BitBtn11, BitBtn2, BitBtn1}) v->addWidget(b);
  h->addWidget(panel);
  setCentralWidget(central);
}

void TPairForm::Connect_Pair_Buttons(int help_topic) {
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // One table of member pointers covers the twelve virtual handlers; (this->*handler)() reaches
  // each program's override.
  const std::pair<QPushButton*, void (TPairForm::*)()> handlers[] = {
      {BitBtn6, &TPairForm::BitBtn6Click},   {BitBtn4, &TPairForm::BitBtn4Click},
      {BitBtn3, &TPairForm::BitBtn3Click},   {BitBtn5, &TPairForm::BitBtn5Click},
      {BitBtn12, &TPairForm::BitBtn12Click}, {BitBtn7, &TPairForm::BitBtn7Click},
      {BitBtn13, &TPairForm::BitBtn13Click}, {BitBtn11, &TPairForm::BitBtn11Click},
      {BitBtn39, &TPairForm::BitBtn39Click}, {BitBtn36, &TPairForm::BitBtn36Click},
      {BitBtn17, &TPairForm::BitBtn17Click}, {BitBtn15, &TPairForm::BitBtn15Click}};
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  // Help needs no handler: it shows the topic captured when the button was connected.
  connect(BitBtn2, &QPushButton::clicked, this, [help_topic] { Show_Help_Topic(help_topic); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

QPushButton* TPairForm::Add_Print_Help_Row(QWidget* page, QPushButton*& print, const QString& print_caption,
                                            int help_topic) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(2, 2, 2, 2);
  // print is an out reference, so the caller's member field receives the new button.
  print = Panel_Button(print_caption, page);
  QPushButton* help = Panel_Button(QStringLiteral("  Помощь"), page);
  connect(help, &QPushButton::clicked, this, [help_topic] { Show_Help_Topic(help_topic); });
  row->addWidget(print);
  row->addWidget(help);
  row->addStretch(1);
  // The cast requires the page to have a QVBoxLayout already. The row goes below whatever the page
  // laid out before.
  static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
  return help;
}

void TPairForm::Start_Pair_Session(std::string_view settings_file, std::string_view texts_file) {
  TMainvar7& v = Mainvar7();
  Start_Program_Session(v, TClientFile::Keep);
  // The settings path is set before Read_Settings fills v.Settings, so the house system shown
  // below is the one just read.
  v.Settings_File = v.Sys_Dir + std::string(settings_file);
  Read_Settings(v.Settings_File, v.Settings);
  v.Edit_File = v.Sys_Dir + "ReEditR.tmp";
  v.Texts_File = v.Main_Dir + std::string(texts_file);
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + To_QString(v.Archive_Name));
  Show_House_System(QStringLiteral(" Дома:  "), 30);
  // Neither person counts as chosen until its button has been used in this session.
  person_a_chosen_ = person_b_chosen_ = false;
}

void TPairForm::Show_House_System(const QString& prefix, int width) {
  // Out-of-range values are clamped. With a count of 6, a value of 7 shows the name at index 5,
  // and a negative value shows index 0.
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  // With the prefix " Дома:  " (8 characters) and width 30, at most 22 characters of the name
  // remain.
  Status_Panels[2]->setText((prefix + To_QString(House_System_Names[static_cast<std::size_t>(system)])).left(width));
}

void TPairForm::Edit_Pair_Settings() {
  TSetRazizForm dialog(this);
  dialog.exec();
  // The status bar is rewritten after the modal dialog closes, so a changed house system shows at
  // once.
  Show_House_System(QStringLiteral("Дома: "), 28);
}

void TPairForm::Open_Pair_Report() {
  // The report keeps its bare CR line ends.
  if (!Open_Text_Editor(To_QString(Resolve_Path(Mainvar7().Texts_File))))
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
}

void TPairForm::Enable_Results(bool on) {
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn36, BitBtn17, BitBtn15})
    if (b) b->setEnabled(on);
}

void TPairForm::Choose(bool person_a) {
  TInData record;
  // A cancelled choice changes nothing: the person chosen before stays.
  if (!Choose_Person || !Choose_Person(record)) return;
  TMainvar7& v = Mainvar7();
  // Person A is stored in Person_2 with chart slot 2, and person B in Person_3 with slot 3.
  TInData& slot_person = person_a ? v.Person_2 : v.Person_3;
  slot_person = record;
  Show_Person_Labels(person_a ? Labels_A : Labels_B, record);
  // The chart is computed at once from the stored copy, with the house system currently set.
  Compute_Chart(slot_person, v.Settings.House_System, v.Settings, v.Charts[person_a ? 2 : 3]);
  (person_a ? person_a_chosen_ : person_b_chosen_) = true;
  // The results of the former pair are gone: nothing may mix two pairs.
  Pair_Changed();
}

void TPairForm::Button1Click() { Choose(true); }
void TPairForm::Button2Click() { Choose(false); }
