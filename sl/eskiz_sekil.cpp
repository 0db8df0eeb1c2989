// Sketch tools that add shapes: edge chains and their offset, the straight
// slot, the regular polygon, the ellipse from three points and the spline
// through points.
#include "sl/eskiz.h"
#include "sl/eskiz_ic.h"
#include "sl/eskiz_profil.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sl::eskiz {

using namespace ic;

namespace {

const char* const OFSET_SECIM = "Ofset için çizgi, yay ya da çember seçin (yardımcı öğenin ofseti alınmaz)";

}  // namespace

// --- edge chains -------------------------------------------------------------------------------

Zincir zincir(const Eskiz& eskiz, const std::string& oge) {
    const auto temsil = _temsilciler(eskiz);
    const auto tablo = _kenarlar(eskiz, &temsil);
    const auto* kendi = tablo.bul(oge);
    if (!kendi) throw EskizAracHatasi(OFSET_SECIM);
    std::map<std::string, std::vector<std::string>> komsu;
    for (const auto& [ad, u] : tablo) {
        komsu[u.first].push_back(ad);
        komsu[u.second].push_back(ad);
    }
    auto derece = [&](const std::string& d) {
        auto it = komsu.find(d);
        return it == komsu.end() ? std::size_t{0} : it->second.size();
    };
    auto siradaki = [&](const std::string& d, const std::set<std::string>& gorulen) -> std::optional<std::string> {
        for (const auto& k : komsu.at(d))
            if (!gorulen.count(k)) return k;
        return std::nullopt;
    };
    const std::string a0 = kendi->first;
    std::string simdi = kendi->second;
    Zincir z;
    z.sira.push_back({oge, false});
    std::set<std::string> gorulen = {oge};
    while (derece(simdi) == 2) {
        if (simdi == a0) {
            z.kapali = true;
            break;
        }
        const auto k = siradaki(simdi, gorulen);
        if (!k) break;
        const auto& u = tablo.at(*k);
        const bool ters = u.second == simdi;
        z.sira.push_back({*k, ters});
        gorulen.insert(*k);
        simdi = ters ? u.first : u.second;
    }
    if (z.kapali) return z;
    std::vector<YonluKenar> geri;
    simdi = a0;
    while (derece(simdi) == 2) {
        const auto k = siradaki(simdi, gorulen);
        if (!k) break;
        const auto& u = tablo.at(*k);
        const bool ters = u.first == simdi;
        geri.push_back({*k, ters});
        gorulen.insert(*k);
        simdi = ters ? u.second : u.first;
    }
    std::reverse(geri.begin(), geri.end());
    geri.insert(geri.end(), z.sira.begin(), z.sira.end());
    z.sira = std::move(geri);
    return z;
}

std::pair<std::string, std::string> yon_uclari(const Eskiz& eskiz, const std::string& k, bool ters) {
    std::pair<std::string, std::string> s;
    if (const Yay* y = eskiz.yaylar.bul(k))
        s = {y->bas, y->son};
    else {
        const Cizgi& c = eskiz.cizgiler.at(k);
        s = {c[0], c[1]};
    }
    if (ters) std::swap(s.first, s.second);
    return s;
}

Nokta sol_normal(const Eskiz& eskiz, const std::string& k, bool ters, const Nokta& q) {
    if (const Yay* y = eskiz.yaylar.bul(k)) {
        const Nokta m = eskiz.noktalar.at(y->merkez);
        double rad = uzaklik(q, m);
        if (rad == 0.0) rad = 1e-12;
        const Nokta u = {(q[0] - m[0]) / rad, (q[1] - m[1]) / rad};
        return ters ? u : Nokta{-u[0], -u[1]};
    }
    const Cizgi& c = eskiz.cizgiler.at(k);
    const Nokta a = eskiz.noktalar.at(c[0]), b = eskiz.noktalar.at(c[1]);
    double L = uzaklik(a, b);
    if (L == 0.0) L = 1e-12;
    Nokta u = {(b[0] - a[0]) / L, (b[1] - a[1]) / L};
    if (ters) u = {-u[0], -u[1]};
    return {-u[1], u[0]};
}

