// Document object, operations with undo and redo, lineweights.
#include <gtest/gtest.h>

#include <cmath>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;

namespace {

std::string baslik(const Belge& b, const char* ad) {
    auto d = b.doc->baslik().al(ad);
    return d ? dxf::deger_metin(*d) : std::string("<yok>");
}

}  // namespace

// ---------------------------------------------------------------- document object
TEST(BelgeNesnesi, YeniCizimVarsayilanlari) {
    Belge b;
    EXPECT_EQ(b.doc->surum(), dxf::R2018);
    EXPECT_EQ(dxf::deger_tam(*b.doc->baslik().al("$INSUNITS")), 4);
    EXPECT_EQ(dxf::deger_tam(*b.doc->baslik().al("$MEASUREMENT")), 1);
    EXPECT_EQ(baslik(b, "$TEXTSTYLE"), "Standard");
    EXPECT_EQ(baslik(b, "$DIMSTYLE"), "Standard");
    EXPECT_EQ(b.katman, "0");
    EXPECT_EQ(b.kalinlik, -1);
    EXPECT_EQ(b.etkin_yazi, "TESMAR");
    EXPECT_EQ(b.etkin_olcu, "TESMAR-ISO25");
    EXPECT_EQ(b.surum + b.katman_surum + b.blok_surum + b.kayitli_surum, 0);
    EXPECT_TRUE(b.geri.empty() && b.ileri.empty() && b.uyarilar.empty() && b.teknik.empty() && b.iletiler.empty());
    EXPECT_TRUE(b.kisitlar.empty());
    EXPECT_FALSE(b.yol.has_value());
    EXPECT_FALSE(b.degisti());
    EXPECT_FALSE(b.doc->yazi_stilleri().var_mi("TESMAR"));
    EXPECT_FALSE(b.doc->olcu_stilleri().var_mi("TESMAR-ISO25"));
}

TEST(BelgeNesnesi, KalinlikBasliktan) {
    const std::vector<std::pair<std::optional<int64_t>, int>> tablo{
        {25, 25}, {-3, -3}, {7, -1}, {300, -1}, {std::nullopt, -1}, {-2, -2}, {211, 211}};
    for (const auto& [girdi, beklenen] : tablo) {
        auto d = Belge::_yeni_doc();
        if (girdi) d->baslik().ata("$CELWEIGHT", *girdi);
        else d->baslik().sil("$CELWEIGHT");
        Belge b(std::move(d));
        EXPECT_EQ(b.kalinlik, beklenen) << (girdi ? *girdi : 999);
    }
}

TEST(BelgeNesnesi, KatmanBasliktan) {
    auto d = Belge::_yeni_doc();
    d->katmanlar().ekle("Kesit");
    d->baslik().ata("$CLAYER", std::string("KESIT"));
    Belge b(std::move(d));
    EXPECT_EQ(b.katman, "KESIT");  // header's letter case kept

    auto d2 = Belge::_yeni_doc();
    d2->baslik().ata("$CLAYER", std::string("Yok"));
    EXPECT_EQ(Belge(std::move(d2)).katman, "0");
}

TEST(BelgeNesnesi, BaslikStilleriniBenimseme) {
    struct Durum {
        std::string yazi, olcu;
        std::string font;  // font of the text style "Metin" ("" = no font attribute)
        bool olcu_var;
        std::string beklenen_yazi, beklenen_olcu;
    };
    const std::vector<Durum> tablo{
        {"Metin", "ISO-25", "arial.ttf", true, "Metin", "ISO-25"},
        {"Metin", "ISO-25", "ARIAL.TTF", true, "Metin", "ISO-25"},
        {"Metin", "ISO-25", "txt.shx", true, "TESMAR", "ISO-25"},
        {"Metin", "ISO-25", "", true, "TESMAR", "ISO-25"},
        {"Metin", "ISO-25", "x.otf", false, "Metin", "TESMAR-ISO25"},
        {"Metin", "ezdxf", "arial.ttf", true, "TESMAR", "TESMAR-ISO25"},
        {"Yok", "Standard", "arial.ttf", true, "TESMAR", "TESMAR-ISO25"},
        {"standard", "standard", "arial.ttf", true, "TESMAR", "TESMAR-ISO25"},
    };
    for (const auto& d : tablo) {
        auto doc = Belge::_yeni_doc();
        auto st = doc->yazi_stilleri().ekle("Metin");
        if (d.font.empty()) st->sil("font");
        else st->ata("font", d.font);
        doc->yazi_stilleri().bul("Standard")->ata("font", std::string("arial.ttf"));
        if (d.olcu_var) {
            doc->olcu_stilleri().ekle("ISO-25");
            if (!doc->olcu_stilleri().var_mi("EZDXF")) doc->olcu_stilleri().ekle("EZDXF");
        }
        doc->baslik().ata("$TEXTSTYLE", d.yazi);
        doc->baslik().ata("$DIMSTYLE", d.olcu);
        Belge b(std::move(doc));
        EXPECT_EQ(b.etkin_yazi, d.beklenen_yazi) << d.yazi << "/" << d.olcu << "/" << d.font;
        EXPECT_EQ(b.etkin_olcu, d.beklenen_olcu) << d.yazi << "/" << d.olcu << "/" << d.font;
    }
}

