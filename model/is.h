#pragma once
// One job the user asked for: compress some items or extract one archive. Main thread only;
// views observe the published fields through their change signals.

#include "ayar_turleri.h"
#include "motor.h"

#include <QObject>
#include <QString>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class IsTuru { sikistir, cikar };
enum class IsDurumu { sirada, calisiyor, dogrulaniyor, bitti, hata, iptal };

class Is : public QObject {
    Q_OBJECT
    Q_PROPERTY(IsDurumu durum READ durum WRITE setDurum NOTIFY durumDegisti)
    Q_PROPERTY(double ilerleme READ ilerleme WRITE setIlerleme NOTIFY ilerlemeDegisti)
    Q_PROPERTY(QString mesaj READ mesaj WRITE setMesaj NOTIFY mesajDegisti)
    // "not" is a C++ keyword (an alternative token for "!"), so the property keeps the name and
    // its accessors are notMetni/setNot.
    Q_PROPERTY(QString not READ notMetni WRITE setNot NOTIFY notDegisti)
    // The product's path as shown (bytes that are not UTF-8 as U+FFFD); empty while there is none.
    Q_PROPERTY(QString sonuc READ sonuc NOTIFY sonucDegisti)

public:
    Is(IsTuru turu, std::vector<std::filesystem::path> ogeleri, SikistirmaAyari ayari,
       std::optional<std::filesystem::path> hedefi, QObject* ebeveyn = nullptr);

    // Fixed after construction.
    const IsTuru tur;
    // The items, shared with the worker threads of the job's flow without a copy (a large
    // selection is costly to copy); they may outlive the job.
    const std::shared_ptr<const std::vector<std::filesystem::path>> paylasilanOgeler;
    const std::vector<std::filesystem::path>& ogeler;
    const SikistirmaAyari ayar;

    // Not published; set by the creator and the flows.
    std::optional<std::filesystem::path> hedef;  // archive to write, or folder to extract into
    std::optional<std::string> parola;           // extraction: the password typed in the prompt
    std::vector<std::string> secilenler;         // extraction: only these entries (empty: all)
    std::shared_ptr<Surec> surec;                // set when the job starts; used to cancel
    SonraEylem sonra = SonraEylem::birak;
    bool eksik = false;  // the result lacks some of what was asked: files left out, a request cut short

    // Ends the job with what a flow caught: `iptal` with "İptal edildi." for a cancellation,
    // else `hata` with the error's Turkish text.
    void hataylaBitir(const std::exception_ptr& hata);

    // "rapor.pdf", "3 öğe", or the archive's name ("Arşiv" when there is none).
    QString baslik() const;
    bool bitmisMi() const;

    IsDurumu durum() const { return durum_; }
    double ilerleme() const { return ilerleme_; }
    QString mesaj() const { return mesaj_; }
    QString notMetni() const { return not_; }
    QString sonuc() const;
    // The product itself, byte for byte (to act on, never to show); empty while there is none.
    const std::filesystem::path& sonucYolu() const { return sonuc_; }
    void setDurum(IsDurumu);
    void setIlerleme(double);
    void setMesaj(const QString&);
    void setNot(const QString&);
    // Adds a sentence to the note, after what it already says.
    void notEkle(const QString&);
    void setSonuc(const std::filesystem::path&);

signals:
    void durumDegisti();
    void ilerlemeDegisti();
    void mesajDegisti();
    void notDegisti();
    void sonucDegisti();

private:
    IsDurumu durum_ = IsDurumu::sirada;
    double ilerleme_ = 0;
    QString mesaj_, not_;
    std::filesystem::path sonuc_;
};

// The engine error's case behind a caught exception, if it is one.
std::optional<MotorHatasi::Tur> motorHatasiTuru(const std::exception_ptr& hata);
