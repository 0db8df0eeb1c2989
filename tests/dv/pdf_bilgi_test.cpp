// Document information of a written PDF: text strings, Info entries, the XMP
// packet, the incremental update and the readers.
#include "dv/pdf_bilgi.h"

#include "ortak.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv::pdf_bilgi;
using dv_test::q;

namespace {

// A small classic PDF: catalog 1, pages 2, optional Info 3 and metadata 4;
// the trailer's /Size is 5. `ek` goes into the trailer dictionary.
std::string kucuk_pdf(const std::string& info, const std::string& xmp_paketi, const std::string& ek = {}) {
    std::string s = "%PDF-1.4\n";
    std::vector<std::size_t> yer;
    auto nesne = [&](const std::string& govde) {
        yer.push_back(s.size());
        s += std::to_string(yer.size()) + " 0 obj\n" + govde + "\nendobj\n";
    };
    nesne(xmp_paketi.empty() ? "<< /Type /Catalog /Pages 2 0 R >>" : "<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R >>");
    nesne("<< /Type /Pages /Kids [] /Count 0 >>");
    nesne("<<" + info + ">>");
    nesne("<< /Type /Metadata /Subtype /XML /Length " + std::to_string(xmp_paketi.size()) + " >>\nstream\n" +
          xmp_paketi + "\nendstream");
    const std::size_t xref = s.size();
    s += "xref\n0 5\n0000000000 65535 f \n";
    for (std::size_t y : yer) {
        char t[32];
        std::snprintf(t, sizeof t, "%010zu 00000 n \n", y);
        s += t;
    }
    s += "trailer\n<< /Size 5 /Root 1 0 R" + std::string(info.empty() ? "" : " /Info 3 0 R") + ek +
         " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return s;
}

}  // namespace

TEST(PdfBilgi, MetinDizesiVeGirdiler) {
    EXPECT_EQ(metin_dizesi(q("Ş")), "<FEFF015E>");
    EXPECT_EQ(metin_dizesi(q("a(b)\\c")), "(a\\(b\\)\\\\c)");
    EXPECT_EQ(metin_dizesi(q("a\r\nb")), "(a\\r\\nb)");
    EXPECT_EQ(metin_dizesi(QString()), "()");

    const auto a = alanlar("/Title (a\\)b) /Author (a (b) c) /K1 (\\0053\\777\\8\\q) /K2 (x\\\r\ny) "
                           "/H <FEFF 00C7 00e7> /L (\\376\\377\\000\\307\\000\\347) /E () /F <> /Ref 12 0 R "
                           "/Ad /False /Title (son)");
    const Alanlar beklenen{{"Title", q("son")},
                           {"Author", q("a (b")},
                           {"K1", QString(QChar(5)) + q("3") + QString(QChar(0xFF)) + q("8q")},
                           {"K2", q("xy")},
                           {"H", q("Çç")},
                           {"L", q("Çç")},
                           {"E", QString()},
                           {"F", QString()}};
    EXPECT_EQ(a, beklenen);
    EXPECT_TRUE(alanlar("").empty());
    EXPECT_THROW(alanlar("/T <ABC>"), PdfHatasi);
    EXPECT_THROW(alanlar("/T <FEFFD800>"), PdfHatasi);
}

TEST(PdfBilgi, XmpTarihVePaket) {
    const std::vector<std::pair<const char*, std::optional<QString>>> tarihler{
        {"D:20240315143005+02'00'", q("2024-03-15T14:30:05+02:00")},
        {"D:20240315143005-05", q("2024-03-15T14:30:05-05:00")},
        {"D:20240315143005+0530", q("2024-03-15T14:30:05+05:30")},
        {"D:20240315143005Z", q("2024-03-15T14:30:05Z")},
        {"D:20240315143005+", q("2024-03-15T14:30:05+00:00")},
        {"D:20240315143005", q("2024-03-15T14:30:05")},
        {"D:20241315143005", q("2024-13-15T14:30:05")},
        {"D:202403151430", std::nullopt},
        {" D:20240315143005", std::nullopt},
        {"20240315143005", std::nullopt}};
    for (const auto& [d, beklenen] : tarihler) EXPECT_EQ(tarih_xmp(q(d)), beklenen) << d;
    EXPECT_EQ(tarih_xmp(std::nullopt), std::nullopt);

    const std::string bos = xmp({}, q("uuid:1"));
    EXPECT_EQ(bos,
              "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
              "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
              "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title><rdf:Alt><rdf:li "
              "xml:lang=\"x-default\"></rdf:li></rdf:Alt></dc:title></rdf:Description>\n"
              "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" pdf:Producer=\"\"/>\n"
              "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreatorTool=\"\"/>\n"
              "<rdf:Description rdf:about=\"\" xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" xmpMM:DocumentID=\"uuid:1\"/>\n"
              "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"2\" "
              "pdfaid:conformance=\"B\"/>\n</rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>");

    const std::string dolu = xmp({{"Title", q("Pano\a\t<1>")}, {"Author", q("   ")}, {"Subject", q(" Ş ")},
                                  {"CreationDate", q("D:20240315143005Z")}, {"ModDate", q("bozuk")},
                                  {"Trapped", q("x")}},
                                 q("a&b"));
    EXPECT_NE(dolu.find("<rdf:li xml:lang=\"x-default\">Pano\t&lt;1&gt;</rdf:li>"), std::string::npos);
    EXPECT_EQ(dolu.find("dc:creator"), std::string::npos);
    EXPECT_NE(dolu.find("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\"> Ş </rdf:li>"), std::string::npos);
    EXPECT_NE(dolu.find("xmp:CreateDate=\"2024-03-15T14:30:05Z\"/>"), std::string::npos);
    EXPECT_EQ(dolu.find("ModifyDate"), std::string::npos);
    EXPECT_NE(dolu.find("xmpMM:DocumentID=\"a&amp;b\""), std::string::npos);
}

