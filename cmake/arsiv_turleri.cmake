# The archive kinds (engine/arsiv_turleri.txt) made into what each consumer reads, at every
# configure (the file is a configure dependency, so editing it rebuilds what uses it):
#   uretilen/arsiv_uzantilari.inc  the engine's archive extensions, C string literals
#   uretilen/menu_uzantilari.inc   the plug-in's: those the context menus offer to extract
#   uretilen/acici_turleri.inc     the MIME types the default-opener button claims
#   uretilen/<ZERDO_KIMLIK>.desktop, uretilen/dolphin/*, uretilen/nemo/*: the desktop entry and
#                                  the file managers' menus, from their templates in packaging/
#                                  (with the hidden entry under the old name, zerdo-arsiv.desktop)
# and, for packaging/: ZERDO_MIME_TURLERI (every type the program extracts, aliases included) and
# ZERDO_METAINFO_TURLERI (the types' names as AppStream <mediatype> lines).
set(arsiv_turleri_dosyasi ${CMAKE_SOURCE_DIR}/engine/arsiv_turleri.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arsiv_turleri_dosyasi})
set(ZERDO_URETILEN ${CMAKE_BINARY_DIR}/uretilen)

set(tum_uzantilar)
set(menu_uzantilari)
set(tum_turler)
set(menu_turleri)
set(acici_turleri)
set(metainfo_turleri)
file(STRINGS ${arsiv_turleri_dosyasi} satirlar ENCODING UTF-8)
foreach(satir IN LISTS satirlar)
  if(satir MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT satir MATCHES "^([a-z0-9.,]+)[ \t]+(evet|hayir)[ \t]+(evet|hayir)[ \t]+([^ \t]+)[ \t]*$")
    message(FATAL_ERROR "engine/arsiv_turleri.txt: okunamayan satır: ${satir}")
  endif()
  set(menude ${CMAKE_MATCH_2})
  set(acici ${CMAKE_MATCH_3})
  set(turler ${CMAKE_MATCH_4})
  string(REPLACE "," ";" uzantilar "${CMAKE_MATCH_1}")
  foreach(uzanti IN LISTS uzantilar)
    if(uzanti MATCHES "\\.")
      continue()  # only for the MIME check
    endif()
    list(APPEND tum_uzantilar ${uzanti})
    if(menude STREQUAL "evet")
      list(APPEND menu_uzantilari ${uzanti})
    endif()
  endforeach()
  if(NOT turler STREQUAL "-")
    string(REPLACE "," ";" turler "${turler}")
    list(APPEND tum_turler ${turler})
    list(GET turler 0 tur_adi)
    list(APPEND metainfo_turleri ${tur_adi})
    if(menude STREQUAL "evet")
      list(APPEND menu_turleri ${turler})
    endif()
    if(acici STREQUAL "evet")
      list(APPEND acici_turleri ${turler})
    endif()
  endif()
endforeach()
foreach(liste tum_uzantilar tum_turler)
  list(REMOVE_DUPLICATES ${liste})
endforeach()

# "a", "b", … one to a line, for an initialiser list.
function(zerdo_c_listesi dosya)
  set(metin "// Generated from engine/arsiv_turleri.txt by cmake/arsiv_turleri.cmake.\n")
  foreach(oge IN LISTS ARGN)
    string(APPEND metin "\"${oge}\",\n")
  endforeach()
  file(CONFIGURE OUTPUT ${dosya} CONTENT "${metin}" @ONLY)
endfunction()
zerdo_c_listesi(${ZERDO_URETILEN}/arsiv_uzantilari.inc ${tum_uzantilar})
zerdo_c_listesi(${ZERDO_URETILEN}/menu_uzantilari.inc ${menu_uzantilari})
zerdo_c_listesi(${ZERDO_URETILEN}/acici_turleri.inc ${acici_turleri})

# "a;b;" as desktop entries list values.
function(zerdo_masaustu_listesi degisken)
  list(JOIN ARGN ";" metin)
  set(${degisken} "${metin};" PARENT_SCOPE)
endfunction()
zerdo_masaustu_listesi(ZERDO_MIME_TURLERI ${tum_turler})
zerdo_masaustu_listesi(ZERDO_MENU_MIME_TURLERI ${menu_turleri})
zerdo_masaustu_listesi(ZERDO_MENU_UZANTILARI ${menu_uzantilari})
# The AppStream metainfo's provided types: each type's name, without its aliases, one to a line.
set(ZERDO_METAINFO_TURLERI "")
foreach(tur IN LISTS metainfo_turleri)
  string(APPEND ZERDO_METAINFO_TURLERI "    <mediatype>${tur}</mediatype>\n")
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/packaging/uygulama.desktop.in ${ZERDO_URETILEN}/${ZERDO_KIMLIK}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/eski_kimlik.desktop.in ${ZERDO_URETILEN}/zerdo-arsiv.desktop @ONLY)
foreach(dosya dolphin/zerdo-arsiv-sikistir.desktop dolphin/zerdo-arsiv-cikar.desktop dolphin/zerdo-arsiv-icine-bak.desktop
              nemo/zerdo-arsiv-sikistir.nemo_action nemo/zerdo-arsiv-cikar.nemo_action
              nemo/zerdo-arsiv-icine-bak.nemo_action)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${dosya}.in ${ZERDO_URETILEN}/${dosya} @ONLY)
endforeach()
