// Copy records and paste: what a copy holds, new designations, kept
// designations after a cut, cables and wire numbers of pasted parts.

#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dv::model;
using dv_test::hata_metni;
using dv_test::q;
using dv_test::sayfali;

namespace {

std::int64_t koy(Proje& p, const char* tur, double x, double y, const char* bmk = nullptr, Alanlar oz = {},
                 std::optional<Deger> uclar = std::nullopt, std::int64_t sayfa = 1) {
    SembolAlanlari a;
    if (bmk) a.bmk = q(bmk);
    a.oz = std::move(oz);
    a.uclar = std::move(uclar);
    return p.sembol_ekle(q(tur), sayfa, x, y, a);
}

std::string bmk(const Proje& p, std::int64_t k) { return p.semboller.at(k)["bmk"].get<std::string>(); }

}  // namespace

TEST(Kopya, KayitIcerigi) {
    Proje p = sayfali();
    const auto s1 = koy(p, "BOBIN", 100, 50, "-K1", {}, std::nullopt);
    const auto s2 = koy(p, "KONTAK_NO", 150, 100, "-K1");
    const auto s3 = koy(p, "KONTAK_NO", 200, 100, "-K9");
    const auto disarida = koy(p, "LAMBA", 300, 100, "-H1");
    const auto n = p.nokta_ekle(1, 80, 120);
    p.cihaz_yaz(q("-K1"), {{q("aciklama"), "Çıkış rölesi ğüşiöç"}});
    const auto ic = p.tel_ekle(1, ref_s(s2, q("U")), ref_s(s2, q("A")));
    const auto dis = p.tel_ekle(1, ref_s(s1, q("U")), ref_s(disarida, q("U")));
    const auto nokta = p.tel_ekle(1, ref_n(n), ref_s(s1, q("A")));
    const auto k3 = p.tel_ekle(1, ref_s(s3, q("U")), ref_n(n));
    p.kablo_olustur({nokta, k3}, q("-W2"));
    (void)dis;

    const Deger k = p.kopya_al({s3, s1, s2}, {n});
    std::vector<std::string> anahtarlar;
    for (auto it = k.begin(); it != k.end(); ++it) anahtarlar.push_back(it.key());
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"bicim", "semboller", "noktalar", "teller", "cihazlar", "kablolar", "dayanak"}));
    EXPECT_EQ(k["semboller"][0]["kimlik"], s3);
    EXPECT_EQ(k["semboller"][1]["kimlik"], s1);
    ASSERT_EQ(k["teller"].size(), 3u);
    EXPECT_EQ(k["teller"][0]["kimlik"], ic);
    EXPECT_EQ(k["teller"][1]["kimlik"], nokta);
    EXPECT_EQ(k["teller"][2]["kimlik"], k3);
    EXPECT_EQ(k["teller"][1]["a"].dump(), "[\"N\"," + std::to_string(n) + "]");
    EXPECT_EQ(k["cihazlar"].size(), 1u);
    EXPECT_EQ(k["cihazlar"]["-K1"]["aciklama"], "Çıkış rölesi ğüşiöç");
    EXPECT_EQ(k["kablolar"].size(), 1u);
    EXPECT_EQ(k["dayanak"].dump(), "[80.0,50.0]");

    // The record is its own: later changes of the project do not reach it.
    const std::string once = k.dump();
    SembolDegisikligi d;
    d.bmk = q("-K5");
    p.sembol_degistir(s1, d);
    p.sembol_sil(s2);
    EXPECT_EQ(k.dump(), once);

    // Only points: no symbols, no devices, the wires between the points.
    const auto m = p.nokta_ekle(1, 200, 200);
    p.tel_ekle(1, ref_n(n), ref_n(m));
    const Deger yalniz = p.kopya_al({}, {m, n});
    EXPECT_EQ(yalniz["semboller"].size(), 0u);
    EXPECT_EQ(yalniz["cihazlar"].size(), 0u);
    EXPECT_EQ(yalniz["teller"].size(), 1u);
    EXPECT_EQ(yalniz["dayanak"].dump(), "[80.0,120.0]");
}

