// Constraint records, references, storage, dimension values, measuring, picking and markers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include <QString>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/girdi.h"
#include "sl/iki_boyut/kisit.h"
#include "yardimci.h"

using namespace sl::iki_boyut;
using belge::Belge;
using J = nlohmann::ordered_json;
namespace k = sl::iki_boyut::kisit;

namespace {

J ref(const std::string& h, const std::string& alt) { return J::array({h, alt}); }

std::string kisit_ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const k::KisitHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

J olcu(const std::string& ad, const std::string& ifade, const std::string& tur = "uzunluk") {
    return {{"tur", tur}, {"ogeler", J::array({ref("1", "")})}, {"ad", ad}, {"ifade", ifade}};
}

}  // namespace

TEST(KisitTablolari, AdlarVeIsaretler) {
    EXPECT_EQ(k::AD().size(), 28u);
    EXPECT_EQ(*k::ad("yatay_hizali"), "Yatay hizalı");
    EXPECT_EQ(*k::ad("nokta_egride"), "Eğri üstünde");
    EXPECT_EQ(k::IMZA().size(), 23u);
    EXPECT_EQ(k::ISARET().size(), 15u);
    EXPECT_EQ(k::ISARET().at("simetrik"), "S\u0130");
    EXPECT_TRUE(k::OLCULU().count("elips_a"));
    EXPECT_EQ(k::imza("elips_a"), nullptr);
}

TEST(SayiMetni, Mm) {
    const std::vector<std::pair<double, std::string>> d = {
        {12.5, "12,5"}, {12.34567, "12,3457"}, {45.0, "45"}, {-5, "-5"}, {-0.00001, "0"}, {360, "360"}, {3.33333, "3,3333"}};
    for (const auto& [v, m] : d) EXPECT_EQ(girdi::mm(v), m) << v;
}

TEST(KisitReferanslari, CokluCizgiNoktalariVeKenarlari) {
    Belge b;
    const std::string h = b.coklu_cizgi({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0.5}, {20, 0, 0, 0, 0.7}});
    auto e = b.kulp(h);
    std::vector<std::string> anahtar;
    for (const auto& [a, p] : k::noktalar(*e)) anahtar.push_back(a);
    EXPECT_EQ(anahtar, (std::vector<std::string>{"k0", "k1", "k2", "m1"}));
    const std::vector<std::pair<std::string, std::optional<char>>> turler = {
        {"s0", 'c'}, {"s1", 'e'}, {"s2", std::nullopt}, {"m2", std::nullopt}, {"k1", 'n'}, {"", std::nullopt},
        {"s01", 'e'}, {"k01", std::nullopt}, {"S1", std::nullopt}, {"s", std::nullopt}, {"s-1", std::nullopt}, {"s1.0", std::nullopt}};
    for (const auto& [alt, t] : turler) EXPECT_EQ(k::tur_bul(b, k::Ref{h, alt}), t) << alt;

    const std::string kapali = b.coklu_cizgi({{0, 0, 0, 0, 0}, {10, 0, 0, 0, 0.5}, {20, 0, 0, 0, 0.7}}, true);
    EXPECT_EQ(k::tur_bul(b, k::Ref{kapali, "s2"}), 'e');
    EXPECT_EQ(k::noktalar(*b.kulp(kapali)).back().first, "m2");
    // The closing edge's ends are the last vertex and vertex 0.
    const std::string kare = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const auto uc = k::_uclar(b, {kare, "s3"});
    ASSERT_EQ(uc.size(), 2u);
    EXPECT_EQ(uc[0].ref.second, "k3");
    EXPECT_EQ(uc[1].ref.second, "k0");
}

TEST(KisitReferanslari, DuzlemSinamasi) {
    Belge b;
    const std::string a = b.yay({0, 0}, 5, 0, 90);
    b.kulp(a)->ata("extrusion", sl::dxf::Vek3{0, 0, -1});
    EXPECT_FALSE(k::destekli(b.kulp(a).get()));
    EXPECT_NE(k::_desteksiz(b.kulp(a).get()).find("düzlemi ters"), std::string::npos);
    b.kulp(a)->ata("extrusion", sl::dxf::Vek3{1e-13, -1e-13, 0.2});
    EXPECT_TRUE(k::destekli(b.kulp(a).get()));
    const std::string t = b.yazi("x", {0, 0}, 1);
    EXPECT_EQ(kisit_ileti([&] { k::nokta_sec(b, t, {0, 0}); }), "Kısıt yalnız çizgi, çember, yay ve çoklu çizgiye konur");
}

