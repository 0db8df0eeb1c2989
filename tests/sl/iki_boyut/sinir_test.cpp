// Hatch boundary search: pieces, splitting, the half-edge graph, loops, and the
// boundary around a point or of an associative hatch.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/geometri.h"
#include "sl/iki_boyut/sinir.h"

#include "yardimci.h"

using namespace sl::iki_boyut::sinir;
using sl::iki_boyut::belge::Belge;
using sl::iki_boyut::cizici::Onbellek;
namespace dxf = sl::dxf;

namespace {

constexpr double PI = std::numbers::pi;

Kenar duzk(double x0, double y0, double x1, double y1) { return Kenar{{x0, y0}, {x1, y1}, 0.0}; }

// Rectangle as four straight edges, counter-clockwise from (x0, y0).
std::vector<Kenar> dikdortgen(double x0, double y0, double x1, double y1) {
    return {duzk(x0, y0, x1, y0), duzk(x1, y0, x1, y1), duzk(x1, y1, x0, y1), duzk(x0, y1, x0, y0)};
}

void yakin(const Nokta& a, const Nokta& b, double tol = 1e-9) {
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
}

std::string ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const SinirHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

}  // namespace

TEST(Sinir, KutuVeYayParcalari) {
    auto k = _kutu(duzk(3, 5, 1, 2));
    EXPECT_EQ(k, (Kutu{1, 2, 3, 5}));
    // A quarter arc gets its whole circle's box.
    auto q = _yay_kenarlari({0, 0}, 2, 0, 90);
    ASSERT_EQ(q.size(), 1u);
    const auto kq = _kutu(q[0]);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(kq[static_cast<size_t>(i)], i < 2 ? -2 : 2, 1e-12);

    struct Satir {
        double a0, a1;
        size_t n;
        double adim_derece;
        double bas_derece;
    };
    for (const Satir& s : {Satir{0, 360, 2, 180, 0}, Satir{30, 30, 2, 180, 30}, Satir{350, 10, 1, 20, 350},
                           Satir{0, 180, 1, 180, 0}, Satir{0, 180.001, 2, 90.0005, 0}, Satir{0, 720, 2, 180, 0},
                           Satir{0, 1e-13 * 180 / PI, 2, 180, 0}}) {
        SCOPED_TRACE(std::to_string(s.a0) + " -> " + std::to_string(s.a1));
        const auto p = _yay_kenarlari({1, 2}, 3, s.a0, s.a1);
        ASSERT_EQ(p.size(), s.n);
        const double b0 = s.bas_derece * PI / 180;
        yakin(p[0].p0, {1 + 3 * std::cos(b0), 2 + 3 * std::sin(b0)});
        for (const auto& e : p) EXPECT_NEAR(e.b, std::tan(s.adim_derece * PI / 180 / 4), 1e-12);
    }
}

TEST(Sinir, AdayCiftler) {
    EXPECT_TRUE(_ciftler({}, 0).empty());
    EXPECT_TRUE(_ciftler({{0, 0, 1, 1}}, 0).empty());
    // Touching along a side is a pair, also with no margin; farther than the margin is none.
    EXPECT_EQ(_ciftler({{0, 0, 1, 1}, {1, 0, 2, 1}}, 0), (std::vector<std::pair<size_t, size_t>>{{0, 1}}));
    EXPECT_TRUE(_ciftler({{0, 0, 1, 1}, {1.2, 0, 2, 1}}, 0.1).empty());
    EXPECT_EQ(_ciftler({{0, 0, 1, 1}, {1.2, 0, 2, 1}}, 0.2).size(), 1u);

    // Many boxes: the same pairs as testing every pair, in (i, j) order.
    std::mt19937 r(7);
    std::uniform_real_distribution<double> u(0, 100), g(0, 4);
    std::vector<Kutu> kutular;
    for (int i = 0; i < 2500; ++i) {
        const double x = u(r), y = u(r);
        kutular.push_back({x, y, x + g(r), y + g(r)});
    }
    std::vector<std::pair<size_t, size_t>> hepsi;
    for (size_t i = 0; i < kutular.size(); ++i)
        for (size_t j = i + 1; j < kutular.size(); ++j) {
            const auto &R = kutular[i], &C = kutular[j];
            if (R[0] <= C[2] + 0.01 && R[2] >= C[0] - 0.01 && R[1] <= C[3] + 0.01 && R[3] >= C[1] - 0.01)
                hepsi.emplace_back(i, j);
        }
    EXPECT_EQ(_ciftler(kutular, 0.01), hepsi);
}

