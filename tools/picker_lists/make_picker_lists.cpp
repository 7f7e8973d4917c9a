// make_picker_lists <main folder>: writes T_Raziz/Stars2.doc and
// T_Raziz/Nakshat1.doc below the folder (the project's data/ folder when the
// committed files are renewed).
#include <cstdio>
#include <string>

#include "files.h"
#include "picker_lists.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_picker_lists <main folder>\n");
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/";
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{kStarListName, Star_List_File()}, {kMansionListName, Mansion_List_File()}};
  if (!Make_Folders(root + "T_Raziz")) {
    std::fprintf(stderr, "cannot make %sT_Raziz\n", root.c_str());
    return 1;
  }
  for (const auto& f : files) {
    std::string error;
    if (!Write_File_Atomic(root + f.name, f.bytes, &error)) {
      std::fprintf(stderr, "cannot write %s%s: %s\n", root.c_str(), f.name, error.c_str());
      return 1;
    }
  }
  return 0;
}
