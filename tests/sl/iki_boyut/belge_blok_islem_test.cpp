// Blocks from a selection and from a file, attribute definitions, in-place
// block editing, entities in a source's look and dimensions.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "sl/dxf/olcu.h"
#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
using belge_test::ileti;

namespace {

bool bagli(Belge& b, const std::string& h) { return b.kulp(h) != nullptr; }

size_t model_sayisi(Belge& b) { return b.msp().varliklar().size(); }

// An angular dimension of 45° between two legs from the origin.
OlcuGirdisi kirk_bes_derece() {
    OlcuGirdisi a;
    a.yer = dxf::Vek3{20, 5};
    a.cizgi1 = std::make_pair(dxf::Vek3{0, 0}, dxf::Vek3{10, 0});
    a.cizgi2 = std::make_pair(dxf::Vek3{0, 0}, dxf::Vek3{10, 10});
    return a;
}

}  // namespace

// ---------------------------------------------------------------- blocks from a selection
TEST(BlokOlustur, SecimBloguVeGeriAl) {
    Belge b;
    const auto c = b.cizgi({0, 0}, {10, 0});
    const auto r = b.cember({5, 5}, 2);
    const auto t = b.oznitelik_tanimi(" resim_no ", "", std::nullopt, {1, 1}, 2.5);
    const auto [h, atlanan] = b.blok_olustur("  Parca ", {5, 0}, {c, r, t, "FFFF"});
    EXPECT_TRUE(atlanan.empty());
    ASSERT_NE(b.doc->blok("Parca"), nullptr);
    EXPECT_EQ(b.doc->blok("Parca")->varliklar().size(), 3u);
    EXPECT_FALSE(bagli(b, c));
    auto ek = b.kulp(h);
    ASSERT_EQ(ek->alt().size(), 1u);
    EXPECT_EQ(ek->alt()[0]->metin("tag"), "RESIM_NO");
    EXPECT_EQ(ek->nokta("insert"), (dxf::Vek3{5, 0, 0}));
    EXPECT_EQ(b.geri_al(), "Blok");
    EXPECT_TRUE(bagli(b, c) && bagli(b, r) && bagli(b, t));
    EXPECT_FALSE(bagli(b, h));
    EXPECT_EQ(b.doc->blok("Parca"), nullptr);
    EXPECT_EQ(b.yinele(), "Blok");
    EXPECT_TRUE(bagli(b, h));
    EXPECT_FALSE(bagli(b, c));
    EXPECT_NE(b.doc->blok("Parca"), nullptr);
    EXPECT_EQ(ileti([&] { b.blok_olustur("parca", {0, 0}, {r}); }), "“parca” bloğu zaten var — başka ad verin");
}

TEST(BlokOlustur, KopyalanamayanlarAtlanir) {
    Belge b;
    auto ole1 = b.msp().varlik_ekle(std::make_shared<dxf::Varlik>("OLE2FRAME")).shared_from_this();
    auto ole2 = b.msp().varlik_ekle(std::make_shared<dxf::Varlik>("OLE2FRAME")).shared_from_this();
    auto vekil = b.msp().varlik_ekle(std::make_shared<dxf::Varlik>("ACAD_PROXY_ENTITY")).shared_from_this();
    std::vector<std::string> h{dxf::kulp_metni(ole1->kulp()), dxf::kulp_metni(ole2->kulp()),
                               dxf::kulp_metni(vekil->kulp())};
    EXPECT_EQ(ileti([&] { b.blok_olustur("A", {0, 0}, h); }),
              "Seçilen öğeler bloğa konamıyor (ACAD_PROXY_ENTITY, OLE2FRAME)");
    EXPECT_EQ(ileti([&] { b.blok_olustur("A", {0, 0}, {}); }), "Seçilen öğeler bloğa konamıyor");
    h.push_back(b.cizgi({0, 0}, {1, 1}));
    const auto [ek, atlanan] = b.blok_olustur("A", {0, 0}, h);
    EXPECT_EQ(atlanan, (std::vector<std::string>{"OLE2FRAME", "OLE2FRAME", "ACAD_PROXY_ENTITY"}));
    EXPECT_TRUE(bagli(b, h[0]));
    EXPECT_EQ(b.geri.back()->ad, "Blok");
}

