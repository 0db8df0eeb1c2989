// The catalogue windows: layout and modes, the silent import commands, record
// writing, the record dialog, value lines and escaping, and a user's run
// through the dialogs (search, edit a record, import a list) with screenshots.
#include "dv/katalog_pencere.h"
#include "dv/ureticiler.h"

#include "ortak.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

namespace {

using namespace dv::katalog_pencere;
using dv::katalog::Deger;
using dv_test::q;

std::vector<Deger> ornek_kayitlar() {
    std::vector<Deger> r{dv::katalog::yeni_kayit(q("ACME"), q("3RT2015"), q("kontaktor"), q("Kontaktör 7 A")),
                         dv::katalog::yeni_kayit(q("ACME"), q("GB-40"), q("reduktor"), q("Redüktör i=10")),
                         dv::katalog::yeni_kayit(q("Beta"), q("X<1>"), q("genel"), q("<b>kalın</b> & <img src=x>"))};
    r[0]["degerler"] = Deger{{"ac3_akim", 9.0}, {"ip", "IP20"}, {"boy", 120.0}};
    r[0]["fiyat"] = 12.5;
    r[0]["para"] = "EUR";
    r[2]["not"] = "a<b";
    return r;
}

dv::katalog::Katalog katalog_ile(const QString& yol, const std::vector<Deger>& kayitlar) {
    dv::katalog::Katalog k(yol);
    for (const Deger& r : kayitlar) k.ekle(r);
    return k;
}

dv::katalog::Katalog ornek_katalog(const QString& yol) { return katalog_ile(yol, ornek_kayitlar()); }

const Deger* kayit(const dv::katalog::Katalog& k, const char* uretici, const char* no) {
    return k.kayit(dv::katalog::anahtar(q(uretici), q(no)));
}

QString yaz(const QTemporaryDir& d, const char* ad, const QByteArray& b) {
    QFile f(d.filePath(q(ad)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    return f.fileName();
}

QStringList sutun(const QTableWidget* t, int j) {
    QStringList l;
    for (int i = 0; i < t->rowCount(); ++i) l << t->item(i, j)->text();
    return l;
}

TEST(KatalogPenceresi, YerlesimVeKipler) {
    pencere_test::uygulama();
    QTemporaryDir d;
    KatalogPenceresi w(nullptr, ornek_katalog(d.filePath(q("k.json"))), true, true, q("reduktor"));
    EXPECT_EQ(w.windowTitle(), q("TESMAR DRAVON — firma kataloğu · malzeme seç"));
    EXPECT_EQ(w.size(), QSize(1100, 640));
    EXPECT_EQ(w.tur_suzgeci->currentText(), q("Redüktör"));
    EXPECT_EQ(sutun(w.tablo, 1), QStringList{q("GB-40")});
    ASSERT_NE(w.sec_dugmesi, nullptr);
    w.sec_dugmesi->click();
    ASSERT_TRUE(w.secilen.has_value());
    (*w.secilen)["tanim"] = "değişti";
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Redüktör i=10");  // a copy was handed out
    EXPECT_EQ(w.result(), QDialog::Accepted);

    KatalogPenceresi g(nullptr, ornek_katalog(QString()), false, true, q("yok"));
    EXPECT_EQ(g.windowTitle(), q("TESMAR DRAVON — firma kataloğu"));
    EXPECT_EQ(g.tur_suzgeci->currentText(), q("Bütün türler"));
    EXPECT_EQ(g.sec_dugmesi, nullptr);
    EXPECT_EQ(g.tablo->rowCount(), 3);
    g.ara->setText(q("kontaktör 7"));
    EXPECT_EQ(sutun(g.tablo, 1), QStringList{q("3RT2015")});
    EXPECT_EQ(sutun(g.tablo, 4), QStringList{q("12,50 EUR")});
    // Detail pane: value lines; stored texts escaped.
    EXPECT_TRUE(g.ayrinti->text().contains(q("Anma işletme akımı AC-3, 400 V: 9 A<br>Koruma sınıfı (ön yüz): IP20<br>Boy: 120 mm")))
        << g.ayrinti->text().toStdString();
    g.ara->setText(q("Beta"));
    EXPECT_TRUE(g.ayrinti->text().contains(q("&lt;b&gt;kalın&lt;/b&gt; &amp; &lt;img src=x&gt;")));
    EXPECT_TRUE(g.ayrinti->text().contains(q("<b>Beta X&lt;1&gt;</b>")));
    EXPECT_TRUE(g.ayrinti->text().contains(q("Not: a&lt;b")));
    g.ara->setText(q("yokböyle"));
    EXPECT_EQ(g.secili(), std::nullopt);
    EXPECT_EQ(g.ayrinti->text(), q("<i>Kayıt seçilmedi.</i>"));
    g.sec_ve_kapat();
    EXPECT_FALSE(g.secilen.has_value());
}

TEST(KatalogPenceresi, ListeVeVeriSayfasiAktarimi) {
    pencere_test::uygulama();
    QTemporaryDir d;
    const QString yol = d.filePath(q("k.json"));
    KatalogPenceresi w(nullptr, dv::katalog::Katalog(yol), false, true);
    EXPECT_TRUE(w.ayrinti->text().startsWith(q("<i>Katalog boş.")));
    QByteArray csv = "Sipariş no;Tür;Açıklama;Fiyat\nA1;Kontaktör;<i>bir</i>;5\nA2;Contactor;iki;x\n";
    EXPECT_EQ(w.tablo_ice_aktar(yaz(d, "l.csv", csv), q("ACME"), q("genel")), std::pair(2, 0));
    EXPECT_EQ(w.son_ileti, q("l.csv: 2 kayıt eklendi, 0 güncellendi\n\nSatır 3: tür 'Contactor' tanınmadı — Genel malzeme sayıldı\n"
                             "Satır 3: fiyat 'x' okunamadı"));
    EXPECT_EQ(w.durum->text(), w.son_ileti);
    EXPECT_EQ(w.tablo->rowCount(), 2);
    EXPECT_TRUE(QFile::exists(yol));  // saved at once
    EXPECT_EQ(w.tablo_ice_aktar(yaz(d, "l.csv", csv), q("ACME"), q("genel")), std::pair(0, 2));

    // More than 30 warnings end in " …".
    QByteArray cok = "MLFB;Fiyat\n";
    for (int i = 0; i < 31; ++i) cok += "B" + QByteArray::number(i) + ";x\n";
    w.tablo_ice_aktar(yaz(d, "c.csv", cok));
    EXPECT_TRUE(w.son_ileti.endsWith(q("Satır 31: fiyat 'x' okunamadı …")));
    EXPECT_EQ(w.son_ileti.count(u'\n'), 31);

    EXPECT_EQ(w.tablo_ice_aktar(yaz(d, "b.xls", "x")), std::pair(0, 0));
    EXPECT_EQ(w.son_ileti, q("Excel 97–2003 (.xls) dosyası okunmaz — Excel'de .xlsx ya da CSV olarak kaydedin"));

    EXPECT_EQ(w.tablo_ice_aktar(yaz(d, "t.csv", "MLFB\nA9\n"), {}, q("yok")), std::pair(0, 0));
    EXPECT_EQ(w.son_ileti, q("Bilinmeyen malzeme türü: yok"));
    EXPECT_EQ(w.pdf_ice_aktar({}), std::tuple(0, 0, 0));
    EXPECT_EQ(w.son_ileti, q("0 kayıt eklendi, 0 güncellendi"));
    EXPECT_EQ(w.pdf_ice_aktar({yaz(d, "a.pdf", "metin")}), std::tuple(0, 0, 1));
    EXPECT_EQ(w.son_ileti, q("0 kayıt eklendi, 0 güncellendi, 1 dosya okunamadı\n\na.pdf: Bu dosya PDF değil"));
}

TEST(KatalogPenceresi, KayitYazmaVeSilme) {
    pencere_test::uygulama();
    QTemporaryDir d;
    KatalogPenceresi w(nullptr, ornek_katalog(d.filePath(q("k.json"))), false, true);
    Deger eski = *kayit(w.katalog, "ACME", "3RT2015");
    Deger yeni = eski;
    yeni["siparis_no"] = "3RT2016";
    const auto a = w.kayit_yaz(yeni, eski);
    EXPECT_EQ(a, dv::katalog::anahtar(q("ACME"), q("3RT2016")));
    EXPECT_EQ(kayit(w.katalog, "ACME", "3RT2015"), nullptr);
    EXPECT_EQ(w.secili(), a);
    // Out of range: stored, then warned.
    Deger cok = yeni;
    cok["degerler"]["ac3_akim"] = 99999.0;
    w.kayit_yaz(cok, yeni);
    EXPECT_TRUE(w.son_ileti.contains(q("olağandışı")));
    const int once = w.tablo->rowCount();
    w.sil(true);  // silent: no question
    EXPECT_EQ(w.tablo->rowCount(), once - 1);
}

TEST(KayitPenceresi, AlanlarTurDegisimiVeHatalar) {
    pencere_test::uygulama();
    Deger k = dv::katalog::yeni_kayit(q("ACME"), q("X1"), q("kontaktor"));
    k["fiyat"] = 12.5;
    k["degerler"] = Deger{{"ac3_akim", 0.6}, {"ac3_guc", 1.234567e6}, {"ana_kontak", 4}, {"govde", 80}, {"zz", "<x>"}};
    KayitPenceresi p(nullptr, k);
    EXPECT_EQ(p.size(), QSize(560, 640));
    EXPECT_EQ(p.fiyat->text(), q("12,50"));
    auto alan = [&](const char* a) -> QLineEdit* {
        for (auto& [k_, e] : p.deger_alanlari)
            if (k_ == q(a)) return e;
        return nullptr;
    };
    EXPECT_EQ(alan("ac3_akim")->text(), q("0,6"));
    EXPECT_EQ(alan("ac3_guc")->text(), q("1,23457e+06"));
    EXPECT_EQ(alan("ana_kontak")->text(), q("4"));
    EXPECT_EQ(p.ek_yazisi->text(), q("<small>Ek değerler (korunur): Gövde büyüklüğü (IEC) 80, zz &lt;x&gt;</small>"));
    EXPECT_EQ(qobject_cast<QLabel*>(p.deger_form->labelForField(alan("ac3_akim")))->text(),
              q("Anma işletme akımı AC-3, 400 V [A]"));

    // A typed text survives a switch to a type with the same key; switching away and back shows the stored value.
    alan("genislik")->setText(q("77"));
    alan("ac3_akim")->setText(q("1,5"));
    p.tur->setCurrentIndex(p.tur->findData(q("kesici")));
    EXPECT_EQ(alan("genislik")->text(), q("77"));
    p.tur->setCurrentIndex(p.tur->findData(q("genel")));
    p.tur->setCurrentIndex(p.tur->findData(q("kontaktor")));
    EXPECT_EQ(alan("ac3_akim")->text(), q("0,6"));

    alan("ana_kontak")->setText(q("3,7"));
    const auto [r, h] = p.topla();
    EXPECT_TRUE(h.isEmpty());
    EXPECT_EQ(r["degerler"]["ana_kontak"], 3);
    EXPECT_EQ(r["degerler"]["govde"], 80);
    EXPECT_FALSE(r["kaynak"]["alindi"].get<std::string>().empty());

    p.siparis->setText(q("  "));
    p.fiyat->setText(q("bedava"));
    alan("ac3_akim")->setText(q("çok"));
    p.kabul();
    EXPECT_EQ(p.uyari->text(), q("Fiyat sayı değil; Anma işletme akımı AC-3, 400 V: 'çok' sayı değil; Sipariş numarası boş olamaz"));
    EXPECT_NE(p.result(), QDialog::Accepted);
    EXPECT_EQ(p.kayit["siparis_no"], "X1");
}

TEST(KatalogDegerSatirlari, OzetVeEkDegerler) {
    EXPECT_EQ(ozet_satirlari(q("kontaktor"), Deger{{"boy", 120.0}, {"ip", "IP20"}, {"ac3_akim", 9.0}}),
              (QStringList{q("Anma işletme akımı AC-3, 400 V: 9 A"), q("Koruma sınıfı (ön yüz): IP20"), q("Boy: 120 mm")}));
    EXPECT_EQ(ek_degerler(q("kontaktor"), Deger{{"zz", 1}, {"ip", "IP20"}, {"boy", 2}}), (Deger{{"zz", 1}, {"boy", 2}}));
    EXPECT_TRUE(ozet_satirlari(q("kontaktor"), Deger::object()).isEmpty());
}

TEST(SicilPenceresi, Yerlesim) {
    pencere_test::uygulama();
    SicilPenceresi s;
    EXPECT_EQ(s.windowTitle(), q("TESMAR DRAVON — üretici sicili"));
    EXPECT_EQ(s.size(), QSize(1100, 620));
    EXPECT_EQ(s.tablo->columnCount(), 6);
    EXPECT_EQ(s.tablo->horizontalHeaderItem(2)->text(), q("Yer / Türkiye'de"));
}

// A user's run, dialogs answered as they open: search, edit a record, import a list.
TEST(KatalogPenceresi, KullaniciGibi) {
    pencere_test::uygulama();
    QTemporaryDir d;
    const QString resimler = qEnvironmentVariable("TD_KATALOG_RESIM", d.path());
    const QString liste = yaz(d, "fiyat.csv", "Ürün kodu;Açıklama;Liste fiyatı (EUR);Genişlik (mm)\nK-1;Kontaktör 9 A;14,20;45\n");
    KatalogPenceresi w(nullptr, ornek_katalog(d.filePath(q("k.json"))), false, false);
    w.show();
    std::vector<std::function<bool(QWidget*)>> adimlar;
    QStringList kutular;
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == &w) return;
        if (auto* k = qobject_cast<QMessageBox*>(m)) {
            kutular << k->text();
            k->accept();
            return;
        }
        if (auto* kp = dynamic_cast<KayitPenceresi*>(m)) {
            kp->tanim->setText(q("Kontaktör 9 A, 24 V DC"));
            EXPECT_TRUE(kp->grab().save(resimler + q("/2_kayit.png")));
            kp->kabul();
            return;
        }
        if (auto* f = qobject_cast<QFileDialog*>(m)) {
            f->selectFile(liste);
            static_cast<QDialog*>(f)->accept();
            return;
        }
        if (auto* i = qobject_cast<QInputDialog*>(m)) {
            if (i->inputMode() == QInputDialog::TextInput && i->comboBoxItems().isEmpty()) i->setTextValue(q("  ACME  "));
            else i->setTextValue(q("Kontaktör"));
            i->accept();
        }
    });
    zaman.start(20);

