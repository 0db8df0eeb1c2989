#include "sl/iki_boyut/geometri.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sl/iki_boyut/cizici.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::geometri {

namespace {
constexpr double PI = std::numbers::pi;

double mod360(double x) { return tesmar_ortak::sayi::mod(x, 360.0); }

double uzunluk(const Nokta& a, const Nokta& b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }

// "%.3f" with a decimal point whatever the locale.
std::string sabit3(double x) { return tesmar_ortak::sayi::sabit(x, 3); }
}  // namespace

// ---------------------------------------------------------------- basics
double aci(const Nokta& p, const Nokta& m) {
    const double w = std::atan2(p[1] - m[1], p[0] - m[0]);
    return mod360(w * 180 / PI);
}

bool acik_icinde(double a, double a0, double a1) {
    const double s = mod360(a1 - a0), e = mod360(a - a0);
    if (e <= s + 1e-7) return true;
    return std::fabs(s) < 1e-12 && std::fabs(a1 - a0) > 1;
}

std::vector<double> _tekil(std::vector<double> d, bool aci_mi) {
    std::sort(d.begin(), d.end());
    std::vector<double> r;
    for (double v : d)
        if (r.empty() || v - r.back() > 1e-7) r.push_back(v);
    if (aci_mi && r.size() >= 2 && std::fabs(r.front() + 360 - r.back()) <= 1e-7) r.pop_back();
    return r;
}

std::vector<char> _aday(const std::vector<std::array<double, 4>>& k, double x0, double y0, double x1, double y1) {
    return cizici::gorunur(k, x0, y0, x1, y1);
}

// ---------------------------------------------------------------- intersections
std::vector<double> _dogru_cember(const Nokta& p0, const Nokta& d, const Nokta& m, double r) {
    const double fx = p0[0] - m[0], fy = p0[1] - m[1];
    const double a = d[0] * d[0] + d[1] * d[1];
    if (a < 1e-24) return {};
    const double b = 2 * (fx * d[0] + fy * d[1]);
    const double c = fx * fx + fy * fy - r * r;
    const double disk = b * b - (4 * a) * c;
    if (disk < -1e-12 * std::max(1.0, b * b)) return {};
    const double k = std::sqrt(std::max(disk, 0.0));
    const double t1 = ((-b) - k) / (2 * a), t2 = ((-b) + k) / (2 * a);
    if (t1 == t2) return {t1};
    return {std::min(t1, t2), std::max(t1, t2)};
}

std::vector<Nokta> cember_cember(const std::array<double, 3>& c1, const std::array<double, 3>& c2) {
    const auto [x1, y1, r1] = c1;
    const auto [x2, y2, r2] = c2;
    const double dd = std::hypot(x2 - x1, y2 - y1);
    if (dd < 1e-12) return {};
    if (dd > r1 + r2 + 1e-9 || dd < std::fabs(r1 - r2) - 1e-9) return {};
    const double a = (r1 * r1 - r2 * r2 + dd * dd) / (2 * dd);
    const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
    const double mx = x1 + a * (x2 - x1) / dd, my = y1 + a * (y2 - y1) / dd;
    return {Nokta{mx + h * (y2 - y1) / dd, my - h * (x2 - x1) / dd}, Nokta{mx - h * (y2 - y1) / dd, my + h * (x2 - x1) / dd}};
}

std::vector<double> cember_kesisimleri(const Nokta& merkez, double r, const Onbellek& ob, int64_t haric) {
    const auto [cx, cy] = merkez;
    const double x0 = (cx - r) - 1e-9, y0 = (cy - r) - 1e-9, x1 = (cx + r) + 1e-9, y1 = (cy + r) + 1e-9;
    std::vector<double> acilar;
    const auto mc = _aday(ob.k_cizgi, x0, y0, x1, y1);
    for (size_t i = 0; i < mc.size(); ++i) {
        if (!mc[i] || ob.cizgi_sahip[i] == haric) continue;
        const auto& [xa, ya, xb, yb] = ob.cizgiler[i];
        const Nokta p0{xa, ya}, d{xb - xa, yb - ya};
        for (double t : _dogru_cember(p0, d, merkez, r))
            if (-EPS <= t && t <= 1 + EPS) acilar.push_back(aci({p0[0] + d[0] * t, p0[1] + d[1] * t}, merkez));
    }
    const auto me = _aday(ob.k_cember, x0, y0, x1, y1);
    for (size_t i = 0; i < me.size(); ++i) {
        if (!me[i] || ob.cember_sahip[i] == haric) continue;
        for (const auto& q : cember_cember({cx, cy, r}, ob.cemberler[i])) acilar.push_back(aci(q, merkez));
    }
    const auto my = _aday(ob.k_yay, x0, y0, x1, y1);
    for (size_t i = 0; i < my.size(); ++i) {
        if (!my[i] || ob.yay_sahip[i] == haric) continue;
        const auto& [acx, acy, ar, aa0, aa1] = ob.yaylar[i];
        for (const auto& q : cember_cember({cx, cy, r}, {acx, acy, ar}))
            if (acik_icinde(aci(q, {acx, acy}), aa0, aa1)) acilar.push_back(aci(q, merkez));
    }
    return _tekil(std::move(acilar), true);
}

