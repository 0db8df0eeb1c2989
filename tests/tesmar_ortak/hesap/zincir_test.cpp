#include "tesmar_ortak/hesap/zincir.h"

#include "yardim.h"

using namespace tesmar_ortak::hesap::zincir;
using hesap_test::anahtarlar;
using hesap_test::degerler_yakin;
using hesap_test::hata_metni;

namespace {

// The self-test's chain stage at 3 kW and 100 rpm.
Argumanlar ornek() {
    return {{"P", 3},   {"n1", 100}, {"z1", 19},  {"z2", 38},    {"zincir_no", "16B"},
            {"sira", 1.0}, {"C", 1000}, {"f1", 1.2}, {"P_0", 3.79}};
}

Argumanlar ile(std::initializer_list<std::pair<const char*, Deger>> degisen,
               std::initializer_list<const char*> silinen = {}) {
    Argumanlar a = ornek();
    for (const auto& [k, v] : degisen) a.koy(k, v);
    for (const char* k : silinen) a.sil(k);
    return a;
}

}  // namespace

TEST(ZincirTablo, GeometriVeKatsayilar) {
    EXPECT_EQ(zincir_kaydi("16B").p, 25.4);
    EXPECT_NEAR(bolum_capi(25.4, 19), 154.32, 5e-3);
    EXPECT_NEAR(bolum_capi(25.4, 3), 29.33, 5e-3);
    double X = bakla_sayisi(19, 38, 800, 25.4);
    EXPECT_NEAR(X, 91.782, 1e-3);
    EXPECT_EQ(bakla_sayisi(38, 19, 800, 25.4), X);
    EXPECT_NEAR(eksen_araligi(19, 38, X, 25.4), 800, 1e-9);
    EXPECT_NEAR(eksen_araligi(19, 38, 100, 25.4), 904.79, 5e-3);
    EXPECT_NEAR(eksen_araligi(20, 20, 100, 10), 10 * (100 - 20) / 2.0, 1e-9);
    EXPECT_NEAR(hiz(19, 25.4, 1000), 8.043, 1e-3);
    EXPECT_EQ(dis_katsayisi(19), 1.0);
    EXPECT_NEAR(dis_katsayisi(17), 1.1276, 1e-4);
    EXPECT_EQ(isletme_katsayisi("hafif", "orta"), 1.5);
    EXPECT_EQ(isletme_katsayisi("orta", "agir"), 2.1);
    const std::pair<double, const char*> yag[] = {
        {0.4, "elle"}, {1.0, "damla"}, {5.0, "yağ banyosu ya da disk"}, {6.0, "basınçlı (pompa ile yağ akımı)"},
        {2.8 * std::pow(25.4, -0.56), "elle"}};
    for (const auto& [v, ad] : yag) EXPECT_EQ(yaglama(v, 25.4), ad) << v;
}

TEST(ZincirTablo, KopmaKuvveti) {
    const Zincir& b16 = zincir_kaydi("16B");
    EXPECT_EQ(kopma(b16, 1).F_B, 60.0);
    EXPECT_EQ(kopma(b16, 3).F_B, 160.0);
    EXPECT_FALSE(kopma(b16, 4).F_B);
    EXPECT_FALSE(kopma(zincir_kaydi("05B"), 3).F_B);
    Kopma a = kopma(zincir_kaydi("16A"), 2);
    EXPECT_NEAR(*a.F_B, 111.2, 1e-12);
    EXPECT_EQ(a.not_,
              "A serisinde çok sıralı zincirin kopma kuvveti sıra sayısı × tek sıra alındı (ASME B29.1 kuralı; temkinli).");
    EXPECT_EQ(kopma(zincir_kaydi("16A"), 1).not_, "");
}

