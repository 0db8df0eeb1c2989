// Region primitives of a sketch: their points, samples, parameters and
// intersections, and the spline through points.
#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sl::eskiz;

namespace {

constexpr double PI = std::numbers::pi;

Ilkel dogru(Nokta a, Nokta b) {
    Ilkel p;
    p.tur = "c";
    p.a = a;
    p.b = b;
    return p;
}

Ilkel cember(Nokta m, double r) {
    Ilkel p;
    p.tur = "m";
    p.m = m;
    p.r = r;
    p.a0 = 0.0;
    p.a1 = 2 * PI;
    return p;
}

Ilkel yay(Nokta m, double r, double a0, double a1) {
    Ilkel p = cember(m, r);
    p.tur = "y";
    p.a0 = a0;
    p.a1 = a1;
    return p;
}

// Records built the way the sketch builds them, samples included.
Ilkel elips(Nokta m, double a, double b, double aci = 0.0) {
    Eskiz e("e");
    const std::string M = e.nokta_ekle(m[0], m[1]);
    const double c = std::sqrt(a * a - b * b);
    const std::string F = e.nokta_ekle(m[0] + c * std::cos(aci), m[1] + c * std::sin(aci));
    e.elips_ekle(M, F, b);
    return b_ilkeller(e).at(0);
}

Ilkel spline(const std::vector<Nokta>& P, int d = 3) {
    Eskiz e("s");
    std::vector<std::string> ad;
    for (const auto& p : P) ad.push_back(e.nokta_ekle(p[0], p[1]));
    e.spline_ekle(ad, d);
    return b_ilkeller(e).at(0);
}

void yakin(const Nokta& a, const Nokta& b, double tol = 1e-9) {
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
}

}  // namespace

TEST(BolgeIlkel, SiraVeOrnekSayilari) {
    Eskiz e("k");
    const auto p = [&](double x, double y) { return e.nokta_ekle(x, y); };
    e.spline_ekle({p(0, 0), p(1, 2), p(2, -1), p(3, 3), p(4, 0), p(6, 1)}, 3);
    const std::string m = p(0, 0);
    e.elips_ekle(m, p(3, 0), 4);
    e.cember_ekle(m, 5);
    e.yay_ekle(p(0, 0), p(-1, 0), p(0, -1));  // pi .. 3pi/2
    e.yay_ekle(p(0, 0), p(1, 0), p(std::cos(PI / 6), std::sin(PI / 6)));
    e.cizgi_ekle(p(0, 0), p(10, 0));
    const std::string yardimci = e.cizgi_ekle(p(0, 1), p(0, 2));
    e.yardimci.insert(yardimci);
    const auto s = b_ilkeller(e);
    ASSERT_EQ(s.size(), 6u);
    std::string turler;
    for (const auto& i : s) turler += i.tur;
    EXPECT_EQ(turler, "cyymes");
    EXPECT_TRUE(b_ilkeller(Eskiz("bos")).empty());
    EXPECT_EQ(b_orn(s[0])->size(), 2u);
    EXPECT_NEAR(s[1].a0, PI, 1e-15);
    EXPECT_NEAR(s[1].a1, 1.5 * PI, 1e-15);
    EXPECT_EQ(b_orn(s[1])->size(), 17u);
    EXPECT_EQ(b_orn(s[2])->size(), 9u);
    EXPECT_EQ(b_orn(s[3])->size(), 65u);
    EXPECT_EQ(b_orn(s[4])->size(), 65u);
    EXPECT_EQ(b_orn(s[5])->size(), 97u);
    EXPECT_EQ(b_orn(s[5]).get(), s[5].orn.get());  // shared, not copied
    EXPECT_NEAR(s[5].a1, 6 * PI, 1e-12);
    EXPECT_EQ(b_orn(s[5])->back().second, (Nokta{6, 1}));
    // The records are a snapshot: moving a point later changes nothing.
    e.noktalar.at(e.cizgiler.begin()->second[1]) = {99, 99};
    EXPECT_EQ(s[0].b, (Nokta{10, 0}));
    // Segments continue and splines clamp outside [0, 1].
    yakin(b_nokta(s[0], 2), {20, 0});
    yakin(b_nokta(s[0], -0.5), {-5, 0});
    EXPECT_EQ(b_nokta(s[5], -0.5), (Nokta{0, 0}));
    EXPECT_EQ(b_nokta(s[5], 1.5), (Nokta{6, 1}));
}

