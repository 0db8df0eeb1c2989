#include "dv/pdf_desen.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <charconv>
#include <stdexcept>

namespace dv::pdf_desen {

namespace {

// Limits of one search: far above what any real PDF needs, low enough that a
// crafted file fails at once instead of running for hours.
constexpr uint32_t ESLESME_SINIRI = 50'000'000;
constexpr uint32_t DERINLIK_SINIRI = 100'000;

struct JitYigini {
    pcre2_jit_stack* yigin = pcre2_jit_stack_create(64 * 1024, 8 * 1024 * 1024, nullptr);
    pcre2_match_context* baglam = [] {
        pcre2_match_context* b = pcre2_match_context_create(nullptr);
        pcre2_set_match_limit(b, ESLESME_SINIRI);
        pcre2_set_depth_limit(b, DERINLIK_SINIRI);
        return b;
    }();
    JitYigini() { pcre2_jit_stack_assign(baglam, nullptr, yigin); }
    ~JitYigini() {
        pcre2_match_context_free(baglam);
        pcre2_jit_stack_free(yigin);
    }
};

JitYigini& jit() {
    thread_local JitYigini j;
    return j;
}

}  // namespace

struct Desen::Ic {
    pcre2_code* kod = nullptr;
    ~Ic() { pcre2_code_free(kod); }
};

Desen::Desen(std::string_view desen, bool nokta_satir) : ic_(std::make_unique<Ic>()) {
    int hata = 0;
    PCRE2_SIZE yer = 0;
    ic_->kod = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(desen.data()), desen.size(),
                             nokta_satir ? PCRE2_DOTALL : 0, &hata, &yer, nullptr);
    if (!ic_->kod) throw std::logic_error("PDF deseni derlenemedi: " + std::string(desen));
    pcre2_jit_compile(ic_->kod, PCRE2_JIT_COMPLETE);  // falls back to the interpreter when JIT is missing
}

Desen::~Desen() = default;

std::optional<Eslesme> Desen::esle(std::string_view konu, std::size_t bas, bool capali) const {
    if (bas > konu.size()) return std::nullopt;
    pcre2_match_data* veri = pcre2_match_data_create_from_pattern(ic_->kod, nullptr);
    const int r = pcre2_match(ic_->kod, reinterpret_cast<PCRE2_SPTR>(konu.data()), konu.size(), bas,
                              capali ? PCRE2_ANCHORED : 0, veri, jit().baglam);
    if (r < 0) {
        pcre2_match_data_free(veri);
        if (r == PCRE2_ERROR_NOMATCH) return std::nullopt;
        throw PdfHatasi("PDF içeriği çözümlenemedi: dosya çok karmaşık ya da bozuk (arama sınırı aşıldı)");
    }
    Eslesme e;
    e.konu = konu;
    const uint32_t n = pcre2_get_ovector_count(veri);
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(veri);
    for (uint32_t i = 0; i < n; ++i) {
        if (ov[2 * i] == PCRE2_UNSET) e.gruplar.emplace_back(std::string_view::npos, std::string_view::npos);
        else e.gruplar.emplace_back(ov[2 * i], ov[2 * i + 1]);
    }
    pcre2_match_data_free(veri);
    return e;
}

std::optional<Eslesme> Desen::ara(std::string_view konu, std::size_t bas) const { return esle(konu, bas, false); }
std::optional<Eslesme> Desen::burada(std::string_view konu, std::size_t bas) const { return esle(konu, bas, true); }

std::size_t Desen::no(const char* ad) const {
    const int n = pcre2_substring_number_from_name(ic_->kod, reinterpret_cast<PCRE2_SPTR>(ad));
    if (n < 0) throw std::logic_error(std::string("PDF deseninde grup yok: ") + ad);
    return static_cast<std::size_t>(n);
}

Bayt onaltilik(std::string_view rakamlar) {
    std::string temiz;
    temiz.reserve(rakamlar.size());
    for (char c : rakamlar)
        if (!(c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')) temiz += c;
    if (temiz.size() % 2)
        throw PdfHatasi("PDF içeriği bozuk: onaltılık dizgede tek sayıda rakam var (" +
                        std::to_string(temiz.size()) + ")");
    Bayt sonuc;
    sonuc.reserve(temiz.size() / 2);
    auto deger = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
    };
    for (std::size_t i = 0; i < temiz.size(); i += 2)
        sonuc += static_cast<char>(deger(temiz[i]) * 16 + deger(temiz[i + 1]));
    return sonuc;
}

Bayt kacis_coz(std::string_view ham) {
    Bayt sonuc;
    sonuc.reserve(ham.size());
    for (std::size_t i = 0; i < ham.size();) {
        const char c = ham[i];
        if (c != '\\' || i + 1 == ham.size()) {
            sonuc += c;
            ++i;
            continue;
        }
        const char s = ham[i + 1];
        switch (s) {
        case 'n': sonuc += '\n'; i += 2; continue;
        case 'r': sonuc += '\r'; i += 2; continue;
        case 't': sonuc += '\t'; i += 2; continue;
        case 'b': sonuc += '\b'; i += 2; continue;
        case 'f': sonuc += '\f'; i += 2; continue;
        case '\r': i += (i + 2 < ham.size() && ham[i + 2] == '\n') ? 3 : 2; continue;
        case '\n': i += 2; continue;
        default: break;
        }
        if (s >= '0' && s <= '7') {
            unsigned v = 0;
            std::size_t j = i + 1;
            for (; j < ham.size() && j < i + 4 && ham[j] >= '0' && ham[j] <= '7'; ++j) v = v * 8 + unsigned(ham[j] - '0');
            sonuc += static_cast<char>(v & 0xFF);
            i = j;
            continue;
        }
        sonuc += s;
        i += 2;
    }
    return sonuc;
}

Bayt dosya_oku(const std::string& yol) {
    std::FILE* f = std::fopen(yol.c_str(), "rb");
    if (!f) throw std::system_error(errno, std::generic_category(), yol);
    Bayt veri;
    char tampon[1 << 16];
    for (;;) {
        const std::size_t n = std::fread(tampon, 1, sizeof tampon, f);
        veri.append(tampon, n);
        if (n < sizeof tampon) break;
    }
    const bool hata = std::ferror(f);
    const int kod = errno;
    std::fclose(f);
    if (hata) throw std::system_error(kod, std::generic_category(), yol);
    return veri;
}

double ondalik(std::string_view metin) {
    // Python float() of a run of digits and points with an optional minus sign.
    std::string_view s = metin;
    const bool eksi = !s.empty() && s.front() == '-';
    if (eksi) s.remove_prefix(1);
    const auto nokta = s.find('.');
    const bool gecerli = !s.empty() && s.find('.', nokta == std::string_view::npos ? s.size() : nokta + 1) ==
                                           std::string_view::npos &&
                         s != ".";
    if (!gecerli) throw PdfHatasi("PDF içeriği bozuk: sayı okunamadı: " + std::string(metin.substr(0, 40)));
    double d = 0;
    std::string kopya(s);
    if (kopya.front() == '.') kopya.insert(kopya.begin(), '0');
    if (kopya.back() == '.') kopya.pop_back();
    const auto r = std::from_chars(kopya.data(), kopya.data() + kopya.size(), d);
    if (r.ec != std::errc() || r.ptr != kopya.data() + kopya.size())
        throw PdfHatasi("PDF içeriği bozuk: sayı okunamadı: " + std::string(metin.substr(0, 40)));
    return eksi ? -d : d;
}

}  // namespace dv::pdf_desen
