// The marriage report: a text file assembled from interpretation records of
// the keyed text files under T_Ruvu of the main folder, house by house, each
// section turned on by an interpreter switch of Set_Ruvu.dat.
#pragma once

// Writes Texts_File anew from chart 1 (Person_1, Points_1, Cusps_1,
// Aspects_1); refreshes Star_Table_1, the houses of the chart points,
// Cusp_Signs_1 and House_Rulers_1 first. False, after an error box, when the
// report could not be written or a keyed text file could not be read.
bool Marriage_Report();
