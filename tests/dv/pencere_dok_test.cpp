// Left dock: page buttons, the symbol palette and its filter, and the panel
// tools that replace the palette on panel and door pages.
#include "pencere_test_ortak.h"

#include "dv/kapak.h"
#include "dv/pano.h"
#include "dv/semboller.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <set>

namespace {

using namespace pencere_test;
namespace sb = dv::semboller;

// Keys of the visible symbol rows, in tree order.
QStringList gorunen(const dv::pencere::AnaPencere& p) {
    QStringList s;
    for (int g = 0; g < p.palet->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = p.palet->topLevelItem(g);
        for (int i = 0; i < grup->childCount(); ++i)
            if (!grup->child(i)->isHidden() && !grup->isHidden())
                s << grup->child(i)->data(0, Qt::UserRole).toString();
    }
    return s;
}

QStringList hepsi_ki(const std::function<bool(const sb::Sembol&)>& kosul) {
    QStringList s;
    for (QStringView grup : sb::GRUPLAR)
        for (const auto& [k, kayit] : sb::SEMBOLLER)
            if (kayit.grup == grup && kosul(kayit)) s << k;
    return s;
}

TEST(PencereDok, SayfaDugmeleri) {
    auto p = pencere();
    QStringList metin, ipucu;
    for (QPushButton* d : p->findChildren<QPushButton*>())
        if (d->text().startsWith(QStringLiteral("+ "))) {
            metin << d->text();
            ipucu << d->toolTip();
        }
    EXPECT_EQ(metin, (QStringList{"+ Elektrik", "+ Pnömatik", "+ Pano", "+ Kapak"}));
    EXPECT_EQ(ipucu, (QStringList{"Yeni elektrik sayfası", "Yeni pnömatik sayfası", "Yeni pano sayfası",
                                  "Yeni Pano kapağı sayfası"}));
}

TEST(PencereDok, PaletKurulusu) {
    auto p = pencere();
    EXPECT_EQ(p->palet_baslik->text(), QStringLiteral("<b>Semboller</b> (") + QString::number(sb::SEMBOLLER.size()) +
                                           QStringLiteral("; tıklayın, şemaya yerleştirin)"));
    ASSERT_EQ(p->palet->topLevelItemCount(), int(sb::GRUPLAR.size()));
    for (int g = 0; g < p->palet->topLevelItemCount(); ++g) {
        EXPECT_EQ(p->palet->topLevelItem(g)->text(0), sb::GRUPLAR[std::size_t(g)].toString());
        EXPECT_TRUE(p->palet->topLevelItem(g)->isExpanded());
        EXPECT_FALSE(p->palet->topLevelItem(g)->data(0, Qt::UserRole).isValid());
    }
    EXPECT_EQ(gorunen(*p), hepsi_ki([](const sb::Sembol&) { return true; }));
    // Tooltip with and without a suggested letter.
    for (int g = 0; g < p->palet->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = p->palet->topLevelItem(g);
        for (int i = 0; i < grup->childCount(); ++i) {
            const sb::Sembol& k = sb::SEMBOLLER.at(grup->child(i)->data(0, Qt::UserRole).toString());
            EXPECT_EQ(grup->child(i)->toolTip(0),
                      k.harf.isEmpty() ? k.ad : k.ad + QStringLiteral(" — önerilen tanıtma -") + k.harf);
            EXPECT_FALSE(grup->child(i)->icon(0).isNull());
        }
    }
}

TEST(PencereDok, PaletSuzgeci) {
    auto p = pencere();
    auto kucuk = dv::pencere::_kucuk;
    struct Durum {
        QString metin;
        QStringList beklenen;
    };
    const QStringList tumu = hepsi_ki([](const sb::Sembol&) { return true; });
    const std::vector<Durum> durumlar{
        {"", tumu},
        {"   ", tumu},
        {"pnö", hepsi_ki([](const sb::Sembol& k) { return k.grup == u"Pnömatik"; })},
        {"PLC", hepsi_ki([&](const sb::Sembol& k) {
             return k.grup == u"PLC" || kucuk(k.ad).contains(QStringLiteral("plc")) || kucuk(k.harf) == "plc";
         })},
        {"-K", hepsi_ki([&](const sb::Sembol& k) { return kucuk(k.harf) == "k"; })},
        {"k", hepsi_ki([&](const sb::Sembol& k) {
             return kucuk(k.grup).contains(u'k') || kucuk(k.ad).contains(u'k') || kucuk(k.harf) == "k";
         })},
        {"--", hepsi_ki([](const sb::Sembol& k) { return k.harf.isEmpty(); })},
        {"zzzz", {}},
    };
    for (const Durum& d : durumlar) {
        p->palet_ara->setText(d.metin);
        EXPECT_EQ(gorunen(*p), d.beklenen) << d.metin.toStdString();
    }
    // Turkish case: the dotless capital I is not the i of "sinyal".
    const QStringList sinyal = hepsi_ki([&](const sb::Sembol& k) { return kucuk(k.ad).contains(QStringLiteral("sinyal")); });
    ASSERT_FALSE(sinyal.isEmpty());
    p->palet_ara->setText(QStringLiteral("SINYAL"));
    for (const QString& k : gorunen(*p)) EXPECT_FALSE(sinyal.contains(k)) << k.toStdString();
    p->palet_ara->setText(QStringLiteral("SİNYAL"));
    EXPECT_EQ(gorunen(*p), sinyal);
    p->palet_ara->setText(QStringLiteral("sinyal"));
    EXPECT_EQ(gorunen(*p), sinyal);
    // Nothing matches: every group row hidden; the heading keeps the total.
    p->palet_ara->setText(QStringLiteral("zzzz"));
    for (int g = 0; g < p->palet->topLevelItemCount(); ++g) EXPECT_TRUE(p->palet->topLevelItem(g)->isHidden());
    EXPECT_TRUE(p->palet_baslik->text().contains(QString::number(sb::SEMBOLLER.size())));
    // A collapsed group stays collapsed.
    p->palet->topLevelItem(0)->setExpanded(false);
    p->palet_ara->clear();
    EXPECT_FALSE(p->palet->topLevelItem(0)->isExpanded());
    EXPECT_EQ(gorunen(*p), tumu);
}

TEST(PencereDok, PaletTiklamasiSembolAlir) {
    auto p = pencere();
    QTreeWidgetItem* grup = p->palet->topLevelItem(0);
    p->_palet_tiklandi(grup, 0);
    EXPECT_EQ(p->kip, "sec");
    p->yer_don = 90;
    QTreeWidgetItem* o = grup->child(0);
    p->_palet_tiklandi(o, 0);
    EXPECT_EQ(p->kip, "yerlestir");
    EXPECT_EQ(p->yerlestirilecek, o->data(0, Qt::UserRole).toString());
    EXPECT_EQ(p->yer_don, 0);
    EXPECT_FALSE(p->yer_ayna);
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yerleştir: ") + o->text(0) +
                                     QStringLiteral(" — şemaya tıklayın (birden çok); R döndürür, M aynalar; Esc bitirir."));
    p->dondur();
    EXPECT_EQ(p->yer_don, 90);
}

