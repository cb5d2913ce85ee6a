#include "menuler.h"

#include "duyuru.h"
#include "pencereler.h"
#include "uygulama.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenuBar>
#include <functional>

namespace Menuler {

namespace {

struct Eylemler {
    // Application information and settings.
    QAction* hakkinda;
    QAction* ayarlar;
    QAction* cik;
    // New items.
    QAction* sikistir;
    QAction* parolayla;
    QAction* cikar;
    QAction* icineBak;
    QAction* ana;
    // Help.
    QAction* sayfa;
    QAction* geriBildirim;
    QList<QAction*> hepsi;
};

QAction* eylem(const QString& baslik, const QKeySequence& kisayol, std::function<void()> yap) {
    auto* a = new QAction(baslik, qApp);
    a->setShortcut(kisayol);
    QObject::connect(a, &QAction::triggered, qApp, std::move(yap));
    return a;
}

const Eylemler& hazirla() {
    static const Eylemler e = [] {
        Eylemler y;
        y.hakkinda = eylem(QStringLiteral("Zerdo Arşiv Hakkında"), {}, Pencereler::hakkindaAc);
        y.ayarlar = eylem(QStringLiteral("Ayarlar…"), QKeySequence(QStringLiteral("Ctrl+,")), Pencereler::ayarlariAc);
        // The desktop has no standard quit command of its own for us to keep, so the menu offers it;
        // it goes through the same confirmation as every other way of quitting.
        y.cik = eylem(QStringLiteral("Zerdo Arşiv'den Çık"), QKeySequence(QStringLiteral("Ctrl+Q")), [] { QCoreApplication::quit(); });
        y.sikistir = eylem(QStringLiteral("Sıkıştır…"), QKeySequence(QStringLiteral("Ctrl+N")),
                           [] { Uygulama::shared().panelleSikistir(false); });
        y.parolayla = eylem(QStringLiteral("Parolayla Sıkıştır…"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                            [] { Uygulama::shared().panelleSikistir(true); });
        y.cikar = eylem(QStringLiteral("Çıkar…"), QKeySequence(QStringLiteral("Ctrl+O")), [] { Uygulama::shared().panelleAc(); });
        y.icineBak = eylem(QStringLiteral("İçine Bak…"), QKeySequence(QStringLiteral("Ctrl+I")), [] {
            for (const auto& arsiv : Uygulama::shared().icineBakilacaklar()) Pencereler::icineBak(arsiv);
        });
        y.ana = eylem(QStringLiteral("Zerdo Arşiv Penceresi"), QKeySequence(QStringLiteral("Ctrl+1")), Pencereler::anaGoster);
        y.sayfa = eylem(QStringLiteral("Zerdo Arşiv web sayfası"), {}, [] { QDesktopServices::openUrl(QUrl(Duyuru::sayfa())); });
        y.geriBildirim = eylem(QStringLiteral("Geri Bildirim Gönder…"), {}, Pencereler::geriBildirimAc);
        y.hepsi = {y.hakkinda, y.ayarlar, y.cik, y.sikistir, y.parolayla, y.cikar, y.icineBak, y.ana, y.sayfa, y.geriBildirim};
        return y;
    }();
    return e;
}

}  // namespace

const QList<QAction*>& eylemler() { return hazirla().hepsi; }

QMenuBar* menuCubugu(QWidget* pencere) {
    const Eylemler& e = hazirla();
    auto* cubuk = new QMenuBar(pencere);
    QMenu* uygulama = cubuk->addMenu(QStringLiteral("Zerdo Arşiv"));
    uygulama->addActions({e.hakkinda, e.ayarlar});
    uygulama->addSeparator();
    uygulama->addAction(e.cik);
    QMenu* dosya = cubuk->addMenu(QStringLiteral("Dosya"));
    dosya->addActions({e.sikistir, e.parolayla, e.cikar, e.icineBak});
    dosya->addSeparator();
    dosya->addAction(e.ana);
    QMenu* yardim = cubuk->addMenu(QStringLiteral("Yardım"));
    yardim->addActions({e.sayfa, e.geriBildirim});
    return cubuk;
}

}  // namespace Menuler
