// Curve mathematics of the sketch's region search: region primitives, the
// parameter of a point on them, their exact and numeric intersections, and
// the spline through points.
#include "sl/eskiz.h"
#include "sl/eskiz_ic.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sl::eskiz {

using namespace ic;

namespace {

Ornek ornekle(const Ilkel& p, int n) {
    Ornek s;
    s.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double u = static_cast<double>(i) / n;
        s.emplace_back(u, b_nokta(p, u));
    }
    return s;
}

}  // namespace

// --- region primitives ------------------------------------------------------------------

std::vector<Ilkel> b_ilkeller(const Eskiz& eskiz) {
    std::vector<Ilkel> s;
    auto yardimci_mi = [&](const std::string& ad) { return eskiz.yardimci.count(ad) != 0; };
    for (const auto& [ad, c] : eskiz.cizgiler) {
        if (yardimci_mi(ad)) continue;
        Ilkel p;
        p.tur = "c";
        p.ad = ad;
        p.a = eskiz.noktalar.at(c[0]);
        p.b = eskiz.noktalar.at(c[1]);
        s.push_back(std::move(p));
    }
    for (const auto& [ad, _] : eskiz.yaylar) {
        if (yardimci_mi(ad)) continue;
        const YayBilgisi y = eskiz.yay_bilgisi(ad);
        Ilkel p;
        p.tur = "y";
        p.ad = ad;
        p.m = y.merkez;
        p.r = y.r;
        p.a0 = y.a0;
        p.a1 = y.a1;
        s.push_back(std::move(p));
    }
    for (const auto& [ad, c] : eskiz.cemberler) {
        if (yardimci_mi(ad)) continue;
        Ilkel p;
        p.tur = "m";
        p.ad = ad;
        p.m = eskiz.noktalar.at(c.merkez);
        p.r = c.r;
        p.a0 = 0.0;
        p.a1 = IKI_PI;
        s.push_back(std::move(p));
    }
    for (const auto& [ad, _] : eskiz.elipsler) {
        if (yardimci_mi(ad)) continue;
        const ElipsBilgisi e = eskiz.elips_bilgisi(ad);
        Ilkel p;
        p.tur = "e";
        p.ad = ad;
        p.m = e.merkez;
        p.ea = e.a;
        p.eb = e.b;
        p.ec = std::cos(e.aci);
        p.es = std::sin(e.aci);
        p.a0 = 0.0;
        p.a1 = IKI_PI;
        s.push_back(std::move(p));
    }
    for (const auto& [ad, sp] : eskiz.splinelar) {
        if (yardimci_mi(ad)) continue;
        Ilkel p;
        p.tur = "s";
        p.ad = ad;
        for (const auto& k : sp.kutuplar) p.P.push_back(eskiz.noktalar.at(k));
        p.d = sp.derece;
        p.U = dugum_vektoru(static_cast<int>(p.P.size()), p.d);
        p.a0 = 0.0;
        p.a1 = IKI_PI * std::max(1, static_cast<int>(p.P.size()) - p.d);
        s.push_back(std::move(p));
    }
    for (auto& p : s) {
        if (p.tur == "e")
            p.orn = std::make_shared<const Ornek>(ornekle(p, 64));
        else if (p.tur == "s")
            p.orn = std::make_shared<const Ornek>(
                ornekle(p, 32 * std::max(1, static_cast<int>(p.P.size()) - p.d)));
    }
    return s;
}

Nokta b_nokta(const Ilkel& p, double u) {
    if (p.tur == "c") return {p.a[0] + u * (p.b[0] - p.a[0]), p.a[1] + u * (p.b[1] - p.a[1])};
    if (p.tur == "e") {
        const double t = IKI_PI * u;
        const double x = p.ea * std::cos(t), y = p.eb * std::sin(t);
        return {p.m[0] + x * p.ec - y * p.es, p.m[1] + x * p.es + y * p.ec};
    }
    if (p.tur == "s") return bspline_nokta(p.P, p.d, p.U, std::min(std::max(u, 0.0), 1.0));
    const double f = p.a0 + u * (p.a1 - p.a0);
    return {p.m[0] + p.r * std::cos(f), p.m[1] + p.r * std::sin(f)};
}

