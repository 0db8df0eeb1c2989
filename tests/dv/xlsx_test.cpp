// The workbook writer and reader: sheet names, column letters, text and
// number cells, the exact worksheet part, the package, the atomic write, the
// reader's refusals, and what LibreOffice and openpyxl read from a workbook.
#include "dv/xlsx.h"

#include "ortak.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <zip.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace dv::xlsx {
void PrintTo(const Okunan& o, std::ostream* os) {
    *os << (o.metin ? "\"" + o.metin->toStdString() + "\"" : std::string("yok")) << (o.sayi ? "#" : "");
}
}  // namespace dv::xlsx

namespace {

using dv::xlsx::Hucre;
using dv::xlsx::Okunan;
using dv::xlsx::Sayfa;
using dv_test::q;
namespace fs = std::filesystem;

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << q(s);
    return r;
}

std::vector<Hucre> R(std::initializer_list<const char*> l) {
    std::vector<Hucre> r;
    for (const char* s : l) r.emplace_back(q(s));
    return r;
}

// Numbers where the column is "Sayı" and the text reads as one.
std::optional<double> sayi(const QString& baslik, const Hucre& h) {
    if (baslik != u"Sayı") return std::nullopt;
    bool tamam = false;
    const double d = dv::xlsx::hucre_metni(h).toDouble(&tamam);
    return tamam ? std::optional<double>(d) : std::nullopt;
}

// Entries of a ZIP file in order, with their contents.
std::vector<std::pair<std::string, std::string>> girdiler(const fs::path& yol) {
    int kod = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_RDONLY, &kod);
    std::vector<std::pair<std::string, std::string>> l;
    if (!z) return l;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        std::string veri(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, veri.data(), st.size);
        zip_fclose(f);
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
        l.emplace_back(st.name, veri);
    }
    zip_close(z);
    return l;
}

