// Every record of the built-in table against an independent listing of the
// library (records, expanded drawings, terminals, directions and raw boxes).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "dv/semboller.h"
#include "semboller_yazdir.h"

namespace {

using namespace dv::semboller;
using json = nlohmann::json;

const json& liste() {
    static const json j = [] {
        std::ifstream f(TD_TEST_VERI "/semboller/semboller.json");
        return json::parse(f);
    }();
    return j;
}

QString q(const json& j) { return QString::fromStdString(j.get<std::string>()); }

std::optional<QString> q_opt(const json& j) {
    if (j.is_null()) return std::nullopt;
    return q(j);
}

Ilkel ilkel(const json& p) {
    Ilkel i;
    i.tur = p[0].get<std::string>()[0];
    std::size_t bas = 1;
    if (i.tur == 'T') {
        i.metin = q(p[1]);
        bas = 2;
    }
    for (std::size_t k = bas; k < p.size(); ++k) i.s[k - bas] = p[k].get<double>();
    return i;
}

std::optional<KapakOlcusu> kapak(const json& j) {
    if (j.is_null()) return std::nullopt;
    KapakOlcusu k;
    k.on = {j["on"][0].get<double>(), j["on"][1].get<double>()};
    if (j["delik"].is_array())
        k.delik = Olcu2{j["delik"][0].get<double>(), j["delik"][1].get<double>()};
    else
        k.delik = j["delik"].get<double>();
    k.derinlik = j["derinlik"].get<double>();
    k.etiket = j["etiket"].get<double>();
    k.sira = j["sira"].get<int>();
    return k;
}

TEST(SembolTablosu, KeysInLibraryOrderMatchTheListing) {
    ASSERT_EQ(liste().size(), 77u);
    ASSERT_EQ(SEMBOLLER.size(), 77);
    qsizetype i = 0;
    for (const auto& [anahtar, s] : SEMBOLLER) {
        EXPECT_EQ(anahtar, q(liste()[std::size_t(i)]["anahtar"])) << i;
        EXPECT_EQ(SEMBOLLER.sira(anahtar), i);
        ++i;
    }
}

TEST(SembolTablosu, EveryRecordMatchesTheListing) {
    for (const json& r : liste()) {
        const QString anahtar = q(r["anahtar"]);
        SCOPED_TRACE(anahtar.toStdString());
        const Sembol& s = SEMBOLLER.at(anahtar);
        EXPECT_EQ(s.ad.toStdString(), r["ad"].get<std::string>());
        EXPECT_EQ(s.grup.toStdString(), r["grup"].get<std::string>());
        EXPECT_EQ(s.harf.toStdString(), r["harf"].get<std::string>());
        EXPECT_EQ(s.alan.toStdString(), r["alan"].get<std::string>());
        if (r["bmk"].is_null()) {
            EXPECT_FALSE(s.bmk.has_value());
        } else {
            ASSERT_TRUE(s.bmk.has_value());
            EXPECT_EQ(*s.bmk, (Nokta{r["bmk"][0].get<double>(), r["bmk"][1].get<double>()}));
        }
        QStringList ek;
        for (const auto& e : r["ek"]) ek << q(e);
        EXPECT_EQ(s.ek, ek);
        Sirali<Nokta> ek_yer;
        for (const auto& [k, v] : r["ek_yer"].items())
            ek_yer.ekle(QString::fromStdString(k), {v[0].get<double>(), v[1].get<double>()});
        EXPECT_EQ(s.ek_yer, ek_yer);
        EXPECT_EQ(s.rol, q(r["rol"]));
        EXPECT_EQ(s.kanal, q_opt(r["kanal"]));
        EXPECT_EQ(s.seri, q_opt(r["seri"]));
        EXPECT_EQ(s.sabit_ad, q_opt(r["sabit_ad"]));
        EXPECT_EQ(s.pe_ucu, q_opt(r["pe_ucu"]));
        EXPECT_EQ(s.hava, q_opt(r["hava"]));
        Sirali<int> kontak;
        for (const auto& [k, v] : r["kontak"].items()) kontak.ekle(QString::fromStdString(k), v.get<int>());
        EXPECT_EQ(s.kontak, kontak);
        if (r["pano"].is_null()) {
            EXPECT_FALSE(s.pano.has_value());
        } else {
            ASSERT_TRUE(s.pano.has_value());
            EXPECT_EQ(*s.pano, (PanoOlcusu{r["pano"][0].get<double>(), r["pano"][1].get<double>(),
                                           r["pano"][2].get<double>()}));
        }
        EXPECT_EQ(s.kapak, kapak(r["kapak"]));
        EXPECT_EQ(s.tutamak, kapak(r["tutamak"]));
        EXPECT_EQ(s.koruma, r["koruma"].get<bool>());
        EXPECT_EQ(s.guvenlik_onerisi, r["guvenlik_onerisi"].get<bool>());
        EXPECT_EQ(s.pe, r["pe"].get<bool>());
        EXPECT_EQ(s.pompa, r["pompa"].get<bool>());
        EXPECT_TRUE(s.yon.empty());
    }
}

TEST(SembolTablosu, DrawingsMatchTheExpandedListing) {
    for (const json& r : liste()) {
        const QString anahtar = q(r["anahtar"]);
        SCOPED_TRACE(anahtar.toStdString());
        const Sembol& s = SEMBOLLER.at(anahtar);
        ASSERT_EQ(s.cizim.size(), r["cizim"].size());
        for (std::size_t i = 0; i < s.cizim.size(); ++i)
            EXPECT_EQ(s.cizim[i], ilkel(r["cizim"][i]))
                << i << ": " << ilkel_metni(s.cizim[i]).toStdString() << " vs "
                << ilkel_metni(ilkel(r["cizim"][i])).toStdString();
    }
}

TEST(SembolTablosu, TerminalsDirectionsAndRawBoxesMatchTheListing) {
    for (const json& r : liste()) {
        const QString anahtar = q(r["anahtar"]);
        SCOPED_TRACE(anahtar.toStdString());
        const Sembol& s = SEMBOLLER.at(anahtar);
        UcHaritasi uclar;
        for (const auto& u : r["uclar"])
            uclar.ekle(q(u[0]), Uc{u[1].get<double>(), u[2].get<double>(), q(u[3])});
        EXPECT_EQ(s.uclar, uclar);
        Sirali<Nokta> yonler;
        for (const auto& [k, v] : r["yonler"].items())
            yonler.ekle(QString::fromStdString(k), {v[0].get<double>(), v[1].get<double>()});
        EXPECT_EQ(s.yonler.anahtarlar(), s.uclar.anahtarlar());
        for (const auto& [k, d] : yonler) EXPECT_EQ(s.yonler.at(k), d) << k.toStdString();
        const Kutu h = ic::ham_kutu(s);
        const auto& b = r["ham_kutu"];
        EXPECT_NEAR(h.x0, b[0].get<double>(), 1e-12);
        EXPECT_NEAR(h.y0, b[1].get<double>(), 1e-12);
        EXPECT_NEAR(h.x1, b[2].get<double>(), 1e-12);
        EXPECT_NEAR(h.y1, b[3].get<double>(), 1e-12);
        // Unplaced drawing box is the raw box.
        EXPECT_EQ(kutu(anahtar), h);
    }
}

}  // namespace
