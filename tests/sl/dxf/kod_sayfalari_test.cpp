// Multi-byte, DOS and Mac code pages: read into the right letters and written
// back in the same code page, byte for byte.
#include <gtest/gtest.h>

#include "sl/dxf/belge.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

struct SayfaDurumu {
    const char* dwg;
    const char* bayt;   // the text as the file holds it
    const char* metin;  // the same text in UTF-8
    bool ezdxf_okur;    // ezdxf reads this page the same way
};

std::string cizim(const SayfaDurumu& d) {
    return std::string("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\n") + d.dwg +
           "\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 40\n2.5\n  1\n" +
           d.bayt + "\n  0\nENDSEC\n  0\nEOF\n";
}

class KodSayfalari : public ::testing::TestWithParam<SayfaDurumu> {};

}  // namespace

TEST_P(KodSayfalari, OkunurVeAyniSayfadaYazilir) {
    const auto& d = GetParam();
    auto b = Belge::metinden(cizim(d));
    EXPECT_EQ(b->model().varliklar().front()->metin("text"), d.metin);
    const std::string yazilan = b->yaz();
    EXPECT_NE(yazilan.find(std::string("$DWGCODEPAGE\n  3\n") + d.dwg + "\n"), std::string::npos);
    EXPECT_NE(yazilan.find(std::string("\n  1\n") + d.bayt + "\n"), std::string::npos);
    if (!d.ezdxf_okur || !dxf_test::ezdxf_var()) return;
    const auto yol = dxf_test::gecici_klasor() / (std::string("sayfa_") + d.dwg + ".dxf");
    b->kaydet(yol);
    auto [kod, cikti] = dxf_test::ezdxf_denetle(
        yol, "t = d.modelspace()[0].dxf.text\nprint('METIN', t.encode('utf8').hex())\n");
    EXPECT_EQ(kod, 0) << cikti;
    std::string hex;
    for (unsigned char c : std::string(d.metin)) {
        static const char* h = "0123456789abcdef";
        hex += h[c >> 4];
        hex += h[c & 15];
    }
    EXPECT_NE(cikti.find("METIN " + hex), std::string::npos) << cikti;
}

INSTANTIATE_TEST_SUITE_P(
    Dxf, KodSayfalari,
    ::testing::Values(SayfaDurumu{"ANSI_932", "\x93\xFA\x96\x7B\x8C\xEA", "日本語", true},
                      SayfaDurumu{"ANSI_936", "\xD6\xD0\xCE\xC4", "中文", true},
                      SayfaDurumu{"ANSI_949", "\xC7\xD1\xB1\xB9", "한국", true},
                      SayfaDurumu{"ANSI_950", "\xA4\xA4\xA4\xE5", "中文", true},
                      SayfaDurumu{"DOS932", "\x93\xFA\x96\x7B", "日本", true},
                      SayfaDurumu{"DOS850", "\x80\x81", "Çü", false},
                      SayfaDurumu{"MAC-ROMAN", "\x8E\x80", "éÄ", false},
                      SayfaDurumu{"ASCII", "abc", "abc", true},
                      SayfaDurumu{"UNDEFINED", "\xE9", "é", true}),
    [](const auto& i) {
        std::string ad = i.param.dwg;
        for (auto& c : ad)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return ad;
    });

TEST(KodSayfalariYazim, SayfadaOlmayanHarfKacisOlur) {
    // A letter the page lacks is written as its escape, never as garbage.
    auto b = Belge::metinden(cizim({"ANSI_932", "\x93\xFA", "日", true}));
    b->model().varliklar().front()->ata("text", std::string("日ş"));
    EXPECT_NE(b->yaz().find("\n  1\n\x93\xFA\\U+015F\n"), std::string::npos);
    EXPECT_FALSE(kod_sayfasinda_var("ş", "cp932"));
    EXPECT_TRUE(kod_sayfasinda_var("日", "cp932"));
    // A byte pair the page cannot read stays readable as single bytes.
    auto c = Belge::metinden(cizim({"ANSI_932", "\x85\x40", "", true}));
    EXPECT_FALSE(c->model().varliklar().front()->metin("text").empty());
}
