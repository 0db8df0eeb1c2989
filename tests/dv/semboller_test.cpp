// Symbol library: table shape, record builders, placement, terminal
// directions, boxes and the text layout of placed symbols.
#include <gtest/gtest.h>

#include <cmath>

#include "dv/semboller.h"
#include "semboller_yazdir.h"

namespace {

using namespace dv::semboller;
using namespace Qt::Literals::StringLiterals;

constexpr double EPS = 1e-9;

void kutu_yakin(const Kutu& a, const Kutu& b) {
    EXPECT_NEAR(a.x0, b.x0, EPS);
    EXPECT_NEAR(a.y0, b.y0, EPS);
    EXPECT_NEAR(a.x1, b.x1, EPS);
    EXPECT_NEAR(a.y1, b.y1, EPS);
}

struct BekYazi {
    const char* etiket;
    const char* metin;
    double x, y, boy;
    Hiza hiza;
};

void yazilar_esit(const std::vector<Yazi>& gercek, const std::vector<BekYazi>& bek) {
    ASSERT_EQ(gercek.size(), bek.size());
    for (std::size_t i = 0; i < bek.size(); ++i) {
        SCOPED_TRACE(bek[i].etiket);
        EXPECT_EQ(gercek[i].etiket, QString::fromUtf8(bek[i].etiket));
        EXPECT_EQ(gercek[i].metin, QString::fromUtf8(bek[i].metin));
        EXPECT_NEAR(gercek[i].x, bek[i].x, EPS);
        EXPECT_NEAR(gercek[i].y, bek[i].y, EPS);
        EXPECT_EQ(gercek[i].boy, bek[i].boy);
        EXPECT_EQ(gercek[i].hiza, bek[i].hiza);
    }
}

// ---------------------------------------------------------------------------
// Table shape

TEST(Semboller, TwinsSitDirectlyAfterTheirBase) {
    EXPECT_EQ(SEMBOLLER.size(), 77);
    const std::pair<const char16_t*, qsizetype> esler[] = {
        {u"MOTOR3_PE", 11}, {u"MOTOR1_PE", 13}, {u"SURUCU_PE", 16}, {u"GUC_PE", 18}, {u"TRAFO1_PE", 20}};
    for (const auto& [ad, konum] : esler) {
        const QString es = QString::fromUtf16(ad);
        EXPECT_EQ(SEMBOLLER.sira(es) + 1, konum) << es.toStdString();
        EXPECT_EQ(SEMBOLLER.sira(es.chopped(3)) + 1, konum - 1);
    }
    int pe_uclu = 0;
    for (const auto& [k, s] : SEMBOLLER) pe_uclu += s.pe_ucu.has_value();
    EXPECT_EQ(pe_uclu, 5);
}

TEST(Semboller, GroupsFormContiguousRunsInPaletteOrder) {
    std::vector<std::pair<QString, int>> kosular;
    for (const auto& [k, s] : SEMBOLLER) {
        if (kosular.empty() || kosular.back().first != s.grup) kosular.push_back({s.grup, 0});
        ++kosular.back().second;
    }
    const int adet[] = {22, 18, 6, 6, 5, 15, 5};
    ASSERT_EQ(kosular.size(), GRUPLAR.size());
    for (std::size_t i = 0; i < GRUPLAR.size(); ++i) {
        EXPECT_EQ(kosular[i].first, GRUPLAR[i]);
        EXPECT_EQ(kosular[i].second, adet[i]);
    }
    for (const auto& [k, s] : SEMBOLLER) {
        const bool akiskan = s.grup == u"Pnömatik" || s.grup == u"Hidrolik";
        EXPECT_EQ(s.alan, akiskan ? PNOMATIK : ELEKTRIK) << k.toStdString();
    }
}

TEST(Semboller, TerminalsLieOnTheFiveMillimetreGrid) {
    int temel = 0;
    for (const auto& [k, s] : SEMBOLLER) {
        if (!s.pe_ucu) temel += int(s.uclar.size());
        for (const auto& [uk, u] : s.uclar) {
            EXPECT_EQ(std::fmod(u.x, 5.0), 0.0) << k.toStdString() << " " << uk.toStdString();
            EXPECT_EQ(std::fmod(u.y, 5.0), 0.0) << k.toStdString() << " " << uk.toStdString();
        }
        EXPECT_EQ(s.yonler.anahtarlar(), s.uclar.anahtarlar());
    }
    EXPECT_EQ(temel, 193);
}

TEST(Semboller, TwinDiffersFromBaseOnlyInItsPeParts) {
    for (const PeEsi& e : PE_ESLERI) {
        const QString taban_ad = e.tur.toString();
        SCOPED_TRACE(taban_ad.toStdString());
        const Sembol& taban = SEMBOLLER.at(taban_ad);
        const Sembol& es = SEMBOLLER.at(taban_ad + u"_PE"_s);
        EXPECT_EQ(es.ad, taban.ad + u" (PE uçlu)"_s);
        ASSERT_EQ(es.cizim.size(), taban.cizim.size() + 1);
        EXPECT_EQ(es.cizim.back(), Ilkel::L(e.govde, 0, e.x, 0));
        EXPECT_EQ(es.uclar.anahtarlar().last(), u"PE"_s);
        EXPECT_EQ(es.uclar.at(u"PE"), (Uc{e.x, 0, u"PE"_s}));
        EXPECT_EQ(es.pe_ucu, u"PE"_s);
        EXPECT_EQ(es.yonler.at(u"PE"), (Nokta{1, 0}));
        EXPECT_FALSE(taban.uclar.contains(u"PE"));
        EXPECT_FALSE(taban.pe_ucu.has_value());
        // Everything else equal.
        Sembol ayni = es;
        ayni.ad = taban.ad;
        ayni.cizim = taban.cizim;
        ayni.uclar = taban.uclar;
        ayni.pe_ucu = taban.pe_ucu;
        ayni.yonler = taban.yonler;
        EXPECT_EQ(ayni, taban);
        for (const auto& [k, d] : taban.yonler) EXPECT_EQ(es.yonler.at(k), d);
    }
}

TEST(Semboller, SpecialRecords) {
    const Sembol& kpe = SEMBOLLER.at(u"KLEMENS_PE");
    EXPECT_TRUE(kpe.pe);
    EXPECT_FALSE(kpe.pe_ucu.has_value());
    for (const auto& [k, u] : kpe.uclar) EXPECT_EQ(u.ad, u"PE"_s);

    EXPECT_TRUE(SEMBOLLER.at(u"KONUM").uclar.empty());
    EXPECT_TRUE(SEMBOLLER.at(u"KONUM").yonler.empty());

    for (const char16_t* ad : {u"GECIS", u"TOPRAK"}) {
        const Sembol& s = SEMBOLLER.at(QStringView(ad));
        EXPECT_FALSE(s.bmk.has_value());
        EXPECT_TRUE(s.harf.isEmpty());
        EXPECT_EQ(s.uclar.anahtarlar(), QStringList{u"U"_s});
        EXPECT_TRUE(s.uclar.at(u"U").ad.isEmpty());
        EXPECT_EQ(s.rol, u"gecis"_s);
    }
    EXPECT_EQ(SEMBOLLER.at(u"GECIS").uclar.at(u"U"), (Uc{0, 0, {}}));
    EXPECT_EQ(SEMBOLLER.at(u"GECIS").ek_yer.at(u"AD"), (Nokta{4, 2}));
    EXPECT_EQ(SEMBOLLER.at(u"TOPRAK").sabit_ad, u"PE"_s);

    const Sembol& v53 = SEMBOLLER.at(u"VALF53");
    EXPECT_EQ(v53.ek_yer.at(u"Y"), (Nokta{-12, 17}));
    EXPECT_EQ(v53.ek_yer.at(u"Y2"), (Nokta{60, 17}));
    EXPECT_EQ(SEMBOLLER.at(u"VALF32").uclar.anahtarlar(), (QStringList{u"P2"_s, u"P1"_s, u"P3"_s}));
    EXPECT_EQ(SEMBOLLER.at(u"VALF52").uclar, SEMBOLLER.at(u"VALF53").uclar);
    EXPECT_EQ(SEMBOLLER.at(u"VALF43").uclar.anahtarlar(),
              (QStringList{u"A"_s, u"B"_s, u"P"_s, u"T"_s}));
    EXPECT_EQ(SEMBOLLER.at(u"KACAK").uclar.at(u"A4"), (Uc{30, -10, u"N'"_s}));

    // Door rows and label strips.
    const KapakOlcusu k22 = *SEMBOLLER.at(u"BUTON_NO").kapak;
    EXPECT_EQ(k22.etiket, 10.0);
    EXPECT_EQ(k22.sira, 2);
    EXPECT_EQ(std::get<double>(k22.delik), 22.3);
    const std::tuple<const char16_t*, int, double> satirlar[] = {
        {u"ACIL_STOP", 4, 0.0}, {u"LAMBA", 1, 10.0}, {u"KORNA", 3, 10.0}, {u"HMI", 0, 0.0}};
    for (const auto& [ad, sira, etiket] : satirlar) {
        const KapakOlcusu k = *SEMBOLLER.at(QStringView(ad)).kapak;
        EXPECT_EQ(k.sira, sira);
        EXPECT_EQ(k.etiket, etiket);
    }
    EXPECT_EQ(std::get<Olcu2>(SEMBOLLER.at(u"HMI").kapak->delik), (Olcu2{192, 138}));
    const KapakOlcusu tut = *SEMBOLLER.at(u"SALTER3").tutamak;
    EXPECT_EQ(tut.sira, 0);
    EXPECT_EQ(tut.etiket, 0.0);
    EXPECT_EQ(tut.on, (Olcu2{65, 65}));
}

TEST(Semboller, DrawingTextsKeepTheirCharacters) {
    auto metinler = [](QStringView tur) {
        QStringList l;
        for (const Ilkel& p : SEMBOLLER.at(tur).cizim)
            if (p.tur == 'T') l << p.metin;
        return l;
    };
    EXPECT_EQ(metinler(u"KACAK"), QStringList{u"IΔ"_s});
    EXPECT_EQ(metinler(u"KACAK").first().back(), QChar(0x0394));
    EXPECT_EQ(metinler(u"EMNIYET_ROLESI"), QStringList{u"EMNİYET"_s});
    EXPECT_EQ(metinler(u"EMNIYET_ROLESI").first().at(3), QChar(0x0130));
}

TEST(Semboller, UnknownKeysFailAsLookups) {
    EXPECT_THROW(SEMBOLLER.at(u"YOK"), AnahtarHatasi);
    EXPECT_FALSE(SEMBOLLER.contains(u"YOK"));
    EXPECT_EQ(SEMBOLLER.sira(u"YOK"), -1);
    EXPECT_THROW(cizim(u"YOK"), AnahtarHatasi);
    EXPECT_THROW(kutu(u"YOK"), AnahtarHatasi);
    EXPECT_THROW(yazilar(u"YOK"), AnahtarHatasi);
    EXPECT_THROW(kapsam(u"YOK"), AnahtarHatasi);
    EXPECT_THROW(uc_konumu(u"BOBIN", u"PE"), AnahtarHatasi);
    EXPECT_THROW(uc_yonu(u"BOBIN", u"PE"), AnahtarHatasi);
}

// ---------------------------------------------------------------------------
// Record builders

TEST(SembolKurucu, DefaultsOfTheRecordConstructor) {
    const Sembol s = ic::s(u"x"_s, u"Güç"_s, {}, {});
    EXPECT_EQ(s.bmk, (Nokta{-14, -1}));
    EXPECT_TRUE(s.harf.isEmpty());
    EXPECT_TRUE(s.rol.isEmpty());
    EXPECT_EQ(s.alan, ELEKTRIK);
    EXPECT_TRUE(s.ek.isEmpty());
    EXPECT_TRUE(s.kontak.empty());
    EXPECT_TRUE(s.yon.empty());
    EXPECT_TRUE(s.ek_yer.empty());
    EXPECT_FALSE(s.pano || s.kapak || s.tutamak || s.kanal || s.seri || s.sabit_ad || s.pe_ucu || s.hava);
    EXPECT_FALSE(s.koruma || s.guvenlik_onerisi || s.pe || s.pompa);
}

TEST(SembolKurucu, NormalisesSizesAndExtraLabelPlaces) {
    EXPECT_FALSE(ic::s(u"x"_s, u"Güç"_s, {}, {}, Nokta{-14, -1}, {}, {.pano = {}}).pano);
    EXPECT_EQ(ic::s(u"x"_s, u"Güç"_s, {}, {}, Nokta{-14, -1}, {}, {.pano = {1, 2, 3}}).pano,
              (PanoOlcusu{1, 2, 3}));
    EXPECT_THROW(ic::s(u"x"_s, u"Güç"_s, {}, {}, Nokta{-14, -1}, {}, {.pano = {1, 2}}),
                 tesmar_ortak::hata::Hata);

    const Sembol v = ic::s(u"x"_s, u"Güç"_s, {}, {}, Nokta{-14, -1}, {}, {.ek = {u"Y"_s, u"Y2"_s}});
    EXPECT_EQ(v.ek_yer, (Sirali<Nokta>{{u"Y"_s, {-12, 17}}, {u"Y2"_s, {60, 17}}}));

    // Given places win, unknown names get (0, 0), places of names not shown are dropped.
    const Sembol w = ic::s(u"x"_s, u"Güç"_s, {}, {}, std::nullopt, {},
                           {.ek = {u"Q"_s, u"AD"_s, u"Y"_s},
                            .ek_yer = Sirali<Nokta>{{u"Y"_s, {1, 2}}, {u"Z"_s, {9, 9}}}});
    EXPECT_EQ(w.ek_yer, (Sirali<Nokta>{{u"Q"_s, {0, 0}}, {u"AD"_s, {4, 2}}, {u"Y"_s, {1, 2}}}));
    EXPECT_FALSE(w.bmk.has_value());

    const Sembol p = ic::pn(u"x"_s, u"Pnömatik"_s, {}, {}, Nokta{-2, 17}, u"1A"_s, {.hava = u"cift"_s});
    EXPECT_EQ(p.alan, PNOMATIK);
    EXPECT_EQ(p.hava, u"cift"_s);
}

TEST(SembolKurucu, DoorSizeRecord) {
    const KapakOlcusu a = ic::kapak_olcusu({30, 30}, 22.3, 45);
    EXPECT_EQ(a, (KapakOlcusu{{30.0, 30.0}, 22.3, 45.0, 10.0, 2}));
    const KapakOlcusu b = ic::kapak_olcusu({200, 146}, Olcu2{192, 138}, 45, 0, 0);
    EXPECT_EQ(std::get<Olcu2>(b.delik), (Olcu2{192.0, 138.0}));
    EXPECT_EQ(b.etiket, 0.0);
    EXPECT_EQ(b.sira, 0);
}

TEST(SembolKurucu, PrimitiveBuilders) {
    // Centred text, both corner coordinates rounded to two decimals.
    EXPECT_EQ(ic::yazi(u"IΔ"_s, -9, 0, 2.2), Ilkel::T(u"IΔ"_s, -10.54, -1.1, 2.2));
    const Ilkel enk = ic::yazi(u"ENKODER"_s, 10, 0, 2.5);
    EXPECT_EQ(enk.s[0], 3.88);
    EXPECT_EQ(enk.s[1], -1.25);
    // Code points, not UTF-16 units: a character outside the BMP counts once.
    EXPECT_EQ(ic::yazi(u"𝐀"_s, 0, 0, 2).s[0], -0.7);

    EXPECT_TRUE(ic::cizgi({{1, 2}}).empty());
    EXPECT_EQ(ic::cizgi({{0, 0}, {1, 0}, {0, 1}, {0, 0}}),
              (Cizim{Ilkel::L(0, 0, 1, 0), Ilkel::L(1, 0, 0, 1), Ilkel::L(0, 1, 0, 0)}));
    EXPECT_EQ(ic::t_kapali(25, true), (Cizim{Ilkel::L(25, 20, 25, 16), Ilkel::L(23, 16, 27, 16)}));
    EXPECT_EQ(ic::t_kapali(25, false), (Cizim{Ilkel::L(25, 0, 25, 4), Ilkel::L(23, 4, 27, 4)}));
    EXPECT_EQ(ic::kontak(10),
              (Cizim{Ilkel::L(10, 10, 10, 4), Ilkel::L(10, -10, 10, -4), Ilkel::L(10, -4, 6, 4)}));
    const Cizim ot = ic::otomat(0);
    ASSERT_EQ(ot.size(), 5u);
    EXPECT_EQ(ot[3], Ilkel::L(-1.2, 2.8, 1.2, 5.2));
    const Cizim te = ic::termik(10);
    ASSERT_EQ(te.size(), 8u);
    EXPECT_EQ(te[2], Ilkel::R(7.5, -4, 5, 8));
    EXPECT_EQ(te.back(), Ilkel::L(10, 1.5, 10, 4));
}

TEST(SembolKurucu, PeTwinOfTheMotorIsADeepCopy) {
    const Sembol& taban = SEMBOLLER.at(u"MOTOR3");
    const Sembol once = taban;
    const Sembol es = ic::pe_esi(taban, 15, 10);
    EXPECT_EQ(es.cizim.size(), taban.cizim.size() + 1);
    EXPECT_EQ(es.cizim.back(), Ilkel::L(10, 0, 15, 0));
    EXPECT_EQ(es.uclar.size(), 4);
    EXPECT_EQ(es.uclar.at(u"PE"), (Uc{15, 0, u"PE"_s}));
    EXPECT_EQ(es.pe_ucu, u"PE"_s);
    EXPECT_EQ(es.ad, u"Üç fazlı motor (PE uçlu)"_s);
    EXPECT_EQ(taban, once);
}

// ---------------------------------------------------------------------------
// Placement

TEST(Yerlestirme, TransformTable) {
    struct Durum { int don; bool ayna; Nokta sonuc; };
    const Durum durumlar[] = {
        {0, false, {3, 4}},  {90, false, {-4, 3}}, {180, false, {-3, -4}}, {270, false, {4, -3}},
        {0, true, {-3, 4}},  {90, true, {-4, -3}}, {180, true, {3, -4}},   {270, true, {4, 3}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(donustur(3, 4, d.don, d.ayna), d.sonuc) << d.don << d.ayna;
    // Exact: no rounding at any turn, no negative zero.
    const Nokta n = donustur(0.1, 0, 90);
    EXPECT_EQ(n.y, 0.1);
    EXPECT_FALSE(std::signbit(n.x));
}

TEST(Yerlestirme, ArcAngles) {
    EXPECT_EQ(ic::aci(270, 0, true), 270);
    EXPECT_EQ(ic::aci(350, 90, false), 80);
    EXPECT_EQ(ic::aci(360, 0, false), 0);
    EXPECT_EQ(ic::aci(270, 0, false), 270);
    EXPECT_EQ(ic::aci(0, 0, true), 180);
}

TEST(Yerlestirme, PlacedPrimitives) {
    // Time-relay contact: delay mark arc is the last primitive.
    const Cizim z0 = cizim(u"ZAMAN_NO", 0, true);
    EXPECT_EQ(z0.back(), Ilkel::A(7.5, 0, 2, 90, 270));
    EXPECT_EQ(cizim(u"ZAMAN_NO", 90).back(), Ilkel::A(0, -7.5, 2, 0, 180));
    EXPECT_EQ(cizim(u"BOBIN", 90).front(), Ilkel::R(-3, -5, 6, 10));
    const Cizim kon = cizim(u"KONNEKTOR");
    EXPECT_EQ(kon[1], Ilkel::A(0, 0.5, 2.5, 180, 0));
    // Dashed stays dashed.
    EXPECT_EQ(cizim(u"KONTAK3", 270)[9], Ilkel::D(0, 2, 0, -18));
    // Texts are left out, other primitives keep their order.
    const Cizim m = cizim(u"MOTOR3");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], Ilkel::C(0, 0, 10));
    EXPECT_EQ(m[1], Ilkel::L(-10, 15, -6, 8));
}

TEST(Yerlestirme, EveryPlacementKeepsArcSweepsAndRectangleSizes) {
    auto sup = [](double a0, double a1) { return std::fmod(std::fmod(a1 - a0, 360) + 360, 360); };
    for (const auto& [k, s] : SEMBOLLER) {
        for (int don : DONUSLER) {
            for (bool ayna : {false, true}) {
                const Cizim c = cizim(k, don, ayna);
                std::size_t j = 0;
                for (const Ilkel& p : s.cizim) {
                    if (p.tur == 'T') continue;
                    const Ilkel& y = c[j++];
                    ASSERT_EQ(y.tur, p.tur);
                    if (p.tur == 'A') {
                        EXPECT_EQ(sup(y.s[3], y.s[4]), sup(p.s[3], p.s[4])) << k.toStdString();
                        EXPECT_GE(y.s[3], 0);
                        EXPECT_LT(y.s[3], 360);
                    }
                    if (p.tur == 'R') {
                        const bool ceyrek = don == 90 || don == 270;
                        EXPECT_EQ(y.s[2], ceyrek ? p.s[3] : p.s[2]);
                        EXPECT_EQ(y.s[3], ceyrek ? p.s[2] : p.s[3]);
                    }
                }
                EXPECT_EQ(j, c.size());
            }
        }
    }
}

TEST(Yerlestirme, RotateAndMirrorCompose) {
    // Turning a placed symbol adds to `don`; mirroring on the page gives
    // (not ayna, (360 - don) mod 360).
    for (int don : DONUSLER)
        for (bool ayna : {false, true}) {
            const Nokta p = donustur(3, 7, don, ayna);
            EXPECT_EQ(donustur(p.x, p.y, 90), donustur(3, 7, (don + 90) % 360, ayna));
            EXPECT_EQ((Nokta{-p.x, p.y}), donustur(3, 7, (360 - don) % 360, !ayna));
        }
}

TEST(Yerlestirme, TerminalPositions) {
    EXPECT_EQ(uc_konumu(u"BOBIN", u"U", 90), (Nokta{-10, 0}));
    EXPECT_EQ(uc_konumu(u"BOBIN", u"U", 270, true), (Nokta{10, 0}));
    EXPECT_EQ(uc_konumu(u"MOTOR3_PE", u"PE"), (Nokta{15, 0}));
}

TEST(Yerlestirme, ArcSampling) {
    const auto a = yay_noktalari(0, 0, 10, 0, 90);
    ASSERT_EQ(a.size(), 7u);
    EXPECT_NEAR(a[0].x, 10, EPS);
    EXPECT_NEAR(a[1].x, 10 * std::cos(15 * M_PI / 180), EPS);
    EXPECT_NEAR(a[6].x, 0, EPS);
    EXPECT_NEAR(a[6].y, 10, EPS);
    const auto b = yay_noktalari(0, 0, 1, 90, 90);
    ASSERT_EQ(b.size(), 25u);
    EXPECT_NEAR(b.front().y, 1, EPS);
    EXPECT_NEAR(b.back().y, 1, EPS);
    EXPECT_NEAR(b.back().x, b.front().x, EPS);
    EXPECT_EQ(yay_noktalari(0, 0, 1, 0, 360).size(), 25u);
    EXPECT_EQ(yay_noktalari(0, 0, 1, 0, 10).size(), 2u);
    EXPECT_EQ(yay_noktalari(0, 0, 1, 0, 100).size(), 7u);
    const auto c = yay_noktalari(0, 0, 1, 270, 90);
    ASSERT_EQ(c.size(), 13u);
    EXPECT_NEAR(c[6].x, 1, EPS);  // passes through 0 degrees
    EXPECT_NEAR(c[6].y, 0, EPS);
    EXPECT_THROW(yay_noktalari(0, 0, 1, 0, 90, 0), tesmar_ortak::hata::Hata);
    EXPECT_THROW(yay_noktalari(0, 0, 1, std::nan(""), 90), tesmar_ortak::hata::Hata);
}

// ---------------------------------------------------------------------------
// Terminal directions

TEST(UcYonu, BuiltInExamples) {
    EXPECT_EQ(SEMBOLLER.at(u"BOBIN").yonler.at(u"U"), (Nokta{0, 1}));
    EXPECT_EQ(SEMBOLLER.at(u"BOBIN").yonler.at(u"A"), (Nokta{0, -1}));
    EXPECT_EQ(SEMBOLLER.at(u"GECIS").yonler.at(u"U"), (Nokta{0, -1}));
    EXPECT_EQ(SEMBOLLER.at(u"KAYNAK").yonler.at(u"P1"), (Nokta{1, 0}));
    EXPECT_EQ(SEMBOLLER.at(u"MOTOR3").yonler.at(u"U1"), (Nokta{0, 1}));
    EXPECT_EQ(SEMBOLLER.at(u"SARTLANDIRICI").yonler.at(u"P1"), (Nokta{-1, 0}));
}

TEST(UcYonu, PlacedDirections) {
    EXPECT_EQ(uc_yonu(u"BOBIN", u"U", 90), (Nokta{-1, 0}));
    EXPECT_EQ(uc_yonu(u"BOBIN", u"U", 180), (Nokta{0, -1}));
    EXPECT_EQ(uc_yonu(u"BOBIN", u"U", 270), (Nokta{1, 0}));
    EXPECT_EQ(uc_yonu(u"BOBIN", u"U", 0, true), (Nokta{0, 1}));
    EXPECT_EQ(uc_yonu(u"KAYNAK", u"P1", 0, true), (Nokta{-1, 0}));
}

Sembol deneme(Cizim c, UcHaritasi u, Sirali<Nokta> yon = {}) {
    return ic::s(u"deneme"_s, u"Güç"_s, std::move(c), std::move(u), Nokta{-14, -1}, {}, {.yon = yon});
}

TEST(UcYonu, TouchingToleranceAndSkippedLines) {
    const UcHaritasi u{{u"U"_s, {0, 0, {}}}};
    // Touching within 1e-6: the lead gives "up", the box centre would give "down".
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::L(5e-7, 5e-7, 0, -5), Ilkel::L(3, 20, 3, 21)}, u), u"U"),
              (Nokta{0, 1}));
    // 2e-6 away does not touch: the lead would give "down", the box centre gives "right".
    const Sembol uzak = deneme({Ilkel::L(2e-6, 2e-6, 0, 5), Ilkel::L(-10, 0, -10, 1)}, u);
    EXPECT_EQ(ic::uc_yonu(uzak, u"U"), (Nokta{1, 0}));
    // Zero-length line at the terminal is skipped in both pairings; the next line counts.
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::L(0, 0, 1e-7, 0), Ilkel::L(0, 0, 0, -5)}, u), u"U"),
              (Nokta{0, 1}));
    // Second end of a line is tried too; 45 degrees gives the vertical direction.
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::L(3, -3, 0, 0)}, u), u"U"), (Nokta{0, 1}));
}

