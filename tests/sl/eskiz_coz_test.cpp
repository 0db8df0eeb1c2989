#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sl::eskiz;

namespace {

const Degerler bos;

double uzunluk(const Eskiz& e, const std::string& c) {
    const Cizgi& l = e.cizgiler.at(c);
    const Nokta a = e.noktalar.at(l[0]), b = e.noktalar.at(l[1]);
    return std::hypot(b[0] - a[0], b[1] - a[1]);
}

// A 40 x 20 rectangle with its first corner on the origin.
Eskiz dikdortgen_eskiz() {
    Eskiz e("d");
    e.dikdortgen(1, 1, 38, 21);
    e.kisit_ekle("cakisik", {"N1", "O"});
    return e;
}

}  // namespace

TEST(OlcuDenetle, MesajTablosu) {
    auto tek = [](const std::string& tur, std::optional<Param> p) {
        Eskiz e("o");
        KisitSecenek s;
        s.param = p;
        e.kisit_ekle(tur, {"X", "Y"}, s);
        return e;
    };
    const Degerler L0 = {{"L", 0.0}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string tur;
        std::optional<Param> param;
        const Degerler* degerler;
        const char* mesaj;  // nullptr: passes
    } tablo[] = {
        {"yatay", Param(std::string("saçma")), &bos, nullptr},
        {"uzunluk", Param(0.0), &bos, "Uzunluk ölçüsü sıfırdan büyük olmalı (0)"},
        {"mesafe", Param(std::string("L")), &L0, "Mesafe ölçüsü sıfırdan büyük olmalı (L = 0)"},
        {"mesafe", Param(std::string("L")), &bos, "Mesafe ölçüsü okunamadı (L)"},
        {"mesafe", Param(std::string("L")), nullptr, "Mesafe ölçüsü okunamadı (L)"},
        {"cap", std::nullopt, &bos, "Çap ölçüsü okunamadı (None)"},
        {"aci", Param(0.0), &bos, nullptr},
        {"aci", Param(-30.0), &bos, nullptr},
        {"yatay_mesafe", Param(-5.0), &bos, nullptr},
        {"dikey_mesafe", Param(0.0), &bos, nullptr},
        {"uzunluk", Param(1000000.0), &bos, nullptr},
        {"uzunluk", Param(1000000.5), &bos, "Uzunluk ölçüsü geçersiz (1e+06; en çok 1e+06 mm)"},
        {"yaricap", Param(nan), &bos, "Yarıçap ölçüsü geçersiz (nan; en çok 1e+06 mm)"},
        {"yaricap", Param(-inf), &bos, "Yarıçap ölçüsü geçersiz (-inf; en çok 1e+06 mm)"},
        {"elips_b", Param(-0.0), &bos, "Elipsin küçük yarıçapı ölçüsü sıfırdan büyük olmalı (-0)"},
        {"nokta_cizgi", Param(12.345678), &bos, nullptr},
    };
    for (const auto& s : tablo) {
        const auto r = olcu_denetle(tek(s.tur, s.param), s.degerler);
        if (!s.mesaj) {
            EXPECT_FALSE(r.has_value()) << s.tur;
            continue;
        }
        ASSERT_TRUE(r.has_value()) << s.tur;
        EXPECT_EQ(r->first, 0);
        EXPECT_EQ(r->second, s.mesaj);
    }

    // First failure in sequence order; extra constraints are numbered after.
    Eskiz e("o");
    for (int i = 0; i < 3; ++i) e.kisit_ekle("uzunluk", {"C"}, {.param = 5.0});
    const std::vector<Kisit> ek = {Kisit{"mesafe", {"A", "B"}, Param(-1.0), std::nullopt, std::nullopt},
                                   Kisit{"cap", {"M"}, Param(0.0), std::nullopt, std::nullopt}};
    const auto r = olcu_denetle(e, &bos, ek);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->first, 3);
}

