// Page commands driven by arguments (no dialog opens), stepping through pages,
// page selection and the modes it leaves; the refresh, title and status line.
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include "dv/pano.h"
#include "dv/urun.h"
#include <QListWidget>

namespace {

using namespace pencere_test;
using dv::pencere::AnaPencere;

QStringList satirlar(const AnaPencere& p) {
    QStringList s;
    for (int i = 0; i < p.sayfa_listesi->count(); ++i) s << p.sayfa_listesi->item(i)->text();
    return s;
}

TEST(PencereSayfa, EkleAdVeOlcuyleDiyalogAcmaz) {
    auto p = pencere();
    Bekci bekci;
    const std::size_t n = p->proje().sayfalar.size();

    p->sayfa_ekle(QStringLiteral("elektrik"), QStringLiteral("   "));
    EXPECT_EQ(p->proje().sayfalar.size(), n);
    EXPECT_EQ(durum_iletisi(*p), QString());

    p->sayfa_ekle(QStringLiteral("pnomatik"), QStringLiteral("  Valfler  "));
    ASSERT_EQ(p->proje().sayfalar.size(), n + 1);
    EXPECT_EQ(p->_sayfa()["ad"], "Valfler");
    EXPECT_EQ(p->sayfa_no, std::int64_t(n + 1));
    EXPECT_EQ(p->sayfa_listesi->currentRow(), int(n));
    EXPECT_EQ(satirlar(*p).last(), QString::number(n + 1) + QStringLiteral(" · Valfler (Pnömatik)"));

    struct Olcu {
        const char* metin;
        double en, boy;
    };
    for (const Olcu& o : {Olcu{"600x800", 600, 800}, Olcu{"600X800", 600, 800}, Olcu{"600*800", 600, 800},
                          Olcu{"600 × 800 mm", 600, 800}, Olcu{"600,5 × 800", 600.5, 800},
                          Olcu{" 1000.5x2000 ", 1000.5, 2000}}) {
        p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("P"), QString::fromUtf8(o.metin));
        EXPECT_EQ(p->_sayfa()["plaka"]["en"].get<double>(), o.en) << o.metin;
        EXPECT_EQ(p->_sayfa()["plaka"]["boy"].get<double>(), o.boy) << o.metin;
    }
    const std::size_t m = p->proje().sayfalar.size();
    for (const char* kotu : {"600", "600 x 800 x 900", "a x b", "600 x", ""}) {
        p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("P"), QString::fromUtf8(kotu));
        EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Plaka ölçüsü okunamadı (ör. 600 × 800)")) << kotu;
        p->sayfa_ekle(QStringLiteral("kapak"), QStringLiteral("K"), QString::fromUtf8(kotu));
        EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Kapak ölçüsü okunamadı (ör. 600 × 800)")) << kotu;
    }
    EXPECT_EQ(p->proje().sayfalar.size(), m);
    p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("P"), QStringLiteral("50 × 800"));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yapılamadı: Montaj plakası 100–4000 mm olur (50.0 × 800.0)"));
    EXPECT_EQ(p->proje().sayfalar.size(), m);
    EXPECT_EQ(bekci.kutular + bekci.diyaloglar, 0);
}

TEST(PencereSayfa, YeniPanoStandartDuzenleKapakBos) {
    auto p = pencere();
    p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("Pano"), QStringLiteral("600 × 800"));
    EXPECT_FALSE(dv::pano::ogeler(p->proje(), p->sayfa_no).empty());
    p->sayfa_ekle(QStringLiteral("kapak"), QStringLiteral("Kapak"), QStringLiteral("600 × 800"));
    EXPECT_TRUE(dv::pano::ogeler(p->proje(), p->sayfa_no).empty());
}

TEST(PencereSayfa, Adlandir) {
    auto p = pencere();
    Bekci bekci;
    const auto geri = p->proje()._geri.size();
    EXPECT_FALSE(p->sayfa_adlandir(QStringLiteral("  Güç devresi ")));
    EXPECT_EQ(p->proje()._geri.size(), geri);
    EXPECT_FALSE(p->sayfa_adlandir(QStringLiteral("   ")));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yapılamadı: Sayfa adı boş olamaz"));
    EXPECT_TRUE(p->sayfa_adlandir(QStringLiteral(" Ana güç ")));
    EXPECT_EQ(satirlar(*p)[0], QStringLiteral("1 · Ana güç (Elektrik)"));
    EXPECT_EQ(p->sayfa_no, 1);
    EXPECT_EQ(bekci.kutular + bekci.diyaloglar, 0);
}

