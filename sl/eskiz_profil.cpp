#include "sl/eskiz_profil.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>

namespace sl::eskiz {

DugumHaritasi _temsilciler(const Eskiz& eskiz) {
    DugumHaritasi ana;
    for (const auto& [ad, p] : eskiz.noktalar) ana.ata(ad, ad);
    auto bul = [&ana](std::string x) {
        for (;;) {
            std::string& u = ana.at(x);
            if (u == x) return x;
            u = ana.at(u);  // path halving: x now points to its grandparent
            x = u;
        }
    };
    for (const auto& k : eskiz.kisitlar) {
        if (k.tur != "cakisik" || k.ogeler.size() < 2) continue;
        if (!ana.icerir(k.ogeler[0]) || !ana.icerir(k.ogeler[1])) continue;
        const std::string a = bul(k.ogeler[0]), b = bul(k.ogeler[1]);
        if (a != b) ana.at(b) = a;
    }
    DugumHaritasi s;
    for (const auto& [ad, u] : std::vector<std::pair<std::string, std::string>>(ana.begin(), ana.end()))
        s.ata(ad, bul(ad));
    return s;
}

ProfilKenarlari _kenarlar(const Eskiz& eskiz, const DugumHaritasi* temsil) {
    DugumHaritasi kendi;
    if (!temsil || temsil->empty()) {
        kendi = _temsilciler(eskiz);
        temsil = &kendi;
    }
    ProfilKenarlari s;
    auto ekle = [&](const std::string& ad, const std::string& p, const std::string& q) {
        const std::string& a = temsil->at(p);
        const std::string& b = temsil->at(q);
        if (a != b) s.ata(ad, {a, b});
    };
    for (const auto& [ad, c] : eskiz.cizgiler)
        if (!eskiz.yardimci.count(ad)) ekle(ad, c[0], c[1]);
    for (const auto& [ad, y] : eskiz.yaylar)
        if (!eskiz.yardimci.count(ad)) ekle(ad, y.bas, y.son);
    for (const auto& [ad, sp] : eskiz.splinelar)
        if (!eskiz.yardimci.count(ad)) ekle(ad, sp.kutuplar.at(0), sp.kutuplar.at(sp.kutuplar.size() - 1));
    return s;
}

namespace {

using Komsu = SiraliHarita<std::vector<std::pair<std::string, std::string>>>;  // node -> (item, other node)

Komsu komsular(const ProfilKenarlari& k) {
    Komsu s;
    auto ekle = [&s](const std::string& d, const std::string& ad, const std::string& o) {
        if (auto* l = s.bul(d))
            l->emplace_back(ad, o);
        else
            s.ata(d, {{ad, o}});
    };
    for (const auto& [ad, ab] : k) {
        ekle(ab.first, ad, ab.second);
        ekle(ab.second, ad, ab.first);
    }
    return s;
}

}  // namespace

std::vector<AcikZincir> _zincirler(const ProfilKenarlari& kenarlar) {
    const Komsu komsu = komsular(kenarlar);
    std::vector<std::string> baslar;
    for (const auto& [d, l] : komsu)
        if (l.size() != 2) baslar.push_back(d);
    for (const auto& [d, l] : komsu) baslar.push_back(d);
    std::set<std::string> kullanilan;
    std::vector<AcikZincir> sonuc;
    for (const auto& p : baslar)
        for (const auto& [k, q] : komsu.at(p)) {
            if (kullanilan.count(k)) continue;
            kullanilan.insert(k);
            AcikZincir z{p, q};
            for (;;) {
                const auto& l = komsu.at(z.back());
                if (l.size() != 2) break;
                const std::pair<std::string, std::string>* aday = nullptr;
                for (const auto& e : l)
                    if (!kullanilan.count(e.first)) {
                        aday = &e;
                        break;
                    }
                if (!aday) break;
                kullanilan.insert(aday->first);
                z.push_back(aday->second);
            }
            sonuc.push_back(std::move(z));
        }
    return sonuc;
}

DonguSonucu dongu_bul_ayrintili(const Eskiz& eskiz) {
    const ProfilKenarlari kenar = _kenarlar(eskiz);
    std::unordered_map<std::string, int> derece;
    for (const auto& [ad, ab] : kenar) {
        ++derece[ab.first];
        ++derece[ab.second];
    }
    ProfilKenarlari kalan = kenar, budanan;
    for (bool degisti = true; degisti;) {
        degisti = false;
        const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> anlik(kalan.begin(), kalan.end());
        for (const auto& [ad, ab] : anlik)
            if (derece[ab.first] == 1 || derece[ab.second] == 1) {
                kalan.sil(ad);
                budanan.ata(ad, ab);
                --derece[ab.first];
                --derece[ab.second];
                degisti = true;
            }
    }
    const Komsu komsu = komsular(kalan);
    std::set<std::string> kullanilan;
    DonguSonucu s;
    ProfilKenarlari dalli;
    for (const auto& [k, ab] : kalan) {
        if (kullanilan.count(k)) continue;
        kullanilan.insert(k);
        std::vector<std::string> dugumler{ab.first, ab.second};
        std::string simdiki = ab.second;
        bool kapali = false;
        std::vector<YonluKenar> yonlu{{k, false}};
        std::vector<std::string> yurunen{k};
        for (;;) {
            if (simdiki == ab.first) {
                kapali = true;
                break;
            }
            const auto& l = komsu.at(simdiki);
            const std::pair<std::string, std::string>* aday = nullptr;
            for (const auto& e : l)
                if (!kullanilan.count(e.first)) {
                    aday = &e;
                    break;
                }
            if (l.size() != 2 || !aday) break;
            kullanilan.insert(aday->first);
            yonlu.push_back({aday->first, kalan.at(aday->first).first != simdiki});
            yurunen.push_back(aday->first);
            dugumler.push_back(aday->second);
            simdiki = aday->second;
        }
        const bool halka = kapali && std::all_of(dugumler.begin(), dugumler.end(),
                                                 [&](const std::string& d) { return komsu.at(d).size() == 2; });
        if (halka) {
            dugumler.pop_back();
            s.donguler.push_back(ProfilDongusu{"zincir", std::move(yonlu), std::move(dugumler), {}, 0.0, {}});
        } else {
            for (const auto& y : yurunen) dalli.ata(y, kalan.at(y));
        }
    }
    ProfilKenarlari hepsi = budanan;
    for (const auto& [ad, ab] : dalli) hepsi.ata(ad, ab);
    s.zincirler = _zincirler(hepsi);
    for (const auto& [ad, c] : eskiz.cemberler)
        if (!eskiz.yardimci.count(ad)) s.donguler.push_back(ProfilDongusu{"cember", {}, {}, c.merkez, c.r, {}});
    for (const auto& [ad, e] : eskiz.elipsler)
        if (!eskiz.yardimci.count(ad)) s.donguler.push_back(ProfilDongusu{"elips", {}, {}, {}, 0.0, ad});
    for (const auto& [d, l] : komsu)
        if (l.size() > 2) s.dallar.push_back(d);
    std::sort(s.dallar.begin(), s.dallar.end());
    return s;
}

std::pair<std::vector<ProfilDongusu>, std::vector<AcikZincir>> dongu_bul(const Eskiz& eskiz) {
    auto s = dongu_bul_ayrintili(eskiz);
    return {std::move(s.donguler), std::move(s.zincirler)};
}

// ---------------------------------------------------------------- polygons
Cokgen2 _cokgen_2b(const Eskiz& eskiz, const ProfilDongusu& d) {
    Cokgen2 c;
    if (d.tur == "zincir") {
        for (const auto& [k, ters] : d.kenarlar) {
            std::vector<Nokta> o;
            if (eskiz.yaylar.icerir(k))
                o = eskiz.yay_noktalari(k);
            else if (eskiz.splinelar.icerir(k))
                o = eskiz.spline_noktalari(k);
            else
                for (const auto& p : eskiz.cizgiler.at(k)) o.push_back(eskiz.noktalar.at(p));
            if (ters) std::reverse(o.begin(), o.end());
            if (!o.empty()) o.pop_back();
            c.insert(c.end(), o.begin(), o.end());
        }
    } else if (d.tur == "elips") {
        c = eskiz.elips_noktalari(d.ad, 48);
        if (!c.empty()) c.pop_back();
    } else {
        const Nokta m = eskiz.noktalar.at(d.merkez);
        for (int i = 0; i < 48; ++i) {
            const double t = (2.0 * std::numbers::pi * i) / 48;
            c.push_back({m[0] + d.r * std::cos(t), m[1] + d.r * std::sin(t)});
        }
    }
    return c;
}

double _alan_isaretli(const Cokgen2& cg) {
    // Neumaier summation of the shoelace terms.
    double top = 0.0, duz = 0.0;
    const size_t n = cg.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double t = cg[i][0] * cg[j][1] - cg[j][0] * cg[i][1];
        const double y = top + t;
        duz += std::fabs(top) >= std::fabs(t) ? (top - y) + t : (t - y) + top;
        top = y;
    }
    return (top + duz) / 2.0;
}

