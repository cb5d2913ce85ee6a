#pragma once
// The engine's public face: locating and driving 7zz, archive names, measuring and sizes.
// Functions are thread-safe; the blocking operations run 7zz through the caller's Surec and
// throw MotorHatasi with a Turkish message ready for the user.

#include "arsiv_listesi.h"
#include "motor_hatasi.h"
#include "sikistirma_ayari.h"
#include "surec.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace Motor {

// --- Locating the engine ---------------------------------------------------------------
// The 7zz to run, found once per process: beside our executable, then $ZERDO_7ZZ, then
// /usr/bin/7zz. Each must be an executable regular file.
const std::optional<std::filesystem::path>& yol();
// The search itself, with its inputs given (yol() passes the real ones).
std::optional<std::filesystem::path> motorAra(const std::filesystem::path& yanindaki, const char* ortamDegeri,
                                              const std::filesystem::path& paketYolu);

// --- Errors ------------------------------------------------------------------------------
// The message for a split set that lacks some of its volumes.
extern const std::string eksikSetMesaji;
// The Turkish message for a failed run's standard-error text and exit status; `parcali` tells
// whether the archive is one volume of a split set (an early end then means a missing volume).
// Never 7zz's own words: the file concerned, if any, by its name inside the archive.
std::string turkce(const std::string& metin, std::int32_t kod, bool parcali);
// True when the text complains of a wrong password (any letter case).
bool parolaHatasiMi(const std::string& metin);
// A short Turkish sentence for an operating-system error (no space, no permission, no such
// file…); others get a Turkish lead-in and the system's own untranslated words.
std::string sistemHatasi(const std::error_code& hata);

// An item as a path: lexically normal, without a trailing separator ("a/b/" → "a/b"). A path
// moved in comes back without a copy.
std::filesystem::path ogeYolu(std::filesystem::path);
// Whether the path's bytes are already what ogeYolu makes of them.
bool ogeYoluMu(std::string_view yol);

// --- Names, kinds and volumes (by name only; existence tests where stated) ---------------
const std::set<std::string>& arsivUzantilari();
const std::set<std::string>& sikismisUzantilar();
// Where a name's extension starts, as 7zz reads names too: the index of its last dot, or the
// name's length when it has none or only a leading one (".bashrc"). "a.tar.gz" → 5, "a." → 1.
std::size_t uzantiNoktasi(std::string_view ad);
// The last component split at that dot, letter case kept: "Rapor.PDF" → {"Rapor", "PDF"},
// "a.tar.gz" → {"a.tar", "gz"}. A name ending in that dot has no extension either: ".bashrc",
// "Makefile" and "a." stay whole in `kok`. Joined again, kok + "." + uzanti (or kok alone when
// uzanti is empty) gives the name back.
struct KokVeUzanti {
    std::string kok, uzanti;
};
KokVeUzanti kokVeUzanti(const std::filesystem::path&);
// The lower-cased extension of the last component without its dot ("" when none).
std::string uzantisi(const std::filesystem::path&);
// The last component without its extension (kokVeUzanti's kok).
std::string uzantisizAd(const std::filesystem::path&);
bool arsivMi(const std::filesystem::path&);
bool tarSikistirilmis(const std::filesystem::path&);
// Whether `arsiv` is a volume of a split set by its name (x.001, x.partN.rar, x.r05, x.z02), or
// the first volume of an old-style set whose next volume lies beside it (x.rar with x.r00, x.zip
// with x.z01).
bool parcaliMi(const std::filesystem::path& arsiv);
// The first volume of the set `parca` belongs to, when it exists; else `parca` itself.
std::filesystem::path ilkParca(const std::filesystem::path& parca);
// The volume 7zz must be given to read `parca`'s set (its first); throws eksikSetMesaji when
// `parca` is a later volume whose first one is missing.
std::filesystem::path okunacakParca(const std::filesystem::path& parca);
// The name the first volume of `parca`'s set has (x.001, x.part01.rar, x.rar for x.r05, x.zip
// for x.z02), whether or not it exists; nothing when `parca` is not named as a volume.
std::optional<std::filesystem::path> ilkParcaAdi(const std::filesystem::path& parca);
// The volumes a split compression wrote for `arsiv` (arsiv.001, arsiv.002, …), in order.
std::vector<std::filesystem::path> parcalar(const std::filesystem::path& arsiv);
// Every volume of the set `arsiv` belongs to that lies beside it, the first one first: a ".001"
// set, a RAR set "x.part1.rar", "x.part2.rar", … (one width of digits) or "x.rar", "x.r00", …;
// `arsiv`'s first volume alone for anything else. Names compare as bytes.
std::vector<std::filesystem::path> setParcalari(const std::filesystem::path& arsiv);
// The archive's plain base name for naming what comes out of it ("Arşiv" when nothing is left).
std::string temelAd(const std::filesystem::path&);
// Whether writing the archive `arsiv` would meet something already there: anything at its name
// or, for a split archive, any numbered volume of it (arsiv.001 … arsiv.999).
bool adDoluMu(const std::filesystem::path& arsiv, bool parcali);
// Offers `dene` the names "kok", "kok 2", "kok 3", … (+ "." + uzanti when it is not empty) in
// `klasor`, smallest first, skipping those the folder's names take (with `parcali`, also by a
// volume "name.NNN"), until `dene` accepts one; returns that one. The names are listed once per
// folder and kept current by the kernel's change notifications, so many namings in one folder
// cost one listing. `dene` decides for a name the listing has not seen: it must never overwrite.
// Thread-safe: namings are serialised, `dene` included.
std::filesystem::path ilkBosAd(const std::filesystem::path& klasor, const std::string& kok, const std::string& uzanti,
                               bool parcali, const std::function<bool(const std::filesystem::path&)>& dene);
