#include "tesmar_ortak/json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace j = tesmar_ortak::json;

namespace {
j::Deger ornek() {
    j::Deger d = j::Deger::object();
    d["a"] = j::Deger::array({1, 2.0, j::Deger::object()});
    d["b"] = {{"ç", "x\"\n\t\x01\x7f"}};
    d["c"] = j::Deger::array();
    d["d"] = nullptr;
    d["e"] = true;
    return d;
}
}  // namespace

// Expected bytes are Python json.dumps(..., ensure_ascii=False) output.
TEST(Json, PythonBicimleri) {
    EXPECT_EQ(j::yaz(ornek(), j::Bicim::Girinti0),
              "{\n\"a\": [\n1,\n2.0,\n{}\n],\n\"b\": {\n\"ç\": \"x\\\"\\n\\t\\u0001\x7f\"\n},\n"
              "\"c\": [],\n\"d\": null,\n\"e\": true\n}");
    j::Deger k = {{"a", j::Deger::array({1, 2.0, j::Deger::object()})}, {"b", {{"c", j::Deger::array()}}}};
    EXPECT_EQ(j::yaz(k, j::Bicim::Girinti1),
              "{\n \"a\": [\n  1,\n  2.0,\n  {}\n ],\n \"b\": {\n  \"c\": []\n }\n}");
    j::Deger t = {{"a", j::Deger::array({1, 2.0})}, {"b", "ş"}};
    EXPECT_EQ(j::yaz(t, j::Bicim::TekSatir), "{\"a\": [1, 2.0], \"b\": \"ş\"}");
    EXPECT_EQ(j::yaz(t, j::Bicim::Siki), "{\"a\":[1,2.0],\"b\":\"ş\"}");
    EXPECT_EQ(j::yaz(j::Deger(1e15), j::Bicim::Siki), "1000000000000000.0");
}

TEST(Json, SonluOlmayanSayiYazilmaz) {
    j::Deger d = {{"x", std::nan("")}};
    EXPECT_THROW(j::yaz(d, j::Bicim::Girinti0), j::SayiDegilHatasi);
    d["x"] = HUGE_VAL;
    EXPECT_THROW(j::yaz(d, j::Bicim::TekSatir), j::SayiDegilHatasi);
}

TEST(Json, OkumaSirayiVeSayiTurunuKorurBomuReddeder) {
    j::Deger d = j::oku("{\"z\": 1, \"a\": 1.0, \"m\": [3]}");
    EXPECT_EQ(d.begin().key(), "z");
    EXPECT_TRUE(d["z"].is_number_integer());
    EXPECT_TRUE(d["a"].is_number_float());
    EXPECT_EQ(j::yaz(d, j::Bicim::Girinti0), "{\n\"z\": 1,\n\"a\": 1.0,\n\"m\": [\n3\n]\n}");
    EXPECT_THROW(j::oku("\xEF\xBB\xBF{}"), j::OkumaHatasi);
    EXPECT_THROW(j::oku("{\"a\": NaN}"), j::OkumaHatasi);
    EXPECT_THROW(j::oku(""), j::OkumaHatasi);
}

TEST(Json, DerinIcIceGecmeReddedilir) {
    const int n = j::EN_DERIN;
    const std::string siniri = std::string(n, '[') + std::string(n, ']');
    EXPECT_EQ(j::yaz(j::oku(siniri), j::Bicim::Siki), siniri);
    EXPECT_THROW(j::oku("[" + siniri + "]"), j::OkumaHatasi);
    EXPECT_THROW(j::oku(std::string(1000000, '{')), j::OkumaHatasi);
    // Brackets inside texts do not count.
    EXPECT_NO_THROW(j::oku("[\"" + std::string(2000, '[') + "\\\"\"]"));
}

// Bad texts are named in Turkish with the byte where reading stopped.
TEST(Json, OkumaHatalariTurkceVeKonumlu) {
    const std::pair<std::string, std::string> durumlar[] = {
        {"\xEF\xBB\xBF{}", "1. bayt: beklenmeyen UTF-8 BOM"},
        {"", "1. bayt: metin yarıda bitiyor"},
        {"{\"a\": 1", "8. bayt: metin yarıda bitiyor"},
        {"{\"a\": \"xy", "10. bayt: metin kapanmamış (tırnak eksik)"},
        {"[1e400]", "2. bayt: sayı çok büyük: 1e400"},
        {"[-2e308]", "2. bayt: sayı çok büyük: -2e308"},
        {"{} x", "4. bayt: değerden sonra fazladan içerik var"},
        {std::string("{}\0çöp", 6), "3. bayt: boş (NUL) bayt"},
        {"[tru]", "5. bayt: geçersiz değer"},
        {"[1.]", "4. bayt: geçersiz sayı"},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        try {
            j::oku(metin);
            ADD_FAILURE() << "kabul edildi: " << metin;
        } catch (const j::OkumaHatasi& e) {
            EXPECT_EQ(e.what(), beklenen) << metin;
        }
    }
    // White space after the value is fine.
    EXPECT_EQ(j::oku("{}\n \t\r\n"), j::Deger::object());
}

TEST(Json, GenisTamsayiBasamaklariylaYazilir) {
    const std::string metin = "[18446744073709551615, 18446744073709551616, -9223372036854775809, 1e5]";
    const j::Deger d = j::oku(metin);
    EXPECT_TRUE(d[0].is_number_unsigned());
    EXPECT_NE(j::genis_tamsayi_mi(d[1]), nullptr);
    EXPECT_NE(j::genis_tamsayi_mi(d[2]), nullptr);
    EXPECT_TRUE(d[3].is_number_float());
    EXPECT_EQ(j::yaz(d, j::Bicim::TekSatir), "[18446744073709551615, 18446744073709551616, -9223372036854775809, 100000.0]");
}
