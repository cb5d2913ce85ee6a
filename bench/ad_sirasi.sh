#!/bin/sh
# The cost of naming a result in a crowded folder: one archive holding "rapor.txt" is extracted
# again and again into a folder where "rapor.txt", "rapor 2.txt" … "rapor N.txt" are taken
# already, so each extraction has to find the next free number. Prints the seconds per
# extraction for each N; with one pass over the folder the cost barely grows with N.
#   bench/ad_sirasi.sh [build klasörü]     BENCH_OLCEK="100 1000 10000", BENCH_TUR=20
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
OLCEK=${BENCH_OLCEK:-100 1000 10000}
TUR=${BENCH_TUR:-20}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-ad-sirasi-XXXXXX")
trap 'rm -rf "$IS"' EXIT

echo "rapor" > "$IS/rapor.txt"
(cd "$IS" && 7zz a -tzip -bso0 -bsp0 rapor.zip rapor.txt)

printf '%8s %12s %12s\n' "dolu ad" "s / açma" "ilkine göre"
ilk=""
for n in $OLCEK; do
    klasor="$IS/klasor$n"
    mkdir "$klasor"
    (cd "$klasor" && : > rapor.txt && seq 2 "$n" | sed 's/.*/rapor &.txt/' | tr '\n' '\0' | xargs -0 touch)
    bas=$(date +%s.%N)
    for _ in $(seq "$TUR"); do "$BENCH" cikar "$IS/rapor.zip" "$klasor" 2>/dev/null; done
    son=$(date +%s.%N)
    [ -e "$klasor/rapor $((n + TUR)).txt" ] || { echo "rapor $((n + TUR)).txt yok" >&2; exit 1; }
    rm -rf "$klasor"
    python3 - "$n" "$bas" "$son" "$TUR" "${ilk:-0}" <<'PY'
import sys
n, bas, son, tur, ilk = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
s = (son - bas) / tur
print(f"{n:8} {s:12.4f} {s / ilk if ilk else 1:12.2f}")
PY
    [ -n "$ilk" ] || ilk=$(python3 -c "print(($son - $bas) / $TUR)")
done
echo "(yük: $(cut -d' ' -f1-3 /proc/loadavg))"
