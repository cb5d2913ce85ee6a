// Shell tests run offscreen inside a QApplication, with HOME, every XDG folder, the runtime folder
// and TMPDIR in a temporary place, and the vendor's server on a closed local port, so that no test
// touches the real user's files, another test's instance or the network.
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTcpServer>

int main(int argc, char** argv) {
    yardimci::GeciciKlasor ev;
    for (const char* alt : {".config", ".local/share", ".cache", "calisma", "tmp"})
        std::filesystem::create_directories(ev / alt);
    std::filesystem::permissions(ev / "calisma", std::filesystem::perms::owner_all);
    ::setenv("HOME", ev.yol().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (ev / ".cache").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (ev / ".local/state").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (ev / "calisma").c_str(), 1);
    ::setenv("TMPDIR", (ev / "tmp").c_str(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    {
        // A port that was free a moment ago: the notice feed finds nobody there.
        QTcpServer kapali;
        kapali.listen(QHostAddress::LocalHost);
        qputenv("ZERDO_SITE", "http://127.0.0.1:" + QByteArray::number(kapali.serverPort()));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