TEST(UcYonu, FallbackFromTheBoxCentre) {
    const UcHaritasi u{{u"U"_s, {0, 0, {}}}};
    // Only a dashed line, circle, arc or rectangle reaches the terminal.
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::D(0, 0, 10, 0)}, u), u"U"), (Nokta{-1, 0}));
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::R(0, -10, 4, 5)}, u), u"U"), (Nokta{0, 1}));
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::C(0, 5, 2)}, u), u"U"), (Nokta{0, -1}));
    // Exactly at the centre: up.
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::R(-5, -5, 10, 10)}, u), u"U"), (Nokta{0, 1}));
    // Equal |dx| and |dy|: vertical.
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::R(-10, -10, 10, 10)}, u), u"U"), (Nokta{0, 1}));
    EXPECT_EQ(ic::uc_yonu(deneme({Ilkel::R(0, 0, 10, 10)}, u), u"U"), (Nokta{0, -1}));
}

TEST(UcYonu, ExplicitDirectionWins) {
    const UcHaritasi u{{u"U"_s, {0, 10, {}}}};
    const Sembol s = deneme({Ilkel::L(0, 10, 0, 0)}, u, {{u"U"_s, {0.5, 0}}});
    EXPECT_EQ(ic::uc_yonu(s, u"U"), (Nokta{0.5, 0}));
}

