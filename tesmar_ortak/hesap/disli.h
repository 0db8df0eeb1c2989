// External spur or helical gear pair: tables, geometry (ISO 21771), tooth
// form factors (ISO 6336-3 method B), dynamic factor by method C, influence
// factors and the load-capacity calculation `hesapla`.
#pragma once

#include "tesmar_ortak/hesap/temel.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tesmar_ortak::hesap::disli {

using temel::Argumanlar;
using temel::Deger;
using temel::GirdiHatasi;
using temel::Sonuc;
using temel::Uyari;

inline constexpr double E_CELIK = 206000.0;
inline constexpr double NU_CELIK = 0.3;
inline constexpr double K2_DUZ = 0.0193;
inline constexpr double K2_HELIS = 0.0087;
inline constexpr double Y_ST = 2.0;

// ISO 53 basic rack profile A, keys in order: alfa_n, ha, hf, rho_f.
extern const std::array<std::pair<const char*, double>, 4> ISO53_A;

struct K1Satiri {
    int kalite;
    double duz, helis;
};
extern const std::array<K1Satiri, 10> K1_YONTEM_C;

struct Malzeme {
    const char* anahtar;
    const char* ad;
    std::optional<double> rho;  // slip-layer thickness ρ', mm; empty: from Re
    const char* grup;           // size-factor group "Eh" or "St"
    int bicim;                  // surface-condition class 1, 2 or 3
};
extern const std::array<Malzeme, 3> MALZEMELER;
const Malzeme* malzeme_bul(const Deger& anahtar);

// (yield strength N/mm², ρ' mm), ascending.
extern const std::array<std::pair<double, double>, 4> RHO_ISLAH;

double inv(double a);
// Inverse involute in radians; GirdiHatasi for y ≤ 0.
double ainv(double y);
// A value given once or per gear: a list of exactly two gives its items,
// anything else stands for both gears.
std::pair<Deger, Deger> ikili(const std::string& ad, const Deger& v);

// Geometry of one external gear pair cut by a rack-type tool. Built
// complete or not at all (GirdiHatasi). Lengths mm, angles rad.
class Geometri {
public:
    Geometri(const Deger& mn, const Deger& z1, const Deger& z2, const Deger& b, const Deger& beta = 0.0,
             const Deger& x1 = 0.0, const Deger& x2 = 0.0, const Deger& alfa_n = 20.0, const Deger& ha = 1.0,
             const Deger& hf = 1.25, const Deger& rho_f = 0.38, bool kisaltma = true);

    double mn;
    int z1, z2;
    double b, x1, x2, ha, hf, rho_f;
    double an, beta, at, bb, mt, u;
    double d1, d2, db1, db2, awt, a, aw, k;
    double da1, da2, df1, df2, dw1, dw2;
    double pbt, ga, eps_a, eps_b, eps_g;
    double dNf1, dNf2, uzun1, uzun2;
    double dFf1, yuv1, dFf2, yuv2;
    double xmin1, xmin2, sa1, sa2;

    double zn(double z) const;
    double duz_bitis() const;
    double x_min(double z) const;
    // Form diameter and signed roll length of the generated involute start.
    std::pair<double, double> evolvent_basi(double d, double db, double x) const;
    double uc_kalinligi(double z, double x, double d, double da, double db) const;
};

// ISO 6336-3 method B results of one gear, in the order of the method.
struct BicimKatsayilari {
    double YF, YS, sFn, rhoF, hFe, alfa_Fen, theta, zn, qs, L, den, eps_an;
};
// hangi 1: gear 1, anything else gear 2. x_imalat: manufacturing shift or empty.
BicimKatsayilari bicim_katsayilari(const Geometri& g, int hangi, const Deger& x_imalat = Deger());

// Dynamic factor by ISO 6336-1 method C, never below 1; with the warning
// "kv_gecersiz" outside the method's range or where the formula fell below 1.
std::pair<double, std::vector<Uyari>> kv_yontem_c(const Geometri& g, double Ft, double b, double KA,
                                                  const Deger& kalite, double v);

double czl(double s);
double zl(double s, double nu40);
double zv(double s, double v);
double zr(double s, double rz10);
double yx(const std::string& grup, double mn);
double yrrelt(int bicim, double rz);
double rho_islah(double Re);

// Load capacity of the pair (named inputs, see the parameter list in the
// source): geometry rows, load factors, pitting and tooth-root safeties.
Sonuc hesapla(const Argumanlar& girdiler);

}  // namespace tesmar_ortak::hesap::disli
