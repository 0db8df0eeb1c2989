#include <gtest/gtest.h>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

// A drawing with one of everything the application creates.
std::unique_ptr<Belge> dolu_belge() {
    auto b = Belge::yeni();
    b->katmanlar().ekle("KABLO", {{"color", int64_t{5}}, {"linetype", std::string("DASHED")}});
    b->uygulama_ekle("ZQ_DRV");
    auto& msp = b->model();
    msp.cizgi_ekle({0, 0}, {100, 50}, {{"layer", std::string("KABLO")}, {"lineweight", int64_t{25}}});
    msp.cember_ekle({10, 10}, 5);
    msp.yay_ekle({20, 0}, 10, 350, 10);
    msp.lwpolyline_ekle({{0, 0, 0, 0, 0.5}, {10, 0, 1, 1, 0}, {10, 10, 0, 0, 0}}, true);
    msp.yazi_ekle("Çizim başlığı", {{"insert", Vek3{5, 5}}, {"height", 3.5}});
    msp.mtext_ekle(std::string(600, 'x') + "\\PŞİĞ satır", {{"insert", Vek3{0, 50}}, {"char_height", 2.5}});
    msp.nokta_ekle({1, 2, 3});
    auto& blok = b->blok_olustur("SEMBOL", {5, 7, 0});
    blok.cizgi_ekle({0, 0}, {1, 0});
    blok.attdef_ekle("BMK", {0, -2}, "-K1", {{"prompt", std::string("Tanım")}});
    auto& ins = msp.blok_ref_ekle("SEMBOL", {100, 100}, {{"rotation", 90.0}});
    auto& l = msp.cizgi_ekle({0, 0}, {1, 1});
    l.xdata_ata("ZQ_DRV", {{1000, std::string("NO=12")}, {1000, std::string("KESIT=1,5")}});
    (void)ins;
    auto& kok = b->kok_sozluk();
    auto& s = b->sozluk_ekle(kok, "TESMAR_SELVIN");
    b->xrecord_ekle(s, "KISITLAR", {{1, std::string("[{\"tur\":\"yatay\"}]")}});
    b->baslik().ozel_ekle("Resim adı", "Pano");
    b->baslik().ozel_ekle("Çizen", "Ayşe");
    b->baslik().ozel_ekle("Çizen", "İkinci");
    auto& h = msp.tarama_ekle();
    tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    tarama_desen(h, "ANSI31", 2, 15);
    msp.elips_ekle({0, 0}, {10, 0}, 0.5);
    msp.spline_ekle({{0, 0}, {1, 2}, {3, 2}, {4, 0}});
    msp.polyline_ekle({{0, 0}, {5, 0}, {5, 5}}, true);
    msp.solid_ekle({{0, 0}, {1, 0}, {0, 1}});
    return b;
}

TEST(DxfBelge, YeniBelgeStandartKurulum) {
    auto b = Belge::yeni();
    EXPECT_EQ(b->surum(), "AC1032");
    EXPECT_EQ(deger_tam(*b->baslik().al("$INSUNITS")), 4);
    EXPECT_EQ(deger_tam(*b->baslik().al("$MEASUREMENT")), 1);
    EXPECT_EQ(deger_metin(*b->baslik().al("$TEXTSTYLE")), "Standard");
    EXPECT_EQ(deger_metin(*b->baslik().al("$DIMSTYLE")), "Standard");
    for (const char* lt : {"CONTINUOUS", "Dashed", "CENTER", "ByLayer"}) EXPECT_TRUE(b->cizgi_tipleri().var_mi(lt)) << lt;
    EXPECT_TRUE(b->katmanlar().var_mi("0"));
    EXPECT_TRUE(b->yazi_stilleri().var_mi("standard"));
    EXPECT_TRUE(b->olcu_stilleri().var_mi("Standard"));
    EXPECT_DOUBLE_EQ(b->olcu_stilleri().bul("Standard")->sayi("dimasz"), 2.5);
    EXPECT_EQ(b->duzen_adlari(), (std::vector<std::string>{"Model", "Layout1"}));
    EXPECT_TRUE(b->model().model_mi());
}

