#include "tesmar_ortak/qt/metin.h"

#include <gtest/gtest.h>

namespace m = tesmar_ortak::qt::metin;

TEST(Metin, KodNoktasiUzunluguVeSirasi) {
    EXPECT_EQ(m::uzunluk(QString::fromUtf8("şğ𝄞")), 3);
    // U+FF5E sorts before U+1D11E by code point, after it by UTF-16 unit.
    EXPECT_LT(m::karsilastir(QString::fromUtf8("\uFF5E"), QString::fromUtf8("𝄞")), 0);
    EXPECT_EQ(m::karsilastir("ab", "ab"), 0);
    EXPECT_LT(m::karsilastir("ab", "abc"), 0);
}

TEST(Metin, TurkceVeNotrHarfDonusumu) {
    EXPECT_EQ(m::tr_kucuk(QString::fromUtf8("IİIŞIK")), QString::fromUtf8("ıiışık"));
    EXPECT_EQ(m::tr_buyuk(QString::fromUtf8("iıçi")), QString::fromUtf8("İIÇİ"));
    EXPECT_EQ(m::kucuk("PLC I0.1"), "plc i0.1");
    EXPECT_EQ(m::tr_katla(QString::fromUtf8("Işık")), m::tr_katla(QString::fromUtf8("ışIK")));
    EXPECT_EQ(m::kirp(QString::fromUtf8("\u00A0 \t a b\u2003\x1f")), "a b");
}

TEST(Metin, GosterimUzunMetniKeserCiftiBolmez) {
    using tesmar_ortak::qt::metin::gosterim;
    EXPECT_EQ(gosterim(QStringLiteral("kısa"), 4), QStringLiteral("kısa"));
    EXPECT_EQ(gosterim(QStringLiteral("abcdef"), 4), QStringLiteral("abcd…"));
    // A character outside the BMP counts once and is never split.
    const QString emoji = QString::fromUcs4(U"a😀b😀c");
    EXPECT_EQ(gosterim(emoji, 2), QString::fromUcs4(U"a😀…"));
    EXPECT_EQ(gosterim(emoji, 5), emoji);
}
