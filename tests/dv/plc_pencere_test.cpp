// The PLC window, driven without showing it, and its apply step.
#include "pencere_test_ortak.h"

#include "dv/ornek.h"
#include "dv/plc.h"
#include "dv/plc_pencere.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using namespace pencere_test;
using dv::model::Deger;
using dv::model::Proje;
using dv::plc_pencere::PlcPenceresi;

QStringList satir(PlcPenceresi& w, QTableWidget* t, int i) {
    QStringList l;
    for (int j = 0; j < t->columnCount(); ++j) l << w._metin(t, i, j);
    return l;
}

TEST(PlcPenceresi, OrnekProjeYuklenir) {
    uygulama();
    const Proje p = dv::ornek::ornek_proje();
    PlcPenceresi w(p, QStringLiteral("-A9"));
    EXPECT_EQ(w.bmk, QStringLiteral("-A1"));
    EXPECT_EQ(w.secici->currentText(), QStringLiteral("-A1"));
    EXPECT_EQ(w.duzen->currentData().toString(), QStringLiteral("sozcuk"));
    ASSERT_EQ(w.dtablo->rowCount(), 8);
    EXPECT_EQ(satir(w, w.dtablo, 0), (QStringList{"I0.0", "giriş", "-S1:14", "Başlat", "Baslat_S1", ""}));
    EXPECT_FALSE(w.dtablo->item(0, 4)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(w.dtablo->item(0, 5)->flags().testFlag(Qt::ItemIsEditable));
    ASSERT_EQ(w.atablo->rowCount(), 4);
    EXPECT_EQ(satir(w, w.atablo, 0), (QStringList{"10", "Başlat bekleniyor", "Baslat_S1 AND Durdur_S2", "20", "", "0"}));
    EXPECT_EQ(satir(w, w.atablo, 1),
              (QStringList{"20", "Motor yol alıyor", "MotorCalisiyorGeriBildirimi_K1", "30",
                           "MotorKontaktoru_K1, Calisiyor_H1", "5"}));
    EXPECT_EQ(w.sifirlama->text(), QStringLiteral("NOT Durdur_S2"));
    EXPECT_TRUE(w.sonuc->text().isEmpty());
}

TEST(PlcPenceresi, AdimEkleSilTasi) {
    uygulama();
    Proje p;
    PlcPenceresi w(p);
    EXPECT_FALSE(w.bmk.has_value());
    EXPECT_EQ(w.sonuc->text(), QStringLiteral("Şemada PLC yok: önce PLC girişi / çıkışı sembolü yerleştirin."));
    w.adim_ekle();
    EXPECT_EQ(satir(w, w.atablo, 0), (QStringList{"10", "", "", "10", "", "0"}));
    EXPECT_EQ(w.atablo->currentRow(), 0);
    EXPECT_EQ(w.atablo->currentColumn(), 1);
    w.atablo->item(0, 0)->setText(QStringLiteral(" 15 "));
    w.adim_ekle();
    EXPECT_EQ(satir(w, w.atablo, 1), (QStringList{"20", "", "", "15", "", "0"}));
    w.atablo->item(1, 0)->setText(QStringLiteral("-5"));
    w.atablo->item(0, 0)->setText(QStringLiteral("abc"));
    w.adim_ekle();
    EXPECT_EQ(w._metin(w.atablo, 2, 0), QStringLiteral("0"));
    EXPECT_EQ(w._metin(w.atablo, 2, 3), QStringLiteral("abc"));
    // Down from row 1: whole rows swap, trimmed; the current cell follows.
    w.atablo->setCurrentCell(1, 2);
    w.adim_tasi(1);
    EXPECT_EQ(w._metin(w.atablo, 1, 0), QStringLiteral("0"));
    EXPECT_EQ(w._metin(w.atablo, 2, 0), QStringLiteral("-5"));
    EXPECT_EQ(w.atablo->currentRow(), 2);
    EXPECT_EQ(w.atablo->currentColumn(), 2);
    w.adim_tasi(1);  // last row: nothing
    EXPECT_EQ(w._metin(w.atablo, 2, 0), QStringLiteral("-5"));
    w.adim_sil();
    EXPECT_EQ(w.atablo->rowCount(), 2);
    // Without a PLC shown the rows never enter the values.
    const auto d = w.degerler();
    EXPECT_TRUE(d.plc.empty());
    EXPECT_EQ(d.adres_duzeni, QStringLiteral("sozcuk"));
}

TEST(PlcPenceresi, DenetleKopyadaCalisir) {
    uygulama();
    Proje p = dv::ornek::ornek_proje();
    const auto surum = p.surum;
    const auto geri = p._geri.size();
    PlcPenceresi w(p);
    EXPECT_TRUE(w.denetle().empty());
    EXPECT_EQ(w.sonuc->text(), QStringLiteral("Hata yok."));
    w.atablo->item(0, 0)->setText(QString());
    ASSERT_EQ(w.denetle().size(), 1u);
    EXPECT_TRUE(w.sonuc->text().startsWith(QStringLiteral("<b>1 hata</b> (çıktı yazılmaz):<br>Adım no, sonraki adım")));
    // Text from the project is shown as text, never as markup.
    w.atablo->item(0, 0)->setText(QStringLiteral("10"));
    w.atablo->item(0, 2)->setText(QStringLiteral("<i>x</i> & IW64 < 3"));
    w.atablo->item(1, 3)->setText(QStringLiteral("77"));
    const auto b = w.denetle();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(w.sonuc->text().toStdString(),
              "<b>2 hata</b> (çıktı yazılmaz):<br>-A1 adım 10 geçiş koşulu: anlaşılmayan yazı: "
              "“/i&gt; &amp; IW64 &lt; 3”<br>-A1 adım 20: sonraki adım 77 tabloda yok");
    EXPECT_EQ(p.surum, surum);
    EXPECT_EQ(p._geri.size(), geri);
}

TEST(PlcPenceresi, DuzenleUygulaGeriAl) {
    auto ana = pencere(dv::ornek::ornek_proje());
    dv::plc_pencere::PlcPenceresi* w = ana->plc_ac();
    ASSERT_NE(w, nullptr);
    const std::string once = ana->proje().plc.dump();
    w->dtablo->item(0, 5)->setText(QStringLiteral("Basla"));
    w->atablo->item(0, 2)->setText(QStringLiteral("basla and not Durdur_S2"));
    w->atablo->item(1, 5)->setText(QStringLiteral("2,5"));
    w->duzen->setCurrentIndex(1);
    ASSERT_EQ(ana->plc_uygula(w->degerler()), true);
    const Deger& t = ana->proje().plc["-A1"];
    EXPECT_EQ(t["adimlar"][0]["kosul"], "I0.0 AND NOT I0.1");
    EXPECT_EQ(t["adimlar"][1]["sure"], 2.5);
    EXPECT_EQ(t["adimlar"][1]["cikislar"], Deger::array({"Q0.0", "Q0.2"}));
    EXPECT_EQ(t["adlar"], Deger({{"I0.0", "Basla"}}));
    EXPECT_EQ(ana->proje().plc_adres_duzeni, QStringLiteral("bayt"));
    EXPECT_EQ(durum_iletisi(*ana), QStringLiteral("PLC adım tablosu yazıldı"));
    ana->geri_al();
    EXPECT_EQ(ana->proje().plc.dump(), once);
    EXPECT_EQ(ana->proje().plc_adres_duzeni, QStringLiteral("sozcuk"));
    // A refused value leaves the project as it was.
    w->atablo->item(0, 4)->setText(QStringLiteral("I0.0"));
    EXPECT_FALSE(ana->plc_uygula(w->degerler()).has_value());
    EXPECT_EQ(durum_iletisi(*ana).toStdString(),
              "Yazılamadı: Adım 10: “I0.0” açık / kapalı çıkış (Q) değil — adımda yalnız Q çıkışı verilir");
    EXPECT_EQ(ana->proje().plc.dump(), once);
}

}  // namespace
