// The synastry of two natal charts: the aspects between the entries of
// person A (rows) and of person B (columns), and the house into which each
// entry of one person falls among the other person's cusps.
#pragma once

#include "mainvar7.h"

// Fills the cross aspects (orbs and orb mode of `settings`) and both house
// lists from the two charts alone: each person's cusps are taken from that
// person's own cusp entries. An entry whose position is unavailable, or a
// chart whose house system was refused, gives house 0. The inputs are not
// changed (they may be the outputs' neighbours in the program's state).
void Compute_Synastry(const TChartPoints& Points_A, const TChartPoints& Points_B,
                      const TChartSettings& Settings, TAspectMatrix& Cross_Aspects,
                      THouseNumbers& Houses_A_In_B, THouseNumbers& Houses_B_In_A);

// "Рассчитать" without the drawing: both natal charts (Person_2 into chart 2,
// Person_3 into chart 3, in the settings' house system) and the synastry into
// Aspects_4, Houses_A_In_B and Houses_B_In_A of the program's state.
void Compute_Synastry_Charts(TMainvar7& v);

// Forgets a computed synastry: the cross aspects "no aspect", the house
// lists 0.
void Clear_Synastry(TMainvar7& v);
