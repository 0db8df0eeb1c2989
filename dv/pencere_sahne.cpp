// Page scene and drawing view.
//
// PLACEHOLDER: until the page scene builder and its graphics items exist,
// `sayfa_ciz` shows the current page as its drawing sheet with the placed
// symbols' outlines, nothing selectable; the view only zooms to the sheet and
// reports the mouse position. The page scene and the editing modes replace
// both completely.
#include "dv/pencere.h"

#include "dv/cekirdek.h"
#include "dv/semboller.h"
#include "sl/pafta.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace dv::pencere {
namespace {

// Line art of symbol `tur` at the painter's origin in the library frame (y up;
// the caller flips), rotated and mirrored; texts are left out.
void cizgileri_ciz(QPainter& ressam, QStringView tur, const QColor& renk, int don, bool ayna,
                   double kalinlik) {
    const semboller::Cizim cizim = semboller::cizim(tur, don, ayna);
    ressam.save();
    for (const semboller::Ilkel& p : cizim) {
        ressam.setPen(kalem(renk, kalinlik, p.tur == 'D'));
        ressam.setBrush(Qt::NoBrush);
        const auto& s = p.s;
        switch (p.tur) {
        case 'L':
        case 'D': ressam.drawLine(QPointF(s[0], s[1]), QPointF(s[2], s[3])); break;
        case 'C': ressam.drawEllipse(QPointF(s[0], s[1]), s[2], s[2]); break;
        case 'R': ressam.drawRect(QRectF(s[0], s[1], s[2], s[3])); break;
        case 'A': {
            const std::vector<semboller::Nokta> n = semboller::yay_noktalari(s[0], s[1], s[2], s[3], s[4]);
            QPainterPath yol;
            for (std::size_t i = 0; i < n.size(); ++i) {
                if (i == 0) yol.moveTo(n[i].x, n[i].y);
                else yol.lineTo(n[i].x, n[i].y);
            }
            ressam.drawPath(yol);
            break;
        }
        default: break;  // texts are laid out by the page scene
        }
    }
    ressam.restore();
}


// The A3 sheet with frame and title block, in scene millimetres.
class GeciciPafta final : public QGraphicsItem {
public:
    GeciciPafta(QString ad, std::vector<sl::pafta::AntetAlani> alanlar)
        : pafta_(QStringLiteral("A3"), {.yatay = true, .antet_satiri = model::ANTET_SATIRI}),
          ogeler_(pafta_.ogeler(ad, alanlar)) {}
    QRectF boundingRect() const override { return {0, 0, model::SAYFA_EN, model::SAYFA_BOY}; }
    void paint(QPainter* ressam, const QStyleOptionGraphicsItem*, QWidget*) override {
        ressam->fillRect(boundingRect(), Qt::white);
        cekirdek::pafta_ciz(*ressam, 1.0, pafta_, ogeler_);
    }

private:
    sl::pafta::Pafta pafta_;
    std::vector<sl::pafta::Oge> ogeler_;
};

// Outline of one placed symbol, drawn at its insertion point.
class GeciciSembol final : public QGraphicsItem {
public:
    GeciciSembol(QString tur, int don, bool ayna) : tur_(std::move(tur)), don_(don), ayna_(ayna) {
        const semboller::Kutu k = semboller::kutu(tur_, don_, ayna_);
        kutu_ = QRectF(QPointF(k.x0, -k.y1), QPointF(k.x1, -k.y0)).adjusted(-1, -1, 1, 1);
    }
    QRectF boundingRect() const override { return kutu_; }
    void paint(QPainter* ressam, const QStyleOptionGraphicsItem*, QWidget*) override {
        ressam->save();
        ressam->scale(1, -1);
        cizgileri_ciz(*ressam, tur_, SIYAH, don_, ayna_, 0.3);
        ressam->restore();
    }

private:
    QString tur_;
    int don_;
    bool ayna_;
    QRectF kutu_;
};

}  // namespace

QIcon sembol_simgesi(QStringView tur, int boyut) {
    QPixmap resim(boyut, boyut);
    resim.fill(Qt::transparent);
    const semboller::Kutu k = semboller::kutu(tur);
    const double en = k.x1 - k.x0, boy = k.y1 - k.y0;
    const double olcek = (boyut - 4) / std::max({en, boy, 1.0});
    QPainter ressam(&resim);
    ressam.setRenderHint(QPainter::Antialiasing);
    // Centre the box, flip y (the library draws y up).
    ressam.translate(boyut / 2.0, boyut / 2.0);
    ressam.scale(olcek, -olcek);
    ressam.translate(-(k.x0 + k.x1) / 2.0, -(k.y0 + k.y1) / 2.0);
    cizgileri_ciz(ressam, tur, SIYAH, 0, false, 1.2 / olcek);
    ressam.end();
    return QIcon(resim);
}

Gorunum::Gorunum(AnaPencere* pen_) : QGraphicsView(), pen(pen_) {
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(QColor(70, 74, 82));
    setMouseTracking(true);
}

void Gorunum::sigdir() {
    fitInView(QRectF(-5, -5, model::SAYFA_EN + 10, model::SAYFA_BOY + 10), Qt::KeepAspectRatio);
}

void Gorunum::keyPressEvent(QKeyEvent* olay) {
    if (olay->key() == Qt::Key_Escape) pen->kip_sec();
    else if (olay->key() == Qt::Key_Delete) pen->sil();
    else QGraphicsView::keyPressEvent(olay);
}

void Gorunum::mouseMoveEvent(QMouseEvent* olay) {
    QGraphicsView::mouseMoveEvent(olay);
    const auto [x, y] = modele(mapToScene(olay->position().toPoint()));
    pen->fare(x, y);
}

void AnaPencere::sayfa_ciz() {
    sahne->clear();
    sembol_ogeleri.clear();
    tel_ogeleri.clear();
    pano_ogeleri.clear();
    _lastik = _isaret = _onizleme = nullptr;

    const Deger& sayfa = _sayfa();
    std::vector<sl::pafta::AntetAlani> alanlar;
    for (QStringView a : PROJE_ALANLARI) {
        const std::string anahtar = a.toString().toStdString();
        alanlar.push_back({a.toString(), _proje.antet.is_object() && _proje.antet.contains(anahtar)
                                             ? model::qs(model::metin_uyesi(_proje.antet, anahtar.c_str()))
                                             : QString()});
    }
    sahne->addItem(new GeciciPafta(model::qs(model::metin_uyesi(sayfa, "ad")), alanlar));
    for (const Deger* s : _proje.sayfadaki(sayfa_no).semboller) {
        const QString tur = model::qs(model::metin_uyesi(*s, "tur"));
        if (!semboller::SEMBOLLER.contains(tur)) continue;
        auto* o = new GeciciSembol(tur, s->value("don", 0), s->value("ayna", false));
        o->setPos(pencere::sahne(s->value("x", 0.0), s->value("y", 0.0)));
        sahne->addItem(o);
        sembol_ogeleri[s->value("kimlik", std::int64_t(0))] = o;
    }
    _cizilen_surum = _proje.surum;
}

}  // namespace dv::pencere
