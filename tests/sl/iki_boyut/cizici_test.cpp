// Render cache: layer records, style keys and inheritance, reuse, blocks and
// their placement, caps, boxes, width strips and multi-line text.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"

using namespace sl::iki_boyut::cizici;
using sl::iki_boyut::belge::Belge;
using sl::dxf::Vek3;
using Kutu = std::array<double, 4>;

namespace {

void yakin(const Kutu& a, const Kutu& b, double tol = 1e-9) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
}

}  // namespace

TEST(Onbellek, BosDuzen) {
    Belge b;
    Onbellek o(b);
    EXPECT_TRUE(o.cizgiler.empty());
    EXPECT_TRUE(o.kulplar.empty());
    EXPECT_FALSE(o.kapsam());
    EXPECT_EQ(o.gosterilemeyen_metni(), "");
}

TEST(Onbellek, KatmanKayitlari) {
    Belge b;
    auto& k = b.doc->katmanlar();
    k.ekle("Kapali", {{"color", int64_t{-5}}});
    k.ekle("Renkli", {{"color", int64_t{1}}, {"true_color", int64_t{0x00FF00}}, {"lineweight", int64_t{-2}}});
    k.ekle("Kesik", {{"linetype", std::string("DASHED")}, {"lineweight", int64_t{0}}});
    if (!k.var_mi("Defpoints")) k.ekle("Defpoints", {});
    k.ekle("Basilmaz", {{"plot", int64_t{0}}});
    Onbellek o(b, 0.01, nullptr, nullptr, {"kesik"});
    const auto c5 = sl::dxf::aci_rgb(5);
    EXPECT_EQ(o._katman.at("KAPALI").renk, _argb(c5[0], c5[1], c5[2]));
    EXPECT_TRUE(o._katman.at("KAPALI").gizli);
    EXPECT_EQ(o._katman.at("RENKLI").renk, _argb(0, 255, 0));
    EXPECT_EQ(o._katman.at("RENKLI").kalinlik, VARSAYILAN);
    EXPECT_EQ(o._katman.at("0").renk, ACI7);
    EXPECT_EQ(o._katman.at("KESIK").stil, 1);
    EXPECT_EQ(o._katman.at("KESIK").kalinlik, 0);
    EXPECT_TRUE(o._katman.at("KESIK").gizli);
    EXPECT_FALSE(o._katman.at("DEFPOINTS").gizli);
    Onbellek baski(b, 0.01, nullptr, nullptr, {}, true);
    EXPECT_TRUE(baski._katman.at("DEFPOINTS").gizli);
    EXPECT_TRUE(baski._katman.at("BASILMAZ").gizli);
    EXPECT_FALSE(baski._katman.at("KESIK").gizli);
}

TEST(Onbellek, GizliKatmandakiOgeSahipNumarasiniKorur) {
    Belge b;
    b.doc->katmanlar().ekle("Gizli", {{"color", int64_t{-1}}});
    b.doc->model().cizgi_ekle({0, 0}, {1, 1}, {{"layer", std::string("Gizli")}});
    b.doc->model().cizgi_ekle({5, 2}, {1, 8});
    Onbellek o(b);
    ASSERT_EQ(o.kulplar.size(), 2u);
    ASSERT_EQ(o.cizgiler.size(), 1u);
    EXPECT_EQ(o.cizgi_sahip[0], 1);
    EXPECT_TRUE(std::isinf(o.sahip_kutusu[0][0]));
    yakin(*o.kapsam(), {1, 2, 5, 8});
}

