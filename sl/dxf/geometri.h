// Curve geometry of DXF entities: bulges, arcs, ellipses, splines as point
// lists within a deviation (the "flattening" of the Python tools), and the
// AutoCAD colour index palette.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "sl/dxf/varlik.h"

namespace sl::dxf {

// bulge_to_arc: centre, start and end angle (radians, counter-clockwise) and radius
// of the arc from p1 to p2 with the given bulge (≠ 0).
struct BombeYayi {
    Vek3 merkez;
    double bas_aci, son_aci, yaricap;
};
BombeYayi bombe_yayi(const Vek3& p1, const Vek3& p2, double bombe);

// Caps that keep huge curves from exhausting memory.
inline constexpr int EGRI_DERINLIK_SINIRI = 16;
inline constexpr size_t EGRI_NOKTA_SINIRI = 1'000'000;

// Points of the curve f over [t0, t1]: `en_az` equal parameter spans, each split
// further while the curve's middle lies farther than `sapma` from the chord's
// middle (depth and point count capped). DxfDegerHatasi when sapma is not positive.
std::vector<Vek3> egri_noktalari(const std::function<Vek3(double)>& f, double t0, double t1, double sapma,
                                 int en_az);

// Points of an arc (angles in degrees, counter-clockwise) with chord-middle
// deviation at most `sapma`, at least `en_az` segments.
std::vector<Vek3> yay_noktalari(const Vek3& merkez, double yaricap, double bas_derece, double son_derece,
                                double sapma, int en_az = 4);
// World points of ARC, CIRCLE, ELLIPSE, SPLINE, HELIX (its spline data), LWPOLYLINE (bulges)
// and 2D/3D POLYLINE; a spline with fit points only follows uydurma_egrisi.
// DxfDegerHatasi for other types or a deviation that is not positive.
std::vector<Vek3> duzlestir(const Varlik& v, double sapma, int en_az = 4);

// Spline data of a SPLINE entity.
struct SplineVerisi {
    int derece = 3;
    std::vector<double> dugumler;
    std::vector<Vek3> kontrol;
    std::vector<double> agirliklar;  // empty when not rational
    std::vector<Vek3> uydurma;       // fit points
    bool kapali = false;
};
SplineVerisi spline_verisi(const Varlik& s);
// Point of a B-spline at parameter u (de Boor); rational when weights are given.
Vek3 spline_noktasi(const SplineVerisi& s, double u);

// Curve through the fit points of a spline that stores no control points: a C2
// cubic through every point, parameterised by chord length over [0, 1], with the
// given end tangents (directions) or free ends. Repeated points are dropped.
struct UydurmaEgrisi {
    std::vector<double> t;  // parameter of each point
    std::vector<Vek3> p;    // the points
    std::vector<Vek3> m;    // first derivatives at the points
    Vek3 nokta(double u) const;
};
UydurmaEgrisi uydurma_egrisi(const std::vector<Vek3>& noktalar, const std::optional<Vek3>& bas_teget = std::nullopt,
                             const std::optional<Vek3>& son_teget = std::nullopt);
// The fit-point curve of a SPLINE entity (its start and end tangents when stored).
UydurmaEgrisi uydurma_egrisi(const Varlik& spline);

// aci2rgb: (r, g, b) of ACI colour 1..255 from the standard 256-entry palette;
// 0 (BYBLOCK) gives black and 256 (BYLAYER) the white of 7, as no block or layer
// is at hand here. DxfDegerHatasi for any other number.
std::array<uint8_t, 3> aci_rgb(int aci);
// int2rgb: (r, g, b) of a true colour value 0xRRGGBB.
std::array<uint8_t, 3> tam_rgb(int64_t renk);

}  // namespace sl::dxf
