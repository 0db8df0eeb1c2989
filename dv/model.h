// The project model: one object holds all data of one open project and is the
// single source of truth for the rest of the program. Every change runs inside a
// named transaction (`islem`), which is one undo step.
#pragma once

#include "tesmar_ortak/acik_tablo.h"
#include "tesmar_ortak/hata.h"
#include "tesmar_ortak/json.h"
#include "dv/semboller.h"  // pages and placed items

#include <QRegularExpression>
#include <QString>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dv::model {

using Deger = tesmar_ortak::json::Deger;

// The model's error for invalid input, refused operations and unusable files:
// one complete Turkish sentence, shown to the user unchanged.
TESMAR_HATA_SINIFI(ModelHatasi);
// A project record that lacks a required member or holds one of the wrong JSON
// type (raised by `_yukle`; `ac` reports it as an unreadable file).
TESMAR_HATA_SINIFI(KayitHatasi);

// ---- Constants -------------------------------------------------------------

inline constexpr char BICIM[] = "tdvs-1";
inline constexpr char UZANTI[] = ".tdpr";
inline constexpr std::array<std::string_view, 1> ESKI_UZANTILAR{".tdvs"};
inline constexpr std::array<std::string_view, 2> ACILAN_UZANTILAR{".tdpr", ".tdvs"};

// The 16 fields an undo snapshot holds, in this order.
inline constexpr std::array<std::string_view, 16> ANLIK_ALANLARI{
    "ad",        "antet",         "sayfalar", "cihazlar",         "semboller",     "noktalar",
    "teller",    "pano",          "kablolar", "numara_kurali",    "plc",           "plc_adres_duzeni",
    "tel_malzemesi", "metraj",    "besleme",  "_sonraki"};

inline constexpr int GECMIS = 200;
inline constexpr char TEL_CEK[] = "Tel çek";

struct AnahtarEtiket {
    std::string_view anahtar;
    std::string_view etiket;
};

// Basic device-record fields in order; defaults: texts "", `degerler` none,
// flags false (see `cihaz_varsayilani`).
inline constexpr std::array<std::string_view, 8> CIHAZ_ALANLARI{
    "malzeme", "aciklama", "uretici", "siparis_no", "tur", "degerler", "tutamak", "guvenlik"};
inline constexpr std::array<std::string_view, 2> CIHAZ_ISARETLERI{"tutamak", "guvenlik"};
// Catalogue-material members of a cable record; defaults "" and `degerler` none.
inline constexpr std::array<std::string_view, 5> KABLO_MALZEMESI{
    "malzeme", "uretici", "siparis_no", "tur", "degerler"};
// Catalogue-record fields a wire-material entry copies, in this order.
inline constexpr std::array<std::string_view, 5> MALZEME_KOPYASI{
    "uretici", "siparis_no", "tanim", "tur", "degerler"};

struct MetrajAyari {
    std::string_view anahtar;
    double varsayilan;
    double en_cok;  // accepted range 0 .. en_cok, both inclusive
};
inline constexpr std::array<MetrajAyari, 3> METRAJ_AYARLARI{{
    {"kesim_payi", 10.0, 100.0},
    {"uc_payi_mm", 150.0, 2000.0},
    {"mentese_payi_m", 0.5, 10.0},
}};

inline constexpr std::array<AnahtarEtiket, 5> BESLEME_ALANLARI{{
    {"besleme_gerilimi", "Besleme gerilimi"},
    {"besleme_frekansi", "Besleme frekansı"},
    {"tam_yuk_akimi", "Tam yük akımı"},
    {"kisa_devre_dayanimi", "Kısa devre dayanımı"},
    {"koruma_derecesi", "Koruma derecesi (IP)"},
}};
// Input hints only; never a default, never used for checking.
inline constexpr std::array<AnahtarEtiket, 5> BESLEME_ORNEGI{{
    {"besleme_gerilimi", "3 × 400 V + N + PE"},
    {"besleme_frekansi", "50 Hz"},
    {"tam_yuk_akimi", "12,5 A"},
    {"kisa_devre_dayanimi", "10 kA"},
    {"koruma_derecesi", "IP54"},
}};
inline constexpr int BESLEME_EN_COK = 200;  // characters per supply field

inline constexpr std::array<AnahtarEtiket, 3> NUMARA_KURALLARI{{
    {"sirali", "Sıralı (W1, W2 …)"},
    {"sayfa_sutun", "Sayfa.sütun.sıra (ör. 2.5.1)"},
    {"potansiyel", "Potansiyel / net (aynı nette aynı numara; adlı potansiyelde adı, ör. +24V)"},
}};

inline constexpr std::array<AnahtarEtiket, 4> SAYFA_TURLERI{{
    {"elektrik", "Elektrik"},
    {"pnomatik", "Pnömatik"},
    {"pano", "Pano"},
    {"kapak", "Pano kapağı"},
}};