TEST(StilAnahtarlari, TablolarVeMiras) {
    EXPECT_EQ(_argb(255, 0, 0), 4294901760LL);
    EXPECT_EQ(_argb(0, 0, 0), 4278190080LL);
    const std::vector<std::pair<std::optional<std::string>, int>> t = {
        {std::nullopt, 0}, {"continuous", 0}, {"DASHDOT", 2}, {"DASHED", 1}, {"HIDDEN2", 1},
        {"PHANTOM2", 3},   {"DOTTED", 4},     {"CENTER", 2},  {"BORDER", 0}, {"gizli", 1}};
    for (const auto& [ad, s] : t) EXPECT_EQ(cizgi_stili(ad), s) << ad.value_or("-");
    EXPECT_EQ(buyuk("ıi"), "II");
    EXPECT_EQ(buyuk("ß"), "SS");

    Belge b;
    b.doc->katmanlar().ekle("DOORS", {{"color", int64_t{1}}, {"linetype", std::string("DASHED")}, {"lineweight", int64_t{50}}});
    Onbellek o(b, 0.01, nullptr, nullptr, {}, false, true);
    const size_t n = o.anahtarlar().size();
    const int duz = o._anahtar(ACI7, 0, VARSAYILAN, std::string("WALLS"));
    EXPECT_EQ(o._miras_coz(duz, std::nullopt), duz);
    EXPECT_EQ(o.anahtarlar().size(), n + 1);
    const int miras = o._anahtar(MIRAS, MIRAS, MIRAS, std::string("X"));
    const Anahtar& m = o.anahtarlar()[static_cast<size_t>(o._miras_coz(miras, std::nullopt))];
    EXPECT_EQ(m.renk, ACI7);
    EXPECT_EQ(m.stil, 0);
    EXPECT_EQ(m.kalinlik, VARSAYILAN);
    const int k0 = o._anahtar(KATMAN0, KATMAN0, KATMAN0, std::nullopt, true);
    EXPECT_EQ(o._miras_coz(k0, std::nullopt), k0);
    const Anahtar& d = o.anahtarlar()[static_cast<size_t>(o._miras_coz(k0, std::nullopt, std::string("Doors")))];
    EXPECT_EQ(d.renk, _argb(255, 0, 0));
    EXPECT_EQ(d.stil, 1);
    EXPECT_EQ(d.kalinlik, 50);
    EXPECT_EQ(d.katman, "DOORS");
    const Anahtar& y = o.anahtarlar()[static_cast<size_t>(o._miras_coz(k0, std::nullopt, std::string("Yok")))];
    EXPECT_EQ(y.renk, ACI7);
    EXPECT_EQ(y.katman, "YOK");
    // Masks: layer field and owner layer.
    const auto& [kg, sg] = o.gizli_maskeleri({"WALLS"});
    EXPECT_FALSE(kg[static_cast<size_t>(duz)]);
    EXPECT_EQ(&o.gizli_maskeleri({"WALLS"}), &o.gizli_maskeleri({"WALLS"}));
    EXPECT_TRUE(sg.empty());
}

TEST(Onbellek, YenidenKullanma) {
    Belge b;
    b.cizgi({0, 0}, {1, 0});
    Onbellek ilk(b);
    Onbellek ikinci(b, 0.5, &ilk);
    EXPECT_EQ(ikinci.tablo, ilk.tablo);
    EXPECT_EQ(ikinci._bloklar, ilk._bloklar);
    Onbellek gizli(b, 0.01, &ilk, nullptr, {"A"});
    EXPECT_NE(gizli.tablo, ilk.tablo);
    Belge baska;
    Onbellek yabanci(baska, 0.01, &ilk);
    EXPECT_NE(yabanci.tablo, ilk.tablo);
    const size_t n = ilk.anahtarlar().size();
    ikinci._anahtar(_argb(1, 2, 3), 0);
    EXPECT_EQ(ilk.anahtarlar().size(), n + 1);
}

TEST(Bloklar, DonmeOlcekTabanVeAyna) {
    Belge b;
    auto& d = b.doc->blok_olustur("B");
    d.cember_ekle({10, 0}, 5);
    d.yay_ekle({10, 0}, 5, 0, 90);
    auto& t = b.doc->blok_olustur("T", {100, 50});
    t.cizgi_ekle({100, 50}, {110, 50});
    t.yazi_ekle("Abc", {{"insert", Vek3{100, 50}}, {"height", 2.0}});
    auto& m = b.doc->model();
    m.blok_ref_ekle("B", {0, 0}, {{"rotation", 90.0}, {"xscale", 2.0}, {"yscale", 2.0}});
    m.blok_ref_ekle("T", {0, 0});
    m.blok_ref_ekle("T", {0, 0}, {{"xscale", -1.0}});
    m.blok_ref_ekle("B", {0, 0}, {{"xscale", -1.0}});
    m.blok_ref_ekle("T", {0, 0}, {{"xscale", 2.0}});
    Onbellek o(b);
    ASSERT_EQ(o.cemberler.size(), 1u);
    EXPECT_NEAR(o.cemberler[0][0], 0, 1e-9);
    EXPECT_NEAR(o.cemberler[0][1], 20, 1e-9);
    EXPECT_NEAR(o.cemberler[0][2], 10, 1e-9);
    ASSERT_EQ(o.yaylar.size(), 1u);
    EXPECT_NEAR(o.yaylar[0][3], 90, 1e-9);
    EXPECT_NEAR(o.yaylar[0][4], 180, 1e-9);
    // T at the origin: its base point lands on the insertion point.
    EXPECT_NEAR(o.cizgiler[0][0], 0, 1e-9);
    EXPECT_NEAR(o.cizgiler[0][2], 10, 1e-9);
    // Mirrored B: 64 chords for the circle and 64 for the arc.
    size_t sahip3 = 0;
    for (auto s : o.cizgi_sahip) sahip3 += s == 3;
    EXPECT_EQ(sahip3, 128u);
    ASSERT_EQ(o.yazilar.size(), 3u);
    EXPECT_NEAR(std::fabs(o.yazilar[1].aci), 180, 1e-9);
    EXPECT_NEAR(o.yazilar[1].h, 2.0, 1e-12);
    EXPECT_NEAR(*o.yazilar[2].en, 2.0, 1e-12);
    EXPECT_EQ(o.gosterilemeyen_metni(), "");
}