std::optional<Nokta> dogru_kesisimi(const Nokta& a0, const Nokta& a1, const Nokta& b0, const Nokta& b1) {
    const double d1x = a1[0] - a0[0], d1y = a1[1] - a0[1], d2x = b1[0] - b0[0], d2y = b1[1] - b0[1];
    const double pay = d1x * d2y - d1y * d2x;
    if (std::fabs(pay) < 1e-12 * std::max(1.0, std::hypot(d1x, d1y) * std::hypot(d2x, d2y))) return std::nullopt;
    const double t = ((b0[0] - a0[0]) * d2y - (b0[1] - a0[1]) * d2x) / pay;
    return Nokta{a0[0] + t * d1x, a0[1] + t * d1y};
}

std::vector<double> parca_kesisimleri(const Nokta& p0, const Nokta& p1, const Onbellek& ob, int64_t haric, bool sonsuz) {
    const Nokta d{p1[0] - p0[0], p1[1] - p0[1]};
    const double x0 = std::min(p0[0], p1[0]) - 1e-9, y0 = std::min(p0[1], p1[1]) - 1e-9;
    const double x1 = std::max(p0[0], p1[0]) + 1e-9, y1 = std::max(p0[1], p1[1]) + 1e-9;
    auto aday = [&](const std::vector<std::array<double, 4>>& k) {
        return sonsuz ? std::vector<char>(k.size(), 1) : _aday(k, x0, y0, x1, y1);
    };
    auto icinde = [&](double t) { return sonsuz || (-EPS <= t && t <= 1 + EPS); };
    std::vector<double> ts;
    const auto mc = aday(ob.k_cizgi);
    for (size_t i = 0; i < mc.size(); ++i) {
        if (!mc[i] || ob.cizgi_sahip[i] == haric) continue;
        const auto& [xa, ya, xb, yb] = ob.cizgiler[i];
        const double ex = xb - xa, ey = yb - ya;
        const double pay = d[0] * ey - d[1] * ex;
        if (std::fabs(pay) <= 1e-12) continue;
        const double t = ((xa - p0[0]) * ey - (ya - p0[1]) * ex) / pay;
        const double u = ((xa - p0[0]) * d[1] - (ya - p0[1]) * d[0]) / pay;
        if (-EPS <= u && u <= 1 + EPS && icinde(t)) ts.push_back(t);
    }
    const auto me = aday(ob.k_cember);
    for (size_t i = 0; i < me.size(); ++i) {
        if (!me[i] || ob.cember_sahip[i] == haric) continue;
        const auto& [cx, cy, r] = ob.cemberler[i];
        for (double t : _dogru_cember(p0, d, {cx, cy}, r))
            if (icinde(t)) ts.push_back(t);
    }
    const auto my = aday(ob.k_yay);
    for (size_t i = 0; i < my.size(); ++i) {
        if (!my[i] || ob.yay_sahip[i] == haric) continue;
        const auto& [cx, cy, r, a0, a1] = ob.yaylar[i];
        for (double t : _dogru_cember(p0, d, {cx, cy}, r))
            if (icinde(t) && acik_icinde(aci({p0[0] + t * d[0], p0[1] + t * d[1]}, {cx, cy}), a0, a1)) ts.push_back(t);
    }
    return _tekil(std::move(ts));
}

// ---------------------------------------------------------------- trim and extend
BudamaSonucu buda_parca(const std::vector<double>& ts, double tq) {
    std::optional<double> once, sonra;
    for (double t : ts) {
        if (!(EPS < t && t < 1 - EPS)) continue;
        if (t < tq - EPS) once = t;
        else if (t > tq + EPS && !sonra) sonra = t;
    }
    if (!once && !sonra) return Sil{};
    Parcalar p;
    if (once) p.emplace_back(0.0, *once);
    if (sonra) p.emplace_back(*sonra, 1.0);
    return p;
}

