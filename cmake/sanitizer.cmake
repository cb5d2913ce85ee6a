# Sanitizer builds (`make test-asan`, `make test-tsan`): every target of the build, tests included,
# instrumented alike, so a fault is caught wherever it happens, also inside the children the tests
# start. Off for the everyday build. A finding ends the process at once (no recovery), so it can
# neither be missed in a long log nor hide behind a later failure.
set(ZERDO_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")
set_property(CACHE ZERDO_SANITIZE PROPERTY STRINGS "" "address,undefined" "thread")
if(ZERDO_SANITIZE)
  if(NOT ZERDO_SANITIZE MATCHES "^(address|undefined|address,undefined|thread)$")
    message(FATAL_ERROR "ZERDO_SANITIZE: address, undefined, address,undefined ya da thread olmalı, '${ZERDO_SANITIZE}' değil.")
  endif()
  # Frame pointers give whole stacks in every report. -O1 and line tables (-g1, the last -O and -g
  # given win): the sanitizers' own advice, file and line in every report, and much less
  # compile time than the everyday -O2 -g.
  string(APPEND CMAKE_CXX_FLAGS_RELWITHDEBINFO " -O1 -g1")
  string(APPEND CMAKE_C_FLAGS_RELWITHDEBINFO " -O1 -g1")
  add_compile_options(-fsanitize=${ZERDO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZERDO_SANITIZE})
  message(STATUS "Sanitizers: ${ZERDO_SANITIZE}")
endif()
