// Painting a render cache: view, pens, curve chords, batches and dots, texts,
// highlight, preview lines; hatches with islands and blocks met deep first.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "yardimci.h"

using namespace sl::iki_boyut::cizici;
using belge_test::uygulama;
using sl::iki_boyut::belge::Belge;

namespace {

QImage tuval(int en = 200, int boy = 100) {
    QImage im(en, boy, QImage::Format_ARGB32);
    im.fill(Qt::black);
    return im;
}

}  // namespace

TEST(Gorunum, KutuEkranSigdirYakinlas) {
    Gorunum g;
    EXPECT_EQ(g.kutu(), (std::array<double, 4>{-400, -300, 400, 300}));
    EXPECT_EQ(g.ekrana(0, 0), (std::array<double, 2>{400, 300}));
    EXPECT_EQ(g.ekrana(-400, 300), (std::array<double, 2>{0, 0}));
    EXPECT_EQ(g.dunyaya(0, 600), (std::array<double, 2>{-400, -300}));
    g.sigdir(std::nullopt);
    EXPECT_EQ(g.merkez, (std::array<double, 2>{210, 148.5}));
    EXPECT_DOUBLE_EQ(g.olcek, 1.7142857142857142);
    g.sigdir(std::array<double, 4>{0, 0, 100, 0});
    EXPECT_EQ(g.merkez, (std::array<double, 2>{50, 0}));
    EXPECT_DOUBLE_EQ(g.olcek, 7.2);
    for (double pay : {0.5, 0.6}) {
        g.sigdir(std::nullopt, pay);
        EXPECT_EQ(g.olcek, 1.0);
    }
    Gorunum z;
    z.yakinlas(2, 400, 300);
    EXPECT_EQ(z.merkez, (std::array<double, 2>{0, 0}));
    Gorunum k;
    k.yakinlas(2, 0, 0);
    EXPECT_EQ(k.olcek, 2);
    EXPECT_EQ(k.merkez, (std::array<double, 2>{-200, 150}));
    EXPECT_EQ(k.dunyaya(0, 0), (std::array<double, 2>{-400, 300}));
    Gorunum s{{0, 0}, 1e9};
    s.yakinlas(10, 0, 0);
    EXPECT_EQ(s.olcek, 1e9);
    s.yakinlas(0, 0, 0);
    EXPECT_EQ(s.olcek, 1e-9);
    const double nan = std::nan("");
    EXPECT_EQ(gorunur({{10, 0, 12, 1}, {nan, 0, 1, 1}, {11, 0, 12, 1}}, 0, 0, 10, 10), (std::vector<char>{1, 0, 0}));
}

TEST(Kalemler, KalinlikRenkVeCizgiTuru) {
    struct {
        int64_t kal;
        double px, vars, ince, beklenen;
    } tablo[] = {{25, 4, 0.25, 0, 1.0}, {0, 4, 0.25, 0, 0.0}, {-3, 4, 0.25, 0, 1.0}, {-1, 4, 0.5, 0, 2.0},
                 {13, 4, 0.25, 1.0, 0.0}, {25, 4, 0.25, 1.0, 1.0}};
    for (const auto& t : tablo) EXPECT_EQ(kalinlik_px(t.kal, t.px, t.vars, t.ince), t.beklenen) << t.kal;

    Belge b;
    auto& m = b.doc->model();
    m.cizgi_ekle({0, 0}, {1, 0}, {{"color", int64_t{5}}, {"lineweight", int64_t{50}}, {"linetype", std::string("CENTER")}});
    m.cizgi_ekle({0, 0}, {1, 0});
    Onbellek o(b);
    Kalemci k{&o, KOYU().on, std::nullopt, 0.0, std::nullopt};
    const QPen mavi = k.kalem(o.cizgi_anahtar[0]);
    const auto c5 = sl::dxf::aci_rgb(5);
    EXPECT_EQ(mavi.color(), QColor(c5[0], c5[1], c5[2]));
    EXPECT_EQ(mavi.style(), Qt::DashDotLine);
    EXPECT_TRUE(mavi.isCosmetic());
    EXPECT_EQ(mavi.widthF(), 0.0);
    EXPECT_EQ(k.renk(o.cizgi_anahtar[1]), QColor(255, 255, 255));
    k.on = ACIK().on;
    EXPECT_EQ(k.renk(o.cizgi_anahtar[1]), QColor(0, 0, 0));
    k.tek_renk = QColor(1, 2, 3);
    EXPECT_EQ(k.renk(o.cizgi_anahtar[0]), QColor(1, 2, 3));
    k.kalinliklar = std::array<double, 3>{4.0, 0.25, 0.0};
    const QPen kalin = k.kalem(o.cizgi_anahtar[0]);
    EXPECT_EQ(kalin.widthF(), 2.0);
    EXPECT_EQ(kalin.capStyle(), Qt::RoundCap);
    EXPECT_EQ(k.kalem(o.cizgi_anahtar[1]).widthF(), 1.0);
    EXPECT_EQ(k.kalem(o.cizgi_anahtar[1]).capStyle(), Qt::SquareCap);
}

