// Mouse editing in the main window's drawing view: events sent to the view's
// viewport as a user's mouse would send them.
#include "pencere_test_ortak.h"

#include "dv/pencere_ogeler.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "dv/kapak.h"
#include "dv/pano.h"

using namespace dv::pencere;
using dv::model::Deger;
using dv::model::Proje;

namespace {

class Fare {
public:
    explicit Fare(AnaPencere& p) : p_(p) {}
    QPoint nokta(double x, double y) const { return p_.gorunum->mapFromScene(sahne(x, y)); }
    void gonder(QEvent::Type tur, double x, double y, Qt::MouseButton dugme, Qt::MouseButtons basili,
                Qt::KeyboardModifiers tus = Qt::NoModifier) {
        const QPointF yer = nokta(x, y);
        QMouseEvent olay(tur, yer, p_.gorunum->viewport()->mapToGlobal(yer), dugme, basili, tus);
        QApplication::sendEvent(p_.gorunum->viewport(), &olay);
    }
    void bas(double x, double y, Qt::KeyboardModifiers tus = Qt::NoModifier) {
        gonder(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton, tus);
    }
    void git(double x, double y) { gonder(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
    void birak(double x, double y) { gonder(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton); }
    void tikla(double x, double y, Qt::KeyboardModifiers tus = Qt::NoModifier) {
        bas(x, y, tus);
        gonder(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton, tus);
    }
    void surukle(double x0, double y0, double x1, double y1) {
        bas(x0, y0);
        const int adim = 8;
        for (int i = 1; i <= adim; ++i) git(x0 + (x1 - x0) * i / adim, y0 + (y1 - y0) * i / adim);
        birak(x1, y1);
    }

private:
    AnaPencere& p_;
};

std::unique_ptr<AnaPencere> acik_pencere() {
    auto p = pencere_test::pencere(AnaPencere::_bos_proje());
    p->show();
    QApplication::processEvents();
    p->gorunum->sigdir();
    return p;
}

QString son_adim(const Proje& p) { return p._geri.empty() ? QString() : p._geri.back().ad; }

double x_of(const Deger& d) { return d.at("x").get<double>(); }
double y_of(const Deger& d) { return d.at("y").get<double>(); }

}  // namespace

TEST(SahnePencere, FareIleDuzenleme) {
    auto p = acik_pencere();
    Proje& pr = p->proje();
    Fare fare(*p);

    // Place two symbols from the palette mode.
    p->yerlestirilecek = QStringLiteral("KONTAK_NO");
    p->_kip(QStringLiteral("yerlestir"));
    fare.git(101.2, 201.3);
    ASSERT_NE(p->_onizleme, nullptr);
    EXPECT_EQ(modele(p->_onizleme->pos()), std::pair(100.0, 200.0));
    fare.tikla(101.2, 201.3);
    p->yerlestirilecek = QStringLiteral("LAMBA");
    p->_kip(QStringLiteral("yerlestir"));
    fare.tikla(199, 151);
    ASSERT_EQ(pr.semboller.size(), 2u);
    const std::int64_t s1 = pr.semboller.begin()->first, s2 = (pr.semboller.begin() + 1)->first;
    EXPECT_EQ(x_of(pr.semboller.at(s1)), 100.0);
    EXPECT_EQ(y_of(pr.semboller.at(s2)), 150.0);

    // A wire by two clicks: terminal A of the contact to terminal U of the lamp.
    p->kip_tel();
    fare.git(100, 190);
    ASSERT_NE(p->_isaret, nullptr);
    EXPECT_TRUE(p->_isaret->isVisible());
    fare.tikla(100, 190);
    ASSERT_TRUE(p->tel_bas.has_value());
    fare.git(150, 150);
    EXPECT_NE(p->_lastik, nullptr);
    fare.tikla(200.4, 159.7);
    ASSERT_EQ(pr.teller.size(), 1u);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Tel çek"));
    EXPECT_FALSE(p->tel_bas.has_value());
    const std::int64_t tel = pr.teller.begin()->first;

    // Drag the horizontal segment (y 160) 10 mm up: one step "Tel yolu".
    p->kip_sec();
    fare.surukle(150, 160, 151, 170.6);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Tel yolu"));
    EXPECT_EQ(pr.teller.at(tel).at("ara").size(), 2u);
    EXPECT_FALSE(p->tel_suruk.has_value());

    // Select both symbols, drag one: both move in one step, the via points too.
    fare.tikla(100, 200);
    fare.tikla(200, 150, Qt::ControlModifier);
    ASSERT_EQ(p->_secili_semboller().size(), 2u);
    const auto adim = pr._geri.size();
    fare.surukle(100, 200, 119.2, 201);
    EXPECT_EQ(pr._geri.size(), adim + 1);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Taşı"));
    EXPECT_EQ(x_of(pr.semboller.at(s1)), 120.0);
    EXPECT_EQ(x_of(pr.semboller.at(s2)), 220.0);
    EXPECT_EQ(pr.teller.at(tel).at("ara").at(0).at(0).get<double>(), 120.0);
    EXPECT_EQ(p->_secili_semboller().size(), 2u);  // kept over the rebuild

    // Rotate and mirror the selection, one step each.
    p->dondur();
    EXPECT_EQ(son_adim(pr), QStringLiteral("Döndür"));
    EXPECT_EQ(pr.semboller.at(s1).at("don"), 90);
    p->aynala();
    EXPECT_EQ(son_adim(pr), QStringLiteral("Aynala"));
    EXPECT_EQ(pr.semboller.at(s1).at("ayna"), true);
    EXPECT_EQ(pr.semboller.at(s1).at("don"), 270);
    p->geri_al();
    p->geri_al();
    EXPECT_EQ(pr.semboller.at(s1).at("don"), 0);
    p->yinele();
    EXPECT_EQ(pr.semboller.at(s1).at("don"), 90);
    p->geri_al();

    // Cut the lamp, paste it twice: the first paste keeps its designation.
    const QString bmk2 = QString::fromStdString(pr.semboller.at(s2).at("bmk").get<std::string>());
    p->sahne->clearSelection();
    fare.tikla(220, 150);
    p->kes();
    EXPECT_FALSE(pr.semboller.icerir(s2));
    EXPECT_EQ(pr.teller.size(), 0u);  // the wire went with the lamp
    p->yapistir(300, 100);
    ASSERT_EQ(pr.semboller.size(), 2u);
    const std::int64_t s3 = (pr.semboller.begin() + 1)->first;
    EXPECT_EQ(QString::fromStdString(pr.semboller.at(s3).at("bmk").get<std::string>()), bmk2);
    EXPECT_EQ(x_of(pr.semboller.at(s3)), 300.0);
    EXPECT_EQ(p->_secili_semboller(), std::vector<std::int64_t>{s3});
    p->yapistir(350, 100);
    EXPECT_NE(QString::fromStdString((pr.semboller.begin() + 2)->second.at("bmk").get<std::string>()), bmk2);
    p->geri_al();
    EXPECT_EQ(pr.semboller.size(), 2u);

    // Delete with the Delete key, then undo and redo.
    p->sahne->clearSelection();
    fare.tikla(300, 100);
    QKeyEvent sil(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(p->gorunum, &sil);
    EXPECT_FALSE(pr.semboller.icerir(s3));
    EXPECT_EQ(son_adim(pr), QStringLiteral("Sil"));
    p->geri_al();
    EXPECT_TRUE(pr.semboller.icerir(s3));
    p->yinele();
    EXPECT_FALSE(pr.semboller.icerir(s3));
}

TEST(SahnePencere, YarimKalanSurukleme) {
    auto p = acik_pencere();
    Proje& pr = p->proje();
    Fare fare(*p);
    const auto s = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 200);
    p->degisti();
    const auto surum = pr.surum;
    // The release never comes: the view loses the focus mid-drag.
    fare.bas(100, 200);
    fare.git(110, 200);
    fare.git(130, 200);
    EXPECT_EQ(x_of(pr.semboller.at(s)), 130.0);  // the live follow wrote it
    QFocusEvent kayip(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(p->gorunum, &kayip);
    EXPECT_EQ(x_of(pr.semboller.at(s)), 100.0);
    EXPECT_EQ(pr.surum, surum);
    fare.birak(130, 200);
    EXPECT_EQ(x_of(pr.semboller.at(s)), 100.0);
    EXPECT_EQ(pr.surum, surum);
}

TEST(SahnePencere, BosYolDuzleVeEskiTelBasi) {
    auto p = acik_pencere();
    Proje& pr = p->proje();
    Fare fare(*p);
    const auto a = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 200);
    const auto b = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 200, 200);
    const auto t = pr.tel_ekle(1, dv::model::ref_s(a, QStringLiteral("A")), dv::model::ref_s(b, QStringLiteral("A")));
    p->degisti();

