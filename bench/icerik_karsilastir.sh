#!/bin/sh
# The contents window against raw 7zz, in one run:
#   1. opening an archive of 100,000 entries until its whole tree is drawn, against
#      "7zz l -slt -ba" on the same archive, and the resident memory per entry beyond the names;
#   2. the filter's update per keystroke on those entries;
#   3. three selected files extracted from a large .7z, against "7zz x ARCHIVE files…".
#   bench/icerik_karsilastir.sh [build klasörü]    BENCH_GIRDI=100000, BENCH_MB=1000, BENCH_TUR=3
# Run it at normal priority; it prints the load beside the figures.
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/icerik-bench")
# The engine our program runs (the one beside it, as the program's own search finds it first), so
# that both sides run the same 7zz.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
GIRDI=${BENCH_GIRDI:-100000}
MB=${BENCH_MB:-1000}
TUR=${BENCH_TUR:-3}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-icerik-bench-XXXXXX")
trap 'rm -rf "$IS"' EXIT
mkdir -p "$IS/ev/calisma" && chmod 700 "$IS/ev/calisma"
export QT_QPA_PLATFORM=offscreen HOME="$IS/ev" XDG_CONFIG_HOME="$IS/ev/.config" XDG_RUNTIME_DIR="$IS/ev/calisma"

zaman() { /usr/bin/time -f %e -o "$IS/sure" "$@" >/dev/null 2>"$IS/hata"; cat "$IS/sure"; }
enAz() { python3 -c "import sys; print(min(float(x) for x in sys.argv[1:]))" "$@"; }
oran() { python3 -c "import sys; print(f'{float(sys.argv[1])/float(sys.argv[2]):.3f}')" "$1" "$2"; }
deger() { sed -n "s/^$1 //p" "$2"; }

echo "Yük: $(uptime)"
echo "Arşiv kuruluyor: $GIRDI öğe (100 klasörde, Türkçe adlar)…"
python3 - "$IS/agac" "$GIRDI" <<'PY'
import os, sys
kok, n = sys.argv[1], int(sys.argv[2])
for i in range(n):
    klasor = os.path.join(kok, f"klasör {i % 100:02d}")
    os.makedirs(klasor, exist_ok=True)
    with open(os.path.join(klasor, f"dosya{i}-çizelge.txt"), "w") as f:
        f.write(str(i))
PY
(cd "$IS" && "$MOTOR" a -tzip -mx=1 -bso0 -bsp0 liste.zip agac)
rm -rf "$IS/agac"

echo "1. Açılış ($TUR tur, en iyisi sayılır)…"
hamlar="" bizler=""
for tur in $(seq "$TUR"); do
    hamlar="$hamlar $(zaman "$MOTOR" l -slt -ba "$IS/liste.zip")"
    "$BENCH" liste "$IS/liste.zip" > "$IS/olcum$tur"
    bizler="$bizler $(python3 -c "print($(deger acilis_ms "$IS/olcum$tur")/1000)")"
done
ham=$(enAz $hamlar) biz=$(enAz $bizler)
echo "  7zz l -slt -ba: ${ham}s  pencere: ${biz}s  oran: $(oran "$biz" "$ham")   (hedef ≤ 1.3)"
echo "  öğe: $(deger girdi "$IS/olcum1")  ad baytları: $(deger ad_bayti "$IS/olcum1")"
echo "  bellek artışı: $(deger bellek_artisi_kB "$IS/olcum1") kB; adlar dışında öğe başına $(deger girdi_basina_bayt "$IS/olcum1") bayt (hedef ≤ 300), modelin kendi sayımı $(deger model_girdi_basina_bayt "$IS/olcum1")"
echo "2. Süzgeç, tuş başına: en çok $(deger suzgec_en_cok_ms "$IS/olcum1") ms, ortanca $(deger suzgec_ortanca_ms "$IS/olcum1") ms   (hedef ≤ 50)"

echo "3. Seçili üç dosya, $MB MB .7z içinden ($TUR tur)…"
mkdir -p "$IS/buyuk"
head -c $((MB * 1000000 / 2)) /dev/urandom > "$IS/buyuk/rastgele.bin"
python3 - "$IS/buyuk" "$MB" <<'PY'
import os, sys, random
kok, mb = sys.argv[1], int(sys.argv[2])
r = random.Random(1)
kelimeler = ["arşiv", "sıkıştırma", "dosya", "klasör", "zerdo", "parola", "bölüm", "metin"]
with open(os.path.join(kok, "metin.txt"), "w") as f:
    yazilan = 0
    while yazilan < mb * 1_000_000 // 2:
        satir = " ".join(r.choice(kelimeler) for _ in range(12)) + "\n"
        yazilan += len(satir.encode()); f.write(satir)
for i in range(3):
    with open(os.path.join(kok, f"seçilen {i}.txt"), "w") as f:
        f.write("seçilen " * 1000)
PY
# One solid block, as 7z's normal level makes of a GB, with the three files at its end: each way
# has to decompress all of it. (-mx=1 only builds it sooner.)
(cd "$IS" && "$MOTOR" a -t7z -mx=1 -ms=2g -bso0 -bsp0 buyuk.7z buyuk)
rm -rf "$IS/buyuk"
echo "  $("$MOTOR" l -slt "$IS/buyuk.7z" | grep -m1 '^Blocks = ') katı blok"
# Both ways must have written the three files.
uc_dosya() { [ "$(find "$1" -type f -name 'seçilen *.txt' | wc -l)" -eq 3 ] || { echo "$1: üç dosya çıkmadı" >&2; exit 1; }; }
hamlar="" bizler=""
for tur in $(seq "$TUR"); do
    rm -rf "$IS/ham" "$IS/biz"; mkdir -p "$IS/ham" "$IS/biz"
    # The raw process from outside (its start included); ours inside the running program, as the
    # window's action runs it.
    bas=$(date +%s.%N)
    (cd "$IS/ham" && "$MOTOR" x -y -bso0 -bsp0 "$IS/buyuk.7z" "buyuk/seçilen 0.txt" "buyuk/seçilen 1.txt" "buyuk/seçilen 2.txt")
    son=$(date +%s.%N)
    hamlar="$hamlar $(python3 -c "print(f'{$son - $bas:.3f}')")"
    "$BENCH" secili "$IS/buyuk.7z" "$IS/biz" "buyuk/seçilen 0.txt" "buyuk/seçilen 1.txt" "buyuk/seçilen 2.txt" > "$IS/secili"
    bizler="$bizler $(deger secili_s "$IS/secili")"
    uc_dosya "$IS/ham"
    uc_dosya "$IS/biz"
done
echo "  7zz x turları:$hamlar   biz:$bizler"
ham=$(enAz $hamlar) biz=$(enAz $bizler)
echo "  en az: 7zz x ${ham}s  biz ${biz}s  oran $(oran "$biz" "$ham");  ortanca oranı $(python3 -c "import statistics, sys; h, b = sys.argv[1].split(), sys.argv[2].split(); print(f'{statistics.median(map(float, b)) / statistics.median(map(float, h)):.3f}')" "$hamlar" "$bizler")   (hedef ≤ 1.1)"
echo "Yük: $(uptime)"
