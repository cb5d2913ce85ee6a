#pragma once
// The file manager's context-menu integration ("Zerdo ile Sıkıştır" / "Zerdo ile Çıkar") for this
// user: whether it is present, and installing what can be installed per user. Main thread only.

#include <QString>
#include <functional>

class SagTik {
public:
    virtual ~SagTik() = default;
    // Whether the running desktop's file manager offers our entries to this user now.
    virtual bool etkinMi() = 0;
    // Whether etkinlestir can turn the entries on for this desktop at all (where it cannot, the
    // settings offer no button, only ipucu).
    virtual bool etkinlestirilebilirMi() { return true; }
    // Installs what can be installed per user; `tamam` later receives the state afterwards, on
    // the main thread, after this call has returned.
    virtual void etkinlestir(std::function<void(bool)> tamam) = 0;
    // A short Turkish note on getting the entries where etkinlestir cannot; empty when there is
    // nothing to say.
    virtual QString ipucu() { return {}; }
};
