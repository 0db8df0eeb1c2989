// List tabs: the sixteen tabs, the project check with its error count, the
// table model and the column widths; and the module tables.
#include "pencere_test_ortak.h"

#include "dv/ag.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QHeaderView>
#include <QTabWidget>

namespace {

using namespace pencere_test;
using dv::listeler::Satir;
using dv::pencere::ListeTablosu;

// A registered module check that reports what the test sets.
struct SahteDenetim {
    explicit SahteDenetim(dv::ag::Bulgular b) {
        dv::ag::modul_denetimi_ekle({QStringLiteral("Deneme"), 1000, [b](const dv::model::Proje&) { return b; },
                                     dv::ag::DenetimKosulu::Her_zaman});
    }
    ~SahteDenetim() { dv::ag::modul_denetimi_kaldir(QStringLiteral("Deneme")); }
};

TEST(PencereListe, SekmelerSirasiyla) {
    auto p = pencere();
    QStringList basliklar;
    for (int i = 0; i < p->sekmeler->count(); ++i) basliklar << p->sekmeler->tabText(i);
    basliklar.last() = QStringLiteral("Denetim");  // its title carries the count
    EXPECT_EQ(basliklar, (QStringList{"Kablo", "Çok damarlı kablo", "Hortum", "Atölye bağlantı", "Metraj", "Klemens",
                                      "Parça", "G/Ç", "PLC adımları", "Çapraz başvuru", "Pano", "Pano kapağı",
                                      "Tahrik", "Hava tüketimi", "Hidrolik ünite", "Denetim"}));
    ASSERT_EQ(p->tablolar.size(), 16u);
    for (std::size_t i = 0; i < p->tablolar.size(); ++i)
        EXPECT_EQ(p->sekmeler->widget(int(i)), p->tablolar[i].second);
    EXPECT_EQ(p->sekmeler->currentIndex(), 0);
    auto* dok = p->findChild<QDockWidget*>(QStringLiteral("alt"));
    ASSERT_NE(dok, nullptr);
    EXPECT_EQ(dok->widget(), p->sekmeler);
}

TEST(PencereListe, DenetimSekmesiHataSayisi) {
    auto p = pencere(std::nullopt, true);
    const auto hata_sayisi = [&] {
        const auto b = dv::ag::denetim(p->proje());
        return std::count_if(b.begin(), b.end(), [](const dv::ag::Bulgu& x) { return x.onem == "hata"; });
    };
    const auto taban = hata_sayisi();
    {
        SahteDenetim sahte({{"hata", "Birinci"}, {"uyarı", "Uyarı"}, {"hata", "İkinci"}, {"bilgi", "Not"}});
        p->degisti();  // the check runs while another tab is shown
        EXPECT_EQ(p->sekmeler->currentIndex(), 0);
        EXPECT_EQ(p->sekmeler->tabText(15), QStringLiteral("Denetim (") + QString::number(taban + 2) +
                                                 QStringLiteral(" hata)"));
        p->sekmeler->setCurrentIndex(15);
        ListeTablosu* t = p->tablolar.back().second;
        ASSERT_GE(t->rowCount(), 4);
        EXPECT_EQ(t->modeli()->baslik, (QStringList{"Önem", "İleti"}));
        int kirmizi = 0;
        for (int r = 0; r < t->rowCount(); ++r) {
            const QVariant renk = t->modeli()->data(t->modeli()->index(r, 1), Qt::ForegroundRole);
            EXPECT_EQ(renk.isValid(), t->metin(r, 0) == QStringLiteral("hata")) << r;
            kirmizi += renk.isValid() ? 1 : 0;
            if (renk.isValid()) {
                EXPECT_EQ(renk.value<QColor>(), QColor(200, 0, 0));
            }
        }
        EXPECT_EQ(kirmizi, taban + 2);
        EXPECT_EQ(t->metin(t->rowCount() - 1, 1), QStringLiteral("Not"));
    }
    p->degisti();
    EXPECT_EQ(p->sekmeler->tabText(15), taban == 0 ? QStringLiteral("Denetim")
                                                   : QStringLiteral("Denetim (") + QString::number(taban) +
                                                         QStringLiteral(" hata)"));
}

TEST(PencereListe, SorunYokSatiri) {
    uygulama();
    // Every registered check answers nothing for the test's project.
    const auto kayitli = dv::ag::modul_denetimleri();
    for (const auto& d : kayitli) dv::ag::modul_denetimi_kaldir(d.ad);
    {
        dv::pencere::AnaPencere p(std::nullopt, true);
        if (dv::ag::denetim(p.proje()).empty()) {
            p.sekmeler->setCurrentIndex(15);
            ListeTablosu* t = p.tablolar.back().second;
            ASSERT_EQ(t->rowCount(), 1);
            EXPECT_EQ(t->metin(0, 0), QString());
            EXPECT_EQ(t->metin(0, 1), QStringLiteral("Sorun yok"));
            EXPECT_EQ(p.sekmeler->tabText(15), QStringLiteral("Denetim"));
        }
    }
    for (const auto& d : kayitli) dv::ag::modul_denetimi_ekle(d);
}

TEST(PencereListe, ModelHucreleri) {
    uygulama();
    dv::pencere::ListeModeli m;
    m.doldur({"A", "B", "C"}, {Satir{QStringLiteral("x"), std::int64_t(12), 2.5}, Satir{QStringLiteral("kısa")},
                               Satir{10.0}});
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("12"));
    EXPECT_EQ(m.data(m.index(0, 2)).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(m.data(m.index(1, 2)).toString(), QString());
    EXPECT_EQ(m.data(m.index(2, 0)).toString(), QStringLiteral("10.0"));
    EXPECT_FALSE(m.data(m.index(0, 0), Qt::ForegroundRole).isValid());  // not the check tab
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("B"));
    EXPECT_FALSE(m.headerData(3, Qt::Horizontal).isValid());
    EXPECT_FALSE(m.headerData(0, Qt::Vertical).isValid());
    EXPECT_FALSE(m.flags(m.index(0, 0)).testFlag(Qt::ItemIsEditable));
}

