// The company catalogue: material types with their value fields, catalogue
// records, number reading in Turkish or English style, value texts and the
// wire and hose keys that group a project's wires by material.
//
// The catalogue object holds the user's records over a read-only maker layer,
// reads and writes its JSON file ("dv-katalog-1") and merges this program's
// changes into what other programs saved meanwhile.
#pragma once

#include "tesmar_ortak/hata.h"
#include "tesmar_ortak/json.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dv::katalog {

using Deger = tesmar_ortak::json::Deger;

// The catalogue's invalid-input error: one complete Turkish message.
TESMAR_HATA_SINIFI(KatalogHatasi);
inline KatalogHatasi hata(const QString& ileti) { return KatalogHatasi(ileti.toStdString()); }

// One value field of a material type: key in `degerler`, label, unit ("" for
// none) and an inclusive plausibility range, or none.
struct Alan {
    std::string_view anahtar;
    std::string_view etiket;
    std::string_view birim;
    std::optional<std::pair<double, double>> aralik;
};

struct Tur {
    std::string_view anahtar;
    std::string_view etiket;
    std::vector<Alan> alanlar;
};

// The twelve material types in presentation order.
const std::vector<Tur>& TURLER();
// Entry of a type key, or null when the table has no such type.
const Tur* tur_bul(std::string_view anahtar);
// Label of a type; "Genel malzeme" for a key that is not in the table.
QString tur_etiketi(std::string_view anahtar);

// Values that records carry outside their type's fields: key, label, unit.
struct EkAlan {
    std::string_view anahtar;
    std::string_view etiket;
    std::string_view birim;
};
inline constexpr std::array<EkAlan, 8> EK_ALANLAR{{
    {"boy", "Boy", "mm"},
    {"govde", "Gövde büyüklüğü (IEC)", ""},
    {"montaj", "Montaj biçimi (IEC)", ""},
    {"mil_capi", "Mil çapı", "mm"},
    {"mil_boyu", "Mil boyu", "mm"},
    {"boyut", "Bağlantı yüzeyi boyutu", ""},
    {"NG", "Anma büyüklüğü NG", ""},
    {"vida", "Bağlama vidası", ""},
}};

// Field definitions of a type; those of `genel` for an unknown type.
const std::vector<Alan>& alanlar(std::string_view tur);
// The field with that key among the type's fields, or null.
const Alan* alan_tanimi(std::string_view tur, std::string_view anahtar);
// Numeric: a unit or a range.
bool sayisal(const Alan& a);

// A number read from the start of a text, and the text behind it (trimmed).
// No number: no value and the whole text trimmed. `dil` "en" reads English
// style (comma = thousands); anything else Turkish (comma = decimal mark).
struct Okunan {
    std::optional<double> deger;
    std::optional<QString> kalan;
};
Okunan sayi(const QString& metin, const QString& dil = QStringLiteral("tr"));
// A value of a record: a number gives itself, a text is read, null gives
// (none, none).
Okunan sayi(const Deger& d, const QString& dil = QStringLiteral("tr"));

// Text of one stored value with its unit: "2,5 mm", "7 adet", "B3".
QString deger_metni(std::string_view tur, std::string_view anahtar, const Deger& deger);
// Readable (label, value text) lines of a record's values: the type's fields
// in table order, then the other values in the map's order.
std::vector<std::pair<QString, QString>> deger_satirlari(std::string_view tur, const Deger& degerler);

// Turkish lower case: I → ı, İ → i, then default lower case.
QString kucuk(const QString& metin);

// Today's local date, ISO form ("2024-07-09").
QString bugun();
// An ISO date as day.month.year; any other text unchanged; none gives "".
QString tarih_metni(const std::optional<QString>& iso);
// Warnings of the values that are no number or lie outside their range.
QStringList denetle(const Deger& kayit);

// Texts compared by code point (not by UTF-16 unit).
bool kod_kucuk(const QString& a, const QString& b);
// Plain text form of a value: a text as it is, an integer in digits, a real
// as Python writes it, null as "None", true/false as "True"/"False".
QString duz_metin(const Deger& d);

// ---- Records ------------------------------------------------------------------------------

// The ten record fields in their order.
inline constexpr std::array<std::string_view, 10> KAYIT_ALANLARI{
    "uretici", "siparis_no", "tur", "tanim", "seri", "degerler", "fiyat", "para", "kaynak", "not"};
