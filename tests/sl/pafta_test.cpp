#include "sl/pafta.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace sl::pafta;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

Oge C(double x0, double y0, double x1, double y1, double k, const char* katman) {
    return Cizgi{x0, y0, x1, y1, k, u(katman)};
}
Oge K(double x, double y, double en, double boy, double k, bool beyaz, const char* katman) {
    return Kutu{x, y, en, boy, k, beyaz, u(katman)};
}
Oge Y(double x, double y, const QString& metin, double boy, const char* hiza,
      std::optional<double> en_cok, const char* katman) {
    return Yazi{x, y, metin, boy, u(hiza), en_cok, u(katman)};
}

// Records compared with a small tolerance on the coordinates: the oracles are
// written to at most a few decimals (53.25, 46.7).
bool yakin(double a, double b) { return std::fabs(a - b) < 1e-9; }
bool ayni(const Oge& a, const Oge& b) {
    if (a.index() != b.index()) return false;
    if (auto* c = std::get_if<Cizgi>(&a)) {
        const auto& d = std::get<Cizgi>(b);
        return yakin(c->x0, d.x0) && yakin(c->y0, d.y0) && yakin(c->x1, d.x1) &&
               yakin(c->y1, d.y1) && c->kalinlik == d.kalinlik && c->katman == d.katman;
    }
    if (auto* k = std::get_if<Kutu>(&a)) {
        const auto& d = std::get<Kutu>(b);
        return yakin(k->x, d.x) && yakin(k->y, d.y) && yakin(k->en, d.en) &&
               yakin(k->boy, d.boy) && k->kalinlik == d.kalinlik && k->beyaz == d.beyaz &&
               k->katman == d.katman;
    }
    const auto& y = std::get<Yazi>(a);
    const auto& d = std::get<Yazi>(b);
    return yakin(y.x, d.x) && yakin(y.y, d.y) && y.metin == d.metin && y.boy == d.boy &&
           y.hiza == d.hiza && y.en_cok.has_value() == d.en_cok.has_value() &&
           (!y.en_cok || yakin(*y.en_cok, *d.en_cok)) && y.katman == d.katman;
}
std::string yaz(const Oge& o) {
    std::ostringstream s;
    s << tur(o).toStdString() << "(";
    std::visit(
        [&s](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, Cizgi>)
                s << r.x0 << "," << r.y0 << "," << r.x1 << "," << r.y1 << "," << r.kalinlik;
            else if constexpr (std::is_same_v<T, Kutu>)
                s << r.x << "," << r.y << "," << r.en << "," << r.boy << "," << r.kalinlik << ","
                  << r.beyaz;
            else
                s << r.x << "," << r.y << ",'" << r.metin.toStdString() << "'," << r.boy << ","
                  << r.hiza.toStdString() << "," << r.en_cok.value_or(-1);
            s << "," << r.katman.toStdString();
        },
        o);
    s << ")";
    return s.str();
}
void listeler_ayni(const std::vector<Oge>& gercek, const std::vector<Oge>& beklenen) {
    ASSERT_EQ(gercek.size(), beklenen.size());
    for (std::size_t i = 0; i < gercek.size(); ++i)
        EXPECT_TRUE(ayni(gercek[i], beklenen[i]))
            << "kayıt " << i << ": " << yaz(gercek[i]) << " beklenen " << yaz(beklenen[i]);
}

template <class T>
std::vector<T> secilenler(const std::vector<Oge>& liste) {
    std::vector<T> s;
    for (const auto& o : liste)
        if (auto* p = std::get_if<T>(&o)) s.push_back(*p);
    return s;
}

void hata_metni(const std::function<void()>& is, const std::string& beklenen) {
    try {
        is();
        ADD_FAILURE() << "PaftaHatasi beklenirdi: " << beklenen;
    } catch (const PaftaHatasi& h) {
        EXPECT_EQ(h.mesaj(), beklenen);
        EXPECT_EQ(h.sinif(), "PaftaHatasi");
    }
}

RevizyonSatiri R(const char* no, const char* tarih = "", const char* aciklama = "",
                 const char* yapan = "") {
    return RevizyonSatiri{u(no), u(tarih), u(aciklama), u(yapan)};
}

}  // namespace

// ---------------------------------------------------------------- sheet

TEST(Pafta, BesKagidinVarsayilanlari) {
    struct Satir {
        const char* kagit;
        bool yatay;
        double en, boy;
        bool buyuk;
        Cerceve cerceve;
    };
    const Satir tablo[] = {
        {"A4", false, 210, 297, false, {20, 10, 200, 287}},
        {"A3", true, 420, 297, false, {20, 10, 410, 287}},
        {"A2", true, 594, 420, true, {20, 10, 584, 410}},
        {"A1", true, 841, 594, true, {20, 10, 831, 584}},
        {"A0", true, 1189, 841, true, {20, 10, 1179, 831}},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(s.kagit);
        const Pafta p(u(s.kagit));
        EXPECT_EQ(p.kagit(), u(s.kagit));
        EXPECT_EQ(p.yatay(), s.yatay);
        EXPECT_EQ(p.en(), s.en);
        EXPECT_EQ(p.boy(), s.boy);
        EXPECT_EQ(p.buyuk(), s.buyuk);
        EXPECT_EQ(p.cerceve(), s.cerceve);
        EXPECT_EQ(p.antet_satiri(), 3);
        EXPECT_TRUE(p.revizyonlar().empty());
    }
}

