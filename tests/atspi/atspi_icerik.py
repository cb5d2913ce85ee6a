# What a screen reader finds in the contents window, read over the accessibility bus: the window
# by its title, the summary, the search field and its buttons, the tree with its column headers
# and rows, the two actions; then a search typed through the bus narrows the tree. Every wait is
# for a state, bounded at two minutes (the machine may be slow, never the answer wrong).
import subprocess
import sys
import time

SINIR = 120
PROGRAM = int(sys.argv[1])  # its process: a program that ended answers nothing more


def calisiyor(pid):
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"  # not ended, nor waiting to be reaped
    except OSError:
        return False


def bekle(kosul, ne):
    son = time.monotonic() + SINIR
    while time.monotonic() < son:
        if not calisiyor(PROGRAM):
            sys.exit(f"HATA: program bitti, beklenen: {ne}")
        try:
            sonuc = kosul()
        except Exception:  # the object went away or is not there yet: ask again
            sonuc = None
        if sonuc:
            return sonuc
        time.sleep(0.1)
    sys.exit(f"HATA: beklenen olmadı: {ne}")


# The registry answers once the bus and the program are up; a process that asked too early keeps
# its failed connection, so each early question is a process of its own.
UYGULAMA_VAR = (
    "import pyatspi, sys\n"
    "d = pyatspi.Registry.getDesktop(0)\n"
    "sys.exit(0 if any((d.getChildAtIndex(i) or d).name == 'zerdo-arsiv' for i in range(d.childCount)) else 1)\n"
)
bekle(lambda: subprocess.run([sys.executable, "-c", UYGULAMA_VAR], capture_output=True).returncode == 0,
      "uygulama erişilebilirlik veriyolunda")

import pyatspi  # noqa: E402  (only once the registry answers)


def cocuklar(n):
    return [c for c in (n.getChildAtIndex(i) for i in range(n.childCount)) if c is not None]


def bul(kok, kosul, derinlik=0):
    if kosul(kok):
        return kok
    if derinlik < 8:
        for c in cocuklar(kok):
            r = bul(c, kosul, derinlik + 1)
            if r is not None:
                return r
    return None


def uygulama():
    return next(a for a in cocuklar(pyatspi.Registry.getDesktop(0)) if a.name == "zerdo-arsiv")


hatalar = []


def esit(gercek, beklenen, ne):
    if gercek != beklenen:
        hatalar.append(f"{ne}: {gercek!r}, beklenen {beklenen!r}")


def rol(n):
    return n.getRoleName()


pencere = bekle(lambda: bul(uygulama(), lambda n: n.name == "Proje.zip — İçine Bak"), "pencere")
esit(rol(pencere), "frame", "pencerenin rolü")
ozet = bekle(lambda: bul(pencere, lambda n: n.name == "Özet" and "öğe" in n.description), "özet satırı")
esit(rol(ozet), "label", "özetin rolü")
if not ozet.description.startswith("ZIP · 5 öğe · "):
    hatalar.append(f"özet: {ozet.description!r}")

arama = bul(pencere, lambda n: rol(n) == "text" and n.name == "Ara")
agac = bul(pencere, lambda n: rol(n) == "tree" and n.name == "Arşivin içindekiler")
if arama is None or agac is None:
    sys.exit("HATA: arama alanı ya da ağaç yok")
esit(arama.description, "Yazdıkça yalnız adında bu metin geçen öğeler gösterilir.", "aramanın açıklaması")
adsiz = [rol(c) for c in cocuklar(arama) if rol(c) == "push button" and not c.name]
esit(adsiz, [], "aramanın adsız düğmeleri")

tablo = agac.queryTable()
esit([tablo.getColumnHeader(i).name for i in range(tablo.nColumns)], ["Ad", "Boyut", "Sıkıştırılmış", "Değiştirilme"],
     "sütun başlıkları")
esit(tablo.nRows, 1, "kapalı ağacın satırları")
ilk = tablo.getAccessibleAt(0, 0)
esit(ilk.name, "Proje", "ilk satır")
esit(ilk.getState().contains(pyatspi.STATE_EXPANDABLE), True, "klasör açılabilir")
esit(agac.getState().contains(pyatspi.STATE_FOCUSED), True, "odak ağaçta")

dugmeler = sorted(c.name for c in cocuklar(pencere) if rol(c) == "push button")
esit(dugmeler, ["Seçilenleri çıkar…", "Tümünü çıkar"], "düğmeler")

# Typed through the bus, as a screen reader's user types: the tree becomes the matching entry.
arama.queryEditableText().setTextContents("rapor")
bekle(lambda: agac.queryTable().nRows == 1 and agac.queryTable().getAccessibleAt(0, 0).name == "Proje/Belgeler/rapor.txt",
      "süzgeçli ağaç")
bekle(lambda: bul(arama, lambda n: rol(n) == "push button" and n.getState().contains(pyatspi.STATE_SHOWING)
                 and n.name == "Aramayı temizle"), "görünen temizle düğmesi")

if hatalar:
    sys.exit("HATA:\n  " + "\n  ".join(hatalar))
print("tamam")
