// Main window: the full refresh from the model, the title and the status line,
// and the queries on the current page.
#include "dv/pencere.h"

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <QListWidget>
#include <QListWidget>
#include <QLabel>
#include <QSignalBlocker>

namespace dv::pencere {
namespace {

QString tur_etiketi(const std::string& tur) {
    for (const model::AnahtarEtiket& t : model::SAYFA_TURLERI)
        if (t.anahtar == tur) return model::qs(t.etiket);
    return QString::fromStdString(tur);
}

}  // namespace

void AnaPencere::degisti() { yenile(); }

void AnaPencere::yenile() {
    _sayfa_sagla();
    {
        const QSignalBlocker engel(sayfa_listesi);
        sayfa_listesi->clear();
        bool var = false;
        for (const Deger& s : _proje.sayfalar) {
            const std::int64_t no = s.value("no", std::int64_t(0));
            sayfa_listesi->addItem(QString::number(no) + QStringLiteral(" · ") +
                                   tesmar_ortak::qt::metin::gosterim(model::qs(model::metin_uyesi(s, "ad"))) +
                                   QStringLiteral(" (") +
                                   tur_etiketi(model::metin_uyesi(s, "tur")) + u')');
            var = var || no == sayfa_no;
        }
        if (!var) sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
        for (int r = 0; r < int(_proje.sayfalar.size()); ++r) {
            if (_proje.sayfalar[std::size_t(r)].value("no", std::int64_t(0)) == sayfa_no) {
                sayfa_listesi->setCurrentRow(r);
                break;
            }
        }
    }
    sayfa_ciz();
    _pano_paneli();
    liste_yenile();
    secim_degisti();
    setWindowTitle(pencere_basligi(_proje));
}

void AnaPencere::_durum_yaz(std::optional<double> x, std::optional<double> y) {
    QString metin = QStringLiteral("Kip: ") + kip_adi(kip);
    if (x && y) {
        auto tam = [](double v) {
            return QString::fromStdString(tesmar_ortak::sayi::sabit(model::izgaraya(v) + 0.0, 0));
        };
        metin += QStringLiteral(" · sütun ") + QString::number(sayfa_no) + u'.' +
                 QString::number(model::sutun(*x)) + QStringLiteral(" · x ") + tam(*x) +
                 QStringLiteral(" y ") + tam(*y);
    }
    durum->setText(metin);
}

const Deger& AnaPencere::_sayfa() const { return _proje.sayfa(Deger(sayfa_no)); }

bool AnaPencere::_pano_mu() const { return model::metin_uyesi(_sayfa(), "tur") == "pano"; }

bool AnaPencere::_kapak_mu() const { return model::metin_uyesi(_sayfa(), "tur") == "kapak"; }

bool AnaPencere::_yerlesim_mu() const {
    return sayfa_kipleri(QString::fromStdString(model::metin_uyesi(_sayfa(), "tur"))) != nullptr;
}

}  // namespace dv::pencere
