// Redrawing dimensions of a changed style, and whole drawings checked by an outside reader.
#include <gtest/gtest.h>

#include <set>

#include "sl/dxf/olcu.h"
#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;

namespace {

std::string geometri(const dxf::Varlik& d) { return d.var_mi("geometry") ? dxf::deger_metin(*d.al("geometry")) : ""; }

}  // namespace

TEST(OlcuYenidenCizim, StilDegisinceOlculerYenilenir) {
    Belge b;
    const std::string stil = b.olcu_stili();
    auto& d1 = dxf::dogrusal_olcu_ekle(b.msp(), {0, 5}, {0, 0}, {10, 0}, 0, stil);
    auto& d2 = dxf::dogrusal_olcu_ekle(b.msp(), {0, 15}, {0, 10}, {20, 10}, 0, stil, {{"dimscale", 2.0}});
    auto& diger = dxf::dogrusal_olcu_ekle(b.msp(), {0, 25}, {0, 20}, {5, 20}, 0, "Standard");
    const std::string g1 = geometri(d1), g2 = geometri(d2), g3 = geometri(diger);
    ASSERT_FALSE(g1.empty());
    const long bs = b.blok_surum;
    EXPECT_EQ(b.olcu_stili_degistir(stil, {{"dimtxt", 3.5}}), 2);
    EXPECT_EQ(b.blok_surum, bs + 1);
    EXPECT_NE(geometri(d1), g1);
    EXPECT_NE(geometri(d2), g2);
    EXPECT_EQ(geometri(diger), g3);
    // Old geometry blocks are gone (their names may be taken again): three remain.
    auto geometri_bloklari = [&] {
        std::set<std::string> s;
        for (const auto& d : b.doc->bloklar())
            if (d->ad().rfind("*D", 0) == 0) s.insert(d->ad());
        return s;
    };
    EXPECT_EQ(geometri_bloklari(), (std::set<std::string>{geometri(d1), geometri(d2), g3}));
    // The dimension's own override survives the redraw.
    bool olcek = false;
    for (const auto& [ad, d] : dxf::olcu_gecersiz_kilmalari(d2)) olcek |= ad == "dimscale" && dxf::deger_sayi(d) == 2.0;
    EXPECT_TRUE(olcek);
    b.geri_al();
    EXPECT_DOUBLE_EQ(b.doc->olcu_stilleri().bul(stil)->sayi("dimtxt"), 2.5);
    EXPECT_TRUE(b.doc->blok(geometri(d1)));

    // A style no dimension uses: no redraw, yet an undo step.
    b.doc->olcu_stilleri().ekle("Bos");
    const size_t n = b.geri.size();
    EXPECT_EQ(b.olcu_stili_degistir("Bos", {{"dimtxt", 4.0}}), 0);
    EXPECT_EQ(b.geri.size(), n + 1);

    // Two dimensions sharing one geometry block: it goes with the second.
    auto& p1 = dxf::dogrusal_olcu_ekle(b.msp(), {0, 35}, {0, 30}, {5, 30}, 0, "Bos");
    auto& p2 = dxf::dogrusal_olcu_ekle(b.msp(), {0, 45}, {0, 40}, {5, 40}, 0, "Bos");
    const std::string ortak = geometri(p1);
    b.doc->blok_sil(geometri(p2), false);
    p2.ata("geometry", ortak);
    EXPECT_TRUE(b._olcu_yeniden_ciz(p1));
    EXPECT_TRUE(b.doc->blok(ortak));
    EXPECT_TRUE(b._olcu_yeniden_ciz(p2));
    EXPECT_FALSE(b.doc->blok(ortak));
}

