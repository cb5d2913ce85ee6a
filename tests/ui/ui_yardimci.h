#pragma once
// Helpers for widget tests: a model whose jobs never start by themselves, a notice feed served
// from a local HTTP server, and a recorder for the addresses the views open.

#include "duyuru.h"
#include "model_yardimci.h"
#include "sahte_sunucu.h"
#include "uzak_gorsel.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <coroutine>
#include <vector>

// Points HOME, the XDG folders and TMPDIR into `ev` and picks the offscreen platform, so the
// process cannot touch the real user's files. Call before the QApplication exists.
inline void geciciEvKur(const yardimci::GeciciKlasor& ev) {
    ::setenv("HOME", ev.yol().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (ev / ".cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", ev.yol().c_str(), 1);
    ::setenv("TMPDIR", ev.yol().c_str(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// A model on temporary folders whose queue holds its first waiting job until the test ends, so a
// test can put any job in any state by hand.
struct DuranOrtam : Ortam {
    DuranOrtam() {
        u.setAkis([this](Is*) -> Gorev { co_await Tut{tutulanlar}; });
    }
    // The held flows are let go here and so end, and every job the queue starts after them ends
    // at once, cancelled: a flow left suspended would be a coroutine never freed.
    ~DuranOrtam() {
        u.setAkis([](Is* is) -> Gorev {
            is->setDurum(IsDurumu::iptal);
            co_return;
        });
        while (!tutulanlar.empty()) {
            const std::coroutine_handle<> akis = tutulanlar.back();
            tutulanlar.pop_back();
            akis.resume();
        }
    }
    // A job added to the queue as the entry points would, then given `durum`.
    Is* ekle(IsTuru tur, const std::vector<std::filesystem::path>& ogeler, IsDurumu durum = IsDurumu::sirada) {
        auto* is = new Is(tur, ogeler, {}, k.yol());
        u.kuyrugaEkle(is);
        is->setDurum(durum);
        return is;
    }

private:
    // Suspends a flow and keeps it for the destructor.
    struct Tut {
        std::vector<std::coroutine_handle<>>& liste;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> akis) { liste.push_back(akis); }
        void await_resume() const noexcept {}
    };
    std::vector<std::coroutine_handle<>> tutulanlar;
};

// A notice feed that has fetched `belge` from a local server, and the store of the pictures it
// names.
struct Besleme {
    SahteSunucu sunucu;
    Duyuru duyuru;
    GorselDeposu gorseller;
    explicit Besleme(const QJsonObject& belge = {}) {
        if (!belge.isEmpty()) yukle(belge);
    }
    bool yukle(const QJsonObject& belge) {
        sunucu.govde = QJsonDocument(belge).toJson();
        std::optional<bool> sonuc;
        duyuru.denetle([&](bool b) { sonuc = b; });
        return bekle([&] { return sonuc.has_value(); }) && *sonuc;
    }
};

// Catches the addresses that views hand to QDesktopServices for one scheme while it lives.
class AdresKaydedici : public QObject {
    Q_OBJECT
public:
    explicit AdresKaydedici(const QString& sema) : sema_(sema) { QDesktopServices::setUrlHandler(sema_, this, "ac"); }
    ~AdresKaydedici() override { QDesktopServices::unsetUrlHandler(sema_); }
    QList<QUrl> acilanlar;
public slots:
    void ac(const QUrl& adres) { acilanlar << adres; }

private:
    QString sema_;
};
