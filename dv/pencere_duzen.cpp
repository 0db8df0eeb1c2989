// Main window: editing modes and editing commands.
//
// Only what the window shell needs stands here so far: the mode switches, the
// guard of model operations, undo and redo, the panel commands that need no
// scene, and paste. Commands that work on the selection of the page scene say
// in the status bar that they cannot run yet; the drawing view and its
// editing modes take their place.
#include "dv/pencere.h"

#include "dv/pano.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QListWidgetItem>
#include <QStatusBar>
#include <QTreeWidgetItem>

namespace dv::pencere {
namespace {

const QString SECIM_YOK = QStringLiteral("şemada seçim bu sürümde henüz yok");

}  // namespace

void AnaPencere::_kip(const QString& kip_, const QString& ileti) {
    kip = kip_;
    tel_bas.reset();
    pano_bas.reset();
    for (QGraphicsItem** o : {&_lastik, &_isaret, &_onizleme}) {
        if (*o) {
            sahne->removeItem(*o);
            delete *o;
            *o = nullptr;
        }
    }
    const bool sec = kip == QStringLiteral("sec");
    gorunum->setDragMode(sec ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
    gorunum->viewport()->setCursor(sec ? Qt::ArrowCursor : Qt::CrossCursor);
    sahne->update();
    if (ileti.isEmpty()) statusBar()->clearMessage();
    else statusBar()->showMessage(ileti);
    _durum_yaz();
}

void AnaPencere::kip_sec() {
    yerlestirilecek.reset();
    pano_bmk.reset();
    _kip(QStringLiteral("sec"), QStringLiteral("Seç: sembolü sürükleyin (teller izler); Sil tuşu siler."));
}

void AnaPencere::kip_tel() {
    _kip(QStringLiteral("tel"),
         QStringLiteral("Tel çek: bir uca, sonra öbür uca tıklayın (kırmızı halkalar uçlardır); Esc bitirir."));
}

void AnaPencere::_palet_tiklandi(QTreeWidgetItem* oge, int) {
    if (!oge) return;
    const QString anahtar = oge->data(0, Qt::UserRole).toString();
    if (anahtar.isEmpty()) return;
    yerlestirilecek = anahtar;
    yer_don = 0;
    yer_ayna = false;
    _kip(QStringLiteral("yerlestir"),
         QStringLiteral("Yerleştir: ") + semboller::SEMBOLLER.at(anahtar).ad +
             QStringLiteral(" — şemaya tıklayın (birden çok); R döndürür, M aynalar; Esc bitirir."));
}

void AnaPencere::fare(double x, double y) {
    _fare = std::pair{x, y};
    _durum_yaz(x, y);
}

void AnaPencere::geri_al() {
    const std::optional<QString> ad = _proje.geri_al();
    statusBar()->showMessage(ad ? QStringLiteral("Geri alındı: ") + *ad : QStringLiteral("Geri alınacak bir şey yok"),
                             4000);
    degisti();
}

void AnaPencere::yinele() {
    const std::optional<QString> ad = _proje.yinele();
    statusBar()->showMessage(ad ? QStringLiteral("Yinelendi: ") + *ad : QStringLiteral("Yinelenecek bir şey yok"),
                             4000);
    degisti();
}

void AnaPencere::kes() { _yapilamadi(SECIM_YOK); }
void AnaPencere::kopyala() { _yapilamadi(SECIM_YOK); }

void AnaPencere::yapistir() {
    if (!KOPYA.kopya) {
        statusBar()->showMessage(
            QStringLiteral("Yapıştırılacak bir şey yok — önce Kopyala (Ctrl+C) ya da Kes (Ctrl+X)"), 5000);
        return;
    }
    std::optional<model::Konum> konum;
    if (_fare && gorunum->underMouse()) konum = model::Konum{_fare->first, _fare->second};
    const auto sonuc = _dene([&] {
        return _proje.yapistir(*KOPYA.kopya, sayfa_no, konum, model::Konum{10.0, -10.0}, !KOPYA.kes);
    });
    if (!sonuc) return;
    KOPYA.kes = false;
    degisti();
}

void AnaPencere::tumunu_sec() { _yapilamadi(SECIM_YOK); }
void AnaPencere::sil() { _yapilamadi(SECIM_YOK); }

void AnaPencere::dondur() {
    if (yerlestirilecek) {
        yer_don = (yer_don + 90) % 360;
        return;
    }
    statusBar()->showMessage(QStringLiteral("Döndürmek için sembol seçin (ya da paletten sembol alıp R'ye basın)"),
                             5000);
}

void AnaPencere::aynala() {
    if (yerlestirilecek) {
        yer_ayna = !yer_ayna;
        return;
    }
    _yapilamadi(SECIM_YOK);
}

void AnaPencere::kablo_yap() { _yapilamadi(SECIM_YOK); }
void AnaPencere::kablodan_cikar() { _yapilamadi(SECIM_YOK); }
void AnaPencere::yolu_duzle() { _yapilamadi(SECIM_YOK); }
void AnaPencere::tel_numaralari() { _yapilamadi(QStringLiteral("tel numaralandırma bu sürümde henüz yok")); }

void AnaPencere::_pano_cihaz_secildi(QListWidgetItem* satir) {
    if (satir) pano_sec(satir->data(Qt::UserRole).toString());
}

void AnaPencere::pano_sec(const QString& bmk) {
    if (_kapak_mu())
        _kip(QStringLiteral("pano_kapak"),
             bmk + QStringLiteral(": kapağa tıklayın (delik merkezi farenin yerinde; komşusuna hizalanır); Esc bitirir."));
    else
        _kip(QStringLiteral("pano_cihaz"),
             bmk + QStringLiteral(": plakaya tıklayın (raya ve komşusuna yapışır); Esc bitirir."));
    pano_bmk = bmk;
}

void AnaPencere::kip_pano_ray() {
    if (!_pano_mu()) {
        statusBar()->showMessage(QStringLiteral("Ray ve kanal pano sayfasında çizilir"), 5000);
        return;
    }
    _kip(QStringLiteral("pano_ray"), model::qs(pano::TURLER[0].etiket) +
                                         QStringLiteral(": başlangıç noktasına, sonra bitiş noktasına tıklayın "
                                                        "(yatay ya da dikey; 5 mm ızgara). Esc bitirir."));
}

void AnaPencere::kip_pano_kanal() {
    if (!_pano_mu()) {
        statusBar()->showMessage(QStringLiteral("Ray ve kanal pano sayfasında çizilir"), 5000);
        return;
    }
    _kip(QStringLiteral("pano_kanal"), model::qs(pano::TURLER[1].etiket) +
                                           QStringLiteral(": başlangıç noktasına, sonra bitiş noktasına tıklayın "
                                                          "(yatay ya da dikey; 5 mm ızgara). Esc bitirir."));
}

void AnaPencere::pano_diz() {
    if (!_yerlesim_mu()) {
        statusBar()->showMessage(QStringLiteral("Otomatik dizme pano ve kapak sayfasında"), 5000);
        return;
    }
    const bool kapak_mi = _kapak_mu();
    const auto sigmayan = _dene([&] { return _proje.pano_diz(sayfa_no); });
    if (!sigmayan) return;
    degisti();
    QString ileti = QStringLiteral("Cihazlar dizildi");
    if (!sigmayan->isEmpty())
        ileti += QStringLiteral("; sığmayan: ") + sigmayan->join(QStringLiteral(", ")) + QStringLiteral(" — ") +
                 (kapak_mi ? QStringLiteral("kapağı büyütün ya da elle yerleştirin")
                           : QStringLiteral("ray ekleyin ya da plakayı büyütün"));
    statusBar()->showMessage(ileti, 8000);
}

}  // namespace dv::pencere