TEST(BlokOlustur, YenidenTanimla) {
    Belge b;
    b.blok_olustur("A", {0, 0}, {b.cizgi({0, 0}, {1, 0})});
    b.blok_ekle("A", {10, 0});
    b.blok_ekle("A", {20, 0});
    b.doc->blok_olustur("ICINDE").blok_ref_ekle("A", {0, 0});
    const auto y = b.cember({0, 0}, 3);
    const auto [h, atlanan, diger] = b.blok_yeniden_tanimla("A", {1, 1}, {y});
    EXPECT_EQ(diger, 3);
    EXPECT_EQ(b.doc->blok("A")->varliklar().at(0)->tur(), "CIRCLE");
    EXPECT_TRUE(b.doc->blok("A")->taban_noktasi().yakin({1, 1, 0}));
    b.geri_al();
    EXPECT_EQ(b.doc->blok("A")->varliklar().at(0)->tur(), "LINE");
    EXPECT_TRUE(b.doc->blok("A")->taban_noktasi().yakin({0, 0, 0}));
    EXPECT_TRUE(bagli(b, y));
    // An insert of A, also three blocks deep, cannot become part of A.
    b.doc->blok_olustur("C").blok_ref_ekle("A", {0, 0});
    b.doc->blok_olustur("B").blok_ref_ekle("C", {0, 0});
    const auto eb = b.blok_ekle("B", {0, 0});
    EXPECT_EQ(ileti([&] { b.blok_yeniden_tanimla("A", {0, 0}, {eb}); }),
              "Seçimde “A” bloğunun kendisi var — blok kendini içeremez");
    EXPECT_EQ(ileti([&] { b.blok_yeniden_tanimla("*Model_Space", {0, 0}, {y}); }), "“*Model_Space” bloğu yok");
    EXPECT_EQ(ileti([&] { b.blok_yeniden_tanimla("A", {0, 0}, {"FFFF"}); }), "Seçilen öğeler bloğa konamıyor");
}

// ---------------------------------------------------------------- attribute definitions, insertion
TEST(BlokEkle, OznitelikTanimiVeDegerler) {
    Belge b;
    for (const char* e : {"", "  ", "resim no"})
        EXPECT_EQ(ileti([&] { b.oznitelik_tanimi(e, "", "", {0, 0}, 2.5); }),
                  "Öznitelik etiketi boş olamaz, boşluk içeremez (ör. RESIM_NO)");
    EXPECT_EQ(ileti([&] { b.oznitelik_tanimi(std::nullopt, "", "", {0, 0}, 2.5); }),
              "Öznitelik etiketi boş olamaz, boşluk içeremez (ör. RESIM_NO)");
    EXPECT_TRUE(b.geri.empty());
    const auto t = b.oznitelik_tanimi("ışık", std::nullopt, "yok", {1, 2, 3}, 3.5);
    auto a = b.kulp(t);
    EXPECT_EQ(a->metin("tag"), "IŞIK");
    EXPECT_EQ(a->metin("prompt"), "IŞIK");
    EXPECT_EQ(a->metin("text"), "yok");
    EXPECT_EQ(a->metin("style"), "TESMAR");
    EXPECT_EQ(a->nokta("insert"), (dxf::Vek3{1, 2, 0}));
    b.blok_olustur("L", {0, 0}, {t, b.cizgi({0, 0}, {1, 0})});
    const auto e1 = b.blok_ekle("L", {0, 0}, 2.5, 0, std::map<std::string, std::optional<std::string>>{{"IŞIK", std::nullopt}, {"YOK", "x"}});
    EXPECT_EQ(b.kulp(e1)->alt().at(0)->metin("text"), "yok");
    EXPECT_EQ(b.kulp(e1)->sayi("zscale"), 2.5);
    const auto e2 = b.blok_ekle("L", {0, 0}, 1, 0, std::map<std::string, std::optional<std::string>>{{"IŞIK", ""}});
    EXPECT_EQ(b.kulp(e2)->alt().at(0)->metin("text"), "");
    // Inside an open operation the insert joins it.
    const auto n = b.geri.size();
    b.islem("Dış", [&](Islem&) { b.blok_ekle("L", {5, 5}); });
    EXPECT_EQ(b.geri.size(), n + 1);
    EXPECT_EQ(b.geri.back()->ad, "Dış");
}

