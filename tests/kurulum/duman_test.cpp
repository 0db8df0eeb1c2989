// The self-test: the step runner and the report form, and whole runs of the
// program with "--duman", also with a subsystem broken on purpose.
#include "kurulum/duman.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kurulum::duman;

namespace {

QString program() {
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).dir().filePath(QStringLiteral("../tesmar_dravon"));
}

struct Sonuc {
    int kod = -1;
    QByteArray rapor;
    bool rapor_var = false;
};

// Runs `exe --duman <report>` with its temporary files inside `tmp`.
Sonuc calistir(const QTemporaryDir& tmp, const QString& exe, const QString& rapor,
               const QStringList& ortam = {}) {
    QProcess p;
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(QStringLiteral("TMPDIR"), tmp.path());
    o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    o.insert(QStringLiteral("HOME"), tmp.path());
    for (const QString& e : ortam) o.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    p.setProcessEnvironment(o);
    p.start(exe, {QStringLiteral("--duman"), rapor});
    p.waitForFinished(300000);
    Sonuc s;
    s.kod = p.exitCode();
    QFile f(rapor);
    s.rapor_var = f.open(QIODevice::ReadOnly);
    if (s.rapor_var) s.rapor = f.readAll();
    return s;
}

Deger adim_kaydi(const Deger& r, const char* ad) {
    for (const Deger& a : r["adimlar"])
        if (a["ad"] == ad) return a;
    return nullptr;
}

}  // namespace

TEST(Duman, AdimKaydiVeRaporBicimi) {
    Deger r{{"adimlar", Deger::array()}};
    adim(r, QStringLiteral("bir"), [] { return Deger(nullptr); });
    adim(r, QStringLiteral("iki"), []() -> Deger { throw std::runtime_error(std::string(3000, 'x') + " son"); });
    ASSERT_EQ(r["adimlar"].size(), 2u);
    const Deger& bir = r["adimlar"][0];
    EXPECT_EQ(bir["tamam"], true);
    EXPECT_TRUE(bir.contains("ek") && bir["ek"].is_null());
    EXPECT_FALSE(bir.contains("hata"));
    const Deger& iki = r["adimlar"][1];
    EXPECT_EQ(iki["tamam"], false);
    EXPECT_FALSE(iki.contains("ek"));
    const std::string h = iki["hata"].get<std::string>();
    EXPECT_EQ(h.size(), 1500u);
    EXPECT_TRUE(h.ends_with("x son"));

    const std::string m = rapor_metni(Deger{{"adimlar", Deger::array()}, {"tamam", true}});
    EXPECT_EQ(m, "{\r\n \"adimlar\": [],\r\n \"tamam\": true\r\n}");
}

TEST(Duman, ProgramRaporuYazar) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString rapor = tmp.filePath(QStringLiteral("rapor.json"));
    const Sonuc s = calistir(tmp, program(), rapor);
    ASSERT_TRUE(s.rapor_var);
    EXPECT_FALSE(s.rapor.endsWith('\n'));
    EXPECT_TRUE(s.rapor.contains("\r\n"));
    const Deger r = tesmar_ortak::json::oku(QString::fromUtf8(s.rapor).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString());
    ASSERT_EQ(r["adimlar"].size(), 14u);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(r["adimlar"][i]["ad"], ADIMLAR[i]);
    for (const Deger& a : r["adimlar"]) EXPECT_EQ(a["tamam"], true) << a.dump();
    EXPECT_EQ(r["tamam"], true);
    EXPECT_EQ(s.kod, 0);
    EXPECT_LE(r["ice_aktarma_ms"].get<std::int64_t>(), r["baslangictan_ms"].get<std::int64_t>());
    EXPECT_LE(r["baslangictan_ms"].get<std::int64_t>(), r["toplam_ms"].get<std::int64_t>());
    EXPECT_EQ(adim_kaydi(r, "ORTIQ test edilecek nesneler (ttn-1)")["tamam"], true);
    EXPECT_EQ(adim_kaydi(r, ".tdpr kaydet / aç, eski .tdvs açılır")["ek"], Deger::array({41, 41}));
    // The run's folder stays, with what the steps wrote.
    const QStringList klasorler = QDir(tmp.path()).entryList({QStringLiteral("td_duman_*")}, QDir::Dirs);
    ASSERT_EQ(klasorler.size(), 1);
    EXPECT_TRUE(QFile::exists(QDir(tmp.path()).filePath(klasorler[0] + QStringLiteral("/p.ttn.json"))));

    // No report folder: no report, exit code 1. No report path: exit code 1.
    const Sonuc yok = calistir(tmp, program(), tmp.filePath(QStringLiteral("yok/rapor.json")));
    EXPECT_EQ(yok.kod, 1);
    EXPECT_FALSE(yok.rapor_var);
    QProcess p;
    p.start(program(), {QStringLiteral("--duman")});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 1);
}

TEST(Duman, BozulanAltSistemAdiminiDusurur) {
    // A copy of the program whose Qt translations folder is empty and beside
    // which a scientific runtime lies: steps 1 and 14 fail with their messages.
    QTemporaryDir tmp;
    const QString exe = tmp.filePath(QStringLiteral("tesmar_dravon"));
    ASSERT_TRUE(QFile::copy(program(), exe));
    QFile::setPermissions(exe, QFile::permissions(exe) | QFileDevice::ExeOwner);
    QDir(tmp.path()).mkpath(QStringLiteral("bos_ceviri"));
    {
        QFile conf(tmp.filePath(QStringLiteral("qt.conf")));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPrefix=" + QLibraryInfo::path(QLibraryInfo::PrefixPath).toUtf8() +
                   "\nPlugins=" + QLibraryInfo::path(QLibraryInfo::PluginsPath).toUtf8() +
                   "\nTranslations=" + tmp.filePath(QStringLiteral("bos_ceviri")).toUtf8() + "\n");
        QFile scipy(tmp.filePath(QStringLiteral("scipy")));
        ASSERT_TRUE(scipy.open(QIODevice::WriteOnly));
    }
    // And an empty maker-catalogue folder: step 13 fails too.
    QDir(tmp.path()).mkpath(QStringLiteral("bos_uretici"));
    const Sonuc s = calistir(tmp, exe, tmp.filePath(QStringLiteral("r.json")),
                             {QStringLiteral("ZQ_DV_URETICI=") + tmp.filePath(QStringLiteral("bos_uretici"))});
    EXPECT_EQ(s.kod, 1);
    const Deger r = tesmar_ortak::json::oku(QString::fromUtf8(s.rapor).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString());
    const Deger bir = adim_kaydi(r, "Türkçe Qt çevirisi");
    EXPECT_EQ(bir["tamam"], false);
    EXPECT_TRUE(bir["hata"].get<std::string>().ends_with("qtbase_tr.qm yok"));
    const Deger son = adim_kaydi(r, "inceltilmiş paket (scipy yok)");
    EXPECT_TRUE(son["hata"].get<std::string>().ends_with("scipy pakette (inceltme tutmadı)"));
    const Deger uretici = adim_kaydi(r, "üretici kataloğu (ENTES)");
    EXPECT_TRUE(uretici["hata"].get<std::string>().ends_with("üretici kataloğu eksik: 0 kayıt, uyarı []"));
    EXPECT_EQ(adim_kaydi(r, "PLCopen XML")["tamam"], true);  // the other steps still run
    EXPECT_EQ(r["adimlar"].size(), 14u);
}
