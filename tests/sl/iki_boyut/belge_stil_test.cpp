// Text and dimension styles, layers, title block and revisions, constraint bridge.
#include <gtest/gtest.h>

#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
using belge_test::ileti;

// ---------------------------------------------------------------- text styles
TEST(YaziStili, KendiStiliGerektigindeEklenir) {
    Belge b;
    EXPECT_EQ(b.yazi_stili(), "TESMAR");
    auto st = b.doc->yazi_stilleri().bul("TESMAR");
    ASSERT_TRUE(st);
    EXPECT_EQ(st->metin("font"), "arial.ttf");
    EXPECT_TRUE(b.geri.empty());
    EXPECT_FALSE(b.degisti());

    // Other letter case already there: no second entry.
    auto d = Belge::_yeni_doc();
    d->yazi_stilleri().ekle("tesmar");
    Belge c(std::move(d));
    const size_t n = c.doc->yazi_stilleri().girdiler().size();
    EXPECT_EQ(c.yazi_stili(), "TESMAR");
    EXPECT_EQ(c.doc->yazi_stilleri().girdiler().size(), n);
}

TEST(YaziStili, EtkinStilVeSiralama) {
    Belge b;
    for (const char* ad : {"b", "A", "Ç"}) b.doc->yazi_stilleri().ekle(ad);
    auto sekil = b.doc->yazi_stilleri().ekle("Sekil");
    sekil->ata("flags", int64_t{1});
    const std::vector<std::string> beklenen{"A", "Standard", "TESMAR", "b", "Ç"};
    EXPECT_EQ(b.yazi_stilleri(), beklenen);

    EXPECT_EQ(ileti([&] { b.etkin_yazi_stili_yap("Yok"); }), "“Yok” yazı stili yok");
    b.yeni_yazi_stili("Baslik");
    b.etkin_yazi_stili_yap("BASLIK");
    EXPECT_EQ(b.yazi_stili(), "BASLIK");
    b.geri_al();  // the entry goes: falls back to the program's own
    EXPECT_EQ(b.yazi_stili(), "TESMAR");
    EXPECT_EQ(b.etkin_yazi, "BASLIK");
}

TEST(YaziStili, YeniStilAdKurallariVeKaynak) {
    Belge b;
    EXPECT_EQ(b.yeni_yazi_stili("  Notlar  "), "Notlar");
    EXPECT_EQ(ileti([&] { b.yeni_yazi_stili("notlar"); }), "“notlar” stili zaten var");
    const std::string kural = "Stil adı boş olamaz; < > / \\ \" : ; ? * | = ` kullanılamaz";
    for (const char* kotu : {"", "   ", "a/b", "x`"}) EXPECT_EQ(ileti([&] { b.yeni_yazi_stili(std::string(kotu)); }), kural);
    EXPECT_EQ(ileti([&] { b.yeni_yazi_stili(std::nullopt); }), kural);

    b.yazi_stili();
    b.yeni_yazi_stili("Kopya", std::string("TESMAR"));
    auto k = b.doc->yazi_stilleri().bul("Kopya");
    EXPECT_EQ(k->metin("font"), "arial.ttf");
    EXPECT_FALSE(k->var_mi("width"));
    b.yeni_yazi_stili("Kayip", std::string("YokKaynak"));
    EXPECT_EQ(b.doc->yazi_stilleri().bul("Kayip")->metin("font"), "arial.ttf");
    const size_t adim = b.geri.size();
    b.geri_al();
    EXPECT_FALSE(b.doc->yazi_stilleri().var_mi("Kayip"));
    b.yinele();
    EXPECT_TRUE(b.doc->yazi_stilleri().var_mi("Kayip"));
    EXPECT_EQ(b.geri.size(), adim);
}

