// The drawing sheet: paper A4 to A0 in either orientation with its frame and
// title block, and on large sheets the zone grid, folding and centring marks
// and the revision table. Everything is handed out as an ordered list of line,
// box and text records in sheet millimetres (origin at the lower-left paper
// corner, y up, as in DXF); painters and the DXF writer draw the records.
// Also the revision rows kept in a drawing's custom properties.
//
// Pure computation: QtCore types only, no GUI, no DXF.
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "tesmar_ortak/hata.h"

namespace sl::pafta {

TESMAR_HATA_SINIFI(PaftaHatasi);

// ---------------------------------------------------------------- constants
// All lengths in millimetres.

struct KagitOlcusu {
    const char* ad;
    double kisa;  // short side
    double uzun;  // long side
};
// Paper table in lookup order: the first match of a size search wins.
inline constexpr std::array<KagitOlcusu, 5> KAGITLAR{{
    {"A4", 210.0, 297.0},
    {"A3", 297.0, 420.0},
    {"A2", 420.0, 594.0},
    {"A1", 594.0, 841.0},
    {"A0", 841.0, 1189.0},
}};
// Papers drawn as large sheets unless the caller says otherwise.
inline constexpr std::array<const char*, 3> BUYUK{"A2", "A1", "A0"};

struct Kenarlar {
    double sol, ust, sag, alt;
};
// Frame margins from the paper edge; the left one is the filing margin.
inline constexpr Kenarlar CERCEVE{20.0, 10.0, 10.0, 10.0};

inline constexpr double ANTET_EN = 180.0;
inline constexpr double ANTET_BOY = 40.0;  // with three field rows
inline constexpr double ANTET_SATIR = 10.0;
inline constexpr double KALIN = 0.7;
inline constexpr double ORTA = 0.35;
inline constexpr double INCE = 0.25;

inline constexpr double BOLGE = 50.0;
struct BolgeSayisi {
    const char* ad;
    int uzun;  // zones along the long side
    int kisa;  // zones along the short side
};
inline constexpr std::array<BolgeSayisi, 5> BOLGE_SAYISI{{
    {"A0", 24, 16},
    {"A1", 16, 12},
    {"A2", 12, 8},
    {"A3", 8, 6},
    {"A4", 6, 4},
}};
inline constexpr double IZGARA_PAYI = 5.0;
inline constexpr double BOLGE_YAZI = 3.5;
// Zone-row letters and letter revision labels: A to Z without I and O.
inline constexpr const char* HARFLER = "ABCDEFGHJKLMNPQRSTUVWXYZ";

inline constexpr double ORTALAMA_ICERI = 10.0;
inline constexpr double KATLAMA_BOLME = 190.0;
inline constexpr double KATLAMA_SOL = 210.0;
inline constexpr double KATLAMA_BOY = 297.0;
inline constexpr double KATLAMA_DAR = 20.0;
inline constexpr double KATLAMA_PAYI = 5.0;
inline constexpr double KATLAMA_ISARET = 5.0;

inline constexpr double REV_SATIR = 6.5;
struct RevSutunu {
    const char* anahtar;  // field key of the revision row
    const char* baslik;   // header text (UTF-8)
    double en;
};
inline constexpr std::array<RevSutunu, 4> REV_SUTUNLAR{{
    {"no", "Rev.", 16.0},
    {"tarih", "Tarih", 24.0},
    {"aciklama", "Açıklama", 106.0},
    {"yapan", "Yapan", 34.0},
}};
inline constexpr int REV_BOS = 3;

struct RevAlani {
    const char* anahtar;  // field key
    const char* kelime;   // the field's word in property names (UTF-8)
};
inline constexpr std::array<RevAlani, 4> REV_ALANLARI{{
    {"no", "no"},
    {"tarih", "tarih"},
    {"aciklama", "açıklama"},
    {"yapan", "yapan"},
}};
inline constexpr const char* KAGIT_OZELLIGI = "Resim kâğıdı";
inline constexpr const char* VARSAYILAN_KAGIT = "A3";

// Layer names and alignment words of the records.
inline constexpr const char* KATMAN_CERCEVE = "cerceve";
inline constexpr const char* KATMAN_IZGARA = "izgara";
inline constexpr const char* KATMAN_KATLAMA = "katlama";
inline constexpr const char* KATMAN_ANTET = "antet";
inline constexpr const char* HIZA_SOL = "sol";
inline constexpr const char* HIZA_ORTA = "orta";
inline constexpr const char* HIZA_SOL_ORTA = "sol_orta";

// ---------------------------------------------------------------- records

// A straight line; width in mm.
struct Cizgi {
    double x0, y0, x1, y1;
    double kalinlik;
    QString katman;
    bool operator==(const Cizgi&) const = default;
};
// An axis-parallel rectangle, lower-left corner (x, y); with `beyaz` the
// inside is first filled white, covering what lies beneath.
struct Kutu {
    double x, y, en, boy;
    double kalinlik;
    bool beyaz;
    QString katman;
    bool operator==(const Kutu&) const = default;
};
// A text at (x, y); `boy` is the capital height in mm; `hiza` one of "sol"
// (left end of the baseline), "orta" (centred both ways), "sol_orta" (left
// end, centred vertically); a text wider than `en_cok` mm is drawn smaller
// (none or 0: no limit).
struct Yazi {
    double x, y;
    QString metin;
    double boy;
    QString hiza;
    std::optional<double> en_cok;
    QString katman;
    bool operator==(const Yazi&) const = default;
};
// One primitive record; the list order is the painting order.
using Oge = std::variant<Cizgi, Kutu, Yazi>;
// The kind word of a record: "cizgi", "kutu" or "yazi".
QString tur(const Oge& oge);
// Layer of any record.
const QString& katman(const Oge& oge);

// A rectangle in sheet mm: lower-left corner, width and height.
struct Dikdortgen {
    double x, y, en, boy;
    bool operator==(const Dikdortgen&) const = default;
};

// The frame rectangle by its edges: left, bottom, right, top.
struct Cerceve {
    double x0, y0, x1, y1;
    bool operator==(const Cerceve&) const = default;
};

// One row of the revision table (and of a drawing's revision properties).
struct RevizyonSatiri {
    QString no;        // label, such as R01 or A
    QString tarih;     // free text
    QString aciklama;  // free text
    QString yapan;     // free text
    bool operator==(const RevizyonSatiri&) const = default;
    // The field by its key ("no", "tarih", "aciklama", "yapan"); empty for
    // any other key.
    QString alan(const char* anahtar) const;
};

// One title-block field: a small title above its value; an absent or empty
// value shows "—".
struct AntetAlani {
    QString baslik;
    std::optional<QString> deger;
};

// Zone boundaries: xs left to right (x0 … x1), ys top to bottom (y1 … y0).
struct Bolgeler {
    std::vector<double> xs;
    std::vector<double> ys;
};

// Fold positions: xs right to left (ending at 210), ys bottom up.
struct KatlamaYerleri {
    std::vector<double> xs;
    std::vector<double> ys;
};

// ---------------------------------------------------------------- the sheet

// Settings of the constructor; unset optionals take the paper's default:
//   Pafta("A3", {.yatay = true, .antet_satiri = 4})
struct PaftaAyari {
    std::optional<bool> yatay{};  // landscape; default: every paper but A4
    std::vector<RevizyonSatiri> revizyonlar{};
    std::optional<bool> buyuk{};  // large sheet; default: A2, A1, A0
    int antet_satiri = 3;       // title-block field rows; below 1 gives 1
};
// Settings of Pafta::olcuden: the orientation follows from the size.
struct OlcuAyari {
    std::vector<RevizyonSatiri> revizyonlar{};
    std::optional<bool> buyuk{};
    int antet_satiri = 3;
};

class Pafta {
public:
    // Throws PaftaHatasi for an unknown paper name (case-sensitive) or paper
    // too narrow for the title block.
    explicit Pafta(const QString& kagit, PaftaAyari ayar = {});
    // The sheet of the paper whose size (width, height) matches within 1 mm;
    // landscape when width > height. Throws PaftaHatasi when none matches.
    static Pafta olcuden(std::pair<double, double> kagit_mm, OlcuAyari ayar = {});