TEST(KisitKaydi, ParcalarVeGeriOkuma) {
    for (const auto& [uzunluk, parcalar] : std::vector<std::pair<size_t, std::vector<size_t>>>{
             {250, {250}}, {251, {250, 1}}, {600, {250, 250, 100}}}) {
        auto doc = Belge::_yeni_doc();
        // One record with a padding key: the stored text is [{"tur":"x","ogeler":[],"p":"..."}].
        const std::string bas = R"([{"tur":"x","ogeler":[],"p":")", son = R"("}])";
        std::string dolgu;
        for (size_t i = 0; i < uzunluk - bas.size() - son.size(); ++i) dolgu += "ş";
        J kayit = {{"tur", "x"}, {"ogeler", J::array()}, {"p", dolgu}};
        k::yaz(*doc, J::array({kayit}));
        const auto* s = doc->kulp_ile(*doc->kulp_ile(*doc->kok_sozluk().sozluk_bul(k::UYGULAMA))->sozluk_bul(k::KAYIT));
        std::vector<size_t> boylar;
        for (const auto& kd : s->xrecord_icerik())
            boylar.push_back(QString::fromStdString(std::get<std::string>(kd.deger)).toStdU32String().size());
        EXPECT_EQ(boylar, parcalar);
        EXPECT_EQ(k::oku(*doc).first, J::array({kayit}));
    }
    // Compact text, numbers as they were read.
    auto doc = Belge::_yeni_doc();
    k::yaz(*doc, J::array({{{"tur", "yatay"}, {"ogeler", J::array({ref("2F", "")})}}}));
    const auto* s = doc->kulp_ile(*doc->kulp_ile(*doc->kok_sozluk().sozluk_bul(k::UYGULAMA))->sozluk_bul(k::KAYIT));
    EXPECT_EQ(std::get<std::string>(s->xrecord_icerik().at(0).deger), R"([{"tur":"yatay","ogeler":[["2F",""]]}])");
}

TEST(KisitKaydi, BozukVeYabanciKayitlarAcilistaAyiklanir) {
    auto doc = Belge::_yeni_doc();
    auto& l = doc->model().cizgi_ekle({0, 0}, {10, 0});
    const std::string h = sl::dxf::kulp_metni(l.kulp());
    J liste = J::array({
        5,
        {{"tur", "yatay"}},                                                               // no references: dropped quietly
        {{"tur", "yatay"}, {"ogeler", J::array({ref(h, "")})}},                          // sound
        {{"tur", "yatay"}, {"ogeler", "abc"}},                                            // references not a list
        {{"tur", 7}, {"ogeler", J::array({ref(h, "")})}},                                 // kind not a text
        {{"tur", "yatay"}, {"ogeler", J::array({J::array({1, 2, 3})})}},                  // reference of the wrong shape
        {{"tur", "uzunluk"}, {"ogeler", J::array({ref(h, "")})}, {"ad", "d1"}, {"ifade", 50}},  // expression not a text
        {{"tur", "sabit"}, {"ogeler", J::array({ref(h, "bas")})}, {"konum", J::array({"a", 1})}},
        {{"tur", "nokta_cizgide"}, {"ogeler", J::array({ref(h, ""), ref(h, "bas")})}},  // order reversed
    });
    k::yaz(*doc, liste);
    Belge b(std::move(doc));
    ASSERT_EQ(b.kisitlar.size(), 1u);
    EXPECT_EQ(b.kisitlar[0]["tur"], "yatay");
    ASSERT_EQ(b.uyarilar.size(), 1u);
    EXPECT_EQ(b.uyarilar[0], "6 kısıtın öğesi yok ya da türü uymuyor — o kısıtlar kaldırıldı");

    // An object in place of the array.
    auto d2 = Belge::_yeni_doc();
    auto& x = d2->sozluk_ekle(d2->kok_sozluk(), k::UYGULAMA);
    d2->xrecord_ekle(x, k::KAYIT, {{1, std::string("{\"a\":1}")}});
    auto [l2, uyari] = k::oku(*d2);
    EXPECT_TRUE(l2.empty());
    EXPECT_EQ(uyari.rfind("Kısıt kaydı okunamadı, kısıtlar yok sayıldı (", 0), 0u);
}

