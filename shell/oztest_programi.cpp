// The self-test battery as a program of its own: `zerdo-arsiv --self-test` becomes this program,
// so that the application does not load the battery's libraries (OpenSSL) at every start.
#include "oztest.h"

#include <cstdint>
#include <thread>

int main() {
    // The battery runs on a worker while this thread waits; it never needs this thread.
    std::int32_t durum = 1;
    std::thread isci([&durum] { durum = OzTest::calistir(); });
    isci.join();
    return durum;
}
