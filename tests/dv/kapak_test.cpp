// Panel door: device sizes, drawing, hole numbering and texts, snapping,
// checks, hole list, and the drilling plan written, read back and checked
// with the outside DXF reader.

#include "dv/kapak.h"
#include "dv/model.h"
#include "ortak.h"
#include "../sl/dxf/yardimci.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace dv::model;
using dv_test::hata_metni;
using dv_test::q;
namespace kapak = dv::kapak;

namespace {

void koy(Proje& p, const char* tur, const QString& bmk, const char* aciklama = "") {
    SembolAlanlari a;
    a.bmk = bmk;
    a.aciklama = q(aciklama);
    p.sembol_ekle(q(tur), 1, 100, 100, a);
}
void koy(Proje& p, const char* tur, const char* bmk, const char* aciklama = "") { koy(p, tur, q(bmk), aciklama); }

void degerler(Proje& p, const char* bmk, Deger d) { p.cihaz_yaz(q(bmk), {{QStringLiteral("degerler"), std::move(d)}}); }

std::int64_t kapak_sayfasi(Proje& p, double en = 600, double boy = 800) {
    return p.sayfa_ekle(q("Ön kapak"), q("kapak"), std::pair<Deger, Deger>{en, boy});
}

// A second door item of a tag the model already placed (a project file may hold one).
void ikinci(Proje& p, std::int64_t sayfa, const char* bmk, double x, double y, std::int64_t kimlik) {
    p.pano.koy(kimlik, Deger{{"kimlik", kimlik}, {"sayfa", sayfa}, {"tur", "kapak"}, {"x", x}, {"y", y},
                             {"en", nullptr}, {"boy", nullptr}, {"bmk", bmk}});
}

std::vector<std::pair<std::string, std::string>> duz(const dv::ag::Bulgular& b) {
    std::vector<std::pair<std::string, std::string>> l;
    for (const auto& e : b) l.emplace_back(e.onem.toStdString(), e.ileti.toStdString());
    return l;
}

}  // namespace

