#pragma once
// Helpers for model tests: scripted questions, an observed desktop, a model on temporary folders
// and gates that hold job flows.

#include "cop_kutusu.h"
#include "qt_yardimci.h"
#include "uygulama.h"
#include "yardimci.h"

#include <QFile>
#include <algorithm>
#include <coroutine>
#include <deque>
#include <map>
#include <utility>

// Answers the model's questions from scripts and records what was asked.
struct SahteSorucu : Sorucu {
    struct ParolaSorusu {
        QString bilgi;
        ParolaCevabi alanlar;
    };
    std::deque<std::optional<ParolaCevabi>> parolaCevaplari;
    std::vector<ParolaSorusu> parolaSorulari;
    std::deque<std::optional<std::filesystem::path>> panelCevaplari;
    std::vector<QString> panelBasliklari;
    std::deque<std::optional<QString>> cikarmaCevaplari;
    std::vector<std::pair<QString, QString>> cikarmaSorulari;
    std::vector<std::filesystem::path> dosyalar;
    std::vector<std::tuple<QString, QString, bool>> dosyaSorulari;

    std::optional<ParolaCevabi> sikistirmaParolasi(const QString& bilgi, const ParolaCevabi& alanlar) override {
        parolaSorulari.push_back({bilgi, alanlar});
        return sira(parolaCevaplari);
    }
    std::optional<std::filesystem::path> kayitPaneli(const QString& baslik, const QString& ad,
                                                     const std::filesystem::path& klasor) override {
        panelBasliklari.push_back(baslik + "|" + ad + "|" + QString::fromStdString(klasor.string()));
        return sira(panelCevaplari);
    }
    std::optional<std::filesystem::path> klasorPaneli(const QString& baslik, const QString& dugme,
                                                      const std::filesystem::path& klasor) override {
        panelBasliklari.push_back(baslik + "|" + dugme + "|" + QString::fromStdString(klasor.string()));
        return sira(panelCevaplari);
    }
    std::optional<QString> cikarmaParolasi(const QString& mesaj, const QString& bilgi) override {
        cikarmaSorulari.emplace_back(mesaj, bilgi);
        return sira(cikarmaCevaplari);
    }
    std::vector<std::filesystem::path> dosyaPaneli(const QString& baslik, const QString& dugme,
                                                   bool klasorlerDe) override {
        dosyaSorulari.emplace_back(baslik, dugme, klasorlerDe);
        return dosyalar;
    }

private:
    // The next scripted answer; an unscripted question is declined. The answer is taken out of
    // its optional before the pop, so that no optional is moved from a deque.
    template <typename T>
    static std::optional<T> sira(std::deque<std::optional<T>>& d) {
        if (d.empty()) return std::nullopt;
        std::optional<T> cevap;
        if (d.front()) cevap.emplace(std::move(*d.front()));
        d.pop_front();
        return cevap;
    }
};

// Records reveals and Trash moves; the Trash itself is the platform's real one, under the tests'
// temporary XDG_DATA_HOME (on the same file system as the tests' files).
struct GozcuMasaustu : Masaustu {
    std::vector<std::vector<std::filesystem::path>> gosterilenler;
    std::vector<std::filesystem::path> copeGidenler;
    std::vector<QStringList> aciciIstekleri;
    bool copeTasi(const std::filesystem::path& yol) override {
        bool oldu = copKutusu::tasi(yol).has_value();
        if (oldu) copeGidenler.push_back(yol);
        return oldu;
    }
    void goster(const std::vector<std::filesystem::path>& yollar) override { gosterilenler.push_back(yollar); }
    void varsayilanAciciOl(const QStringList& turler) override { aciciIstekleri.push_back(turler); }
};

// A model on a temporary configuration folder with scripted questions and an observed desktop,
// plus a temporary folder for files.
struct Ortam {
    yardimci::GeciciKlasor ayarlar, k;
    GozcuMasaustu masaustu;
    Uygulama u{QString::fromStdString(ayarlar.yol().string()), masaustu};
    SahteSorucu sorucu;
    Ortam() { u.setSorucu(&sorucu); }
    std::filesystem::path operator/(const std::filesystem::path& alt) const { return k / alt; }
    // Waits until every job has finished, then returns the last one.
    Is* bitir() {
        if (!bekle([&] { return !u.calisanVar() && !u.calisiyor(); }, 60000)) return nullptr;
        return u.isler().isEmpty() ? nullptr : u.isler().back();
    }
};

// An awaitable that holds a flow until the test opens it.
struct Kapi {
    std::coroutine_handle<> bekleyen;
    bool acik = false;
    bool await_ready() const noexcept { return acik; }
    void await_suspend(std::coroutine_handle<> h) noexcept { bekleyen = h; }
    void await_resume() const noexcept {}
    void ac() {
        acik = true;
        if (auto h = std::exchange(bekleyen, {})) h.resume();
    }
};

// Opens every gate that holds a flow, also those of the flows the queue starts meanwhile, for the
// end of a test: a flow left suspended would be a coroutine never freed.
template <typename Anahtar>
void kapilariAc(std::map<Anahtar, Kapi>& kapilar) {
    for (;;) {
        auto tutulan =
            std::find_if(kapilar.begin(), kapilar.end(), [](const auto& k) { return bool(k.second.bekleyen); });
        if (tutulan == kapilar.end()) return;
        tutulan->second.ac();
    }
}
