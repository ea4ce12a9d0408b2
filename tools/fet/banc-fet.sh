#!/usr/bin/env bash
# The comparison benchmark with the other timetabling program (not run by
# CTest). For each instance of its examples: convert it (dropping what has
# no counterpart, and saying what was kept and dropped, hard and soft apart),
# run our automatic placement without a window on the stripped instance once
# (it draws nothing at random), run fet-cl on the same stripped instance with
# the same time limit under several seeds, check every placement with our
# checker (the other program's partial output too, when its time ran out),
# and print a table.
#
#   tools/fet/banc-fet.sh [--delai SECONDS] [--graine N] [--graines COUNT] [--sans-solveur]
#                         [--construction BUILD_DIR] [--travail DIR] [INSTANCE.fet...]
#
# Both programs are timed alike, as whole processes: wall time and user CPU,
# ours with the reading and conversion of the stripped instance, theirs with
# its reading and writing. The other program runs with seeds N .. N+COUNT-1
# (1 and 5 by default); the table gives the median and the range over them.
# The ratio is our user CPU divided by the median of theirs, given when both
# placed every activity. Each instance's hard constraints kept and dropped
# are counted (time and space); what was kept and dropped kind by kind, hard
# and soft apart, is printed before the table.
#
# Our placement hands each course without place to the resolution of
# failures (two passes), as the user's option does; --sans-solveur leaves it
# in failure instead. The two tools are built first in BUILD_DIR (build/ by
# default). Without --travail the work folder is temporary and removed at the
# end. Without instances: Brazil/1, then Ancona, REVA, CONCORDIA and
# Bethlen-difficult from the examples. fet and fet-data are installed when
# missing (apt-get, through sudo when not root).
set -euo pipefail

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
delai=60
graine=1
graines=5
construction="$racine/build"
travail=""
solveur="--solveur"
instances=()
while [ $# -gt 0 ]; do
  case "$1" in
    --delai) delai=$2; shift 2 ;;
    --graine) graine=$2; shift 2 ;;
    --graines) graines=$2; shift 2 ;;
    --construction) construction=$2; shift 2 ;;
    --travail) travail=$2; shift 2 ;;
    --sans-solveur) solveur=""; shift ;;
    -h|--help) sed -n '2,29p' "$0"; exit 0 ;;
    *) instances+=("$1"); shift ;;
  esac
done
case "$delai" in ''|*[!0-9]*) echo "--delai takes whole seconds" >&2; exit 2 ;; esac
case "$graine" in ''|*[!0-9]*|0) echo "--graine takes a whole number above 0" >&2; exit 2 ;; esac
case "$graines" in ''|*[!0-9]*|0) echo "--graines takes a whole number above 0" >&2; exit 2 ;; esac

# The two tools, built as tools/run builds the program.
source "$racine/tools/common.sh"
[ "$jobs" -gt 3 ] && jobs=3
cmake -S "$racine" -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$construction" -j "$jobs" --target veltaro-fet veltaro-fet-verifier >/dev/null
outil="$construction/tools/fet/veltaro-fet"
verificateur="$construction/tools/fet/veltaro-fet-verifier"

if ! command -v fet-cl >/dev/null || ! dpkg -s fet-data >/dev/null 2>&1; then
  if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get install -y fet fet-data >/dev/null
fi
exemples=$(dpkg -L fet-data | grep -m1 '/examples$' || true)
[ -n "$exemples" ] || exemples=/usr/share/doc/fet-data/examples

if [ ${#instances[@]} -eq 0 ]; then
  for motif in 'Brazil/1/Brazil.fet' 'highschool-Ancona.fet' 'REVA-UNIVERSITY*.fet' 'CONCORDIA.fet' \
               '2007-2008-difficult/Bethlen*.fet'; do
    f=$(find "$exemples" -path "*$motif" -o -path "*$motif.gz" | sort | head -1)
    if [ -n "$f" ]; then instances+=("$f"); else echo "no example matches $motif" >&2; fi
  done
fi

if [ -z "$travail" ]; then
  travail=$(mktemp -d -t banc-fet-XXXXXX)
  trap 'rm -rf -- "$travail"' EXIT
  # Interrupted, the script still ends through its EXIT trap.
  trap 'exit 130' INT TERM
fi
mkdir -p "$travail"

# Runs a command with its output in a file; prints "WALL USER" (seconds) of
# the whole process, children included, whatever its exit status.
chrono() {
  local sortie=$1; shift
  local TIMEFORMAT='%R %U'
  { time "$@" > "$sortie" 2>&1 || true; } 2>&1 | tail -1
}

# Median and range of whole numbers or decimals, one a line: "MEDIAN MIN MAX",
# to the millisecond that `time` gives: the ratio is made on this median, and a
# median rounded to hundredths would move the ratio of a 40 ms run by up to 12%.
statistiques() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "- - -"; exit }
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f %.3f %.3f\n", m, v[1], v[NR] }'
}

# The checker's count of violations of a placement, "-" without one.
verifier() {
  if [ -f "$2" ]; then "$verificateur" "$1" "$2" 2>&1 | sed -n 's/^violations //p' || true; else echo "-"; fi
}

