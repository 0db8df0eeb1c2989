// Clusters, the cluster sketch, adding, removing, changing, the update after
// edits, copies, save and reopen, and automatic inference.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"
#include "yardimci.h"

using namespace sl::iki_boyut;
using belge::Belge;
using belge_test::ileti;
using J = nlohmann::ordered_json;
namespace k = sl::iki_boyut::kisit;
using sl::dxf::Matris44;
using sl::dxf::Vek3;

namespace {

J ref(const std::string& h, const std::string& alt = "") { return J::array({h, alt}); }
J refs(std::initializer_list<J> r) { return J(r); }
J kayit(const std::string& tur, J ogeler) { return {{"tur", tur}, {"ogeler", ogeler}}; }

Vek3 bas(const Belge& b, const std::string& h) { return b.kulp(h)->nokta("start"); }
Vek3 son(const Belge& b, const std::string& h) { return b.kulp(h)->nokta("end"); }

}  // namespace

TEST(Obekler, BaglantilarVeKomsular) {
    const J l = J::array({kayit("yatay", refs({ref("A")})), kayit("yatay", refs({ref("B")})),
                          kayit("paralel", refs({ref("A"), ref("C")}))});
    const auto o = k::obekler(l);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].kulplar, (std::set<std::string>{"A", "C"}));
    EXPECT_EQ(o[0].siralar, (std::vector<int>{0, 2}));
    EXPECT_EQ(o[1].siralar, (std::vector<int>{1}));
    const J zincir = J::array({kayit("paralel", refs({ref("A"), ref("B")})), kayit("paralel", refs({ref("C"), ref("D")})),
                               kayit("paralel", refs({ref("B"), ref("C")}))});
    EXPECT_EQ(k::obekler(zincir).size(), 1u);
    const auto m = k::_komsular(J::array({kayit("simetrik", refs({ref("A"), ref("B"), ref("C")})),
                                          kayit("mesafe", refs({ref("D", "bas"), ref("D", "son")}))}));
    EXPECT_EQ(m.at("A"), (std::set<std::string>{"B", "C"}));
    EXPECT_TRUE(m.at("D").empty());
}

TEST(KumeEskizi, AdlarVeCokluCizgiYaylari) {
    Belge b;
    const std::string p = b.coklu_cizgi({{0, 0}, {10, 0, 0, 0, 0.5}, {20, 0, 0, 0, -0.5}, {30, 0}}, false);
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const J l1 = J::array({kayit("yatay", refs({ref(l)})), kayit("teget", refs({ref(p, "s0"), ref(p, "s1")}))});
    auto es = k::_eskiz(b, l1, {p, l});
    EXPECT_TRUE(es.noktalar.icerir(l + ":bas"));
    EXPECT_EQ(es.yaylar.at(p + ":s1").bas, p + ":k1");
    EXPECT_EQ(es.yaylar.at(p + ":s2").bas, p + ":k3");
    EXPECT_EQ(es.yaylar.at(p + ":s2").merkez, p + ":m2");
    EXPECT_EQ(es.kisitlar[1].tur, "teget_uc");  // consecutive edges share k1
    EXPECT_EQ(es.kisitlar[1].ogeler.back(), p + ":k1");
    EXPECT_EQ(es.kaynak, (std::vector<int>{0, 1}));
}

TEST(KumeEskizi, SimetrikCizgiEslemesi) {
    Belge b;
    const std::string a = b.cizgi({0, 1}, {10, 1});
    const std::string c = b.cizgi({10, -1}, {0, -1});
    const std::string x = b.cizgi({0, 0}, {10, 0});
    auto s = k::_simetrik(b, kayit("simetrik", refs({ref(a), ref(c), ref(x)})), {a, c, x});
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].ogeler, (std::vector<std::string>{a + ":bas", c + ":son", x}));
    EXPECT_EQ(s[1].ogeler, (std::vector<std::string>{a + ":son", c + ":bas", x}));
}

