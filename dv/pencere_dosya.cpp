// Main window: file, output and tool-window commands.
//
// What stands so far: the save question at close, Save and Save As through the
// project model, New and Open. Output and tool-window commands whose part of
// the program is not built yet say so in the status bar.
#include "dv/pencere.h"

#include "dv/gunluk.h"
#include "dv/kapak.h"
#include "dv/listeler.h"
#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace dv::pencere {
namespace {

bool sayfa_turu_var(const Proje& p, const char* tur) {
    for (const Deger& s : p.sayfalar)
        if (model::metin_uyesi(s, "tur") == tur) return true;
    return false;
}

// Turkish sentence of a failed write.
QString yazma_hatasi(const std::exception& e) {
    if (dynamic_cast<const tesmar_ortak::dosya::YazmaHatasi*>(&e)) return QString::fromUtf8(e.what());
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return QString::fromStdString(fs->path1().string()) + QStringLiteral(" yazılamadı (") +
               QString::fromStdString(tesmar_ortak::dosya::neden(fs->code().value())) + u')';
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
    if (yol.isEmpty() || !yol.endsWith(QString::fromUtf8(model::UZANTI), Qt::CaseInsensitive)) return farkli_kaydet();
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
    if (!yol.endsWith(QString::fromUtf8(model::UZANTI), Qt::CaseInsensitive)) yol += QString::fromUtf8(model::UZANTI);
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
    auto acilamadi = [&](const QString& ileti) {
        gunluk::uyari(QStringLiteral("Proje açılamadı"), yol + QStringLiteral(" · ") + ileti);
        statusBar()->showMessage(QStringLiteral("Proje açılamadı: ") + ileti, 8000);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Proje açılamadı: ") + ileti);
    };
    std::optional<Proje> yeni_;
    try {
        yeni_ = Proje::ac(yol);
    } catch (const ModelHatasi& e) {
        acilamadi(QString::fromUtf8(e.what()));
        return;
    }
    // The new project counts as open only once the window has been built for
    // it; if that fails, the old one is shown again as it was.
    Proje eski = std::move(_proje);
    const std::int64_t eski_sayfa = sayfa_no;
    const std::optional<QString> eski_fikir = fikir_klasoru, eski_oneri = onerilen_yol;
    const std::optional<Deger> eski_devir = devir;
    try {
        _proje = std::move(*yeni_);
        _sayfa_sagla();
        _fikri_bul();
        sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
        kip_sec();
        degisti();
    } catch (const std::exception& e) {
        _proje = std::move(eski);
        sayfa_no = eski_sayfa;
        fikir_klasoru = eski_fikir;
        onerilen_yol = eski_oneri;
        devir = eski_devir;
        kip_sec();
        degisti();
        acilamadi(QStringLiteral("Proje okunamadı: ") + yol + QStringLiteral(" (") + QString::fromUtf8(e.what()) +
                  u')');
        return;
    }
    gunluk::bilgi(QStringLiteral("Proje açıldı"), yol);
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

std::optional<std::int64_t> AnaPencere::delik_plani_aktar(const std::optional<QString>& yol_,
                                                          std::optional<std::int64_t> sayfa_, bool iceriden) {
    std::vector<std::int64_t> kapaklar;
    for (const Deger& s : _proje.sayfalar)
        if (model::metin_uyesi(s, "tur") == kapak::KAPAK) kapaklar.push_back(s.value("no", std::int64_t{0}));
    if (kapaklar.empty()) {
        statusBar()->showMessage(QStringLiteral("Önce bir kapak sayfası ekleyin (+ Kapak)"), 6000);
        return std::nullopt;
    }
    std::int64_t no = kapaklar.front();
    if (sayfa_ && *sayfa_ != 0) no = *sayfa_;
    else if (std::find(kapaklar.begin(), kapaklar.end(), sayfa_no) != kapaklar.end()) no = sayfa_no;
    QString yol = yol_.value_or(QString());
    if (!yol_) {
        const QString baslik = iceriden ? QStringLiteral("Kapak delik planı — içeriden, aynalı (DXF, 1:1)")
                                        : QStringLiteral("Kapak delik planı (DXF, 1:1)");
        const QString oneri = QStringLiteral("delik_plani_%1%2.dxf").arg(no).arg(iceriden ? QStringLiteral("_iceriden") : QString());
        yol = QFileDialog::getSaveFileName(this, baslik, oneri, QStringLiteral("DXF (*.dxf)"));
        if (yol.isEmpty()) return std::nullopt;
    }
    const auto n = _dene([&] { return kapak::delik_dxf(_proje, no, yol, iceriden); });
    if (!n) return std::nullopt;
    statusBar()->showMessage(QStringLiteral("Delik planı yazıldı: sayfa %1, %2 delik (").arg(no).arg(*n) +
                                 (iceriden ? QStringLiteral("içeriden, aynalı") : QStringLiteral("önden")) +
                                 QStringLiteral("; 1:1, mm) — ") + yol,
                             8000);
    return *n;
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

std::vector<std::pair<QString, std::int64_t>> AnaPencere::_xlsx_yaz(const QString& yol) {
    try {
        return listeler::xlsx_yaz(_proje, std::filesystem::path(yol.toStdString()));
    } catch (const std::filesystem::filesystem_error& e) {
        throw ModelHatasi((QStringLiteral("Dosya yazılamadı: ") + QString::fromStdString(e.code().message()))
                              .toStdString());
    }
}

std::optional<std::vector<std::pair<QString, std::int64_t>>> AnaPencere::xlsx_aktar(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        QString taban = QStringLiteral("listeler");
        if (_proje.yol && !_proje.yol->isEmpty()) {
            // The project's path without its last extension.
            const QString& y = *_proje.yol;
            const qsizetype ayrac = std::max(y.lastIndexOf(u'/'), y.lastIndexOf(u'\\'));
            const qsizetype nokta = y.lastIndexOf(u'.');
            taban = nokta > ayrac ? y.left(nokta) : y;
        }
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("Listeler (Excel)"), taban + QStringLiteral("_listeler.xlsx"),
                                           QStringLiteral("Excel (*.xlsx)"));
        if (yol.isEmpty()) return std::nullopt;
    }
    if (!yol.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) yol += QStringLiteral(".xlsx");
    auto ozet = _dene([&] { return _xlsx_yaz(yol); });
    if (!ozet) return std::nullopt;
    QStringList parca;
    for (const auto& [ad, n] : *ozet) parca << u'\'' + ad + QStringLiteral("': ") + QString::number(n);
    statusBar()->showMessage(QStringLiteral("Excel'e yazıldı: ") + QString::number(ozet->size()) +
                                 QStringLiteral(" liste — ") + yol,
                             8000);
    gunluk::bilgi(QStringLiteral("Listeler (Excel)"), yol + QStringLiteral(" · {") + parca.join(QStringLiteral(", ")) + u'}');
    return ozet;
}

void AnaPencere::csv_aktar(const std::optional<QString>& klasor_) {
    const QString klasor =
        klasor_ ? *klasor_ : QFileDialog::getExistingDirectory(this, QStringLiteral("Listelerin klasörü"));
    if (klasor.isEmpty()) return;
    const auto yollar = listeler::csv_yaz(_proje, std::filesystem::path(klasor.toStdString()));
    statusBar()->showMessage(QString::number(yollar.size()) + QStringLiteral(" liste yazıldı: ") + klasor, 8000);
}


}  // namespace dv::pencere
