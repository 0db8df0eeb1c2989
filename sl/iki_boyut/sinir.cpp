#include "sl/iki_boyut/sinir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "sl/dxf/yol.h"
#include "sl/eskiz_profil.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/geometri.h"
#include "sl/iki_boyut/yakin.h"

namespace sl::iki_boyut::sinir {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TAM = 2.0 * PI;

}  // namespace

const std::set<std::string>& SINIR_DISI() {
    static const std::set<std::string> s{"3DFACE", "ACAD_TABLE", "ARC_DIMENSION", "ATTDEF", "ATTRIB",
                                         "DIMENSION", "HATCH", "IMAGE", "LARGE_RADIAL_DIMENSION", "LEADER",
                                         "MLEADER", "MTEXT", "MULTILEADER", "OLE2FRAME", "POINT",
                                         "SOLID", "TEXT", "TRACE", "WIPEOUT"};
    return s;
}

// ---------------------------------------------------------------- boxes, pieces, pairs
Kutu _kutu(const Kenar& k) {
    if (k.duz())
        return {std::min(k.p0[0], k.p1[0]), std::min(k.p0[1], k.p1[1]), std::max(k.p0[0], k.p1[0]),
                std::max(k.p0[1], k.p1[1])};
    const auto [c, r] = k.merkez_r();
    return {c[0] - r, c[1] - r, c[0] + r, c[1] + r};
}

std::vector<Kenar> _yay_kenarlari(const Nokta& c, double r, double a0, double a1) {
    double sup = (a1 - a0) * PI / 180.0;
    if (sup <= 1e-12) sup += TAM;
    sup = std::min(sup, TAM);
    const int n = std::max(1, static_cast<int>(std::ceil(sup / PI - 1e-09)));
    const double adim = sup / n;
    const double b = std::tan(adim / 4.0);
    const double bas = a0 * PI / 180.0;
    std::vector<Kenar> s;
    for (int i = 0; i < n; ++i) {
        const double b0 = bas + i * adim, b1 = b0 + adim;
        s.push_back(Kenar{{c[0] + r * std::cos(b0), c[1] + r * std::sin(b0)},
                          {c[0] + r * std::cos(b1), c[1] + r * std::sin(b1)},
                          b});
    }
    return s;
}

std::vector<std::pair<size_t, size_t>> _ciftler(const std::vector<Kutu>& kutular, double pay) {
    // Sweep along x instead of testing every pair; the result is the same set, sorted.
    std::vector<size_t> sira;
    sira.reserve(kutular.size());
    for (size_t i = 0; i < kutular.size(); ++i) {
        const auto& k = kutular[i];
        if (!std::isnan(k[0]) && !std::isnan(k[1]) && !std::isnan(k[2]) && !std::isnan(k[3])) sira.push_back(i);
    }
    std::sort(sira.begin(), sira.end(), [&](size_t a, size_t b) {
        return kutular[a][0] < kutular[b][0] || (kutular[a][0] == kutular[b][0] && a < b);
    });
    std::vector<std::pair<size_t, size_t>> s;
    for (size_t x = 0; x < sira.size(); ++x) {
        const Kutu& R = kutular[sira[x]];
        for (size_t y = x + 1; y < sira.size(); ++y) {
            const Kutu& C = kutular[sira[y]];
            if (!(C[0] <= R[2] + pay)) break;
            if (R[0] <= C[2] + pay && R[2] >= C[0] - pay && R[1] <= C[3] + pay && R[3] >= C[1] - pay)
                s.emplace_back(std::min(sira[x], sira[y]), std::max(sira[x], sira[y]));
        }
    }
    std::sort(s.begin(), s.end());
    return s;
}

