#include "tesmar_ortak/hesap/kayis.h"

#include "yardim.h"

#include <numbers>

using namespace tesmar_ortak::hesap::kayis;
using hesap_test::anahtarlar;
using hesap_test::degerler_yakin;
using hesap_test::hata_metni;

TEST(KayisGeometri, BoyEksenAraligiSarmaHiz) {
    EXPECT_NEAR(boy(100, 100, 500), 1000 + 100 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(boy(100, 200, 500), 1476.243, 1e-3);
    EXPECT_DOUBLE_EQ(boy(200, 100, 500), boy(100, 200, 500));
    EXPECT_NEAR(eksen_araligi(100, 200, boy(100, 200, 500)), 500, 1e-6);
    EXPECT_NEAR(eksen_araligi(100, 200, 1800), 662.493, 1e-3);
    EXPECT_NEAR(sarma_acisi(100, 200, 500), 168.522, 1e-3);
    EXPECT_NEAR(sarma_acisi(200, 100, 500), 168.522, 1e-3);
    EXPECT_EQ(sarma_acisi(100, 100, 77), 180.0);
    EXPECT_NO_THROW(sarma_acisi(100, 200, 60));
    EXPECT_NEAR(hiz(100, 1450), 7.592, 1e-3);
}

TEST(KayisGeometri, Hatalar) {
    const std::string radi = "Eksen aralığı kasnakların yarıçapları toplamından büyük olmalı.";
    const std::string kisa = "Kayış bu kasnaklar için çok kısa.";
    struct {
        std::function<void()> f;
        std::string beklenen;
    } durumlar[] = {
        {[] { boy(100, 200, 150); }, radi},
        {[] { boy(0, 200, "x"); }, "d1 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {[] { eksen_araligi(100, 100, 500); }, kisa},  // every Newton step falls below the floor
        {[] { eksen_araligi(100, 300, 900); }, kisa},  // p·p − q < 0 at once
        {[] { sarma_acisi(100, 200, 50); }, "Eksen aralığı çok küçük."},
        {[] { isletme_katsayisi("ağır", 0); },
         "Yük sınıfı 'ağır' tanınmıyor (hafif, orta, agir, cok_agir)."},
        {[] { isletme_katsayisi("agir", 0); }, "saat sıfırdan büyük bir sayı olmalı (verilen: 0)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni(d.f), d.beklenen);
}

TEST(KayisGeometri, Katsayilar) {
    const std::tuple<const char*, double, bool, double> isletme[] = {
        {"orta", 10, false, 1.1}, {"orta", 10.5, false, 1.2}, {"orta", 16, false, 1.2},
        {"orta", 16.5, false, 1.3}, {"orta", 30, false, 1.3}, {"cok_agir", 20, true, 1.8},
        {"hafif", 8, true, 1.1},
    };
    for (const auto& [yuk, saat, agir, beklenen] : isletme)
        EXPECT_EQ(isletme_katsayisi(yuk, saat, agir), beklenen) << yuk << " " << saat;
    EXPECT_EQ(sarma_katsayisi(180), 1.0);
    EXPECT_NEAR(sarma_katsayisi(90), 0.6910, 1e-4);
    EXPECT_NEAR(sarma_katsayisi(200), 1.0409, 1e-4);
    const std::pair<double, double> kz[] = {{6, 1.0}, {7, 1.0}, {5, 0.8}, {5.5, 0.9}, {1, 0.0}, {0, 0.0}};
    for (const auto& [zm, k] : kz) EXPECT_NEAR(kavrayan_dis_katsayisi(zm), k, 1e-12) << zm;
}

namespace {

Argumanlar spa_ornegi() {
    return {{"P", 5.5}, {"n1", 1450}, {"d1", 100}, {"d2", 200}, {"kesit", "SPA"}, {"C", 400},
            {"c2", 1.2}, {"P_N", 3.0}, {"dP", 0.2}, {"c3", 0.95}};
}

}  // namespace

TEST(VKayis, CalisilmisOrnek) {
    Sonuc s = v_kayis(spa_ornegi());
    degerler_yakin(s, {{"i", 2},         {"n2", 725},         {"nk", 1450},      {"C", 400},
                       {"L", 1277.497},  {"beta", 165.638},   {"c1", 0.96574},   {"v", 7.5922},
                       {"fB", 11.886},   {"PB", 6.6},         {"P_kayis", 2.9359}, {"z_hesap", 2.2481},
                       {"Fu", 724.43},   {"F_kol", 199.54},   {"F_mil", 1187.836}});
    EXPECT_EQ(s["L_std"], Deger("1250 / 1400"));
    EXPECT_EQ(s["z_gerek"], Deger(3));
    EXPECT_EQ(s["z"], Deger(3));
    EXPECT_EQ(anahtarlar(s), (std::vector<std::string>{"i", "n2", "nk", "C", "L", "beta", "c1", "v", "fB", "L_std",
                                                       "PB", "P_kayis", "z_hesap", "z_gerek", "z", "Fu", "F_kol",
                                                       "F_mil"}));
    ASSERT_EQ(s.uyarilar.size(), 1u);
    EXPECT_EQ(s.uyarilar[0].kod, "kutle_varsayim");
    EXPECT_EQ(s.uyarilar[0].metin, "Metre kütlesi katalogdan girilmedi: kaynaklardaki en büyük değer 0,134 kg/m alındı.");
    EXPECT_EQ(s.satirlar[3].ad, "Eksen aralığı C");
    EXPECT_EQ(s.satirlar[17].ad, "Statik mil yükü 2·F·z·sin(β/2)");
}

TEST(VKayis, KapasiteEksikVeGirilenKayisSayisi) {
    Argumanlar a = spa_ornegi();
    a.sil("P_N");
    Sonuc s = v_kayis(a);
    EXPECT_EQ(s.kodlar(), std::vector<std::string>{"kapasite_yok"});
    EXPECT_EQ(s.uyarilar[0].metin, "Kayış sayısı hesaplanmadı — katalog değeri yok: kayış başına güç P_N.");
    EXPECT_FALSE(s.degerler.contains("z_hesap"));
    EXPECT_FALSE(s.degerler.contains("F_mil"));

    a.koy("z", 2.5);
    a.koy("kutle", 0.1);
    s = v_kayis(a);
    EXPECT_EQ(s["z"], Deger(2.5));
    EXPECT_TRUE(s.degerler.contains("F_mil"));

    // A given z below the computed count warns after the force rows.
    a = spa_ornegi();
    a.koy("z", 2);
    s = v_kayis(a);
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"kutle_varsayim", "z_az"}));
    EXPECT_EQ(s.uyarilar[1].metin, "Girilen kayış sayısı 2, gereken 2,25.");
}

TEST(VKayis, SinirlarVeStandartBoylar) {
    // Classical section: no standard length row; pulley below d_min, band warning.
    Sonuc s = v_kayis({{"P", 1}, {"n1", 3000}, {"d1", 70}, {"d2", 70}, {"kesit", "A"}, {"C", 1000}});
    EXPECT_FALSE(s.degerler.contains("L_std"));
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"cap_kucuk", "eksen_araligi", "kapasite_yok"}));
    EXPECT_EQ(s.uyarilar[0].metin, "Küçük kasnak 70 mm, A için en küçük hesap çapı 75 mm (ISO 4183).");
    EXPECT_EQ(s.uyarilar[1].metin,
              "Eksen aralığı önerilen 0,7·(d1 + d2) – 2·(d1 + d2) aralığının dışında (98–280 mm).");
    // Narrow section below and above the table, and exactly on a standard length.
    s = v_kayis({{"P", 1}, {"n1", 100}, {"d1", 90}, {"d2", 90}, {"kesit", "SPA"}, {"L", 600}});
    EXPECT_EQ(s["L_std"], Deger("— / 630"));
    s = v_kayis({{"P", 1}, {"n1", 100}, {"d1", 90}, {"d2", 90}, {"kesit", "SPA"}, {"L", 13000}});
    EXPECT_EQ(s["L_std"], Deger("12500 / —"));
    s = v_kayis({{"P", 1}, {"n1", 100}, {"d1", 90}, {"d2", 90}, {"kesit", "SPA"}, {"L", 1250}});
    EXPECT_FALSE(s.degerler.contains("L_std"));
    // Speed and bending above the narrow limits.
    s = v_kayis({{"P", 1}, {"n1", 9000}, {"d1", 90}, {"d2", 90}, {"kesit", "SPA"}, {"L", 630}});
    EXPECT_EQ(s.uyarilar[0].metin, "Kayış hızı 42,4 m/s, sarılı dar kayışta üst sınır 40 m/s.");
    EXPECT_EQ(s.uyarilar[1].metin, "Eğilme frekansı 135 1/s, üst sınır 100 1/s: kayış çabuk yorulur (boyu uzatın).");
}

