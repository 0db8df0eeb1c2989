// Reading pipeline: tag stream → (recovery) → typed loader → document.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <unordered_set>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {

struct Ham {
    int kod = 0;
    std::string_view deger;
    long satir = 0;
    // Known to be stored as it stands: a number of its code's kind in the
    // usual form, other values plain ASCII without carriage returns (false:
    // not known).
    bool sade = false;
};

std::string_view kirp(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string kisalt(std::string_view s) {
    std::string r(s.substr(0, 40));
    for (auto& c : r)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return r;
}

// A file read in blocks: only the block at hand is in memory, so the peak
// of a read is the document, not the document and the whole file.
class DosyaOkuyucu {
public:
    explicit DosyaOkuyucu(const std::filesystem::path& yol);
    ~DosyaOkuyucu() { ::close(fd_); }
    DosyaOkuyucu(const DosyaOkuyucu&) = delete;
    DosyaOkuyucu& operator=(const DosyaOkuyucu&) = delete;
    // The first bytes of the file (up to 64 KiB), for the checks made before reading.
    const std::string& bas() const { return bas_; }
    // Up to n bytes from the given place; 0 at the end.
    size_t oku(char* hedef, size_t n, off_t konum) const;
    // The whole file (for mending line ends).
    std::string hepsi() const;
    size_t boyut() const { return boyut_; }

private:
    int fd_ = -1;
    std::string yol_;
    std::string bas_;
    size_t boyut_ = 0;
};

DosyaOkuyucu::DosyaOkuyucu(const std::filesystem::path& yol) : yol_(yol.string()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(yol, ec)) throw DxfOkumaHatasi("Dosya bulunamadı ya da okunamıyor: " + yol_);
    fd_ = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw DxfOkumaHatasi("Dosya açılamadı: " + yol_);
    try {
        struct stat st {};
        if (::fstat(fd_, &st) == 0) boyut_ = static_cast<size_t>(st.st_size);
        bas_.resize(65536);
        bas_.resize(oku(bas_.data(), bas_.size(), 0));
    } catch (...) {
        ::close(fd_);
        throw;
    }
    posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

size_t DosyaOkuyucu::oku(char* hedef, size_t n, off_t konum) const {
    size_t alinan = 0;
    while (alinan < n) {
        const ssize_t r = ::pread(fd_, hedef + alinan, n - alinan, konum + static_cast<off_t>(alinan));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw DxfOkumaHatasi("Dosya okunamadı: " + yol_);
        if (r == 0) break;
        alinan += static_cast<size_t>(r);
    }
    return alinan;
}

std::string DosyaOkuyucu::hepsi() const {
    std::string s;
    for (off_t konum = 0;;) {
        const size_t eski = s.size();
        s.resize(eski + (1 << 20));
        const size_t n = oku(s.data() + eski, 1 << 20, konum);
        s.resize(eski + n);
        if (n == 0) return s;
        konum += static_cast<off_t>(n);
    }
}

// A code line in its usual form (blanks, then up to five digits, a minus
// before negative codes), read without the general number reader.
bool kod_coz(std::string_view s, int& kod) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const bool eksi = i < s.size() && s[i] == '-';
    if (eksi) ++i;
    const size_t bas = i;
    int x = 0;
    while (i < s.size() && i - bas < 5 && static_cast<unsigned>(s[i] - '0') <= 9) x = x * 10 + (s[i++] - '0');
    if (i == bas || i != s.size()) return false;
    x = eksi ? -x : x;
    if (x < -32768 || x > 32767) return false;
    kod = x;
    return true;
}

// The number without the blanks around it and its minus.
std::string_view sayi_govdesi(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    return s;
}

// An integer (minus, at most 18 digits) or a real in its usual form (minus,
// digits, point, digits; at most 64 characters, so never out of range), which
// tam_oku or sayi_oku surely take: checked without converting it.
bool sade_tam(std::string_view s) {
    s = sayi_govdesi(s);
    if (s.empty() || s.size() > 18) return false;
    for (char c : s)
        if (static_cast<unsigned>(c - '0') > 9) return false;
    return true;
}

bool sade_ondalik(std::string_view s) {
    s = sayi_govdesi(s);
    if (s.empty() || s.size() > 64) return false;
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned>(s[i] - '0') <= 9) ++i;
    if (i == 0) return false;
    if (i == s.size()) return true;
    if (s[i] != '.' || ++i == s.size()) return false;
    while (i < s.size() && static_cast<unsigned>(s[i] - '0') <= 9) ++i;
    return i == s.size();
}

// Reads (code, value) line pairs. The recovering mode skips a bad code line
// and goes on with the next line; strict mode throws.
class EtiketAkisi {
public:
    EtiketAkisi(std::string_view v, Denetim* d) : p_(v.data()), son_(v.data() + v.size()), d_(d) {}
    // From a file, starting at `bas`, in blocks of 256 KiB (they stay in the
    // cache; longer lines grow the block). The views a tag gives stay valid
    // until the next tag is asked for.
    EtiketAkisi(const DosyaOkuyucu* dosya, off_t bas, Denetim* d)
        : d_(d), dosya_(dosya), konum_(bas), tampon_(1 << 18), dosya_sonu_(false) {
        p_ = son_ = tampon_.data();
    }
    EtiketAkisi(EtiketAkisi&&) = default;
    EtiketAkisi& operator=(EtiketAkisi&&) = default;

    bool sonraki(Ham& t) {
        if (!dosya_sonu_) doldur_();
        if (hizli_(t)) return true;
        t.sade = false;
        while (true) {
            if (!dosya_sonu_) doldur_();
            std::string_view kod_s, deger;
            if (!satir_al(kod_s)) return false;
            const long ks = satir_;
            const char* geri = p_;
            const long geri_satir = satir_;
            if (!satir_al(deger)) {
                if (kirp(kod_s).empty()) return false;
                if (d_) {
                    d_->hatalar.push_back({"Dosya bir grup kodundan sonra bitiyor (değer eksik).", ks});
                    return false;
                }
                throw DxfYapiHatasi("Dosya " + std::to_string(ks) + ". satırda beklenmedik biçimde bitiyor.", ks);
            }
            if (int kod; kod_coz(kod_s, kod)) {
                t.kod = kod;
                t.deger = deger;
                t.satir = ks;
                return true;
            }
            auto k = tam_oku(kirp(kod_s));
            if (!k || *k < -32768 || *k > 32767) {
                if (d_) {
                    if (d_->hatalar.size() < 1000)
                        d_->hatalar.push_back({"Geçersiz grup kodu '" + kisalt(kod_s) + "' atlandı.", ks});
                    p_ = geri;
                    satir_ = geri_satir;
                    continue;
                }
                throw DxfYapiHatasi(std::to_string(ks) + ". satırda geçersiz grup kodu: '" + kisalt(kod_s) + "'.", ks);
            }
            t.kod = static_cast<int>(*k);
            t.deger = deger;
            t.satir = ks;
            return true;
        }
    }

private:
    // The usual tag: a code line of blanks and up to five digits (a minus
    // before negative codes) and a whole value line ahead. The value is
    // looked at for bytes that need decoding on the way. Anything else is
    // left to the general path, with nothing consumed.
    bool hizli_(Ham& t) {
        const char* p = p_;
        const char* const son = son_;
        while (p < son && *p == ' ') ++p;
        const bool eksi = p < son && *p == '-';
        if (eksi) ++p;
        const char* const rakam = p;
        int x = 0;
        while (p < son && p - rakam < 5 && static_cast<unsigned>(*p - '0') <= 9) x = x * 10 + (*p++ - '0');
        if (p == rakam || p >= son) return false;
        if (*p == '\r') ++p;
        if (p >= son || *p != '\n' || x > 32767 + eksi) return false;
        const char* const deger = ++p;
        if (deger >= son) return false;
        bool sade = false;
        const char* nl = satir_sonu_(deger, sade);
        const char* e = nl ? nl : son;
        if (e > deger && e[-1] == '\r') --e;
        t.kod = eksi ? -x : x;
        t.deger = std::string_view(deger, static_cast<size_t>(e - deger));
        t.satir = ++satir_;
        switch (kod_tipi(t.kod)) {
        case KodTipi::Ondalik: sade = sade_ondalik(t.deger); break;
        case KodTipi::Tam: sade = sade_tam(t.deger); break;
        default: break;
        }
        t.sade = sade;
        ++satir_;
        p_ = nl ? nl + 1 : son;
        return true;
    }

