// Transactions, undo and redo. A snapshot holds some of the 16 data fields:
// the tag "p", the set of fields held (bit i: field i of ANLIK_ALANLARI), the
// tables also given by their changed blocks (see below), then per field
// held, in order, the length and a zlib stream (level 1) of its compact
// binary form (tag byte per value); an id table is a count followed by
// (id, record) pairs.
//
// An undo step holds the small fields and only the id tables the step
// touched (the tables' change marks tell); untouched tables are as they were.
// The binary form of each table is kept between steps in blocks of
// KimlikTablosu::BLOK records, each with its compressed form, and only the
// blocks whose marks moved are written again. A step also gives a table it
// changed in few blocks by those blocks alone (with the table's token and
// mark after the step): undoing it while the table is still so takes the
// other records over instead of reading the whole table.

#include "dv/model.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <memory>
#include <unordered_set>
#include <stdexcept>

namespace dv::model {

namespace {

constexpr char KOMPAKT = 'm';

// Value tags of the compact form.
enum Etiket : unsigned char {
    BOS = 'n', DOGRU = 't', YANLIS = 'f',
    ARTI = 'p',      // non-negative integer, varint
    EKSI = 'e',      // negative integer, varint of -(n + 1)
    ISARETSIZ = 'u', // uint64 above int64
    ONDALIK = 'd',   // double, 8 bytes
    TAM_ONDALIK = 'D', // double holding a whole number: zigzag varint
    BOS_METIN = 'z', // ""
    METIN = 's',     // text: varint length + bytes
    TEKRAR = 'r',    // a short text met before: varint number
    DIZI = 'a', NESNE = 'o',
    GENIS = 'w',     // integer wider than 64 bits: varint length + its digits
};

// Object keys repeat in every record: the first time a key is met it is written
// out and numbered, later it is written as its number.
constexpr unsigned YENI_ANAHTAR = 0;  // followed by varint length + bytes
constexpr unsigned EN_COK_ANAHTAR = 2000;  // at most half of the writer's table
// Short texts (up to 8 bytes) are numbered in the order they are first written
// in full; a later one found in the writer's cache is written as its number.
constexpr std::size_t KISA = 8;
constexpr std::uint32_t EN_COK_KISA = 1u << 20;
// Records of an id table per piece of the snapshot.
constexpr std::size_t PARCA_KAYDI = KimlikTablosu::BLOK;

class Yazici {
public:
    explicit Yazici(std::size_t tahmin) {
        b_.resize(std::max<std::size_t>(tahmin, 4096));
        p_ = b_.data();
        son_ = p_ + b_.size();
    }

    // Starts a piece: a piece is compressed on its own, so numbering starts
    // afresh in it.
    void bolum() {
        sinirlar.push_back(static_cast<std::size_t>(p_ - b_.data()));
        anahtarlar_.clear();
        onbellek_.fill(0);
        std::fill(kisa_onbellek_.begin(), kisa_onbellek_.end(), Kisa{});
        kisa_sayisi_ = 0;
    }
    // Start offsets of the pieces.
    std::vector<std::size_t> sinirlar;

    // The bytes written.
    std::string bitir() {
        b_.resize(static_cast<std::size_t>(p_ - b_.data()));
        return std::move(b_);
    }

    void deger(const Deger& d) {
        yer(24);  // the fixed part of any value
        switch (d.type()) {
            case Deger::value_t::null: bayt(BOS); break;
            case Deger::value_t::boolean: bayt(d.get<bool>() ? DOGRU : YANLIS); break;
            case Deger::value_t::number_integer: {
                const auto n = d.get<std::int64_t>();
                if (n >= 0) {
                    bayt(ARTI);
                    varint(static_cast<std::uint64_t>(n));
                } else {
                    bayt(EKSI);
                    varint(static_cast<std::uint64_t>(-(n + 1)));
                }
                break;
            }
            case Deger::value_t::number_unsigned: {
                const auto n = d.get<std::uint64_t>();
                if (n <= static_cast<std::uint64_t>(INT64_MAX)) {
                    bayt(ARTI);
                    varint(n);
                } else {
                    bayt(ISARETSIZ);
                    ham(n);
                }
                break;
            }
            case Deger::value_t::number_float: {
                const double x = d.get<double>();
                // Grid coordinates are mostly whole millimetres.
                if (x == std::trunc(x) && std::fabs(x) < 9007199254740992.0 && !(x == 0 && std::signbit(x))) {
                    bayt(TAM_ONDALIK);
                    zigzag(static_cast<std::int64_t>(x));
                } else {
                    bayt(ONDALIK);
                    ham(x);
                }
                break;
            }
            case Deger::value_t::string: metin(d.get_ref<const std::string&>()); break;
            case Deger::value_t::array: {
                const auto& v = d.get_ref<const Deger::array_t&>();
                bayt(DIZI);
                varint(v.size());
                for (const Deger& o : v) deger(o);
                break;
            }
            case Deger::value_t::object: {
                const auto& m = d.get_ref<const Deger::object_t&>();
                bayt(NESNE);
                varint(m.size());
                for (const auto& [k, v] : m) {
                    anahtar(k);
                    deger(v);
                }
                break;
            }
            default:
                if (const auto* rakamlar = tesmar_ortak::json::genis_tamsayi_mi(d)) {
                    bayt(GENIS);
                    varint(rakamlar->size());
                    baytlar(std::string(rakamlar->begin(), rakamlar->end()));
                    break;
                }
                // Other binary and discarded values never belong in a project.
                throw std::runtime_error("anlık: düz veri olmayan değer");
        }
    }
    void metin(const QString& m) { metin(m.toStdString()); }
    void tamsayi(std::int64_t n) {
        yer(10);
        zigzag(n);
    }
    // Records [bas, bit) of a table: (id, record) pairs, as `Okuyucu::tablo`
    // reads them after the count.
    void kayitlar(const KimlikTablosu& t, std::size_t bas, std::size_t bit) {
        auto it = t.begin() + static_cast<std::ptrdiff_t>(bas);
        for (std::size_t i = bas; i < bit; ++i, ++it) {
            tamsayi(it->first);
            deger(it->second);
        }
    }

private:
    std::string b_;
    char* p_;
    char* son_;

