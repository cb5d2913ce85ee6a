// The extraction job: its creation with the destination, its run with the password loop, and
// the after-action on every volume of the archive.
#include "uygulama.h"

namespace fs = std::filesystem;

namespace {
QString metin(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Extraction goes beside the archive unless the setting says otherwise; a true `sor` forces the
// folder panel even when the setting names a folder. Declining the panel queues nothing.
void Uygulama::arsivCikar(const fs::path& verilen, bool sor, std::optional<SonraEylem> sonra) {
    const fs::path arsiv = mutlakYol(verilen);
    fs::path yer = arsiv.parent_path();
    if (cikarmaYeri() == KayitYeri::sor || sor) {
        if (!sorucu_) return;  // nobody to ask: as if declined
        auto secilen = sorucu_->klasorPaneli("“" + metin(arsiv.filename().string()) + "” nereye açılsın?",
                                             QStringLiteral("Buraya Aç"), yer);
        if (!secilen) return;
        yer = mutlakYol(*secilen);
    } else if (cikarmaYeri() == KayitYeri::klasor) {
        yer = klasorYolu(cikarmaKlasoru());
    }
    auto* is = new Is(IsTuru::cikar, {arsiv}, SikistirmaAyari{}, yer);
    // An after-action given by the caller wins over the extraction setting.
    is->sonra = sonra.value_or(cikarSonra());
    kuyrugaEkle(is);
}

void Uygulama::secilenleriCikar(const fs::path& arsiv, std::vector<std::string> secilenler, const fs::path& klasor,
                                const std::optional<std::string>& parola) {
    auto* is = new Is(IsTuru::cikar, {mutlakYol(arsiv)}, SikistirmaAyari{}, mutlakYol(klasor));
    is->secilenler = std::move(secilenler);
    is->parola = parola;
    kuyrugaEkle(is);  // never an after-action: the rest of the archive is still in it
}

// Runs the engine on a worker thread and retries for as long as it reports a missing or wrong
// password and the user gives one; any other failure ends the job through hataylaBitir.
Gorev Uygulama::calistirCikar(Is* is) {
    if (!is->hedef || is->ogeler.empty()) co_return;
    const fs::path arsiv = is->ogeler.front();
    const fs::path klasor = *is->hedef;
    // Kept on the job so that iptal can reach it while the worker holds its own reference.
    auto surec = std::make_shared<Surec>();
    is->surec = surec;
    is->setDurum(IsDurumu::calisiyor);
    is->setIlerleme(0);
    is->setMesaj(QStringLiteral("Açılıyor…"));
    auto ilerleme = gorev::anaIpliktenIlerleme(is, [is](double f) { is->setIlerleme(f); });

    fs::path sonuc;
    for (;;) {
        std::exception_ptr hata;
        try {
            // The password and the chosen entries are copied at each attempt, so a password stored
            // on the job below is what the next attempt uses.
            auto cikarma = gorev::arkaPlanda([=, parola = is->parola, secilenler = is->secilenler] {
                return Motor::cikar(arsiv, klasor, parola, *surec, ilerleme, secilenler);
            });
            sonuc = co_await cikarma;
            break;
        } catch (...) {
            hata = std::current_exception();
        }
        const auto tur = motorHatasiTuru(hata);
        if (tur != MotorHatasi::Tur::parolaGerekli && tur != MotorHatasi::Tur::yanlisParola) {
            is->hataylaBitir(hata);
            co_return;
        }
        is->setMesaj(QStringLiteral("Parola bekleniyor…"));
        std::optional<QString> cevap;
        if (sorucu_)
            cevap = tur == MotorHatasi::Tur::parolaGerekli
                        ? sorucu_->cikarmaParolasi("“" + metin(arsiv.filename().string()) + "” parolalı",
                                                   QStringLiteral("Arşivi açmak için parolayı girin."))
                        : sorucu_->cikarmaParolasi(QStringLiteral("Parola yanlış"),
                                                   QStringLiteral("Tekrar deneyin. Büyük/küçük harf ve Türkçe "
                                                                  "karakterlere dikkat edin."));
        // A declined or empty answer marks the job cancelled rather than failed.
        if (!cevap || cevap->isEmpty()) {
            is->setDurum(IsDurumu::iptal);
            is->setMesaj(QStringLiteral("Parola girilmedi."));
            co_return;
        }
        is->parola = cevap->toStdString();
        // Progress starts again from zero for the new attempt.
        is->setMesaj(QStringLiteral("Açılıyor…"));
        is->setIlerleme(0);
    }

    // The result, message and shown item use the path the engine returned rather than `klasor`.
    is->setSonuc(sonuc);
    is->setIlerleme(1);
    is->setDurum(IsDurumu::bitti);
    QString mesaj = "Açıldı: " + metin(sonuc.filename().string());
    // Cancelled once the engine was done (the user quitting, for one): the archive stays put.
    if (is->sonra != SonraEylem::birak && !surec->iptalEdildi()) {
        // The after-action covers every volume of the set, not only the archive that was chosen.
        const EylemSonucu eylem = sonrakiEylem(is->sonra, Motor::setParcalari(arsiv), klasorYolu(cikarTasiKlasoru()),
                                               QStringLiteral("arşiv"));
        mesaj += eylem.ek;
        if (!eylem.notMetni.isEmpty()) is->setNot(eylem.notMetni);
    }
    is->setMesaj(mesaj);
    if (cikarincaGoster()) masaustu_->goster({sonuc});
}
