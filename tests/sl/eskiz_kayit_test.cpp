#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace sl::eskiz;
using Json = nlohmann::ordered_json;

TEST(EskizKayit, YeniEskizVeAdlar) {
    Eskiz e("a");
    EXPECT_EQ(e.noktalar.size(), 1u);
    EXPECT_EQ(e.noktalar.at("O"), (Nokta{0, 0}));
    EXPECT_EQ(e.sayac, 0);
    EXPECT_EQ(e.nokta_ekle(1, 2), "N1");
    EXPECT_EQ(e.cizgi_ekle("O", "N1"), "C2");
    EXPECT_EQ(e.cember_ekle("N1", 3), "M3");

    // Names in use are skipped, never reused.
    Eskiz f("b");
    f.noktalar.ata("N1", {0, 0});
    f.noktalar.ata("N2", {0, 0});
    EXPECT_EQ(f.nokta_ekle(0, 0), "N3");
    EXPECT_EQ(f.sayac, 3);
    EXPECT_EQ(f.cizgi_ekle("N1", "N2"), "C4");
}

TEST(EskizKayit, SplineEkle) {
    Eskiz e("a");
    std::vector<std::string> k = {"N1", "N2", "N3"};
    try {
        e.spline_ekle(k, 3);
        FAIL();
    } catch (const std::invalid_argument& h) {
        EXPECT_STREQ(h.what(), "3. derece spline için en az 4 nokta gerekli");
    }
    EXPECT_EQ(e.sayac, 0);  // the failed call took no name
    k.push_back("N4");
    EXPECT_EQ(e.spline_ekle(k, 3), "S1");
    k[0] = "X";
    EXPECT_EQ(e.splinelar.at("S1").kutuplar[0], "N1");
}

TEST(EskizKayit, YardimciVeKisit) {
    Eskiz e("a");
    EXPECT_TRUE(e.yardimci_yap("C2"));
    EXPECT_FALSE(e.yardimci_yap("C2"));
    EXPECT_FALSE(e.yardimci_yap("C9", false));
    EXPECT_FALSE(e.yardimci.count("C9"));

    EXPECT_EQ(e.kisit_ekle("mesafe", {"N1", "N2"}, {.param = 0.0}), 0);
    EXPECT_EQ(e.kisitlar[0].param, std::optional<Param>(0.0));
    EXPECT_EQ(e.kisit_ekle("mesafe", {"N1", "N2"}, {.yon = -1}), 1);
    EXPECT_FALSE(e.kisitlar[1].param.has_value());
    EXPECT_FALSE(e.kisitlar[1].yon.has_value());  // yon only for signed kinds
    EXPECT_EQ(e.kisit_ekle("aci", {"C1", "C2"}, {.param = 30.0}), 2);
    EXPECT_EQ(e.kisitlar[2].yon, std::optional<int>(1));
}

TEST(EskizKayit, Dikdortgen) {
    Eskiz e("a");
    auto [p, c] = e.dikdortgen(0, 0, 40, 20);
    EXPECT_EQ(p, (std::vector<std::string>{"N1", "N2", "N3", "N4"}));
    EXPECT_EQ(c, (std::vector<std::string>{"C5", "C6", "C7", "C8"}));
    EXPECT_EQ(e.noktalar.at("N3"), (Nokta{40, 20}));
    EXPECT_EQ(e.cizgiler.at("C8"), (Cizgi{"N4", "N1"}));
    ASSERT_EQ(e.kisitlar.size(), 4u);
    EXPECT_EQ(e.kisitlar[0].tur, "yatay");
    EXPECT_EQ(e.kisitlar[1].tur, "dikey");
    EXPECT_EQ(e.kisitlar[3].ogeler, (std::vector<std::string>{"C8"}));
}

TEST(EskizDosya, YeniEskizinAnahtarlari) {
    Eskiz e("a");
    const Json d = e.sozluk();
    std::vector<std::string> anahtarlar;
    for (const auto& [k, _] : d.items()) anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"tur", "ad", "duzlem", "kaydirma", "noktalar", "cizgiler",
                                                    "cemberler", "yaylar", "yardimci", "kisitlar", "bastirildi",
                                                    "sayac"}));
    EXPECT_EQ(d.dump(), R"({"tur":"eskiz","ad":"a","duzlem":"XY","kaydirma":0.0,"noktalar":{"O":[0.0,0.0]},)"
                        R"("cizgiler":{},"cemberler":{},"yaylar":{},"yardimci":[],"kisitlar":[],)"
                        R"("bastirildi":false,"sayac":0})");
    e.elips_ekle("O", "O", 2);
    const Json d2 = e.sozluk();
    EXPECT_TRUE(d2.contains("elipsler"));
    EXPECT_FALSE(d2.contains("splinelar"));
    EXPECT_FALSE(d2.contains("donusumler"));
}