TEST(EgriParcalari, KirisSayilariVeKucukler) {
    // Full circles by pixel radius: the table's bounds take the lower count.
    struct {
        double rp;
        int n;
    } tablo[] = {{1, 8}, {4, 8}, {4.0001, 16}, {16, 16}, {64, 32}, {256, 64}, {1024, 128}, {1e6, 256}};
    for (const auto& t : tablo) {
        const auto p = egri_parcalari({{0, 0, t.rp}}, {0}, {360}, 1.0, 0, 0);
        ASSERT_EQ(p.kovalar.size(), 1u) << t.rp;
        EXPECT_EQ(p.kovalar[0].n, t.n) << t.rp;
        EXPECT_TRUE(p.kucuk.empty());
    }
    EXPECT_EQ(egri_parcalari({{0, 0, 1e5}}, {0}, {1}, 1.0, 0, 0).kovalar[0].n, 8);
    EXPECT_EQ(egri_parcalari({{0, 0, 1e6}}, {0}, {1}, 1.0, 0, 0).kovalar[0].n, 16);
    const auto ceyrek = egri_parcalari({{0, 0, 100}}, {0}, {90}, 1.0, 0, 0);
    EXPECT_EQ(ceyrek.kovalar[0].n, 16);
    EXPECT_EQ(ceyrek.kovalar[0].noktalar[0], QPointF(100, 0));
    EXPECT_EQ(ceyrek.kovalar[0].noktalar.size(), 32u);
    // Y flips: the top of a circle centred on the view's corner lies above it.
    const auto ust = egri_parcalari({{5, 5, 1}}, {90}, {180}, 2.0, 5, 5);
    EXPECT_NEAR(ust.kovalar[0].noktalar[0].y(), -2.0, 1e-12);
    const auto karisik = egri_parcalari({{0, 0, 0.99}, {0, 0, 100}, {0, 0, 0}, {0, 0, 2}}, {0, 0, 0, 0},
                                        {360, 360, 360, 360}, 1.0, 0, 0);
    EXPECT_EQ(karisik.kucuk, (std::vector<int64_t>{0, 2}));
    ASSERT_EQ(karisik.kovalar.size(), 2u);
    EXPECT_EQ(karisik.kovalar[0].satirlar, (std::vector<int64_t>{3}));
    EXPECT_EQ(karisik.kovalar[1].satirlar, (std::vector<int64_t>{1}));
}

TEST(Yazilar, PikselBoyutuSiniri) {
    EXPECT_EQ(yazi_piksel(10), 14);
    EXPECT_EQ(yazi_piksel(7.16), 10);
    EXPECT_EQ(yazi_piksel(6.5 * 0.716), 6);
    EXPECT_EQ(yazi_piksel(0.01), 1);
    // At the highest zoom a text's size is far beyond any font: painted without overflow.
    uygulama();
    Belge b;
    b.doc->model().yazi_ekle("A", {{"insert", sl::dxf::Vek3{0, 0}}, {"height", 2.5}});
    Onbellek o(b);
    QImage im = tuval();
    QPainter r(&im);
    Gorunum g{{0.5, 1}, 1e9, 200, 100};
    EXPECT_GT(yazi_piksel(2.5 * 1e9), YAZI_PIKSEL_SINIRI);
    EXPECT_EQ(ciz(r, o, g).yazi, 1);
}