Parcalar _ara(const std::vector<double>& s, double sq, double uz) {
    std::optional<double> once, sonra;
    for (double x : s) {
        if (!(EPS < x && x < uz - EPS)) continue;
        if (x < sq - EPS) {
            if (!once || x > *once) once = x;
        } else if (x > sq + EPS) {
            if (!sonra || x < *sonra) sonra = x;
        }
    }
    Parcalar p;
    if (once) p.emplace_back(0.0, *once);
    if (sonra) p.emplace_back(*sonra, uz);
    return p;
}

BudamaSonucu buda_yay(double a0, double a1, const std::vector<double>& acilar, double aq) {
    double acik = mod360(a1 - a0);
    if (acik == 0) acik = 360;
    std::vector<double> s;
    bool ic = false;
    for (double x : acilar) {
        s.push_back(mod360(x - a0));
        if (EPS < s.back() && s.back() < acik - EPS) ic = true;
    }
    if (!ic) return Sil{};
    Parcalar p = _ara(s, mod360(aq - a0), acik);
    for (auto& [b0, b1] : p) b0 += a0, b1 += a0;
    return p;
}

std::variant<std::pair<double, double>, Sil> buda_cember(const std::vector<double>& acilar, double aq) {
    if (acilar.empty()) return Sil{};
    if (acilar.size() == 1) throw GeometriHatasi("Çemberi budamak için en az iki kesişim gerekli");
    std::vector<double> s = acilar;
    std::sort(s.begin(), s.end());
    double b0 = s.front(), b1 = s.back();
    for (double a : s)
        if (a > aq + EPS) {
            b0 = a;
            break;
        }
    for (auto it = s.rbegin(); it != s.rend(); ++it)
        if (*it < aq - EPS) {
            b1 = *it;
            break;
        }
    // A click on an intersection leaves an arc without sweep, which reads as the whole circle.
    if (b0 == b1) throw GeometriHatasi("Tıklanan nokta bir kesişimin üstünde — budanacak parça belli değil");
    return std::pair{b0, b1};
}

std::optional<double> isin_kesisimi(const Nokta& p, const Nokta& d, const Onbellek& ob, int64_t haric) {
    for (double t : parca_kesisimleri(p, {p[0] + d[0], p[1] + d[1]}, ob, haric, true))
        if (t > 1e-7) return t;
    return std::nullopt;
}

std::optional<double> yay_uzatma(const Nokta& merkez, double r, double a0, double a1, bool son_uc, const Onbellek& ob,
                                 int64_t haric) {
    double acik = mod360(a1 - a0);
    if (acik == 0) acik = 360;
    const double bos = 360 - acik;
    std::optional<double> en;
    for (double a : cember_kesisimleri(merkez, r, ob, haric)) {
        const double fark = son_uc ? mod360(a - a1) : mod360(a0 - a);
        if (1e-7 < fark && fark < bos - 1e-7 && (!en || fark < *en)) en = fark;
    }
    if (!en) return std::nullopt;
    return son_uc ? mod360(a1 + *en) : mod360(a0 - *en);
}

// ---------------------------------------------------------------- offset
int yan(const Nokta& p0, const Nokta& p1, const Nokta& q) {
    const double c = (p1[0] - p0[0]) * (q[1] - p0[1]) - (p1[1] - p0[1]) * (q[0] - p0[0]);
    return c > 0 ? 1 : -1;
}

std::pair<Nokta, Nokta> otele_cizgi(const Nokta& p0, const Nokta& p1, double d, const Nokta& q) {
    const double L = uzunluk(p0, p1);
    if (L < 1e-12) throw GeometriHatasi("Sıfır boylu çizgi");
    const double s = yan(p0, p1, q) * d / L;
    const Nokta n{-(p1[1] - p0[1]) * s, (p1[0] - p0[0]) * s};
    return {Nokta{p0[0] + n[0], p0[1] + n[1]}, Nokta{p1[0] + n[0], p1[1] + n[1]}};
}

double otele_yaricap(const Nokta& merkez, double r, double d, const Nokta& q) {
    const double yeni = std::hypot(q[0] - merkez[0], q[1] - merkez[1]) > r ? r + d : r - d;
    if (yeni <= 1e-9)
        throw GeometriHatasi("İçe öteleme yarıçaptan büyük (" + tesmar_ortak::sayi::g(d) + " ≥ " +
                             tesmar_ortak::sayi::g(r) + ")");
    return yeni;
}

