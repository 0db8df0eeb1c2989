// Project lists: the fixed table of the fifteen lists the window shows as tabs,
// the Turkish natural sort key every list orders by, the single lists and the
// CSV and workbook output of them all. Nothing of a list is stored: every
// call computes it from the project and changes nothing.
#pragma once

#include "dv/model.h"
#include "dv/xlsx.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace dv::listeler {

// One cell: a display text, or a whole number in the count columns.
using xlsx::Hucre;
using Satir = std::vector<Hucre>;

// Header and rows of one list; no rows when there is nothing to list.
struct Liste {
    QStringList baslik;
    std::vector<Satir> satirlar;
};

// A list of the project. Errors are not caught here; they reach the caller.
using ListeIslevi = std::function<Liste(const model::Proje&)>;

struct ListeTanimi {
    QString baslik;        // list name: unique, never "Denetim"
    ListeIslevi islev;     // empty while the subsystem behind it is not built
    QString dosya;         // CSV base name
    QStringList sutunlar;  // header row, for a list without its subsystem yet
};

// The fifteen lists in their fixed order: "Kablo", "Çok damarlı kablo", "Hortum",
// "Atölye bağlantı", "Metraj", "Klemens", "Parça", "G/Ç", "PLC adımları",
// "Çapraz başvuru", "Pano", "Pano kapağı", "Tahrik", "Hava tüketimi",
// "Hidrolik ünite".
const std::vector<ListeTanimi>& LISTELER();
// The entry of a list name, or null ("Denetim" is none).
const ListeTanimi* liste_tanimi(const QString& ad);
// The list of an entry: its operation, or its header alone while the
// subsystem behind it is missing.
Liste hesapla(const ListeTanimi& t, const model::Proje& proje);
// CSV base name of a list name; the empty text for an unknown name.
QString DOSYA_ADLARI(const QString& ad);
// Whether a column title is one of the 22 number columns of the workbook.
bool SAYI_SUTUNLARI(const QString& baslik);

using xlsx::hucre_metni;

// ---- Turkish natural sort key ------------------------------------------------------
//
// The key of a text is a sequence of (class, value) pieces: other characters
// (0, code point), runs of decimal digits (1, their value, any length), letters
// of the Turkish alphabet (2, position). It is packed into 32-bit words that
// compare in the same order: a piece is one word (class in the top two bits),
// a digit run its length word followed by its digits in groups of nine.
using Anahtar = std::u32string;

inline constexpr char32_t ALFABE[] = U"0123456789abcçdefgğhıijklmnoöprsştuüvwxyz";
// Key without the cache.
Anahtar _tr_anahtar(const QString& metin);
// Key through the cache of the 65,536 most recently keyed texts.
Anahtar tr_anahtar(const QString& metin);
Anahtar tr_anahtar(const Hucre& h);
// Number of texts the cache holds (for tests).
std::size_t anahtar_onbellegi();

