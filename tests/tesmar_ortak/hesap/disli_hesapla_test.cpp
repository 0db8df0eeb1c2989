#include "tesmar_ortak/hesap/disli.h"

#include "yardim.h"

using namespace tesmar_ortak::hesap::disli;
using hesap_test::anahtarlar;
using hesap_test::hata_metni;

namespace {

using Beklenen = std::vector<std::pair<std::string, double>>;

// Helical pair with profile shift, method C, oil, flank and one root roughness.
Argumanlar helis() {
    return {{"T1", 120},         {"n1", 1450},         {"mn", 3},         {"z1", 17},
            {"z2", 53},          {"b", Deger::liste({32, 30})}, {"sigma_Hlim", 1500}, {"sigma_Flim", 430},
            {"malzeme", "sementasyon"}, {"KA", 1.25},  {"KHb", 1.3},       {"KHa", 1.1},
            {"kalite", 6},       {"beta", 15},         {"x1", 0.3},        {"x2", -0.1},
            {"nu40", 220},       {"Rz_yanak", 4},      {"Rz_dib", Deger::liste({8, Deger()})},
            {"SHmin", 1.0},      {"SFmin", 1.4}};
}

// Spur pair of through-hardened steel with a given K_v; gear 2 below the Re table.
Argumanlar duz() {
    return {{"T1", 60},
            {"n1", 960},
            {"mn", 2},
            {"z1", 20},
            {"z2", 40},
            {"b", 20},
            {"sigma_Hlim", Deger::liste({700, 650})},
            {"sigma_Flim", Deger::liste({300, 280})},
            {"malzeme", Deger::liste({"islah", "islah"})},
            {"Re", Deger::liste({700, 450})},
            {"KA", 1.0},
            {"KHb", 1.2},
            {"KHa", 1.3},
            {"Kv", 1.1},
            {"x_imalat", Deger::liste({-0.05, Deger()})},
            {"SHmin", 1.2},
            {"SFmin", 1.5}};
}

Argumanlar ile(Argumanlar a, std::initializer_list<std::pair<const char*, Deger>> degisen,
               std::initializer_list<const char*> silinen = {}) {
    for (const auto& [k, v] : degisen) a.koy(k, v);
    for (const char* k : silinen) a.sil(k);
    return a;
}

// Full-precision values worked out independently from the published formulas.
const Beklenen HELIS = {
        {"d1", 52.799085200914234},
        {"d2", 164.6089126852032},
        {"da1", 60.57700684583236},
        {"da2", 169.98683433012133},
        {"df1", 47.09908520091423},
        {"df2", 156.5089126852032},
        {"aw", 109.29295976551776},
        {"k", 0.003679725846978954},
        {"alfa_wt", 21.451334064763945},
        {"eps_a", 1.4786091736602758},
        {"eps_b", 0.8238466078878076},
        {"eps_g", 2.3024557815480833},
        {"sa1", 1.6972430255451032},
        {"sa2", 2.403271390250665},
        {"Ft", 4545.533300183851},
        {"v", 4.008602772766799},
        {"KA", 1.25},
        {"Kv", 1.098202884051931},
        {"KHb", 1.3},
        {"KFb", 1.2284597085710685},
        {"KHa", 1.1},
        {"KFa", 1.1},
        {"ZH", 2.3744764463227352},
        {"ZE", 189.81170043756651},
        {"Zeps", 0.8397780864697084},
        {"Zbeta", 1.0174852236814464},
        {"ZB", 1.0092959825452494},
        {"ZD", 1.0},
        {"sigma_H0", 749.7443043992536},
        {"ZL1", 1.0199972222923663},
        {"Zv1", 0.9772400951033346},
        {"ZR1", 0.9692559294174402},
        {"sigma_H1", 1060.2201037051796},
        {"sigma_HG1", 1449.2055611150308},
        {"SH1", 1.3668912295196567},
        {"ZL2", 1.0199972222923663},
        {"Zv2", 0.9772400951033346},
        {"ZR2", 0.9692559294174402},
        {"sigma_H2", 1050.4550915099348},
        {"sigma_HG2", 1449.2055611150308},
        {"SH2", 1.379597826530526},
        {"Ybeta", 0.8970191740140241},
        {"YF1", 1.3033864108919626},
        {"YS1", 2.0959994581787393},
        {"sFn1", 6.28153993155319},
        {"rhoF1", 1.4308287378638114},
        {"hFe1", 2.8930209747066646},
        {"Yd1", 0.9970462384394534},
        {"YR1", 1.0150083329433912},
        {"YX1", 1.0},
        {"sigma_F01", 116.03251128318317},
        {"sigma_F1", 215.24143893270912},
        {"sigma_FG1", 870.3288066974812},
        {"SF1", 4.043500224738657},
        {"YF2", 1.4772847545981878},
        {"YS2", 1.9380421925503082},
        {"sFn2", 6.505664747584692},
        {"rhoF2", 1.5862378789604477},
        {"hFe2", 3.4729336521751613},
        {"Yd2", 0.9955890660169416},
        {"YR2", 1.0},
        {"YX2", 1.0},
        {"sigma_F02", 129.7094160873364},
        {"sigma_F2", 240.61223059821947},
        {"sigma_FG2", 856.2065967745698},
        {"SF2", 3.558450019958818}};
const Beklenen DUZ = {
        {"d1", 40.0},
        {"d2", 80.0},
        {"da1", 44.0},
        {"da2", 84.0},
        {"df1", 35.0},
        {"df2", 75.0},
        {"aw", 60.0},
        {"k", 0.0},
        {"alfa_wt", 19.999999999999996},
        {"eps_a", 1.635185963571459},
        {"eps_b", 0.0},
        {"eps_g", 1.635185963571459},
        {"sa1", 1.3897599691424858},
        {"sa2", 1.5213289630282707},
        {"Ft", 3000.0},
        {"v", 2.0106192982974678},
        {"KA", 1.0},
        {"Kv", 1.1},
        {"KHb", 1.2},
        {"KFb", 1.1536458559652285},
        {"KHa", 1.2685986947754877},
        {"KFa", 1.3},
        {"ZH", 2.4945731713945873},
        {"ZE", 189.81170043756651},
        {"Zeps", 0.8878464650355828},
        {"Zbeta", 1.0},
        {"ZB", 1.0623386668143369},
        {"ZD", 1.0},
        {"sigma_H0", 997.0532659544709},
        {"ZL1", 1.0},
        {"Zv1", 0.9233772856958626},
        {"ZR1", 1.0},
        {"sigma_H1", 1370.662229226222},
        {"sigma_HG1", 646.3640999871038},
        {"SH1", 0.47157066577372225},
        {"ZL2", 1.0},
        {"Zv2", 0.9233772856958626},
        {"ZR2", 1.0},
        {"sigma_H2", 1290.2309518079232},
        {"sigma_HG2", 600.1952357023107},
        {"SH2", 0.4651843415020335},
        {"Ybeta", 1.0},
        {"YF1", 1.724196148148269},
        {"YS1", 1.750018040786404},
        {"sFn1", 3.8300005547065066},
        {"rhoF1", 1.1825928376886905},
        {"hFe1", 2.0846560703251873},
        {"Yd1", 0.9823511389134386},
        {"YR1", 1.0},
        {"YX1", 1.0},
        {"sigma_F01", 226.30307738354236},
        {"sigma_F1", 373.335258604454},
        {"sigma_FG1", 589.4106833480631},
        {"SF1", 1.578770474429096},
        {"YF2", 1.3840654463545383},
        {"YS2", 1.9751691786413057},
        {"sFn2", 4.260477003629888},
        {"rhoF2", 1.0591748751269767},
        {"hFe2", 2.0902156253897215},
        {"Yd2", 0.9868002482221432},
        {"YR2", 1.0},
        {"YX2", 1.0},
        {"sigma_F02", 205.03225581464292},
        {"sigma_F2", 338.2444955314646},
        {"sigma_FG2", 552.6081390044002},
        {"SF2", 1.633753531261811}};

void karsilastir(const Sonuc& s, const Beklenen& b) {
    // Every row in the expected order, each value to rounding.
    std::vector<std::string> beklenen_anahtarlar;
    for (const auto& [k, v] : b) beklenen_anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar(s), beklenen_anahtarlar);
    for (const auto& [k, v] : b) EXPECT_NEAR(s.sayi(k), v, std::abs(v) * 1e-12 + 1e-14) << k;
}

}  // namespace