// ---------------------------------------------------------------- splitting
std::vector<double> _ortak_dogru(const Kenar& a, const Kenar& b, double tol) {
    const double dx = a.p1[0] - a.p0[0], dy = a.p1[1] - a.p0[1];
    const double L = std::hypot(dx, dy);
    if (L == 0.0) return {};
    const double ux = dx / L, uy = dy / L;
    for (const Nokta* q : {&b.p0, &b.p1})
        if (std::fabs(((*q)[0] - a.p0[0]) * uy - ((*q)[1] - a.p0[1]) * ux) > tol) return {};
    std::vector<double> s;
    for (const Nokta* q : {&b.p0, &b.p1}) {
        const double t = (((*q)[0] - a.p0[0]) * ux + ((*q)[1] - a.p0[1]) * uy) / L;
        if (t > 1e-12 && t < 0.999999999999) s.push_back(t);
    }
    return s;
}

std::vector<std::pair<Kenar, int64_t>> _parcala(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler,
                                                double tol) {
    const size_t n = std::min(ks.size(), sahipler.size());
    std::vector<std::vector<double>> kesim(n, std::vector<double>{0.0, 1.0});
    std::vector<Kutu> kutular;
    kutular.reserve(n);
    for (size_t i = 0; i < n; ++i) kutular.push_back(_kutu(ks[i]));
    for (const auto& [i, j] : _ciftler(kutular, tol)) {
        const Kenar& a = ks[i];
        const Kenar& b = ks[j];
        for (const auto& [sa, sb] : sinir::kesisim(a, b)) {
            kesim[i].push_back(sa);
            kesim[j].push_back(sb);
        }
        if (a.duz() && b.duz()) {
            for (double s : _ortak_dogru(a, b, tol)) kesim[i].push_back(s);
            for (double s : _ortak_dogru(b, a, tol)) kesim[j].push_back(s);
        }
    }
    std::vector<std::pair<Kenar, int64_t>> sonuc;
    for (size_t k = 0; k < n; ++k) {
        auto& c = kesim[k];
        std::sort(c.begin(), c.end());
        for (size_t m = 0; m + 1 < c.size(); ++m) {
            const double s0 = c[m], s1 = c[m + 1];
            if (s1 - s0 <= 1e-12) continue;
            Kenar p = ks[k].parca(s0, s1);
            if (std::hypot(p.p1[0] - p.p0[0], p.p1[1] - p.p0[1]) > tol) sonuc.emplace_back(p, sahipler[k]);
        }
    }
    return sonuc;
}

// ---------------------------------------------------------------- half-edge graph
namespace {

struct AnahtarKarmasi {
    size_t operator()(const std::tuple<int64_t, int64_t, long long>& a) const noexcept {
        size_t h = std::hash<int64_t>{}(std::get<0>(a));
        h = h * 1000003u ^ std::hash<int64_t>{}(std::get<1>(a));
        return h * 1000003u ^ std::hash<long long>{}(std::get<2>(a));
    }
};

}  // namespace

Cizge::Cizge(const std::vector<std::pair<Kenar, int64_t>>& parcalar, double tol) {
    const size_t n = parcalar.size();
    std::vector<Nokta> uclar;
    uclar.reserve(2 * n);
    for (const auto& [p, s] : parcalar) {
        uclar.push_back(p.p0);
        uclar.push_back(p.p1);
    }
    std::vector<size_t> kok(2 * n);
    std::iota(kok.begin(), kok.end(), size_t{0});
    auto bul = [&kok](size_t i) {
        while (kok[i] != i) {
            kok[i] = kok[kok[i]];
            i = kok[i];
        }
        return i;
    };
    if (!uclar.empty())
        for (const auto& [i, j] : yakin::yakin_ciftler(uclar, tol)) {
            const size_t ri = bul(i), rj = bul(j);
            if (ri != rj) kok[std::max(ri, rj)] = std::min(ri, rj);
        }
    std::vector<int64_t> no(2 * n, -1), tepe;
    tepe.reserve(2 * n);
    for (size_t i = 0; i < 2 * n; ++i) {
        const size_t r = bul(i);
        if (no[r] < 0) {
            no[r] = static_cast<int64_t>(noktalar.size());
            noktalar.push_back(uclar[r]);
        }
        tepe.push_back(no[r]);
    }
    std::unordered_set<std::tuple<int64_t, int64_t, long long>, AnahtarKarmasi> gorulen;
    for (size_t e = 0; e < n; ++e) {
        const int64_t u = tepe[2 * e], v = tepe[2 * e + 1];
        if (u == v) continue;
        const double b = parcalar[e].first.b;
        // Bulge to 6 decimals as an integer: no float keys, and -0 equals 0.
        const auto anahtar = u < v ? std::make_tuple(u, v, std::llround(b * 1e6))
                                   : std::make_tuple(v, u, std::llround(-b * 1e6));
        if (!gorulen.insert(anahtar).second) continue;
        kenarlar.push_back(Kenar{noktalar[static_cast<size_t>(u)], noktalar[static_cast<size_t>(v)], b});
        sahip.push_back(parcalar[e].second);
        uc.push_back({u, v});
    }
    _boslari_ayikla();
}