    // Straightening a wire without via points records nothing.
    p->tel_ogeleri.at(t)->setSelected(true);
    const auto surum = pr.surum;
    const auto adim = pr._geri.size();
    p->yolu_duzle();
    EXPECT_EQ(pr.surum, surum);
    EXPECT_EQ(pr._geri.size(), adim);

    // A wire start that an undo took away is dropped, not used.
    p->kip_tel();
    const auto c = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 300, 200);
    p->degisti();
    fare.tikla(300, 190);
    ASSERT_TRUE(p->tel_bas.has_value());
    p->geri_al();  // the symbol of the start is gone
    EXPECT_FALSE(pr.semboller.icerir(c));
    fare.git(250, 150);
    EXPECT_FALSE(p->tel_bas.has_value());
    fare.tikla(200, 210);  // a first click again: terminal U of b
    ASSERT_TRUE(p->tel_bas.has_value());
    EXPECT_EQ(*p->tel_bas, dv::model::ref_s(b, QStringLiteral("U")));

    // A scripted segment drag of a wire without an item does nothing.
    p->tel_parcasi_surukle(987654, {100, 50}, {100, 60});
    EXPECT_FALSE(p->tel_suruk.has_value());
    p->tasi(a, 102, 200);
    EXPECT_EQ(x_of(pr.semboller.at(a)), 100.0);
    p->tasi(a, 103, 200);
    EXPECT_EQ(x_of(pr.semboller.at(a)), 105.0);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Taşı"));
}

