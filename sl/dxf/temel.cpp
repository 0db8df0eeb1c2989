#include "sl/dxf/temel.h"

namespace sl::dxf {

Vek3 Vek3::birim() const {
    const double u = uzunluk();
    if (u == 0) return *this;
    return {x / u, y / u, z / u};
}

Ocs::Ocs(const Vek3& uzanim) {
    uz = uzanim.birim();
    if (uz.uzunluk() == 0) uz = {0, 0, 1};
    if (uz.yakin({0, 0, 1}, 1e-12)) return;
    // Arbitrary axis algorithm of the DXF reference.
    if (std::abs(uz.x) < 1.0 / 64 && std::abs(uz.y) < 1.0 / 64)
        ux = Vek3(0, 1, 0).capraz(uz).birim();
    else
        ux = Vek3(0, 0, 1).capraz(uz).birim();
    uy = uz.capraz(ux).birim();
}

Matris44::Matris44() : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matris44 Matris44::oteleme(double dx, double dy, double dz) {
    Matris44 m;
    m(3, 0) = dx;
    m(3, 1) = dy;
    m(3, 2) = dz;
    return m;
}

Matris44 Matris44::olcek(double sx, double sy, double sz) {
    Matris44 m;
    m(0, 0) = sx;
    m(1, 1) = sy;
    m(2, 2) = sz;
    return m;
}

Matris44 Matris44::z_donme(double a) {
    Matris44 m;
    const double c = std::cos(a), s = std::sin(a);
    m(0, 0) = c;
    m(0, 1) = s;
    m(1, 0) = -s;
    m(1, 1) = c;
    return m;
}

Matris44 Matris44::eksen_donme(const Vek3& eksen, double a) {
    const Vek3 u = eksen.birim();
    const double c = std::cos(a), s = std::sin(a), t = 1 - c;
    Matris44 m;
    m(0, 0) = t * u.x * u.x + c;
    m(0, 1) = t * u.x * u.y + s * u.z;
    m(0, 2) = t * u.x * u.z - s * u.y;
    m(1, 0) = t * u.x * u.y - s * u.z;
    m(1, 1) = t * u.y * u.y + c;
    m(1, 2) = t * u.y * u.z + s * u.x;
    m(2, 0) = t * u.x * u.z + s * u.y;
    m(2, 1) = t * u.y * u.z - s * u.x;
    m(2, 2) = t * u.z * u.z + c;
    return m;
}

Matris44 Matris44::ucs(const Vek3& ux, const Vek3& uy, const Vek3& uz, const Vek3& o) {
    return Matris44({ux.x, ux.y, ux.z, 0, uy.x, uy.y, uy.z, 0, uz.x, uz.y, uz.z, 0, o.x, o.y, o.z, 1});
}

Matris44 Matris44::operator*(const Matris44& b) const {
    Matris44 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += (*this)(i, k) * b(k, j);
            r(i, j) = s;
        }
    return r;
}

Vek3 Matris44::donustur(const Vek3& p) const {
    const auto& m = m_;
    return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
            p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

Vek3 Matris44::yon_donustur(const Vek3& p) const {
    const auto& m = m_;
    return {p.x * m[0] + p.y * m[4] + p.z * m[8], p.x * m[1] + p.y * m[5] + p.z * m[9],
            p.x * m[2] + p.y * m[6] + p.z * m[10]};
}

namespace {
// The 2x2 minors of the upper (s) and lower (c) row pairs: the determinant and
// the inverse are both built from them (Laplace expansion).
struct Kucukler {
    double s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;
    double det() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};
Kucukler kucukler(const std::array<double, 16>& a) {
    return {a[0] * a[5] - a[4] * a[1],     a[0] * a[6] - a[4] * a[2],     a[0] * a[7] - a[4] * a[3],
            a[1] * a[6] - a[5] * a[2],     a[1] * a[7] - a[5] * a[3],     a[2] * a[7] - a[6] * a[3],
            a[8] * a[13] - a[12] * a[9],   a[8] * a[14] - a[12] * a[10],  a[8] * a[15] - a[12] * a[11],
            a[9] * a[14] - a[13] * a[10],  a[9] * a[15] - a[13] * a[11],  a[10] * a[15] - a[14] * a[11]};
}
}  // namespace

double Matris44::determinant() const { return kucukler(m_).det(); }

Matris44 Matris44::ters() const {
    const auto& a = m_;
    const Kucukler k4 = kucukler(a);
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = k4;
    const double det = k4.det();
    if (det == 0 || !std::isfinite(det)) throw DxfMatrisHatasi("Matrisin tersi yok (determinant sıfır).");
    const double k = 1.0 / det;
    std::array<double, 16> b;
    b[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * k;
    b[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * k;
    b[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * k;
    b[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * k;
    b[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * k;
    b[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * k;
    b[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * k;
    b[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * k;
    b[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * k;
    b[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * k;
    b[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * k;
    b[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * k;
    b[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * k;
    b[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * k;
    b[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * k;
    b[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * k;
    return Matris44(b);
}

Vek3 Matris44::eksen_olcekleri() const {
    return {yon_donustur({1, 0, 0}).uzunluk(), yon_donustur({0, 1, 0}).uzunluk(),
            yon_donustur({0, 0, 1}).uzunluk()};
}

bool Matris44::esit_olcekli(double tol) const {
    const Vek3 x = yon_donustur({1, 0, 0}), y = yon_donustur({0, 1, 0}), z = yon_donustur({0, 0, 1});
    const double sx = x.uzunluk(), sy = y.uzunluk(), sz = z.uzunluk();
    if (sx == 0) return false;
    auto esit = [&](double a, double b) { return std::abs(a - b) <= tol * std::max(std::abs(a), std::abs(b)); };
    // Same length and pairwise perpendicular axes.
    return esit(sx, sy) && esit(sx, sz) && std::abs(x.nokta(y)) <= tol * sx * sy &&
           std::abs(x.nokta(z)) <= tol * sx * sz && std::abs(y.nokta(z)) <= tol * sy * sz;
}

double deger_sayi(const Deger& d) {
    if (auto p = std::get_if<double>(&d)) return *p;
    if (auto p = std::get_if<int64_t>(&d)) return static_cast<double>(*p);
    throw DxfDegerHatasi("Sayı bekleniyordu.");
}

int64_t deger_tam(const Deger& d) {
    if (auto p = std::get_if<int64_t>(&d)) return *p;
    if (auto p = std::get_if<double>(&d)) {
        if (std::isfinite(*p) && *p == std::trunc(*p) && std::abs(*p) < 9.2e18) return static_cast<int64_t>(*p);
    }
    throw DxfDegerHatasi("Tam sayı bekleniyordu.");
}

const std::string& deger_metin(const Deger& d) {
    if (auto p = std::get_if<std::string>(&d)) return *p;
    throw DxfDegerHatasi("Metin bekleniyordu.");
}

Vek3 deger_nokta(const Deger& d) {
    if (auto p = std::get_if<Vek3>(&d)) return *p;
    throw DxfDegerHatasi("Nokta bekleniyordu.");
}

}  // namespace sl::dxf
