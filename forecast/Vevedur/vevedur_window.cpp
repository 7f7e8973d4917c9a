#include "vevedur_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "chart_window_frame.h"
#include "desktop.h"
#include "dialog_frame.h"
#include "program_start.h"
#include "files.h"
#include "glyph_font.h"
#include "help.h"
#include "mainvar7.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "person_line.h"
#include "positions.h"
#include "printer.h"
#include "registry.h"
#include "text_codec.h"
#include "vevedur_report.h"

namespace {

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed(); }
// A field as it stands, with the blanks that pad it.
QString Padded(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QGroupBox* Radio_Group(const QString& caption, const std::initializer_list<const char*>& items, int preset,
                       QButtonGroup*& buttons, QWidget* parent) {
  auto* box = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(2);
  buttons = new QButtonGroup(box);
  int id = 0;
  for (const char* item : items) {
    auto* radio = new QRadioButton(QString::fromUtf8(item), box);
    buttons->addButton(radio, id);
    layout->addWidget(radio);
    if (id == preset) radio->setChecked(true);
    ++id;
  }
  return box;
}

}  // namespace

QSize Vevedur_Window_Size(int w, int h) {
  const int width = w < 1000 ? 800 : (w <= 1100 ? 1000 : 1100);
  int height = 880;
  if (h < 600) height = 720;
  else if (h < 768) height = 550;
  else if (h < 864) height = 720;
  else if (h < 900) height = 820;
  return {width, height};
}

TZ_VevedurForm::TZ_VevedurForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Z_VevedurForm"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(9);
  setFont(font);

  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 4, 4, 0);
  auto* controls = new QHBoxLayout;
  outer->addLayout(controls);

  auto* date_box = new QVBoxLayout;
  Label1 = new QLabel(QStringLiteral("Месяц и год прогноза"), central);
  date_box->addWidget(Label1);
  auto* spins = new QHBoxLayout;
  // The fields take any two or four digits, so that a value outside the
  // range is refused with a word at "Рассчитать" instead of silently going
  // back to the previous one.
  SpinEdit1 = new QSpinBox(central);
  SpinEdit1->setRange(0, 99);
  SpinEdit2 = new QSpinBox(central);
  SpinEdit2->setRange(0, 9999);
  spins->addWidget(SpinEdit1);
  spins->addWidget(SpinEdit2);
  date_box->addLayout(spins);
  date_box->addStretch(1);
  controls->addLayout(date_box);

  RadioGroup1 = Radio_Group(QStringLiteral("  Тема  "), {" Личная жизнь", " Бизнес", " Здоровье"}, 0,
                            Theme_Buttons, central);
  RadioGroup3 = Radio_Group(QStringLiteral("  Аспекты  "), {" Выводить", " Не выводить"}, 0, Note_Buttons, central);
  RadioGroup2 = Radio_Group(QStringLiteral(" Размер шрифта "), {" Мелкий", " Средний", " Крупный"}, 1,
                            Font_Buttons, central);
  controls->addWidget(RadioGroup1);
  controls->addWidget(RadioGroup3);
  controls->addWidget(RadioGroup2);

  auto* buttons = new QGridLayout;
  BitBtn1 = new QPushButton(QStringLiteral("Рассчитать"), central);
  BitBtn4 = new QPushButton(QStringLiteral("Печать"), central);
  BitBtn5 = new QPushButton(QStringLiteral("В браузере"), central);
  BitBtn5->setToolTip(QStringLiteral("Открыть страницу прогноза в браузере"));
  BitBtn2 = new QPushButton(QStringLiteral("  Помощь"), central);
  BitBtn3 = new QPushButton(QStringLiteral("  Выйти"), central);
  buttons->addWidget(BitBtn1, 0, 0);
  buttons->addWidget(BitBtn4, 1, 0);
  buttons->addWidget(BitBtn5, 2, 0);
  buttons->addWidget(BitBtn2, 0, 1);
  buttons->addWidget(BitBtn3, 1, 1);
  controls->addLayout(buttons);
  controls->addStretch(1);

  WebBrowser1 = new QTextBrowser(central);
  WebBrowser1->setOpenLinks(false);
  // The month's page is always longer than the view: with the scroll bar
  // there from the start the page is laid out once, not again when the bar
  // appears and narrows the view.
  WebBrowser1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  outer->addWidget(WebBrowser1, 1);
  setCentralWidget(central);

  // Name 300, archive 250, a panel of 250 that also tells where a print
  // went (it yields on a narrow window and cuts a long path there with an
  // ellipsis, the whole path in its tooltip), and a spacer.
  static constexpr int widths[4] = {300, 250, 250, 2};
  for (int i = 0; i < 4; ++i) {
    Status_Panels[i] = i == 2 ? new TElidedPanel(this) : new QLabel(this);
    Status_Panels[i]->setFrameShape(QFrame::Panel);
    Status_Panels[i]->setFrameShadow(QFrame::Sunken);
    if (i == 2) {
      Status_Panels[i]->setMinimumWidth(60);
      Status_Panels[i]->resize(widths[i], Status_Panels[i]->height());
    } else {
      Status_Panels[i]->setFixedWidth(widths[i]);
    }
    statusBar()->addWidget(Status_Panels[i], i == 2 ? 1 : 0);
  }
  Set_Print_Status_Notifier(
      [this](const QString& text) { Show_Status_Notice(Status_Panels[2], QStringLiteral(" ") + text, text); });

  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  connect(BitBtn5, &QPushButton::clicked, this, [this] { Open_In_Browser(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });

  // The size by the screen, never more than the screen gives, centred on
  // it as the other programs' windows are.
  const QSize size = Vevedur_Window_Size(Screen_Width(), Screen_Height());
  Fit_And_Center(this, size.width(), size.height());
}

