/*
 * Stands in for Nautilus in the plug-in tests. It prepares a private home and environment with a
 * recording stub program first on PATH. It loads the plug-in library through a registered
 * GTypeModule subtype whose load and unload hooks resolve and call the library's three entry
 * points. Selections are lists of GObjects that implement NautilusFileInfo with only get_location.
 * Clicks activate the provider's menu items, the stub records each launch in the record files, and
 * gonderilenler pumps the main context and reaps children until enough launches arrived.
 * ortamiHazirla must run first, because ev_ and every record path derive from it and GLib must see
 * the environment it sets.
 */
#include "nautilus_yardimci.h"

#include "yardimci.h"

#include <gmodule.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace nautilusTesti {

namespace {

// Set by ortamiHazirla. grupDosyasi, kayitDosyasi and ev() are all built on it.
fs::path ev_;

// --- The module, loaded as Nautilus loads it -------------------------------------------------

struct TestModulu {
    // The parent instance comes first so a GTypeModule* can be cast to TestModulu* in yukle and
    // birak.
    GTypeModule ust;
    // Opened in yukle; closed in birak, or in yukle itself when a symbol is missing.
    GModule* kutuphane;
    void (*baslat)(GTypeModule*);
    void (*bitir)();
    // Resolved from the library in yukle. saglayici calls this one to get the plug-in's provider
    // types.
    void (*turler)(const GType**, int*);
};
struct TestModuluSinifi {
    GTypeModuleClass ust;
};

// Load hook, run by g_type_module_use. Local binding keeps the plug-in's symbols out of the global
// namespace. All three entry points must resolve, or the library is closed again and FALSE makes
// g_type_module_use fail. On success the plug-in's initializer gets this module, so it can
// register its types against it.
gboolean yukle(GTypeModule* modul) {
    auto* m = reinterpret_cast<TestModulu*>(modul);
    m->kutuphane = g_module_open(ZERDO_NAUTILUS_MODULU, GModuleFlags(G_MODULE_BIND_LAZY | G_MODULE_BIND_LOCAL));
    if (!m->kutuphane) return FALSE;
    if (!g_module_symbol(m->kutuphane, "nautilus_module_initialize", reinterpret_cast<gpointer*>(&m->baslat)) ||
        !g_module_symbol(m->kutuphane, "nautilus_module_shutdown", reinterpret_cast<gpointer*>(&m->bitir)) ||
        !g_module_symbol(m->kutuphane, "nautilus_module_list_types", reinterpret_cast<gpointer*>(&m->turler))) {
        g_module_close(m->kutuphane);
        return FALSE;
    }
    m->baslat(modul);
    return TRUE;
}

// Unload hook: the plug-in's shutdown runs before the library is closed, while its code is still
// mapped.
void birak(GTypeModule* modul) {
    auto* m = reinterpret_cast<TestModulu*>(modul);
    m->bitir();
    g_module_close(m->kutuphane);
}

void modulSinifiniKur(gpointer sinif, gpointer) {
    auto* s = static_cast<GTypeModuleClass*>(sinif);
    s->load = yukle;
    s->unload = birak;
}

// The function-local static runs the registration only on the first call; registering the same
// type name a second time would fail. The GTypeInfo sets the class size, this class initializer
// and the instance size, and nothing else.
GType testModuluTuru() {
    static const GType tur = [] {
        static const GTypeInfo bilgi = {sizeof(TestModuluSinifi), nullptr, nullptr, modulSinifiniKur, nullptr, nullptr,
                                        sizeof(TestModulu),       0,       nullptr, nullptr};
        return g_type_register_static(G_TYPE_TYPE_MODULE, "ZerdoTestModulu", &bilgi, GTypeFlags(0));
    }();
    return tur;
}

// --- A fake NautilusFileInfo: a location, nothing else ---------------------------------------

struct SahteDosya {
    GObject ust;
    GFile* konum;  // may be null
};
struct SahteDosyaSinifi {
    GObjectClass ust;
};

// get_location for the fake file info. It returns a new reference, because the caller owns the
// result. An item without a location yields null.
GFile* konumu(NautilusFileInfo* dosya) {
    GFile* konum = reinterpret_cast<SahteDosya*>(dosya)->konum;
    return konum ? G_FILE(g_object_ref(konum)) : nullptr;
}

// Drops the location, then chains to the parent class's finalize; without that, GObject's own
// cleanup of the instance would not run.
void sahteDosyaBitir(GObject* nesne) {
    g_clear_object(&reinterpret_cast<SahteDosya*>(nesne)->konum);
    G_OBJECT_CLASS(g_type_class_peek_parent(G_OBJECT_GET_CLASS(nesne)))->finalize(nesne);
}

void sahteDosyaSinifiniKur(gpointer sinif, gpointer) { G_OBJECT_CLASS(sinif)->finalize = sahteDosyaBitir; }

// Only get_location is filled in; every other NautilusFileInfo method stays null.
void dosyaArayuzunuKur(gpointer arayuz, gpointer) {
    static_cast<NautilusFileInfoInterface*>(arayuz)->get_location = konumu;
}

// Registers once. The interface is attached right after the type is registered, before any
// instance exists.
GType sahteDosyaTuru() {
    static const GType tur = [] {
        static const GTypeInfo bilgi = {sizeof(SahteDosyaSinifi),
                                        nullptr,
                                        nullptr,
                                        sahteDosyaSinifiniKur,
                                        nullptr,
                                        nullptr,
                                        sizeof(SahteDosya),
                                        0,
                                        nullptr,
                                        nullptr};
        const GType t = g_type_register_static(G_TYPE_OBJECT, "ZerdoSahteDosya", &bilgi, GTypeFlags(0));
        static const GInterfaceInfo arayuz = {dosyaArayuzunuKur, nullptr, nullptr};
        g_type_add_interface_static(t, NAUTILUS_TYPE_FILE_INFO, &arayuz);
        return t;
    }();
    return tur;
}

// Keeps the given order. Each fake file takes its own reference to its location, so the caller may
// drop its own. The caller owns the list and its objects; Secim frees them with g_list_free_full.
GList* sahteDosyalar(const std::vector<GFile*>& konumlar) {
    GList* liste = nullptr;
    for (GFile* konum : konumlar) {
        auto* dosya = static_cast<SahteDosya*>(g_object_new(sahteDosyaTuru(), nullptr));
        dosya->konum = konum ? G_FILE(g_object_ref(konum)) : nullptr;
        liste = g_list_append(liste, dosya);
    }
    return liste;
}

// The label property is read as a copy that g_autofree releases. A null label gives an empty
// string.
std::string baslik(gpointer oge) {
    g_autofree char* b = nullptr;
    g_object_get(oge, "label", &b, nullptr);
    return b ? b : "";
}

// Splits the file at newlines; a trailing newline adds no empty last line. For example, "a\nb\n"
// gives two lines.
std::vector<std::string> satirlar(const fs::path& yol) {
    std::vector<std::string> s;
    std::istringstream akis(yardimci::oku(yol));
    for (std::string satir; std::getline(akis, satir);) s.push_back(satir);
    return s;
}

}  // namespace

