#!/bin/sh
# The program under a real Wayland compositor: weston's headless backend on a socket of its own.
# The main window maps with the application's ID (the compositor matches it to the desktop entry),
# a second launch hands its request over and exits 0, and the running instance opens the progress
# window for it. What the client asks of the compositor is read from its own protocol log
# (WAYLAND_DEBUG=client).
#
#   wayland_dene.sh PROGRAM KIMLIK
set -eu
program=$1
kimlik=$2

kok=$(mktemp -d)
weston_pid=""
ilk_pid=""
temizle() {
    durum=$?
    for pid in $ilk_pid $weston_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$kok"
    exit "$durum"
}
trap temizle EXIT

mkdir -p "$kok/run" "$kok/ev/.config" "$kok/ev/.local/share"
chmod 700 "$kok/run"
export XDG_RUNTIME_DIR="$kok/run" HOME="$kok/ev" XDG_CONFIG_HOME="$kok/ev/.config" XDG_DATA_HOME="$kok/ev/.local/share"
unset DISPLAY
# Waits until `kosul` holds (checked every 0.1 s, 60 s at most): the compositor and the program
# start at the machine's pace.
bekle() {
    i=0
    until eval "$1"; do
        i=$((i + 1))
        [ "$i" -lt 600 ] || { echo "HATA: beklenen olmadı: $2" >&2; return 1; }
        sleep 0.1
    done
}

weston --backend=headless-backend.so --socket=zerdo-wl --width=1024 --height=768 --idle-time=0 >"$kok/weston.log" 2>&1 &
weston_pid=$!
bekle '[ -S "$XDG_RUNTIME_DIR/zerdo-wl" ]' "weston'un yuvası" || { cat "$kok/weston.log" >&2; exit 1; }
export WAYLAND_DISPLAY=zerdo-wl QT_QPA_PLATFORM=wayland

WAYLAND_DEBUG=client "$program" >"$kok/ilk.log" 2>&1 &
ilk_pid=$!
# The main window: a toplevel with our ID, configured by the compositor, with a buffer attached.
bekle "grep -q 'set_app_id(\"$kimlik\")' '$kok/ilk.log'" "ana pencerenin uygulama kimliği"
bekle "grep -q 'xdg_surface@[0-9]*.configure' '$kok/ilk.log' && grep -q 'wl_surface@[0-9]*.attach(wl_buffer' '$kok/ilk.log'" \
    "ana pencerenin çizilmesi"
grep -q 'set_title("Zerdo Arşiv")' "$kok/ilk.log" || { echo "HATA: ana pencerenin başlığı" >&2; exit 1; }
pencereler=$(grep -c 'get_toplevel' "$kok/ilk.log")

# A second launch with a request: handed over, no window of its own, exit 0.
head -c 20000000 /dev/urandom >"$kok/ev/buyuk.bin"
WAYLAND_DEBUG=client "$program" --servis-sikistir "$kok/ev/buyuk.bin" >"$kok/ikinci.log" 2>&1 ||
    { echo "HATA: ikinci başlatma başarısız" >&2; exit 1; }
if grep -q 'get_toplevel' "$kok/ikinci.log"; then echo "HATA: ikinci başlatma pencere açtı" >&2; exit 1; fi
# The running instance shows the progress window for it, and the job ends.
bekle "[ \$(grep -c 'get_toplevel' '$kok/ilk.log') -gt $pencereler ]" "ilerleme penceresi"
bekle '[ -s "$kok/ev/buyuk.zip" ]' "arşiv"
echo "tamam: ana pencere ($kimlik), ikinci başlatma iletildi, ilerleme penceresi açıldı"
