#pragma once
// The settings window's extraction tab: where archives are extracted, what happens to them
// afterwards, revealing the result, and the list of formats that open. Main thread only.

#include "klasorlu_secici.h"

#include <QWidget>

class CikarmaAyarlari : public QWidget {
    Q_OBJECT
public:
    CikarmaAyarlari(Uygulama& u, KlasorSec klasorSec, QWidget* ebeveyn = nullptr);
};
