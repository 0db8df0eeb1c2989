// Solving constraints: clusters, curve ends, the cluster sketch, write-back
// of the solution, the staged least-motion solve and the status query.
#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::kisit {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double DERECE = 180.0 / PI;

std::string kayit_turu(const Json& k) {
    return k.is_object() && k.contains("tur") && k["tur"].is_string() ? k["tur"].get<std::string>() : "";
}

// Handles in ascending text order (so "10" comes before "9").
std::vector<std::string> sirali(const std::set<std::string>& s) { return {s.begin(), s.end()}; }

// The status map; the solving twin makes its keys in another order.
Json durum_haritasi(int dof, int n, std::vector<int> fazla, bool cozum) {
    std::sort(fazla.begin(), fazla.end());
    fazla.erase(std::unique(fazla.begin(), fazla.end()), fazla.end());
    Json s;
    s["dof"] = dof;
    if (cozum) s["fazla"] = fazla;
    s["obek"] = n;
    if (!cozum) s["fazla"] = fazla;
    s["ileti"] = dof == 0 ? std::string("tam tanımlı") : "eksik tanımlı (serbestlik " + std::to_string(dof) + ")";
    return s;
}

// Sketch constraint numbers -> document positions through kaynak, each once.
std::vector<int> belge_siralari(const std::vector<int>& numaralar, const std::vector<int>& kaynak,
                                const std::vector<int>& siralar) {
    std::vector<int> yerel;
    for (int n : numaralar) {
        if (n < 0 || static_cast<size_t>(n) >= kaynak.size()) continue;
        const int p = kaynak[static_cast<size_t>(n)];
        if (std::find(yerel.begin(), yerel.end(), p) == yerel.end()) yerel.push_back(p);
    }
    std::vector<int> s;
    for (int p : yerel) s.push_back(siralar[static_cast<size_t>(p)]);
    return s;
}

}  // namespace

// ---------------------------------------------------------------- clusters
std::vector<Obek> obekler(const Json& kisitlar) {
    std::unordered_map<std::string, std::string> ata;
    auto bul = [&](std::string x) {
        if (!ata.count(x)) ata[x] = x;
        while (ata[x] != x) {
            ata[x] = ata[ata[x]];
            x = ata[x];
        }
        return x;
    };
    for (const auto& k : kisitlar) {
        const auto r = refler(k);
        if (r.empty()) continue;
        for (size_t i = 1; i < r.size(); ++i) {
            const std::string a = bul(r[0].first), c = bul(r[i].first);
            if (a != c) ata[c] = a;
        }
        bul(r[0].first);
    }
    std::vector<Obek> s;
    std::unordered_map<std::string, size_t> yer;
    for (size_t i = 0; i < kisitlar.size(); ++i) {
        const auto r = refler(kisitlar[i]);
        if (r.empty()) continue;
        const std::string kok = bul(r[0].first);
        auto it = yer.find(kok);
        if (it == yer.end()) {
            it = yer.emplace(kok, s.size()).first;
            s.emplace_back();
        }
        Obek& o = s[it->second];
        o.siralar.push_back(static_cast<int>(i));
        for (const auto& x : r) o.kulplar.insert(x.first);
    }
    return s;
}

std::map<std::string, std::set<std::string>> _komsular(const Json& kisitlar) {
    std::map<std::string, std::set<std::string>> m;
    for (const auto& k : kisitlar) {
        std::set<std::string> hs;
        for (const auto& r : refler(k)) hs.insert(r.first);
        for (const auto& h : hs) {
            auto& e = m[h];
            for (const auto& g : hs)
                if (g != h) e.insert(g);
        }
    }
    return m;
}

// ---------------------------------------------------------------- names and ends
std::string _pid(const std::string& h, const std::string& alt) { return h + ":" + alt; }

