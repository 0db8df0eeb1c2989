// Pages of a project: geometry, lookup, adding, renaming, moving, renumbering,
// copying and deleting; plate and door sizes; panel and door layout items.

#include "dv/kapak.h"
#include "dv/model.h"
#include "dv/model_yer_ic.h"
#include "dv/pano.h"

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace dv::model {

using namespace ic;

static_assert(YERLESIM_SAYFALARI[0] == std::string_view(pano::PANO));
static_assert(YERLESIM_SAYFALARI[1] == std::string_view(kapak::KAPAK));

// ---- Shared helpers ------------------------------------------------------------------

namespace ic {

std::optional<std::int64_t> tam(const Deger& d) {
    if (d.is_number_integer()) return d.get<std::int64_t>();
    if (d.is_number_float()) {
        const double v = d.get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 9e15) return static_cast<std::int64_t>(v);
    }
    if (d.is_boolean()) return d.get<bool>() ? 1 : 0;
    return std::nullopt;
}

const semboller::Sembol* tanim(const std::string& tur) {
    // The library never changes once built: a cache by the stored text saves
    // the conversion to QString on every lookup (the hit test runs per mouse move).
    thread_local std::unordered_map<std::string, const semboller::Sembol*> onbellek;
    auto it = onbellek.find(tur);
    if (it != onbellek.end()) return it->second;
    const semboller::Sembol* t = semboller::SEMBOLLER.bul(QString::fromStdString(tur));
    onbellek.emplace(tur, t);
    return t;
}

const semboller::Sembol* tanim(const Deger& sembol) {
    auto it = sembol.find("tur");
    if (it == sembol.end() || !it->is_string()) return nullptr;
    return tanim(it->get_ref<const std::string&>());
}

bool rakamlar_mi(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit()) return false;
    return true;
}

QString sayi_normal(const QString& rakamlar) {
    QString r;
    r.reserve(rakamlar.size());
    for (QChar c : rakamlar) {
        const int d = c.digitValue();
        if (r.isEmpty() && d == 0) continue;
        r += QChar(u'0' + d);
    }
    return r.isEmpty() ? QStringLiteral("0") : r;
}

int sayi_karsilastir(const QString& a, const QString& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString sayi_artir(const QString& a) {
    QString r = a;
    qsizetype i = r.size() - 1;
    while (i >= 0 && r[i] == u'9') r[i--] = u'0';
    if (i < 0) r.prepend(u'1');
    else r[i] = QChar(r[i].unicode() + 1);
    return r;
}

double sayi(const Deger& kayit, const char* anahtar) {
    auto it = kayit.find(anahtar);
    if (it == kayit.end()) return 0;
    if (it->is_number()) return it->get<double>();
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return 0;
}

}  // namespace ic

bool yerlesim_sayfasi_mi(std::string_view tur) {
    return tur == YERLESIM_SAYFALARI[0] || tur == YERLESIM_SAYFALARI[1];
}

double izgaraya(double v) {
    // nearbyint rounds half to even in the default rounding mode; + 0.0 turns -0.0 into 0.0.
    return std::nearbyint(v / IZGARA) * IZGARA + 0.0;
}

int sutun(double x) {
    const double k = tesmar_ortak::sayi::taban_bolme(x - CERCEVE[0], SUTUN);
    if (std::isnan(k)) return 0;
    return static_cast<int>(std::max(0.0, std::min(static_cast<double>(SUTUN_SAYISI - 1), k)));
}

const QRegularExpression& SONEK() {
    static const QRegularExpression d(QStringLiteral("\\A(.*?)(\\d+)\\z"),
                                      QRegularExpression::UseUnicodePropertiesOption);
    return d;
}

std::optional<std::pair<QString, QString>> sonek_bol(const QString& bmk) {
    // Same split as SONEK without the regular-expression engine: the trailing
    // run of digits and what stands before it (no line break there).
    qsizetype i = bmk.size();
    while (i > 0 && bmk[i - 1].isDigit()) --i;
    if (i == bmk.size()) return std::nullopt;
    const QString on = bmk.left(i);
    if (on.contains(u'\n')) return std::nullopt;
    return std::make_pair(on, bmk.mid(i));
}

