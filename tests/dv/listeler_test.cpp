// The list registry, the Turkish natural sort key and the lists of wires,
// cables, workshop connections, terminals, I/O channels and cross-references.
#include "dv/listeler.h"
#include "dv/listeler_capraz.h"
#include "dv/ornek.h"
#include "listeler_yapi.h"

#include <gtest/gtest.h>

namespace {

using namespace listeler_test;
using dv::listeler::tr_anahtar;

// ---- Sort key -------------------------------------------------------------------------------

TEST(TrAnahtar, Sira) {
    // Each pair: the first sorts strictly before the second.
    const std::pair<const char*, const char*> once[] = {
        {"", "a"},      {"K2", "K10"},  {"-K2", "-K10"}, {"Isı", "İş"},  {"C", "Ç"},     {"Ç", "D"},
        {"G", "Ğ"},     {"Ğ", "H"},     {"O", "Ö"},      {"Ö", "P"},     {"S", "Ş"},     {"Ş", "T"},
        {"U", "Ü"},     {"Ü", "V"},     {"V", "W"},      {"W", "X"},     {"X", "Y"},     {"A 1", "A-1"},
        {"A-1", "A1"},  {"A1", "AB"},   {"Q1", "A1"},    {"Q1", "0"},    {"â", "0"},     {"â", "a"},
        {"9", "1234567890123456789012345"}, {"1234567890123456789012344", "1234567890123456789012345"},
        {"I0.9", "I0.10"}, {"A2", "A10"}, {"W2", "W10"}, {"2.3", "10.1"}, {"K", "K1"},
    };
    for (const auto& [a, b] : once) EXPECT_LT(tr_anahtar(q(a)), tr_anahtar(q(b))) << a << " < " << b;
    const std::pair<const char*, const char*> esit[] = {
        {"007", "07"}, {"07", "7"}, {"a", "A"}, {"I", "ı"}, {"İ", "i"}, {"K٣", "K3"},
    };
    for (const auto& [a, b] : esit) EXPECT_EQ(tr_anahtar(q(a)), tr_anahtar(q(b))) << a << " = " << b;
    EXPECT_EQ(tr_anahtar(Hucre(std::int64_t(12))), tr_anahtar(q("12")));
    EXPECT_TRUE(tr_anahtar(QString()).empty());
}

TEST(TrAnahtar, EsitAnahtarlarSiralamadaYerindeKalir) {
    const QStringList l = dv::listeler::tr_sirala(L({"7", "K1", "007", "07", "a", "A"}));
    EXPECT_EQ(l, L({"7", "007", "07", "a", "A", "K1"}));
}

TEST(TrAnahtar, OnbellekEnEskiyiAtar) {
    const dv::listeler::Anahtar ilk = tr_anahtar(q("ilk-anahtar"));
    for (int i = 0; i < 65536; ++i) tr_anahtar(QStringLiteral("x%1").arg(i));
    EXPECT_EQ(dv::listeler::anahtar_onbellegi(), 65536u);
    EXPECT_EQ(tr_anahtar(q("ilk-anahtar")), ilk);
    EXPECT_EQ(dv::listeler::anahtar_onbellegi(), 65536u);
}

// ---- Registry -------------------------------------------------------------------------------

TEST(ListeKaydi, OnBesListeVeDosyaAdlari) {
    const auto& l = dv::listeler::LISTELER();
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l.front().baslik, q("Kablo"));
    EXPECT_EQ(l.back().baslik, q("Hidrolik ünite"));
    EXPECT_EQ(dv::listeler::liste_tanimi(q("Denetim")), nullptr);
    EXPECT_EQ(dv::listeler::DOSYA_ADLARI(q("G/Ç")), q("gc_listesi"));
    EXPECT_EQ(dv::listeler::DOSYA_ADLARI(q("Pano kapağı")), q("pano_kapagi"));
    EXPECT_TRUE(dv::listeler::SAYI_SUTUNLARI(q("Adım")));
    EXPECT_FALSE(dv::listeler::SAYI_SUTUNLARI(q("Sayfa.sütun")));
    // Every list, built or waiting for its subsystem, answers with its header.
    Proje bos;
    for (const auto& t : l) EXPECT_FALSE(dv::listeler::hesapla(t, bos).baslik.isEmpty()) << t.baslik.toStdString();
    EXPECT_EQ(dv::listeler::hesapla(*dv::listeler::liste_tanimi(q("Hava tüketimi")), bos).baslik.front(), q("Tanıtma"));
}