TEST(Sinir, OrtakDogru) {
    struct Satir {
        Kenar a, b;
        double tol;
        std::vector<double> beklenen;
    };
    const Kenar a = duzk(0, 0, 10, 0);
    for (const Satir& s : {
             Satir{duzk(0, 0, 4, 0), duzk(1, 0, 3, 0), 1e-6, {0.25, 0.75}},
             Satir{a, duzk(7, 0, 2, 0), 1e-6, {0.7, 0.2}},
             Satir{a, duzk(8, 0, 15, 0), 1e-6, {0.8}},
             Satir{a, duzk(10, 0, 20, 0), 1e-6, {}},
             Satir{a, duzk(10, 0, 0, 0), 1e-6, {}},
             Satir{a, duzk(2, 0.001, 5, 0.001), 0.001, {0.2, 0.5}},
             Satir{a, duzk(2, 0.001, 5, 0.001), 0.0009, {}},
             Satir{a, duzk(2, -1, 5, 1), 1e-6, {}},
             Satir{duzk(0, 0, 0, 0), duzk(1, 0, 2, 0), 1e-6, {}},
         }) {
        const auto r = _ortak_dogru(s.a, s.b, s.tol);
        ASSERT_EQ(r.size(), s.beklenen.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], s.beklenen[i], 1e-12);
    }
}

TEST(Sinir, Parcalama) {
    EXPECT_TRUE(_parcala({}, {}, 1e-7).empty());
    // X: two pieces per edge, all meeting at the crossing.
    auto x = _parcala({duzk(0, 0, 2, 2), duzk(0, 2, 2, 0)}, {1, 2}, 1e-7);
    ASSERT_EQ(x.size(), 4u);
    EXPECT_EQ(x[0].second, 1);
    EXPECT_EQ(x[3].second, 2);
    yakin(x[0].first.p1, {1, 1});
    yakin(x[2].first.p1, {1, 1});
    // T: the through edge is cut, the ending one stays whole.
    auto t = _parcala({duzk(0, 0, 10, 0), duzk(5, 0, 5, 5)}, {1, 2}, 1e-7);
    EXPECT_EQ(t.size(), 3u);
    // Collinear overlap: each stretch once per owner.
    auto c = _parcala({duzk(0, 0, 10, 0), duzk(5, 0, 15, 0)}, {1, 2}, 1e-7);
    ASSERT_EQ(c.size(), 4u);
    const std::vector<std::pair<double, double>> uclar{{0, 5}, {5, 10}, {5, 10}, {10, 15}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].first.p0[0], uclar[i].first, 1e-12);
        EXPECT_NEAR(c[i].first.p1[0], uclar[i].second, 1e-12);
        EXPECT_EQ(c[i].second, i < 2 ? 1 : 2);
    }
    // A half circle crossed twice by a line: three arc pieces of the right bulges.
    const auto yay = _yay_kenarlari({0, 0}, 1, 0, 180);
    auto y = _parcala({yay[0], duzk(-2, 0.5, 2, 0.5)}, {1, 2}, 1e-7);
    std::vector<Kenar> yaylar;
    for (const auto& [k, s] : y)
        if (s == 1) yaylar.push_back(k);
    ASSERT_EQ(yaylar.size(), 3u);
    EXPECT_NEAR(yaylar[0].b, std::tan(PI / 6 / 4), 1e-12);
    EXPECT_NEAR(yaylar[1].b, std::tan(2 * PI / 3 / 4), 1e-12);
    // A piece not longer than tol disappears.
    EXPECT_TRUE(_parcala({duzk(0, 0, 1e-8, 0)}, {1}, 1e-7).empty());
}

