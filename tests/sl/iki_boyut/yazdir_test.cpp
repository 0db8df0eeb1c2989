// The 2D drawing print: scale texts, placement, page plan and tiles, title
// block, the painter guard, and whole prints into PDFs checked with qpdf.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <cstdlib>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/yazdir.h"
#include "yardimci.h"
#include "yazdir_yardimci.h"

using namespace sl::iki_boyut::yazdir;
using sl::iki_boyut::belge::Belge;
using sl::iki_boyut::cizici::Onbellek;
namespace fs = std::filesystem;

namespace {

using yazdir_test::hata;
using yazdir_test::komut_ciktisi;

void kutu_yakin(const std::array<double, 4>& a, const std::array<double, 4>& b) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 1e-9) << i;
}

// A drawing of 600 x 400 mm: frame, diagonals, a circle and a title.
std::unique_ptr<Belge> cizim() {
    auto b = std::make_unique<Belge>();
    auto& m = b->msp();
    m.lwpolyline_ekle({{0, 0}, {600, 0}, {600, 400}, {0, 400}}, true);
    m.cizgi_ekle({0, 0}, {600, 400});
    m.cizgi_ekle({0, 400}, {600, 0});
    m.cember_ekle({300, 200}, 150);
    m.yazi_ekle("TESMAR", {{"height", 30.0}, {"insert", sl::dxf::Vek3(40, 340)}});
    return b;
}

}  // namespace

TEST(OlcekMetni, CozmeTablosu) {
    struct Durum {
        std::optional<QString> metin;
        std::optional<double> f;
    } durumlar[] = {
        {"1:50", 0.02},        {"2:1", 2.0},          {"1,5:1", 1.5},       {"1.5:1", 1.5},   {"1:2,5", 0.4},
        {"  1 : 50  ", 0.02},  {std::nullopt, {}},    {"", {}},             {"   ", {}},      {"Sığdır", {}},
        {"sığdır", {}},        {"SIGDIR", {}},        {"Sigdir", {}},       {"sığ dır", {}},  {"-1:-50", 0.02},
        {"1:1000000000", 1e-9}, {"1000000000:1", 1e9},
    };
    for (const auto& d : durumlar) {
        const auto f = olcek_coz(d.metin);
        ASSERT_EQ(f.has_value(), d.f.has_value()) << d.metin.value_or("-").toStdString();
        if (f) {
            EXPECT_NEAR(*f, *d.f, 1e-15);
        }
    }
    for (const char* m : {"SIĞDIR", "150", "1/50", "1:50:2", "1:", ":50", "abc", "1:0", "0:5", "1:1000000001",
                          "1000000001:1", " 1.000,5:1"})
        EXPECT_EQ(hata([&] { olcek_coz(QString::fromUtf8(m)); }),
                  std::string("Ölçek anlaşılamadı: “") + m + "” (1:50 ya da 2:1 biçiminde)");
    EXPECT_EQ(hata([] { olcek_coz(QString("-1:50")); }), "Ölçek sıfırdan büyük olmalı");
    EXPECT_EQ(hata([] { olcek_coz(QString("1:-50")); }), "Ölçek sıfırdan büyük olmalı");
}

TEST(OlcekMetni, YazmaTablosu) {
    const std::pair<double, const char*> tablo[] = {
        {1, "1:1"},        {0.02, "1:50"},          {2, "2:1"},          {0.4, "1:2,5"},     {1.5, "1,5:1"},
        {12.345, "12,3:1"}, {1.0 / 3, "1:3"},       {0.9995, "1:1"},     {0.001, "1:1000"},  {1.0 / 1500, "1:1500"},
        {1234, "1230:1"},  {1.0 / 12345, "1:12300"}, {1.0 / 150, "1:150"}};
    for (const auto& [f, m] : tablo) EXPECT_EQ(olcek_metni(f).toStdString(), m) << f;
    // Every offered scale reads back as itself.
    for (const QString& m : OLCEKLER())
        if (const auto f = olcek_coz(m)) {
            EXPECT_EQ(olcek_metni(*f), m);
        }
    EXPECT_EQ(kagit_boyu("A0", true), (Olcu{1189, 841}));
    EXPECT_EQ(kagit_boyu("A4", false), (Olcu{210, 297}));
}