struct HavaAlani {
    std::string_view anahtar;
    std::string_view etiket;
    double en_az;
    double en_cok;
};
inline constexpr std::array<HavaAlani, 5> HAVA_ALANLARI{{
    {"cevrim_dk", "Çevrim / dk", 0.001, 10000.0},
    {"basinc", "Çalışma basıncı", 0.5, 16.0},
    {"cap", "Silindir çapı", 2.0, 1000.0},
    {"mil_capi", "Mil çapı", 1.0, 500.0},
    {"strok", "Strok", 1.0, 10000.0},
}};

inline constexpr std::array<std::string_view, 7> TAHRIK_ALANLARI{
    "mekanizma", "profil", "degerler", "reduktor_dahil", "reduktor_kaydi", "hareket", "kademe_kapasite"};
inline constexpr std::array<std::string_view, 4> HIDROLIK_ALANLARI{
    "adimlar", "bekleme", "pompa_motoru", "ayarlar"};

// Title-block labels of a new project, in order.
inline constexpr std::array<std::string_view, 7> ANTET_ALANLARI{
    "Firma", "Çizen", "Kontrol", "Makine", "Proje kodu", "Montaj kodu", "Revizyon"};

// UTF-8 constant text → QString.
inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A device record with the eight basic fields and an empty value map of its own.
Deger cihaz_varsayilani();
// The catalogue-material defaults of a cable record (`degerler` none).
Deger kablo_malzemesi_varsayilani();
// `METRAJ_AYARLARI` as a fresh map of reals.
Deger metraj_varsayilani();
// Every supply field with the empty text.
Deger besleme_varsayilani();

// First 12 hex digits (lower case) of a random UUID: a persistent project id.
QString yeni_belge_kimligi();

// Python-style deep equality: maps key by key whatever their order, lists in
// order, numbers by value (6 == 6.0, true == 1).
bool esit(const Deger& a, const Deger& b);
// True when the value holds no NaN or infinity anywhere.
bool sonlu(const Deger& d);
// Text form of a value as the model stores typed-in values (Python str()):
// texts as they are, 50 → "50", 12.5 → "12.5", true → "True", null → "None".
QString metin_bicimi(const Deger& d);
// The same for display: a missing (null) value is the empty text.
inline QString metin_ya_da_bos(const Deger& d) { return d.is_null() ? QString() : metin_bicimi(d); }
// Python truthiness of a value.
bool dogru_mu(const Deger& d);
// Text member of a record; the empty text when it is missing or not a text.
std::string metin_uyesi(const Deger& kayit, const char* anahtar);
// Code-point order of two texts (UTF-16 order differs only where a surrogate
// meets a unit from U+E000 up).
bool kod_sirasi(const QString& a, const QString& b);

// ---- Names of terminals and crossings ------------------------------------------
// One rule for `Proje` (QString) and the nets, which work in UTF-8 for speed.
// `metne` gives the text of a stored value: texts as they are, else metin_bicimi.

// Name of terminal `anahtar` of a placed symbol: the symbol's own (member
// "uclar", even an empty one), else the library's `kutuphane_adi`.
template <class Metin, class Metne>
Metin uc_adi_kurali(const Deger& sembol, const std::string& anahtar, const Metin& kutuphane_adi, Metne metne) {
    if (auto uclar = sembol.find("uclar"); uclar != sembol.end() && uclar->is_object())
        if (auto ad = uclar->find(anahtar); ad != uclar->end()) return metne(*ad);
    return kutuphane_adi;
}

// Potential name of a placed symbol: none unless its kind is a crossing
// (`gecis`); else the typed "oz"."AD" when truthy, else the library's non-empty
// fixed name, else the empty text.
template <class Metin, class Metne>
std::optional<Metin> potansiyel_adi_kurali(const Deger& sembol, bool gecis, const std::optional<Metin>& sabit_ad,
                                           Metne metne) {
    if (!gecis) return std::nullopt;
    if (auto oz = sembol.find("oz"); oz != sembol.end() && oz->is_object())
        if (auto ad = oz->find("AD"); ad != oz->end() && dogru_mu(*ad)) return metne(*ad);
    if (sabit_ad && sabit_ad->size() > 0) return *sabit_ad;
    return Metin();
}

// ---- Tables keyed by id ------------------------------------------------------

