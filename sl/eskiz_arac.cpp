// Sketch tools that cut and round: corners (fillet, chamfer), the cutters and
// their intersections, trim and extend with their clean-up, and the node and
// edge tables they share with the chain tools.
#include "sl/eskiz.h"
#include "sl/eskiz_ic.h"
#include "sl/eskiz_profil.h"

#include "tesmar_ortak/sayi.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sl::eskiz {

using namespace ic;

namespace {

std::string kucuk(const std::string& s) { return QString::fromStdString(s).toLower().toStdString(); }

}  // namespace

// --- corners ---------------------------------------------------------------------------------

Kose kose(const Eskiz& eskiz, const std::string& P) {
    if (!eskiz.noktalar.icerir(P)) throw EskizAracHatasi("Köşe noktası bulunamadı");
    const auto t = _temsilciler(eskiz);
    const std::string c = t.at(P);
    std::vector<std::array<std::string, 3>> bulunan;
    for (const auto& [k, l] : eskiz.cizgiler) {
        if (eskiz.yardimci.count(k)) continue;
        const std::string& ra = t.at(l[0]);
        const std::string& rb = t.at(l[1]);
        if (ra == rb) continue;
        if (ra == c)
            bulunan.push_back({k, l[0], l[1]});
        else if (rb == c)
            bulunan.push_back({k, l[1], l[0]});
    }
    bool yay = false;
    for (const auto& [k, y] : eskiz.yaylar) {
        if (eskiz.yardimci.count(k)) continue;
        if (t.at(y.bas) == c || t.at(y.son) == c) {
            yay = true;
            break;
        }
    }
    if (bulunan.size() != 2 || yay)
        throw EskizAracHatasi("Radyüs / pah yalnız iki çizginin buluştuğu köşeye uygulanır (bu noktada " +
                              std::to_string(bulunan.size()) + " çizgi" + (yay ? " ve yay" : "") + " var)");
    return {bulunan[0][0], bulunan[0][1], bulunan[0][2], bulunan[1][0], bulunan[1][1], bulunan[1][2]};
}

KoseOlcusu kose_olculeri(const Eskiz& eskiz, const std::string& P1, const std::string& A, const std::string& B) {
    const Nokta p = eskiz.noktalar.at(P1), a = eskiz.noktalar.at(A), b = eskiz.noktalar.at(B);
    const double d1 = uzaklik(a, p), d2 = uzaklik(b, p);
    if (d1 < 1e-9 || d2 < 1e-9) throw EskizAracHatasi("Köşedeki çizgilerden biri sıfır boylu");
    const Nokta u1 = {(a[0] - p[0]) / d1, (a[1] - p[1]) / d1};
    const Nokta u2 = {(b[0] - p[0]) / d2, (b[1] - p[1]) / d2};
    const double th = std::acos(std::max(-1.0, std::min(1.0, u1[0] * u2[0] + u1[1] * u2[1])));
    const double alt = 0.5 * std::numbers::pi / 180.0, ust = 179.5 * std::numbers::pi / 180.0;
    if (!(alt < th && th < ust)) throw EskizAracHatasi("İki çizgi aynı doğrultuda — köşe yok");
    return {p, u1, u2, d1, d2, th};
}

std::vector<std::string> kose_kisalt(Eskiz& eskiz, const std::string& L, const std::string& Pi,
                                     const std::string& T, const std::string& uzak, const std::string& sanal) {
    Cizgi c = eskiz.cizgiler.at(L);
    for (auto& u : c)
        if (u == Pi) u = T;
    eskiz.cizgiler.ata(L, c);
    std::vector<std::string> bildirim;
    for (auto& k : eskiz.kisitlar) {
        if (k.tur == "uzunluk" && k.ogeler == std::vector<std::string>{L}) {
            k.tur = "mesafe";
            k.ogeler = {uzak, sanal};
        } else if ((k.tur == "esit" || k.tur == "orta_nokta") &&
                   std::find(k.ogeler.begin(), k.ogeler.end(), L) != k.ogeler.end()) {
            bildirim.push_back(L + " çizgisindeki " + kucuk(*kisit_adi(k.tur)) +
                               " kısıtı artık kısalan çizgiye uygulanır");
        }
    }
    return bildirim;
}

