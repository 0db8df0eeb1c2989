#include <gtest/gtest.h>

#include "sl/dxf/belge.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

TEST(DxfYardimcilar, OtomatikOznitelikler) {
    auto b = Belge::yeni();
    auto& blok = b->blok_olustur("SEMBOL", {0, 0});
    blok.attdef_ekle("BMK", {1, 0}, "-K?", {{"height", 2.0}, {"prompt", std::string("Tanım")}});
    blok.attdef_ekle("SABIT", {0, 1}, "230V", {{"flags", int64_t{2}}});
    auto& ins = b->model().blok_ref_ekle("SEMBOL", {100, 50}, {{"rotation", 90.0}, {"xscale", 2.0}, {"yscale", 2.0}});
    otomatik_oznitelikler(ins, {{"BMK", "=M01-K1"}});
    ASSERT_EQ(ins.alt().size(), 2u);
    const auto& a = *ins.alt()[0];
    EXPECT_EQ(a.metin("tag"), "BMK");
    EXPECT_EQ(a.metin("text"), "=M01-K1");
    EXPECT_TRUE(a.nokta("insert").yakin({100, 52}));
    EXPECT_NEAR(a.sayi("rotation"), 90, 1e-9);
    EXPECT_NEAR(a.sayi("height"), 4, 1e-12);
    EXPECT_FALSE(a.destekler("prompt"));
    EXPECT_EQ(ins.alt()[1]->metin("text"), "230V");
    EXPECT_EQ(ins.alt()[1]->tam("flags"), 2);
    EXPECT_EQ(ins.tam("attribs_follow"), 1);
    ASSERT_TRUE(ins.seqend());
    auto c = Belge::metinden(b->yaz());
    EXPECT_EQ(c->model().sorgula("INSERT")[0]->alt().size(), 2u);
}

TEST(DxfYardimcilar, YaziYerlesimi) {
    auto b = Belge::yeni();
    auto& t = b->model().yazi_ekle("A");
    yazi_yerlesim(t, {5, 5}, YaziHizasi::OrtaOrta);
    EXPECT_EQ(t.tam("halign"), 1);
    EXPECT_EQ(t.tam("valign"), 2);
    EXPECT_EQ(t.nokta("align_point"), Vek3(5, 5));
    yazi_yerlesim(t, {7, 7});
    EXPECT_EQ(t.nokta("insert"), Vek3(7, 7));
    EXPECT_EQ(t.nokta("align_point"), Vek3(5, 5));
    yazi_yerlesim(t, {1, 1}, YaziHizasi::Sol);
    EXPECT_FALSE(t.var_mi("align_point"));
}

TEST(DxfYardimcilar, MtextDuzMetin) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"Satır 1\\PSatır 2", "Satır 1\nSatır 2"},
        {"{\\fArial|b1;Kalın} yazı", "Kalın yazı"},
        {"\\H2.5x;büyük\\~boşluk", "büyük boşluk"},
        {"1\\S1^2;\\\\ters", "11/2\\ters"},
        {"\\U+015Fişe", "şişe"},
        {"\\C1;kırmızı\\Lalt\\l", "kırmızıalt"},
    };
    for (auto [g, c] : durumlar) EXPECT_EQ(mtext_duz_metin(g), c) << g;
}

TEST(DxfYardimcilar, GorunumPenceresi) {
    auto b = Belge::yeni();
    b->katmanlar().ekle("GIZLI");
    Duzen& p = *b->duzen("Layout1");
    auto v = Varlik::yeni("VIEWPORT", {{"center", Vek3{200, 150}}, {"width", 100.0}, {"height", 80.0},
                                      {"view_center_point", Vek3{10, 20}}, {"view_target_point", Vek3{1, 2, 0}},
                                      {"view_height", 40.0}, {"status", int64_t{2}}, {"id", int64_t{2}}});
    v->etiketler_duzenle().ekle(331, kulp_metni(b->katmanlar().bul("GIZLI")->kulp()));
    Varlik& vp = p.varlik_ekle(v);
    EXPECT_DOUBLE_EQ(gorunum_olcegi(vp), 2);
    const Matris44 m = gorunum_matrisi(vp);
    EXPECT_TRUE(m.donustur({11, 22}).yakin({200, 150}));
    EXPECT_TRUE(m.ters().donustur({200, 150}).yakin({11, 22}));
    EXPECT_EQ(gorunum_koseleri(vp)[0], Vek3(150, 110));
    EXPECT_EQ(gorunum_donuk_katmanlar(vp), std::vector<std::string>{"GIZLI"});
    vp.ata("view_height", 0.0);
    EXPECT_EQ(gorunum_olcegi(vp), 0);
    // A non-rectangular clip needs both the flag and a boundary entity.
    EXPECT_FALSE(gorunum_ozel_kirpma_var(vp));
    vp.ata("flags", int64_t{65536});
    EXPECT_FALSE(gorunum_ozel_kirpma_var(vp));
    vp.ata("clipping_boundary_handle", std::string("AB"));
    EXPECT_TRUE(gorunum_ozel_kirpma_var(vp));
    vp.ata("flags", int64_t{0});
    EXPECT_FALSE(gorunum_ozel_kirpma_var(vp));
}