TEST(SahnePencere, GorunumResmi) {
    auto p = pencere_test::pencere();
    p->show();
    QApplication::processEvents();
    p->gorunum->sigdir();
    p->sayfa_no = 2;
    p->degisti();
    // Wire mode marks the terminals; a selected coil is orange.
    p->kip_tel();
    for (auto& [k, o] : p->sembol_ogeleri)
        if (static_cast<SembolOgesi*>(o)->tur == u"BOBIN") o->setSelected(true);
    Fare(*p).git(290, 190);
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString klasor = pencere_test::resim_klasoru(dizin);
    ASSERT_TRUE(p->gorunum->grab().save(klasor + QStringLiteral("/sahne_pencere.png")));
}

TEST(SahnePencere, KomutMetinleriVeKaymalar) {
    auto p = acik_pencere();
    Proje& pr = p->proje();
    Fare fare(*p);
    const auto a = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 200);
    const auto b = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 150, 200);
    pr.tel_ekle(1, dv::model::ref_s(a, QStringLiteral("A")), dv::model::ref_s(b, QStringLiteral("A")));
    p->degisti();

    // Segment offsets: only the move across the segment counts, to 5 mm.
    p->tel_suruk = TelSuruk{1, 0, 100, 50, true};
    EXPECT_EQ(p->_tel_suruk_kaymasi(130, 62), 10.0);
    EXPECT_EQ(p->_tel_suruk_kaymasi(100, 52), 0.0);
    EXPECT_EQ(p->_tel_suruk_kaymasi(100, 57.5), 10.0);
    p->tel_suruk.reset();

    // Ten wheel steps in and ten out give the scale back.
    const double olcek = p->gorunum->transform().m11();
    for (int yon : {120, -120})
        for (int i = 0; i < 10; ++i) {
            QWheelEvent olay(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, yon), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(p->gorunum->viewport(), &olay);
        }
    EXPECT_NEAR(p->gorunum->transform().m11(), olcek, 1e-9);

    // Copy and cut report what they took.
    p->tumunu_sec();
    p->kopyala();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("2 sembol, 1 tel kopyalandı — Ctrl+V (yeni tanıtmayla)"));
    p->kes();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("2 sembol, 1 tel kesildi — Ctrl+V (tanıtmalar korunur)"));
    EXPECT_EQ(son_adim(pr), QStringLiteral("Kes"));
    p->yapistir(100, 100);
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              QStringLiteral("2 sembol, 1 tel yapıştırıldı (seçili; sürükleyerek yerleştirin)"));
    p->geri_al();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("Geri alındı: Yapıştır"));

    // Four rotations in four steps bring the angle back.
    p->sahne->clearSelection();
    p->yapistir(100, 100);
    const auto adim = pr._geri.size();
    for (int i = 0; i < 4; ++i) p->dondur();
    EXPECT_EQ(pr._geri.size(), adim + 4);
    for (const auto k : p->_secili_semboller()) EXPECT_EQ(pr.semboller.at(k).at("don"), 0);

    // Nothing to rotate: the hint, no step.
    p->sahne->clearSelection();
    p->dondur();
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              QStringLiteral("Döndürmek için sembol seçin (ya da paletten sembol alıp R'ye basın)"));
    EXPECT_EQ(pr._geri.size(), adim + 4);

    // Rails by two clicks on a panel page; a zero-length one is refused.
    p->pano_diz();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("Otomatik dizme pano ve kapak sayfasında"));
    p->kip_pano_ray();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("Ray ve kanal pano sayfasında çizilir"));
    const auto pano = pr.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    p->sayfa_no = pano;
    p->degisti();
    const auto ogeler = pr.pano.size();
    p->kip_pano_ray();
    ASSERT_EQ(p->kip, QStringLiteral("pano_ray"));
    const Deger& s = pr.sayfa(Deger(pano));
    const auto k0 = dv::pano::sayfaya(s, 100, 100), k1 = dv::pano::sayfaya(s, 400, 110);
    fare.tikla(k0.x, k0.y);
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("Bitiş noktasına tıklayın"));
    fare.git(k1.x, k1.y);
    EXPECT_NE(p->_lastik, nullptr);
    fare.tikla(k1.x, k1.y);
    ASSERT_EQ(pr.pano.size(), ogeler + 1);
    const Deger& ray = (pr.pano.end() - 1)->second;
    EXPECT_EQ(ray.at("en").get<double>(), 300.0);
    EXPECT_EQ(ray.at("boy").get<double>(), 35.0);
    fare.tikla(k0.x, k0.y);
    fare.tikla(k0.x, k0.y);
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              QStringLiteral("Yapılamadı: Ray / kanalın eni ve boyu sıfırdan büyük olmalı"));
    EXPECT_EQ(pr.pano.size(), ogeler + 1);
}