TEST(ZincirTablo, Hatalar) {
    struct {
        std::function<void()> f;
        std::string beklenen;
    } durumlar[] = {
        {[] { zincir_kaydi("16b"); },
         "Zincir '16b' tanınmıyor (05B, 06B, 08B, 10B, 12B, 16B, 20B, 24B, 28B, 32B, 40B, 08A, 10A, 12A, 16A, 20A, "
         "24A, 28A, 32A)."},
        {[] { isletme_katsayisi("agir", "agir"); }, "Tahrik eden sınıfı 'agir' tanınmıyor (duzgun, hafif, orta)."},
        {[] { isletme_katsayisi("hafif", "hafif"); }, "Tahrik edilen sınıfı 'hafif' tanınmıyor (duzgun, orta, agir)."},
        {[] { dis_katsayisi(0); }, "z1 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {[] { bolum_capi(25.4, 2); }, "Zincir dişlisinin diş sayısı en az 3 olmalı."},
        {[] { eksen_araligi(19, 38, 28, 25.4); }, "Zincir bu dişliler için çok kısa (bakla sayısı az)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni(d.f), d.beklenen);
}

TEST(ZincirTahrik, CalisilmisOrnek) {
    Sonuc s = zincir(ornek());
    degerler_yakin(s, {{"p", 25.4},        {"d1", 154.319},  {"d2", 307.583},  {"i", 2.0},       {"n2", 50},
                       {"nk", 100},        {"C", 1000},      {"X_hesap", 107.472}, {"C_oneri", 1006.720},
                       {"beta", 171.210},  {"v", 0.804333},  {"F", 3729.797},  {"f2", 1.0},      {"k_sira", 1.0},
                       {"P_c", 3.6},       {"P_tasinir", 3.79}, {"oran", 0.949868}, {"F_B", 60.0},
                       {"F_F", 1.74677},   {"F_G", 4477.503}, {"S", 13.4003}},
                   1e-5);
    EXPECT_EQ(s["X_oneri"], Deger(108));
    EXPECT_EQ(s["yaglama"], Deger("damla"));
    EXPECT_EQ(s.satirlar[9].ad, "108 baklayla eksen aralığı");
    EXPECT_EQ(anahtarlar(s),
              (std::vector<std::string>{"p", "d1", "d2", "i", "n2", "nk", "C", "X_hesap", "X_oneri", "C_oneri", "beta",
                                        "v", "F", "yaglama", "f2", "k_sira", "P_c", "P_tasinir", "oran", "F_B", "F_F",
                                        "F_G", "S"}));
    ASSERT_EQ(s.kodlar(), (std::vector<std::string>{"kutle_varsayim", "smin_yok"}));
    EXPECT_EQ(s.uyarilar[0].metin, "Metre kütlesi katalogdan girilmedi: kaynaklardaki en büyük değer 2,7 kg/m alındı.");
    EXPECT_EQ(s.uyarilar[1].metin, "En küçük statik emniyet girilmedi (ISO değer vermez; bir üretici ≥ 7 önerir).");
}

TEST(ZincirTahrik, BaklaSayisiVerilince) {
    Sonuc s = zincir(ile({{"X", 108.0}}, {"C"}));
    EXPECT_EQ(s["X"], Deger(108));
    EXPECT_FALSE(s.degerler.contains("X_oneri"));
    EXPECT_NEAR(s.sayi("X_hesap"), 108, 1e-9);
    s = zincir(ile({{"X", 107}}, {"C"}));
    EXPECT_EQ(s.kodlar()[0], "bakla_tek");
    EXPECT_EQ(s.uyarilar[0].metin,
              "Bakla sayısı 107 tek: ara (cranked) bakla gerekir, zincirin dayanımı düşer — çift sayı önerilir.");
    EXPECT_EQ(hata_metni([] { zincir(ile({{"X", 107.5}}, {"C"})); }), "Bakla sayısı tam sayı olmalı.");
    const std::string cx = "Eksen aralığı C ya da bakla sayısı X'ten biri verilmeli.";
    EXPECT_EQ(hata_metni([] { zincir(ile({{"X", 108}})); }), cx);
    EXPECT_EQ(hata_metni([] { zincir(ile({}, {"C"})); }), cx);
}

TEST(ZincirTahrik, SiraSayisi) {
    struct {
        Deger sira;
        std::string beklenen;
    } durumlar[] = {
        {"1", "Sıra sayısı 1 ile 6 arasında olmalı (verilen: '1')."},
        {7, "Sıra sayısı 1 ile 6 arasında olmalı (verilen: 7)."},
        {2.5, "Sıra sayısı 1 ile 6 arasında olmalı (verilen: 2.5)."},
        // Yes/no is not a strand count, even where it would compare equal to 1.
        {true, "Sıra sayısı 1 ile 6 arasında olmalı (verilen: True)."},
        {1.0, "<hata yok>"},
        {2, "<hata yok>"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni([&] { zincir(ile({{"sira", d.sira}})); }), d.beklenen);
}

TEST(ZincirTahrik, OnerilerVeUyarilar) {
    // 700 mm is below 30 pitches of 16B.
    Sonuc s = zincir(ile({{"C", 700}}));
    EXPECT_EQ(s.uyarilar[0].kod, "eksen_araligi");
    EXPECT_EQ(s.uyarilar[0].metin, "Eksen aralığı 27,6 adım; önerilen 30–50 adım (762–1270 mm).");
    EXPECT_FALSE(zincir(ile({{"C", 30 * 25.4}})).kodlar()[0] == "eksen_araligi");

    auto bul = [](const Sonuc& r, const std::string& kod) -> std::string {
        for (const auto& u : r.uyarilar)
            if (u.kod == kod) return u.metin;
        return "";
    };
    struct {
        Argumanlar a;
        std::string kod, metin;  // empty text: the warning must not be there
    } durumlar[] = {
        {ile({{"z1", 17}, {"z2", 34}}), "dis_az", ""},
        {ile({{"z1", 16}, {"z2", 32}, {"f1", 1.5}}), "dis_az", "Küçük dişli 16 diş; en az 17 önerilir (darbeli yükte 23)."},
        {ile({{"z1", 16}, {"z2", 32}, {"f1", 1.5}}), "dis_az_darbe", ""},
        {ile({{"z1", 22}, {"z2", 44}, {"f1", 1.4}}), "dis_az_darbe",
         "Darbeli yükte (f1 1,4) küçük dişlide en az 23 diş önerilir."},
        {ile({{"z1", 22}, {"z2", 44}, {"f1", 1.39}}), "dis_az_darbe", ""},
        {ile({{"z1", 22}, {"z2", 44}}, {"f1"}), "dis_az_darbe", ""},
        {ile({{"z1", 15}, {"z2", 105}, {"C", 1500}}), "oran_buyuk", ""},
        {ile({{"z1", 15}, {"z2", 120}, {"C", 1500}}), "oran_buyuk",
         "Çevrim oranı 8,00; tek kademede en çok 7:1 önerilir."},
        {ile({{"z1", 20}, {"z2", 120}, {"C", 1500}}), "dis_cok", ""},
        {ile({{"z1", 20}, {"z2", 121}, {"C", 1500}}), "dis_cok",
         "Büyük dişli 121 diş; 120'den çok dişte aşınma uzaması zinciri dişten erken atlatır."},
        {ile({{"C", 50 * 25.4}}), "eksen_araligi", ""},
        {ile({{"z1", 19}, {"z2", 100}, {"C", 600}}), "sarma_az", "Küçük dişlide sarma açısı 114°; en az 120° önerilir."},
        {ile({{"P", 3.79 / 1.2}}), "kapasite_asildi", ""},
        {ile({{"P", 4}}), "kapasite_asildi",
         "Hesap gücü 4,80 kW, taşınabilir 3,79 kW: daha büyük adım ya da çok sıralı zincir seçin."},
    };
    for (const auto& d : durumlar) {
        Sonuc r = zincir(d.a);
        EXPECT_EQ(bul(r, d.kod), d.metin) << d.kod;
    }
    // Speed-increasing stage: the ratio check sees 2, f2 comes from 19 teeth.
    s = zincir(ile({{"z1", 38}, {"z2", 19}}));
    EXPECT_EQ(s.sayi("i"), 0.5);
    EXPECT_EQ(s.sayi("n2"), 200);
    EXPECT_EQ(s.sayi("nk"), 200);
    EXPECT_EQ(s.sayi("f2"), 1.0);
}

TEST(ZincirTahrik, KapasiteKopmaKutleEmniyet) {
    Sonuc s = zincir(ile({}, {"f1"}));
    EXPECT_FALSE(s.degerler.contains("oran"));
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"kapasite_yok", "kutle_varsayim", "darbe_yok", "smin_yok"}));
    EXPECT_EQ(s.uyarilar[0].metin, "Kapasite denetlenmedi — değer yok: uygulama katsayısı f1.");
    s = zincir(ile({}, {"f1", "P_0"}));
    EXPECT_EQ(s.uyarilar[0].metin,
              "Kapasite denetlenmedi — değer yok: uygulama katsayısı f1, anma gücü P_0 (tek sıra, 19 diş).");

    // 4 strands of 16B: no table breaking force, the result ends after the capacity part.
    s = zincir(ile({{"sira", 4}}, {"f1"}));
    EXPECT_EQ(anahtarlar(s).back(), "k_sira");
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"kapasite_yok", "kopma_yok"}));
    EXPECT_EQ(s.uyarilar[1].metin,
              "16B-4 için ISO 606 kopma kuvveti pakette yok: üreticinin değerini girin. Statik emniyet hesaplanmadı.");
    s = zincir(ile({{"sira", 4}, {"F_B", 200}}));
    EXPECT_EQ(s.uyarilar[s.uyarilar.size() - 2].metin,
              "Metre kütlesi katalogdan girilmedi ve kaynaklarda yok: tek sıranın en büyüğü × 4 = 10,80 kg/m alındı.");

    s = zincir(ile({{"zincir_no", "16A"}, {"sira", 2}}));
    EXPECT_NEAR(s.sayi("F_B"), 111.2, 1e-12);
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"kopma_tahmin", "kutle_varsayim", "smin_yok"}));
    EXPECT_EQ(s.uyarilar[1].metin, "Metre kütlesi katalogdan girilmedi: kaynaklardaki en büyük değer 5,15 kg/m alındı.");
    s = zincir(ile({{"zincir_no", "16A"}, {"sira", 3}}));
    EXPECT_NEAR(s.sayi("F_B"), 166.8, 1e-12);
    EXPECT_EQ(s.uyarilar[1].metin,
              "Metre kütlesi katalogdan girilmedi ve kaynaklarda yok: tek sıranın en büyüğü × 3 = 7,98 kg/m alındı.");

    s = zincir(ile({{"Smin", 14}}));
    EXPECT_EQ(s.uyarilar.back().metin, "Statik emniyet 13,4, en küçük 14.");
    EXPECT_EQ(zincir(ile({{"Smin", -1}})).kodlar(), std::vector<std::string>{"kutle_varsayim"});
}

