#pragma once
// Tells ThreadSanitizer about an ordering between threads that it cannot see for itself: Qt is
// not built with it, so the lock by which Qt hands a posted call from one thread to another is
// invisible to it. `ZERDO_SIRA_BIRAK(p)` in the sending thread, after everything it hands over is
// written; `ZERDO_SIRA_AL(p)` in the receiving thread, before it reads any of that. In any other
// build both are nothing.

#if defined(__SANITIZE_THREAD__)
#define ZERDO_IPLIK_DENETIMI 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZERDO_IPLIK_DENETIMI 1
#endif
#endif

#ifdef ZERDO_IPLIK_DENETIMI
#include <sanitizer/tsan_interface.h>
#define ZERDO_SIRA_BIRAK(p) __tsan_release(const_cast<void*>(static_cast<const volatile void*>(p)))
#define ZERDO_SIRA_AL(p) __tsan_acquire(const_cast<void*>(static_cast<const volatile void*>(p)))
#else
#define ZERDO_SIRA_BIRAK(p) static_cast<void>(p)
#define ZERDO_SIRA_AL(p) static_cast<void>(p)
#endif
