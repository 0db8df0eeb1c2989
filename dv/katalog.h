// The company catalogue: material types with their value fields, catalogue
// records, number reading in Turkish or English style, value texts and the
// wire and hose keys that group a project's wires by material.
//
// This is the part the property panel needs: the type table, `sayi`, the value
// lines of a record, `tel_anahtari` and the catalogue object the main window
// keeps. Reading and writing the catalogue file, maker catalogues and the
// search are still to come.
#pragma once

#include "tesmar_ortak/hata.h"
#include "tesmar_ortak/json.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::katalog {

using Deger = tesmar_ortak::json::Deger;

// The catalogue's invalid-input error: one complete Turkish message.
TESMAR_HATA_SINIFI(KatalogHatasi);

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

// Number text of a size ("4x1,5 mm²" → "4x1.5"); empty when it holds no number.
QString _sayilar(const QString& metin);
// Key of a wire ("tel|1.5|mavi") or hose ("hortum|8x6"); empty without a
// section or diameter. Remembers its last 4096 results.
QString tel_anahtari(const QString& tur, const QString& kesit = {}, const QString& renk = {},
                     const QString& cap = {});

// The company catalogue in memory: its file path and its records (maps with
// siparis_no, uretici, tanim, tur, degerler …) in file order.
class Katalog {
public:
    explicit Katalog(std::optional<QString> yol = std::nullopt) : yol(std::move(yol)) {}

    std::optional<QString> yol;
    Deger kayitlar = Deger::array();
};

}  // namespace dv::katalog
