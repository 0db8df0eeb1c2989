// The project DXF: written from small projects and from the example project,
// read back with our own readers and with the outside DXF reader.
#include "dv/ag.h"
#include "dv/dxf.h"
#include "dv/kapak.h"
#include "dv/ornek.h"
#include "dv/pano.h"
#include "sl/dxf/belge.h"
#include "ortak.h"

#include "../sl/dxf/yardimci.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace dv::model;
using dv::dxf::Baglanti;
using dv_test::q;

namespace {

const QDate TARIH(2026, 3, 5);

struct Klasor {
    QTemporaryDir d;
    QString yol(const char* ad) const { return d.filePath(QString::fromUtf8(ad)); }
};

std::unique_ptr<sl::dxf::Belge> oku(const QString& yol) { return sl::dxf::Belge::oku(yol.toStdString()); }

std::vector<sl::dxf::VarlikPtr> katmanda(sl::dxf::Belge& d, const char* tur, const char* katman) {
    std::vector<sl::dxf::VarlikPtr> s;
    for (const auto& e : d.model().varliklar())
        if (e->tur() == tur && e->metin("layer") == katman) s.push_back(e);
    return s;
}

std::vector<std::string> xdata(const sl::dxf::Varlik& e) {
    std::vector<std::string> s;
    for (const auto& k : e.xdata_al(dv::dxf::UYG)) s.push_back(std::get<std::string>(k.deger));
    return s;
}

std::int64_t koy(Proje& p, const char* tur, std::int64_t sayfa, double x, double y, const char* bmk, int don = 0,
                 bool ayna = false, Alanlar oz = {}) {
    SembolAlanlari a;
    a.bmk = q(bmk);
    a.don = don;
    a.ayna = ayna;
    a.oz = std::move(oz);
    return p.sembol_ekle(q(tur), sayfa, x, y, a);
}

// The project's nets in the readers' form.
std::set<Baglanti> proje_netleri(const Proje& p) {
    std::set<Baglanti> s;
    for (const auto& n : dv::ag::netler(p)) {
        Baglanti b;
        for (const auto& u : n->uclar) b.first.insert(u);
        for (const auto& u : n->potansiyeller) b.second.insert(u);
        s.insert(b);
    }
    return s;
}

}  // namespace

TEST(ProjeDxf, BosProje) {
    Klasor k;
    Proje p;
    EXPECT_EQ(dv::dxf::dxf_yaz(p, k.yol("bos.dxf")), dv::dxf::Sayilar{});
    auto d = oku(k.yol("bos.dxf"));
    EXPECT_TRUE(d->model().varliklar().empty());
    EXPECT_TRUE(d->uygulamalar().var_mi("ZQ_DRV"));
    for (const auto& kat : dv::dxf::KATMANLAR) {
        auto* l = d->katmanlar().bul(kat.ad);
        ASSERT_NE(l, nullptr) << kat.ad;
        EXPECT_EQ(l->tam("color"), kat.renk) << kat.ad;
        EXPECT_EQ(l->metin("linetype"), "Continuous");
    }
    for (const auto& [ad, _] : dv::semboller::SEMBOLLER) EXPECT_NE(d->blok(ad.toStdString()), nullptr);
}

