// PLC channels of the schematic and the I/O list.
#include "dv/listeler.h"

#include "dv/ag.h"
#include "dv/listeler_ic.h"
#include "dv/plc.h"

#include <QRegularExpression>

namespace dv::listeler {

using namespace ic;

namespace {

constexpr std::array<const char*, 4> KANALLAR{"I", "Q", "IW", "QW"};

int yon_sirasi(const QString& kanal) {
    for (std::size_t i = 0; i < KANALLAR.size(); ++i)
        if (kanal == QLatin1String(KANALLAR[i])) return int(i);
    return int(KANALLAR.size());
}

}  // namespace

QString GC_YONU(const QString& kanal) {
    switch (yon_sirasi(kanal)) {
    case 0: return QStringLiteral("giriş");
    case 1: return QStringLiteral("çıkış");
    case 2: return QStringLiteral("analog giriş");
    case 3: return QStringLiteral("analog çıkış");
    default: return {};
    }
}

QString iec_adresi(const QString& kanal, const QString& adres, const QString& duzen) {
    return plc::iec_adresi(kanal, adres, duzen).value_or(QString());
}

QHash<QString, QString> _islev_aciklamasi(const model::Proje& proje) {
    QHash<QString, QString> h;
    for (const auto& [kimlik, s] : proje.semboller) {
        const QString aciklama = metin(s, "aciklama");
        const semboller::Sembol* t = tanim(s);
        if (aciklama.isEmpty() || !t) continue;
        const QString bmk = metin(s, "bmk");
        for (const auto& [anahtar, uc] : t->uclar) h.insert(bmk + u':' + proje.uc_adi(s, anahtar), aciklama);
    }
    return h;
}

std::vector<Kanal> gc_kanallari(const model::Proje& proje) {
    std::vector<Kanal> l;
    std::vector<std::pair<const model::Deger*, const semboller::Sembol*>> kanallar;
    for (const auto& [kimlik, s] : proje.semboller)
        if (const semboller::Sembol* t = tanim(s); t && t->kanal && !t->kanal->isEmpty() && !t->uclar.empty())
            kanallar.emplace_back(&s, t);
    if (kanallar.empty()) return l;  // no nets needed
    const QHash<QString, QString> islev = _islev_aciklamasi(proje);
    const ag::NetListesi netler = ag::netler(proje, true);
    QHash<QString, const ag::Net*> net_of;
    for (const ag::NetPtr& n : netler)
        for (const QString& u : n->uclar) net_of.insert(u, n.get());
    for (const auto& [sp, t] : kanallar) {
        const model::Deger& s = *sp;
        const QString bmk = metin(s, "bmk");
        const QString adres = proje.uc_adi(s, t->uclar.begin()->first);
        QStringList diger;
        if (const ag::Net* n = net_of.value(bmk + u':' + adres)) {
            const QString kendi = bmk + u':';
            for (const QString& u : n->uclar)
                if (!u.startsWith(kendi)) diger << u;
        }
        diger = tr_sirala(diger);
        Kanal k{bmk, adres, *t->kanal, {}, {}, {}, proje.adres(s)};
        if (!diger.isEmpty()) {
            k.uc = diger.front();
            k.cihaz = k.uc.section(u':', 0, 0);
        }
        k.aciklama = islev.value(k.uc);
        if (k.uc.isEmpty() || k.aciklama.isEmpty())
            k.aciklama = metin(uye(proje.cihazlar, k.cihaz.toUtf8().constData()), "aciklama");
        l.push_back(std::move(k));
    }
    sirala(l, [](const Kanal& k) { return std::tuple{tr_anahtar(k.plc), yon_sirasi(k.kanal), tr_anahtar(k.adres)}; });
    return l;
}

Liste gc_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Adres"),   QStringLiteral("IEC adresi"), QStringLiteral("Yön"),
                QStringLiteral("Tanıtma"), QStringLiteral("Uç"),         QStringLiteral("Açıklama"),
                QStringLiteral("Sayfa.sütun"), QStringLiteral("PLC"),    QStringLiteral("Değişken")};
    const std::vector<Kanal> kanallar = gc_kanallari(proje);
    // Variable names of every PLC, by (PLC, address); a later variable wins.
    QHash<std::pair<QString, QString>, QString> adlar;
    QSet<QString> plcler;
    for (const Kanal& k : kanallar) {
        if (plcler.contains(k.plc)) continue;
        plcler.insert(k.plc);
        for (const plc::Degisken& d : plc::degiskenler(proje, k.plc, &kanallar)) adlar.insert({k.plc, d.adres}, d.ad);
    }
    for (const Kanal& k : kanallar)
        l.satirlar.push_back(Satir{k.adres, iec_adresi(k.kanal, k.adres, proje.plc_adres_duzeni), GC_YONU(k.kanal),
                                   k.cihaz, k.uc, k.aciklama, k.sayfa_sutun, k.plc, adlar.value({k.plc, k.adres})});
    return l;
}

}  // namespace dv::listeler