TEST(BelgeNesnesi, KisitlarOkunurKopukOlanAtilir) {
    auto doc = Belge::_yeni_doc();
    auto& l1 = doc->model().cizgi_ekle({0, 0}, {10, 0});
    auto& l2 = doc->model().cizgi_ekle({10, 0}, {10, 10});
    auto& l3 = doc->model().cizgi_ekle({0, 5}, {1, 5});
    const std::string h1 = dxf::kulp_metni(l1.kulp()), h2 = dxf::kulp_metni(l2.kulp()),
                      h3 = dxf::kulp_metni(l3.kulp());
    using J = nlohmann::ordered_json;
    auto ref = [](const std::string& h, const char* alt) { return J::array({h, alt}); };
    J k = J::array();
    k.push_back({{"tur", "yatay"}, {"ogeler", J::array({ref(h1, "")})}});
    k.push_back({{"tur", "cakisik"}, {"ogeler", J::array({ref(h1, "son"), ref(h2, "bas")})}});
    k.push_back({{"tur", "dikey"}, {"ogeler", J::array({ref(h3, "")})}});
    sl::iki_boyut::kisit::yaz(*doc, k);
    doc->model().varlik_yok_et(l3);
    Belge b(std::move(doc));
    ASSERT_EQ(b.kisitlar.size(), 2u);
    EXPECT_EQ(b.kisitlar[1]["tur"], "cakisik");
    ASSERT_EQ(b.uyarilar.size(), 1u);
    EXPECT_EQ(b.uyarilar[0], "1 kısıtın öğesi yok ya da türü uymuyor — o kısıtlar kaldırıldı");
    EXPECT_FALSE(b.degisti());
}

TEST(BelgeNesnesi, BozukKisitKaydiUyariVerir) {
    auto doc = Belge::_yeni_doc();
    auto& kok = doc->kok_sozluk();
    auto& s = doc->sozluk_ekle(kok, "TESMAR_SELVIN");
    doc->xrecord_ekle(s, "KISITLAR", {{1, std::string("[{bozuk")}});
    Belge b(std::move(doc));
    EXPECT_TRUE(b.kisitlar.empty());
    ASSERT_EQ(b.uyarilar.size(), 1u);
    EXPECT_EQ(b.uyarilar[0].rfind("Kısıt kaydı okunamadı, kısıtlar yok sayıldı (", 0), 0u);
}

TEST(BelgeNesnesi, KulpCanliVeBagliVarligiVerir) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 1});
    auto e = b.kulp(h);
    ASSERT_TRUE(e);
    e->xdata_ata("DENEME", {{1000, std::string("x")}});
    b.doc->uygulama_ekle("DENEME");
    b.sil({h});
    EXPECT_FALSE(b.kulp(h));
    b.geri_al();
    EXPECT_EQ(b.kulp(h).get(), e.get());
    EXPECT_TRUE(b.kulp(h)->xdata_var("DENEME"));
    b.yinele();
    EXPECT_FALSE(b.kulp(h));
    b.geri_al();
    EXPECT_EQ(b.kulp(h).get(), e.get());

    auto& blok = b.doc->blok_olustur("B");
    auto& ic = blok.cizgi_ekle({0, 0}, {1, 0});
    EXPECT_EQ(b.kulp(dxf::kulp_metni(ic.kulp())).get(), &ic);
    EXPECT_FALSE(b.kulp("FFFFFF"));
    EXPECT_FALSE(b.kulp(""));
    EXPECT_FALSE(b.kulp("zz"));
}

