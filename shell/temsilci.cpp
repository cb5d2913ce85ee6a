#include "temsilci.h"

#include "cikis_sorusu.h"
#include "duyuru.h"
#include "gorunus.h"
#include "pencereler.h"
#include "toplu.h"
#include "uygulama.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The longest quitting waits for the stopped jobs to end: the engine kills its processes 2 s
// after asking them to stop, and their flows end right after.
constexpr int enUzunDurma = 5000;

}  // namespace

Temsilci::Temsilci(Uygulama& model, Toplu& toplu, QObject* ebeveyn) : QObject(ebeveyn), model_(model), toplu_(&toplu) {}

Temsilci::Temsilci(Uygulama& model, Pencereler& pencereler, Duyuru& duyuru, QObject* ebeveyn)
    : QObject(ebeveyn), model_(model), pencereler_(&pencereler), duyuru_(&duyuru) {
    // Every way of quitting (the menu, the window manager's own rule) reaches the application as
    // one quit request; this delegate may refuse it.
    qApp->installEventFilter(this);
    // The last-window rule is ours: Qt's would quit while a job runs.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&model_, &Uygulama::icineBakIstendi, this,
            [this](const QString& arsiv) { pencereler_->icineBak(arsiv.toStdString()); });
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        // Decided once the current event is done: a dialog that closes before its job is queued
        // must not end the process on its own.
        gorev::anaIpliktecalistir(this, [this] { sonPencereKapandi(); });
    });
}

void Temsilci::baslatiliyor() {
    if (toplu_) return;  // nothing is drawn in batch mode
    Gorunus::acikGorunum();
    Gorunus::yaziTipiniKaydet();
}

void Temsilci::baslatildi() {
    // The key that the file-manager extension puts in its URLs exists before any URL is handled.
    model_.eklentiAnahtari();
    if (!toplu_) {
        connect(&model_, &Uygulama::isEklendi, this, [this] { pencereler_->ilerlemeGoster(); });
        connect(&model_, &Uygulama::kuyrukBitti, this, &Temsilci::kuyrukBitti);
    }
    hazir_ = true;
    Istek alinan = std::exchange(bekleyen_, {});
    if (!alinan.yollar.empty() || !alinan.adresler.isEmpty()) isle(std::move(alinan));
    if (toplu_) return;  // batch mode shows no notices
    // The feed starts once the first window is up.
    gorev::anaIpliktecalistir(this, [this] { duyuru_->baslat(); });
    // A launch's own request is on its command line and so has arrived by now: a plain launch
    // shows the main window at once, without waiting for late requests.
    if (!isGeldi_) pencereler_->anaGoster();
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
    // Alt held while opening archives compresses them instead. Batch mode has no keyboard (and
    // no QGuiApplication to ask).
    const bool alt = !toplu_ && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    gorev::anaIpliktecalistir(this, [this, semalar, dosyalar = std::move(istek.yollar), alt]() mutable {
        for (const QUrl& adres : semalar) model_.islemAdresi(adres);
        if (!dosyalar.empty()) model_.ekle(std::move(dosyalar), alt);
        istekIslendi();
    });
}

void Temsilci::icineBak(const std::vector<fs::path>& yollar) {
    isGeldi_ = true;
    if (pencereler_)
        for (const fs::path& yol : yollar) pencereler_->icineBak(mutlakYol(yol));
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

void Temsilci::istekIslendi() {
    if (toplu_) return toplu_->istekIslendi();
    // A request that made no job never leaves the application running without a window.
    // A contents window it opened is a window.
    if (model_.isler().isEmpty() && !pencereler_->anaAcildi() && !pencereler_->gorunenVar()) pencereler_->anaGoster();
}

void Temsilci::yenidenAcildi() {
    if (!pencereler_->gorunenVar()) {
        pencereler_->anaGoster();
        return;
    }
    // As for any running application started again: its windows come forward.
    for (QWidget* pencere : QApplication::topLevelWidgets()) {
        if (!pencere->isVisible() || pencere->windowType() == Qt::Popup || pencere->windowType() == Qt::ToolTip)
            continue;
        pencere->setWindowState(pencere->windowState() & ~Qt::WindowMinimized);
        pencere->raise();
        pencere->activateWindow();
    }
}

bool Temsilci::sonPencereyleCikilsinMi() const { return !model_.calisanVar(); }

void Temsilci::sonPencereKapandi() {
    if (!cikiliyor_ && !pencereler_->gorunenVar() && sonPencereyleCikilsinMi()) QCoreApplication::quit();
}

bool Temsilci::cikilabilirMi() {
    if (!model_.calisanVar()) return true;
    CikisSorusu soru;
    pencereler_->diyalogGoster(soru);
    return soru.clickedButton() == soru.cik();
}

bool Temsilci::durdur(int kod) {
    if (toplu_) {
        toplu_->durdur(kod);
        return true;
    }
    cikiliyor_ = true;
    cikisKodu_ = kod;
    model_.hepsiniIptalEt();
    if (!model_.calisiyor()) return false;
    QTimer::singleShot(enUzunDurma, this, [this] { QCoreApplication::exit(cikisKodu_); });
    return true;
}

void Temsilci::kuyrukBitti() {
    if (!cikiliyor_) return pencereler_->kuyrukBitti();
    // Quitting waited for the stopped jobs: they have ended.
    if (!model_.calisiyor()) QCoreApplication::exit(cikisKodu_);
}

bool Temsilci::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == qApp && olay->type() == QEvent::Quit && !cikiliyor_) {
        // One confirmation at a time; a second request meanwhile is the same question.
        if (soruluyor_) return true;
        soruluyor_ = true;
        const bool cikilsin = cikilabilirMi();
        soruluyor_ = false;
        if (!cikilsin) return true;
        // Quits now, or once the stopped jobs have ended.
        if (durdur(0)) return true;
    }
    return QObject::eventFilter(nesne, olay);
}