// ---- Wires, hoses, multi-core cables -------------------------------------------------------

TEST(KabloListesi, SiraVeUclar) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 3);
    y.sembol(2, "KONTAK_NO", "-K2", 1);
    y.gecis(3, "L1", 5);
    y.nokta(4, 2);
    y.tel(10, S(1, "U"), S(2, "U"), {{"no", "W10"}, {"kesit", "1,5"}, {"renk", "siyah"}});
    y.tel(11, S(2, "A"), S(3, "U"), {{"no", "W2"}, {"kablo", "-W3"}, {"damar", "1"}});
    y.tel(12, N(4), S(1, "A"), {{"no", "W2"}, {"sayfa", 10}});
    y.tel(13, S(1, "A"), S(2, "A"), {{"no", ""}});
    y.tel(14, S(1, "U"), S(3, "U"), {{"no", "H1"}, {"tur", "hortum"}, {"cap", "8"}});
    const Liste l = dv::listeler::kablo_listesi(y.p);
    liste_ayni(l, L({"No", "Sayfa.sütun", "Kaynak", "Hedef", "Kesit", "Renk", "Kablo", "Damar"}),
              {L({"", "1.3", "-K1:14", "-K2:14", "", "", "", ""}),
               L({"W2", "1.1", "-K2:14", "=L1", "", "", "-W3", "1"}),
               L({"W2", "10.2", "(bağlantı noktası)", "-K1:14", "", "", "", ""}),
               L({"W10", "1.3", "-K1:13", "-K2:13", "1,5", "siyah", "", ""})});
    const Liste h = dv::listeler::kablo_listesi(y.p, q("hortum"));
    EXPECT_EQ(h.baslik, L({"No", "Sayfa.sütun", "Kaynak", "Hedef", "Çap"}));
    ASSERT_EQ(h.satirlar.size(), 1u);
    EXPECT_EQ(metinler(h)[0], L({"H1", "1.3", "-K1:13", "=L1", "8"}));
}

TEST(CokDamarliListesi, CihazlarSayfalarDamarlar) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 1);
    y.sembol(2, "KONTAK_NO", "-K10", 1);
    y.sembol(3, "KLEMENS", "-X2", 1);
    y.gecis(4, "L1", 2);
    y.nokta(5, 2);
    y.kablo("-W10", {{"damar", 2}});
    y.kablo("-W2", {{"tip", "ÖLFLEX"}, {"damar", 7}, {"kesit", "1,5 mm²"}, {"aciklama", "Saha"}});
    y.kablo("-W3", {{"damar", 3}});
    y.tel(10, S(1, "U"), S(3, "U"), {{"kablo", "-W2"}, {"damar", "1"}, {"sayfa", 10}});
    y.tel(11, S(2, "U"), S(3, "A"), {{"kablo", "-W2"}, {"damar", "2"}, {"sayfa", 2}});
    y.tel(12, S(1, "A"), N(5), {{"kablo", "-W2"}, {"damar", "3"}, {"sayfa", 2}});
    y.tel(13, N(5), S(2, "A"), {{"kablo", "-W2"}, {"damar", "3"}, {"sayfa", 2}});
    y.tel(14, S(4, "U"), N(5), {{"kablo", "-W3"}, {"damar", "1"}});
    const Liste l = dv::listeler::cok_damarli_listesi(y.p);
    liste_ayni(l, L({"Kablo", "Tip", "Damar", "Kullanılan", "Kesit", "Bağladığı", "Sayfa", "Açıklama"}),
              {L({"-W2", "ÖLFLEX", "7", "3", "1,5 mm²", "-K1 – -K10 – -X2", "2, 10", "Saha"}),
               L({"-W3", "", "3", "1", "", "", "1", ""}),
               L({"-W10", "", "2", "0", "", "", "", ""})});
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(l.satirlar[0][3]));
}

