// Painting output pages and writing them: preview images, the cover and a
// list page, the PDF of the example project checked with qpdf and poppler,
// and the printer path through a QPrinter that writes a PDF.
#include "dv/yazdir.h"

#include "dv/ornek.h"
#include "dv/pdf_bilgi.h"
#include "dv/urun.h"
#include "ortak.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace y = dv::yazdir;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

namespace {

// Output of a command-line tool; the exit code in `kod`.
QString calistir(const QString& program, const QStringList& argumanlar, int* kod = nullptr) {
    QProcess p;
    p.start(program, argumanlar);
    p.waitForFinished(60000);
    if (kod) *kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Folder for the images to look at: ZQ_YAZDIR_RESIM when set, else a
// temporary folder that goes with the test.
struct ResimKlasoru {
    QTemporaryDir gecici;
    QString yol = qEnvironmentVariable("ZQ_YAZDIR_RESIM");
    ResimKlasoru() {
        if (yol.isEmpty()) yol = gecici.path();
        QDir().mkpath(yol);
    }
    QString dosya(const char* ad) const { return yol + u'/' + q(ad); }
};

// The example project with a long cable list for several list pages.
Proje uzun_listeli() {
    Proje p = dv::ornek::ornek_proje();
    p.antet["Firma"] = "Tesmar Makine Otomasyon Sanayi ve Ticaret Anonim Şirketi — Kocaeli Gebze Organize Sanayi Bölgesi";
    return p;
}

}  // namespace

TEST(YazdirCizim, GoruntuBoyu) {
    pencere_test::uygulama();
    Proje p = dv::ornek::ornek_proje();
    const y::Plan pl = y::plan(p, std::vector<std::int64_t>{}, true, false, {});
    const std::pair<double, QSize> boylar[] = {
        {4.0, {1680, 1188}}, {1.0, {420, 297}}, {2.5, {1050, 742}}, {0.5, {210, 148}}, {1.5, {630, 446}}};
    for (const auto& [px, boy] : boylar) {
        const QImage r = y::goruntu(p, pl.ogeler[0], pl.ogeler, px);
        EXPECT_EQ(r.size(), boy) << px;
        EXPECT_EQ(r.format(), QImage::Format_RGB32);
    }
    const QImage r = y::goruntu(p, pl.ogeler[0], pl.ogeler, 1.0);
    EXPECT_EQ(r.pixel(2, 2), qRgb(255, 255, 255));
}

TEST(YazdirCizim, KapakVeListeSayfasi) {
    pencere_test::uygulama();
    Proje p = uzun_listeli();
    const y::Plan pl = y::plan(p, std::nullopt, true, true,
                               {q("Kablo"), q("Klemens"), q("Parça"), q("Denetim"), q("Pano kapağı")});
    const ResimKlasoru k;
    int liste = -1, ic = -1;
    for (std::size_t i = 0; i < pl.ogeler.size(); ++i) {
        if (pl.ogeler[i].tur == u"liste" && liste < 0) liste = int(i);
        if (pl.ogeler[i].tur == u"icindekiler" && ic < 0) ic = int(i);
    }
    ASSERT_GE(liste, 0);
    ASSERT_GE(ic, 0);
    const QImage kapak = y::goruntu(p, pl.ogeler[0], pl.ogeler);
    EXPECT_TRUE(kapak.save(k.dosya("kapak.png")));
    EXPECT_TRUE(y::goruntu(p, pl.ogeler[std::size_t(liste)], pl.ogeler).save(k.dosya("liste.png")));
    EXPECT_TRUE(y::goruntu(p, pl.ogeler[std::size_t(ic)], pl.ogeler).save(k.dosya("icindekiler.png")));
    EXPECT_TRUE(y::goruntu(p, pl.ogeler.back(), pl.ogeler, 4.0, true).save(k.dosya("son_tek_renk.png")));
    // The orange rule of the cover at y 102, from x 105 to 325.
    EXPECT_EQ(kapak.pixelColor(int(215 * 4), int(102 * 4)).rgb(), dv::pencere::TURUNCU.rgb());
    // A sheet: the same scene as the editor, with its frame.
    for (const auto& o : pl.ogeler)
        if (o.tur == u"sayfa") {
            EXPECT_TRUE(y::goruntu(p, o, pl.ogeler).save(k.dosya("sayfa.png")));
            break;
        }
}

TEST(YazdirCizim, ParcaTekBasinaAyniGorunur) {
    pencere_test::uygulama();
    Proje p = dv::ornek::ornek_proje();
    y::Tablolar t;
    y::Tablo kablo{{q("No"), q("Tanım"), q("Uzunluk")}, {}};
    for (int i = 0; i < 100; ++i)
        kablo.satirlar.push_back({std::int64_t(i + 1), QString(i % 7 + 3, u'Ş'), QStringLiteral("%1,5").arg(i)});
    t.emplace_back(q("Kablo"), std::move(kablo));
    const y::Plan pl = y::plan(p, std::vector<std::int64_t>{}, false, false, {q("Kablo")},
                               std::make_shared<const y::Tablolar>(std::move(t)));
    ASSERT_EQ(pl.ogeler.size(), 3u);
    // Second part painted alone and after the first with a shared cache.
    const QImage yalniz = y::goruntu(p, pl.ogeler[1], pl.ogeler, 2.0);
    QImage sirali(yalniz.size(), QImage::Format_RGB32);
    {
        QImage ilk(yalniz.size(), QImage::Format_RGB32);
        y::Baski b(p);
        y::Duzenler d;
        QPainter r1(&ilk);
        r1.scale(2.0, 2.0);
        y::ciz(r1, b, pl.ogeler[0], pl.ogeler, d);
        r1.end();
        sirali.fill(Qt::white);
        QPainter r2(&sirali);
        r2.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        r2.scale(2.0, 2.0);
        y::ciz(r2, b, pl.ogeler[1], pl.ogeler, d);
    }
    EXPECT_EQ(yalniz, sirali);
}

TEST(YazdirPdf, OrnekProjeninPdfi) {
    pencere_test::uygulama();
    QTemporaryDir d;
    Proje p = uzun_listeli();
    const QString yol = d.filePath(QStringLiteral("proje.pdf"));
    std::vector<std::pair<int, int>> adimlar;
    y::Secenekler s;
    s.listeler_ = y::LISTE_ADLARI();
    const QLocale once;
    const y::Ozet o = y::yaz(p, yol, s, [&](int i, int n) { adimlar.emplace_back(i, n); });
    EXPECT_EQ(QLocale(), once);
    ASSERT_GT(o.sayfa_sayisi, 3);
    ASSERT_EQ(adimlar.size(), std::size_t(o.sayfa_sayisi));
    EXPECT_EQ(adimlar.front(), std::make_pair(1, o.sayfa_sayisi));
    EXPECT_EQ(adimlar.back(), std::make_pair(o.sayfa_sayisi, o.sayfa_sayisi));
    EXPECT_EQ(o.pdf, yol);
    EXPECT_EQ(o.belge_bilgisi, true);
    EXPECT_EQ(o.kagit, q("A3"));
    EXPECT_EQ(o.plan.front(), std::make_pair(q("kapak"), q("Kapak")));

    int kod = -1;
    const QString denetim = calistir(QStringLiteral("qpdf"), {QStringLiteral("--check"), yol}, &kod);
    EXPECT_EQ(kod, 0) << denetim.toStdString();
    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {yol});
    EXPECT_TRUE(bilgi.contains(QStringLiteral("Pages:           %1").arg(o.sayfa_sayisi))) << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(q("Subject:         ") + q(dv::AD) + q(" · belge kimliği ") + p.belge_kimligi))
        << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(q("Creator:         ") + q(dv::AD) + u' ' + q(dv::SURUM)));
    EXPECT_TRUE(bilgi.contains(q("Title:           ") + p.ad));
    EXPECT_TRUE(bilgi.contains(QStringLiteral("1191 x 842 pts (A3)")))
        << bilgi.toStdString();
    EXPECT_EQ(dv::pdf_bilgi::deger(dv::pdf_bilgi::oku(yol), "BelgeKimligi"), p.belge_kimligi);
    const QString metin = calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), yol, QStringLiteral("-")});
    for (const Deger& sayfa : p.sayfalar)
        EXPECT_TRUE(metin.contains(QString::fromStdString(dv::model::metin_uyesi(sayfa, "ad"))))
            << dv::model::metin_uyesi(sayfa, "ad");
    EXPECT_TRUE(metin.contains(q("İçindekiler")));
    EXPECT_TRUE(metin.contains(q("Kablo listesi")));
    EXPECT_TRUE(metin.contains(q("Denetim sonucu")));
    const ResimKlasoru k;
    QFile::copy(yol, k.dosya("proje.pdf"));
}

