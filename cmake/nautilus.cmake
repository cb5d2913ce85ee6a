# Nautilus's plug-in interface and the folder it loads plug-ins from (it has no per-user one).
#   ZERDO_NAUTILUS_KLASORU   the system's folder, absolute: where the application looks for our plug-in
#   ZERDO_NAUTILUS_KURULUM   the same folder relative to Nautilus's prefix: where `cmake --install`
#                            puts the plug-in, so that another prefix or DESTDIR keeps it inside
find_package(PkgConfig REQUIRED)
pkg_check_modules(NAUTILUS REQUIRED IMPORTED_TARGET GLOBAL libnautilus-extension-4)
pkg_get_variable(ZERDO_NAUTILUS_KLASORU libnautilus-extension-4 extensiondir)
pkg_get_variable(nautilus_oneki libnautilus-extension-4 prefix)
file(RELATIVE_PATH ZERDO_NAUTILUS_KURULUM ${nautilus_oneki} ${ZERDO_NAUTILUS_KLASORU})
