// Panel layout: the mounting plate of a panel page, its item kinds, the
// standard rail and duct layout of a new plate and the item queries.
#pragma once

#include "dv/model.h"

#include <QString>
#include <QStringList>

#include <array>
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

// Rectangle (x, y, width, height) of a panel item in plate millimetres; a
// device without a size is 20 × 20.
struct Kutu {
    double x = 0, y = 0, en = 0, boy = 0;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};
Kutu kutu(const Proje& proje, const Deger& oge);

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

}  // namespace dv::pano