TEST(Pafta, YonelmeVeBuyuklukAyari) {
    const Pafta a4y("A4", {.yatay = true});
    EXPECT_EQ(a4y.en(), 297);
    EXPECT_EQ(a4y.boy(), 210);
    EXPECT_EQ(a4y.cerceve(), (Cerceve{20, 10, 287, 200}));

    const Pafta a2d("A2", {.yatay = false});
    EXPECT_EQ(a2d.en(), 420);
    EXPECT_EQ(a2d.boy(), 594);
    EXPECT_TRUE(a2d.buyuk());

    // The bridge builds the project pages' sheet exactly this way.
    const Pafta proje("A3", {.yatay = true, .antet_satiri = 4});
    EXPECT_EQ(proje.antet_satiri(), 4);
    EXPECT_EQ(Pafta("A3", {.antet_satiri = 0}).antet_satiri(), 1);
    EXPECT_EQ(Pafta("A3", {.antet_satiri = -2}).antet_satiri(), 1);
}

TEST(Pafta, BilinmeyenKagitReddedilir) {
    hata_metni([] { Pafta("a3"); }, "Bilinmeyen kâğıt: a3");
    hata_metni([] { Pafta("A5"); }, "Bilinmeyen kâğıt: A5");
    hata_metni([] { Pafta(""); }, "Bilinmeyen kâğıt: ");
}

TEST(Pafta, RevizyonlarKopyalanir) {
    std::vector<RevizyonSatiri> satirlar{R("R01", "1.1.2025")};
    const Pafta p("A2", {.revizyonlar = satirlar});
    satirlar[0].no = u("X");
    ASSERT_EQ(p.revizyonlar().size(), 1u);
    EXPECT_EQ(p.revizyonlar()[0].no, u("R01"));
}

TEST(Pafta, KucukPaftaCerceveVeAntettenIbaret) {
    const auto liste = Pafta("A3").ogeler();
    ASSERT_FALSE(liste.empty());
    EXPECT_TRUE(ayni(liste[0], K(20, 10, 390, 277, 0.7, false, "cerceve")));
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_EQ(katman(liste[i]), u("antet"));
    // Box, three row lines, two dividers, name.
    EXPECT_EQ(liste.size(), 1u + 7u);

    const auto a1 = Pafta("A1", {.buyuk = false}).ogeler();
    EXPECT_TRUE(ayni(a1[0], K(20, 10, 811, 574, 0.7, false, "cerceve")));
    EXPECT_EQ(a1.size(), 8u);
}

TEST(Pafta, BuyukPaftaGruplariSirayla) {
    // A3 with the large-sheet flag: all six groups in painting order.
    const Pafta p("A3", {.revizyonlar = {R("R01", "t", "a", "y")}, .buyuk = true});
    std::vector<Oge> beklenen;
    auto ekle = [&](const std::vector<Oge>& g) { beklenen.insert(beklenen.end(), g.begin(), g.end()); };
    ekle(p.izgara_ogeleri());
    ekle(p.katlama_ogeleri());
    beklenen.push_back(K(20, 10, 390, 277, 0.7, false, "cerceve"));
    ekle(p.ortalama_ogeleri());
    ekle(p.revizyon_ogeleri());
    const std::vector<AntetAlani> alanlar{{u("Proje"), u("X")}};
    ekle(p.antet_ogeleri(u("Ad"), alanlar));
    listeler_ayni(p.ogeler(u("Ad"), alanlar), beklenen);
    EXPECT_FALSE(p.izgara_ogeleri().empty());
    EXPECT_FALSE(p.katlama_ogeleri().empty());
    EXPECT_EQ(p.ortalama_ogeleri().size(), 4u);
    EXPECT_EQ(p.revizyon_ogeleri().size(), 11u + 4u);
}

// ---------------------------------------------------------------- papers

TEST(Kagit, AdiBul) {
    struct Satir {
        double en, boy, tol;
        const char* beklenen;  // null: none
    };
    const Satir tablo[] = {
        {420, 297, 1, "A3"},     {297, 420, 1, "A3"},   {1189, 841, 1, "A0"},
        {210.4, 296.2, 1, "A4"}, {298, 421, 1, "A3"},   {298.5, 420, 1, nullptr},
        {300, 420, 5, "A3"},     {250, 350, 100, "A4"}, {NAN, 297, 1, nullptr},
        {100, 100, 1, nullptr},
    };
    for (const auto& s : tablo) {
        SCOPED_TRACE(std::to_string(s.en) + " x " + std::to_string(s.boy));
        const auto ad = kagit_adi_bul(s.en, s.boy, s.tol);
        if (s.beklenen) {
            ASSERT_TRUE(ad.has_value());
            EXPECT_EQ(*ad, u(s.beklenen));
        } else {
            EXPECT_FALSE(ad.has_value());
        }
    }
}

