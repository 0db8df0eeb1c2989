#include "sl/dxf/yol.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "sl/dxf/tarama.h"

namespace sl::dxf {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double CEYREK = PI / 2;

// Pieces of at most a quarter turn for an angle span (at least 1, capped).
int ceyrek_parca(double aciklik) {
    const double n = std::ceil(std::abs(aciklik) / CEYREK - 1e-9);
    if (!(n >= 1)) return 1;
    return static_cast<int>(std::min(n, 64.0));
}

Matris44 ocs_matrisi(const Vek3& uzanim) {
    const Ocs o(uzanim);
    return Matris44::ucs(o.ux, o.uy, o.uz);
}

// Counter-clockwise arc in the XY plane at height z (angles in radians, a1 > a0 for ccw).
void yay_ekle(Yol& y, const Vek3& m, double r, double a0, double a1, double z) {
    const auto g = [m, r, z](double t) { return Vek3{m.x + r * std::cos(t), m.y + r * std::sin(t), z}; };
    y.parametrik(g, a0, a1, ceyrek_parca(a1 - a0));
}

// Vertices with bulges (LWPOLYLINE, 2D POLYLINE, hatch polyline path) in OCS at height z.
void bombeli_ekle(Yol& y, const std::vector<LwNokta>& k, bool kapali, double z) {
    if (k.empty()) return;
    y.tasi({k[0].x, k[0].y, z});
    const size_t n = kapali ? k.size() : k.size() - 1;
    for (size_t i = 0; i < n; ++i) {
        const LwNokta& a = k[i];
        const LwNokta& b = k[(i + 1) % k.size()];
        const Vek3 p1{a.x, a.y, z}, p2{b.x, b.y, z};
        if (a.bombe != 0 && std::isfinite(a.bombe) && !p1.yakin(p2, 1e-12)) {
            const BombeYayi yay = bombe_yayi(p1, p2, a.bombe);
            // The bulge's arc runs counter-clockwise from p1 for a positive bulge,
            // clockwise for a negative one; its swept angle is 4·atan(bulge).
            const double aciklik = 4 * std::atan(a.bombe);
            const double a0 = std::atan2(p1.y - yay.merkez.y, p1.x - yay.merkez.x);
            yay_ekle(y, {yay.merkez.x, yay.merkez.y, z}, yay.yaricap, a0, a0 + aciklik, z);
            // Land exactly on the vertex.
            y.son_duzelt_(p2);
        } else {
            y.cizgi(p2);
        }
    }
}

double oku_sayi(const HamEtiket& e) { return sayi_oku(e.deger).value_or(0); }

// Edges of a hatch edge path (tags from 93 on) into the path, OCS at height z.
void kenarlari_ekle(Yol& y, const std::vector<HamEtiket>& et, double z) {
    // Split the tags into edges at each 72.
    std::vector<std::pair<size_t, size_t>> kenarlar;
    for (size_t i = 0; i < et.size(); ++i)
        if (et[i].kod == 72) {
            if (!kenarlar.empty()) kenarlar.back().second = i;
            kenarlar.emplace_back(i, et.size());
        }
    bool ilk = true;
    auto baglan = [&](const Vek3& p) {
        if (ilk) {
            y.tasi(p);
            ilk = false;
        } else if (!y.bitis().yakin(p, 1e-4)) {
            y.tasi(p);
        }
    };
    for (auto [b, e] : kenarlar) {
        const int64_t tip = tam_oku(et[b].deger).value_or(0);
        // First value of each code in the edge.
        auto ilk_deger = [&](int kod, double vars) {
            for (size_t i = b + 1; i < e; ++i)
                if (et[i].kod == kod) return oku_sayi(et[i]);
            return vars;
        };
        if (tip == 1) {
            const Vek3 p1{ilk_deger(10, 0), ilk_deger(20, 0), z}, p2{ilk_deger(11, 0), ilk_deger(21, 0), z};
            baglan(p1);
            y.cizgi(p2);
        } else if (tip == 2 || tip == 3) {
            const Vek3 m{ilk_deger(10, 0), ilk_deger(20, 0), z};
            // The stored angles give the counter-clockwise arc from start to end
            // whatever the direction flag; a clockwise edge only runs it backwards.
            double a0 = ilk_deger(50, 0) * PI / 180, a1 = ilk_deger(51, 360) * PI / 180;
            if (!std::isfinite(a0) || !std::isfinite(a1)) continue;
            std::function<Vek3(double)> g;
            if (tip == 2) {
                const double r = ilk_deger(40, 0);
                g = [m, r, z](double t) { return Vek3{m.x + r * std::cos(t), m.y + r * std::sin(t), z}; };
            } else {
                const Vek3 a{ilk_deger(11, 1), ilk_deger(21, 0), 0};
                const double oran = ilk_deger(40, 1);
                const Vek3 bb{-a.y * oran, a.x * oran, 0};
                g = [m, a, bb](double t) { return m + a * std::cos(t) + bb * std::sin(t); };
                // Ellipse edges store true angles: turn them into parameters.
                if (oran != 0) {
                    a0 = std::atan2(std::sin(a0) / oran, std::cos(a0));
                    a1 = std::atan2(std::sin(a1) / oran, std::cos(a1));
                }
            }
            const bool tam_tur = std::abs(ilk_deger(51, 360) - ilk_deger(50, 0)) >= 360 - 1e-9;
            if (tam_tur) {
                a1 = a0 + 2 * PI;
            } else {
                a0 = std::fmod(a0, 2 * PI);
                a1 = std::fmod(a1, 2 * PI);
                while (a1 <= a0) a1 += 2 * PI;
            }
            bool geri = false;
            if (!ilk) {
                const Vek3 u = y.bitis();
                geri = (g(a1) - u).uzunluk() < (g(a0) - u).uzunluk();
            } else {
                geri = false;
            }
            if (geri) std::swap(a0, a1);
            baglan(g(a0));
            y.parametrik(g, a0, a1, ceyrek_parca(a1 - a0));
        } else if (tip == 4) {
            SplineVerisi s;
            s.derece = static_cast<int>(std::clamp<double>(ilk_deger(94, 3), 1, 25));
            for (size_t i = b + 1; i < e; ++i) {
                const int k = et[i].kod;
                if (k == 40) s.dugumler.push_back(oku_sayi(et[i]));
                else if (k == 10) s.kontrol.push_back({oku_sayi(et[i]), 0, z});
                else if (k == 20 && !s.kontrol.empty()) s.kontrol.back().y = oku_sayi(et[i]);
                else if (k == 42) s.agirliklar.push_back(oku_sayi(et[i]));
                else if (k == 11) s.uydurma.push_back({oku_sayi(et[i]), 0, z});
                else if (k == 21 && !s.uydurma.empty()) s.uydurma.back().y = oku_sayi(et[i]);
            }
            if (s.agirliklar.size() != s.kontrol.size()) s.agirliklar.clear();
            const size_t n = s.kontrol.size();
            if (n >= 2 && s.dugumler.size() == n + static_cast<size_t>(s.derece) + 1) {
                const double u0 = s.dugumler[static_cast<size_t>(s.derece)], u1 = s.dugumler[n];
                baglan(spline_noktasi(s, u0));
                const auto sp = std::make_shared<const SplineVerisi>(std::move(s));
                y.parametrik([sp](double u) { return spline_noktasi(*sp, u); }, u0, u1,
                             static_cast<int>(std::min<size_t>(n, 1000)));
            } else {
                if (s.kontrol.size() >= 2) {
                    baglan(s.kontrol.front());
                    for (size_t i = 1; i < s.kontrol.size(); ++i) y.cizgi(s.kontrol[i]);
                    continue;
                }
                // Fit points only: the cubic through them.
                const auto up = std::make_shared<const UydurmaEgrisi>(uydurma_egrisi(s.uydurma));
                if (up->p.empty()) continue;
                baglan(up->p.front());
                for (size_t i = 0; i + 1 < up->p.size(); ++i) {
                    y.parametrik([up](double x) { return up->nokta(x); }, up->t[i], up->t[i + 1], 1);
                    y.son_duzelt_(up->p[i + 1]);
                }
            }
        }
    }
}

std::vector<Yol> sinirlar(const Varlik& h) {
    std::vector<Yol> r;
    const double z = h.nokta("elevation").z;
    for (const TaramaYolu& t : tarama_yollari(h)) {
        Yol y;
        if (t.cokgen()) {
            std::vector<LwNokta> k;
            k.reserve(t.koseler.size());
            for (const auto& c : t.koseler) k.push_back({c.x, c.y, 0, 0, c.bombe});
            // A boundary is a loop: close it even when the flag says otherwise.
            bombeli_ekle(y, k, true, z);
        } else {
            kenarlari_ekle(y, t.kenar_etiketleri, z);
        }
        r.push_back(std::move(y));
    }
    return r;
}
}  // namespace