    // The next line end from p (nullptr when none); `sade` tells whether the
    // bytes before it, but a CR right before the line end, are plain ASCII
    // without CR.
    const char* satir_sonu_(const char* p, bool& sade) const {
#ifdef __SSE2__
        const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
        unsigned kotu = 0;
        for (const char* bas = p; p + 16 <= son_; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned n = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
            const unsigned k = static_cast<unsigned>(_mm_movemask_epi8(v) | _mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
            if (n) {
                const unsigned i = static_cast<unsigned>(__builtin_ctz(n));
                unsigned once = (1u << i) - 1;
                if (i > 0 && p[i - 1] == '\r') once >>= 1;
                else if (i == 0 && p > bas && p[-1] == '\r') kotu = 1;  // the CR fell in the block before
                sade = !(kotu | (k & once));
                return p + i;
            }
            kotu |= k;
        }
#endif
        sade = false;
        return static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(son_ - p)));
    }

    bool satir_al(std::string_view& s) {
        if (p_ >= son_) return false;
        const char* nl = static_cast<const char*>(std::memchr(p_, '\n', static_cast<size_t>(son_ - p_)));
        const char* e = nl ? nl : son_;
        s = std::string_view(p_, static_cast<size_t>(e - p_));
        if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        p_ = nl ? nl + 1 : son_;
        ++satir_;
        return true;
    }

    // Reads on until two whole lines (a tag) lie ahead or the file ends; the
    // lines not yet read move to the front of the block first.
    void doldur_() {
        while (!dosya_sonu_ && !(sinir_ && p_ <= sinir_)) {
            const size_t kalan = static_cast<size_t>(son_ - p_);
            std::memmove(tampon_.data(), p_, kalan);
            if (kalan * 2 > tampon_.size()) tampon_.resize(tampon_.size() * 2);
            const size_t n = dosya_->oku(tampon_.data() + kalan, tampon_.size() - kalan, konum_);
            konum_ += static_cast<off_t>(n);
            dosya_sonu_ = n == 0;
            p_ = tampon_.data();
            son_ = p_ + kalan + n;
            // From any place up to the last line end but one, two lines lie ahead.
            sinir_ = nullptr;
            if (const void* a = memrchr(p_, '\n', kalan + n))
                sinir_ = static_cast<const char*>(memrchr(p_, '\n', static_cast<size_t>(static_cast<const char*>(a) - p_)));
        }
    }

    const char* p_;
    const char* son_;
    long satir_ = 0;
    Denetim* d_;
    const DosyaOkuyucu* dosya_ = nullptr;
    off_t konum_ = 0;
    std::vector<char> tampon_;
    const char* sinir_ = nullptr;
    bool dosya_sonu_ = true;
};

// The tags of a large file read ahead on a second thread, in batches: the
// loader works on one batch while the next is being read. Strict reading
// only (the recovering reader notes its findings as it goes). An error of
// the stream reaches the loader at the tag where it arose.
class OnOkuyucu {
public:
    OnOkuyucu(const DosyaOkuyucu* dosya, off_t bas) : akis_(dosya, bas, nullptr) {
        is_ = std::thread([this] { calis_(); });
    }
    ~OnOkuyucu() {
        {
            std::lock_guard<std::mutex> k(m_);
            dur_ = true;
        }
        bos_.notify_all();
        is_.join();
    }
    OnOkuyucu(const OnOkuyucu&) = delete;
    OnOkuyucu& operator=(const OnOkuyucu&) = delete;

    // As EtiketAkisi::sonraki; the view stays valid until the next call.
    bool sonraki(Ham& t) {
        while (true) {
            if (simdiki_) {
                if (i_ < simdiki_->k.size()) {
                    const Kayit& k = simdiki_->k[i_++];
                    t.kod = k.kod;
                    t.deger = std::string_view(simdiki_->metin.data() + k.bas, k.uzun);
                    t.satir = k.satir;
                    t.sade = k.sade;
                    return true;
                }
                if (simdiki_->hata) std::rethrow_exception(std::exchange(simdiki_->hata, nullptr));
                if (simdiki_->son) return false;
            }
            std::unique_lock<std::mutex> k(m_);
            if (simdiki_) serbest_.push_back(std::move(simdiki_));
            bos_.notify_one();
            dolu_.wait(k, [&] { return !hazir_.empty(); });
            simdiki_ = std::move(hazir_.front());
            hazir_.pop_front();
            i_ = 0;
        }
    }

private:
    struct Kayit {
        int kod;
        uint32_t bas, uzun;
        long satir;
        bool sade;
    };
    struct Parti {
        std::vector<Kayit> k;
        std::string metin;
        std::exception_ptr hata;
        bool son = false;
    };
    // Small batches: what is read ahead adds little to the peak of a read.
    static constexpr size_t PARTI_ETIKET = 2048, PARTI_METIN = 1 << 15, BEKLEYEN = 4;

    void calis_() {
        while (true) {
            std::unique_ptr<Parti> p;
            {
                std::lock_guard<std::mutex> k(m_);
                if (!serbest_.empty()) {
                    p = std::move(serbest_.back());
                    serbest_.pop_back();
                }
            }
            if (!p) {
                p = std::make_unique<Parti>();
                p->k.reserve(PARTI_ETIKET);
                p->metin.reserve(PARTI_METIN + 4096);
            }
            p->k.clear();
            p->metin.clear();
            try {
                Ham t;
                while (p->k.size() < PARTI_ETIKET && p->metin.size() < PARTI_METIN) {
                    if (!akis_.sonraki(t)) {
                        p->son = true;
                        break;
                    }
                    p->k.push_back({t.kod, static_cast<uint32_t>(p->metin.size()), static_cast<uint32_t>(t.deger.size()),
                                    t.satir, t.sade});
                    p->metin.append(t.deger);
                }
            } catch (...) {
                p->hata = std::current_exception();
                p->son = true;
            }
            const bool son = p->son;
            {
                std::unique_lock<std::mutex> k(m_);
                bos_.wait(k, [&] { return dur_ || hazir_.size() < BEKLEYEN; });
                if (dur_) return;
                hazir_.push_back(std::move(p));
            }
            dolu_.notify_one();
            if (son) return;
        }
    }

