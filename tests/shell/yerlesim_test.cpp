// Where a frame goes on the screen: whole inside the usable area, the title bar never above it.
#include "yerlesim.h"

#include <gtest/gtest.h>

// Each case is the usable area, the top-left asked for, the frame's size and the top-left the test
// expects back, or nullopt where the area has no size.
TEST(Yerlesim, CerceveEkranaSigdirilir) {
    struct Durum {
        const char* ad;
        QRect alan;
        QPoint istenen;
        QSize cerceve;
        std::optional<QPoint> beklenen;
    };
    const QRect ekran(0, 0, 1280, 800), panelli(0, 28, 1280, 772), ikinci(1280, 0, 1920, 1080);
    // Worked cases: a 742-tall frame asked at y 320 on an 800-tall area would end at 1062, so it
    // moves up to 800 − 742 = 58. A 440-wide frame asked at x 1000 would end at 1440, so it comes
    // back to 1280 − 440 = 840.
    const Durum durumlar[] = {
        {"fits where asked", ekran, {420, 160}, {440, 400}, QPoint(420, 160)},
        {"below a top panel", panelli, {420, 188}, {440, 400}, QPoint(420, 188)},
        {"too tall for the rest: moved up", ekran, {200, 320}, {880, 742}, QPoint(200, 58)},
        {"taller than the area: top edge at its top", ekran, {200, 320}, {880, 900}, QPoint(200, 0)},
        {"taller than an area below a panel", panelli, {200, 320}, {880, 900}, QPoint(200, 28)},
        {"off the right edge", ekran, {1000, 160}, {440, 400}, QPoint(840, 160)},
        {"left of the area", ekran, {-220, 160}, {440, 400}, QPoint(0, 160)},
        {"wider than the area", ekran, {-300, 160}, {1500, 400}, QPoint(0, 160)},
        {"on a second screen", ikinci, {2000, 160}, {440, 400}, QPoint(2000, 160)},
        {"on a second screen, off its left edge", ikinci, {1000, 160}, {440, 400}, QPoint(1280, 160)},
        {"a screen without geometry yet", QRect(), {-220, 160}, {440, 400}, std::nullopt},
        {"a zero-sized placeholder", QRect(0, 0, 0, 0), {0, 0}, {440, 400}, std::nullopt},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(Yerlesim::sigdir(d.alan, d.istenen, d.cerceve), d.beklenen) << d.ad;
}
