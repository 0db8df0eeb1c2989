#include "tesmar_ortak/hesap/disli.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tesmar_ortak::hesap::disli {

using temel::pozitif;
using temel::sayi;
namespace ts = tesmar_ortak::sayi;

namespace {
constexpr double PI = std::numbers::pi;
double kare(double x) { return x * x; }
}  // namespace

const std::array<std::pair<const char*, double>, 4> ISO53_A = {
    {{"alfa_n", 20.0}, {"ha", 1.0}, {"hf", 1.25}, {"rho_f", 0.38}}};

const std::array<K1Satiri, 10> K1_YONTEM_C = {{
    {3, 2.1, 1.9},
    {4, 3.9, 3.5},
    {5, 7.5, 6.7},
    {6, 14.9, 13.3},
    {7, 26.8, 23.9},
    {8, 39.1, 34.8},
    {9, 52.8, 47.0},
    {10, 76.6, 68.2},
    {11, 102.6, 91.4},
    {12, 146.3, 130.3},
}};

const std::array<Malzeme, 3> MALZEMELER = {{
    {"sementasyon", "Sementasyon ya da alevle / indüksiyonla sertleştirilmiş çelik", 0.003, "Eh", 1},
    {"nitrur", "Nitrürlenmiş çelik", 0.1005, "Eh", 3},
    {"islah", "Islah çeliği (σ_B ≥ 800 N/mm²)", std::nullopt, "St", 1},
}};

const std::array<std::pair<double, double>, 4> RHO_ISLAH = {
    {{500.0, 0.0281}, {600.0, 0.0194}, {800.0, 0.0064}, {1000.0, 0.0014}}};

const Malzeme* malzeme_bul(const Deger& anahtar) {
    if (!anahtar.metin_mi()) return nullptr;
    for (const Malzeme& m : MALZEMELER)
        if (anahtar.metin() == m.anahtar) return &m;
    return nullptr;
}

double inv(double a) { return std::tan(a) - a; }

double ainv(double y) {
    if (y <= 0) throw GirdiHatasi("Kavrama açısı hesaplanamadı (profil kaydırma toplamı çok küçük).");
    double a = std::min(std::pow(3 * y, 1.0 / 3.0), 1.4);
    for (int i = 0; i < 60; ++i) {
        double f = std::tan(a) - a - y;
        double a2 = a - f / kare(std::tan(a));
        if (a2 <= 0) a2 = a / 2;
        if (std::abs(a2 - a) < 1e-15) return a2;
        a = a2;
    }
    return a;
}

std::pair<Deger, Deger> ikili(const std::string& ad, const Deger& v) {
    if (v.liste_mi()) {
        if (v.liste().size() != 2) throw GirdiHatasi(ad + ": iki dişli için iki değer verin.");
        return {v.liste()[0], v.liste()[1]};
    }
    return {v, v};
}

// ---------------------------------------------------------------- geometry