TEST(EskizDosya, GidisDonusIcerigiKorur) {
    Eskiz e("parça", std::string("XZ"), 5.0);
    e.dikdortgen(0, 0, 40, 20);
    e.nokta_ekle(7, 8);
    const std::string m = e.nokta_ekle(20, 10);
    e.cember_ekle(m, 4);
    e.yay_ekle(m, "N1", "N2");
    e.elips_ekle(m, "N9", 3);
    e.spline_ekle({"N1", "N2", "N3", "N4"});
    for (const char* y : {"N10", "N9", "C5", "M3"}) e.yardimci.insert(y);
    e.kisit_ekle("uzunluk", {"C5"}, {.param = std::string("L")});
    e.kisit_ekle("sabit", {"N1"}, {.konum = std::vector<double>{0, 0}});
    e.kisit_ekle("aci", {"C5", "C6"}, {.param = 90.0, .yon = -1});
    e.bastirildi = true;
    Donusum d;
    d.sira = 2;
    d.tur = "cizgi";
    d.noktalar.ata("p0", "N1");
    d.noktalar.ata("p1", "N2");
    d.ogeler = {"C5"};
    d.imza = std::vector<std::string>{"cizgi", "yay", "cizgi"};
    d.ek["not"] = "kalsın";
    e.donusumler.push_back(d);

    const Json form = e.sozluk();
    EXPECT_EQ(form["yardimci"], (Json{"C5", "M3", "N10", "N9"}));
    // Through JSON text, as an owner would store it.
    const Eskiz g = Eskiz::sozlukten(Json::parse(form.dump()));
    EXPECT_EQ(g.sozluk(), form);
    EXPECT_EQ(g.noktalar, e.noktalar);
    EXPECT_EQ(g.kisitlar, e.kisitlar);
    EXPECT_EQ(g.donusumler, e.donusumler);
    EXPECT_EQ(g.yardimci, e.yardimci);
    EXPECT_EQ(g.sayac, e.sayac);
    EXPECT_TRUE(g.bastirildi);
    EXPECT_FALSE(g.durum.has_value());
    EXPECT_FALSE(g.cerceve.has_value());
    EXPECT_TRUE(g.bilinmeyen_alan.empty());
}

TEST(EskizDosya, EksikVeBilinmeyenAlanlar) {
    Json d = {{"renk", 1},       {"ad", "a"},       {"duzlem", "XY"},  {"kaydirma", 0},
              {"noktalar", Json::object({{"N1", {1, 2}}})}, {"cizgiler", Json::object()},
              {"cemberler", Json::object()}, {"kisitlar", Json::array()}, {"etiket", "x"}};
    const Eskiz e = Eskiz::sozlukten(d);
    EXPECT_EQ(e.bilinmeyen_alan, (std::vector<std::string>{"etiket", "renk"}));
    EXPECT_FALSE(e.noktalar.icerir("O"));  // no origin in the form, none in the sketch
    EXPECT_TRUE(e.yaylar.empty());
    EXPECT_EQ(e.sayac, 0);
    EXPECT_FALSE(e.bastirildi);
    EXPECT_FALSE(e.sozluk().contains("renk"));

    d.erase("kisitlar");
    try {
        Eskiz::sozlukten(d);
        FAIL();
    } catch (const AnahtarHatasi& h) {
        EXPECT_EQ(h.anahtar(), "kisitlar");
    }
    d["kisitlar"] = Json::array();
    d["noktalar"] = Json::array();
    EXPECT_THROW(Eskiz::sozlukten(d), std::invalid_argument);
}

