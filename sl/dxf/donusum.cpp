// Transformation of entities by a 4x4 matrix, per type.
#include <numbers>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;
double derece(double r) { return r * 180 / PI; }
double radyan(double d) { return d * PI / 180; }

[[noreturn]] void reddet(const Varlik& v, const std::string& neden) {
    throw DxfDonusumHatasi("'" + v.tur() + "' dönüştürülemiyor: " + neden);
}

// An entity in an OCS plane: carries points and directions into the new OCS.
struct OcsDonusum {
    Ocs eski, yeni;
    Matris44 m;
    bool ters = false;  // orientation reversed in the plane
    double olcek_x = 1, olcek_y = 1;
    OcsDonusum(const Vek3& uzanim, const Matris44& m_) : eski(uzanim), m(m_) {
        const Vek3 ux = m.yon_donustur(eski.ux), uy = m.yon_donustur(eski.uy);
        Vek3 uz = m.yon_donustur(eski.uz);
        if (uz.uzunluk() == 0) uz = ux.capraz(uy);
        yeni = Ocs(uz.birim());
        const Vek3 ox = yeni.ocs_ye(ux), oy = yeni.ocs_ye(uy);
        ters = (ox.x * oy.y - ox.y * oy.x) < 0;
        olcek_x = ux.uzunluk();
        olcek_y = uy.uzunluk();
    }
    Vek3 nokta(const Vek3& p) const { return yeni.ocs_ye(m.donustur(eski.dunyaya(p))); }
    Vek3 yon(const Vek3& p) const { return yeni.ocs_ye(m.yon_donustur(eski.dunyaya(p))); }
    double aci(double derece_) const {
        const Vek3 y = yon({std::cos(radyan(derece_)), std::sin(radyan(derece_)), 0});
        return derece(std::atan2(y.y, y.x));
    }
    bool duzlemde_esit() const {
        const Vek3 ux = m.yon_donustur(eski.ux), uy = m.yon_donustur(eski.uy);
        return std::abs(olcek_x - olcek_y) <= 1e-9 * std::max(olcek_x, olcek_y) &&
               std::abs(ux.nokta(uy)) <= 1e-9 * olcek_x * olcek_y;
    }
};

// A stored extrusion of (0, 0, 0) means the default +Z, as other programs read it.
Vek3 uzanim(const Varlik& v) {
    const Vek3 z = v.nokta("extrusion");
    return z.uzunluk() < 1e-12 ? Vek3{0, 0, 1} : z;
}

double aci_norm(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0) a += 360;
    return a;
}

void wcs_nokta(Varlik& v, const char* ad, const Matris44& m) {
    if (v.var_mi(ad)) v.ata(ad, m.donustur(v.nokta(ad)));
}

void uzanim_ata(Varlik& v, const Vek3& z) {
    if (z.yakin({0, 0, 1}, 1e-12)) {
        if (v.var_mi("extrusion")) v.ata("extrusion", Vek3{0, 0, 1});
    } else {
        v.ata("extrusion", z);
    }
}

void yazi_donustur(Varlik& v, const Matris44& m) {
    OcsDonusum o(uzanim(v), m);
    const double rot = v.sayi("rotation");
    v.ata("insert", o.nokta(v.nokta("insert")));
    if (v.var_mi("align_point")) v.ata("align_point", o.nokta(v.nokta("align_point")));
    const Vek3 dx = o.yon({std::cos(radyan(rot)), std::sin(radyan(rot)), 0});
    const Vek3 dy = o.yon({std::cos(radyan(rot + 90)), std::sin(radyan(rot + 90)), 0});
    const double sx = dx.uzunluk(), sy = dy.uzunluk();
    if (sx == 0 || sy == 0) reddet(v, "ölçek sıfır.");
    v.ata("height", v.sayi("height") * sy);
    if (std::abs(sx - sy) > 1e-12 * sy || v.var_mi("width")) v.ata("width", v.sayi("width") * sx / sy);
    v.ata("rotation", aci_norm(derece(std::atan2(dx.y, dx.x))));
    uzanim_ata(v, o.yeni.uz);
}

