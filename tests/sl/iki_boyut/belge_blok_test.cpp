// Block table, block content, block attributes, hatches and their association.
#include <gtest/gtest.h>

#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
using belge_test::ileti;

namespace {

std::vector<dxf::TaramaKosesi> kare(double x, double y, double a) {
    return {{x, y, 0}, {x + a, y, 0}, {x + a, y + a, 0}, {x, y + a, 0}};
}

}  // namespace

// ---------------------------------------------------------------- block table
TEST(BlokTablosu, KullaniciBloklari) {
    Belge b;
    b.olcu_stili_degistir(b.olcu_stili(), {{"dimblk", std::string("DOT")}});  // makes the arrow block _DOT
    b.doc->blok_olustur("*D1");
    EXPECT_TRUE(b.bloklar().empty());
    for (const char* ad : {"b2", "B1", "Ç", "DOT", "_dot2"}) b.doc->blok_olustur(ad);
    b.doc->blok_olustur("Dis").blok_varligi()->ata("flags", int64_t{4});
    const std::vector<std::string> beklenen{"B1", "DOT", "_dot2", "b2", "Ç"};
    EXPECT_EQ(b.bloklar(), beklenen);
}

TEST(BlokTablosu, AdOnerisiVeDenetimi) {
    Belge b;
    b.doc->blok_olustur("BLOK1");
    b.doc->blok_olustur("blok2");
    EXPECT_EQ(b.blok_adi_oner(), "BLOK3");
    EXPECT_EQ(b.blok_adi_oner("Vida"), "Vida1");
    EXPECT_EQ(b.blok_adi_denetle("  Somun "), "Somun");
    EXPECT_EQ(ileti([&] { b.blok_adi_denetle("   "); }), "Blok adı boş olamaz");
    EXPECT_EQ(ileti([&] { b.blok_adi_denetle(std::nullopt); }), "Blok adı boş olamaz");
    const std::string yasak = "Blok adında < > / \\ \" : ; ? * | = ` kullanılamaz";
    EXPECT_EQ(ileti([&] { b.blok_adi_denetle("*A"); }), yasak);
    EXPECT_EQ(ileti([&] { b.blok_adi_denetle("a|b"); }), yasak);
    EXPECT_EQ(ileti([&] { b.blok_adi_denetle("Blok1"); }), "“Blok1” bloğu zaten var — başka ad verin");
}

TEST(BlokTablosu, EklemelerVeIcIceArama) {
    Belge b;
    b.doc->blok_olustur("A").cizgi_ekle({0, 0}, {1, 0});
    b.doc->blok_olustur("B").blok_ref_ekle("A", {0, 0});
    b.doc->blok_olustur("C").blok_ref_ekle("B", {0, 0});
    b.doc->blok_olustur("a2");
    const std::string e1 = b.blok_ekle("C", {0, 0});
    b.msp().blok_ref_ekle("a2", {0, 0});
    EXPECT_TRUE(b.eklemeler("A").empty());  // only inside other blocks
    ASSERT_EQ(b.eklemeler("C").size(), 1u);
    EXPECT_TRUE(b.eklemeler("c").empty());
    std::vector<dxf::VarlikPtr> secim{b.kulp(e1)};
    EXPECT_TRUE(b._icinde_blok(secim, "A"));  // three blocks deep
    EXPECT_FALSE(b._icinde_blok(secim, "a"));
    // Blocks that insert each other end at the depth limit.
    auto& x = b.doc->blok_olustur("X");
    auto& y = b.doc->blok_olustur("Y");
    x.blok_ref_ekle("Y", {0, 0});
    y.blok_ref_ekle("X", {0, 0});
    auto ex = b.kulp(b.blok_ekle("X", {0, 0}));
    EXPECT_FALSE(b._icinde_blok({ex}, "Z"));
    auto hayalet = dxf::Varlik::yeni("INSERT", {{"name", std::string("YOK")}});
    EXPECT_FALSE(b._icinde_blok({hayalet}, "A"));
    EXPECT_EQ(ileti([&] { b.blok_ekle("Yok", {0, 0}); }), "“Yok” bloğu yok");
}

