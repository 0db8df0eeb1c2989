// Transactions, undo and redo. A snapshot is one byte string: the tag "m"
// followed by a zlib stream (level 1) of the 16 data fields in order, in a
// compact binary form of their own (tag byte per value); id tables are a count
// followed by (id, record) pairs.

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
constexpr std::size_t PARCA_KAYDI = 256;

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
    void tablo(const KimlikTablosu& t) {
        yer(16);
        varint(t.size());
        std::size_t i = 0;
        for (const auto& [kimlik, kayit] : t) {
            if (i++ % PARCA_KAYDI == 0) bolum();
            tamsayi(kimlik);
            deger(kayit);
        }
    }
    void tamsayi(std::int64_t n) {
        yer(10);
        zigzag(n);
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

// Pieces of the last snapshot: their bytes, compressed form and checksum.
struct AnlikOnbellegi {
    struct Parca {
        std::string ham;
        std::string sikisik;
        uLong adler = 1;
    };
    std::vector<Parca> parcalar;
};

namespace {

// One zlib stream (level 1) of `ham`, built from pieces that are each
// compressed on their own and end on a byte boundary (a full flush), so a
// piece whose bytes equal those of the same piece last time is taken from the
// cache instead of being compressed again.
std::string sikistir(const std::string& ham, const std::vector<std::size_t>& sinirlar,
                     AnlikOnbellegi& onbellek) {
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("anlık sıkıştırılamadı");
    struct Son {
        z_stream& z;
        ~Son() { deflateEnd(&z); }
    } son{z};
    auto sikistir_parca = [&](std::string_view girdi, int bitis) {
        if (deflateReset(&z) != Z_OK) throw std::runtime_error("anlık sıkıştırılamadı");
        std::string cikti(deflateBound(&z, static_cast<uLong>(girdi.size())) + 16, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.data()));
        z.avail_in = static_cast<uInt>(girdi.size());
        z.next_out = reinterpret_cast<Bytef*>(cikti.data());
        z.avail_out = static_cast<uInt>(cikti.size());
        const int sonuc = deflate(&z, bitis);
        if ((bitis == Z_FINISH && sonuc != Z_STREAM_END) || (bitis != Z_FINISH && sonuc != Z_OK) ||
            z.avail_in != 0)
            throw std::runtime_error("anlık sıkıştırılamadı");
        cikti.resize(cikti.size() - z.avail_out);
        return cikti;
    };

    std::string cikti;
    cikti.reserve(ham.size() / 4 + 64);
    cikti.push_back(KOMPAKT);
    cikti.push_back(static_cast<char>(0x78));  // zlib header: deflate, 32K window,
    cikti.push_back(static_cast<char>(0x01));  // fastest level
    uLong adler = adler32(0L, Z_NULL, 0);
    std::vector<AnlikOnbellegi::Parca> yeni;
    yeni.reserve(sinirlar.size());
    for (std::size_t i = 0; i < sinirlar.size(); ++i) {
        const std::size_t bas = sinirlar[i];
        const std::size_t bit = i + 1 < sinirlar.size() ? sinirlar[i + 1] : ham.size();
        const std::string_view parca(ham.data() + bas, bit - bas);
        AnlikOnbellegi::Parca p;
        if (i < onbellek.parcalar.size() && onbellek.parcalar[i].ham == parca) {
            p = std::move(onbellek.parcalar[i]);
        } else {
            p.ham.assign(parca);
            if (!parca.empty()) p.sikisik = sikistir_parca(parca, Z_FULL_FLUSH);
            p.adler = adler32(1L, reinterpret_cast<const Bytef*>(parca.data()), static_cast<uInt>(parca.size()));
        }
        cikti += p.sikisik;
        adler = adler32_combine(adler, p.adler, static_cast<z_off_t>(parca.size()));
        yeni.push_back(std::move(p));
    }
    cikti += sikistir_parca({}, Z_FINISH);  // the final, empty block
    for (int k = 3; k >= 0; --k) cikti.push_back(static_cast<char>((adler >> (8 * k)) & 0xff));
    onbellek.parcalar = std::move(yeni);
    cikti.shrink_to_fit();
    return cikti;
}

std::string anlik_ac(const std::string& anlik) {
    if (anlik.empty() || anlik[0] != KOMPAKT) throw std::runtime_error("anlık bozuk");
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("anlık açılamadı");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(anlik.data() + 1));
    z.avail_in = static_cast<uInt>(anlik.size() - 1);
    std::string ham;
    ham.resize(anlik.size() * 4 + 1024);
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

}  // namespace

