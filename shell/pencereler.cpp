#include "pencereler.h"

#include "sag_tik.h"
#include "uygulama.h"
#include "yerlesim.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

using enum Pencere;

constexpr QSize ayarBoyutu(540, 470);
constexpr int ilerlemeUstBosluk = 160;   // below the top of the screen's usable area
constexpr int kuyrukSonuBekleme = 2500;  // ms the last success stays on screen

QString baslik(Pencere anahtar) {
    if (anahtar == ayarlar) return QStringLiteral("Zerdo Arşiv Ayarları");
    if (anahtar == hakkinda) return QStringLiteral("Hakkında");
    if (anahtar == geri) return QStringLiteral("Geri Bildirim");
    return QStringLiteral("Zerdo Arşiv");
}

// Stands in for a view that has not been registered, at that view's size.
QWidget* yerTutucu(Pencere anahtar) {
    static const QHash<Pencere, QSize> boyutlar = {
        {ana, {360, 330}}, {ilerleme, {440, 64}}, {ayarlar, ayarBoyutu}, {hakkinda, {460, 250}}, {geri, {440, 380}}};
    auto* yer = new QWidget;
    yer->setFixedSize(boyutlar.value(anahtar));
    return yer;
}

// Screen readers find a window's title on a window: a plain top-level widget would be a filler.
const char* const pencereOzelligi = "zerdoPenceresi";
QAccessibleInterface* pencereErisimi(const QString& sinif, QObject* nesne) {
    if (sinif != QLatin1String("QWidget") || !nesne || !nesne->property(pencereOzelligi).toBool()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(nesne), QAccessible::Window);
}

void oneGetir(QWidget* pencere) {
    pencere->setWindowState(pencere->windowState() & ~Qt::WindowMinimized);
    pencere->show();
    pencere->raise();
    pencere->activateWindow();
}

// The progress window's place when it appears: horizontally centred, its frame's top edge a fixed
// distance below the top of the screen's usable area (without panels).
QPoint ilerlemeYeri(const QWidget* pencere) {
    const QRect alan = Yerlesim::ekranAlani();
    return {alan.x() + (alan.width() - Yerlesim::cerceveBoyutu(pencere).width()) / 2, alan.y() + ilerlemeUstBosluk};
}

bool gorunur(const QWidget* w) { return w && w->isVisible(); }

// Escape and Ctrl+W close the window, as its close button does.
void kapatmaTuslari(QWidget* pencere) {
    for (const QKeySequence& tus : {QKeySequence(Qt::Key_Escape), QKeySequence(QStringLiteral("Ctrl+W"))})
        QObject::connect(new QShortcut(tus, pencere), &QShortcut::activated, pencere, &QWidget::close);
}

}  // namespace

Pencereler::Pencereler(Uygulama& model, SagTik& sagTik, QObject* ebeveyn)
    : QObject(ebeveyn), model_(model), sagTik_(sagTik), menuler_(*this, model) {}

Pencereler::~Pencereler() {
    for (const auto& p : std::as_const(pencereler_)) delete p;
    for (const auto& p : std::as_const(acikIcerikler_)) delete p;
}

QWidget* Pencereler::olustur(Pencere anahtar) {
    // Titled, closable and minimisable; never resized by the user.
    Qt::WindowFlags bayraklar = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint;
    if (anahtar == ilerleme) bayraklar |= Qt::WindowStaysOnTopHint;  // floats above normal windows
    static const bool erisimKuruldu = [] {
        QAccessible::installFactory(pencereErisimi);
        return true;
    }();
    Q_UNUSED(erisimKuruldu);
    auto* pencere = new QWidget(nullptr, bayraklar);
    // Before the title: Qt keeps what it first learnt about a widget.
    pencere->setProperty(pencereOzelligi, true);
    pencere->setWindowTitle(baslik(anahtar));
    auto* duzen = new QVBoxLayout(pencere);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    const Icerik uretici = icerikler_.value(anahtar);
    duzen->addWidget(uretici ? uretici() : yerTutucu(anahtar));
    // The menus sit above the main window's content, which keeps its size; every window carries
    // the commands so that their shortcuts work wherever the user is.
    if (anahtar == ana) duzen->setMenuBar(menuler_.menuCubugu(pencere));
    pencere->addActions(menuler_.eylemler());
    if (anahtar != ana) kapatmaTuslari(pencere);
    if (anahtar == ayarlar) {
        pencere->setFixedSize(ayarBoyutu);  // whatever its view would prefer
    } else {
        duzen->setSizeConstraint(QLayout::SetFixedSize);  // follows the view's preferred size
        duzen->activate();
    }
    Yerlesim::ortala(pencere);
    if (anahtar == ilerleme) ilerlemeyiTutan_ = new Yerlesim::EkrandaTut(pencere);
    pencereler_.insert(anahtar, pencere);
    return pencere;
}

QWidget* Pencereler::getir(Pencere anahtar) {
    QWidget* var = pencere(anahtar);
    return var ? var : olustur(anahtar);
}

