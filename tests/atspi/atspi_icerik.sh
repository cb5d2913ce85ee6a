#!/bin/sh
# The contents window as a screen reader reads it: the program under Xvfb with its accessibility
# bridge on, on a session bus and an accessibility bus of this test's own; atspi_icerik.py walks
# what the window offers over that bus.
#
#   atspi_icerik.sh PROGRAM
set -eu
if [ -z "${ZERDO_ATSPI_OTURUMU:-}" ]; then
    ZERDO_ATSPI_OTURUMU=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
betik="$(dirname "$0")/atspi_icerik.py"

kok=$(mktemp -d)
xvfb_pid=""
veriyolu_pid=""
program_pid=""
temizle() {
    durum=$?
    for pid in $program_pid $veriyolu_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$kok"
    exit "$durum"
}
trap temizle EXIT

mkdir -p "$kok/run" "$kok/ev/.config" "$kok/ev/.local/share" "$kok/kaynak/Proje/Belgeler"
chmod 700 "$kok/run"
export XDG_RUNTIME_DIR="$kok/run" HOME="$kok/ev" XDG_CONFIG_HOME="$kok/ev/.config" \
       XDG_DATA_HOME="$kok/ev/.local/share" ZERDO_SITE="http://127.0.0.1:9"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

printf rapor > "$kok/kaynak/Proje/Belgeler/rapor.txt"
printf not > "$kok/kaynak/Proje/Belgeler/not defteri.txt"
head -c 3000 /dev/zero > "$kok/kaynak/Proje/resim.bin"
(cd "$kok/kaynak" && 7zz a -tzip -bso0 -bsp0 -spd "$kok/Proje.zip" Proje)

# -noreset: the accessibility bus's launcher is the display's first client and leaves at once; a
# server that resets then refuses whoever connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$kok/ekran" 2>"$kok/xvfb.log" &
xvfb_pid=$!
i=0
until [ -s "$kok/ekran" ]; do  # written once it accepts clients
    i=$((i + 1))
    [ "$i" -lt 600 ] || { echo "HATA: Xvfb başlamadı" >&2; cat "$kok/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$(cat "$kok/ekran")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$kok/veriyolu.log" 2>&1 &
veriyolu_pid=$!

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" --icine-bak "$kok/Proje.zip" >"$kok/program.log" 2>&1 &
program_pid=$!
# Debian's own Python: pyatspi is a Debian package.
/usr/bin/python3 "$betik" "$program_pid" ||
    { for g in program xvfb veriyolu; do echo "--- $g:" >&2; cat "$kok/$g.log" >&2; done; exit 1; }
