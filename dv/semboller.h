// Built-in symbol library of the schematic: symbol records (vector drawing,
// keyed terminals, text anchors and the attributes the rest of the program
// reads), the table SEMBOLLER in library order, the placement transform of a
// placed symbol, terminal directions, boxes and the layout of its texts.
//
// Symbol keys (SEMBOLLER) and terminal keys (Sembol::uclar) are stored in
// project files: they never change meaning. Everything else may change.
//
// Coordinates are millimetres in the symbol's own frame: origin at the
// insertion point, x right, y up. A placed symbol is mirrored about its own
// vertical axis first (x -> -x) and then turned counter-clockwise by 0, 90,
// 180 or 270 degrees.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "tesmar_ortak/hata.h"

namespace dv::semboller {

// A symbol key or terminal key that the table does not hold (a lookup
// failure, not a user error: callers pass only keys that exist).
TESMAR_HATA_SINIFI(AnahtarHatasi);

// ---------------------------------------------------------------------------
// Small value types

struct Nokta {
    double x = 0;
    double y = 0;
    friend bool operator==(const Nokta&, const Nokta&) = default;
};

// Box (left, bottom, right, top), y up, relative to the insertion point; always ordered.
struct Kutu {
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};

// Insertion-ordered map with text keys (terminal maps, label places, ...).
// Iteration order is the order of insertion; setting an existing key keeps
// its place.
template <class V>
class Sirali {
public:
    using Cift = std::pair<QString, V>;
    using const_iterator = typename std::vector<Cift>::const_iterator;

    Sirali() = default;
    Sirali(std::initializer_list<Cift> ogeler) {
        for (const auto& o : ogeler) ekle(o.first, o.second);
    }

    const V* bul(QStringView anahtar) const {
        for (const auto& o : ogeler_)
            if (o.first == anahtar) return &o.second;
        return nullptr;
    }
    // Throws AnahtarHatasi when the key is missing.
    const V& at(QStringView anahtar) const {
        if (const V* v = bul(anahtar)) return *v;
        throw AnahtarHatasi("Anahtar bulunamadı: " + anahtar.toString().toStdString());
    }
    bool contains(QStringView anahtar) const { return bul(anahtar) != nullptr; }
    void ekle(const QString& anahtar, V deger) {
        for (auto& o : ogeler_)
            if (o.first == anahtar) {
                o.second = std::move(deger);
                return;
            }
        ogeler_.emplace_back(anahtar, std::move(deger));
    }
    QStringList anahtarlar() const {
        QStringList l;
        for (const auto& o : ogeler_) l << o.first;
        return l;
    }
    qsizetype size() const { return qsizetype(ogeler_.size()); }
    bool empty() const { return ogeler_.empty(); }
    const_iterator begin() const { return ogeler_.begin(); }
    const_iterator end() const { return ogeler_.end(); }
    friend bool operator==(const Sirali&, const Sirali&) = default;

private:
    std::vector<Cift> ogeler_;
};

// ---------------------------------------------------------------------------
// Primitives

// One drawing primitive. `tur` is the kind letter; `s` holds the numbers in
// the order of the tuple after the kind (and after the text for "T"):
//   'L' line, 'D' dashed line: x0, y0, x1, y1
//   'C' circle:                cx, cy, r
//   'R' rectangle:             x, y, en, boy   (lower-left corner, width, height)
//   'A' arc:                   cx, cy, r, a0, a1 (degrees, counter-clockwise a0 -> a1;
//                              sweep (a1 - a0) mod 360, a sweep of 0 is the full circle)
//   'T' text:                  x, y, boy       (lower-left corner, height); text in `metin`
// Unused numbers stay 0.
struct Ilkel {
    char tur = 'L';
    std::array<double, 5> s{};
    QString metin;

    static Ilkel L(double x0, double y0, double x1, double y1) { return {'L', {x0, y0, x1, y1, 0}, {}}; }
    static Ilkel D(double x0, double y0, double x1, double y1) { return {'D', {x0, y0, x1, y1, 0}, {}}; }
    static Ilkel C(double x, double y, double r) { return {'C', {x, y, r, 0, 0}, {}}; }
    static Ilkel R(double x, double y, double en, double boy) { return {'R', {x, y, en, boy, 0}, {}}; }
    static Ilkel A(double x, double y, double r, double a0, double a1) { return {'A', {x, y, r, a0, a1}, {}}; }
    static Ilkel T(const QString& metin, double x, double y, double boy) {
        return {'T', {x, y, boy, 0, 0}, metin};
    }