// ---------------------------------------------------------------- block from a file
TEST(BlokDosyadan, AdTabanVeGeriAl) {
    const auto klasor = belge_test::yeni_klasor("blok_dosyadan");
    {
        Belge k;
        k.katman_ekle("KIRMIZI", 1);
        k.katman_sec("KIRMIZI");
        k.cizgi({0, 0}, {10, 0});
        k.doc->baslik().ata("$INSBASE", dxf::Vek3{2, 3, 4});
        k.doc->blok_olustur("CIVATA").cember_ekle({0, 0}, 1);
        k.blok_ekle("CIVATA", {5, 5});
        k.kaydet((klasor / "Kapı;sol.v2.dxf").string());
        Belge bos;
        bos.kaydet((klasor / "  .dxf").string());
    }
    Belge b;
    b.doc->blok_olustur("civata");
    b.doc->blok_olustur("kapı_sol.V2");
    b.doc->blok_olustur("Kapı_sol.v2-2");
    const auto ad = b.blok_dosyadan((klasor / "Kapı;sol.v2.dxf").string());
    EXPECT_EQ(ad, "Kapı_sol.v2-3");
    EXPECT_TRUE(b.doc->blok(ad)->taban_noktasi().yakin({2, 3, 0}));
    EXPECT_TRUE(b.doc->katmanlar().var_mi("KIRMIZI"));
    // The nested block comes along; a name already taken gets another one.
    std::string ic_ad;
    for (const auto& e : b.doc->blok(ad)->varliklar())
        if (e->tur() == "INSERT") ic_ad = e->metin("name");
    ASSERT_FALSE(ic_ad.empty());
    EXPECT_NE(ic_ad, "CIVATA");
    ASSERT_NE(b.doc->blok(ic_ad), nullptr);
    EXPECT_EQ(b.doc->blok(ic_ad)->varliklar().at(0)->tur(), "CIRCLE");
    EXPECT_EQ(b.geri_al(), "Dosyadan blok");
    EXPECT_EQ(b.doc->blok(ad), nullptr);
    EXPECT_TRUE(b.doc->katmanlar().var_mi("KIRMIZI"));
    b.yinele();
    ASSERT_NE(b.doc->blok(ad), nullptr);
    EXPECT_EQ(b.doc->blok(ad)->varliklar().size(), 2u);
    const auto n = b.geri.size();
    EXPECT_EQ(ileti([&] { b.blok_dosyadan((klasor / "  .dxf").string()); }), "Dosyanın çiziminde aktarılabilen öğe yok");
    EXPECT_EQ(b.doc->blok("DOSYA"), nullptr);
    EXPECT_EQ(b.geri.size(), n);
    EXPECT_EQ(ileti([&] { b.blok_dosyadan((klasor / "yok.dxf").string()); }),
              "Dosya bulunamadı: " + (klasor / "yok.dxf").string());
}

