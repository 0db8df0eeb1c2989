// Idea-folder hand-over: reading the need notes, listing and proposing project
// files, finding a project's idea folder, and the drive-sizing suggestions.
#include "dv/devir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv::devir;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

Notlar notlar(const QByteArray& icerik) {
    QTemporaryDir tmp;
    yaz(devir_yolu(tmp.path()), icerik);
    return oku(tmp.path());
}

}  // namespace

TEST(Devir, DosyaYokVeBozuk) {
    QTemporaryDir tmp;
    Notlar n = oku(tmp.path());
    EXPECT_FALSE(n.var);
    EXPECT_TRUE(n.uyari.isEmpty());
    EXPECT_EQ(n.yol, tmp.path() + q("/devir/dravon.json"));
    QDir().mkpath(devir_yolu(tmp.path()));  // a folder of that name counts as no file
    n = oku(tmp.path());
    EXPECT_FALSE(n.var);
    EXPECT_TRUE(n.uyari.isEmpty());

    n = notlar("{\"bicim\": 1,");
    EXPECT_FALSE(n.var);
    EXPECT_TRUE(n.uyari.startsWith(q("FEROLT'ın ihtiyaç dosyası okunamadı (dravon.json): "))) << n.uyari.toStdString();
    for (const char* kok : {"[1, 2]", "\"metin\"", "null"}) {
        n = notlar(kok);
        EXPECT_FALSE(n.var);
        EXPECT_EQ(n.uyari, q("FEROLT'ın ihtiyaç dosyası tanınmadı (dravon.json)"));
    }
}

TEST(Devir, BicimUyarilari) {
    for (const char* b : {"", "\"bicim\": 1.0,", "\"bicim\": \"1\",", "\"bicim\": true,"}) {
        const Notlar n = notlar(QByteArray("{") + b + "\"kaynak\": \" FEROLT \"}");
        EXPECT_TRUE(n.var);
        EXPECT_EQ(n.bicim, std::nullopt) << b;
        EXPECT_EQ(n.uyari, q("FEROLT dosyasında biçim numarası yok; okunabilen alanlar gösteriliyor"));
        EXPECT_EQ(n.kaynak, q("FEROLT"));
    }
    Notlar n = notlar("{\"bicim\": 2}");
    EXPECT_EQ(n.bicim, 2);
    EXPECT_EQ(n.uyari, q("Daha yeni FEROLT dosyası (biçim 2; bu program 1'i tanıyor) — okunabilen alanlar gösteriliyor"));
    for (const char* b : {"1", "0", "-3"}) {
        n = notlar(QByteArray("{\"bicim\": ") + b + "}");
        EXPECT_TRUE(n.uyari.isEmpty()) << b;
    }
    // A byte-order mark is skipped.
    n = notlar("\xEF\xBB\xBF{\"bicim\": 1, \"sorular_surumu\": 3, \"fikir\": [1]}");
    EXPECT_TRUE(n.var);
    EXPECT_TRUE(n.uyari.isEmpty());
    EXPECT_TRUE(n.sorular_surumu.isEmpty());
    EXPECT_TRUE(n.kimlik.isEmpty());
}

TEST(Devir, Cevaplar) {
    const Notlar n = notlar(R"({"bicim": 1, "fikir": {"kimlik": "F-17", "baslik": "Pres"}, "cevaplar": [
        {"soru": "yuk", "metin": "   ", "deger": null},
        {"soru": "yuk", "metin": "", "deger": 80, "birim": " kg "},
        {"soru": "hiz", "metin": "", "deger": true},
        {"soru": "butce", "metin": "1 milyon"},
        {"soru": "teslim", "metin": "Mart"},
        {"metin": "serbest"},
        {"soru": "strok", "metin": "uzun", "deger": -0.5e-3},
        7
    ]})");
    EXPECT_EQ(n.kimlik, q("F-17"));
    ASSERT_EQ(n.cevaplar.size(), 4u);
    EXPECT_EQ(n.cevaplar[0], (Cevap{q("yuk"), q("yuk"), {}, false, 80.0, q("kg")}));
    EXPECT_EQ(n.cevaplar[1], (Cevap{q("teslim"), q("teslim"), q("Mart"), false, std::nullopt, {}}));
    EXPECT_EQ(n.cevaplar[2], (Cevap{{}, q("Soru"), q("serbest"), false, std::nullopt, {}}));
    EXPECT_EQ(n.cevaplar[3].soru, q("strok"));
    EXPECT_TRUE(n.cevaplar[3].ilgili);
    EXPECT_EQ(n.cevaplar[3].deger, -0.0005);
}

