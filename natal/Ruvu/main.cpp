// Ruvu: the marriage chart program. The shell starts it in the main folder
// after the wedding has been entered or chosen as a person; it reads the
// wedding from Client.dat.
#include "keyed_text.h"
#include "program_start.h"
#include "ruvu_window.h"

int main(int argc, char** argv) {
  Set_Record_Closing(TRecordClosing::One_Cr);
  return Run_Chart_Program<TZ_RuvuForm>(argc, argv, "Ruvu");
}
