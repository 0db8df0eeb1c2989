// Pages, page geometry, plate and door sizes, layout items and connection points.

#include "dv/kapak.h"
#include "dv/model.h"
#include "dv/pano.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dv::model;
using dv_test::hata_metni;

namespace {

// A project whose state is compared whole before and after a refused call.
struct Durum {
    std::string anlik;
    std::size_t geri;
    std::int64_t surum;
    std::int64_t sonraki;
    explicit Durum(const Proje& p)
        : anlik(p._metin().toStdString()), geri(p._geri.size()), surum(p.surum), sonraki(p._sonraki) {}
    bool operator==(const Durum&) const = default;
};

SembolAlanlari tanitma(const QString& bmk) {
    SembolAlanlari a;
    a.bmk = bmk;
    return a;
}

Proje sayfali(int n = 1, const QString& tur = QStringLiteral("elektrik")) {
    Proje p;
    for (int i = 0; i < n; ++i) p.sayfa_ekle(QStringLiteral("S%1").arg(i + 1), tur);
    return p;
}

}  // namespace

TEST(ModelTablolari, SabitlerVeSonek) {
    EXPECT_STREQ(KOPYA_BICIMI, "tdvs-parca-1");
    EXPECT_EQ(SUTUN, 39.0);
    EXPECT_EQ(KABLO_ALANLARI[4], "uzunluk");
    EXPECT_EQ(ELEKTRIK, u"elektrik");
    EXPECT_EQ(PNOMATIK, u"pnomatik");
    struct Durum_ {
        const char* bmk;
        const char* on;
        const char* sayi;
    };
    for (const Durum_& d : {Durum_{"-K12", "-K", "12"}, Durum_{"-1B1", "-1B", "1"}, Durum_{"=M01-K1", "=M01-K", "1"},
                            Durum_{"12", "", "12"}, Durum_{"-K007", "-K", "007"}, Durum_{"A1B22", "A1B", "22"}}) {
        const auto b = sonek_bol(QString::fromUtf8(d.bmk));
        ASSERT_TRUE(b) << d.bmk;
        EXPECT_EQ(b->first, QString::fromUtf8(d.on)) << d.bmk;
        EXPECT_EQ(b->second, QString::fromUtf8(d.sayi)) << d.bmk;
        const auto m = SONEK().match(QString::fromUtf8(d.bmk));
        ASSERT_TRUE(m.hasMatch()) << d.bmk;
        EXPECT_EQ(m.captured(1), b->first);
        EXPECT_EQ(m.captured(2), b->second);
    }
    for (const char* yok : {"-K", "-K1 ", "", "-K1\n"}) {
        EXPECT_FALSE(sonek_bol(QString::fromUtf8(yok))) << yok;
        EXPECT_FALSE(SONEK().match(QString::fromUtf8(yok)).hasMatch()) << yok;
    }
}

TEST(SayfaGeometrisi, IzgarayaVeSutun) {
    const std::pair<double, double> izgara[] = {{12.4, 10}, {12.6, 15}, {12.5, 10}, {17.5, 20}, {2.5, 0},
                                                {7.5, 10},  {-7.5, -10}, {7, 5},    {3, 5}};
    for (auto [v, b] : izgara) EXPECT_EQ(izgaraya(v), b) << v;
    EXPECT_FALSE(std::signbit(izgaraya(-2.5)));
    EXPECT_FALSE(std::signbit(izgaraya(-0.0)));
    const std::pair<double, int> sutunlar[] = {{-100, 0}, {0, 0}, {19.9, 0}, {20, 0}, {58.999, 0}, {59, 1},
                                               {370.999, 8}, {371, 9}, {409.9, 9}, {410, 9}, {1000, 9}};
    for (auto [x, s] : sutunlar) EXPECT_EQ(sutun(x), s) << x;
}

