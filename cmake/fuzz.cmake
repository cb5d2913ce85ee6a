# Fuzz targets (fuzz/, run by scripts/fuzz): libFuzzer needs clang. Every library is compiled with
# the fuzzer's coverage and with AddressSanitizer and UndefinedBehaviorSanitizer, so an input that
# makes any of our code misbehave is caught at the byte that does it. Off for the everyday build.
option(ZERDO_FUZZ "Build the fuzz targets in fuzz/ (clang and libFuzzer: scripts/bootstrap fuzz)" OFF)
if(ZERDO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZERDO_FUZZ clang ister (CMAKE_CXX_COMPILER=clang++); scripts/fuzz onu seçer.")
  endif()
  if(ZERDO_SANITIZE)
    message(FATAL_ERROR "ZERDO_FUZZ kendi sanitizer'larını seçer; ZERDO_SANITIZE ile birlikte kullanılmaz.")
  endif()
  # UndefinedBehaviorSanitizer's "function" check is left out: clang 14 cannot emit it for the
  # split parts of a coroutine ("Cannot represent a difference across sections", LLVM #49689), and
  # the model's flows are coroutines. It checks calls through mistyped function pointers, which
  # we do not make.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