TEST(DxfBelge, OznitelikErisimi) {
    auto b = Belge::yeni();
    auto& c = b->model().cember_ekle({1, 2, 0}, 3);
    EXPECT_TRUE(c.destekler("radius"));
    EXPECT_FALSE(c.destekler("radyus"));
    EXPECT_DOUBLE_EQ(c.sayi("radius"), 3);
    EXPECT_EQ(c.nokta("center"), Vek3(1, 2, 0));
    EXPECT_FALSE(c.var_mi("color"));
    EXPECT_EQ(c.tam("color"), 256);  // DXF default
    EXPECT_EQ(deger_tam(c.al("color", int64_t{-5})), -5);
    c.ata("color", int64_t{1});
    EXPECT_TRUE(c.var_mi("color"));
    c.sil("color");
    EXPECT_FALSE(c.var_mi("color"));
    EXPECT_THROW(c.ata("color", int64_t{300}), DxfDegerHatasi);
    EXPECT_THROW(c.ata("lineweight", int64_t{26}), DxfDegerHatasi);
    EXPECT_THROW(c.ata("radius", std::string("x")), DxfDegerHatasi);
    EXPECT_THROW(c.ata("radyus", 1.0), DxfOznitelikHatasi);
    EXPECT_THROW(c.al("radyus"), DxfOznitelikHatasi);
    EXPECT_THROW(c.ata("layer", std::string("a<b")), DxfDegerHatasi);
    c.ata("lineweight", int64_t{25});
    auto oz = c.oznitelikler();
    ASSERT_FALSE(oz.empty());
    EXPECT_EQ(oz.front().first, "layer");
    // Attributes of a new entity come in the usual subclass order.
    auto& t = b->model().yazi_ekle("A", {{"valign", int64_t{2}}, {"halign", int64_t{1}}, {"align_point", Vek3{1, 1}}});
    EXPECT_EQ(t.tam("valign"), 2);
    EXPECT_EQ(t.tam("halign"), 1);
    const auto& et = t.etiketler();
    size_t ikinci = 0;
    for (size_t i = 0, n = 0; i < et.boyut(); ++i)
        if (et.kod(i) == 100 && et.deger(i) == "AcDbText" && ++n == 2) ikinci = i;
    ASSERT_GT(ikinci, 0u);
    EXPECT_EQ(et.kod(ikinci + 1), 73);
}

TEST(DxfBelge, UnlinkVeYokEtme) {
    auto b = Belge::yeni();
    auto& msp = b->model();
    Varlik& l = msp.cizgi_ekle({0, 0}, {1, 0});
    const uint64_t k = l.kulp();
    VarlikPtr tut = l.shared_from_this();
    msp.varlik_cikar(l);
    EXPECT_TRUE(tut->canli());
    EXPECT_EQ(tut->sahip(), 0u);
    EXPECT_EQ(b->kulp_ile(k), tut.get());
    msp.varlik_ekle(tut);  // undo: same object, same handle
    EXPECT_EQ(tut->kulp(), k);
    EXPECT_EQ(tut->sahip(), msp.blok_kaydi());
    msp.varlik_yok_et(*tut);
    EXPECT_FALSE(tut->canli());
    EXPECT_EQ(b->kulp_ile(k), nullptr);
    EXPECT_THROW(msp.varlik_ekle(tut), DxfDegerHatasi);
}

