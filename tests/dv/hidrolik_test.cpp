// Hydraulic power-unit sizing: settings, sizing, pump motor, list and check.
#include "dv/hidrolik.h"

#include "dv/ag.h"
#include "listeler_yapi.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using namespace listeler_test;
namespace hd = dv::hidrolik;

std::string hata(const std::function<void()>& f) {
    try {
        f();
    } catch (const hd::HidrolikHatasi& e) {
        return e.mesaj();
    }
    return "(hata yok)";
}

Deger adim(const char* bmk, const char* yon, Deger sure, Deger kuvvet) {
    return {{"bmk", bmk}, {"yon", yon}, {"sure", sure}, {"kuvvet", kuvvet}};
}

// Page 1 holds a tank, so its cylinders are hydraulic: 1A1 Ø50/25×200, 2A1 Ø80/40×300.
struct HidrolikYapi : Yapi {
    HidrolikYapi() {
        sembol(1, "TANK", "-0Z1", 0);
        sembol(2, "SILINDIR", "1A1", 1);
        sembol(3, "SILINDIR", "2A1", 2);
        sembol(4, "SILINDIR_TEK", "3A1", 3);
        cihaz("1A1", {{"hava", {{"cap", 50}, {"mil_capi", 25}, {"strok", 200}}}});
        cihaz("2A1", {{"hava", {{"cap", 80}, {"mil_capi", 40}, {"strok", 300}}}});
        cihaz("3A1", {{"hava", {{"cap", 40}, {"strok", 100}}}});
        cihaz("-M2", {{"tur", "asenkron_motor"}, {"degerler", {{"P_anma", 4}, {"n_anma", 1450}}}});
        cihaz("-P1", {{"hidrolik", ornek()}});
    }
    static Deger ornek() {
        return {{"adimlar", Deger::array({adim("1A1", "ileri", "2", "10"), adim("2A1", "ileri", 3, 40),
                                          adim("2A1", "geri", 2, 5), adim("1A1", "geri", "1,5", 2)})},
                {"bekleme", 10},
                {"pompa_motoru", " -M2 "}};
    }
};

TEST(Hidrolik, SayiOkuma) {
    EXPECT_EQ(hd::_sayi(Deger()), std::nullopt);
    EXPECT_EQ(hd::_sayi(true), std::nullopt);
    EXPECT_EQ(hd::_sayi(3), 3.0);
    EXPECT_EQ(hd::_sayi(" 2 500,75 "), 2500.75);
    EXPECT_EQ(hd::_sayi("1e3"), 1000.0);
    for (const char* m : {"1.000,5", "abc", "inf", "nan", ""}) EXPECT_EQ(hd::_sayi(m), std::nullopt) << m;
    EXPECT_EQ(hd::_sayi(std::numeric_limits<double>::infinity()), std::nullopt);
}

TEST(Hidrolik, AyarlarDenetimi) {
    const hd::Ayarlar a = hd::ayarlar(Deger());
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a.front(), (std::pair<std::string, double>("kayip_payi", 15.0)));
    const std::vector<std::pair<Deger, const char*>> durumlar{
        {{{"kayip_payi", "150"}}, "Hat ve valf kaybı payı: '150' — 0 ile 100 % arasında olmalı"},
        {{{"eta_v", "9,5"}}, "Pompa hacimsel verimi: '9,5' — 10 ile 100 % arasında olmalı"},
        {{{"v_emme", "0.05"}}, "Emme hattı akış hızı: '0,05' — 0,1 ile 3 m/s arasında olmalı"},
        {{{"tank_katsayisi", "abc"}}, "Tank hacmi (× pompa debisi / dk): 'abc' — 0,5 ile 20 arasında olmalı"},
        {{{"bosaltma", 2}}, "Beklemede boşaltma (1 var, 0 yok): 2 — 0 ile 1 arasında olmalı"},
        {{{"bosaltma", true}}, "Beklemede boşaltma (1 var, 0 yok): True — 0 ile 1 arasında olmalı"},
        {{{"kayip_payi", 150.0}}, "Hat ve valf kaybı payı: 150,0 — 0 ile 100 % arasında olmalı"},
        {{{"k_tank", "1 000"}}, "Tank ısı geçiş katsayısı: '1 000' — 1 ile 100 W/m²K arasında olmalı"},
        {{{"kayip_payi", "150"}, {"dT", "70"}},
         "Hat ve valf kaybı payı: '150' — 0 ile 100 % arasında olmalı; Yağ − ortam sıcaklık farkı: '70' — 5 ile 60 "
         "K arasında olmalı"},
    };
    for (const auto& [ayar, ileti] : durumlar)
        EXPECT_EQ(hata([&] { hd::ayarlar({{"ayarlar", ayar}}); }), ileti);
    EXPECT_EQ(hd::ayar(hd::ayarlar({{"ayarlar", {{"kayip_payi", "100"}, {"x", 1}, {"dT", ""}}}}), "kayip_payi"), 100.0);
}

