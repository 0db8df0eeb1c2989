// The panel STEP file read back by OpenCASCADE into an XDE document: one
// assembly whose components are the written boxes, each with its volume,
// place, name and colour.
#include "dv/ornek.h"
#include "dv/step3b.h"

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace dv::step3b;

namespace {

std::string ad_of(const TDF_Label& l) {
    Handle(TDataStd_Name) ad;
    if (!l.FindAttribute(TDataStd_Name::GetID(), ad)) return {};
    TCollection_AsciiString a(ad->Get());
    return a.ToCString();
}

}  // namespace

TEST(StepOcct, OrnekPanoXdeBelgesi) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The example schematic with a standard 600 × 800 plate, its devices arranged on the rails.
    dv::model::Proje p = dv::ornek::ornek_proje();
    const auto no = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"),
                                 std::pair{dv::model::Deger(600), dv::model::Deger(800)});
    p.pano_diz(no);
    const QString yol = tmp.filePath(QStringLiteral("pano.step"));
    const auto liste = parcalar(p, no);
    const Ozet o = yaz(p, no, yol);
    ASSERT_EQ(static_cast<std::size_t>(o.parca), liste.size());

    Handle(TDocStd_Document) belge;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", belge);
    STEPCAFControl_Reader okuyucu;
    okuyucu.SetColorMode(true);
    okuyucu.SetNameMode(true);
    ASSERT_EQ(okuyucu.ReadFile(yol.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE(okuyucu.Transfer(belge));

    Handle(XCAFDoc_ShapeTool) sekiller = XCAFDoc_DocumentTool::ShapeTool(belge->Main());
    Handle(XCAFDoc_ColorTool) renkler = XCAFDoc_DocumentTool::ColorTool(belge->Main());
    TDF_LabelSequence kokler;
    sekiller->GetFreeShapes(kokler);
    ASSERT_EQ(kokler.Length(), 1);
    const TDF_Label kok = kokler.Value(1);
    EXPECT_TRUE(sekiller->IsAssembly(kok));
    EXPECT_EQ(ad_of(kok), "PANO_" + std::to_string(no));

    TDF_LabelSequence bilesenler;
    XCAFDoc_ShapeTool::GetComponents(kok, bilesenler);
    ASSERT_EQ(static_cast<std::size_t>(bilesenler.Length()), liste.size());

    std::map<std::string, const ParcaKaydi*> adla;
    for (const auto& x : liste) adla[x.ad.toStdString()] = &x;
    int kati_sayisi = 0;
    for (int i = 1; i <= bilesenler.Length(); ++i) {
        const TDF_Label b = bilesenler.Value(i);
        TDF_Label asil;
        ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(b, asil));
        const std::string ad = ad_of(asil);
        ASSERT_TRUE(adla.count(ad)) << ad;
        const ParcaKaydi& beklenen = *adla[ad];

        const TopoDS_Shape sekil = XCAFDoc_ShapeTool::GetShape(asil);
        for (TopExp_Explorer e(sekil, TopAbs_SOLID); e.More(); e.Next()) ++kati_sayisi;
        GProp_GProps hacim;
        BRepGProp::VolumeProperties(sekil, hacim);
        const double v = beklenen.olcu[0] * beklenen.olcu[1] * beklenen.olcu[2];
        EXPECT_NEAR(hacim.Mass(), v, v * 1e-9) << ad;

        const gp_Trsf t = XCAFDoc_ShapeTool::GetLocation(b).Transformation();
        EXPECT_NEAR(t.TranslationPart().X(), beklenen.konum[0], 1e-6) << ad;
        EXPECT_NEAR(t.TranslationPart().Y(), beklenen.konum[1], 1e-6) << ad;
        EXPECT_NEAR(t.TranslationPart().Z(), beklenen.konum[2], 1e-6) << ad;

        Quantity_Color renk;
        bool var = renkler->GetColor(sekil, XCAFDoc_ColorSurf, renk);
        for (TopExp_Explorer e(sekil, TopAbs_SOLID); !var && e.More(); e.Next())
            var = renkler->GetColor(e.Current(), XCAFDoc_ColorSurf, renk);
        ASSERT_TRUE(var) << ad;
        Uclu rgb{};
        for (const auto& r : RENKLER)
            if (beklenen.tur.toStdString() == r.tur) rgb = r.rgb;
        // The reader hands colours back in linear RGB; compare in sRGB.
        double r, g, bl;
        renk.Values(r, g, bl, Quantity_TOC_sRGB);
        EXPECT_NEAR(r, rgb[0], 1e-3) << ad;
        EXPECT_NEAR(g, rgb[1], 1e-3) << ad;
        EXPECT_NEAR(bl, rgb[2], 1e-3) << ad;
    }
    EXPECT_EQ(kati_sayisi, o.parca);
}
