#!/bin/sh
# Many small jobs. First, ADET small archives extracted by one request of ours (batch mode)
# against a shell loop of the same raw 7zz commands, the two alternated TUR times; ratios of the
# medians and pair by pair; beside them the same extractions by the engine layer alone (zerdo-bench,
# one thread, no event loop), which splits our cost between the engine's steps and the application
# around them; the bare steps of the engine's design alone (zerdo-ciplak), the floor under the
# engine layer; and the raw loop once more, whose ratio to itself is how far this machine's noise
# alone moves a ratio. Then the time per job as the count grows: OLCEK archives extracted into
# one folder, each giving the same name ("rapor.txt", "rapor 2.txt", …), so that only a cost per
# job that grows with the folder shows as a growing time per job.
#   bench/kucuk_isler.sh [build klasörü]     BENCH_ADET=300, BENCH_TUR=7, BENCH_OLCEK="1000 10000"
set -eu
BUILD=${1:-build}
BIZ=$(realpath "$BUILD/zerdo-arsiv")
BENCH=$(realpath "$BUILD/zerdo-bench")
CIPLAK=$(realpath "$BUILD/zerdo-ciplak")
ADET=${BENCH_ADET:-300}
TUR=${BENCH_TUR:-7}
OLCEK=${BENCH_OLCEK:-1000 10000}
# The engine our program runs (the one beside it, as the program's own search finds it first).
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-kucuk-XXXXXX")
trap 'rm -rf "$IS"' EXIT

# A home of its own for the program: no settings of the user's, no display, no network.
mkdir -p "$IS/ev/calisma"
chmod 700 "$IS/ev/calisma"
export HOME="$IS/ev" XDG_CONFIG_HOME="$IS/ev/.config" XDG_DATA_HOME="$IS/ev/.local/share" \
       XDG_CACHE_HOME="$IS/ev/.cache" XDG_RUNTIME_DIR="$IS/ev/calisma" ZERDO_SITE="http://127.0.0.1:9"
unset DISPLAY WAYLAND_DISPLAY

echo "Ağaç kuruluyor (küçük dosyalar)…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" 3 >/dev/null