    EtiketAkisi akis_;  // the reading thread's own
    std::mutex m_;
    std::condition_variable dolu_, bos_;
    std::deque<std::unique_ptr<Parti>> hazir_;    // read, not yet taken
    std::vector<std::unique_ptr<Parti>> serbest_;  // taken and done with
    bool dur_ = false;
    std::unique_ptr<Parti> simdiki_;  // the loader's
    size_t i_ = 0;
    std::thread is_;
};

// Files from this size on are read with OnOkuyucu.
constexpr size_t ON_OKUMA_SINIRI = size_t{1} << 20;


// Version and code page from the header, before the real pass.
void on_tarama(std::string_view veri, const DosyaOkuyucu* dosya, off_t bas, std::string& surum,
               std::string& kod_sayfasi) {
    Denetim sessiz;
    EtiketAkisi a = dosya ? EtiketAkisi(dosya, bas, &sessiz) : EtiketAkisi(veri, &sessiz);
    Ham t;
    std::string son_degisken;
    int sayac = 0;
    while (a.sonraki(t) && ++sayac < 200000) {
        if (t.kod == 0 && kirp(t.deger) == "ENDSEC") break;
        if (t.kod == 9) {
            son_degisken = std::string(kirp(t.deger));
        } else if (son_degisken == "$ACADVER" && t.kod == 1) {
            surum = std::string(kirp(t.deger));
        } else if (son_degisken == "$DWGCODEPAGE" && t.kod == 3) {
            kod_sayfasi = std::string(kirp(t.deger));
        }
    }
}

class Yukleyici {
public:
    // veri: the text, or with a file the first bytes of it.
    Yukleyici(std::string_view veri, Denetim* d, const DosyaOkuyucu* dosya = nullptr)
        : veri_(veri), akis_(veri, d), d_(d), dosya_(dosya) {}

    std::unique_ptr<Belge> yukle();

private:
    void ilerle() {
        var_ = on_ ? on_->sonraki(t_) : akis_.sonraki(t_);
        if (var_ && t_.kod == 0) ad_ = kirp(t_.deger);
    }
    bool sifir(std::string_view ad) const { return var_ && t_.kod == 0 && ad_ == ad; }
    bool bolum_sonu() const { return !var_ || sifir("ENDSEC") || sifir("EOF") || sifir("SECTION"); }
    void hata(const std::string& m, long satir) {
        if (!d_) throw DxfYapiHatasi(std::to_string(satir) + ". satır: " + m, satir);
        if (d_->hatalar.size() < 1000) d_->hatalar.push_back({m, satir});
    }
    void duzeltme(const std::string& m, long satir = 0) {
        if (d_ && d_->duzeltmeler.size() < 1000) d_->duzeltmeler.push_back({m, satir});
    }
    void deger_ekle(EtiketListesi& et, const Ham& t);
    VarlikPtr varlik_oku();
    void cop_atla() {
        // Tags outside any entity.
        if (var_ && t_.kod != 0) {
            hata("Beklenmeyen etiket (grup kodu " + std::to_string(t_.kod) + ") atlandı.", t_.satir);
            while (var_ && t_.kod != 0) ilerle();
        }
    }
    void kaydet(const VarlikPtr& v, long satir);
    void varliklari_oku(std::vector<VarlikPtr>& hedef, std::string_view bitis);
    void baslik_oku();
    void kulp_yeri_ac();
    void siniflari_oku();
    void tablolari_oku();
    void bloklari_oku();
    void nesneleri_oku();
    void ham_bolum_oku(const std::string& ad);
    void tamamla();
    bool r2000_gerekli() const;

    std::string_view veri_;
    EtiketAkisi akis_;
    std::unique_ptr<OnOkuyucu> on_;  // large files in strict reading
    Denetim* d_;
    const DosyaOkuyucu* dosya_;  // when reading a file
    off_t bom_ = 0;              // bytes of a byte order mark before the text
    Ham t_;
    std::string_view ad_;  // the value of a 0 tag, trimmed
    bool var_ = false;
    std::unique_ptr<Belge> b_;
    std::string surum_ = R12;
    bool r12_sonrasi_ = false;  // surum_ > R12, asked for every entity
    std::string kod_sayfasi_ = "cp1252";
    bool utf8_ = false;
    std::vector<VarlikPtr> varliklar_;  // ENTITIES section, placed at the end
    std::vector<std::pair<VarlikPtr, long>> kulpsuz_;
    EtiketListesi gecici_;        // tags of the entity being read
    uint64_t en_buyuk_kulp_ = 0;  // largest handle entered in the database
    bool db_silindi_ = false;     // and whether some left it again
    std::unordered_map<std::string, long> satirlar_;
    std::string onarilan_;            // the text with mended line ends
    // Handles recovery dropped → the entry that stands for them now.
    std::unordered_map<uint64_t, uint64_t> kulp_haritasi_;
    void isaretcileri_onar();
    std::vector<std::string> bildirim_;  // fixes made before the document existed
    void on_onar();
};

void Yukleyici::deger_ekle(EtiketListesi& et, const Ham& t) {
    std::string_view d = t.deger;
    if (t.sade) {
        et.ekle(t.kod, d);
        return;
    }
    switch (kod_tipi(t.kod)) {
    case KodTipi::Ondalik:
        if (!sade_ondalik(d) && !sayi_oku(d)) {
            if (tam_oku(d)) break;
            hata("'" + kisalt(d) + "' bir sayı değil (grup kodu " + std::to_string(t.kod) + ").", t.satir);
            // Keep what looks like a number at the start, else zero.
            std::string_view k = kirp(d);
            size_t n = 0;
            while (n < k.size() && std::string_view("+-.0123456789eE").find(k[n]) != std::string_view::npos) ++n;
            while (n > 0 && !sayi_oku(k.substr(0, n))) --n;
            et.ekle(t.kod, n ? k.substr(0, n) : std::string_view("0.0"));
            duzeltme("Geçersiz sayı düzeltildi (grup kodu " + std::to_string(t.kod) + ").", t.satir);
            return;
        }
        break;
    case KodTipi::Tam:
        if (!sade_tam(d) && !tam_oku(d)) {
            if (auto x = sayi_oku(d); x && std::isfinite(*x) && std::abs(*x) < 9e18) {
                et.ekle(t.kod, std::to_string(static_cast<int64_t>(*x)));
                return;
            }
            hata("'" + kisalt(d) + "' bir tam sayı değil (grup kodu " + std::to_string(t.kod) + ").", t.satir);
            et.ekle(t.kod, "0");
            duzeltme("Geçersiz tam sayı 0 yapıldı (grup kodu " + std::to_string(t.kod) + ").", t.satir);
            return;
        }
        break;
    default:
        // Values hold no LF: a CR or a byte over 127 needs a closer look.
        if (!duz_ascii(d)) {
            std::string s;
            if (d.find('\r') != std::string_view::npos) {
                std::string temiz(d);
                for (auto& c : temiz)
                    if (c == '\r') c = ' ';
                Ham t2 = t;
                t2.deger = temiz;
                deger_ekle(et, t2);
                return;
            }
            if (utf8_) {
                if (gecerli_utf8(d)) {
                    et.ekle(t.kod, d);
                    return;
                }
                hata("Geçersiz UTF-8 metin.", t.satir);
                kod_sayfasindan(s, d, "cp1252");
                duzeltme("Geçersiz UTF-8 metin cp1252 olarak okundu.", t.satir);
            } else {
                kod_sayfasindan(s, d, kod_sayfasi_);
            }
            et.ekle(t.kod, s);
            return;
        }
    }
    et.ekle(t.kod, d);
}