TEST(KisitEkle, YatayCizgiBasTutulurTekGeriAlma) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 1});
    const auto [kayit_, durum] = b.kisit_ekle("yatay", refs({ref(l)}));
    EXPECT_EQ(kayit_["tur"], "yatay");
    EXPECT_EQ(durum["dof"], 3);
    EXPECT_EQ(durum["ileti"], "eksik tanımlı (serbestlik 3)");
    EXPECT_EQ(bas(b, l), (Vek3{0, 0, 0}));
    EXPECT_NEAR(son(b, l).y, 0.0, 1e-9);
    EXPECT_EQ(b.geri.back()->ad, "Kısıt: Yatay");
    b.geri_al();
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(son(b, l), (Vek3{10, 1, 0}));
    b.yinele();
    EXPECT_EQ(b.kisitlar.size(), 1u);
    EXPECT_NEAR(son(b, l).y, 0.0, 1e-9);
}

TEST(KisitEkle, Retler) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    const std::string c = b.cember({50, 0}, 5);
    EXPECT_EQ(ileti([&] { b.kisit_ekle("surukle", refs({ref(l)})); }), "Bilinmeyen kısıt türü: surukle");
    EXPECT_EQ(ileti([&] { b.kisit_ekle("teget", refs({ref(l), ref(l, "bas")})); }),
              "Teğet kısıtı için çizgi + çember / yay ya da çember / yay + çizgi ya da çember / yay + çember / yay gerekir");
    EXPECT_EQ(ileti([&] { b.kisit_ekle("yatay", J::array()); }), "Yatay kısıtı için çizgi gerekir");
    EXPECT_EQ(ileti([&] { b.kisit_ekle("paralel", refs({ref(l), ref(l)})); }), "Aynı öğe / nokta iki kez seçildi");
    EXPECT_EQ(ileti([&] { b.kisit_ekle("aci", refs({ref(l), ref(m)})); }), "Açı ölçüsü için paralel olmayan iki çizgi seçin");
    b.kisit_ekle("yatay", refs({ref(l)}));
    EXPECT_EQ(ileti([&] { b.kisit_ekle("paralel", refs({ref(l), ref(m)})); }).find("kısıtı gereksiz"), std::string::npos);
    // m is already parallel and horizontal-by-parallel: a horizontal on it is redundant.
    EXPECT_EQ(ileti([&] { b.kisit_ekle("yatay", refs({ref(m)})); }),
              "Yatay kısıtı gereksiz: geometri bunu zaten başka kısıtlarla sağlıyor — kısıt eklenmedi");
    EXPECT_EQ(b.kisitlar.size(), 2u);
    b.kisit_ekle("uzunluk", refs({ref(l)}), "10");
    EXPECT_EQ(ileti([&] { b.kisit_ekle("uzunluk", refs({ref(l)}), "20"); }).rfind("Kısıtlar çelişiyor: Uzunluk, Uzunluk", 0), 0u);
    EXPECT_EQ(son(b, l).x, 10.0);
    EXPECT_EQ(b.kisitlar.size(), 3u);
    (void)c;
}

TEST(KisitEkle, OlcuVarsayilanIfadesiVeDegisiklik) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {12.34567, 0});
    const std::string m = b.cizgi({0, 10}, {20, 10});
    auto [k1, d1] = b.kisit_ekle("uzunluk", refs({ref(l)}));
    EXPECT_EQ(k1["ifade"], "12,3457");
    EXPECT_EQ(k1["ad"], "d1");
    auto [k2, d2] = b.kisit_ekle("uzunluk", refs({ref(m)}), "  d1 * 2 ");
    EXPECT_EQ(k2["ifade"], "d1 * 2");
    EXPECT_NEAR(son(b, m).x, 24.6914, 1e-9);
    b.kisit_ifadeleri({{"d1", 50}});
    EXPECT_NEAR(son(b, l).x, 50.0, 1e-9);
    EXPECT_EQ(b.kisitlar[0]["ifade"], "50");
    EXPECT_EQ(ileti([&] { b.kisit_ifadeleri({{"d9", "10"}}); }), "“d9” adlı ölçü kısıtı yok");
    EXPECT_EQ(ileti([&] { b.kisit_ifadeleri({{"d1", "   "}}); }), "d1 için değer ya da ifade yazın");
    EXPECT_EQ(ileti([&] { b.kisit_ifadeleri({{"d1", "0"}}); }), "d1 = 0: uzunluk sıfırdan büyük olmalı");
    // Removing d1 freezes d2's expression to its value.
    EXPECT_EQ(b.kisit_sil(std::nullopt, std::vector<int>{0}), 1);
    ASSERT_EQ(b.kisitlar.size(), 1u);
    EXPECT_EQ(b.kisitlar[0]["ifade"], "100");
    b.geri_al();
    EXPECT_EQ(b.kisitlar[1]["ifade"], "d1 * 2");
}