// The worked example, to the digits given.
TEST(Hidrolik, UniteBoyutlandirmaOrnegi) {
    HidrolikYapi y;
    const hd::Sonuc r = hd::hesapla(HidrolikYapi::ornek(), hd::olculer(y.p));
    ASSERT_EQ(r.adimlar.size(), 4u);
    const double beklenen[4][8] = {{1963.5, 1472.6, 11.781, 58.569, 0.6944, 25.447, 4.2353},
                                   {5026.6, 3769.9, 30.159, 91.514, 2.6667, 25.447, 6.6176},
                                   {3769.9, 5026.6, 33.929, 15.252, 2.0000, 45.239, 1.1029},
                                   {1472.6, 1963.5, 11.781, 15.618, 0.5208, 45.239, 1.1294}};
    for (int i = 0; i < 4; ++i) {
        const hd::AdimSonucu& a = r.adimlar[std::size_t(i)];
        const double* b = beklenen[i];
        EXPECT_NEAR(a.A_e, b[0], 0.1);
        EXPECT_NEAR(a.A_d, b[1], 0.1);
        EXPECT_NEAR(a.Q, b[2], 5e-4);
        EXPECT_NEAR(a.p, b[3], 5e-4);
        EXPECT_NEAR(a.sure, b[4], 5e-5);
        EXPECT_NEAR(a.Q_donus, b[5], 5e-4);
        EXPECT_NEAR(a.guc, b[6], 5e-5);
    }
    EXPECT_NEAR(r.pompa_debisi, 33.929, 5e-4);
    EXPECT_NEAR(r.basinc_maks, 91.514, 5e-4);
    EXPECT_NEAR(r.emniyet_ayari, 100.666, 5e-4);
    EXPECT_NEAR(r.bekleme_gucu, 0.36156, 5e-6);
    EXPECT_NEAR(r.cevrim, 15.8819, 5e-5);
    EXPECT_NEAR(r.guc_rms, 2.9008, 5e-5);
    EXPECT_NEAR(r.guc_tepe, 6.6176, 5e-5);
    EXPECT_NEAR(r.faydali_is, 15900, 1e-9);
    EXPECT_NEAR(r.kayip_ortalama, 698.78, 5e-3);
    EXPECT_NEAR(r.tank, 101.788, 5e-4);
    EXPECT_NEAR(r.tank_atimi, 588.61, 5e-3);
    EXPECT_NEAR(r.sogutucu, 110.17, 5e-3);
    EXPECT_NEAR(r.hat.emme, 26.833, 5e-4);
    EXPECT_NEAR(r.hat.basinc, 12.000, 5e-4);
    EXPECT_NEAR(r.hat.donus, 17.889, 5e-4);
    EXPECT_EQ(r.uyarilar,
              L({"Dönüş debisi pompa debisinden büyük (45,2 > 33,9 L/dk): dönüş hattı ve filtre bu debiyle seçilmeli",
                 "Tank ısıyı atamıyor: soğutucu ~0,11 kW"}));
    Deger g = HidrolikYapi::ornek();
    g["ayarlar"] = {{"bosaltma", 0}};
    const hd::Sonuc b = hd::hesapla(g, hd::olculer(y.p));
    EXPECT_NEAR(b.bekleme_gucu, 7.2794, 5e-5);
    EXPECT_EQ(b.guc_tepe, b.bekleme_gucu);
    EXPECT_NEAR(b.guc_rms, 6.4573, 5e-5);
    EXPECT_NEAR(b.kayip_ortalama, 5054.6, 0.05);
    EXPECT_NEAR(b.sogutucu, 4466.0, 0.05);
    EXPECT_EQ(b.uyarilar.value(1), q("Beklemede boşaltma yok: pompa emniyet valfinden basıyor, 7,28 kW ısıya "
                                     "dönüşüyor — tandem orta konumlu valf ya da boşaltma valfi önerilir"));
}

