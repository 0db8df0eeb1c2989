// Panel door: which devices of the schematic mount on the door.
#pragma once

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/pano.h"
#include "dv/semboller.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace dv::model {
class Proje;
}

namespace dv::kapak {

// Page kind of a panel-door page.
inline constexpr char KAPAK[] = "kapak";
// Item type of a layout item that places a device on a door page.
inline constexpr char TUR[] = "kapak";
// Standard door sizes: the plate sizes of the panel.
inline constexpr const auto& KAPAKLAR = pano::PLAKALAR;
// Tolerance of the fit and overlap tests, mm.
inline constexpr double _E = 0.01;
// Layers of the drilling plan.
inline constexpr char K_DIS[] = "KAPAK_DIS";
inline constexpr char K_DELIK[] = "DELIK";
inline constexpr char K_MERKEZ[] = "MERKEZ";
inline constexpr char K_NO[] = "DELIK_NO";

// The device record of `bmk` marks its rotary handle as mounted on the door.
bool tutamakli(const model::Proje& proje, const QString& bmk);
// Door data of symbol kind `tur` for the device `bmk`: the kind's door record,
// else its handle record while the device is `tutamakli`, else none.
std::optional<semboller::KapakOlcusu> tanim(const model::Proje& proje, const QString& tur,
                                            const QString& bmk);
// Tag → door-symbol kinds of the schematic, tags in order of first appearance.
std::vector<std::pair<QString, std::set<QString>>> _kapak_sembolleri(const model::Proje& proje);
// Main door symbol among `turler` of one tag: largest default front, then library order.
QString _ana_tur(const model::Proje& proje, const QString& bmk, const std::set<QString>& turler);
// Designations of the door devices of the schematic, by door row, then by
// designation in natural order.
QStringList kapak_cihazlari(const model::Proje& proje);
// Door items of page `sayfa` (all door pages when none), in item order.
std::vector<const nlohmann::ordered_json*> ogeler(const model::Proje& proje,
                                                  std::optional<std::int64_t> sayfa = std::nullopt);
// Door items (kind TUR) of the whole project, designation → item, item order.
std::vector<std::pair<QString, const nlohmann::ordered_json*>> yerlesmis(const model::Proje& proje);

// ---- Door sizes and automatic arrangement --------------------------------------

// Margin kept from the door edges and gap between boxes, mm.
inline constexpr double KENAR_PAYI = 25.0;
inline constexpr double ARA = 10.0;

// Size of a door device: front face, hole (diameter, or cut-out width and
// height), depth, label strip; the occupied box (front face with the label
// strip below it) and the hole centre in that box.
struct Olcu {
    QString tur;                       // main door symbol kind
    semboller::Olcu2 on;               // front face
    std::variant<double, semboller::Olcu2> delik;
    double derinlik = 0;
    double etiket = 0;
    double en = 0;                     // occupied box
    double boy = 0;
    semboller::Nokta merkez;           // hole centre from the box's lower-left corner
    QString kaynak;                    // "katalog" or "varsayılan" (where the hole comes from)
    int sira = 0;                      // row kind of the automatic arrangement
    bool tutamak = false;              // the size of a main switch's rotary handle
};
// None when `bmk` is not a door device.
std::optional<Olcu> olcu(const model::Proje& proje, const QString& bmk);

// Occupied box (x, y, width, height) of a door item; 30 × 30 around its point
// when its device is no door device.
struct Kutu {
    double x = 0, y = 0, en = 0, boy = 0;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};
Kutu kutu(const model::Proje& proje, const nlohmann::ordered_json& oge);

// Door devices without a door item on any door page, in arrangement order.
QStringList yerlesmemis(const model::Proje& proje);

// Rows of the unplaced door devices below those on door page `sayfa_no`: hole
// centres (designation, x, y) in plan order, and the designations that do not fit.
struct Yerlesim {
    QString bmk;
    double x = 0;
    double y = 0;
    friend bool operator==(const Yerlesim&, const Yerlesim&) = default;
};
std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const model::Proje& proje, std::int64_t sayfa_no);

// ---- Door on the page: drawing, snapping, holes, checks, notes -----------------

inline constexpr double IZGARA = 5.0;
inline constexpr double YAKALAMA = 5.0;
// Hole table columns (header, x offset mm), row pitch and lowest row y (page mm).
struct TabloSutunu {
    const char* baslik;
    double dx;
};
inline constexpr std::array<TabloSutunu, 5> TABLO_SUTUNLARI{{
    {"No", 0}, {"Tanıtma", 10}, {"Delik", 45}, {"X", 88}, {"Y", 113}}};
