// Graphics items of a page and the page scene builder.
#include "dv/pencere_ogeler.h"

#include "dv/cekirdek.h"
#include "dv/dxf.h"
#include "dv/pano.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <set>

namespace dv::pencere {

namespace {

QString qm(const Deger& d, const char* a) { return QString::fromStdString(model::metin_uyesi(d, a)); }
double sayi(const Deger& d, const char* a, double yok = 0.0) {
    auto i = d.find(a);
    return (i != d.end() && i->is_number()) ? i->get<double>() : yok;
}
std::int64_t tam(const Deger& d, const char* a) {
    auto i = d.find(a);
    return (i != d.end() && i->is_number()) ? i->get<std::int64_t>() : 0;
}
QPointF sahne_k(const Konum& k) { return sahne(k.x, k.y); }
double uc_basamak(double v) { return std::nearbyint(v * 1000.0) / 1000.0; }

bool yerlesim_turu(const QString& tur) { return sayfa_kipleri(tur) != nullptr; }

}  // namespace

// ---- Text ------------------------------------------------------------------------

int yazi_px(double boy) { return std::max(1, static_cast<int>(std::nearbyint(boy * 10.0 / 0.716))); }

void yazi(QPainter& r, double x, double y, const QString& metin, double boy, const QColor& renk) {
    if (metin.isEmpty()) return;
    r.save();
    r.translate(x, y);
    r.scale(0.1, 0.1);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(yazi_px(boy));
    r.setFont(f);
    r.setPen(renk);
    r.drawText(QPointF(0, 0), metin);
    r.restore();
}

void yazi_hizali(QPainter& r, double x, double y, const QString& metin, double boy, QStringView hiza,
                 const QColor& renk) {
    if (metin.isEmpty()) return;
    const YaziOlcusu& o = _olcu(yazi_px(boy));
    double x0 = x;
    if (hiza != u"sol") {
        const double en = o.olcu.horizontalAdvance(metin) * 0.1;
        x0 = hiza == u"orta" ? x - en / 2 : x - en;
    }
    r.save();
    r.translate(x0, y + boy / 2);
    r.scale(0.1, 0.1);
    r.setFont(o.font);
    r.setPen(renk);
    r.drawText(QPointF(0, 0), metin);
    r.restore();
}

// ---- Symbols ---------------------------------------------------------------------

void sembol_ciz(QPainter& r, QStringView tur, const QColor& renk, int don, bool ayna,
                const semboller::Degerler* degerler, const std::optional<QColor>& ayna_rengi, double en) {
    r.setBrush(Qt::NoBrush);
    const QPen duz = kalem(renk, en);
    const QPen kesik = kalem(renk, en * 0.85, true);
    for (const semboller::Ilkel& p : semboller::cizim(tur, don, ayna)) {
        const auto& s = p.s;
        switch (p.tur) {
        case 'L':
            r.setPen(duz);
            r.drawLine(QPointF(s[0], -s[1]), QPointF(s[2], -s[3]));
            break;
        case 'D':
            r.setPen(kesik);
            r.drawLine(QPointF(s[0], -s[1]), QPointF(s[2], -s[3]));
            break;
        case 'C':
            r.setPen(duz);
            r.drawEllipse(QPointF(s[0], -s[1]), s[2], s[2]);
            break;
        case 'R':
            r.setPen(duz);
            r.drawRect(QRectF(s[0], -(s[1] + s[3]), s[2], s[3]));
            break;
        case 'A': {
            r.setPen(duz);
            double fark = std::fmod(s[4] - s[3], 360.0);
            if (fark < 0) fark += 360.0;
            if (fark == 0) fark = 360.0;
            r.drawArc(QRectF(s[0] - s[2], -s[1] - s[2], 2 * s[2], 2 * s[2]),
                      static_cast<int>(std::nearbyint(16.0 * s[3])), static_cast<int>(std::nearbyint(16.0 * fark)));
            break;
        }
        default:
            break;
        }
    }
    static const semboller::Degerler bos;
    const QColor ayna_r = ayna_rengi.value_or(GRI);
    for (const semboller::Yazi& y : semboller::yazilar(tur, degerler ? *degerler : bos, don, ayna))
        yazi_hizali(r, y.x, -y.y, y.metin, y.boy, semboller::hiza_adi(y.hiza),
                    y.etiket == u"AYNA" ? ayna_r : renk);
}

semboller::Degerler degerler(const Proje& proje, const Deger& s, const QString& ayna) {
    semboller::Degerler d;
    for (const auto& [k, v] : proje.yazi_degerleri(s, ayna)) d.insert(k, v);
    return d;
}

// ---- Sheet ------------------------------------------------------------------------

PaftaOgesi::PaftaOgesi(std::vector<sl::pafta::Oge> ogeler_, bool sutunlar_)
    : p(dxf::a3_pafta()), ogeler(std::move(ogeler_)), sutunlar(sutunlar_) {
    setZValue(-10);
}

QRectF PaftaOgesi::boundingRect() const { return {0, 0, model::SAYFA_EN, model::SAYFA_BOY}; }

void PaftaOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    r->fillRect(boundingRect(), QColor(255, 255, 255));
    r->save();
    r->scale(0.1, 0.1);
    cekirdek::pafta_ciz(*r, 10.0, p, ogeler);
    r->restore();
    if (!sutunlar) return;
    for (int c = 0; c < model::SUTUN_SAYISI; ++c) {
        yazi(*r, model::CERCEVE[0] + c * model::SUTUN + model::SUTUN / 2 - 1, H - (model::CERCEVE[3] + 3),
             QString::number(c), 3.0);
        if (c >= 1) {
            r->setPen(kalem(GRI, 0.2));
            const double x = model::CERCEVE[0] + c * model::SUTUN;
            r->drawLine(QPointF(x, H - model::CERCEVE[3]), QPointF(x, H - model::CERCEVE[3] - 4));
        }
    }
}

