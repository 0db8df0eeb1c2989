// Panel layout: the mounting plate of a panel page, its item kinds, the
// standard rail and duct layout of a new plate and the item queries.
#pragma once

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/model.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <compare>
#include <set>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::pano {

using model::Deger;
using model::Proje;

// Page kind of a panel (mounting-plate) page.
inline constexpr char PANO[] = "pano";

// Standard plate sizes (width, height) in mm; the first is the default plate
// and door size of a new layout page.
inline constexpr std::array<std::pair<int, int>, 7> PLAKALAR{{
    {600, 800}, {800, 1000}, {800, 1200}, {1000, 1200}, {1000, 2000}, {400, 600}, {300, 400}}};

// Panel item kinds and their labels.
inline constexpr std::array<model::AnahtarEtiket, 3> TURLER{{
    {"ray", "DIN ray TS 35"},
    {"kanal", "Kablo kanalı"},
    {"cihaz", "Cihaz"},
}};
bool tur_mu(std::string_view tur);

// Width of a DIN rail (across the rail), mm.
inline constexpr double RAY_ENI = 35.0;
// Height of a device zone of the standard layout (between two ducts), mm.
inline constexpr double BOLGE = 130.0;

// One entry of the standard layout: kind "kanal" or "ray", lower-left corner,
// width and height in plate millimetres.
struct DuzenOgesi {
    QString tur;
    double x = 0;
    double y = 0;
    double en = 0;
    double boy = 0;
    friend bool operator==(const DuzenOgesi&, const DuzenOgesi&) = default;
};

// Standard rails and ducts of a plate `en` × `boy`: side ducts, horizontal
// ducts top-down, rails top-down; a single rail on a small plate.
std::vector<DuzenOgesi> varsayilan_duzen(double en, double boy);

// Device items ("cihaz") of the whole project, designation → item, item order.
std::vector<std::pair<QString, const Deger*>> yerlesmis(const Proje& proje);

// Layout items in item order, only of page `sayfa` and kind `tur` when given.
std::vector<const Deger*> ogeler(const Proje& proje, std::optional<std::int64_t> sayfa = std::nullopt,
                                 const std::optional<QString>& tur = std::nullopt);

// Gap between two groups on one rail, and the tolerance of the fit test, mm.
inline constexpr double GRUP_ARASI = 10.0;
inline constexpr double E_PAYI = 0.01;

// Grouping key of a plate device: (1 for a terminal strip else 0, library position).
using GrupAnahtari = std::pair<int, qsizetype>;
// Designation → grouping key for every plate-mounted device of the schematic
// (designations in first-seen order).
std::vector<std::pair<QString, GrupAnahtari>> _grup(const Proje& proje);
// Plate devices in mounting order: by grouping key, then natural designation order.
QStringList pano_cihazlari(const Proje& proje);

// Mounting size of a plate device: width, height, depth (mm) and source
// ("katalog", "varsayılan" or "<n> klemens").
struct Olcu {
    double en = 0;
    double boy = 0;
    double derinlik = 0;
    QString kaynak;
    friend bool operator==(const Olcu&, const Olcu&) = default;
};
std::optional<Olcu> cihaz_olcusu(const Proje& proje, const QString& bmk);

// Grouping keys and sizes of every plate device at one state of the project,
// made in one pass over the schematic, for work that sizes many devices.
struct OlcuTablosu {
    QHash<QString, GrupAnahtari> anahtar;
    QHash<QString, Olcu> olcu;
    QStringList sira;  // mounting order
    const Olcu* bul(const QString& bmk) const {
        auto it = olcu.constFind(bmk);
        return it == olcu.cend() ? nullptr : &*it;
    }
};
OlcuTablosu olcu_tablosu(const Proje& proje);
// While one lives, the sizes of `proje` are worked out once and shared by every
// lookup (drawing a whole page); only for work that does not change the
// project. Nested blocks keep the outer one's table.
class AyniOlcu {
public:
    explicit AyniOlcu(const Proje& proje);
    ~AyniOlcu();
    AyniOlcu(const AyniOlcu&) = delete;
    AyniOlcu& operator=(const AyniOlcu&) = delete;

private:
    bool dis_ = false;
};

// Power loss (W) of a device from its catalogue copy: `guc_kaybi` plus
// `bobin_gucu`, each only when it is a number; none when neither is.
std::optional<double> guc_kaybi(const Proje& proje, const QString& bmk);

// Rectangle (x, y, width, height) of a panel item in plate millimetres; a
// device without a size is 20 × 20.
struct Kutu {
    double x = 0, y = 0, en = 0, boy = 0;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};
Kutu kutu(const Proje& proje, const Deger& oge);
Kutu kutu(const OlcuTablosu& tablo, const Deger& oge);
// The two rectangles overlap by more than _E on both axes.
bool cakisir(const Kutu& a, const Kutu& b);

// Plate devices that have no device item on any panel page, in mounting order.
QStringList yerlesmemis(const Proje& proje);