// Id → place: one flat array with open addressing (a lookup touches one or
// two neighbouring slots, not a chain of nodes).
class KimlikDizini {
public:
    const std::size_t* bul(std::int64_t kimlik) const {
        const std::size_t i = t_.yer(static_cast<std::uint64_t>(kimlik));
        return i == Tablo::YOK ? nullptr : &t_.yuvalar()[i].yer;
    }
    // Adds, or moves an id to another place.
    void koy(std::int64_t kimlik, std::size_t yer) {
        bool yeni = false;
        t_.yuvalar()[t_.ac(static_cast<std::uint64_t>(kimlik), yeni)] = {kimlik, yer, true};
    }
    void sil(std::int64_t kimlik) { t_.sil(static_cast<std::uint64_t>(kimlik)); }
    void temizle() { t_.temizle(); }

private:
    struct Yuva {
        std::int64_t kimlik = 0;
        std::size_t yer = 0;
        bool dolu = false;
    };
    struct Kural {
        static bool dolu(const Yuva& y) { return y.dolu; }
        static std::uint64_t anahtar(const Yuva& y) { return static_cast<std::uint64_t>(y.kimlik); }
        static std::size_t ideal(std::uint64_t k, unsigned bit) {
            return static_cast<std::size_t>((k * 0x9E3779B97F4A7C15ull) >> (64 - bit));
        }
    };
    using Tablo = tesmar_ortak::acik_tablo::Tablo<Yuva, Kural, 1, 2>;
    Tablo t_;
};

// Map id → record that keeps insertion order (the order records are written to
// the file) with a hash index for lookups.
class KimlikTablosu {
public:
    using Oge = std::pair<std::int64_t, Deger>;
    using iterator = std::vector<Oge>::iterator;
    using const_iterator = std::vector<Oge>::const_iterator;

    KimlikTablosu() = default;
    // Copies and assignments make another table: it gets a token of its own.
    KimlikTablosu(const KimlikTablosu& o) : ogeler_(o.ogeler_), dizin_(o.dizin_) {}
    KimlikTablosu(KimlikTablosu&& o) noexcept : ogeler_(std::move(o.ogeler_)), dizin_(std::move(o.dizin_)) {}
    KimlikTablosu& operator=(const KimlikTablosu& o);
    KimlikTablosu& operator=(KimlikTablosu&& o) noexcept;
    // Token of this table object, new whenever the table is replaced as a
    // whole (assignment, as restoring a snapshot does), so caches built from
    // it can tell.
    std::uint64_t nesil() const { return nesil_; }

    iterator begin() {
        hepsini_isaretle();
        return ogeler_.begin();
    }
    iterator end() {
        hepsini_isaretle();
        return ogeler_.end();
    }
    const_iterator begin() const { return ogeler_.begin(); }
    const_iterator end() const { return ogeler_.end(); }
    std::size_t size() const { return ogeler_.size(); }
    bool empty() const { return ogeler_.empty(); }

    bool icerir(std::int64_t kimlik) const { return dizin_.bul(kimlik) != nullptr; }
    // Place of the record in the table's order; none for an unknown id.
    std::optional<std::size_t> yeri(std::int64_t kimlik) const {
        const std::size_t* y = dizin_.bul(kimlik);
        if (!y) return std::nullopt;
        return *y;
    }
    Deger* bul(std::int64_t kimlik);
    const Deger* bul(std::int64_t kimlik) const;
    // Throws std::out_of_range for an unknown id.
    Deger& at(std::int64_t kimlik);
    const Deger& at(std::int64_t kimlik) const;
    // Existing record, or a new null one appended at the end (Python d[k]).
    Deger& operator[](std::int64_t kimlik);
    // Replaces in place, or appends.
    void koy(std::int64_t kimlik, Deger kayit);
    bool sil(std::int64_t kimlik);
    void temizle();
    // Highest id held (0 when empty).
    std::int64_t en_buyuk() const;

    bool operator==(const KimlikTablosu& o) const;

    // Change marks for the undo snapshots, which keep records in blocks of
    // BLOK by place: every access that may change a record raises the mark
    // of its block (a change of places, all following blocks; an access to
    // the whole table, every block). Marks only grow within one table token.
    static constexpr std::size_t BLOK = 256;
    std::uint64_t blok_isareti(std::size_t blok) const {
        return std::max(hepsi_, blok < isaretler_.size() ? isaretler_[blok] : std::uint64_t{0});
    }
    // Raised by every mark: equal values, no change in between.
    std::uint64_t isaret() const { return saat_; }

private:
    std::vector<Oge> ogeler_;
    KimlikDizini dizin_;
    std::uint64_t nesil_ = yeni_nesil();
    std::vector<std::uint64_t> isaretler_;
    std::uint64_t hepsi_ = 0;
    std::uint64_t saat_ = 0;
    static std::uint64_t yeni_nesil();
    void isaretle(std::size_t yer, bool sonrakiler = false);
    void hepsini_isaretle() { hepsi_ = ++saat_; }
};

// ---- Project -------------------------------------------------------------------

// Index of the wires already drawn, kept between consecutive wire-drawing steps
// of one transaction; defined by the wire operations.
struct TelDizini;