// Writes a ZIP with the given entries (for the reader's refusals).
void zip_yaz(const fs::path& yol, const std::vector<std::pair<std::string, std::string>>& l) {
    int kod = 0;
    zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(z, nullptr);
    for (const auto& [ad, veri] : l) {
        zip_source_t* s = zip_source_buffer(z, veri.data(), veri.size(), 0);
        zip_file_add(z, ad.c_str(), s, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

std::string hata(const fs::path& yol) {
    try {
        dv::xlsx::oku(yol);
    } catch (const dv::xlsx::XlsxHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

TEST(XlsxMetin, SayfaAdlari) {
    QStringList k;
    auto ad = [&](const QString& a) {
        const QString s = dv::xlsx::sayfa_adi(a, k);
        k << s;
        return s;
    };
    EXPECT_EQ(ad(q("Kablo")), q("Kablo"));
    EXPECT_EQ(ad(q("KABLO")), q("KABLO (2)"));
    EXPECT_EQ(ad(q("kablo")), q("kablo (3)"));
    EXPECT_EQ(ad(q("G/Ç")), q("G-Ç"));
    EXPECT_EQ(ad(q("//")), q("--"));
    EXPECT_EQ(ad(q("'")), q("Sayfa"));
    EXPECT_EQ(ad(q("")), q("Sayfa (2)"));
    EXPECT_EQ(ad(q("'x'")), q("x"));
    EXPECT_EQ(ad(q(" a'b ")), q(" a'b "));
    EXPECT_EQ(ad(q("I")), q("I"));
    EXPECT_EQ(ad(q("i")), q("i (2)"));
    const QString kirk = QString(u'ş').repeated(40);
    QStringList k2;
    for (int n = 1; n <= 10; ++n) k2 << dv::xlsx::sayfa_adi(kirk, k2);
    EXPECT_EQ(k2[0], kirk.left(31));
    EXPECT_EQ(k2[1], kirk.left(27) + q(" (2)"));
    EXPECT_EQ(k2[9], kirk.left(26) + q(" (10)"));
    // Code points, not UTF-16 units.
    const QString emoji = QString::fromUcs4(U"😀").repeated(40);
    EXPECT_EQ(dv::xlsx::sayfa_adi(emoji).toUcs4().size(), 31);
}

TEST(XlsxMetin, SutunHarfleri) {
    const std::pair<std::int64_t, const char*> t[] = {{0, "A"},   {25, "Z"},  {26, "AA"},  {27, "AB"},  {51, "AZ"},
                                                      {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {728, "ABA"}, {16383, "XFD"}};
    for (const auto& [i, s] : t) EXPECT_EQ(dv::xlsx::_sutun(i), q(s)) << i;
}

TEST(XlsxMetin, KacisVeDenetimKarakterleri) {
    EXPECT_EQ(dv::xlsx::_metin(q("a<b>c&d")), "a&lt;b&gt;c&amp;d");
    EXPECT_EQ(dv::xlsx::_metin(q("&amp;")), "&amp;amp;");
    EXPECT_EQ(dv::xlsx::_metin(q("\"'\t\n\r")), "\"'\t\n\r");
    QString k = q("a");
    k += QChar(0x01);
    k += QChar(0x1F);
    k += QChar(0xFFFE);
    k += QChar(0xFFFF);
    k += QChar(0xD800);  // lone high surrogate
    k += q("b");
    k += QChar(0xDC00);  // lone low surrogate
    k += QString::fromUcs4(U"😀");
    EXPECT_EQ(dv::xlsx::_metin(k), "ab\xF0\x9F\x98\x80");
    EXPECT_EQ(dv::xlsx::_metin(q("Çığ")), "Çığ");
}

TEST(XlsxMetin, SayiMetni) {
    const std::pair<double, const char*> t[] = {
        {0.51, "0.51"}, {2.0, "2"},        {1e-05, "1e-05"},  {-0.0, "0"},     {1e20, "100000000000000000000"},
        {0.5, "0.5"},   {0.0001, "0.0001"}, {1.5e-7, "1.5e-07"}, {-3.0, "-3"}, {123456789012.5, "123456789012.5"},
        {std::ldexp(1.0, 70), "1180591620717411303424"}};
    for (const auto& [d, s] : t) EXPECT_EQ(dv::xlsx::_sayi_metni(d), s) << s;
    EXPECT_THROW(dv::xlsx::_sayi_metni(std::numeric_limits<double>::quiet_NaN()), dv::xlsx::XlsxHatasi);
    EXPECT_THROW(dv::xlsx::_sayi_metni(std::numeric_limits<double>::infinity()), dv::xlsx::XlsxHatasi);
}

TEST(XlsxSayfa, TamMetin) {
    std::vector<std::vector<Hucre>> satirlar = {R({"12", "", "A&B"}), {}, {Hucre(q("x")), Hucre(q(" ")), Hucre(std::int64_t(0)), Hucre(q("fazla"))}};
    const std::string x = dv::xlsx::_sayfa_xml(L({"Sayı", "", "Ad"}), satirlar, sayi);
    const std::string beklenen =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>)"
        R"(<cols><col min="1" max="1" width="8" customWidth="1"/><col min="2" max="2" width="8" customWidth="1"/>)"
        R"(<col min="3" max="3" width="8" customWidth="1"/></cols>)"
        R"(<sheetData><row r="1"><c r="A1" s="1" t="inlineStr"><is><t xml:space="preserve">Sayı</t></is></c>)"
        R"(<c r="C1" s="1" t="inlineStr"><is><t xml:space="preserve">Ad</t></is></c></row>)"
        R"(<row r="2"><c r="A2"><v>12</v></c><c r="C2" s="2" t="inlineStr"><is><t xml:space="preserve">A&amp;B</t></is></c></row>)"
        R"(<row r="3"></row>)"
        R"(<row r="4"><c r="A4" s="2" t="inlineStr"><is><t xml:space="preserve">x</t></is></c>)"
        R"(<c r="B4" s="2" t="inlineStr"><is><t xml:space="preserve"> </t></is></c>)"
        R"(<c r="C4" s="2" t="inlineStr"><is><t xml:space="preserve">0</t></is></c>)"
        R"(<c r="D4" s="2" t="inlineStr"><is><t xml:space="preserve">fazla</t></is></c></row>)"
        R"(</sheetData></worksheet>)";
    EXPECT_EQ(x, beklenen);
    // An empty header: no cols, one empty header row.
    EXPECT_NE(dv::xlsx::_sayfa_xml({}, {}).find(R"(</sheetViews><sheetData><row r="1"></row></sheetData>)"),
              std::string::npos);
}

TEST(XlsxSayfa, Genislikler) {
    const QString yetmis = QString(u'a').repeated(70);
    const std::string x = dv::xlsx::_sayfa_xml({yetmis, q("kısa"), q("c")}, {R({"", "", "0123456789"}), R({"", "Şğüçöı"})});
    EXPECT_NE(x.find(R"(<col min="1" max="1" width="60" customWidth="1"/>)"), std::string::npos);
    EXPECT_NE(x.find(R"(<col min="2" max="2" width="8" customWidth="1"/>)"), std::string::npos);
    EXPECT_NE(x.find(R"(<col min="3" max="3" width="12" customWidth="1"/>)"), std::string::npos);
    EXPECT_NE(dv::xlsx::_sayfa_xml({q("a")}, {R({"A&B&CD"})}).find(R"(width="8")"), std::string::npos);
}

struct GeciciKlasor {
    QTemporaryDir d;
    fs::path yol(const char* ad) const { return fs::path(d.path().toStdString()) / ad; }
};

TEST(XlsxPaket, GirdilerVeIliskiler) {
    GeciciKlasor k;
    const fs::path y = k.yol("a.xlsx");
    const QStringList adlar = dv::xlsx::yaz(y, {Sayfa{q("G/Ç"), L({"A"}), {}}, Sayfa{q("a\"b"), L({"B"}), {}}});
    EXPECT_EQ(adlar, L({"G-Ç", "a\"b"}));
    const auto g = girdiler(y);
    std::vector<std::string> isimler;
    for (const auto& e : g) isimler.push_back(e.first);
    EXPECT_EQ(isimler, (std::vector<std::string>{"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml",
                                                 "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                                 "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}));
    EXPECT_EQ(g[2].second,
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
              R"(<sheet name="G-Ç" sheetId="1" r:id="rId1"/><sheet name="a&quot;b" sheetId="2" r:id="rId2"/></sheets></workbook>)");
    EXPECT_NE(g[3].second.find(R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/></Relationships>)"),
              std::string::npos);
    EXPECT_NE(g[0].second.find(R"(<Override PartName="/xl/worksheets/sheet2.xml")"), std::string::npos);
    EXPECT_NE(g[4].second.find(R"(<cellXfs count="3">)"), std::string::npos);
    // Equal input, equal bytes.
    EXPECT_EQ(dv::xlsx::paket({Sayfa{q("x"), L({"A"}), {}}}), dv::xlsx::paket({Sayfa{q("x"), L({"A"}), {}}}));
    EXPECT_FALSE(fs::exists(k.yol("a.xlsx.yaziliyor")));
}

TEST(XlsxPaket, BasarisizYazimHedefeDokunmaz) {
    GeciciKlasor k;
    const fs::path y = k.yol("b.xlsx");
    dv::xlsx::yaz(y, {Sayfa{q("Eski"), L({"A"}), {}}});
    const auto eski = girdiler(y);
    int n = 0;
    auto bozuk = [&](const QString&, const Hucre&) -> std::optional<double> {
        if (++n == 3) throw std::runtime_error("geri çağırma");
        return std::nullopt;
    };
    std::vector<Sayfa> s = {Sayfa{q("1"), L({"A"}), {R({"a"})}}, Sayfa{q("2"), L({"A"}), {R({"b"})}},
                            Sayfa{q("3"), L({"A"}), {R({"c"})}}};
    EXPECT_THROW(dv::xlsx::yaz(y, s, bozuk), std::runtime_error);
    EXPECT_EQ(girdiler(y), eski);
    EXPECT_FALSE(fs::exists(k.yol("b.xlsx.yaziliyor")));
    auto nan = [](const QString&, const Hucre&) { return std::optional<double>(std::nan("")); };
    EXPECT_THROW(dv::xlsx::yaz(y, s, nan), dv::xlsx::XlsxHatasi);
    EXPECT_EQ(girdiler(y), eski);
    EXPECT_THROW(dv::xlsx::yaz(k.yol("yok/c.xlsx"), s), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(k.yol("yok")));
}

TEST(XlsxOkuyucu, GeriOkuma) {
    GeciciKlasor k;
    const fs::path y = k.yol("c.xlsx");
    std::vector<std::vector<Hucre>> satirlar = {R({"3.0", "", "a\r\nb\rc"}), R({"", ""}), R({" x ", "007", "<&>"})};
    dv::xlsx::yaz(y, {Sayfa{q("Bir"), L({"Sayı", "", "Ad", ""}), satirlar}, Sayfa{q("Boş"), {}, {}}}, sayi);
    const auto o = dv::xlsx::oku(y);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].first, q("Bir"));
    const Okunan bos{QString(), false};
    auto T = [](const char* s) { return Okunan{q(s), false}; };
    const std::vector<std::vector<Okunan>> beklenen = {
        {T("Sayı"), bos, T("Ad")},
        {Okunan{q("3"), true}, bos, T("a\nb\nc")},
        {},
        {T(" x "), T("007"), T("<&>")},
    };
    EXPECT_EQ(o[0].second, beklenen);
    EXPECT_EQ(o[1].first, q("Boş"));
    EXPECT_EQ(o[1].second, (std::vector<std::vector<Okunan>>{{}}));
    // No sheets: the empty map.
    dv::xlsx::yaz(y, {});
    EXPECT_TRUE(dv::xlsx::oku(y).empty());
}

TEST(XlsxOkuyucu, BaskaProgramlarinDuzeni) {
    GeciciKlasor k;
    const fs::path y = k.yol("d.xlsx");
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string kitap = "<workbook " + ns + R"(><sheets><sheet name="A&amp;B"/><sheet name="A&amp;B"/></sheets></workbook>)";
    zip_yaz(y, {{"xl/workbook.xml", kitap},
                {"xl/worksheets/sheet1.xml", "<worksheet " + ns + R"(><sheetData><row><c r="A1" t="inlineStr"><is><t>eski</t></is></c></row></sheetData></worksheet>)"},
                {"xl/worksheets/sheet2.xml", "<worksheet " + ns + R"(><sheetData><row r="7"><c r="AB7" t="s"><v>4</v></c><c r="C7"><v/></c></row></sheetData></worksheet>)"}});
    const auto o = dv::xlsx::oku(y);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].first, q("A&B"));
    ASSERT_EQ(o[0].second.size(), 1u);
    const auto& r = o[0].second[0];
    ASSERT_EQ(r.size(), 28u);
    EXPECT_EQ(r[0], (Okunan{QString(), false}));
    EXPECT_EQ(r[2], (Okunan{std::nullopt, true}));
    EXPECT_EQ(r[27], (Okunan{q("4"), true}));
}

TEST(XlsxOkuyucu, Retler) {
    GeciciKlasor k;
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string kitap = "<workbook " + ns + R"(><sheets><sheet name="S"/></sheets></workbook>)";
    auto sayfali = [&](const char* ad, const std::string& govde) {
        const fs::path y = k.yol(ad);
        zip_yaz(y, {{"xl/workbook.xml", kitap},
                    {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData><row>" + govde + "</row></sheetData></worksheet>"}});
        return hata(y);
    };
    EXPECT_NE(hata(k.yol("yok.xlsx")).find("dosya yok"), std::string::npos);
    {
        QFile f(QString::fromStdString(k.yol("duz.xlsx").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("düz metin");
    }
    EXPECT_NE(hata(k.yol("duz.xlsx")).find("ZIP"), std::string::npos);
    zip_yaz(k.yol("kitapsiz.xlsx"), {{"a.txt", "x"}});
    EXPECT_NE(hata(k.yol("kitapsiz.xlsx")).find("xl/workbook.xml bölümü yok"), std::string::npos);
    zip_yaz(k.yol("sayfasiz.xlsx"), {{"xl/workbook.xml", kitap}});
    EXPECT_NE(hata(k.yol("sayfasiz.xlsx")).find("xl/worksheets/sheet1.xml bölümü yok"), std::string::npos);
    EXPECT_NE(sayfali("r.xlsx", "<c><v>1</v></c>").find("başvurusu"), std::string::npos);
    EXPECT_NE(sayfali("kucuk.xlsx", R"(<c r="a1"><v>1</v></c>)").find("başvurusu"), std::string::npos);
    EXPECT_NE(sayfali("dolar.xlsx", R"(<c r="$A$1"><v>1</v></c>)").find("başvurusu"), std::string::npos);
    EXPECT_NE(sayfali("v.xlsx", R"(<c r="A1" s="3"/>)").find("değeri (v)"), std::string::npos);
    EXPECT_NE(sayfali("xfd.xlsx", R"(<c r="XFE1"><v>1</v></c>)").find("XFD"), std::string::npos);
    EXPECT_NE(sayfali("xml.xlsx", R"(<c r="A1"><v>1</c>)").find("bozuk XML"), std::string::npos);
    // Every message names the file.
    EXPECT_NE(sayfali("ad.xlsx", "<c/>").find("ad.xlsx"), std::string::npos);
}

TEST(XlsxOkuyucu, AcilanBoyutSiniri) {
    GeciciKlasor k;
    const fs::path y = k.yol("bomba.xlsx");
    const std::string ns = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    std::string buyuk(dv::xlsx::EN_COK_ACILAN + 1, ' ');
    int kod = 0;
    zip_t* z = zip_open(y.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(z, nullptr);
    const std::string kitap = "<workbook " + ns + R"(><sheets><sheet name="S"/></sheets></workbook>)";
    zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, kitap.data(), kitap.size(), 0), 0);
    const zip_int64_t i = zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, buyuk.data(), buyuk.size(), 0), 0);
    zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    ASSERT_EQ(zip_close(z), 0);
    buyuk = std::string();
    EXPECT_LT(fs::file_size(y), 2u * 1024 * 1024);
    EXPECT_NE(hata(y).find("256 MB sınırını aşıyor"), std::string::npos);
}

// ---- Outside readers ----------------------------------------------------------------------

QString python() { return QFile::exists(q("/usr/bin/python3")) ? q("/usr/bin/python3") : q("python3"); }

// Runs a program; its standard output, or none when it cannot run or fails.
std::optional<QByteArray> calistir(const QString& program, const QStringList& args, int ms = 120000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) return std::nullopt;
    if (!p.waitForFinished(ms) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}

// A sheet whose cells a spreadsheet must show exactly as written.
std::vector<Sayfa> deneme_kitabi() {
    return {Sayfa{q("G/Ç"), L({"Sayı", "Metin", "Ad"}),
                  {R({"12", "-K1", "=M01-K1"}), R({"0.51", "007", "3.12"}), R({"", "Çığ İş \"ş\"", "+1"}),
                   R({"-3", "a;b", "2.5"})}},
            Sayfa{q("Kablo"), L({"A"}), {R({"x"})}}};
}

TEST(XlsxDisAraclar, OpenpyxlAyniHucreleriOkur) {
    if (!calistir(python(), {q("-c"), q("import openpyxl")}, 30000)) GTEST_SKIP() << "openpyxl yok";
    GeciciKlasor k;
    const fs::path y = k.yol("o.xlsx");
    dv::xlsx::yaz(y, deneme_kitabi(), sayi);
    const QString betik = q(R"(
import json, sys, openpyxl
k = openpyxl.load_workbook(sys.argv[1])
s = {}
for ws in k.worksheets:
    s[ws.title] = [[None if c is None else ({"s": c} if isinstance(c, str) else {"n": c}) for c in r]
                   for r in ws.iter_rows(values_only=True)]
s["_donuk"] = k.worksheets[0].freeze_panes
s["_kalin"] = k.worksheets[0]["A1"].font.b
print(json.dumps(s))
)");
    const auto c = calistir(python(), {q("-c"), betik, QString::fromStdString(y.string())});
    ASSERT_TRUE(c);
    const QJsonObject o = QJsonDocument::fromJson(*c).object();
    EXPECT_EQ(o[q("_donuk")].toString(), q("A2"));
    EXPECT_TRUE(o[q("_kalin")].toBool());
    const QJsonArray g = o[q("G-Ç")].toArray();
    ASSERT_EQ(g.size(), 5);
    auto hucre = [&](int r, int c) { return g[r].toArray()[c].toObject(); };
    EXPECT_EQ(hucre(1, 0)[q("n")].toDouble(), 12.0);
    EXPECT_EQ(hucre(1, 1)[q("s")].toString(), q("-K1"));
    EXPECT_EQ(hucre(1, 2)[q("s")].toString(), q("=M01-K1"));
    EXPECT_EQ(hucre(2, 0)[q("n")].toDouble(), 0.51);
    EXPECT_EQ(hucre(2, 1)[q("s")].toString(), q("007"));
    EXPECT_EQ(hucre(2, 2)[q("s")].toString(), q("3.12"));
    EXPECT_TRUE(g[3].toArray()[0].isNull());
    EXPECT_EQ(hucre(3, 1)[q("s")].toString(), q("Çığ İş \"ş\""));
    EXPECT_EQ(hucre(4, 0)[q("n")].toDouble(), -3.0);
    EXPECT_EQ(hucre(4, 2)[q("s")].toString(), q("2.5"));
    EXPECT_TRUE(o.contains(q("Kablo")));
}

TEST(XlsxDisAraclar, LibreOfficeAcarVeKaydettigiGeriOkunur) {
    if (!QFile::exists(q("/usr/bin/soffice"))) GTEST_SKIP() << "LibreOffice yok";
    GeciciKlasor k;
    const fs::path y = k.yol("l.xlsx");
    dv::xlsx::yaz(y, deneme_kitabi(), sayi);
    const QString dir = k.d.path();
    const QStringList ortak = {q("-env:UserInstallation=file://") + dir + q("/profil"), q("--headless"), q("--norestore")};
    // Every sheet to its own CSV file, cells as stored.
    ASSERT_TRUE(calistir(q("/usr/bin/soffice"),
                         ortak + QStringList{q("--convert-to"),
                                             q("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,false,false,-1"),
                                             q("--outdir"), dir + q("/csv"), QString::fromStdString(y.string())}));
    QFile f(dir + q("/csv/l-G-Ç.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QString csv = QString::fromUtf8(f.readAll());
    EXPECT_EQ(csv, q("Sayı;Metin;Ad\n12;-K1;=M01-K1\n0.51;007;3.12\n;Çığ İş \"\"ş\"\";+1\n-3;\"a;b\";2.5\n")
                       .replace(q(";Çığ İş \"\"ş\"\";"), q(";\"Çığ İş \"\"ş\"\"\";")));
    // Saved again by LibreOffice, the workbook reads back through our reader.
    ASSERT_TRUE(calistir(q("/usr/bin/soffice"), ortak + QStringList{q("--convert-to"), q("xlsx"), q("--outdir"),
                                                                     dir + q("/lo"), QString::fromStdString(y.string())}));
    const auto o = dv::xlsx::oku(fs::path((dir + q("/lo/l.xlsx")).toStdString()));
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].first, q("G-Ç"));
    ASSERT_GE(o[0].second.size(), 5u);
    EXPECT_EQ(o[0].second[1][0], (Okunan{q("12"), true}));
    EXPECT_EQ(o[0].second[1][1], (Okunan{q("-K1"), false}));
    EXPECT_EQ(o[0].second[2][1], (Okunan{q("007"), false}));
    EXPECT_EQ(o[0].second[2][0], (Okunan{q("0.51"), true}));
}

}  // namespace
