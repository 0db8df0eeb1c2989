// The wire-material window: combinations and their table, the take-off
// settings, and assigning, applying and removing materials, driven silently.
#include "dv/tel_malzemesi_pencere.h"

#include "dv/katalog_pencere.h"
#include "dv/metraj.h"
#include "dv/pencere.h"
#include "listeler_yapi.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace listeler_test;
using dv::tel_malzemesi_pencere::TelMalzemesiPenceresi;

// Three devices without a layout; wires with entered lengths where given.
Proje ornek() {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 1);
    y.sembol(2, "KONTAK_NO", "-K2", 2);
    y.sembol(3, "KONTAK_NO", "-K3", 3);
    y.tel(10, S(1, "A"), S(2, "U"), {{"kesit", "2,5"}, {"renk", "Siyah"}, {"uzunluk", 2.0}});
    y.tel(11, S(2, "A"), S(3, "U"), {{"kesit", "2,5 mm²"}, {"renk", " siyah "}, {"uzunluk", 3.0}});
    y.tel(12, S(3, "A"), S(1, "U"), {{"kesit", "2,5"}, {"renk", "siyah"}});
    y.tel(13, S(1, "A"), S(3, "U"), {{"kablo", "-W1"}, {"kesit", "2,5"}, {"renk", "siyah"}});  // a core
    y.tel(14, S(2, "A"), S(1, "U"), {{"kesit", "3x1,5"}});                                  // cable section
    y.tel(15, S(3, "A"), S(2, "U"), {{"kesit", "kalın"}});                                  // no number
    y.tel(16, S(1, "A"), S(2, "A"), {{"tur", "hortum"}, {"cap", "6/4"}, {"uzunluk", 1.0}});
    y.tel(17, S(2, "A"), S(3, "A"), {{"kesit", "10"}, {"renk", "siyah"}, {"uzunluk", 1.0}});
    y.tel(18, S(3, "A"), S(1, "A"), {{"kesit", "1"}, {"renk", "mavi"}, {"uzunluk", 1.0}});
    y.tel(19, S(1, "U"), S(2, "U"), {{"kesit", "1,5"}, {"renk", "mavi"}, {"uzunluk", 1.0}});
    y.tel(20, S(2, "U"), S(3, "U"), {{"tur", "hortum"}, {"cap", "10x8"}, {"uzunluk", 1.0}});
    y.kablo("-W1", {{"damar", 3}, {"kesit", "2,5"}});
    return y.p;
}

const QString SIYAH = q("tel|2.5|siyah");

// A silent main window on `proje` whose company catalogue is a file of its own.
struct Ortam {
    QTemporaryDir d;
    std::unique_ptr<dv::pencere::AnaPencere> ana;
    explicit Ortam(Proje proje = ornek(), bool sessiz = true) {
        ana = pencere_test::pencere(std::move(proje), sessiz);
        ana->katalog.emplace(d.filePath(q("firma.json")));
    }
    TelMalzemesiPenceresi* ac() { return new TelMalzemesiPenceresi(ana.get(), true); }
    Proje& p() { return ana->proje(); }
    std::size_t adim() { return p()._geri.size(); }
};

QStringList sutun(const QTableWidget* t, int j) {
    QStringList l;
    for (int i = 0; i < t->rowCount(); ++i) l << t->item(i, j)->text();
    return l;
}

Deger kayit(const char* uretici, const char* no, const char* tanim, Deger degerler = Deger::object()) {
    Deger r = dv::katalog::yeni_kayit(q(uretici), q(no), q("iletken"), q(tanim));
    r["degerler"] = degerler;
    return r;
}

