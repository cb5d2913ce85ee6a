// Widget tests run offscreen inside a QApplication with Manrope registered, HOME and every XDG
// folder in a temporary place, so no test can read or write the real user's files.
#include "tema.h"
#include "yardimci.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    yardimci::GeciciKlasor ev;
    ::setenv("HOME", ev.yol().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local/share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (ev / ".cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", ev.yol().c_str(), 1);
    ::setenv("TMPDIR", ev.yol().c_str(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Tema::yaziTipiniYukle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
