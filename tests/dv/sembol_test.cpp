// Placed symbols: placing, designations, terminal numbers, PLC addresses,
// editing, terminal references and the terminal hit test.

#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

using namespace dv::model;
using dv_test::hata_metni;

namespace {

SembolAlanlari ile(std::optional<QString> bmk, std::optional<Deger> uclar = std::nullopt, Alanlar oz = {}) {
    SembolAlanlari a;
    a.bmk = std::move(bmk);
    a.uclar = std::move(uclar);
    a.oz = std::move(oz);
    return a;
}

SembolAlanlari donuk(int don, bool ayna = false) {
    SembolAlanlari a;
    a.don = don;
    a.ayna = ayna;
    return a;
}

Proje sayfali(int n = 1) {
    Proje p;
    for (int i = 0; i < n; ++i) p.sayfa_ekle(QStringLiteral("S%1").arg(i + 1));
    return p;
}

std::int64_t ekle(Proje& p, const char* tur, double x = 100, double y = 100, const SembolAlanlari& a = {},
                  std::int64_t sayfa = 1) {
    return p.sembol_ekle(QString::fromUtf8(tur), sayfa, x, y, a);
}

std::string uclar(const Proje& p, std::int64_t s) { return p.semboller.at(s)["uclar"].dump(); }
std::string bmk(const Proje& p, std::int64_t s) { return p.semboller.at(s)["bmk"].get<std::string>(); }

}  // namespace

TEST(SembolYerlestirme, KayitVeIzgara) {
    Proje p = sayfali();
    SembolAlanlari a = donuk(90, true);
    a.aciklama = QStringLiteral("Açıklama");
    a.oz = {{QStringLiteral("Y"), "-1Y1"}};
    const auto k = ekle(p, "BOBIN", 12.4, 57.6, a);
    EXPECT_EQ(p.semboller.at(k).dump(),
              R"({"kimlik":1,"tur":"BOBIN","sayfa":1,"x":10.0,"y":60.0,"don":90,"ayna":true,"bmk":"-K1","uclar":{},"aciklama":"Açıklama","oz":{"Y":"-1Y1"}})");
    EXPECT_EQ(p._geri.back().ad, u"Sembol ekle");
    EXPECT_EQ(bmk(p, ekle(p, "BOBIN", 0, 0, ile(QString()))), "");
    EXPECT_EQ(bmk(p, ekle(p, "BOBIN")), "-K2");
}

TEST(SembolYerlestirme, RetlerIzBirakmaz) {
    Proje p = sayfali();
    p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"), std::nullopt, false);
    p.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    const std::string once = p._metin().toStdString();
    const auto geri = p._geri.size();
    const auto surum = p.surum;
    EXPECT_EQ(hata_metni([&] { ekle(p, "YOK", 0, 0, donuk(45)); }), "Bilinmeyen sembol: YOK");
    EXPECT_EQ(hata_metni([&] { ekle(p, "BOBIN", 0, 0, donuk(45)); }), "Dönüş 0, 90, 180 ya da 270 derece olur (45)");
    EXPECT_EQ(hata_metni([&] { ekle(p, "BOBIN", 0, 0, donuk(45), 2); }), "Dönüş 0, 90, 180 ya da 270 derece olur (45)");
    EXPECT_EQ(hata_metni([&] { ekle(p, "BOBIN", 0, 0, {}, 9); }), "Sayfa yok: 9");
    for (int s : {2, 3})
        EXPECT_EQ(hata_metni([&] { ekle(p, "BOBIN", 0, 0, {}, s); }),
                  "Pano / kapak sayfasına sembol konmaz — cihazlar şemadan gelir, soldaki listeden yerleştirin");
    EXPECT_EQ(hata_metni([&] { ekle(p, "GECIS"); }), "Potansiyel geçişinin adı (ör. +24V, L1) gerekli");
    EXPECT_EQ(hata_metni([&] { ekle(p, "GECIS", 0, 0, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), ""}})); }),
              "Potansiyel geçişinin adı (ör. +24V, L1) gerekli");
    EXPECT_EQ(hata_metni([&] { ekle(p, "KLEMENS", 0, 0, ile(std::nullopt, Deger{{"B", "1"}})); }),
              "Klemens sembolünde 'B' ucu yok");
    EXPECT_EQ(p._metin().toStdString(), once);
    EXPECT_EQ(p._geri.size(), geri);
    EXPECT_EQ(p.surum, surum);
    // The refused calls drew no id.
    EXPECT_EQ(ekle(p, "BOBIN"), 1);
}

