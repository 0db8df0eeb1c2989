// Wires and hoses: adding and its checks, the wire index, numbering rules,
// routes, hit test, splitting and route editing.

#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dv::model;
using dv_test::hata_metni;
using dv_test::q;
using dv_test::sayfali;

namespace {

std::int64_t sembol(Proje& p, const char* tur, std::int64_t sayfa, double x, double y, const char* bmk = nullptr,
                    int don = 0, Alanlar oz = {}) {
    SembolAlanlari a;
    if (bmk) a.bmk = q(bmk);
    a.don = don;
    a.oz = std::move(oz);
    return p.sembol_ekle(q(tur), sayfa, x, y, a);
}

std::string yol_metni(const Yol& y) {
    std::string s;
    for (const Konum& k : y) {
        s += '(';
        s += QString::number(k.x).toStdString();
        s += ',';
        s += QString::number(k.y).toStdString();
        s += ')';
    }
    return s;
}

std::string no(const Proje& p, std::int64_t k) { return p.teller.at(k)["no"].get<std::string>(); }

}  // namespace

// ---- Adding --------------------------------------------------------------------------------

TEST(TelEkle, DenetimSirasiVeIletiler) {
    Proje p = sayfali();
    const auto k1 = sembol(p, "KONTAK_NO", 1, 100, 100, "-K1");
    const auto adsiz = sembol(p, "BOBIN", 1, 200, 100, "");
    const auto k2 = sembol(p, "KONTAK_NO", 2, 100, 100, "-K2");
    const auto silindir = sembol(p, "SILINDIR", 1, 300, 100, "-1A1");
    const auto n1 = p.nokta_ekle(1, 50, 50);
    const auto n2 = p.nokta_ekle(1, 60, 50);
    const Deger U = ref_s(k1, q("U")), A = ref_s(k1, q("A"));
    p.kablo_olustur({p.tel_ekle(1, U, ref_n(n1))}, q("-W1"));
    const std::string once = p._metin().toStdString();
    const auto sonraki = p._sonraki;
    const auto geri = p._geri.size();

    struct Durum {
        std::function<void()> f;
        const char* ileti;
    };
    const std::vector<Durum> durumlar{
        {[&] { p.tel_ekle(1, ref_s(999, q("U")), U); }, "Sembol yok: 999"},
        {[&] { p.tel_ekle(1, ref_s(k1, q("15")), U); }, "-K1 sembolünde '15' ucu yok"},
        {[&] { p.tel_ekle(1, ref_s(adsiz, q("15")), U); }, "BOBIN sembolünde '15' ucu yok"},
        {[&] { p.tel_ekle(1, ref_n(777), U); }, "Uç yok: ('N', 777)"},
        {[&] { p.tel_ekle(1, Deger::array({"X", 1}), U); }, "Uç yok: ('X', 1)"},
        // End a is examined completely before end b.
        {[&] { p.tel_ekle(1, ref_s(k2, q("U")), ref_s(999, q("U"))); },
         "Tel yalnız aynı sayfadaki uçları bağlar (sayfalar arası: potansiyel geçişi)"},
        {[&] { p.tel_ekle(1, A, A); }, "Tel bir ucu kendisine bağlayamaz"},
        {[&] { p.tel_ekle(1, ref_n(n1), U); }, "Bu iki uç zaten bağlı"},
        {[&] { p.tel_ekle(1, U, ref_n(n1)); }, "Bu iki uç zaten bağlı"},
        {[&] { p.tel_ekle(1, A, ref_s(silindir, q("P1")), Deger::array(), q("x")); },
         "Elektrik ucu pnömatik uca bağlanamaz"},
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), q("x")); }, "Bilinmeyen tel türü: x"},
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), q("hortum")); },
         "Tel türü uca uymuyor (elektrikte kablo, pnömatikte hortum)"},
        {[&] { p.tel_ekle(1, ref_n(n1), ref_n(n2), Deger::array(), q("hortum"), {{q("kablo"), "-W1"}}); },
         "Kablo yok: -W1"},
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), std::nullopt, {{q("kablo"), "-W9"}}); }, "Kablo yok: -W9"},
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), std::nullopt, {{q("foo"), 1}}); },
         "Bilinmeyen tel özelliği: foo"},
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), std::nullopt, {{q("foo"), 1}, {q("kimlik"), 5}, {q("bar"), 2}}); },
         "Bilinmeyen tel özelliği: foo, kimlik, bar"},
        // The length is read while the record is built, before the names left over.
        {[&] { p.tel_ekle(1, A, ref_n(n2), Deger::array(), std::nullopt, {{q("foo"), 1}, {q("uzunluk"), "abc"}}); },
         "Uzunluk sayı olur, metre (abc)"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(hata_metni(d.f), d.ileti);
        EXPECT_EQ(p._metin().toStdString(), once) << d.ileti;
        EXPECT_EQ(p._sonraki, sonraki) << d.ileti;
        EXPECT_EQ(p._geri.size(), geri) << d.ileti;
    }
}