// ---------------------------------------------------------------------------
// Boxes

TEST(Kutular, TextWidthCountsCodePoints) {
    EXPECT_DOUBLE_EQ(yazi_eni(u"Güç"_s, 2.5), 3 * 2.5 * 0.62);
    EXPECT_EQ(yazi_eni(QString(), 2.5), 0.0);
    EXPECT_DOUBLE_EQ(yazi_eni(u"𝐀b"_s, 2), 2 * 2 * 0.62);
}

TEST(Kutular, RawBoxes) {
    kutu_yakin(kutu(u"LAMBA"), {-5, -10, 5, 10});
    // Negative width and height.
    kutu_yakin(ic::ham_kutu(deneme({Ilkel::R(5, 5, -10, -3)}, {})), {-5, 2, 5, 5});
    // Drawing text: 3 × 2.5 × 0.7 wide.
    kutu_yakin(ic::ham_kutu(deneme({Ilkel::T(u"PNP"_s, -5, -1, 2.5)}, {})), {-5, -1, 0.25, 1.5});
    // Half circle reaches its top through the sample at 90 degrees.
    kutu_yakin(ic::ham_kutu(deneme({Ilkel::A(0, -1, 5, 0, 180)}, {})), {-5, -1, 5, 4});
    // Short arc: only its two end points.
    const Kutu kisa = ic::ham_kutu(deneme({Ilkel::A(0, 0, 1, 0, 20)}, {}));
    EXPECT_NEAR(kisa.y1, std::sin(20 * M_PI / 180), EPS);
    // 10 to 100 degrees: no sample at 90, top stays below 1.
    EXPECT_LT(ic::ham_kutu(deneme({Ilkel::A(0, 0, 1, 10, 100)}, {})).y1, 1.0 - 1e-6);
    // Equal angles: full circle.
    kutu_yakin(ic::ham_kutu(deneme({Ilkel::A(0, 0, 1, 30, 30)}, {})), {-1, -1, 1, 1});
    // Nothing at all.
    EXPECT_EQ(ic::ham_kutu(deneme({}, {})), (Kutu{-2, -2, 2, 2}));
}

