// Company catalogue: records and keys, value checks, the file format and its
// atomic write, location and settings, maker catalogues, saving with merge
// (also between two programs), record operations, search and wire mapping.
#include "dv/katalog.h"

#include "ortak.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <thread>

namespace {

using namespace dv::katalog;
using dv_test::OrtamKoru;
using dv_test::q;

// A temporary folder as the user's data folder and the catalogue's place; no
// maker layer unless a test sets one.
struct Ortam {
    QTemporaryDir d;
    OrtamKoru yerel{"LOCALAPPDATA"}, katalog{"ZQ_DV_KATALOG"}, uretici{"ZQ_DV_URETICI"};
    Ortam() {
        qputenv("LOCALAPPDATA", d.path().toUtf8());
        qunsetenv("ZQ_DV_KATALOG");
        qputenv("ZQ_DV_URETICI", "");
    }
    QString yol(const char* ad) const { return d.filePath(q(ad)); }
};

void yaz(const QString& yol, const QByteArray& metin) {
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(metin);
}

std::string hata_iletisi(const std::function<void()>& f) {
    try {
        f();
    } catch (const KatalogHatasi& h) {
        return h.mesaj();
    }
    return "(hata yok)";
}

Deger K(const char* uretici, const char* no, Deger diger = Deger::object()) {
    Deger k{{"uretici", uretici}, {"siparis_no", no}, {"tur", "kontaktor"}};
    for (auto& [a, v] : diger.items()) k[a] = v;
    return k;
}

// ---- Records, keys and texts -------------------------------------------------------------

TEST(KatalogKaydi, YeniKayitVeAnahtar) {
    Deger a = yeni_kayit();
    Deger b = yeni_kayit();
    EXPECT_EQ(a["tur"], "genel");
    EXPECT_TRUE(a["fiyat"].is_null());
    EXPECT_EQ(a["kaynak"], (Deger{{"dosya", ""}, {"dil", ""}, {"tarih", ""}, {"alindi", ""}}));
    a["degerler"]["x"] = 1;
    EXPECT_TRUE(b["degerler"].empty());
    std::vector<std::string> alanlar;
    for (auto& [k, v] : b.items()) alanlar.push_back(k);
    EXPECT_EQ(alanlar, (std::vector<std::string>{"uretici", "siparis_no", "tur", "tanim", "seri", "degerler",
                                                 "fiyat", "para", "kaynak", "not"}));

    EXPECT_EQ(hata_iletisi([] { yeni_kayit({}, {}, q("Kontaktor")); }), "Bilinmeyen malzeme türü: Kontaktor");
    EXPECT_EQ(hata_iletisi([] { yeni_kayit({}, {}, q(" kontaktor")); }), "Bilinmeyen malzeme türü:  kontaktor");
    EXPECT_EQ(hata_iletisi([] { yeni_kayit({}, {}, q("genel"), {}, Deger{{"renk", "mavi"}}); }),
              "Bilinmeyen kayıt alanı: renk");
    const Deger c = yeni_kayit(q(" Acme "), q(" AB 1 "), q("kontaktor"), q(" t "), Deger{{"seri", " S "}});
    EXPECT_EQ(c["uretici"], "Acme");
    EXPECT_EQ(c["siparis_no"], "AB 1");
    EXPECT_EQ(c["tanim"], "t");
    EXPECT_EQ(c["seri"], " S ");

    const Anahtar acme{q("acme"), q("AB1234")};
    EXPECT_EQ(anahtar(q(" Acme "), q("AB-12.3/4")), acme);
    EXPECT_EQ(anahtar(q("ACME"), q("ab 1234")), acme);
    EXPECT_NE(anahtar(q("Acme AG"), q("1")), anahtar(q("AcmeAG"), q("1")));
    // Full folding and upper case: ß, the dotted capital İ, the dotless ı.
    EXPECT_EQ(anahtar(q("Straße"), q("maß")), (Anahtar{q("strasse"), q("MASS")}));
    EXPECT_EQ(anahtar(q("İz"), q("ı")).first, q("i\u0307z"));
    EXPECT_EQ(anahtar(q("İz"), q("ı")).second, q("I"));
    EXPECT_EQ(anahtar(Deger("x"), Deger(1234)).second, q("1234"));
    EXPECT_EQ(anahtar(q("a_b"), q("1_2,3+4–5")).second, q("1_2,3+4–5"));
}

TEST(KatalogKaydi, DenetleTarihVeEtiketler) {
    auto uyar = [](const char* tur, Deger d) { return denetle(Deger{{"tur", tur}, {"degerler", d}}); };
    EXPECT_TRUE(uyar("kontaktor", {{"ana_kontak", 4}}).isEmpty());
    EXPECT_EQ(uyar("kontaktor", {{"ana_kontak", 5}}),
              QStringList{q("Ana kontak sayısı: 5 adet olağandışı (beklenen 1–4 adet) — sayı biçimini ve birimi denetleyin")});
    EXPECT_EQ(uyar("kontaktor", {{"ana_kontak", "3"}}), QStringList{q("Ana kontak sayısı: '3' sayı değil")});
    EXPECT_EQ(uyar("servo_motor", {{"J", 127000}}),
              QStringList{q("Atalet momenti: 127000 kg·m² olağandışı (beklenen 1e-08–100 kg·m²) — sayı biçimini ve "
                            "birimi denetleyin")});
    EXPECT_EQ(uyar("asenkron_motor", {{"cos_fi", 2.0}}),
              QStringList{q("Güç katsayısı cos φ: 2 olağandışı (beklenen 0,1–1 ) — sayı biçimini ve birimi denetleyin")});
    EXPECT_EQ(uyar("reduktor", {{"M2_anma", 0.0}}).value(0).contains(q("beklenen 0,01–1e+06 Nm")), true);
    EXPECT_TRUE(uyar("kontaktor", {{"montaj", "x"}, {"boy", -5}, {"ip", 5}}).isEmpty());
    EXPECT_TRUE(denetle(Deger{{"tur", "genel"}}).isEmpty());

    EXPECT_EQ(tarih_metni(q("2024-07-09")), q("09.07.2024"));
    EXPECT_EQ(tarih_metni(q("2024-13-45")), q("45.13.2024"));
    EXPECT_EQ(tarih_metni(q("9.7.2024")), q("9.7.2024"));
    EXPECT_EQ(tarih_metni(q("2024-07-09T10:00")), q("2024-07-09T10:00"));
    EXPECT_EQ(tarih_metni(std::nullopt), QString());
    EXPECT_EQ(bugun().size(), 10);
    EXPECT_EQ(kucuk(q("İI")), q("iı"));
    EXPECT_EQ(kucuk(q("IĞDIR")), q("ığdır"));

    EXPECT_EQ(tel_etiketi(q("tel|1.5|koyu mavi")), q("1,5 mm² koyu mavi"));
    EXPECT_EQ(tel_etiketi(q("tel|1.5|")), q("1,5 mm²"));
    EXPECT_EQ(tel_etiketi(q("tel|4x1.5|mavi")), q("4x1,5 mm² mavi"));
    EXPECT_EQ(tel_etiketi(q("hortum|6.5x4")), q("Hortum 6.5x4"));
    EXPECT_EQ(tel_etiketi(QString()), QString());
    EXPECT_EQ(tel_etiketi(q("düz")), q("düz"));
    const std::vector<std::pair<const char*, bool>> cok{{"4x1,5", true},   {"4 X 1,5", true}, {"10x2x0,75", true},
                                                        {"1,5 mm²", false}, {"3G1,5", false}, {"6-4", false},
                                                        {"", false},        {"Ø8/6", true}};
    for (const auto& [k, b] : cok) EXPECT_EQ(cok_damarli_mi(q(k)), b) << k;
}

// ---- File format and atomic write ------------------------------------------------------------

TEST(KatalogDosyasi, DenetimVeOkuma) {
    Ortam o;
    struct Durum {
        const char* metin;
        const char* ileti;  // after the path where one follows
    };
    const QString y = o.yol("k.json");
    const std::vector<std::pair<QByteArray, std::string>> durumlar{
        {R"({"bicim": "baska-1"})", "Bu dosya TESMAR DRAVON firma kataloğu değil (baska-1)"},
        {R"({"urun": "x"})", "Bu dosya TESMAR DRAVON firma kataloğu değil (None)"},
        {R"({"bicim": null})", "Bu dosya TESMAR DRAVON firma kataloğu değil (None)"},
        {R"([1, 2])", "Bu dosya TESMAR DRAVON firma kataloğu değil (liste)"},
        {R"({"bicim": "dv-katalog-1", "kayitlar": {}})",
         "Katalog dosyası bozuk (kayıtlar liste değil): " + y.toStdString()},
        {R"({"bicim": "dv-katalog-1", "kayitlar": null})",
         "Katalog dosyası bozuk (kayıtlar liste değil): " + y.toStdString()},
    };
    for (const auto& [metin, ileti] : durumlar) {
        yaz(y, metin);
        EXPECT_EQ(hata_iletisi([&] { _dosya(y); }), ileti) << metin.constData();
    }
    yaz(y, "\xEF\xBB\xBF{\"bicim\": \"dv-katalog-1\"}");
    EXPECT_EQ(hata_iletisi([&] { _dosya(y); }).rfind("Katalog okunamadı: " + y.toStdString() + " (", 0), 0u);
    yaz(y, R"({"bicim": "dv-katalog-1", "urun": "X", "aciklama": 0})");
    EXPECT_EQ(_dosya(y)["kayitlar"], Deger::array());
    const DosyaIcerigi d = dosya_oku(y);
    EXPECT_EQ(d.ust, (Deger{{"urun", "X"}, {"surum", ""}, {"aciklama", ""}}));
    EXPECT_EQ(hata_iletisi([&] { dosya_oku(o.d.path()); }), "Dosya bulunamadı: " + o.d.path().toStdString());

    // The written layout: one-space indent, raw UTF-8, no final line end.
    const QString z = o.yol("a/b/c.json");
    _yaz_atomik(z, Deger{{"a", "ğ"}, {"b", Deger::array()}, {"c", Deger::object()}, {"d", Deger{1}}});
    QFile f(z);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\n \"a\": \"ğ\",\n \"b\": [],\n \"c\": {},\n \"d\": [\n  1\n ]\n}"));
    EXPECT_EQ(QDir(o.yol("a/b")).entryList(QDir::Files | QDir::Hidden), QStringList{q("c.json")});
}