std::shared_ptr<const Ornek> b_orn(const Ilkel& p) {
    if (p.orn) return p.orn;
    int n = 1;
    if (p.tur != "c") n = std::max(8, static_cast<int>(64.0 * (p.a1 - p.a0) / IKI_PI));
    return std::make_shared<const Ornek>(ornekle(p, n));
}

// --- parameter of a point ---------------------------------------------------------------

std::optional<double> s_param(const Ilkel& p, const Nokta& X, double pay) {
    if (p.P.empty()) return std::nullopt;
    double xmin = p.P[0][0], xmax = xmin, ymin = p.P[0][1], ymax = ymin;
    for (const auto& k : p.P) {
        xmin = std::min(xmin, k[0]);
        xmax = std::max(xmax, k[0]);
        ymin = std::min(ymin, k[1]);
        ymax = std::max(ymax, k[1]);
    }
    if (!(xmin - pay <= X[0] && X[0] <= xmax + pay && ymin - pay <= X[1] && X[1] <= ymax + pay))
        return std::nullopt;
    const std::shared_ptr<const Ornek> orn = b_orn(p);
    const Ornek& o = *orn;
    std::size_t i = 0;
    double en = uzaklik(o[0].second, X);
    for (std::size_t j = 1; j < o.size(); ++j) {
        const double d = uzaklik(o[j].second, X);
        if (d < en) {
            en = d;
            i = j;
        }
    }
    double a = o[i == 0 ? 0 : i - 1].first;
    double b = o[std::min(i + 1, o.size() - 1)].first;
    for (int k = 0; k < 60; ++k) {
        const double m1 = a + (b - a) / 3, m2 = b - (b - a) / 3;
        if (uzaklik(b_nokta(p, m1), X) <= uzaklik(b_nokta(p, m2), X))
            b = m2;
        else
            a = m1;
    }
    double u = (a + b) / 2;
    if (u < 1e-7)
        u = 0.0;
    else if (u > 0.9999999)
        u = 1.0;
    if (uzaklik(b_nokta(p, u), X) < pay) return u;
    return std::nullopt;
}

std::optional<double> b_param(const Ilkel& p, const Nokta& X) {
    if (p.tur == "c") {
        const double dx = p.b[0] - p.a[0], dy = p.b[1] - p.a[1];
        double L2 = dx * dx + dy * dy;
        if (L2 == 0.0) L2 = 1e-24;
        const double u = ((X[0] - p.a[0]) * dx + (X[1] - p.a[1]) * dy) / L2;
        if (-1e-9 <= u && u <= 1.000000001 && uzaklik(b_nokta(p, u), X) < 1e-6)
            return std::min(1.0, std::max(0.0, u));
        return std::nullopt;
    }
    if (p.tur == "e") {
        // A flattened ellipse has no unit-circle form; it answers nothing.
        if (!(p.ea > 0.0) || !(p.eb > 0.0)) return std::nullopt;
        const double dx = X[0] - p.m[0], dy = X[1] - p.m[1];
        const double xl = dx * p.ec + dy * p.es, yl = -dx * p.es + dy * p.ec;
        const double u = tesmar_ortak::sayi::mod(std::atan2(yl / p.eb, xl / p.ea), IKI_PI) / IKI_PI;
        if (uzaklik(b_nokta(p, u), X) < 1e-6) return u;
        return std::nullopt;
    }
    if (p.tur == "s") return s_param(p, X);
    if (std::abs(uzaklik(X, p.m) - p.r) > 1e-6) return std::nullopt;
    const double s = tesmar_ortak::sayi::mod(std::atan2(X[1] - p.m[1], X[0] - p.m[0]) - p.a0, IKI_PI);
    const double acik = p.a1 - p.a0;
    if (p.tur == "m") return s / acik;
    if (s > acik + 1e-9) {
        if (IKI_PI - s < 1e-9) return 0.0;
        return std::nullopt;
    }
    return std::min(1.0, s / acik);
}