TEST(Kagit, OlcudenVeAdi) {
    const Pafta a3y = Pafta::olcuden({420, 297});
    EXPECT_EQ(a3y.kagit(), u("A3"));
    EXPECT_TRUE(a3y.yatay());
    EXPECT_EQ(a3y.adi(), u("A3 yatay"));

    const Pafta a3d = Pafta::olcuden({297.6, 420.3});
    EXPECT_FALSE(a3d.yatay());
    EXPECT_EQ(a3d.en(), 297);
    EXPECT_EQ(a3d.boy(), 420);
    EXPECT_EQ(a3d.adi(), u("A3 dikey"));

    const Pafta a2 = Pafta::olcuden({594, 420}, {.antet_satiri = 4});
    EXPECT_EQ(a2.kagit(), u("A2"));
    EXPECT_TRUE(a2.yatay());
    EXPECT_TRUE(a2.buyuk());
    EXPECT_EQ(a2.antet_satiri(), 4);

    EXPECT_EQ(Pafta("A4").adi(), u("A4 dikey"));
    EXPECT_EQ(Pafta("A3", {.yatay = false}).adi(), u("A3 dikey"));
    // A square size is portrait (width not greater than height) - none matches anyway.
    hata_metni([] { Pafta::olcuden({300, 400}); }, "Kâğıt ölçüsü tanınmadı: 300 × 400 mm");
    hata_metni([] { Pafta::olcuden({297.5, 1189.25}); },
               "Kâğıt ölçüsü tanınmadı: 297.5 × 1189.25 mm");
    hata_metni([] { Pafta::olcuden({1234567, 0.5}); },
               "Kâğıt ölçüsü tanınmadı: 1.23457e+06 × 0.5 mm");
}

TEST(Kagit, Yonelme) {
    const std::pair<const char*, const char*> tablo[] = {
        {"A4", "A4'e"}, {"A3", "A3'e"}, {"A2", "A2'ye"}, {"A1", "A1'e"}, {"A0", "A0'a"}, {"", "'e"},
    };
    for (const auto& [ad, beklenen] : tablo) EXPECT_EQ(yonelme(u(ad)), u(beklenen)) << ad;
}

// ---------------------------------------------------------------- zones

TEST(Bolge, Harf) {
    const std::pair<int, const char*> tablo[] = {
        {0, "A"}, {7, "H"}, {8, "J"}, {12, "N"}, {13, "P"}, {23, "Z"},
        {24, "AA"}, {25, "BB"}, {47, "ZZ"}, {48, "AAA"},
    };
    for (const auto& [i, beklenen] : tablo) EXPECT_EQ(harf(i), u(beklenen)) << i;
}

TEST(Bolge, BolumSinirlari) {
    using V = std::vector<double>;
    EXPECT_EQ(bolum_sinirlari(0, 100, 50, 0), (V{0, 100}));
    for (int yarim : {1, 2, 3}) EXPECT_EQ(bolum_sinirlari(0, 100, 50, yarim), (V{0, 50, 100}));
    EXPECT_EQ(bolum_sinirlari(0, 100, 50.0000005, 2), (V{0, 50.0000005, 100}));
}

TEST(Bolge, PaftaSinirlariOrnekleri) {
    using V = std::vector<double>;
    auto adimli = [](V bas, double ilk, double son, double adim, V kuyruk) {
        for (double v = ilk; adim > 0 ? v <= son + 1e-9 : v >= son - 1e-9; v += adim)
            bas.push_back(v);
        bas.insert(bas.end(), kuyruk.begin(), kuyruk.end());
        return bas;
    };
    {
        const auto b = Pafta("A2").bolgeler();
        EXPECT_EQ(b.xs, (V{20, 47, 97, 147, 197, 247, 297, 347, 397, 447, 497, 547, 584}));
        EXPECT_EQ(b.ys, (V{410, 360, 310, 260, 210, 160, 110, 60, 10}));
    }
    {
        const auto b = Pafta("A0", {.yatay = false}).bolgeler();
        EXPECT_EQ(b.xs, adimli({20}, 70.5, 770.5, 50, {831}));
        EXPECT_EQ(b.ys, adimli({1179}, 1144.5, 44.5, -50, {10}));
        EXPECT_EQ(b.ys.size(), 25u);
    }
    {
        const auto b = Pafta("A4").bolgeler();
        EXPECT_EQ(b.xs, (V{20, 55, 105, 155, 200}));
        EXPECT_EQ(b.ys, (V{287, 248.5, 198.5, 148.5, 98.5, 48.5, 10}));
    }
    {
        const auto b = Pafta("A1").bolgeler();
        EXPECT_EQ(b.xs, adimli({20}, 70.5, 770.5, 50, {831}));
        EXPECT_EQ(b.ys, adimli({584}, 547, 47, -50, {10}));
    }
    {
        const auto b = Pafta("A3").bolgeler();
        EXPECT_EQ(b.xs, adimli({20}, 60, 360, 50, {410}));
        EXPECT_EQ(b.ys, (V{287, 248.5, 198.5, 148.5, 98.5, 48.5, 10}));
    }
}

TEST(Bolge, SayilarUzunKenaraGore) {
    for (const auto& b : BOLGE_SAYISI) {
        for (bool yatay : {true, false}) {
            const Pafta p(u(b.ad), {.yatay = yatay});
            const auto s = p.bolgeler();
            const int sutun = static_cast<int>(s.xs.size()) - 1;
            const int satir = static_cast<int>(s.ys.size()) - 1;
            EXPECT_EQ(sutun, yatay ? b.uzun : b.kisa) << b.ad << yatay;
            EXPECT_EQ(satir, yatay ? b.kisa : b.uzun) << b.ad << yatay;
        }
    }
}

