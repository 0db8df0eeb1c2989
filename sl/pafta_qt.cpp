#include "sl/pafta_qt.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

namespace sl::pafta_qt {

namespace {

using sl::pafta::Cizgi;
using sl::pafta::Kutu;
using sl::pafta::Oge;
using sl::pafta::Yazi;

// Capital height as a share of the font's pixel size.
constexpr double BUYUK_HARF_ORANI = 0.716;

struct Cizer {
    QPainter& ressam;
    double px_mm;
    double H;
    QColor siyah{0, 0, 0};
    QColor beyaz{255, 255, 255};
    QFont yazi_tipi{QStringLiteral("Arial")};

    QPointF nokta(double x, double y) const { return QPointF(x * px_mm, (H - y) * px_mm); }

    QPen kalem(double kalinlik) const {
        QPen p(siyah);
        p.setWidthF(kalinlik * px_mm);
        p.setCapStyle(Qt::FlatCap);
        return p;
    }

    void operator()(const Cizgi& c) {
        ressam.setPen(kalem(c.kalinlik));
        ressam.drawLine(nokta(c.x0, c.y0), nokta(c.x1, c.y1));
    }

    void operator()(const Kutu& k) {
        const QRectF r(nokta(k.x, k.y + k.boy), nokta(k.x + k.en, k.y));
        if (k.beyaz) ressam.fillRect(r, beyaz);
        ressam.setPen(kalem(k.kalinlik));
        ressam.drawRect(r);
    }

    void operator()(const Yazi& y) {
        const double piksel = std::max(1.0, y.boy * px_mm / BUYUK_HARF_ORANI);
        // Whole pixel sizes, an exact half to the even neighbour.
        yazi_tipi.setPixelSize(std::max(1, static_cast<int>(tesmar_ortak::sayi::yuvarla(piksel))));
        // A text longer than any sheet can hold is cut first: shaping a
        // million characters on every paint takes seconds.
        const QString metin = tesmar_ortak::qt::metin::gosterim(y.metin, 1000);
        // Measured with the font alone, not with the painter's device.
        double genislik = QFontMetricsF(yazi_tipi).horizontalAdvance(metin);
        double yukseklik = y.boy;
        const double sinir = y.en_cok.value_or(0.0);
        if (sinir != 0 && genislik > sinir * px_mm) {
            const double oran = sinir * px_mm / genislik;
            // Cut, never rounded up, so the shrunk text stays within the limit.
            yazi_tipi.setPixelSize(std::max(1, static_cast<int>(piksel * oran)));
            genislik *= oran;
            yukseklik *= oran;
        }
        ressam.setFont(yazi_tipi);
        ressam.setPen(siyah);
        QPointF p = nokta(y.x, y.y);
        const bool orta = y.hiza == QLatin1String(sl::pafta::HIZA_ORTA);
        const bool sol_orta = y.hiza == QLatin1String(sl::pafta::HIZA_SOL_ORTA);
        if (orta) p.setX(p.x() - genislik / 2);
        if (orta || sol_orta) p.setY(p.y() + yukseklik * px_mm / 2);
        ressam.drawText(p, metin);
    }
};

}  // namespace

void pafta_ciz(QPainter& ressam, double px_mm, const sl::pafta::Pafta& pafta,
               const std::vector<Oge>& ogeler) {
    Cizer cizer{ressam, px_mm, pafta.boy()};
    ressam.save();
    ressam.setBrush(Qt::NoBrush);
    for (const Oge& oge : ogeler) std::visit(cizer, oge);
    ressam.restore();
}

}  // namespace sl::pafta_qt
