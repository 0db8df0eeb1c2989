// Panel list and door hole list, from the plate and door items of the panel
// and door modules.
#include "dv/listeler.h"

#include "dv/kapak.h"
#include "dv/listeler_ic.h"
#include "dv/pano.h"

#include "tesmar_ortak/sayi.h"

namespace dv::listeler {

using namespace ic;

namespace {

double sayi(const model::Deger& k, const char* a) {
    const model::Deger& d = uye(k, a);
    return d.is_number() ? d.get<double>() : 0.0;
}

QString carpi(std::initializer_list<double> l) {
    QStringList s;
    for (double d : l) s << pano::sayi_metni(d);
    return s.join(QStringLiteral(" × "));
}

}  // namespace

Liste pano_listesi(const model::Proje& proje) {
    using tesmar_ortak::sayi::yuvarla;
    Liste l;
    l.baslik = {QStringLiteral("Sayfa"),       QStringLiteral("Tür"),          QStringLiteral("Tanıtma"),
                QStringLiteral("Malzeme"),     QStringLiteral("Ölçü (mm)"),    QStringLiteral("Ölçü kaynağı"),
                QStringLiteral("Konum x, y (mm)")};
    for (const model::Deger& sayfa : proje.sayfalar) {
        if (model::metin_uyesi(sayfa, "tur") != pano::PANO) continue;
        const std::int64_t no = tam(uye(sayfa, "no"));
        std::vector<const model::Deger*> ogeler = pano::ogeler(proje, no);
        sirala(ogeler, [](const model::Deger* o) {
            const QString tur = metin(*o, "tur");
            const int sira = tur == u"cihaz" ? 0 : tur == u"ray" ? 1 : 2;
            return std::tuple{sira, tr_anahtar(metin(*o, "bmk")), -sayi(*o, "y"), sayi(*o, "x")};
        });
        double ray_m = 0, kanal_m = 0, kayip = 0;
        std::int64_t bilinmeyen = 0;
        for (const model::Deger* o : ogeler) {
            const QString konum = pano::sayi_metni(sayi(*o, "x")) + QStringLiteral(", ") + pano::sayi_metni(sayi(*o, "y"));
            const QString tur = metin(*o, "tur");
            if (tur == u"cihaz") {
                const QString bmk = metin(*o, "bmk");
                const auto olc = pano::cihaz_olcusu(proje, bmk);
                const bool klemens = olc && olc->kaynak.endsWith(QStringLiteral("klemens"));
                const model::Deger& cihaz = uye(proje.cihazlar, bmk.toUtf8().constData());
                QString malzeme = metin(cihaz, "malzeme");
                if (malzeme.isEmpty() && klemens) malzeme = olc->kaynak;
                l.satirlar.push_back(Satir{no, klemens ? QStringLiteral("Klemens sırası") : QStringLiteral("Cihaz"), bmk,
                                           malzeme, olc ? carpi({olc->en, olc->boy, olc->derinlik}) : QStringLiteral("?"),
                                           klemens ? QStringLiteral("sıra") : olc ? olc->kaynak : QStringLiteral("şemada yok"),
                                           konum});
                // Totals: terminal strips and items the schematic lacks count nowhere.
                if (olc && !klemens) {
                    const model::Deger& w = uye(uye(cihaz, "degerler"), "guc_kaybi");
                    if (w.is_number()) kayip += w.get<double>();
                    else ++bilinmeyen;
                }
                continue;
            }
            const double kisa = std::min(sayi(*o, "en"), sayi(*o, "boy"));
            const double uzun = std::max(sayi(*o, "en"), sayi(*o, "boy"));
            if (tur == u"ray") {
                ray_m += uzun / 1000;
                l.satirlar.push_back(Satir{no, QStringLiteral("Ray"), QString(), QString::fromUtf8(pano::TURLER[0].etiket.data(), qsizetype(pano::TURLER[0].etiket.size())),
                                           pano::sayi_metni(uzun), QString(), konum});
            } else {
                kanal_m += uzun / 1000;
                l.satirlar.push_back(Satir{no, QStringLiteral("Kanal"), QString(),
                                           QString::fromUtf8(pano::TURLER[1].etiket.data(), qsizetype(pano::TURLER[1].etiket.size())) +
                                               u' ' + pano::sayi_metni(kisa),
                                           carpi({kisa, uzun}), QString(), konum});
            }
        }
        const model::Deger& plaka = uye(sayfa, "plaka");
        QString guc = QStringLiteral("güç kaybı ") + pano::sayi_metni(yuvarla(kayip, 2)) + QStringLiteral(" W");
        if (bilinmeyen) guc += QStringLiteral(" (+") + QString::number(bilinmeyen) + QStringLiteral(" cihaz bilinmiyor)");
        l.satirlar.push_back(Satir{no, QStringLiteral("Toplam"), QString(),
                                   QStringLiteral("Montaj plakası ") + carpi({sayi(plaka, "en"), sayi(plaka, "boy")}),
                                   QStringLiteral("ray ") + pano::sayi_metni(yuvarla(ray_m, 3)) +
                                       QStringLiteral(" m · kanal ") + pano::sayi_metni(yuvarla(kanal_m, 3)) +
                                       QStringLiteral(" m"),
                                   QString(), guc});
    }
    return l;
}

Liste kapak_listesi(const model::Proje& proje) {
    Liste l;
    l.baslik = {QStringLiteral("Sayfa"),  QStringLiteral("Delik no"),       QStringLiteral("Tanıtma"),
                QStringLiteral("Cihaz"),  QStringLiteral("İşlev (etiket)"), QStringLiteral("Malzeme"),
                QStringLiteral("Delik"),  QStringLiteral("X (mm)"),         QStringLiteral("Y (mm)"),
                QStringLiteral("Derinlik (mm)"), QStringLiteral("Ölçü kaynağı")};
    for (const model::Deger& sayfa : proje.sayfalar) {
        if (model::metin_uyesi(sayfa, "tur") != kapak::KAPAK) continue;
        const std::int64_t no = tam(uye(sayfa, "no"));
        for (const kapak::Delik& d : kapak::delikler(proje, no)) {
            const auto olc = kapak::olcu(proje, d.bmk);
            if (!olc) continue;
            const semboller::Sembol* t = semboller::SEMBOLLER.bul(olc->tur);
            QString cihaz = t ? t->ad : olc->tur;
            if (olc->tutamak) cihaz += QStringLiteral(" — döner kol");
            l.satirlar.push_back(Satir{no, std::int64_t(d.no), d.bmk, cihaz, kapak::etiket_metni(proje, d.bmk),
                                       metin(uye(proje.cihazlar, d.bmk.toUtf8().constData()), "malzeme"),
                                       kapak::delik_metni(d.delik), pano::sayi_metni(d.x), pano::sayi_metni(d.y),
                                       pano::sayi_metni(olc->derinlik), olc->kaynak});
        }
    }
    return l;
}

}  // namespace dv::listeler