std::vector<Nokta> zincir_noktalari(const Eskiz& eskiz, const std::vector<YonluKenar>& sira) {
    std::vector<Nokta> s;
    for (const auto& [k, ters] : sira) {
        std::vector<Nokta> p;
        if (eskiz.yaylar.icerir(k))
            p = eskiz.yay_noktalari(k);
        else {
            const Cizgi& c = eskiz.cizgiler.at(k);
            p = {eskiz.noktalar.at(c[0]), eskiz.noktalar.at(c[1])};
        }
        if (ters) std::reverse(p.begin(), p.end());
        s.insert(s.end(), p.begin(), p.end() - 1);
    }
    return s;
}

// --- offset ----------------------------------------------------------------------------------------

OfsetSonucu ofset(Eskiz& eskiz, const std::string& oge, const std::optional<Param>& mesafe, double d_mm,
                  const Nokta& yan) {
    using tesmar_ortak::sayi::g;
    if (!std::isfinite(d_mm) || !(d_mm > 0)) throw EskizAracHatasi("Ofset mesafesi sıfırdan büyük olmalı");
    egri_desteklenmez(eskiz, oge, "Ofset");
    if (const Cember* c = eskiz.cemberler.bul(oge)) {
        if (eskiz.yardimci.count(oge)) throw EskizAracHatasi(OFSET_SECIM);
        const Nokta C = eskiz.noktalar.at(c->merkez);
        const bool ice = uzaklik(yan, C) < c->r;
        const double yeni_r = ice ? c->r - d_mm : c->r + d_mm;
        if (yeni_r <= 1e-6)
            throw EskizAracHatasi(virgulle("İçe ofset " + g(d_mm) + " mm çemberin yarıçapından (" + g(c->r, 3) +
                                           " mm) büyük"));
        const std::string merkez = c->merkez;
        const std::string m = eskiz.cember_ekle(merkez, yeni_r);
        eskiz.kisit_ekle("egri_mesafe", {m, oge}, param_ile(mesafe));
        return {{m}, {}};
    }
    const Zincir z = zincir(eskiz, oge);
    // The directed-edge rules know lines and arcs only; a spline met along the
    // chain is refused before anything is made.
    for (const auto& [k, _] : z.sira)
        if (!eskiz.cizgiler.icerir(k) && !eskiz.yaylar.icerir(k))
            throw EskizAracHatasi("Ofset elips ve spline'da henüz yok");
    const auto& sira = z.sira;
    const bool kapali = z.kapali;
    const int n = static_cast<int>(sira.size());
    auto nokta = [&](const std::string& p) { return eskiz.noktalar.at(p); };

    double s = 1.0;
    if (kapali) {
        const std::vector<Nokta> cokgen = zincir_noktalari(eskiz, sira);
        s = (_alan_isaretli(cokgen) > 0 ? 1.0 : -1.0) * (_icinde(yan, cokgen) ? 1.0 : -1.0);
    } else {
        bool ilk = true;
        double en = 0.0;
        for (const auto& [k, ters] : sira) {
            std::vector<Nokta> p;
            if (eskiz.yaylar.icerir(k))
                p = eskiz.yay_noktalari(k, 32);
            else {
                const Cizgi& c = eskiz.cizgiler.at(k);
                p = {nokta(c[0]), nokta(c[1])};
            }
            if (ters) std::reverse(p.begin(), p.end());
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const double dx = p[i + 1][0] - p[i][0], dy = p[i + 1][1] - p[i][1];
                double L2 = dx * dx + dy * dy;
                if (L2 == 0.0) L2 = 1e-24;
                double u = ((yan[0] - p[i][0]) * dx + (yan[1] - p[i][1]) * dy) / L2;
                u = std::max(0.0, std::min(u, 1.0));
                const Nokta f = {p[i][0] + u * dx, p[i][1] + u * dy};
                const double d = uzaklik(yan, f);
                if (ilk || d < en) {
                    ilk = false;
                    en = d;
                    s = dx * (yan[1] - f[1]) - dy * (yan[0] - f[0]) >= 0 ? 1.0 : -1.0;
                }
            }
        }
    }

    for (const auto& [k, ters] : sira) {
        if (!eskiz.yaylar.icerir(k)) continue;
        const double r = eskiz.yay_bilgisi(k).r;
        if ((s > 0) != ters && r - d_mm <= 1e-6)
            throw EskizAracHatasi(virgulle("Ofset " + g(d_mm) + " mm, " + k + " yayının yarıçapından (" + g(r, 3) +
                                           " mm) büyük — yay kaybolur"));
    }

    auto teget_mi = [&](int i) {
        const Nokta q = nokta(yon_uclari(eskiz, sira[i].ad, sira[i].ters).second);
        const Nokta m1 = sol_normal(eskiz, sira[i].ad, sira[i].ters, q);
        const auto& sonraki = sira[static_cast<std::size_t>((i + 1) % n)];
        const Nokta m2 = sol_normal(eskiz, sonraki.ad, sonraki.ters, q);
        return std::abs(m1[0] * m2[1] - m1[1] * m2[0]) < 1e-9 && m1[0] * m2[0] + m1[1] * m2[1] > 0;
    };

    // Every position and every refusal first; the sketch changes only after.
    std::vector<Nokta> konum;
    for (int i = kapali ? 0 : -1; i < n; ++i) {
        if (i == -1) {
            const Nokta q = nokta(yon_uclari(eskiz, sira[0].ad, sira[0].ters).first);
            const Nokta m = sol_normal(eskiz, sira[0].ad, sira[0].ters, q);
            konum.push_back({q[0] + s * d_mm * m[0], q[1] + s * d_mm * m[1]});
            continue;
        }
        const Nokta q = nokta(yon_uclari(eskiz, sira[i].ad, sira[i].ters).second);
        const Nokta m1 = sol_normal(eskiz, sira[i].ad, sira[i].ters, q);
        if (!kapali && i == n - 1) {
            konum.push_back({q[0] + s * d_mm * m1[0], q[1] + s * d_mm * m1[1]});
            continue;
        }
        const auto& sonraki = sira[static_cast<std::size_t>((i + 1) % n)];
        const Nokta m2 = sol_normal(eskiz, sonraki.ad, sonraki.ters, q);
        if (teget_mi(i)) {
            konum.push_back({q[0] + s * d_mm * m1[0], q[1] + s * d_mm * m1[1]});
            continue;
        }
        const Nokta b = {m1[0] + m2[0], m1[1] + m2[1]};
        const double bb = std::hypot(b[0], b[1]);
        const double cos_y = bb > 1e-12 ? (b[0] * m1[0] + b[1] * m1[1]) / bb : 0.0;
        if (cos_y < 0.001) throw EskizAracHatasi("Zincir kendi üstüne dönüyor — bu köşede ofset alınamaz");
        konum.push_back({q[0] + (s * d_mm) * b[0] / bb / cos_y, q[1] + (s * d_mm) * b[1] / bb / cos_y});
    }
    auto uc_sira = [&](int i) -> std::pair<int, int> {
        if (kapali) return {(i - 1 + n) % n, i};
        return {i, i + 1};
    };
    for (int i = 0; i < n; ++i) {
        const auto& [k, ters] = sira[static_cast<std::size_t>(i)];
        if (eskiz.yaylar.icerir(k)) continue;
        const auto [ua, ub] = yon_uclari(eskiz, k, ters);
        const Nokta a = nokta(ua), b = nokta(ub);
        const auto [ia, ib] = uc_sira(i);
        const Nokta& A = konum[static_cast<std::size_t>(ia)];
        const Nokta& B = konum[static_cast<std::size_t>(ib)];
        if ((b[0] - a[0]) * (B[0] - A[0]) + (b[1] - a[1]) * (B[1] - A[1]) <= 0)
            throw EskizAracHatasi(virgulle("Ofset " + g(d_mm) + " mm çok büyük — " + k + " kenarı ters dönüyor"));
    }
    const int kavsak = kapali ? n : n - 1;
    std::vector<bool> teget(static_cast<std::size_t>(kavsak));
    for (int i = 0; i < kavsak; ++i) teget[static_cast<std::size_t>(i)] = teget_mi(i);

    std::vector<std::string> N;
    for (const auto& p : konum) N.push_back(eskiz.nokta_ekle(p[0], p[1]));
    std::vector<std::string> yeni;
    for (int i = 0; i < n; ++i) {
        const auto& [k, ters] = sira[static_cast<std::size_t>(i)];
        const auto [ia, ib] = uc_sira(i);
        const std::string& A = N[static_cast<std::size_t>(ia)];
        const std::string& B = N[static_cast<std::size_t>(ib)];
        if (const Yay* y = eskiz.yaylar.bul(k)) {
            const std::string merkez = y->merkez;
            yeni.push_back(ters ? eskiz.yay_ekle(merkez, B, A) : eskiz.yay_ekle(merkez, A, B));
        } else {
            yeni.push_back(eskiz.cizgi_ekle(A, B));
        }
    }
    std::vector<bool> mesafeli(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        mesafeli[static_cast<std::size_t>(j)] =
            (!kapali && j == 0) || !teget[static_cast<std::size_t>((j - 1 + n) % n)];
    if (std::none_of(mesafeli.begin(), mesafeli.end(), [](bool b) { return b; })) mesafeli[0] = true;
    int son_cizgi = -1;
    if (kapali && std::all_of(teget.begin(), teget.end(), [](bool b) { return b; }))
        for (int j = 0; j < n; ++j)
            if (eskiz.cizgiler.icerir(sira[static_cast<std::size_t>(j)].ad)) son_cizgi = j;
    for (int j = 0; j < n; ++j) {
        const std::string& k = sira[static_cast<std::size_t>(j)].ad;
        const std::string& kn = yeni[static_cast<std::size_t>(j)];
        if (eskiz.cizgiler.icerir(k)) {
            if (j != son_cizgi) eskiz.kisit_ekle("paralel", {kn, k});
            if (mesafeli[static_cast<std::size_t>(j)])
                eskiz.kisit_ekle("nokta_cizgi", {N[static_cast<std::size_t>(uc_sira(j).first)], k},
                                 param_ile(mesafe));
        } else if (mesafeli[static_cast<std::size_t>(j)]) {
            eskiz.kisit_ekle("egri_mesafe", {kn, k}, param_ile(mesafe));
        }
    }
    for (int i = 0; i < kavsak; ++i) {
        if (!teget[static_cast<std::size_t>(i)]) continue;
        const int j = (i + 1) % n;
        if (eskiz.cizgiler.icerir(sira[static_cast<std::size_t>(i)].ad) &&
            eskiz.cizgiler.icerir(sira[static_cast<std::size_t>(j)].ad))
            continue;
        eskiz.kisit_ekle("teget_uc", {yeni[static_cast<std::size_t>(i)], yeni[static_cast<std::size_t>(j)],
                                      N[static_cast<std::size_t>(uc_sira(j).first)]});
    }
    std::vector<std::string> ogeler = yeni;
    if (!kapali) {
        for (int uc = 0; uc < 2; ++uc) {
            const auto& [k, ters] = sira[uc == 0 ? 0 : static_cast<std::size_t>(n - 1)];
            const auto uclar = yon_uclari(eskiz, k, ters);
            const std::string kaynak = uc == 0 ? uclar.first : uclar.second;
            const std::string kopya = uc == 0 ? N.front() : N.back();
            const std::string bag = eskiz.cizgi_ekle(kaynak, kopya);
            eskiz.yardimci.insert(bag);
            if (const Yay* y = eskiz.yaylar.bul(k))
                eskiz.kisit_ekle("nokta_cizgide", {y->merkez, bag});
            else
                eskiz.kisit_ekle("dik", {bag, k});
            ogeler.push_back(bag);
        }
    }
    return {ogeler, {}};
}