TEST(YaziStili, Degistirme) {
    Belge b;
    b.yazi_stili();
    const long bs = b.blok_surum;
    b.yazi_stili_degistir("TESMAR");
    EXPECT_TRUE(b.geri.empty());
    EXPECT_EQ(b.blok_surum, bs + 1);
    b.yazi_stili_degistir("TESMAR", std::nullopt, 1.0, 1e-13);
    EXPECT_TRUE(b.geri.empty());

    b.yazi_stili_degistir("TESMAR", std::nullopt, 1.01);
    ASSERT_EQ(b.geri.size(), 1u);
    const Adim& a = b.geri[0]->adimlar[0];
    EXPECT_EQ(a.tur, "degistir");
    EXPECT_FALSE(a.eski_oz[0].second.has_value());
    b.geri_al();
    EXPECT_FALSE(b.doc->yazi_stilleri().bul("TESMAR")->var_mi("width"));

    // Font file by letter case is a change and drops the family; undo restores both.
    auto st = b.doc->yazi_stilleri().bul("TESMAR");
    st->genis_yazi_tipi_ata("Arial", true, false);
    b.yazi_stili_degistir("TESMAR", std::string("Arial.ttf"), std::string("0,5").empty() ? 1.0 : 2.0, 15.0,
                          std::string("0"));
    ASSERT_EQ(b.geri.back()->adimlar.size(), 2u);
    EXPECT_EQ(b.geri.back()->adimlar[0].tur, "yazi_tipi");
    EXPECT_EQ(b.geri.back()->adimlar[1].eski_oz.size(), 2u);  // height 0 is no change
    EXPECT_FALSE(st->genis_yazi_tipi_var());
    b.geri_al();
    EXPECT_EQ(st->metin("font"), "arial.ttf");
    ASSERT_TRUE(st->genis_yazi_tipi());
    EXPECT_EQ(st->genis_yazi_tipi()->first, "Arial");

    // A number that cannot be read fails and the font change of the same call goes too.
    EXPECT_THROW(b.yazi_stili_degistir("TESMAR", std::string("x.ttf"), std::string("geniş")), std::invalid_argument);
    EXPECT_EQ(st->metin("font"), "arial.ttf");
    EXPECT_EQ(ileti([&] { b.yazi_stili_degistir("Yok"); }), "“Yok” yazı stili yok");
}

// ---------------------------------------------------------------- dimension styles
TEST(OlcuStili, KendiStiliDegerleri) {
    Belge b;
    const auto adlar = b.olcu_stilleri();
    EXPECT_TRUE(std::is_sorted(adlar.begin(), adlar.end()));
    EXPECT_NE(std::find(adlar.begin(), adlar.end(), "TESMAR-ISO25"), adlar.end());
    auto st = b.doc->olcu_stilleri().bul("TESMAR-ISO25");
    for (const auto& [ad, d] : OLCU_STILI_OZ) {
        auto v = olcu_degiskeni(*b.doc, *st, ad);
        ASSERT_TRUE(v) << ad;
        if (std::holds_alternative<std::string>(d)) EXPECT_EQ(dxf::deger_metin(*v), std::get<std::string>(d)) << ad;
        else EXPECT_DOUBLE_EQ(dxf::deger_sayi(*v), dxf::deger_sayi(d)) << ad;
    }
    EXPECT_EQ(b.doc->yazi_stilleri().bul("TESMAR")->metin("font"), "arial.ttf");
    EXPECT_TRUE(b.geri.empty());

    // An existing family style keeps its values; the text style is added when missing.
    auto d = Belge::_yeni_doc();
    d->olcu_stilleri().ekle("TESMAR-ISO25")->ata("dimtxt", 5.0);
    Belge c(std::move(d));
    c.olcu_stili();
    EXPECT_DOUBLE_EQ(c.doc->olcu_stilleri().bul("TESMAR-ISO25")->sayi("dimtxt"), 5.0);
    EXPECT_TRUE(c.doc->yazi_stilleri().var_mi("TESMAR"));
}

