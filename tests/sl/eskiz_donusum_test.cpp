#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sl::eskiz;

namespace {

const Degerler BOS;

Kenar cizgi(Nokta a, Nokta b) { return Kenar{"cizgi", {a, b}, 0.0}; }
Kenar cember(Nokta m, double r) { return Kenar{"cember", {m}, r}; }
Kenar yay(Nokta m, Nokta a, Nokta b) { return Kenar{"yay", {m, a, b}, 0.0}; }

// A square of four edges, then a circle.
std::vector<Kenar> kare(double k, double r = 10) {
    return {cizgi({0, 0}, {k, 0}), cizgi({k, 0}, {k, k}), cizgi({k, k}, {0, k}), cizgi({0, k}, {0, 0}),
            cember({k / 2, k / 2}, r)};
}

}  // namespace

TEST(KenarDonustur, KomsuKenarlarOrtakNoktaKullanir) {
    Eskiz e("k");
    EXPECT_TRUE(kenar_donustur(e, kare(40), {}).empty());
    EXPECT_EQ(e.noktalar.size(), 1u);

    const auto ad = kenar_donustur(e, kare(40), {0, 1, 1});
    ASSERT_EQ(ad.size(), 2u);
    ASSERT_EQ(e.donusumler.size(), 2u);
    const Donusum& d0 = e.donusumler[0];
    EXPECT_EQ(d0.sira, 0);
    EXPECT_EQ(d0.tur, "cizgi");
    EXPECT_EQ(d0.noktalar.adlar(), (std::vector<std::string>{"p0", "p1"}));
    EXPECT_EQ(d0.ogeler, (std::vector<std::string>{ad[0]}));
    EXPECT_EQ(d0.imza, (std::vector<std::string>{"cizgi", "cizgi", "cizgi", "cizgi", "cember"}));
    EXPECT_EQ(e.donusumler[1].noktalar.at("p0"), d0.noktalar.at("p1"));  // shared corner
    // The edge end at (0, 0) gets its own point: the origin is never reused.
    EXPECT_NE(d0.noktalar.at("p0"), "O");

    // Already converted: nothing new.
    EXPECT_TRUE(kenar_donustur(e, kare(40), {1}).empty());
    const auto m = kenar_donustur(e, kare(40), {4});
    EXPECT_EQ(e.cemberler.at(m[0]).r, 10);
}

TEST(KenarDonustur, NoktaYenidenKullanimSiniri) {
    Eskiz e("k");
    const auto yakin = e.nokta_ekle(10 + 0.5e-7, 0);
    const auto ad = kenar_donustur(e, {cizgi({10, 0}, {20, 0}), cizgi({30, 0}, {40, 0})}, {0});
    EXPECT_EQ(e.cizgiler.at(ad[0])[0], yakin);
    Eskiz f("k");
    const auto uzak = f.nokta_ekle(30 + 1e-7, 0);
    const auto ad2 = kenar_donustur(f, {cizgi({10, 0}, {20, 0}), cizgi({30, 0}, {40, 0})}, {1});
    EXPECT_NE(f.cizgiler.at(ad2[0])[0], uzak);
}

TEST(KenarDonustur, Hatalar) {
    Eskiz e("k");
    std::vector<Kenar> k(9, cizgi({0, 0}, {1, 0}));
    k[0] = cizgi({5, 5}, {6, 6});
    try {
        kenar_donustur(e, k, {0, 9});
        FAIL();
    } catch (const EskizAracHatasi& h) {
        EXPECT_EQ(h.mesaj(), "9. kenar yok");
    }
    EXPECT_EQ(e.donusumler.size(), 1u);  // edge 0 stays converted
    EXPECT_THROW(kenar_donustur(e, k, {-1}), EskizAracHatasi);
    k[2] = Kenar{"diger", {}, 0.0};
    try {
        kenar_donustur(e, k, {2});
        FAIL();
    } catch (const EskizAracHatasi& h) {
        EXPECT_EQ(h.mesaj(), "Bu kenar düz ya da dairesel değil (eğri / spline) — dönüştürülemez");
    }
    // Unknown kind words are taken as full circles.
    k[3] = Kenar{"daire", {{1, 1}}, 4.0};
    const auto m = kenar_donustur(e, k, {3});
    EXPECT_EQ(e.cemberler.at(m[0]).r, 4.0);
}

