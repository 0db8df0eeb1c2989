#include "sl/dxf/geometri.h"

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <tuple>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {
constexpr double PI = std::numbers::pi;

// Adaptive subdivision: a span is split while the curve's middle lies farther
// than `sapma` from the chord's middle.
void alt_bol(const std::function<Vek3(double)>& f, double t0, double t1, const Vek3& p0, const Vek3& p1,
             double sapma, int derinlik, std::vector<Vek3>& r) {
    const double tm = (t0 + t1) / 2;
    const Vek3 pm = f(tm);
    const Vek3 orta = (p0 + p1) * 0.5;
    if (derinlik < EGRI_DERINLIK_SINIRI && r.size() < EGRI_NOKTA_SINIRI && (pm - orta).uzunluk() > sapma) {
        alt_bol(f, t0, tm, p0, pm, sapma, derinlik + 1, r);
        alt_bol(f, tm, t1, pm, p1, sapma, derinlik + 1, r);
        return;
    }
    r.push_back(p1);
}

}  // namespace

std::vector<Vek3> egri_noktalari(const std::function<Vek3(double)>& f, double t0, double t1, double sapma, int en_az) {
    if (!(sapma > 0)) throw DxfDegerHatasi("Sapma pozitif olmalı.");
    en_az = std::clamp(en_az, 1, 100000);
    std::vector<Vek3> r;
    Vek3 onceki = f(t0);
    r.push_back(onceki);
    for (int i = 1; i <= en_az; ++i) {
        const double a = t0 + (t1 - t0) * (i - 1) / en_az, b = t0 + (t1 - t0) * i / en_az;
        const Vek3 p = f(b);
        alt_bol(f, a, b, onceki, p, sapma, 0, r);
        onceki = p;
    }
    return r;
}

namespace {
std::vector<Vek3> egri(const std::function<Vek3(double)>& f, double t0, double t1, double sapma, int en_az) {
    return egri_noktalari(f, t0, t1, sapma, en_az);
}

double derece_acikligi(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d <= 0) d += 360;
    return d;
}
}  // namespace

BombeYayi bombe_yayi(const Vek3& p1, const Vek3& p2, double bombe) {
    const Vek3 d = p2 - p1;
    const double kiris = std::hypot(d.x, d.y);
    if (bombe == 0 || kiris == 0) throw DxfDegerHatasi("Bombesiz ya da sıfır uzunluklu kenar yay değildir.");
    // The centre lies on the chord's left normal at (c/2)(1 - b²)/(2b).
    const double h = kiris / 2 * (1 - bombe * bombe) / (2 * bombe);
    const Vek3 n{-d.y / kiris, d.x / kiris, 0};
    const Vek3 m = (p1 + p2) * 0.5 + n * h;
    const double r = std::hypot(p1.x - m.x, p1.y - m.y);
    double a1 = std::atan2(p1.y - m.y, p1.x - m.x), a2 = std::atan2(p2.y - m.y, p2.x - m.x);
    if (bombe < 0) std::swap(a1, a2);
    return {Vek3{m.x, m.y, p1.z}, a1, a2, r};
}

std::vector<Vek3> yay_noktalari(const Vek3& m, double r, double bas, double son, double sapma, int en_az) {
    const double acik = derece_acikligi(bas, son) * PI / 180;
    const double b = bas * PI / 180;
    return egri([&](double t) { return Vek3{m.x + r * std::cos(b + t), m.y + r * std::sin(b + t), m.z}; }, 0, acik,
                sapma, en_az);
}