TEST(DxfYardimcilar, YeniKagitDuzeniDisOkuyucudaGorunur) {
    auto b = Belge::yeni();
    Duzen& d = b->duzen_olustur("Pafta 2");
    d.cember_ekle({10, 10}, 5);
    EXPECT_EQ(b->duzen_adlari(), (std::vector<std::string>{"Model", "Layout1", "Pafta 2"}));
    EXPECT_THROW(b->duzen_olustur("pafta 2"), DxfTabloHatasi);
    auto c = Belge::metinden(b->yaz());
    ASSERT_TRUE(c->duzen("PAFTA 2"));
    EXPECT_EQ(c->duzen("Pafta 2")->sorgula("CIRCLE").size(), 1u);
    EXPECT_DOUBLE_EQ(c->duzen("Pafta 2")->duzen_nesnesi()->sayi("paper_width"), 420);
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto yol = dxf_test::gecici_klasor() / "duzen.dxf";
    b->kaydet(yol);
    auto [kod, cikti] = dxf_test::ezdxf_denetle(
        yol,
        "print(d.layouts.names_in_taborder())\n"
        "print(len(d.layout('Pafta 2')))\n");
    EXPECT_EQ(kod, 0) << cikti;
    EXPECT_NE(cikti.find("['Model', 'Layout1', 'Pafta 2']"), std::string::npos) << cikti;
}

TEST(DxfYardimcilar, BlokSilmeVeAdDegistirme) {
    auto b = Belge::yeni();
    b->blok_olustur("A").cizgi_ekle({0, 0}, {1, 1});
    b->model().blok_ref_ekle("a", {0, 0});
    EXPECT_THROW(b->blok_sil("A", true), DxfTabloHatasi);
    b->blok_adini_degistir("A", "B");
    EXPECT_EQ(b->model().sorgula("INSERT")[0]->metin("name"), "B");
    EXPECT_TRUE(b->blok_kayitlari().var_mi("b"));
    b->blok_sil("B");
    EXPECT_FALSE(b->blok("B"));
    EXPECT_FALSE(b->blok_kayitlari().var_mi("B"));
    EXPECT_THROW(b->blok_sil("*Model_Space"), DxfTabloHatasi);
    auto r = Belge::kurtar_metinden(b->yaz());
    EXPECT_TRUE(r.denetim.hata_var());  // INSERT of a missing block is reported
}

}  // namespace

