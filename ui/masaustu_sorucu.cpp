#include "masaustu_sorucu.h"

#include "parola_penceresi.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

namespace {

fs::path yol(const QString& s) { return fs::path(s.toStdString()); }
QString metin(const fs::path& p) { return QString::fromStdString(p.string()); }

// Qt's own dialog in a mode where files and folders alike can be chosen: the desktop portals
// offer one or the other only. Accepting with a folder selected takes it instead of opening it.
class DosyaVeKlasorPaneli : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override {
        const QStringList secilen = selectedFiles();
        const bool hepsiVar = !secilen.isEmpty() && std::all_of(secilen.begin(), secilen.end(),
                                                                [](const QString& s) { return QFileInfo::exists(s); });
        if (hepsiVar) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

}  // namespace

MasaustuSorucu::MasaustuSorucu(Gosterici goster) : goster_(std::move(goster)) {}

std::optional<Sorucu::ParolaCevabi> MasaustuSorucu::sikistirmaParolasi(const QString& bilgi,
                                                                       const ParolaCevabi& alanlar) {
    ParolaPenceresi pencere(QStringLiteral("Arşiv için parola belirleyin"), bilgi, QStringLiteral("Sıkıştır"), true);
    pencere.parola()->setText(alanlar.parola);
    pencere.tekrar()->setText(alanlar.tekrar);
    if (onde(pencere) != QDialog::Accepted) return std::nullopt;
    return ParolaCevabi{pencere.parola()->text(), pencere.tekrar()->text()};
}

std::optional<QString> MasaustuSorucu::cikarmaParolasi(const QString& mesaj, const QString& bilgi) {
    ParolaPenceresi pencere(mesaj, bilgi, QStringLiteral("Aç"), false);
    if (onde(pencere) != QDialog::Accepted) return std::nullopt;
    return pencere.parola()->text();
}

std::optional<fs::path> MasaustuSorucu::kayitPaneli(const QString& baslik, const QString& onerilenAd,
                                                    const fs::path& klasor) {
    QFileDialog panel(nullptr, baslik, QDir(metin(klasor)).filePath(onerilenAd));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    panel.selectFile(onerilenAd);
    if (onde(panel) != QDialog::Accepted || panel.selectedFiles().isEmpty()) return std::nullopt;
    return yol(panel.selectedFiles().front());
}

std::optional<fs::path> MasaustuSorucu::klasorPaneli(const QString& baslik, const QString& dugme,
                                                     const fs::path& klasor) {
    QFileDialog panel(nullptr, baslik, metin(klasor));
    // Qt's own dialog: Turkish like every other window, whatever the desktop's language.
    panel.setOption(QFileDialog::DontUseNativeDialog);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly);
    panel.setLabelText(QFileDialog::Accept, dugme);
    if (onde(panel) != QDialog::Accepted || panel.selectedFiles().isEmpty()) return std::nullopt;
    return yol(panel.selectedFiles().front());
}

std::vector<fs::path> MasaustuSorucu::dosyaPaneli(const QString& baslik, const QString& dugme, bool klasorlerDe) {
    std::unique_ptr<QFileDialog> panel = klasorlerDe ? std::make_unique<DosyaVeKlasorPaneli>(nullptr, baslik)
                                                     : std::make_unique<QFileDialog>(nullptr, baslik);
    if (klasorlerDe) panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setFileMode(QFileDialog::ExistingFiles);
    panel->setLabelText(QFileDialog::Accept, dugme);
    std::vector<fs::path> secilen;
    if (onde(*panel) == QDialog::Accepted)
        for (const QString& s : panel->selectedFiles()) secilen.push_back(yol(s));
    return secilen;
}