TEST(Sinir, CizgeVeYuzler) {
    std::vector<std::pair<Kenar, int64_t>> p;
    for (const auto& k : dikdortgen(0, 0, 10, 10)) p.emplace_back(k, 1);
    Cizge g(p, 1e-6);
    ASSERT_EQ(g.noktalar.size(), 4u);
    ASSERT_EQ(g.cikis.size(), 4u);
    const std::vector<std::vector<int64_t>> cikis{{0, 7}, {2, 1}, {4, 3}, {5, 6}};
    for (size_t v = 0; v < 4; ++v) {
        EXPECT_EQ(g.cikis[v].first, static_cast<int64_t>(v));
        EXPECT_EQ(g.cikis[v].second, cikis[v]);
    }
    EXPECT_EQ(g.yuzler(), (std::vector<std::vector<int64_t>>{{0, 2, 4, 6}, {7, 5, 3, 1}}));
    auto [g2, d] = _donguler(dikdortgen(0, 0, 10, 10), {1, 2, 3, 4}, 1e-6);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_DOUBLE_EQ(d[0].alan, 100.0);
    EXPECT_DOUBLE_EQ(d[1].alan, -100.0);

    // Merging ends: transitively, at the lowest-numbered end.
    Cizge m({{duzk(0, 0, 10, 0), 1}, {duzk(10.004, 0, 10, 5), 2}}, 0.01);
    yakin(m.kenarlar[1].p0, {10, 0}, 0);
    Cizge z({{duzk(0, 0, 0.008, 0), 1}, {duzk(0.016, 0, 5, 5), 2}}, 0.01);
    EXPECT_EQ(z.kenarlar.size(), 1u);  // the first piece collapsed onto one vertex
    yakin(z.kenarlar[0].p0, {0, 0}, 0);

    // Duplicate keys: same line either way; bulges equal to 6 decimals; a lens stays two.
    const Nokta P{0, 0}, Q{4, 0};
    EXPECT_EQ(Cizge({{Kenar{P, Q, 0}, 1}, {Kenar{Q, P, 0}, 2}}, 1e-6).kenarlar.size(), 1u);
    EXPECT_EQ(Cizge({{Kenar{P, Q, 0.5}, 1}, {Kenar{Q, P, -0.5}, 2}}, 1e-6).kenarlar.size(), 1u);
    EXPECT_EQ(Cizge({{Kenar{P, Q, 0.5}, 1}, {Kenar{P, Q, -0.5}, 2}}, 1e-6).kenarlar.size(), 2u);
    EXPECT_EQ(Cizge({{Kenar{P, Q, 0.2500001}, 1}, {Kenar{P, Q, 0.2500004}, 2}}, 1e-6).kenarlar.size(), 1u);
    EXPECT_EQ(Cizge({{Kenar{P, Q, 0.2500004}, 1}, {Kenar{P, Q, 0.2500006}, 2}}, 1e-6).kenarlar.size(), 2u);
    Cizge mercek({{Kenar{P, Q, 0.5}, 1}, {Kenar{P, Q, -0.5}, 2}}, 1e-6);
    EXPECT_EQ(mercek.cikis.size(), 2u);
    EXPECT_EQ(mercek.cikis[0].second.size(), 2u);

    // Pruning: a tail goes, the triangle stays; an open chain leaves nothing.
    Cizge kuyruk({{duzk(0, 0, 4, 0), 1}, {duzk(4, 0, 0, 3), 1}, {duzk(0, 3, 0, 0), 1}, {duzk(4, 0, 6, 0), 2},
                  {duzk(6, 0, 8, 1), 2}},
                 1e-6);
    EXPECT_EQ(kuyruk.canli, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(Cizge({{duzk(0, 0, 1, 0), 1}, {duzk(1, 0, 2, 1), 1}}, 1e-6).cikis.empty());
    auto [ikiz, _] = _donguler({duzk(0, 0, 1, 0), duzk(1, 0, 0, 1), duzk(0, 1, 0, 0), duzk(1, 0, 3, 0),
                               duzk(3, 0, 4, 0), duzk(4, 0, 3, 1), duzk(3, 1, 3, 0)},
                              {1, 1, 1, 2, 3, 3, 3}, 1e-6);
    EXPECT_EQ(std::count(ikiz.canli.begin(), ikiz.canli.end(), true), 7);
}

TEST(Sinir, YonSirasi) {
    // Leaving along +y from (0, 0): right-bending arc, straight, left-bending arc; tighter right first.
    const Nokta O{0, 0};
    const Kenar sag5{O, {10, 0}, -1.0};  // half circle of radius 5 to the right
    const Kenar sol5{O, {-10, 0}, 1.0};
    const Kenar sag10{O, {20, 0}, -1.0};
    Cizge g({{duzk(0, 0, 0, 5), 1}, {sol5, 2}, {sag5, 3}, {sag10, 4}}, 1e-6);
    EXPECT_NEAR(g._yon_anahtari(0).second, 0.0, 0);
    EXPECT_NEAR(g._yon_anahtari(2).second, 0.2, 1e-12);
    EXPECT_NEAR(g._yon_anahtari(4).second, -0.2, 1e-12);
    EXPECT_NEAR(g._yon_anahtari(6).second, -0.1, 1e-12);
    EXPECT_EQ(g._yon_anahtari(0).first, std::nearbyint(PI / 2 * 1e9));
    // A direction just below +x sorts after one along +x.
    Cizge a({{duzk(0, 0, 5, 0), 1}, {duzk(0, 0, 5, -1e-6), 2}}, 1e-9);
    EXPECT_LT(a._yon_anahtari(0), a._yon_anahtari(2));
    EXPECT_GT(a._yon_anahtari(2).first, 6.28e9);
}

TEST(Sinir, KopruKesme) {
    EXPECT_EQ(_kopruleri_ayir({0, 2, 8, 10, 12, 9, 6}), (std::vector<std::vector<int64_t>>{{10, 12}, {0, 2, 6}}));
    EXPECT_TRUE(_kopruleri_ayir({4, 5}).empty());
    EXPECT_EQ(_kopruleri_ayir({0, 2, 4}), (std::vector<std::vector<int64_t>>{{0, 2, 4}}));
    EXPECT_EQ(_kopruleri_ayir({1, 8, 3, 10, 11, 5, 9, 7}),
              (std::vector<std::vector<int64_t>>{{3, 5}, {1, 7}}));
    // Crossing pairs: only the first is cut, as the step-by-step definition says.
    EXPECT_EQ(_kopruleri_ayir({0, 2, 4, 1, 6, 5}), (std::vector<std::vector<int64_t>>{{2, 4}, {6, 5}}));
    // Deeply nested bridges do not exhaust the stack.
    const int64_t n = 200000;
    std::vector<int64_t> w;
    for (int64_t i = 0; i < n; ++i) w.push_back(2 * i);
    w.push_back(2 * n);
    for (int64_t i = n - 1; i >= 0; --i) w.push_back(2 * i + 1);
    const auto r = _kopruleri_ayir(w);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], std::vector<int64_t>{2 * n});

    // Two squares joined by a bridge: two clockwise loops, two counter-clockwise ones, no bridge.
    auto ks = dikdortgen(0, 0, 1, 1);
    for (const auto& k : dikdortgen(3, 0, 4, 1)) ks.push_back(k);
    ks.push_back(duzk(1, 0.5, 3, 0.5));
    auto [g, d] = _donguler(ks, {1, 1, 1, 1, 2, 2, 2, 2, 3}, 1e-7);
    int pozitif = 0, negatif = 0;
    for (const auto& x : d) {
        (x.alan > 0 ? pozitif : negatif)++;
        EXPECT_NEAR(std::fabs(x.alan), 1.0, 1e-12);
        for (int64_t h : x.yarimlar) EXPECT_NE(g.sahip[static_cast<size_t>(h / 2)], 3);
    }
    EXPECT_EQ(pozitif, 2);
    EXPECT_EQ(negatif, 2);
    // Touching at one corner: one clockwise outline through the corner twice.
    auto k2 = dikdortgen(0, 0, 1, 1);
    for (const auto& k : dikdortgen(1, 1, 2, 2)) k2.push_back(k);
    auto [g2, d2] = _donguler(k2, std::vector<int64_t>(8, 1), 1e-7);
    ASSERT_EQ(d2.size(), 3u);
    std::vector<double> alanlar;
    for (const auto& x : d2) alanlar.push_back(x.alan);
    std::sort(alanlar.begin(), alanlar.end());
    EXPECT_EQ(alanlar, (std::vector<double>{-2.0, 1.0, 1.0}));
}

