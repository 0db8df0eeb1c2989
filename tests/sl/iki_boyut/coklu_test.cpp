// Polyline geometry: bulge edges, conversions, positions, area and intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_set>

#include "sl/iki_boyut/coklu.h"
#include "sl/iki_boyut/geometri.h"

using namespace sl::iki_boyut::coklu;
using V = std::vector<double>;
using XYB = std::vector<std::array<double, 3>>;

namespace {

constexpr double PI = std::numbers::pi;

void yakin(const Nokta& a, const Nokta& b, double tol = 1e-9) {
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
}

// Open polyline A and closed square B.
const std::vector<Kenar> A = kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 20, 0}}, false);
const std::vector<Kenar> B = kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true);

}  // namespace

TEST(Kenar, YarimCemberCeyrekYayVeDuz) {
    EXPECT_TRUE((Kenar{{0, 0}, {1, 0}, 9.99e-13}.duz()));
    EXPECT_FALSE((Kenar{{0, 0}, {1, 0}, -1e-12}.duz()));
    const Kenar y{{0, 0}, {10, 0}, 1.0};
    EXPECT_DOUBLE_EQ(y.teta(), PI);
    const auto [c, r] = y.merkez_r();
    yakin(c, {5, 0});
    EXPECT_DOUBLE_EQ(r, 5);
    EXPECT_NEAR(y.boy(), 5 * PI, 1e-12);
    yakin(y.nokta(0.5), {5, -5});
    yakin(y.teget(0), {0, -1});
    yakin(y.teget(0.5), {1, 0});
    yakin(y.nokta(1.5), {5, 5});
    yakin(y.nokta(-0.5), {5, 5});
    yakin((Kenar{{0, 0}, {10, 0}, -1.0}.nokta(0.5)), {5, 5});
    const Kenar q{{1, 0}, {0, 1}, std::sqrt(2.0) - 1};
    EXPECT_NEAR(q.s_aci({2, 2}), 0.5, 1e-12);
    EXPECT_NEAR(q.s_aci({-1, 0}), 2, 1e-12);
    EXPECT_NEAR(q.s_aci({0, -1}), 3, 1e-12);
    EXPECT_NEAR(q.s_aci({std::cos(-5e-10), std::sin(-5e-10)}), -3.18e-10, 1e-12);
    EXPECT_NEAR(q.s_aci({std::cos(-2e-9), std::sin(-2e-9)}), 3.9999999987, 1e-9);
    const auto [s1, d1] = q.en_yakin({2, 2});
    EXPECT_NEAR(s1, 0.5, 1e-12);
    EXPECT_NEAR(d1, 2 * std::sqrt(2.0) - 1, 1e-12);
    EXPECT_EQ(q.en_yakin({-1, 0}).first, 1.0);
    EXPECT_EQ(q.en_yakin({0, -1}).first, 0.0);
    const auto [s2, d2] = q.en_yakin({-1, -1});
    EXPECT_EQ(s2, 0.0);
    EXPECT_NEAR(d2, std::sqrt(5.0), 1e-12);
    const Kenar d{{0, 0}, {10, 0}};
    EXPECT_EQ(d.en_yakin({5, 3}), (std::pair{0.5, 3.0}));
    EXPECT_EQ(d.en_yakin({-4, 3}), (std::pair{0.0, 5.0}));
    EXPECT_EQ((Kenar{{0, 0}, {3, 4}}.teget(0.7)), (Nokta{0.6, 0.8}));
    const Kenar sifir{{2, 2}, {2, 2}};
    EXPECT_EQ(sifir.teget(0.3), (Nokta{0, 0}));
    EXPECT_EQ(sifir.en_yakin({5, 6}), (std::pair{0.0, 5.0}));
    EXPECT_THROW(d.merkez_r(), std::exception);
    EXPECT_NEAR(y.parca(0, 0.5).b, std::tan(PI / 8), 1e-12);
    EXPECT_NEAR(y.parca(0.5, 0).b, -std::tan(PI / 8), 1e-12);
    EXPECT_EQ(y.parca(0.3, 0.3).b, 0.0);
    EXPECT_EQ(d.parca(0.6, 0.2), (Kenar{{6, 0}, {2, 0}, 0.0}));
    // Equal records hash equal, -0.0 included.
    std::unordered_set<Kenar, KenarKarmasi> k{Kenar{{0.0, 0}, {1, 0}}};
    EXPECT_TRUE(k.count(Kenar{{-0.0, 0}, {1, 0}}));
}