TEST(SembolYerlestirme, KlemensNumaralariVeSeritler) {
    Proje p = sayfali(2);
    const auto a = ekle(p, "KLEMENS");
    const auto b = ekle(p, "KLEMENS", 110, 100, {}, 2);
    EXPECT_EQ(bmk(p, a), "-X1");
    EXPECT_EQ(uclar(p, a), R"({"U":"1","A":"1"})");
    EXPECT_EQ(bmk(p, b), "-X1");
    EXPECT_EQ(uclar(p, b), R"({"U":"2","A":"2"})");
    ekle(p, "KLEMENS", 120, 100, ile(std::nullopt, Deger{{"U", "7"}, {"A", "7"}}));
    ekle(p, "KLEMENS", 130, 100, ile(std::nullopt, Deger{{"U", "PE"}}));
    EXPECT_EQ(uclar(p, ekle(p, "KLEMENS")), R"({"U":"8","A":"8"})");
    EXPECT_EQ(uclar(p, ekle(p, "KLEMENS_PE")), R"({"U":"9","A":"9"})");
    EXPECT_EQ(uclar(p, ekle(p, "KLEMENS", 0, 0, ile(QStringLiteral("-X5")))), R"({"U":"1","A":"1"})");
    // A connector pin starts its own strip, the next pin joins it.
    const auto k1 = ekle(p, "KONNEKTOR");
    EXPECT_EQ(bmk(p, k1), "-X6");
    EXPECT_EQ(uclar(p, k1), R"({"U":"1","A":"1"})");
    EXPECT_EQ(bmk(p, ekle(p, "KONNEKTOR")), "-X6");
    // The last terminal (the -X5 one) decides the strip of the next.
    EXPECT_EQ(bmk(p, ekle(p, "KLEMENS")), "-X5");
    // After a terminal with an empty designation a new strip begins.
    ekle(p, "KLEMENS", 0, 0, ile(QString()));
    EXPECT_EQ(bmk(p, ekle(p, "KLEMENS")), "-X7");
}

TEST(SembolYerlestirme, PlcTanitmaVeAdresleri) {
    Proje p = sayfali();
    const auto g = ekle(p, "PLC_G");
    EXPECT_EQ(bmk(p, g), "-A1");
    EXPECT_EQ(uclar(p, g), R"({"U":"I0.0"})");
    const auto c = ekle(p, "PLC_C");
    EXPECT_EQ(bmk(p, c), "-A1");
    EXPECT_EQ(uclar(p, c), R"({"A":"Q0.0"})");
    EXPECT_EQ(uclar(p, ekle(p, "PLC_G")), R"({"U":"I0.1"})");
    EXPECT_EQ(uclar(p, ekle(p, "PLC_G", 0, 0, ile(std::nullopt, Deger{{"U", "I4.4"}}))), R"({"U":"I4.4"})");
    const auto guc = ekle(p, "PLC_GUC");
    EXPECT_EQ(bmk(p, guc), "-A1");
    EXPECT_EQ(uclar(p, guc), "{}");
    EXPECT_EQ(uclar(p, ekle(p, "PLC_AG")), R"({"U":"IW64"})");
    // The first PLC symbol decides, even with an empty designation.
    Proje q = sayfali();
    ekle(q, "PLC_G", 0, 0, ile(QString()));
    EXPECT_EQ(bmk(q, ekle(q, "PLC_C")), "");
}

