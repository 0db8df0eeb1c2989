// Parts-list record: root, items and rows of devices, warnings, the file and
// the window command.
#include "dv/tml.h"

#include "ortak.h"
#include "pencere_test_ortak.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv::tml;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

namespace {

dv::model::SembolAlanlari bmk(const char* b) {
    dv::model::SembolAlanlari a;
    a.bmk = q(b);
    return a;
}

}  // namespace

TEST(Tml, BosProje) {
    Proje p;
    p.sayfa_ekle(q("Bir"));
    const Deger v = veri(p, q("2026-01-02T03:04:05+03:00"));
    EXPECT_EQ(v["bicim"], "tml-1");
    EXPECT_EQ(v["alanlar"], Deger::array({"elektrik"}));
    EXPECT_EQ(v["kokler"], Deger::array({"DRAVON"}));
    EXPECT_FALSE(v.contains("uyarilar"));
    EXPECT_FALSE(v.contains("proje_kodu"));
    EXPECT_FALSE(v.contains("belge"));
    ASSERT_EQ(v["kalemler"].size(), 1u);
    EXPECT_EQ(v["kalemler"][0], (Deger{{"anahtar", "DRAVON"}, {"tip", "montaj"}, {"tanim", "Yeni proje"}, {"birim", "C62"}}));
    EXPECT_TRUE(v["agac"].empty());
}

TEST(Tml, CihazlarGruplarVeUyarilar) {
    Proje p = dv_test::sayfali();  // pages 1, 2 electrical, 3 pneumatic
    p.antet["Montaj kodu"] = " M-17 ";
    p.antet["Proje kodu"] = "9999-0001";
    for (const char* b : {"-K10", "-K2", "-K3"}) p.sembol_ekle(q("KONTAK_NO"), 1, 20, 20, bmk(b));
    p.sembol_ekle(q("SILINDIR"), 3, 20, 20, bmk("-K3"));  // -K3 also on a pneumatic symbol
    for (const char* b : {"-K10", "-K2", "-K3"})
        p.cihaz_yaz(q(b), {{q("uretici"), Deger("Üretici A")}, {q("siparis_no"), Deger("3RT2015")},
                           {q("malzeme"), Deger(std::string("Kontaktör ") + b)}});
    p.cihaz_yaz(q("-Q1"), {{q("siparis_no"), Deger("X1")}});
    p.cihaz_yaz(q("-Q2"), {{q("siparis_no"), Deger("X2")}});
    p.cihaz_yaz(q("-F1"), {{q("malzeme"), Deger("Sigorta")}});
    p.cihaz_yaz(q("-N1"), {{q("uretici"), Deger("Norm (DIN 912)")}, {q("siparis_no"), Deger("M6x20")}});

    const Deger v = veri(p);
    EXPECT_EQ(v["kokler"], Deger::array({"M-17"}));
    EXPECT_EQ(v["proje_kodu"], "9999-0001");
    EXPECT_EQ(v["alanlar"], Deger::array({"elektrik", "pnomatik"}));
    EXPECT_EQ(v["kalemler"][0]["kod"], "M-17");
    const Deger& k = v["kalemler"][1];
    EXPECT_EQ(k["anahtar"], "Üretici A|3RT2015");
    EXPECT_EQ(k["tip"], "hazir");
    EXPECT_EQ(k["tanim"], "Kontaktör -K10");  // the first registered device names the item
    EXPECT_EQ(v["kalemler"][2]["tip"], "norm");
    EXPECT_EQ(v["kalemler"][2]["tanim"], "M6x20");  // no material name: the order number

    // Rows by (item key, discipline) as plain text: the norm part's key sorts first.
    ASSERT_EQ(v["agac"].size(), 3u);
    EXPECT_EQ(v["agac"][0]["alt"], "Norm (DIN 912)|M6x20");
    EXPECT_EQ(v["agac"][1]["alan"], "elektrik");
    EXPECT_EQ(v["agac"][1]["miktar"], 2);
    EXPECT_EQ(v["agac"][1]["tanitmalar"], Deger::array({"-K10", "-K2"}));  // plain code order
    EXPECT_EQ(v["agac"][2]["alan"], "pnomatik");
    EXPECT_EQ(v["agac"][2]["tanitmalar"], Deger::array({"-K3"}));

    ASSERT_EQ(v["uyarilar"].size(), 2u);
    EXPECT_EQ(v["uyarilar"][0],
              (Deger{{"tur", "atanmamis_malzeme"}, {"sayi", 1}, {"aciklama", "cihaz: malzeme adı var, üretici + sipariş no yok"}}));
    EXPECT_EQ(v["uyarilar"][1], (Deger{{"tur", "ureticisiz"}, {"sayi", 2}, {"aciklama", "cihaz: sipariş no var, üretici yok"}}));
    EXPECT_EQ(v.dump().find("fiyat"), std::string::npos);
}

TEST(Tml, DosyaVePencereKomutu) {
    QTemporaryDir tmp;
    auto w = pencere_test::pencere();
    const QString yol = tmp.filePath(q("p.tml.json"));
    const auto o = w->tml_aktar(yol);
    ASSERT_TRUE(o);
    EXPECT_TRUE(pencere_test::durum_iletisi(*w).startsWith(
        q("Ortak parça listesi yazıldı: %1 kalem, %2 satır").arg((*o)["kalem"].get<int>()).arg((*o)["satir"].get<int>())));
    const QString metin = dv_test::oku(yol);
    EXPECT_TRUE(metin.startsWith(q("{\n \"bicim\": \"tml-1\",")));
    EXPECT_TRUE(metin.endsWith(q("}\n")));
    EXPECT_FALSE(QFile::exists(yol + q(".yaziliyor")));
}