// One undo or redo step: its name and the snapshot of the fields it changed.
struct Adim {
    QString ad;
    std::string anlik;
};

// Named arguments in call order: (name, value). Writers refuse unknown names.
using Alanlar = std::vector<std::pair<QString, Deger>>;

// ==== Pages and placed items: tables, page geometry, references =================

inline constexpr char KOPYA_BICIMI[] = "tdvs-parca-1";
// Cable fields that `kablo_degistir` changes.
inline constexpr std::array<std::string_view, 5> KABLO_ALANLARI{"tip", "damar", "kesit", "aciklama", "uzunluk"};

// Page geometry, mm: A3 landscape, 5 mm grid, frame (left, bottom, right, top)
// with ten columns numbered 0 to 9 from the left.
inline constexpr double SAYFA_EN = 420.0;
inline constexpr double SAYFA_BOY = 297.0;
inline constexpr double IZGARA = 5.0;
inline constexpr std::array<double, 4> CERCEVE{20.0, 10.0, 410.0, 287.0};
inline constexpr int SUTUN_SAYISI = 10;
inline constexpr double SUTUN = (CERCEVE[2] - CERCEVE[0]) / SUTUN_SAYISI;
inline constexpr int ANTET_SATIRI = 4;
inline constexpr double ANTET_BOY = 50.0;
// Layout page kinds (panel, door): they carry `plaka` and hold layout items only.
inline constexpr std::array<std::string_view, 2> YERLESIM_SAYFALARI{"pano", "kapak"};
bool yerlesim_sayfasi_mi(std::string_view tur);

using ::dv::semboller::ELEKTRIK;
using ::dv::semboller::PNOMATIK;

// `v` on the nearest multiple of IZGARA, halves to the even multiple; never -0.0.
double izgaraya(double v);
// Column 0..9 of a page x (floor of (x - 20) / 39, clamped).
int sutun(double x);

// Designation suffix pattern: the whole text as the shortest prefix and the
// run of decimal digits that ends it.
const QRegularExpression& SONEK();
// (prefix, digits) of `bmk`, or none when it does not end in a digit.
std::optional<std::pair<QString, QString>> sonek_bol(const QString& bmk);

// Terminal references as the wire records hold them: ["S", symbol id,
// terminal key] or ["N", point id].
Deger ref_s(std::int64_t sembol, const QString& anahtar);
Deger ref_n(std::int64_t nokta);
// Text form of a reference: ('S', 12, 'U'), ('N', 7).
QString ref_yazisi(const Deger& ref);

using Konum = ::dv::semboller::Nokta;
// Text key → value, in order (terminal names, designation, extra fields, mirror).
using YaziDegerleri = ::dv::semboller::Sirali<QString>;

// Optional arguments of `sembol_ekle`. `uclar` (key → name) none or empty:
// numbered or addressed automatically where the symbol kind asks for it.
struct SembolAlanlari {
    std::optional<QString> bmk;  // none: automatic designation
    std::optional<Deger> uclar;
    QString aciklama;
    int don = 0;
    bool ayna = false;
    Alanlar oz;                  // extra fields, stored in `oz` in this order
};

// Fields `sembol_degistir` writes; each only when given.
struct SembolDegisikligi {
    std::optional<QString> bmk;
    std::optional<Deger> uclar;  // key → name, merged
    std::optional<QString> aciklama;
    std::optional<Deger> oz;     // merged
    std::optional<int> don;
    std::optional<bool> ayna;
};

// Records of one page: the project's own records (valid until the tables change).
struct SayfaIcerigi {
    std::vector<const Deger*> semboller;
    std::vector<const Deger*> teller;
    std::vector<const Deger*> noktalar;
};

// Old page number → new page number, in the new order.
using Numaralama = std::vector<std::pair<std::int64_t, std::int64_t>>;

// New ids of one paste, in order of creation.
struct YapistirSonucu {
    std::vector<std::int64_t> semboller;
    std::vector<std::int64_t> noktalar;
    std::vector<std::int64_t> teller;
};
// ==== end of pages and placed items ============================================

// ==== Wires, cables and clipboard =============================================

// Tolerance of route and designation-line geometry, mm.
inline constexpr double YOL_TOLERANSI = 1e-9;

// A wire route: points from end `a` to end `b`; segment i joins points i, i + 1.
using Yol = std::vector<Konum>;

// Wire order key: (page, column of end a, -y of end a, x of end a, id).
using TelSirasi = std::tuple<std::int64_t, int, double, double, std::int64_t>;

// Numbers and nets of the wire index (defined by the wire operations).
struct TelNumaraBilgisi;