void Cizge::_boslari_ayikla() {
    const size_t E = uc.size(), V = noktalar.size();
    canli.assign(E, true);
    std::vector<int64_t> derece(V, 0);
    std::vector<std::vector<int64_t>> olay(V);
    std::vector<int64_t> ilk_sira;  // vertices in first-insertion order
    for (size_t e = 0; e < E; ++e)
        for (int64_t t : uc[e]) {
            const auto ti = static_cast<size_t>(t);
            if (olay[ti].empty() && derece[ti] == 0) ilk_sira.push_back(t);
            ++derece[ti];
            olay[ti].push_back(static_cast<int64_t>(e));
        }
    std::vector<int64_t> yigin;
    for (int64_t t : ilk_sira)
        if (derece[static_cast<size_t>(t)] == 1) yigin.push_back(t);
    while (!yigin.empty()) {
        const int64_t t = yigin.back();
        yigin.pop_back();
        if (derece[static_cast<size_t>(t)] != 1) continue;
        for (int64_t e : olay[static_cast<size_t>(t)]) {
            if (!canli[static_cast<size_t>(e)]) continue;
            canli[static_cast<size_t>(e)] = false;
            for (int64_t w : uc[static_cast<size_t>(e)])
                if (--derece[static_cast<size_t>(w)] == 1) yigin.push_back(w);
        }
    }
    cikis.clear();
    cikis_no_.assign(V, -1);
    auto ekle = [&](int64_t v, int64_t h) {
        auto& i = cikis_no_[static_cast<size_t>(v)];
        if (i < 0) {
            i = static_cast<int64_t>(cikis.size());
            cikis.emplace_back(v, std::vector<int64_t>{});
        }
        cikis[static_cast<size_t>(i)].second.push_back(h);
    };
    for (size_t e = 0; e < E; ++e) {
        if (!canli[e]) continue;
        ekle(uc[e][0], static_cast<int64_t>(2 * e));
        ekle(uc[e][1], static_cast<int64_t>(2 * e + 1));
    }
    sira.assign(2 * E, -1);
    std::vector<std::pair<double, double>> anahtar(2 * E);
    for (auto& [v, liste] : cikis) {
        for (int64_t h : liste) anahtar[static_cast<size_t>(h)] = _yon_anahtari(h);
        std::stable_sort(liste.begin(), liste.end(), [&](int64_t a, int64_t b) {
            return anahtar[static_cast<size_t>(a)] < anahtar[static_cast<size_t>(b)];
        });
        for (size_t i = 0; i < liste.size(); ++i) sira[static_cast<size_t>(liste[i])] = static_cast<int64_t>(i);
    }
}

Kenar Cizge::yarim(int64_t h) const {
    const Kenar& k = kenarlar[static_cast<size_t>(h / 2)];
    if (h % 2 == 0) return k;
    return Kenar{k.p1, k.p0, -k.b};
}

std::pair<double, double> Cizge::_yon_anahtari(int64_t h) const {
    const Kenar k = yarim(h);
    const Nokta t = k.teget(0.0);
    double a = std::atan2(t[1], t[0]);
    if (a < 0) a += TAM;
    const double yuvarlak = std::nearbyint(a * 1e9);
    double egrilik = 0.0;
    if (!k.duz()) egrilik = (k.teta() > 0 ? 1.0 : -1.0) / k.merkez_r().second;
    return {yuvarlak, egrilik};
}

