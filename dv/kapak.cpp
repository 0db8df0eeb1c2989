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

std::vector<std::pair<QString, std::set<QString>>> _kapak_sembolleri(const model::Proje& proje) {
    std::vector<std::pair<QString, std::set<QString>>> sonuc;
    QHash<QString, std::size_t> yer;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        if (!sembol.is_object()) continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(sembol, "bmk"));
        if (bmk.isEmpty()) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(sembol, "tur"));
        if (!tanim(proje, tur, bmk)) continue;
        auto it = yer.constFind(bmk);
        if (it == yer.cend()) {
            it = yer.insert(bmk, sonuc.size());
            sonuc.emplace_back(bmk, std::set<QString>{});
        }
        sonuc[*it].second.insert(tur);
    }
    return sonuc;
}

QString _ana_tur(const model::Proje& proje, const QString& bmk, const std::set<QString>& turler) {
    QString ana;
    double en_buyuk = -1;
    qsizetype ana_sira = 0;
    for (const QString& tur : turler) {
        const KapakOlcusu k = *tanim(proje, tur, bmk);
        const double alan = k.on.en * k.on.boy;
        const qsizetype yer = SEMBOLLER.sira(tur);
        if (alan > en_buyuk || (alan == en_buyuk && yer < ana_sira)) {
            ana = tur;
            en_buyuk = alan;
            ana_sira = yer;
        }
    }
    return ana;
}

QStringList kapak_cihazlari(const model::Proje& proje) {
    std::vector<std::pair<std::pair<int, pano::SiralamaAnahtari>, QString>> satirlar;
    for (const auto& [bmk, turler] : _kapak_sembolleri(proje))
        satirlar.push_back({{tanim(proje, _ana_tur(proje, bmk, turler), bmk)->sira, pano::tr_anahtar(bmk)}, bmk});
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sonuc;
    for (const auto& s : satirlar) sonuc << s.second;
    return sonuc;
}

std::vector<const nlohmann::ordered_json*> ogeler(const model::Proje& proje, std::optional<std::int64_t> sayfa) {
    return pano::ogeler(proje, sayfa, QString::fromLatin1(TUR));
}

std::vector<std::pair<QString, const nlohmann::ordered_json*>> yerlesmis(const model::Proje& proje) {
    std::vector<std::pair<QString, const nlohmann::ordered_json*>> sonuc;
    QHash<QString, std::size_t> yer;
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != TUR) continue;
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

}  // namespace dv::kapak

// ---- Door sizes and automatic arrangement ---------------------------------------------------

namespace dv::kapak {

namespace {

// Main door-symbol kind of `bmk`; none when it has no door symbol.
std::optional<QString> ana_tur(const model::Proje& proje, const QString& bmk) {
    if (bmk.isEmpty()) return std::nullopt;
    std::set<QString> turler;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        if (QString::fromStdString(model::metin_uyesi(sembol, "bmk")) != bmk) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(sembol, "tur"));
        if (tanim(proje, tur, bmk)) turler.insert(tur);
    }
    if (turler.empty()) return std::nullopt;
    return _ana_tur(proje, bmk, turler);
}

}  // namespace

std::optional<double> _sayi(const nlohmann::ordered_json& d, const char* a) {
    auto it = d.find(a);
    if (it == d.end() || !it->is_number() || !(it->get<double>() > 0)) return std::nullopt;
    return it->get<double>();
}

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
    const auto ke = _sayi(d, "kesim_eni"), kb = _sayi(d, "kesim_boyu"), dc = _sayi(d, "delik_capi");
    if (ke && kb) o.delik = semboller::Olcu2{*ke, *kb};
    else if (dc) o.delik = *dc;
    else {
        o.kaynak = QStringLiteral("varsayılan");
        o.delik = v.delik;
    }
    const auto g = _sayi(d, "genislik"), y = _sayi(d, "yukseklik");
    o.on = g && y ? semboller::Olcu2{*g, *y} : v.on;
    const double delik_en = std::holds_alternative<double>(o.delik) ? std::get<double>(o.delik)
                                                                     : std::get<semboller::Olcu2>(o.delik).en;
    const double delik_boy = std::holds_alternative<double>(o.delik) ? std::get<double>(o.delik)
                                                                      : std::get<semboller::Olcu2>(o.delik).boy;
    o.on.en = std::max(o.on.en, delik_en);
    o.on.boy = std::max(o.on.boy, delik_boy);
    o.derinlik = _sayi(d, "derinlik").value_or(v.derinlik);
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