TEST(SembolYerlestirme, GecisVeToprak) {
    Proje p = sayfali();
    const auto g = ekle(p, "GECIS", 0, 0, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), "+24V"}}));
    EXPECT_EQ(bmk(p, g), "");
    EXPECT_EQ(p.semboller.at(g)["oz"].dump(), R"({"AD":"+24V"})");
    EXPECT_EQ(bmk(p, ekle(p, "TOPRAK")), "");
}

TEST(Tanitmalar, SonrakiBmk) {
    Proje p = sayfali();
    EXPECT_EQ(p.sonraki_bmk(QStringLiteral("K")), u"-K1");
    EXPECT_EQ(p.sonraki_bmk(QStringLiteral("X")), u"-X1");
    for (const char* b : {"-K1", "-K3", "=M02-K5", "-KA9"}) ekle(p, "BOBIN", 0, 0, ile(QString::fromUtf8(b)));
    EXPECT_EQ(p.sonraki_bmk(QStringLiteral("K")), u"-K4");
    EXPECT_EQ(p.sonraki_bmk(QStringLiteral("K")), u"-K4");
    Proje q = sayfali();
    ekle(q, "BOBIN", 0, 0, ile(QStringLiteral("-K07")));
    EXPECT_EQ(q.sonraki_bmk(QStringLiteral("K")), u"-K8");
    q.cihaz_yaz(QStringLiteral("-Q5"));
    EXPECT_EQ(q.sonraki_bmk(QStringLiteral("Q")), u"-Q6");
    for (const char* b : {"-1V1", "-1V2"}) ekle(q, "BOBIN", 0, 0, ile(QString::fromUtf8(b)));
    EXPECT_EQ(q.sonraki_bmk(QStringLiteral("1V")), u"-1V3");
    ekle(q, "BOBIN", 0, 0, ile(QStringLiteral("-Z99999999999999999999999")));
    EXPECT_EQ(q.sonraki_bmk(QStringLiteral("Z")), u"-Z100000000000000000000000");
}

TEST(Tanitmalar, SonrakiAyni) {
    Proje p = sayfali();
    for (int i = 1; i <= 6; ++i) ekle(p, "BOBIN", 0, 0, ile(QStringLiteral("-K%1").arg(i)));
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-K2")), u"-K7");
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-K2"), {QStringLiteral("-K9")}), u"-K10");
    for (const char* b : {"-2B1", "-2B4", "=M02-Q1", "-Q9", "-X1", "-X2"}) ekle(p, "BOBIN", 0, 0, ile(QString::fromUtf8(b)));
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-2B1")), u"-2B5");
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("=M02-Q1")), u"=M02-Q2");
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-X")), u"-X3");
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-H7")), u"-H1");
    ekle(p, "VALF52", 0, 0, ile(QStringLiteral("-3V1"), std::nullopt, {{QStringLiteral("Y"), "-3Y1"}}));
    EXPECT_EQ(p._sonraki_ayni(QStringLiteral("-3Y1")), u"-3Y2");
}

