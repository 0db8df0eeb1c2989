// Multi-core cables: tags, cores in use and in order, changing, dissolving,
// gathering wires into cables and the designation line.

#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dv::model;
using dv_test::hata_metni;
using dv_test::q;

namespace {

Proje sayfali() {
    Proje p;
    p.sayfa_ekle(q("Bir"));
    p.sayfa_ekle(q("İki"));
    return p;
}

// A wire between two new connection points.
std::int64_t tel(Proje& p, std::int64_t sayfa, double ax, double ay, double bx, double by, Alanlar oz = {},
                 const char* tur = nullptr) {
    const auto a = p.nokta_ekle(sayfa, ax, ay), b = p.nokta_ekle(sayfa, bx, by);
    return p.tel_ekle(sayfa, ref_n(a), ref_n(b), Deger::array(), tur ? std::optional<QString>(q(tur)) : std::nullopt,
                      oz);
}

std::string alan(const Proje& p, std::int64_t t, const char* a) { return p.teller.at(t)[a].get<std::string>(); }

std::vector<std::string> anahtarlar(const Deger& d) {
    std::vector<std::string> l;
    for (auto it = d.begin(); it != d.end(); ++it) l.push_back(it.key());
    return l;
}

}  // namespace

TEST(Kablo, EtiketVeDamarSayisi) {
    Proje p = sayfali();
    EXPECT_EQ(p.sonraki_kablo(), u"-W1");
    for (const char* k : {"-W", "-W1a", "W3", "-w4", "=A1-W2", "-W 5"}) p.cihazlar[k] = cihaz_varsayilani();
    EXPECT_EQ(p.sonraki_kablo(), u"-W1");
    p.cihazlar["-W7"] = cihaz_varsayilani();
    p.kablolar["-W1"] = Deger::object();
    p.kablolar["-W2"] = Deger::object();
    EXPECT_EQ(p.sonraki_kablo(), u"-W8");
    Proje r;
    r.kablolar["-W05"] = Deger::object();
    EXPECT_EQ(r.sonraki_kablo(), u"-W6");

    const auto t1 = tel(p, 1, 100, 100, 100, 50), t2 = tel(p, 1, 110, 100, 110, 50);
    p.kablo_olustur({t1, t2}, q("-W3"));
    p.tel_degistir(t1, {{q("damar"), "3"}});
    p.tel_degistir(t2, {{q("damar"), "3"}});
    EXPECT_EQ(p._damar_sayisi(q("-W3")), 1);
    p.tel_degistir(t2, {{q("damar"), "03"}});
    EXPECT_EQ(p._damar_sayisi(q("-W3")), 2);
    EXPECT_EQ(p._damar_sayisi(q("-W99")), 0);
}