Deger ref_s(std::int64_t sembol, const QString& anahtar) {
    return Deger::array({"S", sembol, anahtar.toStdString()});
}

Deger ref_n(std::int64_t nokta) { return Deger::array({"N", nokta}); }

QString ref_yazisi(const Deger& ref) {
    if (!ref.is_array()) return metin_bicimi(ref);
    QStringList parcalar;
    for (const Deger& e : ref) {
        if (e.is_string()) parcalar << u'\'' + QString::fromStdString(e.get<std::string>()) + u'\'';
        else parcalar << metin_bicimi(e);
    }
    if (parcalar.size() == 1) return u'(' + parcalar[0] + QStringLiteral(",)");
    return u'(' + parcalar.join(QStringLiteral(", ")) + u')';
}

// ---- Page lookup --------------------------------------------------------------------

namespace {

const Deger* sayfa_bul(const Deger& sayfalar, const Deger& no) {
    for (const Deger& s : sayfalar) {
        auto it = s.find("no");
        if (it != s.end() && esit(*it, no)) return &s;
    }
    return nullptr;
}

bool sayfada(const Deger& kayit, std::int64_t no) {
    auto it = kayit.find("sayfa");
    if (it == kayit.end()) return false;
    if (it->is_number_integer()) return it->get<std::int64_t>() == no;
    return esit(*it, Deger(no));
}

}  // namespace

Deger& Proje::sayfa(const Deger& no) {
    return const_cast<Deger&>(static_cast<const Proje&>(*this).sayfa(no));
}

const Deger& Proje::sayfa(const Deger& no) const {
    if (const Deger* s = sayfa_bul(sayfalar, no)) return *s;
    hata(QStringLiteral("Sayfa yok: ") + yazi(no));
}

SayfaIcerigi Proje::sayfadaki(std::int64_t sayfa_no) const {
    SayfaIcerigi c;
    for (const auto& [k, s] : semboller)
        if (sayfada(s, sayfa_no)) c.semboller.push_back(&s);
    for (const auto& [k, t] : teller)
        if (sayfada(t, sayfa_no)) c.teller.push_back(&t);
    for (const auto& [k, n] : noktalar)
        if (sayfada(n, sayfa_no)) c.noktalar.push_back(&n);
    return c;
}

QString Proje::adres(const Deger& kayit) const {
    auto s = kayit.find("sayfa");
    const QString sayfa_metni = s == kayit.end() ? QStringLiteral("None") : yazi(*s);
    return sayfa_metni + u'.' + QString::number(sutun(sayi(kayit, "x")));
}

// ---- Pages ----------------------------------------------------------------------------

std::int64_t Proje::sayfa_ekle(const QString& ad_, const QString& tur,
                               const std::optional<std::pair<Deger, Deger>>& plaka, bool duzen) {
    const std::string t = s8(tur);
    if (std::none_of(SAYFA_TURLERI.begin(), SAYFA_TURLERI.end(), [&](const auto& e) { return e.anahtar == t; }))
        hata(QStringLiteral("Bilinmeyen sayfa türü: ") + tur);
    const bool yerlesim = yerlesim_sayfasi_mi(t);
    Deger en, boy;
    if (yerlesim) {
        const bool bos = !plaka || (plaka->first.is_null() && plaka->second.is_null());
        en = bos ? Deger(pano::PLAKALAR[0].first) : plaka->first;
        boy = bos ? Deger(pano::PLAKALAR[0].second) : plaka->second;
        _plaka_denetle(en, boy, tur);
    }
    return islem(QStringLiteral("Sayfa ekle"), [&] {
        std::int64_t no = 0;
        for (const Deger& s : sayfalar) {
            auto it = s.find("no");
            if (it == s.end() || !it->is_number()) continue;
            no = std::max(no, static_cast<std::int64_t>(std::floor(it->get<double>())));
        }
        ++no;
        Deger kayit = Deger::object();
        kayit["no"] = no;
        kayit["ad"] = s8(ad_);
        kayit["tur"] = t;
        if (yerlesim) kayit["plaka"] = Deger{{"en", en.get<double>()}, {"boy", boy.get<double>()}};
        sayfalar.push_back(std::move(kayit));
        if (t == pano::PANO && duzen) {
            for (const pano::DuzenOgesi& o : pano::varsayilan_duzen(en.get<double>(), boy.get<double>()))
                pano_ekle(no, o.tur, o.x, o.y, o.en, o.boy);
        }
        return no;
    });
}

