// Test-objects record: terminal sides, the safety check, the objects and
// their order, the warnings, the file and the window command.
#include "dv/ttn.h"

#include "ortak.h"
#include "pencere_test_ortak.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dv::ttn;
using dv::model::Deger;
using dv::model::Proje;
using dv::model::SembolAlanlari;
using dv_test::q;

namespace {

SembolAlanlari bmk(const char* b, const char* aciklama = "") {
    SembolAlanlari a;
    a.bmk = q(b);
    a.aciklama = q(aciklama);
    return a;
}

// A terminal whose two points carry the name `ad` (the model numbers new terminals otherwise).
SembolAlanlari klemens(const char* b, const char* ad, const char* aciklama = "") {
    SembolAlanlari a = bmk(b, aciklama);
    a.uclar = Deger{{"U", ad}, {"A", ad}};
    return a;
}

Deger S(std::int64_t k, const char* uc) { return Deger::array({"S", k, uc}); }

std::vector<std::string> metinler(const Proje& p, const std::vector<Deger>& refler) {
    std::vector<std::string> s;
    for (const Deger& r : refler) s.push_back(p.ref_metni(r).toStdString());
    return s;
}

}  // namespace

TEST(Ttn, KlemensTaraflari) {
    Proje p = dv_test::sayfali();
    const auto x1 = p.sembol_ekle(q("KLEMENS"), 1, 50, 100, klemens("-X1", "1"));
    const auto x2 = p.sembol_ekle(q("KLEMENS"), 1, 80, 100, klemens("-X1", "1"));  // terminal 1 drawn again
    const auto k1 = p.sembol_ekle(q("KONTAK_NO"), 1, 150, 150, bmk("-K1"));
    const auto k2 = p.sembol_ekle(q("KONTAK_NO"), 1, 200, 150, bmk("-K2"));
    const auto n = p.nokta_ekle(1, 100, 200);
    p.tel_ekle(1, S(x1, "U"), Deger::array({"N", n}));
    p.tel_ekle(1, Deger::array({"N", n}), S(k1, "U"));
    p.tel_ekle(1, Deger::array({"N", n}), S(k2, "U"));
    p.tel_ekle(1, S(x2, "U"), S(x2, "A"));
    const auto b = _baglilar(p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].first, x1);
    auto ic = metinler(p, b[0].second.first);
    std::sort(ic.begin(), ic.end());
    EXPECT_EQ(ic, (std::vector<std::string>{"-K1:13", "-K2:13"}));
    EXPECT_TRUE(b[0].second.second.empty());
    EXPECT_EQ(metinler(p, b[1].second.first), std::vector<std::string>{"-X1:1"});  // its own lower point
    EXPECT_EQ(b[1].second.second.size(), 1u);

    const Deger v = veri(p, q("2026-01-02T03:04:05+03:00"));
    const Deger& nes = v["nesneler"];
    ASSERT_EQ(nes.size(), 1u);  // the same terminal drawn twice is one object
    EXPECT_EQ(nes[0]["tanitma"], "-X1:1");
    EXPECT_EQ(nes[0]["ic"], Deger::array({"-K1:13", "-K2:13", "-X1:1"}));
    EXPECT_EQ(nes[0]["aciklama"], "iç: -K1:13, -K2:13, -X1:1 · dış: -X1:1");
    EXPECT_EQ(nes[0]["yer"], p.adres(*p.semboller.bul(x1)).toStdString());
}