const std::vector<int64_t>* Cizge::cikis_listesi(int64_t v) const {
    if (v < 0 || static_cast<size_t>(v) >= cikis_no_.size() || cikis_no_[static_cast<size_t>(v)] < 0) return nullptr;
    return &cikis[static_cast<size_t>(cikis_no_[static_cast<size_t>(v)])].second;
}

int64_t Cizge::sonraki(int64_t h) const {
    const int64_t t = h ^ 1;
    const auto& liste = *cikis_listesi(son(h));
    const int64_t i = sira[static_cast<size_t>(t)];
    return i == 0 ? liste.back() : liste[static_cast<size_t>(i - 1)];
}

std::vector<std::vector<int64_t>> Cizge::yuzler() const {
    std::vector<bool> gorulen(2 * kenarlar.size(), false);
    std::vector<std::vector<int64_t>> sonuc;
    const size_t sinir = 4 * kenarlar.size() + 4;
    for (const auto& [v, liste] : cikis)
        for (int64_t h0 : liste) {
            if (gorulen[static_cast<size_t>(h0)]) continue;
            std::vector<int64_t> yol;
            int64_t h = h0;
            bool kapandi = false;
            for (size_t adim = 0; adim < sinir; ++adim) {
                gorulen[static_cast<size_t>(h)] = true;
                yol.push_back(h);
                h = sonraki(h);
                if (h == h0) {
                    kapandi = true;
                    break;
                }
            }
            if (kapandi) sonuc.push_back(std::move(yol));
        }
    return sonuc;
}

namespace {

// The cut as defined: at the first half-edge whose twin comes later, inner part
// first, then the rest; an explicit stack instead of recursion.
std::vector<std::vector<int64_t>> kopru_kes_adim_adim(const std::vector<int64_t>& yuruyus) {
    std::vector<std::vector<int64_t>> sonuc, yigin;
    if (!yuruyus.empty()) yigin.push_back(yuruyus);
    std::unordered_map<int64_t, size_t> yer;
    while (!yigin.empty()) {
        std::vector<int64_t> w = std::move(yigin.back());
        yigin.pop_back();
        yer.clear();
        for (size_t i = 0; i < w.size(); ++i) yer[w[i]] = i;
        bool kesildi = false;
        for (size_t i = 0; i < w.size(); ++i) {
            auto it = yer.find(w[i] ^ 1);
            if (it == yer.end() || it->second <= i) continue;
            const size_t j = it->second;
            std::vector<int64_t> ic(w.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                    w.begin() + static_cast<std::ptrdiff_t>(j));
            std::vector<int64_t> dis(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(i));
            dis.insert(dis.end(), w.begin() + static_cast<std::ptrdiff_t>(j + 1), w.end());
            if (!dis.empty()) yigin.push_back(std::move(dis));
            if (!ic.empty()) yigin.push_back(std::move(ic));
            kesildi = true;
            break;
        }
        if (!kesildi) sonuc.push_back(std::move(w));
    }
    return sonuc;
}

}  // namespace

std::vector<std::vector<int64_t>> _kopruleri_ayir(const std::vector<int64_t>& yuruyus) {
    // Bridges of a face walk nest like brackets. One pass with a stack of open
    // bridges gives each part when its bridge closes (inner parts first, the
    // outermost part last), which is the order of cutting at the first bridge
    // again and again, in linear time. Crossing pairs, which a planar walk does
    // not produce, are left to the step-by-step cut.
    std::unordered_map<int64_t, size_t> yer;
    for (size_t i = 0; i < yuruyus.size(); ++i) yer[yuruyus[i]] = i;
    std::vector<std::vector<int64_t>> sonuc;
    std::vector<std::pair<size_t, std::vector<int64_t>>> acik{{SIZE_MAX, {}}};  // (opening position, part)
    for (size_t i = 0; i < yuruyus.size(); ++i) {
        auto it = yer.find(yuruyus[i] ^ 1);
        if (it == yer.end()) {
            acik.back().second.push_back(yuruyus[i]);
        } else if (it->second > i) {
            acik.emplace_back(i, std::vector<int64_t>{});
        } else {
            if (acik.back().first != it->second) return kopru_kes_adim_adim(yuruyus);
            if (!acik.back().second.empty()) sonuc.push_back(std::move(acik.back().second));
            acik.pop_back();
        }
    }
    if (!acik.back().second.empty()) sonuc.push_back(std::move(acik.back().second));
    return sonuc;
}