TEST(DisOkuyucu, KaydedilenCizimlerTemizOkunur) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto k = belge_test::yeni_klasor("dis_okuyucu");

    Belge b;
    b.katman_ekle("Kesit", 1, "DASHED", 35);
    b.katman_sec("Kesit");
    b.kalinlik = 25;
    const std::string l = b.cizgi({0, 0}, {100, 0});
    b.coklu_cizgi({{0, 0}, {50, 0, 0, 0, 0.5}, {50, 50}}, true);
    b.cember({10, 10}, 5);
    b.yay({20, 20}, 5, 350, 10);
    b.yazi("Türkçe yazı", {0, 60}, 3.5);
    b.cok_satirli_yazi({"bir", "iki"}, {0, 80}, 2.5, 40);
    const std::string sinir = b.coklu_cizgi({{200, 0}, {220, 0}, {220, 20}, {200, 20}}, true);
    b.tarama({{{200, 0, 0}, {220, 0, 0}, {220, 20, 0}, {200, 20, 0}}}, std::string("ANSI31"), 1, 0,
             Iliski{{"secim", std::nullopt, {sinir}, {}}});
    b.tarama({{{300, 0, 0}, {310, 0, 0}, {310, 10, 0}}}, std::string("SOLID"));
    auto& blok = b.doc->blok_olustur("Antet");
    blok.cizgi_ekle({0, 0}, {10, 0});
    blok.attdef_ekle("RESIM_NO", {0, 5}, "-", {{"height", 2.5}});
    b.blok_ekle("Antet", {400, 0}, 1, 0, std::map<std::string, std::optional<std::string>>{{"RESIM_NO", "M-01"}});
    b.yeni_yazi_stili("Notlar");
    b.yazi_stili_degistir("Notlar", std::string("isocp.shx"), 0.8);
    const std::string olcu = b.olcu_stili();
    dxf::dogrusal_olcu_ekle(b.msp(), {0, -10}, {0, 0}, {100, 0}, 0, olcu);
    b.olcu_stili_degistir(olcu, {{"dimblk", std::string("OPEN30")}, {"dimtxt", 3.0}});
    b.yeni_olcu_stili("Kopya");
    b.donustur({l}, dxf::Matris44::olcek(-1, 1, 1), true);
    b.antet_yaz({{"ad", "Mil"}, {"cizen", "Ayşe"}});
    b.revizyon_yaz({{{"no", "A"}, {"tarih", "2026-12-17"}}});
    b.kisitlar = nlohmann::ordered_json::array(
        {{{"tur", "yatay"}, {"ogeler", nlohmann::ordered_json::array({nlohmann::ordered_json::array({l, ""})})}}});
    // Undone creations and deletions leave objects only the history holds.
    b.yeni_yazi_stili("Gecici");
    b.geri_al();
    b.sil({l});
    const auto r2018 = k / "tam.dxf";
    b.kaydet(r2018.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(r2018), "");

    auto eski = dxf::Belge::yeni(dxf::R2000);
    eski->kodlama_ata("cp1252");
    Belge c(std::move(eski));
    c.katman_ekle("Çatı");
    c.katman_sec("Çatı");
    c.cizgi({0, 0}, {1, 1});
    c.yazi("Işık", {0, 0}, 2.5);
    c.antet_yaz({{"firma", "Tesmar Şti."}});
    const auto r2000 = k / "r2000.dxf";
    c.kaydet(r2000.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(r2000), "");
    auto geri = Belge::ac(r2000.string());
    EXPECT_TRUE(geri->doc->katmanlar().var_mi("Çatı"));
    EXPECT_EQ(geri->katman, "Çatı");

    Belge r12(dxf::Belge::yeni(dxf::R12));
    r12.katman_ekle("Kapı");
    r12.katman_sec("Kapı");
    const std::string rl = r12.cizgi({0, 0}, {5, 5});
    r12.yazi("Şaft", {0, 0}, 2.5);
    r12.kisitlar = nlohmann::ordered_json::array(
        {{{"tur", "yatay"}, {"ogeler", nlohmann::ordered_json::array({nlohmann::ordered_json::array({rl, ""})})}}});
    const auto r12_yol = k / "r12.dxf";
    r12.kaydet(r12_yol.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(r12_yol), "");
    EXPECT_TRUE(Belge::ac(r12_yol.string())->kisitlar.empty());  // R12 keeps no constraint record

    const auto kopya = k / "kopya.dxf";
    c.kopya_yaz(kopya.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(kopya), "");
}