TEST(DxfBelge, XdataVeOzelOzellikler) {
    auto b = dolu_belge();
    auto cizgiler = b->model().sorgula("LINE");
    ASSERT_EQ(cizgiler.size(), 2u);
    auto& l = *cizgiler[1];
    EXPECT_TRUE(l.xdata_var("ZQ_DRV"));
    auto x = l.xdata_al("ZQ_DRV");
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(deger_metin(x[1].deger), "KESIT=1,5");
    l.xdata_ata("TESMAR_SELVIN", {{1000, std::string("TARAMA_ILISKI")}, {1005, std::string("1F")},
                                  {1010, Vek3{1, 2, 0}}, {1071, int64_t{3}}});
    auto y = l.xdata_al("TESMAR_SELVIN");
    ASSERT_EQ(y.size(), 4u);
    EXPECT_EQ(deger_nokta(y[2].deger), Vek3(1, 2, 0));
    EXPECT_EQ(deger_tam(y[3].deger), 3);
    EXPECT_TRUE(b->uygulamalar().var_mi("TESMAR_SELVIN"));
    l.xdata_sil("ZQ_DRV");
    EXPECT_FALSE(l.xdata_var("ZQ_DRV"));
    EXPECT_THROW(l.xdata_ata("A", {{70, int64_t{1}}}), DxfDegerHatasi);

    auto& h = b->baslik();
    EXPECT_EQ(h.ozel_al("Çizen"), "Ayşe");
    EXPECT_EQ(h.ozel_ozellikler().size(), 3u);
    h.ozel_sil("Çizen");
    EXPECT_FALSE(h.ozel_var("Çizen"));
    EXPECT_EQ(h.ozel_ozellikler().size(), 1u);
}

TEST(DxfBelge, TabloAdlariBuyukKucukHarfeDuyarsiz) {
    auto b = Belge::yeni();
    b->katmanlar().ekle("Çatı");
    EXPECT_TRUE(b->katmanlar().var_mi("ÇAtı"));
    EXPECT_EQ(b->katmanlar().bul("çatı")->metin("name"), "Çatı");
    EXPECT_THROW(b->katmanlar().ekle("çatı"), DxfTabloHatasi);
    EXPECT_THROW(b->katmanlar().ekle("a:b"), DxfTabloHatasi);
    // Python lower(): "I" is "i", not "ı".
    b->katmanlar().ekle("KILIT");
    EXPECT_TRUE(b->katmanlar().var_mi("kilit"));
    EXPECT_FALSE(b->katmanlar().var_mi("kılıt"));
    b->model().cizgi_ekle({0, 0}, {1, 1}, {{"layer", std::string("Çatı")}});
    b->katman_adini_degistir("çatı", "Tavan");
    EXPECT_EQ(b->model().varliklar()[0]->metin("layer"), "Tavan");
    EXPECT_TRUE(b->katmanlar().var_mi("TAVAN"));
}

TEST(DxfBelge, YaziStiliGenisYaziTipiVerisi) {
    auto b = Belge::yeni();
    auto s = b->yazi_stilleri().ekle("TESMAR", {{"font", std::string("arial.ttf")}});
    EXPECT_FALSE(s->genis_yazi_tipi_var());
    s->genis_yazi_tipi_ata("Arial", false, true);
    auto g = s->genis_yazi_tipi();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->first, "Arial");
    EXPECT_TRUE(g->second & 0x2000000);
    s->genis_yazi_tipi_sil();
    EXPECT_FALSE(s->genis_yazi_tipi_var());
}

TEST(DxfBelge, InsertMatrisiVeMcount) {
    auto b = Belge::yeni();
    auto& blok = b->blok_olustur("B", {5, 5});
    blok.cizgi_ekle({5, 5}, {6, 5});
    auto& ins = b->model().blok_ref_ekle("B", {100, 0}, {{"xscale", 2.0}, {"yscale", 2.0}});
    const Matris44 m = ins.matris44();
    EXPECT_TRUE(m.donustur({5, 5}).yakin({100, 0}));
    EXPECT_TRUE(m.donustur({6, 5}).yakin({102, 0}));
    ins.ata("rotation", 90.0);
    EXPECT_TRUE(ins.matris44().donustur({6, 5}).yakin({100, 2}));
    ins.ata("row_count", int64_t{3});
    ins.ata("column_count", int64_t{2});
    ins.ata("column_spacing", 5.0);
    EXPECT_EQ(ins.mcount(), (std::pair<int64_t, int64_t>{1, 2}));
    ins.ata("row_count", int64_t{30000});
    ins.ata("row_spacing", 1.0);
    ins.ata("column_count", int64_t{30000});
    EXPECT_EQ(coklu_ekleme(ins, 50).size(), 50u);
}

