// Layout printing: a paper-space layout of a DXF drawing on one page, as the
// layout's own plot settings describe it.
//
//   Hazirlik h(belge, "Layout1");            // SayfaHatasi for an unknown name
//   Onbellekler ob;                          // one map per print job
//   auto bilgi = ciz(ressam, h, {w_px, h_px}, px_mm, {420, 297}, true, 0.25, true, &ob);
//
// Paper positions are millimetres from the lower-left paper corner, y up; a
// page is painted in device pixels from its top-left corner, y down.
#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sl/iki_boyut/cizici.h"
#include "tesmar_ortak/hata.h"

class QPainter;

namespace sl::iki_boyut::belge {
class Belge;
}

namespace sl::iki_boyut::sayfa_duzeni {

TESMAR_HATA_SINIFI(SayfaHatasi);

// Plot area kinds (DXF plot type) and plot layout flag bits.
inline constexpr int EKRAN = 0;
inline constexpr int KAPSAM = 1;
inline constexpr int SINIRLAR = 2;
inline constexpr int GORUNUS = 3;
inline constexpr int PENCERE = 4;
inline constexpr int DUZEN_ALANI = 5;
inline constexpr int ORTALA = 4;
inline constexpr int STANDART_OLCEK = 16;
inline constexpr std::pair<double, double> VARSAYILAN_KAGIT{420.0, 297.0};
inline constexpr double KIRPMA_PAYI = 0.5;

// Standard scale type (group code 75) -> (paper units, drawing units).
const std::map<int, std::pair<double, double>>& STD_SCALES();

using Kutu = std::array<double, 4>;  // x0 y0 x1 y1
using Nokta = std::array<double, 2>;

// Plot settings of one layout, in the orientation in which it is shown.
struct Ayar {
    std::string ad;
    std::pair<double, double> kagit;  // paper width, height (mm)
    std::array<double, 4> kenar;      // margins left, bottom, right, top (mm)
    double s = 1.0;                   // paper mm per paper-space unit
    Nokta koken{0.0, 0.0};            // paper mm of the paper-space origin
    std::string kagit_adi;
    std::vector<std::string> uyarilar;
    std::optional<Kutu> alan;  // clip rectangle in paper-space units

    Nokta kagida(double x, double y) const { return {koken[0] + x * s, koken[1] + y * s}; }
    // x, y, width, height of the printable area (paper mm, lower-left origin).
    std::array<double, 4> basilabilir() const;
};

Ayar ayar_oku(const dxf::Duzen& lay, const std::optional<Kutu>& kapsam = std::nullopt);

// One viewport to print, read once.
struct Pencere {
    Pencere(const dxf::Varlik& vp, std::vector<std::string>& uyarilar);
    std::string kulp;
    double olcek = 0.0;  // paper units per model unit
    double aci = 0.0;    // twist, degrees counter-clockwise
    Nokta merkez{0.0, 0.0};
    Nokta model_merkez{0.0, 0.0};
    std::set<std::string> gizli;  // frozen layers, upper case
    std::vector<Nokta> kirpma;    // clip polygon in paper space
    bool gecerli() const;
};

std::vector<Pencere> pencereler(const dxf::Duzen& lay, std::vector<std::string>& uyarilar);

using Onbellekler = std::map<std::string, std::unique_ptr<cizici::Onbellek>>;

// A layout ready to draw.
struct Hazirlik {
    Hazirlik(belge::Belge& belge, const std::string& ad);
    belge::Belge* belge;
    std::string ad;
    const dxf::Duzen* lay;
    std::unique_ptr<cizici::Onbellek> ob;  // paper space, printing mode
    std::vector<std::string> uyarilar;
    Ayar ayar;
    std::vector<Pencere> pencereler;
};

// The model-space cache of a print job, built on first request.
cizici::Onbellek& model_onbellegi(belge::Belge& belge, Onbellekler& onbellekler);

// Paper-space layouts that hold more than their main viewport, in tab order.
std::vector<std::string> icerikli_duzenler(dxf::Belge& doc);

struct CizimBilgisi {
    std::string duzen;
    double olcek = 0.0;    // printed mm per paper-space unit
    double kucultme = 1.0;  // fit factor
    int pencere = 0;
    cizici::CizSayilari cizilen;
    std::string uyari;
};

// Model space through one viewport: `kagittan` maps a paper-space point to a
// device pixel, `S` is device pixels per paper-space unit, `basilan` the
// device rectangle that can be painted. The model cache is asked for only
// when part of the viewport is visible; none when nothing of it is.
std::optional<cizici::CizSayilari> pencere_ciz(QPainter& ressam, const std::function<cizici::Onbellek&()>& model,
                                               const Pencere& p, const std::function<QPointF(double, double)>& kagittan,
                                               double S, const QRectF& basilan, const cizici::CizAyar& ayar);

CizimBilgisi ciz(QPainter& ressam, const Hazirlik& h, std::pair<double, double> sayfa_px, double px_mm,
                 std::pair<double, double> kagit_mm, bool tek_renk = true, double kalem_mm = 0.25,
                 bool kalinlik_dosyadan = true, Onbellekler* onbellekler = nullptr);

}  // namespace sl::iki_boyut::sayfa_duzeni