    struct Kayitli {
        const std::string* metin;
        std::uint64_t paket;
    };
    std::vector<Kayitli> anahtarlar_;
    // Hash table of the numbered keys: slot → number (0: empty).
    std::array<std::uint16_t, 4096> onbellek_{};
    struct Kisa {
        std::uint64_t paket = 0;
        std::uint32_t no = 0;  // number + 1; 0: empty slot
        std::uint32_t boy = 0;
    };
    std::vector<Kisa> kisa_onbellek_ = std::vector<Kisa>(1024);
    std::uint32_t kisa_sayisi_ = 0;

    // Room for `n` more bytes; the writers below assume it.
    void yer(std::size_t n) {
        if (static_cast<std::size_t>(son_ - p_) >= n) return;
        const std::size_t dolu = static_cast<std::size_t>(p_ - b_.data());
        b_.resize(std::max(b_.size() * 2, dolu + n));
        p_ = b_.data() + dolu;
        son_ = b_.data() + b_.size();
    }
    void bayt(unsigned char c) { *p_++ = static_cast<char>(c); }
    template <class T>
    void ham(T x) {
        std::memcpy(p_, &x, sizeof(T));
        p_ += sizeof(T);
    }
    void zigzag(std::int64_t n) {
        varint((static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63));
    }
    void varint(std::uint64_t n) {
        while (n >= 0x80) {
            *p_++ = static_cast<char>((n & 0x7f) | 0x80);
            n >>= 7;
        }
        *p_++ = static_cast<char>(n);
    }
    void baytlar(const std::string& s) {
        yer(s.size());
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    void metin(const std::string& s) {
        if (s.empty()) {
            bayt(BOS_METIN);
            return;
        }
        if (s.size() <= KISA) {
            const std::uint64_t p = paket(s);
            const unsigned h = ozet(p, s.size()) & 1023u;
            Kisa& k = kisa_onbellek_[h];
            if (k.no && k.boy == s.size() && k.paket == p) {
                bayt(TEKRAR);
                varint(k.no - 1);
                return;
            }
            if (kisa_sayisi_ < EN_COK_KISA) k = Kisa{p, ++kisa_sayisi_, static_cast<std::uint32_t>(s.size())};
        }
        bayt(METIN);
        varint(s.size());
        baytlar(s);
    }
    // Keys of up to 8 bytes as one word (the short-string buffer holds 16 bytes,
    // so reading 8 is always within it), compared without memcmp.
    static std::uint64_t paket(const std::string& s) {
        std::uint64_t p = 0;
        if (s.capacity() >= 15) {
            std::memcpy(&p, s.data(), 8);
            if (s.size() < 8) p &= (std::uint64_t{1} << (8 * s.size())) - 1;
        } else {
            std::memcpy(&p, s.data(), s.size());
        }
        return p;
    }
    static unsigned ozet(std::uint64_t p, std::size_t boy) {
        p ^= boy * 0x9E3779B97F4A7C15ull;
        p *= 0xBF58476D1CE4E5B9ull;
        return static_cast<unsigned>(p >> 52);  // 12 bits
    }
    bool ayni(unsigned no, const std::string& s, std::uint64_t p) const {
        const Kayitli& k = anahtarlar_[no - 1];
        if (k.metin->size() != s.size()) return false;
        return s.size() <= 8 ? k.paket == p : *k.metin == s;
    }
    void anahtar(const std::string& s) {
        yer(16);
        const std::uint64_t p = s.size() <= 8 ? paket(s) : 0;
        unsigned i = ozet(s.size() <= 8 ? p : std::hash<std::string>{}(s), s.size());
        // Open addressing: a key always finds its own slot, so hot keys never
        // push each other out.
        for (;; i = (i + 1) & 4095u) {
            const unsigned no = onbellek_[i];
            if (!no) break;
            if (ayni(no, s, p)) {
                varint(no);
                return;
            }
        }
        varint(YENI_ANAHTAR);
        varint(s.size());
        baytlar(s);
        if (anahtarlar_.size() < EN_COK_ANAHTAR) {
            anahtarlar_.push_back(Kayitli{&s, p});
            onbellek_[i] = static_cast<std::uint16_t>(anahtarlar_.size());
        }
    }
};

class Okuyucu {
public:
    explicit Okuyucu(const std::string& v) : p_(v.data()), son_(v.data() + v.size()) {}