    w.ara->setText(q("3RT"));
    EXPECT_EQ(w.tablo->rowCount(), 1);
    EXPECT_TRUE(w.grab().save(resimler + q("/1_arama.png")));
    emit w.tablo->cellDoubleClicked(0, 0);
    EXPECT_EQ((w.katalog.kayitlar.end() - 1)->kayit->at("tanim"), "Kontaktör 9 A, 24 V DC");
    w.ara->clear();
    w.tablo_sec();
    zaman.stop();
    ASSERT_FALSE(kutular.isEmpty());
    EXPECT_EQ(kutular.back(), q("fiyat.csv: 1 kayıt eklendi, 0 güncellendi"));
    const Deger* k = kayit(w.katalog, "ACME", "K-1");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ((*k)["tur"], "kontaktor");
    EXPECT_EQ((*k)["fiyat"], 14.2);
    EXPECT_EQ((*k)["degerler"]["genislik"], 45.0);
    EXPECT_EQ(w.tablo->rowCount(), 4);
    EXPECT_TRUE(w.grab().save(resimler + q("/3_liste.png")));
}

}  // namespace

namespace {

TEST(KatalogPenceresi, BaskaKatalogdanVeDuzMetinIletiler) {
    pencere_test::uygulama();
    QTemporaryDir d;
    std::vector<Deger> r = ornek_kayitlar();
    r[1]["tanim"] = "Redüktör i=20";
    r.push_back(dv::katalog::yeni_kayit(q("Gamma"), q("Z9"), q("genel")));
    katalog_ile(d.filePath(q("diger.json")), r).kaydet();
    KatalogPenceresi w(nullptr, ornek_katalog(d.filePath(q("k.json"))), false, true);
    EXPECT_EQ(w.katalog_birlestir(w.katalog.yol.value()), std::nullopt);
    EXPECT_EQ(w.son_ileti, q("Bu dosya zaten açık olan katalog."));
    const auto s = w.katalog_birlestir(d.filePath(q("diger.json")));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(w.son_ileti, q("diger.json (TESMAR DRAVON): 1 kayıt eklendi, 1 güncellendi, 2 zaten aynıydı"));
    EXPECT_EQ(w.tablo->rowCount(), 4);
    EXPECT_EQ(w.durum->textFormat(), Qt::PlainText);
}

}  // namespace

