// Drawings in the forms other programs write: read strictly, written back,
// read by ezdxf, moved in the document and undone with every tag as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
namespace fs = std::filesystem;

namespace {

// "0|SECTION|2|ENTITIES" → one line per field.
std::string satirlar(std::string_view s) {
    std::string r;
    for (char c : s) r += c == '|' ? '\n' : c;
    return r + "\n";
}

const std::string R12_SIRA = satirlar(
    "0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|0|ENDSEC|0|SECTION|2|ENTITIES|"
    "0|LINE|8|0|10|1.0|11|4.0|20|2.0|21|5.0|30|0.0|31|0.0|0|ENDSEC|0|EOF");

const std::string EKSIK_Y = satirlar(
    "0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|0|ENDSEC|0|SECTION|2|ENTITIES|"
    "0|LINE|8|0|10|1.0|30|0.0|11|4.0|21|5.0|31|0.0|0|ENDSEC|0|EOF");

// No header, R2000 entities in the R12 form (as OpenSCAD writes them).
const std::string R12_ETIKETSIZ = satirlar(
    "999|OpenSCAD benzeri|0|SECTION|2|ENTITIES|"
    "0|LWPOLYLINE|8|0|90|3|70|1|10|0.0|20|0.0|10|10.0|20|0.0|10|10.0|20|10.0|"
    "0|ELLIPSE|8|0|10|0.0|20|0.0|30|0.0|11|5.0|21|0.0|31|0.0|40|0.5|41|0.0|42|6.283185307179586|"
    "0|SPLINE|8|0|70|8|71|3|72|8|73|4|40|0.0|40|0.0|40|0.0|40|0.0|40|1.0|40|1.0|40|1.0|40|1.0|"
    "10|0.0|20|0.0|30|0.0|10|1.0|20|2.0|30|0.0|10|3.0|20|2.0|30|0.0|10|4.0|20|0.0|30|0.0|"
    "0|LINE|8|0|10|0.0|20|0.0|30|0.0|11|1.0|21|1.0|31|0.0|0|ENDSEC|0|EOF");

fs::path fikstur_klasoru() {
    static const fs::path k = [] {
        auto p = belge_test::yeni_klasor("yabanci");
        const std::string komut = belge_test::python() + " '" + std::string(TD_KAYNAK_KOKU) +
                                  "/tests/sl/iki_boyut/yabanci_uret.py' '" + p.string() + "' 2>&1";
        if (std::system(komut.c_str()) != 0) ADD_FAILURE() << "fikstürler üretilemedi";
        return p;
    }();
    return k;
}

fs::path yaz(const std::string& ad, const std::string& veri) {
    const auto p = belge_test::yeni_klasor("yabanci_el") / ad;
    belge_test::dosya_yaz(p, veri);
    return p;
}

std::string etiket_metni(const dxf::Varlik& v) {
    std::string r;
    const auto& et = v.etiketler();
    for (size_t i = 0; i < et.boyut(); ++i) r += std::to_string(et.kod(i)) + "=" + std::string(et.deger(i)) + ";";
    return r;
}

std::vector<std::string> model_kulplari(Belge& b) {
    std::vector<std::string> r;
    for (const auto& v : b.doc->model().varliklar()) r.push_back(dxf::kulp_metni(v->kulp()));
    return r;
}

// Runs a python snippet with `a` and `b` the two paths; "" when it printed TAMAM.
std::string python(const std::string& betik, const fs::path& a, const fs::path& b, const std::string& ek = "") {
    const auto yol = belge_test::gecici_klasor() / "karsilastir.py";
    belge_test::dosya_yaz(yol, betik);
    std::string cikti;
    FILE* p = popen((belge_test::python() + " '" + yol.string() + "' '" + a.string() + "' '" + b.string() + "' " + ek +
                     " 2>&1")
                        .c_str(),
                    "r");
    if (!p) return "python3 başlatılamadı";
    char t[4096];
    size_t n;
    while ((n = fread(t, 1, sizeof t, p)) > 0) cikti.append(t, n);
    pclose(p);
    return cikti.find("TAMAM") != std::string::npos ? "" : cikti;
}

// ezdxf moves each entity of the original itself; ours must agree attribute by
// attribute and in extents (a dimension's extents come from its geometry block).
const char* KARSILASTIR = R"PY(
import sys, math, logging, ezdxf
logging.disable(logging.WARNING)
from ezdxf import bbox
from ezdxf.math import Vec3
o = ezdxf.readfile(sys.argv[1]); y = ezdxf.readfile(sys.argv[2])
dx, dy = float(sys.argv[3]), float(sys.argv[4])
reddedilen = set(sys.argv[5:])
hata = []
def yakin(a, b):
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    if isinstance(a, Vec3) and isinstance(b, Vec3):
        return a.isclose(b, abs_tol=1e-9)
    return a == b
# By position: ezdxf gives a handle that stood late a new one.
eo, ey = list(o.modelspace()), list(y.modelspace())
if [e.dxftype() for e in eo] != [e.dxftype() for e in ey]:
    hata.append('türler farklı')
for e, k in zip(eo, ey):
    if k.dxf.handle not in reddedilen:
        try:
            e.translate(dx, dy, 0)
        except Exception:
            continue
    A = e.dxfattribs(drop={'owner', 'handle'}); B = k.dxfattribs(drop={'owner', 'handle'})
    for n in set(A) | set(B):
        a, b = A.get(n, e.dxf.get_default(n)), B.get(n, k.dxf.get_default(n))
        if n == 'extrusion':
            a = a if a is not None and Vec3(a).magnitude > 0 else Vec3(0, 0, 1)
            b = b if b is not None and Vec3(b).magnitude > 0 else Vec3(0, 0, 1)
        if not yakin(a, b):
            hata.append('%s %s %s: %r != %r' % (e.dxftype(), k.dxf.handle, n, a, b))
    try:
        ea, eb = bbox.extents([e]), bbox.extents([k])
    except Exception:
        continue
    if ea.has_data and not (ea.extmin.isclose(eb.extmin, abs_tol=1e-6) and ea.extmax.isclose(eb.extmax, abs_tol=1e-6)):
        hata.append('%s %s kutu %s != %s' % (e.dxftype(), k.dxf.handle, ea, eb))
print('TAMAM' if not hata else '\n'.join(hata))
)PY";