TEST(TelEkle, KayitTurVeAlanlar) {
    Proje p = sayfali();
    const auto k = sembol(p, "KONTAK_NO", 1, 100, 100, "-K1");
    const auto n1 = p.nokta_ekle(1, 50, 50), n2 = p.nokta_ekle(1, 60, 50), n3 = p.nokta_ekle(1, 70, 50);
    const auto n4 = p.nokta_ekle(1, 80, 50);
    const auto sonraki = p._sonraki;
    const auto t1 = p.tel_ekle(1, Deger::array({"S", double(k), "U"}), ref_n(n1),
                               Deger::array({Deger::array({10, 20}), Deger::array({10.5, 30})}), std::nullopt,
                               {{q("uzunluk"), "12,5"}, {q("no"), "W7"}, {q("renk"), "SİYAH"}});
    EXPECT_EQ(t1, sonraki);
    EXPECT_EQ(p._sonraki, sonraki + 1);
    EXPECT_EQ(p._geri.back().ad, u"Tel çek");
    EXPECT_EQ(p.teller.at(t1).dump(),
              R"({"kimlik":)" + std::to_string(t1) + R"(,"sayfa":1,"a":["S",)" + std::to_string(k) +
                  R"(,"U"],"b":["N",)" + std::to_string(n1) +
                  R"(],"ara":[[10,20],[10.5,30]],"tur":"kablo","no":"W7","kesit":"","renk":"SİYAH","cap":"","kablo":"","damar":"","uzunluk":12.5})");
    // A typed W number raises the counter; an empty number is automatic.
    const auto t2 = p.tel_ekle(1, ref_s(k, q("A")), ref_n(n1), Deger::array(), std::nullopt, {{q("no"), ""}, {q("uzunluk"), "  "}});
    EXPECT_EQ(no(p, t2), "W8");
    EXPECT_TRUE(p.teller.at(t2)["uzunluk"].is_null());

    // Between two points: "kablo" unless a wire on either point is a hose.
    const auto t3 = p.tel_ekle(1, ref_n(n2), ref_n(n3));
    EXPECT_EQ(p.teller.at(t3)["tur"], "kablo");
    const auto h = p.tel_ekle(1, ref_n(n3), ref_n(n4), Deger::array(), q("hortum"));
    EXPECT_EQ(no(p, h), "H1");
    const auto n5 = p.nokta_ekle(1, 90, 50);
    EXPECT_EQ(p.teller.at(p.tel_ekle(1, ref_n(n5), ref_n(n4)))["tur"], "hortum");

    // The first wire of the table at either point decides, in one step too.
    p.islem(q("Tel çek"), [&] {
        std::vector<std::int64_t> m;
        for (int i = 0; i < 6; ++i) m.push_back(p.nokta_ekle(1, 200 + 10 * i, 200));
        p.tel_ekle(1, ref_n(m[0]), ref_n(m[1]), Deger::array(), q("hortum"));
        p.tel_ekle(1, ref_n(m[2]), ref_n(m[3]), Deger::array(), q("kablo"));
        EXPECT_EQ(p.teller.at(p.tel_ekle(1, ref_n(m[3]), ref_n(m[1])))["tur"], "hortum");
        EXPECT_EQ(p.teller.at(p.tel_ekle(1, ref_n(m[2]), ref_n(m[4])))["tur"], "kablo");
        EXPECT_EQ(p.teller.at(p.tel_ekle(1, ref_n(m[4]), ref_n(m[5])))["tur"], "kablo");
    });

    // Hoses between pneumatic terminals.
    const auto a1 = sembol(p, "SILINDIR", 3, 100, 100, "-1A1");
    const auto v1 = sembol(p, "VALF52", 3, 100, 50, "-1V1");
    const auto h2 = p.tel_ekle(3, ref_s(v1, q("P4")), ref_s(a1, q("P1")));
    EXPECT_EQ(p.teller.at(h2)["tur"], "hortum");
    EXPECT_EQ(no(p, h2), "H5");
    EXPECT_EQ(hata_metni([&] { p.tel_ekle(3, ref_s(v1, q("P2")), ref_s(a1, q("P2")), Deger::array(), q("kablo")); }),
              "Tel türü uca uymuyor (elektrikte kablo, pnömatikte hortum)");
}

TEST(TelEkle, UzunlukOkuma) {
    struct Durum {
        Deger v;
        std::optional<double> sonuc;
        const char* ileti;
    };
    const std::vector<Durum> durumlar{
        {Deger(), std::nullopt, nullptr},
        {Deger(""), std::nullopt, nullptr},
        {Deger(" \t "), std::nullopt, nullptr},
        {Deger("12,5"), 12.5, nullptr},
        {Deger(" 7 "), 7.0, nullptr},
        {Deger(2.34567), 2.346, nullptr},
        {Deger(10000), 10000.0, nullptr},
        {Deger("1,234,5"), std::nullopt, "Uzunluk sayı olur, metre (1,234,5)"},
        {Deger("abc"), std::nullopt, "Uzunluk sayı olur, metre (abc)"},
        {Deger(0), std::nullopt, "Uzunluk 0–10.000 m arası olur (0 m)"},
        {Deger(-1), std::nullopt, "Uzunluk 0–10.000 m arası olur (-1 m)"},
        {Deger("-3,5"), std::nullopt, "Uzunluk 0–10.000 m arası olur (-3.5 m)"},
        {Deger(12000), std::nullopt, "Uzunluk 0–10.000 m arası olur (12000 m)"},
        {Deger(1234567), std::nullopt, "Uzunluk 0–10.000 m arası olur (1.23457e+06 m)"},
        {Deger("nan"), std::nullopt, "Uzunluk 0–10.000 m arası olur (nan m)"},
    };
    for (const Durum& d : durumlar) {
        if (d.ileti) {
            EXPECT_EQ(hata_metni([&] { _uzunluk(d.v); }), d.ileti);
        } else {
            EXPECT_EQ(_uzunluk(d.v), d.sonuc) << d.v.dump();
        }
    }
}

// ---- Wire index --------------------------------------------------------------------------------