// ---------------------------------------------------------------- block content
TEST(BlokIcerigi, KopyaVeYazma) {
    Belge b;
    auto& blok = b.doc->blok_olustur("Vida", {5, 7, 3});
    blok.cizgi_ekle({0, 0}, {1, 0});
    blok.cember_ekle({0, 0}, 2);
    const std::string ek = b.blok_ekle("Vida", {0, 0});
    auto durum = b._blok_kopyalari("Vida");
    EXPECT_DOUBLE_EQ(durum.x, 5);
    EXPECT_DOUBLE_EQ(durum.y, 7);
    ASSERT_EQ(durum.kopyalar.size(), 2u);
    EXPECT_TRUE(durum.kopyalar[0]->sanal());

    const long bs = b.blok_surum;
    b._blok_icerik_yaz("Vida", durum);
    EXPECT_EQ(b.blok_surum, bs + 1);
    EXPECT_TRUE(blok.taban_noktasi().yakin({5, 7, 0}));
    const uint64_t ilk = blok.varliklar()[0]->kulp();
    b._blok_icerik_yaz("Vida", durum);
    ASSERT_EQ(blok.varliklar().size(), 2u);
    EXPECT_NE(blok.varliklar()[0]->kulp(), ilk);
    EXPECT_TRUE(durum.kopyalar[0]->sanal());
    EXPECT_EQ(b.kulp(ek)->metin("name"), "Vida");

    b._blok_icerik_yaz("Vida", {1, 2, {}});
    EXPECT_TRUE(blok.varliklar().empty());
    EXPECT_TRUE(b._blok_kopyalari("Vida").kopyalar.empty());
}

TEST(BlokIcerigi, AdimlarGeriAlinir) {
    Belge b;
    auto& blok = b.doc->blok_olustur("Kapak");
    blok.cizgi_ekle({0, 0}, {1, 0});
    const auto once = b._blok_kopyalari("Kapak");
    BlokDurumu sonra{0, 0, {dxf::Varlik::yeni("CIRCLE", {{"radius", 3.0}})}};
    b.islem("Bloğu yeniden tanımla", [&](Islem& i) {
        Adim a;
        a.tur = "blok_icerik";
        a.ad = "Kapak";
        a.eski_blok = once;
        a.yeni_blok = sonra;
        i.adimlar.push_back(a);
        b._blok_icerik_yaz("Kapak", sonra);
    });
    EXPECT_EQ(blok.varliklar()[0]->tur(), "CIRCLE");
    b.geri_al();
    EXPECT_EQ(blok.varliklar()[0]->tur(), "LINE");
    b.yinele();
    EXPECT_EQ(blok.varliklar()[0]->tur(), "CIRCLE");

    // A defined block is deleted by undo, inserts or not, and built again by redo.
    b.islem("Blok", [&](Islem& i) {
        b._blok_kur("Yeni", {1, 1}, sonra.kopyalar);
        Adim a;
        a.tur = "blok_tanim";
        a.ad = "Yeni";
        a.yeni_blok = {1, 1, sonra.kopyalar};
        i.adimlar.push_back(a);
        b.msp().blok_ref_ekle("Yeni", {0, 0});
    });
    b.geri_al();
    EXPECT_FALSE(b.doc->blok("Yeni"));
    b.yinele();
    ASSERT_TRUE(b.doc->blok("Yeni"));
    EXPECT_EQ(b.doc->blok("Yeni")->varliklar().size(), 1u);
}

TEST(BlokIcerigi, KopyalanamayanOgeVeDosyaAdi) {
    Belge b;
    auto& blok = b.doc->blok_olustur("Vekil");
    blok.cizgi_ekle({0, 0}, {1, 0});
    blok.varlik_ekle(std::make_shared<dxf::Varlik>("ACAD_PROXY_ENTITY"));
    try {
        b._blok_kopyalari("Vekil");
        ADD_FAILURE();
    } catch (const BelgeHatasi& h) {
        EXPECT_EQ(std::string(h.what()),
                  "“Vekil” bloğunda kopyalanamayan öğe var (ACAD_PROXY_ENTITY) — bu blok burada değiştirilemez");
        EXPECT_FALSE(h.ayrinti().empty());
    }
    EXPECT_EQ(blok.varliklar().size(), 2u);

    EXPECT_EQ(dosyadan_blok_adi("/bir/klasor/Kapı;sol=2.dxf"), "Kapı_sol_2");
    EXPECT_EQ(dosyadan_blok_adi("Çark.dişli.dxf"), "Çark.dişli");
    EXPECT_EQ(dosyadan_blok_adi(".gizli"), ".gizli");
    auto e = dxf::Varlik::yeni("INSERT", {{"xscale", 2.0}});
    EXPECT_EQ(ekleme_olcekleri(*e), (std::array<double, 3>{2.0, 1.0, 1.0}));
}