TEST(PencereSayfa, KopyalaTasiSil) {
    auto p = pencere();
    Bekci bekci;
    // Copy page 1: the copy follows it, later pages move down.
    const auto kopya = p->sayfa_kopyala();
    ASSERT_EQ(kopya, 2);
    EXPECT_EQ(p->sayfa_no, 2);
    EXPECT_EQ(satirlar(*p), (QStringList{"1 · Güç devresi (Elektrik)", "2 · Güç devresi (kopya) (Elektrik)",
                                         "3 · Kumanda devresi (Elektrik)", "4 · Pnömatik devre (Pnömatik)"}));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Sayfa kopyalandı: 2 · Güç devresi (kopya) (yeni tanıtmalarla)"));

    // Move: the first page does not go up, the last not down.
    p->sayfa_listesi->setCurrentRow(0);
    const auto geri = p->proje()._geri.size();
    p->sayfa_tasi(-1);
    EXPECT_EQ(p->proje()._geri.size(), geri);
    p->sayfa_tasi(1);
    EXPECT_EQ(p->sayfa_no, 2);
    EXPECT_EQ(satirlar(*p)[1], QStringLiteral("2 · Güç devresi (Elektrik)"));
    EXPECT_EQ(p->sayfa_listesi->currentRow(), 1);
    p->sayfa_listesi->setCurrentRow(3);
    p->sayfa_tasi(1);
    EXPECT_EQ(p->sayfa_no, 4);

    // Delete page 2 of 4: the former page 3 (now 2) is current.
    p->sayfa_listesi->setCurrentRow(1);
    const QString sonraki = p->proje().sayfalar[2]["ad"].get<std::string>().c_str();
    ASSERT_TRUE(p->sayfa_sil(false));
    EXPECT_EQ(p->sayfa_no, 2);
    EXPECT_EQ(QString::fromStdString(p->_sayfa()["ad"].get<std::string>()), sonraki);
    // Delete the last: the new last page is current.
    p->sayfa_listesi->setCurrentRow(2);
    ASSERT_TRUE(p->sayfa_sil(false));
    EXPECT_EQ(p->sayfa_no, 2);
    ASSERT_TRUE(p->sayfa_sil(false));
    // The only page is refused.
    EXPECT_FALSE(p->sayfa_sil(false));
    EXPECT_EQ(durum_iletisi(*p), QStringLiteral("Yapılamadı: Projenin son sayfası silinmez"));
    EXPECT_EQ(p->proje().sayfalar.size(), 1u);
    EXPECT_EQ(bekci.kutular + bekci.diyaloglar, 0);
}

TEST(PencereSayfa, SilmeSorusu) {
    auto p = pencere(std::nullopt, false);
    p->sessiz = false;
    const auto icerik = p->proje().sayfadaki(1);
    {
        Bekci bekci({QStringLiteral("Vazgeç")});
        EXPECT_FALSE(p->sayfa_sil());
        ASSERT_EQ(bekci.kutular, 1);
        EXPECT_EQ(bekci.metinler[0], QStringLiteral("1 · Güç devresi sayfası silinsin mi?"));
        EXPECT_EQ(p->proje().sayfalar.size(), 3u);
    }
    {
        Bekci bekci({QStringLiteral("Sil")});
        EXPECT_TRUE(p->sayfa_sil());
        EXPECT_EQ(p->proje().sayfalar.size(), 2u);
    }
    EXPECT_GT(icerik.semboller.size(), 0u);
}

TEST(PencereSayfa, KaydirmaVeSecim) {
    auto p = pencere();
    p->_sayfa_kaydir(-1);
    EXPECT_EQ(p->sayfa_no, 1);
    p->_sayfa_kaydir(1);
    EXPECT_EQ(p->sayfa_no, 2);
    p->_sayfa_kaydir(1);
    p->_sayfa_kaydir(1);
    EXPECT_EQ(p->sayfa_no, 3);
    EXPECT_EQ(p->sayfa_listesi->currentRow(), 2);

    // Modes a page kind does not allow are left on selection.
    p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("Pano A"), QStringLiteral("600 × 800"));
    p->sayfa_ekle(QStringLiteral("pano"), QStringLiteral("Pano B"), QStringLiteral("600 × 800"));
    p->sayfa_ekle(QStringLiteral("kapak"), QStringLiteral("Kapak"), QStringLiteral("600 × 800"));
    struct Durum {
        int once, sonra;
        const char* kip;
        const char* beklenen;
    };
    // rows: 0-1 elektrik, 2 pnomatik, 3-4 pano, 5 kapak
    for (const Durum& d : {Durum{0, 3, "tel", "sec"}, Durum{3, 4, "pano_ray", "pano_ray"},
                           Durum{3, 5, "pano_cihaz", "sec"}, Durum{0, 2, "tel", "tel"},
                           Durum{3, 0, "pano_ray", "sec"}, Durum{5, 3, "sec", "sec"},
                           Durum{0, 1, "yerlestir", "yerlestir"}}) {
        p->sayfa_listesi->setCurrentRow(d.once);
        p->_kip(QString::fromUtf8(d.kip));
        p->tel_bas = dv::model::ref_n(1);
        p->sayfa_listesi->setCurrentRow(d.sonra);
        EXPECT_EQ(p->kip, QString::fromUtf8(d.beklenen)) << d.once << "->" << d.sonra;
        EXPECT_FALSE(p->tel_bas);
    }
    // Selecting the current row again does nothing.
    p->tel_bas = dv::model::ref_n(1);
    p->_sayfa_secildi(p->sayfa_listesi->currentRow());
    EXPECT_TRUE(p->tel_bas);
}

