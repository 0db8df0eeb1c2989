// Shared pieces of the page scene tests: one application, a plain item host
// and a page renderer.
#pragma once

#include "dv/pencere_ogeler.h"
#include "pencere_test_ortak.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <vector>

namespace sahne_test {

inline QApplication& uygulama() { return pencere_test::uygulama(); }

// Host of a test scene: a project, a mode and the items it was told about.
class Sahip : public dv::pencere::OgeSahibi {
public:
    explicit Sahip(dv::model::Proje p) : proje(std::move(p)) {}
    dv::model::Proje& sahip_proje() override { return proje; }
    QString sahip_kip() const override { return kip; }
    bool sahip_tek_renk() const override { return tek_renk; }
    void surukleniyor(QGraphicsItem* o) override { bildirilen.push_back(o); }

    dv::model::Proje proje;
    QString kip = QStringLiteral("sec");
    bool tek_renk = false;
    std::vector<QGraphicsItem*> bildirilen;
};

// Builds page `no` into a fresh scene of exactly the page.
inline void kur(QGraphicsScene& sahne, dv::pencere::OgeSahibi& sahip, std::int64_t no, bool hata = true) {
    sahne.setSceneRect(0, 0, dv::model::SAYFA_EN, dv::model::SAYFA_BOY);
    const auto s = dv::pencere::sahne_ogeleri(&sahip, sahip.sahip_proje().sayfa(no), hata);
    for (QGraphicsItem* o : s.ogeler) sahne.addItem(o);
}

// The scene at `px_mm` pixels per millimetre.
inline QImage ciz(QGraphicsScene& sahne, double px_mm = 4.0) {
    QImage resim(int(dv::model::SAYFA_EN * px_mm), int(dv::model::SAYFA_BOY * px_mm), QImage::Format_RGB32);
    resim.fill(Qt::gray);
    QPainter r(&resim);
    r.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    sahne.render(&r, QRectF(), QRectF(0, 0, dv::model::SAYFA_EN, dv::model::SAYFA_BOY));
    return resim;
}

}  // namespace sahne_test