// A case of our own, each figure from its textbook formula: Q = A·v,
// p = F/A, P = p·Q/η, d = √(4Q/(π·v)), V_tank = k·Q.
TEST(Hidrolik, DersKitabiFormulleri) {
    Yapi y;
    y.sembol(1, "POMPA", "-P1", 0);
    y.sembol(2, "SILINDIR", "-1A1", 1);
    y.cihaz("-1A1", {{"hava", {{"cap", 63}, {"mil_capi", 36}, {"strok", 400}}}});
    const Deger g = {{"adimlar", Deger::array({adim("-1A1", "ileri", 4, 25), adim("-1A1", "geri", 2.5, 0)})},
                     {"ayarlar", {{"kayip_payi", 0}, {"eta_hm", 90}, {"eta_v", 95}, {"tank_katsayisi", 4}}}};
    const hd::Sonuc r = hd::hesapla(g, hd::olculer(y.p));
    const double A = std::numbers::pi * 0.063 * 0.063 / 4;                 // m²
    const double Ah = A - std::numbers::pi * 0.036 * 0.036 / 4;            // m²
    const double Q1 = A * 0.4 / 4, Q2 = Ah * 0.4 / 2.5;                   // m³/s, Q = A·v
    const double Qp = std::max(Q1, Q2);
    EXPECT_NEAR(r.pompa_debisi, Qp * 60000, 1e-9);
    const double p1 = 25000 / A;                                           // Pa, p = F/A
    EXPECT_NEAR(r.adimlar[0].p, p1 / 1e5, 1e-9);
    EXPECT_NEAR(r.adimlar[0].guc, p1 * Qp / (0.90 * 0.95) / 1000, 1e-9);   // kW, P = p·Q/η
    EXPECT_NEAR(r.adimlar[0].sure, 0.4 / (Qp / A), 1e-12);                 // t = s / v
    EXPECT_NEAR(r.adimlar[1].Q_donus, Qp / Ah * A * 60000, 1e-9);
    EXPECT_NEAR(r.tank, 4 * Qp * 60000, 1e-9);
    EXPECT_NEAR(r.hat.basinc, std::sqrt(4 * Qp / (std::numbers::pi * 5)) * 1000, 1e-9);
    EXPECT_NEAR(r.hat.donus, std::sqrt(4 * (Qp / Ah * A) / (std::numbers::pi * 3)) * 1000, 1e-9);
    const double T = r.adimlar[0].sure + r.adimlar[1].sure;
    EXPECT_NEAR(r.guc_rms, std::sqrt(r.adimlar[0].guc * r.adimlar[0].guc * r.adimlar[0].sure / T), 1e-12);
    EXPECT_NEAR(r.emniyet_ayari, p1 / 1e5 * 1.1, 1e-9);
    EXPECT_NEAR(hd::pompa_hacmi(r.pompa_debisi, 1450, 0.95), Qp * 1e6 / (1450.0 / 60) / 0.95, 1e-9);  // V = Q/(n·η_v)
}

TEST(Hidrolik, PlanHatalari) {
    HidrolikYapi y;
    const auto o = hd::olculer(y.p);
    auto plan = [&](Deger adimlar, Deger ek = Deger::object()) {
        Deger g = {{"adimlar", adimlar}};
        for (auto& [k, v] : ek.items()) g[k] = v;
        return hata([&] { hd::hesapla(g, o); });
    };
    EXPECT_EQ(hata([&] { hd::hesapla(Deger(), o); }), "Hareket planında adım yok (silindir, yön, süre, kuvvet)");
    EXPECT_EQ(plan(Deger::array({adim("X", "ileri", 1, 1), adim("1A1", "ileri", 1, 1), adim("1A1", "Geri", 0, 1),
                                 adim("3A1", "geri", 1, 1), adim("1A1", "ileri", 0, 1)})),
              "1. adım: 'X' hidrolik silindir değil (pompalı sayfada değil); 3. adım 1A1: yön 'ileri' ya da 'geri' "
              "olmalı; 4. adım 3A1: tek etkili silindirde hidrolik geri adım yok (yay dönüşlü); 5. adım 1A1: süre "
              "(> 0 s) ve kuvvet (≥ 0 kN) girin");
    EXPECT_EQ(plan(Deger::array({adim("1A1", "ileri", 1, 1)}), {{"ayarlar", {{"eta_v", 5}}}}),
              "Pompa hacimsel verimi: 5 — 10 ile 100 % arasında olmalı");
    // Figures that would not be finite are refused with the input named.
    EXPECT_EQ(plan(Deger::array({adim("1A1", "ileri", 1, 1e308)})),
              "1. adım 1A1: süre ya da kuvvet hesaplanamayacak kadar aşırı (süre 1 s, kuvvet 1e+308 kN)");
    EXPECT_EQ(plan(Deger::array({adim("1A1", "ileri", 1e-308, 1)})),
              "1. adım 1A1: süre ya da kuvvet hesaplanamayacak kadar aşırı (süre 1e-308 s, kuvvet 1 kN)");
    EXPECT_NE(plan(Deger::array({adim("1A1", "ileri", 1, 1)}), {{"bekleme", 1e308}}).find("bekleme"),
              std::string::npos);
    // Bore or stroke of zero or below, also from a catalogue record; a catalogue "nan" is no value.
    y.p.cihazlar["2A1"] = {{"tur", "silindir"}, {"degerler", {{"cap", 80}, {"strok", 0}}}};
    y.p.cihazlar["1A1"] = {{"tur", "silindir"}, {"degerler", {{"cap", "nan"}, {"strok", 200}}}};
    const auto o2 = hd::olculer(y.p);
    EXPECT_EQ(hata([&] { hd::hesapla({{"adimlar", Deger::array({adim("2A1", "ileri", 1, 1)})}}, o2); }),
              "1. adım 2A1: silindir çapı ve strok sıfırdan büyük, mil çapı sıfır ya da büyük olmalı (çap 80, mil 0, "
              "strok 0 mm)");
    EXPECT_EQ(hata([&] { hd::hesapla({{"adimlar", Deger::array({adim("1A1", "ileri", 1, 1)})}}, o2); }),
              "1. adım 1A1: silindir çapı / strok yok (katalogdan seçin ya da özelliklerde girin)");
}

