#include "oztest.h"

#include "metin.h"

#include <openssl/evp.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string sha256(const fs::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    if (!f) throw std::runtime_error("Dosya okunamadı: " + yol.string());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr);
    std::vector<char> tampon(1 << 16);
    while (f.read(tampon.data(), static_cast<std::streamsize>(tampon.size())) || f.gcount() > 0)
        EVP_DigestUpdate(ctx.get(), tampon.data(), static_cast<std::size_t>(f.gcount()));
    if (f.bad()) throw std::runtime_error("Dosya okunamadı: " + yol.string());
    unsigned char ozet[EVP_MAX_MD_SIZE];
    unsigned int uzunluk = 0;
    EVP_DigestFinal_ex(ctx.get(), ozet, &uzunluk);
    std::string hex;
    char iki[3];
    for (unsigned int i = 0; i < uzunluk; ++i) {
        std::snprintf(iki, sizeof iki, "%02x", ozet[i]);
        hex += iki;
    }
    return hex;
}

}  // namespace

namespace OzTest {

std::map<std::string, std::string> ozetler(const fs::path& klasor, const std::set<std::string>& haric) {
    std::map<std::string, std::string> sonuc;
    const std::string onek = klasor.string();
    for (const auto& g : fs::recursive_directory_iterator(klasor)) {
        if (!g.is_regular_file() || haric.contains(g.path().filename().string())) continue;
        sonuc[metin::nfc(g.path().string().substr(onek.size()))] = sha256(g.path());
    }
    return sonuc;
}

}  // namespace OzTest
