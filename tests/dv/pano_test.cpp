// Panel layout: plate on the page and number texts, the standard layout,
// snapping, the rail plan, the layout checks, the page totals and the panel list.

#include "dv/pano.h"
#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

using namespace dv::model;
using dv_test::hata_metni;
using dv_test::q;
namespace pano = dv::pano;

namespace {

void koy(Proje& p, const char* tur, const char* bmk) {
    SembolAlanlari a;
    a.bmk = q(bmk);
    p.sembol_ekle(q(tur), 1, 100, 100, a);
}

// Catalogue size (and power loss) of a device.
void katalog(Proje& p, const char* bmk, double en, double boy, Deger ek = Deger::object()) {
    Deger d = {{"genislik", en}, {"yukseklik", boy}};
    for (auto& [k, v] : ek.items()) d[k] = v;
    p.cihaz_yaz(q(bmk), {{QStringLiteral("degerler"), d}});
}

// A panel page without the standard layout.
std::int64_t bos_pano(Proje& p, double en = 600, double boy = 800) {
    return p.sayfa_ekle(q("Pano"), q("pano"), std::pair<Deger, Deger>{en, boy}, false);
}

std::vector<std::pair<std::string, std::string>> duz(const dv::ag::Bulgular& b) {
    std::vector<std::pair<std::string, std::string>> l;
    for (const auto& e : b) l.emplace_back(e.onem.toStdString(), e.ileti.toStdString());
    return l;
}

}  // namespace

TEST(PanoPlaka, OlcekKokenVeMetinler) {
    struct Durum {
        double en, boy, olcek, ox, oy;
    };
    // The standard plates and the edges of the drawing area.
    const Durum tablo[] = {
        {600, 800, 5, 30, 117},   {800, 1000, 5, 30, 77},  {800, 1200, 5, 30, 37},    {1000, 1200, 10, 30, 157},
        {1000, 2000, 10, 30, 77}, {400, 600, 2.5, 30, 37}, {300, 400, 2, 30, 77},     {190, 257, 1, 30, 20},
        {190.02, 100, 2, 30, 227}, {4000, 1000, 20, 30, 227},
    };
    for (const Durum& d : tablo) {
        EXPECT_EQ(pano::olcek(d.en, d.boy), d.olcek) << d.en << "x" << d.boy;
        const Deger s = {{"no", 1}, {"plaka", {{"en", d.en}, {"boy", d.boy}}}};
        EXPECT_EQ(pano::koken(s), (Konum{d.ox, d.oy})) << d.en << "x" << d.boy;
        const Konum k = pano::sayfaya(s, 123.4, -56.7);
        const Konum geri = pano::plakaya(s, k.x, k.y);
        EXPECT_NEAR(geri.x, 123.4, 1e-9);
        EXPECT_NEAR(geri.y, -56.7, 1e-9);
    }
    const Deger s = {{"no", 1}, {"plaka", {{"en", 600}, {"boy", 800}}}};
    EXPECT_EQ(pano::plakaya(s, 30, 277), (Konum{0, 800}));
    EXPECT_EQ(pano::sayfaya(s, 600, 800), (Konum{150, 277}));
    // The widest plate reaches past the area.
    const Deger genis = {{"no", 1}, {"plaka", {{"en", 4000}, {"boy", 1000}}}};
    EXPECT_EQ(pano::sayfaya(genis, 4000, 0).x, 230);

    for (auto [v, g] : {std::pair{12.4, 10.0}, {12.6, 15.0}, {12.5, 10.0}, {17.5, 20.0}, {2.5, 0.0}, {-2.5, 0.0}, {-7.5, -10.0}})
        EXPECT_EQ(pano::izgaraya(v), g) << v;
    for (auto [v, m] : {std::pair{600.0, "600"}, {2.5, "2,5"}, {12.3456789, "12,3457"}, {1234567.0, "1,23457e+06"},
                        {0.00001, "1e-05"}, {0.5, "0,5"}})
        EXPECT_EQ(pano::sayi_metni(v), q(m)) << v;
    EXPECT_EQ(pano::olcek_metni(2.5), q("1:2,5"));
    EXPECT_EQ(pano::olcek_metni(20), q("1:20"));
    EXPECT_EQ(pano::etiket_boyu(10, q("-K10")), 2.5);
    EXPECT_EQ(pano::etiket_boyu(1, q("ABCDEFGH")), 0.8);
    EXPECT_NEAR(pano::etiket_boyu(1, QString()), 1 / 0.7, 1e-12);
    EXPECT_EQ(pano::_ad(Deger{{"tur", "ray"}, {"bmk", ""}}), q("din ray ts 35"));
    EXPECT_EQ(pano::_ad(Deger{{"tur", "kanal"}, {"bmk", ""}}), q("kablo kanalı"));
    EXPECT_EQ(pano::_ad(Deger{{"tur", "cihaz"}, {"bmk", "-K1"}}), q("-K1"));
}