TEST(Yazilar, SinirBoyVeSayi) {
    uygulama();
    Belge b;
    for (int i = 0; i < 5; ++i)
        b.doc->model().yazi_ekle("T" + std::to_string(i), {{"insert", sl::dxf::Vek3{i * 20.0, 0}}, {"height", i < 4 ? 3.0 : 2.9}});
    Onbellek o(b);
    QImage im = tuval();
    QPainter r(&im);
    Gorunum g{{50, 0}, 1.0, 200, 100};
    auto kalem = [](int64_t) { return QPen(Qt::white); };
    EXPECT_EQ(_yazilar(r, o, g, kalem), 4);  // 2.9 px is below 3
    EXPECT_EQ(_yazilar(r, o, g, kalem, 3.0, 2), 2);
    EXPECT_EQ(_yazilar(r, o, g, kalem, 3.0, 0), 0);
    EXPECT_EQ(_yazilar(r, o, g, kalem, 3.0, std::nullopt, [](int64_t, int64_t s) { return s != 1; }), 3);
}

TEST(Ciz, ParcaNoktaVeTekillestirme) {
    uygulama();
    // Pixel = world at scale 1 with the view's top-left at (0, 100).
    Gorunum g{{100, 50}, 1.0, 200, 100};
    auto pikselden = [](double px, double py) { return sl::dxf::Vek3{px, 100 - py}; };
    Belge b;
    auto& m = b.doc->model();
    m.cizgi_ekle(pikselden(50, 50), pikselden(50.6, 50.5));     // 1.1: a segment
    m.cizgi_ekle(pikselden(60, 50), pikselden(60.4, 50.5));     // 0.9: a dot
    m.cizgi_ekle(pikselden(10.2, 7.9), pikselden(10.3, 7.9));   // same pixel and key: one dot
    m.cizgi_ekle(pikselden(10.7, 7.1), pikselden(10.8, 7.1));
    m.cizgi_ekle(pikselden(10.7, 7.1), pikselden(10.8, 7.1), {{"color", int64_t{1}}});  // another key
    m.cember_ekle(pikselden(150, 50), 0.8);                      // a dot at its centre
    m.cember_ekle(pikselden(150, 50), 20);
    Onbellek o(b);
    QImage im = tuval();
    QPainter r(&im);
    const auto s = ciz(r, o, g);
    EXPECT_EQ(s.cizgi, 1 + 32);
    EXPECT_EQ(s.nokta, 4);
    r.end();
    // The higher key is drawn later, on top.
    EXPECT_EQ(im.pixelColor(10, 7), QColor(255, 0, 0));
    // Nothing in view: only the background.
    QImage bos = tuval();
    QPainter r2(&bos);
    const auto s2 = ciz(r2, o, Gorunum{{5000, 5000}, 1.0, 200, 100});
    EXPECT_EQ(s2.cizgi + s2.nokta + s2.yazi, 0);
    r2.end();
    EXPECT_EQ(bos.pixelColor(0, 0), KOYU().zemin);
}

TEST(Ciz, NoktaAnahtariCakismaz) {
    // Keys past 65536 once shared a pixel key with the next pixel row.
    uygulama();
    Gorunum g{{100, 50}, 1.0, 200, 100};
    Belge b;
    auto& m = b.doc->model();
    for (int64_t i = 0; i <= 65536; ++i) {
        const double y = i == 0 ? 100 - 1.5 : i == 65536 ? 100 - 0.5 : -1000;
        m.cizgi_ekle({0.5, y}, {0.6, y}, {{"true_color", i}});
    }
    Onbellek o(b);
    ASSERT_GT(o.anahtarlar().size(), 65536u);
    QImage im = tuval();
    QPainter r(&im);
    EXPECT_EQ(ciz(r, o, g).nokta, 2);
}

