#pragma once
// The password alert: a bold question, an explanation, one password field (extraction) or two
// (compression: "Parola" and "Parola (tekrar)", 260 × 24 each), the confirming button and
// "Vazgeç". It only collects the answer; the model checks it. Main thread only.

#include <QDialog>

class QLabel;
class QLineEdit;

class ParolaPenceresi : public QDialog {
    Q_OBJECT
public:
    ParolaPenceresi(const QString& mesaj, const QString& bilgi, const QString& onay, bool tekrarli,
                    QWidget* ebeveyn = nullptr);

    QLineEdit* parola() const { return parola_; }
    QLineEdit* tekrar() const { return tekrar_; }  // null in the one-field alert
    QLabel* bilgi() const { return bilgi_; }

private:
    QLineEdit* parola_;
    QLineEdit* tekrar_ = nullptr;
    QLabel* bilgi_;
};
