// Profile faces in the kernel: areas from OCCT against areas worked out by hand
// or by an independent sum, holes, islands, crossing loops and refused items.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "sl/eskiz_bolge.h"
#include "sl/eskiz_profil.h"
#include "sl/eskiz_yuz.h"

using namespace sl::eskiz;

namespace {

constexpr double PI = std::numbers::pi;

double alan(const TopoDS_Face& f) {
    GProp_GProps g;
    BRepGProp::SurfaceProperties(f, g, 1e-10);
    return g.Mass();
}

std::vector<std::string> dikdortgen(Eskiz& e, double x0, double y0, double x1, double y1) {
    const auto a = e.nokta_ekle(x0, y0), b = e.nokta_ekle(x1, y0), c = e.nokta_ekle(x1, y1), d = e.nokta_ekle(x0, y1);
    return {e.cizgi_ekle(a, b), e.cizgi_ekle(b, c), e.cizgi_ekle(c, d), e.cizgi_ekle(d, a)};
}

std::string ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const ProfilHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

}  // namespace

TEST(ProfilYuz, DelikliVeIcIceYuzAlanlari) {
    Eskiz e("Yuz");
    dikdortgen(e, 0, 0, 40, 30);
    e.cember_ekle(e.nokta_ekle(20, 15), 5);
    auto [y, u] = yuzler(e, 0.0);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_TRUE(u.empty());
    EXPECT_NEAR(alan(y[0]), 1200 - 25 * PI, 1e-6);

    // A ⊃ B ⊃ C ⊃ D: A with hole B, C with hole D.
    Eskiz n("Ic ice");
    dikdortgen(n, 0, 0, 100, 100);
    dikdortgen(n, 10, 10, 90, 90);
    dikdortgen(n, 20, 20, 80, 80);
    n.cember_ekle(n.nokta_ekle(50, 50), 10);
    auto [y2, u2] = yuzler(n, 0.0);
    ASSERT_EQ(y2.size(), 2u);
    EXPECT_NEAR(alan(y2[0]), 10000 - 6400, 1e-6);
    EXPECT_NEAR(alan(y2[1]), 3600 - 100 * PI, 1e-6);
}

TEST(ProfilYuz, YayElipsVeSplineAlanlari) {
    // A rectangle closed on top by a half circle.
    Eskiz e("Kemer");
    const auto a = e.nokta_ekle(0, 0), b = e.nokta_ekle(10, 0), c = e.nokta_ekle(10, 5), d = e.nokta_ekle(0, 5);
    const auto m = e.nokta_ekle(5, 5);
    e.cizgi_ekle(a, b);
    e.cizgi_ekle(b, c);
    e.yay_ekle(m, c, d);
    e.cizgi_ekle(d, a);
    auto [y, u] = yuzler(e, 0.0);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_NEAR(alan(y[0]), 50 + 12.5 * PI, 1e-6);

    // An ellipse of minor radius 3 with its focus 4 from the centre: a = 5.
    Eskiz el("Elips");
    el.elips_ekle(el.nokta_ekle(1, 2), el.nokta_ekle(1, 6), 3);
    auto [ye, ue] = yuzler(el, 0.0);
    ASSERT_EQ(ye.size(), 1u);
    EXPECT_NEAR(alan(ye[0]), 15 * PI, 1e-6);

    // A spline closed by a line; the area by the shoelace sum of a fine sampling.
    Eskiz s("Spline");
    std::vector<std::string> kutup;
    for (const auto& [x, yy] : std::vector<std::pair<double, double>>{{0, 0}, {2, 6}, {6, 8}, {10, 3}, {12, 0}})
        kutup.push_back(s.nokta_ekle(x, yy));
    const auto sp = s.spline_ekle(kutup, 3);
    s.cizgi_ekle(kutup.back(), kutup.front());
    auto [ys, us] = yuzler(s, 0.0);
    ASSERT_EQ(ys.size(), 1u);
    auto ornek = s.spline_noktalari(sp, 20000);
    EXPECT_NEAR(alan(ys[0]), _alan(ornek), 1e-5);
}

TEST(ProfilYuz, KesisenlerUyarilarVeKaydirma) {
    Eskiz e("Kesisen");
    dikdortgen(e, 0, 0, 10, 10);
    dikdortgen(e, 5, 5, 15, 15);
    dikdortgen(e, 30, 0, 40, 10);
    const auto serbest = e.nokta_ekle(50, 50);
    e.cizgi_ekle(serbest, e.nokta_ekle(60, 50));
    auto [y, u] = yuzler(e, 0.0);
    ASSERT_EQ(y.size(), 2u);
    EXPECT_NEAR(alan(y[0]), 175, 1e-6);
    EXPECT_NEAR(alan(y[1]), 100, 1e-6);
    EXPECT_EQ(u, (std::vector<std::string>{
                     "Açık çizgi zinciri (2 nokta) — profil sayılmadı (ucu boşta; kapatın, silin ya da yardımcı yapın)",
                     "Kesişen profiller birleştirildi (2 döngü) — istenen bu değilse çizgileri düzenleyin"}));

    // Faces of an offset plane lie at that distance along the normal.
    Eskiz k("Kaydir", std::string("XZ"));
    dikdortgen(k, 0, 0, 4, 2);
    auto [yk, uk] = yuzler(k, 10.0);
    ASSERT_EQ(yk.size(), 1u);
    for (TopExp_Explorer x(yk[0], TopAbs_VERTEX); x.More(); x.Next())
        EXPECT_NEAR(BRep_Tool::Pnt(TopoDS::Vertex(x.Current())).Y(), -10.0, 1e-12);
}

