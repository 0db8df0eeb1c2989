#include "tesmar_ortak/hesap/disli.h"

#include "yardim.h"

#include <numbers>

using namespace tesmar_ortak::hesap::disli;
using hesap_test::hata_metni;

namespace {
double derece(double r) { return r * 180.0 / std::numbers::pi; }
}  // namespace

TEST(Evolvent, InvVeTersi) {
    const double a20 = 0.3490658503988659;
    EXPECT_EQ(inv(a20), 0.014904383867336446);
    EXPECT_NEAR(ainv(inv(a20)), a20, 1e-15);
    EXPECT_NEAR(ainv(0.5), 0.9750171932641265, 1e-15);
    EXPECT_NEAR(ainv(5), 1.41618434392384, 1e-14);
    const std::string m = "Kavrama açısı hesaplanamadı (profil kaydırma toplamı çok küçük).";
    EXPECT_EQ(hata_metni([] { ainv(0); }), m);
    EXPECT_EQ(hata_metni([] { ainv(-1e-3); }), m);
}

TEST(Evolvent, IkiliVeTablolar) {
    EXPECT_EQ(ikili("b", 20), std::make_pair(Deger(20), Deger(20)));
    EXPECT_EQ(ikili("b", Deger::liste({20, 25})), std::make_pair(Deger(20), Deger(25)));
    EXPECT_EQ(ikili("m", "islah"), std::make_pair(Deger("islah"), Deger("islah")));
    EXPECT_EQ(ikili("m", Deger()), std::make_pair(Deger(), Deger()));
    for (const Deger& v : {Deger::liste({20}), Deger::liste({20, 25, 30}), Deger::liste({})})
        EXPECT_EQ(hata_metni([&] { ikili("Rz_dib", v); }), "Rz_dib: iki dişli için iki değer verin.");
    EXPECT_STREQ(MALZEMELER[0].anahtar, "sementasyon");
    EXPECT_STREQ(MALZEMELER[2].anahtar, "islah");
    EXPECT_EQ(K1_YONTEM_C.front().kalite, 3);
    EXPECT_EQ(K1_YONTEM_C.back().kalite, 12);
}

TEST(Geometri, DuzDisliOrnegi) {
    Geometri g(2, 20, 40, 20);
    const std::pair<double, double> beklenen[] = {
        {g.d1, 40},       {g.d2, 80},       {g.db1, 37.588},  {g.db2, 75.175},  {g.a, 60},       {g.aw, 60},
        {g.da1, 44},      {g.da2, 84},      {g.df1, 35},      {g.df2, 75},      {g.dw1, 40},      {g.dw2, 80},
        {g.pbt, 5.904},   {g.ga, 9.655},    {g.eps_a, 1.635}, {g.eps_g, 1.635}, {g.dNf1, 37.756}, {g.dNf2, 77.340},
        {g.uzun1, 1.782}, {g.uzun2, 9.085}, {g.dFf1, 37.640}, {g.yuv1, 0.993},  {g.dFf2, 76.791}, {g.yuv2, 7.833},
        {g.xmin1, -0.170}, {g.xmin2, -1.340}, {g.sa1, 1.390}, {g.sa2, 1.521},   {g.zn(20), 20},
    };
    for (size_t i = 0; i < std::size(beklenen); ++i) EXPECT_NEAR(beklenen[i].first, beklenen[i].second, 6e-4) << i;
    EXPECT_NEAR(derece(g.awt), 20, 1e-9);
    EXPECT_EQ(g.k, 0);
    EXPECT_EQ(g.eps_b, 0);
}