// ---------------------------------------------------------------- attributes
TEST(BlokOznitelik, ListeDoldurmaDegistirme) {
    Belge b;
    auto& blok = b.doc->blok_olustur("Antet");
    blok.attdef_ekle("A", {0, 0}, "sabit", {{"flags", int64_t{2}}});
    blok.attdef_ekle("B", {0, 5}, "b0", {{"prompt", std::string("Bilgi")}});
    blok.attdef_ekle("C", {0, 10}, "c0");
    const std::vector<Belge::OznitelikSatiri> satirlar{{"B", "Bilgi", "b0"}, {"C", "", "c0"}};
    EXPECT_EQ(b.blok_oznitelikleri("Antet"), satirlar);
    EXPECT_TRUE(b.blok_oznitelikleri("Yok").empty());

    const std::string h = b.blok_ekle("Antet", {100, 0}, 1.0, 0.0,
                                      std::map<std::string, std::optional<std::string>>{{"B", "yeni"}, {"C", std::nullopt}});
    auto e = b.kulp(h);
    ASSERT_EQ(e->alt().size(), 3u);
    EXPECT_EQ(e->alt()[0]->metin("text"), "sabit");
    EXPECT_EQ(e->alt()[1]->metin("text"), "yeni");
    EXPECT_EQ(e->alt()[2]->metin("text"), "c0");
    EXPECT_TRUE(e->alt()[1]->nokta("insert").yakin({100, 5, 0}, 1e-9));

    b.doc->blok_olustur("Bos");
    EXPECT_TRUE(b.kulp(b.blok_ekle("Bos", {0, 0}))->alt().empty());

    const std::string l = b.cizgi({0, 0}, {1, 0});
    EXPECT_EQ(ileti([&] { b.oznitelik_degistir(l, {}); }), "Blok eklemesi yok");
    const size_t n = b.geri.size();
    EXPECT_EQ(b.oznitelik_degistir(h, {{"B", "yeni"}, {"C", "c0"}}), 0);
    EXPECT_EQ(b.geri.size(), n);
    const uint64_t ak = e->alt()[1]->kulp();
    EXPECT_EQ(b.oznitelik_degistir(h, {{"B", "ikinci"}, {"X", "yok"}}), 1);
    EXPECT_EQ(b.geri.back()->ad, "Öznitelik düzenle");
    b.geri_al();
    EXPECT_EQ(e->alt()[1]->metin("text"), "yeni");
    EXPECT_EQ(e->alt()[1]->kulp(), ak);
    EXPECT_EQ(b.kulp(h).get(), e.get());
    for (int i = 0; i < 3; ++i) b.geri_al();  // line, empty insert, then the insert with its attributes
    EXPECT_FALSE(b.kulp(h));
    EXPECT_FALSE(b.kulp(dxf::kulp_metni(ak)));
}

// ---------------------------------------------------------------- hatches
TEST(Tarama, DesenVeDongular) {
    Belge b;
    auto t = b.kulp(b.tarama({kare(0, 0, 10)}, std::string("  ansi31 "), 2.0, 45.0));
    EXPECT_EQ(t->metin("pattern_name"), "ANSI31");
    EXPECT_EQ(t->tam("solid_fill"), 0);
    EXPECT_DOUBLE_EQ(t->sayi("pattern_scale"), 2.0);
    EXPECT_DOUBLE_EQ(t->sayi("pattern_angle"), 45.0);
    EXPECT_EQ(t->tam("hatch_style"), 1);
    EXPECT_EQ(t->tam("pattern_type"), 1);
    EXPECT_GT(dxf::desen_cizgi_sayisi(*t), 0);
    auto yollar = yollari_oku(*t);
    ASSERT_EQ(yollar.size(), 1u);
    EXPECT_EQ(yollar[0].bayrak, 3);
    auto s = b.kulp(b.tarama({kare(0, 0, 10), kare(1, 1, 2), kare(5, 5, 2)}, std::string("solid")));
    EXPECT_EQ(s->metin("pattern_name"), "SOLID");
    EXPECT_EQ(s->tam("solid_fill"), 1);
    EXPECT_EQ(s->tam("color"), 256);
    yollar = yollari_oku(*s);
    ASSERT_EQ(yollar.size(), 3u);
    EXPECT_EQ(yollar[0].bayrak, 3);
    EXPECT_EQ(yollar[1].bayrak, 2);
    EXPECT_EQ(yollar[2].bayrak, 2);

    const size_t n = b.geri.size();
    EXPECT_EQ(ileti([&] { b.tarama({kare(0, 0, 1)}, std::nullopt); }), "Bilinmeyen tarama deseni: “”");
    EXPECT_EQ(ileti([&] { b.tarama({kare(0, 0, 1)}, std::string("  ")); }), "Bilinmeyen tarama deseni: “”");
    EXPECT_EQ(ileti([&] { b.tarama({}, std::string("uydurma")); }), "Bilinmeyen tarama deseni: “UYDURMA”");
    EXPECT_EQ(ileti([&] { b.tarama({}); }), "Taranacak sınır yok");
    EXPECT_EQ(b.geri.size(), n);

    // Written back unchanged, the paths stay; an empty list leaves none.
    const auto once = yollari_oku(*s);
    _yollari_yaz(*s, once);
    EXPECT_EQ(yollari_oku(*s), once);
    _yollari_yaz(*s, {});
    EXPECT_TRUE(yollari_oku(*s).empty());
}

