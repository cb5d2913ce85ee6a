#!/bin/sh
# Runs a test command as the unprivileged user "nobody" when started as root, because root reads
# and removes whatever it likes and hides faults that only ordinary users meet. Started by an
# ordinary user, it runs the command as that user. Exit status 77: it cannot drop privileges here.
set -u
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
if ! command -v setpriv >/dev/null 2>&1; then
    echo "setpriv yok; yetkisiz kullanıcı denemeleri atlandı" >&2
    exit 77
fi
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -x "$1"; then
    echo "nobody kullanıcısı $1 dosyasına ulaşamıyor; yetkisiz kullanıcı denemeleri atlandı" >&2
    exit 77
fi
dizin=$(mktemp -d)
chown nobody:nogroup "$dizin"
HOME=$dizin TMPDIR=$dizin setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
durum=$?
rm -rf "$dizin"
exit $durum
