// Edit geometry of lines, arcs and circles: intersections with one another and
// with a render cache, trim, extend, offset, fillet and chamfer. Pure functions
// of their arguments; angles in degrees counter-clockwise, line parameter t =
// position p0 + t (p1 - p0). A situation the user must hear about raises
// GeometriHatasi with a Turkish sentence.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tesmar_ortak/hata.h"

namespace sl::iki_boyut::cizici {
class Onbellek;
}

namespace sl::iki_boyut::geometri {

using Nokta = std::array<double, 2>;
using cizici::Onbellek;

inline constexpr double EPS = 1e-9;

TESMAR_HATA_SINIFI(GeometriHatasi);

// Degrees in [0, 360) of p seen from m (a hair below +x gives exactly 360).
double aci(const Nokta& p, const Nokta& m = {0.0, 0.0});
// Whether angle a lies on the arc a0 -> a1 (1e-7 allowance past its end only).
bool acik_icinde(double a, double a0, double a1);
// Ascending values without near-duplicates (1e-7); in angle mode a value just
// below the smallest plus 360 goes too.
std::vector<double> _tekil(std::vector<double> degerler, bool aci_mi = false);

// Rows whose box meets the box (inclusive).
std::vector<char> _aday(const std::vector<std::array<double, 4>>& kutular, double x0, double y0, double x1, double y1);

// Line parameters (ascending, 0 to 2) where p0 + t d meets the circle.
std::vector<double> _dogru_cember(const Nokta& p0, const Nokta& d, const Nokta& m, double r);
// Crossing points of two circles (x, y, r): none, or two, the right-hand one first.
std::vector<Nokta> cember_cember(const std::array<double, 3>& c1, const std::array<double, 3>& c2);
// Directions (degrees from the centre) where the circle meets the cache's
// lines, circles and arcs of owners other than `haric`.
std::vector<double> cember_kesisimleri(const Nokta& merkez, double r, const Onbellek& ob, int64_t haric);
// Intersection of two infinite lines, or none when parallel.
std::optional<Nokta> dogru_kesisimi(const Nokta& a0, const Nokta& a1, const Nokta& b0, const Nokta& b1);
// Parameters along p0 -> p1 where it meets the cache's primitives (other owners).
std::vector<double> parca_kesisimleri(const Nokta& p0, const Nokta& p1, const Onbellek& ob, int64_t haric,
                                      bool sonsuz = false);

// Trim answers: pieces, or the whole entity goes.
struct Sil {
    bool operator==(const Sil&) const = default;
};
using Parcalar = std::vector<std::pair<double, double>>;
using BudamaSonucu = std::variant<Parcalar, Sil>;

BudamaSonucu buda_parca(const std::vector<double>& ts, double tq);
Parcalar _ara(const std::vector<double>& s, double sq, double uzunluk);
BudamaSonucu buda_yay(double a0, double a1, const std::vector<double>& acilar, double aq);
// The arc (b0, b1) that remains of a trimmed circle, or Sil.
std::variant<std::pair<double, double>, Sil> buda_cember(const std::vector<double>& acilar, double aq);
std::optional<double> isin_kesisimi(const Nokta& p, const Nokta& d, const Onbellek& ob, int64_t haric);
std::optional<double> yay_uzatma(const Nokta& merkez, double r, double a0, double a1, bool son_uc,
                                 const Onbellek& ob, int64_t haric);

int yan(const Nokta& p0, const Nokta& p1, const Nokta& q);
std::pair<Nokta, Nokta> otele_cizgi(const Nokta& p0, const Nokta& p1, double d, const Nokta& q);
double otele_yaricap(const Nokta& merkez, double r, double d, const Nokta& q);

using Cizgi = std::pair<Nokta, Nokta>;
struct Yay {
    Nokta merkez;
    double r, a1, a2;
};
// Unit direction from the corner P into the kept part of a line, and its far end.
std::pair<Nokta, Nokta> _kol(const Nokta& P, const Nokta& c0, const Nokta& c1, const Nokta& q);
struct RadyusSonucu {
    Cizgi cizgi1, cizgi2;
    std::optional<Yay> yay;
};
struct PahSonucu {
    Cizgi cizgi1, cizgi2;
    std::optional<Cizgi> pah;
};
RadyusSonucu radyus(const Cizgi& c1, const Nokta& q1, const Cizgi& c2, const Nokta& q2, double R);
// A chamfer that would leave a line without length is refused, unless the
// caller drops such pieces itself (polyline corners): `bos_kalabilir`.
PahSonucu pah(const Cizgi& c1, const Nokta& q1, const Cizgi& c2, const Nokta& q2, double d1, double d2,
              bool bos_kalabilir = false);

}  // namespace sl::iki_boyut::geometri