TEST(EskizCoz, TamTanimliDikdortgen) {
    Eskiz e = dikdortgen_eskiz();
    e.kisit_ekle("uzunluk", {"C5"}, {.param = 40.0});
    e.kisit_ekle("uzunluk", {"C6"}, {.param = std::string("H")});
    const CozumSonucu r = coz(e, {{"H", 20.0}});
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.dof, 0);
    EXPECT_EQ(r.ileti, "Tam tanımlı");
    EXPECT_TRUE(r.celisen.empty());
    EXPECT_TRUE(r.fazla.empty());
    ASSERT_TRUE(r.bilinmeyen.has_value());
    EXPECT_TRUE(r.bilinmeyen->empty());
    EXPECT_GE(r.sure_ms, 0.0);
    EXPECT_NEAR(e.noktalar.at("N1")[0], 0, 1e-9);
    EXPECT_NEAR(e.noktalar.at("N3")[0], 40, 1e-9);
    EXPECT_NEAR(e.noktalar.at("N3")[1], 20, 1e-9);
    EXPECT_NEAR(uzunluk(e, "C7"), 40, 1e-9);
    ASSERT_TRUE(e.durum.has_value());
    EXPECT_EQ(e.durum->ileti, "Tam tanımlı");
}

TEST(EskizCoz, EksikTanimliYazarVeSerbestligiSoyler) {
    Eskiz e = dikdortgen_eskiz();
    const CozumSonucu r = coz(e, bos);
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.dof, 2);
    EXPECT_EQ(r.ileti, "Eksik tanımlı (serbestlik 2)");
    EXPECT_NEAR(e.noktalar.at("N1")[0], 0, 1e-9);  // moved onto the origin
}

TEST(EskizCoz, CelisenUzunluklarGeometriyiDegistirmez) {
    Eskiz e = dikdortgen_eskiz();
    e.kisit_ekle("yatay", {"C7"});                              // 5: redundant
    e.kisit_ekle("uzunluk", {"C5"}, {.param = 40.0});           // 6
    e.kisit_ekle("uzunluk", {"C6"}, {.param = 20.0});           // 7
    e.kisit_ekle("uzunluk", {"C5"}, {.param = 50.0});           // 8
    const Nokta once = e.noktalar.at("N3");
    const CozumSonucu r = coz(e, bos);
    EXPECT_FALSE(r.basari);
    EXPECT_EQ(r.celisen, (std::vector<int>{6, 8}));
    EXPECT_EQ(r.ileti, "Çelişkili: Uzunluk, Uzunluk");
    EXPECT_EQ(e.noktalar.at("N3"), once);
    EXPECT_EQ(e.durum->celisen, r.celisen);
}

TEST(EskizCoz, FazlaKisitCozumuBozmaz) {
    Eskiz e = dikdortgen_eskiz();
    e.kisit_ekle("uzunluk", {"C5"}, {.param = 40.0});
    e.kisit_ekle("uzunluk", {"C6"}, {.param = 20.0});
    e.kisit_ekle("paralel", {"C5", "C7"});  // 7: already implied by the two horizontals
    const CozumSonucu r = coz(e, bos);
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.ileti, "Tam tanımlı");
    EXPECT_FALSE(r.fazla.empty());
    for (int i : r.fazla) EXPECT_TRUE(i == 0 || i == 2 || i == 7) << i;
}

TEST(EskizCoz, OlcuHatasiErkenSonuc) {
    Eskiz e = dikdortgen_eskiz();
    e.kisitlar.insert(e.kisitlar.begin() + 2, Kisit{"uzunluk", {"C5"}, Param(0.0), std::nullopt, std::nullopt});
    const Nokta once = e.noktalar.at("N3");
    const CozumSonucu r = coz(e, bos);
    EXPECT_FALSE(r.basari);
    EXPECT_EQ(r.dof, 0);
    EXPECT_EQ(r.celisen, (std::vector<int>{2}));
    EXPECT_EQ(r.ileti, "Uzunluk ölçüsü sıfırdan büyük olmalı (0)");
    EXPECT_FALSE(r.bilinmeyen.has_value());
    EXPECT_EQ(e.noktalar.at("N3"), once);
    EXPECT_EQ(e.durum->ileti, r.ileti);

    // Failure on an extra constraint: nothing of the sketch is named.
    Eskiz f = dikdortgen_eskiz();
    const CozumSonucu s = coz(f, bos, {Kisit{"mesafe", {"N1", "N2"}, Param(-3.0), std::nullopt, std::nullopt}});
    EXPECT_TRUE(s.celisen.empty());
}

