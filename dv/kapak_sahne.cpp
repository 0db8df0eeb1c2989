// Panel door on its page: device drawing primitives, drag snapping, hole
// numbering, the items drawn red and the texts beside the door.
#include "dv/kapak.h"

#include "dv/model.h"
#include "dv/pano.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace dv::kapak {

namespace {

using Json = nlohmann::ordered_json;

double sayi(const Json& d, const char* a) {
    auto i = d.find(a);
    return (i != d.end() && i->is_number()) ? i->get<double>() : 0.0;
}

double oran(const Json& sayfa) {
    const Json& p = sayfa.at("plaka");
    return 1.0 / pano::olcek(sayi(p, "en"), sayi(p, "boy"));
}

double uc(double v) { return tesmar_ortak::sayi::yuvarla(v, 3); }

QString bmk_of(const Json& o) { return QString::fromStdString(o.value("bmk", std::string())); }

std::vector<const Json*> sayfa_ogeleri(const model::Proje& proje, std::int64_t sayfa_no) {
    return ogeler(proje, sayfa_no);
}

std::vector<const Json*> sayfa_ogeleri_hepsi(const model::Proje& proje) { return ogeler(proje); }

}  // namespace

semboller::Nokta _merkez(const std::optional<Olcu>& olc) {
    if (!olc) return {15.0, 15.0};
    return olc->merkez;
}

semboller::Nokta merkezden(const std::optional<Olcu>& olc, double x, double y) {
    const semboller::Nokta m = _merkez(olc);
    return {x - m.x, y - m.y};
}

semboller::Nokta delik_merkezi(const Json& oge) { return {sayi(oge, "x"), sayi(oge, "y")}; }

QString delik_metni(const std::variant<double, semboller::Olcu2>& delik) {
    if (const double* d = std::get_if<double>(&delik)) return QStringLiteral("Ø") + pano::sayi_metni(*d);
    const auto& k = std::get<semboller::Olcu2>(delik);
    return QStringLiteral("Kesim ") + pano::sayi_metni(k.en) + QStringLiteral(" × ") + pano::sayi_metni(k.boy);
}

double izgaraya(double v, double adim) { return pano::izgaraya(v, adim); }

QString etiket_metni(const model::Proje& proje, const QString& bmk) {
    std::vector<std::pair<std::pair<qsizetype, std::int64_t>, QString>> adaylar;
    for (const auto& [k, s] : proje.semboller) {
        if (QString::fromStdString(model::metin_uyesi(s, "bmk")) != bmk) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(s, "tur"));
        if (!tanim(proje, tur, bmk)) continue;
        adaylar.push_back({{semboller::SEMBOLLER.sira(tur), k},
                           QString::fromStdString(model::metin_uyesi(s, "aciklama"))});
    }
    std::sort(adaylar.begin(), adaylar.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& a : adaylar)
        if (!a.second.isEmpty()) return a.second;
    return {};
}

