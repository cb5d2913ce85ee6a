#include "uygulama.h"

#include <algorithm>

void Uygulama::kuyrugaEkle(Is* is) {
    is->setParent(this);
    isler_.append(is);
    emit islerDegisti();
    emit isEklendi(is);
    sonraki();
}

void Uygulama::sonraki() {
    if (calisiyor_) return;  // the running flow calls this again when it ends
    while (ilkBekleyen_ < isler_.size() && isler_[ilkBekleyen_]->durum() != IsDurumu::sirada) ++ilkBekleyen_;
    if (ilkBekleyen_ >= isler_.size()) {
        emit kuyrukBitti();
        return;
    }
    calisiyor_ = true;
    gorev::baslat(akis_(isler_[ilkBekleyen_]), [this] {
        calisiyor_ = false;
        sonraki();
    });
}

void Uygulama::bekleyeniIptalEt(Is* is) {
    is->setDurum(IsDurumu::iptal);
    is->setMesaj(QStringLiteral("İptal edildi."));
}

void Uygulama::iptal(Is* is) {
    if (is->durum() == IsDurumu::sirada) {
        bekleyeniIptalEt(is);
        sonraki();
    } else if (is->surec) {
        // The flow waiting on the engine receives the cancellation and finishes the job itself.
        is->surec->iptal();
    }
}

bool Uygulama::hepsiniIptalEt() {
    // The waiting ones first, so that none starts when a running one ends.
    bool durdurulan = false;
    for (Is* is : std::as_const(isler_))
        if (is->durum() == IsDurumu::sirada) bekleyeniIptalEt(is);
    for (Is* is : std::as_const(isler_)) {
        if (is->bitmisMi() || !is->surec) continue;
        is->surec->iptal();
        durdurulan = true;
    }
    sonraki();
    return durdurulan;
}

void Uygulama::temizle() {
    auto kalan = std::stable_partition(isler_.begin(), isler_.end(), [](Is* is) { return !is->bitmisMi(); });
    if (kalan == isler_.end()) return;
    QList<Is*> biten(kalan, isler_.end());
    isler_.erase(kalan, isler_.end());
    ilkBekleyen_ = 0;  // the jobs before it may have gone
    emit islerDegisti();
    for (Is* is : biten) is->deleteLater();
}

bool Uygulama::calisanVar() const {
    return std::any_of(isler_.begin(), isler_.end(), [](Is* is) { return !is->bitmisMi(); });
}

bool Uygulama::hepsiBitti() const {
    return std::all_of(isler_.begin(), isler_.end(), [](Is* is) { return is->durum() == IsDurumu::bitti; });
}

bool Uygulama::basarisizVar() const {
    return std::any_of(isler_.begin(), isler_.end(),
                       [](Is* is) { return is->durum() == IsDurumu::hata || is->durum() == IsDurumu::iptal; });
}
