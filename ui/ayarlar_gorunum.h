#pragma once
// The settings window's content, 540 × 470: the tab bar (extraction, compression, general) over
// the chosen tab. Every control is bound to its setting; there is no apply step. Main thread only.

#include "ayar_eylemleri.h"

#include <QWidget>

class CikarmaAyarlari;
class Duyuru;
class GenelAyarlar;
class QStackedWidget;
class SagTik;
class SekmeCubugu;
class SikistirmaAyarlari;
class Uygulama;

class AyarlarGorunum : public QWidget {
    Q_OBJECT
public:
    AyarlarGorunum(Uygulama& u, Duyuru& duyuru, SagTik& sagTik, AyarEylemleri eylemler, QWidget* ebeveyn = nullptr);

    SekmeCubugu* sekmeler() const { return sekmeler_; }
    QStackedWidget* sayfalar() const { return sayfalar_; }
    CikarmaAyarlari* cikarma() const { return cikarma_; }
    SikistirmaAyarlari* sikistirma() const { return sikistirma_; }
    GenelAyarlar* genel() const { return genel_; }

    QSize sizeHint() const override { return {540, 470}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    SekmeCubugu* sekmeler_;
    QStackedWidget* sayfalar_;
    CikarmaAyarlari* cikarma_;
    SikistirmaAyarlari* sikistirma_;
    GenelAyarlar* genel_;
};