// ---- Workshop connections -------------------------------------------------------------------

TEST(BaglantiListesi, CizildigiGibiVeZincir) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 1, 1, 200);
    y.sembol(2, "KONTAK_NO", "-K2", 3, 1, 200);
    y.sembol(3, "KONTAK_NO", "-K3", 2, 1, 150);
    y.sembol(4, "KONTAK_NO", "-K4", 2, 1, 250);
    y.nokta(5, 2);
    // Drawn net: -K1:14 to -K2:13; its majority material is 1,5 black.
    y.tel(10, S(1, "A"), S(2, "U"), {{"kesit", "1,5"}, {"renk", "siyah"}});
    // Three ends on one point: chained by position (column 1, then column 2 top down).
    y.tel(11, S(3, "A"), N(5), {{"kesit", "2,5"}, {"renk", "mavi"}});
    y.tel(12, S(4, "A"), N(5), {{"kesit", "1,5"}, {"renk", "siyah"}});
    y.tel(13, S(1, "U"), N(5), {{"kesit", "1,5"}, {"renk", "siyah"}});
    // One end on a point and nothing else: no row.
    y.nokta(6, 4);
    y.tel(14, S(2, "A"), N(6));
    const Liste l = dv::listeler::baglanti_listesi(y.p);
    liste_ayni(l, L({"Sıra", "Kaynak", "Hedef", "Kesit / çap", "Renk", "Potansiyel", "Nasıl"}),
              {L({"1", "-K1:13", "-K4:14", "1,5", "siyah", "", "zincir (konum sırası)"}),
               L({"2", "-K4:14", "-K3:14", "1,5", "siyah", "", "zincir (konum sırası)"}),
               L({"3", "-K1:14", "-K2:13", "1,5", "siyah", "", "çizildiği gibi"})});
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(l.satirlar[0][0]));
}

TEST(BaglantiListesi, PotansiyelVeHortum) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 1, 2);
    y.sembol(2, "KONTAK_NO", "-K2", 1, 1);
    y.gecis(3, "L1", 5, 2);
    y.gecis(4, "L1", 5, 1);
    y.gecis(5, "+24V", 6, 1);
    y.tel(10, S(1, "U"), S(3, "U"), {{"cap", "8"}});
    y.tel(11, S(2, "U"), S(4, "U"), {{"cap", "8"}});
    y.tel(12, S(2, "U"), S(5, "U"), {{"cap", "8"}});
    const auto m = metinler(dv::listeler::baglanti_listesi(y.p));
    ASSERT_EQ(m.size(), 1u);
    // Across pages, the lower page first; both names in natural order.
    EXPECT_EQ(m[0], L({"1", "-K2:13", "-K1:13", "8", "", "+24V, L1", "zincir (konum sırası)"}));
}

// ---- Terminals --------------------------------------------------------------------------------