// Quits when no window but the progress window is visible: a process started by a request ends
// with its work; one the user opened the main window in ends too once no job runs, since no Dock
// here keeps a process without windows within reach.
void Pencereler::cikilsinMi() {
    const auto& p = pencereler_;
    const bool baskaGorunen = std::any_of(p.keyValueBegin(), p.keyValueEnd(),
                                          [](const auto& kv) { return kv.first != ilerleme && gorunur(kv.second); }) ||
                              std::any_of(acikIcerikler_.begin(), acikIcerikler_.end(),
                                          [](const QPointer<QWidget>& w) { return gorunur(w); });
    if (!baskaGorunen && (!anaAcildi_ || !model_.calisanVar())) QCoreApplication::quit();
}

// The window a question belongs to: the progress window while it floats on screen (a question is
// about a job, and a window manager keeps a dialog above its own window), else the window the user
// works in, else the main window.
QWidget* Pencereler::diyalogSahibi() const {
    if (QWidget* p = pencere(ilerleme); gorunur(p)) return p;
    if (QWidget* p = QApplication::activeWindow(); gorunur(p)) return p;
    if (QWidget* p = pencere(ana); gorunur(p)) return p;
    return nullptr;
}

void Pencereler::icerikKaydet(Pencere anahtar, Icerik uretici) { icerikler_.insert(anahtar, std::move(uretici)); }

void Pencereler::icineBakKaydet(IcerikPenceresi uretici) { icineBakUretici_ = std::move(uretici); }

void Pencereler::icineBak(const std::filesystem::path& arsiv) {
    const QString anahtar = QString::fromStdString(arsiv.string());
    if (QWidget* var = acikIcerikler_.value(anahtar)) return oneGetir(var);
    if (!icineBakUretici_) return;
    QWidget* pencere = icineBakUretici_(arsiv);
    pencere->setWindowFlag(Qt::Window);
    pencere->addActions(menuler_.eylemler());
    kapatmaTuslari(pencere);
    Yerlesim::ortala(pencere);
    acikIcerikler_.insert(anahtar, pencere);
    oneGetir(pencere);
}

void Pencereler::anaGoster() {
    anaAcildi_ = true;
    oneGetir(getir(ana));
}

void Pencereler::ilerlemeGoster() {
    QWidget* pencere = getir(ilerleme);
    if (!pencere->isVisible()) ilerlemeyiTutan_->yerlestirildi(ilerlemeYeri(pencere));
    oneGetir(pencere);
    // A question that is already open stays in front: it blocks every window until answered.
    if (QWidget* soru = QApplication::activeModalWidget(); gorunur(soru)) oneGetir(soru);
}

void Pencereler::ilerlemeKapat() {
    if (QWidget* p = pencere(ilerleme)) p->hide();
    model_.temizle();
    cikilsinMi();
}

void Pencereler::kuyrukBitti() {
    if (model_.isler().isEmpty() || model_.calisanVar()) return;
    if (!model_.hepsiBitti()) {
        ilerlemeGoster();  // the user sees what failed; the window stays until closed
        return;
    }
    QTimer::singleShot(kuyrukSonuBekleme, Qt::PreciseTimer, this, [this] {
        // The queue may have moved on meanwhile: a new job keeps the window, and a failure that
        // came since must stay on screen.
        if (model_.calisanVar() || !model_.hepsiBitti()) return;
        if (QWidget* p = pencere(ilerleme)) p->hide();
        model_.temizle();
        cikilsinMi();
    });
}

void Pencereler::ayarlariAc() { oneGetir(getir(ayarlar)); }

void Pencereler::hakkindaAc() { oneGetir(getir(hakkinda)); }

void Pencereler::geriBildirimAc() {
    QPointer<QWidget> eski = pencereler_.take(geri);
    oneGetir(olustur(geri));
    // Closed only once its successor shows, so that it is never the last window closing.
    if (eski) {
        eski->close();
        eski->deleteLater();
    }
}

int Pencereler::diyalogGoster(QDialog& diyalog) {
    // Set before the native window exists: changing window flags later recreates the window.
    // Modal questions sit above the floating progress window, as a modal level does above a
    // floating one; the transient parent keeps them there where the window manager ignores the flag.
    diyalog.setWindowFlag(Qt::WindowStaysOnTopHint);
    diyalog.setModal(true);  // before show(): exec() cannot make a visible window modal any more
    if (QWidget* sahip = diyalogSahibi()) {
        // No QObject parent: the owner may be closed or replaced while the question is open.
        diyalog.winId();
        diyalog.windowHandle()->setTransientParent(sahip->windowHandle());
    }
    oneGetir(&diyalog);
    return diyalog.exec();
}

bool Pencereler::gorunenVar() const {
    const auto gorunen = [](const QPointer<QWidget>& w) { return gorunur(w); };
    return std::any_of(pencereler_.begin(), pencereler_.end(), gorunen) ||
           std::any_of(acikIcerikler_.begin(), acikIcerikler_.end(), gorunen);
}

void Pencereler::sagTikEtkinlestir(std::function<void(bool)> tamam) { sagTik_.etkinlestir(std::move(tamam)); }