TEST(TelMalzemesiPenceresi, BirlesimlerVeTablo) {
    pencere_test::uygulama();
    const auto b = dv::tel_malzemesi_pencere::birlesimler(ornek());
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.front(), (std::pair<QString, std::int64_t>{SIYAH, 3}));  // the cable core is not counted
    for (const auto& [a, n] : b) EXPECT_FALSE(a.isEmpty());

    Ortam o;
    TelMalzemesiPenceresi* w = o.ac();
    EXPECT_EQ(w->windowTitle(), q("TESMAR DRAVON — tel malzemesi ve metraj"));
    EXPECT_EQ(w->size(), QSize(980, 560));
    EXPECT_EQ(w->ayar_alanlari[q("kesim_payi")]->text(), q("10"));
    EXPECT_EQ(w->ayar_alanlari[q("uc_payi_mm")]->text(), q("150"));
    EXPECT_EQ(w->ayar_alanlari[q("mentese_payi_m")]->text(), q("0,5"));
    EXPECT_EQ(w->son_ileti, QString());
    // Code-point order of the labels, wires before hoses.
    EXPECT_EQ(sutun(w->tablo, 0), L({"1 mm² mavi", "1,5 mm² mavi", "10 mm² siyah", "2,5 mm² siyah", "Hortum 10x8",
                                     "Hortum 6x4"}));
    EXPECT_EQ(sutun(w->tablo, 1), L({"1", "1", "1", "3", "1", "1"}));
    EXPECT_EQ(w->tablo->item(3, 2)->text(), q("5,5 (+1 bağlantı uzunluksuz)"));
    EXPECT_EQ(w->tablo->item(5, 2)->text(), q("1,1"));
    EXPECT_EQ(sutun(w->tablo, 3), L({"atanmadı", "atanmadı", "atanmadı", "atanmadı", "atanmadı", "atanmadı"}));
    EXPECT_EQ(w->secili(), q("tel|1|mavi"));
    EXPECT_EQ(w->degistiren[1]->text(), q("Firma varsayılanlarını uygula (0)"));

    // A refill leaves the user's selection alone; without selection nothing is chosen.
    w->tablo->selectRow(2);
    EXPECT_EQ(w->yenile(), 6);
    EXPECT_EQ(w->secili(), q("tel|10|siyah"));
    w->tablo->clearSelection();
    EXPECT_EQ(w->secili(), std::nullopt);

    // A project without single wires: nothing listed, nothing selected.
    Yapi bos;
    bos.tel(1, S(1, "A"), S(2, "U"), {{"kablo", "-W1"}, {"kesit", "1,5"}});
    Ortam o2(bos.p);
    TelMalzemesiPenceresi* w2 = o2.ac();
    EXPECT_EQ(w2->yenile(), 0);
    EXPECT_TRUE(w2->anahtarlar.isEmpty());
    EXPECT_EQ(w2->secili(), std::nullopt);
    EXPECT_EQ(w2->degistiren[1]->text(), q("Firma varsayılanlarını uygula (0)"));
    w2->_ileti(q("uyarı"), true);  // silent: no box
    EXPECT_EQ(w2->son_ileti, q("uyarı"));
    EXPECT_EQ(w2->durum->text(), q("uyarı"));
}

