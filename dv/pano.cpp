#include "dv/pano.h"

#include "dv/semboller.h"
#include "tesmar_ortak/qt/metin.h"

#include <algorithm>
#include <cmath>

#include <QHash>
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
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != "cihaz") continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(oge, "bmk"));
        auto it = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& c) { return c.first == bmk; });
        if (it != sonuc.end()) it->second = &oge;
        else sonuc.emplace_back(bmk, &oge);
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

int dogal_karsilastir(const QString& a0, const QString& b0) {
    const QString a = tesmar_ortak::qt::metin::tr_katla(a0);
    const QString b = tesmar_ortak::qt::metin::tr_katla(b0);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i, j2 = j;
            while (i2 < a.size() && a[i2].isDigit()) ++i2;
            while (j2 < b.size() && b[j2].isDigit()) ++j2;
            QString sa = a.mid(i, i2 - i), sb = b.mid(j, j2 - j);
            while (sa.size() > 1 && sa[0] == u'0') sa.remove(0, 1);
            while (sb.size() > 1 && sb[0] == u'0') sb.remove(0, 1);
            if (sa.size() != sb.size()) return sa.size() < sb.size() ? -1 : 1;
            if (int c = sa.compare(sb)) return c < 0 ? -1 : 1;
            i = i2;
            j = j2;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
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

}  // namespace

std::vector<std::pair<QString, GrupAnahtari>> _grup(const Proje& proje) {
    const QSet<QString> bobinler = vana_bobinleri(proje);
    std::vector<std::pair<QString, GrupAnahtari>> sonuc;
    QHash<QString, std::size_t> yer;  // designation → index in `sonuc`
    for (const auto& [k, s] : proje.semboller) {
        const QString bmk = bmk_of(s);
        const Sembol* t = tanim(s);
        if (bmk.isEmpty() || !t || !t->pano || bobinler.contains(bmk)) continue;
        const GrupAnahtari a{t->rol == u"klemens" ? 1 : 0, SEMBOLLER.sira(QString::fromStdString(model::metin_uyesi(s, "tur")))};
        const auto it = yer.constFind(bmk);
        if (it == yer.cend()) {
            yer.insert(bmk, sonuc.size());
            sonuc.emplace_back(bmk, a);
        } else if (a < sonuc[*it].second) {
            sonuc[*it].second = a;
        }
    }
    return sonuc;
}

QStringList pano_cihazlari(const Proje& proje) {
    auto g = _grup(proje);
    std::stable_sort(g.begin(), g.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second < b.second;
        return dogal_karsilastir(a.first, b.first) < 0;
    });
    QStringList sonuc;
    for (const auto& e : g) sonuc << e.first;
    return sonuc;
}

QHash<QString, Olcu> cihaz_olculeri(const Proje& proje) {
    struct Toplanan {
        const Sembol* ilk = nullptr;  // first in library order
        qsizetype ilk_sira = 0;
        std::vector<const Sembol*> klemensler;
    };
    QHash<QString, Toplanan> toplanan;
    for (const auto& [bmk, a] : _grup(proje)) toplanan.insert(bmk, {});
    for (const auto& [k, s] : proje.semboller) {
        const Sembol* t = tanim(s);
        if (!t || !t->pano) continue;
        const auto it = toplanan.find(bmk_of(s));
        if (it == toplanan.end()) continue;
        const qsizetype sira = SEMBOLLER.sira(QString::fromStdString(model::metin_uyesi(s, "tur")));
        if (!it->ilk || sira < it->ilk_sira) {
            it->ilk = t;
            it->ilk_sira = sira;
        }
        if (t->rol == u"klemens") it->klemensler.push_back(t);
    }
    QHash<QString, Olcu> sonuc;
    for (auto it = toplanan.cbegin(); it != toplanan.cend(); ++it) {
        const QString& bmk = it.key();
        const Toplanan& t = it.value();
        if (!t.klemensler.empty()) {
            double en = 0, boy = 0, derinlik = 0;
            for (const Sembol* k : t.klemensler) {
                en += k->pano->en;
                boy = std::max(boy, k->pano->boy);
                derinlik = std::max(derinlik, k->pano->derinlik);
            }
            sonuc.insert(bmk, Olcu{std::round(en * 1000) / 1000, boy, derinlik,
                                   QString::number(t.klemensler.size()) + QStringLiteral(" klemens")});
            continue;
        }
        auto c = proje.cihazlar.find(bmk.toStdString());
        if (c != proje.cihazlar.end() && c->is_object()) {
            auto d = c->find("degerler");
            if (d != c->end() && d->is_object()) {
                const auto g_ = katalog_sayisi(*d, "genislik"), y_ = katalog_sayisi(*d, "yukseklik");
                if (g_ && y_ && *g_ > 0 && *y_ > 0) {
                    sonuc.insert(bmk, Olcu{*g_, *y_, katalog_sayisi(*d, "derinlik").value_or(0.0),
                                           QStringLiteral("katalog")});
                    continue;
                }
            }
        }
        sonuc.insert(bmk, Olcu{t.ilk->pano->en, t.ilk->pano->boy, t.ilk->pano->derinlik, QStringLiteral("varsayılan")});
    }
    return sonuc;
}

