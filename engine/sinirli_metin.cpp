#include "sinirli_metin.h"

#include <algorithm>

namespace {

bool devamBayti(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text without an incomplete UTF-8 sequence at its end.
std::string_view tamKarakterlerle(std::string_view s) {
    std::size_t bas = s.size();
    while (bas > 0 && s.size() - bas < 4 && devamBayti(s[bas - 1])) --bas;
    if (bas == 0) return s;
    const auto ilk = static_cast<unsigned char>(s[--bas]);
    const std::size_t gereken = ilk < 0x80 ? 1 : ilk >= 0xF0 ? 4 : ilk >= 0xE0 ? 3 : 2;
    return s.size() - bas >= gereken ? s : s.substr(0, bas);
}

}  // namespace

void SinirliMetin::ekle(std::string_view parca) {
    while (!parca.empty()) {
        const auto geri = parca.find('\b');
        std::string_view duz = parca.substr(0, geri);
        if (!kesildi_ && son_.empty()) {
            const auto sigan = std::min(duz.size(), sinir_ - bas_.size());
            bas_.append(duz.substr(0, sigan));
            duz.remove_prefix(sigan);
        }
        son_.append(duz);
        if (son_.size() > 2 * sinir_) {
            son_.erase(0, son_.size() - sinir_);
            kesildi_ = true;
        }
        if (geri == std::string_view::npos) break;
        sil();
        parca.remove_prefix(geri + 1);
    }
}

void SinirliMetin::sil() {
    // A character dropped in the middle cannot be erased; the current line then stays as it is.
    std::string& s = !son_.empty() || kesildi_ ? son_ : bas_;
    if (s.empty() || s.back() == '\n') return;
    while (s.size() > 1 && devamBayti(s.back())) s.pop_back();
    s.pop_back();
}

std::string SinirliMetin::metin() const {
    if (!kesildi_) return bas_ + son_;
    std::string_view son(son_);
    if (son.size() > sinir_) son.remove_prefix(son.size() - sinir_);
    // The tail starts at its first whole line; a fragment of one endless line says nothing.
    const auto satir = son.find('\n');
    son.remove_prefix(satir == std::string_view::npos ? son.size() : satir + 1);
    std::string sonuc(tamKarakterlerle(bas_));
    if (!sonuc.ends_with('\n')) sonuc += '\n';
    return sonuc.append(son);
}
