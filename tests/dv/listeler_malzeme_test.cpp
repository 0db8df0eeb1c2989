// Drive purchase items, their number texts and the parts list.
#include "dv/listeler.h"
#include "listeler_yapi.h"

#include <gtest/gtest.h>

namespace {

using namespace listeler_test;
using dv::listeler::_g;
using dv::listeler::_metre;
using dv::listeler::_oran;

TEST(SayiMetinleri, GOranMetre) {
    EXPECT_EQ(_g(1250.0), q("1250"));
    EXPECT_EQ(_g(2.5), q("2,5"));
    EXPECT_EQ(_g(1.0 / 3), q("0,333333"));
    EXPECT_EQ(_g(0.0001), q("0,0001"));
    EXPECT_EQ(_g(0.00001), q("1e-05"));
    EXPECT_EQ(_g(1.234567e6), q("1,23457e+06"));
    EXPECT_EQ(dv::listeler::oran_metni(std::nullopt), q("?"));
    EXPECT_EQ(dv::listeler::oran_metni(12.5), q("12,5"));
    EXPECT_EQ(_oran(Deger("12,5")), 12.5);
    EXPECT_EQ(_oran(Deger(" 3 ")), 3.0);
    EXPECT_EQ(_oran(Deger(2)), 2.0);
    for (Deger d : {Deger(""), Deger("SPA"), Deger("1.234,5"), Deger(true), Deger(), Deger("inf"), Deger("nan"),
                    Deger("1_000")})
        EXPECT_EQ(_oran(d), std::nullopt) << d.dump();
    EXPECT_EQ(_metre(0), q("0,0"));
    EXPECT_EQ(_metre(3), q("3,0"));
    EXPECT_EQ(_metre(12.34), q("12,3"));
    EXPECT_EQ(_metre(0.25), q("0,2"));
    EXPECT_EQ(_metre(1234.56), q("1234,6"));
}

Deger tahrik(Deger ek = Deger::object()) {
    Deger t = {{"mekanizma", "doner"}, {"profil", Deger::object()}, {"degerler", Deger::object()}};
    for (auto& [k, v] : ek.items()) t[k] = v;
    return t;
}

TEST(TahrikKalemleri, Reduktorler) {
    Yapi y;
    y.cihaz("-M10", {{"tahrik", tahrik({{"reduktor_kaydi", {{"uretici", " SEW "}, {"siparis_no", "2RS-40"},
                                                             {"tanim", ""}, {"degerler", {{"oran", "12,5"}}}}},
                                        {"reduktor_dahil", true}})}});
    y.cihaz("-M2", {{"tahrik", tahrik({{"degerler", {{"oran", "1,5"}}}})}});
    y.cihaz("-M3", {{"tahrik", tahrik({{"degerler", {{"oran", "1"}}}})}});
    y.cihaz("-M4", {{"tahrik", tahrik({{"reduktor_dahil", true}, {"degerler", {{"oran", "5"}}}})}});
    y.cihaz("-M5", {{"tahrik", tahrik({{"degerler", {{"oran", true}}}})}});
    y.cihaz("-M6", {{"tahrik", Deger::object()}});
    const auto r = dv::listeler::reduktor_kalemleri(y.p);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].bmk, q("-M2"));
    EXPECT_FALSE(r[0].kayitli);
    EXPECT_EQ(r[0].oran, 1.5);
    EXPECT_EQ(r[1].bmk, q("-M10"));
    EXPECT_TRUE(r[1].kayitli);
    EXPECT_EQ(r[1].uretici, q("SEW"));
    EXPECT_EQ(r[1].oran, 12.5);
}

using Cift = std::pair<const char*, const char*>;
Deger K(const char* tur, std::initializer_list<Cift> degerler) {
    Deger d = Deger::object();
    for (const auto& [k, v] : degerler) d[k] = v;
    return Deger{{"tur", tur}, {"degerler", d}};
}
using Adet = std::optional<std::int64_t>;