// ---------------------------------------------------------------- in-place editing
TEST(BlokDuzenle, AcKaydetGeriAlYinele) {
    Belge b;
    b.blok_olustur("V", {0, 0}, {b.cizgi({0, 0}, {10, 0})});
    const auto e = b.blok_ekle("V", {100, 0}, 2, 30);
    b.blok_ekle("V", {0, 50});
    const auto acilan = b.blok_duzenle_ac(e);
    ASSERT_EQ(acilan.size(), 1u);
    ASSERT_TRUE(b.blok_oturumu);
    EXPECT_FALSE(bagli(b, e));
    const auto kopya = b.kulp(acilan[0]);
    EXPECT_TRUE(kopya->nokta("end").yakin({100 + 20 * std::cos(M_PI / 6), 20 * std::sin(M_PI / 6), 0}, 1e-9));
    EXPECT_EQ(ileti([&] { b.kaydet((belge_test::yeni_klasor("oturum") / "x.dxf").string()); }),
              "“V” bloğu düzenleniyor — önce BLOKKAYDET ya da BLOKVAZGEÇ");
    EXPECT_EQ(ileti([&] { b.blok_duzenle_ac(e); }), "Zaten “V” bloğu düzenleniyor — önce BLOKKAYDET ya da BLOKVAZGEÇ");
    b.cember({100, 0}, 4);
    // Other inserts: the one that replaced the selection and the one at (0, 50).
    EXPECT_EQ(b.blok_duzenle_bitir(true), 2);
    EXPECT_FALSE(b.blok_oturumu);
    EXPECT_TRUE(bagli(b, e));
    auto& v = *b.doc->blok("V");
    ASSERT_EQ(v.varliklar().size(), 2u);
    EXPECT_TRUE(v.varliklar()[0]->nokta("end").yakin({10, 0, 0}, 1e-9));
    EXPECT_NEAR(v.varliklar()[1]->sayi("radius"), 2, 1e-12);
    // Undo of the save reopens the edit with the same record; undo of the opening closes it.
    b.geri_al();
    EXPECT_TRUE(b.blok_oturumu);
    EXPECT_EQ(v.varliklar().size(), 1u);
    b.geri_al();  // the circle
    b.geri_al();  // the opening
    EXPECT_FALSE(b.blok_oturumu);
    EXPECT_TRUE(bagli(b, e));
    b.yinele();
    EXPECT_TRUE(b.blok_oturumu);
    // Discarding brings the insert back, the block unchanged.
    for (const auto& h : acilan) b.sil({h});
    EXPECT_EQ(ileti([&] { b.blok_duzenle_bitir(true); }), "Blok boş kalamaz — değişiklikleri atmak için BLOKVAZGEÇ");
    b.blok_duzenle_bitir(false);
    EXPECT_TRUE(bagli(b, e));
    EXPECT_EQ(v.varliklar().size(), 1u);
    EXPECT_EQ(ileti([&] { b.blok_duzenle_bitir(); }), "Düzenlenen blok yok (BLOKDÜZENLE ile açın)");
}

TEST(BlokDuzenle, OlcekDenetimiVeAcikIslem) {
    Belge b;
    b.blok_olustur("V", {0, 0}, {b.cizgi({0, 0}, {10, 0})});
    struct Durum {
        std::array<double, 3> olcek;
        bool kabul;
    };
    const std::vector<Durum> durumlar{{{1, 1 + 1e-10, 1}, true}, {{1, 1 + 1e-8, 1}, false}, {{2, 2, 1}, false},
                                      {{-1, 1, 1}, false},        {{1000, 1000 + 1e-7, 1000}, true}};
    const std::string olcek_iletisi =
        "Ölçeği eşit olmayan, aynalanmış ya da dizili eklemede düzenlenemez — eşit ölçekli bir ekleme seçin";
    for (const auto& d : durumlar) {
        const auto e = b.blok_ekle("V", {0, 0});
        b.kulp(e)->ata({{"xscale", d.olcek[0]}, {"yscale", d.olcek[1]}, {"zscale", d.olcek[2]}});
        if (d.kabul) {
            EXPECT_NO_THROW(b.blok_duzenle_ac(e));
            b.blok_duzenle_bitir(false);
        } else {
            EXPECT_EQ(ileti([&] { b.blok_duzenle_ac(e); }), olcek_iletisi);
        }
    }
    const auto dizi = b.blok_ekle("V", {0, 0});
    b.kulp(dizi)->ata({{"column_count", int64_t{2}}, {"column_spacing", 5.0}});
    EXPECT_EQ(ileti([&] { b.blok_duzenle_ac(dizi); }), olcek_iletisi);
    EXPECT_EQ(ileti([&] { b.blok_duzenle_ac(b.cizgi({0, 0}, {1, 1})); }), "Bir blok eklemesi seçin");
    // Not from inside another operation: a reverted operation must not leave the session behind.
    const auto e = b.blok_ekle("V", {0, 0});
    EXPECT_EQ(ileti([&] { b.islem("Dış", [&](Islem&) { b.blok_duzenle_ac(e); }); }),
              "Blok düzenleme başka bir işlemin içinden açılamaz");
    EXPECT_FALSE(b.blok_oturumu);
    b.blok_duzenle_ac(e);
    EXPECT_EQ(ileti([&] { b.islem("Dış", [&](Islem&) { b.blok_duzenle_bitir(); }); }),
              "Blok düzenleme başka bir işlemin içinden kapatılamaz");
    EXPECT_TRUE(b.blok_oturumu);
}