// ---------------------------------------------------------------- Yol
void Yol::sinir_() const {
    if (k_.size() >= YOL_KOMUT_SINIRI) throw DxfDegerHatasi("Yol çok fazla parça içeriyor.");
}

void Yol::tasi(const Vek3& p) {
    if (k_.empty()) {
        bas_ = p;
        return;
    }
    if (k_.back().tur == YolKomutu::Tur::Tasi) {
        k_.back().son = p;
        return;
    }
    sinir_();
    k_.push_back({YolKomutu::Tur::Tasi, p, {}});
}

void Yol::cizgi(const Vek3& p) {
    sinir_();
    k_.push_back({YolKomutu::Tur::Cizgi, p, {}});
}

void Yol::egri(std::function<Vek3(double)> f) {
    sinir_();
    const Vek3 son = f(1);
    k_.push_back({YolKomutu::Tur::Egri, son, std::move(f)});
}

void Yol::parametrik(const std::function<Vek3(double)>& g, double t0, double t1, int parca) {
    parca = std::clamp(parca, 1, 100000);
    for (int i = 0; i < parca; ++i) {
        const double a = t0 + (t1 - t0) * i / parca, b = i + 1 == parca ? t1 : t0 + (t1 - t0) * (i + 1) / parca;
        egri([g, a, b](double t) { return g(a + (b - a) * t); });
    }
}