namespace {

TEST(DxfYardimcilar, OlcuStiliAdlaDegiskenlerVeOklar) {
    auto b = Belge::yeni();
    b->yazi_stilleri().ekle("TESMAR", {{"font", std::string("arial.ttf")}});
    Varlik& st = *b->olcu_stilleri().ekle("TESMAR-ISO25");
    EXPECT_EQ(st.metin("dimtxsty"), "Standard");  // default
    st.ata("dimtxsty", std::string("tesmar"));
    EXPECT_EQ(st.metin("dimtxsty"), "TESMAR");
    EXPECT_THROW(st.ata("dimtxsty", std::string("YOK")), DxfTabloHatasi);
    EXPECT_THROW(st.ata("dimbilinmeyen", 1.0), DxfOznitelikHatasi);
    EXPECT_FALSE(st.var_mi("dimblk"));
    EXPECT_EQ(st.metin("dimblk"), "");
    st.ata("dimblk1", std::string(""));
    st.ata("dimtsz", 1.0);
    olcu_okleri_ata(st, "OPEN");
    EXPECT_TRUE(b->blok("_OPEN"));
    EXPECT_EQ(st.metin("dimblk"), "OPEN");
    EXPECT_DOUBLE_EQ(st.sayi("dimtsz"), 0);
    EXPECT_FALSE(st.var_mi("dimblk1"));
    olcu_okleri_ata(st, "");
    EXPECT_FALSE(st.var_mi("dimblk"));
    EXPECT_THROW(olcu_okleri_ata(st, "BOYLE_BIR_OK_YOK"), DxfTabloHatasi);
    b->blok_olustur("BENIM_OKUM");
    olcu_okleri_ata(st, "BENIM_OKUM");
    EXPECT_EQ(st.metin("dimblk"), "BENIM_OKUM");
    EXPECT_EQ(standart_oklar().size(), 23u);
    for (const auto& o : standart_oklar()) ok_blogu_olustur(*b, o);
    // Copying every set attribute makes an equal style (yeni_olcu_stili).
    Ozellikler oz;
    for (auto& [a, d] : st.oznitelikler())
        if (a != "name") oz.emplace_back(a, d);
    Varlik& kopya = *b->olcu_stilleri().ekle("KOPYA", oz);
    EXPECT_EQ(kopya.metin("dimtxsty"), "TESMAR");
    EXPECT_EQ(kopya.metin("dimblk"), "BENIM_OKUM");
    auto c = Belge::metinden(b->yaz());
    EXPECT_EQ(c->olcu_stilleri().bul("kopya")->metin("dimtxsty"), "TESMAR");
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto yol = dxf_test::gecici_klasor() / "oklar.dxf";
    b->kaydet(yol);
    auto [kod, cikti] = dxf_test::ezdxf_denetle(
        yol,
        "s = d.dimstyles.get('KOPYA')\n"
        "print(s.dxf.dimtxsty, s.dxf.dimblk)\n");
    EXPECT_EQ(kod, 0) << cikti;
    EXPECT_NE(cikti.find("TESMAR BENIM_OKUM"), std::string::npos) << cikti;
}

}  // namespace

#include "sl/dxf/aktarici.h"

namespace {

TEST(DxfYardimcilar, AktariciBloklarVeTablolar) {
    auto k = Belge::yeni();
    k->katmanlar().ekle("KAPI", {{"color", int64_t{1}}, {"linetype", std::string("DASHED")}});
    k->katmanlar().ekle("ORTAK", {{"color", int64_t{3}}});
    k->yazi_stilleri().ekle("YAZ", {{"font", std::string("arial.ttf")}});
    auto& ic = k->blok_olustur("IC");
    ic.cember_ekle({0, 0}, 1, {{"layer", std::string("KAPI")}});
    auto& dis = k->blok_olustur("DIS", {2, 3});
    dis.blok_ref_ekle("IC", {1, 1});
    dis.yazi_ekle("x", {{"style", std::string("YAZ")}});
    k->model().blok_ref_ekle("DIS", {0, 0}, {{"layer", std::string("ORTAK")}});
    k->model().varlik_ekle(std::make_shared<Varlik>("OLE2FRAME"));

    auto h = Belge::yeni();
    h->katmanlar().ekle("ORTAK", {{"color", int64_t{5}}});
    h->blok_olustur("IC").cizgi_ekle({0, 0}, {1, 1});
    Aktarici a(*k, *h);
    auto yeni = a.varliklari_aktar(k->model().varliklar(), h->model());
    a.bitir();
    ASSERT_EQ(yeni.size(), 1u);
    EXPECT_EQ(a.atlananlar(), std::vector<std::string>{"OLE2FRAME"});
    EXPECT_EQ(yeni[0]->metin("name"), "DIS");
    ASSERT_TRUE(h->blok("IC_1"));
    EXPECT_EQ(h->blok("DIS")->sorgula("INSERT")[0]->metin("name"), "IC_1");
    EXPECT_EQ(h->blok("DIS")->taban_noktasi(), Vek3(2, 3));
    EXPECT_EQ(h->blok("IC")->sorgula("LINE").size(), 1u);  // the target's block is untouched
    EXPECT_EQ(h->katmanlar().bul("KAPI")->tam("color"), 1);
    EXPECT_EQ(h->katmanlar().bul("ORTAK")->tam("color"), 5);  // existing entry wins
    EXPECT_TRUE(h->yazi_stilleri().var_mi("YAZ"));
    EXPECT_TRUE(h->cizgi_tipleri().var_mi("DASHED"));
    EXPECT_NO_THROW(Belge::metinden(h->yaz()));
}

}  // namespace
