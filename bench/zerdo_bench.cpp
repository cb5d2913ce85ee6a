// Benchmark driver: runs one engine operation as the application would and reports its own CPU
// time against the 7zz child's, so the cost of our layer can be compared with raw 7zz, and the
// progress it reported.
//   zerdo-bench sikistir <arsiv> <oge>...   |   zerdo-bench cikar <arsiv> <klasor>   |   zerdo-bench olc <oge>...
//   zerdo-bench sirayla <arsiv>...   (each archive extracted beside itself, one after the other)
#include "motor.h"

#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {
double saniye(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "kullanım: zerdo-bench sikistir|cikar|olc …\n";
        return 2;
    }
    const std::string islem = argv[1];
    std::vector<std::filesystem::path> yollar(argv + 2, argv + argc);
    auto bas = std::chrono::steady_clock::now();
    int bildirim = 0;
    double son = 0;
    auto ilerleme = [&](double f) {
        ++bildirim;
        son = f;
    };
    try {
        Surec surec;
        if (islem == "sikistir") {
            std::vector<std::filesystem::path> ogeler(yollar.begin() + 1, yollar.end());
            Motor::sikistir(ogeler, yollar.front(), {ArsivBicimi::yedi, Seviye::normal}, surec, ilerleme);
        } else if (islem == "cikar" && yollar.size() == 2) {
            Motor::cikar(yollar[0], yollar[1], std::nullopt, surec, ilerleme);
        } else if (islem == "sirayla") {
            // A batch request's extractions without the application around them (no event loop,
            // no hand-over between threads): what the engine layer alone costs per job.
            for (const auto& verilen : yollar) {
                const auto arsiv = std::filesystem::absolute(verilen);  // "a.zip" has a folder too
                Surec isSureci;  // one per job, as the application's flows have
                Motor::cikar(arsiv, arsiv.parent_path(), std::nullopt, isSureci, ilerleme);
            }
        } else if (islem == "olc") {
            auto o = Motor::olc(yollar);
            std::cout << o.toplam << " bayt\n";
        } else {
            std::cerr << "bilinmeyen işlem: " << islem << "\n";
            return 2;
        }
    } catch (const std::exception& h) {
        std::cerr << h.what() << "\n";
        return 1;
    }
    std::chrono::duration<double> gecen = std::chrono::steady_clock::now() - bas;
    rusage ben{}, cocuk{};
    getrusage(RUSAGE_SELF, &ben);
    getrusage(RUSAGE_CHILDREN, &cocuk);
    double benim = saniye(ben.ru_utime) + saniye(ben.ru_stime);
    double onun = saniye(cocuk.ru_utime) + saniye(cocuk.ru_stime);
    std::fprintf(stderr, "süre %.2f s, bizim CPU %.3f s, 7zz CPU %.2f s (%.2f%%), ilerleme %d bildirim, son %.2f\n",
                 gecen.count(), benim, onun, onun > 0 ? 100 * benim / onun : 0.0, bildirim, son);
    return 0;
}
