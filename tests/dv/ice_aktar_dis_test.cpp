// Catalogue import of files written by LibreOffice (price lists as CSV in
// UTF-8 and Windows-1254 and as XLSX, a data sheet as PDF), and a bounded
// loop over damaged lists that must neither crash nor hang.
#include "dv/ice_aktar.h"

#include "ortak.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <zip.h>

#include <random>

namespace {

using namespace dv::ice_aktar;
using dv_test::q;

// Converts `girdi` with LibreOffice into `outdir`; the new file's path, or
// empty when LibreOffice is missing or fails.
QString donustur_lo(const QTemporaryDir& d, const QString& girdi, const QString& hedef, const QString& suzgec) {
    const QString soffice = QStandardPaths::findExecutable(q("soffice"));
    if (soffice.isEmpty()) return {};
    QProcess p;
    const QString cikis = d.filePath(q("cikis"));
    p.start(soffice, {q("-env:UserInstallation=") + QUrl::fromLocalFile(d.filePath(q("profil"))).toString(QUrl::FullyEncoded), q("--headless"), suzgec,
                      q("--convert-to"), hedef, q("--outdir"), cikis, girdi});
    if (!p.waitForFinished(180000) || p.exitCode() != 0) return {};
    const QStringList l = QDir(cikis).entryList(QDir::Files);
    for (const QString& a : l)
        if (QFileInfo(a).completeBaseName() == QFileInfo(girdi).completeBaseName() &&
            hedef.startsWith(QFileInfo(a).suffix()))
            return QDir(cikis).filePath(a);
    return {};
}

QString yaz(const QTemporaryDir& d, const char* ad, const QByteArray& b) {
    QFile f(d.filePath(q(ad)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
    return f.fileName();
}

const char* LISTE =
    "Fiyat listesi\n"
    "Sipariş no;Tür;Açıklama;Liste fiyatı;Para birimi;Genişlik (mm);Ana kontak sayısı\n"
    "3RT2015-1BB41;Kontaktör;Güç kontaktörü şğıİ;1234.5;EUR;45;3\n"
    "3RT2016-1BB42;Servo motor;Özel motor;12.75;TL;;\n";

void liste_denetle(const std::pair<std::vector<dv::katalog::Deger>, QStringList>& s) {
    const auto& [k, u] = s;
    ASSERT_EQ(k.size(), 2u) << u.join(u'\n').toStdString();
    EXPECT_EQ(k[0]["siparis_no"], "3RT2015-1BB41");
    EXPECT_EQ(k[0]["tur"], "kontaktor");
    EXPECT_EQ(k[0]["tanim"], "Güç kontaktörü şğıİ");
    EXPECT_EQ(k[0]["fiyat"], 1234.5);
    EXPECT_EQ(k[0]["para"], "EUR");
    EXPECT_EQ(k[0]["degerler"]["genislik"], 45.0);
    EXPECT_EQ(k[0]["degerler"]["ana_kontak"], 3);
    EXPECT_EQ(k[1]["tur"], "servo_motor");
    EXPECT_EQ(k[1]["fiyat"], 12.75);
    EXPECT_EQ(k[1]["uretici"], "Siemens");
    EXPECT_TRUE(u.isEmpty()) << u.join(u'\n').toStdString();
}

TEST(IceAktarLibreOffice, FiyatListeleri) {
    QTemporaryDir d;
    const QString kaynak = yaz(d, "liste.csv", QByteArray(LISTE));
    const QString giris = q("--infilter=CSV:59,34,76");
    const QString xlsx = donustur_lo(d, kaynak, q("xlsx"), giris);
    if (xlsx.isEmpty()) GTEST_SKIP() << "LibreOffice yok";
    liste_denetle(tablo(xlsx, q("Siemens")));
    const QString cp = donustur_lo(d, xlsx, q("csv:Text - txt - csv (StarCalc):59,34,36"), q("--infilter=Calc MS Excel 2007 XML"));
    ASSERT_FALSE(cp.isEmpty());
    QFile f(cp);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.readAll().contains("\xFE\xF0\xFD\xDD"));  // Windows-1254 bytes of şğıİ
    liste_denetle(tablo(cp, q("Siemens")));
    const QString utf8 = donustur_lo(d, xlsx, q("csv:Text - txt - csv (StarCalc):44,34,76"), q("--infilter=Calc MS Excel 2007 XML"));
    ASSERT_FALSE(utf8.isEmpty());
    liste_denetle(tablo(utf8, q("Siemens")));
}

TEST(IceAktarLibreOffice, VeriSayfasiPdf) {
    QTemporaryDir d;
    const QString kaynak = yaz(d, "3RT2015.csv",
                               "Bilgi formu\n3RT2015-1BB41\nGüç kontaktörü, AC-3, 7 A, 3 kW / 400 V\nürün marka adı\nSIRIUS\n"
                               "ürün tipi tanımı\n3RT2\nişletim akımı\nAC-3'te\n400 V'ta anma değeri\n7 A\n"
                               "kapayıcı sayısı ana kontaklar için\n3\ngenişlik\n45 mm\n05.03.2024\n© Copyright Siemens\n");
    const QString pdf = donustur_lo(d, kaynak, q("pdf"), q("--infilter=CSV:9,0,76"));
    if (pdf.isEmpty()) GTEST_SKIP() << "LibreOffice yok";
    const auto [k, u] = veri_sayfasi(pdf);
    EXPECT_EQ(k["siparis_no"], "3RT2015-1BB41");
    EXPECT_EQ(k["tanim"], "Güç kontaktörü, AC-3, 7 A, 3 kW / 400 V");
    EXPECT_EQ(k["seri"], "SIRIUS 3RT2");
    EXPECT_EQ(k["degerler"]["ac3_akim"], 7.0);
    EXPECT_EQ(k["degerler"]["ana_kontak"], 3);
    EXPECT_EQ(k["degerler"]["genislik"], 45.0);
    EXPECT_EQ(k["kaynak"]["tarih"], "2024-03-05");
    EXPECT_EQ(k["kaynak"]["dosya"], "3RT2015.pdf");
}

// ---- Damaged lists ----------------------------------------------------------------------------

QByteArray boz(QByteArray b, std::mt19937& r) {
    const int n = 1 + int(r() % 8);
    for (int i = 0; i < n && !b.isEmpty(); ++i) {
        const auto yer = qsizetype(r() % std::uint32_t(b.size()));
        switch (r() % 4) {
        case 0: b[yer] = char(r() % 256); break;
        case 1: b.remove(yer, qsizetype(r() % 16)); break;
        case 2: b.insert(yer, b.mid(qsizetype(r() % std::uint32_t(b.size())), qsizetype(r() % 32))); break;
        default: b.insert(yer, QByteArray(1, "\";,\t\n\r<>&/\xC3\xFE"[r() % 12])); break;
        }
    }
    return b;
}

QByteArray zip_bayt(const std::vector<std::pair<std::string, QByteArray>>& l, const QString& yol) {
    int kod = 0;
    zip_t* z = zip_open(yol.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    for (const auto& [a, v] : l) zip_file_add(z, a.c_str(), zip_source_buffer(z, v.constData(), zip_uint64_t(v.size()), 0), 0);
    zip_close(z);
    QFile f(yol);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(IceAktarBozukListe, CokmezTakilmaz) {
    QTemporaryDir d;
    std::mt19937 r(20240305);
    const QByteArray ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const QByteArray kitap = "<workbook " + ns + R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" r:id="rId1"/></sheets></workbook>)";
    const QByteArray rels = R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)";
    const QByteArray ortak = "<sst " + ns + R"(><si><t>Sipariş no</t></si><si><r><t>Tür</t></r></si></sst>)";
    const QByteArray sayfa = "<worksheet " + ns + R"(><sheetData><row><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>Fiyat</t></is></c></row>)"
                             R"(<row><c r="A2" t="inlineStr"><is><t>X1</t></is></c><c r="B2" t="inlineStr"><is><t>Kontaktör</t></is></c><c r="C2"><v>12.0</v></c></row></sheetData></worksheet>)";
    const QByteArray csv = QByteArray(LISTE);
    const QString y = d.filePath(q("b.xlsx"));
    const QByteArray saglam = zip_bayt({{"xl/workbook.xml", kitap}, {"xl/_rels/workbook.xml.rels", rels},
                                        {"xl/sharedStrings.xml", ortak}, {"xl/worksheets/sheet1.xml", sayfa}}, y);
    int tamam = 0, ret = 0;
    for (int i = 0; i < 600; ++i) {
        QString yol;
        switch (i % 3) {
        case 0: yol = yaz(d, "b.csv", boz(csv, r)); break;
        case 1: yol = yaz(d, "b.xlsx", boz(saglam, r)); break;
        default:
            zip_bayt({{"xl/workbook.xml", r() % 4 ? kitap : boz(kitap, r)},
                      {"xl/_rels/workbook.xml.rels", r() % 4 ? rels : boz(rels, r)},
                      {"xl/sharedStrings.xml", boz(ortak, r)},
                      {"xl/worksheets/sheet1.xml", boz(sayfa, r)}},
                     y);
            yol = y;
        }
        try {
            tablo(yol, q("X"), q("genel"));
            ++tamam;
        } catch (const IceAktarmaHatasi& e) {
            EXPECT_FALSE(QString::fromUtf8(e.what()).isEmpty());
            ++ret;
        }
    }
    EXPECT_GT(tamam, 0);
    EXPECT_GT(ret, 0);
}

}  // namespace
