#!/bin/sh
# Our extraction of a compressed tar against raw 7zz (two passes, and the pipe) and GNU tar, in one
# run: the archive in the page cache and, where the kernel lets us drop caches, read from disk.
# Each run's peak extra disk space (above what finally stays) is sampled on a file system of its
# own, a loop-mounted ext4 image, so other work on the machine does not show in it.
# The ways take turns: each round starts one way later than the one before, so no way always runs
# first or after the same neighbour; every round also gives a ratio of its own (ours against the
# fastest raw way of that round), which a drift of the machine's speed affects on both sides alike.
#   bench/tar_karsilastir.sh [build klasörü]     BENCH_MB=1000 (tree size), BENCH_TUR=3 (rounds),
#   BENCH_ARSIV="agac.tar.gz agac.tar.zst" (the kinds), BENCH_KIP="sıcak soğuk" (warm, cold)
set -eu
BUILD=${1:-build}
BENCH=$(realpath "$BUILD/zerdo-bench")
# The engine our program runs (the one beside it, as the program's own search finds it first), so
# that both sides run the same 7zz.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
MB=${BENCH_MB:-1000}
TUR=${BENCH_TUR:-3}
ARSIVLER=${BENCH_ARSIV:-agac.tar.gz agac.tar.zst}
KIPLER=${BENCH_KIP:-sıcak soğuk}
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
# seconds, its peak extra bytes (the most in use while it ran, less what stays once it is done,
# written out) and the CPU seconds of all its processes. $1 is "sıcak" (archive in the page cache)
# or "soğuk" (caches dropped).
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
    # In a subshell of its own, whose "times" then counts just this way's processes.
    ( "$@" >/dev/null 2>"$IS/hata" || exit; times > "$IS/cpu" ) || { cat "$IS/hata" >&2; exit 1; }
    bitis=$(date +%s.%N)
    sync
    son=$(kullanilan)
    kill "$ornekleyici"; wait "$ornekleyici" || true
    cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } print t }' "$IS/cpu")
    echo "$(python3 -c "print(f'{$bitis - $bas:.3f}')") $(($(cat "$IS/tepe") - son)) $cpu"
}

iki_gecis() {  # the archive's tar into the folder, then its content, then the tar goes
    "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$DISK/h/ara" "$1" &&
        "$MOTOR" x -y -bsp1 -bso0 -bse2 -o"$DISK/h/cikti" "$DISK/h/ara/agac.tar" && rm -rf "$DISK/h/ara"
}
boru() { "$MOTOR" x -so -bsp0 -bso0 -bse2 "$1" | "$MOTOR" x -si -ttar -y -bsp0 -bso0 -bse2 -o"$DISK/h/cikti"; }

# One way by its name; $arsiv, $secenek and $kip say which archive and how.
yol() {
    case $1 in
    biz) kos "$kip" "$BENCH" cikar "$IS/$arsiv" "$DISK/h" ;;
    iki) kos "$kip" iki_gecis "$IS/$arsiv" ;;
    boru) kos "$kip" boru "$IS/$arsiv" ;;
    gnu) kos "$kip" tar "$secenek" -xf "$IS/$arsiv" -C "$DISK/h" ;;
    esac
}

echo "Yük (başta): $(uptime)"
: > "$IS/tablo"
for arsiv in $ARSIVLER; do
    case $arsiv in *.gz) secenek=-z ;; *) secenek=--zstd ;; esac
    for kip in $KIPLER; do
        [ "$kip" = soğuk ] && [ "$SOGUK" = hayır ] && continue
        sira="biz iki boru gnu"
        for tur in $(seq "$TUR"); do
            [ "$kip" = sıcak ] && cat "$IS/$arsiv" > /dev/null
            for y in $sira; do
                olculen=$(yol "$y")  # an assignment, so that a failed way ends the script
                echo "$arsiv|$kip|$tur|$y|$olculen" >> "$IS/tablo"
            done
            sira="${sira#* } ${sira%% *}"
        done
    done
done
echo "Yük (sonda): $(uptime)"

python3 - "$IS/tablo" "$CIKTI" <<'PY'
import statistics, sys
cikti = int(sys.argv[2])
adlar = {"biz": "biz", "iki": "7zz iki geçiş", "boru": "7zz boru", "gnu": "GNU tar"}
olcum = {}  # (archive, mode) -> way -> round -> (wall, extra bytes, cpu)
for satir in open(sys.argv[1]):
    arsiv, kip, tur, yol, degerler = satir.strip().split("|")
    duvar, ek, cpu = degerler.split()
    olcum.setdefault((arsiv, kip), {}).setdefault(yol, {})[int(tur)] = (float(duvar), int(ek), float(cpu))
print(f"{'yol':28} {'kip':6} {'en az s':>8} {'ortanca':>8} {'CPU s':>7} {'ek MB':>7} {'ek %':>6}")
for (arsiv, kip), yollar in olcum.items():
    ozet = {}
    for yol, turlar in yollar.items():
        d = [v[0] for v in turlar.values()]
        ek = max(v[1] for v in turlar.values())
        ozet[yol] = (min(d), statistics.median(d))
        print(f"{arsiv + ' ' + adlar[yol]:28} {kip:6} {min(d):8.2f} {statistics.median(d):8.2f} "
              f"{statistics.median(v[2] for v in turlar.values()):7.2f} {ek / 1e6:7.0f} {100 * ek / cikti:6.2f}")
    # On a shared machine the least and the median of the rounds can disagree: both are shown,
    # and the median of the rounds' own ratios beside them.
    for ad, sira in (("en az", 0), ("ortanca", 1)):
        ham = min(ozet["iki"][sira], ozet["boru"][sira])
        print(f"  → {ad}: biz / en hızlı ham 7zz {ozet['biz'][sira] / ham:.3f}, "
              f"biz / GNU tar {ozet['biz'][sira] / ozet['gnu'][sira]:.3f}")
    turlar = yollar["biz"].keys()
    ham = [yollar["biz"][t][0] / min(yollar["iki"][t][0], yollar["boru"][t][0]) for t in turlar]
    gnu = [yollar["biz"][t][0] / yollar["gnu"][t][0] for t in turlar]
    print(f"  → turların kendi oranları (ortanca): biz / o turun en hızlı ham 7zz'si {statistics.median(ham):.3f}"
          f" [{', '.join(f'{x:.2f}' for x in ham)}], biz / GNU tar {statistics.median(gnu):.3f}")
PY
