#pragma once
// The contents window of one archive: its name and a summary line, a search field that filters as
// you type, the tree of its entries (Ad, Boyut, Sıkıştırılmış, Değiştirilme; folders first,
// sortable), and "Seçilenleri çıkar…" / "Tümünü çıkar". The listing runs on a worker thread and
// is cancelled when the window goes; names that need a password are asked for as extraction asks.
// A double-clicked file is extracted into a private temporary folder of this window (removed
// with it, or when the program ends) and opened read-only with the desktop's application.
// Main thread only.

#include "arsiv_listesi.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IcerikModeli;
class QLabel;
class QLineEdit;
class QTemporaryDir;
class QTreeView;
class Sorucu;
class Surec;
class Uygulama;
class ZerdoDugme;

class IcerikGorunum : public QWidget {
    Q_OBJECT
public:
    // `ac`: opens an extracted file with the desktop's application for it (a test records it).
    IcerikGorunum(const std::filesystem::path& arsiv, Uygulama& u, Sorucu& sorucu,
                  std::function<void(const std::filesystem::path&)> ac, QWidget* ebeveyn = nullptr);
    ~IcerikGorunum() override;

    const std::filesystem::path& arsiv() const { return arsiv_; }
    IcerikModeli* model() const { return model_; }
    QTreeView* agac() const { return agac_; }
    QLineEdit* arama() const { return arama_; }
    QLabel* ozet() const { return ozet_; }
    QLabel* durum() const { return durum_; }
    ZerdoDugme* seciliDugmesi() const { return secili_; }
    ZerdoDugme* tumuDugmesi() const { return tumu_; }
    // Whether the listing has ended (shown, failed or declined).
    bool listelendi() const { return listelendi_; }
    // The private folder of opened files, while there is one.
    std::optional<std::filesystem::path> geciciKlasor() const;

    // The actions, as the buttons and a double-click call them.
    void tumunuCikar();
    void secilenleriCikar();
    void dosyayiAc(const QModelIndex& i);

    QSize sizeHint() const override;

signals:
    void listelemeBitti();
    void dosyaAcildi(const QString& yol);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;

private:
    void listele();
    void listeGeldi(std::shared_ptr<ArsivListesi> liste, std::exception_ptr hata);
    void ozetiYaz();

    const std::filesystem::path arsiv_;
    Uygulama& u_;
    Sorucu& sorucu_;
    std::function<void(const std::filesystem::path&)> ac_;
    std::shared_ptr<Surec> surec_;
    std::optional<std::string> parola_;
    bool listelendi_ = false;
    std::unique_ptr<QTemporaryDir> gecici_;

    IcerikModeli* model_;
    QLabel* baslik_;
    QLabel* ozet_;
    QLineEdit* arama_;
    QTreeView* agac_;
    QLabel* durum_;
    ZerdoDugme* secili_;
    ZerdoDugme* tumu_;
};
