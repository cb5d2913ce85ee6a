#pragma once
// Running the real zerdo-arsiv from a test: in batch mode (no display) or as a desktop instance on
// Qt's offscreen platform, with a home, XDG folders and runtime folder of its own.

#include "model/model_yardimci.h"
#include "yardimci.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Calistirma {
    int durum = -1;  // the exit status; -1 when it did not end normally in time
    QString cikti, hata;
};

class UygulamaOrtami {
public:
    UygulamaOrtami() {
        for (const char* alt : {".config", ".local/share", ".cache", "calisma"})
            std::filesystem::create_directories(ev / alt);
        std::filesystem::permissions(ev / "calisma", std::filesystem::perms::owner_all);
    }

    yardimci::GeciciKlasor ev;
    std::filesystem::path program = ZERDO_ARSIV;
    // Set in the program's environment after everything else.
    std::map<QString, QString> ekOrtam;

    std::filesystem::path soket() const { return ev / "calisma" / "zerdo-arsiv.sock"; }

    QProcessEnvironment ortam(bool masaustu) const {
        QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
        const auto yol = [this](const char* alt) { return QString::fromStdString((ev / alt).string()); };
        o.insert("HOME", yol(""));
        o.insert("XDG_CONFIG_HOME", yol(".config"));
        o.insert("XDG_DATA_HOME", yol(".local/share"));
        o.insert("XDG_CACHE_HOME", yol(".cache"));
        o.insert("XDG_STATE_HOME", yol(".local/state"));
        o.insert("XDG_RUNTIME_DIR", yol("calisma"));
        for (const char* ad : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_DIRS"}) o.remove(ad);
        if (masaustu) {
            // A display is named, so the application runs as the desktop one; Qt draws offscreen.
            o.insert("DISPLAY", ":zerdo-yok");
            o.insert("QT_QPA_PLATFORM", "offscreen");
        }
        for (const auto& [ad, deger] : ekOrtam) o.insert(ad, deger);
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

    Calistirma calistir(const QStringList& argumanlar, const std::filesystem::path& dizin,
                        bool masaustu = false) const {
        return bitir(*baslat(argumanlar, dizin, masaustu));
    }

    // Runs the program with arguments as bytes (text arguments cannot hold a name that is not
    // UTF-8) and `girdi` as its standard input, and waits for it to end.
    Calistirma calistirBaytlarla(const std::vector<std::string>& argumanlar, const std::filesystem::path& dizin,
                                 const std::string& girdi = {}, bool masaustu = false) const {
        const auto dosya = [this](const char* ad) { return (ev / ad).string(); };
        yardimci::yaz(dosya("girdi"), girdi);
        std::vector<std::string> argv{program.string()}, env;
        argv.insert(argv.end(), argumanlar.begin(), argumanlar.end());
        for (const QString& satir : ortam(masaustu).toStringList()) env.push_back(satir.toStdString());
        const auto isaretciler = [](std::vector<std::string>& v) {
            std::vector<char*> p;
            for (auto& s : v) p.push_back(s.data());
            p.push_back(nullptr);
            return p;
        };
        auto argvP = isaretciler(argv), envP = isaretciler(env);
        posix_spawn_file_actions_t eylemler;
        posix_spawn_file_actions_init(&eylemler);
        posix_spawn_file_actions_addopen(&eylemler, 0, dosya("girdi").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&eylemler, 1, dosya("cikti").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&eylemler, 2, dosya("hata").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&eylemler, dizin.c_str());
        pid_t pid = -1;
        Calistirma c;
        const int sonuc = ::posix_spawn(&pid, program.c_str(), &eylemler, nullptr, argvP.data(), envP.data());
        posix_spawn_file_actions_destroy(&eylemler);
        if (sonuc != 0) return c;
        int durum = 0;
        while (::waitpid(pid, &durum, 0) < 0 && errno == EINTR) {}
        if (WIFEXITED(durum)) c.durum = WEXITSTATUS(durum);
        c.cikti = QString::fromStdString(yardimci::oku(dosya("cikti")));
        c.hata = QString::fromStdString(yardimci::oku(dosya("hata")));
        return c;
    }
};