struct TasimaDurumu {
    const char* dosya;
    bool donme;                          // turn by 30° as well as shift
    std::set<std::string> reddedilenler;  // types whose move is refused
};

class TasimaTablosu : public ::testing::TestWithParam<TasimaDurumu> {};

}  // namespace

TEST_P(TasimaTablosu, OkunurYazilirTasinirGeriAlinir) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const auto& d = GetParam();
    const fs::path kaynak = fikstur_klasoru() / d.dosya;
    // Strictly read: nothing of these forms is damage.
    ASSERT_NO_THROW(dxf::Belge::oku(kaynak));
    auto b = Belge::ac(kaynak.string());
    EXPECT_TRUE(b->uyarilar.empty()) << b->uyarilar.front();
    const std::string once = b->doc->yaz();
    const fs::path ilk = belge_test::yeni_klasor(std::string("ilk_") + d.dosya) / d.dosya;
    b->kaydet(ilk.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(ilk), "");

    const dxf::Matris44 m = d.donme ? dxf::Matris44::z_donme(std::numbers::pi / 6) * dxf::Matris44::oteleme(5, 3)
                                    : dxf::Matris44::oteleme(5, 3);
    const auto kulplar = model_kulplari(*b);
    auto [tasinan, hatalar] = b->donustur(kulplar, m);
    std::set<std::string> red;
    for (const auto& h : hatalar) red.insert(h.tur);
    EXPECT_EQ(red, d.reddedilenler);
    // A refused entity keeps every tag.
    auto asil = dxf::Belge::metinden(once);
    for (const auto& h : hatalar) EXPECT_EQ(etiket_metni(*b->kulp(h.kulp)), etiket_metni(*asil->kulp_ile(h.kulp)));
    EXPECT_EQ(tasinan.size() + hatalar.size(), kulplar.size());
    ASSERT_TRUE(b->degisti());

    const fs::path tasinmis = belge_test::yeni_klasor(std::string("tasinmis_") + d.dosya) / d.dosya;
    b->kopya_yaz(tasinmis.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(tasinmis), "");
    std::string red_kulplari = "5 3";
    for (const auto& h : hatalar) red_kulplari += " " + h.kulp;
    if (!d.donme) EXPECT_EQ(python(KARSILASTIR, kaynak, tasinmis, red_kulplari), "");

    b->geri_al();
    EXPECT_EQ(b->doc->yaz(), once);
    b->yinele();
    const fs::path yeniden = belge_test::yeni_klasor(std::string("yeniden_") + d.dosya) / d.dosya;
    b->kopya_yaz(yeniden.string());
    EXPECT_EQ(belge_test::dosya_oku(yeniden), belge_test::dosya_oku(tasinmis));
}