TEST(Bloklar, MirasRenkMinsertOzYinelemeVeTanimsiz) {
    Belge b;
    auto& d = b.doc->blok_olustur("R");
    d.cizgi_ekle({0, 0}, {1, 0}, {{"color", int64_t{0}}});
    auto& m = b.doc->model();
    m.blok_ref_ekle("R", {0, 0}, {{"color", int64_t{1}}});
    m.blok_ref_ekle("R", {0, 0}, {{"color", int64_t{5}}});
    m.blok_ref_ekle("R", {0, 0}, {{"row_count", int64_t{3}}, {"column_count", int64_t{2}}, {"row_spacing", 5.0},
                                  {"column_spacing", 5.0}});
    auto& self = b.doc->blok_olustur("S");
    self.cizgi_ekle({0, 0}, {0, 1});
    self.blok_ref_ekle("S", {1, 1});
    m.blok_ref_ekle("S", {0, 0});
    // An undefined block, inserted twice (the reference is written straight into the layout).
    for (int i = 0; i < 2; ++i) {
        auto ins = sl::dxf::Varlik::yeni("INSERT", {{"name", std::string("KAPI")}});
        m.varlik_ekle(ins);
    }
    Onbellek o(b);
    const auto renk = [&](size_t i) { return o.anahtarlar()[static_cast<size_t>(o.cizgi_anahtar[i])].renk; };
    EXPECT_EQ(renk(0), _argb(255, 0, 0));
    const auto c5 = sl::dxf::aci_rgb(5);
    EXPECT_EQ(renk(1), _argb(c5[0], c5[1], c5[2]));
    size_t minsert = 0, oz = 0;
    for (auto s : o.cizgi_sahip) minsert += s == 2, oz += s == 3;
    EXPECT_EQ(minsert, 6u);
    EXPECT_EQ(oz, 1u);
    EXPECT_EQ(o.gosterilemeyen_metni(), "tanımı olmayan blok (KAPI) 1");
}

TEST(Bloklar, DerinlikVeYerlestirmeSiniri) {
    Belge b;
    for (int i = 17; i >= 1; --i) {
        auto& d = b.doc->blok_olustur("D" + std::to_string(i));
        d.cizgi_ekle({0, 0}, {1, 0});
        if (i < 17) d.blok_ref_ekle("D" + std::to_string(i + 1), {0, 1});
    }
    b.doc->model().blok_ref_ekle("D1", {0, 0});
    b.doc->blok_olustur("K").cizgi_ekle({0, 0}, {1, 0});
    b.doc->model().blok_ref_ekle("K", {0, 0}, {{"row_count", int64_t{200}}, {"column_count", int64_t{200}}, {"row_spacing", 1.0}, {"column_spacing", 1.0}});
    Onbellek o(b);
    size_t derin = 0, izgara = 0;
    for (auto s : o.cizgi_sahip) derin += s == 0, izgara += s == 1;
    EXPECT_EQ(derin, 16u);
    EXPECT_EQ(izgara, static_cast<size_t>(MINSERT_HUCRE_SINIRI));
    EXPECT_EQ(o.gosterilemeyen_metni(),
              std::string(YERLESMEYEN_BLOK) + " " + std::to_string(40000 - MINSERT_HUCRE_SINIRI) + ", " + DERIN_BLOK + " 1");
}

TEST(Kutular, CizgiCemberYayYazi) {
    yakin(yay_kutusu({{0, 0, 1, -90, 0}})[0], {0, -1, 1, 0}, 1e-12);
    yakin(yay_kutusu({{0, 0, 1, 350, 370}})[0][2] == 1 ? Kutu{0, 0, 1, 0} : Kutu{9, 9, 9, 9}, {0, 0, 1, 0});
    const auto k = yay_kutusu({{0, 0, 1, 80, 10}})[0];  // a1 < a0: the start point
    EXPECT_DOUBLE_EQ(k[0], k[2]);
    Yazi y;
    y.h = 2.5;
    y.satirlar = {"0123456789"};
    yakin(yazi_kutusu(y), {0, -0.75, 15, 2.5});
    Belge b;
    b.doc->model().cember_ekle({1, 1}, 2);
    b.doc->model().cizgi_ekle({5, 2}, {1, 8});
    Onbellek o(b);
    yakin(o.k_cember[0], {-1, -1, 3, 3});
    yakin(o.k_cizgi[0], {1, 2, 5, 8});
}