// ---------------------------------------------------------------- source look
TEST(OgeEkle, KaynakGorunumu) {
    Belge b;
    b.katman_ekle("KAYNAK", 3);
    b.katman_ekle("CARI", 4);
    b.katman_sec("KAYNAK");
    const auto k = b.cizgi({0, 0}, {1, 0});
    b.kulp(k)->ata({{"color", int64_t{1}}, {"linetype", std::string("DASHED")}});
    b.katman_sec("CARI");
    b.kalinlik = 50;
    OgeGeometrisi g;
    g.start = dxf::Vek3{0, 0};
    g.end = dxf::Vek3{5, 5};
    auto e = b.kulp(b.oge_ekle("LINE", k, std::nullopt, g));
    EXPECT_EQ(e->metin("layer"), "KAYNAK");
    EXPECT_EQ(e->tam("color"), 1);
    EXPECT_EQ(e->metin("linetype"), "DASHED");
    EXPECT_FALSE(e->var_mi("lineweight"));
    b.sil({k});
    auto f = b.kulp(b.oge_ekle("LINE", k, std::nullopt, g));
    EXPECT_EQ(f->metin("layer"), "CARI");
    EXPECT_EQ(f->tam("lineweight"), 50);
    OgeGeometrisi yay;
    yay.center = dxf::Vek3{0, 0};
    yay.radius = 2;
    yay.start_angle = 0;
    yay.end_angle = 90;
    b.oge_ekle("ARC", std::nullopt, std::nullopt, yay);
    EXPECT_EQ(b.geri.back()->ad, "ARC");
    OgeGeometrisi pl;
    pl.points = std::vector<std::vector<double>>{{0, 0, 0, 0, 0.5}, {4, 0}};
    pl.closed = true;
    auto p = b.kulp(b.oge_ekle("LWPOLYLINE", std::nullopt, std::string("Köşeli"), pl));
    EXPECT_TRUE(p->kapali());
    EXPECT_EQ(p->lw_noktalar()[0].bombe, 0.5);
    const auto n = model_sayisi(b);
    EXPECT_EQ(ileti([&] { b.oge_ekle("line", std::nullopt, std::nullopt, g); }), "Desteklenmeyen öğe türü: line");
    EXPECT_EQ(ileti([&] { b.oge_ekle("CIRCLE", std::nullopt, std::nullopt, g); }), "Eksik geometri değeri: center");
    EXPECT_EQ(model_sayisi(b), n);
}