INSTANTIATE_TEST_SUITE_P(Yabanci, TasimaTablosu,
                         ::testing::Values(TasimaDurumu{"yorum_kulp.dxf", false, {}},
                                           TasimaDurumu{"xrecord_102.dxf", false, {}},
                                           TasimaDurumu{"sekil_stili.dxf", false, {}},
                                           TasimaDurumu{"olcu.dxf", false, {}},
                                           TasimaDurumu{"olcu.dxf", true, {}},
                                           TasimaDurumu{"turler.dxf", false, {}},
                                           TasimaDurumu{"turler.dxf", true, {"MULTILEADER"}},
                                           TasimaDurumu{"sifir_cember.dxf", false, {"CIRCLE"}}));

TEST(Yabanci, ReddedilenDonusumHicbirSeyiDegistirmez) {
    // Radius 0 is refused after the centre was worked out; a shear is refused
    // by the ellipse after nothing; both leave every tag as it was.
    auto doc = dxf::Belge::yeni(dxf::R2000);
    auto& cember = doc->model().cember_ekle({1, 1}, 1);
    cember.etiketler_duzenle().degistir(cember.etiketler().bul(40), "0.0");
    auto& elips = doc->model().varlik_ekle(
        dxf::Varlik::yeni("ELLIPSE", {{"center", dxf::Vek3(1, 2)}, {"major_axis", dxf::Vek3(3, 0)}, {"ratio", 0.5}}));
    for (dxf::Varlik* v : {&cember, &elips}) {
        const std::string once = dxf::Belge::metinden(doc->yaz())->yaz();
        dxf::Matris44 kayma;
        kayma(1, 0) = 0.5;  // shear
        EXPECT_THROW(v->donustur(v == &cember ? dxf::Matris44::oteleme(5, 0) : kayma), dxf::DxfHatasi);
        EXPECT_EQ(doc->yaz(), once) << v->tur();
    }
}

TEST(Yabanci, KoordinatlarGrupKodunaGoreOkunur) {
    const auto yol = yaz("sira.dxf", R12_SIRA);
    auto d = dxf::Belge::oku(yol);
    auto& l = *d->model().varliklar().front();
    EXPECT_TRUE(l.nokta("start").yakin({1, 2, 0}));
    EXPECT_TRUE(l.nokta("end").yakin({4, 5, 0}));
    const auto cikti = yol.parent_path() / "cikti.dxf";
    d->kaydet(cikti);
    if (belge_test::ezdxf_var()) {
        EXPECT_EQ(belge_test::ezdxf_denetle(cikti), "");
        EXPECT_EQ(python("import ezdxf,sys\nl=ezdxf.readfile(sys.argv[1]).modelspace()[0]\n"
                         "print('TAMAM' if (l.dxf.start, l.dxf.end) == ((1,2,0), (4,5,0)) else (l.dxf.start, l.dxf.end))\n",
                         cikti, cikti),
                  "");
    }
}

