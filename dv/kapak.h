// Panel door: which devices of the schematic mount on the door.
#pragma once

#include "dv/semboller.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>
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

// ---- Door sizes and automatic arrangement --------------------------------------

// Margin kept from the door edges and gap between boxes, mm.
inline constexpr double KENAR_PAYI = 25.0;
inline constexpr double ARA = 10.0;

// Size of a door device: front face, hole (diameter, or cut-out width and
// height), depth, label strip; the occupied box (front face with the label
// strip below it) and the hole centre in that box.
struct Olcu {
    QString tur;                       // main door symbol kind
    semboller::Olcu2 on;               // front face
    std::variant<double, semboller::Olcu2> delik;
    double derinlik = 0;
    double etiket = 0;
    double en = 0;                     // occupied box
    double boy = 0;
    semboller::Nokta merkez;           // hole centre from the box's lower-left corner
    QString kaynak;                    // "katalog" or "varsayılan" (where the hole comes from)
    int sira = 0;                      // row kind of the automatic arrangement
    bool tutamak = false;              // the size of a main switch's rotary handle
};
// None when `bmk` is not a door device.
std::optional<Olcu> olcu(const model::Proje& proje, const QString& bmk);

// Occupied box (x, y, width, height) of a door item; 30 × 30 around its point
// when its device is no door device.
struct Kutu {
    double x = 0, y = 0, en = 0, boy = 0;
    friend bool operator==(const Kutu&, const Kutu&) = default;
};
Kutu kutu(const model::Proje& proje, const nlohmann::ordered_json& oge);

// Door devices without a door item on any door page, in arrangement order.
QStringList yerlesmemis(const model::Proje& proje);

// Rows of the unplaced door devices below those on door page `sayfa_no`: hole
// centres (designation, x, y) in plan order, and the designations that do not fit.
struct Yerlesim {
    QString bmk;
    double x = 0;
    double y = 0;
    friend bool operator==(const Yerlesim&, const Yerlesim&) = default;
};
std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const model::Proje& proje, std::int64_t sayfa_no);

}  // namespace dv::kapak
