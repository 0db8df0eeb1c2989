// One small sketch per constraint kind: after the solve the geometry must
// show the property the kind stands for.
#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace sl::eskiz;

namespace {

const Degerler bos;

double uzaklik(const Nokta& a, const Nokta& b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

struct Kurulum {
    Eskiz e{"t"};
    Nokta p(const std::string& ad) const { return e.noktalar.at(ad); }
    Nokta yon(const std::string& cizgi) const {
        const Cizgi& c = e.cizgiler.at(cizgi);
        const Nokta a = p(c[0]), b = p(c[1]);
        return {b[0] - a[0], b[1] - a[1]};
    }
    double boy(const std::string& cizgi) const {
        const Nokta d = yon(cizgi);
        return std::hypot(d[0], d[1]);
    }
    void sabit(const std::string& n) {
        const Nokta q = p(n);
        e.kisit_ekle("sabit", {n}, {.konum = std::vector<double>{q[0], q[1]}});
    }
};

double capraz2(const Nokta& a, const Nokta& b) { return a[0] * b[1] - a[1] * b[0]; }
double nokta2(const Nokta& a, const Nokta& b) { return a[0] * b[0] + a[1] * b[1]; }

}  // namespace

TEST(KisitTurleri, CizgiKisitlari) {
    {  // paralel, dik, esit, nokta_cizgide, orta_nokta, nokta_cizgi, dikey_hizali
        Kurulum k;
        auto& e = k.e;
        const auto a = e.nokta_ekle(0, 0), b = e.nokta_ekle(10, 1), c = e.nokta_ekle(0, 5), d = e.nokta_ekle(12, 7);
        const auto f = e.nokta_ekle(3, 9), g = e.nokta_ekle(4, 20);
        const auto l1 = e.cizgi_ekle(a, b), l2 = e.cizgi_ekle(c, d), l3 = e.cizgi_ekle(f, g);
        k.sabit(a);
        k.sabit(b);
        k.sabit(c);
        e.kisit_ekle("paralel", {l1, l2});
        e.kisit_ekle("dik", {l1, l3});
        e.kisit_ekle("esit", {l2, l3});
        const auto m = e.nokta_ekle(5, 3);
        e.kisit_ekle("orta_nokta", {m, l2});
        e.kisit_ekle("nokta_cizgide", {f, l1});
        e.kisit_ekle("dikey_hizali", {f, c});
        const auto q = e.nokta_ekle(20, 20);
        e.kisit_ekle("nokta_cizgi", {q, l1}, {.param = 4.0});
        e.kisit_ekle("yatay_hizali", {q, g});
        const CozumSonucu r = coz(e, bos);
        ASSERT_TRUE(r.basari) << r.ileti;
        EXPECT_NEAR(capraz2(k.yon(l1), k.yon(l2)), 0, 1e-8);
        EXPECT_NEAR(nokta2(k.yon(l1), k.yon(l3)), 0, 1e-8);
        EXPECT_NEAR(k.boy(l2), k.boy(l3), 1e-8);
        EXPECT_NEAR(k.p(m)[0], (k.p(c)[0] + k.p(d)[0]) / 2, 1e-8);
        EXPECT_NEAR(capraz2(k.yon(l1), {k.p(f)[0], k.p(f)[1]}), 0, 1e-8);  // f on the line through a = O
        EXPECT_NEAR(k.p(f)[0], k.p(c)[0], 1e-8);
        const Nokta u = k.yon(l1);
        EXPECT_NEAR(std::fabs(capraz2(u, k.p(q))) / std::hypot(u[0], u[1]), 4, 1e-8);
    }
    {  // simetrik about a point and about a line
        Kurulum k;
        auto& e = k.e;
        const auto m = e.nokta_ekle(5, 5), a = e.nokta_ekle(1, 2), b = e.nokta_ekle(8, 9);
        k.sabit(m);
        k.sabit(a);
        e.kisit_ekle("simetrik", {a, b, m});
        const auto l0 = e.nokta_ekle(0, 10), l1 = e.nokta_ekle(10, 10);
        const auto ek = e.cizgi_ekle(l0, l1);
        k.sabit(l0);
        k.sabit(l1);
        const auto s1 = e.nokta_ekle(3, 12), s2 = e.nokta_ekle(4, 7);
        k.sabit(s1);
        e.kisit_ekle("simetrik_cizgi", {s1, s2, ek});
        e.kisit_ekle("simetrik", {s1, s2, ek});  // a line is no centre point: skipped
        const CozumSonucu r = coz(e, bos);
        ASSERT_TRUE(r.basari) << r.ileti;
        EXPECT_EQ(r.dof, 0);
        EXPECT_NEAR(k.p(b)[0], 9, 1e-8);
        EXPECT_NEAR(k.p(b)[1], 8, 1e-8);
        EXPECT_NEAR(k.p(s2)[0], 3, 1e-8);
        EXPECT_NEAR(k.p(s2)[1], 8, 1e-8);
    }
}

TEST(KisitTurleri, EgriKisitlari) {
    Kurulum k;
    auto& e = k.e;
    const auto m1 = e.nokta_ekle(0, 0), m2 = e.nokta_ekle(30, 1);
    k.sabit(m1);
    const auto c1 = e.cember_ekle(m1, 5), c2 = e.cember_ekle(m2, 7);
    e.kisit_ekle("yaricap", {c1}, {.param = 6.0});
    e.kisit_ekle("esit", {c2, c1});
    e.kisit_ekle("egri_mesafe", {c1, c2}, {.param = 10.0});
    e.kisit_ekle("yatay_hizali", {m1, m2});
    // An arc concentric with the second circle, tangent-ended onto a line.
    const auto ym = e.nokta_ekle(31, 0), yb = e.nokta_ekle(40, 1), ys = e.nokta_ekle(29, 9);
    const auto y = e.yay_ekle(ym, yb, ys);
    e.kisit_ekle("esmerkezli", {y, c2});
    e.kisit_ekle("cap", {y}, {.param = 20.0});
    const auto lu = e.nokta_ekle(41, 15);
    const auto l = e.cizgi_ekle(yb, lu);
    e.kisit_ekle("teget_uc", {l, y, yb});
    e.kisit_ekle("dikey", {l});
    e.kisit_ekle("uzunluk", {l}, {.param = 15.0});
    // A point on the circle, one on the arc, a line tangent to the first circle.
    const auto pc = e.nokta_ekle(1, 7);
    e.kisit_ekle("nokta_egride", {pc, c1});
    e.kisit_ekle("dikey_hizali", {pc, m1});
    const auto t0 = e.nokta_ekle(-10, 7), t1 = e.nokta_ekle(10, 6);
    const auto tl = e.cizgi_ekle(t0, t1);
    e.kisit_ekle("teget", {c1, tl});
    e.kisit_ekle("yatay", {tl});
    const CozumSonucu r = coz(e, bos);
    ASSERT_TRUE(r.basari) << r.ileti;
    const Nokta M2 = k.p(m2);
    EXPECT_NEAR(e.cemberler.at(c1).r, 6, 1e-8);
    EXPECT_NEAR(e.cemberler.at(c2).r, 6, 1e-8);
    EXPECT_NEAR(uzaklik(k.p(m1), M2), 6 + 10 + 6, 1e-7);  // 10 between the circles
    EXPECT_NEAR(uzaklik(k.p(ym), M2), 0, 1e-8);
    EXPECT_NEAR(uzaklik(k.p(ym), k.p(yb)), 10, 1e-8);
    // Tangent at the shared end: the line is perpendicular to the radius there.
    const Nokta rad = {k.p(yb)[0] - k.p(ym)[0], k.p(yb)[1] - k.p(ym)[1]};
    EXPECT_NEAR(nokta2(rad, k.yon(l)), 0, 1e-7);
    EXPECT_NEAR(uzaklik(k.p(pc), k.p(m1)), 6, 1e-8);
    EXPECT_NEAR(std::fabs(k.p(t0)[1]), 6, 1e-8);
}

TEST(KisitTurleri, ElipsKisitlari) {
    Kurulum k;
    auto& e = k.e;
    const auto f = e.nokta_ekle(4, 1);
    const auto el = e.elips_ekle("O", f, 2);
    e.kisit_ekle("elips_a", {el}, {.param = 5.0});
    e.kisit_ekle("elips_b", {el}, {.param = 3.0});
    e.kisit_ekle("yatay_hizali", {"O", f});
    const auto p = e.nokta_ekle(0, 4);
    e.kisit_ekle("nokta_egride", {p, el});
    e.kisit_ekle("dikey_hizali", {p, "O"});
    const CozumSonucu r = coz(e, bos);
    ASSERT_TRUE(r.basari) << r.ileti;
    const ElipsBilgisi b = e.elips_bilgisi(el);
    EXPECT_NEAR(b.a, 5, 1e-7);
    EXPECT_NEAR(b.b, 3, 1e-7);
    EXPECT_NEAR(std::fabs(k.p(f)[0]), 4, 1e-7);  // focus at sqrt(a² - b²)
    EXPECT_NEAR(std::fabs(k.p(p)[1]), 3, 1e-7);
}
