// Reading: code pages, damaged files, strict versus recovering reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "sl/dxf/belge.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

// Builds DXF text from (code, value) pairs.
std::string dxf(std::initializer_list<std::pair<int, std::string>> etiketler) {
    std::string s;
    for (auto& [k, d] : etiketler) s += std::to_string(k) + "\n" + d + "\n";
    return s;
}

// A small R2000 file in cp1254: layer "Şİ" and a text "ğüş" as single bytes.
std::string cp1254_dosyasi() {
    return dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1254"},
                {9, "$HANDSEED"}, {5, "100"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {5, "2"}, {100, "AcDbSymbolTable"}, {70, "1"},
                {0, "LAYER"}, {5, "10"}, {100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"},
                {2, "\xDE\xDD"}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"},
                {0, "TEXT"}, {5, "20"}, {100, "AcDbEntity"}, {8, "\xDE\xDD"}, {100, "AcDbText"}, {10, "0.0"}, {20, "0.0"},
                {30, "0.0"}, {40, "2.5"}, {1, "\xF0\xFC\xFE"}, {100, "AcDbText"},
                {0, "ENDSEC"}, {0, "EOF"}});
}

TEST(DxfOkuma, KodSayfasiOkumaVeYazma) {
    auto b = Belge::metinden(cp1254_dosyasi());
    EXPECT_EQ(b->kodlama(), "cp1254");
    ASSERT_TRUE(b->katmanlar().var_mi("Şİ"));
    auto& t = *b->model().varliklar().at(0);
    EXPECT_EQ(t.metin("text"), "ğüş");
    EXPECT_EQ(t.metin("layer"), "Şİ");
    // Written back in the same single bytes; a character outside the page is escaped.
    t.ata("text", std::string("ğ€Ω"));
    const std::string yazilan = b->yaz();
    EXPECT_NE(yazilan.find("\n\xDE\xDD\n"), std::string::npos);
    EXPECT_NE(yazilan.find("\n\xF0\x80\\U+03A9\n"), std::string::npos);
    EXPECT_NE(yazilan.find("ANSI_1254"), std::string::npos);
    auto c = Belge::metinden(yazilan);
    EXPECT_EQ(unicode_coz(c->model().varliklar().at(0)->metin("text")), "ğ€Ω");
}

TEST(DxfOkuma, KodSayfasiSecimi) {
    auto b = Belge::yeni(R2000);
    EXPECT_EQ(b->kodlama(), "cp1252");
    b->katmanlar().ekle("Çatı");
    EXPECT_NE(b->yaz().find("\\U+0131"), std::string::npos);  // ı is not in cp1252
    b->kodlama_ata("cp1254");
    const std::string s = b->yaz();
    EXPECT_NE(s.find("ANSI_1254"), std::string::npos);
    EXPECT_NE(s.find("\xC7\x61t\xFD"), std::string::npos);
    EXPECT_THROW(b->kodlama_ata("cp9999"), DxfDegerHatasi);
    auto y = Belge::yeni();
    y->kodlama_ata("cp1254");  // R2007 and later stay UTF-8
    EXPECT_EQ(y->kodlama(), "utf8");
    y->katmanlar().ekle("Çatı");
    EXPECT_NE(y->yaz().find("Çatı"), std::string::npos);
}

TEST(DxfOkuma, UnicodeKacislari) {
    EXPECT_EQ(unicode_coz("A\\U+015Fb\\U+0130"), "Aşbİ");
    EXPECT_EQ(unicode_coz("\\U+D83D\\U+DE00"), "😀");
    EXPECT_EQ(unicode_coz("\\U+12"), "\\U+12");
    EXPECT_EQ(unicode_coz("\\U+zzzz"), "\\U+zzzz");
    std::string s;
    kod_sayfasina(s, "a😀", "cp1252");
    EXPECT_EQ(s, "a\\U+D83D\\U+DE00");
}

struct Bozuk {
    const char* ad;
    std::string veri;
    bool okunamaz;  // refused by both readers as "not DXF"
};

TEST(DxfOkuma, OkunamayanDosyalar) {
    const Bozuk durumlar[] = {
        {"boş", "", true},
        {"metin", "merhaba dünya\nbu bir çizim değil\n", true},
        {"ikili", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + "xxxx", true},
        {"tek satır", "0\n", true},
    };
    for (const auto& d : durumlar) {
        EXPECT_THROW(Belge::metinden(d.veri), DxfOkumaHatasi) << d.ad;
        EXPECT_THROW(Belge::kurtar_metinden(d.veri), DxfOkumaHatasi) << d.ad;
    }
    EXPECT_THROW(Belge::oku(dxf_test::gecici_klasor() / "yok.dxf"), DxfOkumaHatasi);
    EXPECT_THROW(Belge::oku(dxf_test::gecici_klasor()), DxfOkumaHatasi);
}

