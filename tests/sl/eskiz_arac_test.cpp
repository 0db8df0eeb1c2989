// Sketch fillet, chamfer, trim and extend: worked examples, refusals that
// leave the sketch untouched, and a solve after each tool.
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

bool kisit_var(const Eskiz& e, const std::string& tur, const std::vector<std::string>& ogeler) {
    for (const auto& k : e.kisitlar)
        if (k.tur == tur && k.ogeler == ogeler) return true;
    return false;
}

// Points made in reading order (argument order is unspecified in C++).
std::string cizgi(Eskiz& e, Nokta a, Nokta b) {
    const std::string p = e.nokta_ekle(a[0], a[1]);
    const std::string q = e.nokta_ekle(b[0], b[1]);
    return e.cizgi_ekle(p, q);
}

double uzunluk(const Eskiz& e, const std::string& c) {
    const Cizgi& l = e.cizgiler.at(c);
    const Nokta a = e.noktalar.at(l[0]), b = e.noktalar.at(l[1]);
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

// An L corner at the origin: N1 (0, 0), C4 to (10, 0), C5 to (0, 20).
Eskiz l_kose(double x = 10, double y = 20) {
    Eskiz e("l");
    const std::string p = e.nokta_ekle(0, 0), a = e.nokta_ekle(x, 0), b = e.nokta_ekle(0, y);
    e.cizgi_ekle(p, a);
    e.cizgi_ekle(p, b);
    return e;
}

double nokta_dogru(const Eskiz& e, const std::string& p, const std::string& c) {
    const Cizgi& l = e.cizgiler.at(c);
    const Nokta a = e.noktalar.at(l[0]), b = e.noktalar.at(l[1]), q = e.noktalar.at(p);
    return std::abs((b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0])) / uzunluk(e, c);
}

}  // namespace

TEST(EskizRadyus, OrnekKoseVeCozum) {
    Eskiz e = l_kose();
    e.sayac = 12;
    e.kisit_ekle("uzunluk", {"C4"}, {Param{10.0}});
    e.kisit_ekle("esit", {"C4", "C5"});
    const RadyusSonucu r = radyus_ekle(e, "N1", Param{2.0}, 2.0);
    EXPECT_EQ(r.yay, "Y16");
    EXPECT_EQ(r.sanal_kose, "N1");
    yakin(e.noktalar.at("N13"), {2, 0});
    yakin(e.noktalar.at("N14"), {0, 2});
    yakin(e.noktalar.at("N15"), {2, 2});
    EXPECT_EQ(e.yaylar.at("Y16"), (Yay{"N15", "N14", "N13"}));  // clockwise pair: t2 -> t1
    EXPECT_EQ(e.cizgiler.at("C4"), (Cizgi{"N13", "N2"}));
    EXPECT_EQ(e.cizgiler.at("C5"), (Cizgi{"N14", "N3"}));
    EXPECT_EQ(r.bildirim, (std::vector<std::string>{"C4 çizgisindeki eşit kısıtı artık kısalan çizgiye uygulanır",
                                                    "C5 çizgisindeki eşit kısıtı artık kısalan çizgiye uygulanır"}));
    EXPECT_EQ(e.kisitlar[0].tur, "mesafe");
    EXPECT_EQ(e.kisitlar[0].ogeler, (std::vector<std::string>{"N2", "N1"}));
    EXPECT_TRUE(e.yardimci.count("N1"));
    EXPECT_TRUE(kisit_var(e, "teget_uc", {"C4", "Y16", "N13"}));
    EXPECT_TRUE(kisit_var(e, "yaricap", {"Y16"}));
    // The radius dimension drives the arc; the old corner stays on both lines.
    Eskiz c = e;
    for (auto& k : c.kisitlar)
        if (k.tur == "yaricap") k.param = Param{3.0};
    sabitle(c, "N1");
    const CozumSonucu s = coz(c, bos);
    ASSERT_TRUE(s.basari) << s.ileti;
    EXPECT_NEAR(c.yay_bilgisi("Y16").r, 3.0, 1e-7);
    EXPECT_NEAR(nokta_dogru(c, "N1", "C4"), 0.0, 1e-7);
    EXPECT_NEAR(nokta_dogru(c, "N1", "C5"), 0.0, 1e-7);
    // The same corner with the other line first: the same arc, drawn the other way.
    Eskiz f("f");
    const std::string p = f.nokta_ekle(0, 0), a = f.nokta_ekle(10, 0), b = f.nokta_ekle(0, 20);
    f.cizgi_ekle(p, b);
    f.cizgi_ekle(p, a);
    const RadyusSonucu r2 = radyus_ekle(f, p, Param{2.0}, 2.0);
    const Yay& y = f.yaylar.at(r2.yay);
    yakin(f.noktalar.at(y.bas), {0, 2});
    yakin(f.noktalar.at(y.son), {2, 0});
}