TEST(KatalogDosyasi, YerVeAyarlar) {
    Ortam o;
    const QString varsayilan = o.yol("TesmarDravon/firma_katalogu.json");
    EXPECT_EQ(_yer(), o.yol("TesmarDravon"));
    EXPECT_EQ(varsayilan_yol(), varsayilan);
    qputenv("ZQ_DV_KATALOG", "");
    EXPECT_EQ(varsayilan_yol(), varsayilan);
    {
        OrtamKoru ev{"HOME"};
        qputenv("LOCALAPPDATA", "");
        qputenv("HOME", o.yol("ev").toUtf8());
        EXPECT_EQ(_yer(), o.yol("ev/TesmarDravon"));
        qputenv("LOCALAPPDATA", o.d.path().toUtf8());
    }
    const QString ayar = o.yol("TesmarDravon/ayarlar.json");
    yaz(ayar, R"({"katalog": ""})");
    EXPECT_EQ(varsayilan_yol(), varsayilan);
    yaz(ayar, "bozuk");
    EXPECT_EQ(varsayilan_yol(), varsayilan);
    ayar_yaz(q("/yok/k.json"));
    EXPECT_EQ(_ayarlar(), (Deger{{"katalog", "/yok/k.json"}}));
    EXPECT_EQ(varsayilan_yol(), q("/yok/k.json"));
    yaz(ayar, R"({"dil": "tr", "katalog": "eski", "z": [1]})");
    ayar_yaz(q("yeni.json"));
    EXPECT_EQ(_ayarlar(), (Deger{{"dil", "tr"}, {"katalog", "yeni.json"}, {"z", {1}}}));
    qputenv("ZQ_DV_KATALOG", "/ortam/k.json");
    ayar_yaz(q("b.json"));
    EXPECT_EQ(_ayarlar()["katalog"], "b.json");
    EXPECT_EQ(varsayilan_yol(), q("/ortam/k.json"));
    // A missing data folder is made by the first write.
    QDir(o.yol("TesmarDravon")).removeRecursively();
    ayar_yaz(q("c.json"));
    EXPECT_EQ(_ayarlar()["katalog"], "c.json");
}

