// Main window: file, output and tool-window commands.
//
// What stands so far: the save question at close, Save and Save As through the
// project model, New and Open. Output and tool-window commands whose part of
// the program is not built yet say so in the status bar.
#include "dv/pencere.h"

#include "dv/gunluk.h"
#include "dv/urun.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <filesystem>

namespace dv::pencere {
namespace {

bool sayfa_turu_var(const Proje& p, const char* tur) {
    for (const Deger& s : p.sayfalar)
        if (model::metin_uyesi(s, "tur") == tur) return true;
    return false;
}

// Turkish sentence of a failed write.
QString yazma_hatasi(const std::exception& e) {
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return QString::fromStdString(fs->path1().string()) + QStringLiteral(" yazılamadı (") +
               QString::fromStdString(fs->code().message()) + u')';
    return QString::fromUtf8(e.what());
}

}  // namespace

bool AnaPencere::_kaydetsin_mi() {
    if (!_proje.degisti() || sessiz) return true;
    QMessageBox kutu(this);
    kutu.setWindowTitle(QString::fromUtf8(AD));
    kutu.setText(QStringLiteral("Projede kaydedilmemiş değişiklikler var. Kaydedilsin mi?"));
    QPushButton* kaydet_ = kutu.addButton(QStringLiteral("Kaydet"), QMessageBox::AcceptRole);
    QPushButton* kaydetme = kutu.addButton(QStringLiteral("Kaydetme"), QMessageBox::DestructiveRole);
    kutu.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    kutu.exec();
    if (kutu.clickedButton() == kaydetme) return true;
    if (kutu.clickedButton() != kaydet_) return false;
    // A failed write must not let the window close with the changes: it is
    // reported here and the answer is "stay open".
    try {
        return kaydet();
    } catch (const std::exception& e) {
        _kaydedilemedi(e);
        return false;
    }
}

void AnaPencere::_kaydedilemedi(const std::exception& e) {
    const QString ileti = yazma_hatasi(e);
    gunluk::uyari(QStringLiteral("Proje kaydedilemedi"), ileti);
    statusBar()->showMessage(QStringLiteral("Kaydedilemedi: ") + ileti, 8000);
    if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Kaydedilemedi: ") + ileti);
}

bool AnaPencere::kaydet() {
    const QString yol = _proje.yol.value_or(QString());
    if (yol.isEmpty() || !yol.endsWith(QString::fromUtf8(model::UZANTI))) return farkli_kaydet();
    _proje.kaydet();
    gunluk::bilgi(QStringLiteral("Proje kaydedildi"), yol);
    degisti();
    statusBar()->showMessage(QStringLiteral("Kaydedildi: ") + yol, 5000);
    return true;
}

bool AnaPencere::farkli_kaydet(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        const QString oneri = onerilen_yol.value_or(_proje.yol.value_or(QString()));
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("Farklı kaydet"), oneri,
                                           QString::fromUtf8(AD) + QStringLiteral(" (*") +
                                               QString::fromUtf8(model::UZANTI) + u')');
    }
    if (yol.isEmpty()) return false;
    if (!yol.endsWith(QString::fromUtf8(model::UZANTI))) yol += QString::fromUtf8(model::UZANTI);
    _proje.kaydet(yol);
    gunluk::bilgi(QStringLiteral("Proje kaydedildi"), yol);
    degisti();
    statusBar()->showMessage(QStringLiteral("Kaydedildi: ") + yol, 5000);
    return true;
}

void AnaPencere::yeni() {
    if (!_kaydetsin_mi()) return;
    _proje = _bos_proje();
    _fikri_bul();
    sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
    kip_sec();
    degisti();
}

void AnaPencere::ac(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        yol = QFileDialog::getOpenFileName(this, QStringLiteral("Proje aç"), QString(), DOSYA_SUZGECI());
        if (yol.isEmpty()) return;
    }
    if (!_kaydetsin_mi()) return;
    try {
        Proje p = Proje::ac(yol);
        _proje = std::move(p);
    } catch (const ModelHatasi& e) {
        const QString ileti = QString::fromUtf8(e.what());
        gunluk::uyari(QStringLiteral("Proje açılamadı"), yol + QStringLiteral(" · ") + ileti);
        statusBar()->showMessage(QStringLiteral("Proje açılamadı: ") + ileti, 8000);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Proje açılamadı: ") + ileti);
        return;
    }
    gunluk::bilgi(QStringLiteral("Proje açıldı"), yol);
    _sayfa_sagla();
    _fikri_bul();
    sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
    kip_sec();
    degisti();
    gorunum->sigdir();
}

