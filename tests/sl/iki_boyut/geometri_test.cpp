// Edit geometry of lines, arcs and circles: angles, intersections (also
// against a render cache), trim, extend, offset, fillet and chamfer.
#include <gtest/gtest.h>

#include <cmath>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/geometri.h"

using namespace sl::iki_boyut::geometri;
using sl::iki_boyut::belge::Belge;
using V = std::vector<double>;

namespace {

std::string ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const GeometriHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

void yakin(const Nokta& a, const Nokta& b, double tol = 1e-9) {
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
}

}  // namespace

TEST(GeometriTemel, AciAcikIcindeTekil) {
    EXPECT_EQ(aci({3, 4}), 53.13010235415598);
    EXPECT_EQ(aci({1, -1}), 315.0);
    EXPECT_EQ(aci({1, -1e-16}), 360.0);
    EXPECT_EQ(aci({1, -1e-12}), 359.9999999999427);
    EXPECT_EQ(aci({-1, -0.0}), 180.0);
    EXPECT_EQ(aci({10, 10}, {5, 5}), 45.0);
    EXPECT_EQ(aci({0, 0}), 0.0);
    struct {
        double a, a0, a1;
        bool icinde;
    } tablo[] = {{100, 90, 180, true},  {90, 90, 180, true},   {180 + 5e-8, 90, 180, true}, {180 + 2e-7, 90, 180, false},
                 {90 - 1e-9, 90, 180, false}, {5, 350, 10, true}, {355, 350, 10, true},      {20, 350, 10, false},
                 {123, 0, 360, true},   {123, 10, -350, true}, {123, 10, 730, true},        {10 + 5e-8, 10, 10, true},
                 {123, 10, 10, false},  {0.4, 0, 360.5, true}, {0.6, 0, 360.5, false},      {200, 0, -1e-15, true}};
    for (const auto& t : tablo) EXPECT_EQ(acik_icinde(t.a, t.a0, t.a1), t.icinde) << t.a << " " << t.a0 << " " << t.a1;
    EXPECT_EQ(_tekil({}), V{});
    EXPECT_EQ(_tekil({0.3, 0.1, 0.1 + 5e-8}), (V{0.1, 0.3}));
    EXPECT_EQ(_tekil({0, 6e-8, 1.2e-7}), (V{0, 1.2e-7}));
    EXPECT_EQ(_tekil({5, 5, 5}), V{5});
    EXPECT_EQ(_tekil({359.99999995, 1e-8}, true), V{1e-8});
    EXPECT_EQ(_tekil({359.99999995, 1e-8}), (V{1e-8, 359.99999995}));
    EXPECT_EQ(_tekil({0.0, 360.0}, true), V{0.0});
    EXPECT_EQ(_tekil({0, 180, 359.99999995}, true), (V{0, 180}));
    EXPECT_EQ(_tekil({0, 359.99999995, 359.99999999}, true), V{0});
}

TEST(GeometriKesisim, DogruVeCember) {
    EXPECT_EQ(_dogru_cember({-10, 0}, {1, 0}, {0, 0}, 5), (V{5, 15}));
    EXPECT_EQ(_dogru_cember({-10, 0}, {2, 0}, {0, 0}, 5), (V{2.5, 7.5}));
    EXPECT_EQ(_dogru_cember({-10, 0}, {-1, 0}, {0, 0}, 5), (V{-15, -5}));
    EXPECT_EQ(_dogru_cember({-10, 0}, {0, 0}, {0, 0}, 5), V{});
    EXPECT_EQ(_dogru_cember({-10, 5}, {1, 0}, {0, 0}, 5), V{10});
    EXPECT_EQ(_dogru_cember({-10, 0}, {1, 0}, {0, 0}, 0), V{10});
    auto c = cember_cember({0, 0, 5}, {8, 0, 5});
    ASSERT_EQ(c.size(), 2u);
    yakin(c[0], {4, -3});
    yakin(c[1], {4, 3});
    c = cember_cember({8, 0, 5}, {0, 0, 5});
    yakin(c[0], {4, 3});
    EXPECT_TRUE(cember_cember({0, 0, 5}, {0, 0, 5}).empty());
    EXPECT_TRUE(cember_cember({0, 0, 5}, {0, 0, 3}).empty());
    for (double x : {5.0, 5 + 5e-10}) {
        c = cember_cember({0, 0, 2}, {x, 0, 3});
        ASSERT_EQ(c.size(), 2u);
        yakin(c[0], {2, 0}, 1e-4);
        EXPECT_EQ(c[0], c[1]);
    }
    EXPECT_TRUE(cember_cember({0, 0, 2}, {5 + 2e-9, 0, 3}).empty());
    c = cember_cember({0, 0, 5}, {2, 0, 3});
    ASSERT_EQ(c.size(), 2u);
    yakin(c[0], {5, 0});
    EXPECT_FALSE(dogru_kesisimi({0, 0}, {10, 0}, {0, 1}, {10, 1}));
    yakin(*dogru_kesisimi({0, 0}, {10, 0}, {5, -5}, {5, 5}), {5, 0});
}

