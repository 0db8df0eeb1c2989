// The example project's panel and door laid out from the window: automatic
// arrangement, the layout checks, the page as a picture, and the drilling
// plan written by its menu command.

#include "pencere_test_ortak.h"
#include "sahne_yardimci.h"

#include "dv/kapak.h"
#include "dv/pano.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

using dv::model::Deger;
using pencere_test::durum_iletisi;
using pencere_test::pencere;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

QAction* eylem(dv::pencere::AnaPencere& p, const char* menu, const char* ad) {
    for (QAction* m : p.menuBar()->actions())
        if (m->text() == q(menu))
            for (QAction* a : m->menu()->actions())
                if (a->text() == q(ad)) return a;
    return nullptr;
}

// Number of clearly red pixels (the colour of items the check names).
int kirmizi(const QImage& r) {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const QColor c = r.pixelColor(x, y);
            if (c.red() > 170 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

}  // namespace

TEST(PencerePano, OrnekProjeOtomatikDizVeDenetim) {
    auto p = pencere();
    p->sayfa_ekle(q("pano"), q("Pano"), q("600 × 800"));
    const std::int64_t no = p->sayfa_no;
    const auto sigmayan = p->pano_diz();
    ASSERT_TRUE(sigmayan);
    EXPECT_TRUE(sigmayan->isEmpty()) << sigmayan->join(u',').toStdString();
    const auto& pr = p->proje();
    EXPECT_TRUE(dv::pano::yerlesmemis(pr).isEmpty());
    ASSERT_FALSE(dv::pano::ogeler(pr, no, q("cihaz")).empty());

    // Every device centred on a horizontal rail and within its length.
    const auto raylar = dv::pano::ogeler(pr, no, q("ray"));
    for (const Deger* c : dv::pano::ogeler(pr, no, q("cihaz"))) {
        const auto k = dv::pano::kutu(pr, *c);
        const bool rayda = std::any_of(raylar.begin(), raylar.end(), [&](const Deger* r) {
            const auto rk = dv::pano::kutu(pr, *r);
            return std::abs(k.y + k.boy / 2 - dv::pano::_ray_ortasi(*r)) < 1e-9 && k.x >= rk.x - 1e-9 &&
                   k.x + k.en <= rk.x + rk.en + 0.01;
        });
        EXPECT_TRUE(rayda) << c->dump();
    }
    // Nothing overlaps, nothing is over a duct or the plate edge.
    EXPECT_TRUE(dv::pano::_sorunlar(pr, pr.sayfa(Deger(no))).empty());
    EXPECT_TRUE(dv::pano::hatalilar(pr, no).empty());

    // The page as the editor draws it: no item red.
    sahne_test::Sahip sahip(pr);
    QGraphicsScene sahne;
    sahne_test::kur(sahne, sahip, no);
    QTemporaryDir gecici;
    const QImage resim = sahne_test::ciz(sahne);
    ASSERT_TRUE(resim.save(gecici.filePath(q("pano.png"))));
    EXPECT_EQ(kirmizi(resim), 0);

    // A device pushed off the plate is reported and drawn red.
    const Deger* ilk = dv::pano::ogeler(pr, no, q("cihaz")).front();
    const std::int64_t kimlik = (*ilk)["kimlik"].get<std::int64_t>();
    const QString bmk = QString::fromStdString((*ilk)["bmk"].get<std::string>());
    p->proje().pano_tasi(kimlik, 580, 790);
    p->degisti();
    const auto sorunlar = dv::pano::_sorunlar(p->proje(), p->proje().sayfa(Deger(no)));
    ASSERT_FALSE(sorunlar.empty());
    EXPECT_EQ(sorunlar.front().ileti, QStringLiteral("Pano %1: ").arg(no) + bmk + q(" plakanın dışına taşıyor"));
    EXPECT_TRUE(dv::pano::hatalilar(p->proje(), no).count(kimlik));
    sahne_test::Sahip sahip2(p->proje());
    QGraphicsScene sahne2;
    sahne_test::kur(sahne2, sahip2, no);
    const QImage resim2 = sahne_test::ciz(sahne2);
    ASSERT_TRUE(resim2.save(gecici.filePath(q("pano_tasmis.png"))));
    EXPECT_GT(kirmizi(resim2), 0);
    bool var = false;
    for (const auto& b : dv::ag::denetim(p->proje()))
        var = var || b.ileti == QStringLiteral("Pano %1: ").arg(no) + bmk + q(" plakanın dışına taşıyor");
    EXPECT_TRUE(var);
}

TEST(PencerePano, DelikPlaniKomutu) {
    auto p = pencere();
    p->sayfa_ekle(q("kapak"), q("Kapak"), q("600 × 800"));
    const std::int64_t no = p->sayfa_no;
    ASSERT_TRUE(p->pano_diz());
    const int delik = static_cast<int>(dv::kapak::delikler(p->proje(), no).size());
    ASSERT_GT(delik, 0);
    QTemporaryDir gecici;

    // With a path: no dialog, the count back and in the status bar.
    const QString yol = gecici.filePath(q("plan.dxf"));
    EXPECT_EQ(p->delik_plani_aktar(yol), delik);
    EXPECT_EQ(durum_iletisi(*p),
              QStringLiteral("Delik planı yazıldı: sayfa %1, %2 delik (önden; 1:1, mm) — ").arg(no).arg(delik) + yol);
    EXPECT_EQ(dv::kapak::dxf_delikleri(yol).size(), static_cast<std::size_t>(delik));
    // A page that is no door page: the writer's refusal in the status bar.
    EXPECT_FALSE(p->delik_plani_aktar(yol, 1));
    EXPECT_EQ(durum_iletisi(*p), q("Yapılamadı: Delik planı kapak sayfasından çıkar"));

    // From the menu, inside view: the save dialog proposes the door page's name; accepted in our folder.
    p->sayfa_no = 1;
    const QString ic = gecici.filePath(QStringLiteral("delik_plani_%1_iceriden.dxf").arg(no));
    QString baslik, oneri;
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
                baslik = d->windowTitle();
                oneri = QFileInfo(d->selectedFiles().value(0)).fileName();
                d->setDirectory(gecici.path());
                QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            }
    });
    zaman.start(20);
    eylem(*p, "&Dosya", "Kapak delik planı — içeriden, aynalı (DXF, 1:1)…")->trigger();
    zaman.stop();
    EXPECT_EQ(baslik, q("Kapak delik planı — içeriden, aynalı (DXF, 1:1)"));
    EXPECT_EQ(oneri, QStringLiteral("delik_plani_%1_iceriden.dxf").arg(no));
    ASSERT_TRUE(QFileInfo::exists(ic)) << durum_iletisi(*p).toStdString();
    EXPECT_TRUE(durum_iletisi(*p).contains(q("(içeriden, aynalı; 1:1, mm)")));
    const auto on = dv::kapak::dxf_delikleri(yol), ayna = dv::kapak::dxf_delikleri(ic);
    ASSERT_EQ(on.size(), ayna.size());
    for (std::size_t i = 0; i < on.size(); ++i) {
        EXPECT_EQ(ayna[i].bmk, on[i].bmk);
        EXPECT_NEAR(ayna[i].x, 600 - on[i].x, 1e-9);
        EXPECT_EQ(ayna[i].y, on[i].y);
    }
}