TEST(Sinir, Sadelestirme) {
    const double tol = 1e-7;
    EXPECT_TRUE(_sadelestir({}, tol).empty());
    auto uc = _sadelestir({duzk(0, 0, 1, 0), duzk(1, 0, 2, 0), duzk(2, 0, 3, 0)}, tol);
    ASSERT_EQ(uc.size(), 1u);
    yakin(uc[0].p1, {3, 0}, 0);
    struct Satir {
        std::vector<Kenar> ks;
        size_t n;
    };
    const auto y60 = _yay_kenarlari({0, 0}, 1, 0, 60)[0];
    const auto y60b = _yay_kenarlari({0, 0}, 1, 60, 120)[0];
    const auto q1 = _yay_kenarlari({0, 0}, 1, 0, 90)[0];
    const auto q2 = _yay_kenarlari({0, 0}, 1, 90, 180)[0];
    for (const Satir& s : {
             Satir{{duzk(0, 0, 1, 0), duzk(1, 0, 2, 1e-7)}, 1},
             Satir{{duzk(0, 0, 1, 0), duzk(1, 0, 2, 3e-7)}, 2},
             Satir{{duzk(0, 0, 1, 0), duzk(1, 0, 0.5, 0)}, 2},
             Satir{{duzk(0, 0, 1, 0), duzk(1, 0, 1, 0), duzk(1, 0, 2, 0)}, 3},
             Satir{{y60, y60b}, 1},
             Satir{{q1, q2}, 2},
             Satir{{q1, Kenar{q1.p1, {1, 0}, -q1.b}}, 2},
             Satir{{duzk(1, -1, 1, 0), q1}, 2},
             Satir{{duzk(0.5, 0, 1, 0), duzk(1, 0, 1, 1), duzk(1, 1, 0, 1), duzk(0, 1, 0, 0), duzk(0, 0, 0.5, 0)}, 5},
         })
        EXPECT_EQ(_sadelestir(s.ks, tol).size(), s.n);
    auto y120 = _sadelestir({y60, y60b}, tol)[0];
    EXPECT_NEAR(y120.b, std::tan(PI / 6), 1e-12);
    yakin(y120.p1, {-0.5, std::sqrt(3) / 2});
}

