// The hydraulic unit dialog, built silently and driven through its operations.
#include "pencere_test_ortak.h"

#include "dv/hidrolik_pencere.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using namespace pencere_test;
using dv::model::Deger;
using dv::model::Proje;

Deger adim(const char* bmk, const char* yon, Deger sure, Deger kuvvet) {
    return {{"bmk", bmk}, {"yon", yon}, {"sure", sure}, {"kuvvet", kuvvet}};
}

// Page 9 holds a pump, so its cylinders are hydraulic.
Proje hidrolik_proje() {
    Proje p;
    auto sembol = [&](std::int64_t id, const char* tur, const char* bmk, double x) {
        p.semboller.koy(id, {{"don", 0}, {"ayna", false}, {"kimlik", id}, {"tur", tur}, {"sayfa", 9}, {"x", x},
                             {"y", 100.0}, {"bmk", bmk}, {"uclar", Deger::object()}, {"aciklama", ""},
                             {"oz", Deger::object()}});
    };
    sembol(1, "POMPA", "-P1", 10);
    sembol(2, "SILINDIR", "1A1", 50);
    sembol(3, "SILINDIR", "2A1", 90);
    auto cihaz = [&](const char* b, Deger alanlar) {
        Deger c = dv::model::cihaz_varsayilani();
        for (auto& [k, v] : alanlar.items()) c[k] = v;
        p.cihazlar[b] = c;
    };
    cihaz("1A1", {{"hava", {{"cap", 50}, {"mil_capi", 25}, {"strok", 200}}}});
    cihaz("2A1", {{"hava", {{"cap", 80}, {"mil_capi", 40}, {"strok", 300}}}});
    cihaz("-M2", {{"tur", "asenkron_motor"}, {"degerler", {{"P_anma", 4}, {"n_anma", 1450}}}});
    cihaz("-P1", {{"hidrolik",
                   {{"adimlar", Deger::array({adim("1A1", "ileri", "2", "10"), adim("2A1", "ileri", "3", "40"),
                                              adim("2A1", "geri", "2,50", "5"), adim("9Z9", "yana", "1,5", "2")})},
                    {"bekleme", "10"},
                    {"ayarlar", {{"kayip_payi", "15"}}}}}});
    return p;
}

TEST(HidrolikPenceresi, AcilisVeOzet) {
    auto ana = pencere(hidrolik_proje());
    auto* w = ana->hidrolik_ac(QStringLiteral("-P1"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->silindirler, (QStringList{"1A1", "2A1"}));
    ASSERT_EQ(w->tablo->rowCount(), 4);
    auto* sec = static_cast<QComboBox*>(w->tablo->cellWidget(3, 0));
    EXPECT_EQ(sec->count(), 3);
    EXPECT_EQ(sec->currentText(), QStringLiteral("9Z9"));
    EXPECT_EQ(static_cast<QComboBox*>(w->tablo->cellWidget(3, 1))->currentText(), QStringLiteral("ileri"));
    EXPECT_EQ(w->tablo->item(2, 2)->text(), QStringLiteral("2,5"));
    EXPECT_EQ(w->ayar.front().second->text(), QStringLiteral("15"));
    EXPECT_EQ(w->ayar[1].second->placeholderText(), QStringLiteral("boş: 10"));
    // The stored plan names a cylinder of no hydraulic page: the error in red.
    EXPECT_EQ(w->ozet->text(), QStringLiteral("<span style='color:#b00020'>4. adım: '9Z9' hidrolik silindir değil "
                                              "(pompalı sayfada değil)</span>"));
    EXPECT_FALSE(w->sonuc.has_value());
    // The worked example once the fourth step is 1A1 back.
    sec->setCurrentText(QStringLiteral("1A1"));
    static_cast<QComboBox*>(w->tablo->cellWidget(3, 1))->setCurrentText(QStringLiteral("geri"));
    EXPECT_TRUE(w->ozet->text().startsWith(QStringLiteral("<span")));  // not recalculated while typing
    w->tablo->item(2, 2)->setText(QStringLiteral("2"));
    w->motor->setText(QStringLiteral("-M2"));
    ASSERT_TRUE(w->hesapla().has_value());
    EXPECT_EQ(w->son_ileti, QStringLiteral("Hesaplandı"));
    EXPECT_EQ(w->ozet->text().split(QStringLiteral("<br>")),
              (QStringList{"<b>Pompa:</b> 33,9 L/dk · en büyük basınç 91,5 bar · emniyet ayarı 101 bar",
                           "<b>Motor gücü:</b> RMS 2,9 kW · tepe 6,62 kW · çevrim 15,88 s · motor -M2",
                           "<b>Tank</b> 102 L · <b>hat</b> emme / basınç / dönüş Ø26,8 / 12 / 17,9 mm · "
                           "<b>soğutucu</b> 0,11 kW",
                           "<i>tepe güç 6,62 kW, sınır 6 kW</i>",
                           "<i>Dönüş debisi pompa debisinden büyük (45,2 &gt; 33,9 L/dk): dönüş hattı ve filtre bu "
                           "debiyle seçilmeli</i>",
                           "<i>Tank ısıyı atamıyor: soğutucu ~0,11 kW</i>"}));
    // Nothing was stored by opening or calculating.
    EXPECT_EQ(ana->proje()._geri.size(), 0u);
}

TEST(HidrolikPenceresi, KaydetSilGeriAl) {
    auto ana = pencere(hidrolik_proje());
    auto* w = ana->hidrolik_ac(QStringLiteral("-P1"));
    w->tablo->removeRow(3);
    w->adim_ekle(Deger("1A1"), Deger("geri"), Deger("1.5"), Deger(2));
    EXPECT_TRUE(w->sonuc.has_value());
    w->bekleme->setText(QStringLiteral(" 12,5 "));
    w->ayar.front().second->clear();
    ASSERT_TRUE(w->kaydet());
    EXPECT_EQ(w->son_ileti, QStringLiteral("Kaydedildi"));
    const Deger& g = ana->proje().cihazlar["-P1"]["hidrolik"];
    EXPECT_EQ(g["adimlar"][3], adim("1A1", "geri", "1,5", "2"));
    EXPECT_EQ(g["bekleme"], "12,5");
    EXPECT_FALSE(g.contains("ayarlar"));
    EXPECT_EQ(durum_iletisi(*ana), QStringLiteral("-P1: hidrolik ünite kaydedildi"));
    EXPECT_EQ(ana->proje()._geri.back().ad, QStringLiteral("Hidrolik ünite"));
    auto* w2 = ana->hidrolik_ac(QStringLiteral("-P1"));
    EXPECT_EQ(w2->bekleme->text(), QStringLiteral("12,5"));
    ASSERT_TRUE(w2->sil());
    EXPECT_FALSE(ana->proje().cihazlar["-P1"].contains("hidrolik"));
    ana->geri_al();
    EXPECT_EQ(ana->proje().cihazlar["-P1"]["hidrolik"]["bekleme"], "12,5");
    // An empty plan may be stored; the dialog shows the sizing's message.
    auto* w3 = ana->hidrolik_ac(QStringLiteral("-X"));
    EXPECT_EQ(w3->tablo->rowCount(), 0);
    EXPECT_EQ(w3->son_ileti, QStringLiteral("Hareket planında adım yok (silindir, yön, süre, kuvvet)"));
    w3->adim_sil();
    EXPECT_EQ(w3->adim_ekle(), 0);
    EXPECT_EQ(static_cast<QComboBox*>(w3->tablo->cellWidget(0, 0))->currentText(), QStringLiteral("1A1"));
}

}  // namespace
