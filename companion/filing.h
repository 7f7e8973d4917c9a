// The work of the companion program: the person line that the person-entry
// window leaves in InputData.dat gets the day number of its moment in
// Universal Time, and is filed in the current archive.
#pragma once
#include <string>
#include <string_view>

#include "mainvar7.h"

// The UT day number of a local moment: the local date and time less the
// zone hours (east positive) and, for the summer flag, one hour more.
double Local_To_Day_Number(int day, int month, int year, int hour, int minute, int second, double zone_hours,
                           bool summer);

// Completes one person line (CP1251, without day number or with one that is
// replaced): checks every field, computes the day number from the local
// date, time, zone and season flag, and gives the line with the day number
// in its columns and the person as a reader of the archive will see it.
// False, with `error` (UTF-8) naming the field, for a malformed line or an
// impossible date or time.
bool Complete_Person_Line(std::string_view line, std::string& completed, TInData& person,
                          std::string* error = nullptr);

struct TFilingReport {
  bool filed = false;          // a line was added to the archive
  bool already_there = false;  // the same line was in the archive before
  bool current = false;        // Client.dat now holds the filed line
  std::string message;         // what happened, for the user (UTF-8)
  TInData person;
};

// Reads InputData.dat in the system folder, completes its line and adds it
// to the archive file, which is rewritten in archive order through a
// temporary file. A missing archive file in an existing folder is started.
// The filed line (new or already there) also becomes the current person in
// Client.dat, replaced safely.
// False when nothing was written; the message says why.
bool File_Input_Data(std::string_view sys_dir, std::string_view archive_path, TFilingReport& report);

// The same with the folders of the current run: the system folder from
// rSysDir (else `program_dir`, the companion's own folder) and the archive
// from rFullNameArchiv under Software\OrvalisShell.
bool File_Input_Data_Of_Current_Archive(const std::string& program_dir, TFilingReport& report);
