#!/bin/sh
# Builds the benchmarks' test tree of about MB megabytes in KLASOR: a third random bytes, a third
# zeros, Turkish text and KUCUK small files in one folder (kucuk/).
#   bench/agac_kur.sh KLASOR MB [KUCUK]     KUCUK=20000
set -eu
KOK=$1
ucte=$(($2 / 3))
mkdir -p "$KOK/metin" "$KOK/kucuk"
head -c $((ucte * 1000000)) /dev/urandom > "$KOK/rastgele.bin"
head -c $((ucte * 1000000)) /dev/zero > "$KOK/sifir.bin"
python3 - "$KOK" "$ucte" "${3:-20000}" <<'PY'
import os, sys, random
kok, mb, kucuk = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
r = random.Random(1)
kelimeler = ["arşiv", "sıkıştırma", "dosya", "klasör", "zerdo", "parola", "bölüm", "metin"]
with open(os.path.join(kok, "metin", "uzun.txt"), "w") as f:
    yazilan = 0
    while yazilan < mb * 1_000_000 // 2:
        satir = " ".join(r.choice(kelimeler) for _ in range(12)) + "\n"
        yazilan += len(satir.encode()); f.write(satir)
for i in range(kucuk):
    with open(os.path.join(kok, "kucuk", f"k{i}.txt"), "w") as f:
        f.write(" ".join(r.choice(kelimeler) for _ in range(40)))
PY