TEST(TelDizini, SayaclarCiftlerVeOmru) {
    Proje p = sayfali();
    std::vector<std::int64_t> n;
    for (int i = 0; i < 12; ++i) n.push_back(p.nokta_ekle(1, 30 + 10 * i, 50));
    auto sayaclar = [&](std::vector<const char*> numaralar) {
        TelDizini d;
        for (const char* s : numaralar) Proje::_sayaca_yaz(d, q(s));
        return d.sayac.at(q("W")).toStdString() + "/" + d.sayac.at(q("H")).toStdString();
    };
    EXPECT_EQ(sayaclar({"W3", "W10", "H2", "2.5.1", "+24V"}), "10/2");
    EXPECT_EQ(sayaclar({"W007"}), "7/0");
    EXPECT_EQ(sayaclar({"w5", "W", "W5a", "", "W 5", "W-3", "W١٢"}), "0/0");

    p.tel_ekle(1, ref_n(n[0]), ref_n(n[1]), Deger::array(), std::nullopt, {{q("no"), "W17"}});
    const auto d = p._teller_dizini();
    // Kept after the wire step while the wires stay as they are; any access
    // that may change them makes it built anew.
    EXPECT_EQ(p._teller_dizini(), d);
    p.teller.at(p.teller.begin()->first);
    EXPECT_NE(p._teller_dizini(), d);
    EXPECT_TRUE(d->bagli(ref_n(n[1]), ref_n(n[0])));
    EXPECT_TRUE(d->bagli(Deger::array({"N", double(n[0])}), ref_n(n[1])));
    EXPECT_EQ(d->sayac.at(q("W")), u"17");

    // Inside one operation the additions share one index until another step.
    p.islem(q("Tel çek"), [&] {
        const auto t = p.tel_ekle(1, ref_n(n[2]), ref_n(n[3]));
        ASSERT_TRUE(p._tel_dizini);
        const TelDizini* ilk = p._tel_dizini.get();
        EXPECT_EQ(no(p, t), "W18");
        p.tel_ekle(1, ref_n(n[3]), ref_n(n[4]));
        EXPECT_EQ(p._tel_dizini.get(), ilk);
        EXPECT_TRUE(ilk->bagli(ref_n(n[4]), ref_n(n[3])));
        EXPECT_EQ(ilk->sayac.at(q("W")), u"19");
        EXPECT_EQ(hata_metni([&] { p.tel_ekle(1, ref_n(n[4]), ref_n(n[3])); }), "Bu iki uç zaten bağlı");
        p.nokta_ekle(1, 300, 300);
        EXPECT_FALSE(p._tel_dizini);
        p.tel_ekle(1, ref_n(n[5]), ref_n(n[6]));
        EXPECT_TRUE(p._tel_dizini);
        // A replaced wire table makes the kept index unusable.
        const TelDizini* eski = p._tel_dizini.get();
        p.teller = KimlikTablosu(p.teller);
        EXPECT_NE(p._teller_dizini().get(), eski);
    });
    // The wire step keeps its index for the next one; another step or an undo drops it.
    EXPECT_TRUE(p._tel_dizini);
    p.nokta_ekle(1, 310, 300);
    EXPECT_FALSE(p._tel_dizini);
    p.tel_ekle(1, ref_n(n[7]), ref_n(n[8]));
    EXPECT_TRUE(p._tel_dizini);
    p.geri_al();
    EXPECT_FALSE(p._tel_dizini);
}

// ---- Numbers of new wires ----------------------------------------------------------------------

TEST(TelNumarasi, SiraliVeSayfaSutun) {
    Proje p = sayfali();
    // A wire between two new points, end a at x on the page.
    auto tel = [&](std::int64_t sayfa, double x, const char* numara = nullptr, const char* tur = nullptr) {
        const auto a = p.nokta_ekle(sayfa, x, 100), b = p.nokta_ekle(sayfa, x, 50);
        Alanlar oz;
        if (numara) oz.emplace_back(q("no"), numara);
        return p.tel_ekle(sayfa, ref_n(a), ref_n(b), Deger::array(),
                          tur ? std::optional<QString>(q(tur)) : std::nullopt, oz);
    };
    EXPECT_EQ(no(p, tel(1, 25)), "W1");
    EXPECT_EQ(no(p, tel(1, 25, nullptr, "hortum")), "H1");
    for (const char* s : {"W2", "W5", "W17a", "w18", "W 19", "W-3"}) tel(1, 25, s);
    EXPECT_EQ(no(p, tel(1, 25)), "W6");

    p.numara_kurali = q("sayfa_sutun");
    const auto ilk = tel(2, 215);
    EXPECT_EQ(p._sayfa_sutun(p.teller.at(ilk)), u"2.5");
    EXPECT_EQ(no(p, ilk), "2.5.1");
    for (const char* s : {"2.5.4", "2.5.x", "2.5.2.1", "2.50.9", "12.5.8"}) tel(2, 215, s);
    EXPECT_EQ(no(p, tel(2, 215)), "2.5.5");
    tel(2, 215, "2.5.07");
    EXPECT_EQ(no(p, tel(2, 215)), "2.5.8");
    EXPECT_EQ(no(p, tel(1, 25)), "1.0.1");
    EXPECT_EQ(no(p, tel(2, 409)), "2.9.1");
    EXPECT_EQ(no(p, tel(2, 215, nullptr, "hortum")), "H2");
}