Ref _merkez_ref(const Belge& b, const Ref& r) {
    auto e = b.kulp(r.first);
    if (e && (e->tur() == "CIRCLE" || e->tur() == "ARC")) return {r.first, "merkez"};
    auto k = e ? _kenar(*e, r.second) : std::nullopt;
    if (!k) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
    return {r.first, "m" + std::to_string(k->i)};
}

std::vector<Uc> _uclar(const Belge& b, const Ref& r) {
    auto e = b.kulp(r.first);
    const auto t = tur_bul(b, r);
    if (!e || e->tur() == "CIRCLE" || !t) return {};
    auto ref_k = [&](int i) { return Ref{r.first, "k" + std::to_string(i)}; };
    if (*t == 'c') {
        auto [a, c] = _cizgi_uclari(b, r);
        const Nokta d{c[0] - a[0], c[1] - a[1]};
        if (e->tur() == "LINE") return {{{r.first, "bas"}, a, d}, {{r.first, "son"}, c, d}};
        auto k = _kenar(*e, r.second);
        return {{ref_k(k->i), a, d}, {ref_k(k->j), c, d}};
    }
    if (*t != 'e') return {};
    const Nokta m = _egri_mr(b, r).first;
    auto uc = [&](const Ref& x, const Nokta& p) { return Uc{x, p, Nokta{-(p[1] - m[1]), p[0] - m[0]}}; };
    if (e->tur() == "ARC") {
        const auto n = noktalar(*e);
        return {uc({r.first, "bas"}, n[1].second), uc({r.first, "son"}, n[2].second)};
    }
    auto k = _kenar(*e, r.second);
    const auto v = e->lw_noktalar();
    const auto& p = v[static_cast<size_t>(k->i)];
    const auto& q = v[static_cast<size_t>(k->j)];
    return {uc(ref_k(k->i), {p.x, p.y}), uc(ref_k(k->j), {q.x, q.y})};
}

std::optional<std::pair<Ref, double>> _ortak_uc(const Belge& b, const Ref& r1, const Ref& r2,
                                                const CakisikCiftler& cakisik) {
    const auto u1 = _uclar(b, r1), u2 = _uclar(b, r2);
    for (const auto& a : u1)
        for (const auto& c : u2) {
            if (!(a.ref == c.ref || cakisik.count({a.ref, c.ref}))) continue;
            const double x = std::atan2(a.yon[0] * c.yon[1] - a.yon[1] * c.yon[0], a.yon[0] * c.yon[0] + a.yon[1] * c.yon[1]);
            return std::pair{a.ref, std::fabs(x) < PI / 2 ? 0.0 : PI};
        }
    return std::nullopt;
}

// ---------------------------------------------------------------- the cluster sketch
std::vector<eskiz::Kisit> _simetrik(const Belge& b, const Json& k, const std::vector<std::string>& ids) {
    const auto r = refler(k);
    const auto t = tur_bul(b, r[0]);
    eskiz::Kisit s;
    s.tur = "simetrik_cizgi";
    if (t == 'n') {
        s.ogeler = ids;
        return {s};
    }
    if (t == 'c') {
        auto [a0, a1] = _cizgi_uclari(b, r[0]);
        auto [b0, b1] = _cizgi_uclari(b, r[1]);
        auto [l0, l1] = _cizgi_uclari(b, r[2]);
        const Nokta u{l1[0] - l0[0], l1[1] - l0[1]};
        const double L2 = std::max(u[0] * u[0] + u[1] * u[1], 1e-24);
        auto yansi = [&](const Nokta& p) {
            const double t_ = ((p[0] - l0[0]) * u[0] + (p[1] - l0[1]) * u[1]) / L2;
            const Nokta q{l0[0] + t_ * u[0], l0[1] + t_ * u[1]};
            return Nokta{2 * q[0] - p[0], 2 * q[1] - p[1]};
        };
        auto uzak = [](const Nokta& p, const Nokta& q) { return std::hypot(p[0] - q[0], p[1] - q[1]); };
        const Nokta y0 = yansi(a0), y1 = yansi(a1);
        const double duz = uzak(y0, b0) + uzak(y1, b1), capraz = uzak(y0, b1) + uzak(y1, b0);
        const auto e1 = _uclar(b, r[0]), e2 = _uclar(b, r[1]);
        auto ad = [](const Ref& x) { return _pid(x.first, x.second); };
        eskiz::Kisit s2 = s;
        s.ogeler = {ad(e1[0].ref), ad((duz <= capraz ? e2[0] : e2[1]).ref), ids[2]};
        s2.ogeler = {ad(e1[1].ref), ad((duz <= capraz ? e2[1] : e2[0]).ref), ids[2]};
        return {s, s2};
    }
    const Ref m1 = _merkez_ref(b, r[0]), m2 = _merkez_ref(b, r[1]);
    s.ogeler = {_pid(m1.first, m1.second), _pid(m2.first, m2.second), ids[2]};
    eskiz::Kisit e;
    e.tur = "esit";
    e.ogeler = {ids[0], ids[1]};
    return {s, e};
}

