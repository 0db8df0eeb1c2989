// Automatic arrangement of panel and door devices: plate device sizes, the
// rail plan, the door rows and the one-step command.

#include "dv/kapak.h"
#include "dv/model.h"
#include "dv/pano.h"
#include "ortak.h"

#include <gtest/gtest.h>

using namespace dv::model;
using dv_test::hata_metni;

namespace {

void koy(Proje& p, const char* tur, const char* bmk, Alanlar oz = {}) {
    SembolAlanlari a;
    a.bmk = QString::fromUtf8(bmk);
    a.oz = std::move(oz);
    p.sembol_ekle(QString::fromUtf8(tur), 1, 100, 100, a);
}

}  // namespace

TEST(PanoCihazlari, SiraVeOlcu) {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Şema"));
    koy(p, "BOBIN", "-K10");
    koy(p, "KONTAK3", "-K10");
    koy(p, "BOBIN", "-K2");
    koy(p, "SALTER3", "-Q1");
    koy(p, "MOTOR3", "-M1");
    for (int i = 0; i < 11; ++i) koy(p, "KLEMENS", "-X1");
    koy(p, "KLEMENS_PE", "-X1");
    koy(p, "KLEMENS_PE", "-X2");
    koy(p, "VALF52", "-1V1", {{QStringLiteral("Y"), "-1Y1"}});
    koy(p, "BOBIN", "-1Y1");
    EXPECT_EQ(dv::pano::pano_cihazlari(p),
              (QStringList{QStringLiteral("-Q1"), QStringLiteral("-K10"), QStringLiteral("-K2"), QStringLiteral("-X1"),
                           QStringLiteral("-X2")}));
    EXPECT_EQ(dv::pano::cihaz_olcusu(p, QStringLiteral("-K10")),
              (dv::pano::Olcu{45, 85, 100, QStringLiteral("varsayılan")}));
    EXPECT_EQ(dv::pano::cihaz_olcusu(p, QStringLiteral("-X1")), (dv::pano::Olcu{62.4, 50, 45, QStringLiteral("12 klemens")}));
    EXPECT_FALSE(dv::pano::cihaz_olcusu(p, QStringLiteral("-M1")));
    EXPECT_FALSE(dv::pano::cihaz_olcusu(p, QStringLiteral("-1Y1")));
    p.cihaz_yaz(QStringLiteral("-Q1"), {{QStringLiteral("degerler"), Deger{{"genislik", 45}, {"yukseklik", 90}}}});
    EXPECT_EQ(dv::pano::cihaz_olcusu(p, QStringLiteral("-Q1")), (dv::pano::Olcu{45, 90, 0, QStringLiteral("katalog")}));
    p.cihaz_yaz(QStringLiteral("-Q1"), {{QStringLiteral("degerler"), Deger{{"genislik", "45"}, {"yukseklik", 90}}}});
    EXPECT_EQ(dv::pano::cihaz_olcusu(p, QStringLiteral("-Q1"))->kaynak, u"varsayılan");
}