struct Dil {
    std::string_view kod;
    std::string_view ad;
};
inline constexpr std::array<Dil, 3> DILLER{{{"tr", "Türkçe"}, {"en", "İngilizce"}, {"", ""}}};
// Types sold by the metre.
inline constexpr std::array<std::string_view, 2> METRE_TURLERI{"iletken", "hortum"};

// The blank record: what `yeni_kayit` gives without arguments.
Deger bos_kayit();
// A new record. `diger` holds further record fields by name, applied in order.
Deger yeni_kayit(const QString& uretici = {}, const QString& siparis_no = {}, const QString& tur = QStringLiteral("genel"),
                 const QString& tanim = {}, const Deger& diger = Deger::object());

// Match key: (maker trimmed and fully case-folded, order number without
// blanks, "-", "." and "/" in full upper case).
using Anahtar = std::pair<QString, QString>;
Anahtar anahtar(const QString& uretici, const QString& siparis_no);
// Key of stored values (non-texts by their text form).
Anahtar anahtar(const Deger& uretici, const Deger& siparis_no);
// Maker part first, then order part, each by code point.
bool anahtar_kucuk(const Anahtar& a, const Anahtar& b);

// ---- Wire and hose keys ------------------------------------------------------------------

// Number text of a size ("4x1,5 mm²" → "4x1.5"); empty when it holds no number.
QString _sayilar(const QString& metin);
// Key of a wire ("tel|1.5|mavi") or hose ("hortum|8x6"); empty without a
// section or diameter. Remembers its last 4096 results.
QString tel_anahtari(const QString& tur, const QString& kesit = {}, const QString& renk = {},
                     const QString& cap = {});
// Readable label: "1,5 mm² mavi", "Hortum 8x6".
QString tel_etiketi(const QString& a);
// A single wire's section that describes a multi-core size (4x1,5).
bool cok_damarli_mi(const QString& kesit);

// ---- Location, settings and file format -----------------------------------------------------

inline constexpr char BICIM[] = "dv-katalog-1";
inline constexpr char URUN[] = "TESMAR DRAVON";

// Per-user data folder: LOCALAPPDATA (or home) + "TesmarDravon".
QString _yer();
// "ayarlar.json" of that folder; an empty map when missing or unreadable.
Deger _ayarlar();
// ZQ_DV_KATALOG, else the remembered "katalog", else the default file.
QString varsayilan_yol();
// Remembers the catalogue path in "ayarlar.json", keeping other members.
void ayar_yaz(const QString& katalog_yolu);

// Reads and checks a catalogue file; "kayitlar" is an empty array when missing.
Deger _dosya(const QString& yol);
struct DosyaIcerigi {
    Deger kayitlar;  // the array, unchecked
    Deger ust;       // "urun", "surum", "aciklama" as texts
};
DosyaIcerigi dosya_oku(const QString& yol);
// Writes JSON (indent 1, raw UTF-8, no final line end) through a temporary
// ".kayit_*.json" file that replaces the target in one step.
void _yaz_atomik(const QString& yol, const Deger& veri);

// ---- Record maps --------------------------------------------------------------------------

using KayitPtr = std::shared_ptr<const Deger>;

// Match key → record, in insertion order; storing under a key keeps its place.
class Kayitlar {
public:
    struct Oge {
        Anahtar anahtar;
        KayitPtr kayit;
    };
    const KayitPtr* bul(const Anahtar& a) const;
    bool icerir(const Anahtar& a) const { return dizin_.contains(a); }
    void koy(const Anahtar& a, KayitPtr k);
    bool sil(const Anahtar& a);
    std::size_t size() const { return ogeler_.size(); }
    bool empty() const { return ogeler_.empty(); }
    std::vector<Oge>::const_iterator begin() const { return ogeler_.begin(); }
    std::vector<Oge>::const_iterator end() const { return ogeler_.end(); }
    void reserve(std::size_t n) { ogeler_.reserve(n); }

private:
    std::vector<Oge> ogeler_;
    QHash<Anahtar, qsizetype> dizin_;
};

// ---- Maker catalogues ---------------------------------------------------------------------