TEST(BelgeNesnesi, R12CiziminKulplari) {
    // R12 drawings carry no owners: a linked entity is one a layout holds.
    Belge b(dxf::Belge::yeni(dxf::R12));
    const std::string h = b.cizgi({0, 0}, {1, 0});
    auto e = b.kulp(h);
    ASSERT_TRUE(e);
    b.sil({h});
    EXPECT_FALSE(b.kulp(h));
    b.geri_al();
    EXPECT_EQ(b.kulp(h).get(), e.get());
    b.donustur({h}, dxf::Matris44::oteleme(1, 1), true);
    EXPECT_EQ(b.msp().varliklar().size(), 2u);
    b.katman_ekle("K");
    auto k = b.doc->katmanlar().bul_ptr("K");
    EXPECT_EQ(b.kulp(dxf::kulp_metni(k->kulp())).get(), k.get());
}

TEST(BelgeNesnesi, AyriGecmisListeleriVeHataAyrintisi) {
    Belge a, b;
    a.cizgi({0, 0}, {1, 0});
    EXPECT_EQ(a.geri.size(), 1u);
    EXPECT_TRUE(b.geri.empty());
    BelgeHatasi h("İleti");
    EXPECT_STREQ(h.what(), "İleti");
    EXPECT_TRUE(h.ayrinti().empty());
    EXPECT_EQ(h.sinif(), "BelgeHatasi");
}

// ---------------------------------------------------------------- operations
TEST(Islemler, BosIslemIzBirakmaz) {
    Belge b;
    b.cizgi({0, 0}, {1, 0});
    b.geri_al();
    ASSERT_EQ(b.ileri.size(), 1u);
    const long s = b.surum;
    b.islem("Boş", [](Islem&) {});
    EXPECT_EQ(b.surum, s);
    EXPECT_EQ(b.ileri.size(), 1u);
    EXPECT_TRUE(b.geri.empty());
}

TEST(Islemler, IcIceIslemTekAdim) {
    Belge b;
    std::string h1, h2;
    b.islem("Dış", [&](Islem&) {
        h1 = b.cizgi({0, 0}, {1, 0});
        b.islem("İç", [&](Islem&) { h2 = b.cember({0, 0}, 5); });
    });
    ASSERT_EQ(b.geri.size(), 1u);
    EXPECT_EQ(b.geri[0]->ad, "Dış");
    EXPECT_EQ(b.geri[0]->adimlar.size(), 2u);
    EXPECT_EQ(b.surum, 1);
    EXPECT_EQ(b.geri_al(), std::optional<std::string>("Dış"));
    EXPECT_FALSE(b.kulp(h1));
    EXPECT_FALSE(b.kulp(h2));
    EXPECT_TRUE(b.msp().varliklar().empty());
}

TEST(Islemler, HataTumAdimlariGeriAlir) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    const long s = b.surum;
    std::vector<std::string> sira;
    EXPECT_THROW(b.islem("Bozuk",
                         [&](Islem&) {
                             b.degistir(h, {{"color", int64_t{1}}});
                             b.degistir(h, {{"color", int64_t{2}}});
                             b.cember({0, 0}, 1);
                             throw std::runtime_error("kırıldı");
                         }),
                 std::runtime_error);
    EXPECT_EQ(b.surum, s);
    EXPECT_EQ(b.geri.size(), 1u);
    EXPECT_EQ(b.msp().varliklar().size(), 1u);
    EXPECT_FALSE(b.kulp(h)->var_mi("color"));  // reverted newest first: back to no colour
    EXPECT_EQ(b.acik_islem(), nullptr);
}

TEST(Islemler, GecmisIkiYuzdeSinirli) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    for (int i = 0; i < 200; ++i) b.degistir(h, {{"color", int64_t{1 + i % 200}}});
    EXPECT_EQ(b.geri.size(), 200u);
    EXPECT_EQ(b.geri.front()->ad, "Değiştir");  // the 201st commit dropped the line's creation
    EXPECT_EQ(b.surum, 201);
}

