// Editing commands of the main window on the selection: rail and duct
// rectangles, the multi-core cable command, wire numbering, placing a
// potential symbol, delete dispatch and the move of one undo step.
#include "pencere_test_ortak.h"

#include "dv/pano.h"
#include "dv/pencere_ogeler.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace dv::pencere;
using dv::model::Deger;
using dv::model::Proje;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }
QString son_adim(const Proje& p) { return p._geri.empty() ? QString() : p._geri.back().ad; }

// Page 1 with contacts -K1 … -K4 in a row and a wire between each neighbour.
struct Dizi {
    Proje p;
    std::vector<std::int64_t> semboller, teller;
    Dizi() {
        p.sayfa_ekle(q("Şema"));
        for (int i = 0; i < 4; ++i) {
            dv::model::SembolAlanlari a;
            a.bmk = QStringLiteral("-K%1").arg(i + 1);
            semboller.push_back(p.sembol_ekle(q("KONTAK_NO"), 1, 100 + 40 * i, 200, a));
        }
        for (int i = 0; i + 1 < 4; ++i)
            teller.push_back(p.tel_ekle(1, dv::model::ref_s(semboller[i], q("A")),
                                        dv::model::ref_s(semboller[i + 1], q("A")), Deger::array(), std::nullopt,
                                        {{q("kesit"), "0,75"}}));
        teller.push_back(p.tel_ekle(1, dv::model::ref_s(semboller[0], q("U")), dv::model::ref_s(semboller[3], q("U")),
                                    Deger::array(), std::nullopt, {{q("kesit"), "0,75"}}));
        p._geri.clear();
    }
};

void sec(AnaPencere& p, const std::vector<QGraphicsItem*>& ogeler) {
    p.sahne->clearSelection();
    for (QGraphicsItem* o : ogeler) o->setSelected(true);
}

}  // namespace

TEST(DuzenKomut, RayVeKanalDikdortgenleri) {
    auto p = pencere_test::pencere(AnaPencere::_bos_proje());
    const auto pano = p->proje().sayfa_ekle(q("Pano"), q("pano"));
    p->sayfa_no = pano;
    p->degisti();
    const Deger& s = p->proje().sayfa(Deger(pano));
    struct Durum {
        const char* kip;
        double x1, y1;
        std::array<double, 4> beklenen;
    };
    const Durum durumlar[] = {
        {"pano_ray", 300, 240, {100, 182.5, 200, 35}},
        {"pano_kanal", 300, 240, {100, 180, 200, 40}},
        {"pano_kanal", 130, 300, {80, 200, 40, 100}},
        {"pano_ray", 0, 210, {0, 182.5, 100, 35}},
        {"pano_ray", 140, 240, {100, 182.5, 40, 35}},  // a tie counts as horizontal
        {"pano_ray", 110, 200, {100, 182.5, 10, 35}},
    };
    for (const Durum& d : durumlar) {
        p->_kip(q(d.kip));
        EXPECT_FALSE(p->_pano_dikdortgen(200, 100).has_value());  // no first point yet
        p->pano_bas = QPointF(100, 200);
        const auto k = dv::pano::sayfaya(s, d.x1, d.y1);
        const auto r = p->_pano_dikdortgen(k.x, k.y);
        ASSERT_TRUE(r.has_value()) << d.kip;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR((*r)[std::size_t(i)], d.beklenen[std::size_t(i)], 1e-9) << d.kip << i;
    }
    // The first click snaps to the plate grid.
    p->_kip(q("pano_ray"));
    const auto k = dv::pano::sayfaya(s, 12, 101);
    EXPECT_FALSE(p->pano_tikla(k.x, k.y).has_value());
    EXPECT_EQ(p->pano_bas, QPointF(10, 100));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Bitiş noktasına tıklayın"));
    // A device mode without a size gives no rectangle and places nothing.
    p->pano_sec(q("-YOK1"));
    EXPECT_FALSE(p->_pano_dikdortgen(k.x, k.y).has_value());
    EXPECT_FALSE(p->pano_tikla(k.x, k.y).has_value());
}

