#include "dv/ag.h"

#include "dv/semboller.h"
#include "tesmar_ortak/son_bulunan.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace dv::ag {

namespace {

using model::dogru_mu;
using model::kod_sirasi;
using model::metin_bicimi;
using model::metin_uyesi;

std::string u8(const QString& s) { return s.toStdString(); }
// Plain ASCII (most designations) is taken over without decoding.
QString qs(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return QString::fromUtf8(s.data(), qsizetype(s.size()));
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// ---- Symbol library, in UTF-8, built once ---------------------------------------

// A short text packed into one number (terminal keys: "13", "A1", "L1");
// a longer one keeps its view and is compared as text.
struct KisaMetin {
    std::uint64_t paket = 0;
    std::size_t boy = 0;
    std::string_view metin;  // for texts longer than the packet
    KisaMetin() = default;
    explicit KisaMetin(std::string_view m) : boy(m.size()), metin(m) {
        if (boy <= sizeof paket) std::memcpy(&paket, m.data(), boy);
    }
    // `kendi` is the text this one was made from, for the long case.
    bool ayni(const KisaMetin& o, std::string_view kendi) const {
        return boy == o.boy && (boy <= sizeof paket ? paket == o.paket : kendi == o.metin);
    }
};

struct TurBilgisi {
    std::string ad;
    std::string rol;
    std::optional<std::string> sabit_ad;
    std::vector<std::pair<std::string, std::string>> uclar;  // key, default name
    std::vector<std::string> ek;
    std::vector<std::pair<std::string, int>> kontak;
    std::vector<KisaMetin> uc_anahtarlari;  // the keys of `uclar`, packed
    bool gecis_ = false, klemens_ = false;  // from `rol`, asked for every symbol
    bool gecis() const { return gecis_; }
    bool klemens() const { return klemens_; }
    // Position of terminal key `k` in `uclar`, -1 when missing.
    int uc_sirasi(const KisaMetin& k) const {
        for (std::size_t i = 0; i < uc_anahtarlari.size(); ++i)
            if (uc_anahtarlari[i].ayni(k, uclar[i].first)) return int(i);
        return -1;
    }
    int uc_sirasi(std::string_view k) const { return uc_sirasi(KisaMetin(k)); }
};

// Hash of texts that also takes views, so lookups need no copy.
struct MetinOzeti {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

const TurBilgisi* tur_bilgisi(std::string_view tur) {
    using Tablo = std::unordered_map<std::string, TurBilgisi, MetinOzeti, std::equal_to<>>;
    static const Tablo tablo = [] {
        Tablo t;
        for (const auto& [anahtar, s] : semboller::SEMBOLLER) {
            TurBilgisi b;
            b.ad = u8(s.ad);
            b.rol = u8(s.rol);
            b.gecis_ = b.rol == "gecis";
            b.klemens_ = b.rol == "klemens";
            if (s.sabit_ad) b.sabit_ad = u8(*s.sabit_ad);
            for (const auto& [k, uc] : s.uclar) {
                b.uclar.emplace_back(u8(k), u8(uc.ad));
                b.uc_anahtarlari.emplace_back(b.uclar.back().first);
                b.uc_anahtarlari.back().metin = {};  // the view would not survive the moves
            }
            for (const QString& e : s.ek) b.ek.push_back(u8(e));
            for (const auto& [k, n] : s.kontak) b.kontak.emplace_back(u8(k), n);
            t.emplace(u8(anahtar), std::move(b));
        }
        return t;
    }();
    thread_local tesmar_ortak::son_bulunan::SonBulunanlar<TurBilgisi> son;
    if (const TurBilgisi* t = son.bul(tur)) return t;
    auto it = tablo.find(tur);
    if (it == tablo.end()) return nullptr;
    son.ekle(it->first, &it->second);
    return &it->second;
}

// ---- Record access ------------------------------------------------------------------

// Member of a record, or none. The walk knows the key's length; the map's
// own search measures the key again at every member.
const Deger* uye(const Deger& kayit, std::string_view anahtar) {
    const auto* uyeler = kayit.get_ptr<const Deger::object_t*>();
    if (!uyeler) return nullptr;
    for (const auto& [k, v] : *uyeler)
        if (k.size() == anahtar.size() && std::string_view(k) == anahtar) return &v;
    return nullptr;
}

// Text member of a record, seen in place; empty when missing or not a text.
std::string_view metin_gor(const Deger& kayit, std::string_view anahtar) {
    const Deger* d = uye(kayit, anahtar);
    return d && d->is_string() ? std::string_view(d->get_ref<const std::string&>()) : std::string_view();
}

// Type and designation of a placed symbol, found in one walk over its
// members (texts seen in place; empty when missing or not texts).
struct SembolGorunumu {
    std::string_view tur, bmk;
    const TurBilgisi* tb = nullptr;  // none: a type the library lacks
    bool kendi_uc_adlari = false;    // "uclar" names some terminals itself
};

SembolGorunumu sembol_gor(const Deger& s) {
    SembolGorunumu g;
    const Deger *tur = nullptr, *bmk = nullptr, *uclar = nullptr;
    if (const auto* uyeler = s.get_ptr<const Deger::object_t*>())
        for (const auto& [k, v] : *uyeler) {
            if (k.size() == 3) {
                if (!tur && k[0] == 't' && k[1] == 'u' && k[2] == 'r') tur = &v;
                else if (!bmk && k[0] == 'b' && k[1] == 'm' && k[2] == 'k') bmk = &v;
            } else if (!uclar && k.size() == 5 && k[0] == 'u' && k == "uclar") {
                uclar = &v;
            }
        }
    g.kendi_uc_adlari = uclar && uclar->is_object() && !uclar->empty();
    if (tur && tur->is_string()) g.tur = tur->get_ref<const std::string&>();
    if (bmk && bmk->is_string()) g.bmk = bmk->get_ref<const std::string&>();
    g.tb = tur_bilgisi(g.tur);
    return g;
}

// Members of a map by key, for lookups that do not walk it (the first of
// equal keys, as the map's own search finds).
using NesneDizini = std::unordered_map<std::string_view, const Deger*>;

NesneDizini nesne_dizini(const Deger& nesne) {
    NesneDizini d;
    if (!nesne.is_object()) return d;
    const auto& uyeler = nesne.get_ref<const Deger::object_t&>();
    d.reserve(uyeler.size());
    for (const auto& [k, v] : uyeler) d.emplace(k, &v);
    return d;
}

const Deger* bul(const NesneDizini& d, std::string_view anahtar) {
    auto it = d.find(anahtar);
    return it == d.end() ? nullptr : it->second;
}

// Asks for the members of an object or the items of an array from memory
// ahead of their use.
void onden_iste(const Deger& d) {
    if (const auto* u = d.get_ptr<const Deger::object_t*>()) {
        __builtin_prefetch(u->data());
        __builtin_prefetch(reinterpret_cast<const char*>(u->data()) + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(u->data()) + 128);
    } else if (const auto* a = d.get_ptr<const Deger::array_t*>()) {
        __builtin_prefetch(a->data());
    }
}

// The two ends of a wire record, found in one walk over its members.
std::pair<const Deger*, const Deger*> tel_uclari(const Deger& tel) {
    const Deger *a = nullptr, *b = nullptr;
    if (const auto* uyeler = tel.get_ptr<const Deger::object_t*>())
        for (const auto& [k, v] : *uyeler) {
            if (k.size() != 1) continue;
            if (k[0] == 'a' && !a) a = &v;
            else if (k[0] == 'b' && !b) b = &v;
        }
    return {a, b};
}

// Text of a stored value: texts as they are, other values in their text form.
std::string metni(const Deger& d) {
    if (d.is_string()) return d.get<std::string>();
    return u8(metin_bicimi(d));
}

// Whole number of an id; none for anything else (2.0 counts as 2).
std::optional<std::int64_t> tamsayi(const Deger& d) {
    if (const auto* i = d.get_ptr<const Deger::number_integer_t*>()) return std::int64_t(*i);
    if (const auto* u = d.get_ptr<const Deger::number_unsigned_t*>()) return std::int64_t(*u);
    if (d.is_number_float()) {
        const double v = d.get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e18) return std::int64_t(v);
    }
    return std::nullopt;
}

// Display name of terminal `k` (its position `i` in the library table).
std::string uc_adi(const Deger& sembol, const TurBilgisi& tb, int i) {
    const auto& [anahtar, kutuphane_adi] = tb.uclar[std::size_t(i)];
    return model::uc_adi_kurali(sembol, anahtar, kutuphane_adi, metni);
}

// The same, for a symbol already seen: without names of its own every
// terminal has the library's name.
std::string uc_adi(const Deger& sembol, bool kendi_uc_adlari, const TurBilgisi& tb, int i) {
    return kendi_uc_adlari ? uc_adi(sembol, tb, i) : tb.uclar[std::size_t(i)].second;
}

// Potential name of a crossing; none for any other symbol.
std::optional<std::string> potansiyel_adi(const Deger& sembol, const TurBilgisi& tb) {
    return model::potansiyel_adi_kurali(sembol, tb.gecis(), tb.sabit_ad, metni);
}

// Place of a symbol or point as the model writes it (page.column, e.g. 2.5).
std::string adres(const Proje& proje, const Deger& kayit) { return u8(proje.adres(kayit)); }

// A wire end as stored; the terminal key is seen in the reference itself.
struct Ref {
    enum Bicim { S, N, Bozuk } bicim = Bozuk;
    std::int64_t kimlik = 0;
    std::string_view anahtar;
};

Ref ref_coz(const Deger& ref) {
    Ref sonuc;
    // The array itself, indexed without the checks of each access.
    const auto* dizi = ref.get_ptr<const Deger::array_t*>();
    if (!dizi || dizi->empty()) return sonuc;
    const auto& r = *dizi;
    const auto* tur = r[0].get_ptr<const std::string*>();
    if (!tur || tur->size() != 1) return sonuc;
    if ((*tur)[0] == 'S' && r.size() == 3 && r[2].is_string()) {
        if (auto k = tamsayi(r[1])) {
            sonuc.bicim = Ref::S;
            sonuc.kimlik = *k;
            sonuc.anahtar = *r[2].get_ptr<const std::string*>();
        }
    } else if ((*tur)[0] == 'N' && r.size() == 2) {
        if (auto k = tamsayi(r[1])) {
            sonuc.bicim = Ref::N;
            sonuc.kimlik = *k;
        }
    }
    return sonuc;
}

// Text key of a symbol terminal or potential; none for an unknown type or key.
struct MetinDugumu {
    std::optional<std::string> anahtar;
    UcSorunu sorun = UcSorunu::Okunamiyor;
};

MetinDugumu sembol_dugumu(const Deger& sembol, std::string_view uc_anahtari) {
    const TurBilgisi* tb = tur_bilgisi(metin_gor(sembol, "tur"));
    if (!tb) return {std::nullopt, UcSorunu::TurYok};
    const int i = tb->uc_sirasi(uc_anahtari);
    if (i < 0) return {std::nullopt, UcSorunu::UcAnahtariYok};
    if (auto p = potansiyel_adi(sembol, *tb)) return {"G:" + *p, {}};
    return {metin_uyesi(sembol, "bmk") + ":" + uc_adi(sembol, *tb, i), {}};
}

QStringList sirali(QStringList l) {
    std::sort(l.begin(), l.end(), kod_sirasi);
    return l;
}

// Python-style quoted item of the text form.
QString tirnakli(const QString& s) {
    const bool tek = s.contains(u'\'');
    const QChar t = (tek && !s.contains(u'"')) ? u'"' : u'\'';
    QString r(t);
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (c == u'\\') r += QStringLiteral("\\\\");
        else if (c == t) r += QStringLiteral("\\") + c;
        else if (u == u'\n') r += QStringLiteral("\\n");
        else if (u == u'\r') r += QStringLiteral("\\r");
        else if (u == u'\t') r += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7F) r += QStringLiteral("\\x%1").arg(int(u), 2, 16, QChar(u'0'));
        else r += c;
    }
    return r + t;
}

