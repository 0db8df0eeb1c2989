// Catalogue import: units, label paths and templates, data-sheet records, CSV
// and workbook rows, column recognition and the list import.
#include "dv/ice_aktar.h"

#include "dv/xlsx.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace {

using namespace dv::ice_aktar;
using dv::katalog::Deger;
using dv_test::q;

QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << q(s);
    return r;
}

QString yaz(const QTemporaryDir& d, const char* ad, const QByteArray& icerik) {
    const QString y = d.filePath(q(ad));
    QFile f(y);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    return y;
}

QString zip_yaz(const QTemporaryDir& d, const char* ad, const std::vector<std::pair<std::string, std::string>>& l) {
    const QString y = d.filePath(q(ad));
    int kod = 0;
    zip_t* z = zip_open(y.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    EXPECT_NE(z, nullptr);
    for (const auto& [a, v] : l) zip_file_add(z, a.c_str(), zip_source_buffer(z, v.data(), v.size(), 0), 0);
    EXPECT_EQ(zip_close(z), 0);
    return y;
}

template <class F>
std::string hata(F&& f) {
    try {
        f();
    } catch (const IceAktarmaHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

std::vector<std::vector<std::string>> metinler(const std::vector<Satir>& s) {
    std::vector<std::vector<std::string>> r;
    for (const Satir& x : s) {
        r.emplace_back();
        for (const Hucre& h : x) r.back().push_back(h.metin.toStdString() + (h.sayi ? "#" : ""));
    }
    return r;
}

const char* NS = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// ---- Units ----------------------------------------------------------------------------------

TEST(IceAktarBirim, YazimlarVeCevirme) {
    const std::vector<std::pair<const char*, const char*>> birimler{
        {"rpm", "dev/dk"}, {"RPM", "dev/dk"}, {"1/min", "dev/dk"}, {"U/min", "dev/dk"}, {"min⁻¹", "dev/dk"},
        {"nm", "Nm"}, {"NM", "Nm"}, {"N·m", "Nm"}, {"Nm/A", "Nm/A"}, {"kgm2", "kg·m²"}, {"kg m²", "kg·m²"},
        {"kg·m2", "kg·m²"}, {"kgcm2", "kgcm²"}, {"kg cm²", "kgcm²"}, {"kg  m²", "kg"}, {"W (AC-3)", "W"},
        {"mA", "mA"}, {"KW", "KW"}, {"(W)", ""}, {"", ""}, {"   ", ""}};
    for (const auto& [m, b] : birimler) EXPECT_EQ(_birim(q(m)), q(b)) << m;
    EXPECT_EQ(_birim(std::nullopt), QString());

    EXPECT_EQ(donustur(2.5, q("kW"), q("W")), std::pair(2500.0, std::optional<QString>()));
    EXPECT_NEAR(donustur(127, q("kgcm²"), q("kg·m²")).first, 0.0127, 1e-15);
    EXPECT_DOUBLE_EQ(donustur(3, q("W"), q("kW")).first, 0.003);
    for (const auto& [s, a] : std::vector<std::pair<std::optional<QString>, QString>>{
             {q(""), q("W")}, {q("W"), q("")}, {q("mm"), q("adet")}, {q("A"), q("A")}, {std::nullopt, q("A")}})
        EXPECT_EQ(donustur(7, s, a), std::pair(7.0, std::optional<QString>()));
    EXPECT_EQ(donustur(7, q("KW"), q("W")).second,
              q("birim tanınmadı: 'KW' (alan W) — değer çevrilmeden alındı"));
    const auto ters = donustur(7, q("mm"), q("m"));
    EXPECT_EQ(ters.first, 7.0);
    EXPECT_TRUE(ters.second.has_value());
}

// ---- Templates and label paths --------------------------------------------------------------

TEST(IceAktarSablon, DuzeltVeDesen) {
    EXPECT_EQ(duzelt(L({"kapay", "ι", "c", "ι", " say", "ι", "s", "ι"})), L({"kapayıcı sayıs", "ı"}));
    EXPECT_EQ(duzelt(L({"ι", "akım"})), L({"ı", "akım"}));
    EXPECT_EQ(duzelt(L({"akιm", "ι "})), L({"akım", "ı "}));
    const auto& d = _desen(q("^Article No\\. :$"));
    for (const char* s : {"Article No. :", "Article No.:", "Article   No.  :"}) EXPECT_TRUE(d.match(q(s)).hasMatch()) << s;
    EXPECT_FALSE(d.match(q("Article No. : 1FK7")).hasMatch());
    EXPECT_TRUE(_desen(q("^işletim akımı$")).match(q("işletim\takımı")).hasMatch());
}

TEST(IceAktarSablon, EtiketYollari) {
    EXPECT_EQ(_bul_yer({}, L({"a"})), std::nullopt);
    EXPECT_EQ(_bul_yer(L({"x"}), {}), 0);
    EXPECT_EQ(_bul_yer(L({"x", "a"}), L({"^a$"})), std::nullopt);  // last label is the last line
    // The second label within 40 lines after the first; the first occurrence of the first counts.
    for (int uzak : {40, 41}) {
        QStringList s{q("a")};
        for (int i = 1; i < uzak; ++i) s << q("-");
        s << q("b") << q("değer");
        s << q("a") << q("b") << q("sonra");
        const auto p = _bul_yer(s, L({"^a$", "^b$"}));
        if (uzak == 40) EXPECT_EQ(p, 41);
        else EXPECT_EQ(p, std::nullopt);
    }
    EXPECT_EQ(_bul(L({"a", "1", "a", "2"}), L({"^a$"})), q("1"));
}

TEST(IceAktarSablon, SablonBulma) {
    const QStringList bir = L({"Bilgi formu", "© Copyright Siemens", "ürün marka adı", "işletim akımı"});
    const QStringList iki = L({"Data sheet for SIMOTICS S-1FK7", "Article No. :", "Moment of inertia", "Torque constant"});
    EXPECT_EQ(sablon_bul(iki + bir), &SABLONLAR()[0]);
    EXPECT_EQ(sablon_bul(iki), &SABLONLAR()[1]);
    EXPECT_EQ(sablon_bul(bir.mid(1) + iki.mid(1)), nullptr);
    // Plain patterns use blanks literally.
    const auto d = QRegularExpression(*SABLONLAR()[1].seri_desen);
    EXPECT_EQ(d.match(q("Data sheet for  1FK7")).captured(1), q(" 1FK7"));
    EXPECT_FALSE(d.match(q("Data  sheet for 1FK7")).hasMatch());
}

// ---- Data-sheet records -----------------------------------------------------------------------

QStringList kontaktor_sayfasi() {
    return L({"Bilgi formu", "3RT2015-1BB41", "Güç kontaktörü, AC-3e/AC-3, 7 A, 3 kW / 400 V", "3 kutuplu, 24 V DC,",
              "1 NO", "ürün marka adı", "SIRIUS", "ürün tipi tanımı", "3RT2", "işletim akımı", "AC-3'te", "400 V'ta anma değeri",
              "7 A", "işletim kapasitesi", "AC-3'te", "400 V'ta anma değeri", "3 kW", "kapay", "ι", "cı sayısı ana kontaklar için",
              "3", "yükseklik", "57,5 mm", "genişlik", "4,5 cm", "derinlik", "ca. 73 mm", "IP koruma türü ön tarafta", "IP20",
              "05.03.2024", "© Copyright Siemens"});
}

TEST(IceAktarVeriSayfasi, TurkceKontaktor) {
    const auto [k, u] = veri_sayfasi_satirlardan(kontaktor_sayfasi(), q("3RT2015.pdf"));
    EXPECT_EQ(k["siparis_no"], "3RT2015-1BB41");
    EXPECT_EQ(k["uretici"], "Siemens");
    EXPECT_EQ(k["tur"], "kontaktor");
    EXPECT_EQ(k["tanim"], "Güç kontaktörü, AC-3e/AC-3, 7 A, 3 kW / 400 V 3 kutuplu, 24 V DC, 1 NO");
    EXPECT_EQ(k["seri"], "SIRIUS 3RT2");
    const Deger& d = k["degerler"];
    EXPECT_EQ(d["ac3_akim"], 7.0);
    EXPECT_EQ(d["ac3_guc"], 3.0);
    EXPECT_TRUE(d["ana_kontak"].is_number_integer());
    EXPECT_EQ(d["ana_kontak"], 3);
    EXPECT_EQ(d["yukseklik"], 57.5);
    EXPECT_EQ(d["genislik"], 45.0);  // cm → mm
    EXPECT_EQ(d["ip"], "IP20");
    EXPECT_EQ(d["yardimci_nc"], 0);  // description says "1 NO" only
    EXPECT_FALSE(d.contains("derinlik"));
    EXPECT_EQ(k["kaynak"]["tarih"], "2024-03-05");
    EXPECT_EQ(k["kaynak"]["dosya"], "3RT2015.pdf");
    EXPECT_EQ(k["kaynak"]["sablon"], SABLONLAR()[0].ad.toStdString());
    std::vector<std::string> anahtarlar;
    for (auto it = k["kaynak"].begin(); it != k["kaynak"].end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"dosya", "dil", "tarih", "alindi", "sablon"}));
    ASSERT_GE(u.size(), 2);
    EXPECT_EQ(u[0], q("Derinlik: 'ca. 73 mm' sayı olarak okunamadı"));
    EXPECT_TRUE(u[1].startsWith(q("Sayfada bulunamadı: Anma işletme akımı AC-1")));
    EXPECT_TRUE(u[1].contains(q("Derinlik")));
}

TEST(IceAktarVeriSayfasi, TanimSiniriVeUretilenTanim) {
    // Six description lines: the first four; the end label on the first line: generated.
    QStringList s = kontaktor_sayfasi();
    s.insert(4, q("beş"));
    s.insert(5, q("altı"));
    const auto uzun = veri_sayfasi_satirlardan(s).first;
    EXPECT_EQ(uzun["tanim"], "Güç kontaktörü, AC-3e/AC-3, 7 A, 3 kW / 400 V 3 kutuplu, 24 V DC, beş altı");
    QStringList k = kontaktor_sayfasi();
    k.erase(k.begin() + 2, k.begin() + 5);
    const auto [kisa, u] = veri_sayfasi_satirlardan(k);
    EXPECT_EQ(kisa["tanim"], "Kontaktör SIRIUS 3RT2");
    EXPECT_FALSE(kisa["degerler"].contains("yardimci_nc"));
    // A Turkish date's day is not checked; a month out of range gives no date.
    k.replace(k.indexOf(q("05.03.2024")), q("31.02.2024"));
    EXPECT_EQ(veri_sayfasi_satirlardan(k).first["kaynak"]["tarih"], "2024-02-31");
    k.replace(k.indexOf(q("31.02.2024")), q("15.13.2024"));
    EXPECT_EQ(veri_sayfasi_satirlardan(k).first["kaynak"]["tarih"], "");
}

TEST(IceAktarVeriSayfasi, IngilizceServoVeUretilenTanim) {
    const QStringList s = L({"Data sheet for SIMOTICS S-1FK7 ABC", "Article No. :", "1FK7022-5AK71", "Static torque (100 K)",
                             "1.6 Nm", "Rated speed (100 K)", "6,000 rpm", "Moment of inertia", "0.28 kgcm²", "Torque constant",
                             "0.63 Nm/A", "Generated Mon Sept 9 10:11:12 CEST 2024"});
    const auto [k, u] = veri_sayfasi_satirlardan(s);
    EXPECT_EQ(k["seri"], "SIMOTICS S-1FK7 ABC");
    EXPECT_EQ(k["degerler"]["n_anma"], 6000.0);
    EXPECT_NEAR(k["degerler"]["J"].get<double>(), 0.000028, 1e-15);
    EXPECT_EQ(k["tanim"], "Servo motor SIMOTICS S-1FK7 ABC, 1,6 Nm, 6000 dev/dk");
    EXPECT_EQ(k["kaynak"]["tarih"], "2024-09-09");
    QStringList ay = s;
    ay.last() = q("Generated Mon Mai 9 10:11:12 CEST 2024");
    EXPECT_EQ(veri_sayfasi_satirlardan(ay).first["kaynak"]["tarih"], "");
}

TEST(IceAktarVeriSayfasi, Retler) {
    EXPECT_EQ(hata([] { veri_sayfasi_satirlardan(L({"bir", "iki"})); }),
              "Bu veri sayfasının düzeni tanınmadı. Tanınanlar: Siemens veri sayfası (Türkçe) — kontaktör; Siemens "
              "veri sayfası (İngilizce) — servo motor SIMOTICS S. Kaydı elle girebilirsiniz; yeni üretici düzeni örnek "
              "dosyayla eklenir.");
    const QStringList s = L({"© Copyright Siemens", "ürün marka adı", "işletim akımı", "Bilgi formu"});
    EXPECT_EQ(hata([&] { veri_sayfasi_satirlardan(s); }), "Veri sayfasında sipariş numarası bulunamadı");
    QTemporaryDir d;
    EXPECT_EQ(hata([&] { veri_sayfasi(yaz(d, "a.pdf", "düz metin")); }), "Bu dosya PDF değil");
}

// ---- List rows ------------------------------------------------------------------------------

TEST(IceAktarCsv, AyiracVeAlanlar) {
    using R = std::vector<std::vector<std::string>>;
    EXPECT_EQ(metinler(_csv_metni(q("a;b,c\n1;2,3\n"))), (R{{"a", "b,c"}, {"1", "2,3"}}));
    EXPECT_EQ(metinler(_csv_metni(q("a,b\tc\n1,2\t3"))), (R{{"a", "b\tc"}, {"1", "2\t3"}}));
    EXPECT_EQ(metinler(_csv_metni(q("x\ny\n"))), (R{{"x"}, {"y"}}));
    EXPECT_EQ(metinler(_csv_metni(q("1;\"a;b\";2\r\n\n\"çok\nsatır\";\"x\"\"y\"z; b \n"))),
              (R{{"1", "a;b", "2"}, {}, {"çok\nsatır", "x\"yz", " b "}}));
    EXPECT_EQ(metinler(_csv_metni(q("a;\n"))), (R{{"a", ""}}));
}

TEST(IceAktarCsv, KodlamaVeBom) {
    QTemporaryDir d;
    const QByteArray cp = "Sipari\xFE no;T\xFDr\n\xDDzmir;\xF0\xFE\n";
    const auto a = _csv_satirlari(yaz(d, "a.csv", cp));
    const auto b = _csv_satirlari(yaz(d, "b.csv", "\xEF\xBB\xBF" + q("Sipariş no;Tır\nİzmir;ğş\n").toUtf8()));
    const auto c = _csv_satirlari(yaz(d, "c.csv", q("Sipariş no;Tır\nİzmir;ğş\n").toUtf8()));
    EXPECT_EQ(metinler(a), metinler(b));
    EXPECT_EQ(metinler(a), metinler(c));
    EXPECT_EQ(a[0][0].metin, q("Sipariş no"));
    EXPECT_EQ(_cp1254(QByteArray("\x81")), std::nullopt);
}

TEST(IceAktarXlsx, IlkSayfaVeHucreler) {
    QTemporaryDir d;
    const std::string kitap = std::string("<workbook ") + NS +
                              R"(><sheets><sheet name="Liste" r:id="rId7"/><sheet name="B" r:id="rId1"/></sheets></workbook>)";
    const std::string rels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId7" Target="/xl/worksheets/sheet2.xml"/></Relationships>)";
    const std::string ortak = std::string("<sst ") + NS +
                              R"(><si><r><t>Sipariş</t></r><r><t xml:space="preserve"> no</t></r></si><si><t>12.0</t></si></sst>)";
    const std::string sayfa2 = std::string("<worksheet ") + NS + R"(><sheetData>)"
                               R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>)"
                               R"(<row r="2"/>)"
                               R"(<row r="5"><c r="B5"><v>12.0</v></c><c r="D5"><v>12.5</v></c><c r="AB5" t="b"><v>1</v></c></row>)"
                               R"(<row r="6"><c t="e"><v>#N/A</v></c><c r="B6" t="n"><v>-3.00</v></c><c r="C6" t="inlineStr"><is><t>iç</t></is></c></row>)"
                               R"(</sheetData></worksheet>)";
    const QString y = zip_yaz(d, "l.xlsx",
                              {{"xl/workbook.xml", kitap}, {"xl/_rels/workbook.xml.rels", rels}, {"xl/sharedStrings.xml", ortak},
                               {"xl/worksheets/sheet1.xml", "bozuk"}, {"xl/worksheets/sheet2.xml", sayfa2}});
    const auto r = metinler(_xlsx_satirlari(y));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"Sipariş no", "", "12.0"}));
    EXPECT_EQ(r[1].size(), 28u);
    EXPECT_EQ(r[1][1], "12#");
    EXPECT_EQ(r[1][2], "");
    EXPECT_EQ(r[1][3], "12.5#");
    EXPECT_EQ(r[1][27], "1");
    EXPECT_EQ(r[2], (std::vector<std::string>{"#N/A", "-3.00", "iç"}));

    // Without relationships: sheet1; Strict namespaces give no rows.
    const std::string strict = R"(<workbook xmlns="http://purl.oclc.org/ooxml/spreadsheetml/main"><sheets><sheet name="A"/></sheets></workbook>)";
    const std::string s1 = R"(<worksheet xmlns="http://purl.oclc.org/ooxml/spreadsheetml/main"><sheetData><row><c r="A1"><v>1</v></c></row></sheetData></worksheet>)";
    EXPECT_TRUE(_xlsx_satirlari(zip_yaz(d, "s.xlsx", {{"xl/workbook.xml", strict}, {"xl/worksheets/sheet1.xml", s1}})).empty());
    EXPECT_EQ(hata([&] { _xlsx_satirlari(yaz(d, "metin.xlsx", "düz metin")); }).rfind("Excel dosyası açılamadı (", 0), 0u);
}

