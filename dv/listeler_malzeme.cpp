// Purchase items of drives (reducers and transmission-stage parts) and the
// parts list.
#include "dv/listeler.h"

#include "dv/listeler_ic.h"
#include "dv/metraj.h"

#include "tesmar_ortak/hesap/kayis.h"
#include "tesmar_ortak/hesap/zincir.h"
#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <QRegularExpression>

#include <charconv>

namespace dv::listeler {

using namespace ic;
namespace hesap = tesmar_ortak::hesap;

// ---- Number texts ----------------------------------------------------------------------------

std::optional<double> _oran(const model::Deger& x) {
    if (x.is_null() || x.is_boolean()) return std::nullopt;
    QString m = x.is_string() ? QString::fromStdString(x.get_ref<const std::string&>()) : model::metin_bicimi(x);
    m = tesmar_ortak::qt::metin::kirp(m).replace(u',', u'.');
    // Ordinary decimal forms only: no infinity, not-a-number or digit groups.
    static const QRegularExpression bicim(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!bicim.match(m).hasMatch()) return std::nullopt;
    const std::string s = m.toStdString();
    double d = 0;
    const char* bas = s.data() + (s[0] == '+' ? 1 : 0);
    const auto r = std::from_chars(bas, s.data() + s.size(), d);
    if (r.ec != std::errc() || !std::isfinite(d)) return std::nullopt;
    return d;
}

QString _g(double x) {
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x, 6)));
}

QString oran_metni(std::optional<double> oran) { return oran ? _g(*oran) : QStringLiteral("?"); }

QString _metre(double m) {
    return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::sabit(m, 1)));
}

// ---- Drive purchase items --------------------------------------------------------------------

QString KADEME_NOTLARI(const QString& tur) {
    if (tur == u"v_kayis" || tur == u"triger") return QStringLiteral("kayış (tahrik kademesi)");
    if (tur == u"disli") return QStringLiteral("dişli (tahrik kademesi)");
    if (tur == u"zincir") return QStringLiteral("zincir (tahrik kademesi)");
    return {};
}

namespace {

bool dolu(const model::Deger& d) {
    if (d.is_null()) return false;
    if (d.is_object() || d.is_array() || d.is_string()) return !d.empty() && !(d.is_string() && d.get_ref<const std::string&>().empty());
    return true;
}

QString kirpik(const model::Deger& kayit, const char* a) { return tesmar_ortak::qt::metin::kirp(metin(kayit, a)); }

// Designation and record of every device, in Turkish natural order of the designations.
std::vector<std::pair<QString, const model::Deger*>> cihaz_sirasi(const model::Proje& proje) {
    std::vector<std::pair<QString, const model::Deger*>> l;
    if (!proje.cihazlar.is_object()) return l;
    for (const auto& [bmk, c] : proje.cihazlar.items()) l.emplace_back(QString::fromStdString(bmk), &c);
    sirala(l, [](const auto& e) { return tr_anahtar(e.first); });
    return l;
}

}  // namespace

std::vector<ReduktorKalemi> reduktor_kalemleri(const model::Proje& proje) {
    std::vector<ReduktorKalemi> l;
    for (const auto& [bmk, c] : cihaz_sirasi(proje)) {
        const model::Deger& tahrik = uye(*c, "tahrik");
        if (!dolu(tahrik) || !tahrik.is_object()) continue;
        const model::Deger& kayit = uye(tahrik, "reduktor_kaydi");
        if (dolu(kayit) && kayit.is_object()) {
            const model::Deger& d = uye(kayit, "degerler");
            l.push_back({bmk, kirpik(kayit, "uretici"), kirpik(kayit, "siparis_no"), kirpik(kayit, "tanim"),
                         _oran(uye(d, "oran")), true, d.is_object() ? d : model::Deger::object()});
            continue;
        }
        if (model::dogru_mu(uye(tahrik, "reduktor_dahil"))) continue;
        const std::optional<double> oran = _oran(uye(uye(tahrik, "degerler"), "oran"));
        if (oran && *oran > 1) l.push_back({bmk, {}, {}, {}, oran, false, model::Deger::object()});
    }
    return l;
}