TEST(Sinir, CokgenVeIcinde) {
    EXPECT_EQ(_cokgen(dikdortgen(0, 0, 1, 1)).size(), 4u);
    for (const auto& [derece, n] : std::vector<std::pair<double, size_t>>{{20, 4}, {21, 5}, {90, 18}, {180, 36}})
        EXPECT_EQ(_cokgen(_yay_kenarlari({0, 0}, 1, 0, derece)).size(), n);
    EXPECT_EQ(_cokgen(_yay_kenarlari({0, 0}, 1, 0, 360)).size(), 72u);
    const Cokgen kare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& [p, ic] : std::vector<std::pair<Nokta, bool>>{{{0.5, 0.5}, true},
                                                                   {{0, 0.5}, true},
                                                                   {{0.5, 0}, true},
                                                                   {{0, 0}, true},
                                                                   {{1, 0.5}, false},
                                                                   {{0.5, 1}, false},
                                                                   {{1, 0}, false},
                                                                   {{1, 1}, false},
                                                                   {{0, 1}, false},
                                                                   {{2, 0.5}, false},
                                                                   {{0.5, -1}, false}})
        EXPECT_EQ(_icinde(kare, p), ic) << p[0] << "," << p[1];
    const Cokgen elmas{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    EXPECT_FALSE(_icinde(elmas, {-2, 0}));
    EXPECT_TRUE(_icinde(elmas, {0, 0}));
}

TEST(Sinir, NoktaCevresindekiAlan) {
    const double tol = 1e-7;
    EXPECT_FALSE(_alan_bul({}, {}, {0, 0}, tol));
    EXPECT_FALSE(_alan_bul({duzk(0, 0, 1, 0), duzk(1, 0, 1, 1)}, {1, 2}, {0.5, 0.2}, tol));
    // Four lines, one side drawn as two collinear lines.
    auto ks = dikdortgen(0, 0, 10, 6);
    ks[0] = duzk(0, 0, 5, 0);
    ks.push_back(duzk(5, 0, 10, 0));
    auto a = _alan_bul(ks, {1, 2, 3, 4, 5}, {5, 3}, tol);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->dis.size(), 4u);
    EXPECT_EQ(a->dis_sahipler, (std::set<int64_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(a->adalar.empty());

    // Rectangle, circle inside, small square inside the circle, a dangling line, and a
    // line joining the circle to the rectangle.
    auto hepsi = dikdortgen(0, 0, 20, 20);
    std::vector<int64_t> s{1, 1, 1, 1};
    for (const auto& k : _yay_kenarlari({10, 10}, 5, 0, 360)) {
        hepsi.push_back(k);
        s.push_back(2);
    }
    for (const auto& k : dikdortgen(9, 9, 11, 11)) {
        hepsi.push_back(k);
        s.push_back(3);
    }
    hepsi.push_back(duzk(1, 1, 3, 3));
    s.push_back(4);
    hepsi.push_back(duzk(15, 10, 20, 10));
    s.push_back(5);
    auto b = _alan_bul(hepsi, s, {2, 18}, tol);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->dis_sahipler, (std::set<int64_t>{1}));
    ASSERT_EQ(b->adalar.size(), 2u);
    EXPECT_EQ(b->ada_sahipler, (std::set<int64_t>{2, 3}));
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(b->dis), 400, 1e-9);
    // Inside the circle: the circle is the outer loop and the square its island.
    auto c = _alan_bul(hepsi, s, {13, 10.5}, tol);
    ASSERT_TRUE(c);
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(c->dis), 25 * PI, 1e-9);
    EXPECT_EQ(c->ada_sahipler, (std::set<int64_t>{3}));
    // Two rectangles sharing a side: their joint outline is no island.
    auto iki = dikdortgen(0, 0, 1, 1);
    for (const auto& k : dikdortgen(1, 0, 2, 1)) iki.push_back(k);
    auto d = _alan_bul(iki, {1, 1, 1, 1, 2, 2, 2, 2}, {0.5, 0.5}, tol);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->adalar.empty());
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(d->dis), 1, 1e-12);
}