TEST(VKayis, GirdiHatalari) {
    auto ile = [](std::initializer_list<std::pair<const char*, Deger>> degisen,
                  std::initializer_list<const char*> silinen = {}) {
        Argumanlar a = spa_ornegi();
        for (const auto& [k, v] : degisen) a.koy(k, v);
        for (const char* k : silinen) a.sil(k);
        return hata_metni([&] { v_kayis(a); });
    };
    const std::string cl = "Eksen aralığı C ya da kayış boyu L'den biri verilmeli.";
    EXPECT_EQ(ile({{"kesit", "spa"}}), "Kesit 'spa' tanınmıyor (SPZ, SPA, SPB, SPC, Z, A, B, C, D).");
    EXPECT_EQ(ile({{"L", 1300}}), cl);
    EXPECT_EQ(ile({}, {"C"}), cl);
    EXPECT_EQ(ile({{"gerginlik", "cok"}}), "Gerginlik sınıfı 'cok' tanınmıyor (hafif, orta, agir).");
    EXPECT_EQ(ile({{"P", true}}), "P sıfırdan büyük bir sayı olmalı (verilen: True).");
    EXPECT_EQ(ile({{"dP", "0,2"}}), "dP bir sayı olmalı (verilen: '0,2').");
    EXPECT_EQ(ile({{"z", 0}}), "z sıfırdan büyük bir sayı olmalı (verilen: 0).");
    // A supplement that cancels the rated power is refused, not turned into inf or a negative count.
    EXPECT_EQ(ile({{"dP", -3.0}}), "Kayış başına güç P_N + ΔP sıfırdan büyük olmalı (P_N 3.0, ΔP -3.0).");
    EXPECT_EQ(ile({{"dP", -4}}), "Kayış başına güç P_N + ΔP sıfırdan büyük olmalı (P_N 3.0, ΔP -4).");
    // A capacity input is not checked while another one is missing.
    EXPECT_EQ(ile({{"c2", -1}}, {"c3"}), "<hata yok>");
    EXPECT_EQ(ile({{"hiz", 1}}), "v_kayis hesabında 'hiz' adlı girdi tanınmıyor (P, n1, d1, d2, kesit, C, L, c2, "
                                 "P_N, dP, c3, z, kutle, gerginlik).");
}

