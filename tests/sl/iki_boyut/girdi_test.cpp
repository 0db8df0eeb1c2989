// Command line input: command keys, numbers, points in all their forms, and
// the Turkish message of every malformed entry.
#include "sl/iki_boyut/girdi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace sl::iki_boyut::girdi;

namespace {

std::string hata(const std::function<void()>& f) {
    try {
        f();
    } catch (const GirdiHatasi& h) {
        return h.what();
    } catch (const std::exception& h) {
        return std::string("çevrilmemiş hata: ") + h.what();
    }
    return "(hata yok)";
}

}  // namespace

TEST(GirdiAnahtar, TurkceHarflerVeBosluklar) {
    EXPECT_EQ(anahtar("Dışa aktar"), "DISAAKTAR");
    EXPECT_EQ(anahtar("öteleme"), "OTELEME");
    EXPECT_EQ(anahtar("ÖTELEME"), "OTELEME");
    EXPECT_EQ(anahtar("  Çizgi Sil \n"), "CIZGISIL");
    EXPECT_EQ(anahtar("iğne"), "IGNE");
    EXPECT_EQ(anahtar("ä b"), "ÄB");  // outside the table the accent stays
    EXPECT_EQ(anahtar("a\tb"), "A\tB");
    EXPECT_EQ(anahtar("   "), "");
}

TEST(GirdiSayi, OkumaVeSinir) {
    EXPECT_EQ(sayi_coz("12,5"), 12.5);
    EXPECT_EQ(sayi_coz("12.5"), 12.5);
    EXPECT_EQ(sayi_coz("1.234,5"), 1234.5);
    EXPECT_EQ(sayi_coz(" -5 "), -5);
    EXPECT_EQ(sayi_coz("1e9"), 1e9);
    EXPECT_EQ(sayi_coz(2.5), 2.5);
    struct D {
        const char* metin;
        const char* mesaj;
    };
    for (const D& d : {D{"abc", "Sayı anlaşılamadı: “abc”"}, D{"", "Sayı anlaşılamadı: “”"},
                       D{"1,2,3", "Sayı anlaşılamadı: “1,2,3”"}, D{"inf", "Sayı anlaşılamadı: “inf”"},
                       D{"nan", "Sayı anlaşılamadı: “nan”"}, D{"1_000", "Sayı anlaşılamadı: “1_000”"},
                       D{"0x10", "Sayı anlaşılamadı: “0x10”"},
                       D{"1.5e9", "Sayı çok büyük: “1.5e9” (en çok 1 milyar)"}})
        EXPECT_EQ(hata([&] { sayi_coz(d.metin); }), d.mesaj);
    EXPECT_EQ(hata([] { sayi_coz(std::numeric_limits<double>::infinity()); }), "Sayı anlaşılamadı: “inf”");
}

TEST(GirdiNokta, Bicimler) {
    const Nokta son{5, 5}, taban{0, 0}, imlec{3, 4};
    struct D {
        const char* metin;
        Nokta beklenen;
    };
    for (const D& d : {D{" 12 , 5 ", {12, 5}}, D{"12,5;30", {12.5, 30}}, D{"12.5,30", {12.5, 30}},
                       D{"1.234,5;7", {1234.5, 7}}, D{"1.5;2", {1.5, 2}}, D{"@", {5, 5}}, D{"@10,-2", {15, 3}},
                       D{"@10<90", {5.000000000000001, 15}}, D{"10<90", {6.123233995736766e-16, 10}},
                       D{"12.5", {7.5, 10}}, D{"1e9,0", {1e9, 0}}})
        EXPECT_EQ(nokta_coz(d.metin, son, taban, imlec), d.beklenen) << d.metin;
    EXPECT_EQ(nokta_coz("-5", std::nullopt, Nokta{0, 0}, Nokta{1, 0}), (Nokta{-5, 0}));
    EXPECT_EQ(nokta_coz("0", std::nullopt, Nokta{2, 3}, Nokta{1, 0}), (Nokta{2, 3}));
}

TEST(GirdiNokta, HerHataTurkce) {
    const std::string ORNEK = " — ondalık için nokta kullanın (12.5,30) ya da noktalı virgülle ayırın (12,5;30)";
    struct D {
        const char* metin;
        std::optional<Nokta> son, taban, imlec;
        std::string mesaj;
    };
    const std::optional<Nokta> yok;
    const std::vector<D> tablo = {
        {"   ", yok, yok, yok, "Boş girdi"},
        {"@", yok, yok, yok, "Önce bir nokta girin (@ son noktaya göredir)"},
        {"@10,0", yok, yok, yok, "Önce bir nokta girin (@ son noktaya göredir)"},
        {"1,5,30", yok, yok, yok, "Nokta anlaşılamadı: “1,5,30” (x,y ya da @dx,dy ya da @uzunluk<açı)"},
        {"1;2;3", yok, yok, yok, "Nokta anlaşılamadı: “1;2;3” (x;y)"},
        {"12,", yok, yok, yok, "Nokta anlaşılamadı: “12,”" + ORNEK},
        {"abc,5", yok, yok, yok, "Nokta anlaşılamadı: “abc,5”" + ORNEK},
        {"inf,5", yok, yok, yok, "Sayı anlaşılamadı: “inf,5”"},
        {"1.5e9,0", yok, yok, yok, "Sayı çok büyük: “1.5e9,0” (en çok 1 milyar)"},
        {"2e9;0", yok, yok, yok, "Sayı çok büyük: “2e9” (en çok 1 milyar)"},
        {"x;1", yok, yok, yok, "Sayı anlaşılamadı: “x”"},
        {"10<45<3", yok, yok, yok, "Sayı anlaşılamadı: “45<3”"},
        {"<45", yok, yok, yok, "Sayı anlaşılamadı: “”"},
        {"@5", Nokta{0, 0}, yok, yok, "Nokta anlaşılamadı: “5” (x,y ya da @dx,dy ya da @uzunluk<açı)"},
        {"7", yok, yok, yok, "Tek sayı için önce bir taban noktası gerekli (x,y girin)"},
        {"x7", yok, yok, yok, "Sayı anlaşılamadı: “x7”"},
        {"7", yok, Nokta{1, 1}, Nokta{1, 1}, "Yönü göstermek için fareyi taban noktasından uzaklaştırın"},
        {" @2e8,0", Nokta{9e8, 0}, yok, yok,
         "Nokta çizim sınırının dışında: “ @2e8,0” (koordinat en çok ±1 milyar mm)"},
        {"@", Nokta{2e9, 0}, yok, yok, "Nokta çizim sınırının dışında: “@” (koordinat en çok ±1 milyar mm)"},
    };
    for (const D& d : tablo) EXPECT_EQ(hata([&] { nokta_coz(d.metin, d.son, d.taban, d.imlec); }), d.mesaj) << d.metin;
}

TEST(GirdiMm, UzunlukMetni) {
    struct D {
        double v;
        const char* metin;
    };
    for (const D& d : {D{12.5, "12,5"}, D{100, "100"}, D{-1.23456, "-1,2346"}, D{2.50001, "2,5"},
                       D{1234.5, "1234,5"}, D{-0.00004, "0"}, D{-0.00005, "-0,0001"}, D{0.03125, "0,0312"},
                       D{-0.0, "0"}, D{10, "10"}, D{HUGE_VAL, "inf"}, D{-HUGE_VAL, "-inf"},
                       D{std::nan(""), "nan"}, D{-std::nan(""), "nan"}})
        EXPECT_EQ(mm(d.v), d.metin) << d.v;
}