TEST(PencereListe, SutunGenislikleri) {
    uygulama();
    ListeTablosu t;
    EXPECT_EQ(t.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(t.verticalHeader()->isHidden());
    const QFontMetrics hucre = t.fontMetrics();
    const QFontMetrics baslik = t.horizontalHeader()->fontMetrics();
    const QString uzun(300, u'W');
    std::vector<Satir> satirlar;
    for (int i = 0; i < 250; ++i) satirlar.push_back({QStringLiteral("a"), QStringLiteral("b")});
    satirlar[10][1] = uzun;                          // widens up to the cap
    satirlar[220][0] = QString(40, u'W');            // beyond the sample
    t.doldur({"Uzun başlık", "B"}, satirlar);
    EXPECT_EQ(t.columnWidth(0), std::max(baslik.horizontalAdvance(QStringLiteral("Uzun başlık")) + 24,
                                         hucre.horizontalAdvance(QStringLiteral("a")) + 14));
    EXPECT_EQ(t.columnWidth(1), ListeTablosu::EN_GENIS);
    // Same header, new rows: a dragged width stays.
    t.setColumnWidth(0, 333);
    t.doldur({"Uzun başlık", "B"}, {Satir{QString(60, u'W')}});
    EXPECT_EQ(t.columnWidth(0), 333);
    // No rows: widths untouched; the next fill with rows measures again.
    t.doldur({"Uzun başlık", "B"}, {});
    EXPECT_EQ(t.columnWidth(0), 333);
    t.doldur({"Uzun başlık", "B"}, {Satir{QStringLiteral("a")}});
    EXPECT_NE(t.columnWidth(0), 333);
}

// ---- module tables ----

TEST(PencereTablo, SabitlerVeMetinler) {
    namespace pn = dv::pencere;
    EXPECT_EQ(pn::DOSYA_SUZGECI(), QStringLiteral("TESMAR DRAVON (*.tdpr *.tdvs)"));
    EXPECT_EQ(pn::_kucuk(QStringLiteral("IŞIK")), QStringLiteral("ışık"));
    EXPECT_EQ(pn::_kucuk(QStringLiteral("İSİM")), QStringLiteral("isim"));
    EXPECT_EQ(pn::_kucuk(QStringLiteral("ÇĞÖŞÜ")), QStringLiteral("çğöşü"));
    EXPECT_EQ(pn::_html(QStringLiteral("a<b & \"c\" 'd'\ne>")),
              QStringLiteral("a&lt;b &amp; &quot;c&quot; &#x27;d&#x27;<br>e&gt;"));
    EXPECT_EQ(pn::_m_metni(std::nullopt), QString());
    EXPECT_EQ(pn::_m_metni(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(pn::_m_metni(3.0), QStringLiteral("3"));
    EXPECT_EQ(pn::_m_metni(1.2345678), QStringLiteral("1,23457"));
    EXPECT_EQ(pn::_m_metni(1e6), QStringLiteral("1e+06"));
    EXPECT_EQ(pn::_m_metni(0.00005), QStringLiteral("5e-05"));
    EXPECT_EQ(pn::kip_adi(u"pano_kapak"), QStringLiteral("Kapak cihazı yerleştir"));
    struct Izin {
        const char16_t* kip;
        const char16_t* tur;
        bool izinli;
    };
    for (const Izin& i : {Izin{u"sec", u"kapak", true}, Izin{u"pano_ray", u"pano", true},
                          Izin{u"pano_kapak", u"pano", false}, Izin{u"pano_kapak", u"kapak", true},
                          Izin{u"tel", u"kapak", false}, Izin{u"tel", u"pnomatik", true},
                          Izin{u"yerlestir", u"elektrik", true}, Izin{u"pano_cihaz", u"elektrik", false}})
        EXPECT_EQ(pn::kip_izinli(i.kip, i.tur), i.izinli) << QString::fromUtf16(i.kip).toStdString();
    EXPECT_EQ(pn::sahne(10, 20), QPointF(10, 277));
    EXPECT_EQ(pn::modele(pn::sahne(12.5, -3)), (std::pair<double, double>{12.5, -3}));
    uygulama();
    EXPECT_EQ(&pn::_olcu(17), &pn::_olcu(17));
    EXPECT_EQ(pn::_olcu(17).font.pixelSize(), 17);
}

}  // namespace
