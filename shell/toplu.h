#pragma once
// Batch mode, where there is no display: the request on the command line runs to its end, every
// question is declined, one line per finished job goes to standard output (control characters
// written out), and the exit status says how the jobs ended. Main thread only.

#include "masaustu.h"

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class Is;
class Sorucu;
class Uygulama;

// The desktop's services in batch mode, for its model: the Trash still works, but nobody is there
// to be shown the results.
class EkransizMasaustu : public FreedesktopMasaustu {
public:
    void goster(const std::vector<std::filesystem::path>&) override {}
};

class Toplu : public QObject {
    Q_OBJECT
public:
    // Exit statuses.
    static constexpr int hepsiBitti = 0;
    static constexpr int biriBitmedi = 1;
    static constexpr int isYok = 2;
    // Every job ended, but one result lacks part of what was asked (unreadable files left out,
    // a request cut short): a script must not take it for a clean success.
    static constexpr int biriEksik = 3;

    // Takes over the model's questions (all declined) for the life of this object and follows
    // its queue. The model is made with an EkransizMasaustu.
    explicit Toplu(Uygulama& model, QObject* ebeveyn = nullptr);
    ~Toplu() override;

    // The request has been handed to the model: without a job there is nothing to wait for.
    void istekIslendi();
    // Cancels every job; the process ends with `kod` once the running one has stopped.
    void durdur(int kod);

private:
    void isEklendi(Is* is);
    void kuyrukBitti();
    void sonlanabilirse();

    Uygulama& model_;
    std::unique_ptr<Sorucu> sorucu_;
    bool istekIslendi_ = false;
    std::optional<int> durdurmaKodu_;  // set once the process was told to stop
};