// ---- Plate ------------------------------------------------------------------------

PlakaOgesi::PlakaOgesi(OgeSahibi* pencere, const Deger& sayfa_) : sayfa(sayfa_) {
    const Deger& p = sayfa.at("plaka");
    const double en = sayi(p, "en"), boy = sayi(p, "boy");
    o = pano::olcek(en, boy);
    w = en / o;
    h = boy / o;
    const Konum k = pano::koken(sayfa);
    ox = k.x;
    oy = k.y;
    kapak = qm(sayfa, "tur") == QLatin1String(kapak::KAPAK);
    if (!kapak) satirlar = pano::aciklama(pencere->sahip_proje(), sayfa);
    else yazilar = kapak::yazilar(pencere->sahip_proje(), sayfa);
    tek_renk = pencere->sahip_tek_renk();
    setPos(sahne(ox, oy));
    setZValue(-5);
}

QRectF PlakaOgesi::boundingRect() const {
    return {-6, -(H - model::CERCEVE[1] - oy), model::CERCEVE[2] - ox + 6, H};
}

void PlakaOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    r->setPen(kalem(SIYAH, 0.35));
    r->setBrush(tek_renk ? QColor(255, 255, 255) : (kapak ? KAPAK_RENGI : QColor(246, 246, 240)));
    r->drawRect(QRectF(0, -h, w, h));
    if (kapak) {
        yazi_hizali(*r, 0, 2.5, QStringLiteral("(0, 0)"), 2.0, u"orta");
        for (const auto& y : yazilar) yazi_hizali(*r, y.x - ox, -(y.y - oy), y.metin, y.boy);
        return;
    }
    double x = pano::ALAN[2] + 20, y = pano::ALAN[3] - 5;
    for (int i = 0; i < satirlar.size(); ++i) {
        yazi_hizali(*r, x - ox, -(y - oy), satirlar[i], i == 0 ? 3.5 : 2.5);
        y -= i == 0 ? 8 : 6;
    }
}

// ---- Panel item -------------------------------------------------------------------

