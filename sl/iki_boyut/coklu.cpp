#include "sl/iki_boyut/coklu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "sl/iki_boyut/geometri.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::coklu {

namespace GM = sl::iki_boyut::geometri;

namespace {
constexpr double PI = std::numbers::pi;

double mod2pi(double x) { return tesmar_ortak::sayi::mod(x, IKI_PI); }
double uzaklik(const Nokta& a, const Nokta& b) { return std::hypot(b[0] - a[0], b[1] - a[1]); }
}  // namespace

// ---------------------------------------------------------------- edge
bool Kenar::duz() const { return std::fabs(b) < 1e-12; }

double Kenar::teta() const { return 4.0 * std::atan(b); }

std::pair<Nokta, double> Kenar::merkez_r() const {
    if (b == 0) throw std::domain_error("straight edge has no centre");
    const double dx = p1[0] - p0[0], dy = p1[1] - p0[1];
    const double k = (1.0 - b * b) / (4.0 * b);
    const Nokta c{(p0[0] + p1[0]) / 2 - dy * k, (p0[1] + p1[1]) / 2 + dx * k};
    return {c, std::hypot(dx, dy) * (1.0 + b * b) / (4.0 * std::fabs(b))};
}

double Kenar::boy() const {
    if (duz()) return uzaklik(p0, p1);
    return std::fabs(teta()) * merkez_r().second;
}

Nokta Kenar::nokta(double s) const {
    if (duz()) return {p0[0] + (p1[0] - p0[0]) * s, p0[1] + (p1[1] - p0[1]) * s};
    const auto [c, r] = merkez_r();
    const double a = std::atan2(p0[1] - c[1], p0[0] - c[0]) + teta() * s;
    return {c[0] + r * std::cos(a), c[1] + r * std::sin(a)};
}

Nokta Kenar::teget(double s) const {
    if (duz()) {
        const double dx = p1[0] - p0[0], dy = p1[1] - p0[1];
        double L = std::hypot(dx, dy);
        if (L == 0) L = 1.0;
        return {dx / L, dy / L};
    }
    const auto [c, r] = merkez_r();
    const double a = std::atan2(p0[1] - c[1], p0[0] - c[0]) + teta() * s;
    const double y = teta() > 0 ? 1.0 : -1.0;
    return {-std::sin(a) * y, std::cos(a) * y};
}

double Kenar::s_aci(const Nokta& q) const {
    const auto [c, r] = merkez_r();
    const double a0 = std::atan2(p0[1] - c[1], p0[0] - c[0]);
    const double a = std::atan2(q[1] - c[1], q[0] - c[0]);
    const double th = teta();
    double d = th > 0 ? mod2pi(a - a0) : mod2pi(a0 - a);
    const double acik = std::fabs(th);
    if (d > acik + 1e-9 && IKI_PI - d < 1e-9) d -= IKI_PI;
    return d / acik;
}

std::pair<double, double> Kenar::en_yakin(const Nokta& q) const {
    double s;
    if (duz()) {
        const double dx = p1[0] - p0[0], dy = p1[1] - p0[1];
        double L2 = dx * dx + dy * dy;
        if (L2 == 0) L2 = 1e-24;
        s = std::max(0.0, std::min(1.0, ((q[0] - p0[0]) * dx + (q[1] - p0[1]) * dy) / L2));
    } else {
        s = s_aci(q);
        if (!(0.0 <= s && s <= 1.0)) s = uzaklik(q, p0) <= uzaklik(q, p1) ? 0.0 : 1.0;
    }
    return {s, uzaklik(q, nokta(s))};
}

Kenar Kenar::parca(double s0, double s1) const {
    if (duz()) return {nokta(s0), nokta(s1), 0.0};
    return {nokta(s0), nokta(s1), std::tan(teta() * (s1 - s0) / 4.0)};
}

size_t KenarKarmasi::operator()(const Kenar& k) const noexcept {
    // +0.0 turns -0.0 into 0.0: equal records hash equal.
    size_t h = 0;
    for (double v : {k.p0[0], k.p0[1], k.p1[0], k.p1[1], k.b}) h = h * 1000003u ^ std::hash<double>()(v + 0.0);
    return h;
}

double _sar(double a) { return mod2pi(a + PI) - PI; }

std::vector<Kenar> kenarlar(const std::vector<std::array<double, 3>>& q, bool kapali) {
    std::vector<Kenar> ks;
    const size_t n = q.size();
    const size_t son = kapali ? n : (n >= 1 ? n - 1 : 0);
    for (size_t i = 0; i < son; ++i) {
        const auto& a = q[i];
        const auto& c = q[(i + 1) % n];
        if (std::hypot(c[0] - a[0], c[1] - a[1]) > EPS) ks.push_back({{a[0], a[1]}, {c[0], c[1]}, a[2]});
    }
    return ks;
}