TEST(PanoPlaka, TurkceDogalSira) {
    // Each text comes before the next one.
    const char* sira[] = {"-F2", "-F10", "-K1", "_K", "1", "a", "c", "ç", "d", "ı", "I1", "i", "İ2", "o", "ö", "s", "ş", "z"};
    for (std::size_t i = 0; i + 1 < std::size(sira); ++i)
        EXPECT_LT(pano::dogal_karsilastir(q(sira[i]), q(sira[i + 1])), 0) << sira[i] << " < " << sira[i + 1];
    EXPECT_EQ(pano::dogal_karsilastir(q("-s1"), q("-S1")), 0);
    EXPECT_EQ(pano::dogal_karsilastir(q("K007"), q("K7")), 0);
}

TEST(PanoDuzen, KucukVeSinirPlakalar) {
    using D = pano::DuzenOgesi;
    const QString ray = q("ray"), kanal = q("kanal");
    EXPECT_EQ(pano::varsayilan_duzen(130, 210),
              (std::vector<D>{{kanal, 0, 0, 40, 210}, {kanal, 90, 0, 40, 210}, {kanal, 40, 170, 50, 40},
                              {kanal, 40, 0, 50, 40}, {ray, 45, 87.5, 40, 35}}));
    EXPECT_EQ(pano::varsayilan_duzen(130, 209.9), (std::vector<D>{{ray, 5, 87.45, 120, 35}}));
    EXPECT_EQ(pano::varsayilan_duzen(129.9, 500), (std::vector<D>{{ray, 5, 232.5, 119.9, 35}}));
    const auto iki = pano::varsayilan_duzen(600, 380);
    ASSERT_EQ(iki.size(), 7u);
    EXPECT_EQ(iki[4], (D{kanal, 40, 0, 520, 40}));
    const auto tek = pano::varsayilan_duzen(600, 379.9);
    ASSERT_EQ(tek.size(), 5u);
    const double alt = 379.9 - 40 - 170;  // 169.9 as the layout computes it
    EXPECT_EQ(tek[0], (D{kanal, 0, alt, 40, 379.9 - alt}));
    EXPECT_EQ(tek[3], (D{kanal, 40, alt, 520, 40}));
    EXPECT_EQ(pano::_ray_ortasi(Deger{{"y", 677.5}, {"boy", 35}}), 695);
}