eskiz::Eskiz _eskiz(const Belge& b, const Json& kisitlar, const std::set<std::string>& kulplar) {
    eskiz::Eskiz es("2B");
    for (const auto& h : sirali(kulplar)) {
        auto e = b.kulp(h);
        if (!e) continue;
        for (const auto& [alt, p] : noktalar(*e)) es.noktalar.ata(_pid(h, alt), eskiz::Nokta{p[0], p[1]});
        const std::string& t = e->tur();
        if (t == "LINE") {
            es.cizgiler.ata(h, {_pid(h, "bas"), _pid(h, "son")});
        } else if (t == "CIRCLE") {
            es.cemberler.ata(h, {_pid(h, "merkez"), e->sayi("radius")});
        } else if (t == "ARC") {
            es.yaylar.ata(h, {_pid(h, "merkez"), _pid(h, "bas"), _pid(h, "son")});
        } else if (t == "LWPOLYLINE") {
            for (const auto& k : _kenarlar(*e)) {
                const std::string ad = _pid(h, "s" + std::to_string(k.i));
                const std::string pi = _pid(h, "k" + std::to_string(k.i)), pj = _pid(h, "k" + std::to_string(k.j));
                if (std::fabs(k.b) <= 1e-12) es.cizgiler.ata(ad, {pi, pj});
                else if (k.b > 0) es.yaylar.ata(ad, {_pid(h, "m" + std::to_string(k.i)), pi, pj});
                else es.yaylar.ata(ad, {_pid(h, "m" + std::to_string(k.i)), pj, pi});
            }
        }
    }
    CakisikCiftler cakisik;
    for (const auto& k : kisitlar)
        if (kayit_turu(k) == "cakisik") {
            const auto r = refler(k);
            if (r.size() == 2) {
                cakisik.insert({r[0], r[1]});
                cakisik.insert({r[1], r[0]});
            }
        }
    es.kaynak.clear();
    for (size_t i = 0; i < kisitlar.size(); ++i) {
        const Json& k = kisitlar[i];
        const auto r = refler(k);
        eskiz::Kisit s;
        s.tur = kayit_turu(k);
        for (const auto& x : r) s.ogeler.push_back(x.second.empty() ? x.first : _pid(x.first, x.second));
        if (s.tur == "simetrik") {
            for (auto& x : _simetrik(b, k, s.ogeler)) {
                es.kisitlar.push_back(std::move(x));
                es.kaynak.push_back(static_cast<int>(i));
            }
            continue;
        }
        if (s.tur == "teget" && r.size() == 2) {
            if (auto o = _ortak_uc(b, r[0], r[1], cakisik)) {
                s.tur = "teget_uc";
                s.ogeler.push_back(_pid(o->first.first, o->first.second));
            }
        }
        if (k.contains("ad") && k["ad"].is_string()) s.param = k["ad"].get<std::string>();
        if (k.contains("yon") && k["yon"].is_number_integer()) s.yon = k["yon"].get<int>();
        if (k.contains("konum") && k["konum"].is_array()) {
            std::vector<double> v;
            for (const auto& x : k["konum"])
                if (x.is_number()) v.push_back(x.get<double>());
            s.konum = v;
        }
        es.kisitlar.push_back(std::move(s));
        es.kaynak.push_back(static_cast<int>(i));
    }
    return es;
}