TEST(DisliHesap, HelisDisliTamHesap) {
    Sonuc s = hesapla(helis());
    karsilastir(s, HELIS);
    EXPECT_EQ(s.kodlar(), std::vector<std::string>{"yr_yok"});
    EXPECT_EQ(s.uyarilar[0].metin, "Diş dibi pürüzlülüğü (Rz) girilmedi: Y_RrelT = 1 alındı.");
    EXPECT_EQ(s.satirlar[17].ad, "Dinamik katsayı K_v (yöntem C)");
    EXPECT_EQ(s.satirlar[8].birim, "°");
    EXPECT_EQ(s.satirlar[23].birim, "√(N/mm²)");
}

TEST(DisliHesap, DuzDisliEmniyetHukmu) {
    Sonuc s = hesapla(duz());
    karsilastir(s, DUZ);
    EXPECT_EQ(s.satirlar[17].ad, "Dinamik katsayı K_v (girilen)");
    EXPECT_EQ(s["KA"], Deger(1.0));
    const std::vector<std::pair<std::string, std::string>> uyarilar = {
        {"kha_sinir", "K_Hα üst sınırı ε_γ / (ε_α·Z_ε²) = 1,269: yüzeyde bu değer alındı."},
        {"zl_yok", "Yağ viskozitesi (ν40) girilmedi: Z_L = 1 alındı."},
        {"zr_yok", "Yanak pürüzlülüğü (Rz) girilmedi: Z_R = 1 alındı."},
        {"yr_yok", "Diş dibi pürüzlülüğü (Rz) girilmedi: Y_RrelT = 1 alındı."},
        {"re_aralik2", "Dişli 2: akma sınırı 500–1000 N/mm² dışında; ρ' uç değerden alındı."},
        {"sh_az1", "Dişli 1: S_H = 0,47, en küçük 1,2'in altında."},
        {"sh_az2", "Dişli 2: S_H = 0,47, en küçük 1,2'in altında."},
    };
    ASSERT_EQ(s.uyarilar.size(), uyarilar.size());
    for (size_t i = 0; i < uyarilar.size(); ++i) {
        EXPECT_EQ(s.uyarilar[i].kod, uyarilar[i].first);
        EXPECT_EQ(s.uyarilar[i].metin, uyarilar[i].second);
    }
    // Without minimums nothing is compared.
    s = hesapla(ile(duz(), {}, {"SHmin", "SFmin"}));
    auto k = s.kodlar();
    ASSERT_GE(k.size(), 2u);
    EXPECT_EQ(k[k.size() - 2], "shmin_yok");
    EXPECT_EQ(k.back(), "sfmin_yok");
    EXPECT_EQ(s.uyarilar.back().metin,
              "S_F için en küçük değer girilmedi (ISO değer vermez): karşılaştırma yapılmadı.");
    // A safety equal to its minimum passes.
    double sf1 = s.sayi("SF1");
    s = hesapla(ile(duz(), {{"SFmin", sf1}}, {"SHmin"}));
    EXPECT_EQ(s.kodlar().back(), "shmin_yok");
}