TEST(ProjeDxf, SembolBloklari) {
    Klasor k;
    Proje p;
    dv::dxf::dxf_yaz(p, k.yol("b.dxf"));
    auto d = oku(k.yol("b.dxf"));
    // A coil: two terminals, a designation, no drawing text.
    auto* b = d->blok("BOBIN");
    ASSERT_NE(b, nullptr);
    std::vector<std::string> etiketler, noktalar;
    for (const auto& e : b->varliklar()) {
        if (e->tur() == "ATTDEF") etiketler.push_back(e->metin("tag"));
        if (e->tur() == "POINT") {
            EXPECT_EQ(e->metin("layer"), "ZQ_UC");
            noktalar.push_back(xdata(*e).at(0));
        }
    }
    EXPECT_EQ(etiketler, (std::vector<std::string>{"UC_U", "UC_A", "BMK", "ACIKLAMA"}));
    EXPECT_EQ(noktalar, (std::vector<std::string>{"U", "A"}));
    for (const auto& e : b->varliklar())
        if (e->tur() == "ATTDEF" && e->metin("tag") == "ACIKLAMA") {
            EXPECT_EQ(e->tam("flags"), 1);
            EXPECT_EQ(e->nokta("insert"), (sl::dxf::Vek3{0, -18, 0}));
        }
    // Texts of the drawing are SYZ1, SYZ2 … in drawing order; dashed lines keep their linetype.
    for (const auto& [ad, s] : dv::semboller::SEMBOLLER) {
        int metin = 0, kesik = 0;
        for (const auto& i : s.cizim) metin += i.tur == 'T', kesik += i.tur == 'D';
        int syz = 0, dashed = 0;
        for (const auto& e : d->blok(ad.toStdString())->varliklar()) {
            if (e->tur() == "ATTDEF" && e->metin("tag") == "SYZ" + std::to_string(syz + 1)) ++syz;
            if (e->tur() == "LINE" && e->al("linetype") == std::optional<sl::dxf::Deger>(std::string("DASHED"))) {
                EXPECT_EQ(e->sayi("ltscale"), 0.25);
                ++dashed;
            }
        }
        EXPECT_EQ(syz, metin) << ad.toStdString();
        EXPECT_EQ(dashed, kesik) << ad.toStdString();
    }
}

TEST(ProjeDxf, SemaSayfasi) {
    Klasor k;
    Proje p;
    p.sayfa_ekle(q("Bir"));
    p.sayfa_ekle(q("İki"));
    p.sayfa_ekle(q("Hava"), q("pnomatik"));
    const auto s4 = p.sayfa_ekle(q("Dört"));
    const auto k1 = koy(p, "BOBIN", s4, 100, 200, "-K1", 90, true);
    const auto h1 = koy(p, "LAMBA", s4, 200, 200, "-H1", 0, false, {{q("YOK"), "x"}});
    SembolDegisikligi degisiklik;
    degisiklik.aciklama = q("Ana kontaktör");
    p.sembol_degistir(k1, degisiklik);
    const auto t = p.tel_ekle(s4, ref_s(k1, q("A")), ref_s(h1, q("U")), Deger::array(), std::nullopt,
                              {{q("no"), "12"}, {q("kesit"), "1,5"}, {q("damar"), "2"}});
    p.tel_ekle(s4, ref_s(k1, q("U")), ref_s(h1, q("A")), Deger::array(), std::nullopt,
               {{q("no"), ""}, {q("cap"), 8.0}});
    (void)t;
    p.nokta_ekle(s4, 150, 100);
    const auto n = dv::dxf::dxf_yaz(p, k.yol("s.dxf"), TARIH);
    EXPECT_EQ(n, (dv::dxf::Sayilar{4, 2, 2, 0}));
    auto d = oku(k.yol("s.dxf"));
    // Column numbers of the fourth page (position 3, shifted 1380 mm).
    std::vector<std::pair<std::string, double>> sutunlar;
    for (const auto& e : katmanda(*d, "TEXT", "CERCEVE"))
        if (e->nokta("insert").y == 290.0 && e->nokta("insert").x > 1380) {
            EXPECT_EQ(e->sayi("height"), 3.0);
            sutunlar.emplace_back(e->metin("text"), e->nokta("insert").x);
        }
    ASSERT_EQ(sutunlar.size(), 10u);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(sutunlar[size_t(c)], std::make_pair(std::to_string(c), 1380 + 38.5 + 39 * c));
    // The insert: turned and mirrored, texts upright, the description 18 mm below.
    auto ek = katmanda(*d, "INSERT", "SEMBOL");
    ASSERT_EQ(ek.size(), 2u);
    EXPECT_EQ(ek[0]->sayi("rotation"), 90.0);
    EXPECT_EQ(ek[0]->sayi("xscale"), -1.0);
    for (const auto& a : ek[0]->alt()) {
        EXPECT_EQ(a->sayi("rotation"), 0.0);
        if (a->metin("tag") == "ACIKLAMA") {
            EXPECT_EQ(a->metin("text"), "Ana kontaktör");
            EXPECT_EQ(a->nokta("insert"), (sl::dxf::Vek3{1480, 182, 0}));
        }
    }
    // Every laid-out text stands where the symbol library puts it for this rotation and mirroring.
    dv::semboller::Degerler degerler;
    for (const auto& [kk, v] : p.yazi_degerleri(p._sembol(k1))) degerler.insert(kk, v);
    int yerinde = 0;
    for (const auto& y : dv::semboller::yazilar(q("BOBIN"), degerler, 90, true))
        for (const auto& a : ek[0]->alt())
            if (a->metin("tag") == y.etiket.toStdString()) {
                EXPECT_NEAR(a->nokta("align_point").x, 1380 + 100 + y.x, 1e-9) << a->metin("tag");
                EXPECT_NEAR(a->nokta("align_point").y, 200 + y.y, 1e-9) << a->metin("tag");
                ++yerinde;
            }
    EXPECT_GE(yerinde, 3);  // both terminal names and the designation
    for (const auto& a : ek[1]->alt()) EXPECT_NE(a->metin("tag"), "YOK");
    // Wires: their extended data.
    auto teller = katmanda(*d, "LWPOLYLINE", "KABLO");
    ASSERT_EQ(teller.size(), 2u);
    EXPECT_EQ(xdata(*teller[0]), (std::vector<std::string>{"NO=12", "KESIT=1,5", "DAMAR=2"}));
    // A wire given no number is numbered by the rule; its diameter is a real.
    EXPECT_EQ(xdata(*teller[1]).at(0).rfind("NO=", 0), 0u);
    EXPECT_EQ(xdata(*teller[1]).at(1), "CAP=8.0");
    EXPECT_EQ(katmanda(*d, "CIRCLE", "YAZI").size(), 1u);
    // Title block of the first page: fields filled, the date as given.
    std::set<std::string> yazilar;
    for (const auto& e : katmanda(*d, "TEXT", "CERCEVE")) yazilar.insert(e->metin("text"));
    EXPECT_TRUE(yazilar.count("05.03.2026"));
    EXPECT_TRUE(yazilar.count("1 / 4"));
    EXPECT_TRUE(yazilar.count("Pnömatik"));
    // The frame of the third page starts at x = 940.
    bool cerceve = false;
    for (const auto& e : katmanda(*d, "LWPOLYLINE", "CERCEVE")) {
        const auto nk = e->lw_noktalar();
        cerceve |= nk[0].x == 940 && nk[0].y == 10 && nk[2].x == 1330;
    }
    EXPECT_TRUE(cerceve);
    EXPECT_EQ(dv::dxf::dxf_netleri(k.yol("s.dxf")), proje_netleri(p));
}