PanoOgesi::PanoOgesi(OgeSahibi* pencere, const Deger& o, const Deger& sayfa_, bool hatali_)
    : pen(pencere), kimlik(tam(o, "kimlik")), tur(qm(o, "tur")), sayfa(sayfa_), hatali(hatali_) {
    tek_renk = pen->sahip_tek_renk();
    const Proje& proje = pen->sahip_proje();
    const pano::Kutu k = pano::kutu(proje, o);
    en = k.en;
    boy = k.boy;
    olc = pano::olcek(sayi(sayfa.at("plaka"), "en"), sayi(sayfa.at("plaka"), "boy"));
    w = en / olc;
    h = boy / olc;
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setPos(sahne_k(pano::sayfaya(sayfa, k.x, k.y)));
    setZValue(tur == u"kanal" ? 1 : (tur == u"ray" ? 2 : 3));
    bmk = qm(o, "bmk");
    if (tur == u"cihaz") {
        const auto olcu = pano::cihaz_olcusu(proje, bmk);
        kaynak = olcu ? olcu->kaynak : QStringLiteral("şemada yok");
        if (auto c = proje.cihazlar.find(bmk.toStdString()); c != proje.cihazlar.end()) malzeme = qm(*c, "malzeme");
        setToolTip(bmk + u' ' + malzeme + u'\n' + pano::sayi_metni(en) + QStringLiteral(" × ") + pano::sayi_metni(boy) +
                   QStringLiteral(" mm (") + kaynak + u')');
    } else {
        QString ad = tur;
        for (const auto& t : pano::TURLER)
            if (t.anahtar == tur.toStdString()) ad = model::qs(t.etiket);
        setToolTip(ad + u' ' + pano::sayi_metni(std::max(en, boy)) + QStringLiteral(" mm"));
    }
}

QRectF PanoOgesi::boundingRect() const { return {-0.5, -h - 4, w + 1, h + 4.5}; }

Konum PanoOgesi::plaka_konumu(std::optional<QPointF> p) const {
    const auto [x, y] = modele(p.value_or(pos()));
    const Konum k = pano::plakaya(sayfa, x, y);
    return {uc_basamak(k.x), uc_basamak(k.y)};
}

QVariant PanoOgesi::itemChange(GraphicsItemChange degisim, const QVariant& deger) {
    if (degisim == ItemPositionChange && bas) {
        Konum k = plaka_konumu(deger.toPointF());
        if (tur == u"cihaz")
            k = pano::yakala(pen->sahip_proje(), tam(sayfa, "no"), en, boy, k.x, k.y, kimlik);
        else
            k = {pano::izgaraya(k.x), pano::izgaraya(k.y)};
        return sahne_k(pano::sayfaya(sayfa, k.x, k.y));
    }
    return QGraphicsItem::itemChange(degisim, deger);
}

void PanoOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    auto [dolgu, cizgi] = PANO_RENK(tur);
    if (tek_renk) {
        auto gri = [](const QColor& c) {
            const int g = static_cast<int>(std::nearbyint(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue()));
            return QColor(g, g, g);
        };
        dolgu = gri(dolgu);
        cizgi = gri(cizgi);
    }
    const QColor renk = isSelected() ? TURUNCU : (hatali ? KIRMIZI : cizgi);
    r->setPen(kalem(renk, tur == u"cihaz" ? 0.3 : 0.2, kaynak == QStringLiteral("varsayılan")));
    r->setBrush(dolgu);
    r->drawRect(QRectF(0, -h, w, h));
    r->setPen(kalem(renk, 0.1));
    r->setBrush(Qt::NoBrush);
    const bool yatay = w >= h;
    if (tur == u"ray") {
        if (yatay) {
            r->drawLine(QPointF(0, -0.2 * h), QPointF(w, -0.2 * h));
            r->drawLine(QPointF(0, -0.8 * h), QPointF(w, -0.8 * h));
        } else {
            r->drawLine(QPointF(0.2 * w, 0), QPointF(0.2 * w, -h));
            r->drawLine(QPointF(0.8 * w, 0), QPointF(0.8 * w, -h));
        }
    } else if (tur == u"kanal") {
        const double s = 25.0 / olc;
        const int n = static_cast<int>((yatay ? w : h) / s);
        for (int i = 1; i < n; ++i) {
            const double d = i * s;
            if (yatay) {
                r->drawLine(QPointF(d, 0), QPointF(d, -0.25 * h));
                r->drawLine(QPointF(d, -h), QPointF(d, -0.75 * h));
            } else {
                r->drawLine(QPointF(0, -d), QPointF(0.25 * w, -d));
                r->drawLine(QPointF(w, -d), QPointF(0.75 * w, -d));
            }
        }
    } else if (kaynak.endsWith(QStringLiteral("klemens"))) {
        const int n = kaynak.section(u' ', 0, 0).toInt();
        for (int i = 1; i < n; ++i) r->drawLine(QPointF(w * i / n, 0), QPointF(w * i / n, -h));
        const double b = pano::etiket_boyu(w, bmk, 2.0);
        yazi_hizali(*r, w / 2, -h - b, bmk, b, u"orta", renk);
    } else {
        const double b = pano::etiket_boyu(w, bmk);
        yazi_hizali(*r, w / 2, malzeme.isEmpty() ? -h / 2 : -h / 2 - 0.6 * b, bmk, b, u"orta",
                    renk == cizgi ? SIYAH : renk);
        if (!malzeme.isEmpty() && h > 8) {
            const int n = std::max(1, static_cast<int>(w / 0.682));
            yazi_hizali(*r, w / 2, -h / 2 + 1.5, malzeme.left(n), 1.1, u"orta", GRI);
        }
    }
}

