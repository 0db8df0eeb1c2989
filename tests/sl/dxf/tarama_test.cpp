#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <tuple>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

constexpr double PI = std::numbers::pi;

// The offset of a definition line split into its step along the line and across it.
std::pair<double, double> adim(const DesenCizgisi& c) {
    const double a = c.aci * PI / 180;
    return {c.ox * std::cos(a) + c.oy * std::sin(a), -c.ox * std::sin(a) + c.oy * std::cos(a)};
}

void ayni_cizgiler(const std::vector<DesenCizgisi>& a, const std::vector<DesenCizgisi>& b, const std::string& ne) {
    ASSERT_EQ(a.size(), b.size()) << ne;
    for (size_t i = 0; i < a.size(); ++i) {
        // Angles compare on the circle: 359.9999999 and 0 are one direction.
        const double fark = std::remainder(a[i].aci - b[i].aci, 360.0);
        EXPECT_NEAR(fark, 0, 1e-9) << ne << " " << i;
        EXPECT_NEAR(a[i].bx, b[i].bx, 1e-9) << ne << " " << i;
        EXPECT_NEAR(a[i].by, b[i].by, 1e-9) << ne << " " << i;
        EXPECT_NEAR(a[i].ox, b[i].ox, 1e-9) << ne << " " << i;
        EXPECT_NEAR(a[i].oy, b[i].oy, 1e-9) << ne << " " << i;
        ASSERT_EQ(a[i].kesikler.size(), b[i].kesikler.size()) << ne << " " << i;
        for (size_t k = 0; k < a[i].kesikler.size(); ++k) EXPECT_NEAR(a[i].kesikler[k], b[i].kesikler[k], 1e-9) << ne;
    }
}

// The standard set of predefined patterns of the CAD programs' pattern files.
const std::vector<std::string> STANDART = {
    "ANGLE", "ANSI31", "ANSI32", "ANSI33", "ANSI34", "ANSI35", "ANSI36", "ANSI37", "ANSI38",
    "AR-B816", "AR-B816C", "AR-B88", "AR-BRELM", "AR-BRSTD", "AR-CONC", "AR-HBONE", "AR-PARQ1", "AR-RROOF",
    "AR-RSHKE", "AR-SAND", "BOX", "BRASS", "BRICK", "BRSTONE", "CLAY", "CORK", "CROSS", "DASH", "DOLMIT", "DOTS",
    "EARTH", "ESCHER", "FLEX", "GOST_GLASS", "GOST_GROUND", "GOST_WOOD", "GRASS", "GRATE", "GRAVEL", "HEX", "HONEY",
    "HOUND", "INSUL", "ACAD_ISO02W100", "ACAD_ISO03W100", "ACAD_ISO04W100", "ACAD_ISO05W100", "ACAD_ISO06W100",
    "ACAD_ISO07W100", "ACAD_ISO08W100", "ACAD_ISO09W100", "ACAD_ISO10W100", "ACAD_ISO11W100", "ACAD_ISO12W100",
    "ACAD_ISO13W100", "ACAD_ISO14W100", "ACAD_ISO15W100", "LINE", "MUDST", "NET", "NET3", "PLAST", "PLASTI",
    "SACNCR", "SQUARE", "STARS", "STEEL", "SWAMP", "TRANS", "TRIANG", "ZIGZAG"};