TEST(PlcAdresleri, IlkBosAdres) {
    Proje p = sayfali();
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("I")), u"I0.0");
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("QW")), u"QW64");
    for (int i = 0; i < 8; ++i) ekle(p, "PLC_G", 0, 0, ile(std::nullopt, Deger{{"U", "I0." + std::to_string(i)}}));
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("I")), u"I1.0");
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("Q")), u"Q0.0");
    ekle(p, "PLC_G", 0, 0, ile(std::nullopt, Deger{{"U", "Q0.0"}}));
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("Q")), u"Q0.1");
    // Only PLC symbols count; the exact text counts.
    ekle(p, "KLEMENS", 0, 0, ile(std::nullopt, Deger{{"U", "Q0.1"}}));
    ekle(p, "PLC_C", 0, 0, ile(std::nullopt, Deger{{"A", "q0.1"}}));
    EXPECT_EQ(p._sonraki_adres(QStringLiteral("Q")), u"Q0.1");

    Proje q = sayfali(2);
    ekle(q, "PLC_AG", 0, 0, ile(std::nullopt, Deger{{"U", "IW64"}}), 2);
    ekle(q, "PLC_AG", 0, 0, ile(std::nullopt, Deger{{"U", "IW68"}}));
    EXPECT_EQ(q._sonraki_adres(QStringLiteral("IW")), u"IW66");
    // A record without a name counts with the library default I0.0.
    ekle(q, "PLC_G", 0, 0, ile(std::nullopt, Deger::object({{"U", "I0.2"}})));
    q.semboller.at(q._sonraki - 1)["uclar"] = Deger::object();
    EXPECT_EQ(q._sonraki_adres(QStringLiteral("I")), u"I0.1");
    q.plc_adres_duzeni = QStringLiteral("bayt");
    EXPECT_EQ(q._sonraki_adres(QStringLiteral("I")), u"I0.1");
}

TEST(SembolDegistirme, AlanlarVeRet) {
    Proje p = sayfali();
    const auto k = ekle(p, "KONTAK3");
    p.cihaz_yaz(QStringLiteral("-K1"));
    SembolDegisikligi d;
    d.bmk = QStringLiteral("  -K9 ");
    d.uclar = Deger{{"A1", " 13 "}};
    d.aciklama = QStringLiteral(" boşluk ");
    d.oz = Deger{{"AD", "+24V"}};
    d.don = 270;
    d.ayna = true;
    p.sembol_degistir(k, d);
    const Deger& s = p.semboller.at(k);
    EXPECT_EQ(s["bmk"], "-K9");
    EXPECT_EQ(s["uclar"].dump(), R"({"A1":"13"})");
    EXPECT_EQ(s["aciklama"], " boşluk ");
    EXPECT_EQ(s["don"], 270);
    EXPECT_EQ(s["ayna"], true);
    EXPECT_EQ(s["oz"].dump(), R"({"AD":"+24V"})");
    EXPECT_TRUE(p.cihazlar.contains("-K1"));
    EXPECT_FALSE(p.cihazlar.contains("-K9"));

    const std::string once = p._metin().toStdString();
    const auto geri = p._geri.size();
    SembolDegisikligi kotu;
    kotu.don = 0;
    kotu.bmk = QStringLiteral("-K2");
    kotu.uclar = Deger{{"A1", "1"}, {"X9", "2"}};
    EXPECT_EQ(hata_metni([&] { p.sembol_degistir(k, kotu); }), "'X9' ucu yok");
    SembolDegisikligi aci;
    aci.don = 45;
    EXPECT_EQ(hata_metni([&] { p.sembol_degistir(k, aci); }), "Dönüş 0, 90, 180 ya da 270 derece olur (45)");
    EXPECT_EQ(hata_metni([&] { p.sembol_degistir(999, {}); }), "Sembol yok: 999");
    EXPECT_EQ(p._metin().toStdString(), once);
    EXPECT_EQ(p._geri.size(), geri);

    SembolDegisikligi bos_ad;
    bos_ad.uclar = Deger{{"A1", ""}};
    p.sembol_degistir(k, bos_ad);
    EXPECT_EQ(p.uc_adi(p.semboller.at(k), QStringLiteral("A1")), u"");
    p.sembol_degistir(k, {});
    EXPECT_EQ(p._geri.back().ad, u"Sembol özellikleri");
    EXPECT_EQ(p._geri.size(), geri + 2);
}

