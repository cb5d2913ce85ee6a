// The entry points by which Nautilus loads the plug-in.

#include "nautilus_eklentisi.h"

extern "C" {

G_MODULE_EXPORT void nautilus_module_initialize(GTypeModule* modul) { NautilusEklentisi::kaydet(modul); }

// Nothing to release: the plug-in keeps no state outside its objects.
G_MODULE_EXPORT void nautilus_module_shutdown(void) {}

G_MODULE_EXPORT void nautilus_module_list_types(const GType** turler, int* sayi) {
    static GType tur;
    tur = NautilusEklentisi::tur();
    *turler = &tur;
    *sayi = 1;
}

}  // extern "C"
