#include "sl/eskiz.h"

#include <gtest/gtest.h>

using namespace sl::eskiz;

TEST(BSpline, DugumlerVeKatlar) {
    Dugumler d = spline_dugumleri(4, 3);
    EXPECT_EQ(d.degerler, (std::vector<double>{0.0, 1.0}));
    EXPECT_EQ(d.katlar, (std::vector<int>{4, 4}));
    d = spline_dugumleri(6, 3);
    ASSERT_EQ(d.degerler.size(), 4u);
    EXPECT_DOUBLE_EQ(d.degerler[1], 1.0 / 3);
    EXPECT_DOUBLE_EQ(d.degerler[2], 2.0 / 3);
    EXPECT_EQ(d.degerler.back(), 1.0);
    EXPECT_EQ(d.katlar, (std::vector<int>{4, 1, 1, 4}));
    EXPECT_EQ(spline_dugumleri(5, 2).katlar, (std::vector<int>{3, 1, 1, 3}));
    EXPECT_EQ(spline_dugumleri(3, 0).katlar, (std::vector<int>{1, 1, 1, 1}));
    // Fewer poles than degree + 1: n == p would divide by zero.
    EXPECT_THROW(spline_dugumleri(3, 3), SifiraBolmeHatasi);
    d = spline_dugumleri(2, 3);
    EXPECT_TRUE(d.degerler.empty());
    EXPECT_EQ(d.katlar, (std::vector<int>{4, 4}));

    const std::vector<double> U = dugum_vektoru(6, 3);
    ASSERT_EQ(U.size(), 10u);
    EXPECT_EQ(U[3], 0.0);
    EXPECT_DOUBLE_EQ(U[4], 1.0 / 3);
    EXPECT_EQ(U[6], 1.0);
}

TEST(BSpline, TabanDegerleri) {
    const std::vector<double> U4 = dugum_vektoru(4, 3);
    const std::vector<double> orta = tabanlar(U4, 3, 4, 0.5);
    const double beklenen[] = {0.125, 0.375, 0.375, 0.125};
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(orta[i], beklenen[i]);
    EXPECT_EQ(tabanlar(U4, 3, 4, 1.0), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_EQ(tabanlar(U4, 3, 4, 1 - 1e-13), (std::vector<double>{0, 0, 0, 1}));
    EXPECT_NEAR(tabanlar(U4, 3, 4, 1 - 1e-11).back(), 0.99999999997, 1e-11);
    EXPECT_EQ(tabanlar(U4, 3, 4, -0.1), (std::vector<double>{0, 0, 0, 0}));

    const std::vector<double> U6 = dugum_vektoru(6, 3);
    const std::vector<double> t = tabanlar(U6, 3, 6, 1.0 / 3);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_DOUBLE_EQ(t[1], 0.25);
    EXPECT_DOUBLE_EQ(t[2], 0.5833333333333334);
    EXPECT_DOUBLE_EQ(t[3], 0.16666666666666666);
    EXPECT_EQ(t[4], 0.0);
    EXPECT_EQ(tabanlar(U6, 3, 6, 0.0), (std::vector<double>{1, 0, 0, 0, 0, 0}));
    double toplam = 0;
    for (double v : tabanlar(U6, 3, 6, 0.77)) toplam += v;
    EXPECT_NEAR(toplam, 1.0, 1e-12);
}

TEST(BSpline, NoktaVeOrnekler) {
    const std::vector<Nokta> P = {{0, 0}, {1, 2}, {3, 2}, {4, 0}};
    const std::vector<double> U = dugum_vektoru(4, 3);
    EXPECT_EQ(bspline_nokta(P, 3, U, 0.5), (Nokta{2.0, 1.5}));
    EXPECT_EQ(bspline_nokta(P, 3, U, 0.0), (Nokta{0.0, 0.0}));
    EXPECT_EQ(bspline_nokta(P, 3, U, 1.0), (Nokta{4.0, 0.0}));
    EXPECT_EQ(bspline_nokta(P, 3, U, 1.5), (Nokta{4.0, 0.0}));

    const std::vector<Nokta> s = bspline_noktalari(P, 3);
    ASSERT_EQ(s.size(), 49u);
    EXPECT_EQ(s.front(), P.front());
    EXPECT_EQ(s[24], (Nokta{2.0, 1.5}));
    EXPECT_EQ(s.back(), P.back());
    EXPECT_EQ(bspline_noktalari(P, 3, 1), (std::vector<Nokta>{P.front(), P.back()}));
    EXPECT_EQ(bspline_noktalari(P, 3, 0), (std::vector<Nokta>{P.back()}));
    // Degree 0: the span's own pole.
    const std::vector<Nokta> Q = {{0, 0}, {5, 5}, {9, 1}};
    EXPECT_EQ(bspline_nokta(Q, 0, dugum_vektoru(3, 0), 0.5), (Nokta{5, 5}));
}
