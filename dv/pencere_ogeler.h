// Graphics items of one page and the page scene builder. The editor window and
// the PDF and print output build a page with the same `sahne_ogeleri`, so a
// page looks the same on screen and on paper; they differ only in the item
// host and in whether layout problems are marked.
//
// Scene: 1 unit = 1 mm, origin at the page's upper-left corner, y downwards.
#pragma once

#include "dv/listeler_capraz.h"
#include "dv/kapak.h"
#include "dv/model.h"
#include "dv/pencere.h"
#include "dv/semboller.h"
#include "sl/pafta.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace dv::pencere {

using model::Konum;

// Item types, so selection can be matched after a rebuild.
enum OgeTipi : int {
    TIP_PAFTA = QGraphicsItem::UserType + 101,
    TIP_PLAKA,
    TIP_PANO,
    TIP_KAPAK,
    TIP_SEMBOL,
    TIP_TEL,
    TIP_NOKTA,
    TIP_KABLO,
    TIP_ONIZLEME,
};

// ---- Text ------------------------------------------------------------------------

// Font pixel size for capital height `boy` mm in a painter scaled by 0.1.
int yazi_px(double boy);
// Text with its baseline starting at (x, y); capitals `boy` mm high.
void yazi(QPainter& r, double x, double y, const QString& metin, double boy, const QColor& renk = SIYAH);
// Text centred in height on y, starting ("sol"), centred ("orta") or ending
// (anything else) at x.
void yazi_hizali(QPainter& r, double x, double y, const QString& metin, double boy, QStringView hiza = u"sol",
                 const QColor& renk = SIYAH);

// ---- Symbols ---------------------------------------------------------------------

// Paints symbol `tur` at the painter's origin (item frame, y down) with its
// line art and texts. `degerler` none: only the symbol's own drawing texts.
// `ayna_rengi` none: the contact mirror in GRI.
void sembol_ciz(QPainter& r, QStringView tur, const QColor& renk, int don, bool ayna,
                const semboller::Degerler* degerler, const std::optional<QColor>& ayna_rengi = std::nullopt,
                double en = 0.3);
// Text values of a placed symbol in the form the library's text layout takes.
semboller::Degerler degerler(const Proje& proje, const Deger& s, const QString& ayna = {});

// ---- Items ------------------------------------------------------------------------

class PaftaOgesi : public QGraphicsItem {
public:
    explicit PaftaOgesi(std::vector<sl::pafta::Oge> ogeler, bool sutunlar = true);
    int type() const override { return TIP_PAFTA; }
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o = nullptr, QWidget* w = nullptr) override;

    sl::pafta::Pafta p;
    std::vector<sl::pafta::Oge> ogeler;
    bool sutunlar;
};

class PlakaOgesi : public QGraphicsItem {
public:
    PlakaOgesi(OgeSahibi* pencere, const Deger& sayfa);
    int type() const override { return TIP_PLAKA; }
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;

    Deger sayfa;
    double o = 1, w = 0, h = 0, ox = 0, oy = 0;
    bool kapak = false;
    QStringList satirlar;
    std::vector<kapak::YaziYeri> yazilar;
    bool tek_renk = false;
};

// A rail, duct or device on the mounting plate. Door devices derive from it.
class PanoOgesi : public QGraphicsItem {
public:
    PanoOgesi(OgeSahibi* pencere, const Deger& o, const Deger& sayfa, bool hatali = false);
    int type() const override { return TIP_PANO; }
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;
    // Plate position (x, y) of scene point `pos` (default: the item's own), 3 decimals.
    virtual Konum plaka_konumu(std::optional<QPointF> pos = std::nullopt) const;

    OgeSahibi* pen = nullptr;
    std::int64_t kimlik = 0;
    QString tur;
    Deger sayfa;
    bool hatali = false;
    bool tek_renk = false;
    std::optional<Konum> bas;
    double en = 0, boy = 0, olc = 1, w = 0, h = 0;
    QString bmk, kaynak, malzeme;

protected:
    struct Bos {};
    explicit PanoOgesi(Bos) {}
    QVariant itemChange(GraphicsItemChange degisim, const QVariant& deger) override;
};

