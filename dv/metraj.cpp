// Length take-off, its totals, the length list and its checks.
#include "dv/metraj.h"

#include "dv/kapak.h"
#include "dv/katalog.h"
#include "dv/model_yer_ic.h"
#include "dv/pano.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string_view>
#include <unordered_map>

namespace dv::metraj {
namespace {

const Deger& uye(const Deger& kayit, const char* anahtar) {
    static const Deger yok;
    if (!kayit.is_object()) return yok;
    auto i = kayit.find(anahtar);
    return i == kayit.end() ? yok : *i;
}

QString metin(const Deger& d) {
    if (d.is_string()) return QString::fromStdString(d.get_ref<const std::string&>());
    if (d.is_null()) return {};
    return model::metin_bicimi(d);
}

QString metin(const Deger& kayit, const char* anahtar) { return metin(uye(kayit, anahtar)); }

// A missing, null or empty text member.
bool bos_metin(const Deger& d) { return d.is_null() || (d.is_string() && d.get_ref<const std::string&>().empty()); }

double sayi(const Deger& d, double yoksa = 0.0) { return d.is_number() ? d.get<double>() : yoksa; }

// A stored length: a number other than zero.
bool uzunluk_var(const Deger& d) { return d.is_number() && d.get<double>() != 0; }

// Kind letter of a terminal reference ("S" symbol terminal, "N" connection point).
bool ref_turu(const Deger& ref, std::string_view tur) {
    return ref.is_array() && !ref.empty() && ref[0].is_string() &&
           std::string_view(ref[0].get_ref<const std::string&>()) == tur;
}
bool sembol_ucu(const Deger& ref) { return ref_turu(ref, "S"); }
bool nokta_ucu(const Deger& ref) { return ref_turu(ref, "N"); }

bool gecis_ucu(const Proje& proje, const Deger& ref) {
    if (!sembol_ucu(ref) || ref.size() < 2) return false;
    const auto k = model::ic::tam(ref[1]);
    const Deger* s = k ? proje.semboller.bul(*k) : nullptr;
    if (!s) return false;
    const semboller::Sembol* t = model::ic::tanim(*s);
    return t && t->rol == u"gecis";
}

// Cache of the last take-off, keyed by the project's serial number and its
// version, never by its address.
struct Imza {
    std::uint64_t seri = 0;
    std::int64_t surum = -1;
    friend bool operator==(const Imza&, const Imza&) = default;
};
struct Bellek {
    Imza imza;
    std::shared_ptr<const Sonuc> sonuc;
};
Bellek& bellek() {
    static Bellek b;
    return b;
}

Imza imza(const Proje& p) {
    return {p.seri.n, p.surum};
}

// A terminal reference as the take-off uses it: its end text and kind.
struct Uc {
    QString metin;
    bool sembol = false, nokta = false, gecis = false;
};

// What the take-off reads of a wire, from one pass over its members.
struct Tel {
    const Uc* ua = nullptr;  // its ends, once resolved
    const Uc* ub = nullptr;
    const Deger* a = nullptr;
    const Deger* b = nullptr;
    const Deger* uzunluk = nullptr;
    bool damar = false;  // a core of a multi-core cable
    QString tur, kesit, renk, cap;
};

QString metni(const Deger& d) {
    if (d.is_string()) return QString::fromStdString(d.get_ref<const std::string&>());
    if (d.is_null()) return {};
    return model::metin_bicimi(d);
}

Tel tel_bilgisi(const Deger& t) {
    static const Deger yok;
    Tel b;
    b.a = b.b = b.uzunluk = &yok;
    if (!t.is_object()) return b;
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string_view k = it.key();
        const Deger& v = it.value();
        if (k == "a") b.a = &v;
        else if (k == "b") b.b = &v;
        else if (k == "uzunluk") b.uzunluk = &v;
        else if (k == "kablo") b.damar = !bos_metin(v);
        else if (k == "tur") b.tur = metni(v);
        else if (k == "kesit") b.kesit = metni(v);
        else if (k == "renk") b.renk = metni(v);
        else if (k == "cap") b.cap = metni(v);
    }
    return b;
}

// Unordered pair of two end texts as one key.
QString cift(const QString& a, const QString& b) {
    return a < b ? a + QChar(0x1F) + b : b + QChar(0x1F) + a;
}

// Up to eight items joined by ", ", then " …" when there are more.
QString ilk_sekiz(const QStringList& l) {
    QString s = l.mid(0, 8).join(QStringLiteral(", "));
    if (l.size() > 8) s += QStringLiteral(" …");
    return s;
}

}  // namespace