QString liste_metni(const QStringList& l) {
    QStringList parcalar;
    for (const QString& s : sirali(l)) parcalar << tirnakli(s);
    return u'[' + parcalar.join(QStringLiteral(", ")) + u']';
}

// A wire end as read ahead: the stored reference, its form and id and, for a
// symbol terminal, the symbol's place in its table and the terminal key.
struct OkunanUc {
    const Deger* ref;  // none: the wire has no such member
    std::int64_t kimlik;
    std::int64_t yer;  // symbol: its place; point: 0 when it exists; -1: missing
    std::uint64_t paket;
    std::uint32_t boy;
    Ref::Bicim bicim;

    // The terminal key; a long one is seen again in the reference.
    KisaMetin anahtar() const {
        KisaMetin k;
        k.paket = paket;
        k.boy = boy;
        if (boy > sizeof paket) k.metin = ref_coz(*ref).anahtar;
        return k;
    }
};

// Reads the ends of wires [bas, son) of the table.
void uclari_oku(const Proje& proje, std::size_t bas, std::size_t son, std::array<OkunanUc, 2>* cikti) noexcept {
    const auto teller = proje.teller.begin();
    auto oku = [&](const Deger* r, OkunanUc& u) {
        u = {r, 0, -1, 0, 0, Ref::Bozuk};
        if (!r) return;
        const Ref c = ref_coz(*r);
        u.bicim = c.bicim;
        u.kimlik = c.kimlik;
        if (c.bicim == Ref::S) {
            if (auto y = proje.semboller.yeri(c.kimlik)) u.yer = std::int64_t(*y);
            const KisaMetin k(c.anahtar);
            u.paket = k.paket;
            u.boy = std::uint32_t(std::min<std::size_t>(k.boy, UINT32_MAX));
        } else if (c.bicim == Ref::N) {
            if (proje.noktalar.icerir(c.kimlik)) u.yer = 0;
        }
    };
    // The records lie apart on the heap: the members of the wires ahead, and
    // the end arrays of the nearer ones, are asked for before they are read.
    for (std::size_t n = bas; n < son; ++n) {
        if (n + 8 < son) onden_iste(teller[std::ptrdiff_t(n + 8)].second);
        if (n + 4 < son) {
            const auto [oa, ob] = tel_uclari(teller[std::ptrdiff_t(n + 4)].second);
            if (oa) onden_iste(*oa);
            if (ob) onden_iste(*ob);
        }
        const auto [ua, ub] = tel_uclari(teller[std::ptrdiff_t(n)].second);
        oku(ua, cikti[n][0]);
        oku(ub, cikti[n][1]);
    }
}

