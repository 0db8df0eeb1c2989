// Text lines of a PDF: object access, fonts, the content interpreter, whole
// files written by Qt and rewritten by qpdf, and mutated files.
#include "dv/pdf_bilgi.h"
#include "dv/pdf_metin.h"

#include "ortak.h"
#include "pencere_test_ortak.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace dv::pdf_metin;
using dv_test::q;

namespace {

std::string zlib_bayt(const std::string& s) {
    uLongf n = compressBound(static_cast<uLong>(s.size()));
    std::string c(n, '\0');
    compress(reinterpret_cast<Bytef*>(c.data()), &n, reinterpret_cast<const Bytef*>(s.data()), static_cast<uLong>(s.size()));
    c.resize(n);
    return c;
}

Dizi liste(std::initializer_list<double> l) {
    Dizi d;
    for (double x : l) d.push_back(DiziOgesi{false, x, {}});
    return d;
}
DiziOgesi alt(Dizi d) { return DiziOgesi{true, 0, std::move(d)}; }
DiziOgesi sayi(double x) { return DiziOgesi{false, x, {}}; }

// A one-page PDF whose page shows `icerik` with font /F1 (object 4, `yazi` its body).
std::string sayfa_pdf(const std::string& icerik, const std::string& yazi = "<< /Type /Font /Subtype /Type1 >>",
                      const std::string& ek = {}) {
    return "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
           "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
           "3 0 obj\n<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 4 0 R >> >> /Contents 5 0 R >>\nendobj\n"
           "4 0 obj\n" + yazi + "\nendobj\n5 0 obj\n<< /Length " + std::to_string(icerik.size()) + " >>\nstream\n" +
           icerik + "\nendstream\nendobj\n" + ek + "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

QStringList satirlar_(const std::string& pdf) {
    QTemporaryDir tmp;
    const QString yol = tmp.filePath(q("x.pdf"));
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(pdf));
    f.close();
    return pdf_satirlari(yol);
}

std::string hata(const std::string& pdf) {
    try {
        satirlar_(pdf);
    } catch (const PdfHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

}  // namespace

TEST(PdfMetinErisim, KacisDiziVeDiziAl) {
    const std::vector<std::pair<std::string, std::string>> kacis{
        {"a\\(b\\)", "a(b)"}, {"\\101\\102", "AB"}, {"\\0053", "\x05" "3"}, {"\\400", std::string(1, '\0')},
        {"\\777", "\xFF"}, {"\\9", "9"}, {"\\q", "q"}, {"\\\\", "\\"}, {"x\\\nTail", "xTail"},
        {"x\\\rTail", "xTail"}, {"x\\\r\nTail", "xTail"}, {"end\\", "end\\"}, {"\\1234", "S4"}};
    for (const auto& [g, b] : kacis) EXPECT_EQ(_kacis(g), b) << g;

    EXPECT_EQ(_dizi("[ 1 [ 500 600 ] 5 8 700 ]"), (Dizi{sayi(1), alt(liste({500, 600})), sayi(5), sayi(8), sayi(700)}));
    EXPECT_EQ(_dizi(" [ 250 333 ] "), liste({250, 333}));
    EXPECT_EQ(_dizi("1 2 3"), liste({1, 2, 3}));
    EXPECT_EQ(_dizi("[1 2] [3 4]"), liste({1, 2}));
    EXPECT_EQ(_dizi("5 [1 2]"), (Dizi{sayi(5), alt(liste({1, 2}))}));
    EXPECT_EQ(_dizi("]1 2"), liste({1, 2}));
    EXPECT_EQ(_dizi("[1 2"), Dizi{});
    EXPECT_EQ(_dizi(""), Dizi{});
    EXPECT_EQ(_dizi("[ -.5 3. ]"), liste({-0.5, 3}));
    EXPECT_EQ(_dizi("[ /Name 4 (x) ]"), liste({4}));
    EXPECT_EQ(_dizi("[+5 1e3]"), liste({5, 1, 3}));
    EXPECT_THROW(_dizi("[1.2.3]"), PdfHatasi);

    Nesneler n;
    n.koy(12, " [ 250 333 ] ");
    EXPECT_EQ(_dizi_al("<< /Type /Font /W [ 1 [ 500 600 ] 5 [ 250 ] ] /DW 1000 >>", "W", n), "[ 1 [ 500 600 ] 5 [ 250 ] ]");
    EXPECT_EQ(_dizi_al("<< /Widths 12 0 R >>", "Widths", n), " [ 250 333 ] ");
    EXPECT_EQ(_dizi_al("<< /Widths 13 0 R >>", "Widths", n), "");
    EXPECT_EQ(_dizi_al("<< /Widths [250 333] /W [1 [2]] >>", "W", n), "[1 [2]]");
    EXPECT_EQ(_dizi_al("<< /Widths [ 1 2 ", "Widths", n), std::nullopt);
    EXPECT_EQ(_dizi_al("<< /FirstChar 32 >>", "Widths", n), std::nullopt);
}

TEST(PdfMetinErisim, AkisVeNesneAkislari) {
    EXPECT_EQ(_ac("<< /Length 5 >>\nstream\r\nHello\r\nendstream"), "Hello");
    EXPECT_EQ(_ac("<< /Length 3 >>\nstream\nabc\n\nendstream"), "abc\n");
    EXPECT_EQ(_ac("<< /Type /Font >>"), std::nullopt);
    EXPECT_EQ(_ac("<< >>\nstream\rabc\nendstream"), std::nullopt);
    const std::string z = zlib_bayt("BT /F1 9 Tf (Hi) Tj ET");
    EXPECT_EQ(_ac("<< /Filter /FlateDecode >>\nstream\n" + z + "\nendstream"), "BT /F1 9 Tf (Hi) Tj ET");
    std::string bozuk = z;
    bozuk.back() = static_cast<char>(bozuk.back() ^ 0x55);  // checksum broken
    EXPECT_EQ(_ac("<< /Filter /FlateDecode >>\nstream\n" + bozuk + "\nendstream"), std::nullopt);
    EXPECT_EQ(_ac("<< /Filter /FlateDecode >>\nstream\n" + z + "JUNK\nendstream"), "BT /F1 9 Tf (Hi) Tj ET");
    const auto kesik = _ac("<< /Filter /FlateDecode >>\nstream\n" + z.substr(0, z.size() - 6) + "\nendstream");
    ASSERT_TRUE(kesik);
    EXPECT_TRUE(std::string("BT /F1 9 Tf (Hi) Tj ET").starts_with(*kesik));
    EXPECT_EQ(_ac("<< /Filter /FlateDecode >>\nstream\nnot zlib\nendstream"), std::nullopt);
    EXPECT_EQ(_ac("<< >>\nstream\n" + z + "\nendstream /FlateDecode"), z);  // named after the data: raw
    // A stream past the allowance counts as absent.
    AcmaButcesi butce{10};
    EXPECT_EQ(_ac("<< /Filter /FlateDecode >>\nstream\n" + z + "\nendstream", &butce), std::nullopt);

    Nesneler n;
    n.koy(1, "<< /Type /ObjStm /N 2 /First 11 /Length 29 >>\nstream\n11 0 12 11 << /A 1 >> [ 1 2 ]\nendstream");
    auto a = _nesne_akislari(n);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], (std::pair<std::int64_t, Bayt>{11, "<< /A 1 >> "}));
    EXPECT_EQ(a[1], (std::pair<std::int64_t, Bayt>{12, "[ 1 2 ]"}));
    Nesneler n1;
    n1.koy(1, "<< /Type /ObjStm /N 1 /First 11 >>\nstream\n11 0 12 11 << /A 1 >> [ 1 2 ]\nendstream");
    a = _nesne_akislari(n1);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].second, "<< /A 1 >> [ 1 2 ]");
    Nesneler n2;
    n2.koy(1, "<< /Type /ObjStm /N 2 /First 20 >>\nstream\n11 0 12 11 << /A 1 >>\nendstream");
    EXPECT_THROW(_nesne_akislari(n2), PdfHatasi);
}