TEST(Tarama, IliskiOkumaYazma) {
    Belge b;
    const std::string c = b.cember({5, 5}, 5), i1 = b.cember({5, 5}, 1), i2 = b.cember({2, 2}, 0.5);
    Iliski il{{"nokta", std::make_pair(5.0, 5.0), {c}, {i1}}, {"secim", std::nullopt, {}, {i1, i2}}};
    const std::string h = b.tarama({kare(0, 0, 10)}, std::string("ANSI31"), 1, 0, il);
    EXPECT_EQ(b.tarama_iliskisi(h), std::optional<Iliski>(il));
    EXPECT_FALSE(b.tarama_iliskisi(c));
    EXPECT_FALSE(b.tarama_iliskisi("FFFFF"));
    const std::string bos = b.tarama({kare(0, 0, 10)}, std::string("ANSI31"), 1, 0, Iliski{});
    EXPECT_FALSE(b.kulp(bos)->xdata_var(ILISKI_UYGULAMA));
    EXPECT_FALSE(b.tarama_iliskisi(bos));

    auto t = b.kulp(h);
    b.geri_al();
    b.geri_al();
    EXPECT_FALSE(b.kulp(h));
    b.yinele();
    EXPECT_EQ(b.kulp(h).get(), t.get());
    EXPECT_EQ(b.tarama_iliskisi(h), std::optional<Iliski>(il));

    // A copy carries its source's data and reads as not associated.
    auto [k, f] = b.donustur({h}, dxf::Matris44::oteleme(20, 0), true);
    EXPECT_FALSE(b.tarama_iliskisi(k[0]));
    EXPECT_TRUE(b.tarama_iliskisi(h));

    // Malformed data reads as nothing.
    auto bozuk = [&](std::vector<dxf::KodDeger> v) {
        std::vector<dxf::KodDeger> tam{{1000, std::string("TARAMA_ILISKI")}, {1005, h}};
        tam.insert(tam.end(), v.begin(), v.end());
        t->xdata_ata(ILISKI_UYGULAMA, tam);
        return _iliski_oku(*t);
    };
    EXPECT_FALSE(bozuk({{1000, std::string("nokta")}, {1071, int64_t{1}}, {1005, c}, {1071, int64_t{0}}}));
    EXPECT_FALSE(bozuk({{1000, std::string("secim")}}));
    EXPECT_FALSE(bozuk({{1000, std::string("secim")}, {1071, int64_t{-1}}}));
    EXPECT_FALSE(bozuk({}));
    auto iyi = bozuk({{1000, std::string("secim")}, {1071, int64_t{0}}, {1071, int64_t{2}}, {1005, i1}, {1005, i2}});
    ASSERT_TRUE(iyi);
    EXPECT_EQ((*iyi)[0], (IliskiGrubu{"secim", std::nullopt, {}, {i1, i2}}));
}