TEST(DxfTarama, StandartDesenlerinHepsiVar) {
    const auto adlar = desen_adlari();
    EXPECT_EQ(std::set<std::string>(adlar.begin(), adlar.end()), std::set<std::string>(STANDART.begin(), STANDART.end()));
    std::vector<std::string> hepsi = STANDART;
    for (int n = 2; n <= 15; ++n) hepsi.push_back((n < 10 ? "ISO0" : "ISO") + std::to_string(n) + "W100");
    for (const auto& ad : hepsi) {
        EXPECT_TRUE(desen_var(ad)) << ad;
        for (bool metrik : {true, false}) {
            const auto cz = desen_cizgileri(ad, 1, 0, metrik);
            ASSERT_FALSE(cz.empty()) << ad;
            for (const auto& c : cz) {
                EXPECT_TRUE(c.aci >= 0 && c.aci < 360) << ad << " " << c.aci;
                // Each family must step across its lines, or it collapses into one line.
                EXPECT_GT(std::abs(adim(c).second), 1e-6) << ad;
                for (double v : {c.bx, c.by, c.ox, c.oy}) EXPECT_TRUE(std::isfinite(v)) << ad;
            }
        }
    }
    // The older ISO names give the same lines as the current ones.
    ayni_cizgiler(desen_cizgileri("ISO07W100"), desen_cizgileri("ACAD_ISO07W100"), "ISO07W100");
}

TEST(DxfTarama, BilinenDesenTanimlari) {
    // ANSI31: one family at 45°, 3.175 mm apart (1/8 inch), continuous.
    auto a = desen_cizgileri("ANSI31");
    ASSERT_EQ(a.size(), 1u);
    EXPECT_DOUBLE_EQ(a[0].aci, 45);
    EXPECT_EQ(a[0].bx, 0);
    EXPECT_EQ(a[0].by, 0);
    EXPECT_NEAR(adim(a[0]).first, 0, 1e-9);
    EXPECT_NEAR(adim(a[0]).second, 3.175, 1e-9);
    // As a HATCH stores it: the step turned with the line.
    EXPECT_NEAR(a[0].ox, -2.2450640303, 1e-10);
    EXPECT_NEAR(a[0].oy, 2.2450640303, 1e-10);
    EXPECT_TRUE(a[0].kesikler.empty());
    EXPECT_NEAR(adim(desen_cizgileri("ANSI31", 1, 0, false)[0]).second, 0.125, 1e-9);

    // NET: a horizontal and a vertical family, 3.175 apart.
    ayni_cizgiler(desen_cizgileri("NET"), {{0, 0, 0, 0, 3.175, {}}, {90, 0, 0, -3.175, 0, {}}}, "NET");

    // Dashed families: ANSI33's second line starts 1/8 inch across and is dashed.
    ayni_cizgiler(desen_cizgileri("ANSI33", 1, 0, false),
                  {{45, 0, 0, -0.176776695297, 0.176776695297, {}},
                   {45, 0.176776695, 0, -0.176776695297, 0.176776695297, {0.125, -0.0625}}},
                  "ANSI33");
    // AR-B816: 8 x 16 inch blocks, the vertical joints every other course.
    ayni_cizgiler(desen_cizgileri("AR-B816"), {{0, 0, 0, 0, 203.2, {}}, {90, 0, 0, -203.2, 203.2, {203.2, -203.2}}},
                  "AR-B816");

    // ISO02W100: dash 12, gap 3, lines 5 apart; a millimetre pattern in both sets.
    for (bool metrik : {true, false})
        ayni_cizgiler(desen_cizgileri("ISO02W100", 1, 0, metrik), {{0, 0, 0, 0, 5, {12, -3}}}, "ISO02W100");
    // ISO13W100: two families on the same lines, the second fills the dots in.
    ayni_cizgiler(desen_cizgileri("ACAD_ISO13W100"),
                  {{0, 0, 0, 0, 5, {12, -3, 12, -3, 0.5, -6.5}}, {0, 0, 0, 0, 5, {-33.5, 0.5, -3}}}, "ISO13W100");
}

