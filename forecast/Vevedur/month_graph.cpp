/*
 * Turns a month of daily scores into a drawn curve. Curve_Heights repeats and smooths the scores
 * into pixel heights, Curve_Segments turns those heights into line segments, and Curve_Labels
 * places the day numbers and the month caption. Make_Month_Graph draws the segments and labels on
 * the picture, and Jpeg_Bytes then encodes it.
 */
#include "month_graph.h"

#include <QBuffer>
#include <cmath>

#include "canvas.h"

namespace {

const char* const Month_Names[13] = {"",     "Январь", "Февраль",  "Март",    "Апрель", "Май",    "Июнь",
                                     "Июль", "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Rounds up; a sum that is a whole number up to the arithmetic's error (2.2
// times a weight is not exact in binary) stays that number.
int Round_Up(double x) { return static_cast<int>(std::ceil(x - 1e-9)); }

}  // namespace

// For one day scoring 2: s = 2,2,2,0,0,0 and N = 6, so H[1] = 2, H[2] = 1+2+1 = 4, H[3] = 1+2+0 =
// 3, H[4] = 1, H[5] = 0, and H[6] copies H[5]. With no days, N = 3 and every height is 0.
std::vector<int> Curve_Heights(const std::vector<double>& day_scores) {
  const int days = static_cast<int>(day_scores.size());
  const int n = 3 * days + 3;
  std::vector<double> s(n, 0.0);
  for (int k = 1; k <= days; ++k) {
    s[3 * k - 3] = s[3 * k - 2] = s[3 * k - 1] = day_scores[k - 1];
  }
  std::vector<int> h(n + 1, 0);
  h[1] = Round_Up(s[1]);
  // Each height is centred on sample m-1, so the heights trail the samples by one position. H[1]
  // is the second sample rounded up, without smoothing.
  for (int m = 2; m <= n - 1; ++m) h[m] = Round_Up(0.5 * s[m - 2] + s[m - 1] + 0.5 * s[m]);
  h[n] = h[n - 1];
  return h;
}

std::vector<TCurveSegment> Curve_Segments(const std::vector<int>& heights) {
  std::vector<TCurveSegment> segments;
  const int n = static_cast<int>(heights.size()) - 1;
  // With 31 days, N = 96 and b runs to 93, so the last segment ends at x = 90 + 5·93 = 555. H[N-1]
  // and H[N] are never drawn.
  for (int b = 1; b <= n - 3; ++b) {
    segments.push_back({Curve_Left + Curve_Sample_Width * (b - 1), Curve_Base_Y - heights[b],
                        Curve_Left + Curve_Sample_Width * b, Curve_Base_Y - heights[b + 1]});
  }
  return segments;
}

std::vector<TCurveLabel> Curve_Labels(int days, int year, int month) {
  std::vector<TCurveLabel> labels;
  int day = 0;
  for (int b = 1; b <= 3 * days; ++b) {
    // Sample 6 ends day 2, so every sixth sample ends an even day. The first label sits at x = 90
    // + 25 - 9 = 106.
    if (b % 6 != 0) continue;
    day += 2;
    labels.push_back({Curve_Left + Curve_Sample_Width * (b - 1) - 9, 154, QString::number(day)});
  }
  const QString name = (month >= 1 && month <= 12) ? QString::fromUtf8(Month_Names[month]) : QString();
  labels.push_back({105, 172, name + u' ' + QString::number(year)});
  return labels;
}

void Make_Month_Graph(QImage& picture, const std::vector<double>& day_scores, int year, int month) {
  TCanvas canvas(picture);
  canvas.pen = TPen{Color_Blue, 1, TPenStyle::Solid};
  // Drawing each segment in place and again one pixel left, right, up and down gives a line about
  // three pixels thick.
  static constexpr int shifts[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const TCurveSegment& s : Curve_Segments(Curve_Heights(day_scores))) {
    for (const auto& d : shifts) canvas.Line(s.x1 + d[0], s.y1 + d[1], s.x2 + d[0], s.y2 + d[1]);
  }
  canvas.font = TFontChoice{QStringLiteral("Arial"), 9, Font_Regular, Color_White};
  canvas.brush = TBrush{12489071, TBrushStyle::Solid};
  for (const TCurveLabel& label : Curve_Labels(static_cast<int>(day_scores.size()), year, month)) {
    canvas.Text_Out(label.x, label.y, label.text);
  }
}

bool Jpeg_Bytes(const QImage& picture, std::string& bytes) {
  QByteArray data;
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPEG")) return false;
  bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
  return true;
}