TEST(SembolDegistirme, TasimaDondurmeAynalama) {
    Proje p = sayfali();
    const auto k = ekle(p, "MOTOR3", 50, 50);
    EXPECT_TRUE(p.sembol_tasi(k, 101.2, 57.6));
    EXPECT_EQ(p.semboller.at(k)["x"], 100.0);
    EXPECT_EQ(p.semboller.at(k)["y"], 60.0);
    const auto geri = p._geri.size();
    EXPECT_FALSE(p.sembol_tasi(k, 101.2, 57.6));
    EXPECT_EQ(p._geri.size(), geri);

    auto don = [&] { return p.semboller.at(k)["don"].get<int>(); };
    EXPECT_EQ(p.sembol_dondur(k), 1);
    EXPECT_EQ(don(), 90);
    EXPECT_EQ(p.sembol_dondur(std::vector<std::int64_t>{k, k}), 2);
    EXPECT_EQ(don(), 270);
    EXPECT_EQ(p.sembol_dondur(k), 1);
    EXPECT_EQ(don(), 0);
    EXPECT_EQ(p.sembol_dondur(k, -90), 1);
    EXPECT_EQ(don(), 270);
    const auto g2 = p._geri.size();
    EXPECT_EQ(p.sembol_dondur(k, 360), 0);
    EXPECT_EQ(p.sembol_dondur(k, 720), 0);
    EXPECT_EQ(p.sembol_dondur(std::vector<std::int64_t>{}), 0);
    EXPECT_EQ(p._geri.size(), g2);
    EXPECT_EQ(hata_metni([&] { p.sembol_dondur(std::vector<std::int64_t>{999}, 45); }),
              "Semboller 90 derecelik adımlarla döner");
    EXPECT_EQ(hata_metni([&] { p.sembol_dondur(std::vector<std::int64_t>{k, 999}); }), "Sembol yok: 999");
    EXPECT_EQ(don(), 270);

    p.sembol_degistir(k, {.bmk = {}, .uclar = {}, .aciklama = {}, .oz = {}, .don = 90, .ayna = false});
    EXPECT_EQ(p.sembol_aynala(k), 1);
    EXPECT_EQ(don(), 270);
    EXPECT_EQ(p.semboller.at(k)["ayna"], true);
    EXPECT_EQ(p._geri.back().ad, u"Aynala");
    EXPECT_EQ(p.sembol_aynala(std::vector<std::int64_t>{k}), 1);
    EXPECT_EQ(don(), 90);
    EXPECT_EQ(p.semboller.at(k)["ayna"], false);
    EXPECT_EQ(p.sembol_aynala(std::vector<std::int64_t>{k, k}), 2);
    EXPECT_EQ(don(), 90);
    EXPECT_EQ(hata_metni([&] { p.sembol_aynala(std::vector<std::int64_t>{k, 999}); }), "Sembol yok: 999");
}

TEST(SembolDegistirme, SilmeTelleriyle) {
    Proje p = sayfali();
    const auto s = ekle(p, "KONTAK_NO", 100, 100, ile(QStringLiteral("-K1")));
    const auto d = ekle(p, "BOBIN", 200, 100);
    const auto n = p.nokta_ekle(1, 300, 300);
    p.cihaz_yaz(QStringLiteral("-K1"));
    p.kablolar["-W1"] = Deger{{"bmk", "-W1"}};
    const auto U = ref_s(s, QStringLiteral("U")), A = ref_s(s, QStringLiteral("A"));
    p.tel_ekle(1, U, ref_n(n), Deger::array(), std::nullopt, {{QStringLiteral("kablo"), "-W1"}});
    p.tel_ekle(1, ref_s(d, QStringLiteral("A")), A, Deger::array(), std::nullopt, {});
    p.tel_ekle(1, U, A, Deger::array(), std::nullopt, {});
    const auto kalan = p.tel_ekle(1, ref_s(d, QStringLiteral("U")), ref_n(n), Deger::array(), std::nullopt, {});
    const std::string once = p._metin().toStdString();
    p.sembol_sil(s);
    EXPECT_EQ(p._geri.back().ad, u"Sembol sil");
    EXPECT_EQ(p.teller.size(), 1u);
    EXPECT_TRUE(p.teller.icerir(kalan));
    EXPECT_TRUE(p.noktalar.icerir(n));
    EXPECT_TRUE(p.cihazlar.contains("-K1"));
    EXPECT_FALSE(p.kablolar.contains("-W1"));
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p._metin().toStdString(), once);
    EXPECT_EQ(hata_metni([&] { p.sembol_sil(n); }), "Sembol yok: " + std::to_string(n));
}