TEST(ZincirTahrik, GirdiHatalari) {
    struct {
        Argumanlar a;
        std::string beklenen;
    } durumlar[] = {
        {ile({{"z1", 2}}), "Zincir dişlisinin diş sayısı en az 3 olmalı."},
        {ile({{"C", 200}}), "Eksen aralığı dişlilerin bölüm dairesi yarıçapları toplamından büyük olmalı."},
        {ile({{"f2", 0}}), "f2 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {ile({{"Smin", "7"}}), "Smin bir sayı olmalı (verilen: '7')."},
        // A lone f1 is checked too: a negative one would give a negative or infinite safety.
        {ile({{"f1", -1.0}}, {"P_0"}), "f1 sıfırdan büyük bir sayı olmalı (verilen: -1.0)."},
        {ile({{"f1", "1,2"}}, {"P_0"}), "f1 sıfırdan büyük bir sayı olmalı (verilen: '1,2')."},
        {ile({{"P_0", 0}}), "P_0 sıfırdan büyük bir sayı olmalı (verilen: 0)."},
    };
    for (const auto& d : durumlar) EXPECT_EQ(hata_metni([&] { zincir(d.a); }), d.beklenen);
}

// Absurd magnitudes are refused naming the input the user gave; no count
// wraps and no result is infinite or undefined.
TEST(ZincirHesap, OlaganDisiBuyuklukler) {
    const std::pair<Argumanlar, std::string> durumlar[] = {
        {ile({{"X", 1e19}}, {"C"}),
         "zincir hesabında 'X' olağan büyüklükte değil (verilen: 1e+19); büyüklüğü 1e-12 ile 1e12 arasında ya da 0 "
         "olmalı."},
        {ile({{"C", 1e300}}), "zincir hesabında 'C' olağan büyüklükte değil (verilen: 1e+300); büyüklüğü 1e-12 ile "
                              "1e12 arasında ya da 0 olmalı."},
        {ile({{"P", 5e-324}}), "zincir hesabında 'P' olağan büyüklükte değil (verilen: 5e-324); büyüklüğü 1e-12 ile "
                               "1e12 arasında ya da 0 olmalı."},
    };
    for (const auto& [girdi, beklenen] : durumlar) EXPECT_EQ(hata_metni([&] { zincir(girdi); }), beklenen);
    // At the edge of the range every value is still a finite number.
    for (const Argumanlar& g : {ile({{"C", 1e12}}), ile({{"X", 1e12}}, {"C"}), ile({{"P", 1e-12}})}) {
        std::string m = hata_metni([&] {
            for (const auto& [k, v] : zincir(g).degerler.liste())
                if (v.gercek_mi()) EXPECT_TRUE(std::isfinite(v.sayi())) << k;
        });
        EXPECT_TRUE(m == "<hata yok>" || m.find("inf") == std::string::npos) << m;
    }
}
