#include "harmonic_chart.h"

#include "chart_houses.h"
#include "numbers.h"
#include "time_angles.h"

void Harmonic_Chart(const TChartPoints& natal, int n, TChartPoints& harmonic, TCusps& cusps) {
  for (int e = 0; e <= kFirstCuspEntry + 11; ++e) {
    TChartPoint& h = harmonic[e];
    h = TChartPoint{};
    h.Unavailable = natal[e].Unavailable;
    h.Longitude = h.Unavailable ? 0.0 : Norm_Angle(n * natal[e].Longitude);
    h.Speed = 0.05;
    h.Declination = kNoDeclination;
    Set_Degree_Fields(h);
  }
  for (int i = 1; i <= 12; ++i) cusps[i] = harmonic[kVertexEntry + i].Longitude;
}

QString Harmonic_Title_Text(int n) { return QString::number(n) + QStringLiteral("-я гармоника"); }

bool Read_Harmonic_Number(const QString& text, int& n, QString& error) {
  int value = 0;
  if (!Parse_Int(text.trimmed().toStdString(), value)) {
    error = QStringLiteral(" Поле \"Номер гармоники\": \"%1\" не является целым числом. Гармоника не рассчитана. ")
                .arg(text);
    return false;
  }
  if (value < kHarmonicMin || value > kHarmonicMax) {
    error = QStringLiteral(" Поле \"Номер гармоники\": %1 вне пределов от %2 до %3. Гармоника не рассчитана. ")
                .arg(value)
                .arg(kHarmonicMin)
                .arg(kHarmonicMax);
    return false;
  }
  n = value;
  return true;
}