QString NASIL(const QString& kod) {
    if (kod == QLatin1String(KESTIRIM)) return QStringLiteral("pano yerleşiminden kestirim");
    if (kod == QLatin1String(GIRILEN)) return QStringLiteral("girilen");
    if (kod == QLatin1String(EKSIK)) return QStringLiteral("uzunluk yok");
    return kod;
}

// ---- Positions and estimate ------------------------------------------------------------------

Yerler _yerler(const Proje& proje) {
    Yerler yerler;
    const pano::OlcuTablosu tablo = pano::olcu_tablosu(proje);
    for (const auto& [kimlik, o] : proje.pano) {
        if (metin(o, "tur") != u"cihaz") continue;
        const QString bmk = metin(o, "bmk");
        if (bmk.isEmpty()) continue;
        const pano::Kutu k = pano::kutu(tablo, o);
        yerler.insert(bmk, Yer{QStringLiteral("plaka"), uye(o, "sayfa"), k.x + k.en / 2, k.y + k.boy / 2});
    }
    for (const auto& [kimlik, o] : proje.pano) {
        if (metin(o, "tur") != QLatin1String(kapak::TUR)) continue;
        const QString bmk = metin(o, "bmk");
        if (bmk.isEmpty() || yerler.contains(bmk)) continue;
        yerler.insert(bmk, Yer{QStringLiteral("kapak"), uye(o, "sayfa"), sayi(uye(o, "x")), sayi(uye(o, "y"))});
    }
    return yerler;
}

QString _uc_cihazi(const QString& uc) {
    const qsizetype i = uc.indexOf(u':');
    return i < 0 ? uc : uc.left(i);
}

std::optional<double> _kestir(const Yer& a, const Yer& b, const Deger& ay) {
    const bool plaka_a = a.yer == u"plaka", plaka_b = b.yer == u"plaka";
    if (plaka_a && plaka_b && a.sayfa != b.sayfa) return std::nullopt;
    double mm = std::abs(a.x - b.x) + std::abs(a.y - b.y) + 2 * sayi(uye(ay, "uc_payi_mm"));
    if ((a.yer == u"kapak") != (b.yer == u"kapak")) mm += sayi(uye(ay, "mentese_payi_m")) * 1000;
    return mm;
}

// ---- Take-off ------------------------------------------------------------------------------

Deger ayarlar(const Proje& proje) {
    Deger ay = model::metraj_varsayilani();
    if (proje.metraj.is_object())
        for (const auto& [k, v] : proje.metraj.items()) ay[k] = v;
    return ay;
}