TEST(Bolge, NoktaninBolgesi) {
    const Pafta a2("A2");
    struct Satir {
        double x, y;
        const char* beklenen;
    };
    const Satir tablo[] = {
        {300, 250, "D7"}, {297, 210, "D6"}, {20, 410, "A1"}, {584, 10, "H12"},
        {47, 360, "A1"},  {20, 10, "H1"},   {584, 410, "A12"}, {15, 200, nullptr},
        {22, 411, nullptr}, {NAN, 200, nullptr},
    };
    for (const auto& s : tablo) {
        const auto b = a2.bolge(s.x, s.y);
        if (s.beklenen) {
            ASSERT_TRUE(b.has_value()) << s.x << "," << s.y;
            EXPECT_EQ(*b, u(s.beklenen)) << s.x << "," << s.y;
        } else {
            EXPECT_FALSE(b.has_value()) << s.x << "," << s.y;
        }
    }
    const Pafta a0d("A0", {.yatay = false});
    EXPECT_EQ(a0d.bolge(20, 10), u("Z1"));
    EXPECT_EQ(a0d.bolge(831, 1179), u("A16"));
}

TEST(Bolge, IzgaraKayitlari) {
    const auto liste = Pafta("A2").izgara_ogeleri();
    // 1 + 2(C-1) + 2(R-1) + 2C + 2R with 12 columns, 8 rows.
    EXPECT_EQ(liste.size(), 77u);
    EXPECT_TRUE(ayni(liste[0], K(15, 5, 574, 410, 0.35, false, "izgara")));
    // First column divider pair, first row divider pair.
    EXPECT_TRUE(ayni(liste[1], C(47, 410, 47, 415, 0.35, "izgara")));
    EXPECT_TRUE(ayni(liste[2], C(47, 5, 47, 10, 0.35, "izgara")));
    EXPECT_TRUE(ayni(liste[23], C(584, 360, 589, 360, 0.35, "izgara")));
    EXPECT_TRUE(ayni(liste[24], C(15, 360, 20, 360, 0.35, "izgara")));
    // Ticks before texts; numbers above and below, letters right and left.
    EXPECT_TRUE(ayni(liste[37], Y(33.5, 412.5, u("1"), 3.5, "orta", 26, "izgara")));
    EXPECT_TRUE(ayni(liste[38], Y(33.5, 7.5, u("1"), 3.5, "orta", 26, "izgara")));
    EXPECT_TRUE(ayni(liste[61], Y(586.5, 385, u("A"), 3.5, "orta", 4.5, "izgara")));
    EXPECT_TRUE(ayni(liste[62], Y(17.5, 385, u("A"), 3.5, "orta", 4.5, "izgara")));
    EXPECT_TRUE(ayni(liste[76], Y(17.5, 35, u("H"), 3.5, "orta", 4.5, "izgara")));
    for (std::size_t i = 1; i < 37; ++i) EXPECT_EQ(liste[i].index(), 0u) << i;
    for (std::size_t i = 37; i < liste.size(); ++i) EXPECT_EQ(liste[i].index(), 2u) << i;
    for (const auto& o : liste) EXPECT_EQ(katman(o), u("izgara"));
}

TEST(Bolge, A4IzgarasiYalnizUstVeSag) {
    const Pafta p("A4", {.buyuk = true});
    const auto liste = p.izgara_ogeleri();
    // 4 columns, 6 rows: 1 + 3 + 5 + 4 + 6.
    EXPECT_EQ(liste.size(), 19u);
    const auto [x0, y0, x1, y1] = p.cerceve();
    for (std::size_t i = 1; i < liste.size(); ++i) {
        std::visit(
            [&](const auto& r) {
                using T = std::decay_t<decltype(r)>;
                if constexpr (std::is_same_v<T, Cizgi>) {
                    EXPECT_GE(std::min(r.y0, r.y1), y0);
                    EXPECT_GE(std::min(r.x0, r.x1), x0);
                } else if constexpr (std::is_same_v<T, Yazi>) {
                    EXPECT_GT(r.y, y0);
                    EXPECT_GT(r.x, x0);
                }
            },
            liste[i]);
    }
}

// ---------------------------------------------------------------- title block

TEST(Antet, Dikdortgenler) {
    EXPECT_EQ(Pafta("A4").antet(), (Dikdortgen{20, 10, 180, 40}));
    EXPECT_EQ(Pafta("A3").antet(), (Dikdortgen{230, 10, 180, 40}));
    EXPECT_EQ(Pafta("A2").antet(), (Dikdortgen{404, 10, 180, 40}));
    EXPECT_EQ(Pafta("A1").antet(), (Dikdortgen{651, 10, 180, 40}));
    EXPECT_EQ(Pafta("A0").antet(), (Dikdortgen{999, 10, 180, 40}));
    const Pafta proje("A3", {.yatay = true, .antet_satiri = 4});
    EXPECT_EQ(proje.antet(), (Dikdortgen{230, 10, 180, 50}));
    EXPECT_EQ(proje.sutun(), proje.antet());

    EXPECT_EQ(Pafta("A2").sutun(), (Dikdortgen{404, 10, 180, 66}));
    std::vector<RevizyonSatiri> bes(5, R("R"));
    EXPECT_EQ(Pafta("A2", {.revizyonlar = bes}).sutun(), (Dikdortgen{404, 10, 180, 79}));
    // Not large: the column is the title block whatever revisions it holds.
    EXPECT_EQ(Pafta("A3", {.revizyonlar = bes}).sutun(), Pafta("A3").antet());
    EXPECT_EQ(Pafta("A3", {.buyuk = true}).sutun().boy, 40 + 26);
}