TEST(SayfaGeometrisi, SayfaBulmaVeAdres) {
    Proje p;
    EXPECT_EQ(hata_metni([&] { p.sayfa(Deger(1)); }), "Sayfa yok: 1");
    p = sayfali(2);
    EXPECT_EQ(metin_uyesi(p.sayfa(Deger(2.0)), "ad"), "S2");
    EXPECT_EQ(hata_metni([&] { p.sayfa(Deger(3.5)); }), "Sayfa yok: 3.5");
    EXPECT_EQ(p.adres(Deger{{"sayfa", 2}, {"x", 215.0}}), u"2.5");
    EXPECT_EQ(p.adres(Deger{{"sayfa", 1}, {"x", 20.0}}), u"1.0");
    EXPECT_EQ(p.adres(Deger{{"sayfa", 1}, {"x", 400.0}}), u"1.9");
    EXPECT_EQ(p.adres(Deger{{"sayfa", 12}, {"x", 60.0}}), u"12.1");
    EXPECT_EQ(p.adres(Deger{{"sayfa", 12}, {"x", 419.0}}), u"12.9");

    const auto s = p.sembol_ekle(QStringLiteral("BOBIN"), 1, 100, 100);
    const auto n = p.nokta_ekle(2, 50, 50);
    EXPECT_EQ(p.sayfadaki(1).semboller.size(), 1u);
    EXPECT_EQ(p.sayfadaki(2).noktalar.size(), 1u);
    EXPECT_TRUE(p.sayfadaki(9).semboller.empty());
    p.semboller.at(s)["sayfa"] = 2;
    EXPECT_TRUE(p.sayfadaki(1).semboller.empty());
    EXPECT_EQ(p.adres(p.semboller.at(s)), u"2.2");
    (void)n;
}

TEST(Sayfalar, EklemeNumaraVePlaka) {
    Proje p;
    EXPECT_EQ(p.sayfa_ekle(QStringLiteral("Bir")), 1);
    EXPECT_EQ(p.sayfa_ekle(QStringLiteral("İki")), 2);
    p.sayfalar.push_back(Deger{{"no", 5}, {"ad", "Beş"}, {"tur", "elektrik"}});
    EXPECT_EQ(p.sayfa_ekle(QStringLiteral("  boşluklu ")), 6);
    EXPECT_EQ(p.sayfalar.back()["ad"], "  boşluklu ");

    const Durum once(p);
    EXPECT_EQ(hata_metni([&] { p.sayfa_ekle(QStringLiteral("x"), QStringLiteral("xyz")); }), "Bilinmeyen sayfa türü: xyz");
    EXPECT_EQ(hata_metni([&] { p.sayfa_ekle(QStringLiteral("x"), QStringLiteral("pano"), std::pair<Deger, Deger>{50, 800}); }),
              "Montaj plakası 100–4000 mm olur (50 × 800)");
    EXPECT_EQ(hata_metni([&] { p.sayfa_ekle(QStringLiteral("x"), QStringLiteral("kapak"), std::pair<Deger, Deger>{99.9, 800.0}); }),
              "Kapak 100–4000 mm olur (99.9 × 800.0)");
    EXPECT_EQ(Durum(p), once);

    // An electric page ignores a plate.
    const auto e = p.sayfa_ekle(QStringLiteral("E"), QStringLiteral("elektrik"), std::pair<Deger, Deger>{1, 1});
    EXPECT_EQ(p.sayfa(Deger(e)).dump(), R"({"no":7,"ad":"E","tur":"elektrik"})");

    // A door page: default 600 × 800 as reals, no items.
    const auto k = p.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    EXPECT_EQ(p.sayfa(Deger(k))["plaka"].dump(), R"({"en":600.0,"boy":800.0})");
    EXPECT_TRUE(p.pano.empty());
    EXPECT_NO_THROW(p.sayfa_ekle(QStringLiteral("B"), QStringLiteral("pano"), std::pair<Deger, Deger>{100, 4000}, false));
}