std::pair<Cizge, std::vector<Dongu>> _donguler(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler,
                                               double tol) {
    Cizge cizge(_parcala(ks, sahipler, tol), tol);
    std::vector<Dongu> donguler;
    for (const auto& yol : cizge.yuzler())
        for (auto& d : _kopruleri_ayir(yol)) {
            std::vector<Kenar> k;
            k.reserve(d.size());
            for (int64_t h : d) k.push_back(cizge.yarim(h));
            const double a = sinir::alan(k);
            donguler.push_back(Dongu{a, std::move(k), std::move(d)});
        }
    return {std::move(cizge), std::move(donguler)};
}

// ---------------------------------------------------------------- loops
std::vector<Kenar> _sadelestir(const std::vector<Kenar>& kenarlar, double tol) {
    std::vector<Kenar> sonuc;
    for (const auto& k : kenarlar) {
        if (sonuc.empty()) {
            sonuc.push_back(k);
            continue;
        }
        Kenar& o = sonuc.back();
        if (o.duz() && k.duz()) {
            const double dx = o.p1[0] - o.p0[0], dy = o.p1[1] - o.p0[1];
            const double ex = k.p1[0] - k.p0[0], ey = k.p1[1] - k.p0[1];
            if (std::fabs(dx * ey - dy * ex) <= tol * (std::hypot(dx, dy) + std::hypot(ex, ey)) &&
                dx * ex + dy * ey > 0) {
                o = Kenar{o.p0, k.p1, 0.0};
                continue;
            }
        } else if (!o.duz() && !k.duz() && o.teta() * k.teta() > 0) {
            const auto [c1, r1] = o.merkez_r();
            const auto [c2, r2] = k.merkez_r();
            const double toplam = o.teta() + k.teta();
            if (std::hypot(c1[0] - c2[0], c1[1] - c2[1]) <= tol && std::fabs(r1 - r2) <= tol &&
                std::fabs(toplam) < PI - 1e-9) {
                o = Kenar{o.p0, k.p1, std::tan(toplam / 4.0)};
                continue;
            }
        }
        sonuc.push_back(k);
    }
    return sonuc;
}

Cokgen _cokgen(const std::vector<Kenar>& kenarlar) {
    Cokgen c;
    for (const auto& k : kenarlar) {
        if (k.duz()) {
            c.push_back(k.p0);
            continue;
        }
        const int n = std::max(4, static_cast<int>(std::ceil(std::fabs(k.teta()) / (PI / 36.0))));
        for (int i = 0; i < n; ++i) c.push_back(k.nokta(static_cast<double>(i) / n));
    }
    return c;
}

bool _icinde(const Cokgen& c, const Nokta& p) { return eskiz::_icinde(p, c); }

// ---------------------------------------------------------------- areas
std::pair<std::vector<std::vector<Kenar>>, std::set<int64_t>> _adalar(const Cizge& cizge,
                                                                      const std::vector<Dongu>& donguler,
                                                                      const DisSecim& dis,
                                                                      const std::optional<Nokta>& p, double tol) {
    std::vector<std::vector<Kenar>> adalar;
    std::set<int64_t> sahipler;
    for (const auto& d : donguler) {
        if (!(d.alan < -1e-12 && -d.alan < dis.alan)) continue;
        const Cokgen c = _cokgen(d.kenarlar);
        const size_t n = c.size();
        if (n == 0 || !_icinde(dis.cokgen, c[0])) continue;
        if (p && _icinde(c, *p)) continue;
        const size_t adim = std::max<size_t>(1, n / 8);
        bool ada = true;
        for (size_t i = 0; i < n && ada; i += adim) ada = _icinde(dis.cokgen, c[i]);
        if (!ada) continue;
        adalar.push_back(_sadelestir(d.kenarlar, tol));
        for (int64_t h : d.yarimlar) sahipler.insert(cizge.sahip[static_cast<size_t>(h / 2)]);
    }
    return {std::move(adalar), std::move(sahipler)};
}