// Index of the wires, kept between consecutive wire additions of one operation.
struct TelDizini {
    const KimlikTablosu* teller = nullptr;  // the table it was built from
    std::uint64_t teller_nesli = 0;         // ... and that table's token
    std::uint64_t teller_isareti = 0;       // ... and mark, when last up to date with it
    // Unordered pairs of wire ends: two end codes, the smaller first; ends of
    // an unusual form by their text key (`cift_anahtari`).
    struct Cift {
        std::uint64_t x = 0, y = 0;
        friend bool operator==(const Cift&, const Cift&) = default;
    };
    struct CiftOzeti {
        std::size_t operator()(const Cift& c) const noexcept {
            return std::hash<std::uint64_t>{}(c.x * 0x9E3779B97F4A7C15ULL ^ (c.y + 0x632BE59BD9B4E019ULL));
        }
    };
    std::unordered_set<Cift, CiftOzeti> ciftler;
    std::unordered_set<std::string> diger_ciftler;
    // Per connection point: place in the wire table and kind of the first
    // wire that ends there (the kind of a wire between two points).
    std::unordered_map<std::int64_t, std::pair<std::uint64_t, std::string>> nokta_turu;
    std::uint64_t sonraki_yer = 0;
    // Highest n of the numbers "W<n>" and "H<n>", as decimal digits ("0": none).
    std::map<QString, QString> sayac{{QStringLiteral("W"), QStringLiteral("0")},
                                     {QStringLiteral("H"), QStringLiteral("0")}};
    // Numbers and nets for the page-column and net rules, built on first need
    // and kept up to date by the following additions.
    std::shared_ptr<TelNumaraBilgisi> numaralar;

    bool bagli(const Deger& a, const Deger& b) const;
    // Records the ends of the next wire of the table.
    void bagla(const Deger& a, const Deger& b, const std::string& tur);
};

// Key of the unordered pair of two terminal references (equal for a, b and b, a).
std::string cift_anahtari(const Deger& a, const Deger& b);

// Length typed by the user: none for none or blank text, else metres rounded to
// 3 decimals; "12,5" reads 12.5. Refuses what is no number or not in (0, 10000].
std::optional<double> _uzunluk(const Deger& v);

// A route without repeated points and without points inside straight runs.
Yol _temizle(const Yol& yol);

// Squared distance from (x, y) to the box spanned by p0 and p1.
double _uzaklik2(Konum p0, Konum p1, double x, double y);

// Natural sort key of a core name: text, number, text, ... (numbers of any
// length; text by code point).
struct DogalAnahtar {
    std::vector<std::u32string> metinler;  // one more than `sayilar`
    std::vector<std::string> sayilar;      // decimal digits without leading zeros
    friend std::strong_ordering operator<=>(const DogalAnahtar& a, const DogalAnahtar& b);
    friend bool operator==(const DogalAnahtar& a, const DogalAnahtar& b) = default;
};
DogalAnahtar _dogal(const Deger& s);
DogalAnahtar _dogal(const QString& s);

// Designation line of a cable on a page: the line from `bas` to `son`, its text
// and the left end of the text's baseline.
struct KabloCizgisi {
    Konum bas;
    Konum son;
    Konum yazi_yeri;
    QString yazi;
    friend bool operator==(const KabloCizgisi&, const KabloCizgisi&) = default;
};
// ==== end of wires, cables and clipboard ========================================

class Proje {
public:
    // A new empty project: no pages, no path, no history, reads as unchanged.
    Proje();

    // ---- Data (the 16 snapshot fields, plus the document id) ----
    QString ad;              // project name
    Deger antet;             // title-block texts, label → text
    QString belge_kimligi;   // persistent project id (12 hex digits)
    Deger sayfalar;          // array of page records, in page order
    Deger cihazlar;          // designation → device record
    KimlikTablosu semboller; // id → placed-symbol record
    KimlikTablosu noktalar;  // id → connection-point record
    KimlikTablosu teller;    // id → wire/hose record
    KimlikTablosu pano;      // id → layout-item record
    Deger kablolar;          // cable designation → cable record
    QString numara_kurali;   // key of NUMARA_KURALLARI
    Deger plc;               // PLC designation → PLC table
    QString plc_adres_duzeni;// "sozcuk" or "bayt"
    Deger tel_malzemesi;     // wire/hose key → material entry
    Deger metraj;            // take-off settings
    Deger besleme;           // supply data, key → text
    std::int64_t _sonraki = 1;  // next id to hand out

    // ---- State ----
    std::int64_t surum = 0;          // changes since created or opened
    std::int64_t kayitli_surum = 0;  // `surum` at the last save or open
    std::optional<QString> yol;      // file last opened from or saved to
    std::deque<Adim> _geri;          // undo list, oldest first
    std::deque<Adim> _ileri;         // redo list
    std::optional<QString> _islem;   // name of the open outermost transaction
    std::shared_ptr<TelDizini> _tel_dizini;  // cached wire index, or none
    // Serial number of this project object: new for every project and for
    // every copy or assignment, so a cache keyed by it and `surum` never
    // mistakes one project for another (an address may be reused).
    struct Seri {
        std::uint64_t n = yeni();
        Seri() = default;
        Seri(const Seri&) : n(yeni()) {}
        Seri& operator=(const Seri&) {
            n = yeni();
            return *this;
        }
        static std::uint64_t yeni() {
            static std::uint64_t sayac = 0;
            return ++sayac;
        }
    };
    Seri seri;