TEST(Antet, ProjeSayfalarininOtuzIkiKaydi) {
    const Pafta p("A3", {.yatay = true, .antet_satiri = 4});
    const char* basliklar[] = {"Proje",    "Makine", "Firma", "Proje kodu", "Montaj kodu", "Revizyon",
                               "Sayfa",    "Tür",    "Tarih", "Çizen",      "Kontrol",     "Program"};
    std::vector<AntetAlani> alanlar;
    for (int i = 0; i < 12; ++i)
        alanlar.push_back({u(basliklar[i]), QStringLiteral("D%1").arg(i)});
    alanlar[5].deger = std::nullopt;
    alanlar[6].deger = QString();
    alanlar[7].deger = u(" ");

    std::vector<Oge> b;
    b.push_back(K(230, 10, 180, 50, 0.7, true, "antet"));
    for (double y : {20, 30, 40, 50}) b.push_back(C(230, y, 410, y, 0.35, "antet"));
    b.push_back(C(290, 10, 290, 50, 0.35, "antet"));
    b.push_back(C(350, 10, 350, 50, 0.35, "antet"));
    b.push_back(Y(233, 52.5, u("Devre şeması"), 5.0, "sol", 174, "antet"));
    const double xs[] = {232, 292, 352};
    const double ust[] = {50, 40, 30, 20};
    for (int i = 0; i < 12; ++i) {
        const double x = xs[i % 3], u_ = ust[i / 3];
        b.push_back(Y(x, u_ - 3.3, u(basliklar[i]), 2.0, "sol", 56, "antet"));
        QString deger = QStringLiteral("D%1").arg(i);
        if (i == 5 || i == 6) deger = QString(QChar(0x2014));
        if (i == 7) deger = u(" ");
        b.push_back(Y(x, u_ - 8.5, deger, 3.2, "sol", 56, "antet"));
    }
    const auto liste = p.ogeler(u("Devre şeması"), alanlar);
    ASSERT_EQ(b.size(), 32u);
    ASSERT_EQ(liste.size(), 33u);  // the frame box first
    EXPECT_TRUE(ayni(liste[0], K(20, 10, 390, 277, 0.7, false, "cerceve")));
    listeler_ayni(std::vector<Oge>(liste.begin() + 1, liste.end()), b);
    // The spot checks of the worked table.
    EXPECT_TRUE(ayni(liste[1 + 8 + 2 * 4], Y(292, 36.7, u("Montaj kodu"), 2.0, "sol", 56, "antet")));
    EXPECT_TRUE(ayni(liste[1 + 8 + 2 * 11 + 1], Y(352, 11.5, u("D11"), 3.2, "sol", 56, "antet")));

    // A thirteenth field is not drawn.
    alanlar.push_back({u("Fazla"), u("x")});
    EXPECT_EQ(p.antet_ogeleri(u("Devre şeması"), alanlar).size(), 32u);
}

TEST(Antet, UcSatirlikVeTekSatirlik) {
    const Pafta uc("A3");
    const auto liste = uc.antet_ogeleri(QString(), {});
    // Box, three lines, two dividers and the (empty) name; no "—" in empty cells.
    listeler_ayni(liste, {K(230, 10, 180, 40, 0.7, true, "antet"), C(230, 20, 410, 20, 0.35, "antet"),
                          C(230, 30, 410, 30, 0.35, "antet"), C(230, 40, 410, 40, 0.35, "antet"),
                          C(290, 10, 290, 40, 0.35, "antet"), C(350, 10, 350, 40, 0.35, "antet"),
                          Y(233, 42.5, QString(), 5.0, "sol", 174, "antet")});

    // Five fields on three rows: the first three fill the top row, then left and middle.
    std::vector<AntetAlani> bes;
    for (int i = 0; i < 5; ++i) bes.push_back({QStringLiteral("B%1").arg(i), u("v")});
    const auto yazilar = secilenler<Yazi>(uc.antet_ogeleri(u("Ad"), bes));
    ASSERT_EQ(yazilar.size(), 1u + 10u);
    EXPECT_EQ(yazilar[7].x, 232);  // title of field 3
    EXPECT_DOUBLE_EQ(yazilar[7].y, 30 - 3.3);
    EXPECT_EQ(yazilar[9].x, 292);  // title of field 4
    EXPECT_DOUBLE_EQ(yazilar[9].y, 30 - 3.3);

    const Pafta tek("A3", {.antet_satiri = 1});
    EXPECT_EQ(tek.antet(), (Dikdortgen{230, 10, 180, 20}));
    std::vector<AntetAlani> dort(4, AntetAlani{u("T"), u("v")});
    const auto t = tek.antet_ogeleri(u("Ad"), dort);
    ASSERT_EQ(t.size(), 1u + 1u + 2u + 1u + 6u);
    EXPECT_TRUE(ayni(t[1], C(230, 20, 410, 20, 0.35, "antet")));
    EXPECT_TRUE(ayni(t[2], C(290, 10, 290, 20, 0.35, "antet")));
    EXPECT_TRUE(ayni(t[4], Y(233, 22.5, u("Ad"), 5.0, "sol", 174, "antet")));
    EXPECT_TRUE(ayni(t[5], Y(232, 20 - 3.3, u("T"), 2.0, "sol", 56, "antet")));
}

TEST(Antet, UzunMetinKayittaButunKalir) {
    const QString uzun(300, QLatin1Char('W'));
    const auto liste = Pafta("A3").antet_ogeleri(uzun, {{uzun, uzun}});
    const auto yazilar = secilenler<Yazi>(liste);
    ASSERT_EQ(yazilar.size(), 3u);
    for (const auto& y : yazilar) EXPECT_EQ(y.metin, uzun);
}

// ---------------------------------------------------------------- revision table