TEST(KapakOlcu, KatalogVeVarsayilan) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "BUTON_NO", "-S1");
    koy(p, "BUTON_NO", "-S2");
    koy(p, "HMI", "-P1");
    koy(p, "HMI", "-P2");
    koy(p, "BUTON_NO", "-S3");
    koy(p, "BUTON_NO", "-S4");
    koy(p, "SALTER3", "-Q1");
    koy(p, "LAMBA", "-S5");
    koy(p, "BUTON_NO", "-S5");
    degerler(p, "-S2", {{"delik_capi", 22.5}, {"genislik", 40}, {"yukseklik", 40}, {"derinlik", 60}});
    degerler(p, "-P2", {{"kesim_eni", 250}, {"kesim_boyu", 180}});
    degerler(p, "-S3", {{"kesim_eni", 50}, {"delik_capi", 16}});
    degerler(p, "-S4", {{"delik_capi", "22"}, {"genislik", 0}, {"yukseklik", -5}, {"derinlik", true}});
    using semboller = dv::semboller::Olcu2;
    struct Durum {
        const char* bmk;
        semboller on;
        std::variant<double, semboller> delik;
        double en, boy, mx, my;
        const char* kaynak;
        int sira;
    };
    const Durum tablo[] = {
        {"-S1", {30, 30}, 22.3, 30, 40, 15, 25, "varsayılan", 2},
        {"-S2", {40, 40}, 22.5, 40, 50, 20, 30, "katalog", 2},
        {"-P1", {200, 146}, semboller{192, 138}, 200, 146, 100, 73, "varsayılan", 0},
        {"-P2", {250, 180}, semboller{250, 180}, 250, 180, 125, 90, "katalog", 0},
        {"-S3", {30, 30}, 16.0, 30, 40, 15, 25, "katalog", 2},
        {"-S4", {30, 30}, 22.3, 30, 40, 15, 25, "varsayılan", 2},
        {"-S5", {30, 30}, 22.3, 30, 40, 15, 25, "varsayılan", 2},  // the button's data, not the lamp's
    };
    for (const Durum& d : tablo) {
        const auto o = kapak::olcu(p, q(d.bmk));
        ASSERT_TRUE(o) << d.bmk;
        EXPECT_EQ(o->on, d.on) << d.bmk;
        EXPECT_EQ(o->delik, d.delik) << d.bmk;
        EXPECT_EQ(o->en, d.en) << d.bmk;
        EXPECT_EQ(o->boy, d.boy) << d.bmk;
        EXPECT_EQ(o->merkez, (dv::semboller::Nokta{d.mx, d.my})) << d.bmk;
        EXPECT_EQ(o->kaynak, q(d.kaynak)) << d.bmk;
        EXPECT_EQ(o->sira, d.sira) << d.bmk;
        EXPECT_FALSE(o->tutamak) << d.bmk;
    }
    EXPECT_EQ(kapak::olcu(p, q("-S2"))->derinlik, 60);
    EXPECT_EQ(kapak::olcu(p, q("-S4"))->derinlik, 45);
    EXPECT_EQ(kapak::olcu(p, q("-S5"))->tur, q("BUTON_NO"));
    // The main switch is a door device only while its handle is on the door.
    EXPECT_FALSE(kapak::olcu(p, q("-Q1")));
    p.cihaz_yaz(q("-Q1"), {{QStringLiteral("tutamak"), true}});
    const auto q1 = kapak::olcu(p, q("-Q1"));
    ASSERT_TRUE(q1);
    EXPECT_TRUE(q1->tutamak);
    EXPECT_EQ(q1->merkez, (dv::semboller::Nokta{32.5, 32.5}));
    EXPECT_EQ(kapak::kapak_cihazlari(p),
              (QStringList{q("-Q1"), q("-P1"), q("-P2"), q("-S1"), q("-S2"), q("-S3"), q("-S4"), q("-S5")}));

    EXPECT_EQ(kapak::delik_metni(22.3), q("Ø22,3"));
    EXPECT_EQ(kapak::delik_metni(8.0), q("Ø8"));
    EXPECT_EQ(kapak::delik_metni(semboller{192, 138}), q("Kesim 192 × 138"));
    EXPECT_EQ(kapak::ayna_x(600, 100), 500);
    EXPECT_EQ(kapak::merkezden(std::nullopt, 100, 200), (dv::semboller::Nokta{85, 185}));
    const auto s = kapak_sayfasi(p);
    p.pano_ekle(s, q("kapak"), 100, 200, {}, {}, q("-S1"));
    EXPECT_EQ(kapak::kutu(p, *kapak::ogeler(p, s).front()), (kapak::Kutu{85, 175, 30, 40}));
    EXPECT_EQ(kapak::kutu(p, Deger{{"x", 100}, {"y", 200}, {"bmk", "-YOK"}}), (kapak::Kutu{85, 185, 30, 30}));
}