TEST(Kablo, DogalSiraVeDamarlar) {
    auto sirali = [](std::vector<const char*> adlar) {
        std::vector<std::pair<DogalAnahtar, std::string>> l;
        for (const char* a : adlar) l.emplace_back(_dogal(q(a)), a);
        std::stable_sort(l.begin(), l.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::string s;
        for (const auto& [k, a] : l) s += a + std::string(" ");
        return s;
    };
    EXPECT_EQ(sirali({"10", "2", "1"}), "1 2 10 ");
    EXPECT_EQ(sirali({"B1", "A10", "A2"}), "A2 A10 B1 ");
    EXPECT_EQ(sirali({"PE", "1"}), "1 PE ");
    EXPECT_EQ(sirali({"ç", "z", "x", "gn/ye", "Z", "PE"}), "PE Z gn/ye x z ç ");
    EXPECT_EQ(sirali({"1a", "1", "x1", "x"}), "1 1a x x1 ");
    EXPECT_EQ(sirali({"٣", "2", "10"}), "2 ٣ 10 ");  // other decimal digits count by value
    EXPECT_EQ(_dogal(q("1")), _dogal(q("01")));
    EXPECT_EQ(_dogal(Deger(7)), _dogal(q("7")));
    EXPECT_LT(_dogal(q("9")), _dogal(q("123456789012345678901234567890")));

    Proje p = sayfali();
    const auto a = tel(p, 1, 200, 100, 200, 50), b = tel(p, 1, 100, 100, 100, 50), c = tel(p, 1, 150, 100, 150, 50);
    const auto d = tel(p, 1, 300, 100, 300, 50);
    p.kablo_olustur({a, b, c, d}, q("-W1"));
    p.tel_degistir(a, {{q("damar"), "10"}});
    p.tel_degistir(b, {{q("damar"), "2"}});
    p.tel_degistir(c, {{q("damar"), "02"}});
    p.tel_degistir(d, {{q("damar"), "PE"}});
    std::vector<std::int64_t> sira;
    for (const Deger* t : p.kablo_damarlari(q("-W1"))) sira.push_back(t->at("kimlik").get<std::int64_t>());
    EXPECT_EQ(sira, (std::vector<std::int64_t>{b, c, a, d}));  // 2 and 02 tie: by position
    EXPECT_TRUE(p.kablo_damarlari(q("-W9")).empty());
    // A wire with an end the project lacks is still listed, after the others of its page.
    p.teller.at(b)["a"] = ref_n(999);
    sira.clear();
    for (const Deger* t : p.kablo_damarlari(q("-W1"))) sira.push_back(t->at("kimlik").get<std::int64_t>());
    EXPECT_EQ(sira, (std::vector<std::int64_t>{c, b, a, d}));
}

TEST(Kablo, Olusturma) {
    Proje p = sayfali();
    const auto s2a = tel(p, 2, 100, 200, 100, 100, {{q("kesit"), "1,5"}});
    const auto s2b = tel(p, 2, 50, 200, 50, 100, {{q("kesit"), "1,5"}});
    const auto s1 = tel(p, 1, 300, 200, 300, 100, {{q("kesit"), "1,5"}});
    const auto farkli = tel(p, 1, 320, 200, 320, 100, {{q("kesit"), "2,5"}});
    const auto h = tel(p, 1, 340, 200, 340, 100, {}, "hortum");
    const std::string once = p._metin().toStdString();
    const auto geri = p._geri.size();

    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({}); }), "Kablo için en az bir tel seçin");
    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({999}); }), "Tel yok: 999");
    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({s1, s2a, s2b}, std::nullopt, {}, Deger(2)); }),
              "-W1: damar sayısı 3–200 olur (2)");
    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({s1, h}); }), "H1 hortum — çok damarlı kablo yalnız elektrikte");
    EXPECT_EQ(p._metin().toStdString(), once);
    EXPECT_EQ(p._geri.size(), geri);

    EXPECT_EQ(p.kablo_olustur({s2a, s1, s2b}), u"-W1");
    EXPECT_EQ(p._geri.back().ad, u"Kablo");
    EXPECT_EQ(alan(p, s1, "damar"), "1");
    EXPECT_EQ(alan(p, s2b, "damar"), "2");
    EXPECT_EQ(alan(p, s2a, "damar"), "3");
    EXPECT_EQ(p.kablolar["-W1"].dump(),
              R"({"malzeme":"","uretici":"","siparis_no":"","tur":"","degerler":{},"bmk":"-W1","tip":"","damar":3,"kesit":"1,5","aciklama":"","uzunluk":null})");
    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({farkli}, q("-W1")); }), "-W1 kablosu zaten var — 'Kabloya ekle' kullanın");
    EXPECT_EQ(hata_metni([&] { p.kablo_olustur({farkli, s1}, q("-W2")); }),
              "W3 zaten -W1 kablosunda — önce kablodan çıkarın");
    EXPECT_FALSE(p.kablolar.contains("-W2"));

    p.cihazlar["-W3"] = cihaz_varsayilani();
    const auto u1 = tel(p, 1, 20, 20, 40, 20, {{q("kesit"), "1"}}), u2 = tel(p, 1, 20, 30, 40, 30);
    EXPECT_EQ(p.kablo_olustur({u1, u2}, q("  -W3 "), q("LiYY"), Deger("5"), {}, q("Motor")), u"-W3");
    EXPECT_EQ(p.kablolar["-W3"]["damar"], 5);
    EXPECT_EQ(p.kablolar["-W3"]["kesit"], "");
    EXPECT_EQ(p.kablolar["-W3"]["tip"], "LiYY");
    const auto v = tel(p, 1, 60, 30, 80, 30);
    EXPECT_EQ(p.kablo_olustur({v}, std::nullopt, {}, Deger("")), u"-W4");
    EXPECT_EQ(p.kablolar["-W4"]["damar"], 1);
}