// Stable sort of `ogeler` by the key `anahtar(oge)` (any type with operator<),
// computing each key once.
template <class T, class F>
void sirala(std::vector<T>& ogeler, F anahtar) {
    using K = std::decay_t<decltype(anahtar(ogeler.front()))>;
    std::vector<std::pair<K, std::size_t>> k;
    k.reserve(ogeler.size());
    for (std::size_t i = 0; i < ogeler.size(); ++i) k.emplace_back(anahtar(ogeler[i]), i);
    std::stable_sort(k.begin(), k.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> yeni;
    yeni.reserve(ogeler.size());
    for (const auto& [_, i] : k) yeni.push_back(std::move(ogeler[i]));
    ogeler = std::move(yeni);
}
// Texts sorted by `tr_anahtar`, stable.
QStringList tr_sirala(QStringList l);

// ---- Single lists ---------------------------------------------------------------------

// Wires of kind `tur` ("kablo": eight columns; any other kind: the five hose columns).
Liste kablo_listesi(const model::Proje& proje, const QString& tur = QStringLiteral("kablo"));
Liste cok_damarli_listesi(const model::Proje& proje);

// End map: end text ("-K1:13") → its carriers (symbol, terminal key) in
// project and library order; crossings and earth symbols are no ends.
struct Tasiyici {
    const model::Deger* sembol;
    QString anahtar;
};
using UcHaritasi = std::vector<std::pair<QString, std::vector<Tasiyici>>>;
struct Uclar {
    UcHaritasi sira;
    QHash<QString, std::size_t> dizin;
    const std::vector<Tasiyici>* bul(const QString& uc) const;
};
Uclar _tum_uclar(const model::Proje& proje);
// (page, column, -y, x) of the first carrier of end `uc`, which must be in `uclar`.
using KonumAnahtari = std::tuple<std::int64_t, int, double, double>;
KonumAnahtari _konum_anahtari(const model::Proje& proje, const Uclar& uclar, const QString& uc);
Liste baglanti_listesi(const model::Proje& proje);

// Symbol name → kind text of the terminal list.
QString KLEMENS_TURU(const QString& tur);
Liste klemens_listesi(const model::Proje& proje);

// ---- Drive purchase items ----------------------------------------------------------------

struct ReduktorKalemi {
    QString bmk;
    QString uretici;
    QString siparis_no;
    QString tanim;
    std::optional<double> oran;
    bool kayitli = false;
    model::Deger degerler = model::Deger::object();
};

struct KademeKalemi {
    QString bmk;
    QString tur;
    QString tanim;
    QString uretici;
    QString siparis_no;
    std::optional<std::int64_t> miktar;
    QStringList eksik;
    QString not_;
};

// Stage type → note, in this order: v_kayis, triger, disli, zincir.
QString KADEME_NOTLARI(const QString& tur);
std::vector<ReduktorKalemi> reduktor_kalemleri(const model::Proje& proje);
std::vector<KademeKalemi> kademe_kalemleri(const model::Proje& proje);
// Ratio text for reducer names: "?" for none.
QString oran_metni(std::optional<double> oran);
// A stored value read as a number: comma as decimal point; none for
// anything else (booleans, empty, "1.234,5", infinity, not-a-number).
std::optional<double> _oran(const model::Deger& x);
// "%g" with a decimal comma (1250, 2,5, 1,23457e+06).
QString _g(double x);
// "%.1f" with a decimal comma (0,0, 12,3).
QString _metre(double m);

Liste malzeme_listesi(const model::Proje& proje);

// ---- I/O list ------------------------------------------------------------------------------

// Channel kind → direction text, in this order: I, Q, IW, QW.
QString GC_YONU(const QString& kanal);

struct Kanal {
    QString plc;
    QString adres;
    QString kanal;
    QString cihaz;
    QString uc;
    QString aciklama;
    QString sayfa_sutun;
};
std::vector<Kanal> gc_kanallari(const model::Proje& proje);
// IEC direct address of a schematic address in the PLC address layout, the
// one the PLC programs write ("sozcuk": analog byte numbers halved, "bayt":
// kept). The empty text when the address does not fit its kind (letters in
// capitals) or has no address in the layout.
QString iec_adresi(const QString& kanal, const QString& adres, const QString& duzen = QStringLiteral("sozcuk"));
// End text → description of the symbol that owns the terminal.
QHash<QString, QString> _islev_aciklamasi(const model::Proje& proje);
Liste gc_listesi(const model::Proje& proje);

// ---- Cross-reference list (see listeler_capraz.h for the reference itself) ----------

Liste capraz_listesi(const model::Proje& proje);

// ---- Panel and door lists ------------------------------------------------------------------

Liste pano_listesi(const model::Proje& proje);
Liste kapak_listesi(const model::Proje& proje);
// One row per device with a stored drive input, its drive sized anew.
Liste tahrik_listesi(const model::Proje& proje);

// ---- List files ----------------------------------------------------------------------------

// Writes every list as "<on><base name>.csv" into `klasor` (created with its
// parents): UTF-8 with byte-order mark, ";" between cells, CR LF after every
// record. Returns the paths in registry order. The first error stops the
// writing; files written before it stay.
std::vector<std::filesystem::path> csv_yaz(const model::Proje& proje, const std::filesystem::path& klasor,
                                           const QString& on = {});
// Bytes of one CSV file of a list.
std::string csv_metni(const Liste& liste);
// Writes the lists that have rows as one workbook (the first list alone when
// none has rows). Returns list name → number of data rows, in sheet order.
std::vector<std::pair<QString, std::int64_t>> xlsx_yaz(const model::Proje& proje, const std::filesystem::path& yol);
// Number of a cell of a number column that reads as one ("12", "0,51"); none
// for other columns, other texts and numbers with a leading zero ("007").
std::optional<double> _excel_sayisi(const QString& baslik, const Hucre& deger);

}  // namespace dv::listeler