TEST(Kenar, SarVeDonusumler) {
    const struct {
        double a, b;
    } tablo[] = {{0, 0}, {PI, -PI}, {-PI, -PI}, {2 * PI, 0}, {PI / 2, PI / 2}, {3 * PI / 2, -PI / 2}, {7, 7 - 2 * PI}, {-7, -(7 - 2 * PI)}};
    for (const auto& t : tablo) EXPECT_NEAR(_sar(t.a), t.b, 1e-12) << t.a;
    EXPECT_EQ(kenarlar({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, true).size(), 3u);
    EXPECT_EQ(kenarlar({{0, 0, 1}, {10, 0, 1}}, true), (std::vector<Kenar>{{{0, 0}, {10, 0}, 1}, {{10, 0}, {0, 0}, 1}}));
    EXPECT_EQ(kenarlar({{0, 0, 0.5}, {0, 0, 0}, {10, 0, 0}}, false), (std::vector<Kenar>{{{0, 0}, {10, 0}, 0}}));
    EXPECT_EQ(kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0.3}}, true).size(), 3u);
    EXPECT_EQ(kenarlar({{0, 0, 0}, {5e-10, 0, 0}, {10, 0, 0}}, false), (std::vector<Kenar>{{{5e-10, 0}, {10, 0}, 0}}));
    EXPECT_TRUE(kenarlar({{0, 0, 0}, {1e-9, 0, 0}}, false).empty());
    EXPECT_EQ(kenarlar({{0, 0, 0}, {1.0000001e-9, 0, 0}}, false).size(), 1u);
    EXPECT_TRUE(kenarlar({{0, 0, 1e12}, {1e-10, 0, 0}}, false).empty());
    EXPECT_TRUE(kenarlar({{1, 1, 0}}, true).empty());
    EXPECT_EQ(noktalar(kenarlar({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false), false), (XYB{{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}));
    EXPECT_EQ(noktalar({{{0, 0}, {1, 0}}, {{5, 5}, {6, 5}}}, false), (XYB{{0, 0, 0}, {5, 5, 0}, {6, 5, 0}}));
    EXPECT_EQ(kenarlar(noktalar(B, true), true), B);
}

TEST(CokluKonum, NoktaEnYakinAralikYanAlan) {
    yakin(nokta(A, 1.5), {10, 5});
    yakin(nokta(A, 5.7), {0, 20});
    yakin(nokta(A, 2 - 0.5e-9), {10, 10});
    yakin(nokta(A, -0.25), {0, 17.5});
    EXPECT_EQ(*en_yakin(A, {12, 5}), (std::pair{1.5, 2.0}));
    EXPECT_EQ(en_yakin(A, {11, -1})->first, 1.0);
    EXPECT_FALSE(en_yakin({}, {0, 0}));
    EXPECT_EQ(en_yakin(B, {-1, -1})->first, 0.0);
    auto p = aralik(A, 0.5, 2.25);
    ASSERT_EQ(p.size(), 3u);
    yakin(p[0].p0, {5, 0});
    yakin(p[2].p1, {7.5, 10});
    EXPECT_TRUE(aralik(A, 3, 2).empty());
    p = aralik(B, 3.5, 4.5);
    ASSERT_EQ(p.size(), 2u);
    yakin(p[0].p0, {0, 5});
    yakin(p[1].p1, {5, 0});
    EXPECT_EQ(aralik(B, 1.0, 5.0).size(), 4u);
    EXPECT_EQ(aralik(A, 0.5, 1.0 + 1e-12).size(), 1u);
    EXPECT_EQ(yan(A, {5, 1}), 1);
    EXPECT_EQ(yan(A, {5, -1}), -1);
    EXPECT_EQ(yan(A, {5, 0}), -1);
    EXPECT_EQ(yan(A, {11, -1}), -1);
    EXPECT_EQ(alan(B), 100.0);
    EXPECT_EQ(alan(kenarlar({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, true)), -100.0);
    EXPECT_NEAR(alan({{{-1, 0}, {1, 0}}, {{1, 0}, {-1, 0}, 1}}), PI / 2, 1e-12);
    EXPECT_NEAR(alan({{{-1, 0}, {1, 0}, 1}, {{1, 0}, {-1, 0}, 1}}), PI, 1e-12);
    EXPECT_EQ(alan({}), 0.0);
}

TEST(CokluKesisim, KenarlarVeOzKesisim) {
    const Kenar d{{0, 0}, {10, 0}};
    EXPECT_EQ(kesisim(d, {{5, -5}, {5, 5}}), (std::vector<std::pair<double, double>>{{0.5, 0.5}}));
    EXPECT_EQ(kesisim(d, {{5, 5}, {5, 0}}), (std::vector<std::pair<double, double>>{{0.5, 1.0}}));
    EXPECT_EQ(kesisim(d, {{10 + 5e-9, -1}, {10 + 5e-9, 1}}), (std::vector<std::pair<double, double>>{{1.0, 0.5}}));
    EXPECT_TRUE(kesisim(d, {{10 + 2e-8, -1}, {10 + 2e-8, 1}}).empty());
    EXPECT_TRUE(kesisim(d, {{5, 0}, {15, 0}}).empty());
    const Kenar ust{{5, 0}, {-5, 0}, 1};
    const auto t = tasiyici_kesisimleri({{0, -10}, {0, 10}}, ust);
    ASSERT_EQ(t.size(), 2u);
    yakin(t[0], {0, -5});
    auto k = kesisim({{0, -10}, {0, 10}}, ust);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0].first, 0.75, 1e-12);
    EXPECT_NEAR(k[0].second, 0.5, 1e-12);
    k = kesisim(ust, {{0, -10}, {0, 10}});
    EXPECT_NEAR(k[0].first, 0.5, 1e-12);
    EXPECT_TRUE(kesisim(ust, Kenar{{-5, 0}, {5, 0}, 1}).empty());
    k = kesisim({{0, -2}, {0, 2}, 1}, {{5, 3}, {5, -3}, 1});
    ASSERT_EQ(k.size(), 2u);
    EXPECT_NEAR(k[1].second, 0.5, 1e-9);
    EXPECT_TRUE(oz_kesisimler(B, true).empty());
    EXPECT_EQ(oz_kesisimler(kenarlar({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, false), false), (V{0.5, 2.5}));
    EXPECT_EQ(oz_kesisimler(kenarlar({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {0, 0, 0}}, false), false), (V{0.0, 3.0}));
    EXPECT_TRUE(oz_kesisimler(kenarlar({{0, 0, 0}, {10, 0, 0}, {5, 5, 0}}, true), true).empty());
    EXPECT_EQ(oz_kesisimler(kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 0, 0}, {5, -5, 0}}, false), false),
              (V{0.5, 3.0, 0.5, 3.0}));
}