TEST(Kutular, EightPlacementsOfEverySymbol) {
    for (const auto& [k, s] : SEMBOLLER) {
        const Kutu h = ic::ham_kutu(s);
        const auto [x0, y0, x1, y1] = h;
        const std::tuple<int, bool, Kutu> tablo[] = {
            {0, false, {x0, y0, x1, y1}},    {90, false, {-y1, x0, -y0, x1}},
            {180, false, {-x1, -y1, -x0, -y0}}, {270, false, {y0, -x1, y1, -x0}},
            {0, true, {-x1, y0, -x0, y1}},   {90, true, {-y1, -x1, -y0, -x0}},
            {180, true, {x0, -y1, x1, -y0}}, {270, true, {y0, x0, y1, x1}},
        };
        for (const auto& [don, ayna, bek] : tablo)
            EXPECT_EQ(kutu(k, don, ayna), bek) << k.toStdString() << " " << don << " " << ayna;
    }
}

// ---------------------------------------------------------------------------
// Texts of a placed symbol

TEST(Yazilar, MotorDrawingTextsStraightAndTurned) {
    yazilar_esit(yazilar(u"MOTOR3"), {{"SYZ1", "M", -2, 2.5, 4, Hiza::Sol},
                                      {"SYZ2", "3~", -2.5, -3.0, 3, Hiza::Sol}});
    yazilar_esit(yazilar(u"MOTOR3", {}, 180), {{"SYZ1", "M", 0.6, -2.5, 4, Hiza::Orta},
                                               {"SYZ2", "3~", 0.4, 3.0, 3, Hiza::Orta}});
    // Mirrored at 0 counts as turned.
    yazilar_esit(yazilar(u"MOTOR3", {}, 0, true), {{"SYZ1", "M", 0.6, 2.5, 4, Hiza::Orta},
                                                   {"SYZ2", "3~", 0.4, -3.0, 3, Hiza::Orta}});
    // A given value replaces the text, an empty one still yields the entry;
    // the turned anchor stays that of the library text.
    yazilar_esit(yazilar(u"MOTOR3", {{u"SYZ1"_s, u""_s}, {u"SYZ2"_s, u"DC"_s}}, 180),
                 {{"SYZ1", "", 0.6, -2.5, 4, Hiza::Orta}, {"SYZ2", "DC", 0.4, 3.0, 3, Hiza::Orta}});
}