TEST(Sayfalar, PanoSayfasiStandartDuzenTekAdim) {
    Proje p = sayfali(1);
    const auto geri = p._geri.size();
    const auto no = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    EXPECT_EQ(p._geri.size(), geri + 1);
    ASSERT_EQ(p.pano.size(), 11u);
    std::vector<std::string> turler;
    for (const auto& [k, o] : p.pano) {
        turler.push_back(o["tur"].get<std::string>());
        EXPECT_EQ(o["sayfa"], no);
    }
    EXPECT_EQ(turler, (std::vector<std::string>{"kanal", "kanal", "kanal", "kanal", "kanal", "kanal", "kanal", "ray",
                                                "ray", "ray", "ray"}));
    // Horizontal ducts at 760, 590, 420, 250, 80; rails centred 695, 525, 355, 185.
    const auto duzen = dv::pano::varsayilan_duzen(600, 800);
    const double kanal_y[] = {760, 590, 420, 250, 80};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(duzen[2 + i].y, kanal_y[i]);
    const double ray_orta[] = {695, 525, 355, 185};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(duzen[7 + i].y + 17.5, ray_orta[i]);
        EXPECT_EQ(duzen[7 + i].en, 510);
    }
    EXPECT_EQ(duzen[0], (dv::pano::DuzenOgesi{QStringLiteral("kanal"), 0, 80, 40, 720}));
    EXPECT_EQ(dv::pano::varsayilan_duzen(400, 200),
              (std::vector<dv::pano::DuzenOgesi>{{QStringLiteral("ray"), 5, 82.5, 390, 35}}));

    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p.sayfalar.size(), 1u);
    EXPECT_TRUE(p.pano.empty());
    EXPECT_EQ(p._sonraki, 1);
}

TEST(Sayfalar, AdlandirmaVeTasima) {
    Proje p = sayfali(5);
    EXPECT_TRUE(p.sayfa_adlandir(2, QStringLiteral("  Yeni ad ")));
    EXPECT_EQ(p.sayfa(Deger(2))["ad"], "Yeni ad");
    const auto geri = p._geri.size();
    EXPECT_FALSE(p.sayfa_adlandir(2, QStringLiteral("Yeni ad")));
    EXPECT_EQ(p._geri.size(), geri);
    EXPECT_EQ(hata_metni([&] { p.sayfa_adlandir(2, QStringLiteral("   ")); }), "Sayfa adı boş olamaz");
    EXPECT_EQ(hata_metni([&] { p.sayfa_adlandir(2, std::nullopt); }), "Sayfa adı boş olamaz");
    EXPECT_EQ(hata_metni([&] { p.sayfa_adlandir(9, QStringLiteral("x")); }), "Sayfa yok: 9");

    // Items follow their pages.
    const auto s3 = p.sembol_ekle(QStringLiteral("BOBIN"), 3, 100, 100);
    const auto n1 = p.nokta_ekle(1, 50, 50);
    const auto t3 = p.tel_ekle(3, ref_s(s3, QStringLiteral("A")), ref_s(s3, QStringLiteral("U")), Deger::array(),
                               std::nullopt, {});
    EXPECT_EQ(p.sayfa_tasi(3, 0), 1);
    EXPECT_EQ(p._geri.back().ad, u"Sayfa sırası");
    std::vector<std::string> adlar;
    for (const Deger& s : p.sayfalar) adlar.push_back(s["ad"].get<std::string>() + "/" + s["no"].dump());
    EXPECT_EQ(adlar, (std::vector<std::string>{"S3/1", "S1/2", "Yeni ad/3", "S4/4", "S5/5"}));
    EXPECT_EQ(p.semboller.at(s3)["sayfa"], 1);
    EXPECT_EQ(p.teller.at(t3)["sayfa"], 1);
    EXPECT_EQ(p.noktalar.at(n1)["sayfa"], 2);

    EXPECT_EQ(p.sayfa_tasi(1, 10), 5);
    EXPECT_EQ(p.sayfa(Deger(5))["ad"], "S3");
    EXPECT_EQ(p.sayfa_tasi(5, -1), 1);
    const auto g = p._geri.size();
    EXPECT_EQ(p.sayfa_tasi(1, 0), 1);
    EXPECT_EQ(p._geri.size(), g);

    // Gaps close on a move; a move to the same place keeps them.
    Proje q = sayfali(3);
    q.sayfalar[1]["no"] = 3;
    q.sayfalar[2]["no"] = 7;
    EXPECT_EQ(q.sayfa_tasi(7, 2), 7);
    EXPECT_EQ(q.sayfalar[2]["no"], 7);
    EXPECT_EQ(q.sayfa_tasi(3, 0), 1);
    std::vector<int> numaralar;
    for (const Deger& s : q.sayfalar) numaralar.push_back(s["no"].get<int>());
    EXPECT_EQ(numaralar, (std::vector<int>{1, 2, 3}));

    Proje tek = sayfali(1);
    EXPECT_EQ(tek.sayfa_tasi(1, 4), 1);
    EXPECT_TRUE(tek._geri.size() == 1);
}

