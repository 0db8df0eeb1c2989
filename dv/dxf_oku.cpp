// Connections and panel items read back from a written project DXF alone.
#include "dv/dxf.h"

#include "sl/dxf/belge.h"

#include <charconv>
#include <map>
#include <variant>

namespace dv::dxf {

using sl::dxf::Vek3;

namespace {

using Uye = std::variant<std::pair<double, double>, QString>;

[[noreturn]] void bozuk(const std::string& neden) {
    throw cekirdek::BelgeHatasi("Proje DXF'i okunamadı: " + neden);
}

std::string metin(const sl::dxf::Varlik& e, const char* ad) {
    auto d = e.al(ad);
    return d && std::holds_alternative<std::string>(*d) ? std::get<std::string>(*d) : std::string();
}

}  // namespace

double _a(double x) {
    char b[512];
    auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::fixed, 2);
    double y = 0;
    std::from_chars(b, r.ptr, y);
    return y == 0.0 ? 0.0 : y;
}

std::set<Baglanti> dxf_netleri(const QString& yol) {
    auto belge = Belge::ac(yol.toStdString());
    auto& doc = *belge->doc;
    std::map<std::string, std::vector<std::pair<QString, Vek3>>> tanim;
    for (const auto& blok : doc.bloklar()) {
        const std::string ad = blok->ad();
        if (ad.empty() || ad[0] == '*') continue;
        auto& noktalar = tanim[ad];
        for (const auto& e : blok->varliklar()) {
            if (e->tur() != "POINT" || !e->xdata_var(UYG)) continue;
            const auto veri = e->xdata_al(UYG);
            if (veri.empty()) bozuk("bağlantı noktasında veri yok");
            const auto* anahtar = std::get_if<std::string>(&veri.front().deger);
            if (!anahtar) bozuk("bağlantı noktasının anahtarı metin değil");
            noktalar.emplace_back(QString::fromStdString(*anahtar), e->nokta("location"));
        }
    }
    std::map<Uye, Uye> ust;
    auto bul = [&](Uye a) {
        auto i = ust.try_emplace(a, a).first;
        while (i->second != i->first) {
            auto p = ust.find(i->second);
            i->second = p->second;
            i = ust.find(i->second);
        }
        return i->first;
    };
    auto birlestir = [&](const Uye& a, const Uye& c) {
        const Uye ka = bul(a), kc = bul(c);
        if (ka != kc) ust[ka] = kc;
    };
    auto anahtar = [](const Vek3& p) { return Uye{std::make_pair(_a(p.x), _a(p.y))}; };
    auto& msp = doc.model();
    for (const auto& e : msp.varliklar()) {
        if (e->tur() != "INSERT") continue;
        std::map<QString, QString> oz;
        for (const auto& a : e->alt())
            if (a->tur() == "ATTRIB") oz[QString::fromStdString(metin(*a, "tag"))] = QString::fromStdString(metin(*a, "text"));
        const std::string ad = metin(*e, "name");
        auto t = tanim.find(ad);
        if (t == tanim.end()) continue;
        const auto m = e->matris44();
        const auto* kayit = semboller::SEMBOLLER.bul(QString::fromStdString(ad));
        for (const auto& [k, p] : t->second) {
            const Uye nokta = anahtar(m.donustur(p));
            if (kayit && kayit->rol == u"gecis") {
                QString pot;
                if (auto i = oz.find(QStringLiteral("AD")); i != oz.end() && !i->second.isEmpty()) pot = i->second;
                else if (kayit->sabit_ad && !kayit->sabit_ad->isEmpty()) pot = *kayit->sabit_ad;
                birlestir(nokta, QStringLiteral("G:") + pot);
            } else {
                const auto b = oz.find(QStringLiteral("BMK"));
                const auto u = oz.find(QStringLiteral("UC_") + k);
                birlestir(nokta, (b == oz.end() ? QString() : b->second) + u':' + (u == oz.end() ? k : u->second));
            }
        }
    }
    for (const auto& e : msp.varliklar()) {
        if (e->tur() != "LWPOLYLINE") continue;
        const std::string k = metin(*e, "layer");
        if (k != K_KABLO && k != K_HORTUM) continue;
        const auto n = e->lw_noktalar();
        if (n.empty()) bozuk("köşesiz tel");
        birlestir(anahtar({n.front().x, n.front().y}), anahtar({n.back().x, n.back().y}));
    }
    std::map<Uye, std::pair<std::set<QString>, std::set<QString>>> gruplar;
    std::vector<Uye> uyeler;
    for (const auto& [u, _] : ust) uyeler.push_back(u);
    for (const auto& u : uyeler) {
        auto& g = gruplar[bul(u)];
        if (const auto* s = std::get_if<QString>(&u)) {
            if (s->startsWith(QStringLiteral("G:"))) g.second.insert(s->mid(2));
            else g.first.insert(*s);
        }
    }
    std::set<Baglanti> sonuc;
    for (const auto& [_, g] : gruplar)
        if (g.first.size() >= 2 || (!g.first.empty() && !g.second.empty())) sonuc.insert(g);
    return sonuc;
}

std::vector<PanoOgesi> pano_ogeleri(const QString& yol) {
    auto belge = Belge::ac(yol.toStdString());
    std::set<std::string> katmanlar;
    for (const auto& k : K_PANO) katmanlar.insert(k.katman);
    for (const auto& k : K_KAPAK) katmanlar.insert(k.katman);
    std::vector<PanoOgesi> sonuc;
    for (const auto& e : belge->msp().varliklar()) {
        if (e->tur() != "LWPOLYLINE" || !katmanlar.count(metin(*e, "layer")) || !e->xdata_var(UYG)) continue;
        std::map<std::string, QString> d;
        for (const auto& kd : e->xdata_al(UYG)) {
            const auto* s = std::get_if<std::string>(&kd.deger);
            if (!s) bozuk("öğe verisi metin değil");
            const auto i = s->find('=');
            if (i == std::string::npos) bozuk("öğe verisinde \"=\" yok: " + *s);
            d[s->substr(0, i)] = QString::fromStdString(s->substr(i + 1));
        }
        PanoOgesi o;
        if (auto i = d.find("TUR"); i != d.end()) o.tur = i->second;
        if (auto i = d.find("OLCU"); i != d.end()) o.olcu = i->second;
        if (auto i = d.find("BMK"); i != d.end()) o.bmk = i->second;
        sonuc.push_back(o);
    }
    return sonuc;
}

}  // namespace dv::dxf
