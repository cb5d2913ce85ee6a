#pragma once
// The settings window's general tab: the file manager's context-menu state with "Etkinleştir",
// the default opener, the update check, and the ways to the feedback and about windows.
// Main thread only.

#include "ayar_eylemleri.h"

#include <QWidget>

class Duyuru;
class QFormLayout;
class QLabel;
class QPushButton;
class SagTik;
class Uygulama;

class GenelAyarlar : public QWidget {
    Q_OBJECT
public:
    // `sagTik` answers whether the context menu is on; the actions do the rest.
    GenelAyarlar(Uygulama& u, Duyuru& duyuru, SagTik& sagTik, AyarEylemleri eylemler, QWidget* ebeveyn = nullptr);

    bool sagTikAcik() const { return sagTik_; }
    QLabel* sagTikDurumu() const { return sagTikDurumu_; }
    QPushButton* etkinlestir() const { return etkinlestir_; }
    // How to get the context menu where "Etkinleştir" cannot; hidden when there is nothing to say.
    QLabel* sagTikIpucu() const { return sagTikIpucu_; }
    QLabel* guncellemeDurumu() const { return guncellemeDurumu_; }
    QPushButton* denetle() const { return denetle_; }

private:
    void setSagTik(bool acik);
    void setDenetleniyor(bool evet);
    void guncellemeyiYenile();

    Duyuru& duyuru_;
    SagTik& sagTikKaynagi_;
    const AyarEylemleri eylemler_;
    bool sagTik_ = false;  // whether the context menu is on, as last read
    QFormLayout* form_;
    QLabel* sagTikDurumu_;
    QPushButton* etkinlestir_;
    QLabel* sagTikIpucu_;
    QLabel* guncellemeDurumu_;
    QPushButton* denetle_;
};
