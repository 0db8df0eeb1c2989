// Main window: the panel STEP command and its file-name question.
#include "dv/pencere.h"

#include "dv/gunluk.h"
#include "dv/pano.h"
#include "dv/step3b.h"
#include "dv/urun.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace dv::pencere {
namespace {

QString dosya_adi(const QString& yol) {
    const qsizetype i = std::max(yol.lastIndexOf(QLatin1Char('/')), yol.lastIndexOf(QLatin1Char('\\')));
    return yol.mid(i + 1);
}

}  // namespace

std::optional<Deger> AnaPencere::pano_3b_aktar(const std::optional<QString>& yol_,
                                               std::optional<std::int64_t> sayfa) {
    const auto secilen = _cikti_sayfasi(pano::PANO, sayfa, QStringLiteral("Önce bir pano sayfası ekleyin (+ Pano)"));
    if (!secilen) return std::nullopt;
    const std::int64_t no = *secilen;

    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        const QString secilen = QFileDialog::getSaveFileName(
            this, QStringLiteral("3B pano (STEP)"), QStringLiteral("pano_%1.step").arg(no),
            QStringLiteral("STEP (*.step *.stp)"));
        if (secilen.isEmpty()) return std::nullopt;
        const auto ad = _step_adi(secilen);
        if (!ad) return std::nullopt;
        yol = *ad;
    }
    const auto ozet = _dene([&] { return step3b::yaz(_proje, no, yol); });
    if (!ozet) return std::nullopt;
    QString rapor = QStringLiteral("3B pano yazıldı: sayfa %1, %2 parça (%3 cihaz, %4 klemens sırası, %5 ray, %6 kanal)")
                        .arg(no)
                        .arg(ozet->parca)
                        .arg(ozet->cihaz)
                        .arg(ozet->klemens)
                        .arg(ozet->ray)
                        .arg(ozet->kanal);
    if (ozet->varsayilan)
        rapor += QStringLiteral("; %1 cihazın ölçüsü varsayılan (soluk mavi)").arg(ozet->varsayilan);
    if (ozet->semada_yok) rapor += QStringLiteral("; şemada olmayan %1 (kırmızı)").arg(ozet->semada_yok);
    gunluk::bilgi(QStringLiteral("3B pano"),
                  QStringLiteral("sayfa %1, %2 parça, %3 bayt").arg(no).arg(ozet->parca).arg(ozet->bayt));
    statusBar()->showMessage(rapor + QStringLiteral(" — ") + yol, 10000);
    return step3b::ozet_kaydi(*ozet);
}

std::optional<QString> AnaPencere::_step_adi(const QString& yol) {
    if (!step3b::sw_bozar_mi(yol)) return yol;
    const QString ikiz = step3b::ascii_dosya_yolu(yol);
    const auto cevap = _step_adi_sor(dosya_adi(yol), dosya_adi(ikiz));
    if (cevap == QStringLiteral("boyle")) return yol;
    if (cevap != QStringLiteral("ascii")) return std::nullopt;
    if (QFileInfo::exists(ikiz)) {
        const auto s = QMessageBox::question(this, QString::fromUtf8(AD),
                                             QStringLiteral("“%1” zaten var. Üzerine yazılsın mı?").arg(ikiz));
        if (s != QMessageBox::Yes) return std::nullopt;
    }
    gunluk::bilgi(QStringLiteral("3B pano"),
                  QStringLiteral("STEP dosya adı ASCII'ye çevrildi: ") + dosya_adi(yol) + QStringLiteral(" → ") +
                      dosya_adi(ikiz));
    return ikiz;
}

std::optional<QString> AnaPencere::_step_adi_sor(const QString& ad, const QString& ascii_ad) {
    if (sessiz) {
        // Headless runs never wait on a question: keep the typed name out and say why.
        gunluk::uyari(QStringLiteral("3B pano"), QStringLiteral("STEP dosya adı sorusu sessiz kipte sorulmadı: ") + ad);
        statusBar()->showMessage(QStringLiteral("STEP dosya adı “") + ad +
                                     QStringLiteral("” SolidWorks'te bozuk görünür; ASCII ad: “") + ascii_ad +
                                     QStringLiteral("”"),
                                 8000);
        return std::nullopt;
    }
    QMessageBox kutu(this);
    kutu.setWindowTitle(QString::fromUtf8(AD));
    kutu.setIcon(QMessageBox::Warning);
    kutu.setText(QStringLiteral("“") + ad + QStringLiteral("” adındaki ğ, ş, ı, İ harflerini SolidWorks bozuk gösterir."));
    kutu.setInformativeText(QStringLiteral("SolidWorks bu STEP'i açınca belge adı bozuk görünür (ör. “Bağlantı” → "
                                           "“Baðlantý”); ç, ö, ü doğru görünür. ASCII ad: “") +
                            ascii_ad + QStringLiteral("”."));
    QPushButton* ascii = kutu.addButton(QStringLiteral("ASCII adla kaydet"), QMessageBox::AcceptRole);
    QPushButton* boyle = kutu.addButton(QStringLiteral("Böyle kaydet"), QMessageBox::ActionRole);
    kutu.setDefaultButton(ascii);
    kutu.exec();
    if (kutu.clickedButton() == ascii) return QStringLiteral("ascii");
    if (kutu.clickedButton() == boyle) return QStringLiteral("boyle");
    return std::nullopt;
}

}  // namespace dv::pencere
