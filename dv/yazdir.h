// Project PDF and printing: the print context that the page scene builder takes
// as item host when a sheet is painted for the PDF or a print-out.
#pragma once

#include "dv/listeler_capraz.h"
#include "dv/pencere_ogeler.h"

namespace dv::yazdir {

// Host of the items of an output page: select mode, the monochrome choice and
// one cross-reference for the whole output; drags are ignored.
class Baski : public pencere::OgeSahibi {
public:
    explicit Baski(model::Proje& proje, bool tek_renk = false);
    model::Proje& sahip_proje() override { return proje; }
    QString sahip_kip() const override { return kip; }
    bool sahip_tek_renk() const override { return tek_renk; }
    const listeler::Capraz* sahip_capraz() const override { return &capraz_onbellegi; }
    void surukleniyor(QGraphicsItem*) override {}

    model::Proje& proje;
    QString kip = QStringLiteral("sec");
    bool tek_renk = false;
    listeler::Capraz capraz_onbellegi;
};

}  // namespace dv::yazdir