// ---- Maker catalogues --------------------------------------------------------------------------

QByteArray uretici_dosyasi(const char* kayitlar, const char* ust = R"({"ad": "ACME", "alindi": "2024-07-09"})") {
    return QByteArray(R"({"bicim": "dv-katalog-1", "uretici_verisi": )") + ust + R"(, "kayitlar": )" + kayitlar + "}";
}

TEST(UreticiKatalogu, OkumaSirasiVeUyarilar) {
    Ortam o;
    const QString y = o.yol("u");
    yaz(y + q("/B.json"), uretici_dosyasi(R"([{"uretici": "Acme", "siparis_no": "X-1", "tanim": "B"}])", "null"));
    yaz(y + q("/a.json"), uretici_dosyasi(R"([{"uretici": "ACME", "siparis_no": "x1", "tanim": "a", "fiyat": 5, "para": "TL"},
        {"uretici": "Acme", "siparis_no": 1234}, 7, {"siparis_no": "  "}, {"siparis_no": "Z", "tur": "motor"},
        {"siparis_no": "D", "degerler": null}, {"siparis_no": "T", "tur": ["x"]}])"));
    yaz(y + q("/A.JSON"), uretici_dosyasi(R"([{"uretici": "Acme", "siparis_no": "X1", "tanim": "A"}])"));
    yaz(y + q("/c.json"), R"({"bicim": "baska"})");
    yaz(y + q("/d.json"), R"({"bicim": "dv-katalog-1"})");
    yaz(y + q("/a.json.bak"), "bozuk");
    const UreticiKatmani k = uretici_kataloglari(y);
    // A.JSON, B.json, a.json: the last one read wins record and label.
    const KayitPtr* x1 = k.kayitlar.bul({q("acme"), q("X1")});
    ASSERT_TRUE(x1);
    EXPECT_EQ((**x1)["tanim"], "a");
    EXPECT_TRUE((**x1)["fiyat"].is_null());
    EXPECT_EQ((**x1)["para"], "");
    EXPECT_EQ((**x1)["uretici"], "ACME");
    EXPECT_EQ(k.etiketler.value({q("acme"), q("X1")}), q("Üretici verisi · ACME · 09.07.2024"));
    ASSERT_TRUE(k.kayitlar.bul({q("acme"), q("1234")}));
    EXPECT_EQ((**k.kayitlar.bul({q("acme"), q("1234")}))["tur"], "genel");
    EXPECT_EQ(k.kayitlar.size(), 2u);
    EXPECT_EQ(k.uyarilar, (QStringList{q("a.json: kayıt atlandı (kayıt bir nesne değil)"),
                                       q("a.json: kayıt atlandı (tür ya da sipariş no geçersiz)"),
                                       q("a.json: kayıt atlandı (tür ya da sipariş no geçersiz)"),
                                       q("a.json: kayıt atlandı (değerler / kaynak bozuk)"),
                                       q("a.json: kayıt atlandı (tür ya da sipariş no geçersiz)"),
                                       q("c.json: Bu dosya TESMAR DRAVON firma kataloğu değil (baska)")}));
    EXPECT_EQ(uretici_etiketi(Deger::object()), q("Üretici verisi"));
    EXPECT_EQ(uretici_etiketi(Deger{{"alindi", "dün"}}), q("Üretici verisi · dün"));

    // An empty folder text or a missing folder: nothing, no warning.
    EXPECT_EQ(uretici_kataloglari(QString()).kayitlar.size(), 0u);
    EXPECT_TRUE(uretici_kataloglari(o.yol("yok")).uyarilar.isEmpty());
    qputenv("ZQ_DV_URETICI", "");
    EXPECT_EQ(uretici_yeri(), QString());
    qunsetenv("ZQ_DV_URETICI");
    EXPECT_TRUE(uretici_yeri().endsWith(q("/dv/veri/uretici")));
}