TEST(Yerlesim, DuzKagit) {
    auto y = yerlesim({0, 0, 400, 300}, {297, 210}, 10, std::nullopt);
    EXPECT_NEAR(y.f, 0.98 * 185.0 / 300.0, 1e-12);
    EXPECT_EQ(y.merkez, (std::array<double, 2>{200, 150}));
    EXPECT_TRUE(y.uyari.isEmpty());
    y = yerlesim({0, 0, 400, 300}, {297, 210}, 10, 1.0);
    EXPECT_EQ(y.uyari.toStdString(), "Çizim bu ölçekte kâğıda sığmıyor (400 × 300 mm, kâğıtta 277 × 185 mm) — "
                                     "ortası basıldı; büyük kâğıt ya da küçük ölçek seçin");
    EXPECT_TRUE(yerlesim({0, 0, 277 + 1e-7, 185}, {297, 210}, 10, 1.0).uyari.isEmpty());
    // Ties go to the even neighbour.
    EXPECT_TRUE(yerlesim({0, 0, 277.5, 2.5}, {297, 210}, 10, 2.0).uyari.contains("(555 × 5 mm"));
    EXPECT_TRUE(yerlesim({0, 0, 555, 5}, {297, 210}, 10, 0.5).uyari.contains("(278 × 2 mm"));
    EXPECT_EQ(hata([] { yerlesim({0, 0, 1, 1}, {297, 210}, 102.5, 1.0); }), "Kenar boşluğu kâğıttan büyük");
}

TEST(Yerlesim, AntetYaninda) {
    using sl::pafta::Pafta;
    struct Durum {
        Olcu kagit;
        Kutu a;
    } kutular[] = {{{420, 297}, {25, 15, 380, 227}}, {{210, 297}, {25, 15, 170, 227}}, {{297, 210}, {25, 15, 257, 140}}};
    for (const auto& d : kutular) kutu_yakin(antetli_yerlesim({0, 0, 1e6, 1}, d.kagit, std::nullopt).kutu, d.a);
    const Pafta a1 = Pafta::olcuden({841, 594});
    kutu_yakin(antetli_yerlesim({0, 0, 1e6, 1}, {841, 594}, std::nullopt, 5.0, &a1).kutu, {32, 22, 787, 484});
    kutu_yakin(antetli_yerlesim({0, 0, 1, 1e6}, {841, 594}, std::nullopt, 5.0, &a1).kutu, {32, 22, 607, 550});
    kutu_yakin(antetli_yerlesim({0, 0, 1, 1e6}, {841, 594}, std::nullopt, 20.0, &a1).kutu, {40, 30, 591, 534});

    auto y = antetli_yerlesim({0, 0, 190, 260}, {420, 297}, std::nullopt);
    kutu_yakin(y.kutu, {25, 15, 200, 267});
    EXPECT_NEAR(y.f, 267.0 / 260.0 * 0.98, 1e-12);
    y = antetli_yerlesim({0, 0, 200, 227}, {420, 297}, std::nullopt);
    kutu_yakin(y.kutu, {25, 15, 380, 227});
    EXPECT_DOUBLE_EQ(y.f, 0.98);
    y = antetli_yerlesim({0, 0, 190, 260}, {420, 297}, 1.0);
    kutu_yakin(y.kutu, {25, 15, 200, 267});
    EXPECT_TRUE(y.uyari.isEmpty());
    y = antetli_yerlesim({0, 0, 300, 250}, {420, 297}, 1.0);
    kutu_yakin(y.kutu, {25, 15, 380, 227});
    EXPECT_EQ(y.uyari.toStdString(), "Çizim bu ölçekte antetli kâğıda sığmıyor (300 × 250 mm, yer 380 × 227 mm) — "
                                     "ortası basıldı; büyük kâğıt ya da küçük ölçek seçin");
    EXPECT_TRUE(antetli_yerlesim({0, 0, 380, 227}, {420, 297}, 1.0).uyari.isEmpty());
    EXPECT_EQ(antetli_yerlesim({0, 0, 100, 50}, {420, 297}, 1.0).merkez, (std::array<double, 2>{50, 25}));
}

