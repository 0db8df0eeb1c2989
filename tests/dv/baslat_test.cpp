#include "dv/baslat.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "dv/baslat_pencere.h"
#include "dv/gunluk.h"
#include "dv/kanca.h"
#include "dv/model.h"
#include "dv/ornek.h"
#include "dv/urun.h"
#include "ortak.h"
#include "pencere_test_ortak.h"

namespace bs = dv::baslat;
using Tur = bs::Cozum::Tur;

namespace {

using dv_test::oku;
using dv_test::OrtamKoru;
// One application for the in-process runs; start-up then takes it as it is.
using pencere_test::uygulama;

// Each run gets its own log folder and leaves the log closed.
class BaslatTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        qputenv("ZQ_DRAVON_GUNLUK", gunluk_klasoru().toUtf8());
        qunsetenv("ZQ_DRAVON_EKRAN_DISI");
        uygulama();
    }
    void TearDown() override {
        dv::gunluk::kapat();
        dv::kanca::kur(false);
    }
    QString gunluk_klasoru() const { return tmp_.filePath(QStringLiteral("gunluk")); }
    QString gunluk_metni() const { return oku(dv::gunluk::dosya_yolu()); }
    QString yol(const QString& ad) const { return tmp_.filePath(ad); }

    OrtamKoru koru_gunluk_{"ZQ_DRAVON_GUNLUK"};
    OrtamKoru koru_ekran_{"ZQ_DRAVON_EKRAN_DISI"};
    QTemporaryDir tmp_;
};

QString calistirilabilir() {
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tesmar_dravon"));
}

}  // namespace

// ---- command line ----

TEST(KomutSatiri, GecerliSatirlar) {
    const auto S = [](auto&& ayarla) {
        bs::Secenekler s;
        ayarla(s);
        return s;
    };
    const struct {
        QStringList argumanlar;
        bs::Secenekler beklenen;
    } tablo[] = {
        {{}, {}},
        {{"a.tdpr"}, S([](auto& s) { s.dosya = "a.tdpr"; })},
        {{"--orn"}, S([](auto& s) { s.ornek = true; })},
        {{"--ornek", "x.tdpr", "--sayfa", "3"},
         S([](auto& s) { s.ornek = true; s.dosya = "x.tdpr"; s.sayfa = 3; })},
        {{"--sayfa=4"}, S([](auto& s) { s.sayfa = 4; })},
        {{"--say", "2"}, S([](auto& s) { s.sayfa = 2; })},
        {{"--sayfa", "-1"}, S([](auto& s) { s.sayfa = -1; })},
        {{"--sayfa", " +7 "}, S([](auto& s) { s.sayfa = 7; })},
        {{"--sayfa", "1_0"}, S([](auto& s) { s.sayfa = 10; })},
        {{"--sayfa", "99999999999999999999999"}, S([](auto& s) { s.sayfa = LLONG_MAX; })},
        {{"--proje", "Fikir Klasörü", "--ekran-d", "--ekran-g", "ç.png", "--c"},
         S([](auto& s) {
             s.proje = "Fikir Klasörü";
             s.ekran_disi = true;
             s.ekran_goruntusu = "ç.png";
             s.cik = true;
         })},
        {{"--proje="}, S([](auto& s) { s.proje = ""; })},
        {{"--", "-x.tdpr"}, S([](auto& s) { s.dosya = "-x.tdpr"; })},
        {{"-"}, S([](auto& s) { s.dosya = "-"; })},
        {{"--ekran-goruntusu", "a.png", "--ekran-goruntusu", "b.png"},
         S([](auto& s) { s.ekran_goruntusu = "b.png"; })},
    };
    for (const auto& s : tablo) {
        const bs::Cozum c = bs::komut_satiri_coz(s.argumanlar, "td");
        EXPECT_EQ(c.tur, Tur::Calistir) << s.argumanlar.join(' ').toStdString() << "\n"
                                        << c.cikti.toStdString();
        EXPECT_EQ(c.secenekler, s.beklenen) << s.argumanlar.join(' ').toStdString();
    }
}