TEST(OlcuDegerleri, Tablo) {
    struct Durum {
        J liste;
        std::string beklenen;  // "" when the values are right
        std::map<std::string, double> degerler;
    };
    const std::vector<Durum> d = {
        {J::array({olcu("d2", "d1 / 2"), olcu("d1", "50")}), "", {{"d1", 50}, {"d2", 25}}},
        {J::array({olcu("d1", "d1 + 1")}), "d1 = d1 + 1 hesaplanamadı: denklemler birbirine bağlı (döngü)", {}},
        {J::array({olcu("d2", "x + a")}), "d2 = x + a hesaplanamadı: bilinmeyen ad a, x", {}},
        {J::array({olcu("d2", "q"), olcu("d10", "r")}), "d10 = r hesaplanamadı: bilinmeyen ad r", {}},
        {J::array({olcu("d1", "d2 + 1"), olcu("d2", "d9")}), "d1 = d2 + 1 hesaplanamadı: denklemler birbirine bağlı (döngü)", {}},
        {J::array({olcu("d1", "sqrt(d2)"), olcu("d2", "16")}), "", {{"d1", 4}, {"d2", 16}}},
        {J::array({olcu("d1", "0")}), "d1 = 0: uzunluk sıfırdan büyük olmalı", {}},
        {J::array({olcu("d1", "0", "yatay_mesafe")}), "", {{"d1", 0}}},
        {J::array({olcu("d1", "-5", "yatay_mesafe")}), "d1 = -5: yatay mesafe sıfırdan büyük olmalı", {}},
        {J::array({olcu("d1", "-0,00001")}), "d1 = 0: uzunluk sıfırdan büyük olmalı", {}},
        {J::array({olcu("d3", "360", "aci")}), "d3 = 360: açı 360°'den küçük olmalı", {}},
        {J::array({olcu("d3", "359,5", "aci")}), "", {{"d3", 359.5}}},
    };
    for (const auto& x : d) {
        if (x.beklenen.empty()) EXPECT_EQ(k::degerler(x.liste), x.degerler) << x.liste.dump();
        else EXPECT_EQ(kisit_ileti([&] { k::degerler(x.liste); }), x.beklenen);
    }
}

TEST(OlcuDegerleri, AdlarDondurmaVeSayilar) {
    EXPECT_EQ(k::yeni_ad(J::array()), "d1");
    EXPECT_EQ(k::yeni_ad(J::array({olcu("d1", "1"), olcu("d3", "1")})), "d2");
    EXPECT_EQ(k::yeni_ad(J::array({olcu("D1", "1")})), "d1");
    const J onceki = J::array({olcu("d1", "10"), olcu("d2", "d1 / 3")});
    EXPECT_EQ(k::_ifadeleri_sabitle(J::array({onceki[1]}), onceki)[0]["ifade"], "3,3333");
    const J dongu = J::array({olcu("d1", "d2"), olcu("d2", "d1"), olcu("d3", "d1 + 1")});
    EXPECT_EQ(k::_ifadeleri_sabitle(J::array({dongu[2]}), dongu)[0]["ifade"], "0");
    for (const char* s : {"12,5", "1,000", "1e3", "-3", "+3", "1_000", "inf"}) EXPECT_TRUE(k::_sayi_mi(s)) << s;
    for (const char* s : {"d1 / 2", "1,5,2", "0x10", ""}) EXPECT_FALSE(k::_sayi_mi(s)) << s;
}

TEST(Olcme, OrnekGeometriler) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {3, 4});
    const std::string a = b.yay({0, 0}, 7.5, 0, 90);
    const std::string x = b.cizgi({0, 0}, {10, 0});
    const std::string y = b.cizgi({0, 0}, {0, 10});
    const std::string z = b.cizgi({10, 10}, {0, 0});
    const std::string p = b.cizgi({10, 0}, {4, 8});
    const std::string sifir = b.cizgi({2, 2}, {2, 2});
    const std::string q = b.cizgi({5, 6}, {20, 3});
    using Olc = std::pair<double, int>;
    auto o = [&](const std::string& t, J r) { return k::olc(b, t, r); };
    EXPECT_EQ(o("uzunluk", J::array({ref(l, "")})), (Olc{5, 1}));
    EXPECT_EQ(o("cap", J::array({ref(a, "")})), (Olc{15, 1}));
    EXPECT_EQ(o("aci", J::array({ref(x, ""), ref(y, "")})), (Olc{90, 1}));
    EXPECT_EQ(o("aci", J::array({ref(y, ""), ref(x, "")})), (Olc{90, -1}));
    EXPECT_EQ(o("aci", J::array({ref(x, ""), ref(z, "")})), (Olc{135, -1}));
    EXPECT_EQ(o("nokta_cizgi", J::array({ref(q, "son"), ref(x, "")})), (Olc{3, 1}));
    EXPECT_EQ(o("nokta_cizgi", J::array({ref(q, "bas"), ref(sifir, "")})), (Olc{5, 1}));
    EXPECT_EQ(o("mesafe", J::array({ref(p, "bas"), ref(p, "son")})), (Olc{10, 1}));
    EXPECT_EQ(o("yatay_mesafe", J::array({ref(p, "bas"), ref(p, "son")})), (Olc{6, -1}));
    EXPECT_EQ(o("dikey_mesafe", J::array({ref(p, "bas"), ref(p, "son")})), (Olc{8, 1}));
}