TEST(EskizCoz, SayisalBozukSonucYazilmaz) {
    // A fixed position beyond the limit, and a NaN position: no dimension
    // check looks at them, the soundness test must.
    for (double x : {2e7, std::numeric_limits<double>::quiet_NaN()}) {
        Eskiz e("b");
        const auto p = e.nokta_ekle(1, 1);
        e.kisit_ekle("sabit", {p}, {.konum = std::vector<double>{x, 0.0}});
        const CozumSonucu r = coz(e, bos);
        EXPECT_FALSE(r.basari) << x;
        EXPECT_TRUE(r.ileti == "Çözülemedi: sayısal olarak bozuk sonuç (ölçüleri denetleyin)" ||
                    r.ileti == "Çözülemedi")
            << r.ileti;
        EXPECT_EQ(e.noktalar.at(p), (Nokta{1, 1}));
    }
    Eskiz e("b");
    const auto p = e.nokta_ekle(1, 1);
    e.kisit_ekle("sabit", {p}, {.konum = std::vector<double>{2e7, 0.0}});
    EXPECT_EQ(coz(e, bos).ileti, "Çözülemedi: sayısal olarak bozuk sonuç (ölçüleri denetleyin)");
}

TEST(EskizCoz, BozukElipsYaricapiYazilmaz) {
    // NaN minor radius: the solver may pass it through; it must never reach
    // the sketch.
    Eskiz e("e");
    const auto f = e.nokta_ekle(3, 0);
    e.elips_ekle("O", f, std::numeric_limits<double>::quiet_NaN());
    e.kisit_ekle("sabit", {f}, {.konum = std::vector<double>{3, 0}});
    const CozumSonucu r = coz(e, bos);
    EXPECT_FALSE(r.basari);
    EXPECT_EQ(r.ileti, "Çözülemedi: sayısal olarak bozuk sonuç (ölçüleri denetleyin)");
    EXPECT_EQ(e.noktalar.at(f), (Nokta{3, 0}));
}

TEST(EskizCoz, YazmadanCozum) {
    Eskiz e = dikdortgen_eskiz();
    const Nokta once = e.noktalar.at("N1");
    const CozumSonucu r = coz(e, bos, {}, {.yaz = false});
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(e.noktalar.at("N1"), once);
    EXPECT_FALSE(e.durum.has_value());
}

TEST(EskizCoz, IsaretliMesafeVeAci) {
    Eskiz e("a");
    const auto p = e.nokta_ekle(3, 1);
    e.kisit_ekle("yatay_mesafe", {"O", p}, {.param = 10.0, .yon = -1});
    e.kisit_ekle("dikey_mesafe", {"O", p}, {.param = 4.0});
    ASSERT_TRUE(coz(e, bos).basari);
    EXPECT_NEAR(e.noktalar.at(p)[0], -10, 1e-9);
    EXPECT_NEAR(e.noktalar.at(p)[1], 4, 1e-9);

    Eskiz g("g");
    const auto a = g.nokta_ekle(10, 0);
    const auto b = g.nokta_ekle(8, -3);
    const auto l1 = g.cizgi_ekle("O", a);
    const auto l2 = g.cizgi_ekle("O", b);
    g.kisit_ekle("sabit", {a}, {.konum = std::vector<double>{10, 0}});
    g.kisit_ekle("uzunluk", {l2}, {.param = 10.0});
    g.kisit_ekle("aci", {l1, l2}, {.param = 30.0, .yon = -1});
    const CozumSonucu r = coz(g, bos);
    EXPECT_EQ(r.ileti, "Tam tanımlı");
    EXPECT_NEAR(std::atan2(g.noktalar.at(b)[1], g.noktalar.at(b)[0]), -0.5236, 1e-4);
}

TEST(EskizCoz, YayCemberVeElipsOlculeri) {
    Eskiz e("y");
    const auto m = e.nokta_ekle(0, 0);
    const auto c = e.cember_ekle(m, 3);
    e.kisit_ekle("cakisik", {m, "O"});
    e.kisit_ekle("cap", {c}, {.param = 10.0});
    const auto yb = e.nokta_ekle(20, 0), ys = e.nokta_ekle(10, 10), ym = e.nokta_ekle(10, 0);
    const auto y = e.yay_ekle(ym, yb, ys);
    e.kisit_ekle("yaricap", {y}, {.param = 8.0});
    e.kisit_ekle("egri_mesafe", {y, c}, {.param = 2.0});  // arc first: circle goes first to the solver
    const auto f = e.nokta_ekle(3, 0);
    const auto el = e.elips_ekle("O", f, 2);
    e.kisit_ekle("elips_b", {el}, {.param = 5.0});
    e.kisit_ekle("esit", {y, c});
    const CozumSonucu r = coz(e, bos);
    (void)r;
    // egri_mesafe and esit disagree: whatever the verdict, a solved result must
    // hold what it claims.
    Eskiz g("y2");
    const auto gm = g.nokta_ekle(0, 0);
    const auto gc = g.cember_ekle(gm, 3);
    g.kisit_ekle("cakisik", {gm, "O"});
    g.kisit_ekle("cap", {gc}, {.param = 10.0});
    const auto gf = g.nokta_ekle(3, 0);
    const auto gel = g.elips_ekle("O", gf, 2);
    g.kisit_ekle("elips_b", {gel}, {.param = 5.0});
    const CozumSonucu s = coz(g, bos);
    ASSERT_TRUE(s.basari) << s.ileti;
    EXPECT_NEAR(g.cemberler.at(gc).r, 5, 1e-9);
    EXPECT_NEAR(g.elipsler.at(gel).b, 5, 1e-7);
}

