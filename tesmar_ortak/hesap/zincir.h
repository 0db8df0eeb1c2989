// Roller chains: the ISO 606 table, chain geometry and factors, and the
// roller-chain drive.
#pragma once

#include "tesmar_ortak/hesap/temel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tesmar_ortak::hesap::zincir {

using temel::Argumanlar;
using temel::Deger;
using temel::GirdiHatasi;
using temel::Sonuc;

struct Zincir {
    const char* no;
    const char* seri;  // "B" or "A"
    double p, d1, b1, pt;
    // Breaking force in kN by strands - 1 (the A series has one entry).
    std::array<std::optional<double>, 3> F_B;
    int F_B_sayisi;
    // Mass per metre (smallest, largest) by strands - 1.
    std::array<std::optional<std::pair<double, double>>, 3> kutle;
};

struct SiraKatsayisi {
    int sira;
    double k;
};

struct IsletmeSatiri {
    const char* tahrik_edilen;
    std::array<double, 3> f1;  // by the position in TAHRIK_EDEN
};

struct Ad {
    const char* anahtar;
    const char* ad;
};

struct Oneriler {
    int C_alt = 30;
    int C_ust = 50;
    int z1_min = 17;
    int z1_min_darbe = 23;
    double sarma_min = 120.0;
    double i_max = 7.0;
    int z2_max = 120;
};

struct Yaglama {
    const char* anahtar;
    double k;
    const char* ad;
};

extern const std::array<Zincir, 19> ZINCIRLER;
extern const std::array<SiraKatsayisi, 6> SIRA_KATSAYISI;
extern const std::array<IsletmeSatiri, 3> ISLETME;
extern const std::array<const char*, 3> TAHRIK_EDEN;
extern const std::array<Ad, 3> TAHRIK_EDEN_ADLARI;
extern const std::array<Ad, 3> TAHRIK_EDILEN_ADLARI;
extern const Oneriler ONERILER;
extern const std::array<Yaglama, 3> YAGLAMA;
extern const char* const YAGLAMA_BASINCLI;

// The record of a chain number; GirdiHatasi for an unknown one.
const Zincir& zincir_kaydi(const Deger& zincir_no);
double isletme_katsayisi(const Deger& tahrik_eden, const Deger& tahrik_edilen);
double dis_katsayisi(const Deger& z1);
double bolum_capi(const Deger& p, const Deger& z);
double bakla_sayisi(const Deger& z1, const Deger& z2, const Deger& C, const Deger& p);
double eksen_araligi(const Deger& z1, const Deger& z2, const Deger& X, const Deger& p);
double hiz(double z1, double p, double n1);
std::string yaglama(double v, double p);

struct Kopma {
    std::optional<double> F_B;  // kN
    std::string not_;           // empty, or the A-series note
};
Kopma kopma(const Zincir& z, int sira);

// Named inputs: P, n1, z1, z2, zincir_no (required); sira (1), C, X, f1, f2,
// P_0, F_B, kutle, Smin.
Sonuc zincir(const Argumanlar& girdiler);

}  // namespace tesmar_ortak::hesap::zincir
