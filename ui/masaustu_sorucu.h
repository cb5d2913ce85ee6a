#pragma once
// The model's questions as desktop dialogs: the two password alerts and Qt's file dialogs (the
// desktop's own portal where there is one). Used whenever there is a display. Main thread only.

#include "sorucu.h"

class MasaustuSorucu : public Sorucu {
public:
    std::optional<ParolaCevabi> sikistirmaParolasi(const QString& bilgi, const ParolaCevabi& alanlar) override;
    std::optional<std::filesystem::path> kayitPaneli(const QString& baslik, const QString& onerilenAd,
                                                     const std::filesystem::path& klasor) override;
    std::optional<std::filesystem::path> klasorPaneli(const QString& baslik, const QString& dugme,
                                                      const std::filesystem::path& klasor) override;
    std::optional<QString> acmaParolasi(const QString& mesaj, const QString& bilgi) override;
    std::vector<std::filesystem::path> dosyaPaneli(const QString& baslik, const QString& dugme,
                                                   bool klasorlerDe) override;
};
