// Project lists: the fixed table of the fifteen lists the window shows as tabs,
// and the cell type of their rows. A list whose computation does not exist yet
// has no function; the window shows its tab empty until it lands.
#pragma once

#include "dv/model.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace dv::listeler {

// One cell: a text or a number.
using Hucre = std::variant<QString, std::int64_t, double>;
using Satir = std::vector<Hucre>;

// Header and rows of one list; no rows when there is nothing to list.
struct Liste {
    QStringList baslik;
    std::vector<Satir> satirlar;
};

// A list of the project. Errors are not caught here; they reach the caller.
using ListeIslevi = std::function<Liste(const model::Proje&)>;

struct ListeTanimi {
    QString baslik;     // unique, never "Denetim"
    ListeIslevi islev;  // empty while the list is not built yet
};

// The fifteen lists in their fixed order: "Kablo", "Çok damarlı kablo", "Hortum",
// "Atölye bağlantı", "Metraj", "Klemens", "Parça", "G/Ç", "PLC adımları",
// "Çapraz başvuru", "Pano", "Pano kapağı", "Tahrik", "Hava tüketimi",
// "Hidrolik ünite".
const std::vector<ListeTanimi>& LISTELER();

// Display text of a cell: texts unchanged, whole numbers in digits, reals in
// their shortest decimal form with a point (2.5, 10.0).
QString hucre_metni(const Hucre& h);

}  // namespace dv::listeler