TEST(ProjeDxf, AntetYazisiSigdirilir) {
    const std::vector<std::pair<int, double>> durumlar{{28, 3.2}, {29, 56 / (0.62 * 29)}, {91, 1.0}, {120, 1.0}};
    for (const auto& [uzunluk, boy] : durumlar) {
        dv::dxf::Belge b;
        dv::dxf::_pafta_yaz(b, 460,
                            {sl::pafta::Yazi{10, 20, QString(uzunluk, u'ş'), 3.2, QStringLiteral("sol"), 56.0, {}},
                             sl::pafta::Yazi{10, 20, QString(), 3.2, QStringLiteral("orta"), {}, {}}});
        ASSERT_EQ(b.msp().varliklar().size(), 1u);
        const auto& e = *b.msp().varliklar()[0];
        EXPECT_NEAR(e.sayi("height"), boy, 1e-12) << uzunluk;
        EXPECT_EQ(e.nokta("insert"), (sl::dxf::Vek3{470, 20, 0}));
    }
}

TEST(ProjeDxf, PanoVeKapakSayfalari) {
    Klasor k;
    Proje p;
    const auto s1 = p.sayfa_ekle(q("Şema"));
    koy(p, "SALTER3", s1, 60, 200, "-Q1");
    koy(p, "KLEMENS", s1, 100, 200, "-X1");
    koy(p, "BUTON_NO", s1, 140, 200, "=M01-S1");
    const auto pn = p.sayfa_ekle(q("Pano"), q("pano"), std::make_pair(Deger(600), Deger(800)), false);
    const auto kp = p.sayfa_ekle(q("Kapak"), q("kapak"), std::make_pair(Deger(600), Deger(800)), false);
    const auto c7 = p.pano_ekle(pn, q("cihaz"), 100, 600, std::nullopt, std::nullopt, q("-Q1"));
    const auto c3 = p.pano_ekle(pn, q("cihaz"), 200, 600, std::nullopt, std::nullopt, q("-X1"));
    p.pano_ekle(pn, q("kanal"), 0, 700, 600, 40);
    p.pano_ekle(kp, q("kapak"), 300, 400, std::nullopt, std::nullopt, q("=M01-S1"));
    (void)c7;
    (void)c3;
    const auto n = dv::dxf::dxf_yaz(p, k.yol("p.dxf"), TARIH);
    EXPECT_EQ(n, (dv::dxf::Sayilar{3, 3, 0, 4}));
    const auto ogeler = dv::dxf::pano_ogeleri(k.yol("p.dxf"));
    using O = dv::dxf::PanoOgesi;
    ASSERT_EQ(ogeler.size(), 6u);
    EXPECT_EQ(ogeler[0], (O{q("plaka"), q("600x800"), {}}));
    EXPECT_EQ(ogeler[1], (O{q("kanal"), q("600x40"), {}}));
    EXPECT_EQ(ogeler[2].bmk, q("-Q1"));
    EXPECT_EQ(ogeler[3].bmk, q("-X1"));
    EXPECT_EQ(ogeler[4], (O{q("kapak_dis"), q("600x800"), {}}));
    EXPECT_EQ(ogeler[5].tur, q("kapak"));
    EXPECT_EQ(ogeler[5].bmk, q("=M01-S1"));
    // Every item of the model is in the file with its size.
    for (const auto& [id, o] : p.pano) {
        (void)id;
        if (o.value("tur", std::string()) == "kapak") continue;
        const auto kt = dv::pano::kutu(p, o);
        const QString olcu = QString::number(kt.en, 'g', 6) + u'x' + QString::number(kt.boy, 'g', 6);
        EXPECT_TRUE(std::any_of(ogeler.begin(), ogeler.end(), [&](const O& x) { return x.olcu == olcu; }));
    }
    auto d = oku(k.yol("p.dxf"));
    // Plate outline at 1:5 from (30, 117) on the second page.
    const auto plaka = katmanda(*d, "LWPOLYLINE", "PANO_PLAKA");
    ASSERT_EQ(plaka.size(), 1u);
    EXPECT_EQ(plaka[0]->lw_noktalar()[0].x, 460 + 30.0);
    EXPECT_EQ(plaka[0]->lw_noktalar()[0].y, 117.0);
    // Note lines at 272, 264, 258 …; the door's origin mark 2.5 below its corner.
    std::vector<double> notlar;
    for (const auto& e : katmanda(*d, "TEXT", "YAZI"))
        if (e->nokta("insert").x == 460 + 240.0) notlar.push_back(e->nokta("insert").y);
    EXPECT_EQ(notlar, (std::vector<double>{272, 264, 258, 252, 246, 240}));
    bool koken = false, bos_tablo = false;
    for (const auto& e : katmanda(*d, "TEXT", "YAZI")) {
        koken |= e->metin("text") == "(0, 0)" && e->nokta("align_point") == sl::dxf::Vek3{920 + 30, 114.5, 0};
        bos_tablo |= e->metin("text") == "Kapakta cihaz yok";
    }
    EXPECT_TRUE(koken);
    EXPECT_FALSE(bos_tablo);
    const auto yer = katmanda(*d, "LWPOLYLINE", "KAPAK_CIHAZ");
    ASSERT_EQ(yer.size(), 1u);
    EXPECT_EQ(xdata(*yer[0]).at(3).rfind("DELIK=Ø", 0), 0u);
}