void AnaPencere::_fikri_bul() {
    // Idea folders are not read by this version: the project belongs to none.
    fikir_klasoru.reset();
    devir.reset();
    onerilen_yol.reset();
}

QString AnaPencere::fikir_ac(const QString& klasor, std::function<std::optional<QString>(const QStringList&)>) {
    gunluk::uyari(QStringLiteral("Fikir klasörü açılamadı"),
                  klasor + QStringLiteral(" · bu sürümde fikir klasörü açılamıyor"));
    _yapilamadi(QStringLiteral("FEROLT fikir klasörü bu sürümde henüz açılamıyor: ") + klasor);
    return QStringLiteral("yok");
}

std::optional<std::int64_t> AnaPencere::delik_plani_aktar(const std::optional<QString>&,
                                                          std::optional<std::int64_t>, bool) {
    if (!sayfa_turu_var(_proje, "kapak")) {
        statusBar()->showMessage(QStringLiteral("Önce bir kapak sayfası ekleyin (+ Kapak)"), 6000);
        return std::nullopt;
    }
    _yapilamadi(QStringLiteral("kapak delik planı bu sürümde henüz yazılamıyor"));
    return std::nullopt;
}

void AnaPencere::pano_3b_aktar() {
    if (!sayfa_turu_var(_proje, "pano")) {
        statusBar()->showMessage(QStringLiteral("Önce bir pano sayfası ekleyin (+ Pano)"), 6000);
        return;
    }
    _yapilamadi(QStringLiteral("3B pano (STEP) bu sürümde henüz yazılamıyor"));
}

void AnaPencere::yeni_proje_olarak_kaydet() {
    _yapilamadi(QStringLiteral("yeni proje olarak kaydetme bu sürümde henüz yok"));
}
void AnaPencere::katalog_ac() { _yapilamadi(QStringLiteral("firma kataloğu bu sürümde henüz yok")); }
void AnaPencere::sicil_ac() { _yapilamadi(QStringLiteral("üretici sicili bu sürümde henüz yok")); }
void AnaPencere::tel_malzemesi_ac() {
    _yapilamadi(QStringLiteral("tel malzemesi ve metraj penceresi bu sürümde henüz yok"));
}
void AnaPencere::tml_aktar() { _yapilamadi(QStringLiteral("ortak parça listesi bu sürümde henüz yazılamıyor")); }
void AnaPencere::ttn_aktar() {
    _yapilamadi(QStringLiteral("test edilecek nesneler dosyası bu sürümde henüz yazılamıyor"));
}
void AnaPencere::pdf_aktar() { _yapilamadi(QStringLiteral("PDF çıktısı bu sürümde henüz yok")); }
void AnaPencere::yazdir() { _yapilamadi(QStringLiteral("yazdırma bu sürümde henüz yok")); }
void AnaPencere::plc_ac() { _yapilamadi(QStringLiteral("PLC penceresi bu sürümde henüz yok")); }
void AnaPencere::plc_aktar(const QString&) { _yapilamadi(QStringLiteral("PLC çıktısı bu sürümde henüz yok")); }
std::optional<dxf::Sayilar> AnaPencere::dxf_aktar(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("DXF'e aktar"), QString(), QStringLiteral("DXF (*.dxf)"));
        if (yol.isEmpty()) return std::nullopt;
    }
    // Errors of the writer are not caught here: they reach the program's handler.
    const auto n = dxf::dxf_yaz(_proje, yol);
    statusBar()->showMessage(QStringLiteral("DXF yazıldı: %1 sayfa, %2 sembol, %3 tel — ")
                                     .arg(n.sayfa)
                                     .arg(n.sembol)
                                     .arg(n.tel) +
                                 yol,
                             8000);
    return n;
}
void AnaPencere::xlsx_aktar() { _yapilamadi(QStringLiteral("Excel listeleri bu sürümde henüz yazılamıyor")); }
void AnaPencere::csv_aktar() { _yapilamadi(QStringLiteral("CSV listeleri bu sürümde henüz yazılamıyor")); }

}  // namespace dv::pencere