void sanal_kose(Eskiz& eskiz, const std::string& P1, const std::string& P2, const std::string& L1,
                const std::string& L2) {
    for (const auto& p : {P1, P2})
        if (p != ORIJIN) eskiz.yardimci.insert(p);
    eskiz.kisit_ekle("nokta_cizgide", {P1, L1});
    eskiz.kisit_ekle("nokta_cizgide", {P1, L2});
}

RadyusSonucu radyus_ekle(Eskiz& eskiz, const std::string& P, const std::optional<Param>& yaricap, double R_mm) {
    const Kose k = kose(eskiz, P);
    const KoseOlcusu o = kose_olculeri(eskiz, k.P1, k.A, k.B);
    if (!std::isfinite(R_mm) || !(R_mm > 0)) throw EskizAracHatasi("Yarıçap sıfırdan büyük olmalı");
    const double t = R_mm / std::tan(o.th / 2);
    if (t >= std::min(o.d1, o.d2) - 1e-9) {
        const double en_cok = std::min(o.d1, o.d2) * std::tan(o.th / 2);
        throw EskizAracHatasi(virgulle("R " + tesmar_ortak::sayi::g(R_mm) +
                                       " mm bu köşeye sığmaz — çizgiler kısa (en çok ≈ " +
                                       tesmar_ortak::sayi::g(en_cok, 3) + " mm)"));
    }
    const Nokta T1 = {o.p[0] + o.u1[0] * t, o.p[1] + o.u1[1] * t};
    const Nokta T2 = {o.p[0] + o.u2[0] * t, o.p[1] + o.u2[1] * t};
    const double bx = o.u1[0] + o.u2[0], by = o.u1[1] + o.u2[1];
    const double bn = std::hypot(bx, by);
    const double h = R_mm / std::sin(o.th / 2);
    const Nokta C = {o.p[0] + bx / bn * h, o.p[1] + by / bn * h};
    const std::string t1 = eskiz.nokta_ekle(T1[0], T1[1]);
    const std::string t2 = eskiz.nokta_ekle(T2[0], T2[1]);
    const std::string c = eskiz.nokta_ekle(C[0], C[1]);
    std::vector<std::string> bildirim = kose_kisalt(eskiz, k.L1, k.P1, t1, k.A, k.P1);
    for (auto& b : kose_kisalt(eskiz, k.L2, k.P2, t2, k.B, k.P1)) bildirim.push_back(std::move(b));
    const bool ccw = (T1[0] - C[0]) * (T2[1] - C[1]) - (T1[1] - C[1]) * (T2[0] - C[0]) > 0;
    const std::string y = ccw ? eskiz.yay_ekle(c, t1, t2) : eskiz.yay_ekle(c, t2, t1);
    sanal_kose(eskiz, k.P1, k.P2, k.L1, k.L2);
    eskiz.kisit_ekle("teget_uc", {k.L1, y, t1});
    eskiz.kisit_ekle("teget_uc", {k.L2, y, t2});
    eskiz.kisit_ekle("yaricap", {y}, param_ile(yaricap));
    return {y, k.P1, bildirim};
}