VarlikPtr Yukleyici::varlik_oku() {
    const std::string_view tur = ad_;
    auto v = std::make_shared<Varlik>(std::string(tur));
    const bool kulp_ister = tur != "CLASS" && tur != "ENDTAB" && tur != "ENDSEC" && tur != "EOF";
    const int kulp_kodu = tur == "DIMSTYLE" ? 105 : 5;
    // Tags gather in a reused list and are copied once, at their exact size:
    // no growing of each entity's own arrays.
    auto& et = gecici_;
    et.temizle();
    bool isaret = false, kulp_var = false, sahip_var = false, veri = false;
    int grup = 0;
    size_t grup_basi = 0;
    long grup_satiri = 0;
    const long satir0 = t_.satir;
    ilerle();
    while (var_ && t_.kod != 0) {
        const Ham& t = t_;
        if (t.kod == 999) {
            // Comments stay where they stood.
            et.ekle(999, t.deger);
            ilerle();
            continue;
        }
        if (t.kod == 100) {
            isaret = true;
            // Records whose data may hold 5 tags of their own.
            if (const auto d = kirp(t.deger); d == "AcDbXrecord" || d == "AcDbSortentsTable") veri = true;
        }
        // Application groups open before the first subclass marker; later 102
        // tags belong to the data (XRECORD records, block references).
        if (t.kod == 102 && !isaret) {
            // Application groups "{NAME" … "}" are stored trimmed so that reading
            // and writing agree on where a group starts and ends; they do not nest.
            const auto d = kirp(t.deger);
            if (grup == 0 && d.starts_with("{")) {
                grup = 1;
                grup_basi = et.boyut();
                grup_satiri = t.satir;
                Ham k = t;
                k.deger = d;
                deger_ekle(et, k);
                ilerle();
                continue;
            }
            if (grup == 1 && d == "}") {
                grup = 0;
                et.ekle(102, "}");
                ilerle();
                continue;
            }
        }
        // Some writers put the handle after the layer or the subclass marker.
        if (!veri && grup == 0 && !kulp_var && t.kod == kulp_kodu) {
            kulp_var = true;
            if (auto k = kulp_oku(t.deger)) {
                v->kulp_ata_(*k);
            } else {
                hata("Geçersiz kulp '" + kisalt(t.deger) + "'.", t.satir);
            }
            ilerle();
            continue;
        }
        if (!isaret && grup == 0 && !sahip_var && t.kod == 330 && r12_sonrasi_) {
            sahip_var = true;
            v->sahip_ata_(kulp_oku(t.deger).value_or(0));
            ilerle();
            continue;
        }
        deger_ekle(et, t);
        ilerle();
    }
    v->etiketler_duzenle() = et;
    if (grup != 0) {
        auto& et = v->etiketler_duzenle();
        // A group that never closes: its opening tag goes, its tags stay.
        hata("102 grubu kapanmıyor.", grup_satiri);
        et.sil(grup_basi);
        duzeltme("Kapanmayan 102 grubu açılışı kaldırıldı.", grup_satiri);
        // The tags it held are plain now: the owner may be among them.
        if (!sahip_var && r12_sonrasi_) {
            for (size_t i = 0; i < et.boyut() && et.kod(i) != 100; ++i) {
                if (et.kod(i) == 102 && et.deger(i).starts_with("{")) {
                    while (i < et.boyut() && !(et.kod(i) == 102 && et.deger(i) == "}")) ++i;
                    continue;
                }
                if (et.kod(i) == 330) {
                    v->sahip_ata_(kulp_oku(et.deger(i)).value_or(0));
                    et.sil(i);
                    break;
                }
            }
        }
    }
    // Coordinates by group code: y and z are put beside their x wherever they stood.
    for (const auto& ad : v->noktalari_diz_()) {
        hata("'" + v->tur() + "' varlığının '" + ad + "' noktasında x ya da y koordinatı eksik.", satir0);
        duzeltme("Eksik koordinat 0 olarak eklendi ('" + v->tur() + "', '" + ad + "').", satir0);
    }
    if (v->kulp() == 0 && kulp_ister) kulpsuz_.emplace_back(v, satir0);
    return v;
}

void Yukleyici::kaydet(const VarlikPtr& v, long satir) {
    v->belge_ata_(b_.get());
    if (v->kulp() == 0) return;  // assigned at the end
    auto& db = b_->db_();
    if (db.count(v->kulp())) {
        hata("Kulp " + kulp_metni(v->kulp()) + " birden çok kez kullanılmış.", satir);
        duzeltme("Yinelenen kulp yenisiyle değiştirildi.", satir);
        v->kulp_ata_(0);
        kulpsuz_.emplace_back(v, satir);
        return;
    }
    db.emplace(v->kulp(), v);
    en_buyuk_kulp_ = std::max(en_buyuk_kulp_, v->kulp());
}

void Yukleyici::varliklari_oku(std::vector<VarlikPtr>& hedef, std::string_view bitis) {
    VarlikPtr ebeveyn;
    bool seqend_beklenir = false;
    auto kapat = [&](long satir) {
        if (ebeveyn && (seqend_beklenir || !ebeveyn->alt().empty())) {
            if (!ebeveyn->seqend()) {
                auto s = Varlik::yeni("SEQEND");
                s->belge_ata_(b_.get());
                kulpsuz_.emplace_back(s, satir);
                ebeveyn->seqend_duzenle_() = s;
                duzeltme("Eksik SEQEND eklendi.", satir);
            }
        }
        ebeveyn.reset();
        seqend_beklenir = false;
    };
    while (!bolum_sonu() && !sifir(bitis)) {
        cop_atla();
        if (bolum_sonu() || sifir(bitis)) break;
        if (sifir("BLOCK")) break;  // a block that never ended
        const long satir = t_.satir;
        VarlikPtr v = varlik_oku();
        const std::string_view tur = v->tur();
        if (tur == "ATTRIB" || tur == "VERTEX") {
            const char* beklenen = tur == "ATTRIB" ? "INSERT" : "POLYLINE";
            if (ebeveyn && ebeveyn->tur() == beklenen) {
                kaydet(v, satir);
                ebeveyn->alt_duzenle_().push_back(v);
                continue;
            }
            hata("Sahipsiz " + v->tur() + " atlandı.", satir);
            duzeltme("Sahipsiz " + v->tur() + " kaldırıldı.", satir);
            continue;
        }
        if (tur == "SEQEND") {
            if (ebeveyn) {
                kaydet(v, satir);
                ebeveyn->seqend_duzenle_() = v;
                ebeveyn.reset();
                seqend_beklenir = false;
            } else {
                hata("Sahipsiz SEQEND atlandı.", satir);
                duzeltme("Sahipsiz SEQEND kaldırıldı.", satir);
            }
            continue;
        }
        kapat(satir);
        kaydet(v, satir);
        hedef.push_back(v);
        if (tur == "INSERT" || tur == "POLYLINE") {
            ebeveyn = v;
            seqend_beklenir = tur == "POLYLINE" || (v->destekler("attribs_follow") && v->al("attribs_follow") &&
                                                    deger_tam(*v->al("attribs_follow")) == 1);
        }
    }
    kapat(var_ ? t_.satir : 0);
}