void Yol::kapat() {
    Vek3 bas = bas_;
    for (const auto& k : k_)
        if (k.tur == YolKomutu::Tur::Tasi) bas = k.son;
    if (!bitis().yakin(bas, 1e-12)) cizgi(bas);
}

size_t Yol::alt_yol_sayisi() const {
    size_t n = 1;
    for (const auto& k : k_)
        if (k.tur == YolKomutu::Tur::Tasi) ++n;
    return n;
}

std::vector<Yol> Yol::alt_yollar() const {
    std::vector<Yol> r;
    r.emplace_back(bas_);
    for (const auto& k : k_) {
        if (k.tur == YolKomutu::Tur::Tasi) r.emplace_back(k.son);
        else r.back().k_.push_back(k);
    }
    // A move at the very end leaves an empty piece: drop it.
    if (r.size() > 1 && r.back().bos()) r.pop_back();
    return r;
}

std::vector<Vek3> Yol::duzlestir(double sapma, int en_az) const {
    if (!(sapma > 0)) throw DxfDegerHatasi("Sapma pozitif olmalı.");
    en_az = std::max(en_az, 1);
    std::vector<Vek3> r{bas_};
    Vek3 onceki = bas_;
    for (const auto& k : k_) {
        if (k.tur != YolKomutu::Tur::Egri) {
            r.push_back(k.son);
        } else {
            // f(0) is taken as the previous end so that the pieces join.
            const Vek3 bas = onceki;
            const auto& f = k.egri;
            const Vek3 son = k.son;
            auto p = egri_noktalari([&](double t) { return t <= 0 ? bas : (t >= 1 ? son : f(t)); }, 0, 1, sapma, en_az);
            r.insert(r.end(), p.begin() + 1, p.end());
        }
        onceki = k.son;
        if (r.size() > YOL_NOKTA_SINIRI) throw DxfDegerHatasi("Yol düzleştirmesi çok fazla nokta veriyor.");
    }
    return r;
}