TEST(RevizyonTablosu, A2IkiSatirliOrnek) {
    const Pafta p("A2", {.revizyonlar = {R("R01", "3.2.2025", "İlk çizim", "A. Yılmaz"),
                                         R("R02", "4.3.2025", "Ölçü düzeltildi", "B. Kaya")}});
    EXPECT_EQ(p.rev_satir(), 3);
    ASSERT_TRUE(p.rev_kutu().has_value());
    EXPECT_EQ(*p.rev_kutu(), (Dikdortgen{404, 50, 180, 26}));
    EXPECT_EQ(p.sutun(), (Dikdortgen{404, 10, 180, 66}));
    listeler_ayni(
        p.revizyon_ogeleri(),
        {
            K(404, 50, 180, 26, 0.7, true, "antet"),
            C(404, 56.5, 584, 56.5, 0.7, "antet"),
            C(404, 63, 584, 63, 0.35, "antet"),
            C(404, 69.5, 584, 69.5, 0.35, "antet"),
            Y(412, 53.25, u("Rev."), 2.5, "orta", 14, "antet"),
            C(420, 50, 420, 76, 0.35, "antet"),
            Y(432, 53.25, u("Tarih"), 2.5, "orta", 22, "antet"),
            C(444, 50, 444, 76, 0.35, "antet"),
            Y(497, 53.25, u("Açıklama"), 2.5, "orta", 104, "antet"),
            C(550, 50, 550, 76, 0.35, "antet"),
            Y(567, 53.25, u("Yapan"), 2.5, "orta", 32, "antet"),
            Y(412, 59.75, u("R01"), 2.8, "orta", 14, "antet"),
            Y(421.5, 59.75, u("3.2.2025"), 2.8, "sol_orta", 21, "antet"),
            Y(445.5, 59.75, u("İlk çizim"), 2.8, "sol_orta", 103, "antet"),
            Y(551.5, 59.75, u("A. Yılmaz"), 2.8, "sol_orta", 31, "antet"),
            Y(412, 66.25, u("R02"), 2.8, "orta", 14, "antet"),
            Y(421.5, 66.25, u("4.3.2025"), 2.8, "sol_orta", 21, "antet"),
            Y(445.5, 66.25, u("Ölçü düzeltildi"), 2.8, "sol_orta", 103, "antet"),
            Y(551.5, 66.25, u("B. Kaya"), 2.8, "sol_orta", 31, "antet"),
        });
}

TEST(RevizyonTablosu, SatirSayilariVeBosAlanlar) {
    EXPECT_EQ(Pafta("A3", {.revizyonlar = {R("R01")}}).rev_satir(), 0);
    EXPECT_FALSE(Pafta("A3", {.revizyonlar = {R("R01")}}).rev_kutu().has_value());
    EXPECT_FALSE(Pafta("A1", {.revizyonlar = {R("R01")}, .buyuk = false}).rev_kutu().has_value());
    EXPECT_TRUE(Pafta("A3", {.revizyonlar = {R("R01")}}).revizyon_ogeleri().empty());

    const Pafta bos("A2");
    EXPECT_EQ(bos.revizyon_ogeleri().size(), 11u);
    EXPECT_EQ(bos.rev_kutu()->boy, 26);

    const Pafta dort("A1", {.revizyonlar = std::vector<RevizyonSatiri>(4)});
    EXPECT_EQ(dort.rev_satir(), 4);
    EXPECT_DOUBLE_EQ(dort.rev_kutu()->boy, 32.5);
    // All-empty rows take their places but add no text.
    EXPECT_EQ(dort.revizyon_ogeleri().size(), 1u + 4u + 3u + 4u);

    // Empty label: nothing in the label cell; blanks are text and are drawn;
    // the empty second row pushes the third up.
    const Pafta p("A2", {.revizyonlar = {R("", "1.1.2025"), R(""), R("R03", "", " ")}});
    const auto yazilar = secilenler<Yazi>(p.revizyon_ogeleri());
    ASSERT_EQ(yazilar.size(), 4u + 3u);
    EXPECT_EQ(yazilar[4].metin, u("1.1.2025"));
    EXPECT_DOUBLE_EQ(yazilar[4].y, 50 + 1.5 * 6.5);
    EXPECT_EQ(yazilar[5].metin, u("R03"));
    EXPECT_DOUBLE_EQ(yazilar[5].y, 50 + 3.5 * 6.5);
    EXPECT_EQ(yazilar[6].metin, u(" "));
}

// ---------------------------------------------------------------- revision properties

TEST(RevizyonOzellik, AnahtarBicimi) {
    const std::pair<const char*, bool> tablo[] = {
        {"Rev.1 no", true},        {"Rev.1 tarih", true},   {"Rev.12 açıklama", true},
        {"Rev.1 yapan", true},     {"Rev.0 no", true},      {"Rev.007 no", true},
        {"Rev.1  no", false},      {" Rev.1 no", false},    {"Rev.1 no ", false},
        {"Rev.1 No", false},       {"rev.1 no", false},     {"Rev. 1 no", false},
        {"Rev.1 aciklama", false}, {"Rev.1 malzeme", false}, {"Rev.1 no\n", false},
        {"Rev. no", false},        {"Rev1 no", false},      {"Rev.١ no", false},
        {"Rev.1 noX", false},      {"", false},
    };
    for (const auto& [ad, beklenen] : tablo) EXPECT_EQ(rev_anahtari_mi(u(ad)), beklenen) << ad;
}

