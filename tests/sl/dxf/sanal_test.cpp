// Virtual entities of composite types and picture boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "sl/dxf/belge.h"
#include "sl/dxf/geometri.h"
#include "sl/dxf/olcu.h"
#include "sl/dxf/sanal.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

std::map<std::string, int> turler(const std::vector<VarlikPtr>& v) {
    std::map<std::string, int> r;
    for (const auto& e : v) ++r[e->tur()];
    return r;
}

// Box of LINE ends and 3DFACE corners: x0 y0 x1 y1.
std::array<double, 4> kutu(const std::vector<VarlikPtr>& v) {
    std::array<double, 4> k{1e300, 1e300, -1e300, -1e300};
    auto ekle = [&](const Vek3& p) {
        k[0] = std::min(k[0], p.x), k[1] = std::min(k[1], p.y), k[2] = std::max(k[2], p.x), k[3] = std::max(k[3], p.y);
    };
    for (const auto& e : v) {
        if (e->tur() == "LINE") ekle(e->nokta("start")), ekle(e->nokta("end"));
        if (e->tur() == "3DFACE")
            for (const char* a : {"vtx0", "vtx1", "vtx2", "vtx3"}) ekle(e->nokta(a));
    }
    return k;
}

TEST(DxfSanal, OlcuBlogununKopyalari) {
    auto b = Belge::yeni();
    auto& o = dogrusal_olcu_ekle(b->model(), {0, 5}, {0, 0}, {10, 0});
    const auto v = sanal_varliklar(o);
    const auto t = turler(v);
    EXPECT_GE(t.count("LINE"), 1u);
    EXPECT_EQ(v.size(), b->blok(o.metin("geometry"))->varliklar().size());
    for (const auto& e : v) EXPECT_TRUE(e->sanal());
    // The parts are copies: changing one leaves the block alone.
    v.front()->ata("layer", std::string("BASKA"));
    EXPECT_NE(b->blok(o.metin("geometry"))->varliklar().front()->metin("layer"), "BASKA");
    EXPECT_THROW(sanal_varliklar(b->model().cizgi_ekle({0, 0}, {1, 1})), DxfDegerHatasi);
}

TEST(DxfSanal, AglarUcBoyutluYuzlere) {
    auto b = Belge::yeni();
    // A polygon mesh of 2 x 3 vertices closed in N: 1 x 3 faces.
    auto& p = b->model().polyline_ekle({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 1}, {1, 1, 1}, {2, 1, 1}}, false, true);
    p.ata({{"flags", int64_t{16 | 32}}, {"m_count", int64_t{2}}, {"n_count", int64_t{3}}});
    EXPECT_TRUE(cokgen_ag_mu(p));
    auto v = sanal_varliklar(p);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[2]->nokta("vtx1").yakin({0, 0, 0}));
    // Counts larger than the vertices give nothing rather than reading past them.
    p.ata("m_count", int64_t{1000});
    EXPECT_TRUE(sanal_varliklar(p).empty());
}

TEST(DxfSanal, LeaderOkBoyuStildenGelir) {
    auto b = Belge::metinden(
        "0\nSECTION\n2\nENTITIES\n0\nLEADER\n5\n30\n100\nAcDbEntity\n8\nK\n100\nAcDbLeader\n3\nStandard\n71\n1\n"
        "76\n3\n10\n0\n20\n0\n30\n0\n10\n10\n20\n0\n30\n0\n10\n10\n20\n5\n30\n0\n0\nENDSEC\n0\nEOF\n");
    auto l = b->model().varliklar().front();
    const auto v = sanal_varliklar(*l);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2]->tur(), "SOLID");
    EXPECT_EQ(v[0]->metin("layer"), "K");
    const double asz = deger_sayi(olcu_degiskeni(*l, "dimasz"));
    EXPECT_TRUE(v[2]->nokta("vtx0").yakin({0, 0, 0}));
    EXPECT_NEAR(v[2]->nokta("vtx1").x, asz, 1e-12);
    // A spline leader gives a SPLINE through its vertices.
    l->ata("path_type", int64_t{1});
    const auto e = sanal_varliklar(*l);
    ASSERT_EQ(e.size(), 2u);
    ASSERT_EQ(e[0]->tur(), "SPLINE");
    const auto p = duzlestir(*e[0], 0.01);
    EXPECT_TRUE(p.front().yakin({0, 0, 0}));
    EXPECT_TRUE(p.back().yakin({10, 5, 0}));
}

