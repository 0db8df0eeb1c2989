// Sketch chains and offset, slot, polygon, ellipse and spline tools: worked
// examples, refusals that leave the sketch untouched, and a solve after.
#include "sl/eskiz.h"

#include "eskiz_arac_ortak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace sl::eskiz;
using namespace eskiz_arac_test;

namespace {

constexpr double PI = std::numbers::pi;
const Degerler bos;

std::vector<std::string> turler(const Eskiz& e, std::size_t bas = 0) {
    std::vector<std::string> s;
    for (std::size_t i = bas; i < e.kisitlar.size(); ++i) s.push_back(e.kisitlar[i].tur);
    return s;
}

// A closed polyline of lines through the given corners.
std::vector<std::string> cokgen(Eskiz& e, const std::vector<Nokta>& k) {
    std::vector<std::string> p, c;
    for (const auto& n : k) p.push_back(e.nokta_ekle(n[0], n[1]));
    for (std::size_t i = 0; i < p.size(); ++i) c.push_back(e.cizgi_ekle(p[i], p[(i + 1) % p.size()]));
    return c;
}

}  // namespace

TEST(EskizZincirAraci, YonlerVeKapalilik) {
    Eskiz e("z");
    const std::string A = e.nokta_ekle(0, 0), B = e.nokta_ekle(10, 0), C = e.nokta_ekle(10, 10);
    const std::string AB = e.cizgi_ekle(A, B), CB = e.cizgi_ekle(C, B);
    Zincir z = zincir(e, AB);
    EXPECT_EQ(z.sira, (std::vector<YonluKenar>{{AB, false}, {CB, true}}));
    EXPECT_FALSE(z.kapali);
    z = zincir(e, CB);
    EXPECT_EQ(z.sira, (std::vector<YonluKenar>{{CB, false}, {AB, true}}));

    // A square with a line hanging from one corner: open, both ends at that corner.
    Eskiz k("k");
    const auto c = cokgen(k, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    k.cizgi_ekle(k.cizgiler.at(c[0])[0], k.nokta_ekle(-5, -5));
    z = zincir(k, c[2]);
    EXPECT_FALSE(z.kapali);
    ASSERT_EQ(z.sira.size(), 4u);
    EXPECT_EQ(z.sira.front().ad, c[0]);
    EXPECT_EQ(z.sira.back().ad, c[3]);
    k.sil(k.cizgiler.adlar().back());
    z = zincir(k, c[1]);
    EXPECT_TRUE(z.kapali);
    EXPECT_EQ(z.sira.front(), (YonluKenar{c[1], false}));
    EXPECT_EQ(zincir_noktalari(k, z.sira).size(), 4u);

    yakin(sol_normal(e, AB, false, {}), {0, 1});
    yakin(sol_normal(e, AB, true, {}), {0, -1});
    const std::string Y = e.yay_ekle(A, e.nokta_ekle(5, 0), C);
    yakin(sol_normal(e, Y, false, {5, 0}), {-1, 0});
    yakin(sol_normal(e, Y, true, {5, 0}), {1, 0});
    e.yardimci.insert(AB);
    degismez(e, [&](Eskiz& s) { zincir(s, AB); },
             "Ofset için çizgi, yay ya da çember seçin (yardımcı öğenin ofseti alınmaz)");
}

TEST(EskizOfset, CemberVeTekCizgi) {
    Eskiz e("c");
    const std::string m = e.nokta_ekle(0, 0);
    const std::string M = e.cember_ekle(m, 10);
    OfsetSonucu r = ofset(e, M, Param{4.0}, 4.0, {1, 1});
    ASSERT_EQ(r.ogeler.size(), 1u);
    EXPECT_DOUBLE_EQ(e.cemberler.at(r.ogeler[0]).r, 6.0);
    EXPECT_EQ(e.cemberler.at(r.ogeler[0]).merkez, m);
    EXPECT_EQ(turler(e), (std::vector<std::string>{"egri_mesafe"}));
    r = ofset(e, M, Param{4.0}, 4.0, {10, 0});  // on the circle: outward
    EXPECT_DOUBLE_EQ(e.cemberler.at(r.ogeler[0]).r, 14.0);
    degismez(e, [&](Eskiz& s) { ofset(s, M, Param{10.0}, 10.0, {1, 1}); },
             "İçe ofset 10 mm çemberin yarıçapından (10 mm) büyük");
    for (double d : {0.0, -1.0, std::nan(""), HUGE_VAL})
        degismez(e, [&](Eskiz& s) { ofset(s, M, Param{d}, d, {1, 1}); }, "Ofset mesafesi sıfırdan büyük olmalı");

    Eskiz t("t");
    const std::string a = t.nokta_ekle(0, 0), b = t.nokta_ekle(10, 0);
    const std::string L = t.cizgi_ekle(a, b);
    r = ofset(t, L, Param{2.0}, 2.0, {5, 0});  // on the line: left
    ASSERT_EQ(r.ogeler.size(), 3u);
    const Cizgi& k = t.cizgiler.at(r.ogeler[0]);
    yakin(t.noktalar.at(k[0]), {0, 2});
    yakin(t.noktalar.at(k[1]), {10, 2});
    EXPECT_EQ(turler(t), (std::vector<std::string>{"paralel", "nokta_cizgi", "dik", "dik"}));
    EXPECT_TRUE(t.yardimci.count(r.ogeler[1]) && t.yardimci.count(r.ogeler[2]));
    for (auto& x : t.kisitlar)
        if (x.tur == "nokta_cizgi") x.param = Param{3.0};
    const CozumSonucu c = coz(t, bos);
    ASSERT_TRUE(c.basari) << c.ileti;
    // The copy follows the dimension: both its ends 3 mm from the source line.
    const Nokta A = t.noktalar.at(a), B = t.noktalar.at(b);
    const double L_ = std::hypot(B[0] - A[0], B[1] - A[1]);
    for (const auto& u : k) {
        const Nokta q = t.noktalar.at(u);
        EXPECT_NEAR(((B[0] - A[0]) * (q[1] - A[1]) - (B[1] - A[1]) * (q[0] - A[0])) / L_, 3.0, 1e-7);
    }
}

TEST(EskizOfset, DikdortgenKanalVeRetler) {
    Eskiz e("d");
    const auto c = cokgen(e, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});
    OfsetSonucu r = ofset(e, c[0], Param{1.0}, 1.0, {10, 5});
    ASSERT_EQ(r.ogeler.size(), 4u);
    yakin(e.noktalar.at(e.cizgiler.at(r.ogeler[0])[0]), {1, 1});
    yakin(e.noktalar.at(e.cizgiler.at(r.ogeler[0])[1]), {19, 1});
    EXPECT_EQ(turler(e), (std::vector<std::string>{"paralel", "nokta_cizgi", "paralel", "nokta_cizgi", "paralel",
                                                   "nokta_cizgi", "paralel", "nokta_cizgi"}));
    EXPECT_TRUE(coz(e, bos).basari);

    // Drawn clockwise with the side inside: the same copy.
    Eskiz s("s");
    const auto cs = cokgen(s, {{0, 0}, {0, 10}, {20, 10}, {20, 0}});
    r = ofset(s, cs[0], Param{1.0}, 1.0, {10, 5});
    yakin(s.noktalar.at(s.cizgiler.at(r.ogeler[0])[0]), {1, 1});

    // Too deep: the short sides would run backwards; the sketch stays as it was.
    degismez(e, [&](Eskiz& x) { ofset(x, c[0], Param{6.0}, 6.0, {10, 5}); },
             "Ofset 6 mm çok büyük — " + c[1] + " kenarı ters dönüyor");
    // Folding back on itself, refused before any point is made.
    Eskiz g("g");
    const std::string p0 = g.nokta_ekle(0, 0), p1 = g.nokta_ekle(10, 0), p2 = g.nokta_ekle(5, 0);
    const std::string G = g.cizgi_ekle(p0, p1);
    g.cizgi_ekle(p1, p2);
    degismez(g, [&](Eskiz& x) { ofset(x, G, Param{1.0}, 1.0, {5, 1}); },
             "Zincir kendi üstüne dönüyor — bu köşede ofset alınamaz");
    // A chain that meets a spline is refused in Turkish.
    Eskiz sp("sp");
    const std::string q0 = sp.nokta_ekle(0, 0), q1 = sp.nokta_ekle(10, 0);
    const std::string S = sp.cizgi_ekle(q0, q1);
    sp.spline_ekle({q1, sp.nokta_ekle(12, 3), sp.nokta_ekle(14, -3), sp.nokta_ekle(16, 0)}, 3);
    degismez(sp, [&](Eskiz& x) { ofset(x, S, Param{1.0}, 1.0, {5, 1}); }, "Ofset elips ve spline'da henüz yok");

    // A closed slot: every junction tangent.
    Eskiz k("k");
    const std::string m1 = k.nokta_ekle(0, 0), m2 = k.nokta_ekle(40, 0);
    const KanalSonucu kn = kanal_ekle(k, m1, m2, Param{10.0}, 10.0);
    const std::size_t once = k.kisitlar.size();
    r = ofset(k, kn.cizgiler[0], Param{2.0}, 2.0, {20, 20});
    ASSERT_EQ(r.ogeler.size(), 4u);
    const auto t = turler(k, once);
    EXPECT_EQ(std::count(t.begin(), t.end(), "teget_uc"), 4);
    EXPECT_EQ(std::count(t.begin(), t.end(), "paralel"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "nokta_cizgi") + std::count(t.begin(), t.end(), "egri_mesafe"), 1);
    sabitle(k, m1);
    sabitle(k, m2);
    const CozumSonucu cz = coz(k, bos);
    ASSERT_TRUE(cz.basari) << cz.ileti;
    EXPECT_NEAR(k.yay_bilgisi(r.ogeler[1]).r, 7.0, 1e-7);

    // An arc copy toward its centre that would vanish.
    Eskiz y("y");
    const std::string Y = y.yay_ekle(y.nokta_ekle(0, 0), y.nokta_ekle(3, 0), y.nokta_ekle(0, 3));
    degismez(y, [&](Eskiz& x) { ofset(x, Y, Param{3.5}, 3.5, {1, 1}); },
             "Ofset 3,5 mm, " + Y + " yayının yarıçapından (3 mm) büyük — yay kaybolur");
}