TEST(RevizyonOzellik, OkumaVeYazmaOrnegi) {
    const OzellikListesi ozel{
        {u("Rev.2 no"), u("R02")},          {u("Rev.10 no"), u("R03")},
        {u("Rev.2 açıklama"), u("  ")},     {u("Rev.1 no"), u("R01")},
        {u("Rev.01 tarih"), u("3.2.2025")}, {u("Rev.5 yapan"), u(" ")},
        {u("rev.3 no"), u("X")},            {u("Rev.3 aciklama"), u("Y")},
        {u("Malzeme"), u("S235")},
    };
    const auto satirlar = revizyonlar_oku(ozel);
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_EQ(satirlar[0], R("R01", "3.2.2025"));
    EXPECT_EQ(satirlar[1], R("R02"));
    EXPECT_EQ(satirlar[2], R("R03"));
    EXPECT_EQ(son_revizyon(satirlar), u("R03"));
    EXPECT_EQ(sonraki_revizyon(satirlar), u("R04"));

    const auto yazilan = revizyonlar_yaz(OzellikHaritasi::listeden(ozel), satirlar);
    const OzellikListesi beklenen{
        {u("rev.3 no"), u("X")},      {u("Rev.3 aciklama"), u("Y")},
        {u("Malzeme"), u("S235")},    {u("Rev.1 no"), u("R01")},
        {u("Rev.1 tarih"), u("3.2.2025")}, {u("Rev.2 no"), u("R02")},
        {u("Rev.3 no"), u("R03")},
    };
    EXPECT_EQ(yazilan.ogeler(), beklenen);
    // Reading the written set gives the same rows back.
    EXPECT_EQ(revizyonlar_oku(yazilan), satirlar);
}

TEST(RevizyonOzellik, OkumaKenarDurumlari) {
    EXPECT_TRUE(revizyonlar_oku(OzellikListesi{}).empty());
    EXPECT_TRUE(revizyonlar_oku(OzellikListesi{{u("Malzeme"), u("S235")}}).empty());
    // By value, row 0 first; a number longer than any machine integer is fine.
    const auto s = revizyonlar_oku(OzellikListesi{
        {u("Rev.10 no"), u("c")},
        {u("Rev.2 no"), u("b")},
        {u("Rev.123456789012345678901234567890 no"), u("d")},
        {u("Rev.0 no"), u("a")},
    });
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].no, u("a"));
    EXPECT_EQ(s[1].no, u("b"));
    EXPECT_EQ(s[2].no, u("c"));
    EXPECT_EQ(s[3].no, u("d"));
    // The later of Rev.1 no and Rev.01 no wins; values are trimmed.
    const auto t = revizyonlar_oku(OzellikListesi{{u("Rev.1 no"), u("eski")},
                                                  {u("Rev.01 no"), u("  yeni ")}});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].no, u("yeni"));
    // Absent, false and numeric zero read as empty; the text "0" stays.
    const auto z = revizyonlar_oku(OzellikListesi{
        {u("Rev.1 no"), OzellikDegeri{}},
        {u("Rev.2 no"), false},
        {u("Rev.3 no"), qint64{0}},
        {u("Rev.4 no"), 0.0},
        {u("Rev.5 no"), u("0")},
        {u("Rev.6 no"), qint64{7}},
    });
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0].no, u("0"));
    EXPECT_EQ(z[1].no, u("7"));
}

TEST(RevizyonOzellik, YazmaKenarDurumlari) {
    // An all-blank row takes no number.
    const auto y = revizyonlar_yaz({}, {R("R01", "", "a"), R(" ", "\t"), R(" R02 ")});
    const OzellikListesi beklenen{
        {u("Rev.1 no"), u("R01")}, {u("Rev.1 açıklama"), u("a")}, {u("Rev.2 no"), u("R02")}};
    EXPECT_EQ(y.ogeler(), beklenen);

    // An empty row list removes every revision property and keeps the others.
    const OzellikHaritasi ozel{{u("Rev.1 no"), u("R01")}, {u("Ad"), u("Mil")}, {u("Rev.2 yapan"), u("x")}};
    const auto bos = revizyonlar_yaz(ozel, {});
    EXPECT_EQ(bos.ogeler(), (OzellikListesi{{u("Ad"), u("Mil")}}));
    // The input is left as it was.
    EXPECT_EQ(ozel.size(), 3u);
}

TEST(RevizyonOzellik, ResimOzelligi) {
    const QString kagit_ozelligi = u(KAGIT_OZELLIGI);
    const OzellikListesi rev{{u("Rev.1 no"), u("R01")}, {u("Ad"), u("Mil")}};
    // A3, flag unset, no property present: nothing written.
    EXPECT_FALSE(resim_ozelligi(rev, u("A3")).iceriyor(kagit_ozelligi));
    EXPECT_EQ(resim_ozelligi(rev, u("A3"), std::nullopt, true).bul(kagit_ozelligi) != nullptr, true);
    EXPECT_EQ(deger_metni(*resim_ozelligi(rev, u("A2")).bul(kagit_ozelligi)), u("A2"));
    // Already present: updated in place, even to A3.
    const OzellikListesi var{{kagit_ozelligi, u("A1")}, {u("Ad"), u("Mil")}};
    const auto g = resim_ozelligi(var, u("A3"));
    EXPECT_EQ(g.ogeler().front(), (Ozellik{kagit_ozelligi, u("A3")}));
    // No paper: neither written nor removed.
    EXPECT_EQ(resim_ozelligi(var).ogeler(), var);
    EXPECT_EQ(resim_ozelligi(var, u("")).ogeler(), var);
    // No row list keeps revision properties; an empty one removes them.
    EXPECT_TRUE(resim_ozelligi(rev).iceriyor(u("Rev.1 no")));
    EXPECT_FALSE(resim_ozelligi(rev, std::nullopt, std::vector<RevizyonSatiri>{}).iceriyor(u("Rev.1 no")));
    // Rows are written after the other properties.
    const auto r = resim_ozelligi(rev, u("A1"), std::vector<RevizyonSatiri>{R("B", "t")});
    EXPECT_EQ(r.ogeler(), (OzellikListesi{{u("Ad"), u("Mil")},
                                          {u("Rev.1 no"), u("B")},
                                          {u("Rev.1 tarih"), u("t")},
                                          {kagit_ozelligi, u("A1")}}));
    // Repeated names in a list: first position, last value.
    const OzellikListesi tekrar{{u("a"), u("1")}, {u("b"), u("2")}, {u("a"), u("3")}};
    EXPECT_EQ(resim_ozelligi(tekrar).ogeler(), (OzellikListesi{{u("a"), u("3")}, {u("b"), u("2")}}));
}