Geometri::Geometri(const Deger& mn_, const Deger& z1_, const Deger& z2_, const Deger& b_, const Deger& beta_,
                   const Deger& x1_, const Deger& x2_, const Deger& alfa_n_, const Deger& ha_, const Deger& hf_,
                   const Deger& rho_f_, bool kisaltma) {
    pozitif({{"mn", mn_}, {"z1", z1_}, {"z2", z2_}, {"b", b_}, {"alfa_n", alfa_n_}, {"ha", ha_}, {"hf", hf_}});
    sayi({{"beta", beta_}, {"x1", x1_}, {"x2", x2_}, {"rho_f", rho_f_}});
    double Z1 = z1_.sayi(), Z2 = z2_.sayi();
    if (Z1 != std::trunc(Z1) || Z2 != std::trunc(Z2)) throw GirdiHatasi("Diş sayıları tam sayı olmalı.");
    if (Z1 < 5 || Z2 < 5) throw GirdiHatasi("Diş sayısı en az 5 olmalı.");
    // Tooth counts are held as int: one beyond it would wrap.
    if (Z1 > 1e6 || Z2 > 1e6) throw GirdiHatasi("Diş sayısı en çok 1000000 olabilir (z1 " + z1_.literal() + ", z2 " + z2_.literal() + ").");
    if (!(std::abs(beta_.sayi()) < 45)) throw GirdiHatasi("Helis açısı 0–45° arasında olmalı.");
    double alfa_n = alfa_n_.sayi();
    if (!(10 <= alfa_n && alfa_n <= 30)) throw GirdiHatasi("Kavrama açısı 10–30° arasında olmalı.");
    if (hf_.sayi() <= ha_.sayi())
        throw GirdiHatasi("Diş dibi yüksekliği h_fP baş yüksekliği h_aP'den büyük olmalı.");
    if (!(0 <= rho_f_.sayi() && rho_f_.sayi() < (hf_.sayi() - ha_.sayi()) + 0.5))
        throw GirdiHatasi("Takım ucu yuvarlatması ρ_fP uygun değil.");

    mn = mn_.sayi();
    z1 = static_cast<int>(Z1);
    z2 = static_cast<int>(Z2);
    b = b_.sayi();
    x1 = x1_.sayi();
    x2 = x2_.sayi();
    ha = ha_.sayi();
    hf = hf_.sayi();
    rho_f = rho_f_.sayi();
    an = temel::radyan(alfa_n);
    beta = temel::radyan(std::abs(beta_.sayi()));
    at = std::atan(std::tan(an) / std::cos(beta));
    bb = std::atan(std::tan(beta) * std::cos(at));
    mt = mn / std::cos(beta);
    u = static_cast<double>(z2) / z1;
    d1 = z1 * mt;
    d2 = z2 * mt;
    db1 = d1 * std::cos(at);
    db2 = d2 * std::cos(at);
    awt = ainv(inv(at) + 2 * (x1 + x2) * std::tan(an) / (z1 + z2));
    a = (d1 + d2) / 2;
    aw = a * std::cos(at) / std::cos(awt);
    double k_ham = kisaltma ? (a + (x1 + x2) * mn - aw) / mn : 0.0;
    k = std::max(k_ham, 0.0);
    da1 = d1 + 2 * mn * (ha + x1 - k);
    da2 = d2 + 2 * mn * (ha + x2 - k);
    df1 = d1 - 2 * mn * (hf - x1);
    df2 = d2 - 2 * mn * (hf - x2);
    dw1 = 2 * aw * z1 / (z1 + z2);
    dw2 = 2 * aw * z2 / (z1 + z2);
    pbt = PI * mt * std::cos(at);
    // A tip inside the base circle has no involute to mesh with.
    for (int i = 1; i <= 2; ++i)
        if ((i == 1 ? da1 : da2) < (i == 1 ? db1 : db2))
            throw GirdiHatasi("Dişli " + std::to_string(i) +
                              "'in uç dairesi temel dairesinin içinde kalıyor (profil kaydırma çok küçük).");
    double g1 = std::sqrt(kare(da1 / 2) - kare(db1 / 2));
    double g2 = std::sqrt(kare(da2 / 2) - kare(db2 / 2));
    double T1T2 = aw * std::sin(awt);
    ga = g1 + g2 - T1T2;
    eps_a = ga / pbt;
    eps_b = b * std::sin(beta) / (PI * mn);
    eps_g = eps_a + eps_b;
    dNf1 = 2 * std::sqrt(kare(db1 / 2) + kare(T1T2 - g2));
    dNf2 = 2 * std::sqrt(kare(db2 / 2) + kare(T1T2 - g1));
    uzun1 = T1T2 - g2;
    uzun2 = T1T2 - g1;
    std::tie(dFf1, yuv1) = evolvent_basi(d1, db1, x1);
    std::tie(dFf2, yuv2) = evolvent_basi(d2, db2, x2);
    xmin1 = x_min(z1);
    xmin2 = x_min(z2);
    sa1 = uc_kalinligi(z1, x1, d1, da1, db1);
    sa2 = uc_kalinligi(z2, x2, d2, da2, db2);
}

double Geometri::zn(double z) const { return z / (kare(std::cos(bb)) * std::cos(beta)); }

double Geometri::duz_bitis() const { return hf - rho_f * (1 - std::sin(an)); }

double Geometri::x_min(double z) const { return duz_bitis() - z * kare(std::sin(at)) / (2 * std::cos(beta)); }

