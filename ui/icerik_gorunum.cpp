#include "icerik_gorunum.h"

#include "erisim.h"
#include "gorev.h"
#include "icerik_modeli.h"
#include "metin.h"
#include "motor.h"
#include "simge.h"
#include "sorucu.h"
#include "tema.h"
#include "uygulama.h"
#include "zerdo_dugme.h"

#include <malloc.h>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <set>

namespace fs = std::filesystem;

namespace {

QString yazi(const std::string& s) { return QString::fromStdString(s); }

const QString boyutAnahtari = QStringLiteral("icerikPenceresi/boyut");

// The size the window had when last closed, kept beside the settings.
QSettings ayarlar(const Uygulama& u) { return QSettings(u.ayarDosyasi(), QSettings::IniFormat); }

}  // namespace

IcerikGorunum::IcerikGorunum(const fs::path& arsiv, Uygulama& u, Sorucu& sorucu,
                             std::function<void(const fs::path&)> ac, QWidget* ebeveyn)
    : QWidget(ebeveyn),
      arsiv_(arsiv),
      u_(u),
      sorucu_(sorucu),
      ac_(std::move(ac)),
      surec_(std::make_shared<Surec>()),
      model_(new IcerikModeli(this)) {
    erisim::rolVer(this, QAccessible::Window);  // read as a window (a frame), not a bare pane
    setWindowTitle(yazi(arsiv_.filename().string()) + QStringLiteral(" — İçine Bak"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(480, 320);

    baslik_ = new QLabel(yazi(metin::gorunur(arsiv_.filename().string())), this);
    baslik_->setFont(Tema::f(15, QFont::Bold));
    baslik_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    baslik_->setFocusPolicy(Qt::NoFocus);
    ozet_ = new QLabel(QStringLiteral("İçindekiler okunuyor…"), this);
    ozet_->setFont(Tema::f(12));
    ozet_->setAccessibleName(QStringLiteral("Özet"));

    arama_ = new QLineEdit(this);
    arama_->setPlaceholderText(QStringLiteral("Ara"));
    arama_->setAccessibleName(QStringLiteral("Ara"));
    arama_->setAccessibleDescription(QStringLiteral("Yazdıkça yalnız adında bu metin geçen öğeler gösterilir."));
    arama_->setClearButtonEnabled(true);
    arama_->setFont(Tema::f(12.5));
    // The field's two buttons are read by their actions' texts: unnamed, a screen reader says
    // only "button".
    arama_
        ->addAction(QIcon(simge::ciz(QStringLiteral("magnifyingglass"), Tema::soluk, 14, devicePixelRatioF())),
                    QLineEdit::LeadingPosition)
        ->setText(QStringLiteral("Ara"));
    if (auto* temizle = arama_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        temizle->setText(QStringLiteral("Aramayı temizle"));
    connect(arama_, &QLineEdit::textChanged, this, [this](const QString& s) { model_->suz(s); });

    agac_ = new QTreeView(this);
    agac_->setModel(model_);
    agac_->setAccessibleName(QStringLiteral("Arşivin içindekiler"));
    agac_->setUniformRowHeights(true);
    agac_->setSortingEnabled(true);
    agac_->sortByColumn(IcerikModeli::ad, Qt::AscendingOrder);
    agac_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    agac_->setSelectionBehavior(QAbstractItemView::SelectRows);
    agac_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    agac_->setAllColumnsShowFocus(true);
    agac_->setFont(Tema::f(12.5));
    agac_->header()->setStretchLastSection(false);
    agac_->header()->setSectionResizeMode(IcerikModeli::ad, QHeaderView::Stretch);
    agac_->header()->resizeSection(IcerikModeli::boyut, 72);
    agac_->header()->resizeSection(IcerikModeli::sikismis, 104);
    agac_->header()->resizeSection(IcerikModeli::degistirilme, 124);
    agac_->setTextElideMode(Qt::ElideMiddle);  // a path's end tells entries apart
    // Enter opens a file as a double-click does; the tree's own keys move and expand.
    connect(agac_, &QTreeView::activated, this, [this](const QModelIndex& i) {
        if (!model_->klasorMu(i)) dosyayiAc(i);
    });
    connect(agac_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { secili_->setEnabled(listelendi_ && agac_->selectionModel()->hasSelection()); });
    arama_->installEventFilter(this);

    durum_ = new QLabel(this);
    durum_->setFont(Tema::f(11.5));
    durum_->setWordWrap(true);
    durum_->setAccessibleName(QStringLiteral("Durum"));
    secili_ = new ZerdoDugme(QStringLiteral("Seçilenleri çıkar…"), false, false, this);
    tumu_ = new ZerdoDugme(QStringLiteral("Tümünü çıkar"), true, false, this);
    secili_->setEnabled(false);
    connect(secili_, &ZerdoDugme::clicked, this, &IcerikGorunum::secilenleriCikar);
    connect(tumu_, &ZerdoDugme::clicked, this, &IcerikGorunum::tumunuCikar);

    auto* ust = new QVBoxLayout;
    ust->setSpacing(2);
    ust->addWidget(baslik_);
    ust->addWidget(ozet_);
    auto* alt = new QHBoxLayout;
    alt->setSpacing(10);
    alt->addWidget(durum_, 1);
    alt->addWidget(secili_);
    alt->addWidget(tumu_);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(20, 18, 20, 16);
    duzen->setSpacing(12);
    duzen->addLayout(ust);
    duzen->addWidget(arama_);
    duzen->addWidget(agac_, 1);
    duzen->addLayout(alt);
    setTabOrder(arama_, agac_);
    setTabOrder(agac_, secili_);
    setTabOrder(secili_, tumu_);

    const QSize boyut = ayarlar(u_).value(boyutAnahtari).toSize();
    resize(boyut.isValid() ? boyut.expandedTo(minimumSize()) : sizeHint());
    // The files opened from here go with the program, however it ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { gecici_.reset(); });
    listele();
}

IcerikGorunum::~IcerikGorunum() { surec_->iptal(); }

QSize IcerikGorunum::sizeHint() const { return {720, 520}; }

std::optional<fs::path> IcerikGorunum::geciciKlasor() const {
    if (!gecici_) return std::nullopt;
    return fs::path(gecici_->path().toStdString());
}

bool IcerikGorunum::eventFilter(QObject* nesne, QEvent* olay) {
    // Arrow down from the search field goes on into the results.
    if (nesne == arama_ && olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Down &&
        model_->rowCount() > 0) {
        agac_->setFocus();
        if (!agac_->currentIndex().isValid()) agac_->setCurrentIndex(model_->index(0, 0));
        return true;
    }
    return QWidget::eventFilter(nesne, olay);
}

void IcerikGorunum::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Tema::kart);
}

void IcerikGorunum::closeEvent(QCloseEvent* olay) {
    ayarlar(u_).setValue(boyutAnahtari, size());
    surec_->iptal();
    gecici_.reset();
    QWidget::closeEvent(olay);
}

void IcerikGorunum::listele() {
    listelendi_ = false;
    durum_->setText(QStringLiteral("Okunuyor…"));
    const QPointer<IcerikGorunum> pencere(this);
    gorev::isciler().start([pencere, surec = surec_, arsiv = arsiv_, parola = parola_] {
        std::shared_ptr<ArsivListesi> liste;
        std::exception_ptr hata;
        try {
            liste = std::make_shared<ArsivListesi>(Motor::listele(arsiv, parola, *surec));
        } catch (...) {
            hata = std::current_exception();
        }
        // The window is looked for on the main thread only: it may be gone by then.
        gorev::anaIpliktecalistir(QCoreApplication::instance(), [pencere, liste, hata] {
            if (pencere) pencere->listeGeldi(liste, hata);
        });
    });
}

void IcerikGorunum::listeGeldi(std::shared_ptr<ArsivListesi> liste, std::exception_ptr hata) {
    if (hata) {
        MotorHatasi::Tur tur = MotorHatasi::Tur::hata;
        QString aciklama;
        try {
            std::rethrow_exception(hata);
        } catch (const MotorHatasi& h) {
            tur = h.tur();
            aciklama = yazi(h.aciklama());
        } catch (const std::exception& h) {
            aciklama = QString::fromLocal8Bit(h.what());
        }
        if (tur == MotorHatasi::Tur::parolaGerekli || tur == MotorHatasi::Tur::yanlisParola) {
            // The questions and retries of extraction.
            durum_->setText(QStringLiteral("Parola bekleniyor…"));
            const auto cevap =
                tur == MotorHatasi::Tur::parolaGerekli
                    ? sorucu_.cikarmaParolasi("“" + yazi(arsiv_.filename().string()) + "” parolalı",
                                              QStringLiteral("Arşivin içine bakmak için parolayı girin."))
                    : sorucu_.cikarmaParolasi(QStringLiteral("Parola yanlış"),
                                              QStringLiteral("Tekrar deneyin. Büyük/küçük harf ve Türkçe "
                                                             "karakterlere dikkat edin."));
            if (cevap && !cevap->isEmpty()) {
                parola_ = cevap->toStdString();
                listele();
                return;
            }
            aciklama = QStringLiteral("Parola girilmedi.");
        }
        listelendi_ = true;
        ozet_->setText(QStringLiteral("İçindekiler gösterilemiyor."));
        durum_->setText(aciklama);
        durum_->setStyleSheet(QStringLiteral("color: %1").arg(Tema::kirmizi.name()));
        emit listelemeBitti();
        return;
    }
    model_->yukle(std::move(*liste));
    // What building the tree took (the listing's chunks, the name table) goes back to the system,
    // not kept for the next large archive.
    ::malloc_trim(0);
    listelendi_ = true;
    ozetiYaz();
    durum_->clear();
    agac_->setFocus();
    if (model_->rowCount() > 0) agac_->setCurrentIndex(model_->index(0, 0));
    emit listelemeBitti();
}

void IcerikGorunum::ozetiYaz() {
    const ArsivListesi& l = model_->liste();
    QStringList parcalar;
    QString bicim = yazi(l.bicim).toUpper();
    if (l.akistan) bicim = QStringLiteral("TAR (") + yazi(Motor::uzantisi(arsiv_)).toUpper() + ")";
    if (!bicim.isEmpty()) parcalar << bicim;
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    parcalar << turkce.toString(static_cast<qulonglong>(l.toplamGirdi)) + QStringLiteral(" öğe");
    parcalar << yazi(Motor::boyut(l.toplamBoyut));
    if (l.parolali || l.adlarGizli) parcalar << QStringLiteral("parolalı");
    if (l.kati) parcalar << QStringLiteral("katı");
    QString s = parcalar.join(QStringLiteral(" · "));
    if (l.kesik())
        s += QStringLiteral(" — ilk ") + turkce.toString(static_cast<qulonglong>(l.girdiler.size())) +
             QStringLiteral(" öğe gösteriliyor");
    ozet_->setText(s);
    ozet_->setAccessibleDescription(s);
}

void IcerikGorunum::tumunuCikar() { u_.arsivCikar(arsiv_, false, std::nullopt); }

void IcerikGorunum::secilenleriCikar() {
    std::set<std::string> yollar;
    for (const QModelIndex& i : agac_->selectionModel()->selectedRows()) yollar.insert(model_->yol(i));
    if (yollar.empty()) return;
    const auto klasor =
        sorucu_.klasorPaneli("“" + yazi(arsiv_.filename().string()) + "” içinden seçilenler nereye çıkarılsın?",
                             QStringLiteral("Buraya Çıkar"), arsiv_.parent_path());
    if (!klasor) return;
    u_.secilenleriCikar(arsiv_, {yollar.begin(), yollar.end()}, *klasor, parola_);
}

void IcerikGorunum::dosyayiAc(const QModelIndex& i) {
    if (!i.isValid() || model_->klasorMu(i)) return;
    if (!gecici_) {
        gecici_ = std::make_unique<QTemporaryDir>();  // the user's own: mode 0700
        if (!gecici_->isValid()) {
            gecici_.reset();
            durum_->setText(QStringLiteral("Geçici klasör oluşturulamadı."));
            return;
        }
    }
    const std::string yol = model_->yol(i);
    const fs::path klasor = fs::path(gecici_->path().toStdString());
    durum_->setText(QStringLiteral("Açılıyor…"));
    const QPointer<IcerikGorunum> pencere(this);
    gorev::isciler().start([pencere, surec = surec_, arsiv = arsiv_, parola = parola_, yol, klasor] {
        QString hata;
        fs::path dosya;
        try {
            const fs::path cikan = Motor::cikar(arsiv, klasor, parola, *surec, {}, {yol});
            // The file alone, wherever its path put it; read-only, so that nobody takes the copy
            // for the archive's own.
            for (const auto& g : fs::recursive_directory_iterator(cikan))
                if (g.is_regular_file() && !g.is_symlink()) {
                    fs::permissions(g.path(), fs::perms::owner_read, fs::perm_options::replace);
                    if (dosya.empty()) dosya = g.path();
                }
        } catch (const MotorHatasi& h) {
            hata = yazi(h.aciklama());
        } catch (const std::exception& h) {
            hata = QString::fromLocal8Bit(h.what());
        }
        gorev::anaIpliktecalistir(QCoreApplication::instance(), [pencere, hata, dosya] {
            if (!pencere) return;
            if (!hata.isEmpty() || dosya.empty()) {
                pencere->durum_->setText(hata.isEmpty() ? QStringLiteral("Dosya çıkarılamadı.") : hata);
                return;
            }
            pencere->durum_->clear();
            if (pencere->ac_) pencere->ac_(dosya);
            emit pencere->dosyaAcildi(QString::fromStdString(dosya.string()));
        });
    });
}
