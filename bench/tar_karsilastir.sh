#!/bin/sh
# Our extraction of a compressed tar against raw 7zz (two passes, and the pipe) and GNU tar, in one
# run: the archive in the page cache and, where the kernel lets us drop caches, read from disk.
# Each run's peak extra disk space (above what finally stays) is sampled on a file system of its
# own, a loop-mounted ext4 image, so other work on the machine does not show in it.
#   bench/tar_karsilastir.sh [build klasörü]     BENCH_MB=1000 (tree size), BENCH_TUR=3 (rounds)
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
# The engine our program runs (the one beside it, as the program's own search finds it first), so
# that both sides run the same 7zz.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
MB=${BENCH_MB:-1000}
TUR=${BENCH_TUR:-3}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-tar-bench-XXXXXX")
DISK="$IS/disk"
mkdir -p "$DISK"
temizle() {
    mountpoint -q "$DISK" && umount "$DISK"
    rm -rf "$IS"
}
trap temizle EXIT

if truncate -s $((MB * 4 + 1000))M "$IS/disk.img" && mkfs.ext4 -q -F "$IS/disk.img" &&
    mount -o loop "$IS/disk.img" "$DISK" 2>/dev/null; then
    echo "Hedef: kendi ext4 kalıbı (loop), yalnızca bu koşuların yazdıkları ölçülür."
else
    echo "Loop bağlanamadı: hedef ortak diskte, ek alan ölçümüne başka işlerin yazdıkları karışabilir."
fi
if sync && echo 3 > /proc/sys/vm/drop_caches 2>/dev/null; then SOGUK="evet"; else
    SOGUK="hayır"
    echo "Önbellek boşaltılamıyor (/proc/sys/vm/drop_caches yazılamaz): yalnızca önbellekteki ölçülür."
fi

echo "Ağaç kuruluyor: yaklaşık $MB MB…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" "$MB"
# What a tar must carry besides: links and an empty folder.
mkdir "$IS/agac/boş klasör"
for i in 0 5000 10000 15000; do ln -s "k$i.txt" "$IS/agac/kucuk/bag$i"; done
tar -C "$IS" -czf "$IS/agac.tar.gz" agac
tar -C "$IS" --zstd -cf "$IS/agac.tar.zst" agac
CIKTI=$(du -sb "$IS/agac" | cut -f1)
rm -rf "$IS/agac"
echo "  çıktı $((CIKTI / 1000000)) MB; tar.gz $(($(stat -c %s "$IS/agac.tar.gz") / 1000000)) MB, tar.zst $(($(stat -c %s "$IS/agac.tar.zst") / 1000000)) MB"

# Bytes in use on the target's file system.
kullanilan() { python3 -c "import os; s = os.statvfs('$DISK'); print((s.f_blocks - s.f_bfree) * s.f_frsize)"; }

# Runs one way (a command or a function of this script) into an empty $DISK/h: prints its wall
# seconds and its peak extra bytes (the most in use while it ran, less what stays once it is done,
# written out). $1 is "sıcak" (archive in the page cache) or "soğuk" (caches dropped).
kos() {
    kip=$1; shift
    rm -rf "$DISK/h"; mkdir -p "$DISK/h"; sync
    [ "$kip" = soğuk ] && echo 3 > /proc/sys/vm/drop_caches
    python3 - "$DISK" "$IS/tepe" <<'PY' &
import os, signal, sys, time
yol, cikti = sys.argv[1], sys.argv[2]
tepe = 0
def bitir(*_):
    open(cikti, "w").write(str(tepe)); sys.exit(0)
signal.signal(signal.SIGTERM, bitir)
while True:
    s = os.statvfs(yol); tepe = max(tepe, (s.f_blocks - s.f_bfree) * s.f_frsize); time.sleep(0.005)
PY
    ornekleyici=$!
    sleep 0.2
    bas=$(date +%s.%N)
    "$@" >/dev/null 2>"$IS/hata" || { cat "$IS/hata" >&2; exit 1; }
    bitis=$(date +%s.%N)
    sync
    son=$(kullanilan)
    kill "$ornekleyici"; wait "$ornekleyici" || true
    echo "$(python3 -c "print(f'{$bitis - $bas:.3f}')") $(($(cat "$IS/tepe") - son))"
}

