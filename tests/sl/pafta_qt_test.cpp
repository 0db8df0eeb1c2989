#include "sl/pafta_qt.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <cmath>

using namespace sl::pafta;
using sl::pafta_qt::pafta_ciz;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Fonts need a GUI application; the tests of this program share one.
bool uygulama_hazir() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char ad[] = "test_sl";
        static char* argv[] = {ad, nullptr};
        new QGuiApplication(argc, argv);
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
#define UYGULAMA_GEREK()                                                  \
    do {                                                                  \
        if (!uygulama_hazir()) GTEST_SKIP() << "QGuiApplication kurulamadı"; \
    } while (0)

// A paint device that records what reaches its engine, in logical units.
struct Kayit {
    enum Tur { Cizgi, Dikdortgen, Yazi } tur;
    QLineF cizgi;
    QRectF dikdortgen;
    QPointF nokta;
    QString metin;
    QPen kalem;
    QBrush firca;
    QFont yazi_tipi;
};

class KayitMotoru : public QPaintEngine {
public:
    KayitMotoru() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyPen) kalem = s.pen();
        if (s.state() & DirtyBrush) firca = s.brush();
        if (s.state() & DirtyFont) yazi_tipi = s.font();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF* l, int n) override {
        for (int i = 0; i < n; ++i) kayitlar.push_back({Kayit::Cizgi, l[i], {}, {}, {}, kalem, firca, yazi_tipi});
    }
    void drawLines(const QLine* l, int n) override {
        for (int i = 0; i < n; ++i) {
            const QLineF f(l[i]);
            drawLines(&f, 1);
        }
    }
    void drawRects(const QRectF* r, int n) override {
        for (int i = 0; i < n; ++i)
            kayitlar.push_back({Kayit::Dikdortgen, {}, r[i], {}, {}, kalem, firca, yazi_tipi});
    }
    void drawRects(const QRect* r, int n) override {
        for (int i = 0; i < n; ++i) {
            const QRectF f(r[i]);
            drawRects(&f, 1);
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& t) override {
        kayitlar.push_back({Kayit::Yazi, {}, {}, p, t.text(), kalem, firca, t.font()});
    }
    std::vector<Kayit> kayitlar;
    QPen kalem;
    QBrush firca;
    QFont yazi_tipi;
};

class KayitAygiti : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &motor; }
    mutable KayitMotoru motor;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return 5000;
            case PdmHeight: return 5000;
            case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }
};

std::vector<Kayit> kaydet(double px_mm, const Pafta& p, const std::vector<Oge>& ogeler) {
    KayitAygiti aygit;
    {
        QPainter ressam(&aygit);
        pafta_ciz(ressam, px_mm, p, ogeler);
    }
    return aygit.motor.kayitlar;
}

Oge yazi(double x, double y, const QString& metin, double boy, const char* hiza,
         std::optional<double> en_cok) {
    return Yazi{x, y, metin, boy, u(hiza), en_cok, u("antet")};
}

QImage bos_resim(int en, int boy) {
    QImage r(en, boy, QImage::Format_RGB32);
    r.fill(Qt::white);
    return r;
}

// The items painted at 1 px per mm on a white A3 image (420 × 297).
QImage a3_resmi(const std::vector<Oge>& ogeler) {
    QImage r = bos_resim(420, 297);
    QPainter ressam(&r);
    pafta_ciz(ressam, 1, Pafta("A3"), ogeler);
    ressam.end();
    return r;
}

bool siyah_mi(const QImage& r, int x, int y) { return qGray(r.pixel(x, y)) < 128; }

}  // namespace

