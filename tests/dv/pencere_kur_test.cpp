// Main window: construction, the empty project, docks, off-screen mode, and
// the save question at close (a failing save keeps the window open).
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QListWidget>
#include <QDir>
#include <QTemporaryDir>
#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using dv::pencere::AnaPencere;
using namespace pencere_test;

TEST(PencereKur, ProjesizBosProjeyleAcilir) {
    uygulama();
    AnaPencere p(std::nullopt, true);
    ASSERT_EQ(p.proje().sayfalar.size(), 1u);
    EXPECT_EQ(p.proje().sayfalar[0]["ad"], "Güç devresi");
    EXPECT_EQ(p.proje().sayfalar[0]["tur"], "elektrik");
    EXPECT_EQ(p.sayfa_no, 1);
    EXPECT_TRUE(p.proje()._geri.empty());
    EXPECT_FALSE(p.proje().degisti());
    EXPECT_TRUE(p.windowTitle().endsWith(QStringLiteral(" — Adsız")));
    EXPECT_EQ(p.sahne->sceneRect(), QRectF(-50, -50, 520, 397));
    EXPECT_EQ(p.kip, "sec");
    EXPECT_EQ(p._cizilen_surum, p.proje().surum);
    EXPECT_EQ(p.sayfa_listesi->count(), 1);
    EXPECT_EQ(p.sayfa_listesi->currentRow(), 0);
}

TEST(PencereKur, SayfasizProjeCokmez) {
    uygulama();
    dv::model::Proje bos;  // a project object with no page at all
    AnaPencere p(std::move(bos), true);
    ASSERT_EQ(p.proje().sayfalar.size(), 1u);
    EXPECT_EQ(p.sayfa_no, p.proje().sayfalar[0]["no"].get<std::int64_t>());
    EXPECT_FALSE(p.proje().degisti());
    EXPECT_TRUE(p.proje()._geri.empty());
    // Pages taken away later are made good by the refresh too.
    p.proje().sayfalar = dv::model::Deger::array();
    p.degisti();
    EXPECT_EQ(p.proje().sayfalar.size(), 1u);
    EXPECT_EQ(p.sayfa_listesi->count(), 1);
}

TEST(PencereKur, IlkSayfaListeSirasiylaSecilir) {
    uygulama();
    auto proje = dv::ornek::ornek_proje();
    proje.sayfa_tasi(3, 0);  // page 3 first; numbers follow the order
    proje.sayfalar[0]["no"] = 7;  // a first record whose number is not the lowest
    AnaPencere p(std::move(proje), true);
    EXPECT_EQ(p.sayfa_no, 7);
}

TEST(PencereKur, DoklarVeEkranDisi) {
    auto p = pencere();
    struct Beklenen {
        const char* ad;
        const char* baslik;
        Qt::DockWidgetArea alan;
    };
    for (const Beklenen& b : {Beklenen{"sol", "Proje", Qt::LeftDockWidgetArea},
                              Beklenen{"sag", "Özellikler", Qt::RightDockWidgetArea},
                              Beklenen{"alt", "Listeler", Qt::BottomDockWidgetArea}}) {
        auto* d = p->findChild<QDockWidget*>(QString::fromUtf8(b.ad));
        ASSERT_NE(d, nullptr) << b.ad;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(b.baslik));
        EXPECT_EQ(d->features(), QDockWidget::NoDockWidgetFeatures);
        EXPECT_EQ(p->dockWidgetArea(d), b.alan);
    }
    EXPECT_TRUE(p->sessiz);
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(p->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(p->pos(), QPoint(-6000, -6000));
    EXPECT_EQ(p->size(), QSize(1500, 920));
    EXPECT_EQ(p->centralWidget(), p->gorunum);
    EXPECT_EQ(p->gorunum->scene(), p->sahne);
}

// ---- closing ----

// A changed project in a window that asks (not silent).
std::unique_ptr<AnaPencere> degismis_pencere(const std::optional<QString>& yol = std::nullopt) {
    auto p = pencere(dv::ornek::ornek_proje(), false);
    p->sessiz = false;
    p->proje().yol = yol;
    p->sayfa_adlandir(QStringLiteral("Değişti"));
    EXPECT_TRUE(p->proje().degisti());
    p->show();
    return p;
}

TEST(PencereKapat, DegisiklikYoksaSormadanKapanir) {
    auto p = pencere(std::nullopt, false);
    p->show();
    Bekci bekci;
    EXPECT_TRUE(p->close());
    EXPECT_EQ(bekci.kutular, 0);
}

TEST(PencereKapat, SessizdeSormaz) {
    auto p = pencere();
    p->sayfa_adlandir(QStringLiteral("Değişti"));
    p->show();
    Bekci bekci;
    EXPECT_TRUE(p->close());
    EXPECT_EQ(bekci.kutular, 0);
}

TEST(PencereKapat, VazgecVeEscapeAcikTutar) {
    auto p = degismis_pencere();
    {
        Bekci bekci({QStringLiteral("Vazgeç")});
        EXPECT_FALSE(p->close());
        ASSERT_EQ(bekci.kutular, 1);
        EXPECT_EQ(bekci.metinler[0], QStringLiteral("Projede kaydedilmemiş değişiklikler var. Kaydedilsin mi?"));
    }
    {
        Bekci bekci;  // Escape
        EXPECT_FALSE(p->close());
    }
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->proje().degisti());
}

