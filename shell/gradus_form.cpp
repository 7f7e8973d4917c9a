#include "gradus_form.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "dialog_frame.h"
#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "numbers.h"
#include "text_codec.h"
#include "chart_window_frame.h"
#include "tool_fields.h"

namespace {

const char* const kSignNames[12] = {" Овен", " Телец", " Близнецы", " Рак",    " Лев",     " Дева",
                                    " Весы", " Скорпион", " Стрелец", " Козерог", " Водолей", " Рыбы"};
const char* const kSignGenitives[12] = {"Овна", "Тельца", "Близнецов", "Рака",     "Льва",    "Девы",
                                        "Весов", "Скорпиона", "Стрельца", "Козерога", "Водолея", "Рыб"};

// Title lines of the six systems.
const char* const kSectionTitles[6] = {
    "                I. \"Сабианские символы\"",
    "               II. Авестийская традиция",
    "              III. Египетская традиция (мономойры)",
    "              IV. Индийская традиция (накшатры)",
    "               V. Халдейская традиция (деканы и термы)",
    "              VI. Тебоический календарь",
};

const char* const kHelpLines[] = {
    " ",
    "                                                Сабианские символы",
    " ",
    " С древних времен,  с отдельными фрагментами зодиакального круга были связаны некоторые символические "
    "значения. Каждому градусу в различных символических системах и традициях соответствовал определенный "
    "эзотерический образ.",
    " Характеристики градусов зодиака являются дополнительными и проявляются лишь в том случае, если "
    "подтверждаются основными показателями гороскопа.",
    " В противном случае, признаки градусов могут оказаться нереализованными или же проявиться на совершенно "
    "ином уровне. Существует большая разница между тем, что дается человеку, и тем, как он это использует.",
    " У человека может быть счастливый гороскоп с королевскими градусами, а жизнь он проживет как преступник.",
    " Может быть и наоборот - в гороскопе не будет ни одного королевского градуса, но тем не менее человек "
    "сможет реализовать даже те немногие положительные качества, которые у него имеются.",
    " Человек, у которого есть королевские градусы, живет как бы в кредит, и здесь весь вопрос в подходе. "
    "Необходимо помнить также, что действие каждого градуса имеет место лишь в пределах этого градуса.",
    " Но границы эти не четкие, не явные и последние две минуты каждого градуса уже оказываются под влиянием "
    "следующего градуса.",
    " Кроме того, планета в последнем градусе любого знака тяготеет к свойствам следующего знака, что дает "
    "загадочную личность.",
    " Особенно эволюционно важны рождения вблизи тропиков Козерога и Рака т.е. зимнего и летнего "
    "солнцестояний, а также в дни весеннего и осеннего равноденствий.",
    " Это вызывает в характере мутации и неуловимость духовного развития. Тем не менее, символические "
    "характеристики градусов Зодиака позволяют создавать вполне конкретную картину гороскопа, уточнять и "
    "детализировать его общую интерпретацию.",
    " ",
    "                В программе приводятся без комментариев и изменений традиционные",
    "                и новейшие трактовки градусов Зодиака, известные из литературы.",
    "           Кнопки \"Предыдущий\" и \"Следующий\" обеспечивают продвижение по градусам.",
    " ",
};

}  // namespace

void Split_Degree_Number(int n, int& sign, int& degree) {
  sign = 1;
  while (n > 30) {
    n -= 30;
    ++sign;
  }
  degree = n;
}

namespace {

// The degree number of a header line ('*', blanks, digits); false for any
// other line.
bool Header_Number(const std::string& line, int& number) {
  return !line.empty() && line[0] == '*' && Parse_Int(line.substr(1), number);
}

}  // namespace

