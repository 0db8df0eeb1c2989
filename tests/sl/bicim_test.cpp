#include "sl/bicim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using sl::bicim::oku;
using sl::bicim::sayi;

TEST(Bicim, SayiTablosu) {
    struct Satir {
        double v;
        int basamak;
        const char* beklenen;
    };
    const Satir tablo[] = {
        {1234.5, 1, "1.234,5"},
        {-1234.5, 2, "-1.234,50"},
        {1234, 1, "1.234,0"},
        {1000000, 0, "1.000.000"},
        {0, 3, "0,000"},
        {0.25, 1, "0,2"},
        {0.35, 1, "0,3"},
        {2.675, 2, "2,67"},
        {999.95, 1, "1.000,0"},
        {12.5, 0, "12"},
        {13.5, 0, "14"},
        {-0.04, 1, "-0,0"},
        {1e16, 1, "10.000.000.000.000.000,0"},
        {123, 0, "123"},
        {-123456, 0, "-123.456"},
    };
    for (const auto& s : tablo) EXPECT_EQ(sayi(s.v, s.basamak), s.beklenen) << s.v;
    EXPECT_EQ(sayi(INFINITY), "inf");
    EXPECT_EQ(sayi(-INFINITY), "-inf");
    EXPECT_EQ(sayi(NAN), "nan");
    EXPECT_THROW(sayi(1.0, -1), std::invalid_argument);
}

TEST(Bicim, OkuTablosu) {
    struct Satir {
        const char* metin;
        double beklenen;
    };
    const Satir tablo[] = {
        {"1.234,5", 1234.5}, {"1234,5", 1234.5},        {"1234.5", 1234.5}, {"1.234", 1.234},
        {"1.234.567,8", 1234567.8}, {"  1 234,5 ", 1234.5}, {"-2,5", -2.5},   {"1,5e3", 1500},
        {",5", 0.5},         {"1_000", 1000},           {"12", 12.0},
    };
    for (const auto& s : tablo) EXPECT_DOUBLE_EQ(oku(s.metin), s.beklenen) << s.metin;
    EXPECT_DOUBLE_EQ(oku(12.0), 12.0);
}

TEST(Bicim, OkuSayiOlmayaniReddeder) {
    // Non-finite words are refused too: a typed "nan" must never become a length.
    for (const char* m : {"", "   ", "1.234.567", "1,234,5", "abc", "1\xC2\xA0" "234", "nan", "NaN", "inf",
                          "-Infinity", "1e400", "--1"})
        EXPECT_THROW(oku(m), std::invalid_argument) << m;
    EXPECT_THROW(oku(NAN), std::invalid_argument);
}

TEST(Bicim, YazilaniGeriOkur) {
    for (double v : {0.0, 1.5, -2.25, 1234567.891, 1e-3})
        EXPECT_NEAR(oku(sayi(v, 3)), v, 5e-4) << v;
}
