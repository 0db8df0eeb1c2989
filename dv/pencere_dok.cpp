// Main window: the left dock (page list, page buttons, symbol palette) and the
// panel tools that take the palette's place on panel and door pages.
#include "dv/pencere.h"

#include "dv/kapak.h"
#include "dv/pano.h"
#include "dv/semboller.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dv::pencere {

void AnaPencere::_sol_panel() {
    auto* icerik = new QWidget;
    auto* lay = new QVBoxLayout(icerik);
    lay->addWidget(new QLabel(QStringLiteral("<b>Sayfalar</b>")));

    sayfa_listesi = new QListWidget;
    connect(sayfa_listesi, &QListWidget::currentRowChanged, this, [this](int i) { _sayfa_secildi(i); });
    sayfa_listesi->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sayfa_listesi, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { _sayfa_menusu(p); });
    connect(sayfa_listesi, &QListWidget::itemDoubleClicked, this, [this] { sayfa_adlandir(); });
    sayfa_listesi->setToolTip(QStringLiteral("Sağ tık: adlandır, kopyala, taşı, sil · çift tık: adlandır"));
    lay->addWidget(sayfa_listesi, 1);

    auto* dugmeler = new QHBoxLayout;
    for (const model::AnahtarEtiket& t : model::SAYFA_TURLERI) {
        const QString anahtar = model::qs(t.anahtar), ad = model::qs(t.etiket);
        const bool kapak_mi = anahtar == QLatin1String(kapak::KAPAK);
        auto* d = new QPushButton(QStringLiteral("+ ") + (kapak_mi ? QStringLiteral("Kapak") : ad));
        d->setToolTip(QStringLiteral("Yeni ") + (kapak_mi ? ad : _kucuk(ad)) + QStringLiteral(" sayfası"));
        connect(d, &QPushButton::clicked, this, [this, anahtar] { sayfa_ekle(anahtar); });
        dugmeler->addWidget(d);
    }
    lay->addLayout(dugmeler);

    palet_baslik = new QLabel(QStringLiteral("<b>Semboller</b> (") +
                              QString::number(semboller::SEMBOLLER.size()) +
                              QStringLiteral("; tıklayın, şemaya yerleştirin)"));
    lay->addWidget(palet_baslik);

    palet_ara = new QLineEdit;
    palet_ara->setPlaceholderText(QStringLiteral("Sembol ara (ör. kontak, valf, PLC)…"));
    palet_ara->setClearButtonEnabled(true);
    connect(palet_ara, &QLineEdit::textChanged, this, [this](const QString& m) { palet_suz(m); });
    lay->addWidget(palet_ara);

    palet = new QTreeWidget;
    palet->setHeaderHidden(true);
    palet->setIconSize(QSize(28, 28));
    for (QStringView grup : semboller::GRUPLAR) {
        auto* g = new QTreeWidgetItem(QStringList{grup.toString()});
        for (const auto& [anahtar, kayit] : semboller::SEMBOLLER) {
            if (kayit.grup != grup) continue;
            auto* o = new QTreeWidgetItem(QStringList{kayit.ad});
            o->setData(0, Qt::UserRole, anahtar);
            o->setIcon(0, sembol_simgesi(anahtar));
            o->setToolTip(0, kayit.harf.isEmpty()
                                 ? kayit.ad
                                 : kayit.ad + QStringLiteral(" — önerilen tanıtma -") + kayit.harf);
            g->addChild(o);
        }
        palet->addTopLevelItem(g);
    }
    palet->expandAll();
    connect(palet, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* o, int sutun) { _palet_tiklandi(o, sutun); });
    lay->addWidget(palet, 2);

    pano_kutu = new QWidget;
    auto* kutu_lay = new QVBoxLayout(pano_kutu);
    kutu_lay->setContentsMargins(0, 0, 0, 0);
    pano_baslik = new QLabel;
    pano_baslik->setWordWrap(true);
    kutu_lay->addWidget(pano_baslik);
    pano_liste = new QListWidget;
    connect(pano_liste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* s) { _pano_cihaz_secildi(s); });
    kutu_lay->addWidget(pano_liste, 1);
    auto* izgara = new QGridLayout;
    auto dugme = [&](const char* metin, int satir, int sutun, const char* ipucu) {
        auto* d = new QPushButton(QString::fromUtf8(metin));
        d->setToolTip(QString::fromUtf8(ipucu));
        izgara->addWidget(d, satir, sutun);
        pano_dugmeleri.emplace_back(d->text(), d);
        return d;
    };
    connect(dugme("Otomatik diz", 0, 0,
                  "Yerleşmemiş cihazları dizer: panoda raylara yukarıdan aşağı, soldan sağa; "
                  "kapakta satır satır, ortalı"),
            &QPushButton::clicked, this, [this] { pano_diz(); });
    connect(dugme("Ray çiz", 0, 1, "DIN ray TS 35: başlangıca, sonra bitişe tıklayın"),
            &QPushButton::clicked, this, [this] { kip_pano_ray(); });
    connect(dugme("Kanal çiz", 1, 0, "Kablo kanalı (40): başlangıca, sonra bitişe tıklayın"),
            &QPushButton::clicked, this, [this] { kip_pano_kanal(); });
    connect(dugme("3B pano (STEP)…", 1, 1,
                  "Plakanın 3B montajı (STEP): plaka, raylar, kanallar ve cihazlar ölçüleriyle kutu "
                  "olarak — SELVIN ve SolidWorks açar; derinlik ve yerleşim için"),
            &QPushButton::clicked, this, [this] { pano_3b_aktar(); });
    QPushButton* delik = dugme("Delik planı…", 0, 1,
                               "Kapağın 1:1 delik planı (DXF): kesim / lazer / zımba için; önden "
                               "(dışarıdan delme) ya da içeriden (aynalı)");
    auto* menu = new QMenu(delik);
    connect(menu->addAction(QStringLiteral("Önden (dışarıdan delme)…")), &QAction::triggered, this,
            [this] { delik_plani_aktar(); });
    connect(menu->addAction(QStringLiteral("İçeriden (aynalı)…")), &QAction::triggered, this,
            [this] { delik_plani_aktar(std::nullopt, std::nullopt, true); });
    delik->setMenu(menu);
    kutu_lay->addLayout(izgara);
    pano_bilgi = new QLabel(PANO_BILGISI.toString());
    pano_bilgi->setWordWrap(true);
    kutu_lay->addWidget(pano_bilgi);
    lay->addWidget(pano_kutu, 2);
    pano_kutu->hide();

    _palet_ogeleri = {palet_baslik, palet_ara, palet};
    auto* dok = new QDockWidget(QStringLiteral("Proje"), this);
    dok->setObjectName(QStringLiteral("sol"));
    dok->setWidget(icerik);
    dok->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::LeftDockWidgetArea, dok);
}