std::map<QString, bool> dugme_gorunur(const dv::pencere::AnaPencere& p) {
    std::map<QString, bool> m;
    for (const auto& [metin, d] : p.pano_dugmeleri) m[metin] = !d->isHidden();
    return m;
}

TEST(PencereDok, PanoAraclari) {
    auto p = pencere();
    EXPECT_FALSE(p->pano_kutu->isVisibleTo(p.get()));
    p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("Pano"), QStringLiteral("600 × 800"));
    ASSERT_TRUE(p->_pano_mu());
    EXPECT_TRUE(p->pano_kutu->isVisibleTo(p.get()));
    for (QWidget* w : p->_palet_ogeleri) EXPECT_FALSE(w->isVisibleTo(p.get()));
    EXPECT_EQ(dugme_gorunur(*p), (std::map<QString, bool>{{"Otomatik diz", true},
                                                          {"Ray çiz", true},
                                                          {"Kanal çiz", true},
                                                          {"3B pano (STEP)…", true},
                                                          {"Delik planı…", false}}));
    EXPECT_EQ(p->pano_bilgi->text(), dv::pencere::PANO_BILGISI.toString());
    const QStringList bmkler = dv::pano::yerlesmemis(p->proje());
    ASSERT_FALSE(bmkler.isEmpty());
    ASSERT_EQ(p->pano_liste->count(), bmkler.size());
    EXPECT_EQ(p->pano_baslik->text(), QStringLiteral("<b>Pano</b> — yerleşmemiş cihaz: ") +
                                          QString::number(bmkler.size()) +
                                          QStringLiteral(" (tıklayın, plakaya yerleştirin)"));
    for (int i = 0; i < bmkler.size(); ++i) {
        QListWidgetItem* s = p->pano_liste->item(i);
        EXPECT_EQ(s->data(Qt::UserRole).toString(), bmkler[i]);
        EXPECT_TRUE(s->text().startsWith(bmkler[i] + QStringLiteral("   "))) << s->text().toStdString();
        const auto o = dv::pano::cihaz_olcusu(p->proje(), bmkler[i]);
        ASSERT_TRUE(o);
        EXPECT_TRUE(s->toolTip().endsWith(QStringLiteral(" mm (") + o->kaynak + u')')) << s->toolTip().toStdString();
    }
    // A click takes the device for placement on the plate.
    p->_pano_cihaz_secildi(p->pano_liste->item(0));
    EXPECT_EQ(p->kip, "pano_cihaz");
    EXPECT_EQ(p->pano_bmk, bmkler[0]);
    EXPECT_EQ(durum_iletisi(*p), bmkler[0] + QStringLiteral(": plakaya tıklayın (raya ve komşusuna yapışır); Esc bitirir."));
    // Arranging places them all.
    p->pano_diz();
    EXPECT_TRUE(durum_iletisi(*p).startsWith(QStringLiteral("Cihazlar dizildi")));
    if (dv::pano::yerlesmemis(p->proje()).isEmpty()) {
        EXPECT_EQ(p->pano_liste->count(), 0);
        EXPECT_EQ(p->pano_baslik->text(), QStringLiteral("<b>Pano</b> — yerleşmemiş cihaz: 0 · hepsi yerleşti"));
    }
    // Back on a schematic page the palette returns; the box keeps its rows.
    p->sayfa_listesi->setCurrentRow(0);
    EXPECT_FALSE(p->pano_kutu->isVisibleTo(p.get()));
    for (QWidget* w : p->_palet_ogeleri) EXPECT_TRUE(w->isVisibleTo(p.get()));
}

