// Main window: the list tabs of the bottom dock (the project lists and the
// project check) with their table model and view.
#include "dv/pencere.h"

#include "dv/ag.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QTabWidget>

#include <algorithm>

namespace dv::pencere {

// ---- ListeModeli ------------------------------------------------------------------

ListeModeli::ListeModeli(QObject* ust) : QAbstractTableModel(ust) {}

void ListeModeli::doldur(const QStringList& baslik_, std::vector<::dv::listeler::Satir> satirlar_, bool denetim_) {
    beginResetModel();
    baslik = baslik_;
    satirlar = std::move(satirlar_);
    denetim = denetim_;
    endResetModel();
}

int ListeModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : int(satirlar.size());
}

int ListeModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : int(baslik.size());
}

QVariant ListeModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid() || i.row() < 0 || i.row() >= int(satirlar.size())) return {};
    const ::dv::listeler::Satir& satir = satirlar[std::size_t(i.row())];
    if (rol == Qt::DisplayRole) {
        if (i.column() >= 0 && i.column() < int(satir.size()))
            return ::dv::listeler::hucre_metni(satir[std::size_t(i.column())]);
        return QString();
    }
    if (rol == Qt::ForegroundRole && denetim && !satir.empty()) {
        const auto* ilk = std::get_if<QString>(&satir.front());
        if (ilk && *ilk == QLatin1String(ag::HATA)) return KIRMIZI;
    }
    return {};
}

QVariant ListeModeli::headerData(int b, Qt::Orientation yon, int rol) const {
    if (rol == Qt::DisplayRole && yon == Qt::Horizontal && b >= 0 && b < baslik.size()) return baslik[b];
    return {};
}

// ---- ListeTablosu -------------------------------------------------------------------

ListeTablosu::ListeTablosu(QWidget* ust) : QTableView(ust), model_(new ListeModeli(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    setAlternatingRowColors(true);
}

void ListeTablosu::doldur(const QStringList& baslik, std::vector<::dv::listeler::Satir> satirlar, bool denetim) {
    const bool yeni_sutunlar = baslik != model_->baslik || model_->satirlar.empty();
    const bool bos = satirlar.empty();
    model_->doldur(baslik, std::move(satirlar), denetim);
    if (yeni_sutunlar && !bos) genislikleri_ayarla();
}

void ListeTablosu::genislikleri_ayarla() {
    const QFontMetrics hucre = fontMetrics();
    const QFontMetrics baslik = horizontalHeader()->fontMetrics();
    const int n = std::min(int(model_->satirlar.size()), OLCULEN);
    for (int j = 0; j < model_->baslik.size(); ++j) {
        int en = baslik.horizontalAdvance(model_->baslik[j]) + 24;
        for (int r = 0; r < n; ++r) {
            const ::dv::listeler::Satir& satir = model_->satirlar[std::size_t(r)];
            if (j < int(satir.size()))
                en = std::max(en, hucre.horizontalAdvance(::dv::listeler::hucre_metni(satir[std::size_t(j)])) + 14);
        }
        setColumnWidth(j, std::min(en, EN_GENIS));
    }
}

int ListeTablosu::rowCount() const { return model_->rowCount(); }

QString ListeTablosu::metin(int satir, int sutun) const {
    return model_->data(model_->index(satir, sutun), Qt::DisplayRole).toString();
}

// ---- Bottom dock -----------------------------------------------------------------------

void AnaPencere::_alt_panel() {
    sekmeler = new QTabWidget;
    tablolar.clear();
    auto ekle = [this](const QString& baslik) {
        auto* t = new ListeTablosu;
        tablolar.emplace_back(baslik, t);
        sekmeler->addTab(t, baslik);
    };
    for (const ::dv::listeler::ListeTanimi& l : ::dv::listeler::LISTELER()) ekle(l.baslik);
    ekle(QStringLiteral("Denetim"));
    connect(sekmeler, &QTabWidget::currentChanged, this, [this](int) { liste_yenile(); });

    auto* dok = new QDockWidget(QStringLiteral("Listeler"), this);
    dok->setObjectName(QStringLiteral("alt"));
    dok->setWidget(sekmeler);
    dok->setFeatures(QDockWidget::NoDockWidgetFeatures);
    addDockWidget(Qt::BottomDockWidgetArea, dok);
    resizeDocks({dok}, {230}, Qt::Vertical);
}

void AnaPencere::liste_yenile() {
    const int sira = sekmeler->currentIndex();
    if (sira < 0 || sira >= int(tablolar.size())) return;
    const QString baslik = tablolar[std::size_t(sira)].first;
    const bool denetim_mi = baslik == QStringLiteral("Denetim");

    ag::Bulgular bulgular;
    QStringList sutunlar;
    std::vector<::dv::listeler::Satir> satirlar;
    {
        const ag::AyniDurum ayni;
        bulgular = ag::denetim(_proje);
        if (denetim_mi) {
            sutunlar = {QStringLiteral("Önem"), QStringLiteral("İleti")};
            for (const ag::Bulgu& b : bulgular) satirlar.push_back({b.onem, b.ileti});
            if (bulgular.empty()) satirlar.push_back({QString(), QStringLiteral("Sorun yok")});
        } else {
            if (const ::dv::listeler::ListeTanimi* l = ::dv::listeler::liste_tanimi(baslik)) {
                if (l->islev) {
                    ::dv::listeler::Liste liste = l->islev(_proje);
                    sutunlar = std::move(liste.baslik);
                    satirlar = std::move(liste.satirlar);
                } else {
                    // The subsystem behind this list is not part of this version yet.
                    sutunlar = {QStringLiteral("Bilgi")};
                    satirlar.push_back({QStringLiteral("Bu liste bu sürümde henüz hazır değil")});
                }
            }
        }
    }
    tablolar[std::size_t(sira)].second->doldur(sutunlar, std::move(satirlar), denetim_mi);

    const auto hata = std::count_if(bulgular.begin(), bulgular.end(),
                                    [](const ag::Bulgu& b) { return b.onem == QLatin1String(ag::HATA); });
    sekmeler->setTabText(sekmeler->count() - 1,
                         hata == 0 ? QStringLiteral("Denetim")
                                   : QStringLiteral("Denetim (") + QString::number(hata) + QStringLiteral(" hata)"));
}

}  // namespace dv::pencere