TEST(PanoYakala, RayKomsuVeRayBasi) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "SIGORTA3", "-F1");
    koy(p, "SIGORTA3", "-F2");
    katalog(p, "-F1", 54, 90);
    katalog(p, "-F2", 54, 90);
    const auto s = bos_pano(p);
    p.pano_ekle(s, q("ray"), 40, 600, 520, 35);
    const auto f1 = p.pano_ekle(s, q("cihaz"), 40, 572.5, {}, {}, q("-F1"));
    p.pano_ekle(s, q("cihaz"), 150, 572.5, {}, {}, q("-F2"));
    // The worked example: centred on the rail, stuck to the second neighbour's left side.
    EXPECT_EQ(pano::yakala(p, s, 45, 80, 101.3, 590), (Konum{105, 577.5}));
    // Near the rail start, the first neighbour ignored as the dragged item.
    EXPECT_EQ(pano::yakala(p, s, 45, 80, 43.2, 610, f1), (Konum{40, 577.5}));
    // Without `haric` the item at that place is a neighbour: stuck to its right side.
    EXPECT_EQ(pano::yakala(p, s, 45, 80, 96, 610), (Konum{94, 577.5}));
    // Away from any rail: y as proposed, x on 0.5 mm, halves to even.
    EXPECT_EQ(pano::yakala(p, s, 20, 20, 10.25, 100.3), (Konum{10, 100.3}));
    EXPECT_EQ(pano::yakala(p, s, 20, 20, 10.75, 100.3), (Konum{11, 100.3}));
    // A vertical rail never captures; the band edge still does.
    const auto d = bos_pano(p);
    p.pano_ekle(d, q("ray"), 100, 100, 35, 400);
    EXPECT_EQ(pano::yakala(p, d, 20, 20, 107.3, 200), (Konum{107.5, 200}));
    p.pano_ekle(d, q("ray"), 300, 500, 200, 35);
    EXPECT_EQ(pano::yakala(p, d, 20, 20, 350, 517.5 + 27.5 - 10), (Konum{350, 507.5}));
    const double disari = 517.5 + 27.51 - 10;
    EXPECT_EQ(pano::yakala(p, d, 20, 20, 350, disari), (Konum{350, disari}));

    for (auto [b, ust] : {std::pair{pano::Kutu{10, 0, 10, 10}, false}, {pano::Kutu{9.995, 0, 10, 10}, false},
                          {pano::Kutu{9.9, 0, 10, 10}, true}})
        EXPECT_EQ(pano::cakisir({0, 0, 10, 10}, b), ust) << b.x;
}

TEST(PanoDiz, OrnekPlan) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "SALTER3", "-A1");
    koy(p, "KONTAK3", "-K1");
    koy(p, "SIGORTA3", "-Q1");
    koy(p, "SIGORTA3", "-Q2");
    koy(p, "SURUCU", "-U1");
    koy(p, "TRAFO1", "-T1");
    for (int i = 0; i < 10; ++i) koy(p, "KLEMENS", "-X1");
    for (int i = 0; i < 5; ++i) koy(p, "KLEMENS", "-X2");
    katalog(p, "-A1", 300, 75);
    katalog(p, "-K1", 45, 85);
    katalog(p, "-Q1", 54, 90);
    katalog(p, "-Q2", 54, 90);
    katalog(p, "-U1", 520, 120);
    katalog(p, "-T1", 530, 80);
    const auto s = bos_pano(p, 600, 800);
    p.pano_ekle(s, q("ray"), 40, 400, 520, 35);
    p.pano_ekle(s, q("ray"), 40, 600, 520, 35);
    p.pano_ekle(s, q("ray"), 20, 100, 35, 300);
    p.pano_ekle(s, q("ray"), 40, 200, 520, 35);
    p.pano_ekle(s, q("cihaz"), 40, 580, {}, {}, q("-A1"));
    const auto [plan, sigmayan] = pano::diz_plani(p, s);
    using Y = pano::Yerlesim;
    EXPECT_EQ(plan, (std::vector<Y>{{q("-K1"), 340, 575}, {q("-Q1"), 395, 572.5}, {q("-Q2"), 449, 572.5},
                                    {q("-U1"), 40, 357.5}, {q("-X1"), 40, 192.5}, {q("-X2"), 92, 192.5}}));
    EXPECT_EQ(sigmayan, QStringList{q("-T1")});
}

