#include "tesmar_ortak/hesap/temel.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tesmar_ortak::hesap::temel {

namespace {

// First code point of every block of ten Unicode decimal digits (category Nd).
constexpr char32_t RAKAM_BASLARI[] = {
    0x30,    0x660,   0x6f0,   0x7c0,   0x966,   0x9e6,   0xa66,   0xae6,   0xb66,   0xbe6,
    0xc66,   0xce6,   0xd66,   0xde6,   0xe50,   0xed0,   0xf20,   0x1040,  0x1090,  0x17e0,
    0x1810,  0x1946,  0x19d0,  0x1a80,  0x1a90,  0x1b50,  0x1bb0,  0x1c40,  0x1c50,  0xa620,
    0xa8d0,  0xa900,  0xa9d0,  0xa9f0,  0xaa50,  0xabf0,  0xff10,  0x104a0, 0x10d30, 0x11066,
    0x110f0, 0x11136, 0x111d0, 0x112f0, 0x11450, 0x114d0, 0x11650, 0x116c0, 0x11730, 0x118e0,
    0x11950, 0x11c50, 0x11d50, 0x11da0, 0x16a60, 0x16ac0, 0x16b50, 0x1d7ce, 0x1d7d8, 0x1d7e2,
    0x1d7ec, 0x1d7f6, 0x1e140, 0x1e2f0, 0x1e950, 0x1fbf0,
};

bool ondalik_rakam(char32_t c) {
    for (char32_t bas : RAKAM_BASLARI)
        if (c >= bas && c < bas + 10) return true;
    return false;
}

// Decodes UTF-8 into code points with the byte offset of each; a malformed
// byte stands for itself (it is never a digit).
struct Kod {
    char32_t c;
    size_t bas, uzunluk;
};

std::vector<Kod> coz(const std::string& s) {
    std::vector<Kod> kodlar;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
        bool gecerli = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) { gecerli = false; break; }
            c = (c << 6) | (d & 0x3f);
        }
        if (!gecerli) { n = 1; c = 0xfffd; }
        kodlar.push_back({c, i, n});
        i += n;
    }
    return kodlar;
}

std::string metin_literal(const std::string& s) {
    bool tek = s.find('\'') != std::string::npos;
    bool cift = s.find('"') != std::string::npos;
    char tirnak = (tek && !cift) ? '"' : '\'';
    std::string o(1, tirnak);
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (ch == '\\') o += "\\\\";
        else if (ch == tirnak) { o += '\\'; o += ch; }
        else if (ch == '\n') o += "\\n";
        else if (ch == '\r') o += "\\r";
        else if (ch == '\t') o += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            o += "\\x";
            o += hex[c >> 4];
            o += hex[c & 15];
        } else o += ch;
    }
    o += tirnak;
    return o;
}

void denetle(std::initializer_list<Adli> girdiler, bool sifirdan_buyuk) {
    for (const Adli& g : girdiler) {
        const Deger& d = g.deger;
        bool yanlis = !d.sayi_mi() || !std::isfinite(d.sayi()) || (sifirdan_buyuk && !(d.sayi() > 0));
        if (yanlis)
            throw GirdiHatasi(g.ad + (sifirdan_buyuk ? " sıfırdan büyük bir sayı olmalı (verilen: "
                                                     : " bir sayı olmalı (verilen: ") +
                              d.literal() + ").");
    }
}

}  // namespace

double Deger::sayi() const {
    if (auto* i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    return std::get<double>(v_);
}

bool Deger::dogru() const {
    return std::visit(
        [](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return false;
            else if constexpr (std::is_same_v<T, bool>) return x;
            else if constexpr (std::is_same_v<T, int64_t>) return x != 0;
            else if constexpr (std::is_same_v<T, double>) return x != 0.0;
            else return !x.empty();
        },
        v_);
}

std::string Deger::literal() const {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return "None";
            else if constexpr (std::is_same_v<T, bool>) return x ? "True" : "False";
            else if constexpr (std::is_same_v<T, int64_t>) return std::to_string(x);
            else if constexpr (std::is_same_v<T, double>) return tesmar_ortak::sayi::repr(x);
            else if constexpr (std::is_same_v<T, std::string>) return metin_literal(x);
            else {
                std::string o = "[";
                for (size_t i = 0; i < x.size(); ++i) {
                    if (i) o += ", ";
                    o += x[i].literal();
                }
                return o + "]";
            }
        },
        v_);
}

void Argumanlar::koy(const std::string& ad, Deger deger) {
    for (Adli& a : liste_)
        if (a.ad == ad) { a.deger = std::move(deger); return; }
    ekle(ad, std::move(deger));
}

void Argumanlar::sil(const std::string& ad) {
    std::erase_if(liste_, [&](const Adli& a) { return a.ad == ad; });
}

