// Sketch geometry in the 3D kernel (OpenCASCADE): the plane mapping of a sketch,
// kernel edges of splines and ellipses, and planar faces of the closed profiles
// (holes for loops inside loops, crossing loops united).
//
//   auto [yuzler_, uyarilar] = yuzler(eskiz, 0.0);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pnt.hxx>

#include "sl/eskiz.h"

namespace sl::eskiz {

// A profile item the kernel cannot take (a zero-length line, a radius not above 0).
TESMAR_HATA_SINIFI(ProfilHatasi);

// Sketch point -> 3D point of the (moved) sketch plane.
using DuzlemEslemesi = std::function<gp_Pnt(const Nokta&)>;
DuzlemEslemesi duzlem_eslemesi(const Cerceve& cerceve);

TopoDS_Edge _spline_kenari(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P,
                           std::optional<double> u0 = std::nullopt, std::optional<double> u1 = std::nullopt);
TopoDS_Edge _elips_kenari(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P, const Vektor3& n,
                          const Vektor3& x, const Vektor3& y, std::optional<double> u0 = std::nullopt,
                          std::optional<double> u1 = std::nullopt);
TopoDS_Wire _elips_teli(const Eskiz& eskiz, const std::string& k, const DuzlemEslemesi& P, const Vektor3& n,
                        const Vektor3& x, const Vektor3& y);

// The one open chain of a sketch as an ordered wire (a sweep path); YolHatasi otherwise.
TopoDS_Wire yol_teli(const Eskiz& eskiz, double kaydirma_mm, bool ters = false);

// Planar faces of the closed profiles, with the warnings on left-out geometry.
std::pair<std::vector<TopoDS_Face>, std::vector<std::string>> yuzler(const Eskiz& eskiz, double kaydirma_mm);

// Exact faces of stored regions, found again by their signatures. A signature
// that two or more regions share is not built but counted in `belirsiz`: a
// stored pick never silently becomes another region.
struct BolgeYuzleri {
    std::vector<TopoDS_Face> yuzler;
    int eksik = 0;     // stored signatures that match no region
    int belirsiz = 0;  // stored signatures that match more than one region
};
using SakliImza = std::vector<std::pair<std::string, double>>;
BolgeYuzleri bolge_yuzleri(const Eskiz& eskiz, const std::vector<SakliImza>& imzalar, double kaydirma_mm);

}  // namespace sl::eskiz