// ---------------------------------------------------------------- with a document
namespace {

struct Cizim {
    Belge b;
    std::vector<std::string> kenar;  // the four sides of the rectangle (0,0)-(10,4)
    Cizim() {
        kenar = {b.cizgi({0, 0}, {10, 0}), b.cizgi({10, 0}, {10, 4}), b.cizgi({10, 4}, {0, 4}), b.cizgi({0, 4}, {0, 0})};
    }
};

}  // namespace

TEST(Sinir, OnbellekKenarlari) {
    Belge b;
    const auto c = b.cember({0, 0}, 2);
    const auto y = b.yay({10, 0}, 1, 350, 370);
    const auto y2 = b.yay({20, 0}, 1, 0, 270);
    const auto l = b.cizgi({0, 10}, {5, 10});
    b.tarama({{{30, 0, 0}, {40, 0, 0}, {40, 10, 0}, {30, 10, 0}}}, std::string("ANSI31"));
    Onbellek ob(b);
    const double sonsuz = std::numeric_limits<double>::infinity();
    const auto [ks, sahip] = ob_kenarlari(ob, b, {-sonsuz, -sonsuz, sonsuz, sonsuz});
    // The hatch's pattern lines are refused: one line, two half circles, one 20° arc, two 135° arcs.
    ASSERT_EQ(ks.size(), 6u);
    EXPECT_EQ(sahip[0], ob.sahip_no.at(l));
    yakin(ks[1].p0, {2, 0});
    EXPECT_NEAR(ks[1].b, 1.0, 1e-12);
    EXPECT_EQ(sahip[1], ob.sahip_no.at(c));
    EXPECT_NEAR(ks[3].b, std::tan(20 * PI / 180 / 4), 1e-12);
    EXPECT_EQ(sahip[3], ob.sahip_no.at(y));
    EXPECT_NEAR(ks[4].b, std::tan(135 * PI / 180 / 4), 1e-12);
    EXPECT_EQ(sahip[5], ob.sahip_no.at(y2));
    // A box only touching the circle's box takes it; the owner filter restricts; empty filter gives none.
    EXPECT_EQ(ob_kenarlari(ob, b, {2, -10, 3, -2}).first.size(), 2u);
    EXPECT_EQ(ob_kenarlari(ob, b, {-sonsuz, -sonsuz, sonsuz, sonsuz}, std::set<int64_t>{ob.sahip_no.at(l)}).first.size(),
              1u);
    EXPECT_TRUE(ob_kenarlari(ob, b, {-sonsuz, -sonsuz, sonsuz, sonsuz}, std::set<int64_t>{}).first.empty());
    // Deleted since the cache was built: refused.
    b.sil({l});
    EXPECT_EQ(ob_kenarlari(ob, b, {-sonsuz, -sonsuz, sonsuz, sonsuz}).first.size(), 5u);
}