// --- slot, polygon, ellipse, spline -------------------------------------------------------------

KanalSonucu kanal_ekle(Eskiz& eskiz, const std::string& m1, const std::string& m2,
                       const std::optional<Param>& genislik, double gen_mm) {
    const Nokta* Ap = eskiz.noktalar.bul(m1);
    const Nokta* Bp = eskiz.noktalar.bul(m2);
    if (!Ap || !Bp) throw EskizAracHatasi("Kanalın merkez noktası bulunamadı");
    const Nokta A = *Ap, B = *Bp;
    const double L = uzaklik(A, B);
    if (L < 1e-9) throw EskizAracHatasi("Kanalın iki merkezi aynı yerde");
    if (!std::isfinite(gen_mm) || !(gen_mm > 0)) throw EskizAracHatasi("Kanal genişliği sıfırdan büyük olmalı");
    const Nokta u = {(B[0] - A[0]) / L, (B[1] - A[1]) / L};
    const Nokta n = {-u[1], u[0]};
    const double r = gen_mm / 2;
    const std::string a1 = eskiz.nokta_ekle(A[0] + n[0] * r, A[1] + n[1] * r);
    const std::string a2 = eskiz.nokta_ekle(A[0] - n[0] * r, A[1] - n[1] * r);
    const std::string b1 = eskiz.nokta_ekle(B[0] + n[0] * r, B[1] + n[1] * r);
    const std::string b2 = eskiz.nokta_ekle(B[0] - n[0] * r, B[1] - n[1] * r);
    const std::string eksen = eskiz.cizgi_ekle(m1, m2);
    eskiz.yardimci.insert(eksen);
    const std::string K1 = eskiz.cizgi_ekle(a2, b2);
    const std::string K2 = eskiz.cizgi_ekle(b1, a1);
    const std::string Y1 = eskiz.yay_ekle(m1, a1, a2);
    const std::string Y2 = eskiz.yay_ekle(m2, b2, b1);
    eskiz.kisit_ekle("teget_uc", {K1, Y1, a2});
    eskiz.kisit_ekle("teget_uc", {K1, Y2, b2});
    eskiz.kisit_ekle("teget_uc", {K2, Y2, b1});
    eskiz.kisit_ekle("teget_uc", {K2, Y1, a1});
    eskiz.kisit_ekle("esit", {Y1, Y2});
    eskiz.kisit_ekle("nokta_cizgi", {a1, K1}, param_ile(genislik));
    return {eksen, {Y1, Y2}, {K1, K2}};
}

