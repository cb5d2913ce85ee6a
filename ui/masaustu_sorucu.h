#pragma once
// The model's questions as desktop dialogs: the two password alerts and Qt's file dialogs (the
// desktop's own portal where there is one; the folder panel, which the settings use too, always
// Qt's own). Used whenever there is a display. Main thread only.

#include "sorucu.h"

#include <functional>

class QDialog;

class MasaustuSorucu : public Sorucu {
public:
    // Shows a modal dialog in front of the user's windows and returns its result code: the
    // window manager's rule, given by whoever shows the windows.
    using Gosterici = std::function<int(QDialog&)>;
    explicit MasaustuSorucu(Gosterici goster);

    std::optional<ParolaCevabi> sikistirmaParolasi(const QString& bilgi, const ParolaCevabi& alanlar) override;
    std::optional<std::filesystem::path> kayitPaneli(const QString& baslik, const QString& onerilenAd,
                                                     const std::filesystem::path& klasor) override;
    std::optional<std::filesystem::path> klasorPaneli(const QString& baslik, const QString& dugme,
                                                      const std::filesystem::path& klasor) override;
    std::optional<QString> cikarmaParolasi(const QString& mesaj, const QString& bilgi) override;
    std::vector<std::filesystem::path> dosyaPaneli(const QString& baslik, const QString& dugme,
                                                   bool klasorlerDe) override;

private:
    // The dialog comes up in front of whatever the user was doing: a request may have come from
    // the file manager while our windows were behind it, and the progress window floats.
    int onde(QDialog& pencere) const { return goster_(pencere); }

    Gosterici goster_;
};