TEST(TelMalzemesiPenceresi, MetrajAyarlari) {
    pencere_test::uygulama();
    struct Durum {
        const char *kesim, *uc, *mentese;
        const char* ileti;  // empty: written
        double k, u, m;     // stored afterwards
    };
    const Durum durumlar[] = {
        {"12,5", "150", "0,5", "", 12.5, 150, 0.5},
        {" 7 ", "", "0,5", "", 7, 150, 0.5},
        {"100", "2000", "10", "", 100, 2000, 10},
        {"0", "0", "0", "", 0, 0, 0},
        {"1e2", "150", "0,5", "", 100, 150, 0.5},
        {"1,5,0", "150", "0,5", "Yapılamadı: Metraj ayarı sayı olur (kesim_payi: 1.5.0)", 10, 150, 0.5},
        {"150", "150", "0,5", "Yapılamadı: Metraj ayarı olağandışı (kesim_payi: 150)", 10, 150, 0.5},
        {"-1", "150", "0,5", "Yapılamadı: Metraj ayarı olağandışı (kesim_payi: -1)", 10, 150, 0.5},
        {"10", "2000,5", "0,5", "Yapılamadı: Metraj ayarı olağandışı (uc_payi_mm: 2000.5)", 10, 150, 0.5},
        {"10", "150", "10,25", "Yapılamadı: Metraj ayarı olağandışı (mentese_payi_m: 10.25)", 10, 150, 0.5},
        {"abc", "x", "1", "Yapılamadı: Metraj ayarı sayı olur (kesim_payi: abc)", 10, 150, 0.5},
    };
    for (const Durum& d : durumlar) {
        Ortam o;
        TelMalzemesiPenceresi* w = o.ac();
        w->ayar_alanlari[q("kesim_payi")]->setText(q(d.kesim));
        w->ayar_alanlari[q("uc_payi_mm")]->setText(q(d.uc));
        w->ayar_alanlari[q("mentese_payi_m")]->setText(q(d.mentese));
        const std::size_t once = o.adim();
        const auto r = w->ayar_uygula();
        const Deger a = dv::metraj::ayarlar(o.p());
        EXPECT_EQ(a["kesim_payi"].get<double>(), d.k) << d.kesim;
        EXPECT_EQ(a["uc_payi_mm"].get<double>(), d.u) << d.uc;
        EXPECT_EQ(a["mentese_payi_m"].get<double>(), d.m) << d.mentese;
        if (*d.ileti) {
            EXPECT_EQ(r, std::nullopt);
            EXPECT_EQ(w->son_ileti, q(d.ileti));
            EXPECT_EQ(w->durum->text(), q(d.ileti));
            EXPECT_EQ(o.adim(), once);
        } else {
            EXPECT_EQ(r, std::optional<bool>(true)) << d.kesim;
            EXPECT_EQ(w->son_ileti, QString());
            EXPECT_EQ(w->durum->text(), q("Metraj ayarları uygulandı"));
            ASSERT_EQ(o.adim(), once + 1);
            EXPECT_EQ(o.p()._geri.back().ad, q("Metraj ayarları"));
            EXPECT_EQ(w->ayar_alanlari[q("uc_payi_mm")]->text(), q(d.uc));  // an emptied field stays empty
        }
    }

    // Given values alone: the fields are neither read nor changed.
    Ortam o;
    TelMalzemesiPenceresi* w = o.ac();
    w->ayar_alanlari[q("kesim_payi")]->setText(q("abc"));
    EXPECT_EQ(w->ayar_uygula({{q("uc_payi_mm"), "200"}}), std::optional<bool>(true));
    const Deger a = dv::metraj::ayarlar(o.p());
    EXPECT_EQ(a["uc_payi_mm"].get<double>(), 200.0);
    EXPECT_EQ(a["kesim_payi"].get<double>(), 10.0);
    EXPECT_EQ(w->ayar_alanlari[q("kesim_payi")]->text(), q("abc"));
    EXPECT_EQ(w->ayar_uygula({{q("uc_payi_mm"), nullptr}, {q("kesim_payi"), 20}}), std::optional<bool>(true));
    EXPECT_EQ(dv::metraj::ayarlar(o.p())["uc_payi_mm"].get<double>(), 150.0);
    EXPECT_EQ(dv::metraj::ayarlar(o.p())["kesim_payi"].get<double>(), 20.0);
    // The cut allowance reaches the table's metres.
    EXPECT_EQ(w->tablo->item(5, 2)->text(), q("1,2"));
    EXPECT_EQ(w->ayar_uygula({{q("yok"), "1"}}), std::nullopt);
    EXPECT_EQ(w->son_ileti, q("Yapılamadı: Bilinmeyen metraj ayarı: yok"));
}