TEST(KlemensListesi, YuzlerNoktalarHalka) {
    Yapi y;
    y.sembol(1, "KLEMENS", "-X1", 1, 1, 100, Deger{{"U", "10"}, {"A", "10"}});
    y.sembol(2, "KLEMENS", "-X1", 2, 1, 100, Deger{{"U", "2"}, {"A", "2"}});
    y.sembol(3, "KLEMENS_PE", "-X1", 3);
    y.sembol(4, "KONNEKTOR", "-X2", 4);
    y.sembol(5, "KONTAK_NO", "-K2", 5);
    y.sembol(6, "KONTAK_NO", "-K1", 6);
    y.sembol(7, "TOPRAK", "", 7);
    for (int n : {8, 9, 10}) y.nokta(n, 5);
    // Face U of -X1 10 through a ring of three points to -K2:13 and -K1:13.
    y.tel(20, S(1, "U"), N(8));
    y.tel(21, N(8), N(9));
    y.tel(22, N(9), N(10));
    y.tel(23, N(10), N(8));
    y.tel(24, N(9), S(5, "U"));
    y.tel(25, N(10), S(6, "U"));
    // Face A of -X1 10 to the face U of -X2: that end only.
    y.tel(26, S(1, "A"), S(4, "U"));
    y.tel(27, S(4, "A"), S(5, "A"));
    // PE terminal to earth.
    y.tel(28, S(3, "A"), S(7, "U"));
    const Liste l = dv::listeler::klemens_listesi(y.p);
    liste_ayni(l, L({"Klemens", "No", "Tür", "Sayfa.sütun", "İç (pano) taraf", "Dış (saha) taraf"}),
              {L({"-X1", "2", "geçiş", "1.2", "", ""}),
               L({"-X1", "10", "geçiş", "1.1", "-K1:13, -K2:13", "-X2:1"}),
               L({"-X1", "PE", "PE", "1.3", "", "=PE"}),
               L({"-X2", "1", "konnektör", "1.4", "-X1:10", "-K2:14"})});
}

// ---- I/O channels ------------------------------------------------------------------------------

TEST(GcListesi, KanallarSiraVeAciklama) {
    Yapi y;
    y.sembol(1, "PLC_G", "-A10", 1, 1, 100, Deger{{"U", "I0.0"}});
    y.sembol(2, "PLC_C", "-A2", 1, 1, 100, Deger{{"A", "Q0.1"}});
    y.sembol(3, "PLC_G", "-A2", 1, 1, 100, Deger{{"U", "I0.10"}});
    y.sembol(4, "PLC_G", "-A2", 2, 1, 100, Deger{{"U", "I0.9"}});
    y.sembol(5, "PLC_AG", "-A2", 3, 1, 100, Deger{{"U", "IW64"}});
    y.sembol(6, "KLEMENS", "X1", 4);
    y.sembol(7, "BUTON_NO", "B1", 5).operator[]("aciklama") = "Başlat";
    y.sembol(8, "KLEMENS", "X1", 6, 1, 100, Deger{{"U", "2"}, {"A", "2"}});
    y.sembol(9, "KONTAK_NO", "Y1", 7);
    y.cihaz("Y1", {{"aciklama", "Valf bobini"}});
    y.tel(20, S(4, "U"), S(6, "U"));
    y.tel(21, S(6, "A"), S(7, "U"));
    y.tel(22, S(2, "A"), S(8, "U"));
    y.tel(23, S(8, "A"), S(9, "U"));
    y.p.plc_adres_duzeni = q("sozcuk");
    const Liste l = dv::listeler::gc_listesi(y.p);
    EXPECT_EQ(l.baslik,
              L({"Adres", "IEC adresi", "Yön", "Tanıtma", "Uç", "Açıklama", "Sayfa.sütun", "PLC", "Değişken"}));
    const auto m = metinler(l);
    ASSERT_EQ(m.size(), 5u);
    // Bit 9 and bit 10 are no bit addresses: no IEC address.
    // The last column holds the PLC variable names.
    EXPECT_EQ(m[0], L({"I0.9", "", "giriş", "B1", "B1:13", "Başlat", "1.2", "-A2", "Baslat_B1"}));
    EXPECT_EQ(m[1], L({"I0.10", "", "giriş", "", "", "", "1.1", "-A2", "I0_10"}));
    EXPECT_EQ(m[2], L({"Q0.1", "%QX0.1", "çıkış", "X1", "X1:2", "", "1.1", "-A2", "X1_Q0_1"}));
    EXPECT_EQ(m[3], L({"IW64", "%IW32", "analog giriş", "", "", "", "1.3", "-A2", "IW64"}));
    EXPECT_EQ(m[4].value(7), q("-A10"));
    y.p.plc_adres_duzeni = q("bayt");
    EXPECT_EQ(metinler(dv::listeler::gc_listesi(y.p))[3].value(1), q("%IW64"));
}

