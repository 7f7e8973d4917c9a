#include "forecast_window_kit.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>

#include "mainvar7.h"
#include "message_box.h"
#include "natal_window.h"

bool Read_Int_Fields(const std::vector<TIntField>& fields, const QString& stopped, std::vector<int>& values) {
  values.assign(fields.size(), 0);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TIntField& f = fields[i];
    int value = 0;
    if (!f.edit->Read_Int(value)) {
      Show_Error(QStringLiteral(" Поле \"%1\": \"%2\" не является целым числом. %3 ").arg(f.name, f.edit->Text(), stopped));
      f.edit->setFocus();
      return false;
    }
    if (value < f.min || value > f.max) {
      Show_Error(QStringLiteral(" Поле \"%1\": %2 вне пределов %3..%4. %5 ")
                     .arg(f.name, QString::number(value), QString::number(f.min), QString::number(f.max), stopped));
      f.edit->setFocus();
      return false;
    }
    values[i] = value;
  }
  return true;
}

QString Running_Caption(std::initializer_list<QString> parts, std::initializer_list<int> limits) {
  QString caption;
  auto limit = limits.begin();
  for (const QString& part : parts) {
    caption += part;
    if (limit != limits.end()) caption.truncate(*limit++);
  }
  return caption;
}

QString House_System_Label(int system, int length) {
  const std::string_view name = House_System_Names[static_cast<std::size_t>(std::clamp(system, 0, kHouseSystemCount - 1))];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(length);
}

std::array<QLabel*, 4> Add_Status_Panels(QMainWindow* window) {
  std::array<QLabel*, 4> panels{};
  const int widths[4] = {300, 250, 250, 2};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i] = new QLabel(window->statusBar());
    panels[i]->setMinimumWidth(std::min(widths[i], 200));
    window->statusBar()->addWidget(panels[i], i == 3 ? 0 : 1);
  }
  return panels;
}
