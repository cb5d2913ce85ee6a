#pragma once
// The desktop's delegate: the launch sequence, requests shown in windows, a later launch, and the
// decision to quit. Main thread only.

#include "temsilci.h"

class Duyuru;
class Pencereler;

class MasaustuTemsilcisi : public Temsilci {
    Q_OBJECT
public:
    // Requests show their jobs in `pencereler`, the notice feed starts once launch has finished,
    // and this delegate guards quitting from now on. Each outlives this object.
    MasaustuTemsilcisi(Uygulama& model, Pencereler& pencereler, Duyuru& duyuru, QObject* ebeveyn = nullptr);

    // --- Launch, in this order; requests may arrive between the two ---
    // The light look and the bundled typeface.
    void baslatiliyor();
    // Hooks the queue to the windows, then does what every launch does, starts the notice feed
    // and, unless a request came, shows the main window.
    void baslatildi() override;

    // The user starts the application again while it runs.
    void yenidenAcildi();

    // --- Quitting ---
    // Whether the application may quit: when no job is unfinished, or when the user, asked,
    // chooses "Çık".
    bool cikilabilirMi();
    // Whether closing the last window quits: only when no job is unfinished.
    bool sonPencereyleCikilsinMi() const;
    // Waits no more than a few seconds for the stopped jobs.
    bool durdur(int kod) override;

protected:
    bool tersineAc() const override;
    void icineBakGoster(const std::filesystem::path& arsiv) override;
    void istekIslendi() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void kuyrukBitti();
    void sonPencereKapandi();

    Pencereler& pencereler_;
    Duyuru& duyuru_;
    bool soruluyor_ = false;  // the quit confirmation is on screen
    bool cikiliyor_ = false;  // quitting was agreed; the windows are closing
    int cikisKodu_ = 0;       // the status the application ends with once its jobs have stopped
};