namespace {
std::string ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const sl::iki_boyut::geometri::GeometriHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}
const char* const OTELEME = "Öteleme mesafesi bu çoklu çizgi için çok büyük (ötelenen çizgi kendini keser ya da yok olur)";
}  // namespace

TEST(CokluOteleme, KareTekKenarVeYay) {
    auto k = otele(B, true, 1);
    ASSERT_EQ(k.size(), 4u);
    const Nokta ic[] = {{1, 1}, {9, 1}, {9, 9}, {1, 9}};
    for (size_t i = 0; i < 4; ++i) yakin(k[i].p0, ic[i]);
    k = otele(B, true, -1);
    yakin(k[2].p0, {11, 11});
    for (double d : {6.0, 5.0}) EXPECT_EQ(ileti([&] { otele(B, true, d); }), OTELEME) << d;
    EXPECT_EQ(ileti([] { otele(kenarlar({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}, false), false, 1); }), OTELEME);
    k = otele({{{0, 0}, {10, 0}}}, false, 100);
    yakin(k[0].p0, {0, 100});
    const std::vector<Kenar> yay{{{5, 0}, {-5, 0}, 1}};
    EXPECT_EQ(ileti([&] { otele(yay, false, 5); }), OTELEME);
    k = otele(yay, false, -5);
    EXPECT_NEAR(k[0].b, 1, 1e-12);
    EXPECT_NEAR(k[0].merkez_r().second, 10, 1e-12);
    // A narrow notch: the offset of the inner corners crosses itself.
    const auto centik = kenarlar({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}, {11, 10, 0}, {11, 2, 0}, {9, 2, 0}, {9, 10, 0}, {0, 10, 0}}, true);
    EXPECT_EQ(ileti([&] { otele(centik, true, 1.5); }), OTELEME);
    EXPECT_EQ(otele(centik, true, 0.5).size(), 8u);
}