double _alan(const Cokgen2& cg) { return std::fabs(_alan_isaretli(cg)); }

bool _kesisir(const Nokta& p1, const Nokta& p2, const Nokta& q1, const Nokta& q2) {
    auto yon = [](const Nokta& a, const Nokta& b, const Nokta& c) {
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
    };
    const double pay = 1e-9 * std::max(1.0, std::hypot(p2[0] - p1[0], p2[1] - p1[1]) *
                                                std::hypot(q2[0] - q1[0], q2[1] - q1[1]));
    const double d1 = yon(q1, q2, p1), d2 = yon(q1, q2, p2), d3 = yon(p1, p2, q1), d4 = yon(p1, p2, q2);
    return ((d1 > pay && d2 < -pay) || (d1 < -pay && d2 > pay)) && ((d3 > pay && d4 < -pay) || (d3 < -pay && d4 > pay));
}

bool _cokgenler_kesisir(const Cokgen2& a, const Cokgen2& b) {
    if (a.empty() || b.empty()) return false;
    auto kutu = [](const Cokgen2& c) {
        std::array<double, 4> k{c[0][0], c[0][1], c[0][0], c[0][1]};
        for (const auto& p : c) {
            k[0] = std::min(k[0], p[0]);
            k[1] = std::min(k[1], p[1]);
            k[2] = std::max(k[2], p[0]);
            k[3] = std::max(k[3], p[1]);
        }
        return k;
    };
    const auto ka = kutu(a), kb = kutu(b);
    if (ka[2] < kb[0] || kb[2] < ka[0] || ka[3] < kb[1] || kb[3] < ka[1]) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (_kesisir(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
    return false;
}

bool _icerir(const Cokgen2& dis, const Cokgen2& ic) {
    const size_t k = std::max<size_t>(1, ic.size() / 12);
    for (size_t i = 0; i < ic.size(); i += k)
        if (!_icinde(ic[i], dis)) return false;
    return true;
}

bool _icinde(const Nokta& p, const Cokgen2& cg) {
    bool ic = false;
    const size_t n = cg.size();
    for (size_t i = 0; i < n; ++i) {
        const Nokta& a = cg[i];
        const Nokta& b = cg[(i + 1) % n];
        if ((a[1] > p[1]) == (b[1] > p[1])) continue;
        const double x = a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]);
        if (x > p[0]) ic = !ic;
    }
    return ic;
}

}  // namespace sl::eskiz
