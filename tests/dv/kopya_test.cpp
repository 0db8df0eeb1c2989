// Copy record and paste of schematic parts as page copy uses them.

#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

using namespace dv::model;
using dv_test::hata_metni;

namespace {

std::int64_t koy(Proje& p, const char* tur, double x, double y, const char* bmk, Alanlar oz = {}) {
    SembolAlanlari a;
    a.bmk = QString::fromUtf8(bmk);
    a.oz = std::move(oz);
    return p.sembol_ekle(QString::fromUtf8(tur), 1, x, y, a);
}

}  // namespace

TEST(KopyaYapistir, KayitVeYeniTanitmalar) {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Bir"));
    p.sayfa_ekle(QStringLiteral("İki"));
    const auto bobin = koy(p, "BOBIN", 100, 50, "-Q2");
    const auto kontak = koy(p, "KONTAK_NO", 150, 50, "-Q2");
    const auto kontak3 = koy(p, "KONTAK_NO", 200, 50, "-Q3");
    const auto valf = koy(p, "VALF52", 250, 50, "-1V1", {{QStringLiteral("Y"), "-1Y1"}});
    const auto klemens = p.sembol_ekle(QStringLiteral("KLEMENS"), 1, 300, 50);
    const auto disarida = koy(p, "BOBIN", 10, 10, "-Q1");
    const auto n = p.nokta_ekle(1, 80, 120);
    p.cihaz_yaz(QStringLiteral("-Q2"), {{QStringLiteral("malzeme"), "Röle"}});
    p.kablolar["-W4"] = Deger{{"bmk", "-W4"}, {"tip", "LiYY"}};
    p.tel_ekle(1, ref_s(bobin, QStringLiteral("U")), ref_n(n), Deger::array(), std::nullopt,
               {{QStringLiteral("kablo"), "-W4"}, {QStringLiteral("damar"), "1"}});
    p.tel_ekle(1, ref_s(kontak, QStringLiteral("U")), ref_n(n), Deger::array({Deger::array({150, 120})}), std::nullopt,
               {{QStringLiteral("kablo"), "-W4"}, {QStringLiteral("damar"), "2"}});
    p.tel_ekle(1, ref_s(disarida, QStringLiteral("U")), ref_n(n), Deger::array(), std::nullopt, {});

    const Deger kopya = p.kopya_al({bobin, kontak, kontak3, valf, klemens}, {n});
    EXPECT_EQ(kopya["bicim"], "tdvs-parca-1");
    EXPECT_EQ(kopya["teller"].size(), 2u);
    EXPECT_EQ(kopya["cihazlar"].dump(), R"({"-Q2":)" + p.cihazlar["-Q2"].dump() + "}");
    EXPECT_EQ(kopya["kablolar"].size(), 1u);
    EXPECT_EQ(kopya["dayanak"].dump(), "[80.0,50.0]");

    const auto yeni = p.yapistir(kopya, 2, Konum{103, 47});
    EXPECT_EQ(p._geri.back().ad, u"Yapıştır");
    ASSERT_EQ(yeni.semboller.size(), 5u);
    auto s = [&](std::size_t i) -> const Deger& { return p.semboller.at(yeni.semboller[i]); };
    EXPECT_EQ(s(0)["bmk"], "-Q4");
    EXPECT_EQ(s(1)["bmk"], "-Q4");
    EXPECT_EQ(s(2)["bmk"], "-Q5");
    EXPECT_EQ(s(3)["bmk"], "-1V2");
    EXPECT_EQ(s(3)["oz"]["Y"], "-1Y2");
    EXPECT_EQ(s(4)["bmk"], "-X1");
    EXPECT_EQ(s(4)["uclar"].dump(), R"({"U":"2","A":"2"})");
    EXPECT_EQ(s(0)["x"], 125.0);  // dx = 105 - 80, dy = 45 - 50
    EXPECT_EQ(s(0)["y"], 45.0);
    EXPECT_EQ(p.cihazlar["-Q4"]["malzeme"], "Röle");
    EXPECT_FALSE(p.cihazlar.contains("-Q5"));
    ASSERT_EQ(yeni.teller.size(), 2u);
    const Deger& t0 = p.teller.at(yeni.teller[0]);
    const Deger& t1 = p.teller.at(yeni.teller[1]);
    EXPECT_EQ(t0["kablo"], "-W5");
    EXPECT_EQ(t1["kablo"], "-W5");
    EXPECT_EQ(t1["damar"], "2");
    EXPECT_EQ(t0["no"], "W4");
    EXPECT_EQ(t1["ara"].dump(), "[[175.0,115.0]]");
    EXPECT_EQ(t0["b"], ref_n(yeni.noktalar[0]));
    EXPECT_EQ(p.kablolar["-W5"]["tip"], "LiYY");

    // Refusals before anything changes.
    const std::string once = p._metin().toStdString();
    Deger yanlis = kopya;
    yanlis["bicim"] = "tdvs-1";
    EXPECT_EQ(hata_metni([&] { p.yapistir(yanlis, 2); }), "Yapıştırılacak şey TESMAR DRAVON şema parçası değil");
    EXPECT_EQ(hata_metni([&] { p.yapistir(kopya, 9); }), "Sayfa yok: 9");
    const auto pn = p.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"), std::nullopt, false);
    const std::string once2 = p._metin().toStdString();
    EXPECT_EQ(hata_metni([&] { p.yapistir(kopya, pn); }), "Pano / kapak sayfasına sembol yapıştırılmaz");
    EXPECT_EQ(p._metin().toStdString(), once2);
    (void)once;
    EXPECT_EQ(hata_metni([&] { p.kopya_al({}, {}); }), "Kopyalanacak sembol ya da bağlantı noktası seçilmedi");
    EXPECT_EQ(hata_metni([&] { p.kopya_al({999}, {}); }), "Sembol yok: 999");
    EXPECT_EQ(hata_metni([&] { p.kopya_al({}, {999}); }), "Bağlantı noktası yok: 999");

    // A failing symbol in the middle leaves nothing behind.
    Deger bozuk = kopya;
    bozuk["semboller"][2]["tur"] = "YOK";
    const auto sonraki = p._sonraki;
    EXPECT_EQ(hata_metni([&] { p.yapistir(bozuk, 2); }), "Bilinmeyen sembol: YOK");
    EXPECT_EQ(p._metin().toStdString(), once2);
    EXPECT_EQ(p._sonraki, sonraki);

    // Keeping designations (after a cut).
    const auto aynen = p.yapistir(kopya, 2, std::nullopt, Konum{12, -7}, false);
    const Deger& k0 = p.semboller.at(aynen.semboller[0]);
    EXPECT_EQ(k0["bmk"], "-Q2");
    EXPECT_EQ(k0["x"], 110.0);
    EXPECT_EQ(k0["y"], 45.0);
    EXPECT_EQ(p.semboller.at(aynen.semboller[4])["uclar"].dump(), R"({"U":"1","A":"1"})");
    EXPECT_EQ(p.teller.at(aynen.teller[0])["no"], "W1");
    EXPECT_EQ(p.teller.at(aynen.teller[0])["kablo"], "-W4");
}
