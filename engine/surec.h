#pragma once
// One job's handle for running 7zz, one run after another. A run is one child, or a producer
// piped into a consumer. calistir and calistirBoru block the calling thread; iptal may be called
// from any thread and cancels the current and every later run. A handle between runs holds no
// descriptor and no thread.

#include <sys/types.h>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SurecSonucu {
    std::int32_t kod = 0;   // exit status; a death by signal counts as 128 + the signal
    std::string hataMetni;  // its standard error, the first and last 64 KiB when longer
    std::string cikti;      // its whole standard output, only from runs that keep it
};

struct BoruSonucu {
    SurecSonucu uretici, tuketici;
};

struct SurecCocugu;  // one child of a run (surec_cocuk.h)

class Surec {
public:
    Surec();  // runs the engine Motor::yol() found
    // Runs the given program instead (nullopt: no engine). Lets tests choose the engine.
    explicit Surec(std::optional<std::filesystem::path> motor);
    Surec(const Surec&) = delete;
    Surec& operator=(const Surec&) = delete;

    // Starts the engine with `argumanlar`, waits for it and returns its status and error text.
    // `girdi`, when given, is the child's whole standard input (else /dev/null); it is written
    // while the child runs. `listeler` are files the child reads at listeYolu(0), (1), …; they
    // live in memory only and no one else can read them. `ilerleme` is called on this thread
    // with the percentages of the child's standard output as fractions 0…1 when one differs
    // from the last; the output is read in batches while the child runs (about 20 a second) and
    // to its end when it has ended. Throws MotorHatasi: motorYok, iptal (before the start or when
    // cancelled meanwhile), hata when the child cannot be started.
    SurecSonucu calistir(const std::vector<std::string>& argumanlar,
                         const std::optional<std::filesystem::path>& dizin = std::nullopt,
                         const std::function<void(double)>& ilerleme = {},
                         const std::optional<std::string>& girdi = std::nullopt,
                         const std::vector<std::string>& listeler = {});

    // Like calistir, but keeps the child's whole standard output in `cikti` (a listing) instead
    // of reading progress from it; or, with `alici`, hands it over chunk by chunk on this thread
    // as it comes and keeps none of it (a listing of any length in bounded memory).
    SurecSonucu listele(const std::vector<std::string>& argumanlar,
                        const std::optional<std::string>& girdi = std::nullopt,
                        const std::function<void(std::string_view)>& alici = {});

    // Runs `uretici | tuketici` as one run: the producer's standard output feeds the consumer's
    // standard input through a pipe that only those two ends hold. `girdi` is the producer's
    // standard input; the consumer's own output is discarded. Progress comes from the
    // percentages on the producer's standard error (7zz -bsp2). `tuketiciDizini` is the
    // consumer's working directory. Both children form one process group, are cancelled together
    // and are both reaped. Throws as calistir.
    BoruSonucu calistirBoru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                            const std::function<void(double)>& ilerleme = {},
                            const std::optional<std::string>& girdi = std::nullopt,
                            const std::optional<std::filesystem::path>& tuketiciDizini = std::nullopt);
    // The same pipe, keeping the consumer's whole standard output (a listing of the stream), or
    // handing it to `alici` as listele does.
    BoruSonucu listeleBoru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                           const std::optional<std::string>& girdi = std::nullopt,
                           const std::function<void(std::string_view)>& alici = {});

    // Every child started from now on also holds `tanimlayici` (after the lists), until this is
    // called with -1: a lock on it then outlives us for as long as a child of ours may still
    // write. The caller keeps it open meanwhile.
    void cocuklaraVer(int tanimlayici);

    // Terminates the running children (their process group; killed for good after 2 s) and
    // makes every later run throw iptal. Never signals a child that has been reaped.
    void iptal();
    bool iptalEdildi() const;

private:
    // Starts the children, feeds and reads them until all have ended, reaps them. Every child
    // gets the lists and the descriptor of cocuklaraVer.
    std::vector<SurecSonucu> yurut(std::vector<SurecCocugu>& cocuklar, const std::function<void(double)>& ilerleme,
                                   const std::vector<std::string>& listeler = {});
    BoruSonucu boru(const std::vector<std::string>& uretici, const std::vector<std::string>& tuketici,
                    const std::function<void(double)>& ilerleme, const std::optional<std::string>& girdi,
                    const std::optional<std::filesystem::path>& tuketiciDizini, bool tuketiciCiktisi,
                    const std::function<void(std::string_view)>& alici = {});
    // The reading loop: returns once every output has ended, every child's end descriptor has
    // become readable and `bitti` holds; kills the group 2 s after a cancellation. Progress and
    // error text are read in batches while a child runs (surec_oku.cpp).
    void oku(std::vector<SurecCocugu>& cocuklar, int uyanma, const std::atomic<bool>& bitti,
             const std::function<void(double)>& ilerleme);
    void oldur(int sinyal);  // signals the running group, if any

    const std::optional<std::filesystem::path> motor_;

    mutable std::mutex kilit_;
    pid_t grup_ = -1;           // guarded by kilit_; the run's process group, -1 once all are reaped
    int uyandir_ = -1;          // guarded by kilit_; the run's wake pipe (iptal writes), -1 between runs
    bool iptalEdildi_ = false;  // guarded by kilit_; set once, never cleared
    int verilen_ = -1;          // guarded by kilit_; the descriptor of cocuklaraVer, -1 when none
};

// Where a child of a run finds its list number `sira` (7zz's "@listfile"): /proc/self/fd/3,
// /proc/self/fd/4, …
std::string listeYolu(std::size_t sira);

// The progress fraction in one chunk of 7zz's progress output: the last "N%" (1 to 3 digits),
// clamped to 1. Nothing when the chunk holds no percentage.
std::optional<double> ilerlemeOku(std::string_view parca);
