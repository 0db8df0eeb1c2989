// Output tables and paper, text helpers, list tables, the print context, the
// page plan and the document information of a written PDF.
#include "dv/yazdir.h"

#include "dv/ag.h"
#include "dv/gunluk.h"
#include "dv/pdf_bilgi.h"
#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <system_error>

namespace dv::yazdir {

// ---- Paper, list names ------------------------------------------------------------------

const std::vector<std::pair<QString, QString>>& KAGITLAR() {
    static const std::vector<std::pair<QString, QString>> k{
        {QStringLiteral("A3"), QStringLiteral("A3 yatay (asıl boy)")},
        {QStringLiteral("A4"), QStringLiteral("A4 yatay (küçültülmüş)")},
    };
    return k;
}

namespace {

// Qt page size of a paper key of KAGITLAR.
QPageSize::PageSizeId _sayfa_kimligi(const QString& kagit) {
    return kagit == u"A4" ? QPageSize::A4 : QPageSize::A3;
}

}  // namespace

QPageLayout sayfa_duzeni(const QString& kagit) {
    const auto& k = KAGITLAR();
    if (std::none_of(k.begin(), k.end(), [&](const auto& e) { return e.first == kagit; }))
        throw YazdirHatasi((QStringLiteral("Bilinmeyen kâğıt: ") + kagit).toStdString());
    return QPageLayout(QPageSize(_sayfa_kimligi(kagit)), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

const QStringList& LISTE_ADLARI() {
    static const QStringList l = [] {
        QStringList a;
        for (const auto& t : listeler::LISTELER()) a << t.baslik;
        a << QStringLiteral("Denetim");
        return a;
    }();
    return l;
}

const QStringList& VARSAYILAN_LISTELER() {
    static const QStringList l{
        QStringLiteral("Kablo"),        QStringLiteral("Çok damarlı kablo"), QStringLiteral("Hortum"),
        QStringLiteral("Atölye bağlantı"), QStringLiteral("Metraj"),          QStringLiteral("Klemens"),
        QStringLiteral("Parça"),        QStringLiteral("G/Ç"),               QStringLiteral("PLC adımları"),
        QStringLiteral("Pano"),         QStringLiteral("Pano kapağı"),       QStringLiteral("Tahrik"),
        QStringLiteral("Hava tüketimi"), QStringLiteral("Hidrolik ünite"),
    };
    return l;
}

QString liste_basligi(const QString& ad) {
    if (ad == u"Çapraz başvuru") return ad;
    if (ad == u"Denetim") return QStringLiteral("Denetim sonucu");
    if (ad == u"Pano kapağı") return QStringLiteral("Pano kapağı delik listesi");
    return ad + QStringLiteral(" listesi");
}

const QStringList& ICINDEKILER_SUTUNLARI() {
    static const QStringList l{QStringLiteral("PDF sayfası"), QStringLiteral("Proje sayfası"), QStringLiteral("Ad"),
                               QStringLiteral("Tür")};
    return l;
}

bool sayi_mi(const QString& metin) {
    static const QRegularExpression desen(QStringLiteral("^[-+]?\\d[\\d.,]*(?:\\s?[\u2013-]\\s?\\d[\\d.,]*)?$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return desen.match(metin).hasMatch();
}

// ---- Paper texts and pens ----------------------------------------------------------------

const pencere::YaziOlcusu& _yazi_tipi(double boy) { return pencere::_olcu(pencere::yazi_px(boy)); }

double yazi_eni(const QString& metin, double boy) {
    return _yazi_tipi(boy).olcu.horizontalAdvance(metin) * 0.1;
}

QString kisalt(const QString& metin, double en, double boy) {
    return _yazi_tipi(boy).olcu.elidedText(metin, Qt::ElideRight, en * 10.0);
}

double sigan_boy(const QString& metin, double boy, double en) {
    const double w = yazi_eni(metin, boy);
    if (w <= en) return boy;
    return std::max(1.0, boy * en / w);
}

void _cizgi(QPainter& r, const QColor& renk, double en) {
    QPen k(renk, en);
    k.setCapStyle(Qt::FlatCap);
    r.setPen(k);
}

// ---- List tables ---------------------------------------------------------------------------

const Tablo* tablo_bul(const Tablolar& t, const QString& ad) {
    for (const auto& [a, tablo] : t)
        if (a == ad) return &tablo;
    return nullptr;
}

Tablolar liste_tablolari(const Proje& proje, const QStringList& adlar) {
    Tablolar sonuc;
    const auto koy = [&](const QString& ad, Tablo t) {
        for (auto& [a, eski] : sonuc)
            if (a == ad) {
                eski = std::move(t);
                return;
            }
        sonuc.emplace_back(ad, std::move(t));
    };
    const ag::AyniDurum ayni;
    for (const QString& ad : adlar) {
        if (ad == u"Denetim") {
            Tablo t{{QStringLiteral("Önem"), QStringLiteral("İleti")}, {}};
            for (const ag::Bulgu& b : ag::denetim(proje)) t.satirlar.push_back({b.onem, b.ileti});
            koy(ad, std::move(t));
            continue;
        }
        const listeler::ListeTanimi* tanim = listeler::liste_tanimi(ad);
        if (!tanim) throw std::out_of_range("Liste kaydında olmayan ad: " + ad.toStdString());
        listeler::Liste l = listeler::hesapla(*tanim, proje);
        koy(ad, Tablo{std::move(l.baslik), std::move(l.satirlar)});
    }
    return sonuc;
}

// ---- Print context ------------------------------------------------------------------------

Baski::Baski(model::Proje& proje_, bool tek_renk_)
    : proje(proje_), tek_renk(tek_renk_), capraz_onbellegi(listeler::capraz(proje_)) {}

// ---- Page plan ------------------------------------------------------------------------------

QString sayfa_turu_adi(const Deger& sayfa) {
    const std::string tur = model::metin_uyesi(sayfa, "tur");
    for (const auto& e : model::SAYFA_TURLERI)
        if (tur == e.anahtar) return QString::fromUtf8(e.etiket.data(), qsizetype(e.etiket.size()));
    return QString::fromStdString(tur);
}

Plan plan(const Proje& proje, const std::optional<std::vector<std::int64_t>>& sayfalar, bool kapak, bool icindekiler,
          const QStringList& listeler_, std::shared_ptr<const Tablolar> tablolar) {
    Plan sonuc;
    // Chosen sheets, in project order.
    std::vector<const Deger*> secili;
    if (!sayfalar) {
        for (const Deger& s : proje.sayfalar) secili.push_back(&s);
    } else {
        const std::set<std::int64_t> istenen(sayfalar->begin(), sayfalar->end());
        std::set<std::int64_t> var;
        for (const Deger& s : proje.sayfalar) var.insert(s.value("no", std::int64_t{0}));
        QStringList eksik;
        for (const std::int64_t n : istenen)
            if (!var.count(n)) eksik << QString::number(n);
        if (!eksik.isEmpty())
            throw YazdirHatasi((QStringLiteral("Projede olmayan sayfa: ") + eksik.join(QStringLiteral(", "))).toStdString());
        for (const Deger& s : proje.sayfalar)
            if (istenen.count(s.value("no", std::int64_t{0}))) secili.push_back(&s);
    }
    QStringList bilinmeyen;
    for (const QString& ad : listeler_)
        if (!LISTE_ADLARI().contains(ad)) bilinmeyen << ad;
    if (!bilinmeyen.isEmpty())
        throw YazdirHatasi((QStringLiteral("Bilinmeyen liste: ") + bilinmeyen.join(QStringLiteral(", "))).toStdString());
    QStringList secili_listeler;
    for (const QString& ad : LISTE_ADLARI())
        if (listeler_.contains(ad)) secili_listeler << ad;
    if (!tablolar) tablolar = std::make_shared<const Tablolar>(liste_tablolari(proje, secili_listeler));
    sonuc.tablolar = tablolar;

    std::vector<PlanOgesi> govde;
    int girdi = static_cast<int>(secili.size());
    for (const Deger* s : secili) {
        PlanOgesi p;
        p.tur = QStringLiteral("sayfa");
        p.sayfa = s;
        p.baslik = QString::fromStdString(model::metin_uyesi(*s, "ad"));
        govde.push_back(std::move(p));
    }
    for (const QString& ad : secili_listeler) {
        const Tablo* t = tablo_bul(*tablolar, ad);
        if (!t) throw std::out_of_range("Verilen tablolarda olmayan liste: " + ad.toStdString());
        if (t->satirlar.empty()) {
            sonuc.atlanan << ad;
            continue;
        }
        ++girdi;
        const std::size_t n = t->satirlar.size();
        const int k = static_cast<int>((n + SATIR_SAYISI - 1) / SATIR_SAYISI);
        for (int i = 0; i < k; ++i) {
            PlanOgesi p;
            p.tur = QStringLiteral("liste");
            p.ad = ad;
            p.baslik = liste_basligi(ad);
            p.sutunlar = t->baslik;
            const std::size_t bas = std::size_t(i) * SATIR_SAYISI;
            p.satirlar = std::span<const Satir>(t->satirlar).subspan(bas, std::min<std::size_t>(SATIR_SAYISI, n - bas));
            p.parca = {i + 1, k};
            p.toplam = static_cast<int>(n);
            govde.push_back(std::move(p));
        }
    }
    if (kapak) {
        PlanOgesi p;
        p.tur = QStringLiteral("kapak");
        p.baslik = QStringLiteral("Kapak");
        sonuc.ogeler.push_back(std::move(p));
    }
    const int ic = (icindekiler && girdi > 0) ? (girdi + SATIR_SAYISI - 1) / SATIR_SAYISI : 0;
    for (int i = 0; i < ic; ++i) {
        PlanOgesi p;
        p.tur = QStringLiteral("icindekiler");
        p.baslik = QStringLiteral("İçindekiler");
        p.sutunlar = ICINDEKILER_SUTUNLARI();
        p.parca = {i + 1, ic};
        sonuc.ogeler.push_back(std::move(p));
    }
    for (PlanOgesi& p : govde) sonuc.ogeler.push_back(std::move(p));
    if (sonuc.ogeler.empty()) throw YazdirHatasi("Basılacak sayfa seçilmedi");
    for (std::size_t i = 0; i < sonuc.ogeler.size(); ++i) sonuc.ogeler[i].pdf_no = static_cast<int>(i + 1);

    if (ic > 0) {
        sonuc.icindekiler.reserve(std::size_t(girdi));
        for (const PlanOgesi& p : sonuc.ogeler) {
            if (p.tur == u"sayfa") {
                sonuc.icindekiler.push_back({QString::number(p.pdf_no),
                                             QString::number(p.sayfa->value("no", std::int64_t{0})), p.baslik,
                                             sayfa_turu_adi(*p.sayfa)});
            } else if (p.tur == u"liste" && p.parca.first == 1) {
                const QString sayfa_ = p.parca.second > 1 ? QStringLiteral("%1\u2013%2").arg(p.pdf_no).arg(p.pdf_no + p.parca.second - 1)
                                                          : QString::number(p.pdf_no);
                sonuc.icindekiler.push_back({sayfa_, QStringLiteral("\u2014"), p.baslik, QStringLiteral("Liste")});
            }
        }
        const std::span<const Satir> hepsi(sonuc.icindekiler);
        for (int i = 0; i < ic; ++i) {
            PlanOgesi& p = sonuc.ogeler[std::size_t(kapak ? i + 1 : i)];
            const std::size_t bas = std::size_t(i) * SATIR_SAYISI;
            p.satirlar = hepsi.subspan(bas, std::min<std::size_t>(SATIR_SAYISI, hepsi.size() - bas));
            p.toplam = static_cast<int>(hepsi.size());
        }
    }
    return sonuc;
}

// ---- Document information ------------------------------------------------------------------

std::vector<std::pair<std::string, QString>> belge_bilgisi(const Proje& proje) {
    return {{"BelgeKimligi", proje.belge_kimligi},
            {"Subject", QString::fromUtf8(AD) + QStringLiteral(" · belge kimliği ") + proje.belge_kimligi}};
}

bool belge_bilgisi_yaz(const Proje& proje, const QString& yol) {
    const auto uyar = [&](const QString& neden) {
        gunluk::uyari(QStringLiteral("PDF belge bilgisi eklenmedi"), yol + QStringLiteral(": ") + neden);
        return false;
    };
    try {
        if (pdf_bilgi::ekle(yol, belge_bilgisi(proje))) return true;
        return uyar(QStringLiteral("beklenen PDF biçimi değil (klasik xref yok)"));
    } catch (const tesmar_ortak::dosya::YazmaHatasi& e) {
        return uyar(QString::fromUtf8(e.what()));
    } catch (const std::system_error& e) {
        return uyar(QString::fromStdString(tesmar_ortak::dosya::neden(e.code().value())));
    } catch (const std::invalid_argument& e) {
        return uyar(QString::fromUtf8(e.what()));
    } catch (const pdf_bilgi::PdfHatasi& e) {
        return uyar(QString::fromUtf8(e.what()));
    }
}

}  // namespace dv::yazdir
