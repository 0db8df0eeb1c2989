// Profiles of a sketch: points held together by coincident constraints become
// one profile node, lines, arcs and splines become profile edges between nodes,
// and the edges are sorted into closed loops (with whole circles and ellipses)
// and open chains. Loops become polygons for area, crossing and containment
// decisions.
//
//   auto [donguler, zincirler, dallar] = dongu_bul_ayrintili(eskiz);
//   double a = _alan(_cokgen_2b(eskiz, donguler[0]));
//
// Everything reads the sketch's current coordinates and changes nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sl/eskiz.h"

namespace sl::eskiz {

// Point name -> its profile node, in the order of the point table.
using DugumHaritasi = SiraliHarita<std::string>;
// Item name -> (first node, second node): lines, then arcs, then splines.
using ProfilKenarlari = SiraliHarita<std::pair<std::string, std::string>>;

DugumHaritasi _temsilciler(const Eskiz& eskiz);
ProfilKenarlari _kenarlar(const Eskiz& eskiz, const DugumHaritasi* temsil = nullptr);

// Edges run as (item, ters): the sketch tools' `YonluKenar`.
// "zincir": a ring (kenarlar, dugumler[i] the start node of edge i);
// "cember": a whole circle (merkez point name, r); "elips": a whole ellipse (ad).
struct ProfilDongusu {
    std::string tur;
    std::vector<YonluKenar> kenarlar;
    std::vector<std::string> dugumler;
    std::string merkez;
    double r = 0.0;
    std::string ad;
    bool operator==(const ProfilDongusu&) const = default;
};
using AcikZincir = std::vector<std::string>;  // profile nodes, at least two

struct DonguSonucu {
    std::vector<ProfilDongusu> donguler;
    std::vector<AcikZincir> zincirler;
    std::vector<std::string> dallar;  // branch points, sorted by character code
};
// Loops, open chains and branch points (ayrinti of the loop finder).
DonguSonucu dongu_bul_ayrintili(const Eskiz& eskiz);
// Loops and open chains.
std::pair<std::vector<ProfilDongusu>, std::vector<AcikZincir>> dongu_bul(const Eskiz& eskiz);
std::vector<AcikZincir> _zincirler(const ProfilKenarlari& kenarlar);

// ---------------------------------------------------------------- polygons
using Cokgen2 = std::vector<Nokta>;  // closed implicitly
Cokgen2 _cokgen_2b(const Eskiz& eskiz, const ProfilDongusu& d);
double _alan(const Cokgen2& cg);
double _alan_isaretli(const Cokgen2& cg);

bool _kesisir(const Nokta& p1, const Nokta& p2, const Nokta& q1, const Nokta& q2);
bool _cokgenler_kesisir(const Cokgen2& a, const Cokgen2& b);
bool _icerir(const Cokgen2& dis, const Cokgen2& ic);
bool _icinde(const Nokta& p, const Cokgen2& cg);

}  // namespace sl::eskiz
