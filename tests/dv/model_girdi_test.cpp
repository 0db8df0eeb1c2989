// Device records, calculation inputs, supply data, take-off settings and wire
// materials: the writers' checks, messages and undo steps.

#include "dv/kapak.h"
#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dv::model;
using dv_test::hata;
using dv_test::q;

namespace {

// Project state a refused write must leave alone.
struct Durum {
    Deger veri;
    std::int64_t surum;
    std::size_t geri;
    explicit Durum(const Proje& p) : veri(p.sozluk()), surum(p.surum), geri(p._geri.size()) {}
    bool operator==(const Durum& o) const { return veri == o.veri && surum == o.surum && geri == o.geri; }
};

std::int64_t sembol_koy(Proje& p, const char* tur, const char* bmk) {
    const std::int64_t k = p._kimlik();
    p.semboller.koy(k, Deger{{"kimlik", k}, {"tur", tur}, {"sayfa", 1}, {"x", 0}, {"y", 0}, {"don", 0},
                             {"ayna", false}, {"bmk", bmk}, {"uclar", Deger::object()}, {"aciklama", ""},
                             {"oz", Deger::object()}});
    return k;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double SONSUZ = std::numeric_limits<double>::infinity();

}  // namespace

// ---- Devices --------------------------------------------------------------------------

TEST(Cihaz, AlansizYazmaVarsayilanKayitAcar) {
    Proje p;
    p.cihaz_yaz(q("-K1"));
    EXPECT_EQ(p.cihazlar["-K1"], cihaz_varsayilani());
    ASSERT_EQ(p._geri.size(), 1u);
    EXPECT_EQ(p._geri[0].ad, q("Cihaz bilgisi"));
}

TEST(Cihaz, Reddedilenler) {
    Proje p;
    const Durum once(p);
    EXPECT_EQ(hata([&] { p.cihaz_yaz(q("")); }), "Cihazın tanıtması (BMK) boş olamaz");
    EXPECT_EQ(hata([&] { p.cihaz_yaz(q("-K1"), {{q("malzeme"), "M"}, {q("hava"), Deger::object()}}); }),
              "Bilinmeyen cihaz alanı: hava");
    EXPECT_EQ(hata([&] { p.cihaz_yaz(q("-K1"), {{q("degerler"), Deger::array()}}); }),
              "Cihazın teknik değerleri bir eşleme olmalı");
    EXPECT_EQ(hata([&] { p.cihaz_yaz(q("-K1"), {{q("degerler"), Deger{{"akim", NaN}}}}); }),
              "Cihaz bilgisi kaydedilemez: sayı olmayan bir değer var (NaN ya da sonsuz)");
    EXPECT_TRUE(Durum(p) == once);
}

TEST(Cihaz, SiparisNoDegisinceKatalogDegerleriDuser) {
    Proje p;
    p.cihaz_yaz(q("-K1"), {{q("malzeme"), "Kontaktör"}, {q("aciklama"), "Ana"}, {q("uretici"), "A"},
                           {q("siparis_no"), "1"}, {q("tur"), "kontaktor"}, {q("degerler"), Deger{{"akim", 9}}}});
    // The same maker and order number keep the catalogue values.
    p.cihaz_yaz(q("-K1"), {{q("uretici"), "A"}, {q("siparis_no"), "1"}});
    EXPECT_EQ(p.cihazlar["-K1"]["tur"], "kontaktor");
    EXPECT_EQ(p.cihazlar["-K1"]["degerler"], (Deger{{"akim", 9}}));
    p.cihaz_yaz(q("-K1"), {{q("siparis_no"), "2"}});
    const Deger& c = p.cihazlar["-K1"];
    EXPECT_EQ(c["tur"], "");
    EXPECT_EQ(c["degerler"], Deger::object());
    EXPECT_EQ(c["malzeme"], "Kontaktör");
    EXPECT_EQ(c["aciklama"], "Ana");
    EXPECT_EQ(c["uretici"], "A");
    // A maker change with values keeps them and the stored type; with a type only,
    // that type and no values.
    p.cihaz_yaz(q("-K1"), {{q("tur"), "t1"}, {q("degerler"), Deger{{"a", 1}}}});
    p.cihaz_yaz(q("-K1"), {{q("uretici"), "B"}, {q("degerler"), Deger{{"b", 2}}}});
    EXPECT_EQ(p.cihazlar["-K1"]["tur"], "t1");
    EXPECT_EQ(p.cihazlar["-K1"]["degerler"], (Deger{{"b", 2}}));
    p.cihaz_yaz(q("-K1"), {{q("uretici"), "C"}, {q("tur"), "t2"}});
    EXPECT_EQ(p.cihazlar["-K1"]["tur"], "t2");
    EXPECT_EQ(p.cihazlar["-K1"]["degerler"], Deger::object());
}

TEST(Cihaz, IsaretlerDogrulukDegeri) {
    Proje p;
    p.cihaz_yaz(q("-F1"), {{q("guvenlik"), 1}, {q("tutamak"), ""}});
    EXPECT_EQ(p.cihazlar["-F1"]["guvenlik"], true);
    EXPECT_EQ(p.cihazlar["-F1"]["tutamak"], false);
}

TEST(Cihaz, MalzemeAtaKopyalar) {
    Proje p;
    p.cihaz_yaz(q("-M1"), {{q("aciklama"), "Konveyör"}, {q("guvenlik"), true}});
    p.hava_yaz(q("-M1"), {{q("basinc"), "6"}});
    Deger kayit{{"uretici", "Üretici"}, {"siparis_no", "S-1"}, {"tanim", ""}, {"tur", "motor"},
                {"seri", "X"}, {"fiyat", 10.0}, {"degerler", Deger{{"guc", 0.75}}}};
    EXPECT_TRUE(p.malzeme_ata(q("-M1"), kayit));
    kayit["degerler"]["guc"] = 1.5;  // later catalogue edits do not reach the project
    const Deger& c = p.cihazlar["-M1"];
    EXPECT_EQ(c["malzeme"], "S-1");  // empty description: the order number
    EXPECT_EQ(c["uretici"], "Üretici");
    EXPECT_EQ(c["tur"], "motor");
    EXPECT_EQ(c["degerler"], (Deger{{"guc", 0.75}}));
    EXPECT_EQ(c["aciklama"], "Konveyör");
    EXPECT_EQ(c["guvenlik"], true);
    EXPECT_EQ(c["hava"], (Deger{{"basinc", 6.0}}));
    EXPECT_FALSE(c.contains("seri") || c.contains("fiyat"));
    p.malzeme_ata(q("-M1"), Deger{{"siparis_no", "S-2"}, {"tanim", "Motor 1,1 kW"}});
    EXPECT_EQ(p.cihazlar["-M1"]["malzeme"], "Motor 1,1 kW");
    EXPECT_EQ(p.cihazlar["-M1"]["degerler"], Deger::object());
}

TEST(Cihaz, TutamakKalkincaKapaktanSilinir) {
    Proje p;
    sembol_koy(p, "SALTER3", "-Q1");
    sembol_koy(p, "BUTON_NO", "-S1");
    p.cihaz_yaz(q("-Q1"), {{q("tutamak"), true}});
    ASSERT_TRUE(dv::kapak::kapak_cihazlari(p).contains(q("-Q1")));
    const std::int64_t kapak = p._kimlik();
    p.pano.koy(kapak, Deger{{"kimlik", kapak}, {"sayfa", 2}, {"tur", "kapak"}, {"x", 100.0}, {"y", 100.0},
                            {"en", nullptr}, {"boy", nullptr}, {"bmk", "-Q1"}});
    const std::int64_t buton = p._kimlik();
    p.pano.koy(buton, Deger{{"kimlik", buton}, {"sayfa", 2}, {"tur", "kapak"}, {"bmk", "-S1"}});
    p.cihaz_yaz(q("-Q1"), {{q("tutamak"), true}});  // still a door device: stays
    EXPECT_TRUE(p.pano.icerir(kapak));
    p.cihaz_yaz(q("-Q1"), {{q("tutamak"), false}});
    EXPECT_FALSE(p.pano.icerir(kapak));
    EXPECT_TRUE(p.pano.icerir(buton));
    EXPECT_FALSE(dv::kapak::kapak_cihazlari(p).contains(q("-Q1")));
    p.geri_al();
    EXPECT_TRUE(p.pano.icerir(kapak));
    EXPECT_EQ(p.cihazlar["-Q1"]["tutamak"], true);
}

TEST(Kapak, CihazlarSiraVeDogalDuzen) {
    Proje p;
    sembol_koy(p, "LAMBA", "-H1");
    sembol_koy(p, "BUTON_NO", "-S10");
    sembol_koy(p, "BUTON_NO", "-S2");
    sembol_koy(p, "HMI", "-U1");
    sembol_koy(p, "BUTON_NO", "");        // no designation: never a door device
    sembol_koy(p, "SALTER3", "-Q1");      // no handle flag
    EXPECT_EQ(dv::kapak::kapak_cihazlari(p), (QStringList{q("-U1"), q("-H1"), q("-S2"), q("-S10")}));
}

// ---- Compressed air -------------------------------------------------------------------------

TEST(Hava, SayiYazimlari) {
    struct Ornek {
        Deger girdi;
        double beklenen;
    };
    const std::vector<Ornek> ornekler{{"6,5", 6.5}, {"6.5", 6.5}, {"  6,5 ", 6.5}, {6.5, 6.5}, {7, 7.0}};
    for (const Ornek& o : ornekler) {
        Proje p;
        p.hava_yaz(q("-A1"), {{q("basinc"), o.girdi}});
        EXPECT_EQ(p.cihazlar["-A1"]["hava"]["basinc"], o.beklenen) << o.girdi.dump();
        EXPECT_TRUE(p.cihazlar["-A1"]["hava"]["basinc"].is_number_float());
    }
    Proje p;
    p.hava_yaz(q("-A1"), {{q("strok"), "1 000"}});
    EXPECT_EQ(p.cihazlar["-A1"]["hava"]["strok"], 1000.0);
    // A new record holds the default device fields.
    EXPECT_EQ(p.cihazlar["-A1"]["malzeme"], "");
    EXPECT_EQ(p._geri.back().ad, q("Hava tüketimi"));
}

TEST(Hava, Mesajlar) {
    struct Ornek {
        const char* alan;
        Deger deger;
        const char* mesaj;
    };
    const std::vector<Ornek> ornekler{
        {"strok", "12 cm", "Strok: sayı değil (12 cm)"},
        {"strok", "1.000,5", "Strok: sayı değil (1.000,5)"},
        {"strok", "nan", "Strok: sayı değil (nan)"},
        {"strok", NaN, "Strok: sayı değil (nan)"},
        {"cap", SONSUZ, "Silindir çapı: sayı değil (inf)"},
        {"basinc", 20, "Çalışma basıncı: 20 — 0,5 ile 16 arasında olmalı"},
        {"basinc", "0,49", "Çalışma basıncı: 0,49 — 0,5 ile 16 arasında olmalı"},
        {"basinc", "16.01", "Çalışma basıncı: 16,01 — 0,5 ile 16 arasında olmalı"},
        {"cevrim_dk", 0, "Çevrim / dk: 0 — 0,001 ile 10000 arasında olmalı"},
        {"strok", "1e999", "Strok: inf — 1 ile 10000 arasında olmalı"},
        {"hiz", 1, "Bilinmeyen hava alanı: hiz"},
    };
    for (const Ornek& o : ornekler) {
        Proje p;
        EXPECT_EQ(hata([&] { p.hava_yaz(q("-A1"), {{q(o.alan), o.deger}}); }), o.mesaj);
        EXPECT_TRUE(p.cihazlar.empty());
    }
    Proje p;
    EXPECT_EQ(hata([&] { p.hava_yaz(q(""), {}); }), "Cihazın tanıtması (BMK) boş olamaz");
    for (const char* sinir : {"0,5", "16"}) EXPECT_NO_THROW(p.hava_yaz(q("-A1"), {{q("basinc"), sinir}}));
}

TEST(Hava, MilCapiVeHepsiYaDaHicbiri) {
    Proje p;
    p.hava_yaz(q("-A1"), {{q("cap"), 40}});
    const Durum once(p);
    EXPECT_EQ(hata([&] { p.hava_yaz(q("-A1"), {{q("mil_capi"), 40}}); }), "Mil çapı silindir çapından küçük olmalı");
    // Checked on the final pair, whatever their order.
    EXPECT_EQ(hata([&] { p.hava_yaz(q("-A1"), {{q("mil_capi"), 30}, {q("cap"), 25}}); }),
              "Mil çapı silindir çapından küçük olmalı");
    EXPECT_EQ(hata([&] { p.hava_yaz(q("-A1"), {{q("strok"), 100}, {q("x"), 1}}); }), "Bilinmeyen hava alanı: x");
    EXPECT_TRUE(Durum(p) == once);
    p.hava_yaz(q("-A1"), {{q("cap"), 25}, {q("mil_capi"), 20}});
    EXPECT_EQ(p.cihazlar["-A1"]["hava"], (Deger{{"cap", 25.0}, {"mil_capi", 20.0}}));
}

TEST(Hava, AyniDegerIslemAcmazSilmeKaydiKaldirir) {
    Proje p;
    p.hava_yaz(q("-A1"), {{q("basinc"), "6"}});
    const Durum once(p);
    EXPECT_TRUE(p.hava_yaz(q("-A1"), {{q("basinc"), "6,0"}}));
    EXPECT_TRUE(Durum(p) == once);
    p.hava_yaz(q("-A1"), {{q("basinc"), "  "}});
    EXPECT_FALSE(p.cihazlar["-A1"].contains("hava"));
    // Clearing fields of a device without a record creates nothing.
    const Durum bos(p);
    p.hava_yaz(q("-B1"), {{q("basinc"), nullptr}});
    EXPECT_FALSE(p.cihazlar.contains("-B1"));
    EXPECT_TRUE(Durum(p) == bos);
}

// ---- Drive sizing ----------------------------------------------------------------------

TEST(Tahrik, BolunerekSaklanirAynenDoner) {
    Proje p;
    const Deger girdi{{"mekanizma", "vidali_mil"}, {"profil", "yamuk"},
                      {"degerler", Deger{{"kutle", 200}, {"adim", 2}, {"hizlanma_payi", 0.075}}},
                      {"kademe_kapasite", Deger{{"tur", "kayis"}, {"degerler", Deger::object()}}}};
    EXPECT_TRUE(p.tahrik_yaz(q("-M1"), girdi));
    const Deger& c = p.cihazlar["-M1"];
    EXPECT_FALSE(c["tahrik"].contains("kademe_kapasite"));
    EXPECT_EQ(c["kademe_kapasite"]["tur"], "kayis");
    Deger geri = p.tahrik_girdisi(q("-M1"));
    EXPECT_TRUE(esit(geri, girdi));
    const Durum once(p);
    EXPECT_TRUE(p.tahrik_yaz(q("-M1"), geri));  // written back unchanged: no step
    EXPECT_TRUE(Durum(p) == once);
    geri["profil"] = "ucgen";  // the copy is the caller's
    EXPECT_EQ(p.cihazlar["-M1"]["tahrik"]["profil"], "yamuk");
    p.tahrik_yaz(q("-M1"), nullptr);
    EXPECT_FALSE(p.cihazlar["-M1"].contains("tahrik"));
    EXPECT_FALSE(p.cihazlar["-M1"].contains("kademe_kapasite"));
    EXPECT_EQ(p._geri.size(), 2u);
    EXPECT_TRUE(p.tahrik_girdisi(q("-M1")).is_null());
    const Durum sonra(p);
    p.tahrik_yaz(q("-M2"), nullptr);  // nothing to delete: no step
    EXPECT_TRUE(Durum(p) == sonra);
}

TEST(Tahrik, BosKayitlarOkunmaz) {
    Proje p;
    p.cihazlar["-M1"] = cihaz_varsayilani();
    p.cihazlar["-M1"]["tahrik"] = Deger::object();
    EXPECT_TRUE(p.tahrik_girdisi(q("-M1")).is_null());
    p.cihazlar["-M1"]["tahrik"] = Deger{{"mekanizma", "a"}, {"profil", "b"}};
    p.cihazlar["-M1"]["kademe_kapasite"] = Deger::object();
    EXPECT_FALSE(p.tahrik_girdisi(q("-M1")).contains("kademe_kapasite"));
    EXPECT_TRUE(p.tahrik_girdisi(q("")).is_null());
}

TEST(Tahrik, Mesajlar) {
    const Deger tam{{"mekanizma", "a"}, {"profil", "b"}};
    auto ile = [&](const char* k, Deger v) {
        Deger d = tam;
        d[k] = std::move(v);
        return d;
    };
    const char* eksik = "Tahrik girdisi eksik: mekanizma, profil ve değerler gerekir";
    const char* kademe = "Aktarma kademesi kapasite girdisi eksik: tür ve değerler gerekir";
    const std::vector<std::pair<Deger, std::string>> ornekler{
        {Deger::object(), eksik},
        {Deger::array(), eksik},
        {Deger{{"mekanizma", "a"}}, eksik},
        {ile("profil", 3), eksik},
        {ile("degerler", Deger::array()), eksik},
        {[&] { Deger d = ile("zz", 1); d["ab"] = 2; return d; }(), "Bilinmeyen tahrik alanı: ab, zz"},
        {ile("kademe_kapasite", Deger::object()), kademe},
        {ile("kademe_kapasite", Deger{{"tur", "k"}, {"degerler", 1}}), kademe},
        {ile("degerler", Deger{{"kutle", NaN}}),
         "Tahrik girdisi kaydedilemez: sayı olmayan bir değer var (NaN ya da sonsuz)"},
    };
    for (const auto& [girdi, mesaj] : ornekler) {
        Proje p;
        EXPECT_EQ(hata([&] { p.tahrik_yaz(q("-M1"), girdi); }), mesaj) << girdi.dump();
        EXPECT_TRUE(p.cihazlar.empty());
    }
    Proje p;
    EXPECT_NO_THROW(p.tahrik_yaz(q("-M1"), tam));  // without values
    EXPECT_NO_THROW(p.tahrik_yaz(q("-M1"), ile("kademe_kapasite", nullptr)));
    EXPECT_EQ(hata([&] { p.tahrik_yaz(q(""), tam); }), "Cihazın tanıtması (BMK) boş olamaz");
}

// ---- Hydraulic unit -------------------------------------------------------------------

TEST(Hidrolik, YazSil) {
    Proje p;
    EXPECT_TRUE(p.hidrolik_yaz(q("-P1"), Deger::object()));  // an empty map is a record
    EXPECT_EQ(p.cihazlar["-P1"]["hidrolik"], Deger::object());
    const Deger girdi{{"adimlar", Deger::array({Deger{{"bmk", "-C1"}, {"yon", "ileri"}, {"sure", 2}}})},
                      {"bekleme", 1}};
    p.hidrolik_yaz(q("-P1"), girdi);
    const Durum once(p);
    p.hidrolik_yaz(q("-P1"), Deger{{"bekleme", 1.0}, {"adimlar", girdi["adimlar"]}});  // equal: no step
    EXPECT_TRUE(Durum(p) == once);
    p.hidrolik_yaz(q("-P1"), nullptr);
    EXPECT_FALSE(p.cihazlar["-P1"].contains("hidrolik"));
    EXPECT_EQ(p._geri.back().ad, q("Hidrolik ünite"));

    EXPECT_EQ(hata([&] { p.hidrolik_yaz(q("-P1"), Deger{{"adimlar", Deger::array({"x"})}}); }),
              "Hidrolik girdisi eksik: adımlar listesi gerekir");
    EXPECT_EQ(hata([&] { p.hidrolik_yaz(q("-P1"), Deger::array()); }), "Hidrolik girdisi eksik: adımlar listesi gerekir");
    EXPECT_EQ(hata([&] { p.hidrolik_yaz(q("-P1"), Deger{{"z", 1}, {"b", 2}}); }), "Bilinmeyen hidrolik alanı: b, z");
    EXPECT_EQ(hata([&] { p.hidrolik_yaz(q("-P1"), Deger{{"bekleme", SONSUZ}}); }),
              "Hidrolik girdisi kaydedilemez: sayı olmayan bir değer var (NaN ya da sonsuz)");
}

// ---- Supply data --------------------------------------------------------------------------

TEST(Besleme, KirpmaUzunlukVeAyniDeger) {
    Proje p;
    p.besleme_yaz({{q("besleme_frekansi"), "  50 Hz  "}, {q("tam_yuk_akimi"), 50}});
    EXPECT_EQ(p.besleme["besleme_frekansi"], "50 Hz");
    EXPECT_EQ(p.besleme["tam_yuk_akimi"], "50");
    EXPECT_EQ(p._geri.back().ad, q("Besleme bilgisi"));
    const Durum once(p);
    p.besleme_yaz({{q("besleme_frekansi"), " 50 Hz"}});
    p.besleme_yaz({});
    EXPECT_TRUE(Durum(p) == once);
    p.besleme_yaz({{q("tam_yuk_akimi"), nullptr}});
    EXPECT_EQ(p.besleme["tam_yuk_akimi"], "");

    const QString iki_yuz = QString(199, u'×') + u'ı';
    p.besleme_yaz({{q("koruma_derecesi"), (QStringLiteral("  ") + iki_yuz + u' ').toStdString()}});
    EXPECT_EQ(p.besleme["koruma_derecesi"], iki_yuz.toStdString());
    const Durum sonra(p);
    EXPECT_EQ(hata([&] { p.besleme_yaz({{q("besleme_gerilimi"), "400 V"}, {q("koruma_derecesi"), (iki_yuz + u'x').toStdString()}}); }),
              "Koruma derecesi (IP) en çok 200 harf olur");
    EXPECT_EQ(hata([&] { p.besleme_yaz({{q("besleme_gerilimi"), "400 V"}, {q("besleme"), "x"}}); }),
              "Bilinmeyen besleme alanı: besleme");
    EXPECT_TRUE(Durum(p) == sonra);
}

// ---- Take-off settings and wire materials ----------------------------------------------------

TEST(Metraj, AyarlarVeMesajlar) {
    Proje p;
    p.metraj_ayari({{q("kesim_payi"), 100}, {q("mentese_payi_m"), 0}, {q("uc_payi_mm"), "150"}});
    EXPECT_EQ(p.metraj["kesim_payi"], 100.0);
    EXPECT_TRUE(p.metraj["kesim_payi"].is_number_float());
    EXPECT_TRUE(p.metraj["uc_payi_mm"].is_number_float());
    EXPECT_EQ(p._geri.back().ad, q("Metraj ayarları"));
    p.metraj_ayari({});  // no comparison: still one step
    EXPECT_EQ(p._geri.size(), 2u);

    const Durum once(p);
    const std::vector<std::pair<Alanlar, std::string>> ornekler{
        {{{q("kesim_payi"), 100.5}}, "Metraj ayarı olağandışı (kesim_payi: 100.5)"},
        {{{q("uc_payi_mm"), -1}}, "Metraj ayarı olağandışı (uc_payi_mm: -1)"},
        {{{q("uc_payi_mm"), "0,5"}}, "Metraj ayarı sayı olur (uc_payi_mm: 0,5)"},
        {{{q("uc_payi_mm"), nullptr}}, "Metraj ayarı sayı olur (uc_payi_mm: None)"},
        {{{q("uc_payi_mm"), "nan"}}, "Metraj ayarı olağandışı (uc_payi_mm: nan)"},
        {{{q("uc_payi_mm"), "inf"}}, "Metraj ayarı olağandışı (uc_payi_mm: inf)"},
        {{{q("kesim_payi"), 5}, {q("uc_payi"), 1}}, "Bilinmeyen metraj ayarı: uc_payi"},
        {{{q("kesim_payi"), 5}, {q("mentese_payi_m"), 11}}, "Metraj ayarı olağandışı (mentese_payi_m: 11)"},
    };
    for (const auto& [ayarlar, mesaj] : ornekler)
        EXPECT_EQ(hata([&] { p.metraj_ayari(ayarlar); }), mesaj);
    EXPECT_TRUE(Durum(p) == once);
}

TEST(TelMalzemesi, AtaKaldir) {
    Proje p;
    Deger kayit{{"uretici", "U"}, {"siparis_no", "H-6/4"}, {"tanim", "Hortum"}, {"fiyat", 3.0},
                {"degerler", Deger{{"dis", 6}}}};
    EXPECT_TRUE(p.tel_malzemesi_ata(q("hortum|6x4"), kayit));
    kayit["degerler"]["dis"] = 8;
    EXPECT_EQ(p.tel_malzemesi["hortum|6x4"],
              (Deger{{"uretici", "U"}, {"siparis_no", "H-6/4"}, {"tanim", "Hortum"}, {"tur", ""},
                     {"degerler", Deger{{"dis", 6}}}}));
    p.tel_malzemesi_ata(q("hortum|6x4"), nullptr);
    EXPECT_FALSE(p.tel_malzemesi.contains("hortum|6x4"));
    const auto adim = p._geri.size();
    EXPECT_TRUE(p.tel_malzemesi_ata(q("tel|1.5|mavi"), nullptr));  // no entry: still a step
    EXPECT_EQ(p._geri.size(), adim + 1);
    EXPECT_EQ(p._geri.back().ad, q("Tel malzemesi"));
    EXPECT_EQ(hata([&] { p.tel_malzemesi_ata(q(""), kayit); }), "Kesiti / çapı olmayan tel eşlenemez");
}