// A sketch shared by the delete cases: two lines meeting at N2, an isolated
// line from O, a circle, an arc fillet, a free construction point.
static Eskiz silme_eskizi() {
    Eskiz e("s");
    const auto n1 = e.nokta_ekle(0, 10);    // N1
    const auto n2 = e.nokta_ekle(10, 10);   // N2
    const auto n3 = e.nokta_ekle(10, 0);    // N3
    e.cizgi_ekle(n1, n2);                   // C4
    e.cizgi_ekle(n2, n3);                   // C5
    const auto p = e.nokta_ekle(-5, -5);    // N6
    e.cizgi_ekle("O", p);                   // C7
    const auto m = e.nokta_ekle(30, 30);    // N8
    e.cember_ekle(m, 5);                    // M9
    e.nokta_ekle(50, 50);                   // N10 free
    e.yardimci.insert("N10");
    e.kisit_ekle("uzunluk", {"C4"}, {.param = 10.0});      // 0
    e.kisit_ekle("mesafe", {"N8", "N1"}, {.param = 5.0});  // 1
    e.kisit_ekle("yatay", {"C7"});                         // 2
    e.kisit_ekle("sabit", {"O"});                          // 3
    e.kisit_ekle("mesafe", {"N10", "N3"}, {.param = 1.0}); // 4
    return e;
}

TEST(EskizSil, Kademeler) {
    {
        Eskiz e = silme_eskizi();
        const Json once = e.sozluk();
        e.sil("O");
        EXPECT_EQ(e.sozluk(), once);
    }
    {  // corner point: both lines and both far ends go, with their constraints
        Eskiz e = silme_eskizi();
        e.sil("N2");
        for (const char* a : {"N1", "N2", "N3", "C4", "C5"})
            EXPECT_FALSE(e.noktalar.icerir(a) || e.cizgiler.icerir(a)) << a;
        ASSERT_EQ(e.kisitlar.size(), 2u);
        EXPECT_EQ(e.kisitlar[0].tur, "yatay");
        EXPECT_EQ(e.kisitlar[1].tur, "sabit");
    }
    struct Durum {
        const char* silinen;
        std::vector<std::string> giden, kalan;  // points
        size_t kisit;                           // constraints left
    };
    const Durum durumlar[] = {
        // isolated line from the origin: the line and its far end go, O stays
        {"C7", {"N6"}, {"O"}, 4},
        // one line of two: only its unshared end goes; the length of C4 and the distance to N1 go
        {"C4", {"N1"}, {"N2"}, 3},
        // a circle takes its centre and the distance from it
        {"M9", {"N8"}, {}, 4},
        // a free construction point: the point, its mark, its constraints
        {"N10", {"N10"}, {}, 4},
    };
    for (const auto& d : durumlar) {
        Eskiz e = silme_eskizi();
        e.sil(d.silinen);
        for (const auto& a : d.giden) {
            EXPECT_FALSE(e.noktalar.icerir(a)) << d.silinen << " " << a;
            EXPECT_FALSE(e.yardimci.count(a)) << d.silinen << " " << a;
        }
        for (const auto& a : d.kalan) EXPECT_TRUE(e.noktalar.icerir(a)) << d.silinen << " " << a;
        EXPECT_EQ(e.kisitlar.size(), d.kisit) << d.silinen;
    }
    {  // a name in no table only drops what names it
        Eskiz e = silme_eskizi();
        e.kisit_ekle("yatay", {"C99"});
        e.yardimci.insert("C99");
        e.sil("C99");
        EXPECT_EQ(e.kisitlar.size(), 5u);
        EXPECT_FALSE(e.yardimci.count("C99"));
    }
}

TEST(EskizSil, YayVeDonusumler) {
    Eskiz e("f");
    const auto a = e.nokta_ekle(0, 0), b = e.nokta_ekle(10, 0), c = e.nokta_ekle(10, 10);
    const auto l1 = e.cizgi_ekle(a, b);
    const auto l2 = e.cizgi_ekle(c, e.nokta_ekle(20, 20));
    const auto m = e.nokta_ekle(0, 10);
    const auto y = e.yay_ekle(m, b, c);
    Donusum d1{0, "cizgi", {}, {l1}, std::nullopt, Json::object()};
    Donusum d2{1, "cizgi", {}, {l2}, std::nullopt, Json::object()};
    e.donusumler = {d1, d2};
    e.sil(y);
    EXPECT_FALSE(e.noktalar.icerir(m));
    EXPECT_TRUE(e.noktalar.icerir(b));
    EXPECT_TRUE(e.noktalar.icerir(c));
    e.sil(l1);
    ASSERT_EQ(e.donusumler.size(), 1u);
    EXPECT_EQ(e.donusumler[0].sira, 1);
    EXPECT_FALSE(e.kullaniliyor("O"));
}