// ZQ_DV_URETICI when set (even empty), else `dv/veri/uretici` beside the program.
QString uretici_yeri();
// "Üretici verisi · <ad> · <dd.mm.yyyy>" without the empty parts.
QString uretici_etiketi(const Deger& ust);
struct UreticiKatmani {
    Kayitlar kayitlar;
    QHash<Anahtar, QString> etiketler;
    QStringList uyarilar;
};
// Reads every *.json of the folder (none: `uretici_yeri`) in code-point name
// order; bad files and records become warnings; prices are dropped.
UreticiKatmani uretici_kataloglari(const std::optional<QString>& yer = std::nullopt);

// ---- The catalogue ------------------------------------------------------------------------

// Last-write time (nanoseconds), size and file number of the catalogue file
// as last seen; a replaced file gets a new number even within one clock tick.
struct DiskDurumu {
    std::int64_t zaman = 0;
    std::int64_t boyut = 0;
    std::int64_t dugum = 0;
    friend bool operator==(const DiskDurumu&, const DiskDurumu&) = default;
};

class Katalog {
public:
    explicit Katalog(std::optional<QString> yol = std::nullopt) : yol(std::move(yol)) {}

    // Opens the file at `yol` (none or empty: `varsayilan_yol`) with the maker
    // layer; a missing file gives an empty catalogue on that path.
    static Katalog ac(const std::optional<QString>& yol = std::nullopt);

    std::optional<QString> yol;
    Kayitlar kayitlar;                        // the user's records: the only ones written
    Kayitlar uretici;                         // read-only maker layer
    QHash<Anahtar, QString> uretici_etiketleri;
    QStringList uretici_uyarilari;
    QStringList okuma_uyarilari;              // rows of the company file that were skipped
    Deger tel_eslemesi = Deger::object();     // wire/hose key → {uretici, siparis_no}
    QSet<Anahtar> _degisen;
    QSet<Anahtar> _silinen;
    QSet<QString> _tel_degisen;
    std::optional<DiskDurumu> _disk_zamani;

    struct Okunan {
        Kayitlar kayitlar;
        Deger tel_eslemesi = Deger::object();
        std::optional<DiskDurumu> zaman;
        QStringList uyarilar;
    };
    Okunan _oku() const;
    // Saves, merging first when another program changed the file; returns
    // the number of records the file held that this object did not.
    int kaydet(const std::optional<QString>& yol = std::nullopt);
    bool degisti() const { return !_degisen.isEmpty() || !_silinen.isEmpty() || !_tel_degisen.isEmpty(); }

    // Record operations.
    std::pair<QString, Anahtar> ekle(const Deger& kayit, bool uzerine = true);
    struct Birlesim {
        Deger sayac;
        QStringList uyarilar;
    };
    Birlesim birlestir(const Deger& kayitlar, bool uzerine = true);
    Deger birlestir_plani(const Deger& kayitlar) const;
    void sil(const Anahtar& a);
    const Deger* kayit(const Anahtar& a) const;
    const Deger* bul(const QString& uretici, const QString& siparis_no) const;
    Kayitlar tum() const;
    Anahtar kopyala(const Anahtar& a);
    bool salt_okunur(const Anahtar& a) const;
    QString etiket(const Anahtar& a) const;

    // Visible records matching every word of `metin`, domestic makers first.
    std::vector<const Deger*> ara(const QString& metin = {}, const std::optional<QString>& tur = std::nullopt,
                                  bool yalniz_yerli = false) const;

    // Company wire mapping.
    void tel_esle(const QString& a, const QString& uretici, const QString& siparis_no);
    const Deger* tel_kaydi(const QString& a) const;
    std::vector<const Deger*> tel_onerileri(const QString& a) const;

    // Search text and sort key of each record met by `ara`, kept with the
    // record (records never change in place); shared by copies.
    struct AramaBilgisi {
        KayitPtr kayit;
        QString yer;
        std::u32string uretici, no;
        std::string tur;
        int sira = 0;
        std::uint64_t tur_no = 0;  // search round that last met it
    };
    struct AramaBellegi {
        std::unordered_map<const Deger*, AramaBilgisi> bilgi;
        std::uint64_t tur = 0;
    };

private:
    const KayitPtr* gorunen(const Anahtar& a) const;
    mutable std::shared_ptr<AramaBellegi> _arama = std::make_shared<AramaBellegi>();
};

}  // namespace dv::katalog