// ---------------------------------------------------------------- fillet and chamfer
std::pair<Nokta, Nokta> _kol(const Nokta& P, const Nokta& c0, const Nokta& c1, const Nokta& q) {
    const double L = uzunluk(c0, c1);
    Nokta u{(c1[0] - c0[0]) / L, (c1[1] - c0[1]) / L};
    auto boyunca = [&](const Nokta& c) { return (c[0] - P[0]) * u[0] + (c[1] - P[1]) * u[1]; };
    double yon = boyunca(q);
    if (std::fabs(yon) < 1e-9) {
        const double y0 = boyunca(c0), y1 = boyunca(c1);
        yon = std::fabs(y1) > std::fabs(y0) ? y1 : y0;
    }
    if (yon < 0) u = {-u[0], -u[1]};
    const Nokta uzak = boyunca(c1) > boyunca(c0) ? c1 : c0;
    return {u, uzak};
}

namespace {

struct Kose {
    Nokta P, u1, uzak1, u2, uzak2;
};

Kose kose_bul(const Cizgi& c1, const Nokta& q1, const Cizgi& c2, const Nokta& q2) {
    const auto P = dogru_kesisimi(c1.first, c1.second, c2.first, c2.second);
    if (!P) throw GeometriHatasi("Çizgiler paralel — köşe yok");
    const auto [u1, uzak1] = _kol(*P, c1.first, c1.second, q1);
    const auto [u2, uzak2] = _kol(*P, c2.first, c2.second, q2);
    return {*P, u1, uzak1, u2, uzak2};
}

Nokta ilerle(const Nokta& P, const Nokta& u, double d) { return {P[0] + u[0] * d, P[1] + u[1] * d}; }

}  // namespace

RadyusSonucu radyus(const Cizgi& c1, const Nokta& q1, const Cizgi& c2, const Nokta& q2, double R) {
    const Kose k = kose_bul(c1, q1, c2, q2);
    const double cs = std::clamp(k.u1[0] * k.u2[0] + k.u1[1] * k.u2[1], -1.0, 1.0);
    const double teta = std::acos(cs);
    if (teta < 1e-9 || teta > PI - 1e-9) throw GeometriHatasi("Çizgiler aynı doğru üstünde");
    if (R <= 0) return {{k.P, k.uzak1}, {k.P, k.uzak2}, std::nullopt};
    const double d = R / std::tan(teta / 2);
    for (const Nokta* uzak : {&k.uzak1, &k.uzak2})
        if (d > uzunluk(*uzak, k.P) + 1e-9)
            throw GeometriHatasi("Yarıçap çok büyük (kolların teğet noktası çizginin dışına düşüyor: " + sabit3(d) +
                                 " mm)");
    const Nokta T1 = ilerle(k.P, k.u1, d), T2 = ilerle(k.P, k.u2, d);
    const Nokta b{k.u1[0] + k.u2[0], k.u1[1] + k.u2[1]};
    const double bl = std::hypot(b[0], b[1]), kk = R / std::sin(teta / 2);
    const Nokta C{k.P[0] + (b[0] / bl) * kk, k.P[1] + (b[1] / bl) * kk};
    double a1 = aci(T1, C), a2 = aci(T2, C);
    if (mod360(a2 - a1) > 180) std::swap(a1, a2);
    return {{T1, k.uzak1}, {T2, k.uzak2}, Yay{C, R, a1, a2}};
}

PahSonucu pah(const Cizgi& c1, const Nokta& q1, const Cizgi& c2, const Nokta& q2, double d1, double d2,
              bool bos_kalabilir) {
    const Kose k = kose_bul(c1, q1, c2, q2);
    for (const auto& [d, uzak] : {std::pair{d1, k.uzak1}, std::pair{d2, k.uzak2}})
        if (d > uzunluk(uzak, k.P) + 1e-9)
            throw GeometriHatasi("Pah mesafesi (" + tesmar_ortak::sayi::g(d) + " mm) çizgiden uzun");
    const Nokta T1 = ilerle(k.P, k.u1, d1), T2 = ilerle(k.P, k.u2, d2);
    if (d1 <= 0 && d2 <= 0) return {{k.P, k.uzak1}, {k.P, k.uzak2}, std::nullopt};
    // A chamfer reaching a line's far end would leave that line without length.
    if (!bos_kalabilir && (uzunluk(T1, k.uzak1) < 1e-9 || uzunluk(T2, k.uzak2) < 1e-9))
        throw GeometriHatasi("Pah çizgiyi tümüyle siliyor (sıfır boylu çizgi kalır)");
    return {{T1, k.uzak1}, {T2, k.uzak2}, Cizgi{T1, T2}};
}

}  // namespace sl::iki_boyut::geometri