TEST(PaftaQt, CizgiVeKutuOrnegi) {
    UYGULAMA_GEREK();
    const Pafta a3("A3");
    const auto k = kaydet(10, a3,
                          {Cizgi{20, 10, 410, 10, 0.7, u("cerceve")},
                           Kutu{230, 10, 180, 40, 0.7, true, u("antet")},
                           Kutu{0, 0, 420, 297, 0.35, false, u("cerceve")}});
    ASSERT_EQ(k.size(), 4u);  // line, white fill, outline, outline
    EXPECT_EQ(k[0].tur, Kayit::Cizgi);
    EXPECT_EQ(k[0].cizgi, QLineF(200, 2870, 4100, 2870));
    EXPECT_DOUBLE_EQ(k[0].kalem.widthF(), 7.0);
    EXPECT_EQ(k[0].kalem.capStyle(), Qt::FlatCap);
    EXPECT_EQ(k[0].kalem.color(), QColor(0, 0, 0));

    const QRectF beklenen(QPointF(2300, 2470), QPointF(4100, 2870));
    EXPECT_EQ(k[1].tur, Kayit::Dikdortgen);
    EXPECT_EQ(k[1].dikdortgen, beklenen);
    EXPECT_EQ(k[1].firca.color(), QColor(255, 255, 255));
    EXPECT_EQ(k[1].kalem.style(), Qt::NoPen);
    EXPECT_EQ(k[2].dikdortgen, beklenen);
    EXPECT_EQ(k[2].firca.style(), Qt::NoBrush);
    EXPECT_DOUBLE_EQ(k[2].kalem.widthF(), 7.0);
    EXPECT_EQ(k[2].kalem.capStyle(), Qt::FlatCap);
    // The sheet point (0, H) is the painter's origin, (0, 0) lies at H × px_mm.
    EXPECT_EQ(k[3].dikdortgen, QRectF(0, 0, 4200, 2970));
    EXPECT_DOUBLE_EQ(k[3].kalem.widthF(), 3.5);
}

TEST(PaftaQt, YaziBoyuHizasiVeDaraltma) {
    UYGULAMA_GEREK();
    const Pafta a3("A3");
    const QString metin = u("Ölçek 1:1");
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(49);  // 35 / 0.716 = 48.88…
    const double W = QFontMetricsF(f).horizontalAdvance(metin);

    const auto k = kaydet(10, a3,
                          {yazi(100, 50, metin, 3.5, "orta", std::nullopt),
                           yazi(100, 50, metin, 3.5, "orta", W / 20),
                           yazi(100, 50, metin, 3.5, "sol", 0.0),
                           yazi(100, 50, metin, 3.5, "sol_orta", std::nullopt),
                           yazi(100, 50, metin, 3.5, "tanimsiz", std::nullopt)});
    ASSERT_EQ(k.size(), 5u);
    for (const auto& y : k) {
        EXPECT_EQ(y.tur, Kayit::Yazi);
        EXPECT_EQ(y.metin, metin);
        EXPECT_EQ(y.kalem.color(), QColor(0, 0, 0));
    }
    // Qt's text engine carries positions in 1/64 units.
    constexpr double KONUM = 1.0 / 32;
    EXPECT_EQ(k[0].yazi_tipi.pixelSize(), 49);
    EXPECT_NEAR(k[0].nokta.x(), 1000 - W / 2, KONUM);
    EXPECT_NEAR(k[0].nokta.y(), 2470 + 17.5, KONUM);

    // Half the measured width as the limit: pixel size cut to int(48.88… / 2).
    EXPECT_EQ(k[1].yazi_tipi.pixelSize(), 24);
    EXPECT_NEAR(k[1].nokta.x(), 1000 - W / 4, KONUM);
    EXPECT_NEAR(k[1].nokta.y(), 2470 + 17.5 / 2, KONUM);

    // A zero limit never shrinks; "sol" is the left end of the baseline.
    EXPECT_EQ(k[2].yazi_tipi.pixelSize(), 49);
    EXPECT_NEAR(k[2].nokta.x(), 1000, KONUM);
    EXPECT_NEAR(k[2].nokta.y(), 2470, KONUM);
    EXPECT_NEAR(k[3].nokta.x(), 1000, KONUM);
    EXPECT_NEAR(k[3].nokta.y(), 2470 + 17.5, KONUM);
    // An unknown alignment is painted as "sol".
    EXPECT_NEAR(k[4].nokta.x(), 1000, KONUM);
    EXPECT_NEAR(k[4].nokta.y(), 2470, KONUM);
}