TEST(EskizBirlestir, Referanslar) {
    Eskiz e("b");
    const auto a = e.nokta_ekle(0, 0), b = e.nokta_ekle(10, 0);
    const auto l = e.cizgi_ekle(a, b);
    const auto y = e.yay_ekle(a, b, b);
    const auto s = e.spline_ekle({a, b, a, b}, 3);
    e.kisit_ekle("cakisik", {a, b});
    Donusum d{0, "cizgi", {{"p0", a}, {"p1", b}}, {l}, std::nullopt, Json::object()};
    e.donusumler.push_back(d);
    e.yardimci.insert(a);
    e.birlestir(a, b);
    EXPECT_EQ(e.cizgiler.at(l), (Cizgi{b, b}));  // zero length, kept
    EXPECT_EQ(e.yaylar.at(y).merkez, b);
    EXPECT_EQ(e.splinelar.at(s).kutuplar, (std::vector<std::string>{b, b, b, b}));
    EXPECT_EQ(e.kisitlar[0].ogeler, (std::vector<std::string>{b, b}));
    EXPECT_EQ(e.donusumler[0].noktalar.at("p0"), b);
    EXPECT_EQ(e.donusumler[0].ogeler, (std::vector<std::string>{l}));
    EXPECT_FALSE(e.noktalar.icerir(a));
    EXPECT_FALSE(e.yardimci.count(a));
    EXPECT_FALSE(e.yardimci.count(b));

    e.birlestir("O", b);  // the origin is never merged away
    EXPECT_TRUE(e.noktalar.icerir("O"));
    e.birlestir(b, "O");
    EXPECT_EQ(e.cizgiler.at(l), (Cizgi{"O", "O"}));
    EXPECT_FALSE(e.noktalar.icerir(b));
}

TEST(EskizGeometri, YayVeElips) {
    Eskiz e("g");
    const double r = 10, d170 = 170 * std::numbers::pi / 180;
    const auto b = e.nokta_ekle(r * std::cos(d170), r * std::sin(d170));
    const auto s = e.nokta_ekle(r * std::cos(-d170), r * std::sin(-d170));
    const auto y = e.yay_ekle("O", b, s);
    const YayBilgisi yb = e.yay_bilgisi(y);
    EXPECT_NEAR(yb.a0, 2.967, 1e-3);
    EXPECT_NEAR(yb.a1, 3.316, 1e-3);
    EXPECT_NEAR(yb.r, 10, 1e-12);
    EXPECT_EQ(e.yay_noktalari(y, 2).size(), 3u);

    const auto tam = e.yay_ekle("O", b, b);  // same direction: a full turn
    EXPECT_NEAR(e.yay_bilgisi(tam).a1 - e.yay_bilgisi(tam).a0, 2 * std::numbers::pi, 1e-12);
    EXPECT_THROW(e.yay_noktalari(y, 0), SifiraBolmeHatasi);

    const auto f = e.nokta_ekle(3, 0);
    const auto el = e.elips_ekle("O", f, 4);
    const ElipsBilgisi eb = e.elips_bilgisi(el);
    EXPECT_DOUBLE_EQ(eb.a, 5);
    const auto ornek = e.elips_noktalari(el);
    ASSERT_EQ(ornek.size(), 65u);
    EXPECT_NEAR(ornek.back()[0], ornek.front()[0], 1e-12);
    EXPECT_NEAR(ornek.front()[0], 5, 1e-12);
    EXPECT_THROW(e.yay_bilgisi("Y99"), AnahtarHatasi);

    // A loaded spline with too few poles is refused instead of dividing by zero.
    e.splinelar.ata("S9", Spline{{"O", "O", "O"}, 3});
    EXPECT_THROW(e.spline_noktalari("S9"), std::invalid_argument);
}