TEST(Guncelleme, ParalelCizgiIzler) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisit_ekle("paralel", refs({ref(l), ref(m)}));
    const size_t adim = b.geri.size();
    b.degistir(l, {{"end", Vek3{10, 10, 0}}});
    EXPECT_EQ(b.geri.size(), adim + 1);
    EXPECT_EQ(son(b, l), (Vek3{10, 10, 0}));  // the user's change stands
    const Vek3 a = bas(b, m), c = son(b, m);
    EXPECT_NEAR((c.y - a.y) / (c.x - a.x), 1.0, 1e-9);
    EXPECT_TRUE(b.iletiler.empty());
    b.geri_al();  // one step reverts both
    EXPECT_EQ(son(b, m), (Vek3{10, 5, 0}));
    EXPECT_EQ(son(b, l), (Vek3{10, 0, 0}));
}

TEST(Guncelleme, SilmeKisitiKaldirirSabitNoktaDuzeltilir) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisit_ekle("paralel", refs({ref(l), ref(m)}));
    b.sil({l});
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(b.iletiler.back(), "1 kısıt kalktı (öğesi silindi)");
    b.geri_al();
    EXPECT_EQ(b.kisitlar.size(), 1u);

    const std::string s = b.cizgi({0, 20}, {10, 20});
    b.kisit_ekle("sabit", refs({ref(s, "bas")}));
    b.donustur({s}, Matris44::oteleme(5, 5));
    EXPECT_EQ(b.iletiler.back(), "Kısıtlar bu değişikliğe tam izin vermiyor — öğeler kısıtlara göre düzeltildi");
    EXPECT_NEAR(bas(b, s).x, 0.0, 1e-9);
    EXPECT_NEAR(bas(b, s).y, 20.0, 1e-9);
}

TEST(Guncelleme, KoseSayisiDegisenCokluCizgininKisitlariKalkar) {
    Belge b;
    const std::string p = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}});
    b.kisit_ekle("yatay", refs({ref(p, "s0")}));
    b.koseler_degistir(p, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(b.iletiler.back(), "1 kısıt kalktı (çoklu çizginin köşeleri değişti)");
}

TEST(Kopyalama, TasimaDondurmeOlcek) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisit_ekle("yatay", refs({ref(l)}));
    b.kisit_ekle("uzunluk", refs({ref(l)}), "10");
    b.kisit_ekle("uzunluk", refs({ref(m)}), "d1 / 2");
    b.kisit_ekle("sabit", refs({ref(l, "bas")}));
    // Move: kinds kept, new names, expression follows, fixed point moved.
    auto [yeni, hata] = b.donustur({l, m}, Matris44::oteleme(100, 0), true);
    ASSERT_EQ(yeni.size(), 2u);
    ASSERT_EQ(b.kisitlar.size(), 8u);
    EXPECT_EQ(b.kisitlar[5]["ad"], "d3");
    EXPECT_EQ(b.kisitlar[6]["ad"], "d4");
    EXPECT_EQ(b.kisitlar[6]["ifade"], "d3 / 2");
    EXPECT_EQ(b.kisitlar[7]["konum"], J::array({100.0, 0.0}));
    // Rotation by 90 degrees turns horizontal into vertical.
    b.donustur({l}, Matris44::z_donme(std::numbers::pi / 2), true);
    EXPECT_EQ(b.kisitlar[8]["tur"], "dikey");
    // 30 degrees: the horizontal cannot be carried.
    const size_t n = b.kisitlar.size();
    b.donustur({l}, Matris44::z_donme(std::numbers::pi / 6), true);
    EXPECT_EQ(b.kisitlar.size(), n + 2);
    EXPECT_EQ(b.iletiler.back(), "1 kısıt kopyaya konmadı (yöne bağlı kısıt — yatay / dikey — döndürülmüş kopyada geçersiz)");
    // Scale 2: lengths are doubled and lose their link.
    b.donustur({m}, Matris44::olcek(2, 2), true);
    EXPECT_EQ(b.kisitlar.back()["ifade"], "10");
}

