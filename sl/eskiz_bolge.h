// Regions of a sketch: the bounded areas into which its curves divide the
// plane, found from the geometry alone (crossings and touching ends count,
// constraints do not), each with its holes and its signature, the set of
// (item name, direction) pairs along its outer boundary.
//
//   for (const Bolge& b : bolgeler(eskiz)) ... b.imza, b.alan, b.kenarlar ...
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sl/eskiz.h"

namespace sl::eskiz {

// The piece of one primitive between two parameters, with its samples and end nodes.
struct AltKenar {
    std::shared_ptr<const Ilkel> p;  // region primitive of the curve mathematics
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

// Every non-construction line, arc, circle, ellipse and spline takes part.
std::vector<Bolge> bolgeler(const Eskiz& eskiz, double ornek = 24);

// File form of a region signature: [name, direction] pairs sorted by name, then direction.
std::vector<std::pair<std::string, int>> bolge_imzasi(const Bolge& bolge);

}  // namespace sl::eskiz