TEST(Sayfalar, SilmeVeGeriAlma) {
    Proje p = sayfali(3);
    const auto s2 = p.sembol_ekle(QStringLiteral("BOBIN"), 2, 100, 100);
    const auto s3 = p.sembol_ekle(QStringLiteral("BOBIN"), 3, 100, 100);
    const auto n2 = p.nokta_ekle(2, 200, 100);
    const auto t2 = p.tel_ekle(2, ref_s(s2, QStringLiteral("A")), ref_n(n2));
    const auto t3 = p.tel_ekle(3, ref_s(s3, QStringLiteral("A")), ref_s(s3, QStringLiteral("U")));
    p.kablo_olustur({t2}, QStringLiteral("-W1"));
    p.kablo_olustur({t3}, QStringLiteral("-W2"));
    p.cihaz_yaz(QStringLiteral("-K1"), {{QStringLiteral("malzeme"), "Kontaktör"}});
    const std::string once = p._metin().toStdString();

    EXPECT_EQ(p.sayfa_sil(2), (Numaralama{{1, 1}, {3, 2}}));
    EXPECT_FALSE(p.semboller.icerir(s2));
    EXPECT_FALSE(p.noktalar.icerir(n2));
    EXPECT_FALSE(p.teller.icerir(t2));
    EXPECT_EQ(p.semboller.at(s3)["sayfa"], 2);
    EXPECT_EQ(p.teller.at(t3)["sayfa"], 2);
    EXPECT_TRUE(p.cihazlar.contains("-K1"));
    EXPECT_FALSE(p.kablolar.contains("-W1"));
    EXPECT_TRUE(p.kablolar.contains("-W2"));
    EXPECT_EQ(p._geri.back().ad, u"Sayfa sil");
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p._metin().toStdString(), once);

    Proje tek = sayfali(1);
    EXPECT_EQ(hata_metni([&] { tek.sayfa_sil(1); }), "Projenin son sayfası silinmez");
    EXPECT_EQ(hata_metni([&] { tek.sayfa_sil(7); }), "Sayfa yok: 7");
}