SplineVerisi spline_verisi(const Varlik& s) {
    SplineVerisi v;
    const auto& et = s.etiketler();
    size_t b = 0, e = et.boyut();
    if (s.tanim()) {
        v.derece = static_cast<int>(s.tam("degree"));
        v.kapali = (s.tam("flags") & 1) != 0;
        std::tie(b, e) = s.alt_aralik_(1);
        if (b == EtiketListesi::npos) { b = 0; e = et.boyut(); }
    } else {
        // Types kept as tags (HELIX): the spline part only, not the helix data after it.
        for (size_t i = 0; i < et.boyut(); ++i)
            if (et.kod(i) == 100 && et.deger(i) == "AcDbSpline") {
                b = i + 1;
                e = b;
                while (e < et.boyut() && et.kod(e) != 100 && et.kod(e) != 1001) ++e;
                break;
            }
        for (size_t i = b; i < e; ++i) {
            if (et.kod(i) == 71) v.derece = static_cast<int>(std::clamp<int64_t>(tam_oku(et.deger(i)).value_or(3), -1, 1000));
            if (et.kod(i) == 70) v.kapali = (tam_oku(et.deger(i)).value_or(0) & 1) != 0;
        }
    }
    for (size_t i = b; i < e; ++i) {
        const int k = et.kod(i);
        if (k == 40) v.dugumler.push_back(sayi_oku(et.deger(i)).value_or(0));
        else if (k == 41) v.agirliklar.push_back(sayi_oku(et.deger(i)).value_or(1));
        else if ((k == 10 || k == 11) && i + 1 < e && et.kod(i + 1) == k + 10) {
            Vek3 p{sayi_oku(et.deger(i)).value_or(0), sayi_oku(et.deger(i + 1)).value_or(0), 0};
            if (i + 2 < e && et.kod(i + 2) == k + 20) p.z = sayi_oku(et.deger(i + 2)).value_or(0);
            (k == 10 ? v.kontrol : v.uydurma).push_back(p);
        }
    }
    if (v.agirliklar.size() != v.kontrol.size()) v.agirliklar.clear();
    return v;
}

Vek3 spline_noktasi(const SplineVerisi& s, double u) {
    const int p = s.derece;
    const auto& U = s.dugumler;
    const size_t n = s.kontrol.size();
    if (n == 0) return {};
    if (p < 1 || U.size() != n + static_cast<size_t>(p) + 1) return s.kontrol.front();
    // Knot span.
    size_t k = static_cast<size_t>(p);
    while (k + 1 < n && U[k + 1] <= u) ++k;
    std::vector<std::array<double, 4>> d(static_cast<size_t>(p) + 1);
    const bool rasyonel = !s.agirliklar.empty();
    for (int j = 0; j <= p; ++j) {
        const size_t i = k - static_cast<size_t>(p) + static_cast<size_t>(j);
        const double w = rasyonel ? s.agirliklar[i] : 1.0;
        d[static_cast<size_t>(j)] = {s.kontrol[i].x * w, s.kontrol[i].y * w, s.kontrol[i].z * w, w};
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const size_t i = k - static_cast<size_t>(p) + static_cast<size_t>(j);
            const double pay = U[i + static_cast<size_t>(p) + 1 - static_cast<size_t>(r)] - U[i];
            const double a = pay == 0 ? 0 : (u - U[i]) / pay;
            for (int c = 0; c < 4; ++c)
                d[static_cast<size_t>(j)][static_cast<size_t>(c)] =
                    (1 - a) * d[static_cast<size_t>(j) - 1][static_cast<size_t>(c)] + a * d[static_cast<size_t>(j)][static_cast<size_t>(c)];
        }
    const auto& q = d[static_cast<size_t>(p)];
    const double w = q[3] == 0 ? 1 : q[3];
    return {q[0] / w, q[1] / w, q[2] / w};
}