TEST(TelNumarasi, Potansiyel) {
    Proje p = sayfali();
    p.numara_kurali = q("potansiyel");
    const auto l1 = sembol(p, "GECIS", 1, 30, 280, nullptr, 0, {{q("AD"), "L1"}});
    const auto v24 = sembol(p, "GECIS", 1, 60, 280, nullptr, 0, {{q("AD"), "+24V"}});
    const auto j = p.nokta_ekle(1, 45, 250);
    std::vector<std::int64_t> n;
    for (int i = 0; i < 8; ++i) n.push_back(p.nokta_ekle(1, 100 + 10 * i, 100));
    p.tel_ekle(1, ref_s(l1, q("U")), ref_n(j));
    p.tel_ekle(1, ref_s(v24, q("U")), ref_n(j));
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(j), ref_n(n[0]))), "+24V/L1");

    // A net without potential: the lowest id with a number decides.
    const auto m = p.nokta_ekle(1, 200, 200);
    const auto a = p.tel_ekle(1, ref_n(m), ref_n(n[1]), Deger::array(), std::nullopt, {{q("no"), "2.3"}});
    const auto b = p.tel_ekle(1, ref_n(m), ref_n(n[2]), Deger::array(), std::nullopt, {{q("no"), "4.1"}});
    ASSERT_LT(a, b);
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(m), ref_n(n[3]))), "2.3");
    EXPECT_EQ(no(p, b), "4.1");

    // Hoses in the net give no number; fresh nets get free net numbers.
    const auto h1 = p.nokta_ekle(1, 25, 30), h2 = p.nokta_ekle(1, 25, 40), h3 = p.nokta_ekle(1, 25, 50);
    p.tel_ekle(1, ref_n(h1), ref_n(h2), Deger::array(), q("hortum"));
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(h2), ref_n(h3), Deger::array(), q("kablo"))), "1.0");
    std::vector<std::int64_t> r;
    for (int i = 0; i < 4; ++i) r.push_back(p.nokta_ekle(1, 30, 60 + 10 * i));
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(r[0]), ref_n(r[1]))), "1.0.2");
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(r[2]), ref_n(r[3]))), "1.0.3");

    // A rule this version does not know numbers as by nets; hoses stay H.
    p.numara_kurali = q("baska");
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(j), ref_n(n[4]))), "+24V/L1");
    EXPECT_EQ(no(p, p.tel_ekle(1, ref_n(n[5]), ref_n(n[6]), Deger::array(), q("hortum"))), "H2");
}

// The nets taken once for a whole operation give the numbers that adding the
// wires one by one gives.
TEST(TelNumarasi, TekIslemdeAgAyniSonuc) {
    auto kur = [](Proje& p) {
        p.numara_kurali = q("potansiyel");
        sembol(p, "GECIS", 1, 30, 280, nullptr, 0, {{q("AD"), "L1"}});
        for (int i = 0; i < 10; ++i) sembol(p, "KONTAK_NO", 1, 40 + 30 * i, 150, "-K1");
        for (int i = 0; i < 6; ++i) p.nokta_ekle(1, 40 + 30 * i, 250);
    };
    std::vector<std::pair<std::pair<int, const char*>, std::pair<int, const char*>>> baglar{
        {{0, "U"}, {11, ""}}, {{11, ""}, {12, ""}}, {{1, "U"}, {12, ""}}, {{2, "A"}, {3, "U"}},
        {{3, "A"}, {4, "U"}}, {{5, "U"}, {13, ""}}, {{13, ""}, {6, "U"}}, {{4, "A"}, {14, ""}},
        {{14, ""}, {11, ""}}, {{7, "A"}, {8, "A"}}, {{9, "U"}, {15, ""}}, {{10, "U"}, {16, ""}},
    };
    auto ref = [](const Proje& p, std::pair<int, const char*> u) {
        const std::int64_t k = std::next(p.semboller.begin(), 0)->first + u.first;
        return *u.second ? ref_s(k, q(u.second)) : ref_n(k);
    };
    Proje tek = sayfali(), toplu = sayfali();
    kur(tek);
    kur(toplu);
    for (const auto& [a, b] : baglar) tek.tel_ekle(1, ref(tek, a), ref(tek, b));
    toplu.islem(q("Toplu"), [&] {
        for (const auto& [a, b] : baglar) toplu.tel_ekle(1, ref(toplu, a), ref(toplu, b));
    });
    std::vector<std::string> bir, iki;
    for (const auto& [k, t] : tek.teller) bir.push_back(t["no"].get<std::string>());
    for (const auto& [k, t] : toplu.teller) iki.push_back(t["no"].get<std::string>());
    EXPECT_EQ(bir, iki);
    EXPECT_EQ(bir.front(), "L1");
    EXPECT_EQ(bir[1], "L1");
}

// ---- Renumbering ---------------------------------------------------------------------------------