    const QString& kagit() const { return kagit_; }
    bool yatay() const { return yatay_; }
    double en() const { return en_; }
    double boy() const { return boy_; }
    bool buyuk() const { return buyuk_; }
    const std::vector<RevizyonSatiri>& revizyonlar() const { return revizyonlar_; }
    int antet_satiri() const { return antet_satiri_; }
    const Cerceve& cerceve() const { return cerceve_; }

    // "A3 yatay", "A4 dikey".
    QString adi() const;

    // The whole sheet in painting order: [zone grid, folding marks,] frame,
    // [centring marks, revision table,] title block. Only the first
    // 3 × antet_satiri fields are drawn.
    std::vector<Oge> ogeler(const QString& ad = {},
                            const std::vector<AntetAlani>& alanlar = {}) const;

    // Title block, lower right inside the frame.
    Dikdortgen antet() const;
    // Title block plus, on a large sheet, the revision table above it.
    Dikdortgen sutun() const;
    // Revision-table rows without the header; 0 on a sheet that is not large.
    int rev_satir() const;
    // Revision table, only on a large sheet.
    std::optional<Dikdortgen> rev_kutu() const;

    Bolgeler bolgeler() const;
    // Zone name ("C4") of a point, none outside the frame.
    std::optional<QString> bolge(double x, double y) const;