UydurmaEgrisi uydurma_egrisi(const std::vector<Vek3>& girdi, const std::optional<Vek3>& bas_teget,
                             const std::optional<Vek3>& son_teget) {
    UydurmaEgrisi e;
    for (const Vek3& q : girdi) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) continue;
        if (e.p.empty() || !(q - e.p.back()).yakin({}, 1e-12)) e.p.push_back(q);
    }
    const size_t n = e.p.size();
    if (n == 0) return e;
    // Chord-length parameters.
    e.t.assign(n, 0.0);
    for (size_t i = 1; i < n; ++i) e.t[i] = e.t[i - 1] + (e.p[i] - e.p[i - 1]).uzunluk();
    const double L = e.t.back();
    if (n == 1 || !(L > 0) || !std::isfinite(L)) {
        e.p.resize(1);
        e.t.assign(1, 0.0);
        e.m.assign(1, Vek3{});
        return e;
    }
    for (auto& x : e.t) x /= L;
    // First derivatives from the C2 conditions (tridiagonal, Thomas algorithm).
    std::vector<double> a(n, 0), b(n, 0), c(n, 0);
    std::vector<Vek3> d(n);
    auto h = [&](size_t i) { return e.t[i + 1] - e.t[i]; };
    auto teget = [&](const std::optional<Vek3>& t) -> std::optional<Vek3> {
        if (!t || !(t->uzunluk() > 0) || !std::isfinite(t->uzunluk())) return std::nullopt;
        return t->birim() * L;  // derivative along the unit parameter
    };
    const auto t0 = teget(bas_teget), t1 = teget(son_teget);
    if (t0) {
        b[0] = 1;
        d[0] = *t0;
    } else {
        b[0] = 2;
        c[0] = 1;
        d[0] = (e.p[1] - e.p[0]) * (3 / h(0));
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        const double h0 = h(i - 1), h1 = h(i);
        a[i] = h1;
        b[i] = 2 * (h0 + h1);
        c[i] = h0;
        d[i] = (e.p[i] - e.p[i - 1]) * (3 * h1 / h0) + (e.p[i + 1] - e.p[i]) * (3 * h0 / h1);
    }
    if (t1) {
        b[n - 1] = 1;
        d[n - 1] = *t1;
    } else {
        a[n - 1] = 1;
        b[n - 1] = 2;
        d[n - 1] = (e.p[n - 1] - e.p[n - 2]) * (3 / h(n - 2));
    }
    for (size_t i = 1; i < n; ++i) {
        const double w = a[i] / b[i - 1];
        b[i] -= w * c[i - 1];
        d[i] = d[i] - d[i - 1] * w;
    }
    e.m.assign(n, Vek3{});
    e.m[n - 1] = d[n - 1] * (1 / b[n - 1]);
    for (size_t i = n - 1; i-- > 0;) e.m[i] = (d[i] - e.m[i + 1] * c[i]) * (1 / b[i]);
    return e;
}

UydurmaEgrisi uydurma_egrisi(const Varlik& s) {
    const SplineVerisi v = spline_verisi(s);
    std::optional<Vek3> a, b;
    if (s.destekler("start_tangent")) {
        if (auto x = s.al("start_tangent")) a = deger_nokta(*x);
        if (auto x = s.al("end_tangent")) b = deger_nokta(*x);
    }
    return uydurma_egrisi(v.uydurma, a, b);
}

Vek3 UydurmaEgrisi::nokta(double u) const {
    if (p.empty()) return {};
    if (p.size() == 1 || !(u > 0)) return p.front();
    if (u >= 1) return p.back();
    const size_t i = std::min<size_t>(
        static_cast<size_t>(std::upper_bound(t.begin(), t.end(), u) - t.begin()) - 1, p.size() - 2);
    const double hh = t[i + 1] - t[i];
    const double s = hh > 0 ? (u - t[i]) / hh : 0;
    const double s2 = s * s, s3 = s2 * s;
    return p[i] * (2 * s3 - 3 * s2 + 1) + m[i] * (hh * (s3 - 2 * s2 + s)) + p[i + 1] * (-2 * s3 + 3 * s2) +
           m[i + 1] * (hh * (s3 - s2));
}

