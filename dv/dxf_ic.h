// Helpers shared by the project DXF writer's source files.
#pragma once

#include "dv/dxf.h"
#include "sl/dxf/belge.h"

#include <optional>
#include <string>

// GCC 12 reports a false "maybe uninitialized" on moving the tag variants here.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

namespace dv::dxf {
using model::Deger;
using model::Proje;
using sl::dxf::KodDeger;
using sl::dxf::Vek3;
using sl::dxf::YaziHizasi;
}  // namespace dv::dxf

namespace dv::dxf::ic {

inline std::string u8(const QString& s) { return s.toStdString(); }

// The entity a document operation has just made, by its handle.
inline sl::dxf::Varlik& varlik(Belge& b, const std::string& h) {
    auto e = b.kulp(h);
    if (!e) throw cekirdek::BelgeHatasi("Yeni öğe bulunamadı: " + h);
    return *e;
}

// A TEXT at p, placed there by the given alignment (none: the baseline's left end).
inline void yazi_yaz(Belge& b, const QString& metin, const sl::dxf::Vek3& p, double boy,
                     std::optional<sl::dxf::YaziHizasi> hiza) {
    const auto h = b.yazi(u8(metin), p, boy);
    if (hiza) sl::dxf::yazi_yerlesim(varlik(b, h), p, *hiza);
}

}  // namespace dv::dxf::ic
