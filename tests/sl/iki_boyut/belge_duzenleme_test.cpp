// Creating, changing, deleting, moving and copying entities.
#include <gtest/gtest.h>

#include <cmath>

#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
using belge_test::ileti;

namespace {

const dxf::Matris44 AYNA_Y = dxf::Matris44::olcek(-1, 1, 1);

}  // namespace

// ---------------------------------------------------------------- creating
TEST(Olusturma, KatmanVeKalinlik) {
    Belge b;
    auto e = b.kulp(b.cizgi({0, 0}, {1, 0}));
    EXPECT_FALSE(e->var_mi("lineweight"));
    EXPECT_EQ(e->metin("layer"), "0");
    b.kalinlik = 35;
    EXPECT_EQ(b.kulp(b.cember({0, 0}, 1))->tam("lineweight"), 35);
    b.kalinlik = -3;
    EXPECT_EQ(b.kulp(b.yay({0, 0}, 1, 0, 90))->tam("lineweight"), -3);
    b.katman_ekle("Kesit");
    b.katman_sec("Kesit");
    EXPECT_EQ(b.kulp(b.cizgi({0, 0}, {1, 0}))->metin("layer"), "Kesit");

    const auto oz = b._oznitelik({{"layer", std::string("Baska")}, {"color", int64_t{1}}});
    ASSERT_EQ(oz.size(), 3u);
    EXPECT_EQ(oz[0], (std::pair<std::string, dxf::Deger>("layer", std::string("Baska"))));
    EXPECT_EQ(oz[2].first, "color");
    EXPECT_EQ(b._oznitelik().size(), 2u);
}

TEST(Olusturma, Turler) {
    Belge b;
    auto p = b.kulp(b.coklu_cizgi({{0, 0}, {10, 0}, {10, 5, 0.5, 0.5, 1}}));
    auto n = p->lw_noktalar();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].bas_genislik + n[0].son_genislik + n[0].bombe, 0.0);
    EXPECT_EQ(n[2].bombe, 1.0);
    EXPECT_FALSE(p->kapali());

    auto y = b.kulp(b.yay({0, 0}, 5, 350, 10));
    EXPECT_DOUBLE_EQ(y->sayi("start_angle"), 350);
    EXPECT_DOUBLE_EQ(y->sayi("end_angle"), 10);  // 20° through 0°

    auto t = b.kulp(b.yazi("Mil", {1, 2}, 3.5, 30));
    EXPECT_EQ(t->metin("style"), "TESMAR");
    EXPECT_TRUE(t->nokta("insert").yakin({1, 2, 0}));
    EXPECT_DOUBLE_EQ(t->sayi("height"), 3.5);
    EXPECT_DOUBLE_EQ(t->sayi("rotation"), 30);

    auto m1 = b.kulp(b.cok_satirli_yazi({"tek"}, {0, 0}, 2.5));
    EXPECT_EQ(m1->mtext_metni(), "tek");
    auto m3 = b.kulp(b.cok_satirli_yazi({"a", "b", "c"}, {0, 0}, 2.5, 40));
    EXPECT_EQ(m3->mtext_metni(), "a\\Pb\\Pc");
    EXPECT_EQ(m3->tam("attachment_point"), 1);
    EXPECT_DOUBLE_EQ(m3->sayi("width"), 40);
}

TEST(Olusturma, BirIslemdeIkiOgeVeKimlik) {
    Belge b;
    std::string h1, h2;
    b.islem("İkisi", [&](Islem&) {
        h1 = b.cizgi({0, 0}, {1, 0});
        h2 = b.cember({0, 0}, 1);
    });
    auto e = b.kulp(h1);
    ASSERT_EQ(b.geri.size(), 1u);
    EXPECT_EQ(b.geri[0]->adimlar.size(), 2u);
    b.geri_al();
    EXPECT_TRUE(b.msp().varliklar().empty());
    b.yinele();
    EXPECT_EQ(b.kulp(h1).get(), e.get());
    EXPECT_TRUE(b.kulp(h2));

    auto p = b.kulp(b.coklu_cizgi({{0, 0}, {1, 0}, {1, 1}}, true));
    auto once = koseler_oku(*p);
    _koseler_yaz(*p, {once.noktalar, false});
    EXPECT_FALSE(p->kapali());
    EXPECT_EQ(p->lw_noktalar().size(), 3u);
}