std::vector<Ilkel> cihaz_cizimi(const model::Proje& proje, const Json& sayfa, const Json& oge, std::optional<int> no) {
    const double s = oran(sayfa);
    const QString bmk = bmk_of(oge);
    std::vector<Ilkel> l;
    const auto olc = olcu(proje, bmk);
    if (!olc) {
        const double k = 30.0 * s;
        const double n = std::max<double>(bmk.toUcs4().size(), 1.0);
        l.push_back({'R', {0, 0, k, k}, {}, QStringLiteral("on")});
        l.push_back({'T', {k / 2, k / 2, std::min(1.2, 0.9 * k / n / 0.62), 0}, bmk, QStringLiteral("yazi")});
        return l;
    }
    const double en = olc->en * s, boy = olc->boy * s, et = olc->etiket * s;
    const double oe = olc->on.en * s, ob = olc->on.boy * s, cx = olc->merkez.x * s, cy = olc->merkez.y * s;
    l.push_back({'R', {0, 0, en, boy}, {}, QStringLiteral("yer")});
    double a, b;
    if (const double* d = std::get_if<double>(&olc->delik)) {
        l.push_back({'C', {cx, cy, std::min(oe, ob) / 2, 0}, {}, QStringLiteral("on")});
        const double r = *d / 2 * s;
        l.push_back({'C', {cx, cy, r, 0}, {}, QStringLiteral("delik")});
        a = b = r + 0.6;
    } else {
        const auto& k = std::get<semboller::Olcu2>(olc->delik);
        l.push_back({'R', {cx - oe / 2, cy - ob / 2, oe, ob}, {}, QStringLiteral("on")});
        a = k.en / 2 * s;
        b = k.boy / 2 * s;
        l.push_back({'R', {cx - a, cy - b, 2 * a, 2 * b}, {}, QStringLiteral("delik")});
        a = std::min(a, 3.0);
        b = std::min(b, 3.0);
    }
    l.push_back({'L', {cx - a, cy, cx + a, cy}, {}, QStringLiteral("merkez")});
    l.push_back({'L', {cx, cy - b, cx, cy + b}, {}, QStringLiteral("merkez")});
    QStringList parca;
    if (!bmk.isEmpty()) parca << bmk;
    const QString et_metni = etiket_metni(proje, bmk);
    if (!et_metni.isEmpty()) parca << et_metni;
    const QString metin = parca.join(u' ');
    const double n = std::max<double>(metin.toUcs4().size(), 1.0);
    if (et != 0) {
        l.push_back({'R', {0, 0, en, et}, {}, QStringLiteral("etiket")});
        l.push_back({'T', {en / 2, et / 2, std::min({1.2, 0.6 * et, 0.85 * en / n / 0.72}), 0}, metin,
                     QStringLiteral("yazi")});
    } else {
        l.push_back({'T', {cx, cy + 0.3 * ob, std::min({2.0, 0.12 * ob, 0.8 * oe / n / 0.72}), 0}, metin,
                     QStringLiteral("yazi")});
    }
    if (no) l.push_back({'T', {0.9, boy - 0.9, std::min(1.0, 0.2 * en), 0}, QString::number(*no), QStringLiteral("no")});
    return l;
}

semboller::Nokta yakala(const model::Proje& proje, std::int64_t sayfa_no, const Olcu& olc, double x, double y,
                        std::optional<std::int64_t> haric) {
    x = izgaraya(x);
    y = izgaraya(y);
    double cx = x + olc.merkez.x, cy = y + olc.merkez.y;
    struct Komsu {
        Kutu k;
        semboller::Nokta m;
    };
    std::vector<Komsu> komsular;
    for (const Json* o : sayfa_ogeleri(proje, sayfa_no)) {
        if (haric && o->value("kimlik", std::int64_t{0}) == *haric) continue;
        komsular.push_back({kutu(proje, *o), delik_merkezi(*o)});
    }
    auto hizala = [&](double v, bool yatay) -> std::optional<double> {
        std::optional<double> en_iyi;
        double uzak = 0;
        for (const Komsu& k : komsular) {
            const double w = yatay ? k.m.y : k.m.x;
            const double d = std::abs(v - w);
            if (d > YAKALAMA) continue;
            if (!en_iyi || d < uzak || (d == uzak && w < *en_iyi)) {
                en_iyi = w;
                uzak = d;
            }
        }
        return en_iyi;
    };
    if (auto sira = hizala(cy, true)) cy = *sira;
    const auto sutun = hizala(cx, false);
    if (sutun) cx = *sutun;
    x = cx - olc.merkez.x;
    y = cy - olc.merkez.y;
    if (!sutun) {
        for (const Komsu& k : komsular) {
            if (!(k.k.y < y + olc.boy && y < k.k.y + k.k.boy)) continue;
            if (std::abs(x - (k.k.x + k.k.en)) <= YAKALAMA) {
                x = k.k.x + k.k.en;
                break;
            }
            if (std::abs(x + olc.en - k.k.x) <= YAKALAMA) {
                x = k.k.x - olc.en;
                break;
            }
        }
    }
    return {uc(x), uc(y)};
}