TEST(GeometriKesisim, OnbellegeKarsiCember) {
    Belge b;
    auto& m = b.doc->model();
    m.cizgi_ekle({-10, 0}, {10, 0});
    m.cember_ekle({8, 0}, 5);
    m.yay_ekle({8, 0}, 5, 90, 270);
    m.cizgi_ekle({-10, 5}, {10, 5});  // tangent at the top
    m.cizgi_ekle({5, 0}, {5, 0});     // no length
    sl::iki_boyut::cizici::Onbellek o(b);
    const auto a = cember_kesisimleri({0, 0}, 5, o, 99);
    EXPECT_EQ(a, (V{0.0, 36.86989764584402, 90.0, 180.0, 323.13010235415595}));
    EXPECT_EQ(cember_kesisimleri({0, 0}, 5, o, 0), (V{36.86989764584402, 90.0, 323.13010235415595}));
    EXPECT_EQ(_aday({{0, 0, 1, 1}, {1, 1, 2, 2}, {1.5, 0, 3, 0.5}}, 1, 1, 1.2, 1.2), (std::vector<char>{1, 1, 0}));
    // Lines: the segment alone, and the whole line.
    EXPECT_EQ(parca_kesisimleri({0, -1}, {0, 1}, o, 99), (V{0.5}));
    EXPECT_EQ(parca_kesisimleri({0, -1}, {0, 1}, o, 99, true), (V{0.5, 3}));
    EXPECT_EQ(*isin_kesisimi({0, 0}, {0, 1}, o, 99), 5.0);
    EXPECT_FALSE(isin_kesisimi({0, 5}, {0, 1}, o, 99));
    // Arc 0 to 90 on the circle r 5: its circle meets the line at 0 and 180, the tangent at 90.
    Belge c;
    c.doc->model().cizgi_ekle({-10, 5}, {10, 5});
    c.doc->model().cizgi_ekle({-10, 0}, {-1, 0});
    sl::iki_boyut::cizici::Onbellek oc(c);
    EXPECT_EQ(yay_uzatma({0, 0}, 5, 0, 45, true, oc, 99), 90.0);
    EXPECT_EQ(yay_uzatma({0, 0}, 5, 0, 45, false, oc, 99), 180.0);
    EXPECT_FALSE(yay_uzatma({0, 0}, 5, 0, 360, true, oc, 99));
}

