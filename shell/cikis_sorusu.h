#pragma once
// The confirmation asked when the user quits while a job is unfinished: "Bir işlem sürüyor",
// what quitting does to the job, and "Devam et" (the default, also Escape) or "Çık".
// Main thread only.

#include <QMessageBox>

class QPushButton;

class CikisSorusu : public QMessageBox {
    Q_OBJECT
public:
    explicit CikisSorusu(QWidget* ebeveyn = nullptr);

    QPushButton* devam() const { return devam_; }
    QPushButton* cik() const { return cik_; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QPushButton* devam_;
    QPushButton* cik_;
};
