// Wires and hoses: adding with its checks, the wire index, numbers of new
// wires and renumbering, routes, hit test, splitting and route editing.

#include "dv/ag.h"
#include "dv/model.h"
#include "dv/model_yer_ic.h"
#include "tesmar_ortak/sayi.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dv::model {

using namespace ic;

namespace {

const QString& tel_cek() {
    static const QString ad = QString::fromUtf8(TEL_CEK);
    return ad;
}

bool s_ref_mu(const Deger& r) { return r.is_array() && !r.empty() && r[0].is_string() && r[0] == "S"; }
bool n_ref_mu(const Deger& r) { return r.is_array() && !r.empty() && r[0].is_string() && r[0] == "N"; }

// A reference in its stored form: an id given as a whole real becomes an integer.
Deger sabit_ref(const Deger& r) {
    if (!r.is_array() || r.size() < 2 || !r[1].is_number_float()) return r;
    Deger c = r;
    if (const std::optional<std::int64_t> k = tam(r[1])) c[1] = *k;
    return c;
}

// Text of a stored value: texts as they are, none as the empty text.
QString metin(const Deger& d) {
    if (d.is_string()) return qm(d.get_ref<const std::string&>());
    if (d.is_null()) return {};
    return metin_bicimi(d);
}

Deger metin_degeri(const Deger& d) { return d.is_string() ? d : Deger(s8(metin(d))); }

// One hashable text per reference; equal references give equal texts.
void ref_anahtari_ekle(std::string& s, const Deger& r) {
    if (r.is_array() && r.size() >= 2 && r[0].is_string() && !r[1].is_boolean()) {
        if (const std::optional<std::int64_t> k = tam(r[1])) {
            s += r[0].get_ref<const std::string&>();
            s += '\x1f';
            char sayi[24];
            const auto son = std::to_chars(sayi, sayi + sizeof sayi, *k).ptr;
            s.append(sayi, son);
            for (std::size_t i = 2; i < r.size(); ++i) {
                s += '\x1f';
                if (r[i].is_string()) s += r[i].get_ref<const std::string&>();
                else s += r[i].dump();
            }
            return;
        }
    }
    s += '?';
    s += r.dump();
}

std::string ref_anahtari(const Deger& r) {
    std::string s;
    ref_anahtari_ekle(s, r);
    return s;
}

bool ascii_rakamlar(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString potansiyel_no(QStringList adlar) {
    std::sort(adlar.begin(), adlar.end(), kod_sirasi);
    return adlar.join(u'/');
}

Konum nokta_of(const Deger& p) {
    auto bilesen = [&](std::size_t i) {
        if (!p.is_array() || p.size() <= i) return 0.0;
        const Deger& v = p[i];
        if (v.is_number()) return v.get<double>();
        if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
        return 0.0;
    };
    return {bilesen(0), bilesen(1)};
}

Deger nokta_degeri(Konum k) { return Deger::array({k.x, k.y}); }

const std::array<const char*, 7> TEL_OZELLIKLERI{"no", "kesit", "renk", "cap", "kablo", "damar", "uzunluk"};
const std::array<const char*, 6> DEGISEN_OZELLIKLER{"no", "kesit", "renk", "cap", "damar", "uzunluk"};

}  // namespace

// ---- Numbers and nets kept with the wire index ---------------------------------------------

// Everything the page-column and net rules read of the whole wire table, taken
// in one pass and then brought up to date by each addition of the same index.
struct TelNumaraBilgisi {
    QSet<QString> hepsi;                // numbers of all wires and hoses
    QHash<QString, QString> onek_sayac; // "2.5." -> highest n of "2.5.<n>"

    // Nets (net rule only): union-find over nodes; at a root, the potential
    // names of its net and the lowest-id wire of kind "kablo" with a number.
    bool ag_hazir = false;
    std::vector<int> ust;
    std::vector<QStringList> potansiyeller;
    std::vector<std::int64_t> en_kucuk;  // -1: none
    std::vector<QString> en_kucuk_no;
    QHash<QString, int> metin_dugumu;
    QHash<qint64, int> nokta_dugumu;
    QHash<qint64, int> tel_dugumu;       // wire id -> a node of its net

    void numara_ekle(const QString& no) {
        hepsi.insert(no);
        const qsizetype nokta = no.lastIndexOf(u'.');
        if (nokta < 0) return;
        const QStringView kalan = QStringView(no).mid(nokta + 1);
        if (!ascii_rakamlar(kalan)) return;
        const QString n = sayi_normal(kalan.toString());
        QString& en = onek_sayac[no.left(nokta + 1)];
        if (en.isEmpty() || sayi_karsilastir(n, en) > 0) en = n;
    }

