#include "sahne_yardimci.h"
#include "pencere_test_ortak.h"

#include "dv/kapak.h"
#include "dv/ornek.h"
#include "dv/pano.h"
#include "dv/yazdir.h"

#include <gtest/gtest.h>

#include <QGraphicsSceneMouseEvent>
#include <QStyleOptionGraphicsItem>

using namespace dv::pencere;
using dv::model::Deger;
using dv::model::Proje;
using sahne_test::Sahip;

namespace {

// The example project with a panel page and a door page whose devices were
// arranged automatically, and a cable of two motor wires on page 1.
Proje ornek_yerlesimli() {
    Proje p = dv::ornek::ornek_proje();
    const std::int64_t pano = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    p.pano_diz(pano);
    p.cihaz_yaz(QStringLiteral("-Q1"), {{QStringLiteral("tutamak"), true}});
    const std::int64_t kapak = p.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    p.pano_diz(kapak);
    return p;
}

template <class T>
std::vector<T*> turden(const std::vector<QGraphicsItem*>& l) {
    std::vector<T*> r;
    for (QGraphicsItem* o : l)
        if (auto* t = dynamic_cast<T*>(o)) r.push_back(t);
    return r;
}

}  // namespace

TEST(Sahne, OrnekSayfalariCizilir) {
    sahne_test::uygulama();
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString klasor = pencere_test::resim_klasoru(dizin);
    Sahip sahip(ornek_yerlesimli());
    const char* adlar[] = {"", "guc", "kumanda", "pnomatik", "pano", "kapak"};
    for (std::int64_t no = 1; no <= 5; ++no) {
        QGraphicsScene sahne;
        sahne_test::kur(sahne, sahip, no);
        const auto ogeler = sahne.items(Qt::AscendingOrder);
        EXPECT_EQ(ogeler.front()->type(), TIP_PAFTA) << no;
        const QImage resim = sahne_test::ciz(sahne);
        ASSERT_TRUE(resim.save(klasor + QStringLiteral("/sahne_%1.png").arg(QString::fromLatin1(adlar[no]))));
    }
    Sahip tek(ornek_yerlesimli());
    tek.tek_renk = true;
    QGraphicsScene sahne;
    sahne_test::kur(sahne, tek, 4, false);
    ASSERT_TRUE(sahne_test::ciz(sahne).save(klasor + QStringLiteral("/sahne_pano_tek_renk.png")));
}

namespace {

Proje bos_proje(const char* tur = "elektrik") {
    Proje p;
    p.sayfa_ekle(QStringLiteral("S1"), QString::fromLatin1(tur));
    return p;
}

}  // namespace

TEST(Sahne, KoordinatVeYaziOlcusu) {
    EXPECT_EQ(sahne(0, 0), QPointF(0, 297));
    EXPECT_EQ(sahne(420, 297), QPointF(420, 0));
    const auto [x, y] = modele(sahne(-12.5, 400.25));
    EXPECT_DOUBLE_EQ(x, -12.5);
    EXPECT_DOUBLE_EQ(y, 400.25);
    const std::pair<double, int> px[] = {{2.5, 35}, {3.5, 49}, {1.8, 25}, {0.01, 1}};
    for (const auto& [boy, beklenen] : px) EXPECT_EQ(yazi_px(boy), beklenen) << boy;
}

TEST(Sahne, BosSayfalarVeKabloSirasi) {
    sahne_test::uygulama();
    Sahip sahip(bos_proje());
    EXPECT_EQ(sahne_ogeleri(&sahip, sahip.proje.sayfa(1)).ogeler.size(), 1u);
    const std::int64_t pano = sahip.proje.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"));
    // A new panel page carries its standard rails and ducts.
    const auto s = sahne_ogeleri(&sahip, sahip.proje.sayfa(pano));
    ASSERT_GE(s.ogeler.size(), 2u);
    EXPECT_EQ(s.ogeler[1]->type(), TIP_PLAKA);
    EXPECT_FALSE(static_cast<PaftaOgesi*>(s.ogeler[0])->sutunlar);
    EXPECT_EQ(s.pano.size(), s.ogeler.size() - 2);
    for (auto* o : s.ogeler) delete o;

    // Three cables, each of two vertical wires between two terminals.
    Proje& p = sahip.proje;
    std::vector<std::int64_t> teller;
    const char* adlar[] = {"-W2", "-W10", "-W1"};
    for (int i = 0; i < 3; ++i) {
        std::vector<std::int64_t> ids;
        for (int j = 0; j < 2; ++j) {
            const double x = 50 + 40 * i + 10 * j;
            const auto a = p.nokta_ekle(1, x, 200), b = p.nokta_ekle(1, x, 100);
            ids.push_back(p.tel_ekle(1, dv::model::ref_n(a), dv::model::ref_n(b)));
        }
        p.kablo_olustur(ids, QString::fromLatin1(adlar[i]), QStringLiteral("NYM"), Deger(4), QStringLiteral("2,5 mm²"));
    }
    const auto s2 = sahne_ogeleri(&sahip, p.sayfa(1));
    const auto kablolar = turden<KabloOgesi>(s2.ogeler);
    ASSERT_EQ(kablolar.size(), 3u);
    EXPECT_EQ(kablolar[0]->kimlik, QStringLiteral("-W1"));
    EXPECT_EQ(kablolar[1]->kimlik, QStringLiteral("-W10"));
    EXPECT_EQ(kablolar[2]->kimlik, QStringLiteral("-W2"));
    EXPECT_EQ(kablolar[0]->metin, QStringLiteral("-W1  4×2,5 mm²"));
    EXPECT_EQ(kablolar[0]->toolTip(), QStringLiteral("-W1 · NYM · 4 damar · 2,5 mm²"));
    QGraphicsScene sahne;
    for (auto* o : s2.ogeler) sahne.addItem(o);
    QTemporaryDir dizin;
    ASSERT_TRUE(dizin.isValid());
    const QString klasor = pencere_test::resim_klasoru(dizin);
    ASSERT_TRUE(sahne_test::ciz(sahne).save(klasor + QStringLiteral("/sahne_kablolar.png")));
}

