#!/bin/sh
# Runs a test program as the unprivileged user "nobody" when started as root, because root reads
# and removes whatever it likes and hides faults that only ordinary users meet. The program is
# copied into a fresh folder of nobody's first: the checkout itself may lie where nobody cannot
# enter (a clone under /root), and these tests must run wherever the suite runs. Started by an
# ordinary user, it runs the program as that user, where it is.
set -u
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
kaynak=$1
shift
dizin=$(mktemp -d /tmp/zerdo-yetkisiz-XXXXXX) || exit 1
program="$dizin/$(basename "$kaynak")"
if ! cp "$kaynak" "$program" || ! chown -R nobody:nogroup "$dizin"; then
    echo "deneme programı yetkisiz kullanıcı için hazırlanamadı: $kaynak" >&2
    rm -rf "$dizin"
    exit 1
fi
HOME=$dizin TMPDIR=$dizin setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$program" "$@"
durum=$?
rm -rf "$dizin"
exit $durum