TEST(Yazilar, CoilStraight) {
    const Degerler d{{u"UC_U"_s, u"A1"_s}, {u"UC_A"_s, u"A2"_s}, {u"BMK"_s, u"-K1"_s},
                     {u"AYNA"_s, u"13-14 │ 21-22"_s}};
    yazilar_esit(yazilar(u"BOBIN", d), {{"UC_U", "A1", 1.2, 12.0, 2.0, Hiza::Sol},
                                        {"UC_A", "A2", 1.2, -12.0, 2.0, Hiza::Sol},
                                        {"BMK", "-K1", -15, 0.25, 2.5, Hiza::Sol},
                                        {"AYNA", "13-14 │ 21-22", -14, -21.0, 2.0, Hiza::Sol}});
}

TEST(Yazilar, CoilTurned) {
    const Degerler d{{u"UC_U"_s, u"A1"_s}, {u"UC_A"_s, u"A2"_s}, {u"BMK"_s, u"-K1"_s}};
    yazilar_esit(yazilar(u"BOBIN", d, 90), {{"UC_U", "A1", -11, 2.0, 2.0, Hiza::Sag},
                                            {"UC_A", "A2", 11, 2.0, 2.0, Hiza::Sol},
                                            {"BMK", "-K1", -0.25, -12.675, 2.5, Hiza::Orta}});
    // Mirrored and turned: names still hang outward, all horizontal.
    const auto y = yazilar(u"BOBIN", d, 90, true);
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[0].hiza, Hiza::Sag);  // U: up → mirrored up → turned left
    EXPECT_NEAR(y[0].x, -11, EPS);
}

