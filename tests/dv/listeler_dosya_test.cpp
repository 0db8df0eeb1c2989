// List files: CSV bytes and files, the workbook's number test, the workbook of
// a project, and the window's list output commands.
#include "dv/listeler.h"
#include "listeler_yapi.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <fstream>

namespace {

using namespace listeler_test;
namespace fs = std::filesystem;

std::string dosya(const fs::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(CsvMetni, BaytlarTirnakVeFormul) {
    Liste l;
    l.baslik = L({"No", "Metin"});
    l.satirlar = {Satir{std::int64_t(7), q("a;b")},       Satir{q("007"), q("dedi \"evet\"")},
                  Satir{q("-K1"), q("=M01-K1")},           Satir{q("=HYPERLINK(\"x\")"), q("+cmd|' /C calc'!A0")},
                  Satir{q("@SUM(A1)"), q("-2+3")},         Satir{q("satır\r\niki"), q("\t=1(")},
                  Satir{q(" boşluk "), q("Çığ")}};
    const std::string beklenen =
        "\xEF\xBB\xBF"
        "No;Metin\r\n"
        "7;\"a;b\"\r\n"
        "007;\"dedi \"\"evet\"\"\"\r\n"
        "-K1;=M01-K1\r\n"
        "\"'=HYPERLINK(\"\"x\"\")\";'+cmd|' /C calc'!A0\r\n"
        "'@SUM(A1);-2+3\r\n"
        "\"satır\r\niki\";'\t=1(\r\n"
        " boşluk ;Çığ\r\n";
    EXPECT_EQ(dv::listeler::csv_metni(l), beklenen);
}

TEST(CsvYaz, OnBesDosyaOnEkVeYerDegistirme) {
    QTemporaryDir d;
    const fs::path klasor = fs::path(d.path().toStdString()) / "alt" / "klasor";
    Proje p;
    const auto yollar = dv::listeler::csv_yaz(p, klasor);
    ASSERT_EQ(yollar.size(), 15u);
    EXPECT_EQ(yollar[0], klasor / "kablo_listesi.csv");
    EXPECT_EQ(yollar[7], klasor / "gc_listesi.csv");
    EXPECT_EQ(dosya(yollar[0]), "\xEF\xBB\xBFNo;Sayfa.sütun;Kaynak;Hedef;Kesit;Renk;Kablo;Damar\r\n");
    for (const auto& y : yollar) {
        const std::string b = dosya(y);
        EXPECT_EQ(b.rfind("\xEF\xBB\xBF", 0), 0u) << y;
        EXPECT_EQ(b.substr(b.size() - 2), "\r\n") << y;
    }
    // Again with rows and a prefix; other files stay.
    { std::ofstream(klasor / "baska.txt") << "x"; }
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1");
    y.sembol(2, "KONTAK_NO", "-K2");
    y.tel(10, S(1, "U"), S(2, "U"), {{"no", "W1"}});
    dv::listeler::csv_yaz(y.p, klasor);
    EXPECT_NE(dosya(klasor / "kablo_listesi.csv").find("W1;1.1;-K1:13;-K2:13"), std::string::npos);
    const auto onekli = dv::listeler::csv_yaz(y.p, klasor, q("proje_"));
    EXPECT_EQ(onekli[14].filename(), "proje_hidrolik_unite.csv");
    EXPECT_TRUE(fs::exists(klasor / "baska.txt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator()), 31);
    // A file in the folder's way stops it before any list is written.
    { std::ofstream(klasor / "dosya") << "x"; }
    EXPECT_THROW(dv::listeler::csv_yaz(p, klasor / "dosya" / "alt"), fs::filesystem_error);
}

TEST(ExcelSayisi, Tablo) {
    struct Durum {
        const char* baslik;
        Hucre deger;
        std::optional<double> sayi;
    };
    const Durum durumlar[] = {
        {"Miktar", q("12"), 12.0},        {"Miktar", q("0,51"), 0.51},   {"Miktar", q("-3"), -3.0},
        {"Miktar", q("0"), 0.0},          {"Miktar", q("0,5"), 0.5},     {"Miktar", q("007"), std::nullopt},
        {"Miktar", q("05"), std::nullopt}, {"Miktar", q("-0"), std::nullopt}, {"Miktar", q("-05"), std::nullopt},
        {"Miktar", q("12.5"), std::nullopt}, {"Miktar", q("12 m"), std::nullopt}, {"Miktar", q("—"), std::nullopt},
        {"Miktar", q(" 12 "), 12.0},      {"Miktar", q(""), std::nullopt}, {"Miktar", std::int64_t(5), 5.0},
        {"Miktar", q("١٢"), 12.0},        {"Sayfa.sütun", q("3.12"), std::nullopt}, {"Sayfa.sütun", q("12"), std::nullopt},
        {"No", q("PE"), std::nullopt},    {"Adım", q("3"), 3.0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(dv::listeler::_excel_sayisi(q(d.baslik), d.deger), d.sayi)
            << d.baslik << " " << dv::listeler::hucre_metni(d.deger).toStdString();
}

TEST(XlsxYaz, BosProjeVeSayiHucreleri) {
    QTemporaryDir d;
    const fs::path yol = fs::path(d.path().toStdString()) / "l.xlsx";
    Proje bos;
    const auto ozet = dv::listeler::xlsx_yaz(bos, yol);
    ASSERT_EQ(ozet.size(), 1u);
    EXPECT_EQ(ozet[0], (std::pair{q("Kablo"), std::int64_t(0)}));
    auto o = dv::xlsx::oku(yol);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].first, q("Kablo"));

    Yapi y;
    y.cihaz("-K1", {{"malzeme", "Kontaktör"}});
    y.cihaz("-K2", {{"malzeme", "Kontaktör"}});
    EXPECT_EQ(dv::listeler::xlsx_yaz(y.p, yol), (std::vector<std::pair<QString, std::int64_t>>{{q("Parça"), 1}}));
    y.sembol(1, "KLEMENS", "-X1", 1, 1, 100, Deger{{"U", "007"}, {"A", "007"}});
    y.sembol(2, "KLEMENS_PE", "-X1");
    y.sembol(3, "PLC_G", "-A1");
    const auto ozet2 = dv::listeler::xlsx_yaz(y.p, yol);
    ASSERT_EQ(ozet2.size(), 3u);
    EXPECT_EQ(ozet2[0].first, q("Klemens"));
    EXPECT_EQ(ozet2[2].first, q("G/Ç"));
    o = dv::xlsx::oku(yol);
    ASSERT_EQ(o.size(), 3u);
    EXPECT_EQ(o[2].first, q("G-Ç"));
    using dv::xlsx::Okunan;
    EXPECT_EQ(o[0].second[1][1], (Okunan{q("007"), false}));
    EXPECT_EQ(o[0].second[2][1], (Okunan{q("PE"), false}));
    EXPECT_EQ(o[0].second[1][3], (Okunan{q("1.1"), false}));
    EXPECT_EQ(o[1].second[1][0], (Okunan{q("2"), true}));
}

// ---- Window -----------------------------------------------------------------------------

TEST(ListeKomutlari, ExcelVeCsv) {
    auto p = pencere_test::pencere();
    QTemporaryDir d;
    const QString taban = d.path() + q("/liste");
    const auto ozet = p->xlsx_aktar(taban);
    ASSERT_TRUE(ozet);
    EXPECT_TRUE(QFile::exists(taban + q(".xlsx")));
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              q("Excel'e yazıldı: ") + QString::number(ozet->size()) + q(" liste — ") + taban + q(".xlsx"));
    EXPECT_EQ(dv::xlsx::oku(fs::path((taban + q(".xlsx")).toStdString())).size(), ozet->size());
    // A path ending in .XLSX is used as it is.
    ASSERT_TRUE(p->xlsx_aktar(d.path() + q("/B.XLSX")));
    EXPECT_TRUE(QFile::exists(d.path() + q("/B.XLSX")));
    // A folder that is not there: refused in the status bar, nothing returned.
    EXPECT_FALSE(p->xlsx_aktar(d.path() + q("/yok/c.xlsx")));
    EXPECT_TRUE(pencere_test::durum_iletisi(*p).startsWith(q("Yapılamadı: Dosya yazılamadı: ")));
    p->csv_aktar(d.path() + q("/csv"));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("15 liste yazıldı: ") + d.path() + q("/csv"));
    EXPECT_EQ(QDir(d.path() + q("/csv")).entryList(QDir::Files).size(), 15);
}

TEST(ListeKomutlari, VazgecilenDiyalogHicbirSeyYazmaz) {
    auto p = pencere_test::pencere();
    p->statusBar()->clearMessage();
    pencere_test::Bekci bekci;
    EXPECT_FALSE(p->xlsx_aktar());
    p->csv_aktar();
    EXPECT_EQ(bekci.diyaloglar, 2);
    EXPECT_TRUE(pencere_test::durum_iletisi(*p).isEmpty());
}

TEST(ListeKomutlari, SekmelerGercekListeleriGosterir) {
    auto p = pencere_test::pencere();
    for (std::size_t i = 0; i < p->tablolar.size(); ++i) {
        const QString ad = p->tablolar[i].first;
        const auto* t = dv::listeler::liste_tanimi(ad);
        if (!t || !t->islev) continue;
        p->sekmeler->setCurrentIndex(int(i));
        const Liste l = t->islev(p->proje());
        EXPECT_EQ(p->tablolar[i].second->modeli()->baslik, l.baslik) << ad.toStdString();
        EXPECT_EQ(p->tablolar[i].second->rowCount(), int(l.satirlar.size())) << ad.toStdString();
    }
}

}  // namespace
