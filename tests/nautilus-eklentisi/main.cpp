// The plug-in's tests run in a temporary home with a stub scheme handler (nautilus_yardimci.h),
// inside a QCoreApplication for the model, and treat any GLib warning as a failure: the plug-in
// must stay silent in the file manager's process.
#include "nautilus_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
    yardimci::GeciciKlasor ev;
    nautilusTesti::ortamiHazirla(ev.yol());
    g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    QCoreApplication uygulama(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