    // ---- Ids and state ----
    // Hands out the next id; only record-creating operations call it, inside
    // their transaction.
    std::int64_t _kimlik() { return _sonraki++; }
    bool degisti() const { return surum != kayitli_surum; }
    // The project record as one-line JSON (", " and ": ").
    QString _metin() const;

    // ---- File ----
    // The 20-key project record (a copy).
    Deger sozluk() const;
    // Writes the project atomically to `yol_` (empty: the project's own path).
    // Throws ModelHatasi without a path; file-system errors pass unchanged.
    void kaydet(const QString& yol_ = {});
    // Reads a project file into a new project. Unreadable, damaged or foreign
    // files raise ModelHatasi.
    static Proje ac(const QString& yol_);
    // Fills this project from a parsed record (file rules). Throws ModelHatasi
    // for a wrong format name and KayitHatasi for a missing required key or a
    // wrong type; on failure nothing is changed.
    void _yukle(const Deger& d);
    // Same, taking the parsed record's contents over instead of copying them.
    void _yukle(Deger&& d);

    // ---- Transactions ----
    // Runs `blok` as one named step. Only the outermost level snapshots, records
    // and raises `surum`; an error leaving it restores the 16 fields and passes on.
    template <class F>
    auto islem(const QString& ad_, F&& blok) -> std::invoke_result_t<F&>;
    std::string _anlik() const;
    // Snapshot of some fields (bit i: field i of ANLIK_ALANLARI).
    std::string _anlik(std::uint32_t alanlar) const;
    void _anliga_don(const std::string& anlik);
    // Name of the undone / redone step, or none when there is nothing to do.
    std::optional<QString> geri_al();
    std::optional<QString> yinele();
    // Bytes held by the undo and redo snapshots.
    std::size_t gecmis_boyutu() const;

    // ---- Devices ----
    void cihaz_yaz(const QString& bmk, const Alanlar& alanlar = {});
    bool malzeme_ata(const QString& bmk, const Deger& kayit);

    // ---- Calculation inputs ----
    bool hava_yaz(const QString& bmk, const Alanlar& alanlar);
    bool tahrik_yaz(const QString& bmk, const Deger& tahrik);
    Deger tahrik_girdisi(const QString& bmk) const;  // null when none
    bool hidrolik_yaz(const QString& bmk, const Deger& girdi);

    // ---- PLC tables ----
    // Writes the given parts of PLC `bmk`'s table and the address layout, as
    // one transaction "PLC adım tablosu"; a part left out stays. `adimlar`: a
    // list of step entries (numbers as integers or texts, outputs as a list or
    // one text); `adlar`: address → name. Conditions are stored in address
    // form where they parse, else as typed.
    void plc_yaz(const std::optional<QString>& bmk, const std::optional<Deger>& adimlar = std::nullopt,
                 const std::optional<QString>& sifirlama = std::nullopt,
                 const std::optional<Deger>& adlar = std::nullopt,
                 const std::optional<QString>& adres_duzeni = std::nullopt);

    // ---- Supply, take-off, wire materials ----
    void besleme_yaz(const Alanlar& alanlar);
    void metraj_ayari(const Alanlar& ayarlar);
    // `kayit` null removes the key's entry.
    bool tel_malzemesi_ata(const QString& anahtar, const Deger& kayit);

    // ==== Pages and placed items =================================================
    // Page lookup and geometry (read only).
    Deger& sayfa(const Deger& no);
    const Deger& sayfa(const Deger& no) const;
    SayfaIcerigi sayfadaki(std::int64_t sayfa_no) const;
    QString adres(const Deger& kayit) const;

    // Pages. `plaka` (width, height) matters on panel and door pages only.
    std::int64_t sayfa_ekle(const QString& ad_, const QString& tur = QStringLiteral("elektrik"),
                            const std::optional<std::pair<Deger, Deger>>& plaka = std::nullopt,
                            bool duzen = true);
    bool sayfa_adlandir(std::int64_t no, const std::optional<QString>& ad_);
    std::int64_t sayfa_tasi(std::int64_t no, std::int64_t sira);
    Numaralama _numarala(const std::vector<std::int64_t>& sira);
    std::int64_t sayfa_kopyala(std::int64_t no, const std::optional<QString>& ad_ = std::nullopt);
    Numaralama sayfa_sil(std::int64_t no);