TEST(Sahne, KabloIsaretiGeometrisi) {
    sahne_test::uygulama();
    Sahip sahip(bos_proje());
    sahip.proje.kablolar["-W1"] = {{"tip", ""}, {"damar", 4}, {"kesit", ""}, {"aciklama", ""}};
    dv::model::KabloCizgisi c{{50, 120}, {90, 120}, {100, 247}, QStringLiteral("0123456789")};
    KabloOgesi k(&sahip, QStringLiteral("-W1"), c);
    EXPECT_EQ(k.toolTip(), QStringLiteral("-W1 · 4 damar"));
    const QRectF kutu = k.boundingRect();
    EXPECT_DOUBLE_EQ(kutu.right(), 119.0);
    EXPECT_DOUBLE_EQ(kutu.top(), 47.0);
    EXPECT_DOUBLE_EQ(kutu.left(), 48.5);
    EXPECT_TRUE(k.shape().contains(QPointF(110, 49)));       // on the text
    EXPECT_TRUE(k.shape().contains(QPointF(70, 177.9)));     // 0.9 mm off the line
    EXPECT_FALSE(k.shape().contains(QPointF(70, 178.2)));    // 1.2 mm off
    EXPECT_FALSE(k.shape().contains(QPointF(48.85, 175.85)));  // end tick beyond the zone
}

TEST(Sahne, SembolVeNoktaIzgarayaOturur) {
    sahne_test::uygulama();
    Proje p = bos_proje();
    const auto k = p.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 100);
    const auto n = p.nokta_ekle(1, 100, 50);
    p.semboller.at(k)["x"] = 102;
    p.semboller.at(k)["y"] = 101;
    p.semboller.at(k)["bmk"] = "";
    p.noktalar.at(n)["x"] = 102;
    p.noktalar.at(n)["y"] = 51;
    Sahip sahip(std::move(p));
    SembolOgesi s(&sahip, sahip.proje.semboller.at(k));
    NoktaOgesi nk(&sahip, sahip.proje.noktalar.at(n));
    EXPECT_EQ(s.pos(), sahne(100, 100));
    EXPECT_EQ(nk.pos(), QPointF(100, 247));
    EXPECT_EQ(sahip.proje.semboller.at(k)["x"], 102);  // the record is not touched
    const std::pair<QPointF, QPointF> adimlar[] = {{{3.4, -6.6}, {105, 95}}, {{2.4, 0}, {100, 100}}};
    for (const auto& [d, beklenen] : adimlar) {
        s.setPos(sahne(100, 100));
        s.setPos(sahne(100 + d.x(), 100 + d.y()));
        EXPECT_EQ(s.pos(), sahne(beklenen.x(), beklenen.y()));
        EXPECT_EQ(std::fmod(s.pos().y(), 5.0), 2.0);
    }
    EXPECT_FALSE(sahip.bildirilen.empty());
    EXPECT_EQ(s.toolTip(), dv::semboller::SEMBOLLER.at(u"KONTAK_NO").ad);
}