void Yukleyici::baslik_oku() {
    auto& dz = b_->baslik().degiskenler();
    while (!bolum_sonu()) {
        if (t_.kod == 9) {
            dz.push_back({std::string(kirp(t_.deger)), {}});
        } else if (!dz.empty()) {
            EtiketListesi gecici;
            deger_ekle(gecici, t_);
            dz.back().degerler.push_back({t_.kod, std::string(gecici.deger(0))});
        } else {
            hata("Başlıkta değişken adı olmayan değer atlandı.", t_.satir);
        }
        ilerle();
    }
}

// Room in the handle table for the handles $HANDSEED promises, so that it is
// not grown (and copied) while the document is read. An entry takes some 64
// bytes of a file at the least: a seed far too large asks for no more.
void Yukleyici::kulp_yeri_ac() {
    const auto h = b_->baslik().al("$HANDSEED");
    const auto* s = h ? std::get_if<std::string>(&*h) : nullptr;
    const auto tohum = s ? kulp_oku(*s) : std::nullopt;
    if (!tohum) return;
    const size_t boyut = dosya_ ? dosya_->boyut() : veri_.size();
    b_->db_().reserve(static_cast<size_t>(std::min<uint64_t>(*tohum, boyut / 64)));
}

void Yukleyici::siniflari_oku() {
    while (!bolum_sonu()) {
        cop_atla();
        if (bolum_sonu()) break;
        auto v = varlik_oku();
        b_->siniflar_().push_back(v);
    }
    // Classes have no handles.
    std::erase_if(kulpsuz_, [](auto& p) { return p.first->tur() == "CLASS"; });
}

void Yukleyici::tablolari_oku() {
    while (!bolum_sonu()) {
        cop_atla();
        if (bolum_sonu()) break;
        if (!sifir("TABLE")) {
            hata("TABLE bekleniyordu, '" + kisalt(t_.deger) + "' bulundu.", t_.satir);
            varlik_oku();  // dropped
            continue;
        }
        const long satir = t_.satir;
        VarlikPtr bas = varlik_oku();
        std::string ad;
        if (size_t i = bas->etiketler().bul(2); i != EtiketListesi::npos) ad = std::string(kirp(bas->etiketler().deger(i)));
        if (ad.empty()) {
            hata("Adı olmayan tablo atlandı.", satir);
            std::erase_if(kulpsuz_, [&](auto& p) { return p.first == bas; });
            while (!bolum_sonu() && !sifir("ENDTAB") && !sifir("TABLE")) {
                ilerle();
                while (var_ && t_.kod != 0) ilerle();
            }
            if (sifir("ENDTAB")) ilerle();
            duzeltme("Adı olmayan tablo kaldırıldı.", satir);
            continue;
        }
        Tablo* tablo = nullptr;
        for (auto& t : b_->tablolar_duzenle_())
            if (t->ad() == ad) tablo = t.get();
        if (tablo) {
            hata(ad + " tablosu iki kez var; girdiler birleştirildi.", satir);
            duzeltme(ad + " tablosu birleştirildi.", satir);
            if (bas->kulp() && tablo->bas()) kulp_haritasi_[bas->kulp()] = tablo->bas()->kulp();
        } else {
            kaydet(bas, satir);
            b_->tablolar_duzenle_().push_back(std::make_unique<Tablo>(b_.get(), ad, bas));
            tablo = b_->tablolar_duzenle_().back().get();
        }
        while (!bolum_sonu() && !sifir("ENDTAB") && !sifir("TABLE")) {
            cop_atla();
            if (bolum_sonu() || sifir("ENDTAB") || sifir("TABLE")) break;
            const long s = t_.satir;
            VarlikPtr g = varlik_oku();
            if (g->tur() != ad) {
                hata(ad + " tablosunda '" + g->tur() + "' girdisi.", s);
                duzeltme("Tabloya uymayan girdi kaldırıldı.", s);
                std::erase_if(kulpsuz_, [&](auto& p) { return p.first == g; });
                continue;
            }
            kaydet(g, s);
            std::string girdi_adi;
            if (g->destekler("name")) girdi_adi = deger_metin(g->al("name", std::string()));
            // Shape-file entries of the STYLE table (flag 1) carry no name; there may be several.
            const bool sekil = ad == "STYLE" && girdi_adi.empty() && (deger_tam(g->al("flags", int64_t{0})) & 1);
            if (!sekil && tablo->var_mi(girdi_adi)) {
                hata(ad + " tablosunda '" + girdi_adi + "' iki kez var.", s);
                duzeltme("Yinelenen tablo girdisi kaldırıldı.", s);
                if (g->kulp()) kulp_haritasi_[g->kulp()] = tablo->bul(girdi_adi)->kulp();
                b_->db_().erase(g->kulp());
                db_silindi_ = true;
                std::erase_if(kulpsuz_, [&](auto& p) { return p.first == g; });
                continue;
            }
            tablo->girdi_ekle_(g);
        }
        if (sifir("ENDTAB")) {
            ilerle();
        } else {
            hata(ad + " tablosunun ENDTAB'ı eksik.", var_ ? t_.satir : 0);
            duzeltme("Eksik ENDTAB eklendi.");
        }
    }
}

void Yukleyici::bloklari_oku() {
    while (!bolum_sonu()) {
        cop_atla();
        if (bolum_sonu()) break;
        if (!sifir("BLOCK")) {
            const long s = t_.satir;
            hata("BLOCK bekleniyordu, '" + kisalt(t_.deger) + "' bulundu.", s);
            auto v = varlik_oku();
            std::erase_if(kulpsuz_, [&](auto& p) { return p.first == v; });
            duzeltme("Blok dışındaki varlık kaldırıldı.", s);
            continue;
        }
        const long satir = t_.satir;
        VarlikPtr blok = varlik_oku();
        kaydet(blok, satir);
        auto d = std::make_unique<Duzen>(b_.get(), blok, nullptr);
        varliklari_oku(d->varliklar_duzenle_(), "ENDBLK");
        if (sifir("ENDBLK")) {
            const long s = t_.satir;
            auto son = varlik_oku();
            kaydet(son, s);
            d->blok_ata_(blok, son);
        } else {
            hata("'" + d->ad() + "' bloğunun ENDBLK'ı eksik.", var_ ? t_.satir : 0);
            auto son = Varlik::yeni("ENDBLK");
            son->belge_ata_(b_.get());
            kulpsuz_.emplace_back(son, 0);
            d->blok_ata_(blok, son);
            duzeltme("Eksik ENDBLK eklendi.");
        }
        const std::string ad = d->ad();
        if (ad.empty() || b_->blok(ad)) {
            hata("Adsız ya da yinelenen blok '" + ad + "'.", satir);
            duzeltme("Blok kaldırıldı.", satir);
            b_->yok_et(*blok);
            for (auto& v : d->varliklar()) b_->yok_et(*v);
            db_silindi_ = true;
            continue;
        }
        b_->bloklar_duzenle_().push_back(std::move(d));
        b_->blok_dizini_yenile_();
    }
}

void Yukleyici::nesneleri_oku() {
    while (!bolum_sonu()) {
        cop_atla();
        if (bolum_sonu()) break;
        const long s = t_.satir;
        auto v = varlik_oku();
        kaydet(v, s);
        b_->nesneler_duzenle_().push_back(v);
    }
}