TEST(KapakCizim, IlkellerOlcekte) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "BUTON_NO", "-S1", "Start");
    koy(p, "HMI", "-P1");
    degerler(p, "-S1", {{"delik_capi", 22}});
    degerler(p, "-P1", {{"kesim_eni", 40}, {"kesim_boyu", 20}});
    const auto s = kapak_sayfasi(p);  // 1:5, so 0.2 page mm per door mm
    const Deger& sayfa = p.sayfa(Deger(s));
    auto yakin = [](const kapak::Ilkel& i, char tur, std::array<double, 4> d, const char* rol) {
        EXPECT_EQ(i.tur, tur);
        EXPECT_EQ(i.rol, q(rol));
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(i.s[static_cast<std::size_t>(k)], d[static_cast<std::size_t>(k)], 1e-9) << rol << k;
    };
    const auto b = kapak::cihaz_cizimi(p, sayfa, Deger{{"bmk", "-S1"}}, 1);
    ASSERT_EQ(b.size(), 8u);
    yakin(b[0], 'R', {0, 0, 6, 8}, "yer");
    yakin(b[1], 'C', {3, 5, 3, 0}, "on");
    yakin(b[2], 'C', {3, 5, 2.2, 0}, "delik");
    yakin(b[3], 'L', {0.2, 5, 5.8, 5}, "merkez");
    yakin(b[4], 'L', {3, 2.2, 3, 7.8}, "merkez");
    yakin(b[5], 'R', {0, 0, 6, 2}, "etiket");
    yakin(b[6], 'T', {3, 1, 0.85 * 6 / 9 / 0.72, 0}, "yazi");
    EXPECT_EQ(b[6].metin, q("-S1 Start"));
    yakin(b[7], 'T', {0.9, 7.1, 1.0, 0}, "no");

    const auto h = kapak::cihaz_cizimi(p, sayfa, Deger{{"bmk", "-P1"}}, 0);
    ASSERT_EQ(h.size(), 7u);
    yakin(h[1], 'R', {0, 0, 40, 29.2}, "on");
    yakin(h[2], 'R', {16, 12.6, 8, 4}, "delik");
    yakin(h[3], 'L', {17, 14.6, 23, 14.6}, "merkez");
    yakin(h[4], 'L', {20, 12.6, 20, 16.6}, "merkez");
    yakin(h[5], 'T', {20, 14.6 + 0.3 * 29.2, 2.0, 0}, "yazi");
    EXPECT_EQ(h[6].metin, q("0"));

    const auto yok = kapak::cihaz_cizimi(p, sayfa, Deger{{"bmk", "-YOK"}}, 3);
    ASSERT_EQ(yok.size(), 2u);
    yakin(yok[0], 'R', {0, 0, 6, 6}, "on");
    yakin(yok[1], 'T', {3, 3, std::min(1.2, 0.9 * 6 / 4 / 0.62), 0}, "yazi");
}

TEST(KapakDelikler, NumaraTabloVeNotlar) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    for (int i = 1; i <= 36; ++i) koy(p, "LAMBA", QStringLiteral("-H%1").arg(i));
    koy(p, "HMI", "-P1");
    degerler(p, "-H1", {{"delik_capi", 16}});
    degerler(p, "-P1", {{"kesim_eni", 92}, {"kesim_boyu", 92}});
    const auto s = kapak_sayfasi(p);
    p.pano_ekle(s, q("kapak"), 100, 300, {}, {}, q("-H2"));
    p.pano_ekle(s, q("kapak"), 50, 300, {}, {}, q("-H1"));
    p.pano_ekle(s, q("kapak"), 80, 400, {}, {}, q("-H3"));
    p.pano_ekle(s, q("kapak"), 10, 299.9996, {}, {}, q("-P1"));
    ikinci(p, s, "-YOK", 5, 5, 9000);
    const auto d = kapak::delikler(p, s);
    std::vector<std::tuple<int, QString, double, double, bool>> l;
    for (const auto& h : d) l.emplace_back(h.no, h.bmk, h.x, h.y, h.varsayilan);
    EXPECT_EQ(l, (decltype(l){{1, q("-H3"), 80, 400, true},
                              {2, q("-P1"), 10, 300, false},  // rounded to 0.001 mm, then ordered by x
                              {3, q("-H1"), 50, 300, false},
                              {4, q("-H2"), 100, 300, true}}));
    const kapak::Ozet z = kapak::ozet(p, s);
    EXPECT_EQ(z, (kapak::Ozet{4, {{16.0, 1}, {22.3, 2}}, 1, 2}));
    EXPECT_EQ(kapak::ozet(p, 99), kapak::Ozet{});
    const QStringList notlar = kapak::aciklama(p, p.sayfa(Deger(s)));
    EXPECT_EQ(notlar[1], q("Kapak 600 × 800 mm · ölçek 1:5"));
    EXPECT_EQ(notlar[2], q("Cihaz: 4 · delik: Ø16 × 1, Ø22,3 × 2, kesim × 1"));
    EXPECT_EQ(notlar[5], q("Deliği varsayılan (kesik çizgi, *): 2 — imalattan önce doğrulayın"));

    auto yazilar = kapak::yazilar(p, p.sayfa(Deger(s)));
    std::vector<double> ys;
    for (std::size_t i = 0; i < 8; ++i) ys.push_back(yazilar[i].y);
    EXPECT_EQ(ys, (std::vector<double>{272, 264, 258, 252, 246, 240, 230, 224}));
    EXPECT_EQ(yazilar[0].x, 240);
    EXPECT_EQ(yazilar[11].metin, q("Y (mm)"));
    EXPECT_EQ(yazilar[12].metin, q("1*"));
    EXPECT_EQ(yazilar[12].y, 218.5);
    EXPECT_EQ(yazilar[14].metin, q("Ø22,3"));

    // 36 holes: 34 rows and the closing line in the 35th row position.
    for (int i = 4; i <= 36; ++i) p.pano_ekle(s, q("kapak"), 300, 100 + i, {}, {}, QStringLiteral("-H%1").arg(i));
    yazilar = kapak::yazilar(p, p.sayfa(Deger(s)));
    EXPECT_EQ(yazilar.back().metin, q("… +3 delik — tamamı Pano kapağı listesinde"));
    EXPECT_DOUBLE_EQ(yazilar.back().y, 218.5 - 34 * 4.5);
    EXPECT_EQ(yazilar.size(), 12u + 34 * 5 + 1);
    const auto bos = kapak_sayfasi(p);
    const auto bos_yazi = kapak::yazilar(p, p.sayfa(Deger(bos)));
    EXPECT_EQ(bos_yazi.back().metin, q("Kapakta cihaz yok"));
    EXPECT_EQ(kapak::aciklama(p, p.sayfa(Deger(bos)))[2], q("Cihaz: 0 · delik: yok"));
}