bool Proje::sayfa_adlandir(std::int64_t no, const std::optional<QString>& ad_) {
    Deger& s = sayfa(Deger(no));
    const QString yeni = tesmar_ortak::qt::metin::kirp(ad_.value_or(QString()));
    if (yeni.isEmpty()) hata(QStringLiteral("Sayfa adı boş olamaz"));
    if (metin_uyesi(s, "ad") == s8(yeni) && s.contains("ad") && s["ad"].is_string()) return false;
    islem(QStringLiteral("Sayfa adı"), [&] { sayfa(Deger(no))["ad"] = s8(yeni); });
    return true;
}

std::int64_t Proje::sayfa_tasi(std::int64_t no, std::int64_t sira) {
    sayfa(Deger(no));
    std::vector<std::int64_t> numaralar;
    std::int64_t simdiki = -1;
    for (const Deger& s : sayfalar) {
        const std::int64_t n = tam(s.value("no", Deger())).value_or(0);
        if (simdiki < 0 && esit(s.value("no", Deger()), Deger(no)))
            simdiki = static_cast<std::int64_t>(numaralar.size());
        numaralar.push_back(n);
    }
    const std::int64_t adet = static_cast<std::int64_t>(numaralar.size());
    const std::int64_t yer = std::max<std::int64_t>(0, std::min(adet - 1, sira));
    if (yer == simdiki) return no;
    numaralar.erase(numaralar.begin() + simdiki);
    numaralar.insert(numaralar.begin() + yer, no);
    islem(QStringLiteral("Sayfa sırası"), [&] { _numarala(numaralar); });
    return yer + 1;
}

Numaralama Proje::_numarala(const std::vector<std::int64_t>& sira) {
    Numaralama esleme;
    std::unordered_map<std::int64_t, std::int64_t> yeni_no;
    Deger yeni = Deger::array();
    for (std::size_t i = 0; i < sira.size(); ++i) {
        const std::int64_t yeni_numara = static_cast<std::int64_t>(i) + 1;
        Deger kayit = sayfa(Deger(sira[i]));
        kayit["no"] = yeni_numara;
        yeni.push_back(std::move(kayit));
        esleme.emplace_back(sira[i], yeni_numara);
        yeni_no[sira[i]] = yeni_numara;
    }
    sayfalar = std::move(yeni);
    for (KimlikTablosu* tablo : {&semboller, &noktalar, &teller, &pano}) {
        for (auto& [kimlik, kayit] : *tablo) {
            auto it = kayit.find("sayfa");
            const std::optional<std::int64_t> eski = it == kayit.end() ? std::nullopt : tam(*it);
            auto y = eski ? yeni_no.find(*eski) : yeni_no.end();
            if (y == yeni_no.end())
                hata(QStringLiteral("Sayfa yok: ") + (it == kayit.end() ? QStringLiteral("None") : yazi(*it)));
            *it = y->second;
        }
    }
    return esleme;
}