TEST(EskizRadyus, Retler) {
    Eskiz e("u");
    const std::string p = e.nokta_ekle(0, 0), a = e.nokta_ekle(10, 0);
    const std::string b = e.nokta_ekle(10 * std::cos(PI / 3), 10 * std::sin(PI / 3));
    e.cizgi_ekle(p, a);
    e.cizgi_ekle(p, b);
    auto radyus = [&](double R) { return [&, R](Eskiz& s) { radyus_ekle(s, p, Param{R}, R); }; };
    degismez(e, radyus(7.5), "R 7,5 mm bu köşeye sığmaz — çizgiler kısa (en çok ≈ 5,77 mm)");
    for (double R : {0.0, -1.0, std::nan(""), HUGE_VAL}) degismez(e, radyus(R), "Yarıçap sıfırdan büyük olmalı");
    degismez(e, [](Eskiz& s) { radyus_ekle(s, "YOK", std::nullopt, 1); }, "Köşe noktası bulunamadı");
    degismez(e, [&](Eskiz& s) { radyus_ekle(s, a, std::nullopt, 1); },
             "Radyüs / pah yalnız iki çizginin buluştuğu köşeye uygulanır (bu noktada 1 çizgi var)");
    e.cizgi_ekle(p, e.nokta_ekle(-5, -5));
    degismez(e, radyus(1), "Radyüs / pah yalnız iki çizginin buluştuğu köşeye uygulanır (bu noktada 3 çizgi var)");
    // A construction line does not count; a non-construction arc end does.
    e.yardimci.insert(e.cizgiler.adlar().back());
    e.yay_ekle(e.nokta_ekle(-3, 0), p, e.nokta_ekle(-6, 0));
    degismez(e, radyus(1),
             "Radyüs / pah yalnız iki çizginin buluştuğu köşeye uygulanır (bu noktada 2 çizgi ve yay var)");
    Eskiz d("d");
    const std::string q = d.nokta_ekle(0, 0);
    d.cizgi_ekle(q, d.nokta_ekle(10, 0));
    d.cizgi_ekle(q, d.nokta_ekle(-10, 0.05));
    degismez(d, [&](Eskiz& s) { radyus_ekle(s, q, std::nullopt, 1); }, "İki çizgi aynı doğrultuda — köşe yok");
}

TEST(EskizKose, CakisikUclarVeKisaltma) {
    Eskiz e("k");
    const std::string p1 = e.nokta_ekle(0, 0), a = e.nokta_ekle(20, 0);
    const std::string p2 = e.nokta_ekle(0, 0), b = e.nokta_ekle(0, 20);
    const std::string L1 = e.cizgi_ekle(p1, a), L2 = e.cizgi_ekle(b, p2);
    e.kisit_ekle("cakisik", {p1, p2});
    const Kose k = kose(e, p2);
    EXPECT_EQ(k.L1, L1);
    EXPECT_EQ(k.P1, p1);
    EXPECT_EQ(k.P2, p2);
    EXPECT_EQ(k.B, b);
    e.kisit_ekle("uzunluk", {L2}, {Param{std::string("H")}});
    e.kisit_ekle("orta_nokta", {"N9", L2});
    const PahSonucu s = pah_ekle(e, p2, Param{5.0}, 5.0);
    yakin(e.noktalar.at(e.cizgiler.at(s.cizgi)[0]), {5, 0});
    yakin(e.noktalar.at(e.cizgiler.at(s.cizgi)[1]), {0, 5});
    EXPECT_EQ(e.cizgiler.at(L2)[0], b);  // the order of the ends stays
    EXPECT_EQ(s.sanal_kose, p1);
    EXPECT_TRUE(e.yardimci.count(p1) && e.yardimci.count(p2));
    EXPECT_TRUE(kisit_var(e, "mesafe", {b, p1}));
    EXPECT_EQ(e.kisitlar[1].param, (std::optional<Param>{std::string("H")}));
    EXPECT_EQ(s.bildirim,
              (std::vector<std::string>{L2 + " çizgisindeki orta nokta kısıtı artık kısalan çizgiye uygulanır"}));
}