TEST(KomutSatiri, HatalarKod2IleKullanimVeArgumaniVerir) {
    const struct {
        QStringList argumanlar;
        const char* gecen;  // what the message must name
    } tablo[] = {
        {{"-platform", "offscreen"}, "-platform"},
        {{"--bilinmez"}, "--bilinmez"},
        {{"--duman", "r.json"}, "--duman"},
        {{"a.tdpr", "b.tdpr"}, "b.tdpr"},
        {{"--sayfa"}, "--sayfa"},
        {{"--sayfa", "x"}, "'x'"},
        {{"--sayfa", "2.5"}, "'2.5'"},
        {{"--sayfa="}, "''"},
        {{"--proje"}, "--proje"},
        {{"--proje", "--cik"}, "--proje"},
        {{"--ekran-goruntusu", "--"}, "--ekran-goruntusu"},
        {{"--ekran"}, "--ekran-goruntusu"},
        {{"--ornek=1"}, "--ornek"},
        {{"--"}, ""},  // placeholder: valid, checked below
    };
    for (const auto& s : tablo) {
        if (s.argumanlar == QStringList{"--"}) continue;
        const bs::Cozum c = bs::komut_satiri_coz(s.argumanlar, "td");
        EXPECT_EQ(c.tur, Tur::Hata) << s.argumanlar.join(' ').toStdString();
        EXPECT_EQ(c.cikis_kodu, 2);
        EXPECT_TRUE(c.cikti.startsWith(bs::kullanim("td"))) << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.contains(QString::fromUtf8(s.gecen))) << c.cikti.toStdString();
        EXPECT_TRUE(c.cikti.endsWith(u'\n'));
    }
    EXPECT_EQ(bs::komut_satiri_coz({"--"}, "td").tur, Tur::Calistir);
}

TEST(KomutSatiri, Yardim) {
    for (const QStringList& a : {QStringList{"-h"}, QStringList{"--help"}, QStringList{"--he"},
                                 QStringList{"a", "b", "-h"}}) {
        const bs::Cozum c = bs::komut_satiri_coz(a, "td");
        EXPECT_EQ(c.tur, Tur::Yardim) << a.join(' ').toStdString();
        EXPECT_EQ(c.cikis_kodu, 0);
    }
    const QString y = bs::yardim("td");
    EXPECT_TRUE(y.startsWith(bs::kullanim("td")));
    for (const char* parca : {"TESMAR DRAVON", "dosya", "--ornek", "örnek makineyle aç",
                              "--proje KLASOR", "FEROLT fikrinin klasörüyle aç", "--ekran-disi",
                              "--ekran-goruntusu", "--sayfa SAYFA", "--cik",
                              "açıp hemen kapat (sınama)", "-h, --help"})
        EXPECT_TRUE(y.contains(QString::fromUtf8(parca))) << parca << "\n" << y.toStdString();
}

TEST(KomutSatiri, EkranDisiBayragi) {
    OrtamKoru koru("ZQ_DRAVON_EKRAN_DISI");
    const struct {
        const char* ortam;  // null: unset
        bool secenek;
        bool beklenen;
    } tablo[] = {
        {nullptr, false, false}, {"1", false, true},  {"true", false, false},
        {" 1", false, false},    {"", false, false},  {"0", true, true},
        {nullptr, true, true},
    };
    for (const auto& s : tablo) {
        if (s.ortam) qputenv("ZQ_DRAVON_EKRAN_DISI", s.ortam);
        else qunsetenv("ZQ_DRAVON_EKRAN_DISI");
        EXPECT_EQ(bs::ekran_disi_mi(s.secenek), s.beklenen) << (s.ortam ? s.ortam : "(yok)");
    }
}

// ---- translation and window stand-in ----