TEST(Yabanci, EksikKoordinatYapiHatasidir) {
    const auto yol = yaz("eksik.dxf", EKSIK_Y);
    try {
        dxf::Belge::oku(yol);
        ADD_FAILURE() << "kesin okuyucu kabul etti";
    } catch (const dxf::DxfYapiHatasi& h) {
        EXPECT_NE(std::string(h.what()).find("koordinatı eksik"), std::string::npos) << h.what();
    }
    auto r = dxf::Belge::kurtar(yol);
    ASSERT_FALSE(r.denetim.hatalar.empty());
    bool duzeltme = false;
    for (const auto& k : r.denetim.duzeltmeler) duzeltme |= k.mesaj.find("Eksik koordinat 0 olarak eklendi") == 0;
    EXPECT_TRUE(duzeltme);
    auto& l = *r.belge->model().varliklar().front();
    EXPECT_TRUE(l.nokta("start").yakin({1, 0, 0}));
    EXPECT_TRUE(l.nokta("end").yakin({4, 5, 0}));
    auto b = Belge::ac(yol.string());
    ASSERT_FALSE(b->uyarilar.empty());
    EXPECT_EQ(b->uyarilar.front(), "Dosyanın yapısı bozuktu, kurtarılarak açıldı — kaydetmeden önce çizimi gözden geçirin");
}

TEST(Yabanci, BomVeYalnizCrKurtarilarakAcilir) {
    for (const std::string& veri : {"\xEF\xBB\xBF" + R12_SIRA, [] {
                                        std::string s = R12_SIRA;
                                        std::replace(s.begin(), s.end(), '\n', '\r');
                                        return s;
                                    }()}) {
        const auto yol = yaz("bicim.dxf", veri);
        EXPECT_THROW(dxf::Belge::oku(yol), dxf::DxfYapiHatasi);
        auto b = Belge::ac(yol.string());
        ASSERT_FALSE(b->uyarilar.empty());
        EXPECT_EQ(b->uyarilar.front(),
                  "Dosyanın yapısı bozuktu, kurtarılarak açıldı — kaydetmeden önce çizimi gözden geçirin");
        auto& l = *b->doc->model().varliklar().front();
        EXPECT_TRUE(l.nokta("end").yakin({4, 5, 0}));
    }
}

TEST(Yabanci, R12EtiketliCizimR2000Yazilir) {
    const auto yol = yaz("openscad.dxf", R12_ETIKETSIZ);
    auto d = dxf::Belge::oku(yol);
    EXPECT_EQ(d->surum(), dxf::R2000);
    bool denetimde = false;
    for (const auto& k : d->denetle().duzeltmeler) denetimde |= k.mesaj.find("R2000 (AC1015)") != std::string::npos;
    EXPECT_TRUE(denetimde);
    auto b = Belge::ac(yol.string());
    const auto cikti = yol.parent_path() / "cikti.dxf";
    b->kopya_yaz(cikti.string());  // the save adds the tables the document keeps
    const std::string once = b->doc->yaz();
    auto [tasinan, hatalar] = b->donustur(model_kulplari(*b), dxf::Matris44::oteleme(5, 3));
    EXPECT_TRUE(hatalar.empty()) << hatalar.front().neden;
    EXPECT_EQ(tasinan.size(), 4u);
    b->kopya_yaz(cikti.string());
    b->geri_al();
    EXPECT_EQ(b->doc->yaz(), once);
    if (!belge_test::ezdxf_var()) return;
    EXPECT_EQ(belge_test::ezdxf_denetle(cikti), "");
    EXPECT_EQ(python("import ezdxf,sys\nm=ezdxf.readfile(sys.argv[1]).modelspace()\n"
                     "t=[e.dxftype() for e in m]\np=list(m.query('LWPOLYLINE')[0].vertices())\n"
                     "s=m.query('SPLINE')[0].control_points\n"
                     "print('TAMAM' if t==['LWPOLYLINE','ELLIPSE','SPLINE','LINE'] and p[2]==(15,13) and "
                     "tuple(s[1])==(6,5,0) else (t,p,s))\n",
                     cikti, cikti),
              "");
}