TEST(DxfSanal, DisAraclaKarsilastirma) {
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "ezdxf yok";
    const auto dosya = dxf_test::gecici_klasor() / "sanal.dxf";
    const std::string uret = R"(
import ezdxf, sys
from ezdxf.math import Vec2
from collections import Counter
d = ezdxf.new('R2018', setup=True)
m = d.modelspace()
m.add_leader([(0,0),(10,5),(15,5)])
m.add_mline([(0,0),(10,0),(10,10)], dxfattribs={'style_name':'Standard','scale_factor':2})
m.add_mline([(0,0),(5,0),(5,5)], close=True)
pf = m.add_polyface()
pf.append_face([(0,0,0),(1,0,0),(1,1,0),(0,1,0)])
pf.append_face([(1,0,0),(2,0,0),(1,1,1)])
mesh = m.add_polymesh((3,4))
for i in range(3):
    for j in range(4):
        mesh.set_mesh_vertex((i,j),(i,j,i*j))
idef = d.add_image_def('x.png', size_in_pixel=(640,480))
img = m.add_image(idef, insert=(5,5), size_in_units=(6.4,4.8), rotation=30)
img.set_boundary_path([(50,50),(600,40),(300,400)])
m.add_image(idef, insert=(0,0), size_in_units=(6.4,4.8))
m.add_wipeout([(0,0),(4,0),(4,3),(1,5)])
mb = m.add_multileader_mtext('Standard')
mb.set_content('Merhaba', char_height=2.5)
mb.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(-20,-10)])
mb.build(insert=Vec2(5,5))
d.saveas(sys.argv[1])
for e in d.modelspace():
    t = e.dxftype()
    if t in ('IMAGE', 'WIPEOUT'):
        b = e.boundary_path_wcs()
        print(t, len(b), ' '.join('%.6f %.6f' % (p.x, p.y) for p in b))
        continue
    ve = list(e.virtual_entities())
    pts = []
    for v in ve:
        if v.dxftype() == 'LINE': pts += [v.dxf.start, v.dxf.end]
        if v.dxftype() == '3DFACE': pts += [v.dxf.vtx0, v.dxf.vtx1, v.dxf.vtx2, v.dxf.vtx3]
    c = Counter(v.dxftype() for v in ve)
    mt = [v for v in ve if v.dxftype() == 'MTEXT']
    print(t, c['LINE'], c['3DFACE'], len(mt), '%.6f %.6f %.6f %.6f' % (min(p.x for p in pts), min(p.y for p in pts), max(p.x for p in pts), max(p.y for p in pts)),
          '%.6f %.6f' % ((mt[0].dxf.insert.x, mt[0].dxf.insert.y) if mt else (0, 0)))
)";
    const auto betik = dxf_test::gecici_klasor() / "sanal_uret.py";
    {
        std::ofstream f(betik);
        f << uret;
    }
    auto [kod, cikti] = dxf_test::python_calistir("import runpy, sys\nsys.argv=['x', '" + dosya.string() +
                                                  "']\nrunpy.run_path('" + betik.string() + "', run_name='__main__')\n");
    ASSERT_EQ(kod, 0) << cikti;
    auto b = Belge::oku(dosya);
    std::stringstream s(cikti);
    for (const auto& e : b->model().varliklar()) {
        std::string tur;
        s >> tur;
        ASSERT_EQ(tur, e->tur());
        if (tur == "IMAGE" || tur == "WIPEOUT") {
            size_t n;
            s >> n;
            const auto w = sinir_yolu_dunya(*e);
            ASSERT_EQ(w.size(), n) << tur;
            for (size_t i = 0; i < n; ++i) {
                double x, y;
                s >> x >> y;
                EXPECT_NEAR(w[i].x, x, 1e-5) << tur << " " << i;
                EXPECT_NEAR(w[i].y, y, 1e-5) << tur << " " << i;
            }
            continue;
        }
        int cizgi, yuz, mtext;
        std::array<double, 4> dis;
        double mx, my;
        s >> cizgi >> yuz >> mtext >> dis[0] >> dis[1] >> dis[2] >> dis[3] >> mx >> my;
        const auto v = sanal_varliklar(*e);
        auto t = turler(v);
        EXPECT_EQ(t["LINE"], cizgi) << tur;
        EXPECT_EQ(t["3DFACE"], yuz) << tur;
        EXPECT_EQ(t["MTEXT"], mtext) << tur;
        const auto biz = kutu(v);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(biz[static_cast<size_t>(i)], dis[static_cast<size_t>(i)], 1e-6) << tur;
        for (const auto& p : v)
            if (p->tur() == "MTEXT") {
                EXPECT_NEAR(p->nokta("insert").x, mx, 1e-6);
                EXPECT_NEAR(p->nokta("insert").y, my, 1e-6);
                EXPECT_EQ(mtext_duz_metin(p->mtext_metni()), "Merhaba");
            }
    }
}

