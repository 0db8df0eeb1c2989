#include "dv/dxf.h"
#include "dv/dxf_ic.h"

#include "dv/kapak.h"
#include "dv/listeler_capraz.h"
#include "dv/pano.h"
#include "dv/urun.h"
#include "sl/dxf/belge.h"
#include "tesmar_ortak/sayi.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>

namespace dv::dxf {

using ic::u8;
using ic::varlik;

namespace {

YaziHizasi hiza(semboller::Hiza h) {
    switch (h) {
    case semboller::Hiza::Orta: return YaziHizasi::OrtaOrta;
    case semboller::Hiza::Sag: return YaziHizasi::OrtaSag;
    default: return YaziHizasi::OrtaSol;
    }
}

// Later entries of one label win, as the layout is read by label.
QHash<QString, semboller::Yazi> etiketle(const std::vector<semboller::Yazi>& yazilar) {
    QHash<QString, semboller::Yazi> d;
    for (const auto& y : yazilar) d.insert(y.etiket, y);
    return d;
}

double sayi(const Deger& d, const char* ad) {
    auto i = d.find(ad);
    if (i == d.end() || !i->is_number()) throw model::ModelHatasi(std::string("Sayı beklenen alan: ") + ad);
    return i->get<double>();
}

// What Proje::sayfadaki gives for every page, in one pass over the tables.
std::map<std::int64_t, model::SayfaIcerigi> sayfa_icerikleri(const Proje& proje) {
    std::map<std::int64_t, model::SayfaIcerigi> m;
    auto sayfasi = [](const Deger& kayit) -> std::optional<std::int64_t> {
        auto it = kayit.find("sayfa");
        if (it == kayit.end() || !it->is_number()) return std::nullopt;
        if (it->is_number_integer()) return it->get<std::int64_t>();
        const double d = it->get<double>();
        if (d != std::floor(d) || std::abs(d) > 9e15) return std::nullopt;
        return std::int64_t(d);
    };
    for (const auto& [_, s] : proje.semboller)
        if (auto n = sayfasi(s)) m[*n].semboller.push_back(&s);
    for (const auto& [_, t] : proje.teller)
        if (auto n = sayfasi(t)) m[*n].teller.push_back(&t);
    for (const auto& [_, p] : proje.noktalar)
        if (auto n = sayfasi(p)) m[*n].noktalar.push_back(&p);
    return m;
}

}  // namespace

const char* katman(const std::array<KatmanAdi, 4>& tablo, std::string_view anahtar) {
    for (const auto& k : tablo)
        if (anahtar == k.anahtar) return k.katman;
    throw model::ModelHatasi("Bilinmeyen katman anahtarı: " + std::string(anahtar));
}

// ---- sheet ---------------------------------------------------------------------
sl::pafta::Pafta a3_pafta() {
    sl::pafta::PaftaAyari ayar;
    ayar.yatay = true;
    ayar.antet_satiri = model::ANTET_SATIRI;
    return sl::pafta::Pafta(QStringLiteral("A3"), ayar);
}

std::vector<sl::pafta::AntetAlani> antet_alanlari(const Proje& proje, const Deger& sayfa, std::optional<QDate> tarih) {
    auto antet = [&](const char* ad) {
        auto i = proje.antet.is_object() ? proje.antet.find(ad) : proje.antet.end();
        if (!proje.antet.is_object() || i == proje.antet.end() || !i->is_string()) return QString();
        return QString::fromStdString(i->get<std::string>());
    };
    const std::string tur = sayfa.value("tur", std::string());
    QString tur_adi;
    bool bulundu = false;
    for (const auto& t : model::SAYFA_TURLERI)
        if (t.anahtar == tur) {
            tur_adi = model::qs(t.etiket);
            bulundu = true;
        }
    if (!bulundu) throw model::ModelHatasi("Bilinmeyen sayfa türü: " + tur);
    const auto no = sayfa.value("no", std::int64_t{0});
    const auto sayi = proje.sayfalar.is_array() ? proje.sayfalar.size() : 0;
    auto a = [](const char* b, QString d) { return sl::pafta::AntetAlani{QString::fromUtf8(b), std::move(d)}; };
    return {a("Proje", proje.ad),
            a("Makine", antet("Makine")),
            a("Firma", antet("Firma")),
            a("Proje kodu", antet("Proje kodu")),
            a("Montaj kodu", antet("Montaj kodu")),
            a("Revizyon", antet("Revizyon")),
            a("Sayfa", QStringLiteral("%1 / %2").arg(no).arg(sayi)),
            a("Tür", tur_adi),
            a("Tarih", tarih.value_or(QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"))),
            a("Çizen", antet("Çizen")),
            a("Kontrol", antet("Kontrol")),
            a("Program", QString::fromUtf8(AD))};
}

void _pafta_yaz(Belge& b, double ox, const std::vector<sl::pafta::Oge>& ogeler) {
    for (const auto& oge : ogeler) {
        if (const auto* c = std::get_if<sl::pafta::Cizgi>(&oge)) {
            b.cizgi({ox + c->x0, c->y0}, {ox + c->x1, c->y1});
        } else if (const auto* k = std::get_if<sl::pafta::Kutu>(&oge)) {
            b.coklu_cizgi({{ox + k->x, k->y}, {ox + k->x + k->en, k->y}, {ox + k->x + k->en, k->y + k->boy},
                           {ox + k->x, k->y + k->boy}},
                          true);
        } else if (const auto* y = std::get_if<sl::pafta::Yazi>(&oge)) {
            if (y->metin.isEmpty()) continue;
            double boy = y->boy;
            const double n = double(y->metin.toUcs4().size());
            if (y->en_cok && *y->en_cok != 0.0 && n * boy * 0.62 > *y->en_cok)
                boy = std::max(1.0, *y->en_cok / (0.62 * n));
            std::optional<YaziHizasi> hiza;
            if (y->hiza == QLatin1String(sl::pafta::HIZA_ORTA)) hiza = YaziHizasi::OrtaOrta;
            else if (y->hiza == QLatin1String(sl::pafta::HIZA_SOL_ORTA)) hiza = YaziHizasi::OrtaSol;
            ic::yazi_yaz(b, y->metin, {ox + y->x, y->y}, boy, hiza);
        }
    }
}

// ---- symbol blocks -------------------------------------------------------------
void _blok(sl::dxf::Belge& doc, const std::string& stil, const QString& ad, const semboller::Sembol& s) {
    auto& blok = doc.blok_olustur(u8(ad), {0, 0, 0});
    std::vector<sl::dxf::Varlik*> tanimlar;
    auto attdef = [&](const QString& etiket, double x, double y, const QString& metin, double boy, int bayrak) {
        sl::dxf::Ozellikler oz{{"style", stil}, {"height", boy}};
        if (bayrak) oz.emplace_back("flags", std::int64_t{bayrak});
        tanimlar.push_back(&blok.attdef_ekle(u8(etiket), {x, y}, u8(metin), oz));
    };
    int n = 0;
    for (const auto& p : s.cizim) {
        const auto& v = p.s;
        switch (p.tur) {
        case 'L': blok.cizgi_ekle({v[0], v[1]}, {v[2], v[3]}); break;
        case 'D':
            blok.cizgi_ekle({v[0], v[1]}, {v[2], v[3]}, {{"linetype", std::string("DASHED")}, {"ltscale", 0.25}});
            break;
        case 'C': blok.cember_ekle({v[0], v[1]}, v[2]); break;
        case 'R':
            blok.lwpolyline_ekle({{v[0], v[1]}, {v[0] + v[2], v[1]}, {v[0] + v[2], v[1] + v[3]}, {v[0], v[1] + v[3]}},
                                 true);
            break;
        case 'A': blok.yay_ekle({v[0], v[1]}, v[2], v[3], v[4]); break;
        case 'T': attdef(QStringLiteral("SYZ%1").arg(++n), v[0], v[1], p.metin, v[2], 0); break;
        default: break;
        }
    }
    semboller::Degerler yer_tutucu;
    for (const auto& [k, u] : s.uclar) {
        auto& nokta = blok.nokta_ekle({u.x, u.y}, {{"layer", std::string(K_UC)}});
        nokta.xdata_ata(UYG, {KodDeger{1000, u8(k)}});
        attdef(QStringLiteral("UC_") + k, u.x, u.y, u.ad, 2.0, 0);
        yer_tutucu.insert(QStringLiteral("UC_") + k, u.ad);
    }
    if (s.bmk) {
        attdef(QStringLiteral("BMK"), s.bmk->x, s.bmk->y, {}, 2.5, 0);
        yer_tutucu.insert(QStringLiteral("BMK"), QStringLiteral("-?"));
    }
    attdef(QStringLiteral("ACIKLAMA"), 0, -18, {}, 2.5, GIZLI);
    for (const auto& e : s.ek) {
        const auto* yer = s.ek_yer.bul(e);
        attdef(e, yer ? yer->x : 0.0, yer ? yer->y : 0.0, {}, 2.5, 0);
        yer_tutucu.insert(e, QStringLiteral("?"));
    }
    const auto duzen = etiketle(semboller::yazilar(ad, yer_tutucu, 0, false));
    for (auto* t : tanimlar) {
        auto i = duzen.find(QString::fromStdString(t->metin("tag")));
        if (i == duzen.end()) continue;
        sl::dxf::yazi_yerlesim(*t, {i->x, i->y}, hiza(i->hiza));
    }
}

// ---- attribute placement ---------------------------------------------------------
std::optional<semboller::Yazi> _yazilari_yerlestir(sl::dxf::Varlik& ekleme, const Proje& proje, const Deger& s,
                                                   double ox, const QString& ayna) {
    semboller::Degerler degerler;
    for (const auto& [k, v] : proje.yazi_degerleri(s, ayna)) degerler.insert(k, v);
    const QString tur = QString::fromStdString(s.value("tur", std::string()));
    const int don = int(s.value("don", 0.0));
    const bool aynali = s.value("ayna", false);
    const auto duzen = etiketle(semboller::yazilar(tur, degerler, don, aynali));
    const double x = sayi(s, "x"), y = sayi(s, "y");
    for (const auto& a : ekleme.alt()) {
        if (a->tur() != "ATTRIB") continue;
        a->ata("rotation", 0.0);
        if (a->var_mi("text_generation_flag")) a->ata("text_generation_flag", std::int64_t{0});
        const QString etiket = QString::fromStdString(a->metin("tag"));
        auto i = duzen.find(etiket);
        if (i != duzen.end())
            sl::dxf::yazi_yerlesim(*a, {ox + x + i->x, y + i->y}, hiza(i->hiza));
        else if (etiket == u"ACIKLAMA")
            sl::dxf::yazi_yerlesim(*a, {ox + x, y - 18.0});
    }
    auto i = duzen.find(QStringLiteral("AYNA"));
    if (i == duzen.end()) return std::nullopt;
    return *i;
}

// ---- wire data -------------------------------------------------------------------
QString _deger_metni(const Deger& d) {
    if (d.is_string()) return QString::fromStdString(d.get<std::string>());
    if (d.is_boolean()) return d.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (d.is_number_integer()) return QString::number(d.get<std::int64_t>());
    if (d.is_number()) return QString::fromStdString(tesmar_ortak::sayi::repr(d.get<double>()));
    return QString::fromStdString(d.dump());
}

bool _dolu(const Deger& d) {
    if (d.is_null()) return false;
    if (d.is_string()) return !d.get<std::string>().empty();
    if (d.is_boolean()) return d.get<bool>();
    if (d.is_number()) return d.get<double>() != 0.0;
    return !d.empty();
}

// ---- the writer ------------------------------------------------------------------
Sayilar dxf_yaz(const Proje& proje, const QString& yol, std::optional<QDate> tarih) {
    Belge b;
    auto& doc = *b.doc;
    if (!doc.uygulamalar().var_mi(UYG)) doc.uygulamalar().ekle(UYG);
    for (const auto& k : KATMANLAR)
        if (!doc.katmanlar().var_mi(k.ad)) doc.katmanlar().ekle(k.ad, {{"color", std::int64_t{k.renk}}});
    const std::string stil = b.yazi_stili();
    for (const auto& [anahtar, s] : semboller::SEMBOLLER) _blok(doc, stil, anahtar, s);
    const auto capraz = listeler::capraz(proje);
    const auto icerikler = sayfa_icerikleri(proje);
    Sayilar n;
    const auto& cer = model::CERCEVE;
    std::size_t i = 0;
    for (const auto& sayfa : proje.sayfalar) {
        const double ox = double(i++) * ADIM;
        const auto no = sayfa.value("no", std::int64_t{0});
        b.katman = K_CERCEVE;
        _pafta_yaz(b, ox,
                   a3_pafta().ogeler(QString::fromStdString(sayfa.value("ad", std::string())),
                                     antet_alanlari(proje, sayfa, tarih)));
        const std::string tur = sayfa.value("tur", std::string());
        if (tur == pano::PANO || tur == kapak::KAPAK) {
            n.pano += tur == pano::PANO ? _pano_yaz(b, proje, sayfa, ox) : _kapak_yaz(b, proje, sayfa, ox);
            ++n.sayfa;
            continue;
        }
        for (int c = 0; c < model::SUTUN_SAYISI; ++c)
            b.yazi(std::to_string(c), {ox + cer[0] + c * model::SUTUN + model::SUTUN / 2 - 1, cer[3] + 3}, 3.0);
        static const model::SayfaIcerigi BOS;
        const auto bul = icerikler.find(no);
        const auto& icerik = bul == icerikler.end() ? BOS : bul->second;
        b.katman = K_SEMBOL;
        std::vector<std::pair<const Deger*, semboller::Yazi>> aynalar;
        for (const Deger* s : icerik.semboller) {
            const QString sembol_turu = QString::fromStdString(s->value("tur", std::string()));
            const auto& kayit = semboller::SEMBOLLER.at(sembol_turu);
            std::map<std::string, std::optional<std::string>> degerler;
            for (const auto& [k, u] : kayit.uclar) degerler["UC_" + u8(k)] = u8(proje.uc_adi(*s, k));
            const std::string bmk = s->value("bmk", std::string());
            if (!bmk.empty()) degerler["BMK"] = bmk;
            degerler["ACIKLAMA"] = s->value("aciklama", std::string());
            if (auto oz = s->find("oz"); oz != s->end() && oz->is_object())
                for (auto it = oz->begin(); it != oz->end(); ++it)
                    if (kayit.ek.contains(QString::fromStdString(it.key())))
                        degerler[it.key()] = u8(_deger_metni(it.value()));
            const double x = sayi(*s, "x"), y = sayi(*s, "y");
            const auto h = b.blok_ekle(u8(sembol_turu), {ox + x, y}, 1.0, s->value("don", 0.0), degerler);
            auto& ekleme = varlik(b, h);
            if (s->value("ayna", false)) ekleme.ata("xscale", -1.0);
            const QString ayna =
                kayit.rol == u"bobin" ? listeler::kontak_aynasi(proje, *s, &capraz) : QString();
            if (auto giris = _yazilari_yerlestir(ekleme, proje, *s, ox, ayna)) aynalar.emplace_back(s, *giris);
            ++n.sembol;
        }
        std::set<QString> kablolar;
        for (const Deger* t : icerik.teller) {
            const bool kablo = t->value("tur", std::string("kablo")) == "kablo";
            b.katman = kablo ? K_KABLO : K_HORTUM;
            std::vector<std::vector<double>> noktalar;
            for (const auto& p : proje.tel_yolu(*t)) noktalar.push_back({ox + p.x, p.y});
            const auto h = b.coklu_cizgi(noktalar);
            const auto no_it = t->find("no");
            const bool numarali = no_it != t->end() && !no_it->is_null();
            std::vector<KodDeger> veri{{1000, "NO=" + (numarali ? u8(_deger_metni(*no_it)) : std::string())}};
            for (const char* alan : {"kesit", "renk", "cap", "kablo", "damar"}) {
                auto it = t->find(alan);
                if (it == t->end() || !_dolu(*it)) continue;
                veri.push_back({1000, QString::fromLatin1(alan).toUpper().toStdString() + "=" + u8(_deger_metni(*it))});
            }
            varlik(b, h).xdata_ata(UYG, veri);
            if (auto k = t->find("kablo"); k != t->end() && k->is_string() && !k->get<std::string>().empty())
                kablolar.insert(QString::fromStdString(k->get<std::string>()));
            ++n.tel;
        }
        b.katman = K_KABLO_TANIM;
        for (const auto& k : kablolar) {
            const auto c = proje.kablo_cizgisi(k, no);
            if (!c) continue;
            b.cizgi({ox + c->bas.x, c->bas.y}, {ox + c->son.x, c->son.y});
            b.yazi(u8(c->yazi), {ox + c->yazi_yeri.x, c->yazi_yeri.y}, 2.5);
        }
        b.katman = K_YAZI;
        for (const Deger* p : icerik.noktalar) b.cember({ox + sayi(*p, "x"), sayi(*p, "y")}, 0.8);
        for (const auto& [s, g] : aynalar) {
            ic::yazi_yaz(b, g.metin, {ox + sayi(*s, "x") + g.x, sayi(*s, "y") + g.y}, g.boy, hiza(g.hiza));
        }
        ++n.sayfa;
    }
    b.kaydet(u8(yol));
    return n;
}

}  // namespace dv::dxf