CokgenSonucu cokgen_ekle(Eskiz& eskiz, const std::string& merkez, const Nokta& kose_, int n,
                         const std::optional<Param>& cap) {
    if (n < 3 || n > 64) throw EskizAracHatasi("Kenar sayısı 3 ile 64 arasında olmalı");
    const Nokta* mp = eskiz.noktalar.bul(merkez);
    if (!mp) throw EskizAracHatasi("Çokgenin merkezi bulunamadı");
    const Nokta m = *mp;
    const double r = uzaklik(m, kose_);
    if (r < 1e-9) throw EskizAracHatasi("Köşe merkezle aynı yerde");
    const double a0 = std::atan2(kose_[1] - m[1], kose_[0] - m[0]);
    CokgenSonucu s;
    s.cember = eskiz.cember_ekle(merkez, r);
    eskiz.yardimci.insert(s.cember);
    for (int k = 0; k < n; ++k) {
        const double a = a0 + (IKI_PI * k) / n;
        s.koseler.push_back(eskiz.nokta_ekle(m[0] + r * std::cos(a), m[1] + r * std::sin(a)));
    }
    for (int k = 0; k < n; ++k)
        s.cizgiler.push_back(eskiz.cizgi_ekle(s.koseler[static_cast<std::size_t>(k)],
                                              s.koseler[static_cast<std::size_t>((k + 1) % n)]));
    for (const auto& p : s.koseler) eskiz.kisit_ekle("nokta_egride", {p, s.cember});
    for (int k = 1; k < n; ++k) eskiz.kisit_ekle("esit", {s.cizgiler[0], s.cizgiler[static_cast<std::size_t>(k)]});
    if (cap) eskiz.kisit_ekle("cap", {s.cember}, param_ile(cap));
    return s;
}

