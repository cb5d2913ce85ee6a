#pragma once
// The application's delegate: the launch sequence, the requests that reach the running
// application from outside (files and URLs to open, the two services, a later launch) and the
// decision to quit. One per run, made by the program's start-up; main thread only.

#include "istek.h"

#include <QObject>
#include <filesystem>
#include <vector>

class Duyuru;
class Pencereler;
class Toplu;
class Uygulama;

class Temsilci : public QObject {
    Q_OBJECT
public:
    // Batch mode: jobs are reported to `toplu`, the process ends when they have, and no window is
    // ever shown.
    Temsilci(Uygulama& model, Toplu& toplu, QObject* ebeveyn = nullptr);
    // The desktop: requests show their jobs in `pencereler`, the notice feed starts once launch has
    // finished, and this delegate guards quitting from now on. Each outlives this object.
    Temsilci(Uygulama& model, Pencereler& pencereler, Duyuru& duyuru, QObject* ebeveyn = nullptr);

    // --- Launch, in this order; requests may arrive between the two ---
    // The light look and the bundled typeface.
    void baslatiliyor();
    // Ensures the extension key, hooks the queue to the windows, replays the requests that came
    // before, starts the notice feed and, unless a request came, shows the main window.
    void baslatildi();

    // --- Requests from outside ---
    // A request from the command line of this launch or of a later one: to open (archives are
    // extracted, the rest compressed, zerdodervel: URLs followed), one of the two services
    // (everything compressed in one job, or the archives among the files extracted), or a
    // contents window for each archive. Its paths are moved into the jobs, not copied.
    void istek(Istek istek);
    // The user starts the application again while it runs.
    void yenidenAcildi();

    // --- Quitting ---
    // Whether the application may quit: when no job is unfinished, or when the user, asked,
    // chooses "Çık".
    bool cikilabilirMi();
    // Whether closing the last window quits: only when no job is unfinished.
    bool sonPencereyleCikilsinMi() const;
    // Cancels every job and ends the application with `kod`: at once when none runs, else as
    // soon as the running one has stopped (the engine removes what it leaves), and never more
    // than a few seconds later. Returns whether the end has to wait.
    bool durdur(int kod);

    // What requests to open asked before launch finished, in arrival order.
    const Istek& bekleyen() const { return bekleyen_; }
    // Launch has finished; requests are handled at once.
    bool hazir() const { return hazir_; }
    // A request came from outside; never goes back to false.
    bool isGeldi() const { return isGeldi_; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void acmaIstegi(Istek istek);
    void isle(Istek istek);
    void icineBak(const std::vector<std::filesystem::path>& yollar);
    void servis(std::vector<std::filesystem::path> yollar, bool zorlaSikistir);
    void istekIslendi();
    void kuyrukBitti();
    void sonPencereKapandi();

    Uygulama& model_;
    Toplu* const toplu_ = nullptr;            // batch mode only
    Pencereler* const pencereler_ = nullptr;  // the desktop only
    Duyuru* const duyuru_ = nullptr;          // the desktop only
    Istek bekleyen_;
    bool hazir_ = false;
    bool isGeldi_ = false;
    bool soruluyor_ = false;  // the quit confirmation is on screen
    bool cikiliyor_ = false;  // quitting was agreed; the windows are closing
    int cikisKodu_ = 0;       // the status the application ends with once its jobs have stopped
};