// ---------------------------------------------------------------- write-back
namespace {

bool fark(const std::vector<double>& a, const std::vector<double>& b) {
    double en = 0.0, olcek = 1.0;
    for (double x : a) olcek = std::max(olcek, std::fabs(x));
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) en = std::max(en, std::fabs(a[i] - b[i]));
    return en > 1e-9 * olcek;
}

double derece(const eskiz::Nokta& m, const eskiz::Nokta& p) {
    return tesmar_ortak::sayi::mod(std::atan2(p[1] - m[1], p[0] - m[0]) * DERECE, 360.0);
}

bool aci_farkli(double eski, double yeni) {
    return std::fabs(tesmar_ortak::sayi::mod(eski - yeni + 180.0, 360.0) - 180.0) > 1e-9;
}

// A solved curve that has lost its shape is not written; the user hears why.
bool bozuk_yay(double r, double uzunluk_olcek) { return !(r > 1e-9 * std::max(1.0, uzunluk_olcek)); }

}  // namespace

void _geometri_yaz(Belge& b, eskiz::Eskiz& es, const std::set<std::string>& kulplar) {
    // Snap float noise back to the stored values.
    for (const auto& h : kulplar) {
        auto e = b.kulp(h);
        if (!e) continue;
        for (const auto& [alt, p] : noktalar(*e)) {
            eskiz::Nokta* q = es.noktalar.bul(_pid(h, alt));
            if (!q) continue;
            for (int c = 0; c < 2; ++c)
                if (std::fabs((*q)[c] - p[c]) <= 1e-9 * std::max(1.0, std::fabs(p[c]))) (*q)[c] = p[c];
        }
        if (eskiz::Cember* c = es.cemberler.bul(h)) {
            const double R = e->sayi("radius");
            if (std::fabs(c->r - R) <= 1e-9 * std::max(1.0, R)) c->r = R;
        }
    }
    auto P = [&](const std::string& h, const std::string& alt) { return es.noktalar.at(_pid(h, alt)); };
    // Every change is decided first, so a solution that would spoil one curve
    // writes nothing at all.
    std::vector<std::function<void()>> yazimlar;
    auto reddet = [](const std::string& h) {
        throw KisitHatasi("Kısıt çözümü " + h +
                          " öğesini bozuyor (yarıçap sıfır ya da yay uçları çakışık) — çözüm yazılmadı");
    };
    for (const auto& h : sirali(kulplar)) {
        auto e = b.kulp(h);
        if (!e) continue;
        const std::string& t = e->tur();
        if (t == "LINE") {
            const dxf::Vek3 s0 = e->nokta("start"), s1 = e->nokta("end");
            const auto S = P(h, "bas"), E = P(h, "son");
            if (fark({s0.x, s0.y, s1.x, s1.y}, {S[0], S[1], E[0], E[1]}))
                yazimlar.push_back([&b, h, S, E, s0, s1] {
                    b.degistir(h, {{"start", dxf::Vek3{S[0], S[1], s0.z}}, {"end", dxf::Vek3{E[0], E[1], s1.z}}}, "Kısıt");
                });
        } else if (t == "CIRCLE") {
            const dxf::Vek3 m0 = e->nokta("center");
            const double r0 = e->sayi("radius");
            const auto M = P(h, "merkez");
            const double r = es.cemberler.at(h).r;
            if (fark({m0.x, m0.y, r0}, {M[0], M[1], r})) {
                if (bozuk_yay(r, std::max(std::fabs(M[0]), std::fabs(M[1])))) reddet(h);
                yazimlar.push_back([&b, h, M, m0, r] {
                    b.degistir(h, {{"center", dxf::Vek3{M[0], M[1], m0.z}}, {"radius", r}}, "Kısıt");
                });
            }
        } else if (t == "ARC") {
            const eskiz::Yay& y = es.yaylar.at(h);
            const auto M = es.noktalar.at(y.merkez), S = es.noktalar.at(y.bas), E = es.noktalar.at(y.son);
            const dxf::Vek3 m0 = e->nokta("center");
            const double r = std::hypot(S[0] - M[0], S[1] - M[1]);
            const double a0 = derece(M, S), a1 = derece(M, E);
            if (fark({m0.x, m0.y, e->sayi("radius")}, {M[0], M[1], r}) || aci_farkli(e->sayi("start_angle"), a0) ||
                aci_farkli(e->sayi("end_angle"), a1)) {
                const double olcek = std::max(std::fabs(M[0]), std::fabs(M[1]));
                if (bozuk_yay(r, olcek) || std::hypot(E[0] - S[0], E[1] - S[1]) <= 1e-9 * std::max(1.0, olcek)) reddet(h);
                yazimlar.push_back([&b, h, M, m0, r, a0, a1] {
                    b.degistir(h,
                               {{"center", dxf::Vek3{M[0], M[1], m0.z}}, {"radius", r}, {"start_angle", a0}, {"end_angle", a1}},
                               "Kısıt");
                });
            }
        } else {
            const auto eski = e->lw_noktalar();
            auto yeni = eski;
            for (size_t i = 0; i < yeni.size(); ++i) {
                const auto p = P(h, "k" + std::to_string(i));
                yeni[i].x = p[0];
                yeni[i].y = p[1];
            }
            bool bozuk = false;
            for (const auto& k : _kenarlar(*e)) {
                if (std::fabs(k.b) <= 1e-12) continue;
                const eskiz::Yay& y = es.yaylar.at(_pid(h, "s" + std::to_string(k.i)));
                const auto M = es.noktalar.at(y.merkez), B = es.noktalar.at(y.bas), F = es.noktalar.at(y.son);
                const double sweep = tesmar_ortak::sayi::mod(
                    std::atan2(F[1] - M[1], F[0] - M[0]) - std::atan2(B[1] - M[1], B[0] - M[0]), 2 * PI);
                const double isaret = y.bas == _pid(h, "k" + std::to_string(k.i)) ? 1.0 : -1.0;
                const double olcek = std::max(std::fabs(M[0]), std::fabs(M[1]));
                if (std::hypot(F[0] - B[0], F[1] - B[1]) <= 1e-9 * std::max(1.0, olcek)) bozuk = true;
                yeni[static_cast<size_t>(k.i)].bombe = isaret * std::tan(sweep / 4);
            }
            bool degisti = false;
            for (size_t i = 0; i < eski.size(); ++i)
                if (fark({eski[i].x, eski[i].y, eski[i].bombe}, {yeni[i].x, yeni[i].y, yeni[i].bombe})) degisti = true;
            if (!degisti) continue;
            if (bozuk) reddet(h);
            std::vector<std::array<double, 3>> n;
            std::vector<std::pair<double, double>> g;
            for (const auto& v : yeni) {
                n.push_back({v.x, v.y, v.bombe});
                g.emplace_back(v.bas_genislik, v.son_genislik);
            }
            yazimlar.push_back([&b, h, n, g] { b.koseler_degistir(h, n, std::nullopt, "Kısıt", g); });
        }
    }
    for (const auto& y : yazimlar) y();
}