PahSonucu pah_ekle(Eskiz& eskiz, const std::string& P, const std::optional<Param>& mesafe1, double d1_mm,
                   const std::optional<Param>& mesafe2_, double d2_mm) {
    std::optional<Param> mesafe2 = mesafe2_;
    if (!mesafe2) {
        mesafe2 = mesafe1;
        d2_mm = d1_mm;
    }
    const Kose k = kose(eskiz, P);
    const KoseOlcusu o = kose_olculeri(eskiz, k.P1, k.A, k.B);
    for (const auto& [v, d] : {std::pair{d1_mm, o.d1}, std::pair{d2_mm, o.d2}}) {
        if (!std::isfinite(v) || !(v > 0)) throw EskizAracHatasi("Pah mesafesi sıfırdan büyük olmalı");
        if (v >= d - 1e-9)
            throw EskizAracHatasi(virgulle("Pah " + tesmar_ortak::sayi::g(v) + " mm bu köşeye sığmaz — çizgi " +
                                           tesmar_ortak::sayi::g(d, 3) + " mm"));
    }
    const std::string t1 = eskiz.nokta_ekle(o.p[0] + o.u1[0] * d1_mm, o.p[1] + o.u1[1] * d1_mm);
    const std::string t2 = eskiz.nokta_ekle(o.p[0] + o.u2[0] * d2_mm, o.p[1] + o.u2[1] * d2_mm);
    std::vector<std::string> bildirim = kose_kisalt(eskiz, k.L1, k.P1, t1, k.A, k.P1);
    for (auto& b : kose_kisalt(eskiz, k.L2, k.P2, t2, k.B, k.P1)) bildirim.push_back(std::move(b));
    const std::string cizgi = eskiz.cizgi_ekle(t1, t2);
    sanal_kose(eskiz, k.P1, k.P2, k.L1, k.L2);
    eskiz.kisit_ekle("mesafe", {k.P1, t1}, param_ile(mesafe1));
    eskiz.kisit_ekle("mesafe", {k.P1, t2}, param_ile(mesafe2));
    return {cizgi, k.P1, bildirim};
}

// --- trim and extend support ---------------------------------------------------------------------

std::optional<std::string> uc_noktasi(const Eskiz& eskiz, const std::string& kesen, const Nokta& X, double pay) {
    std::vector<std::string> uclar;
    if (const Cizgi* c = eskiz.cizgiler.bul(kesen))
        uclar = {(*c)[0], (*c)[1]};
    else if (const Yay* y = eskiz.yaylar.bul(kesen))
        uclar = {y->bas, y->son};
    for (const auto& u : uclar)
        if (uzaklik(eskiz.noktalar.at(u), X) < pay) return u;
    return std::nullopt;
}

std::string kesende_nokta(Eskiz& eskiz, const Kesisim& kesisim) {
    const std::string& kesen = std::get<1>(kesisim);
    const Nokta X = {std::get<2>(kesisim), std::get<3>(kesisim)};
    if (auto ortak = uc_noktasi(eskiz, kesen, X)) return *ortak;
    const std::string n = eskiz.nokta_ekle(X[0], X[1]);
    eskiz.kisit_ekle(eskiz.cizgiler.icerir(kesen) ? "nokta_cizgide" : "nokta_egride", {n, kesen});
    return n;
}

int gereksiz_kisitlari_sil(Eskiz& eskiz) {
    auto uc_mu = [&](const std::string& p, const std::string& k) {
        if (const Cizgi* c = eskiz.cizgiler.bul(k)) return (*c)[0] == p || (*c)[1] == p;
        if (const Yay* y = eskiz.yaylar.bul(k)) return y->bas == p || y->son == p;
        return false;
    };
    const std::size_t once = eskiz.kisitlar.size();
    std::erase_if(eskiz.kisitlar, [&](const Kisit& k) {
        return (k.tur == "nokta_cizgide" || k.tur == "nokta_egride") && k.ogeler.size() >= 2 &&
               uc_mu(k.ogeler[0], k.ogeler[1]);
    });
    return static_cast<int>(once - eskiz.kisitlar.size());
}

void yetim_nokta_sil(Eskiz& eskiz, const std::string& p) {
    if (p == ORIJIN || !eskiz.noktalar.icerir(p) || eskiz.yardimci.count(p) || eskiz.kullaniliyor(p)) return;
    eskiz.noktalar.sil(p);
    std::erase_if(eskiz.kisitlar, [&](const Kisit& k) {
        return std::find(k.ogeler.begin(), k.ogeler.end(), p) != k.ogeler.end();
    });
}

std::vector<std::string> olcu_dusur(Eskiz& eskiz, const std::string& oge, const std::set<std::string>& turler) {
    std::vector<std::string> bildirim;
    std::erase_if(eskiz.kisitlar, [&](const Kisit& k) {
        if (!turler.count(k.tur) || k.ogeler != std::vector<std::string>{oge}) return false;
        const std::string* ad = kisit_adi(k.tur);
        bildirim.push_back(oge + ": " + kucuk(ad ? *ad : k.tur) + " ölçüsü kalktı (öğenin boyu değişti)");
        return true;
    });
    return bildirim;
}