TEST(DxfTarama, OlcekVeAciUygulanir) {
    // ANSI32 turned 90° at twice the size: the second line's base point turns too.
    auto b = desen_cizgileri("ANSI32", 2, 90);
    ASSERT_EQ(b.size(), 2u);
    for (const auto& c : b) {
        EXPECT_DOUBLE_EQ(c.aci, 135);
        EXPECT_NEAR(adim(c).second, 2 * 9.525, 1e-9);
        EXPECT_NEAR(adim(c).first, 0, 1e-9);
    }
    EXPECT_NEAR(b[1].bx, 0, 1e-9);
    EXPECT_NEAR(b[1].by, 2 * 0.176776695 * 25.4, 1e-9);
    // Dashes scale; angles stay in [0, 360).
    auto e = desen_cizgileri("ESCHER", 0.5, 350);
    EXPECT_DOUBLE_EQ(e[0].aci, 50);
    EXPECT_DOUBLE_EQ(e[1].aci, 170);
    EXPECT_NEAR(e[0].kesikler[0], 1.1 * 25.4 * 0.5, 1e-9);
    // The spacing of every family follows the scale.
    const auto bir = desen_cizgileri("GRAVEL"), uc = desen_cizgileri("GRAVEL", 3, 37);
    for (size_t i = 0; i < bir.size(); ++i)
        EXPECT_NEAR(adim(uc[i]).second, 3 * adim(bir[i]).second, 1e-6) << i;

    // The hatch stores what desen_cizgileri gives, with the name, scale and angle.
    auto belge = Belge::yeni();
    auto& h = belge->model().tarama_ekle();
    tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    tarama_desen(h, "ANSI37", 2, 30);
    EXPECT_EQ(h.metin("pattern_name"), "ANSI37");
    EXPECT_DOUBLE_EQ(h.sayi("pattern_scale"), 2);
    EXPECT_DOUBLE_EQ(h.sayi("pattern_angle"), 30);
    ayni_cizgiler(tarama_desen_cizgileri(h), desen_cizgileri("ANSI37", 2, 30), "ANSI37");
    tarama_desen(h, "ISO10W100", 1, 0);
    EXPECT_EQ(h.metin("pattern_name"), "ACAD_ISO10W100");
    // An inch pattern in an inch drawing.
    tarama_desen(h, "BRICK", 1, 0, false);
    ayni_cizgiler(tarama_desen_cizgileri(h),
                  {{0, 0, 0, 0, 0.25, {}}, {90, 0, 0, -0.5, 0, {0.25, -0.25}}, {90, 0.25, 0, -0.5, 0, {-0.25, 0.25}}},
                  "BRICK");
    EXPECT_EQ(tarama_yollari(h).size(), 1u);
}

TEST(DxfTarama, BilinmeyenDesenReddedilir) {
    auto b = Belge::yeni();
    auto& h = b->model().tarama_ekle();
    tarama_desen(h, "NET", 1, 0);
    for (const char* ad : {"YOK", "ansi31", "", "SOLID", "ISO99W100", "ACAD_ISO01W100", "AR-"}) {
        EXPECT_FALSE(desen_var(ad)) << ad;
        try {
            tarama_desen(h, ad, 1, 0);
            ADD_FAILURE() << ad;
        } catch (const DxfDegerHatasi& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Bilinmeyen tarama deseni: ") + ad);
        }
        EXPECT_THROW(desen_cizgileri(ad), DxfDegerHatasi) << ad;
    }
    EXPECT_THROW(desen_cizgileri("NET", 0), DxfDegerHatasi);
    EXPECT_THROW(desen_cizgileri("NET", -1), DxfDegerHatasi);
    EXPECT_THROW(desen_cizgileri("NET", 1, std::nan("")), DxfDegerHatasi);
    // A refused name leaves the fill as it was.
    EXPECT_EQ(h.metin("pattern_name"), "NET");
    EXPECT_EQ(desen_cizgi_sayisi(h), 2);
}

// Turning and scaling a hatch carries its stored lines along, also an inch
// pattern that the metric table would draw 25.4 times larger.
TEST(DxfTarama, DonusumSaklananDeseniTasir) {
    auto b = Belge::yeni();
    auto& h = b->model().tarama_ekle();
    tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    tarama_desen(h, "ANSI38", 1, 10, false);
    h.donustur(Matris44::olcek(2, 2, 2) * Matris44::z_donme(PI / 2) * Matris44::oteleme(5, 5));
    ayni_cizgiler(tarama_desen_cizgileri(h), desen_cizgileri("ANSI38", 2, 100, false), "ANSI38");
    EXPECT_NEAR(h.sayi("pattern_angle"), 100, 1e-9);
    EXPECT_NEAR(h.sayi("pattern_scale"), 2, 1e-12);
    EXPECT_EQ(h.tam("pattern_type"), 1);
    EXPECT_TRUE(h.var_mi("pattern_name") && h.metin("pattern_name") == "ANSI38");
}

