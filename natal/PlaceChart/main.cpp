// PlaceChart: the relocation chart program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "keyed_text.h"
#include "program_start.h"
#include "reloc_window.h"

int main(int argc, char** argv) {
  Set_Record_Closing(TRecordClosing::Three_Crlf);
  return Run_Chart_Program<TZ_RelocForm>(argc, argv, "PlaceChart");
}