TEST(Yazilar, MissingAndEmptyValuesYieldNothing) {
    // Empty or missing terminal names, designation, mirror.
    EXPECT_TRUE(yazilar(u"BOBIN", {{u"UC_U"_s, u""_s}, {u"BMK"_s, u""_s}, {u"AYNA"_s, u""_s}}).empty());
    // Mirror only on coils; labels of things the symbol lacks are ignored.
    EXPECT_TRUE(yazilar(u"KONTAK_NO", {{u"AYNA"_s, u"x"_s}, {u"UC_PE"_s, u"x"_s}, {u"AD"_s, u"x"_s},
                                       {u"SYZ1"_s, u"x"_s}})
                    .empty());
    // No designation place.
    const auto g = yazilar(u"GECIS", {{u"BMK"_s, u"-X1"_s}, {u"AD"_s, u"+24V"_s}});
    yazilar_esit(g, {{"AD", "+24V", 4, 3.25, 2.5, Hiza::Sol}});
    // Terminal names have no fallback to the library default.
    EXPECT_TRUE(yazilar(u"KLEMENS").empty());
}

TEST(Yazilar, OrderOfEntries) {
    const Degerler d{{u"Y2"_s, u"-MB2"_s}, {u"Y"_s, u"-MB1"_s}, {u"BMK"_s, u"-1V1"_s},
                     {u"UC_P1"_s, u"1"_s}, {u"UC_P4"_s, u"4"_s}};
    const auto y = yazilar(u"VALF53", d);
    QStringList etiketler;
    for (const auto& e : y) etiketler << e.etiket;
    EXPECT_EQ(etiketler, (QStringList{u"UC_P4"_s, u"UC_P1"_s, u"BMK"_s, u"Y"_s, u"Y2"_s}));
    EXPECT_EQ(y[3].x, -12);
    EXPECT_EQ(y[3].y, 17 + 1.25);
}