// Placement of the unplaced plate devices on the horizontal rails of a panel
// page: (designation, lower-left x, y) in planning order, and the designations
// that do not fit. Changes nothing.
struct Yerlesim {
    QString bmk;
    double x = 0;
    double y = 0;
    friend bool operator==(const Yerlesim&, const Yerlesim&) = default;
};
std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const Proje& proje, std::int64_t sayfa);

// ---- Plate on the page: scale, coordinates, snapping, checks, notes --------------

// Standard duct width, grid step, snap distance and tolerance (mm).
inline constexpr double KANAL_ENI = 40.0;
inline constexpr double IZGARA = 5.0;
inline constexpr double YAKALAMA = 5.0;
inline constexpr double _E = 0.01;
// Drawing area of a layout page on the A3 sheet: left, bottom, right, top (page mm).
inline constexpr std::array<double, 4> ALAN{30.0, 20.0, 220.0, 277.0};
// Standard scale divisors, smallest first.
inline constexpr std::array<double, 6> OLCEKLER{1, 2, 2.5, 5, 10, 20};

// First divisor at which a plate `en` × `boy` fits the drawing area; 20 when none.
double olcek(double en, double boy);
// "1:" and the divisor (1:2,5).
QString olcek_metni(double o);
// Page point of the plate's lower-left corner (top edge on the area's top edge).
model::Konum koken(const Deger& sayfa);
// Plate mm → page mm and back, unrounded.
model::Konum sayfaya(const Deger& sayfa, double x, double y);
model::Konum plakaya(const Deger& sayfa, double px, double py);
// `v` on the nearest multiple of `adim`, halves to the even multiple.
double izgaraya(double v, double adim = IZGARA);
// Centre line y of a rail record.
double _ray_ortasi(const Deger& ray);
// Snapped lower-left corner of a device `en` × `boy` proposed at (x, y):
// centred on a nearby horizontal rail, x to 0.5 mm, stuck to a neighbour or the
// rail start within YAKALAMA. `haric`: the dragged item's own id.
model::Konum yakala(const Proje& proje, std::int64_t sayfa, double en, double boy, double x, double y,
                    std::optional<std::int64_t> haric = std::nullopt);
// One layout problem of a page: severity, message, the items concerned.
struct Sorun {
    QString onem;
    QString ileti;
    std::set<std::int64_t> kimlikler;
    friend bool operator==(const Sorun&, const Sorun&) = default;
};
// Problems of panel page `sayfa`: items over the plate edge, overlapping
// devices, devices over a duct, devices no longer on the schematic's plate.
std::vector<Sorun> _sorunlar(const Proje& proje, const Deger& sayfa);
// Ids of the page's items that the layout check names (drawn red); empty on
// pages that are not panel pages; "Sayfa yok" for a missing page.
std::set<std::int64_t> hatalilar(const Proje& proje, std::int64_t sayfa);
// Ids named by any of the problems.
std::set<std::int64_t> _isaretliler(const std::vector<Sorun>& sorunlar);
// The first twelve designations joined by ", ", " …" after them when there are more.
QString _ilk_on_iki(const QStringList& l);
// Designations of the items in natural order, each with its number of items.
std::vector<std::pair<QString, int>> _say(const std::vector<const Deger*>& ogeler_);
// The panel's part of the project check: page problems of every panel page,
// then devices placed more than once, unplaced devices, default sizes.
ag::Bulgular denetim(const Proje& proje);
// Label height for a box `en` wide: max(0.8, min(en_cok, en / max(len, 1) / 0.7)).
double etiket_boyu(double en, const QString& metin, double en_cok = 2.5);
// At most 6 significant digits, decimal comma (600, 22,5).
QString sayi_metni(double x);
// Turkish natural sort key: the key of the lists (one rule for every order of designations).
using SiralamaAnahtari = listeler::Anahtar;
SiralamaAnahtari tr_anahtar(const QString& metin);
// Order of two texts by tr_anahtar; <0, 0, >0.
int dogal_karsilastir(const QString& a, const QString& b);
// Name of an item in messages: a device's designation, else its kind's label
// in plain (not Turkish) lower case ("din ray ts 35").
QString _ad(const Deger& oge);
// (width, height) of a typed plate size such as "600 × 800 mm" or "600,5x800";
// none when the whole text is not of that form.
std::optional<std::pair<double, double>> plaka_coz(const QString& metin);
// Totals of a panel page.
struct Ozet {
    double ray_m = 0;
    double kanal_m = 0;
    int cihaz = 0;
    int klemens = 0;
    int varsayilan = 0;
    double kayip = 0;
    int bilinmeyen = 0;
    friend bool operator==(const Ozet&, const Ozet&) = default;
};
Ozet ozet(const Proje& proje, std::int64_t sayfa_no);
// The six note lines written right of the plate.
QStringList aciklama(const Proje& proje, const Deger& sayfa);
// The panel list: one row per device, terminal strip, rail and duct of every
// panel page and a totals row after each page.
listeler::Liste liste(const Proje& proje);

}  // namespace dv::pano