std::pair<double, double> Geometri::evolvent_basi(double d, double db, double x) const {
    double t = (duz_bitis() - x) * mn;
    double L = (d / 2) * std::sin(at) - t / std::sin(at);
    return {2 * std::sqrt(kare(db / 2) + kare(std::max(L, 0.0))), L};
}

double Geometri::uc_kalinligi(double z, double x, double d, double da, double db) const {
    double aat = std::acos(std::min(db / da, 1.0));
    double sat = da * ((PI / 2 + 2 * x * std::tan(an)) / z + inv(at) - inv(aat));
    double ba = std::atan(std::tan(beta) * da / d);
    return sat * std::cos(ba);
}

// ---------------------------------------------------------------- form factors

BicimKatsayilari bicim_katsayilari(const Geometri& g, int hangi, const Deger& x_imalat) {
    bool bir = hangi == 1;
    double z = bir ? g.z1 : g.z2, x = bir ? g.x1 : g.x2, d = bir ? g.d1 : g.d2, da = bir ? g.da1 : g.da2;
    if (x_imalat.var()) {
        sayi({{"x_imalat", x_imalat}});
        x = x_imalat.sayi();
    }
    const std::string hata = std::string("Dişli ") + (bir ? "1" : "2") +
                             " için diş dibi biçim katsayıları hesaplanamadı: geometri yöntem B'nin geçerli "
                             "olduğu aralığın dışında.";
    double mn = g.mn, an = g.an, hfP = g.hf * mn, rfP = g.rho_f * mn;
    double zn = g.zn(z);
    double E = (PI / 4) * mn - hfP * std::tan(an) - (1 - std::sin(an)) * rfP / std::cos(an);
    double G = rfP / mn - hfP / mn + x;
    double H = (2 / zn) * (PI / 2 - E / mn) - PI / 3;
    double theta = PI / 6;
    for (int i = 0; i < 200; ++i) {
        double t2 = (2 * G / zn) * std::tan(theta) - H;
        bool bitti = std::abs(t2 - theta) < 1e-13;
        theta = t2;
        if (bitti) break;
    }
    double sFn = mn * (zn * std::sin(PI / 3 - theta) + std::sqrt(3.0) * (G / std::cos(theta) - rfP / mn));
    double rhoF = mn * (rfP / mn + 2 * G * G / (std::cos(theta) * (zn * kare(std::cos(theta)) - 2 * G)));
    double dn = mn * zn, dbn = dn * std::cos(an), dan = dn + da - d;
    double eps_an = g.eps_a / kare(std::cos(g.bb));
    double pbn = PI * mn * std::cos(an);
    // Virtual tip circle inside the virtual base circle: no single-contact point.
    if (kare(dan / 2) - kare(dbn / 2) < 0) throw GirdiHatasi(hata);
    double A = std::sqrt(kare(dan / 2) - kare(dbn / 2)) - pbn * (eps_an - 1);
    double den = 2 * std::sqrt(A * A + kare(dbn / 2));
    double aen = std::acos(dbn / den);
    double ge = (PI / 2 + 2 * x * std::tan(an)) / zn + inv(an) - inv(aen);
    double aFen = aen - ge;
    double hFe = 0.5 * mn *
                 ((std::cos(ge) - std::sin(ge) * std::tan(aFen)) * den / mn - zn * std::cos(PI / 3 - theta) -
                  G / std::cos(theta) + rfP / mn);
    // Zero or negative sections and arms give no meaningful factors.
    if (!(std::isfinite(theta) && sFn > 0 && rhoF > 0 && hFe > 0 && std::isfinite(sFn) && std::isfinite(rhoF) &&
          std::isfinite(hFe)))
        throw GirdiHatasi(hata);
    double YF = 6 * (hFe / mn) * std::cos(aFen) / (kare(sFn / mn) * std::cos(an));
    double L = sFn / hFe;
    double qs = sFn / (2 * rhoF);
    double YS = (1.2 + 0.13 * L) * std::pow(qs, 1 / (1.21 + 2.3 / L));
    if (!(std::isfinite(YF) && std::isfinite(YS))) throw GirdiHatasi(hata);
    return {YF, YS, sFn, rhoF, hFe, aFen, theta, zn, qs, L, den, eps_an};
}