std::string elips_ciz(Eskiz& eskiz, const std::string& merkez, const Nokta& eksen_ucu, const Nokta& uc) {
    const Nokta* mp = eskiz.noktalar.bul(merkez);
    if (!mp) throw EskizAracHatasi("Elipsin merkezi bulunamadı");
    const Nokta m = *mp;
    double a = uzaklik(m, eksen_ucu);
    if (a < 1e-9) throw EskizAracHatasi("Büyük eksenin ucu merkezle aynı yerde");
    double ux = (eksen_ucu[0] - m[0]) / a, uy = (eksen_ucu[1] - m[1]) / a;
    double b = std::abs((uc[1] - m[1]) * ux - (uc[0] - m[0]) * uy);
    if (b > a) {
        std::swap(a, b);
        const double eski = ux;
        ux = -uy;
        uy = eski;
    }
    if (b < 1e-6 * std::max(a, 1.0))
        throw EskizAracHatasi("Elipsin küçük yarıçapı sıfır — üçüncü noktayı büyük eksenden uzağa tıklayın");
    if (a - b < 1e-4 * a) throw EskizAracHatasi("İki yarıçap eşit: bu bir çember — Çember aracını kullanın");
    const double c = std::sqrt(a * a - b * b);
    const std::string odak = eskiz.nokta_ekle(m[0] + c * ux, m[1] + c * uy);
    return eskiz.elips_ekle(merkez, odak, b);
}