TEST(DxfBelge, KopyaVeKopyalanamayanlar) {
    auto b = dolu_belge();
    auto& l = *b->model().sorgula("LINE")[1];
    auto k = l.kopya();
    EXPECT_TRUE(k->sanal());
    EXPECT_EQ(k->kulp(), 0u);
    EXPECT_TRUE(k->xdata_var("ZQ_DRV"));
    auto ins = b->model().sorgula("INSERT")[0];
    auto proxy = std::make_shared<Varlik>("ACAD_PROXY_ENTITY");
    EXPECT_THROW(proxy->kopya(), DxfKopyaHatasi);
    auto bilinmeyen = std::make_shared<Varlik>("GEOPOSITIONMARKER");
    EXPECT_THROW(bilinmeyen->kopya(), DxfKopyaHatasi);
    Varlik& eklenen = b->model().varlik_ekle(k);
    EXPECT_NE(eklenen.kulp(), l.kulp());
}

TEST(DxfBelge, DonusumAynalama) {
    auto b = Belge::yeni();
    auto& msp = b->model();
    const Matris44 ayna = Matris44::olcek(-1, 1, 1);
    auto& yay = msp.yay_ekle({10, 0}, 10, 0, 90);
    yay.donustur(ayna);
    EXPECT_TRUE(yay.nokta("center").yakin({-10, 0}));
    EXPECT_NEAR(yay.sayi("start_angle"), 90, 1e-9);
    EXPECT_NEAR(yay.sayi("end_angle"), 180, 1e-9);
    EXPECT_FALSE(yay.var_mi("extrusion"));
    auto& p = msp.lwpolyline_ekle({{0, 0, 0, 0, 0.5}, {10, 0, 0, 0, 0}});
    p.donustur(ayna);
    EXPECT_DOUBLE_EQ(p.lw_noktalar()[0].bombe, -0.5);
    EXPECT_DOUBLE_EQ(p.lw_noktalar()[1].x, -10);
    auto& c = msp.cember_ekle({0, 0}, 1);
    EXPECT_THROW(c.donustur(Matris44::olcek(2, 1, 1)), DxfDonusumHatasi);
    c.donustur(Matris44::olcek(2, 2, 2) * Matris44::oteleme(1, 1));
    EXPECT_DOUBLE_EQ(c.sayi("radius"), 2);
    EXPECT_TRUE(c.nokta("center").yakin({1, 1}));
    auto& t = msp.yazi_ekle("A", {{"height", 2.0}});
    t.donustur(Matris44::z_donme(std::numbers::pi / 2) * Matris44::olcek(3, 3, 3));
    EXPECT_NEAR(t.sayi("rotation"), 90, 1e-9);
    EXPECT_NEAR(t.sayi("height"), 6, 1e-12);
    EXPECT_THROW(Matris44::olcek(0, 1, 1).ters(), DxfMatrisHatasi);
    const Matris44 m = Matris44::z_donme(0.3) * Matris44::oteleme(1, 2, 3);
    EXPECT_TRUE((m * m.ters()).donustur({4, 5, 6}).yakin({4, 5, 6}));
}

TEST(DxfBelge, TaramaYollariVeDesen) {
    auto b = Belge::yeni();
    auto& h = b->model().tarama_ekle();
    tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {10, 0, 1}, {10, 10, 0}});
    tarama_cokgen_yolu_ekle(h, {{2, 2, 0}, {3, 2, 0}, {3, 3, 0}}, true, 0);
    auto y = tarama_yollari(h);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_EQ(y[0].bayrak, 3);
    EXPECT_EQ(y[1].bayrak, 2);
    EXPECT_DOUBLE_EQ(y[0].koseler[1].bombe, 1);
    tarama_desen(h, "ANSI37", 2, 30);
    EXPECT_EQ(h.metin("pattern_name"), "ANSI37");
    EXPECT_EQ(desen_cizgi_sayisi(h), 2);
    EXPECT_EQ(tarama_yollari(h).size(), 2u);
    tarama_duz_dolgu(h);
    EXPECT_EQ(desen_cizgi_sayisi(h), 0);
    EXPECT_EQ(h.tam("solid_fill"), 1);
    tarama_yollarini_temizle(h);
    EXPECT_TRUE(tarama_yollari(h).empty());
    EXPECT_THROW(tarama_desen(h, "YOK", 1, 0), DxfDegerHatasi);
}