std::vector<Delik> delikler(const model::Proje& proje, std::int64_t sayfa_no) {
    std::vector<Delik> l;
    for (const Json* o : sayfa_ogeleri(proje, sayfa_no)) {
        const auto olc = olcu(proje, bmk_of(*o));
        if (!olc) continue;
        const auto m = delik_merkezi(*o);
        l.push_back({o->value("kimlik", std::int64_t{0}), bmk_of(*o), olc->delik, uc(m.x), uc(m.y),
                     olc->kaynak == QStringLiteral("varsayılan"), 0});
    }
    std::stable_sort(l.begin(), l.end(), [](const Delik& a, const Delik& b) {
        if (a.y != b.y) return a.y > b.y;
        if (a.x != b.x) return a.x < b.x;
        return pano::dogal_karsilastir(a.bmk, b.bmk) < 0;
    });
    for (std::size_t i = 0; i < l.size(); ++i) l[i].no = static_cast<int>(i + 1);
    return l;
}

std::vector<pano::Sorun> _sorunlar(const model::Proje& proje, const Json& sayfa) {
    const std::int64_t no = sayfa.value("no", std::int64_t{0});
    const double W = sayi(sayfa.at("plaka"), "en"), H = sayi(sayfa.at("plaka"), "boy");
    const QString onek = QStringLiteral("Kapak %1: ").arg(no);
    const QString hata = QString::fromUtf8(ag::HATA), uyari = QString::fromUtf8(ag::UYARI);
    struct Oge {
        std::int64_t kimlik;
        QString bmk;
        Kutu k;
    };
    std::vector<Oge> l;
    for (const Json* o : sayfa_ogeleri(proje, no)) l.push_back({o->value("kimlik", std::int64_t{0}), bmk_of(*o), kutu(proje, *o)});
    std::vector<pano::Sorun> sonuc;
    for (const Oge& e : l) {
        const Kutu& k = e.k;
        if (k.x < -_E || k.y < -_E || k.x + k.en > W + _E || k.y + k.boy > H + _E) {
            sonuc.push_back({hata, onek + e.bmk + QStringLiteral(" kapağın dışına taşıyor"), {e.kimlik}});
            continue;
        }
        const double pay = std::min({k.x, k.y, W - k.x - k.en, H - k.y - k.boy});
        if (pay < KENAR_PAYI - _E) {
            // A margin within the tolerance past the edge is written as 0, never "-0".
            const double yazilan = std::max(0.0, tesmar_ortak::sayi::yuvarla(pay, 1));
            sonuc.push_back({uyari,
                             onek + e.bmk + QStringLiteral(" kenara ") + pano::sayi_metni(yazilan) + QStringLiteral(" mm (en az ") +
                                 pano::sayi_metni(KENAR_PAYI) + QStringLiteral(" mm: büküm, conta, menteşe)"),
                             {e.kimlik}});
        }
    }
    auto pano_kutusu = [](const Kutu& k) { return pano::Kutu{k.x, k.y, k.en, k.boy}; };
    for (std::size_t i = 0; i < l.size(); ++i)
        for (std::size_t j = i + 1; j < l.size(); ++j)
            if (pano::cakisir(pano_kutusu(l[i].k), pano_kutusu(l[j].k)))
                sonuc.push_back({hata, onek + l[i].bmk + QStringLiteral(" ile ") + l[j].bmk + QStringLiteral(" üst üste"),
                                 {l[i].kimlik, l[j].kimlik}});
    const QStringList semada = kapak_cihazlari(proje);
    for (const Oge& e : l)
        if (!semada.contains(e.bmk))
            sonuc.push_back({uyari, onek + e.bmk + QStringLiteral(" şemada yok (silinmiş ya da tanıtması değişmiş)"), {e.kimlik}});
    return sonuc;
}