TEST(KapakYakala, SatirVeYanaYapisma) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "BUTON_NO", "-S1");
    koy(p, "BUTON_NO", "-S2");
    const auto s = kapak_sayfasi(p);
    const auto k1 = p.pano_ekle(s, q("kapak"), 100, 200, {}, {}, q("-S1"));
    const kapak::Olcu o = *kapak::olcu(p, q("-S2"));
    EXPECT_EQ(kapak::yakala(p, s, o, 112.3, 171.9), (dv::semboller::Nokta{115, 175}));
    EXPECT_EQ(kapak::yakala(p, s, o, 112.3, 171.9, k1), (dv::semboller::Nokta{110, 170}));
    // A column within reach wins over the side stick: hole x lined up with the neighbour's.
    EXPECT_EQ(kapak::yakala(p, s, o, 87, 300), (dv::semboller::Nokta{85, 300}));
}

TEST(KapakDenetim, SayfaBulgulari) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    for (const char* b : {"-S1", "-S2", "-S3", "-S4", "-S5", "-S6"}) koy(p, "BUTON_NO", b);
    for (const char* b : {"-H1", "-H2", "-H3"}) koy(p, "LAMBA", b);
    const auto s = kapak_sayfasi(p);
    std::vector<std::int64_t> k;
    for (auto [b, x, y] : {std::tuple{"-S1", 39.96, 100.0}, {"-S2", 27.34, 200.0}, {"-S3", 15.0, 300.0},
                           {"-S4", 14.995, 400.0}, {"-S5", 14.98, 500.0}, {"-S6", 39.995, 600.0},
                           {"-H1", 300.0, 700.0}, {"-H2", 300.0, 700.0}, {"-H3", 310.0, 700.0}})
        k.push_back(p.pano_ekle(s, q("kapak"), x, y, {}, {}, q(b)));
    ikinci(p, s, "-Z1", 100, 700, 9000);
    const QString u = q("uyarı"), h = q("hata");
    const QString en_az = q(" mm (en az 25 mm: büküm, conta, menteşe)");
    using S = dv::pano::Sorun;
    EXPECT_EQ(kapak::_sorunlar(p, p.sayfa(Deger(s))),
              (std::vector<S>{
                  {u, q("Kapak 2: -S1 kenara 25") + en_az, {k[0]}},
                  {u, q("Kapak 2: -S2 kenara 12,3") + en_az, {k[1]}},
                  {u, q("Kapak 2: -S3 kenara 0") + en_az, {k[2]}},
                  {u, q("Kapak 2: -S4 kenara 0") + en_az, {k[3]}},
                  {h, q("Kapak 2: -S5 kapağın dışına taşıyor"), {k[4]}},
                  {h, q("Kapak 2: -H1 ile -H2 üst üste"), {k[6], k[7]}},
                  {h, q("Kapak 2: -H1 ile -H3 üst üste"), {k[6], k[8]}},
                  {h, q("Kapak 2: -H2 ile -H3 üst üste"), {k[7], k[8]}},
                  {u, q("Kapak 2: -Z1 şemada yok (silinmiş ya da tanıtması değişmiş)"), {9000}},
              }));
    const auto kirmizi = kapak::hatalilar(p, s);
    EXPECT_EQ(kirmizi.size(), 9u);
    EXPECT_FALSE(kirmizi.count(k[5]));
    EXPECT_TRUE(kapak::hatalilar(p, 1).empty());
    EXPECT_EQ(hata_metni([&] { kapak::hatalilar(p, 42); }), "Sayfa yok: 42");
}