// ---- Door device ------------------------------------------------------------------

KapakOgesi::KapakOgesi(OgeSahibi* pencere, const Deger& o, const Deger& sayfa_, bool hatali_, std::optional<int> no)
    : PanoOgesi(Bos{}) {
    pen = pencere;
    kimlik = tam(o, "kimlik");
    tur = qm(o, "tur");
    sayfa = sayfa_;
    hatali = hatali_;
    tek_renk = pen->sahip_tek_renk();
    bmk = qm(o, "bmk");
    const Proje& proje = pen->sahip_proje();
    const kapak::Kutu k = kapak::kutu(proje, o);
    en = k.en;
    boy = k.boy;
    olc = pano::olcek(sayi(sayfa.at("plaka"), "en"), sayi(sayfa.at("plaka"), "boy"));
    w = en / olc;
    h = boy / olc;
    olcu = kapak::olcu(proje, bmk);
    kaynak = olcu ? olcu->kaynak : QStringLiteral("şemada yok");
    if (auto c = proje.cihazlar.find(bmk.toStdString()); c != proje.cihazlar.end()) malzeme = qm(*c, "malzeme");
    ilkeller = kapak::cihaz_cizimi(proje, sayfa, o, no);
    setFlags(ItemIsSelectable | ItemIsMovable | ItemSendsGeometryChanges);
    setPos(sahne_k(pano::sayfaya(sayfa, k.x, k.y)));
    setZValue(3);
    if (!olcu) {
        setToolTip(bmk + QStringLiteral(" — şemada yok"));
    } else {
        const auto m = kapak::delik_merkezi(o);
        setToolTip(bmk + u' ' + malzeme + u'\n' + QStringLiteral("Delik ") + kapak::delik_metni(olcu->delik) +
                   QStringLiteral(" · merkez X ") + pano::sayi_metni(uc_basamak(m.x)) + QStringLiteral(", Y ") +
                   pano::sayi_metni(uc_basamak(m.y)) + QStringLiteral(" mm\nÖn yüz ") + pano::sayi_metni(olcu->on.en) +
                   QStringLiteral(" × ") + pano::sayi_metni(olcu->on.boy) + QStringLiteral(" mm (") + kaynak + u')');
    }
}

QRectF KapakOgesi::boundingRect() const { return {-0.5, -h - 0.5, w + 1, h + 1}; }

Konum KapakOgesi::plaka_konumu(std::optional<QPointF> p) const {
    const auto [x, y] = modele(p.value_or(pos()));
    const Konum k = pano::plakaya(sayfa, x, y);
    const Konum d = kapak::merkezden(olcu, 0, 0);
    return {uc_basamak(k.x - d.x), uc_basamak(k.y - d.y)};
}