TEST(EskizKanal, OrnekVeRetler) {
    Eskiz e("k");
    e.noktalar.ata("N1", {0, 0});
    e.noktalar.ata("N2", {40, 0});
    e.sayac = 2;
    const KanalSonucu r = kanal_ekle(e, "N1", "N2", Param{10.0}, 10.0);
    EXPECT_EQ(r.eksen, "C7");
    EXPECT_EQ(r.yaylar, (std::vector<std::string>{"Y10", "Y11"}));
    EXPECT_EQ(r.cizgiler, (std::vector<std::string>{"C8", "C9"}));
    yakin(e.noktalar.at("N3"), {0, 5});
    yakin(e.noktalar.at("N6"), {40, -5});
    EXPECT_EQ(e.cizgiler.at("C8"), (Cizgi{"N4", "N6"}));
    EXPECT_EQ(e.yaylar.at("Y11"), (Yay{"N2", "N6", "N5"}));
    EXPECT_TRUE(e.yardimci.count("C7"));
    EXPECT_EQ(turler(e), (std::vector<std::string>{"teget_uc", "teget_uc", "teget_uc", "teget_uc", "esit",
                                                   "nokta_cizgi"}));
    EXPECT_EQ(e.kisitlar[3].ogeler, (std::vector<std::string>{"C9", "Y10", "N3"}));
    for (auto& k : e.kisitlar)
        if (k.tur == "nokta_cizgi") k.param = Param{12.0};
    sabitle(e, "N1");
    sabitle(e, "N2");
    const CozumSonucu c = coz(e, bos);
    ASSERT_TRUE(c.basari) << c.ileti;
    EXPECT_NEAR(e.yay_bilgisi("Y10").r, 6.0, 1e-7);
    degismez(e, [](Eskiz& s) { kanal_ekle(s, "YOK", "N2", std::nullopt, 0); }, "Kanalın merkez noktası bulunamadı");
    degismez(e, [](Eskiz& s) { kanal_ekle(s, "N1", "N1", std::nullopt, 5); }, "Kanalın iki merkezi aynı yerde");
    degismez(e, [](Eskiz& s) { kanal_ekle(s, "N1", "N2", std::nullopt, std::nan("")); },
             "Kanal genişliği sıfırdan büyük olmalı");
}