TEST(SayfaPlani, ParcalaraBolme) {
    auto plan = sayfa_plani({{0, 0, 600, 400}}, {297, 210}, 10, 1.0, true);
    ASSERT_EQ(plan.size(), 9u);
    kutu_yakin(plan[0].alan, {-105.5, 282.5, 171.5, 467.5});
    EXPECT_EQ(plan[0].bolum, (Bolum{0, 0, 3, 3}));
    kutu_yakin(plan[1].alan, {161.5, 282.5, 438.5, 467.5});
    kutu_yakin(plan[3].alan, {-105.5, 107.5, 171.5, 292.5});
    EXPECT_EQ(plan[3].bolum, (Bolum{1, 0, 3, 3}));
    kutu_yakin(plan[8].alan, {428.5, -67.5, 705.5, 117.5});

    plan = sayfa_plani({{0, 0, 370, 100}}, {210, 297}, 10, 1.0, true);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_NEAR(plan[0].alan[0], 0.0, 1e-9);
    EXPECT_EQ(sayfa_plani({{0, 0, 68250, 10}}, {210, 297}, 10, 1.0 / 75, true).size(), 5u);
    // Not split without the flag or without a scale.
    EXPECT_EQ(sayfa_plani({{0, 0, 6000, 4000}}, {297, 210}, 10, 1.0, false).size(), 1u);
    EXPECT_EQ(sayfa_plani({{0, 0, 6000, 4000}}, {297, 210}, 10, std::nullopt, true).size(), 1u);
    EXPECT_TRUE(sayfa_plani({}, {297, 210}, 10, 1.0, true).empty());

    EXPECT_EQ(hata([] { sayfa_plani({{0, 0, 600, 400}}, {297, 210}, 93, 1.0, true); }),
              "Kâğıt sayfalara bölmek için çok küçük");
    EXPECT_EQ(hata([] { sayfa_plani(std::vector<Alan>(201, {0, 0, 1, 1}), {297, 210}, 10, 1.0, true); }),
              "En çok 200 sayfa basılır (201 sayfa istendi)");
    EXPECT_EQ(sayfa_plani(std::vector<Alan>(200, {0, 0, 1, 1}), {297, 210}, 10, 1.0, true).size(), 200u);
    // 15 columns and 14 rows.
    EXPECT_EQ(hata([] { sayfa_plani({{0, 0, 277 + 14 * 267, 185 + 13 * 175}}, {297, 210}, 10, 1.0, true); }),
              "Çizim bu ölçekte 210 sayfa tutuyor (en çok 200) — küçük ölçek ya da büyük kâğıt seçin");
    EXPECT_NE(hata([] { sayfa_plani({{0, 0, 1e300, 1e300}}, {297, 210}, 10, 1.0, true); }).find("sayfa tutuyor"),
              std::string::npos);
}

TEST(SayfaPlani, OkumaSirasi) {
    EXPECT_TRUE(okuma_sirasi({}).empty());
    const Alan sag{100, 0, 150, 50}, sol{0, 0, 50, 50}, ust{60, 100, 90, 140}, alt_orta{40, -20, 60, 50};
    EXPECT_EQ(okuma_sirasi({sag, sol}), (std::vector<Alan>{sol, sag}));
    // The middle of alt_orta (15) lies in the first row's reference (0 … 50).
    EXPECT_EQ(okuma_sirasi({sag, alt_orta, ust, sol}), (std::vector<Alan>{ust, sol, alt_orta, sag}));
    const Alan kenarda{200, 50, 220, 50};  // middle exactly on the top edge
    EXPECT_EQ(okuma_sirasi({sol, kenarda}), (std::vector<Alan>{sol, kenarda}));
}

