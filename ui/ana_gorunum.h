#pragma once
// The main window's content, 360 × 330: the update strip, the drop zone with its two buttons,
// the sponsor line and the bottom bar. It hands requests to the model and "Ayarlar" to the
// window manager; it holds no job logic. Main thread only.

#include <QWidget>
#include <functional>

class AltCubuk;
class BirakmaAlani;
class Duyuru;
class GorselDeposu;
class GuncellemeSeridi;
class SponsorSatiri;
class Uygulama;

class AnaGorunum : public QWidget {
    Q_OBJECT
public:
    AnaGorunum(Uygulama& u, Duyuru& duyuru, GorselDeposu& gorseller, std::function<void()> ayarlariAc,
               QWidget* ebeveyn = nullptr);

    GuncellemeSeridi* serit() const { return serit_; }
    BirakmaAlani* alan() const { return alan_; }
    SponsorSatiri* sponsor() const { return sponsor_; }
    AltCubuk* altCubuk() const { return alt_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    GuncellemeSeridi* serit_;
    BirakmaAlani* alan_;
    SponsorSatiri* sponsor_;
    AltCubuk* alt_;
};
