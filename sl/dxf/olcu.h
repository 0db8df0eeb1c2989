// DIMENSION entities: factories, per-dimension style overrides (ACAD DSTYLE
// XDATA) and drawing the dimension into its anonymous geometry block.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "sl/dxf/belge.h"

namespace sl::dxf {

// add_linear_dim: p1, p2 measured along the angle (degrees); the dimension line passes through `taban`.
Varlik& dogrusal_olcu_ekle(Duzen& d, const Vek3& taban, const Vek3& p1, const Vek3& p2, double aci = 0,
                           const std::string& stil = "Standard", const Ozellikler& gecersiz = {},
                           const Ozellikler& oz = {});
// add_aligned_dim: parallel to p1-p2 at `uzaklik` (left of p1→p2 when positive).
Varlik& hizali_olcu_ekle(Duzen& d, const Vek3& p1, const Vek3& p2, double uzaklik,
                         const std::string& stil = "Standard", const Ozellikler& gecersiz = {},
                         const Ozellikler& oz = {});
// add_radius_dim / add_diameter_dim: the text goes to `konum`.
Varlik& yaricap_olcu_ekle(Duzen& d, const Vek3& merkez, double yaricap, const Vek3& konum,
                          const std::string& stil = "Standard", const Ozellikler& gecersiz = {},
                          const Ozellikler& oz = {});
Varlik& cap_olcu_ekle(Duzen& d, const Vek3& merkez, double yaricap, const Vek3& konum,
                      const std::string& stil = "Standard", const Ozellikler& gecersiz = {},
                      const Ozellikler& oz = {});
// add_angular_dim_2l: the angle between two lines; the arc passes through `taban`.
Varlik& aci_olcu_ekle(Duzen& d, const Vek3& taban, const std::pair<Vek3, Vek3>& cizgi1,
                      const std::pair<Vek3, Vek3>& cizgi2, const std::string& stil = "Standard",
                      const Ozellikler& gecersiz = {}, const Ozellikler& oz = {});

// The dimension's own style overrides (read from / written to its ACAD DSTYLE XDATA).
Ozellikler olcu_gecersiz_kilmalari(const Varlik& olcu);
void olcu_gecersiz_kilmalari_yaz(Varlik& olcu, const Ozellikler& gecersiz);
// Value of a dimension variable for this dimension: override, else its style, else the default.
Deger olcu_degiskeni(const Varlik& olcu, std::string_view ad);
// The measured value (length, or angle in degrees) and its text after the style's
// rules: dimlfac, dimrnd (lengths), dimdec/dimadec, zero suppression, decimal
// separator, "R"/"Ø", dimpost and the user text. The text is MTEXT content: limits
// (dimlim) and unequal tolerances (dimtol) are stacked ("\S+0,1^ -0,05;"), equal ones follow "±".
double olcu_degeri(const Varlik& olcu);
std::string olcu_metni(const Varlik& olcu);

// Width in drawing units of a one-line text (plain characters) of the given
// text style and height. Empty: an estimate of 0.7 of the height per character.
using YaziOlcer = std::function<double(std::string_view metin, const std::string& stil, double yukseklik)>;
// override() + render(): merges the given overrides into the stored ones, writes
// them, draws the dimension into a new anonymous block "*D<n>" and points
// `geometry` at it. The old block is left for the caller to remove.
void olcu_ciz(Varlik& olcu, const Ozellikler& gecersiz = {}, const YaziOlcer& olcer = {});

}  // namespace sl::dxf