TEST(GcListesi, IecAdresi) {
    struct Durum {
        const char* kanal;
        const char* adres;
        const char* sozcuk;
        const char* bayt;
    };
    const Durum durumlar[] = {
        {"I", "I0.0", "%IX0.0", "%IX0.0"},  {"Q", "Q1.7", "%QX1.7", "%QX1.7"}, {"I", "I00.3", "%IX00.3", "%IX00.3"},
        {"IW", "IW64", "%IW32", "%IW64"},   {"IW", "IW064", "%IW32", "%IW64"}, {"QW", "QW66", "%QW33", "%QW66"},
        {"IW", "IW65", "", "%IW65"},        {"IW", "IW0", "%IW0", "%IW0"},      {"QW", "QW2", "%QW1", "%QW2"},
        {"I", "I0.8", "", ""},              {"I", "i1.5", "", ""},  {"I", "Q0.0", "", ""},
        {"I", "", "", ""},                  {"I", "IX0.0", "", ""},             {"IW", "iw2", "", ""},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(dv::listeler::iec_adresi(q(d.kanal), q(d.adres), q("sozcuk")), q(d.sozcuk)) << d.adres;
        EXPECT_EQ(dv::listeler::iec_adresi(q(d.kanal), q(d.adres), q("bayt")), q(d.bayt)) << d.adres;
    }
}

// ---- Cross-reference ----------------------------------------------------------------------------

TEST(CaprazListesi, KontaktorOrnegi) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "K1", 1, 3);
    y.sembol(2, "KONTAK3", "K1", 6, 1);
    y.sembol(3, "BOBIN", "K1", 2, 1);
    y.sembol(4, "KLEMENS", "K1", 2, 1);
    y.sembol(5, "BOBIN", "Y1", 1, 2);
    y.sembol(6, "VALF52", "", 3, 2, 100, Deger::object(), Deger{{"Y", "Y1"}});
    y.sembol(7, "KONTAK_NO", "K2", 1, 1);
    const Liste l = dv::listeler::capraz_listesi(y.p);
    liste_ayni(l, L({"Tanıtma", "Görünüşler"}),
              {L({"K1", "1.2 Kontaktör / röle bobini (A1-A2) · 1.6 Kontaktör ana kontakları (3 kutuplu) "
                             "(1-2-3-4-5-6) · 3.1 Normalde açık kontak (NO) (13-14)"}),
               L({"Y1", "2.1 Kontaktör / röle bobini (A1-A2) · 2.3 5/2 yön valfi, tek bobin, yay dönüşlü "
                             "(4-2-3-1-5)"})});
    EXPECT_EQ(dv::listeler::kontak_aynasi(y.p, y.p.semboller.at(3)), q("1.6 1-2-3-4-5-6 · 3.1 13-14"));
}

// ---- The example project ------------------------------------------------------------------------

TEST(OrnekProje, HerListeHesaplanir) {
    const Proje p = dv::ornek::ornek_proje();
    for (const auto& t : dv::listeler::LISTELER()) {
        const Liste l = dv::listeler::hesapla(t, p);
        for (const Satir& s : l.satirlar) EXPECT_LE(s.size(), std::size_t(l.baslik.size())) << t.baslik.toStdString();
    }
    EXPECT_FALSE(dv::listeler::kablo_listesi(p).satirlar.empty());
    EXPECT_FALSE(dv::listeler::baglanti_listesi(p).satirlar.empty());
    EXPECT_FALSE(dv::listeler::capraz_listesi(p).satirlar.empty());
}

}  // namespace

