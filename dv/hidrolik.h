// Hydraulic power-unit sizing of a pump device from its motion plan: the
// settings and their validation, the sizing, the pump-motor check, the list
// "Hidrolik ünite" and the check entries. Only the input is stored; every
// result is computed again when shown. No GUI.
#pragma once

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/model.h"
#include "tesmar_ortak/hata.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace dv::hidrolik {

using model::Deger;
using model::Proje;

// Missing or wrong hydraulic input: Turkish sentences joined by "; ".
TESMAR_HATA_SINIFI(HidrolikHatasi);

struct Ayar {
    const char* anahtar;
    const char* etiket;
    const char* birim;
    double en_az, en_cok, varsayilan;
};
// The twelve settings in form order.
const std::vector<Ayar>& AYARLAR();
inline constexpr double TEPE_KATSAYISI = 1.5;
const QStringList& LISTE_BASLIK();

// A finite number, or none: numbers as they are, texts with a decimal comma
// and blanks; truth values, infinity and not-a-number are none.
std::optional<double> _sayi(const Deger& x);
// Effective settings (all twelve keys, table order); HidrolikHatasi lists every fault.
using Ayarlar = std::vector<std::pair<std::string, double>>;
Ayarlar ayarlar(const Deger& girdi);
double ayar(const Ayarlar& a, const char* anahtar);

struct SilindirOlcusu {
    std::optional<double> cap, mil_capi, strok;
    bool cift = false;
};
// Cylinders of the hydraulic pages, in survey order.
using OlcuHaritasi = std::vector<std::pair<QString, SilindirOlcusu>>;
OlcuHaritasi olculer(const Proje& proje);

struct AdimSonucu {
    int no = 0;
    QString bmk, yon;
    double sure_istenen = 0, kuvvet = 0, strok = 0, A_e = 0, A_d = 0, Q = 0, p = 0;
    double sure = 0, Q_donus = 0, guc = 0;
};
struct Hat {
    double emme = 0, basinc = 0, donus = 0;
};
struct MotorDenetimi {
    QString durum;  // "deger_yok", "uygun", "asildi"
    QString metin;
};
struct Motor {
    QString bmk;
    std::optional<double> P_anma, n_anma;
    std::vector<MotorDenetimi> denetimler;
    std::optional<double> pompa_hacmi;
};
struct Sonuc {
    std::vector<AdimSonucu> adimlar;
    double pompa_debisi = 0, basinc_maks = 0, emniyet_ayari = 0, guc_tepe = 0, guc_rms = 0, cevrim = 0;
    double bekleme_gucu = 0, tank = 0;
    Hat hat;
    double donus_maks = 0, faydali_is = 0, kayip_ortalama = 0, tank_atimi = 0, sogutucu = 0;
    Ayarlar ayarlar;
    QStringList uyarilar;
    std::optional<Motor> motor;  // set by `proje_hesabi`
};

Sonuc hesapla(const Deger& girdi, const OlcuHaritasi& olculer);
double pompa_hacmi(double Qp, double n, double eta_v);
QStringList uniteler(const Proje& proje);
// None when the device has no hydraulic input.
std::optional<Sonuc> proje_hesabi(const Proje& proje, const QString& pompa_bmk);
// The same over a device map and cylinder dimensions of one's own (the
// dialog's unsaved input under the pump's designation).
std::optional<Sonuc> proje_hesabi(const Deger& cihazlar, const OlcuHaritasi& olculer, const QString& pompa_bmk);
listeler::Liste liste(const Proje& proje);
ag::Bulgular denetim(const Proje& proje);

}  // namespace dv::hidrolik
