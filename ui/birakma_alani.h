#pragma once
// The main window's drop zone: the logo, the rule "archives are extracted, everything else is
// compressed", the two buttons, and a dashed frame that lights up while files hover over it.
// A drop hands the dropped files to the model once. Main thread only.

#include <QWidget>

class Uygulama;

class BirakmaAlani : public QWidget {
    Q_OBJECT
public:
    explicit BirakmaAlani(Uygulama& u, QWidget* ebeveyn = nullptr);

    // True while a drag that carries files hovers over the zone.
    bool hedefte() const { return hedefte_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void dragEnterEvent(QDragEnterEvent*) override;
    void dragLeaveEvent(QDragLeaveEvent*) override;
    void dropEvent(QDropEvent*) override;

private:
    void setHedefte(bool hedefte);

    Uygulama& u_;
    bool hedefte_ = false;
};
