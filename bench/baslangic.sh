#!/bin/sh
# Start-up time and idle memory of zerdo-arsiv against a bare Qt window (same toolkit, same font),
# alternated in one run under Xvfb + openbox: time from exec to the first window mapped, and
# VmRSS one second later. Prints the medians and their ratios.
#   bench/baslangic.sh [build klasörü]     BENCH_TEKRAR=15 (runs of each, after one warm-up)
set -eu
# A desktop session has a session bus; without one, Qt's look for a global menu bar would start a
# bus of its own at every launch of ours (and of no bare window).
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
BUILD=${1:-build}
TEKRAR=${BENCH_TEKRAR:-15}
SAAT=$(realpath "$BUILD/pencere-saati")
BIZ=$(realpath "$BUILD/zerdo-arsiv")
YALIN=$(realpath "$BUILD/yalin-pencere")
IS=$(mktemp -d "${TMPDIR:-/tmp}/zerdo-baslangic-XXXXXX")
XVFB=""
WM=""
temizle() {
    [ -n "$WM" ] && kill "$WM" 2>/dev/null || true
    [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null || true
    rm -rf "$IS"
}
trap temizle EXIT

# A display of our own, and a window manager on it (the frame's map is what the user sees).
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$IS/ekran" 2>/dev/null &
XVFB=$!
while [ ! -s "$IS/ekran" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$IS/ekran")"
openbox >/dev/null 2>&1 &
WM=$!
sleep 1

# A home of its own: no settings, no instance of ours running, no network.
mkdir -p "$IS/ev/calisma"
chmod 700 "$IS/ev/calisma"
export HOME="$IS/ev" XDG_CONFIG_HOME="$IS/ev/.config" XDG_DATA_HOME="$IS/ev/.local/share" \
       XDG_CACHE_HOME="$IS/ev/.cache" XDG_RUNTIME_DIR="$IS/ev/calisma" ZERDO_SITE="http://127.0.0.1:9"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

echo "Isınma…"
"$SAAT" "$BIZ" >/dev/null
"$SAAT" "$YALIN" >/dev/null
echo "$TEKRAR tur, sırayla (yük: $(cut -d' ' -f1-3 /proc/loadavg))…"
i=0
while [ "$i" -lt "$TEKRAR" ]; do
    "$SAAT" "$BIZ" >>"$IS/biz"
    "$SAAT" "$YALIN" >>"$IS/yalin"
    i=$((i + 1))
done

python3 - "$IS/biz" "$IS/yalin" <<'PY'
import statistics, sys
def oku(yol):
    satirlar = [s.split() for s in open(yol) if s.strip()]
    return statistics.median(float(a) for a, _ in satirlar), statistics.median(float(b) for _, b in satirlar) / 1024
biz, yalin = oku(sys.argv[1]), oku(sys.argv[2])
print(f"{'':16}{'pencereye (ms)':>16}{'bellek (MB)':>14}")
print(f"{'zerdo-arsiv':16}{biz[0]:16.1f}{biz[1]:14.1f}")
print(f"{'yalın pencere':16}{yalin[0]:16.1f}{yalin[1]:14.1f}")
print(f"{'oran':16}{biz[0] / yalin[0]:16.3f}{biz[1] / yalin[1]:14.3f}   (hedef: ≤ 1.5 ve ≤ 1.15)")
PY
