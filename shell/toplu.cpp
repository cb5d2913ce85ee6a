#include "toplu.h"

#include "metin.h"
#include "uygulama.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Nobody is there to answer: every question counts as declined.
class ReddedenSorucu : public Sorucu {
public:
    std::optional<ParolaCevabi> sikistirmaParolasi(const QString&, const ParolaCevabi&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> kayitPaneli(const QString&, const QString&,
                                                     const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> klasorPaneli(const QString&, const QString&,
                                                      const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<QString> cikarmaParolasi(const QString&, const QString&) override { return std::nullopt; }
    std::vector<std::filesystem::path> dosyaPaneli(const QString&, const QString&, bool) override { return {}; }
};

// One line per job as it ends: what it was, how it went, and its note (what the window shows
// beneath it: files left out, a request cut short).
void yaz(const Is* is) {
    QString satir = is->baslik() + QStringLiteral(": ") + is->mesaj();
    if (!is->notMetni().isEmpty()) satir += QStringLiteral(" — ") + is->notMetni();
    // Shown safely, as the listing shows names: a name with a line break or a terminal's escape
    // sequence can neither split the job's line nor act on the terminal.
    std::fputs((metin::gorunur(satir.toStdString()) + '\n').c_str(), stdout);
    std::fflush(stdout);  // a script reading the lines sees each as its job ends
}

}  // namespace

Toplu::Toplu(Uygulama& model, QObject* ebeveyn)
    : Temsilci(model, ebeveyn), sorucu_(std::make_unique<ReddedenSorucu>()) {
    model_.setSorucu(sorucu_.get());
    connect(&model_, &Uygulama::isEklendi, this, &Toplu::isEklendi);
    connect(&model_, &Uygulama::kuyrukBitti, this, &Toplu::kuyrukBitti);
}

Toplu::~Toplu() { model_.setSorucu(nullptr); }

void Toplu::isEklendi(Is* is) {
    connect(is, &Is::durumDegisti, this, [this, is] {
        if (!is->bitmisMi()) return;
        disconnect(is, nullptr, this, nullptr);
        // A flow sets the state before its last message: the line waits for the flow to end.
        gorev::anaIpliktecalistir(is, [is] { yaz(is); });
    });
}

void Toplu::kuyrukBitti() {
    // A job that fails at once runs dry the queue before the request has added its next one.
    if (istekIslendi_ || durdurmaKodu_) sonlanabilirse();
}

void Toplu::istekIslendi() {
    istekIslendi_ = true;
    if (durdurmaKodu_) return;  // ends when the stopped job has
    if (model_.isler().isEmpty()) {
        std::fputs("Zerdo Arşiv: istekten iş çıkmadı.\n", stderr);
        QCoreApplication::exit(isYok);
        return;
    }
    sonlanabilirse();
}

bool Toplu::durdur(int kod) {
    durdurmaKodu_ = kod;
    model_.hepsiniIptalEt();
    sonlanabilirse();
    return true;
}

void Toplu::sonlanabilirse() {
    if (model_.calisiyor() || (!durdurmaKodu_ && model_.calisanVar())) return;
    // Behind the lines that are still on their way out.
    gorev::anaIpliktecalistir(this, [this] {
        if (durdurmaKodu_) return QCoreApplication::exit(*durdurmaKodu_);
        const auto isler = model_.isler();
        const bool eksik = std::any_of(isler.begin(), isler.end(), [](Is* is) { return is->eksik; });
        QCoreApplication::exit(!model_.hepsiBitti() ? biriBitmedi : eksik ? biriEksik : hepsiBitti);
    });
}