// ---------------------------------------------------------------- dimensions
TEST(Olcu, BesTurVeOlcek) {
    Belge b;
    OlcuGirdisi d;
    d.base = dxf::Vek3{0, 10};
    d.p1 = dxf::Vek3{0, 0};
    d.p2 = dxf::Vek3{40, 20};
    auto yatay = b.kulp(b.olcu("dogrusal", 1.0 + 1e-13, d));
    EXPECT_DOUBLE_EQ(yatay->sayi("actual_measurement"), 40);
    EXPECT_TRUE(dxf::olcu_gecersiz_kilmalari(*yatay).empty());
    d.aci = 90;
    auto dikey = b.kulp(b.olcu("dogrusal", 2, d));
    EXPECT_DOUBLE_EQ(dikey->sayi("actual_measurement"), 20);
    EXPECT_EQ(dxf::olcu_degiskeni(*dikey, "dimscale"), dxf::Deger(2.0));
    EXPECT_EQ(dikey->metin("dimstyle"), "TESMAR-ISO25");
    OlcuGirdisi h;
    h.p1 = dxf::Vek3{0, 0};
    h.p2 = dxf::Vek3{3, 4};
    h.mesafe = 5;
    EXPECT_DOUBLE_EQ(b.kulp(b.olcu("hizali", 1, h))->sayi("actual_measurement"), 5);
    OlcuGirdisi r;
    r.merkez = dxf::Vek3{0, 0};
    r.r = 10;
    r.yer = dxf::Vek3{20, 0};
    auto yc = b.kulp(b.olcu("yaricap", 1, r));
    auto cp = b.kulp(b.olcu("cap", 1, r));
    EXPECT_EQ(dxf::olcu_metni(*yc), "R10");
    EXPECT_EQ(dxf::olcu_metni(*cp), "Ø20");
    // Text outside the circle: a leader from the circle towards the text.
    bool cizgi = false;
    for (const auto& e : b.doc->blok(yc->metin("geometry"))->sorgula("LINE"))
        cizgi |= e->nokta("start").yakin({10, 0, 0}) && e->nokta("end").x > 10;
    EXPECT_TRUE(cizgi);
    OlcuGirdisi a = kirk_bes_derece();
    auto ac = b.kulp(b.olcu("aci", 1, a));
    EXPECT_EQ(dxf::olcu_metni(*ac), "45°");
    for (const char* tur : {"yay", "", "ordinat"})
        EXPECT_EQ(ileti([&] { b.olcu(tur, 1, d); }), std::string("Bilinmeyen ölçü türü: ") + tur);
    // A dimension that cannot be drawn leaves nothing behind.
    const auto bloklar = b.doc->bloklar().size();
    const auto n = model_sayisi(b);
    a.cizgi2 = std::make_pair(dxf::Vek3{0, 5}, dxf::Vek3{10, 5});
    EXPECT_ANY_THROW(b.olcu("aci", 1, a));
    EXPECT_EQ(model_sayisi(b), n);
    EXPECT_EQ(b.doc->bloklar().size(), bloklar);
    EXPECT_THROW(b.olcu("hizali", 1, OlcuGirdisi{}), std::out_of_range);
    EXPECT_EQ(model_sayisi(b), n);
    b.geri_al();
    EXPECT_FALSE(bagli(b, dxf::kulp_metni(ac->kulp())));
}

TEST(Olcu, YaziGercekOlcuyle) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char ad[] = "test";
    char* argv[] = {ad, nullptr};
    QGuiApplication uygulama(argc, argv);
    Belge b;
    b.olcu_stili();
    auto olcer = b.yazi_olcer();
    ASSERT_TRUE(olcer);
    // A narrow "1" takes less room than a wide "W" of the same height.
    EXPECT_LT(olcer("111", "TESMAR", 2.5), olcer("WWW", "TESMAR", 2.5));
    EXPECT_NEAR(olcer("11", "TESMAR", 5.0), 2 * olcer("11", "TESMAR", 2.5), 1e-9);
}

// The five kinds, saved and read back by the outside reader.
TEST(Olcu, DisOkuyucuDenetimi) {
    Belge b;
    OlcuGirdisi d;
    d.base = dxf::Vek3{0, 10};
    d.p1 = dxf::Vek3{0, 0};
    d.p2 = dxf::Vek3{40, 0};
    b.olcu("dogrusal", 1, d);
    d.mesafe = 5;
    b.olcu("hizali", 2, d);
    OlcuGirdisi r;
    r.merkez = dxf::Vek3{60, 0};
    r.r = 10;
    r.yer = dxf::Vek3{65, 3};
    b.olcu("yaricap", 1, r);
    r.yer = dxf::Vek3{80, 10};
    b.olcu("cap", 1, r);
    OlcuGirdisi a = kirk_bes_derece();
    b.olcu("aci", 1, a);
    const auto yol = belge_test::yeni_klasor("olcu_dis") / "olculer.dxf";
    b.kaydet(yol.string());
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    EXPECT_EQ(belge_test::ezdxf_denetle(yol), "");
}