// --- exact intersections ------------------------------------------------------------------

std::vector<Nokta> cember_cember(const Nokta& m1, double r1, const Nokta& m2, double r2) {
    const double dd = uzaklik(m2, m1);
    if (dd < 1e-12 || dd > r1 + r2 + 1e-9 || dd < std::abs(r1 - r2) - 1e-9) return {};
    const double a = (r1 * r1 - r2 * r2 + dd * dd) / (2 * dd);
    const double h = std::sqrt(std::max(r1 * r1 - a * a, 0.0));
    const double ux = (m2[0] - m1[0]) / dd, uy = (m2[1] - m1[1]) / dd;
    const double mx = m1[0] + a * ux, my = m1[1] + a * uy;
    return {Nokta{mx + h * uy, my - h * ux}, Nokta{mx - h * uy, my + h * ux}};
}

std::vector<Nokta> b_kesisim(const Ilkel& p, const Ilkel& q) {
    if (p.tur == "e" || p.tur == "s" || q.tur == "e" || q.tur == "s") return b_kesisim_sayisal(p, q);
    if (p.tur == "c" && q.tur == "c") {
        const double dx = p.b[0] - p.a[0], dy = p.b[1] - p.a[1];
        const double rx = q.b[0] - q.a[0], ry = q.b[1] - q.a[1];
        const double den = dx * ry - dy * rx;
        if (std::abs(den) <= 1e-12) return {};
        const double wx = q.a[0] - p.a[0], wy = q.a[1] - p.a[1];
        const double t = (wx * ry - wy * rx) / den;
        return {Nokta{p.a[0] + t * dx, p.a[1] + t * dy}};
    }
    if (p.tur == "c" || q.tur == "c") {
        const Ilkel& c = p.tur == "c" ? p : q;
        const Ilkel& e = p.tur == "c" ? q : p;
        std::vector<Nokta> s;
        for (double t : dogru_cember_t(c.a, c.b, e.m, e.r))
            s.push_back({c.a[0] + t * (c.b[0] - c.a[0]), c.a[1] + t * (c.b[1] - c.a[1])});
        return s;
    }
    return cember_cember(p.m, p.r, q.m, q.r);
}

// --- numeric intersections ------------------------------------------------------------------