std::shared_ptr<const Sonuc> hesapla(const Proje& proje) {
    Bellek& b = bellek();
    const Imza im = imza(proje);
    if (b.sonuc && b.imza == im) return b.sonuc;

    const Deger ay = ayarlar(proje);
    const Yerler yer = _yerler(proje);
    // The terminal map only chains need: built at the first one.
    std::optional<listeler::Uclar> uclar_;
    auto uclar = [&]() -> const listeler::Uclar& {
        if (!uclar_) uclar_ = listeler::_tum_uclar(proje);
        return *uclar_;
    };
    auto sonuc = std::make_shared<Sonuc>();
    std::vector<Baglanti>& satirlar = sonuc->baglantilar;
    satirlar.reserve(proje.teller.size());

    auto ekle = [&](const QString& kaynak, const QString& hedef, const Tel& ornek,
                    const std::vector<const Tel*>& uzunluk_telleri) {
        Baglanti s;
        s.kaynak = kaynak;
        s.hedef = hedef;
        s.tur = ornek.tur;
        for (const Tel* t : uzunluk_telleri)
            if (uzunluk_var(*t->uzunluk)) {
                s.m = t->uzunluk->get<double>();
                s.nasil = GIRILEN;
                break;
            }
        if (!s.m && s.tur == u"kablo") {
            const auto ya = yer.constFind(_uc_cihazi(kaynak));
            const auto yb = ya == yer.cend() ? yer.cend() : yer.constFind(_uc_cihazi(hedef));
            if (yb != yer.cend())
                if (const auto mm = _kestir(*ya, *yb, ay)) {
                    s.m = tesmar_ortak::sayi::yuvarla(*mm / 1000, 3);
                    s.nasil = KESTIRIM;
                }
        }
        s.kesit = ornek.kesit;
        s.renk = ornek.renk;
        s.cap = ornek.cap;
        s.anahtar = katalog::tel_anahtari(s.tur, s.kesit, s.renk, s.cap);
        satirlar.push_back(std::move(s));
    };

    // End texts of the terminals met, each worked out once.
    // By symbol id, then terminal key (a symbol has few terminals); whether
    // the symbol is a pass-through one is looked up once per symbol.
    struct SembolUclari {
        std::optional<bool> gecis;
        std::deque<std::pair<std::string, Uc>> uclar;  // references stay valid while it grows
    };
    std::unordered_map<std::int64_t, SembolUclari> uc_bellek;
    std::unordered_map<std::string, Uc> diger_uclar;
    auto uc = [&](const Deger& ref) -> const Uc& {
        if (ref.size() == 3 && sembol_ucu(ref) && ref[1].is_number_integer() && ref[2].is_string()) {
            SembolUclari& s_ = uc_bellek[ref[1].get<std::int64_t>()];
            const std::string& anahtar = ref[2].get_ref<const std::string&>();
            for (const auto& [k, u] : s_.uclar)
                if (k == anahtar) return u;
            if (!s_.gecis) s_.gecis = gecis_ucu(proje, ref);
            s_.uclar.emplace_back(anahtar, Uc{proje.ref_metni(ref), true, false, *s_.gecis});
            return s_.uclar.back().second;
        }
        std::string k = ref.dump();
        auto i = diger_uclar.find(k);
        if (i == diger_uclar.end())
            i = diger_uclar.emplace(std::move(k), Uc{proje.ref_metni(ref), sembol_ucu(ref), nokta_ucu(ref),
                                                     gecis_ucu(proje, ref)}).first;
        return i->second;
    };

    const auto ayni = ag::ayni_durum();
    std::vector<Tel> hepsi;
    std::vector<const Tel*> teller;
    for (const ag::NetPtr& net : ag::netler(proje)) {
        hepsi.clear();
        teller.clear();
        for (std::int64_t k : net->teller)
            if (const Deger* t = proje.teller.bul(k)) hepsi.push_back(tel_bilgisi(*t));
        for (const Tel& t : hepsi)
            if (!t.damar) teller.push_back(&t);
        if (teller.empty()) continue;
        bool noktali = false, gecisli = false;
        for (Tel& t : hepsi) {
            t.ua = &uc(*t.a);
            t.ub = &uc(*t.b);
            noktali = noktali || t.ua->nokta || t.ub->nokta;
            gecisli = gecisli || t.ua->gecis || t.ub->gecis;
        }
        if (!noktali && !gecisli) {
            for (const Tel* t : teller) ekle(t->ua->metin, t->ub->metin, *t, {t});
            continue;
        }
        // The most frequent material; the one met first wins a tie.
        std::vector<std::pair<const Tel*, int>> sayim;
        for (const Tel* t : teller) {
            auto i = std::find_if(sayim.begin(), sayim.end(), [&](const auto& e) {
                return e.first->kesit == t->kesit && e.first->renk == t->renk && e.first->cap == t->cap;
            });
            if (i == sayim.end()) sayim.push_back({t, 1});
            else ++i->second;
        }
        const Tel* ornek = nullptr;
        int en_cok = 0;
        for (const auto& [t, n] : sayim)
            if (n > en_cok) {
                en_cok = n;
                ornek = t;
            }
        QSet<QString> kablo_ciftleri;
        for (const Tel& t : hepsi)
            if (t.damar) kablo_ciftleri.insert(cift(t.ua->metin, t.ub->metin));
        QHash<QString, std::vector<const Tel*>> dokunan;
        for (const Tel* t : teller)
            for (const Uc* u : {t->ua, t->ub})
                if (u->sembol) dokunan[u->metin].push_back(t);
        std::vector<QString> sira;
        for (const QString& u : net->uclar)
            if (uclar().bul(u)) sira.push_back(u);
        listeler::sirala(sira, [&](const QString& u) { return listeler::_konum_anahtari(proje, uclar(), u); });
        static const std::vector<const Tel*> bos;
        auto liste = [&](const QString& u) -> const std::vector<const Tel*>& {
            auto i = dokunan.constFind(u);
            return i == dokunan.cend() ? bos : *i;
        };
        for (std::size_t i = 1; i < sira.size(); ++i) {
            const QString& u0 = sira[i - 1];
            const QString& u1 = sira[i];
            if (kablo_ciftleri.contains(cift(u0, u1))) continue;
            std::vector<const Tel*> uzunluk_telleri;
            const bool saha0 = !yer.contains(_uc_cihazi(u0)), saha1 = !yer.contains(_uc_cihazi(u1));
            if (saha0 || saha1) {
                if (saha0) uzunluk_telleri = liste(u0);
                if (saha1) uzunluk_telleri.insert(uzunluk_telleri.end(), liste(u1).begin(), liste(u1).end());
            } else {
                const auto& l1 = liste(u1);
                for (const Tel* t : liste(u0))
                    if (std::find(l1.begin(), l1.end(), t) != l1.end()) uzunluk_telleri.push_back(t);
            }
            ekle(u0, u1, *ornek, uzunluk_telleri);
        }
    }

    if (proje.kablolar.is_object())
        for (const auto& [bmk, k] : proje.kablolar.items()) sonuc->kablolar.emplace_back(bmk, uye(k, "uzunluk"));
    b.imza = im;
    b.sonuc = sonuc;
    return sonuc;
}

