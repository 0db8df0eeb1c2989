// Catalogue services the property panel relies on: number reading in Turkish
// and English style, value lines of a record, wire and hose keys.
#include "dv/katalog.h"
#include "dv/katalog_pencere.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dv::katalog;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(Katalog, SayiOkuma) {
    struct Durum {
        const char* metin;
        const char* dil;
        std::optional<double> deger;
        const char* kalan;
    };
    const Durum durumlar[] = {
        {"0,6 W", "tr", 0.6, "W"},
        {"2,000 rpm", "en", 2000, "rpm"},
        {"2,000 rpm", "tr", 2, "rpm"},
        {"127.000 kgcm²", "en", 127, "kgcm²"},
        {"127.000 kgcm²", "tr", 127000, "kgcm²"},
        {"1.234,5", "tr", 1234.5, ""},
        {"1,234.5", "en", 1234.5, ""},
        {"1,234.5", "tr", 1.2345, ""},
        {"12.500", "tr", 12500, ""},
        {"1.5", "tr", 1.5, ""},
        {"1.2345", "tr", 1.2345, ""},
        {"0,6", "en", 6, ""},
        {"0,6 W", "", 0.6, "W"},
        {"10 000 mm", "tr", 10000, "mm"},
        {"10\u00a0000 mm", "en", 10000, "mm"},
        {"1.000.000", "tr", 1000000, ""},
        {"1.000.000", "en", std::nullopt, "1.000.000"},
        {"-4,5 °C", "tr", -4.5, "°C"},
        {"3 x 4", "tr", 3, "x 4"},
        {"ca. 5 kg", "tr", std::nullopt, "ca. 5 kg"},
        {"", "tr", std::nullopt, ""},
        {"- 5", "tr", std::nullopt, "- 5"},
        {"10\u2009000", "tr", std::nullopt, "10\u2009000"},
        {"5\nW", "tr", 5, "W"},
        {"5 W\n", "tr", 5, "W"},
        {"5 W\nX", "tr", std::nullopt, "5 W\nX"},
        // The property forms' own cases.
        {"120,5", "tr", 120.5, ""},
        {"1.200", "tr", 1200, ""},
        {"85 mm", "tr", 85, "mm"},
        {"1.250,5", "tr", 1250.5, ""},
        {"-10", "tr", -10, ""},
        {"  600 mm", "tr", 600, "mm"},
    };
    for (const Durum& d : durumlar) {
        const Okunan o = sayi(q(d.metin), q(d.dil));
        EXPECT_EQ(o.deger, d.deger) << d.metin << " / " << d.dil;
        EXPECT_EQ(o.kalan, q(d.kalan)) << d.metin << " / " << d.dil;
    }
    EXPECT_EQ(sayi(Deger(7)).deger, 7.0);
    EXPECT_EQ(sayi(Deger(7)).kalan, QString());
    EXPECT_FALSE(sayi(Deger()).deger);
    EXPECT_FALSE(sayi(Deger()).kalan);
}

TEST(Katalog, TurlerVeDegerSatirlari) {
    ASSERT_EQ(TURLER().size(), 12u);
    std::size_t alan_sayisi = 0;
    for (const Tur& t : TURLER()) alan_sayisi += t.alanlar.size();
    EXPECT_EQ(alan_sayisi, 104u);
    EXPECT_EQ(tur_etiketi("iletken"), q("Tel / kablo"));
    EXPECT_EQ(tur_etiketi("yok_boyle"), q("Genel malzeme"));

    Deger d = Deger::object();
    d["yardimci_no"] = 1;
    d["ac3_akim"] = 9.0;
    d["montaj"] = "B3";
    d["x"] = 2;
    const auto satirlar = deger_satirlari("kontaktor", d);
    const std::vector<std::pair<QString, QString>> beklenen{
        {q("Anma işletme akımı AC-3, 400 V"), q("9 A")},
        {q("Yardımcı kontak sayısı, NO"), q("1 adet")},
        {q("Montaj biçimi (IEC)"), q("B3")},
        {q("x"), q("2")},
    };
    EXPECT_EQ(satirlar, beklenen);
    EXPECT_EQ(deger_metni("servo_motor", "J", 1e-08), q("1e-08 kg·m²"));
    EXPECT_EQ(deger_metni("kontaktor", "mil_capi", 12.5), q("12,5 mm"));
    EXPECT_EQ(deger_metni("asenkron_motor", "P_anma", 1234567.0), q("1,23457e+06 kW"));
    EXPECT_EQ(dv::katalog_pencere::ozet_satirlari(q("silindir"), Deger{{"cap", 32}}),
              QStringList{q("Piston çapı: 32 mm")});
}

TEST(Katalog, TelAnahtari) {
    struct Durum {
        const char* tur;
        const char* kesit;
        const char* renk;
        const char* cap;
        const char* anahtar;
    };
    const Durum durumlar[] = {
        {"kablo", "1,5 mm²", "", "", "tel|1.5|"},
        {"kablo", "1.5mm2", "mavi", "", "tel|1.5|mavi"},
        {"kablo", "01,5", "", "", "tel|1.5|"},
        {"kablo", "0", "", "", "tel|0|"},
        {"kablo", "4x1,5 mm²", "", "", "tel|4x1.5|"},
        {"kablo", "4x1,5 mm2", "", "", "tel|4x1.5x2|"},
        {"kablo", "3G1,5", "", "", "tel|3|"},
        {"kablo", "6 - 4", "", "", "tel|6|"},
        {"kablo", ",5", "", "", "tel|5|"},
        {"kablo", "1,5", "  Koyu   MAVİ ", "", "tel|1.5|koyu mavi"},
        {"kablo", "1,5", "KIRMIZI", "", "tel|1.5|kırmızı"},
        {"kablo", "1,5", "—", "", "tel|1.5|"},
        {"kablo", "1,5", "sarı-yeşil", "", "tel|1.5|sarı-yeşil"},
        {"kablo", "yok", "siyah", "", ""},
        {"hortum", "1,5", "mavi", "Ø8/6", "hortum|8x6"},
        {"hortum", "", "", "ø8 × ø6", "hortum|8x6"},
        {"hortum", "", "", "6,5x4", "hortum|6.5x4"},
        {"hortum", "", "", "Ø 8", "hortum|8"},
        {"hortum", "", "", "yok", ""},
        {"kablo", "1234567", "", "", "tel|1.23457e+06|"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(tel_anahtari(q(d.tur), q(d.kesit), q(d.renk), q(d.cap)), q(d.anahtar)) << d.kesit << d.cap;
}
