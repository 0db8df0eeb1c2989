#include "sl/ifade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using sl::ifade::adlar;
using sl::ifade::hesapla;

namespace {

const sl::ifade::Degerler D = {{"d1", 50.0}, {"d2", 4.0}, {"çap", 3.0}};

struct OzelHata : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string hata_metni(const std::string& ifade) {
    try {
        hesapla<OzelHata>(ifade, D);
    } catch (const OzelHata& h) {
        return h.what();
    }
    return "(hata yok)";
}

}  // namespace

TEST(Ifade, Degerler) {
    const struct {
        const char* metin;
        double deger;
    } tablo[] = {
        {"d1 / 2", 25},      {"2,5", 2.5},         {"1,000", 1},          {"sqrt(2,25)", 1.5},
        {"sqrt(d2) + d1", 52}, {"-2 ** 2", -4},    {"(0 - 2) ** 2", 4},   {"2 ** -1", 0.5},
        {"2 ** 3 ** 2", 512}, {"-8 ** (1 / 3)", -2}, {"10 - 4 - 3", 3},   {"--5", 5},
        {"0 ** 0", 1},       {"0x1F + 1_000 + 1e3", 2031}, {"007.5", 7.5}, {"12 / 3 / 2", 2},
        {"0xd1", 209},       {"0o17 + 0b101", 20}, {"5.", 5},             {".5", 0.5},
        {"2.5E-2", 0.025},   {"00", 0},            {"1 / 1e400", 0},      {"çap * 2", 6},
        {"\n(d1 +\n 1)  # yorum\n\n", 51},         {"d1 # not", 50},      {"0x_FF", 255},
    };
    for (const auto& s : tablo) EXPECT_DOUBLE_EQ(hesapla(s.metin, D), s.deger) << s.metin;
    EXPECT_DOUBLE_EQ(hesapla(2.5, D), 2.5);
}

TEST(Ifade, Hatalar) {
    const std::string ok = "Denklem okunamadı: ", ds = "Desteklenmeyen ifade: ", sb = "Denklemde sıfıra bölme: ",
                      hs = "Denklem hesaplanamadı (tanımsız ya da çok büyük): ";
    const struct {
        std::string metin, mesaj;
    } tablo[] = {
        {"07", ok + "07"},
        {"2d1", ok + "2d1"},
        {"2 d1", ok + "2 d1"},
        {"sqrt d1", ok + "sqrt d1"},
        {"1,5,2", ok + "1,5,2"},
        {"", ok},
        {" d1", ok + " d1"},
        {"\td1", ok + "\td1"},
        {"d1 × 2", ok + "d1 × 2"},
        {"d1²", ok + "d1²"},
        {"d1 = 2", ok + "d1 = 2"},
        {"(d1", ok + "(d1"},
        {"d1)", ok + "d1)"},
        {"1__0", ok + "1__0"},
        {"1_", ok + "1_"},
        {"0x", ok + "0x"},
        {"d1\nd2", ok + "d1\nd2"},
        {"+5", ds + "+5"},
        {"d1 % 2", ds + "d1 % 2"},
        {"d1 ^ 2", ds + "d1 ^ 2"},
        {"d1 // 2", ds + "d1 // 2"},
        {"~d1", ds + "~d1"},
        {"d1 < 2", ds + "d1 < 2"},
        {"d1 and d2", ds + "d1 and d2"},
        {"not d1", ds + "not d1"},
        {"d1 if d2 else 1", ds + "d1 if d2 else 1"},
        {"cos(d1)", ds + "cos(d1)"},
        {"SQRT(4)", ds + "SQRT(4)"},
        {"sqrt()", ds + "sqrt()"},
        {"2(d1)", ds + "2(d1)"},
        {"2j", ds + "2j"},
        {"'a'", ds + "'a'"},
        {"d1.x", ds + "d1.x"},
        {"d1[0]", ds + "d1[0]"},
        {"[d1]", ds + "[d1]"},
        {"{d1: 2}", ds + "{d1: 2}"},
        {"lambda: 1", ds + "lambda: 1"},
        {"None", ds + "None"},
        {"D1", "Bilinmeyen parametre: D1"},
        {"q + 1 / 0", "Bilinmeyen parametre: q"},
        {"1 / 0 + q", sb + "1 / 0 + q"},
        {"d1 % 2 + 1 / 0", ds + "d1 % 2 + 1 / 0"},
        {"0 ** -1", sb + "0 ** -1"},
        {"0 / 0", sb + "0 / 0"},
        {"1 / -0.0", sb + "1 / -0.0"},
        {"sqrt(0 - 4)", hs + "sqrt(0 - 4)"},
        {"(0 - 8) ** 0,5", hs + "(0 - 8) ** 0,5"},
        {"10 ** 400", hs + "10 ** 400"},
        {"1e308 * 10", hs + "1e308 * 10"},
        {"1e400", hs + "1e400"},
        {"1" + std::string(400, '0'), hs + "1" + std::string(400, '0')},
        {"sqrt", "Bilinmeyen parametre: sqrt"},
    };
    for (const auto& s : tablo) EXPECT_EQ(hata_metni(s.metin), s.mesaj) << s.metin;
    // Without an error type of the caller: the general invalid-value error.
    EXPECT_THROW(hesapla("d1 +", D), std::invalid_argument);
}

TEST(Ifade, DerinVeUzunMetinOkunamaz) {
    // A recursive reader must refuse these with the language's own error
    // instead of running out of stack.
    const std::string ok = "Denklem okunamadı: ";
    for (const std::string& m : {std::string(100000, '(') + "1" + std::string(100000, ')'),
                                 std::string(100000, '-') + "5", std::string(50000, ' ') + "1",
                                 "1" + std::string(5000, '+') + "1"}) {
        const std::string h = hata_metni(m);
        EXPECT_EQ(h.substr(0, ok.size()), ok);
    }
    EXPECT_EQ(hata_metni(std::string(500, '-') + "5").substr(0, ok.size()), ok);
    // Ordinary nesting still works.
    EXPECT_DOUBLE_EQ(hesapla(std::string(50, '(') + "d1" + std::string(50, ')'), D), 50);
    EXPECT_DOUBLE_EQ(hesapla(std::string(50, '-') + "5", D), 5);
    EXPECT_EQ(adlar(std::string(100000, '(') + "d1"), (std::set<std::string>{"d1"}));
}

TEST(Ifade, Adlar) {
    using S = std::set<std::string>;
    EXPECT_EQ(adlar("d1 / 2 + d2"), (S{"d1", "d2"}));
    EXPECT_EQ(adlar("sqrt(d1)"), (S{"d1"}));
    EXPECT_EQ(adlar("50"), S{});
    EXPECT_EQ(adlar("50 mm"), (S{"mm"}));
    EXPECT_EQ(adlar("d1 % d2"), (S{"d1", "d2"}));
    EXPECT_EQ(adlar("cos(d1)"), (S{"cos", "d1"}));
    EXPECT_EQ(adlar("2d1"), (S{"d1"}));
    EXPECT_EQ(adlar("1e5 d7"), (S{"e5", "d7"}));
    EXPECT_EQ(adlar("çap / 2"), (S{"çap"}));
}