TEST(GeometriBudama, ParcaYayCember) {
    using P = Parcalar;
    EXPECT_EQ(buda_parca({}, 0.5), BudamaSonucu{Sil{}});
    EXPECT_EQ(buda_parca({0.0, 1.0}, 0.5), BudamaSonucu{Sil{}});
    EXPECT_EQ(buda_parca({0.25, 0.75}, 0.5), BudamaSonucu(P{{0.0, 0.25}, {0.75, 1.0}}));
    EXPECT_EQ(buda_parca({0.25, 0.75}, 0.1), BudamaSonucu(P{{0.25, 1.0}}));
    EXPECT_EQ(buda_parca({0.25, 0.75}, 0.9), BudamaSonucu(P{{0.0, 0.75}}));
    EXPECT_EQ(buda_parca({0.25, 0.75}, -0.5), BudamaSonucu(P{{0.25, 1.0}}));
    EXPECT_EQ(buda_parca({0.25, 0.75}, 0.25), BudamaSonucu(P{{0.75, 1.0}}));
    EXPECT_EQ(buda_parca({0.5}, 0.5), BudamaSonucu{Sil{}});
    EXPECT_EQ(_ara({0.5}, 0.5, 90), P{});
    EXPECT_EQ(_ara({60, 30}, 45, 90), (P{{0.0, 30}, {60, 90}}));
    EXPECT_EQ(buda_yay(10, 100, {50}, 20), BudamaSonucu(P{{50, 100}}));
    EXPECT_EQ(buda_yay(10, 100, {5, 100}, 20), BudamaSonucu{Sil{}});
    EXPECT_EQ(buda_yay(350, 10, {0}, 355), BudamaSonucu(P{{360, 370}}));
    using C = std::variant<std::pair<double, double>, Sil>;
    EXPECT_EQ(buda_cember({}, 10), C{Sil{}});
    EXPECT_EQ(ileti([] { buda_cember({45}, 10); }), "Çemberi budamak için en az iki kesişim gerekli");
    EXPECT_EQ(buda_cember({10, 100}, 50), C(std::pair{100.0, 10.0}));
    EXPECT_EQ(buda_cember({10, 100}, 200), C(std::pair{10.0, 100.0}));
    EXPECT_EQ(buda_cember({10, 100}, 350), C(std::pair{10.0, 100.0}));
    EXPECT_EQ(buda_cember({100, 10, 250}, 50), C(std::pair{100.0, 10.0}));
    // A click on an intersection would leave an arc without sweep: refused.
    EXPECT_EQ(ileti([] { buda_cember({10, 100}, 10); }),
              "Tıklanan nokta bir kesişimin üstünde — budanacak parça belli değil");
}

TEST(GeometriOteleme, YanVeYaricap) {
    EXPECT_EQ(yan({0, 0}, {1, 0}, {0.5, 1}), 1);
    EXPECT_EQ(yan({0, 0}, {1, 0}, {0.5, -1}), -1);
    EXPECT_EQ(yan({0, 0}, {1, 0}, {0.5, 0}), -1);
    EXPECT_EQ(yan({0, 0}, {1, 0}, {2, 0}), -1);
    EXPECT_EQ(yan({1, 0}, {0, 0}, {0.5, 1}), -1);
    EXPECT_EQ(otele_yaricap({0, 0}, 10, 2, {20, 0}), 12);
    EXPECT_EQ(otele_yaricap({0, 0}, 10, 2, {5, 0}), 8);
    EXPECT_EQ(otele_yaricap({0, 0}, 10, 2, {10, 0}), 8);
    EXPECT_EQ(otele_yaricap({0, 0}, 5, 2.5, {1, 0}), 2.5);
    EXPECT_EQ(ileti([] { otele_yaricap({0, 0}, 5, 5, {1, 0}); }), "İçe öteleme yarıçaptan büyük (5 ≥ 5)");
    EXPECT_EQ(ileti([] { otele_yaricap({0, 0}, 5, 7, {1, 0}); }), "İçe öteleme yarıçaptan büyük (7 ≥ 5)");
    const auto [a, b] = otele_cizgi({0, 0}, {10, 0}, 2, {5, 5});
    yakin(a, {0, 2});
    yakin(b, {10, 2});
    yakin(otele_cizgi({0, 0}, {10, 0}, 2, {5, 0}).first, {0, -2});
    EXPECT_EQ(ileti([] { otele_cizgi({1, 1}, {1, 1}, 2, {5, 0}); }), "Sıfır boylu çizgi");
}

