// Small readers of stored drive records shared by the drive sizing files.
#pragma once

#include "dv/tahrik.h"

#include <limits>
#include <string>

namespace dv::tahrik::ic {

inline constexpr double PI = 3.141592653589793;
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The member `a` of a map, or null (also when `d` is no map).
inline const Deger* uye(const Deger& d, const char* a) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(a);
    return it == d.end() ? nullptr : &*it;
}

// Present and not empty: null, "", {} and [] count as empty.
inline bool dolu(const Deger* d) {
    if (!d || d->is_null()) return false;
    if (d->is_object() || d->is_array()) return !d->empty();
    if (d->is_string()) return !d->get_ref<const std::string&>().empty();
    return true;
}

// White space trimmed at both ends.
inline std::string kirp(const std::string& s) {
    const char* ws = " \t\n\r\f\v";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace dv::tahrik::ic
