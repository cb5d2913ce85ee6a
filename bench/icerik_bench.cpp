// The contents window's costs, measured on a real archive with the real window (offscreen):
//   icerik-bench liste ARŞİV            time from opening the window to its whole tree drawn, the
//                                       resident memory the listing added, and each keystroke's
//                                       filter update for a search typed letter by letter
//   icerik-bench secili ARŞİV KLASÖR AD…  selected entries extracted as the window's action does
// Prints "anahtar değer" lines for bench/icerik_karsilastir.sh.
#include "icerik_gorunum.h"
#include "icerik_modeli.h"
#include "model_yardimci.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

long yerlesikKB() {
    std::ifstream durum("/proc/self/status");
    for (std::string satir; std::getline(durum, satir);)
        if (satir.rfind("VmRSS:", 0) == 0) return std::stol(satir.substr(6));
    return -1;
}

// The heap keeps what a listing freed; a settled figure needs the allocator to give it back.
void bosalt() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

int liste(const fs::path& arsiv, const QString& aranan) {
    Ortam o;
    bosalt();
    const long once = yerlesikKB();
    QElapsedTimer saat;
    saat.start();
    auto* g = new IcerikGorunum(fs::absolute(arsiv), o.u, o.sorucu, {});
    g->show();
    bool bitti = false;
    QObject::connect(g, &IcerikGorunum::listelemeBitti, [&] { bitti = true; });
    while (!bitti) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    g->agac()->viewport()->repaint();  // drawn, not only laid out
    const qint64 ms = saat.elapsed();
    bosalt();
    const long sonra = yerlesikKB();
    const auto& l = g->model()->liste();
    const double n = static_cast<double>(std::max<std::size_t>(l.girdiler.size(), 1));
    std::printf("girdi %zu\n", l.girdiler.size());
    std::printf("acilis_ms %lld\n", static_cast<long long>(ms));
    std::printf("ad_bayti %zu\n", l.adlar.size());
    std::printf("bellek_artisi_kB %ld\n", sonra - once);
    std::printf("girdi_basina_bayt %.1f\n", ((sonra - once) * 1024.0 - static_cast<double>(l.adlar.size())) / n);
    std::printf("model_girdi_basina_bayt %.1f\n", static_cast<double>(g->model()->bellek()) / n);

    // Typed letter by letter, then taken back: each keystroke's update with the tree redrawn.
    std::vector<double> sureler;
    auto tus = [&](const QString& metin) {
        const auto bas = std::chrono::steady_clock::now();
        g->arama()->setText(metin);
        QCoreApplication::processEvents();
        g->agac()->viewport()->repaint();
        sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
    };
    for (int i = 1; i <= aranan.size(); ++i) tus(aranan.left(i));
    for (int i = aranan.size() - 1; i >= 0; --i) tus(aranan.left(i));
    std::printf("suzgec_en_cok_ms %.1f\n", *std::max_element(sureler.begin(), sureler.end()));
    std::sort(sureler.begin(), sureler.end());
    std::printf("suzgec_ortanca_ms %.1f\n", sureler[sureler.size() / 2]);
    delete g;
    return 0;
}

int secili(const fs::path& arsiv, const fs::path& klasor, const std::vector<std::string>& adlar) {
    Surec s;
    const auto bas = std::chrono::steady_clock::now();
    Motor::cikar(arsiv, klasor, std::nullopt, s, {}, adlar);
    std::printf("secili_s %.3f\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string komut = argc > 1 ? argv[1] : "";
    if (komut == "liste" && argc >= 3) {
        QApplication uygulama(argc, argv);
        return liste(argv[2], argc > 3 ? QString::fromUtf8(argv[3]) : QStringLiteral("dosya123"));
    }
    if (komut == "secili" && argc >= 5)
        return secili(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    std::fprintf(stderr, "Kullanım: icerik-bench liste ARŞİV [ARANAN] | secili ARŞİV KLASÖR AD…\n");
    return 2;
}
