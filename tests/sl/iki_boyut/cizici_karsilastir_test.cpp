// Painting against an outside renderer: drawings made with ezdxf are painted
// by the render cache and by ezdxf's own drawing add-on (matplotlib) over the
// same world box, and the drawn pixels of the two must lie on each other.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "sl/dxf/etiket.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/sayfa_duzeni.h"
#include "tesmar_ortak/sayi.h"
#include "yardimci.h"

using namespace sl::iki_boyut::cizici;
using belge_test::uygulama;
using sl::iki_boyut::belge::Belge;
namespace fs = std::filesystem;

namespace {

constexpr int EN = 800, BOY = 600;

std::string betik() { return std::string(TD_KAYNAK_KOKU) + "/tests/sl/iki_boyut/cizim_uret.py"; }

const fs::path& cizimler() {
    static const fs::path k = [] {
        const fs::path k = belge_test::yeni_klasor("karsilastir");
        const std::string komut = belge_test::python() + " '" + betik() + "' uret '" + k.string() + "'";
        EXPECT_EQ(std::system(komut.c_str()), 0);
        return k;
    }();
    return k;
}

// Pixels that differ from the background.
std::vector<char> murekkep(const QImage& im) {
    const QColor z = KOYU().zemin;
    std::vector<char> m(static_cast<size_t>(im.width() * im.height()));
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            m[static_cast<size_t>(y * im.width() + x)] =
                std::abs(c.red() - z.red()) + std::abs(c.green() - z.green()) + std::abs(c.blue() - z.blue()) > 60;
        }
    return m;
}

// Share of the drawn pixels of a that have a drawn pixel of b within r pixels.
double ortusme(const std::vector<char>& a, const std::vector<char>& b, int r) {
    size_t n = 0, iyi = 0;
    for (int y = 0; y < BOY; ++y)
        for (int x = 0; x < EN; ++x) {
            if (!a[static_cast<size_t>(y * EN + x)]) continue;
            ++n;
            bool var = false;
            for (int dy = -r; dy <= r && !var; ++dy)
                for (int dx = -r; dx <= r && !var; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && v >= 0 && u < EN && v < BOY && b[static_cast<size_t>(v * EN + u)]) var = true;
                }
            iyi += var;
        }
    return n == 0 ? 1.0 : static_cast<double>(iyi) / static_cast<double>(n);
}

// The model space through each viewport of a paper layout that is printed,
// painted by the layout printing over the screen view of the paper space.
// Returns the viewports' rectangles on the device.
std::vector<QRectF> pencereleri_ciz(QPainter& r, Belge& b, const sl::dxf::Duzen& kagit, const Gorunum& g) {
    namespace sd = sl::iki_boyut::sayfa_duzeni;
    std::vector<QRectF> kutular;
    std::unique_ptr<Onbellek> model;
    std::vector<std::string> uyarilar;
    const auto ekrana = [&](double x, double y) {
        const auto [px, py] = g.ekrana(x, y);
        return QPointF(px, py);
    };
    CizAyar a;
    a.zemin = false;
    for (const auto& p : sd::pencereler(kagit, uyarilar)) {
        const auto n = sd::pencere_ciz(
            r, [&]() -> Onbellek& { return model ? *model : *(model = std::make_unique<Onbellek>(b)); }, p, ekrana,
            g.olcek, QRectF(0, 0, g.en, g.boy), a);
        if (!n) continue;
        QPolygonF kose;
        for (const auto& q : p.kirpma) kose << ekrana(q[0], q[1]);
        kutular.push_back(kose.boundingRect());
    }
    return kutular;
}

struct Sonuc {
    QImage biz, onlar;
    double kesinlik = 0, kapsama = 0;
};