std::set<std::int64_t> hatalilar(const model::Proje& proje, std::int64_t sayfa_no) {
    const Json& sayfa = proje.sayfa(Json(sayfa_no));
    if (model::metin_uyesi(sayfa, "tur") != KAPAK) return {};
    return pano::_isaretliler(_sorunlar(proje, sayfa));
}

ag::Bulgular denetim(const model::Proje& proje) {
    ag::Bulgular l;
    bool var = false;
    for (const Json& s : proje.sayfalar) {
        if (model::metin_uyesi(s, "tur") != KAPAK) continue;
        var = true;
        for (const pano::Sorun& p : _sorunlar(proje, s)) l.push_back({p.onem, p.ileti});
    }
    if (!var) return l;
    const auto sayilar = pano::_say(sayfa_ogeleri_hepsi(proje));
    for (const auto& [b, n] : sayilar)
        if (n > 1) l.push_back({QString::fromUtf8(ag::HATA), b + QStringLiteral(" kapağa %1 kez yerleşmiş").arg(n)});
    const QStringList bos = yerlesmemis(proje);
    if (!bos.isEmpty())
        l.push_back({QString::fromUtf8(ag::UYARI),
                     QStringLiteral("Kapağa yerleşmemiş cihaz (%1): ").arg(bos.size()) + pano::_ilk_on_iki(bos)});
    const QStringList semada = kapak_cihazlari(proje);
    QStringList varsayilan;
    for (const auto& [b, n] : sayilar) {
        if (!semada.contains(b)) continue;
        if (const auto o = olcu(proje, b); o && o->kaynak == QStringLiteral("varsayılan")) varsayilan << b;
    }
    if (!varsayilan.isEmpty())
        l.push_back({QString::fromUtf8(ag::BILGI), QStringLiteral("Deliği varsayılan cihaz (%1): ").arg(varsayilan.size()) +
                                                        pano::_ilk_on_iki(varsayilan) +
                                                        QStringLiteral(" — imalattan önce katalogdan doğrulayın")});
    return l;
}

Ozet ozet(const model::Proje& proje, std::int64_t sayfa_no) {
    Ozet z;
    for (const Delik& d : delikler(proje, sayfa_no)) {
        ++z.cihaz;
        if (d.varsayilan) ++z.varsayilan;
        if (const double* c = std::get_if<double>(&d.delik)) ++z.daire[*c];
        else ++z.kesim;
    }
    return z;
}

QStringList aciklama(const model::Proje& proje, const Json& sayfa) {
    const double en = sayi(sayfa.at("plaka"), "en"), boy = sayi(sayfa.at("plaka"), "boy");
    const Ozet z = ozet(proje, sayfa.value("no", std::int64_t{0}));
    QStringList parca;
    for (const auto& [c, n] : z.daire) parca << QStringLiteral("Ø") + pano::sayi_metni(c) + QStringLiteral(" × %1").arg(n);
    if (z.kesim) parca << QStringLiteral("kesim × %1").arg(z.kesim);
    QStringList l;
    l << QStringLiteral("PANO KAPAĞI — önden görünüş (dışarıdan)");
    l << QStringLiteral("Kapak ") + pano::sayi_metni(en) + QStringLiteral(" × ") + pano::sayi_metni(boy) +
             QStringLiteral(" mm · ölçek ") + pano::olcek_metni(pano::olcek(en, boy));
    l << QStringLiteral("Cihaz: %1 · delik: ").arg(z.cihaz) +
             (parca.isEmpty() ? QStringLiteral("yok") : parca.join(QStringLiteral(", ")));
    l << QStringLiteral("Delik merkezleri kapağın sol alt köşesinden (0, 0), mm");
    l << QStringLiteral("İçeriden delinirse ayna görüntüsü (X → kapak eni − X)");
    l << (z.varsayilan
              ? QStringLiteral("Deliği varsayılan (kesik çizgi, *): %1 — imalattan önce doğrulayın").arg(z.varsayilan)
              : QStringLiteral("Bütün delikler katalogdan"));
    return l;
}

