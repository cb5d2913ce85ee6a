#!/bin/sh
# Times our compression, extraction and measurement against raw 7zz and du in one run.
#   bench/karsilastir.sh [build klasörü]     BENCH_MB=1000 (tree size), BENCH_DOSYA=100000 (small files for olc),
#   BENCH_TUR=3 (alternated rounds of compression and of extraction)
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
# The engine our program runs (the one beside it, as the program's own search finds it first), so
# that both sides run the same 7zz.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
MB=${BENCH_MB:-1000}
DOSYA=${BENCH_DOSYA:-100000}
TUR=${BENCH_TUR:-3}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-bench-XXXXXX")
trap 'rm -rf "$IS"' EXIT

# Wall seconds of one run; the command's own standard error stays in $IS/hata.
zaman() { /usr/bin/time -f %e -o "$IS/sure" "$@" >/dev/null 2>"$IS/hata"; cat "$IS/sure"; }
enAz() { python3 -c "import sys; print(min(float(x) for x in sys.argv[1:]))" "$@"; }
oran() { python3 -c "import sys; print(f'{float(sys.argv[1])/float(sys.argv[2]):.3f}')" "$1" "$2"; }

echo "Ağaç kuruluyor: yaklaşık $MB MB…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" "$MB"

# Runs `ham` and `biz` (two functions printing a wall time) TUR times, alternating which goes first,
# after `hazirla` (removes what a run left); prints both medians, their ratio and the rounds' own
# ratios, which a drift of the machine's speed affects on both sides alike.
sirayla() {
    hamlar="" bizler=""
    for tur in $(seq "$TUR"); do
        hazirla
        if [ $((tur % 2)) = 1 ]; then h=$(ham); b=$(biz); else b=$(biz); h=$(ham); fi
        hamlar="$hamlar $h" bizler="$bizler $b"
    done
    python3 - "$hamlar" "$bizler" <<'PY'
import statistics, sys
ham, biz = ([float(x) for x in a.split()] for a in sys.argv[1:3])
print(f"  7zz: ortanca {statistics.median(ham):.2f}s (en az {min(ham):.2f})  biz: ortanca {statistics.median(biz):.2f}s"
      f" (en az {min(biz):.2f})  oran: {statistics.median(biz) / statistics.median(ham):.3f}"
      f"  turların oranları: {', '.join(f'{b / h:.3f}' for h, b in zip(ham, biz))}")
PY
}

echo "Yük (başta): $(uptime)"
echo "Sıkıştırma (7z, normal; $TUR tur, sırayla)…"
hazirla() { rm -f "$IS/ham.7z" "$IS/bizim.7z"; sync; }
ham() { (cd "$IS" && zaman "$MOTOR" a -t7z -mx=5 -y -bsp1 -bso0 -bse2 -ssp "$IS/ham.7z" agac); }
biz() { zaman "$BENCH" sikistir "$IS/bizim.7z" "$IS/agac"; cp "$IS/hata" "$IS/bizim-hata"; }
sirayla
echo "  $(tail -1 "$IS/bizim-hata")"

echo "Açma ($TUR tur, sırayla; her koşudan önce sync)…"
hazirla() { rm -rf "$IS/ham-ac" "$IS/bizim-ac"; sync; }
ham() { zaman "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$IS/ham-ac" "$IS/ham.7z"; }
biz() { zaman "$BENCH" cikar "$IS/bizim.7z" "$IS/bizim-ac"; }
sirayla
hazirla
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
echo "Yük (sonda): $(uptime)"
