#pragma once
// The sponsor line under the drop zone and in the progress window: picture, badge, text and an
// arrow, the whole row one button that opens the sponsor's address. Takes no space while the
// notice feed has no sponsor. Main thread only.

#include "odakli_dugme.h"

class Duyuru;
class GorselDeposu;
class KisalanEtiket;
class Rozet;
class UzakGorsel;

class SponsorSatiri : public OdakliDugme {
    Q_OBJECT
public:
    // The picture comes from `gorseller`; both outlive the row.
    SponsorSatiri(Duyuru& duyuru, GorselDeposu& gorseller, QWidget* ebeveyn = nullptr);

    Rozet* rozet() const { return rozet_; }
    UzakGorsel* gorsel() const { return gorsel_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void yenile();

    Duyuru& duyuru_;
    UzakGorsel* gorsel_;
    Rozet* rozet_;
    KisalanEtiket* yazi_;
};
