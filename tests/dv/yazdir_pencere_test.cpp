// The output dialog (page count, selection buttons, options) and the main
// window's PDF and print commands, which a silent window runs without dialogs.
#include "dv/yazdir_pencere.h"

#include "dv/ornek.h"
#include "ortak.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace y = dv::yazdir;
using dv::model::Proje;
using dv_test::q;
using namespace pencere_test;

namespace {

QListWidgetItem* satir(QListWidget* l, const QVariant& veri) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::UserRole) == veri) return l->item(i);
    return nullptr;
}

int qpdf_check(const QString& yol) {
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), yol});
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The window's action of that label.
QAction* eylem(dv::pencere::AnaPencere& p, const char* ad) {
    const auto hepsi = p.findChildren<QAction*>();
    const auto it = std::find_if(hepsi.begin(), hepsi.end(), [&](QAction* a) { return a->text() == q(ad); });
    return it == hepsi.end() ? nullptr : *it;
}

}  // namespace

TEST(YazdirPencere, AcilisVeSecimler) {
    uygulama();
    Proje p = dv::ornek::ornek_proje();
    y::CiktiPenceresi d(nullptr, p);
    EXPECT_EQ(d.windowTitle(), q("PDF çıktısı"));
    // A picture of the dialog to look at, when a folder is named.
    if (const QString klasor = qEnvironmentVariable("ZQ_YAZDIR_RESIM"); !klasor.isEmpty()) {
        d.resize(760, 520);
        EXPECT_TRUE(d.grab().save(klasor + QStringLiteral("/cikti_penceresi.png")));
    }
    EXPECT_EQ(d.tamam->text(), q("PDF'e yaz…"));
    EXPECT_TRUE(d.tamam->isEnabled());
    EXPECT_TRUE(d.ozet->text().startsWith(q("Toplam ")));
    EXPECT_FALSE(d.dugmeler[2]->isEnabled());
    EXPECT_TRUE(d.dugmeler[0]->isEnabled() && d.dugmeler[1]->isEnabled());
    ASSERT_EQ(d.sayfa_listesi->count(), int(p.sayfalar.size()));
    EXPECT_EQ(d.sayfa_listesi->item(0)->text(), q("1 · Güç devresi (Elektrik)"));
    ASSERT_EQ(d.liste_listesi->count(), 16);
    // Lists without rows are offered greyed out; the two extra lists unchecked.
    for (int i = 0; i < d.liste_listesi->count(); ++i) {
        const QListWidgetItem* s = d.liste_listesi->item(i);
        const QString ad = s->data(Qt::UserRole).toString();
        if (s->text().endsWith(q(" (boş)"))) {
            EXPECT_EQ(s->checkState(), Qt::Unchecked) << ad.toStdString();
            EXPECT_FALSE(s->flags() & Qt::ItemIsEnabled) << ad.toStdString();
        } else {
            EXPECT_EQ(s->checkState() == Qt::Checked, y::VARSAYILAN_LISTELER().contains(ad)) << ad.toStdString();
        }
    }
    EXPECT_EQ(satir(d.liste_listesi, q("Kablo"))->text().left(15), q("Kablo listesi ("));
    const y::CiktiSecenekleri s = d.secenekler();
    ASSERT_TRUE(s.sayfalar.has_value());
    EXPECT_EQ(s.sayfalar->size(), p.sayfalar.size());
    EXPECT_TRUE(s.kapak && s.icindekiler && s.ac && !s.tek_renk);
    EXPECT_EQ(s.kagit, q("A3"));
    EXPECT_EQ(s.tablolar, d.tablolar);
    EXPECT_FALSE(s.listeler_.contains(q("Denetim")));

    // Paper and colour do not recount.
    d.ozet->setText(q("işaret"));
    d.kagit->setCurrentIndex(1);
    d.renk->setCurrentIndex(1);
    EXPECT_EQ(d.ozet->text(), q("işaret"));
    EXPECT_EQ(d.secenekler().kagit, q("A4"));
    EXPECT_TRUE(d.secenekler().tek_renk);
}

TEST(YazdirPencere, HicbiriKapakVeYalnizBuSayfa) {
    uygulama();
    Proje p = dv::ornek::ornek_proje();
    y::CiktiPenceresi d(nullptr, p, false, 2);
    for (int i = 0; i < d.liste_listesi->count(); ++i) d.liste_listesi->item(i)->setCheckState(Qt::Unchecked);
    d.dugmeler[1]->click();  // "Hiçbiri"
    EXPECT_EQ(d.ozet->text(), q("Toplam 1 sayfa"));
    EXPECT_TRUE(d.kapak->isChecked());
    ASSERT_TRUE(d.secenekler().sayfalar.has_value());
    EXPECT_TRUE(d.secenekler().sayfalar->empty());
    d.kapak->setChecked(false);
    EXPECT_EQ(d.ozet->text(), q("Basılacak sayfa seçilmedi"));
    EXPECT_FALSE(d.tamam->isEnabled());
    EXPECT_TRUE(d.dugmeler[2]->isEnabled());
    d.dugmeler[2]->click();  // "Yalnız bu sayfa"
    EXPECT_EQ(*d.secenekler().sayfalar, (std::vector<std::int64_t>{2}));
    EXPECT_TRUE(d.tamam->isEnabled());
    EXPECT_EQ(d.ozet->text(), q("Toplam 2 sayfa"));  // one contents page, the sheet
    d._yalniz(99);
    EXPECT_TRUE(d.secenekler().sayfalar->empty());
    d.dugmeler[0]->click();  // "Hepsi"
    EXPECT_EQ(d.secenekler().sayfalar->size(), p.sayfalar.size());
    EXPECT_FALSE(d.kapak->isChecked());
}