TEST(Secme, NoktaVeEgri) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {10, 0});
    EXPECT_EQ(k::nokta_sec(b, l, {5, 1}), ref(l, "bas"));
    const std::string c = b.cember({0, 0}, 5);
    EXPECT_EQ(k::egri_sec(b, c, {100, 100}), ref(c, ""));
    const std::string p = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 10}});
    EXPECT_EQ(k::egri_sec(b, p, {10, 0}), ref(p, "s0"));  // on the vertex: the lower edge
    EXPECT_EQ(k::egri_sec(b, p, {20.5, 5}), ref(p, "s3"));
    EXPECT_EQ(k::egri_sec(b, p, {15, 1}), ref(p, "s2"));
    const std::string kare = b.coklu_cizgi({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    EXPECT_EQ(k::egri_sec(b, kare, {-0.5, 5}), ref(kare, "s3"));
    const std::string tek = b.coklu_cizgi({{1, 1}});
    EXPECT_EQ(kisit_ileti([&] { k::egri_sec(b, tek, {0, 0}); }), "Çoklu çizginin kenarı yok");
    EXPECT_EQ(k::nokta_sec(b, tek, {0, 0}), ref(tek, "k0"));
}

TEST(Isaretler, GeometrikVeOlculu) {
    Belge b;
    const std::string l = b.cizgi({0, 0}, {50, 0});
    const std::string c = b.cember({0, 0}, 10);
    const std::string p = b.cizgi({0, 0}, {30, 20});
    b.kisitlar = J::array({
        {{"tur", "yatay"}, {"ogeler", J::array({ref(l, "")})}},
        {{"tur", "dikey"}, {"ogeler", J::array({ref("FFFF", "")})}},  // deleted entity: no marker, index kept
        {{"tur", "teget"}, {"ogeler", J::array({ref(l, ""), ref(c, "")})}},
        {{"tur", "uzunluk"}, {"ogeler", J::array({ref(l, "")})}, {"ad", "d1"}, {"ifade", "50"}},
        {{"tur", "yaricap"}, {"ogeler", J::array({ref(c, "")})}, {"ad", "d2"}, {"ifade", "d1 / 4"}},
        {{"tur", "yatay_mesafe"}, {"ogeler", J::array({ref(p, "bas"), ref(p, "son")})}, {"ad", "d3"}, {"ifade", "30"}, {"yon", 1}},
    });
    const auto m = k::isaretler(b);
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].metin, "Y");
    EXPECT_EQ(m[0].yer, (k::Nokta{25, 0}));
    EXPECT_EQ(m[1].sira, 2);
    EXPECT_NEAR(m[2].yer[0], 7.071, 1e-12);
    EXPECT_EQ(m[3].metin, "d1=50");
    EXPECT_EQ(m[3].cizgi->second, (k::Nokta{50, 0}));
    EXPECT_EQ(m[4].metin, "d2=d1 / 4 (R12,5)");
    EXPECT_EQ(m[5].cizgi->second, (k::Nokta{30, 0}));
    EXPECT_EQ(m[5].yer, (k::Nokta{15, 0}));
    // A cycle: every number shows "?".
    b.kisitlar[3]["ifade"] = "d2";
    EXPECT_EQ(k::isaretler(b)[3].metin, "d1=d2 (?)");
}

