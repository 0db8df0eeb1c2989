#include <gtest/gtest.h>

#include "sl/dxf/olcu.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

std::unique_ptr<Belge> olculu_belge() {
    auto b = Belge::yeni();
    b->yazi_stilleri().ekle("TESMAR", {{"font", std::string("arial.ttf")}});
    b->olcu_stilleri().ekle("TESMAR-ISO25", {{"dimtxt", 2.5}, {"dimasz", 2.5}, {"dimexe", 1.25}, {"dimexo", 0.625},
                                             {"dimgap", 0.625}, {"dimdli", 3.75}, {"dimdec", int64_t{2}},
                                             {"dimadec", int64_t{1}}, {"dimtad", int64_t{1}}, {"dimtih", int64_t{0}},
                                             {"dimtoh", int64_t{0}}, {"dimdsep", int64_t{44}}, {"dimzin", int64_t{8}},
                                             {"dimazin", int64_t{2}}, {"dimlunit", int64_t{2}},
                                             {"dimtxsty", std::string("TESMAR")}});
    return b;
}

TEST(DxfOlcu, MetinVeGeometri) {
    auto b = olculu_belge();
    auto& msp = b->model();
    auto& d = dogrusal_olcu_ekle(msp, {0, 5}, {0, 0}, {12.5, 3}, 0, "TESMAR-ISO25");
    EXPECT_EQ(olcu_metni(d), "12,5");
    Duzen* g = b->blok(d.metin("geometry"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sorgula("LINE").size(), 3u);  // two extension lines and the dimension line
    EXPECT_EQ(g->sorgula("INSERT").size(), 2u);
    ASSERT_EQ(g->sorgula("MTEXT").size(), 1u);
    EXPECT_EQ(g->sorgula("MTEXT")[0]->metin("style"), "TESMAR");
    EXPECT_TRUE(b->blok("_CLOSEDFILLED"));
    auto& h = hizali_olcu_ekle(msp, {0, 0}, {3, 4}, 2, "TESMAR-ISO25");
    EXPECT_EQ(olcu_metni(h), "5");
    auto& r = yaricap_olcu_ekle(msp, {0, 0}, 7.25, {10, 0}, "TESMAR-ISO25");
    EXPECT_EQ(olcu_metni(r), "R7,25");
    auto& c = cap_olcu_ekle(msp, {0, 0}, 5, {10, 10}, "TESMAR-ISO25");
    EXPECT_EQ(olcu_metni(c), "Ø10");
    auto& a = aci_olcu_ekle(msp, {5, 3}, {{0, 0}, {10, 0}}, {{0, 0}, {10, 10}}, "TESMAR-ISO25");
    EXPECT_EQ(olcu_metni(a), "45°");
    a.ata("text", std::string("yaklaşık <>"));
    EXPECT_EQ(olcu_metni(a), "yaklaşık 45°");
    EXPECT_THROW(dogrusal_olcu_ekle(msp, {0, 5}, {0, 0}, {1, 0}, 0, "YOK"), DxfTabloHatasi);
}

TEST(DxfOlcu, GecersizKilmaVeYenidenCizim) {
    auto b = olculu_belge();
    auto& d = dogrusal_olcu_ekle(b->model(), {0, 5}, {0, 0}, {10, 0}, 0, "TESMAR-ISO25",
                                 {{"dimdec", int64_t{3}}, {"dimzin", int64_t{0}}});
    EXPECT_EQ(olcu_metni(d), "10,000");
    const std::string eski = d.metin("geometry");
    olcu_ciz(d, {{"dimblk", std::string("OPEN")}, {"dimtxt", 5.0}});
    EXPECT_NE(d.metin("geometry"), eski);
    auto g = olcu_gecersiz_kilmalari(d);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[2].first, "dimblk");
    EXPECT_EQ(deger_metin(g[2].second), "OPEN");
    EXPECT_DOUBLE_EQ(deger_sayi(olcu_degiskeni(d, "dimtxt")), 5.0);
    EXPECT_THROW(olcu_ciz(d, {{"dimyok", 1.0}}), DxfOznitelikHatasi);
    // A style change shows after drawing again.
    b->olcu_stilleri().bul("TESMAR-ISO25")->ata("dimdsep", int64_t{46});
    olcu_ciz(d);
    EXPECT_EQ(olcu_metni(d), "10.000");
    d.donustur(Matris44::oteleme(5, 5));
    EXPECT_TRUE(d.nokta("defpoint3").yakin({15, 5}));

    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto yol = dxf_test::gecici_klasor() / "olcu.dxf";
    aci_olcu_ekle(b->model(), {5, 3}, {{0, 0}, {10, 0}}, {{0, 0}, {10, 10}}, "TESMAR-ISO25");
    yaricap_olcu_ekle(b->model(), {0, 0}, 7.25, {10, 0}, "TESMAR-ISO25");
    b->kaydet(yol);
    auto [kod, cikti] = dxf_test::ezdxf_denetle(
        yol,
        "dim = d.modelspace().query('DIMENSION')[0]\n"
        "o = dim.override()\n"
        "print('DEC', o.get('dimdec'), 'TXT', o.get('dimtxt'), 'BLK', o.get('dimblk'))\n"
        "print('GEO', len(dim.get_geometry_block()))\n");
    EXPECT_EQ(kod, 0) << cikti;
    EXPECT_NE(cikti.find("DEC 3 TXT 5.0 BLK OPEN"), std::string::npos) << cikti;
}