TEST(TelNumaralari, SiraKurallarVeAdim) {
    Proje p = sayfali();
    auto tel = [&](std::int64_t sayfa, double ax, double ay, double bx, double by, const char* tur = "kablo") {
        const auto a = p.nokta_ekle(sayfa, ax, ay), b = p.nokta_ekle(sayfa, bx, by);
        return p.tel_ekle(sayfa, ref_n(a), ref_n(b), Deger::array(), q(tur));
    };
    // Page 1 column 3 first in the table, then column 0 low, column 0 high, page 2.
    const auto c3 = tel(1, 140, 200, 140, 100);
    const auto alt = tel(1, 25, 50, 25, 30);
    const auto ust_sag = tel(1, 45, 250, 45, 240);
    const auto s2 = tel(2, 25, 100, 25, 50);
    const auto h = tel(1, 300, 100, 300, 50, "hortum");
    const auto h0 = tel(1, 20, 20, 20, 10, "hortum");

    EXPECT_EQ(hata_metni([&] { p.tel_numaralari_ver(q("yok")); }), "Bilinmeyen numara kuralı: yok");
    EXPECT_EQ(p.numara_kurali, u"sirali");

    p.tel_numaralari_ver(q("sirali"));
    EXPECT_EQ(no(p, ust_sag), "W1");
    EXPECT_EQ(no(p, alt), "W2");
    EXPECT_EQ(no(p, c3), "W3");
    EXPECT_EQ(no(p, s2), "W4");
    EXPECT_EQ(no(p, h0), "H1");
    EXPECT_EQ(no(p, h), "H2");
    const auto geri = p._geri.size();
    EXPECT_EQ(p.tel_numaralari_ver(), 0);
    EXPECT_EQ(p._geri.size(), geri + 1);
    EXPECT_EQ(p._geri.back().ad, u"Tel numaraları");

    EXPECT_EQ(p.tel_numaralari_ver(q("sayfa_sutun")), 4);
    EXPECT_EQ(p.numara_kurali, u"sayfa_sutun");
    EXPECT_EQ(no(p, ust_sag), "1.0.1");
    EXPECT_EQ(no(p, alt), "1.0.2");
    EXPECT_EQ(no(p, c3), "1.3.1");
    EXPECT_EQ(no(p, s2), "2.0.1");
    EXPECT_EQ(no(p, h), "H2");
    EXPECT_EQ(p.tel_numaralari_ver(q("")), 0);
    EXPECT_EQ(p.numara_kurali, u"sayfa_sutun");

    p.geri_al();
    p.geri_al();
    EXPECT_EQ(p.numara_kurali, u"sirali");
    EXPECT_EQ(no(p, c3), "W3");

    // A stored rule the table lacks is named by the refusal.
    p.numara_kurali = q("eski");
    EXPECT_EQ(hata_metni([&] { p.tel_numaralari_ver(); }), "Bilinmeyen numara kuralı: eski");

    Proje bos;
    EXPECT_EQ(bos.tel_numaralari_ver(q("potansiyel")), 0);
    EXPECT_EQ(bos.numara_kurali, u"potansiyel");
    EXPECT_EQ(bos._geri.size(), 1u);
}

TEST(TelNumaralari, PotansiyelVeEsitUclar) {
    Proje p = sayfali();
    const auto l1 = sembol(p, "GECIS", 1, 30, 280, nullptr, 0, {{q("AD"), "L1"}});
    const auto v24 = sembol(p, "GECIS", 1, 60, 280, nullptr, 0, {{q("AD"), "+24V"}});
    const auto j = p.nokta_ekle(1, 45, 250);
    const auto t1 = p.tel_ekle(1, ref_s(l1, q("U")), ref_n(j));
    const auto t2 = p.tel_ekle(1, ref_s(v24, q("U")), ref_n(j));
    // Two nets without potential whose first wires lie in page 2, column 5.
    std::vector<std::int64_t> n;
    for (int i = 0; i < 6; ++i) n.push_back(p.nokta_ekle(2, 215, 250 - 20 * i));
    const auto a = p.tel_ekle(2, ref_n(n[0]), ref_n(n[1]));
    const auto a2 = p.tel_ekle(2, ref_n(n[1]), ref_n(n[5]));
    const auto b = p.tel_ekle(2, ref_n(n[2]), ref_n(n[3]));
    const auto h = p.tel_ekle(2, ref_n(n[3]), ref_n(n[4]), Deger::array(), q("hortum"));
    // Same end a: the lower id first.
    const auto ayni1 = p.tel_ekle(1, ref_n(j), ref_n(p.nokta_ekle(1, 100, 100)));
    EXPECT_EQ(p.tel_numaralari_ver(q("potansiyel")), 6);
    EXPECT_EQ(no(p, t1), "+24V/L1");
    EXPECT_EQ(no(p, t2), "+24V/L1");
    EXPECT_EQ(no(p, ayni1), "+24V/L1");
    EXPECT_EQ(no(p, a), "2.5");
    EXPECT_EQ(no(p, a2), "2.5");
    EXPECT_EQ(no(p, b), "2.5.2");
    EXPECT_EQ(no(p, h), "H1");

    Proje s = sayfali();
    const auto m = s.nokta_ekle(1, 100, 100);
    const auto x = s.tel_ekle(1, ref_n(m), ref_n(s.nokta_ekle(1, 100, 50)));
    const auto y = s.tel_ekle(1, ref_n(m), ref_n(s.nokta_ekle(1, 120, 50)));
    s.teller.at(x)["no"] = "";
    s.teller.at(y)["no"] = "";
    s.tel_numaralari_ver();
    EXPECT_EQ(no(s, x), "W1");
    EXPECT_EQ(no(s, y), "W2");
}

// ---- Routes --------------------------------------------------------------------------------------

