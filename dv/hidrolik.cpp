#include "dv/hidrolik.h"

#include "dv/listeler_ic.h"
#include "dv/pnomatik.h"
#include "tesmar_ortak/sayi.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv::hidrolik {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }
using pnomatik::sayi;

[[noreturn]] void hata(const QString& m) { throw HidrolikHatasi(m.toStdString()); }

const Deger& uye(const Deger& kayit, const char* anahtar) { return listeler::ic::uye(kayit, anahtar); }

// The stored value as the settings message shows it.
QString sabit_metni(const Deger& d) {
    if (d.is_string()) {
        const QString t = QString::fromStdString(d.get<std::string>());
        return t.contains(u'\'') && !t.contains(u'"') ? u'"' + t + u'"' : u'\'' + t + u'\'';
    }
    if (d.is_boolean()) return d.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (d.is_number_integer()) return QString::fromStdString(d.dump());
    if (d.is_number_float()) return QString::fromStdString(tesmar_ortak::sayi::repr(d.get<double>()));
    return QString::fromStdString(d.dump());
}

QString g(double x) { return QString::fromStdString(tesmar_ortak::sayi::g(x)); }

}  // namespace

const std::vector<Ayar>& AYARLAR() {
    static const std::vector<Ayar> t{
        {"kayip_payi", "Hat ve valf kaybı payı", "%", 0, 100, 15},
        {"emniyet_payi", "Emniyet valfi ayar payı", "%", 0, 100, 10},
        {"eta_hm", "Pompa hidromekanik verimi", "%", 10, 100, 85},
        {"eta_v", "Pompa hacimsel verimi", "%", 10, 100, 92},
        {"bosaltma", "Beklemede boşaltma (1 var, 0 yok)", "", 0, 1, 1},
        {"bekleme_basinci", "Boşaltmada basınç", "bar", 0, 50, 5},
        {"tank_katsayisi", "Tank hacmi (× pompa debisi / dk)", "", 0.5, 20, 3},
        {"v_emme", "Emme hattı akış hızı", "m/s", 0.1, 3, 1},
        {"v_basinc", "Basınç hattı akış hızı", "m/s", 0.5, 15, 5},
        {"v_donus", "Dönüş hattı akış hızı", "m/s", 0.5, 10, 3},
        {"k_tank", "Tank ısı geçiş katsayısı", "W/m²K", 1, 100, 15},
        {"dT", "Yağ − ortam sıcaklık farkı", "K", 5, 60, 30},
    };
    return t;
}

const QStringList& LISTE_BASLIK() {
    static const QStringList l{s("Ünite"), s("Adım"), s("Silindir"), s("Yön"), s("Basınç (bar)"), s("Debi (L/dk)"),
                               s("Süre (s)"), s("Güç (kW)"), s("Not")};
    return l;
}