// Jobs run side by side, each on a thread of its own but the first, which
// the caller runs (as any job no thread could be started for); `yap`
// returns when all are done and passes on the first error of a job.
class Birlikte {
public:
    void ekle(std::function<void()> is) { isler_.push_back({std::move(is), nullptr}); }
    void yap() {
        std::vector<std::thread> threadler;
        std::vector<Is*> kalan;
        for (std::size_t i = 0; i < isler_.size(); ++i) {
            if (i > 0) try {
                    threadler.emplace_back([is = &isler_[i]] { is->calistir(); });
                    continue;
                } catch (const std::system_error&) {
                }
            kalan.push_back(&isler_[i]);
        }
        for (Is* is : kalan) is->calistir();
        for (std::thread& t : threadler) t.join();
        std::vector<Is> isler;
        isler.swap(isler_);
        for (const Is& is : isler)
            if (is.hata) std::rethrow_exception(is.hata);
    }

    // Shares of `n` items of at least `en_az` each, no more than `en_cok`:
    // `is(pay, bas, son)` is added for each (pay: 0, 1, ...).
    static std::size_t pay_sayisi(std::size_t n, std::size_t en_az, std::size_t en_cok) {
        return std::clamp<std::size_t>(n / std::max<std::size_t>(en_az, 1), 1, std::max<std::size_t>(en_cok, 1));
    }
    template <class F>
    void paylastir(std::size_t n, std::size_t en_az, std::size_t en_cok, F is) {
        const std::size_t pay = pay_sayisi(n, en_az, en_cok);
        for (std::size_t i = 0; i < pay; ++i) {
            const std::size_t bas = n * i / pay, son = n * (i + 1) / pay;
            ekle([is, i, bas, son] { is(i, bas, son); });
        }
    }

private:
    struct Is {
        std::function<void()> f;
        std::exception_ptr hata;
        void calistir() noexcept {
            try {
                f();
            } catch (...) {
                hata = std::current_exception();
            }
        }
    };
    std::vector<Is> isler_;
};

// Threads worth starting for work of a few milliseconds.
std::size_t is_parcasi() {
    static const std::size_t n = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    return n;
}

// ---- Union-find over node indices ---------------------------------------------------

// Nodes are numbered in first-seen order; that order fixes the order of the nets.
struct Birlesim {
    std::vector<int> ust;

    int ekle() {
        ust.push_back(int(ust.size()));
        return ust.back();
    }
    int bul(int a) {
        while (ust[std::size_t(a)] != a) {
            ust[std::size_t(a)] = ust[std::size_t(ust[std::size_t(a)])];  // path halving
            a = ust[std::size_t(a)];
        }
        return a;
    }
    // The root of the second argument becomes the root of the joined set.
    void birlestir(int a, int b) {
        const int ra = bul(a);
        const int rb = bul(b);
        if (ra != rb) ust[std::size_t(ra)] = rb;
    }
};

struct Hesap {
    NetListesi netler;  // complete list
    std::vector<BozukUc> bozuklar;
    // Per library terminal of each symbol (symbols in project order; a type
    // the library lacks has none): whether a wire end names it.
    std::vector<std::size_t> sembol_ilk;  // first entry of each symbol in `bagli_uc`
    std::vector<char> bagli_uc;
    std::unordered_map<std::int64_t, int> nokta_derece;  // wire ends naming each existing point
};

// Node texts and the node of each: the texts kept in blocks that never move,
// one flat table over them (no allocation per node, none to free one by one).
// The texts are short ("-K1:13"): a byte-wise hash is cheaper than the library's.
std::size_t kisa_ozet(std::string_view m) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : m) h = (h ^ c) * 1099511628211ull;
    return std::size_t(h ^ (h >> 29));
}

class MetinDizini {
public:
    explicit MetinDizini(std::size_t tahmin) : yuva_(std::bit_ceil(std::max<std::size_t>(64, tahmin * 2)), -1) {
        girdi_.reserve(tahmin);
    }
    // The node of a text (`ozet`: its kisa_ozet); `yeni` is called for a text
    // not seen before and gives its node.
    template <class Yeni>
    int dugum(std::string_view m, std::size_t ozet, Yeni&& yeni) {
        const std::size_t maske = yuva_.size() - 1;
        std::size_t i = ozet & maske;
        for (; yuva_[i] >= 0; i = (i + 1) & maske)
            if (girdi_[std::size_t(yuva_[i])].first == m) return girdi_[std::size_t(yuva_[i])].second;
        yuva_[i] = int(girdi_.size());
        const std::string_view kalici = sakla_(m);
        girdi_.emplace_back(kalici, yeni(kalici));
        if (girdi_.size() * 2 > yuva_.size()) buyut_();
        return girdi_.back().second;
    }

private:
    std::string_view sakla_(std::string_view m) {
        if (m.size() > kalan_) {
            const std::size_t boy = std::max<std::size_t>(1 << 16, m.size());
            bloklar_.push_back(std::make_unique<char[]>(boy));
            yer_ = bloklar_.back().get();
            kalan_ = boy;
        }
        std::copy(m.begin(), m.end(), yer_);
        const std::string_view v(yer_, m.size());
        yer_ += m.size();
        kalan_ -= m.size();
        return v;
    }
    void buyut_() {
        std::vector<int> yeni(yuva_.size() * 2, -1);
        const std::size_t maske = yeni.size() - 1;
        for (std::size_t g = 0; g < girdi_.size(); ++g) {
            std::size_t i = kisa_ozet(girdi_[g].first) & maske;
            while (yeni[i] >= 0) i = (i + 1) & maske;
            yeni[i] = int(g);
        }
        yuva_.swap(yeni);
    }

