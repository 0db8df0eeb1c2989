// The window's project file commands and the idea folder: New, Open, Save,
// Save As and Save as new project driven by paths; idea folders with none,
// one and several projects.
#include "dv/devir.h"

#include "ortak.h"
#include "pencere_test_ortak.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace pencere_test;
using dv_test::q;

void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

TEST(PencereProje, KaydetFarkliKaydetAcYeni) {
    QTemporaryDir tmp;
    auto w = pencere();
    const QString yol = tmp.filePath(q("makine"));
    ASSERT_TRUE(w->kaydet(yol));  // no path yet: Save As, the extension added
    EXPECT_EQ(w->proje().yol, yol + q(".tdpr"));
    EXPECT_FALSE(w->proje().degisti());
    w->proje().islem(q("Ad"), [&] { w->proje().ad = q("Pres"); });
    ASSERT_TRUE(w->kaydet());
    EXPECT_EQ(durum_iletisi(*w), q("Kaydedildi: ") + yol + q(".tdpr"));

    const QString buyuk = tmp.filePath(q("BUYUK.TDPR"));
    ASSERT_TRUE(w->farkli_kaydet(buyuk));
    EXPECT_EQ(w->proje().yol, buyuk);  // an upper-case extension stays as typed

    w->yeni();
    EXPECT_EQ(w->proje().sayfalar.size(), 1u);
    EXPECT_FALSE(w->proje().yol);
    w->ac(yol + q(".tdpr"));
    EXPECT_EQ(w->proje().ad, q("Pres"));
    EXPECT_EQ(w->sayfa_no, 1);

    // Save as new project: a new document id, the old one back when it fails.
    const QString eski = w->proje().belge_kimligi;
    ASSERT_TRUE(w->yeni_proje_olarak_kaydet(tmp.filePath(q("ikinci.tdpr"))));
    EXPECT_NE(w->proje().belge_kimligi, eski);
    EXPECT_EQ(durum_iletisi(*w), q("Yeni proje olarak kaydedildi (yeni kimlik: ortak parça listesinde ayrı proje)"));
    const QString ikinci = w->proje().belge_kimligi;
    EXPECT_ANY_THROW(w->yeni_proje_olarak_kaydet(tmp.filePath(q("yok/klasor/x.tdpr"))));
    EXPECT_EQ(w->proje().belge_kimligi, ikinci);

    // An older file is saved under the current extension, the old file untouched.
    QFile::copy(yol + q(".tdpr"), tmp.filePath(q("eski.tdvs")));
    w->ac(tmp.filePath(q("eski.tdvs")));
    ASSERT_TRUE(w->kaydet(tmp.filePath(q("eski"))));
    EXPECT_EQ(w->proje().yol, tmp.filePath(q("eski.tdpr")));
    EXPECT_TRUE(QFile::exists(tmp.filePath(q("eski.tdvs"))));
}

TEST(PencereProje, FikirKlasoru) {
    QTemporaryDir tmp;
    auto w = pencere();
    // A folder that does not exist.
    EXPECT_EQ(w->fikir_ac(tmp.filePath(q("yok"))), q("yok"));
    EXPECT_EQ(durum_iletisi(*w), q("Fikrin klasörü bulunamadı:"));

    // No project yet: a new one named after the idea, with the suggested file.
    const QString fikir = tmp.filePath(q("F-17"));
    yaz(dv::devir::devir_yolu(fikir),
        R"({"bicim": 1, "fikir": {"kimlik": "F:17", "baslik": "Paketleme hattı"},
            "cevaplar": [{"soru": "yuk", "metin": "", "deger": 80, "birim": "kg"}]})");
    EXPECT_EQ(w->fikir_ac(fikir), q("yeni"));
    EXPECT_EQ(w->proje().ad, q("Paketleme hattı"));
    EXPECT_FALSE(w->proje().degisti());
    const QString oneri = QDir(fikir).filePath(q("dravon/F17.tdpr"));
    EXPECT_EQ(w->onerilen_yol, oneri);
    EXPECT_EQ(durum_iletisi(*w), q("FEROLT fikrinden yeni proje — kaydedince: ") + oneri);
    ASSERT_TRUE(w->devir);
    EXPECT_EQ((*w->devir)["cevaplar"][0]["deger"], 80.0);
    EXPECT_FALSE(QFileInfo::exists(QDir(fikir).filePath(q("dravon"))));

    // Saved at the suggestion: the folder is made, the project stays linked.
    ASSERT_TRUE(w->farkli_kaydet(oneri));
    EXPECT_TRUE(QFile::exists(oneri));
    EXPECT_EQ(w->fikir_klasoru, fikir);
    EXPECT_FALSE(w->onerilen_yol);

    // One project: opened without a question; two: the silent window takes the first by name.
    w->yeni();
    EXPECT_EQ(w->fikir_ac(fikir), q("acildi"));
    EXPECT_EQ(w->proje().yol, oneri);
    QFile::copy(oneri, QDir(fikir).filePath(q("dravon/A.tdpr")));
    yaz(QDir(fikir).filePath(q("dravon/.kayit_x.tdpr")), "{");
    EXPECT_EQ(w->fikir_ac(fikir), q("acildi"));
    EXPECT_EQ(w->proje().yol, QDir(fikir).filePath(q("dravon/A.tdpr")));
    EXPECT_EQ(w->fikir_ac(fikir, [](const QStringList&) { return std::optional<QString>(); }), q("vazgecildi"));
    EXPECT_EQ(w->fikir_klasoru, fikir);

    // Opening a project of the idea's product folder finds the idea again.
    w->yeni();
    EXPECT_FALSE(w->fikir_klasoru);
    w->ac(oneri);
    EXPECT_EQ(w->fikir_klasoru, fikir);
}

}  // namespace