// The status line of print jobs no longer points at this window.
TZ_VevedurForm::~TZ_VevedurForm() { Set_Print_Status_Notifier({}); }

void TZ_VevedurForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!activated_) FormActivate();
}

void TZ_VevedurForm::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  person_ready_ = Start_Program_Session(v);

  const QDate today = QDate::currentDate();
  SpinEdit1->setValue(today.month());
  SpinEdit2->setValue(today.year());
  Status_Panels[0]->setText(QStringLiteral("  Имя:  ") + U(v.Person_1.PersonName));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + U(v.Archive_Name));
  Status_Panels[2]->setText(QStringLiteral(" "));
  setWindowTitle(QStringLiteral("   ") + Padded(v.Person_1.PersonName) + QStringLiteral("   ") +
                 Padded(v.Person_1.DateText) + QStringLiteral("  ") + Padded(v.Person_1.TimeText) + QStringLiteral("   ") +
                 Padded(v.Person_1.PlaceName));
}

bool TZ_VevedurForm::BitBtn1Click() {
  if (!activated_) FormActivate();
  if (!person_ready_) {
    Show_Warning(QStringLiteral("     Не выбран клиент     "));
    return false;
  }
  const struct {
    QSpinBox* field;
    const char* name;
    int first, last;
  } ranges[] = {{SpinEdit1, "Месяц прогноза", kFirstMonth, kLastMonth},
                {SpinEdit2, "Год прогноза", kFirstYear, kLastYear}};
  for (const auto& r : ranges) {
    if (r.field->value() >= r.first && r.field->value() <= r.last) continue;
    Show_Error(QStringLiteral(" Поле \"%1\": допустимы значения от %2 до %3. Прогноз не составлен. ")
                   .arg(QString::fromUtf8(r.name))
                   .arg(r.first)
                   .arg(r.last));
    r.field->setFocus();
    r.field->selectAll();
    return false;
  }
  const TMainvar7& v = Mainvar7();
  TMonthRequest request;
  request.month = SpinEdit1->value();
  request.year = SpinEdit2->value();
  request.choice.theme = Theme_Buttons->checkedId() + 1;
  request.font_size = Font_Buttons->checkedId() + 1;
  request.choice.show_aspects = Note_Buttons->checkedId() == 0;
  request.choice.natal_day = v.Person_1.LocalDay;
  request.choice.natal_month = v.Person_1.LocalMonth;
  request.choice.natal_year = v.Person_1.LocalYear;
  request.sys_dir = v.Sys_Dir;
  request.main_dir = v.Main_Dir;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool written = Make_Month_Report(request);
  QApplication::restoreOverrideCursor();
  if (!written) return false;
  return Show_Page(QString::fromStdString(Month_Page_Path(v.Main_Dir)));
}

bool TZ_VevedurForm::Show_Page(const QString& path) {
  std::string bytes;
  std::string error;
  if (!Read_File_Bytes(path.toStdString(), bytes, &error)) {
    Show_Error(QString::fromStdString(error));
    return false;
  }
  const QString folder = QFileInfo(path).absolutePath();
  const QUrl base = QUrl::fromLocalFile(folder + u'/');
  // A fresh document each time: the pictures of the last run are not kept.
  auto* document = new QTextDocument(WebBrowser1);
  document->setBaseUrl(base);
  document->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(path).toString());
  // The browser's first document belongs to its text control, which frees
  // it on the change; a document of ours is freed here.
  QTextDocument* old = WebBrowser1->document();
  if (old && old->parent() != WebBrowser1) old = nullptr;
  WebBrowser1->setSearchPaths({folder});
  WebBrowser1->setDocument(document);
  if (old) old->deleteLater();
  // The text browser keeps an inline picture in the block of the heading
  // before it (the birth date would sit beside the curve); the view gives
  // the curve a paragraph of its own. The file stays as written.
  QString html = QString::fromStdString(Cp1251_To_Utf8(bytes));
  const QString picture = QStringLiteral("<img border=\"0\" src=\"%1\" width=\"626\" height=\"205\">")
                              .arg(QString::fromUtf8(Month_Picture_Name.data(), Month_Picture_Name.size()));
  html.replace(picture, QStringLiteral("<p>") + picture + QStringLiteral("</p>"));
  WebBrowser1->setHtml(html);
  page_shown_ = true;
  return true;
}

bool TZ_VevedurForm::BitBtn4Click() {
  if (!page_shown_) {
    Show_Warning(QStringLiteral(" Прогноз ещё не составлен. Нажмите \"Рассчитать\". "));
    return false;
  }
  TPrinter& printer = Printer();
  if (!printer.Begin_Doc(QStringLiteral("Horoscop"))) return false;
  printer.Draw_Document(*WebBrowser1->document());
  return printer.End_Doc();
}

bool TZ_VevedurForm::Open_In_Browser() {
  if (!page_shown_) {
    Show_Warning(QStringLiteral(" Прогноз ещё не составлен. Нажмите \"Рассчитать\". "));
    return false;
  }
  const QString page = QString::fromStdString(Month_Page_Path(Mainvar7().Main_Dir));
  if (Open_Help_Page(page)) return true;
  Show_Error(QStringLiteral(" Не удалось открыть страницу ") + QDir::toNativeSeparators(page) +
             QStringLiteral(" в браузере: в системе не задан браузер для страниц HTML. Откройте этот файл "
                            "в браузере сами или назначьте браузер по умолчанию; прогноз виден и здесь, "
                            "в окне программы. "));
  return false;
}

void TZ_VevedurForm::BitBtn2Click() { Show_Help_Topic(470); }

void TZ_VevedurForm::BitBtn3Click() { close(); }
