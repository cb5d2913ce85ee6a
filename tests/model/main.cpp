// Model tests run inside a QCoreApplication with HOME and every XDG folder in a temporary place,
// so no test can read or write the real user's configuration.
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
    yardimci::GeciciKlasor ev;
    ::setenv("HOME", ev.yol().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local/share").c_str(), 1);
    ::unsetenv("XDG_CONFIG_DIRS");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