TEST(DonusumTazele, DegerlerleKademeliIlerler) {
    Eskiz e("t");
    const auto ad = kenar_donustur(e, kare(40, 10), {0, 4});
    // A line kept 5 mm from the converted edge by a distance without side.
    const auto a = e.nokta_ekle(0, 5), b = e.nokta_ekle(40, 5);
    const auto l = e.cizgi_ekle(a, b);
    e.kisit_ekle("yatay", {l});
    e.kisit_ekle("nokta_cizgi", {a, ad[0]}, {.param = 5.0});
    e.kisit_ekle("dikey_mesafe", {e.cizgiler.at(ad[0])[0], a}, {.param = 5.0});

    // Unchanged edges: nothing moves, one step, no solve.
    EXPECT_TRUE(donusum_tazele(e, kare(40, 10), &BOS).empty());
    EXPECT_EQ(e.noktalar.at(a), (Nokta{0, 5}));

    // Moved edge and grown circle: the converted items reach their targets.
    std::vector<Kenar> yeni = kare(40, 12);
    yeni[0] = cizgi({0, 8}, {40, 8});
    EXPECT_TRUE(donusum_tazele(e, yeni, &BOS).empty());
    EXPECT_EQ(e.noktalar.at(e.cizgiler.at(ad[0])[1]), (Nokta{40, 8}));
    EXPECT_DOUBLE_EQ(e.cemberler.at(ad[1]).r, 12);
    // The intermediate solves carried the offset line along (on the same side).
    EXPECT_NEAR(e.noktalar.at(a)[1], 5 + 8 * 7.0 / 8, 1e-6);

    // Values absent: one jump, no solve.
    std::vector<Kenar> ucuncu = kare(40, 15);
    ucuncu[0] = cizgi({0, 0}, {40, 0});
    donusum_tazele(e, ucuncu);
    EXPECT_DOUBLE_EQ(e.cemberler.at(ad[1]).r, 15);
    EXPECT_NEAR(e.noktalar.at(a)[1], 12, 1e-6);  // not solved again
    EXPECT_THROW(donusum_tazele(e, ucuncu, nullptr, 0), std::invalid_argument);
}

TEST(DonusumTazele, CemberYaricapiAdimAdim) {
    Eskiz e("t");
    const auto m = kenar_donustur(e, {cember({0, 0}, 10)}, {0});
    // Watch the radius through the solver's fixed-radius view: the values set
    // between steps are 10.25, 10.5, ... and 12 at the end.
    const auto p = e.nokta_ekle(10, 0);
    e.kisit_ekle("nokta_egride", {p, m[0]});
    e.kisit_ekle("yatay_hizali", {"O", p});
    donusum_tazele(e, {cember({0, 0}, 12)}, &BOS, 8);
    EXPECT_DOUBLE_EQ(e.cemberler.at(m[0]).r, 12);
    EXPECT_NEAR(std::fabs(e.noktalar.at(p)[0]), 11.75, 1e-6);  // the last solve ran at t = 0.875
}

TEST(DonusumTazele, KopanBaglar) {
    Eskiz e("t");
    kenar_donustur(e, kare(40), {0, 2});
    Donusum imzasiz = e.donusumler[1];
    imzasiz.imza.reset();
    e.donusumler[1] = imzasiz;
    std::vector<Kenar> eklenmis = kare(40);
    eklenmis.push_back(cizgi({1, 1}, {2, 2}));  // signature changes
    const Nokta once = e.noktalar.at(e.donusumler[0].noktalar.at("p0"));
    const auto u = donusum_tazele(e, eklenmis, &BOS);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0], e.donusumler[0].ogeler[0] + ": dönüştürülen kenar bulunamadı (bağ koptu) — son konumunda kaldı");
    EXPECT_EQ(e.noktalar.at(e.donusumler[0].noktalar.at("p0")), once);

    std::vector<Kenar> tur_degisti = kare(40);
    tur_degisti[2] = yay({20, 20}, {40, 40}, {0, 40});
    EXPECT_EQ(donusum_tazele(e, tur_degisti).size(), 2u);
    EXPECT_EQ(donusum_tazele(e, {}).size(), 2u);
}