QVariant KapakOgesi::itemChange(GraphicsItemChange degisim, const QVariant& deger) {
    if (degisim == ItemPositionChange && bas) {
        const auto [px, py] = modele(deger.toPointF());
        Konum k = pano::plakaya(sayfa, px, py);
        if (olcu) k = kapak::yakala(pen->sahip_proje(), tam(sayfa, "no"), *olcu, k.x, k.y, kimlik);
        else k = {kapak::izgaraya(k.x), kapak::izgaraya(k.y)};
        return sahne_k(pano::sayfaya(sayfa, k.x, k.y));
    }
    return QGraphicsItem::itemChange(degisim, deger);
}

void KapakOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    const bool secili = isSelected();
    const QColor ana = secili ? TURUNCU : (hatali ? KIRMIZI : SIYAH);
    const QColor beyaz(255, 255, 255);
    const QColor delik = tek_renk ? SIYAH : DELIK_RENGI;
    const bool kesik = kaynak == QStringLiteral("varsayılan");
    for (const kapak::Ilkel& p : ilkeller) {
        if (p.rol == u"yer") {
            r->setPen(kalem(secili || hatali ? ana : GRI, 0.1, true));
            r->setBrush(Qt::NoBrush);
        } else if (p.rol == u"on") {
            r->setPen(kalem(ana, 0.3, kesik));
            r->setBrush(beyaz);
        } else if (p.rol == u"etiket") {
            r->setPen(kalem(ana, 0.15));
            r->setBrush(tek_renk ? beyaz : ETIKET_RENGI);
        } else if (p.rol == u"delik") {
            r->setPen(kalem(delik, 0.15));
            r->setBrush(Qt::NoBrush);
        } else {
            r->setPen(kalem(delik, 0.08));
            r->setBrush(Qt::NoBrush);
        }
        const auto& s = p.s;
        switch (p.tur) {
        case 'R': r->drawRect(QRectF(s[0], -(s[1] + s[3]), s[2], s[3])); break;
        case 'C': r->drawEllipse(QPointF(s[0], -s[1]), s[2], s[2]); break;
        case 'L': r->drawLine(QPointF(s[0], -s[1]), QPointF(s[2], -s[3])); break;
        case 'T': yazi_hizali(*r, s[0], -s[1], p.metin, s[2], u"orta", p.rol == u"no" ? GRI : ana); break;
        default: break;
        }
    }
}

// ---- Symbol -----------------------------------------------------------------------

SembolOgesi::SembolOgesi(OgeSahibi* pencere, const Deger& s, const QString& ayna_)
    : pen(pencere), kimlik(tam(s, "kimlik")), tur(qm(s, "tur")), ayna(ayna_) {
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemIsMovable);
    setPos(sahne(sayi(s, "x"), sayi(s, "y")));
    setZValue(2);
    const int don = static_cast<int>(tam(s, "don"));
    const bool ayn = s.value("ayna", false);
    const semboller::Kutu k = semboller::kapsam(tur, degerler(pen->sahip_proje(), s, ayna), don, ayn);
    _kutu = QRectF(k.x0 - 2, -(k.y1 + 2), (k.x1 - k.x0) + 4, (k.y1 - k.y0) + 4);
    setToolTip((semboller::SEMBOLLER.at(tur).ad + u' ' + qm(s, "bmk") + u'\n' + qm(s, "aciklama")).trimmed());
}

void SembolOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    const Proje& proje = pen->sahip_proje();
    const Deger* s = proje.semboller.bul(kimlik);
    if (!s) return;
    const int don = static_cast<int>(tam(*s, "don"));
    const bool ayn = s->value("ayna", false);
    const semboller::Degerler d = degerler(proje, *s, ayna);
    sembol_ciz(*r, tur, isSelected() ? TURUNCU : SIYAH, don, ayn, &d);
    if (pen->sahip_kip() == u"tel") {
        r->setPen(kalem(KIRMIZI, 0.2));
        for (const auto& [anahtar, uc] : semboller::SEMBOLLER.at(tur).uclar) {
            const auto k = semboller::uc_konumu(tur, anahtar, don, ayn);
            r->drawEllipse(QPointF(k.x, -k.y), 0.8, 0.8);
        }
    }
}