TEST(EskizPah, OrnekRetlerVeCozum) {
    Eskiz e = l_kose(20, 20);
    degismez(e, [](Eskiz& s) { pah_ekle(s, "N1", Param{0.0}, 0.0); }, "Pah mesafesi sıfırdan büyük olmalı");
    degismez(e, [](Eskiz& s) { pah_ekle(s, "N1", Param{5.0}, 5.0, Param{25.0}, 25.0); },
             "Pah 25 mm bu köşeye sığmaz — çizgi 20 mm");
    // Side 1 is checked first, both its tests before side 2.
    degismez(e, [](Eskiz& s) { pah_ekle(s, "N1", Param{30.0}, 30.0, Param{-1.0}, -1.0); },
             "Pah 30 mm bu köşeye sığmaz — çizgi 20 mm");
    Eskiz kisa = l_kose(10.04, 20);
    degismez(kisa, [](Eskiz& s) { pah_ekle(s, "N1", Param{12.5}, 12.5); }, "Pah 12,5 mm bu köşeye sığmaz — çizgi 10 mm");
    const PahSonucu s = pah_ekle(e, "N1", Param{5.0}, 5.0, Param{std::string("P")}, 3.0);
    EXPECT_EQ(s.cizgi, "C8");
    yakin(e.noktalar.at("N6"), {5, 0});
    yakin(e.noktalar.at("N7"), {0, 3});
    EXPECT_TRUE(kisit_var(e, "nokta_cizgide", {"N1", "C4"}));
    EXPECT_TRUE(kisit_var(e, "nokta_cizgide", {"N1", "C5"}));
    sabitle(e, "N1");
    const CozumSonucu r = coz(e, {{"P", 4.0}});
    ASSERT_TRUE(r.basari) << r.ileti;
    const Nokta n1 = e.noktalar.at("N1");
    const Nokta t2 = e.noktalar.at("N7");
    EXPECT_NEAR(std::hypot(t2[0] - n1[0], t2[1] - n1[1]), 4.0, 1e-7);  // the chamfer follows its parameter
}

TEST(EskizKesen, DogruCemberVeAci) {
    struct D {
        Nokta a, b;
        double r;
        std::vector<double> t;
    };
    for (const D& d : std::vector<D>{{{-2, 0}, {2, 0}, 1, {0.25, 0.75}},
                                     {{-1, 1}, {1, 1}, 1, {0.5}},
                                     {{-1, 2}, {1, 2}, 1, {}},
                                     {{2, 0}, {3, 0}, 1, {-3, -1}},
                                     {{1, 1}, {1, 1}, 1, {}}}) {
        const auto t = dogru_cember_t(d.a, d.b, {0, 0}, d.r);
        ASSERT_EQ(t.size(), d.t.size());
        for (std::size_t i = 0; i < t.size(); ++i) EXPECT_DOUBLE_EQ(t[i], d.t[i]);
    }
    EXPECT_TRUE(acida(PI / 2 + 5e-10, 0, PI / 2));
    EXPECT_FALSE(acida(PI / 2 + 2e-9, 0, PI / 2));
    EXPECT_TRUE(acida(-5e-13, 0, PI / 2));
    EXPECT_FALSE(acida(-1e-11, 0, PI / 2));
    EXPECT_TRUE(acida(-3 * PI / 4, 3 * PI / 4, 5 * PI / 4));
    EXPECT_FALSE(acida(0, 3 * PI / 4, 5 * PI / 4));
    EXPECT_TRUE(acida(-PI, 0, 2 * PI));
    EXPECT_FALSE(acida(std::nan(""), 0, 2 * PI));

    Eskiz e("k");
    const std::string L = cizgi(e, {0, 0}, {10, 0});
    cizgi(e, {4, -1}, {4, 1});
    const std::string M = e.cember_ekle(e.nokta_ekle(5, 0), 6);
    cizgi(e, {-20, 3}, {20, 3});  // parallel to L
    auto k = cizgide_kesisimler(e, L);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<0>(k[0]), 0.4);
    k = cizgide_kesisimler(e, L, true);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_DOUBLE_EQ(std::get<0>(k[0]), -0.1);
    EXPECT_EQ(std::get<1>(k[2]), M);
    const auto ek = egride_kesisimler(e, M);
    // Only the long line reaches the circle; L and the short line stop short.
    ASSERT_EQ(ek.liste.size(), 2u);
    EXPECT_DOUBLE_EQ(ek.r, 6);
    EXPECT_NEAR(std::get<0>(ek.liste[0]), std::atan2(3, std::sqrt(27.0)), 1e-12);
    EXPECT_NEAR(std::get<0>(ek.liste[1]), PI - std::atan2(3, std::sqrt(27.0)), 1e-12);
}