TEST(Kapsam, WidthAllowanceForEachAlignment) {
    // 4 characters, height 2.5: 7.75 wide.
    // "sol": GECIS straight, AD at (4, 3.25).
    kutu_yakin(kapsam(u"GECIS", {{u"AD"_s, u"ABCD"_s}}), {-3, 0, 11.75, 5.75});
    // "orta": coil at 90, designation centred at (-0.25, -11.9).
    kutu_yakin(kapsam(u"BOBIN", {{u"BMK"_s, u"ABCD"_s}}, 90), {-10, -14.4, 10, 5});
    // "sag": coil at 90, name of U ends at x -11, height 2 → 6.2 wide.
    kutu_yakin(kapsam(u"BOBIN", {{u"UC_U"_s, u"ABCD"_s}}, 90), {-17.2, -5, 10, 5});
}

TEST(Kapsam, DrawingBoxIsTheFloor) {
    for (const auto& [k, s] : SEMBOLLER) {
        bool yazili = false;
        for (const Ilkel& p : s.cizim) yazili |= p.tur == 'T';
        if (!yazili) {
            EXPECT_EQ(kapsam(k), kutu(k)) << k.toStdString();
        }
        const Kutu a = kapsam(k, {{u"BMK"_s, u"-X12"_s}}, 270, true);
        const Kutu b = kutu(k, 270, true);
        EXPECT_LE(a.x0, b.x0);
        EXPECT_LE(a.y0, b.y0);
        EXPECT_GE(a.x1, b.x1);
        EXPECT_GE(a.y1, b.y1);
    }
    // A longer shown text widens the extent box but not the drawing box.
    const Kutu uzun = kapsam(u"SENSOR3", {{u"SYZ1"_s, u"PNP uzun metin"_s}});
    EXPECT_GT(uzun.x1, kapsam(u"SENSOR3").x1);
    EXPECT_EQ(kutu(u"SENSOR3"), ic::ham_kutu(SEMBOLLER.at(u"SENSOR3")));
    // An empty drawing text still counts by its anchor ± height.
    const Kutu bos = kapsam(u"MOTOR3", {{u"SYZ1"_s, u""_s}, {u"SYZ2"_s, u""_s}});
    kutu_yakin(bos, kutu(u"MOTOR3"));
}

}  // namespace