bool uc_serbest_mi(const Eskiz& eskiz, const std::string& /*oge*/, const std::string& uc) {
    int n = 0;
    for (const auto& [_, c] : eskiz.cizgiler) n += (c[0] == uc) + (c[1] == uc);
    for (const auto& [_, y] : eskiz.yaylar) n += (y.bas == uc) + (y.son == uc) + (y.merkez == uc);
    for (const auto& [_, m] : eskiz.cemberler) n += (m.merkez == uc);
    return uc != ORIJIN && n == 1;
}

void egri_desteklenmez(const Eskiz& eskiz, const std::string& oge, const std::string& islem) {
    if (eskiz.elipsler.icerir(oge) || eskiz.splinelar.icerir(oge))
        throw EskizAracHatasi(islem + " elips ve spline'da henüz yok");
}

// --- cutters and intersections ---------------------------------------------------------------------

std::vector<Kesen> egriler(const Eskiz& eskiz, const std::string& haric) {
    std::vector<Kesen> s;
    for (const auto& [ad, c] : eskiz.cizgiler) {
        if (ad == haric) continue;
        Kesen k;
        k.ad = ad;
        k.tur = "c";
        k.a = eskiz.noktalar.at(c[0]);
        k.b = eskiz.noktalar.at(c[1]);
        s.push_back(std::move(k));
    }
    for (const auto& [ad, m] : eskiz.cemberler) {
        if (ad == haric) continue;
        Kesen k;
        k.ad = ad;
        k.tur = "e";
        k.a = eskiz.noktalar.at(m.merkez);
        k.r = m.r;
        k.a0 = 0.0;
        k.a1 = IKI_PI;
        s.push_back(std::move(k));
    }
    for (const auto& [ad, _] : eskiz.yaylar) {
        if (ad == haric) continue;
        const YayBilgisi y = eskiz.yay_bilgisi(ad);
        Kesen k;
        k.ad = ad;
        k.tur = "e";
        k.a = y.merkez;
        k.r = y.r;
        k.a0 = y.a0;
        k.a1 = y.a1;
        s.push_back(std::move(k));
    }
    return s;
}

std::vector<double> dogru_cember_t(const Nokta& a, const Nokta& b, const Nokta& m, double r) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double fx = a[0] - m[0], fy = a[1] - m[1];
    const double A = dx * dx + dy * dy;
    if (A < 1e-24) return {};
    const double B = 2 * (fx * dx + fy * dy);
    const double C = fx * fx + fy * fy - r * r;
    const double D = B * B - 4 * A * C;
    if (D < -1e-12 * std::max(1.0, B * B)) return {};
    const double s = std::sqrt(std::max(D, 0.0));
    const double t1 = (-B - s) / (2 * A), t2 = (-B + s) / (2 * A);
    if (t1 != t2) return {t1, t2};
    return {t1};
}

bool acida(double a, double a0, double a1) {
    if (std::isnan(a)) return false;
    while (a < a0 - 1e-12) a += IKI_PI;
    while (a > a0 + IKI_PI + 1e-12) a -= IKI_PI;
    return a <= a1 + 1e-9;
}

std::vector<Kesisim> cizgide_kesisimler(const Eskiz& eskiz, const std::string& L, bool sonsuz) {
    const Cizgi& c = eskiz.cizgiler.at(L);
    const Nokta a = eskiz.noktalar.at(c[0]), b = eskiz.noktalar.at(c[1]);
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    std::vector<Kesisim> s;
    for (const Kesen& k : egriler(eskiz, L)) {
        if (k.tur == "c") {
            const double rx = k.b[0] - k.a[0], ry = k.b[1] - k.a[1];
            const double den = dx * ry - dy * rx;
            if (std::abs(den) < 1e-12 * std::max(1.0, std::hypot(dx, dy) * std::hypot(rx, ry))) continue;
            const double wx = k.a[0] - a[0], wy = k.a[1] - a[1];
            const double t = (wx * ry - wy * rx) / den;
            const double sk = (wx * dy - wy * dx) / den;
            if (-TP <= sk && sk <= 1 + TP) s.emplace_back(t, k.ad, a[0] + t * dx, a[1] + t * dy);
        } else {
            for (double t : dogru_cember_t(a, b, k.a, k.r)) {
                const double x = a[0] + t * dx, y = a[1] + t * dy;
                if (acida(std::atan2(y - k.a[1], x - k.a[0]), k.a0, k.a1)) s.emplace_back(t, k.ad, x, y);
            }
        }
    }
    if (!sonsuz)
        std::erase_if(s, [](const Kesisim& k) { return !(TP < std::get<0>(k) && std::get<0>(k) < 1 - TP); });
    std::sort(s.begin(), s.end());
    return s;
}