listeler::Liste liste(const model::Proje& proje) {
    listeler::Liste sonuc;
    sonuc.baslik = {QStringLiteral("Sayfa"),  QStringLiteral("Delik no"),       QStringLiteral("Tanıtma"),
                    QStringLiteral("Cihaz"),  QStringLiteral("İşlev (etiket)"), QStringLiteral("Malzeme"),
                    QStringLiteral("Delik"),  QStringLiteral("X (mm)"),         QStringLiteral("Y (mm)"),
                    QStringLiteral("Derinlik (mm)"), QStringLiteral("Ölçü kaynağı")};
    for (const Json& s : proje.sayfalar) {
        if (model::metin_uyesi(s, "tur") != KAPAK) continue;
        const std::int64_t no = s.value("no", std::int64_t{0});
        for (const Delik& d : delikler(proje, no)) {
            const auto olc = olcu(proje, d.bmk);
            const semboller::Sembol* sm = semboller::SEMBOLLER.bul(olc->tur);
            QString cihaz = sm ? sm->ad : olc->tur;
            if (olc->tutamak) cihaz += QStringLiteral(" — döner kol");
            QString malzeme;
            if (auto c = proje.cihazlar.find(d.bmk.toStdString()); c != proje.cihazlar.end() && c->is_object())
                malzeme = QString::fromStdString(model::metin_uyesi(*c, "malzeme"));
            sonuc.satirlar.push_back({no, std::int64_t{d.no}, d.bmk, cihaz, etiket_metni(proje, d.bmk), malzeme,
                                      delik_metni(d.delik), pano::sayi_metni(d.x), pano::sayi_metni(d.y),
                                      pano::sayi_metni(olc->derinlik), olc->kaynak});
        }
    }
    return sonuc;
}

std::vector<YaziYeri> yazilar(const model::Proje& proje, const Json& sayfa) {
    std::vector<YaziYeri> l;
    const double x0 = pano::ALAN[2] + 20;
    double y = pano::ALAN[3] - 5;
    const QStringList notlar = aciklama(proje, sayfa);
    for (int i = 0; i < notlar.size(); ++i) {
        l.push_back({x0, y, notlar[i], i == 0 ? 3.5 : 2.5});
        y -= i == 0 ? 8 : 6;
    }
    y -= 4;
    l.push_back({x0, y, QStringLiteral("DELİK TABLOSU"), 3.0});
    y -= 6;
    for (const auto& s : TABLO_SUTUNLARI) {
        QString b = QString::fromUtf8(s.baslik);
        if (b == u"X" || b == u"Y") b += QStringLiteral(" (mm)");
        l.push_back({x0 + s.dx, y, b, 2.5});
    }
    y -= TABLO_SATIRI + 1;
    const auto dl = delikler(proje, sayfa.value("no", std::int64_t{0}));
    const auto n = static_cast<std::size_t>(std::floor((y - TABLO_ALTI) / TABLO_SATIRI) + 1);
    const std::size_t gosterilen = dl.size() <= n ? dl.size() : (n > 0 ? n - 1 : 0);
    for (std::size_t i = 0; i < gosterilen; ++i) {
        const Delik& d = dl[i];
        const QString hucreler[5] = {QString::number(d.no) + (d.varsayilan ? QStringLiteral("*") : QString()), d.bmk,
                                     delik_metni(d.delik), pano::sayi_metni(d.x), pano::sayi_metni(d.y)};
        for (std::size_t c = 0; c < 5; ++c) l.push_back({x0 + TABLO_SUTUNLARI[c].dx, y, hucreler[c], 2.2});
        y -= TABLO_SATIRI;
    }
    if (gosterilen < dl.size())
        l.push_back({x0, y,
                     QStringLiteral("… +%1 delik — tamamı Pano kapağı listesinde").arg(dl.size() - gosterilen), 2.2});
    else if (dl.empty())
        l.push_back({x0, y, QStringLiteral("Kapakta cihaz yok"), 2.2});
    return l;
}

}  // namespace dv::kapak