TEST(Sayfalar, KopyalamaSemaPanoKapak) {
    Proje p = sayfali(4);
    const auto bobin = p.sembol_ekle(QStringLiteral("BOBIN"), 2, 100, 100, tanitma(QStringLiteral("-K1")));
    const auto kontak = p.sembol_ekle(QStringLiteral("KONTAK_NO"), 2, 150, 100, tanitma(QStringLiteral("-K1")));
    const auto n = p.nokta_ekle(2, 100, 150);
    p.tel_ekle(2, ref_s(bobin, QStringLiteral("U")), ref_n(n), Deger::array({Deger::array({100, 160})}), std::nullopt, {});
    p.tel_ekle(2, ref_s(kontak, QStringLiteral("U")), ref_n(n), Deger::array(), std::nullopt, {});
    p.cihaz_yaz(QStringLiteral("-K1"), {{QStringLiteral("malzeme"), "Kontaktör"}});
    const auto s4 = p.sembol_ekle(QStringLiteral("BOBIN"), 4, 100, 100, tanitma(QString()));
    const std::string kaynak = p.sayfa(Deger(2)).dump();
    const auto geri = p._geri.size();

    EXPECT_EQ(p.sayfa_kopyala(2), 3);
    EXPECT_EQ(p._geri.size(), geri + 1);
    EXPECT_EQ(p._geri.back().ad, u"Sayfa kopyala");
    EXPECT_EQ(p.sayfa(Deger(3))["ad"], "S2 (kopya)");
    EXPECT_EQ(p.sayfa(Deger(2)).dump(), kaynak);
    EXPECT_EQ(p.semboller.at(s4)["sayfa"], 5);
    const SayfaIcerigi kopya = p.sayfadaki(3);
    ASSERT_EQ(kopya.semboller.size(), 2u);
    ASSERT_EQ(kopya.noktalar.size(), 1u);
    ASSERT_EQ(kopya.teller.size(), 2u);
    EXPECT_EQ((*kopya.semboller[0])["bmk"], "-K2");
    EXPECT_EQ((*kopya.semboller[1])["bmk"], "-K2");
    EXPECT_EQ((*kopya.semboller[0])["x"], 100.0);
    EXPECT_EQ(p.cihazlar["-K2"]["malzeme"], "Kontaktör");
    EXPECT_EQ((*kopya.teller[0])["no"], "W3");
    EXPECT_EQ((*kopya.teller[0])["ara"].dump(), "[[100.0,160.0]]");
    EXPECT_EQ((*kopya.teller[0])["b"], ref_n((*kopya.noktalar[0])["kimlik"].get<std::int64_t>()));
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p.sayfalar.size(), 4u);

    // The last page: the copy stays last; an empty page copies empty.
    EXPECT_EQ(p.sayfa_kopyala(4, QStringLiteral("Son")), 5);
    EXPECT_EQ(p.sayfa(Deger(5))["ad"], "Son");
    EXPECT_EQ(p.sayfa_kopyala(1, QStringLiteral("")), 2);
    EXPECT_TRUE(p.sayfadaki(2).semboller.empty());

    // Panel page: rails and ducts only, new ids in the same order; door page: size only.
    Proje q = sayfali(1);
    const auto pn = q.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"), std::pair<Deger, Deger>{800, 1000}, false);
    const auto r1 = q.pano_ekle(pn, QStringLiteral("ray"), 10, 10, 500, 10);
    q.pano_ekle(pn, QStringLiteral("cihaz"), 20, 20, std::nullopt, std::nullopt, QStringLiteral("-K1"));
    q.pano_ekle(pn, QStringLiteral("kanal"), 0, 100, 40, 600);
    const auto kp = q.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"), std::pair<Deger, Deger>{500, 700});
    const auto yeni = q.sayfa_kopyala(pn);
    EXPECT_EQ(yeni, 3);
    EXPECT_EQ(q.sayfa(Deger(3))["plaka"].dump(), R"({"en":800.0,"boy":1000.0})");
    const auto kopyalar = dv::pano::ogeler(q, 3);
    ASSERT_EQ(kopyalar.size(), 2u);
    EXPECT_EQ((*kopyalar[0])["tur"], "ray");
    EXPECT_GT((*kopyalar[0])["kimlik"].get<std::int64_t>(), r1);
    EXPECT_EQ((*kopyalar[1])["tur"], "kanal");
    EXPECT_EQ((*kopyalar[1])["boy"], 600.0);
    const auto kk = q.sayfa_kopyala(kp + 1);
    EXPECT_EQ(q.sayfa(Deger(kk))["plaka"].dump(), R"({"en":500.0,"boy":700.0})");
    EXPECT_TRUE(dv::pano::ogeler(q, kk).empty());
    EXPECT_EQ(hata_metni([&] { q.sayfa_kopyala(99); }), "Sayfa yok: 99");
}

