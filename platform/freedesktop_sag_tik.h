#pragma once
// The context menu on the freedesktop.org desktops. Nautilus loads our plug-in from its own
// folder only, so the package installs it system-wide; Dolphin's service menus and Nemo's
// actions are read from the user's data folder as well as the system's, so they can be
// installed per user. Main thread only.

#include "sag_tik.h"

#include <QString>
#include <QStringList>

class FreedesktopSagTik : public SagTik {
public:
    enum class DosyaYoneticisi { bilinmiyor, nautilus, dolphin, nemo };

    // Where the desktop and its file managers look, and what they must start.
    struct Yerler {
        QString masaustu;          // $XDG_CURRENT_DESKTOP: desktop names separated by ':'
        QString nautilusModulu;    // our plug-in in the folder Nautilus loads plug-ins from
        QString kullaniciVerisi;   // $XDG_DATA_HOME
        QStringList sistemVerisi;  // $XDG_DATA_DIRS
        // The program the menus start: "zerdo-arsiv" when PATH finds that very program, else its
        // absolute path (a build folder, a prefix not on PATH).
        QString program = QStringLiteral("zerdo-arsiv");
    };
    // This session's, for menus that start `program` (a path; none: this process's executable).
    static Yerler ortamdan(const QString& program = {});

    explicit FreedesktopSagTik(Yerler yerler) : yerler_(std::move(yerler)) {}

    // The file manager of this desktop: the first desktop name we know decides.
    DosyaYoneticisi dosyaYoneticisi() const;
    // For Nautilus: our plug-in is in its folder. For Dolphin and Nemo: both of our files are in
    // the user's folder or a system one and would work there: the program they name can be
    // found (their TryExec, Nemo's Dependencies), and a user's Dolphin file is executable, as
    // Dolphin requires.
    bool etkinMi() override;
    // Only where Dolphin or Nemo is the file manager: Nautilus loads plug-ins from the system's
    // folder alone, and other file managers read neither file.
    bool etkinlestirilebilirMi() override;
    // Where etkinlestirilebilirMi: puts the Dolphin and Nemo files into the user's folders, naming
    // Yerler::program, with the menus' icon beside them, where no working file of that name is in
    // a system folder. A user's file is never touched unless it is exactly one we wrote (then it
    // is made to work again: executable, naming this program); the user's own edits are left
    // alone. Elsewhere it writes nothing. Reports etkinMi.
    void etkinlestir(std::function<void(bool)> tamam) override;
    // How to get the menu where etkinlestir cannot: Nautilus without the package, or a desktop
    // whose file manager we do not serve.
    QString ipucu() override;

private:
    Yerler yerler_;
};
