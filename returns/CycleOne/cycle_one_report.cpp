/*
 * Builds the text report of a fast-body return chart. Write_Cycle_Report opens the texts file and
 * writes the header from Cycle_Report_Header. For each house that Write_Houses hands it, it asks
 * the records that Cycle_House_Lookups lists, in that order, then closes with a dash line and a
 * blank line. The lookups name files in the folder that Cycle_Text_Folder gives, so a body without
 * a folder gets no lookups.
 */
#include "cycle_one_report.h"

#include "cycle_common.h"
#include "cycle_one_search.h"
#include "files.h"
#include "report_file.h"

std::string Cycle_Text_Folder(int body) {
  switch (body) {
    case 3: return "T_Mercur\\";
    case 4: return "T_Venera\\";
    case 5: return "T_Mars\\";
    default: return {};
  }
}

std::vector<TReportLookup> Cycle_House_Lookups(int body, int h, const TMainvar7& v) {
  std::vector<TReportLookup> out;
  const std::string folder = Cycle_Text_Folder(body);
  if (folder.empty() || h < 1 || h > 12) return out;
  // The natal house of return cusp h is stored at kFirstCuspEntry + h - 1 and becomes the fifth
  // key; for example, cusp 5 in natal house 7 asks KU5_nd.doc with keys {5,0,0,0,7,0,0}.
  const int cusp_house = v.Return_Natal_Houses[static_cast<std::size_t>(kFirstCuspEntry + h - 1)];
  // No house (a chart without houses): no text for the cusp.
  if (cusp_house != 0) out.push_back({folder + "KU" + std::to_string(h) + "_nd.doc", {h, 0, 0, 0, cusp_house, 0, 0}});
  // Entry n-1 of Return_Houses is point n's return house; points 11 and 12 are never asked, and
  // the points of one house keep this numeric order.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
    if (v.Return_Houses[static_cast<std::size_t>(n - 1)] == h)
      out.push_back({folder + "P" + std::to_string(n) + "_DO.doc", {h, 0, n, 0, 0, 0, 0}});
  return out;
}

std::vector<std::string> Cycle_Report_Header(int body, const TMainvar7& v) {
  static const char* const titles[3] = {"            АНАЛИЗ ГОРОСКОПА ОБРАЩЕНИЯ МЕРКУРИЯ",
                                        "            АНАЛИЗ ГОРОСКОПА ОБРАЩЕНИЯ ВЕНЕРЫ",
                                        "            АНАЛИЗ ГОРОСКОПА ОБРАЩЕНИЯ МАРСА"};
  const TInData& natal = v.Person_3;
  const TInData& r = v.Person_1;
  // The range check keeps the index inside Point_Names_Genitive; any other body gets an empty
  // name.
  const std::string genitive(body >= 1 && body <= 47 ? Point_Names_Genitive[static_cast<std::size_t>(body)] : "");
  // titles[body - 3] is read only when Cycle_Body_Has_Texts holds (3..5), so its index stays 0..2.
  return {natal.PersonName + "   " + natal.DateText + " " + natal.TimeText + "  " + natal.PlaceName,
          "",
          "Обращение " + genitive + "  " + r.DateText + " " + r.TimeText + "  " + r.PlaceName,
          "",
          "",
          Cycle_Body_Has_Texts(body) ? titles[body - 3] : std::string(),
          "",
          ""};
}

bool Write_Cycle_Report(int body, const TMainvar7& v) {
  TReportFile report(Resolve_Path(v.Texts_File), v.Main_Dir);
  return With_Wait_Cursor([&] {
    // The && chain stops at the first failing step, so a failed start writes no houses and no
    // closing lines.
    if (!report.Start(Cycle_Report_Header(body, v), "\r\n")) return false;
    return Write_Houses(
        report,
        [&](int h) {
          for (const TReportLookup& l : Cycle_House_Lookups(body, h, v))
            if (!report.Ask(l.file, l.keys)) return;
        },
        "", "\r\n") &&
           report.Finish("                                  -----", "\r\n") && report.Finish("", "\r\n");
  });
}