QVariant SembolOgesi::itemChange(GraphicsItemChange degisim, const QVariant& deger) {
    if (degisim == ItemPositionChange) {
        const auto [x, y] = modele(deger.toPointF());
        return sahne(model::izgaraya(x), model::izgaraya(y));
    }
    if (degisim == ItemPositionHasChanged) pen->surukleniyor(this);
    return QGraphicsItem::itemChange(degisim, deger);
}

// ---- Wire -------------------------------------------------------------------------

TelOgesi::TelOgesi(OgeSahibi* pencere, const Deger& t) : pen_(pencere), kimlik(tam(t, "kimlik")), tur(qm(t, "tur")) {
    setZValue(1);
    setFlag(ItemIsSelectable);
    setPen(kalem(TEL_RENGI(tur), 0.35));
    QString orta = qm(t, "kesit");
    if (orta.isEmpty()) orta = qm(t, "cap");
    QString ipucu = qm(t, "no") + u' ' + orta + u' ' + qm(t, "renk");
    setToolTip(ipucu.trimmed());
    yenile();
}

void TelOgesi::yenile() {
    const Deger* t = pen_->sahip_proje().teller.bul(kimlik);
    if (!t) return;
    goster(pen_->sahip_proje().tel_yolu(*t));
}

void TelOgesi::goster(const std::vector<Konum>& yol) {
    QPainterPath p;
    if (!yol.empty()) {
        p.moveTo(sahne_k(yol.front()));
        for (std::size_t i = 1; i < yol.size(); ++i) p.lineTo(sahne_k(yol[i]));
    }
    QPainterPathStroker k;
    k.setWidth(2.0);
    prepareGeometryChange();
    sekil_ = k.createStroke(p);
    setPath(p);
}

QPainterPath TelOgesi::shape() const { return sekil_; }

QRectF TelOgesi::boundingRect() const { return sekil_.controlPointRect(); }

void TelOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget*) {
    const QColor temel = pen_->sahip_tek_renk() ? SIYAH : TEL_RENGI(tur);
    r->setPen(kalem(isSelected() ? TURUNCU : temel, 0.35));
    r->setBrush(Qt::NoBrush);
    r->drawPath(path());
    (void)o;
}

// ---- Cable marker -----------------------------------------------------------------

KabloOgesi::KabloOgesi(OgeSahibi* pencere, const QString& bmk, const model::KabloCizgisi& c)
    : kimlik(bmk), pen_(pencere), a(sahne_k(c.bas)), b(sahne_k(c.son)), yer(sahne_k(c.yazi_yeri)), metin(c.yazi) {
    setFlag(ItemIsSelectable);
    setZValue(2.5);
    QStringList parca{bmk};
    const Proje& proje = pen_->sahip_proje();
    if (auto k = proje.kablolar.find(bmk.toStdString()); k != proje.kablolar.end()) {
        const QString tip = qm(*k, "tip");
        if (!tip.isEmpty()) parca << tip;
        parca << model::metin_bicimi(k->value("damar", Deger(0))) + QStringLiteral(" damar");
        for (const char* a_ : {"kesit", "aciklama"})
            if (!qm(*k, a_).isEmpty()) parca << qm(*k, a_);
    }
    setToolTip(parca.join(QStringLiteral(" · ")));
    const double n = static_cast<double>(metin.toUcs4().size());
    _kutu = QRectF(a, b).normalized().adjusted(-1.5, -1.5, 1.5, 1.5)
                .united(QRectF(yer.x(), yer.y() - 3, 1.9 * n, 4));
}

QPainterPath KabloOgesi::shape() const {
    QPainterPath cizgi(a);
    cizgi.lineTo(b);
    QPainterPathStroker k;
    k.setWidth(2.0);
    QPainterPath p = k.createStroke(cizgi);
    p.addRect(QRectF(yer.x(), yer.y() - 3, 1.9 * static_cast<double>(metin.toUcs4().size()), 4));
    return p;
}

void KabloOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    const QColor c = isSelected() ? TURUNCU : SIYAH;
    r->setPen(kalem(c, 0.25));
    r->drawLine(a, b);
    const QPointF d = std::abs(a.y() - b.y()) < 1e-6 ? QPointF(1.2, 1.2) : QPointF(1.2, -1.2);
    for (const QPointF& p : {a, b}) r->drawLine(p - d, p + d);
    yazi(*r, yer.x(), yer.y(), metin, 2.5, c);
}

// ---- Junction point ---------------------------------------------------------------

NoktaOgesi::NoktaOgesi(OgeSahibi* pencere, const Deger& n)
    : QGraphicsEllipseItem(-0.9, -0.9, 1.8, 1.8), pen_(pencere), kimlik(tam(n, "kimlik")) {
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemIsMovable);
    setPos(sahne(sayi(n, "x"), sayi(n, "y")));
    setBrush(SIYAH);
    setPen(Qt::NoPen);
    setZValue(3);
}

void NoktaOgesi::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    r->setPen(Qt::NoPen);
    r->setBrush(isSelected() ? TURUNCU : SIYAH);
    r->drawEllipse(rect());
}

QVariant NoktaOgesi::itemChange(GraphicsItemChange degisim, const QVariant& deger) {
    if (degisim == ItemPositionChange) {
        const auto [x, y] = modele(deger.toPointF());
        return sahne(model::izgaraya(x), model::izgaraya(y));
    }
    if (degisim == ItemPositionHasChanged && pen_) pen_->surukleniyor(this);
    return QGraphicsEllipseItem::itemChange(degisim, deger);
}

// ---- Placement preview ------------------------------------------------------------

Onizleme::Onizleme(const QString& tur_, int don_, bool ayna_) : tur(tur_), don(don_), ayna(ayna_) {
    setData(0, anahtar(tur, don, ayna));
    setZValue(4);
}

QVariant Onizleme::anahtar(const QString& tur, int don, bool ayna) {
    return QVariantList{tur, don, ayna};
}

QRectF Onizleme::boundingRect() const {
    const semboller::Kutu k = semboller::kutu(tur, don, ayna);
    return {k.x0 - 1, -(k.y1 + 1), (k.x1 - k.x0) + 2, (k.y1 - k.y0) + 2};
}

void Onizleme::paint(QPainter* r, const QStyleOptionGraphicsItem*, QWidget*) {
    sembol_ciz(*r, tur, GRI, don, ayna, nullptr);
}

// ---- Selection keys ---------------------------------------------------------------

std::optional<std::pair<int, QVariant>> secim_anahtari(const QGraphicsItem* o) {
    switch (o->type()) {
    case TIP_SEMBOL: return std::pair{o->type(), QVariant::fromValue(static_cast<const SembolOgesi*>(o)->kimlik)};
    case TIP_TEL: return std::pair{o->type(), QVariant::fromValue(static_cast<const TelOgesi*>(o)->kimlik)};
    case TIP_NOKTA: return std::pair{o->type(), QVariant::fromValue(static_cast<const NoktaOgesi*>(o)->kimlik)};
    case TIP_KABLO: return std::pair{o->type(), QVariant(static_cast<const KabloOgesi*>(o)->kimlik)};
    case TIP_PANO:
    case TIP_KAPAK: return std::pair{o->type(), QVariant::fromValue(static_cast<const PanoOgesi*>(o)->kimlik)};
    default: return std::nullopt;
    }
}

std::optional<Konum>* bas_alani(QGraphicsItem* o) {
    switch (o->type()) {
    case TIP_SEMBOL: return &static_cast<SembolOgesi*>(o)->bas;
    case TIP_NOKTA: return &static_cast<NoktaOgesi*>(o)->bas;
    case TIP_PANO:
    case TIP_KAPAK: return &static_cast<PanoOgesi*>(o)->bas;
    default: return nullptr;
    }
}

// ---- Builder ----------------------------------------------------------------------