TEST(EskizOzet, SerbestNoktalarDeliklerOlculer) {
    Eskiz e("o");
    EXPECT_TRUE(e.serbest_noktalar().empty());
    EXPECT_TRUE(e.delik_merkezleri().empty());
    const auto p = e.nokta_ekle(1, 1);
    const auto v = e.nokta_ekle(2, 2);
    e.yardimci.insert(v);
    e.kisit_ekle("nokta_cizgi", {p, "C1"}, {.param = 3.0});
    const auto m = e.nokta_ekle(5, 5);
    e.cember_ekle(m, 3);
    e.cember_ekle(m, 5);
    const auto y = e.cember_ekle("O", 1);
    e.yardimci.insert(e.cember_ekle(e.nokta_ekle(9, 9), 2));
    (void)y;
    EXPECT_EQ(e.serbest_noktalar(), (std::vector<std::string>{p}));
    const auto dm = e.delik_merkezleri();
    ASSERT_EQ(dm.size(), 4u);
    EXPECT_EQ(dm[0], (std::pair<std::string, std::optional<double>>{p, std::nullopt}));
    EXPECT_EQ(dm[1].first, m);
    EXPECT_EQ(dm[2].first, m);
    EXPECT_EQ(dm[2].second, std::optional<double>(5.0));
    EXPECT_EQ(dm[3].first, "O");

    Eskiz k("k");
    k.kisit_ekle("yatay", {"C1"});
    k.kisit_ekle("uzunluk", {"C1"}, {.param = 2.0});
    k.kisit_ekle("cakisik", {"N1", "N2"});
    k.kisit_ekle("aci", {"C1", "C2"}, {.param = 2.0});
    const auto o = k.olculer();
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].first, 1);
    EXPECT_EQ(o[1].first, 3);
    EXPECT_EQ(o[1].second.tur, "aci");
}

TEST(EskizDuzlem, Cerceveler) {
    EXPECT_EQ(capraz({1, 0, 0}, {0, 1, 0}), (Vektor3{0, 0, 1}));
    EXPECT_EQ(capraz({0, 1, 0}, {1, 0, 0}), (Vektor3{0, 0, -1}));
    Eskiz xy("a");
    EXPECT_EQ(xy.uc_boyut({3, 4}, 0), (Vektor3{3, 4, 0}));
    EXPECT_EQ(xy.uc_boyut({3, 4}, 10), (Vektor3{3, 4, 10}));
    Eskiz xz("b", std::string("XZ"));
    const Cerceve c = xz.eksenler(10);
    EXPECT_EQ(c[0], (Vektor3{0, -10, 0}));
    EXPECT_EQ(c[2], (Vektor3{0, 0, 1}));
    EXPECT_EQ(xz.uc_boyut({3, 4}, 10), (Vektor3{3, -10, 4}));
    Eskiz yz("c", std::string("YZ"));
    EXPECT_EQ(yz.uc_boyut({3, 4}, 10), (Vektor3{10, 3, 4}));
    EXPECT_EQ(duzlem_adi(xz), "Ön düzlem (XZ)");
    EXPECT_THROW(Eskiz("d", std::string("xy")).eksenler(0), AnahtarHatasi);

    const Json yuz = {{"ozellik", "F1"}, {"yuz", "son"}};
    Eskiz f("Eskiz1", yuz);
    try {
        f.eksenler(0);
        FAIL();
    } catch (const std::runtime_error& h) {
        EXPECT_STREQ(h.what(), "Eskiz1: yüz çerçevesi hesaplanmadı");
    }
    f.cerceve = Cerceve{Vektor3{1, 2, 3}, Vektor3{1, 0, 0}, Vektor3{0, 1, 0}, Vektor3{0, 0, 1}};
    EXPECT_EQ(f.eksenler(5)[0], (Vektor3{1, 2, 8}));
    EXPECT_EQ(f.uc_boyut({3, 4}, 5), (Vektor3{4, 6, 8}));
    EXPECT_EQ(duzlem_adi(f), "F1 — son yüz");
}

