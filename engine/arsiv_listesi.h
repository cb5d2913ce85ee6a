#pragma once
// What an archive holds, as 7zz's technical listing tells it: its entries in a compact form (the
// paths' bytes in one buffer, fixed-size records beside them) and the archive's own facts.
// Plain values; a finished listing may be read from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry. Sizes are -1 where the archive does not say (a solid block's later files have no
// packed size of their own).
struct ArsivGirdisi {
    std::uint32_t adBasi = 0, adBoyu = 0;  // its path: bytes [adBasi, adBasi + adBoyu) of ArsivListesi::adlar
    std::int64_t boyut = -1;
    std::int64_t sikismis = -1;
    // The modification time as 7zz printed it (local wall-clock time), as the number
    // YYYYMMDDhhmmss; 0 when the archive stores none.
    std::int64_t degistirilme = 0;
    bool klasor = false;
    bool bag = false;       // a symbolic link
    bool parolali = false;  // its data is encrypted
};

// How much of a listing is kept: the rest is counted only. A hostile archive may claim millions of
// entries or enormous names; these bound the memory a listing takes.
struct ListeSinirlari {
    std::size_t enCokGirdi = 1'000'000;
    std::size_t enCokAdBayti = 128u << 20;  // all paths together
    std::size_t enUzunSatir = 64u << 10;    // one line of 7zz's listing, a path included
};

struct ArsivListesi {
    // Paths as 7zz printed them, byte for byte: not necessarily UTF-8, "./" and "../" and a
    // leading "/" kept. 7zz prints a line break inside a name as "_".
    std::string adlar;
    std::vector<ArsivGirdisi> girdiler;  // in the archive's order

    std::string bicim;        // 7zz's name of the format listed: "zip", "7z", "Rar5", "tar"…
    bool akistan = false;     // a compressed tar: the entries of the tar inside, read from its stream
    bool kati = false;        // solid: extracting one file decompresses those before it
    bool adlarGizli = false;  // the names themselves are encrypted (the listing needed the password)
    bool parolali = false;    // some entry's data is encrypted (kept or not)

    // Every entry 7zz listed, kept or not, and their sizes together.
    std::uint64_t toplamGirdi = 0;
    std::int64_t toplamBoyut = 0;

    std::string_view ad(const ArsivGirdisi& g) const { return std::string_view(adlar).substr(g.adBasi, g.adBoyu); }
    // Whether some entries were counted but not kept (a limit of ListeSinirlari was reached).
    bool kesik() const { return toplamGirdi > girdiler.size(); }
};