// ---------------------------------------------------------------- changing and deleting
TEST(Degistirme, DegistirVeMetin) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    b.sil({h});
    const size_t n = b.geri.size();
    EXPECT_EQ(ileti([&] { b.degistir(h, {{"color", int64_t{1}}}); }), "Öğe yok (silinmiş olabilir)");
    EXPECT_EQ(b.geri.size(), n);
    b.geri_al();
    auto e = b.kulp(h);
    b.degistir(h, {{"color", int64_t{1}}});
    EXPECT_EQ(b.kulp(h).get(), e.get());

    const std::string t = b.yazi("eski", {0, 0}, 2);
    b.metin_degistir(t, "yeni");
    EXPECT_EQ(b.geri.back()->ad, "Yazıyı düzenle");
    ASSERT_EQ(b.geri.back()->adimlar.size(), 1u);
    EXPECT_EQ(b.geri.back()->adimlar[0].tur, "degistir");
    EXPECT_EQ(b.kulp(t)->metin("text"), "yeni");
    const std::string m = b.cok_satirli_yazi({"a"}, {0, 0}, 2);
    b.metin_degistir(m, "b\\Pc");
    EXPECT_EQ(b.geri.back()->adimlar[0].tur, "metin");
    b.geri_al();
    EXPECT_EQ(b.kulp(m)->mtext_metni(), "a");
    EXPECT_EQ(ileti([&] { b.metin_degistir(h, "x"); }), "Bu öğe yazı değil (LINE)");
    EXPECT_EQ(ileti([&] { b.metin_degistir("FFFFF", "x"); }), "Öğe yok");
}

TEST(Degistirme, Koseler) {
    Belge b;
    const std::string p = b.coklu_cizgi({{0, 0, 1, 2, 0}, {10, 0, 3, 4, 0}}, true);
    b.koseler_degistir(p, {{{0, 0, 0}}, {{5, 0, 0.5}}, {{5, 5, 0}}});
    auto n = b.kulp(p)->lw_noktalar();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].bas_genislik, 0);
    EXPECT_EQ(n[1].bombe, 0.5);
    EXPECT_TRUE(b.kulp(p)->kapali());
    b.geri_al();
    n = b.kulp(p)->lw_noktalar();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[1].son_genislik, 4);
    b.koseler_degistir(p, {{{0, 0, 0}}, {{1, 1, 0}}}, false, std::nullopt,
                       std::vector<std::pair<double, double>>{{1, 1}, {2, 2}});
    EXPECT_FALSE(b.kulp(p)->kapali());
    EXPECT_EQ(b.kulp(p)->lw_noktalar()[1].bas_genislik, 2);
    const std::string l = b.cizgi({0, 0}, {1, 0});
    EXPECT_EQ(ileti([&] { b.koseler_degistir(l, {}); }), "Çoklu çizgi yok (silinmiş olabilir)");
}