EgriKesisimleri egride_kesisimler(const Eskiz& eskiz, const std::string& k) {
    Nokta m;
    double r;
    if (const Cember* c = eskiz.cemberler.bul(k)) {
        m = eskiz.noktalar.at(c->merkez);
        r = c->r;
    } else {
        const YayBilgisi y = eskiz.yay_bilgisi(k);
        m = y.merkez;
        r = y.r;
    }
    std::vector<Kesisim> s;
    auto ekle = [&](const std::string& ad, const Nokta& X) {
        double aci = std::atan2(X[1] - m[1], X[0] - m[0]);
        if (aci < 0) aci += IKI_PI;
        if (aci == 0.0) aci = 0.0;
        s.emplace_back(aci, ad, X[0], X[1]);
    };
    for (const Kesen& c : egriler(eskiz, k)) {
        if (c.tur == "c") {
            for (double t : dogru_cember_t(c.a, c.b, m, r))
                if (-TP <= t && t <= 1 + TP)
                    ekle(c.ad, {c.a[0] + t * (c.b[0] - c.a[0]), c.a[1] + t * (c.b[1] - c.a[1])});
        } else {
            for (const Nokta& X : cember_cember(m, r, c.a, c.r))
                if (acida(std::atan2(X[1] - c.a[1], X[0] - c.a[0]), c.a0, c.a1)) ekle(c.ad, X);
        }
    }
    std::sort(s.begin(), s.end());
    return {s, m, r};
}

// --- trim ----------------------------------------------------------------------------------------------

namespace {

// Greatest record below and least record above the click position.
std::pair<std::optional<Kesisim>, std::optional<Kesisim>> iki_yan(const std::vector<Kesisim>& ks, double q) {
    std::optional<Kesisim> once, sonra;
    for (const auto& k : ks) {
        if (std::get<0>(k) < q) once = k;
        if (std::get<0>(k) > q && !sonra) sonra = k;
    }
    return {once, sonra};
}

BudamaSonucu silindi(Eskiz& eskiz, const std::string& oge) {
    eskiz.sil(oge);
    return {"silindi", std::nullopt, {oge + " hiçbir öğeyi kesmiyor — silindi"}};
}

}  // namespace