SahneOgeleri sahne_ogeleri(OgeSahibi* pen, const Deger& sayfa, bool hata_isareti) {
    Proje& proje = pen->sahip_proje();
    const std::int64_t no = tam(sayfa, "no");
    const QString tur = qm(sayfa, "tur");
    SahneOgeleri s;
    const auto pafta = dxf::a3_pafta();
    s.ogeler.push_back(new PaftaOgesi(pafta.ogeler(qm(sayfa, "ad"), dxf::antet_alanlari(proje, sayfa)),
                                      !yerlesim_turu(tur)));
    if (tur == QLatin1String(pano::PANO)) {
        const pano::AyniOlcu ayni(proje);  // one size table for the whole page
        const auto hatali = hata_isareti ? pano::hatalilar(proje, no) : std::set<std::int64_t>{};
        s.ogeler.push_back(new PlakaOgesi(pen, sayfa));
        for (const Deger* o : pano::ogeler(proje, no)) {
            const std::int64_t k = tam(*o, "kimlik");
            auto* oge = new PanoOgesi(pen, *o, sayfa, hatali.count(k) != 0);
            s.ogeler.push_back(oge);
            s.pano.emplace_back(k, oge);
        }
    } else if (tur == QLatin1String(kapak::KAPAK)) {
        const auto hatali = hata_isareti ? kapak::hatalilar(proje, no) : std::set<std::int64_t>{};
        s.ogeler.push_back(new PlakaOgesi(pen, sayfa));
        std::map<std::int64_t, int> numaralar;
        for (const auto& d : kapak::delikler(proje, no)) numaralar[d.kimlik] = d.no;
        for (const Deger* o : pano::ogeler(proje, no, QString::fromLatin1(kapak::TUR))) {
            const std::int64_t k = tam(*o, "kimlik");
            std::optional<int> n;
            if (auto i = numaralar.find(k); i != numaralar.end()) n = i->second;
            auto* oge = new KapakOgesi(pen, *o, sayfa, hatali.count(k) != 0, n);
            s.ogeler.push_back(oge);
            s.pano.emplace_back(k, oge);
        }
    }
    const model::SayfaIcerigi icerik = proje.sayfadaki(no);
    const listeler::Capraz* cap = pen->sahip_capraz();
    std::optional<listeler::Capraz> kendi;
    for (const Deger* sm : icerik.semboller) {
        QString ayna;
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(qm(*sm, "tur"));
        if (t && t->rol == u"bobin") {
            if (!cap) {
                kendi = listeler::capraz(proje);
                cap = &*kendi;
            }
            ayna = listeler::kontak_aynasi(proje, *sm, cap);
        }
        auto* oge = new SembolOgesi(pen, *sm, ayna);
        s.ogeler.push_back(oge);
        s.semboller.emplace_back(tam(*sm, "kimlik"), oge);
    }
    std::set<QString> kablolar;
    for (const Deger* t : icerik.teller) {
        // An end naming nothing cannot be drawn; the project check reports it.
        if (!proje.tel_uclari_var(*t)) continue;
        auto* oge = new TelOgesi(pen, *t);
        s.ogeler.push_back(oge);
        s.teller.emplace_back(tam(*t, "kimlik"), oge);
        const QString k = qm(*t, "kablo");
        if (!k.isEmpty()) kablolar.insert(k);
    }
    for (const Deger* n : icerik.noktalar) s.ogeler.push_back(new NoktaOgesi(pen, *n));
    for (const QString& bmk : kablolar)
        if (auto c = proje.kablo_cizgisi(bmk, no)) s.ogeler.push_back(new KabloOgesi(pen, bmk, *c));
    return s;
}

}  // namespace dv::pencere

namespace dv::pencere {

QIcon sembol_simgesi(QStringView tur, int boyut) {
    QPixmap resim(boyut, boyut);
    resim.fill(Qt::transparent);
    const semboller::Kutu k = semboller::kutu(tur);
    const double olcek = (boyut - 4) / std::max({k.x1 - k.x0, k.y1 - k.y0, 1.0});
    QPainter r(&resim);
    r.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    r.translate(boyut / 2.0, boyut / 2.0);
    r.scale(olcek, olcek);
    r.translate(-(k.x0 + k.x1) / 2, (k.y0 + k.y1) / 2);
    sembol_ciz(r, tur, SIYAH, 0, false, nullptr, std::nullopt, 1.2 / olcek);
    r.end();
    return QIcon(resim);
}

}  // namespace dv::pencere