TEST(Plakalar, DenetimDegisimVeSayfaTuru) {
    EXPECT_NO_THROW(Proje::_plaka_denetle(100, 100));
    EXPECT_NO_THROW(Proje::_plaka_denetle(4000, 4000.0));
    EXPECT_EQ(hata_metni([] { Proje::_plaka_denetle(600, 4000.5); }), "Montaj plakası 100–4000 mm olur (600 × 4000.5)");
    EXPECT_EQ(hata_metni([] { Proje::_plaka_denetle(50, 800, QStringLiteral("kapak")); }),
              "Kapak 100–4000 mm olur (50 × 800)");
    EXPECT_EQ(hata_metni([] { Proje::_plaka_denetle(50, 800, QStringLiteral("elektrik")); }),
              "Montaj plakası 100–4000 mm olur (50 × 800)");

    Proje p = sayfali(1);
    const auto pn = p.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"), std::nullopt, false);
    const auto kp = p.sayfa_ekle(QStringLiteral("K"), QStringLiteral("kapak"));
    const Durum once(p);
    EXPECT_EQ(hata_metni([&] { p.plaka_degistir(1, 600, 800); }), "Ölçü yalnız pano ve kapak sayfasında");
    EXPECT_EQ(hata_metni([&] { p.plaka_degistir(kp, 600, 50); }), "Kapak 100–4000 mm olur (600 × 50)");
    EXPECT_EQ(Durum(p), once);
    p.plaka_degistir(kp, 700, 900);
    EXPECT_EQ(p._geri.back().ad, u"Kapak ölçüsü");
    EXPECT_EQ(p.sayfa(Deger(kp))["plaka"].dump(), R"({"en":700.0,"boy":900.0})");
    p.plaka_degistir(pn, 600, 800);
    EXPECT_EQ(p._geri.back().ad, u"Plaka ölçüsü");

    EXPECT_EQ(hata_metni([&] { p._pano_sayfasi(kp); }), "Ray, kanal ve cihaz yerleşimi yalnız pano sayfasında");
    EXPECT_EQ(hata_metni([&] { p._pano_sayfasi(pn, QStringLiteral("kapak")); }),
              "Kapak cihazı yalnız kapak sayfasına yerleşir");
    EXPECT_EQ(hata_metni([&] { p._pano_sayfasi(1, QStringLiteral("kapak")); }),
              "Kapak cihazı yalnız kapak sayfasına yerleşir");
    EXPECT_EQ(&p._pano_sayfasi(pn), &p.sayfa(Deger(pn)));
}