// `pay` < 1 zooms in about the drawing's centre until that share of its extent is in view.
Sonuc karsilastir(const std::string& ad, const char* duzen = nullptr, double pay = 1.0) {
    uygulama();
    Sonuc s;
    const fs::path dxf = cizimler() / (ad + ".dxf");
    auto b = Belge::ac(dxf.string());
    const sl::dxf::Duzen* alan = duzen ? b->doc->duzen(duzen) : nullptr;
    Onbellek o(*b, 0.01, nullptr, alan);
    Gorunum g{{0, 0}, 1.0, EN, BOY};
    g.sigdir(o.kapsam());
    if (pay < 1) {
        const auto v = g.kutu();
        const auto k = *o.kapsam();
        g.yakinlas(std::sqrt((v[2] - v[0]) * (v[3] - v[1]) / (pay * (k[2] - k[0]) * (k[3] - k[1]))), EN / 2.0, BOY / 2.0);
    }
    std::vector<QRectF> pencereler;
    s.biz = QImage(EN, BOY, QImage::Format_ARGB32);
    {
        QPainter r(&s.biz);
        ciz(r, o, g);
        if (alan) pencereler = pencereleri_ciz(r, *b, *alan, g);
    }
    const auto k = g.kutu();
    const fs::path png = cizimler() / (ad + "_ezdxf.png");
    std::string komut = belge_test::python() + " '" + betik() + "' ciz '" + dxf.string() + "' '" + png.string() + "'";
    for (double v : k) komut += " " + tesmar_ortak::sayi::repr(v);
    komut += " " + std::to_string(EN) + " " + std::to_string(BOY) + (duzen ? std::string(" ") + duzen : "");
    EXPECT_EQ(std::system(komut.c_str()), 0) << komut;
    s.onlar = QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(s.onlar.size(), s.biz.size());
    s.biz.save(QString::fromStdString((cizimler() / (ad + "_biz.png")).string()));
    // Kept for a look by eye when asked for.
    if (const char* k = std::getenv("TD_CIZIM_KLASORU")) {
        s.biz.save(QString::fromStdString((fs::path(k) / (ad + "_biz.png")).string()));
        s.onlar.save(QString::fromStdString((fs::path(k) / (ad + "_ezdxf.png")).string()));
    }
    if (s.onlar.size() != s.biz.size()) return s;
    auto a = murekkep(s.biz), e = murekkep(s.onlar);
    // The outside renderer neither clips viewports nor frames them: compared
    // is what lies outside them (their content is looked at by eye).
    for (const QRectF& k : pencereler)
        for (int y = std::max(0, int(k.top()) - 3); y < std::min(BOY, int(k.bottom()) + 4); ++y)
            for (int x = std::max(0, int(k.left()) - 3); x < std::min(EN, int(k.right()) + 4); ++x)
                a[static_cast<size_t>(y * EN + x)] = e[static_cast<size_t>(y * EN + x)] = 0;
    s.kesinlik = ortusme(a, e, 2);
    s.kapsama = ortusme(e, a, 2);
    return s;
}

#define EZDXF_GEREK()                                                           \
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok"

}  // namespace

TEST(DisCiziciyleKarsilastirma, CizimlerUstUsteDuser) {
    EZDXF_GEREK();
    // Drawn pixels that have a counterpart within two pixels, both ways. The
    // outside renderer leaves out the width factor and slant of text styles,
    // hence the lower bound for texts.
    struct {
        const char* ad;
        const char* duzen;
        double alt;
    } tablo[] = {{"buyuk", nullptr, 0.95},    {"taramalar", nullptr, 0.95}, {"bloklar", nullptr, 0.85},
                 {"olculer", nullptr, 0.85}, {"yazilar", nullptr, 0.65},   {"kagit", "Layout1", 0.85}};
    for (const auto& t : tablo) {
        const Sonuc s = karsilastir(t.ad, t.duzen);
        EXPECT_GE(s.kesinlik, t.alt) << t.ad;
        EXPECT_GE(s.kapsama, t.alt) << t.ad;
        std::printf("%s: %.3f %.3f\n", t.ad, s.kesinlik, s.kapsama);
    }
}

// The 200,000-entity drawing, zoomed in on 1% of it (the outside renderer cannot
// draw all of it in reasonable memory); it takes minutes: run on request
// (TD_BUYUK_KARSILASTIR=1).
TEST(DisCiziciyleKarsilastirma, IkiYuzBinOgeliCizim) {
    EZDXF_GEREK();
    if (!std::getenv("TD_BUYUK_KARSILASTIR")) GTEST_SKIP() << "TD_BUYUK_KARSILASTIR verilmedi";
    const std::string komut =
        belge_test::python() + " '" + betik() + "' uret '" + cizimler().string() + "' buyuk200k";
    ASSERT_EQ(std::system(komut.c_str()), 0);
    const Sonuc s = karsilastir("buyuk200k", nullptr, 0.01);
    std::printf("buyuk200k: %.3f %.3f\n", s.kesinlik, s.kapsama);
    EXPECT_GE(s.kesinlik, 0.9);
    EXPECT_GE(s.kapsama, 0.9);
}

TEST(DisCiziciyleKarsilastirma, AdalarIkisindeDeBos) {
    EZDXF_GEREK();
    const Sonuc s = karsilastir("taramalar");
    ASSERT_EQ(s.biz.size(), s.onlar.size());
    // The middle of the solid hatch's island and a point of its ring.
    auto piksel = [&](const QImage& im, double x, double y) {
        Gorunum g{{0, 0}, 1.0, EN, BOY};
        uygulama();
        auto b = Belge::ac((cizimler() / "taramalar.dxf").string());
        Onbellek o(*b);
        g.sigdir(o.kapsam());
        const auto [px, py] = g.ekrana(x, y);
        return im.pixelColor(static_cast<int>(px), static_cast<int>(py));
    };
    for (const QImage* im : {&s.biz, &s.onlar}) {
        EXPECT_EQ(piksel(*im, 50, 50), KOYU().zemin);
        EXPECT_EQ(piksel(*im, 15, 50), QColor(255, 0, 0));
    }
}