void Yukleyici::ham_bolum_oku(const std::string& ad) {
    Belge::HamBolum h{ad, {}};
    while (!bolum_sonu()) {
        EtiketListesi g;
        deger_ekle(g, t_);
        h.etiketler.push_back({t_.kod, std::string(g.deger(0))});
        ilerle();
    }
    b_->ham_bolumler_().push_back(std::move(h));
}

void Yukleyici::on_onar() {
    if (veri_.starts_with("\xEF\xBB\xBF")) {
        if (!d_) throw DxfYapiHatasi("Dosya bir UTF-8 BOM ile başlıyor.", 1);
        veri_.remove_prefix(3);
        bom_ = 3;
        bildirim_.push_back("Dosyanın başındaki UTF-8 BOM atlandı.");
    }
    // Line ends of a lone CR (old Mac writers).
    const std::string_view bas = veri_.substr(0, 4096);
    if (bas.find('\n') == std::string_view::npos && bas.find('\r') != std::string_view::npos) {
        if (!d_) throw DxfYapiHatasi("Satır sonları yalnız CR karakteri.", 1);
        if (dosya_) {
            onarilan_ = dosya_->hepsi();
            onarilan_.erase(0, static_cast<size_t>(bom_));
            dosya_ = nullptr;
        } else {
            onarilan_.assign(veri_);
        }
        std::replace(onarilan_.begin(), onarilan_.end(), '\r', '\n');
        veri_ = onarilan_;
        bildirim_.push_back("Yalnız CR olan satır sonları LF yapıldı.");
    }
    akis_ = dosya_ ? EtiketAkisi(dosya_, bom_, d_) : EtiketAkisi(veri_, d_);
    if (dosya_ && !d_ && dosya_->boyut() >= ON_OKUMA_SINIRI) {
        try {
            on_ = std::make_unique<OnOkuyucu>(dosya_, bom_);
        } catch (const std::system_error&) {
            // No second thread to be had: read on this one.
        }
    }
}

std::unique_ptr<Belge> Yukleyici::yukle() {
    if (veri_.starts_with("AutoCAD Binary DXF"))
        throw DxfOkumaHatasi("İkili (binary) DXF dosyaları okunamıyor; dosyayı ASCII DXF olarak kaydedin.");
    on_onar();
    std::string dwg;
    on_tarama(veri_, dosya_, bom_, surum_, dwg);
    static constexpr const char* BILINEN[] = {R12, R2000, R2004, R2007, R2010, R2013, R2018};
    if (std::find(std::begin(BILINEN), std::end(BILINEN), surum_) == std::end(BILINEN)) {
        std::string eski = surum_;
        if (surum_ < R12 || surum_.size() != 6 || !surum_.starts_with("AC10"))
            surum_ = R12;
        else if (surum_ < R2000)
            surum_ = R2000;
        else if (surum_ > R2018)
            surum_ = R2018;
        else
            for (const char* s : BILINEN)
                if (s <= eski) surum_ = s;
        duzeltme("DXF sürümü " + eski + " → " + surum_ + ".");
    }
    utf8_ = surum_ >= R2007;
    r12_sonrasi_ = surum_ > R12;
    kod_sayfasi_ = utf8_ ? "utf8" : kod_sayfasi_adi(dwg.empty() ? "ANSI_1252" : dwg);
    b_ = std::unique_ptr<Belge>(new Belge());
    b_->surum_ata_(surum_);
    b_->kodlama_ata_(kod_sayfasi_);
    for (const auto& m : bildirim_) duzeltme(m, 1);

    // The first tag must open a section (comments may come before it).
    try {
        ilerle();
        while (var_ && t_.kod == 999) {
            b_->yorumlar_().emplace_back(t_.deger);
            ilerle();
        }
    } catch (const DxfYapiHatasi&) {
        throw DxfOkumaHatasi("Dosya bir DXF dosyası değil (ilk satırlar DXF etiketi değil).");
    }
    if (!var_ && !d_) throw DxfOkumaHatasi("Dosya bir DXF dosyası değil (hiç DXF etiketi yok).");
    if (!sifir("SECTION")) {
        if (!d_) throw DxfOkumaHatasi("Dosya bir DXF dosyası değil (ilk etiket bir bölüm açmıyor).");
        while (var_ && !sifir("SECTION")) ilerle();
        if (!var_) throw DxfOkumaHatasi("Dosya bir DXF dosyası değil (hiç DXF bölümü yok).");
        hata("Dosyanın başı bozuk; ilk bölüme atlandı.", t_.satir);
    }
    std::unordered_set<std::string> gorulen;
    bool eof = false;
    while (var_) {
        if (sifir("EOF")) {
            eof = true;
            break;
        }
        if (var_ && t_.kod == 999) {
            ilerle();
            continue;
        }
        if (!sifir("SECTION")) {
            hata("SECTION bekleniyordu.", t_.satir);
            while (var_ && !sifir("SECTION") && !sifir("EOF")) ilerle();
            continue;
        }
        const long satir = t_.satir;
        ilerle();
        if (!var_ || t_.kod != 2) {
            hata("Bölüm adı eksik.", satir);
            continue;
        }
        const std::string ad(kirp(t_.deger));
        ilerle();
        const bool bilinen = ad == "HEADER" || ad == "CLASSES" || ad == "TABLES" || ad == "BLOCKS" ||
                             ad == "ENTITIES" || ad == "OBJECTS";
        if (gorulen.count(ad) && bilinen) {
            hata(ad + " bölümü iki kez var.", satir);
        }
        gorulen.insert(ad);
        if (ad == "HEADER") {
            baslik_oku();
            kulp_yeri_ac();
        }
        else if (ad == "CLASSES") siniflari_oku();
        else if (ad == "TABLES") tablolari_oku();
        else if (ad == "BLOCKS") bloklari_oku();
        else if (ad == "ENTITIES") varliklari_oku(varliklar_, "ENDSEC");
        else if (ad == "OBJECTS") nesneleri_oku();
        else ham_bolum_oku(ad);
        // Entities section may stop on a stray BLOCK in a broken file.
        while (var_ && !bolum_sonu()) {
            hata("Bölümde beklenmeyen '" + kisalt(t_.deger) + "'.", t_.satir);
            ilerle();
            while (var_ && t_.kod != 0) ilerle();
        }
        if (sifir("ENDSEC")) {
            ilerle();
        } else {
            hata(ad + " bölümünün ENDSEC'i eksik.", var_ ? t_.satir : 0);
            duzeltme(ad + " bölümü kapatıldı.");
        }
    }
    if (!eof) duzeltme("Dosya sonu (EOF) eksikti.");
    on_.reset();  // its batches are not kept while the document is finished
    tamamla();
    return std::move(b_);
}

