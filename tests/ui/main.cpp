// Widget tests run offscreen inside a QApplication with Manrope registered, HOME and every XDG
// folder in a temporary place, so no test can read or write the real user's files.
#include "gorunus.h"
#include "ui_yardimci.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    yardimci::GeciciKlasor ev;
    geciciEvKur(ev);
    QApplication app(argc, argv);
    Gorunus::yaziTipiniKaydet();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