TEST(DxfBelge, AtomikKayitVeDosyaAdi) {
    auto b = dolu_belge();
    const auto yol = dxf_test::gecici_klasor() / "atomik.dxf";
    b->kaydet(yol);
    EXPECT_EQ(b->dosya_adi(), yol);
    auto c = Belge::oku(yol);
    EXPECT_EQ(c->model().varliklar().size(), b->model().varliklar().size());
    for (auto& e : std::filesystem::directory_iterator(dxf_test::gecici_klasor()))
        EXPECT_FALSE(e.path().filename().string().starts_with(".kayit_"));
}

// Our R2018 output must pass the outside reader's audit without errors.
TEST(DxfBelge, EzdxfDenetimindenGecer) {
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    for (const char* surum : {R2018, R2000, R12}) {
        std::unique_ptr<Belge> b;
        if (std::string(surum) == R2018) {
            b = dolu_belge();
        } else {
            b = Belge::yeni(surum);
            b->model().cizgi_ekle({0, 0}, {1, 1}, {{"color", int64_t{1}}});
            b->model().yazi_ekle("Şile", {{"height", 2.0}});
            auto& blok = b->blok_olustur("B");
            blok.attdef_ekle("T", {0, 0});
            b->model().blok_ref_ekle("B", {1, 1});
        }
        const auto yol = dxf_test::gecici_klasor() / (std::string("ezdxf_") + surum + ".dxf");
        b->kaydet(yol);
        auto [kod, cikti] = dxf_test::ezdxf_denetle(yol, "print('VARLIK', len(d.modelspace()))\n");
        EXPECT_EQ(kod, 0) << surum << "\n" << cikti;
        EXPECT_NE(cikti.find("VARLIK " + std::to_string(b->model().varliklar().size())), std::string::npos)
            << surum << "\n" << cikti;
    }
}

}  // namespace

namespace {

TEST(DxfBelge, TaramaKenarYoluVeOlcuDonusumu) {
    auto b = Belge::yeni();
    auto& h = b->model().tarama_ekle();
    TaramaYolu y;
    y.bayrak = 1;
    y.kenar_etiketleri = {{93, "2"}, {72, "1"}, {10, "0.0"}, {20, "0.0"}, {11, "10.0"}, {21, "0.0"},
                          {72, "2"}, {10, "5.0"}, {20, "0.0"}, {40, "5.0"}, {50, "0.0"}, {51, "180.0"}, {73, "1"}};
    tarama_yollarini_yaz(h, {y});
    h.donustur(Matris44::z_donme(std::numbers::pi / 2) * Matris44::oteleme(1, 1));
    auto k = tarama_yollari(h)[0].kenar_etiketleri;
    EXPECT_NEAR(sayi_oku(k[4].deger).value(), 1, 1e-12);  // line end (10,0) → (1,11)
    EXPECT_NEAR(sayi_oku(k[5].deger).value(), 11, 1e-12);
    EXPECT_NEAR(sayi_oku(k[10].deger).value(), 90, 1e-9);  // arc start angle turned
    EXPECT_THROW(h.donustur(Matris44::olcek(-1, 1, 1)), DxfDonusumHatasi);
    auto d = Varlik::yeni("DIMENSION", {{"defpoint", Vek3{0, 5}}, {"defpoint2", Vek3{0, 0}}, {"defpoint3", Vek3{10, 0}},
                                        {"text_midpoint", Vek3{5, 6}}, {"angle", 0.0}});
    b->model().varlik_ekle(d);
    d->donustur(Matris44::z_donme(std::numbers::pi / 2));
    EXPECT_TRUE(d->nokta("defpoint3").yakin({0, 10}));
    EXPECT_NEAR(d->sayi("angle"), 90, 1e-9);
}

}  // namespace

namespace {

TEST(DxfBelge, TekrarlananDegisikliklerBellegiSisirmez) {
    auto b = Belge::yeni();
    auto& c = b->model().cember_ekle({0, 0}, 1);
    for (int i = 0; i < 20000; ++i) c.ata("center", Vek3{i * 1.0000001, -i * 3.3333333, 0.1 * i});
    EXPECT_LT(c.etiketler().bellek(), 8192u);
    EXPECT_TRUE(c.nokta("center").yakin({19999 * 1.0000001, -19999 * 3.3333333, 1999.9}, 1e-6));
}

}  // namespace

