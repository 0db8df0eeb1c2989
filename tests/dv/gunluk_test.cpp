// Daily log: folder, line format, opening and closing, uncaught exceptions and
// the clean-up of old files.

#include "dv/gunluk.h"
#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace g = dv::gunluk;

namespace {

using dv_test::oku;

// Points the log at a fresh folder for one test and restores the environment.
class GunlukTest : public ::testing::Test {
protected:
    QTemporaryDir kok;
    dv_test::OrtamKoru koru_gunluk{"ZQ_DRAVON_GUNLUK"};
    dv_test::OrtamKoru koru_yerel{"LOCALAPPDATA"};
    QString klasor;

    void SetUp() override {
        klasor = kok.filePath(QStringLiteral("alt/gunluk"));
        qputenv("ZQ_DRAVON_GUNLUK", klasor.toUtf8());
    }
    void TearDown() override {
        g::kapat();  // the guards put the environment back after this
    }
    QStringList satirlar() const {
        QString m = oku(g::dosya_yolu());
        EXPECT_TRUE(m.endsWith(QStringLiteral("\r\n")));
        EXPECT_FALSE(m.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
        m.chop(2);
        return m.split(QStringLiteral("\r\n"));
    }
};

}  // namespace

TEST_F(GunlukTest, Klasor) {
    EXPECT_EQ(g::klasor(), klasor);
    qputenv("ZQ_DRAVON_GUNLUK", "");
    qputenv("LOCALAPPDATA", "/yerel");
    EXPECT_EQ(g::klasor(), QStringLiteral("/yerel/TesmarDravon/gunluk"));
    qputenv("LOCALAPPDATA", "");
    EXPECT_EQ(g::klasor(), QDir::homePath() + "/TesmarDravon/gunluk");
    qunsetenv("LOCALAPPDATA");
    EXPECT_EQ(g::klasor(), QDir::homePath() + "/TesmarDravon/gunluk");
    EXPECT_EQ(g::dosya_yolu(QDate(2026, 11, 8)), QDir::homePath() + "/TesmarDravon/gunluk/2026-11-08.log");
}

TEST_F(GunlukTest, KurmadanYazilmaz) {
    g::bilgi(QStringLiteral("Proje açıldı"));
    g::uyari(QStringLiteral("x"));
    g::hata(QStringLiteral("y"));
    g::kapat();
    EXPECT_FALSE(QDir(klasor).exists());
    EXPECT_FALSE(g::acik());
}

TEST_F(GunlukTest, KayitBicimleri) {
    EXPECT_EQ(g::kur(), g::dosya_yolu());
    EXPECT_TRUE(g::acik());
    EXPECT_EQ(g::kur(), g::dosya_yolu());  // no second opening record
    g::bilgi(QStringLiteral("Proje açıldı"));
    g::bilgi(QStringLiteral("Proje açıldı"), QStringLiteral("C:\\p\\ornek.tdpr"));
    g::uyari(QStringLiteral("Uyarı"), QStringLiteral("3"));
    g::hata(QStringLiteral("Tek satır"));
    const dv::model::ModelHatasi ex("Proje okunamadı: a (b)");
    g::hata(QStringLiteral("Açılamadı"), &ex, QStringLiteral("a.tdpr"));
    g::kapat();
    g::kapat();
    EXPECT_FALSE(g::acik());
    g::bilgi(QStringLiteral("kapalı"));

    const QStringList s = satirlar();
    ASSERT_EQ(s.size(), 8) << s.join(u'|').toStdString();
    const QString saat = QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\| ");
    EXPECT_TRUE(QRegularExpression(saat + QStringLiteral("BİLGİ \\| Açıldı \\| TESMAR DRAVON 0\\.1\\.3 · "
                                                         "(derlenmiş|kaynak) · pid \\d+ · .+ · Qt \\S+$"))
                    .match(s[0])
                    .hasMatch())
        << s[0].toStdString();
    EXPECT_TRUE(QRegularExpression(saat + QStringLiteral("BİLGİ \\| Proje açıldı$")).match(s[1]).hasMatch());
    EXPECT_TRUE(s[2].endsWith(QStringLiteral(" | BİLGİ | Proje açıldı | C:\\p\\ornek.tdpr")));
    EXPECT_TRUE(s[3].endsWith(QStringLiteral(" | UYARI | Uyarı | 3")));
    EXPECT_TRUE(s[4].endsWith(QStringLiteral(" | HATA | Tek satır")));
    EXPECT_TRUE(s[5].endsWith(QStringLiteral(" | HATA | Açılamadı | a.tdpr")));
    EXPECT_EQ(s[6], QStringLiteral("ModelHatasi: Proje okunamadı: a (b)"));
    EXPECT_TRUE(QRegularExpression(saat + QStringLiteral("BİLGİ \\| Kapandı$")).match(s[7]).hasMatch());
    EXPECT_FALSE(oku(g::dosya_yolu()).startsWith(QChar(0xFEFF)));
}

TEST_F(GunlukTest, BeklenmeyenKapalıykenDogrudanYazar) {
    EXPECT_EQ(g::beklenmeyen(QStringLiteral("ValueError"), QStringLiteral("kötü"),
                             QStringLiteral("  dosya a, satır 3\n")),
              klasor);
    const QStringList s = satirlar();
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d \\| HATA \\| Beklenmeyen hata \\| "
                                                  "ValueError: kötü$"))
                    .match(s[0])
                    .hasMatch());
    EXPECT_EQ(s[1], QStringLiteral("  dosya a, satır 3"));
    EXPECT_EQ(s[2], QStringLiteral("ValueError: kötü"));
    EXPECT_FALSE(g::acik());
}

TEST_F(GunlukTest, BeklenmeyenAcikkenKayitOlur) {
    g::kur();
    g::beklenmeyen(std::runtime_error(""));
    g::kapat();
    const QStringList s = satirlar();
    ASSERT_EQ(s.size(), 4);
    EXPECT_TRUE(s[1].endsWith(QStringLiteral(" | HATA | Beklenmeyen hata | runtime_error: ")));
    EXPECT_EQ(s[2], QStringLiteral("runtime_error:"));
}

TEST_F(GunlukTest, KlasorKurulamazsaKapaliKalir) {
    QFile dosya(kok.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    qputenv("ZQ_DRAVON_GUNLUK", kok.filePath(QStringLiteral("dosya/gunluk")).toUtf8());
    EXPECT_ANY_THROW(g::kur());
    EXPECT_FALSE(g::acik());
    g::bilgi(QStringLiteral("yazılmaz"));
}

TEST_F(GunlukTest, EskiDosyalarSilinir) {
    ASSERT_TRUE(QDir().mkpath(klasor));
    const QStringList adlar{"2026-10-08.log", "2026-10-09.log", "2026-11-08.log", "notlar.log",
                            "2026-01-01.txt", "2026-01-01.LOG", "2026-10-01.log.yedek"};
    for (const QString& ad : adlar) {
        QFile f(QDir(klasor).filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    g::eski_dosyalari_sil(klasor, QDate(2026, 11, 8));
    QStringList kalan = QDir(klasor).entryList(QDir::Files, QDir::Name);
    QStringList beklenen = adlar;
    beklenen.removeAll(QStringLiteral("2026-10-08.log"));
    beklenen.sort();
    EXPECT_EQ(kalan, beklenen);
}