TEST(OlcuStili, EtkinYeniDegistir) {
    Belge b;
    b.doc->olcu_stilleri().ekle("ISO-25");
    EXPECT_EQ(ileti([&] { b.etkin_olcu_stili_yap("Yok"); }), "“Yok” ölçü stili yok");
    b.etkin_olcu_stili_yap("iso-25");
    EXPECT_EQ(b.olcu_stili(), "iso-25");
    EXPECT_FALSE(b.doc->olcu_stilleri().var_mi("TESMAR-ISO25"));

    Belge c;
    EXPECT_EQ(c.yeni_olcu_stili("  Buyuk  "), "Buyuk");
    auto yeni = c.doc->olcu_stilleri().bul("Buyuk");
    EXPECT_DOUBLE_EQ(yeni->sayi("dimgap"), 0.625);  // copied from the family style
    EXPECT_EQ(olcu_degiskeni(*c.doc, *yeni, "dimtxsty"), std::optional<dxf::Deger>(std::string("TESMAR")));

    EXPECT_EQ(c.olcu_stili_degistir("Buyuk", {{"dimtxt", 2.5}}), 0);
    const size_t n = c.geri.size();
    EXPECT_EQ(c.olcu_stili_degistir("Buyuk", {{"dimtxt", 5.0}, {"dimexe", std::nullopt}}), 0);
    EXPECT_EQ(c.geri.size(), n + 1);
    EXPECT_DOUBLE_EQ(yeni->sayi("dimtxt"), 5.0);
    EXPECT_FALSE(yeni->var_mi("dimexe"));
    c.geri_al();
    EXPECT_DOUBLE_EQ(yeni->sayi("dimtxt"), 2.5);
    EXPECT_DOUBLE_EQ(yeni->sayi("dimexe"), 1.25);
    EXPECT_THROW(c.olcu_stili_degistir("Buyuk", {{"dimyok", 1.0}}), dxf::DxfOznitelikHatasi);
    EXPECT_EQ(ileti([&] { c.olcu_stili_degistir("Yok", {}); }), "“Yok” ölçü stili yok");
}

TEST(OlcuStili, OkDegisinceAyriOklarGeriGelir) {
    Belge b;
    b.olcu_stili();
    auto st = b.doc->olcu_stilleri().bul("TESMAR-ISO25");
    b.olcu_stili_degistir("TESMAR-ISO25", {{"dimblk1", std::string("DOT")}, {"dimtsz", 0.5}});
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk1"), std::optional<dxf::Deger>(std::string("DOT")));
    b.olcu_stili_degistir("TESMAR-ISO25", {{"dimblk", std::string("OPEN30")}});
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk"), std::optional<dxf::Deger>(std::string("OPEN30")));
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk1"), std::optional<dxf::Deger>(std::string()));
    EXPECT_DOUBLE_EQ(st->sayi("dimtsz"), 0.0);
    EXPECT_TRUE(b.doc->blok("_OPEN30"));
    b.geri_al();
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk"), std::optional<dxf::Deger>(std::string()));
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk1"), std::optional<dxf::Deger>(std::string("DOT")));
    EXPECT_DOUBLE_EQ(st->sayi("dimtsz"), 0.5);

    // An arrow that is neither standard nor a block fails after a first variable was set:
    // the whole change is rolled back.
    EXPECT_THROW(b.olcu_stili_degistir("TESMAR-ISO25", {{"dimtxt", 7.0}, {"dimblk", std::string("YOKOK")}}),
                 dxf::DxfHatasi);
    EXPECT_DOUBLE_EQ(st->sayi("dimtxt"), 2.5);
    EXPECT_EQ(olcu_degiskeni(*b.doc, *st, "dimblk1"), std::optional<dxf::Deger>(std::string("DOT")));
}

// ---------------------------------------------------------------- layers
TEST(Katman, EklemeKurallari) {
    Belge b;
    EXPECT_EQ(b.katman_ekle("  Kesit  "), "Kesit");
    EXPECT_EQ(b.surum, 1);
    EXPECT_EQ(b.katman_surum, 1);
    EXPECT_EQ(ileti([&] { b.katman_ekle("kesit"); }), "“kesit” katmanı zaten var");
    EXPECT_EQ(ileti([&] { b.katman_ekle("   "); }), "Katman adı boş olamaz");
    EXPECT_EQ(ileti([&] { b.katman_ekle("a:b"); }), "Katman adında < > / \\ \" : ; ? * | = ` kullanılamaz");
    EXPECT_EQ(b.katman_ekle("ara bosluk"), "ara bosluk");
    b.katman_ekle("Kesikli", 1, "YOKTIP");
    EXPECT_EQ(dxf::kucuk_harf(b.doc->katmanlar().bul("Kesikli")->metin("linetype")), "continuous");
    const std::vector<std::pair<int, int64_t>> kal{{33, -3}, {25, 25}, {-1, -1}};
    for (const auto& [girdi, beklenen] : kal) {
        std::string ad = "K";
        ad += std::to_string(girdi);
        b.katman_ekle(ad, 7, "CONTINUOUS", girdi);
        EXPECT_EQ(b.doc->katmanlar().bul(ad)->tam("lineweight"), beklenen);
    }
    const long s = b.surum;
    EXPECT_THROW(b.katman_ekle("Renk", 300), dxf::DxfHatasi);
    EXPECT_EQ(b.surum, s);
    EXPECT_FALSE(b.doc->katmanlar().var_mi("Renk"));

    // Made inside an operation that is undone: the layer stays.
    b.islem("Dış", [&](Islem&) {
        b.katman_ekle("Kalir");
        b.cizgi({0, 0}, {1, 0});
    });
    b.geri_al();
    EXPECT_TRUE(b.doc->katmanlar().var_mi("Kalir"));
}