TEST(Geometri, HelisDisliVeKaydirma) {
    Geometri g(3, 17, 53, 30, 15, 0.3, -0.1);
    const std::pair<double, double> beklenen[] = {
        {derece(g.at), 20.647}, {derece(g.bb), 14.076}, {g.mt, 3.10583}, {g.u, 3.11765},  {g.d1, 52.799},
        {g.d2, 164.609},        {derece(g.awt), 21.451}, {g.a, 108.704}, {g.aw, 109.293}, {g.k, 0.00368},
        {g.da1, 60.577},        {g.da2, 169.987},       {g.df1, 47.099}, {g.df2, 156.509}, {g.eps_a, 1.479},
        {g.eps_b, 0.824},       {g.eps_g, 2.302},       {g.sa1, 1.697},  {g.sa2, 2.403},  {g.zn(17), 18.706},
    };
    for (size_t i = 0; i < std::size(beklenen); ++i)
        EXPECT_NEAR(beklenen[i].first, beklenen[i].second, std::abs(beklenen[i].second) * 2e-4 + 6e-4) << i;
    Geometri ters(3, 17, 53, 30, -15, 0.3, -0.1);
    EXPECT_EQ(ters.eps_g, g.eps_g);
    EXPECT_EQ(ters.sa2, g.sa2);

    Geometri alt(2, 12, 30, 20);
    EXPECT_NEAR(alt.yuv1, -1.743, 5e-4);
    EXPECT_EQ(alt.dFf1, alt.db1);
    EXPECT_NEAR(alt.db1, 22.553, 5e-4);
    EXPECT_NEAR(alt.xmin1, 0.298, 5e-4);
    EXPECT_NEAR(alt.uzun1, -0.777, 5e-4);
    EXPECT_NEAR(alt.dNf1, 22.606, 5e-4);
    EXPECT_NO_THROW(Geometri(2, 5, 40, 20));

    Geometri k(2, 20, 40, 20, 0, 0.5, 0.5);
    EXPECT_NEAR(derece(k.awt), 24.197, 5e-4);
    EXPECT_NEAR(k.aw, 61.812, 5e-4);
    EXPECT_NEAR(k.k, 0.0939, 5e-5);
    EXPECT_NEAR(k.da1, 45.624, 5e-4);
    Geometri kk(2, 20, 40, 20, 0, 0.5, 0.5, 20.0, 1.0, 1.25, 0.38, false);
    EXPECT_EQ(kk.k, 0);
    EXPECT_NEAR(kk.da1, 46, 1e-12);
    EXPECT_NEAR(kk.da2, 86, 1e-12);
    Geometri zit(2, 20, 40, 20, 0, 0.3, -0.3);
    EXPECT_NEAR(zit.aw, zit.a, 1e-9);
    EXPECT_GE(zit.k, 0);
}

