#pragma once
// Private to compression: writes one byte stream as a single file, or as numbered volumes of one
// size (name.001, name.002, …, the way 7zz's -v splits an archive). Copies from a file in the
// kernel where it can. One thread; throws std::filesystem::filesystem_error when writing fails.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

class ParcaYazici {
public:
    // `parcaBoyu` 0: one file at `yol`; else volumes of that many bytes, the last one shorter.
    // Never writes over a file that is there already.
    ParcaYazici(std::filesystem::path yol, std::uint64_t parcaBoyu);
    ParcaYazici(const ParcaYazici&) = delete;
    ParcaYazici& operator=(const ParcaYazici&) = delete;
    ~ParcaYazici();

    void yaz(std::string_view veri);
    // Appends `boy` bytes of the open file `kaynak` from offset `konum`.
    void kopyala(int kaynak, std::uint64_t konum, std::uint64_t boy);
    std::uint64_t yazilan() const { return yazilan_; }
    // Closes the last file and returns every file written, in order.
    std::vector<std::filesystem::path> bitir();

private:
    // The descriptor to write to now, with the room left in it.
    int yer(std::uint64_t& kalan);

    std::filesystem::path yol_;
    std::uint64_t parcaBoyu_;
    std::uint64_t yazilan_ = 0;  // bytes of the whole stream
    int fd_ = -1;                // the file being written, -1 before the first byte and after bitir
    std::vector<std::filesystem::path> dosyalar_;
};

// Copies `boy` bytes from `kaynak` at `konum` to `hedef` at its current offset, in the kernel
// where the file systems allow it. Throws std::filesystem::filesystem_error.
void dosyadanKopyala(int kaynak, std::uint64_t konum, int hedef, std::uint64_t boy);