TEST(Yabanci, YorumlarKulpVeBosKayitKalir) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    auto d = dxf::Belge::oku(fikstur_klasoru() / "yorum_kulp.dxf");
    const std::string t = d->yaz();
    EXPECT_EQ(t.rfind("999\nyabanci program 1.0\n", 0), 0u);
    const size_t l = t.find("AcDbLine\n999\nsatir ici not\n");
    EXPECT_NE(l, std::string::npos);
    // The line whose handle stood after its layer keeps it, written once.
    dxf::Varlik* k1 = nullptr;
    for (const auto& v : d->model().varliklar())
        if (v->metin("layer") == "K1") k1 = v.get();
    ASSERT_NE(k1, nullptr);
    const std::string kulp = "\n  5\n" + dxf::kulp_metni(k1->kulp()) + "\n";
    const std::string orijinal = belge_test::dosya_oku(fikstur_klasoru() / "yorum_kulp.dxf");
    EXPECT_NE(orijinal.find("  8\nK1\n" + kulp.substr(1)), std::string::npos);
    EXPECT_EQ(t.find(kulp), t.rfind(kulp));
    EXPECT_NE(t.find(kulp), std::string::npos);
}

TEST(Yabanci, Xrecord102VeriOlarakKalir) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    auto d = dxf::Belge::oku(fikstur_klasoru() / "xrecord_102.dxf");
    // Recovered and written twice: no tag is lost on the way.
    std::string t = d->yaz();
    for (int i = 0; i < 2; ++i) {
        auto r = dxf::Belge::kurtar_metinden(t);
        EXPECT_TRUE(r.denetim.hatalar.empty());
        EXPECT_EQ(r.belge->yaz(), t);
        t = r.belge->yaz();
    }
    EXPECT_NE(t.find("102\n{ATTRRECORD\n341\n0\n  2\nETIKET\n102\nATTRRECORD}\n"), std::string::npos);
}

TEST(Yabanci, SekilDosyasiStilleriVeCizgiTipleri) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    auto d = dxf::Belge::oku(fikstur_klasoru() / "sekil_stili.dxf");
    int sekil = 0;
    for (const auto& s : d->yazi_stilleri().girdiler())
        if (s->metin("name").empty() && (s->tam("flags") & 1)) ++sekil;
    EXPECT_EQ(sekil, 2);
    // The complex line type points at an entry that is there.
    auto* agac = d->cizgi_tipleri().bul("AGAC");
    ASSERT_NE(agac, nullptr);
    const auto& et = agac->etiketler();
    const size_t i = et.bul(340);
    ASSERT_NE(i, dxf::EtiketListesi::npos);
    auto* stil = d->kulp_ile(et.deger(i));
    ASSERT_NE(stil, nullptr);
    EXPECT_EQ(stil->tur(), "STYLE");
}

TEST(Yabanci, KurtarilanKayitlarEskiKulplariyla) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    // Records of a block and of paper space are gone; the layout still points at its record.
    auto r = dxf::Belge::kurtar(fikstur_klasoru() / "kayitsiz_blok.dxf");
    const auto cikti = belge_test::yeni_klasor("kayitsiz") / "cikti.dxf";
    r.belge->kaydet(cikti);
    EXPECT_EQ(belge_test::ezdxf_denetle(cikti), "");
    EXPECT_EQ(python("import ezdxf,sys\nd=ezdxf.readfile(sys.argv[1])\n"
                     "ok=[e.dxftype() for e in d.layout('Layout1')]==['CIRCLE'] and "
                     "[e.dxftype() for e in d.blocks.get('SEMBOL')]==['LINE']\n"
                     "print('TAMAM' if ok else 'eksik')\n",
                     cikti, cikti),
              "");
}