TEST(PanoDiz, RaylaraVeTekAdim) {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Şema"));
    koy(p, "SALTER3", "-Q1");
    koy(p, "KONTAK3", "-K1");
    for (int i = 0; i < 3; ++i) koy(p, "KLEMENS", "-X1");
    const auto pn = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    const auto geri = p._geri.size();
    EXPECT_TRUE(p.pano_diz(pn).isEmpty());
    EXPECT_EQ(p._geri.size(), geri + 1);
    EXPECT_EQ(p._geri.back().ad, u"Otomatik diz");
    const auto cihazlar = dv::pano::ogeler(p, pn, QStringLiteral("cihaz"));
    ASSERT_EQ(cihazlar.size(), 3u);
    auto yer = [&](int i) {
        const Deger& o = *cihazlar[static_cast<std::size_t>(i)];
        return o["bmk"].get<std::string>() + "@" + o["x"].dump() + "," + o["y"].dump();
    };
    // Top rail (centre 695, from x 45): -Q1, 10 mm, -K1; the terminal strip on the next empty rail (centre 525).
    EXPECT_EQ(yer(0), "-Q1@45.0,650.0");
    EXPECT_EQ(yer(1), "-K1@145.0,652.5");
    EXPECT_EQ(yer(2), "-X1@45.0,500.0");
    // Everything placed: nothing to do, no step.
    EXPECT_TRUE(p.pano_diz(pn).isEmpty());
    EXPECT_EQ(p._geri.size(), geri + 1);
    ASSERT_TRUE(p.geri_al());
    EXPECT_TRUE(dv::pano::ogeler(p, pn, QStringLiteral("cihaz")).empty());

    // A page without rails; one with vertical rails only; a schematic page.
    const auto bos = p.sayfa_ekle(QStringLiteral("Boş"), QStringLiteral("pano"), std::nullopt, false);
    EXPECT_EQ(hata_metni([&] { p.pano_diz(bos); }), "Önce ray ekleyin");
    p.pano_ekle(bos, QStringLiteral("ray"), 10, 10, 35, 500);
    const auto g = p._geri.size();
    EXPECT_EQ(p.pano_diz(bos), (QStringList{QStringLiteral("-Q1"), QStringLiteral("-K1"), QStringLiteral("-X1")}));
    EXPECT_EQ(p._geri.size(), g);
    EXPECT_EQ(hata_metni([&] { p.pano_diz(1); }), "Ray, kanal ve cihaz yerleşimi yalnız pano sayfasında");

    // A 100 mm rail takes -Q1 (90 mm); -K1 after the 10 mm group gap and the
    // terminal strip no longer fit.
    const auto kisa = p.sayfa_ekle(QStringLiteral("Kısa"), QStringLiteral("pano"), std::nullopt, false);
    p.pano_ekle(kisa, QStringLiteral("ray"), 0, 0, 100, 35);
    EXPECT_EQ(p.pano_diz(kisa), (QStringList{QStringLiteral("-K1"), QStringLiteral("-X1")}));
}

TEST(KapakDiz, SatirlarOrtaliVeIzgarada) {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Şema"));
    koy(p, "ACIL_STOP", "-S0");
    for (const char* b : {"-S1", "-S2", "-S3"}) koy(p, "BUTON_NO", b);
    const auto kp = p.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    const auto o = dv::kapak::olcu(p, QStringLiteral("-S1"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->en, 30);
    EXPECT_EQ(o->boy, 40);
    EXPECT_EQ(o->merkez, (dv::semboller::Nokta{15, 25}));
    const auto [plan, sigmayan] = dv::kapak::diz_plani(p, kp);
    EXPECT_TRUE(sigmayan.isEmpty());
    EXPECT_EQ(plan, (std::vector<dv::kapak::Yerlesim>{{QStringLiteral("-S1"), 260, 760},
                                                      {QStringLiteral("-S2"), 300, 760},
                                                      {QStringLiteral("-S3"), 340, 760},
                                                      {QStringLiteral("-S0"), 300, 695}}));
    EXPECT_TRUE(p.pano_diz(kp).isEmpty());
    EXPECT_EQ(p.pano.size(), 4u);
    const Deger& ilk = p.pano.begin()->second;
    EXPECT_EQ(ilk["tur"], "kapak");
    EXPECT_EQ(ilk["x"], 260.0);
    EXPECT_EQ(dv::kapak::kutu(p, ilk), (dv::kapak::Kutu{245, 735, 30, 40}));

    // A narrow door: what is too wide is reported at once.
    const auto dar = p.sayfa_ekle(QStringLiteral("Dar"), QStringLiteral("kapak"), std::pair<Deger, Deger>{100, 800});
    koy(p, "HMI", "-P1");
    EXPECT_EQ(p.pano_diz(dar), QStringList{QStringLiteral("-P1")});
}

TEST(PlakaCoz, OlcuMetinleri) {
    using P = std::optional<std::pair<double, double>>;
    const std::pair<const char*, P> tablo[] = {
        {"600 × 800", P{{600, 800}}},
        {" 600x800mm ", P{{600, 800}}},
        {"800,5*1000.25", P{{800.5, 1000.25}}},
        {"\u00a0600\u00a0X\u00a0800\u00a0mm", P{{600, 800}}},  // no-break spaces
        {"\u0666\u0660\u0660 x \u0668\u0660\u0660", P{{600, 800}}},  // Arabic-Indic digits
        {"600", P{}},
        {"600 x", P{}},
        {"600 x 800 cm", P{}},
        {"-600 x 800", P{}},
        {"", P{}},
    };
    for (const auto& [metin, beklenen] : tablo)
        EXPECT_EQ(dv::pano::plaka_coz(QString::fromUtf8(metin)), beklenen) << metin;
}