TEST(PaftaQt, DaraltmaSiniriVePikselKurallari) {
    UYGULAMA_GEREK();
    const Pafta a3("A3");
    const QString metin = u("Açıklama");
    // px_mm 1: boy 5 gives 6.98… → 7 pixels.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(7);
    const double W = QFontMetricsF(f).horizontalAdvance(metin);
    const auto k = kaydet(1, a3,
                          {yazi(10, 10, metin, 5, "sol", W),            // exactly the limit: kept
                           yazi(10, 10, metin, 5, "sol", W * 0.999),    // a little wider: shrunk
                           yazi(10, 10, metin, 5, "sol", W / 1000),     // below 1 pixel: 1
                           yazi(10, 10, metin, 5, "sol", std::nullopt), // no carry-over
                           yazi(10, 10, metin, 0, "orta", std::nullopt)});
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[0].yazi_tipi.pixelSize(), 7);
    EXPECT_EQ(k[1].yazi_tipi.pixelSize(), 6);
    EXPECT_EQ(k[2].yazi_tipi.pixelSize(), 1);
    EXPECT_EQ(k[3].yazi_tipi.pixelSize(), 7);
    // Height 0: pixel size 1 and no vertical shift.
    EXPECT_EQ(k[4].yazi_tipi.pixelSize(), 1);
    EXPECT_NEAR(k[4].nokta.y(), 297 - 10, 1.0 / 32);

    // Exact halves go to the even neighbour: 16.5 → 16, 17.5 → 18 (at px_mm
    // 0.716 the height is the pixel size, exactly in binary).
    const auto h = kaydet(0.716, a3,
                          {yazi(0, 0, u("x"), 16.5, "sol", std::nullopt),
                           yazi(0, 0, u("x"), 17.5, "sol", std::nullopt)});
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].yazi_tipi.pixelSize(), 16);
    EXPECT_EQ(h[1].yazi_tipi.pixelSize(), 18);
}

TEST(PaftaQt, BosListeVeRessamDurumu) {
    UYGULAMA_GEREK();
    QImage r = bos_resim(100, 100);
    QPainter ressam(&r);
    const QPen kalem(Qt::red, 3);
    const QBrush firca(Qt::green);
    QFont yazi_tipi(QStringLiteral("Serif"));
    yazi_tipi.setPixelSize(13);
    ressam.setPen(kalem);
    ressam.setBrush(firca);
    ressam.setFont(yazi_tipi);
    const Pafta a4("A4");
    pafta_ciz(ressam, 0.3, a4, {});
    EXPECT_EQ(ressam.pen(), kalem);
    EXPECT_EQ(ressam.brush(), firca);
    EXPECT_EQ(ressam.font(), yazi_tipi);
    pafta_ciz(ressam, 0.3, a4, a4.ogeler(u("Ad"), {{u("Proje"), u("P1")}}));
    EXPECT_EQ(ressam.pen(), kalem);
    EXPECT_EQ(ressam.brush(), firca);
    EXPECT_EQ(ressam.font(), yazi_tipi);
    ressam.end();
    // Only outlines and texts were painted on the page: a point well inside
    // the frame and above the title block stays white.
    EXPECT_FALSE(siyah_mi(r, 50, 20));
}

TEST(PaftaQt, BeyazKutuOncekileriOrter) {
    UYGULAMA_GEREK();
    // Sheet mm at px_mm 1 on a 420 × 297 image; y turned down.
    const QImage r = a3_resmi({Cizgi{0, 100, 420, 100, 2, u("cerceve")},       // under both boxes
                               Kutu{50, 80, 100, 40, 1, true, u("antet")},     // hides it
                               Kutu{250, 80, 100, 40, 1, false, u("izgara")},  // does not
                               Cizgi{100, 60, 100, 140, 2, u("katlama")}});    // later: on top
    EXPECT_TRUE(siyah_mi(r, 20, 297 - 100));
    EXPECT_FALSE(siyah_mi(r, 80, 297 - 100));
    EXPECT_TRUE(siyah_mi(r, 300, 297 - 100));
    EXPECT_TRUE(siyah_mi(r, 100, 297 - 110));
    // Box outline drawn over its fill.
    EXPECT_TRUE(siyah_mi(r, 50, 297 - 100));
}

