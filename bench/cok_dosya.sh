#!/bin/sh
# Many files in one request: DOSYA small files of one folder selected together and compressed by the
# program in batch mode (the selection read from standard input, as the file managers hand it over;
# the names passed to 7zz in a list file), against the 7zz calls that job made run by hand with
# the raw 7zz: the same list, the same switches, the same folder. The two alternate TUR times.
#   bench/cok_dosya.sh [build klasörü]     BENCH_DOSYA=100000, BENCH_TUR=5, BENCH_BICIM=zip, BENCH_DOGRULA=0
set -eu
BUILD=${1:-build}
DOSYA=${BENCH_DOSYA:-100000}
TUR=${BENCH_TUR:-5}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-cok-dosya-XXXXXX")
trap 'rm -rf "$IS"' EXIT
. "$(dirname "$0")/toplu_ortak.sh"

echo "Ağaç kuruluyor: $DOSYA küçük dosya…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" 3 "$DOSYA" >/dev/null
KLASOR="$IS/agac/kucuk"
# Every file of the folder, each path ended by a NUL.
find "$KLASOR" -mindepth 1 -maxdepth 1 -type f -print0 > "$IS/secim"
sonuclari_sil() { find "$KLASOR" -maxdepth 1 -name "*.$BICIM" -delete; }

# Once, unmeasured: the job's 7zz calls recorded, run by hand, and the two archives compared.
yakala "$IS/kayit" "$BIZ" --servis-sikistir --girdiden < "$IS/secim"
mv "$(find "$KLASOR" -maxdepth 1 -name "*.$BICIM")" "$IS/biz.$BICIM"
ham_betigi "$IS/kayit" "a t" "$KLASOR/ham.$BICIM" "$IS/ham.sh"
sh "$IS/ham.sh"
mv "$KLASOR/ham.$BICIM" "$IS/ham.$BICIM"
ayni_girdiler "$IS/biz.$BICIM" "$IS/ham.$BICIM"
rm -f "$IS/biz.$BICIM" "$IS/ham.$BICIM"
echo "Ham taraf (motor: $MOTOR; listede $(cat "$IS"/kayit/*/3 | wc -l) ad):"
sed -n 's/^(cd [^&]*&& /  /; s/ <\/dev\/null.*//p' "$IS/ham.sh"

echo "$TUR tur, sırayla ($BICIM, doğrulama: $DOGRULA_AYARI)…"
echo "Yük (başta): $(uptime)"
: > "$IS/tablo"
for tur in $(seq "$TUR"); do
    zaman "$IS/tablo" zerdo-arsiv "$BIZ" --servis-sikistir --girdiden < "$IS/secim"
    sonuclari_sil
    zaman "$IS/tablo" ham-7zz sh "$IS/ham.sh"
    sonuclari_sil
done
echo "Yük (sonda): $(uptime)"
ozet "$IS/tablo" zerdo-arsiv ham-7zz 1.05