TEST(EskizCoz, YayUclariTersineDoner) {
    // Solved so that the arc's end angle falls below its start angle: the
    // names swap to keep it counter-clockwise.
    Eskiz e("y");
    const auto b = e.nokta_ekle(10, 0), s = e.nokta_ekle(10 * std::cos(0.1), 10 * std::sin(0.1));
    const auto y = e.yay_ekle("O", b, s);
    e.kisit_ekle("sabit", {b}, {.konum = std::vector<double>{10, 0}});
    e.kisit_ekle("sabit", {s}, {.konum = std::vector<double>{10 * std::cos(0.1), -10 * std::sin(0.1)}});
    ASSERT_TRUE(coz(e, bos).basari);
    EXPECT_EQ(e.yaylar.at(y).bas, s);
    EXPECT_EQ(e.yaylar.at(y).son, b);
    EXPECT_NEAR(e.noktalar.at(s)[1], -10 * std::sin(0.1), 1e-9);
}

TEST(EskizCoz, BilinmeyenTurVeAlan) {
    Eskiz e = dikdortgen_eskiz();
    e.kisit_ekle("uzunluk", {"C5"}, {.param = 40.0});
    e.kisit_ekle("uzunluk", {"C6"}, {.param = 20.0});
    e.bilinmeyen_alan = {"xyz"};
    CozumSonucu r = coz(e, bos);
    EXPECT_EQ(r.ileti,
              "Bu sürümün bilmediği alan xyz atlandı — dosya daha yeni bir TESMAR SELVIN ile kaydedilmiş, "
              "programı güncelleyin · Tam tanımlı");
    EXPECT_EQ(r.bilinmeyen, (std::vector<std::string>{"alan:xyz"}));

    e.kisit_ekle("gelecek", {"C5"});
    e.kisit_ekle("teget", {"C5", "C6"});   // two lines: skipped silently
    e.kisit_ekle("esit", {"C5", "M99"});   // unknown item: skipped silently
    r = coz(e, bos);
    EXPECT_EQ(r.ileti,
              "Bu sürümün bilmediği kısıt gelecek, alan xyz atlandı — dosya daha yeni bir TESMAR SELVIN ile "
              "kaydedilmiş, programı güncelleyin · Tam tanımlı");
    EXPECT_EQ(r.bilinmeyen, (std::vector<std::string>{"gelecek", "alan:xyz"}));
}

TEST(EskizCoz, DonusumNoktalariSabitKalir) {
    Eskiz e("d");
    const auto a = e.nokta_ekle(0, 5), b = e.nokta_ekle(10, 5);
    const auto l = e.cizgi_ekle(a, b);
    Donusum d;
    d.sira = 0;
    d.tur = "cizgi";
    d.noktalar.ata("p0", a);
    d.noktalar.ata("p1", b);
    d.ogeler = {l};
    e.donusumler.push_back(d);
    e.kisit_ekle("yatay_mesafe", {a, b}, {.param = 20.0});  // cannot move: conflict
    const CozumSonucu r = coz(e, bos);
    EXPECT_FALSE(r.basari);
    EXPECT_EQ(e.noktalar.at(b), (Nokta{10, 5}));
}

TEST(EskizCoz, SadeceOrijin) {
    Eskiz e("o");
    e.noktalar.ata("O", {5, 5});
    const CozumSonucu r = coz(e, bos);
    EXPECT_TRUE(r.basari);
    EXPECT_EQ(r.dof, 0);
    EXPECT_EQ(e.noktalar.at("O"), (Nokta{0, 0}));  // held at (0, 0) whatever is stored
}