TEST(SahnePencere, NoktaSuruklemeTelBolmeVePanoTasima) {
    auto p = acik_pencere();
    Proje& pr = p->proje();
    Fare fare(*p);
    const auto a = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 200);
    const auto b = pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 200, 200);
    const auto n = pr.nokta_ekle(1, 150, 150);
    pr.tel_ekle(1, dv::model::ref_s(a, QStringLiteral("A")), dv::model::ref_n(n));
    pr.tel_ekle(1, dv::model::ref_n(n), dv::model::ref_s(b, QStringLiteral("A")));
    p->degisti();

    // Dragging the junction point takes both wire ends along, in one step.
    const auto adim = pr._geri.size();
    fare.surukle(150, 150, 150.4, 140.2);
    EXPECT_EQ(pr._geri.size(), adim + 1);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Taşı"));
    EXPECT_EQ(y_of(pr.noktalar.at(n)), 140.0);
    for (const auto& [k, t] : pr.teller) {
        const auto yol = pr.tel_yolu(t);
        const bool degiyor = std::any_of(yol.begin(), yol.end(), [](const auto& q) { return q.x == 150 && q.y == 140; });
        EXPECT_TRUE(degiyor) << k;
    }

    // A first wire click on the middle of a wire splits it there.
    p->kip_tel();
    const auto teller = pr.teller.size();
    fare.tikla(100, 165);  // the vertical leg from (100, 190) up to y 140
    EXPECT_EQ(son_adim(pr), QStringLiteral("Tele bağlan"));
    EXPECT_EQ(pr.teller.size(), teller + 1);
    ASSERT_TRUE(p->tel_bas.has_value());
    EXPECT_EQ(pencere_test::durum_iletisi(*p), QStringLiteral("Tel: (bağlantı noktası) → öbür uca tıklayın"));
    // Empty paper: a new point at the grid, drawing goes on from it.
    fare.tikla(61, 164);
    EXPECT_EQ(son_adim(pr), QStringLiteral("Tel çek"));
    ASSERT_TRUE(p->tel_bas.has_value());
    const auto yeni = (*p->tel_bas)[1].get<std::int64_t>();
    EXPECT_EQ(x_of(pr.noktalar.at(yeni)), 60.0);
    EXPECT_EQ(y_of(pr.noktalar.at(yeni)), 165.0);
    p->kip_sec();

}