TEST(Katman, SecmeVeDegistirme) {
    Belge b;
    b.katman_ekle("Kesit", 3);
    EXPECT_EQ(ileti([&] { b.katman_sec("Yok"); }), "“Yok” katmanı yok");
    b.katman_sec("KESIT");
    EXPECT_EQ(b.katman, "KESIT");
    EXPECT_EQ(b.surum, 1);
    auto k = b.doc->katmanlar().bul("Kesit");

    // Switching off the current layer fails before anything is written.
    const long s = b.surum;
    EXPECT_EQ(ileti([&] { b.katman_degistir("kesit", 5, false); }),
              "Etkin katman kapatılamaz — önce başka katmanı etkin yapın");
    EXPECT_EQ(k->tam("color"), 3);
    EXPECT_EQ(b.surum, s);

    b.katman_degistir("0", std::nullopt, false);
    EXPECT_LT(b.doc->katmanlar().bul("0")->tam("color"), 0);
    b.katman_degistir("0", 4);
    EXPECT_EQ(b.doc->katmanlar().bul("0")->tam("color"), -4);
    b.katman_degistir("0", std::nullopt, true);
    EXPECT_EQ(b.doc->katmanlar().bul("0")->tam("color"), 4);
    b.katman_sec("0");

    b.katman_degistir("Kesit", std::nullopt, std::nullopt, std::nullopt, -1);
    EXPECT_EQ(k->tam("lineweight"), -3);
    b.katman_degistir("Kesit", std::nullopt, std::nullopt, std::string("dashed"), 211);
    EXPECT_EQ(k->tam("lineweight"), 211);
    EXPECT_EQ(dxf::kucuk_harf(k->metin("linetype")), "dashed");
    const long s2 = b.surum, ks = b.katman_surum;
    b.katman_degistir("Kesit");
    EXPECT_EQ(b.surum, s2 + 1);
    EXPECT_EQ(b.katman_surum, ks + 1);
    EXPECT_THROW(b.katman_degistir("Yok", 1), dxf::DxfTabloHatasi);
}

// ---------------------------------------------------------------- title block and revisions
TEST(Antet, YazmaVeOkuma) {
    Belge b;
    EXPECT_EQ(b.antet_bilgisi().size(), 7u);
    EXPECT_EQ(b.antet_bilgisi().at("ad"), "");
    EXPECT_TRUE(b.antet_yaz({{"ad", "  Mil  "}, {"kod", "M-01"}, {"cizen", "Ayşe"}}));
    EXPECT_EQ(b.surum, 1);
    EXPECT_EQ(b.antet_bilgisi().at("ad"), "Mil");
    EXPECT_FALSE(b.antet_yaz({{"ad", "Mil "}, {"kod", "M-01"}, {"cizen", "Ayşe"}}));
    EXPECT_EQ(b.surum, 1);
    // Only "ad" given: the other fields are emptied.
    EXPECT_TRUE(b.antet_yaz({{"ad", "Mil"}}));
    EXPECT_FALSE(b.doc->baslik().ozel_var("Resim no"));
    EXPECT_EQ(b.surum, 2);

    // Untrimmed stored value is a change; duplicates: the first one counts.
    b.doc->baslik().ozel_ekle("Firma", " Tesmar ");
    b.doc->baslik().ozel_ekle("Firma", "Eski");
    EXPECT_EQ(b.antet_bilgisi().at("firma"), " Tesmar ");
    EXPECT_TRUE(b.antet_yaz({{"ad", "Mil"}, {"firma", "Tesmar"}}));
    auto oz = b.doc->baslik().ozel_ozellikler();
    EXPECT_EQ(oz.back(), std::make_pair(std::string("Firma"), std::string("Tesmar")));
    EXPECT_EQ(std::count_if(oz.begin(), oz.end(), [](const auto& p) { return p.first == "Firma"; }), 1);

    b.cizgi({0, 0}, {1, 0});
    b.antet_yaz({{"ad", "Dişli"}});
    b.geri_al();
    EXPECT_EQ(b.antet_bilgisi().at("ad"), "Dişli");
}