TEST(PencereDok, KapakAraclari) {
    auto p = pencere();
    p->sayfa_ekle(QStringLiteral("kapak"), QStringLiteral("Kapak"), QStringLiteral("600x800"));
    ASSERT_TRUE(p->_kapak_mu());
    EXPECT_EQ(dugme_gorunur(*p), (std::map<QString, bool>{{"Otomatik diz", true},
                                                          {"Ray çiz", false},
                                                          {"Kanal çiz", false},
                                                          {"3B pano (STEP)…", false},
                                                          {"Delik planı…", true}}));
    EXPECT_EQ(p->pano_bilgi->text(), dv::pencere::KAPAK_BILGISI.toString());
    QPushButton* delik = nullptr;
    for (const auto& [m, d] : p->pano_dugmeleri)
        if (m == QStringLiteral("Delik planı…")) delik = d;
    ASSERT_NE(delik, nullptr);
    ASSERT_NE(delik->menu(), nullptr);
    ASSERT_EQ(delik->menu()->actions().size(), 2);
    EXPECT_EQ(delik->menu()->actions()[0]->text(), QStringLiteral("Önden (dışarıdan delme)…"));
    EXPECT_EQ(delik->menu()->actions()[1]->text(), QStringLiteral("İçeriden (aynalı)…"));
    const QStringList bmkler = dv::kapak::yerlesmemis(p->proje());
    ASSERT_EQ(p->pano_liste->count(), bmkler.size());
    EXPECT_TRUE(p->pano_baslik->text().startsWith(QStringLiteral("<b>Kapak</b> — yerleşmemiş cihaz: ") +
                                                  QString::number(bmkler.size())));
    for (int i = 0; i < bmkler.size(); ++i) {
        const auto o = dv::kapak::olcu(p->proje(), bmkler[i]);
        ASSERT_TRUE(o);
        const QString satir = p->pano_liste->item(i)->text();
        EXPECT_TRUE(satir.startsWith(bmkler[i] + QStringLiteral("   ") +
                                     (std::holds_alternative<double>(o->delik) ? QStringLiteral("Ø")
                                                                               : QStringLiteral("Kesim "))))
            << satir.toStdString();
        EXPECT_TRUE(p->pano_liste->item(i)->toolTip().contains(QStringLiteral(", ön yüz ")));
    }
    if (!bmkler.isEmpty()) {
        p->_pano_cihaz_secildi(p->pano_liste->item(0));
        EXPECT_EQ(p->kip, "pano_kapak");
    }
    // Rails and ducts belong to panel pages.
    p->kip_pano_ray();
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Ray ve kanal pano sayfasında çizilir"));
}

}  // namespace