TEST(Kablo, EklemeVeCikarma) {
    Proje p = sayfali();
    std::vector<std::int64_t> t;
    for (int i = 0; i < 6; ++i) t.push_back(tel(p, 1, 50 + 20 * i, 200, 50 + 20 * i, 100));
    p.kablo_olustur({t[0], t[1], t[2]}, q("-W1"), {}, Deger(4));
    p.kablodan_cikar({t[1]});
    EXPECT_EQ(p._geri.back().ad, u"Kablodan çıkar");
    EXPECT_EQ(alan(p, t[1], "kablo"), "");
    // Cores 1 and 3 in use, four cores: the new wire takes 2.
    p.kabloya_ekle(q("-W1"), {t[3]});
    EXPECT_EQ(p._geri.back().ad, u"Kabloya ekle");
    EXPECT_EQ(alan(p, t[3], "damar"), "2");
    EXPECT_EQ(p.kablolar["-W1"]["damar"], 4);
    p.kabloya_ekle(q("-W1"), {t[0], t[4]});  // a member keeps its core
    EXPECT_EQ(alan(p, t[0], "damar"), "1");
    EXPECT_EQ(alan(p, t[4], "damar"), "4");
    const std::string once = p._metin().toStdString();
    EXPECT_EQ(hata_metni([&] { p.kabloya_ekle(q("-W1"), {t[5]}); }),
              "-W1: boş damar yok (4 damarın 4'i kullanılıyor) — damar sayısını büyütün");
    EXPECT_EQ(hata_metni([&] { p.kabloya_ekle(q("-W7"), {t[5]}); }), "Kablo yok: -W7");
    EXPECT_EQ(p._metin().toStdString(), once);
    p.kabloya_ekle(q("-W1"), {t[5]}, true);
    EXPECT_EQ(alan(p, t[5], "damar"), "5");
    EXPECT_EQ(p.kablolar["-W1"]["damar"], 5);

    // Two wires added at once take the free cores in position order.
    Proje r = sayfali();
    std::vector<std::int64_t> u;
    for (int i = 0; i < 5; ++i) u.push_back(tel(r, 1, 250 - 20 * i, 200, 250 - 20 * i, 100));
    r.kablo_olustur({u[0], u[1], u[2]}, q("-W1"), {}, Deger(4));
    r.kablodan_cikar({u[1]});
    r.kabloya_ekle(q("-W1"), {u[3], u[4]}, true);
    EXPECT_EQ(alan(r, u[2], "damar"), "1");
    EXPECT_EQ(alan(r, u[0], "damar"), "3");
    EXPECT_EQ(alan(r, u[4], "damar"), "2");  // u[4] lies furthest left
    EXPECT_EQ(alan(r, u[3], "damar"), "4");

    // Taking out the last wires removes the cable in the same step.
    Proje s = sayfali();
    const auto w = tel(s, 1, 50, 200, 50, 100), serbest = tel(s, 1, 70, 200, 70, 100);
    s.kablo_olustur({w});
    const std::string s_once = s._metin().toStdString();
    s.kablodan_cikar({w});
    EXPECT_FALSE(s.kablolar.contains("-W1"));
    s.geri_al();
    EXPECT_EQ(s._metin().toStdString(), s_once);
    const auto g = s._geri.size();
    s.kablodan_cikar({serbest});
    EXPECT_EQ(s._geri.size(), g + 1);
    EXPECT_EQ(hata_metni([&] { s.kablodan_cikar({w, 999}); }), "Tel yok: 999");
}

