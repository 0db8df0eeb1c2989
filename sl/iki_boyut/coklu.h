// Polyline geometry: edges that are straight or bulge arcs, positions along a
// polyline, area, edge intersections, offset, trim and corners.
//
// A polyline is a list of Kenar (`ks`) and a closed flag. The polyline
// position u = edge index + edge parameter s (0 at p0, 1 at p1).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace sl::iki_boyut::coklu {

using Nokta = std::array<double, 2>;

inline constexpr double EPS = 1e-9;
inline constexpr double IKI_PI = 6.283185307179586;

// Directed edge from p0 to p1; b is the bulge (tan of a quarter of the signed
// sweep, counter-clockwise positive, 0 for a straight edge). A value: records
// compare and hash by their three fields.
struct Kenar {
    Nokta p0{}, p1{};
    double b = 0.0;

    bool duz() const;     // |b| < 1e-12
    double teta() const;  // signed sweep, radians
    // Centre and radius; arcs only (b != 0).
    std::pair<Nokta, double> merkez_r() const;
    double boy() const;
    Nokta nokta(double s) const;
    Nokta teget(double s) const;
    // Edge parameter of q's direction from the centre; arcs only.
    double s_aci(const Nokta& q) const;
    // (s, distance) of the edge's point nearest to q.
    std::pair<double, double> en_yakin(const Nokta& q) const;
    Kenar parca(double s0, double s1) const;
    bool operator==(const Kenar&) const = default;
};

struct KenarKarmasi {
    size_t operator()(const Kenar& k) const noexcept;
};

// Angle wrapped into [-pi, pi).
double _sar(double a);
// Vertex list (x, y, bulge) -> edges; edges with a chord of EPS or less are dropped.
std::vector<Kenar> kenarlar(const std::vector<std::array<double, 3>>& noktalar_xyb, bool kapali);
std::vector<std::array<double, 3>> noktalar(const std::vector<Kenar>& ks, bool kapali);

// Positions and area.
Nokta nokta(const std::vector<Kenar>& ks, double u);
std::optional<std::pair<double, double>> en_yakin(const std::vector<Kenar>& ks, const Nokta& q);
std::vector<Kenar> aralik(const std::vector<Kenar>& ks, double u0, double u1);
int yan(const std::vector<Kenar>& ks, const Nokta& q);
double alan(const std::vector<Kenar>& ks);

// Intersections.
std::vector<double> _dogru_cember(const Nokta& p0, const Nokta& p1, const Nokta& c, double r);
std::vector<Nokta> tasiyici_kesisimleri(const Kenar& a, const Kenar& b);
std::optional<double> _s_uzerinde(const Kenar& k, const Nokta& q);
std::vector<std::pair<double, double>> kesisim(const Kenar& a, const Kenar& b);
std::vector<double> oz_kesisimler(const std::vector<Kenar>& ks, bool kapali);

}  // namespace sl::iki_boyut::coklu