class KapakOgesi : public PanoOgesi {
public:
    KapakOgesi(OgeSahibi* pencere, const Deger& o, const Deger& sayfa, bool hatali, std::optional<int> no);
    int type() const override { return TIP_KAPAK; }
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;
    Konum plaka_konumu(std::optional<QPointF> pos = std::nullopt) const override;

    std::optional<kapak::Olcu> olcu;
    std::vector<kapak::Ilkel> ilkeller;

protected:
    QVariant itemChange(GraphicsItemChange degisim, const QVariant& deger) override;
};

class SembolOgesi : public QGraphicsItem {
public:
    SembolOgesi(OgeSahibi* pencere, const Deger& s, const QString& ayna = {});
    int type() const override { return TIP_SEMBOL; }
    QRectF boundingRect() const override { return _kutu; }
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;

    OgeSahibi* pen = nullptr;
    std::int64_t kimlik = 0;
    QString tur;
    QString ayna;
    std::optional<Konum> bas;
    QRectF _kutu;

protected:
    QVariant itemChange(GraphicsItemChange degisim, const QVariant& deger) override;
};

class TelOgesi : public QGraphicsPathItem {
public:
    TelOgesi(OgeSahibi* pencere, const Deger& t);
    int type() const override { return TIP_TEL; }
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;
    // Route again from the model; nothing when the wire is gone.
    void yenile();
    // Shows `yol` without touching the model.
    void goster(const std::vector<Konum>& yol);

    OgeSahibi* pen_ = nullptr;
    std::int64_t kimlik = 0;
    QString tur;

private:
    QPainterPath sekil_;
};

class KabloOgesi : public QGraphicsItem {
public:
    KabloOgesi(OgeSahibi* pencere, const QString& bmk, const model::KabloCizgisi& cizgi);
    int type() const override { return TIP_KABLO; }
    QRectF boundingRect() const override { return _kutu; }
    QPainterPath shape() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;

    QString kimlik;
    OgeSahibi* pen_ = nullptr;
    QPointF a, b, yer;
    QString metin;
    QRectF _kutu;
};

class NoktaOgesi : public QGraphicsEllipseItem {
public:
    NoktaOgesi(OgeSahibi* pencere, const Deger& n);
    int type() const override { return TIP_NOKTA; }
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;

    OgeSahibi* pen_ = nullptr;
    std::int64_t kimlik = 0;
    std::optional<Konum> bas;

protected:
    QVariant itemChange(GraphicsItemChange degisim, const QVariant& deger) override;
};

// Grey preview of the symbol waiting to be placed; item data 0 holds
// (tur, don, ayna).
class Onizleme : public QGraphicsItem {
public:
    Onizleme(const QString& tur, int don, bool ayna);
    int type() const override { return TIP_ONIZLEME; }
    QRectF boundingRect() const override;
    void paint(QPainter* r, const QStyleOptionGraphicsItem* o, QWidget* w) override;
    static QVariant anahtar(const QString& tur, int don, bool ayna);

    QString tur;
    int don = 0;
    bool ayna = false;
};

// Selection key of an item: (type, id); none for items without an id.
std::optional<std::pair<int, QVariant>> secim_anahtari(const QGraphicsItem* o);
// The `bas` field of a movable item, or null for other items.
std::optional<Konum>* bas_alani(QGraphicsItem* o);

// ---- Scene builder -------------------------------------------------------------------

struct SahneOgeleri {
    std::vector<QGraphicsItem*> ogeler;  // in the order they are to be added
    std::vector<std::pair<std::int64_t, SembolOgesi*>> semboller;
    std::vector<std::pair<std::int64_t, TelOgesi*>> teller;
    std::vector<std::pair<std::int64_t, PanoOgesi*>> pano;
};
// Items of page `sayfa`: sheet, plate and layout items, symbols, wires,
// points, cable markers. The caller owns them.
SahneOgeleri sahne_ogeleri(OgeSahibi* pen, const Deger& sayfa, bool hata_isareti = true);

}  // namespace dv::pencere