TEST(PanoOgeleri, EklemeDegistirmeSilme) {
    Proje p = sayfali(1);
    const auto pn = p.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"), std::nullopt, false);
    const auto kp = p.sayfa_ekle(QStringLiteral("K"), QStringLiteral("kapak"));
    const auto r = p.pano_ekle(pn, QStringLiteral("ray"), 10, 20, 500, 10);
    EXPECT_EQ(p.pano.at(r).dump(), R"({"kimlik":1,"sayfa":2,"tur":"ray","x":10.0,"y":20.0,"en":500.0,"boy":35.0,"bmk":""})");
    const auto dikey = p.pano_ekle(pn, QStringLiteral("ray"), 0, 0, 10, 500);
    EXPECT_EQ(p.pano.at(dikey)["en"], 35.0);
    const auto kare = p.pano_ekle(pn, QStringLiteral("ray"), 0, 0, 35, 35);
    EXPECT_EQ(p.pano.at(kare)["boy"], 35.0);
    const auto c = p.pano_ekle(pn, QStringLiteral("cihaz"), 5, 5, 99, 99, QStringLiteral("-K1"));
    EXPECT_TRUE(p.pano.at(c)["en"].is_null());
    EXPECT_TRUE(p.pano.at(c)["boy"].is_null());

    const Durum once(p);
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(99, QStringLiteral("klemens"), 0, 0); }), "Bilinmeyen pano öğesi: klemens");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(pn, QStringLiteral("kanal"), 0, 0, 0, 10); }),
              "Ray / kanalın eni ve boyu sıfırdan büyük olmalı");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(pn, QStringLiteral("kanal"), 0, 0, 10); }),
              "Ray / kanalın eni ve boyu sıfırdan büyük olmalı");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(pn, QStringLiteral("cihaz"), 0, 0); }), "Cihazın tanıtması gerekli");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(pn, QStringLiteral("cihaz"), 0, 0, std::nullopt, std::nullopt, QStringLiteral("-K1")); }),
              "-K1 panoya zaten yerleşmiş");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(pn, QStringLiteral("kapak"), 0, 0, std::nullopt, std::nullopt, QStringLiteral("-S1")); }),
              "Kapak cihazı yalnız kapak sayfasına yerleşir");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(kp, QStringLiteral("ray"), 0, 0, 10, 10); }),
              "Ray, kanal ve cihaz yerleşimi yalnız pano sayfasında");
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(kp, QStringLiteral("kapak"), 0, 0, std::nullopt, std::nullopt, QStringLiteral("-K1")); }),
              "-K1 kapağa takılan bir cihaz değil (buton, lamba, seçici, acil stop, korna, HMI)");
    EXPECT_EQ(Durum(p), once);

    // Door devices: a push button of the schematic, once.
    p.sembol_ekle(QStringLiteral("BUTON_NO"), 1, 100, 100, tanitma(QStringLiteral("-S1")));
    const auto d = p.pano_ekle(kp, QStringLiteral("kapak"), 100, 100, 5, 5, QStringLiteral("-S1"));
    EXPECT_TRUE(p.pano.at(d)["en"].is_null());
    EXPECT_EQ(hata_metni([&] { p.pano_ekle(kp, QStringLiteral("kapak"), 0, 0, std::nullopt, std::nullopt, QStringLiteral("-S1")); }),
              "-S1 kapağa zaten yerleşmiş");

    // Changing.
    EXPECT_TRUE(p.pano_degistir(r, {{QStringLiteral("boy"), 600}}));
    EXPECT_EQ(p.pano.at(r)["en"], 35.0);
    EXPECT_EQ(p.pano.at(r)["boy"], 600.0);
    EXPECT_TRUE(p.pano_degistir(r, {{QStringLiteral("en"), 700}}));
    EXPECT_TRUE(p.pano_degistir(r, {{QStringLiteral("boy"), 50}}));  // recorded though the rail stays 700 × 35
    EXPECT_EQ(p.pano.at(r)["boy"], 35.0);
    const auto g = p._geri.size();
    EXPECT_FALSE(p.pano_tasi(r, 10, 20));
    EXPECT_FALSE(p.pano_degistir(r, {}));
    EXPECT_EQ(p._geri.size(), g);
    EXPECT_TRUE(p.pano_tasi(r, 15, 20));
    EXPECT_EQ(p._geri.back().ad, u"Pano öğesi");
    EXPECT_EQ(hata_metni([&] { p.pano_degistir(c, {{QStringLiteral("en"), 5}}); }), "Değiştirilemeyen alan: en");
    EXPECT_EQ(hata_metni([&] { p.pano_degistir(r, {{QStringLiteral("x"), 1}, {QStringLiteral("z"), 1}}); }),
              "Değiştirilemeyen alan: z");
    EXPECT_EQ(p.pano.at(r)["x"], 15.0);
    EXPECT_EQ(hata_metni([&] { p.pano_degistir(r, {{QStringLiteral("en"), 0}}); }), "Eni ve boyu sıfırdan büyük olmalı");
    EXPECT_EQ(hata_metni([&] { p.pano_degistir(r, {{QStringLiteral("boy"), nullptr}}); }), "Eni ve boyu sıfırdan büyük olmalı");
    EXPECT_EQ(hata_metni([&] { p._pano_ogesi(999); }), "Pano öğesi yok: 999");

    p.pano_sil(c);
    EXPECT_EQ(p._geri.back().ad, u"Pano öğesi sil");
    EXPECT_NO_THROW(p.pano_ekle(pn, QStringLiteral("cihaz"), 0, 0, std::nullopt, std::nullopt, QStringLiteral("-K1")));
    EXPECT_EQ(hata_metni([&] { p.pano_sil(c); }), "Pano öğesi yok: " + std::to_string(c));
    const auto sonraki = p._sonraki;
    EXPECT_EQ(p.sembol_ekle(QStringLiteral("BOBIN"), 1, 0, 0), sonraki);
}

