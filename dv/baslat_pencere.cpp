#include "dv/baslat_pencere.h"

#include <QLabel>
#include <QStatusBar>

#include "dv/gunluk.h"
#include "dv/urun.h"

namespace dv::baslat_pencere {
namespace {

// Stand-in until the real main window exists: a plain window titled as the
// real one would be, showing which project is open.
class GeciciPencere final : public Pencere {
public:
    GeciciPencere(std::optional<model::Proje> proje, bool ekran_disi)
        : proje_(proje ? std::move(*proje) : model::Proje()) {
        pencere_.setWindowTitle(baslik(proje_));
        etiket_ = new QLabel(&pencere_);
        etiket_->setAlignment(Qt::AlignCenter);
        etiket_->setMargin(24);
        pencere_.setCentralWidget(etiket_);
        pencere_.statusBar();
        yenile();
        pencere_.resize(1500, 920);
        if (ekran_disi) {
            pencere_.setWindowFlags(pencere_.windowFlags() | Qt::Tool |
                                    Qt::WindowDoesNotAcceptFocus);
            pencere_.setAttribute(Qt::WA_ShowWithoutActivating);
            pencere_.move(-6000, -6000);
        }
    }

    QMainWindow& pencere() override { return pencere_; }
    void sigdir() override {}
    void sayfa_satiri_sec(int satir) override {
        if (satir >= 0 && satir < sayfa_sayisi()) {
            sayfa_ = satir;
            yenile();
        }
    }
    void fikir_ac(const QString& klasor, bool) override {
        gunluk::uyari(QStringLiteral("Fikir klasörü açılamadı"),
                      klasor + QStringLiteral(" · bu sürümde fikir klasörü açılamıyor"));
        durum_yaz(QStringLiteral("Fikir klasörü bu sürümde açılamıyor: ") + klasor);
    }

private:
    void durum_yaz(const QString& metin) { pencere_.statusBar()->showMessage(metin); }
    int sayfa_sayisi() const {
        return proje_.sayfalar.is_array() ? int(proje_.sayfalar.size()) : 0;
    }
    void yenile() {
        QString metin = QStringLiteral("<h2>%1</h2>").arg(proje_.ad.toHtmlEscaped());
        const int n = sayfa_sayisi();
        if (n > 0) metin += QStringLiteral("<p>Sayfa %1 / %2</p>").arg(sayfa_ + 1).arg(n);
        metin += QStringLiteral("<p>Çizim alanı bu sürümde henüz yok.</p>");
        etiket_->setText(metin);
    }

    model::Proje proje_;
    QMainWindow pencere_;
    QLabel* etiket_ = nullptr;
    int sayfa_ = 0;
};

}  // namespace

QString baslik(const model::Proje& proje) {
    QString dosya;
    if (proje.yol && !proje.yol->isEmpty()) {
        dosya = *proje.yol;
        const qsizetype kesme =
            std::max(dosya.lastIndexOf(u'/'), dosya.lastIndexOf(u'\\'));
        dosya = dosya.mid(kesme + 1);
    } else {
        dosya = QStringLiteral("Adsız");
    }
    QString metin = QString::fromUtf8(AD) + u' ' + QString::fromUtf8(SURUM) +
                    QStringLiteral(" — ") + dosya;
    if (proje.degisti()) metin += QStringLiteral(" *");
    return metin;
}

std::unique_ptr<Pencere> yap(std::optional<model::Proje> proje, bool ekran_disi) {
    return std::make_unique<GeciciPencere>(std::move(proje), ekran_disi);
}

}  // namespace dv::baslat_pencere
