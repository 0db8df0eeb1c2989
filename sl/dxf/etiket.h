// DXF tags: compact storage, group-code value types, number text and code pages.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sl/dxf/temel.h"

namespace sl::dxf {

// Value type of a group code, from the DXF reference's code ranges.
enum class KodTipi : uint8_t { Metin, Tam, Ondalik, Kulp, Ikili };

namespace kodlar_ {
constexpr KodTipi tip_hesapla(int k) {
    if (k <= 9) return k == 5 ? KodTipi::Kulp : KodTipi::Metin;
    if (k <= 59) return KodTipi::Ondalik;
    if (k <= 79) return KodTipi::Tam;
    if (k >= 90 && k <= 99) return KodTipi::Tam;
    if (k == 105) return KodTipi::Kulp;
    if (k >= 110 && k <= 149) return KodTipi::Ondalik;
    if (k >= 160 && k <= 179) return KodTipi::Tam;
    if (k >= 210 && k <= 239) return KodTipi::Ondalik;
    if (k >= 270 && k <= 299) return KodTipi::Tam;
    if (k >= 310 && k <= 319) return KodTipi::Ikili;
    if (k >= 320 && k <= 369) return KodTipi::Kulp;
    if (k >= 370 && k <= 389) return KodTipi::Tam;
    if (k >= 390 && k <= 399) return KodTipi::Kulp;
    if (k >= 400 && k <= 409) return KodTipi::Tam;
    if (k >= 420 && k <= 429) return KodTipi::Tam;
    if (k >= 440 && k <= 459) return KodTipi::Tam;
    if (k >= 460 && k <= 469) return KodTipi::Ondalik;
    if (k >= 480 && k <= 481) return KodTipi::Kulp;
    if (k >= 1010 && k <= 1059) return KodTipi::Ondalik;
    if (k >= 1060 && k <= 1071) return KodTipi::Tam;
    if (k == 1004) return KodTipi::Ikili;
    if (k == 1005) return KodTipi::Kulp;
    return KodTipi::Metin;
}
// Every code above the table is text; every tag is looked up here.
inline constexpr int SON = 1072;
struct Tablo {
    KodTipi tip[SON];
    bool nokta[SON];
};
inline constexpr Tablo TABLO = [] {
    Tablo t{};
    for (int k = 0; k < SON; ++k) {
        t.tip[k] = tip_hesapla(k);
        t.nokta[k] = (k >= 10 && k <= 18) || (k >= 110 && k <= 112) || (k >= 1010 && k <= 1013);
    }
    return t;
}();
}  // namespace kodlar_

inline KodTipi kod_tipi(int kod) {
    return static_cast<unsigned>(kod) < kodlar_::SON ? kodlar_::TABLO.tip[kod] : KodTipi::Metin;
}
// Codes 10..18, 110..112, 1010..1013: x of a point whose y/z follow at +10/+20.
inline bool nokta_kodu_mu(int kod) {
    return static_cast<unsigned>(kod) < kodlar_::SON && kodlar_::TABLO.nokta[kod];
}

// One tag: group code plus where its value text lies in the owner's text
// (UTF-8). A value of 65535 bytes or more has uzun == UZUN_DEGER and its
// length in the 4 bytes before its text.
struct Etiket {
    int16_t kod;
    uint16_t uzun;
    uint32_t bas;
};

// The tags of one entity: one block of memory holds the tag array and then
// the value texts (no heap object per tag, one allocation per entity).
class EtiketListesi {
public:
    EtiketListesi() = default;
    EtiketListesi(const EtiketListesi& o);
    EtiketListesi(EtiketListesi&& o) noexcept { takas(o); }
    EtiketListesi& operator=(const EtiketListesi& o);
    EtiketListesi& operator=(EtiketListesi&& o) noexcept {
        EtiketListesi g(std::move(o)); takas(g);
        return *this;
    }
    ~EtiketListesi() { std::free(p_); }
    void takas(EtiketListesi& o) noexcept;