TEST(BaglantiNoktalari, EklemeSilmeTasima) {
    Proje p = sayfali(1);
    const auto pn = p.sayfa_ekle(QStringLiteral("P"), QStringLiteral("pano"), std::nullopt, false);
    const auto kp = p.sayfa_ekle(QStringLiteral("K"), QStringLiteral("kapak"));
    const auto pnom = p.sayfa_ekle(QStringLiteral("Hava"), QStringLiteral("pnomatik"));
    const auto n = p.nokta_ekle(1, 101.2, 57.6);
    EXPECT_EQ(p.noktalar.at(n).dump(), R"({"kimlik":1,"sayfa":1,"x":100.0,"y":60.0})");
    EXPECT_EQ(p._geri.back().ad, u"Bağlantı noktası");
    EXPECT_EQ(p.nokta_ekle(1, 100, 60), n + 1);  // a second point at the same place
    EXPECT_NO_THROW(p.nokta_ekle(pnom, 0, 0));

    const Durum once(p);
    for (auto s : {pn, kp})
        EXPECT_EQ(hata_metni([&] { p.nokta_ekle(s, 0, 0); }), "Pano / kapak sayfasında bağlantı noktası olmaz");
    EXPECT_EQ(hata_metni([&] { p.nokta_ekle(9, 0, 0); }), "Sayfa yok: 9");
    EXPECT_EQ(Durum(p), once);

    // Moving: a snap back is no change.
    const auto g = p._geri.size();
    EXPECT_FALSE(p.nokta_tasi(n, 101, 59));
    EXPECT_EQ(p._geri.size(), g);
    EXPECT_TRUE(p.nokta_tasi(n, 105, 60));
    EXPECT_EQ(p._geri.back().ad, u"Taşı");

    // Deleting removes the wires on either end, in one step.
    const auto s = p.sembol_ekle(QStringLiteral("BOBIN"), 1, 200, 200);
    const auto diger = p.nokta_ekle(1, 300, 300);
    p.tel_ekle(1, ref_n(n), ref_s(s, QStringLiteral("A")), Deger::array(), std::nullopt, {});
    p.tel_ekle(1, ref_s(s, QStringLiteral("U")), ref_n(n), Deger::array(), std::nullopt, {});
    p.tel_ekle(1, ref_n(n), ref_n(diger), Deger::array(), std::nullopt, {});
    const auto kalan = p.tel_ekle(1, ref_n(diger), ref_s(s, QStringLiteral("A")), Deger::array(), std::nullopt, {});
    const std::string once_sil = p._metin().toStdString();
    p.nokta_sil(n);
    EXPECT_EQ(p._geri.back().ad, u"Bağlantı noktası sil");
    EXPECT_EQ(p.teller.size(), 1u);
    EXPECT_TRUE(p.teller.icerir(kalan));
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p._metin().toStdString(), once_sil);
    EXPECT_EQ(hata_metni([&] { p.nokta_sil(s); }), "Bağlantı noktası yok: " + std::to_string(s));
    EXPECT_EQ(hata_metni([&] { p.nokta_tasi(s, 0, 0); }), "Bağlantı noktası yok: " + std::to_string(s));
}