TEST(PdfMetinYazi, CmapGenislikVeCozme) {
    const KodHaritasi h = _cmap(
        "2 beginbfchar\n<0003> <0020>\n<0024> <0041>\nendbfchar\n"
        "2 beginbfrange\n<0010> <0012> <0061>\n<0020> <0022> [<0046> <0066006C>]\nendbfrange\n"
        "1 beginbfrange\n<0030> <0031> <00FF>\nendbfrange\n");
    auto k = [](unsigned a) { return Bayt{static_cast<char>(a >> 8), static_cast<char>(a & 0xFF)}; };
    EXPECT_EQ(*h.bul(k(0x03)), q(" "));
    EXPECT_EQ(*h.bul(k(0x11)), q("b"));
    EXPECT_EQ(*h.bul(k(0x21)), q("fl"));
    EXPECT_EQ(*h.bul(k(0x31)), QString(QChar(0x100)));
    EXPECT_EQ(h.bul(k(0x22)), nullptr);
    const _Yazi y(h, {{3, 250}}, 1000.0, 1);
    EXPECT_EQ(y.bayt, 2u);
    std::string dize;
    for (unsigned c : {0x24u, 0x03u, 0x10u, 0x11u, 0x21u, 0x22u, 0x99u, 0x31u}) dize += k(c);
    auto [metin, em] = y.coz(dize);
    EXPECT_EQ(metin, q("A abfl") + QString(QChar(0x100)));
    EXPECT_EQ(em, 7.25);

    // Surrogate pairs carry through the range; a huge range is cut.
    EXPECT_EQ(*_cmap("beginbfrange <01> <02> <D835DC00> endbfrange").bul(Bayt("\x02")), QString::fromUcs4(U"\U0001D401"));
    EXPECT_EQ(_cmap("beginbfrange <00000000> <FFFFFFFF> <00000041> endbfrange").sira.size(), 65536u);
    EXPECT_THROW(_cmap("beginbfchar <123> <0041> endbfchar"), PdfHatasi);
    EXPECT_THROW(_cmap("beginbfrange <00> <0100> <0041> endbfrange"), PdfHatasi);

    Nesneler n;
    n.koy(7, "<< /W [1 [500 600] 10 12 250 20] /DW 750 >>");
    auto [g, v] = _genislikler("<< /Subtype /Type0 /DescendantFonts [7 0 R] >>", n);
    EXPECT_EQ(g, (Genislikler{{1, 500}, {2, 600}, {10, 250}, {11, 250}, {12, 250}}));
    EXPECT_EQ(v, 750.0);
    EXPECT_EQ(_Yazi({}, g, v, 2).coz(std::string("\0\1\0\2\0\5", 6)).second, 1.85);
    auto [g2, v2] = _genislikler("<< /FirstChar 32 /LastChar 34 /Widths [250 333 408 500] >>", n);
    EXPECT_EQ(g2.size(), 4u);
    EXPECT_EQ(v2, 0.0);
    const auto [m2, e2] = _Yazi({}, g2, v2, 1).coz("!!x");
    EXPECT_EQ(m2, q("!!x"));
    EXPECT_DOUBLE_EQ(*e2, 0.666);
    const auto [m3, e3] = _Yazi().coz("Hi\x93");
    EXPECT_EQ(m3, q("Hi\u201C"));
    EXPECT_EQ(e3, std::nullopt);
    EXPECT_EQ(_cp1252("\x81\x8D\x8F\x90\x9D"), QString(5, QChar(0xFFFD)));
}