std::string Proje::_anlik() const {
    Yazici y(anlik_boyu_);
    y.bolum();
    y.metin(ad);
    y.bolum();
    y.deger(antet);
    y.bolum();
    y.deger(sayfalar);
    y.bolum();
    y.deger(cihazlar);
    y.bolum();
    y.tablo(semboller);
    y.bolum();
    y.tablo(noktalar);
    y.bolum();
    y.tablo(teller);
    y.bolum();
    y.tablo(pano);
    y.bolum();
    y.deger(kablolar);
    y.bolum();
    y.metin(numara_kurali);
    y.bolum();
    y.deger(plc);
    y.bolum();
    y.metin(plc_adres_duzeni);
    y.bolum();
    y.deger(tel_malzemesi);
    y.bolum();
    y.deger(metraj);
    y.bolum();
    y.deger(besleme);
    y.bolum();
    y.tamsayi(_sonraki);
    const std::string ham = y.bitir();
    anlik_boyu_ = ham.size() + ham.size() / 8;
    if (!anlik_onbellegi_) anlik_onbellegi_ = std::make_shared<AnlikOnbellegi>();
    return sikistir(ham, y.sinirlar, *anlik_onbellegi_);
}

void Proje::_anliga_don(const std::string& anlik) {
    _tel_dizini.reset();
    const std::string ham = anlik_ac(anlik);
    Okuyucu o(ham);
    // Read everything first so a damaged snapshot changes nothing.
    o.bolum();
    QString y_ad = o.metin();
    o.bolum();
    Deger y_antet = o.deger();
    o.bolum();
    Deger y_sayfalar = o.deger();
    o.bolum();
    Deger y_cihazlar = o.deger();
    o.bolum();
    KimlikTablosu y_semboller = o.tablo();
    o.bolum();
    KimlikTablosu y_noktalar = o.tablo();
    o.bolum();
    KimlikTablosu y_teller = o.tablo();
    o.bolum();
    KimlikTablosu y_pano = o.tablo();
    o.bolum();
    Deger y_kablolar = o.deger();
    o.bolum();
    QString y_kural = o.metin();
    o.bolum();
    Deger y_plc = o.deger();
    o.bolum();
    QString y_duzen = o.metin();
    o.bolum();
    Deger y_tel_malzemesi = o.deger();
    o.bolum();
    Deger y_metraj = o.deger();
    o.bolum();
    Deger y_besleme = o.deger();
    o.bolum();
    const std::int64_t y_sonraki = o.tamsayi();

    ad = std::move(y_ad);
    antet = std::move(y_antet);
    sayfalar = std::move(y_sayfalar);
    cihazlar = std::move(y_cihazlar);
    semboller = std::move(y_semboller);
    noktalar = std::move(y_noktalar);
    teller = std::move(y_teller);
    pano = std::move(y_pano);
    kablolar = std::move(y_kablolar);
    numara_kurali = std::move(y_kural);
    plc = std::move(y_plc);
    plc_adres_duzeni = std::move(y_duzen);
    tel_malzemesi = std::move(y_tel_malzemesi);
    metraj = std::move(y_metraj);
    besleme = std::move(y_besleme);
    _sonraki = y_sonraki;
}

std::optional<std::string> Proje::islemi_ac(const QString& ad_) {
    if (ad_ != QString::fromUtf8(TEL_CEK)) _tel_dizini.reset();
    if (_islem) return std::nullopt;
    std::string once = _anlik();  // a failure here leaves the transaction unopened
    _islem = ad_;
    return once;
}

void Proje::sahipsiz_kablolari_sil() {
    if (kablolar.empty()) return;
    // One pass over the wires; the names stay in the wire records meanwhile.
    std::unordered_set<std::string_view> adlar;
    adlar.reserve(kablolar.size() * 2 + 8);
    for (const auto& [kimlik, tel] : teller) {
        const Deger* kablo = nullptr;
        if (const auto* m = tel.get_ptr<const Deger::object_t*>())
            for (const auto& [k, v] : *m)
                if (k == "kablo") {
                    kablo = &v;
                    break;
                }
        if (!kablo) adlar.insert(std::string_view());
        else if (const auto* s = kablo->get_ptr<const std::string*>()) adlar.insert(*s);
    }
    std::vector<std::string> silinecek;
    for (const auto& [bmk, kayit] : kablolar.get_ref<const Deger::object_t&>())
        if (!adlar.count(bmk)) silinecek.push_back(bmk);
    for (const std::string& k : silinecek) kablolar.erase(k);
}

void Proje::islemi_kaydet(const QString& ad_, std::string once) {
    _islem.reset();
    _tel_dizini.reset();
    _geri.push_back(Adim{ad_, std::move(once)});
    while (_geri.size() > static_cast<std::size_t>(GECMIS)) _geri.pop_front();
    _ileri.clear();
    ++surum;
}

void Proje::islemi_boz(const std::string& once) {
    struct Son {
        Proje& p;
        ~Son() {
            p._islem.reset();
            p._tel_dizini.reset();
        }
    } son{*this};
    _anliga_don(once);
}

namespace {

// Moves the newest step of `kaynak` to `hedef`: `hedef` gets the data as they are
// now, the project gets the step's snapshot. A failure changes nothing.
std::optional<QString> adim_tasi(Proje& p, std::deque<Adim>& kaynak, std::deque<Adim>& hedef) {
    if (kaynak.empty()) return std::nullopt;
    std::string simdi = p._anlik();
    p._anliga_don(kaynak.back().anlik);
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