bool Yukleyici::r2000_gerekli() const {
    if (!b_->nesneler().empty()) return true;
    // Types of R2000 and later; a type nobody knows stays as it was.
    static const std::unordered_set<std::string> R2000_TURLERI = {
        "LWPOLYLINE", "ELLIPSE", "SPLINE", "MTEXT", "HATCH", "LEADER", "MULTILEADER", "MLEADER", "MLINE",
        "IMAGE", "WIPEOUT", "3DSOLID", "REGION", "BODY", "RAY", "XLINE", "MESH", "ACAD_TABLE", "TOLERANCE",
        "HELIX", "ARC_DIMENSION", "LARGE_RADIAL_DIMENSION", "PDFUNDERLAY", "DWFUNDERLAY", "DGNUNDERLAY",
        "OLE2FRAME", "SURFACE", "PLANESURFACE", "EXTRUDEDSURFACE", "REVOLVEDSURFACE", "SWEPTSURFACE",
        "LOFTEDSURFACE", "ACAD_PROXY_ENTITY"};
    auto yeni_tur = [&](const std::vector<VarlikPtr>& l) {
        return std::any_of(l.begin(), l.end(), [&](const VarlikPtr& v) { return R2000_TURLERI.count(v->tur()) > 0; });
    };
    if (yeni_tur(varliklar_)) return true;
    for (auto& d : b_->bloklar_duzenle_())
        if (yeni_tur(d->varliklar())) return true;
    return false;
}

void Yukleyici::tamamla() {
    Belge& b = *b_;
    // Handles: $HANDSEED, then one for each entity that had none.
    uint64_t en_buyuk = en_buyuk_kulp_;
    if (db_silindi_) {
        en_buyuk = 0;
        for (auto& [k, v] : b.db_()) en_buyuk = std::max(en_buyuk, k);
    }
    uint64_t tohum = 1;
    if (auto h = b.baslik().al("$HANDSEED"))
        if (auto s = std::get_if<std::string>(&*h))
            if (auto k = kulp_oku(*s)) tohum = *k;
    b.kulp_sayaci_ata_(std::max(tohum, en_buyuk + 1));
    for (auto& [v, satir] : kulpsuz_) {
        if (v->kulp() != 0 || !v->canli()) continue;
        if (surum_ > R12 && v->tur() != "TABLE" && v->tur() != "SEQEND" && v->tur() != "ENDBLK" && d_ &&
            d_->duzeltmeler.size() < 1000)
            duzeltme("Kulpu olmayan " + v->tur() + " için kulp verildi.", satir);
        v->belge_ata_(nullptr);
        b.bagla_(v);
    }

    // A file labelled R12 that holds what R12 cannot (OpenSCAD and others write
    // LWPOLYLINE, SPLINE, objects ...) becomes an R2000 drawing, so what is
    // written back is read as it was.
    if (surum_ == R12 && r2000_gerekli()) {
        surum_ = R2000;
        b.surum_ata_(R2000);
        b.yukseltildi_ = true;
        for (auto& [k, v] : b.db_()) {
            if (v->tur() == "TABLE") {
                auto& et = v->etiketler_duzenle();
                if (et.bul(100) == EtiketListesi::npos) et.araya(et.boyut() && et.kod(0) == 2 ? 1 : 0, 100, "AcDbSymbolTable");
            } else {
                // An owner before the first marker is the owner, as an R2000 reader takes it.
                auto& et = v->etiketler_duzenle();
                for (size_t i = 0; i < et.boyut() && et.kod(i) != 100; ++i)
                    if (et.kod(i) == 330) {
                        if (!v->sahip_etiketi_var_()) v->sahip_ata_(kulp_oku(et.deger(i)).value_or(0));
                        et.sil(i);
                        break;
                    }
                v->isaretle_();
            }
        }
    }
    // Blocks and their records.
    if (surum_ > R12) {
        Tablo& kayitlar = b.blok_kayitlari();
        // Blocks whose names cannot be table entries are dropped.
        for (auto& d : std::vector<Duzen*>([&] {
                 std::vector<Duzen*> r;
                 for (auto& x : b.bloklar_duzenle_()) r.push_back(x.get());
                 return r;
             }())) {
            const std::string ad = d->ad();
            if (kayitlar.bul(ad)) continue;
            try {
                VarlikPtr k = kayitlar.ekle(ad);
                duzeltme("BLOCK_RECORD girdisi eklendi: " + ad);
                // The block still names its lost record: the new one takes that
                // handle, so layouts and other pointers find it.
                const uint64_t eski = d->blok_varligi() ? d->blok_varligi()->sahip() : 0;
                if (eski && !b.db_().count(eski)) {
                    b.db_().erase(k->kulp());
                    k->kulp_ata_(eski);
                    b.db_().emplace(eski, k);
                }
            } catch (const DxfHatasi&) {
                hata("Geçersiz blok adı: '" + ad + "'.", 0);
                for (auto& v : d->varliklar()) b.yok_et(*v);
                if (d->blok_varligi()) b.yok_et(*d->blok_varligi());
                if (d->son_varligi()) b.yok_et(*d->son_varligi());
                std::erase_if(b.bloklar_duzenle_(), [&](const std::unique_ptr<Duzen>& p) { return p.get() == d; });
                b.blok_dizini_yenile_();
                duzeltme("Geçersiz adlı blok kaldırıldı.");
            }
        }
        for (auto& d : b.bloklar_duzenle_()) {
            const std::string ad = d->ad();
            Varlik* k = kayitlar.bul(ad);
            d->kayit_ata_(k->kulp());
            if (d->blok_varligi()) d->blok_varligi()->sahip_ata_(k->kulp());
            if (d->son_varligi()) d->son_varligi()->sahip_ata_(k->kulp());
            for (auto& v : d->varliklar()) {
                if (v->sahip() != k->kulp()) {
                    if (v->sahip() != 0 && d_) duzeltme("Varlığın sahibi düzeltildi (" + kulp_metni(v->kulp()) + ").");
                    v->sahip_ata_(k->kulp());
                }
                for (auto& a : v->alt()) a->sahip_ata_(v->kulp());
                if (v->seqend()) v->seqend()->sahip_ata_(v->kulp());
            }
        }
        // Records without a block definition get an empty one.
        for (auto& k : std::vector<VarlikPtr>(kayitlar.girdiler())) {
            const std::string ad = deger_metin(k->al("name", std::string()));
            if (b.blok(ad)) continue;
            if (ad.empty()) {
                hata("Adsız BLOCK_RECORD girdisi.", 0);
                kayitlar.girdi_cikar_(*k);
                b.yok_et(*k);
                duzeltme("Adsız BLOCK_RECORD kaldırıldı.");
                continue;
            }
            auto blok = Varlik::yeni("BLOCK", {{"layer", std::string("0")}, {"name", ad}, {"flags", int64_t{0}},
                                               {"base_point", Vek3{}}, {"name2", ad}, {"xref_path", std::string()}});
            auto son = Varlik::yeni("ENDBLK", {{"layer", std::string("0")}});
            b.bagla_(blok);
            b.bagla_(son);
            blok->sahip_ata_(k->kulp());
            son->sahip_ata_(k->kulp());
            auto d = std::make_unique<Duzen>(&b, blok, son);
            d->kayit_ata_(k->kulp());
            b.bloklar_duzenle_().push_back(std::move(d));
            b.blok_dizini_yenile_();
            if (!kucuk_harf(ad).starts_with("*model_space") && !kucuk_harf(ad).starts_with("*paper_space"))
                duzeltme("Tanımı olmayan blok kaydı için boş blok eklendi: " + ad);
        }
    }
    // Model and paper space always exist.
    Duzen* msp = b.blok("*Model_Space");
    if (!msp) msp = &b.blok_olustur("*Model_Space");
    Duzen* psp = b.blok("*Paper_Space");
    if (!psp) psp = &b.blok_olustur("*Paper_Space");
    // The list moves over whole: an empty model space takes it as it stands
    // (paper space entities taken out on the way), else room for it at once;
    // never two lists of it at the peak of a read.
    std::vector<VarlikPtr> gelen;
    gelen.swap(varliklar_);
    auto& model = msp->varliklar_duzenle_();
    const size_t onceki = model.size();
    const bool yerinde = onceki == 0;
    if (yerinde) model.swap(gelen);
    else model.reserve(onceki + gelen.size());
    auto& kaynak = yerinde ? model : gelen;
    size_t yazilan = 0;
    // Model space entities placed here with no paper space flag need no check below.
    std::vector<char> bayraksiz(onceki, 0);
    bayraksiz.reserve(onceki + kaynak.size());
    const bool r12_sonrasi = surum_ > R12;
    for (size_t n = 0; n < kaynak.size(); ++n) {
        // The entities were made long ago and are out of the cache: ask for those ahead.
        if (n + 8 < kaynak.size()) {
            __builtin_prefetch(kaynak[n + 8].get());
            __builtin_prefetch(reinterpret_cast<const char*>(kaynak[n + 8].get()) + 64);
        }
        auto& v = kaynak[n];
        Duzen* hedef = msp;
        if (r12_sonrasi && v->sahip() == psp->blok_kaydi() && psp->blok_kaydi())
            hedef = psp;
        else if (r12_sonrasi && v->sahip() == msp->blok_kaydi())
            hedef = msp;
        else if (size_t i = v->etiketler().bul(67, 0, v->xdata_basi_());
                 i != EtiketListesi::npos && tam_oku(v->etiketler().deger(i)).value_or(0) == 1)
            hedef = psp;
        if (r12_sonrasi && v->sahip() != hedef->blok_kaydi()) {
            if (v->sahip_etiketi_var_()) duzeltme("Varlığın sahibi düzeltildi (" + kulp_metni(v->kulp()) + ").");
            v->sahip_ata_(hedef->blok_kaydi());
        }
        if (r12_sonrasi) {
            for (auto& a : v->alt()) a->sahip_ata_(v->kulp());
            if (v->seqend()) v->seqend()->sahip_ata_(v->kulp());
        }
        if (hedef != msp) {
            hedef->varliklar_duzenle_().push_back(std::move(v));
            continue;
        }
        bayraksiz.push_back(!v->etiketler().olabilir(67));
        if (!yerinde) model.push_back(std::move(v));
        else if (yazilan++ != n) model[yazilan - 1] = std::move(v);
    }
    if (yerinde) model.resize(yazilan);
    // The paper space flag (67) must agree with the layout an entity sits in,
    // as R12 files place entities by it.
    auto bayrak_uydur = [&](Duzen& d, bool kagit, const std::vector<char>& atla) {
        auto& l = d.varliklar_duzenle_();
        for (size_t n = 0; n < l.size(); ++n) {
            if (n < atla.size() && atla[n]) continue;
            auto& v = l[n];
            auto& et = v->etiketler_duzenle();
            size_t i = et.bul(67, 0, v->xdata_basi_());
            const bool var = i != EtiketListesi::npos && tam_oku(et.deger(i)).value_or(0) == 1;
            if (var == kagit) continue;
            if (kagit) {
                if (i != EtiketListesi::npos) et.degistir(i, "1");
                else {
                    size_t k = et.bul(8, 0, v->xdata_basi_());
                    et.araya(k == EtiketListesi::npos ? 0 : k + 1, 67, "1");
                }
            } else {
                et.sil(i);
            }
            duzeltme("Varlığın kağıt düzeni bayrağı düzeltildi (" + kulp_metni(v->kulp()) + ").");
        }
    };
    bayrak_uydur(*msp, false, bayraksiz);
    bayrak_uydur(*psp, true, {});
    // Objects start with the root dictionary.
    if (surum_ > R12) {
        auto& n = b.nesneler_duzenle_();
        if (n.empty() || n.front()->tur() != "DICTIONARY") {
            b.kok_sozluk();
            duzeltme("Kök sözlük eklendi.");
        }
    }
    for (auto& t : b.tablolar_duzenle_()) t->dizin_yenile_();
    isaretcileri_onar();
}

