#include "sl/eskiz_bolge.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "sl/eskiz_profil.h"

namespace sl::eskiz {

namespace {

constexpr double TAM = 2.0 * std::numbers::pi;

}  // namespace

std::vector<Bolge> bolgeler(const Eskiz& eskiz, double ornek) {
    const std::vector<Ilkel> ilk_d = b_ilkeller(eskiz);
    std::vector<std::shared_ptr<const Ilkel>> ilk;
    for (const auto& p : ilk_d) ilk.push_back(std::make_shared<const Ilkel>(p));
    const size_t np = ilk.size();
    // 2. cut parameters
    std::vector<std::set<double>> kesim(np);
    for (size_t i = 0; i < np; ++i) {
        const auto& p = *ilk[i];
        for (size_t j = i + 1; j < np; ++j)
            for (const auto& X : b_kesisim(p, *ilk[j])) {
                const auto u = b_param(p, X), v = b_param(*ilk[j], X);
                if (u && v) {
                    kesim[i].insert(*u);
                    kesim[j].insert(*v);
                }
            }
        for (size_t j = 0; j < np; ++j) {
            if (j == i || ilk[j]->tur == "m" || ilk[j]->tur == "e") continue;
            for (double t : {0.0, 1.0})
                if (auto u = b_param(p, b_nokta(*ilk[j], t))) kesim[i].insert(*u);
        }
    }
    // 3. sub-edges
    std::vector<std::shared_ptr<AltKenar>> alt;
    for (size_t i = 0; i < np; ++i) {
        const auto& p = ilk[i];
        std::vector<double> l;
        if (p->tur == "m" || p->tur == "e") {
            l.assign(kesim[i].begin(), kesim[i].end());
            if (l.empty()) l = {0.0, 0.5};
            l.push_back(l.front() + 1.0);
        } else {
            std::set<double> s = kesim[i];
            s.insert(0.0);
            s.insert(1.0);
            l.assign(s.begin(), s.end());
        }
        std::vector<double> k{l[0]};
        for (size_t j = 1; j < l.size(); ++j)
            if (l[j] > k.back() + 1e-9) k.push_back(l[j]);
        for (size_t j = 0; j + 1 < k.size(); ++j) {
            auto a = std::make_shared<AltKenar>();
            a->p = p;
            a->u0 = k[j];
            a->u1 = k[j + 1];
            alt.push_back(std::move(a));
        }
    }
    // 4. samples and nodes on a 1e-6 grid
    std::vector<Nokta> konum;
    std::map<std::pair<long long, long long>, int> dugum;
    auto dugum_bul = [&](const Nokta& X) {
        const long long ax = std::llrint(X[0] / 1e-6), ay = std::llrint(X[1] / 1e-6);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy) {
                auto it = dugum.find({ax + dx, ay + dy});
                if (it != dugum.end()) {
                    const Nokta& n = konum[static_cast<size_t>(it->second)];
                    if (std::hypot(n[0] - X[0], n[1] - X[1]) < 2e-6) return it->second;
                }
            }
        const int yeni = static_cast<int>(konum.size());
        dugum[{ax, ay}] = yeni;
        konum.push_back(X);
        return yeni;
    };
    std::vector<std::shared_ptr<AltKenar>> tutulan;
    for (auto& s : alt) {
        const auto& p = *s->p;
        int n = 1;
        if (p.tur != "c")
            n = std::max(2, static_cast<int>(std::trunc(ornek * (s->u1 - s->u0) * (p.a1 - p.a0) / TAM)) + 2);
        for (int t = 0; t <= n; ++t) s->q.push_back(b_nokta(p, s->u0 + (s->u1 - s->u0) * t / n));
        s->uc = {dugum_bul(s->q.front()), dugum_bul(s->q.back())};
        if (s->uc.first != s->uc.second || s->q.size() > 2) tutulan.push_back(s);
    }
    // 5-6. degrees and pruning of dangling pieces
    std::vector<int> derece(konum.size(), 0);
    for (const auto& s : tutulan) {
        ++derece[static_cast<size_t>(s->uc.first)];
        ++derece[static_cast<size_t>(s->uc.second)];
    }
    std::vector<bool> atildi(tutulan.size(), false);
    for (bool degisti = true; degisti;) {
        degisti = false;
        for (size_t i = 0; i < tutulan.size(); ++i) {
            if (atildi[i]) continue;
            const auto [a, b] = tutulan[i]->uc;
            if (derece[static_cast<size_t>(a)] == 1 || derece[static_cast<size_t>(b)] == 1) {
                atildi[i] = true;
                --derece[static_cast<size_t>(a)];
                --derece[static_cast<size_t>(b)];
                degisti = true;
            }
        }
    }
    std::vector<std::shared_ptr<AltKenar>> kenar;
    for (size_t i = 0; i < tutulan.size(); ++i)
        if (!atildi[i]) kenar.push_back(tutulan[i]);
    // 7-9. half-edges, order around nodes, next half-edge
    struct Yarim {
        size_t k;
        int yon, bas, son;
        std::vector<Nokta> q;
        double aci;
    };
    std::vector<Yarim> yk;
    for (size_t i = 0; i < kenar.size(); ++i) {
        const auto& s = *kenar[i];
        yk.push_back({i, 1, s.uc.first, s.uc.second, s.q, 0.0});
        std::vector<Nokta> r(s.q.rbegin(), s.q.rend());
        yk.push_back({i, -1, s.uc.second, s.uc.first, std::move(r), 0.0});
    }
    std::vector<std::vector<size_t>> cikan(konum.size());
    for (size_t h = 0; h < yk.size(); ++h) {
        auto& y = yk[h];
        y.aci = std::atan2(y.q[1][1] - y.q[0][1], y.q[1][0] - y.q[0][0]);
        cikan[static_cast<size_t>(y.bas)].push_back(h);
    }
    std::vector<size_t> sira(yk.size());
    for (auto& l : cikan) {
        std::stable_sort(l.begin(), l.end(), [&](size_t a, size_t b) { return yk[a].aci < yk[b].aci; });
        for (size_t i = 0; i < l.size(); ++i) sira[l[i]] = i;
    }
    auto sonraki = [&](size_t h) {
        const auto& L = cikan[static_cast<size_t>(yk[h].son)];
        const size_t i = sira[h ^ 1];
        return i == 0 ? L.back() : L[i - 1];
    };
    // 10. face walks
    struct Yuz {
        std::vector<size_t> yk;
        std::vector<Nokta> cg;
        double alan;
        int bilesen;
    };
    std::vector<Yuz> yuzler_;
    std::vector<bool> gorulen(yk.size(), false);
    for (size_t h0 = 0; h0 < yk.size(); ++h0) {
        if (gorulen[h0]) continue;
        Yuz y;
        for (size_t h = h0; !gorulen[h]; h = sonraki(h)) {
            gorulen[h] = true;
            y.yk.push_back(h);
            y.cg.insert(y.cg.end(), yk[h].q.begin(), yk[h].q.end() - 1);
        }
        y.alan = _alan_isaretli(y.cg);
        yuzler_.push_back(std::move(y));
    }
    // 11. components
    std::vector<int> ana(konum.size());
    for (size_t i = 0; i < ana.size(); ++i) ana[i] = static_cast<int>(i);
    auto bul = [&ana](int x) {
        while (ana[static_cast<size_t>(x)] != x) {
            ana[static_cast<size_t>(x)] = ana[static_cast<size_t>(ana[static_cast<size_t>(x)])];
            x = ana[static_cast<size_t>(x)];
        }
        return x;
    };
    for (const auto& s : kenar) {
        const int a = bul(s->uc.first), b = bul(s->uc.second);
        if (a != b) ana[static_cast<size_t>(b)] = a;
    }
    for (auto& y : yuzler_) y.bilesen = bul(yk[y.yk[0]].bas);
    // 12-13. bounded faces and holes
    std::vector<const Yuz*> sinirli, dis;
    for (const auto& y : yuzler_) (y.alan > 1e-9 ? sinirli : dis).push_back(&y);
    auto liste = [&](const std::vector<size_t>& w) {
        std::vector<YonluAltKenar> s;
        for (size_t h : w) s.emplace_back(kenar[yk[h].k], yk[h].yon);
        return s;
    };
    std::vector<Bolge> sonuc;
    for (const Yuz* y : sinirli) {
        Bolge b;
        for (size_t h : y->yk) b.imza.insert({kenar[yk[h].k]->p->ad, yk[h].yon});
        b.alan = y->alan;
        b.cg = y->cg;
        b.kenarlar = liste(y->yk);
        for (const Yuz* d : dis) {
            if (d->bilesen == y->bilesen || d->cg.empty() || !_icinde(d->cg[0], y->cg)) continue;
            bool daha_ic = false;
            for (const Yuz* z : sinirli)
                if (z != y && z->bilesen != d->bilesen && _icinde(d->cg[0], z->cg) &&
                    std::fabs(z->alan) < std::fabs(y->alan) && !z->cg.empty() && _icinde(z->cg[0], y->cg)) {
                    daha_ic = true;
                    break;
                }
            if (daha_ic) continue;
            b.alan += d->alan;
            b.delikler.push_back(liste(d->yk));
        }
        sonuc.push_back(std::move(b));
    }
    return sonuc;
}

std::vector<std::pair<std::string, int>> bolge_imzasi(const Bolge& bolge) {
    // The set is ordered by name (byte order of UTF-8 is code point order), then direction.
    return {bolge.imza.begin(), bolge.imza.end()};
}

}  // namespace sl::eskiz