TEST(Yapistir, YeniTanitmalar) {
    Proje p = sayfali();
    for (int i = 1; i <= 9; ++i) {
        SembolAlanlari a;
        a.bmk = QStringLiteral("=A2-K%1").arg(i);
        p.sembol_ekle(q("KONTAK_NO"), 1, 20 + 20 * i, 270, a);
    }
    const auto k7 = koy(p, "BOBIN", 100, 100, "=A2-K7");
    const auto hmi = koy(p, "LAMBA", 120, 100, "-HMI");
    std::vector<std::int64_t> klemens;
    for (int i = 1; i <= 3; ++i) klemens.push_back(koy(p, "KLEMENS", 140 + 10 * i, 100, "-X1"));
    const auto pot = koy(p, "GECIS", 200, 100, nullptr, {{q("AD"), "+24V"}});
    const auto toprak = koy(p, "TOPRAK", 210, 100);
    const auto giris = koy(p, "PLC_G", 220, 100, "-A1");
    const auto motor = koy(p, "MOTOR3", 250, 100, "-M1");
    const auto bos = koy(p, "LAMBA", 270, 100, "");
    p.cihaz_yaz(q("-M1"), {{q("malzeme"), "Motor 1,5 kW"}});
    std::vector<std::int64_t> secim{k7, hmi, klemens[0], klemens[1], klemens[2], pot, toprak, giris, motor, bos};
    const Deger kopya = p.kopya_al(secim);
    const auto yeni = p.yapistir(kopya, 2);
    ASSERT_EQ(yeni.semboller.size(), secim.size());
    auto s = [&](std::size_t i) -> const Deger& { return p.semboller.at(yeni.semboller[i]); };
    EXPECT_EQ(s(0)["bmk"], "=A2-K10");
    EXPECT_EQ(s(1)["bmk"], "-HMI1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s(2 + i)["bmk"], "-X1");
        EXPECT_EQ(s(2 + i)["uclar"]["U"], std::to_string(4 + i));
        EXPECT_EQ(s(2 + i)["uclar"]["A"], std::to_string(4 + i));
    }
    EXPECT_EQ(s(5)["oz"]["AD"], "+24V");
    EXPECT_EQ(s(6)["bmk"], p.semboller.at(toprak)["bmk"]);
    EXPECT_EQ(s(7)["bmk"], "-A1");
    EXPECT_EQ(s(7)["uclar"]["U"], "I0.1");
    EXPECT_EQ(s(8)["bmk"], "-M2");
    EXPECT_EQ(s(9)["bmk"], "");
    // Default shift: 10 mm right, 10 mm down.
    EXPECT_EQ(s(0)["x"], 110.0);
    EXPECT_EQ(s(0)["y"], 90.0);
    // The device record is copied and then independent.
    EXPECT_EQ(p.cihazlar["-M2"]["malzeme"], "Motor 1,5 kW");
    p.cihaz_yaz(q("-M2"), {{q("malzeme"), "Başka"}});
    EXPECT_EQ(p.cihazlar["-M1"]["malzeme"], "Motor 1,5 kW");
    EXPECT_FALSE(p.cihazlar.contains("-HMI1"));

    // A second paste starts again from the next free designations.
    const auto ikinci = p.yapistir(kopya, 2);
    EXPECT_EQ(bmk(p, ikinci.semboller[0]), "=A2-K11");
    EXPECT_EQ(bmk(p, ikinci.semboller[8]), "-M3");
    EXPECT_EQ(p.semboller.at(ikinci.semboller[2])["uclar"]["U"], "7");
}