TEST(YazdirPencere, YaziciBicimi) {
    uygulama();
    Proje p = dv::ornek::ornek_proje();
    y::CiktiPenceresi d(nullptr, p, true);
    EXPECT_EQ(d.windowTitle(), q("Yazdır"));
    EXPECT_EQ(d.tamam->text(), q("Yazdır…"));
    EXPECT_TRUE(d.ac->isHidden());
    EXPECT_TRUE(d.secenekler().ac);
}

TEST(YazdirPencere, PencereninPdfKomutu) {
    QTemporaryDir t;
    auto w = pencere();
    const QString yol = t.filePath(QStringLiteral("örnek proje.pdf"));
    y::CiktiSecenekleri s = y::CiktiPenceresi(w.get(), w->proje()).secenekler();
    s.listeler_ << q("Çapraz başvuru");
    const auto surum = w->proje().surum;
    const auto bilgi = w->pdf_aktar(yol, &s);
    ASSERT_TRUE(bilgi.has_value());
    EXPECT_EQ(w->proje().surum, surum);
    EXPECT_TRUE(durum_iletisi(*w).startsWith(QStringLiteral("PDF yazıldı: %1 sayfa — ").arg(bilgi->sayfa_sayisi) + yol))
        << durum_iletisi(*w).toStdString();
    EXPECT_EQ(qpdf_check(yol), 0);
    EXPECT_EQ(bilgi->plan[0].first, q("kapak"));
    EXPECT_EQ(bilgi->plan[1].first, q("icindekiler"));
    QStringList basliklar;
    for (const auto& [tur, baslik] : bilgi->plan) basliklar << baslik;
    EXPECT_TRUE(basliklar.contains(q("Çapraz başvuru")));

    // A target that cannot be opened: reported, nothing returned.
    EXPECT_FALSE(w->pdf_aktar(t.filePath(QStringLiteral("yok/a.pdf")), &s).has_value());
    EXPECT_EQ(durum_iletisi(*w), q("Yazılamadı: Çıktı açılamadı (dosya başka programda açık olabilir)"));
}

TEST(YazdirPencere, SessizPencereDiyalogAcmaz) {
    auto w = pencere();
    Bekci bekci;
    eylem(*w, "PDF'e aktar…")->trigger();
    EXPECT_TRUE(durum_iletisi(*w).startsWith(q("Yapılamadı: PDF dosyasının yolu verilmedi")));
    eylem(*w, "Yazdır…")->trigger();
    EXPECT_TRUE(durum_iletisi(*w).startsWith(q("Yapılamadı: yazıcı verilmedi")));
    EXPECT_EQ(bekci.diyaloglar + bekci.kutular, 0);
    // A path alone: the writer's defaults.
    QTemporaryDir t;
    const auto bilgi = w->pdf_aktar(t.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(bilgi.has_value());
    EXPECT_EQ(bilgi->kagit, q("A3"));
    EXPECT_EQ(bekci.diyaloglar + bekci.kutular, 0);
}

// No printer here: the print command is given a QPrinter that writes a PDF.
TEST(YazdirPencere, PencereninYazdirKomutu) {
    QTemporaryDir t;
    auto w = pencere();
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(t.filePath(QStringLiteral("yazici.pdf")));
    yazici.setDocName(q("kendi adı"));
    y::CiktiSecenekleri s;
    s.listeler_ = {q("Kablo"), q("Hortum")};
    const auto bilgi = w->yazdir(&s, &yazici);
    ASSERT_TRUE(bilgi.has_value());
    EXPECT_FALSE(bilgi->pdf.has_value());
    EXPECT_EQ(yazici.docName(), q("kendi adı"));
    const QString beklenen = QStringLiteral("Yazıcıya gönderildi: %1 sayfa").arg(bilgi->sayfa_sayisi) +
                             dv::pencere::AnaPencere::_atlanan_metni(*bilgi);
    EXPECT_EQ(durum_iletisi(*w), beklenen);
    EXPECT_EQ(qpdf_check(yazici.outputFileName()), 0);
    y::Ozet o;
    EXPECT_EQ(dv::pencere::AnaPencere::_atlanan_metni(o), QString());
    o.atlanan = {q("Hortum"), q("PLC adımları")};
    EXPECT_EQ(dv::pencere::AnaPencere::_atlanan_metni(o), q(" (boş olduğu için basılmayan: Hortum, PLC adımları)"));
    // An unknown paper is refused before anything else.
    y::CiktiSecenekleri a5;
    a5.kagit = q("A5");
    EXPECT_THROW(w->yazdir(&a5), y::YazdirHatasi);
}

// A window that is not silent: progress and wait cursor during the run, a
// warning box for a refused output, and both gone afterwards.
TEST(YazdirPencere, SessizOlmayanPencereIlerlemeVeUyari) {
    QTemporaryDir t;
    auto w = pencere(std::nullopt, false);
    Bekci bekci;
    y::CiktiSecenekleri s;
    s.ac = false;
    ASSERT_TRUE(w->pdf_aktar(t.filePath(QStringLiteral("a.pdf")), &s).has_value());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(bekci.kutular, 0);
    EXPECT_FALSE(w->pdf_aktar(t.filePath(QStringLiteral("yok/a.pdf")), &s).has_value());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(bekci.kutular, 1);
    EXPECT_EQ(bekci.metinler, QStringList{q("Çıktı açılamadı (dosya başka programda açık olabilir)")});
    EXPECT_EQ(durum_iletisi(*w), q("Yazılamadı: Çıktı açılamadı (dosya başka programda açık olabilir)"));
}
