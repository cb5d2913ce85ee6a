// The menu provider: which items a selection gets, and what a click sends.

#include "nautilus_eklentisi.h"

namespace {

GType tur_ = 0;

// The selection rides on each menu item, so a click reads the items' locations as they are then
// (a file renamed while the menu was open is sent under its new name).
constexpr const char* secimAnahtari = "zerdo-secim";
// A monochrome picture that the desktop recolours like a template image.
constexpr const char* simge = "zerdo-arsiv-menu-simge-symbolic";

// The local path of an item, or nothing for an item that is not a local file or folder.
char* yerelYol(NautilusFileInfo* dosya) {
    g_autoptr(GFile) konum = nautilus_file_info_get_location(dosya);
    if (!konum || !g_file_has_uri_scheme(konum, "file")) return nullptr;
    return g_file_get_path(konum);
}

// `sikistir(_:)`, `cikar(_:)` and looking inside: the service's option is the signal's data.
void tiklandi(NautilusMenuItem* oge, gpointer servis) {
    auto* secim = static_cast<GList*>(g_object_get_data(G_OBJECT(oge), secimAnahtari));
    std::vector<std::string> yollar;
    for (GList* l = secim; l; l = l->next) {
        g_autofree char* yol = yerelYol(NAUTILUS_FILE_INFO(l->data));
        if (yol && g_path_is_absolute(yol)) yollar.emplace_back(yol);
    }
    // Silent when the program cannot be started: there is nobody to tell inside the file
    // manager, and nothing has been changed.
    if (!yollar.empty()) NautilusEklentisi::devret(static_cast<const char*>(servis), yollar);
}

NautilusMenuItem* menuOgesi(const char* ad, const char* baslik, const char* servis, GList* secim) {
    NautilusMenuItem* oge = nautilus_menu_item_new(ad, baslik, nullptr, simge);
    g_object_set_data_full(G_OBJECT(oge), secimAnahtari, nautilus_file_info_list_copy(secim),
                           reinterpret_cast<GDestroyNotify>(nautilus_file_info_list_free));
    g_signal_connect(oge, "activate", G_CALLBACK(tiklandi), const_cast<char*>(servis));
    return oge;
}

// `menu(for:)` for selected items: nothing unless every item is local; compress always,
// extract and look inside too when every item is an archive.
GList* dosyaOgeleri(NautilusMenuProvider*, GList* secim) {
    if (!secim) return nullptr;
    bool hepsiArsiv = true;
    for (GList* l = secim; l; l = l->next) {
        if (!NAUTILUS_IS_FILE_INFO(l->data)) return nullptr;
        g_autofree char* yol = yerelYol(NAUTILUS_FILE_INFO(l->data));
        if (!yol) return nullptr;
        if (hepsiArsiv) {
            g_autofree char* ad = g_path_get_basename(yol);
            hepsiArsiv = NautilusEklentisi::arsivMi(ad);
        }
    }
    GList* ogeler = g_list_append(
        nullptr, menuOgesi("NautilusEklentisi::sikistir", "Zerdo ile Sıkıştır", "--servis-sikistir", secim));
    if (hepsiArsiv) {
        ogeler = g_list_append(ogeler, menuOgesi("NautilusEklentisi::cikar", "Zerdo ile Çıkar", "--servis-ac", secim));
        ogeler = g_list_append(ogeler,
                               menuOgesi("NautilusEklentisi::icinebak", "Zerdo ile İçine Bak", "--icine-bak", secim));
    }
    return ogeler;
}

// The folder background offers nothing: our commands act on chosen items only.
GList* arkaPlanOgeleri(NautilusMenuProvider*, NautilusFileInfo*) { return nullptr; }

void menuSaglayiciyiKur(gpointer arayuz, gpointer) {
    auto* saglayici = static_cast<NautilusMenuProviderInterface*>(arayuz);
    saglayici->get_file_items = dosyaOgeleri;
    saglayici->get_background_items = arkaPlanOgeleri;
}

}  // namespace

void NautilusEklentisi::kaydet(GTypeModule* modul) {
    static const GTypeInfo bilgi = {sizeof(NautilusEklentisiSinifi), nullptr, nullptr, nullptr, nullptr, nullptr,
                                    sizeof(NautilusEklentisi),       0,       nullptr, nullptr};
    tur_ = g_type_module_register_type(modul, G_TYPE_OBJECT, "NautilusEklentisi", &bilgi, GTypeFlags(0));
    static const GInterfaceInfo menu = {menuSaglayiciyiKur, nullptr, nullptr};
    g_type_module_add_interface(modul, tur_, NAUTILUS_TYPE_MENU_PROVIDER, &menu);
}

GType NautilusEklentisi::tur() { return tur_; }