TEST(YazdirPdf, A4VeAdsizProje) {
    pencere_test::uygulama();
    QTemporaryDir d;
    Proje p = dv::ornek::ornek_proje();
    p.ad.clear();
    const QString yol = d.filePath(QStringLiteral("proje.pdf"));
    y::Secenekler s;
    s.kagit = QStringLiteral("A4");
    s.sayfalar = std::vector<std::int64_t>{};
    s.icindekiler = false;
    s.listeler_.clear();
    const y::Ozet o = y::yaz(p, yol, s);
    EXPECT_EQ(o.sayfa_sayisi, 1);
    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {yol});
    EXPECT_TRUE(bilgi.contains(QStringLiteral("Title:           proje\n"))) << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QStringLiteral("842 x 595 pts (A4)"))) << bilgi.toStdString();
}

TEST(YazdirPdf, Hatalar) {
    pencere_test::uygulama();
    QTemporaryDir d;
    Proje p = dv::ornek::ornek_proje();
    auto hata = [&](const QString& yol, const y::Secenekler& s) {
        try {
            y::yaz(p, yol, s);
        } catch (const y::YazdirHatasi& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(hata yok)");
    };
    y::Secenekler kagit;
    kagit.kagit = QStringLiteral("A5");
    const QString yol = d.filePath(QStringLiteral("a.pdf"));
    EXPECT_EQ(hata(yol, kagit), q("Bilinmeyen kâğıt: A5"));
    EXPECT_FALSE(QFile::exists(yol));
    y::Secenekler bos;
    bos.kapak = false;
    bos.sayfalar = std::vector<std::int64_t>{};
    bos.listeler_.clear();
    EXPECT_EQ(hata(yol, bos), q("Basılacak sayfa seçilmedi"));
    const QLocale once;
    EXPECT_EQ(hata(d.filePath(QStringLiteral("yok/klasor/a.pdf")), y::Secenekler{}),
              q("Çıktı açılamadı (dosya başka programda açık olabilir)"));
    EXPECT_EQ(QLocale(), once);
}

// No printer here: the print path is driven through a QPrinter that writes a
// PDF file, which is what the print command hands the writer.
TEST(YazdirPdf, YaziciYolu) {
    pencere_test::uygulama();
    QTemporaryDir d;
    Proje p = dv::ornek::ornek_proje();
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    const QString yol = d.filePath(QStringLiteral("yazici.pdf"));
    yazici.setOutputFileName(yol);
    yazici.setPageLayout(y::sayfa_duzeni(QStringLiteral("A4")));
    yazici.setPageOrientation(QPageLayout::Portrait);  // the user's own choice
    y::Secenekler s;
    s.listeler_ = {q("Klemens")};
    const y::Ozet o = y::yaz(p, static_cast<QPagedPaintDevice*>(&yazici), s);
    EXPECT_FALSE(o.pdf.has_value());
    EXPECT_FALSE(o.belge_bilgisi.has_value());
    int kod = -1;
    calistir(QStringLiteral("qpdf"), {QStringLiteral("--check"), yol}, &kod);
    EXPECT_EQ(kod, 0);
    const QString bilgi = calistir(QStringLiteral("pdfinfo"), {yol});
    EXPECT_TRUE(bilgi.contains(QStringLiteral("Pages:           %1").arg(o.sayfa_sayisi))) << bilgi.toStdString();
    EXPECT_TRUE(bilgi.contains(QStringLiteral("595 x 842 pts (A4)"))) << bilgi.toStdString();
    // The whole sheet at half size, centred: blank above 74.25 mm and below
    // 222.75 mm, the frame between.
    QTemporaryDir r;
    calistir(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50.8"), QStringLiteral("-f"),
                                          QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                          QStringLiteral("-png"), yol, r.filePath(QStringLiteral("s"))});
    const QDir klasor(r.path());
    const QStringList resimler = klasor.entryList({QStringLiteral("*.png")});
    ASSERT_EQ(resimler.size(), 1);
    const QImage sayfa(klasor.filePath(resimler.first()));
    const double k = sayfa.height() / 297.0;  // about 2 px a mm
    auto bos_satir = [&](int y_) {
        for (int x = 0; x < sayfa.width(); ++x)
            if (qGray(sayfa.pixel(x, y_)) < 200) return false;
        return true;
    };
    for (int y_ = 0; y_ < int(k * 73); ++y_) ASSERT_TRUE(bos_satir(y_)) << y_;
    for (int y_ = int(k * 224); y_ < sayfa.height(); ++y_) ASSERT_TRUE(bos_satir(y_)) << y_;
    const int cerceve = int(std::lround(k * (74.25 + 5)));  // top edge of the frame
    EXPECT_FALSE(bos_satir(cerceve - 1) && bos_satir(cerceve) && bos_satir(cerceve + 1));
}

