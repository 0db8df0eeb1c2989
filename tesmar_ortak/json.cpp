#include "tesmar_ortak/json.h"

#include "tesmar_ortak/sayi.h"

#include <cmath>

namespace tesmar_ortak::json {
namespace {

void metin_yaz(const std::string& s, std::string& o) {
    o += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': o += "\\\""; break;
        case '\\': o += "\\\\"; break;
        case '\n': o += "\\n"; break;
        case '\r': o += "\\r"; break;
        case '\t': o += "\\t"; break;
        case '\b': o += "\\b"; break;
        case '\f': o += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                o += buf;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    o += '"';
}

struct Yazici {
    int girinti;  // <0: one line
    const char* oge_ayraci;
    const char* anahtar_ayraci;
    std::string o;

    void satir(int duzey) {
        o += '\n';
        o.append(static_cast<size_t>(girinti * duzey), ' ');
    }

    void yaz(const Deger& d, int duzey) {
        switch (d.type()) {
        case Deger::value_t::null: o += "null"; return;
        case Deger::value_t::boolean: o += d.get<bool>() ? "true" : "false"; return;
        case Deger::value_t::number_integer: o += std::to_string(d.get<int64_t>()); return;
        case Deger::value_t::number_unsigned: o += std::to_string(d.get<uint64_t>()); return;
        case Deger::value_t::number_float: {
            double x = d.get<double>();
            if (!std::isfinite(x)) throw SayiDegilHatasi("JSON'a sonlu olmayan sayı yazılamaz: " + sayi::repr(x));
            o += sayi::repr(x);
            return;
        }
        case Deger::value_t::string: metin_yaz(d.get_ref<const std::string&>(), o); return;
        case Deger::value_t::array: {
            if (d.empty()) {
                o += "[]";
                return;
            }
            o += '[';
            bool ilk = true;
            for (const auto& e : d) {
                if (!ilk) o += oge_ayraci;
                ilk = false;
                if (girinti >= 0) satir(duzey + 1);
                yaz(e, duzey + 1);
            }
            if (girinti >= 0) satir(duzey);
            o += ']';
            return;
        }
        case Deger::value_t::object: {
            if (d.empty()) {
                o += "{}";
                return;
            }
            o += '{';
            bool ilk = true;
            for (const auto& [k, v] : d.items()) {
                if (!ilk) o += oge_ayraci;
                ilk = false;
                if (girinti >= 0) satir(duzey + 1);
                metin_yaz(k, o);
                o += anahtar_ayraci;
                yaz(v, duzey + 1);
            }
            if (girinti >= 0) satir(duzey);
            o += '}';
            return;
        }
        case Deger::value_t::binary:
        case Deger::value_t::discarded: throw std::invalid_argument("JSON'a yazılamayan değer");
        }
    }
};

}  // namespace

std::string yaz(const Deger& deger, Bicim bicim) {
    switch (bicim) {
    case Bicim::Girinti0: return yaz_girintili(deger, 0);
    case Bicim::Girinti1: return yaz_girintili(deger, 1);
    case Bicim::TekSatir: {
        Yazici y{-1, ", ", ": ", {}};
        y.yaz(deger, 0);
        return std::move(y.o);
    }
    case Bicim::Siki: {
        Yazici y{-1, ",", ":", {}};
        y.yaz(deger, 0);
        return std::move(y.o);
    }
    }
    return {};
}

std::string yaz_girintili(const Deger& deger, int girinti) {
    Yazici y{girinti < 0 ? 0 : girinti, ",", ": ", {}};
    y.yaz(deger, 0);
    return std::move(y.o);
}

Deger oku(const std::string& metin) {
    if (metin.size() >= 3 && static_cast<unsigned char>(metin[0]) == 0xEF &&
        static_cast<unsigned char>(metin[1]) == 0xBB && static_cast<unsigned char>(metin[2]) == 0xBF)
        throw nlohmann::json::parse_error::create(101, 1, "beklenmeyen UTF-8 BOM", nullptr);
    // The parser keeps its own stack, but a value nested without bound would
    // later overflow the recursive writer and copier.
    int derinlik = 0;
    bool metinde = false, kacis = false;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        const char c = metin[i];
        if (metinde) {
            if (kacis) kacis = false;
            else if (c == '\\') kacis = true;
            else if (c == '"') metinde = false;
        } else if (c == '"') {
            metinde = true;
        } else if (c == '[' || c == '{') {
            if (++derinlik > EN_DERIN)
                throw nlohmann::json::parse_error::create(
                    101, i + 1, "iç içe geçme çok derin (en çok " + std::to_string(EN_DERIN) + ")", nullptr);
        } else if (c == ']' || c == '}') {
            --derinlik;
        }
    }
    return Deger::parse(metin);
}

}  // namespace tesmar_ortak::json
