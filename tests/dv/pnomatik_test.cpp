// Cylinders of the schematic, their dimensions and the compressed-air consumption.
#include "dv/pnomatik.h"

#include "listeler_yapi.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

using namespace listeler_test;
namespace pn = dv::pnomatik;

TEST(Pnomatik, SayiMetni) {
    const std::tuple<double, int, const char*> durumlar[] = {
        {12.5, 2, "12,5"}, {6.0, 2, "6"},     {10, 2, "10"},        {0, 2, "0"},       {0.0004, 2, "0"},
        {-1.25, 2, "-1,25"}, {987.654, 2, "987,65"}, {1.0352642, 3, "1,035"}, {2.675, 2, "2,67"}, {160, 0, "160"},
        {0, 0, "0"},       {0.125, 2, "0,12"}, {12345.5, 1, "12345,5"},
    };
    for (const auto& [x, b, m] : durumlar) EXPECT_EQ(pn::sayi(x, b), q(m)) << x;
}

TEST(Pnomatik, SilindirlerVeOlculer) {
    Yapi y;
    y.sembol(1, "SILINDIR", "-1A1", 3, 2);
    y.sembol(2, "SILINDIR", "-1A1", 3, 1);
    y.sembol(3, "SILINDIR_TEK", "-2A1", 1, 1, 150);
    y.sembol(4, "SILINDIR", "-3A1", 1, 1, 50);
    y.sembol(5, "SILINDIR", "", 1, 1);
    y.sembol(6, "TANK", "-0Z1", 1, 3);
    y.sembol(7, "SILINDIR", "-4A1", 2, 3);
    y.sembol(8, "SILINDIR", "-5A1", 0, 1, 200);
    auto adlar = [&](bool h) {
        QStringList l;
        for (const auto& [b, t] : pn::silindirler(y.p, h)) l << b + u':' + t;
        return l;
    };
    EXPECT_EQ(adlar(false), L({"-5A1:SILINDIR", "-3A1:SILINDIR", "-2A1:SILINDIR_TEK", "-1A1:SILINDIR"}));
    EXPECT_EQ(adlar(true), L({"-4A1:SILINDIR"}));
    EXPECT_EQ(pn::hidrolik_sayfalari(y.p), (std::set<std::int64_t>{3}));
    y.cihaz("-1A1", {{"tur", "silindir"}, {"degerler", {{"cap", 32}, {"strok", 100}, {"mil_capi", "12"}}},
                     {"hava", {{"mil_capi", 12}, {"cap", 40}}}});
    y.cihaz("-2A1", {{"tur", "motor"}, {"degerler", {{"cap", 32}}}, {"hava", {{"strok", 50}}}});
    const pn::Olculer a = pn::olculer(y.p, q("-1A1"));
    EXPECT_EQ(a.cap, 32.0);
    EXPECT_EQ(a.mil_capi, 12.0);
    EXPECT_EQ(a.strok, 100.0);
    EXPECT_EQ(a.kaynak, q("elle + katalog"));
    const pn::Olculer b = pn::olculer(y.p, q("-2A1"));
    EXPECT_FALSE(b.cap.has_value());
    EXPECT_EQ(b.kaynak, q("elle"));
    EXPECT_EQ(pn::olculer(y.p, q("-9A9")).kaynak, q(""));
}

// Worked example: Ø32 / 12 × 100 from the catalogue, 10 cycles a minute.
TEST(Pnomatik, HavaTuketimiOrnegi) {
    EXPECT_NEAR(pn::cevrim_hacmi(32, 100, 12), 1.03526, 5e-6);
    EXPECT_NEAR(pn::cevrim_hacmi(32, 100, 12, false), 0.55678, 5e-6);
    EXPECT_NEAR(pn::cevrim_hacmi(32, 100, 0), 1.11356, 5e-6);
    // The same from the textbook: V = (2A − a)·s, expanded by (p + p_atm) / p_atm.
    const double A = std::numbers::pi * 40 * 40 / 4, a = std::numbers::pi * 16 * 16 / 4;  // mm², Ø40 / 16
    EXPECT_NEAR(pn::cevrim_hacmi(40, 200, 16, true, 7), (2 * A - a) * 200 * (7 + 1.013) / 1.013 / 1e6, 1e-12);

    Yapi y;
    y.sembol(1, "SILINDIR", "-1A1", 1);
    y.sembol(2, "SILINDIR", "-1A2", 2);
    y.sembol(3, "SILINDIR", "-1A3", 3);
    for (const char* b : {"-1A1", "-1A2"})
        y.cihaz(b, {{"tur", "silindir"}, {"degerler", {{"cap", 32}, {"mil_capi", 12}, {"strok", 100}}},
                    {"hava", {{"cevrim_dk", 10}}}});
    const pn::HavaHesabi h = pn::hesap(y.p);
    EXPECT_NEAR(h.toplam, 20.7053, 5e-5);
    EXPECT_NEAR(h.toplam_payli, 22.7758, 5e-5);
    const auto m = metinler(pn::hava_listesi(y.p));
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], L({"-1A1", "Çift etkili silindir", "Ø32 / 12 × 100", "6", "1,035", "10", "10,4",
                       "basınç varsayılan 6 bar; ölçü: katalog"}));
    EXPECT_EQ(m[2], L({"-1A3", "Çift etkili silindir", "", "6", "", "", "",
                       "çap, strok yok — katalogdan malzeme seçin ya da özelliklerde girin; mil çapı yok (0 sayıldı, "
                       "tüketim biraz fazla); basınç varsayılan 6 bar"}));
    EXPECT_EQ(m[3], L({"Toplam", "", "", "", "", "", "22,8",
                       "kaçak payı %10 dahil (silindirler 20,7 Nl/dk); hortum ve silindir ölü hacmi dahil değil"}));
    // The list registry shows it.
    EXPECT_EQ(metinler(dv::listeler::hesapla(*dv::listeler::liste_tanimi(q("Hava tüketimi")), y.p)), m);
    // A pressure entered; no cycles.
    y.p.cihazlar["-1A2"]["hava"] = {{"basinc", 8}};
    EXPECT_EQ(metinler(pn::hava_listesi(y.p))[1].mid(3),
              L({"8", "1,331", "", "", "çevrim / dk girilmedi; ölçü: katalog"}));
    // Figures that would not be finite are left out, never written as inf.
    y.p.cihazlar["-1A2"]["hava"] = {{"basinc", 8}, {"cevrim_dk", 1.5e308}};
    const QStringList buyuk = metinler(pn::hava_listesi(y.p))[1];
    EXPECT_EQ(buyuk.value(6), q(""));
    EXPECT_EQ(buyuk.value(7), q("ölçüler ya da çevrim / dk hesaplanamayacak kadar büyük; ölçü: katalog"));
    Yapi bos;
    bos.sembol(1, "TANK", "-0Z1", 1);
    bos.sembol(2, "SILINDIR", "-1A1", 2);
    EXPECT_TRUE(pn::hava_listesi(bos.p).satirlar.empty());
}

}  // namespace
