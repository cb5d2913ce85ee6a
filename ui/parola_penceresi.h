#pragma once
// The password alert: a bold question, an explanation, one password field (extraction) or two
// (compression: "Parola" and "Parola (tekrar)", 260 × 24 each), the confirming button and
// "Vazgeç". It only collects the answer; the model checks it. Main thread only.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class ParolaPenceresi : public QDialog {
    Q_OBJECT
public:
    ParolaPenceresi(const QString& mesaj, const QString& bilgi, const QString& onay, bool tekrarli,
                    QWidget* ebeveyn = nullptr);

    QLineEdit* parola() const { return parola_; }
    QLineEdit* tekrar() const { return tekrar_; }  // null in the one-field alert
    QLabel* soru() const { return soru_; }
    QLabel* bilgi() const { return bilgi_; }
    QPushButton* onay() const { return onay_; }
    QPushButton* vazgec() const { return vazgec_; }

private:
    QLineEdit* parola_;
    QLineEdit* tekrar_ = nullptr;
    QLabel* soru_;
    QLabel* bilgi_;
    QPushButton* onay_;
    QPushButton* vazgec_;
};