TEST(EskizCokgen, OrnekVeRetler) {
    Eskiz e("c");
    const CokgenSonucu r = cokgen_ekle(e, "O", {10, 0}, 4);
    EXPECT_EQ(r.cember, "M1");
    EXPECT_EQ(r.koseler, (std::vector<std::string>{"N2", "N3", "N4", "N5"}));
    EXPECT_EQ(r.cizgiler, (std::vector<std::string>{"C6", "C7", "C8", "C9"}));
    yakin(e.noktalar.at("N3"), {0, 10}, 1e-12);
    yakin(e.noktalar.at("N4"), {-10, 0}, 1e-12);
    EXPECT_EQ(e.cizgiler.at("C9"), (Cizgi{"N5", "N2"}));
    EXPECT_TRUE(e.yardimci.count("M1"));
    EXPECT_EQ(e.kisitlar[4].ogeler, (std::vector<std::string>{"C6", "C7"}));
    EXPECT_EQ(e.kisitlar.size(), 7u);
    Eskiz h("h");
    const std::string m = h.nokta_ekle(5, 5);
    const CokgenSonucu a = cokgen_ekle(h, m, {5, 15}, 6, Param{30.0});
    yakin(h.noktalar.at(a.koseler[1]), {-3.660254, 10}, 1e-6);
    yakin(h.noktalar.at(a.koseler[4]), {13.660254, 0}, 1e-6);
    EXPECT_EQ(h.kisitlar.back().tur, "cap");
    sabitle(h, m);
    const CozumSonucu c = coz(h, bos);
    ASSERT_TRUE(c.basari) << c.ileti;
    EXPECT_NEAR(h.cemberler.at(a.cember).r, 15.0, 1e-7);
    for (int n : {2, 65}) degismez(e, [&](Eskiz& s) { cokgen_ekle(s, "YOK", {1, 0}, n); }, "Kenar sayısı 3 ile 64 arasında olmalı");
    degismez(e, [](Eskiz& s) { cokgen_ekle(s, "YOK", {1, 0}, 3); }, "Çokgenin merkezi bulunamadı");
    degismez(e, [](Eskiz& s) { cokgen_ekle(s, "O", {0, 0}, 3); }, "Köşe merkezle aynı yerde");
}