TEST(SayfaCizimi, IsaretlerVeAntet) {
    belge_test::uygulama();
    // Tile marks: a 3 x 3 corner tile has the right and bottom lines only.
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        QPainter r(&im);
        bolum_isaretleri(r, 10.0, {1, 1, 20, 15}, {0, 0, 3, 3}, 2.0);
    }
    auto koyu = [&](int x, int y) { return qGray(im.pixel(x, y)) < 200; };
    bool sag = false, alt = false, sol = false;
    for (int y = 12; y < 130; ++y) sag |= koyu(190, y), sol |= koyu(30, y);
    for (int x = 12; x < 180; ++x) alt |= koyu(x, 140);
    EXPECT_TRUE(sag);
    EXPECT_TRUE(alt);
    EXPECT_FALSE(sol);

    // Revision from the sheet's table when the record has none.
    using sl::pafta::Pafta;
    using sl::pafta::RevizyonSatiri;
    const Pafta p = Pafta::olcuden({841, 594}, {.revizyonlar = {{"R01", "", "", ""}, {"R02", "", "", ""}, {"", "", "", ""}}});
    auto metinler = [](const std::vector<sl::pafta::Oge>& o) {
        QStringList l;
        for (const auto& x : o)
            if (const auto* y = std::get_if<sl::pafta::Yazi>(&x)) l << y->metin;
        return l;
    };
    const AntetBilgisi bilgi{{"ad", "Mil"}, {"firma", ""}};
    EXPECT_TRUE(metinler(antet_ogeleri(p, bilgi)).contains("R02"));
    EXPECT_TRUE(metinler(antet_ogeleri(p, {{"revizyon", "C"}})).contains("C"));
    EXPECT_TRUE(metinler(antet_ogeleri(p, bilgi)).contains("Mil"));
}

TEST(SayfaCizimi, KutuVeAltYazi) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    const double px_mm = 1.0;
    QImage im(420, 297, QImage::Format_RGB32);
    SayfaBilgisi s;
    {
        QPainter r(&im);
        s = sayfa_ciz(r, ob, {420, 297}, px_mm, {0, 0, 600, 400}, {420, 297}, {.alt_yazi = "alt"});
    }
    EXPECT_EQ(s.kutu, (Kutu{10, 10, 400, 272}));
    EXPECT_NEAR(s.olcek, 0.98 * 400 / 600.0, 1e-12);
    EXPECT_EQ(s.olcek_metni, olcek_metni(s.olcek));
    // With a title block: the box beside the block, the scale text computed.
    AntetBilgisi antet{{"olcek", "9:9"}};
    {
        QPainter r(&im);
        s = sayfa_ciz(r, ob, {420, 297}, px_mm, {0, 0, 600, 400}, {420, 297}, {.olcek = 0.5, .antet = antet});
    }
    kutu_yakin(s.kutu, {25, 15, 380, 227});
    EXPECT_EQ(s.olcek_metni, "1:2");
    EXPECT_EQ(antet.at("olcek"), "9:9");
    EXPECT_EQ(hata([&] {
                  QPainter r(&im);
                  sayfa_ciz(r, ob, {420, 297}, px_mm, {0, 0, 1, 1}, {400, 300}, {.antet = AntetBilgisi{}});
              }),
              "Kâğıt ölçüsü tanınmadı: 400 × 300 mm");
}

TEST(Ressam, YerelAyarGeriGelir) {
    belge_test::uygulama();
    const QLocale once;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter w(&tampon);
    _sayfa_boyu(w, {420, 297}, "A3");
    EXPECT_NEAR(w.pageLayout().fullRect(QPageLayout::Millimeter).width(), 420, 0.01);
    EXPECT_EQ(w.pageLayout().orientation(), QPageLayout::Portrait);
    try {
        Ressam r(w);
        EXPECT_EQ(QLocale().toString(1.5), "1.5");
        throw std::runtime_error("içeride");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QLocale().toString(1.5), "1,5");
    QLocale::setDefault(once);
}

