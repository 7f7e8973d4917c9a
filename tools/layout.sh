#!/usr/bin/env bash
# Lays out the main folder:  tools/layout.sh <source> <build> <main>
# Programs and the glyph font are always replaced; archives, settings files,
# atlases, notes and keyed texts are copied only where they are missing, so a
# user's own files are never overwritten.
set -euo pipefail
src="$1"; build="$2"; main="$3"
ephe="${ORVALIS_EPHE_DIR:-/usr/share/libswe/ephe}"

mkdir -p "$main/System" "$main/Archivs" "$main/TEXTS" "$main/Output/Print" \
         "$main/Images" "$main/Help"
for d in T_Raziz T_Reloc T_Ruvu T_Solar T_Lunar T_Mercur T_Venera T_Mars \
         T_c_UU T_c_DP T_c_NP T_c_RR T_c_MF T_c_MC \
         T_s_UU T_s_DP T_s_NP T_s_RR T_s_MF T_s_MC T_DayMoon T_Gradus; do
  mkdir -p "$main/$d"
done

# True when <folder>/<name> exists under any spelling of the name's case
# (the programs match file names without regard to case).
exists_any_case() {
  local dir="$1" name="$2"
  [ -e "$dir/$name" ] && return 0
  [ -d "$dir" ] || return 1
  [ -n "$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)" ]
}

# Seed data: never overwrite what is there.
if [ -d "$src/data" ]; then
  (cd "$src/data" && find . -type d -print0) | while IFS= read -r -d '' d; do
    mkdir -p "$main/$d"
  done
  (cd "$src/data" && find . -type f -print0) | while IFS= read -r -d '' f; do
    [ "$(basename "$f")" = "README.md" ] && continue
    if ! exists_any_case "$main/$(dirname "$f")" "$(basename "$f")"; then
      cp -p "$src/data/$f" "$main/$f"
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
