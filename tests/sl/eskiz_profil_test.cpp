// Sketch profiles: profile nodes and edges, loops and open chains, loop polygons,
// areas, crossing and containment.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sl/eskiz_profil.h"

using namespace sl::eskiz;

namespace {

// Points named as given (the sketch's own names are generated).
struct Cizim {
    Eskiz e{"Profil"};
    std::string n(double x, double y) { return e.nokta_ekle(x, y); }
    std::string c(const std::string& a, const std::string& b) { return e.cizgi_ekle(a, b); }
    void cakisik(const std::string& a, const std::string& b) { e.kisitlar.push_back(Kisit{"cakisik", {a, b}}); }
};

std::vector<std::string> adlar(const ProfilKenarlari& k) {
    std::vector<std::string> s;
    for (const auto& [ad, ab] : k) s.push_back(ad);
    return s;
}

}  // namespace

TEST(Profil, DugumlerVeKenarlar) {
    Cizim z;
    EXPECT_EQ(_temsilciler(z.e).size(), 1u);
    EXPECT_TRUE(_kenarlar(z.e).empty());
    const auto a = z.n(0, 0), b = z.n(4, 0), c = z.n(4, 3), d = z.n(0, 3), d2 = z.n(0, 0);
    const auto c1 = z.c(a, b), c2 = z.c(b, c), c3 = z.c(c, d), c4 = z.c(d, d2);
    z.cakisik(d2, a);
    const auto t = _temsilciler(z.e);
    EXPECT_EQ(t.at(a), d2);  // the second item's root hangs under the first's
    EXPECT_EQ(t.at(d2), d2);
    const auto k = _kenarlar(z.e);
    EXPECT_EQ(adlar(k), (std::vector<std::string>{c1, c2, c3, c4}));
    EXPECT_EQ(k.at(c1).first, d2);
    // ("cakisik", N1, N2) then ("cakisik", N3, N2): all under N3; odd records ignored.
    Cizim y;
    const auto n1 = y.n(0, 0), n2 = y.n(1, 0), n3 = y.n(2, 0);
    const auto l = y.c(n1, n2);
    y.cakisik(n1, n2);
    y.cakisik(n3, n2);
    y.e.kisitlar.push_back(Kisit{"cakisik", {n1}});
    y.e.kisitlar.push_back(Kisit{"cakisik", {l, n1}});
    const auto ty = _temsilciler(y.e);
    EXPECT_EQ(ty.at(n1), n3);
    EXPECT_EQ(ty.at(n2), n3);
    // A line whose ends are joined is no profile edge; construction items neither.
    EXPECT_TRUE(_kenarlar(y.e).empty());
    const auto n4 = y.n(5, 5);
    const auto yard = y.c(n3, n4);
    y.e.yardimci.insert(yard);
    EXPECT_TRUE(_kenarlar(y.e).empty());
    DugumHaritasi bos;
    EXPECT_TRUE(_kenarlar(y.e, &bos).empty());
}

TEST(Profil, DonguVeZincirler) {
    EXPECT_TRUE(dongu_bul(Eskiz("Boş")).first.empty());
    Cizim z;
    const auto a = z.n(0, 0), b = z.n(4, 0), c = z.n(4, 3), d = z.n(0, 3);
    const auto c1 = z.c(a, b), c2 = z.c(b, c), c3 = z.c(d, c), c4 = z.c(d, a);
    auto r = dongu_bul_ayrintili(z.e);
    ASSERT_EQ(r.donguler.size(), 1u);
    EXPECT_EQ(r.donguler[0].kenarlar,
              (std::vector<YonluKenar>{{c1, false}, {c2, false}, {c3, true}, {c4, false}}));
    EXPECT_EQ(r.donguler[0].dugumler, (std::vector<std::string>{a, b, c, d}));
    EXPECT_TRUE(r.zincirler.empty());
    EXPECT_TRUE(r.dallar.empty());
    // Two lines hanging from one corner: one chain of three nodes through the corner.
    const auto u1 = z.n(-2, -2), u2 = z.n(-2, 2);
    z.c(a, u1);
    z.c(a, u2);
    r = dongu_bul_ayrintili(z.e);
    EXPECT_EQ(r.donguler.size(), 1u);
    ASSERT_EQ(r.zincirler.size(), 1u);
    EXPECT_EQ(r.zincirler[0].size(), 3u);
    EXPECT_EQ(r.zincirler[0][1], a);
    // A whole circle comes after the rings.
    const auto m = z.n(10, 10);
    z.e.cember_ekle(m, 2);
    r = dongu_bul_ayrintili(z.e);
    ASSERT_EQ(r.donguler.size(), 2u);
    EXPECT_EQ(r.donguler[1].tur, "cember");
    EXPECT_EQ(r.donguler[1].merkez, m);

    // Two squares sharing one side: no loop, two branch points, three chains.
    Cizim s;
    const auto p0 = s.n(0, 0), p1 = s.n(1, 0), p2 = s.n(2, 0), p3 = s.n(2, 1), p4 = s.n(1, 1), p5 = s.n(0, 1);
    s.c(p0, p1);
    s.c(p1, p2);
    s.c(p2, p3);
    s.c(p3, p4);
    s.c(p4, p5);
    s.c(p5, p0);
    s.c(p1, p4);
    r = dongu_bul_ayrintili(s.e);
    EXPECT_TRUE(r.donguler.empty());
    EXPECT_EQ(r.dallar, (std::vector<std::string>{std::min(p1, p4), std::max(p1, p4)}));
    ASSERT_EQ(r.zincirler.size(), 3u);
    for (const auto& zc : r.zincirler) {
        EXPECT_TRUE(zc.front() == p1 || zc.front() == p4);
        EXPECT_TRUE(zc.back() == p1 || zc.back() == p4);
    }
    // A T: everything pruned into three two-node chains.
    Cizim t;
    const auto o = t.n(0, 0);
    t.c(o, t.n(1, 0));
    t.c(o, t.n(-1, 0));
    t.c(o, t.n(0, 1));
    r = dongu_bul_ayrintili(t.e);
    EXPECT_TRUE(r.donguler.empty());
    EXPECT_TRUE(r.dallar.empty());
    EXPECT_EQ(r.zincirler.size(), 3u);
    // Two arcs joined at both ends: one loop of two edges.
    Cizim y;
    const auto ym = y.n(0, 0), ya = y.n(1, 0), yb = y.n(-1, 0);
    y.e.yay_ekle(ym, ya, yb);
    y.e.yay_ekle(ym, yb, ya);
    r = dongu_bul_ayrintili(y.e);
    ASSERT_EQ(r.donguler.size(), 1u);
    EXPECT_EQ(r.donguler[0].kenarlar.size(), 2u);
}

