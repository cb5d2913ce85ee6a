#pragma once
// Private: the record of one piece of work in progress that leaves something under a temporary
// name (an archive being written, an extraction's work folder), so that a later start can remove
// it if the work never ended. Records live in the folder Motor::yarimKaydet named, one file each.
// A process keeps its record files open and locked between pieces of work (then they name
// nothing) and removes them when it exits: many small jobs cost no file made and removed each.

#include "surec.h"

#include <filesystem>

class YarimKayit {
public:
    enum class Tur : char { arsiv = 'a', klasor = 'k' };

    // Records `yol` before the work creates it. The record's file stays locked for as long as it
    // lives, and every child `surec` starts meanwhile holds the lock too: a start-up that finds
    // the lock free knows that no process of the work is left. Records nothing when recording is
    // off or the record cannot be written (the work then simply is not cleaned up after a crash).
    YarimKayit(Surec& surec, Tur tur, const std::filesystem::path& yol);
    YarimKayit(const YarimKayit&) = delete;
    YarimKayit& operator=(const YarimKayit&) = delete;
    // Clears the record: the work has ended, and what it left is gone or has its final name.
    ~YarimKayit();

private:
    Surec& surec_;
    int fd_ = -1;                  // the locked record, -1 when none
    std::filesystem::path dosya_;  // its file
};