TEST(EskizBudama, CizgiKisaltmaBolmeSilme) {
    // Two crossing lines trimmed in turn end on one shared point.
    Eskiz e("b");
    const std::string L1 = cizgi(e, {0, 0}, {10, 0});
    const std::string L2 = cizgi(e, {5, -5}, {5, 5});
    e.kisit_ekle("uzunluk", {L1}, {Param{10.0}});
    BudamaSonucu r = budama(e, L1, {8, 0});
    EXPECT_EQ(r.sonuc, "kisaldi");
    EXPECT_EQ(r.bildirim, (std::vector<std::string>{L1 + ": uzunluk ölçüsü kalktı (öğenin boyu değişti)"}));
    EXPECT_FALSE(e.noktalar.icerir("N2"));
    const std::string X = e.cizgiler.at(L1)[1];
    EXPECT_TRUE(kisit_var(e, "nokta_cizgide", {X, L2}));
    r = budama(e, L2, {5, 4});
    EXPECT_EQ(r.sonuc, "kisaldi");
    EXPECT_EQ(e.cizgiler.at(L2)[1], X);
    EXPECT_TRUE(e.kisitlar.empty());
    ASSERT_TRUE(coz(e, bos).basari);

    // Split: a line with its own horizontal constraint hands it on.
    Eskiz s("s");
    const std::string L = cizgi(s, {0, 0}, {10, 0});
    cizgi(s, {3, -1}, {3, 1});
    cizgi(s, {7, -1}, {7, 1});
    Eskiz s2 = s;
    s.kisit_ekle("yatay", {L});
    r = budama(s, L, {5, 0.2});
    ASSERT_EQ(r.sonuc, "bolundu");
    ASSERT_TRUE(r.yeni);
    EXPECT_TRUE(kisit_var(s, "yatay", {*r.yeni}));
    EXPECT_FALSE(kisit_var(s, "paralel", {L, *r.yeni}));
    yakin(s.noktalar.at(s.cizgiler.at(L)[1]), {3, 0});
    yakin(s.noktalar.at(s.cizgiler.at(*r.yeni)[0]), {7, 0});
    r = budama(s2, L, {5, 0.2});
    EXPECT_TRUE(kisit_var(s2, "paralel", {L, *r.yeni}));
    EXPECT_TRUE(kisit_var(s2, "nokta_cizgide", {s2.cizgiler.at(*r.yeni)[0], L}));
    for (Eskiz* k : {&s, &s2}) {
        const CozumSonucu c = coz(*k, bos);
        EXPECT_TRUE(c.basari) << c.ileti;
    }

    // A side of a closed rectangle touches others only at its own ends.
    Eskiz d("d");
    const auto c = d.dikdortgen(0, 0, 10, 5).second;
    r = budama(d, c[0], {5, 0});
    EXPECT_EQ(r.sonuc, "silindi");
    EXPECT_EQ(r.bildirim, (std::vector<std::string>{c[0] + " hiçbir öğeyi kesmiyor — silindi"}));
    EXPECT_FALSE(d.cizgiler.icerir(c[0]));
}