namespace {

// Every number in `d` (lists included) finite and of a usual magnitude.
void olagan_sayilar(std::string_view hesap, const std::string& ad, const Deger& d) {
    if (d.liste_mi()) {
        for (const Deger& e : d.liste()) olagan_sayilar(hesap, ad, e);
        return;
    }
    if (!d.sayi_mi()) return;
    const double x = std::abs(d.sayi());
    if (std::isfinite(x) && x <= EN_BUYUK_GIRDI && (x == 0 || x >= EN_KUCUK_GIRDI)) return;
    throw GirdiHatasi(std::string(hesap) + " hesabında " + Deger(ad).literal() +
                      " olağan büyüklükte değil (verilen: " + d.literal() +
                      "); büyüklüğü 1e-12 ile 1e12 arasında ya da 0 olmalı.");
}

}  // namespace

int64_t tama(double x, const std::string& mesaj, double en_cok) {
    const double t = std::floor(x);
    if (!(std::abs(t) <= en_cok)) throw GirdiHatasi(mesaj);
    return static_cast<int64_t>(t);
}

ArgumanOkuyucu::ArgumanOkuyucu(std::string_view hesap, const Argumanlar& a, std::vector<Parametre> parametreler)
    : parametreler_(std::move(parametreler)) {
    degerler_.resize(parametreler_.size());
    std::vector<bool> verilen(parametreler_.size(), false);
    auto adlar = [&] {
        std::vector<std::string> l;
        for (const Parametre& p : parametreler_) l.push_back(p.ad);
        return anahtar_listesi(l);
    };
    for (const Adli& g : a.liste()) {
        auto it = std::find_if(parametreler_.begin(), parametreler_.end(),
                               [&](const Parametre& p) { return p.ad == g.ad; });
        if (it == parametreler_.end())
            throw GirdiHatasi(std::string(hesap) + " hesabında " + Deger(g.ad).literal() +
                              " adlı girdi tanınmıyor (" + adlar() + ").");
        size_t i = static_cast<size_t>(it - parametreler_.begin());
        if (verilen[i])
            throw GirdiHatasi(std::string(hesap) + " hesabında " + Deger(g.ad).literal() +
                              " adlı girdi iki kez verildi.");
        verilen[i] = true;
        degerler_[i] = g.deger;
    }
    for (const Adli& g : a.liste()) olagan_sayilar(hesap, g.ad, g.deger);
    for (size_t i = 0; i < parametreler_.size(); ++i) {
        if (!verilen[i]) {
            if (parametreler_[i].gerekli)
                throw GirdiHatasi(std::string(hesap) + " hesabında " + Deger(parametreler_[i].ad).literal() +
                                  " adlı girdi verilmeli.");
            degerler_[i] = parametreler_[i].varsayilan;
        }
    }
}

const Deger& ArgumanOkuyucu::operator[](std::string_view ad) const {
    for (size_t i = 0; i < parametreler_.size(); ++i)
        if (parametreler_[i].ad == ad) return degerler_[i];
    throw std::logic_error("bilinmeyen parametre: " + std::string(ad));
}

const Deger* Degerler::bul(std::string_view anahtar) const {
    for (const auto& [k, v] : liste_)
        if (k == anahtar) return &v;
    return nullptr;
}

const Deger& Degerler::at(std::string_view anahtar) const {
    if (const Deger* d = bul(anahtar)) return *d;
    throw std::out_of_range(std::string(anahtar));
}

void Degerler::koy(const std::string& anahtar, Deger deger) {
    for (auto& [k, v] : liste_)
        if (k == anahtar) { v = std::move(deger); return; }
    liste_.emplace_back(anahtar, std::move(deger));
}

void Sonuc::ekle(const std::string& anahtar, const std::string& ad, Deger deger, const std::string& birim) {
    // Inputs are bounded, so this guards only against a formula's own edge;
    // an infinite or undefined number is never shown as a result.
    if (deger.gercek_mi() && !std::isfinite(deger.sayi()))
        throw GirdiHatasi(ad + " hesaplanamadı (" + deger.literal() + "); girdilerin büyüklüğünü denetleyin.");
    degerler.koy(anahtar, deger);
    satirlar.push_back({anahtar, ad, std::move(deger), birim});
}

std::string ondalik_virgul(const std::string& metin) {
    std::vector<Kod> k = coz(metin);
    std::string o = metin;
    for (size_t i = 1; i + 1 < k.size(); ++i)
        if (k[i].c == U'.' && ondalik_rakam(k[i - 1].c) && ondalik_rakam(k[i + 1].c)) o[k[i].bas] = ',';
    return o;
}

void Sonuc::uyar(const std::string& kod, const std::string& metin) {
    uyarilar.push_back({kod, ondalik_virgul(metin)});
}

std::vector<std::string> Sonuc::kodlar() const {
    std::vector<std::string> l;
    for (const Uyari& u : uyarilar) l.push_back(u.kod);
    return l;
}

void pozitif(std::initializer_list<Adli> girdiler) { denetle(girdiler, true); }
void sayi(std::initializer_list<Adli> girdiler) { denetle(girdiler, false); }

std::string anahtar_listesi(const std::vector<std::string>& anahtarlar) {
    std::string o;
    for (size_t i = 0; i < anahtarlar.size(); ++i) {
        if (i) o += ", ";
        o += anahtarlar[i];
    }
    return o;
}

}  // namespace tesmar_ortak::hesap::temel