TEST(EskizDuzlem, YuzAdlari) {
    auto duz = [](Json normal, Json nokta) {
        Json y = {{"ozellik", "F1"}, {"yuz", "duzlem"}};
        if (!normal.is_null()) y["normal"] = normal;
        if (!nokta.is_null()) y["nokta"] = nokta;
        return yuz_adi(y);
    };
    EXPECT_EQ(yuz_adi({{"ozellik", "F1"}, {"yuz", "bas"}}), "F1 — başlangıç yüzü");
    EXPECT_EQ(yuz_adi({{"ozellik", "F1"}, {"yuz", "L3"}}), "F1 — yan yüz (L3)");
    EXPECT_EQ(yuz_adi({{"ozellik", "R1"}, {"yuz", "referans"}}), "R1 (referans düzlemi)");
    const struct {
        Json normal, nokta;
        const char* ad;
    } tablo[] = {
        {{0, 0, -1}, {5, 5, -12.5}, "F1 — düz yüz (\u2212Z yönlü, z = -12,5)"},
        {{0, 1, 0}, {0, 30.25, 0}, "F1 — düz yüz (+Y yönlü, y = 30,25)"},
        {{0.6, 0.8, 0}, {0, 0, 0}, "F1 — eğik düz yüz"},
        {{0, 0, 2}, {0, 0, 0}, "F1 — eğik düz yüz"},
        {nullptr, {0, 0, 0}, "F1 — eğik düz yüz"},
        {{0, 0, 1 + 5e-10}, {0, 0, 1}, "F1 — düz yüz (+Z yönlü, z = 1)"},
        {{0, 0, 0.999999998}, {0, 0, 1}, "F1 — eğik düz yüz"},
        {{1, 1, 0}, {7, 0, 0}, "F1 — düz yüz (+X yönlü, x = 7)"},
        {{0, 0, 1}, nullptr, "F1 — düz yüz (+Z yönlü, z = 0)"},
        {{0, 0, 1}, {0, 0, -0.0004}, "F1 — düz yüz (+Z yönlü, z = 0)"},
        {{0, 0, 1}, {0, 0, 0.001}, "F1 — düz yüz (+Z yönlü, z = 0,001)"},
        {{0, 0, 1}, {0, 0, 100}, "F1 — düz yüz (+Z yönlü, z = 100)"},
        {{0, 0, 1}, {0, 0, 12.3456789}, "F1 — düz yüz (+Z yönlü, z = 12,346)"},
        {{0, 0, 1}, {0, 0, 1.5e6}, "F1 — düz yüz (+Z yönlü, z = 1,5e+06)"},
    };
    for (const auto& s : tablo) EXPECT_EQ(duz(s.normal, s.nokta), s.ad);
}

// Integer fields are read wide and range-checked: a value beyond the field is
// refused with the record's message, never wrapped into range.
TEST(EskizDosya, TamSayiAlanlariTasmaz) {
    const Json temel = {{"ad", "a"},
                        {"duzlem", "XY"},
                        {"kaydirma", 0},
                        {"noktalar", Json::object({{"N1", {0, 0}}, {"N2", {10, 0}}, {"N3", {0, 10}}, {"N4", {5, 5}}})},
                        {"cizgiler", Json::object({{"L1", {"N1", "N2"}}})},
                        {"cemberler", Json::object()},
                        {"kisitlar", Json::array({Json{{"tur", "aci"}, {"ogeler", {"L1", "L1"}}, {"param", 30.0}, {"yon", -1}}})},
                        {"splinelar", Json::object({{"S1", Json{{"kutuplar", {"N1", "N2", "N3", "N4"}}, {"derece", 3}}}})},
                        {"donusumler", Json::array({Json{{"sira", 2}, {"tur", "cizgi"}, {"noktalar", Json::object()},
                                                         {"ogeler", Json::array()}}})},
                        {"sayac", 7}};
    const Eskiz e = Eskiz::sozlukten(temel);
    EXPECT_EQ(e.kisitlar[0].yon, -1);
    EXPECT_EQ(e.sayac, 7);
    struct Durum {
        const char* yol;
        Json deger;
        std::string mesaj;
    };
    const std::vector<Durum> durumlar{
        {"/kisitlar/0/yon", 4294967295ULL, "eskiz biçimi bozuk: yon aralık dışında (4294967295)"},
        {"/kisitlar/0/yon", -2147483649LL, "eskiz biçimi bozuk: yon aralık dışında (-2147483649)"},
        {"/splinelar/S1/derece", 4294967299LL, "eskiz biçimi bozuk: derece aralık dışında (4294967299)"},
        {"/donusumler/0/sira", 4294967296LL, "eskiz biçimi bozuk: sira aralık dışında (4294967296)"},
        {"/donusumler/0/sira", 1e20, "eskiz biçimi bozuk: sira aralık dışında (1e+20)"},
        {"/sayac", 18446744073709551615ULL, "eskiz biçimi bozuk: sayac aralık dışında (18446744073709551615)"},
        {"/sayac", 9.3e18, "eskiz biçimi bozuk: sayac aralık dışında (9.3e+18)"},
        {"/sayac", 2.5, "eskiz biçimi bozuk: sayac tam sayı değil"},
    };
    for (const Durum& d : durumlar) {
        Json j = temel;
        j[Json::json_pointer(d.yol)] = d.deger;
        try {
            Eskiz::sozlukten(j);
            ADD_FAILURE() << d.yol << " kabul edildi";
        } catch (const std::invalid_argument& h) {
            EXPECT_EQ(h.what(), d.mesaj) << d.yol;
        }
    }
    Json buyuk = temel;
    buyuk["sayac"] = 9223372036854775807LL;
    EXPECT_EQ(Eskiz::sozlukten(buyuk).sayac, 9223372036854775807LL);
}