TEST(DxfSanal, OleKutusuVeResimSiniri) {
    auto b = Belge::metinden(
        "0\nSECTION\n2\nENTITIES\n0\nOLE2FRAME\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbOle2Frame\n70\n2\n"
        "10\n1\n20\n9\n30\n0\n11\n7\n21\n2\n31\n0\n0\nWIPEOUT\n5\n31\n100\nAcDbEntity\n8\n0\n100\nAcDbWipeout\n"
        "10\n0\n20\n0\n30\n0\n11\n2\n21\n0\n31\n0\n12\n0\n22\n1\n32\n0\n13\n1\n23\n1\n0\nENDSEC\n0\nEOF\n");
    const auto& v = b->model().varliklar();
    auto k = ole_kutusu(*v[0]);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->first.yakin({1, 2, 0}));
    EXPECT_TRUE(k->second.yakin({7, 9, 0}));
    // No clip boundary: the whole picture, closed.
    const auto w = sinir_yolu_dunya(*v[1]);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_TRUE(w[0].yakin({0, 1, 0}));
    EXPECT_TRUE(w[2].yakin({2, 0, 0}));
    EXPECT_THROW(sinir_yolu_dunya(*v[0]), DxfDegerHatasi);
}

}  // namespace

namespace {

// A table placed like a block reference: its block's entities moved and turned.
TEST(DxfSanal, TabloBloguYerlestirilir) {
    auto b = Belge::yeni();
    auto& blk = b->blok_olustur("*T1", {1, 0});
    blk.cizgi_ekle({1, 0}, {3, 0});
    b->model().cizgi_ekle({0, 0}, {1, 1});
    // The table goes at the end of the written entities (a type kept as tags).
    std::string metin = b->yaz();
    const size_t i = metin.find("\n  0\nENDSEC", metin.find("\nENTITIES\n"));
    ASSERT_NE(i, std::string::npos);
    metin.insert(i, "\n0\nACAD_TABLE\n5\nFFF0\n330\n1F\n100\nAcDbEntity\n8\nTABLOLAR\n100\nAcDbBlockReference\n"
                        "2\n*T1\n10\n10\n20\n5\n30\n0\n100\nAcDbTable\n11\n0\n21\n1\n31\n0");
    auto c = Belge::metinden(metin);
    auto tablolar = c->model().sorgula("ACAD_TABLE");
    ASSERT_EQ(tablolar.size(), 1u);
    const auto& t = tablolar[0];
    const auto v = sanal_varliklar(*t);
    ASSERT_EQ(v.size(), 1u);
    // Base point (1,0) to (10,5), turned by the direction (0,1): 90°.
    EXPECT_TRUE(v[0]->nokta("start").yakin({10, 5, 0}, 1e-9));
    EXPECT_TRUE(v[0]->nokta("end").yakin({10, 7, 0}, 1e-9));
}

}  // namespace

