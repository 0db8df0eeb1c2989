// Attribute tables of the entity, table-entry and object types, as data.
#include <unordered_map>

#include "sl/dxf/etiket.h"
#include "sl/dxf/varlik.h"
#include "tesmar_ortak/son_bulunan.h"

namespace sl::dxf {

namespace {

using T = OzTipi;

bool renk(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= 0 && v <= 257;
}
bool katman_rengi(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= -257 && v <= 257;
}
bool kalinlik(const Deger& d) {
    static constexpr int gecerli[] = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53,
                                      60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const int64_t v = deger_tam(d);
    for (int g : gecerli)
        if (g == v) return true;
    return false;
}
bool pozitif(const Deger& d) { return deger_sayi(d) > 0; }
bool negatif_degil(const Deger& d) { return deger_sayi(d) >= 0; }
bool gercek_renk(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= 0 && v <= 0xFFFFFF;
}
bool sifir_degil(const Deger& d) { return deger_nokta(d).uzunluk() > 0; }
bool yatay_hiza(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= 0 && v <= 5;
}
bool dikey_hiza(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= 0 && v <= 3;
}
bool baglanti(const Deger& d) {
    const int64_t v = deger_tam(d);
    return v >= 1 && v <= 9;
}
bool ad_gecerli(const Deger& d) {
    const std::string& s = deger_metin(d);
    if (s.empty()) return false;
    // A leading "*" marks the names the program keeps (*Active, *Model_Space).
    for (char c : s.substr(s[0] == '*' ? 1 : 0))
        if (std::string_view("<>/\\\":;?*|=`").find(c) != std::string_view::npos) return false;
    return true;
}

OzTanimi O(const char* ad, int kod, OzTipi t, int alt, std::optional<Deger> v = std::nullopt,
           const char* ms = R12, bool (*d)(const Deger&) = nullptr) {
    return OzTanimi{ad, kod, t, alt, std::move(v), ms, d};
}

const Vek3 Z{0, 0, 1};
const Vek3 S{0, 0, 0};

// Attributes of AcDbEntity shared by all graphical entities (subclass 0).
void ortak(std::vector<OzTanimi>& v) {
    v.push_back(O("layer", 8, T::Metin, 0, std::string("0"), R12, ad_gecerli));
    v.push_back(O("linetype", 6, T::Metin, 0, std::string("BYLAYER")));
    v.push_back(O("color", 62, T::Tam, 0, int64_t{256}, R12, renk));
    v.push_back(O("paperspace", 67, T::Tam, 0, int64_t{0}));
    v.push_back(O("lineweight", 370, T::Tam, 0, int64_t{-1}, R2000, kalinlik));
    v.push_back(O("ltscale", 48, T::Ondalik, 0, 1.0, R2000, pozitif));
    v.push_back(O("invisible", 60, T::Tam, 0, int64_t{0}, R2000));
    v.push_back(O("true_color", 420, T::Tam, 0, std::nullopt, R2004, gercek_renk));
    v.push_back(O("color_name", 430, T::Metin, 0, std::nullopt, R2004));
    v.push_back(O("transparency", 440, T::Tam, 0, std::nullopt, R2004));
    v.push_back(O("plotstyle_handle", 390, T::Kulp, 0, std::nullopt, R2000));
    v.push_back(O("material_handle", 347, T::Kulp, 0, std::nullopt, R2007));
    v.push_back(O("visualstyle_handle", 348, T::Kulp, 0, std::nullopt, R2010));
    v.push_back(O("shadow_mode", 284, T::Tam, 0, std::nullopt, R2007));
}

TurTanimi varlik(const char* tur, std::vector<std::string> alt, std::vector<OzTanimi> oz, bool kopya = true) {
    TurTanimi t;
    t.tur = tur;
    t.alt_siniflar = {"AcDbEntity"};
    for (auto& a : alt) t.alt_siniflar.push_back(a);
    ortak(t.oz);
    for (auto& o : oz) t.oz.push_back(std::move(o));
    t.kopyalanabilir = kopya;
    return t;
}

TurTanimi tablo_girdisi(const char* tur, const char* alt, std::vector<OzTanimi> oz) {
    TurTanimi t;
    t.tur = tur;
    t.alt_siniflar = {"AcDbSymbolTableRecord", alt};
    t.oz.push_back(O("name", 2, T::Metin, 1, std::nullopt, R12, ad_gecerli));
    t.oz.push_back(O("flags", 70, T::Tam, 1, int64_t{0}));
    for (auto& o : oz) t.oz.push_back(std::move(o));
    return t;
}

std::vector<OzTanimi> yazi_ozellikleri() {
    return {O("thickness", 39, T::Ondalik, 1, 0.0),
            O("insert", 10, T::Nokta3, 1, S),
            O("height", 40, T::Ondalik, 1, 2.5, R12, pozitif),
            O("text", 1, T::Metin, 1, std::string()),
            O("rotation", 50, T::Ondalik, 1, 0.0),
            O("width", 41, T::Ondalik, 1, 1.0, R12, pozitif),
            O("oblique", 51, T::Ondalik, 1, 0.0),
            O("style", 7, T::Metin, 1, std::string("Standard")),
            O("text_generation_flag", 71, T::Tam, 1, int64_t{0}),
            O("halign", 72, T::Tam, 1, int64_t{0}, R12, yatay_hiza),
            O("align_point", 11, T::Nokta3, 1),
            O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)};
}

// Dimension style variables (name, code, type).
struct OlcuDegiskeni {
    const char* ad;
    int kod;
    OzTipi tip;
};
constexpr OlcuDegiskeni OLCU_DEGISKENLERI[] = {
    {"dimpost", 3, T::Metin},    {"dimapost", 4, T::Metin},   {"dimblk_name", 5, T::Metin},
    {"dimblk1_name", 6, T::Metin}, {"dimblk2_name", 7, T::Metin}, {"dimscale", 40, T::Ondalik},
    {"dimasz", 41, T::Ondalik},  {"dimexo", 42, T::Ondalik},  {"dimdli", 43, T::Ondalik},
    {"dimexe", 44, T::Ondalik},  {"dimrnd", 45, T::Ondalik},  {"dimdle", 46, T::Ondalik},
    {"dimtp", 47, T::Ondalik},   {"dimtm", 48, T::Ondalik},   {"dimfxl", 49, T::Ondalik},
    {"dimjogang", 50, T::Ondalik}, {"dimtfill", 69, T::Tam},  {"dimtfillclr", 70, T::Tam},
    {"dimtol", 71, T::Tam},      {"dimlim", 72, T::Tam},      {"dimtih", 73, T::Tam},
    {"dimtoh", 74, T::Tam},      {"dimse1", 75, T::Tam},      {"dimse2", 76, T::Tam},
    {"dimtad", 77, T::Tam},      {"dimzin", 78, T::Tam},      {"dimazin", 79, T::Tam},
    {"dimarcsym", 90, T::Tam},   {"dimtxt", 140, T::Ondalik}, {"dimcen", 141, T::Ondalik},
    {"dimtsz", 142, T::Ondalik}, {"dimaltf", 143, T::Ondalik}, {"dimlfac", 144, T::Ondalik},
    {"dimtvp", 145, T::Ondalik}, {"dimtfac", 146, T::Ondalik}, {"dimgap", 147, T::Ondalik},
    {"dimaltrnd", 148, T::Ondalik}, {"dimalt", 170, T::Tam},  {"dimaltd", 171, T::Tam},
    {"dimtofl", 172, T::Tam},    {"dimsah", 173, T::Tam},     {"dimtix", 174, T::Tam},
    {"dimsoxd", 175, T::Tam},    {"dimclrd", 176, T::Tam},    {"dimclre", 177, T::Tam},
    {"dimclrt", 178, T::Tam},    {"dimadec", 179, T::Tam},    {"dimunit", 270, T::Tam},
    {"dimdec", 271, T::Tam},     {"dimtdec", 272, T::Tam},    {"dimaltu", 273, T::Tam},
    {"dimalttd", 274, T::Tam},   {"dimaunit", 275, T::Tam},   {"dimfrac", 276, T::Tam},
    {"dimlunit", 277, T::Tam},   {"dimdsep", 278, T::Tam},    {"dimtmove", 279, T::Tam},
    {"dimjust", 280, T::Tam},    {"dimsd1", 281, T::Tam},     {"dimsd2", 282, T::Tam},
    {"dimtolj", 283, T::Tam},    {"dimtzin", 284, T::Tam},    {"dimaltz", 285, T::Tam},
    {"dimalttz", 286, T::Tam},   {"dimfit", 287, T::Tam},     {"dimupt", 288, T::Tam},
    {"dimatfit", 289, T::Tam},   {"dimfxlon", 290, T::Tam},   {"dimtxtdirection", 294, T::Tam},
    {"dimtxsty_handle", 340, T::Kulp}, {"dimldrblk_handle", 341, T::Kulp},
    {"dimblk_handle", 342, T::Kulp}, {"dimblk1_handle", 343, T::Kulp}, {"dimblk2_handle", 344, T::Kulp},
    {"dimltype_handle", 345, T::Kulp}, {"dimltex1_handle", 346, T::Kulp},
    {"dimltex2_handle", 347, T::Kulp}, {"dimlwd", 371, T::Tam}, {"dimlwe", 372, T::Tam},
    // By name, through the handles above (negative code: resolved by the entity).
    {"dimtxsty", -340, T::Metin}, {"dimblk", -342, T::Metin}, {"dimblk1", -343, T::Metin},
    {"dimblk2", -344, T::Metin}, {"dimldrblk", -341, T::Metin},
};

std::optional<Deger> olcu_varsayilani(std::string_view ad) {
    // Defaults of a drawing in millimetres.
    static const std::unordered_map<std::string_view, Deger> v = {
        {"dimscale", 1.0}, {"dimasz", 2.5}, {"dimexo", 0.625}, {"dimdli", 3.75}, {"dimexe", 1.25},
        {"dimrnd", 0.0}, {"dimdle", 0.0}, {"dimtp", 0.0}, {"dimtm", 0.0}, {"dimtxt", 2.5},
        {"dimcen", 2.5}, {"dimtsz", 0.0}, {"dimaltf", 25.4}, {"dimlfac", 1.0}, {"dimtvp", 0.0},
        {"dimtfac", 1.0}, {"dimgap", 0.625}, {"dimtol", int64_t{0}}, {"dimlim", int64_t{0}},
        {"dimtih", int64_t{0}}, {"dimtoh", int64_t{0}}, {"dimse1", int64_t{0}}, {"dimse2", int64_t{0}},
        {"dimtad", int64_t{1}}, {"dimzin", int64_t{8}}, {"dimazin", int64_t{0}}, {"dimalt", int64_t{0}},
        {"dimaltd", int64_t{3}}, {"dimtofl", int64_t{1}}, {"dimsah", int64_t{0}}, {"dimtix", int64_t{0}},
        {"dimsoxd", int64_t{0}}, {"dimclrd", int64_t{0}}, {"dimclre", int64_t{0}}, {"dimclrt", int64_t{0}},
        {"dimadec", int64_t{0}}, {"dimunit", int64_t{2}}, {"dimdec", int64_t{2}}, {"dimtdec", int64_t{2}},
        {"dimaltu", int64_t{2}}, {"dimalttd", int64_t{3}}, {"dimaunit", int64_t{0}}, {"dimfrac", int64_t{0}},
        {"dimlunit", int64_t{2}}, {"dimdsep", int64_t{44}}, {"dimtmove", int64_t{0}}, {"dimjust", int64_t{0}},
        {"dimsd1", int64_t{0}}, {"dimsd2", int64_t{0}}, {"dimtolj", int64_t{0}}, {"dimtzin", int64_t{8}},
        {"dimaltz", int64_t{0}}, {"dimalttz", int64_t{0}}, {"dimfit", int64_t{3}}, {"dimupt", int64_t{0}},
        {"dimatfit", int64_t{3}}, {"dimlwd", int64_t{-2}}, {"dimlwe", int64_t{-2}}, {"dimpost", std::string()},
        {"dimapost", std::string()}, {"dimtfill", int64_t{0}}, {"dimtfillclr", int64_t{0}},
        {"dimfxl", 1.0}, {"dimfxlon", int64_t{0}}, {"dimjogang", 0.785398163397}, {"dimarcsym", int64_t{0}},
        {"dimtxtdirection", int64_t{0}}, {"dimtxsty", std::string("Standard")}, {"dimblk", std::string()},
        {"dimblk1", std::string()}, {"dimblk2", std::string()}, {"dimldrblk", std::string()},
    };
    auto it = v.find(ad);
    if (it == v.end()) return std::nullopt;
    return it->second;
}

std::unordered_map<std::string, TurTanimi> tablolar_kur() {
    std::unordered_map<std::string, TurTanimi> m;
    auto koy = [&](TurTanimi t) { m.emplace(t.tur, std::move(t)); };

    koy(varlik("LINE", {"AcDbLine"},
               {O("thickness", 39, T::Ondalik, 1, 0.0), O("start", 10, T::Nokta3, 1, S),
                O("end", 11, T::Nokta3, 1, S), O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)}));
    koy(varlik("POINT", {"AcDbPoint"},
               {O("location", 10, T::Nokta3, 1, S), O("thickness", 39, T::Ondalik, 1, 0.0),
                O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil), O("angle", 50, T::Ondalik, 1, 0.0)}));
    koy(varlik("CIRCLE", {"AcDbCircle"},
               {O("thickness", 39, T::Ondalik, 1, 0.0), O("center", 10, T::Nokta3, 1, S),
                O("radius", 40, T::Ondalik, 1, 1.0, R12, pozitif),
                O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)}));
    koy(varlik("ARC", {"AcDbCircle", "AcDbArc"},
               {O("thickness", 39, T::Ondalik, 1, 0.0), O("center", 10, T::Nokta3, 1, S),
                O("radius", 40, T::Ondalik, 1, 1.0, R12, pozitif),
                O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil), O("start_angle", 50, T::Ondalik, 2, 0.0),
                O("end_angle", 51, T::Ondalik, 2, 360.0)}));
    koy(varlik("ELLIPSE", {"AcDbEllipse"},
               {O("center", 10, T::Nokta3, 1, S), O("major_axis", 11, T::Nokta3, 1, Vek3(1, 0, 0), R2000, sifir_degil),
                O("extrusion", 210, T::Nokta3, 1, Z, R2000, sifir_degil), O("ratio", 40, T::Ondalik, 1, 1.0, R2000, pozitif),
                O("start_param", 41, T::Ondalik, 1, 0.0), O("end_param", 42, T::Ondalik, 1, 6.283185307179586)}));
    koy(varlik("LWPOLYLINE", {"AcDbPolyline"},
               {O("count", 90, T::Tam, 1, int64_t{0}, R2000), O("flags", 70, T::Tam, 1, int64_t{0}),
                O("const_width", 43, T::Ondalik, 1, 0.0, R2000, negatif_degil),
                O("elevation", 38, T::Ondalik, 1, 0.0), O("thickness", 39, T::Ondalik, 1, 0.0),
                O("extrusion", 210, T::Nokta3, 1, Z, R2000, sifir_degil)}));
    {
        auto oz = yazi_ozellikleri();
        oz.push_back(O("valign", 73, T::Tam, 2, int64_t{0}, R12, dikey_hiza));
        koy(varlik("TEXT", {"AcDbText", "AcDbText"}, oz));
    }
    {
        auto oz = yazi_ozellikleri();
        oz.push_back(O("version", 280, T::Tam, 2, std::nullopt, R2010));
        oz.push_back(O("prompt", 3, T::Metin, 2, std::string()));
        oz.push_back(O("tag", 2, T::Metin, 2, std::string()));
        oz.push_back(O("flags", 70, T::Tam, 2, int64_t{0}));
        oz.push_back(O("field_length", 73, T::Tam, 2, int64_t{0}));
        oz.push_back(O("valign", 74, T::Tam, 2, int64_t{0}, R12, dikey_hiza));
        koy(varlik("ATTDEF", {"AcDbText", "AcDbAttributeDefinition"}, oz));
    }
    {
        auto oz = yazi_ozellikleri();
        oz.push_back(O("version", 280, T::Tam, 2, std::nullopt, R2010));
        oz.push_back(O("tag", 2, T::Metin, 2, std::string()));
        oz.push_back(O("flags", 70, T::Tam, 2, int64_t{0}));
        oz.push_back(O("field_length", 73, T::Tam, 2, int64_t{0}));
        oz.push_back(O("valign", 74, T::Tam, 2, int64_t{0}, R12, dikey_hiza));
        koy(varlik("ATTRIB", {"AcDbText", "AcDbAttribute"}, oz));
    }
    koy(varlik("MTEXT", {"AcDbMText"},
               {O("insert", 10, T::Nokta3, 1, S), O("char_height", 40, T::Ondalik, 1, 2.5, R2000, pozitif),
                O("width", 41, T::Ondalik, 1), O("defined_height", 46, T::Ondalik, 1, 0.0, R2007),
                O("attachment_point", 71, T::Tam, 1, int64_t{1}, R2000, baglanti),
                O("flow_direction", 72, T::Tam, 1, int64_t{1}), O("text", 1, T::Metin, 1, std::string()),
                O("style", 7, T::Metin, 1, std::string("Standard")),
                O("extrusion", 210, T::Nokta3, 1, Z, R2000, sifir_degil), O("text_direction", 11, T::Nokta3, 1),
                O("rect_width", 42, T::Ondalik, 1), O("rect_height", 43, T::Ondalik, 1),
                O("rotation", 50, T::Ondalik, 1, 0.0), O("line_spacing_style", 73, T::Tam, 1, int64_t{1}),
                O("line_spacing_factor", 44, T::Ondalik, 1, 1.0), O("bg_fill", 90, T::Tam, 1, int64_t{0}),
                O("box_fill_scale", 45, T::Ondalik, 1), O("bg_fill_color", 63, T::Tam, 1),
                O("bg_fill_true_color", 421, T::Tam, 1), O("bg_fill_transparency", 441, T::Tam, 1)}));
    koy(varlik("INSERT", {"AcDbBlockReference|AcDbMInsertBlock"},
               {O("attribs_follow", 66, T::Tam, 1, int64_t{0}), O("name", 2, T::Metin, 1),
                O("insert", 10, T::Nokta3, 1, S), O("xscale", 41, T::Ondalik, 1, 1.0),
                O("yscale", 42, T::Ondalik, 1, 1.0), O("zscale", 43, T::Ondalik, 1, 1.0),
                O("rotation", 50, T::Ondalik, 1, 0.0), O("column_count", 70, T::Tam, 1, int64_t{1}),
                O("row_count", 71, T::Tam, 1, int64_t{1}), O("column_spacing", 44, T::Ondalik, 1, 0.0),
                O("row_spacing", 45, T::Ondalik, 1, 0.0), O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)}));
    koy(varlik("SEQEND", {}, {}));
    koy(varlik("POLYLINE", {"AcDb2dPolyline|AcDb3dPolyline|AcDbPolyFaceMesh|AcDbPolygonMesh"},
               {O("elevation", 10, T::Nokta3, 1, S), O("thickness", 39, T::Ondalik, 1, 0.0),
                O("flags", 70, T::Tam, 1, int64_t{0}), O("default_start_width", 40, T::Ondalik, 1, 0.0),
                O("default_end_width", 41, T::Ondalik, 1, 0.0), O("m_count", 71, T::Tam, 1, int64_t{0}),
                O("n_count", 72, T::Tam, 1, int64_t{0}), O("m_smooth_density", 73, T::Tam, 1, int64_t{0}),
                O("n_smooth_density", 74, T::Tam, 1, int64_t{0}), O("smooth_type", 75, T::Tam, 1, int64_t{0}),
                O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)}));
    koy(varlik("VERTEX",
               {"AcDbVertex", "AcDb2dVertex|AcDb3dPolylineVertex|AcDbPolyFaceMeshVertex|AcDbPolygonMeshVertex|AcDbFaceRecord"},
               {O("location", 10, T::Nokta3, 2, S), O("start_width", 40, T::Ondalik, 2, 0.0),
                O("end_width", 41, T::Ondalik, 2, 0.0), O("bulge", 42, T::Ondalik, 2, 0.0),
                O("flags", 70, T::Tam, 2, int64_t{0}), O("tangent", 50, T::Ondalik, 2),
                O("vtx0", 71, T::Tam, 2), O("vtx1", 72, T::Tam, 2), O("vtx2", 73, T::Tam, 2),
                O("vtx3", 74, T::Tam, 2), O("vertex_identifier", 91, T::Tam, 2)}));
    for (const char* tur : {"SOLID", "TRACE"})
        koy(varlik(tur, {"AcDbTrace"},
                   {O("vtx0", 10, T::Nokta3, 1, S), O("vtx1", 11, T::Nokta3, 1, S), O("vtx2", 12, T::Nokta3, 1, S),
                    O("vtx3", 13, T::Nokta3, 1, S), O("thickness", 39, T::Ondalik, 1, 0.0),
                    O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil)}));
    koy(varlik("3DFACE", {"AcDbFace"},
               {O("vtx0", 10, T::Nokta3, 1, S), O("vtx1", 11, T::Nokta3, 1, S), O("vtx2", 12, T::Nokta3, 1, S),
                O("vtx3", 13, T::Nokta3, 1, S), O("invisible_edge", 70, T::Tam, 1, int64_t{0})}));
    koy(varlik("HATCH", {"AcDbHatch"},
               {O("elevation", 10, T::Nokta3, 1, S), O("extrusion", 210, T::Nokta3, 1, Z, R2000, sifir_degil),
                O("pattern_name", 2, T::Metin, 1, std::string("SOLID")), O("solid_fill", 70, T::Tam, 1, int64_t{1}),
                O("associative", 71, T::Tam, 1, int64_t{0}), O("hatch_style", 75, T::Tam, 1, int64_t{1}),
                O("pattern_type", 76, T::Tam, 1, int64_t{1}), O("pattern_angle", 52, T::Ondalik, 1, 0.0),
                O("pattern_scale", 41, T::Ondalik, 1, 1.0), O("pattern_double", 77, T::Tam, 1, int64_t{0}),
                O("pixel_size", 47, T::Ondalik, 1), O("n_seed_points", 98, T::Tam, 1, int64_t{0})}));
    koy(varlik("SPLINE", {"AcDbSpline"},
               {O("extrusion", 210, T::Nokta3, 1, Z, R2000, sifir_degil), O("flags", 70, T::Tam, 1, int64_t{0}),
                O("degree", 71, T::Tam, 1, int64_t{3}), O("n_knots", 72, T::Tam, 1, int64_t{0}),
                O("n_control_points", 73, T::Tam, 1, int64_t{0}), O("n_fit_points", 74, T::Tam, 1, int64_t{0}),
                O("knot_tolerance", 42, T::Ondalik, 1, 1e-10), O("control_point_tolerance", 43, T::Ondalik, 1, 1e-10),
                O("fit_tolerance", 44, T::Ondalik, 1, 1e-10), O("start_tangent", 12, T::Nokta3, 1),
                O("end_tangent", 13, T::Nokta3, 1)}));
    {
        const char* hiza = "AcDbAlignedDimension|AcDb3PointAngularDimension|AcDb2LineAngularDimension|AcDbOrdinateDimension|AcDbRadialDimension|AcDbDiametricDimension|AcDbArcDimension";
        koy(varlik("DIMENSION", {"AcDbDimension", hiza},
                   {O("version", 280, T::Tam, 1, std::nullopt, R2010), O("geometry", 2, T::Metin, 1),
                    O("dimstyle", 3, T::Metin, 1, std::string("Standard")), O("defpoint", 10, T::Nokta3, 1, S),
                    O("text_midpoint", 11, T::Nokta3, 1, S), O("insert", 12, T::Nokta3, 1),
                    O("dimtype", 70, T::Tam, 1, int64_t{0}), O("attachment_point", 71, T::Tam, 1, std::nullopt, R2000),
                    O("line_spacing_style", 72, T::Tam, 1, std::nullopt, R2000),
                    O("line_spacing_factor", 41, T::Ondalik, 1, std::nullopt, R2000),
                    O("actual_measurement", 42, T::Ondalik, 1, std::nullopt, R2000), O("text", 1, T::Metin, 1, std::string()),
                    O("oblique_angle", 52, T::Ondalik, 2, 0.0), O("text_rotation", 53, T::Ondalik, 1),
                    O("horizontal_direction", 51, T::Ondalik, 1), O("extrusion", 210, T::Nokta3, 1, Z, R12, sifir_degil),
                    O("defpoint2", 13, T::Nokta3, 2, S), O("defpoint3", 14, T::Nokta3, 2, S),
                    O("defpoint4", 15, T::Nokta3, 2, S), O("defpoint5", 16, T::Nokta3, 2, S),
                    O("angle", 50, T::Ondalik, 2, 0.0), O("leader_length", 40, T::Ondalik, 2)}));
    }
    koy(varlik("VIEWPORT", {"AcDbViewport"},
               {O("center", 10, T::Nokta3, 1, S), O("width", 40, T::Ondalik, 1, 1.0), O("height", 41, T::Ondalik, 1, 1.0),
                O("status", 68, T::Tam, 1, int64_t{0}), O("id", 69, T::Tam, 1, int64_t{2}),
                O("view_center_point", 12, T::Nokta2, 1, S), O("snap_base_point", 13, T::Nokta2, 1, S),
                O("snap_spacing", 14, T::Nokta2, 1, Vek3(10, 10)), O("grid_spacing", 15, T::Nokta2, 1, Vek3(10, 10)),
                O("view_direction_vector", 16, T::Nokta3, 1, Z), O("view_target_point", 17, T::Nokta3, 1, S),
                O("perspective_lens_length", 42, T::Ondalik, 1, 50.0), O("front_clip_plane_z_value", 43, T::Ondalik, 1, 0.0),
                O("back_clip_plane_z_value", 44, T::Ondalik, 1, 0.0), O("view_height", 45, T::Ondalik, 1, 1.0),
                O("snap_angle", 50, T::Ondalik, 1, 0.0), O("view_twist_angle", 51, T::Ondalik, 1, 0.0),
                O("circle_zoom", 72, T::Tam, 1, int64_t{100}), O("flags", 90, T::Tam, 1, int64_t{0}),
                O("clipping_boundary_handle", 340, T::Kulp, 1), O("plot_style_name", 1, T::Metin, 1),
                O("render_mode", 281, T::Tam, 1, int64_t{0}), O("ucs_per_viewport", 71, T::Tam, 1, int64_t{0}),
                O("ucs_icon", 74, T::Tam, 1, int64_t{0}), O("ucs_origin", 110, T::Nokta3, 1),
                O("ucs_x_axis", 111, T::Nokta3, 1), O("ucs_y_axis", 112, T::Nokta3, 1),
                O("ucs_handle", 345, T::Kulp, 1), O("ucs_base_handle", 346, T::Kulp, 1),
                O("ucs_ortho_type", 79, T::Tam, 1), O("elevation", 146, T::Ondalik, 1, 0.0),
                O("shade_plot_mode", 170, T::Tam, 1), O("grid_frequency", 61, T::Tam, 1)}));
    koy(varlik("LEADER", {"AcDbLeader"},
               {O("dimstyle", 3, T::Metin, 1, std::string("Standard")), O("has_arrowhead", 71, T::Tam, 1, int64_t{1}),
                O("path_type", 72, T::Tam, 1, int64_t{0}), O("annotation_type", 73, T::Tam, 1, int64_t{3}),
                O("hookline_direction", 74, T::Tam, 1, int64_t{1}), O("has_hookline", 75, T::Tam, 1, int64_t{1}),
                O("text_height", 40, T::Ondalik, 1, 1.0), O("text_width", 41, T::Ondalik, 1, 1.0),
                O("block_color", 77, T::Tam, 1, int64_t{7}), O("annotation_handle", 340, T::Kulp, 1),
                O("normal_vector", 210, T::Nokta3, 1, Z), O("horizontal_direction", 211, T::Nokta3, 1, Vek3(1, 0, 0)),
                O("leader_offset_block_ref", 212, T::Nokta3, 1, S),
                O("leader_offset_annotation_placement", 213, T::Nokta3, 1, S)}));
    for (const char* tur : {"ACAD_PROXY_ENTITY", "OLE2FRAME", "OLEFRAME"}) koy(varlik(tur, {}, {}, false));

    // Blocks
    koy(varlik("BLOCK", {"AcDbBlockBegin"},
               {O("name", 2, T::Metin, 1), O("flags", 70, T::Tam, 1, int64_t{0}), O("base_point", 10, T::Nokta3, 1, S),
                O("name2", 3, T::Metin, 1), O("xref_path", 1, T::Metin, 1, std::string()),
                O("description", 4, T::Metin, 1)}));
    koy(varlik("ENDBLK", {"AcDbBlockEnd"}, {}));

    // Table entries
    koy(tablo_girdisi("LAYER", "AcDbLayerTableRecord",
                      {O("color", 62, T::Tam, 1, int64_t{7}, R12, katman_rengi),
                       O("true_color", 420, T::Tam, 1, std::nullopt, R2004, gercek_renk),
                       O("linetype", 6, T::Metin, 1, std::string("Continuous")),
                       O("plot", 290, T::Tam, 1, int64_t{1}, R2000),
                       O("lineweight", 370, T::Tam, 1, int64_t{-3}, R2000, kalinlik),
                       O("plotstyle_handle", 390, T::Kulp, 1, std::nullopt, R2000),
                       O("material_handle", 347, T::Kulp, 1, std::nullopt, R2007),
                       O("unknown1", 348, T::Kulp, 1, std::nullopt, R2007)}));
    koy(tablo_girdisi("LTYPE", "AcDbLinetypeTableRecord",
                      {O("description", 3, T::Metin, 1, std::string()), O("alignment", 72, T::Tam, 1, int64_t{65}),
                       O("items", 73, T::Tam, 1, int64_t{0}), O("total_pattern_length", 40, T::Ondalik, 1, 0.0)}));
    koy(tablo_girdisi("STYLE", "AcDbTextStyleTableRecord",
                      {O("height", 40, T::Ondalik, 1, 0.0, R12, negatif_degil), O("width", 41, T::Ondalik, 1, 1.0, R12, pozitif),
                       O("oblique", 50, T::Ondalik, 1, 0.0), O("generation_flags", 71, T::Tam, 1, int64_t{0}),
                       O("last_height", 42, T::Ondalik, 1, 2.5), O("font", 3, T::Metin, 1, std::string("txt")),
                       O("bigfont", 4, T::Metin, 1, std::string())}));
    {
        auto t = tablo_girdisi("DIMSTYLE", "AcDbDimStyleTableRecord", {});
        for (const auto& d : OLCU_DEGISKENLERI)
            t.oz.push_back(O(d.ad, d.kod, d.tip, 1, olcu_varsayilani(d.ad),
                             d.kod >= 271 || d.kod < -300 ? R2000 : R12));
        koy(std::move(t));
    }
    koy(tablo_girdisi("APPID", "AcDbRegAppTableRecord", {}));
    koy(tablo_girdisi("BLOCK_RECORD", "AcDbBlockTableRecord",
                      {O("layout", 340, T::Kulp, 1, std::string("0")), O("units", 70, T::Tam, 1, int64_t{0}),
                       O("explode", 280, T::Tam, 1, int64_t{1}), O("scale", 281, T::Tam, 1, int64_t{0})}));
    koy(tablo_girdisi("VPORT", "AcDbViewportTableRecord",
                      {O("lower_left", 10, T::Nokta2, 1, S), O("upper_right", 11, T::Nokta2, 1, Vek3(1, 1)),
                       O("center", 12, T::Nokta2, 1, S), O("snap_base", 13, T::Nokta2, 1, S),
                       O("snap_spacing", 14, T::Nokta2, 1, Vek3(10, 10)), O("grid_spacing", 15, T::Nokta2, 1, Vek3(10, 10)),
                       O("direction_point", 16, T::Nokta3, 1, Z), O("target_point", 17, T::Nokta3, 1, S),
                       O("height", 40, T::Ondalik, 1, 1000.0), O("aspect_ratio", 41, T::Ondalik, 1, 1.34),
                       O("focal_length", 42, T::Ondalik, 1, 50.0), O("front_clipping", 43, T::Ondalik, 1, 0.0),
                       O("back_clipping", 44, T::Ondalik, 1, 0.0), O("snap_rotation", 50, T::Ondalik, 1, 0.0),
                       O("view_twist", 51, T::Ondalik, 1, 0.0), O("view_mode", 71, T::Tam, 1, int64_t{0}),
                       O("circle_sides", 72, T::Tam, 1, int64_t{1000})}));
    koy(tablo_girdisi("VIEW", "AcDbViewTableRecord",
                      {O("height", 40, T::Ondalik, 1, 1.0), O("center", 10, T::Nokta2, 1, S), O("width", 41, T::Ondalik, 1, 1.0),
                       O("direction", 11, T::Nokta3, 1, Z), O("target", 12, T::Nokta3, 1, S),
                       O("focal_length", 42, T::Ondalik, 1, 50.0), O("view_twist", 50, T::Ondalik, 1, 0.0),
                       O("view_mode", 71, T::Tam, 1, int64_t{0})}));
    koy(tablo_girdisi("UCS", "AcDbUCSTableRecord",
                      {O("origin", 10, T::Nokta3, 1, S), O("ux", 11, T::Nokta3, 1, Vek3(1, 0, 0)),
                       O("uy", 12, T::Nokta3, 1, Vek3(0, 1, 0))}));

    // Objects
    {
        TurTanimi t;
        t.tur = "DICTIONARY";
        t.alt_siniflar = {"AcDbDictionary"};
        t.oz = {O("hard_owned", 280, T::Tam, 0, int64_t{0}), O("cloning", 281, T::Tam, 0, int64_t{1})};
        koy(t);
        t.tur = "ACDBDICTIONARYWDFLT";
        t.alt_siniflar = {"AcDbDictionary", "AcDbDictionaryWithDefault"};
        t.oz.push_back(O("default", 340, T::Kulp, 1));
        koy(t);
    }
    {
        TurTanimi t;
        t.tur = "XRECORD";
        t.alt_siniflar = {"AcDbXrecord"};
        t.oz = {O("cloning", 280, T::Tam, 0, int64_t{1})};
        koy(t);
        t.tur = "ACDBPLACEHOLDER";
        t.alt_siniflar = {};
        t.oz = {};
        koy(t);
    }
    std::vector<OzTanimi> cizim = {
        O("page_setup_name", 1, T::Metin, 0, std::string()), O("plot_configuration_file", 2, T::Metin, 0, std::string("Adobe PDF")),
        O("paper_size", 4, T::Metin, 0, std::string("A3")), O("plot_view_name", 6, T::Metin, 0, std::string()),
        O("left_margin", 40, T::Ondalik, 0, 7.5), O("bottom_margin", 41, T::Ondalik, 0, 20.0),
        O("right_margin", 42, T::Ondalik, 0, 7.5), O("top_margin", 43, T::Ondalik, 0, 20.0),
        O("paper_width", 44, T::Ondalik, 0, 420.0), O("paper_height", 45, T::Ondalik, 0, 297.0),
        O("plot_origin_x_offset", 46, T::Ondalik, 0, 0.0), O("plot_origin_y_offset", 47, T::Ondalik, 0, 0.0),
        O("plot_window_x1", 48, T::Ondalik, 0, 0.0), O("plot_window_y1", 49, T::Ondalik, 0, 0.0),
        O("plot_window_x2", 140, T::Ondalik, 0, 0.0), O("plot_window_y2", 141, T::Ondalik, 0, 0.0),
        O("scale_numerator", 142, T::Ondalik, 0, 1.0), O("scale_denominator", 143, T::Ondalik, 0, 1.0),
        O("plot_layout_flags", 70, T::Tam, 0, int64_t{688}), O("plot_paper_units", 72, T::Tam, 0, int64_t{1}),
        O("plot_rotation", 73, T::Tam, 0, int64_t{0}), O("plot_type", 74, T::Tam, 0, int64_t{5}),
        O("current_style_sheet", 7, T::Metin, 0, std::string()), O("standard_scale_type", 75, T::Tam, 0, int64_t{16}),
        O("shade_plot_mode", 76, T::Tam, 0, int64_t{0}), O("shade_plot_resolution_level", 77, T::Tam, 0, int64_t{2}),
        O("shade_plot_custom_dpi", 78, T::Tam, 0, int64_t{300}), O("scale_factor", 147, T::Ondalik, 0, 1.0),
        O("paper_image_origin_x", 148, T::Ondalik, 0, 0.0), O("paper_image_origin_y", 149, T::Ondalik, 0, 0.0),
        O("shade_plot_handle", 333, T::Kulp, 0)};
    {
        TurTanimi t;
        t.tur = "PLOTSETTINGS";
        t.alt_siniflar = {"AcDbPlotSettings"};
        t.oz = cizim;
        koy(t);
        t.tur = "LAYOUT";
        t.alt_siniflar = {"AcDbPlotSettings", "AcDbLayout"};
        for (auto o : std::vector<OzTanimi>{
                 O("name", 1, T::Metin, 1, std::string("Layoutname")), O("layout_flags", 70, T::Tam, 1, int64_t{1}),
                 O("taborder", 71, T::Tam, 1, int64_t{1}), O("limmin", 10, T::Nokta2, 1, S),
                 O("limmax", 11, T::Nokta2, 1, Vek3(420, 297)), O("insert_base", 12, T::Nokta3, 1, S),
                 O("extmin", 14, T::Nokta3, 1, Vek3(1e20, 1e20, 1e20)), O("extmax", 15, T::Nokta3, 1, Vek3(-1e20, -1e20, -1e20)),
                 O("elevation", 146, T::Ondalik, 1, 0.0), O("ucs_origin", 13, T::Nokta3, 1, S),
                 O("ucs_xaxis", 16, T::Nokta3, 1, Vek3(1, 0, 0)), O("ucs_yaxis", 17, T::Nokta3, 1, Vek3(0, 1, 0)),
                 O("ucs_type", 76, T::Tam, 1, int64_t{1}), O("block_record_handle", 330, T::Kulp, 1),
                 O("viewport_handle", 331, T::Kulp, 1), O("ucs_handle", 345, T::Kulp, 1),
                 O("base_ucs_handle", 346, T::Kulp, 1)})
            t.oz.push_back(o);
        koy(t);
    }
    return m;
}

}  // namespace

const TurTanimi* tur_tanimi(std::string_view tur) {
    static const std::unordered_map<std::string, TurTanimi> tablo = tablolar_kur();
    thread_local tesmar_ortak::son_bulunan::SonBulunanlar<TurTanimi> son;
    if (const TurTanimi* t = son.bul(tur)) return t;
    auto it = tablo.find(std::string(tur));
    if (it == tablo.end()) return nullptr;
    son.ekle(it->first, &it->second);
    return &it->second;
}

const OzTanimi* TurTanimi::bul(std::string_view ad) const {
    // The first letter first: most names differ there, and it spares a strlen.
    if (ad.empty()) return nullptr;
    for (const auto& o : oz)
        if (o.ad[0] == ad[0] && ad == o.ad) return &o;
    return nullptr;
}

}  // namespace sl::dxf