    Deger deger() {
        switch (bayt()) {
            case BOS: return Deger();
            case DOGRU: return Deger(true);
            case YANLIS: return Deger(false);
            case ARTI: return Deger(static_cast<std::int64_t>(varint()));
            case EKSI: return Deger(-static_cast<std::int64_t>(varint()) - 1);
            case ISARETSIZ: return Deger(ham<std::uint64_t>());
            case ONDALIK: return Deger(ham<double>());
            case TAM_ONDALIK: return Deger(static_cast<double>(zigzag()));
            case BOS_METIN: return Deger(Deger::value_t::string);
            case GENIS: return tesmar_ortak::json::genis_tamsayi(dizgi(varint()));
            case METIN: {
                std::string s = dizgi(varint());
                if (s.size() <= KISA && kisalar_.size() < EN_COK_KISA) kisalar_.push_back(s);
                return Deger(std::move(s));
            }
            case TEKRAR: {
                const auto no = varint();
                if (no >= kisalar_.size()) throw std::runtime_error("anlık bozuk");
                return Deger(kisalar_[no]);
            }
            case DIZI: {
                const auto n = varint();
                Deger d(Deger::value_t::array);
                auto& v = d.get_ref<Deger::array_t&>();
                v.reserve(n);
                for (std::uint64_t i = 0; i < n; ++i) v.push_back(deger());
                return d;
            }
            case NESNE: {
                const auto n = varint();
                Deger d(Deger::value_t::object);
                auto& m = d.get_ref<Deger::object_t&>();
                m.reserve(n);
                for (std::uint64_t i = 0; i < n; ++i) {
                    std::string k = anahtar();
                    // Keys come from a map: unique, so no search is needed.
                    m.emplace_back(std::move(k), deger());
                }
                return d;
            }
            default: throw std::runtime_error("anlık bozuk");
        }
    }
    QString metin() { return QString::fromStdString(deger().get<std::string>()); }
    // Same boundaries as the writer's pieces.
    void bolum() {
        anahtarlar_.clear();
        kisalar_.clear();
    }
    KimlikTablosu tablo() {
        const auto n = varint();
        KimlikTablosu t;
        for (std::uint64_t i = 0; i < n; ++i) {
            if (i % PARCA_KAYDI == 0) bolum();
            const auto kimlik = tamsayi();
            t.koy(kimlik, deger());
        }
        return t;
    }
    std::int64_t tamsayi() { return zigzag(); }

private:
    const char* p_;
    const char* son_;
    std::vector<std::string> anahtarlar_;
    std::vector<std::string> kisalar_;

    void gerek(std::size_t n) {
        if (static_cast<std::size_t>(son_ - p_) < n) throw std::runtime_error("anlık bozuk");
    }
    unsigned char bayt() {
        gerek(1);
        return static_cast<unsigned char>(*p_++);
    }
    template <class T>
    T ham() {
        gerek(sizeof(T));
        T x;
        std::memcpy(&x, p_, sizeof(T));
        p_ += sizeof(T);
        return x;
    }
    std::int64_t zigzag() {
        const std::uint64_t u = varint();
        return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
    }
    std::uint64_t varint() {
        std::uint64_t n = 0;
        for (int kayma = 0; kayma < 64; kayma += 7) {
            const unsigned char c = bayt();
            n |= static_cast<std::uint64_t>(c & 0x7f) << kayma;
            if (!(c & 0x80)) return n;
        }
        throw std::runtime_error("anlık bozuk");
    }
    std::string dizgi(std::size_t n) {
        gerek(n);
        std::string s(p_, n);
        p_ += n;
        return s;
    }
    std::string anahtar() {
        const auto no = varint();
        if (no == YENI_ANAHTAR) {
            std::string s = dizgi(varint());
            if (anahtarlar_.size() < EN_COK_ANAHTAR) anahtarlar_.push_back(s);
            return s;
        }
        if (no > anahtarlar_.size()) throw std::runtime_error("anlık bozuk");
        return anahtarlar_[no - 1];
    }
};

}  // namespace

// One piece of a snapshot: its bytes, and once made, its compressed form
// (ending on a byte boundary) and checksum.
struct AnlikParcasi {
    std::string ham;
    std::string sikisik;
    uLong adler = 1;
    bool hazir = false;
};

// The binary form of one id table, by blocks, as of the marks noted.
struct TabloGoruntusu {
    std::uint64_t nesil = 0;  // token of the table it shows; 0: none yet
    std::size_t adet = 0;
    std::vector<AnlikParcasi> bloklar;
    std::vector<std::uint64_t> isaretler;
};

struct AnlikOnbellegi {
    const Proje* sahip = nullptr;
    std::array<TabloGoruntusu, 4> tablolar;
    // Last compressed form of each small field: reused while its bytes stay.
    std::array<AnlikParcasi, 16> alanlar;
    // At the opening of the outermost transaction: the small fields' bytes
    // and each table's token and mark.
    std::array<std::string, 16> acik_alanlar;
    std::array<std::pair<std::uint64_t, std::uint64_t>, 4> acik_tablolar{};
    // Cable names each block of the wire table names, as of the block's mark.
    struct KabloAdlari {
        std::uint64_t isaret = ~std::uint64_t{0};
        std::vector<std::string> adlar;
    };
    std::uint64_t kablo_nesli = 0;
    std::vector<KabloAdlari> kablo_bloklari;
};

namespace {

// Places of the id tables among the 16 fields.
constexpr std::array<int, 4> TABLO_ALANLARI{4, 5, 6, 7};
constexpr std::uint32_t TUM_ALANLAR = 0xFFFF;
constexpr std::uint32_t TABLOLAR = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7);
constexpr char PARCALI = 'p';

int tablo_sirasi(int alan) {
    for (int i = 0; i < 4; ++i)
        if (TABLO_ALANLARI[static_cast<std::size_t>(i)] == alan) return i;
    return -1;
}

void sikistir_hazirla(AnlikParcasi& p, z_stream& z) {
    if (p.hazir) return;
    p.sikisik.clear();
    if (!p.ham.empty()) {
        if (deflateReset(&z) != Z_OK) throw std::runtime_error("anlık sıkıştırılamadı");
        p.sikisik.resize(deflateBound(&z, static_cast<uLong>(p.ham.size())) + 16);
        z.next_in = reinterpret_cast<Bytef*>(p.ham.data());
        z.avail_in = static_cast<uInt>(p.ham.size());
        z.next_out = reinterpret_cast<Bytef*>(p.sikisik.data());
        z.avail_out = static_cast<uInt>(p.sikisik.size());
        if (deflate(&z, Z_FULL_FLUSH) != Z_OK || z.avail_in != 0) throw std::runtime_error("anlık sıkıştırılamadı");
        p.sikisik.resize(p.sikisik.size() - z.avail_out);
    }
    p.adler = adler32(1L, reinterpret_cast<const Bytef*>(p.ham.data()), static_cast<uInt>(p.ham.size()));
    p.hazir = true;
}

// One zlib stream (level 1) of the pieces' bytes in order, each piece
// compressed on its own (kept compressed ones are taken as they are).
std::string sikistir(const std::vector<AnlikParcasi*>& parcalar) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("anlık sıkıştırılamadı");
    struct Son {
        z_stream& z;
        ~Son() { deflateEnd(&z); }
    } son{z};
    std::size_t boy = 16;
    for (AnlikParcasi* p : parcalar) {
        sikistir_hazirla(*p, z);
        boy += p->sikisik.size();
    }
    std::string cikti;
    cikti.reserve(boy);
    cikti.push_back(static_cast<char>(0x78));  // zlib header: deflate, 32K window,
    cikti.push_back(static_cast<char>(0x01));  // fastest level
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const AnlikParcasi* p : parcalar) {
        cikti += p->sikisik;
        adler = adler32_combine(adler, p->adler, static_cast<z_off_t>(p->ham.size()));
    }
    // The final, empty block.
    if (deflateReset(&z) != Z_OK) throw std::runtime_error("anlık sıkıştırılamadı");
    char son_blok[16];
    z.next_in = Z_NULL;
    z.avail_in = 0;
    z.next_out = reinterpret_cast<Bytef*>(son_blok);
    z.avail_out = sizeof son_blok;
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("anlık sıkıştırılamadı");
    cikti.append(son_blok, sizeof son_blok - z.avail_out);
    for (int k = 3; k >= 0; --k) cikti.push_back(static_cast<char>((adler >> (8 * k)) & 0xff));
    return cikti;
}