TEST(Serit, DuzVeYayKenar) {
    Parcalar p;
    Onbellek::_genislik(p, {0, 0}, {10, 0}, 0, 2, 4, 0, 0);
    ASSERT_EQ(p.dolgu.size(), 1u);
    const std::vector<Nokta> beklenen = {{0, 1}, {10, 2}, {10, -2}, {0, -1}};
    EXPECT_EQ(p.dolgu[0].nokta, beklenen);
    Onbellek::_genislik(p, {0, 0}, {10, 0}, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.dolgu.size(), 1u);
    const double c = std::cos(std::numbers::pi / 4), s = std::sin(std::numbers::pi / 4);
    Onbellek::_genislik(p, {10, 0}, {10 * c, 10 * s}, std::tan(11.25 * std::numbers::pi / 180), 2, 2, 0, 0);
    ASSERT_EQ(p.dolgu[1].nokta.size(), 12u);
    EXPECT_NEAR(p.dolgu[1].nokta[0][0], 11, 1e-9);
    EXPECT_NEAR(p.dolgu[1].nokta[11][0], 9, 1e-9);
}

TEST(CokSatirliYazi, HizalamaVeSatirlar) {
    Belge b;
    auto& m = b.doc->model();
    m.mtext_ekle("A\\PB", {{"attachment_point", int64_t{5}}});
    m.mtext_ekle("C", {{"attachment_point", int64_t{9}}, {"char_height", 4.0}});
    m.mtext_ekle("   ");
    Onbellek o(b);
    ASSERT_EQ(o.yazilar.size(), 2u);
    EXPECT_EQ(o.yazilar[0].satirlar, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(o.yazilar[0].hy, 1);
    EXPECT_EQ(o.yazilar[0].hd, 2);
    EXPECT_EQ(o.yazilar[1].hy, 2);
    EXPECT_EQ(o.yazilar[1].hd, 1);
    EXPECT_EQ(o.yazilar[1].h, 4.0);
}

TEST(Onbellek, GosterilemeyenlerSayilir) {
    auto doc = sl::dxf::Belge::kurtar_metinden(
                   "0\nSECTION\n2\nENTITIES\n0\nXLINE\n8\n0\n0\nRAY\n8\n0\n0\nRAY\n8\n0\n0\nENDSEC\n0\nEOF\n")
                   .belge;
    Belge b(std::move(doc));
    Onbellek o(b);
    EXPECT_EQ(o.gosterilemeyen_metni(), "ışın 2, sonsuz çizgi 1");
}

TEST(Taramalar, DoluDesenliVeSinirdanCizilen) {
    Belge b;
    auto& m = b.doc->model();
    const std::vector<sl::dxf::TaramaKosesi> kare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    auto& dolu = m.tarama_ekle();
    sl::dxf::tarama_cokgen_yolu_ekle(dolu, kare);
    auto& desenli = m.tarama_ekle();
    sl::dxf::tarama_cokgen_yolu_ekle(desenli, kare);
    sl::dxf::tarama_desen(desenli, "ANSI31", 1.0);
    Onbellek o(b);
    ASSERT_EQ(o.dolgular.size(), 1u);
    EXPECT_GE(o.dolgular[0].nokta.size(), 4u);
    EXPECT_GT(o.cizgiler.size(), 4u);  // pattern lines of the second hatch
    for (auto s : o.cizgi_sahip) EXPECT_EQ(s, 1);
    yakin(o.sahip_kutusu[0], {0, 0, 10, 10});
}

TEST(Donusturme, YayAcilariKoseliDolguVeBombeliKenar) {
    Belge b;
    auto& m = b.doc->model();
    m.yay_ekle({0, 0}, 1, 350, 10);
    m.yay_ekle({0, 0}, 1, 30, 30);
    m.solid_ekle({{0, 0}, {1, 0}, {0, 1}});
    m.lwpolyline_ekle({{0, 0, 0, 0, 1}, {2, 0, 0, 0, 1}}, true);
    Onbellek o(b);
    ASSERT_EQ(o.yaylar.size(), 4u);
    EXPECT_EQ(o.yaylar[0][3], 350);
    EXPECT_EQ(o.yaylar[0][4], 370);
    EXPECT_EQ(o.yaylar[1][4] - o.yaylar[1][3], 360);
    const std::vector<std::array<double, 5>> kenarlar = {{1, 0, 1, 180, 360}, {1, 0, 1, 0, 180}};
    for (size_t i = 0; i < 2; ++i)
        for (int c = 0; c < 5; ++c) EXPECT_NEAR(o.yaylar[2 + i][c], kenarlar[i][c], 1e-12) << i << c;
    ASSERT_EQ(o.dolgular.size(), 1u);
    EXPECT_EQ(o.dolgular[0].nokta, (std::vector<Nokta>{{0, 0}, {1, 0}, {0, 1}, {0, 1}}));
}
