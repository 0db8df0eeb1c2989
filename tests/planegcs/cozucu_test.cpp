#include <planegcs/GCS.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// Two circles with fixed radii, the first centre fixed, the centres on one
// horizontal and 10 apart between the circles: the second centre must land at
// x = r1 + 10 + r2 with nothing left free.
TEST(PlaneGcs, IkiCemberArasiMesafe) {
    std::vector<double> p = {0.0, 0.0, 5.0, 30.0, 7.0, 3.0, 4.0, 10.0};
    double &x1 = p[0], &y1 = p[1], &r1 = p[2], &x2 = p[3], &y2 = p[4], &r2 = p[5], &d = p[7];
    GCS::Point m1{&x1, &y1}, m2{&x2, &y2};
    GCS::Circle c1, c2;
    c1.center = m1;
    c1.rad = &r1;
    c2.center = m2;
    c2.rad = &r2;

    GCS::System sys;
    std::vector<double*> bilinmeyen = {&x2, &y2};
    sys.addConstraintHorizontal(m1, m2, 1);
    sys.addConstraintC2CDistance(c1, c2, &d, 2);
    sys.declareUnknowns(bilinmeyen);
    sys.initSolution();
    ASSERT_EQ(sys.solve(true, GCS::DogLeg), GCS::Success);
    sys.applySolution();
    sys.diagnose();
    EXPECT_EQ(sys.dofsNumber(), 0);
    EXPECT_NEAR(x2, 18.0, 1e-9);
    EXPECT_NEAR(y2, 0.0, 1e-9);
}
