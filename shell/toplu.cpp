#include "toplu.h"

#include "uygulama.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Nobody is there to answer: every question counts as declined.
class ReddedenSorucu : public Sorucu {
public:
    std::optional<ParolaCevabi> sikistirmaParolasi(const QString&, const ParolaCevabi&) override { return std::nullopt; }
    std::optional<std::filesystem::path> kayitPaneli(const QString&, const QString&, const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> klasorPaneli(const QString&, const QString&, const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::optional<QString> acmaParolasi(const QString&, const QString&) override { return std::nullopt; }
    std::vector<std::filesystem::path> dosyaPaneli(const QString&, const QString&, bool) override { return {}; }
};

// The desktop's services without a display: the Trash still works, but nobody is there to be
// shown the results.
class EkransizMasaustu : public FreedesktopMasaustu {
public:
    void goster(const std::vector<std::filesystem::path>&) override {}
};

// `metin` with every control character written out ("\n", "\x1b", "\u0085", "\u2028"), so that a
// name holding a line break or a terminal's escape sequence can neither split a job's line nor
// act on the terminal. A backslash is doubled: every line reads back to exactly one text.
QString kacisli(const QString& metin) {
    QString sonuc;
    sonuc.reserve(metin.size());
    for (const QChar c : metin) {
        const char16_t k = c.unicode();
        if (k == '\\')
            sonuc += QStringLiteral("\\\\");
        else if (k == '\n')
            sonuc += QStringLiteral("\\n");
        else if (k == '\r')
            sonuc += QStringLiteral("\\r");
        else if (k == '\t')
            sonuc += QStringLiteral("\\t");
        else if (k < 0x20 || k == 0x7f)
            sonuc += QStringLiteral("\\x%1").arg(int(k), 2, 16, QLatin1Char('0'));
        else if ((k >= 0x80 && k <= 0x9f) || k == 0x2028 || k == 0x2029)
            sonuc += QStringLiteral("\\u%1").arg(int(k), 4, 16, QLatin1Char('0'));
        else
            sonuc += c;
    }
    return sonuc;
}

// One line per job as it ends: what it was, how it went, and its note (what the window shows
// beneath it: files left out, a request cut short).
void yaz(const Is* is) {
    QString satir = is->baslik() + QStringLiteral(": ") + is->mesaj();
    if (!is->notMetni().isEmpty()) satir += QStringLiteral(" — ") + is->notMetni();
    std::fputs((kacisli(satir) + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);  // a script reading the lines sees each as its job ends
}

}  // namespace

Toplu::Toplu(QObject* ebeveyn) : QObject(ebeveyn), sorucu_(std::make_unique<ReddedenSorucu>()) {
    Uygulama::shared().setSorucu(sorucu_.get());
    static EkransizMasaustu masaustu;  // outlives the model's last use of it
    Uygulama::shared().setMasaustu(&masaustu);
}

Toplu::~Toplu() { Uygulama::shared().setSorucu(nullptr); }

void Toplu::isEklendi() {
    Is* is = Uygulama::shared().isler().back();
    connect(is, &Is::durumDegisti, this, [this, is] {
        if (!is->bitmisMi()) return;
        disconnect(is, nullptr, this, nullptr);
        // A flow sets the state before its last message: the line waits for the flow to end.
        gorev::anaIpliktecalistir(is, [is] { yaz(is); });
    });
}

void Toplu::kuyrukBitti() {
    // A job that fails at once runs dry the queue before the request has added its next one.
    if (istekIslendi_) sonlanabilirse();
}

void Toplu::istekIslendi() {
    istekIslendi_ = true;
    if (Uygulama::shared().isler().isEmpty()) {
        std::fputs("Zerdo Arşiv: istekten iş çıkmadı.\n", stderr);
        QCoreApplication::exit(isYok);
        return;
    }
    sonlanabilirse();
}

void Toplu::sonlanabilirse() {
    if (Uygulama::shared().calisanVar()) return;
    // Behind the lines that are still on their way out.
    gorev::anaIpliktecalistir(this, [] {
        const auto isler = Uygulama::shared().isler();
        const bool hepsi = std::all_of(isler.begin(), isler.end(), [](Is* is) { return is->durum() == IsDurumu::bitti; });
        const bool eksik = std::any_of(isler.begin(), isler.end(), [](Is* is) { return is->eksik; });
        QCoreApplication::exit(!hepsi ? biriBitmedi : eksik ? biriEksik : hepsiBitti);
    });
}
