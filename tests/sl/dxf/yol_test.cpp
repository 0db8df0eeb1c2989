// Paths of entities and hatch boundaries: geometry, OCS, pieces, flattening caps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "sl/dxf/yol.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

constexpr double PI = std::numbers::pi;

struct Kutu {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void ekle(const Vek3& p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
};

Kutu kutu(const std::vector<Vek3>& v) {
    Kutu k;
    for (const auto& p : v) k.ekle(p);
    return k;
}

TEST(DxfYol, BombeliPolylineYayUzerindeVeSapmaIcinde) {
    auto b = Belge::yeni();
    // A half circle (bulge 1), then back along the x axis.
    auto& lw = b->model().lwpolyline_ekle({{0, 0, 0, 0, 1}, {2, 0, 0, 0, 0}}, true);
    const Yol y = yol_yap(lw);
    EXPECT_EQ(y.alt_yol_sayisi(), 1u);
    const auto v = y.duzlestir(0.001, 2);
    ASSERT_GE(v.size(), 4u);
    EXPECT_TRUE(v.front().yakin({0, 0, 0}));
    EXPECT_TRUE(v.back().yakin({0, 0, 0}));
    // Bulge 1 from (0,0) to (2,0) is the lower half circle about (1,0) (counter-clockwise).
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (v[i].y > 1e-12) ADD_FAILURE() << "nokta yayın üstünde: " << v[i].y;
        const double r = std::hypot(v[i].x - 1, v[i].y);
        if (std::abs(v[i].y) > 1e-12) {
            EXPECT_NEAR(r, 1, 1e-9);
        }
        // Chord middle within the deviation.
        const Vek3 o = (v[i] + v[i + 1]) * 0.5;
        if (std::abs(v[i].y) > 1e-12 || std::abs(v[i + 1].y) > 1e-12) {
            EXPECT_GT(std::hypot(o.x - 1, o.y), 1 - 0.0011);
        }
    }
    EXPECT_NEAR(kutu(v).y0, -1, 1e-6);
}

TEST(DxfYol, OcsVeEnAzParcaSayisi) {
    auto b = Belge::yeni();
    // A circle in the plane with normal -Z mirrors x.
    auto& c = b->model().yay_ekle({5, 0, 2}, 1, 0, 90, {{"extrusion", Vek3{0, 0, -1}}});
    const auto v = yol_yap(c).duzlestir(10, 2);
    // A huge deviation still gives the least number of chords (2 per quarter piece).
    EXPECT_EQ(v.size(), 3u);
    EXPECT_TRUE(v.front().yakin({-6, 0, -2}, 1e-9));
    EXPECT_TRUE(v.back().yakin({-5, 1, -2}, 1e-9));
    // A full circle is four quarter pieces.
    auto& k = b->model().cember_ekle({0, 0}, 3);
    EXPECT_EQ(yol_yap(k).komutlar().size(), 4u);
    EXPECT_EQ(yol_yap(k).duzlestir(100, 2).size(), 9u);
    EXPECT_THROW(yol_yap(k).duzlestir(0), DxfDegerHatasi);
    EXPECT_THROW(yol_yap(b->model().nokta_ekle({0, 0})), DxfDegerHatasi);
}

TEST(DxfYol, EskiPolylineVeSpline) {
    auto b = Belge::yeni();
    auto& p3 = b->model().polyline_ekle({{0, 0, 0}, {1, 0, 1}, {1, 1, 2}}, true, true);
    const auto v = yol_yap(p3).duzlestir(0.1);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_TRUE(v[2].yakin({1, 1, 2}));
    EXPECT_TRUE(v[3].yakin({0, 0, 0}));
    auto& s = b->model().spline_ekle({{0, 0}, {1, 2}, {3, 2}, {4, 0}, {6, 1}});
    const auto sv = yol_yap(s).duzlestir(0.001, 2);
    const auto ref = duzlestir(s, 0.001);
    EXPECT_TRUE(sv.front().yakin(ref.front(), 1e-9));
    EXPECT_TRUE(sv.back().yakin(ref.back(), 1e-9));
    const Kutu a = kutu(sv), c = kutu(ref);
    EXPECT_NEAR(a.y1, c.y1, 0.002);
    EXPECT_NEAR(a.y0, c.y0, 0.002);
}

TEST(DxfYol, AltYollarVeDonusum) {
    Yol y({0, 0});
    y.cizgi({1, 0});
    y.tasi({5, 5});
    y.tasi({6, 6});  // two moves in a row are one
    y.cizgi({7, 6});
    y.tasi({9, 9});  // a trailing move makes no piece
    const auto p = y.alt_yollar();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[1].baslangic().yakin({6, 6}));
    EXPECT_EQ(p[1].duzlestir(1).size(), 2u);
    const Yol t = y.donustur(Matris44::oteleme(1, 2));
    EXPECT_TRUE(t.alt_yollar()[1].bitis().yakin({8, 8}));
}

