#pragma once
// Running the real zerdo-arsiv from a test: in batch mode (no display) or as a desktop instance on
// Qt's offscreen platform, with a home, XDG folders and runtime folder of its own.

#include "model/model_yardimci.h"
#include "yardimci.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <memory>

struct Calistirma {
    int durum = -1;  // the exit status; -1 when it did not end normally in time
    QString cikti, hata;
};

class UygulamaOrtami {
public:
    UygulamaOrtami() {
        for (const char* alt : {".config", ".local/share", ".cache", "calisma"}) std::filesystem::create_directories(ev / alt);
        std::filesystem::permissions(ev / "calisma", std::filesystem::perms::owner_all);
    }

    yardimci::GeciciKlasor ev;
    std::filesystem::path program = ZERDO_ARSIV;

    std::filesystem::path soket() const { return ev / "calisma" / "zerdo-arsiv.sock"; }

    QProcessEnvironment ortam(bool masaustu) const {
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        const auto yol = [this](const char* alt) { return QString::fromStdString((ev / alt).string()); };
        o.insert("HOME", yol(""));
        o.insert("XDG_CONFIG_HOME", yol(".config"));
        o.insert("XDG_DATA_HOME", yol(".local/share"));
        o.insert("XDG_CACHE_HOME", yol(".cache"));
        o.insert("XDG_RUNTIME_DIR", yol("calisma"));
        for (const char* ad : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_DIRS"}) o.remove(ad);
        if (masaustu) {
            // A display is named, so the application runs as the desktop one; Qt draws offscreen.
            o.insert("DISPLAY", ":zerdo-yok");
            o.insert("QT_QPA_PLATFORM", "offscreen");
        }
        return o;
    }

    std::unique_ptr<QProcess> baslat(const QStringList& argumanlar, const std::filesystem::path& dizin,
                                     bool masaustu = false) const {
        auto p = std::make_unique<QProcess>();
        p->setProgram(QString::fromStdString(program.string()));
        p->setArguments(argumanlar);
        p->setWorkingDirectory(QString::fromStdString(dizin.string()));
        p->setProcessEnvironment(ortam(masaustu));
        p->start();
        p->waitForStarted();
        return p;
    }

    static Calistirma bitir(QProcess& p, int ms = 120000) {
        Calistirma c;
        if (p.waitForFinished(ms) && p.exitStatus() == QProcess::NormalExit) c.durum = p.exitCode();
        c.cikti = QString::fromUtf8(p.readAllStandardOutput());
        c.hata = QString::fromUtf8(p.readAllStandardError());
        return c;
    }

    Calistirma calistir(const QStringList& argumanlar, const std::filesystem::path& dizin, bool masaustu = false) const {
        return bitir(*baslat(argumanlar, dizin, masaustu));
    }
};
