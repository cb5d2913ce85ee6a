#pragma once
// A request from outside the running application: the command line of this launch or of a later
// one (files and URLs to open, or one of the two services), and its form on the single-instance
// socket. Plain values; any thread.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Istek {
    enum class Tur {
        ac,               // the desktop's "open these files and URLs"
        sikistirServisi,  // --servis-sikistir
        cikarServisi,     // --servis-ac
        icineBak,         // --icine-bak: the archives' contents shown, nothing extracted
    };
    Tur tur = Tur::ac;
    // The local paths, in the order given, as the bytes they are (absolute and lexically normal
    // when read from a command line). A path never becomes a URL on its way to a job.
    std::vector<std::filesystem::path> yollar;
    // The other URLs, in the order given, exactly as written.
    QList<QUrl> adresler;

    bool operator==(const Istek&) const = default;
};

// What a command line asks for: a request, nothing (a plain launch), or a mistake to report.
struct KomutSatiri {
    std::optional<Istek> istek;
    QString hata;  // not empty: the arguments cannot be used; say so with the usage text
};

// Reads the arguments after the program name, as the bytes they are: Linux names need not be
// UTF-8. Relative paths are resolved against `dizin` (the caller's working folder); an argument
// that looks like a URL and is no file there is taken as a URL. "--" ends the options, so later
// arguments are always paths or URLs. "--girdiden" adds the paths that `girdi` returns (the
// whole standard input, each path ended by a NUL byte as `find -print0` writes them; nothing
// when it cannot be read) after those of the command line: a selection of any size, which no
// command line could carry.
KomutSatiri komutSatiriOku(const std::vector<std::string>& argumanlar, const std::filesystem::path& dizin,
                           const std::function<std::optional<std::string>()>& girdi = {});

// The local path that a file URL written on a command line names, byte for byte (bytes beyond ASCII
// written as themselves count as their escapes); nothing when it names none.
std::optional<std::filesystem::path> yazilanDosyaAdresi(const std::string& yazilan);

// The paths of a list in which each path ends with a NUL byte (as `find -print0` writes them and
// "--girdiden" reads them), in order; empty items name nothing and are skipped.
std::vector<std::filesystem::path> nulIleAyrilmisYollar(std::string_view liste);

// The accepted arguments, in Turkish, for --help-like situations and batch mode without a request.
QString kullanim();

// A request made of URLs as the desktop hands them over: file URLs that name a local path become
// that path, byte for byte; every other URL stays as it is.
Istek adreslerden(Istek::Tur tur, const QList<QUrl>& adresler);

// A launch's request (or none, for a plain launch) as one message for the running instance, and
// back. paketiCoz returns nothing for anything that is not such a message. The message carries
// each path as its file URL, as every earlier version of the program sent and read it: a running
// instance of either age understands a launch of the other.
QByteArray paketle(const std::optional<Istek>& istek);
std::optional<std::optional<Istek>> paketiCoz(const QByteArray& paket);
