#include "dv/ttn.h"

#include "dv/listeler.h"
#include "dv/semboller.h"
#include "dv/urun.h"
#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/json.h"

#include <QDateTime>

#include <algorithm>
#include <filesystem>
#include <set>
#include <unordered_map>

namespace dv::ttn {

using semboller::SEMBOLLER;
using semboller::Sembol;

namespace {

std::string s8(const QString& s) { return s.toStdString(); }
QString qm(const Deger& d, const char* a) { return QString::fromStdString(model::metin_uyesi(d, a)); }

const Sembol* tanim(const Deger& s) { return SEMBOLLER.bul(qm(s, "tur")); }

// Text form of a stored value (texts as they are), trimmed.
QString metin_kirp(const Deger* d) {
    if (!d || d->is_null()) return {};
    return (d->is_string() ? QString::fromStdString(d->get<std::string>()) : model::metin_bicimi(*d)).trimmed();
}

const Deger* uye(const Deger& d, const char* a) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(a);
    return it == d.end() ? nullptr : &*it;
}

std::string ref_anahtari(const Deger& r) { return r.dump(); }

bool isaretli(const Proje& p, const QString& bmk) {
    const Deger* c = uye(p.cihazlar, s8(bmk).c_str());
    const Deger* g = c ? uye(*c, "guvenlik") : nullptr;
    return g && model::dogru_mu(*g);
}

const Deger& cihaz_kaydi(const Proje& p, const QString& bmk) {
    static const Deger bos = Deger::object();
    const Deger* c = uye(p.cihazlar, s8(bmk).c_str());
    return c && c->is_object() ? *c : bos;
}

int tur_sirasi(const QString& tur) {
    for (std::size_t i = 0; i < TURLER.size(); ++i)
        if (tur == model::qs(TURLER[i].anahtar)) return static_cast<int>(i);
    return static_cast<int>(TURLER.size());
}

}  // namespace

// ---- Header ---------------------------------------------------------------------------