void lw_donustur(Varlik& v, const Matris44& m) {
    OcsDonusum o(uzanim(v), m);
    if (!o.duzlemde_esit()) reddet(v, "düzlemde eşit olmayan ölçek.");
    const double z = v.sayi("elevation");
    auto n = v.lw_noktalar();
    double yeni_z = 0;
    for (size_t i = 0; i < n.size(); ++i) {
        const Vek3 p = o.nokta({n[i].x, n[i].y, z});
        n[i].x = p.x;
        n[i].y = p.y;
        if (i == 0) yeni_z = p.z;
        n[i].bas_genislik *= o.olcek_x;
        n[i].son_genislik *= o.olcek_x;
        if (o.ters) n[i].bombe = -n[i].bombe;
    }
    if (n.empty()) yeni_z = o.nokta({0, 0, z}).z;
    v.lw_noktalar_ata(n);
    if (v.var_mi("elevation") || yeni_z != 0) v.ata("elevation", yeni_z);
    if (v.var_mi("const_width")) v.ata("const_width", v.sayi("const_width") * o.olcek_x);
    uzanim_ata(v, o.yeni.uz);
}

void geometri_donustur(Varlik& v, const Matris44& m) {
    const std::string ad = v.geometri_blogu();
    if (ad.empty() || !v.belge()) return;
    Duzen* b = v.belge()->blok(ad);
    if (!b || b->duzen_mi()) return;
    for (const auto& e : b->varliklar()) e->donustur(m);
}

}  // namespace

std::string Varlik::geometri_blogu() const {
    if (tur() != "DIMENSION" && tur() != "ARC_DIMENSION" && tur() != "LARGE_RADIAL_DIMENSION") return {};
    // The block name is the 2 of the common dimension data, also on the types kept as raw tags.
    const size_t xd = xdata_basi_();
    size_t bas = 0;
    for (size_t i = 0; i < xd; ++i)
        if (et_.kod(i) == 100 && et_.deger(i) == "AcDbDimension") {
            bas = i + 1;
            break;
        }
    for (size_t i = bas; i < xd && (bas == 0 || et_.kod(i) != 100); ++i) {
        if (et_.kod(i) == 102 && et_.deger(i).starts_with("{")) {
            while (i < xd && !(et_.kod(i) == 102 && et_.deger(i) == "}")) ++i;
            continue;
        }
        if (et_.kod(i) == 2) return std::string(et_.deger(i));
    }
    return {};
}

VarlikDurumu Varlik::durum() const {
    VarlikDurumu d;
    d.parcalar.push_back({nullptr, et_});
    for (const auto& a : alt()) d.parcalar.push_back({a, a->et_});
    d.alt_sayisi = alt().size();
    d.blok = geometri_blogu();
    if (!d.blok.empty() && belge_)
        if (Duzen* b = belge_->blok(d.blok))
            for (const auto& v : b->varliklar()) {
                d.parcalar.push_back({v, v->et_});
                for (const auto& a : v->alt()) d.parcalar.push_back({a, a->et_});
            }
    return d;
}

void Varlik::durum_yukle(const VarlikDurumu& d) {
    if (d.parcalar.empty()) return;
    // A dimension drawn again since then names another block: that block stays.
    const std::string simdiki = geometri_blogu();
    et_ = d.parcalar.front().et;
    const bool blok_ayni = simdiki == d.blok;
    if (!blok_ayni && tanim_ && tanim_->bul("geometry")) ata("geometry", simdiki);
    for (size_t i = 1; i < d.parcalar.size(); ++i) {
        const auto& p = d.parcalar[i];
        if (!p.varlik || !p.varlik->canli()) continue;
        if (i <= d.alt_sayisi || blok_ayni) p.varlik->et_ = p.et;
    }
}

