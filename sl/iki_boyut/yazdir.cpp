// Page painting, the output device, the painter guard and the two print entries.
#include "sl/iki_boyut/yazdir.h"

#include <QBuffer>
#include <QDate>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <exception>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/sayfa_duzeni.h"
#include "tesmar_ortak/dosya.h"

namespace sl::iki_boyut::yazdir {

namespace {

const char* CIKTI_ACILAMADI = "Çıktı açılamadı (dosya başka programda açık olabilir)";

QString son_bilesen(const QString& yol) {
    const qsizetype i = std::max(yol.lastIndexOf(u'/'), yol.lastIndexOf(u'\\'));
    return yol.mid(i + 1);
}

QString baslik_of(const Hedef& hedef, const QString& dosya_adi) {
    if (!dosya_adi.isEmpty()) return dosya_adi;
    if (const auto* yol = std::get_if<QString>(&hedef)) return son_bilesen(*yol);
    return {};
}

void uyari_ekle(std::vector<QString>& l, const QString& u) {
    if (!u.isEmpty() && std::find(l.begin(), l.end(), u) == l.end()) l.push_back(u);
}

QString birlestir(const std::vector<QString>& l, const QString& ara) {
    QString r;
    for (size_t i = 0; i < l.size(); ++i) r += (i ? ara : QString()) + l[i];
    return r;
}

}  // namespace

// ---------------------------------------------------------------- page painting
SayfaBilgisi sayfa_ciz(QPainter& ressam, cizici::Onbellek& ob, Olcu sayfa_px, double px_mm, const Alan& alan,
                       Olcu kagit_mm, const SayfaAyari& ayar) {
    std::optional<sl::pafta::Pafta> pafta;
    Kutu kutu;
    std::array<double, 2> merkez;
    double f;
    QString uyari, alt_yazi = ayar.alt_yazi;
    double kx, ky, en, boy;
    if (ayar.antet) {
        try {
            pafta = sl::pafta::Pafta::olcuden(kagit_mm, sl::pafta::OlcuAyari{ayar.revizyonlar});
        } catch (const sl::pafta::PaftaHatasi& h) {
            std::throw_with_nested(YazdirHatasi(h.what()));
        }
        const auto y = antetli_yerlesim(alan, kagit_mm, ayar.olcek, 5.0, &*pafta);
        kutu = y.kutu;
        merkez = y.merkez;
        f = y.f;
        uyari = y.uyari;
        kx = kutu[0] * px_mm;
        ky = kutu[1] * px_mm;
        en = kutu[2] * px_mm;
        boy = kutu[3] * px_mm;
        alt_yazi.clear();
    } else {
        const auto y = yerlesim(alan, kagit_mm, ayar.kenar_mm, ayar.olcek);
        merkez = y.merkez;
        f = y.f;
        uyari = y.uyari;
        kx = ky = ayar.kenar_mm * px_mm;
        en = sayfa_px.first - 2 * kx;
        boy = sayfa_px.second - 2 * kx - 5 * px_mm;
        kutu = {ayar.kenar_mm, ayar.kenar_mm, en / px_mm, boy / px_mm};
    }
    // The view reaches half a box beyond the box on every side and is cut by
    // the clip alone: the cache's extent of a text is an estimate narrower
    // than its glyphs, and a text starting outside the box (on the
    // neighbouring tile) must still show its part inside.
    const double m = 0.5 * std::max(en, boy);
    const cizici::Gorunum g{merkez, f * px_mm, en + 2 * m, boy + 2 * m};

    ressam.save();
    ressam.fillRect(QRectF(0, 0, sayfa_px.first, sayfa_px.second), QColor(255, 255, 255));
    ressam.translate(kx - m, ky - m);
    ressam.setClipRect(QRectF(m, m, en, boy));
    cizici::CizAyar c;
    c.koyu = false;
    c.kalinlik = ayar.kalem_mm * px_mm;
    if (ayar.tek_renk) c.tek_renk = QColor(0, 0, 0);
    c.yazi_sinir = std::nullopt;
    c.zemin = false;
    if (ayar.kalinlik_dosyadan) c.kalinliklar = std::array<double, 3>{px_mm, ayar.kalem_mm, 0.0};
    const cizici::CizSayilari cizilen = cizici::ciz(ressam, ob, g, c);
    ressam.restore();

    if (pafta) {
        AntetBilgisi bilgi = *ayar.antet;
        bilgi["olcek"] = olcek_metni(f);
        pafta_ciz(ressam, px_mm, *pafta, antet_ogeleri(*pafta, bilgi));
    }
    if (ayar.bolum) bolum_isaretleri(ressam, px_mm, kutu, *ayar.bolum);
    if (!alt_yazi.isEmpty()) {
        ressam.save();
        QFont yazi(QStringLiteral("Arial"));
        yazi.setPixelSize(cizici::yazi_piksel(2.5 * px_mm));
        ressam.setFont(yazi);
        ressam.setPen(QColor(0, 0, 0));
        ressam.drawText(QPointF(kx, sayfa_px.second - ky), alt_yazi);
        ressam.restore();
    }
    SayfaBilgisi r;
    r.olcek = f;
    r.olcek_metni = olcek_metni(f);
    r.uyari = uyari;
    r.cizilen = cizilen;
    r.kutu = kutu;
    return r;
}

// ---------------------------------------------------------------- device and guard
Aygit::Aygit(const Hedef& hedef, int dpi, const QString& baslik) {
    if (const auto* cihaz = std::get_if<QPagedPaintDevice*>(&hedef)) {
        aygit_ = *cihaz;
        return;
    }
    yol_ = std::get<QString>(hedef);
    tampon_ = std::make_unique<QBuffer>();
    tampon_->open(QIODevice::WriteOnly);
    yazici_ = std::make_unique<QPdfWriter>(tampon_.get());
    yazici_->setResolution(dpi);
    yazici_->setCreator(QString::fromUtf8(URUN));
    yazici_->setTitle(baslik);
    aygit_ = yazici_.get();
}

Aygit::~Aygit() = default;

void Aygit::kaydet() {
    if (!yol_) return;
    yazici_.reset();  // flushes the finished document into the buffer
    try {
        tesmar_ortak::dosya::atomik_yaz(yol_->toStdString(), tampon_->data().toStdString(),
                                        tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    } catch (const std::exception&) {
        std::throw_with_nested(YazdirHatasi(CIKTI_ACILAMADI));
    }
}

void _sayfa_boyu(QPagedPaintDevice& aygit, Olcu kagit_mm, const QString& ad) {
    const QPageSize boy(QSizeF(kagit_mm.first, kagit_mm.second), QPageSize::Millimeter, ad, QPageSize::ExactMatch);
    const QPageLayout duzen(boy, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!aygit.setPageLayout(duzen)) throw YazdirHatasi("Kâğıt düzeni aygıta uygulanamadı");
}

Ressam::Ressam(QPagedPaintDevice& aygit) : eski_() {
    QLocale::setDefault(QLocale::c());
    if (!ressam_.begin(&aygit)) {
        QLocale::setDefault(eski_);
        throw YazdirHatasi(CIKTI_ACILAMADI);
    }
}

Ressam::~Ressam() {
    try {
        ressam_.end();
    } catch (...) {
    }
    QLocale::setDefault(eski_);
}

namespace {

double cozunurluk(const QPagedPaintDevice& aygit, int dpi) {
    const int r = aygit.logicalDpiX();
    return r > 0 ? r : dpi;
}

}  // namespace

// ---------------------------------------------------------------- drawing print
YazdirBilgisi yazdir(cizici::Onbellek& ob, const Hedef& hedef, const YazdirAyari& ayar) {
    if (!kagit_var(ayar.kagit)) throw YazdirHatasi("Bilinmeyen kâğıt: " + ayar.kagit.toStdString());
    std::vector<std::optional<Alan>> alanlar = ayar.alanlar;
    if (alanlar.empty()) alanlar.push_back(ayar.alan ? ayar.alan : ob.kapsam());
    std::vector<Alan> kesin;
    for (const auto& a : alanlar) {
        if (!a) throw YazdirHatasi("Çizim boş — yazdırılacak bir şey yok");
        kesin.push_back(*a);
    }
    const Olcu kagit_mm = kagit_boyu(ayar.kagit, ayar.yatay);
    const auto plan = sayfa_plani(kesin, kagit_mm, ayar.kenar_mm, ayar.olcek, ayar.bol);
    const int n = static_cast<int>(plan.size());

    Aygit aygit(hedef, ayar.dpi, baslik_of(hedef, ayar.dosya_adi));
    _sayfa_boyu(aygit.aygit(), kagit_mm, ayar.kagit);
    const double px_mm = cozunurluk(aygit.aygit(), ayar.dpi) / 25.4;
    const QString kagit_adi = ayar.kagit + (ayar.yatay ? QStringLiteral(" yatay") : QStringLiteral(" dikey"));
    const QString tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    std::optional<AntetBilgisi> antet;
    if (ayar.antet) {
        antet.emplace();
        for (const auto& [k, v] : *ayar.antet)
            if (!v.isEmpty()) (*antet)[k] = v;
        if (!antet->count("ad")) {
            const qsizetype nokta = ayar.dosya_adi.lastIndexOf(u'.');
            const qsizetype bolu = std::max(ayar.dosya_adi.lastIndexOf(u'/'), ayar.dosya_adi.lastIndexOf(u'\\'));
            (*antet)["ad"] = nokta > bolu + 1 ? ayar.dosya_adi.left(nokta) : ayar.dosya_adi;
        }
        if (!antet->count("tarih")) (*antet)["tarih"] = tarih;
        (*antet)["kagit"] = kagit_adi;
    }
    std::vector<SayfaBilgisi> sayfalar;
    std::vector<QString> uyarilar;
    {
        Ressam r(aygit.aygit());
        for (int i = 0; i < n; ++i) {
            const auto& [a, bolum] = plan[static_cast<size_t>(i)];
            if (i > 0 && !aygit.aygit().newPage()) throw YazdirHatasi("Yeni sayfa açılamadı");
            QString sayfa = n > 1 ? QStringLiteral("sayfa %1 / %2").arg(i + 1).arg(n) : QString();
            if (bolum) sayfa += QStringLiteral(" (satır %1, sütun %2)").arg((*bolum)[0] + 1).arg((*bolum)[1] + 1);
            SayfaAyari s;
            s.olcek = ayar.olcek;
            s.tek_renk = ayar.tek_renk;
            s.kalem_mm = ayar.kalem_mm;
            s.kenar_mm = ayar.kenar_mm;
            s.kalinlik_dosyadan = ayar.kalinlik_dosyadan;
            s.bolum = bolum;
            s.revizyonlar = ayar.revizyonlar;
            if (antet && !bolum) {
                s.antet = *antet;
                if (n > 1) (*s.antet)["kagit"] = kagit_adi + QStringLiteral(" · %1/%2").arg(i + 1).arg(n);
            } else {
                const double f = yerlesim(a, kagit_mm, ayar.kenar_mm, ayar.olcek).f;
                std::vector<QString> ogeler;
                for (const QString& o : {ayar.dosya_adi, QStringLiteral("ölçek ") + olcek_metni(f), kagit_adi, sayfa,
                                         tarih, QString::fromUtf8(URUN)})
                    if (!o.isEmpty()) ogeler.push_back(o);
                s.alt_yazi = birlestir(ogeler, QStringLiteral(" · "));
            }
            SayfaBilgisi b = sayfa_ciz(r.ressam(), ob, {kagit_mm.first * px_mm, kagit_mm.second * px_mm}, px_mm, a,
                                       kagit_mm, s);
            b.alt_yazi = s.alt_yazi;
            b.antet = s.antet;
            b.alan = a;
            b.bolum = bolum;
            sayfalar.push_back(b);
            uyari_ekle(uyarilar, b.uyari);
        }
    }
    aygit.kaydet();
    if (ayar.antet && std::any_of(sayfalar.begin(), sayfalar.end(), [](const auto& s) { return s.bolum.has_value(); }))
        uyarilar.push_back(QStringLiteral("Sayfalara bölünen çıktıda antet basılmaz"));
    YazdirBilgisi r;
    r.ilk = sayfalar.front();
    r.kagit = ayar.kagit;
    r.yatay = ayar.yatay;
    r.kagit_mm = kagit_mm;
    r.sayfalar = std::move(sayfalar);
    r.sayfa_sayisi = n;
    r.uyari = birlestir(uyarilar, QStringLiteral("; "));
    if (const auto* yol = std::get_if<QString>(&hedef)) r.pdf = *yol;
    return r;
}

// ---------------------------------------------------------------- paper-space layouts
DuzenBilgisi yazdir_duzenler(belge::Belge& belge, const Hedef& hedef, const std::vector<std::string>& duzenler,
                             const DuzenAyari& ayar) {
    const bool duzendeki = ayar.kagit == QString::fromUtf8(DUZENDEKI);
    if (!duzendeki && !kagit_var(ayar.kagit)) throw YazdirHatasi("Bilinmeyen kâğıt: " + ayar.kagit.toStdString());
    if (duzenler.empty()) throw YazdirHatasi("Basılacak sayfa düzeni seçilmedi");
    if (duzenler.size() > static_cast<size_t>(SAYFA_SINIRI))
        throw YazdirHatasi("En çok " + std::to_string(SAYFA_SINIRI) + " sayfa basılır (" +
                           std::to_string(duzenler.size()) + " sayfa istendi)");
    std::vector<std::unique_ptr<sayfa_duzeni::Hazirlik>> hazir;
    for (const auto& ad : duzenler) {
        try {
            hazir.push_back(std::make_unique<sayfa_duzeni::Hazirlik>(belge, ad));
        } catch (const sayfa_duzeni::SayfaHatasi& h) {
            std::throw_with_nested(YazdirHatasi(h.what()));
        }
    }
    std::vector<std::pair<Olcu, QString>> boylar;
    for (const auto& h : hazir) {
        const auto [W, H] = h->ayar.kagit;
        if (duzendeki) {
            boylar.push_back({{W, H}, QString::fromStdString(h->ayar.kagit_adi)});
        } else {
            const bool yatay = W >= H;
            boylar.push_back({kagit_boyu(ayar.kagit, yatay), ayar.kagit + (yatay ? " yatay" : " dikey")});
        }
    }
    Aygit aygit(hedef, ayar.dpi, baslik_of(hedef, ayar.dosya_adi));
    _sayfa_boyu(aygit.aygit(), boylar.front().first, ayar.kagit);
    const double px_mm = cozunurluk(aygit.aygit(), ayar.dpi) / 25.4;
    std::vector<DuzenSayfasi> sayfalar;
    std::vector<QString> uyarilar;
    sayfa_duzeni::Onbellekler onbellekler;
    {
        Ressam r(aygit.aygit());
        for (size_t i = 0; i < hazir.size(); ++i) {
            const auto& [kmm, kadi] = boylar[i];
            if (i > 0) {
                _sayfa_boyu(aygit.aygit(), kmm, ayar.kagit);
                if (!aygit.aygit().newPage()) throw YazdirHatasi("Yeni sayfa açılamadı");
                _sayfa_boyu(aygit.aygit(), kmm, ayar.kagit);
            }
            const auto b = sayfa_duzeni::ciz(r.ressam(), *hazir[i], {kmm.first * px_mm, kmm.second * px_mm}, px_mm,
                                             kmm, ayar.tek_renk, ayar.kalem_mm, ayar.kalinlik_dosyadan, &onbellekler);
            DuzenSayfasi s{b.duzen, b.olcek, b.kucultme, b.pencere, b.cizilen, b.uyari, kmm, kadi,
                           olcek_metni(b.olcek)};
            sayfalar.push_back(s);
            uyari_ekle(uyarilar, QString::fromStdString(s.uyari));
        }
    }
    aygit.kaydet();
    DuzenBilgisi r;
    r.ilk = sayfalar.front();
    r.kagit = r.ilk.kagit_adi;
    r.yatay = r.ilk.kagit_mm.first >= r.ilk.kagit_mm.second;
    r.sayfalar = std::move(sayfalar);
    r.sayfa_sayisi = static_cast<int>(r.sayfalar.size());
    r.uyari = birlestir(uyarilar, QStringLiteral("; "));
    if (const auto* yol = std::get_if<QString>(&hedef)) r.pdf = *yol;
    return r;
}

}  // namespace sl::iki_boyut::yazdir
