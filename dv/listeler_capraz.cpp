#include "dv/listeler_capraz.h"

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/listeler_ic.h"
#include "dv/semboller.h"

#include <algorithm>

namespace dv::listeler {

const std::vector<Gorunus>* Capraz::bul(const QString& bmk) const {
    auto i = dizin_.constFind(bmk);
    return i == dizin_.cend() ? nullptr : &ogeler[*i].second;
}

void Capraz::dizinle() {
    dizin_.clear();
    for (std::size_t i = 0; i < ogeler.size(); ++i) dizin_.insert(ogeler[i].first, i);
}

Capraz capraz(const model::Proje& proje) {
    struct Sira {
        std::int64_t sayfa;
        double x, y;
        const model::Deger* s;
    };
    std::vector<Sira> l;
    l.reserve(proje.semboller.size());
    for (const auto& [k, s] : proje.semboller)
        l.push_back({ic::tam(ic::uye(s, "sayfa")), model::ic::sayi(s, "x"), model::ic::sayi(s, "y"), &s});
    std::stable_sort(l.begin(), l.end(), [](const Sira& a, const Sira& b) {
        if (a.sayfa != b.sayfa) return a.sayfa < b.sayfa;
        if (a.x != b.x) return a.x < b.x;
        return a.y > b.y;
    });
    Capraz c;
    QHash<QString, std::size_t> yer;
    for (const Sira& r : l) {
        const model::Deger& s = *r.s;
        const QString tur = ic::metin(s, "tur");
        const semboller::Sembol* t = ic::tanim(s);
        if (!t || t->rol == u"klemens" || t->rol == u"plc" || t->rol == u"gecis") continue;
        QStringList adlar;
        for (const auto& [anahtar, uc] : t->uclar) adlar << proje.uc_adi(s, anahtar);
        QString uclar = adlar.join(u'-');
        if (adlar.size() == 1 && adlar[0].isEmpty()) uclar.clear();
        const Gorunus g{proje.adres(s), tur, uclar};
        QStringList bmkler;
        bmkler << ic::metin(s, "bmk");
        bmkler << ag::bobin_tanitmalari(s);
        for (const QString& b : bmkler) {
            if (b.isEmpty()) continue;
            auto i = yer.find(b);
            if (i == yer.end()) {
                i = yer.insert(b, c.ogeler.size());
                c.ogeler.push_back({b, {}});
            }
            c.ogeler[*i].second.push_back(g);
        }
    }
    std::erase_if(c.ogeler, [](const auto& o) { return o.second.size() < 2; });
    c.dizinle();
    return c;
}

QString kontak_aynasi(const model::Proje& proje, const model::Deger& s, const Capraz* cap) {
    Capraz kendi;
    if (!cap) {
        kendi = capraz(proje);
        cap = &kendi;
    }
    const auto* l = cap->bul(ic::metin(s, "bmk"));
    if (!l) return {};
    const QString adres = proje.adres(s);
    const QString tur = ic::metin(s, "tur");
    QStringList parca;
    for (const Gorunus& g : *l)
        if (!(g.adres == adres && g.tur == tur)) parca << g.adres + u' ' + g.uclar;
    return parca.join(QStringLiteral(" · "));
}

Liste capraz_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Tanıtma"), QStringLiteral("Görünüşler")};
    for (const auto& [bmk, gorunusler] : capraz(proje).ogeler) {
        QStringList parca;
        for (const Gorunus& g : gorunusler) {
            const semboller::Sembol* t = semboller::SEMBOLLER.bul(g.tur);
            QString m = g.adres + u' ' + (t ? t->ad : g.tur);
            if (!g.uclar.isEmpty()) m += QStringLiteral(" (") + g.uclar + u')';
            parca << m;
        }
        l.satirlar.push_back(Satir{bmk, parca.join(QStringLiteral(" · "))});
    }
    sirala(l.satirlar, [](const Satir& s) { return tr_anahtar(s[0]); });
    return l;
}

}  // namespace dv::listeler