// Points HOME, the XDG folders and TMPDIR into `ev`. The runtime folder's permissions are replaced
// with owner read, write and execute only.
void ortamiHazirla(const fs::path& ev) {
    ev_ = ev;
    for (const char* ad : {".config", ".local/share/applications", "sistem-veri", "sistem-ayar", "tmp", "run"})
        fs::create_directories(ev / ad);
    fs::permissions(ev / "run", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", ev.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (ev / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (ev / ".local/share").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (ev / "sistem-veri").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (ev / "sistem-ayar").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (ev / "run").c_str(), 1);
    ::setenv("TMPDIR", (ev / "tmp").c_str(), 1);
    // With no display, session bus or desktop variables, nothing started here can reach the user's
    // real session.
    for (const char* ad : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP"})
        ::unsetenv(ad);
    // The plain local GIO, whatever virtual file systems this machine has: they would look for
    // the session bus.
    ::setenv("GIO_USE_VFS", "local", 1);

    // The program the plug-in starts is found on PATH: here a stub that writes down its
    // arguments and its standard input and, while ZERDO_ILET names a program, hands both on to
    // it, with the program's exit status after it.
    fs::create_directories(ev / "bin");
    // The record path is written literally, inside single quotes, into the stub's shell script.
    // The arguments are appended one launch per line, standard input goes to .girdi, and when
    // forwarding happens the output goes to .cikti and the status to .durum.
    const std::string kayit = kayitDosyasi().string();
    yardimci::betik(ev / "bin/zerdo-arsiv",
                    "cat > '" + kayit + ".girdi'\n" + "printf '%s\\n' \"$*\" >> '" + kayit + "'\n" +
                        "if [ -n \"${ZERDO_ILET:-}\" ]; then \"$ZERDO_ILET\" \"$@\" < '" + kayit + ".girdi' >> '" +
                        kayit + ".cikti' 2>&1; echo $? >> '" + kayit + ".durum'; fi");
    // Falls back to /usr/bin:/bin when PATH is unset, so the stub's shell commands can still be
    // found.
    const char* yol = std::getenv("PATH");
    ::setenv("PATH", ((ev / "bin").string() + ":" + (yol ? yol : "/usr/bin:/bin")).c_str(), 1);

    // GLib starts the program detached (its parent exits at once); as a subreaper this process
    // gets it back and can wait until every program started has ended.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
}

const fs::path& ev() { return ev_; }
fs::path grupDosyasi() { return ev_ / ".config/zerdo-arsiv/4KD7RWZ2MA.com.zerdo.dervel.ini"; }
fs::path kayitDosyasi() { return ev_ / "gonderilen"; }

// The module is never released, so the plug-in's types stay registered for the whole process. It
// throws when loading fails, or unless the plug-in lists exactly one type and that type is a menu
// provider. If the lambda throws, the static stays uninitialized and the next call tries again.
NautilusMenuProvider* saglayici() {
    static NautilusMenuProvider* tek = [] {
        auto* modul = G_TYPE_MODULE(g_object_new(testModuluTuru(), nullptr));
        if (!g_type_module_use(modul)) throw std::runtime_error("modül yüklenemedi: " ZERDO_NAUTILUS_MODULU);
        const GType* turler = nullptr;
        int sayi = 0;
        // Fills in a pointer to the plug-in's own type array and its count.
        reinterpret_cast<TestModulu*>(modul)->turler(&turler, &sayi);
        if (sayi != 1 || !g_type_is_a(turler[0], NAUTILUS_TYPE_MENU_PROVIDER))
            throw std::runtime_error("modül bir menü sağlayıcı sunmuyor");
        return NAUTILUS_MENU_PROVIDER(g_object_new(turler[0], nullptr));
    }();
    return tek;
}

// The list takes its own references to the locations; the caller keeps its own.
Secim::Secim(const std::vector<GFile*>& konumlar) : liste_(sahteDosyalar(konumlar)) {}

// The GFiles made here are released once sahteDosyalar has taken its own references.
Secim::Secim(const std::vector<fs::path>& yollar) {
    std::vector<GFile*> konumlar;
    for (const auto& yol : yollar) konumlar.push_back(g_file_new_for_path(yol.c_str()));
    liste_ = sahteDosyalar(konumlar);
    for (GFile* konum : konumlar) g_object_unref(konum);
}

// Unrefs each fake file; its finalize then drops its location.
Secim::~Secim() { g_list_free_full(liste_, g_object_unref); }

// Swaps the location of the i-th item in place, releasing the old GFile. Later get_location calls
// on that item return the new path.
void Secim::tasi(std::size_t i, const fs::path& yeniYol) {
    auto* dosya = static_cast<SahteDosya*>(g_list_nth_data(liste_, static_cast<guint>(i)));
    g_clear_object(&dosya->konum);
    dosya->konum = g_file_new_for_path(yeniYol.c_str());
}

std::vector<std::string> Ogeler::basliklar() const {
    std::vector<std::string> s;
    for (GList* l = liste_; l; l = l->next) s.push_back(baslik(l->data));
    return s;
}

// First removes the record file and its three companion files, so that later reads see only this
// click's launch; the error_code keeps a missing file from throwing. Then it activates the first
// item whose label matches.
bool Ogeler::tikla(const std::string& baslik) const {
    std::error_code yoksay;
    for (const char* ek : {"", ".girdi", ".cikti", ".durum"}) fs::remove(kayitDosyasi().string() + ek, yoksay);
    for (GList* l = liste_; l; l = l->next)
        if (nautilusTesti::baslik(l->data) == baslik) {
            nautilus_menu_item_activate(NAUTILUS_MENU_ITEM(l->data));
            return true;
        }
    return false;
}

// Splits the stub's saved standard input at NUL bytes, and find's npos is clamped to the end. For
// example, "a\0b\0" gives "a" and "b". "a\0b" gives "a" and "b" plus the marker entry, because the
// last byte is not a NUL. An empty file gives no paths.
std::vector<std::string> girdidekiYollar() {
    std::vector<std::string> yollar;
    const std::string girdi = yardimci::oku(kayitDosyasi().string() + ".girdi");
    for (std::size_t bas = 0; bas < girdi.size();) {
        const std::size_t son = std::min(girdi.find('\0', bas), girdi.size());
        yollar.push_back(girdi.substr(bas, son - bas));
        bas = son + 1;
    }
    if (!girdi.empty() && girdi.back() != '\0') yollar.push_back("(NUL ile bitmeyen son yol)");
    return yollar;
}

// Each chunk is 16 characters but 24 bytes, since 8 of its letters take two bytes in UTF-8. The
// size counts bytes, so the loop stops after 10 chunks, at 240 bytes.
std::string uzunAd() {
    std::string ad;
    while (ad.size() < 230) ad += "Çağlayan-ğüşıöç-";
    return ad;
}

std::vector<std::string> cikisDurumlari() { return satirlar(kayitDosyasi().string() + ".durum"); }

// The deadline is one minute from the call. Each pass runs every pending main-context event
// without blocking, then reaps every exited child. waitpid returning 0 means children remain but
// none has exited yet. The function returns when no child is left and at least enAz lines are
// recorded, or when the deadline passes, with whatever was recorded. Thanks to the subreaper set
// in ortamiHazirla, detached programs count as children here.
std::vector<std::string> gonderilenler(std::size_t enAz) {
    const auto son = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        while (g_main_context_iteration(nullptr, FALSE)) {}
        int durum = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &durum, WNOHANG)) > 0) {}
        const bool cocukVar = pid == 0;
        auto s = satirlar(kayitDosyasi());
        if ((!cocukVar && s.size() >= enAz) || std::chrono::steady_clock::now() > son) return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace nautilusTesti