TEST(TelMalzemesiPenceresi, AtamaVarsayilanVeKaldirma) {
    pencere_test::uygulama();
    Ortam o;
    TelMalzemesiPenceresi* w = o.ac();
    const Deger r = kayit("ACME", "H07V-K 2,5 SW", "Tek damarlı tel 2,5 mm² siyah", {{"kesit", 2.5}, {"renk", "siyah"}});
    std::size_t once = o.adim();
    EXPECT_EQ(w->sec(SIYAH, r), std::optional<bool>(true));
    ASSERT_EQ(o.adim(), once + 1);
    EXPECT_EQ(o.p()._geri.back().ad, q("Tel malzemesi"));
    EXPECT_EQ(o.p().tel_malzemesi[SIYAH.toStdString()]["siparis_no"], "H07V-K 2,5 SW");
    EXPECT_EQ(o.ana->katalog->tel_eslemesi[SIYAH.toStdString()],
              (Deger{{"uretici", "ACME"}, {"siparis_no", "H07V-K 2,5 SW"}}));
    EXPECT_TRUE(QFile::exists(o.d.filePath(q("firma.json"))));  // saved at once
    EXPECT_EQ(w->durum->text(), q("1 birleşime malzeme atandı: 2,5 mm² siyah"));
    EXPECT_EQ(w->tablo->item(3, 3)->text(), q("Tek damarlı tel 2,5 mm² siyah · ACME · H07V-K 2,5 SW"));
    EXPECT_EQ(w->tablo->item(3, 4)->text(), q("ACME H07V-K 2,5 SW"));

    // Removing keeps the company default, which then counts and applies again.
    once = o.adim();
    EXPECT_EQ(w->kaldir(SIYAH), std::optional<bool>(true));
    EXPECT_EQ(o.adim(), once + 1);
    EXPECT_EQ(o.p()._geri.back().ad, q("Tel malzemesi"));
    EXPECT_EQ(w->tablo->item(3, 3)->text(), q("atanmadı"));
    EXPECT_EQ(w->tablo->item(3, 4)->text(), q("ACME H07V-K 2,5 SW"));
    EXPECT_EQ(w->durum->text(), q("2,5 mm² siyah: bu projedeki atama kaldırıldı (firmanın varsayılanı duruyor)"));
    EXPECT_EQ(w->kaldir(SIYAH), std::nullopt);  // nothing assigned any more
    EXPECT_EQ(w->degistiren[1]->text(), q("Firma varsayılanlarını uygula (1)"));

    // The catalogue holds the record: applying brings it back in one step and
    // leaves the catalogue file as it was.
    o.ana->katalog->ekle(r);
    const QByteArray dosya = [&] {
        QFile f(o.d.filePath(q("firma.json")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // A default whose record is gone still shows and counts, and is skipped.
    o.ana->katalog->tel_esle(q("tel|1|mavi"), q("X"), q("YOK"));
    w->yenile();
    EXPECT_EQ(w->tablo->item(0, 4)->text(), q("X YOK"));
    EXPECT_EQ(w->degistiren[1]->text(), q("Firma varsayılanlarını uygula (2)"));
    once = o.adim();
    EXPECT_EQ(w->varsayilanlari_uygula(), 1);
    EXPECT_EQ(o.adim(), once + 1);
    EXPECT_EQ(o.p()._geri.back().ad, q("Tel malzemesi"));
    EXPECT_EQ(w->tablo->item(3, 3)->text(), q("Tek damarlı tel 2,5 mm² siyah · ACME · H07V-K 2,5 SW"));
    EXPECT_EQ(w->tablo->item(0, 3)->text(), q("atanmadı"));
    {
        QFile f(o.d.filePath(q("firma.json")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), dosya);
    }
    once = o.adim();
    EXPECT_EQ(w->varsayilanlari_uygula(), 0);
    EXPECT_EQ(w->son_ileti, q("Firma kataloğunda bu projenin atanmamış birleşimleri için varsayılan yok."));
    EXPECT_EQ(o.adim(), once);

    // Undo brings back the state before the whole action.
    o.p().geri_al();
    EXPECT_FALSE(o.p().tel_malzemesi.contains(SIYAH.toStdString()));

    // The model refuses an empty key: nothing changes.
    once = o.adim();
    EXPECT_EQ(w->_ata({{QString(), r}}), std::nullopt);
    EXPECT_EQ(w->son_ileti, q("Yapılamadı: Kesiti / çapı olmayan tel eşlenemez"));
    EXPECT_EQ(o.adim(), once);

    // Silent: no catalogue window; without a key or selection nothing happens.
    EXPECT_EQ(w->sec(SIYAH), std::nullopt);
    w->tablo->clearSelection();
    EXPECT_EQ(w->sec(), std::nullopt);
    EXPECT_EQ(w->kaldir(), std::nullopt);
    EXPECT_EQ(o.adim(), once);
}

TEST(TelMalzemesiPenceresi, TumVarsayilanlarTekAdimdaVeKatalogYazilamazsa) {
    pencere_test::uygulama();
    Ortam o;
    TelMalzemesiPenceresi* w = o.ac();
    for (const QString& a : w->anahtarlar) {
        const std::string no = ("NO-" + a).toStdString();
        o.ana->katalog->ekle(kayit("ACME", no.c_str(), "Tel"));
        o.ana->katalog->tel_esle(a, q("ACME"), QString::fromStdString(no));
    }
    w->yenile();
    const std::size_t once = o.adim();
    EXPECT_EQ(w->varsayilanlari_uygula(), 6);
    EXPECT_EQ(o.adim(), once + 1);
    EXPECT_EQ(w->durum->text(), q("6 birleşime malzeme atandı: 1 mm² mavi, 1,5 mm² mavi, 10 mm² siyah, 2,5 mm² siyah, "
                                  "Hortum 10x8, Hortum 6x4"));

    // A catalogue file that cannot be written: the project keeps the choice.
    QFile engel(o.d.filePath(q("dosya")));
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    o.ana->katalog->yol = o.d.filePath(q("dosya/firma.json"));
    EXPECT_EQ(w->sec(q("hortum|6x4"), kayit("ACME", "PU 6/4", "Hortum")), std::optional<bool>(true));
    EXPECT_TRUE(w->son_ileti.startsWith(q("Projeye yazıldı; firma kataloğuna yazılamadı: "))) << w->son_ileti.toStdString();
    EXPECT_EQ(w->durum->text(), q("1 birleşime malzeme atandı: Hortum 6x4"));
    EXPECT_EQ(o.p().tel_malzemesi["hortum|6x4"]["siparis_no"], "PU 6/4");
    EXPECT_EQ(o.ana->katalog->tel_eslemesi["hortum|6x4"]["siparis_no"], "PU 6/4");
}

TEST(TelMalzemesiPenceresi, AnaPencereKomutuVeKatalogdanSecim) {
    pencere_test::uygulama();
    // Silent: the command returns the window and opens nothing.
    Ortam s;
    TelMalzemesiPenceresi* w = s.ana->tel_malzemesi_ac();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->yenile(), 6);
    EXPECT_EQ(s.ana->tel_malzemesi_ac()->anahtarlar, w->anahtarlar);

    // Not silent: the catalogue window opens filtered to hoses, names the
    // one fitting record and has it searched; taking it assigns it.
    Ortam o(ornek(), false);
    o.ana->katalog->ekle([] {
        Deger r = dv::katalog::yeni_kayit(q("ACME"), q("PU 6/4"), q("hortum"), q("Hortum 6/4"));
        r["degerler"] = Deger{{"dis_cap", 6.0}, {"ic_cap", 4.0}};
        return r;
    }());
    o.ana->katalog->ekle(kayit("ACME", "H07V-K 1", "Tel", {{"kesit", 1.0}}));
    auto* t = new TelMalzemesiPenceresi(o.ana.get(), false);
    QString tur, durum, ara;
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [&] {
        auto* k = dynamic_cast<dv::katalog_pencere::KatalogPenceresi*>(QApplication::activeModalWidget());
        if (!k) return;
        zaman.stop();
        tur = k->tur_suzgeci->currentData().toString();
        durum = k->durum->text();
        ara = k->ara->text();
        k->sec_dugmesi->click();
    });
    zaman.start(10);
    EXPECT_EQ(t->sec(q("hortum|6x4")), std::optional<bool>(true));
    zaman.stop();
    EXPECT_EQ(tur, q("hortum"));
    EXPECT_EQ(durum, q("Hortum 6x4 için katalogda kesiti / çapı tutan 1 kayıt var: PU 6/4"));
    EXPECT_EQ(ara, q("PU 6/4"));
    EXPECT_EQ(o.p().tel_malzemesi["hortum|6x4"]["siparis_no"], "PU 6/4");

    // No fitting record: the hint, and cancelling changes nothing.
    const std::size_t once = o.adim();
    QTimer vazgec;
    QObject::connect(&vazgec, &QTimer::timeout, [&] {
        if (auto* k = dynamic_cast<dv::katalog_pencere::KatalogPenceresi*>(QApplication::activeModalWidget())) {
            vazgec.stop();
            durum = k->durum->text();
            k->reject();
        }
    });
    vazgec.start(10);
    EXPECT_EQ(t->sec(q("tel|10|siyah")), std::nullopt);
    vazgec.stop();
    EXPECT_EQ(durum, q("10 mm² siyah için katalogda kesiti / çapı tutan 0 kayıt var — kaydı Excel / CSV'den ya da "
                       "elle ekleyin (tür: Tel / kablo, Hortum)"));
    EXPECT_EQ(o.adim(), once);
}

}  // namespace