TEST(Geometri, GirdiSinirlari) {
    auto g = [](std::initializer_list<std::pair<int, Deger>> degisen) {
        std::vector<Deger> v = {2, 20, 40, 20, 0.0, 0.0, 0.0, 20.0, 1.0, 1.25, 0.38};
        for (const auto& [i, d] : degisen) v[static_cast<size_t>(i)] = d;
        return hata_metni([&] { Geometri(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]); });
    };
    const std::string yok = "<hata yok>";
    struct {
        std::string sonuc, beklenen;
    } durumlar[] = {
        {g({{1, 5}}), yok},
        {g({{1, 4}}), "Diş sayısı en az 5 olmalı."},
        {g({{1, 20.5}}), "Diş sayıları tam sayı olmalı."},
        {g({{1, 20.0}}), yok},
        {g({{1, true}}), "z1 sıfırdan büyük bir sayı olmalı (verilen: True)."},
        {g({{2, -40}}), "z2 sıfırdan büyük bir sayı olmalı (verilen: -40)."},
        {g({{4, "15"}}), "beta bir sayı olmalı (verilen: '15')."},
        {g({{4, 44.9}}), yok},
        {g({{4, -44.9}}), yok},
        {g({{4, 45}}), "Helis açısı 0–45° arasında olmalı."},
        {g({{4, -45}}), "Helis açısı 0–45° arasında olmalı."},
        {g({{7, 10}}), yok},
        {g({{7, 30}}), yok},
        {g({{7, 9.9}}), "Kavrama açısı 10–30° arasında olmalı."},
        {g({{7, 30.1}}), "Kavrama açısı 10–30° arasında olmalı."},
        {g({{9, 1.0}}), "Diş dibi yüksekliği h_fP baş yüksekliği h_aP'den büyük olmalı."},
        {g({{10, 0}}), yok},
        {g({{10, 0.75}}), "Takım ucu yuvarlatması ρ_fP uygun değil."},
        {g({{5, -0.65}, {6, -0.65}}), "Kavrama açısı hesaplanamadı (profil kaydırma toplamı çok küçük)."},
        // A tip inside the base circle is refused with its own sentence instead of a NaN geometry.
        {g({{5, -1.7}, {6, 1.7}}), "Dişli 1'in uç dairesi temel dairesinin içinde kalıyor (profil kaydırma çok küçük)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(d.sonuc, d.beklenen);
}

TEST(BicimKatsayilari, DuzDisliOrnegi) {
    Geometri g(2, 20, 40, 20);
    BicimKatsayilari k1 = bicim_katsayilari(g, 1);
    const std::pair<double, double> b1[] = {{k1.zn, 20},          {k1.theta, 0.80591}, {k1.sFn, 3.8895},
                                            {k1.rhoF, 1.1459},    {k1.hFe, 1.9856},    {k1.alfa_Fen, 0.31552},
                                            {k1.den, 40.610},     {k1.YF, 1.5934},     {k1.YS, 1.8160}};
    for (size_t i = 0; i < std::size(b1); ++i) EXPECT_NEAR(b1[i].first, b1[i].second, 6e-5 * std::abs(b1[i].second)) << i;
    EXPECT_NEAR(k1.eps_an, g.eps_a, 1e-15);
    BicimKatsayilari k2 = bicim_katsayilari(g, 2);
    const std::pair<double, double> b2[] = {{k2.zn, 40},       {k2.sFn, 4.2605}, {k2.rhoF, 1.0592},
                                            {k2.hFe, 2.0902},  {k2.YF, 1.3841},  {k2.YS, 1.9752}};
    for (size_t i = 0; i < std::size(b2); ++i) EXPECT_NEAR(b2[i].first, b2[i].second, 6e-5 * std::abs(b2[i].second)) << i;
    EXPECT_EQ(bicim_katsayilari(g, 0).YF, k2.YF);
    BicimKatsayilari e = bicim_katsayilari(g, 1, -0.05);
    EXPECT_NEAR(e.sFn, 3.8300, 5e-5);
    EXPECT_NEAR(e.hFe, 2.0847, 5e-5);
    EXPECT_NEAR(e.YF, 1.7242, 5e-5);
    EXPECT_NEAR(e.YS, 1.7500, 5e-5);
    EXPECT_EQ(e.den, k1.den);
    EXPECT_EQ(e.zn, k1.zn);
    BicimKatsayilari ayni = bicim_katsayilari(g, 1, 0.0);
    EXPECT_EQ(ayni.YF, k1.YF);
    EXPECT_EQ(hata_metni([&] { bicim_katsayilari(g, 1, "x"); }), "x_imalat bir sayı olmalı (verilen: 'x').");
    // A manufacturing shift far outside the method's domain gives an input error, not NaN factors.
    EXPECT_EQ(hata_metni([&] { bicim_katsayilari(g, 1, -20.0); }),
              "Dişli 1 için diş dibi biçim katsayıları hesaplanamadı: geometri yöntem B'nin geçerli olduğu aralığın dışında.");
}

TEST(DinamikKatsayi, YontemC) {
    Geometri duz(2, 20, 40, 20);
    auto [kv, u] = kv_yontem_c(duz, 1000, 20, 1.25, 7, 5);
    EXPECT_NEAR(kv, 1.45013, 5e-6);
    EXPECT_TRUE(u.empty());
    // Load below 100 N/mm counts as 100 N/mm.
    EXPECT_EQ(kv_yontem_c(duz, 1000, 20, 1.25, 7.0, 5).first, kv_yontem_c(duz, 1600, 20, 1.25, 7, 5).first);
    Geometri helis(3, 17, 51, 30, 15);
    EXPECT_NEAR(helis.eps_b, 0.82385, 5e-6);
    EXPECT_NEAR(kv_yontem_c(helis, 5000, 30, 1.0, 6, 8).first, 1.19127, 5e-6);

    const std::string derece_disi = "Doğruluk sınıfı (ISO 1328-1) 3–12 arasında olmalı.";
    for (const Deger& k : {Deger(2), Deger(13), Deger(7.5), Deger(true), Deger("7")})
        EXPECT_EQ(hata_metni([&] { kv_yontem_c(duz, 1000, 20, 1, k, 5); }), derece_disi) << k.literal();

    const std::string metin =
        "K_v yöntem C bu dişlide geçerli değil (v·z1/100·√(u²/(1+u²)) < 10 m/s, z1 < 50, β ≤ 30° gerekir): K_v'yi "
        "ayrıntılı yöntemle bulup girin.";
    // S = v·z1/100·√(u²/(1+u²)); u = 2 gives √0.8.
    const double k = std::sqrt(0.8);
    Geometri z60(2, 60, 120, 20, 0);
    struct {
        const Geometri* g;
        double v;
        bool uyari;
        bool bir;  // K_v held at 1
    } durumlar[] = {
        {&z60, 2.99 / (0.6 * k), false, false},
        {&z60, 3.0 / (0.6 * k), true, false},
        {&duz, 2.9 / (0.2 * k), false, false},
        // 5.8 < S < 10 with z1 < 50 and β ≤ 30°: the formula falls below 1 (S 7 gives about 0.14,
        // S 9 about −1.95); the factor stays 1 and the warning says the method does not hold.
        {&duz, 7.0 / (0.2 * k), true, true},
        {&duz, 9.0 / (0.2 * k), true, true},
        {&duz, 10.0 / (0.2 * k), true, true},
    };
    for (const auto& d : durumlar) {
        auto [kv2, u2] = kv_yontem_c(*d.g, 1000, 20, 1.0, 7, d.v);
        EXPECT_EQ(u2.size(), d.uyari ? 1u : 0u) << d.v;
        if (d.uyari) {
            EXPECT_EQ(u2[0].kod, "kv_gecersiz");
            EXPECT_EQ(u2[0].metin, metin);
        }
        if (d.bir) EXPECT_EQ(kv2, 1.0) << d.v;
        else EXPECT_GE(kv2, 1.0);
    }
}

TEST(EtkiKatsayilari, TamDegerler) {
    EXPECT_EQ(czl(800), 0.83);
    EXPECT_EQ(czl(850), 0.83);
    EXPECT_EQ(czl(1000), 0.8642857142857142);
    EXPECT_NEAR(czl(1200), 0.91, 1e-15);
    EXPECT_EQ(czl(1500), 0.91);
    EXPECT_EQ(zl(1500, 100), 0.9658001116002232);
    EXPECT_EQ(zl(1000, 220), 1.030154541551981);
    EXPECT_NEAR(zv(1000, 10), 1, 1e-15);
    EXPECT_EQ(zv(1500, 2), 0.9641565025531986);
    EXPECT_EQ(zv(1500, 20), 1.0203696114115064);
    EXPECT_EQ(zr(900, 3), 1.0);
    EXPECT_EQ(zr(1500, 6), 0.9460576467255959);
    EXPECT_EQ(zr(1000, 1.5), 1.086734862526058);
    const std::tuple<const char*, double, double> y[] = {{"Eh", 5, 1.0},  {"St", 5, 1.0},   {"Eh", 10, 0.95},
                                                         {"St", 10, 0.97}, {"Eh", 25, 0.8}, {"St", 30, 0.85}};
    for (const auto& [grup, mn, b] : y) EXPECT_NEAR(yx(grup, mn), b, 1e-15) << grup << mn;
    EXPECT_EQ(yrrelt(1, 0.5), 1.12);
    EXPECT_EQ(yrrelt(2, 0.5), 1.07);
    EXPECT_EQ(yrrelt(3, 0.5), 1.025);
    EXPECT_EQ(yrrelt(1, 10), 1.0016507255538354);
    EXPECT_EQ(yrrelt(2, 10), 1.0009984033988903);
    EXPECT_EQ(yrrelt(3, 10), 0.9943578488876694);
    EXPECT_EQ(yrrelt(1, 1), 1.1070318383183009);
    const std::pair<double, double> r[] = {{400, 0.0281}, {500, 0.0281}, {700, 0.0129}, {900, 0.0039},
                                           {1000, 0.0014}, {1200, 0.0014}, {600, 0.0194}};
    for (const auto& [Re, rho] : r) EXPECT_NEAR(rho_islah(Re), rho, 1e-15) << Re;
}