void Varlik::donustur(const Matris44& m) {
    // Checked whole or put back: a refused transform leaves no trace.
    VarlikDurumu once = durum();
    try {
        donustur_(m);
    } catch (...) {
        durum_yukle(once);
        throw;
    }
}

void Varlik::donustur_(const Matris44& m) {
    const std::string& t = tur();
    if (t == "LINE") {
        wcs_nokta(*this, "start", m);
        wcs_nokta(*this, "end", m);
        if (var_mi("extrusion")) uzanim_ata(*this, m.yon_donustur(uzanim(*this)).birim());
    } else if (t == "POINT") {
        wcs_nokta(*this, "location", m);
    } else if (t == "CIRCLE" || t == "ARC") {
        OcsDonusum o(uzanim(*this), m);
        if (!o.duzlemde_esit()) reddet(*this, "eşit olmayan ölçek (elips olurdu).");
        ata("center", o.nokta(nokta("center")));
        ata("radius", sayi("radius") * o.olcek_x);
        if (t == "ARC") {
            double a = o.aci(sayi("start_angle")), b = o.aci(sayi("end_angle"));
            if (o.ters) std::swap(a, b);
            ata("start_angle", aci_norm(a));
            ata("end_angle", aci_norm(b));
        }
        uzanim_ata(*this, o.yeni.uz);
    } else if (t == "LWPOLYLINE") {
        lw_donustur(*this, m);
    } else if (t == "TEXT" || t == "ATTRIB" || t == "ATTDEF") {
        yazi_donustur(*this, m);
    } else if (t == "MTEXT") {
        const Vek3 z = uzanim(*this);
        Vek3 yon;
        if (var_mi("text_direction")) {
            yon = nokta("text_direction");
        } else {
            const Ocs o(z);
            const double r = radyan(sayi("rotation"));
            yon = o.dunyaya({std::cos(r), std::sin(r), 0});
        }
        const Vek3 yz = m.yon_donustur(z);
        const Vek3 ydir = m.yon_donustur(yon);
        const Vek3 dik = m.yon_donustur(z.capraz(yon).birim());
        const double sx = ydir.uzunluk() / std::max(1e-300, yon.uzunluk()), sy = dik.uzunluk();
        ata("insert", m.donustur(nokta("insert")));
        ata("char_height", sayi("char_height") * sy);
        if (var_mi("width")) ata("width", sayi("width") * sx);
        ata("text_direction", ydir.birim());
        if (var_mi("rotation")) sil("rotation");
        uzanim_ata(*this, yz.birim());
    } else if (t == "INSERT") {
        // A z-scale of 0 (some writers store it for flat blocks) is kept as it
        // is; the x/y placement is worked out with 1.
        const bool z_sifir = sayi("zscale") == 0;
        if (z_sifir) ata("zscale", 1.0);
        if (var_mi("extrusion") && nokta("extrusion").uzunluk() < 1e-12) ata("extrusion", Vek3{0, 0, 1});
        const Matris44 eski = matris44();
        Vek3 taban;
        if (belge_)
            if (auto* b = belge_->blok(metin("name"))) taban = b->taban_noktasi();
        const Matris44 yeni = eski * m;
        const Vek3 ax = yeni.yon_donustur({1, 0, 0}), ay = yeni.yon_donustur({0, 1, 0}), az = yeni.yon_donustur({0, 0, 1});
        const double lx = ax.uzunluk(), ly = ay.uzunluk(), lz = az.uzunluk();
        if (lx == 0 || ly == 0 || lz == 0) reddet(*this, "ölçek sıfır.");
        if (std::abs(ax.nokta(ay)) > 1e-9 * lx * ly || std::abs(ax.nokta(az)) > 1e-9 * lx * lz ||
            std::abs(ay.nokta(az)) > 1e-9 * ly * lz)
            reddet(*this, "eksenleri eğen (eşit olmayan) ölçek.");
        const Ocs o(az.birim());
        const Vek3 ox = o.ocs_ye(ax);
        const double isaret = ax.capraz(ay).nokta(az) < 0 ? -1 : 1;
        ata("insert", o.ocs_ye(yeni.donustur(taban)));
        // Values still at their default stay unwritten, as they were.
        auto koy = [&](const char* ad, double d, double varsayilan) {
            if (var_mi(ad) || d != varsayilan) ata(ad, d);
        };
        koy("xscale", lx, 1.0);
        koy("yscale", ly * isaret, 1.0);
        if (z_sifir) ata("zscale", 0.0);
        else koy("zscale", lz, 1.0);
        koy("rotation", aci_norm(derece(std::atan2(ox.y, ox.x))), 0.0);
        uzanim_ata(*this, o.uz);
        if (var_mi("column_spacing")) ata("column_spacing", sayi("column_spacing") * lx);
        if (var_mi("row_spacing")) ata("row_spacing", sayi("row_spacing") * ly);
        for (auto& a : alt()) a->donustur(m);
    } else if (t == "ELLIPSE") {
        const Vek3 z = uzanim(*this), buyuk = nokta("major_axis");
        const Vek3 kucuk = z.birim().capraz(buyuk) * sayi("ratio");
        const Vek3 yb = m.yon_donustur(buyuk), yk = m.yon_donustur(kucuk);
        if (std::abs(yb.nokta(yk)) > 1e-9 * yb.uzunluk() * yk.uzunluk())
            reddet(*this, "eksenleri eğen ölçek.");
        ata("center", m.donustur(nokta("center")));
        const double oran = yk.uzunluk() / yb.uzunluk();
        if (oran <= 1) {
            ata("major_axis", yb);
            ata("ratio", oran);
        } else {
            ata("major_axis", yk);
            ata("ratio", 1 / oran);
            ata("start_param", sayi("start_param") - PI / 2);
            ata("end_param", sayi("end_param") - PI / 2);
        }
        uzanim_ata(*this, yb.capraz(yk).birim());
    } else if (t == "SOLID" || t == "TRACE") {
        OcsDonusum o(uzanim(*this), m);
        for (const char* k : {"vtx0", "vtx1", "vtx2", "vtx3"})
            if (var_mi(k)) ata(k, o.nokta(nokta(k)));
        uzanim_ata(*this, o.yeni.uz);
    } else if (t == "3DFACE") {
        for (const char* k : {"vtx0", "vtx1", "vtx2", "vtx3"}) wcs_nokta(*this, k, m);
    } else if (t == "SPLINE") {
        for (size_t i = 0; i < et_.boyut(); ++i) {
            const int k = et_.kod(i);
            if ((k == 10 || k == 11) && i + 2 < et_.boyut() && et_.kod(i + 1) == k + 10 && et_.kod(i + 2) == k + 20) {
                const Vek3 p = m.donustur({sayi_oku(et_.deger(i)).value_or(0), sayi_oku(et_.deger(i + 1)).value_or(0),
                                           sayi_oku(et_.deger(i + 2)).value_or(0)});
                et_.degistir(i, sayi_metni(p.x));
                et_.degistir(i + 1, sayi_metni(p.y));
                et_.degistir(i + 2, sayi_metni(p.z));
                i += 2;
            }
        }
        for (const char* k : {"start_tangent", "end_tangent"})
            if (var_mi(k)) ata(k, m.yon_donustur(nokta(k)));
        if (var_mi("extrusion")) uzanim_ata(*this, m.yon_donustur(uzanim(*this)).birim());
    } else if (t == "POLYLINE") {
        const bool uc = (tam("flags") & (8 | 16 | 64)) != 0;
        if (uc) {
            for (auto& k : alt()) wcs_nokta(*k, "location", m);
        } else {
            OcsDonusum o(uzanim(*this), m);
            if (!o.duzlemde_esit()) reddet(*this, "düzlemde eşit olmayan ölçek.");
            const double z = nokta("elevation").z;
            for (auto& k : alt()) {
                Vek3 p = k->nokta("location");
                p.z = z;
                const Vek3 y = o.nokta(p);
                k->ata("location", Vek3{y.x, y.y, 0});
                if (o.ters && k->var_mi("bulge")) k->ata("bulge", -k->sayi("bulge"));
            }
            ata("elevation", Vek3{0, 0, o.nokta({0, 0, z}).z});
            uzanim_ata(*this, o.yeni.uz);
        }
    } else if (t == "HATCH") {
        tarama_donustur_(m);
    } else if (t == "DIMENSION") {
        // The points move and the drawing in the geometry block with them.
        OcsDonusum o(uzanim(*this), m);
        if (!o.duzlemde_esit()) reddet(*this, "düzlemde eşit olmayan ölçek.");
        for (const char* k : {"defpoint", "defpoint2", "defpoint3", "defpoint4"})
            if (var_mi(k)) wcs_nokta(*this, k, m);
        for (const char* k : {"text_midpoint", "insert", "defpoint5"})
            if (var_mi(k)) ata(k, o.nokta(nokta(k)));
        for (const char* k : {"angle", "text_rotation", "horizontal_direction"})
            if (var_mi(k)) ata(k, aci_norm(o.aci(sayi(k))));
        uzanim_ata(*this, o.yeni.uz);
        geometri_donustur(*this, m);
    } else if (t == "LEADER") {
        for (size_t i = 0; i + 2 < et_.boyut(); ++i) {
            if (et_.kod(i) != 10 || et_.kod(i + 1) != 20 || et_.kod(i + 2) != 30) continue;
            const Vek3 p = m.donustur({sayi_oku(et_.deger(i)).value_or(0), sayi_oku(et_.deger(i + 1)).value_or(0),
                                       sayi_oku(et_.deger(i + 2)).value_or(0)});
            et_.degistir(i, sayi_metni(p.x));
            et_.degistir(i + 1, sayi_metni(p.y));
            et_.degistir(i + 2, sayi_metni(p.z));
            i += 2;
        }
        for (const char* k : {"horizontal_direction", "leader_offset_block_ref", "leader_offset_annotation_placement"})
            if (var_mi(k)) ata(k, m.yon_donustur(nokta(k)));
        if (var_mi("normal_vector")) ata("normal_vector", m.yon_donustur(nokta("normal_vector")).birim());
    } else {
        ham_donustur_(m);
    }
}

}  // namespace sl::dxf

