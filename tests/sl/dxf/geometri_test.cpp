#include <gtest/gtest.h>

#include <numbers>

#include "sl/dxf/belge.h"
#include "sl/dxf/geometri.h"

using namespace sl::dxf;

namespace {

constexpr double PI = std::numbers::pi;

TEST(DxfGeometri, BombeYayi) {
    // (0,0)→(2,0) bulge 1: half circle below the chord, centre (1,0), 180°..360°.
    auto y = bombe_yayi({0, 0}, {2, 0}, 1);
    EXPECT_TRUE(y.merkez.yakin({1, 0}));
    EXPECT_NEAR(y.yaricap, 1, 1e-12);
    EXPECT_NEAR(std::fmod(y.bas_aci + 2 * PI, 2 * PI), PI, 1e-12);
    EXPECT_NEAR(std::fmod(y.son_aci + 2 * PI, 2 * PI), 0, 1e-12);
    // bulge −1: the upper half, 0°..180°.
    auto z = bombe_yayi({0, 0}, {2, 0}, -1);
    EXPECT_NEAR(z.bas_aci, 0, 1e-12);
    EXPECT_NEAR(z.son_aci, PI, 1e-12);
    EXPECT_THROW(bombe_yayi({0, 0}, {0, 0}, 1), DxfDegerHatasi);
}

TEST(DxfGeometri, DuzlestirmeSapmayaUyar) {
    auto b = Belge::yeni();
    auto& msp = b->model();
    const double sapma = 0.01;
    auto sinama = [&](const Varlik& v, const std::function<double(const Vek3&)>& uzaklik) {
        auto n = duzlestir(v, sapma);
        ASSERT_GE(n.size(), 2u);
        for (size_t i = 0; i + 1 < n.size(); ++i) {
            EXPECT_NEAR(uzaklik(n[i]), 0, 1e-9) << v.tur();
            EXPECT_LE(std::abs(uzaklik((n[i] + n[i + 1]) * 0.5)), sapma * 1.01) << v.tur();
        }
    };
    auto& c = msp.cember_ekle({1, 2}, 10);
    sinama(c, [](const Vek3& p) { return std::hypot(p.x - 1, p.y - 2) - 10; });
    auto& e = msp.elips_ekle({0, 0}, {10, 0}, 0.5, 0, PI);
    sinama(e, [](const Vek3& p) { return std::hypot(p.x / 10, p.y / 5) - 1; });
    auto en = duzlestir(e, sapma);
    EXPECT_TRUE(en.front().yakin({10, 0}));
    EXPECT_TRUE(en.back().yakin({-10, 0}, 1e-9));
    auto& l = msp.lwpolyline_ekle({{0, 0, 0, 0, 1}, {2, 0, 0, 0, 0}});
    auto ln = duzlestir(l, sapma);
    EXPECT_TRUE(ln.front().yakin({0, 0}));
    EXPECT_TRUE(ln.back().yakin({2, 0}, 1e-9));
    for (auto& p : ln) EXPECT_LE(p.y, 1e-12);  // bulge 1 runs below the chord
    auto& s = msp.spline_ekle({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    auto sn = duzlestir(s, sapma);
    EXPECT_TRUE(sn.front().yakin({0, 0}));
    EXPECT_TRUE(sn.back().yakin({4, 0}, 1e-9));
    EXPECT_THROW(duzlestir(msp.yazi_ekle("x"), sapma), DxfDegerHatasi);
    EXPECT_THROW(duzlestir(c, 0), DxfDegerHatasi);
    // A huge circle at a tiny deviation stays bounded.
    auto& dev = msp.cember_ekle({0, 0}, 1e9);
    EXPECT_LE(duzlestir(dev, 1e-6).size(), EGRI_NOKTA_SINIRI + 1000);
}

TEST(DxfGeometri, AciPaleti) {
    const std::pair<int, std::array<uint8_t, 3>> durumlar[] = {
        // The named colours and the two standard greys.
        {1, {255, 0, 0}}, {2, {255, 255, 0}}, {3, {0, 255, 0}}, {4, {0, 255, 255}}, {5, {0, 0, 255}},
        {6, {255, 0, 255}}, {7, {255, 255, 255}}, {8, {128, 128, 128}}, {9, {192, 192, 192}},
        // Hue rows: full colour, half saturation, the darker shades.
        {10, {255, 0, 0}}, {11, {255, 127, 127}}, {12, {165, 0, 0}}, {18, {38, 0, 0}}, {20, {255, 63, 0}},
        {30, {255, 127, 0}}, {70, {127, 255, 0}}, {140, {0, 191, 255}}, {108, {0, 38, 9}}, {137, {38, 76, 76}},
        // Dark half-saturated entries that leave the regular ramp in the palette.
        {109, {19, 88, 23}}, {129, {19, 88, 88}}, {147, {38, 66, 126}}, {179, {19, 19, 88}}, {209, {88, 19, 88}},
        {249, {88, 19, 23}},
        // The grey ramp.
        {250, {0, 0, 0}}, {251, {101, 101, 101}}, {252, {102, 102, 102}}, {253, {153, 153, 153}},
        {254, {204, 204, 204}}, {255, {255, 255, 255}},
        // BYBLOCK and BYLAYER without a block or layer.
        {0, {0, 0, 0}}, {256, {255, 255, 255}}};
    for (auto& [a, r] : durumlar) EXPECT_EQ(aci_rgb(a), r) << a;
    for (int a : {-1, 257, 1000, -256}) EXPECT_THROW(aci_rgb(a), DxfDegerHatasi) << a;
    EXPECT_EQ(tam_rgb(0xFF8000), (std::array<uint8_t, 3>{255, 128, 0}));
}

}  // namespace

namespace {

TEST(DxfGeometri, YukariCevirGorunumuKorur) {
    auto b = Belge::yeni();
    auto& msp = b->model();
    const Ozellikler ters = {{"extrusion", Vek3{0, 0, -1}}};
    std::vector<Varlik*> v = {&msp.yay_ekle({3, 1}, 2, 10, 100, ters), &msp.cember_ekle({3, 1}, 2, ters),
                              &msp.elips_ekle({1, 2}, {4, 1}, 0.5, 0.3, 2.0, ters),
                              &msp.lwpolyline_ekle({{0, 0, 0, 0, 0.4}, {5, 1, 0, 0, -0.2}, {2, 4, 0, 0, 0}}, true,
                                                   {{"extrusion", Vek3{0, 0, -1}}, {"elevation", 1.5}})};
    for (Varlik* e : v) {
        const auto once = duzlestir(*e, 0.001);
        ASSERT_TRUE(yukari_cevir(*e)) << e->tur();
        EXPECT_FALSE(e->var_mi("extrusion") && !e->nokta("extrusion").yakin({0, 0, 1}));
        auto sonra = duzlestir(*e, 0.001);
        // Same curve: every point of one lies on the other (ends may swap).
        for (const auto& p : once) {
            double en_yakin = 1e9;
            for (size_t i = 0; i + 1 < sonra.size(); ++i) {
                const Vek3 a = sonra[i], d = sonra[i + 1] - a;
                const double t = std::clamp((p - a).nokta(d) / std::max(1e-300, d.nokta(d)), 0.0, 1.0);
                en_yakin = std::min(en_yakin, (a + d * t - p).uzunluk());
            }
            EXPECT_LT(en_yakin, 0.01) << e->tur();
        }
        EXPECT_FALSE(yukari_cevir(*e));
    }
}

}  // namespace

namespace {

// A HELIX is drawn from its spline data; the helix data after it is not read as points.
TEST(DxfGeometri, SarmalSplineVerisindenCizilir) {
    auto b = Belge::yeni();
    auto& s = b->model().spline_ekle({{0, 0, 0}, {1, 1, 1}, {2, 0, 2}, {3, 1, 3}});
    std::string metin = b->yaz();
    // The same entity as a HELIX: type renamed, helix data appended.
    const size_t bas = metin.find("\n  0\nSPLINE\n");
    ASSERT_NE(bas, std::string::npos);
    metin.replace(bas + 5, 6, "HELIX");
    const size_t son = metin.find("\n  0\n", metin.find("AcDbSpline"));
    metin.insert(son, "\n100\nAcDbHelix\n90\n29\n91\n63\n10\n50\n20\n50\n30\n0\n11\n60\n21\n50\n31\n0\n"
                      "12\n0\n22\n0\n32\n1\n40\n10\n41\n2\n42\n1\n290\n1\n280\n1");
    auto c = Belge::metinden(metin);
    auto h = c->model().sorgula("HELIX");
    ASSERT_EQ(h.size(), 1u);
    const auto a = duzlestir(*h[0], 0.01), r = duzlestir(s, 0.01);
    ASSERT_EQ(a.size(), r.size());
    for (size_t k = 0; k < a.size(); ++k) EXPECT_TRUE(a[k].yakin(r[k], 1e-12));
}

}  // namespace
