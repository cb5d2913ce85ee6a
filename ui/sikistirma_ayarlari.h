#pragma once
// The settings window's compression tab: location, format, level, after-action, reveal,
// password asking and its kind (ZIP) or hidden names (7Z), volumes, macOS junk, verification,
// and the orange warning when sources would be moved without a test. Main thread only.

#include "klasorlu_secici.h"

#include <QWidget>

class QFormLayout;
class QLabel;

class SikistirmaAyarlari : public QWidget {
    Q_OBJECT
public:
    SikistirmaAyarlari(Uygulama& u, KlasorSec klasorSec, QWidget* ebeveyn = nullptr);

    // The rows that come and go with the settings.
    QWidget* adlariGizle() const { return adlariGizle_; }
    QLabel* uyari() const { return uyari_; }

private:
    void yenile();

    Uygulama& u_;
    QFormLayout* form_;
    QWidget* zipParolasi_;
    QWidget* adlariGizle_;
    QLabel* uyari_;
};