void Yukleyici::isaretcileri_onar() {
    if (kulp_haritasi_.empty()) return;
    // A handle that a live entry took over later is that entry's.
    for (auto it = kulp_haritasi_.begin(); it != kulp_haritasi_.end();)
        it = b_->db_().count(it->first) ? kulp_haritasi_.erase(it) : std::next(it);
    auto yeni = [&](uint64_t k) {
        auto it = kulp_haritasi_.find(k);
        return it == kulp_haritasi_.end() ? k : it->second;
    };
    size_t sayi = 0;
    for (auto& [k, v] : b_->db_()) {
        if (v->sahip() && yeni(v->sahip()) != v->sahip()) {
            v->sahip_ata_(yeni(v->sahip()));
            ++sayi;
        }
        auto& et = v->etiketler_duzenle();
        for (size_t i = 0; i < et.boyut(); ++i) {
            const int kod = et.kod(i);
            const bool isaretci = (kod >= 320 && kod <= 369) || (kod >= 390 && kod <= 399) || kod == 480 ||
                                  kod == 481 || kod == 1005;
            if (!isaretci) continue;
            const auto h = kulp_oku(et.deger(i));
            if (h && yeni(*h) != *h) {
                et.degistir(i, kulp_metni(yeni(*h)));
                ++sayi;
            }
        }
    }
    if (sayi) duzeltme(std::to_string(sayi) + " işaretçi yeniden kurulan girdilere bağlandı.");
}

}  // namespace

std::unique_ptr<Belge> Belge::metinden(std::string_view veri) {
    if (veri.empty()) throw DxfOkumaHatasi("Dosya boş; bir DXF dosyası değil.");
    Yukleyici y(veri, nullptr);
    auto b = y.yukle();
    return b;
}

std::unique_ptr<Belge> Belge::oku(const std::filesystem::path& yol) {
    DosyaOkuyucu f(yol);
    if (f.bas().empty()) throw DxfOkumaHatasi("Dosya boş; bir DXF dosyası değil.");
    Yukleyici y(f.bas(), nullptr, &f);
    auto b = y.yukle();
    b->dosya_adi_ = yol;
    return b;
}

namespace {
KurtarmaSonucu kurtar_(std::string_view veri, const DosyaOkuyucu* dosya) {
    if (veri.empty()) throw DxfOkumaHatasi("Dosya boş; bir DXF dosyası değil.");
    KurtarmaSonucu r;
    Yukleyici y(veri, &r.denetim, dosya);
    r.belge = y.yukle();
    Denetim ek = r.belge->denetle();
    for (auto& h : ek.hatalar) r.denetim.hatalar.push_back(std::move(h));
    for (auto& f : ek.duzeltmeler) r.denetim.duzeltmeler.push_back(std::move(f));
    return r;
}
}  // namespace

KurtarmaSonucu Belge::kurtar_metinden(std::string_view veri) { return kurtar_(veri, nullptr); }

KurtarmaSonucu Belge::kurtar(const std::filesystem::path& yol) {
    DosyaOkuyucu f(yol);
    auto r = kurtar_(f.bas(), &f);
    r.belge->dosya_adi_ = yol;
    return r;
}

}  // namespace sl::dxf
