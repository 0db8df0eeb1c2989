// Parts-list file "tml-1" for the sibling management product: the purchased
// parts of the project (one item per maker and order number), their tree rows
// under the assembly root and counted warnings for what lacks data. Never a price.
#pragma once

#include "dv/model.h"

#include <QString>

#include <optional>

namespace dv::tml {

using model::Deger;
using model::Proje;

inline constexpr char BICIM[] = "tml-1";
inline constexpr char KODSUZ_KOK[] = "DRAVON";
inline constexpr char AYIRICI[] = "|";

QString _anahtar(const QString& uretici, const QString& siparis_no);
// "norm" for a maker text beginning "Norm (", else "hazir".
QString _tip(const QString& uretici);
// Designation → "pnomatik" or "elektrik".
QHash<QString, QString> _cihaz_alanlari(const Proje& proje);
Deger veri(const Proje& proje, const std::optional<QString>& uretildi = std::nullopt);
// Writes the record to `yol` through "<yol>.yaziliyor" (removed on failure);
// returns "kalem", "satir" and "uyari" (the sum of the warning counts).
Deger yaz(const Proje& proje, const QString& yol, const std::optional<QString>& uretildi = std::nullopt);

}  // namespace dv::tml