    std::vector<int> yuva_;  // index into girdi_, -1 when empty
    std::vector<std::pair<std::string_view, int>> girdi_;
    std::vector<std::unique_ptr<char[]>> bloklar_;
    char* yer_ = nullptr;
    std::size_t kalan_ = 0;
};

// A symbol as read ahead: its type and where the node texts of its
// terminals are (one per terminal, or one for all of a crossing's).
struct OkunanSembol {
    const TurBilgisi* tb = nullptr;  // none: a type the library lacks
    bool potansiyel = false;
    std::uint32_t pay = 0, ilk = 0;  // share of `AnahtarPayi`, first text in it
};

// Node texts of a share of the symbols, one after another, each with its
// end and hash.
struct AnahtarPayi {
    std::string metin;
    std::vector<std::uint32_t> son;
    std::vector<std::size_t> ozet;

    std::string_view al(std::size_t i) const {
        const std::uint32_t bas = i ? son[i - 1] : 0;
        return {metin.data() + bas, son[i] - bas};
    }
    void ekle(std::string_view m) {
        metin += m;
        son.push_back(std::uint32_t(metin.size()));
        ozet.push_back(kisa_ozet(m));
    }
};

// Reads symbols [bas, son) of the table into `cikti` and their node texts into `pay`.
void anahtarlari_oku(const Proje& proje, std::size_t bas, std::size_t son, std::uint32_t pay_no,
                     OkunanSembol* cikti, AnahtarPayi& pay) {
    const auto semboller = proje.semboller.begin();
    std::string anahtar;
    for (std::size_t n = bas; n < son; ++n) {
        const Deger& s = semboller[std::ptrdiff_t(n)].second;
        const SembolGorunumu g = sembol_gor(s);
        OkunanSembol& o = cikti[n];
        o = {g.tb, false, pay_no, std::uint32_t(pay.son.size())};
        if (!g.tb) continue;
        if (const std::optional<std::string> pot = potansiyel_adi(s, *g.tb)) {
            o.potansiyel = true;
            pay.ekle("G:" + *pot);
            continue;
        }
        // "designation:terminal", put together in one reused text.
        anahtar.assign(g.bmk);
        anahtar += ':';
        const std::size_t on = anahtar.size();
        for (int i = 0; i < int(g.tb->uclar.size()); ++i) {
            anahtar.resize(on);
            if (g.kendi_uc_adlari) anahtar += uc_adi(s, *g.tb, i);
            else anahtar += g.tb->uclar[std::size_t(i)].second;
            pay.ekle(anahtar);
        }
    }
}

