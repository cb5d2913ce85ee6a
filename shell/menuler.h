#pragma once
// The application's menu commands with their titles and Ctrl shortcuts, and the menu bar that
// shows them in their groups. Made once by the window manager; main thread only.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class Pencereler;
class QAction;
class QMenuBar;
class QWidget;
class Uygulama;

class Menuler : public QObject {
public:
    // The commands act on `pencereler` and `model`, which outlive this object.
    Menuler(Pencereler& pencereler, Uygulama& model, QObject* ebeveyn = nullptr);

    // Every command, in menu order; each window carries them so their shortcuts work in it.
    const QList<QAction*>& eylemler() const { return hepsi_; }
    // A menu bar for `pencere` with the commands grouped under "Zerdo Arşiv", "Dosya" and "Yardım".
    // Where the desktop exports a global menu bar, Qt shows it there instead.
    QMenuBar* menuCubugu(QWidget* pencere) const;

private:
    QAction* eylem(const QString& baslik, const QKeySequence& kisayol, std::function<void()> yap);

    // Application information and settings.
    QAction* hakkinda_;
    QAction* ayarlar_;
    QAction* cik_;
    // New items.
    QAction* sikistir_;
    QAction* parolayla_;
    QAction* cikar_;
    QAction* icineBak_;
    QAction* ana_;
    // Help.
    QAction* sayfa_;
    QAction* geriBildirim_;
    QList<QAction*> hepsi_;
};