    // Connection points.
    std::int64_t nokta_ekle(std::int64_t sayfa_no, double x, double y);
    void nokta_sil(std::int64_t kimlik);
    bool nokta_tasi(std::int64_t kimlik, double x, double y);

    // Plate and door sizes. Numbers as passed (int or real) appear so in messages.
    static void _plaka_denetle(const Deger& en, const Deger& boy,
                               const QString& tur = QStringLiteral("pano"));
    void plaka_degistir(std::int64_t sayfa_no, const Deger& en, const Deger& boy);
    Deger& _pano_sayfasi(std::int64_t no, const QString& tur = QStringLiteral("cihaz"));

    // Panel and door layout items. `pano_degistir` takes x, y, en, boy by name.
    std::int64_t pano_ekle(std::int64_t sayfa_no, const QString& tur, double x, double y,
                           std::optional<double> en = std::nullopt, std::optional<double> boy = std::nullopt,
                           const std::optional<QString>& bmk = std::nullopt);
    Deger& _pano_ogesi(std::int64_t kimlik);
    bool pano_degistir(std::int64_t kimlik, const Alanlar& alanlar);
    bool pano_tasi(std::int64_t kimlik, double x, double y);
    void pano_sil(std::int64_t kimlik);
    // Places every device not yet placed (panel page: on its rails; door page: in
    // rows) in one step; returns the designations that did not fit.
    QStringList pano_diz(std::int64_t sayfa_no);

    // Placed symbols.
    std::int64_t sembol_ekle(const QString& tur, std::int64_t sayfa_no, double x, double y,
                             const SembolAlanlari& alanlar = {});
    void sembol_degistir(std::int64_t kimlik, const SembolDegisikligi& d);
    bool sembol_tasi(std::int64_t kimlik, double x, double y);
    int sembol_dondur(const std::vector<std::int64_t>& kimlikler, int derece = 90);
    int sembol_dondur(std::int64_t kimlik, int derece = 90);
    int sembol_aynala(const std::vector<std::int64_t>& kimlikler);
    int sembol_aynala(std::int64_t kimlik);
    void sembol_sil(std::int64_t kimlik);
    Deger& _sembol(std::int64_t kimlik);
    const Deger& _sembol(std::int64_t kimlik) const;
    static std::optional<std::int64_t> _sk(const Deger& ref);

    // Automatic designations and PLC addresses (read only).
    QString sonraki_bmk(const QString& harf) const;
    QString _sonraki_ayni(const QString& bmk, const QStringList& ayrica = {}) const;
    QString _sonraki_adres(const QString& kanal) const;

    // Terminal references (read only).
    QString uc_adi(const Deger& s, const QString& anahtar) const;
    static std::optional<QString> potansiyel_adi(const Deger& s);
    std::int64_t ref_sayfa(const Deger& ref) const;
    std::optional<QString> ref_alan(const Deger& ref) const;
    Konum uc_konumu(const Deger& ref) const;
    // Whether `ref` names an existing point, or an existing symbol of a known
    // type and one of its terminals. A file may hold ends that name nothing:
    // the project check reports them, drawings and lists skip them.
    bool ref_var(const Deger& ref) const;
    bool tel_uclari_var(const Deger& tel) const;
    std::optional<bool> uc_yatay(const Deger& ref) const;
    QString ref_metni(const Deger& ref) const;
    YaziDegerleri yazi_degerleri(const Deger& s, const QString& ayna = {}) const;
    // Nearest symbol terminal or connection point within `tol` mm, or none.
    std::optional<Deger> uc_bul(std::int64_t sayfa_no, double x, double y, double tol = 2.5) const;

    // Copy and paste of schematic parts (what page copy needs) and cable tags.
    Deger kopya_al(const std::vector<std::int64_t>& sembol_kimlikleri,
                   const std::vector<std::int64_t>& nokta_kimlikleri = {}) const;
    YapistirSonucu yapistir(const Deger& kopya, std::int64_t sayfa_no,
                            const std::optional<Konum>& konum = std::nullopt,
                            Konum kaydir = Konum{10.0, -10.0}, bool yeni_tanitma = true);
    QString sonraki_kablo() const;
    // ==== end of pages and placed items ==========================================

    // ==== Wires, cables and clipboard ============================================
    // Wires and hoses. `oz`: further wire fields by name (no, kesit, renk, cap,
    // kablo, damar, uzunluk); `no` missing, null or empty: numbered by the rule.
    std::int64_t tel_ekle(std::int64_t sayfa_no, const Deger& a, const Deger& b,
                          const Deger& ara = Deger::array(), const std::optional<QString>& tur = std::nullopt,
                          const Alanlar& oz = {});
    Deger& _tel(std::int64_t kimlik);
    const Deger& _tel(std::int64_t kimlik) const;
    void tel_degistir(std::int64_t kimlik, const Alanlar& oz);
    void tel_sil(std::int64_t kimlik);