TEST(Yazdir, Hatalar) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    const fs::path k = belge_test::yeni_klasor("yazdir_hata");
    const QString pdf = QString::fromStdString((k / "c.pdf").string());
    EXPECT_EQ(hata([&] { yazdir(ob, pdf, {.kagit = "A5"}); }), "Bilinmeyen kâğıt: A5");
    EXPECT_EQ(hata([&] { yazdir(ob, pdf, {.alanlar = {Alan{0, 0, 1, 1}, std::nullopt}}); }),
              "Çizim boş — yazdırılacak bir şey yok");
    auto bos = std::make_unique<Belge>();
    Onbellek bos_ob(*bos);
    EXPECT_EQ(hata([&] { yazdir(bos_ob, pdf); }), "Çizim boş — yazdırılacak bir şey yok");
    EXPECT_FALSE(fs::exists(k / "c.pdf"));
    // A print that fails on its first page leaves the earlier file as it was.
    belge_test::dosya_yaz(k / "c.pdf", "eski");
    EXPECT_EQ(hata([&] { yazdir(ob, pdf, {.kagit = "A4", .kenar_mm = 150}); }), "Kenar boşluğu kâğıttan büyük");
    EXPECT_EQ(belge_test::dosya_oku(k / "c.pdf"), "eski");
    EXPECT_EQ(fs::directory_iterator(k)->path().filename(), "c.pdf");  // no temporary file left
    EXPECT_EQ(hata([&] { yazdir(ob, QString::fromStdString((k / "yok" / "c.pdf").string())); }),
              "Çıktı açılamadı (dosya başka programda açık olabilir)");
}

TEST(Yazdir, ParcaliPdf) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    const fs::path k = belge_test::yeni_klasor("yazdir_pdf");
    const fs::path pdf = k / "parcali.pdf";
    const auto bilgi = yazdir(ob, QString::fromStdString(pdf.string()),
                              {.kagit = "A4", .olcek = 1.0, .dpi = 300, .dosya_adi = "mil.dxf",
                               .antet = AntetBilgisi{{"kod", "M-1"}}, .bol = true});
    EXPECT_EQ(bilgi.sayfa_sayisi, 9);
    EXPECT_EQ(bilgi.pdf, QString::fromStdString(pdf.string()));
    EXPECT_EQ(bilgi.uyari, "Sayfalara bölünen çıktıda antet basılmaz");
    const QString tarih = QDate::currentDate().toString("dd.MM.yyyy");
    EXPECT_EQ(bilgi.sayfalar[4].alt_yazi, "mil.dxf · ölçek 1:1 · A4 yatay · sayfa 5 / 9 (satır 2, sütun 2) · " + tarih +
                                              " · TESMAR SELVIN");
    EXPECT_FALSE(bilgi.sayfalar[4].antet);
    EXPECT_NE(komut_ciktisi("qpdf --check '" + pdf.string() + "' 2>&1 && echo TAMAM").find("TAMAM"), std::string::npos);
    const std::string info = komut_ciktisi("pdfinfo '" + pdf.string() + "'");
    EXPECT_NE(info.find("Pages:           9"), std::string::npos) << info;
    EXPECT_NE(info.find("842 x 595 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         TESMAR SELVIN"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           mil.dxf"), std::string::npos) << info;
    // Text keeps its lower-case i under the C locale.
    EXPECT_NE(komut_ciktisi("pdftotext -f 5 -l 5 '" + pdf.string() + "' -").find("satır 2, sütun 2"),
              std::string::npos);
    if (const char* d = std::getenv("TD_CIZIM_KLASORU"))
        std::system(("pdftoppm -r 40 -png '" + pdf.string() + "' '" + d + "/parcali'").c_str());

    // Three areas with a title block: every page has one, numbered in its paper field.
    const fs::path uc = k / "uc.pdf";
    const auto u = yazdir(ob, QString::fromStdString(uc.string()),
                          {.dpi = 150, .antet = AntetBilgisi{{"firma", "Tesmar"}},
                           .alanlar = {Alan{0, 0, 300, 200}, Alan{300, 0, 600, 200}, Alan{0, 200, 600, 400}}});
    EXPECT_EQ(u.sayfa_sayisi, 3);
    EXPECT_EQ(u.sayfalar[1].antet->at("kagit"), "A3 yatay · 2/3");
    EXPECT_EQ(u.sayfalar[1].alt_yazi, "");
    EXPECT_EQ(u.sayfalar[0].antet->at("ad"), "");
    EXPECT_EQ(u.uyari, "");
    if (const char* d = std::getenv("TD_CIZIM_KLASORU"))
        std::system(("pdftoppm -r 40 -png '" + uc.string() + "' '" + d + "/antetli'").c_str());
}

TEST(Yazdir, CagiraninAygiti) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter w(&tampon);
    w.setResolution(72);
    const auto bilgi = yazdir(ob, static_cast<QPagedPaintDevice*>(&w), {.kagit = "A4", .yatay = false, .dpi = 1200});
    EXPECT_FALSE(bilgi.pdf);
    EXPECT_EQ(bilgi.kagit_mm, (Olcu{210, 297}));
    kutu_yakin(bilgi.ilk.kutu, {10, 10, 190, 272});
    EXPECT_GT(tampon.data().size(), 500);
}