TEST(PencereKapat, KaydetmeKapatir) {
    auto p = degismis_pencere();
    Bekci bekci({QStringLiteral("Kaydetme")});
    EXPECT_TRUE(p->close());
}

TEST(PencereKapat, YolsuzKaydetFarkliKaydetVazgecilirseAcikKalir) {
    auto p = degismis_pencere();
    Bekci bekci({QStringLiteral("Kaydet")});
    EXPECT_FALSE(p->close());
    EXPECT_EQ(bekci.diyaloglar, 1);  // the Save As dialog, cancelled
    EXPECT_TRUE(p->isVisible());
}

TEST(PencereKapat, KaydedilemezseHataBildirilirPencereAcikKalir) {
    const QString yol = QStringLiteral("/olmayan_klasor_td/alt/proje.tdpr");
    auto p = degismis_pencere(yol);
    Bekci bekci({QStringLiteral("Kaydet")});
    EXPECT_FALSE(p->close());
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->proje().degisti());
    EXPECT_EQ(p->proje().yol, yol);
    EXPECT_TRUE(durum_iletisi(*p).startsWith(QStringLiteral("Kaydedilemedi: "))) << durum_iletisi(*p).toStdString();
    ASSERT_EQ(bekci.kutular, 2);  // the question, then the failure
    EXPECT_TRUE(bekci.metinler[1].startsWith(QStringLiteral("Kaydedilemedi: ")));
}

TEST(PencereKapat, KaydedilirseKapanir) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("proje.tdpr"));
    auto p = degismis_pencere(yol);
    Bekci bekci({QStringLiteral("Kaydet")});
    EXPECT_TRUE(p->close());
    EXPECT_TRUE(QFile::exists(yol));
    EXPECT_FALSE(p->proje().degisti());
    EXPECT_EQ(dv::model::Proje::ac(yol).sayfalar[0]["ad"], "Değişti");
}

}  // namespace

namespace {

using namespace pencere_test;

TEST(PencereDosya, YeniAcKaydet) {
    QTemporaryDir klasor;
    auto p = pencere();
    Bekci bekci;
    // Save with a path that cannot be written: reported, nothing escapes.
    p->proje().yol = QStringLiteral("/olmayan_klasor_td/x.tdpr");
    p->sayfa_adlandir(QStringLiteral("Y"));
    for (QAction* m : p->menuBar()->actions())
        if (m->text() == QStringLiteral("&Dosya")) m->menu()->actions()[2]->trigger();
    EXPECT_TRUE(durum_iletisi(*p).startsWith(QStringLiteral("Kaydedilemedi: ")));
    EXPECT_TRUE(p->proje().degisti());
    // Save As writes and clears the mark.
    const QString yol = klasor.filePath(QStringLiteral("ornek"));
    EXPECT_TRUE(p->farkli_kaydet(yol));
    EXPECT_EQ(p->proje().yol, yol + QStringLiteral(".tdpr"));
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral(" — ornek.tdpr")));
    // New: the empty project (silent: no question).
    p->sayfa_listesi->setCurrentRow(2);
    p->yeni();
    EXPECT_EQ(p->proje().sayfalar.size(), 1u);
    EXPECT_EQ(p->sayfa_no, 1);
    EXPECT_TRUE(p->windowTitle().endsWith(QStringLiteral(" — Adsız")));
    // Open: a missing file keeps the project; the saved one replaces it.
    p->ac(klasor.filePath(QStringLiteral("yok.tdpr")));
    EXPECT_TRUE(durum_iletisi(*p).startsWith(QStringLiteral("Proje açılamadı: Proje okunamadı: ")));
    EXPECT_EQ(p->proje().sayfalar.size(), 1u);
    p->ac(yol + QStringLiteral(".tdpr"));
    EXPECT_EQ(p->proje().sayfalar.size(), 3u);
    EXPECT_EQ(p->proje().sayfalar[0]["ad"], "Y");
    EXPECT_FALSE(p->proje().degisti());
    EXPECT_EQ(p->sayfa_listesi->count(), 3);
    EXPECT_EQ(bekci.kutular + bekci.diyaloglar, 0);
}

}  // namespace

namespace {

using namespace pencere_test;

// Save compares the extension in lower case: an upper-case one saves in
// place, without the dialog and without a second extension. A failed save
// names the user's file with a Turkish reason.
TEST(PencereDosya, BuyukHarfUzantiYerindeKaydedilirHataKullanicininDosyasini) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("BUYUK.TDPR"));
    auto p = pencere();
    Bekci bekci;
    p->proje().yol = yol;
    p->sayfa_adlandir(QStringLiteral("Y"));
    EXPECT_TRUE(p->kaydet());
    EXPECT_EQ(bekci.diyaloglar, 0);
    EXPECT_EQ(p->proje().yol, yol);
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("BUYUK.TDPR")});

    const QString yok = klasor.filePath(QStringLiteral("yok/proje.tdpr"));
    p->proje().yol = yok;
    p->sayfa_adlandir(QStringLiteral("Z"));
    for (QAction* m : p->menuBar()->actions())
        if (m->text() == QStringLiteral("&Dosya")) m->menu()->actions()[2]->trigger();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Kaydedilemedi: ") + yok + QStringLiteral(" yazılamadı (klasör yok)"));
}

}  // namespace