TEST(UreticiKatalogu, GonderilenKlasor) {
    const UreticiKatmani k = uretici_kataloglari(QStringLiteral(TD_KAYNAK_KOKU "/dv/veri/uretici"));
    EXPECT_TRUE(k.uyarilar.isEmpty()) << k.uyarilar.join(u'\n').toStdString();
    EXPECT_GE(k.kayitlar.size(), 898u);
    for (const auto& o : k.kayitlar) {
        EXPECT_TRUE((*o.kayit)["fiyat"].is_null());
        // The shipped values lie inside their ranges.
        EXPECT_TRUE(denetle(*o.kayit).isEmpty()) << denetle(*o.kayit).join(u' ').toStdString();
    }
}

// ---- The catalogue file and saving with merge ------------------------------------------------------

Katalog::Okunan diskte(const QString& yol) { return Katalog(yol)._oku(); }

TEST(KatalogDeposu, AcmaKaydetmeVeSira) {
    Ortam o;
    const QString y = o.yol("k/firma.json");
    Katalog k = Katalog::ac(y);
    EXPECT_FALSE(k.degisti());
    EXPECT_FALSE(QFile::exists(y));
    EXPECT_EQ(k.kaydet(), 0);
    EXPECT_TRUE(QFile::exists(y));
    EXPECT_EQ(k.kaydet(), 0);

    yaz(y, R"({"bicim": "dv-katalog-1", "kayitlar": [
        {"uretici": "beta", "siparis_no": "B-2"},
        {"uretici": "Alfa", "siparis_no": "z", "ek": true},
        {"uretici": "BETA", "siparis_no": "b2", "tanim": "sonraki"},
        {"uretici": "Beta", "siparis_no": "A1"}, 5],
        "tel_eslemesi": {"tel|1.5|": {"uretici": "Alfa", "siparis_no": "z"}, "tel|2.5|": {"siparis_no": ""},
                         "hortum|8": 3}})");
    k = Katalog::ac(y);
    EXPECT_EQ(k.kayitlar.size(), 3u);
    EXPECT_EQ((**k.kayitlar.bul({q("beta"), q("B2")}))["tanim"], "sonraki");
    EXPECT_EQ(k.okuma_uyarilari.size(), 1);
    EXPECT_EQ(k.tel_eslemesi, (Deger{{"tel|1.5|", {{"uretici", "Alfa"}, {"siparis_no", "z"}}}}));
    EXPECT_EQ(k.kaydet(), 0);
    const Deger d = _dosya(y);
    EXPECT_EQ(d["bicim"], "dv-katalog-1");
    EXPECT_EQ(d["urun"], "TESMAR DRAVON");
    EXPECT_EQ(d["surum"], "0.1.3");
    std::vector<std::string> sira;
    for (const Deger& r : d["kayitlar"]) sira.push_back(r["siparis_no"].get<std::string>());
    EXPECT_EQ(sira, (std::vector<std::string>{"z", "A1", "b2"}));
    EXPECT_EQ(d["kayitlar"][0]["ek"], true);  // a field of its own survives
    EXPECT_EQ(d["kayitlar"][0]["kaynak"]["alindi"], "");
    k.tel_esle(q("tel|1.5|"), {}, {});
    k.kaydet();
    EXPECT_FALSE(_dosya(y).contains("tel_eslemesi"));
}