std::optional<AlanSonucu> _alan_bul(const std::vector<Kenar>& ks, const std::vector<int64_t>& sahipler, const Nokta& p,
                                    double tol) {
    auto [cizge, donguler] = _donguler(ks, sahipler, tol);
    std::optional<DisSecim> dis;
    for (const auto& d : donguler) {
        if (!(d.alan > 1e-12)) continue;
        if (dis && !(d.alan < dis->alan)) continue;
        Cokgen c = _cokgen(d.kenarlar);
        if (!_icinde(c, p)) continue;
        dis = DisSecim{d.alan, d.kenarlar, d.yarimlar, std::move(c)};
    }
    if (!dis) return std::nullopt;
    auto [adalar, ada_sahip] = _adalar(cizge, donguler, *dis, p, tol);
    AlanSonucu s;
    s.dis = _sadelestir(dis->kenarlar, tol);
    s.adalar = std::move(adalar);
    for (int64_t h : dis->yarimlar) s.dis_sahipler.insert(cizge.sahip[static_cast<size_t>(h / 2)]);
    s.ada_sahipler = std::move(ada_sahip);
    return s;
}

// ---------------------------------------------------------------- render cache
std::pair<std::vector<Kenar>, std::vector<int64_t>> ob_kenarlari(const cizici::Onbellek& ob,
                                                                 const belge::Belge& belge, const Kutu& kutu,
                                                                 const std::optional<std::set<int64_t>>& sadece) {
    const double x0 = kutu[0], y0 = kutu[1], x1 = kutu[2], y1 = kutu[3];
    std::vector<Kenar> ks;
    std::vector<int64_t> sahipler;
    std::unordered_map<int64_t, bool> tur;
    auto uygun = [&](int64_t s) {
        if (sadece && !sadece->count(s)) return false;
        auto it = tur.find(s);
        if (it != tur.end()) return it->second;
        bool iyi = false;
        if (s >= 0 && static_cast<size_t>(s) < ob.kulplar.size()) {
            const auto e = belge.kulp(ob.kulplar[static_cast<size_t>(s)]);
            iyi = e && !SINIR_DISI().count(e->tur());
        }
        tur.emplace(s, iyi);
        return iyi;
    };
    const auto mc = geometri::_aday(ob.k_cizgi, x0, y0, x1, y1);
    const auto me = geometri::_aday(ob.k_cember, x0, y0, x1, y1);
    const auto my = geometri::_aday(ob.k_yay, x0, y0, x1, y1);
    for (size_t i = 0; i < ob.cizgiler.size(); ++i) {
        if (!mc[i]) continue;
        const auto& r = ob.cizgiler[i];
        const int64_t s = ob.cizgi_sahip[i];
        if (std::hypot(r[2] - r[0], r[3] - r[1]) > 1e-12 && uygun(s)) {
            ks.push_back(Kenar{{r[0], r[1]}, {r[2], r[3]}, 0.0});
            sahipler.push_back(s);
        }
    }
    for (size_t i = 0; i < ob.cemberler.size(); ++i) {
        if (!me[i]) continue;
        const auto& r = ob.cemberler[i];
        const int64_t s = ob.cember_sahip[i];
        if (r[2] > 1e-12 && uygun(s))
            for (const auto& k : _yay_kenarlari({r[0], r[1]}, r[2], 0.0, 360.0)) {
                ks.push_back(k);
                sahipler.push_back(s);
            }
    }
    for (size_t i = 0; i < ob.yaylar.size(); ++i) {
        if (!my[i]) continue;
        const auto& r = ob.yaylar[i];
        const int64_t s = ob.yay_sahip[i];
        if (r[2] > 1e-12 && uygun(s))
            for (const auto& k : _yay_kenarlari({r[0], r[1]}, r[2], r[3], r[4])) {
                ks.push_back(k);
                sahipler.push_back(s);
            }
    }
    return {std::move(ks), std::move(sahipler)};
}