std::vector<Vek3> duzlestir(const Varlik& v, double sapma, int en_az) {
    if (!(sapma > 0)) throw DxfDegerHatasi("Sapma pozitif olmalı.");
    const std::string& t = v.tur();
    if (t == "ARC" || t == "CIRCLE") {
        const Ocs o(v.nokta("extrusion"));
        const double bas = t == "ARC" ? v.sayi("start_angle") : 0, son = t == "ARC" ? v.sayi("end_angle") : 360;
        auto r = yay_noktalari(v.nokta("center"), v.sayi("radius"), bas, son, sapma, en_az);
        if (!o.dunya_mi())
            for (auto& p : r) p = o.dunyaya(p);
        return r;
    }
    if (t == "ELLIPSE") {
        const Vek3 m = v.nokta("center"), a = v.nokta("major_axis");
        const Vek3 b = v.nokta("extrusion").birim().capraz(a) * v.sayi("ratio");
        double t0 = v.sayi("start_param"), t1 = v.sayi("end_param");
        while (t1 <= t0) t1 += 2 * PI;
        return egri([&](double u) { return m + a * std::cos(u) + b * std::sin(u); }, t0, t1, sapma, en_az);
    }
    if (t == "SPLINE" || t == "HELIX") {
        const SplineVerisi s = spline_verisi(v);
        if (s.kontrol.empty()) {
            // Fit points only: the cubic through them, at least one chord per span.
            const UydurmaEgrisi u = uydurma_egrisi(v);
            if (u.p.size() < 2) return u.p;
            return egri([&](double x) { return u.nokta(x); }, 0, 1, sapma,
                        std::max<int>(en_az, static_cast<int>(std::min<size_t>(u.p.size() - 1, 100000))));
        }
        const size_t n = s.kontrol.size();
        if (s.dugumler.size() != n + static_cast<size_t>(s.derece) + 1) return s.kontrol;
        const double u0 = s.dugumler[static_cast<size_t>(s.derece)], u1 = s.dugumler[n];
        return egri([&](double u) { return spline_noktasi(s, u); }, u0, u1, sapma, std::max<int>(en_az, static_cast<int>(n)));
    }
    if (t == "LWPOLYLINE" || t == "POLYLINE") {
        std::vector<LwNokta> k;
        bool uc = false;
        double z = 0;
        if (t == "LWPOLYLINE") {
            k = v.lw_noktalar();
            z = v.sayi("elevation");
        } else {
            uc = (v.tam("flags") & (8 | 16 | 64)) != 0;
            z = v.nokta("elevation").z;
            for (const auto& a : v.alt()) {
                const Vek3 p = a->nokta("location");
                LwNokta n;
                n.x = p.x;
                n.y = p.y;
                n.bombe = uc ? 0 : a->sayi("bulge");
                k.push_back(n);
                if (uc) n.bas_genislik = p.z;  // z kept below
            }
        }
        std::vector<Vek3> r;
        const bool kapali = v.kapali();
        const Ocs o(v.nokta("extrusion"));
        for (size_t i = 0; i < k.size(); ++i) {
            const Vek3 p{k[i].x, k[i].y, z};
            if (uc) {
                r.push_back(v.alt()[i]->nokta("location"));
                continue;
            }
            if (r.empty()) r.push_back(p);
            const size_t j = i + 1;
            if (j >= k.size() && !kapali) break;
            const LwNokta& q = k[j % k.size()];
            const Vek3 p2{q.x, q.y, z};
            if (k[i].bombe != 0 && !(p.yakin(p2, 0))) {
                const BombeYayi y = bombe_yayi(p, p2, k[i].bombe);
                auto yay = yay_noktalari({y.merkez.x, y.merkez.y, z}, y.yaricap, y.bas_aci * 180 / PI, y.son_aci * 180 / PI,
                                         sapma, 1);
                if (k[i].bombe < 0) std::reverse(yay.begin(), yay.end());
                for (size_t m = 1; m < yay.size(); ++m) r.push_back(yay[m]);
            } else {
                r.push_back(p2);
            }
        }
        if (uc && kapali && !r.empty()) r.push_back(r.front());
        if (!uc && !o.dunya_mi())
            for (auto& p : r) p = o.dunyaya(p);
        return r;
    }
    throw DxfDegerHatasi("'" + t + "' düzleştirilemez.");
}

