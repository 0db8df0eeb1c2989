// Basic pieces of the DXF library: vectors, the 4x4 matrix, attribute values
// and the error classes every other header of sl::dxf uses.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "tesmar_ortak/hata.h"

namespace sl::dxf {

// ---------------------------------------------------------------- errors
// Every error of the library derives from DxfHatasi; sinif() gives the stable
// name of the kind ("DxfOkumaHatasi", "DxfYapiHatasi", ...).
TESMAR_HATA_SINIFI(DxfHatasi);
// The file cannot be read at all or is not a DXF file (IO, binary DXF, no tags).
TESMAR_HATA_SINIFI_TABAN(DxfOkumaHatasi, DxfHatasi);
// A DXF file whose structure or encoding is damaged; carries the line number.
class DxfYapiHatasi : public DxfHatasi {
public:
    explicit DxfYapiHatasi(const std::string& mesaj, long satir = 0)
        : DxfHatasi(mesaj, "DxfYapiHatasi"), satir_(satir) {}
    long satir() const noexcept { return satir_; }

private:
    long satir_;
};
// Unknown attribute name for an entity type or table entry.
TESMAR_HATA_SINIFI_TABAN(DxfOznitelikHatasi, DxfHatasi);
// A value refused by an attribute's validator or of the wrong type.
TESMAR_HATA_SINIFI_TABAN(DxfDegerHatasi, DxfHatasi);
// Something the drawing's DXF version cannot hold.
TESMAR_HATA_SINIFI_TABAN(DxfSurumHatasi, DxfHatasi);
// Entity types that cannot be copied (proxy, OLE, kept-verbatim types).
TESMAR_HATA_SINIFI_TABAN(DxfKopyaHatasi, DxfHatasi);
// A transformation the entity type cannot take (e.g. non-uniform scaling of a circle).
TESMAR_HATA_SINIFI_TABAN(DxfDonusumHatasi, DxfHatasi);
// Table entries: duplicate name, missing entry, invalid name.
TESMAR_HATA_SINIFI_TABAN(DxfTabloHatasi, DxfHatasi);
// Singular matrix inverse.
TESMAR_HATA_SINIFI_TABAN(DxfMatrisHatasi, DxfHatasi);

// ---------------------------------------------------------------- vectors
struct Vek3 {
    double x = 0, y = 0, z = 0;
    Vek3() = default;
    constexpr Vek3(double x_, double y_, double z_ = 0) : x(x_), y(y_), z(z_) {}
    Vek3 operator+(const Vek3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vek3 operator-(const Vek3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vek3 operator*(double k) const { return {x * k, y * k, z * k}; }
    Vek3 operator-() const { return {-x, -y, -z}; }
    bool operator==(const Vek3& o) const = default;
    double nokta(const Vek3& o) const { return x * o.x + y * o.y + z * o.z; }
    Vek3 capraz(const Vek3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double uzunluk() const { return std::sqrt(x * x + y * y + z * z); }
    Vek3 birim() const;
    bool yakin(const Vek3& o, double tol = 1e-9) const {
        return std::abs(x - o.x) <= tol && std::abs(y - o.y) <= tol && std::abs(z - o.z) <= tol;
    }
};

// Object coordinate system of an extrusion vector (the DXF arbitrary axis algorithm).
struct Ocs {
    Vek3 ux{1, 0, 0}, uy{0, 1, 0}, uz{0, 0, 1};
    explicit Ocs(const Vek3& uzanim = {0, 0, 1});
    bool dunya_mi() const { return uz.yakin({0, 0, 1}, 1e-12); }
    Vek3 dunyaya(const Vek3& p) const { return ux * p.x + uy * p.y + uz * p.z; }
    Vek3 ocs_ye(const Vek3& p) const { return {p.nokta(ux), p.nokta(uy), p.nokta(uz)}; }
};

// ---------------------------------------------------------------- matrix
// Row-vector convention like the usual DXF tools: p' = p * M, the translation
// is in row 3; A * B applies A first, then B.
class Matris44 {
public:
    Matris44();  // identity
    explicit Matris44(const std::array<double, 16>& m) : m_(m) {}
    static Matris44 oteleme(double dx, double dy, double dz = 0);
    static Matris44 olcek(double sx, double sy, double sz = 1);
    static Matris44 z_donme(double radyan);
    static Matris44 eksen_donme(const Vek3& eksen, double radyan);
    // Rows ux, uy, uz and the origin: OCS/UCS to world.
    static Matris44 ucs(const Vek3& ux, const Vek3& uy, const Vek3& uz, const Vek3& orijin = {});

    double operator()(int satir, int sutun) const { return m_[satir * 4 + sutun]; }
    double& operator()(int satir, int sutun) { return m_[satir * 4 + sutun]; }
    const std::array<double, 16>& degerler() const { return m_; }
    Matris44 operator*(const Matris44& b) const;
    bool operator==(const Matris44& b) const = default;

    Vek3 donustur(const Vek3& p) const;       // point
    Vek3 yon_donustur(const Vek3& v) const;   // direction (no translation)
    Matris44 ters() const;                    // DxfMatrisHatasi when singular
    double determinant() const;
    // Lengths of the transformed unit axes.
    Vek3 eksen_olcekleri() const;
    // True when the transformation scales every direction by the same factor.
    bool esit_olcekli(double tol = 1e-9) const;

private:
    std::array<double, 16> m_;
};

// ---------------------------------------------------------------- values
// The value of one DXF attribute: text, integer, real or point.
using Deger = std::variant<std::string, int64_t, double, Vek3>;

// Convenience readers; they throw DxfDegerHatasi for the wrong kind.
double deger_sayi(const Deger& d);     // int or double
int64_t deger_tam(const Deger& d);     // int (or integral double)
const std::string& deger_metin(const Deger& d);
Vek3 deger_nokta(const Deger& d);

// DXF versions as their $ACADVER text.
inline constexpr const char* R12 = "AC1009";
inline constexpr const char* R2000 = "AC1015";
inline constexpr const char* R2004 = "AC1018";
inline constexpr const char* R2007 = "AC1021";
inline constexpr const char* R2010 = "AC1024";
inline constexpr const char* R2013 = "AC1027";
inline constexpr const char* R2018 = "AC1032";

}  // namespace sl::dxf