TEST(Yabanci, YinelenenGirdiyeGidenIsaretcilerOnarilir) {
    // A layer entry twice: the second goes, what pointed at it points at the first.
    auto doc = dxf::Belge::yeni(dxf::R2000);
    doc->katmanlar().ekle("K");
    doc->model().cizgi_ekle({0, 0}, {1, 0}).xdata_ata("ACAD", {{1005, std::string("FFF1")}});
    std::string t = doc->yaz();
    const std::string k = dxf::kulp_metni(doc->katmanlar().bul("K")->kulp());
    const size_t bas = t.find("  0\nLAYER\n  5\n" + k + "\n");
    const size_t son = t.find("  0\n", bas + 4);
    std::string kopya = t.substr(bas, son - bas);
    kopya.replace(kopya.find("\n" + k + "\n"), k.size() + 2, "\nFFF1\n");
    t.insert(son, kopya);
    auto r = dxf::Belge::kurtar_metinden(t);
    EXPECT_EQ(r.belge->kulp_ile("FFF1"), nullptr);
    const auto x = r.belge->model().varliklar().front()->xdata_al("ACAD");
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(dxf::deger_metin(x[0].deger), k);
}

TEST(Yabanci, TasimaGeriAlinincaEklenenTabloKalmaz) {
    // A table-less R12 drawing: the move and its undo leave the drawing as opened.
    const auto yol = yaz("tablosuz.dxf", R12_SIRA);
    auto b = Belge::ac(yol.string());
    const std::string once = b->doc->yaz();
    auto [t, h] = b->donustur(model_kulplari(*b), dxf::Matris44::z_donme(0.3) * dxf::Matris44::oteleme(1, 2));
    EXPECT_EQ(t.size(), 1u);
    b->geri_al();
    EXPECT_EQ(b->doc->yaz(), once);
}

TEST(Yabanci, OlcuKopyasiKendiResminiCizer) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    auto b = Belge::ac((fikstur_klasoru() / "olcu.dxf").string());
    const std::string once = b->doc->yaz();
    std::string h;
    for (const auto& v : b->doc->model().varliklar())
        if (v->tur() == "DIMENSION" && h.empty()) h = dxf::kulp_metni(v->kulp());
    auto asil = b->kulp(h);
    const std::string asil_blok = asil->geometri_blogu();
    auto ilk_nokta = [&](const std::string& blok) {
        for (const auto& v : b->doc->blok(blok)->varliklar())
            if (v->tur() == "POINT") return v->nokta("location");
        return dxf::Vek3{1e9, 0, 0};
    };
    const dxf::Vek3 p0 = ilk_nokta(asil_blok);
    auto [k, f] = b->donustur({h}, dxf::Matris44::oteleme(0, 20), true);
    ASSERT_EQ(k.size(), 1u);
    auto kopya = b->kulp(k[0]);
    const std::string kopya_blok = kopya->geometri_blogu();
    EXPECT_NE(kopya_blok, asil_blok);
    EXPECT_TRUE(ilk_nokta(kopya_blok).yakin(p0 + dxf::Vek3{0, 20, 0}));
    EXPECT_TRUE(ilk_nokta(asil_blok).yakin(p0));
    // Undo takes the copy and its block away; redo brings both back.
    b->geri_al();
    EXPECT_EQ(b->doc->blok(kopya_blok), nullptr);
    // Handles once given are not given again: only the seed moved on.
    auto tohumsuz = [](std::string t) {
        const size_t i = t.find("$HANDSEED\n  5\n");
        return t.erase(i, t.find('\n', i + 14) - i);
    };
    EXPECT_EQ(tohumsuz(b->doc->yaz()), tohumsuz(once));
    b->yinele();
    ASSERT_NE(b->doc->blok(kopya_blok), nullptr);
    EXPECT_TRUE(ilk_nokta(kopya_blok).yakin(p0 + dxf::Vek3{0, 20, 0}));
    const auto cikti = belge_test::yeni_klasor("olcu_kopya") / "c.dxf";
    b->kopya_yaz(cikti.string());
    EXPECT_EQ(belge_test::ezdxf_denetle(cikti), "");
}

