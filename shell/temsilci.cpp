#include "temsilci.h"

#include "gorev.h"
#include "uygulama.h"

#include <QLatin1String>
#include <QList>
#include <QUrl>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

Temsilci::Temsilci(Uygulama& model, QObject* ebeveyn) : QObject(ebeveyn), model_(model) {}

void Temsilci::baslatildi() {
    // The key that the file-manager extension puts in its URLs exists before any URL is handled.
    model_.eklentiAnahtari();
    hazir_ = true;
    Istek alinan = std::exchange(bekleyen_, {});
    if (!alinan.yollar.empty() || !alinan.adresler.isEmpty()) isle(std::move(alinan));
}

void Temsilci::istek(Istek istek) {
    switch (istek.tur) {
    case Istek::Tur::ac: return acmaIstegi(std::move(istek));
    case Istek::Tur::sikistirServisi: return servis(std::move(istek.yollar), true);
    case Istek::Tur::cikarServisi: return servis(std::move(istek.yollar), false);
    case Istek::Tur::icineBak: return icineBak(istek.yollar);
    }
}

void Temsilci::acmaIstegi(Istek istek) {
    isGeldi_ = true;
    if (hazir_) return isle(std::move(istek));
    bekleyen_.yollar.insert(bekleyen_.yollar.end(), std::make_move_iterator(istek.yollar.begin()),
                            std::make_move_iterator(istek.yollar.end()));
    bekleyen_.adresler += istek.adresler;
}

void Temsilci::isle(Istek istek) {
    QList<QUrl> semalar;  // any other URL is no request of ours
    for (const QUrl& adres : istek.adresler)
        if (adres.scheme() == QLatin1String("zerdodervel")) semalar.append(adres);
    const bool tersine = tersineAc();
    gorev::anaIpliktecalistir(this, [this, semalar, dosyalar = std::move(istek.yollar), tersine]() mutable {
        for (const QUrl& adres : semalar) model_.islemAdresi(adres);
        if (!dosyalar.empty()) model_.ekle(std::move(dosyalar), tersine);
        istekIslendi();
    });
}

void Temsilci::icineBak(const std::vector<fs::path>& yollar) {
    isGeldi_ = true;
    for (const fs::path& yol : yollar) icineBakGoster(mutlakYol(yol));
}

void Temsilci::servis(std::vector<fs::path> dosyalar, bool zorlaSikistir) {
    isGeldi_ = true;
    gorev::anaIpliktecalistir(this, [this, dosyalar = std::move(dosyalar), zorlaSikistir]() mutable {
        if (zorlaSikistir)
            model_.ekle(std::move(dosyalar), true);
        else
            model_.yalnizArsivleriCikar(std::move(dosyalar));
        istekIslendi();
    });
}