TEST(Yazdir, TekSayfaAltYaziVeAntetAdi) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    const fs::path k = belge_test::yeni_klasor("yazdir_tek");
    const QString pdf = QString::fromStdString((k / "tek.pdf").string());
    const QString tarih = QDate::currentDate().toString("dd.MM.yyyy");
    auto t = yazdir(ob, pdf, {.olcek = 0.5, .dpi = 100});
    EXPECT_EQ(t.sayfa_sayisi, 1);
    EXPECT_EQ(t.ilk.alt_yazi, "ölçek 1:2 · A3 yatay · " + tarih + " · TESMAR SELVIN");
    EXPECT_EQ(t.kagit, "A3");
    EXPECT_EQ(t.kagit_mm, (Olcu{420, 297}));
    // The title block's name is the file name without its last extension; a
    // caller's paper field is replaced.
    t = yazdir(ob, pdf,
               {.dpi = 100, .dosya_adi = "proje/mil.v2.dxf",
                .antet = AntetBilgisi{{"kagit", "B5"}, {"tarih", ""}, {"cizen", "AK"}}});
    EXPECT_EQ(t.ilk.antet->at("ad"), "proje/mil.v2");
    EXPECT_EQ(t.ilk.antet->at("kagit"), "A3 yatay");
    EXPECT_EQ(t.ilk.antet->at("tarih"), tarih);
    EXPECT_EQ(t.ilk.alt_yazi, "");
    EXPECT_NE(komut_ciktisi("pdftotext '" + pdf.toStdString() + "' -").find("AK"), std::string::npos);
    EXPECT_NE(komut_ciktisi("pdfinfo '" + pdf.toStdString() + "'").find("Title:           proje/mil.v2.dxf"),
              std::string::npos);
}

TEST(SayfaCizimi, KomsuParcalarOrtakSeridiAyniGosterir) {
    belge_test::uygulama();
    auto b = cizim();
    Onbellek ob(*b);
    const double px = 4.0;
    const auto plan = sayfa_plani({{0, 0, 600, 400}}, {297, 210}, 10, 1.0, true);
    auto boya = [&](const PlanSayfasi& s) {
        QImage im(int(297 * px), int(210 * px), QImage::Format_RGB32);
        QPainter r(&im);
        sayfa_ciz(r, ob, {297 * px, 210 * px}, px, s.alan, {297, 210}, {.olcek = 1.0, .bolum = s.bolum});
        return im;
    };
    // Page 1 and its right neighbour share 10 mm: paper x 277…287 on the
    // first is x 10…20 on the second; inside the marks they must agree, the
    // title text that starts on the first one included.
    const QImage a = boya(plan[0]), c = boya(plan[1]);
    int murekkep = 0, fark = 0;
    for (int y = int(12 * px); y < int(190 * px); ++y)
        for (int x = int(279 * px); x < int(285 * px); ++x) {
            const bool u = qGray(a.pixel(x, y)) < 240, v = qGray(c.pixel(x - int(267 * px), y)) < 240;
            murekkep += u;
            fark += u != v;
        }
    EXPECT_GT(murekkep, 20);
    EXPECT_LT(fark, murekkep / 10 + 2);
    // The same for the tile below (rows overlap by 10 mm too).
    const QImage d = boya(plan[3]);
    murekkep = fark = 0;
    for (int y = int(187 * px); y < int(193 * px); ++y)
        for (int x = int(12 * px); x < int(270 * px); ++x) {  // dashes of the marks differ in phase
            const bool u = qGray(a.pixel(x, y)) < 240, v = qGray(d.pixel(x, y - int(175 * px))) < 240;
            murekkep += u;
            fark += u != v;
        }
    EXPECT_GT(murekkep, 20);
    EXPECT_LT(fark, murekkep / 10 + 2);
}
