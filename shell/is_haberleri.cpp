#include "is_haberleri.h"

#include "baslatici_girdisi.h"
#include "bildirimler.h"
#include "uygulama.h"

#include <algorithm>

IsHaberleri::IsHaberleri(Uygulama& model, Bildirimler& bildirimler, BaslaticiGirdisi& baslatici, Eylemler eylemler,
                         QObject* ebeveyn)
    : QObject(ebeveyn),
      model_(model),
      bildirimler_(bildirimler),
      baslatici_(baslatici),
      eylemler_(std::move(eylemler)) {
    connect(&model_, &Uygulama::islerDegisti, this, &IsHaberleri::yeniIsler);
    yeniIsler();
}

void IsHaberleri::yeniIsler() {
    for (Is* is : model_.isler()) {
        if (izlenen_.contains(is)) continue;
        izlenen_.insert(is);
        if (is->bitmisMi()) bitenler_.insert(is);
        connect(is, &Is::durumDegisti, this, [this, is] { durumDegisti(is); });
        connect(is, &Is::ilerlemeDegisti, this, &IsHaberleri::ilerlemeyiYay);
        connect(is, &QObject::destroyed, this, [this, is] {
            izlenen_.remove(is);
            bitenler_.remove(is);
        });
    }
    ilerlemeyiYay();
}

void IsHaberleri::durumDegisti(Is* is) {
    ilerlemeyiYay();
    if (!is->bitmisMi() || bitenler_.contains(is)) return;
    bitenler_.insert(is);
    // The user looking at one of our windows sees the outcome there; a cancellation was theirs.
    if (is->durum() == IsDurumu::iptal || (eylemler_.odakta && eylemler_.odakta())) return;
    if (is->durum() == IsDurumu::hata) {
        bildirimler_.gonder(is->baslik(), is->mesaj(), true, eylemler_.ilerlemeyiGoster);
        return;
    }
    const std::filesystem::path sonuc = is->sonucYolu();
    std::function<void()> goster;
    if (!sonuc.empty() && eylemler_.sonucuGoster) goster = [g = eylemler_.sonucuGoster, sonuc] { g(sonuc); };
    bildirimler_.gonder(is->baslik(), is->mesaj(), false, std::move(goster));
}

void IsHaberleri::ilerlemeyiYay() {
    const QList<Is*> isler = model_.isler();
    if (!model_.calisanVar()) {
        baslatici_.temizle();
        return;
    }
    // The jobs of this queue, each counting as much as any other: ended ones in full.
    double toplam = 0;
    qint64 bekleyen = 0;
    for (const Is* is : isler) {
        toplam += is->bitmisMi() ? 1.0 : is->ilerleme();
        bekleyen += is->durum() == IsDurumu::sirada;
    }
    baslatici_.goster(toplam / isler.size(), bekleyen);
}