TEST(Degistirme, SilVeSanalEkle) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    const size_t n = b.geri.size();
    EXPECT_EQ(b.sil({h, h, "ABCDEF"}), 1);
    EXPECT_EQ(b.geri.size(), n + 1);
    EXPECT_EQ(b.geri.back()->ad, "Sil");
    EXPECT_EQ(b.sil({}), 0);
    EXPECT_EQ(b.geri.size(), n + 1);
    b.geri_al();
    EXPECT_TRUE(b.kulp(h));

    auto s1 = dxf::Varlik::yeni("LINE", {{"start", dxf::Vek3(0, 0)}, {"end", dxf::Vek3(2, 0)}});
    auto s2 = dxf::Varlik::yeni("CIRCLE", {{"center", dxf::Vek3(0, 0)}, {"radius", 2.0}, {"layer", std::string("X")}});
    auto hs = b.sanal_ekle({s1, s2});
    ASSERT_EQ(hs.size(), 2u);
    EXPECT_NE(hs[0], hs[1]);
    EXPECT_EQ(b.kulp(hs[1])->metin("layer"), "X");
    b.geri_al();
    EXPECT_FALSE(b.kulp(hs[0]));
    EXPECT_FALSE(b.kulp(hs[1]));
    b.yinele();
    EXPECT_EQ(b.kulp(hs[0]).get(), s1.get());
    EXPECT_EQ(b.kulp(hs[1]).get(), s2.get());

    // An entity of a block definition cannot be unlinked from model space: all deletions revert.
    auto& blok = b.doc->blok_olustur("B");
    auto& ic = blok.cizgi_ekle({0, 0}, {1, 0});
    EXPECT_THROW(b.sil({h, dxf::kulp_metni(ic.kulp())}), dxf::DxfHatasi);
    EXPECT_TRUE(b.kulp(h));
    EXPECT_TRUE(blok.icerir(ic));
}

TEST(Degistirme, KalinlikToplu) {
    Belge b;
    const std::string a = b.cizgi({0, 0}, {1, 0}), c = b.cizgi({0, 1}, {1, 1}), d = b.cizgi({0, 2}, {1, 2});
    const size_t n = b.geri.size();
    EXPECT_EQ(b.kalinlik_degistir({a}, -1), 0);
    EXPECT_EQ(b.geri.size(), n);
    EXPECT_EQ(ileti([&] { b.kalinlik_degistir({a}, 26); }), "Geçersiz çizgi kalınlığı: 26");
    EXPECT_EQ(b.kalinlik_degistir({a, c, d, a, "FFFF"}, 35), 3);
    ASSERT_EQ(b.geri.size(), n + 1);
    EXPECT_EQ(b.geri.back()->ad, "Çizgi kalınlığı");
    EXPECT_EQ(b.geri.back()->adimlar.size(), 3u);
    b.geri_al();
    for (const auto& h : {a, c, d}) EXPECT_FALSE(b.kulp(h)->var_mi("lineweight"));
}

// ---------------------------------------------------------------- move, copy, mirror plane
TEST(Donusum, BosVeSilinmisKulplar) {
    Belge b;
    auto [h, f] = b.donustur({}, AYNA_Y);
    EXPECT_TRUE(h.empty() && f.empty());
    EXPECT_TRUE(b.geri.empty());
    const std::string a = b.cizgi({0, 0}, {1, 0}), c = b.cizgi({0, 1}, {1, 1});
    b.sil({a});
    auto [h2, f2] = b.donustur({a, c}, dxf::Matris44::oteleme(1, 0));
    EXPECT_EQ(h2, std::vector<std::string>{c});
    EXPECT_TRUE(f2.empty());
}

TEST(Donusum, YayAynalanincaDikKalir) {
    Belge b;
    const std::string h = b.yay({10, 0}, 10, 0, 90);
    auto e = b.kulp(h);
    auto [hs, f] = b.donustur({h}, AYNA_Y);
    EXPECT_EQ(hs, std::vector<std::string>{h});
    EXPECT_FALSE(e->var_mi("extrusion"));
    EXPECT_TRUE(e->nokta("center").yakin({-10, 0, 0}, 1e-9));
    EXPECT_NEAR(e->sayi("start_angle"), 90, 1e-9);
    EXPECT_NEAR(e->sayi("end_angle"), 180, 1e-9);
    EXPECT_EQ(b.kulp(h).get(), e.get());
    b.geri_al();
    EXPECT_TRUE(e->nokta("center").yakin({10, 0, 0}, 1e-9));
    EXPECT_NEAR(e->sayi("start_angle"), 0, 1e-9);
    EXPECT_NEAR(e->sayi("end_angle"), 90, 1e-9);
    EXPECT_FALSE(_ters_duzlem(*e));

    // As a copy the copy is upright when it is added: only its "ekle" step.
    auto [kh, kf] = b.donustur({h}, AYNA_Y, true);
    ASSERT_EQ(kh.size(), 1u);
    EXPECT_EQ(b.geri.back()->adimlar.size(), 1u);
    EXPECT_EQ(b.geri.back()->ad, "Kopyala");
    auto k = b.kulp(kh[0]);
    EXPECT_FALSE(k->var_mi("extrusion"));
    EXPECT_TRUE(k->nokta("center").yakin({-10, 0, 0}, 1e-9));
}

