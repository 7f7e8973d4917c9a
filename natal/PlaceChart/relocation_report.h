// The relocation report: what the move changes, house by house of the
// relocated chart (chart 1) against the natal chart (chart 2), from the keyed
// text files under T_RELOC of the main folder, each section turned on by an
// interpreter switch of Set_Relo.dat.
#pragma once

// Writes Texts_File anew; refills House_Rulers_1. False, after an error box,
// when the report could not be written or a keyed text file not read.
bool Relocation_Report();
