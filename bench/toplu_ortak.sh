# Sourced by the batch-mode benchmarks (cok_dosya.sh, nfd_adlar.sh): the program in batch mode in a
# home of its own, the 7zz command lines one of its jobs ran (so that exactly those can be run by
# hand as the raw side), and alternated timing with the medians and pair-by-pair ratios.
# Before sourcing: BUILD (the build folder), IS (an empty work folder, removed by the caller).
#   BENCH_BICIM=zip|7z (the archive format), BENCH_DOGRULA=0|1 (the test after compression: when 1,
#   the raw side runs 7zz's test too)

BIZ=$(realpath "$BUILD/zerdo-arsiv")
# The engine the program runs: the one beside it, as its own search finds it first.
if [ -x "$BUILD/7zz" ]; then MOTOR=$(realpath "$BUILD/7zz"); else MOTOR=$(command -v 7zz); fi
BICIM=${BENCH_BICIM:-zip}
DOGRULA=${BENCH_DOGRULA:-0}
case $DOGRULA in 1) DOGRULA_AYARI=true ;; *) DOGRULA_AYARI=false ;; esac

# A home of its own for the program: only the settings below, no display, no network, no instance
# of ours running.
mkdir -p "$IS/ev/calisma" "$IS/ev/.config/zerdo-arsiv"
chmod 700 "$IS/ev/calisma"
printf '[General]\nbicim=%s\ndogrula=%s\n' "$BICIM" "$DOGRULA_AYARI" > "$IS/ev/.config/zerdo-arsiv/com.zerdo.dervel.ini"
export HOME="$IS/ev" XDG_CONFIG_HOME="$IS/ev/.config" XDG_DATA_HOME="$IS/ev/.local/share" \
       XDG_CACHE_HOME="$IS/ev/.cache" XDG_RUNTIME_DIR="$IS/ev/calisma" ZERDO_SITE="http://127.0.0.1:9"
unset DISPLAY WAYLAND_DISPLAY

# yakala KAYIT KOMUT…: runs KOMUT once (a command line of the program, "$BIZ" among its words) with
# a copy of the program beside a 7zz that records each call: KAYIT/<time>/ holds its arguments
# (arg, NUL-separated), its working folder (dizin), its locale (dil) and a copy of each list file
# it was handed (named by its descriptor).
yakala() {
    kayit=$1; shift
    mkdir -p "$kayit" "$IS/yakala"
    cp "$BIZ" "$IS/yakala/zerdo-arsiv"
    cat > "$IS/yakala/7zz" <<EOF
#!/bin/sh
k="$kayit/\$(date +%s%N)"
mkdir "\$k"
pwd > "\$k/dizin"
printf 'LANG=%s LC_ALL=%s\n' "\$LANG" "\$LC_ALL" > "\$k/dil"
printf '%s\0' "\$@" > "\$k/arg"
for a in "\$@"; do
    case \$a in *@/proc/self/fd/*) f=/proc/self/fd/\${a##*/proc/self/fd/}; cat "\$f" > "\$k/\${a##*/proc/self/fd/}" ;; esac
done
exec "$MOTOR" "\$@"
EOF
    chmod +x "$IS/yakala/7zz"
    for w do
        [ "$w" = "$BIZ" ] && w="$IS/yakala/zerdo-arsiv"
        set -- "$@" "$w"
        shift
    done
    "$@" >/dev/null 2>"$IS/hata" || { cat "$IS/hata" >&2; exit 1; }
    rm -rf "$IS/yakala"
}