TEST(DxfOkuma, BozukYapiKesinOkuyucudaHataKurtaricidaRapor) {
    auto b = Belge::yeni();
    for (int i = 0; i < 20; ++i) b->model().cizgi_ekle({0, 0}, {double(i), 1});
    const std::string iyi = b->yaz();
    const size_t varliklar = iyi.find("ENTITIES");
    struct Durum {
        const char* ad;
        std::string veri;
    };
    std::string kesik = iyi.substr(0, iyi.find("LINE", iyi.find("LINE", varliklar) + 1) + 200);
    std::string kod = iyi;
    kod.replace(kod.find("\n 10\n", varliklar), 5, "\nx10\n");
    std::string sayi = iyi;
    sayi.replace(sayi.find("\n 11\n", varliklar) + 5, 1, "q");
    const Durum durumlar[] = {{"kesik dosya", kesik}, {"bozuk grup kodu", kod}, {"bozuk sayı", sayi}};
    for (const auto& d : durumlar) {
        try {
            Belge::metinden(d.veri);
            ADD_FAILURE() << d.ad << ": kesin okuyucu kabul etti";
        } catch (const DxfYapiHatasi& h) {
            EXPECT_GT(h.satir(), 0) << d.ad;
            EXPECT_NE(h.mesaj().find(std::to_string(h.satir())), std::string::npos) << h.mesaj();
        }
        auto r = Belge::kurtar_metinden(d.veri);
        EXPECT_TRUE(r.denetim.hata_var()) << d.ad;
        EXPECT_GE(r.belge->model().varliklar().size(), 2u) << d.ad;
        // What the recovering reader gives back is a sound drawing.
        EXPECT_NO_THROW(Belge::metinden(r.belge->yaz())) << d.ad;
    }
}