TEST(Kablo, DegistirmeMalzemeCozme) {
    Proje p = sayfali();
    std::vector<std::int64_t> t;
    for (int i = 0; i < 4; ++i) t.push_back(tel(p, 1, 50 + 20 * i, 200, 50 + 20 * i, 100));
    p.kablo_olustur({t[0], t[1], t[2], t[3]}, q("-W3"));
    p.kablo_olustur({tel(p, 2, 50, 50, 60, 50)}, q("-W5"));
    p.cihazlar["-W9"] = cihaz_varsayilani();
    const std::string once = p._metin().toStdString();
    const auto geri = p._geri.size();
    struct Durum {
        std::optional<QString> yeni;
        Alanlar alanlar;
        const char* ileti;
    };
    const std::vector<Durum> durumlar{
        {std::nullopt, {{q("damar"), "7.5"}}, "Damar sayısı tamsayı olur (7.5)"},
        {std::nullopt, {{q("damar"), "abc"}}, "Damar sayısı tamsayı olur (abc)"},
        {std::nullopt, {{q("damar"), ""}}, "Damar sayısı tamsayı olur ()"},
        {std::nullopt, {{q("damar"), 7.0}}, "Damar sayısı tamsayı olur (7.0)"},
        {std::nullopt, {{q("damar"), 0}}, "-W3: damar sayısı 4–200 olur (0)"},
        {std::nullopt, {{q("damar"), "201"}}, "-W3: damar sayısı 4–200 olur (201)"},
        {std::nullopt, {{q("damar"), " -3 "}}, "-W3: damar sayısı 4–200 olur (-3)"},
        {std::nullopt, {{q("damar"), 3}}, "-W3: damar sayısı 4–200 olur (3)"},
        {std::nullopt, {{q("renk"), "x"}, {q("damar"), 2}}, "Bilinmeyen kablo alanı: renk"},
        {q("-W5"), {{q("damar"), 2}}, "-W3: damar sayısı 4–200 olur (2)"},
        {q("-W5"), {{q("tip"), "NYY"}}, "-W5 kablosu zaten var"},
        {std::nullopt, {{q("uzunluk"), "0"}}, "Uzunluk 0–10.000 m arası olur (0 m)"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(hata_metni([&] { p.kablo_degistir(q("-W3"), d.yeni, d.alanlar); }), d.ileti);
        EXPECT_EQ(p._metin().toStdString(), once) << d.ileti;
        EXPECT_EQ(p._geri.size(), geri) << d.ileti;
    }
    EXPECT_EQ(hata_metni([&] { p.kablo_degistir(q("-W4")); }), "Kablo yok: -W4");

    p.kablo_degistir(q("-W3"), q(" -W3 "), {{q("damar"), "7"}, {q("uzunluk"), "12,5"}, {q("tip"), "LiYCY"}});
    EXPECT_EQ(p._geri.back().ad, u"Kablo özellikleri");
    EXPECT_EQ(p.kablolar["-W3"]["damar"], 7);
    EXPECT_EQ(p.kablolar["-W3"]["uzunluk"], 12.5);
    p.kablo_degistir(q("-W3"), q("  "), {{q("uzunluk"), ""}, {q("damar"), 4}});
    EXPECT_TRUE(p.kablolar["-W3"]["uzunluk"].is_null());
    EXPECT_EQ(p._geri.size(), geri + 2);

    // A new tag moves the record last; the wires follow, cores unchanged.
    p.kablo_degistir(q("-W3"), q("-W9"));
    EXPECT_EQ(anahtarlar(p.kablolar), (std::vector<std::string>{"-W5", "-W9"}));
    EXPECT_EQ(p.kablolar["-W9"]["bmk"], "-W9");
    EXPECT_EQ(alan(p, t[2], "kablo"), "-W9");
    EXPECT_EQ(alan(p, t[2], "damar"), "3");

    // Material from a catalogue record, and cleared again.
    EXPECT_TRUE(p.kablo_malzemesi_ata(q("-W9"), Deger{{"tanim", ""}, {"siparis_no", "LC-4G1"}, {"degerler", {{"cap", 8}}}}));
    EXPECT_EQ(p._geri.back().ad, u"Kablo malzemesi");
    EXPECT_EQ(p.kablolar["-W9"]["malzeme"], "LC-4G1");
    EXPECT_EQ(p.kablolar["-W9"]["uretici"], "");
    EXPECT_EQ(p.kablolar["-W9"]["degerler"].dump(), R"({"cap":8})");
    p.kablo_malzemesi_ata(q("-W9"), Deger{{"tanim", "Kontrol kablosu"}, {"siparis_no", "X"}, {"uretici", "Ü"}, {"tur", "kablo"}});
    EXPECT_EQ(p.kablolar["-W9"]["malzeme"], "Kontrol kablosu");
    EXPECT_EQ(p.kablolar["-W9"]["tur"], "kablo");
    p.kablo_malzemesi_ata(q("-W9"));
    EXPECT_EQ(p.kablolar["-W9"]["degerler"].dump(), "{}");
    EXPECT_EQ(p.kablolar["-W9"]["siparis_no"], "");
    EXPECT_EQ(hata_metni([&] { p.kablo_malzemesi_ata(q("-W1")); }), "Kablo yok: -W1");

    // Dissolving: the halves of a split wire both leave; the record goes at once.
    p.tel_bol(t[0], 50, 150);
    p.islem(q("Sil"), [&] {
        p.kablo_coz(q("-W9"));
        EXPECT_FALSE(p.kablolar.contains("-W9"));
    });
    for (const auto& [k, w] : p.teller) {
        if (w["sayfa"] != 1) continue;
        EXPECT_EQ(w["kablo"], "");
        EXPECT_EQ(w["damar"], "");
    }
    EXPECT_EQ(hata_metni([&] { p.kablo_coz(q("-W9")); }), "Kablo yok: -W9");
}

TEST(Kablo, TanitmaCizgisi) {
    Proje p = sayfali();
    auto dikey = [&](double x, double y0, double y1) { return tel(p, 1, x, y1, x, y0); };
    auto cizgi = [&](const char* bmk, std::int64_t sayfa = 1) { return p.kablo_cizgisi(q(bmk), sayfa); };

    const auto a = dikey(100, 50, 150), b = dikey(105, 60, 140), c = dikey(110, 40, 120);
    p.kablo_olustur({a, b, c}, q("-W1"), {}, Deger(), q("1,5 mm²"));
    EXPECT_EQ(cizgi("-W1"), (KabloCizgisi{{96, 90}, {114, 90}, {115, 91.5}, q("-W1  3×1,5 mm²")}));
    p.kablo_degistir(q("-W1"), std::nullopt, {{q("kesit"), ""}, {q("damar"), 5}});
    EXPECT_EQ(cizgi("-W1")->yazi, u"-W1  5 damar");
    EXPECT_EQ(cizgi("-W1", 2), std::nullopt);
    EXPECT_EQ(cizgi("-W7"), std::nullopt);

    // No shared stretch: the median of the mid-points (the upper one of two).
    p.kablo_olustur({dikey(200, 0, 10), dikey(210, 20, 30), dikey(220, 40, 50)}, q("-W2"));
    EXPECT_EQ(cizgi("-W2")->bas, (Konum{196, 25}));
    p.kablo_olustur({dikey(230, 0, 10), dikey(240, 20, 30)}, q("-W3"));
    EXPECT_EQ(cizgi("-W3")->bas, (Konum{226, 25}));
    p.kablo_olustur({dikey(250, 0, 10), dikey(260, 10, 20)}, q("-W4"));
    EXPECT_EQ(cizgi("-W4")->bas, (Konum{246, 15}));
    // Shared stretch 5 to 7.5: 6.25 rounds to 5.
    const auto r1 = dikey(270, 0, 10), r2 = dikey(280, 5, 20);
    p.noktalar.at(p.teller.at(r1)["a"][1].get<std::int64_t>())["y"] = 7.5;
    p.kablo_olustur({r1, r2}, q("-W5"));
    EXPECT_EQ(cizgi("-W5")->bas, (Konum{266, 5}));

    // One horizontal wire: the line stands upright.
    p.kablo_olustur({tel(p, 1, 50, 200, 150, 200)}, q("-W6"), {}, Deger(2), q("1"));
    EXPECT_EQ(cizgi("-W6"), (KabloCizgisi{{100, 196}, {100, 204}, {101.5, 205}, q("-W6  2×1")}));
    // A tie counts as vertical; only the vertical wire is used.
    p.kablo_olustur({dikey(300, 100, 200), tel(p, 1, 320, 250, 400, 250)}, q("-W7"));
    EXPECT_EQ(cizgi("-W7")->bas, (Konum{296, 150}));
    EXPECT_EQ(cizgi("-W7")->son, (Konum{304, 150}));
    // Equal lengths: the first segment from end a, here the vertical one.
    p.kablo_olustur({tel(p, 2, 0, 0, 10, 10)}, q("-W8"));
    EXPECT_EQ(cizgi("-W8", 2)->bas, (Konum{-4, 5}));

    // A wire whose ends share one place adds nothing; alone it draws no line.
    const auto z = p.nokta_ekle(2, 200, 200);
    const auto zt = tel(p, 2, 300, 200, 300, 100);
    p.kablo_olustur({zt, tel(p, 2, 250, 200, 250, 100)}, q("-W10"));
    p.teller.at(zt)["a"] = ref_n(z);
    p.teller.at(zt)["b"] = ref_n(z);
    EXPECT_EQ(cizgi("-W10", 2)->bas, (Konum{246, 150}));
    p.kablodan_cikar({p._sonraki - 1});
    EXPECT_EQ(cizgi("-W10", 2), std::nullopt);

    // A wire naming a cable the table lacks: the tag alone.
    p.teller.at(a)["kablo"] = "-W99";
    EXPECT_EQ(cizgi("-W99")->yazi, u"-W99");
}
