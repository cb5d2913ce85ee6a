#pragma once
// The application model: the persistent settings (KayitliAyarlar), the job list and the queue
// that runs one job at a time. Made once by the program's start-up (tests make their own); main
// thread only.

#include "ayar_turleri.h"
#include "gorev.h"
#include "is.h"
#include "kayitli_ayarlar.h"
#include "masaustu.h"
#include "sorucu.h"

#include <QList>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class Uygulama : public KayitliAyarlar {
    Q_OBJECT
    Q_PROPERTY(QList<Is*> isler READ isler NOTIFY islerDegisti)

public:
    // The application-group suite that the file-manager extension reads too.
    static const QString grup;

    // A model whose stores live under `ayarKlasoru`: the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config) for the program, a temporary one for tests. The
    // after-actions and the default opener go to `masaustu`, which outlives the model.
    Uygulama(const QString& ayarKlasoru, Masaustu& masaustu, QObject* ebeveyn = nullptr);
    ~Uygulama() override;

    // The settings file and the suite file (owner-only permissions).
    QString ayarDosyasi() const;
    QString grupDosyasi() const;

    // --- Queue ---
    QList<Is*> isler() const { return isler_; }
    // Appends a job (the model takes it), announces it (isEklendi), then starts the next waiting
    // job. The last step of every request that becomes a job.
    void kuyrugaEkle(Is* is);
    // Cancels a waiting job at once, or a running one through its Surec.
    void iptal(Is* is);
    // Cancels every unfinished job: the waiting ones at once, the running ones through their
    // Surec (their flows then end them, and the queue announces its end). Returns whether a
    // running job was told to stop.
    bool hepsiniIptalEt();
    // Removes every finished job, keeping the others in order.
    void temizle();
    // Whether any job waits or runs.
    bool calisanVar() const;
    // Whether every job in the list ended well (true for an empty list).
    bool hepsiBitti() const;
    // Whether any job failed or was cancelled.
    bool basarisizVar() const;
    bool calisiyor() const { return calisiyor_; }

    // The flow that runs one job: compression or extraction by its kind. Tests of the queue put
    // flows of their own here.
    void setAkis(std::function<Gorev(Is*)> akis) { akis_ = std::move(akis); }

    // Who shows the modal questions (none: every question counts as declined); not owned.
    void setSorucu(Sorucu* sorucu) { sorucu_ = sorucu; }

    // --- Requests that become jobs ---
    // One compression job for the items; asks for a password when `parolaSor` or the setting
    // says so. Declining a question creates no job.
    void sikistir(std::vector<std::filesystem::path> ogeler, std::optional<ArsivBicimi> bicimZorla, bool parolaSor);
    // One extraction job for the archive (any volume); `sor` forces the folder panel.
    void arsivCikar(const std::filesystem::path& arsiv, bool sor, std::optional<SonraEylem> sonra);
    // One extraction job for the given entries of the archive (paths as its listing gives them),
    // gathered in one new folder inside `klasor`; the archive itself stays where it is.
    void secilenleriCikar(const std::filesystem::path& arsiv, std::vector<std::string> secilenler,
                          const std::filesystem::path& klasor, const std::optional<std::string>& parola);
    // Archives are extracted, everything else is compressed in one job (all of it when
    // `zorlaSikistir`). Items that no longer exist are dropped.
    void ekle(std::vector<std::filesystem::path> ogeler, bool zorlaSikistir);
    // The archives among the items are extracted, one job per archive (per volume set); the
    // other items and those that no longer exist are left out.
    void yalnizArsivleriCikar(std::vector<std::filesystem::path> ogeler);
    // The open panels behind the main window's buttons and the menu commands.
    void panelleSikistir(bool parolali);
    // The open panel of "İçine Bak…": the archives chosen (other files are left out).
    std::vector<std::filesystem::path> icineBakilacaklar();
    void panelleCikar();
    // A zerdodervel: request from the file-manager extension; anything that fails a check is
    // ignored without a word. Its first enCokAdresYolu existing paths are taken; a request cut
    // so says it in its last job's note.
    void islemAdresi(const QUrl& adres);
    static constexpr std::size_t enCokAdresYolu = 500;
    // The key that authenticates the extension's requests, made once and kept in the suite
    // file (owner-only). Empty when the suite cannot be used.
    static QString eklentiAnahtari(const QString& grupDosyasi);
    QString eklentiAnahtari() const { return eklentiAnahtari(grupDosyasi()); }
    // Makes this application the default opener of the archive types; failures are silent.
    void varsayilanYap();

signals:
    void islerDegisti();
    // The file manager's "Zerdo ile İçine Bak" for an archive: its contents window is wanted.
    void icineBakIstendi(const QString& arsiv);
    // A job was appended to the list, before it may start.
    void isEklendi(Is* is);
    // The queue looked for a waiting job and found none.
    void kuyrukBitti();

private:
    void sonraki();
    static void bekleyeniIptalEt(Is* is);
    Gorev calistirSikistir(Is* is);
    Gorev calistirCikar(Is* is);
    // What an after-action adds to its job's message, and a note when there is more to tell.
    struct EylemSonucu {
        QString ek;
        QString notMetni;
    };
    EylemSonucu sonrakiEylem(SonraEylem eylem, const std::vector<std::filesystem::path>& ogeler,
                             const std::filesystem::path& tasiKlasor, const QString& ad);
    // Moves each item into `klasor` under a free name; a failed move does not stop the others.
    EylemSonucu tasi(const std::vector<std::filesystem::path>& ogeler, const std::filesystem::path& klasor,
                     const QString& ad);
    // A folder setting as a path: a relative value (a hand-edited ".") counts from the home
    // folder, so the check and the use of a folder always mean the same place.
    static std::filesystem::path klasorYolu(const QString& ayar);
    std::optional<QString> sikistirmaParolasiSor(ArsivBicimi bicim);
    std::optional<std::filesystem::path> kayitYeriSor(const std::vector<std::filesystem::path>& ogeler,
                                                      const std::string& kok, ArsivBicimi bicim, bool parcali);
    void arsivleriCikar(const std::vector<std::filesystem::path>& arsivler);

    const QString ayarKlasoru_;

    QList<Is*> isler_;
    // No job before this index waits (a job never waits again once it has left `sirada`), so a
    // long list is scanned once in all, not once per job.
    qsizetype ilkBekleyen_ = 0;
    bool calisiyor_ = false;
    std::function<Gorev(Is*)> akis_;
    Sorucu* sorucu_ = nullptr;
    Masaustu* const masaustu_;  // never null
};

// A path as the model keeps it: absolute (a relative one counts from the working folder, where
// it was checked), lexically normal, without a trailing separator. A path moved in is not copied.
std::filesystem::path mutlakYol(std::filesystem::path yol);
