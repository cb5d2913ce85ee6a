#!/bin/sh
# Tries the Debian package on a fresh minimal Debian 12: debootstrap makes a root, the package is
# installed there with apt (which brings its dependencies from the Debian mirror), every file is
# checked where the desktops look for it, the installed zerdo-arsiv runs its self-test, then the
# package is purged and nothing of it may be left. By hand, as root; never part of the tests
# (it needs the mirror and a few minutes).
#
#   packaging/debian_dene.sh [PAKET.deb]      (default: the one `make deb` made in build-deb/)
set -eu

deb=${1:-$(ls build-deb/zerdo-arsiv_*.deb 2>/dev/null | head -n 1)}
[ -n "$deb" ] && [ -f "$deb" ] || { echo "Paket yok: önce 'make deb' çalıştırın." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "Bu betik root olarak çalışır (debootstrap ve chroot)." >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "debootstrap gerekli: apt-get install debootstrap" >&2; exit 2; }

kok=$(mktemp -d /var/tmp/zerdo-debian-XXXXXX)
temizle() {
    umount "$kok/proc" 2>/dev/null || true
    rm -rf "$kok"
}
trap temizle EXIT

hata=0
denetle() {  # denetle AÇIKLAMA KOMUT…: one line per check, and the run fails at the end if any did
    aciklama=$1
    shift
    if "$@"; then echo "  tamam: $aciklama"; else echo "  HATA:  $aciklama"; hata=1; fi
}
icinde() { chroot "$kok" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== Debian 12 kökü: $kok"
debootstrap --variant=minbase bookworm "$kok" http://deb.debian.org/debian >"$kok.debootstrap.log" 2>&1 ||
    { cat "$kok.debootstrap.log" >&2; exit 1; }
rm -f "$kok.debootstrap.log"
mount -t proc proc "$kok/proc"
cp "$deb" "$kok/tmp/zerdo-arsiv.deb"

echo "== Kurulum: $(basename "$deb")"
icinde apt-get update -q >"$kok/tmp/guncelleme.log" 2>&1 || { cat "$kok/tmp/guncelleme.log" >&2; exit 1; }
icinde env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/zerdo-arsiv.deb \
    >"$kok/tmp/kurulum.log" 2>&1 || { cat "$kok/tmp/kurulum.log" >&2; exit 1; }
icinde dpkg-query -W -f='  ${Package} ${Version} (${Installed-Size} KiB)\n  Depends: ${Depends}\n' zerdo-arsiv
icinde dpkg -L zerdo-arsiv | sort >"$kok/tmp/dosyalar"

echo "== Dosyalar"
uzanti=$(icinde sh -c 'ls -d /usr/lib/*/nautilus/extensions-4' | head -n 1)
denetle "program /usr/lib/zerdo-arsiv/zerdo-arsiv" test -x "$kok/usr/lib/zerdo-arsiv/zerdo-arsiv"
denetle "paketli 7zz yanında" test -x "$kok/usr/lib/zerdo-arsiv/7zz"
denetle "/usr/bin/zerdo-arsiv bağı" test "$(readlink "$kok/usr/bin/zerdo-arsiv")" = ../lib/zerdo-arsiv/zerdo-arsiv
denetle "Nautilus eklentisi $uzanti" test -f "$kok$uzanti/libzerdo-arsiv-nautilus.so"
denetle "eklentinin kitaplıkları bulunuyor" sh -c "! chroot '$kok' ldd '$uzanti/libzerdo-arsiv-nautilus.so' | grep -q 'not found'"
denetle "programın kitaplıkları bulunuyor" sh -c "! chroot '$kok' ldd /usr/lib/zerdo-arsiv/zerdo-arsiv | grep -q 'not found'"
denetle "masaüstü programı yanında" test -x "$kok/usr/lib/zerdo-arsiv/zerdo-arsiv-masaustu"
denetle "masaüstü programının kitaplıkları bulunuyor" sh -c "! chroot '$kok' ldd /usr/lib/zerdo-arsiv/zerdo-arsiv-masaustu | grep -q 'not found'"
for ad in sikistir cikar; do
    denetle "Dolphin servis menüsü $ad" test -f "$kok/usr/share/kio/servicemenus/zerdo-arsiv-$ad.desktop"
    denetle "Nemo eylemi $ad" test -f "$kok/usr/share/nemo/actions/zerdo-arsiv-$ad.nemo_action"
done
denetle "masaüstü dosyası (zerdodervel: şeması)" grep -q 'x-scheme-handler/zerdodervel' "$kok/usr/share/applications/com.zerdo.dervel.desktop"
denetle "masaüstü dosyası (sıkıştırılmış tar)" grep -q 'application/x-compressed-tar;' "$kok/usr/share/applications/com.zerdo.dervel.desktop"
denetle "eski adıyla gizli masaüstü dosyası" grep -q '^NoDisplay=true' "$kok/usr/share/applications/zerdo-arsiv.desktop"
denetle "uygulama simgesi" test -f "$kok/usr/share/icons/hicolor/scalable/apps/com.zerdo.dervel.svg"
denetle "AppStream bilgisi" grep -q '<id>com.zerdo.dervel</id>' "$kok/usr/share/metainfo/com.zerdo.dervel.metainfo.xml"
denetle "kılavuz sayfası zerdo-arsiv(1)" sh -c "gzip -dc '$kok/usr/share/man/man1/zerdo-arsiv.1.gz' | grep -q 'ÇIKIŞ DURUMU'"
denetle "telif dosyası (makinece okunur)" grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$kok/usr/share/doc/zerdo-arsiv/copyright"
denetle "telif dosyası 7zz'yi anıyor" grep -q '^Files: usr/lib/zerdo-arsiv/7zz' "$kok/usr/share/doc/zerdo-arsiv/copyright"
denetle "değişiklik günlüğü" test -s "$kok/usr/share/doc/zerdo-arsiv/changelog.gz"
denetle "menü simgesi" test -f "$kok/usr/share/icons/hicolor/symbolic/apps/zerdo-arsiv-menu-simge-symbolic.svg"
denetle "7-Zip lisansı" test -s "$kok/usr/share/doc/zerdo-arsiv/Lisanslar/7-Zip.txt"
denetle "Manrope yazı tipi (bağımlılık)" sh -c "ls '$kok'/usr/share/fonts/truetype/manrope/*.ttf >/dev/null"

echo "== zerdo-arsiv --self-test"
icinde mkdir -p /tmp/oztest
if icinde env TMPDIR=/tmp/oztest zerdo-arsiv --self-test >"$kok/tmp/oztest.log" 2>&1; then
    echo "  tamam: $(tail -n 1 "$kok/tmp/oztest.log")"
else
    cat "$kok/tmp/oztest.log"
    echo "  HATA:  öz sınama başarısız"
    hata=1
fi

echo "== zerdo-arsiv --servis-sikistir (ekransız toplu kip)"
icinde sh -c 'mkdir -p -m 700 /tmp/dene/run && echo merhaba > /tmp/dene/a.txt'
denetle "bir dosya sıkıştırılır" icinde env HOME=/tmp/dene XDG_RUNTIME_DIR=/tmp/dene/run zerdo-arsiv --servis-sikistir /tmp/dene/a.txt
denetle "arşiv yanında: /tmp/dene/a.zip" test -s "$kok/tmp/dene/a.zip"

echo "== Kaldırma"
icinde env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q zerdo-arsiv >"$kok/tmp/kaldirma.log" 2>&1 ||
    { cat "$kok/tmp/kaldirma.log" >&2; exit 1; }
denetle "paket kayıtlı değil" sh -c "! chroot '$kok' dpkg-query -W zerdo-arsiv >/dev/null 2>&1"
kalan=$(while read -r yol; do if [ -f "$kok$yol" ] || [ -L "$kok$yol" ]; then echo "$yol"; fi; done <"$kok/tmp/dosyalar")
denetle "paketin dosyalarından hiçbiri kalmadı" test -z "$kalan"
[ -z "$kalan" ] || echo "$kalan"
artik=$(cd "$kok" && find usr etc var opt -path 'var/cache/apt' -prune -o -iname '*zerdo*' -print)
denetle "adında zerdo geçen bir şey kalmadı" test -z "$artik"
[ -z "$artik" ] || echo "$artik"

[ "$hata" -eq 0 ] && echo "== Sonuç: hepsi tamam" || echo "== Sonuç: HATA var"
exit "$hata"