TEST(EskizBudama, CemberVeYay) {
    Eskiz e("m");
    const std::string m = e.nokta_ekle(0, 0);
    const std::string M = e.cember_ekle(m, 5);
    e.kisit_ekle("cap", {M}, {Param{10.0}});
    cizgi(e, {-10, 0}, {10, 0});
    BudamaSonucu r = budama(e, M, {0, 5});
    EXPECT_EQ(r.sonuc, "yay");
    ASSERT_TRUE(e.yaylar.icerir(M));
    EXPECT_FALSE(e.cemberler.icerir(M));
    const YayBilgisi y = e.yay_bilgisi(M);  // the upper half went
    EXPECT_NEAR(y.a0, PI, 1e-12);
    EXPECT_NEAR(y.a1, 2 * PI, 1e-12);
    EXPECT_TRUE(kisit_var(e, "cap", {M}));
    const CozumSonucu c = coz(e, bos);
    EXPECT_TRUE(c.basari) << c.ileti;

    // Arc split by two lines: the pieces share the centre and are held equal.
    Eskiz a("a");
    const std::string ym = a.nokta_ekle(0, 0);
    const std::string Y = a.yay_ekle(ym, a.nokta_ekle(5, 0), a.nokta_ekle(-5, 0));
    cizgi(a, {2, 0}, {2, 10});
    cizgi(a, {-2, 0}, {-2, 10});
    r = budama(a, Y, {0, 6});
    ASSERT_EQ(r.sonuc, "bolundu");
    EXPECT_EQ(a.yaylar.at(*r.yeni).merkez, ym);
    EXPECT_TRUE(kisit_var(a, "esit", {Y, *r.yeni}));
    EXPECT_TRUE(coz(a, bos).basari);

    Eskiz t("t");
    const std::string T = t.cember_ekle(t.nokta_ekle(0, 0), 5);
    cizgi(t, {-10, 5}, {10, 5});
    degismez(t, [&](Eskiz& s) { budama(s, T, {0, -5}); }, "Çemberi budamak için en az iki kesişim gerekli");
    t.elips_ekle(t.nokta_ekle(20, 0), t.nokta_ekle(23, 0), 2);
    degismez(t, [&](Eskiz& s) { budama(s, t.elipsler.adlar()[0], {0, 0}); }, "Budama elips ve spline'da henüz yok");
    degismez(t, [&](Eskiz& s) { budama(s, "YOK", {0, 0}); }, "Budanacak çizgi, çember ya da yay bulunamadı");
    const std::string z = t.nokta_ekle(1, 1);
    t.cizgi_ekle(z, z);
    degismez(t, [&](Eskiz& s) { budama(s, t.cizgiler.adlar().back(), {0, 0}); }, "Sıfır boylu çizgi budanamaz");
}

TEST(EskizUzatma, SinirlarVeRetler) {
    Eskiz e("u");
    const std::string L = cizgi(e, {0, 0}, {5, 0});
    const std::string S = cizgi(e, {10, -5}, {10, 5});
    cizgi(e, {20, -5}, {20, 5});
    e.kisit_ekle("uzunluk", {L}, {Param{5.0}});
    UzatmaSonucu r = uzatma(e, L, {4, 0});
    EXPECT_EQ(r.sinir, S);
    EXPECT_EQ(r.bildirim.size(), 1u);
    yakin(e.noktalar.at("N2"), {10, 0});
    EXPECT_TRUE(kisit_var(e, "nokta_cizgide", {"N2", S}));
    ASSERT_TRUE(coz(e, bos).basari);

    // Onto a boundary's end point: merged, one point fewer.
    Eskiz b("b");
    const std::string K = cizgi(b, {0, 0}, {5, 0});
    cizgi(b, {10, 0}, {10, 5});
    const std::size_t n = b.noktalar.size();
    uzatma(b, K, {5, 0});
    EXPECT_EQ(b.noktalar.size(), n - 1);
    EXPECT_EQ(b.cizgiler.at(K)[1], "N4");
    EXPECT_TRUE(b.kisitlar.empty());

    // An arc grows counter-clockwise from its end to the first boundary in its gap.
    Eskiz y("y");
    const std::string Y = y.yay_ekle(y.nokta_ekle(0, 0), y.nokta_ekle(5, 0), y.nokta_ekle(0, 5));
    cizgi(y, {-3, -10}, {-3, 10});
    uzatma(y, Y, {0, 5});
    yakin(y.noktalar.at(y.yaylar.at(Y).son), {-3, 4});
    EXPECT_TRUE(coz(y, bos).basari);

    Eskiz k = l_kose();
    degismez(k, [](Eskiz& s) { uzatma(s, "C4", {1, 0}); },
             "Bu uç başka bir öğeye bağlı — uzatılmaz (önce bağı kaldırın)");
    degismez(k, [](Eskiz& s) { uzatma(s, "C4", {9, 0}); }, "Uzatılacak yönde sınır yok");
    k.cember_ekle("N1", 3);
    degismez(k, [&](Eskiz& s) { uzatma(s, k.cemberler.adlar()[0], {9, 0}); }, "Yalnız çizgi ve yay uzatılır");
}

