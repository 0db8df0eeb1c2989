// The sketch of the solver measurements, also recorded by the solver tests:
// rectangles with an arc on each, chained alternately by coincidences and by
// horizontal/vertical dimensions; fully constrained. The geometry starts a
// little off the solution so the solver has work to do.
#pragma once

#include "sl/eskiz.h"

#include <cmath>
#include <string>

namespace bench {

enum class ZincirEki { Yok, Fazla, Celiskili };

inline sl::eskiz::Eskiz eskiz_zinciri(int adet, ZincirEki ek = ZincirEki::Yok) {
    using namespace sl::eskiz;
    Eskiz e("zincir");
    std::string onceki_sag;  // lower right corner of the previous rectangle
    std::string ilk_alt, ilk_ust;
    double x = 0.0;
    for (int i = 0; i < adet; ++i) {
        const double g = 20.0 + (i % 3), h = 10.0 + (i % 4);
        const double kay = 0.3 * std::sin(i * 1.7);
        auto [p, c] = e.dikdortgen(x + kay, kay, x + g - kay, h + kay);
        if (i == 0) {
            ilk_alt = c[0];
            ilk_ust = c[2];
        }
        e.kisit_ekle("uzunluk", {c[0]}, {.param = g});
        e.kisit_ekle("uzunluk", {c[1]}, {.param = h});
        if (i == 0) {
            e.kisit_ekle("cakisik", {p[0], ORIJIN});
        } else if (i % 2 == 0) {
            e.kisit_ekle("cakisik", {p[0], onceki_sag});
        } else {
            e.kisit_ekle("yatay_mesafe", {onceki_sag, p[0]}, {.param = 5.0});
            e.kisit_ekle("dikey_mesafe", {onceki_sag, p[0]}, {.param = 0.0});
        }
        // An arc from the upper right corner, centred 4 mm to its right,
        // ending straight above its centre.
        const auto m = e.nokta_ekle(x + g + 4.2, h - 0.1);
        const auto s = e.nokta_ekle(x + g + 4.1, h + 4.2);
        e.yay_ekle(m, s, p[2]);
        e.kisit_ekle("yaricap", {e.yaylar.adlar().back()}, {.param = 4.0});
        e.kisit_ekle("yatay_hizali", {m, p[2]});
        e.kisit_ekle("dikey_hizali", {m, s});
        onceki_sag = p[1];
        x += g + (i % 2 == 0 ? 5.0 : 0.0);
    }
    // Both long sides of the first rectangle are horizontal already: a
    // parallel between them says nothing new. A second length on its bottom
    // side contradicts the first.
    if (ek == ZincirEki::Fazla) e.kisit_ekle("paralel", {ilk_alt, ilk_ust});
    if (ek == ZincirEki::Celiskili) e.kisit_ekle("uzunluk", {ilk_alt}, {.param = 25.0});
    return e;
}

}  // namespace bench