TEST(PanoDenetim, SayfaBulgulariSirasi) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    for (const char* b : {"-F1", "-F2", "-F3"}) {
        koy(p, "SIGORTA3", b);
        katalog(p, b, 54, 90);
    }
    const auto s = bos_pano(p);
    const auto kanal = p.pano_ekle(s, q("kanal"), 0, 0, 40, 800);
    const auto ray = p.pano_ekle(s, q("ray"), 20, 400, 600, 35);
    const auto f1 = p.pano_ekle(s, q("cihaz"), 10, 100, {}, {}, q("-F1"));
    const auto f2 = p.pano_ekle(s, q("cihaz"), 50, 110, {}, {}, q("-F2"));
    const auto f3 = p.pano_ekle(s, q("cihaz"), 60, 120, {}, {}, q("-F3"));
    // Touching the plate edge within the tolerance is no finding; a device that is gone from the schematic is.
    const auto z9 = p.pano_ekle(s, q("cihaz"), 580.005, 700, {}, {}, q("-Z9"));
    using S = pano::Sorun;
    const QString h = q("hata");
    EXPECT_EQ(pano::_sorunlar(p, p.sayfa(Deger(s))),
              (std::vector<S>{
                  {h, q("Pano 2: din ray ts 35 plakanın dışına taşıyor"), {ray}},
                  {h, q("Pano 2: -F1 ile -F2 üst üste"), {f1, f2}},
                  {h, q("Pano 2: -F1 ile -F3 üst üste"), {f1, f3}},
                  {h, q("Pano 2: -F1 kablo kanalının üstüne biniyor"), {f1, kanal}},
                  {h, q("Pano 2: -F2 ile -F3 üst üste"), {f2, f3}},
                  {q("uyarı"), q("Pano 2: -Z9 şemada yok (silinmiş ya da tanıtması değişmiş)"), {z9}},
              }));
    EXPECT_EQ(pano::hatalilar(p, s), (std::set<std::int64_t>{kanal, ray, f1, f2, f3, z9}));
    EXPECT_TRUE(pano::hatalilar(p, 1).empty());
    EXPECT_EQ(hata_metni([&] { pano::hatalilar(p, 99); }), "Sayfa yok: 99");
}

TEST(PanoDenetim, ProjeBulgulari) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    for (int i = 1; i <= 14; ++i) koy(p, "OTOMAT1", QStringLiteral("-F%1").arg(i).toUtf8().constData());
    for (int i = 0; i < 3; ++i) koy(p, "KLEMENS", "-X1");
    katalog(p, "-F1", 18, 90);
    // Without a panel page the panel says nothing.
    EXPECT_TRUE(pano::denetim(p).empty());
    const auto s = bos_pano(p);
    const auto s2 = bos_pano(p);
    p.pano_ekle(s, q("cihaz"), 100, 100, {}, {}, q("-F1"));
    p.pano_ekle(s, q("cihaz"), 200, 100, {}, {}, q("-F2"));
    p.pano_ekle(s, q("cihaz"), 300, 100, {}, {}, q("-X1"));
    // The model refuses a second item of one designation; a file may still hold one.
    Deger ikinci = p.pano.begin()->second;
    ikinci["kimlik"] = 9999;
    ikinci["sayfa"] = s2;
    p.pano.koy(9999, ikinci);
    EXPECT_EQ(duz(pano::denetim(p)),
              (std::vector<std::pair<std::string, std::string>>{
                  {"hata", "-F1 panoya 2 kez yerleşmiş"},
                  {"uyarı", "Panoya yerleşmemiş cihaz (12): -F3, -F4, -F5, -F6, -F7, -F8, -F9, -F10, -F11, -F12, -F13, -F14"},
                  {"bilgi", "Ölçüsü varsayılan cihaz (1): -F2 — katalogdan malzeme seçin"},
              }));
    koy(p, "OTOMAT1", "-F15");
    EXPECT_EQ(duz(pano::denetim(p))[1].second,
              "Panoya yerleşmemiş cihaz (13): -F3, -F4, -F5, -F6, -F7, -F8, -F9, -F10, -F11, -F12, -F13, -F14 …");
    // The project check carries the panel's entries.
    const auto hepsi = duz(dv::ag::denetim(p));
    EXPECT_NE(std::find(hepsi.begin(), hepsi.end(), std::pair<std::string, std::string>{"hata", "-F1 panoya 2 kez yerleşmiş"}),
              hepsi.end());
}

