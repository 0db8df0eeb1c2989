// Types kept as raw tags move by the group codes of their points; a matrix they
// cannot follow is refused with every tag left as it was.
#include <gtest/gtest.h>

#include <numbers>

#include "sl/dxf/belge.h"

using namespace sl::dxf;

namespace {

// Puts an entity of a raw type into the drawing as a file would carry it.
VarlikPtr ham(std::unique_ptr<Belge>& b, const std::string& tur,
              std::initializer_list<std::pair<int, std::string>> etiketler) {
    std::string t = b->yaz();
    std::string v = "  0\n" + tur + "\n";
    for (const auto& [k, d] : etiketler) v += std::to_string(k) + "\n" + d + "\n";
    t.insert(t.find("  0\nENDSEC", t.find("ENTITIES")), v);
    b = Belge::metinden(t);
    return b->model().varliklar().back();
}

Vek3 nokta(const Varlik& v, int kod, size_t kacinci = 0) {
    const auto& et = v.etiketler();
    size_t i = et.bul(kod);
    while (kacinci-- > 0) i = et.bul(kod, i + 1);
    return {*sayi_oku(et.deger(i)), *sayi_oku(et.deger(i + 1)), *sayi_oku(et.deger(i + 2))};
}

std::string etiket_metni(const Varlik& v) {
    std::string r;
    for (size_t i = 0; i < v.etiketler().boyut(); ++i)
        r += std::to_string(v.etiketler().kod(i)) + "=" + std::string(v.etiketler().deger(i)) + ";";
    return r;
}

}  // namespace

TEST(HamDonusum, YayOlcusuResmiyleTasinir) {
    auto b = Belge::yeni();
    b->blok_olustur("*D7").cizgi_ekle({0, 0}, {1, 0});
    auto v = ham(b, "ARC_DIMENSION",
                 {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbDimension"}, {2, "*D7"}, {10, "1.0"}, {20, "2.0"},
                  {30, "0.0"}, {11, "3.0"}, {21, "4.0"}, {31, "0.0"}, {70, "5"}, {100, "AcDbArcDimension"},
                  {13, "1.0"}, {23, "0.0"}, {33, "0.0"}, {14, "0.0"}, {24, "1.0"}, {34, "0.0"}, {15, "0.0"},
                  {25, "0.0"}, {35, "0.0"}, {40, "0.0"}, {41, "1.5707963267948966"}});
    EXPECT_EQ(v->geometri_blogu(), "*D7");
    auto& cizgi = *b->blok("*D7")->varliklar().front();
    const std::string once = etiket_metni(*v), cizgi_once = etiket_metni(cizgi);
    // A turn is refused: nothing moves, the picture neither.
    EXPECT_THROW(v->donustur(Matris44::z_donme(0.5)), DxfDonusumHatasi);
    EXPECT_EQ(etiket_metni(*v), once);
    EXPECT_EQ(etiket_metni(cizgi), cizgi_once);
    v->donustur(Matris44::oteleme(5, 3));
    EXPECT_TRUE(nokta(*v, 10).yakin({6, 5, 0}));
    EXPECT_TRUE(nokta(*v, 11).yakin({8, 7, 0}));
    EXPECT_TRUE(nokta(*v, 15).yakin({5, 3, 0}));
    EXPECT_TRUE(cizgi.nokta("end").yakin({6, 3, 0}));
    EXPECT_EQ(v->etiketler().deger(v->etiketler().bul(41)), "1.5707963267948966");
    // The kept state puts both back exactly.
    auto d = v->durum();
    v->donustur(Matris44::oteleme(1, 1));
    v->durum_yukle(d);
    EXPECT_TRUE(cizgi.nokta("end").yakin({6, 3, 0}));
    EXPECT_TRUE(nokta(*v, 10).yakin({6, 5, 0}));
}

TEST(HamDonusum, TabloDuzlemindeDonerVeTasinir) {
    auto b = Belge::yeni();
    b->blok_olustur("*T1").cizgi_ekle({0, 0}, {10, 0});
    auto v = ham(b, "ACAD_TABLE",
                 {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbBlockReference"}, {2, "*T1"}, {10, "1.0"}, {20, "1.0"},
                  {30, "0.0"}, {100, "AcDbTable"}, {280, "0"}, {11, "1.0"}, {21, "0.0"}, {31, "0.0"}, {91, "1"}});
    v->donustur(Matris44::z_donme(std::numbers::pi / 2) * Matris44::oteleme(5, 3));
    EXPECT_TRUE(nokta(*v, 10).yakin({4, 4, 0}, 1e-12));
    EXPECT_TRUE(nokta(*v, 11).yakin({0, 1, 0}, 1e-12));
    const std::string once = etiket_metni(*v);
    EXPECT_THROW(v->donustur(Matris44::olcek(2, 1, 1)), DxfDonusumHatasi);
    EXPECT_EQ(etiket_metni(*v), once);
}

TEST(HamDonusum, IsinCizgiAgVeBuyukYaricapOlcusu) {
    auto b = Belge::yeni();
    auto isin = ham(b, "RAY", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbRay"}, {10, "1.0"}, {20, "0.0"}, {30, "0.0"},
                                {11, "1.0"}, {21, "0.0"}, {31, "0.0"}});
    isin->donustur(Matris44::z_donme(std::numbers::pi / 2) * Matris44::olcek(2, 2, 2));
    EXPECT_TRUE(nokta(*isin, 10).yakin({0, 2, 0}, 1e-12));
    EXPECT_TRUE(nokta(*isin, 11).yakin({0, 1, 0}, 1e-12));
    isin = nullptr;
    auto olcu = ham(b, "LARGE_RADIAL_DIMENSION",
                    {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbDimension"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"},
                     {11, "1.0"}, {21, "1.0"}, {31, "0.0"}, {100, "AcDbRadialDimensionLarge"}, {13, "2.0"},
                     {23, "0.0"}, {33, "0.0"}, {14, "3.0"}, {24, "0.0"}, {34, "0.0"}, {15, "4.0"}, {25, "0.0"},
                     {35, "0.0"}, {40, "2.5"}});
    olcu->donustur(Matris44::oteleme(0, 10));
    EXPECT_TRUE(nokta(*olcu, 14).yakin({3, 10, 0}));
    EXPECT_EQ(olcu->etiketler().deger(olcu->etiketler().bul(40)), "2.5");
    // ACIS bodies keep their data as the modeller wrote it: not moved, not touched.
    auto kati = ham(b, "3DSOLID", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbModelerGeometry"}, {70, "1"}});
    EXPECT_THROW(kati->donustur(Matris44::oteleme(1, 0)), DxfDonusumHatasi);
}
