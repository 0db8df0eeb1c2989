// Project DXF: the one sheet every page is drawn on and its title-block fields,
// shared by the window, the PDF and the DXF of the project; the writer of the
// whole project as one DXF drawing, and two readers that derive connections
// and panel and door items from a written file alone.
//
//   auto n = dxf::dxf_yaz(proje, "proje.dxf");        // {sayfa, sembol, tel, pano}
//   auto baglantilar = dxf::dxf_netleri("proje.dxf");  // compare with ag::netler
//   auto ogeler = dxf::pano_ogeleri("proje.dxf");      // (TUR, OLCU, BMK) per item
#pragma once

#include "dv/cekirdek.h"
#include "dv/model.h"
#include "dv/semboller.h"
#include "sl/pafta.h"

#include <QDate>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sl::dxf {
class Belge;
class Varlik;
}  // namespace sl::dxf

namespace dv::dxf {

using model::SAYFA_BOY;

// ---- format constants --------------------------------------------------------
inline constexpr char UYG[] = "ZQ_DRV";
inline constexpr char K_UC[] = "ZQ_UC";
inline constexpr char K_SEMBOL[] = "SEMBOL";
inline constexpr char K_KABLO[] = "KABLO";
inline constexpr char K_HORTUM[] = "HORTUM";
inline constexpr char K_YAZI[] = "YAZI";
inline constexpr char K_CERCEVE[] = "CERCEVE";
inline constexpr char K_KABLO_TANIM[] = "KABLO_TANIM";
struct KatmanAdi {
    const char* anahtar;
    const char* katman;
};
// Layers of panel pages by item kind, of door pages by drawing role.
inline constexpr std::array<KatmanAdi, 4> K_PANO{
    {{"plaka", "PANO_PLAKA"}, {"ray", "PANO_RAY"}, {"kanal", "PANO_KANAL"}, {"cihaz", "PANO_CIHAZ"}}};
inline constexpr std::array<KatmanAdi, 4> K_KAPAK{
    {{"dis", "KAPAK_DIS"}, {"cihaz", "KAPAK_CIHAZ"}, {"on", "KAPAK_ON"}, {"delik", "KAPAK_DELIK"}}};
// Layer of `anahtar` in K_PANO or K_KAPAK.
const char* katman(const std::array<KatmanAdi, 4>& tablo, std::string_view anahtar);
inline constexpr double ARA = 40.0;
inline constexpr double ADIM = model::SAYFA_EN + ARA;
inline constexpr int GIZLI = 1;
// The fifteen layers with their colours, in creation order.
struct KatmanRengi {
    const char* ad;
    int renk;
};
inline constexpr std::array<KatmanRengi, 15> KATMANLAR{{
    {"ZQ_UC", 1},       {"SEMBOL", 7},     {"KABLO", 5},       {"HORTUM", 3},      {"YAZI", 7},
    {"CERCEVE", 8},     {"PANO_PLAKA", 8}, {"PANO_RAY", 9},    {"PANO_KANAL", 252}, {"PANO_CIHAZ", 7},
    {"KABLO_TANIM", 5}, {"KAPAK_DIS", 8},  {"KAPAK_CIHAZ", 9}, {"KAPAK_ON", 7},     {"KAPAK_DELIK", 1},
}};

// ---- sheet ---------------------------------------------------------------------
// A new A3 landscape sheet with four title-block field rows.
sl::pafta::Pafta a3_pafta();
// The twelve title-block fields of page `sayfa` (its "no" and "tur" are read),
// row by row: Proje, Makine, Firma; Proje kodu, Montaj kodu, Revizyon; Sayfa,
// Tür, Tarih; Çizen, Kontrol, Program. "Tarih" is `tarih`, today when none.
// A page kind outside SAYFA_TURLERI raises ModelHatasi.
std::vector<sl::pafta::AntetAlani> antet_alanlari(const model::Proje& proje, const model::Deger& sayfa,
                                                  std::optional<QDate> tarih = std::nullopt);

// ---- writer --------------------------------------------------------------------
struct Sayilar {
    int sayfa = 0;   // pages written
    int sembol = 0;  // symbol inserts
    int tel = 0;     // wire and hose polylines
    int pano = 0;    // panel and door items
    friend bool operator==(const Sayilar&, const Sayilar&) = default;
};
// Writes the whole project to `yol` in one atomic save; the project is only read.
// `tarih`: the title-block date, today when none.
Sayilar dxf_yaz(const model::Proje& proje, const QString& yol, std::optional<QDate> tarih = std::nullopt);

// The pieces of the writer, each on the writer's private document.
using Belge = cekirdek::Belge;
// Block `ad` of symbol `s`: drawing, connection points, attribute definitions.
void _blok(sl::dxf::Belge& doc, const std::string& stil, const QString& ad, const semboller::Sembol& s);
// Lays out the attributes of the insert of placed symbol `s`; returns the
// contact-mirror layout entry, when there is one.
std::optional<semboller::Yazi> _yazilari_yerlestir(sl::dxf::Varlik& ekleme, const model::Proje& proje,
                                                   const model::Deger& s, double ox, const QString& ayna = {});
// Sheet primitives as entities on the current layer, shifted by ox.
void _pafta_yaz(Belge& b, double ox, const std::vector<sl::pafta::Oge>& ogeler);
// Panel and door pages; both return the number of layout items written.
int _pano_yaz(Belge& b, const model::Proje& proje, const model::Deger& sayfa, double ox);
int _kapak_yaz(Belge& b, const model::Proje& proje, const model::Deger& sayfa, double ox);
// Python str() of a wire field value: text as it is, integers in digits, reals
// in their shortest form with at least one decimal (8.0).
QString _deger_metni(const model::Deger& d);
// True when a wire field value is set (present, not empty, not zero, not null).
bool _dolu(const model::Deger& d);

// ---- readers -------------------------------------------------------------------
// One joined group: its end names ("-K1:A1") and its potential names ("L1").
using Baglanti = std::pair<std::set<QString>, std::set<QString>>;
// The connections of a written project DXF (groups with at least two ends, or
// with an end and a potential). Malformed content raises BelgeHatasi.
std::set<Baglanti> dxf_netleri(const QString& yol);
// One panel or door item as its extended data tells it.
struct PanoOgesi {
    std::optional<QString> tur;
    std::optional<QString> olcu;
    QString bmk;
    friend bool operator==(const PanoOgesi&, const PanoOgesi&) = default;
};
// The panel and door items of a written project DXF, in model-space order.
std::vector<PanoOgesi> pano_ogeleri(const QString& yol);
// A coordinate rounded to 0.01 as Python's round(x, 2), minus zero made zero.
double _a(double x);

}  // namespace dv::dxf