// ---------------------------------------------------------------- dynamic factor

std::pair<double, std::vector<Uyari>> kv_yontem_c(const Geometri& g, double Ft, double b, double KA,
                                                  const Deger& kalite, double v) {
    const K1Satiri* satir = nullptr;
    // By numeric value: 7.0 is grade 7; yes/no is no grade.
    if (kalite.sayi_mi())
        for (const K1Satiri& k : K1_YONTEM_C)
            if (kalite.sayi() == k.kalite) satir = &k;
    if (!satir)
        throw GirdiHatasi("Doğruluk sınıfı (ISO 1328-1) " + std::to_string(K1_YONTEM_C.front().kalite) + "–" +
                          std::to_string(K1_YONTEM_C.back().kalite) + " arasında olmalı.");
    std::vector<Uyari> uyarilar;
    double S = (v * g.z1 / 100) * std::sqrt(kare(g.u) / (1 + kare(g.u)));
    double K3 = S <= 0.2 ? 2.0 : 2.071 - 0.357 * S;
    double w = std::max(KA * Ft / b, 100.0);
    double Kva = 1 + (satir->duz / w + K2_DUZ) * S * K3;
    double Kvb = 1 + (satir->helis / w + K2_HELIS) * S * K3;
    double Kv;
    if (g.beta == 0) Kv = Kva;
    else if (g.eps_b >= 1) Kv = Kvb;
    else Kv = Kva - g.eps_b * (Kva - Kvb);
    // Above about 5.8 m/s the K3 line goes negative: the formula no longer
    // holds, and a factor below 1 would rate the pair too kindly.
    bool alti = Kv < 1;
    if (alti) Kv = 1.0;
    if ((S >= 3 && (S >= 10 || g.z1 >= 50 || temel::derece(g.beta) > 30)) || alti)
        uyarilar.push_back({"kv_gecersiz",
                            "K_v yöntem C bu dişlide geçerli değil (v·z1/100·√(u²/(1+u²)) < 10 m/s, z1 < 50, "
                            "β ≤ 30° gerekir): K_v'yi ayrıntılı yöntemle bulup girin."});
    return {Kv, uyarilar};
}

// ---------------------------------------------------------------- influence factors

double czl(double s) {
    if (s < 850) return 0.83;
    if (s > 1200) return 0.91;
    return 0.08 * (s - 850) / 350 + 0.83;
}

double zl(double s, double nu40) {
    double c = czl(s);
    return c + 4 * (1 - c) / kare(1.2 + 134 / nu40);
}

double zv(double s, double v) {
    double c = czl(s) + 0.02;
    return c + 2 * (1 - c) / std::sqrt(0.8 + 32 / v);
}

double zr(double s, double rz10) {
    double c = s < 850 ? 0.15 : s > 1200 ? 0.08 : 0.32 - 0.0002 * s;
    return std::pow(3 / rz10, c);
}

double yx(const std::string& grup, double mn) {
    if (mn <= 5) return 1.0;
    if (grup == "St") return mn >= 30 ? 0.85 : 1.03 - 0.006 * mn;
    return mn >= 25 ? 0.8 : 1.05 - 0.01 * mn;
}

double yrrelt(int bicim, double rz) {
    if (rz < 1) return bicim == 1 ? 1.12 : bicim == 2 ? 1.07 : 1.025;
    if (bicim == 1) return 1.674 - 0.529 * std::pow(rz + 1, 0.1);
    if (bicim == 2) return 5.306 - 4.203 * std::pow(rz + 1, 0.01);
    return 4.299 - 3.259 * std::pow(rz + 1, 0.0058);
}

double rho_islah(double Re) {
    if (Re <= RHO_ISLAH.front().first) return RHO_ISLAH.front().second;
    for (size_t i = 0; i + 1 < RHO_ISLAH.size(); ++i) {
        auto [r1, p1] = RHO_ISLAH[i];
        auto [r2, p2] = RHO_ISLAH[i + 1];
        if (Re <= r2) return p1 + (p2 - p1) * (Re - r1) / (r2 - r1);
    }
    return RHO_ISLAH.back().second;
}

}  // namespace tesmar_ortak::hesap::disli