std::int64_t Proje::sayfa_kopyala(std::int64_t no, const std::optional<QString>& ad_) {
    const Deger kaynak = sayfa(Deger(no));
    return islem(QStringLiteral("Sayfa kopyala"), [&] {
        const std::string tur = metin_uyesi(kaynak, "tur");
        std::optional<std::pair<Deger, Deger>> plaka;
        if (yerlesim_sayfasi_mi(tur)) {
            const Deger& p = kaynak.at("plaka");
            plaka = std::make_pair(p.at("en"), p.at("boy"));
        }
        const QString ad_kopya = ad_ && !ad_->isEmpty()
                                     ? *ad_
                                     : qm(metin_uyesi(kaynak, "ad")) + QStringLiteral(" (kopya)");
        const std::int64_t yeni = sayfa_ekle(ad_kopya, qm(tur), plaka, false);
        if (tur == kapak::KAPAK) {
            // The door size only.
        } else if (tur == pano::PANO) {
            std::vector<const Deger*> ogeler;
            for (const auto& [k, o] : pano) ogeler.push_back(&o);
            std::stable_sort(ogeler.begin(), ogeler.end(), [](const Deger* a, const Deger* b) {
                return a->value("kimlik", 0LL) < b->value("kimlik", 0LL);
            });
            std::vector<Deger> kopyalar;
            for (const Deger* o : ogeler)
                if (sayfada(*o, no) && metin_uyesi(*o, "tur") != "cihaz") kopyalar.push_back(*o);
            auto olcu = [](const Deger& o, const char* a) -> std::optional<double> {
                auto it = o.find(a);
                if (it == o.end() || !it->is_number()) return std::nullopt;
                return it->get<double>();
            };
            for (const Deger& o : kopyalar)
                pano_ekle(yeni, qm(metin_uyesi(o, "tur")), sayi(o, "x"), sayi(o, "y"), olcu(o, "en"),
                          olcu(o, "boy"));
        } else {
            const SayfaIcerigi icerik = sayfadaki(no);
            if (!icerik.semboller.empty() || !icerik.noktalar.empty()) {
                std::vector<std::int64_t> sk, nk;
                for (const Deger* s : icerik.semboller) sk.push_back(s->at("kimlik").get<std::int64_t>());
                for (const Deger* n : icerik.noktalar) nk.push_back(n->at("kimlik").get<std::int64_t>());
                const Deger kopya = kopya_al(sk, nk);
                yapistir(kopya, yeni, std::nullopt, Konum{0.0, 0.0}, true);
            }
        }
        std::int64_t yer = 0;
        for (std::size_t i = 0; i < sayfalar.size(); ++i)
            if (esit(sayfalar[i].value("no", Deger()), Deger(no))) {
                yer = static_cast<std::int64_t>(i);
                break;
            }
        return sayfa_tasi(yeni, yer + 1);
    });
}

Numaralama Proje::sayfa_sil(std::int64_t no) {
    sayfa(Deger(no));
    if (sayfalar.size() == 1) hata(QStringLiteral("Projenin son sayfası silinmez"));
    return islem(QStringLiteral("Sayfa sil"), [&] {
        for (KimlikTablosu* tablo : {&teller, &semboller, &noktalar, &pano}) {
            // One pass that keeps the others in order: removing records one by
            // one would shift the table once per record.
            KimlikTablosu kalan;
            for (auto& [kimlik, kayit] : *tablo)
                if (!sayfada(kayit, no)) kalan.koy(kimlik, std::move(kayit));
            *tablo = std::move(kalan);
        }
        std::vector<std::int64_t> kalan;
        bool atlandi = false;
        for (const Deger& s : sayfalar) {
            const Deger n = s.value("no", Deger());
            if (!atlandi && esit(n, Deger(no))) {
                atlandi = true;
                continue;
            }
            kalan.push_back(tam(n).value_or(0));
        }
        return _numarala(kalan);
    });
}

// ---- Plate and door sizes --------------------------------------------------------------------

void Proje::_plaka_denetle(const Deger& en, const Deger& boy, const QString& tur) {
    auto sayi_mi = [](const Deger& d) { return d.is_number() || d.is_boolean(); };
    if (!sayi_mi(en) || !sayi_mi(boy))
        hata(QStringLiteral("Ölçü sayı olmalı (") + yazi(en) + QStringLiteral(" × ") + yazi(boy) + u')');
    const double e = en.is_boolean() ? en.get<bool>() : en.get<double>();
    const double b = boy.is_boolean() ? boy.get<bool>() : boy.get<double>();
    if (100 <= e && e <= 4000 && 100 <= b && b <= 4000) return;
    const QString konu = tur == QLatin1String(kapak::KAPAK) ? QStringLiteral("Kapak") : QStringLiteral("Montaj plakası");
    hata(konu + QStringLiteral(" 100–4000 mm olur (") + yazi(en) + QStringLiteral(" × ") + yazi(boy) + u')');
}

