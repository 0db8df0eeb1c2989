// Panel door: which devices of the schematic mount on the door.
#pragma once

#include "dv/semboller.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace dv::model {
class Proje;
}

namespace dv::kapak {

// Page kind of a panel-door page.
inline constexpr char KAPAK[] = "kapak";
// Item type of a layout item that places a device on a door page.
inline constexpr char TUR[] = "kapak";

// The device record of `bmk` marks its rotary handle as mounted on the door.
bool tutamakli(const model::Proje& proje, const QString& bmk);
// Door data of symbol kind `tur` for the device `bmk`: the kind's door record,
// else its handle record while the device is `tutamakli`, else none.
std::optional<semboller::KapakOlcusu> tanim(const model::Proje& proje, const QString& tur,
                                            const QString& bmk);
// Designations of the door devices of the schematic, by door row, then by
// designation in natural order.
QStringList kapak_cihazlari(const model::Proje& proje);
// Door items (kind TUR) of the whole project, designation → item, item order.
std::vector<std::pair<QString, const nlohmann::ordered_json*>> yerlesmis(const model::Proje& proje);

}  // namespace dv::kapak