# arsivler KLASOR SAYI ADLAR: SAYI zip archives in KLASOR. ADLAR "ayri": archive i holds three of
# the tree's small files (several items: a folder named after the archive); "ayni": each holds
# one of them as "rapor.txt" (one item under the same name every time).
arsivler() {
    python3 - "$IS/agac/kucuk" "$@" <<'PY'
import os, sys, zipfile
kucuk, klasor, sayi, adlar = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
os.makedirs(klasor)
dosyalar = sorted(os.listdir(kucuk))
for i in range(sayi):
    with zipfile.ZipFile(os.path.join(klasor, f"a{i:05}.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        if adlar == "ayri":
            for j in range(3):
                ad = dosyalar[(3 * i + j) % len(dosyalar)]
                z.write(os.path.join(kucuk, ad), ad)
        else:
            z.write(os.path.join(kucuk, dosyalar[i % len(dosyalar)]), "rapor.txt")
PY
}
# Everything but the archives goes.
temizle() { find "$1" -mindepth 1 -maxdepth 1 ! -name '*.zip' -exec rm -rf {} +; }
# Wall seconds of a command.
sure() {
    bas=$(date +%s.%N)
    "$@" >/dev/null 2>"$IS/hata" || { cat "$IS/hata" >&2; exit 1; }
    bitis=$(date +%s.%N)
    python3 -c "print(f'{$bitis - $bas:.3f}')"
}
# The program's command line for the same work, one 7zz x per archive into a folder of its name.
ham_dongu() {
    for a in "$1"/*.zip; do
        "$MOTOR" x -o"${a%.zip}" -y -bsp1 -bso0 -bse2 -spd '-xr!__MACOSX' -- "$a" </dev/null >/dev/null || return 1
    done
}
biz() { "$BIZ" "$1"/*.zip; }
motor() { "$BENCH" sirayla "$1"/*.zip; }
ciplak() { "$CIPLAK" "$1"/*.zip; }

arsivler "$IS/kucuk" "$ADET" ayri
# Once, unmeasured: all four give the same folders.
liste() {
    "$1" "$IS/kucuk" >/dev/null 2>"$IS/hata" || { cat "$IS/hata" >&2; exit 1; }
    (cd "$IS/kucuk" && find . -mindepth 1 ! -name '*.zip' | sort) > "$IS/$1.liste"
    temizle "$IS/kucuk"
}
for yol in ham_dongu biz motor ciplak; do liste "$yol"; done
for yol in biz motor ciplak; do
    cmp -s "$IS/ham_dongu.liste" "$IS/$yol.liste" ||
        { echo "Çıktılar farklı ($yol)" >&2; diff "$IS/ham_dongu.liste" "$IS/$yol.liste" | head >&2; exit 1; }
done

echo "$ADET arşiv, $TUR tur, sırayla (motor: $MOTOR; yük: $(cut -d' ' -f1-3 /proc/loadavg))…"
: > "$IS/tablo"
for _ in $(seq "$TUR"); do
    h=$(sure ham_dongu "$IS/kucuk"); temizle "$IS/kucuk"
    b=$(sure biz "$IS/kucuk"); temizle "$IS/kucuk"
    m=$(sure motor "$IS/kucuk"); temizle "$IS/kucuk"
    c=$(sure ciplak "$IS/kucuk"); temizle "$IS/kucuk"
    h2=$(sure ham_dongu "$IS/kucuk"); temizle "$IS/kucuk"
    echo "$h $b $m $c $h2" >> "$IS/tablo"
done
echo "Yük (sonda): $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$IS/tablo" "$ADET" <<'PY'
import statistics, sys
satirlar = [tuple(map(float, s.split())) for s in open(sys.argv[1]) if s.strip()]
adet = int(sys.argv[2])
ham, biz, motor, ciplak, ham2 = ([s[i] for s in satirlar] for i in range(5))
olculenler = (("ham 7zz döngüsü", ham, ""), ("zerdo-arsiv", biz, "   (hedef: ≤ 1.05)"), ("motor katmanı", motor, ""),
              ("çıplak adımlar", ciplak, "   (tasarımın kendi payı)"),
              ("ham (yeniden)", ham2, "   (aynı komutlar: ölçümün kendi oynaklığı)"))
print(f"{'':16}{'en az s':>10}{'ortanca s':>11}{'en çok s':>10}")
for ad, sureler, _ in olculenler:
    print(f"{ad:16}{min(sureler):10.3f}{statistics.median(sureler):11.3f}{max(sureler):10.3f}")
for ad, sureler, hedef in olculenler[1:]:
    ciftler = statistics.median(s / h for h, s in zip(ham, sureler))
    fark = 1000 * (statistics.median(sureler) - statistics.median(ham)) / adet
    print(f"{ad}: oran (ortancalar) {statistics.median(sureler) / statistics.median(ham):.3f}, "
          f"çift çift {ciftler:.3f}, iş başına fark {fark:+.2f} ms{hedef}")
PY

echo "Ölçek: aynı klasöre, hep aynı ad…"
: > "$IS/olcek"
for n in $OLCEK; do
    arsivler "$IS/olcek$n" "$n" ayni
    s=$(sure biz "$IS/olcek$n")
    [ -e "$IS/olcek$n/rapor $n.txt" ] || { echo "rapor $n.txt yok" >&2; exit 1; }
    rm -rf "$IS/olcek$n"
    echo "$n $s" >> "$IS/olcek"
    echo "  $n arşiv: ${s}s (yük: $(cut -d' ' -f1-3 /proc/loadavg))"
done
python3 - "$IS/olcek" <<'PY'
import sys
satirlar = [tuple(map(float, s.split())) for s in open(sys.argv[1]) if s.strip()]
ilk = satirlar[0][1] / satirlar[0][0]
print(f"{'arşiv':>8}{'s':>10}{'ms / iş':>10}{'ilkine göre':>13}")
for n, s in satirlar:
    print(f"{int(n):8}{s:10.2f}{1000 * s / n:10.2f}{(s / n) / ilk:13.2f}")
print("(doğrusal: iş başına süre sayıyla büyümez, oran ≈ 1)")
PY