TEST(PanoOzet, NotlarVeListe) {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    koy(p, "KONTAK3", "-K10");
    koy(p, "KONTAK3", "-K2");
    koy(p, "SIGORTA3", "-A1");
    koy(p, "MKS3", "-Q1");
    koy(p, "MKS3", "-Q2");
    for (int i = 0; i < 12; ++i) koy(p, "KLEMENS", "-X1");
    katalog(p, "-K10", 45, 90, {{"guc_kaybi", 2.0}, {"bobin_gucu", 1.5}});
    katalog(p, "-K2", 45, 90, {{"bobin_gucu", 1.5}});
    p.cihaz_yaz(q("-A1"), {{QStringLiteral("malzeme"), "3x10A"}, {QStringLiteral("degerler"), Deger{{"guc_kaybi", 13.4}}}});
    EXPECT_EQ(pano::guc_kaybi(p, q("-K10")), 3.5);
    EXPECT_EQ(pano::guc_kaybi(p, q("-K2")), 1.5);
    EXPECT_FALSE(pano::guc_kaybi(p, q("-Q1")));

    const auto bos = bos_pano(p);
    const auto s = bos_pano(p);
    p.pano_ekle(s, q("ray"), 20, 510, 1200, 35);
    p.pano_ekle(s, q("ray"), 20, 300, 35, 600);
    p.pano_ekle(s, q("kanal"), 0, 0, 40, 700);
    p.pano_ekle(s, q("kanal"), 0, 700, 700, 40);
    for (const char* b : {"-K10", "-K2", "-A1", "-Q1", "-Q2", "-X1"}) p.pano_ekle(s, q("cihaz"), 12.5, 300, {}, {}, q(b));
    p.pano_ekle(s, q("cihaz"), 0, 0, {}, {}, q("-Z1"));

    EXPECT_EQ(pano::ozet(p, bos), pano::Ozet{});
    const pano::Ozet z = pano::ozet(p, s);
    EXPECT_NEAR(z.ray_m, 1.8, 1e-12);
    EXPECT_NEAR(z.kanal_m, 1.4, 1e-12);
    EXPECT_EQ(z.cihaz, 5);
    EXPECT_EQ(z.klemens, 1);
    EXPECT_EQ(z.varsayilan, 3);
    EXPECT_NEAR(z.kayip, 18.4, 1e-12);
    EXPECT_EQ(z.bilinmeyen, 2);
    EXPECT_EQ(pano::aciklama(p, p.sayfa(Deger(s))),
              (QStringList{q("PANO YERLEŞİMİ — ön görünüş"), q("Montaj plakası 600 × 800 mm · ölçek 1:5"),
                           q("DIN ray TS 35: 1,8 m · kablo kanalı: 1,4 m"), q("Cihaz: 5 · klemens sırası: 1"),
                           q("Ölçüsü varsayılan (kesik çizgi): 3"),
                           q("Güç kaybı (katalogda bilinen): 18,4 W · 2 cihazda bilinmiyor")}));
    EXPECT_EQ(pano::aciklama(p, p.sayfa(Deger(bos))).mid(2),
              (QStringList{q("DIN ray TS 35: 0 m · kablo kanalı: 0 m"), q("Cihaz: 0 · klemens sırası: 0"),
                           q("Bütün ölçüler katalogdan"), q("Güç kaybı (katalogda bilinen): 0 W")}));

    const auto l = pano::liste(p);
    EXPECT_EQ(l.baslik, (QStringList{q("Sayfa"), q("Tür"), q("Tanıtma"), q("Malzeme"), q("Ölçü (mm)"), q("Ölçü kaynağı"),
                                     q("Konum x, y (mm)")}));
    std::vector<std::vector<QString>> satirlar;
    for (const auto& r : l.satirlar) {
        EXPECT_TRUE(std::holds_alternative<std::int64_t>(r[0]));
        std::vector<QString> m;
        for (const auto& h : r) m.push_back(dv::listeler::hucre_metni(h));
        satirlar.push_back(m);
    }
    const QString b = QString::number(bos), n = QString::number(s);
    using V = std::vector<std::vector<QString>>;
    EXPECT_EQ(satirlar,
              (V{{b, q("Toplam"), "", q("Montaj plakası 600 × 800"), q("ray 0 m · kanal 0 m"), "", q("güç kaybı 0 W")},
                 // q is no letter of the Turkish alphabet: it sorts before the letters.
                 {n, q("Cihaz"), q("-Q1"), "", q("45 × 100 × 100"), q("varsayılan"), q("12,5, 300")},
                 {n, q("Cihaz"), q("-Q2"), "", q("45 × 100 × 100"), q("varsayılan"), q("12,5, 300")},
                 {n, q("Cihaz"), q("-A1"), q("3x10A"), q("54 × 85 × 60"), q("varsayılan"), q("12,5, 300")},
                 {n, q("Cihaz"), q("-K2"), "", q("45 × 90 × 0"), q("katalog"), q("12,5, 300")},
                 {n, q("Cihaz"), q("-K10"), "", q("45 × 90 × 0"), q("katalog"), q("12,5, 300")},
                 {n, q("Klemens sırası"), q("-X1"), q("12 klemens"), q("62,4 × 50 × 45"), q("sıra"), q("12,5, 300")},
                 {n, q("Cihaz"), q("-Z1"), "", q("?"), q("şemada yok"), q("0, 0")},
                 {n, q("Ray"), "", q("DIN ray TS 35"), q("1200"), "", q("20, 510")},
                 {n, q("Ray"), "", q("DIN ray TS 35"), q("600"), "", q("20, 300")},
                 {n, q("Kanal"), "", q("Kablo kanalı 40"), q("40 × 700"), "", q("0, 700")},
                 {n, q("Kanal"), "", q("Kablo kanalı 40"), q("40 × 700"), "", q("0, 0")},
                 {n, q("Toplam"), "", q("Montaj plakası 600 × 800"), q("ray 1,8 m · kanal 1,4 m"), "",
                  q("güç kaybı 18,4 W (+2 cihaz bilinmiyor)")}}));
}

TEST(PanoCihazlari, AyniOlcuBlogu) {
    Proje p, diger;
    p.sayfa_ekle(q("Şema"));
    diger.sayfa_ekle(q("Şema"));
    koy(p, "SIGORTA3", "-F1");
    koy(diger, "SIGORTA3", "-F1");
    {
        const pano::AyniOlcu blok(p);
        const pano::AyniOlcu ic(diger);  // nested: the outer block's project keeps the table
        EXPECT_EQ(pano::cihaz_olcusu(p, q("-F1"))->kaynak, q("varsayılan"));
        // Sizes are taken once in the block; the other project is looked up afresh.
        katalog(p, "-F1", 20, 80);
        katalog(diger, "-F1", 20, 80);
        EXPECT_EQ(pano::cihaz_olcusu(p, q("-F1"))->kaynak, q("varsayılan"));
        EXPECT_EQ(pano::cihaz_olcusu(diger, q("-F1"))->kaynak, q("katalog"));
    }
    EXPECT_EQ(pano::cihaz_olcusu(p, q("-F1")), (pano::Olcu{20, 80, 0, q("katalog")}));
}