TEST(KapakDenetim, ProjeBulgulariVeListe) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    for (int i = 1; i <= 14; ++i) koy(p, "BUTON_NO", QStringLiteral("-S%1").arg(i));
    koy(p, "SALTER3", "-Q1");
    koy(p, "LAMBA", "-H1", "Hazır");
    EXPECT_TRUE(kapak::denetim(p).empty());
    degerler(p, "-S1", {{"delik_capi", 22}});
    p.cihaz_yaz(q("-Q1"), {{QStringLiteral("tutamak"), true}, {QStringLiteral("malzeme"), "Ana şalter 63 A"}});
    const auto s = kapak_sayfasi(p);
    const auto s2 = kapak_sayfasi(p);
    p.pano_ekle(s, q("kapak"), 300, 400, {}, {}, q("-S1"));
    p.pano_ekle(s, q("kapak"), 400, 400, {}, {}, q("-S2"));
    p.pano_ekle(s, q("kapak"), 300, 600, {}, {}, q("-Q1"));
    p.pano_ekle(s, q("kapak"), 400, 600, {}, {}, q("-H1"));
    ikinci(p, s2, "-S1", 300, 400, 9000);
    using V = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(duz(kapak::denetim(p)),
              (V{{"hata", "-S1 kapağa 2 kez yerleşmiş"},
                 {"uyarı", "Kapağa yerleşmemiş cihaz (12): -S3, -S4, -S5, -S6, -S7, -S8, -S9, -S10, -S11, -S12, -S13, -S14"},
                 {"bilgi", "Deliği varsayılan cihaz (3): -Q1, -H1, -S2 — imalattan önce katalogdan doğrulayın"}}));
    koy(p, "BUTON_NO", "-S15");
    EXPECT_EQ(duz(kapak::denetim(p))[1].second,
              "Kapağa yerleşmemiş cihaz (13): -S3, -S4, -S5, -S6, -S7, -S8, -S9, -S10, -S11, -S12, -S13, -S14 …");
    const auto hepsi = duz(dv::ag::denetim(p));
    EXPECT_NE(std::find(hepsi.begin(), hepsi.end(), std::pair<std::string, std::string>{"hata", "-S1 kapağa 2 kez yerleşmiş"}),
              hepsi.end());

    const auto l = kapak::liste(p);
    ASSERT_EQ(l.baslik.size(), 11);
    EXPECT_EQ(l.baslik[4], q("İşlev (etiket)"));
    std::vector<std::vector<QString>> satirlar;
    for (const auto& r : l.satirlar) {
        EXPECT_TRUE(std::holds_alternative<std::int64_t>(r[0]) && std::holds_alternative<std::int64_t>(r[1]));
        std::vector<QString> m;
        for (const auto& c : r) m.push_back(dv::listeler::hucre_metni(c));
        satirlar.push_back(m);
    }
    using L = std::vector<std::vector<QString>>;
    EXPECT_EQ(satirlar,
              (L{{q("2"), q("1"), q("-Q1"), q("Yük ayırıcı şalter (3 kutuplu) — döner kol"), "", q("Ana şalter 63 A"),
                  q("Ø22,5"), q("300"), q("600"), q("30"), q("varsayılan")},
                 {q("2"), q("2"), q("-H1"), q("Sinyal lambası"), q("Hazır"), "", q("Ø22,3"), q("400"), q("600"), q("45"),
                  q("varsayılan")},
                 {q("2"), q("3"), q("-S1"), q("Buton, NO"), "", "", q("Ø22"), q("300"), q("400"), q("45"), q("katalog")},
                 {q("2"), q("4"), q("-S2"), q("Buton, NO"), "", "", q("Ø22,3"), q("400"), q("400"), q("45"), q("varsayılan")},
                 {q("3"), q("1"), q("-S1"), q("Buton, NO"), "", "", q("Ø22"), q("300"), q("400"), q("45"), q("katalog")}}));
}

