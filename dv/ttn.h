// Test-objects file "ttn-1" for the sibling test product: protective-conductor
// connections, protective devices, terminals and safety-circuit devices of the
// project, with the cover and supply data and what the list lacks; and the
// module's contribution to the project check. Reads the project only.
#pragma once

#include "dv/ag.h"
#include "dv/model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::ttn {

using model::Deger;
using model::Proje;

inline constexpr char BICIM[] = "ttn-1";
inline constexpr char UZANTI[] = ".ttn.json";
inline constexpr std::array<model::AnahtarEtiket, 4> TURLER{{
    {"pe", "Koruma iletkeni (PE)"},
    {"koruma", "Koruma cihazı"},
    {"klemens", "Klemens"},
    {"guvenlik", "Güvenlik devresi cihazı"},
}};
inline constexpr std::array<model::AnahtarEtiket, 8> KAPAK{{
    {"proje_adi", ""},
    {"proje_kodu", "Proje kodu"},
    {"kod", "Montaj kodu"},
    {"revizyon", "Revizyon"},
    {"makine", "Makine"},
    {"firma", "Firma"},
    {"hazirlayan", "Çizen"},
    {"kontrol_eden", "Kontrol"},
}};
inline constexpr char GOVDE[] = "Gövde koruma iletkeni ucu";

// The generation time the exchange records carry: the caller's text when
// given and not empty, else local time with its UTC offset (whole seconds).
QString uretim_zamani(const std::optional<QString>& uretildi);
// The exchange-record header: bicim, urun, urun_surumu, uretildi (then the caller adds its own keys).
Deger baslik(const char* bicim, const std::optional<QString>& uretildi);
// The header's tail: "belge" (file name, only with a path) and "belge_kimligi".
void belge_alanlari(Deger& kayit, const Proje& proje);

// Symbol terminals wired to each terminal's inner ("U") and outer ("A") side.
using Taraflar = std::pair<std::vector<Deger>, std::vector<Deger>>;
std::vector<std::pair<std::int64_t, Taraflar>> _baglilar(const Proje& proje);
QStringList guvenlik_isaretsiz(const Proje& proje);
ag::Bulgular denetim(const Proje& proje);
// Objects per kind, then "uyari" (number of warning entries).
Deger ozet(const Deger& v);

std::vector<const Deger*> _sirali(const Proje& proje);
void _cihaz_alanlari(Deger& n, const Deger& kayit, const QString& malzeme);
Deger veri(const Proje& proje, const std::optional<QString>& uretildi = std::nullopt);

// Writes the record to `yol` through "<yol>.yaziliyor" (removed on failure);
// returns `ozet`. File-system errors pass on unchanged.
Deger yaz(const Proje& proje, const QString& yol, const std::optional<QString>& uretildi = std::nullopt);
// JSON text of an exchange record: one blank per level, final line feed.
std::string dosya_metni(const Deger& kayit);

}  // namespace dv::ttn