TEST(Triger, CalisilmisOrnek) {
    Sonuc s = triger({{"P", 2.2}, {"n1", 1450}, {"z1", 20}, {"z2", 40}, {"adim", "8M"}, {"C", 300}, {"c2", 1.4},
                      {"P_N", 3.0}});
    degerler_yakin(s, {{"p", 8.0},      {"d1", 50.930},   {"d2", 101.859}, {"i", 2},     {"n2", 725},
                       {"L", 842.163},  {"zb_hesap", 105.270}, {"C_alt", 298.91}, {"C_ust", 302.93},
                       {"beta", 170.261}, {"kz", 1},      {"v", 3.8667},   {"Fu", 568.97}, {"PB", 3.08},
                       {"P_tasinir", 3.0}, {"oran", 1.0267}});
    EXPECT_EQ(s["zm"], Deger(9));
    EXPECT_EQ(s.satirlar[8].ad, "105 dişli kayışla eksen aralığı");
    EXPECT_EQ(s.satirlar[9].ad, "106 dişli kayışla eksen aralığı");
    ASSERT_EQ(s.kodlar(), std::vector<std::string>{"kapasite_asildi"});
    EXPECT_EQ(s.uyarilar[0].metin, "Hesap gücü 3,08 kW, taşınabilir 3,00 kW: daha geniş kayış ya da büyük adım seçin.");

    Sonuc sayiyla = triger({{"P", 2.2}, {"n1", 1450}, {"z1", 20}, {"z2", 40}, {"adim", 8}, {"C", 300},
                            {"c2", 1.4}, {"P_N", 3.0}});
    EXPECT_EQ(sayiyla.degerler.liste().size(), s.degerler.liste().size());
    EXPECT_EQ(sayiyla.sayi("oran"), s.sayi("oran"));
}