TEST(KatalogDeposu, BaskaProgramlaBirlesme) {
    Ortam o;
    const QString y = o.yol("firma.json");
    Katalog ilk(y);
    for (const char* no : {"X", "Y", "Z"}) ilk.ekle(K("acme", no, {{"tanim", "eski"}}));
    ilk.kaydet();

    Katalog biz = Katalog::ac(y);
    Katalog onlar = Katalog::ac(y);
    for (const char* no : {"N1", "N2", "N3"}) onlar.ekle(K("acme", no));
    onlar.ekle(K("acme", "X", {{"tanim", "onlarınki"}}));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(onlar.kaydet(), 0);

    biz.ekle(K("acme", "Y", {{"tanim", "bizimki"}}));
    biz.sil({q("acme"), q("Z")});
    EXPECT_EQ(biz.kaydet(), 3);
    const auto disk = diskte(y);
    EXPECT_EQ(disk.kayitlar.size(), 5u);
    EXPECT_EQ((**disk.kayitlar.bul({q("acme"), q("X")}))["tanim"], "onlarınki");
    EXPECT_EQ((**disk.kayitlar.bul({q("acme"), q("Y")}))["tanim"], "bizimki");
    EXPECT_FALSE(disk.kayitlar.bul({q("acme"), q("Z")}));
    EXPECT_EQ(biz.kayitlar.size(), 5u);
    EXPECT_FALSE(biz.degisti());

    // They delete Y, which we change: written again. They change N1, which we delete: stays deleted.
    onlar = Katalog::ac(y);
    biz = Katalog::ac(y);
    onlar.sil({q("acme"), q("Y")});
    onlar.ekle(K("acme", "N1", {{"tanim", "değişti"}}));
    onlar.tel_esle(q("tel|1|"), q("acme"), q("N2"));
    onlar.kaydet();
    biz.ekle(K("acme", "Y", {{"tanim", "yine"}}));
    biz.sil({q("acme"), q("N1")});
    biz.tel_esle(q("tel|2|"), q("acme"), q("N3"));
    EXPECT_EQ(biz.kaydet(), 0);
    const auto disk2 = diskte(y);
    EXPECT_EQ((**disk2.kayitlar.bul({q("acme"), q("Y")}))["tanim"], "yine");
    EXPECT_FALSE(disk2.kayitlar.bul({q("acme"), q("N1")}));
    EXPECT_EQ(disk2.tel_eslemesi.size(), 2u);

    // Saving under another path that holds a catalogue keeps its other records.
    const QString z = o.yol("diger.json");
    Katalog diger(z);
    diger.ekle(K("beta", "Q"));
    diger.tel_esle(q("tel|9|"), q("beta"), q("Q"));
    diger.kaydet();
    EXPECT_EQ(biz.kaydet(z), 1);
    EXPECT_EQ(diskte(z).kayitlar.size(), biz.kayitlar.size());
    EXPECT_TRUE(diskte(z).tel_eslemesi.contains("tel|9|"));
}

