// Pattern hatch rendering: clipping by even-odd, dashes, stopping mid-stream, caps.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "sl/dxf/tarama_cizim.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

struct Sonuc {
    size_t sayi = 0;
    double uzunluk = 0;
    bool disari = false;  // a segment outside the ring 0..10 minus the island 3..7
};

Sonuc ciz(const Varlik& h) {
    Sonuc s;
    tarama_desen_parcalari(h, [&](const Vek3& a, const Vek3& b) {
        ++s.sayi;
        s.uzunluk += (b - a).uzunluk();
        const Vek3 m = (a + b) * 0.5;
        const bool icte = m.x > -1e-9 && m.x < 10 + 1e-9 && m.y > -1e-9 && m.y < 10 + 1e-9;
        const bool adada = m.x > 3 + 1e-9 && m.x < 7 - 1e-9 && m.y > 3 + 1e-9 && m.y < 7 - 1e-9;
        if (!icte || adada) s.disari = true;
        return true;
    });
    return s;
}

Varlik& halka(Belge& b) {
    auto& h = b.model().tarama_ekle();
    tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true, 1);
    tarama_cokgen_yolu_ekle(h, {{3, 3, 0}, {7, 3, 0}, {7, 7, 0}, {3, 7, 0}}, true, 16);
    return h;
}

TEST(DxfTaramaCizim, CiftTekKuraliVeSinir) {
    auto b = Belge::yeni();
    auto& h = halka(*b);
    EXPECT_EQ(ciz(h).sayi, 0u);  // solid fill
    tarama_desen(h, "ANSI31", 0.1, 0);
    auto cz = tarama_desen_cizgileri(h);
    ASSERT_FALSE(cz.empty());
    const Sonuc s = ciz(h);
    EXPECT_GT(s.sayi, 10u);
    EXPECT_FALSE(s.disari);
    // Area covered: total length × spacing ≈ ring area 100 - 16.
    const double aralik = std::abs(-std::sin(cz[0].aci * M_PI / 180) * cz[0].ox + std::cos(cz[0].aci * M_PI / 180) * cz[0].oy);
    EXPECT_NEAR(s.uzunluk * aralik, 84, 84 * 0.02);
}

TEST(DxfTaramaCizim, DurdurulabilirVeYogunDesenSinirli) {
    auto b = Belge::yeni();
    auto& h = halka(*b);
    tarama_desen(h, "ANSI31", 0.01, 0);
    size_t n = 0;
    const size_t verilen = tarama_desen_parcalari(h, [&](const Vek3&, const Vek3&) { return ++n < 50; });
    EXPECT_EQ(n, 50u);
    EXPECT_EQ(verilen, 50u);
    // A hostile scale: far too many lines is refused, not ground through.
    tarama_desen(h, "ANSI31", 1e-9, 0);
    EXPECT_THROW(tarama_desen_parcalari(h, [](const Vek3&, const Vek3&) { return true; }), DxfDegerHatasi);
    EXPECT_THROW(tarama_desen_parcalari(b->model().cizgi_ekle({0, 0}, {1, 1}), {}), DxfDegerHatasi);
}

// Dashed pattern, island and arc boundary compared with the outside tool.
TEST(DxfTaramaCizim, DisAraclaKarsilastirma) {
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "ezdxf yok";
    const auto dosya = dxf_test::gecici_klasor() / "tarama_cizim.dxf";
    auto [kod, cikti] = dxf_test::python_calistir(R"(
import ezdxf
from ezdxf.render import hatching
d = ezdxf.new('R2018')
m = d.modelspace()
h = m.add_hatch()
h.paths.add_polyline_path([(0,0),(10,0),(10,10),(0,10)], is_closed=True, flags=1)
h.paths.add_polyline_path([(3,3),(7,3),(7,7),(3,7)], is_closed=True, flags=16)
h.set_pattern_fill('ANSI33', scale=0.05)
h2 = m.add_hatch()
h2.paths.add_polyline_path([(0,0,0),(10,0,1),(10,5,0),(0,5,0)], is_closed=True, flags=1)
h2.set_pattern_fill('ANSI37', scale=0.1, angle=15)
d.saveas(')" + dosya.string() + R"(')
for e in m.query('HATCH'):
    s = list(hatching.hatch_entity(e))
    print(len(s), '%.9f' % sum((b - a).magnitude for a, b in s))
)");
    ASSERT_EQ(kod, 0) << cikti;
    auto b = Belge::oku(dosya);
    std::stringstream s(cikti);
    for (const auto& h : b->model().sorgula("HATCH")) {
        size_t n;
        double l;
        s >> n >> l;
        size_t biz = 0;
        double uz = 0;
        tarama_desen_parcalari(*h, [&](const Vek3& a, const Vek3& c) {
            ++biz;
            uz += (c - a).uzunluk();
            return true;
        }, 0.001);
        // Arc boundaries are flattened differently: allow a small difference there.
        EXPECT_NEAR(static_cast<double>(biz), static_cast<double>(n), n * 0.01 + 2);
        EXPECT_NEAR(uz, l, l * 0.002);
    }
}

}  // namespace