TEST(Kopyalama, TasinmayanAdaBaglananIfadeDondurulur) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisit_ekle("uzunluk", refs({ref(l)}), "10");
    b.kisit_ekle("uzunluk", refs({ref(m)}), "d1 / 2");
    // d1 is not carried (l is not copied): the copy of d2 follows the source d1.
    b.donustur({m}, Matris44::oteleme(0, 50), true);
    EXPECT_EQ(b.kisitlar.back()["ifade"], "d1 / 2");
    // d1's copy lands on a circle and is dropped after naming: the copy of d2
    // would name a dimension that no record carries, so it takes its number.
    const std::string c = b.cember({0, 0}, 3);
    const std::string m2 = b.cizgi({0, 9}, {5, 9});
    std::pair<int, int> sonuc;
    b.islem("Kopyala", [&](belge::Islem& i) {
        sonuc = k::kopyala(b, i, {{l, c}, {m, m2}}, Matris44());
    });
    EXPECT_EQ(sonuc, (std::pair<int, int>{1, 1}));
    EXPECT_EQ(b.kisitlar.back()["ifade"], "5");
}

TEST(KisitDosyasi, KaydetAcCozumKalir) {
    const auto kl = belge_test::yeni_klasor("kisit_kaydet");
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisit_ekle("paralel", refs({ref(l), ref(m)}));
    b.kisit_ekle("uzunluk", refs({ref(m)}), "25");
    b.kaydet((kl / "k.dxf").string());
    EXPECT_EQ(belge_test::ezdxf_denetle(kl / "k.dxf"), "");
    auto c = Belge::ac((kl / "k.dxf").string());
    EXPECT_TRUE(c->uyarilar.empty());
    ASSERT_EQ(c->kisitlar, b.kisitlar);
    c->degistir(l, {{"end", Vek3{10, 10, 0}}});
    const Vek3 a = c->kulp(m)->nokta("start"), z = c->kulp(m)->nokta("end");
    EXPECT_TRUE(c->iletiler.empty());
    EXPECT_NEAR(z.x - a.x, z.y - a.y, 1e-9);
    EXPECT_NEAR(std::hypot(z.x - a.x, z.y - a.y), 25.0, 1e-9);
}

TEST(Durum, KumelerVeSerbestlik) {
    Belge b;
    EXPECT_EQ(b.kisit_durumu(), J({{"dof", 0}, {"obek", 0}, {"fazla", J::array()}, {"ileti", "tam tanımlı"}}));
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 7});
    b.kisit_ekle("yatay", refs({ref(l)}));
    b.kisit_ekle("dikey", refs({ref(m)}));
    const auto d = b.kisit_durumu(std::vector<std::string>{l});
    EXPECT_EQ(d["dof"], 3);
    EXPECT_EQ(d["obek"], 1);
    EXPECT_EQ(b.kisit_durumu()["dof"], 6);
}

TEST(OtomatikKisit, KabaDikdortgenTekAdim) {
    Belge b;
    const std::string a = b.cizgi({0, 0}, {100, 0.5});
    const std::string c = b.cizgi({100, 0.5}, {100.3, 50});
    const std::string d = b.cizgi({100.3, 50}, {0, 50});
    const std::string e = b.cizgi({0, 50}, {0, 0});
    const auto say = b.otomatik_kisit({a, c, d, e, a});
    EXPECT_EQ(say, (std::vector<std::pair<std::string, int>>{{"cakisik", 4}, {"yatay", 2}, {"dikey", 2}}));
    EXPECT_NEAR(son(b, a).y, bas(b, a).y, 1e-9);
    EXPECT_NEAR(son(b, c).x, bas(b, c).x, 1e-9);
    EXPECT_EQ(b.geri.back()->ad, "Otomatik kısıt");
    b.geri_al();
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(son(b, a), (Vek3{100, 0.5, 0}));
    // Circles only: nothing found, no step.
    const std::string o = b.cember({0, 0}, 3);
    const size_t n = b.geri.size();
    EXPECT_TRUE(b.otomatik_kisit({o}).empty());
    EXPECT_EQ(b.geri.size(), n);
}

TEST(OtomatikKisit, CizgiYayTegeti) {
    Belge b;
    const std::string l = b.cizgi({-10, 0}, {0, 0});
    const std::string y = b.yay({0, 5}, 5, 270, 360);  // starts at (0, 0) heading +x
    const auto say = b.otomatik_kisit({l, y});
    EXPECT_EQ(say, (std::vector<std::pair<std::string, int>>{{"cakisik", 1}, {"yatay", 1}, {"teget", 1}}));
    const J& t = b.kisitlar[2];
    EXPECT_EQ(t["ogeler"][0], ref(y));
}