    int yeni_dugum() {
        ust.push_back(int(ust.size()));
        potansiyeller.emplace_back();
        en_kucuk.push_back(-1);
        en_kucuk_no.emplace_back();
        return ust.back();
    }
    int bul(int a) {
        while (ust[std::size_t(a)] != a) {
            ust[std::size_t(a)] = ust[std::size_t(ust[std::size_t(a)])];
            a = ust[std::size_t(a)];
        }
        return a;
    }
    void birlestir(int a, int b) {
        a = bul(a);
        b = bul(b);
        if (a == b) return;
        for (const QString& p : potansiyeller[std::size_t(a)])
            if (!potansiyeller[std::size_t(b)].contains(p)) potansiyeller[std::size_t(b)] << p;
        const std::int64_t ka = en_kucuk[std::size_t(a)], kb = en_kucuk[std::size_t(b)];
        if (ka >= 0 && (kb < 0 || ka < kb)) {
            en_kucuk[std::size_t(b)] = ka;
            en_kucuk_no[std::size_t(b)] = en_kucuk_no[std::size_t(a)];
        }
        ust[std::size_t(a)] = b;
    }
    void aday(int dugum, std::int64_t kimlik, const QString& no) {
        const int r = bul(dugum);
        if (en_kucuk[std::size_t(r)] < 0 || kimlik < en_kucuk[std::size_t(r)]) {
            en_kucuk[std::size_t(r)] = kimlik;
            en_kucuk_no[std::size_t(r)] = no;
        }
    }

    // Node of a wire end, created when the nets have not met it; -1 when the
    // end names nothing the project holds.
    int dugum(const Proje& p, const Deger& ref) {
        const std::optional<ag::Dugum> d = ag::uc_dugumu(p, ref);
        if (!d) return -1;
        if (const QString* m = std::get_if<QString>(&*d)) {
            auto it = metin_dugumu.find(*m);
            if (it != metin_dugumu.end()) return *it;
            const int y = yeni_dugum();
            metin_dugumu.insert(*m, y);
            return y;
        }
        const qint64 k = std::get<ag::NoktaDugumu>(*d).kimlik;
        auto it = nokta_dugumu.find(k);
        if (it != nokta_dugumu.end()) return *it;
        const int y = yeni_dugum();
        nokta_dugumu.insert(k, y);
        return y;
    }

    // The nets of the project as it is now: one node per net.
    void ag_kur(const Proje& p) {
        const ag::NetListesi netler = ag::netler(p, true);
        for (const ag::NetPtr& net : netler) {
            const int d = yeni_dugum();
            potansiyeller[std::size_t(d)] = net->potansiyeller;
            for (const QString& u : net->uclar) metin_dugumu.insert(u, d);
            for (const QString& pot : net->potansiyeller) metin_dugumu.insert(QStringLiteral("G:") + pot, d);
            for (std::int64_t k : net->teller) {
                tel_dugumu.insert(k, d);
                const Deger* t = p.teller.bul(k);
                if (!t) continue;
                for (const char* uc : {"a", "b"}) {
                    auto it = t->find(uc);
                    if (it != t->end() && n_ref_mu(*it) && it->size() == 2)
                        if (const std::optional<std::int64_t> n = tam((*it)[1])) nokta_dugumu.insert(*n, d);
                }
                if (metin_uyesi(*t, "tur") == "kablo") {
                    const QString no = qm(metin_uyesi(*t, "no"));
                    if (!no.isEmpty()) aday(d, k, no);
                }
            }
        }
        ag_hazir = true;
    }

    // A wire just stored (its number still to come): joins its two ends.
    void tel_eklendi(const Proje& p, const Deger& t) {
        const int a = dugum(p, t.value("a", Deger())), b = dugum(p, t.value("b", Deger()));
        if (a >= 0 && b >= 0) birlestir(a, b);
        const int d = a >= 0 ? a : b;
        if (d >= 0) tel_dugumu.insert(tam(t.at("kimlik")).value_or(0), d);
    }

