// Small helpers shared by the sketch's tool files; not part of the module's
// interface.
#pragma once

#include "sl/eskiz.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sl::eskiz::ic {

inline constexpr double IKI_PI = 2.0 * std::numbers::pi;

inline double uzaklik(const Nokta& a, const Nokta& b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Numbers in tool messages show with a decimal comma.
inline std::string virgulle(std::string s) {
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

inline KisitSecenek param_ile(const std::optional<Param>& p) {
    KisitSecenek s;
    s.param = p;
    return s;
}

}  // namespace sl::eskiz::ic