// ---- Drilling plan: the 1:1 DXF of a door and its reader -----------------------------------

#include "dv/cekirdek.h"
#include "dv/dxf.h"
#include "sl/dxf/etiket.h"
#include "tesmar_ortak/sayi.h"

namespace dv::kapak {

namespace {

std::string utf8(const QString& s) { return s.toStdString(); }

}  // namespace

int delik_dxf(const model::Proje& proje, std::int64_t sayfa_no, const QString& yol, bool iceriden) {
    using cekirdek::Belge;
    namespace d = sl::dxf;
    const nlohmann::ordered_json& sayfa = proje.sayfa(nlohmann::ordered_json(sayfa_no));
    if (model::metin_uyesi(sayfa, "tur") != KAPAK)
        throw model::ModelHatasi("Delik planı kapak sayfasından çıkar");
    const nlohmann::ordered_json& plaka = sayfa.at("plaka");
    const double W = plaka.value("en", 0.0), H = plaka.value("boy", 0.0);

    Belge b;
    if (!b.doc->uygulamalar().var_mi(dxf::UYG)) b.doc->uygulamalar().ekle(dxf::UYG);
    for (const auto& [ad, renk] : {std::pair{K_DIS, 7}, {K_DELIK, 1}, {K_MERKEZ, 4}, {K_NO, 3}})
        if (!b.doc->katmanlar().var_mi(ad)) b.doc->katmanlar().ekle(ad, {{"color", std::int64_t{renk}}});
    b.doc->baslik().ata("$INSUNITS", std::int64_t{4});

    b.katman = K_DIS;
    b.coklu_cizgi({{0, 0}, {W, 0}, {W, H}, {0, H}}, true);
    const auto dl = delikler(proje, sayfa_no);
    for (const Delik& h : dl) {
        const double cy = h.y, cx = iceriden ? ayna_x(W, h.x) : h.x;
        b.katman = K_DELIK;
        double hx, hy;
        std::string kulp;
        if (const double* c = std::get_if<double>(&h.delik)) {
            hx = hy = *c / 2;
            kulp = b.cember({cx, cy, 0}, *c / 2);
        } else {
            const auto& k = std::get<semboller::Olcu2>(h.delik);
            hx = k.en / 2;
            hy = k.boy / 2;
            kulp = b.coklu_cizgi({{cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}}, true);
        }
        // Free text in a group value: no line break, no more than the group holds.
        auto xd = [](const QString& s) { return d::Deger(d::grup_metni(utf8(s), d::XDATA_METIN_SINIRI)); };
        b.kulp(kulp)->xdata_ata(dxf::UYG, {{1000, xd(QStringLiteral("NO=%1").arg(h.no))},
                                           {1000, xd(QStringLiteral("BMK=") + h.bmk)},
                                           {1000, xd(QStringLiteral("DELIK=") + delik_metni(h.delik))}});
        b.katman = K_MERKEZ;
        b.cizgi({cx - hx - 3, cy, 0}, {cx + hx + 3, cy, 0});
        b.cizgi({cx, cy - hy - 3, 0}, {cx, cy + hy + 3, 0});
        b.katman = K_NO;
        b.yazi(d::grup_metni(utf8(QString::number(h.no) + (h.varsayilan ? QStringLiteral("*") : QString()) + u' ' + h.bmk)),
               {cx + hx + 1.5, cy + hy + 1.5, 0}, 3.5);
    }
    b.katman = K_NO;
    const QString gorunus = iceriden ? QStringLiteral("İÇERİDEN görünüş (aynalı: X = kapak eni − önden X)")
                                     : QStringLiteral("Önden (dışarıdan) görünüş");
    const QString baslik = proje.ad + QStringLiteral(" — sayfa ") +
                           QString::number(sayfa_no) + u' ' + QString::fromStdString(model::metin_uyesi(sayfa, "ad")) +
                           QStringLiteral(": kapak ") + pano::sayi_metni(W) + QStringLiteral(" × ") + pano::sayi_metni(H) +
                           QStringLiteral(" mm, ") + QString::number(dl.size()) + QStringLiteral(" delik. ") + gorunus +
                           QStringLiteral(", köken sol alt köşe, mm. * ölçüsü varsayılan: imalattan önce doğrulayın.");
    b.yazi(d::grup_metni(utf8(baslik)), {0, -12, 0}, 5.0);
    b.kaydet(yol.toStdString());
    return static_cast<int>(dl.size());
}

std::vector<PlanDeligi> dxf_delikleri(const QString& yol) {
    namespace d = sl::dxf;
    const auto b = cekirdek::Belge::ac(yol.toStdString());
    auto bozuk = [&](const QString& neden) {
        return model::ModelHatasi((QStringLiteral("Delik planı okunamadı: ") + neden).toStdString());
    };
    std::vector<PlanDeligi> l;
    for (const d::VarlikPtr& e : b->msp().varliklar()) {
        const auto katman = e->al("layer");
        if (!katman || !std::holds_alternative<std::string>(*katman) || std::get<std::string>(*katman) != K_DELIK) continue;
        if (!e->xdata_var(dxf::UYG)) continue;
        std::map<std::string, std::string> v;
        for (const d::KodDeger& t : e->xdata_al(dxf::UYG)) {
            const std::string* s = std::get_if<std::string>(&t.deger);
            const auto esit = s ? s->find('=') : std::string::npos;
            if (esit == std::string::npos) throw bozuk(QStringLiteral("delik verisinde \"=\" yok"));
            v[s->substr(0, esit)] = s->substr(esit + 1);
        }
        for (const char* a : {"NO", "BMK", "DELIK"})
            if (!v.count(a)) throw bozuk(QStringLiteral("delik verisinde ") + QString::fromLatin1(a) + QStringLiteral(" yok"));
        bool tamam = false;
        const std::int64_t no = QString::fromStdString(v["NO"]).toLongLong(&tamam, 10);
        if (!tamam) throw bozuk(QStringLiteral("delik numarası sayı değil: ") + QString::fromStdString(v["NO"]));
        double x = 0, y = 0;
        if (e->tur() == "CIRCLE") {
            const d::Vek3 m = e->nokta("center");
            x = m.x;
            y = m.y;
        } else if (e->tur() == "LWPOLYLINE") {
            const auto n = e->lw_noktalar();
            if (n.empty()) throw bozuk(QStringLiteral("köşesiz çoklu çizgi"));
            for (const d::LwNokta& p : n) {
                x += p.x;
                y += p.y;
            }
            x /= static_cast<double>(n.size());
            y /= static_cast<double>(n.size());
        } else {
            throw bozuk(QStringLiteral("delik ne çember ne çoklu çizgi: ") + QString::fromStdString(e->tur()));
        }
        using tesmar_ortak::sayi::yuvarla;
        l.push_back({no, QString::fromStdString(v["BMK"]), QString::fromStdString(v["DELIK"]), yuvarla(x, 3), yuvarla(y, 3)});
    }
    std::sort(l.begin(), l.end(), [](const PlanDeligi& a, const PlanDeligi& b) {
        if (a.no != b.no) return a.no < b.no;
        if (a.bmk != b.bmk) return a.bmk.toStdU32String() < b.bmk.toStdU32String();
        if (a.delik != b.delik) return a.delik.toStdU32String() < b.delik.toStdU32String();
        if (a.x != b.x) return a.x < b.x;
        return a.y < b.y;
    });
    return l;
}

}  // namespace dv::kapak

namespace dv::kapak {
namespace {
// The door's part of the project check.
const ag::DenetimKaydi kayit{{QStringLiteral("Kapak"), ag::sira::KAPAK, [](const model::Proje& p) { return denetim(p); }}};
}  // namespace
}  // namespace dv::kapak