TEST(PdfBilgi, GuncellemeBicimi) {
    // /Size 5 and no Info in the trailer: the new Info is object 5 right after the leading line feed.
    const std::string pdf = kucuk_pdf("", "");
    const std::size_t L = pdf.size();
    const auto g = _guncelleme(pdf, {{"BelgeKimligi", q("a1b2")}});
    ASSERT_TRUE(g);
    EXPECT_EQ(g->substr(0, 20), "\n5 0 obj\n<<\n/BelgeKi");
    char giris[32];
    std::snprintf(giris, sizeof giris, "5 1\n%010zu 00000 n \n", L + 1);
    EXPECT_NE(g->find(giris), std::string::npos);
    EXPECT_NE(g->find("trailer\n<< /Size 6 /Root 1 0 R /Info 5 0 R /Prev " + std::to_string(pdf.find("xref\n")) + " >>"),
              std::string::npos);
    EXPECT_TRUE(g->ends_with("\n%%EOF\n"));

    EXPECT_THROW(_guncelleme(pdf, {{"Bad name", q("x")}}), std::invalid_argument);
    // Shapes that are refused.
    EXPECT_FALSE(_guncelleme(pdf + "junk", {}));
    EXPECT_FALSE(_guncelleme(pdf + std::string(70, ' '), {}));  // startxref too far from the end
    std::string akis = pdf;
    akis.replace(akis.rfind("startxref\n") + 10, 3, "009");  // points at an object
    EXPECT_FALSE(_guncelleme(akis, {}));
    std::string kusak = pdf;
    kusak.replace(kusak.find("/Root 1 0 R"), 11, "/Root 1 1 R");
    EXPECT_FALSE(_guncelleme(kusak, {}));
    EXPECT_TRUE(_guncelleme(pdf.substr(0, pdf.size() - 1), {}));  // no final line break
}

TEST(PdfBilgi, PdfaGuncellemesiVeOkuyucular) {
    QTemporaryDir tmp;
    const QString yol = tmp.filePath(q("a.pdf"));
    const std::string paket = "<x:xmpmeta><pdfaid:part>1</pdfaid:part></x:xmpmeta>";
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(
            kucuk_pdf(" /Title (Pano) /Trapped /False /Author () /Subject <FEFF0041>", paket, " /ID [<01><02>]")));
    }
    ASSERT_TRUE(ekle(yol, {{"BelgeKimligi", q("abc123")}, {"Subject", q("TESMAR DRAVON · belge kimliği abc123")}}));
    const Alanlar a = oku(yol);
    EXPECT_EQ(a, (Alanlar{{"Title", q("Pano")}, {"BelgeKimligi", q("abc123")},
                          {"Subject", q("TESMAR DRAVON · belge kimliği abc123")}}));
    const QString x1 = xmp_oku(yol);
    EXPECT_TRUE(x1.contains(q("pdfaid:part=\"2\"")));
    EXPECT_TRUE(x1.contains(q("TESMAR DRAVON · belge kimliği abc123")));
    const auto kimlik = x1.section(q("xmpMM:DocumentID=\""), 1).section(u'"', 0, 0);
    EXPECT_TRUE(kimlik.startsWith(q("uuid:")));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string bir = f.readAll().toStdString();
    f.close();
    EXPECT_NE(bir.find("xref\n0 1\n0000000000 65535 f \n5 1\n"), std::string::npos);
    EXPECT_NE(bir.find(" /ID [<01><02>] >>"), std::string::npos);

    // A second update keeps the id and links to the first.
    ASSERT_TRUE(ekle(yol, {{"Keywords", q("pano")}}));
    EXPECT_TRUE(xmp_oku(yol).contains(q("xmpMM:DocumentID=\"") + kimlik + u'"'));
    EXPECT_EQ(deger(oku(yol), "BelgeKimligi"), q("abc123"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string iki = f.readAll().toStdString();
    EXPECT_NE(iki.find("/Size 7 /Root 1 0 R /Info 6 0 R /Prev " + std::to_string(bir.rfind("\nxref\n") + 1)),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(yol + q(".yaziliyor")));
}
