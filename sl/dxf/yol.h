// Paths of DXF entities in world coordinates (the "path" module of the Python
// tools): lines and curves from a start point, possibly in several pieces.
//
//   Yol y = yol_yap(lwpolyline);                    // make_path (bulges as curves, OCS applied)
//   for (const Yol& parca : y.alt_yollar())         // sub_paths
//       auto noktalar = parca.duzlestir(0.01, 2);   // flattening(distance, segments)
//   for (const Yol& sinir : taramadan(hatch)) ...   // from_hatch
//
// Curves are kept exactly (as functions of their parameter), split into pieces
// of at most a quarter turn like the Bézier pieces of other tools, and
// flattened by the same adaptive code as the entities (geometri.h).
#pragma once

#include <functional>
#include <vector>

#include "sl/dxf/geometri.h"
#include "sl/dxf/varlik.h"

namespace sl::dxf {

// Cap on the points one flattening may give; beyond it DxfDegerHatasi.
inline constexpr size_t YOL_NOKTA_SINIRI = EGRI_NOKTA_SINIRI;
// Cap on the commands of one path (a hostile file cannot grow it without end).
inline constexpr size_t YOL_KOMUT_SINIRI = 2'000'000;

struct YolKomutu {
    enum class Tur { Tasi, Cizgi, Egri };
    Tur tur = Tur::Cizgi;
    Vek3 son;                         // end point of the command
    std::function<Vek3(double)> egri;  // Egri: point at t in [0, 1]; f(1) is `son`
};

class Yol {
public:
    Yol() = default;
    explicit Yol(const Vek3& bas) : bas_(bas) {}

    const Vek3& baslangic() const { return bas_; }
    const Vek3& bitis() const { return k_.empty() ? bas_ : k_.back().son; }
    const std::vector<YolKomutu>& komutlar() const { return k_; }
    bool bos() const { return k_.empty(); }
    // Start of a new piece (move_to); the first one on an empty path only moves the start.
    void tasi(const Vek3& p);
    void cizgi(const Vek3& p);
    // A curve from the current end point; f(0) should be that point, f(1) the new end.
    void egri(std::function<Vek3(double)> f);
    // Parametric curve g over [t0, t1] in `parca` equal pieces.
    void parametrik(const std::function<Vek3(double)>& g, double t0, double t1, int parca);
    // A line back to the start of the current piece unless already there.
    void kapat();
    bool kapali() const { return bitis().yakin(baslangic(), 1e-9); }
    size_t alt_yol_sayisi() const;
    // sub_paths: the pieces split at each move, every one a path of its own.
    std::vector<Yol> alt_yollar() const;
    // flattening: the start point and the points of each command; a curve gets at
    // least `en_az` chords (1 when smaller) and more until its middle lies within
    // `sapma` of each chord's middle. A path of several pieces gives them one after
    // the other (use alt_yollar for separate lists). DxfDegerHatasi when sapma is
    // not positive or the result passes YOL_NOKTA_SINIRI.
    std::vector<Vek3> duzlestir(double sapma, int en_az = 16) const;
    Yol donustur(const Matris44& m) const;
    // Sets the end point of the last command (snaps a curve onto its vertex).
    void son_duzelt_(const Vek3& p) {
        if (!k_.empty()) k_.back().son = p;
    }

private:
    void sinir_() const;
    Vek3 bas_;
    std::vector<YolKomutu> k_;
};

// make_path: LINE, ARC, CIRCLE, ELLIPSE, SPLINE, LWPOLYLINE (bulges as arcs),
// 2D/3D POLYLINE, SOLID/TRACE/3DFACE outlines, in world coordinates. Splines with
// fit points only follow their fit points with straight lines. DxfDegerHatasi for
// other types and for polyface and polygon meshes (their faces are virtual 3DFACEs).
Yol yol_yap(const Varlik& v);

// from_hatch: one path per boundary path of a HATCH (outer ones and islands
// alike, in stored order) in world coordinates. Polyline paths are closed; an
// edge path whose edges do not meet gets a move at each gap.
std::vector<Yol> taramadan(const Varlik& h);
// The same boundary paths in the hatch's own plane (OCS, z = elevation).
std::vector<Yol> tarama_sinirlari_ocs(const Varlik& h);

}  // namespace sl::dxf
