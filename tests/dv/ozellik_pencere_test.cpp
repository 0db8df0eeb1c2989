// The property panel used as a user would: clicks in the drawing view, typing
// into the form's fields, Enter, buttons and the catalogue window, all as
// events to the widgets of a shown main window. Every change is one undo step.
//
// Screenshots of each form go to a temporary folder, or to the folder named
// by ZQ_OZELLIK_RESIM (to look at them, e.g. when run under Xvfb).
#include "ozellik_ortak.h"
#include "pencere_test_ortak.h"

#include "dv/katalog_pencere.h"
#include "dv/pencere_ogeler.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace dv::pencere;
using ozellik_test::Kurulum;
using ozellik_test::q;

namespace {

void tikla(QWidget* w, QPoint yer) {
    for (auto tur : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent olay(tur, QPointF(yer), w->mapToGlobal(QPointF(yer)), Qt::LeftButton,
                         tur == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &olay);
    }
    QApplication::processEvents();
}
void tikla(QWidget* w) { tikla(w, w->rect().center()); }

void tus(QWidget* w, int tus_, Qt::KeyboardModifiers tuslar = Qt::NoModifier, const QString& metin = {}) {
    QKeyEvent bas(QEvent::KeyPress, tus_, tuslar, metin);
    QApplication::sendEvent(w, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus_, tuslar, metin);
    QApplication::sendEvent(w, &birak);
}

// Click into the field, select all, type `metin` key by key.
void yaz(QLineEdit* e, const QString& metin) {
    ASSERT_NE(e, nullptr);
    tikla(e);
    tus(e, Qt::Key_A, Qt::ControlModifier);
    tus(e, Qt::Key_Delete);
    for (QChar c : metin) tus(e, 0, Qt::NoModifier, QString(c));
    EXPECT_EQ(e->text(), metin);
}

// A button of the panel on show (replaced forms wait for their deletion).
QPushButton* dugme(AnaPencere& p, const char* metin) {
    for (int i = 0; i < p.ozellik_lay->count(); ++i) {
        QWidget* w = p.ozellik_lay->itemAt(i)->widget();
        if (!w) continue;
        QList<QPushButton*> l = w->findChildren<QPushButton*>();
        if (auto* d = qobject_cast<QPushButton*>(w)) l << d;
        for (auto* d : l)
            if (d->text() == q(metin)) return d;
    }
    return nullptr;
}

// Left click in the drawing view at a model point.
void gorunumde_tikla(AnaPencere& p, double x, double y) {
    tikla(p.gorunum->viewport(), p.gorunum->mapFromScene(sahne(x, y)));
}

}  // namespace

