#include "baslat.h"

#include "oztest.h"

#include <cstdint>
#include <iostream>
#include <string_view>
#include <thread>

namespace Baslat {

int main(int argc, char** argv) {
    bool ozTest = false;
    for (int i = 0; i < argc; ++i) ozTest = ozTest || std::string_view(argv[i]) == "--self-test";
    if (ozTest) {
        // The battery runs on a worker while this thread waits; it never needs this thread.
        std::int32_t durum = 1;
        std::thread isci([&durum] { durum = OzTest::calistir(); });
        isci.join();
        return durum;
    }
    std::cerr << "Zerdo Arşiv masaüstü uygulaması bu sürümde henüz yok; motoru denemek için: "
                 "zerdo-arsiv --self-test"
              << std::endl;
    return 2;
}

}  // namespace Baslat
