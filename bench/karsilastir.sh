#!/bin/sh
# Times our compression, extraction and measurement against raw 7zz and du in one run.
#   bench/karsilastir.sh [build klasörü]     BENCH_MB=1000 (tree size), BENCH_DOSYA=100000 (small files for olc)
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
# The engine our program runs (the one beside it, as the program's own search finds it first), so
# that both sides run the same 7zz.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
MB=${BENCH_MB:-1000}
DOSYA=${BENCH_DOSYA:-100000}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-bench-XXXXXX")
trap 'rm -rf "$IS"' EXIT

# Wall seconds of one run; the command's own standard error stays in $IS/hata.
zaman() { /usr/bin/time -f %e -o "$IS/sure" "$@" >/dev/null 2>"$IS/hata"; cat "$IS/sure"; }
enAz() { python3 -c "import sys; print(min(float(x) for x in sys.argv[1:]))" "$@"; }
oran() { python3 -c "import sys; print(f'{float(sys.argv[1])/float(sys.argv[2]):.3f}')" "$1" "$2"; }

echo "Ağaç kuruluyor: yaklaşık $MB MB…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" "$MB"

echo "Sıkıştırma (7z, normal)…"
ham=$(cd "$IS" && zaman "$MOTOR" a -t7z -mx=5 -y -bsp1 -bso0 -bse2 -ssp "$IS/ham.7z" agac)
bizim=$(zaman "$BENCH" sikistir "$IS/bizim.7z" "$IS/agac")
echo "  $(tail -1 "$IS/hata")"
echo "  7zz: ${ham}s  biz: ${bizim}s  oran: $(oran "$bizim" "$ham")"

echo "Açma (üç tur, sırayla; her koşudan önce sync, en iyisi sayılır)…"
hamlar="" bizler=""
for tur in 1 2 3; do
    sync; hamlar="$hamlar $(zaman "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$IS/ham-ac" "$IS/ham.7z")"; rm -rf "$IS/ham-ac"
    sync; bizler="$bizler $(zaman "$BENCH" ac "$IS/bizim.7z" "$IS/bizim-ac")"; rm -rf "$IS/bizim-ac"
done
ham=$(enAz $hamlar); bizim=$(enAz $bizler)
echo "  7zz: ${ham}s  biz: ${bizim}s  oran: $(oran "$bizim" "$ham")"
rm -f "$IS"/*.7z

echo "Ölçme: $DOSYA küçük dosya…"
python3 -c "
import os, sys
k = sys.argv[1]
for d in range(int(sys.argv[2]) // 1000):
    os.makedirs(f'{k}/d{d}')
    for i in range(1000):
        open(f'{k}/d{d}/f{i}.txt', 'w').write('x' * (i % 97))
" "$IS/olc" "$DOSYA"
hamlar="" bizler=""
for tur in 1 2 3 4 5; do
    hamlar="$hamlar $(zaman du -sb "$IS/olc")"
    bizler="$bizler $(zaman "$BENCH" olc "$IS/olc")"
done
ham=$(enAz $hamlar); bizim=$(enAz $bizler)
echo "  du -sb: ${ham}s  olc: ${bizim}s  oran: $(oran "$bizim" "$ham")"