TEST(Ciz, AdaliTaramaDeligiBosKalir) {
    uygulama();
    Belge b;
    auto& h = b.doc->model().tarama_ekle({{"color", int64_t{1}}});
    sl::dxf::tarama_cokgen_yolu_ekle(h, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    sl::dxf::tarama_cokgen_yolu_ekle(h, {{30, 30}, {70, 30}, {70, 70}, {30, 70}});
    Onbellek o(b);
    ASSERT_EQ(o.dolgular.size(), 1u);
    QImage im = tuval(100, 100);
    QPainter r(&im);
    ciz(r, o, Gorunum{{50, 50}, 1.0, 100, 100});
    r.end();
    EXPECT_EQ(im.pixelColor(50, 50), KOYU().zemin);
    EXPECT_EQ(im.pixelColor(10, 50), QColor(255, 0, 0));
}

TEST(Ciz, GizliKatmanlarVeTekRenk) {
    uygulama();
    Belge b;
    b.doc->katmanlar().ekle("A", {});
    b.doc->model().cizgi_ekle({0, 50}, {100, 50}, {{"layer", std::string("A")}, {"color", int64_t{1}}});
    QImage im = tuval(100, 100);
    Gorunum g{{50, 50}, 1.0, 100, 100};
    {
        Onbellek o(b, 0.01, nullptr, nullptr, {}, false, true);
        QPainter r(&im);
        CizAyar a;
        a.gizli_katmanlar = {"A"};
        EXPECT_EQ(ciz(r, o, g, a).cizgi, 0);
        a.gizli_katmanlar.clear();
        a.tek_renk = QColor(0, 255, 0);
        a.zemin = false;
        EXPECT_EQ(ciz(r, o, g, a).cizgi, 1);
    }
    EXPECT_EQ(im.pixelColor(50, 50), QColor(0, 255, 0));
    // Not layer-keyed: the hidden list changes nothing.
    Onbellek d(b);
    QPainter r(&im);
    CizAyar a;
    a.gizli_katmanlar = {"A"};
    EXPECT_EQ(ciz(r, d, g, a).cizgi, 1);
}

TEST(Vurgula, SeciliOgelerKaydirmaylaCizilir) {
    uygulama();
    Belge b;
    auto& m = b.doc->model();
    m.cizgi_ekle({0, 0}, {5, 0});
    m.nokta_ekle({50, 50});
    Onbellek o(b);
    QImage im = tuval(100, 100);
    {
        QPainter r(&im);
        // The line's own box lies left of the view; moved by 10 it is drawn.
        Gorunum g{{14, 0}, 10.0, 120, 100};
        vurgula(r, o, g, {0}, 10, 0, QColor(0, 255, 0));
    }
    EXPECT_EQ(im.pixelColor(22, 50), QColor(0, 255, 0));  // world x 10.2
    QImage im2 = tuval(100, 100);
    {
        QPainter r(&im2);
        vurgula(r, o, Gorunum{{50, 50}, 1.0, 100, 100}, {1}, 0, 0, QColor(0, 255, 0));
    }
    // A 4 x 4 pixel square centred on the point.
    EXPECT_EQ(im2.pixelColor(48, 48), QColor(0, 255, 0));
    EXPECT_EQ(im2.pixelColor(50, 50), QColor(0, 0, 0));
}

TEST(DonusumCizgileri, AynaKutularVeSinir) {
    Belge b;
    auto& m = b.doc->model();
    m.cizgi_ekle({0, 0}, {1, 0});
    m.yay_ekle({2, 3}, 1, 0, 90);
    m.yazi_ekle("A", {{"insert", sl::dxf::Vek3{0, 0}}});
    m.yazi_ekle("B", {{"insert", sl::dxf::Vek3{10, 0}}});
    m.nokta_ekle({1, 1});
    Onbellek o(b);
    const std::array<std::array<double, 3>, 3> ayna{{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    const auto yay = donusum_cizgileri(o, {1}, ayna);
    ASSERT_EQ(yay.size(), 48u);
    EXPECT_NEAR(yay.front()[0], 3, 1e-12);
    EXPECT_NEAR(yay.front()[1], -3, 1e-12);
    EXPECT_NEAR(yay.back()[2], 2, 1e-12);
    EXPECT_NEAR(yay.back()[3], -4, 1e-12);
    const std::array<std::array<double, 3>, 3> bir{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const auto yazi = donusum_cizgileri(o, {2, 3}, bir);
    ASSERT_EQ(yazi.size(), 8u);
    const auto& k2 = o.k_yazi[0];
    const auto& k3 = o.k_yazi[1];
    EXPECT_EQ(yazi[0], (std::array<double, 4>{k2[0], k2[1], k2[2], k2[1]}));
    EXPECT_EQ(yazi[1], (std::array<double, 4>{k3[0], k3[1], k3[2], k3[1]}));
    EXPECT_EQ(yazi[2], (std::array<double, 4>{k2[2], k2[1], k2[2], k2[3]}));
    EXPECT_EQ(donusum_cizgileri(o, {0, 1}, bir, 48, 1).size(), 1u);
    EXPECT_TRUE(donusum_cizgileri(o, {0}, bir, 48, 0).empty());
    EXPECT_TRUE(donusum_cizgileri(o, {4, 99}, bir).empty());
}

TEST(Bloklar, DerindeIlkKarsilasilanBlokSonraTamYerlesir) {
    // B is first met at the depth limit (through a chain of 16 blocks), later at the top.
    Belge b;
    b.doc->blok_olustur("B").cizgi_ekle({0, 0}, {1, 0});
    for (int i = 16; i >= 1; --i) {
        auto& d = b.doc->blok_olustur("Z" + std::to_string(i));
        d.blok_ref_ekle(i == 16 ? "B" : "Z" + std::to_string(i + 1), {0, 0});
    }
    b.doc->model().blok_ref_ekle("Z1", {0, 0});
    b.doc->model().blok_ref_ekle("B", {100, 0});
    b.doc->model().varlik_ekle(sl::dxf::Varlik::yeni("INSERT", {{"name", std::string("YOK")}}));
    Onbellek o(b);
    ASSERT_EQ(o.cizgiler.size(), 1u);
    EXPECT_EQ(o.cizgiler[0], (std::array<double, 4>{100, 0, 101, 0}));
    EXPECT_EQ(o.gosterilemeyen_metni(), std::string(DERIN_BLOK) + " 1, tanımı olmayan blok (YOK) 1");
}

TEST(Bloklar, YenidenKullanilanBellekGosterilemeyenleriDeSoyler) {
    Belge b;
    auto& c = b.doc->blok_olustur("C");
    c.cizgi_ekle({0, 0}, {1, 0});
    c.varlik_ekle(sl::dxf::Varlik::yeni("INSERT", {{"name", std::string("YOK")}}));
    b.doc->blok_olustur("D").blok_ref_ekle("C", {0, 0});
    b.doc->model().blok_ref_ekle("D", {0, 0});
    b.doc->model().blok_ref_ekle("C", {5, 0});
    Onbellek o(b);
    EXPECT_EQ(o.gosterilemeyen_metni(), "tanımı olmayan blok (YOK) 1");
    Onbellek p(b, 0.01, &o);
    EXPECT_EQ(p._bloklar, o._bloklar);
    EXPECT_EQ(p.gosterilemeyen_metni(), "tanımı olmayan blok (YOK) 1");
    EXPECT_EQ(p.cizgiler, o.cizgiler);
}

TEST(Yazilar, YaziTipiDosyaAdiylaBulunur) {
    // Only the file name of a style's font counts; the folder the drawing names is never opened.
    uygulama();
    sl::dxf::Belge d;
    const struct {
        const char* dosya;
        const char* aile;
    } tablo[] = {{"DejaVuSans.ttf", "DejaVu Sans"},
                 {"/yok/olan/klasor/dejavusans.TTF", "DejaVu Sans"},
                 {"\\\\sunucu\\paylasim\\DejaVuSans-Bold.ttf", "DejaVu Sans"},
                 {"\\\\sunucu\\paylasim\\kotu.ttf", "Arial"},
                 {"txt.shx", "Arial"}};
    int i = 0;
    for (const auto& t : tablo) {
        auto s = d.yazi_stilleri().ekle("S" + std::to_string(i++), {{"font", std::string(t.dosya)}});
        EXPECT_EQ(yazi_ailesi(*s), t.aile) << t.dosya;
    }
}
