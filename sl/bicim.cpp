#include "sl/bicim.h"

#include "tesmar_ortak/sayi.h"

#include <cmath>
#include <stdexcept>

namespace sl::bicim {

std::string sayi(double v, int basamak) {
    if (basamak < 0) throw std::invalid_argument("basamak sayısı negatif olamaz");
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    std::string s = tesmar_ortak::sayi::sabit(v, basamak);
    std::string isaret;
    if (!s.empty() && s[0] == '-') {
        isaret = "-";
        s.erase(0, 1);
    }
    std::string::size_type nokta = s.find('.');
    std::string tam = s.substr(0, nokta);
    std::string kesir = nokta == std::string::npos ? std::string() : s.substr(nokta + 1);
    // Group the integer digits by three with the Turkish thousands point.
    std::string gruplu;
    const std::size_t n = tam.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) gruplu += '.';
        gruplu += tam[i];
    }
    std::string sonuc = isaret + gruplu;
    if (nokta != std::string::npos) sonuc += "," + kesir;
    return sonuc;
}

double oku(std::string_view metin) {
    // Trim both ends, then drop every ordinary blank inside.
    std::size_t b = 0, e = metin.size();
    auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (b < e && bosluk(metin[b])) ++b;
    while (e > b && bosluk(metin[e - 1])) --e;
    std::string s;
    for (std::size_t i = b; i < e; ++i)
        if (metin[i] != ' ') s += metin[i];
    if (s.find(',') != std::string::npos) {
        std::string t;
        for (char c : s) {
            if (c == '.') continue;
            t += c == ',' ? '.' : c;
        }
        s = t;
    }
    std::optional<double> d = tesmar_ortak::sayi::python_float(s);
    if (!d) throw std::invalid_argument("sayı değil: " + std::string(metin));
    if (!std::isfinite(*d)) throw std::invalid_argument("sonlu bir sayı değil: " + std::string(metin));
    return *d;
}

double oku(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("sonlu bir sayı değil");
    return v;
}

}  // namespace sl::bicim