TEST(KatalogDeposu, YazilamayanKlasorVeBozukDosya) {
    Ortam o;
    const QString y = o.yol("salt/firma.json");
    QDir().mkpath(o.yol("salt"));
    Katalog k(y);
    k.ekle(K("acme", "1"));
    QFile::setPermissions(o.yol("salt"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (::geteuid() != 0) {
        EXPECT_THROW(k.kaydet(), std::exception);
        EXPECT_TRUE(k.degisti());
        EXPECT_EQ(QDir(o.yol("salt")).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }
    QFile::setPermissions(o.yol("salt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(k.kaydet(), 0);
    EXPECT_FALSE(k.degisti());

    // A file broken by another program: the save refuses and keeps our changes.
    k.ekle(K("acme", "2"));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    yaz(y, "bozuk");
    EXPECT_EQ(hata_iletisi([&] { k.kaydet(); }).rfind("Katalog okunamadı: ", 0), 0u);
    EXPECT_TRUE(k.degisti());
    EXPECT_EQ(k.kayitlar.size(), 2u);
}

// Two programs of ours on one file: each saves its own records in a loop.
// The child is this test program run again with the catalogue and a prefix.
TEST(KatalogDeposu, IkiProgramAyniAnda) {
    if (qEnvironmentVariableIsSet("ZQ_TEST_KATALOG_COCUK")) GTEST_SKIP();
    Ortam o;
    const QString y = o.yol("ortak.json");
    const QString program = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    auto baslat = [&](const char* on, int n) {
        auto* p = new QProcess;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(q("ZQ_TEST_KATALOG_COCUK"), y + u'|' + q(on) + u'|' + QString::number(n));
        e.insert(q("ZQ_DV_URETICI"), QString());
        p->setProcessEnvironment(e);
        p->start(program, {q("--gtest_filter=KatalogCocuk.Kaydet")});
        return p;
    };
    // In turn, then both at once.
    for (const char* on : {"sira-a", "sira-b"}) {
        std::unique_ptr<QProcess> p(baslat(on, 10));
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    std::unique_ptr<QProcess> a(baslat("a", 40)), b(baslat("b", 40));
    ASSERT_TRUE(a->waitForFinished(120000));
    ASSERT_TRUE(b->waitForFinished(120000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardOutput().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardOutput().toStdString();
    const auto disk = diskte(y);
    EXPECT_EQ(disk.kayitlar.size(), 100u);
    for (const char* on : {"a", "b"})
        for (int i = 0; i < 40; ++i)
            EXPECT_TRUE(disk.kayitlar.bul(anahtar(q("Firma"), q(on) + u'-' + QString::number(i)))) << on << i;
    EXPECT_FALSE(QFile::exists(y + q(".kilit")));
}

TEST(KatalogCocuk, Kaydet) {
    const QString is = qEnvironmentVariable("ZQ_TEST_KATALOG_COCUK");
    if (is.isEmpty()) GTEST_SKIP();
    const QStringList p = is.split(u'|');
    for (int i = 0; i < p[2].toInt(); ++i) {
        Katalog k = Katalog::ac(p[0]);
        k.ekle(Deger{{"uretici", "Firma"}, {"siparis_no", (p[1] + u'-' + QString::number(i)).toStdString()}});
        k.kaydet();
    }
}

// ---- Record operations -----------------------------------------------------------------------------

TEST(KatalogIslemleri, EkleGuncelleVeBirlestir) {
    Ortam o;
    Katalog k(o.yol("k.json"));
    const Deger r = K("Acme", "A-1", {{"tanim", "ilk"}, {"seri", "S"}, {"fiyat", 10}, {"degerler", {{"ac3_akim", 9}}}});
    EXPECT_EQ(k.ekle(r).first, q("eklendi"));
    EXPECT_EQ(k.ekle(r, false).first, q("atlandı"));
    EXPECT_EQ(hata_iletisi([&] { k.ekle(Deger{{"uretici", "x"}}); }), "Sipariş numarası boş olamaz");
    EXPECT_EQ(hata_iletisi([&] { k.ekle(Deger{{"siparis_no", "x"}, {"tur", "motor"}}); }),
              "Bilinmeyen malzeme türü: motor");
    // Empty texts and a missing price keep the stored ones; a price of 0 replaces.
    const auto [d, a] = k.ekle(K("ACME", "a1", {{"tanim", ""}, {"fiyat", nullptr}, {"degerler", {{"ac1_akim", 20}}}}));
    EXPECT_EQ(d, q("güncellendi"));
    const Deger& s = *k.kayit(a);
    EXPECT_EQ(s["tanim"], "ilk");
    EXPECT_EQ(s["seri"], "S");
    EXPECT_EQ(s["fiyat"], 10);
    EXPECT_EQ(s["degerler"], (Deger{{"ac3_akim", 9}, {"ac1_akim", 20}}));
    EXPECT_EQ(s["uretici"], "ACME");
    k.ekle(K("acme", "A1", {{"fiyat", 0}}));
    EXPECT_EQ((*k.kayit(a))["fiyat"], 0);
    // Another type without the marker: the incoming values alone.
    k.ekle(K("acme", "A1", {{"tur", "kesici"}, {"degerler", {{"kutup", 3}}}}));
    EXPECT_EQ((*k.kayit(a))["degerler"], (Deger{{"kutup", 3}}));
    // With the marker: the stored type stays; only same-unit fields of both types come.
    k.ekle(K("acme", "A1", {{"tur", "kontaktor"}, {"_tur_varsayilan", true},
                            {"degerler", {{"guc_kaybi", 4}, {"ac3_akim", 9}, {"genislik", 45}}}}));
    EXPECT_EQ((*k.kayit(a))["tur"], "kesici");
    EXPECT_EQ((*k.kayit(a))["degerler"], (Deger{{"kutup", 3}, {"guc_kaybi", 4}, {"genislik", 45}}));
    EXPECT_FALSE(k.kayit(a)->contains("_tur_varsayilan"));

    // Merging: counts, bad elements, "aynı" restores the change sets.
    k.kaydet();
    const Deger gelen = Deger::array({
        7, "metin", K("acme", "A1", {{"tur", "kesici"}}), K("", ""), K("b", "B", {{"degerler", Deger::array()}}),
        K("Yeni", "N", {{"degerler", {{"ana_kontak", 9}}}}), Deger{{"tur", "genel"}},
    });
    EXPECT_EQ(k.birlestir_plani(gelen),
              (Deger{{"eklendi", 1}, {"güncellendi", 0}, {"aynı", 1}, {"atlandı", 0}, {"hatalı", 5}}));
    EXPECT_FALSE(k.degisti());
    const auto [sayac, uyarilar] = k.birlestir(gelen);
    EXPECT_EQ(sayac, (Deger{{"eklendi", 1}, {"güncellendi", 0}, {"aynı", 1}, {"atlandı", 0}, {"hatalı", 5}}));
    EXPECT_EQ(uyarilar, (QStringList{q("Kayıt okunamadı: 7"), q("Kayıt okunamadı: metin"),
                                     q("?: Sipariş numarası boş olamaz"), q("b B: değerler / kaynak bozuk"),
                                     q("Yeni N: Ana kontak sayısı: 9 adet olağandışı (beklenen 1–4 adet) — sayı "
                                       "biçimini ve birimi denetleyin"),
                                     q("?: Sipariş numarası boş olamaz")}));
    EXPECT_EQ(k._degisen, (QSet<Anahtar>{anahtar(q("Yeni"), q("N"))}));
}

TEST(KatalogIslemleri, UreticiKatmaniIleIslemler) {
    Ortam o;
    const QString u = o.yol("u");
    yaz(u + q("/m.json"), uretici_dosyasi(
                              R"([{"uretici": "Mak", "siparis_no": "M-1", "tur": "kontaktor", "tanim": "makerın",
                                   "degerler": {"ac3_akim": 9}}])"));
    qputenv("ZQ_DV_URETICI", u.toUtf8());
    Katalog k = Katalog::ac(o.yol("k.json"));
    const Anahtar m = anahtar(q("mak"), q("M1"));
    EXPECT_TRUE(k.salt_okunur(m));
    EXPECT_EQ(k.etiket(m), q("Üretici verisi · ACME · 09.07.2024"));
    EXPECT_EQ(hata_iletisi([&] { k.sil(m); }), "Kayıt yok");
    EXPECT_EQ(k.bul(q(" MAK "), q("m/1"))->at("tanim"), "makerın");
    // A record equal to the maker record: "aynı", the user catalogue gains nothing.
    const Deger ayni = **k.uretici.bul(m);
    EXPECT_EQ(k.birlestir(Deger::array({ayni})).sayac["aynı"], 1);
    EXPECT_EQ(k.kayitlar.size(), 0u);
    EXPECT_FALSE(k.degisti());
    // Update of a maker-only key: a user record with the maker's values plus ours.
    k.ekle(K("Mak", "M1", {{"degerler", {{"ac1_akim", 20}}}}));
    EXPECT_FALSE(k.salt_okunur(m));
    EXPECT_EQ(k.etiket(m), QString());
    EXPECT_EQ((*k.kayit(m))["degerler"], (Deger{{"ac3_akim", 9}, {"ac1_akim", 20}}));
    EXPECT_EQ((*k.kayit(m))["tanim"], "makerın");
    EXPECT_EQ(k.tum().size(), 1u);
    EXPECT_EQ(hata_iletisi([&] { k.kopyala(m); }), "Bu kayıt zaten sizin kataloğunuzda");
    // Deleted again, the maker record shows; merging its equal keeps the deletion.
    k.sil(m);
    EXPECT_TRUE(k.salt_okunur(m));
    k.birlestir(Deger::array({ayni}));
    EXPECT_TRUE(k._silinen.contains(m));
    EXPECT_EQ(k.kopyala(m), m);
    EXPECT_EQ(*k.kayit(m), ayni);
    EXPECT_TRUE(k._degisen.contains(m));
}

// ---- Search and wire mapping -------------------------------------------------------------------

TEST(KatalogArama, SiraVeEslesme) {
    Ortam o;
    Katalog k(o.yol("k.json"));
    k.ekle(Deger{{"uretici", "Zeta"}, {"siparis_no", "9-A"}, {"tur", "iletken"}, {"tanim", "KIRMIZI tel"}});
    k.ekle(Deger{{"uretici", "Zeta"}, {"siparis_no", "10-B"}, {"tur", "iletken"}});
    k.ekle(Deger{{"uretici", "Siemens"}, {"siparis_no", "3RT"}, {"tur", "kontaktor"}, {"tanim", "Kontaktör"}});
    k.ekle(Deger{{"uretici", "Klemsan"}, {"siparis_no", "K-1"}, {"tur", "genel"}, {"not", "ısıya dayanıklı"}});
    auto uretici_no = [](const std::vector<const Deger*>& l) {
        QStringList s;
        for (const Deger* r : l) s << q(r->at("uretici").get<std::string>().c_str()) + u' ' +
                                          q(r->at("siparis_no").get<std::string>().c_str());
        return s;
    };
    EXPECT_EQ(uretici_no(k.ara()), (QStringList{q("Klemsan K-1"), q("Siemens 3RT"), q("Zeta 10-B"), q("Zeta 9-A")}));
    EXPECT_EQ(uretici_no(k.ara(q("kablo"))), (QStringList{q("Zeta 10-B"), q("Zeta 9-A")}));
    EXPECT_EQ(uretici_no(k.ara(q("9A"))), QStringList{q("Zeta 9-A")});
    EXPECT_EQ(uretici_no(k.ara(q("kırmızı"))), QStringList{q("Zeta 9-A")});
    EXPECT_EQ(uretici_no(k.ara(q("kirmizi"))), QStringList{q("Zeta 9-A")});
    EXPECT_EQ(uretici_no(k.ara(q("tel zeta"))), uretici_no(k.ara(q("zeta kablo"))));
    EXPECT_EQ(uretici_no(k.ara(q("ISI"))), QStringList{q("Klemsan K-1")});
    EXPECT_EQ(uretici_no(k.ara({}, q("kontaktor"))), QStringList{q("Siemens 3RT")});
    EXPECT_EQ(uretici_no(k.ara({}, std::nullopt, true)), QStringList{q("Klemsan K-1")});
    EXPECT_TRUE(k.ara(q("yok böyle")).empty());
}

TEST(TelEslemesi, EsleVeOneriler) {
    Ortam o;
    Katalog k(o.yol("k.json"));
    auto iletken = [&](const char* u, const char* no, Deger kesit, const char* renk) {
        Deger d{{"kesit", kesit}};
        if (renk) d["renk"] = renk;
        k.ekle(Deger{{"uretici", u}, {"siparis_no", no}, {"tur", "iletken"}, {"degerler", d}});
    };
    auto hortum = [&](const char* no, std::optional<double> dis, std::optional<double> ic) {
        Deger d = Deger::object();
        if (dis) d["dis_cap"] = *dis;
        if (ic) d["ic_cap"] = *ic;
        k.ekle(Deger{{"uretici", "MERT"}, {"siparis_no", no}, {"tur", "hortum"}, {"degerler", d}});
    };
    iletken("Yabancı", "S1", 1.5, "Siyah");
    iletken("Öznur Kablo", "S2", 1.5, nullptr);
    iletken("Öznur Kablo", "M1", 1.5, "mavi");
    iletken("Öznur Kablo", "T1", "1,5", "siyah");
    iletken("Öznur Kablo", "D1", 1.5, "-");
    iletken("Siemens", "S3", 1.5, " siyah ");
    hortum("H86", 8, 6);
    hortum("H85", 8, 5);
    hortum("H8", 8, std::nullopt);
    hortum("H6", std::nullopt, 6);
    auto nolar = [&](const char* a) {
        QStringList s;
        for (const Deger* r : k.tel_onerileri(q(a))) s << q(r->at("siparis_no").get<std::string>().c_str());
        return s;
    };
    // Domestic first, then foreign of the register, then others.
    EXPECT_EQ(nolar("tel|1.5|siyah"), (QStringList{q("S2"), q("S3"), q("S1")}));
    EXPECT_EQ(nolar("tel|1.5|"), (QStringList{q("D1"), q("M1"), q("S2"), q("S3"), q("S1")}));
    EXPECT_EQ(nolar("tel|4x1.5|mavi"), QStringList());
    EXPECT_EQ(nolar("hortum|8"), (QStringList{q("H8"), q("H85"), q("H86")}));
    EXPECT_EQ(nolar("hortum|8x6"), QStringList{q("H86")});
    EXPECT_EQ(nolar("hortum|6"), QStringList{q("H6")});

    k.kaydet();
    EXPECT_EQ(hata_iletisi([&] { k.tel_esle(QString(), q("a"), q("b")); }),
              "Tel anahtarı boş (kesiti / çapı olmayan tel eşlenmez)");
    EXPECT_FALSE(k.degisti());
    k.tel_esle(q("tel|1.5|siyah"), q("öznur kablo "), q("s-2"));
    EXPECT_TRUE(k.degisti());
    EXPECT_EQ(k.tel_eslemesi["tel|1.5|siyah"]["uretici"], "öznur kablo ");
    EXPECT_EQ(k.tel_kaydi(q("tel|1.5|siyah"))->at("siparis_no"), "S2");
    EXPECT_EQ(k.tel_kaydi(q("tel|9|")), nullptr);
    k.sil(anahtar(q("Öznur Kablo"), q("S2")));
    EXPECT_EQ(k.tel_kaydi(q("tel|1.5|siyah")), nullptr);
    k.kaydet();
    k.tel_esle(q("tel|7|"), {}, {});
    EXPECT_TRUE(k.degisti());
}

}  // namespace