#include "sl/dxf/tarama.h"

namespace sl::dxf {

bool yukari_cevir(Varlik& v) {
    const std::string& t = v.tur();
    if (!v.destekler("extrusion") || !v.nokta("extrusion").yakin({0, 0, -1}, 1e-12)) return false;
    // OCS of (0, 0, −1): x runs along world −x, y along world y, z along world −z.
    auto cevir = [](const Vek3& p) { return Vek3{-p.x, p.y, -p.z}; };
    if (t == "CIRCLE" || t == "ARC") {
        v.ata("center", cevir(v.nokta("center")));
        if (t == "ARC") {
            const double s = v.sayi("start_angle"), e = v.sayi("end_angle");
            v.ata("start_angle", aci_norm(180 - e));
            v.ata("end_angle", aci_norm(180 - s));
        }
    } else if (t == "ELLIPSE") {
        const double s = v.sayi("start_param"), e = v.sayi("end_param");
        const double tam = 2 * std::numbers::pi;
        v.ata("start_param", std::fmod(tam - e + tam, tam));
        double yeni_son = std::fmod(tam - s + tam, tam);
        if (yeni_son == 0 && s == 0) yeni_son = tam;
        v.ata("end_param", yeni_son);
    } else if (t == "LWPOLYLINE") {
        auto n = v.lw_noktalar();
        for (auto& k : n) {
            k.x = -k.x;
            k.bombe = -k.bombe;
        }
        v.lw_noktalar_ata(n);
        if (v.var_mi("elevation")) v.ata("elevation", -v.sayi("elevation"));
    } else if (t == "POLYLINE") {
        if ((v.tam("flags") & (8 | 16 | 64)) != 0) return false;
        for (auto& k : v.alt()) {
            const Vek3 p = k->nokta("location");
            k->ata("location", Vek3{-p.x, p.y, p.z});
            if (k->var_mi("bulge")) k->ata("bulge", -k->sayi("bulge"));
        }
        v.ata("elevation", cevir(v.nokta("elevation")));
    } else if (t == "SOLID" || t == "TRACE") {
        for (const char* k : {"vtx0", "vtx1", "vtx2", "vtx3"})
            if (v.var_mi(k)) v.ata(k, cevir(v.nokta(k)));
    } else if (t == "HATCH") {
        auto yollar = tarama_yollari(v);
        for (const auto& y : yollar)
            if (!y.cokgen()) return false;
        for (auto& y : yollar)
            for (auto& k : y.koseler) {
                k.x = -k.x;
                k.bombe = -k.bombe;
            }
        tarama_yollarini_yaz(v, yollar);
        v.ata("elevation", cevir(v.nokta("elevation")));
    } else {
        return false;
    }
    v.ata("extrusion", Vek3{0, 0, 1});
    return true;
}

}  // namespace sl::dxf