TEST(GeometriKose, RadyusVePah) {
    const Cizgi c1{{0, 0}, {10, 0}}, c2{{10, 0}, {10, 10}};
    auto r = radyus(c1, {5, 0}, c2, {10, 5}, 2);
    yakin(r.cizgi1.first, {8, 0});
    yakin(r.cizgi1.second, {0, 0});
    yakin(r.cizgi2.first, {10, 2});
    ASSERT_TRUE(r.yay);
    yakin(r.yay->merkez, {8, 2});
    EXPECT_NEAR(r.yay->a1, 270, 1e-9);
    EXPECT_NEAR(std::fmod(r.yay->a2 + 180, 360) - 180, 0, 1e-9);
    for (double R : {0.0, -1.0}) {
        r = radyus(c1, {5, 0}, c2, {10, 5}, R);
        EXPECT_FALSE(r.yay);
        yakin(r.cizgi1.first, {10, 0});
    }
    // Right turn: the arc starts at T2.
    r = radyus(c1, {5, 0}, {{10, 0}, {10, -10}}, {10, -5}, 2);
    yakin(r.yay->merkez, {8, -2});
    EXPECT_NEAR(r.yay->a2, 90, 1e-9);
    // Crossing lines.
    r = radyus({{0, 0}, {10, 0}}, {8, 0}, {{5, -5}, {5, 5}}, {5, -4}, 1);
    yakin(r.cizgi1.first, {6, 0});
    yakin(r.cizgi1.second, {10, 0});
    yakin(r.yay->merkez, {6, -1});
    EXPECT_NEAR(r.yay->a1, 90, 1e-9);
    EXPECT_NEAR(r.yay->a2, 180, 1e-9);
    // 60 degrees.
    r = radyus(c1, {5, 0}, {{10, 0}, {5, 8.660254037844386}}, {7.5, 4.330127018922193}, 1);
    yakin(r.yay->merkez, {8.267949192431123, 1}, 1e-6);
    EXPECT_NEAR(r.yay->a1, 270, 1e-6);
    EXPECT_NEAR(r.yay->a2, 30, 1e-6);
    EXPECT_EQ(ileti([&] { radyus(c1, {5, 0}, {{10, 0}, {10, 3}}, {10, 1.5}, 4); }),
              "Yarıçap çok büyük (kolların teğet noktası çizginin dışına düşüyor: 4.000 mm)");
    yakin(radyus(c1, {5, 0}, {{10, 0}, {10, 3}}, {10, 1.5}, 3).cizgi2.first, {10, 3});
    EXPECT_EQ(ileti([] { radyus({{0, 0}, {10, 0}}, {5, 0}, {{0, 1}, {10, 1}}, {5, 1}, 1); }), "Çizgiler paralel — köşe yok");
    EXPECT_EQ(ileti([] { pah({{0, 0}, {10, 0}}, {5, 0}, {{20, 0}, {30, 0}}, {25, 0}, 1, 1); }), "Çizgiler paralel — köşe yok");

    auto p = pah(c1, {5, 0}, c2, {10, 5}, 2, 3);
    yakin(p.cizgi1.first, {8, 0});
    yakin(p.cizgi2.first, {10, 3});
    ASSERT_TRUE(p.pah);
    yakin(p.pah->second, {10, 3});
    p = pah(c1, {5, 0}, c2, {10, 5}, 0, 3);
    yakin(p.pah->first, {10, 0});
    EXPECT_FALSE(pah(c1, {5, 0}, c2, {10, 5}, 0, 0).pah);
    p = pah(c1, {5, 0}, c2, {10, 5}, -2, 3);
    yakin(p.cizgi1.first, {12, 0});
    EXPECT_EQ(ileti([&] { pah(c1, {5, 0}, c2, {10, 5}, 12, 3); }), "Pah mesafesi (12 mm) çizgiden uzun");
    EXPECT_EQ(ileti([&] { pah(c1, {5, 0}, c2, {10, 5}, 2, 12.5); }), "Pah mesafesi (12.5 mm) çizgiden uzun");
    EXPECT_EQ(ileti([&] { pah(c1, {5, 0}, c2, {10, 5}, 1234567, 1); }), "Pah mesafesi (1.23457e+06 mm) çizgiden uzun");
    // Distances equal to both arms would leave lines of no length: refused.
    EXPECT_EQ(ileti([&] { pah(c1, {5, 0}, c2, {10, 5}, 10, 10); }), "Pah çizgiyi tümüyle siliyor (sıfır boylu çizgi kalır)");
    // The arm on the corner.
    const auto [u, uzak] = _kol({5, 0}, {0, 0}, {10, 0}, {5, 3});
    EXPECT_EQ(u, (Nokta{-1, 0}));
    EXPECT_EQ(uzak, (Nokta{0, 0}));
    EXPECT_EQ(_kol({4, 0}, {0, 0}, {10, 0}, {4, 0}).second, (Nokta{10, 0}));
}