TEST(GeriYazim, BozukYayYazilmaz) {
    Belge b;
    const std::string y = b.yay({0, 0}, 5, 0, 90);
    EXPECT_NE(ileti([&] { b.kisit_ekle("cakisik", refs({ref(y, "bas"), ref(y, "son")})); }).find("çözüm yazılmadı"),
              std::string::npos);
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(b.kulp(y)->sayi("end_angle"), 90.0);
}

TEST(KisitEkle, R12UyarisiVeSiraDisiSilme) {
    Belge b(sl::dxf::Belge::yeni(sl::dxf::R12));
    const std::string l = b.cizgi({0, 0}, {10, 2});
    b.kisit_ekle("yatay", refs({ref(l)}));
    EXPECT_EQ(b.iletiler.back(), "Bu dosya R12: kısıtlar dosyaya saklanmaz — R2000 ya da üstü olarak kaydedin");
    EXPECT_NEAR(son(b, l).y, 0.0, 1e-9);
    // An index past the end is counted and leaves an unchanged list as one step.
    const size_t n = b.geri.size();
    EXPECT_EQ(b.kisit_sil(std::nullopt, std::vector<int>{7}), 1);
    EXPECT_EQ(b.kisitlar.size(), 1u);
    EXPECT_EQ(b.geri.size(), n + 1);
}

TEST(Guncelleme, DikdortgenKosesiSurukleninceKomsularIzler) {
    Belge b;
    const std::string a = b.cizgi({0, 0}, {10, 0});
    const std::string c = b.cizgi({10, 0}, {10, 5});
    const std::string d = b.cizgi({10, 5}, {0, 5});
    const std::string e = b.cizgi({0, 5}, {0, 0});
    const std::string uzak = b.cizgi({50, 50}, {60, 50});
    b.otomatik_kisit({a, c, d, e});
    b.kisit_ekle("yatay", refs({ref(uzak)}));
    b.degistir(c, {{"start", Vek3{12, 0, 0}}, {"end", Vek3{12, 5, 0}}});
    EXPECT_TRUE(b.iletiler.empty());
    EXPECT_NEAR(son(b, a).x, 12.0, 1e-9);
    EXPECT_NEAR(bas(b, d).x, 12.0, 1e-9);
    EXPECT_EQ(bas(b, e), (Vek3{0, 5, 0}));
    // Only moved entities are written: the far line and the left side get no step.
    int adim = 0;
    for (const auto& x : b.geri.back()->adimlar)
        if (x.varlik && (sl::dxf::kulp_metni(x.varlik->kulp()) == uzak || sl::dxf::kulp_metni(x.varlik->kulp()) == e)) ++adim;
    EXPECT_EQ(adim, 0);
}

TEST(Kopyalama, DegerlendirilemeyenListedeOlcekliUzunlukIfadesiniKorur) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    const std::string m = b.cizgi({0, 5}, {10, 5});
    b.kisitlar = J::array({{{"tur", "uzunluk"}, {"ogeler", refs({ref(l)})}, {"ad", "d1"}, {"ifade", "d2"}},
                           {{"tur", "uzunluk"}, {"ogeler", refs({ref(m)})}, {"ad", "d2"}, {"ifade", "d1"}}});
    b.donustur({l, m}, Matris44::olcek(2, 2), true);
    ASSERT_EQ(b.kisitlar.size(), 4u);
    EXPECT_EQ(b.kisitlar[2]["ifade"], "d4");
    EXPECT_EQ(b.kisitlar[3]["ifade"], "d3");
}

TEST(OtomatikKisit, BirlesmeYaricapiOlcekleBuyur) {
    struct Durum {
        double olcek, aralik;
        bool birlesir;
    };
    for (const auto& [olcek, aralik, birlesir] :
         std::vector<Durum>{{0.5, 0.5e-6, true}, {0.5, 2e-6, false}, {1000, 0.5e-3, true}, {1000, 2e-3, false}}) {
        Belge b;
        const std::string a = b.cizgi({0, 0.3}, {olcek, 0.7});
        const std::string c = b.cizgi({olcek + aralik, 0.7}, {olcek, 0.95});
        const auto say = b.otomatik_kisit({a, c});
        const bool var = !say.empty() && say.front().first == "cakisik";
        EXPECT_EQ(var, birlesir) << olcek << " " << aralik;
    }
}