// ---- Totals and the length list -----------------------------------------------------------

double yukari(double m) { return std::ceil(tesmar_ortak::sayi::yuvarla(m * 10, 6)) / 10; }

QString uzunluk_metni(const Deger& m) {
    if (!m.is_number()) return {};
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::sabit(m.get<double>(), 2)));
}

Deger ozet(const Proje& proje) {
    const Deger ay = ayarlar(proje);
    const double pay = 1 + sayi(uye(ay, "kesim_payi")) / 100;
    const std::shared_ptr<const Sonuc> veri = hesapla(proje);
    Deger gruplar = Deger::object();
    std::int64_t eksik = 0;
    for (const Baglanti& s : veri->baglantilar) {
        const std::string tur = s.tur.toStdString();
        const std::string anahtar = !s.anahtar.isEmpty() ? s.anahtar.toStdString()
                                                         : tur + "|?|" + (s.kesit.isEmpty() ? s.cap : s.kesit).toStdString();
        auto i = gruplar.find(anahtar);
        if (i == gruplar.end()) {
            const QString etiket = !s.anahtar.isEmpty()
                                       ? katalog::tel_etiketi(s.anahtar)
                                       : (tur == "hortum" ? QStringLiteral("Hortum") : QStringLiteral("Tel")) +
                                             QStringLiteral(" (kesit / çap girilmemiş)");
            gruplar[anahtar] = Deger{{"etiket", etiket.toStdString()}, {"tur", tur}, {"kestirim", 0.0},
                                     {"girilen", 0.0}, {"eksik", 0}, {"baglanti", 0}};
            i = gruplar.find(anahtar);
        }
        Deger& g = *i;
        g["baglanti"] = g["baglanti"].get<std::int64_t>() + 1;
        if (!s.m) {
            g["eksik"] = g["eksik"].get<std::int64_t>() + 1;
            ++eksik;
        } else {
            g[s.nasil] = g[s.nasil].get<double>() + *s.m;
        }
    }
    for (auto& [k, g] : gruplar.items()) {
        const double t = g["kestirim"].get<double>() + g["girilen"].get<double>();
        g["toplam"] = t != 0 ? yukari(t * pay) : 0.0;
    }
    Deger kablolar = Deger::object();
    std::int64_t kablo_eksik = 0;
    for (const auto& [bmk, u] : veri->kablolar) {
        Deger e{{"uzunluk", u}, {"toplam", nullptr}};
        if (uzunluk_var(u)) e["toplam"] = yukari(u.get<double>() * pay);
        if (!u.is_number()) ++kablo_eksik;
        kablolar[bmk] = std::move(e);
    }
    return Deger{{"teller", std::move(gruplar)}, {"kablolar", std::move(kablolar)}, {"eksik", eksik},
                 {"kablo_eksik", kablo_eksik}, {"kesim_payi", uye(ay, "kesim_payi")}};
}

