#pragma once
// File locations as file: URLs, byte for byte. Linux names are bytes, not text: a path goes into
// its URL escaped byte by byte and comes back the same way, even where it is not valid UTF-8
// (Qt's own conversions, QUrl::fromLocalFile and toLocalFile, turn such bytes into U+FFFD).
// Plain functions; any thread.

#include <QUrl>
#include <filesystem>
#include <optional>

// The file: URL of `yol` (made absolute against the working folder when it is not).
QUrl dosyaAdresi(const std::filesystem::path& yol);

// The local path that a file: URL names, its escapes decoded to bytes; nothing for any other URL,
// for one on another host ("localhost" is this one) and for one whose path is empty, relative or
// holds a NUL byte.
std::optional<std::filesystem::path> yerelYol(const QUrl& adres);