TEST(DisliHesap, GeometriUyarilari) {
    Sonuc s = hesapla(ile(duz(), {{"z1", 12}, {"z2", 30}}));
    auto k = s.kodlar();
    EXPECT_EQ(k[0], "alttan_kesilme1");
    EXPECT_EQ(s.uyarilar[0].metin, "Dişli 1 (z = 12) alttan kesiliyor: x ≥ 0,298 olmalı (şimdi 0).");
    EXPECT_EQ(k[1], "girisim1");
    EXPECT_EQ(s.uyarilar[1].metin, "Girişim: karşı dişlinin ucu dişli 1'in taban dairesinin altına değiyor.");
    EXPECT_EQ(std::count(k.begin(), k.end(), "evolvent_disi1"), 0);

    // A small pinion with a large shift has a thin tip.
    s = hesapla(ile(duz(), {{"z1", 12}, {"z2", 30}, {"x1", 0.8}}));
    EXPECT_EQ(s.kodlar()[0], "uc_ince1");
    EXPECT_EQ(s.uyarilar[0].metin,
              "Dişli 1'in ucu çok ince (s_a 0,35 mm < 0,2·m_n; sertleştirilmiş dişte 0,4·m_n önerilir).");
    // Large shifts on both gears shorten the contact below one pair.
    s = hesapla(ile(duz(), {{"x1", 1.5}, {"x2", 1.5}}));
    k = s.kodlar();
    EXPECT_NE(std::find(k.begin(), k.end(), "kavrama_az"), k.end());
}

