#pragma once
// The application's icon in docks and task managers (KDE's task manager, GNOME's docks): the
// overall progress of the jobs and the number of waiting ones, sent as the launcher-entry signal
// com.canonical.Unity.LauncherEntry.Update on the session bus. Main thread only; with nobody
// listening, the signal goes nowhere.

#include <QDBusConnection>
#include <optional>
#include <utility>

class BaslaticiGirdisi {
public:
    explicit BaslaticiGirdisi(QDBusConnection bag = QDBusConnection::sessionBus());

    // Shows `ilerleme` (0…1) on the icon, and `bekleyen` as a count when it is not zero. A
    // change too small to see (under a percent) sends nothing.
    void goster(double ilerleme, qint64 bekleyen);
    // Takes the progress and the count away, if shown.
    void temizle();

private:
    QDBusConnection bag_;
    std::optional<std::pair<int, qint64>> son_;  // what the icon shows now: percent, count
};
