#pragma once
// What the model asks of the desktop: the Trash, revealing files in the file manager and being
// the default opener of archives. Main thread only; none of it waits for the desktop, so the
// windows never freeze. Tests replace it to observe the calls.

#include <QStringList>
#include <filesystem>
#include <vector>

class Masaustu {
public:
    virtual ~Masaustu() = default;
    // Moves one file or folder to the user's Trash; false when it could not (it is then untouched).
    virtual bool copeTasi(const std::filesystem::path& yol) = 0;
    // Shows the files selected in the file manager, in the background. Failures are not reported:
    // nothing depends on the window appearing.
    virtual void goster(const std::vector<std::filesystem::path>& yollar) = 0;
    // Starts making this application the default opener of the given MIME types and returns at
    // once; the outcome is not reported (nobody is told either way).
    virtual void varsayilanAciciOl(const QStringList& mimeTurleri) = 0;
};

// The freedesktop.org desktop's services that need no session bus: its shared Trash layout and
// xdg-mime. Shows nothing: batch mode's desktop, where nobody is there to be shown the results.
class EkransizMasaustu : public Masaustu {
public:
    // The name the desktop knows this application by: its desktop entry.
    static constexpr const char* masaustuDosyasi = ZERDO_KIMLIK ".desktop";

    bool copeTasi(const std::filesystem::path& yol) override;
    void goster(const std::vector<std::filesystem::path>&) override {}
    void varsayilanAciciOl(const QStringList& mimeTurleri) override;
};

// The whole freedesktop.org desktop: the above, and files shown through the FileManager1 D-Bus
// interface (with xdg-open of the folder as a fallback).
class FreedesktopMasaustu : public EkransizMasaustu {
public:
    void goster(const std::vector<std::filesystem::path>& yollar) override;
};