TEST(Yapistir, KabloTelNumaraVeKorunanTanitmalar) {
    Proje p = sayfali();
    const auto a = koy(p, "KONTAK_NO", 100, 100, "-K1");
    const auto b = koy(p, "BOBIN", 150, 100, "-K2");
    const auto n = p.nokta_ekle(1, 100, 150);
    p.cihaz_yaz(q("-K1"), {{q("malzeme"), "Röle"}});
    const auto t1 = p.tel_ekle(1, ref_s(a, q("U")), ref_n(n), Deger::array(), std::nullopt, {{q("uzunluk"), 2}});
    const auto t2 = p.tel_ekle(1, ref_s(b, q("U")), ref_n(n), Deger::array({Deger::array({150, 150})}));
    p.kablo_olustur({t1, t2}, q("-W1"), q("LiYY"), Deger(4), q("0,75"));
    p.kablo_malzemesi_ata(q("-W1"), Deger{{"tanim", "Kumanda kablosu"}, {"siparis_no", "K-4"}});
    const Deger kopya = p.kopya_al({a, b}, {n});

    // With new designations: one new cable with all fields, cores kept, new numbers.
    const auto y = p.yapistir(kopya, 2, Konum{0, 0});
    EXPECT_EQ(p._geri.back().ad, u"Yapıştır");
    ASSERT_EQ(y.teller.size(), 2u);
    const Deger& y1 = p.teller.at(y.teller[0]);
    const Deger& y2 = p.teller.at(y.teller[1]);
    EXPECT_EQ(y1["kablo"], "-W2");
    EXPECT_EQ(y2["kablo"], "-W2");
    EXPECT_EQ(y1["damar"], p.teller.at(t1)["damar"]);
    EXPECT_EQ(y2["damar"], p.teller.at(t2)["damar"]);
    EXPECT_EQ(y1["no"], "W3");
    EXPECT_EQ(y2["no"], "W4");
    EXPECT_EQ(y1["uzunluk"], 2.0);
    Deger beklenen = p.kablolar["-W1"];
    beklenen["bmk"] = "-W2";
    EXPECT_EQ(p.kablolar["-W2"], beklenen);
    // konum (0, 0) puts the base point (100, 100) on (0, 0).
    EXPECT_EQ(y2["ara"].dump(), "[[50.0,50.0]]");

    // A copied wire whose cable the record lacks is pasted without a cable.
    Deger kablosuz = kopya;
    kablosuz["kablolar"] = Deger::object();
    const auto z = p.yapistir(kablosuz, 2);
    EXPECT_EQ(p.teller.at(z.teller[0])["kablo"], "");

    // Cut and paste: designations, numbers and the cable come back.
    p.islem(q("Kes"), [&] {
        p.sembol_sil(a);
        p.sembol_sil(b);
        p.nokta_sil(n);
        p.cihazlar.erase("-K1");
    });
    EXPECT_FALSE(p.kablolar.contains("-W1"));
    const auto geri = p.yapistir(kopya, 1, std::nullopt, Konum{0, 0}, false);
    EXPECT_EQ(bmk(p, geri.semboller[0]), "-K1");
    EXPECT_EQ(p.cihazlar["-K1"]["malzeme"], "Röle");
    EXPECT_EQ(p.teller.at(geri.teller[0])["no"], "W1");
    EXPECT_EQ(p.teller.at(geri.teller[0])["kablo"], "-W1");
    EXPECT_EQ(p.kablolar["-W1"]["tip"], "LiYY");
    // An existing device record and cable are kept as they are.
    p.cihaz_yaz(q("-K1"), {{q("malzeme"), "Yeni röle"}});
    p.kablo_degistir(q("-W1"), std::nullopt, {{q("tip"), "NYM"}});
    p.yapistir(kopya, 1, std::nullopt, Konum{100, 0}, false);
    EXPECT_EQ(p.cihazlar["-K1"]["malzeme"], "Yeni röle");
    EXPECT_EQ(p.kablolar["-W1"]["tip"], "NYM");

    // A failing wire in the middle leaves nothing of the paste behind.
    Deger bozuk = kopya;
    bozuk["teller"][1]["b"] = Deger::array({"N", 424242});
    const std::string once = p._metin().toStdString();
    EXPECT_EQ(hata_metni([&] { p.yapistir(bozuk, 2); }), "Uç yok: ('N', 424242)");
    EXPECT_EQ(p._metin().toStdString(), once);
    Deger eksik = kopya;
    eksik.erase("bicim");
    EXPECT_EQ(hata_metni([&] { p.yapistir(eksik, 99); }), "Yapıştırılacak şey TESMAR DRAVON şema parçası değil");

    // Electrical parts go onto a pneumatic page as well.
    EXPECT_EQ(p.yapistir(kopya, 3).semboller.size(), 2u);
}

TEST(Yapistir, NumaraKurallari) {
    // A page with a named potential and two plain nets, pasted under each rule.
    Proje p = sayfali();
    const auto g = koy(p, "GECIS", 60, 250, nullptr, {{q("AD"), "L1"}});
    const auto k1 = koy(p, "KONTAK_NO", 60, 200, "-K1");
    const auto k2 = koy(p, "KONTAK_NO", 100, 200, "-K2");
    const auto j = p.nokta_ekle(1, 60, 230);
    p.tel_ekle(1, ref_s(g, q("U")), ref_n(j));
    p.tel_ekle(1, ref_n(j), ref_s(k1, q("U")));
    p.tel_ekle(1, ref_s(k1, q("A")), ref_s(k2, q("A")));
    p.tel_ekle(1, ref_s(k2, q("U")), ref_n(p.nokta_ekle(1, 100, 260)));
    const Deger kopya = p.kopya_al({g, k1, k2}, {j, p._sonraki - 2});
    struct Durum {
        const char* kural;
        std::vector<std::string> numaralar;
    };
    const std::vector<Durum> durumlar{
        {"sirali", {"W5", "W6", "W7", "W8"}},
        {"sayfa_sutun", {"2.1.1", "2.1.2", "2.1.3", "2.2.1"}},
        {"potansiyel", {"L1", "L1", "2.1", "2.2"}},
    };
    for (const Durum& d : durumlar) {
        Proje r = p;
        r.numara_kurali = q(d.kural);
        const auto y = r.yapistir(kopya, 2, std::nullopt, Konum{0, 0});
        std::vector<std::string> numaralar;
        for (std::int64_t k : y.teller) numaralar.push_back(r.teller.at(k)["no"].get<std::string>());
        EXPECT_EQ(numaralar, d.numaralar) << d.kural;
    }
}