TEST(TelYolu, Yollar) {
    Proje p = sayfali();
    // Terminal U of a contact turned by 90 degrees lies 10 mm left of it and faces left.
    auto yatay_uc = [&](double x, double y) { return ref_s(sembol(p, "KONTAK_NO", 1, x + 10, y, "-K1", 90), q("U")); };
    auto dikey_uc = [&](double x, double y) { return ref_s(sembol(p, "KONTAK_NO", 1, x, y - 10, "-K1"), q("U")); };
    auto nokta = [&](double x, double y) { return ref_n(p.nokta_ekle(1, x, y)); };
    auto kayit = [](const Deger& a, const Deger& b, Deger ara = Deger::array()) {
        return Deger{{"a", a}, {"b", b}, {"ara", ara}};
    };
    auto ara = [](std::initializer_list<std::pair<double, double>> l) {
        Deger d = Deger::array();
        for (auto [x, y] : l) d.push_back(Deger::array({x, y}));
        return d;
    };
    const Deger yakin = nokta(10, 50);
    p.noktalar.at(yakin[1].get<std::int64_t>())["x"] = 10.0000000001;
    struct Durum {
        Deger tel;
        const char* yol;
    };
    const std::vector<Durum> durumlar{
        {kayit(nokta(10, 20), nokta(30, 50)), "(10,20)(10,50)(30,50)"},
        {kayit(yatay_uc(10, 20), nokta(30, 50)), "(10,20)(30,20)(30,50)"},
        {kayit(dikey_uc(10, 20), yatay_uc(30, 50)), "(10,20)(10,50)(30,50)"},
        {kayit(nokta(10, 20), nokta(10, 50)), "(10,20)(10,50)"},
        {kayit(nokta(10, 20), yakin), "(10,20)(10,50)"},
        {kayit(yatay_uc(0, 0), nokta(40, 0), ara({{20, 20}})), "(0,0)(20,0)(40,0)"},
        {kayit(dikey_uc(0, 0), nokta(40, 0), ara({{20, 20}})), "(0,0)(0,20)(20,20)(20,0)(40,0)"},
        {kayit(nokta(50, 50), nokta(50, 50)), "(50,50)"},
        {kayit(yatay_uc(0, 0), nokta(10, 10)), "(0,0)(10,0)(10,10)"},
        {kayit(yatay_uc(0, 0), nokta(10, 10), ara({{0, 0}})), "(0,0)(0,10)(10,10)"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(yol_metni(p.tel_yolu(d.tel)), d.yol) << d.tel.dump();
    EXPECT_EQ(yol_metni(p.tel_yolu(kayit(nokta(10, 20), yakin))), "(10,20)(10,50)");

    const std::vector<std::pair<Yol, const char*>> temizlik{
        {{{0, 0}, {0, 10}, {0, 5}}, "(0,0)(0,5)"},
        {{{0, 0}, {0, 10}, {0, -5}}, "(0,0)(0,-5)"},
        {{{0, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 5}}, "(0,0)(20,0)(20,5)"},
        {{{0, 0}, {10, 0}, {10, 10}, {10, 0}}, "(0,0)(10,0)(10,0)"},
        {{{0, 0}, {5, 5}, {10, 10}}, "(0,0)(5,5)(10,10)"},
        {{{3, 3}}, "(3,3)"},
    };
    for (const auto& [y, beklenen] : temizlik) EXPECT_EQ(yol_metni(_temizle(y)), beklenen);

    EXPECT_EQ(hata_metni([&] { p.tel_yolu(kayit(ref_n(999), nokta(0, 0))); }), "Bağlantı noktası yok: 999");
    EXPECT_EQ(hata_metni([&] { p.tel_yolu(kayit(nokta(0, 0), ref_s(998, q("U")))); }), "Sembol yok: 998");
}

// ---- Hit test and splitting -------------------------------------------------------------------

TEST(TelBul, IsabetVeEsitlik) {
    Proje p = sayfali();
    const auto a = p.nokta_ekle(1, 100, 100), b = p.nokta_ekle(1, 200, 100), c = p.nokta_ekle(1, 150, 100);
    const auto t1 = p.tel_ekle(1, ref_n(a), ref_n(b));
    const auto t2 = p.tel_ekle(1, ref_n(c), ref_n(b));  // shares the stretch 150..200
    const auto o1 = p.nokta_ekle(2, 100, 100), o2 = p.nokta_ekle(2, 200, 100);
    p.tel_ekle(2, ref_n(o1), ref_n(o2));
    EXPECT_EQ(p.tel_bul(1, 120, 101.5), t1);
    EXPECT_EQ(p.tel_bul(1, 120, 101.6), std::nullopt);
    EXPECT_EQ(p.tel_bul(1, 98.5, 100), t1);     // past the end: measured to the end
    EXPECT_EQ(p.tel_bul(1, 98.4, 100), std::nullopt);
    EXPECT_EQ(p.tel_bul(1, 170, 100), t1);       // shared stretch: the first in the table
    EXPECT_EQ(p.tel_bul(1, 170, 100, 0), t1);
    EXPECT_EQ(p.tel_bul(1, 170, 100.1, 0), std::nullopt);
    EXPECT_EQ(p.tel_bul(1, 200, 100), t1);
    EXPECT_EQ(p.tel_bul(3, 170, 100), std::nullopt);
    p.teller.at(t1)["sayfa"] = 5;  // elsewhere: never returned
    EXPECT_EQ(p.tel_bul(1, 170, 100), t2);
    // A damaged wire on the page does not stop the test.
    p.teller.at(t1)["sayfa"] = 1;
    p.teller.at(t1)["a"] = ref_n(999);
    EXPECT_EQ(p.tel_bul(1, 170, 100), t2);
}

TEST(TelBol, YarilarVeReddedilenler) {
    Proje p = sayfali();
    const auto a = p.nokta_ekle(1, 100, 100), b = p.nokta_ekle(1, 200, 150);
    p.kablolar["-W1"] = Deger{{"bmk", "-W1"}, {"damar", 3}};
    const auto t = p.tel_ekle(1, ref_n(a), ref_n(b), Deger::array({Deger::array({150, 100})}), std::nullopt,
                              {{q("kesit"), "1,5"}, {q("kablo"), "-W1"}, {q("damar"), "2"}, {q("uzunluk"), 4}});
    EXPECT_EQ(yol_metni(p.tel_yolu(p.teller.at(t))), "(100,100)(150,100)(150,150)(200,150)");
    const std::string once = p._metin().toStdString();
    const std::string uc = "Telin ucuna bağlantı noktası konmaz — uca doğrudan bağlayın";
    EXPECT_EQ(hata_metni([&] { p.tel_bol(t, 102.5, 100); }), uc);
    EXPECT_EQ(hata_metni([&] { p.tel_bol(t, 50, 90); }), uc);
    EXPECT_EQ(hata_metni([&] { p.tel_bol(999, 0, 0); }), "Tel yok: 999");
    EXPECT_EQ(p._metin().toStdString(), once);

    const auto sonraki = p._sonraki;
    const auto n = p.tel_bol(t, 107.5, 101);
    EXPECT_EQ(n, sonraki);
    EXPECT_EQ(p._geri.back().ad, u"Tele bağlan");
    EXPECT_FALSE(p.teller.icerir(t));
    EXPECT_EQ(p.noktalar.at(n)["x"], 110.0);
    const Deger& y1 = p.teller.at(sonraki + 1);
    const Deger& y2 = p.teller.at(sonraki + 2);
    EXPECT_EQ(y1["a"], ref_n(a));
    EXPECT_EQ(y1["b"], ref_n(n));
    EXPECT_EQ(y1["ara"].dump(), "[]");
    EXPECT_EQ(y2["ara"].dump(), "[[150.0,100.0],[150.0,150.0]]");
    EXPECT_EQ(y1["no"], "W1");
    EXPECT_EQ(y2["no"], "W2");
    for (const Deger* y : {&y1, &y2}) {
        EXPECT_EQ((*y)["kablo"], "-W1");
        EXPECT_EQ((*y)["damar"], "2");
        EXPECT_EQ((*y)["kesit"], "1,5");
        EXPECT_EQ((*y)["uzunluk"], 4.0);
    }
    // On the last segment; the corner point belongs to the earlier segment.
    const auto n2 = p.tel_bol(sonraki + 2, 150, 150);
    EXPECT_EQ(p.teller.at(p._sonraki - 2)["ara"].dump(), "[[150.0,100.0]]");
    EXPECT_EQ(p.teller.at(p._sonraki - 1)["ara"].dump(), "[[150.0,150.0]]");
    EXPECT_EQ(yol_metni(p.tel_yolu(p.teller.at(p._sonraki - 1))), "(150,150)(200,150)");
    EXPECT_EQ(yol_metni(p.tel_yolu(p.teller.at(p._sonraki - 2))), "(110,100)(150,100)(150,150)");
    (void)n2;

    // A split and a wire in one step "Tel çek": one undo brings the old wire back.
    Proje r = sayfali();
    const auto ra = r.nokta_ekle(1, 100, 100), rb = r.nokta_ekle(1, 200, 100), rc = r.nokta_ekle(1, 150, 200);
    const auto rt = r.tel_ekle(1, ref_n(ra), ref_n(rb));
    const std::string r_once = r._metin().toStdString();
    r.islem(q("Tel çek"), [&] {
        const auto yeni = r.tel_bol(rt, 151, 99);
        r.tel_ekle(1, ref_n(rc), ref_n(yeni));
    });
    EXPECT_EQ(r.teller.size(), 3u);
    EXPECT_EQ(r._geri.back().ad, u"Tel çek");
    r.geri_al();
    EXPECT_EQ(r._metin().toStdString(), r_once);

    // A wire whose ends share one place has nothing to split.
    const auto z = r.nokta_ekle(1, 300, 300);
    const auto zt = r.tel_ekle(1, ref_n(z), ref_n(r.nokta_ekle(1, 320, 300)));
    r.teller.at(zt)["b"] = ref_n(z);
    EXPECT_EQ(hata_metni([&] { r.tel_bol(zt, 300, 300); }), uc);
}

// ---- Route editing -----------------------------------------------------------------------------

TEST(TelYolDuzenleme, ParcaKaydirmaDuzleme) {
    Proje p = sayfali();
    auto tel = [&](double ax, double ay, double bx, double by, Deger ara = Deger::array()) {
        return p.tel_ekle(1, ref_n(p.nokta_ekle(1, ax, ay)), ref_n(p.nokta_ekle(1, bx, by)), ara);
    };
    const auto t = tel(0, 0, 40, 30);  // (0,0)(0,30)(40,30)
    EXPECT_EQ(p.tel_parcasi(t, 5, 29), 1);
    EXPECT_EQ(p.tel_parcasi(t, 0, 30), 0);
    const Deger& k = p.teller.at(t);
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(k, 0, 10)), "(0,0)(10,0)(10,30)(40,30)");
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(k, 1, -10)), "(0,0)(0,20)(40,20)(40,30)");
    EXPECT_EQ(hata_metni([&] { p.kaydirilmis_yol(k, 2, 5); }), "Telde 3. parça yok");
    EXPECT_EQ(hata_metni([&] { p.kaydirilmis_yol(k, -1, 5); }), "Telde 0. parça yok");
    const auto duz = tel(0, 100, 40, 100);
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(p.teller.at(duz), 0, 10)), "(0,100)(0,110)(40,110)(40,100)");
    const auto uzun = tel(0, 200, 80, 260, Deger::array({Deger::array({40, 230})}));
    EXPECT_EQ(yol_metni(p.tel_yolu(p.teller.at(uzun))), "(0,200)(0,230)(40,230)(40,260)(80,260)");
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(p.teller.at(uzun), 1, 10)), "(0,200)(0,240)(40,240)(40,260)(80,260)");
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(p.teller.at(uzun), 1, -30)), "(0,200)(40,200)(40,260)(80,260)");
    EXPECT_EQ(yol_metni(p.kaydirilmis_yol(p.teller.at(uzun), 1, -40)), "(0,200)(0,190)(40,190)(40,260)(80,260)");

    // Stored shifts snap to the grid; a shift that snaps to 0 changes nothing.
    const auto geri = p._geri.size();
    EXPECT_FALSE(p.tel_parca_kaydir(t, 0, 2.4));
    EXPECT_FALSE(p.tel_parca_kaydir(t, 0, 2.5));
    EXPECT_FALSE(p.tel_parca_kaydir(t, 7, 2));
    EXPECT_EQ(p._geri.size(), geri);
    EXPECT_EQ(hata_metni([&] { p.tel_parca_kaydir(t, 7, 3); }), "Telde 8. parça yok");
    EXPECT_TRUE(p.tel_parca_kaydir(t, 0, 12.5));
    EXPECT_EQ(p._geri.back().ad, u"Tel yolu");
    EXPECT_EQ(p.teller.at(t)["ara"].dump(), "[[10.0,0.0],[10.0,30.0]]");
    for (const auto& [d, beklenen] : std::vector<std::pair<double, const char*>>{
             {3, "[[5.0,100.0],[5.0,30.0]]"}, {7.5, "[[10.0,100.0],[10.0,30.0]]"}, {-7.5, "[[-10.0,100.0],[-10.0,30.0]]"}}) {
        const auto s = tel(0, 100, 40, 30);
        EXPECT_TRUE(p.tel_parca_kaydir(s, 0, d));
        EXPECT_EQ(p.teller.at(s)["ara"].dump(), beklenen) << d;
    }

    EXPECT_TRUE(p.tel_yolu_sifirla(t));
    EXPECT_EQ(p._geri.back().ad, u"Tel yolunu düzle");
    EXPECT_EQ(p.teller.at(t)["ara"].dump(), "[]");
    const auto g2 = p._geri.size();
    EXPECT_FALSE(p.tel_yolu_sifirla(t));
    p.tel_ara_kaydir(t, 5, -5);
    EXPECT_EQ(p._geri.size(), g2);
    p.tel_ara_kaydir(uzun, 0, 0);
    EXPECT_EQ(p._geri.size(), g2);
    p.tel_ara_kaydir(uzun, 5, -5);
    EXPECT_EQ(p._geri.back().ad, u"Taşı");
    EXPECT_EQ(p.teller.at(uzun)["ara"].dump(), "[[45.0,225.0]]");
    EXPECT_EQ(hata_metni([&] { p.tel_parcasi(999, 0, 0); }), "Tel yok: 999");

    // Both ends at one place: no segment.
    const auto z = p.nokta_ekle(1, 300, 300);
    const auto zt = tel(300, 250, 320, 250);
    p.teller.at(zt)["a"] = ref_n(z);
    p.teller.at(zt)["b"] = ref_n(z);
    EXPECT_EQ(hata_metni([&] { p.tel_parcasi(zt, 300, 300); }), "Telde 1. parça yok");
    EXPECT_EQ(hata_metni([&] { p.tel_parca_kaydir(zt, 0, 5); }), "Telde 1. parça yok");
}

