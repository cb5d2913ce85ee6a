#pragma once
// The application's delegate: the requests that reach the running application from outside
// (files and URLs to open, the two services, contents windows) and how the run ends. What both
// runs share, Qt Core only; the desktop (MasaustuTemsilcisi) and batch mode (Toplu) add the rest.
// One per run, made by the program's start-up; main thread only.

#include "istek.h"

#include <QObject>
#include <filesystem>
#include <vector>

class Uygulama;

class Temsilci : public QObject {
    Q_OBJECT
public:
    explicit Temsilci(Uygulama& model, QObject* ebeveyn = nullptr);

    // Launch has finished: ensures the extension key and replays the requests that came before.
    // Requests may arrive before it.
    virtual void baslatildi();

    // A request from the command line of this launch or of a later one: to open (archives are
    // extracted, the rest compressed, zerdodervel: URLs followed), one of the two services
    // (everything compressed in one job, or the archives among the files extracted), or a
    // contents window for each archive. Its paths are moved into the jobs, not copied.
    void istek(Istek istek);

    // Cancels every job and ends the application with `kod`: at once when none runs, else as
    // soon as the running one has stopped (the engine removes what it leaves). Returns whether
    // the end has to wait.
    virtual bool durdur(int kod) = 0;

    // What requests to open asked before launch finished, in arrival order.
    const Istek& bekleyen() const { return bekleyen_; }
    // Launch has finished; requests are handled at once.
    bool hazir() const { return hazir_; }
    // A request came from outside; never goes back to false.
    bool isGeldi() const { return isGeldi_; }

protected:
    // Whether archives being opened are to be compressed instead (the desktop's Alt key).
    virtual bool tersineAc() const { return false; }
    // A contents window for the archive at this absolute path; batch mode has none.
    virtual void icineBakGoster(const std::filesystem::path&) {}
    // A request has been handed to the model: its jobs, if any, are queued.
    virtual void istekIslendi() = 0;

    Uygulama& model_;

private:
    void acmaIstegi(Istek istek);
    void isle(Istek istek);
    void icineBak(const std::vector<std::filesystem::path>& yollar);
    void servis(std::vector<std::filesystem::path> yollar, bool zorlaSikistir);

    Istek bekleyen_;
    bool hazir_ = false;
    bool isGeldi_ = false;
};
