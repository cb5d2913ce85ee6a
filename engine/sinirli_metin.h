#pragma once
// A child's standard-error text kept within a bound: the first and the last `sinir` bytes, whole
// lines where it was cut. Backspaces erase as on a terminal, so progress that 7zz draws and wipes
// on the same stream leaves nothing behind. One reader at a time; not thread-safe.

#include <cstddef>
#include <string>
#include <string_view>

class SinirliMetin {
public:
    explicit SinirliMetin(std::size_t sinir = 64 * 1024) : sinir_(sinir) {}
    void ekle(std::string_view parca);
    // The text: everything when it fit; else the head, a line feed and the tail.
    std::string metin() const;

private:
    void sil();  // one backspace: the last character of the current line, if it is still held

    std::size_t sinir_;
    std::string bas_;       // the first bytes, up to sinir_
    std::string son_;       // what came after bas_; trimmed to its last sinir_ bytes past 2 × sinir_
    bool kesildi_ = false;  // bytes between bas_ and son_ were dropped
};