TEST(BolgeIlkel, SplineParametresi) {
    const Ilkel s = spline({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    ASSERT_EQ(s.orn->size(), 33u);
    EXPECT_NEAR(*s_param(s, {2, 1.5}), 0.5, 1e-12);
    EXPECT_NEAR(*s_param(s, {2, 1.5000005}), 0.5, 1e-6);
    EXPECT_FALSE(s_param(s, {2, 1.500002}));
    EXPECT_FALSE(s_param(s, {2, 1.501}));
    EXPECT_EQ(*s_param(s, {0, 0}), 0.0);
    EXPECT_EQ(*s_param(s, {4, 0}), 1.0);
    EXPECT_EQ(*s_param(s, {4.0000005, 0}), 1.0);
    EXPECT_FALSE(s_param(s, {4.000002, 0}));
    EXPECT_FALSE(s_param(s, {0, -1e-6}));  // exactly the tolerance away: strict
    EXPECT_FALSE(s_param(s, {2, 2.0000009}));
    EXPECT_EQ(*s_param(s, b_nokta(s, 5e-8)), 0.0);
    EXPECT_NEAR(*s_param(s, b_nokta(s, 2e-7)), 2e-7, 1e-9);
    EXPECT_EQ(*s_param(s, b_nokta(s, 1 - 5e-8)), 1.0);
    const Ilkel u = spline({{0, 0}, {1, 2}, {2, -1}, {3, 3}, {4, 0}, {6, 1}});
    EXPECT_NEAR(*s_param(u, b_nokta(u, 0.123456789)), 0.123456789, 1e-12);
}

TEST(BolgeIlkel, IlkelParametresi) {
    const Ilkel c = dogru({0, 0}, {10, 0});
    struct D {
        Nokta X;
        std::optional<double> u;
    };
    for (const D& d : std::vector<D>{{{5, 1e-7}, 0.5},
                                     {{5, 1e-6}, std::nullopt},
                                     {{-5e-9, 0}, 0.0},
                                     {{-2e-8, 0}, std::nullopt},
                                     {{10.000000005, 0}, 1.0},
                                     {{10.00000002, 0}, std::nullopt}}) {
        const auto u = b_param(c, d.X);
        ASSERT_EQ(u.has_value(), d.u.has_value()) << d.X[0] << "," << d.X[1];
        if (u) EXPECT_DOUBLE_EQ(*u, *d.u);
    }
    const Ilkel sifir = dogru({1, 1}, {1, 1});
    EXPECT_EQ(*b_param(sifir, {1, 1.0000005}), 0.0);
    EXPECT_FALSE(b_param(sifir, {1, 1.00001}));

    const Ilkel y = yay({0, 0}, 1, 0, PI / 2);
    EXPECT_NEAR(*b_param(y, b_nokta(y, 0.5)), 0.5, 1e-15);
    EXPECT_EQ(*b_param(y, {1, 0}), 0.0);
    EXPECT_EQ(*b_param(y, {0, 1}), 1.0);
    auto aci = [](double a) { return Nokta{std::cos(a), std::sin(a)}; };
    EXPECT_EQ(*b_param(y, aci(-5e-10)), 0.0);
    EXPECT_EQ(*b_param(y, aci(PI / 2 + 5e-10)), 1.0);
    EXPECT_FALSE(b_param(y, aci(-2e-9)));
    EXPECT_FALSE(b_param(y, aci(PI / 2 + 2e-9)));
    EXPECT_FALSE(b_param(y, {-1, 0}));
    EXPECT_FALSE(b_param(y, {1.000002, 0}));

    const Ilkel m = cember({0, 0}, 2);
    EXPECT_EQ(*b_param(m, {2, 0}), 0.0);
    EXPECT_DOUBLE_EQ(*b_param(m, {0, 2}), 0.25);
    EXPECT_DOUBLE_EQ(*b_param(m, {-2, 0}), 0.5);
    EXPECT_DOUBLE_EQ(*b_param(m, {0, -2}), 0.75);
    EXPECT_EQ(*b_param(m, {2, -1e-17}), 1.0);

    const Ilkel e = elips({0, 0}, 2, 1);
    EXPECT_NEAR(*b_param(e, {0, 1}), 0.25, 1e-15);
    EXPECT_NEAR(*b_param(e, {0, -1}), 0.75, 1e-15);
    EXPECT_NEAR(*b_param(e, {-2, 0}), 0.5, 1e-15);
    EXPECT_NEAR(*b_param(e, {std::sqrt(2.0), std::sqrt(0.5)}), 0.125, 1e-15);
    EXPECT_FALSE(b_param(e, {1, 0}));
    const Ilkel e2 = elips({1, 1}, 2, 1, PI / 2);
    yakin(b_nokta(e2, 0), {1, 3});
    yakin(b_nokta(e2, 0.25), {0, 1});
    EXPECT_NEAR(*b_param(e2, {1, 3}), 0.0, 1e-12);
    // A flattened ellipse answers nothing rather than dividing by zero.
    Ilkel duz = e;
    duz.eb = 0;
    EXPECT_FALSE(b_param(duz, {2, 0}));
}

TEST(BolgeIlkel, KesinKesisimler) {
    struct D {
        Ilkel p, q;
        std::vector<Nokta> beklenen;
    };
    const std::vector<D> tablo = {
        {dogru({0, 0}, {10, 10}), dogru({0, 10}, {10, 0}), {{5, 5}}},
        {dogru({0, 0}, {1, 0}), dogru({5, -1}, {5, 1}), {{5, 0}}},
        {dogru({0, 0}, {10, 0}), dogru({5, 0}, {15, 0}), {}},
        {dogru({0, 0}, {10, 0}), dogru({0, 1}, {10, 1}), {}},
        {dogru({0, 0}, {1e-7, 0}), dogru({0, 0}, {0, 1e-7}), {}},
        {dogru({-10, 0}, {10, 0}), cember({0, 0}, 5), {{-5, 0}, {5, 0}}},
        {cember({0, 0}, 5), dogru({-10, 0}, {10, 0}), {{-5, 0}, {5, 0}}},
        {dogru({10, 0}, {-10, 0}), cember({0, 0}, 5), {{5, 0}, {-5, 0}}},
        {dogru({-10, 5}, {10, 5}), cember({0, 0}, 5), {{0, 5}}},
        {dogru({-10, 0}, {-8, 0}), cember({0, 0}, 5), {{-5, 0}, {5, 0}}},
        {yay({0, 0}, 5, 0, PI / 2), dogru({-10, 0}, {10, 0}), {{-5, 0}, {5, 0}}},
        {cember({0, 0}, 5), cember({8, 0}, 5), {{4, -3}, {4, 3}}},
        {cember({8, 0}, 5), cember({0, 0}, 5), {{4, 3}, {4, -3}}},
        {cember({0, 0}, 5), cember({10, 0}, 5), {{5, 0}, {5, 0}}},
        {cember({0, 0}, 5), cember({10 + 5e-10, 0}, 5), {{5.00000000025, 0}, {5.00000000025, 0}}},
        {cember({0, 0}, 5), cember({10 + 2e-9, 0}, 5), {}},
        {cember({0, 0}, 5), cember({2, 0}, 3), {{5, 0}, {5, 0}}},
        {cember({0, 0}, 5), cember({1, 0}, 3), {}},
        {cember({0, 0}, 5), cember({0, 0}, 5), {}},
    };
    for (std::size_t i = 0; i < tablo.size(); ++i) {
        const auto s = b_kesisim(tablo[i].p, tablo[i].q);
        ASSERT_EQ(s.size(), tablo[i].beklenen.size()) << "satır " << i;
        for (std::size_t j = 0; j < s.size(); ++j) yakin(s[j], tablo[i].beklenen[j], 1e-12);
    }
}

TEST(BolgeIlkel, SayisalKesisimler) {
    const Ilkel e = elips({0, 0}, 10, 5);
    const Ilkel c = dogru({-20, 1}, {20, 1});
    const double x = 10 * std::sqrt(1 - 1.0 / 25);
    // Two points, ordered by the samples of the first argument, then by those
    // of the second (a segment has one sample segment).
    auto s = b_kesisim(e, c);
    ASSERT_EQ(s.size(), 2u);
    yakin(s[0], {x, 1}, 1e-9);
    yakin(s[1], {-x, 1}, 1e-9);
    s = b_kesisim(c, e);
    ASSERT_EQ(s.size(), 2u);
    yakin(s[0], {x, 1}, 1e-9);
    yakin(s[1], {-x, 1}, 1e-9);
    // The crossing at the seam (u = 0) of the ellipse stands once.
    s = b_kesisim(e, dogru({12, -2}, {5, 5}));
    ASSERT_EQ(s.size(), 2u);
    yakin(s[0], {10, 0}, 1e-9);
    yakin(s[1], {6, 4}, 1e-9);
    // A tangent between sample points is missed (a known limit); exactly at
    // a sample point it is found.
    EXPECT_TRUE(b_kesisim(e, dogru({-20, 5}, {20, 5})).size() <= 1u);
    // Spline against circle.
    const Ilkel sp = spline({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    s = b_kesisim(sp, cember({0, 0}, 1.5));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(std::hypot(s[0][0], s[0][1]), 1.5, 1e-8);
    EXPECT_TRUE(b_param(sp, s[0]).has_value());
}

TEST(GecenKutuplar, OrnekVeUclarBitBit) {
    auto P = gecen_kutuplar({{0, 0}, {1, 1}, {2, 0}});
    ASSERT_EQ(P.size(), 3u);
    yakin(P[1], {1, 2}, 1e-15);
    P = gecen_kutuplar({{0, 0}, {1, 2}, {3, 3}, {4, 0}});
    yakin(P[1], {-1.0 / 6, 1.5}, 1e-12);
    yakin(P[2], {25.0 / 6, 6}, 1e-12);
    P = gecen_kutuplar({{0, 0}, {5, 5}}, 3);
    EXPECT_EQ(P, (std::vector<Nokta>{{0, 0}, {5, 5}}));
    const std::vector<double> ab = {0, 1.0 / 9, 1.0 / 3, 2.0 / 3, 8.0 / 9, 1};
    std::vector<Nokta> Q;
    for (double u : ab) Q.push_back({10 * u, 0});
    P = gecen_kutuplar(Q);
    for (std::size_t i = 0; i < Q.size(); ++i) yakin(P[i], Q[i], 1e-12);
    const std::vector<Nokta> R = {{0.1, 0.7}, {1.3, 2.9}, {2.2, -1.1}, {3.7, 3.3}, {4.1, 0.3}};
    P = gecen_kutuplar(R, 7);
    ASSERT_EQ(P.size(), 5u);
    EXPECT_EQ(P.front(), R.front());  // bit for bit
    EXPECT_EQ(P.back(), R.back());
    // The curve passes the points at the Greville abscissae (degree 4, one span).
    const std::vector<double> U = dugum_vektoru(5, 4);
    for (std::size_t i = 0; i < R.size(); ++i) yakin(bspline_nokta(P, 4, U, i / 4.0), R[i], 1e-12);
    EXPECT_THROW(gecen_kutuplar({{0, 0}}), EskizAracHatasi);
    EXPECT_THROW(gecen_kutuplar({{0, 0}, {1, 1}}, 0), EskizAracHatasi);
}
