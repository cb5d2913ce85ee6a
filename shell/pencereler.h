#pragma once
// The window manager: the one place where the application's windows are created, reused, placed
// and closed, and where the application decides to quit by itself after a job that arrived from
// outside. One per desktop run, made by the program's start-up; main thread only.

#include "menuler.h"

#include <QHash>
#include <QHashFunctions>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

class QDialog;
class SagTik;
class Uygulama;
namespace Yerlesim {
class EkrandaTut;
}

// The application's windows.
enum class Pencere { ana, ilerleme, ayarlar, hakkinda, geri };
inline size_t qHash(Pencere pencere, size_t tohum = 0) noexcept { return ::qHash(int(pencere), tohum); }

class Pencereler : public QObject {
public:
    // The windows show `model`'s jobs and turn on `sagTik`; both outlive this object.
    Pencereler(Uygulama& model, SagTik& sagTik, QObject* ebeveyn = nullptr);
    // Closes every window it made.
    ~Pencereler() override;

    // Makes the content of a window; called once, when that window is first created.
    using Icerik = std::function<QWidget*()>;
    // Installs the content maker for a window, before that window is first shown. Without one the
    // window holds a plain placeholder of its view's size.
    void icerikKaydet(Pencere pencere, Icerik uretici);

    // The contents window of an archive, made by `uretici` (the view registers it, before the
    // first one is asked for): one window per archive; asked again, the open one comes forward.
    using IcerikPenceresi = std::function<QWidget*(const std::filesystem::path& arsiv)>;
    void icineBakKaydet(IcerikPenceresi uretici);
    void icineBak(const std::filesystem::path& arsiv);

    // Shows the main window; from now on the process quits by itself only when no window is left and
    // no job runs.
    void anaGoster();
    // Shows the progress window above normal windows; placed near the top of the screen when it is
    // not visible yet, left where it is otherwise.
    void ilerlemeGoster();
    // The progress view's close control: hides the window, clears finished jobs, may quit.
    void ilerlemeKapat();
    // The queue found no waiting job: shows failures, or hides the progress window 2.5 s after an
    // all-successful run (and may quit).
    void kuyrukBitti();
    void ayarlariAc();
    void hakkindaAc();
    // A new, empty feedback window each time; the previous one is closed.
    void geriBildirimAc();
    // Shows `diyalog` modally and returns its result code. Every question of the application goes
    // through here: it opens above all our windows, the floating progress window included, takes the
    // keyboard focus, and belongs to the progress window while that is visible (else to the window the
    // user works in, else to the main window).
    int diyalogGoster(QDialog& diyalog);
    // Turns on the file manager's context menu for this user; `tamam` later receives whether it is on.
    void sagTikEtkinlestir(std::function<void(bool)> tamam);
    // The menu commands every window carries.
    const Menuler& menuler() const { return menuler_; }
    // Whether the main window was ever requested in this process.
    bool anaAcildi() const { return anaAcildi_; }

    // The window, or none if it was never made.
    QWidget* pencere(Pencere pencere) const { return pencereler_.value(pencere); }
    // Whether any stored window is visible.
    bool gorunenVar() const;

private:
    QWidget* olustur(Pencere anahtar);
    QWidget* getir(Pencere anahtar);
    void cikilsinMi();
    QWidget* diyalogSahibi() const;

    Uygulama& model_;
    SagTik& sagTik_;
    Menuler menuler_;
    QHash<Pencere, Icerik> icerikler_;
    IcerikPenceresi icineBakUretici_;
    QHash<Pencere, QPointer<QWidget>> pencereler_;     // the only owner of each window
    QHash<QString, QPointer<QWidget>> acikIcerikler_;  // the contents windows, by archive path
    bool anaAcildi_ = false;
    Yerlesim::EkrandaTut* ilerlemeyiTutan_ = nullptr;  // owned by the progress window, made with it
};
