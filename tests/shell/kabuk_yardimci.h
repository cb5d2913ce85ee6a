#pragma once
// Helpers for the shell's in-process tests: the desktop run's parts as a test builds them, flows
// that the test ends by hand, the event loop run until the application quits, and modal dialogs answered
// as soon as they are on screen.

#include "duyuru.h"
#include "freedesktop_sag_tik.h"
#include "masaustu.h"
#include "model/model_yardimci.h"
#include "pencereler.h"
#include "qt_yardimci.h"
#include "uygulama.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

// The model, the notice feed and the windows as the program's start-up makes them, the model on
// the user's configuration folder (a temporary one, see main.cpp).
struct Kabuk {
    FreedesktopMasaustu masaustu;
    Uygulama model{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), masaustu};
    Duyuru duyuru;
    FreedesktopSagTik sagTik{FreedesktopSagTik::ortamdan()};
    Pencereler pencereler{model, sagTik};
};

// Flows of `model` that run until the test ends them, with the state it chooses, or until this
// ends, cancelled.
struct ElleAkislar {
    Uygulama& model;
    std::map<const Is*, IsDurumu> sonlar;

    explicit ElleAkislar(Uygulama& m) : model(m) {
        model.setAkis([this](Is* is) -> Gorev {
            ++suren_;
            is->setDurum(IsDurumu::calisiyor);
            while (!sonlar.count(is) && !bitiyor_) {
                auto bekleme = gorev::bekle(5);
                co_await bekleme;
            }
            is->setDurum(sonlar.count(is) ? sonlar.at(is) : IsDurumu::iptal);
            --suren_;
        });
    }
    // Every flow still going ends here, and those the queue starts after it: a flow left waiting
    // would be a coroutine never freed.
    ~ElleAkislar() {
        bitiyor_ = true;
        bekle([this] { return suren_ == 0; });
    }
    Is* ekle() {
        auto* is = new Is(IsTuru::sikistir, {"/a"}, {}, std::filesystem::path("/a.zip"));
        model.kuyrugaEkle(is);
        return is;
    }
    void bitir(Is* is, IsDurumu son) { sonlar[is] = son; }

private:
    int suren_ = 0;  // flows begun and not yet ended
    bool bitiyor_ = false;
};

// Runs the application's event loop. Returns 0 when the application quit, `sonra` once `kosul`
// holds (checked every few milliseconds), -1 after `ms`.
inline int dongu(const std::function<bool()>& kosul = {}, int sonra = 1, int ms = 60000) {
    QTimer yoklama, bekci;
    QObject::connect(&yoklama, &QTimer::timeout, [&] {
        if (kosul && kosul()) QCoreApplication::exit(sonra);
    });
    QObject::connect(&bekci, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    yoklama.start(5);
    bekci.start(ms);
    return QCoreApplication::exec();
}

// Answers the next modal dialog: `cevap` receives it as soon as it is on screen.
inline void diyalogaCevap(std::function<void(QWidget*)> cevap) {
    auto* yoklama = new QTimer(qApp);
    QObject::connect(yoklama, &QTimer::timeout, [yoklama, cevap] {
        QWidget* diyalog = QApplication::activeModalWidget();
        if (!diyalog || !diyalog->isVisible()) return;
        yoklama->stop();
        yoklama->deleteLater();
        cevap(diyalog);
    });
    yoklama->start(10);
}

// Runs `f` once the events already posted have been handled.
inline void sonra(std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); }
