// Sketch regions from the geometry alone: crossings, touching ends, holes and signatures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sl/eskiz_bolge.h"
#include "sl/eskiz_profil.h"

using namespace sl::eskiz;

namespace {

std::vector<std::string> dikdortgen(Eskiz& e, double x0, double y0, double x1, double y1) {
    const auto a = e.nokta_ekle(x0, y0), b = e.nokta_ekle(x1, y0), c = e.nokta_ekle(x1, y1), d = e.nokta_ekle(x0, y1);
    return {e.cizgi_ekle(a, b), e.cizgi_ekle(b, c), e.cizgi_ekle(d, c), e.cizgi_ekle(d, a)};
}

}  // namespace

TEST(Bolge, CemberVeDikdortgen) {
    EXPECT_TRUE(bolgeler(Eskiz("Bos")).empty());
    Eskiz e("Cember");
    const auto c = e.cember_ekle(e.nokta_ekle(1, 1), 2);
    auto b = bolgeler(e);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].kenarlar.size(), 2u);
    EXPECT_EQ(b[0].kenarlar[0].second, 1);
    EXPECT_EQ(b[0].kenarlar[0].first->u1, 0.5);
    EXPECT_EQ(b[0].kenarlar[1].first->q.size(), 15u);
    EXPECT_EQ(b[0].cg.size(), 28u);
    EXPECT_EQ(b[0].imza, (std::set<std::pair<std::string, int>>{{c, 1}}));
    EXPECT_NEAR(b[0].alan, 3.1152931 * 4, 1e-6);

    Eskiz r("Dikdortgen");
    const auto k = dikdortgen(r, 0, 0, 4, 3);
    b = bolgeler(r);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].imza, (std::set<std::pair<std::string, int>>{{k[0], 1}, {k[1], 1}, {k[2], -1}, {k[3], 1}}));
    EXPECT_NEAR(b[0].alan, 12, 1e-12);
    // A line from inside to a side: pruned, but the side stays split.
    r.cizgi_ekle(r.nokta_ekle(2, 1), r.nokta_ekle(2, 0));
    b = bolgeler(r);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].kenarlar.size(), 5u);
    // A circle inside, touching nothing: a hole, then the disc.
    const auto ic = r.cember_ekle(r.nokta_ekle(2, 2), 0.8);
    b = bolgeler(r);
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(b[0].delikler.size(), 1u);
    for (const auto& [s, yon] : b[0].delikler[0]) EXPECT_EQ(yon, -1);
    EXPECT_NEAR(b[0].alan, 12 - b[1].alan, 1e-9);
    EXPECT_EQ(b[1].imza, (std::set<std::pair<std::string, int>>{{ic, 1}}));
    // Joined to the rectangle by a line: one component, no hole, the line both ways.
    const auto bag = r.cizgi_ekle(r.nokta_ekle(2.8, 2), r.nokta_ekle(4, 2));
    b = bolgeler(r);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(b[0].delikler.empty());
    EXPECT_TRUE(b[0].imza.count({bag, 1}) && b[0].imza.count({bag, -1}));
}

TEST(Bolge, KesisenEgriler) {
    Eskiz e("Kesisen");
    const auto c = e.cember_ekle(e.nokta_ekle(0, 0), 2);
    const auto l = e.cizgi_ekle(e.nokta_ekle(-3, 0), e.nokta_ekle(3, 0));
    auto b = bolgeler(e);
    ASSERT_EQ(b.size(), 2u);
    for (const auto& x : b) EXPECT_TRUE(x.imza.count({c, 1}));
    EXPECT_TRUE(b[0].imza.count({l, 1}) != b[1].imza.count({l, 1}));
    EXPECT_NEAR(b[0].alan + b[1].alan, 3.1152931 * 4, 0.05);

    Eskiz o("Iki cember");
    o.cember_ekle(o.nokta_ekle(0, 0), 2);
    o.cember_ekle(o.nokta_ekle(2, 0), 2);
    EXPECT_EQ(bolgeler(o).size(), 3u);

    // A line ending on a circle cuts it once.
    Eskiz t("Tek kesim");
    t.cember_ekle(t.nokta_ekle(0, 0), 2);
    t.cizgi_ekle(t.nokta_ekle(2, 0), t.nokta_ekle(5, 0));
    b = bolgeler(t);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(b[0].kenarlar.size(), 1u);
    EXPECT_EQ(b[0].kenarlar[0].first->u1, b[0].kenarlar[0].first->u0 + 1.0);

}

TEST(Bolge, ElipsVeSpline) {
    // An ellipse (a = 5, b = 3) alone: two halves, one region.
    Eskiz e("Elips");
    const auto el = e.elips_ekle(e.nokta_ekle(0, 0), e.nokta_ekle(4, 0), 3);
    auto b = bolgeler(e);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].kenarlar.size(), 2u);
    EXPECT_EQ(b[0].imza, (std::set<std::pair<std::string, int>>{{el, 1}}));
    EXPECT_NEAR(b[0].alan, 15 * std::numbers::pi, 0.5);

    // Cut by the line x = 2: the cut points are on both curves.
    const auto l = e.cizgi_ekle(e.nokta_ekle(2, -4), e.nokta_ekle(2, 4));
    b = bolgeler(e);
    ASSERT_EQ(b.size(), 2u);
    for (const auto& x : b) {
        EXPECT_TRUE(x.imza.count({el, 1}));
        for (const auto& [k, yon] : x.kenarlar)
            if (k->p->ad == l)
                for (const auto& q : {k->q.front(), k->q.back()}) {
                    EXPECT_NEAR(q[0], 2, 1e-9);
                    EXPECT_NEAR(std::fabs(q[1]), 3 * std::sqrt(0.84), 1e-9);
                }
    }
    EXPECT_NEAR(b[0].alan + b[1].alan, 15 * std::numbers::pi, 0.5);

    // A spline crossing a line four times, both ends free: three regions,
    // the first and the third on one side of the line with equal signatures.
    Eskiz s("Spline");
    std::vector<std::string> kutup;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {0, 2}, {2, -4}, {4, -4}, {6, 4}, {8, 4}, {10, -4}, {12, -4}, {14, 2}})
        kutup.push_back(s.nokta_ekle(x, y));
    const auto sp = s.spline_ekle(kutup, 3);
    const auto d = s.cizgi_ekle(s.nokta_ekle(-1, 0), s.nokta_ekle(15, 0));
    b = bolgeler(s);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].imza, b[2].imza);
    EXPECT_NE(b[0].imza, b[1].imza);
    for (const auto& x : b) {
        EXPECT_EQ(x.imza.size(), 2u);
        EXPECT_TRUE(x.imza.count({sp, 1}) + x.imza.count({sp, -1}) == 1);
        EXPECT_TRUE(x.imza.count({d, 1}) + x.imza.count({d, -1}) == 1);
        EXPECT_GT(x.alan, 0.1);
    }
}
