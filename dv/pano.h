// Panel layout: the mounting plate of a panel page, its item kinds, the
// standard rail and duct layout of a new plate and the item queries.
#pragma once

#include "dv/model.h"

#include <QString>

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

}  // namespace dv::pano