// Records of any shape from a foreign file: opening, status, markers and an
// edit never fail on their account.
TEST(KisitKaydi, RastgeleYabanciKayitlarAcilisiBozmaz) {
    size_t kalan = 0;
    for (unsigned tohum = 1; tohum <= 10; ++tohum) {
        std::mt19937 r(tohum);
        auto doc = Belge::_yeni_doc();
        auto& l = doc->model().cizgi_ekle({0, 0}, {10, 1});
        auto& c = doc->model().cember_ekle({5, 5}, 2);
        auto& p = doc->model().lwpolyline_ekle({{0, 0, 0, 0, 0.3}, {5, 5, 0, 0, 0}, {9, 0, 0, 0, 0}}, true);
        const std::vector<std::string> h = {sl::dxf::kulp_metni(l.kulp()), sl::dxf::kulp_metni(c.kulp()),
                                            sl::dxf::kulp_metni(p.kulp()), "FFFF", ""};
        const std::vector<std::string> alt = {"", "bas", "son", "merkez", "k0", "k2", "k9", "s0", "s1", "s2", "m0", "x"};
        const std::vector<J> degerler = {J(), J(1), J(-1), J(2.5), J("d1"), J("d1 / 2"), J("(((("), J::array(),
                                         J::array({1, 2}), J::object(), J(true)};
        std::vector<std::string> turler;
        for (const auto& [t, _] : k::IMZA()) turler.push_back(t);
        turler.push_back("bilinmeyen");
        auto rast = [&](size_t n) { return static_cast<size_t>(r() % n); };
        J liste = J::array();
        for (int i = 0; i < 80; ++i) {
            J kayit = J::object();
            if (rast(2) == 0) {  // a sound record whose values may still be odd
                const std::vector<J> saglam = {
                    {{"tur", "yatay"}, {"ogeler", J::array({J::array({h[0], ""})})}},
                    {{"tur", "paralel"}, {"ogeler", J::array({J::array({h[0], ""}), J::array({h[2], "s1"})})}},
                    {{"tur", "teget"}, {"ogeler", J::array({J::array({h[1], ""}), J::array({h[0], ""})})}},
                    {{"tur", "cakisik"}, {"ogeler", J::array({J::array({h[0], "son"}), J::array({h[2], "k1"})})}},
                    {{"tur", "uzunluk"}, {"ogeler", J::array({J::array({h[0], ""})})}, {"ad", "d1"}, {"ifade", "d2 * 2"}},
                    {{"tur", "yaricap"}, {"ogeler", J::array({J::array({h[2], "s0"})})}, {"ad", "d2"}, {"ifade", "3"}},
                    {{"tur", "sabit"}, {"ogeler", J::array({J::array({h[2], "m0"})})}, {"konum", J::array({1, 2})}}};
                liste.push_back(saglam[rast(saglam.size())]);
                continue;
            }
            kayit["tur"] = rast(10) == 0 ? degerler[rast(degerler.size())] : J(turler[rast(turler.size())]);
            J o = J::array();
            for (size_t n = rast(4); n > 0; --n)
                o.push_back(rast(8) == 0 ? degerler[rast(degerler.size())] : J::array({h[rast(h.size())], alt[rast(alt.size())]}));
            kayit["ogeler"] = o;
            if (rast(2)) kayit["ad"] = rast(4) ? J("d" + std::to_string(rast(6) + 1)) : degerler[rast(degerler.size())];
            if (rast(2)) kayit["ifade"] = rast(3) ? J(std::to_string(rast(90) + 1)) : degerler[rast(degerler.size())];
            if (rast(3) == 0) kayit["yon"] = degerler[rast(degerler.size())];
            if (rast(3) == 0) kayit["konum"] = rast(2) ? J::array({1.0, 2.0}) : degerler[rast(degerler.size())];
            liste.push_back(kayit);
        }
        k::yaz(*doc, liste);
        Belge b(std::move(doc));
        kalan += b.kisitlar.size();
        for (const auto& x : b.kisitlar) EXPECT_TRUE(k::gecerli(b, x));
        auto sessiz = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const belge::BelgeHatasi&) {
            } catch (const k::KisitHatasi&) {
            }
        };
        sessiz([&] { b.kisit_durumu(); });
        sessiz([&] { k::isaretler(b); });
        sessiz([&] { b.donustur({h[0]}, sl::dxf::Matris44::oteleme(1, 1)); });
        sessiz([&] { b.donustur({h[0], h[1], h[2]}, sl::dxf::Matris44::z_donme(0.3), true); });
        sessiz([&] { b.sil({h[1]}); });
    }
    EXPECT_GT(kalan, 20u);  // the draw keeps some sound records, so the later steps have work
}
