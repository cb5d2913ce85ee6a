#pragma once
// What the settings window asks of the window manager; the executable fills it from Pencereler,
// tests with recorders. Main thread only.

#include <QString>
#include <functional>
#include <optional>

struct AyarEylemleri {
    // A folder chosen by the user, starting in the given one; nothing when cancelled.
    std::function<std::optional<QString>(const QString& baslangic)> klasorSec;
    // Turns the file manager's context menu on; the callback later receives whether it is on.
    std::function<void(std::function<void(bool)> tamam)> sagTikEtkinlestir;
    std::function<void()> geriBildirimAc;
    std::function<void()> hakkindaAc;
};