    // A wire that has its number now.
    void numara_verildi(const Deger& t) {
        const QString no = qm(metin_uyesi(t, "no"));
        numara_ekle(no);
        if (!ag_hazir || no.isEmpty() || metin_uyesi(t, "tur") != "kablo") return;
        const std::int64_t k = tam(t.at("kimlik")).value_or(0);
        auto it = tel_dugumu.find(k);
        if (it != tel_dugumu.end()) aday(*it, k, no);
    }
};

namespace {

TelNumaraBilgisi& numara_bilgisi(const Proje& p, TelDizini& dizin) {
    if (!dizin.numaralar) {
        auto b = std::make_shared<TelNumaraBilgisi>();
        b->hepsi.reserve(qsizetype(p.teller.size()) + 16);
        for (const auto& [k, t] : p.teller) b->numara_ekle(qm(metin_uyesi(t, "no")));
        dizin.numaralar = std::move(b);
    }
    return *dizin.numaralar;
}

}  // namespace

// ---- Free helpers ----------------------------------------------------------------------------

std::string cift_anahtari(const Deger& a, const Deger& b) {
    std::string x;
    x.reserve(48);
    ref_anahtari_ekle(x, a);
    const std::size_t orta = x.size();
    ref_anahtari_ekle(x, b);
    const std::string_view ilk(x.data(), orta), ikinci(x.data() + orta, x.size() - orta);
    std::string c;
    c.reserve(x.size() + 1);
    c += ikinci < ilk ? ikinci : ilk;
    c += '\x1e';
    c += ikinci < ilk ? ilk : ikinci;
    return c;
}

namespace {

// Terminal keys by number, for compact end codes; the library has few of them.
struct AnahtarOzeti {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
std::unordered_map<std::string, std::uint32_t, AnahtarOzeti, std::equal_to<>>& uc_anahtarlari() {
    static std::unordered_map<std::string, std::uint32_t, AnahtarOzeti, std::equal_to<>> tablo;
    return tablo;
}

constexpr std::uint64_t NOKTA_BITI = 1ULL << 63;
constexpr int ANAHTAR_BITLERI = 22;
constexpr std::int64_t EN_BUYUK_KIMLIK = std::int64_t(1) << 40;

// Code of a wire end: ("N", id) and ("S", id, key) with ids below 2^40; none for
// any other form. `ekle` false: a key never seen gives none as well.
std::optional<std::uint64_t> uc_kodu(const Deger& r, bool ekle) {
    if (!r.is_array() || r.size() < 2 || !r[0].is_string() || r[1].is_boolean()) return std::nullopt;
    const std::string& tur = r[0].get_ref<const std::string&>();
    const std::optional<std::int64_t> k = tam(r[1]);
    if (!k || *k < 0 || *k >= EN_BUYUK_KIMLIK) return std::nullopt;
    if (tur == "N" && r.size() == 2) return NOKTA_BITI | std::uint64_t(*k);
    if (tur != "S" || r.size() != 3 || !r[2].is_string()) return std::nullopt;
    const std::string& anahtar = r[2].get_ref<const std::string&>();
    auto& tablo = uc_anahtarlari();
    auto it = tablo.find(std::string_view(anahtar));
    if (it == tablo.end()) {
        if (!ekle || tablo.size() >= (std::size_t(1) << ANAHTAR_BITLERI)) return std::nullopt;
        it = tablo.emplace(anahtar, std::uint32_t(tablo.size())).first;
    }
    return (std::uint64_t(*k) << ANAHTAR_BITLERI) | it->second;
}

}  // namespace

bool TelDizini::bagli(const Deger& a, const Deger& b) const {
    const std::optional<std::uint64_t> x = uc_kodu(a, false), y = uc_kodu(b, false);
    if (x && y) return ciftler.count(Cift{std::min(*x, *y), std::max(*x, *y)}) != 0;
    return !diger_ciftler.empty() && diger_ciftler.count(cift_anahtari(a, b)) != 0;
}

void TelDizini::bagla(const Deger& a, const Deger& b, const std::string& tur) {
    const std::optional<std::uint64_t> x = uc_kodu(a, true), y = uc_kodu(b, true);
    if (x && y) ciftler.insert(Cift{std::min(*x, *y), std::max(*x, *y)});
    else diger_ciftler.insert(cift_anahtari(a, b));
    const std::uint64_t yer = sonraki_yer++;
    for (const Deger* u : {&a, &b})
        if (n_ref_mu(*u) && u->size() == 2)
            if (const std::optional<std::int64_t> k = tam((*u)[1])) nokta_turu.try_emplace(*k, yer, tur);
}

std::optional<double> _uzunluk(const Deger& v) {
    if (v.is_null()) return std::nullopt;
    double x = 0;
    if (v.is_string()) {
        const QString ham = qm(v.get_ref<const std::string&>());
        QString s = ham.trimmed();
        if (s.isEmpty()) return std::nullopt;
        s.replace(u',', u'.');
        const std::optional<double> okunan = tesmar_ortak::sayi::python_float(s8(s));
        if (!okunan) hata(QStringLiteral("Uzunluk sayı olur, metre (") + ham + u')');
        x = *okunan;
    } else if (v.is_number()) {
        x = v.get<double>();
    } else if (v.is_boolean()) {
        x = v.get<bool>() ? 1.0 : 0.0;
    } else {
        hata(QStringLiteral("Uzunluk sayı olur, metre (") + metin_bicimi(v) + u')');
    }
    if (!(x > 0) || x > 10000)
        hata(QStringLiteral("Uzunluk 0–10.000 m arası olur (") + qm(tesmar_ortak::sayi::g(x)) + QStringLiteral(" m)"));
    return tesmar_ortak::sayi::yuvarla(x, 3);
}

Yol _temizle(const Yol& yol) {
    Yol r;
    if (yol.empty()) return r;
    r.reserve(yol.size());
    r.push_back(yol.front());
    for (std::size_t i = 1; i < yol.size(); ++i) {
        const Konum q = yol[i];
        if (q == r.back()) continue;
        if (r.size() >= 2) {
            const Konum p0 = r[r.size() - 2], p1 = r.back();
            const bool dikey = std::abs(p0.x - p1.x) < YOL_TOLERANSI && std::abs(p1.x - q.x) < YOL_TOLERANSI;
            const bool yatay = std::abs(p0.y - p1.y) < YOL_TOLERANSI && std::abs(p1.y - q.y) < YOL_TOLERANSI;
            if (dikey || yatay) {
                r.back() = q;
                continue;
            }
        }
        r.push_back(q);
    }
    return r;
}

double _uzaklik2(Konum p0, Konum p1, double x, double y) {
    const double px = std::min(std::max(x, std::min(p0.x, p1.x)), std::max(p0.x, p1.x));
    const double py = std::min(std::max(y, std::min(p0.y, p1.y)), std::max(p0.y, p1.y));
    return (px - x) * (px - x) + (py - y) * (py - y);
}

// ---- Lookup, index -----------------------------------------------------------------------------

Deger& Proje::_tel(std::int64_t kimlik) {
    Deger* t = teller.bul(kimlik);
    if (!t) hata(QStringLiteral("Tel yok: ") + QString::number(kimlik));
    return *t;
}

const Deger& Proje::_tel(std::int64_t kimlik) const {
    const Deger* t = teller.bul(kimlik);
    if (!t) hata(QStringLiteral("Tel yok: ") + QString::number(kimlik));
    return *t;
}

namespace {

// Counter update from the stored UTF-8 text.
void sayaca_yaz(TelDizini& dizin, std::string_view no) {
    if (no.size() < 2 || (no[0] != 'W' && no[0] != 'H')) return;
    for (std::size_t i = 1; i < no.size(); ++i)
        if (no[i] < '0' || no[i] > '9') return;
    std::size_t bas = 1;
    while (bas + 1 < no.size() && no[bas] == '0') ++bas;
    const QString n = QString::fromLatin1(no.data() + bas, qsizetype(no.size() - bas));
    QString& sayac = dizin.sayac[QString(QLatin1Char(no[0]))];
    if (sayac.isEmpty() || sayi_karsilastir(n, sayac) > 0) sayac = n;
}

}  // namespace

void Proje::_sayaca_yaz(TelDizini& dizin, const QString& no) {
    // Only ASCII letters and digits count: a text with anything else stays out.
    for (QChar c : no)
        if (c.unicode() > 0x7F) return;
    sayaca_yaz(dizin, no.toStdString());
}

std::shared_ptr<TelDizini> Proje::_teller_dizini() {
    if (_tel_dizini && _tel_dizini->teller == &teller && _tel_dizini->teller_nesli == teller.nesil()) {
        if (_islem) return _tel_dizini;
        // Kept from the last wire step: valid while the wires are unchanged
        // since; the numbers read more than the wires and are built anew.
        if (_tel_dizini->teller_isareti == teller.isaret()) {
            _tel_dizini->numaralar.reset();
            return _tel_dizini;
        }
    }
    auto d = std::make_shared<TelDizini>();
    d->teller = &teller;
    d->teller_nesli = teller.nesil();
    d->teller_isareti = teller.isaret();
    d->ciftler.reserve(teller.size() * 2 + 16);
    // Highest W and H numbers as digit views first, turned into text once.
    std::string_view en_w, en_h;
    static const Deger bos;
    static const std::string bos_metin;
    // Read only: a walk for writing would mark the whole table changed.
    for (const auto& [k, t] : std::as_const(teller)) {
        // One walk over the record's members instead of a search per member.
        const Deger *a = &bos, *b = &bos;
        const std::string *tur = &bos_metin, *no_ = &bos_metin;
        if (const auto* uyeler = t.get_ptr<const Deger::object_t*>())
            for (const auto& [ad_, v] : *uyeler) {
                if (ad_.size() == 1 && ad_[0] == 'a') a = &v;
                else if (ad_.size() == 1 && ad_[0] == 'b') b = &v;
                else if (ad_ == "tur" && v.is_string()) tur = &v.get_ref<const std::string&>();
                else if (ad_ == "no" && v.is_string()) no_ = &v.get_ref<const std::string&>();
            }
        d->bagla(*a, *b, *tur);
        const std::string_view no = *no_;
        if (no.size() < 2 || (no[0] != 'W' && no[0] != 'H')) continue;
        if (!std::all_of(no.begin() + 1, no.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        std::size_t bas = 1;
        while (bas + 1 < no.size() && no[bas] == '0') ++bas;
        const std::string_view n = no.substr(bas);
        std::string_view& en = no[0] == 'W' ? en_w : en_h;
        if (en.empty() || n.size() > en.size() || (n.size() == en.size() && n > en)) en = n;
    }
    if (!en_w.empty()) d->sayac[QStringLiteral("W")] = QString::fromLatin1(en_w.data(), qsizetype(en_w.size()));
    if (!en_h.empty()) d->sayac[QStringLiteral("H")] = QString::fromLatin1(en_h.data(), qsizetype(en_h.size()));
    _tel_dizini = d;
    return d;
}

// ---- Adding a wire ------------------------------------------------------------------------------

std::int64_t Proje::tel_ekle(std::int64_t sayfa_no, const Deger& a_, const Deger& b_, const Deger& ara,
                             const std::optional<QString>& tur_, const Alanlar& oz) {
    const Deger a = sabit_ref(a_), b = sabit_ref(b_);
    for (const Deger* u : {&a, &b}) {
        if (s_ref_mu(*u)) {
            if (u->size() != 3 || !(*u)[2].is_string()) hata(QStringLiteral("Uç yok: ") + ref_yazisi(*u));
            const std::optional<std::int64_t> sk = tam((*u)[1]);
            if (!sk) hata(QStringLiteral("Sembol yok: ") + metin_bicimi((*u)[1]));
            const Deger& s = _sembol(*sk);
            const QString tur_adi = qm(metin_uyesi(s, "tur"));
            const semboller::Sembol* t = tanim(s);
            if (!t) hata(QStringLiteral("Bilinmeyen sembol: ") + tur_adi);
            const QString anahtar = qm((*u)[2].get<std::string>());
            if (!t->uclar.contains(anahtar)) {
                const QString bmk = qm(metin_uyesi(s, "bmk"));
                hata((bmk.isEmpty() ? tur_adi : bmk) + QStringLiteral(" sembolünde '") + anahtar +
                     QStringLiteral("' ucu yok"));
            }
        }
        if (ref_sayfa(*u) != sayfa_no)
            hata(QStringLiteral("Tel yalnız aynı sayfadaki uçları bağlar (sayfalar arası: potansiyel geçişi)"));
    }
    if (ref_anahtari(a) == ref_anahtari(b)) hata(QStringLiteral("Tel bir ucu kendisine bağlayamaz"));
    const std::shared_ptr<TelDizini> dizin = _teller_dizini();
    if (dizin->bagli(a, b)) hata(QStringLiteral("Bu iki uç zaten bağlı"));

    std::vector<QString> alanlar;
    for (const Deger* u : {&a, &b})
        if (const std::optional<QString> al = ref_alan(*u); al && std::find(alanlar.begin(), alanlar.end(), *al) == alanlar.end())
            alanlar.push_back(*al);
    if (alanlar.size() > 1) hata(QStringLiteral("Elektrik ucu pnömatik uca bağlanamaz"));
    const bool pnomatik = !alanlar.empty() && alanlar.front() == PNOMATIK.toString();

    QString tur;
    if (tur_) {
        tur = *tur_;
    } else if (alanlar.empty()) {
        // Both ends are connection points: the kind of the first wire at either.
        tur = QStringLiteral("kablo");
        const std::pair<std::uint64_t, std::string>* ilk = nullptr;
        for (const Deger* u : {&a, &b}) {
            auto it = dizin->nokta_turu.find(tam((*u)[1]).value_or(-1));
            if (it != dizin->nokta_turu.end() && (!ilk || it->second.first < ilk->first)) ilk = &it->second;
        }
        if (ilk) tur = qm(ilk->second);
    } else {
        tur = pnomatik ? QStringLiteral("hortum") : QStringLiteral("kablo");
    }
    if (tur != u"kablo" && tur != u"hortum") hata(QStringLiteral("Bilinmeyen tel türü: ") + tur);
    if (!alanlar.empty() && (tur == u"hortum") != pnomatik)
        hata(QStringLiteral("Tel türü uca uymuyor (elektrikte kablo, pnömatikte hortum)"));

    // Named fields: taken out one by one; what remains is unknown.
    Alanlar kalan = oz;
    auto al = [&](const char* ad_) -> std::optional<Deger> {
        std::optional<Deger> v;
        for (auto it = kalan.begin(); it != kalan.end();) {
            if (it->first == QLatin1String(ad_)) {
                v = it->second;
                it = kalan.erase(it);
            } else {
                ++it;
            }
        }
        return v;
    };
    const QString kablo = metin(al("kablo").value_or(Deger("")));
    if (!kablo.isEmpty() && (tur != u"kablo" || !kablolar.contains(s8(kablo))))
        hata(QStringLiteral("Kablo yok: ") + kablo);

    return islem(tel_cek(), [&] {
        const std::int64_t k = _kimlik();
        const std::optional<Deger> no = al("no");
        Deger kayit = Deger::object();
        kayit["kimlik"] = k;
        kayit["sayfa"] = sayfa_no;
        kayit["a"] = a;
        kayit["b"] = b;
        Deger noktalar_ = Deger::array();
        if (ara.is_array())
            for (const Deger& p : ara)
                noktalar_.push_back(p.is_array() && p.size() >= 2 ? Deger::array({p[0], p[1]}) : p);
        kayit["ara"] = std::move(noktalar_);
        kayit["tur"] = s8(tur);
        kayit["no"] = no ? metin_degeri(*no) : Deger("");
        for (const char* ad_ : {"kesit", "renk", "cap"}) kayit[ad_] = metin_degeri(al(ad_).value_or(Deger("")));
        kayit["kablo"] = s8(kablo);
        kayit["damar"] = metin_degeri(al("damar").value_or(Deger("")));
        const std::optional<double> uzunluk = _uzunluk(al("uzunluk").value_or(Deger()));
        kayit["uzunluk"] = uzunluk ? Deger(*uzunluk) : Deger();
        teller.koy(k, std::move(kayit));
        if (!kalan.empty()) {
            QStringList adlar;
            for (const auto& [ad_, v] : kalan)
                if (!adlar.contains(ad_)) adlar << ad_;
            hata(QStringLiteral("Bilinmeyen tel özelliği: ") + adlar.join(QStringLiteral(", ")));
        }
        Deger& t = teller.at(k);
        if (dizin->numaralar && dizin->numaralar->ag_hazir) dizin->numaralar->tel_eklendi(*this, t);
        if (t["no"].get_ref<const std::string&>().empty()) t["no"] = s8(_yeni_tel_no(t, *dizin));
        dizin->bagla(a, b, s8(tur));
        sayaca_yaz(*dizin, t["no"].get_ref<const std::string&>());
        if (dizin->numaralar) dizin->numaralar->numara_verildi(t);
        return k;
    });
}

// ---- Numbers ----------------------------------------------------------------------------------

QString Proje::_sayfa_sutun(const Deger& t) const {
    const QString sayfa_ = QString::number(tam(t.value("sayfa", Deger())).value_or(0)) + u'.';
    try {
        return sayfa_ + QString::number(sutun(uc_konumu(t.value("a", Deger())).x));
    } catch (const ModelHatasi&) {
        return sayfa_ + u'?';  // an end naming nothing read from a file
    }
}

QString Proje::_bos_net_no(const QString& on, const QSet<QString>& kullanilan) {
    if (!kullanilan.contains(on)) return on;
    for (std::int64_t k = 2;; ++k) {
        const QString n = on + u'.' + QString::number(k);
        if (!kullanilan.contains(n)) return n;
    }
}

QString Proje::_yeni_tel_no(const Deger& t, TelDizini& dizin) {
    const std::string tur = metin_uyesi(t, "tur");
    if (tur == "hortum" || numara_kurali == u"sirali") {
        const QString harf = tur == "kablo" ? QStringLiteral("W") : QStringLiteral("H");
        const QString& n = dizin.sayac[harf];
        return harf + sayi_artir(n.isEmpty() ? QStringLiteral("0") : n);
    }
    TelNumaraBilgisi& b = numara_bilgisi(*this, dizin);
    if (numara_kurali == u"sayfa_sutun") {
        const QString on = _sayfa_sutun(t) + u'.';
        const QString n = b.onek_sayac.value(on, QStringLiteral("0"));
        return on + sayi_artir(n);
    }
    // The net rule, and any rule this version does not know.
    if (!b.ag_hazir) b.ag_kur(*this);
    const std::int64_t kimlik = tam(t.value("kimlik", Deger())).value_or(0);
    auto it = b.tel_dugumu.find(kimlik);
    if (it != b.tel_dugumu.end()) {
        const int kok = b.bul(*it);
        if (!b.potansiyeller[std::size_t(kok)].isEmpty()) return potansiyel_no(b.potansiyeller[std::size_t(kok)]);
        if (b.en_kucuk[std::size_t(kok)] >= 0 && b.en_kucuk[std::size_t(kok)] != kimlik)
            return b.en_kucuk_no[std::size_t(kok)];
    }
    return _bos_net_no(_sayfa_sutun(t), b.hepsi);
}

TelSirasi Proje::_tel_sirasi(const Deger& t) const {
    const Konum p = uc_konumu(t.value("a", Deger()));
    return {tam(t.value("sayfa", Deger())).value_or(0), sutun(p.x), -p.y, p.x,
            tam(t.value("kimlik", Deger())).value_or(0)};
}

int Proje::tel_numaralari_ver(const QString& kural) {
    const QString r = kural.isEmpty() ? numara_kurali : kural;
    if (std::none_of(NUMARA_KURALLARI.begin(), NUMARA_KURALLARI.end(),
                     [&](const AnahtarEtiket& k) { return qs(k.anahtar) == r; }))
        hata(QStringLiteral("Bilinmeyen numara kuralı: ") + r);

    struct Sira {
        TelSirasi anahtar;
        const Deger* tel;
    };
    std::vector<Sira> sira;
    sira.reserve(teller.size());
    for (const auto& [k, t] : teller) sira.push_back({_tel_sirasi(t), &t});
    std::sort(sira.begin(), sira.end(), [](const Sira& x, const Sira& y) { return x.anahtar < y.anahtar; });

    QHash<qint64, QString> yeni;
    yeni.reserve(qsizetype(sira.size()));
    auto kimligi = [](const Sira& s) { return std::get<4>(s.anahtar); };
    std::int64_t h = 0, w = 0;
    for (const Sira& s : sira)
        if (metin_uyesi(*s.tel, "tur") == "hortum") yeni.insert(kimligi(s), QStringLiteral("H") + QString::number(++h));
    auto kablo_mu = [](const Deger& t) { return metin_uyesi(t, "tur") != "hortum"; };
    if (r == u"sirali") {
        for (const Sira& s : sira)
            if (kablo_mu(*s.tel)) yeni.insert(kimligi(s), QStringLiteral("W") + QString::number(++w));
    } else if (r == u"sayfa_sutun") {
        QHash<QString, std::int64_t> sayac;
        for (const Sira& s : sira)
            if (kablo_mu(*s.tel)) {
                const QString on = QString::number(std::get<0>(s.anahtar)) + u'.' +
                                   QString::number(std::get<1>(s.anahtar));
                yeni.insert(kimligi(s), on + u'.' + QString::number(++sayac[on]));
            }
    } else {
        const ag::NetListesi netler = ag::netler(*this, true);
        QHash<qint64, const ag::Net*> net_of;
        for (const ag::NetPtr& n : netler)
            for (std::int64_t k : n->teller) net_of.insert(k, n.get());
        QSet<QString> verilen;
        for (const Sira& s : sira) {
            if (!kablo_mu(*s.tel) || yeni.contains(kimligi(s))) continue;
            const ag::Net* net = net_of.value(kimligi(s), nullptr);
            QString n;
            if (net && !net->potansiyeller.isEmpty()) {
                n = potansiyel_no(net->potansiyeller);
            } else {
                const QString on = QString::number(std::get<0>(s.anahtar)) + u'.' +
                                   QString::number(std::get<1>(s.anahtar));
                n = _bos_net_no(on, verilen);
            }
            verilen.insert(n);
            if (!net) {
                yeni.insert(kimligi(s), n);
                continue;
            }
            for (std::int64_t k : net->teller)
                if (const Deger* t = teller.bul(k); t && kablo_mu(*t)) yeni.insert(k, n);
        }
    }
    int degisen = 0;
    for (const auto& [k, t] : teller)
        if (qm(metin_uyesi(t, "no")) != yeni.value(k) || !t.value("no", Deger()).is_string()) ++degisen;
    islem(QStringLiteral("Tel numaraları"), [&] {
        numara_kurali = r;
        for (auto& [k, t] : teller) t["no"] = s8(yeni.value(k));
    });
    return degisen;
}

// ---- Fields and deletion --------------------------------------------------------------------

void Proje::tel_degistir(std::int64_t kimlik, const Alanlar& oz) {
    _tel(kimlik);
    islem(QStringLiteral("Tel özellikleri"), [&] {
        for (const auto& [ad_, deger] : oz) {
            if (std::none_of(DEGISEN_OZELLIKLER.begin(), DEGISEN_OZELLIKLER.end(),
                             [&](const char* a) { return ad_ == QLatin1String(a); }))
                hata(QStringLiteral("Bilinmeyen tel özelliği: ") + ad_);
            Deger& t = _tel(kimlik);
            if (ad_ == u"damar" && metin_uyesi(t, "kablo").empty())
                hata(QStringLiteral("Damar adı yalnız çok damarlı kablodaki telde"));
            if (ad_ == u"uzunluk") {
                const std::optional<double> u = _uzunluk(deger);
                t["uzunluk"] = u ? Deger(*u) : Deger();
            } else {
                t[s8(ad_)] = deger;
            }
        }
    });
}

void Proje::tel_sil(std::int64_t kimlik) {
    _tel(kimlik);
    islem(QStringLiteral("Tel sil"), [&] { teller.sil(kimlik); });
}

// ---- Routes ---------------------------------------------------------------------------------

Yol Proje::tel_yolu(const Deger& t) const {
    const Deger a = t.value("a", Deger()), b = t.value("b", Deger());
    Yol kontrol;
    kontrol.push_back(uc_konumu(a));
    auto ara = t.find("ara");
    if (ara != t.end() && ara->is_array())
        for (const Deger& p : *ara) kontrol.push_back(nokta_of(p));
    kontrol.push_back(uc_konumu(b));
    const bool yatay = uc_yatay(a).value_or(false);
    Yol ham;
    ham.reserve(kontrol.size() * 2);
    ham.push_back(kontrol.front());
    for (std::size_t k = 1; k < kontrol.size(); ++k) {
        const Konum p = kontrol[k], q = ham.back();
        if (std::abs(q.x - p.x) > YOL_TOLERANSI && std::abs(q.y - p.y) > YOL_TOLERANSI)
            ham.push_back(k == 1 && yatay ? Konum{p.x, q.y} : Konum{q.x, p.y});
        ham.push_back(p);
    }
    return _temizle(ham);
}

std::optional<std::int64_t> Proje::tel_bul(std::int64_t sayfa_no, double x, double y, double tol) const {
    std::optional<std::int64_t> en_iyi;
    double en_iyi_d = 0;
    const double sinir = tol * tol;
    for (const auto& [k, t] : teller) {
        if (tam(t.value("sayfa", Deger())) != sayfa_no) continue;
        Yol yol;
        try {
            yol = tel_yolu(t);
        } catch (const ModelHatasi&) {
            continue;  // an end the project lacks: such a wire cannot be under the mouse
        }
        for (std::size_t i = 0; i + 1 < yol.size(); ++i) {
            const double d = _uzaklik2(yol[i], yol[i + 1], x, y);
            if (d <= sinir && (!en_iyi || d < en_iyi_d)) {
                en_iyi = k;
                en_iyi_d = d;
            }
        }
    }
    return en_iyi;
}

// ---- Splitting --------------------------------------------------------------------------------

std::int64_t Proje::tel_bol(std::int64_t kimlik, double x, double y) {
    const Deger eski = _tel(kimlik);
    const Yol yol = tel_yolu(eski);
    const QString uc_hatasi = QStringLiteral("Telin ucuna bağlantı noktası konmaz — uca doğrudan bağlayın");
    // A route of one point lies wholly on the wire's ends.
    if (yol.size() < 2) hata(uc_hatasi);
    std::size_t parca = 0;
    double en_iyi_d = 0;
    Konum nokta;
    for (std::size_t i = 0; i + 1 < yol.size(); ++i) {
        const Konum p0 = yol[i], p1 = yol[i + 1];
        const double px = std::min(std::max(x, std::min(p0.x, p1.x)), std::max(p0.x, p1.x));
        const double py = std::min(std::max(y, std::min(p0.y, p1.y)), std::max(p0.y, p1.y));
        const double d = (px - x) * (px - x) + (py - y) * (py - y);
        if (i == 0 || d < en_iyi_d) {
            parca = i;
            en_iyi_d = d;
            nokta = {izgaraya(px), izgaraya(py)};
        }
    }
    if (nokta == yol.front() || nokta == yol.back()) hata(uc_hatasi);
    return islem(QStringLiteral("Tele bağlan"), [&] {
        const std::int64_t sayfa_no = tam(eski.value("sayfa", Deger())).value_or(0);
        const std::int64_t n = nokta_ekle(sayfa_no, nokta.x, nokta.y);
        Alanlar ortak;
        for (const char* ad_ : {"kesit", "renk", "cap", "kablo", "damar"})
            ortak.emplace_back(QString::fromLatin1(ad_), eski.value(ad_, Deger("")));
        ortak.emplace_back(QStringLiteral("uzunluk"), eski.value("uzunluk", Deger()));
        teller.sil(kimlik);
        Deger ara1 = Deger::array(), ara2 = Deger::array();
        for (std::size_t i = 1; i <= parca; ++i) ara1.push_back(nokta_degeri(yol[i]));
        for (std::size_t i = parca + 1; i + 1 < yol.size(); ++i) ara2.push_back(nokta_degeri(yol[i]));
        const std::optional<QString> tur = qm(metin_uyesi(eski, "tur"));
        Alanlar ilk = ortak;
        ilk.insert(ilk.begin(), {QStringLiteral("no"), eski.value("no", Deger(""))});
        tel_ekle(sayfa_no, eski.value("a", Deger()), ref_n(n), ara1, tur, ilk);
        tel_ekle(sayfa_no, ref_n(n), eski.value("b", Deger()), ara2, tur, ortak);
        return n;
    });
}

// ---- Route editing ----------------------------------------------------------------------------

int Proje::tel_parcasi(std::int64_t kimlik, double x, double y) const {
    const Yol yol = tel_yolu(_tel(kimlik));
    // Both ends at one place and no via point: no segment to pick.
    if (yol.size() < 2) hata(QStringLiteral("Telde 1. parça yok"));
    int en_iyi = 0;
    double en_iyi_d = 0;
    for (std::size_t i = 0; i + 1 < yol.size(); ++i) {
        const double d = _uzaklik2(yol[i], yol[i + 1], x, y);
        if (i == 0 || d < en_iyi_d) {
            en_iyi = int(i);
            en_iyi_d = d;
        }
    }
    return en_iyi;
}

Yol Proje::kaydirilmis_yol(const Deger& t, int i, double d) const {
    const Yol yol = tel_yolu(t);
    if (i < 0 || std::size_t(i) + 1 >= yol.size())
        hata(QStringLiteral("Telde ") + QString::number(std::int64_t(i) + 1) + QStringLiteral(". parça yok"));
    const Konum p0 = yol[std::size_t(i)], p1 = yol[std::size_t(i) + 1];
    Konum q0, q1;
    if (std::abs(p0.y - p1.y) < YOL_TOLERANSI) {
        q0 = {p0.x, p0.y + d};
        q1 = {p1.x, p1.y + d};
    } else {
        q0 = {p0.x + d, p0.y};
        q1 = {p1.x + d, p1.y};
    }
    Yol dizi(yol.begin(), yol.begin() + i + 1);
    dizi.push_back(q0);
    dizi.push_back(q1);
    dizi.insert(dizi.end(), yol.begin() + i + 1, yol.end());
    return _temizle(dizi);
}

bool Proje::tel_parca_kaydir(std::int64_t kimlik, int i, double d) {
    const Deger& t = _tel(kimlik);
    const double kayma = izgaraya(d);
    if (kayma == 0) return false;
    const Yol yol = kaydirilmis_yol(t, i, kayma);
    islem(QStringLiteral("Tel yolu"), [&] {
        Deger ara = Deger::array();
        for (std::size_t k = 1; k + 1 < yol.size(); ++k) ara.push_back(nokta_degeri(yol[k]));
        _tel(kimlik)["ara"] = std::move(ara);
    });
    return true;
}

bool Proje::tel_yolu_sifirla(std::int64_t kimlik) {
    const Deger& t = _tel(kimlik);
    auto ara = t.find("ara");
    if (ara == t.end() || !ara->is_array() || ara->empty()) return false;
    islem(QStringLiteral("Tel yolunu düzle"), [&] { _tel(kimlik)["ara"] = Deger::array(); });
    return true;
}

void Proje::tel_ara_kaydir(std::int64_t kimlik, double dx, double dy) {
    const Deger& t = _tel(kimlik);
    auto ara = t.find("ara");
    if (ara == t.end() || !ara->is_array() || ara->empty() || (dx == 0 && dy == 0)) return;
    islem(QStringLiteral("Taşı"), [&] {
        Deger yeni = Deger::array();
        for (const Deger& p : _tel(kimlik)["ara"]) {
            const Konum k = nokta_of(p);
            yeni.push_back(nokta_degeri({k.x + dx, k.y + dy}));
        }
        _tel(kimlik)["ara"] = std::move(yeni);
    });
}

}  // namespace dv::model