TEST(DisliHesap, YukKatsayilari) {
    // b1 = 20, h = 4.5 on both gears: b/h 4.444, K_Fβ = 1.3^0.784.
    Sonuc s = hesapla(ile(duz(), {{"KHb", 1.3}}));
    double bh = 20 / 4.5, NF = bh * bh / (1 + bh + bh * bh);
    EXPECT_NEAR(s.sayi("KFb"), std::pow(1.3, NF), 1e-14);
    EXPECT_NEAR(s.sayi("KFb"), 1.228, 5e-4);
    s = hesapla(ile(duz(), {{"b", 5}}));
    EXPECT_NEAR(s.sayi("KFb"), std::pow(1.2, 9.0 / 13.0), 1e-14);
    EXPECT_EQ(hesapla(ile(duz(), {{"Kv", 0.9}})).sayi("Kv"), 0.9);
    s = hesapla(ile(duz(), {{"kalite", 99}}));
    EXPECT_EQ(s.satirlar[17].ad, "Dinamik katsayı K_v (girilen)");
    // Method C at high speed: the factor is held at 1 and the result says why.
    s = hesapla(ile(duz(), {{"kalite", 7.0}, {"n1", 18000}}, {"Kv"}));
    EXPECT_EQ(s.sayi("Kv"), 1.0);
    auto k = s.kodlar();
    EXPECT_NE(std::find(k.begin(), k.end(), "kv_gecersiz"), k.end());
    // Face widths (40, 30) with m_n 3 give root widths 36 and 30.
    Argumanlar g = ile(helis(), {{"b", Deger::liste({40, 30})}});
    s = hesapla(g);
    double Ft = s.sayi("Ft");
    EXPECT_NEAR(s.sayi("sigma_F01"), Ft / (36 * 3.0) * s.sayi("YF1") * s.sayi("YS1") * s.sayi("Ybeta"), 1e-9);
    EXPECT_NEAR(s.sayi("sigma_F02"), Ft / (30 * 3.0) * s.sayi("YF2") * s.sayi("YS2") * s.sayi("Ybeta"), 1e-9);
}

