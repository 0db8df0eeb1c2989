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

// Offset by d (positive: to the left of the direction of travel), corners kept
// sharp; GeometriHatasi when the offset would cross itself, turn or vanish.
std::vector<Kenar> otele(const std::vector<Kenar>& ks, bool kapali, double d);
// Joined offset edges, or the index of the first raw edge that fails.
std::pair<std::optional<std::vector<Kenar>>, std::optional<size_t>> _birlestir(const std::vector<Kenar>& ham,
                                                                               bool kapali);
std::optional<Kenar> _uclari_degistir(const Kenar& k, const Nokta& q0, const Nokta& q1);
bool _gecerli(const std::vector<Kenar>& asil, bool kapali, const std::vector<Kenar>& sonuc, double d);

// Trim: the pieces that remain around the clicked stretch, or Sil.
struct Sil {
    bool operator==(const Sil&) const = default;
};
using BudamaSonucu = std::variant<std::vector<std::vector<Kenar>>, Sil>;
BudamaSonucu buda(const std::vector<Kenar>& ks, bool kapali, std::vector<double> kesimler, double uq);

// Corners: T1 on edge i, T2 on the next edge, bulge of the corner edge.
struct Kose {
    Nokta t1, t2;
    double b = 0.0;
};
using Koseler = std::map<size_t, Kose>;
std::optional<size_t> _komsu_mu(size_t n, bool kapali, size_t i, size_t j);
size_t kose_bul(const std::vector<Kenar>& ks, bool kapali, double u1, double u2);
Kose kose(const std::vector<Kenar>& ks, bool kapali, size_t i, std::optional<double> R,
          std::optional<std::pair<double, double>> pah = std::nullopt);
std::vector<Kenar> koseleri_uygula(const std::vector<Kenar>& ks, bool kapali, const Koseler& koseler);
std::pair<Koseler, int> butun_koseler(const std::vector<Kenar>& ks, bool kapali, std::optional<double> R,
                                      std::optional<std::pair<double, double>> pah = std::nullopt);

}  // namespace sl::iki_boyut::coklu