TEST(EskizElips, UcNoktadan) {
    Eskiz e("e");
    EXPECT_EQ(elips_ciz(e, "O", {10, 0}, {3, 6}), "E2");
    yakin(e.noktalar.at("N1"), {8, 0});
    EXPECT_DOUBLE_EQ(e.elipsler.at("E2").b, 6.0);
    elips_ciz(e, "O", {6, 0}, {2, 10});  // axes swap
    yakin(e.noktalar.at("N3"), {0, 8});
    const CozumSonucu c = coz(e, bos);
    EXPECT_TRUE(c.basari) << c.ileti;
    degismez(e, [](Eskiz& s) { elips_ciz(s, "YOK", {1, 0}, {0, 1}); }, "Elipsin merkezi bulunamadı");
    degismez(e, [](Eskiz& s) { elips_ciz(s, "O", {0, 0}, {0, 1}); }, "Büyük eksenin ucu merkezle aynı yerde");
    degismez(e, [](Eskiz& s) { elips_ciz(s, "O", {10, 0}, {20, 0}); },
             "Elipsin küçük yarıçapı sıfır — üçüncü noktayı büyük eksenden uzağa tıklayın");
    degismez(e, [](Eskiz& s) { elips_ciz(s, "O", {10, 0}, {0, 10}); },
             "İki yarıçap eşit: bu bir çember — Çember aracını kullanın");
}