// The first "kok[ N].uzanti" in `klasor` with nothing at it (nor, for a split archive, a volume
// of it), found as ilkBosAd finds it.
std::filesystem::path benzersiz(const std::filesystem::path& klasor, const std::string& kok, const std::string& uzanti,
                                bool parcali);
// Renames `kaynak` to `hedef` only if nothing exists at `hedef`; false when something does.
// Other failures throw std::filesystem::filesystem_error.
bool uzerineYazmadanTasi(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// --- Command lines (pure) ------------------------------------------------------------------
struct Komut {
    std::vector<std::string> argumanlar;
    std::optional<std::filesystem::path> dizin;  // working directory
    std::optional<std::string> girdi;            // standard input (passwords travel here)
    std::vector<std::string> listeler;           // list files, named listeYolu(0), (1), … among the arguments
};
// Where the sources sit in the archive: 7zz's working directory and the name 7zz is given for
// each source (it stores a relative name as it stands, the last component of a full path).
// Sources of one folder, or of several whose names differ, sit at the top under their own names.
// When two share a name (in NFC) both are kept: all then sit under their paths from the deepest
// folder that holds them all. A source given twice counts once.
struct Yerlesim {
    std::optional<std::filesystem::path> dizin;
    std::vector<std::string> ogeler;  // the sources' paths, absolute and normal, repeats dropped
    std::vector<std::string> adlar;             // one per source, as 7zz gets it
};
Yerlesim yerlesim(const std::vector<std::filesystem::path>& ogeler);

// Sizes of sources: what the result line compares the archive with.
struct Olcum {
    std::int64_t toplam = 0;
    std::int64_t sikismis = 0;  // bytes in already-compressed formats
    // Counts a regular file of that name and size; macOS metadata files count nothing.
    void say(std::string_view ad, std::int64_t boyut);
    bool operator==(const Olcum&) const = default;
};

// What the sources hold that the command line must know, found by one walk that never follows a
// link. Paths are the entries' names in the archive ("Proje/alt/x.txt").
struct Tarama {
    // Sources left out: gone, or a FIFO, a socket or a device (7zz would block on them or store
    // them as empty files). Indexes into Yerlesim::ogeler, in increasing order.
    std::vector<std::size_t> atlanan;
    std::vector<std::string> haric;  // entries below the sources left out for the same reasons
    // The entries whose own name is not in NFC, with the NFC name they get in the archive. A name
    // that would then meet another of its folder stays as it is.
    std::unordered_map<std::string, std::string> yeniAdlar;
    // The sizes of what the archive gets, as olc counts them (a source that is a link as olc does).
    Olcum olcum;
    bool eksikVar() const { return !atlanan.empty() || !haric.empty(); }
};
Tarama tara(const Yerlesim& yerlesim);
// The name an entry gets in the archive: `yol` with each renamed component in its NFC form.
std::string yeniYol(const Tarama& tarama, const std::string& yol);
// The dummy password given when the caller has none: U+0001 "negk-icuwtpwnt" U+0001.
extern const std::string bosParola;
bool zipParolasiUygunMu(const std::string& parola);
Komut sikistirmaKomutu(const std::vector<std::filesystem::path>& ogeler, const std::filesystem::path& hedef,
                       const SikistirmaAyari& ayar);
// The same for sources already placed and walked: what the walk left out stays out, and when
// names are to be renamed the archive is written whole (no volumes) and, for 7z, with a plain
// header, so that its names can be rewritten before it gets its final form.
Komut sikistirmaKomutu(const Yerlesim& yerlesim, const Tarama& tarama, const std::filesystem::path& hedef,
                       const SikistirmaAyari& ayar);
// Has 7zz write a 7z archive anew as it stands, giving its header the final form the settings ask
// for (compressed; encrypted with `ayar.adlariGizle`) after its names were rewritten.
Komut baslikKomutu(const std::filesystem::path& arsiv, const SikistirmaAyari& ayar);
// With `secilenler`, only those entries (paths as the archive spells them; a folder with its
// contents) are extracted.
Komut cikarmaKomutu(const std::filesystem::path& arsiv, const std::filesystem::path& cikis,
                    const std::optional<std::string>& parola, const std::vector<std::string>& secilenler = {});
Komut dogrulamaKomutu(const std::filesystem::path& arsiv, const std::string& parola);
// A compressed tar in one streamed pass: `uretici` decompresses the archive to its standard
// output, `tuketici` unpacks that tar stream into `cikis`. `girdi`, the producer's standard
// input, holds the dummy password, so an archive that is encrypted after all asks no question.
struct AkisKomutu {
    std::vector<std::string> uretici, tuketici;
    std::filesystem::path tuketiciDizini;  // where the consumer unpacks: its working directory
    std::string girdi;
};
AkisKomutu akisKomutu(const std::filesystem::path& arsiv, const std::filesystem::path& cikis,
                      const std::vector<std::string>& secilenler = {});
// Lists an archive's entries with their details ("7zz l -slt"); a compressed tar from its stream.
// With `ozellikler`, the archive's own section (format, solid, damage found) comes first.
Komut listeKomutu(const std::filesystem::path& arsiv, const std::optional<std::string>& parola,
                  bool ozellikler = false);
AkisKomutu akisListeKomutu(const std::filesystem::path& arsiv);

// --- Operations (blocking; progress arrives on the calling thread) -------------------------
// Writes the archive `hedef` (or its volumes) and returns the files written. Refuses to start
// when adDoluMu(hedef) holds, so whatever it removes after a failure is its own; leaves nothing
// behind when it throws. `eksikVar`, when given, tells whether 7zz ended with a warning (status
// 1: some sources could not be read and are missing from the archive). `olcum`, when given,
// gets the sizes of the sources (as olc counts them), from the walk compression makes anyway.
std::vector<std::filesystem::path> sikistir(const std::vector<std::filesystem::path>& ogeler,
                                            const std::filesystem::path& hedef, const SikistirmaAyari& ayar,
                                            Surec& surec, const std::function<void(double)>& ilerleme,
                                            bool* eksikVar = nullptr, Olcum* olcum = nullptr);
// Extracts `arsiv` (any volume) into `klasor` without overwriting anything and returns the one
// new item there. Throws parolaGerekli / yanlisParola so the caller can ask and call again.
// With `secilenler` (paths as a listing gives them), only those entries, folders with their
// contents, and always gathered in one new folder named after the archive.
std::filesystem::path cikar(const std::filesystem::path& arsiv, const std::filesystem::path& klasor,
                            const std::optional<std::string>& parola, Surec& surec,
                            const std::function<void(double)>& ilerleme,
                            const std::vector<std::string>& secilenler = {});
// What `arsiv` (any volume of a set) holds, without extracting anything: a compressed tar's
// inner entries, read from its stream. Throws as extraction does: parolaGerekli / yanlisParola
// when the names are encrypted, the Turkish line for a damaged file or a missing volume,
// arsivDegil for a file 7zz reads as no archive, iptal when `surec` is cancelled. Whatever the
// archive claims, what is kept stays within `sinirlar` (the rest is counted: kesik()).
ArsivListesi listele(const std::filesystem::path& arsiv, const std::optional<std::string>& parola, Surec& surec,
                     const ListeSinirlari& sinirlar = {});
// Tests an archive; any status but 0 throws "Doğrulama başarısız: …".
void dogrula(const std::filesystem::path& arsiv, const std::string& parola, Surec& surec,
             const std::function<void(double)>& ilerleme);

// Sizes of the sources, macOS metadata files left out. Never fails.
Olcum olc(const std::vector<std::filesystem::path>& ogeler);
// "0 KB", "640 KB", "2,1 MB", "1,25 GB": decimal units, Turkish digits.
std::string boyut(std::int64_t bayt);
// Removes an archive and, with `parcali`, its numbered volumes. Never fails.
void temizle(const std::filesystem::path& arsiv, bool parcali);
// Removes a tree of our own making, whatever modes its folders carry (a read-only folder would
// otherwise keep its entries). Never follows symbolic links; never fails.
void agaciSil(const std::filesystem::path& kok);

// --- Work a crash left unfinished ---------------------------------------------------------
// Compression and extraction record what they leave under a temporary name while they run, so
// that a later start can remove it once every process of that work is gone (a crash, SIGKILL).
// The user's folder for those records: $XDG_STATE_HOME/zerdo-arsiv/yarim, or under
// ~/.local/state; nullopt when neither is an absolute path.
std::optional<std::filesystem::path> yarimKlasoru();
// From now on work records itself in `klasor` (made, private, with the first record); nullopt,
// the default, records nothing. Any thread.
void yarimKaydet(const std::optional<std::filesystem::path>& klasor);
// Removes what the records in `klasor` name, and those records, where no process of that work
// is left; only paths under our temporary names. Never fails.
void yarimKalanlariTemizle(const std::filesystem::path& klasor);
// The program's start: records in the user's folder from now on, and the leftovers of work that
// a crash ended removed.
void yarimKaydiBaslat();

}  // namespace Motor
