#pragma once
// The update strip at the top of the main window: "Yeni sürüm … yayında" and "İndir", shown only
// while the notice feed offers an update. Main thread only.

#include <QWidget>

class Duyuru;
class QLabel;

class GuncellemeSeridi : public QWidget {
    Q_OBJECT
public:
    explicit GuncellemeSeridi(Duyuru& duyuru, QWidget* ebeveyn = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void yenile();

    Duyuru& duyuru_;
    QLabel* yazi_;
};