QString uretim_zamani(const std::optional<QString>& uretildi) {
    if (uretildi && !uretildi->isEmpty()) return *uretildi;
    const QDateTime simdi = QDateTime::currentDateTime();
    const int fark = simdi.offsetFromUtc();
    const int mutlak = std::abs(fark) / 60;
    return simdi.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + (fark < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(mutlak / 60, 2, 10, QLatin1Char('0')).arg(mutlak % 60, 2, 10, QLatin1Char('0'));
}

Deger baslik(const char* bicim, const std::optional<QString>& uretildi) {
    Deger d = Deger::object();
    d["bicim"] = bicim;
    d["urun"] = AD;
    d["urun_surumu"] = SURUM;
    d["uretildi"] = s8(uretim_zamani(uretildi));
    return d;
}

void belge_alanlari(Deger& kayit, const Proje& proje) {
    if (proje.yol && !proje.yol->isEmpty()) {
        const QString& y = *proje.yol;
        kayit["belge"] = s8(y.mid(std::max(y.lastIndexOf(u'/'), y.lastIndexOf(u'\\')) + 1));
    }
    kayit["belge_kimligi"] = s8(proje.belge_kimligi);
}

// ---- Terminal sides, safety marking, check ------------------------------------------------

std::vector<std::pair<std::int64_t, Taraflar>> _baglilar(const Proje& proje) {
    std::unordered_map<std::string, std::vector<const Deger*>> komsu;
    for (const auto& [k, t] : proje.teller) {
        const Deger* a = uye(t, "a");
        const Deger* b = uye(t, "b");
        if (!a || !b) continue;
        komsu[ref_anahtari(*a)].push_back(b);
        komsu[ref_anahtari(*b)].push_back(a);
    }
    auto ulas = [&](const Deger& r0) {
        std::set<std::string> gorulen{ref_anahtari(r0)};
        std::vector<const Deger*> yigin;
        if (auto it = komsu.find(ref_anahtari(r0)); it != komsu.end()) yigin = it->second;
        std::vector<Deger> bulunan;
        while (!yigin.empty()) {
            const Deger* r = yigin.back();
            yigin.pop_back();
            if (!gorulen.insert(ref_anahtari(*r)).second) continue;
            if (r->is_array() && !r->empty() && (*r)[0] == "S") {
                bulunan.push_back(*r);
                continue;
            }
            if (auto it = komsu.find(ref_anahtari(*r)); it != komsu.end())
                yigin.insert(yigin.end(), it->second.begin(), it->second.end());
        }
        return bulunan;
    };
    std::vector<std::pair<std::int64_t, Taraflar>> sonuc;
    for (const auto& [k, s] : proje.semboller) {
        const Sembol* t = tanim(s);
        if (!t || t->rol != u"klemens") continue;
        sonuc.emplace_back(k, Taraflar{ulas(Deger::array({"S", k, "U"})), ulas(Deger::array({"S", k, "A"}))});
    }
    return sonuc;
}

QStringList guvenlik_isaretsiz(const Proje& proje) {
    QSet<QString> bmkler;
    for (const auto& [k, s] : proje.semboller) {
        const QString bmk = qm(s, "bmk");
        if (bmk.isEmpty()) continue;
        const Sembol* t = tanim(s);
        if (!t || !t->guvenlik_onerisi) continue;
        if (isaretli(proje, bmk)) continue;
        bmkler.insert(bmk);
    }
    return listeler::tr_sirala(QStringList(bmkler.begin(), bmkler.end()));
}

ag::Bulgular denetim(const Proje& proje) {
    const QStringList eksik = guvenlik_isaretsiz(proje);
    if (eksik.isEmpty()) return {};
    QString ileti = QStringLiteral("Güvenlik devresinde işaretli değil (%1): ").arg(eksik.size()) +
                    eksik.mid(0, 12).join(QStringLiteral(", "));
    if (eksik.size() > 12) ileti += QStringLiteral(" …");
    ileti += QStringLiteral(" — acil stop / emniyet rölesi; cihazın özelliklerinde \"Güvenlik devresinde\" (test "
                            "edilecek nesneler, ORTIQ)");
    return {{QString::fromUtf8(ag::BILGI), ileti}};
}

namespace {
const ag::DenetimKaydi kayit{{QStringLiteral("Test nesneleri"), ag::sira::TTN, [](const Proje& p) { return denetim(p); }}};
}  // namespace

Deger ozet(const Deger& v) {
    Deger o = Deger::object();
    const Deger* n = uye(v, "nesneler");
    for (const auto& t : TURLER) {
        std::int64_t sayi = 0;
        if (n && n->is_array())
            for (const Deger& x : *n)
                if (model::metin_uyesi(x, "tur") == t.anahtar) ++sayi;
        o[std::string(t.anahtar)] = sayi;
    }
    const Deger* u = uye(v, "uyarilar");
    o["uyari"] = static_cast<std::int64_t>(u && u->is_array() ? u->size() : 0);
    return o;
}

// ---- The record ----------------------------------------------------------------------------

std::vector<const Deger*> _sirali(const Proje& proje) {
    std::vector<const Deger*> l;
    for (const auto& [k, s] : proje.semboller) l.push_back(&s);
    auto sayi = [](const Deger& d, const char* a) {
        const Deger* v = uye(d, a);
        return v && v->is_number() ? v->get<double>() : 0.0;
    };
    std::stable_sort(l.begin(), l.end(), [&](const Deger* a, const Deger* b) {
        return std::tuple(sayi(*a, "sayfa"), sayi(*a, "x"), sayi(*a, "y"), sayi(*a, "kimlik")) <
               std::tuple(sayi(*b, "sayfa"), sayi(*b, "x"), sayi(*b, "y"), sayi(*b, "kimlik"));
    });
    return l;
}

void _cihaz_alanlari(Deger& n, const Deger& kayit, const QString& malzeme) {
    const std::pair<const char*, QString> alanlar[] = {
        {"malzeme", malzeme}, {"uretici", metin_kirp(uye(kayit, "uretici"))}, {"siparis_no", metin_kirp(uye(kayit, "siparis_no"))}};
    for (const auto& [a, d] : alanlar)
        if (!d.trimmed().isEmpty()) n[a] = s8(d.trimmed());
}

Deger veri(const Proje& proje, const std::optional<QString>& uretildi) {
    const auto baglilar = _baglilar(proje);
    std::unordered_map<std::int64_t, const Taraflar*> taraf;
    for (const auto& [k, t] : baglilar) taraf[k] = &t;

    struct Klemens {
        QString tur, bmk, uc, yer, aciklama;
        std::set<QString> ic, dis;
        bool guvenlik = false;
    };
    struct Govde {
        QString bmk, uc, yer, islev;
    };
    struct Cihaz {
        bool koruma = false;
        QString yer, islev, ad;
    };
    std::vector<std::pair<QString, Klemens>> klemensler;
    std::vector<std::pair<QString, Govde>> govdeler;
    std::vector<std::pair<QString, Cihaz>> cihazlar;
    auto bul = [](auto& tablo, const QString& anahtar) -> decltype(&tablo.front().second) {
        for (auto& [k, v] : tablo)
            if (k == anahtar) return &v;
        return nullptr;
    };
    int tanitmasiz_koruma = 0, tanitmasiz_klemens = 0, tanitmasiz_pe = 0;

    for (const Deger* sp : _sirali(proje)) {
        const Deger& s = *sp;
        const Sembol* t = tanim(s);
        if (!t) continue;
        const QString bmk = qm(s, "bmk");
        const QString aciklama = qm(s, "aciklama").trimmed();
        if (t->rol == u"klemens") {
            if (bmk.isEmpty()) {
                ++tanitmasiz_klemens;
                continue;
            }
            const QString uc = proje.uc_adi(s, QStringLiteral("U"));
            const QString kimlik = bmk + u':' + uc;
            Klemens* e = bul(klemensler, kimlik);
            if (!e) {
                klemensler.emplace_back(kimlik, Klemens{t->pe ? QStringLiteral("pe") : QStringLiteral("klemens"), bmk, uc,
                                                        proje.adres(s), {}, {}, {}, false});
                e = &klemensler.back().second;
            }
            const Deger* kim = uye(s, "kimlik");
            const auto it = kim && kim->is_number_integer() ? taraf.find(kim->get<std::int64_t>()) : taraf.end();
            if (it != taraf.end()) {
                for (int yan = 0; yan < 2; ++yan) {
                    for (const Deger& r : yan == 0 ? it->second->first : it->second->second) {
                        (yan == 0 ? e->ic : e->dis).insert(proje.ref_metni(r));
                        if (r.size() >= 2 && r[1].is_number_integer()) {
                            const Deger* o = proje.semboller.bul(r[1].get<std::int64_t>());
                            if (o && isaretli(proje, qm(*o, "bmk"))) e->guvenlik = true;
                        }
                    }
                }
            }
            if (!aciklama.isEmpty() && e->aciklama.isEmpty()) e->aciklama = aciklama;
            continue;
        }
        if (t->rol == u"gecis" || !t->bmk) continue;
        if (bmk.isEmpty()) {
            if (t->koruma) ++tanitmasiz_koruma;
            else if (t->pe_ucu) ++tanitmasiz_pe;
            continue;
        }
        if (t->pe_ucu) {
            const QString uc = proje.uc_adi(s, *t->pe_ucu);
            const QString kimlik = bmk + u':' + uc;
            Govde* g = bul(govdeler, kimlik);
            if (!g) {
                govdeler.emplace_back(kimlik, Govde{bmk, uc, proje.adres(s), {}});
                g = &govdeler.back().second;
            }
            if (!aciklama.isEmpty() && g->islev.isEmpty()) g->islev = aciklama;
        }
        Cihaz* c = bul(cihazlar, bmk);
        if (!c) {
            cihazlar.emplace_back(bmk, Cihaz{false, proje.adres(s), {}, t->ad});
            c = &cihazlar.back().second;
        }
        if (t->koruma && !c->koruma) {
            c->koruma = true;
            c->ad = t->ad;
        }
        if (!aciklama.isEmpty() && c->islev.isEmpty()) c->islev = aciklama;
    }

    struct Nesne {
        Deger d;
        int tur;
        listeler::Anahtar a1, a2;
    };
    std::vector<Nesne> nesneler;
    auto birlestir = [](const QStringList& p, const QString& ayrac) {
        QStringList dolu;
        for (const QString& x : p)
            if (!x.isEmpty()) dolu << x;
        return dolu.join(ayrac);
    };
    auto liste = [](const std::set<QString>& s) {
        return listeler::tr_sirala(QStringList(s.begin(), s.end()));
    };
    for (const auto& [kimlik, e] : klemensler) {
        const QStringList ic = liste(e.ic), dis = liste(e.dis);
        QString a = birlestir({e.aciklama, ic.isEmpty() ? QString() : QStringLiteral("iç: ") + ic.join(QStringLiteral(", ")),
                               dis.isEmpty() ? QString() : QStringLiteral("dış: ") + dis.join(QStringLiteral(", "))},
                              QStringLiteral(" · "));
        if (a.isEmpty())
            a = e.tur == u"pe" ? SEMBOLLER.at(u"KLEMENS_PE").ad : model::qs(TURLER[2].etiket);
        Deger d = Deger::object();
        d["tanitma"] = s8(kimlik);
        d["tur"] = s8(e.tur);
        d["aciklama"] = s8(a);
        d["guvenlik_devresi"] = e.guvenlik;
        d["yer"] = s8(e.yer);
        Deger ic_ = Deger::array(), dis_ = Deger::array();
        for (const QString& x : ic) ic_.push_back(s8(x));
        for (const QString& x : dis) dis_.push_back(s8(x));
        d["ic"] = std::move(ic_);
        d["dis"] = std::move(dis_);
        nesneler.push_back({std::move(d), tur_sirasi(e.tur), listeler::tr_anahtar(e.bmk), listeler::tr_anahtar(e.uc)});
    }
    for (const auto& [kimlik, g] : govdeler) {
        if (bul(klemensler, kimlik)) continue;
        const Deger& kayit = cihaz_kaydi(proje, g.bmk);
        const QString malzeme = metin_kirp(uye(kayit, "malzeme"));
        Deger d = Deger::object();
        d["tanitma"] = s8(kimlik);
        d["tur"] = "pe";
        d["aciklama"] = s8(birlestir({g.islev, malzeme, QString::fromUtf8(GOVDE)}, QStringLiteral(" · ")));
        d["guvenlik_devresi"] = isaretli(proje, g.bmk);
        d["yer"] = s8(g.yer);
        _cihaz_alanlari(d, kayit, malzeme);
        nesneler.push_back({std::move(d), 0, listeler::tr_anahtar(g.bmk), listeler::tr_anahtar(g.uc)});
    }
    for (const auto& [bmk, c] : cihazlar) {
        const bool guvenlik = isaretli(proje, bmk);
        if (!c.koruma && !guvenlik) continue;
        const Deger& kayit = cihaz_kaydi(proje, bmk);
        const QString malzeme = metin_kirp(uye(kayit, "malzeme"));
        QString a = birlestir({c.islev, malzeme}, QStringLiteral(" · "));
        if (a.isEmpty()) a = c.ad;
        const QString tur = c.koruma ? QStringLiteral("koruma") : QStringLiteral("guvenlik");
        Deger d = Deger::object();
        d["tanitma"] = s8(bmk);
        d["tur"] = s8(tur);
        d["aciklama"] = s8(a);
        d["guvenlik_devresi"] = guvenlik;
        d["yer"] = s8(c.yer);
        _cihaz_alanlari(d, kayit, malzeme);
        nesneler.push_back({std::move(d), tur_sirasi(tur), listeler::tr_anahtar(bmk), {}});
    }
    std::stable_sort(nesneler.begin(), nesneler.end(), [](const Nesne& a, const Nesne& b) {
        return std::tie(a.tur, a.a1, a.a2) < std::tie(b.tur, b.a1, b.a2);
    });

    Deger uyarilar = Deger::array();
    auto uyar = [&](const char* tur, std::optional<std::int64_t> sayi, const QString& aciklama) {
        Deger u = Deger::object();
        u["tur"] = tur;
        if (sayi) u["sayi"] = *sayi;
        u["aciklama"] = s8(aciklama);
        uyarilar.push_back(std::move(u));
    };
    if (std::none_of(nesneler.begin(), nesneler.end(), [](const Nesne& n) { return n.d["tur"] == "pe"; }))
        uyar("pe_yok", std::nullopt, QStringLiteral("Projede koruma iletkeni klemensi (PE) ya da PE uçlu cihaz yok"));
    bool isaretli_var = false;
    if (proje.cihazlar.is_object())
        for (const auto& [k, c] : proje.cihazlar.items())
            if (const Deger* g = uye(c, "guvenlik"); g && model::dogru_mu(*g)) isaretli_var = true;
    if (!isaretli_var) uyar("guvenlik_yok", std::nullopt, QStringLiteral("Güvenlik devresinde işaretli cihaz yok"));
    if (const QStringList e = guvenlik_isaretsiz(proje); !e.isEmpty())
        uyar("guvenlik_isaretsiz", e.size(),
             QStringLiteral("Acil stop / emniyet rölesi güvenlik devresinde işaretli değil: ") + e.join(QStringLiteral(", ")));
    if (const int n = tanitmasiz_koruma + tanitmasiz_klemens + tanitmasiz_pe; n > 0)
        uyar("tanitmasiz", n, QStringLiteral("Tanıtmasız koruma cihazı / klemens / PE uçlu cihaz (dosyaya yazılmadı)"));

    Deger kapak = Deger::object();
    for (const auto& [anahtar, etiket] : KAPAK) {
        const QString v = etiket.empty() ? proje.ad.trimmed() : metin_kirp(uye(proje.antet, std::string(etiket).c_str()));
        if (!v.isEmpty()) kapak[std::string(anahtar)] = s8(v);
    }
    Deger besleme = Deger::object();
    for (const auto& [anahtar, etiket] : model::BESLEME_ALANLARI) {
        const Deger* v = uye(proje.besleme, std::string(anahtar).c_str());
        besleme[std::string(anahtar)] =
            !v || v->is_null() ? std::string() : (v->is_string() ? v->get<std::string>() : s8(model::metin_bicimi(*v)));
    }

    Deger kayit_ = baslik(BICIM, uretildi);
    belge_alanlari(kayit_, proje);
    kayit_["kapak"] = std::move(kapak);
    kayit_["besleme"] = std::move(besleme);
    Deger n = Deger::array();
    for (Nesne& x : nesneler) n.push_back(std::move(x.d));
    kayit_["nesneler"] = std::move(n);
    kayit_["uyarilar"] = std::move(uyarilar);
    return kayit_;
}

std::string dosya_metni(const Deger& kayit) {
    return tesmar_ortak::json::yaz(kayit, tesmar_ortak::json::Bicim::Girinti1) + "\n";
}

Deger yaz(const Proje& proje, const QString& yol, const std::optional<QString>& uretildi) {
    const Deger v = veri(proje, uretildi);
    tesmar_ortak::dosya::atomik_yaz(std::filesystem::path(yol.toStdU16String()), dosya_metni(v),
                                    tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    return ozet(v);
}

}  // namespace dv::ttn