std::vector<KademeKalemi> kademe_kalemleri(const model::Proje& proje) {
    std::vector<KademeKalemi> l;
    for (const auto& [bmk, c] : cihaz_sirasi(proje)) {
        const model::Deger& tahrik = uye(*c, "tahrik");
        const model::Deger& kademe = uye(*c, "kademe_kapasite");
        if (!dolu(tahrik) || !kademe.is_object()) continue;
        const QString tur = metin(kademe, "tur");
        const QString not_ = KADEME_NOTLARI(tur);
        if (!uye(kademe, "tur").is_string() || not_.isEmpty()) continue;
        const model::Deger& d = uye(kademe, "degerler");
        const QString uretici = kirpik(d, "uretici");
        auto deger = [&](const char* a) { return _oran(uye(d, a)); };
        auto verildi = [](const std::optional<double>& v) { return v && *v != 0; };
        auto ekle = [&](const QString& tanim, const char* siparis, std::optional<std::int64_t> miktar,
                        QStringList eksik) {
            l.push_back({bmk, tur, tanim, uretici, kirpik(d, siparis), miktar, std::move(eksik), not_});
        };
        auto sag_kirp = [](QString s) {
            while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
            return s;
        };
        if (tur == u"v_kayis") {
            QStringList eksik;
            std::optional<double> L = deger("L");
            if (!L) {
                const auto d1 = deger("d1"), d2 = deger("d2"), C = deger("C");
                if (verildi(d1) && verildi(d2) && verildi(C)) {
                    try {
                        L = tesmar_ortak::sayi::yuvarla(hesap::kayis::boy(*d1, *d2, *C));
                        eksik << QStringLiteral("boy eksen aralığından, standart boyu girin");
                    } catch (const hesap::temel::GirdiHatasi&) {
                    }
                }
            }
            if (!L) eksik << QStringLiteral("kayış boyu yok");
            const auto z = deger("z");
            if (!z) eksik << QStringLiteral("kayış sayısı girilmedi");
            QString ad = sag_kirp(QStringLiteral("V kayış ") + kirpik(d, "kesit"));
            if (verildi(L)) ad += QStringLiteral(" Ld ") + _g(*L);
            std::optional<std::int64_t> miktar;
            if (verildi(z)) miktar = std::int64_t(std::trunc(*z));
            ekle(ad, "siparis_no", miktar, eksik);
        } else if (tur == u"triger") {
            const auto zb = deger("zb"), genislik = deger("genislik");
            QStringList eksik;
            if (!zb) eksik << QStringLiteral("kayışın diş sayısı girilmedi");
            if (!genislik) eksik << QStringLiteral("genişlik girilmedi");
            QString ad = sag_kirp(QStringLiteral("Triger kayış ") + kirpik(d, "adim"));
            if (verildi(zb)) ad += QStringLiteral(", ") + _g(*zb) + QStringLiteral(" diş");
            if (verildi(genislik)) ad += QStringLiteral(", genişlik ") + _g(*genislik) + QStringLiteral(" mm");
            ekle(ad, "siparis_no", 1, eksik);
        } else if (tur == u"zincir") {
            const QString no = kirpik(d, "zincir_no");
            const auto sira_ = deger("sira");
            const std::int64_t sira = verildi(sira_) ? std::int64_t(std::trunc(*sira_)) : 1;
            QStringList eksik;
            if (no.isEmpty()) eksik << QStringLiteral("zincir seçilmedi");
            std::optional<double> X = deger("X");
            if (!X) {
                const auto z1 = deger("z1"), z2 = deger("z2"), C = deger("C");
                if (verildi(z1) && verildi(z2) && verildi(C) && !no.isEmpty()) {
                    try {
                        const hesap::temel::Sonuc s = hesap::zincir::zincir(
                            {{"P", 1.0}, {"n1", 1.0}, {"z1", *z1}, {"z2", *z2}, {"zincir_no", no.toStdString()},
                             {"sira", static_cast<long long>(sira)}, {"C", *C}});
                        X = s.sayi("X_oneri");
                        eksik << QStringLiteral("bakla sayısı eksen aralığından, bakla sayısını girin");
                    } catch (const hesap::temel::GirdiHatasi&) {
                    }
                }
            }
            if (!X) eksik << QStringLiteral("bakla sayısı yok");
            QString ad = no.isEmpty() ? QStringLiteral("Makaralı zincir")
                                      : QStringLiteral("Makaralı zincir ") + no + u'-' + QString::number(sira);
            ad += QStringLiteral(" (ISO 606)");
            if (verildi(X)) ad += QStringLiteral(", ") + _g(*X) + QStringLiteral(" bakla");
            ekle(ad, "siparis_no", 1, eksik);
        } else {  // disli
            const auto mn = deger("mn"), beta = deger("beta");
            for (int j : {1, 2}) {
                const auto z = deger(j == 1 ? "z1" : "z2");
                QString ad = QStringLiteral("Dişli m ") + (verildi(mn) ? _g(*mn) : QStringLiteral("?")) +
                             QStringLiteral(", z ") + (verildi(z) ? _g(*z) : QStringLiteral("?"));
                if (verildi(beta)) ad += QStringLiteral(", helis ") + _g(*beta) + QStringLiteral("°");
                ad += j == 1 ? QStringLiteral(" (pinyon)") : QStringLiteral(" (çark)");
                ekle(ad, j == 1 ? "siparis_no1" : "siparis_no2", 1, {});
            }
        }
    }
    return l;
}