bool Degree_Description(const std::vector<std::string>& lines, int n, std::vector<std::string>& description,
                        int& bad_line, std::vector<TDegreeFileFault>* faults) {
  description.clear();
  bool found = false;
  int first_line[361] = {};  // header line of each degree's first description
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string& line = lines[i];
    const int line_number = static_cast<int>(i) + 1;
    ++i;
    if (line.empty() || line[0] != '*') continue;
    int number = 0;
    if (!Parse_Int(line.substr(1), number)) {
      // Before the degree's own description the page cannot be made; after
      // it the fault is only told.
      if (!found) {
        bad_line = line_number;
        return false;
      }
      if (faults) faults->push_back({line_number, TDegreeFault::Bad_Header, 0, 0});
      continue;
    }
    const bool in_range = number >= 1 && number <= 360;
    const bool first = in_range && first_line[number] == 0;
    if (faults && !in_range) faults->push_back({line_number, TDegreeFault::Out_Of_Range, number, 0});
    if (faults && in_range && !first) faults->push_back({line_number, TDegreeFault::Duplicate, number, first_line[number]});
    if (first) first_line[number] = line_number;
    const bool shown = first && number == n;
    // The description runs to a line beginning with '@', or ends before the
    // next header when its '@' is missing (and at the end of the file).
    int next_header = 0;
    for (; i < lines.size(); ++i) {
      const std::string& body = lines[i];
      if (!body.empty() && body[0] == '@') break;
      if (Header_Number(body, next_header)) break;
      if (shown) description.push_back(body);
    }
    if (i < lines.size() && lines[i][0] == '@') ++i;
    else if (i < lines.size() && faults) faults->push_back({line_number, TDegreeFault::Unclosed, number, static_cast<int>(i) + 1});
    if (shown) found = true;
  }
  return true;
}

std::string Degree_Fault_Text(const TDegreeFileFault& f) {
  const std::string at = "строка " + std::to_string(f.line) + ": ";
  switch (f.kind) {
    case TDegreeFault::Unclosed:
      return at + "описание градуса " + std::to_string(f.number) +
             " не закрыто строкой с символом '@'; оно кончается перед заголовком в строке " +
             std::to_string(f.other_line);
    case TDegreeFault::Duplicate:
      return at + "градус " + std::to_string(f.number) + " описан второй раз; показано первое описание (строка " +
             std::to_string(f.other_line) + ")";
    case TDegreeFault::Out_Of_Range:
      return at + "номер градуса " + std::to_string(f.number) + " вне пределов от 1 до 360; описание не показывается";
    case TDegreeFault::Bad_Header:
      return at + "за звездочкой нет номера градуса";
  }
  return at;
}