TEST(PaftaQt, DuzUclarUcNoktadaBiter) {
    UYGULAMA_GEREK();
    const QImage r = a3_resmi({Cizgi{100, 150, 200, 150, 10, u("cerceve")}});
    const int y = 297 - 150;
    EXPECT_TRUE(siyah_mi(r, 101, y));
    EXPECT_TRUE(siyah_mi(r, 198, y));
    // Square caps would reach 5 units past each end.
    EXPECT_FALSE(siyah_mi(r, 97, y));
    EXPECT_FALSE(siyah_mi(r, 203, y));
}

// The A3 sheet with everything a large sheet carries, painted the way the
// page scene does it (painter scaled by 0.1, 10 units per mm), written to
// the test's own folder (or TD_EKRAN_KLASORU, for a look).
TEST(PaftaQt, A3PaftaResmi) {
    UYGULAMA_GEREK();
    const Pafta a3("A3", {.revizyonlar = {{u("R01"), u("03.02.2025"), u("İlk çizim"), u("A. Yılmaz")},
                                          {u("R02"), u("14.03.2025"),
                                           u("Pano ölçüleri ve klemens sırası düzeltildi, kablo "
                                             "listesi güncellendi, yeni motor eklendi"),
                                           u("Ş. Öztürk")}},
                          .buyuk = true,
                          .antet_satiri = 4});
    const char* basliklar[] = {"Proje", "Makine",  "Firma",   "Proje kodu", "Montaj kodu", "Revizyon",
                               "Sayfa", "Tür",     "Tarih",   "Çizen",      "Kontrol",     "Program"};
    const char* degerler[] = {"Dolum hattı", "DM-200 dolum makinesi", "Örnek Makine Sanayi A.Ş.",
                              "P-2025-014",  "M-01",                  "R02",
                              "3",           "Şema",                  "14.03.2025",
                              "A. Yılmaz",   "",                      "Tesmar Dravon 0.1.3"};
    std::vector<AntetAlani> alanlar;
    for (int i = 0; i < 12; ++i) alanlar.push_back({u(basliklar[i]), u(degerler[i])});
    const auto ogeler = a3.ogeler(u("Güç devresi — ana motorlar ve pompa sürücüsü"), alanlar);

    constexpr double OLCEK = 4.0;  // image pixels per mm
    QImage r = bos_resim(static_cast<int>(420 * OLCEK), static_cast<int>(297 * OLCEK));
    {
        QPainter ressam(&r);
        ressam.setRenderHint(QPainter::Antialiasing);
        ressam.setRenderHint(QPainter::TextAntialiasing);
        ressam.scale(OLCEK / 10, OLCEK / 10);
        pafta_ciz(ressam, 10, a3, ogeler);
    }
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString klasor =
        qEnvironmentVariableIsSet("TD_EKRAN_KLASORU") ? qEnvironmentVariable("TD_EKRAN_KLASORU") : dizin.path();
    ASSERT_TRUE(r.save(klasor + QStringLiteral("/pafta_a3.png")));

    auto piksel = [&](double x, double y) {
        return QPoint(static_cast<int>(std::lround(x * OLCEK)), static_cast<int>(std::lround((297 - y) * OLCEK)));
    };
    auto koyu = [&](double x, double y) {
        const QPoint p = piksel(x, y);
        return qGray(r.pixel(p)) < 160;
    };
    // Frame edges, the grid boundary, the title-block outline.
    EXPECT_TRUE(koyu(100, 10));
    EXPECT_TRUE(koyu(100, 287));
    EXPECT_TRUE(koyu(20, 150));
    EXPECT_TRUE(koyu(410, 150));
    EXPECT_TRUE(koyu(100, 292));
    EXPECT_TRUE(koyu(300, 60));  // top of the title block, bottom of the revision table
    // Inside the drawing area nothing is painted.
    EXPECT_FALSE(koyu(150, 150));
    // Text lands inside the title block: some dark pixels in the name row.
    int koyu_sayisi = 0;
    for (double x = 233; x < 400; x += 0.25)
        for (double y = 52; y < 57; y += 0.25) koyu_sayisi += koyu(x, y) ? 1 : 0;
    EXPECT_GT(koyu_sayisi, 50);
}