namespace {

// ---- Panel and door lists ------------------------------------------------------------------------

TEST(PanoListesi, OgelerVeToplam) {
    Proje p = dv::ornek::ornek_proje();
    p.sayfa_ekle(q("Boş pano"), q("pano"), std::nullopt, false);
    const std::int64_t no = p.sayfa_ekle(q("Pano"), q("pano"), std::nullopt, false);
    p.pano_ekle(no, q("ray"), 20, 510, 600, 35);
    p.pano_ekle(no, q("ray"), 20, 100, 35, 600);
    p.pano_ekle(no, q("kanal"), 0, 0, 700, 40);
    p.pano_ekle(no, q("cihaz"), 100, 520, std::nullopt, std::nullopt, q("-K1"));
    p.pano_ekle(no, q("cihaz"), 300, 520, std::nullopt, std::nullopt, q("-X0"));
    const Liste l = dv::listeler::pano_listesi(p);
    EXPECT_EQ(l.baslik, L({"Sayfa", "Tür", "Tanıtma", "Malzeme", "Ölçü (mm)", "Ölçü kaynağı", "Konum x, y (mm)"}));
    const auto m = metinler(l);
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0], L({"4", "Toplam", "", "Montaj plakası 600 × 800", "ray 0 m · kanal 0 m", "", "güç kaybı 0 W"}));
    EXPECT_EQ(m[1].mid(0, 3), L({"5", "Cihaz", "-K1"}));
    EXPECT_EQ(m[1][5], q("varsayılan"));
    EXPECT_EQ(m[2].mid(0, 4), L({"5", "Klemens sırası", "-X0", "3 klemens"}));
    EXPECT_EQ(m[2][5], q("sıra"));
    EXPECT_EQ(m[3], L({"5", "Ray", "", "DIN ray TS 35", "600", "", "20, 510"}));
    EXPECT_EQ(m[4], L({"5", "Ray", "", "DIN ray TS 35", "600", "", "20, 100"}));
    EXPECT_EQ(m[5], L({"5", "Kanal", "", "Kablo kanalı 40", "40 × 700", "", "0, 0"}));
    EXPECT_EQ(m[6], L({"5", "Toplam", "", "Montaj plakası 600 × 800", "ray 1,2 m · kanal 0,7 m", "",
                       "güç kaybı 0 W (+1 cihaz bilinmiyor)"}));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(l.satirlar[0][0]));
}

TEST(KapakListesi, DelikSirasi) {
    Proje p = dv::ornek::ornek_proje();
    EXPECT_TRUE(dv::listeler::kapak_listesi(p).satirlar.empty());
    const std::int64_t no = p.sayfa_ekle(q("Kapak"), q("kapak"));
    p.pano_diz(no);
    const Liste l = dv::listeler::kapak_listesi(p);
    EXPECT_EQ(l.baslik, L({"Sayfa", "Delik no", "Tanıtma", "Cihaz", "İşlev (etiket)", "Malzeme", "Delik", "X (mm)",
                           "Y (mm)", "Derinlik (mm)", "Ölçü kaynağı"}));
    const auto m = metinler(l);
    ASSERT_FALSE(m.empty());
    for (std::size_t i = 0; i < m.size(); ++i) {
        EXPECT_EQ(m[i][0], QString::number(no));
        EXPECT_EQ(m[i][1], QString::number(i + 1));
    }
    QStringList cihazlar;
    for (const QStringList& r : m) {
        cihazlar << r[2];
        EXPECT_TRUE(r[6].startsWith(q("Ø")) || r[6].startsWith(q("Kesim "))) << r[6].toStdString();
        if (r[2] == u"-H1") {
            EXPECT_EQ(r.mid(3, 3), L({"Sinyal lambası", "Çalışıyor", "Sinyal lambası yeşil 24 V"}));
        }
    }
    cihazlar.sort();
    EXPECT_EQ(cihazlar, L({"-H1", "-S1", "-S2"}));
}

}  // namespace
