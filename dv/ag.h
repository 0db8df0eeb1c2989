// Electrical nets of a project, contact counts of devices and the project-wide
// check. Everything here only reads the project model.
//
// What is connected: a wire joins the two terminals its ends name; one
// designation with one terminal name is one terminal wherever it is drawn;
// potential crossings of equal name are one net across all pages. No
// coordinate is read, so wires crossing in mid-span never connect.
//
// Damaged projects: a wire end that names a symbol or junction point the
// project lacks, a terminal key its symbol's type lacks, or a symbol type the
// library lacks, joins no net; the project check reports it as a "hata" entry
// instead of stopping.
#pragma once

#include "dv/model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace dv::ag {

using model::Deger;
using model::Proje;

// ---- Nets ----------------------------------------------------------------------

// Node key of a junction point: the point's reference ("N", id) itself. Never
// equal to a text key.
struct NoktaDugumu {
    std::int64_t kimlik = 0;
    friend auto operator<=>(const NoktaDugumu&, const NoktaDugumu&) = default;
};

// Node key: "<designation>:<terminal name>" for a symbol terminal,
// "G:<potential name>" for a potential, or a junction point.
using Dugum = std::variant<QString, NoktaDugumu>;

// One net. The three fields are sets; their members are kept in the order the
// computation met them (nodes in first-seen order, wires in project order) so
// that iterating them is deterministic.
struct Net {
    QStringList uclar;                  // symbol-terminal node keys ("-K1:A1")
    QStringList potansiyeller;          // potential names ("L1", not "G:L1")
    std::vector<std::int64_t> teller;   // wire ids

    // Comparison key that ignores the wires: (terminal keys, potential
    // names), each sorted by code point, so equal sets give equal keys.
    std::pair<QStringList, QStringList> anahtar() const;
    // Text form: Net(['-K1:14', '-K1:A1'], ['L1']), both lists sorted by code point.
    QString metin() const;
    bool icerir_tel(std::int64_t tel) const;
};

using NetPtr = std::shared_ptr<const Net>;
using NetListesi = std::vector<NetPtr>;

// Node key of a terminal reference (a wire end as stored: ["S", symbol id,
// terminal key] or ["N", point id]). None when the reference names nothing
// the project holds (missing symbol or point, a terminal key or symbol type
// the library lacks, an unreadable reference): such an end joins no net.
std::optional<Dugum> uc_dugumu(const Proje& proje, const Deger& ref);

// Nets of the project in a fixed order (by their earliest node: every symbol
// terminal in project and library order, then junction points in the order
// wires name them). With `hepsi` false only nets with two or more terminals,
// or with a terminal and a potential. The list is the caller's own; the Net
// records are shared within one `AyniDurum` scope and must not be changed.
NetListesi netler(const Proje& proje, bool hepsi = false);

// Why a wire end joins no net.
enum class UcSorunu {
    SembolYok,     // the symbol id is not in `semboller`
    NoktaYok,      // the point id is not in `noktalar`
    UcAnahtariYok, // the symbol's type has no such terminal key
    TurYok,        // the symbol's type is not in the symbol library
    Okunamiyor,    // not a reference of either form
};

struct BozukUc {
    std::int64_t tel = 0;  // wire id
    char uc = 'a';         // 'a' or 'b'
    UcSorunu sorun = UcSorunu::Okunamiyor;
    Deger ref;             // the end as stored
};

// The wire ends of the project that join no net, in wire order, end a before
// b. Empty for a consistent project. Shares the scope cache with `netler`.
std::vector<BozukUc> bozuk_uclar(const Proje& proje);

// Scope around a block of work in which the model does not change: inside it
// the nets of each project are computed once and shared. Scopes nest; leaving
// the outermost one (also by an error) drops the cache. A project object is
// recognised by its address, document id and version (`surum`), so a project
// changed through a transaction, or a new one at a reused address, is
// computed anew. GUI thread only.
class [[nodiscard]] AyniDurum {
public:
    AyniDurum();
    ~AyniDurum();
    AyniDurum(const AyniDurum&) = delete;
    AyniDurum& operator=(const AyniDurum&) = delete;
};
inline AyniDurum ayni_durum() { return {}; }

// ---- Contact counts (catalogue contact check) --------------------------------------

struct KontakAlani {
    const char* tur;    // contact kind of the symbol library
    const char* alan;   // catalogue value key holding the material's count
    const char* ad;     // name of the kind in the message
    const char* oneri;  // advice ending the message
};
// Compared kinds in finding order; changeover contacts ("deg") are counted,
// never compared.
extern const std::array<KontakAlani, 3> KONTAK_ALANI;

// Contacts the schematic draws for designation `bmk` (exact text match), by
// contact kind; only the kinds that occur.
std::map<QString, int> kontak_sayilari(const Proje& proje, const QString& bmk);

// ---- Project check ---------------------------------------------------------------

// One check entry: severity ("hata", "uyarı" or "bilgi") and a Turkish
// message shown unchanged.
struct Bulgu {
    QString onem;
    QString ileti;
    friend bool operator==(const Bulgu&, const Bulgu&) = default;
};
using Bulgular = std::vector<Bulgu>;

inline constexpr char HATA[] = "hata";
inline constexpr char UYARI[] = "uyarı";
inline constexpr char BILGI[] = "bilgi";

// For every device with catalogue values, one "uyarı" per compared contact
// kind of which the schematic draws more than the material has.
Bulgular katalog_denetimi(const Proje& proje);

// Coil designations written on a valve symbol: the non-empty own values of
// its type's extra keys that begin with "Y", in library order.
QStringList bobin_tanitmalari(const Deger& sembol);

// The project check: own findings on the schematic, then the catalogue
// contact check, then the registered module checks in their order.
Bulgular denetim(const Proje& proje);

// ---- Module checks gathered by `denetim` --------------------------------------------
//
// Each module that offers a check registers it once (at set-up, or through a
// static `DenetimKaydi` in its own .cpp); the project check calls them in
// `sira` order. An error a module check raises becomes one "hata" entry
// "<ad> denetimi yapılamadı: <message>" and the other checks still run.

using DenetimIslevi = std::function<Bulgular(const Proje&)>;

enum class DenetimKosulu {
    Her_zaman,
    Tahrik,    // only when some device record has a non-empty `tahrik`
    Hidrolik,  // only when some device record has a non-empty `hidrolik`
};

// Fixed places of the known module checks.
namespace sira {
inline constexpr int PANO = 10;
inline constexpr int KAPAK = 20;
inline constexpr int PLC = 30;
inline constexpr int METRAJ = 40;
inline constexpr int TTN = 50;
inline constexpr int TAHRIK = 60;
inline constexpr int HIDROLIK = 70;
}  // namespace sira

struct ModulDenetimi {
    QString ad;   // display name of the module, as in "Pano denetimi yapılamadı"
    int sira = 0;
    DenetimIslevi islev;
    DenetimKosulu kosul = DenetimKosulu::Her_zaman;
};

// Adds the check, or replaces the one registered under the same name.
void modul_denetimi_ekle(ModulDenetimi denetim);
bool modul_denetimi_kaldir(const QString& ad);
// Registered checks in calling order (by `sira`, then by registration).
std::vector<ModulDenetimi> modul_denetimleri();

// Registers a check when constructed; for a namespace-scope static in the
// module's own .cpp.
struct DenetimKaydi {
    explicit DenetimKaydi(ModulDenetimi denetim) { modul_denetimi_ekle(std::move(denetim)); }
};

}  // namespace dv::ag
