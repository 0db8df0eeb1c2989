// Length take-off: a length in metres for every wire and hose connection and
// every multi-core cable of a project, entered by the user or estimated from
// the panel layout; its totals for ordering, the length list and its checks.
// Only reads the project. GUI thread only.
#pragma once

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/model.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dv::metraj {

using model::Deger;
using model::Proje;

// Method codes of a connection row.
inline constexpr char KESTIRIM[] = "kestirim";
inline constexpr char GIRILEN[] = "girilen";
inline constexpr char EKSIK[] = "eksik";
// Display text of a method code ("pano yerleşiminden kestirim", "girilen",
// "uzunluk yok"); the code itself for any other text.
QString NASIL(const QString& kod);

// Where a laid-out device sits: "plaka" or "kapak", the layout page, and its
// centre in millimetres (plate and door share one frame).
struct Yer {
    QString yer;
    Deger sayfa;
    double x = 0, y = 0;
};
using Yerler = QHash<QString, Yer>;

// Position of every device laid out on a plate (wins) or a door.
Yerler _yerler(const Proje& proje);
// Designation in an end text: the part before the first ":".
QString _uc_cihazi(const QString& uc);
// Estimated millimetres between two positions, or none for two plate pages.
std::optional<double> _kestir(const Yer& a, const Yer& b, const Deger& ay);

// Effective settings: the defaults overlaid with the project's own values.
Deger ayarlar(const Proje& proje);

// One connection to cut: its ends, the material of its example wire, its
// wire/hose key (may be empty), metres (none when "eksik") and method code.
struct Baglanti {
    QString kaynak, hedef, tur, kesit, renk, cap, anahtar;
    std::optional<double> m;
    const char* nasil = EKSIK;
    friend bool operator==(const Baglanti&, const Baglanti&) = default;
};
// The raw take-off: connection rows, and every cable's entered length as
// stored (null when none), in the project's cable order.
struct Sonuc {
    std::vector<Baglanti> baglantilar;
    std::vector<std::pair<std::string, Deger>> kablolar;
    friend bool operator==(const Sonuc&, const Sonuc&) = default;
};
// The same shared, read-only result is handed out until the project changes.
std::shared_ptr<const Sonuc> hesapla(const Proje& proje);

// Metres rounded up to the next 0.1 m (to six decimals of tenths first).
double yukari(double m);
// "%.2f" with a decimal comma; the empty text for none.
QString uzunluk_metni(const Deger& m);
// Totals per wire/hose group and per cable, with the cut allowance.
Deger ozet(const Proje& proje);
// The "Metraj" list: one row per connection, then one per cable.
listeler::Liste metraj_listesi(const Proje& proje);

// Quick findings on wire materials and cable data for the project check.
ag::Bulgular denetim(const Proje& proje);

}  // namespace dv::metraj
