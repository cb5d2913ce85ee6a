#pragma once
// The progress window's content, 440 wide: a row per job of the queue (a scrolling list 64 to
// 360 high), the sponsor line, and a "Kapat" footer once the queue has stopped with a failed or
// stopped job. Main thread only.

#include <QHash>
#include <QWidget>
#include <functional>

class Duyuru;
class GorselDeposu;
class Is;
class IsSatiri;
class Masaustu;
class QScrollArea;
class SponsorSatiri;
class QShortcut;
class Uygulama;
class ZerdoDugme;

class IlerlemeGorunum : public QWidget {
    Q_OBJECT
public:
    // `kapat`: what "Kapat" does (the window manager closes the window and clears the list).
    IlerlemeGorunum(Uygulama& u, Duyuru& duyuru, GorselDeposu& gorseller, Masaustu& masaustu,
                    std::function<void()> kapat, QWidget* ebeveyn = nullptr);

    // The rows in queue order, and the parts tests and the screenshot tool look at.
    QList<IsSatiri*> satirlar() const;
    QScrollArea* liste() const { return liste_; }
    QWidget* altBilgi() const { return altBilgi_; }
    ZerdoDugme* kapatDugmesi() const { return kapat_; }

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void satirlariKur();
    void sekmeSirasiniKur();
    // Scrolls the row of a job that runs or verifies into view.
    void calisaniGoster(IsSatiri* satir);
    void altBilgiyiYenile();
    void yukseklikAyarla();

    Uygulama& u_;
    Masaustu& masaustu_;
    QScrollArea* liste_;
    QWidget* icerik_;  // the column inside the list
    QHash<Is*, IsSatiri*> satirlar_;
    QList<QWidget*> cizgiler_;
    SponsorSatiri* sponsor_;
    QWidget* altBilgi_;
    ZerdoDugme* kapat_;
    QShortcut* enter_;
    QShortcut* return_;
};