TEST(Yabanci, R12EtiketliCizimdekiNesnelerKalir) {
    const auto yol = yaz("r12_nesne.dxf", satirlar("0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|0|ENDSEC|"
                                                   "0|SECTION|2|ENTITIES|0|LINE|8|0|10|0.0|20|0.0|11|1.0|21|1.0|0|ENDSEC|"
                                                   "0|SECTION|2|OBJECTS|0|DICTIONARY|5|C|100|AcDbDictionary|3|YABANCI|350|D|"
                                                   "0|XRECORD|5|D|330|C|100|AcDbXrecord|280|1|1|veri|0|ENDSEC|0|EOF"));
    auto d = dxf::Belge::oku(yol);
    EXPECT_EQ(d->surum(), dxf::R2000);
    auto* x = d->kulp_ile("D");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->sahip(), 0xCu);
    ASSERT_EQ(x->xrecord_icerik().size(), 1u);
    const auto cikti = yol.parent_path() / "cikti.dxf";
    d->kaydet(cikti);
    if (belge_test::ezdxf_var()) EXPECT_EQ(belge_test::ezdxf_denetle(cikti), "");
}

TEST(Yabanci, ElYapimiFiksturlerTasinipGeriAlinir) {
    // Every hand-made form: opened (recovering where it must), saved for the
    // outside reader, moved and turned, and undone to the very tags.
    auto kodlu = [](const char* sayfa, const char* bayt) {
        return satirlar(std::string("0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|9|$DWGCODEPAGE|3|") + sayfa +
                        "|0|ENDSEC|0|SECTION|2|ENTITIES|0|TEXT|8|0|10|1.0|20|2.0|30|0.0|40|2.5|50|10.0|1|" + bayt +
                        "|0|ENDSEC|0|EOF");
    };
    std::string cr = R12_SIRA;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    struct Fikstur {
        std::string ad, veri, bayt;  // bayt: text that must come back in the file's own code page
    };
    const std::vector<Fikstur> fiksturler = {
        {"sira", R12_SIRA, ""},
        {"eksik_y", EKSIK_Y, ""},
        {"bom", "\xEF\xBB\xBF" + R12_SIRA, ""},
        {"cr", cr, ""},
        {"openscad", R12_ETIKETSIZ, ""},
        {"dos850", kodlu("DOS850", "\x82\x86"), "\n\x82\x86\n"},  // é å (Turkish letters would turn it to ANSI_1254)
        {"mac", kodlu("MAC-ROMAN", "\x8E\x80"), "\n\x8E\x80\n"},
        {"sjis", kodlu("ANSI_932", "\x93\xFA\x96\x7B"), "\n\x93\xFA\x96\x7B\n"},
    };
    for (const auto& f : fiksturler) {
        SCOPED_TRACE(f.ad);
        const auto yol = yaz(f.ad + ".dxf", f.veri);
        auto b = Belge::ac(yol.string());
        const auto ilk = yol.parent_path() / "ilk.dxf";
        b->kopya_yaz(ilk.string());
        if (belge_test::ezdxf_var()) EXPECT_EQ(belge_test::ezdxf_denetle(ilk), "");
        if (!f.bayt.empty()) EXPECT_NE(belge_test::dosya_oku(ilk).find(f.bayt), std::string::npos);
        const std::string once = b->doc->yaz();
        auto [t, h] = b->donustur(model_kulplari(*b), dxf::Matris44::z_donme(0.7) * dxf::Matris44::oteleme(3, -2));
        EXPECT_TRUE(h.empty()) << h.front().neden;
        b->geri_al();
        EXPECT_EQ(b->doc->yaz(), once);
    }
}