TEST(Devir, ProjelerOnerilenYolFikirKlasoru) {
    QTemporaryDir tmp;
    const QString k = proje_klasoru(tmp.path());
    for (const char* ad : {"B.tdpr", "a.TDPR", ".kayit_x.tdpr", "c.tdpr.bak", ".KAYIT_y.tdpr"}) yaz(k + u'/' + q(ad), "{}");
    QDir().mkpath(k + q("/d.tdpr"));
    EXPECT_EQ(projeler(tmp.path()), (QStringList{k + q("/.KAYIT_y.tdpr"), k + q("/a.TDPR"), k + q("/B.tdpr")}));
    EXPECT_TRUE(projeler(tmp.path() + q("/yok")).isEmpty());

    const std::vector<std::pair<std::optional<QString>, const char*>> adlar{
        {q("Fikir: 12/3"), "Fikir 123"}, {q("  Çalışma İstasyonu. . "), "Çalışma İstasyonu"},
        {q("???"), "proje"}, {std::nullopt, "proje"}, {q(".ad"), ".ad"}, {q("CON"), "proje"},
        {q("nul.txt"), "proje"}, {q("Com7"), "proje"}, {q("LPT1.tdpr"), "proje"}, {q("COM10"), "COM10"},
        {q("CONSOL"), "CONSOL"}};
    for (const auto& [metin, beklenen] : adlar) EXPECT_EQ(dosya_adi(metin), q(beklenen));

    Notlar d;
    d.kimlik = q("F-17");
    EXPECT_EQ(onerilen_yol(q("/f/F"), &d), q("/f/F/dravon/F-17.tdpr"));
    d.kimlik.clear();
    EXPECT_EQ(onerilen_yol(q("/f/F/"), &d), q("/f/F/dravon/F.tdpr"));
    EXPECT_EQ(onerilen_yol(q("/"), nullptr), q("/dravon/proje.tdpr"));

    const QString fikir = tmp.path() + q("/F");
    const QString proje = fikir + q("/DRAVON/x.tdpr");
    EXPECT_EQ(fikir_klasoru(proje), std::nullopt);  // no need notes yet
    yaz(devir_yolu(fikir), "{}");
    EXPECT_EQ(fikir_klasoru(proje), fikir);
    EXPECT_EQ(fikir_klasoru(fikir + q("/x.tdpr")), std::nullopt);
    EXPECT_EQ(fikir_klasoru(q("")), std::nullopt);
    EXPECT_EQ(fikir_klasoru(std::nullopt), std::nullopt);
}

TEST(Devir, SayisalOnerilerVeCevapMetni) {
    auto cevap = [](const char* soru, std::optional<double> deger, const char* birim) {
        return Cevap{QString::fromUtf8(soru), QString::fromUtf8(soru), {}, true, deger, QString::fromUtf8(birim)};
    };
    Notlar d;
    d.cevaplar = {cevap("yuk", 80.0, "kg"),   cevap("yuk", 1.5, "KN"),     cevap("hiz", 0.2, "m / s"),
                  cevap("hiz", 12.0, "m/dk"), cevap("hiz", 900.0, "rpm"),  cevap("strok", 90.0, "°"),
                  cevap("strok", 250.0, ""),  cevap("strok", std::nullopt, "mm"), cevap("strok", 25.0, "inç"),
                  cevap("enerji", 5.0, "kW")};
    const auto hepsi = sayisal_oneriler(&d);
    ASSERT_EQ(hepsi.size(), 6u);
    EXPECT_EQ(hepsi[0], (Oneri{q("yuk"), q("yuk"), q("kutle"), 80.0, q("80 kg")}));
    EXPECT_EQ(hepsi[1], (Oneri{q("yuk"), q("yuk"), q("F_dis"), 1500.0, q("1,5 KN")}));
    EXPECT_EQ(hepsi[2].deger, 200.0);
    EXPECT_EQ(hepsi[2].kaynak, q("0,2 m / s"));
    EXPECT_EQ(hepsi[3].deger, 12 * 16.666666666666668);
    EXPECT_EQ(hepsi[4].alan, q("hiz"));
    EXPECT_EQ(hepsi[5].alan, q("yol"));
    EXPECT_EQ(sayisal_oneriler(&d, true).size(), 4u);
    EXPECT_EQ(sayisal_oneriler(&d, false).size(), 2u);
    EXPECT_TRUE(sayisal_oneriler(nullptr).empty());

    EXPECT_EQ(cevap_metni(Cevap{{}, {}, q("yaklaşık 80 kg"), false, 80.0, {}}), q("yaklaşık 80 kg"));
    EXPECT_EQ(cevap_metni(cevap("hiz", 0.2, "m/s")), q("0,2 m/s"));
    EXPECT_EQ(cevap_metni(cevap("hiz", 80.0, "")), q("80"));
    EXPECT_EQ(cevap_metni(cevap("hiz", std::nullopt, "")), q(""));
    EXPECT_EQ(cevap_metni(cevap("hiz", 1250000.0, "")), q("1,25e+06"));
    EXPECT_EQ(_sayi_metni(16.6666666), q("16,6667"));
    EXPECT_EQ(_sayi_metni(0.00001), q("1e-05"));
    EXPECT_EQ(_sayi_metni(100000.0), q("100000"));
}
