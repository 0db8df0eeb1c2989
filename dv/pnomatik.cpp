#include "dv/pnomatik.h"

#include "dv/listeler_ic.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dv::pnomatik {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A stored number (integer or real; never a truth value or a text).
std::optional<double> sayi_degeri(const Deger& kayit, const char* anahtar) {
    const Deger& d = listeler::ic::uye(kayit, anahtar);
    if (d.is_number()) return d.get<double>();
    return std::nullopt;
}

}  // namespace

QString sayi(double x, int basamak) {
    QString t = QString::fromStdString(tesmar_ortak::sayi::sabit(x, basamak));
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    if (t == u"-0") t = QStringLiteral("0");
    return t.replace(u'.', u',');
}

std::set<std::int64_t> hidrolik_sayfalari(const Proje& proje) {
    std::set<std::int64_t> l;
    for (const auto& [kimlik, sembol] : proje.semboller)
        if (const semboller::Sembol* t = listeler::ic::tanim(sembol); t && t->grup == u"Hidrolik")
            l.insert(listeler::ic::tam(listeler::ic::uye(sembol, "sayfa")));
    return l;
}

std::vector<std::pair<QString, QString>> silindirler(const Proje& proje, bool hidrolik) {
    const std::set<std::int64_t> hs = hidrolik_sayfalari(proje);
    struct Oge {
        std::int64_t sayfa;
        double x, y;
        const Deger* s;
    };
    std::vector<Oge> l;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        const Deger& x = listeler::ic::uye(sembol, "x");
        const Deger& y = listeler::ic::uye(sembol, "y");
        l.push_back({listeler::ic::tam(listeler::ic::uye(sembol, "sayfa")), x.is_number() ? x.get<double>() : 0.0,
                     y.is_number() ? y.get<double>() : 0.0, &sembol});
    }
    std::stable_sort(l.begin(), l.end(), [](const Oge& a, const Oge& b) {
        return std::tie(a.sayfa, a.x, a.y) < std::tie(b.sayfa, b.x, b.y);
    });
    std::vector<std::pair<QString, QString>> r;
    QSet<QString> gorulen;
    for (const Oge& o : l) {
        if (hs.count(o.sayfa) != 0 != hidrolik) continue;
        const semboller::Sembol* t = listeler::ic::tanim(*o.s);
        if (!t || !t->hava || t->hava->isEmpty()) continue;
        const QString bmk = listeler::ic::metin(*o.s, "bmk");
        if (bmk.isEmpty() || gorulen.contains(bmk)) continue;
        gorulen.insert(bmk);
        r.emplace_back(bmk, listeler::ic::metin(*o.s, "tur"));
    }
    return r;
}

Olculer olculer(const Proje& proje, const QString& bmk) {
    const Deger& cihaz = listeler::ic::uye(proje.cihazlar, bmk.toUtf8().constData());
    const bool katalog = listeler::ic::metin(cihaz, "tur") == u"silindir";
    static const Deger bos = Deger::object();
    const Deger& kat = katalog ? listeler::ic::uye(cihaz, "degerler") : bos;
    const Deger& elle = listeler::ic::uye(cihaz, "hava");
    Olculer o;
    bool k = false, e = false;
    auto al = [&](const char* anahtar, std::optional<double>& hedef) {
        if (const auto v = sayi_degeri(kat, anahtar)) {
            hedef = v;
            k = true;
        } else if (const auto w = sayi_degeri(elle, anahtar)) {
            hedef = w;
            e = true;
        }
    };
    al("cap", o.cap);
    al("mil_capi", o.mil_capi);
    al("strok", o.strok);
    o.kaynak = k && e ? QStringLiteral("elle + katalog") : k ? QStringLiteral("katalog") : e ? QStringLiteral("elle") : QString();
    return o;
}

const QStringList& BASLIK() {
    static const QStringList l{s("Tanıtma"), s("Silindir"), s("Çap / mil × strok (mm)"), s("Basınç (bar)"),
                               s("Çevrim başına (Nl)"), s("Çevrim / dk"), s("Tüketim (Nl/dk)"), s("Not")};
    return l;
}

double cevrim_hacmi(double cap, double strok, double mil_capi, bool cift, double basinc) {
    const double a = std::numbers::pi * (cap / 10) * (cap / 10) / 4;
    const double ah = std::numbers::pi * ((cap / 10) * (cap / 10) - (mil_capi / 10) * (mil_capi / 10)) / 4;
    const double v = (cift ? a + ah : a) * strok / 10;
    return v * (basinc + P_ATM) / P_ATM / 1000;
}