namespace {

// The main window's catalogue commands open the catalogue window and the register.
TEST(KatalogPenceresi, AnaPencereKomutlari) {
    auto p = pencere_test::pencere(std::nullopt, false);
    QStringList basliklar;
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            basliklar << d->windowTitle();
            d->reject();
        }
    });
    zaman.start(10);
    p->katalog_ac();
    p->sicil_ac();
    zaman.stop();
    EXPECT_EQ(basliklar, (QStringList{q("TESMAR DRAVON — firma kataloğu"), q("TESMAR DRAVON — üretici sicili")}));
    EXPECT_TRUE(p->katalog.has_value());
}

}  // namespace

namespace {

// A data sheet printed to PDF by LibreOffice, imported twice and once more without overwriting.
TEST(KatalogPenceresi, VeriSayfasiIkiKez) {
    pencere_test::uygulama();
    QTemporaryDir d;
    const QString soffice = QStandardPaths::findExecutable(q("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice yok";
    const QString csv = yaz(d, "3RT2015.csv",
                            "Bilgi formu\n3RT2015-1BB41\nGüç kontaktörü 7 A\nürün marka adı\nSIRIUS\nişletim akımı\n"
                            "AC-3'te\n400 V'ta anma değeri\n7 A\n05.03.2024\n© Copyright Siemens\n");
    QProcess p;
    p.start(soffice, {q("-env:UserInstallation=") + QUrl::fromLocalFile(d.filePath(q("profil"))).toString(QUrl::FullyEncoded), q("--headless"),
                      q("--infilter=CSV:9,0,76"), q("--convert-to"), q("pdf"), q("--outdir"), d.path(), csv});
    ASSERT_TRUE(p.waitForFinished(180000));
    const QString pdf = d.filePath(q("3RT2015.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    KatalogPenceresi w(nullptr, dv::katalog::Katalog(d.filePath(q("k.json"))), false, true);
    EXPECT_EQ(w.pdf_ice_aktar({pdf}), std::tuple(1, 0, 0));
    EXPECT_TRUE(w.son_ileti.startsWith(q("1 kayıt eklendi, 0 güncellendi\n\n3RT2015-1BB41: Sayfada bulunamadı: ")));
    EXPECT_EQ(w.pdf_ice_aktar({pdf, pdf}), std::tuple(0, 2, 0));
    w.ara->setText(q("yok"));
    w.ara->clear();
    EXPECT_EQ(w.pdf_ice_aktar({pdf}, false), std::tuple(0, 0, 0));
    EXPECT_EQ(w.secili(), dv::katalog::anahtar(q("Siemens"), q("3RT2015-1BB41")));
    EXPECT_EQ(w.tablo->rowCount(), 1);
}

}  // namespace

namespace {

using dv::katalog::Anahtar;

// Puts a record into the read-only maker layer with its source label.
Anahtar uretici_kaydi(dv::katalog::Katalog& k, const Deger& r, const char* etiket) {
    const Anahtar a = dv::katalog::anahtar(r["uretici"], r["siparis_no"]);
    k.uretici.koy(a, std::make_shared<const Deger>(r));
    k.uretici_etiketleri.insert(a, q(etiket));
    return a;
}

TEST(KatalogPenceresi, TabloVeAyrintiBolmesi) {
    pencere_test::uygulama();
    QTemporaryDir d;
    const QString yol = d.filePath(q("k.json"));

    // Empty catalogue: the count without the ready-made part, the help text.
    KatalogPenceresi bos(nullptr, dv::katalog::Katalog(yol), false, true);
    EXPECT_EQ(bos.yenile(), 0);
    EXPECT_EQ(bos.yol_yazisi->text(), q("<small>") + yol + q(" · 0 kayıt</small>"));
    EXPECT_EQ(bos.secili(), std::nullopt);
    EXPECT_EQ(bos.ayrinti->text(),
              q("<i>Katalog boş. Üreticinin sitesinden indirdiğiniz veri sayfasını (PDF) ya da malzeme / fiyat listenizi "
                "(Excel, CSV) içe aktarın, başka bir katalog dosyasını katın (ör. DOVRA norm paketi) ya da elle kayıt "
                "girin.</i>"));

    // Maker layer only: counted apart, its label as source, the read-only notice.
    dv::katalog::Katalog k(yol);
    Deger hazir = dv::katalog::yeni_kayit(q("Zeta"), q("Z-1"), q("genel"), q("Hazır"));
    hazir["fiyat"] = 0.0;
    uretici_kaydi(k, hazir, "Üretici verisi · Zeta · 01.02.2025");
    {
        KatalogPenceresi w(nullptr, k, false, true);
        EXPECT_EQ(w.yol_yazisi->text(), q("<small>") + yol + q(" · 0 kayıt · programla gelen üretici verisi 1 kayıt</small>"));
        EXPECT_EQ(w.tablo->item(0, 5)->text(), q("Üretici verisi · Zeta · 01.02.2025"));
        EXPECT_EQ(w.tablo->item(0, 4)->text(), q("0,00"));
        EXPECT_TRUE(w.ayrinti->text().endsWith(
            q("<br><br><small><b>Üretici verisi · Zeta · 01.02.2025</b> — programla gelir, üreticinin izniyle; "
              "değiştirilemez. Değer eklemek için: Kendi kataloğuma kopyala.</small>")))
            << w.ayrinti->text().toStdString();
    }

    // The user's record over the maker's: counted as own, shown once, no notice.
    Deger kendi = hazir;
    kendi["kaynak"] = Deger{{"dosya", "veri.pdf"}, {"dil", "tr"}, {"tarih", "2025-02-01"}, {"alindi", "2025-03-04"}};
    kendi["fiyat"] = 1234.5;
    kendi["para"] = "EUR";
    k.ekle(kendi);
    const std::string yerli = dv::ureticiler::URETICILER().front().ad.toStdString();
    Deger y = dv::katalog::yeni_kayit(QString::fromStdString(yerli), q("Y-1"), q("kontaktor"), q(std::string(500, 'u').c_str()));
    y["fiyat"] = -1234.5;
    k.ekle(y);
    k.ekle(dv::katalog::yeni_kayit(q("Yerli Olmayan Ltd"), q("N-1"), q("genel"), q("Fiyatsız")));
    KatalogPenceresi w(nullptr, k, false, true);
    EXPECT_EQ(w.yol_yazisi->text(), q("<small>") + yol + q(" · 3 kayıt</small>"));
    ASSERT_EQ(w.tablo->rowCount(), 3);
    // Domestic maker first, in bold with the register's line as tip.
    EXPECT_EQ(w.tablo->item(0, 0)->text().toStdString(), yerli);
    EXPECT_TRUE(w.tablo->item(0, 0)->font().bold());
    EXPECT_EQ(w.tablo->item(0, 0)->toolTip(), dv::ureticiler::etiket(QString::fromStdString(yerli)));
    EXPECT_FALSE(w.tablo->item(0, 0)->toolTip().isEmpty());
    EXPECT_EQ(w.tablo->item(0, 4)->text(), q("-1 234,50"));
    EXPECT_LE(w.tablo->columnWidth(3), 380);
    const int zeta = w.tablo->item(1, 0)->text() == u"Zeta" ? 1 : 2;
    const int diger = 3 - zeta;
    EXPECT_FALSE(w.tablo->item(diger, 0)->font().bold());
    EXPECT_TRUE(w.tablo->item(diger, 0)->toolTip().isEmpty());
    EXPECT_EQ(w.tablo->item(diger, 4)->text(), QString());
    EXPECT_EQ(w.tablo->item(zeta, 4)->text(), q("1 234,50 EUR"));
    EXPECT_EQ(w.tablo->item(zeta, 5)->text(), q("veri.pdf"));
    w.tablo->selectRow(zeta);
    EXPECT_EQ(w.ayrinti->text(), q("<b>Zeta Z-1</b><br>Hazır<br><i>Genel malzeme</i><br><br><br>"
                                   "<small>Kaynak: veri.pdf, Türkçe, sayfa tarihi 01.02.2025, alındı 04.03.2025</small>"));
    // The selected record stays selected at its new row; when it drops out row 0 is taken.
    w.ara->setText(q("z-1"));
    EXPECT_EQ(w.secili(), dv::katalog::anahtar(q("Zeta"), q("Z-1")));
    w.ara->setText(q("fiyatsız"));
    EXPECT_EQ(w.secili(), dv::katalog::anahtar(q("Yerli Olmayan Ltd"), q("N-1")));
}

TEST(KatalogPenceresi, BaskaKatalogSinirlari) {
    pencere_test::uygulama();
    QTemporaryDir d;
    const QString yol = d.filePath(q("k.json"));
    auto dosya = [&](const char* ad, const Deger& kayitlar, const char* urun) {
        Deger v{{"bicim", "dv-katalog-1"}, {"kayitlar", kayitlar}};
        if (*urun) v["urun"] = urun;
        return yaz(d, ad, QByteArray::fromStdString(v.dump()));
    };
    KatalogPenceresi w(nullptr, ornek_katalog(yol), false, true);

    // No records: nothing saved, counts only.
    EXPECT_EQ(w.katalog_birlestir(dosya("bos.json", Deger::array(), "P")),
              (std::map<QString, int>{{q("eklendi"), 0}, {q("güncellendi"), 0}, {q("aynı"), 0}, {q("atlandı"), 0},
                                      {q("hatalı"), 0}}));
    EXPECT_EQ(w.son_ileti, q("bos.json (P): 0 kayıt eklendi, 0 güncellendi"));
    EXPECT_FALSE(QFile::exists(yol));

    // Differing record kept when the caller says so; the bare name without a product.
    std::vector<Deger> r = ornek_kayitlar();
    r[1]["tanim"] = "Başka";
    Deger liste = Deger::array({r[1]});
    w.katalog_birlestir(dosya("fark.json", liste, ""), false);
    EXPECT_EQ(w.son_ileti, q("fark.json: 0 kayıt eklendi, 0 güncellendi, 1 buradaki kaldı"));
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Redüktör i=10");
    // Silent and undecided: the file's values are written.
    w.katalog_birlestir(dosya("fark.json", liste, ""));
    EXPECT_EQ(w.son_ileti, q("fark.json: 0 kayıt eklendi, 1 güncellendi"));
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Başka");
    EXPECT_TRUE(QFile::exists(yol));

    // Unreadable entries: 30 warnings shown plainly, more end in " …".
    for (const int n : {30, 31}) {
        Deger bozuk = Deger::array();
        for (int i = 0; i < n; ++i) bozuk.push_back(i);
        const auto s = w.katalog_birlestir(dosya("bozuk.json", bozuk, ""));
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->at(q("hatalı")), n);
        EXPECT_EQ(w.son_ileti.count(u'\n'), 31);
        EXPECT_EQ(w.son_ileti.endsWith(q(" …")), n > 30);
        EXPECT_TRUE(w.son_ileti.startsWith(q("bozuk.json: 0 kayıt eklendi, 0 güncellendi, ") + QString::number(n) +
                                           q(" okunamadı\n\nKayıt okunamadı: 0")));
    }

    // Not a catalogue file, and the open file by another spelling.
    EXPECT_EQ(w.katalog_birlestir(yaz(d, "x.json", "{\"bicim\": \"baska\"}")), std::nullopt);
    EXPECT_EQ(w.son_ileti, q("Bu dosya TESMAR DRAVON firma kataloğu değil (baska)"));
    EXPECT_EQ(w.katalog_birlestir(d.path() + q("/./alt/../k.json")), std::nullopt);
    EXPECT_EQ(w.son_ileti, q("Bu dosya zaten açık olan katalog."));
}

}  // namespace

namespace {

TEST(KayitPenceresi, ToplaSayilarVeAlanlar) {
    pencere_test::uygulama();
    Deger k = dv::katalog::yeni_kayit(q("ACME"), q("X1"), q("kontaktor"));
    k["degerler"] = Deger{{"ac3_akim", 9.0}, {"bobin_gerilimi", 24.0}};
    k["kaynak"]["alindi"] = "2024-01-02";
    KayitPenceresi p(nullptr, k);
    auto alan = [&](const char* a) -> QLineEdit* {
        for (auto& [k_, e] : p.deger_alanlari)
            if (k_ == q(a)) return e;
        return nullptr;
    };
    // Price texts and what they read as; none is no price.
    const std::pair<const char*, std::optional<double>> fiyatlar[] = {
        {"   ", std::nullopt}, {"12,50", 12.5}, {"1.234,50", 1234.5}, {"1.500", 1500.0},
        {"0.6", 0.6},          {"12,50 EUR", 12.5}, {"1 500", 1500.0},
    };
    for (const auto& [metin, deger] : fiyatlar) {
        p.fiyat->setText(q(metin));
        const auto [r, h] = p.topla();
        EXPECT_TRUE(h.isEmpty()) << metin;
        if (deger) EXPECT_EQ(r["fiyat"], *deger) << metin;
        else EXPECT_TRUE(r["fiyat"].is_null()) << metin;
    }
    p.fiyat->clear();
    // Values: a unit after the number is dropped, a count is truncated, no leading digit is an error.
    ASSERT_NE(alan("ana_kontak"), nullptr);
    alan("ana_kontak")->setText(q("2,7"));
    alan("ac3_akim")->setText(q(",5"));
    alan("bobin_gerilimi")->clear();
    p.uretici->setText(q("  AC ME  "));
    p.notlar->setText(q(" not  bir "));
    auto [r, h] = p.topla();
    EXPECT_EQ(h, QStringList{q("Anma işletme akımı AC-3, 400 V: ',5' sayı değil")});
    EXPECT_EQ(r["degerler"]["ana_kontak"], 2);
    EXPECT_TRUE(r["degerler"]["ana_kontak"].is_number_integer());
    EXPECT_FALSE(r["degerler"].contains("ac3_akim"));
    EXPECT_FALSE(r["degerler"].contains("bobin_gerilimi"));  // cleared
    EXPECT_EQ(r["uretici"], "AC ME");
    EXPECT_EQ(r["not"], "not  bir");
    EXPECT_EQ(r["kaynak"]["alindi"], "2024-01-02");
    alan("ac3_akim")->setText(q("24 V"));
    EXPECT_EQ(p.topla().first["degerler"]["ac3_akim"], 24.0);
    // topla leaves the record it started from alone.
    EXPECT_EQ(p.kayit["degerler"]["bobin_gerilimi"], 24.0);
}

}  // namespace

namespace {

// Answers the first message box with a standard button (its caption depends on
// the platform), every later one by closing it.
struct Yanitla {
    QTimer zaman;
    int kutular = 0;
    explicit Yanitla(QMessageBox::StandardButton dugme) {
        QObject::connect(&zaman, &QTimer::timeout, [this, dugme] {
            auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!kutu) return;
            QAbstractButton* b = ++kutular == 1 ? kutu->button(dugme) : nullptr;
            if (b) b->click();
            else kutu->reject();
        });
        zaman.start(5);
    }
};

TEST(KatalogPenceresi, BaskaKatalogSorusu) {
    pencere_test::uygulama();
    QTemporaryDir d;
    std::vector<Deger> r = ornek_kayitlar();
    r[1]["tanim"] = "Başka";
    r[0]["tanim"] = "Yine başka";
    const QString dosya = yaz(d, "fark.json",
                              QByteArray::fromStdString(Deger{{"bicim", "dv-katalog-1"}, {"kayitlar", {r[0], r[1]}}}.dump()));
    // A record only in the maker layer is not counted in the question.
    dv::katalog::Katalog k = ornek_katalog(d.filePath(q("k.json")));
    k.sil(dv::katalog::anahtar(q("ACME"), q("3RT2015")));
    uretici_kaydi(k, ornek_kayitlar()[0], "Üretici verisi");
    KatalogPenceresi w(nullptr, k, false, false);
    {
        pencere_test::Bekci bekci;  // Escape: cancelled, nothing changes
        EXPECT_EQ(w.katalog_birlestir(dosya), std::nullopt);
        ASSERT_EQ(bekci.metinler.size(), 1);
        EXPECT_TRUE(bekci.metinler[0].startsWith(q("1 kayıt bu katalogda da var ve değerleri farklı. Dosyadakiler yazılsın mı?\n\n")));
    }
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Redüktör i=10");
    {
        Yanitla y(QMessageBox::No);
        const auto s = w.katalog_birlestir(dosya);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->at(q("atlandı")), 2);  // the maker-layer record is kept too
        EXPECT_EQ(y.kutular, 2);  // the question, then the report
    }
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Redüktör i=10");
    {
        Yanitla y(QMessageBox::Yes);
        const auto s = w.katalog_birlestir(dosya);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->at(q("güncellendi")), 2);
    }
    EXPECT_EQ(kayit(w.katalog, "ACME", "GB-40")->at("tanim"), "Başka");
}

}  // namespace
