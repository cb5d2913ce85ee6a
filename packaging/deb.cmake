# The Debian package (`make deb`, CPack): everything `cmake --install` puts under /usr.
# dpkg-shlibdeps derives the libraries' packages (Qt 6, GLib, libnautilus-extension4, ICU…)
# from the installed programs; what they load or run by other means is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zerdo-arsiv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Zerdo Arşiv <zerdo-arsiv@zerdo.example>" CACHE STRING "The package's maintainer")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZERDO_SITE}/zerdo-arsiv/")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arşivler çıkarılır, diğer her şey sıkıştırılır")
# Lines of at most 80 characters, as Debian's policy wants for terminals.
set(CPACK_PACKAGE_DESCRIPTION "Zerdo Arşiv, ZIP ve 7Z arşivleri yazan, RAR dahil pek çok biçimi
açan Türkçe bir arşiv aracıdır. Dosya yöneticisinin sağ tık menüsüne
(Nautilus, Dolphin, Nemo) “Zerdo ile Sıkıştır” ve “Zerdo ile Çıkar”
komutlarını ekler.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our programs without their debugging symbols (the bundled 7zz is installed as it came).
set(CPACK_STRIP_FILES ON)
# xdg-utils: the default opener and opening folders; fonts-manrope: the typeface of every window.
set(zerdo_bagimliliklar "xdg-utils, fonts-manrope")
# The 7zz beside the program is the engine it runs. Only a build without it (the registry package
# could not be had) falls back on Debian's 7zz, which then must be there.
if(NOT ZERDO_PAKET_7ZZ)
  string(APPEND zerdo_bagimliliklar ", 7zip")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${zerdo_bagimliliklar}")
# Wayland without XWayland, and Qt's own dialog texts in Turkish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