TEST(Sinir, TiklananNokta) {
    Cizim c;
    const auto ada = c.b.cember({7, 2}, 1);
    c.b.cizgi({100, 100}, {120, 130});
    Onbellek ob(c.b);
    EXPECT_EQ(*sl::iki_boyut::geometri::isin_kesisimi({5, 2}, {1, 0}, ob, -1), 1.0);   // the circle at x = 6
    EXPECT_EQ(*sl::iki_boyut::geometri::isin_kesisimi({5, 2}, {-1, 0}, ob, -1), 5.0);
    EXPECT_EQ(*sl::iki_boyut::geometri::isin_kesisimi({5, 2}, {0, 1}, ob, -1), 2.0);
    auto r = bul(ob, c.b, {3, 2});
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(r.dis), 40, 1e-9);
    ASSERT_EQ(r.adalar.size(), 1u);
    std::set<int64_t> beklenen{ob.sahip_no.at(ada)};
    for (const auto& h : c.kenar) beklenen.insert(ob.sahip_no.at(h));
    EXPECT_EQ(r.sahipler, beklenen);
    EXPECT_EQ(ileti([&] { bul(ob, c.b, {-5, 2}); }),
              "Tıklanan nokta kapalı bir alanın içinde değil (bir yönde hiçbir çizgiye çarpmıyor)");

    // A gap at one corner: the box grows over the drawing, then the second message.
    Belge b;
    b.cizgi({0, 0}, {10, 0});
    b.cizgi({10, 0}, {10, 4});
    b.cizgi({10, 4}, {0, 4});
    b.cizgi({0, 4}, {0, 0.5});
    b.cizgi({-50, -50}, {-40, -50});
    Onbellek ob2(b);
    EXPECT_EQ(ileti([&] { bul(ob2, b, {5, 2}); }),
              "Tıklanan noktanın çevresinde kapalı bir sınır bulunamadı (çizgiler birleşmiyor olabilir)");
    // Only a hatch around the point: the rays hit its lines, but no edge is ever taken.
    Belge t;
    t.tarama({{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}}, std::string("SOLID"));
    t.cizgi({-1, -1}, {-1, 11});
    t.cizgi({11, -1}, {11, 11});
    t.cizgi({-1, -1}, {11, -1});
    t.cizgi({-1, 11}, {5, 12});
    Onbellek ob3(t);
    EXPECT_EQ(ileti([&] { bul(ob3, t, {5, 5}); }),
              "Tıklanan noktanın çevresinde kapalı bir sınır bulunamadı (çizgiler birleşmiyor olabilir)");
}

TEST(Sinir, IliskiliAlanVeKapaliOgeler) {
    Cizim c;
    const auto ada = c.b.cember({5, 2}, 1);
    {
        Onbellek ob(c.b);
        auto [dis, adalar] = iliskili_alan(ob, c.b, c.kenar, {ada});
        EXPECT_EQ(dis.size(), 4u);
        ASSERT_EQ(adalar.size(), 1u);
        EXPECT_NEAR(sl::iki_boyut::sinir::alan(adalar[0]), -PI, 1e-9);
        EXPECT_EQ(ileti([&] { iliskili_alan(ob, c.b, {"FFFF"}, {ada}); }), "dış sınır öğeleri yok");
    }
    // Moved over the old pick point, the circle is still the island.
    c.b.donustur({ada}, dxf::Matris44::oteleme(-2, 0));
    {
        Onbellek ob(c.b);
        auto [dis, adalar] = iliskili_alan(ob, c.b, c.kenar, {ada});
        ASSERT_EQ(adalar.size(), 1u);
        EXPECT_NEAR(_cokgen(adalar[0])[0][0], 4, 1e-9);
    }
    // One side gone: nothing closes any more.
    c.b.sil({c.kenar[1]});
    {
        Onbellek ob(c.b);
        EXPECT_EQ(ileti([&] { iliskili_alan(ob, c.b, c.kenar, {ada}); }),
                  "sınır öğeleri artık kapalı bir alan oluşturmuyor");
    }
    // An outer polyline cut in two by an island line: the larger half wins.
    Belge b;
    const auto p = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 4}, {0, 4}}, true);
    const auto l = b.cizgi({3, -1}, {3, 5});
    Onbellek ob(b);
    auto [dis, adalar] = iliskili_alan(ob, b, {p}, {l});
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(dis), 28, 1e-9);

    // Closed entities to loops.
    const auto cem = b.cember({50, 50}, 2);
    const auto acik = b.coklu_cizgi({{0, 0}, {1, 0}, {1, 1}}, false);
    const auto ayni = b.coklu_cizgi({{2, 2}, {2, 2}, {2, 2}}, true);
    const auto silinen = b.cizgi({0, 0}, {1, 1});
    b.sil({silinen});
    auto [donguler, olmayan] = oge_donguleri(b, {cem, silinen, acik, l, ayni, p});
    ASSERT_EQ(donguler.size(), 2u);
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(donguler[0]), 4 * PI, 1e-9);
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(donguler[1]), 40, 1e-9);
    EXPECT_EQ(olmayan, (std::vector<std::string>{"silinmiş öğe", "LWPOLYLINE", "LINE", "LWPOLYLINE"}));
}