BudamaSonucu budama(Eskiz& eskiz, const std::string& oge, const Nokta& tik) {
    egri_desteklenmez(eskiz, oge, "Budama");
    if (const Cizgi* cp = eskiz.cizgiler.bul(oge)) {
        const std::string a_id = (*cp)[0], b_id = (*cp)[1];
        const Nokta a = eskiz.noktalar.at(a_id), b = eskiz.noktalar.at(b_id);
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        const double dd = dx * dx + dy * dy;
        if (dd < 1e-24) throw EskizAracHatasi("Sıfır boylu çizgi budanamaz");
        const double tq = ((tik[0] - a[0]) * dx + (tik[1] - a[1]) * dy) / dd;
        const auto [once, sonra] = iki_yan(cizgide_kesisimler(eskiz, oge), tq);
        if (!once && !sonra) return silindi(eskiz, oge);
        std::vector<std::string> bildirim = olcu_dusur(eskiz, oge, {"uzunluk"});
        if (!once) {
            const std::string u = kesende_nokta(eskiz, *sonra);
            eskiz.cizgiler.ata(oge, {u, b_id});
            yetim_nokta_sil(eskiz, a_id);
        } else if (!sonra) {
            const std::string u = kesende_nokta(eskiz, *once);
            eskiz.cizgiler.ata(oge, {a_id, u});
            yetim_nokta_sil(eskiz, b_id);
        } else {
            const std::string X1 = kesende_nokta(eskiz, *once);
            const std::string X2 = kesende_nokta(eskiz, *sonra);
            eskiz.cizgiler.ata(oge, {a_id, X1});
            const std::string yeni = eskiz.cizgi_ekle(X2, b_id);
            std::vector<std::string> kopya;
            for (const auto& k : eskiz.kisitlar)
                if ((k.tur == "yatay" || k.tur == "dikey") && k.ogeler == std::vector<std::string>{oge})
                    kopya.push_back(k.tur);
            for (const auto& t : kopya) eskiz.kisit_ekle(t, {yeni});
            if (kopya.empty()) {
                eskiz.kisit_ekle("paralel", {oge, yeni});
                eskiz.kisit_ekle("nokta_cizgide", {X2, oge});
            }
            if (eskiz.yardimci.count(oge)) eskiz.yardimci.insert(yeni);
            gereksiz_kisitlari_sil(eskiz);
            return {"bolundu", yeni, bildirim};
        }
        gereksiz_kisitlari_sil(eskiz);
        return {"kisaldi", std::nullopt, bildirim};
    }
    if (const Cember* mp = eskiz.cemberler.bul(oge)) {
        const EgriKesisimleri ek = egride_kesisimler(eskiz, oge);
        std::vector<Kesisim> acilar;
        for (const auto& k : ek.liste)
            if (acilar.empty() || std::abs(std::get<0>(k) - std::get<0>(acilar.back())) > 1e-9) acilar.push_back(k);
        if (acilar.size() > 1 && std::abs(std::get<0>(acilar.front()) + IKI_PI - std::get<0>(acilar.back())) < 1e-9)
            acilar.pop_back();
        if (acilar.empty()) return silindi(eskiz, oge);
        if (acilar.size() == 1) throw EskizAracHatasi("Çemberi budamak için en az iki kesişim gerekli");
        const double aq = tesmar_ortak::sayi::mod(std::atan2(tik[1] - ek.merkez[1], tik[0] - ek.merkez[0]), IKI_PI);
        std::size_t i = 0;
        for (std::size_t j = 0; j < acilar.size(); ++j)
            if (std::get<0>(acilar[j]) > aq) {
                i = j;
                break;
            }
        const std::size_t onceki = i == 0 ? acilar.size() - 1 : i - 1;
        const std::string merkez = mp->merkez;
        const std::string bas = kesende_nokta(eskiz, acilar[i]);
        const std::string son = kesende_nokta(eskiz, acilar[onceki]);
        eskiz.cemberler.sil(oge);
        eskiz.yaylar.ata(oge, Yay{merkez, bas, son});
        gereksiz_kisitlari_sil(eskiz);
        return {"yay", std::nullopt, {}};
    }
    if (eskiz.yaylar.icerir(oge)) {
        const EgriKesisimleri ek = egride_kesisimler(eskiz, oge);
        const YayBilgisi yb = eskiz.yay_bilgisi(oge);
        const double acik = yb.a1 - yb.a0;
        std::vector<Kesisim> icte;
        for (const auto& k : ek.liste) {
            const double f = tesmar_ortak::sayi::mod(std::get<0>(k) - yb.a0, IKI_PI);
            if (TP < f && f < acik - TP) icte.emplace_back(f, std::get<1>(k), std::get<2>(k), std::get<3>(k));
        }
        std::sort(icte.begin(), icte.end());
        const double sq = tesmar_ortak::sayi::mod(std::atan2(tik[1] - ek.merkez[1], tik[0] - ek.merkez[0]) - yb.a0, IKI_PI);
        const auto [once, sonra] = iki_yan(icte, sq);
        if (!once && !sonra) return silindi(eskiz, oge);
        if (!once || !sonra) {
            // Shortened: the end on the side without a cut moves to the cut.
            const Yay& y = eskiz.yaylar.at(oge);
            const std::string eski = once ? y.son : y.bas;
            const std::string u = kesende_nokta(eskiz, once ? *once : *sonra);
            (once ? eskiz.yaylar.at(oge).son : eskiz.yaylar.at(oge).bas) = u;
            yetim_nokta_sil(eskiz, eski);
            gereksiz_kisitlari_sil(eskiz);
            return {"kisaldi", std::nullopt, {}};
        }
        const std::string X1 = kesende_nokta(eskiz, *once);
        const std::string X2 = kesende_nokta(eskiz, *sonra);
        const std::string eski_son = eskiz.yaylar.at(oge).son;
        const std::string merkez = eskiz.yaylar.at(oge).merkez;
        eskiz.yaylar.at(oge).son = X1;
        const std::string yeni = eskiz.yay_ekle(merkez, X2, eski_son);
        eskiz.kisit_ekle("esit", {oge, yeni});
        if (eskiz.yardimci.count(oge)) eskiz.yardimci.insert(yeni);
        gereksiz_kisitlari_sil(eskiz);
        return {"bolundu", yeni, {}};
    }
    throw EskizAracHatasi("Budanacak çizgi, çember ya da yay bulunamadı");
}