TEST(YazdirCizim, DenetimHatalariRenkliKirmizi) {
    pencere_test::uygulama();
    Proje p;
    y::Tablolar t;
    const QString uzun(60, u'Ş');
    for (const char* ad : {"Denetim", "Kablo"})
        t.emplace_back(q(ad), y::Tablo{{q("Önem"), q("İleti")}, {{q("hata"), uzun}, {q("uyarı"), uzun}}});
    const y::Plan pl = y::plan(p, std::vector<std::int64_t>{}, false, false, {q("Denetim"), q("Kablo")},
                               std::make_shared<const y::Tablolar>(std::move(t)));
    ASSERT_EQ(pl.ogeler.size(), 2u);
    // Red pixels in the band of a data row (y from 29 to 34 mm, 2 px a mm).
    auto kirmizi = [](const QImage& r, int satir) {
        int n = 0;
        const int y0 = int((y::TABLO_UST + y::SATIR * (satir + 1)) * 2);
        for (int y_ = y0; y_ < y0 + int(y::SATIR * 2); ++y_)
            for (int x = 0; x < r.width(); ++x) {
                const QColor c = r.pixelColor(x, y_);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) ++n;
            }
        return n;
    };
    const QImage renkli = y::goruntu(p, pl.ogeler[1], pl.ogeler, 2.0);
    EXPECT_GT(kirmizi(renkli, 0), 0);
    EXPECT_EQ(kirmizi(renkli, 1), 0);
    EXPECT_EQ(kirmizi(y::goruntu(p, pl.ogeler[1], pl.ogeler, 2.0, true), 0), 0);
    EXPECT_EQ(kirmizi(y::goruntu(p, pl.ogeler[0], pl.ogeler, 2.0), 0), 0);  // "hata" in another list
}