TEST(CokluBudama, AcikVeKapali) {
    using P = std::vector<std::vector<Kenar>>;
    EXPECT_EQ(buda(A, false, {}, 1), BudamaSonucu{Sil{}});
    EXPECT_EQ(buda(A, false, {5e-8, 4 - 5e-8}, 1), BudamaSonucu{Sil{}});
    auto r = std::get<P>(buda(A, false, {2.5}, 1.0));
    ASSERT_EQ(r.size(), 1u);
    yakin(r[0].front().p0, {5, 10});
    yakin(r[0].back().p1, {0, 20});
    EXPECT_EQ(buda(A, false, {2.5}, 2.5 + 5e-8), BudamaSonucu{Sil{}});
    r = std::get<P>(buda(A, false, {3.5, 0.5, 2.5}, 1.0));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].size(), 2u);
    // Merged to [0.5, 0.50000016]: the head ends at the second.
    r = std::get<P>(buda(A, false, {0.5, 0.50000008, 0.50000016}, 2.0));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].back().p1[0], 5.0000016, 1e-9);
    EXPECT_EQ(buda(B, true, {}, 1), BudamaSonucu{Sil{}});
    const std::string iki = "Kapalı çoklu çizgiyi budamak için en az iki kesişim gerekli";
    for (const V& k : {V{1.5}, V{1.5, 1.50000005}, V{0.0, 4 - 5e-8}}) EXPECT_EQ(ileti([&] { buda(B, true, k, 1); }), iki);
    r = std::get<P>(buda(B, true, {4.5, 6.5}, 1.0));
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].size(), 3u);
    yakin(r[0][0].p0, {5, 10});
    yakin(r[0][2].p1, {5, 0});
    for (double uq : {3.0, 0.2}) {
        r = std::get<P>(buda(B, true, {0.5, 2.5}, uq));
        yakin(r[0].front().p0, {5, 0});
        yakin(r[0].back().p1, {5, 10});
    }
    r = std::get<P>(buda(B, true, {0.5, 2.5}, 2.5));
    EXPECT_EQ(r[0].size(), 5u);
}

TEST(CokluKose, BulTekVeHepsi) {
    const auto L = kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false);
    EXPECT_EQ(kose_bul(L, false, 1.5, 0.5), 0u);
    EXPECT_EQ(ileti([&] { kose_bul(L, false, 0.2, 0.7); }), "Aynı kenara iki kez tıklandı — köşenin iki yanındaki kenarları seçin");
    EXPECT_EQ(ileti([&] { kose_bul(A, false, 0.5, 2.5); }), "Seçilen kenarlar bitişik değil — köşenin iki yanındaki kenarları seçin");
    EXPECT_EQ(kose_bul(B, true, 0.5, 3.5), 3u);
    EXPECT_EQ(kose_bul(L, false, 0.9999999995, 0.2), 0u);  // counts as edge 1
    auto k = kose(L, false, 0, 2.0);
    yakin(k.t1, {8, 0});
    yakin(k.t2, {10, 2});
    EXPECT_NEAR(k.b, std::tan(PI / 8), 1e-12);
    auto y = koseleri_uygula(L, false, {{0, k}});
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[1].b, k.b);
    k = kose(L, false, 0, std::nullopt, std::pair{2.0, 3.0});
    yakin(k.t2, {10, 3});
    EXPECT_NEAR(kose(kenarlar({{0, 0, 0}, {10, 0, 0}, {10, -10, 0}}, false), false, 0, 2.0).b, -std::tan(PI / 8), 1e-12);
    EXPECT_EQ(ileti([&] { kose(L, false, 0, 0.0); }), "Yarıçap 0 — çoklu çizginin köşesi zaten keskin");
    EXPECT_EQ(ileti([&] { kose(L, false, 0, std::nullopt, std::pair{0.0, 0.0}); }), "Pah mesafeleri 0 — çoklu çizginin köşesi zaten keskin");
    EXPECT_EQ(ileti([] { kose(kenarlar({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}}, false), false, 0, 1.0); }),
              "Köşenin iki kenarı da düz olmalı (yaylı kenarda radyüs / pah yok)");
    const auto dik = kenarlar({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {0, 4, 0}}, true);
    auto [ks, atlanan] = butun_koseler(dik, true, 2.0);
    EXPECT_EQ(ks.size(), 4u);
    EXPECT_EQ(atlanan, 0);
    EXPECT_EQ(koseleri_uygula(dik, true, ks).size(), 6u);
    for (double R : {3.0, 5.0, 0.0}) {
        std::tie(ks, atlanan) = butun_koseler(dik, true, R);
        EXPECT_TRUE(ks.empty());
        EXPECT_EQ(atlanan, 4) << R;
    }
    // Chamfers using up the short edges exactly are accepted here.
    std::tie(ks, atlanan) = butun_koseler(dik, true, std::nullopt, std::pair{2.0, 2.0});
    EXPECT_EQ(ks.size(), 4u);
    // Vertices next to an arc are passed over, not counted.
    std::tie(ks, atlanan) = butun_koseler(kenarlar({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, false), false, 1.0);
    EXPECT_TRUE(ks.empty());
    EXPECT_EQ(atlanan, 0);
}