namespace {
// The standard ACI palette, 0xRRGGBB. Rows of ten from 10 on are the 24 hues in
// 15° steps, each in five shades (full and half saturation). The palette keeps
// a few dark entries (x7 and x9 of the blue to red hues) and the grey ramp
// 250..254 off the regular ramp; they stand here as the palette has them, so
// that colours match what other CAD programs show.
constexpr std::array<uint32_t, 256> ACI_PALETI = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0,  // 0 (BYBLOCK), 1..9
    0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F, 0x4C0000, 0x4C2626, 0x260000, 0x261313,  // 10..19, 0°
    0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713,  // 20..29, 15°
    0xFF7F00, 0xFFBF7F, 0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,  // 30..39, 30°
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226, 0x261C00, 0x262113,  // 40..49, 45°
    0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F, 0x4C4C00, 0x4C4C26, 0x262600, 0x262613,  // 50..59, 60°
    0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552, 0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613,  // 60..69, 75°
    0x7FFF00, 0xBFFF7F, 0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,  // 70..79, 90°
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26, 0x092600, 0x172613,  // 80..89, 105°
    0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F, 0x004C00, 0x264C26, 0x002600, 0x132613,  // 90..99, 120°
    0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x135817,  // 100..109, 135°
    0x00FF7F, 0x7FFFBF, 0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13581C,  // 110..119, 150°
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42, 0x00261C, 0x135858,  // 120..129, 165°
    0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F, 0x004C4C, 0x264C4C, 0x002626, 0x135858,  // 130..139, 180°
    0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5, 0x005F7F, 0x3F6F7F, 0x00394C, 0x26427E, 0x001C26, 0x135858,  // 140..149, 195°
    0x007FFF, 0x7FBFFF, 0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26397E, 0x001326, 0x131C58,  // 150..159, 210°
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F7E, 0x000926, 0x131758,  // 160..169, 225°
    0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F, 0x00004C, 0x26267E, 0x000026, 0x131358,  // 170..179, 240°
    0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F267E, 0x090026, 0x171358,  // 180..189, 255°
    0x7F00FF, 0xBF7FFF, 0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39267E, 0x130026, 0x1C1358,  // 190..199, 270°
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C, 0x1C0026, 0x581358,  // 200..209, 285°
    0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F, 0x4C004C, 0x4C264C, 0x260026, 0x581358,  // 210..219, 300°
    0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x581358,  // 220..229, 315°
    0xFF007F, 0xFF7FBF, 0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x58131C,  // 230..239, 330°
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F, 0x260009, 0x581317,  // 240..249, 345°
    0x000000, 0x656565, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF};  // 250..255, greys
}  // namespace

std::array<uint8_t, 3> aci_rgb(int aci) {
    // 256 (BYLAYER) without a layer to ask draws like 7.
    if (aci == 256) aci = 7;
    if (aci < 0 || aci > 256)
        throw DxfDegerHatasi("ACI renk numarası 0 ile 256 arasında olmalı: " + std::to_string(aci));
    const uint32_t r = ACI_PALETI[static_cast<size_t>(aci)];
    return {static_cast<uint8_t>(r >> 16), static_cast<uint8_t>((r >> 8) & 0xFF), static_cast<uint8_t>(r & 0xFF)};
}

std::array<uint8_t, 3> tam_rgb(int64_t renk) {
    return {static_cast<uint8_t>((renk >> 16) & 0xFF), static_cast<uint8_t>((renk >> 8) & 0xFF),
            static_cast<uint8_t>(renk & 0xFF)};
}

}  // namespace sl::dxf