    // The groups that ogeler() assembles.
    std::vector<Oge> izgara_ogeleri() const;
    std::vector<Oge> katlama_ogeleri() const;
    std::vector<Oge> ortalama_ogeleri() const;
    // Requires a large sheet (rev_kutu); empty otherwise.
    std::vector<Oge> revizyon_ogeleri() const;
    std::vector<Oge> antet_ogeleri(const QString& ad,
                                   const std::vector<AntetAlani>& alanlar) const;

private:
    QString kagit_;
    bool yatay_ = true;
    double en_ = 0;
    double boy_ = 0;
    bool buyuk_ = false;
    std::vector<RevizyonSatiri> revizyonlar_;
    int antet_satiri_ = 3;
    Cerceve cerceve_{};
};

// ---------------------------------------------------------------- papers

// Name of the paper whose sides match (w, h) in either order within `tol`;
// the first of KAGITLAR wins.
std::optional<QString> kagit_adi_bul(double en, double boy, double tol = 1.0);
// Dative form for messages: "A2'ye", "A0'a", "A3'e".
QString yonelme(const QString& kagit);

// ---------------------------------------------------------------- zones

// Row letter: HARFLER[i mod 24] written (i div 24) + 1 times.
QString harf(int i);
// Zone boundaries along one side, a0 first and a1 last: the axis `eksen`
// plus whole BOLGE steps, those within 1e-06 of the edges dropped.
std::vector<double> bolum_sinirlari(double a0, double a1, double eksen, int yarim);

// ---------------------------------------------------------------- folding

KatlamaYerleri katlama_yerleri(double en, double boy);

// ---------------------------------------------------------------- revision properties
//
// Each filled field of a revision row is one custom property of the drawing,
// named "Rev.<row number> <word>" with the words of REV_ALANLARI.

// A property value as the document hands it over. Texts are the normal case;
// absent, false and numeric zero read as the empty text.
using OzellikDegeri = std::variant<std::monostate, bool, qint64, double, QString>;
using Ozellik = std::pair<QString, OzellikDegeri>;
// Properties in stored order; a name may repeat.
using OzellikListesi = std::vector<Ozellik>;

// Text form of a value: texts as they are; absent, false and zero empty;
// true "True"; whole numbers in decimal; reals in shortest round-trip form.
QString deger_metni(const OzellikDegeri& deger);

// Properties with unique names in insertion order; setting an existing name
// replaces its value in place.
class OzellikHaritasi {
public:
    OzellikHaritasi() = default;
    OzellikHaritasi(std::initializer_list<Ozellik> ogeler);
    // A repeated name keeps the position of its first occurrence and the
    // value of its last.
    static OzellikHaritasi listeden(const OzellikListesi& liste);

    void ayarla(const QString& ad, OzellikDegeri deger);
    bool iceriyor(const QString& ad) const;
    // Null when absent.
    const OzellikDegeri* bul(const QString& ad) const;
    const OzellikListesi& ogeler() const { return ogeler_; }
    std::size_t size() const { return ogeler_.size(); }
    bool empty() const { return ogeler_.empty(); }
    OzellikListesi::const_iterator begin() const { return ogeler_.begin(); }
    OzellikListesi::const_iterator end() const { return ogeler_.end(); }
    bool operator==(const OzellikHaritasi&) const = default;

private:
    OzellikListesi ogeler_;
};

// Whether the name is exactly "Rev." + decimal digits + one space + one of
// the four words (case-sensitive).
bool rev_anahtari_mi(const QString& ad);
// The filled rows in ascending row number; values trimmed; a later property
// for the same row and field wins.
std::vector<RevizyonSatiri> revizyonlar_oku(const OzellikListesi& ozel);
std::vector<RevizyonSatiri> revizyonlar_oku(const OzellikHaritasi& ozel);
// The non-revision properties of `ozel` in their order, then the filled rows
// renumbered from 1, fields in the order no, tarih, açıklama, yapan, empty
// fields left out. With an empty `ozel` this is the canonical sequence the
// document compares with what it holds.
OzellikHaritasi revizyonlar_yaz(const OzellikHaritasi& ozel,
                                const std::vector<RevizyonSatiri>& revizyonlar);
// The properties of a drawing made from a part or assembly with its paper and
// rows applied: rows replace the revision properties when given; the paper is
// written when asked, when not A3, or when the property exists already.
OzellikHaritasi resim_ozelligi(const OzellikListesi& ozel,
                               const std::optional<QString>& kagit = std::nullopt,
                               const std::optional<std::vector<RevizyonSatiri>>& revizyonlar =
                                   std::nullopt,
                               bool kagidi_yaz = false);
OzellikHaritasi resim_ozelligi(const OzellikHaritasi& ozel,
                               const std::optional<QString>& kagit = std::nullopt,
                               const std::optional<std::vector<RevizyonSatiri>>& revizyonlar =
                                   std::nullopt,
                               bool kagidi_yaz = false);
// The `no` of the last row that has one, unchanged; empty when none has.
QString son_revizyon(const std::vector<RevizyonSatiri>& revizyonlar);
// Proposed label of the next row: R01 first, letters step through HARFLER,
// a trailing number is raised by one keeping its width; empty when no
// proposal can be made.
QString sonraki_revizyon(const std::vector<RevizyonSatiri>& revizyonlar);

}  // namespace sl::pafta