void Proje::plaka_degistir(std::int64_t sayfa_no, const Deger& en, const Deger& boy) {
    const std::string tur = metin_uyesi(sayfa(Deger(sayfa_no)), "tur");
    if (!yerlesim_sayfasi_mi(tur)) hata(QStringLiteral("Ölçü yalnız pano ve kapak sayfasında"));
    _plaka_denetle(en, boy, qm(tur));
    const QString ad_ = tur == kapak::KAPAK ? QStringLiteral("Kapak ölçüsü") : QStringLiteral("Plaka ölçüsü");
    islem(ad_, [&] {
        const double e = en.is_boolean() ? en.get<bool>() : en.get<double>();
        const double b = boy.is_boolean() ? boy.get<bool>() : boy.get<double>();
        sayfa(Deger(sayfa_no))["plaka"] = Deger{{"en", e}, {"boy", b}};
    });
}

Deger& Proje::_pano_sayfasi(std::int64_t no, const QString& tur) {
    Deger& s = sayfa(Deger(no));
    const std::string sayfa_turu = metin_uyesi(s, "tur");
    if (tur == QLatin1String(kapak::TUR)) {
        if (sayfa_turu != kapak::KAPAK) hata(QStringLiteral("Kapak cihazı yalnız kapak sayfasına yerleşir"));
    } else if (sayfa_turu != pano::PANO) {
        hata(QStringLiteral("Ray, kanal ve cihaz yerleşimi yalnız pano sayfasında"));
    }
    return s;
}

// ---- Layout items ----------------------------------------------------------------------------

std::int64_t Proje::pano_ekle(std::int64_t sayfa_no, const QString& tur, double x, double y,
                              std::optional<double> en, std::optional<double> boy,
                              const std::optional<QString>& bmk) {
    const std::string t = s8(tur);
    if (!pano::tur_mu(t) && t != kapak::TUR) hata(QStringLiteral("Bilinmeyen pano öğesi: ") + tur);
    _pano_sayfasi(sayfa_no, tur);
    const QString b = bmk.value_or(QString());
    if (t == kapak::TUR) {
        if (b.isEmpty()) hata(QStringLiteral("Cihazın tanıtması gerekli"));
        if (!kapak::kapak_cihazlari(*this).contains(b))
            hata(b + QStringLiteral(" kapağa takılan bir cihaz değil (buton, lamba, seçici, acil stop, korna, HMI)"));
        for (const auto& [d, o] : kapak::yerlesmis(*this))
            if (d == b) hata(b + QStringLiteral(" kapağa zaten yerleşmiş"));
        en.reset();
        boy.reset();
    } else if (t == "cihaz") {
        if (b.isEmpty()) hata(QStringLiteral("Cihazın tanıtması gerekli"));
        for (const auto& [d, o] : pano::yerlesmis(*this))
            if (d == b) hata(b + QStringLiteral(" panoya zaten yerleşmiş"));
        en.reset();
        boy.reset();
    } else {
        if (!en || !boy || !(*en > 0) || !(*boy > 0))
            hata(QStringLiteral("Ray / kanalın eni ve boyu sıfırdan büyük olmalı"));
        if (t == "ray") {
            if (*en >= *boy) boy = pano::RAY_ENI;
            else en = pano::RAY_ENI;
        }
    }
    return islem(QStringLiteral("Pano öğesi"), [&] {
        const std::int64_t k = _kimlik();
        Deger kayit = Deger::object();
        kayit["kimlik"] = k;
        kayit["sayfa"] = sayfa_no;
        kayit["tur"] = t;
        kayit["x"] = x;
        kayit["y"] = y;
        kayit["en"] = en ? Deger(*en) : Deger();
        kayit["boy"] = boy ? Deger(*boy) : Deger();
        kayit["bmk"] = s8(b);
        pano.koy(k, std::move(kayit));
        return k;
    });
}

