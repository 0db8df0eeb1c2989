// The drive list: every device with a stored drive input, sized anew.
#include "dv/listeler.h"
#include "dv/tahrik.h"
#include "dv/tahrik_ic.h"

#include "tesmar_ortak/sayi.h"

namespace dv::listeler {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

using tahrik::ic::uye;
bool dolu(const model::Deger& d) { return tahrik::ic::dolu(&d); }

// The list's own words for the overall status.
QString durum_metni(const std::string& durum) {
    if (durum == "asildi") return QStringLiteral("Aşıldı");
    if (durum == "deger_yok") return QStringLiteral("Değer eksik");
    return QStringLiteral("Uygun");
}

}  // namespace

Liste tahrik_listesi(const model::Proje& proje) {
    Liste l{{QStringLiteral("Tanıtma"), QStringLiteral("Mekanizma"), QStringLiteral("Redüktör"),
             QStringLiteral("Kademe"), QStringLiteral("Motor RMS torku (Nm)"), QStringLiteral("Motor tepe torku (Nm)"),
             QStringLiteral("En büyük devir (d/d)"), QStringLiteral("Atalet oranı"), QStringLiteral("Sonuç"),
             QStringLiteral("Not")},
            {}};
    std::vector<std::pair<QString, const model::Deger*>> cihazlar;
    if (proje.cihazlar.is_object())
        for (const auto& [bmk, c] : proje.cihazlar.items()) {
            const model::Deger* t = uye(c, "tahrik");
            if (t && dolu(*t)) cihazlar.emplace_back(QString::fromStdString(bmk), t);
        }
    sirala(cihazlar, [](const auto& e) { return tr_anahtar(e.first); });
    for (const auto& [bmk, tahrik_] : cihazlar) {
        const model::Deger& girdi = *tahrik_;
        const model::Deger* m = uye(girdi, "mekanizma");
        const QString mekanizma =
            m && m->is_string() ? q(tahrik::ad_bul(tahrik::MEKANIZMALAR(), m->get<std::string>()))
                                : (m ? q(tahrik::literal(*m)) : QStringLiteral("None"));
        std::optional<tahrik::Sonuc> s;
        try {
            s = tahrik::proje_hesabi(proje, bmk);
        } catch (const tahrik::TahrikHatasi& e) {
            l.satirlar.push_back({bmk, mekanizma, QString(), QString(), QString(), QString(), QString(), QString(),
                                  QStringLiteral("Girdi hatası"), QString::fromUtf8(e.what())});
            continue;
        }
        if (!s) continue;
        QString reduktor = QStringLiteral("i = ") + tahrik::qmetin(s->reduktor.oran);
        const model::Deger* kayit = uye(girdi, "reduktor_kaydi");
        const bool kayitli = kayit && dolu(*kayit);
        if (kayitli)
            if (const model::Deger* sn = uye(*kayit, "siparis_no"); sn && dolu(*sn))
                reduktor += QStringLiteral(", ") + (sn->is_string() ? q(sn->get<std::string>()) : q(sn->dump()));
        if (const model::Deger* dh = uye(girdi, "reduktor_dahil"); !kayitli && dh && model::dogru_mu(*dh))
            reduktor += QStringLiteral(" (motora dahil)");
        if (s->kademe.oran != 1) reduktor += QStringLiteral(" × kademe ") + tahrik::qmetin(s->kademe.oran);
        QStringList notlar, asilan, eksik;
        for (const tahrik::Denetim& d : s->denetimler) {
            if (d.durum == "asildi") asilan << q(d.ad);
            else if (d.durum == "deger_yok") eksik << q(d.ad);
        }
        if (!asilan.isEmpty()) notlar << QStringLiteral("aşılan: ") + asilan.join(QStringLiteral(", "));
        if (!eksik.isEmpty()) notlar << QStringLiteral("değer yok: ") + eksik.join(QStringLiteral(", "));
        for (const std::string& u : s->uyarilar) notlar << q(u);
        const model::Deger birlesik = proje.tahrik_girdisi(bmk);
        const model::Deger* kk = uye(birlesik, "kademe_kapasite");
        const QString kademe = kk ? q(tahrik::kademe_ozeti(*s, *kk)) : QString();
        l.satirlar.push_back({bmk, mekanizma, reduktor, kademe, tahrik::qmetin(s->motor.tork_rms),
                              tahrik::qmetin(s->motor.tork_tepe),
                              q(tesmar_ortak::sayi::sabit(s->motor.devir_tepe, 0)),
                              tahrik::qmetin(s->atalet.oran_en_buyuk), durum_metni(tahrik::genel_durum(*s)),
                              notlar.join(QStringLiteral("; "))});
    }
    return l;
}

}  // namespace dv::listeler
