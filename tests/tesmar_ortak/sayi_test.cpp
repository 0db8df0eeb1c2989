#include "tesmar_ortak/sayi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace s = tesmar_ortak::sayi;

// Expected texts are what Python writes for the same values.
TEST(Sayi, ReprVeGTablosu) {
    struct Satir {
        double x;
        const char* repr;
        const char* g;
    };
    const Satir tablo[] = {
        {0.1, "0.1", "0.1"},
        {10.0, "10.0", "10"},
        {1e16, "1e+16", "1e+16"},
        {1e15, "1000000000000000.0", "1e+15"},
        {9999999999999998.0, "9999999999999998.0", "1e+16"},
        {123456789.0, "123456789.0", "1.23457e+08"},
        {1e-05, "1e-05", "1e-05"},
        {0.0001, "0.0001", "0.0001"},
        {-0.0, "-0.0", "-0"},
        {1.5e300, "1.5e+300", "1.5e+300"},
        {1.0 / 3, "0.3333333333333333", "0.333333"},
        {5e-324, "5e-324", "4.94066e-324"},
        {1e22, "1e+22", "1e+22"},
        {-12345.678, "-12345.678", "-12345.7"},
    };
    for (const auto& r : tablo) {
        EXPECT_EQ(s::repr(r.x), r.repr) << r.repr;
        EXPECT_EQ(s::g(r.x), r.g) << r.repr;
    }
    EXPECT_EQ(s::repr(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(s::repr(std::nan("")), "nan");
}

TEST(Sayi, YuvarlamaTamIkiliDegerUzerindenCifteYuvarlar) {
    EXPECT_EQ(s::yuvarla(2.675, 2), 2.67);  // 2.675 is just below the tie in binary
    EXPECT_EQ(s::yuvarla(0.125, 2), 0.12);
    EXPECT_EQ(s::yuvarla(0.375, 2), 0.38);
    EXPECT_EQ(s::yuvarla(-12345.678, 2), -12345.68);
    EXPECT_EQ(s::yuvarla(-0.5), -0.0);
    EXPECT_EQ(s::yuvarla(1.5), 2.0);
    EXPECT_EQ(s::yuvarla(2.5), 2.0);
    EXPECT_EQ(s::sabit(0.125, 2), "0.12");
}

TEST(Sayi, TabanBolmeVeModBolenIsaretini) {
    EXPECT_EQ(s::taban_bolme(int64_t{-7}, int64_t{2}), -4);
    EXPECT_EQ(s::mod(int64_t{-7}, int64_t{2}), 1);
    EXPECT_EQ(s::taban_bolme(7.5, -2.0), -4.0);
    EXPECT_EQ(s::mod(7.5, -2.0), -0.5);
    EXPECT_EQ(s::mod(5.0, -3.0), -1.0);
    EXPECT_FALSE(std::signbit(s::mod(-0.0, 5.0)));
}

TEST(Sayi, PythonFloatOkuma) {
    EXPECT_EQ(s::python_float(" 1_000.5 "), 1000.5);
    EXPECT_EQ(s::python_float("1e3"), 1000.0);
    EXPECT_EQ(s::python_float("+1."), 1.0);
    EXPECT_EQ(s::python_float(".5"), 0.5);
    EXPECT_TRUE(std::isinf(*s::python_float("-Infinity")));
    EXPECT_TRUE(std::isnan(*s::python_float("nan")));
    for (const char* kotu : {"", " ", "1,5", "1__0", "_1", "1_", "0x10", "1e", ".", "e5", "1.5.2", "infx"})
        EXPECT_FALSE(s::python_float(kotu).has_value()) << kotu;
    EXPECT_EQ(s::virgullu("2.5"), "2,5");
}
