#pragma once
// Turns the termination signals (SIGINT, SIGTERM, SIGHUP) into a call on the main thread, so that
// a process told to stop can stop its engine processes first. At most one at a time; created and
// destroyed on the main thread.

#include <QObject>
#include <functional>

class QSocketNotifier;

class Sinyaller : public QObject {
    Q_OBJECT
public:
    // `geldi` receives the signal's number. The default handlers come back on destruction.
    explicit Sinyaller(std::function<void(int)> geldi, QObject* ebeveyn = nullptr);
    ~Sinyaller() override;

private:
    std::function<void(int)> geldi_;
    QSocketNotifier* okuyucu_ = nullptr;
};