TEST(Baslat, TurkceCeviri) {
    QApplication& u = uygulama();
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_tr.qm"))
        GTEST_SKIP() << "Qt'nin Türkçe çevirisi kurulu değil";
    ASSERT_TRUE(bs::turkce_kur(u));
    EXPECT_NE(u.property("_turkce").value<QObject*>(), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
}

TEST(Baslat, PencereBasligiVeEkranDisi) {
    uygulama();
    dv::model::Proje p;
    const QString on = QString::fromUtf8(dv::AD) + " " + QString::fromUtf8(dv::SURUM) + " — ";
    EXPECT_EQ(dv::baslat_pencere::baslik(p), on + "Adsız");
    p.yol = QStringLiteral("C:\\is\\Pres hattı.tdpr");
    EXPECT_EQ(dv::baslat_pencere::baslik(p), on + "Pres hattı.tdpr");
    p.yol = QStringLiteral("/is/b.tdvs");
    p.surum = 2;
    EXPECT_EQ(dv::baslat_pencere::baslik(p), on + "b.tdvs *");

    auto w = dv::baslat_pencere::yap(std::nullopt, true);
    QMainWindow& m = w->pencere();
    EXPECT_EQ(m.windowTitle(), on + "Adsız");
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(m.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(m.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(m.pos(), QPoint(-6000, -6000));
    EXPECT_EQ(m.size(), QSize(1500, 920));
    w->sayfa_satiri_sec(5);
    w->sigdir();
}

// ---- start-up runs, in process ----

TEST_F(BaslatTest, KomutSatiriHatasindaGunlukAcilmaz) {
    EXPECT_EQ(bs::main(QStringList{"--sayfa", "x"}), 2);
    EXPECT_EQ(bs::main(QStringList{"-platform", "offscreen"}), 2);
    EXPECT_EQ(bs::main(QStringList{"-h"}), 0);
    EXPECT_FALSE(QFileInfo::exists(gunluk_klasoru()));
    EXPECT_FALSE(dv::gunluk::acik());
}

TEST_F(BaslatTest, EkranGoruntusuYazilirDonguCalismaz) {
    const QString png = yol("pencere.png");
    EXPECT_EQ(bs::main(QStringList{"--ekran-disi", "--ekran-goruntusu", png, "--cik"}), 0);
    QImage resim(png);
    ASSERT_FALSE(resim.isNull());
    EXPECT_EQ(resim.size() / resim.devicePixelRatio(), QSize(1500, 920));
    EXPECT_TRUE(dv::gunluk::acik());
    const QString metin = gunluk_metni();
    EXPECT_TRUE(metin.contains(QStringLiteral(" | BİLGİ | Açıldı | TESMAR DRAVON 0.1.3")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Kapandı")));
    EXPECT_TRUE(dv::kanca::kurulu());
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromUtf8(dv::AD));

    // A folder that does not exist: no image, no message, still 0.
    const QString yok = yol("yok/klasor/p.png");
    EXPECT_EQ(bs::main(QStringList{"--ekran-disi", "--ekran-goruntusu", yok}), 0);
    EXPECT_FALSE(QFileInfo::exists(yok));
}

TEST_F(BaslatTest, ProjeDosyasiAcilirYaDaUyarilir) {
    const QString iyi = yol("iyi.tdpr");
    {
        dv::model::Proje p;
        p.sayfalar = dv::model::Deger::array(
            {{{"no", 1}, {"ad", "Güç devresi"}, {"tur", "elektrik"}}});
        p.kaydet(iyi);
    }
    qputenv("ZQ_DRAVON_EKRAN_DISI", "1");
    EXPECT_EQ(bs::main(QStringList{iyi, "--cik"}), 0);
    EXPECT_TRUE(gunluk_metni().contains(QStringLiteral(" | BİLGİ | Proje açıldı | ") + iyi + "\r\n"))
        << gunluk_metni().toStdString();

    // A broken file with --ornek: warning, empty project, no example.
    const QString bozuk = yol("bozuk.tdpr");
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{bozuk");
    }
    EXPECT_EQ(bs::main(QStringList{"--ornek", bozuk, "--cik"}), 0);
    const QString metin = gunluk_metni();
    EXPECT_TRUE(metin.contains(QStringLiteral(" | UYARI | Proje açılamadı | ") + bozuk + " · "))
        << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Örnek proje")));

    // A wire end naming a symbol that is not there: the file opens (the
    // project check reports the end), the program does not stop.
    const QString bosta = yol("bosta.tdpr");
    {
        dv::model::Proje p = dv::ornek::ornek_proje();
        p.teller.begin()->second["a"] = dv::model::Deger::array({"S", 999, "13"});
        p.kaydet(bosta);
    }
    EXPECT_EQ(bs::main(QStringList{bosta, "--cik"}), 0);
    EXPECT_TRUE(gunluk_metni().contains(QStringLiteral(" | BİLGİ | Proje açıldı | ") + bosta + "\r\n"));
}

TEST_F(BaslatTest, EkrandaAcilamayanProjeKutuylaBildirilir) {
    const QString yok = yol("olmayan.tdpr");
    QString baslik, metin;
    int dugme = 0;
    QTimer bekci;
    int deneme = 0;
    QObject::connect(&bekci, &QTimer::timeout, qApp, [&] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kutu) {
            if (++deneme > 300) bekci.stop();
            return;
        }
        bekci.stop();
        baslik = kutu->windowTitle();
        metin = kutu->text();
        dugme = int(kutu->buttons().size());
        kutu->button(QMessageBox::Ok)->click();
    });
    bekci.start(10);
    EXPECT_EQ(bs::main(QStringList{yok, "--cik"}), 0);
    EXPECT_EQ(baslik, QString::fromUtf8(dv::AD));
    EXPECT_TRUE(metin.startsWith(QStringLiteral("Proje okunamadı: ") + yok)) << metin.toStdString();
    EXPECT_EQ(dugme, 1);
    EXPECT_TRUE(gunluk_metni().contains(QStringLiteral(" | UYARI | Proje açılamadı | ") + yok +
                                        " · " + metin + "\r\n"));
}

TEST_F(BaslatTest, OrnekFikirVeSayfaCokmeden) {
    qputenv("ZQ_DRAVON_EKRAN_DISI", "1");
    EXPECT_EQ(bs::main(QStringList{"--ornek", "--sayfa", "3", "--cik"}), 0);
    EXPECT_EQ(bs::main(QStringList{"--ornek", "--sayfa", "9", "--cik"}), 0);
    EXPECT_FALSE(gunluk_metni().contains(QStringLiteral(" | UYARI | ")));
    // --proje wins over a file and --ornek.
    EXPECT_EQ(bs::main(QStringList{"--proje", yol("fikir"), yol("yok.tdpr"), "--ornek", "--cik"}), 0);
    const QString metin = gunluk_metni();
    EXPECT_TRUE(metin.contains(QStringLiteral(" | UYARI | Fikrin klasörü bulunamadı | ") + yol("fikir")));
    EXPECT_FALSE(metin.contains(QStringLiteral("Proje açılamadı")));
}

TEST_F(BaslatTest, OlayDongusuDegeriyleBiterGunlukKapanir) {
    qputenv("ZQ_DRAVON_EKRAN_DISI", "1");
    QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(bs::main(QStringList{}), 0);
    EXPECT_FALSE(dv::gunluk::acik());
    const QString metin = gunluk_metni();
    EXPECT_EQ(metin.count(QStringLiteral("| Açıldı |")), 1);
    EXPECT_TRUE(metin.endsWith(QStringLiteral(" | BİLGİ | Kapandı\r\n"))) << metin.toStdString();
}

// ---- the executable ----

TEST_F(BaslatTest, CalistirilabilirCikisKodlari) {
    const QString exe = calistirilabilir();
    if (!QFileInfo::exists(exe)) GTEST_SKIP() << "tesmar_dravon derlenmemiş";
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    ortam.insert("ZQ_DRAVON_GUNLUK", gunluk_klasoru());
    ortam.remove("ZQ_DRAVON_EKRAN_DISI");
    const auto calistir = [&](const QStringList& a, QString* cikti = nullptr, QString* hata = nullptr) {
        QProcess p;
        p.setProcessEnvironment(ortam);
        p.start(exe, a);
        EXPECT_TRUE(p.waitForFinished(30000)) << a.join(' ').toStdString();
        if (cikti) *cikti = QString::fromUtf8(p.readAllStandardOutput());
        if (hata) *hata = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QString cikti, hata;
    EXPECT_EQ(calistir({"-h"}, &cikti, &hata), 0);
    EXPECT_TRUE(cikti.contains("örnek makineyle aç"));
    EXPECT_TRUE(hata.isEmpty());
    EXPECT_EQ(calistir({"--sayfa", "x"}, &cikti, &hata), 2);
    EXPECT_TRUE(cikti.isEmpty());
    EXPECT_TRUE(hata.contains("'x'"));
    EXPECT_EQ(calistir({"-platform", "offscreen"}), 2);
    EXPECT_EQ(calistir({"--ornek", "--duman"}, nullptr, &hata), 1);
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gunluk_klasoru()));

    const QString png = yol("ekran görüntüsü.png");
    EXPECT_EQ(calistir({"--ekran-disi", "--ekran-goruntusu", png, "--cik"}), 0);
    EXPECT_FALSE(QImage(png).isNull());
    ortam.insert("ZQ_DRAVON_EKRAN_DISI", "1");
    EXPECT_EQ(calistir({"--orn", "--cik"}), 0);
    const QString metin = gunluk_metni();
    EXPECT_EQ(metin.count(QStringLiteral("| Açıldı |")), 2);
    EXPECT_EQ(metin.count(QStringLiteral("Kapandı")), 0);

    // A log folder that cannot be made: one line on standard error, the run goes on.
    const QString dosya = yol("dosya");
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ortam.insert("ZQ_DRAVON_GUNLUK", dosya + "/gunluk");
    EXPECT_EQ(calistir({"--cik"}, nullptr, &hata), 0);
    EXPECT_TRUE(hata.startsWith(QStringLiteral("Günlük açılamadı: ")) ||
                hata.contains(QStringLiteral("\nGünlük açılamadı: ")))
        << hata.toStdString();
}
