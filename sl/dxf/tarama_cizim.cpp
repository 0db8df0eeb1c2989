#include "sl/dxf/tarama_cizim.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sl/dxf/tarama.h"
#include "sl/dxf/yol.h"

namespace sl::dxf {

namespace {
constexpr double PI = std::numbers::pi;

struct Kenar {
    double x1, y1, x2, y2;
};

std::vector<Kenar> sinir_kenarlari(const Varlik& h, double sapma) {
    std::vector<Kenar> k;
    for (const Yol& y : tarama_sinirlari_ocs(h))
        for (const Yol& p : y.alt_yollar()) {
            auto v = p.duzlestir(sapma, 2);
            if (v.size() < 2) continue;
            // Every piece is a loop for the even-odd rule.
            if (!v.front().yakin(v.back(), 0)) v.push_back(v.front());
            for (size_t i = 0; i + 1 < v.size(); ++i)
                if (v[i].x != v[i + 1].x || v[i].y != v[i + 1].y) k.push_back({v[i].x, v[i].y, v[i + 1].x, v[i + 1].y});
        }
    return k;
}
}  // namespace

size_t tarama_desen_parcalari(const Varlik& h, const DesenParcasiFn& f, double sapma) {
    if (h.tur() != "HATCH") throw DxfDegerHatasi("'" + h.tur() + "' tarama değil.");
    if (h.tam("solid_fill") != 0) return 0;
    const auto desen = tarama_desen_cizgileri(h);
    if (desen.empty()) return 0;
    const auto kenarlar = sinir_kenarlari(h, sapma);
    if (kenarlar.empty()) return 0;
    const double z = h.nokta("elevation").z;
    const Ocs ocs(h.nokta("extrusion"));
    auto dunya = [&](double x, double y) {
        const Vek3 p{x, y, z};
        return ocs.dunya_mi() ? p : ocs.dunyaya(p);
    };

    size_t sayi = 0;
    double is = 0;
    const double kenar_sayisi = static_cast<double>(kenarlar.size());
    std::vector<double> t;
    for (const DesenCizgisi& c : desen) {
        const double a = c.aci * PI / 180;
        const double dx = std::cos(a), dy = std::sin(a);  // along the line
        const double nx = -dy, ny = dx;                   // across
        const double aralik = c.ox * nx + c.oy * ny;      // distance of neighbour lines
        if (!std::isfinite(aralik) || !std::isfinite(c.bx) || !std::isfinite(c.by) || std::abs(aralik) < 1e-12)
            continue;
        double smin = HUGE_VAL, smax = -HUGE_VAL;
        for (const Kenar& e : kenarlar) {
            const double s1 = (e.x1 - c.bx) * nx + (e.y1 - c.by) * ny;
            smin = std::min(smin, s1);
            smax = std::max(smax, s1);
        }
        if (!std::isfinite(smin) || !std::isfinite(smax)) continue;
        double k0 = smin / aralik, k1 = smax / aralik;
        if (k0 > k1) std::swap(k0, k1);
        k0 = std::ceil(k0);
        k1 = std::floor(k1);
        if (k1 < k0) continue;
        const double cizgi_sayisi = k1 - k0 + 1;
        if (is + cizgi_sayisi * kenar_sayisi > DESEN_IS_SINIRI)
            throw DxfDegerHatasi("Tarama deseni çizilemeyecek kadar yoğun.");
        is += cizgi_sayisi * kenar_sayisi;

        double desen_boyu = 0;
        for (double d : c.kesikler) desen_boyu += std::abs(d);
        const bool kesikli = !c.kesikler.empty() && desen_boyu > 1e-12 && std::isfinite(desen_boyu);

        // Counted by j: k0 + 1 may equal k0 for huge values.
        for (double j = 0; j < cizgi_sayisi; j += 1) {
            const double k = k0 + j;
            // Line k passes through base + k * offset.
            const double qx = c.bx + c.ox * k, qy = c.by + c.oy * k;
            t.clear();
            for (const Kenar& e : kenarlar) {
                const double s1 = (e.x1 - qx) * nx + (e.y1 - qy) * ny;
                const double s2 = (e.x2 - qx) * nx + (e.y2 - qy) * ny;
                // Half-open test: a vertex on the line counts once.
                if ((s1 > 0) == (s2 > 0)) continue;
                const double r = s1 / (s1 - s2);
                const double x = e.x1 + (e.x2 - e.x1) * r, y = e.y1 + (e.y2 - e.y1) * r;
                t.push_back((x - qx) * dx + (y - qy) * dy);
            }
            std::sort(t.begin(), t.end());
            for (size_t i = 0; i + 1 < t.size(); i += 2) {
                const double t0 = t[i], t1 = t[i + 1];
                if (!(t1 > t0)) continue;
                auto ver = [&](double u0, double u1) {
                    ++sayi;
                    return f(dunya(qx + dx * u0, qy + dy * u0), dunya(qx + dx * u1, qy + dy * u1));
                };
                if (!kesikli) {
                    if (!ver(t0, t1)) return sayi;
                    continue;
                }
                // Dashes repeat from the line's own origin.
                const double donem = std::floor(t0 / desen_boyu);
                const double adim = std::ceil((t1 - t0) / desen_boyu) + 1;
                is += adim * static_cast<double>(c.kesikler.size());
                if (is > DESEN_IS_SINIRI) throw DxfDegerHatasi("Tarama deseni çizilemeyecek kadar yoğun.");
                for (double m = 0; m < adim; m += 1) {
                    const double taban = (donem + m) * desen_boyu;
                    if (taban >= t1) break;
                    double u = taban;
                    for (double d : c.kesikler) {
                        const double l = std::abs(d);
                        if (d > 0) {
                            const double a0 = std::max(u, t0), a1 = std::min(u + l, t1);
                            if (a1 > a0 && !ver(a0, a1)) return sayi;
                        } else if (d == 0 && u >= t0 && u <= t1) {
                            if (!ver(u, u)) return sayi;
                        }
                        u += l;
                        if (u >= t1) break;
                    }
                }
            }
        }
    }
    return sayi;
}

}  // namespace sl::dxf
