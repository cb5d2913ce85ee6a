#!/bin/sh
# Builds the benchmarks' test tree of about MB megabytes in KLASOR: a third random bytes, a third
# zeros, Turkish text and 20,000 small files.
#   bench/agac_kur.sh KLASOR MB
set -eu
KOK=$1
ucte=$(($2 / 3))
mkdir -p "$KOK/metin" "$KOK/kucuk"
head -c $((ucte * 1000000)) /dev/urandom > "$KOK/rastgele.bin"
head -c $((ucte * 1000000)) /dev/zero > "$KOK/sifir.bin"
python3 - "$KOK" "$ucte" <<'PY'
import os, sys, random
kok, mb = sys.argv[1], int(sys.argv[2])
r = random.Random(1)
kelimeler = ["arşiv", "sıkıştırma", "dosya", "klasör", "zerdo", "parola", "bölüm", "metin"]
with open(os.path.join(kok, "metin", "uzun.txt"), "w") as f:
    yazilan = 0
    while yazilan < mb * 1_000_000 // 2:
        satir = " ".join(r.choice(kelimeler) for _ in range(12)) + "\n"
        yazilan += len(satir.encode()); f.write(satir)
for i in range(20000):
    with open(os.path.join(kok, "kucuk", f"k{i}.txt"), "w") as f:
        f.write(" ".join(r.choice(kelimeler) for _ in range(40)))
PY
