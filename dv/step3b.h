// Panel STEP export: one panel page as an ISO 10303-21 AP214 assembly of
// coloured boxes (plate, rails, ducts, devices, terminal strips). Every entity
// is composed as text; no geometry kernel is needed to write it.
#pragma once

#include "dv/model.h"

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dv::step3b {

using model::Proje;
using Uclu = std::array<double, 3>;

// ---- Text of entity bodies ---------------------------------------------------

// STEP real: correctly rounded to six decimals, trailing zeros removed, the
// point always kept ("1.", "0.5", "0."), never an exponent.
std::string _sayi(double v);
// Inside of a STEP string for any text: white space runs folded, cut to
// `uzunluk` code points, \ and ' doubled, non-ASCII runs as \X2\…\X0\.
std::string kacisli(const QString& metin, int uzunluk = 120);
// One run of characters outside printable ASCII as \X2\hhhh…\X0\ groups;
// characters beyond the basic plane become "_".
std::string _x2(const QString& eslesme);
// Safe, never empty ASCII name of at most `uzunluk` characters.
std::string ascii_ad(const QString& metin, int uzunluk = 60);
// Turkish letters to base letters, circumflexed vowels to plain, × to x.
QString _ascii_harfler(const QString& metin);

// ---- Entity register -----------------------------------------------------------

// Numbers the entity instances of one file; a reserved number is filled later.
class _Step {
public:
    _Step();

    std::map<std::int64_t, std::optional<std::string>> varliklar;
    std::int64_t n = 0;
    std::vector<std::string> renkler;  // styled items, in creation order
    std::string app, ctx, pctx, pdctx;
    std::map<std::string, std::string, std::less<>> yon;  // "x", "-x", … → direction

    std::string e(std::string govde);
    std::string ayir();
    void koy(const std::string& kimlik, std::string govde);
    std::string nokta(const Uclu& p);
    std::string yerlesim(const Uclu& p = {0.0, 0.0, 0.0});
    // Whole file text; `zaman` overrides the local time stamp (tests).
    std::string metin(const QString& dosya_adi, const std::optional<QString>& zaman = std::nullopt);

    // Axis-parallel box 0..a × 0..b × 0..c as a closed B-rep (126 entities).
    std::string kutu(double a, double b, double c);
    // Product with definition chain and "part" category: (definition, definition shape).
    std::pair<std::string, std::string> urun(const std::string& ad, const QString& aciklama = {});
    void renk(const std::string& kati, const Uclu& rgb);

    struct Parca {
        std::string tanim;      // PRODUCT_DEFINITION
        std::string temsil;     // ADVANCED_BREP_SHAPE_REPRESENTATION
        std::string yerlesim;   // origin placement
    };
    Parca parca(const std::string& ad, const QString& aciklama, const Uclu& olcu, const Uclu& rgb);
    std::string bagla(const std::string& ust_pd, const std::string& ust_rep, const Parca& alt,
                      const std::string& ad, const Uclu& konum, const std::string& no);
};

// ---- Panel 3D parts --------------------------------------------------------------

inline constexpr double PLAKA_KALINLIK = 3.0;
inline constexpr double RAY_YUKSEKLIK = 7.5;
inline constexpr double KANAL_YUKSEKLIK = 60.0;
inline constexpr double SEMADA_YOK = 20.0;
inline constexpr double _E = 0.01;

struct ParcaKaydi {
    QString ad;
    QString tur;  // plaka, ray, kanal, cihaz, varsayilan, klemens, bilinmeyen
    Uclu konum{};
    Uclu olcu{};
    QString aciklama;
    QString kaynak;
    friend bool operator==(const ParcaKaydi&, const ParcaKaydi&) = default;
};

struct Dikdortgen {
    double x = 0, y = 0, en = 0, boy = 0;
};

std::vector<ParcaKaydi> parcalar(const Proje& proje, std::int64_t sayfa_no);
bool _raydami(const std::vector<Dikdortgen>& raylar, double x, double y, double en, double boy);
double _varsayilan_derinlik(const Proje& proje, const QString& bmk);

// ---- Writer ----------------------------------------------------------------------

struct Renk {
    std::string_view tur;
    Uclu rgb;
};
inline constexpr std::array<Renk, 7> RENKLER{{
    {"plaka", {0.8, 0.8, 0.78}},
    {"ray", {0.7, 0.72, 0.75}},
    {"kanal", {0.55, 0.57, 0.6}},
    {"cihaz", {0.25, 0.45, 0.75}},
    {"varsayilan", {0.62, 0.72, 0.86}},
    {"klemens", {0.2, 0.55, 0.3}},
    {"bilinmeyen", {0.85, 0.35, 0.3}},
}};

struct Ozet {
    std::int64_t parca = 0, cihaz = 0, klemens = 0, ray = 0, kanal = 0, varsayilan = 0, semada_yok = 0;
    std::int64_t varlik = 0, bayt = 0;
    friend bool operator==(const Ozet&, const Ozet&) = default;
};
// The summary as an ordered record (keys in the order above).
model::Deger ozet_kaydi(const Ozet& o);

// Writes panel page `sayfa_no` to `yol` through "<yol>.yaziliyor". Page errors
// and write failures raise ModelHatasi; a failed write leaves the target as it was.
Ozet yaz(const Proje& proje, std::int64_t sayfa_no, const QString& yol,
         const std::optional<QString>& zaman = std::nullopt);

// Letters a widespread CAD program shows garbled in a STEP file's name.
inline constexpr std::array<char16_t, 6> SW_BOZAR{u'İ', u'ı', u'Ş', u'ş', u'Ğ', u'ğ'};
bool sw_bozar_mi(const QString& yol);
QString ascii_dosya_yolu(const QString& yol);

}  // namespace dv::step3b
