#!/usr/bin/env bash
# Lays out the main folder:  tools/layout.sh <source> <build> <main>
# Programs and the glyph font are always replaced; archives, settings files
# and keyed texts are copied only where they are missing, so a user's own
# files are never overwritten. Atlases and notes are brought up to date by
# system_files.py: a version this project shipped is replaced, cities added
# with "Добавить город" are carried over, any other change is kept beside.
set -euo pipefail
src="$1"; build="$2"; main="$3"
ephe="${ORVALIS_EPHE_DIR:-/usr/share/libswe/ephe}"

# The folders below the main folder, as the layout spells them.
folders=(System Archivs TEXTS Output Images Help
         T_Raziz T_Reloc T_Ruvu T_Solar T_Lunar T_Mercur T_Venera T_Mars
         T_c_UU T_c_DP T_c_NP T_c_RR T_c_MF T_c_MC
         T_s_UU T_s_DP T_s_NP T_s_RR T_s_MF T_s_MC T_DayMoon T_Gradus)
for d in "${folders[@]}"; do
  mkdir -p "$main/$d"
done
mkdir -p "$main/Output/Print"

# True when <folder>/<name> exists under any spelling of the name's case
# (the programs match file names without regard to case).
# Built-ins only, so that no process is started per file.
exists_any_case() {
  local dir="$1" name="$2" e base
  [ -e "$dir/$name" ] && return 0
  [ -d "$dir" ] || return 1
  for e in "$dir"/* "$dir"/.[!.]*; do
    base="${e##*/}"
    [ -e "$e" ] && [ "${base,,}" = "${name,,}" ] && return 0
  done
  return 1
}

# <main>/<relative path> with the first component spelt as the layout
# spells its folders, and each further component that exists under another
# spelling of its case taken as it is spelt there ("Texts/x" -> "TEXTS/x"),
# so the seed never makes a second folder beside one the programs use.
# The result is left in $resolved.
in_main() {
  local cur="$main" part d e base first=1 found
  local IFS=/
  for part in $1; do
    [ -z "$part" ] || [ "$part" = . ] && continue
    if [ $first = 1 ]; then
      first=0
      for d in "${folders[@]}"; do
        if [ "${d,,}" = "${part,,}" ]; then part="$d"; break; fi
      done
    fi
    found=
    if [ ! -e "$cur/$part" ] && [ -d "$cur" ]; then
      for e in "$cur"/*; do
        base="${e##*/}"
        if [ -e "$e" ] && [ "${base,,}" = "${part,,}" ]; then found="$e"; break; fi
      done
    fi
    cur="${found:-$cur/$part}"
  done
  resolved="$cur"
}

# A folder laid out earlier may hold a second spelling of one of these
# folders (a seeded "Texts" beside "TEXTS"): its files move into the
# folder as the layout spells it where that has none of their name, a file
# the same in both is dropped, and the emptied folder goes.
for d in "${folders[@]}"; do
  find "$main" -mindepth 1 -maxdepth 1 -type d -iname "$d" ! -name "$d" -print0 |
  while IFS= read -r -d '' other; do
    find "$other" -mindepth 1 -maxdepth 1 -print0 | while IFS= read -r -d '' f; do
      b="${f##*/}"
      in_main "$d/$b"
      if ! exists_any_case "$main/$d" "$b"; then
        mv "$f" "$main/$d/"
      elif [ -f "$f" ] && cmp -s "$f" "$resolved"; then
        rm -f "$f"
      fi
    done
    rmdir "$other" 2>/dev/null ||
      echo "Folder $other is kept beside $main/$d: files of the same names but other contents are in both" >&2
  done
done

# Atlases and notes of an earlier version: once per version shipped, by the
# Python of the system's packages where there is one.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
if [ -d "$src/data/System" ]; then
  "$python" "$(dirname "${BASH_SOURCE[0]}")/system_files.py" "$src" "$main"
fi

# Seed data: never overwrite what is there.
if [ -d "$src/data" ]; then
  (cd "$src/data" && find . -type d -print0) | while IFS= read -r -d '' d; do
    in_main "$d"
    [ -d "$resolved" ] || mkdir -p "$resolved"
  done
  (cd "$src/data" && find . -type f -print0) | while IFS= read -r -d '' f; do
    b="${f##*/}"
    [ "$b" = "README.md" ] && continue
    in_main "${f%/*}"
    if ! exists_any_case "$resolved" "$b"; then
      cp -p "$src/data/$f" "$resolved/$b"
    fi
  done
fi

# The bar images of the monthly transit page lie beside the page in Output.
for f in "$src"/data/System/b_blu?.gif "$src"/data/System/b_red?.gif; do
  [ -f "$f" ] || continue
  exists_any_case "$main/Output" "$(basename "$f")" || cp -p "$f" "$main/Output/"
done

# Ephemeris files from the Debian data packages.
if [ -d "$ephe" ]; then
  for f in "$ephe"/*; do
    b=$(basename "$f")
    exists_any_case "$main/System" "$b" || cp -p "$f" "$main/System/$b"
  done
fi

# Programs: always replaced (through a temporary name, so a running copy is not
# overwritten in place).
if [ -d "$build/bin" ]; then
  for f in "$build/bin"/*; do
    [ -f "$f" ] || continue
    b=$(basename "$f")
    case "$b" in
      Sigilla3.ttf)
        cp "$f" "$main/.$b.new" && mv -f "$main/.$b.new" "$main/$b" ;;
      *)
        if [ -x "$f" ]; then
          cp "$f" "$main/System/.$b.new" && mv -f "$main/System/.$b.new" "$main/System/$b"
        fi ;;
    esac
  done
fi
echo "Main folder laid out in $main"