// ---------------------------------------------------------------- solving
void surukle_ata(Surukle& s, const Ref& r, const Nokta& p) {
    for (auto& [k, v] : s)
        if (k == r) {
            v = p;
            return;
        }
    s.emplace_back(r, p);
}

Json _coz_ve_yaz(Belge& b, const std::optional<std::set<std::string>>& kulplar, const Surukle& surukle, bool hizli) {
    const auto d = degerler(b.kisitlar);
    int dof = 0, n = 0;
    std::vector<int> fazla;
    for (const auto& o : obekler(b.kisitlar)) {
        if (kulplar && std::none_of(o.kulplar.begin(), o.kulplar.end(), [&](const auto& h) { return kulplar->count(h); }))
            continue;
        for (const auto& h : o.kulplar)
            if (!destekli(b.kulp(h).get())) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
        Json kayitlar = Json::array();
        for (int i : o.siralar) kayitlar.push_back(b.kisitlar[static_cast<size_t>(i)]);
        eskiz::Eskiz es = _eskiz(b, kayitlar, o.kulplar);
        std::vector<eskiz::Kisit> ek;
        for (const auto& [r, p] : surukle) {
            const std::string ad = _pid(r.first, r.second);
            if (!es.noktalar.icerir(ad)) continue;
            eskiz::Kisit k;
            k.tur = "surukle";
            k.ogeler = {ad};
            k.konum = std::vector<double>{p[0], p[1]};
            ek.push_back(std::move(k));
        }
        const eskiz::CozumSonucu c = eskiz::coz(es, d, ek, {true, hizli});
        if (!c.basari) {
            std::string adlar;
            std::vector<int> yerel;
            for (int x : c.celisen) {
                if (x < 0 || static_cast<size_t>(x) >= es.kaynak.size()) continue;
                const int p = es.kaynak[static_cast<size_t>(x)];
                if (std::find(yerel.begin(), yerel.end(), p) == yerel.end()) yerel.push_back(p);
            }
            for (int p : yerel) {
                const std::string* a = ad(kayit_turu(kayitlar[static_cast<size_t>(p)]));
                adlar += (adlar.empty() ? "" : ", ") + (a ? *a : std::string("?"));
            }
            if (!adlar.empty()) throw KisitHatasi("Kısıtlar çelişiyor: " + adlar);
            throw KisitHatasi("Kısıtlar çözülemedi (ölçüler birbirini tutmuyor)");
        }
        _geometri_yaz(b, es, o.kulplar);
        dof += c.dof;
        for (int p : belge_siralari(c.fazla, es.kaynak, o.siralar)) fazla.push_back(p);
        ++n;
    }
    return durum_haritasi(dof, n, std::move(fazla), true);
}