iki_gecis() {  # the archive's tar into the folder, then its content, then the tar goes
    "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$DISK/h/ara" "$1" &&
        "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$DISK/h/cikti" "$DISK/h/ara/agac.tar" && rm -rf "$DISK/h/ara"
}
boru() { "$MOTOR" x -so -bsp0 -bso0 -bse2 "$1" | "$MOTOR" x -si -ttar -y -bsp0 -bso0 -bse2 -o"$DISK/h/cikti"; }

sonuc() { python3 - "$@" <<'PY'
import statistics, sys
cikti, ad, kip = int(sys.argv[1]), sys.argv[2], sys.argv[3]
sureler = [float(x) for x in sys.argv[4::2]]
ekler = [int(x) for x in sys.argv[5::2]]
print(f"{ad}|{kip}|{min(sureler):.2f}|{statistics.median(sureler):.2f}|{max(ekler) / 1e6:.0f}|{100 * max(ekler) / cikti:.2f}")
PY
}

echo "Yük (başta): $(cut -d' ' -f1-3 /proc/loadavg)"
: > "$IS/tablo"
for arsiv in agac.tar.gz agac.tar.zst; do
    case $arsiv in *.gz) secenek=-z ;; *) secenek=--zstd ;; esac
    for kip in sıcak soğuk; do
        [ "$kip" = soğuk ] && [ "$SOGUK" = hayır ] && continue
        biz="" iki="" br="" gnu=""
        for tur in $(seq "$TUR"); do
            [ "$kip" = sıcak ] && cat "$IS/$arsiv" > /dev/null
            biz="$biz $(kos "$kip" "$BENCH" ac "$IS/$arsiv" "$DISK/h")"
            iki="$iki $(kos "$kip" iki_gecis "$IS/$arsiv")"
            br="$br $(kos "$kip" boru "$IS/$arsiv")"
            gnu="$gnu $(kos "$kip" tar "$secenek" -xf "$IS/$arsiv" -C "$DISK/h")"
        done
        {
            sonuc "$CIKTI" "$arsiv biz" "$kip" $biz
            sonuc "$CIKTI" "$arsiv 7zz iki geçiş" "$kip" $iki
            sonuc "$CIKTI" "$arsiv 7zz boru" "$kip" $br
            sonuc "$CIKTI" "$arsiv GNU tar" "$kip" $gnu
        } >> "$IS/tablo"
    done
done
echo "Yük (sonda): $(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$IS/tablo" <<'PY'
import sys
satirlar = [s.strip().split("|") for s in open(sys.argv[1]) if s.strip()]
print(f"{'yol':28} {'kip':6} {'en az s':>8} {'ortanca':>8} {'ek MB':>7} {'ek %':>6}")
gruplar = {}
for ad, kip, enaz, orta, ek, yuzde in satirlar:
    gruplar.setdefault((ad.split()[0], kip), []).append((ad, float(enaz), orta, ek, yuzde))
for (arsiv, kip), yollar in gruplar.items():
    for ad, enaz, orta, ek, yuzde in yollar:
        print(f"{ad:28} {kip:6} {enaz:8.2f} {orta:>8} {ek:>7} {yuzde:>6}")
    # On a shared machine the least and the median of the rounds can disagree: both are shown.
    for ad, sira in (("en az", 1), ("ortanca", 2)):
        sure = {y[0]: float(y[sira]) for y in yollar}
        biz = sure[yollar[0][0]]
        ham = min(s for a, s in sure.items() if "7zz" in a)
        gnu = next(s for a, s in sure.items() if "GNU" in a)
        print(f"  → {ad}: biz / en hızlı ham 7zz {biz / ham:.3f}, biz / GNU tar {biz / gnu:.3f}")
PY
