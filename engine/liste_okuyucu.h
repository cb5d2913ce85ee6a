#pragma once
// Reads 7zz's technical listing ("l -slt") as it arrives, in chunks cut anywhere, into an
// ArsivListesi that stays within its ListeSinirlari however long the listing runs. Private to
// the engine's listing; one thread at a time.

#include "arsiv_listesi.h"

#include <string>
#include <string_view>

class ListeOkuyucu {
public:
    // `basliksiz`: the listing has no archive section (7zz -ba), every block is an entry.
    explicit ListeOkuyucu(ListeSinirlari sinirlar = {}, bool basliksiz = false);

    void ekle(std::string_view parca);
    // Ends the listing (a last line without its line break counts) and hands it over.
    ArsivListesi bitir();
    // The damage 7zz reported under "ERRORS:" while opening the archive, one line each; empty
    // when none.
    const std::string& hatalar() const { return hatalar_; }

private:
    enum class Bolum { giris, arsiv, yorum, girdiler };

    void satir(std::string_view s, bool tasti);
    void arsivSatiri(std::string_view s);
    void girdiSatiri(std::string_view anahtar, std::string_view deger, bool tasti);
    void girdiyiBitir();
    void girdileriSil();

    const ListeSinirlari sinirlar_;
    Bolum bolum_;
    ArsivListesi liste_;
    std::string hatalar_;
    bool hataSatirlari_ = false;  // within "ERRORS:"
    bool yorumBasliyor_ = false;  // the previous line was "Comment = ": a "{" opens its text
    bool girdiKati_ = false;      // an entry said it is part of a solid stream

    // The line cut by the end of the last chunk, bounded by sinirlar_.enUzunSatir.
    std::string kalan_;
    bool kalanTasti_ = false;

    // The entry being read.
    bool girdiVar_ = false;
    bool tut_ = false;  // kept: its path is in liste_.adlar
    ArsivGirdisi girdi_;
};