TEST(RevizyonOzellik, SonVeSonrakiEtiket) {
    EXPECT_EQ(son_revizyon({}), QString());
    EXPECT_EQ(sonraki_revizyon({}), u("R01"));
    // A last row without a label is passed over; labels are not trimmed.
    EXPECT_EQ(son_revizyon({R(" R01 "), R("", "1.1.2025")}), u(" R01 "));
    const std::pair<const char*, const char*> tablo[] = {
        {"R01", "R02"}, {"R09", "R10"}, {"R99", "R100"}, {"007", "008"}, {"9", "10"},
        {"A1", "A2"},   {"1.9", "1.10"}, {"A", "B"},     {"H", "J"},     {"N", "P"},
        {"Y", "Z"},     {"Z", ""},      {"I", ""},       {"O", ""},      {"a", ""},
        {"AB", ""},     {"X3a", ""},    {"R999999999999999999999", "R1000000000000000000000"},
    };
    for (const auto& [son, beklenen] : tablo)
        EXPECT_EQ(sonraki_revizyon({R("R00"), R(son)}), u(beklenen)) << son;
}

// ---------------------------------------------------------------- folding and centring

TEST(Katlama, KagitlarinKatYerleri) {
    using V = std::vector<double>;
    struct Satir {
        const char* kagit;
        bool yatay;
        V xs, ys;
    };
    const Satir tablo[] = {
        {"A4", false, {}, {}},
        {"A4", true, {210}, {}},
        {"A3", true, {230, 210}, {}},
        {"A3", false, {210}, {297}},
        {"A2", true, {402, 210}, {297}},
        {"A2", false, {230, 210}, {297}},
        {"A1", true, {651, 461, 271, 210}, {297}},
        {"A1", false, {402, 210}, {297, 594}},
        {"A0", true, {999, 809, 619, 429, 239, 210}, {297, 594}},
        {"A0", false, {651, 461, 271, 210}, {297, 594, 891}},
    };
    for (const auto& s : tablo) {
        const Pafta p(u(s.kagit), {.yatay = s.yatay});
        const auto k = katlama_yerleri(p.en(), p.boy());
        EXPECT_EQ(k.xs, s.xs) << s.kagit << (s.yatay ? " yatay" : " dikey");
        EXPECT_EQ(k.ys, s.ys) << s.kagit << (s.yatay ? " yatay" : " dikey");
    }
}

TEST(Katlama, SinirDurumlari) {
    using V = std::vector<double>;
    const std::pair<double, V> enler[] = {
        {215, {}}, {216, {210}}, {400, {210}}, {399, {210}}, {610, {420, 230, 210}},
        {791, {597.333333, 403.666667, 210.0}}, {100, {}},
    };
    for (const auto& [en, xs] : enler) EXPECT_EQ(katlama_yerleri(en, 297).xs, xs) << en;
    EXPECT_EQ(katlama_yerleri(420, 302).ys, V{});
    EXPECT_EQ(katlama_yerleri(420, 302.0001).ys, V{297});
}

TEST(Katlama, IsaretlerVeOrtalama) {
    const Pafta a2("A2");
    listeler_ayni(a2.katlama_ogeleri(), {
                                            C(402, 420, 402, 415, 0.25, "katlama"),
                                            C(402, 0, 402, 5, 0.25, "katlama"),
                                            C(210, 420, 210, 415, 0.25, "katlama"),
                                            C(210, 0, 210, 5, 0.25, "katlama"),
                                            C(0, 297, 5, 297, 0.25, "katlama"),
                                            C(594, 297, 589, 297, 0.25, "katlama"),
                                        });
    listeler_ayni(a2.ortalama_ogeleri(), {
                                             C(297, 415, 297, 400, 0.7, "cerceve"),
                                             C(589, 210, 574, 210, 0.7, "cerceve"),
                                             C(297, 5, 297, 20, 0.7, "cerceve"),
                                             C(15, 210, 30, 210, 0.7, "cerceve"),
                                         });
    listeler_ayni(Pafta("A4", {.buyuk = true}).ortalama_ogeleri(),
                  {C(105, 292, 105, 277, 0.7, "cerceve"), C(205, 148.5, 190, 148.5, 0.7, "cerceve")});
    EXPECT_EQ(Pafta("A4", {.yatay = true, .buyuk = true}).ortalama_ogeleri().size(), 2u);
    // Exact halves of the paper, never rounded.
    const auto a1 = Pafta("A1").ortalama_ogeleri();
    EXPECT_EQ(std::get<Cizgi>(a1[0]).x0, 420.5);
}
