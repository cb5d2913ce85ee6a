#include "menuler.h"

#include "duyuru.h"
#include "pencereler.h"
#include "uygulama.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenuBar>
#include <functional>

QAction* Menuler::eylem(const QString& baslik, const QKeySequence& kisayol, std::function<void()> yap) {
    auto* a = new QAction(baslik, this);
    a->setShortcut(kisayol);
    connect(a, &QAction::triggered, this, std::move(yap));
    return a;
}

Menuler::Menuler(Pencereler& pencereler, Uygulama& model, QObject* ebeveyn) : QObject(ebeveyn) {
    Pencereler* p = &pencereler;
    Uygulama* m = &model;
    hakkinda_ = eylem(QStringLiteral("Zerdo Arşiv Hakkında"), {}, [p] { p->hakkindaAc(); });
    ayarlar_ = eylem(QStringLiteral("Ayarlar…"), QKeySequence(QStringLiteral("Ctrl+,")), [p] { p->ayarlariAc(); });
    // The desktop has no standard quit command of its own for us to keep, so the menu offers it;
    // it goes through the same confirmation as every other way of quitting.
    cik_ = eylem(QStringLiteral("Zerdo Arşiv'den Çık"), QKeySequence(QStringLiteral("Ctrl+Q")),
                 [] { QCoreApplication::quit(); });
    sikistir_ =
        eylem(QStringLiteral("Sıkıştır…"), QKeySequence(QStringLiteral("Ctrl+N")), [m] { m->panelleSikistir(false); });
    parolayla_ = eylem(QStringLiteral("Parolayla Sıkıştır…"), QKeySequence(QStringLiteral("Ctrl+Shift+N")),
                       [m] { m->panelleSikistir(true); });
    cikar_ = eylem(QStringLiteral("Çıkar…"), QKeySequence(QStringLiteral("Ctrl+O")), [m] { m->panelleCikar(); });
    icineBak_ = eylem(QStringLiteral("İçine Bak…"), QKeySequence(QStringLiteral("Ctrl+I")), [p, m] {
        for (const auto& arsiv : m->icineBakilacaklar()) p->icineBak(arsiv);
    });
    ana_ =
        eylem(QStringLiteral("Zerdo Arşiv Penceresi"), QKeySequence(QStringLiteral("Ctrl+1")), [p] { p->anaGoster(); });
    sayfa_ =
        eylem(QStringLiteral("Zerdo Arşiv web sayfası"), {}, [] { QDesktopServices::openUrl(QUrl(Duyuru::sayfa())); });
    geriBildirim_ = eylem(QStringLiteral("Geri Bildirim Gönder…"), {}, [p] { p->geriBildirimAc(); });
    hepsi_ = {hakkinda_, ayarlar_, cik_, sikistir_, parolayla_, cikar_, icineBak_, ana_, sayfa_, geriBildirim_};
}

QMenuBar* Menuler::menuCubugu(QWidget* pencere) const {
    auto* cubuk = new QMenuBar(pencere);
    QMenu* uygulama = cubuk->addMenu(QStringLiteral("Zerdo Arşiv"));
    uygulama->addActions({hakkinda_, ayarlar_});
    uygulama->addSeparator();
    uygulama->addAction(cik_);
    QMenu* dosya = cubuk->addMenu(QStringLiteral("Dosya"));
    dosya->addActions({sikistir_, parolayla_, cikar_, icineBak_});
    dosya->addSeparator();
    dosya->addAction(ana_);
    QMenu* yardim = cubuk->addMenu(QStringLiteral("Yardım"));
    yardim->addActions({sayfa_, geriBildirim_});
    return cubuk;
}
