#pragma once
// Batch mode, where there is no display: the request on the command line runs to its end, every
// question is declined, one line per finished job goes to standard output (control characters
// written out), and the exit status says how the jobs ended. Qt Core only. Main thread only.

#include "temsilci.h"

#include <memory>
#include <optional>

class Is;
class Sorucu;
class Uygulama;

class Toplu : public Temsilci {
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

    // The process ends with `kod` once the running job has stopped: always waits.
    bool durdur(int kod) override;

protected:
    // Without a job there is nothing to wait for.
    void istekIslendi() override;

private:
    void isEklendi(Is* is);
    void kuyrukBitti();
    void sonlanabilirse();

    std::unique_ptr<Sorucu> sorucu_;
    bool istekIslendi_ = false;
    std::optional<int> durdurmaKodu_;  // set once the process was told to stop
};