TEST(Hidrolik, PompaMotoruListeVeDenetim) {
    HidrolikYapi y;
    const auto r = hd::proje_hesabi(y.p, q("-P1"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->motor->bmk, q("-M2"));
    ASSERT_EQ(r->motor->denetimler.size(), 2u);
    EXPECT_EQ(r->motor->denetimler[0].metin, q("RMS güç 2,9 kW, anma 4 kW"));
    EXPECT_EQ(r->motor->denetimler[1].durum, q("asildi"));
    EXPECT_EQ(r->motor->denetimler[1].metin, q("tepe güç 6,62 kW, sınır 6 kW"));
    EXPECT_NEAR(*r->motor->pompa_hacmi, 25.434, 5e-4);
    EXPECT_FALSE(hd::proje_hesabi(y.p, q("-X9")).has_value());

    const auto m = metinler(dv::listeler::hesapla(*dv::listeler::liste_tanimi(q("Hidrolik ünite")), y.p));
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0], L({"-P1", "1", "1A1", "ileri", "58,6", "11,8", "0,69", "4,24", "istenen 2 s; dönüş 25,4 L/dk"}));
    EXPECT_EQ(m[2], L({"-P1", "3", "2A1", "geri", "15,3", "33,9", "2", "1,1", "istenen 2 s; dönüş 45,2 L/dk"}));
    EXPECT_EQ(m[4].mid(0, 8), L({"-P1", "Özet", "-M2", "", "91,5", "33,9", "15,88", "2,9"}));
    EXPECT_EQ(m[4][8], q("pompa 33,9 L/dk (25,4 cm³/dev); emniyet 101 bar; güç RMS 2,9 / tepe 6,62 kW; tank 102 L; "
                         "hat emme / basınç / dönüş Ø26,8 / 12 / 17,9 mm; soğutucu 0,11 kW; tepe güç 6,62 kW, sınır 6 "
                         "kW; Dönüş debisi pompa debisinden büyük (45,2 > 33,9 L/dk): dönüş hattı ve filtre bu debiyle "
                         "seçilmeli; Tank ısıyı atamıyor: soğutucu ~0,11 kW"));
    y.cihaz("-P2", {{"hidrolik", {{"adimlar", Deger::array()}}}});
    const auto hatali = metinler(hd::liste(y.p));
    EXPECT_EQ(hatali.back(), L({"-P2", "", "", "", "", "", "", "", "Girdi hatası: Hareket planında adım yok (silindir, "
                                                                   "yön, süre, kuvvet)"}));
    QStringList bulgular;
    for (const auto& b : dv::ag::denetim(y.p))
        if (b.ileti.startsWith(q("Hidrolik ünite"))) bulgular << b.onem + q(": ") + b.ileti;
    EXPECT_EQ(bulgular, L({"uyarı: Hidrolik ünite -P1: pompa motoru aşıldı — tepe güç 6,62 kW, sınır 6 kW",
                           "bilgi: Hidrolik ünite -P1: Dönüş debisi pompa debisinden büyük (45,2 > 33,9 L/dk): dönüş "
                           "hattı ve filtre bu debiyle seçilmeli",
                           "bilgi: Hidrolik ünite -P1: Tank ısıyı atamıyor: soğutucu ~0,11 kW",
                           "uyarı: Hidrolik ünite -P2: girdi hatası — Hareket planında adım yok (silindir, yön, süre, "
                           "kuvvet)"}));
}

}  // namespace