TEST(Tarama, IliskiKaldirmaVeGuncelleme) {
    Belge b;
    const std::string c = b.cember({5, 5}, 5);
    const std::string sinir = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Iliski il{{"nokta", std::make_pair(5.0, 5.0), {sinir}, {}}};
    const std::string h = b.tarama({kare(0, 0, 10)}, std::string("SOLID"), 1, 0, il);
    auto t = b.kulp(h);

    b.islem("Kaldır", [&](Islem& i) { b._iliski_kaldir(i, t, "sınır öğesi silindi"); });
    EXPECT_EQ(b.iletiler.back(), "Tarama ilişkisi kalktı (sınır öğesi silindi); tarama yerinde duruyor");
    EXPECT_FALSE(b.tarama_iliskisi(h));
    EXPECT_EQ(yollari_oku(*t).size(), 1u);
    b.geri_al();
    EXPECT_EQ(b.tarama_iliskisi(h), std::optional<Iliski>(il));

    // Moving hatch and boundary together keeps the association and moves the inner point.
    b.donustur({h, sinir}, dxf::Matris44::oteleme(3, 4));
    auto tasinan = b.tarama_iliskisi(h);
    ASSERT_TRUE(tasinan);
    EXPECT_NEAR((*tasinan)[0].nokta->first, 8, 1e-9);
    EXPECT_NEAR((*tasinan)[0].nokta->second, 9, 1e-9);
    b.geri_al();
    EXPECT_EQ(b.tarama_iliskisi(h), std::optional<Iliski>(il));

    // Moving the hatch alone drops it.
    const size_t n = b.iletiler.size();
    b.donustur({h}, dxf::Matris44::oteleme(1, 0));
    EXPECT_FALSE(b.tarama_iliskisi(h));
    EXPECT_EQ(b.iletiler.size(), n + 1);
    EXPECT_NE(b.iletiler.back().find("tarama sınırından ayrı taşındı"), std::string::npos);
    b.geri_al();
    EXPECT_TRUE(b.tarama_iliskisi(h));

    // Deleting a boundary entity drops it within the same undo step.
    b.sil({sinir});
    EXPECT_FALSE(b.tarama_iliskisi(h));
    EXPECT_NE(b.iletiler.back().find("sınır öğesi silindi"), std::string::npos);
    b.geri_al();
    EXPECT_TRUE(b.tarama_iliskisi(h));
    EXPECT_TRUE(b.kulp(sinir));
    (void)c;
}

TEST(Tarama, DonguSirasi) {
    EXPECT_EQ(dongu_sirasi({1.0, -4.0, 4.0, 2.0}), (std::vector<size_t>{1, 2, 3, 0}));
    EXPECT_EQ(dongu_sirasi({}), std::vector<size_t>{});
}

// Moved twice in one operation, or drawn with edge paths: the association goes, the paths stay.
TEST(Tarama, IliskiIkiTasimaVeKenarYolu) {
    Belge b;
    const std::string sinir = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Iliski il{{"secim", std::nullopt, {sinir}, {}}};
    const std::string h = b.tarama({kare(0, 0, 10)}, std::string("SOLID"), 1, 0, il);
    b.islem("İki kez", [&](Islem&) {
        b.donustur({h, sinir}, dxf::Matris44::oteleme(1, 0));
        b.donustur({h, sinir}, dxf::Matris44::oteleme(1, 0));
    });
    EXPECT_FALSE(b.tarama_iliskisi(h));
    EXPECT_NE(b.iletiler.back().find("tarama sınırından ayrı taşındı"), std::string::npos);
    b.geri_al();
    ASSERT_TRUE(b.tarama_iliskisi(h));

    auto t = b.kulp(h);
    dxf::TaramaYolu kenar;
    kenar.bayrak = 1;
    kenar.kenar_etiketleri = {{93, "1"}, {72, "1"}, {10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}};
    dxf::tarama_yollarini_yaz(*t, {kenar});
    const auto once = dxf::tarama_yollari(*t);
    b.donustur({sinir}, dxf::Matris44::oteleme(0, 2));
    EXPECT_FALSE(b.tarama_iliskisi(h));
    EXPECT_NE(b.iletiler.back().find("kenar yollarından"), std::string::npos);
    ASSERT_EQ(dxf::tarama_yollari(*t).size(), 1u);
    EXPECT_EQ(dxf::tarama_yollari(*t)[0].kenar_etiketleri, once[0].kenar_etiketleri);
    b.geri_al();
    EXPECT_TRUE(b.tarama_iliskisi(h));
}

// A pick-point group needs its point: the hatch operation that writes it is reverted.
TEST(Tarama, NoktasizNoktaGrubuYazilmaz) {
    Belge b;
    const std::string sinir = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const size_t n = b.msp().varliklar().size();
    EXPECT_EQ(ileti([&] { b.tarama({kare(0, 0, 10)}, std::string("SOLID"), 1, 0, Iliski{{"nokta", std::nullopt, {sinir}, {}}}); }),
              "Tarama ilişkisinin nokta grubunda seçim noktası yok");
    EXPECT_EQ(b.msp().varliklar().size(), n);
}
