#!/usr/bin/env bash
# The comparison benchmark with the other timetabling program (not run by
# CTest). For each instance of its examples: convert it (dropping what has
# no counterpart), run our automatic placement without a window on the
# stripped instance, run fet-cl on the same stripped instance with the same
# time limit and seed, check both placements with our checker, and print
# the activities placed, the time until all were placed and our time
# divided by the other's.
#
#   tools/fet/banc-fet.sh [--delai SECONDS] [--graine N] [--sans-solveur] [--construction BUILD_DIR]
#                         [--travail DIR] [INSTANCE.fet...]
#
# Our placement hands each course without place to the resolution of
# failures (two passes), as the user's option does; --sans-solveur leaves it
# in failure instead.
# Without instances: Brazil/1, then Ancona, REVA, CONCORDIA and
# Bethlen-difficult from the examples. fet and fet-data are installed when
# missing (apt-get, through sudo when not root).
set -euo pipefail

racine=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
delai=60
graine=1
construction="$racine/build"
travail=""
solveur="--solveur"
instances=()
while [ $# -gt 0 ]; do
  case "$1" in
    --delai) delai=$2; shift 2 ;;
    --graine) graine=$2; shift 2 ;;
    --construction) construction=$2; shift 2 ;;
    --travail) travail=$2; shift 2 ;;
    --sans-solveur) solveur=""; shift ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) instances+=("$1"); shift ;;
  esac
done
case "$delai" in ''|*[!0-9]*) echo "--delai takes whole seconds" >&2; exit 2 ;; esac
case "$graine" in ''|*[!0-9]*|0) echo "--graine takes a whole number above 0" >&2; exit 2 ;; esac

outil="$construction/tools/fet/veltaro-fet"
verificateur="$construction/tools/fet/veltaro-fet-verifier"
for x in "$outil" "$verificateur"; do
  [ -x "$x" ] || { echo "$x is missing: build the project first" >&2; exit 2; }
done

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

[ -n "$travail" ] || travail=$(mktemp -d -t banc-fet-XXXXXX)
mkdir -p "$travail"
echo "work folder: $travail; time limit ${delai} s; seed $graine"
printf '%-22s %-12s %-12s %-12s %-12s %-9s %s\n' instance "ours placed" "FET placed" "ours all(s)" "FET all(s)" ratio "checks ours/FET"

for source in "${instances[@]}"; do
  nom=$(basename "${source%.gz}" .fet)
  dossier="$travail/$nom"
  mkdir -p "$dossier"
  brut="$dossier/$nom-original.fet"
  case "$source" in *.gz) zcat -- "$source" > "$brut" ;; *) cp -- "$source" "$brut" ;; esac
  allegee="$dossier/$nom.fet"
  if ! "$outil" convertir "$brut" "$dossier/$nom.vlt" "$allegee" > "$dossier/conversion.txt" 2> "$dossier/conversion.err"; then
    printf '%-22s %s\n' "$nom" "$(tr '\n' ' ' < "$dossier/conversion.err")"
    continue
  fi

  # Ours.
  "$outil" placer "$allegee" "$dossier/$nom-place.vlt" "$dossier/ours.xml" --delai "$delai" --graine "$graine" \
    $solveur > "$dossier/ours.txt" 2>&1 || true
  nos_places=$(sed -n 's/^placed //p' "$dossier/ours.txt")
  nos_temps=$(sed -n 's/^all placed //p' "$dossier/ours.txt" | sed 's/ s$//')
  [ -n "$nos_places" ] || nos_places="failed"
  [ -n "$nos_temps" ] || nos_temps="never"
  nos_verif=$("$verificateur" "$allegee" "$dossier/ours.xml" 2>&1 | sed -n 's/^violations //p' || true)

  # Theirs, on the same stripped instance, time limit and seed.
  debut=$(date +%s.%N)
  timeout $((delai + 120)) fet-cl --inputfile="$allegee" --outputdir="$dossier/fet" --timelimitseconds="$delai" \
    --htmllevel=0 --randomseeds10="$graine" --randomseeds11="$graine" --randomseeds12="$graine" \
    --randomseeds20="$graine" --randomseeds21="$graine" --randomseeds22="$graine" \
    --writetimetablesdayshorizontal=false --writetimetablesdaysvertical=false \
    --writetimetablestimehorizontal=false --writetimetablestimevertical=false > "$dossier/fet.txt" 2>&1 || true
  fin=$(date +%s.%N)
  total=$(sed -n 's/^activities: \([0-9]*\),.*/\1/p' "$dossier/conversion.txt")
  sortie="$dossier/fet/timetables/$nom/${nom}_activities.xml"
  if grep -q "Simulation successful" "$dossier/fet.txt"; then
    leurs_places="$total/$total"
    leur_temps=$(echo "$fin - $debut" | bc -l | xargs printf '%.3f')
  else
    n=$(grep -o 'reached [0-9]* activities' "$dossier/fet/logs/max_placed_activities.txt" 2>/dev/null | tail -1 | grep -o '[0-9]*' || true)
    leurs_places="${n:-0}/$total"
    leur_temps="never"
  fi
  leur_verif="-"
  if [ -f "$sortie" ]; then
    leur_verif=$("$verificateur" "$allegee" "$sortie" 2>&1 | sed -n 's/^violations //p' || true)
  fi
  rapport="-"
  if [ "$nos_temps" != never ] && [ "$leur_temps" != never ]; then
    rapport=$(echo "$nos_temps / $leur_temps" | bc -l | xargs printf '%.3f')
  fi
  printf '%-22s %-12s %-12s %-12s %-12s %-9s %s\n' "$nom" "$nos_places" "$leurs_places" "$nos_temps" "$leur_temps" \
    "$rapport" "${nos_verif:-?}/${leur_verif:-?} violations"
done