TEST(Ttn, NesnelerSiraVeUyarilar) {
    Proje p = dv_test::sayfali();
    p.ad = q("Pres hattı");
    p.antet["Montaj kodu"] = " M-17 ";
    const auto x = p.sembol_ekle(q("KLEMENS"), 1, 20, 100, klemens("-X1", "1", "Motor"));
    const auto k = p.sembol_ekle(q("KONTAK_NO"), 1, 60, 100, bmk("-K1"));
    p.tel_ekle(1, S(x, "U"), S(k, "U"));
    p.sembol_ekle(q("MOTOR3_PE"), 1, 100, 100, bmk("-M1", "Konveyör"));
    p.sembol_ekle(q("KLEMENS_PE"), 1, 140, 100, klemens("-X2", "PE"));
    p.sembol_ekle(q("MKS3"), 1, 180, 100, bmk("-Q1"));
    p.sembol_ekle(q("ACIL_STOP"), 1, 220, 100, bmk("-S1"));
    p.sembol_ekle(q("ACIL_STOP"), 1, 240, 100, bmk("-S2"));
    p.cihaz_yaz(q("-S2"), {{q("guvenlik"), Deger(true)}, {q("malzeme"), Deger("Acil stop 3SU1")}});
    p.cihaz_yaz(q("-M1"), {{q("malzeme"), Deger("Motor 0,75 kW")}, {q("uretici"), Deger("  ")}});
    // Undesignated protective device, terminal and PE device are counted only.
    p.sembol_ekle(q("MKS3"), 2, 20, 100, bmk(""));
    p.sembol_ekle(q("KLEMENS"), 2, 60, 100, bmk(""));
    p.sembol_ekle(q("MOTOR3_PE"), 2, 100, 100, bmk(""));

    const Deger v = veri(p, q("2026-01-02T03:04:05+03:00"));
    EXPECT_EQ(v["bicim"], "ttn-1");
    EXPECT_EQ(v["uretildi"], "2026-01-02T03:04:05+03:00");
    EXPECT_FALSE(v.contains("belge"));
    EXPECT_EQ(v["kapak"], (Deger{{"proje_adi", "Pres hattı"}, {"kod", "M-17"}}));
    EXPECT_EQ(v["besleme"].size(), 5u);
    std::vector<std::string> sira;
    for (const Deger& n : v["nesneler"]) sira.push_back(n["tur"].get<std::string>() + " " + n["tanitma"].get<std::string>());
    EXPECT_EQ(sira, (std::vector<std::string>{"pe -M1:PE", "pe -X2:PE", "koruma -Q1", "klemens -X1:1", "guvenlik -S2"}));
    const Deger& m1 = v["nesneler"][0];
    EXPECT_EQ(m1["aciklama"], "Konveyör · Motor 0,75 kW · Gövde koruma iletkeni ucu");
    EXPECT_EQ(m1["malzeme"], "Motor 0,75 kW");
    EXPECT_FALSE(m1.contains("uretici"));
    EXPECT_EQ(v["nesneler"][1]["aciklama"], "Koruma iletkeni klemensi (PE)");
    EXPECT_EQ(v["nesneler"][3]["aciklama"], "Motor · iç: -K1:13");
    EXPECT_EQ(v["nesneler"][4]["aciklama"], "Acil stop 3SU1");
    EXPECT_EQ(v["nesneler"][4]["guvenlik_devresi"], true);

    std::vector<std::string> uyarilar;
    for (const Deger& u : v["uyarilar"]) uyarilar.push_back(u["tur"].get<std::string>());
    EXPECT_EQ(uyarilar, (std::vector<std::string>{"guvenlik_isaretsiz", "tanitmasiz"}));
    EXPECT_EQ(v["uyarilar"][0]["aciklama"], "Acil stop / emniyet rölesi güvenlik devresinde işaretli değil: -S1");
    EXPECT_EQ(v["uyarilar"][1]["sayi"], 3);
    EXPECT_EQ(ozet(v), (Deger{{"pe", 2}, {"koruma", 1}, {"klemens", 1}, {"guvenlik", 1}, {"uyari", 2}}));
}

TEST(Ttn, DenetimOnIkiVeOnUc) {
    Proje p = dv_test::sayfali();
    for (int i = 1; i <= 12; ++i) p.sembol_ekle(q("ACIL_STOP"), 1, 10.0 * i, 100, bmk(("-S" + std::to_string(i)).c_str()));
    auto d = denetim(p);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].onem, q("bilgi"));
    EXPECT_TRUE(d[0].ileti.startsWith(q("Güvenlik devresinde işaretli değil (12): -S1, -S2, -S3")));
    EXPECT_FALSE(d[0].ileti.contains(q("…")));
    p.sembol_ekle(q("ACIL_STOP"), 1, 300, 100, bmk("-S13"));
    d = denetim(p);
    EXPECT_TRUE(d[0].ileti.contains(q("(13): ")));
    EXPECT_TRUE(d[0].ileti.contains(q("-S12 … — acil stop / emniyet rölesi; cihazın özelliklerinde \"Güvenlik devresinde\"")));
    // The project check carries it.
    bool var = false;
    for (const auto& b : dv::ag::denetim(p)) var = var || b.ileti.startsWith(q("Güvenlik devresinde işaretli değil"));
    EXPECT_TRUE(var);
}

TEST(Ttn, DosyaVePencereKomutu) {
    QTemporaryDir tmp;
    Proje bos;
    bos.sayfa_ekle(q("Bir"));
    const QString yol = tmp.filePath(q("p.ttn.json"));
    const Deger o = yaz(bos, yol, q("2026-01-02T03:04:05+03:00"));
    EXPECT_EQ(o, (Deger{{"pe", 0}, {"koruma", 0}, {"klemens", 0}, {"guvenlik", 0}, {"uyari", 2}}));
    const QString metin = dv_test::oku(yol);
    EXPECT_TRUE(metin.startsWith(q("{\n \"bicim\": \"ttn-1\",\n \"urun\": \"TESMAR DRAVON\",\n")));
    EXPECT_TRUE(metin.contains(q("  \"aciklama\": \"Güvenlik devresinde işaretli cihaz yok\"")));
    EXPECT_TRUE(metin.endsWith(q("}\n")));
    EXPECT_FALSE(QFile::exists(yol + q(".yaziliyor")));
    EXPECT_TRUE(uretim_zamani(std::nullopt).contains(QRegularExpression(q(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)"))));

    auto w = pencere_test::pencere();
    const auto s = w->ttn_aktar(tmp.filePath(q("ornek.ttn.json")));
    ASSERT_TRUE(s);
    EXPECT_TRUE(pencere_test::durum_iletisi(*w).startsWith(q("Test edilecek nesneler yazıldı: ")));
    EXPECT_FALSE(w->ttn_aktar(tmp.filePath(q("yok/x.ttn.json"))));
    EXPECT_TRUE(pencere_test::durum_iletisi(*w).startsWith(q("Yapılamadı: Dosya yazılamadı: ")));
}
