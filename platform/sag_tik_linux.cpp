#include "sag_tik.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// No file-manager extension ships with this build yet: the entries are never present and
// enabling them cannot succeed.
class EklentisizSagTik : public SagTik {
public:
    bool etkinMi() override { return false; }
    void etkinlestir(std::function<void(bool)> tamam) override {
        QTimer::singleShot(0, QCoreApplication::instance(), [tamam = std::move(tamam)] { tamam(false); });
    }
};

}  // namespace

SagTik& sagTik() {
    static EklentisizSagTik tek;
    return tek;
}
