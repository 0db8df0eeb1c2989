// The sketch of the solver measurements: its solution is known in closed
// form, so the fast paths of the solver must land on it to 1e-9, and the
// diagnosis of the redundant and the conflicting variant must name the
// constraints it named before.
#include "bench/eskiz_zincir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace sl::eskiz;
using bench::ZincirEki;

namespace {

constexpr int ADET = 40;

// Solved places: rectangle i from (X_i, 0) to (X_i + g, h); its arc centred
// 4 mm right of the upper right corner, starting 4 mm above the centre.
std::map<std::string, Nokta> beklenen(const Eskiz& e) {
    std::map<std::string, Nokta> m;
    m[ORIJIN] = {0, 0};
    double x = 0;
    // Points are named in the order they were added: 4 corners, centre, start.
    std::vector<std::string> adlar;
    for (const auto& [ad, p] : e.noktalar)
        if (ad != ORIJIN) adlar.push_back(ad);
    for (int i = 0; i < ADET; ++i) {
        const double g = 20.0 + (i % 3), h = 10.0 + (i % 4);
        const std::size_t k = std::size_t(i) * 6;
        m[adlar[k]] = {x, 0};
        m[adlar[k + 1]] = {x + g, 0};
        m[adlar[k + 2]] = {x + g, h};
        m[adlar[k + 3]] = {x, h};
        m[adlar[k + 4]] = {x + g + 4, h};
        m[adlar[k + 5]] = {x + g + 4, h + 4};
        x += g + (i % 2 == 0 ? 5.0 : 0.0);
    }
    return m;
}

void yerinde(const Eskiz& e) {
    const auto m = beklenen(e);
    ASSERT_EQ(m.size(), e.noktalar.size());
    for (const auto& [ad, p] : e.noktalar) {
        EXPECT_NEAR(p[0], m.at(ad)[0], 1e-9) << ad;
        EXPECT_NEAR(p[1], m.at(ad)[1], 1e-9) << ad;
    }
}

}  // namespace

TEST(EskizZinciri, TamTanimliCozumKapaliBicimdekiYere) {
    Eskiz e = bench::eskiz_zinciri(ADET);
    const CozumSonucu r = coz(e, {});
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.dof, 0);
    EXPECT_TRUE(r.celisen.empty());
    EXPECT_TRUE(r.fazla.empty());
    yerinde(e);
}

TEST(EskizZinciriFazla, FazlaKisitAdiylaVerilirCozumDegismez) {
    Eskiz e = bench::eskiz_zinciri(ADET, ZincirEki::Fazla);
    const CozumSonucu r = coz(e, {});
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.dof, 0);
    EXPECT_TRUE(r.celisen.empty());
    EXPECT_EQ(r.fazla, std::vector<int>{int(e.kisitlar.size()) - 1});
    yerinde(e);
}

TEST(EskizZinciriCeliskili, CeliskiliKisitlarVerilirNoktalarYerindeKalir) {
    const Eskiz bas = bench::eskiz_zinciri(ADET, ZincirEki::Celiskili);
    Eskiz e = bas;
    const CozumSonucu r = coz(e, {});
    EXPECT_FALSE(r.basari);
    // The first length of that side (after the rectangle's four) and the added one.
    EXPECT_EQ(r.celisen, (std::vector<int>{4, int(e.kisitlar.size()) - 1}));
    EXPECT_TRUE(r.fazla.empty());
    for (const auto& [ad, p] : e.noktalar) EXPECT_EQ(p, bas.noktalar.at(ad)) << ad;
}

// The repeat solve of a dragged sketch lands on the same closed form.
TEST(EskizZinciri, KaydirilipYenidenCozulurKapaliBicimdekiYere) {
    Eskiz e = bench::eskiz_zinciri(ADET);
    ASSERT_TRUE(coz(e, {}).basari);
    for (double d : {0.1, -0.3, 0.2}) {
        e.noktalar.at(e.cizgiler.begin()->second[1])[1] += d;
        const CozumSonucu r = coz(e, {});
        EXPECT_TRUE(r.basari);
        EXPECT_EQ(r.dof, 0);
        yerinde(e);
    }
}