std::shared_ptr<const Hesap> hesapla(const Proje& proje) {
    // Read first, side by side on a large project (the jobs touch different
    // records): the ends of the wires; the type of the symbols and the node
    // texts of their terminals.
    const std::size_t tel_sayisi = proje.teller.size(), sembol_sayisi = proje.semboller.size();
    const auto okunan = std::make_unique_for_overwrite<std::array<OkunanUc, 2>[]>(tel_sayisi);
    std::vector<OkunanSembol> semboller(sembol_sayisi);
    std::vector<AnahtarPayi> anahtarlar(Birlikte::pay_sayisi(sembol_sayisi, 2000, is_parcasi()));
    {
        Birlikte is;
        is.paylastir(sembol_sayisi, 2000, is_parcasi(), [&](std::size_t pay, std::size_t bas, std::size_t son) {
            anahtarlari_oku(proje, bas, son, std::uint32_t(pay), semboller.data(), anahtarlar[pay]);
        });
        is.paylastir(tel_sayisi, 2000, is_parcasi(), [&](std::size_t, std::size_t bas, std::size_t son) {
            uclari_oku(proje, bas, son, okunan.get());
        });
        is.yap();
    }

    std::size_t uc_sayisi = 0;  // an upper bound of the nodes
    for (const AnahtarPayi& p : anahtarlar) uc_sayisi += p.son.size();
    Birlesim uf;
    uf.ust.reserve(uc_sayisi);
    // Text of each node (kept by the index); empty for junction points.
    std::vector<std::string_view> metinler;
    metinler.reserve(uc_sayisi);
    std::vector<char> nokta_mi;
    nokta_mi.reserve(uc_sayisi);
    MetinDizini metin_dizini(uc_sayisi);
    std::unordered_map<std::int64_t, int> nokta_dizini;

    auto metin_dugumu = [&](const AnahtarPayi& p, std::size_t i) {
        return metin_dizini.dugum(p.al(i), p.ozet[i], [&](std::string_view kalici) {
            metinler.push_back(kalici);
            nokta_mi.push_back(0);
            return uf.ekle();
        });
    };

    // Terminals: every terminal of every symbol, wired or not; symbols by
    // their place in the table.
    std::vector<const TurBilgisi*> sembol_turu;
    sembol_turu.reserve(sembol_sayisi);
    std::vector<int> uc_dugumleri;
    uc_dugumleri.reserve(uc_sayisi);
    std::vector<std::size_t> sembol_ilk;  // first entry in `uc_dugumleri`
    sembol_ilk.reserve(sembol_sayisi);
    for (const OkunanSembol& o : semboller) {
        const TurBilgisi* tb = o.tb;
        sembol_turu.push_back(tb);
        sembol_ilk.push_back(uc_dugumleri.size());
        if (!tb) continue;
        const AnahtarPayi& p = anahtarlar[o.pay];
        if (o.potansiyel) {
            uc_dugumleri.insert(uc_dugumleri.end(), tb->uclar.size(), metin_dugumu(p, o.ilk));
            continue;
        }
        for (std::size_t i = 0; i < tb->uclar.size(); ++i) uc_dugumleri.push_back(metin_dugumu(p, o.ilk + i));
    }

    auto sorunu = std::make_shared<Hesap>();
    sorunu->bagli_uc.assign(uc_dugumleri.size(), 0);
    // Node of one wire end, or -1 (recorded as a bad end).
    auto uc_coz = [&](std::int64_t tel, char hangi, const OkunanUc& u) -> int {
        UcSorunu sorun = UcSorunu::Okunamiyor;
        if (u.bicim == Ref::S) {
            const TurBilgisi* tb = u.yer >= 0 ? sembol_turu[std::size_t(u.yer)] : nullptr;
            if (u.yer < 0) sorun = UcSorunu::SembolYok;
            else if (!tb) sorun = UcSorunu::TurYok;
            else if (int i = tb->uc_sirasi(u.anahtar()); i < 0) sorun = UcSorunu::UcAnahtariYok;
            else {
                const std::size_t n = sembol_ilk[std::size_t(u.yer)] + std::size_t(i);
                sorunu->bagli_uc[n] = 1;
                return uc_dugumleri[n];
            }
        } else if (u.bicim == Ref::N) {
            if (u.yer < 0) {
                sorun = UcSorunu::NoktaYok;
            } else {
                ++sorunu->nokta_derece[u.kimlik];
                auto [it, yeni] = nokta_dizini.try_emplace(u.kimlik, 0);
                if (yeni) {
                    it->second = uf.ekle();
                    metinler.push_back({});
                    nokta_mi.push_back(1);
                }
                return it->second;
            }
        }
        static const Deger bos;
        sorunu->bozuklar.push_back({tel, hangi, sorun, u.ref ? *u.ref : bos});
        return -1;
    };

    // Wires, whatever their kind.
    std::vector<std::pair<std::int64_t, int>> tel_dugum;
    tel_dugum.reserve(tel_sayisi);
    const auto tel_bas = proje.teller.begin();
    for (std::size_t n = 0; n < tel_sayisi; ++n) {
        const std::int64_t kimlik = tel_bas[std::ptrdiff_t(n)].first;
        const int da = uc_coz(kimlik, 'a', okunan[n][0]);
        const int db = uc_coz(kimlik, 'b', okunan[n][1]);
        if (da >= 0 && db >= 0) uf.birlestir(da, db);
        if (da >= 0) tel_dugum.emplace_back(kimlik, da);
        else if (db >= 0) tel_dugum.emplace_back(kimlik, db);
    }

    // Nets in the order of their earliest node; members counted first so
    // each list is made at its size.
    const std::size_t dugum_sayisi = uf.ust.size();
    std::vector<int> kok_net(dugum_sayisi, -1), dugum_net(dugum_sayisi);
    struct Sayilar {
        qsizetype uc = 0, potansiyel = 0;
        std::size_t tel = 0;
    };
    std::vector<Sayilar> sayilar;
    auto potansiyel_mi = [&](std::size_t d) {
        const std::string_view m = metinler[d];
        return m.size() >= 2 && m[0] == 'G' && m[1] == ':';
    };
    for (std::size_t d = 0; d < dugum_sayisi; ++d) {
        int& n = kok_net[std::size_t(uf.bul(int(d)))];
        if (n < 0) {
            n = int(sayilar.size());
            sayilar.emplace_back();
        }
        dugum_net[d] = n;
        if (nokta_mi[d]) continue;
        if (potansiyel_mi(d)) ++sayilar[std::size_t(n)].potansiyel;
        else ++sayilar[std::size_t(n)].uc;
    }
    for (const auto& [tel, d] : tel_dugum) ++sayilar[std::size_t(dugum_net[std::size_t(d)])].tel;
    // Each net is made by one job, from the nodes and wires of its nets.
    std::vector<std::shared_ptr<Net>> yeni(sayilar.size());
    {
        Birlikte is;
        is.paylastir(sayilar.size(), 600, is_parcasi(), [&](std::size_t, std::size_t bas, std::size_t son) {
            for (std::size_t n = bas; n < son; ++n) {
                const Sayilar& s = sayilar[n];
                auto net = std::make_shared<Net>();
                if (s.uc) net->uclar.reserve(s.uc);
                if (s.potansiyel) net->potansiyeller.reserve(s.potansiyel);
                if (s.tel) net->teller.reserve(s.tel);
                yeni[n] = std::move(net);
            }
            auto bende = [&](int n) { return std::size_t(n) >= bas && std::size_t(n) < son; };
            for (std::size_t d = 0; d < dugum_sayisi; ++d) {
                if (nokta_mi[d] || !bende(dugum_net[d])) continue;
                Net& net = *yeni[std::size_t(dugum_net[d])];
                const std::string_view m = metinler[d];
                if (potansiyel_mi(d)) net.potansiyeller << qs(m.substr(2));
                else net.uclar << qs(m);
            }
            for (const auto& [tel, d] : tel_dugum)
                if (const int n = dugum_net[std::size_t(d)]; bende(n)) yeni[std::size_t(n)]->teller.push_back(tel);
        });
        is.yap();
    }

    sorunu->netler.assign(yeni.begin(), yeni.end());
    sorunu->sembol_ilk = std::move(sembol_ilk);
    return sorunu;
}

// ---- Scope cache ------------------------------------------------------------------------

struct Giris {
    const Proje* proje;
    QString belge;
    std::int64_t surum;
    std::shared_ptr<const Hesap> hesap;
};

int kapsam_derinligi = 0;
std::optional<std::vector<Giris>> bellek;

std::shared_ptr<const Hesap> hesap_al(const Proje& proje) {
    if (!bellek) return hesapla(proje);
    for (Giris& g : *bellek) {
        if (g.proje != &proje) continue;
        if (g.belge == proje.belge_kimligi && g.surum == proje.surum) return g.hesap;
        g.hesap = hesapla(proje);
        g.belge = proje.belge_kimligi;
        g.surum = proje.surum;
        return g.hesap;
    }
    auto h = hesapla(proje);
    bellek->push_back({&proje, proje.belge_kimligi, proje.surum, h});
    return h;
}

// ---- Check helpers ----------------------------------------------------------------------

std::string liste_ozeti(std::vector<std::string> ogeler) {
    std::sort(ogeler.begin(), ogeler.end());  // byte order of UTF-8 = code-point order
    std::string m(1, '(');
    m += std::to_string(ogeler.size());
    m += "): ";
    for (std::size_t i = 0; i < ogeler.size() && i < 12; ++i) {
        if (i) m += ", ";
        m += ogeler[i];
    }
    if (ogeler.size() > 12) m += " \u2026";
    return m;
}

