#include "tesmar_ortak/hesap/temel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tesmar_ortak::hesap::temel;

namespace {

std::string hata_metni(const std::function<void()>& f) {
    try {
        f();
    } catch (const GirdiHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

}  // namespace

TEST(Temel, DenetimMesajlariDegeriPythonYazimiylaGosterir) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Durum {
        bool pozitif_mi;
        Deger deger;
        std::string beklenen;  // empty: passes
    };
    const Durum durumlar[] = {
        {true, -5.0, "C sıfırdan büyük bir sayı olmalı (verilen: -5.0)."},
        {true, 0, "C sıfırdan büyük bir sayı olmalı (verilen: 0)."},
        {true, 0.0, "C sıfırdan büyük bir sayı olmalı (verilen: 0.0)."},
        {true, -0.0, "C sıfırdan büyük bir sayı olmalı (verilen: -0.0)."},
        {true, true, "C sıfırdan büyük bir sayı olmalı (verilen: True)."},
        {true, "12", "C sıfırdan büyük bir sayı olmalı (verilen: '12')."},
        {true, inf, "C sıfırdan büyük bir sayı olmalı (verilen: inf)."},
        {true, -inf, "C sıfırdan büyük bir sayı olmalı (verilen: -inf)."},
        {true, std::nan(""), "C sıfırdan büyük bir sayı olmalı (verilen: nan)."},
        {true, 1e-05 * -1, "C sıfırdan büyük bir sayı olmalı (verilen: -1e-05)."},
        {true, Deger(), "C sıfırdan büyük bir sayı olmalı (verilen: None)."},
        {true, std::numeric_limits<double>::denorm_min(), ""},
        {true, 1, ""},
        {false, Deger(), "C bir sayı olmalı (verilen: None)."},
        {false, "abc", "C bir sayı olmalı (verilen: 'abc')."},
        {false, false, "C bir sayı olmalı (verilen: False)."},
        {false, "it's", "C bir sayı olmalı (verilen: \"it's\")."},
        {false, -3, ""},
        {false, 0.0, ""},
    };
    for (const Durum& d : durumlar) {
        std::string m = hata_metni([&] {
            if (d.pozitif_mi) pozitif({{"C", d.deger}});
            else sayi({{"C", d.deger}});
        });
        EXPECT_EQ(m, d.beklenen.empty() ? "<hata yok>" : d.beklenen) << d.deger.literal();
    }
}

TEST(Temel, IlkYanlisGirdiBildirilir) {
    EXPECT_EQ(hata_metni([] { pozitif({{"a", 1}, {"b", 0}, {"c", "x"}}); }),
              "b sıfırdan büyük bir sayı olmalı (verilen: 0).");
    EXPECT_EQ(hata_metni([] { pozitif({}); }), "<hata yok>");
    EXPECT_EQ(hata_metni([] { sayi({}); }), "<hata yok>");
}

TEST(Temel, UyariOndalikNoktayiVirguleCevirir) {
    struct {
        std::string girdi, beklenen;
    } durumlar[] = {
        {"2.5 mm", "2,5 mm"}, {"x1.2", "x1,2"},  {"1.2.3", "1,2,3"}, {"1..2", "1..2"},
        {".5", ".5"},         {"2.", "2."},      {"a. 3", "a. 3"},   {"1e-05", "1e-05"},
        // Arabic-Indic digits are decimal digits too.
        {"\u0661.\u0662", "\u0661,\u0662"}, {"madde 3.5", "madde 3,5"},
    };
    Sonuc s;
    for (const auto& d : durumlar) s.uyar("k.1", d.girdi);
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        EXPECT_EQ(s.uyarilar[i].metin, durumlar[i].beklenen);
        EXPECT_EQ(s.uyarilar[i].kod, "k.1");
    }
}

TEST(Temel, SonucDegerlerSatirlarKodlar) {
    Sonuc s;
    EXPECT_TRUE(s.kodlar().empty());
    s.ekle("a", "A", 1);
    s.ekle("a", "A2", 2.5, "mm");
    EXPECT_EQ(s["a"], Deger(2.5));
    ASSERT_EQ(s.satirlar.size(), 2u);
    EXPECT_EQ(s.satirlar[0].birim, "");
    EXPECT_EQ(s.satirlar[1].birim, "mm");
    EXPECT_THROW((void)s["yok"], std::out_of_range);
    s.uyar("x", "t");
    s.uyar("x", "u");
    EXPECT_EQ(s.kodlar(), (std::vector<std::string>{"x", "x"}));
    Sonuc yeni;
    EXPECT_EQ(yeni.degerler.size(), 0u);
}

TEST(Temel, AdliGirdilerBilinmeyenEksikVeIkinciAdiReddeder) {
    std::vector<Parametre> p = {{"P", true}, {"C"}, {"dP", false, 0.0}};
    EXPECT_EQ(hata_metni([&] { ArgumanOkuyucu("v_kayis", {{"P", 1}, {"Q", 2}}, p); }),
              "v_kayis hesabında 'Q' adlı girdi tanınmıyor (P, C, dP).");
    EXPECT_EQ(hata_metni([&] { ArgumanOkuyucu("v_kayis", {{"C", 1}}, p); }),
              "v_kayis hesabında 'P' adlı girdi verilmeli.");
    EXPECT_EQ(hata_metni([&] { ArgumanOkuyucu("v_kayis", {{"P", 1}, {"P", 2}}, p); }),
              "v_kayis hesabında 'P' adlı girdi iki kez verildi.");
    ArgumanOkuyucu a("v_kayis", {{"P", 1}, {"dP", Deger()}}, p);
    EXPECT_EQ(a["P"], Deger(1));
    EXPECT_FALSE(a.verildi("C"));
    // An explicit empty value stays empty: it is not replaced by the default.
    EXPECT_TRUE(a["dP"].yok());
    ArgumanOkuyucu b("v_kayis", {{"P", 1}}, p);
    EXPECT_EQ(b["dP"], Deger(0.0));
}