    // Wire index: the kept one while only wires are being added, else a new one.
    std::shared_ptr<TelDizini> _teller_dizini();
    static void _sayaca_yaz(TelDizini& dizin, const QString& no);

    // Numbering. The net rule reads the nets (`ag::netler`) as the model is
    // now: never add wires inside an `ag::AyniDurum` block.
    QString _sayfa_sutun(const Deger& t) const;
    static QString _bos_net_no(const QString& on, const QSet<QString>& kullanilan);
    QString _yeni_tel_no(const Deger& t, TelDizini& dizin);
    TelSirasi _tel_sirasi(const Deger& t) const;
    // Renumbers every wire and hose under `kural` (empty: the project's rule),
    // which becomes the project's rule; returns how many numbers changed.
    int tel_numaralari_ver(const QString& kural = {});

    // Routes, hit test, splitting and route editing.
    Yol tel_yolu(const Deger& t) const;
    std::optional<std::int64_t> tel_bul(std::int64_t sayfa_no, double x, double y, double tol = 1.5) const;
    std::int64_t tel_bol(std::int64_t kimlik, double x, double y);
    int tel_parcasi(std::int64_t kimlik, double x, double y) const;
    Yol kaydirilmis_yol(const Deger& t, int i, double d) const;
    bool tel_parca_kaydir(std::int64_t kimlik, int i, double d);
    bool tel_yolu_sifirla(std::int64_t kimlik);
    void tel_ara_kaydir(std::int64_t kimlik, double dx, double dy);

    // Multi-core cables.
    int _damar_sayisi(const QString& bmk) const;
    // The cable's wires (the project's own records) in core order.
    std::vector<const Deger*> kablo_damarlari(const QString& bmk) const;
    // `alanlar`: fields of KABLO_ALANLARI in the caller's order.
    void kablo_degistir(const QString& bmk, const std::optional<QString>& yeni_bmk = std::nullopt,
                        const Alanlar& alanlar = {});
    // `kayit` null clears the material.
    bool kablo_malzemesi_ata(const QString& bmk, const Deger& kayit = Deger());
    void kablo_coz(const QString& bmk);
    // `damar` null or empty text: as many cores as listed ids.
    QString kablo_olustur(const std::vector<std::int64_t>& tel_kimlikleri,
                          const std::optional<QString>& bmk = std::nullopt, const QString& tip = {},
                          const Deger& damar = Deger(), const QString& kesit = {}, const QString& aciklama = {});
    void kabloya_ekle(const QString& bmk, const std::vector<std::int64_t>& tel_kimlikleri, bool _buyut = false);
    void kablodan_cikar(const std::vector<std::int64_t>& tel_kimlikleri);
    std::optional<KabloCizgisi> kablo_cizgisi(const QString& bmk, std::int64_t sayfa_no) const;
    // ==== end of wires, cables and clipboard =====================================

private:
    // Binary and compressed forms of the fields as of the last snapshot or
    // transaction opening: what did not change is not written again.
    mutable std::shared_ptr<struct AnlikOnbellegi> anlik_onbellegi_;
    struct AnlikOnbellegi& anlik_onbellegi() const;
    // Fields the open transaction may have changed (bits as in `_anlik`).
    std::uint32_t degisen_alanlar() const;

    // Opens a level; at the outermost one notes the state (the returned
    // token marks it).
    std::optional<std::string> islemi_ac(const QString& ad_);
    // Normal end, part of the block: deletes cables no wire names.
    void sahipsiz_kablolari_sil();
    // Normal end after the block: records the step.
    void islemi_kaydet(const QString& ad_, std::string once);
    // End by an error: restores the snapshot.
    void islemi_boz(const std::string& once);
    // Device record of `bmk`, created with the defaults when missing.
    Deger& cihaz_kaydi(const std::string& bmk);
};

template <class F>
auto Proje::islem(const QString& ad_, F&& blok) -> std::invoke_result_t<F&> {
    using Sonuc = std::invoke_result_t<F&>;
    std::optional<std::string> once = islemi_ac(ad_);
    if (!once) return std::invoke(blok);
    if constexpr (std::is_void_v<Sonuc>) {
        try {
            std::invoke(blok);
            sahipsiz_kablolari_sil();
        } catch (...) {
            islemi_boz(*once);
            throw;
        }
        islemi_kaydet(ad_, std::move(*once));
    } else {
        std::optional<Sonuc> sonuc;
        try {
            sonuc.emplace(std::invoke(blok));
            sahipsiz_kablolari_sil();
        } catch (...) {
            islemi_boz(*once);
            throw;
        }
        islemi_kaydet(ad_, std::move(*once));
        return std::move(*sonuc);
    }
}

}  // namespace dv::model