// ---- Column recognition ---------------------------------------------------------------------

TEST(IceAktarSutun, BaslikVeEsleme) {
    for (const char* b : {"SİPARİŞ NO", "Sipariş no", "sipariş   no", "Sipariş\nNo", "Sipariş No:"})
        EXPECT_EQ(_bas(q(b)), q("sipariş no")) << b;
    EXPECT_EQ(_bas(q("SIPARIS NO")), q("sıparıs no"));
    EXPECT_EQ(_bas(q("Fiyat :")), q("fiyat "));

    const Esleme e = _sutun_eslemesi(L({"Sipariş No:", "Ürün Tanımı", "Liste fiyatı (EUR)", "Genişlik (mm)",
                                         "Güç kaybı (anma akımında, toplam) (W)", "Article No.", "Bemerkung", ""}),
                                      q("kontaktor"));
    const Esleme beklenen{{0, {q("kayit"), q("siparis_no")}},
                          {1, {q("kayit"), q("tanim")}},
                          {2, {q("kayit"), q("fiyat")}},
                          {3, {q("deger"), q("genislik")}},
                          {4, {q("deger"), q("guc_kaybi")}}};
    EXPECT_EQ(e, beklenen);
    EXPECT_EQ(baslik_birimi(q("Genişlik (mm)")), q("mm"));
    EXPECT_EQ(baslik_birimi(q("Güç kaybı (anma akımında, toplam) (W)")), q("W"));
    const auto* g = dv::katalog::alan_tanimi("kontaktor", "guc_kaybi");
    EXPECT_EQ(baslik_birimi(q("Güç kaybı (anma akımında, toplam)"), g), QString());
    EXPECT_EQ(baslik_birimi(q("Güç kaybı (anma akımında, toplam)")), q("anma akımında, toplam"));
    EXPECT_EQ(baslik_birimi(q("Ağırlık [kg]")), q("kg"));

    EXPECT_EQ(_sutun_eslemesi(L({"Fiyat :", "Açıklama", "Açıklama 2", "Tanım"})),
              (Esleme{{1, {q("kayit"), q("tanim")}}, {2, {q("kayit"), q("not")}}}));
    EXPECT_EQ(_sutun_eslemesi(L({"Boy (mm)"}), q("silindir")), (Esleme{{0, {q("deger"), q("derinlik")}}}));
    EXPECT_EQ(_sutun_eslemesi(L({"Gövde büyüklüğü (IEC)"}), q("asenkron_motor")), (Esleme{{0, {q("deger"), q("govde")}}}));
    EXPECT_EQ(_sutun_eslemesi(L({"m_anma", "Genişlik"}), q("servo_motor")), (Esleme{{0, {q("deger"), q("M_anma")}}}));
    EXPECT_EQ(_sutun_eslemesi(L({"Genişlik"})), Esleme{});
}

