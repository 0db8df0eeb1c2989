// Layout printing: plot settings, viewports, preparation and the page drawn
// from a layout with two viewports made by ezdxf.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/sayfa_duzeni.h"
#include "sl/iki_boyut/yazdir.h"
#include "yardimci.h"
#include "yazdir_yardimci.h"

using namespace sl::iki_boyut::sayfa_duzeni;
using sl::dxf::Deger;
using sl::dxf::Vek3;
using sl::iki_boyut::belge::Belge;
namespace fs = std::filesystem;

namespace {

const char* const AYARLAR[] = {"plot_paper_units", "paper_width",   "paper_height",     "left_margin",
                               "bottom_margin",    "right_margin",  "top_margin",       "plot_rotation",
                               "plot_layout_flags", "standard_scale_type", "scale_numerator", "scale_denominator",
                               "plot_type",        "limmin",        "limmax",           "plot_window_x1",
                               "plot_window_y1",   "plot_window_x2", "plot_window_y2",  "plot_origin_x_offset",
                               "plot_origin_y_offset", "paper_size"};

// A paper layout holding only the given plot settings.
Ayar oku(const sl::dxf::Ozellikler& oz, const std::optional<Kutu>& kapsam = std::nullopt) {
    auto doc = sl::dxf::Belge::yeni();
    auto& lay = doc->duzen_olustur("L");
    auto* n = lay.duzen_nesnesi();
    for (const char* a : AYARLAR) n->sil(a);
    n->ata(oz);
    return ayar_oku(lay, kapsam);
}

sl::dxf::Ozellikler kagit(double w, double h, double sol, double alt, double sag, double ust) {
    return {{"paper_width", w}, {"paper_height", h}, {"left_margin", sol},
            {"bottom_margin", alt}, {"right_margin", sag}, {"top_margin", ust}};
}

sl::dxf::Ozellikler arti(sl::dxf::Ozellikler a, const sl::dxf::Ozellikler& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void yakin(const std::array<double, 2>& a, double x, double y) {
    EXPECT_NEAR(a[0], x, 1e-9);
    EXPECT_NEAR(a[1], y, 1e-9);
}

}  // namespace

TEST(CizimAyari, KagitYoksaA3YatayaSigdirilir) {
    for (double w : {0.0, 1.0, -5.0}) {
        const Ayar a = oku({{"paper_width", w}, {"paper_height", 297.0}});
        EXPECT_EQ(a.kagit, (std::pair{420.0, 297.0}));
        EXPECT_EQ(a.kagit_adi, "A3 yatay");
        EXPECT_FALSE(a.alan);
        ASSERT_EQ(a.uyarilar.size(), 1u);
        EXPECT_EQ(a.uyarilar[0],
                  "“L” sayfa düzeninde çizim ayarı yok — kâğıt alanının kapsamı A3 yatay kâğıda sığdırıldı");
        EXPECT_EQ(a.kenar, (std::array<double, 4>{0, 0, 0, 0}));
        EXPECT_EQ(a.s, 1.0);
    }
    const Ayar k = oku({}, Kutu{-100, 0, 300, 100});
    EXPECT_EQ(k.kenar, (std::array<double, 4>{10, 10, 10, 10}));
    EXPECT_DOUBLE_EQ(k.s, 1.0);
    yakin(k.koken, 110.0, 98.5);
}

TEST(CizimAyari, DonmeKenarlariDondurur) {
    struct Durum {
        int don;
        std::pair<double, double> kagit;
        std::array<double, 4> kenar;
    } durumlar[] = {{1, {420, 297}, {20, 5, 10, 15}}, {2, {297, 420}, {15, 20, 5, 10}},
                    {3, {420, 297}, {10, 15, 20, 5}}, {0, {297, 420}, {5, 10, 15, 20}},
                    {7, {297, 420}, {5, 10, 15, 20}}};
    for (const auto& d : durumlar) {
        const Ayar a = oku(arti(kagit(297, 420, 5, 10, 15, 20), {{"plot_rotation", int64_t{d.don}}}));
        EXPECT_EQ(a.kagit, d.kagit) << d.don;
        EXPECT_EQ(a.kenar, d.kenar) << d.don;
    }
    EXPECT_EQ(oku(kagit(100, 100, 60, 0, 40, 0)).kenar, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(oku(kagit(100, 100, 60, 0, 39.9, 0)).kenar, (std::array<double, 4>{60, 0, 39.9, 0}));
    EXPECT_EQ(oku(kagit(100, 100, -5, 1, 1, 1)).kenar[0], 0.0);
}

TEST(CizimAyari, OlcekKurallari) {
    const auto A = kagit(420, 297, 10, 10, 10, 10);
    struct Durum {
        sl::dxf::Ozellikler oz;
        double s;
        size_t uyari;
    } durumlar[] = {
        {{{"plot_paper_units", int64_t{0}}}, 25.4, 0},
        {{{"plot_paper_units", int64_t{0}}, {"plot_layout_flags", int64_t{16}}, {"standard_scale_type", int64_t{8}}},
         0.25 / 12 * 25.4, 0},
        {{{"plot_layout_flags", int64_t{16}}, {"standard_scale_type", int64_t{26}}}, 0.01, 0},
        {{{"standard_scale_type", int64_t{26}}, {"scale_denominator", 5.0}}, 0.2, 0},
        {{{"plot_layout_flags", int64_t{16}}, {"standard_scale_type", int64_t{33}}, {"scale_denominator", 4.0}}, 0.25, 0},
        {{{"scale_numerator", -1.0}}, 1.0, 1},
        {{{"scale_numerator", 0.0}, {"scale_denominator", 2.0}}, 0.5, 0},
    };
    for (const auto& d : durumlar) {
        const Ayar a = oku(arti(A, d.oz));
        EXPECT_NEAR(a.s, d.s, 1e-12);
        EXPECT_EQ(a.uyarilar.size(), d.uyari);
    }
    EXPECT_EQ(oku(arti(A, {{"scale_numerator", -1.0}})).uyarilar.at(0),
              "“L” sayfa düzeninin ölçeği anlaşılamadı — 1:1 basıldı");
}

TEST(CizimAyari, CizimAlaniVeKoken) {
    const auto A = kagit(420, 297, 10, 10, 10, 10);
    const sl::dxf::Ozellikler pencere{{"plot_type", int64_t{4}}, {"plot_window_x1", 100.0}, {"plot_window_y1", 50.0},
                                      {"plot_window_x2", 0.0},  {"plot_window_y2", 0.0}};
    Ayar a = oku(arti(arti(A, pencere), {{"plot_layout_flags", int64_t{16}}, {"standard_scale_type", int64_t{0}}}));
    EXPECT_EQ(a.alan, (Kutu{0, 0, 100, 50}));
    EXPECT_DOUBLE_EQ(a.s, 4.0);
    yakin(a.koken, 10, 10);
    a = oku(arti(arti(A, pencere), {{"plot_layout_flags", int64_t{20}}, {"standard_scale_type", int64_t{0}}}));
    yakin(a.koken, 10.0, 48.5);

    a = oku(arti(A, {{"plot_type", int64_t{4}}, {"plot_window_x1", 20.0}, {"plot_window_y1", 30.0},
                     {"plot_window_x2", 120.0}, {"plot_window_y2", 80.0}}));
    yakin(a.koken, -10, -20);
    yakin(a.kagida(20, 30), 10, 10);
    // A window of zero width falls back to the content box.
    a = oku(arti(A, {{"plot_type", int64_t{4}}, {"plot_window_x2", 0.0}, {"plot_window_y2", 5.0}}), Kutu{1, 2, 3, 4});
    EXPECT_EQ(a.alan, (Kutu{1, 2, 3, 4}));

    a = oku(arti(kagit(420, 297, 7.5, 20, 7.5, 20),
                 {{"plot_type", int64_t{5}}, {"plot_origin_x_offset", 5.0}, {"plot_origin_y_offset", 3.0},
                  {"limmin", Vek3(-50, -50)}, {"limmax", Vek3(100, 100)}}));
    yakin(a.koken, 12.5, 23.0);
    EXPECT_FALSE(a.alan);
    EXPECT_EQ(a.basilabilir(), (std::array<double, 4>{7.5, 20, 405.0, 257}));

    a = oku(arti(A, {{"plot_type", int64_t{0}}}), Kutu{0, 0, 10, 10});
    EXPECT_EQ(a.uyarilar.at(0), "“L” sayfa düzeninin çizim alanı ekran — kâğıt alanının kapsamı basıldı");
    EXPECT_FALSE(a.alan);
    a = oku(arti(A, {{"plot_type", int64_t{3}}}));
    EXPECT_EQ(a.uyarilar.at(0), "“L” sayfa düzeninin çizim alanı adlı görünüş — kâğıt alanının kapsamı basıldı");
    EXPECT_TRUE(oku(arti(A, {{"plot_type", int64_t{1}}})).uyarilar.empty());
}

TEST(CizimAyari, KagitAdi) {
    EXPECT_EQ(oku(arti(kagit(420, 297, 0, 0, 0, 0), {{"paper_size", std::string("  ISO_A3_yatay_ ")}})).kagit_adi,
              "ISO A3 yatay");
    EXPECT_EQ(oku(kagit(420.4, 296.6, 0, 0, 0, 0)).kagit_adi, "420 × 297 mm");
    EXPECT_EQ(oku(arti(kagit(297, 420, 0, 0, 0, 0), {{"plot_rotation", int64_t{1}}})).kagit_adi, "420 × 297 mm");
}

// ---------------------------------------------------------------- with ezdxf
namespace {

fs::path duzen_cizimi() {
    static const fs::path yol = [] {
        const fs::path k = belge_test::yeni_klasor("sayfa_duzeni");
        const std::string komut = belge_test::python() + " '" + std::string(TD_KAYNAK_KOKU) +
                                  "/tests/sl/iki_boyut/duzen_uret.py' '" + (k / "duzen.dxf").string() + "'";
        EXPECT_EQ(std::system(komut.c_str()), 0);
        return k / "duzen.dxf";
    }();
    return yol;
}

// Share of inked (not white) pixels in a rectangle of the image.
double koyu_orani(const QImage& im, const QRect& r) {
    int n = 0, k = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) k += qGray(im.pixel(x, y)) < 240;
    return n ? static_cast<double>(k) / n : 0.0;
}

}  // namespace

#define EZDXF_GEREK() \
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok"

TEST(SayfaDuzeni, HazirlikVePencereler) {
    EZDXF_GEREK();
    auto b = Belge::ac(duzen_cizimi().string());
    EXPECT_EQ(icerikli_duzenler(*b->doc), (std::vector<std::string>{"Pafta", "Detay"}));
    try {
        Hazirlik yok(*b, "Model");
        ADD_FAILURE();
    } catch (const SayfaHatasi& h) {
        EXPECT_STREQ(h.what(), "“Model” adlı sayfa düzeni yok");
    }
    EXPECT_THROW(Hazirlik(*b, "Yok"), SayfaHatasi);
    const Hazirlik h(*b, "pafta");  // letter case does not matter
    EXPECT_EQ(h.ad, "pafta");
    EXPECT_EQ(h.ayar.kagit, (std::pair{420.0, 297.0}));
    EXPECT_EQ(h.ayar.kagit_adi, "ISO A3");
    yakin(h.ayar.koken, 10, 10);
    ASSERT_EQ(h.pencereler.size(), 2u);  // the main viewport is the sheet itself
    const Pencere& p1 = h.pencereler[0];
    EXPECT_DOUBLE_EQ(p1.olcek, 0.5);
    yakin(p1.model_merkez, 100, 80);
    EXPECT_EQ(p1.gizli, (std::set<std::string>{"KESIT"}));
    EXPECT_EQ(p1.kirpma.size(), 4u);
    EXPECT_DOUBLE_EQ(h.pencereler[1].aci, 90.0);
    EXPECT_TRUE(h.pencereler[1].gizli.empty());
    EXPECT_TRUE(h.uyarilar.empty());

    Onbellekler harita;
    auto& m = model_onbellegi(*b, harita);
    EXPECT_EQ(&model_onbellegi(*b, harita), &m);
}

TEST(SayfaDuzeni, IkiPencereliSayfaCizilir) {
    EZDXF_GEREK();
    belge_test::uygulama();
    auto b = Belge::ac(duzen_cizimi().string());
    const Hazirlik h(*b, "Pafta");
    const double px_mm = 2.0;
    QImage im(840, 594, QImage::Format_RGB32);
    im.fill(Qt::red);
    Onbellekler harita;
    CizimBilgisi bilgi;
    {
        QPainter r(&im);
        bilgi = ciz(r, h, {840, 594}, px_mm, {420, 297}, true, 0.25, true, &harita);
    }
    if (const char* k = std::getenv("TD_CIZIM_KLASORU")) im.save(QString::fromStdString(k) + "/duzen_pafta.png");
    EXPECT_EQ(bilgi.duzen, "Pafta");
    EXPECT_EQ(bilgi.pencere, 2);
    EXPECT_DOUBLE_EQ(bilgi.kucultme, 1.0);
    EXPECT_DOUBLE_EQ(bilgi.olcek, 1.0);
    EXPECT_EQ(bilgi.uyari, "");
    EXPECT_TRUE(harita.count("model"));
    // The page is white everywhere (no red left).
    EXPECT_EQ(im.pixelColor(1, 1), QColor(Qt::white));
    // The circle (radius 60 at 1:2 = 30 mm) around the centre of viewport 1:
    // paper (130, 145) -> pixels (260, 2 * (297 - 145)).
    const int cx = 260, cy = 2 * (297 - 145);
    EXPECT_GT(koyu_orani(im, QRect(cx + 60 - 2, cy - 2, 5, 5)), 0.0);
    // KESIT is frozen in viewport 1: its diagonal through model (25, 20) is
    // missing there (paper (92.5, 115))...
    EXPECT_EQ(koyu_orani(im, QRect(185 - 3, 2 * (297 - 115) - 3, 7, 7)), 0.0);
    // ...and drawn in viewport 2, turned: model (25, 20) lies at paper (375, 70).
    EXPECT_GT(koyu_orani(im, QRect(750 - 3, 2 * (297 - 70) - 3, 7, 7)), 0.0);
    const int dx = 2 * (305 + 10), dy = 2 * (297 - 145);
    // Viewport 2 turns the model a quarter counter-clockwise: the arrow from the
    // centre points up on paper (model +x), not to the right.
    EXPECT_GT(koyu_orani(im, QRect(dx - 1, dy - 60, 3, 40)), 0.1);
    EXPECT_EQ(koyu_orani(im, QRect(dx + 24, dy - 1, 32, 3)), 0.0);

    // On A4 landscape the layout is reduced and centred.
    QImage k(594, 420, QImage::Format_RGB32);
    {
        QPainter r(&k);
        bilgi = ciz(r, h, {594, 420}, px_mm, {297, 210}, true, 0.25, true, &harita);
    }
    EXPECT_NEAR(bilgi.kucultme, 210.0 / 297.0, 1e-12);
    EXPECT_NEAR(bilgi.olcek, 210.0 / 297.0, 1e-12);
}

TEST(SayfaDuzeni, PencereUyarilariVeGorunmeyenPencere) {
    // Our own document: a viewport seen from the side, one whose clipping
    // boundary names no entity, one switched off, and one off the paper.
    belge_test::uygulama();
    Belge b;
    b.msp().cizgi_ekle({0, 0}, {100, 100});
    auto& lay = b.doc->duzen_olustur("Yan");
    auto* n = lay.duzen_nesnesi();
    n->ata({{"paper_width", 420.0}, {"paper_height", 297.0}});
    auto vp = [&](double x, const sl::dxf::Ozellikler& oz) {
        auto v = sl::dxf::Varlik::yeni("VIEWPORT", {{"center", Vek3(x, 100)}, {"width", 80.0}, {"height", 80.0},
                                                    {"view_center_point", Vek3(50, 50)}, {"view_height", 160.0},
                                                    {"status", int64_t{1}}});
        v->ata(oz);
        lay.varlik_ekle(v);
    };
    vp(-1000, {{"id", int64_t{1}}});  // the main viewport, never printed
    vp(100, {{"view_direction_vector", Vek3(1, 0, 1)}});
    vp(200, {{"flags", int64_t{65536}}, {"clipping_boundary_handle", std::string("FFFF")}});
    vp(300, {{"flags", int64_t{0x20000}}});
    vp(5000, {});
    const Hazirlik h(b, "Yan");
    ASSERT_EQ(h.pencereler.size(), 3u);
    EXPECT_EQ(h.uyarilar, (std::vector<std::string>{"3B bakışlı görünüm penceresi üstten basıldı",
                                                   "Görünüm penceresinin kırpma sınırı okunamadı — dikdörtgen basıldı"}));
    EXPECT_EQ(h.pencereler[1].kirpma.size(), 4u);

    // Only the viewport far off the paper: nothing drawn through it, and the
    // model space is never converted.
    Hazirlik uzak(b, "Yan");
    uzak.pencereler.erase(uzak.pencereler.begin(), uzak.pencereler.begin() + 2);
    QImage im(420, 297, QImage::Format_RGB32);
    Onbellekler harita;
    CizimBilgisi bilgi;
    {
        QPainter r(&im);
        bilgi = ciz(r, uzak, {420, 297}, 1.0, {420, 297}, true, 0.25, true, &harita);
    }
    EXPECT_EQ(bilgi.pencere, 0);
    EXPECT_FALSE(harita.count("model"));
    {
        QPainter r(&im);
        bilgi = ciz(r, h, {420, 297}, 1.0, {420, 297}, true, 0.25, true, &harita);
    }
    EXPECT_EQ(bilgi.pencere, 2);
    EXPECT_EQ(bilgi.uyari, "3B bakışlı görünüm penceresi üstten basıldı; "
                           "Görünüm penceresinin kırpma sınırı okunamadı — dikdörtgen basıldı");
}

// ---------------------------------------------------------------- printing layouts
namespace yz = sl::iki_boyut::yazdir;

using yazdir_test::komut_ciktisi;

TEST(SayfaDuzeni, DuzenleriPdfeYazdirma) {
    EZDXF_GEREK();
    belge_test::uygulama();
    auto b = Belge::ac(duzen_cizimi().string());
    const fs::path k = belge_test::yeni_klasor("duzen_yazdir");
    const fs::path pdf = k / "duzenler.pdf";
    const QString hedef = QString::fromStdString(pdf.string());

    EXPECT_EQ(yazdir_test::hata([&] { yz::yazdir_duzenler(*b, hedef, {}, {.kagit = "A5"}); }), "Bilinmeyen kâğıt: A5");
    EXPECT_EQ(yazdir_test::hata([&] { yz::yazdir_duzenler(*b, hedef, {}); }), "Basılacak sayfa düzeni seçilmedi");
    EXPECT_EQ(yazdir_test::hata([&] { yz::yazdir_duzenler(*b, hedef, std::vector<std::string>(201, "Yok")); }),
              "En çok 200 sayfa basılır (201 sayfa istendi)");
    EXPECT_EQ(yazdir_test::hata([&] { yz::yazdir_duzenler(*b, hedef, {"Pafta", "Model"}); }), "“Model” adlı sayfa düzeni yok");
    EXPECT_FALSE(fs::exists(pdf));

    // Each layout on its own paper: A3 landscape, then A4 portrait.
    const auto bilgi = yz::yazdir_duzenler(*b, hedef, {"Pafta", "Detay", "Pafta"}, {.dpi = 300});
    EXPECT_EQ(bilgi.sayfa_sayisi, 3);
    EXPECT_EQ(bilgi.kagit, "ISO A3");
    EXPECT_TRUE(bilgi.yatay);
    EXPECT_EQ(bilgi.ilk.kagit_mm, (yz::Olcu{420, 297}));
    EXPECT_EQ(bilgi.sayfalar[1].kagit_mm, (yz::Olcu{210, 297}));
    EXPECT_EQ(bilgi.sayfalar[0].pencere, 2);
    EXPECT_EQ(bilgi.sayfalar[1].olcek_metni, "1:1");
    EXPECT_EQ(bilgi.uyari, "");
    EXPECT_EQ(bilgi.pdf, hedef);
    EXPECT_NE(komut_ciktisi("qpdf --check '" + pdf.string() + "' >/dev/null 2>&1 && echo TAMAM").find("TAMAM"),
              std::string::npos);
    const std::string boylar = komut_ciktisi("pdfinfo -f 1 -l 3 '" + pdf.string() + "' | grep 'size:'");
    EXPECT_NE(boylar.find("Page    1 size:  1191 x 842 pts"), std::string::npos) << boylar;
    EXPECT_NE(boylar.find("Page    2 size:  595 x 842 pts"), std::string::npos) << boylar;
    EXPECT_NE(komut_ciktisi("pdftotext -f 1 -l 1 '" + pdf.string() + "' -").find("PAFTA BASLIGI"), std::string::npos);
    if (const char* d = std::getenv("TD_CIZIM_KLASORU"))
        std::system(("pdftoppm -r 40 -png '" + pdf.string() + "' '" + d + "/duzenler'").c_str());

    // One standard paper in each layout's orientation.
    const auto a4 = yz::yazdir_duzenler(*b, hedef, {"Pafta", "Detay"}, {.kagit = "A4", .dpi = 150});
    EXPECT_EQ(a4.sayfalar[0].kagit_mm, (yz::Olcu{297, 210}));
    EXPECT_EQ(a4.sayfalar[0].kagit_adi, "A4 yatay");
    EXPECT_EQ(a4.sayfalar[1].kagit_adi, "A4 dikey");
    EXPECT_NEAR(a4.sayfalar[0].kucultme, 210.0 / 297.0, 1e-12);
    EXPECT_EQ(a4.kagit, "A4 yatay");
}