# ham_betigi KAYIT KOMUTLAR ARSIV BETIK: writes BETIK, a shell script that runs the recorded 7zz
# calls whose command is one of KOMUTLAR ("a t": the compression and its test, not our own steps)
# with the raw 7zz, in their folders and locale, the list files from their copies and ARSIV in
# place of the archive they named.
ham_betigi() {
    python3 - "$MOTOR" "$@" <<'PY'
import os, re, shlex, sys
motor, kayit, komutlar, arsiv, betik = sys.argv[1], sys.argv[2], sys.argv[3].split(), sys.argv[4], sys.argv[5]
satirlar = ["set -e"]
for cagri in sorted(os.listdir(kayit)):
    k = os.path.join(kayit, cagri)
    arg = open(os.path.join(k, "arg"), "rb").read().split(b"\0")[:-1]
    arg = [a.decode("utf-8", "surrogateescape") for a in arg]
    if not arg or arg[0] not in komutlar:
        continue
    yeni, arsiv_bulundu, sonraki_ad = [arg[0]], False, False
    for a in arg[1:]:
        m = re.search(r"@/proc/self/fd/(\d+)$", a)
        if m:
            a = a[: m.start()] + "@" + os.path.join(k, m.group(1))
        elif a == "--" and not sonraki_ad:
            sonraki_ad = True
        elif not arsiv_bulundu and (sonraki_ad or not a.startswith("-")):
            a, arsiv_bulundu = arsiv, True  # the archive is the first name
        yeni.append(a)
    dizin = open(os.path.join(k, "dizin")).read().rstrip("\n")
    dil = open(os.path.join(k, "dil")).read().split()
    satirlar.append(f"(cd {shlex.quote(dizin)} && env {' '.join(map(shlex.quote, dil))} {shlex.quote(motor)} "
                    f"{' '.join(shlex.quote(a) for a in yeni)} </dev/null >/dev/null)")
open(betik, "w", encoding="utf-8", errors="surrogateescape").write("\n".join(satirlar) + "\n")
PY
}

# zaman TABLO AD KOMUT…: runs KOMUT, appends "AD wall user+sys" (the children it waited for
# counted) to TABLO.
zaman() {
    tablo=$1 ad=$2; shift 2
    /usr/bin/time -f "%e %U %S" -o "$IS/sure" "$@" >/dev/null 2>"$IS/hata" || { cat "$IS/hata" >&2; exit 1; }
    read -r duvar kul sis < "$IS/sure"
    echo "$ad $duvar $(python3 -c "print(f'{$kul + $sis:.2f}')")" >> "$tablo"
}

# ozet TABLO A B HEDEF: medians of A and B (wall and CPU seconds), A / B of the medians and pair by
# pair (the rounds' A and B in the order they ran), against HEDEF.
ozet() {
    python3 - "$@" <<'PY'
import statistics, sys
tablo, a, b, hedef = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
olcum = {}
for s in open(tablo):
    ad, duvar, cpu = s.split()
    olcum.setdefault(ad, []).append((float(duvar), float(cpu)))
A, B = olcum[a], olcum[b]
print(f"{'':22}{'duvar en az':>12}{'ortanca':>9}{'en çok':>8}{'CPU ortanca':>13}")
for ad, x in ((a, A), (b, B)):
    d = [v[0] for v in x]; c = [v[1] for v in x]
    print(f"{ad:22}{min(d):12.2f}{statistics.median(d):9.2f}{max(d):8.2f}{statistics.median(c):13.2f}")
for i, ad in ((0, "duvar"), (1, "CPU")):
    ortancalar = statistics.median(v[i] for v in A) / statistics.median(v[i] for v in B)
    ciftler = [x[i] / y[i] for x, y in zip(A, B)]
    print(f"{ad:6} {a} / {b}: ortancalar {ortancalar:.3f}, çift çift ortanca {statistics.median(ciftler):.3f} "
          f"(en az {min(ciftler):.3f}, en çok {max(ciftler):.3f})   hedef ≤ {hedef}")
PY
}

# ayni_girdiler ARSIV1 ARSIV2 [nfc]: whether the two archives hold the same paths with the same
# sizes; with "nfc", ARSIV2's paths are compared as their NFC form (ARSIV1 must hold that form).
ayni_girdiler() {
    for a in "$1" "$2"; do
        "$MOTOR" l -slt -ba "$a" | grep -E '^(Path|Size) = ' | paste - - > "$a.liste"
    done
    python3 - "$1.liste" "$2.liste" "${3:-}" <<'PY'
import sys, unicodedata
bir = sorted(open(sys.argv[1], "rb").read().splitlines())
iki = open(sys.argv[2], "rb").read().splitlines()
if sys.argv[3] == "nfc":
    iki = [unicodedata.normalize("NFC", s.decode("utf-8", "surrogateescape")).encode("utf-8", "surrogateescape") for s in iki]
iki = sorted(iki)
if bir != iki:
    fark = sorted(set(bir) ^ set(iki))[:10]
    sys.exit("Arşivlerin içi farklı:\n" + "\n".join(s.decode("utf-8", "replace") for s in fark))
PY
    rm -f "$1.liste" "$2.liste"
}