TGradusForm::TGradusForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Символика градусов Зодиака"));
  setModal(true);
  Set_Arial_Font(this);
  signs_ = new QComboBox(this);
  for (const char* s : kSignNames) signs_->addItem(QString::fromUtf8(s));
  degrees_ = new QComboBox(this);
  for (int g = 1; g <= 30; ++g) degrees_->addItem(QStringLiteral(" %1").arg(g, 2, 10, QLatin1Char('0')));
  signs_->setCurrentIndex(-1);
  signs_->setPlaceholderText(QStringLiteral("Овен"));
  degrees_->setCurrentIndex(-1);
  degrees_->setPlaceholderText(QStringLiteral("1"));
  auto* label = new QLabel(QStringLiteral("Выберите знак Зодиака и градус - тогда получите его описание "), this);
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  QPalette p = memo_->palette();
  p.setColor(QPalette::Base, QColor(255, 255, 234));
  memo_->setPalette(p);
  memo_->setFont(Arial_Font(15));
  auto* previous = new QPushButton(QStringLiteral("Предыдущий"), this);
  auto* next = new QPushButton(QStringLiteral("Следующий"), this);
  auto* help = new QPushButton(QStringLiteral("  Помощь"), this);
  auto* close = new QPushButton(QStringLiteral("  Выйти"), this);
  signs_->setFont(Arial_Font(13));
  degrees_->setFont(Arial_Font(13));
  label->setFont(Arial_Font(15));
  for (QPushButton* b : {previous, next, help, close}) b->setFont(Arial_Font(13, true));

  // The money-green strips above and below the text.
  QWidget* top_strip = Colour_Strip(this, To_QColor(kMoneyGreen), 41);
  auto* top = new QHBoxLayout(top_strip);
  top->setContentsMargins(6, 2, 6, 2);
  top->addWidget(signs_);
  top->addWidget(degrees_);
  top->addWidget(label, 1);
  QWidget* bottom_strip = Colour_Strip(this, To_QColor(kMoneyGreen), 42);
  auto* bottom = new QHBoxLayout(bottom_strip);
  bottom->setContentsMargins(6, 2, 6, 2);
  for (QPushButton* b : {previous, next, help}) bottom->addWidget(b);
  bottom->addStretch(1);
  bottom->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top_strip);
  layout->addWidget(memo_, 1);
  layout->addWidget(bottom_strip);

  connect(signs_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(degrees_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(previous, &QPushButton::clicked, this, [this] { Previous_Click(); });
  connect(next, &QPushButton::clicked, this, [this] { Next_Click(); });
  connect(help, &QPushButton::clicked, this, [this] { Help_Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Fit_And_Center(this, 750, 550);
}

void TGradusForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TGradusForm::FormActivate() {
  n_ = 1;
  told_files_.clear();
}

void TGradusForm::Show_Lists(int n) {
  int s = 1, g = 1;
  Split_Degree_Number(n, s, g);
  const QSignalBlocker block_signs(signs_);
  const QSignalBlocker block_degrees(degrees_);
  signs_->setCurrentIndex(s - 1);
  degrees_->setCurrentIndex(g - 1);
}

bool TGradusForm::Show_Degree_Page(int n) {
  int s = 1, g = 1;
  Split_Degree_Number(n, s, g);
  QStringList page;
  page << QStringLiteral(" ");
  page << QString(50, u' ') + QString::number(g) + QStringLiteral("-й градус ") + QString::fromUtf8(kSignGenitives[s - 1]);
  page << QStringLiteral("    ");
  std::vector<std::pair<std::string, std::vector<TDegreeFileFault>>> faulty;
  for (int k = 0; k < 6; ++k) {
    page << QString::fromUtf8(kSectionTitles[k]);
    const std::string path =
        Join_Path(Mainvar7().Main_Dir, "T_Gradus\\Gradus" + std::to_string(k + 1) + ".doc");
    std::vector<std::string> lines, description;
    if (!Read_Text_Lines(path, QStringLiteral("символов градусов"), lines)) return false;
    int bad_line = 0;
    std::vector<TDegreeFileFault> faults;
    if (!Degree_Description(lines, n, description, bad_line, &faults)) {
      Show_Error(QStringLiteral(" В файле ") + QString::fromStdString(Resolve_Path(path)) +
                 QStringLiteral(" строка %1 начинается звездочкой, но за ней нет номера градуса ").arg(bad_line));
      return false;
    }
    // What is wrong with a file is told once while the window is open.
    const std::string resolved = Resolve_Path(path);
    if (!faults.empty() && told_files_.insert(resolved).second) faulty.push_back({resolved, std::move(faults)});
    // A degree the file does not describe, or describes with no line, adds
    // nothing under the section's title.
    for (const std::string& line : description) page << QString::fromStdString(Cp1251_To_Utf8(line));
    if (k < 5) page << QStringLiteral(" ");
  }
  n_ = n;
  memo_->setPlainText(page.join(u'\n'));
  for (const auto& [file, faults] : faulty) {
    constexpr std::size_t kListed = 10;
    QString text = QStringLiteral(" В файле ") + QString::fromStdString(file) + QStringLiteral(":");
    for (std::size_t k = 0; k < faults.size() && k < kListed; ++k)
      text += QStringLiteral("\n ") + QString::fromStdString(Degree_Fault_Text(faults[k]));
    if (faults.size() > kListed) text += QStringLiteral("\n и еще %1 ").arg(faults.size() - kListed);
    Show_Warning(text);
  }
  return true;
}

void TGradusForm::ComboBox1Change() {
  const int s = signs_->currentIndex() < 0 ? 1 : signs_->currentIndex() + 1;
  const int g = degrees_->currentIndex() < 0 ? 1 : degrees_->currentIndex() + 1;
  if (!Show_Degree_Page(30 * s + g - 30)) Show_Lists(n_);
}

void TGradusForm::Next_Click() {
  const int n = n_ >= 360 ? 1 : n_ + 1;
  if (Show_Degree_Page(n)) Show_Lists(n);
}

void TGradusForm::Previous_Click() {
  const int n = n_ <= 1 ? 360 : n_ - 1;
  if (Show_Degree_Page(n)) Show_Lists(n);
}

void TGradusForm::Help_Click() {
  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  memo_->setPlainText(lines.join(u'\n'));
}