TEST(EskizSplineGecen, OrnekVeRetler) {
    Eskiz e("s");
    EXPECT_EQ(spline_gecen(e, {{0, 0}, {1, 1}, {2, 1}, {3, 0}}), "S5");
    yakin(e.noktalar.at("N1"), {1, 1.5}, 1e-12);
    yakin(e.noktalar.at("N2"), {2, 1.5}, 1e-12);
    EXPECT_EQ(e.splinelar.at("S5").kutuplar, (std::vector<std::string>{"N3", "N1", "N2", "N4"}));
    EXPECT_EQ(e.noktalar.at("N4"), (Nokta{3, 0}));
    const std::string s = spline_gecen(e, {{0, 0}, {1, 1}, {2, 0}}, {std::string("O"), std::nullopt});
    EXPECT_EQ(e.splinelar.at(s).derece, 2);
    EXPECT_EQ(e.splinelar.at(s).kutuplar.front(), "O");
    yakin(e.noktalar.at(e.splinelar.at(s).kutuplar[1]), {1, 2}, 1e-12);
    degismez(e, [](Eskiz& x) { spline_gecen(x, {{0, 0}, {1, 1}}); }, "Spline için en az üç nokta gerekli");
    degismez(e, [](Eskiz& x) { spline_gecen(x, {{0, 0}, {1, 1}, {0, 0}}); },
             "Kapalı spline henüz yok — ucu başlangıçtan başka bir yerde bitirin");
    degismez(e, [](Eskiz& x) { spline_gecen(x, {{0, 0}, {1, 1}, {2, 0}}, {std::string("O"), std::string("O")}); },
             "Kapalı spline henüz yok — ucu başlangıçtan başka bir yerde bitirin");
    degismez(e, [](Eskiz& x) { spline_gecen(x, {{0, 0}, {1, 0}, {1, 0}, {2, 0}}); },
             "Spline'da art arda iki nokta aynı yerde");
    degismez(e, [](Eskiz& x) { spline_gecen(x, {{0, 0}, {1, 1}, {2, 0}}, {}, 0); }, "Spline derecesi en az 1 olmalı");
    EXPECT_NO_THROW(spline_gecen(e, {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {3, 0}}));
    const CozumSonucu c = coz(e, bos);
    EXPECT_TRUE(c.basari) << c.ileti;
}

TEST(EskizOfset, AcikZincirYayVeDuzDevam) {
    // Two lines continuing straight on: the joint moves along the common normal.
    Eskiz e("d");
    const std::string a = e.nokta_ekle(0, 0), b = e.nokta_ekle(5, 0), c = e.nokta_ekle(10, 0);
    const std::string L1 = e.cizgi_ekle(a, b);
    e.cizgi_ekle(b, c);
    OfsetSonucu r = ofset(e, L1, Param{1.0}, 1.0, {2, -3});
    ASSERT_EQ(r.ogeler.size(), 4u);
    yakin(e.noktalar.at(e.cizgiler.at(r.ogeler[0])[1]), {5, -1});
    auto t = turler(e);
    EXPECT_EQ(std::count(t.begin(), t.end(), "teget_uc"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "nokta_cizgi"), 1);
    EXPECT_TRUE(coz(e, bos).basari);

    // A single arc away from its centre: a concentric copy and links through the centre.
    Eskiz y("y");
    const std::string m = y.nokta_ekle(0, 0), p = y.nokta_ekle(3, 0), q = y.nokta_ekle(0, 3);
    const std::string Y = y.yay_ekle(m, p, q);
    r = ofset(y, Y, Param{1.0}, 1.0, {5, 5});
    ASSERT_EQ(r.ogeler.size(), 3u);
    EXPECT_NEAR(y.yay_bilgisi(r.ogeler[0]).r, 4.0, 1e-12);
    EXPECT_EQ(y.yaylar.at(r.ogeler[0]).merkez, m);
    EXPECT_EQ(turler(y), (std::vector<std::string>{"egri_mesafe", "nokta_cizgide", "nokta_cizgide"}));
    sabitle(y, m);
    for (auto& k : y.kisitlar)
        if (k.tur == "egri_mesafe") k.param = Param{2.0};
    const CozumSonucu c2 = coz(y, bos);
    ASSERT_TRUE(c2.basari) << c2.ileti;
    EXPECT_NEAR(y.yay_bilgisi(r.ogeler[0]).r, y.yay_bilgisi(Y).r + 2.0, 1e-7);
}