    friend bool operator==(const Ilkel&, const Ilkel&) = default;
};

using Cizim = std::vector<Ilkel>;

// Human-readable form, e.g. ("L", 0, 10, 0, 4) or ("T", "M", -2, 0.5, 4).
QString ilkel_metni(const Ilkel& p);

// ---------------------------------------------------------------------------
// Symbol record

// A terminal: connection point in the symbol frame and default printed name.
struct Uc {
    double x = 0;
    double y = 0;
    QString ad;
    friend bool operator==(const Uc&, const Uc&) = default;
};
using UcHaritasi = Sirali<Uc>;

struct Olcu2 {
    double en = 0;
    double boy = 0;
    friend bool operator==(const Olcu2&, const Olcu2&) = default;
};

// Default mounting size on the plate (width, height, depth), mm.
struct PanoOlcusu {
    double en = 0;
    double boy = 0;
    double derinlik = 0;
    friend bool operator==(const PanoOlcusu&, const PanoOlcusu&) = default;
};

// Door-device size record.
struct KapakOlcusu {
    Olcu2 on;                           // front face seen from outside
    std::variant<double, Olcu2> delik;  // round hole diameter, or rectangular cut-out
    double derinlik = 0;                // depth behind the door
    double etiket = 10.0;               // label strip below the front face
    int sira = 2;                       // row in the automatic door arrangement
    friend bool operator==(const KapakOlcusu&, const KapakOlcusu&) = default;
};

struct Sembol {
    QString ad;                   // description shown to the user
    QString grup;                 // one of GRUPLAR
    Cizim cizim;                  // drawing, in drawing order
    UcHaritasi uclar;             // terminal key -> terminal, in layout order
    std::optional<Nokta> bmk;     // lower-left of the designation text; none: no designation
    QString harf;                 // suggested designation code ("K", "1V" ...)
    QString alan;                 // ELEKTRIK or PNOMATIK
    QStringList ek;               // extra labels shown ("AD", "Y", "Y2")
    QString rol;                  // "gecis", "klemens", "plc", "bobin" or empty
    std::optional<QString> kanal; // PLC family "I", "Q", "IW", "QW"
    std::optional<QString> seri;  // "klemens" or "konnektor"
    std::optional<QString> sabit_ad;  // fixed potential name ("PE")
    Sirali<int> kontak;           // contacts used: "ana", "no", "nc", "deg"
    std::optional<PanoOlcusu> pano;
    std::optional<KapakOlcusu> kapak;
    std::optional<KapakOlcusu> tutamak;
    bool koruma = false;
    bool guvenlik_onerisi = false;
    bool pe = false;
    std::optional<QString> pe_ucu;  // body PE terminal key of a PE twin
    std::optional<QString> hava;    // "cift" or "tek" for cylinders
    bool pompa = false;
    Sirali<Nokta> ek_yer;         // lower-left of each extra label, one per `ek`
    Sirali<Nokta> yon;            // explicit terminal directions
    Sirali<Nokta> yonler;         // outward direction of every terminal (set at load)

    friend bool operator==(const Sembol&, const Sembol&) = default;
};

// ---------------------------------------------------------------------------
// Constants

inline constexpr QStringView ELEKTRIK = u"elektrik";
inline constexpr QStringView PNOMATIK = u"pnomatik";
inline constexpr std::array<QStringView, 7> GRUPLAR{
    u"Güç", u"Kumanda", u"Sensör", u"PLC", u"Bağlantı", u"Pnömatik", u"Hidrolik"};
inline constexpr std::array<int, 4> DONUSLER{0, 90, 180, 270};

struct EkAdi {
    QStringView anahtar;
    QStringView ad;
};
inline constexpr std::array<EkAdi, 3> EK_ADLARI{{
    {u"AD", u"Potansiyel adı"},
    {u"Y", u"Bobinin tanıtması"},
    {u"Y2", u"2. bobinin tanıtması"},
}};

inline constexpr double BOY_UC = 2.0;    // terminal names
inline constexpr double BOY_BMK = 2.5;   // designation
inline constexpr double BOY_EK = 2.5;    // extra labels
inline constexpr double BOY_AYNA = 2.0;  // contact mirror
inline constexpr double EN_ORANI = 0.62; // estimated character width / text height

struct PeEsi {
    QStringView tur;
    double x;      // PE terminal at (x, 0)
    double govde;  // body edge on y = 0 where the extra lead starts
};
inline constexpr std::array<PeEsi, 5> PE_ESLERI{{
    {u"MOTOR3", 15, 10},
    {u"MOTOR1", 15, 10},
    {u"SURUCU", 30, 25},
    {u"GUC", 15, 10},
    {u"TRAFO1", 10, 3},
}};

// ---------------------------------------------------------------------------
// The table

class SembolTablosu {
public:
    using Cift = std::pair<QString, Sembol>;
    using const_iterator = std::vector<Cift>::const_iterator;