TEST(Profil, CokgenVeAlan) {
    Cizim z;
    const auto a = z.n(0, 0), b = z.n(4, 0), c = z.n(4, 3), d = z.n(0, 3);
    z.c(a, b);
    z.c(b, c);
    z.c(d, c);
    z.c(d, a);
    const auto dongu = dongu_bul(z.e).first.at(0);
    const auto cg = _cokgen_2b(z.e, dongu);
    EXPECT_EQ(cg, (Cokgen2{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_DOUBLE_EQ(_alan_isaretli(cg), 12);
    Cokgen2 ters(cg.rbegin(), cg.rend());
    EXPECT_DOUBLE_EQ(_alan_isaretli(ters), -12);
    EXPECT_DOUBLE_EQ(_alan(ters), 12);
    Cokgen2 tekrar = cg;
    tekrar.push_back(cg[0]);
    EXPECT_DOUBLE_EQ(_alan_isaretli(tekrar), 12);
    EXPECT_EQ(_alan({}), 0.0);
    EXPECT_EQ(_alan({{1, 1}, {2, 2}}), 0.0);
    // Whole circle: 48 vertices from (cx + r, cy), area 24 sin(pi/24) r^2.
    const ProfilDongusu daire{"cember", {}, {}, a, 2.0, {}};
    const auto cc = _cokgen_2b(z.e, daire);
    ASSERT_EQ(cc.size(), 48u);
    EXPECT_EQ(cc[0], (Nokta{2, 0}));
    EXPECT_NEAR(_alan(cc), 24 * std::sin(std::numbers::pi / 24) * 4, 1e-12);
    // A line and an arc between the same two nodes: 1 + 24 vertices.
    Cizim y;
    const auto ym = y.n(0, 0), ya = y.n(1, 0), yb = y.n(-1, 0);
    y.c(ya, yb);
    y.e.yay_ekle(ym, ya, yb);
    const auto dy = dongu_bul(y.e).first.at(0);
    EXPECT_EQ(_cokgen_2b(y.e, dy).size(), 25u);
}

TEST(Profil, KesismeVeIcerme) {
    EXPECT_TRUE(_kesisir({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_FALSE(_kesisir({0, 0}, {1, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(_kesisir({0, 0}, {2, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(_kesisir({0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_FALSE(_kesisir({0, 0}, {1, 0}, {0.5, -1e-10}, {0.5, 1e-10}));
    EXPECT_TRUE(_kesisir({0, 0}, {1, 0}, {0.5, -1e-8}, {0.5, 1e-8}));
    const Cokgen2 kare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Satir {
        Cokgen2 b;
        bool kesisir, icerir;
    };
    for (const Satir& s : {Satir{{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true, false},
                           Satir{{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}}, false, true},
                           Satir{{{2, 0}, {4, 0}, {4, 2}, {2, 2}}, false, false},
                           Satir{kare, false, false},
                           Satir{{{1, 0}, {2, 1}, {1, 2}, {0, 1}}, false, false},
                           Satir{{{2, 0}, {3, 0}, {3, 1}}, false, false}}) {
        EXPECT_EQ(_cokgenler_kesisir(kare, s.b), s.kesisir);
        EXPECT_EQ(_cokgenler_kesisir(s.b, kare), s.kesisir);
        EXPECT_EQ(_icerir(kare, s.b), s.icerir);
    }
    EXPECT_TRUE(_icerir(kare, {}));
    const Cokgen2 dik{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    for (const auto& cg : {dik, Cokgen2(dik.rbegin(), dik.rend())})
        for (const auto& [p, ic] : std::vector<std::pair<Nokta, bool>>{{{1, 0.5}, true},
                                                                       {{1, 0}, true},
                                                                       {{0, 0.5}, true},
                                                                       {{1, 1}, false},
                                                                       {{2, 0.5}, false},
                                                                       {{0, 0}, true},
                                                                       {{2, 0}, false},
                                                                       {{2, 1}, false},
                                                                       {{0, 1}, false},
                                                                       {{3, 0.5}, false},
                                                                       {{-1, 0.5}, false}})
            EXPECT_EQ(_icinde(p, cg), ic) << p[0] << "," << p[1];
    EXPECT_FALSE(_icinde({0, 0}, {}));
}
