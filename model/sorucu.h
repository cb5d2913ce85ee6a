#pragma once
// The modal questions of the flows. The model decides what to ask, checks the answers and
// retries; an implementation only shows the question and returns what the user answered.
// The desktop implements it with dialogs, tests with scripted answers. Main thread only.

#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

class Sorucu {
public:
    virtual ~Sorucu() = default;

    struct ParolaCevabi {
        QString parola;  // upper field
        QString tekrar;  // lower field
    };
    // The compression password alert ("Arşiv için parola belirleyin", fields "Parola" and
    // "Parola (tekrar)", buttons "Sıkıştır" / "Vazgeç") with this informative text and the
    // fields filled as given. Nothing when the user declined.
    virtual std::optional<ParolaCevabi> sikistirmaParolasi(const QString& bilgi, const ParolaCevabi& alanlar) = 0;

    // The save panel: the chosen path, or nothing.
    virtual std::optional<std::filesystem::path> kayitPaneli(const QString& baslik, const QString& onerilenAd,
                                                             const std::filesystem::path& klasor) = 0;

    // A folder panel (folders only, new folders allowed): the chosen folder, or nothing.
    virtual std::optional<std::filesystem::path> klasorPaneli(const QString& baslik, const QString& dugme,
                                                              const std::filesystem::path& klasor) = 0;

    // The extraction password alert (field "Parola", buttons "Aç" / "Vazgeç"): the field's text,
    // or nothing when the user declined.
    virtual std::optional<QString> cikarmaParolasi(const QString& mesaj, const QString& bilgi) = 0;

    // Several files at once from an open panel (the entry points use it): empty when declined.
    virtual std::vector<std::filesystem::path> dosyaPaneli(const QString& baslik, const QString& dugme,
                                                           bool klasorlerDe) = 0;
};