TEST(PencereSayfa, SagTikMenusu) {
    auto p = pencere();
    p->show();
    QApplication::processEvents();
    const auto surum = p->proje().surum;
    Bekci bekci;
    // Below the last row: no menu, nothing changes.
    p->_sayfa_menusu(QPoint(5, p->sayfa_listesi->viewport()->height() - 2));
    EXPECT_EQ(bekci.menuler, 0);
    EXPECT_EQ(p->sayfa_no, 1);
    // On another row: that page becomes current, also when the menu is dismissed.
    const QRect satir = p->sayfa_listesi->visualItemRect(p->sayfa_listesi->item(2));
    p->_sayfa_menusu(satir.center());
    EXPECT_EQ(bekci.menuler, 1);
    EXPECT_EQ(p->sayfa_no, 3);
    EXPECT_EQ(p->proje().surum, surum);
}

TEST(PencereSayfa, GorunumTuslari) {
    auto p = pencere();
    p->kip_tel();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(p->gorunum, &esc);
    EXPECT_EQ(p->kip, "sec");
    // Delete with nothing selected deletes nothing and records no step.
    const auto surum = p->proje().surum;
    QKeyEvent sil(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(p->gorunum, &sil);
    EXPECT_EQ(p->proje().surum, surum);
}

TEST(PencereYenile, BaslikVeIsaret) {
    uygulama();
    AnaPencere p(std::nullopt, true);
    const QString on = QString::fromUtf8(dv::AD) + u' ' + QString::fromUtf8(dv::SURUM) + QStringLiteral(" — ");
    EXPECT_EQ(p.windowTitle(), on + QStringLiteral("Adsız"));
    p.sayfa_adlandir(QStringLiteral("X"));
    EXPECT_EQ(p.windowTitle(), on + QStringLiteral("Adsız *"));
    p.proje().yol = QStringLiteral("C:\\is\\Pres hattı.tdpr");
    p.proje().kayitli_surum = p.proje().surum;
    p.degisti();
    EXPECT_EQ(p.windowTitle(), on + QStringLiteral("Pres hattı.tdpr"));
    p.geri_al();
    EXPECT_EQ(p.windowTitle(), on + QStringLiteral("Pres hattı.tdpr *"));
}

TEST(PencereYenile, GeriAlinanSayfaYerineIlkSayfa) {
    auto p = pencere();
    p->sayfa_ekle(QStringLiteral("elektrik"), QStringLiteral("Geçici"));
    EXPECT_EQ(p->sayfa_no, 4);
    p->geri_al();
    EXPECT_EQ(p->sayfa_no, 1);
    EXPECT_EQ(p->sayfa_listesi->currentRow(), 0);
    EXPECT_EQ(p->sayfa_listesi->count(), 3);
    // The refresh never runs page selection: a started wire stays.
    p->tel_bas = dv::model::ref_n(1);
    p->kip = QStringLiteral("tel");
    p->sayfa_listesi->setCurrentRow(1);
    p->tel_bas = dv::model::ref_n(1);
    p->degisti();
    EXPECT_TRUE(p->tel_bas);
    EXPECT_EQ(p->sayfa_no, 2);
}

TEST(PencereYenile, DurumSatiri) {
    auto p = pencere();
    EXPECT_EQ(p->durum->text(), QString());
    p->_durum_yaz();
    EXPECT_EQ(p->durum->text(), QStringLiteral("Kip: Seç"));
    p->sayfa_listesi->setCurrentRow(1);
    p->kip = QStringLiteral("tel");
    struct Durum {
        double x, y;
        const char* metin;
    };
    for (const Durum& d : {Durum{185, 120, "Kip: Tel çek · sütun 2.4 · x 185 y 120"},
                           Durum{19, 0, "Kip: Tel çek · sütun 2.0 · x 20 y 0"},
                           Durum{59, 2.4, "Kip: Tel çek · sütun 2.1 · x 60 y 0"},
                           Durum{410, 297, "Kip: Tel çek · sütun 2.9 · x 410 y 295"},
                           Durum{12.5, -2, "Kip: Tel çek · sütun 2.0 · x 10 y 0"},
                           Durum{17.5, -7.5, "Kip: Tel çek · sütun 2.0 · x 20 y -10"}}) {
        p->_durum_yaz(d.x, d.y);
        EXPECT_EQ(p->durum->text(), QString::fromUtf8(d.metin)) << d.x;
    }
}

}  // namespace
