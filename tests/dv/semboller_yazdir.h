// Readable gtest output for the symbol library's value types.
#pragma once

#include <ostream>

#include "dv/semboller.h"

namespace dv::semboller {

inline void PrintTo(const Ilkel& p, std::ostream* os) { *os << ilkel_metni(p).toStdString(); }
inline void PrintTo(const Nokta& n, std::ostream* os) { *os << "(" << n.x << ", " << n.y << ")"; }
inline void PrintTo(const Kutu& k, std::ostream* os) {
    *os << "(" << k.x0 << ", " << k.y0 << ", " << k.x1 << ", " << k.y1 << ")";
}
inline void PrintTo(const Uc& u, std::ostream* os) {
    *os << "(" << u.x << ", " << u.y << ", \"" << u.ad.toStdString() << "\")";
}
inline void PrintTo(const Hiza& h, std::ostream* os) { *os << hiza_adi(h).toStdString(); }

}  // namespace dv::semboller