// ---- List import ----------------------------------------------------------------------------

TEST(IceAktarListe, SayiDiliVeTur) {
    for (const auto& [l, d] : std::vector<std::pair<QStringList, const char*>>{
             {L({"1,234.56"}), "en"}, {L({"12.5"}), "en"}, {L({"1.234,56"}), "tr"}, {L({"12,5"}), "tr"},
             {L({"1,234"}), "tr"}, {L({"1.234", "1234", "12.500", ""}), "tr"}, {L({"1.234", "12.50"}), "en"}})
        EXPECT_EQ(_sayi_dili(l), q(d)) << l.join(u'|').toStdString();
    EXPECT_EQ(_tur_bul(q("KONTAKTÖR")), q("kontaktor"));
    EXPECT_EQ(_tur_bul(q("kontaktor")), q("kontaktor"));
    EXPECT_EQ(_tur_bul(q("Servo motor")), q("servo_motor"));
    EXPECT_EQ(_tur_bul(q("Contactor")), std::nullopt);
}

TEST(IceAktarListe, SatirlarKayitlaraUyarilar) {
    QTemporaryDir d;
    const QByteArray csv =
        "Fiyat listesi 2024\n\n"
        "Sipari\xFE no;T\xFCr;A\xE7\xFDklama;Model;Liste fiyat\xFD;Para birimi;Ana kontak say\xFDs\xFD;G\xFC\xE7 kayb\xFD (W)\n"
        "3RT2015;Kontakt\xF6r;Kontakt\xF6r 7 A;MX-200;1.234,50 EUR;;3,0;5500 mW\n"
        "3RT2016;Contactor;;MX-201;\x80 12,50;TL;x;2\n"
        ";;sadece tan\xFDm\n"
        ";;;;;;;\n"
        "3RT2017;Servo motor;;;auf Anfrage\n"
        "3RT2015;Kontakt\xF6r;MX-200 var;MX-200\n";
    const auto [k, u] = tablo(yaz(d, "liste.csv", csv), q("Siemens"), q("genel"));
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0]["uretici"], "Siemens");
    EXPECT_EQ(k[0]["tur"], "kontaktor");
    EXPECT_FALSE(k[0].contains("_tur_varsayilan"));
    EXPECT_EQ(k[0]["tanim"], "MX-200, Kontaktör 7 A");
    EXPECT_EQ(k[0]["fiyat"], 1234.5);
    EXPECT_EQ(k[0]["para"], "EUR");
    EXPECT_EQ(k[0]["degerler"]["ana_kontak"], 3);
    EXPECT_TRUE(k[0]["degerler"]["ana_kontak"].is_number_integer());
    EXPECT_DOUBLE_EQ(k[0]["degerler"]["guc_kaybi"].get<double>(), 5.5);
    EXPECT_EQ(k[0]["kaynak"]["dosya"], "liste.csv");
    EXPECT_EQ(k[1]["tur"], "genel");
    EXPECT_EQ(k[1]["_tur_varsayilan"], true);
    EXPECT_EQ(k[1]["fiyat"], 12.5);
    EXPECT_EQ(k[1]["para"], "TL");
    EXPECT_EQ(k[1]["tanim"], "MX-201");
    EXPECT_EQ(k[2]["tur"], "servo_motor");
    EXPECT_TRUE(k[2]["fiyat"].is_null());
    EXPECT_EQ(k[3]["tanim"], "MX-200 var");
    const QStringList beklenen{q("Satır 5: tür 'Contactor' tanınmadı — Genel malzeme sayıldı"),
                               q("Satır 6: sipariş numarası boş — atlandı"),
                               q("Satır 8: fiyat 'auf Anfrage' okunamadı")};
    EXPECT_EQ(u, beklenen);
}