TEST(GeometriKesisim, SorguCizgisininKesisimleri) {
    using Onbellek = sl::iki_boyut::cizici::Onbellek;
    auto tek = [](const std::function<void(sl::dxf::Duzen&)>& ekle, bool sonsuz = false, int64_t haric = 99) {
        Belge b;
        ekle(b.doc->model());
        Onbellek o(b);
        return parca_kesisimleri({0, 0}, {10, 0}, o, haric, sonsuz);
    };
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({5, -5}, {5, 5}); }), (V{0.5}));
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({5, 0}, {5, 5}); }), (V{0.5}));
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({10, -1}, {10, 1}); }), (V{1.0}));
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({20, -1}, {20, 1}); }), V{});
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({20, -1}, {20, 1}); }, true), (V{2.0}));
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({2, 0}, {8, 0}); }), V{});
    const V c = tek([](auto& m) { m.cember_ekle({5, 0}, 2); });
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0], 0.3, 1e-12);
    EXPECT_NEAR(c[1], 0.7, 1e-12);
    const V t = tek([](auto& m) { m.cember_ekle({5, 2}, 2); });
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0], 0.5, 1e-9);
    const V y = tek([](auto& m) { m.yay_ekle({5, 0}, 2, 90, 270); });
    ASSERT_EQ(y.size(), 1u);
    EXPECT_NEAR(y[0], 0.3, 1e-12);
    EXPECT_EQ(tek([](auto& m) {
                  m.cizgi_ekle({5, -5}, {5, 5});
                  m.cizgi_ekle({4, -1}, {6, 1});
              }),
              (V{0.5}));
    EXPECT_EQ(tek([](auto& m) { m.cizgi_ekle({5, -5}, {5, 5}); }, false, 0), V{});
    Belge bos;
    Onbellek o(bos);
    EXPECT_EQ(parca_kesisimleri({0, 0}, {10, 0}, o, 99), V{});
    EXPECT_EQ(parca_kesisimleri({3, 3}, {3, 3}, o, 99), V{});
}

TEST(GeometriBudama, DogruKesisimiOtelemeVeYay) {
    yakin(*dogru_kesisimi({0, 0}, {1, 0}, {5, -1}, {5, 1}), {5, 0});
    yakin(*dogru_kesisimi({0, 0}, {1, 1}, {10, 0}, {11, -1}), {5, 5});
    EXPECT_FALSE(dogru_kesisimi({0, 0}, {1, 0}, {0, 1}, {1, 1}));
    EXPECT_FALSE(dogru_kesisimi({0, 0}, {1, 0}, {2, 0}, {3, 0}));
    EXPECT_FALSE(dogru_kesisimi({0, 0}, {0, 0}, {5, -1}, {5, 1}));

    auto otele = [](double d, Nokta q) { return otele_cizgi({0, 0}, {10, 0}, d, q); };
    const std::pair<Nokta, Nokta> ust{{0, 2}, {10, 2}}, alt{{0, -2}, {10, -2}};
    EXPECT_EQ(otele(2, {5, 3}), ust);
    EXPECT_EQ(otele(2, {5, -3}), alt);
    EXPECT_EQ(otele(2, {5, 0}), alt);
    EXPECT_EQ(otele(-2, {5, 3}), alt);
    EXPECT_EQ(ileti([] { otele_cizgi({1, 1}, {1, 1}, 2, {0, 0}); }), "Sıfır boylu çizgi");

    using P = Parcalar;
    const std::vector<std::tuple<double, double, V, double, BudamaSonucu>> yaylar{
        {0, 90, {30, 60}, 45, P{{0, 30}, {60, 90}}},
        {0, 90, {30, 60}, 10, P{{30, 90}}},
        {0, 90, {30, 60}, 80, P{{0, 60}}},
        {0, 90, {}, 45, Sil{}},
        {0, 90, {0, 90}, 45, Sil{}},
        {0, 90, {120}, 45, Sil{}},
        {0, 90, {30}, 30, P{}},
        {0, 90, {30}, 200, P{{0, 30}}},
        {350, 20, {5}, 0, P{{365, 380}}},
        {350, 20, {5}, 10, P{{350, 365}}},
        {30, 30, {30, 120}, 60, P{{120, 390}}},
        {0, 360, {90, 270}, 180, P{{0, 90}, {270, 360}}},
    };
    for (const auto& [a0, a1, kesisim, tik, beklenen] : yaylar)
        EXPECT_EQ(buda_yay(a0, a1, kesisim, tik), beklenen) << a0 << "→" << a1 << " tık " << tik;
}
