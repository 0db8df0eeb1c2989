#include "dv/listeler.h"

#include "tesmar_ortak/sayi.h"

namespace dv::listeler {

const std::vector<ListeTanimi>& LISTELER() {
    static const std::vector<ListeTanimi> tablo = [] {
        std::vector<ListeTanimi> t;
        for (const char* ad : {"Kablo", "Çok damarlı kablo", "Hortum", "Atölye bağlantı", "Metraj",
                               "Klemens", "Parça", "G/Ç", "PLC adımları", "Çapraz başvuru", "Pano",
                               "Pano kapağı", "Tahrik", "Hava tüketimi", "Hidrolik ünite"})
            t.push_back({QString::fromUtf8(ad), {}});
        return t;
    }();
    return tablo;
}

QString hucre_metni(const Hucre& h) {
    if (const auto* m = std::get_if<QString>(&h)) return *m;
    if (const auto* n = std::get_if<std::int64_t>(&h)) return QString::number(*n);
    return QString::fromStdString(tesmar_ortak::sayi::repr(std::get<double>(h)));
}

}  // namespace dv::listeler
