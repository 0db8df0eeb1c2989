#include "sl/iki_boyut/coklu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::coklu {

std::pair<double, double> Kenar::en_yakin(const Nokta& q) const {
    const double dx = p1[0] - p0[0], dy = p1[1] - p0[1];
    if (std::fabs(b) < 1e-12) {
        double l2 = dx * dx + dy * dy;
        if (l2 == 0.0) l2 = 1e-24;
        const double s = std::clamp(((q[0] - p0[0]) * dx + (q[1] - p0[1]) * dy) / l2, 0.0, 1.0);
        return {s, std::hypot(q[0] - (p0[0] + s * dx), q[1] - (p0[1] + s * dy))};
    }
    // Centre of the arc: on the chord's perpendicular bisector.
    const double c = std::hypot(dx, dy);
    const double teta = 4.0 * std::atan(b);  // signed sweep
    const double r = c / (2.0 * std::sin(std::fabs(teta) / 2.0));
    const double h = (1.0 - b * b) / (4.0 * b) * c;  // signed distance chord middle -> centre (left normal)
    const double mx = (p0[0] + p1[0]) / 2.0 - dy / c * h, my = (p0[1] + p1[1]) / 2.0 + dx / c * h;
    const double a0 = std::atan2(p0[1] - my, p0[0] - mx);
    const double aq = std::atan2(q[1] - my, q[0] - mx);
    const double tam = 2.0 * std::numbers::pi;
    // Angle from the start along the edge's own sense.
    const double u = b > 0 ? tesmar_ortak::sayi::mod(aq - a0, tam) : tesmar_ortak::sayi::mod(a0 - aq, tam);
    const double sup = std::fabs(teta);
    if (u <= sup) return {u / sup, std::fabs(std::hypot(q[0] - mx, q[1] - my) - r)};
    const double d0 = std::hypot(q[0] - p0[0], q[1] - p0[1]);
    const double d1 = std::hypot(q[0] - p1[0], q[1] - p1[1]);
    return d0 <= d1 ? std::pair{0.0, d0} : std::pair{1.0, d1};
}

}  // namespace sl::iki_boyut::coklu
