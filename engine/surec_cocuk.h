#pragma once
// One child of a Surec run: its command, its standard streams and what it wrote on standard
// error; and the run's wake pipe. Private to the runner; one thread at a time.

#include "sinirli_metin.h"

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct SurecCocugu {
    // Where its standard output goes: to us (progress percentages), into the next child's
    // standard input, or to /dev/null.
    enum class Cikis { bize, sonrakine, hicbir };

    // Fixed before the run.
    const std::vector<std::string>* argumanlar = nullptr;
    const std::filesystem::path* dizin = nullptr;  // working directory, when given
    const std::string* girdi = nullptr;            // whole standard input, when given
    Cikis cikis = Cikis::bize;
    bool ilerlemeHatada = false;  // progress percentages ride on standard error
    bool ciktiTut = false;        // standard output (to us) is kept, not read for progress
    const std::function<void(std::string_view)>* alici = nullptr;  // takes what ciktiTut keeps, when given

    // The run's state. Every descriptor is close-on-exec; -1 once closed.
    int uc[3] = {-1, -1, -1};                        // the child's ends of fd 0, 1, 2; -1: /dev/null
    int girdiYaz = -1, cikisOku = -1, hataOku = -1;  // our ends
    int bitisOku = -1;                               // readable once the child has ended (unreaped)
    std::string_view yazilacak;                      // input not yet written
    pid_t pid = -1;
    int durum = 0;       // wait status once reaped
    SinirliMetin metin;  // standard error
    std::string cikti;   // standard output, when ciktiTut

    SurecCocugu() = default;
    SurecCocugu(const SurecCocugu&) = delete;
    SurecCocugu& operator=(const SurecCocugu&) = delete;
    ~SurecCocugu();

    // Spawns it with the fixed environment, in process group `grup` (0: a new one of its own),
    // with `ekler` as its descriptors 3, 4, … (each of them must be at least 3 + their number).
    // Returns 0 or an errno.
    int baslat(const std::filesystem::path& motor, pid_t grup, const std::vector<int>& ekler);
    // Opens `bitisOku` (a pidfd) for the started child. False where the kernel or the
    // descriptor limit gives none.
    bool bitisiIzle();
    void uclariKapat();  // the child's ends, once it has them
};

// Connects the children's standard streams as their fields ask. Returns 0 or an errno.
int borulariKur(std::vector<SurecCocugu>& cocuklar);

// The descriptors a run gives its children beyond the standard three: its lists, each in a
// memory file of its own, then the descriptor of Surec::cocuklaraVer. All are close-on-exec and
// numbered above the slots they take in the child, so no dup2 overwrites another's source.
struct Ekler {
    std::vector<int> tanimlayicilar;
    Ekler() = default;
    Ekler(const Ekler&) = delete;
    Ekler& operator=(const Ekler&) = delete;
    ~Ekler();
    // 0 or an errno. `verilen` is -1 when there is none.
    int kur(const std::vector<std::string>& listeler, int verilen);
};

// The run's wake pipe: iptal() and the waiting thread write, the reading loop reads.
struct Uyanma {
    int oku = -1, yaz = -1;
    Uyanma() = default;
    Uyanma(const Uyanma&) = delete;
    Uyanma& operator=(const Uyanma&) = delete;
    ~Uyanma();
    int ac();  // 0 or an errno
};