namespace sl::dxf {

namespace {

bool salt_oteleme(const Matris44& m) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::abs(m(r, c) - (r == c ? 1.0 : 0.0)) > 1e-12) return false;
    return true;
}

// What the x code of a point-like tag holds in a type kept as raw tags.
enum class HamTur { Yok, Nokta, Yon, BirimYon };

// Walks the points of [bas, son) (x, y and z stored side by side, 102 groups
// skipped) and rewrites each that `sinif` names.
template <class F>
void ham_noktalar(EtiketListesi& et, size_t bas, size_t son, const Matris44& m, F&& sinif) {
    for (size_t i = bas; i < son; ++i) {
        if (et.kod(i) == 102 && et.deger(i).starts_with("{")) {
            while (i < son && !(et.kod(i) == 102 && et.deger(i) == "}")) ++i;
            continue;
        }
        const int k = et.kod(i);
        const HamTur tur = sinif(i, k);
        if (tur == HamTur::Yok || !nokta_kodu_mu(k) || i + 1 >= son || et.kod(i + 1) != k + 10) continue;
        const bool z_var = i + 2 < son && et.kod(i + 2) == k + 20;
        Vek3 p{sayi_oku(et.deger(i)).value_or(0), sayi_oku(et.deger(i + 1)).value_or(0),
               z_var ? sayi_oku(et.deger(i + 2)).value_or(0) : 0.0};
        if (tur == HamTur::Nokta) p = m.donustur(p);
        else p = m.yon_donustur(p);
        if (tur == HamTur::BirimYon) p = p.birim();
        et.degistir(i, sayi_metni(p.x));
        et.degistir(i + 1, sayi_metni(p.y));
        if (z_var) et.degistir(i + 2, sayi_metni(p.z));
        i += z_var ? 2 : 1;
    }
}

