// The daily score curve of the monthly transit program, drawn on the
// background picture month.bmp and saved as a JPEG picture beside the page.
//
// A day is three samples of 5 pixels each from x = 90; positive scores rise
// above the base line y = 92, negative ones fall below it. A 31-day month
// ends at x = 555.
#pragma once

#include <QImage>
#include <QString>
#include <string>
#include <vector>

inline constexpr int Curve_Left = 90;
inline constexpr int Curve_Base_Y = 92;
inline constexpr int Curve_Sample_Width = 5;

// Heights H[1..N] of the curve (element 0 unused), N = 3 x days + 3: each
// day's score three times in a row, three zero samples after the month,
// every sample smoothed with half of each neighbour and rounded up.
std::vector<int> Curve_Heights(const std::vector<double>& day_scores);

struct TCurveSegment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const TCurveSegment&) const = default;
};
// The segments of the curve, one per sample but the last three: from
// (90 + 5(b-1), 92 - H[b]) to (90 + 5b, 92 - H[b+1]).
std::vector<TCurveSegment> Curve_Segments(const std::vector<int>& heights);

struct TCurveLabel {
  int x = 0, y = 0;
  QString text;
};
// The day labels 2, 4, 6, ... every sixth sample, and the month and year.
std::vector<TCurveLabel> Curve_Labels(int days, int year, int month);

// Draws the curve of the month on `picture` (the loaded month.bmp): blue
// lines five times (as is and shifted by a pixel each way), labels in white
// Arial 9 on the steel-blue brush.
void Make_Month_Graph(QImage& picture, const std::vector<double>& day_scores, int year, int month);

// The picture as JPEG bytes (the library's default quality). False when it
// cannot be encoded.
bool Jpeg_Bytes(const QImage& picture, std::string& bytes);
