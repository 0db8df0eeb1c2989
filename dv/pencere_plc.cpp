// PLC and hydraulic commands of the main window: the PLC window and its apply
// step, one PLC's program as PLCopen XML or Structured Text, and the hydraulic
// unit dialog with its store operation.
#include "dv/pencere.h"

#include "dv/hidrolik_pencere.h"
#include "dv/model_yer_ic.h"
#include "dv/pencere_ogeler.h"
#include "dv/plc.h"
#include "dv/plc_pencere.h"
#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

#include <filesystem>
#include <memory>

namespace dv::pencere {

std::optional<QString> AnaPencere::_secili_plc() const {
    for (QGraphicsItem* o : sahne->selectedItems()) {
        if (o->type() != TIP_SEMBOL) continue;
        const auto k = static_cast<SembolOgesi*>(o)->kimlik;
        if (!_proje.semboller.icerir(k)) continue;
        const Deger& s = _proje.semboller.at(k);
        const semboller::Sembol* t = model::ic::tanim(s);
        if (t && t->kanal && !t->kanal->isEmpty()) {
            const auto b = s.find("bmk");
            return b != s.end() && b->is_string() ? QString::fromStdString(b->get<std::string>()) : QString();
        }
    }
    return std::nullopt;
}

plc_pencere::PlcPenceresi* AnaPencere::plc_penceresi(const std::optional<QString>& bmk) {
    return new plc_pencere::PlcPenceresi(_proje, bmk, this);
}

plc_pencere::PlcPenceresi* AnaPencere::plc_ac() {
    plc_pencere::PlcPenceresi* w = plc_penceresi(_secili_plc());
    // A silent window never runs a modal dialog: the caller drives it.
    if (sessiz) return w;
    std::unique_ptr<plc_pencere::PlcPenceresi> sahip(w);
    if (w->exec() == QDialog::Accepted) plc_uygula(w->degerler());
    return nullptr;
}

std::optional<bool> AnaPencere::plc_uygula(const plc_pencere::PlcDegerleri& degerler) {
    try {
        plc_pencere::uygula(_proje, degerler);
    } catch (const ModelHatasi& e) {
        _uyar(QStringLiteral("PLC"), QStringLiteral("Yazılamadı: ") + QString::fromStdString(e.mesaj()));
        return std::nullopt;
    }
    degisti();
    int hata = 0;
    for (const ag::Bulgu& b : plc::denetim(_proje)) hata += b.onem == QLatin1String(ag::HATA);
    QString ileti = QStringLiteral("PLC adım tablosu yazıldı");
    if (hata) ileti += QStringLiteral(" — ") + QString::number(hata) + QStringLiteral(" hata, Denetim sekmesine bakın");
    statusBar()->showMessage(ileti, 8000);
    return true;
}

std::optional<Deger> AnaPencere::plc_aktar(const std::optional<QString>& yol_, const std::optional<QString>& bmk_,
                                           const QString& bicim) {
    const QString baslik = QStringLiteral("PLC çıktısı");
    const QStringList plcler = plc::plc_tanitmalari(_proje);
    if (plcler.isEmpty()) {
        _uyar(baslik, QStringLiteral("Şemada PLC yok: önce PLC girişi / çıkışı sembolü yerleştirin."));
        return std::nullopt;
    }
    QString bmk;
    if (bmk_) {
        bmk = *bmk_;
    } else {
        bmk = _secili_plc().value_or(plcler.front());
        if (!yol_ && plcler.size() > 1 && !sessiz) {
            bool tamam = false;
            const QString secilen = QInputDialog::getItem(this, baslik, QStringLiteral("Hangi PLC?"), plcler,
                                                          std::max<qsizetype>(0, plcler.indexOf(bmk)), false, &tamam);
            if (!tamam || secilen.isEmpty()) return std::nullopt;
            bmk = secilen;
        }
    }
    const bool xml = bicim == u"xml";
    QString metin;
    try {
        metin = xml ? plc::plcopen_xml(_proje, bmk) : plc::st_dosyasi(_proje, bmk);
    } catch (const plc::PlcHatasi& e) {
        _uyar(baslik, QString::fromStdString(e.mesaj()));
        return std::nullopt;
    }
    const QString uzanti = xml ? QStringLiteral(".xml") : QStringLiteral(".st");
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        // A silent window never opens a file dialog: no path means nothing to write.
        if (sessiz) return std::nullopt;
        QString kok;
        if (_proje.yol && !_proje.yol->isEmpty()) {
            const QString& y = *_proje.yol;
            const qsizetype ayrac = std::max(y.lastIndexOf(u'/'), y.lastIndexOf(u'\\'));
            const qsizetype nokta = y.lastIndexOf(u'.');
            kok = nokta > ayrac ? y.left(nokta) : y;
        } else {
            kok = _proje.ad.isEmpty() ? QStringLiteral("proje") : _proje.ad;
        }
        const QString oneri = kok + u'_' + plc::_sade(bmk) + (xml ? QStringLiteral("_plcopen") : QString()) + uzanti;
        yol = QFileDialog::getSaveFileName(this, baslik, oneri,
                                           xml ? QStringLiteral("PLCopen XML (*.xml)") : QStringLiteral("ST (*.st)"));
        if (yol.isEmpty()) return std::nullopt;
        if (!yol.toLower().endsWith(uzanti)) yol += uzanti;
    }
    tesmar_ortak::dosya::atomik_yaz(std::filesystem::path(yol.toStdU16String()), metin.toStdString());
    const auto degisken = std::int64_t(plc::degiskenler(_proje, bmk).size());
    const auto adim = std::int64_t(plc::ayar(_proje, bmk).adimlar.size());
    Deger sonuc = {{"yol", yol.toStdString()}, {"plc", bmk.toStdString()}, {"degisken", degisken}, {"adim", adim}};
    QString ileti = QStringLiteral("PLC ") + bmk + QStringLiteral(": ") + QString::number(degisken) +
                    QStringLiteral(" değişken, ") + QString::number(adim) + QStringLiteral(" adım — ") + yol;
    if (xml) ileti += QStringLiteral(" — ") + plc::GOREV_NOTU();
    statusBar()->showMessage(ileti, 15000);
    return sonuc;
}

hidrolik_pencere::HidrolikPenceresi* AnaPencere::hidrolik_ac(const QString& bmk) {
    auto* w = new hidrolik_pencere::HidrolikPenceresi(this, bmk, sessiz);
    // A silent window never runs a modal dialog: the caller drives it.
    if (sessiz) return w;
    std::unique_ptr<hidrolik_pencere::HidrolikPenceresi> sahip(w);
    w->exec();
    return nullptr;
}

std::optional<bool> AnaPencere::hidrolik_yaz(const QString& bmk, const std::optional<Deger>& girdi) {
    if (!_dene([&] { _proje.hidrolik_yaz(bmk, girdi.value_or(Deger())); })) return std::nullopt;
    degisti();
    statusBar()->showMessage(bmk + QStringLiteral(": hidrolik ünite ") +
                                 (girdi ? QStringLiteral("kaydedildi") : QStringLiteral("silindi")),
                             6000);
    return true;
}

}  // namespace dv::pencere