TEST(ProfilYuz, SifirUzunlukVeNegatifYaricapReddedilir) {
    Eskiz e("Bozuk");
    const auto a = e.nokta_ekle(0, 0), b = e.nokta_ekle(4, 0), c = e.nokta_ekle(4, 3), c2 = e.nokta_ekle(4, 3);
    e.cizgi_ekle(a, b);
    e.cizgi_ekle(b, c);
    const auto sifir = e.cizgi_ekle(c, c2);
    e.cizgi_ekle(c2, a);
    EXPECT_EQ(ileti([&] { yuzler(e, 0.0); }), "“" + sifir + "” çizgisinin uzunluğu sıfır; profil yüzü kurulamaz");
    Eskiz n("Negatif");
    const auto m = n.nokta_ekle(0, 0);
    const auto ce = n.cember_ekle(m, 2);
    n.cemberler.at(ce).r = -2;
    EXPECT_EQ(ileti([&] { yuzler(n, 0.0); }),
              "Merkezi “" + m + "” olan çemberin yarıçapı sıfırdan büyük değil; profil yüzü kurulamaz");
}

TEST(ProfilYuz, YolTeli) {
    auto yol_ileti = [](const Eskiz& e) {
        try {
            yol_teli(e, 0.0);
        } catch (const YolHatasi& h) {
            return std::string(h.what());
        }
        return std::string("<hata yok>");
    };
    Eskiz bos("Bos");
    EXPECT_EQ(yol_ileti(bos), "Bos: yol tek açık çizgi zinciri olmalı (eskizde 0 kapalı profil, 0 açık zincir var)");
    Eskiz k("Kare");
    const auto cz = dikdortgen(k, 0, 0, 4, 4);
    EXPECT_EQ(yol_ileti(k), "Kare: yol tek açık çizgi zinciri olmalı (eskizde 1 kapalı profil, 0 açık zincir var)");
    const auto l0 = k.cizgiler.at(cz[0]);
    const auto l1 = k.cizgiler.at(cz[1]);
    k.cizgi_ekle(l0[0], l1[1]);  // a diagonal: both its ends branch
    const std::string d1 = std::min(l0[0], l1[1]), d2 = std::max(l0[0], l1[1]);
    EXPECT_EQ(yol_ileti(k), "Kare: yol dallanıyor (" + d1 + ", " + d2 +
                                " noktasında üç ya da daha çok çizgi) — yol tek, dallanmayan bir çizgi zinciri olmalı");

    // A line stored backwards and an arc whose start is the chain's far end: both follow the chain.
    Eskiz y("Yol");
    const auto n1 = y.nokta_ekle(0, 0), n2 = y.nokta_ekle(10, 0), n3 = y.nokta_ekle(20, 0), m = y.nokta_ekle(15, 0);
    y.cizgi_ekle(n2, n1);
    y.yay_ekle(m, n3, n2);
    const TopoDS_Wire w = yol_teli(y, 10.0);
    std::vector<gp_Pnt> uclar;
    for (TopExp_Explorer x(w, TopAbs_EDGE); x.More(); x.Next()) {
        double a, b;
        const auto eg = BRep_Tool::Curve(TopoDS::Edge(x.Current()), a, b);
        uclar.push_back(eg->Value(a));
        uclar.push_back(eg->Value(b));
    }
    ASSERT_EQ(uclar.size(), 4u);
    const double bas = (uclar[0].X() < 1e-9) ? 0 : 20;  // the chain may start at either free end
    EXPECT_NEAR(uclar[0].X(), bas, 1e-9);
    EXPECT_NEAR(uclar[1].X(), 10, 1e-9);
    EXPECT_NEAR(uclar[2].X(), 10, 1e-9);
    EXPECT_NEAR(uclar[3].X(), 20 - bas, 1e-9);
    for (const auto& p : uclar) EXPECT_NEAR(p.Z(), 10, 1e-9);
}