// The document's upkeep: an associated hatch follows its boundary entities, and
// the drawing saved afterwards reads back cleanly in ezdxf.
TEST(Sinir, IliskiliTaramaSinirinaUyar) {
    using namespace sl::iki_boyut::belge;
    Cizim c;
    const auto ada = c.b.cember({7, 2}, 1);
    const auto cerceve = c.b.coklu_cizgi({{20, 0}, {30, 0}, {30, 5}, {20, 5}}, true);
    const std::vector<dxf::TaramaKosesi> dis{{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}};
    const std::vector<dxf::TaramaKosesi> daire{{8, 2, 1}, {6, 2, 1}};
    const auto h = c.b.tarama({dis, daire}, std::string("ANSI31"), 1, 0,
                              Iliski{{"nokta", std::make_pair(3.0, 2.0), c.kenar, {ada}}});
    const auto s = c.b.tarama({{{20, 0, 0}, {30, 0, 0}, {30, 5, 0}, {20, 5, 0}}}, std::string("SOLID"), 1, 0,
                              Iliski{{"secim", std::nullopt, {cerceve}, {}}});

    // The island moves: the hatch's second path goes with it, the outer one stays.
    c.b.donustur({ada}, dxf::Matris44::oteleme(-4, 0));
    auto yollar = yollari_oku(*c.b.kulp(h));
    ASSERT_EQ(yollar.size(), 2u);
    EXPECT_EQ(yollar[0].bayrak & 1, 1);
    EXPECT_EQ(yollar[1].bayrak & 1, 0);
    std::vector<Kenar> ada_k;
    std::vector<std::array<double, 3>> xyb;
    for (const auto& n : yollar[1].noktalar) xyb.push_back({n.x, n.y, n.bombe});
    EXPECT_NEAR(std::fabs(sl::iki_boyut::sinir::alan(kenarlar(xyb, true))), PI, 1e-9);
    EXPECT_NEAR(std::min(xyb[0][0], xyb[1][0]), 2, 1e-9);
    xyb.clear();
    for (const auto& n : yollar[0].noktalar) xyb.push_back({n.x, n.y, n.bombe});
    EXPECT_NEAR(sl::iki_boyut::sinir::alan(kenarlar(xyb, true)), 40, 1e-9);
    ASSERT_TRUE(c.b.tarama_iliskisi(h));
    // Undo brings back the old paths.
    c.b.geri_al();
    EXPECT_EQ(yollari_oku(*c.b.kulp(h))[1].noktalar[0].x, 8);
    c.b.yinele();

    // The selected polyline moves: the solid hatch follows it.
    c.b.donustur({cerceve}, dxf::Matris44::oteleme(0, 10));
    yollar = yollari_oku(*c.b.kulp(s));
    ASSERT_EQ(yollar.size(), 1u);
    EXPECT_EQ(yollar[0].noktalar[0].y, 10);

    const auto klasor = belge_test::yeni_klasor("sinir_iliski");
    const auto yol = (klasor / "iliskili.dxf").string();
    c.b.kaydet(yol);
    if (belge_test::ezdxf_var()) {
        EXPECT_EQ(belge_test::ezdxf_denetle(yol), "");
        const auto betik = klasor / "yollar.py";
        belge_test::dosya_yaz(betik,
                              "import sys, ezdxf\n"
                              "doc = ezdxf.readfile(sys.argv[1])\n"
                              "h = doc.entitydb[sys.argv[2]]\n"
                              "for p in h.paths:\n"
                              "    xs = [v[0] for v in p.vertices]\n"
                              "    print(len(p.vertices), round(min(xs), 6), round(max(xs), 6))\n");
        std::string cikti;
        FILE* p = popen((belge_test::python() + " '" + betik.string() + "' '" + yol + "' " + h).c_str(), "r");
        ASSERT_TRUE(p);
        char tampon[512];
        size_t n;
        while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) cikti.append(tampon, n);
        EXPECT_EQ(pclose(p), 0);
        EXPECT_EQ(cikti, "4 0.0 10.0\n2 2.0 4.0\n");
    }

    // A side pulled away: the boundary no longer closes, the association goes, the hatch stays.
    c.b.donustur({c.kenar[1]}, dxf::Matris44::oteleme(3, 0));
    EXPECT_FALSE(c.b.tarama_iliskisi(h));
    EXPECT_EQ(c.b.iletiler.back(),
              "Tarama ilişkisi kalktı (sınırda kapalı alan kalmadı (sınır öğeleri artık kapalı bir alan "
              "oluşturmuyor)); tarama yerinde duruyor");
    EXPECT_EQ(yollari_oku(*c.b.kulp(h)).size(), 2u);
    // The selected polyline opened: "sınır öğesi kapalı değil".
    c.b.koseler_degistir(cerceve, {{20, 10, 0}, {30, 10, 0}, {30, 15, 0}, {20, 15, 0}}, false);
    EXPECT_FALSE(c.b.tarama_iliskisi(s));
    EXPECT_NE(c.b.iletiler.back().find("(sınır öğesi kapalı değil)"), std::string::npos);
}