std::pair<Json, bool> _kademeli_coz(Belge& b, const std::set<std::string>& kulplar,
                                    const std::set<std::string>& hareketli, const Surukle& capa) {
    std::set<std::string> obek;
    for (const auto& o : obekler(b.kisitlar))
        if (std::any_of(o.kulplar.begin(), o.kulplar.end(), [&](const auto& h) { return kulplar.count(h); }))
            obek.insert(o.kulplar.begin(), o.kulplar.end());
    const auto komsu = _komsular(b.kisitlar);
    std::set<std::string> ilk;
    for (const auto& h : hareketli)
        if (obek.count(h)) ilk.insert(h);
    std::vector<std::set<std::string>> halkalar;
    if (obek.size() <= OBEK_HALKA) {
        std::set<std::string> ikinci = ilk;
        for (const auto& h : ilk)
            if (auto it = komsu.find(h); it != komsu.end()) ikinci.insert(it->second.begin(), it->second.end());
        halkalar = {ilk, ikinci, obek};
    } else {
        halkalar = {obek};
    }
    std::vector<std::set<std::string>> denenen;
    for (const auto& halka : halkalar) {
        if (halka.empty() || std::find(denenen.begin(), denenen.end(), halka) != denenen.end()) continue;
        denenen.push_back(halka);
        Surukle sabit;
        for (const auto& h : obek) {
            if (halka.count(h)) continue;
            auto e = b.kulp(h);
            if (!e) continue;
            for (const auto& [alt, p] : noktalar(*e)) sabit.emplace_back(Ref{h, alt}, p);
        }
        for (const auto& [r, p] : capa) surukle_ata(sabit, r, p);
        try {
            return {_coz_ve_yaz(b, kulplar, sabit, halka != obek), true};
        } catch (const KisitHatasi&) {
        }
    }
    return {_coz_ve_yaz(b, kulplar), false};
}

