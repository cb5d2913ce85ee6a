#!/bin/sh
# Our own CPU while extracting: a compressed tar (streamed through a pipe between two 7zz, progress
# read from the producer's standard error) against a ZIP and a 7z of the same tree, per GB of
# what comes out, with the progress reports each run delivered. The rounds alternate the kinds.
#   bench/tar_ilerleme.sh [build klasörü]     BENCH_MB=1000 (tree size), BENCH_TUR=3 (rounds)
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
MB=${BENCH_MB:-1000}
TUR=${BENCH_TUR:-3}
# Packed by the engine our driver runs (the one beside it, as the program's own search finds it).
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-tar-ilerleme-XXXXXX")
trap 'rm -rf "$IS"' EXIT

echo "Ağaç kuruluyor: yaklaşık $MB MB…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" "$MB"
tar -C "$IS" -czf "$IS/agac.tar.gz" agac
tar -C "$IS" --zstd -cf "$IS/agac.tar.zst" agac
(cd "$IS" && "$MOTOR" a -tzip -mx=1 -bso0 -bsp0 agac.zip agac && "$MOTOR" a -t7z -mx=1 -bso0 -bsp0 agac.7z agac)
CIKTI=$(du -sb "$IS/agac" | cut -f1)
rm -rf "$IS/agac"
echo "  çıktı $((CIKTI / 1000000)) MB"

echo "$TUR tur (yük: $(cut -d' ' -f1-3 /proc/loadavg))…"
: > "$IS/tablo"
for tur in $(seq "$TUR"); do
    for arsiv in agac.tar.gz agac.tar.zst agac.zip agac.7z; do
        rm -rf "$IS/h"
        "$BENCH" cikar "$IS/$arsiv" "$IS/h" 2>"$IS/satir" || { cat "$IS/satir" >&2; exit 1; }
        echo "$arsiv $(tail -1 "$IS/satir")" >> "$IS/tablo"
    done
done
rm -rf "$IS/h"
echo "Yük (sonda): $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$IS/tablo" "$CIKTI" <<'PY'
import re, statistics, sys
cikti_gb = int(sys.argv[2]) / 1e9
olcum = {}
for s in open(sys.argv[1]):
    ad, satir = s.split(" ", 1)
    m = re.search(r"süre ([\d.]+) s, bizim CPU ([\d.]+) s, 7zz CPU ([\d.]+) s .* ilerleme (\d+) bildirim, son ([\d.]+)", satir)
    olcum.setdefault(ad, []).append(tuple(float(x) for x in m.groups()))
print(f"{'arşiv':14}{'süre s':>8}{'7zz CPU s':>11}{'bizim CPU s':>13}{'s / GB':>9}{'bildirim':>10}{'son':>6}")
for ad, satirlar in olcum.items():
    orta = lambda i: statistics.median(x[i] for x in satirlar)
    print(f"{ad:14}{orta(0):8.2f}{orta(2):11.2f}{orta(1):13.3f}{orta(1) / cikti_gb:9.3f}{int(orta(3)):10}{orta(4):6.2f}")
print("(s / GB: bizim CPU, çıkan GB başına; hedef .tar.gz için ≤ 0.1)")
PY