TEST(UcReferanslari, KonumYonMetin) {
    Proje p = sayfali();
    struct Durum_ {
        int don;
        bool ayna;
        double x, y;
    };
    for (const Durum_& d : {Durum_{0, false, 90, 215}, Durum_{90, false, 85, 190}, Durum_{90, true, 85, 210},
                            Durum_{180, false, 110, 185}, Durum_{180, true, 90, 185}}) {
        const auto m = ekle(p, "MOTOR3", 100, 200, donuk(d.don, d.ayna));
        const Konum k = p.uc_konumu(ref_s(m, QStringLiteral("U1")));
        EXPECT_EQ(k.x, d.x) << d.don << d.ayna;
        EXPECT_EQ(k.y, d.y) << d.don << d.ayna;
    }
    const auto n = p.nokta_ekle(1, 40, 45);
    EXPECT_EQ(p.uc_konumu(ref_n(n)), (Konum{40, 45}));
    EXPECT_EQ(hata_metni([&] { p.uc_konumu(ref_n(7777)); }), "Bağlantı noktası yok: 7777");
    EXPECT_EQ(hata_metni([&] { p.ref_sayfa(ref_n(7)); }), "Uç yok: ('N', 7)");
    EXPECT_EQ(hata_metni([&] { p.ref_sayfa(ref_s(99, QStringLiteral("U"))); }), "Sembol yok: 99");
    EXPECT_EQ(p.ref_sayfa(ref_n(n)), 1);

    const auto kontak = ekle(p, "KONTAK_NO", 0, 0, ile(QStringLiteral("-K1")));
    const auto valf = ekle(p, "VALF52", 0, 0, ile(QStringLiteral("-1V1"), std::nullopt, {{QStringLiteral("Y"), "-1Y1"}}));
    EXPECT_EQ(p.ref_alan(ref_s(valf, QStringLiteral("P1"))), u"pnomatik");
    EXPECT_EQ(p.ref_alan(ref_s(kontak, QStringLiteral("U"))), u"elektrik");
    EXPECT_FALSE(p.ref_alan(ref_n(12345)));
    EXPECT_FALSE(p.uc_yatay(ref_n(12345)).has_value());
    // KONTAK_NO "U" points up: vertical at 0 and 180, horizontal at 90 and 270.
    for (int don : {0, 90, 180, 270})
        for (bool ayna : {false, true}) {
            const auto k = ekle(p, "KONTAK_NO", 0, 0, donuk(don, ayna));
            EXPECT_EQ(p.uc_yatay(ref_s(k, QStringLiteral("U"))), don % 180 != 0) << don << ayna;
        }

    const Deger& ks = p.semboller.at(kontak);
    EXPECT_EQ(p.uc_adi(ks, QStringLiteral("U")), u"13");
    EXPECT_EQ(p.ref_metni(ref_s(kontak, QStringLiteral("U"))), u"-K1:13");
    EXPECT_EQ(p.ref_metni(ref_n(999)), u"(bağlantı noktası)");
    EXPECT_THROW(p.uc_adi(ks, QStringLiteral("X9")), dv::semboller::AnahtarHatasi);
    const auto y = p.yazi_degerleri(ks);
    EXPECT_EQ(y.anahtarlar(), (QStringList{QStringLiteral("UC_U"), QStringLiteral("UC_A"), QStringLiteral("BMK")}));
    EXPECT_EQ(y.at(u"UC_A"), u"14");
    EXPECT_EQ(p.yazi_degerleri(ks, QStringLiteral("/2.3")).at(u"AYNA"), u"/2.3");

    const auto g = ekle(p, "GECIS", 0, 0, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), "+24V"}}));
    EXPECT_EQ(p.ref_metni(ref_s(g, QStringLiteral("U"))), u"=+24V");
    const auto gy = p.yazi_degerleri(p.semboller.at(g));
    EXPECT_EQ(gy.anahtarlar(), (QStringList{QStringLiteral("UC_U"), QStringLiteral("AD")}));
    EXPECT_EQ(gy.at(u"AD"), u"+24V");
    const auto t = ekle(p, "TOPRAK");
    EXPECT_EQ(p.ref_metni(ref_s(t, QStringLiteral("U"))), u"=PE");
    p.semboller.at(t)["oz"]["AD"] = "L1";
    EXPECT_EQ(p.ref_metni(ref_s(t, QStringLiteral("U"))), u"=L1");
    EXPECT_FALSE(Proje::potansiyel_adi(ks));
    EXPECT_EQ(Proje::_sk(ref_s(12, QStringLiteral("U"))), 12);
    EXPECT_FALSE(Proje::_sk(ref_n(5)));
    EXPECT_EQ(Proje::_sk(Deger::parse(R"(["S", 12, "U"])")), 12);
    EXPECT_EQ(&p._sembol(kontak), &p.semboller.at(kontak));
}

