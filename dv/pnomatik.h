// Fluid-power building blocks: the cylinders of the schematic and their
// dimensions, and the compressed-air consumption of the pneumatic cylinders.
// Plain functions of the project: they read the model and change nothing.
#pragma once

#include "dv/listeler.h"
#include "dv/model.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace dv::pnomatik {

using model::Deger;
using model::Proje;

// Turkish number text: `basamak` decimals (half to even on the stored
// value), trailing zeros dropped, decimal comma, no separators.
QString sayi(double x, int basamak = 2);

std::set<std::int64_t> hidrolik_sayfalari(const Proje& proje);
// Cylinder devices once each, in drawing order (page, x, y): (tag, symbol type).
std::vector<std::pair<QString, QString>> silindirler(const Proje& proje, bool hidrolik = false);

struct Olculer {
    std::optional<double> cap, mil_capi, strok;
    QString kaynak;  // "", "katalog", "elle" or "elle + katalog"
};
// Dimensions of one cylinder device: catalogue values first, hand-entered second.
Olculer olculer(const Proje& proje, const QString& bmk);

inline constexpr double P_ATM = 1.013;
inline constexpr double BASINC_VARSAYILAN = 6.0;
inline constexpr double KACAK_PAYI = 0.1;
const QStringList& BASLIK();

// Air per cycle in normal litres.
double cevrim_hacmi(double cap, double strok, double mil_capi = 0.0, bool cift = true,
                    double basinc = BASINC_VARSAYILAN);

struct TuketimSatiri {
    QString bmk, tur;
    bool cift = false;
    std::optional<double> cap, mil_capi, strok;
    double basinc = BASINC_VARSAYILAN;
    bool basinc_girildi = false;
    std::optional<double> cevrim_hacmi, cevrim_dk, tuketim;
    QStringList eksik;
    bool eksik_mil = false;
    QString kaynak;
    bool sonsuz = false;  // the figures would not be finite: left empty
};

struct HavaHesabi {
    std::vector<TuketimSatiri> satirlar;
    double toplam = 0.0;
    double toplam_payli = 0.0;
};

HavaHesabi hesap(const Proje& proje);
listeler::Liste hava_listesi(const Proje& proje);

}  // namespace dv::pnomatik
