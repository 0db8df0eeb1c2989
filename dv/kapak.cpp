#include "dv/kapak.h"

#include "dv/model.h"
#include "dv/pano.h"

#include <algorithm>
#include <map>
#include <set>

namespace dv::kapak {

namespace {

using semboller::KapakOlcusu;
using semboller::SEMBOLLER;

}  // namespace

bool tutamakli(const model::Proje& proje, const QString& bmk) {
    auto it = proje.cihazlar.find(bmk.toStdString());
    if (it == proje.cihazlar.end() || !it->is_object()) return false;
    auto t = it->find("tutamak");
    return t != it->end() && model::dogru_mu(*t);
}

std::optional<KapakOlcusu> tanim(const model::Proje& proje, const QString& tur, const QString& bmk) {
    const semboller::Sembol* s = SEMBOLLER.bul(tur);
    if (!s) return std::nullopt;
    if (s->kapak) return s->kapak;
    if (s->tutamak && tutamakli(proje, bmk)) return s->tutamak;
    return std::nullopt;
}

QStringList kapak_cihazlari(const model::Proje& proje) {
    // Tag → door-symbol kinds, tags in order of first appearance.
    QStringList sira;
    std::map<QString, std::set<QString>> turler;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        if (!sembol.is_object()) continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(sembol, "bmk"));
        if (bmk.isEmpty()) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(sembol, "tur"));
        if (!tanim(proje, tur, bmk)) continue;
        auto [it, yeni] = turler.try_emplace(bmk);
        if (yeni) sira << bmk;
        it->second.insert(tur);
    }
    std::vector<std::pair<int, QString>> satirlar;
    for (const QString& bmk : sira) {
        QString ana;
        double en_buyuk = -1;
        qsizetype ana_sira = 0;
        for (const QString& tur : turler[bmk]) {
            const KapakOlcusu k = *tanim(proje, tur, bmk);
            const double alan = k.on.en * k.on.boy;
            const qsizetype yer = SEMBOLLER.sira(tur);
            if (alan > en_buyuk || (alan == en_buyuk && yer < ana_sira)) {
                ana = tur;
                en_buyuk = alan;
                ana_sira = yer;
            }
        }
        satirlar.emplace_back(tanim(proje, ana, bmk)->sira, bmk);
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return pano::dogal_karsilastir(a.second, b.second) < 0;
    });
    QStringList sonuc;
    for (const auto& s : satirlar) sonuc << s.second;
    return sonuc;
}

std::vector<std::pair<QString, const nlohmann::ordered_json*>> yerlesmis(const model::Proje& proje) {
    std::vector<std::pair<QString, const nlohmann::ordered_json*>> sonuc;
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != TUR) continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(oge, "bmk"));
        auto it = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& c) { return c.first == bmk; });
        if (it != sonuc.end()) it->second = &oge;
        else sonuc.emplace_back(bmk, &oge);
    }
    return sonuc;
}

}  // namespace dv::kapak

// ---- Door sizes and automatic arrangement ---------------------------------------------------

namespace dv::kapak {

namespace {

// Door-symbol kinds of `bmk` and the main one (largest front face, then library order).
std::optional<QString> ana_tur(const model::Proje& proje, const QString& bmk) {
    std::optional<QString> ana;
    double en_buyuk = -1;
    qsizetype ana_sira = 0;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        if (QString::fromStdString(model::metin_uyesi(sembol, "bmk")) != bmk || bmk.isEmpty()) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(sembol, "tur"));
        const auto k = tanim(proje, tur, bmk);
        if (!k) continue;
        const double alan = k->on.en * k->on.boy;
        const qsizetype yer = SEMBOLLER.sira(tur);
        if (alan > en_buyuk || (alan == en_buyuk && yer < ana_sira)) {
            ana = tur;
            en_buyuk = alan;
            ana_sira = yer;
        }
    }
    return ana;
}

// A catalogue value that counts: a number (not a truth value) above 0.
std::optional<double> sayi(const nlohmann::ordered_json& d, const char* a) {
    auto it = d.find(a);
    if (it == d.end() || !it->is_number() || !(it->get<double>() > 0)) return std::nullopt;
    return it->get<double>();
}

}  // namespace