// ---- Fields and deletion -------------------------------------------------------------------------

TEST(TelDegistir, AlanlarVeSilme) {
    Proje p = sayfali();
    const auto a = p.nokta_ekle(1, 100, 100), b = p.nokta_ekle(1, 200, 100);
    const auto t = p.tel_ekle(1, ref_n(a), ref_n(b), Deger::array(), std::nullopt, {{q("uzunluk"), 3}});
    EXPECT_EQ(hata_metni([&] { p.tel_degistir(t, {{q("damar"), ""}}); }), "Damar adı yalnız çok damarlı kablodaki telde");
    EXPECT_EQ(hata_metni([&] { p.tel_degistir(t, {{q("kablo"), "-W1"}}); }), "Bilinmeyen tel özelliği: kablo");
    const std::string once = p._metin().toStdString();
    const auto geri = p._geri.size();
    EXPECT_EQ(hata_metni([&] { p.tel_degistir(t, {{q("kesit"), "2,5"}, {q("uzunluk"), 0}}); }),
              "Uzunluk 0–10.000 m arası olur (0 m)");
    EXPECT_EQ(p._metin().toStdString(), once);
    EXPECT_EQ(p._geri.size(), geri);
    p.tel_degistir(t, {{q("no"), " X 1 "}, {q("uzunluk"), " "}, {q("renk"), "MAVİ"}});
    EXPECT_EQ(p._geri.back().ad, u"Tel özellikleri");
    EXPECT_EQ(no(p, t), " X 1 ");
    EXPECT_TRUE(p.teller.at(t)["uzunluk"].is_null());
    p.tel_degistir(t, {});
    EXPECT_EQ(p._geri.size(), geri + 2);
    EXPECT_EQ(hata_metni([&] { p.tel_degistir(999, {}); }), "Tel yok: 999");

    const auto c = p.tel_ekle(1, ref_n(a), ref_n(p.nokta_ekle(1, 100, 200)));
    p.kablo_olustur({c}, q("-W1"));
    p.tel_degistir(c, {{q("damar"), "PE"}});
    EXPECT_EQ(p.teller.at(c)["damar"], "PE");
    const auto g = p._geri.size();
    EXPECT_EQ(hata_metni([&] { p.tel_sil(999); }), "Tel yok: 999");
    EXPECT_EQ(p._geri.size(), g);
    p.tel_sil(c);
    EXPECT_EQ(p._geri.back().ad, u"Tel sil");
    EXPECT_FALSE(p.kablolar.contains("-W1"));
    EXPECT_TRUE(p.noktalar.icerir(a));
}