std::vector<Nokta> b_kesisim_sayisal(const Ilkel& p, const Ilkel& q) {
    const std::shared_ptr<const Ornek> Ap = b_orn(p), Bp = b_orn(q);
    const Ornek& A = *Ap;
    const Ornek& B = *Bp;
    const bool p_kapali = p.tur == "e" || p.tur == "m";
    const bool q_kapali = q.tur == "e" || q.tur == "m";
    std::vector<Nokta> sonuc;
    constexpr double h = 1e-7;
    for (std::size_t i = 0; i + 1 < A.size(); ++i) {
        const auto& [u0, a0] = A[i];
        const auto& [u1, a1] = A[i + 1];
        for (std::size_t j = 0; j + 1 < B.size(); ++j) {
            const auto& [v0, b0] = B[j];
            const auto& [v1, b1] = B[j + 1];
            if (std::max(a0[0], a1[0]) < std::min(b0[0], b1[0]) - 1e-6 ||
                std::max(b0[0], b1[0]) < std::min(a0[0], a1[0]) - 1e-6 ||
                std::max(a0[1], a1[1]) < std::min(b0[1], b1[1]) - 1e-6 ||
                std::max(b0[1], b1[1]) < std::min(a0[1], a1[1]) - 1e-6)
                continue;
            const double dx = a1[0] - a0[0], dy = a1[1] - a0[1];
            const double rx = b1[0] - b0[0], ry = b1[1] - b0[1];
            const double den = dx * ry - dy * rx;
            if (std::abs(den) < 1e-14) continue;
            const double wx = b0[0] - a0[0], wy = b0[1] - a0[1];
            const double s_ = (wx * ry - wy * rx) / den;
            const double t_ = (wx * dy - wy * dx) / den;
            if (!(-1e-6 <= s_ && s_ <= 1.000001 && -1e-6 <= t_ && t_ <= 1.000001)) continue;
            double u = u0 + s_ * (u1 - u0);
            double v = v0 + t_ * (v1 - v0);
            for (int k = 0; k < 30; ++k) {
                const Nokta P_ = b_nokta(p, u), Q_ = b_nokta(q, v);
                const double Fx = P_[0] - Q_[0], Fy = P_[1] - Q_[1];
                if (std::hypot(Fx, Fy) < 1e-11) break;
                const Nokta Pu = b_nokta(p, u + h), Qv = b_nokta(q, v + h);
                const double J0 = (Pu[0] - P_[0]) / h, J1 = -(Qv[0] - Q_[0]) / h;
                const double J2 = (Pu[1] - P_[1]) / h, J3 = -(Qv[1] - Q_[1]) / h;
                const double det = J0 * J3 - J1 * J2;
                if (std::abs(det) < 1e-18) break;
                const double du = (J3 * Fx - J1 * Fy) / det;
                const double dv = (-J2 * Fx + J0 * Fy) / det;
                u -= du;
                v -= dv;
            }
            if (p_kapali) u = tesmar_ortak::sayi::mod(u, 1.0);
            if (q_kapali) v = tesmar_ortak::sayi::mod(v, 1.0);
            if (!(-1e-9 <= u && u <= 1.000000001 && -1e-9 <= v && v <= 1.000000001)) continue;
            const Nokta X = b_nokta(p, std::min(1.0, std::max(u, 0.0)));
            const Nokta Y = b_nokta(q, std::min(1.0, std::max(v, 0.0)));
            if (uzaklik(X, Y) > 1e-8) continue;
            bool yeni = true;
            for (const auto& s : sonuc)
                if (!(uzaklik(s, X) > 1e-6)) {
                    yeni = false;
                    break;
                }
            if (yeni) sonuc.push_back(X);
        }
    }
    return sonuc;
}

// --- spline through points ----------------------------------------------------------------

std::vector<Nokta> gecen_kutuplar(const std::vector<Nokta>& Q, int p) {
    const int n = static_cast<int>(Q.size());
    if (n < 2) throw EskizAracHatasi("Spline için en az iki nokta gerekli");
    if (p < 1) throw EskizAracHatasi("Spline derecesi en az 1 olmalı");
    p = std::min(p, n - 1);
    const std::vector<double> U = dugum_vektoru(n, p);
    std::vector<std::vector<double>> M;
    M.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double top = 0.0;
        for (int k = i + 1; k <= i + p; ++k) top += U[static_cast<std::size_t>(k)];
        const double ui = top / p;
        std::vector<double> satir = tabanlar(U, p, n, ui);
        satir.push_back(Q[static_cast<std::size_t>(i)][0]);
        satir.push_back(Q[static_cast<std::size_t>(i)][1]);
        M.push_back(std::move(satir));
    }
    const std::size_t N = static_cast<std::size_t>(n);
    for (std::size_t c = 0; c < N; ++c) {
        std::size_t r = c;
        for (std::size_t i = c + 1; i < N; ++i)
            if (std::abs(M[i][c]) > std::abs(M[r][c])) r = i;
        if (r != c) std::swap(M[r], M[c]);
        for (std::size_t i = 0; i < N; ++i) {
            if (i == c || M[i][c] == 0.0) continue;
            const double f = M[i][c] / M[c][c];
            for (std::size_t k = 0; k < N + 2; ++k) M[i][k] -= f * M[c][k];
        }
    }
    std::vector<Nokta> P;
    for (std::size_t i = 0; i < N; ++i) P.push_back({M[i][N] / M[i][i], M[i][N + 1] / M[i][i]});
    return P;
}

}  // namespace sl::eskiz