void AnaPencere::palet_suz(const QString& metin) {
    const QString aranan = _kucuk(metin.trimmed());
    for (int g = 0; g < palet->topLevelItemCount(); ++g) {
        QTreeWidgetItem* grup = palet->topLevelItem(g);
        const bool grup_uyar = _kucuk(grup->text(0)).contains(aranan);
        int uyan = 0;
        for (int i = 0; i < grup->childCount(); ++i) {
            QTreeWidgetItem* o = grup->child(i);
            const semboller::Sembol& k = semboller::SEMBOLLER.at(o->data(0, Qt::UserRole).toString());
            QString harf_aranan = aranan;
            while (harf_aranan.startsWith(u'-')) harf_aranan.remove(0, 1);
            const bool uyar = aranan.isEmpty() || grup_uyar || _kucuk(k.ad).contains(aranan) ||
                              _kucuk(k.harf) == harf_aranan;
            o->setHidden(!uyar);
            uyan += uyar ? 1 : 0;
        }
        grup->setHidden(uyan == 0);
    }
}

void AnaPencere::_pano_paneli() {
    const bool yerlesim = _yerlesim_mu();
    for (QWidget* w : _palet_ogeleri) w->setVisible(!yerlesim);
    pano_kutu->setVisible(yerlesim);
    if (!yerlesim) return;
    const bool kapak_mi = _kapak_mu();
    for (const auto& [metin, d] : pano_dugmeleri)
        d->setVisible(metin == QStringLiteral("Otomatik diz") ||
                      ((metin == QStringLiteral("Delik planı…")) == kapak_mi));
    pano_bilgi->setText((kapak_mi ? KAPAK_BILGISI : PANO_BILGISI).toString());
    pano_liste->clear();

    if (kapak_mi) {
        const QStringList bmkler = kapak::yerlesmemis(_proje);
        for (const QString& bmk : bmkler) {
            const std::optional<kapak::Olcu> o = kapak::olcu(_proje, bmk);
            if (!o) continue;  // every unplaced door device has a size; guard only
            const QString delik = kapak::delik_metni(o->delik);
            const QString etiket = kapak::etiket_metni(_proje, bmk);
            auto* s = new QListWidgetItem(bmk + QStringLiteral("   ") + delik +
                                          (etiket.isEmpty() ? QString() : QStringLiteral(" · ") + etiket));
            s->setData(Qt::UserRole, bmk);
            const semboller::Sembol* k = semboller::SEMBOLLER.bul(o->tur);
            s->setToolTip(bmk + QStringLiteral(": ") + (k ? k->ad : o->tur) + QStringLiteral(", ön yüz ") +
                          pano::sayi_metni(o->on.en) + QStringLiteral(" × ") + pano::sayi_metni(o->on.boy) +
                          QStringLiteral(" mm, delik ") + delik + QStringLiteral(" (") + o->kaynak + u')');
            pano_liste->addItem(s);
        }
        pano_baslik->setText(QStringLiteral("<b>Kapak</b> — yerleşmemiş cihaz: ") +
                             QString::number(bmkler.size()) +
                             (bmkler.isEmpty() ? QStringLiteral(" · hepsi yerleşti")
                                               : QStringLiteral(" (tıklayın, kapağa yerleştirin)")));
        return;
    }

    const QStringList bmkler = pano::yerlesmemis(_proje);
    for (const QString& bmk : bmkler) {
        const std::optional<pano::Olcu> o = pano::cihaz_olcusu(_proje, bmk);
        if (!o) continue;
        QString malzeme;
        if (_proje.cihazlar.is_object()) {
            auto it = _proje.cihazlar.find(bmk.toStdString());
            if (it != _proje.cihazlar.end()) malzeme = model::qs(model::metin_uyesi(*it, "malzeme"));
        }
        auto* s = new QListWidgetItem(bmk + QStringLiteral("   ") + pano::sayi_metni(o->en) + QStringLiteral(" × ") +
                                      pano::sayi_metni(o->boy) +
                                      (malzeme.isEmpty() ? QString() : QStringLiteral(" · ") + malzeme));
        s->setData(Qt::UserRole, bmk);
        s->setToolTip(bmk + QStringLiteral(": ") + pano::sayi_metni(o->en) + QStringLiteral(" × ") +
                      pano::sayi_metni(o->boy) + QStringLiteral(" × ") + pano::sayi_metni(o->derinlik) +
                      QStringLiteral(" mm (") + o->kaynak + u')');
        pano_liste->addItem(s);
    }
    pano_baslik->setText(QStringLiteral("<b>Pano</b> — yerleşmemiş cihaz: ") + QString::number(bmkler.size()) +
                         (bmkler.isEmpty() ? QStringLiteral(" · hepsi yerleşti")
                                           : QStringLiteral(" (tıklayın, plakaya yerleştirin)")));
}

}  // namespace dv::pencere