listeler::Liste metraj_listesi(const Proje& proje) {
    listeler::Liste l;
    l.baslik = {QStringLiteral("Kaynak"), QStringLiteral("Hedef"),       QStringLiteral("Tür"),
                QStringLiteral("Kesit / çap"), QStringLiteral("Renk"), QStringLiteral("Uzunluk (m)"),
                QStringLiteral("Nasıl")};
    const std::shared_ptr<const Sonuc> veri = hesapla(proje);
    l.satirlar.reserve(veri->baglantilar.size());
    for (const Baglanti& s : veri->baglantilar)
        l.satirlar.push_back(listeler::Satir{s.kaynak, s.hedef,
                                             s.tur == u"hortum" ? QStringLiteral("Hortum") : QStringLiteral("Tel"),
                                             s.kesit.isEmpty() ? s.cap : s.kesit, s.renk,
                                             s.m ? uzunluk_metni(*s.m) : QString(), NASIL(QString::fromLatin1(s.nasil))});
    if (proje.kablolar.is_object()) {
        std::vector<std::pair<QString, const Deger*>> kablolar;
        for (const auto& [bmk, k] : proje.kablolar.items()) kablolar.emplace_back(QString::fromStdString(bmk), &k);
        std::stable_sort(kablolar.begin(), kablolar.end(),
                         [](const auto& a, const auto& b) { return katalog::kod_kucuk(a.first, b.first); });
        for (const auto& [bmk, k] : kablolar) {
            const QString kesit = metin(*k, "kesit");
            const Deger& u = uye(*k, "uzunluk");
            l.satirlar.push_back(listeler::Satir{
                bmk, QString(), QStringLiteral("Çok damarlı kablo"),
                kesit.isEmpty() ? QString() : metin(*k, "damar") + QStringLiteral("×") + kesit, QString(),
                uzunluk_metni(u), uzunluk_var(u) ? QStringLiteral("girilen") : QStringLiteral("uzunluk yok")});
        }
    }
    return l;
}

// ---- Checks --------------------------------------------------------------------------------

// The members of a wire record the check reads, found in one walk.
struct TelUyeleri {
    const Deger *kablo = nullptr, *tur = nullptr, *kesit = nullptr, *renk = nullptr, *cap = nullptr;
    const Deger *no = nullptr, *kimlik = nullptr;
};

TelUyeleri tel_uyeleri(const Deger& t) {
    TelUyeleri u;
    const auto* uyeler = t.get_ptr<const Deger::object_t*>();
    if (!uyeler) return u;
    using namespace std::string_view_literals;
    for (const auto& [k, v] : *uyeler) {
        const std::string_view a(k);
        const Deger** yer = nullptr;
        switch (a.size()) {  // by length first: most members are none of these
        case 2: yer = a == "no"sv ? &u.no : nullptr; break;
        case 3: yer = a == "tur"sv ? &u.tur : a == "cap"sv ? &u.cap : nullptr; break;
        case 4: yer = a == "renk"sv ? &u.renk : nullptr; break;
        case 5: yer = a == "kablo"sv ? &u.kablo : a == "kesit"sv ? &u.kesit : nullptr; break;
        case 6: yer = a == "kimlik"sv ? &u.kimlik : nullptr; break;
        default: break;
        }
        if (yer && !*yer) *yer = &v;
    }
    return u;
}

const Deger& ya_da_yok(const Deger* d) {
    static const Deger yok;
    return d ? *d : yok;
}

// What a wire's kind, cross-section, colour and diameter make of it: a
// multi-core cable written as a wire, or its material key (empty: none to
// ask for). Many wires share these: each set is worked out once.
struct TelTuru {
    bool cok_damarli = false;
    QString anahtar;
};

class TelTurleri {
public:
    explicit TelTurleri(const Proje& proje) : proje_(proje) {}
    const TelTuru& al(const TelUyeleri& u) {
        anahtar_.clear();
        for (const Deger* d : {u.tur, u.kesit, u.renk, u.cap}) {
            // Texts by their bytes, other values by their text form; each after its length.
            std::string bicim;
            const std::string* m = nullptr;
            if (d && d->is_string()) m = &d->get_ref<const std::string&>();
            else if (d && !d->is_null()) m = &(bicim = metin(*d).toStdString());
            const std::uint32_t boy = m ? std::uint32_t(m->size()) : 0;
            anahtar_.append(reinterpret_cast<const char*>(&boy), sizeof boy);
            if (m) anahtar_ += *m;
        }
        auto it = turler_.find(anahtar_);
        if (it == turler_.end()) it = turler_.emplace(anahtar_, hesapla_(u)).first;
        return it->second;
    }

private:
    TelTuru hesapla_(const TelUyeleri& u) const {
        TelTuru t;
        const QString tur = metin(ya_da_yok(u.tur)), kesit = metin(ya_da_yok(u.kesit));
        if (tur == u"kablo" && katalog::cok_damarli_mi(kesit)) {
            t.cok_damarli = true;
            return t;
        }
        t.anahtar = katalog::tel_anahtari(tur, kesit, metin(ya_da_yok(u.renk)), metin(ya_da_yok(u.cap)));
        if (!t.anahtar.isEmpty() && proje_.tel_malzemesi.is_object() &&
            proje_.tel_malzemesi.contains(t.anahtar.toStdString()))
            t.anahtar.clear();
        return t;
    }