// Rounding, limits and tolerances in the text (12.5 measured, decimal comma).
TEST(DxfOlcu, YuvarlamaVeToleranslar) {
    auto b = olculu_belge();
    struct Durum {
        Ozellikler g;
        const char* metin;
    };
    const Durum durumlar[] = {
        {{{"dimrnd", 0.5}, {"dimdec", int64_t{2}}}, "12,5"},
        {{{"dimrnd", 5.0}}, "15"},
        {{{"dimrnd", 0.25}, {"dimzin", int64_t{0}}}, "12,50"},
        {{{"dimtol", int64_t{1}}, {"dimtp", 0.1}, {"dimtm", 0.1}}, "12,5±0,1"},
        {{{"dimtol", int64_t{1}}, {"dimtp", 0.1}, {"dimtm", 0.05}, {"dimtfac", 0.7}},
         "12,5{\\H0.7x;\\S+0,1^ -0,05;}"},
        {{{"dimtol", int64_t{1}}, {"dimtp", 0.0}, {"dimtm", -0.2}}, "12,5{\\H1.0x;\\S0^ +0,2;}"},
        {{{"dimlim", int64_t{1}}, {"dimtp", 0.1}, {"dimtm", 0.2}}, "{\\S12,6^ 12,3;}"},
    };
    for (const auto& d : durumlar) {
        auto& o = dogrusal_olcu_ekle(b->model(), {0, 5}, {0, 0}, {12.5, 0}, 0, "TESMAR-ISO25", d.g);
        EXPECT_EQ(olcu_metni(o), d.metin);
    }
}

// Text and arrows that do not fit between the extension lines move outside.
TEST(DxfOlcu, SigmayanMetinDisariCikar) {
    auto b = olculu_belge();
    auto& genis = dogrusal_olcu_ekle(b->model(), {0, 5}, {0, 0}, {40, 0}, 0, "TESMAR-ISO25");
    auto& dar = dogrusal_olcu_ekle(b->model(), {0, 5}, {0, 0}, {4, 0}, 0, "TESMAR-ISO25");
    auto yazi_x = [&](Varlik& o) { return b->blok(o.metin("geometry"))->sorgula("MTEXT").at(0)->nokta("insert").x; };
    EXPECT_NEAR(yazi_x(genis), 20, 1e-9);
    EXPECT_GT(yazi_x(dar), 4);
    // Arrows of 2.5 fit in 5 but not in 4: the narrow one gets two stubs outside.
    EXPECT_EQ(b->blok(genis.metin("geometry"))->sorgula("LINE").size(), 3u);
    EXPECT_EQ(b->blok(dar.metin("geometry"))->sorgula("LINE").size(), 5u);
    // dimtix keeps the text inside.
    olcu_ciz(dar, {{"dimtix", int64_t{1}}});
    EXPECT_NEAR(yazi_x(dar), 2, 1e-9);
}

}  // namespace