std::string tel_adi(std::int64_t kimlik, const Deger* tel) {
    std::string m = "Tel ";
    const std::string no = tel ? metin_uyesi(*tel, "no") : std::string();
    if (no.empty()) m += "(numarasız, kimlik " + std::to_string(kimlik) + ")";
    else m += no;
    if (tel)
        if (const Deger* s = uye(*tel, "sayfa"); s && !s->is_null()) m += ", sayfa " + metni(*s);
    return m;
}

std::string uc_sorunu_metni(const BozukUc& b) {
    const std::string uc = std::string(1, b.uc) + " ucu ";
    const Ref r = ref_coz(b.ref);
    const std::string kimlik = std::to_string(r.kimlik);
    switch (b.sorun) {
    case UcSorunu::SembolYok:
        return uc + "projede olmayan bir sembole bağlı (sembol kimliği " + kimlik + ")";
    case UcSorunu::NoktaYok:
        return uc + "projede olmayan bir bağlantı noktasına bağlı (nokta kimliği " + kimlik + ")";
    case UcSorunu::UcAnahtariYok:
        return uc + "sembolün türünde olmayan bir uca bağlı (sembol kimliği " + kimlik +
               ", uç anahtarı " + std::string(r.anahtar) + ")";
    case UcSorunu::TurYok:
        return uc + "kütüphanede olmayan türde bir sembole bağlı (sembol kimliği " + kimlik + ")";
    case UcSorunu::Okunamiyor:
        break;
    }
    return uc + "okunamıyor";
}

// Whole-number core count of a cable; an empty value counts as 0.
std::int64_t damar_sayisi(const Deger* d) {
    if (!d || d->is_null()) return 0;
    if (d->is_number_integer()) return d->get<std::int64_t>();
    if (d->is_boolean()) return d->get<bool>() ? 1 : 0;
    if (d->is_number_float()) {
        const double v = d->get<double>();
        return std::isfinite(v) ? std::int64_t(std::trunc(v)) : 0;
    }
    if (d->is_string()) {
        const QString s = QString::fromStdString(d->get<std::string>()).trimmed();
        bool tamam = false;
        const qlonglong n = s.toLongLong(&tamam);
        return tamam ? n : 0;
    }
    return 0;
}

Bulgu bulgu(const char* onem, const std::string& ileti) { return {QString::fromUtf8(onem), qs(ileti)}; }

// Runs one gathered check; its error becomes one "hata" entry.
void topla(Bulgular& sonuc, const QString& ad, const DenetimIslevi& islev, const Proje& proje) {
    try {
        Bulgular b = islev(proje);
        sonuc.insert(sonuc.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
    } catch (const std::exception& e) {
        sonuc.push_back({QString::fromUtf8(HATA),
                         ad + QStringLiteral(" denetimi yapılamadı: ") + QString::fromUtf8(e.what())});
    } catch (...) {
        sonuc.push_back({QString::fromUtf8(HATA),
                         ad + QStringLiteral(" denetimi yapılamadı: bilinmeyen bir hata oluştu")});
    }
}

std::vector<ModulDenetimi>& kayitli_denetimler() {
    static std::vector<ModulDenetimi> d;
    return d;
}

bool herhangi_cihazda(const Proje& proje, const char* alan) {
    if (!proje.cihazlar.is_object()) return false;
    for (const auto& [bmk, c] : proje.cihazlar.items())
        if (const Deger* v = uye(c, alan); v && dogru_mu(*v)) return true;
    return false;
}

}  // namespace

// ---- Net ------------------------------------------------------------------------------------

std::pair<QStringList, QStringList> Net::anahtar() const { return {sirali(uclar), sirali(potansiyeller)}; }

QString Net::metin() const {
    return QStringLiteral("Net(") + liste_metni(uclar) + QStringLiteral(", ") + liste_metni(potansiyeller) +
           u')';
}

bool Net::icerir_tel(std::int64_t tel) const { return std::find(teller.begin(), teller.end(), tel) != teller.end(); }

std::optional<Dugum> uc_dugumu(const Proje& proje, const Deger& ref) {
    const Ref r = ref_coz(ref);
    if (r.bicim == Ref::N) {
        if (!proje.noktalar.icerir(r.kimlik)) return std::nullopt;
        return Dugum{NoktaDugumu{r.kimlik}};
    }
    if (r.bicim != Ref::S) return std::nullopt;
    const Deger* s = proje.semboller.bul(r.kimlik);
    if (!s) return std::nullopt;
    MetinDugumu m = sembol_dugumu(*s, r.anahtar);
    if (!m.anahtar) return std::nullopt;
    return Dugum{qs(*m.anahtar)};
}

NetListesi netler(const Proje& proje, bool hepsi) {
    const auto h = hesap_al(proje);
    if (hepsi) return h->netler;
    NetListesi l;
    for (const NetPtr& n : h->netler)
        if (n->uclar.size() >= 2 || (!n->uclar.isEmpty() && !n->potansiyeller.isEmpty())) l.push_back(n);
    return l;
}

std::vector<BozukUc> bozuk_uclar(const Proje& proje) { return hesap_al(proje)->bozuklar; }

AyniDurum::AyniDurum() {
    if (kapsam_derinligi++ == 0) bellek.emplace();
}

AyniDurum::~AyniDurum() {
    if (--kapsam_derinligi == 0) bellek.reset();
}

// ---- Contact counts ------------------------------------------------------------------------

const std::array<KontakAlani, 3> KONTAK_ALANI{{
    {"ana", "ana_kontak", "ana kontak", "malzemeyi değiştirin"},
    {"no", "yardimci_no", "yardımcı NO kontak", "yardımcı kontak bloğu ekleyin ya da malzemeyi değiştirin"},
    {"nc", "yardimci_nc", "yardımcı NC kontak", "yardımcı kontak bloğu ekleyin ya da malzemeyi değiştirin"},
}};

std::map<QString, int> kontak_sayilari(const Proje& proje, const QString& bmk) {
    std::map<QString, int> sayilar;
    const std::string aranan = u8(bmk);
    for (const auto& [kimlik, s] : proje.semboller) {
        if (metin_uyesi(s, "bmk") != aranan) continue;
        // A type the library lacks draws no contact.
        if (const TurBilgisi* tb = tur_bilgisi(metin_uyesi(s, "tur")))
            for (const auto& [tur, n] : tb->kontak) sayilar[qs(tur)] += n;
    }
    return sayilar;
}