inline constexpr double TABLO_SATIRI = 4.5;
inline constexpr double TABLO_ALTI = 65.0;

// A catalogue value that counts: a number (not a truth value) above 0.
std::optional<double> _sayi(const nlohmann::ordered_json& d, const char* a);
// Hole centre within the occupied box; (15, 15) without a size.
semboller::Nokta _merkez(const std::optional<Olcu>& olc);
// x of a front-view point seen from inside a door `en` wide.
inline double ayna_x(double en, double x) { return en - x; }
// Lower-left corner of the occupied box for a hole centre (x, y).
semboller::Nokta merkezden(const std::optional<Olcu>& olc, double x, double y);
// Stored hole centre of a door item.
semboller::Nokta delik_merkezi(const nlohmann::ordered_json& oge);
// "Ø22" or "Kesim 92 × 92".
QString delik_metni(const std::variant<double, semboller::Olcu2>& delik);
// `v` on the nearest multiple of `adim`, halves to the even multiple.
double izgaraya(double v, double adim = IZGARA);
// Label text of a door device: the first description of its door symbols.
QString etiket_metni(const model::Proje& proje, const QString& bmk);

// One drawing primitive of a door device in page mm from the occupied box's
// lower-left corner, y up. `tur` 'R' (x, y, w, h), 'C' (x, y, r), 'L' (x0, y0,
// x1, y1), 'T' (x, y, boy; text in `metin`); `rol` "yer", "on", "delik",
// "merkez", "etiket", "yazi" or "no".
struct Ilkel {
    char tur = 'R';
    std::array<double, 4> s{};
    QString metin;
    QString rol;
};
std::vector<Ilkel> cihaz_cizimi(const model::Proje& proje, const nlohmann::ordered_json& sayfa,
                                const nlohmann::ordered_json& oge, std::optional<int> no);
// Snapped lower-left corner of a dragged door device (grid, hole row and
// column of a neighbour, side sticking); rounded to 3 decimals.
semboller::Nokta yakala(const model::Proje& proje, std::int64_t sayfa_no, const Olcu& olc, double x, double y,
                        std::optional<std::int64_t> haric = std::nullopt);
// Numbered holes of a door page, top to bottom, left to right.
struct Delik {
    std::int64_t kimlik = 0;
    QString bmk;
    std::variant<double, semboller::Olcu2> delik;
    double x = 0, y = 0;
    bool varsayilan = false;
    int no = 0;
};
std::vector<Delik> delikler(const model::Proje& proje, std::int64_t sayfa_no);
// Problems of door page `sayfa`: outside the door, too near its edge,
// overlapping, no longer a door device of the schematic.
std::vector<pano::Sorun> _sorunlar(const model::Proje& proje, const nlohmann::ordered_json& sayfa);
// Ids of the page's door items named by the door check (drawn red); empty on
// other page kinds; "Sayfa yok" for a missing page.
std::set<std::int64_t> hatalilar(const model::Proje& proje, std::int64_t sayfa_no);
// The door's part of the project check.
ag::Bulgular denetim(const model::Proje& proje);
// Holes of a door page by kind.
struct Ozet {
    int cihaz = 0;
    std::map<double, int> daire;  // diameter → count
    int kesim = 0;
    int varsayilan = 0;
    friend bool operator==(const Ozet&, const Ozet&) = default;
};
Ozet ozet(const model::Proje& proje, std::int64_t sayfa_no);
// The door hole list: one row per numbered hole of every door page.
listeler::Liste liste(const model::Proje& proje);
// Writes the 1:1 drilling plan of door page `sayfa_no` (mirrored about the
// door's vertical axis when `iceriden`) and returns the number of holes.
int delik_dxf(const model::Proje& proje, std::int64_t sayfa_no, const QString& yol, bool iceriden = false);
// Holes of a drilling plan read back: number, designation, hole text, centre;
// sorted by those parts.
struct PlanDeligi {
    std::int64_t no = 0;
    QString bmk;
    QString delik;
    double x = 0, y = 0;
    friend bool operator==(const PlanDeligi&, const PlanDeligi&) = default;
};
std::vector<PlanDeligi> dxf_delikleri(const QString& yol);
// The six note lines and the texts right of the door: (x, y, text, height).
QStringList aciklama(const model::Proje& proje, const nlohmann::ordered_json& sayfa);
struct YaziYeri {
    double x = 0, y = 0;
    QString metin;
    double boy = 0;
};
std::vector<YaziYeri> yazilar(const model::Proje& proje, const nlohmann::ordered_json& sayfa);

}  // namespace dv::kapak
