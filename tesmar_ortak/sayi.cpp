#include "tesmar_ortak/sayi.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tesmar_ortak::sayi {

std::string repr(double x) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
    char buf[64];
    auto [son, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    (void)ec;
    std::string bilimsel(buf, son);  // e.g. "-1.2345e+02"
    const bool eksi = bilimsel[0] == '-';
    const size_t e = bilimsel.find('e');
    std::string rakamlar;
    for (size_t i = eksi ? 1 : 0; i < e; ++i)
        if (bilimsel[i] != '.') rakamlar += bilimsel[i];
    const int us = std::atoi(bilimsel.c_str() + e + 1);
    const int nokta = us + 1;  // digits are 0.d1d2... x 10^nokta
    const int n = static_cast<int>(rakamlar.size());
    std::string s = eksi ? "-" : "";
    if (nokta > -4 && nokta <= 16) {
        if (nokta <= 0) {
            s += "0." + std::string(-nokta, '0') + rakamlar;
        } else if (nokta >= n) {
            s += rakamlar + std::string(nokta - n, '0') + ".0";
        } else {
            s += rakamlar.substr(0, nokta) + "." + rakamlar.substr(nokta);
        }
        return s;
    }
    s += rakamlar[0];
    if (n > 1) {
        s += '.';
        s.append(rakamlar, 1, std::string::npos);
    }
    char ust[16];
    std::snprintf(ust, sizeof ust, "e%c%02d", us < 0 ? '-' : '+', std::abs(us));
    return s + ust;
}

std::string g(double x, int hassasiyet) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", hassasiyet, x);
    return buf;
}

std::string sabit(double x, int basamak) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", basamak, x);
    return buf;
}

double yuvarla(double x, int basamak) {
    if (!std::isfinite(x)) return x;
    if (basamak >= 0) {
        if (basamak > 340) return x;
        // printf rounds the exact binary value, ties to even.
        std::string s = sabit(x, basamak);
        double y = 0;
        std::from_chars(s.data(), s.data() + s.size(), y);
        return y;
    }
    const double p = std::pow(10.0, -basamak);
    return std::nearbyint(x / p) * p;
}

double yuvarla(double x) { return std::nearbyint(x); }

double mod(double a, double b) {
    double m = std::fmod(a, b);
    if (m != 0) {
        if ((b < 0) != (m < 0)) m += b;
    } else {
        m = std::copysign(0.0, b);
    }
    return m;
}

double taban_bolme(double a, double b) {
    double m = std::fmod(a, b);
    double bol = (a - m) / b;
    if (m != 0 && ((b < 0) != (m < 0))) bol -= 1.0;
    if (bol == 0) return std::copysign(0.0, a / b);
    double taban = std::floor(bol);
    if (bol - taban > 0.5) taban += 1.0;
    return taban;
}

int64_t taban_bolme(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t mod(int64_t a, int64_t b) {
    int64_t m = a % b;
    if (m != 0 && ((m < 0) != (b < 0))) m += b;
    return m;
}

std::string virgullu(std::string metin) {
    for (char& c : metin)
        if (c == '.') c = ',';
    return metin;
}

namespace {
bool bosluk_mu(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= 0x1c && c <= 0x1f); }

bool esit_buyuk_kucuk(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (x != b[i]) return false;
    }
    return true;
}

// digits with single underscores between them; appends the digits to `cikti`.
bool rakam_dizisi(std::string_view s, size_t& i, std::string& cikti) {
    size_t bas = i;
    bool onceki_rakam = false;
    while (i < s.size()) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            cikti += c;
            onceki_rakam = true;
        } else if (c == '_' && onceki_rakam && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') {
            onceki_rakam = false;
        } else {
            break;
        }
        ++i;
    }
    return i > bas;
}
}  // namespace

std::optional<double> python_float(std::string_view metin) {
    size_t b = 0, e = metin.size();
    while (b < e && bosluk_mu(static_cast<unsigned char>(metin[b]))) ++b;
    while (e > b && bosluk_mu(static_cast<unsigned char>(metin[e - 1]))) --e;
    std::string_view s = metin.substr(b, e - b);
    if (s.empty()) return std::nullopt;
    std::string temiz;
    size_t i = 0;
    bool eksi = false;
    if (s[0] == '+' || s[0] == '-') {
        eksi = s[0] == '-';
        temiz += s[0];
        ++i;
    }
    std::string_view govde = s.substr(i);
    if (esit_buyuk_kucuk(govde, "inf") || esit_buyuk_kucuk(govde, "infinity"))
        return eksi ? -HUGE_VAL : HUGE_VAL;
    if (esit_buyuk_kucuk(govde, "nan")) return eksi ? -std::nan("") : std::nan("");
    bool tam = rakam_dizisi(s, i, temiz);
    bool kesir = false;
    if (i < s.size() && s[i] == '.') {
        temiz += '.';
        ++i;
        kesir = rakam_dizisi(s, i, temiz);
    }
    if (!tam && !kesir) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        temiz += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) temiz += s[i++];
        if (!rakam_dizisi(s, i, temiz)) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double y = 0;
    const char* bas = temiz.data();
    if (*bas == '+') ++bas;
    auto [p, ec] = std::from_chars(bas, temiz.data() + temiz.size(), y);
    if (ec == std::errc::result_out_of_range) {
        // Python gives inf for overflow and 0 for underflow.
        return std::strtod(temiz.c_str(), nullptr);
    }
    if (ec != std::errc() || p != temiz.data() + temiz.size()) return std::nullopt;
    return y;
}

}  // namespace tesmar_ortak::sayi