TEST(KapakDelikPlani, YazOkuVeDisaridanDenetle) {
    Proje p;
    p.ad = q("Hat\n3");
    p.sayfa_ekle(q("Şema"));
    koy(p, "BUTON_NO", "-S1");
    koy(p, "HMI", "-P1");
    koy(p, "BUTON_NO", "-S2");
    koy(p, "BUTON_NO", "-S=4");
    const QString uzun = q("-") + QString(200, QChar(u'Ş'));  // 401 bytes of UTF-8
    koy(p, "BUTON_NO", uzun);
    degerler(p, "-S1", {{"delik_capi", 22}});
    degerler(p, "-P1", {{"kesim_eni", 92}, {"kesim_boyu", 92}});
    degerler(p, "-S2", {{"delik_capi", 22.5}});
    const auto s = p.sayfa_ekle(q("Ön\r\nkapak"), q("kapak"), std::pair<Deger, Deger>{600, 800});
    p.pano_ekle(s, q("kapak"), 100, 200, {}, {}, q("-S1"));
    p.pano_ekle(s, q("kapak"), 300, 400, {}, {}, q("-P1"));
    p.pano_ekle(s, q("kapak"), 450, 600, {}, {}, q("-S2"));
    p.pano_ekle(s, q("kapak"), 500, 100, {}, {}, q("-S=4"));
    p.pano_ekle(s, q("kapak"), 500, 700, {}, {}, uzun);

    QTemporaryDir gecici;
    ASSERT_TRUE(gecici.isValid());
    const QString on = gecici.filePath(q("delik_plani_2.dxf")), ic = gecici.filePath(q("delik_plani_2_iceriden.dxf"));
    EXPECT_EQ(kapak::delik_dxf(p, s, on), 5);
    EXPECT_EQ(kapak::delik_dxf(p, s, ic, true), 5);

    // The designation over the XDATA string length comes back cut at a letter boundary.
    const QString kesik = uzun.left(126);  // "BMK=" and 126 letters: 4 + 1 + 2 · 125 = 255 bytes
    using D = kapak::PlanDeligi;
    EXPECT_EQ(kapak::dxf_delikleri(on), (std::vector<D>{{1, kesik, q("Ø22,3"), 500, 700},
                                                        {2, q("-S2"), q("Ø22,5"), 450, 600},
                                                        {3, q("-P1"), q("Kesim 92 × 92"), 300, 400},
                                                        {4, q("-S1"), q("Ø22"), 100, 200},
                                                        {5, q("-S=4"), q("Ø22,3"), 500, 100}}));
    const auto ayna = kapak::dxf_delikleri(ic);
    ASSERT_EQ(ayna.size(), 5u);
    EXPECT_EQ(ayna[3], (D{4, q("-S1"), q("Ø22"), 500, 200}));
    EXPECT_EQ(ayna[2], (D{3, q("-P1"), q("Kesim 92 × 92"), 300, 400}));

    // No raw line break inside a value: every value line of the heading is one line.
    const QString metin = dv_test::oku(on);
    EXPECT_TRUE(metin.contains(q("\nHat 3 — sayfa 2 Ön  kapak: kapak 600 × 800 mm, 5 delik. Önden (dışarıdan) görünüş, "
                                 "köken sol alt köşe, mm. * ölçüsü varsayılan: imalattan önce doğrulayın.\n")));
    EXPECT_TRUE(dv_test::oku(ic).contains(q("delik. İÇERİDEN görünüş (aynalı: X = kapak eni − önden X), köken")));

    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    for (const QString& yol : {on, ic}) {
        const auto [kod, cikti] = dxf_test::ezdxf_denetle(
            yol.toStdString(),
            "ms = d.modelspace()\n"
            "print('BIRIM', d.header['$INSUNITS'])\n"
            "print('KATMAN', [(n, d.layers.get(n).color) for n in ('KAPAK_DIS', 'DELIK', 'MERKEZ', 'DELIK_NO')])\n"
            "delik = [e for e in ms if e.dxf.layer == 'DELIK' and e.has_xdata('ZQ_DRV')]\n"
            "print('DELIK', len(delik), len(ms.query('TEXT[layer==\"DELIK_NO\"]')))\n"
            "for e in delik:\n"
            "    x = [v for c, v in e.get_xdata('ZQ_DRV')]\n"
            "    assert all(len(v.encode()) <= 255 for v in x), x\n"
            "    if e.dxftype() == 'CIRCLE': print('CEMBER', x[0], round(e.dxf.center.x, 3), round(e.dxf.center.y, 3), e.dxf.radius)\n"
            "    else: print('KESIM', x[0], [tuple(round(c, 3) for c in v[:2]) for v in e.get_points()], e.closed)\n"
            "for e in ms.query('LINE[layer==\"MERKEZ\"]'): print('CIZGI', tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2])\n"
            "for e in ms.query('TEXT'): print('YAZI', repr(e.dxf.text[:6]), tuple(e.dxf.insert)[:2], e.dxf.height, e.dxf.style)\n");
        EXPECT_EQ(kod, 0) << cikti;
        EXPECT_NE(cikti.find("BIRIM 4"), std::string::npos) << cikti;
        EXPECT_NE(cikti.find("KATMAN [('KAPAK_DIS', 7), ('DELIK', 1), ('MERKEZ', 4), ('DELIK_NO', 3)]"), std::string::npos)
            << cikti;
        EXPECT_NE(cikti.find("DELIK 5 6"), std::string::npos) << cikti;
        if (yol == on) {
            EXPECT_NE(cikti.find("CEMBER NO=4 100.0 200.0 11.0"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("KESIM NO=3 [(254.0, 354.0), (346.0, 354.0), (346.0, 446.0), (254.0, 446.0)] True"),
                      std::string::npos)
                << cikti;
            EXPECT_NE(cikti.find("CIZGI (86.0, 200.0) (114.0, 200.0)"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("CIZGI (300.0, 351.0) (300.0, 449.0)"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("YAZI '4 -S1' (112.5, 212.5) 3.5 TESMAR"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("YAZI '3 -P1' (347.5, 447.5) 3.5"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("YAZI '5* -S='"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("(0.0, -12.0) 5.0"), std::string::npos) << cikti;
        } else {
            EXPECT_NE(cikti.find("CEMBER NO=4 500.0 200.0 11.0"), std::string::npos) << cikti;
            EXPECT_NE(cikti.find("YAZI '4 -S1' (512.5, 212.5)"), std::string::npos) << cikti;
        }
    }
}

TEST(KapakDelikPlani, KapakOlmayanSayfaVeYazilamayanYer) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    const auto s = kapak_sayfasi(p);
    QTemporaryDir gecici;
    const QString yol = gecici.filePath(q("plan.dxf"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    EXPECT_EQ(hata_metni([&] { kapak::delik_dxf(p, 1, yol); }), "Delik planı kapak sayfasından çıkar");
    EXPECT_EQ(hata_metni([&] { kapak::delik_dxf(p, 7, yol); }), "Sayfa yok: 7");
    EXPECT_EQ(dv_test::oku(yol), q("eski"));
    // A door without holes: outline and heading only.
    EXPECT_EQ(kapak::delik_dxf(p, s, yol), 0);
    EXPECT_TRUE(kapak::dxf_delikleri(yol).empty());
    // Into a folder that does not exist: the save error passes on, nothing is left behind.
    EXPECT_ANY_THROW(kapak::delik_dxf(p, s, gecici.filePath(q("yok/plan.dxf"))));
    EXPECT_EQ(QDir(gecici.path()).entryList(QDir::Files), QStringList{q("plan.dxf")});
}