TEST(EskizBudamaDestek, UcNoktasiTemizlikVeSerbestUc) {
    Eskiz e("d");
    const std::string L = cizgi(e, {0, 0}, {10, 0});
    const std::string K = cizgi(e, {0, 5}, {10, 5});
    EXPECT_EQ(uc_noktasi(e, L, {10, 0.5e-7}), std::optional<std::string>("N2"));
    EXPECT_FALSE(uc_noktasi(e, L, {10, 1e-7}));
    // A new end off the cutter's ends: a point tied onto it.
    const std::string X = kesende_nokta(e, Kesisim{0.5, L, 5.0, 0.0});
    EXPECT_TRUE(kisit_var(e, "nokta_cizgide", {X, L}));
    EXPECT_EQ(kesende_nokta(e, Kesisim{0.0, L, 0.0, 0.0}), "N1");
    const std::string m = e.nokta_ekle(20, 0);
    const std::string M = e.cember_ekle(m, 2);
    const std::string Y = e.yay_ekle(m, e.nokta_ekle(23, 0), e.nokta_ekle(20, 3));
    e.kisit_ekle("nokta_egride", {m, Y});              // centre on its own arc: kept
    e.kisit_ekle("nokta_egride", {"N1", L});           // an end of that line: removed
    e.kisit_ekle("nokta_cizgide", {e.cizgiler.at(K)[0], K});  // an end of K: removed
    e.kisit_ekle("nokta_egride", {X, M});              // a circle has no ends: kept
    EXPECT_EQ(gereksiz_kisitlari_sil(e), 2);
    EXPECT_TRUE(kisit_var(e, "nokta_egride", {m, Y}));
    // Orphans: the origin, construction points and used points stay.
    const std::string yalniz = e.nokta_ekle(1, 1), yardimci_n = e.nokta_ekle(2, 2);
    e.yardimci.insert(yardimci_n);
    e.kisit_ekle("cakisik", {yalniz, "O"});
    for (const auto& p : {std::string("O"), yardimci_n, m, std::string("YOK")}) yetim_nokta_sil(e, p);
    EXPECT_TRUE(e.noktalar.icerir(yardimci_n) && e.noktalar.icerir(m));
    yetim_nokta_sil(e, yalniz);
    EXPECT_FALSE(e.noktalar.icerir(yalniz));
    EXPECT_FALSE(kisit_var(e, "cakisik", {yalniz, "O"}));
    // Only a dimension of the item alone drops.
    e.kisit_ekle("uzunluk", {K}, {Param{10.0}});
    e.kisit_ekle("mesafe", {K, L}, {Param{5.0}});
    EXPECT_EQ(olcu_dusur(e, K, {"uzunluk"}), (std::vector<std::string>{K + ": uzunluk ölçüsü kalktı (öğenin boyu değişti)"}));
    EXPECT_TRUE(kisit_var(e, "mesafe", {K, L}));
    EXPECT_TRUE(olcu_dusur(e, K, {"uzunluk"}).empty());
    // Free ends: used by one item only, never the origin.
    EXPECT_TRUE(uc_serbest_mi(e, L, "N2"));
    EXPECT_FALSE(uc_serbest_mi(e, Y, m));  // centre of a circle and of an arc
    const std::string P = cizgi(e, {10, 0}, {10, -3});
    e.birlestir(e.cizgiler.at(P)[0], "N2");
    EXPECT_FALSE(uc_serbest_mi(e, L, "N2"));
    EXPECT_FALSE(uc_serbest_mi(e, L, "O"));
}
