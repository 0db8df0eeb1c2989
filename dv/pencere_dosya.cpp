// Main window: output and tool-window commands. Those whose part of the
// program is not built yet say so in the status bar.
#include "dv/pencere.h"

#include "dv/katalog_pencere.h"
#include "dv/tel_malzemesi_pencere.h"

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

std::optional<std::int64_t> AnaPencere::_cikti_sayfasi(const char* tur, std::optional<std::int64_t> sayfa,
                                                       const QString& yoksa) {
    std::vector<std::int64_t> sayfalar;
    for (const Deger& s : _proje.sayfalar)
        if (model::metin_uyesi(s, "tur") == tur) sayfalar.push_back(s.value("no", std::int64_t{0}));
    if (sayfalar.empty()) {
        statusBar()->showMessage(yoksa, 6000);
        return std::nullopt;
    }
    if (sayfa && *sayfa != 0) return *sayfa;
    if (std::find(sayfalar.begin(), sayfalar.end(), sayfa_no) != sayfalar.end()) return sayfa_no;
    return sayfalar.front();
}

std::optional<std::int64_t> AnaPencere::delik_plani_aktar(const std::optional<QString>& yol_,
                                                          std::optional<std::int64_t> sayfa_, bool iceriden) {
    const auto secilen = _cikti_sayfasi(kapak::KAPAK, sayfa_, QStringLiteral("Önce bir kapak sayfası ekleyin (+ Kapak)"));
    if (!secilen) return std::nullopt;
    const std::int64_t no = *secilen;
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

void AnaPencere::katalog_ac() {
    // A silent window opens no dialog.
    if (sessiz) return;
    auto* w = katalog_penceresi();
    w->exec();
    // A catalogue file chosen inside the window stays in use.
    katalog = w->katalog;
    w->deleteLater();
}

void AnaPencere::sicil_ac() {
    if (sessiz) return;
    katalog_pencere::SicilPenceresi w(this);
    w.exec();
}
tel_malzemesi_pencere::TelMalzemesiPenceresi* AnaPencere::tel_malzemesi_ac() {
    // One window is kept: the previous one (read by its caller already) goes.
    for (auto* eski : findChildren<tel_malzemesi_pencere::TelMalzemesiPenceresi*>(Qt::FindDirectChildrenOnly)) delete eski;
    auto* w = new tel_malzemesi_pencere::TelMalzemesiPenceresi(this, sessiz);
    if (!sessiz) w->exec();
    return w;
}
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
