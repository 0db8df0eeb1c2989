#include "sl/dxf/geometri.h"

#include <algorithm>
#include <functional>
#include <numbers>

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

std::vector<Vek3> egri(const std::function<Vek3(double)>& f, double t0, double t1, double sapma, int en_az) {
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
    v.derece = static_cast<int>(s.tam("degree"));
    v.kapali = (s.tam("flags") & 1) != 0;
    const auto& et = s.etiketler();
    auto [b, e] = s.alt_aralik_(1);
    if (b == EtiketListesi::npos) { b = 0; e = et.boyut(); }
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
    if (t == "SPLINE") {
        const SplineVerisi s = spline_verisi(v);
        if (s.kontrol.empty()) return s.uydurma;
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

std::array<uint8_t, 3> aci_rgb(int aci) {
    static const std::array<std::array<uint8_t, 3>, 10> ilk = {{{0, 0, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                                               {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {255, 255, 255},
                                                               {128, 128, 128}, {192, 192, 192}}};
    if (aci < 0 || aci > 255) aci = 7;
    if (aci < 10) return ilk[static_cast<size_t>(aci)];
    if (aci >= 250) {
        static constexpr uint8_t gri[] = {51, 91, 132, 173, 214, 255};
        const uint8_t g = gri[aci - 250];
        return {g, g, g};
    }
    // 24 hues in 15° steps, five brightness levels (1, 0.65, 0.5, 0.3, 0.15),
    // full and half saturation; fractions are cut off.
    const int ton = (aci - 10) / 10, k = aci % 10;
    const double h = ton * 15.0;
    auto kanal = [&](double derece) {
        // Piecewise-linear hue ramp in quarters of full intensity.
        double d = std::fmod(derece + 360.0, 360.0);
        if (d <= 60) return 255.0;
        if (d < 120) return 255.0 * (120 - d) / 60;
        if (d <= 240) return 0.0;
        if (d < 300) return 255.0 * (d - 240) / 60;
        return 255.0;
    };
    double c[3] = {kanal(h), kanal(h - 120), kanal(h + 120)};
    if (k % 2 == 1)
        for (double& x : c) x = (x + 255) / 2;
    static constexpr double parlaklik[] = {1.0, 0.65, 0.5, 0.3, 0.15};
    std::array<uint8_t, 3> r;
    for (int i = 0; i < 3; ++i) r[static_cast<size_t>(i)] = static_cast<uint8_t>(c[i] * parlaklik[k / 2]);
    return r;
}

std::array<uint8_t, 3> tam_rgb(int64_t renk) {
    return {static_cast<uint8_t>((renk >> 16) & 0xFF), static_cast<uint8_t>((renk >> 8) & 0xFF),
            static_cast<uint8_t>(renk & 0xFF)};
}

}  // namespace sl::dxf