TEST(TahrikKalemleri, Kademeler) {
    struct Durum {
        const char* ad;
        Deger kademe;
        QStringList tanimlar;
        std::vector<Adet> miktarlar;
        QStringList eksik;  // of the first item
    };
    const std::vector<Durum> durumlar = {
        {"v dolu", K("v_kayis", {{"L", "1250"}, {"kesit", "SPA"}, {"z", "3"}}), L({"V kayış SPA Ld 1250"}),
         {Adet(3)}, {}},
        {"v eksen", K("v_kayis", {{"d1", "100"}, {"d2", "200"}, {"C", "400"}, {"z", "2,7"}}),
         L({"V kayış Ld 1277"}), {Adet(2)}, L({"boy eksen aralığından, standart boyu girin"})},
        {"v dar", K("v_kayis", {{"d1", "100"}, {"d2", "200"}, {"C", "100"}, {"z", "0"}}), L({"V kayış"}),
         {Adet()}, L({"kayış boyu yok"})},
        {"v bos", K("v_kayis", {}), L({"V kayış"}), {Adet()}, L({"kayış boyu yok", "kayış sayısı girilmedi"})},
        {"triger", K("triger", {{"adim", "8M"}, {"zb", "120"}, {"genislik", "30"}}),
         L({"Triger kayış 8M, 120 diş, genişlik 30 mm"}), {Adet(1)}, {}},
        {"triger bos", K("triger", {}), L({"Triger kayış"}), {Adet(1)},
         L({"kayışın diş sayısı girilmedi", "genişlik girilmedi"})},
        {"zincir", K("zincir", {{"zincir_no", "08B"}, {"z1", "17"}, {"z2", "34"}, {"C", "500"}}),
         L({"Makaralı zincir 08B-1 (ISO 606), 106 bakla"}), {Adet(1)},
         L({"bakla sayısı eksen aralığından, bakla sayısını girin"})},
        {"zincir yok", K("zincir", {{"zincir_no", "99Z"}, {"sira", "2,0"}, {"z1", "17"}, {"z2", "34"}, {"C", "500"}}),
         L({"Makaralı zincir 99Z-2 (ISO 606)"}), {Adet(1)}, L({"bakla sayısı yok"})},
        {"zincir bos", K("zincir", {}), L({"Makaralı zincir (ISO 606)"}), {Adet(1)},
         L({"zincir seçilmedi", "bakla sayısı yok"})},
        {"disli", K("disli", {{"mn", "2"}, {"beta", "15"}, {"z1", "20"}, {"z2", "61"}, {"siparis_no1", " P-1 "}}),
         L({"Dişli m 2, z 20, helis 15° (pinyon)", "Dişli m 2, z 61, helis 15° (çark)"}), {Adet(1), Adet(1)}, {}},
        {"disli bos", K("disli", {{"beta", "0"}}), L({"Dişli m ?, z ? (pinyon)", "Dişli m ?, z ? (çark)"}),
         {Adet(1), Adet(1)}, {}},
        {"bilinmeyen", K("kasnak", {}), {}, {}, {}},
    };
    for (const Durum& d : durumlar) {
        Yapi y;
        y.cihaz("-M1", {{"tahrik", tahrik()}, {"kademe_kapasite", d.kademe}});
        const auto k = dv::listeler::kademe_kalemleri(y.p);
        QStringList tanimlar;
        std::vector<Adet> miktarlar;
        for (const auto& e : k) {
            tanimlar << e.tanim;
            miktarlar.push_back(e.miktar);
        }
        EXPECT_EQ(tanimlar, d.tanimlar) << d.ad;
        EXPECT_EQ(miktarlar, d.miktarlar) << d.ad;
        if (!k.empty()) {
            EXPECT_EQ(k[0].eksik, d.eksik) << d.ad;
        }
    }
    // A stage without a drive input gives nothing; the gear pair's texts are trimmed.
    Yapi y;
    y.cihaz("-M1", {{"kademe_kapasite", {{"tur", "disli"}, {"degerler", Deger::object()}}}});
    EXPECT_TRUE(dv::listeler::kademe_kalemleri(y.p).empty());
}

TEST(MalzemeListesi, Bolumler) {
    Yapi y;
    const Deger kontaktor = {{"malzeme", "Kontaktör"}, {"uretici", "Üretici"}, {"siparis_no", "3RT"}};
    y.cihaz("-K10", kontaktor);
    y.cihaz("-K2", kontaktor);
    y.cihaz("-K1", kontaktor);
    y.cihaz("-K5", {{"malzeme", "Kontaktör"}, {"uretici", "Üretici"}, {"siparis_no", "3RU"}});
    y.cihaz("-S1");  // no material: not listed
    y.cihaz("-A1", {{"malzeme", "Zamanlayıcı"}});
    y.cihaz("-M1", {{"tahrik", tahrik({{"degerler", {{"oran", "10"}}}})},
                    {"kademe_kapasite", {{"tur", "v_kayis"}, {"degerler", {{"L", "1250"}, {"z", "3"}}}}}});
    y.cihaz("-M2", {{"tahrik", tahrik({{"degerler", {{"oran", "10"}}}})},
                    {"kademe_kapasite", {{"tur", "v_kayis"}, {"degerler", {{"L", "1250"}, {"z", "2"}}}}}});
    y.cihaz("-M3", {{"tahrik", tahrik({{"reduktor_kaydi", {{"tanim", ""}, {"degerler", Deger::object()}}}})}});
    y.kablo("-W1", {{"damar", 7}});
    y.kablo("-W2", {{"damar", 7}, {"uzunluk", 11.2}});
    y.kablo("-W3", {{"tip", "ÖLFLEX"}, {"damar", 5}, {"kesit", "2,5 mm²"}, {"malzeme", ""}, {"siparis_no", "123"}});
    const Liste l = dv::listeler::malzeme_listesi(y.p);
    liste_ayni(l, L({"Miktar", "Birim", "Malzeme", "Üretici", "Sipariş no", "Tanıtma", "Not"}),
              {L({"3", "adet", "Kontaktör", "Üretici", "3RT", "-K1 -K2 -K10", ""}),
               L({"1", "adet", "Kontaktör", "Üretici", "3RU", "-K5", ""}),
               L({"1", "adet", "Zamanlayıcı", "", "", "-A1", ""}),
               L({"1", "adet", "Redüktör i = ?", "", "", "-M3", "redüktör (tahrik)"}),
               L({"2", "adet", "Redüktör i = 10 (sipariş no yok)", "", "", "-M1 -M2",
                       "redüktör (tahrik); katalogdan seçilmedi"}),
               L({"5", "adet", "V kayış Ld 1250 (sipariş no yok)", "", "", "-M1 -M2", "kayış (tahrik kademesi)"}),
               // Cut allowance 10 %: 11.2 m gives 12.4 m.
               L({"12,4", "m", "7 damar (malzeme atanmadı)", "", "", "-W1 -W2", "uzunluk yok: -W1"}),
               L({"0,0", "m", "ÖLFLEX 5×2,5 mm²", "", "123", "-W3", "uzunluk yok: -W3"})});
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(l.satirlar[0][0]));
}

}  // namespace
