#pragma once
// One job's handle for running 7zz, one run after another. calistir blocks the calling thread;
// iptal may be called from any thread and cancels the current and every later run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

struct SurecSonucu {
    std::int32_t kod = 0;     // exit status; a death by signal counts as 128 + the signal
    std::string hataMetni;    // everything the child wrote on standard error
};

class Surec {
public:
    Surec();  // runs the engine Motor::yol() found
    // Runs the given program instead (nullopt: no engine). Lets tests choose the engine.
    explicit Surec(std::optional<std::filesystem::path> motor);
    ~Surec();
    Surec(const Surec&) = delete;
    Surec& operator=(const Surec&) = delete;

    // Starts the engine with `argumanlar`, waits for it and returns its status and error text.
    // `girdi`, when given, is the child's whole standard input (else /dev/null). `ilerleme` is
    // called on this thread with fractions 0…1. Throws MotorHatasi: motorYok, iptal (before the
    // start or when cancelled meanwhile), hata when the child cannot be started.
    SurecSonucu calistir(const std::vector<std::string>& argumanlar,
                         const std::optional<std::filesystem::path>& dizin = std::nullopt,
                         const std::function<void(double)>& ilerleme = {},
                         const std::optional<std::string>& girdi = std::nullopt);

    // Terminates the running child (its whole process group; killed for good after 2 s) and
    // makes every later run throw iptal. Never signals a child that has been reaped.
    void iptal();
    bool iptalEdildi() const;

private:
    void bekleVeOku(int cikis, int hata, pid_t pid, const std::function<void(double)>& ilerleme);

    const std::optional<std::filesystem::path> motor_;
    int uyandir_[2] = {-1, -1};  // iptal() writes here to wake the reading loop

    mutable std::mutex kilit_;
    pid_t pid_ = -1;             // guarded by kilit_; -1 when no child or once reaped
    std::string hataMetni_;      // guarded by kilit_
    bool iptalEdildi_ = false;   // guarded by kilit_; set once, never cleared
};

// The progress fraction in one chunk of 7zz's standard output: the last "N%" (1 to 3 digits),
// clamped to 1. Nothing when the chunk holds no percentage.
std::optional<double> ilerlemeOku(std::string_view parca);
