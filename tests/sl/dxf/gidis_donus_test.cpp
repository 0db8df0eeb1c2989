// Round trips of drawings made by an outside DXF writer, one per version.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "sl/dxf/belge.h"
#include "sl/dxf/tarama.h"
#include "yardimci.h"

using namespace sl::dxf;

namespace {

struct Surum {
    const char* ad;     // outside writer's name
    const char* acad;   // $ACADVER
};

class GidisDonus : public ::testing::TestWithParam<Surum> {};

// Objects of the database that differ in type or tags (empty when the same).
std::string farklar(Belge& a, Belge& b) {
    std::string r;
    if (a.db_().size() != b.db_().size())
        r += "nesne sayısı " + std::to_string(a.db_().size()) + " / " + std::to_string(b.db_().size()) + "\n";
    for (auto& [k, v] : a.db_()) {
        Varlik* w = b.kulp_ile(k);
        if (!w) {
            r += "eksik " + kulp_metni(k) + " " + v->tur() + "\n";
            continue;
        }
        const auto &x = v->etiketler(), &y = w->etiketler();
        bool ayni = v->tur() == w->tur() && x.boyut() == y.boyut() && v->sahip() == w->sahip();
        for (size_t i = 0; ayni && i < x.boyut(); ++i) ayni = x.kod(i) == y.kod(i) && x.deger(i) == y.deger(i);
        if (!ayni) r += "farklı " + kulp_metni(k) + " " + v->tur() + "\n";
        if (r.size() > 2000) break;
    }
    return r;
}

std::vector<uint64_t> kulplar(const Duzen& d) {
    std::vector<uint64_t> r;
    for (auto& v : d.varliklar()) r.push_back(v->kulp());
    return r;
}

TEST_P(GidisDonus, KayipsizOkuYazOku) {
    if (!dxf_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const Surum s = GetParam();
    const auto kaynak = dxf_test::gecici_klasor() / (std::string("kaynak_") + s.ad + ".dxf");
    auto [kod, cikti] = dxf_test::python_calistir(
        "import sys\nsys.argv = ['', '" + std::string(s.ad) + "', r'" + kaynak.string() + "']\n" +
        dxf_test::dosya_oku(std::string(TD_KAYNAK_KOKU) + "/tests/sl/dxf/ezdxf_uret.py"));
    ASSERT_EQ(kod, 0) << cikti;
    const size_t beklenen = std::stoul(cikti) + 1;  // + the unknown entity

    auto b = Belge::oku(kaynak);
    EXPECT_EQ(b->surum(), s.acad);
    auto& msp = b->model();
    EXPECT_EQ(msp.varliklar().size(), beklenen);
    EXPECT_EQ(msp.sorgula("ZZ_OZEL").size(), 1u);
    auto cizgiler = msp.sorgula("LINE");
    ASSERT_EQ(cizgiler.size(), 2u);
    EXPECT_EQ(unicode_coz(cizgiler[0]->metin("layer")), std::string(s.acad) == R12 ? "KATMAN_SIG" : "KATMAN_ŞİĞ");
    auto x = cizgiler[1]->xdata_al("ZQ_DRV");
    ASSERT_EQ(x.size(), 5u);
    EXPECT_EQ(deger_metin(x[1].deger), "KESIT=1,5");
    EXPECT_EQ(deger_tam(x[2].deger), 3);
    EXPECT_EQ(deger_nokta(x[4].deger), Vek3(1, 2, 3));
    EXPECT_EQ(unicode_coz(msp.sorgula("TEXT")[0]->metin("text")), "Çizim ğüşöç");
    auto ins = msp.sorgula("INSERT");
    ASSERT_EQ(ins.size(), 1u);
    ASSERT_EQ(ins[0]->alt().size(), 1u);
    EXPECT_EQ(ins[0]->alt()[0]->metin("text"), "=M01-K1");
    EXPECT_TRUE(b->blok("sembol"));
    if (std::string(s.acad) > R12) {
        auto& kok = b->kok_sozluk();
        auto sk = kok.sozluk_bul("TESMAR_SELVIN");
        ASSERT_TRUE(sk);
        auto xk = b->kulp_ile(*sk)->sozluk_bul("KISITLAR");
        ASSERT_TRUE(xk);
        auto ic = b->kulp_ile(*xk)->xrecord_icerik();
        ASSERT_EQ(ic.size(), 4u);
        EXPECT_EQ(deger_metin(ic[0].deger), "[{\"tur\":\"yatay\"}]");
        EXPECT_EQ(deger_nokta(ic[1].deger), Vek3(1, 2, 3));
        const std::string mt = unicode_coz(msp.sorgula("MTEXT")[0]->mtext_metni());
        EXPECT_EQ(mt, "Satır 1\\PSatır 2 " + std::string(400, 'x'));
        EXPECT_EQ(b->duzen_adlari(), (std::vector<std::string>{"Model", "Layout1", "Pafta 2"}));
        Duzen* l1 = b->duzen("layout1");
        ASSERT_TRUE(l1);
        EXPECT_GE(l1->gorunum_pencereleri().size(), 1u);
        EXPECT_EQ(b->duzen("Pafta 2")->sorgula("CIRCLE").size(), 1u);
        auto taramalar = msp.sorgula("HATCH");
        ASSERT_EQ(taramalar.size(), 2u);
        auto y = tarama_yollari(*taramalar[0]);
        ASSERT_EQ(y.size(), 1u);
        EXPECT_EQ(y[0].koseler.size(), 4u);
        auto y2 = tarama_yollari(*taramalar[1]);
        ASSERT_EQ(y2.size(), 1u);
        EXPECT_FALSE(y2[0].cokgen());
        EXPECT_EQ(desen_cizgi_sayisi(*taramalar[1]), 1);
        auto olcu = msp.sorgula("DIMENSION");
        ASSERT_EQ(olcu.size(), 1u);
        EXPECT_TRUE(b->blok(olcu[0]->metin("geometry")));
        EXPECT_TRUE(olcu[0]->nokta("defpoint2").yakin({0, 0}));
        EXPECT_TRUE(olcu[0]->nokta("defpoint3").yakin({10, 0}));
    }
    if (std::string(s.acad) >= R2004) {
        auto oz = b->baslik().ozel_ozellikler();
        ASSERT_EQ(oz.size(), 3u);
        for (auto& [a, d] : oz) {
            a = unicode_coz(a);
            d = unicode_coz(d);
        }
        EXPECT_EQ(oz[0], (std::pair<std::string, std::string>{"Resim adı", "Pano"}));
        EXPECT_EQ(oz[2], (std::pair<std::string, std::string>{"Çizen", "İkinci"}));
    }

    // Write, read again: every object and tag is the same.
    const std::string yazilan = b->yaz();
    auto c = Belge::metinden(yazilan);
    EXPECT_EQ(c->surum(), b->surum());
    EXPECT_EQ(c->kodlama(), b->kodlama());
    EXPECT_EQ(farklar(*b, *c), "");
    EXPECT_EQ(kulplar(c->model()), kulplar(b->model()));
    ASSERT_EQ(c->bloklar().size(), b->bloklar().size());
    for (size_t i = 0; i < b->bloklar().size(); ++i) EXPECT_EQ(kulplar(*c->bloklar()[i]), kulplar(*b->bloklar()[i]));
    EXPECT_EQ(c->baslik().ozel_ozellikler(), b->baslik().ozel_ozellikler());
    EXPECT_EQ(c->yaz(), yazilan);

    // The outside reader accepts our file and finds the same model space.
    const auto hedef = dxf_test::gecici_klasor() / (std::string("bizim_") + s.ad + ".dxf");
    b->kaydet(hedef);
    auto [k2, c2] = dxf_test::python_calistir(
        "import ezdxf, sys\n"
        "a = ezdxf.readfile(r'" + kaynak.string() + "')\n"
        "b = ezdxf.readfile(r'" + hedef.string() + "')\n"
        "ta = sorted(e.dxftype() for e in a.modelspace())\n"
        "tb = sorted(e.dxftype() for e in b.modelspace())\n"
        "print('AYNI' if ta == tb else ('FARKLI', ta, tb))\n"
        "la = sorted(l.dxf.name for l in a.layers); lb = sorted(l.dxf.name for l in b.layers)\n"
        "print('KATMAN' if la == lb else ('KFARK', la, lb))\n"
        "ea = set((e.code, e.message) for e in a.audit().errors)\n"
        "eb = set((e.code, e.message) for e in b.audit().errors)\n"
        "for e in eb - ea: print('HATA', e)\n"
        "sys.exit(1 if eb - ea else 0)\n");
    EXPECT_EQ(k2, 0) << c2;
    EXPECT_NE(c2.find("AYNI"), std::string::npos) << c2;
    EXPECT_NE(c2.find("KATMAN"), std::string::npos) << c2;
}

INSTANTIATE_TEST_SUITE_P(Surumler, GidisDonus,
                         ::testing::Values(Surum{"R12", R12}, Surum{"R2000", R2000}, Surum{"R2004", R2004},
                                           Surum{"R2007", R2007}, Surum{"R2010", R2010}, Surum{"R2013", R2013},
                                           Surum{"R2018", R2018}),
                         [](const auto& i) { return std::string(i.param.ad); });

}  // namespace