noms=()
for source in "${instances[@]}"; do noms+=("$(basename "${source%.gz}" .fet)"); done
largeur=8
for nom in "${noms[@]}"; do [ ${#nom} -gt $largeur ] && largeur=${#nom}; done

echo "work folder: $travail; time limit ${delai} s; FET seeds $graine..$((graine + graines - 1))"
echo "times are whole processes: wall and user CPU in seconds (ours: conversion of the stripped instance and"
echo "placement, once; FET: reading, solving and writing, median [min-max] over its seeds); hard k/d: the"
echo "hard constraints, time and space, kept in the stripped instance that both solve / dropped"
lignes=()
for k in "${!instances[@]}"; do
  source=${instances[$k]}
  nom=${noms[$k]}
  dossier="$travail/$nom"
  mkdir -p "$dossier"
  brut="$dossier/$nom-original.fet"
  case "$source" in *.gz) zcat -- "$source" > "$brut" ;; *) cp -- "$source" "$brut" ;; esac
  allegee="$dossier/$nom.fet"
  if ! "$outil" convertir "$brut" "$dossier/$nom.vlt" "$allegee" > "$dossier/conversion.txt" 2> "$dossier/conversion.err"; then
    echo "$nom: refused: $(tr '\n' ' ' < "$dossier/conversion.err")"
    lignes+=("$(printf "%-${largeur}s %-11s %s" "$nom" "-" "refused")")
    continue
  fi
  # What was kept and dropped, hard and soft apart, in all and kind by kind.
  awk -v nom="$nom" '/^dropped, by kind/ { exit } { print nom ": " $0 }' "$dossier/conversion.txt"
  read -r gardees abandonnees < <(awk '/^(time|space) constraints: kept/ { k += $4; d += $9 } END { print k + 0, d + 0 }' \
    "$dossier/conversion.txt")
  total=$(sed -n 's/^activities: \([0-9]*\),.*/\1/p' "$dossier/conversion.txt")

  # Ours, once.
  read -r nos_mur nos_cpu < <(chrono "$dossier/ours.txt" "$outil" placer "$allegee" "$dossier/$nom-place.vlt" \
    "$dossier/ours.xml" --delai "$delai" $solveur)
  nos_places=$(sed -n 's/^placed //p' "$dossier/ours.txt")
  [ -n "$nos_places" ] || nos_places="failed/$total"
  nos_complet=$(sed -n 's/^all placed //p' "$dossier/ours.txt")
  nos_verif=$(verifier "$allegee" "$dossier/ours.xml")

  # Theirs, on the same stripped instance and time limit, seed after seed.
  murs=(); cpus=(); places=(); verifs=(); complets=0
  for ((s = graine; s < graine + graines; ++s)); do
    sortie_fet="$dossier/fet-$s"
    rm -rf -- "$sortie_fet"
    read -r mur cpu < <(chrono "$sortie_fet.txt" timeout $((delai + 120)) fet-cl --inputfile="$allegee" \
      --outputdir="$sortie_fet" --timelimitseconds="$delai" --htmllevel=0 \
      --randomseeds10="$s" --randomseeds11="$s" --randomseeds12="$s" \
      --randomseeds20="$s" --randomseeds21="$s" --randomseeds22="$s" \
      --writetimetablesdayshorizontal=false --writetimetablesdaysvertical=false \
      --writetimetablestimehorizontal=false --writetimetablestimevertical=false)
    murs+=("$mur"); cpus+=("$cpu")
    if grep -q "Simulation successful" "$sortie_fet.txt"; then
      places+=("$total"); complets=$((complets + 1))
      resultat=$(find "$sortie_fet/timetables" -name '*_activities.xml' ! -path '*-highest*' 2>/dev/null | head -1)
    else
      # Time ran out: the most activities it placed at once, written apart.
      n=$(grep -o 'reached [0-9]* activities' "$sortie_fet/logs/max_placed_activities.txt" 2>/dev/null | tail -1 |
          grep -o '[0-9]*' || true)
      places+=("${n:-0}")
      resultat=$(find "$sortie_fet/timetables" -name '*_activities.xml' 2>/dev/null | head -1)
    fi
    verifs+=("$(verifier "$allegee" "$resultat")")
  done
  read -r mur_m mur_min mur_max < <(printf '%s\n' "${murs[@]}" | statistiques)
  read -r cpu_m cpu_min cpu_max < <(printf '%s\n' "${cpus[@]}" | statistiques)
  read -r pl_m pl_min pl_max < <(printf '%s\n' "${places[@]}" | statistiques)
  rapport="-"
  if [ -n "$nos_complet" ] && [ "$nos_complet" != never ] && [ "$complets" -eq "$graines" ]; then
    rapport=$(awk -v a="$nos_cpu" -v b="$cpu_m" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  fi
  leurs_places=$(awk -v m="$pl_m" -v a="$pl_min" -v b="$pl_max" -v t="$total" \
    'BEGIN { if (a == b) printf "%d/%d", a, t; else printf "%g/%d [%d-%d]", m, t, a, b }')
  lignes+=("$(printf "%-${largeur}s %-11s %-10s %-21s %6s %6s  %-24s %-24s %-7s %s/%s" "$nom" "$gardees/$abandonnees" \
    "$nos_places" "$leurs_places" \
    "$nos_mur" "$nos_cpu" "$mur_m [$mur_min-$mur_max]" "$cpu_m [$cpu_min-$cpu_max]" "$rapport" "$nos_verif" \
    "$(IFS=,; echo "${verifs[*]}")")")
done

echo
printf "%-${largeur}s %-11s %-10s %-21s %6s %6s  %-24s %-24s %-7s %s\n" instance "hard k/d" "ours" "FET" "wall" "cpu" \
  "FET wall" "FET cpu" "cpu/FET" "violations ours/FET"
printf '%s\n' "${lignes[@]}"