std::vector<std::array<double, 3>> noktalar(const std::vector<Kenar>& ks, bool kapali) {
    std::vector<std::array<double, 3>> v;
    for (const auto& k : ks) v.push_back({k.p0[0], k.p0[1], k.b});
    if (!kapali && !ks.empty()) v.push_back({ks.back().p1[0], ks.back().p1[1], 0.0});
    return v;
}

// ---------------------------------------------------------------- positions
namespace {
size_t katla(int64_t i, size_t n) { return static_cast<size_t>(((i % static_cast<int64_t>(n)) + static_cast<int64_t>(n)) % static_cast<int64_t>(n)); }
}  // namespace

Nokta nokta(const std::vector<Kenar>& ks, double u) {
    const auto n = static_cast<int64_t>(ks.size());
    const int64_t i = std::min(static_cast<int64_t>(std::floor(u + EPS)), n - 1);
    const double s = std::max(0.0, std::min(1.0, u - static_cast<double>(i)));
    return ks[katla(i, ks.size())].nokta(s);
}

std::optional<std::pair<double, double>> en_yakin(const std::vector<Kenar>& ks, const Nokta& q) {
    std::optional<std::pair<double, double>> en;
    for (size_t i = 0; i < ks.size(); ++i) {
        const auto [s, d] = ks[i].en_yakin(q);
        if (!en || d < en->second - 1e-12) en = std::pair{static_cast<double>(i) + s, d};
    }
    return en;
}

std::vector<Kenar> aralik(const std::vector<Kenar>& ks, double u0, double u1) {
    std::vector<Kenar> r;
    double u = u0;
    while (u < u1 - EPS) {
        const double i = std::floor(u + EPS);
        const double bitis = std::min(i + 1.0, u1);
        const Kenar p = ks[katla(static_cast<int64_t>(i), ks.size())].parca(std::max(0.0, u - i), std::min(1.0, bitis - i));
        if (uzaklik(p.p0, p.p1) > EPS) r.push_back(p);
        u = bitis;
    }
    return r;
}

int yan(const std::vector<Kenar>& ks, const Nokta& q) {
    const double u = en_yakin(ks, q)->first;
    const auto n = static_cast<int64_t>(ks.size());
    const int64_t i = std::min(static_cast<int64_t>(std::floor(u + EPS)), n - 1);
    const double s = std::max(0.0, std::min(1.0, u - static_cast<double>(i)));
    const Kenar& k = ks[static_cast<size_t>(i)];
    const Nokta p = k.nokta(s), t = k.teget(s);
    const double c = t[0] * (q[1] - p[1]) - t[1] * (q[0] - p[0]);
    return c > 0 ? 1 : -1;
}

double alan(const std::vector<Kenar>& ks) {
    double a = 0.0;
    for (const auto& k : ks) {
        a += (k.p0[0] * k.p1[1] - k.p1[0] * k.p0[1]) / 2.0;
        if (!k.duz()) {
            const double r = k.merkez_r().second, th = k.teta();
            a += r * r / 2.0 * (th - std::sin(th));
        }
    }
    return a;
}

// ---------------------------------------------------------------- intersections
std::vector<double> _dogru_cember(const Nokta& p0, const Nokta& p1, const Nokta& c, double r) {
    return GM::_dogru_cember(p0, {p1[0] - p0[0], p1[1] - p0[1]}, c, r);
}

std::vector<Nokta> tasiyici_kesisimleri(const Kenar& a, const Kenar& b) {
    if (a.duz() && b.duz()) {
        if (auto x = GM::dogru_kesisimi(a.p0, a.p1, b.p0, b.p1)) return {*x};
        return {};
    }
    if (a.duz() || b.duz()) {
        const Kenar& d = a.duz() ? a : b;
        const Kenar& y = a.duz() ? b : a;
        const auto [c, r] = y.merkez_r();
        std::vector<Nokta> v;
        for (double t : _dogru_cember(d.p0, d.p1, c, r)) v.push_back(d.nokta(t));
        return v;
    }
    const auto [c1, r1] = a.merkez_r();
    const auto [c2, r2] = b.merkez_r();
    return GM::cember_cember({c1[0], c1[1], r1}, {c2[0], c2[1], r2});
}