namespace {
const char* const ISIN_BOS = "Tıklanan nokta kapalı bir alanın içinde değil (bir yönde hiçbir çizgiye çarpmıyor)";
const char* const SINIR_YOK = "Tıklanan noktanın çevresinde kapalı bir sınır bulunamadı (çizgiler birleşmiyor olabilir)";
}  // namespace

AlanSonucu bul_ayrintili(const cizici::Onbellek& ob, const belge::Belge& belge, const Nokta& nokta) {
    const Nokta p{nokta[0], nokta[1]};
    double en_uzak = 0.0;
    for (const Nokta& d : {Nokta{1, 0}, Nokta{-1, 0}, Nokta{0, 1}, Nokta{0, -1}}) {
        const auto t = geometri::isin_kesisimi(p, d, ob, -1);
        if (!t) throw SinirHatasi(ISIN_BOS);
        en_uzak = std::max(en_uzak, *t);
    }
    double s = en_uzak * 1.25 + 1e-9;
    const auto kapsam = ob.kapsam();
    if (!kapsam) throw SinirHatasi(SINIR_YOK);
    const auto [x0, y0, x1, y1] = *kapsam;
    const double olcu = std::max({x1 - x0, y1 - y0, 1.0});
    const double tol = 1e-7 * olcu;
    for (;;) {
        const Kutu kutu{p[0] - s, p[1] - s, p[0] + s, p[1] + s};
        const auto [ks, sahipler] = ob_kenarlari(ob, belge, kutu);
        std::optional<AlanSonucu> sonuc;
        if (!ks.empty()) sonuc = _alan_bul(ks, sahipler, p, tol);
        const bool hepsi = kutu[0] <= x0 && kutu[1] <= y0 && kutu[2] >= x1 && kutu[3] >= y1;
        if (sonuc) {
            if (hepsi) return std::move(*sonuc);
            const Cokgen c = _cokgen(sonuc->dis);
            bool icte = true;
            for (const auto& q : c)
                if (!(q[0] > kutu[0] && q[1] > kutu[1] && q[0] < kutu[2] && q[1] < kutu[3])) {
                    icte = false;
                    break;
                }
            if (icte) return std::move(*sonuc);
        }
        if (hepsi) throw SinirHatasi(SINIR_YOK);
        s *= 2.0;
    }
}

BulSonucu bul(const cizici::Onbellek& ob, const belge::Belge& belge, const Nokta& nokta) {
    AlanSonucu a = bul_ayrintili(ob, belge, nokta);
    BulSonucu s{std::move(a.dis), std::move(a.adalar), std::move(a.dis_sahipler)};
    s.sahipler.insert(a.ada_sahipler.begin(), a.ada_sahipler.end());
    return s;
}

