#include "dv/pano.h"

#include "dv/semboller.h"
#include "tesmar_ortak/qt/metin.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QSet>

namespace dv::pano {

bool tur_mu(std::string_view tur) {
    return std::any_of(TURLER.begin(), TURLER.end(), [&](const auto& t) { return t.anahtar == tur; });
}

std::vector<DuzenOgesi> varsayilan_duzen(double en, double boy) {
    constexpr double k = 40;   // duct width
    constexpr double z = 130;  // zone height between ducts
    constexpr double ray = 35;
    std::vector<DuzenOgesi> sonuc;
    if (boy < 2 * k + z || en < 2 * k + 50) {
        sonuc.push_back({QStringLiteral("ray"), 5, boy / 2 - 17.5, std::max(en - 10, 10.0), ray});
        return sonuc;
    }
    std::vector<double> kanallar;
    std::vector<double> raylar;
    double t = boy - k;
    kanallar.push_back(t);
    while (t - z - k >= 0) {
        raylar.push_back(t - z / 2);
        t -= z + k;
        kanallar.push_back(t);
    }
    const double alt = kanallar.back();
    sonuc.push_back({QStringLiteral("kanal"), 0, alt, k, boy - alt});
    sonuc.push_back({QStringLiteral("kanal"), en - k, alt, k, boy - alt});
    for (double y : kanallar) sonuc.push_back({QStringLiteral("kanal"), k, y, en - 2 * k, k});
    for (double m : raylar) sonuc.push_back({QStringLiteral("ray"), k + 5, m - 17.5, en - 2 * k - 10, ray});
    return sonuc;
}

std::vector<std::pair<QString, const Deger*>> yerlesmis(const Proje& proje) {
    std::vector<std::pair<QString, const Deger*>> sonuc;
    QHash<QString, std::size_t> yer;
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != "cihaz") continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(oge, "bmk"));
        auto it = yer.constFind(bmk);
        if (it != yer.cend()) sonuc[*it].second = &oge;
        else {
            yer.insert(bmk, sonuc.size());
            sonuc.emplace_back(bmk, &oge);
        }
    }
    return sonuc;
}

std::vector<const Deger*> ogeler(const Proje& proje, std::optional<std::int64_t> sayfa,
                                 const std::optional<QString>& tur) {
    std::vector<const Deger*> sonuc;
    const std::string t = tur ? tur->toStdString() : std::string();
    for (const auto& [kimlik, oge] : proje.pano) {
        if (sayfa) {
            auto s = oge.find("sayfa");
            if (s == oge.end() || !model::esit(*s, Deger(*sayfa))) continue;
        }
        if (tur && model::metin_uyesi(oge, "tur") != t) continue;
        sonuc.push_back(&oge);
    }
    return sonuc;
}

std::optional<std::pair<double, double>> plaka_coz(const QString& metin) {
    // Any decimal digit and any white space, as a typed-in size may carry a
    // no-break space or digits of another script.
    static const QRegularExpression ifade(
        QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?)\\s*[xX×*]\\s*(\\d+(?:[.,]\\d+)?)\\s*(?:mm)?\\s*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = ifade.match(metin);
    if (!m.hasMatch()) return std::nullopt;
    auto sayi = [&](int i) {
        QString ascii;
        for (QChar c : m.captured(i)) ascii += c.isDigit() ? QChar(u'0' + c.digitValue()) : QChar(u'.');
        return ascii.toDouble();
    };
    return std::pair{sayi(1), sayi(2)};
}

SiralamaAnahtari tr_anahtar(const QString& metin) { return listeler::tr_anahtar(metin); }