namespace {

// Hostile values in composite entities: no crash, no endless loop, bounded output.
TEST(DxfSanal, DusmanDegerler) {
    const char* varliklar[] = {
        "0\nMLINE\n5\n40\n100\nAcDbEntity\n8\n0\n100\nAcDbMline\n2\nX\n340\nFFFFFFFF\n71\n2\n72\n99999999\n73\n5\n"
        "10\n0\n20\n0\n30\n0\n11\nnan\n21\n0\n31\n0\n12\n1\n22\n0\n32\n0\n13\n0\n23\n1\n33\n0\n74\n2\n41\n0\n41\n0\n75\n0\n"
        "11\n1e308\n21\n1e308\n31\n0\n12\n1\n22\n0\n32\n0\n13\n0\n23\n1\n33\n0\n74\n1\n41\n-1e308\n75\n0\n",
        "0\nMULTILEADER\n5\n41\n100\nAcDbEntity\n8\n0\n100\nAcDbMLeader\n300\nCONTEXT_DATA{\n302\nLEADER{\n10\n1\n20\n1\n30\n0\n"
        "304\nLEADER_LINE{\n10\nnan\n20\n0\n30\n0\n305\n}\n303\n}\n302\nLEADER{\n304\nLEADER_LINE{\n10\n0\n20\n0\n30\n0\n"
        "10\n1e308\n20\n0\n30\n0\n305\n}\n291\n1\n11\n0\n21\n0\n31\n0\n40\n1e308\n140\n-5\n12\n0\n22\n0\n32\n0\n304\nT\n"
        "341\nZZZ\n15\n0\n25\n0\n35\n0\n301\n}\n",
        "0\nLEADER\n5\n42\n100\nAcDbEntity\n8\n0\n100\nAcDbLeader\n71\n1\n72\n1\n10\n0\n20\n0\n30\n0\n",
        "0\nIMAGE\n5\n43\n100\nAcDbEntity\n8\n0\n100\nAcDbRasterImage\n10\n0\n20\n0\n30\n0\n11\nnan\n21\n0\n31\n0\n"
        "12\n0\n22\n1e308\n32\n0\n13\n-5\n23\n1e300\n14\n1\n24\n1\n",
        "0\nDIMENSION\n5\n44\n100\nAcDbEntity\n8\n0\n100\nAcDbDimension\n2\n*YOK\n10\n0\n20\n0\n30\n0\n70\n0\n",
    };
    for (const char* v : varliklar) {
        const std::string metin = std::string("0\nSECTION\n2\nENTITIES\n") + v + "0\nENDSEC\n0\nEOF\n";
        auto s = Belge::kurtar_metinden(metin);
        EXPECT_EQ(s.belge->model().varliklar().size(), 1u) << v;
        for (const auto& e : s.belge->model().varliklar()) {
            try {
                if (sanal_varlik_turu(e->tur())) {
                    const auto p = sanal_varliklar(*e);
                    EXPECT_LE(p.size(), SANAL_VARLIK_SINIRI);
                }
                if (e->tur() == "IMAGE") {
                    EXPECT_GE(sinir_yolu_dunya(*e).size(), 4u);
                }
            } catch (const DxfHatasi&) {
            }
        }
    }
}

}  // namespace