TEST(PdfMetinSatir, Yorumlayici) {
    const std::string yazi =
        "<< /Type /Font /Subtype /Type1 /FirstChar 65 /Widths [500 500 500 500 500 500 500 500 500 500 500 500] >>";
    const QStringList s = satirlar_(sayfa_pdf(
        "BT /F1 10 Tf [(Hel) -250 (lo)] TJ T* [(Hel) -200 (lo)] TJ ET\n"
        "BT /F1 10 Tf (ABC) Tj 40 0 Td (D) Tj 0 -12 Td (E) Tj 16 0 Td (F) Tj ET\n"
        "BT /F1 0 Tf <41 42> Tj 0 0.005 Td (C) Tj 0 -0.01 Td (G) Tj 1 0 0 1 0 0 Tm (H) Tj\n"
        "/SET (I) Tj [ -300 ] TJ ET (A\xA0\xA0" "B ) Tj",
        yazi));
    EXPECT_EQ(s, (QStringList{q("Hel lo"), q("Hello"), q("ABC D"), q("E F"), q("ABC"), q("G"), q("H"), q("I"),
                              q("A B")}));

    EXPECT_EQ(hata(" %PDF-1.4"), "Bu dosya PDF değil");
    EXPECT_EQ(hata(sayfa_pdf("BT (x) Tj ET", "<< >>", "9 0 obj\n<< >>\nendobj\ntrailer << /Encrypt 9 0 R >>\n")),
              "PDF şifreli — üreticinin sitesinden şifresiz veri sayfasını indirin");
    EXPECT_EQ(hata(sayfa_pdf("q 1 0 0 1 0 0 cm /Im1 Do Q")), "PDF'te okunabilir metin yok (taranmış görüntü olabilir)");
    EXPECT_EQ(hata(sayfa_pdf("BT <414> Tj ET")).rfind("PDF içeriği bozuk: onaltılık", 0), 0u);
    try {
        pdf_satirlari(q("/yok/dosya.pdf"));
        FAIL();
    } catch (const PdfHatasi& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Dosya okunamadı: /yok/dosya.pdf (", 0), 0u);
    }
    // An object defined again later replaces the earlier body.
    const std::string once = sayfa_pdf("BT (eski) Tj ET");
    EXPECT_EQ(satirlar_(once + "5 0 obj\n<< >>\nstream\nBT (yeni) Tj ET\nendstream\nendobj\n"), QStringList{q("yeni")});
}

TEST(PdfMetinSatir, KapanmayanAnahtarlarDogrusalOkunur) {
    // Megabytes of object headers and stream keywords with nothing to close
    // them: every scan moves forward, so this ends at once instead of hanging.
    std::string pdf = sayfa_pdf("BT (var) Tj ET");
    pdf.reserve(pdf.size() + 6'000'000);
    for (int i = 0; i < 300'000; ++i) pdf += "1 0 obj stream\n[(";
    EXPECT_EQ(satirlar_(pdf), QStringList{q("var")});
}

TEST(PdfMetinDosya, QtPdfiQpdfVePdftotext) {
    pencere_test::uygulama();
    QTemporaryDir tmp;
    const QString yol = tmp.filePath(q("veri.pdf"));
    {
        QPdfWriter w(yol);
        w.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        w.setTitle(q("Veri sayfası"));
        QPainter p(&w);
        QFont f(q("DejaVu Sans"));
        f.setPixelSize(120);
        p.setFont(f);
        p.drawText(200, 300, q("Kontaktör 3RT2015"));
        p.drawText(200, 600, q("Bobin gerilimi: 24 V DC"));
        p.drawText(200, 900, q("Ağırlık 0,3 kg"));
    }
    const QStringList beklenen{q("Kontaktör 3RT2015"), q("Bobin gerilimi: 24 V DC"), q("Ağırlık 0,3 kg")};
    EXPECT_EQ(pdf_satirlari(yol), beklenen);

    // The document-information update on a real file: qpdf and pdfinfo accept it.
    ASSERT_TRUE(dv::pdf_bilgi::ekle(yol, {{"BelgeKimligi", q("0123456789ab")},
                                          {"Subject", q("TESMAR DRAVON · belge kimliği 0123456789ab")}}));
    QProcess qp;
    qp.start(q("qpdf"), {q("--check"), yol});
    ASSERT_TRUE(qp.waitForFinished(30000));
    EXPECT_EQ(qp.exitCode(), 0) << qp.readAllStandardOutput().toStdString() << qp.readAllStandardError().toStdString();
    QProcess bilgi;
    bilgi.start(q("pdfinfo"), {yol});
    ASSERT_TRUE(bilgi.waitForFinished(30000));
    const QString cikti = QString::fromUtf8(bilgi.readAllStandardOutput()).simplified();
    EXPECT_TRUE(cikti.contains(q("Subject: TESMAR DRAVON · belge kimliği 0123456789ab"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(q("Title: Veri sayfası"))) << cikti.toStdString();
    EXPECT_EQ(pdf_satirlari(yol), beklenen);

    // The same file with object streams (fonts inside them) reads the same.
    const QString akisli = tmp.filePath(q("akisli.pdf"));
    QProcess yeniden;
    yeniden.start(q("qpdf"), {q("--object-streams=generate"), yol, akisli});
    ASSERT_TRUE(yeniden.waitForFinished(30000));
    ASSERT_TRUE(QFile::exists(akisli));
    EXPECT_EQ(pdf_satirlari(akisli), beklenen);

    // pdftotext finds the same lines (up to spacing).
    QProcess pt;
    pt.start(q("pdftotext"), {q("-layout"), yol, q("-")});
    ASSERT_TRUE(pt.waitForFinished(30000));
    QStringList onun;
    for (const QString& l : QString::fromUtf8(pt.readAllStandardOutput()).split(u'\n'))
        if (!l.simplified().isEmpty()) onun << l.simplified();
    EXPECT_EQ(onun, beklenen);
}

// Lines without their spacing: outside tools lay out gaps their own way.
QStringList bosluksuz(const QStringList& l) {
    QStringList s;
    for (QString x : l) {
        x.remove(QRegularExpression(QStringLiteral("\\s")));
        if (!x.isEmpty()) s << x;
    }
    return s;
}

TEST(PdfMetinDosya, LibreOfficeVeriSayfasi) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice yok";
    QTemporaryDir tmp;
    const QString csv = tmp.filePath(q("veri.csv"));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Kontaktör 3RT2015-1BB41\nBobin gerilimi;24 V DC\nAnma akımı AC-3;7 A\nAğırlık;0,3 kg\n");
    }
    QProcess lo;
    QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
    o.insert(q("HOME"), tmp.path());
    lo.setProcessEnvironment(o);
    lo.start(soffice, {q("--headless"), q("--infilter=CSV:59,34,76,1"), q("--convert-to"), q("pdf"), q("--outdir"),
                       tmp.path(), csv});
    ASSERT_TRUE(lo.waitForFinished(180000));
    const QString pdf = tmp.filePath(q("veri.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess pt;
    pt.start(q("pdftotext"), {q("-layout"), pdf, q("-")});
    ASSERT_TRUE(pt.waitForFinished(30000));
    // Lines follow the content stream: a table row that the writer places cell
    // by cell comes as one line per cell, where pdftotext joins it by position.
    // The text itself is the same.
    const QStringList onun = bosluksuz(QString::fromUtf8(pt.readAllStandardOutput()).split(u'\n'));
    const QStringList bizim = bosluksuz(pdf_satirlari(pdf));
    const QString hepsi = bizim.join(QString());
    qsizetype uzunluk = 0;
    for (const QString& satir : onun) {
        EXPECT_TRUE(hepsi.contains(satir)) << satir.toStdString();
        uzunluk += satir.size();
    }
    EXPECT_EQ(hepsi.size(), uzunluk);
    EXPECT_TRUE(bizim.contains(q("Ağırlık")));
    EXPECT_TRUE(bizim.contains(q("0,3kg")));
}

TEST(PdfMetinDosya, BozulmusDosyalarCokmez) {
    pencere_test::uygulama();
    QTemporaryDir tmp;
    const QString yol = tmp.filePath(q("kaynak.pdf"));
    {
        QPdfWriter w(yol);
        QPainter p(&w);
        p.drawText(100, 100, q("Sigorta 16 A"));
    }
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray asil = f.readAll();
    QRandomGenerator r(20261217);
    const QString hedef = tmp.filePath(q("bozuk.pdf"));
    const auto bitis = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    for (int i = 0; i < 3000 && std::chrono::steady_clock::now() < bitis; ++i) {
        QByteArray b = asil;
        const int n = 1 + static_cast<int>(r.bounded(8));
        for (int k = 0; k < n; ++k) {
            const int yer = static_cast<int>(r.bounded(b.size()));
            switch (r.bounded(3)) {
            case 0: b[yer] = static_cast<char>(r.bounded(256)); break;
            case 1: b.remove(yer, static_cast<int>(r.bounded(64))); break;
            default: b.insert(yer, b.mid(static_cast<int>(r.bounded(b.size())), static_cast<int>(r.bounded(64))));
            }
        }
        QFile o(hedef);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly));
        o.write(b);
        o.close();
        try {
            pdf_satirlari(hedef);
        } catch (const PdfHatasi&) {
        }
        try {
            dv::pdf_bilgi::oku(hedef);
            dv::pdf_bilgi::ekle(hedef, {{"A", q("b")}});
        } catch (const PdfHatasi&) {
        }
    }
}