TEST(DxfBelge, SerbestMetinTekSatirVeGrupBoyunda) {
    // Cut at a letter boundary, control characters as blanks.
    EXPECT_EQ(grup_metni("a\r\nb\tc"), "a  b c");
    EXPECT_EQ(grup_metni("abŞ", 3), "ab");
    EXPECT_EQ(grup_metni("abŞ", 4), "abŞ");
    EXPECT_EQ(grup_metni(std::string(300, 'x'), XDATA_METIN_SINIRI).size(), 255u);

    // The writer keeps every value on one line and within its group's length.
    auto b = Belge::yeni();
    b->uygulama_ekle("ZQ_DRV");
    std::string uzun;
    for (int i = 0; i < 1500; ++i) uzun += "Ş";
    // A line break the text attribute itself refuses; the length is left to the writer.
    EXPECT_ANY_THROW(b->model().yazi_ekle("Hat\n3", {}));
    auto& y = b->model().yazi_ekle("Hat 3 " + uzun, {{"insert", Vek3{0, 0}}, {"height", 2.5}});
    y.xdata_ata("ZQ_DRV", {{1000, std::string("BMK=") + uzun}});
    const auto yol = dxf_test::gecici_klasor() / "serbest_metin.dxf";
    b->kaydet(yol);
    auto c = Belge::oku(yol);
    const auto yazilar = c->model().sorgula("TEXT");
    ASSERT_EQ(yazilar.size(), 1u);
    const std::string metin = yazilar[0]->metin("text");
    EXPECT_EQ(metin.rfind("Hat 3 ŞŞ", 0), 0u);
    EXPECT_LE(metin.size(), METIN_SINIRI);
    EXPECT_GE(metin.size(), METIN_SINIRI - 1);
    EXPECT_TRUE(gecerli_utf8(metin));
    const auto x = yazilar[0]->xdata_al("ZQ_DRV");
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(deger_metin(x[0].deger).size(), 254u);  // "BMK=" and 125 two-byte letters
    if (dxf_test::ezdxf_var()) {
        const auto [kod, cikti] = dxf_test::ezdxf_denetle(yol);
        EXPECT_EQ(kod, 0) << cikti;
    }
}

// Every value is looked at whole for line breaks, whatever its length and
// wherever the break lies; codes of every width get their usual line.
TEST(DxfBelge, YaziciSatirKirigiHerYerde) {
    auto b = Belge::yeni();
    auto& l = b->model().cizgi_ekle({0, 0}, {1, 0});
    std::vector<std::pair<int, std::string>> beklenen;
    int sira = 0;
    for (size_t boy = 1; boy <= 20; ++boy)
        for (size_t yer = 0; yer < boy; ++yer)
            for (const char* ozel : {"\n", "\r", "é"}) {
                std::string d = "#" + std::to_string(sira++) + "#" + std::string(boy, 'a');
                std::string e = d;
                d.replace(d.size() - boy + yer, 1, ozel);
                e.replace(e.size() - boy + yer, 1, ozel[0] == 'e' || static_cast<unsigned char>(ozel[0]) >= 0x80 ? ozel : " ");
                l.etiketler_duzenle().ekle(300, d);
                beklenen.push_back({300, e});
            }
    for (int kod : {0, 5, 62, 330, 999, 1000, 1071})
        beklenen.push_back({kod, "#k" + std::to_string(kod)});
    for (size_t i = beklenen.size() - 7; i < beklenen.size(); ++i) l.etiketler_duzenle().ekle(beklenen[i].first, beklenen[i].second);
    const std::string s = b->yaz();
    for (const auto& [kod, e] : beklenen) {
        std::string kod_satiri = std::to_string(kod);
        kod_satiri.insert(0, kod_satiri.size() < 3 ? 3 - kod_satiri.size() : 0, ' ');
        EXPECT_NE(s.find("\n" + kod_satiri + "\n" + e + "\n"), std::string::npos) << kod << " " << e;
    }
}