TEST(DuzenKomut, CokDamarliKablo) {
    Dizi d;
    auto p = pencere_test::pencere(std::move(d.p), false);
    Proje& pr = p->proje();
    p->sahne->clearSelection();
    EXPECT_FALSE(p->kablo_yap().has_value());
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Önce kabloda toplanacak telleri seçin (Ctrl ile birden çok)"));

    std::vector<QGraphicsItem*> ogeler;
    for (auto t : d.teller) ogeler.push_back(p->tel_ogeleri.at(t));
    sec(*p, ogeler);
    int en_az = 0, en_cok = 0, deger = 0;
    QString tanitma, kesit;
    QTimer::singleShot(50, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        auto* spin = w->findChild<QSpinBox*>();
        en_az = spin->minimum();
        en_cok = spin->maximum();
        deger = spin->value();
        auto* f = qobject_cast<QFormLayout*>(w->layout());
        auto alan = [f](int satir) { return qobject_cast<QLineEdit*>(f->itemAt(satir, QFormLayout::FieldRole)->widget()); };
        tanitma = alan(0)->text();
        kesit = alan(3)->text();
        alan(1)->setText(q(" H05VV-F "));
        spin->setValue(6);
        for (QAbstractButton* b : w->findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == q("Kablo yap")) b->click();
    });
    const auto bmk = p->kablo_yap();
    EXPECT_EQ(en_az, 4);
    EXPECT_EQ(en_cok, 200);
    EXPECT_EQ(deger, 4);
    EXPECT_EQ(tanitma, q("-W1"));
    EXPECT_EQ(kesit, q("0,75"));  // the one section all wires share
    ASSERT_EQ(bmk, q("-W1"));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("-W1: 4 tel kabloda toplandı"));
    EXPECT_EQ(son_adim(pr), q("Kablo"));
    EXPECT_EQ(pr.kablolar.at("-W1").at("tip"), "H05VV-F");
    EXPECT_EQ(pr.kablolar.at("-W1").at("damar"), 6);

    // Cancelled: nothing.
    pr.geri_al();
    p->degisti();
    sec(*p, {p->tel_ogeleri.at(d.teller[0])});
    const auto surum = pr.surum;
    QTimer::singleShot(50, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    EXPECT_FALSE(p->kablo_yap().has_value());
    EXPECT_EQ(pr.surum, surum);

    // Named values: no dialog; the missing ones take the model's defaults.
    KabloDegerleri yalniz_bmk;
    yalniz_bmk.bmk = q("-W7");
    const auto b = p->kablo_yap(yalniz_bmk);
    EXPECT_EQ(b, q("-W7"));
    EXPECT_EQ(pr.kablolar.at("-W7").at("damar"), 1);
    EXPECT_EQ(pr.kablolar.at("-W7").at("kesit"), "0,75");
    // A wire already in a cable is refused by the model.
    sec(*p, {p->tel_ogeleri.at(d.teller[0])});
    EXPECT_FALSE(p->kablo_yap(KabloDegerleri{}).has_value());
    EXPECT_TRUE(pencere_test::durum_iletisi(*p).startsWith(q("Yapılamadı: ")));
}

TEST(DuzenKomut, SessizKabloVarsayilanlarla) {
    Dizi d;
    auto p = pencere_test::pencere(std::move(d.p));
    sec(*p, {p->tel_ogeleri.at(d.teller[0]), p->tel_ogeleri.at(d.teller[1])});
    EXPECT_EQ(p->kablo_yap(), q("-W1"));
    EXPECT_EQ(p->proje().kablolar.at("-W1").at("damar"), 2);
}

TEST(DuzenKomut, TelNumaralari) {
    Dizi d;
    auto p = pencere_test::pencere(std::move(d.p));
    Proje& pr = p->proje();
    const auto surum = pr.surum;
    EXPECT_FALSE(p->tel_numaralari().has_value());  // silent, no rule: nothing
    EXPECT_EQ(pr.surum, surum);
    const auto n = p->tel_numaralari(q("sayfa_sutun"));
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              QStringLiteral("Tel numaraları verildi (Sayfa.sütun.sıra (ör. 2.5.1)): %1 tel değişti").arg(*n));
    EXPECT_EQ(son_adim(pr), q("Tel numaraları"));
    // The rule in force again: still a step, nothing changed.
    EXPECT_EQ(p->tel_numaralari(q("sayfa_sutun")), 0);
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              q("Tel numaraları verildi (Sayfa.sütun.sıra (ör. 2.5.1)): 0 tel değişti"));
    EXPECT_FALSE(p->tel_numaralari(q("rastgele")).has_value());
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Bilinmeyen numara kuralı: rastgele"));
}