// Edge-path hatch with a clockwise arc and an ellipse edge: compared with the outside tool.
TEST(DxfYol, TaramaKenarYoluDisAracla) {
    auto b = Belge::yeni();
    auto& h = b->model().tarama_ekle({{"elevation", Vek3{0, 0, 1.5}}});
    std::vector<TaramaYolu> yollar(2);
    yollar[0].bayrak = 1;
    const char* kenar =
        "93|4|72|1|10|0|20|0|11|10|21|0|72|2|10|10|20|5|40|5|50|270|51|90|73|0|"
        "72|1|10|10|20|10|11|0|21|10|72|3|10|0|20|5|11|0|21|5|40|0.5|50|0|51|180|73|1";
    std::stringstream ss(kenar);
    std::string k, d;
    while (std::getline(ss, k, '|') && std::getline(ss, d, '|')) yollar[0].kenar_etiketleri.push_back({std::stoi(k), d});
    yollar[1].bayrak = 2;
    yollar[1].koseler = {{2, 2, 0}, {4, 2, 0.5}, {4, 4, 0}};
    tarama_yollarini_yaz(h, yollar);
    const auto y = taramadan(h);
    ASSERT_EQ(y.size(), 2u);
    const auto v = y[0].duzlestir(0.01, 2);
    const Kutu k0 = kutu(v);
    EXPECT_NEAR(k0.x1, 15, 1e-3);
    EXPECT_NEAR(k0.x0, -2.5, 1e-3);
    EXPECT_NEAR(v.front().z, 1.5, 1e-12);
    // Each edge meets the next: one piece.
    EXPECT_EQ(y[0].alt_yol_sayisi(), 1u);
    EXPECT_TRUE(y[1].kapali());

    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "ezdxf yok";
    const auto dosya = dxf_test::gecici_klasor() / "yol_tarama.dxf";
    b->kaydet(dosya);
    auto [kod, cikti] = dxf_test::python_calistir(
        "import ezdxf\nfrom ezdxf import path\nd=ezdxf.readfile('" + dosya.string() +
        "')\nh=d.modelspace().query('HATCH')[0]\nfor p in path.from_hatch(h):\n"
        "  v=list(p.flattening(0.01,2))\n"
        "  print('%.4f %.4f %.4f %.4f' % (min(q.x for q in v),min(q.y for q in v),max(q.x for q in v),max(q.y for q in v)))\n");
    ASSERT_EQ(kod, 0) << cikti;
    std::stringstream s(cikti);
    for (const auto& yol : y) {
        Kutu dis;
        s >> dis.x0 >> dis.y0 >> dis.x1 >> dis.y1;
        const Kutu biz = kutu(yol.duzlestir(0.01, 2));
        EXPECT_NEAR(biz.x0, dis.x0, 0.02);
        EXPECT_NEAR(biz.y0, dis.y0, 0.02);
        EXPECT_NEAR(biz.x1, dis.x1, 0.02);
        EXPECT_NEAR(biz.y1, dis.y1, 0.02);
    }
}

TEST(DxfYol, DusmanGirdilerSinirli) {
    auto b = Belge::yeni();
    // Absurd bulges and NaN do not hang; a point cap stops runaway flattening.
    auto& lw = b->model().lwpolyline_ekle({{0, 0, 0, 0, 1e300}, {1, 0, 0, 0, -1e-300}, {2, 0, 0, 0, -1e300}});
    EXPECT_NO_THROW(yol_yap(lw).duzlestir(1e-9, 2));
    Yol y;
    for (int i = 0; i < 40; ++i) y.parametrik([](double t) { return Vek3{std::cos(t), std::sin(t)}; }, 0, 2 * PI, 1);
    EXPECT_THROW(y.duzlestir(1e-300, 100000), DxfDegerHatasi);
}

}  // namespace

namespace {

// Splines with fit points only follow a smooth cubic through every point.
TEST(DxfYol, UydurmaNoktaliSpline) {
    auto sp = Varlik::yeni("SPLINE");
    Varlik& s = *sp;
    const std::vector<Vek3> n = {{0, 0}, {2, 2}, {4, 0}, {6, 2}, {6, 2}, {8, 0}};
    for (const auto& p : n) {
        s.etiketler_duzenle().ekle(11, std::to_string(p.x));
        s.etiketler_duzenle().ekle(21, std::to_string(p.y));
        s.etiketler_duzenle().ekle(31, "0");
    }
    const Yol y = yol_yap(s);
    EXPECT_EQ(y.komutlar().size(), 4u);  // the repeated point is dropped
    const auto v = y.duzlestir(0.001, 2);
    for (const auto& p : n) {
        bool var = false;
        for (const auto& q : v) var = var || q.yakin(p, 1e-9);
        EXPECT_TRUE(var) << p.x << "," << p.y;
    }
    // Smooth: it overshoots the middle points a little, and stays near them.
    const Kutu k = kutu(v);
    EXPECT_GT(k.y1, 2);
    EXPECT_LT(k.y1, 2.6);
    const auto d = duzlestir(s, 0.001);
    EXPECT_TRUE(d.front().yakin({0, 0}) && d.back().yakin({8, 0}));
    EXPECT_NEAR(kutu(d).y1, k.y1, 0.002);
    // Collinear points give the straight line; a stored end tangent is followed.
    const UydurmaEgrisi duz = uydurma_egrisi({{0, 0}, {1, 0}, {3, 0}});
    EXPECT_NEAR(duz.nokta(0.37).y, 0, 1e-12);
    const UydurmaEgrisi t = uydurma_egrisi({{0, 0}, {4, 0}}, Vek3{0, 1, 0}, Vek3{0, -1, 0});
    EXPECT_GT(t.nokta(0.1).y, 0.1);
    EXPECT_TRUE(t.nokta(1).yakin({4, 0}));
}

}  // namespace
