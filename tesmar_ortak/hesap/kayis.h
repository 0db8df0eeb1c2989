// V-belt and timing-belt drives with their tables and belt geometry.
#pragma once

#include "tesmar_ortak/hesap/temel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tesmar_ortak::hesap::kayis {

using temel::Argumanlar;
using temel::Deger;
using temel::GirdiHatasi;
using temel::Sonuc;

struct Kesit {
    const char* kod;
    const char* tur;  // key of SINIRLAR: "dar" or "klasik"
    double bd, bo;
    std::optional<double> h;
    double d_min;
    std::pair<double, double> kutle;  // lowest, highest kg/m
};

struct Sinir {
    const char* tur;
    double v_max, fB_max;
};

struct Isletme {
    const char* yuk;
    std::array<std::array<double, 3>, 2> c2;  // [normal, heavy start][hour band]
};

struct Ad {
    const char* anahtar;
    const char* ad;
};

struct Adim {
    const char* kod;
    double p;
};

struct Gerginlik {
    const char* sinif;
    double ek;
};

// Tables in their fixed order (the order of choice lists and messages).
extern const std::array<Kesit, 9> KESITLER;
extern const std::array<Sinir, 2> SINIRLAR;
extern const std::array<int, 27> DAR_BOYLAR;
extern const std::array<Isletme, 4> ISLETME;
extern const std::array<Ad, 4> ISLETME_ADLARI;
extern const std::array<Gerginlik, 3> GERGINLIK_EKI;
extern const std::array<Adim, 17> ADIMLAR;

const Kesit* kesit_bul(std::string_view kod);
const Sinir& sinir(std::string_view tur);

double boy(const Deger& d1, const Deger& d2, const Deger& C);
double eksen_araligi(const Deger& d1, const Deger& d2, const Deger& L);
double sarma_acisi(const Deger& d1, const Deger& d2, const Deger& C);
double hiz(double d, double n);
double isletme_katsayisi(const Deger& yuk, const Deger& saat, const Deger& agir_kalkis = false);
double sarma_katsayisi(double beta);
double kavrayan_dis_katsayisi(double zm);

// Named inputs: P, n1, d1, d2, kesit (required); C, L, c2, P_N, dP, c3, z,
// kutle, gerginlik.
Sonuc v_kayis(const Argumanlar& girdiler);
// Named inputs: P, n1, z1, z2, adim (required); C, zb, c2, P_N, c7.
Sonuc triger(const Argumanlar& girdiler);

}  // namespace tesmar_ortak::hesap::kayis