TEST(Islemler, BosGeriAlYineleHicbirSeyYapmaz) {
    Belge b;
    EXPECT_FALSE(b.geri_al());
    EXPECT_FALSE(b.yinele());
    EXPECT_EQ(b.surum, 0);
}

TEST(Islemler, GeriAlYineleSurumuIkiArtirir) {
    Belge b;
    b.cizgi({0, 0}, {1, 0});
    b.kayitli_surum = b.surum;
    b.geri_al();
    b.yinele();
    EXPECT_EQ(b.surum, 3);
    EXPECT_TRUE(b.degisti());
}

TEST(Islemler, TasimaGeriAlinir) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    auto e = b.kulp(h);
    b.donustur({h}, dxf::Matris44::oteleme(5, 2));
    EXPECT_TRUE(e->nokta("start").yakin({5, 2, 0}));
    b.geri_al();
    EXPECT_TRUE(e->nokta("start").yakin({0, 0, 0}));
    EXPECT_EQ(b.kulp(h).get(), e.get());
    b.yinele();
    EXPECT_TRUE(e->nokta("end").yakin({6, 2, 0}));
}

TEST(Islemler, BlokOturumuIsaretleri) {
    Belge b;
    auto kayit = std::make_shared<BlokOturumu>();
    kayit->ad = "B";
    const std::string h = b.cizgi({0, 0}, {1, 0});
    b.islem("Blok düzenlemeyi aç", [&](Islem& i) {
        b.degistir(h, {{"color", int64_t{3}}});
        i.oturum_ac = kayit;
    });
    b.blok_oturumu = kayit;
    b.geri_al();
    EXPECT_FALSE(b.blok_oturumu);
    b.yinele();
    EXPECT_EQ(b.blok_oturumu, kayit);
    b.islem("Blok düzenlemeyi kaydet", [&](Islem& i) {
        b.degistir(h, {{"color", int64_t{4}}});
        i.oturum_kapat = kayit;
    });
    b.blok_oturumu = nullptr;
    b.geri_al();
    EXPECT_EQ(b.blok_oturumu, kayit);
    b.yinele();
    EXPECT_FALSE(b.blok_oturumu);
}

TEST(Islemler, TabloGirdisiYineleAyniNesne) {
    Belge b;
    b.yeni_yazi_stili("Baslik");
    auto st = b.doc->yazi_stilleri().bul_ptr("Baslik");
    b.yazi_stili_degistir("Baslik", std::nullopt, 1.5);
    b.geri_al();
    b.geri_al();
    EXPECT_FALSE(b.doc->yazi_stilleri().var_mi("Baslik"));
    EXPECT_FALSE(b.kulp(dxf::kulp_metni(st->kulp())));
    b.yinele();
    b.yinele();
    // The redone entry is the object the later step holds: the width reaches the table.
    ASSERT_EQ(b.doc->yazi_stilleri().bul("Baslik"), st.get());
    EXPECT_DOUBLE_EQ(st->sayi("width"), 1.5);
    EXPECT_EQ(b.kulp(dxf::kulp_metni(st->kulp())).get(), st.get());
    // Undo of a creation whose entry has gone does nothing; redo over an existing name neither.
    b.geri_al();
    b.geri_al();
    b.doc->yazi_stilleri().ekle("BASLIK");
    EXPECT_NO_THROW(b.yinele());
    EXPECT_NE(b.doc->yazi_stilleri().bul("Baslik"), st.get());
}

TEST(Islemler, DegistirEskiDegeriYoksaGeriAlSiler) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    b.degistir(h, {{"color", int64_t{5}}, {"linetype", std::string("DASHED")}});
    b.geri_al();
    EXPECT_FALSE(b.kulp(h)->var_mi("color"));
    EXPECT_FALSE(b.kulp(h)->var_mi("linetype"));
}

TEST(Islemler, YarimKalanDegistirTumuyleGeriDoner) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    // The second value is refused after the first was set: nothing may remain.
    EXPECT_THROW(b.degistir(h, {{"color", int64_t{5}}, {"lineweight", int64_t{26}}}), dxf::DxfHatasi);
    EXPECT_FALSE(b.kulp(h)->var_mi("color"));
    EXPECT_EQ(b.geri.size(), 1u);
    // Caught inside an outer operation: the failed call leaves no step behind.
    b.islem("Dış", [&](Islem& i) {
        try {
            b.degistir(h, {{"color", int64_t{5}}, {"lineweight", int64_t{26}}});
        } catch (const dxf::DxfHatasi&) {
        }
        EXPECT_TRUE(i.adimlar.empty());
    });
    EXPECT_FALSE(b.kulp(h)->var_mi("color"));
    EXPECT_EQ(b.geri.size(), 1u);
}