TEST(OzellikPencere, KullaniciGibiDuzenleme) {
    Kurulum k;
    k.p.kablo_olustur({k.t1, k.t2});
    k.p.sembol_ekle(q("BUTON_NO"), k.sema, 300, 220, Kurulum::bmk("-S1"));
    const auto pano = k.p.sayfa_ekle(q("Pano"), q("pano"));
    const auto ray = k.p.pano_ekle(pano, q("ray"), 20, 400, 500, 35);
    const auto cihaz = k.p.pano_ekle(pano, q("cihaz"), 40, 372.5, std::nullopt, std::nullopt, q("-Q1"));
    const auto kapak = k.p.sayfa_ekle(q("Kapak"), q("kapak"));
    const auto buton = k.p.pano_ekle(kapak, q("kapak"), 100, 300, std::nullopt, std::nullopt, q("-S1"));
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p), false);
    AnaPencere& w = *p;
    dv::model::Proje& pr = w.proje();
    dv::katalog::Katalog kat;
    const Deger kayitlar = Deger::array({Deger{{"siparis_no", "3RT2015-1AP01"}, {"uretici", "ACME"},
                                       {"tanim", "Kontaktör 7 A, 230 V AC"}, {"tur", "kontaktor"},
                                       {"degerler", Deger{{"ac3_akim", 7.0}, {"ac3_guc", 3.0}, {"ana_kontak", 3}}}},
                                 Deger{{"siparis_no", "LC1D09"}, {"uretici", "BETA"}, {"tanim", "Kontaktör 9 A"},
                                       {"tur", "kontaktor"}}});
    for (const Deger& r : kayitlar) kat.ekle(r);
    w.katalog = kat;
    w.resize(1400, 860);
    w.show();
    QApplication::processEvents();
    w.gorunum->sigdir();
    w.gorunum->scale(2.2, 2.2);
    w.gorunum->centerOn(sahne(150, 200));
    QApplication::processEvents();

    const QString klasor_adi = qEnvironmentVariable("ZQ_OZELLIK_RESIM");
    QTemporaryDir gecici;
    const QString klasor = klasor_adi.isEmpty() ? gecici.path() : klasor_adi;
    QDir().mkpath(klasor);
    auto resim = [&](const char* ad) {
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(klasor + u'/' + q(ad) + QStringLiteral(".png")));
    };
    auto adim = [&](const char* ad, std::size_t once) {
        EXPECT_EQ(pr._geri.size(), once + 1) << ad;
        EXPECT_EQ(pr._geri.back().ad, q(ad));
    };

    // A symbol: click it, type a new designation, Enter.
    gorunumde_tikla(w, 100, 200);
    ASSERT_EQ(w._secili_semboller(), std::vector<std::int64_t>{k.k1});
    resim("1_sembol");
    auto once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"Tanıtma"), q("-K9"));
    tus(w.ozellik_alanlari.bul(u"Tanıtma"), Qt::Key_Return);
    adim("Sembol özellikleri", once);
    EXPECT_EQ(pr.semboller.at(k.k1).at("bmk"), "-K9");

    // Its catalogue choice: the button, then a row and "Seç" in the window.
    QString baslik;
    QTimer::singleShot(100, [&] {
        auto* kw = dynamic_cast<dv::katalog_pencere::KatalogPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(kw, nullptr);
        baslik = kw->windowTitle();
        yaz(kw->ara, q("lc1"));
        QApplication::processEvents();
        EXPECT_TRUE(kw->grab().save(klasor + QStringLiteral("/2_katalog.png")));
        tikla(kw->tablo->viewport(), kw->tablo->visualRect(kw->tablo->model()->index(1, 1)).center());
        tikla(kw->sec_dugmesi);
    });
    once = pr._geri.size();
    tikla(dugme(w, "Katalogdan seç…"));
    EXPECT_EQ(baslik, q("TESMAR DRAVON — firma kataloğu · malzeme seç"));
    adim("Cihaz bilgisi", once);
    EXPECT_EQ(pr.cihazlar.at("-K9").at("siparis_no"), "LC1D09");
    EXPECT_EQ(pencere_test::durum_iletisi(w), q("-K9: BETA LC1D09 atandı"));
    EXPECT_EQ(w.ozellik_alanlari.metin(u"Malzeme"), q("Kontaktör 9 A"));
    resim("3_sembol_malzeme");

    // A wire: a click on it selects it and shows its form.
    const auto yol = pr.tel_yolu(pr.teller.at(k.t1));
    gorunumde_tikla(w, yol[0].x + 10, yol[0].y);  // away from the cable marker
    ASSERT_NE(w.ozellik_alanlari.bul(u"No"), nullptr);
    once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"No"), q("101"));
    tikla(dugme(w, "Uygula"));
    adim("Tel özellikleri", once);
    EXPECT_EQ(pr.teller.at(k.t1).at("no"), "101");
    resim("4_tel");

    // The cable: a click on its marker, four cores.
    KabloOgesi* isaret = nullptr;
    for (QGraphicsItem* o : w.sahne->items())
        if (o->type() == TIP_KABLO) isaret = static_cast<KabloOgesi*>(o);
    ASSERT_NE(isaret, nullptr);
    const auto m = modele(isaret->yer + QPointF(2, -1));  // on its designation
    gorunumde_tikla(w, m.first, m.second);
    ASSERT_NE(w.ozellik_alanlari.bul(u"Damar sayısı"), nullptr);
    once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"Damar sayısı"), q("4"));
    tus(w.ozellik_alanlari.bul(u"Damar sayısı"), Qt::Key_Return);
    adim("Kablo özellikleri", once);
    EXPECT_EQ(pr.kablolar.at("-W1").at("damar"), 4);
    resim("5_kablo");

    // Nothing selected: the project form and its title block.
    gorunumde_tikla(w, 300, 60);
    ASSERT_NE(w.ozellik_alanlari.bul(u"Makine"), nullptr);
    once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"Proje adı"), q("Dolum hattı"));
    yaz(w.ozellik_alanlari.bul(u"Makine"), q("DH-200"));
    yaz(w.ozellik_alanlari.bul(u"Çizen"), q("A. Yılmaz"));
    yaz(w.ozellik_alanlari.bul(u"Revizyon"), q("R02"));
    tus(w.ozellik_alanlari.bul(u"Revizyon"), Qt::Key_Return);
    adim("Proje bilgisi", once);
    EXPECT_EQ(pr.ad, q("Dolum hattı"));
    EXPECT_EQ(pr.antet.at("Makine"), "DH-200");
    EXPECT_EQ(pr.antet.at("Revizyon"), "R02");
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    resim("6_proje");

    // Need notes of an idea folder below the supply rows, read only.
    w.devir = Deger{{"var", true}, {"uyari", ""}, {"baslik", "Dolum <hattı>"}, {"kaynak", "FEROLT"},
                    {"tarih", "2024-07-09T10:00"},
                    {"cevaplar", Deger::array({Deger{{"soru_metni", "Ortam?"}, {"metin", "Toz & nem"}},
                                               Deger{{"soru_metni", "Hız?"}, {"ilgili", true}, {"deger", 0.2},
                                                     {"birim", "m/s"}}})}};
    w.secim_degisti();
    resim("7_notlar");

    // A cylinder with catalogue values: air rows with their hints.
    pr.cihaz_yaz(q("-1A1"), {{q("tur"), "silindir"}, {q("degerler"), Deger{{"cap", 32}, {"strok", 100}}}});
    w.sayfa_no = k.hava;
    w.degisti();
    w.gorunum->centerOn(sahne(130, 150));
    gorunumde_tikla(w, 101, 150);
    ASSERT_NE(w.ozellik_alanlari.bul(u"Strok (mm)"), nullptr);
    resim("8_silindir");

    // Panel items and a door device: a rail made longer through its form.
    w.sayfa_no = pano;
    w.degisti();
    w.gorunum->sigdir();
    w.sahne->clearSelection();
    w.pano_ogeleri.at(cihaz)->setSelected(true);
    w.secim_degisti();
    resim("9_pano_cihazi");
    w.sahne->clearSelection();
    w.pano_ogeleri.at(ray)->setSelected(true);
    w.secim_degisti();
    once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"Uzunluk (mm)"), q("550"));
    tus(w.ozellik_alanlari.bul(u"Uzunluk (mm)"), Qt::Key_Return);
    adim("Pano öğesi", once);
    EXPECT_EQ(pr.pano.at(ray).at("en"), 550.0);
    resim("10_ray");
    w.sayfa_no = kapak;
    w.degisti();
    w.gorunum->sigdir();
    w.sahne->clearSelection();
    w.pano_ogeleri.at(buton)->setSelected(true);
    w.secim_degisti();
    once = pr._geri.size();
    yaz(w.ozellik_alanlari.bul(u"Delik merkezi X (mm)"), q("120,5"));
    tus(w.ozellik_alanlari.bul(u"Delik merkezi X (mm)"), Qt::Key_Return);
    adim("Pano öğesi", once);
    resim("11_kapak");
    w.proje()._geri.clear();
    w.proje().kayitli_surum = w.proje().surum;  // closes without asking
}