    size_t boyut() const { return n_; }
    bool bos() const { return n_ == 0; }
    int kod(size_t i) const { return e_()[i].kod; }
    std::string_view deger(size_t i) const {
        const Etiket& e = e_()[i];
        const char* m = metin_() + e.bas;
        if (e.uzun != UZUN_DEGER) return {m, e.uzun};
        uint32_t n;
        std::memcpy(&n, m, 4);
        return {m + 4, n};
    }
    void ekle(int kod, std::string_view deger) {
        // The usual case, inline: room at hand and text from elsewhere.
        if (n_ < ekap_ && deger.size() < UZUN_DEGER && mkap_ - m_ >= deger.size() &&
            (deger.data() < p_ || deger.data() >= p_ + bellek())) {
            e_()[n_++] = Etiket{static_cast<int16_t>(kod), static_cast<uint16_t>(deger.size()), m_};
            if (!deger.empty()) std::memcpy(metin_() + m_, deger.data(), deger.size());
            m_ += static_cast<uint32_t>(deger.size());
            isaretle_(kod);
            return;
        }
        ekle_(kod, deger);
    }
    void araya(size_t i, int kod, std::string_view deger);
    void degistir(size_t i, std::string_view deger);
    void kod_degistir(size_t i, int kod) {
        e_()[i].kod = static_cast<int16_t>(kod);
        isaretle_(kod);
    }
    void sil(size_t i, size_t n = 1);
    void temizle() {
        n_ = m_ = cop_ = 0;
        kodlar_ = 0;
    }
    void ayir(size_t etiket, size_t karakter) {
        yer_ac_(etiket > n_ ? etiket - n_ : 0, karakter > m_ ? karakter - m_ : 0);
    }
    // First index >= bas with this code, or npos.
    size_t bul(int kod, size_t bas = 0, size_t son = SIZE_MAX) const;
    // Drops text no tag refers to any more (after many edits).
    void sikistir();
    size_t bellek() const { return size_t{ekap_} * sizeof(Etiket) + mkap_; }
    // False when no tag has this code (true may also mean "perhaps").
    bool olabilir(int kod) const { return kodlar_ & bit_(kod); }
    static constexpr size_t npos = SIZE_MAX;

private:
    static constexpr uint16_t UZUN_DEGER = 0xFFFF;
    Etiket* e_() { return reinterpret_cast<Etiket*>(p_); }
    const Etiket* e_() const { return reinterpret_cast<const Etiket*>(p_); }
    char* metin_() { return p_ + size_t{ekap_} * sizeof(Etiket); }
    const char* metin_() const { return p_ + size_t{ekap_} * sizeof(Etiket); }
    // Room for `etiket` more tags and `karakter` more text bytes (just that
    // much when `tam`, else with room to grow).
    void yer_ac_(size_t etiket, size_t karakter, bool tam = false);
    void ekle_(int kod, std::string_view deger);
    // Puts the value at the end of the text; the tag for it.
    Etiket yaz_(int kod, std::string_view deger);
    size_t kapladigi_(const Etiket& e) const { return e.uzun == UZUN_DEGER ? deger_boyu_(e) + 4 : e.uzun; }
    size_t deger_boyu_(const Etiket& e) const {
        uint32_t n;
        std::memcpy(&n, metin_() + e.bas, 4);
        return n;
    }
    // Compacts the text when more than half of it is text no tag uses.
    void cop_ekle_(size_t n) {
        cop_ += static_cast<uint32_t>(n);
        if (m_ > 1024 && size_t{cop_} * 2 > m_) sikistir();
    }

    // One bit for each code added (codes share bits; removing leaves them
    // set): a search for a code no tag has ends without a walk.
    static uint64_t bit_(int kod) { return uint64_t{1} << ((static_cast<unsigned>(kod) ^ (static_cast<unsigned>(kod) >> 6)) & 63); }
    void isaretle_(int kod) { kodlar_ |= bit_(kod); }

    char* p_ = nullptr;             // [ekap_ tags][mkap_ text bytes]
    uint32_t n_ = 0, ekap_ = 0;     // tags, room for tags
    uint32_t m_ = 0, mkap_ = 0;     // text bytes, room for them
    uint32_t cop_ = 0;              // text bytes no tag uses
    uint64_t kodlar_ = 0;
};

// A free-standing tag with its own text (XDATA, XRECORD content, header values).
struct HamEtiket {
    int kod;
    std::string deger;
    bool operator==(const HamEtiket&) const = default;
};

// ---------------------------------------------------------------- numbers
// Shortest text that reads back to the same double (10.0 → "10.0").
std::string sayi_metni(double x);
void sayi_ekle(std::string& hedef, double x);
std::optional<double> sayi_oku(std::string_view s);    // DXF real (surrounding blanks allowed)
std::optional<int64_t> tam_oku(std::string_view s);    // DXF integer (surrounding blanks allowed)
std::optional<uint64_t> kulp_oku(std::string_view s);  // hexadecimal handle
std::string kulp_metni(uint64_t kulp);                 // upper-case hex, "0" for none
std::string_view kulp_yaz(char (&b)[16], uint64_t kulp);  // the same, into b (no string made)

// ---------------------------------------------------------------- text
// Code page of $DWGCODEPAGE ("ANSI_1254") → internal name ("cp1254"); unknown → "cp1252".
std::string kod_sayfasi_adi(std::string_view dwgcodepage);
// Internal name ("cp1254") → $DWGCODEPAGE value ("ANSI_1254").
std::string dwg_kod_sayfasi(std::string_view ad);
bool kod_sayfasi_bilinir(std::string_view ad);
// Decodes bytes of a single-byte code page into UTF-8 (appended to hedef).
void kod_sayfasindan(std::string& hedef, std::string_view bayt, std::string_view kod_sayfasi);
// Encodes UTF-8 into the code page; characters outside it become "\U+XXXX".
void kod_sayfasina(std::string& hedef, std::string_view utf8, std::string_view kod_sayfasi);
// True when every character of utf8 exists in the code page.
bool kod_sayfasinda_var(std::string_view utf8, std::string_view kod_sayfasi);
// Replaces "\U+XXXX" escapes with the characters (decode_dxf_unicode).
std::string unicode_coz(std::string_view s);
// True when the text is valid UTF-8.
bool gecerli_utf8(std::string_view s);
// Plain ASCII without line breaks (CR or LF): a value read or written as it stands.
bool duz_ascii(std::string_view s);
void utf8_ekle(std::string& hedef, uint32_t kp);
// Longest value of a text group (2049 bytes) and of an XDATA string (code 1000, 255 bytes).
inline constexpr size_t METIN_SINIRI = 2049;
inline constexpr size_t XDATA_METIN_SINIRI = 255;
// Free text made fit for one group value: control characters (line breaks
// among them) become blanks, and the text is cut at a character boundary so
// that it holds at most `sinir` bytes of UTF-8.
std::string grup_metni(std::string_view metin, size_t sinir = METIN_SINIRI);
// Lower case with Python's str.lower() rules for Latin letters (not Turkish
// locale: "I" → "i", "İ" → "i̇"). Used for case-insensitive table lookup.
std::string kucuk_harf(std::string_view s);

}  // namespace sl::dxf
