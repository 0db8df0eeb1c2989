// The writing run: one PDF file or one print job of the planned pages.
#include "dv/yazdir.h"

#include "dv/urun.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

namespace dv::yazdir {
namespace {

// The C locale is the default exactly while the painter may be active, so
// numbers that reach the device are written with a point whatever the user's
// locale; the kept one comes back on every way out.
class YerelAyar {
public:
    YerelAyar() : eski_(QLocale()) { QLocale::setDefault(QLocale::c()); }
    ~YerelAyar() { geri_ver(); }
    YerelAyar(const YerelAyar&) = delete;
    YerelAyar& operator=(const YerelAyar&) = delete;
    void geri_ver() {
        if (!geri_) return;
        QLocale::setDefault(eski_);
        geri_ = false;
    }

private:
    QLocale eski_;
    bool geri_ = true;
};

}  // namespace

Ozet yaz(Proje& proje, const Hedef& hedef, const Secenekler& s, const Ilerleme& ilerleme) {
    QElapsedTimer saat;
    saat.start();
    const QPageLayout duzen = sayfa_duzeni(s.kagit);
    const Plan plan_ = plan(proje, s.sayfalar, s.kapak, s.icindekiler, s.listeler_, s.tablolar);

    std::unique_ptr<QPdfWriter> pdf;
    QPagedPaintDevice* aygit = nullptr;
    const QString* yol = std::get_if<QString>(&hedef);
    if (yol) {
        pdf = std::make_unique<QPdfWriter>(*yol);
        pdf->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        pdf->setResolution(600);
        pdf->setCreator(QString::fromUtf8(AD) + u' ' + QString::fromUtf8(SURUM));
        pdf->setTitle(proje.ad.isEmpty() ? QFileInfo(*yol).completeBaseName() : proje.ad);
        if (!pdf->setPageLayout(duzen)) throw YazdirHatasi("Kâğıt düzeni uygulanamadı");
        aygit = pdf.get();
    } else {
        aygit = std::get<QPagedPaintDevice*>(hedef);
    }

    Baski baski(proje, s.tek_renk);
    Duzenler duzenler;
    {
        YerelAyar yerel;
        QPainter r;
        if (!r.begin(aygit)) {
            yerel.geri_ver();
            throw YazdirHatasi("Çıktı açılamadı (dosya başka programda açık olabilir)");
        }
        // Ends the painter (and so the file or job) on every way out.
        struct Bitir {
            QPainter& r;
            ~Bitir() {
                if (r.isActive()) r.end();
            }
        } bitir{r};
        const double W = aygit->width(), H = aygit->height();
        const double o = std::min(W / model::SAYFA_EN, H / model::SAYFA_BOY);
        const double ox = (W - model::SAYFA_EN * o) / 2, oy = (H - model::SAYFA_BOY * o) / 2;
        const int n = static_cast<int>(plan_.ogeler.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && !aygit->newPage()) throw YazdirHatasi("Yeni sayfa açılamadı");
            r.save();
            r.translate(ox, oy);
            r.scale(o, o);
            ciz(r, baski, plan_.ogeler[std::size_t(i)], plan_.ogeler, duzenler);
            r.restore();
            if (ilerleme) ilerleme(i + 1, n);
        }
    }

    Ozet ozet;
    ozet.sayfa_sayisi = static_cast<int>(plan_.ogeler.size());
    for (const PlanOgesi& p : plan_.ogeler) ozet.plan.emplace_back(p.tur, p.baslik);
    ozet.atlanan = plan_.atlanan;
    ozet.kagit = s.kagit;
    if (yol) {
        pdf.reset();  // the file must be complete and closed before it is extended
        ozet.pdf = *yol;
        ozet.belge_bilgisi = belge_bilgisi_yaz(proje, *yol);
    }
    ozet.sure = double(saat.nsecsElapsed()) / 1e9;
    return ozet;
}

}  // namespace dv::yazdir
