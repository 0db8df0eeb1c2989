// What every family calculation shares: the input value kind, named
// arguments, the result record, the input error and the input checks.
#pragma once

#include "tesmar_ortak/hata.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tesmar_ortak::hesap::temel {

// Wrong input of a calculation; its message is one complete Turkish sentence.
TESMAR_HATA_SINIFI(GirdiHatasi);

// One input or result value: empty, yes/no, integer, real, text or a list.
// Yes/no is kept apart from the numbers: it never passes as 1 or 0.
class Deger {
public:
    using Liste = std::vector<Deger>;

    Deger() = default;
    Deger(std::nullptr_t) {}
    Deger(bool b) : v_(b) {}
    Deger(int i) : v_(static_cast<int64_t>(i)) {}
    Deger(long i) : v_(static_cast<int64_t>(i)) {}
    Deger(long long i) : v_(static_cast<int64_t>(i)) {}
    Deger(double d) : v_(d) {}
    Deger(const char* s) : v_(std::string(s)) {}
    Deger(std::string s) : v_(std::move(s)) {}
    Deger(std::string_view s) : v_(std::string(s)) {}
    Deger(Liste l) : v_(std::move(l)) {}
    // A pair or a longer/shorter sequence, as a caller gives per-gear values.
    static Deger liste(std::initializer_list<Deger> l) { return Deger(Liste(l)); }

    bool yok() const { return std::holds_alternative<std::monostate>(v_); }
    bool var() const { return !yok(); }
    bool evet_hayir_mi() const { return std::holds_alternative<bool>(v_); }
    bool tam_mi() const { return std::holds_alternative<int64_t>(v_); }
    bool gercek_mi() const { return std::holds_alternative<double>(v_); }
    // Integer or real; never yes/no.
    bool sayi_mi() const { return tam_mi() || gercek_mi(); }
    bool metin_mi() const { return std::holds_alternative<std::string>(v_); }
    bool liste_mi() const { return std::holds_alternative<Liste>(v_); }

    // The number as a double; throws std::bad_variant_access for other kinds.
    double sayi() const;
    int64_t tam() const { return std::get<int64_t>(v_); }
    bool evet_hayir() const { return std::get<bool>(v_); }
    const std::string& metin() const { return std::get<std::string>(v_); }
    const Liste& liste() const { return std::get<Liste>(v_); }
    // Truth value: non-zero number, non-empty text or list, yes.
    bool dogru() const;
    // Python literal form used in messages: None, True, 0, -5.0, 1e-05, 'abc'.
    std::string literal() const;

    // Same kind and value (1 and 1.0 differ here, as stored values).
    bool operator==(const Deger& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Liste> v_;
};

// A named input: name as the message shows it, and its value.
struct Adli {
    std::string ad;
    Deger deger;
};

// Named arguments of a calculation, in the order given.
class Argumanlar {
public:
    Argumanlar() = default;
    Argumanlar(std::initializer_list<Adli> l) : liste_(l) {}
    void ekle(std::string ad, Deger deger) { liste_.push_back({std::move(ad), std::move(deger)}); }
    // Sets a value, replacing one of the same name.
    void koy(const std::string& ad, Deger deger);
    void sil(const std::string& ad);
    const std::vector<Adli>& liste() const { return liste_; }

private:
    std::vector<Adli> liste_;
};

// One parameter of a calculation: name, whether required, default value.
struct Parametre {
    std::string ad;
    bool gerekli = false;
    Deger varsayilan{};
};

// Magnitudes a numeric input may have (zero aside): beyond them no machine
// part exists, and the calculations would overflow to infinity or lose every
// digit (denormals).
inline constexpr double EN_BUYUK_GIRDI = 1e12;
inline constexpr double EN_KUCUK_GIRDI = 1e-12;

// Reads named arguments against a calculation's parameter list. Refuses,
// with GirdiHatasi, a name given twice, a name the calculation does not know,
// a required name not given and a number (also inside a list) that is not
// finite or whose magnitude lies outside EN_KUCUK_GIRDI .. EN_BUYUK_GIRDI. A name not given takes its default; a
// value given explicitly (also the empty value) is kept as given.
class ArgumanOkuyucu {
public:
    ArgumanOkuyucu(std::string_view hesap, const Argumanlar& a, std::vector<Parametre> parametreler);
    // The given value, else the parameter's default.
    const Deger& operator[](std::string_view ad) const;
    // Given and not empty.
    bool verildi(std::string_view ad) const { return operator[](ad).var(); }

private:
    std::vector<Parametre> parametreler_;
    std::vector<Deger> degerler_;
};

struct Satir {
    std::string anahtar;
    std::string ad;
    Deger deger;
    std::string birim;
    bool operator==(const Satir&) const = default;
};

struct Uyari {
    std::string kod;
    std::string metin;
    bool operator==(const Uyari&) const = default;
};

// Values by key in insertion order.
class Degerler {
public:
    bool contains(std::string_view anahtar) const { return bul(anahtar) != nullptr; }
    // Throws std::out_of_range naming the key when it was never stored.
    const Deger& at(std::string_view anahtar) const;
    void koy(const std::string& anahtar, Deger deger);
    const std::vector<std::pair<std::string, Deger>>& liste() const { return liste_; }
    size_t size() const { return liste_.size(); }
    bool operator==(const Degerler&) const = default;

private:
    const Deger* bul(std::string_view anahtar) const;
    std::vector<std::pair<std::string, Deger>> liste_;
};

// Result of one calculation: values by key, display rows, coded warnings.
struct Sonuc {
    Degerler degerler;
    std::vector<Satir> satirlar;
    std::vector<Uyari> uyarilar;

    void ekle(const std::string& anahtar, const std::string& ad, Deger deger, const std::string& birim = "");
    // Stores the warning; a "." between two decimal digits becomes ",".
    void uyar(const std::string& kod, const std::string& metin);
    std::vector<std::string> kodlar() const;
    // Value by key; a missing key throws std::out_of_range (not GirdiHatasi).
    const Deger& operator[](std::string_view anahtar) const { return degerler.at(anahtar); }
    // The numeric value by key as a double.
    double sayi(std::string_view anahtar) const { return degerler.at(anahtar).sayi(); }
    bool operator==(const Sonuc&) const = default;
};

// "." between two decimal digits (any script) turned into ",", judged on the
// text as given.
std::string ondalik_virgul(const std::string& metin);

// Each input must be a finite number above zero; the first wrong one is reported.
void pozitif(std::initializer_list<Adli> girdiler);
// Each input must be a finite number.
void sayi(std::initializer_list<Adli> girdiler);

// A count computed from reals, as an integer: `x` rounded down must lie
// within ±en_cok, else GirdiHatasi(mesaj) (never a wrapped integer).
int64_t tama(double x, const std::string& mesaj, double en_cok = 9007199254740992.0);

// Degrees from radians and back, as the calculations convert angles.
inline double derece(double radyan) { return radyan * (180.0 / 3.141592653589793); }
inline double radyan(double derece) { return derece * (3.141592653589793 / 180.0); }

// Printed form of a table key in "… tanınmıyor (…)." messages.
std::string anahtar_listesi(const std::vector<std::string>& anahtarlar);

}  // namespace tesmar_ortak::hesap::temel