std::optional<Olcu> olcu(const model::Proje& proje, const QString& bmk) {
    const auto ana = ana_tur(proje, bmk);
    if (!ana) return std::nullopt;
    const KapakOlcusu v = *tanim(proje, *ana, bmk);
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    auto c = proje.cihazlar.find(bmk.toStdString());
    if (c != proje.cihazlar.end() && c->is_object()) {
        auto dg = c->find("degerler");
        if (dg != c->end() && dg->is_object()) d = *dg;
    }
    Olcu o;
    o.tur = *ana;
    o.kaynak = QStringLiteral("katalog");
    const auto ke = sayi(d, "kesim_eni"), kb = sayi(d, "kesim_boyu"), dc = sayi(d, "delik_capi");
    if (ke && kb) o.delik = semboller::Olcu2{*ke, *kb};
    else if (dc) o.delik = *dc;
    else {
        o.kaynak = QStringLiteral("varsayılan");
        o.delik = v.delik;
    }
    const auto g = sayi(d, "genislik"), y = sayi(d, "yukseklik");
    o.on = g && y ? semboller::Olcu2{*g, *y} : v.on;
    const double delik_en = std::holds_alternative<double>(o.delik) ? std::get<double>(o.delik)
                                                                     : std::get<semboller::Olcu2>(o.delik).en;
    const double delik_boy = std::holds_alternative<double>(o.delik) ? std::get<double>(o.delik)
                                                                      : std::get<semboller::Olcu2>(o.delik).boy;
    o.on.en = std::max(o.on.en, delik_en);
    o.on.boy = std::max(o.on.boy, delik_boy);
    o.derinlik = sayi(d, "derinlik").value_or(v.derinlik);
    o.etiket = v.etiket;
    o.sira = v.sira;
    o.en = o.on.en;
    o.boy = o.on.boy + o.etiket;
    o.merkez = {o.on.en / 2, o.etiket + o.on.boy / 2};
    const semboller::Sembol* s = SEMBOLLER.bul(*ana);
    o.tutamak = s && !s->kapak;
    return o;
}

Kutu kutu(const model::Proje& proje, const nlohmann::ordered_json& oge) {
    const double x = oge.value("x", 0.0), y = oge.value("y", 0.0);
    if (const auto o = olcu(proje, QString::fromStdString(model::metin_uyesi(oge, "bmk"))))
        return {x - o->merkez.x, y - o->merkez.y, o->en, o->boy};
    return {x - 15.0, y - 15.0, 30.0, 30.0};
}

QStringList yerlesmemis(const model::Proje& proje) {
    const auto y = yerlesmis(proje);
    QStringList sonuc;
    for (const QString& b : kapak_cihazlari(proje))
        if (std::none_of(y.begin(), y.end(), [&](const auto& e) { return e.first == b; })) sonuc << b;
    return sonuc;
}

std::pair<std::vector<Yerlesim>, QStringList> diz_plani(const model::Proje& proje, std::int64_t sayfa_no) {
    constexpr double E = 0.01, IZGARA = 5.0;
    const nlohmann::ordered_json& sayfa = proje.sayfa(nlohmann::ordered_json(sayfa_no));
    const nlohmann::ordered_json plaka = sayfa.value("plaka", nlohmann::ordered_json::object());
    const double W = plaka.value("en", 0.0), H = plaka.value("boy", 0.0);
    const double sol = KENAR_PAYI, sag = W - KENAR_PAYI;
    double ust = H - KENAR_PAYI;
    for (const auto& [k, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != TUR) continue;
        auto s = oge.find("sayfa");
        if (s == oge.end() || !model::esit(*s, nlohmann::ordered_json(sayfa_no))) continue;
        ust = std::min(ust, kutu(proje, oge).y - ARA);
    }
    struct Satir {
        int sira;
        std::vector<std::pair<QString, Olcu>> ogeler;
    };
    std::vector<Satir> satirlar;
    QStringList sigmayan;
    for (const QString& b : yerlesmemis(proje)) {
        const Olcu o = *olcu(proje, b);
        if (o.en > (sag - sol) + E) {
            sigmayan << b;
            continue;
        }
        bool eklendi = false;
        if (!satirlar.empty() && satirlar.back().sira == o.sira) {
            double dolu = 0;
            for (const auto& e : satirlar.back().ogeler) dolu += e.second.en + ARA;
            if (dolu + o.en <= (sag - sol) + E) {
                satirlar.back().ogeler.emplace_back(b, o);
                eklendi = true;
            }
        }
        if (!eklendi) satirlar.push_back({o.sira, {{b, o}}});
    }
    std::vector<Yerlesim> plan;
    for (const Satir& s : satirlar) {
        double yukari = 0, asagi = 0, genislik = 0;
        bool ilk = true;
        for (const auto& [b, o] : s.ogeler) {
            yukari = ilk ? o.boy - o.merkez.y : std::max(yukari, o.boy - o.merkez.y);
            asagi = ilk ? o.merkez.y : std::max(asagi, o.merkez.y);
            genislik += o.en;
            ilk = false;
        }
        genislik += ARA * static_cast<double>(s.ogeler.size() - 1);
        const double cy = std::floor((ust - yukari) / IZGARA + E) * IZGARA;
        if (cy - asagi < KENAR_PAYI - E) {
            for (const auto& e : s.ogeler) sigmayan << e.first;
            continue;
        }
        double x = std::max(sol, std::floor(((W - genislik) / 2) / IZGARA + E) * IZGARA);
        for (const auto& [b, o] : s.ogeler) {
            plan.push_back({b, x + o.merkez.x, cy});
            x += o.en + ARA;
        }
        ust = cy - asagi - ARA;
    }
    return {plan, sigmayan};
}

}  // namespace dv::kapak