// --- extend ------------------------------------------------------------------------------------------

UzatmaSonucu uzatma(Eskiz& eskiz, const std::string& oge, const Nokta& tik) {
    egri_desteklenmez(eskiz, oge, "Uzatma");
    const char* const BAGLI = "Bu uç başka bir öğeye bağlı — uzatılmaz (önce bağı kaldırın)";
    const char* const YOK = "Uzatılacak yönde sınır yok";
    std::optional<Kesisim> secilen;
    std::string uc;
    std::vector<std::string> bildirim;
    if (const Cizgi* cp = eskiz.cizgiler.bul(oge)) {
        const Nokta a = eskiz.noktalar.at((*cp)[0]), b = eskiz.noktalar.at((*cp)[1]);
        const bool sondan = uzaklik(tik, b) <= uzaklik(tik, a);
        uc = sondan ? (*cp)[1] : (*cp)[0];
        if (!uc_serbest_mi(eskiz, oge, uc)) throw EskizAracHatasi(BAGLI);
        double en = 0.0;
        for (const auto& k : cizgide_kesisimler(eskiz, oge, true)) {
            const double t = std::get<0>(k);
            if (!(sondan ? t > 1.0000001 : t < -1e-7)) continue;
            const double anahtar = sondan ? std::abs(t - 1.0) : std::abs(t);
            if (!secilen || anahtar < en) {
                secilen = k;
                en = anahtar;
            }
        }
        if (!secilen) throw EskizAracHatasi(YOK);
        bildirim = olcu_dusur(eskiz, oge, {"uzunluk"});
    } else if (const Yay* yp = eskiz.yaylar.bul(oge)) {
        const YayBilgisi yb = eskiz.yay_bilgisi(oge);
        const bool sondan = uzaklik(tik, eskiz.noktalar.at(yp->son)) <= uzaklik(tik, eskiz.noktalar.at(yp->bas));
        uc = sondan ? yp->son : yp->bas;
        if (!uc_serbest_mi(eskiz, oge, uc)) throw EskizAracHatasi(BAGLI);
        const double bos = IKI_PI - (yb.a1 - yb.a0);
        std::vector<Kesisim> aday;
        for (const auto& k : egride_kesisimler(eskiz, oge).liste) {
            const double aci = std::get<0>(k);
            const double fark = tesmar_ortak::sayi::mod(sondan ? aci - yb.a1 : yb.a0 - aci, IKI_PI);
            if (1e-7 < fark && fark < bos - 1e-7) aday.emplace_back(fark, std::get<1>(k), std::get<2>(k), std::get<3>(k));
        }
        if (aday.empty()) throw EskizAracHatasi(YOK);
        secilen = *std::min_element(aday.begin(), aday.end());
    } else {
        throw EskizAracHatasi("Yalnız çizgi ve yay uzatılır");
    }
    const std::string kesen = std::get<1>(*secilen);
    const Nokta X = {std::get<2>(*secilen), std::get<3>(*secilen)};
    eskiz.noktalar.ata(uc, X);
    if (auto ortak = uc_noktasi(eskiz, kesen, X))
        eskiz.birlestir(uc, *ortak);
    else
        eskiz.kisit_ekle(eskiz.cizgiler.icerir(kesen) ? "nokta_cizgide" : "nokta_egride", {uc, kesen});
    gereksiz_kisitlari_sil(eskiz);
    return {kesen, bildirim};
}

}  // namespace sl::eskiz