std::optional<double> _s_uzerinde(const Kenar& k, const Nokta& q) {
    double s;
    if (k.duz()) {
        const double dx = k.p1[0] - k.p0[0], dy = k.p1[1] - k.p0[1];
        double D = dx * dx + dy * dy;
        if (D == 0) D = 1e-24;
        s = ((q[0] - k.p0[0]) * dx + (q[1] - k.p0[1]) * dy) / D;
    } else {
        s = k.s_aci(q);
    }
    if (-1e-9 <= s && s <= 1.000000001) return s;
    return std::nullopt;
}

std::vector<std::pair<double, double>> kesisim(const Kenar& a, const Kenar& b) {
    std::vector<std::pair<double, double>> r;
    for (const auto& q : tasiyici_kesisimleri(a, b)) {
        const auto sa = _s_uzerinde(a, q), sb = _s_uzerinde(b, q);
        if (sa && sb) r.emplace_back(std::clamp(*sa, 0.0, 1.0), std::clamp(*sb, 0.0, 1.0));
    }
    return r;
}

std::vector<double> oz_kesisimler(const std::vector<Kenar>& ks, bool kapali) {
    std::vector<double> us;
    const size_t n = ks.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (const auto& [sa, sb] : kesisim(ks[i], ks[j])) {
                const Nokta q = ks[i].nokta(sa);
                if (j == i + 1 && uzaklik(q, ks[i].p1) < 1e-7) continue;
                if (kapali && i == 0 && j == n - 1 && uzaklik(q, ks[0].p0) < 1e-7) continue;
                us.push_back(static_cast<double>(i) + sa);
                us.push_back(static_cast<double>(j) + sb);
            }
    return us;
}

}  // namespace sl::iki_boyut::coklu