TEST(Antet, Revizyonlar) {
    Belge b;
    b.doc->baslik().ozel_ekle("Resim adı", "Mil");
    b.doc->baslik().ozel_ekle("Rev.3 no", " B ");
    b.doc->baslik().ozel_ekle("Rev.1 no", "A");
    b.doc->baslik().ozel_ekle("rev.1 no", "x");
    b.doc->baslik().ozel_ekle("Firma", "T");
    auto r = b.revizyonlar();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].at("no"), "A");
    EXPECT_EQ(r[1].at("no"), "B");
    EXPECT_TRUE(b.revizyon_yaz(r));  // gap and untrimmed value: rewritten
    const auto oz = b.doc->baslik().ozel_ozellikler();
    const std::vector<std::pair<std::string, std::string>> beklenen{
        {"Resim adı", "Mil"}, {"rev.1 no", "x"}, {"Firma", "T"}, {"Rev.1 no", "A"}, {"Rev.2 no", "B"}};
    EXPECT_EQ(oz, beklenen);
    EXPECT_FALSE(b.revizyon_yaz(b.revizyonlar()));
    const long s = b.surum;
    std::vector<std::map<std::string, std::string>> yeni{
        {{"no", "A"}}, {{"no", " "}, {"tarih", ""}}, {{"tarih", "2026-01-02"}}};
    EXPECT_TRUE(b.revizyon_yaz(yeni));
    EXPECT_EQ(b.surum, s + 1);
    EXPECT_EQ(b.doc->baslik().ozel_al("Rev.2 tarih"), std::optional<std::string>("2026-01-02"));
    EXPECT_FALSE(b.doc->baslik().ozel_var("Rev.2 no"));
    EXPECT_TRUE(b.revizyon_yaz({}));
    EXPECT_FALSE(b.revizyon_yaz({}));
    EXPECT_TRUE(b.doc->baslik().ozel_var("rev.1 no"));
}

// ---------------------------------------------------------------- constraint bridge
TEST(KisitKoprusu, HatalarBelgeHatasiOlur) {
    Belge b;
    try {
        b.kisit_ekle("uydurma", nlohmann::ordered_json::array());
        ADD_FAILURE();
    } catch (const BelgeHatasi& h) {
        EXPECT_EQ(std::string(h.what()), "Bilinmeyen kısıt türü: uydurma");
        EXPECT_TRUE(h.ayrinti().empty());
    }
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_EQ(b.surum, 0);
    EXPECT_EQ(b.kisit_sil(), 0);
    EXPECT_TRUE(b.geri.empty());
    const std::string t = b.yazi("x", {0, 0}, 1);
    EXPECT_EQ(ileti([&] { b.otomatik_kisit({t}); }),
              "Seçimde kısıt konabilecek öğe yok (çizgi, çember, yay, çoklu çizgi)");
    EXPECT_EQ(ileti([&] { b.kisit_ifadeleri({{"d1", "5"}}); }), "“d1” adlı ölçü kısıtı yok");
    const auto d = b.kisit_durumu();
    EXPECT_EQ(d["dof"], 0);
    EXPECT_EQ(d["obek"], 0);
    EXPECT_TRUE(d["fazla"].empty());
    EXPECT_EQ(d["ileti"], "tam tanımlı");
}

TEST(KisitKoprusu, SilmeGeriAlinir) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    using J = nlohmann::ordered_json;
    b.kisitlar = J::array({{{"tur", "yatay"}, {"ogeler", J::array({J::array({h, ""})})}},
                           {{"tur", "dikey"}, {"ogeler", J::array({J::array({"FF", ""})})}}});
    EXPECT_EQ(b.kisit_sil(std::vector<std::string>{h}), 1);
    ASSERT_EQ(b.kisitlar.size(), 1u);
    EXPECT_EQ(b.geri.back()->ad, "Kısıt sil");
    b.kisitlar[0]["tur"] = "degisti";  // history holds its own copy
    b.geri_al();
    ASSERT_EQ(b.kisitlar.size(), 2u);
    b.yinele();
    EXPECT_EQ(b.kisitlar[0]["tur"], "dikey");
}