TEST(ProjeDxf, OrnekProjeOkurlarlaVeDisOkuyucuylaUyusur) {
    Klasor k;
    Proje p = dv::ornek::ornek_proje();
    const auto n = dv::dxf::dxf_yaz(p, k.yol("ornek.dxf"), TARIH);
    EXPECT_EQ(n.sayfa, int(p.sayfalar.size()));
    EXPECT_EQ(dv::dxf::dxf_netleri(k.yol("ornek.dxf")), proje_netleri(p));
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto [kod, cikti] = dxf_test::ezdxf_denetle(
        k.yol("ornek.dxf").toStdString(),
        "print('EK', len(d.modelspace().query('INSERT[layer==\"SEMBOL\"]')))\n");
    EXPECT_EQ(kod, 0) << cikti;
    EXPECT_NE(cikti.find("EK " + std::to_string(n.sembol)), std::string::npos) << cikti;
}

TEST(ProjeDxf, OkurlarinKenarDurumlari) {
    const std::vector<std::pair<double, double>> yuvarlama{
        {100.004, 100.0}, {100.006, 100.01}, {-0.001, 0.0}, {0.125, 0.12}, {0.375, 0.38}, {2.675, 2.67}};
    for (const auto& [x, y] : yuvarlama) EXPECT_EQ(dv::dxf::_a(x), y) << x;
    EXPECT_FALSE(std::signbit(dv::dxf::_a(-0.001)));
    Klasor k;
    // Two potential symbols L1 on two pages, each wired to one terminal; a lone terminal.
    Proje p;
    const auto s1 = p.sayfa_ekle(q("Bir"));
    const auto s2 = p.sayfa_ekle(q("İki"));
    const auto g1 = koy(p, "GECIS", s1, 50, 250, "", 0, false, {{q("AD"), "L1"}});
    const auto g2 = koy(p, "GECIS", s2, 50, 250, "", 0, false, {{q("AD"), "L1"}});
    const auto a = koy(p, "LAMBA", s1, 100, 150, "-H1");
    const auto b = koy(p, "LAMBA", s2, 100, 150, "-H2");
    koy(p, "TOPRAK", s2, 200, 150, "");
    p.tel_ekle(s1, ref_s(g1, q("U")), ref_s(a, q("U")));
    p.tel_ekle(s2, ref_s(g2, q("U")), ref_s(b, q("U")));
    dv::dxf::dxf_yaz(p, k.yol("g.dxf"), TARIH);
    const auto s = dv::dxf::dxf_netleri(k.yol("g.dxf"));
    EXPECT_EQ(s, (std::set<Baglanti>{{{q("-H1:X1"), q("-H2:X1")}, {q("L1")}}}));
    EXPECT_EQ(s, proje_netleri(p));
    // Malformed item data and a missing file end the read with an error.
    {
        auto d = sl::dxf::Belge::yeni();
        d->uygulama_ekle("ZQ_DRV");
        d->katmanlar().ekle("PANO_CIHAZ");
        d->model().lwpolyline_ekle({{0, 0}, {1, 0}, {1, 1}}, true, {{"layer", std::string("PANO_CIHAZ")}})
            .xdata_ata("ZQ_DRV", {{1000, std::string("TUR")}});
        d->kaydet(k.yol("bozuk.dxf").toStdString());
    }
    EXPECT_THROW(dv::dxf::pano_ogeleri(k.yol("bozuk.dxf")), dv::cekirdek::BelgeHatasi);
    EXPECT_THROW(dv::dxf::dxf_netleri(k.yol("yok.dxf")), dv::cekirdek::BelgeHatasi);
}

TEST(ProjeDxf, KayitBasarisizsaDosyaYok) {
    Klasor k;
    Proje p;
    p.sayfa_ekle(q("Bir"));
    const QString yol = k.yol("yok/klasor/p.dxf");
    EXPECT_ANY_THROW(dv::dxf::dxf_yaz(p, yol));
    EXPECT_FALSE(QFileInfo::exists(yol));
    EXPECT_THROW(dv::dxf::dxf_yaz(p, QString()), dv::cekirdek::BelgeHatasi);
    // A page of an unknown kind stops the export before anything is saved.
    p.sayfalar.push_back(Deger{{"no", 9}, {"ad", "X"}, {"tur", "baska"}});
    EXPECT_THROW(dv::dxf::dxf_yaz(p, k.yol("tur.dxf")), ModelHatasi);
    EXPECT_FALSE(QFileInfo::exists(k.yol("tur.dxf")));
}
