#!/bin/sh
# Decomposed (NFD) names, as files copied from macOS carry them: the archive gets their NFC form.
# A tree of DOSYA small files compressed by the program in batch mode, alternated TUR times:
#   1. with one NFD name among them against the same tree with that name in NFC (only what must
#      be renamed may cost anything): goal ≤ 1.05;
#   2. every name NFD against the 7zz calls of that job (its own renaming aside) run by hand with
#      the raw 7zz, which keeps the names as they are: goal ≤ 1.15.
#   bench/nfd_adlar.sh [build klasörü]     BENCH_DOSYA=100000, BENCH_TUR=5, BENCH_BICIM=zip, BENCH_DOGRULA=0
set -eu
BUILD=${1:-build}
DOSYA=${BENCH_DOSYA:-100000}
TUR=${BENCH_TUR:-5}
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-nfd-XXXXXX")
trap 'rm -rf "$IS"' EXIT
. "$(dirname "$0")/toplu_ortak.sh"

echo "Ağaç kuruluyor: $DOSYA küçük dosya…"
"$(dirname "$0")/agac_kur.sh" "$IS/agac" 3 "$DOSYA" >/dev/null
sonuclari_sil() { find "$IS" -maxdepth 1 -name "*.$BICIM" -delete; }
# ad_bicimi BICIM: the one renamed file's name in NFC or NFD.
ad_bicimi() { python3 -c "import unicodedata, sys; print(unicodedata.normalize(sys.argv[1], 'çizelge ğüşö İÇ.txt'))" "$1"; }
NFC_AD=$(ad_bicimi NFC) NFD_AD=$(ad_bicimi NFD)
mv "$IS/agac/kucuk/k500.txt" "$IS/agac/kucuk/$NFC_AD"
nfc_yap() { mv "$IS/agac/kucuk/$NFD_AD" "$IS/agac/kucuk/$NFC_AD"; }
nfd_yap() { mv "$IS/agac/kucuk/$NFC_AD" "$IS/agac/kucuk/$NFD_AD"; }
biz() { "$BIZ" --servis-sikistir "$IS/agac" >/dev/null; }

# Once, unmeasured: the archive of the tree with one NFD name holds what the NFC tree's holds.
biz && mv "$IS/agac.$BICIM" "$IS/nfc.$BICIM"
nfd_yap
biz && mv "$IS/agac.$BICIM" "$IS/nfd.$BICIM"
ayni_girdiler "$IS/nfc.$BICIM" "$IS/nfd.$BICIM"
rm -f "$IS/nfc.$BICIM" "$IS/nfd.$BICIM"

echo "1. Bir NFD ad / hiç yok: $TUR tur, sırayla ($BICIM, doğrulama: $DOGRULA_AYARI)…"
echo "Yük (başta): $(uptime)"
: > "$IS/tablo1"
for tur in $(seq "$TUR"); do
    zaman "$IS/tablo1" bir-nfd-ad "$BIZ" --servis-sikistir "$IS/agac"
    sonuclari_sil
    nfc_yap
    zaman "$IS/tablo1" nfd-ad-yok "$BIZ" --servis-sikistir "$IS/agac"
    sonuclari_sil
    nfd_yap
done
echo "Yük (sonda): $(uptime)"
ozet "$IS/tablo1" bir-nfd-ad nfd-ad-yok 1.05

echo "Bütün adlar NFD yapılıyor…"
python3 - "$IS/agac" <<'PY'
import os, sys, unicodedata
kok = sys.argv[1]
for klasor, _, dosyalar in os.walk(kok):
    for i, ad in enumerate(sorted(dosyalar)):
        yeni = unicodedata.normalize("NFD", f"çizelge {i} ğüşö İÇ {ad}")
        os.rename(os.path.join(klasor, ad), os.path.join(klasor, yeni))
for ad in os.listdir(kok):
    os.rename(os.path.join(kok, ad), os.path.join(kok, unicodedata.normalize("NFD", "ç " + ad)))
PY
# Once, unmeasured: the job's 7zz calls recorded and run by hand; our archive holds the NFC form
# of the raw one's names.
yakala "$IS/kayit" "$BIZ" --servis-sikistir "$IS/agac"
mv "$IS/agac.$BICIM" "$IS/biz.$BICIM"
ham_betigi "$IS/kayit" "a t" "$IS/ham.$BICIM" "$IS/ham.sh"
sh "$IS/ham.sh"
ayni_girdiler "$IS/biz.$BICIM" "$IS/ham.$BICIM" nfc
rm -f "$IS/biz.$BICIM" "$IS/ham.$BICIM"
echo "Ham taraf (motor: $MOTOR):"
sed -n 's/^(cd [^&]*&& /  /; s/ <\/dev\/null.*//p' "$IS/ham.sh"

echo "2. Bütün adlar NFD / ham 7zz: $TUR tur, sırayla…"
echo "Yük (başta): $(uptime)"
: > "$IS/tablo2"
for tur in $(seq "$TUR"); do
    zaman "$IS/tablo2" hepsi-nfd "$BIZ" --servis-sikistir "$IS/agac"
    sonuclari_sil
    zaman "$IS/tablo2" ham-7zz sh "$IS/ham.sh"
    sonuclari_sil
done
echo "Yük (sonda): $(uptime)"
ozet "$IS/tablo2" hepsi-nfd ham-7zz 1.15