TEST(Donusum, CokluCizgiBombesiTerslenir) {
    Belge b;
    const std::string h = b.coklu_cizgi({{0, 0, 0, 0, 0.5}, {10, 0}, {10, 10}}, true);
    b.donustur({h}, AYNA_Y);
    auto e = b.kulp(h);
    auto n = e->lw_noktalar();
    EXPECT_NEAR(n[1].x, -10, 1e-9);
    EXPECT_NEAR(n[0].bombe, -0.5, 1e-12);
    EXPECT_TRUE(e->kapali());
    EXPECT_FALSE(e->var_mi("extrusion"));
    const auto& ad = b.geri.back()->adimlar;
    // The library may keep the polyline in +Z itself; a correction follows the move.
    ASSERT_TRUE(ad.size() == 1u || ad.size() == 3u);
    EXPECT_EQ(ad[0].tur, "donustur");
    if (ad.size() == 3u) {
        EXPECT_EQ(ad[1].tur, "degistir");
        EXPECT_EQ(ad[2].tur, "koseler");
    }
    b.geri_al();
    EXPECT_NEAR(e->lw_noktalar()[1].x, 10, 1e-9);
    EXPECT_NEAR(e->lw_noktalar()[0].bombe, 0.5, 1e-12);
}

TEST(Donusum, TersDuzlemdekiYayOtelemedeDuzelir) {
    Belge b;
    auto e = dxf::Varlik::yeni("ARC", {{"center", dxf::Vek3(10, 0)},
                                       {"radius", 10.0},
                                       {"start_angle", 0.0},
                                       {"end_angle", 90.0},
                                       {"extrusion", dxf::Vek3(0, 0, -1)}});
    const std::string h = b.sanal_ekle({e})[0];
    EXPECT_TRUE(_ters_duzlem(*e));
    b.donustur({h}, dxf::Matris44::oteleme(0, 0));
    EXPECT_FALSE(e->var_mi("extrusion"));
    EXPECT_TRUE(e->nokta("center").yakin({-10, 0, 0}, 1e-9));
    EXPECT_NEAR(e->sayi("start_angle"), 90, 1e-9);
    EXPECT_NEAR(e->sayi("end_angle"), 180, 1e-9);
}

TEST(Donusum, KopyaGorunumuKorurVeOrtakOznitelik) {
    Belge b;
    const std::string h = b.cizgi({0, 0}, {1, 0});
    b.degistir(h, {{"color", int64_t{3}}});
    b.katman_ekle("Baska");
    b.katman_sec("Baska");
    b.kalinlik = 50;
    auto [k, f] = b.donustur({h}, dxf::Matris44::oteleme(0, 5), true);
    auto c = b.kulp(k[0]);
    EXPECT_EQ(c->metin("layer"), "0");
    EXPECT_EQ(c->tam("color"), 3);
    EXPECT_FALSE(c->var_mi("lineweight"));
    const auto oz = ortak_oznitelik(*b.kulp(h));
    ASSERT_EQ(oz.size(), 2u);
    EXPECT_EQ(oz[0].first, "layer");
    EXPECT_EQ(oz[1].first, "color");
}

TEST(Donusum, DonusturulemeyenOgeRaporlanir) {
    Belge b;
    const std::string c = b.cember({0, 0}, 1), l = b.cizgi({0, 0}, {1, 0});
    auto [h, f] = b.donustur({c, l}, dxf::Matris44::olcek(2, 1, 1));
    EXPECT_EQ(h, std::vector<std::string>{l});
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].kulp, c);
    EXPECT_EQ(f[0].tur, "CIRCLE");
    EXPECT_EQ(f[0].neden.rfind("DxfDonusumHatasi: ", 0), 0u);
}
