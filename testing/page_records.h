// The records the printed pages' tests put under their headers: a natal
// record and the forecast record made of it.
#pragma once

#include "mainvar7.h"

inline TInData Page_Natal_Record() {
  TInData natal;
  natal.PersonName = "Петров Иван";
  natal.DateText = "01.02.1980";
  natal.TimeText = "10:20:30";
  natal.PlaceName = "Казань";
  return natal;
}

inline TInData Page_Forecast_Record() {
  TInData forecast = Page_Natal_Record();
  forecast.DateText = "05.03.2026";
  forecast.TimeText = "07:08:09";
  return forecast;
}