TEST(ProfilYuz, BolgeYuzleri) {
    Eskiz e("Bolgeler");
    dikdortgen(e, 0, 0, 10, 6);
    const auto m = e.cember_ekle(e.nokta_ekle(5, 3), 2);
    const auto bolge = bolgeler(e);
    ASSERT_EQ(bolge.size(), 2u);
    const auto imza = bolge_imzasi(bolge[0]);
    ASSERT_EQ(imza.size(), 4u);
    EXPECT_TRUE(std::is_sorted(imza.begin(), imza.end()));
    SakliImza dis, daire{{m, 1.0}, {m, 1.0}};
    for (const auto& [ad, yon] : imza) dis.emplace_back(ad, yon);
    std::reverse(dis.begin(), dis.end());
    auto r = bolge_yuzleri(e, {dis, {{"YOK", 1}}, daire, {}}, 5.0);
    ASSERT_EQ(r.yuzler.size(), 2u);
    EXPECT_EQ(r.eksik, 2);
    EXPECT_EQ(r.belirsiz, 0);
    EXPECT_NEAR(alan(r.yuzler[0]), 60 - 4 * PI, 1e-6);
    EXPECT_NEAR(alan(r.yuzler[1]), 4 * PI, 1e-6);
    for (TopExp_Explorer x(r.yuzler[0], TopAbs_VERTEX); x.More(); x.Next())
        EXPECT_NEAR(BRep_Tool::Pnt(TopoDS::Vertex(x.Current())).Z(), 5.0, 1e-9);

    // The circle grows: the stored signatures still find their regions, with the new geometry.
    e.cemberler.at(m).r = 2.5;
    r = bolge_yuzleri(e, {dis, daire}, 0.0);
    ASSERT_EQ(r.yuzler.size(), 2u);
    EXPECT_NEAR(alan(r.yuzler[0]), 60 - 6.25 * PI, 1e-6);

    // Cut once by a touching line: one piece all round, still a closed face.
    Eskiz t("Tek kesim");
    const auto c = t.cember_ekle(t.nokta_ekle(0, 0), 2);
    t.cizgi_ekle(t.nokta_ekle(2, 0), t.nokta_ekle(5, 0));
    r = bolge_yuzleri(t, {{{c, 1}}}, 0.0);
    ASSERT_EQ(r.yuzler.size(), 1u);
    EXPECT_NEAR(alan(r.yuzler[0]), 4 * PI, 1e-6);
}

TEST(ProfilYuz, ElipsVeSplineBolgeYuzleri) {
    // Ellipse a = 5, b = 3 about the origin, cut by the line x = 2: the part
    // beyond the line has area a b (acos k - k sqrt(1 - k^2)), k = 2 / 5.
    Eskiz e("Elips bolge");
    e.elips_ekle(e.nokta_ekle(0, 0), e.nokta_ekle(4, 0), 3);
    e.cizgi_ekle(e.nokta_ekle(2, -4), e.nokta_ekle(2, 4));
    const double k = 0.4, kesit = 15 * (std::acos(k) - k * std::sqrt(1 - k * k));
    const auto be = bolgeler(e);
    ASSERT_EQ(be.size(), 2u);
    SakliImza i0, i1;
    for (const auto& [ad, yon] : bolge_imzasi(be[0])) i0.emplace_back(ad, yon);
    for (const auto& [ad, yon] : bolge_imzasi(be[1])) i1.emplace_back(ad, yon);
    auto r = bolge_yuzleri(e, {i0, i1}, 0.0);
    ASSERT_EQ(r.yuzler.size(), 2u);
    const double a0 = alan(r.yuzler[0]), a1 = alan(r.yuzler[1]);
    EXPECT_NEAR(std::min(a0, a1), kesit, 1e-6);
    EXPECT_NEAR(std::max(a0, a1), 15 * PI - kesit, 1e-6);
    // The ellipse alone: the whole ellipse.
    Eskiz t("Elips tek");
    const auto et = t.elips_ekle(t.nokta_ekle(1, 2), t.nokta_ekle(1, 6), 3);
    r = bolge_yuzleri(t, {{{et, 1}}}, 0.0);
    ASSERT_EQ(r.yuzler.size(), 1u);
    EXPECT_NEAR(alan(r.yuzler[0]), 15 * PI, 1e-6);

    // A spline whose ends lie below the line y = 0, crossing it twice: the
    // region above the line, against the integral of max(y, 0) over a fine sampling.
    Eskiz s("Spline bolge");
    std::vector<std::string> kutup;
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, -1}, {2, 6}, {6, 8}, {10, 3}, {12, -1}})
        kutup.push_back(s.nokta_ekle(x, y));
    const auto sp = s.spline_ekle(kutup, 3);
    s.cizgi_ekle(s.nokta_ekle(-1, 0), s.nokta_ekle(13, 0));
    const auto bs = bolgeler(s);
    ASSERT_EQ(bs.size(), 1u);
    SakliImza is;
    for (const auto& [ad, yon] : bolge_imzasi(bs[0])) is.emplace_back(ad, yon);
    r = bolge_yuzleri(s, {is}, 0.0);
    ASSERT_EQ(r.yuzler.size(), 1u);
    const auto q = s.spline_noktalari(sp, 20000);
    double beklenen = 0.0;
    for (size_t i = 0; i + 1 < q.size(); ++i) {
        const double y0 = q[i][1], y1 = q[i + 1][1], dx = q[i + 1][0] - q[i][0];
        if (y0 >= 0 && y1 >= 0) beklenen += dx * (y0 + y1) / 2;
        else if (y0 >= 0 || y1 >= 0) beklenen += dx * std::max(y0, y1) / 2 * std::max(y0, y1) / std::fabs(y1 - y0);
    }
    EXPECT_NEAR(alan(r.yuzler[0]), beklenen, 1e-5);
}