// ---- Parts list -------------------------------------------------------------------------------

namespace {

// Groups by a key of texts, in order of their first item.
template <class Ek>
struct Gruplar {
    struct Grup {
        QStringList anahtar;
        QStringList bmkler;
        Ek ek{};
    };
    std::vector<Grup> sira;
    QHash<QString, std::size_t> dizin;
    Grup& al(const QStringList& anahtar) {
        const QString k = anahtar.join(QChar(0x1F));
        auto i = dizin.find(k);
        if (i == dizin.end()) {
            i = dizin.insert(k, sira.size());
            sira.push_back({anahtar, {}, {}});
        }
        return sira[*i];
    }
    void ada_gore_sirala() {
        sirala(sira, [](const Grup& g) { return tr_anahtar(g.anahtar[0]); });
    }
};

struct Bos {};

// Running quantity of a stage group; none once an item without one came.
struct Adet {
    std::optional<std::int64_t> n = 0;
};

QString bmk_metni(QStringList l, bool tekil = false) {
    if (tekil) l.removeDuplicates();
    return tr_sirala(l).join(u' ');
}

}  // namespace

Liste malzeme_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Miktar"),     QStringLiteral("Birim"),   QStringLiteral("Malzeme"),
                QStringLiteral("Üretici"),    QStringLiteral("Sipariş no"), QStringLiteral("Tanıtma"),
                QStringLiteral("Not")};
    const QString adet = QStringLiteral("adet");

    // Devices with a material.
    Gruplar<Bos> cihazlar;
    if (proje.cihazlar.is_object())
        for (const auto& [bmk, c] : proje.cihazlar.items()) {
            const QString malzeme = metin(c, "malzeme");
            if (malzeme.isEmpty()) continue;
            cihazlar.al({malzeme, metin(c, "uretici"), metin(c, "siparis_no")}).bmkler << QString::fromStdString(bmk);
        }
    cihazlar.ada_gore_sirala();
    for (const auto& g : cihazlar.sira)
        l.satirlar.push_back(Satir{std::int64_t(g.bmkler.size()), adet, g.anahtar[0], g.anahtar[1], g.anahtar[2],
                                   bmk_metni(g.bmkler), QString()});

    // Reducers.
    Gruplar<Bos> reduktorler;
    for (const ReduktorKalemi& r : reduktor_kalemleri(proje)) {
        QStringList k;
        if (r.kayitli) {
            const QString ad = r.tanim.isEmpty() ? QStringLiteral("Redüktör i = ") + oran_metni(r.oran) : r.tanim;
            k = {ad, r.uretici, r.siparis_no, QStringLiteral("redüktör (tahrik)")};
        } else {
            k = {QStringLiteral("Redüktör i = ") + oran_metni(r.oran) + QStringLiteral(" (sipariş no yok)"), QString(),
                 QString(), QStringLiteral("redüktör (tahrik); katalogdan seçilmedi")};
        }
        reduktorler.al(k).bmkler << r.bmk;
    }
    reduktorler.ada_gore_sirala();
    for (const auto& g : reduktorler.sira)
        l.satirlar.push_back(Satir{std::int64_t(g.bmkler.size()), adet, g.anahtar[0], g.anahtar[1], g.anahtar[2],
                                   bmk_metni(g.bmkler), g.anahtar[3]});

    // Transmission-stage parts.
    Gruplar<Adet> kademeler;
    for (const KademeKalemi& k : kademe_kalemleri(proje)) {
        const QString ad = k.siparis_no.isEmpty() ? k.tanim + QStringLiteral(" (sipariş no yok)") : k.tanim;
        const QString not_ = (QStringList{k.not_} + k.eksik).join(QStringLiteral("; "));
        auto& g = kademeler.al({ad, k.uretici, k.siparis_no, not_});
        if (g.ek.n && k.miktar) *g.ek.n += *k.miktar;
        else g.ek.n.reset();
        g.bmkler << k.bmk;
    }
    kademeler.ada_gore_sirala();
    for (const auto& g : kademeler.sira)
        l.satirlar.push_back(Satir{g.ek.n ? Hucre(*g.ek.n) : Hucre(QString()), adet, g.anahtar[0], g.anahtar[1],
                                   g.anahtar[2], bmk_metni(g.bmkler, true), g.anahtar[3]});

    // Multi-core cables and single-core wires: their metres come from the
    // length take-off, which this version does not have yet; the cables are
    // listed with the lengths entered on them.
    const model::Deger metraj = metraj::ozet(proje);
    const model::Deger& kablo_ozeti = uye(metraj, "kablolar");
    Gruplar<Bos> kablolar;
    if (proje.kablolar.is_object())
        for (const auto& [bmk, k] : proje.kablolar.items()) {
            QString tanim = metin(k, "malzeme");
            if (tanim.isEmpty()) {
                const QString kesit = metin(k, "kesit");
                const QString damar = QString::number(tam(uye(k, "damar")));
                QStringList parca;
                if (!metin(k, "tip").isEmpty()) parca << metin(k, "tip");
                parca << (kesit.isEmpty() ? damar + QStringLiteral(" damar") : damar + QStringLiteral("×") + kesit);
                tanim = parca.join(u' ');
            }
            const QString siparis = metin(k, "siparis_no");
            if (siparis.isEmpty()) tanim += QStringLiteral(" (malzeme atanmadı)");
            kablolar.al({tanim, metin(k, "uretici"), siparis}).bmkler << QString::fromStdString(bmk);
        }
    kablolar.ada_gore_sirala();
    for (const auto& g : kablolar.sira) {
        double toplam = 0;
        QStringList uzunluksuz;
        for (const QString& b : g.bmkler) {
            const model::Deger& e = uye(kablo_ozeti, b.toUtf8().constData());
            if (uye(e, "toplam").is_number()) toplam += uye(e, "toplam").get<double>();
            if (!uye(e, "uzunluk").is_number()) uzunluksuz << b;
        }
        l.satirlar.push_back(Satir{_metre(toplam), QStringLiteral("m"), g.anahtar[0], g.anahtar[1], g.anahtar[2],
                                   bmk_metni(g.bmkler),
                                   uzunluksuz.isEmpty() ? QString()
                                                        : QStringLiteral("uzunluk yok: ") + bmk_metni(uzunluksuz)});
    }

    // Wires, then hoses, one row per combination of the take-off.
    std::vector<std::pair<QString, const model::Deger*>> teller;
    if (const model::Deger& t = uye(metraj, "teller"); t.is_object())
        for (const auto& [k, e] : t.items()) teller.emplace_back(QString::fromStdString(k), &e);
    sirala(teller, [](const auto& e) {
        return std::pair{metin(*e.second, "tur") == u"hortum", tr_anahtar(metin(*e.second, "etiket"))};
    });
    for (const auto& [anahtar, e] : teller) {
        const model::Deger& kayit = uye(proje.tel_malzemesi, anahtar.toUtf8().constData());
        const bool atanmis = kayit.is_object() && !kayit.empty();
        auto sayi = [&](const char* a) { return uye(*e, a).is_number() ? uye(*e, a).get<double>() : 0.0; };
        QStringList notlar;
        if (sayi("kestirim") != 0) notlar << QStringLiteral("kestirim ") + _metre(sayi("kestirim")) + QStringLiteral(" m");
        if (sayi("girilen") != 0) notlar << QStringLiteral("girilen ") + _metre(sayi("girilen")) + QStringLiteral(" m");
        if (tam(uye(*e, "eksik")) != 0)
            notlar << QStringLiteral("uzunluk yok: ") + QString::number(tam(uye(*e, "eksik"))) + QStringLiteral(" bağlantı");
        const QString etiket = metin(*e, "etiket");
        QString malzeme = etiket + QStringLiteral(" (malzeme atanmadı)");
        if (atanmis) malzeme = metin(kayit, "tanim").isEmpty() ? metin(kayit, "siparis_no") : metin(kayit, "tanim");
        l.satirlar.push_back(Satir{_metre(sayi("toplam")), QStringLiteral("m"), malzeme,
                                   atanmis ? metin(kayit, "uretici") : QString(),
                                   atanmis ? metin(kayit, "siparis_no") : QString(), etiket,
                                   notlar.join(QStringLiteral("; "))});
    }
    return l;
}

}  // namespace dv::listeler