std::pair<std::set<std::string>, Surukle> _hareket(const Belge& b, const Json& k) {
    const std::string t = kayit_turu(k);
    const auto o = refler(k);
    auto nokta_refleri = [&](const Ref& r) -> std::vector<Ref> {
        const auto tt = tur_bul(b, r);
        if (tt == 'n') return {r};
        auto e = b.kulp(r.first);
        if (!e) return {};
        if (tt == 'c') {
            if (e->tur() == "LINE") return {{r.first, "bas"}, {r.first, "son"}};
            auto kk = _kenar(*e, r.second);
            return {{r.first, "k" + std::to_string(kk->i)}, {r.first, "k" + std::to_string(kk->j)}};
        }
        if (tt == 'e') {
            if (e->tur() == "CIRCLE") return {{r.first, "merkez"}};
            if (e->tur() == "ARC") return {{r.first, "merkez"}, {r.first, "bas"}, {r.first, "son"}};
            auto kk = _kenar(*e, r.second);
            return {{r.first, "m" + std::to_string(kk->i)},
                    {r.first, "k" + std::to_string(kk->i)},
                    {r.first, "k" + std::to_string(kk->j)}};
        }
        return {};
    };
    static const std::set<std::string> egriye = {"orta_nokta", "nokta_cizgide", "nokta_egride", "nokta_cizgi"};
    std::optional<Ref> hareketli;
    std::vector<Ref> capa;
    if (o.empty()) return {{}, {}};
    if (egriye.count(t) && o.size() >= 2) {
        hareketli = o[0];
        capa = nokta_refleri(o[1]);
    } else if (t == "simetrik" && o.size() >= 3) {
        hareketli = o[1];
        capa = nokta_refleri(o[0]);
        for (const auto& x : nokta_refleri(o[2])) capa.push_back(x);
    } else if (o.size() == 2) {
        hareketli = o[1];
        capa = nokta_refleri(o[0]);
    } else if (t == "yatay" || t == "dikey" || t == "uzunluk") {
        hareketli = o[0];
        auto n = nokta_refleri(o[0]);
        if (!n.empty()) capa = {n[0]};
    } else if (t == "yaricap" || t == "cap") {
        hareketli = o[0];
        auto e = b.kulp(o[0].first);
        if (e && e->tur() == "CIRCLE") capa = {nokta_refleri(o[0]).front()};
    } else {
        hareketli = o[0];
    }
    Surukle s;
    for (const auto& r : capa) {
        auto e = b.kulp(r.first);
        if (!e) continue;
        if (auto p = nokta_al(*e, r.second)) surukle_ata(s, r, *p);
    }
    return {{hareketli->first}, s};
}

Json durum(const Belge& b, const std::optional<std::vector<std::string>>& kulplar) {
    const auto d = degerler(b.kisitlar);
    int dof = 0, n = 0;
    std::vector<int> fazla;
    std::set<std::string> secili;
    if (kulplar) secili.insert(kulplar->begin(), kulplar->end());
    for (const auto& o : obekler(b.kisitlar)) {
        if (kulplar && std::none_of(o.kulplar.begin(), o.kulplar.end(), [&](const auto& h) { return secili.count(h); }))
            continue;
        Json kayitlar = Json::array();
        for (int i : o.siralar) kayitlar.push_back(b.kisitlar[static_cast<size_t>(i)]);
        eskiz::Eskiz es = _eskiz(b, kayitlar, o.kulplar);
        const eskiz::CozumSonucu c = eskiz::coz(es, d, {}, {false, false});
        dof += c.dof;
        for (int p : belge_siralari(c.fazla, es.kaynak, o.siralar)) fazla.push_back(p);
        ++n;
    }
    return durum_haritasi(dof, n, std::move(fazla), false);
}

}  // namespace sl::iki_boyut::kisit
