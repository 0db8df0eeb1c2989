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
    OcsDonusum o(v.nokta("extrusion"), m);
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
    OcsDonusum o(v.nokta("extrusion"), m);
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

}  // namespace

void Varlik::donustur(const Matris44& m) {
    const std::string& t = tur_;
    if (t == "LINE") {
        wcs_nokta(*this, "start", m);
        wcs_nokta(*this, "end", m);
        if (var_mi("extrusion")) uzanim_ata(*this, m.yon_donustur(nokta("extrusion")).birim());
    } else if (t == "POINT") {
        wcs_nokta(*this, "location", m);
    } else if (t == "CIRCLE" || t == "ARC") {
        OcsDonusum o(nokta("extrusion"), m);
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
        const Vek3 z = nokta("extrusion");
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
        ata("xscale", lx);
        ata("yscale", ly * isaret);
        ata("zscale", lz);
        ata("rotation", aci_norm(derece(std::atan2(ox.y, ox.x))));
        uzanim_ata(*this, o.uz);
        if (var_mi("column_spacing")) ata("column_spacing", sayi("column_spacing") * lx);
        if (var_mi("row_spacing")) ata("row_spacing", sayi("row_spacing") * ly);
        for (auto& a : alt_) a->donustur(m);
    } else if (t == "ELLIPSE") {
        const Vek3 z = nokta("extrusion"), buyuk = nokta("major_axis");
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
        OcsDonusum o(nokta("extrusion"), m);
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
        if (var_mi("extrusion")) uzanim_ata(*this, m.yon_donustur(nokta("extrusion")).birim());
    } else if (t == "POLYLINE") {
        const bool uc = (tam("flags") & (8 | 16 | 64)) != 0;
        if (uc) {
            for (auto& k : alt_) wcs_nokta(*k, "location", m);
        } else {
            OcsDonusum o(nokta("extrusion"), m);
            if (!o.duzlemde_esit()) reddet(*this, "düzlemde eşit olmayan ölçek.");
            const double z = nokta("elevation").z;
            for (auto& k : alt_) {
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
        // The points move; the geometry block keeps the old drawing until the
        // dimension is drawn again by its owner.
        OcsDonusum o(nokta("extrusion"), m);
        if (!o.duzlemde_esit()) reddet(*this, "düzlemde eşit olmayan ölçek.");
        for (const char* k : {"defpoint", "defpoint2", "defpoint3", "defpoint4"})
            if (var_mi(k)) wcs_nokta(*this, k, m);
        for (const char* k : {"text_midpoint", "insert", "defpoint5"})
            if (var_mi(k)) ata(k, o.nokta(nokta(k)));
        for (const char* k : {"angle", "text_rotation", "horizontal_direction"})
            if (var_mi(k)) ata(k, aci_norm(o.aci(sayi(k))));
        uzanim_ata(*this, o.yeni.uz);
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
        throw DxfDonusumHatasi("'" + t + "' türündeki varlık dönüştürülemez.");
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
        for (auto& k : v.alt_duzenle_()) {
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