// ---------------------------------------------------------------- associative hatches
std::pair<std::vector<Kenar>, std::vector<std::vector<Kenar>>> iliskili_alan(
    const cizici::Onbellek& ob, const belge::Belge& belge, const std::vector<std::string>& dis_kulplar,
    const std::vector<std::string>& ada_kulplar) {
    std::set<int64_t> dis_s, hepsi;
    for (const auto& h : dis_kulplar)
        if (auto it = ob.sahip_no.find(h); it != ob.sahip_no.end()) dis_s.insert(it->second);
    hepsi = dis_s;
    for (const auto& h : ada_kulplar)
        if (auto it = ob.sahip_no.find(h); it != ob.sahip_no.end()) hepsi.insert(it->second);
    if (dis_s.empty()) throw SinirHatasi("dış sınır öğeleri yok");
    const auto kapsam = ob.kapsam();
    if (!kapsam) throw SinirHatasi("sınır öğeleri artık kapalı bir alan oluşturmuyor");
    const auto [x0, y0, x1, y1] = *kapsam;
    const double tol = 1e-7 * std::max({x1 - x0, y1 - y0, 1.0});
    const double sonsuz = std::numeric_limits<double>::infinity();
    const auto [ks, sahipler] = ob_kenarlari(ob, belge, {-sonsuz, -sonsuz, sonsuz, sonsuz}, hepsi);
    auto [cizge, donguler] = _donguler(ks, sahipler, tol);
    std::optional<DisSecim> dis;
    size_t puan = 0;
    for (const auto& d : donguler) {
        if (!(d.alan > 1e-12)) continue;
        std::set<int64_t> sahip;
        for (int64_t h : d.yarimlar) {
            const int64_t s = cizge.sahip[static_cast<size_t>(h / 2)];
            if (dis_s.count(s)) sahip.insert(s);
        }
        const size_t p = sahip.size();
        if (p > puan || (p == puan && dis && d.alan > dis->alan)) {
            dis = DisSecim{d.alan, d.kenarlar, d.yarimlar, _cokgen(d.kenarlar)};
            puan = p;
        }
    }
    if (!dis) throw SinirHatasi("sınır öğeleri artık kapalı bir alan oluşturmuyor");
    auto adalar = _adalar(cizge, donguler, *dis, std::nullopt, tol).first;
    return {_sadelestir(dis->kenarlar, tol), std::move(adalar)};
}

std::pair<std::vector<std::vector<Kenar>>, std::vector<std::string>> oge_donguleri(
    const belge::Belge& belge, const std::vector<std::string>& kulplar) {
    std::vector<std::vector<Kenar>> donguler;
    std::vector<std::string> olmayan;
    for (const auto& h : kulplar) {
        const auto e = belge.kulp(h);
        if (!e) {
            olmayan.push_back("silinmiş öğe");
            continue;
        }
        const std::string t = e->tur();
        // A loop without edges would give the hatch an empty path: such an
        // entity counts as not closed rather than silently as a loop.
        auto ekle = [&](std::vector<Kenar> k) {
            if (k.empty())
                olmayan.push_back(t);
            else
                donguler.push_back(std::move(k));
        };
        if (t == "CIRCLE") {
            const auto c = e->nokta("center");
            const double r = e->sayi("radius");
            if (!(r > 1e-12)) {
                olmayan.push_back(t);
                continue;
            }
            ekle(_yay_kenarlari({c.x, c.y}, r, 0.0, 360.0));
        } else if (t == "LWPOLYLINE" && e->kapali()) {
            std::vector<std::array<double, 3>> xyb;
            for (const auto& n : e->lw_noktalar()) xyb.push_back({n.x, n.y, n.bombe});
            ekle(kenarlar(xyb, true));
        } else if ((t == "ELLIPSE" &&
                    std::fabs(std::fabs(e->sayi("end_param") - e->sayi("start_param")) - TAM) < 1e-9) ||
                   (t == "SPLINE" && e->kapali()) ||
                   (t == "POLYLINE" && e->kapali() && (e->tam("flags") & (8 | 16 | 64)) == 0)) {
            std::vector<Nokta> q;
            for (const auto& v : dxf::yol_yap(*e).duzlestir(0.01, 8)) q.push_back({v.x, v.y});
            if (q.size() > 1 && std::hypot(q.front()[0] - q.back()[0], q.front()[1] - q.back()[1]) < 1e-9)
                q.pop_back();
            std::vector<Kenar> k;
            if (q.size() >= 3)
                for (size_t i = 0; i < q.size(); ++i) k.push_back(Kenar{q[i], q[(i + 1) % q.size()], 0.0});
            ekle(std::move(k));
        } else {
            olmayan.push_back(t);
        }
    }
    return {std::move(donguler), std::move(olmayan)};
}

}  // namespace sl::iki_boyut::sinir
