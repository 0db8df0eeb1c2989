// Regions of a sketch: the bounded areas into which its curves divide the
// plane, found from the geometry alone (crossings and touching ends count,
// constraints do not), each with its holes and its signature, the set of
// (item name, direction) pairs along its outer boundary.
//
//   for (const Bolge& b : bolgeler(eskiz)) ... b.imza, b.alan, b.kenarlar ...
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sl/eskiz.h"

namespace sl::eskiz {

// A non-construction curve with a parameter from 0 at its start to 1 at its end.
// tur: 'c' line (a, b), 'y' arc and 'm' circle (m, r, a0, a1), 'e' ellipse, 's' spline.
struct BolgeIlkeli {
    std::string ad;
    char tur = 'c';
    Nokta a{}, b{}, m{};
    double r = 0.0, a0 = 0.0, a1 = 0.0;
};
std::vector<BolgeIlkeli> _b_ilkeller(const Eskiz& eskiz);
Nokta _b_nokta(const BolgeIlkeli& p, double u);
std::optional<double> _b_param(const BolgeIlkeli& p, const Nokta& X);
std::vector<Nokta> _b_kesisim(const BolgeIlkeli& p, const BolgeIlkeli& q);

// The piece of one primitive between two parameters, with its samples and end nodes.
struct AltKenar {
    std::shared_ptr<const BolgeIlkeli> p;
    double u0 = 0.0, u1 = 1.0;
    std::vector<Nokta> q;
    std::pair<int, int> uc{0, 0};
};
using YonluAltKenar = std::pair<std::shared_ptr<const AltKenar>, int>;  // direction 1 or -1

struct Bolge {
    std::set<std::pair<std::string, int>> imza;
    double alan = 0.0;
    std::vector<Nokta> cg;
    std::vector<YonluAltKenar> kenarlar;
    std::vector<std::vector<YonluAltKenar>> delikler;
};

TESMAR_HATA_SINIFI(BolgeHatasi);

// BolgeHatasi when the sketch holds ellipses or splines, whose crossings need
// the numeric curve search that is not here yet.
std::vector<Bolge> bolgeler(const Eskiz& eskiz, double ornek = 24);

// File form of a region signature: [name, direction] pairs sorted by name, then direction.
std::vector<std::pair<std::string, int>> bolge_imzasi(const Bolge& bolge);

}  // namespace sl::eskiz