int dogal_karsilastir(const QString& a, const QString& b) {
    const auto c = tr_anahtar(a) <=> tr_anahtar(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

QString _ad(const Deger& oge) {
    const std::string tur = model::metin_uyesi(oge, "tur");
    if (tur == "cihaz") return QString::fromStdString(model::metin_uyesi(oge, "bmk"));
    for (const auto& t : TURLER)
        if (t.anahtar == tur) {
            // Plain lower case: the I of DIN becomes a dotted i.
            QString ad = QString::fromUtf8(t.etiket.data(), static_cast<qsizetype>(t.etiket.size()));
            QString sonuc;
            for (QChar c : ad) sonuc += (c == u'I') ? QChar(u'i') : c.toLower();
            return sonuc;
        }
    return QString::fromStdString(tur);
}

}  // namespace dv::pano

// ---- Plate devices, sizes and the automatic arrangement ------------------------------------

namespace dv::pano {

namespace {

using semboller::Sembol;
using semboller::SEMBOLLER;

const Sembol* tanim(const Deger& s) {
    return SEMBOLLER.bul(QString::fromStdString(model::metin_uyesi(s, "tur")));
}

QString bmk_of(const Deger& s) { return QString::fromStdString(model::metin_uyesi(s, "bmk")); }

// Valve coils: non-empty values of the "Y…" extra fields of placed symbols.
QSet<QString> vana_bobinleri(const Proje& proje) {
    QSet<QString> sonuc;
    for (const auto& [k, s] : proje.semboller) {
        const Sembol* t = tanim(s);
        auto oz = s.find("oz");
        if (!t || oz == s.end() || !oz->is_object()) continue;
        for (const QString& ek : t->ek) {
            if (!ek.startsWith(u'Y')) continue;
            auto it = oz->find(ek.toStdString());
            if (it != oz->end() && it->is_string() && !it->get_ref<const std::string&>().empty())
                sonuc.insert(QString::fromStdString(it->get<std::string>()));
        }
    }
    return sonuc;
}

std::optional<double> katalog_sayisi(const Deger& d, const char* a) {
    auto it = d.find(a);
    if (it == d.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

const Deger* degerler(const Proje& proje, const QString& bmk) {
    auto c = proje.cihazlar.find(bmk.toStdString());
    if (c == proje.cihazlar.end() || !c->is_object()) return nullptr;
    auto d = c->find("degerler");
    return d != c->end() && d->is_object() ? &*d : nullptr;
}

}  // namespace

namespace {

// The open block of AyniOlcu: its project and, once asked for, its table.
const Proje* blok_projesi = nullptr;
std::optional<OlcuTablosu> blok_tablosu;

OlcuTablosu _olcu_tablosu(const Proje& proje);

}  // namespace

AyniOlcu::AyniOlcu(const Proje& proje) {
    if (blok_projesi) return;
    blok_projesi = &proje;
    blok_tablosu.reset();
    dis_ = true;
}

AyniOlcu::~AyniOlcu() {
    if (!dis_) return;
    blok_projesi = nullptr;
    blok_tablosu.reset();
}

OlcuTablosu olcu_tablosu(const Proje& proje) {
    if (blok_projesi != &proje) return _olcu_tablosu(proje);
    if (!blok_tablosu) blok_tablosu = _olcu_tablosu(proje);
    return *blok_tablosu;
}

namespace {

OlcuTablosu _olcu_tablosu(const Proje& proje) {
    const QSet<QString> bobinler = vana_bobinleri(proje);
    struct Toplam {
        double klemens_en = 0, klemens_boy = 0, klemens_derinlik = 0;
        int klemens = 0;
        qsizetype ilk_sira = -1;
        const Sembol* ilk = nullptr;
    };
    QHash<QString, Toplam> toplam;
    OlcuTablosu t;
    for (const auto& [k, s] : proje.semboller) {
        const QString bmk = bmk_of(s);
        const Sembol* tn = tanim(s);
        if (bmk.isEmpty() || !tn || !tn->pano || bobinler.contains(bmk)) continue;
        const qsizetype sira = SEMBOLLER.sira(QString::fromStdString(model::metin_uyesi(s, "tur")));
        const bool klemens = tn->rol == u"klemens";
        const GrupAnahtari a{klemens ? 1 : 0, sira};
        auto it = t.anahtar.find(bmk);
        if (it == t.anahtar.end()) {
            t.anahtar.insert(bmk, a);
            t.sira << bmk;
        } else if (a < *it) {
            *it = a;
        }
        Toplam& o = toplam[bmk];
        if (klemens) {
            o.klemens_en += tn->pano->en;
            o.klemens_boy = std::max(o.klemens_boy, tn->pano->boy);
            o.klemens_derinlik = std::max(o.klemens_derinlik, tn->pano->derinlik);
            ++o.klemens;
        }
        if (!o.ilk || sira < o.ilk_sira) {
            o.ilk = tn;
            o.ilk_sira = sira;
        }
    }
    for (auto it = toplam.cbegin(); it != toplam.cend(); ++it) {
        const Toplam& o = it.value();
        if (o.klemens) {
            t.olcu.insert(it.key(), Olcu{std::round(o.klemens_en * 1000) / 1000, o.klemens_boy, o.klemens_derinlik,
                                         QString::number(o.klemens) + QStringLiteral(" klemens")});
            continue;
        }
        if (const Deger* d = degerler(proje, it.key())) {
            const auto g_ = katalog_sayisi(*d, "genislik"), y_ = katalog_sayisi(*d, "yukseklik");
            if (g_ && y_ && *g_ > 0 && *y_ > 0) {
                t.olcu.insert(it.key(), Olcu{*g_, *y_, katalog_sayisi(*d, "derinlik").value_or(0.0),
                                             QStringLiteral("katalog")});
                continue;
            }
        }
        t.olcu.insert(it.key(), Olcu{o.ilk->pano->en, o.ilk->pano->boy, o.ilk->pano->derinlik,
                                     QStringLiteral("varsayılan")});
    }
    // Mounting order: grouping key, then natural designation order.
    std::vector<std::pair<GrupAnahtari, SiralamaAnahtari>> anahtarlar;
    std::vector<std::size_t> dizin;
    for (qsizetype i = 0; i < t.sira.size(); ++i) {
        anahtarlar.emplace_back(t.anahtar.value(t.sira[i]), tr_anahtar(t.sira[i]));
        dizin.push_back(static_cast<std::size_t>(i));
    }
    std::stable_sort(dizin.begin(), dizin.end(), [&](std::size_t a, std::size_t b) { return anahtarlar[a] < anahtarlar[b]; });
    QStringList sirali;
    for (std::size_t i : dizin) sirali << t.sira[static_cast<qsizetype>(i)];
    t.sira = sirali;
    return t;
}

}  // namespace

std::vector<std::pair<QString, GrupAnahtari>> _grup(const Proje& proje) {
    const OlcuTablosu t = olcu_tablosu(proje);
    std::vector<std::pair<QString, GrupAnahtari>> sonuc;
    for (const QString& b : t.sira) sonuc.emplace_back(b, t.anahtar.value(b));
    return sonuc;
}

QStringList pano_cihazlari(const Proje& proje) { return olcu_tablosu(proje).sira; }

std::optional<Olcu> cihaz_olcusu(const Proje& proje, const QString& bmk) {
    const OlcuTablosu t = olcu_tablosu(proje);
    if (const Olcu* o = t.bul(bmk)) return *o;
    return std::nullopt;
}

std::optional<double> guc_kaybi(const Proje& proje, const QString& bmk) {
    const Deger* d = degerler(proje, bmk);
    if (!d) return std::nullopt;
    const auto kayip = katalog_sayisi(*d, "guc_kaybi"), bobin = katalog_sayisi(*d, "bobin_gucu");
    if (!kayip && !bobin) return std::nullopt;
    return kayip.value_or(0.0) + bobin.value_or(0.0);
}

namespace {

Kutu _kutu(const Deger& oge, const Olcu* o) {
    const double x = oge.value("x", 0.0), y = oge.value("y", 0.0);
    if (model::metin_uyesi(oge, "tur") != "cihaz") {
        auto sayi = [&](const char* a) {
            auto it = oge.find(a);
            return it != oge.end() && it->is_number() ? it->get<double>() : 0.0;
        };
        return {x, y, sayi("en"), sayi("boy")};
    }
    if (o) return {x, y, o->en, o->boy};
    return {x, y, 20.0, 20.0};
}

}  // namespace

Kutu kutu(const OlcuTablosu& tablo, const Deger& oge) {
    if (model::metin_uyesi(oge, "tur") != "cihaz") return _kutu(oge, nullptr);
    return _kutu(oge, tablo.bul(QString::fromStdString(model::metin_uyesi(oge, "bmk"))));
}

Kutu kutu(const Proje& proje, const Deger& oge) {
    if (model::metin_uyesi(oge, "tur") != "cihaz") return _kutu(oge, nullptr);
    const auto o = cihaz_olcusu(proje, QString::fromStdString(model::metin_uyesi(oge, "bmk")));
    return _kutu(oge, o ? &*o : nullptr);
}

bool cakisir(const Kutu& a, const Kutu& b) {
    return a.x < b.x + b.en - _E && b.x < a.x + a.en - _E && a.y < b.y + b.boy - _E && b.y < a.y + a.boy - _E;
}

namespace {

QStringList _yerlesmemis(const Proje& proje, const OlcuTablosu& t) {
    QSet<QString> yer;
    for (const auto& [kimlik, oge] : proje.pano)
        if (model::metin_uyesi(oge, "tur") == "cihaz") yer.insert(QString::fromStdString(model::metin_uyesi(oge, "bmk")));
    QStringList sonuc;
    for (const QString& b : t.sira)
        if (!yer.contains(b)) sonuc << b;
    return sonuc;
}

}  // namespace

QStringList yerlesmemis(const Proje& proje) { return _yerlesmemis(proje, olcu_tablosu(proje)); }

std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const Proje& proje, std::int64_t sayfa) {
    std::vector<const Deger*> raylar;
    for (const Deger* r : ogeler(proje, sayfa, QStringLiteral("ray")))
        if (r->value("en", 0.0) >= r->value("boy", 0.0)) raylar.push_back(r);
    std::stable_sort(raylar.begin(), raylar.end(), [](const Deger* a, const Deger* b) {
        const double ay = a->value("y", 0.0), by = b->value("y", 0.0);
        if (ay != by) return ay > by;
        return a->value("x", 0.0) < b->value("x", 0.0);
    });
    const OlcuTablosu t = olcu_tablosu(proje);
    if (raylar.empty()) return {{}, _yerlesmemis(proje, t)};
    struct Ray {
        double x, en, orta, dolu;
        std::optional<GrupAnahtari> onceki;
    };
    std::vector<Ray> r;
    std::vector<Kutu> kutular;
    for (const Deger* c : ogeler(proje, sayfa, QStringLiteral("cihaz"))) kutular.push_back(kutu(t, *c));
    for (const Deger* ray : raylar) {
        Ray yeni{ray->value("x", 0.0), ray->value("en", 0.0), _ray_ortasi(*ray), 0, {}};
        yeni.dolu = yeni.x;
        for (const Kutu& k : kutular)
            if (k.y <= yeni.orta && yeni.orta <= k.y + k.boy && k.x < yeni.x + yeni.en && k.x + k.en > yeni.x)
                yeni.dolu = std::max(yeni.dolu, k.x + k.en);
        r.push_back(yeni);
    }
    std::vector<Yerlesim> plan;
    QStringList sigmayan;
    std::size_t ri = 0;
    bool klemens_var = false;
    for (const QString& b : _yerlesmemis(proje, t)) {
        const Olcu* o = t.bul(b);
        const double w = o->en, h = o->boy;
        const GrupAnahtari g = t.anahtar.value(b);
        std::size_t j = ri;
        if (g.first == 1 && !klemens_var)
            while (r[j].dolu > r[j].x && j + 1 < r.size()) ++j;
        bool yerlesti = false;
        for (; j < r.size(); ++j) {
            Ray& ray = r[j];
            const double ara = ray.onceki && *ray.onceki != g && ray.dolu > ray.x ? GRUP_ARASI : 0.0;
            const double x = ray.dolu + ara;
            if (x + w <= ray.x + ray.en + E_PAYI) {
                plan.push_back({b, x, ray.orta - h / 2});
                ray.dolu = x + w;
                ray.onceki = g;
                ri = j;
                yerlesti = true;
                if (g.first == 1) klemens_var = true;
                break;
            }
        }
        if (!yerlesti) sigmayan << b;
    }
    return {plan, sigmayan};
}

}  // namespace dv::pano

namespace dv::pano {
namespace {
// The panel's part of the project check.
const ag::DenetimKaydi kayit{{QStringLiteral("Pano"), ag::sira::PANO, [](const Proje& p) { return denetim(p); }}};
}  // namespace
}  // namespace dv::pano