Deger& Proje::_pano_ogesi(std::int64_t kimlik) {
    Deger* o = pano.bul(kimlik);
    if (!o) hata(QStringLiteral("Pano öğesi yok: ") + QString::number(kimlik));
    return *o;
}

bool Proje::pano_degistir(std::int64_t kimlik, const Alanlar& alanlar) {
    Deger& oge = _pano_ogesi(kimlik);
    const std::string tur = metin_uyesi(oge, "tur");
    const bool olculu = tur != "cihaz" && tur != kapak::TUR;
    for (const auto& [ad_, deger] : alanlar) {
        const bool olcu = ad_ == u"en" || ad_ == u"boy";
        if (!(ad_ == u"x" || ad_ == u"y" || olcu) || (olcu && !olculu))
            hata(QStringLiteral("Değiştirilemeyen alan: ") + ad_);
        if (!deger.is_number() && !deger.is_boolean())
            hata(olcu ? QStringLiteral("Eni ve boyu sıfırdan büyük olmalı")
                      : QStringLiteral("Konum sayı olmalı: ") + ad_);
        if (olcu && !(deger.get<double>() > 0)) hata(QStringLiteral("Eni ve boyu sıfırdan büyük olmalı"));
    }
    auto gercek = [](const Deger& d) { return d.is_boolean() ? (d.get<bool>() ? 1.0 : 0.0) : d.get<double>(); };
    bool ayni = true;
    for (const auto& [ad_, deger] : alanlar) {
        auto it = oge.find(s8(ad_));
        if (it == oge.end() || !esit(*it, Deger(gercek(deger)))) ayni = false;
    }
    if (ayni) return false;
    islem(QStringLiteral("Pano öğesi"), [&] {
        Deger& o = _pano_ogesi(kimlik);
        for (const auto& [ad_, deger] : alanlar) o[s8(ad_)] = gercek(deger);
        if (tur == "ray") {
            if (sayi(o, "en") >= sayi(o, "boy")) o["boy"] = pano::RAY_ENI;
            else o["en"] = pano::RAY_ENI;
        }
    });
    return true;
}

bool Proje::pano_tasi(std::int64_t kimlik, double x, double y) {
    return pano_degistir(kimlik, {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}});
}

void Proje::pano_sil(std::int64_t kimlik) {
    _pano_ogesi(kimlik);
    islem(QStringLiteral("Pano öğesi sil"), [&] { pano.sil(kimlik); });
}

QStringList Proje::pano_diz(std::int64_t sayfa_no) {
    const std::string tur = metin_uyesi(sayfa(Deger(sayfa_no)), "tur");
    std::vector<std::tuple<QString, double, double>> plan;
    QStringList sigmayan;
    QString oge_turu;
    if (tur == kapak::KAPAK) {
        auto [p, s] = kapak::diz_plani(*this, sayfa_no);
        for (const auto& y : p) plan.emplace_back(y.bmk, y.x, y.y);
        sigmayan = s;
        oge_turu = QString::fromUtf8(kapak::TUR);
    } else {
        _pano_sayfasi(sayfa_no);
        auto [p, s] = pano::diz_plani(*this, sayfa_no);
        for (const auto& y : p) plan.emplace_back(y.bmk, y.x, y.y);
        sigmayan = s;
        oge_turu = QStringLiteral("cihaz");
        if (plan.empty() && pano::ogeler(*this, sayfa_no, QStringLiteral("ray")).empty())
            hata(QStringLiteral("Önce ray ekleyin"));
    }
    if (!plan.empty())
        islem(QStringLiteral("Otomatik diz"), [&] {
            for (const auto& [bmk, x, y] : plan) pano_ekle(sayfa_no, oge_turu, x, y, std::nullopt, std::nullopt, bmk);
        });
    return sigmayan;
}

}  // namespace dv::model