TEST(SahnePencere, PanoCihaziTasima) {
    auto p = pencere_test::pencere();
    Proje& pr = p->proje();
    // A panel device moved by script snaps and is one step.
    const auto pano = pr.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    pr.pano_diz(pano);
    p->sayfa_no = pano;
    p->degisti();
    ASSERT_FALSE(p->pano_ogeleri.empty());
    std::int64_t cihaz = 0;
    for (const auto& [k, o] : p->pano_ogeleri)
        if (static_cast<PanoOgesi*>(o)->tur == u"cihaz") cihaz = k;
    ASSERT_NE(cihaz, 0);
    const double x0 = x_of(pr.pano.at(cihaz));
    p->pano_tasi(cihaz, x0 + 100.3, y_of(pr.pano.at(cihaz)));
    EXPECT_EQ(son_adim(pr), QStringLiteral("Taşı"));
    EXPECT_EQ(std::fmod(x_of(pr.pano.at(cihaz)) * 2, 1.0), 0.0);  // x on 0.5 mm
    EXPECT_NE(x_of(pr.pano.at(cihaz)), x0);
}

TEST(SahnePencere, KapakCihaziTiklamaIleYerlesir) {
    Proje pr = dv::ornek::ornek_proje();
    const auto kapak = pr.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    auto p = pencere_test::pencere(std::move(pr));
    p->show();
    QApplication::processEvents();
    p->gorunum->sigdir();
    p->sayfa_no = kapak;
    p->degisti();
    const QStringList bekleyen = dv::kapak::yerlesmemis(p->proje());
    ASSERT_GE(bekleyen.size(), 2);
    p->pano_sec(bekleyen[0]);
    EXPECT_EQ(p->kip, QStringLiteral("pano_kapak"));
    const Deger& s = p->proje().sayfa(Deger(kapak));
    const auto k = dv::pano::sayfaya(s, 101, 702);
    Fare fare(*p);
    fare.git(k.x, k.y);
    EXPECT_NE(p->_lastik, nullptr);
    fare.tikla(k.x, k.y);
    ASSERT_EQ(p->pano_ogeleri.size(), 1u);
    const Deger& o = p->proje().pano.at(p->pano_ogeleri.begin()->first);
    EXPECT_EQ(QString::fromStdString(o.at("bmk").get<std::string>()), bekleyen[0]);
    EXPECT_EQ(o.at("x").get<double>(), 100.0);  // the hole centre on the 5 mm grid
    EXPECT_EQ(p->pano_bmk, bekleyen[1]);         // on to the next unplaced device
}
