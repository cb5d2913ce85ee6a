#pragma once
// The about window's content, 460 wide: logo, name and version line, what the product is, the
// engine's credit with the way to the licence texts, and the maker's line with "Ürün sayfası".
// Main thread only.

#include <QWidget>

class QLabel;

class HakkindaGorunum : public QWidget {
    Q_OBJECT
public:
    // `programKlasoru`: the executable's folder, where the licence texts and the bundled engine
    // are looked for.
    explicit HakkindaGorunum(const QString& programKlasoru, QWidget* ebeveyn = nullptr);

    QLabel* surum() const { return surum_; }
    QLabel* kredi() const { return kredi_; }
    QLabel* yapimci() const { return yapimci_; }
    // The licence folder the credit points to.
    QString lisansKlasoru() const { return lisansKlasoru_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* surum_;
    QLabel* kredi_;
    QLabel* yapimci_;
    QString lisansKlasoru_;
};