    const Proje& proje_;
    std::string anahtar_;
    std::unordered_map<std::string, TelTuru> turler_;
};

ag::Bulgular denetim(const Proje& proje) {
    ag::Bulgular b;
    QStringList anahtarlar;
    QHash<QString, int> sayilar;
    QStringList cok_damarli;
    TelTurleri turler(proje);
    for (const auto& [kimlik, t] : proje.teller) {
        const TelUyeleri u = tel_uyeleri(t);
        if (u.kablo && !bos_metin(*u.kablo)) continue;  // a core of a cable
        const TelTuru& tt = turler.al(u);
        if (tt.cok_damarli) {
            const QString no = metin(ya_da_yok(u.no));
            cok_damarli << (no.isEmpty() ? metin(ya_da_yok(u.kimlik)) : no);
            continue;
        }
        const QString& a = tt.anahtar;
        if (a.isEmpty()) continue;
        auto it = sayilar.find(a);
        if (it == sayilar.end()) {
            anahtarlar << a;
            it = sayilar.insert(a, 0);
        }
        ++*it;
    }
    auto kod_sirali = [](QStringList l) {
        std::stable_sort(l.begin(), l.end(), katalog::kod_kucuk);
        return l;
    };
    if (!anahtarlar.isEmpty()) {
        std::stable_sort(anahtarlar.begin(), anahtarlar.end(),
                         [&](const QString& x, const QString& y) { return sayilar[x] > sayilar[y]; });
        QStringList ogeler;
        for (const QString& a : anahtarlar)
            ogeler << katalog::tel_etiketi(a) + QStringLiteral(" (") + QString::number(sayilar[a]) +
                          QStringLiteral(" tel)");
        b.push_back({QString::fromUtf8(ag::UYARI), QStringLiteral("Tel malzemesi atanmamış (") +
                                                      QString::number(anahtarlar.size()) + QStringLiteral("): ") +
                                                      ilk_sekiz(ogeler) +
                                                      QStringLiteral(" — Katalog ▸ Tel malzemesi…")});
    }
    if (!cok_damarli.isEmpty())
        b.push_back({QString::fromUtf8(ag::UYARI),
                     QStringLiteral("Kesiti çok damarlı kablo gibi yazılmış tel (") +
                         QString::number(cok_damarli.size()) + QStringLiteral("): ") +
                         ilk_sekiz(kod_sirali(cok_damarli)) +
                         QStringLiteral(" — telleri seçip 'Kablo oluştur' ile çok damarlı kablo yapın")});
    QStringList uzunluksuz, malzemesiz;
    if (proje.kablolar.is_object())
        for (const auto& [bmk, k] : proje.kablolar.items()) {
            if (!uye(k, "uzunluk").is_number()) uzunluksuz << QString::fromStdString(bmk);
            if (metin(k, "siparis_no").isEmpty()) malzemesiz << QString::fromStdString(bmk);
        }
    if (!uzunluksuz.isEmpty())
        b.push_back({QString::fromUtf8(ag::BILGI), QStringLiteral("Uzunluğu girilmemiş kablo (") +
                                                      QString::number(uzunluksuz.size()) + QStringLiteral("): ") +
                                                      ilk_sekiz(kod_sirali(uzunluksuz))});
    if (!malzemesiz.isEmpty())
        b.push_back({QString::fromUtf8(ag::BILGI), QStringLiteral("Malzemesi girilmemiş kablo (") +
                                                      QString::number(malzemesiz.size()) + QStringLiteral("): ") +
                                                      ilk_sekiz(kod_sirali(malzemesiz))});
    return b;
}

namespace {
// The take-off's part of the project check.
const ag::DenetimKaydi kayit{{QStringLiteral("Metraj"), ag::sira::METRAJ, [](const Proje& p) { return denetim(p); }}};
}  // namespace

}  // namespace dv::metraj