    // Throws AnahtarHatasi for a key that is not in the table.
    const Sembol& at(QStringView tur) const;
    const Sembol& operator[](QStringView tur) const { return at(tur); }
    const Sembol* bul(QStringView tur) const;
    bool contains(QStringView tur) const { return bul(tur) != nullptr; }
    // Position in library order (0-based), -1 when absent.
    qsizetype sira(QStringView tur) const;
    QStringList anahtarlar() const;
    qsizetype size() const { return qsizetype(ogeler_.size()); }
    const_iterator begin() const { return ogeler_.begin(); }
    const_iterator end() const { return ogeler_.end(); }

    // Used only while the library is built.
    explicit SembolTablosu(std::vector<Cift> ogeler);

private:
    std::vector<Cift> ogeler_;
    QHash<QString, qsizetype> dizin_;
};

// The table, built once on first use (thread-safe), read-only afterwards.
const SembolTablosu& sembol_tablosu();

// SEMBOLLER.at("MOTOR3"), SEMBOLLER.contains(k), for (auto& [k, s] : SEMBOLLER) ...
// 77 symbols in library order.
struct SembolErisimi {
    const Sembol& at(QStringView tur) const { return sembol_tablosu().at(tur); }
    const Sembol& operator[](QStringView tur) const { return sembol_tablosu().at(tur); }
    const Sembol* bul(QStringView tur) const { return sembol_tablosu().bul(tur); }
    bool contains(QStringView tur) const { return sembol_tablosu().contains(tur); }
    qsizetype sira(QStringView tur) const { return sembol_tablosu().sira(tur); }
    QStringList anahtarlar() const { return sembol_tablosu().anahtarlar(); }
    qsizetype size() const { return sembol_tablosu().size(); }
    SembolTablosu::const_iterator begin() const { return sembol_tablosu().begin(); }
    SembolTablosu::const_iterator end() const { return sembol_tablosu().end(); }
};
inline constexpr SembolErisimi SEMBOLLER{};

// ---------------------------------------------------------------------------
// Placement

// A point or direction vector of the symbol frame in the placed symbol
// (mirror x first when `ayna`, then turn counter-clockwise by `don`). Exact:
// only exchanges and negations.
Nokta donustur(double x, double y, int don = 0, bool ayna = false);

// Drawing of a placed symbol, texts left out (they come from `yazilar`).
Cizim cizim(QStringView tur, int don = 0, bool ayna = false);

// Offset of a terminal of a placed symbol from its insertion point.
Nokta uc_konumu(QStringView tur, QStringView anahtar, int don = 0, bool ayna = false);

// Points along the counter-clockwise arc from a0 to a1 (degrees), both ends
// included; equal angles give the closed full circle.
std::vector<Nokta> yay_noktalari(double x, double y, double r, double a0, double a1,
                                 double adim = 15);

// Outward axis direction of a terminal of a placed symbol: (±1, 0) or (0, ±1).
Nokta uc_yonu(QStringView tur, QStringView anahtar, int don = 0, bool ayna = false);

// ---------------------------------------------------------------------------
// Boxes

// Estimated width of a one-line text: code points × boy × EN_ORANI.
double yazi_eni(const QString& metin, double boy);

// Drawing box of a placed symbol (drawing, drawing texts and terminal points).
Kutu kutu(QStringView tur, int don = 0, bool ayna = false);

// ---------------------------------------------------------------------------
// Texts of a placed symbol

enum class Hiza { Sol, Orta, Sag };
// "sol", "orta", "sag".
QString hiza_adi(Hiza h);

// One laid-out text: anchor (x, y) at the text's vertical middle, relative to
// the insertion point, in page orientation; texts are never rotated.
struct Yazi {
    QString etiket;  // "SYZ1".., "UC_<key>", "BMK", "AD"/"Y"/"Y2", "AYNA"
    QString metin;
    double x = 0;
    double y = 0;
    double boy = 0;
    Hiza hiza = Hiza::Sol;
    friend bool operator==(const Yazi&, const Yazi&) = default;
};

// Label -> text shown for a placed symbol: "SYZ<n>", "UC_<terminal key>",
// "BMK", extra label names, "AYNA". May be empty.
using Degerler = QHash<QString, QString>;

// Texts of a placed symbol: drawing texts, terminal names (terminal-map
// order), designation, extra labels (order of `ek`), contact mirror.
std::vector<Yazi> yazilar(QStringView tur, const Degerler& degerler = {}, int don = 0,
                          bool ayna = false);

// Extent box of a placed symbol: its drawing box widened by its texts.
Kutu kapsam(QStringView tur, const Degerler& degerler = {}, int don = 0, bool ayna = false);

// ---------------------------------------------------------------------------
// Building blocks of the table. Not meant for use outside the library; they
// are visible so that their exact results can be checked.
namespace ic {

// Named arguments of the record constructor beyond the six positional ones.
struct Secenekler {
    QString alan = ELEKTRIK.toString();
    QStringList ek{};
    QString rol{};
    std::optional<QString> kanal{};
    std::optional<QString> seri{};
    std::optional<QString> sabit_ad{};
    std::optional<Sirali<Nokta>> ek_yer{};
    Sirali<Nokta> yon{};
    Sirali<int> kontak{};
    std::vector<double> pano{};  // empty: none; otherwise width, height, depth
    std::optional<KapakOlcusu> kapak{};
    std::optional<KapakOlcusu> tutamak{};
    bool koruma = false;
    bool guvenlik_onerisi = false;
    bool pe = false;
    std::optional<QString> pe_ucu{};
    std::optional<QString> hava{};
    bool pompa = false;
};

// Record constructor (`ek_yer` filled from the library defaults).
Sembol s(const QString& ad, const QString& grup, Cizim cizim, UcHaritasi uclar,
         std::optional<Nokta> bmk = Nokta{-14, -1}, const QString& harf = {},
         Secenekler sec = {});
// Same with `alan` PNOMATIK (every pneumatic and hydraulic symbol).
Sembol pn(const QString& ad, const QString& grup, Cizim cizim, UcHaritasi uclar,
          std::optional<Nokta> bmk = Nokta{-14, -1}, const QString& harf = {},
          Secenekler sec = {});
KapakOlcusu kapak_olcusu(Olcu2 on, std::variant<double, Olcu2> delik, double derinlik,
                         double etiket = 10.0, int sira = 2);
// PE twin of a base symbol: PE terminal at (x, 0), lead from (govde, 0).
Sembol pe_esi(const Sembol& taban, double x, double govde);
// The 72 base symbols, before the twins are inserted (no `yonler`).
const std::vector<std::pair<QString, Sembol>>& temel_semboller();

// Primitive builders.
Cizim kontak(double x = 0);
Cizim kapali(double x = 0);
Cizim sigorta(double x = 0);
Cizim otomat(double x = 0);
Cizim termik(double x = 0);
Cizim bobin();
Cizim gecikme();
Cizim ucgen_makara();
Cizim kare(double x);
Cizim t_kapali(double x, bool ust);
Cizim cizgi(const std::vector<Nokta>& noktalar);
Ilkel yazi(const QString& metin, double cx, double cy, double boy);

// Arc angle in the placed symbol, in [0, 360).
double aci(double a, int don, bool ayna);
// Raw box of a record in its own frame (fallback (-2, -2, 2, 2)).
Kutu ham_kutu(const Sembol& s);
// Outward direction of a terminal in the record's own drawing.
Nokta uc_yonu(const Sembol& s, QStringView anahtar);

}  // namespace ic

}  // namespace dv::semboller