TEST(DxfOkuma, KurtariciOnarir) {
    // Duplicate handle, missing SEQEND, orphan ATTRIB, missing layer, no EOF.
    const std::string v = dxf({{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                               {0, "SECTION"}, {2, "ENTITIES"},
                               {0, "LINE"}, {5, "A1"}, {100, "AcDbEntity"}, {8, "YOK"}, {100, "AcDbLine"}, {10, "0"}, {20, "0"},
                               {30, "0"}, {11, "1"}, {21, "1"}, {31, "0"},
                               {0, "LINE"}, {5, "A1"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "0"}, {20, "0"},
                               {30, "0"}, {11, "2"}, {21, "2"}, {31, "0"},
                               {0, "ATTRIB"}, {5, "B1"}, {100, "AcDbEntity"}, {8, "0"},
                               {0, "INSERT"}, {5, "C1"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockReference"}, {66, "1"},
                               {2, "YOKBLOK"}, {10, "0"}, {20, "0"}, {30, "0"},
                               {0, "ATTRIB"}, {5, "C2"}, {100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"}, {1, "x"},
                               {0, "ENDSEC"}});
    EXPECT_THROW(Belge::metinden(v), DxfYapiHatasi);
    auto r = Belge::kurtar_metinden(v);
    auto& msp = r.belge->model();
    ASSERT_EQ(msp.varliklar().size(), 3u);
    EXPECT_NE(msp.varliklar()[0]->kulp(), msp.varliklar()[1]->kulp());
    ASSERT_TRUE(msp.varliklar()[2]->seqend());
    EXPECT_EQ(msp.varliklar()[2]->alt().size(), 1u);
    EXPECT_TRUE(r.belge->katmanlar().var_mi("YOK"));
    EXPECT_FALSE(r.denetim.duzeltmeler.empty());
    bool blok_hatasi = false;
    for (auto& h : r.denetim.hatalar) blok_hatasi |= h.mesaj.find("YOKBLOK") != std::string::npos;
    EXPECT_TRUE(blok_hatasi);
    auto c = Belge::metinden(r.belge->yaz());
    EXPECT_EQ(c->model().varliklar().size(), 3u);
}

TEST(DxfOkuma, R12KulpsuzDosya) {
    // Old files without handles get handles; entities with 67 go to paper space.
    const std::string v = dxf({{0, "SECTION"}, {2, "ENTITIES"},
                               {0, "LINE"}, {8, "0"}, {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"},
                               {0, "CIRCLE"}, {8, "0"}, {67, "1"}, {10, "0"}, {20, "0"}, {40, "1"},
                               {0, "ENDSEC"}, {0, "EOF"}});
    auto b = Belge::metinden(v);
    EXPECT_EQ(b->surum(), R12);
    ASSERT_EQ(b->model().varliklar().size(), 1u);
    ASSERT_TRUE(b->kagit());
    ASSERT_EQ(b->kagit()->varliklar().size(), 1u);
    EXPECT_NE(b->model().varliklar()[0]->kulp(), 0u);
    auto c = Belge::metinden(b->yaz());
    EXPECT_EQ(c->kagit()->varliklar().size(), 1u);
    EXPECT_EQ(c->yaz(), b->yaz());
}

}  // namespace

namespace {

// A cp1254 drawing with one TEXT; its lines end in `son`.
std::string tek_metin(const std::string& metin, const std::string& son) {
    std::string s;
    for (auto& [k, d] : std::initializer_list<std::pair<int, std::string>>{
             {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$DWGCODEPAGE"}, {3, "ANSI_1254"},
             {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {5, "20"}, {100, "AcDbEntity"},
             {8, "0"}, {100, "AcDbText"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {40, "2.5"}, {1, metin},
             {0, "ENDSEC"}, {0, "EOF"}})
        s += "  " + std::to_string(k) + son + d + son;
    return s;
}

}  // namespace

// A byte to decode or a stray CR is found wherever it lies in a value (at the
// start, inside, at the end, either side of a 16-byte step), with LF and with
// CRLF line ends, from text and from a file.
TEST(DxfOkuma, DegerdekiOzelBaytlarHerYerde) {
    const auto klasor = dxf_test::gecici_klasor();
    for (const std::string son : {"\n", "\r\n"})
        for (size_t once = 0; once <= 34; ++once)
            for (size_t sonra : {0, 1, 15, 16}) {
                const std::string a(once, 'a'), b(sonra, 'b');
                const std::pair<std::string, std::string> durumlar[] = {
                    {a + "\xF0" + b, a + "ğ" + b},  // decoded from the code page
                    {a + "\r" + b, a + " " + b},     // a CR inside a value becomes a blank
                    {a + b, a + b},                  // plain text stays as it is
                };
                for (const auto& [ham, beklenen] : durumlar) {
                    if (ham.empty() || ham.back() == '\r') continue;  // a CR at the end is a line end
                    const std::string veri = tek_metin(ham, son);
                    const auto yol = klasor / "m.dxf";
                    std::ofstream(yol, std::ios::binary) << veri;
                    for (const auto& bl : {Belge::metinden(veri), Belge::oku(yol)})
                        EXPECT_EQ(bl->model().varliklar().at(0)->metin("text"), beklenen)
                            << "önce " << once << ", sonra " << sonra << (son.size() == 2 ? ", CRLF" : "");
                }
            }
}

// Where a strict read of a large file stops (a bad code line near the end, a
// bad number midway) is where reading the same text in memory stops.
TEST(DxfOkuma, BuyukDosyadaHataYeri) {
    auto b = Belge::yeni();
    auto& msp = b->model();
    for (int i = 0; i < 20000; ++i) {
        const double x = i % 100, y = i / 100;
        switch (i % 4) {
        case 0: msp.cizgi_ekle({x, y}, {x + 5, y + 3}); break;
        case 1: msp.cember_ekle({x, y}, 2.5); break;
        case 2: msp.yazi_ekle("Kablo -W" + std::to_string(i) + " ğ", {{"insert", Vek3{x, y}}, {"height", 2.5}}); break;
        default: msp.lwpolyline_ekle({{x, y, 0, 0, 0}, {x + 4, y, 0, 0, 0.5}}, true); break;
        }
    }
    const std::string metin = b->yaz();
    ASSERT_GT(metin.size(), size_t{1} << 21);
    const auto yol = dxf_test::gecici_klasor() / "buyuk.dxf";
    auto yaz = [&](const std::string& s) { std::ofstream(yol, std::ios::binary) << s; };

    // A code line near the end made unreadable, and a radius midway that is no number.
    struct Durum {
        const char* ad;
        size_t kod;  // where the "\n" before the code line lies
        std::string yeni_kod, yeni_deger;
    };
    const Durum durumlar[] = {{"kod satırı sonda", metin.rfind("\n 10\n"), "xx", ""},
                              {"sayı ortada", metin.find("\n 40\n", metin.size() / 2), "", "abc"}};
    for (const Durum& d : durumlar) {
        ASSERT_NE(d.kod, std::string::npos);
        const size_t kod_sonu = metin.find('\n', d.kod + 1), deger_sonu = metin.find('\n', kod_sonu + 1);
        std::string veri = metin.substr(0, d.kod + 1);
        veri += d.yeni_kod.empty() ? metin.substr(d.kod + 1, kod_sonu - d.kod - 1) : d.yeni_kod;
        veri += "\n";
        veri += d.yeni_deger.empty() ? metin.substr(kod_sonu + 1, deger_sonu - kod_sonu - 1) : d.yeni_deger;
        veri += metin.substr(deger_sonu);
        // Errors name the code line.
        const long satir = static_cast<long>(std::count(metin.begin(), metin.begin() + static_cast<std::ptrdiff_t>(d.kod) + 1, '\n')) + 1;
        yaz(veri);
        for (int kaynak = 0; kaynak < 2; ++kaynak) {
            try {
                if (kaynak == 0) Belge::oku(yol);
                else Belge::metinden(veri);
                ADD_FAILURE() << d.ad << ": okundu";
            } catch (const DxfYapiHatasi& h) {
                EXPECT_EQ(h.satir(), satir) << d.ad << (kaynak == 0 ? " (dosya)" : " (metin)");
            }
        }
    }
}