std::optional<Olcu> cihaz_olcusu(const Proje& proje, const QString& bmk) {
    const auto olculer = cihaz_olculeri(proje);
    const auto it = olculer.constFind(bmk);
    if (it == olculer.cend()) return std::nullopt;
    return *it;
}

Kutu kutu(const Proje& proje, const Deger& oge) {
    const double x = oge.value("x", 0.0), y = oge.value("y", 0.0);
    if (model::metin_uyesi(oge, "tur") != "cihaz") {
        auto sayi = [&](const char* a) {
            auto it = oge.find(a);
            return it != oge.end() && it->is_number() ? it->get<double>() : 0.0;
        };
        return {x, y, sayi("en"), sayi("boy")};
    }
    if (const auto o = cihaz_olcusu(proje, QString::fromStdString(model::metin_uyesi(oge, "bmk"))))
        return {x, y, o->en, o->boy};
    return {x, y, 20.0, 20.0};
}

QStringList yerlesmemis(const Proje& proje) {
    const auto y = yerlesmis(proje);
    QStringList sonuc;
    for (const QString& b : pano_cihazlari(proje))
        if (std::none_of(y.begin(), y.end(), [&](const auto& e) { return e.first == b; })) sonuc << b;
    return sonuc;
}

std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const Proje& proje, std::int64_t sayfa) {
    std::vector<const Deger*> raylar;
    for (const Deger* r : ogeler(proje, sayfa, QStringLiteral("ray")))
        if (r->value("en", 0.0) >= r->value("boy", 0.0)) raylar.push_back(r);
    std::stable_sort(raylar.begin(), raylar.end(), [](const Deger* a, const Deger* b) {
        const double ay = a->value("y", 0.0), by = b->value("y", 0.0);
        if (ay != by) return ay > by;
        return a->value("x", 0.0) < b->value("x", 0.0);
    });
    if (raylar.empty()) return {{}, yerlesmemis(proje)};
    struct Ray {
        double x, en, orta, dolu;
        std::optional<GrupAnahtari> onceki;
    };
    std::vector<Ray> r;
    const auto cihazlar = ogeler(proje, sayfa, QStringLiteral("cihaz"));
    std::vector<Kutu> kutular;
    for (const Deger* c : cihazlar) kutular.push_back(kutu(proje, *c));
    for (const Deger* ray : raylar) {
        Ray yeni{ray->value("x", 0.0), ray->value("en", 0.0), ray->value("y", 0.0) + ray->value("boy", 0.0) / 2, 0, {}};
        yeni.dolu = yeni.x;
        for (const Kutu& k : kutular)
            if (k.y <= yeni.orta && yeni.orta <= k.y + k.boy && k.x < yeni.x + yeni.en && k.x + k.en > yeni.x)
                yeni.dolu = std::max(yeni.dolu, k.x + k.en);
        r.push_back(yeni);
    }
    const auto gruplar = _grup(proje);
    auto anahtar = [&](const QString& b) {
        for (const auto& e : gruplar)
            if (e.first == b) return e.second;
        return GrupAnahtari{0, 0};
    };
    std::vector<Yerlesim> plan;
    QStringList sigmayan;
    std::size_t ri = 0;
    bool klemens_var = false;
    for (const QString& b : yerlesmemis(proje)) {
        const auto o = cihaz_olcusu(proje, b);
        const double w = o ? o->en : 20.0, h = o ? o->boy : 20.0;
        const GrupAnahtari g = anahtar(b);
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
