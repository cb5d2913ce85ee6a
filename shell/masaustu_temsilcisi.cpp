#include "masaustu_temsilcisi.h"

#include "cikis_sorusu.h"
#include "duyuru.h"
#include "gorunus.h"
#include "pencereler.h"
#include "uygulama.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// The longest quitting waits for the stopped jobs to end: the engine kills its processes 2 s
// after asking them to stop, and their flows end right after.
constexpr int enUzunDurma = 5000;

}  // namespace

MasaustuTemsilcisi::MasaustuTemsilcisi(Uygulama& model, Pencereler& pencereler, Duyuru& duyuru, QObject* ebeveyn)
    : Temsilci(model, ebeveyn), pencereler_(pencereler), duyuru_(duyuru) {
    // Every way of quitting (the menu, the window manager's own rule) reaches the application as
    // one quit request; this delegate may refuse it.
    qApp->installEventFilter(this);
    // The last-window rule is ours: Qt's would quit while a job runs.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(&model_, &Uygulama::icineBakIstendi, this,
            [this](const QString& arsiv) { pencereler_.icineBak(arsiv.toStdString()); });
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [this] {
        // Decided once the current event is done: a dialog that closes before its job is queued
        // must not end the process on its own.
        gorev::anaIpliktecalistir(this, [this] { sonPencereKapandi(); });
    });
}

void MasaustuTemsilcisi::baslatiliyor() {
    Gorunus::acikGorunum();
    Gorunus::yaziTipiniKaydet();
}

void MasaustuTemsilcisi::baslatildi() {
    connect(&model_, &Uygulama::isEklendi, this, [this] { pencereler_.ilerlemeGoster(); });
    connect(&model_, &Uygulama::kuyrukBitti, this, &MasaustuTemsilcisi::kuyrukBitti);
    Temsilci::baslatildi();
    // The feed starts once the first window is up.
    gorev::anaIpliktecalistir(this, [this] { duyuru_.baslat(); });
    // A launch's own request is on its command line and so has arrived by now: a plain launch
    // shows the main window at once, without waiting for late requests.
    if (!isGeldi()) pencereler_.anaGoster();
}

// Alt held while opening archives compresses them instead.
bool MasaustuTemsilcisi::tersineAc() const {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void MasaustuTemsilcisi::icineBakGoster(const std::filesystem::path& arsiv) { pencereler_.icineBak(arsiv); }

void MasaustuTemsilcisi::istekIslendi() {
    // A request that made no job never leaves the application running without a window.
    // A contents window it opened is a window.
    if (model_.isler().isEmpty() && !pencereler_.anaAcildi() && !pencereler_.gorunenVar()) pencereler_.anaGoster();
}

void MasaustuTemsilcisi::yenidenAcildi() {
    if (!pencereler_.gorunenVar()) {
        pencereler_.anaGoster();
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

bool MasaustuTemsilcisi::sonPencereyleCikilsinMi() const { return !model_.calisanVar(); }

void MasaustuTemsilcisi::sonPencereKapandi() {
    if (!cikiliyor_ && !pencereler_.gorunenVar() && sonPencereyleCikilsinMi()) QCoreApplication::quit();
}

bool MasaustuTemsilcisi::cikilabilirMi() {
    if (!model_.calisanVar()) return true;
    CikisSorusu soru;
    pencereler_.diyalogGoster(soru);
    return soru.clickedButton() == soru.cik();
}

bool MasaustuTemsilcisi::durdur(int kod) {
    cikiliyor_ = true;
    cikisKodu_ = kod;
    model_.hepsiniIptalEt();
    if (!model_.calisiyor()) return false;
    QTimer::singleShot(enUzunDurma, this, [this] { QCoreApplication::exit(cikisKodu_); });
    return true;
}

void MasaustuTemsilcisi::kuyrukBitti() {
    if (!cikiliyor_) return pencereler_.kuyrukBitti();
    // Quitting waited for the stopped jobs: they have ended.
    if (!model_.calisiyor()) QCoreApplication::exit(cikisKodu_);
}

bool MasaustuTemsilcisi::eventFilter(QObject* nesne, QEvent* olay) {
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
