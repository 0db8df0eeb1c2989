// Crossing points of sketch region primitives checked against OpenCASCADE's
// 2D curve intersector on a table of line, arc, circle, ellipse and spline
// pairs, tangent and nearly tangent ones included.
#include "sl/eskiz.h"

#include <GCE2d_MakeSegment.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax22d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sl::eskiz;

namespace {

constexpr double PI = std::numbers::pi;

// One sketch item and both of its forms.
struct Egri {
    std::string ad;
    Ilkel ilkel;
    Handle(Geom2d_Curve) occt;
};

Ilkel tek_ilkel(const Eskiz& e) { return b_ilkeller(e).at(0); }

Egri dogru(Nokta a, Nokta b) {
    Eskiz e("c");
    e.cizgi_ekle(e.nokta_ekle(a[0], a[1]), e.nokta_ekle(b[0], b[1]));
    Handle(Geom2d_TrimmedCurve) c = GCE2d_MakeSegment(gp_Pnt2d(a[0], a[1]), gp_Pnt2d(b[0], b[1])).Value();
    return {"çizgi", tek_ilkel(e), c};
}

Egri cember(Nokta m, double r) {
    Eskiz e("m");
    e.cember_ekle(e.nokta_ekle(m[0], m[1]), r);
    return {"çember", tek_ilkel(e), new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(m[0], m[1]), gp_Dir2d(1, 0)), r)};
}

Egri yay(Nokta m, double r, double a0, double a1) {
    Eskiz e("y");
    e.yay_ekle(e.nokta_ekle(m[0], m[1]), e.nokta_ekle(m[0] + r * std::cos(a0), m[1] + r * std::sin(a0)),
               e.nokta_ekle(m[0] + r * std::cos(a1), m[1] + r * std::sin(a1)));
    Handle(Geom2d_Circle) c = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(m[0], m[1]), gp_Dir2d(1, 0)), r);
    return {"yay", tek_ilkel(e), new Geom2d_TrimmedCurve(c, a0, a1)};
}

Egri elips(Nokta m, double a, double b, double aci) {
    Eskiz e("e");
    const double c = std::sqrt(a * a - b * b);
    e.elips_ekle(e.nokta_ekle(m[0], m[1]), e.nokta_ekle(m[0] + c * std::cos(aci), m[1] + c * std::sin(aci)), b);
    const gp_Ax22d eksen(gp_Pnt2d(m[0], m[1]), gp_Dir2d(std::cos(aci), std::sin(aci)),
                         gp_Dir2d(-std::sin(aci), std::cos(aci)));
    return {"elips", tek_ilkel(e), new Geom2d_Ellipse(gp_Elips2d(eksen, a, b))};
}

Egri spline(const std::vector<Nokta>& P, int d) {
    Eskiz e("s");
    std::vector<std::string> ad;
    for (const auto& p : P) ad.push_back(e.nokta_ekle(p[0], p[1]));
    const std::string s = e.spline_ekle(ad, d);
    const Dugumler k = e.spline_dugumleri(s);
    TColgp_Array1OfPnt2d kutup(1, static_cast<int>(P.size()));
    for (std::size_t i = 0; i < P.size(); ++i) kutup.SetValue(static_cast<int>(i) + 1, gp_Pnt2d(P[i][0], P[i][1]));
    TColStd_Array1OfReal dugum(1, static_cast<int>(k.degerler.size()));
    TColStd_Array1OfInteger kat(1, static_cast<int>(k.katlar.size()));
    for (std::size_t i = 0; i < k.degerler.size(); ++i) {
        dugum.SetValue(static_cast<int>(i) + 1, k.degerler[i]);
        kat.SetValue(static_cast<int>(i) + 1, k.katlar[i]);
    }
    return {"spline", tek_ilkel(e), new Geom2d_BSplineCurve(kutup, dugum, kat, d)};
}

// What the region search keeps: candidates that lie on both primitives.
std::vector<Nokta> bizim(const Ilkel& p, const Ilkel& q) {
    std::vector<Nokta> s;
    for (const Nokta& X : b_kesisim(p, q)) {
        if (!b_param(p, X) || !b_param(q, X)) continue;
        bool yeni = true;
        for (const Nokta& Y : s)
            if (std::hypot(X[0] - Y[0], X[1] - Y[1]) < 1e-6) yeni = false;
        if (yeni) s.push_back(X);
    }
    return s;
}