HavaHesabi hesap(const Proje& proje) {
    HavaHesabi h;
    for (const auto& [bmk, tur] : silindirler(proje)) {
        TuketimSatiri r;
        r.bmk = bmk;
        r.tur = tur;
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(tur);
        r.cift = t && t->hava == u"cift";
        const Olculer o = olculer(proje, bmk);
        r.cap = o.cap;
        r.mil_capi = o.mil_capi;
        r.strok = o.strok;
        r.kaynak = o.kaynak;
        const Deger& hava = listeler::ic::uye(listeler::ic::uye(proje.cihazlar, bmk.toUtf8().constData()), "hava");
        const auto basinc = sayi_degeri(hava, "basinc");
        r.basinc = basinc && *basinc != 0 ? *basinc : BASINC_VARSAYILAN;
        r.basinc_girildi = hava.is_object() && hava.contains("basinc");
        if (!r.cap) r.eksik << s("çap");
        if (!r.strok) r.eksik << QStringLiteral("strok");
        if (r.cift && !r.mil_capi) {
            r.eksik_mil = true;
            r.mil_capi = 0.0;
        }
        if (r.eksik.isEmpty()) r.cevrim_hacmi = cevrim_hacmi(*r.cap, *r.strok, r.mil_capi.value_or(0.0), r.cift, r.basinc);
        r.cevrim_dk = sayi_degeri(hava, "cevrim_dk");
        if (r.cevrim_hacmi && r.cevrim_dk && *r.cevrim_dk != 0) r.tuketim = *r.cevrim_hacmi * *r.cevrim_dk;
        // Values too large for a finite figure never reach the list.
        if (r.cevrim_hacmi && !std::isfinite(*r.cevrim_hacmi)) r.cevrim_hacmi.reset();
        if (r.tuketim && !std::isfinite(*r.tuketim)) {
            r.tuketim.reset();
            r.sonsuz = true;
        }
        if (!r.cevrim_hacmi && r.eksik.isEmpty()) r.sonsuz = true;
        if (r.tuketim && *r.tuketim != 0) h.toplam += *r.tuketim;
        h.satirlar.push_back(std::move(r));
    }
    h.toplam_payli = h.toplam * (1 + KACAK_PAYI);
    return h;
}

listeler::Liste hava_listesi(const Proje& proje) {
    listeler::Liste l;
    l.baslik = BASLIK();
    const HavaHesabi h = hesap(proje);
    if (h.satirlar.empty()) return l;
    for (const TuketimSatiri& r : h.satirlar) {
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(r.tur);
        QString olcu;
        if (r.eksik.isEmpty()) {
            olcu = s("Ø") + sayi(*r.cap);
            if (r.cift && r.mil_capi && *r.mil_capi != 0) olcu += QStringLiteral(" / ") + sayi(*r.mil_capi);
            olcu += s(" × ") + sayi(*r.strok);
        }
        QStringList not_;
        if (!r.eksik.isEmpty())
            not_ << r.eksik.join(QStringLiteral(", ")) + s(" yok — katalogdan malzeme seçin ya da özelliklerde girin");
        if (r.eksik_mil) not_ << s("mil çapı yok (0 sayıldı, tüketim biraz fazla)");
        if (r.sonsuz) not_ << s("ölçüler ya da çevrim / dk hesaplanamayacak kadar büyük");
        if (r.cevrim_hacmi && (!r.cevrim_dk || *r.cevrim_dk == 0)) not_ << s("çevrim / dk girilmedi");
        if (!r.basinc_girildi) not_ << s("basınç varsayılan ") + sayi(BASINC_VARSAYILAN) + QStringLiteral(" bar");
        if (!r.kaynak.isEmpty()) not_ << s("ölçü: ") + r.kaynak;
        l.satirlar.push_back({r.bmk, t ? t->ad : r.tur, olcu, sayi(r.basinc),
                              r.cevrim_hacmi ? sayi(*r.cevrim_hacmi, 3) : QString(),
                              r.cevrim_dk && *r.cevrim_dk != 0 ? sayi(*r.cevrim_dk) : QString(),
                              r.tuketim && *r.tuketim != 0 ? sayi(*r.tuketim, 1) : QString(),
                              not_.join(QStringLiteral("; "))});
    }
    l.satirlar.push_back({QStringLiteral("Toplam"), QString(), QString(), QString(), QString(), QString(),
                          sayi(h.toplam_payli, 1),
                          s("kaçak payı %") + sayi(KACAK_PAYI * 100, 0) + s(" dahil (silindirler ") + sayi(h.toplam, 1) +
                              s(" Nl/dk); hortum ve silindir ölü hacmi dahil değil")});
    return l;
}

}  // namespace dv::pnomatik