TEST(Triger, DisSayisiIleVeHatalar) {
    Sonuc s = triger({{"P", 1}, {"n1", 1000}, {"z1", 20}, {"z2", 40}, {"adim", "8M"}, {"zb", 105}});
    EXPECT_FALSE(s.degerler.contains("C_alt"));
    EXPECT_NEAR(s.sayi("zb_hesap"), 105, 1e-6);
    EXPECT_EQ(s.kodlar(), std::vector<std::string>{"kapasite_yok"});
    EXPECT_EQ(s.uyarilar[0].metin, "Kapasite denetlenmedi — katalog değeri yok: işletme katsayısı c2, anma gücü P_N.");

    // Few teeth in mesh: warning, and with the capacity inputs a clear error instead of inf.
    Argumanlar az = {{"P", 1}, {"n1", 1000}, {"z1", 3}, {"z2", 3}, {"adim", "8M"}, {"C", 100}};
    s = triger(az);
    EXPECT_EQ(s["zm"], Deger(1));
    EXPECT_EQ(s.uyarilar[0].metin, "Küçük kasnakta 1 diş kavruyor (< 6): kapasite k_z = 0,0 ile düşer.");
    az.koy("c2", 1.0);
    az.koy("P_N", 1.0);
    EXPECT_EQ(hata_metni([&] { triger(az); }),
              "Küçük kasnakta kavrayan diş sayısı 1; kapasite için en az 2 diş kavramalı.");

    const std::string adimlar = "MXL, XXL, XL, L, H, XH, XXH, 3M, 5M, 8M, 14M, T5, T10, T20, AT5, AT10, AT20";
    struct {
        Argumanlar a;
        std::string beklenen;
    } durumlar[] = {
        {{{"P", 1}, {"n1", 1}, {"z1", 20}, {"z2", 40}, {"adim", "8m"}, {"C", 300}},
         "Adım '8m' tanınmıyor (" + adimlar + ")."},
        {{{"P", 1}, {"n1", 1}, {"z1", 20}, {"z2", 40}, {"adim", "8"}, {"C", 300}},
         "Adım '8' tanınmıyor (" + adimlar + ")."},
        {{{"P", 1}, {"n1", 1}, {"z1", 20}, {"z2", 40}, {"adim", -8}, {"C", 300}},
         "adim sıfırdan büyük bir sayı olmalı (verilen: -8)."},
        {{{"P", 1}, {"n1", 1}, {"z1", 20}, {"z2", 40}, {"adim", 8}, {"C", 300}, {"zb", 100}},
         "Eksen aralığı C ya da kayışın diş sayısı zb'den biri verilmeli."},
        {{{"P", 1}, {"n1", 1}, {"z1", 20}, {"z2", 40}, {"adim", 8}},
         "Eksen aralığı C ya da kayışın diş sayısı zb'den biri verilmeli."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni([&] { triger(d.a); }), d.beklenen);
}

// A belt count from reals is range-checked before it becomes an integer.
TEST(VKayis, KayisSayisiTasmaz) {
    Argumanlar a = spa_ornegi();
    a.koy("P", 1e12);
    a.koy("P_N", 1e-12);
    a.koy("dP", 0.0);
    EXPECT_EQ(hata_metni([&] { v_kayis(a); }).rfind("Gerekli kayış sayısı hesaplanamayacak kadar büyük (", 0), 0u)
        << hata_metni([&] { v_kayis(a); });
}
