#pragma once
// The feedback window's content, 440 wide: the kind of message, the message, an optional reply
// address, and "Gönder" with the outcome in the status line. Each window starts empty.
// Main thread only.

#include <QWidget>

class Duyuru;
class ParcaliSecici;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class ZerdoDugme;

class GeriBildirimGorunum : public QWidget {
    Q_OBJECT
public:
    explicit GeriBildirimGorunum(Duyuru& duyuru, QWidget* ebeveyn = nullptr);

    // The form's values and parts, for tests and the screenshot tool.
    QString tur() const;
    QString mesaj() const;
    QString eposta() const;
    QString durum() const { return durum_; }
    bool gonderiliyor() const { return gonderiliyor_; }
    bool bitti() const { return bitti_; }
    ParcaliSecici* turSecici() const { return turSecici_; }
    QPlainTextEdit* mesajAlani() const { return mesajAlani_; }
    QLineEdit* epostaAlani() const { return epostaAlani_; }
    QLabel* durumEtiketi() const { return durumEtiketi_; }
    ZerdoDugme* gonder() const { return gonder_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void gonderimiBaslat();
    void yenile();

    Duyuru& duyuru_;
    QString durum_;              // the status line: an error, or the thank-you
    bool gonderiliyor_ = false;  // a submission is under way
    bool bitti_ = false;         // the message was delivered; final
    ParcaliSecici* turSecici_;
    QPlainTextEdit* mesajAlani_;
    QLineEdit* epostaAlani_;
    QLabel* durumEtiketi_;
    ZerdoDugme* gonder_;
};
