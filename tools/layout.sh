#!/usr/bin/env bash
# Lays out the main folder:  tools/layout.sh <source> <build> <main>
# Programs and the glyph font are always replaced; archives, settings files
# and keyed texts are copied only where they are missing, so a user's own
# files are never overwritten. Atlases and notes are brought up to date by
# system_files.py: a version this project shipped is replaced, cities added
# with "Добавить город" are carried over, any other change is kept beside.
# A step that cannot write (a full disk, a folder without the right to
# write) says so in one line and the layout goes on: what is there stays,
# and the step is tried again at the next layout. Files are copied through
# a temporary name of this layout's own, so that none is left cut off and
# two layouts at once do not meet; what a layout killed half-way left under
# such a name goes at the next one, and so does a lock file that a layout
# or program killed while it held the lock left behind.
set -euo pipefail
src="$1"; build="$2"; main="$3"
ephe="${ORVALIS_EPHE_DIR:-/usr/share/libswe/ephe}"
tools="$(dirname "${BASH_SOURCE[0]}")"

# not_done <what was not done> <what follows, of one> <of several>
#          [<words before the name> <before the names>]:
# one line for the files of a step left in $missing, if any, with the
# reason of the last failure in $why.
why=
missing=()
not_done() {
  [ ${#missing[@]} -gt 0 ] || return 0
  local follows="$3" words="${5:-}"
  if [ ${#missing[@]} -eq 1 ]; then
    follows="$2"
    words="${4:-}"
  fi
  echo "$1 ($why): ${words:+$words }$(names "${missing[@]}"); $follows" >&2
}

# "a, b, c" for the names given, the first five of them and how many more.
names() {
  local shown="$1" n
  for n in "${@:2:4}"; do shown+=", $n"; done
  [ $# -gt 5 ] && shown+=" and $(($# - 5)) more"
  echo "$shown"
}

# Keeps the reason of an error message of cp, mv or mkdir in $why (the
# text after its last colon: "No space left on device").
failed_because() {
  local first="${1%%$'\n'*}"
  why="${first##*: }"
}

# copy_file <file> <target> [cp options]: copies through a temporary name
# beside the target, so that the target is the whole file or as it was.
copy_file() {
  local from="$1" to="$2" temp="${2%/*}/.${2##*/}.$$.new" err
  shift 2
  if err=$(exec cp "$@" "$from" "$temp" 2>&1) && err=$(exec mv -f "$temp" "$to" 2>&1); then
    return 0
  fi
  rm -f "$temp"
  failed_because "$err"
  return 1
}

# The folders below the main folder, as the layout spells them.
folders=(System Archivs TEXTS Output Images Help
         T_Raziz T_Reloc T_Ruvu T_Solar T_Lunar T_Mercur T_Venera T_Mars
         T_c_UU T_c_DP T_c_NP T_c_RR T_c_MF T_c_MC
         T_s_UU T_s_DP T_s_NP T_s_RR T_s_MF T_s_MC T_DayMoon T_Gradus)
if ! err=$(exec mkdir -p "$main" 2>&1); then
  failed_because "$err"
  echo "The main folder $main cannot be made ($why): nothing is laid out" >&2
  exit 1
fi
missing=()
for d in "${folders[@]}" Output/Print; do
  [ -d "$main/$d" ] && continue
  err=$(exec mkdir -p "$main/$d" 2>&1) || { failed_because "$err"; missing+=("$d"); }
done
not_done "Not made in $main" "it is made at the next start" "they are made at the next start" \
         "the folder" "the folders"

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

# True while process <pid> runs (one of another user's included); one that
# has ended and is not yet reaped by its parent has ended.
running() {
  local state
  kill -0 "$1" 2>/dev/null || [ -d "/proc/$1" ] || return 1
  # The state follows the name in brackets, which may hold ") " itself.
  read -r state 2>/dev/null < "/proc/$1/stat" || return 0
  state="${state##*) }"
  [ "${state%% *}" != Z ]
}

# A layout killed half-way leaves the file it was writing under its
# temporary name, ".<name>.<pid>.new" (copy_file's, and system_files.py's):
# each such file whose process no longer runs goes, in every folder the
# layout writes into. A running layout's file, and any other, stays.
# A program or layout killed while it held a file's lock leaves the lock
# file, ".<name>.lock" (empty): each such file is gathered in $locks (its
# keys), for system_files.py to remove where no process holds it.
declare -A locks=()
clear_left() {
  local dir="$1" f base rest pid
  [ -d "$dir" ] || return 0
  for f in "$dir"/.?*.[0-9]*.new; do
    base="${f##*/}"
    rest="${base#.}"
    rest="${rest%.new}"
    pid="${rest##*.}"
    [ -n "${rest%.*}" ] && [ "${rest%.*}" != "$rest" ] || continue
    [[ "$pid" =~ ^[0-9]+$ ]] || continue
    [ -f "$f" ] && [ ! -L "$f" ] || continue
    running "$pid" || rm -f "$f" 2>/dev/null || true
  done
  for f in "$dir"/.?*.lock; do
    [ -f "$f" ] && [ ! -L "$f" ] && [ ! -s "$f" ] && locks["$f"]=1
  done
  return 0
}
clear_left "$main"
for d in "${folders[@]}" Output/Print; do
  in_main "$d"
  clear_left "$resolved"
done
if [ -d "$src/data" ]; then
  while IFS= read -r -d '' d; do
    in_main "$d"
    clear_left "$resolved"
  done < <(cd "$src/data" && find . -mindepth 1 -type d -print0)
fi

# The Python of the system's packages where there is one.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# A lock file goes as its holders' own protocol lets it, so that a program
# that holds it or is taking it is not disturbed.
if [ ${#locks[@]} -gt 0 ]; then
  "$python" "$tools/system_files.py" --left-locks "${!locks[@]}" || true
fi

# A folder laid out earlier may hold a second spelling of one of these
# folders (a seeded "Texts" beside "TEXTS"): its files move into the
# folder as the layout spells it where that has none of their name, a file
# the same in both is dropped, and the emptied folder goes.
tops=()
while IFS= read -r -d '' other; do
  tops+=("$other")
done < <(find "$main" -mindepth 1 -maxdepth 1 -type d -print0)
for d in "${folders[@]}"; do
  for other in "${tops[@]}"; do
    b="${other##*/}"
    [ "${b,,}" = "${d,,}" ] && [ "$b" != "$d" ] || continue
    missing=()
    while IFS= read -r -d '' f; do
      b="${f##*/}"
      in_main "$d/$b"
      if ! exists_any_case "$main/$d" "$b"; then
        err=$(exec mv "$f" "$main/$d/" 2>&1) || { failed_because "$err"; missing+=("$b"); }
      elif [ -f "$f" ] && cmp -s "$f" "$resolved"; then
        rm -f "$f" || true
      fi
    done < <(find "$other" -mindepth 1 -maxdepth 1 -print0)
    if [ ${#missing[@]} -gt 0 ]; then
      not_done "Not moved from $other into $main/$d" "it stays where it is and is moved at the next start" \
               "they stay where they are and are moved at the next start"
    elif ! rmdir "$other" 2>/dev/null; then
      echo "Folder $other is kept beside $main/$d: files of the same names but other contents are in both" >&2
    fi
  done
done

# Atlases and notes of an earlier version: once per version shipped.
if [ -d "$src/data/System" ] && ! "$python" "$tools/system_files.py" "$src" "$main"; then
  echo "The atlases and notes were not brought up to date: the old ones stay, and they are looked at again" \
       "at the next start" >&2
fi

# Seed data: never overwrite what is there.
missing=()
if [ -d "$src/data" ]; then
  while IFS= read -r -d '' d; do
    in_main "$d"
    [ -d "$resolved" ] && continue
    err=$(exec mkdir -p "$resolved" 2>&1) || { failed_because "$err"; missing+=("${d#./}/"); }
  done < <(cd "$src/data" && find . -mindepth 1 -type d -print0)
  while IFS= read -r -d '' f; do
    b="${f##*/}"
    [ "$b" = "README.md" ] && continue
    in_main "${f%/*}"
    if ! exists_any_case "$resolved" "$b"; then
      copy_file "$src/data/$f" "$resolved/$b" -p || missing+=("${f#./}")
    fi
  done < <(cd "$src/data" && find . -type f -print0)
fi

# The bar images of the monthly transit page lie beside the page in Output.
for f in "$src"/data/System/b_blu?.gif "$src"/data/System/b_red?.gif; do
  [ -f "$f" ] || continue
  b="${f##*/}"
  exists_any_case "$main/Output" "$b" || copy_file "$f" "$main/Output/$b" -p || missing+=("Output/$b")
done
not_done "Not copied into $main" "it is copied at the next start" "they are copied at the next start"

# Ephemeris files from the Debian data packages.
missing=()
if [ -d "$ephe" ]; then
  for f in "$ephe"/*; do
    b="${f##*/}"
    exists_any_case "$main/System" "$b" || copy_file "$f" "$main/System/$b" -p || missing+=("$b")
  done
fi
not_done "Not copied into $main/System" "it is copied at the next start" "they are copied at the next start" \
         "the ephemeris file" "the ephemeris files"

# Programs: always replaced (through a temporary name, so a running copy is not
# overwritten in place).
missing=()
if [ -d "$build/bin" ]; then
  for f in "$build/bin"/*; do
    [ -f "$f" ] || continue
    b="${f##*/}"
    case "$b" in
      Sigilla3.ttf) copy_file "$f" "$main/$b" || missing+=("$b") ;;
      *) if [ -x "$f" ]; then copy_file "$f" "$main/System/$b" || missing+=("$b"); fi ;;
    esac
  done
fi
not_done "The new programs were not copied into $main/System" \
         "the one laid out before stays, and it is copied at the next start" \
         "the ones laid out before stay, and they are copied at the next start"
echo "Main folder laid out in $main"