TEST(DuzenKomut, PotansiyelSembolunuYerlestirme) {
    auto p = pencere_test::pencere(AnaPencere::_bos_proje());
    Proje& pr = p->proje();
    p->yerlestirilecek = q("GECIS");
    p->_kip(q("yerlestir"));
    EXPECT_FALSE(p->yerlestir(101, 99, q("   ")).has_value());  // blank: nothing, no message
    EXPECT_EQ(pr.semboller.size(), 0u);
    const auto k = p->yerlestir(101.2, 98.9, q("  +24V "));
    ASSERT_TRUE(k.has_value());
    const Deger& s = pr.semboller.at(*k);
    EXPECT_EQ(s.at("oz").at("AD"), "+24V");
    EXPECT_EQ(s.at("x"), 100.0);
    EXPECT_EQ(s.at("y"), 100.0);
    EXPECT_EQ(son_adim(pr), q("Sembol ekle"));
    // Only the new symbol is selected and its form is shown.
    EXPECT_EQ(p->_secili_semboller(), std::vector<std::int64_t>{*k});
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Potansiyel adı"), q("+24V"));
    EXPECT_FALSE(p->ozellik_alanlari.icerir(u"Tanıtma"));
    // A silent window without a name places no crossing.
    EXPECT_FALSE(p->yerlestir(200, 100).has_value());
}

TEST(DuzenKomut, SilKabloIsaretiVeTelleri) {
    for (bool isaret_once : {true, false}) {
        Dizi d;
        d.p.kablo_olustur({d.teller[0], d.teller[1]});
        d.p._geri.clear();
        auto p = pencere_test::pencere(std::move(d.p));
        Proje& pr = p->proje();
        QGraphicsItem* isaret = nullptr;
        for (QGraphicsItem* o : p->sahne->items())
            if (o->type() == TIP_KABLO) isaret = o;
        ASSERT_NE(isaret, nullptr);
        std::vector<QGraphicsItem*> ogeler{p->tel_ogeleri.at(d.teller[0]), p->tel_ogeleri.at(d.teller[1])};
        ogeler.insert(isaret_once ? ogeler.begin() : ogeler.end(), isaret);
        sec(*p, ogeler);
        p->sil();
        EXPECT_TRUE(pr.kablolar.empty());
        EXPECT_FALSE(pr.teller.icerir(d.teller[0]));
        EXPECT_FALSE(pr.teller.icerir(d.teller[1]));
        EXPECT_EQ(pr._geri.size(), 1u);
        EXPECT_EQ(son_adim(pr), q("Sil"));
    }
    // Only the marker: the cable dissolves, its wires stay.
    Dizi d;
    d.p.kablo_olustur({d.teller[0], d.teller[1]});
    auto p = pencere_test::pencere(std::move(d.p));
    for (QGraphicsItem* o : p->sahne->items())
        if (o->type() == TIP_KABLO) sec(*p, {o});
    p->sil();
    EXPECT_TRUE(p->proje().kablolar.empty());
    EXPECT_EQ(p->proje().teller.at(d.teller[0]).at("kablo"), "");
    // Nothing selected: no step.
    const auto adimlar = p->proje()._geri.size();
    p->sahne->clearSelection();
    p->sil();
    EXPECT_EQ(p->proje()._geri.size(), adimlar);
}

TEST(DuzenKomut, TasimaAraNoktalariYalnizBirlikteKayinca) {
    Dizi d;
    // A routed wire between -K1 and -K2.
    const auto tel = d.p.tel_ekle(1, dv::model::ref_s(d.semboller[0], q("U")), dv::model::ref_s(d.semboller[1], q("U")),
                                  Deger::array({Deger::array({100, 230}), Deger::array({140, 230})}));
    d.p._geri.clear();
    auto p = pencere_test::pencere(std::move(d.p));
    Proje& pr = p->proje();
    auto tasi = [&](std::vector<std::int64_t> kimlikler, double dx) {
        for (auto k : kimlikler) {
            auto* o = static_cast<SembolOgesi*>(p->sembol_ogeleri.at(k));
            const Deger& s = pr.semboller.at(k);
            o->bas = Konum{s.at("x").get<double>(), s.at("y").get<double>()};
            o->setPos(sahne(s.at("x").get<double>() + dx, s.at("y").get<double>()));
        }
        p->tasima_bitir();
    };
    tasi({d.semboller[0]}, 10);  // one end only: the via points stay
    EXPECT_EQ(pr.teller.at(tel).at("ara"), Deger::array({Deger::array({100, 230}), Deger::array({140, 230})}));
    EXPECT_EQ(son_adim(pr), q("Taşı"));
    tasi({d.semboller[0], d.semboller[1]}, 10);  // both ends alike: they follow
    EXPECT_EQ(pr.teller.at(tel).at("ara").at(0).at(0).get<double>(), 110.0);
    EXPECT_EQ(pr._geri.size(), 2u);
    // A press without a move writes nothing and clears every `bas`.
    const auto surum = pr.surum;
    tasi({d.semboller[2]}, 0);
    EXPECT_EQ(pr.surum, surum);
    EXPECT_FALSE(static_cast<SembolOgesi*>(p->sembol_ogeleri.at(d.semboller[2]))->bas.has_value());
}