Yol Yol::donustur(const Matris44& m) const {
    Yol y(m.donustur(bas_));
    y.k_.reserve(k_.size());
    for (const auto& k : k_) {
        YolKomutu c{k.tur, m.donustur(k.son), {}};
        if (k.egri) c.egri = [f = k.egri, m](double t) { return m.donustur(f(t)); };
        y.k_.push_back(std::move(c));
    }
    return y;
}

// ---------------------------------------------------------------- make_path
Yol yol_yap(const Varlik& v) {
    const std::string& t = v.tur();
    if (t == "LINE") {
        Yol y(v.nokta("start"));
        y.cizgi(v.nokta("end"));
        return y;
    }
    if (t == "ARC" || t == "CIRCLE") {
        const Vek3 m = v.nokta("center");
        const double r = v.sayi("radius");
        double a0 = 0, a1 = 2 * PI;
        if (t == "ARC") {
            a0 = v.sayi("start_angle") * PI / 180;
            a1 = v.sayi("end_angle") * PI / 180;
            if (!std::isfinite(a0) || !std::isfinite(a1)) throw DxfDegerHatasi("Yay açısı geçersiz.");
            a0 = std::fmod(a0, 2 * PI);
            a1 = std::fmod(a1, 2 * PI);
            while (a1 <= a0 + 1e-12) a1 += 2 * PI;
        }
        Yol y({m.x + r * std::cos(a0), m.y + r * std::sin(a0), m.z});
        yay_ekle(y, m, r, a0, a1, m.z);
        const Vek3 uz = v.nokta("extrusion");
        return Ocs(uz).dunya_mi() ? y : y.donustur(ocs_matrisi(uz));
    }
    if (t == "ELLIPSE") {
        const Vek3 m = v.nokta("center"), a = v.nokta("major_axis");
        const Vek3 b = v.nokta("extrusion").birim().capraz(a) * v.sayi("ratio");
        double t0 = v.sayi("start_param"), t1 = v.sayi("end_param");
        if (!std::isfinite(t0) || !std::isfinite(t1)) throw DxfDegerHatasi("Elips parametresi geçersiz.");
        t0 = std::fmod(t0, 2 * PI);
        t1 = std::fmod(t1, 2 * PI);
        while (t1 <= t0 + 1e-12) t1 += 2 * PI;
        const auto g = [m, a, b](double u) { return m + a * std::cos(u) + b * std::sin(u); };
        Yol y(g(t0));
        y.parametrik(g, t0, t1, ceyrek_parca(t1 - t0));
        return y;
    }
    if (t == "SPLINE" || t == "HELIX") {
        const SplineVerisi s = spline_verisi(v);
        const size_t n = s.kontrol.size();
        if (n >= 2 && s.derece >= 1 && s.dugumler.size() == n + static_cast<size_t>(s.derece) + 1) {
            const double u0 = s.dugumler[static_cast<size_t>(s.derece)], u1 = s.dugumler[n];
            Yol y(spline_noktasi(s, u0));
            // One curve per knot span of non-zero length.
            const auto sp = std::make_shared<const SplineVerisi>(s);
            const auto g = [sp](double u) { return spline_noktasi(*sp, u); };
            for (size_t i = static_cast<size_t>(s.derece); i < n; ++i) {
                const double a = s.dugumler[i], b = s.dugumler[i + 1];
                if (b > a && a >= u0 && b <= u1) y.parametrik(g, a, b, 1);
            }
            if (y.bos()) y.cizgi(spline_noktasi(s, u1));
            return y;
        }
        if (n >= 2) {
            // Knots that do not fit the control points: the control polygon.
            Yol y(s.kontrol.front());
            for (size_t i = 1; i < n; ++i) y.cizgi(s.kontrol[i]);
            return y;
        }
        // Fit points only: the cubic through them, one curve per span.
        const UydurmaEgrisi u = uydurma_egrisi(v);
        if (u.p.empty()) throw DxfDegerHatasi("Noktasız eğri için yol yapılamaz.");
        Yol y(u.p.front());
        // Shared, not copied into every piece.
        const auto up = std::make_shared<const UydurmaEgrisi>(u);
        const auto g = [up](double x) { return up->nokta(x); };
        for (size_t i = 0; i + 1 < u.p.size(); ++i) {
            y.parametrik(g, u.t[i], u.t[i + 1], 1);
            y.son_duzelt_(u.p[i + 1]);
        }
        return y;
    }
    if (t == "LWPOLYLINE") {
        Yol y;
        bombeli_ekle(y, v.lw_noktalar(), v.kapali(), v.sayi("elevation"));
        const Vek3 uz = v.nokta("extrusion");
        return Ocs(uz).dunya_mi() ? y : y.donustur(ocs_matrisi(uz));
    }
    if (t == "POLYLINE") {
        const int64_t bayrak = v.tam("flags");
        if (bayrak & (16 | 64)) throw DxfDegerHatasi("Çok yüzlü ya da çokgen ağ için yol yapılamaz.");
        const bool uc = (bayrak & 8) != 0;
        Yol y;
        if (uc) {
            bool ilk = true;
            for (const auto& a : v.alt()) {
                if (a->tur() != "VERTEX") continue;
                // Spline frame control points are not part of the drawn line.
                if (a->tam("flags") & 16) continue;
                const Vek3 p = a->nokta("location");
                if (ilk) y.tasi(p);
                else y.cizgi(p);
                ilk = false;
            }
            if (v.kapali() && !y.bos()) y.kapat();
            return y;
        }
        std::vector<LwNokta> k;
        for (const auto& a : v.alt()) {
            if (a->tur() != "VERTEX" || (a->tam("flags") & 16)) continue;
            const Vek3 p = a->nokta("location");
            k.push_back({p.x, p.y, 0, 0, a->sayi("bulge")});
        }
        bombeli_ekle(y, k, v.kapali(), v.nokta("elevation").z);
        const Vek3 uz = v.nokta("extrusion");
        return Ocs(uz).dunya_mi() ? y : y.donustur(ocs_matrisi(uz));
    }
    if (t == "SOLID" || t == "TRACE" || t == "3DFACE") {
        Vek3 p[4] = {v.nokta("vtx0"), v.nokta("vtx1"), v.nokta("vtx2"), v.nokta("vtx3")};
        // SOLID and TRACE store their corners in zig-zag order.
        if (t != "3DFACE") std::swap(p[2], p[3]);
        Yol y(p[0]);
        for (int i = 1; i < 4; ++i)
            if (!p[i].yakin(p[i - 1], 0)) y.cizgi(p[i]);
        y.kapat();
        if (t != "3DFACE") {
            const Vek3 uz = v.nokta("extrusion");
            if (!Ocs(uz).dunya_mi()) return y.donustur(ocs_matrisi(uz));
        }
        return y;
    }
    throw DxfDegerHatasi("'" + t + "' için yol yapılamaz.");
}

std::vector<Yol> tarama_sinirlari_ocs(const Varlik& h) {
    if (h.tur() != "HATCH") throw DxfDegerHatasi("'" + h.tur() + "' tarama değil.");
    return sinirlar(h);
}

std::vector<Yol> taramadan(const Varlik& h) {
    auto r = tarama_sinirlari_ocs(h);
    const Vek3 uz = h.nokta("extrusion");
    if (Ocs(uz).dunya_mi()) return r;
    const Matris44 m = ocs_matrisi(uz);
    for (auto& y : r) y = y.donustur(m);
    return r;
}

}  // namespace sl::dxf