std::string ac(std::string_view sikisik, std::size_t tahmin) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("anlık açılamadı");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sikisik.data()));
    z.avail_in = static_cast<uInt>(sikisik.size());
    std::string ham;
    ham.resize(std::max<std::size_t>(tahmin, 1024));
    int sonuc = Z_OK;
    while (sonuc == Z_OK) {
        if (z.total_out == ham.size()) ham.resize(ham.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(ham.data() + z.total_out);
        z.avail_out = static_cast<uInt>(ham.size() - z.total_out);
        sonuc = inflate(&z, Z_NO_FLUSH);
        if (sonuc == Z_BUF_ERROR && z.avail_out == 0) sonuc = Z_OK;
    }
    const auto toplam = z.total_out;
    inflateEnd(&z);
    if (sonuc != Z_STREAM_END) throw std::runtime_error("anlık açılamadı");
    ham.resize(toplam);
    return ham;
}

void varint_yaz(std::string& s, std::uint64_t n) {
    while (n >= 0x80) {
        s.push_back(static_cast<char>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    s.push_back(static_cast<char>(n));
}

std::uint64_t varint_oku(std::string_view s, std::size_t& i) {
    std::uint64_t n = 0;
    for (int kayma = 0; kayma < 64; kayma += 7) {
        if (i >= s.size()) throw std::runtime_error("anlık bozuk");
        const auto c = static_cast<unsigned char>(s[i++]);
        n |= static_cast<std::uint64_t>(c & 0x7f) << kayma;
        if (!(c & 0x80)) return n;
    }
    throw std::runtime_error("anlık bozuk");
}

// The fields of a snapshot, read but not yet put in place.
struct AcikAnlik {
    std::uint32_t alanlar = 0;
    QString ad, numara_kurali, plc_adres_duzeni;
    Deger antet, sayfalar, cihazlar, kablolar, plc, tel_malzemesi, metraj, besleme;
    std::array<KimlikTablosu, 4> tablolar;
    std::int64_t sonraki = 0;
    // Tables given by the blocks the step changed, over the table as it is
    // now (which must be as the step left it).
    struct BlokFarki {
        bool var = false;
        std::size_t adet = 0;  // records before the step
        std::vector<std::pair<std::size_t, std::vector<KimlikTablosu::Oge>>> bloklar;
    };
    std::array<BlokFarki, 4> farklar;
};

}  // namespace

// ---- Snapshot of the fields ------------------------------------------------------------------

namespace {

const KimlikTablosu& tablo_alani(const Proje& p, int i) {
    switch (i) {
        case 0: return p.semboller;
        case 1: return p.noktalar;
        case 2: return p.teller;
        default: return p.pano;
    }
}

// Bytes of one small field.
std::string alan_ham(const Proje& p, int alan) {
    Yazici y(alan == 3 || alan == 2 ? 1 << 16 : 256);
    y.bolum();
    switch (alan) {
        case 0: y.metin(p.ad); break;
        case 1: y.deger(p.antet); break;
        case 2: y.deger(p.sayfalar); break;
        case 3: y.deger(p.cihazlar); break;
        case 8: y.deger(p.kablolar); break;
        case 9: y.metin(p.numara_kurali); break;
        case 10: y.deger(p.plc); break;
        case 11: y.metin(p.plc_adres_duzeni); break;
        case 12: y.deger(p.tel_malzemesi); break;
        case 13: y.deger(p.metraj); break;
        case 14: y.deger(p.besleme); break;
        case 15: y.tamsayi(p._sonraki); break;
        default: throw std::logic_error("anlık: tablo alanı");
    }
    return y.bitir();
}

// Brings the image of table `i` up to the table: blocks whose marks moved
// are written again.
void goruntu_guncelle(TabloGoruntusu& g, const KimlikTablosu& t) {
    if (g.nesil != t.nesil()) {
        g = TabloGoruntusu{};
        g.nesil = t.nesil();
    }
    const std::size_t n = t.size();
    const std::size_t bloklar = (n + KimlikTablosu::BLOK - 1) / KimlikTablosu::BLOK;
    g.bloklar.resize(bloklar);
    g.isaretler.resize(bloklar, ~std::uint64_t{0});
    for (std::size_t b = 0; b < bloklar; ++b) {
        const std::uint64_t isaret = t.blok_isareti(b);
        const std::size_t bas = b * KimlikTablosu::BLOK;
        const std::size_t bit = std::min(n, bas + KimlikTablosu::BLOK);
        // A block that ended early (the table was shorter) is written again too.
        if (g.isaretler[b] == isaret && (b + 1 < bloklar || g.adet == n)) continue;
        Yazici y(g.bloklar[b].ham.size() + 64);
        y.bolum();
        y.kayitlar(t, bas, bit);
        AnlikParcasi yeni;
        yeni.ham = y.bitir();
        if (yeni.ham != g.bloklar[b].ham) g.bloklar[b] = std::move(yeni);
        g.isaretler[b] = isaret;
    }
    g.adet = n;
}

}  // namespace

// Snapshot of the fields in `alanlar`: small fields as `kucukler` holds their
// bytes (none: as they are now), tables from their images.
static std::string anlik_yaz(AnlikOnbellegi& o, const Proje& p, std::uint32_t alanlar,
                             const std::array<std::string, 16>* kucukler, const std::string& farklar = {},
                             std::size_t fark_sayisi = 0) {
    std::string cikti(1, PARCALI);
    varint_yaz(cikti, alanlar);
    varint_yaz(cikti, fark_sayisi);
    cikti += farklar;
    for (int alan = 0; alan < 16; ++alan) {
        if (!(alanlar & (1u << alan))) continue;
        std::vector<AnlikParcasi*> parcalar;
        AnlikParcasi onek;
        if (const int ti = tablo_sirasi(alan); ti >= 0) {
            TabloGoruntusu& g = o.tablolar[static_cast<std::size_t>(ti)];
            varint_yaz(onek.ham, g.adet);
            parcalar.push_back(&onek);
            for (AnlikParcasi& b : g.bloklar) parcalar.push_back(&b);
        } else {
            AnlikParcasi& a = o.alanlar[static_cast<std::size_t>(alan)];
            std::string ham = kucukler ? (*kucukler)[static_cast<std::size_t>(alan)] : alan_ham(p, alan);
            if (!a.hazir || a.ham != ham) {
                a = AnlikParcasi{};
                a.ham = std::move(ham);
            }
            parcalar.push_back(&a);
        }
        const std::string akis = sikistir(parcalar);
        varint_yaz(cikti, akis.size());
        cikti += akis;
    }
    cikti.shrink_to_fit();
    return cikti;
}

// Reads a snapshot whole; nothing is put in place. With `p`, a table the
// snapshot also gives by its changed blocks is read so when `p`'s table is
// still as the step left it.
static AcikAnlik anlik_oku(const std::string& anlik, const Proje* p = nullptr) {
    if (anlik.empty() || anlik[0] != PARCALI) throw std::runtime_error("anlık bozuk");
    AcikAnlik a;
    std::size_t i = 1;
    const std::string_view v(anlik);
    a.alanlar = static_cast<std::uint32_t>(varint_oku(v, i));
    if (a.alanlar & ~TUM_ALANLAR) throw std::runtime_error("anlık bozuk");
    const std::uint64_t fark_sayisi = varint_oku(v, i);
    for (std::uint64_t f = 0; f < fark_sayisi; ++f) {
        const std::uint64_t ti = varint_oku(v, i);
        if (ti >= 4) throw std::runtime_error("anlık bozuk");
        const std::uint64_t nesil = varint_oku(v, i), isaret = varint_oku(v, i), adet = varint_oku(v, i);
        const std::uint64_t blok_sayisi = varint_oku(v, i);
        const KimlikTablosu* t = p ? &tablo_alani(*p, static_cast<int>(ti)) : nullptr;
        AcikAnlik::BlokFarki& fark = a.farklar[ti];
        fark.var = t && t->nesil() == nesil && t->isaret() == isaret;
        fark.adet = static_cast<std::size_t>(adet);
        for (std::uint64_t k = 0; k < blok_sayisi; ++k) {
            const std::uint64_t b = varint_oku(v, i);
            const std::uint64_t boy = varint_oku(v, i);
            if (boy > v.size() - i || b * KimlikTablosu::BLOK >= adet) throw std::runtime_error("anlık bozuk");
            if (fark.var) {
                const std::string ham = ac(v.substr(i, boy), boy * 4);
                Okuyucu o(ham);
                o.bolum();
                std::vector<KimlikTablosu::Oge> kayitlar;
                const std::size_t n = std::min<std::size_t>(KimlikTablosu::BLOK, adet - b * KimlikTablosu::BLOK);
                kayitlar.reserve(n);
                for (std::size_t r = 0; r < n; ++r) {
                    const std::int64_t kimlik = o.tamsayi();
                    kayitlar.emplace_back(kimlik, o.deger());
                }
                if (!fark.bloklar.empty() && fark.bloklar.back().first >= b) throw std::runtime_error("anlık bozuk");
                fark.bloklar.emplace_back(static_cast<std::size_t>(b), std::move(kayitlar));
            }
            i += boy;
        }
        if (fark.var && !(a.alanlar & (1u << TABLO_ALANLARI[ti]))) throw std::runtime_error("anlık bozuk");
        // The blocks taken over from the table must be there.
        for (std::size_t b = 0, k = 0; fark.var && b * KimlikTablosu::BLOK < adet; ++b) {
            if (k < fark.bloklar.size() && fark.bloklar[k].first == b) {
                ++k;
                continue;
            }
            if (std::min<std::uint64_t>(adet, (b + 1) * KimlikTablosu::BLOK) > t->size()) fark.var = false;
        }
    }
    for (int alan = 0; alan < 16; ++alan) {
        if (!(a.alanlar & (1u << alan))) continue;
        const std::uint64_t boy = varint_oku(v, i);
        if (boy > v.size() - i) throw std::runtime_error("anlık bozuk");
        if (const int ti = tablo_sirasi(alan); ti >= 0 && a.farklar[static_cast<std::size_t>(ti)].var) {
            i += boy;  // given by its blocks
            continue;
        }
        const std::string ham = ac(v.substr(i, boy), boy * 4);
        i += boy;
        Okuyucu o(ham);
        o.bolum();
        switch (alan) {
            case 0: a.ad = o.metin(); break;
            case 1: a.antet = o.deger(); break;
            case 2: a.sayfalar = o.deger(); break;
            case 3: a.cihazlar = o.deger(); break;
            case 8: a.kablolar = o.deger(); break;
            case 9: a.numara_kurali = o.metin(); break;
            case 10: a.plc = o.deger(); break;
            case 11: a.plc_adres_duzeni = o.metin(); break;
            case 12: a.tel_malzemesi = o.deger(); break;
            case 13: a.metraj = o.deger(); break;
            case 14: a.besleme = o.deger(); break;
            case 15: a.sonraki = o.tamsayi(); break;
            default: a.tablolar[static_cast<std::size_t>(tablo_sirasi(alan))] = o.tablo(); break;
        }
    }
    if (i != v.size()) throw std::runtime_error("anlık bozuk");
    return a;
}

// The table before the step: changed blocks as the step kept them, the
// others taken over from the table as it is now, in place.
static KimlikTablosu farktan(KimlikTablosu& simdi, AcikAnlik::BlokFarki& fark) {
    KimlikTablosu yeni;
    const std::size_t bloklar = (fark.adet + KimlikTablosu::BLOK - 1) / KimlikTablosu::BLOK;
    std::size_t k = 0;
    auto bas = simdi.begin();
    for (std::size_t b = 0; b < bloklar; ++b) {
        if (k < fark.bloklar.size() && fark.bloklar[k].first == b) {
            for (auto& [kimlik, kayit] : fark.bloklar[k].second) yeni.koy(kimlik, std::move(kayit));
            ++k;
            continue;
        }
        const std::size_t son = std::min(fark.adet, (b + 1) * KimlikTablosu::BLOK);
        for (std::size_t r = b * KimlikTablosu::BLOK; r < son; ++r) {
            auto& [kimlik, kayit] = *(bas + static_cast<std::ptrdiff_t>(r));
            yeni.koy(kimlik, std::move(kayit));
        }
    }
    return yeni;
}

static void yerine_koy(Proje& p, AcikAnlik& a) {
    for (int ti = 0; ti < 4; ++ti) {
        AcikAnlik::BlokFarki& fark = a.farklar[static_cast<std::size_t>(ti)];
        if (!fark.var) continue;
        KimlikTablosu& t = ti == 0 ? p.semboller : ti == 1 ? p.noktalar : ti == 2 ? p.teller : p.pano;
        a.tablolar[static_cast<std::size_t>(ti)] = farktan(t, fark);
    }
    const auto var = [&](int alan) { return (a.alanlar & (1u << alan)) != 0; };
    if (var(0)) p.ad = std::move(a.ad);
    if (var(1)) p.antet = std::move(a.antet);
    if (var(2)) p.sayfalar = std::move(a.sayfalar);
    if (var(3)) p.cihazlar = std::move(a.cihazlar);
    if (var(4)) p.semboller = std::move(a.tablolar[0]);
    if (var(5)) p.noktalar = std::move(a.tablolar[1]);
    if (var(6)) p.teller = std::move(a.tablolar[2]);
    if (var(7)) p.pano = std::move(a.tablolar[3]);
    if (var(8)) p.kablolar = std::move(a.kablolar);
    if (var(9)) p.numara_kurali = std::move(a.numara_kurali);
    if (var(10)) p.plc = std::move(a.plc);
    if (var(11)) p.plc_adres_duzeni = std::move(a.plc_adres_duzeni);
    if (var(12)) p.tel_malzemesi = std::move(a.tel_malzemesi);
    if (var(13)) p.metraj = std::move(a.metraj);
    if (var(14)) p.besleme = std::move(a.besleme);
    if (var(15)) p._sonraki = a.sonraki;
}

AnlikOnbellegi& Proje::anlik_onbellegi() const {
    // A copied project shares the pointer: it gets a cache of its own.
    if (!anlik_onbellegi_ || anlik_onbellegi_->sahip != this) {
        anlik_onbellegi_ = std::make_shared<AnlikOnbellegi>();
        anlik_onbellegi_->sahip = this;
    }
    return *anlik_onbellegi_;
}

std::string Proje::_anlik() const { return _anlik(TUM_ALANLAR); }

std::string Proje::_anlik(std::uint32_t alanlar) const {
    // Within a transaction the images show the state at its opening: a
    // snapshot of now is made apart.
    AnlikOnbellegi gecici;
    AnlikOnbellegi& o = _islem ? gecici : anlik_onbellegi();
    for (int i = 0; i < 4; ++i)
        if (alanlar & (1u << TABLO_ALANLARI[static_cast<std::size_t>(i)]))
            goruntu_guncelle(o.tablolar[static_cast<std::size_t>(i)], tablo_alani(*this, i));
    return anlik_yaz(o, *this, alanlar, nullptr);
}

void Proje::_anliga_don(const std::string& anlik) {
    // Read everything first so a damaged snapshot changes nothing.
    AcikAnlik a = anlik_oku(anlik);
    _tel_dizini.reset();
    yerine_koy(*this, a);
}

std::optional<std::string> Proje::islemi_ac(const QString& ad_) {
    if (ad_ != QString::fromUtf8(TEL_CEK)) _tel_dizini.reset();
    if (_islem) return std::nullopt;
    // The state at the opening: table images brought up to date (only blocks
    // changed since are written) and the small fields' bytes. A failure here
    // leaves the transaction unopened.
    AnlikOnbellegi& o = anlik_onbellegi();
    for (int i = 0; i < 4; ++i) {
        const KimlikTablosu& t = tablo_alani(*this, i);
        goruntu_guncelle(o.tablolar[static_cast<std::size_t>(i)], t);
        o.acik_tablolar[static_cast<std::size_t>(i)] = {t.nesil(), t.isaret()};
    }
    for (int alan = 0; alan < 16; ++alan)
        if (!(TABLOLAR & (1u << alan))) o.acik_alanlar[static_cast<std::size_t>(alan)] = alan_ham(*this, alan);
    _islem = ad_;
    return std::string(1, PARCALI);
}

// Fields the open transaction may have changed: the small ones and the
// tables whose marks moved.
std::uint32_t Proje::degisen_alanlar() const {
    std::uint32_t alanlar = TUM_ALANLAR & ~TABLOLAR;
    const AnlikOnbellegi& o = *anlik_onbellegi_;
    for (int i = 0; i < 4; ++i) {
        const KimlikTablosu& t = tablo_alani(*this, i);
        if (o.acik_tablolar[static_cast<std::size_t>(i)] != std::pair{t.nesil(), t.isaret()})
            alanlar |= 1u << TABLO_ALANLARI[static_cast<std::size_t>(i)];
    }
    return alanlar;
}

void Proje::sahipsiz_kablolari_sil() {
    if (kablolar.empty()) return;
    // The names the wires give, gathered by block; a block whose mark did
    // not move gives the names it gave last time.
    AnlikOnbellegi& o = anlik_onbellegi();
    const KimlikTablosu& t = teller;
    if (o.kablo_nesli != t.nesil()) {
        o.kablo_bloklari.clear();
        o.kablo_nesli = t.nesil();
    }
    const std::size_t bloklar = (t.size() + KimlikTablosu::BLOK - 1) / KimlikTablosu::BLOK;
    o.kablo_bloklari.resize(bloklar);
    std::unordered_set<std::string_view> adlar;
    adlar.reserve(kablolar.size() * 2 + 8);
    for (std::size_t b = 0; b < bloklar; ++b) {
        AnlikOnbellegi::KabloAdlari& kb = o.kablo_bloklari[b];
        if (const std::uint64_t isaret = t.blok_isareti(b); kb.isaret != isaret) {
            kb.adlar.clear();
            const std::size_t bas = b * KimlikTablosu::BLOK, bit = std::min(t.size(), bas + KimlikTablosu::BLOK);
            auto it = t.begin() + static_cast<std::ptrdiff_t>(bas);
            for (std::size_t i = bas; i < bit; ++i, ++it) {
                const Deger* kablo = nullptr;
                if (const auto* m = it->second.get_ptr<const Deger::object_t*>())
                    for (const auto& [k, v] : *m)
                        if (k == "kablo") {
                            kablo = &v;
                            break;
                        }
                // A wire without the member names the empty text.
                std::string ad;
                if (kablo) {
                    if (const auto* s = kablo->get_ptr<const std::string*>()) ad = *s;
                    else continue;
                }
                if (std::find(kb.adlar.begin(), kb.adlar.end(), ad) == kb.adlar.end()) kb.adlar.push_back(std::move(ad));
            }
            kb.isaret = isaret;
        }
        for (const std::string& ad : kb.adlar) adlar.insert(ad);
    }
    std::vector<std::string> silinecek;
    for (const auto& [bmk, kayit] : kablolar.get_ref<const Deger::object_t&>())
        if (!adlar.count(bmk)) silinecek.push_back(bmk);
    for (const std::string& k : silinecek) kablolar.erase(k);
}

void Proje::islemi_kaydet(const QString& ad_, std::string) {
    // The step: the touched fields as they were at the opening; a table not
    // replaced meanwhile also by its changed blocks alone, for a quick undo
    // while it stays as the step leaves it.
    AnlikOnbellegi& o = *anlik_onbellegi_;
    const std::uint32_t alanlar = degisen_alanlar();
    std::string farklar;
    std::size_t fark_sayisi = 0;
    for (int ti = 0; ti < 4; ++ti) {
        const KimlikTablosu& t = tablo_alani(*this, ti);
        const TabloGoruntusu& g = o.tablolar[static_cast<std::size_t>(ti)];
        if (!(alanlar & (1u << TABLO_ALANLARI[static_cast<std::size_t>(ti)])) || g.nesil != t.nesil()) continue;
        std::vector<std::size_t> degisen;
        for (std::size_t b = 0; b < g.bloklar.size(); ++b)
            if (t.blok_isareti(b) != g.isaretler[b]) degisen.push_back(b);
        // Worth it only when most blocks stayed.
        if (degisen.size() * 2 > g.bloklar.size() + 1) continue;
        varint_yaz(farklar, static_cast<std::uint64_t>(ti));
        varint_yaz(farklar, t.nesil());
        varint_yaz(farklar, t.isaret());
        varint_yaz(farklar, g.adet);
        varint_yaz(farklar, degisen.size());
        for (std::size_t b : degisen) {
            AnlikParcasi& blok = o.tablolar[static_cast<std::size_t>(ti)].bloklar[b];
            const std::string akis = sikistir({&blok});
            varint_yaz(farklar, b);
            varint_yaz(farklar, akis.size());
            farklar += akis;
        }
        ++fark_sayisi;
    }
    std::string adim = anlik_yaz(o, *this, alanlar, &o.acik_alanlar, farklar, fark_sayisi);
    _islem.reset();
    // After a wire step the wire index stays for the next one, noted as up
    // to date with the wires as they are now.
    if (ad_ == QString::fromUtf8(TEL_CEK) && _tel_dizini && _tel_dizini->teller == &teller &&
        _tel_dizini->teller_nesli == teller.nesil()) {
        _tel_dizini->teller_isareti = teller.isaret();
        _tel_dizini->numaralar.reset();
    } else {
        _tel_dizini.reset();
    }
    _geri.push_back(Adim{ad_, std::move(adim)});
    while (_geri.size() > static_cast<std::size_t>(GECMIS)) _geri.pop_front();
    _ileri.clear();
    ++surum;
}

void Proje::islemi_boz(const std::string&) {
    struct Son {
        Proje& p;
        ~Son() {
            p._islem.reset();
            p._tel_dizini.reset();
        }
    } son{*this};
    AnlikOnbellegi& o = *anlik_onbellegi_;
    std::string once = anlik_yaz(o, *this, degisen_alanlar(), &o.acik_alanlar);
    _anliga_don(once);
}

namespace {

// Moves the newest step of `kaynak` to `hedef`: `hedef` gets the step's fields
// as they are now, the project gets the step's snapshot. A failure changes
// nothing.
std::optional<QString> adim_tasi(Proje& p, std::deque<Adim>& kaynak, std::deque<Adim>& hedef) {
    if (kaynak.empty()) return std::nullopt;
    const std::string& eski = kaynak.back().anlik;
    std::size_t i = 1;
    if (eski.empty() || eski[0] != PARCALI) throw std::runtime_error("anlık bozuk");
    const auto alanlar = static_cast<std::uint32_t>(varint_oku(eski, i));
    // Read first: a damaged step changes nothing.
    AcikAnlik a = anlik_oku(eski, &p);
    std::string simdi = p._anlik(alanlar);
    p._tel_dizini.reset();
    yerine_koy(p, a);
    Adim adim = std::move(kaynak.back());
    kaynak.pop_back();
    hedef.push_back(Adim{adim.ad, std::move(simdi)});
    ++p.surum;
    return adim.ad;
}

}  // namespace

std::optional<QString> Proje::geri_al() { return adim_tasi(*this, _geri, _ileri); }

std::optional<QString> Proje::yinele() { return adim_tasi(*this, _ileri, _geri); }

std::size_t Proje::gecmis_boyutu() const {
    std::size_t toplam = 0;
    for (const Adim& a : _geri) toplam += a.anlik.capacity() + sizeof(Adim);
    for (const Adim& a : _ileri) toplam += a.anlik.capacity() + sizeof(Adim);
    return toplam;
}

}  // namespace dv::model