namespace sl::iki_boyut::coklu {

// ---------------------------------------------------------------- offset
namespace {
const char* const OTELEME_HATASI =
    "Öteleme mesafesi bu çoklu çizgi için çok büyük (ötelenen çizgi kendini keser ya da yok olur)";
}  // namespace

std::optional<Kenar> _uclari_degistir(const Kenar& k, const Nokta& q0, const Nokta& q1) {
    if (k.duz()) {
        const double dx = q1[0] - q0[0], dy = q1[1] - q0[1];
        if (dx * (k.p1[0] - k.p0[0]) + dy * (k.p1[1] - k.p0[1]) <= 1e-12 || std::hypot(dx, dy) < EPS) return std::nullopt;
        return Kenar{q0, q1, 0.0};
    }
    const Nokta c = k.merkez_r().first;
    auto aci = [&](const Nokta& p) { return std::atan2(p[1] - c[1], p[0] - c[0]); };
    const double th = k.teta();
    const double yeni = (th - _sar(aci(q0) - aci(k.p0))) + _sar(aci(q1) - aci(k.p1));
    if (yeni * th <= 0 || std::fabs(yeni) < 1e-9 || std::fabs(yeni) >= IKI_PI - 1e-9) return std::nullopt;
    return Kenar{q0, q1, std::tan(yeni / 4)};
}

std::pair<std::optional<std::vector<Kenar>>, std::optional<size_t>> _birlestir(const std::vector<Kenar>& ham, bool kapali) {
    const size_t n = ham.size();
    std::vector<std::array<Nokta, 2>> uc(n);
    for (size_t i = 0; i < n; ++i) uc[i] = {ham[i].p0, ham[i].p1};
    std::vector<bool> baglanti(n, false);
    const size_t eklem = kapali ? n : (n >= 1 ? n - 1 : 0);
    for (size_t i = 0; i < eklem; ++i) {
        const size_t j = (i + 1) % n;
        const Kenar& a = ham[i];
        const Kenar& b = ham[j];
        if (uzaklik(a.p1, b.p0) < 1e-9) continue;
        const Nokta hedef{(a.p1[0] + b.p0[0]) / 2, (a.p1[1] + b.p0[1]) / 2};
        const auto adaylar = tasiyici_kesisimleri(a, b);
        if (adaylar.empty()) {
            baglanti[i] = true;
            continue;
        }
        const Nokta* en = &adaylar[0];
        for (const auto& x : adaylar)
            if (uzaklik(x, hedef) < uzaklik(*en, hedef)) en = &x;
        uc[i][1] = *en;
        uc[j][0] = *en;
    }
    std::vector<Kenar> sonuc;
    for (size_t i = 0; i < n; ++i) {
        const auto k2 = _uclari_degistir(ham[i], uc[i][0], uc[i][1]);
        if (!k2) return {std::nullopt, i};
        sonuc.push_back(*k2);
        if (baglanti[i]) sonuc.push_back({uc[i][1], uc[(i + 1) % n][0], 0.0});
    }
    return {std::move(sonuc), std::nullopt};
}

bool _gecerli(const std::vector<Kenar>& asil, bool kapali, const std::vector<Kenar>& sonuc, double d) {
    if (kapali) {
        const double a0 = alan(asil), a1 = alan(sonuc);
        if (a0 * a1 <= 0 || std::fabs(a1) < 1e-9 * std::max(1.0, std::fabs(a0))) return false;
    }
    for (const auto& k : sonuc)
        for (double s : {0.0, 0.25, 0.5, 0.75, 1.0})
            if (en_yakin(asil, k.nokta(s))->second < d * 0.999999 - 1e-9) return false;
    return true;
}

std::vector<Kenar> otele(const std::vector<Kenar>& ks, bool kapali, double d) {
    std::vector<Kenar> ham;
    for (const auto& k : ks) {
        if (k.duz()) {
            const double dx = k.p1[0] - k.p0[0], dy = k.p1[1] - k.p0[1], L = std::hypot(dx, dy);
            const Nokta n{-dy / L * d, dx / L * d};
            ham.push_back({{k.p0[0] + n[0], k.p0[1] + n[1]}, {k.p1[0] + n[0], k.p1[1] + n[1]}, 0.0});
        } else {
            const auto [c, r] = k.merkez_r();
            const double r2 = k.b > 0 ? r - d : r + d;
            if (r2 <= 1e-9) continue;
            const double f = r2 / r;
            ham.push_back({{c[0] + (k.p0[0] - c[0]) * f, c[1] + (k.p0[1] - c[1]) * f},
                           {c[0] + (k.p1[0] - c[0]) * f, c[1] + (k.p1[1] - c[1]) * f},
                           k.b});
        }
    }
    for (size_t gecis = 0; gecis <= ks.size(); ++gecis) {
        if (ham.size() < (kapali ? 2u : 1u)) break;
        auto [sonuc, bozuk] = _birlestir(ham, kapali);
        if (!bozuk) {
            if (_gecerli(ks, kapali, *sonuc, std::fabs(d))) return std::move(*sonuc);
            break;
        }
        ham.erase(ham.begin() + static_cast<std::ptrdiff_t>(*bozuk));
    }
    throw GM::GeometriHatasi(OTELEME_HATASI);
}

// ---------------------------------------------------------------- trim
BudamaSonucu buda(const std::vector<Kenar>& ks, bool kapali, std::vector<double> kesimler, double uq) {
    const double n = static_cast<double>(ks.size());
    if (kapali)
        for (double& u : kesimler) u = tesmar_ortak::sayi::mod(u, n);
    std::sort(kesimler.begin(), kesimler.end());
    std::vector<double> us;
    for (double u : kesimler)
        if (us.empty() || u - us.back() > 1e-7) us.push_back(u);
    if (kapali) {
        if (us.size() >= 2 && us.front() + n - us.back() <= 1e-7) us.pop_back();
        if (us.empty()) return Sil{};
        if (us.size() == 1) throw GM::GeometriHatasi("Kapalı çoklu çizgiyi budamak için en az iki kesişim gerekli");
        double sonra = us.front(), once = us.back();
        for (double u : us)
            if (u > uq + 1e-7) {
                sonra = u;
                break;
            }
        for (auto it = us.rbegin(); it != us.rend(); ++it)
            if (*it < uq - 1e-7) {
                once = *it;
                break;
            }
        const double bitis = once > sonra ? once : once + n;
        return std::vector<std::vector<Kenar>>{aralik(ks, sonra, bitis)};
    }
    std::optional<double> once, sonra;
    for (double c : us) {
        if (!(1e-7 < c && c < n - 1e-7)) continue;
        if (c < uq - 1e-7) once = c;
        else if (c > uq + 1e-7 && !sonra) sonra = c;
    }
    if (!once && !sonra) return Sil{};
    std::vector<std::vector<Kenar>> parcalar;
    if (once) parcalar.push_back(aralik(ks, 0.0, *once));
    if (sonra) parcalar.push_back(aralik(ks, *sonra, n));
    std::erase_if(parcalar, [](const auto& p) { return p.empty(); });
    return parcalar;
}

// ---------------------------------------------------------------- corners
std::optional<size_t> _komsu_mu(size_t n, bool kapali, size_t i, size_t j) {
    if (j == i + 1) return i;
    if (i == j + 1) return j;
    if (kapali && n > 2 && ((i == 0 && j == n - 1) || (j == 0 && i == n - 1))) return n - 1;
    return std::nullopt;
}

size_t kose_bul(const std::vector<Kenar>& ks, bool kapali, double u1, double u2) {
    const auto n = static_cast<int64_t>(ks.size());
    auto kenar = [&](double u) {
        return static_cast<size_t>(std::max<int64_t>(0, std::min(static_cast<int64_t>(std::floor(u + EPS)), n - 1)));
    };
    const size_t i = kenar(u1), j = kenar(u2);
    if (i == j) throw GM::GeometriHatasi("Aynı kenara iki kez tıklandı — köşenin iki yanındaki kenarları seçin");
    const auto k = _komsu_mu(ks.size(), kapali, i, j);
    if (!k) throw GM::GeometriHatasi("Seçilen kenarlar bitişik değil — köşenin iki yanındaki kenarları seçin");
    return *k;
}

Kose kose(const std::vector<Kenar>& ks, bool, size_t i, std::optional<double> R,
          std::optional<std::pair<double, double>> pah) {
    if (!R && !pah) throw std::invalid_argument("neither radius nor chamfer given");
    const size_t n = ks.size();
    const Kenar& a = ks[i];
    const Kenar& c = ks[(i + 1) % n];
    if (!a.duz() || !c.duz()) throw GM::GeometriHatasi("Köşenin iki kenarı da düz olmalı (yaylı kenarda radyüs / pah yok)");
    const GM::Cizgi ca{a.p0, a.p1}, cc{c.p0, c.p1};
    if (R) {
        const auto r = GM::radyus(ca, a.nokta(0.5), cc, c.nokta(0.5), *R);
        if (!r.yay) throw GM::GeometriHatasi("Yarıçap 0 — çoklu çizginin köşesi zaten keskin");
        const Nokta t1 = a.teget(0), t2 = c.teget(0);
        const double delta = std::atan2(t1[0] * t2[1] - t1[1] * t2[0], t1[0] * t2[0] + t1[1] * t2[1]);
        return {r.cizgi1.first, r.cizgi2.first, std::tan(delta / 4)};
    }
    const auto r = GM::pah(ca, a.nokta(0.5), cc, c.nokta(0.5), pah->first, pah->second, true);
    if (!r.pah) throw GM::GeometriHatasi("Pah mesafeleri 0 — çoklu çizginin köşesi zaten keskin");
    return {r.cizgi1.first, r.cizgi2.first, 0.0};
}

std::vector<Kenar> koseleri_uygula(const std::vector<Kenar>& ks, bool kapali, const Koseler& koseler) {
    const size_t n = ks.size();
    std::vector<Kenar> y;
    for (size_t k = 0; k < n; ++k) {
        const size_t p = (k + n - 1) % n;
        const auto kp = koseler.find(p);
        const Nokta bas = kp != koseler.end() && (kapali || k > 0) ? kp->second.t2 : ks[k].p0;
        const auto kk = koseler.find(k);
        const Nokta son = kk != koseler.end() ? kk->second.t1 : ks[k].p1;
        if (uzaklik(bas, son) > EPS) y.push_back({bas, son, bas == ks[k].p0 && son == ks[k].p1 ? ks[k].b : 0.0});
        if (kk != koseler.end()) y.push_back({kk->second.t1, kk->second.t2, kk->second.b});
    }
    return y;
}

std::pair<Koseler, int> butun_koseler(const std::vector<Kenar>& ks, bool kapali, std::optional<double> R,
                                      std::optional<std::pair<double, double>> pah) {
    const size_t n = ks.size();
    Koseler adaylar, koseler;
    int atlanan = 0;
    const size_t son = kapali ? n : (n >= 1 ? n - 1 : 0);
    for (size_t i = 0; i < son; ++i) {
        try {
            adaylar.emplace(i, kose(ks, kapali, i, R, pah));
        } catch (const GM::GeometriHatasi&) {
            if (ks[i].duz() && ks[(i + 1) % n].duz()) ++atlanan;
        }
    }
    std::vector<std::pair<double, double>> kullanilan(n, {0.0, 0.0});
    for (const auto& [i, k] : adaylar) {
        kullanilan[i].second = uzaklik(k.t1, ks[i].p1);
        kullanilan[(i + 1) % n].first = uzaklik(k.t2, ks[(i + 1) % n].p0);
    }
    auto sigar = [&](size_t e) { return kullanilan[e].first + kullanilan[e].second <= ks[e].boy() + 1e-9; };
    for (const auto& [i, k] : adaylar) {
        if (sigar(i) && sigar((i + 1) % n)) koseler.emplace(i, k);
        else ++atlanan;
    }
    return {koseler, atlanan};
}

}  // namespace sl::iki_boyut::coklu
