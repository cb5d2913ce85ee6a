#pragma once
// What a fuzz target asserts besides "no crash": a property of the parser that every input must
// keep. A broken property ends the run like a crash, so libFuzzer keeps the input that broke it.

#include <cstdio>
#include <cstdlib>

#define OZELLIK(kosul, aciklama)                                                                 \
    do {                                                                                         \
        if (!(kosul)) {                                                                          \
            std::fprintf(stderr, "Özellik bozuldu (%s:%d): %s\n", __FILE__, __LINE__, aciklama); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