Bulgular katalog_denetimi(const Proje& proje) {
    Bulgular sonuc;
    if (!proje.cihazlar.is_object() || proje.cihazlar.empty()) return sonuc;

    std::vector<std::string> adlar;
    for (const auto& [bmk, c] : proje.cihazlar.items())
        if (const Deger* d = uye(c, "degerler"); d && dogru_mu(*d) && d->is_object()) adlar.push_back(bmk);
    if (adlar.empty()) return sonuc;
    std::sort(adlar.begin(), adlar.end());

    // Drawn contacts of the compared devices, in one pass over the symbols.
    std::unordered_map<std::string, std::array<std::int64_t, KONTAK_ALANI.size()>> cizilen;
    for (const std::string& a : adlar) cizilen[a] = {};
    for (const auto& [kimlik, s] : proje.semboller) {
        const SembolGorunumu g = sembol_gor(s);
        auto it = cizilen.find(std::string(g.bmk));
        if (it == cizilen.end()) continue;
        const TurBilgisi* tb = g.tb;
        if (!tb) continue;
        for (const auto& [tur, n] : tb->kontak)
            for (std::size_t i = 0; i < KONTAK_ALANI.size(); ++i)
                if (tur == KONTAK_ALANI[i].tur) it->second[i] += n;
    }

    const NesneDizini cihazlar = nesne_dizini(proje.cihazlar);
    for (const std::string& bmk : adlar) {
        const Deger& cihaz = *bul(cihazlar, bmk);
        const Deger& degerler = cihaz["degerler"];
        for (std::size_t i = 0; i < KONTAK_ALANI.size(); ++i) {
            const KontakAlani& satir = KONTAK_ALANI[i];
            const Deger* v = uye(degerler, satir.alan);
            // Only numbers count: a text, null or a boolean is passed over.
            if (!v || !v->is_number()) continue;
            const double malzemede = v->get<double>();
            const std::int64_t semada = cizilen[bmk][i];
            if (!(double(semada) > malzemede)) continue;
            sonuc.push_back(bulgu(UYARI, bmk + ": şemada " + std::to_string(semada) + " " + satir.ad +
                                             " var, malzemede " + tesmar_ortak::sayi::g(malzemede) + " (" +
                                             metin_uyesi(cihaz, "siparis_no") + ") \u2014 " + satir.oneri));
        }
    }
    return sonuc;
}

QStringList bobin_tanitmalari(const Deger& sembol) {
    QStringList l;
    const TurBilgisi* tb = tur_bilgisi(metin_uyesi(sembol, "tur"));
    const Deger* oz = uye(sembol, "oz");
    if (!tb || !oz) return l;
    for (const std::string& k : tb->ek) {
        if (k.empty() || k[0] != 'Y') continue;
        if (const Deger* v = uye(*oz, k.c_str()); v && dogru_mu(*v)) l << qs(metni(*v));
    }
    return l;
}

// ---- Project check --------------------------------------------------------------------------

