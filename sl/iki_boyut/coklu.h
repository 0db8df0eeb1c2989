// Polyline geometry: one edge of a polyline with its bulge arc.
#pragma once

#include <array>
#include <utility>

namespace sl::iki_boyut::coklu {

using Nokta = std::array<double, 2>;

// Edge from p0 to p1; b is the bulge (tan of a quarter of the sweep,
// positive counter-clockwise, 0 for a straight edge).
struct Kenar {
    Nokta p0{}, p1{};
    double b = 0.0;
    // (s, d): edge parameter in [0, 1] of the point nearest to q, and its distance.
    std::pair<double, double> en_yakin(const Nokta& q) const;
};

}  // namespace sl::iki_boyut::coklu