std::string spline_gecen(Eskiz& eskiz, const std::vector<Nokta>& noktalar,
                         const std::pair<std::optional<std::string>, std::optional<std::string>>& uclar,
                         int derece) {
    const std::vector<Nokta>& Q = noktalar;
    const std::size_t n = Q.size();
    if (n < 3) throw EskizAracHatasi("Spline için en az üç nokta gerekli");
    if ((uclar.first && uclar.second && *uclar.first == *uclar.second) || uzaklik(Q.front(), Q.back()) < 1e-9)
        throw EskizAracHatasi("Kapalı spline henüz yok — ucu başlangıçtan başka bir yerde bitirin");
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (uzaklik(Q[i], Q[i + 1]) < 1e-9) throw EskizAracHatasi("Spline'da art arda iki nokta aynı yerde");
    if (derece < 1) throw EskizAracHatasi("Spline derecesi en az 1 olmalı");
    const std::vector<Nokta> P = gecen_kutuplar(Q, derece);
    std::vector<std::string> ic;
    for (std::size_t i = 1; i + 1 < n; ++i) ic.push_back(eskiz.nokta_ekle(P[i][0], P[i][1]));
    const std::string bas = uclar.first ? *uclar.first : eskiz.nokta_ekle(P.front()[0], P.front()[1]);
    const std::string son = uclar.second ? *uclar.second : eskiz.nokta_ekle(P.back()[0], P.back()[1]);
    std::vector<std::string> kutuplar = {bas};
    kutuplar.insert(kutuplar.end(), ic.begin(), ic.end());
    kutuplar.push_back(son);
    return eskiz.spline_ekle(kutuplar, std::min(derece, static_cast<int>(n) - 1));
}

}  // namespace sl::eskiz