TEST(UcBulma, MesafeSiraVeDonusum) {
    Proje p = sayfali(2);
    const auto m = ekle(p, "MOTOR3", 100, 200, donuk(90, true));
    EXPECT_EQ(p.uc_bul(1, 85, 210), ref_s(m, QStringLiteral("U1")));
    EXPECT_FALSE(p.uc_bul(1, 90, 215));
    EXPECT_EQ(p.uc_bul(1, 86.5, 212), ref_s(m, QStringLiteral("U1")));  // 1.5, 2 → exactly 2.5
    EXPECT_FALSE(p.uc_bul(1, 87, 212));                                  // 2, 2 → 2.83
    EXPECT_EQ(p.uc_bul(1, 89, 210, 5), ref_s(m, QStringLiteral("U1")));
    EXPECT_FALSE(p.uc_bul(1, 85.1, 210, 0));
    EXPECT_FALSE(p.uc_bul(2, 85, 210));
    EXPECT_FALSE(p.uc_bul(9, 85, 210));

    // Equal distance: the symbol held first; a point never beats a symbol at equal distance.
    Proje q = sayfali(2);
    const auto a = ekle(q, "GECIS", 100, 100, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), "A"}}));
    ekle(q, "GECIS", 104, 100, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), "B"}}));
    EXPECT_EQ(q.uc_bul(1, 102, 100), ref_s(a, QStringLiteral("U")));
    const auto n = q.nokta_ekle(1, 100, 100);
    EXPECT_EQ(q.uc_bul(1, 100, 100), ref_s(a, QStringLiteral("U")));
    const auto n2 = q.nokta_ekle(1, 200, 200);
    const auto b = ekle(q, "GECIS", 200, 195, ile(std::nullopt, std::nullopt, {{QStringLiteral("AD"), "C"}}));
    EXPECT_EQ(q.uc_bul(1, 200, 199), ref_n(n2));
    EXPECT_EQ(q.uc_bul(1, 200, 197), ref_s(b, QStringLiteral("U")));
    const auto n3 = q.nokta_ekle(2, 100, 100);
    EXPECT_EQ(q.uc_bul(2, 100, 100), ref_n(n3));
    EXPECT_FALSE(Proje().uc_bul(1, 0, 0));
    // A renamed terminal is found by its library key.
    const auto k = ekle(q, "KONTAK_NO", 300, 100, ile(QStringLiteral("-K1"), Deger{{"U", "23"}}));
    const Konum u = q.uc_konumu(ref_s(k, QStringLiteral("U")));
    EXPECT_EQ(q.uc_bul(1, u.x, u.y), ref_s(k, QStringLiteral("U")));
    (void)n;
}