Bulgular denetim(const Proje& proje) {
    Bulgular sonuc;
    // The nets, read by several steps below, are computed once.
    const auto kapsam = ayni_durum();
    const NesneDizini cihazlar = nesne_dizini(proje.cihazlar);
    std::vector<SembolGorunumu> gorunumler;  // in symbol order
    gorunumler.reserve(proje.semboller.size());
    for (const auto& [kimlik, s] : proje.semboller) gorunumler.push_back(sembol_gor(s));

    // 1. Symbols without designation and terminals shown by two symbols.
    {
        std::unordered_map<std::string, std::int64_t> gorulen;
        gorulen.reserve(proje.semboller.size() * 2);
        std::size_t sira = 0;
        for (const auto& [kimlik, s] : proje.semboller) {
            const SembolGorunumu& g = gorunumler[sira++];
            const TurBilgisi* tb = g.tb;
            if (!tb) {
                sonuc.push_back(bulgu(HATA, "Bilinmeyen sembol türü: " + std::string(g.tur) + " (" +
                                                adres(proje, s) + ") — sembol hiçbir bağlantıya katılmıyor"));
                continue;
            }
            if (tb->gecis()) continue;
            const std::string bmk(g.bmk);
            if (bmk.empty()) {
                sonuc.push_back(bulgu(UYARI, "Tanıtmasız sembol: " + tb->ad + " (" + adres(proje, s) + ")"));
                continue;
            }
            std::vector<std::string> adlar;
            for (int i = 0; i < int(tb->uclar.size()); ++i) {
                std::string ad = uc_adi(s, g.kendi_uc_adlari, *tb, i);
                if (std::find(adlar.begin(), adlar.end(), ad) == adlar.end()) adlar.push_back(std::move(ad));
            }
            for (const std::string& ad : adlar) {
                std::string anahtar = bmk;
                anahtar += '\0';
                anahtar += ad;
                auto [it, yeni] = gorulen.try_emplace(std::move(anahtar), kimlik);
                if (!yeni) {
                    if (it->second != kimlik) {
                        const Deger* onceki = proje.semboller.bul(it->second);
                        sonuc.push_back(bulgu(HATA, bmk + ":" + ad + " ucu iki sembolde var (" +
                                                        (onceki ? adres(proje, *onceki) : std::string("?")) +
                                                        " ve " + adres(proje, s) + ")"));
                    }
                    it->second = kimlik;
                }
            }
        }
    }

    // 2. Short circuits: two or more potential names in one net.
    for (const NetPtr& n : netler(proje, true)) {
        if (n->potansiyeller.size() < 2) continue;
        sonuc.push_back({QString::fromUtf8(HATA), QStringLiteral("Kısa devre: ") +
                                                      sirali(n->potansiyeller).join(QStringLiteral(" ile ")) +
                                                      QStringLiteral(" aynı bağlantıda")});
    }

    // Wire ends that join no net: one entry per wire.
    {
        const std::vector<BozukUc> bozuklar = bozuk_uclar(proje);
        for (std::size_t i = 0; i < bozuklar.size();) {
            std::size_t j = i;
            std::string m;
            while (j < bozuklar.size() && bozuklar[j].tel == bozuklar[i].tel) {
                if (j > i) m += "; ";
                m += uc_sorunu_metni(bozuklar[j]);
                ++j;
            }
            m += j - i > 1 ? " — bu uçlar hiçbir bağlantıya katılmıyor" : " — bu uç hiçbir bağlantıya katılmıyor";
            sonuc.push_back(bulgu(HATA, tel_adi(bozuklar[i].tel, proje.teller.bul(bozuklar[i].tel)) + ": " + m));
            i = j;
        }
    }

    // 3. Wire ends as stored: which terminals and junction points wires name
    // (gathered with the nets).
    const std::shared_ptr<const Hesap> hesap = hesap_al(proje);

    // 4. Open junction points.
    for (const auto& [kimlik, n] : proje.noktalar) {
        auto it = hesap->nokta_derece.find(kimlik);
        const int sayi = it == hesap->nokta_derece.end() ? 0 : it->second;
        if (sayi < 2)
            sonuc.push_back(bulgu(HATA, "Açık bağlantı noktası (" + adres(proje, n) + "): " + std::to_string(sayi) + " tel"));
    }

    // 5. Unconnected terminals.
    {
        std::vector<std::string> bagsiz;
        std::size_t sira = 0;
        for (const auto& [kimlik, s] : proje.semboller) {
            const SembolGorunumu& g = gorunumler[sira];
            const std::size_t ilk = hesap->sembol_ilk[sira++];
            const TurBilgisi* tb = g.tb;
            if (!tb || tb->gecis()) continue;
            const std::string bmk(g.bmk);
            for (int i = 0; i < int(tb->uclar.size()); ++i)
                if (!hesap->bagli_uc[ilk + std::size_t(i)])
                    bagsiz.push_back(bmk + ":" + uc_adi(s, g.kendi_uc_adlari, *tb, i));
        }
        if (!bagsiz.empty()) sonuc.push_back(bulgu(BILGI, "Bağsız uç " + liste_ozeti(std::move(bagsiz))));
    }

    // 6. Devices without material; coil designations of valves are not devices.
    {
        std::unordered_set<std::string> parcasi;
        std::size_t i = 0;
        for (const auto& [kimlik, s] : proje.semboller) {
            const TurBilgisi* tb = gorunumler[i++].tb;
            // Only types with coil keys ("Y…") carry coil designations.
            if (!tb || std::none_of(tb->ek.begin(), tb->ek.end(), [](const std::string& k) { return !k.empty() && k[0] == 'Y'; }))
                continue;
            for (const QString& y : bobin_tanitmalari(s)) parcasi.insert(u8(y));
        }
        std::set<std::string> cihazsiz;
        for (const SembolGorunumu& g : gorunumler) {
            const std::string bmk(g.bmk);
            if (bmk.empty() || cihazsiz.count(bmk) || parcasi.count(bmk)) continue;
            const TurBilgisi* tb = g.tb;
            if (!tb || tb->klemens() || tb->gecis()) continue;
            const Deger* c = bul(cihazlar, bmk);
            const Deger* m = c ? uye(*c, "malzeme") : nullptr;
            if (!m || !dogru_mu(*m)) cihazsiz.insert(bmk);
        }
        if (!cihazsiz.empty())
            sonuc.push_back(bulgu(UYARI, "Malzemesi girilmemiş cihaz " +
                                             liste_ozeti(std::vector<std::string>(cihazsiz.begin(), cihazsiz.end()))));
    }

    // 7. Multi-core cables, by designation.
    if (proje.kablolar.is_object() && !proje.kablolar.empty()) {
        const NesneDizini kablolar = nesne_dizini(proje.kablolar);
        std::unordered_map<std::string_view, std::unordered_set<std::string>> damarlar;
        for (const auto& [kimlik, t] : proje.teller) {
            const Deger* k = uye(t, "kablo");
            if (!k || !k->is_string()) continue;
            auto it = kablolar.find(k->get_ref<const std::string&>());
            if (it == kablolar.end()) continue;
            const Deger* d = uye(t, "damar");
            damarlar[it->first].insert(d ? d->dump() : std::string("null"));
        }
        std::vector<std::string> adlar;
        for (const auto& [bmk, k] : proje.kablolar.items()) adlar.push_back(bmk);
        std::sort(adlar.begin(), adlar.end());
        for (const std::string& bmk : adlar) {
            const Deger& kablo = *bul(kablolar, bmk);
            auto it = damarlar.find(bmk);
            const std::size_t kullanilan = it == damarlar.end() ? 0 : it->second.size();
            const Deger* damar = uye(kablo, "damar");
            if (std::int64_t(kullanilan) > damar_sayisi(damar))
                sonuc.push_back(bulgu(HATA, bmk + ": " + std::to_string(kullanilan) +
                                                " damar kullanılıyor, kabloda " +
                                                (damar && !damar->is_null() ? metni(*damar) : std::string()) +
                                                " damar var"));
            const Deger* tip = uye(kablo, "tip");
            if (!tip || !dogru_mu(*tip)) sonuc.push_back(bulgu(BILGI, bmk + ": kablo tipi girilmemiş"));
        }
    }

    // 8. Gathered checks.
    topla(sonuc, QStringLiteral("Katalog kontak"), katalog_denetimi, proje);
    std::optional<bool> tahrik, hidrolik;
    for (const ModulDenetimi& d : modul_denetimleri()) {
        if (d.kosul == DenetimKosulu::Tahrik) {
            if (!tahrik) tahrik = herhangi_cihazda(proje, "tahrik");
            if (!*tahrik) continue;
        } else if (d.kosul == DenetimKosulu::Hidrolik) {
            if (!hidrolik) hidrolik = herhangi_cihazda(proje, "hidrolik");
            if (!*hidrolik) continue;
        }
        topla(sonuc, d.ad, d.islev, proje);
    }
    return sonuc;
}

// ---- Registration of module checks -------------------------------------------------------

void modul_denetimi_ekle(ModulDenetimi denetim) {
    auto& l = kayitli_denetimler();
    for (ModulDenetimi& d : l)
        if (d.ad == denetim.ad) {
            d = std::move(denetim);
            return;
        }
    l.push_back(std::move(denetim));
}

bool modul_denetimi_kaldir(const QString& ad) {
    auto& l = kayitli_denetimler();
    auto it = std::find_if(l.begin(), l.end(), [&](const ModulDenetimi& d) { return d.ad == ad; });
    if (it == l.end()) return false;
    l.erase(it);
    return true;
}

std::vector<ModulDenetimi> modul_denetimleri() {
    std::vector<ModulDenetimi> l = kayitli_denetimler();
    std::stable_sort(l.begin(), l.end(), [](const ModulDenetimi& a, const ModulDenetimi& b) { return a.sira < b.sira; });
    return l;
}

}  // namespace dv::ag