TEST(IceAktarListe, BaslikYeriVeRetler) {
    QTemporaryDir d;
    QByteArray on4(14, '\n'), on5(15, '\n');
    EXPECT_EQ(tablo(yaz(d, "a.txt", on4 + "Ürün kodu;Fiyat\nA1;5\n")).first.size(), 1u);
    EXPECT_EQ(hata([&] { tablo(yaz(d, "b", on5 + "Ürün kodu;Fiyat\nA1;5\n")); }),
              "Sipariş numarası sütunu bulunamadı (başlık örnekleri: Sipariş no, Ürün kodu, Article No., MLFB)");
    EXPECT_EQ(hata([&] { tablo(yaz(d, "c.csv", "")); }).rfind("Sipariş numarası sütunu", 0), 0u);
    EXPECT_EQ(hata([&] { tablo(yaz(d, "d.csv", "MLFB;Fiyat\n")); }), "Dosyada aktarılacak satır yok");
    EXPECT_EQ(hata([&] { tablo(q("/yok/liste.XLS")); }),
              "Excel 97–2003 (.xls) dosyası okunmaz — Excel'de .xlsx ya da CSV olarak kaydedin");
    EXPECT_EQ(hata([&] { tablo(d.filePath(q("yok.csv"))); }).rfind("Dosya okunamadı: yok.csv (", 0), 0u);
    EXPECT_EQ(hata([&] { tablo(yaz(d, "e.csv", "MLFB\n\x81\n")); }).rfind("Dosya okunamadı: e.csv (", 0), 0u);
    // A workbook part missing is an unreadable file, not a package error.
    EXPECT_EQ(hata([&] { tablo(zip_yaz(d, "f.xlsx", {{"a.txt", "x"}})); }).rfind("Dosya okunamadı: f.xlsx (", 0), 0u);
}

TEST(IceAktarListe, SisenCalismaKitabiReddedilir) {
    QTemporaryDir d;
    const QString y = d.filePath(q("bomba.xlsx"));
    std::string buyuk(dv::xlsx::EN_COK_ACILAN + 1, ' ');
    int kod = 0;
    zip_t* z = zip_open(y.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    const std::string kitap = std::string("<workbook ") + NS + R"(><sheets><sheet name="S"/></sheets></workbook>)";
    zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, kitap.data(), kitap.size(), 0), 0);
    const zip_int64_t i = zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, buyuk.data(), buyuk.size(), 0), 0);
    zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
    ASSERT_EQ(zip_close(z), 0);
    buyuk = std::string();
    EXPECT_EQ(hata([&] { tablo(y); }).rfind("Excel dosyası açılamadı (", 0), 0u);
}

}  // namespace