size_t isaret_sonrasi(const EtiketListesi& et, std::string_view isaret, size_t son) {
    for (size_t i = 0; i < son; ++i)
        if (et.kod(i) == 100 && et.deger(i) == isaret) return i + 1;
    return EtiketListesi::npos;
}

double ham_sayi(const EtiketListesi& et, size_t i) { return sayi_oku(et.deger(i)).value_or(0); }

}  // namespace

// Types kept as raw tags: their points move by the group codes the DXF
// reference gives them; a matrix their geometry cannot follow is refused
// before any tag is written.
void Varlik::ham_donustur_(const Matris44& m) {
    const std::string& t = tur();
    const size_t xd = xdata_basi_();
    const bool oteleme = salt_oteleme(m);
    // Turn about z with one scale in the plane and z kept: angles add, sizes scale.
    const Vek3 ex = m.yon_donustur({1, 0, 0}), ey = m.yon_donustur({0, 1, 0}), ez = m.yon_donustur({0, 0, 1});
    const double olcek = ex.uzunluk();
    const bool duzlemde = m.esit_olcekli() && ex.z == 0 && ey.z == 0 && ez.x == 0 && ez.y == 0 && ez.z > 0 &&
                          ex.capraz(ey).z > 0;
    const double donme = derece(std::atan2(ex.y, ex.x));
    auto duz_uzanim = [&](size_t bas) {
        const size_t i = et_.bul(210, bas, xd);
        if (i == EtiketListesi::npos || i + 2 >= xd) return true;
        const Vek3 z{ham_sayi(et_, i), ham_sayi(et_, i + 1), ham_sayi(et_, i + 2)};
        return z.uzunluk() < 1e-12 || z.birim().yakin({0, 0, 1}, 1e-12);
    };
    auto sayilar = [&](size_t bas, size_t son, std::initializer_list<int> kodlar, auto f) {
        for (size_t i = bas; i < son; ++i)
            for (int k : kodlar)
                if (et_.kod(i) == k) et_.degistir(i, sayi_metni(f(ham_sayi(et_, i))));
    };
    if (t == "RAY" || t == "XLINE") {
        ham_noktalar(et_, 0, xd, m, [](size_t, int k) {
            return k == 10 ? HamTur::Nokta : k == 11 ? HamTur::BirimYon : HamTur::Yok;
        });
    } else if (t == "MESH") {
        ham_noktalar(et_, 0, xd, m, [](size_t, int k) { return k == 10 ? HamTur::Nokta : HamTur::Yok; });
    } else if (t == "IMAGE" || t == "WIPEOUT") {
        // Clipping vertices (14) are in pixels and stay.
        ham_noktalar(et_, 0, xd, m, [](size_t, int k) {
            return k == 10 ? HamTur::Nokta : (k == 11 || k == 12) ? HamTur::Yon : HamTur::Yok;
        });
    } else if (t == "MLINE") {
        if (!oteleme && !(m.esit_olcekli() && std::abs(olcek - 1) < 1e-9 && m.determinant() > 0))
            reddet(*this, "çoklu çizgi yalnız taşınır ya da döndürülür.");
        ham_noktalar(et_, 0, xd, m, [](size_t, int k) {
            return (k == 10 || k == 11) ? HamTur::Nokta : (k == 12 || k == 13 || k == 210) ? HamTur::BirimYon
                                                                                        : HamTur::Yok;
        });
    } else if (t == "SHAPE" || t == "PDFUNDERLAY" || t == "DWFUNDERLAY" || t == "DGNUNDERLAY" ||
               t == "ACAD_TABLE") {
        const bool tablo = t == "ACAD_TABLE";
        const size_t bas = tablo ? isaret_sonrasi(et_, "AcDbBlockReference", xd) : 0;
        if (bas == EtiketListesi::npos) reddet(*this, "tablonun yerleşim verisi yok.");
        const size_t son = tablo ? std::min(xd, [&] {
            size_t j = bas;
            while (j < xd && et_.kod(j) != 100) ++j;
            return j;
        }()) : xd;
        if (!oteleme && !(duzlemde && duz_uzanim(bas)))
            reddet(*this, "yalnız düzleminde taşınır, döndürülür ya da eşit ölçeklenir.");
        // The insertion point of a table is in its OCS; with the default plane (the
        // only one turned here) that is the world.
        Vek3 kayma{m(3, 0), m(3, 1), m(3, 2)};
        if (tablo && oteleme && !duz_uzanim(bas)) {
            const size_t i = et_.bul(210, bas, son);
            kayma = Ocs({ham_sayi(et_, i), ham_sayi(et_, i + 1), ham_sayi(et_, i + 2)}).ocs_ye(kayma);
        }
        const Matris44 mm = oteleme ? Matris44::oteleme(kayma.x, kayma.y, kayma.z) : m;
        ham_noktalar(et_, bas, son, mm, [](size_t, int k) { return k == 10 ? HamTur::Nokta : HamTur::Yok; });
        if (!oteleme) {
            if (t == "SHAPE") sayilar(bas, son, {40}, [&](double x) { return x * olcek; });
            else sayilar(bas, son, {41, 42, 43}, [&](double x) { return x * olcek; });
            bool aci_var = false;
            for (size_t i = bas; i < son; ++i) aci_var |= et_.kod(i) == 50;
            if (aci_var) sayilar(bas, son, {50}, [&](double x) { return aci_norm(x + donme); });
            else if (!tablo && donme != 0) et_.araya(son, 50, sayi_metni(aci_norm(donme)));
            if (tablo) {
                const size_t tb = isaret_sonrasi(et_, "AcDbTable", xd);
                if (tb != EtiketListesi::npos)
                    ham_noktalar(et_, tb, xd, m, [](size_t, int k) { return k == 11 ? HamTur::BirimYon : HamTur::Yok; });
            }
        }
    } else if (t == "MULTILEADER") {
        if (!oteleme) reddet(*this, "çok çizgili işaret yalnız taşınabilir.");
        // Points by where they stand: the context data, a leader, a leader line.
        int bolum = 0;  // 0 outside, 1 context, 2 leader, 3 leader line
        std::vector<size_t> noktalar;
        size_t matris_sayac = 0;
        for (size_t i = 0; i < xd; ++i) {
            const int k = et_.kod(i);
            const std::string_view d = et_.deger(i);
            if (k == 300 && d == "CONTEXT_DATA{") bolum = 1;
            else if (k == 301) bolum = 0;
            else if (k == 302 && bolum == 1) bolum = 2;
            else if (k == 303 && bolum == 2) bolum = 1;
            else if (k == 304 && bolum == 2) bolum = 3;
            else if (k == 305 && bolum == 3) bolum = 2;
            if (bolum == 1 && k == 47) {
                // Block transform, row by row: the translation is the last column.
                const size_t s = matris_sayac++;
                if (s == 3 || s == 7 || s == 11)
                    et_.degistir(i, sayi_metni(ham_sayi(et_, i) + m(3, static_cast<int>(s / 4))));
                continue;
            }
            const bool nokta = (bolum == 1 && (k == 10 || k == 12 || k == 15 || k == 110)) ||
                               (bolum == 2 && (k == 10 || k == 12 || k == 13)) ||
                               (bolum == 3 && (k == 10 || k == 11 || k == 12));
            if (nokta) noktalar.push_back(i);
        }
        for (size_t i : noktalar)
            ham_noktalar(et_, i, i + 3, m, [](size_t, int) { return HamTur::Nokta; });
    } else if (t == "ARC_DIMENSION" || t == "LARGE_RADIAL_DIMENSION") {
        if (!oteleme) reddet(*this, "yalnız taşınabilir.");
        // Definition points in the world, text and insertion points in the OCS (the
        // same shift with the default plane, the only one moved here).
        if (!duz_uzanim(0)) reddet(*this, "eğik düzlemde.");
        ham_noktalar(et_, 0, xd, m, [](size_t, int k) {
            return (k >= 10 && k <= 17) ? HamTur::Nokta : HamTur::Yok;
        });
        geometri_donustur(*this, m);
    } else {
        throw DxfDonusumHatasi("'" + t + "' türündeki varlık dönüştürülemez.");
    }
}

}  // namespace sl::dxf