std::vector<Nokta> occt(const Handle(Geom2d_Curve)& a, const Handle(Geom2d_Curve)& b, double tol) {
    Geom2dAPI_InterCurveCurve k(a, b, tol);
    std::vector<Nokta> s;
    for (int i = 1; i <= k.NbPoints(); ++i) {
        const gp_Pnt2d p = k.Point(i);
        bool yeni = true;
        for (const Nokta& Y : s)
            if (std::hypot(p.X() - Y[0], p.Y() - Y[1]) < 1e-6) yeni = false;
        if (yeni) s.push_back({p.X(), p.Y()});
    }
    // A tangency comes back as short overlap pieces (two where it lies on a
    // circle's seam): their middles stand for one point.
    for (int i = 1; i <= k.NbSegments(); ++i) {
        Handle(Geom2d_Curve) p1, p2;
        k.Segment(i, p1, p2);
        const gp_Pnt2d p = p1->Value((p1->FirstParameter() + p1->LastParameter()) / 2);
        bool yeni = true;
        for (const Nokta& Y : s)
            if (std::hypot(p.X() - Y[0], p.Y() - Y[1]) < 1e-2) yeni = false;
        if (yeni) s.push_back({p.X(), p.Y()});
    }
    return s;
}

}  // namespace

TEST(KesisimOcct, TabloOcctIleAyni) {
    const std::vector<Nokta> S1 = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    const std::vector<Nokta> S2 = {{0, 0}, {1, 2}, {2, -1}, {3, 3}, {4, 0}, {6, 1}};
    struct Cift {
        const char* ne;
        Egri p, q;
        double tol;
    };
    const std::vector<Cift> tablo = {
        {"çapraz çizgiler", dogru({0, 0}, {10, 10}), dogru({0, 10}, {10, 0}), 1e-12},
        {"T birleşim", dogru({0, 0}, {10, 0}), dogru({4, 0}, {4, 5}), 1e-12},
        {"değmeyen çizgiler", dogru({0, 0}, {1, 0}), dogru({5, -1}, {5, 1}), 1e-12},
        {"çizgi-çember kesen", dogru({-10, 1}, {10, 2}), cember({0, 0}, 5), 1e-9},
        {"çizgi-çember teğet", dogru({-10, 5}, {10, 5}), cember({0, 0}, 5), 1e-7},
        {"çizgi-çember teğete yakın", dogru({-10, 4.9999}, {10, 4.9999}), cember({1, 0}, 5), 1e-7},
        {"çizgi-yay", dogru({-10, 0.5}, {10, 0.5}), yay({0, 0}, 5, 0.0, PI / 2), 1e-9},
        {"yay-yay", yay({0, 0}, 5, -PI / 2, PI / 2), yay({8, 0}, 5, PI / 2, 3 * PI / 2), 1e-9},
        {"çember-çember dıştan teğet", cember({0, 0}, 5), cember({10, 0}, 5), 5e-3},
        {"çember-çember içten teğet", cember({0, 0}, 5), cember({2, 0}, 3), 5e-3},
        {"çember-çember kesen", cember({0, 0}, 5), cember({3, 4}, 4), 1e-9},
        {"elips-çizgi", elips({0, 0}, 10, 5, 0.3), dogru({-20, 1}, {20, 2}), 1e-8},
        {"elips-çizgi teğete yakın", elips({0, 0}, 10, 5, 0.0), dogru({-20, 4.99}, {20, 4.99}), 1e-8},
        {"elips-çizgi örnekte teğet", elips({0, 0}, 10, 5, 0.0), dogru({-20, 5}, {20, 5}), 1e-6},
        {"elips-çember", elips({1, 1}, 8, 3, 1.0), cember({2, 0}, 4), 1e-8},
        {"elips-elips", elips({0, 0}, 10, 4, 0.0), elips({0, 0}, 10, 4, PI / 2), 1e-8},
        {"elips-yay", elips({0, 0}, 6, 3, 0.2), yay({5, 0}, 3, PI / 2, 3 * PI / 2), 1e-8},
        {"spline-çizgi", spline(S1, 3), dogru({-1, 1}, {5, 1}), 1e-8},
        {"spline-çember", spline(S2, 3), cember({3, 1}, 1.7), 1e-8},
        {"spline-spline", spline(S2, 3), spline({{0, 1}, {2, -2}, {4, 3}, {6, -1}}, 2), 1e-8},
        {"spline-elips", spline(S2, 3), elips({3, 0.5}, 3.5, 1, 0.1), 1e-8},
    };
    for (const Cift& c : tablo) {
        SCOPED_TRACE(c.ne);
        const auto a = bizim(c.p.ilkel, c.q.ilkel);
        const auto b = occt(c.p.occt, c.q.occt, std::min(c.tol, 1e-6));
        EXPECT_EQ(a.size(), b.size());
        if (a.size() != b.size()) continue;
        for (const Nokta& X : a) {
            double en = 1e300;
            for (const Nokta& Y : b) en = std::min(en, std::hypot(X[0] - Y[0], X[1] - Y[1]));
            EXPECT_LT(en, c.tol) << X[0] << "," << X[1];
        }
    }
}