TEST(Sahne, TelSekliVeIpucu) {
    sahne_test::uygulama();
    Proje p = bos_proje();
    const auto a = p.nokta_ekle(1, 100, 100), b = p.nokta_ekle(1, 150, 100);
    const auto t = p.tel_ekle(1, dv::model::ref_n(a), dv::model::ref_n(b), Deger::array(), std::nullopt,
                              {{QStringLiteral("no"), "W7"}, {QStringLiteral("renk"), "MAVİ"}});
    Sahip sahip(std::move(p));
    TelOgesi tel(&sahip, sahip.proje.teller.at(t));
    EXPECT_EQ(tel.toolTip(), QStringLiteral("W7  MAVİ"));
    const QPointF orta = sahne(125, 100);
    EXPECT_TRUE(tel.shape().contains(orta + QPointF(0, 0.9)));
    EXPECT_TRUE(tel.shape().contains(sahne(150.9, 100)));
    EXPECT_FALSE(tel.shape().contains(orta + QPointF(0, 1.1)));
    EXPECT_TRUE(tel.boundingRect().contains(sahne(150.9, 100.9)));
    // A preview changes only the drawing; the wire gone leaves the last path.
    tel.goster({{100, 100}, {100, 110}, {150, 110}, {150, 100}});
    EXPECT_EQ(tel.path().elementCount(), 4);
    tel.yenile();
    EXPECT_EQ(tel.path().elementCount(), 2);
    sahip.proje.teller.sil(t);
    tel.yenile();
    EXPECT_EQ(tel.path().elementCount(), 2);
}

TEST(Sahne, PanoVeKapakOgeleri) {
    sahne_test::uygulama();
    Sahip sahip(ornek_yerlesimli());
    const Deger& pano = sahip.proje.sayfa(4);
    const auto s = sahne_ogeleri(&sahip, pano);
    int kanal = 0;
    for (const auto& [k, o] : s.pano) {
        EXPECT_EQ(o->plaka_konumu().x, dv::pano::kutu(sahip.proje, *sahip.proje.pano.bul(k)).x);
        if (o->tur == u"kanal") {
            ++kanal;
            EXPECT_EQ(o->zValue(), 1);
        }
    }
    EXPECT_GT(kanal, 0);
    for (auto* o : s.ogeler) delete o;
    // Door items report their hole centre; the print build marks nothing.
    const Deger& kapak = sahip.proje.sayfa(5);
    const auto k = sahne_ogeleri(&sahip, kapak, false);
    ASSERT_FALSE(k.pano.empty());
    for (const auto& [id, o] : k.pano) {
        auto* ko = dynamic_cast<KapakOgesi*>(o);
        ASSERT_NE(ko, nullptr);
        const auto m = dv::kapak::delik_merkezi(*sahip.proje.pano.bul(id));
        EXPECT_NEAR(ko->plaka_konumu().x, m.x, 1e-9);
        EXPECT_NEAR(ko->plaka_konumu().y, m.y, 1e-9);
        EXPECT_FALSE(ko->hatali);
        EXPECT_EQ(ko->ilkeller.back().rol, QStringLiteral("no"));
    }
    for (auto* o : k.ogeler) delete o;
}

TEST(Sahne, BaskiCaprazBirKezHesaplar) {
    sahne_test::uygulama();
    Proje p = dv::ornek::ornek_proje();
    dv::yazdir::Baski baski(p, true);
    EXPECT_EQ(baski.sahip_kip(), QStringLiteral("sec"));
    const auto s = sahne_ogeleri(&baski, p.sayfa(2), false);
    bool ayna = false;
    for (auto* o : turden<SembolOgesi>(s.ogeler))
        if (!o->ayna.isEmpty()) ayna = true;
    EXPECT_TRUE(ayna);
    for (auto* o : s.ogeler) delete o;
}

TEST(Sahne, PanoRenkleriTekRenkte) {
    sahne_test::uygulama();
    Proje p;
    const auto no = p.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"));
    Sahip sahip(std::move(p));
    const Deger sayfa = sahip.proje.sayfa(Deger(no));
    const Deger ray{{"kimlik", 900}, {"sayfa", no}, {"tur", "ray"}, {"x", 100.0}, {"y", 400.0}, {"en", 200.0},
                    {"boy", 35.0}, {"bmk", ""}};
    auto renk = [&](bool tek, bool secili, bool hatali) {
        sahip.tek_renk = tek;
        QGraphicsScene sahne;
        sahne.addItem(new PanoOgesi(&sahip, ray, sayfa, hatali));
        QGraphicsItem* oge = sahne.items().front();
        oge->setSelected(secili);
        // 10 px per mm around a point of the rail's fill.
        const QPointF orta = oge->pos() + QPointF(20, -3.5 * 0.5);
        QImage resim(40, 40, QImage::Format_RGB32);
        resim.fill(Qt::white);
        QPainter r(&resim);
        sahne.render(&r, QRectF(0, 0, 40, 40), QRectF(orta - QPointF(2, 2), QSizeF(4, 4)));
        r.end();
        return resim.pixelColor(20, 12);
    };
    // Colour: rail fill; monochrome: the grey of the fill.
    EXPECT_EQ(renk(false, false, false), QColor(205, 205, 212));
    EXPECT_EQ(renk(true, false, false), QColor(206, 206, 206));
    EXPECT_EQ(renk(true, true, true), QColor(206, 206, 206));  // selection changes the outline only
}