TEST(Islemler, Ters) {
    const auto m = dxf::Matris44::oteleme(3, 4);
    const auto t = _ters(m);
    EXPECT_TRUE(t.donustur({3, 4, 0}).yakin({0, 0, 0}));
    EXPECT_EQ(m, dxf::Matris44::oteleme(3, 4));
    EXPECT_THROW(_ters(dxf::Matris44::olcek(0, 1, 1)), dxf::DxfMatrisHatasi);
}

// ---------------------------------------------------------------- lineweights
TEST(Kalinlik, EnYakinStandart) {
    struct D {
        double mm;
        int kod;
        bool ileti;
    };
    for (const D& d : std::vector<D>{{0, 0, false},
                                     {0.25, 25, false},
                                     {0.254, 25, false},
                                     {0.255, 25, true},
                                     {0.33, 35, true},
                                     {0.75, 70, true},
                                     {0.65, 60, true},
                                     {2.11, 211, false},
                                     {1, 100, false}}) {
        auto [kod, ileti] = kalinlik_coz(d.mm);
        EXPECT_EQ(kod, d.kod) << d.mm;
        EXPECT_EQ(!ileti.empty(), d.ileti) << d.mm;
    }
    EXPECT_EQ(kalinlik_coz(0.33).second, "0,33 mm standart kalınlık değil — 0,35 mm alındı");
    EXPECT_EQ(kalinlik_coz(0.75).second, "0,75 mm standart kalınlık değil — 0,70 mm alındı");
    for (double kotu : {2.12, -0.1, std::nan("")}) {
        try {
            kalinlik_coz(kotu);
            ADD_FAILURE() << kotu;
        } catch (const BelgeHatasi& h) {
            EXPECT_EQ(std::string(h.what()), kotu > 0 ? "Çizgi kalınlığı en çok 2,11 mm olabilir"
                                                      : "Çizgi kalınlığı sıfır ya da sıfırdan büyük olmalı");
        }
    }
}

TEST(Kalinlik, MetinGecerlilikVarsayilanGosterim) {
    EXPECT_EQ(kalinlik_metni(25), "0,25 mm");
    EXPECT_EQ(kalinlik_metni(0), "0,00 mm");
    EXPECT_EQ(kalinlik_metni(100), "1,00 mm");
    EXPECT_EQ(kalinlik_metni(211), "2,11 mm");
    EXPECT_EQ(kalinlik_metni(-1), "Katmandan");
    EXPECT_EQ(kalinlik_metni(-2), "Bloktan");
    EXPECT_EQ(kalinlik_metni(-3), "Varsayılan");
    EXPECT_EQ(kalinlik_metni(std::nullopt), "Varsayılan");
    EXPECT_EQ(_kalinlik_gecerli(7, -3), -3);
    EXPECT_EQ(_kalinlik_gecerli(-2, -3), -2);
    EXPECT_EQ(_kalinlik_gecerli(26, std::nullopt), std::nullopt);

    Belge b;
    b.doc->baslik().sil("$LWDEFAULT");
    EXPECT_DOUBLE_EQ(b.varsayilan_kalinlik(), 0.25);
    b.doc->baslik().ata("$LWDEFAULT", int64_t{7});
    EXPECT_DOUBLE_EQ(b.varsayilan_kalinlik(), 0.25);
    b.doc->baslik().ata("$LWDEFAULT", int64_t{50});
    EXPECT_DOUBLE_EQ(b.varsayilan_kalinlik(), 0.5);

    b.cizgi({0, 0}, {1, 0});
    b.kayitli_surum = b.surum;
    b.doc->baslik().sil("$LWDISPLAY");
    EXPECT_FALSE(b.kalinlik_goster());
    b.kalinlik_goster(true);
    EXPECT_TRUE(b.kalinlik_goster());
    EXPECT_FALSE(b.degisti());
    b.geri_al();
    EXPECT_TRUE(b.kalinlik_goster());
}
