// Hatch boundary search: from the lines, circles and arcs of a render cache
// (each edge with the owner number of its entity) to closed loops. Edges are
// split where they cross, joined into a planar half-edge graph and every face
// is walked into a loop with a signed area (counter-clockwise positive).
//
//   auto [dis, adalar, sahipler] = bul(ob, belge, {5, 5});            // pick point
//   auto [dis, adalar] = iliskili_alan(ob, belge, {"2A", "2B"}, {});    // associative hatch
//   auto [donguler, olmayan] = oge_donguleri(belge, {"2C"});           // selected closed entities
//
// Every distance decision of one search uses one length `tol`, 1e-7 times the
// drawing's size. Inner functions report "no area" as an empty result; only
// the entries raise SinirHatasi.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sl/iki_boyut/coklu.h"
#include "tesmar_ortak/hata.h"

namespace sl::iki_boyut::belge {
class Belge;
}
namespace sl::iki_boyut::cizici {
class Onbellek;
}

namespace sl::iki_boyut::sinir {

TESMAR_HATA_SINIFI(SinirHatasi);

using coklu::Kenar;
using Nokta = std::array<double, 2>;
using Kutu = std::array<double, 4>;  // x_min y_min x_max y_max
using Cokgen = std::vector<Nokta>;

// DXF types whose primitives never bound a hatch.
const std::set<std::string>& SINIR_DISI();

// ---------------------------------------------------------------- edge geometry
// Edge operations are Kenar's own; crossings, chain area and the conversions
// between vertices (x, y, bulge) and edges are the polyline geometry's.
using coklu::alan;
using coklu::kenarlar;
using coklu::kesisim;
using coklu::noktalar;

// ---------------------------------------------------------------- boxes, pieces, pairs
Kutu _kutu(const Kenar& k);
std::vector<Kenar> _yay_kenarlari(const Nokta& c, double r, double a0, double a1);
// Every pair (i < j) of boxes overlapping within `pay` (inclusive), sorted by (i, j).
std::vector<std::pair<size_t, size_t>> _ciftler(const std::vector<Kutu>& kutular, double pay);

// ---------------------------------------------------------------- splitting
std::vector<double> _ortak_dogru(const Kenar& a, const Kenar& b, double tol);
std::vector<std::pair<Kenar, int64_t>> _parcala(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler,
                                                double tol);

// ---------------------------------------------------------------- half-edge graph
// Edge e has half-edges 2e (first vertex to second) and 2e+1; twin h ^ 1.
class Cizge {
public:
    Cizge(const std::vector<std::pair<Kenar, int64_t>>& parcalar, double tol);

    std::vector<Nokta> noktalar;
    std::vector<Kenar> kenarlar;
    std::vector<int64_t> sahip;
    std::vector<std::array<int64_t, 2>> uc;
    std::vector<bool> canli;
    // Vertex -> its live half-edges sorted by direction, vertices in first-insertion order.
    std::vector<std::pair<int64_t, std::vector<int64_t>>> cikis;
    std::vector<int64_t> sira;  // per half-edge: position in its vertex list, -1 when not live

    Kenar yarim(int64_t h) const;
    int64_t bas(int64_t h) const { return uc[static_cast<size_t>(h / 2)][static_cast<size_t>(h % 2)]; }
    int64_t son(int64_t h) const { return uc[static_cast<size_t>(h / 2)][static_cast<size_t>(1 - h % 2)]; }
    // (angle rounded to 1e-9 rad, in units of 1e-9; signed curvature).
    std::pair<double, double> _yon_anahtari(int64_t h) const;
    int64_t sonraki(int64_t h) const;
    std::vector<std::vector<int64_t>> yuzler() const;
    const std::vector<int64_t>* cikis_listesi(int64_t v) const;

private:
    void _boslari_ayikla();
    std::vector<int64_t> cikis_no_;  // vertex -> index in cikis, -1 when absent
};

std::vector<std::vector<int64_t>> _kopruleri_ayir(const std::vector<int64_t>& yuruyus);

struct Dongu {
    double alan = 0.0;
    std::vector<Kenar> kenarlar;
    std::vector<int64_t> yarimlar;
};
std::pair<Cizge, std::vector<Dongu>> _donguler(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler,
                                               double tol);

// ---------------------------------------------------------------- loops
std::vector<Kenar> _sadelestir(const std::vector<Kenar>& kenarlar, double tol);
Cokgen _cokgen(const std::vector<Kenar>& kenarlar);
bool _icinde(const Cokgen& cokgen, const Nokta& p);

// ---------------------------------------------------------------- areas
struct DisSecim {
    double alan = 0.0;
    std::vector<Kenar> kenarlar;
    std::vector<int64_t> yarimlar;
    Cokgen cokgen;
};
struct AlanSonucu {
    std::vector<Kenar> dis;
    std::vector<std::vector<Kenar>> adalar;
    std::set<int64_t> dis_sahipler, ada_sahipler;
};
std::optional<AlanSonucu> _alan_bul(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler, const Nokta& p,
                                    double tol);
std::pair<std::vector<std::vector<Kenar>>, std::set<int64_t>> _adalar(const Cizge& cizge,
                                                                      const std::vector<Dongu>& donguler,
                                                                      const DisSecim& dis,
                                                                      const std::optional<Nokta>& p, double tol);

// ---------------------------------------------------------------- render cache
// Boundary edges of the cache whose primitive boxes meet `kutu`, with owners.
std::pair<std::vector<Kenar>, std::vector<int64_t>> ob_kenarlari(const cizici::Onbellek& ob,
                                                                 const belge::Belge& belge, const Kutu& kutu,
                                                                 const std::optional<std::set<int64_t>>& sadece = {});

struct BulSonucu {
    std::vector<Kenar> dis;
    std::vector<std::vector<Kenar>> adalar;
    std::set<int64_t> sahipler;
};
AlanSonucu bul_ayrintili(const cizici::Onbellek& ob, const belge::Belge& belge, const Nokta& nokta);
BulSonucu bul(const cizici::Onbellek& ob, const belge::Belge& belge, const Nokta& nokta);

// ---------------------------------------------------------------- associative hatches
std::pair<std::vector<Kenar>, std::vector<std::vector<Kenar>>> iliskili_alan(
    const cizici::Onbellek& ob, const belge::Belge& belge, const std::vector<std::string>& dis_kulplar,
    const std::vector<std::string>& ada_kulplar);
// Loops of selected closed entities; unusable ones named in the second list.
std::pair<std::vector<std::vector<Kenar>>, std::vector<std::string>> oge_donguleri(
    const belge::Belge& belge, const std::vector<std::string>& kulplar);

}  // namespace sl::iki_boyut::sinir