std::optional<double> _sayi(const Deger& x) {
    if (x.is_null() || x.is_boolean()) return std::nullopt;
    if (x.is_number()) {
        const double v = x.get<double>();
        return std::isfinite(v) ? std::optional(v) : std::nullopt;
    }
    static const QRegularExpression sayi_deseni(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    QString t = x.is_string() ? QString::fromStdString(x.get<std::string>()) : model::metin_bicimi(x);
    t = t.trimmed();
    t.remove(u' ');
    t.replace(u',', u'.');
    if (!sayi_deseni.match(t).hasMatch()) return std::nullopt;
    bool tamam = false;
    const double v = t.toDouble(&tamam);
    return tamam && std::isfinite(v) ? std::optional(v) : std::nullopt;
}

Ayarlar ayarlar(const Deger& girdi) {
    const Deger& ust = uye(girdi, "ayarlar");
    QStringList hatalar;
    Ayarlar a;
    for (const Ayar& r : AYARLAR()) {
        const Deger& d = uye(ust, r.anahtar);
        std::optional<double> v;
        if (d.is_null() || (d.is_string() && d.get<std::string>().empty()))
            v = r.varsayilan;
        else
            v = _sayi(d);
        if (!v || *v < r.en_az || *v > r.en_cok) {
            QString m = s(r.etiket) + QStringLiteral(": ") + sabit_metni(d) + s(" — ") + g(r.en_az) +
                        QStringLiteral(" ile ") + g(r.en_cok);
            if (*r.birim) m += u' ' + s(r.birim);
            m += s(" arasında olmalı");
            hatalar << m.replace(u'.', u',');
            continue;
        }
        a.emplace_back(r.anahtar, *v);
    }
    if (!hatalar.isEmpty()) hata(hatalar.join(QStringLiteral("; ")));
    return a;
}

double ayar(const Ayarlar& a, const char* anahtar) {
    for (const auto& [k, v] : a)
        if (k == anahtar) return v;
    return 0.0;
}

OlcuHaritasi olculer(const Proje& proje) {
    OlcuHaritasi h;
    for (const auto& [bmk, tur] : pnomatik::silindirler(proje, true)) {
        const pnomatik::Olculer o = pnomatik::olculer(proje, bmk);
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(tur);
        h.emplace_back(bmk, SilindirOlcusu{o.cap, o.mil_capi, o.strok, t && t->hava == u"cift"});
    }
    return h;
}

Sonuc hesapla(const Deger& girdi, const OlcuHaritasi& olc) {
    Sonuc r;
    r.ayarlar = ayarlar(girdi);
    const auto A = [&](const char* k) { return ayar(r.ayarlar, k); };
    const Deger& plan = uye(girdi, "adimlar");
    if (!plan.is_array() || plan.empty()) hata(s("Hareket planında adım yok (silindir, yön, süre, kuvvet)"));
    QStringList hatalar;
    int no = 0;
    for (const Deger& adim : plan) {
        ++no;
        const QString n = QString::number(no);
        const Deger& b = uye(adim, "bmk");
        const QString bmk = b.is_string() ? QString::fromStdString(b.get<std::string>()) : QString();
        const QString yon = uye(adim, "yon").is_string() ? QString::fromStdString(uye(adim, "yon").get<std::string>()) : QString();
        const std::optional<double> t = _sayi(uye(adim, "sure")), F = _sayi(uye(adim, "kuvvet"));
        const SilindirOlcusu* o = nullptr;
        for (const auto& [k, v] : olc)
            if (k == bmk) o = &v;
        if (!o) {
            hatalar << n + s(". adım: '") + bmk + s("' hidrolik silindir değil (pompalı sayfada değil)");
            continue;
        }
        const QString yer = n + s(". adım ") + bmk;
        if (!o->cap || !o->strok) {
            hatalar << yer + s(": silindir çapı / strok yok (katalogdan seçin ya da özelliklerde girin)");
            continue;
        }
        // A bore or stroke of zero, below zero or not finite (also from a
        // catalogue record) can be sized no more than a missing one.
        const double d_mil = o->mil_capi.value_or(0.0);
        if (!std::isfinite(*o->cap) || !std::isfinite(*o->strok) || *o->cap <= 0 || *o->strok <= 0 ||
            !std::isfinite(d_mil) || d_mil < 0) {
            hatalar << yer + s(": silindir çapı ve strok sıfırdan büyük, mil çapı sıfır ya da büyük olmalı (çap ") +
                           sayi(*o->cap) + s(", mil ") + sayi(d_mil) + s(", strok ") + sayi(*o->strok) + s(" mm)");
            continue;
        }
        if (yon != u"ileri" && yon != u"geri") {
            hatalar << yer + s(": yön 'ileri' ya da 'geri' olmalı");
            continue;
        }
        if (yon == u"geri" && !o->cift) {
            hatalar << yer + s(": tek etkili silindirde hidrolik geri adım yok (yay dönüşlü)");
            continue;
        }
        if (!t || *t <= 0 || !F || *F < 0) {
            hatalar << yer + s(": süre (> 0 s) ve kuvvet (≥ 0 kN) girin");
            continue;
        }
        const double D = *o->cap, d = d_mil, st = *o->strok;
        const double Ap = std::numbers::pi * D * D / 4, Ah = std::numbers::pi * (D * D - d * d) / 4;
        AdimSonucu a;
        a.no = no;
        a.bmk = bmk;
        a.yon = yon;
        a.A_e = yon == u"ileri" ? Ap : Ah;
        a.A_d = yon == u"ileri" ? Ah : Ap;
        if (a.A_e <= 0) {
            hatalar << yer + s(": etkin alan sıfır (mil çapı = çap)");
            continue;
        }
        a.sure_istenen = *t;
        a.kuvvet = *F;
        a.strok = st;
        a.Q = a.A_e * st / *t * 60 / 1e6;
        a.p = *F * 1000 / a.A_e * 10 * (1 + A("kayip_payi") / 100);
        if (!std::isfinite(a.Q) || !std::isfinite(a.p)) {
            hatalar << yer + s(": süre ya da kuvvet hesaplanamayacak kadar aşırı (süre ") + g(*t).replace(u'.', u',') +
                           s(" s, kuvvet ") + g(*F).replace(u'.', u',') + s(" kN)");
            continue;
        }
        r.adimlar.push_back(a);
    }
    if (!hatalar.isEmpty()) hata(hatalar.join(QStringLiteral("; ")));
    double Qp = 0, pmax = 0;
    for (const AdimSonucu& a : r.adimlar) {
        Qp = std::max(Qp, a.Q);
        pmax = std::max(pmax, a.p);
    }
    // Without any flow there is no piston speed, no time and no tank to size.
    if (!(Qp > 0)) hata(s("Hareket planında debi yok: en az bir adımın stroku ve süresi sıfırdan büyük olmalı"));
    r.pompa_debisi = Qp;
    r.basinc_maks = pmax;
    r.emniyet_ayari = pmax * (1 + A("emniyet_payi") / 100);
    const double eta = (A("eta_hm") / 100) * (A("eta_v") / 100);
    std::vector<std::pair<double, double>> evreler;
    for (AdimSonucu& a : r.adimlar) {
        const double v = Qp / 60 * 1e6 / a.A_e;
        a.sure = a.strok / v;
        a.Q_donus = a.A_d * v * 60 / 1e6;
        a.guc = a.p * 1e5 * (Qp / 60000) / eta / 1000;
        r.donus_maks = std::max(r.donus_maks, a.Q_donus);
        r.faydali_is += a.kuvvet * 1000 * a.strok / 1000;
        evreler.emplace_back(a.guc, a.sure);
    }
    const double tb = std::max(0.0, _sayi(uye(girdi, "bekleme")).value_or(0.0));
    const bool bosaltma = A("bosaltma") >= 0.5;
    const double pb = bosaltma ? A("bekleme_basinci") : r.emniyet_ayari;
    r.bekleme_gucu = tb > 0 ? pb * 1e5 * (Qp / 60000) / eta / 1000 : 0.0;
    if (tb > 0) evreler.emplace_back(r.bekleme_gucu, tb);
    double T = 0, kare = 0, E = 0;
    for (const auto& [gc, t] : evreler) {
        T += t;
        kare += gc * gc * t;
        E += gc * t * 1000;
        r.guc_tepe = std::max(r.guc_tepe, gc);
    }
    r.cevrim = T;
    r.guc_rms = std::sqrt(kare / T);
    r.kayip_ortalama = std::max(0.0, (E - r.faydali_is) / T);
    r.tank = A("tank_katsayisi") * Qp;
    const double At = 6 * std::pow(r.tank / 1000, 2.0 / 3.0);
    r.tank_atimi = A("k_tank") * At * A("dT");
    r.sogutucu = std::max(0.0, r.kayip_ortalama - r.tank_atimi);
    const auto cap_mm = [](double Q, double hiz) { return std::sqrt(4 * Q / 60000 / hiz / std::numbers::pi) * 1000; };
    r.hat = {cap_mm(Qp, A("v_emme")), cap_mm(Qp, A("v_basinc")), cap_mm(std::max(r.donus_maks, Qp), A("v_donus"))};
    // No figure of the result may be infinite or not-a-number.
    bool sonlu = std::isfinite(r.faydali_is) && std::isfinite(r.cevrim) && std::isfinite(r.guc_rms) &&
                 std::isfinite(r.kayip_ortalama) && std::isfinite(r.tank_atimi) && std::isfinite(r.hat.donus);
    for (const AdimSonucu& a : r.adimlar)
        sonlu = sonlu && std::isfinite(a.sure) && std::isfinite(a.Q_donus) && std::isfinite(a.guc);
    if (!sonlu)
        hata(s("Hareket planı sonlu bir sonuç vermiyor: süreleri, kuvvetleri, silindir ölçülerini ve bekleme "
               "süresini (") + g(tb).replace(u'.', u',') + s(" s) denetleyin"));
    if (r.donus_maks > Qp * 1.001)
        r.uyarilar << s("Dönüş debisi pompa debisinden büyük (") + sayi(r.donus_maks, 1) + s(" > ") + sayi(Qp, 1) +
                          s(" L/dk): dönüş hattı ve filtre bu debiyle seçilmeli");
    if (tb > 0 && !bosaltma)
        r.uyarilar << s("Beklemede boşaltma yok: pompa emniyet valfinden basıyor, ") + sayi(r.bekleme_gucu, 2) +
                          s(" kW ısıya dönüşüyor — tandem orta konumlu valf ya da boşaltma valfi önerilir");
    if (r.kayip_ortalama > r.tank_atimi)
        r.uyarilar << s("Tank ısıyı atamıyor: soğutucu ~") + sayi((r.kayip_ortalama - r.tank_atimi) / 1000, 2) +
                          s(" kW");
    return r;
}

double pompa_hacmi(double Qp, double n, double eta_v) { return Qp * 1000 / (n * eta_v); }

QStringList uniteler(const Proje& proje) {
    std::vector<std::string> l;
    if (proje.cihazlar.is_object())
        for (const auto& [bmk, kayit] : proje.cihazlar.items()) {
            const Deger& h = uye(kayit, "hidrolik");
            if (!h.is_null() && !h.empty()) l.push_back(bmk);
        }
    std::sort(l.begin(), l.end());
    QStringList r;
    for (const std::string& b : l) r << QString::fromStdString(b);
    return r;
}

std::optional<Sonuc> proje_hesabi(const Proje& proje, const QString& pompa_bmk) {
    const Deger& girdi = uye(uye(proje.cihazlar, pompa_bmk.toUtf8().constData()), "hidrolik");
    if (girdi.is_null() || girdi.empty()) return std::nullopt;
    return proje_hesabi(proje.cihazlar, olculer(proje), pompa_bmk);
}

std::optional<Sonuc> proje_hesabi(const Deger& cihazlar, const OlcuHaritasi& olc, const QString& pompa_bmk) {
    const Deger& girdi = uye(uye(cihazlar, pompa_bmk.toUtf8().constData()), "hidrolik");
    if (girdi.is_null() || girdi.empty()) return std::nullopt;
    Sonuc r = hesapla(girdi, olc);
    Motor m;
    const Deger& pm = uye(girdi, "pompa_motoru");
    m.bmk = (pm.is_string() ? QString::fromStdString(pm.get<std::string>()) : QString()).trimmed();
    static const Deger yok;
    const Deger& kayit = m.bmk.isEmpty() ? yok : uye(cihazlar, m.bmk.toUtf8().constData());
    static const Deger bos = Deger::object();
    const Deger& degerler = listeler::ic::metin(kayit, "tur") == u"asenkron_motor" ? uye(kayit, "degerler") : bos;
    m.P_anma = _sayi(uye(degerler, "P_anma"));
    m.n_anma = _sayi(uye(degerler, "n_anma"));
    if (m.bmk.isEmpty()) {
        m.denetimler.push_back({QStringLiteral("deger_yok"), s("pompa motoru seçilmedi")});
    } else if (!m.P_anma) {
        m.denetimler.push_back({QStringLiteral("deger_yok"), m.bmk + s(": katalogda asenkron motor anma gücü yok")});
    } else {
        const double P = *m.P_anma, L = TEPE_KATSAYISI * P;
        m.denetimler.push_back({r.guc_rms <= P ? QStringLiteral("uygun") : QStringLiteral("asildi"),
                                s("RMS güç ") + sayi(r.guc_rms) + s(" kW, anma ") + sayi(P) + s(" kW")});
        m.denetimler.push_back({r.guc_tepe <= L ? QStringLiteral("uygun") : QStringLiteral("asildi"),
                                s("tepe güç ") + sayi(r.guc_tepe) + s(" kW, sınır ") + sayi(L) + s(" kW")});
    }
    if (m.n_anma && *m.n_anma != 0) m.pompa_hacmi = pompa_hacmi(r.pompa_debisi, *m.n_anma, ayar(r.ayarlar, "eta_v") / 100);
    r.motor = std::move(m);
    return r;
}

listeler::Liste liste(const Proje& proje) {
    listeler::Liste l;
    l.baslik = LISTE_BASLIK();
    for (const QString& b : uniteler(proje)) {
        std::optional<Sonuc> r;
        try {
            r = proje_hesabi(proje, b);
        } catch (const HidrolikHatasi& e) {
            l.satirlar.push_back({b, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                  s("Girdi hatası: ") + QString::fromStdString(e.mesaj())});
            continue;
        }
        if (!r) continue;
        for (const AdimSonucu& a : r->adimlar)
            l.satirlar.push_back({b, QString::number(a.no), a.bmk, a.yon, sayi(a.p, 1), sayi(a.Q, 1), sayi(a.sure, 2),
                                  sayi(a.guc, 2),
                                  s("istenen ") + sayi(a.sure_istenen, 2) + s(" s; dönüş ") + sayi(a.Q_donus, 1) +
                                      s(" L/dk")});
        QStringList not_;
        QString pompa = s("pompa ") + sayi(r->pompa_debisi, 1) + s(" L/dk");
        if (r->motor->pompa_hacmi && *r->motor->pompa_hacmi != 0)
            pompa += s(" (") + sayi(*r->motor->pompa_hacmi, 1) + s(" cm³/dev)");
        not_ << pompa << s("emniyet ") + sayi(r->emniyet_ayari, 0) + s(" bar")
             << s("güç RMS ") + sayi(r->guc_rms) + s(" / tepe ") + sayi(r->guc_tepe) + s(" kW")
             << s("tank ") + sayi(r->tank, 0) + s(" L")
             << s("hat emme / basınç / dönüş Ø") + sayi(r->hat.emme, 1) + s(" / ") + sayi(r->hat.basinc, 1) + s(" / ") +
                    sayi(r->hat.donus, 1) + s(" mm")
             << (r->sogutucu > 0 ? s("soğutucu ") + sayi(r->sogutucu / 1000) + s(" kW") : s("soğutucu gerekmez"));
        for (const MotorDenetimi& d : r->motor->denetimler)
            if (d.durum != u"uygun") not_ << d.metin;
        not_ << r->uyarilar;
        l.satirlar.push_back({b, s("Özet"), r->motor->bmk, QString(), sayi(r->basinc_maks, 1), sayi(r->pompa_debisi, 1),
                              sayi(r->cevrim, 2), sayi(r->guc_rms, 2), not_.join(QStringLiteral("; "))});
    }
    return l;
}

ag::Bulgular denetim(const Proje& proje) {
    ag::Bulgular l;
    for (const QString& b : uniteler(proje)) {
        std::optional<Sonuc> r;
        try {
            r = proje_hesabi(proje, b);
        } catch (const HidrolikHatasi& e) {
            l.push_back({s(ag::UYARI), s("Hidrolik ünite ") + b + s(": girdi hatası — ") + QString::fromStdString(e.mesaj())});
            continue;
        }
        if (!r) continue;
        for (const MotorDenetimi& d : r->motor->denetimler)
            if (d.durum == u"asildi") l.push_back({s(ag::UYARI), s("Hidrolik ünite ") + b + s(": pompa motoru aşıldı — ") + d.metin});
        for (const QString& u : r->uyarilar) l.push_back({s(ag::BILGI), s("Hidrolik ünite ") + b + s(": ") + u});
    }
    return l;
}

namespace {
const ag::DenetimKaydi hidrolik_kaydi{{QStringLiteral("Hidrolik"), ag::sira::HIDROLIK,
                                       [](const Proje& p) { return denetim(p); }, ag::DenetimKosulu::Hidrolik}};
}  // namespace

}  // namespace dv::hidrolik
