#pragma once
// One job's row in the progress window: status icon, the quoted title with what is happening,
// a progress bar while it works, its message and note, and one button (stop, or show the
// product in the file manager). Follows the job's change signals at once. Main thread only.

#include <QColor>
#include <QWidget>

class Is;
class IlerlemeCubugu;
class KisalanEtiket;
class Masaustu;
class QLabel;
class SimgeDugme;
class SimgeEtiketi;
class Uygulama;

class IsSatiri : public QWidget {
    Q_OBJECT
public:
    IsSatiri(Is& is, Uygulama& u, Masaustu& masaustu, QWidget* ebeveyn = nullptr);

    Is& is() const { return i_; }
    // Derived from the job: the status icon's name and colour, and the full (unshortened) title.
    QString simge() const;
    QColor renk() const;
    QString baslik() const;
    // What the title, the bar and the button show now (the button: null when there is none).
    KisalanEtiket* baslikEtiketi() const { return baslik_; }
    IlerlemeCubugu* cubuk() const { return cubuk_; }
    QLabel* mesajEtiketi() const { return mesaj_; }
    QLabel* notEtiketi() const { return not_; }
    SimgeDugme* dugme() const { return dugme_; }

signals:
    // The row's button was made anew, or went.
    void dugmeDegisti();

private:
    void yenile();
    void eskiDugmeyiKaldir(SimgeDugme* eski);
    QString sonek() const;

    Is& i_;
    Uygulama& u_;
    Masaustu& masaustu_;
    SimgeEtiketi* simge_;
    KisalanEtiket* baslik_;
    IlerlemeCubugu* cubuk_;
    QLabel* mesaj_;
    QLabel* not_;
    SimgeDugme* dugme_ = nullptr;  // rebuilt when the kind of button changes
};
