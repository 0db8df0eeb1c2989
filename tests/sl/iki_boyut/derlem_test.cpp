// A corpus made by ezdxf in every DXF version and a spread of code pages: each
// drawing is read, written back the same in ezdxf's view, moved and undone to the
// very tags it had; LibreCAD, where installed, draws our copy pixel for pixel.
#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <sstream>

#include "sl/dxf/belge.h"
#include "sl/iki_boyut/belge.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
namespace fs = std::filesystem;

namespace {

std::pair<int, std::string> calistir(const std::string& komut) {
    std::string cikti;
    FILE* p = popen((komut + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char t[4096];
    size_t n;
    while ((n = fread(t, 1, sizeof t, p)) > 0) cikti.append(t, n);
    return {pclose(p), cikti};
}

// ezdxf's view of two drawings: every entity, table entry, block and object as
// ezdxf would write it. R12 files carry no handles for what ezdxf makes itself,
// so there layouts, blocks and tables are compared by name and position.
const char* GORUS = R"PY(
import sys, logging, ezdxf
logging.disable(logging.WARNING)
from ezdxf.lldxf.tagwriter import TagCollector
def etiketler(d, e, r12):
    tc = TagCollector(dxfversion=d.dxfversion)
    e.export_dxf(tc)
    return [t for t in tc.tags if not (r12 and t[0] in (5, 105, 330))]
def gorus(p):
    d = ezdxf.readfile(p)
    if d.audit().has_errors:
        return None
    if d.dxfversion != 'AC1009':
        return {e.dxf.handle: etiketler(d, e, False) for e in d.entitydb.values()}
    r = {}
    for b in d.blocks:
        r['blok ' + b.name] = [etiketler(d, e, True) for e in b]
    for t in (d.layers, d.linetypes, d.styles, d.dimstyles):
        for e in t:
            r['girdi ' + e.dxftype() + ' ' + e.dxf.name] = etiketler(d, e, True)
    return r
hata = []
a = sys.argv[1:]
for asil, bizim in zip(a[0::2], a[1::2]):
    A, B = gorus(asil), gorus(bizim)
    if B is None:
        hata.append(bizim + ': denetim hatası'); continue
    fark = sorted(k for k in set(A) | set(B) if A.get(k) != B.get(k))
    if fark:
        hata.append(bizim + ': ' + ', '.join(fark[:5]))
print('TAMAM' if not hata else '\n'.join(hata))
)PY";

}  // namespace

TEST(Derlem, EzdxfSurumleriVeKodSayfalari) {
    if (!belge_test::ezdxf_var()) GTEST_SKIP() << "python3-ezdxf yok";
    const fs::path k = belge_test::yeni_klasor("derlem");
    auto [kod, liste] = calistir(belge_test::python() + " '" + std::string(TD_KAYNAK_KOKU) +
                                 "/tests/sl/iki_boyut/derlem_uret.py' '" + k.string() + "'");
    ASSERT_EQ(kod, 0) << liste;
    std::vector<std::string> adlar;
    std::istringstream s(liste);
    for (std::string ad; std::getline(s, ad);)
        if (ad.ends_with(".dxf")) adlar.push_back(ad);
    ASSERT_GE(adlar.size(), 13u);

    std::string ciftler;
    const dxf::Matris44 m = dxf::Matris44::z_donme(std::numbers::pi / 6) * dxf::Matris44::oteleme(5, 3);
    for (const auto& ad : adlar) {
        SCOPED_TRACE(ad);
        const fs::path asil = k / ad, bizim = k / ("bizim_" + ad);
        ASSERT_NO_THROW(dxf::Belge::oku(asil));
        auto b = Belge::ac(asil.string());
        EXPECT_TRUE(b->uyarilar.empty()) << b->uyarilar.front();
        b->kopya_yaz(bizim.string());
        ciftler += " '" + asil.string() + "' '" + bizim.string() + "'";
        const std::string once = b->doc->yaz();
        std::vector<std::string> kulplar;
        for (const auto& v : b->doc->model().varliklar()) kulplar.push_back(dxf::kulp_metni(v->kulp()));
        auto [tasinan, hatalar] = b->donustur(kulplar, m);
        std::set<std::string> red;
        for (const auto& h : hatalar) red.insert(h.tur + " " + h.neden);
        // A multileader takes shifts only; everything else turns.
        for (const auto& r : red) EXPECT_EQ(r.rfind("MULTILEADER ", 0), 0u) << r;
        const fs::path tasinmis = k / ("tasinmis_" + ad);
        b->kopya_yaz(tasinmis.string());
        EXPECT_EQ(belge_test::ezdxf_denetle(tasinmis), "");
        b->geri_al();
        EXPECT_EQ(b->doc->yaz(), once);
    }
    const auto yol = k / "gorus.py";
    belge_test::dosya_yaz(yol, GORUS);
    auto [gk, gorus] = calistir(belge_test::python() + " '" + yol.string() + "'" + ciftler);
    EXPECT_NE(gorus.find("TAMAM"), std::string::npos) << gorus;

    // LibreCAD draws R12 drawings to PDF headless; larger ones it draws empty or
    // unbounded here, so those stay with the ezdxf check.
    if (calistir("command -v librecad").first != 0 || calistir("command -v pdftoppm").first != 0) return;
    for (const auto& ad : adlar) {
        if (ad.find("_R12_") == std::string::npos) continue;
        const fs::path pdf = belge_test::yeni_klasor("derlem_pdf");
        const std::string asil = (k / ad).string(), bizim = (k / ("bizim_" + ad)).string();
        // Its settings go to the test's own folder, not the home folder; Qt
        // takes a runtime folder only when no one else may enter it.
        const fs::path calisma = pdf / "calisma";
        fs::create_directory(calisma);
        fs::permissions(calisma, fs::perms::owner_all, fs::perm_options::replace);
        const std::string ev = "HOME='" + pdf.string() + "' XDG_CONFIG_HOME='" + pdf.string() + "' XDG_RUNTIME_DIR='" +
                               calisma.string() + "' ";
        auto [lk, lc] = calistir(ev + "QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -t '" + pdf.string() +
                                 "' '" + asil + "' '" + bizim + "'");
        ASSERT_EQ(lk, 0) << lc;
        const std::string kok = ad.substr(0, ad.size() - 4);
        calistir("pdftoppm -r 40 -png '" + (pdf / (kok + ".pdf")).string() + "' '" + (pdf / "a").string() + "'");
        calistir("pdftoppm -r 40 -png '" + (pdf / ("bizim_" + kok + ".pdf")).string() + "' '" + (pdf / "b").string() +
                 "'");
        const std::string a = belge_test::dosya_oku(pdf / "a-1.png"), b = belge_test::dosya_oku(pdf / "b-1.png");
        EXPECT_FALSE(a.empty()) << ad;
        EXPECT_EQ(a, b) << ad << ": LibreCAD çizimi farklı";
    }
}
