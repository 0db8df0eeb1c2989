// Project file: writing, reading, record rules and refusal of damaged files.

#include "dv/model.h"

#include "tesmar_ortak/json.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace dv::model;
using dv_test::hata;

namespace {

QByteArray oku(const QString& yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

void yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

void yaz(const QString& yol, const Deger& d) {
    yaz(yol, QByteArray::fromStdString(d.dump()));
}

// A project with one record of every kind.
Proje dolu_proje() {
    Proje p;
    p.ad = QStringLiteral("Konveyör hattı");
    p.antet["Firma"] = "Örnek A.Ş.";
    p.sayfalar.push_back(Deger{{"no", 1}, {"ad", "Güç devresi"}, {"tur", "elektrik"}});
    p.sayfalar.push_back(Deger{{"no", 2}, {"ad", "Pano"}, {"tur", "pano"},
                               {"plaka", Deger{{"en", 600.0}, {"boy", 800.0}}}});
    Deger c = cihaz_varsayilani();
    c["malzeme"] = "Kontaktör";
    c["degerler"] = Deger{{"akim", 9}, {"gerilim", 24.0}};
    c["hava"] = Deger{{"basinc", 6.5}};
    c["bilinmeyen"] = "kalır";
    p.cihazlar["-K1"] = c;
    for (std::int64_t k = 1; k <= 2; ++k)
        p.semboller.koy(k, Deger{{"kimlik", k}, {"tur", "KONTAK_NO"}, {"sayfa", 1}, {"x", 50.0},
                                 {"y", 12.5}, {"don", 90}, {"ayna", true}, {"bmk", "-K1"},
                                 {"uclar", Deger{{"13", "13"}}}, {"aciklama", ""}, {"oz", Deger::object()}});
    p.noktalar.koy(3, Deger{{"kimlik", 3}, {"sayfa", 1}, {"x", 10.0}, {"y", 20.0}});
    p.teller.koy(4, Deger{{"kimlik", 4}, {"sayfa", 1}, {"a", Deger::array({"S", 1, "13"})},
                          {"b", Deger::array({"N", 3})}, {"ara", Deger::array({Deger::array({5.0, 7.5})})},
                          {"tur", "kablo"}, {"no", "W1"}, {"kesit", "1,5"}, {"renk", "mavi"}, {"cap", ""},
                          {"kablo", "-W1"}, {"damar", "1"}, {"uzunluk", 2.25}});
    p.pano.koy(5, Deger{{"kimlik", 5}, {"sayfa", 2}, {"tur", "ray"}, {"x", 0.0}, {"y", 0.0},
                        {"en", 500.0}, {"boy", 35.0}, {"bmk", ""}});
    Deger kablo = kablo_malzemesi_varsayilani();
    kablo["degerler"] = Deger::object();
    kablo["uzunluk"] = nullptr;
    kablo["bmk"] = "-W1";
    kablo["tip"] = "LiYY";
    kablo["damar"] = 3;
    p.kablolar["-W1"] = kablo;
    p.plc["-A1"] = Deger{{"adimlar", Deger::array({Deger{{"no", 0}, {"ad", "Başla"}, {"kosul", "I0.0"},
                                                         {"sonraki", 1}, {"cikislar", Deger::array({"Q0.0"})},
                                                         {"sure", 0.0}}})},
                         {"sifirlama", ""}, {"adlar", Deger{{"I0.0", "start"}}}};
    p.tel_malzemesi["tel|1.5|mavi"] = Deger{{"uretici", "X"}, {"siparis_no", "1"}, {"tanim", "H07V-K"},
                                            {"tur", "tel"}, {"degerler", Deger::object()}};
    p.besleme["besleme_frekansi"] = "50 Hz";
    p._sonraki = 6;
    return p;
}

class DosyaTest : public ::testing::Test {
protected:
    QTemporaryDir klasor;
    QString yol(const QString& ad) const { return klasor.filePath(ad); }
};

}  // namespace

TEST_F(DosyaTest, KaydetAcKaydetAyniBaytlar) {
    Proje p = dolu_proje();
    const QString a = yol(QStringLiteral("a.tdpr"));
    p.kaydet(a);
    EXPECT_EQ(p.yol, a);
    EXPECT_FALSE(p.degisti());
    Proje q = Proje::ac(a);
    EXPECT_TRUE(esit(q.sozluk(), p.sozluk()));
    EXPECT_EQ(q.belge_kimligi, p.belge_kimligi);
    EXPECT_FALSE(q.degisti());
    EXPECT_EQ(q.yol, a);
    EXPECT_TRUE(q._geri.empty());
    // Once read, records hold the reader's member order: later saves are identical.
    const QString b = yol(QStringLiteral("b.tdpr"));
    const QString c = yol(QStringLiteral("c.tdpr"));
    q.kaydet(b);
    Proje::ac(b).kaydet(c);
    EXPECT_EQ(oku(b), oku(c));
    q.kaydet();
    EXPECT_EQ(oku(b), oku(c));
    // Saving a project twice without a change writes the same bytes.
    const QByteArray ilk = oku(a);
    p.kaydet();
    EXPECT_EQ(oku(a), ilk);
    // After saving, undo still works and the project reads as changed.
    p.islem(QStringLiteral("Ad"), [&] { p.ad = QStringLiteral("X"); });
    p.kaydet();
    EXPECT_FALSE(p.degisti());
    p.geri_al();
    EXPECT_TRUE(p.degisti());
}

TEST_F(DosyaTest, YeniProjeAyniBaytlarlaDoner) {
    Proje p;
    p.sayfalar.push_back(Deger{{"no", 1}, {"ad", "Güç devresi"}, {"tur", "elektrik"}});
    const QString a = yol(QStringLiteral("a.tdpr")), b = yol(QStringLiteral("b.tdpr"));
    p.kaydet(a);
    Proje q = Proje::ac(a);
    EXPECT_EQ(q.sozluk(), p.sozluk());
    q.kaydet(b);
    EXPECT_EQ(oku(a), oku(b));
#ifndef _WIN32
    EXPECT_EQ(oku(a).toStdString(), tesmar_ortak::json::yaz(p.sozluk(), tesmar_ortak::json::Bicim::Girinti0));
#endif
}

TEST_F(DosyaTest, YirmiAnahtarSirayla) {
    Proje p = dolu_proje();
    p.kaydet(yol(QStringLiteral("p.tdpr")));
    const QByteArray bayt = oku(yol(QStringLiteral("p.tdpr")));
    EXPECT_TRUE(bayt.startsWith("{\n\"bicim\": \"tdvs-1\",\n\"urun\": \"TESMAR DRAVON\",\n\"surum\": \"0.1.3\",\n"));
    EXPECT_FALSE(bayt.endsWith("\n"));  // like the reference writer: no final line end
    EXPECT_FALSE(bayt.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bayt.contains("\"ad\": \"Konveyör hattı\""));  // non-ASCII written as is
    EXPECT_TRUE(bayt.contains("\"uzunluk\": 2.25"));
    EXPECT_TRUE(bayt.contains("\"en\": 600.0"));
    EXPECT_TRUE(bayt.contains("\"pano\": [\n{\n\"kimlik\": 5"));
#ifndef _WIN32
    // The file is the record's text exactly.
    EXPECT_EQ(bayt.toStdString(), tesmar_ortak::json::yaz(p.sozluk(), tesmar_ortak::json::Bicim::Girinti0));
#endif
    const Deger d = tesmar_ortak::json::oku(bayt.toStdString());
    const std::vector<std::string> beklenen{
        "bicim", "urun", "surum", "ad", "antet", "sayfalar", "cihazlar", "semboller", "noktalar", "teller",
        "pano", "kablolar", "numara_kurali", "plc", "plc_adres_duzeni", "tel_malzemesi", "metraj", "besleme",
        "belge_kimligi", "sonraki"};
    std::vector<std::string> anahtarlar;
    for (auto it = d.begin(); it != d.end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, beklenen);
    EXPECT_TRUE(d["semboller"].is_array());
    EXPECT_TRUE(d["kablolar"].is_array());
    EXPECT_EQ(d["sonraki"], 6);
}

TEST_F(DosyaTest, YolsuzKaydetReddedilir) {
    Proje p;
    EXPECT_EQ(hata([&] { p.kaydet(); }), "Kaydetmek için dosya adı gerekli");
}

TEST_F(DosyaTest, YazmaHatasiEskiDosyayiKorur) {
    Proje p = dolu_proje();
    const QString hedef = yol(QStringLiteral("p.tdpr"));
    p.kaydet(hedef);
    const QByteArray eski = oku(hedef);
    p.islem(QStringLiteral("A"), [&] { p.ad = QStringLiteral("yeni"); });
    // A folder that does not exist: the file system's error, nothing written.
    EXPECT_THROW(p.kaydet(yol(QStringLiteral("yok/p.tdpr"))), std::filesystem::filesystem_error);
    EXPECT_EQ(p.yol, hedef);
    EXPECT_TRUE(p.degisti());
    // NaN never reaches the file.
    p.semboller.at(1)["x"] = std::nan("");
    EXPECT_EQ(hata([&] { p.kaydet(); }),
              "Proje kaydedilemez: projede sayı olmayan bir değer var (NaN ya da sonsuz)");
    EXPECT_EQ(oku(hedef), eski);
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.tdpr"});
    EXPECT_TRUE(p.degisti());
}

TEST_F(DosyaTest, OkunamayanDosyalar) {
    const QString bom = yol(QStringLiteral("bom.tdpr"));
    Proje p = dolu_proje();
    p.kaydet(yol(QStringLiteral("iyi.tdpr")));
    yaz(bom, "\xEF\xBB\xBF" + oku(yol(QStringLiteral("iyi.tdpr"))));
    const QString bos = yol(QStringLiteral("bos.tdpr"));
    yaz(bos, QByteArray());
    const QString bozuk = yol(QStringLiteral("bozuk.tdpr"));
    yaz(bozuk, QByteArray("{\"bicim\": "));
    // An unknown member nested without bound would overflow the stack when the
    // project is saved again.
    const QString derin = yol(QStringLiteral("derin.tdpr"));
    yaz(derin, "{\"bicim\": \"tdvs-1\", \"x\": " + QByteArray(1000000, '[') + QByteArray(1000000, ']') + "}");
    for (const QString& y : {bom, bos, bozuk, derin, yol(QStringLiteral("yok.tdpr"))}) {
        const std::string m = hata([&] { Proje::ac(y); });
        EXPECT_EQ(m.rfind("Proje okunamadı: " + y.toStdString() + " (", 0), 0u) << m;
        EXPECT_EQ(m.back(), ')');
    }
    EXPECT_EQ(hata([&] { Proje::ac(yol(QStringLiteral("yok.tdpr"))); }),
              "Proje okunamadı: " + yol(QStringLiteral("yok.tdpr")).toStdString() + " (dosya yok)");
    EXPECT_EQ(hata([&] { Proje::ac(klasor.path()); }), "Proje okunamadı: " + klasor.path().toStdString() + " (bu bir klasör)");
    EXPECT_EQ(hata([&] { Proje::ac(bos); }), "Proje okunamadı: " + bos.toStdString() + " (1. bayt: metin yarıda bitiyor)");
    EXPECT_EQ(hata([&] { Proje::ac(bom); }), "Proje okunamadı: " + bom.toStdString() + " (1. bayt: beklenmeyen UTF-8 BOM)");
}

TEST_F(DosyaTest, YanlisBicimReddedilir) {
    const QString y = yol(QStringLiteral("x.tdpr"));
    yaz(y, Deger{{"ad", "x"}});
    EXPECT_EQ(hata([&] { Proje::ac(y); }),
              "Bu dosya TESMAR DRAVON projesi değil ya da biçimi tanınmıyor (None)");
    yaz(y, Deger{{"bicim", "tdvs-2"}});
    EXPECT_EQ(hata([&] { Proje::ac(y); }),
              "Bu dosya TESMAR DRAVON projesi değil ya da biçimi tanınmıyor (tdvs-2)");
}

namespace {

// The smallest file that opens: required keys and one page.
Deger en_kucuk() {
    return Deger{{"bicim", "tdvs-1"}, {"ad", "Eski"},
                 {"sayfalar", Deger::array({Deger{{"no", 1}, {"ad", "S1"}, {"tur", "elektrik"}}})},
                 {"cihazlar", Deger::object()}, {"semboller", Deger::array()},
                 {"noktalar", Deger::array()}, {"teller", Deger::array()}, {"sonraki", 1}};
}

}  // namespace

TEST_F(DosyaTest, EksikSecimliAnahtarlarVarsayilanlarla) {
    const QString y = yol(QStringLiteral("eski.tdvs"));  // the older extension opens alike
    yaz(y, en_kucuk());
    Proje p = Proje::ac(y);
    EXPECT_TRUE(p.antet.is_object() && p.antet.empty());  // not the seven fields of a new project
    EXPECT_TRUE(p.pano.empty());
    EXPECT_TRUE(p.kablolar.empty() && p.plc.empty() && p.tel_malzemesi.empty());
    EXPECT_EQ(p.metraj, metraj_varsayilani());
    EXPECT_EQ(p.besleme, besleme_varsayilani());
    EXPECT_EQ(p.numara_kurali, "sirali");
    EXPECT_EQ(p.plc_adres_duzeni, "sozcuk");
    EXPECT_EQ(p.belge_kimligi.size(), 12);
    EXPECT_EQ(p.sozluk().size(), 20u);
}

TEST_F(DosyaTest, KayitKurallari) {
    Deger d = en_kucuk();
    d["cihazlar"] = Deger{{"-K1", Deger::object()}, {"-K2", Deger{{"ozel", 1}, {"malzeme", "M"}}}};
    d["semboller"] = Deger::array({Deger{{"kimlik", 12}, {"tur", "BOBIN"}, {"uclar", Deger::object()},
                                         {"oz", Deger::object()}}});
    d["teller"] = Deger::array({Deger{{"kimlik", 20}, {"a", Deger::array({"S", 12, "13"})},
                                      {"b", Deger::array({"N", 40})}, {"ara", Deger::array()}}});
    d["kablolar"] = Deger::array({Deger{{"bmk", "-W1"}, {"degerler", nullptr}, {"damar", 3}}});
    d["tel_malzemesi"] = Deger{{"tel|1.5|mavi", Deger{{"uretici", "X"}, {"degerler", nullptr}}}};
    d["plc"] = Deger{{"-A1", Deger{{"adimlar", Deger::array({Deger{{"no", 1}}})}, {"fazla", 1}}}};
    d["besleme"] = Deger{{"besleme_frekansi", 50}, {"ek", "kalır"}};
    d["metraj"] = Deger{{"kesim_payi", 5}};
    d["sonraki"] = 41;
    const QString y = yol(QStringLiteral("k.tdpr"));
    yaz(y, d);
    Proje p = Proje::ac(y);

    EXPECT_EQ(p.cihazlar["-K1"], cihaz_varsayilani());
    EXPECT_EQ(p.cihazlar["-K2"]["malzeme"], "M");
    EXPECT_EQ(p.cihazlar["-K2"]["ozel"], 1);  // unknown members survive
    EXPECT_EQ(std::prev(p.cihazlar["-K2"].end()).key(), "ozel");

    const Deger& s = p.semboller.at(12);
    EXPECT_EQ(s.begin().key(), "don");
    EXPECT_EQ(s["don"], 0);
    EXPECT_EQ(s["ayna"], false);

    const Deger& t = p.teller.at(20);
    auto it = t.begin();
    EXPECT_EQ(it.key(), "kablo");
    EXPECT_EQ((++it).key(), "damar");
    EXPECT_EQ((++it).key(), "uzunluk");
    EXPECT_EQ(t["kablo"], "");
    EXPECT_TRUE(t["uzunluk"].is_null());
    EXPECT_EQ(t["a"], Deger::array({"S", 12, "13"}));
    EXPECT_EQ(t["b"], Deger::array({"N", 40}));

    const Deger& k = p.kablolar["-W1"];
    std::vector<std::string> sira;
    for (auto i = k.begin(); i != k.end(); ++i) sira.push_back(i.key());
    EXPECT_EQ(sira, (std::vector<std::string>{"malzeme", "uretici", "siparis_no", "tur", "degerler",
                                              "uzunluk", "bmk", "damar"}));
    EXPECT_EQ(k["degerler"], Deger::object());
    EXPECT_EQ(p.tel_malzemesi["tel|1.5|mavi"]["degerler"], Deger::object());

    const Deger& plc = p.plc["-A1"];
    EXPECT_EQ(plc, (Deger{{"adimlar", Deger::array({Deger{{"no", 1}, {"cikislar", Deger::array()}}})},
                          {"sifirlama", ""},
                          {"adlar", Deger::object()}}));

    EXPECT_EQ(p.besleme["besleme_frekansi"], "50");
    EXPECT_EQ(p.besleme["ek"], "kalır");
    EXPECT_EQ(p.metraj["kesim_payi"], 5);
    EXPECT_EQ(p.metraj["uc_payi_mm"], 150.0);
    EXPECT_EQ(p._sonraki, 41);
}

TEST_F(DosyaTest, SonrakiEnBuyukKimlikten) {
    // A hand-edited counter at or below an id in use: new records must not overwrite.
    Deger d = en_kucuk();
    d["noktalar"] = Deger::array({Deger{{"kimlik", 7}, {"sayfa", 1}, {"x", 0}, {"y", 0}}});
    d["pano"] = Deger::array({Deger{{"kimlik", 9}}});
    d["sonraki"] = 3;
    const QString y = yol(QStringLiteral("s.tdpr"));
    yaz(y, d);
    Proje p = Proje::ac(y);
    EXPECT_EQ(p._sonraki, 10);
    EXPECT_EQ(p._kimlik(), 10);
}

TEST_F(DosyaTest, BozukKayitlarModelHatasiyla) {
    struct Durum {
        const char* ad;
        std::function<void(Deger&)> boz;
    };
    const std::vector<Durum> durumlar{
        {"ad eksik", [](Deger& d) { d.erase("ad"); }},
        {"ad sayı", [](Deger& d) { d["ad"] = 5; }},
        {"sayfalar eksik", [](Deger& d) { d.erase("sayfalar"); }},
        {"sayfalar nesne", [](Deger& d) { d["sayfalar"] = Deger::object(); }},
        {"sayfa metin", [](Deger& d) { d["sayfalar"] = Deger::array({"x"}); }},
        {"cihazlar eksik", [](Deger& d) { d.erase("cihazlar"); }},
        {"cihaz degerleri dizi", [](Deger& d) { d["cihazlar"] = Deger{{"-K1", Deger{{"degerler", Deger::array({1})}}}}; }},
        {"semboller eksik", [](Deger& d) { d.erase("semboller"); }},
        {"sembol oz eksik", [](Deger& d) {
             d["semboller"] = Deger::array({Deger{{"kimlik", 1}, {"uclar", Deger::object()}}});
         }},
        {"kimlik metin", [](Deger& d) { d["noktalar"] = Deger::array({Deger{{"kimlik", "1"}}}); }},
        {"noktalar eksik", [](Deger& d) { d.erase("noktalar"); }},
        {"teller eksik", [](Deger& d) { d.erase("teller"); }},
        {"tel ara eksik", [](Deger& d) {
             d["teller"] = Deger::array({Deger{{"kimlik", 1}, {"a", Deger::array()}, {"b", Deger::array()}}});
         }},
        {"kablo bmk eksik", [](Deger& d) { d["kablolar"] = Deger::array({Deger::object()}); }},
        {"metraj dizi", [](Deger& d) { d["metraj"] = Deger::array(); }},
        {"sonraki eksik", [](Deger& d) { d.erase("sonraki"); }},
        {"sonraki metin", [](Deger& d) { d["sonraki"] = "1"; }},
        {"üst düzey dizi", [](Deger& d) { d = Deger::array({1}); }},
    };
    const QString y = yol(QStringLiteral("b.tdpr"));
    for (const Durum& durum : durumlar) {
        Deger d = en_kucuk();
        durum.boz(d);
        yaz(y, d);
        const std::string m = hata([&] { Proje::ac(y); });
        EXPECT_FALSE(m.empty()) << durum.ad;
        EXPECT_TRUE(m.rfind("Proje okunamadı: " + y.toStdString() + " (", 0) == 0 ||
                    m.rfind("Bu dosya TESMAR DRAVON", 0) == 0)
            << durum.ad << ": " << m;
    }
}

TEST_F(DosyaTest, SayfasizProjeReddedilir) {
    Deger d = en_kucuk();
    d["sayfalar"] = Deger::array();
    const QString y = yol(QStringLiteral("bos.tdpr"));
    yaz(y, d);
    EXPECT_EQ(hata([&] { Proje::ac(y); }),
              "Proje okunamadı: " + y.toStdString() + " (projede hiç sayfa yok)");
}

TEST_F(DosyaTest, TekrarlananAnahtarSonDegeriAlir) {
    const QString y = yol(QStringLiteral("t.tdpr"));
    yaz(y, QByteArray(R"({"bicim": "tdvs-1", "ad": "ilk", "sayfalar": [{"no": 3, "ad": "A", "tur": "elektrik", "no": 1}],
        "cihazlar": {}, "semboller": [], "noktalar": [], "teller": [], "sonraki": 1, "ad": "son"})"));
    Proje p = Proje::ac(y);
    EXPECT_EQ(p.ad, "son");
    EXPECT_EQ(p.sayfalar[0], (Deger{{"no", 1}, {"ad", "A"}, {"tur", "elektrik"}}));
    EXPECT_EQ(p.sayfalar[0].begin().key(), "no");
}

TEST_F(DosyaTest, YukleKopyaIcin) {
    // The PLC window checks a change on a copy made through the record.
    Proje p = dolu_proje();
    Proje kopya;
    kopya._yukle(tesmar_ortak::json::oku(tesmar_ortak::json::yaz(p.sozluk(), tesmar_ortak::json::Bicim::Siki)));
    EXPECT_TRUE(esit(kopya.sozluk(), p.sozluk()));
}

// Kinds and ids the program relies on are checked when reading, each refusal
// naming the record; an end naming nothing stays readable.
TEST_F(DosyaTest, TurlerVeKimliklerOkurkenDenetlenir) {
    const Deger sembol{{"kimlik", 1}, {"tur", "KONTAK_NO"}, {"sayfa", 1}, {"x", 50.0}, {"y", 50.0},
                       {"bmk", "-K1"}, {"uclar", Deger::object()}, {"oz", Deger::object()}};
    const Deger nokta{{"kimlik", 2}, {"sayfa", 1}, {"x", 10.0}, {"y", 10.0}};
    const Deger tel{{"kimlik", 3}, {"sayfa", 1}, {"a", Deger::array({"S", 1, "13"})},
                    {"b", Deger::array({"N", 2})}, {"ara", Deger::array()}, {"tur", "kablo"}};
    auto proje = [&] {
        Deger d = en_kucuk();
        d["semboller"].push_back(sembol);
        d["noktalar"].push_back(nokta);
        d["teller"].push_back(tel);
        return d;
    };
    struct Durum {
        std::function<void(Deger&)> boz;
        const char* neden;
    };
    const std::vector<Durum> durumlar{
        {[](Deger& d) { d["semboller"].push_back(d["semboller"][0]); },
         "“semboller” 2. kayıt: kimlik 1 iki kez kullanılmış (aynı tabloda)"},
        {[](Deger& d) { d["noktalar"][0]["kimlik"] = 1; },
         "“noktalar” 1. kayıt: kimlik 1 iki kez kullanılmış (“semboller” tablosunda da)"},
        {[](Deger& d) { d["semboller"][0]["kimlik"] = 0; }, "“semboller” 1. kayıt: “kimlik” 1 ya da daha büyük olmalı (0)"},
        {[](Deger& d) { d["semboller"][0]["tur"] = "YOK"; }, "“semboller” 1. kayıt: bilinmeyen sembol türü “YOK”"},
        {[](Deger& d) { d["semboller"][0].erase("tur"); }, "“semboller” 1. kayıt: “tur” eksik"},
        {[](Deger& d) { d["semboller"][0]["x"] = "50"; }, "“semboller” 1. kayıt: “x” bir sayı olmalı"},
        {[](Deger& d) { d["semboller"][0]["bmk"] = 5; }, "“semboller” 1. kayıt: “bmk” bir metin olmalı"},
        {[](Deger& d) { d["semboller"][0]["ayna"] = 1; },
         "“semboller” 1. kayıt: “ayna” doğru ya da yanlış (true/false) olmalı"},
        {[](Deger& d) { d["semboller"][0]["sayfa"] = 1.0; }, "“semboller” 1. kayıt: “sayfa” bir tamsayı olmalı"},
        {[](Deger& d) { d["semboller"][0]["don"] = 45; }, "“semboller” 1. kayıt: “don” 0, 90, 180 ya da 270 olmalı (45)"},
        {[](Deger& d) { d["sayfalar"][0].erase("no"); }, "“sayfalar” 1. kayıt: “no” eksik"},
        {[](Deger& d) { d["sayfalar"][0]["no"] = 2; }, "“sayfalar” 1. kayıt: “no” 1 olmalı (2)"},
        {[](Deger& d) { d["sayfalar"][0]["tur"] = "cati"; }, "“sayfalar” 1. kayıt: bilinmeyen “tur”: “cati”"},
        {[](Deger& d) { d["sayfalar"][0]["tur"] = "pano"; }, "“sayfalar” 1. kayıt: “plaka” eksik"},
        {[](Deger& d) { d["teller"][0]["a"] = Deger::array({"S", 1}); },
         "“teller” 1. kayıt: “a” bir uç olmalı ([\"S\", sembol, uç] ya da [\"N\", nokta])"},
        {[](Deger& d) { d["teller"][0]["tur"] = "boru"; }, "“teller” 1. kayıt: bilinmeyen tel türü “boru”"},
        {[](Deger& d) { d["kablolar"] = Deger::array({Deger{{"bmk", "-W1"}}, Deger{{"bmk", "-W1"}}}); },
         "“kablolar” 2. kayıt: “-W1” iki kez kullanılmış"},
    };
    const QString y = yol(QStringLiteral("d.tdpr"));
    yaz(y, proje());
    EXPECT_NO_THROW(Proje::ac(y));
    for (const Durum& durum : durumlar) {
        Deger d = proje();
        durum.boz(d);
        yaz(y, d);
        EXPECT_EQ(hata([&] { Proje::ac(y); }), "Proje okunamadı: " + y.toStdString() + " (" + durum.neden + ")");
    }
    // Ends naming nothing are read; drawings skip them.
    Deger d = proje();
    d["teller"][0]["a"] = Deger::array({"S", 999, "13"});
    d["teller"][0]["b"] = Deger::array({"N", 998});
    yaz(y, d);
    const Proje p = Proje::ac(y);
    EXPECT_FALSE(p.tel_uclari_var(p.teller.at(3)));
}

TEST_F(DosyaTest, DegerdenSonraCopReddedilir) {
    const QString y = yol(QStringLiteral("c.tdpr"));
    QByteArray v = QByteArray::fromStdString(en_kucuk().dump());
    yaz(y, v + QByteArray("\n\0çöp", 6));
    EXPECT_EQ(hata([&] { Proje::ac(y); }),
              "Proje okunamadı: " + y.toStdString() + " (" + std::to_string(v.size() + 2) + ". bayt: boş (NUL) bayt)");
    yaz(y, v + " \r\n\t");
    EXPECT_NO_THROW(Proje::ac(y));
}

// Integers wider than 64 bits in members the program does not know keep their
// digits through opening, an undo step and saving.
TEST_F(DosyaTest, GenisTamsayilarBasamaklariylaKalir) {
    const QString y = yol(QStringLiteral("g.tdpr"));
    Deger d = en_kucuk();
    QByteArray metin = QByteArray::fromStdString(tesmar_ortak::json::yaz(d, tesmar_ortak::json::Bicim::Girinti0));
    metin.replace("\"cihazlar\": {}",
                  "\"cihazlar\": {\"-K1\": {\"seri\": 123456789012345678901234567890, \"eksi\": -99999999999999999999}}");
    yaz(y, metin);
    Proje p = Proje::ac(y);
    p.cihaz_yaz(QStringLiteral("-K1"), {{QStringLiteral("aciklama"), Deger("motor")}});
    ASSERT_TRUE(p.geri_al());
    ASSERT_TRUE(p.yinele());
    p.kaydet(y);
    const QByteArray yazilan = oku(y);
    EXPECT_TRUE(yazilan.contains("\"seri\": 123456789012345678901234567890,\n")) << yazilan.toStdString();
    EXPECT_TRUE(yazilan.contains("\"eksi\": -99999999999999999999\n")) << yazilan.toStdString();
    EXPECT_EQ(Proje::ac(y).cihazlar["-K1"]["aciklama"], "motor");
    // Where the program needs a number, such a value is refused.
    metin.replace("\"sonraki\": 1", "\"sonraki\": 123456789012345678901234567890");
    yaz(y, metin);
    EXPECT_EQ(hata([&] { Proje::ac(y); }), "Proje okunamadı: " + y.toStdString() + " (“sonraki” bir tamsayı olmalı)");
}