// Hatches with several patterns pass the outside reader's audit, which reads
// back the same lines; its pattern renderer finds NET's two families 3.175
// apart, so the offsets mean what other programs take them to mean.
TEST(DxfTarama, EzdxfDesenleriOkurVeCizer) {
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const std::vector<std::tuple<std::string, double, double>> desenler = {
        {"NET", 1, 0},        {"ANSI31", 2, 15},     {"AR-CONC", 0.05, 0}, {"GRAVEL", 10, 30},
        {"ESCHER", 1, 45},    {"ISO13W100", 0.5, 0}, {"GOST_GLASS", 1, 0}, {"AR-HBONE", 0.1, 90},
        {"HONEY", 1, 0},      {"SWAMP", 2, 0}};
    for (const char* surum : {R2018, R2000}) {
        auto b = Belge::yeni(surum);
        double x = 0;
        for (const auto& [ad, olcek, aci] : desenler) {
            auto& h = b->model().tarama_ekle();
            tarama_cokgen_yolu_ekle(h, {{x + 1, 1, 0}, {x + 21, 1, 0}, {x + 21, 21, 0}, {x + 1, 21, 0}});
            tarama_desen(h, ad, olcek, aci);
            x += 30;
        }
        const auto yol = dxf_test::gecici_klasor() / (std::string("desenler_") + surum + ".dxf");
        b->kaydet(yol);
        auto [kod, cikti] = dxf_test::python_calistir(
            "import ezdxf, sys\n"
            "try:\n"
            "    from ezdxf.render import hatching\n"
            "except ImportError:\n"
            "    hatching = None\n"
            "doc = ezdxf.readfile(r'" + yol.string() + "')\n"
            "a = doc.audit()\n"
            "for e in a.errors: print('HATA', e.code, e.message)\n"
            "for h in doc.modelspace().query('HATCH'):\n"
            "    print('DESEN', h.dxf.pattern_name, len(h.pattern.lines))\n"
            "h = doc.modelspace().query('HATCH')[0]\n"
            "xs, ys = set(), set()\n"
            "if hatching is None: print('CIZICI_YOK')\n"
            "for p, q in (hatching.hatch_entity(h) if hatching else []):\n"
            "    if abs(p.x - q.x) < 1e-9: xs.add(round(p.x, 6))\n"
            "    if abs(p.y - q.y) < 1e-9: ys.add(round(p.y, 6))\n"
            "for ad, v in (('DIKEY', xs), ('YATAY', ys)):\n"
            "    v = sorted(v)\n"
            "    print(ad, len(v), '%.4f' % min((b - a for a, b in zip(v, v[1:])), default=0))\n"
            "sys.exit(1 if a.has_errors else 0)\n");
        EXPECT_EQ(kod, 0) << surum << "\n" << cikti;
        for (const auto& [ad, olcek, aci] : desenler) {
            std::string asil = ad.starts_with("ISO") ? "ACAD_" + ad : ad;
            const std::string satir = "DESEN " + asil + " " + std::to_string(desen_cizgileri(ad).size()) + "\n";
            EXPECT_NE(cikti.find(satir), std::string::npos) << surum << " " << satir << cikti;
        }
        // Lines at 3.175, 6.35 ... 19.05 inside the square from (1, 1) to (21, 21).
        if (cikti.find("CIZICI_YOK") != std::string::npos) continue;  // an ezdxf without the hatch renderer
        EXPECT_NE(cikti.find("DIKEY 6 3.1750"), std::string::npos) << cikti;
        EXPECT_NE(cikti.find("YATAY 6 3.1750"), std::string::npos) << cikti;
    }
}

}  // namespace