TEST(DisliHesap, GirdiHatalari) {
    struct {
        Argumanlar a;
        std::string beklenen;
    } durumlar[] = {
        {ile(duz(), {{"b", Deger::liste({20, 30, 40})}, {"T1", 0}}), "b: iki dişli için iki değer verin."},
        {ile(duz(), {{"KA", 0}}), "KA sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {ile(duz(), {{"KA", 0.99}}), "K_A 1'den küçük olamaz."},
        {ile(duz(), {{"KHa", 0.5}}), "K_Hα 1'den küçük olamaz."},
        {ile(duz(), {{"b", 0}}), "b1 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {ile(duz(), {{"z1", 4}}), "Diş sayısı en az 5 olmalı."},
        {ile(duz(), {{"malzeme", "celik"}}), "Malzeme 'celik' tanınmıyor (sementasyon, nitrur, islah)."},
        {ile(duz(), {{"malzeme", Deger::liste({"sementasyon", "islah"})}}, {"Re"}),
         "Re sıfırdan büyük bir sayı olmalı (verilen: None)."},
        {ile(duz(), {{"malzeme", Deger::liste({"sementasyon", "islah"})}, {"Re", Deger::liste({Deger(), 800})}}),
         "<hata yok>"},
        {ile(duz(), {{"sigma_Hlim", Deger::liste({700, -1})}}), "sigma_Hlim sıfırdan büyük bir sayı olmalı (verilen: -1)."},
        {ile(duz(), {{"nu", 0}}), "<hata yok>"},
        {ile(duz(), {{"nu", 0.5}}), "Poisson oranı 0–0,5 arasında olmalı."},
        {ile(duz(), {{"nu", "0,3"}}), "nu bir sayı olmalı (verilen: '0,3')."},
        {ile(duz(), {{"Rz_dib", Deger::liste({Deger(), 5})}}), "<hata yok>"},
        {ile(duz(), {{"Rz_yanak", Deger::liste({Deger(), 5})}}), "Rz_yanak1 sıfırdan büyük bir sayı olmalı (verilen: None)."},
        {ile(duz(), {{"nu40", 0}}), "nu40 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {ile(duz(), {}, {"Kv"}), "K_v ya da doğruluk sınıfı (kalite) verilmeli."},
        {ile(duz(), {{"kalite", 7.5}}, {"Kv"}), "Doğruluk sınıfı (ISO 1328-1) 3–12 arasında olmalı."},
        {ile(duz(), {{"kalite", true}}, {"Kv"}), "Doğruluk sınıfı (ISO 1328-1) 3–12 arasında olmalı."},
        {ile(duz(), {{"Kv", true}}), "Kv sıfırdan büyük bir sayı olmalı (verilen: True)."},
        {ile(duz(), {{"SHmin", 0}}), "S_Hmin sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {ile(duz(), {{"x_imalat", "a"}}), "x_imalat bir sayı olmalı (verilen: 'a')."},
        {ile(duz(), {{"ZW", "1"}}), "ZW bir sayı olmalı (verilen: '1')."},
        {ile(duz(), {{"modul", 2}}),
         "hesapla hesabında 'modul' adlı girdi tanınmıyor (T1, n1, mn, z1, z2, b, sigma_Hlim, sigma_Flim, malzeme, KA, "
         "KHb, KHa, Kv, kalite, beta, x1, x2, x_imalat, alfa_n, ha, hf, rho_f, Re, E, nu, nu40, Rz_yanak, Rz_dib, ZNT, "
         "YNT, ZW, ZX, YB, SHmin, SFmin)."},
        {ile(duz(), {}, {"KHa"}), "hesapla hesabında 'KHa' adlı girdi verilmeli."},
        // No real single-pair contact factor for a 6-tooth pinion without shift.
        {ile(duz(), {{"z1", 6}}),
         "Tek çift kavrama katsayıları Z_B, Z_D hesaplanamadı: bu profilde küçük dişlinin diş sayısı çok az."},
        // ε_α above 4 leaves Z_ε without a real value.
        {ile(duz(), {{"mn", 1}, {"z1", 100}, {"z2", 200}, {"alfa_n", 10}, {"ha", 1.5}, {"hf", 1.75}, {"rho_f", 0.1}}),
         "Kavrama oranı katsayısı Z_ε hesaplanamadı (profil kavrama oranı ε_α = 4.400 çok büyük)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni([&] { hesapla(d.a); }), d.beklenen);
}

TEST(DisliHesap, OlaganDisiBuyukluklerGirdiyiAdlandirir) {
    EXPECT_EQ(hata_metni([&] { hesapla(ile(duz(), {{"b", 1e300}})); }),
              "hesapla hesabında 'b' olağan büyüklükte değil (verilen: 1e+300); büyüklüğü 1e-12 ile 1e12 arasında ya "
              "da 0 olmalı.");
    EXPECT_EQ(hata_metni([&] { hesapla(ile(duz(), {{"b", Deger::liste({40, 1e-310})}})); }),
              "hesapla hesabında 'b' olağan büyüklükte değil (verilen: 1e-310); büyüklüğü 1e-12 ile 1e12 "
              "arasında ya da 0 olmalı.");
    EXPECT_EQ(hata_metni([&] { hesapla(ile(duz(), {{"z2", 1e9}})); }),
              "Diş sayısı en çok 1000000 olabilir (z1 20, z2 1000000000.0).");
}
