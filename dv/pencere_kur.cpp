// Main window: construction, the state record, the right dock and closing.
#include "dv/pencere.h"

#include "dv/gunluk.h"
#include "dv/urun.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace dv::pencere {

AnaPencere::AnaPencere(std::optional<Proje> proje_, bool ekran_disi) : QMainWindow(nullptr) {
    sessiz = ekran_disi;
    fikir_klasoru.reset();
    devir.reset();
    onerilen_yol.reset();
    _proje = proje_ ? std::move(*proje_) : _bos_proje();
    _sayfa_sagla();
    _fikri_bul();
    sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
    // The other fields of the state record start at their declared values.

    if (QFile::exists(QString::fromUtf8(SIMGE))) setWindowIcon(QIcon(QString::fromUtf8(SIMGE)));

    sahne = new QGraphicsScene(this);
    sahne->setSceneRect(-50, -50, model::SAYFA_EN + 100, model::SAYFA_BOY + 100);
    gorunum = new Gorunum(this);
    gorunum->setScene(sahne);
    setCentralWidget(gorunum);

    _sol_panel();
    _sag_panel();
    _alt_panel();
    _menuler();

    durum = new QLabel;
    statusBar()->addPermanentWidget(durum);

    resize(1500, 920);
    if (ekran_disi) {
        setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        move(-6000, -6000);
    }

    try {
        yenile();
    } catch (const std::exception& e) {
        // A project given at start-up that cannot be shown: the window opens
        // on a new project instead and says why.
        const QString ileti = QStringLiteral("Proje okunamadı: ") + _proje.yol.value_or(QString()) +
                              QStringLiteral(" (") + QString::fromUtf8(e.what()) + u')';
        _proje = _bos_proje();
        sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
        yenile();
        gunluk::uyari(QStringLiteral("Proje açılamadı"), ileti);
        statusBar()->showMessage(QStringLiteral("Proje açılamadı: ") + ileti, 8000);
        if (!sessiz)
            QTimer::singleShot(0, this, [this, ileti] {
                QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Proje açılamadı: ") + ileti);
            });
    }
    QTimer::singleShot(0, gorunum, [g = gorunum] { g->sigdir(); });
}

AnaPencere::~AnaPencere() {
    // The view outlives this part of the window while Qt takes it down: it
    // must not call back into the editing state any more.
    if (gorunum) gorunum->pen = nullptr;
}

Proje AnaPencere::_bos_proje() {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Güç devresi"), QStringLiteral("elektrik"));
    p._geri.clear();
    p.kayitli_surum = p.surum;
    return p;
}

void AnaPencere::_sayfa_sagla() {
    if (_proje.sayfalar.is_array() && !_proje.sayfalar.empty()) return;
    // A project without pages cannot be shown: it gets the empty project's page.
    // Adding it is no user step, so it cannot be undone, and a project that
    // counted as saved still does.
    const bool kayitli = !_proje.degisti();
    const std::size_t geri = _proje._geri.size();
    _proje.sayfa_ekle(QStringLiteral("Güç devresi"), QStringLiteral("elektrik"));
    while (_proje._geri.size() > geri) _proje._geri.pop_back();
    if (kayitli) _proje.kayitli_surum = _proje.surum;
}

void AnaPencere::_sag_panel() {
    ozellik = new QWidget;
    ozellik_lay = new QVBoxLayout(ozellik);
    auto* dok = new QDockWidget(QStringLiteral("Özellikler"), this);
    dok->setObjectName(QStringLiteral("sag"));
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setWidget(ozellik);
    kaydirma->setMinimumWidth(290);
    dok->setWidget(kaydirma);
    dok->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::RightDockWidgetArea, dok);
    // Wide enough for the symbol form's placement row without a scroll bar.
    resizeDocks({dok}, {350}, Qt::Horizontal);
    // Wide enough for the symbol form's placement row without a scroll bar.
    resizeDocks({dok}, {350}, Qt::Horizontal);
}

void AnaPencere::closeEvent(QCloseEvent* olay) {
    if (_kaydetsin_mi()) olay->accept();
    else olay->ignore();
}

void AnaPencere::_reddedildi(const ModelHatasi& e) {
    statusBar()->showMessage(QStringLiteral("Yapılamadı: ") + QString::fromUtf8(e.what()), 8000);
    QApplication::beep();
}

void AnaPencere::_yapilamadi(const QString& neden) {
    statusBar()->showMessage(QStringLiteral("Yapılamadı: ") + neden, 8000);
}

}  // namespace dv::pencere
