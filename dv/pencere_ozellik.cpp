// Property panel of the right dock.
//
// PLACEHOLDER: until the property forms exist, the panel shows the project's
// name, its title-block fields and how many items are selected, read only.
#include "dv/pencere.h"

#include "tesmar_ortak/qt/metin.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>
#include <QWidget>

namespace dv::pencere {

void AnaPencere::secim_degisti() {
    while (QLayoutItem* o = ozellik_lay->takeAt(0)) {
        if (QWidget* w = o->widget()) w->deleteLater();
        delete o;
    }
    const int secili = int(sahne->selectedItems().size());
    QString metin;
    if (secili > 0) {
        metin = QString::number(secili) + QStringLiteral(" öğe seçili");
    } else {
        metin = QStringLiteral("<b>Proje</b><br>") + _html(tesmar_ortak::qt::metin::gosterim(_proje.ad)) + QStringLiteral("<br><br>");
        for (QStringView a : PROJE_ALANLARI) {
            const std::string anahtar = a.toString().toStdString();
            const QString deger = _proje.antet.is_object() && _proje.antet.contains(anahtar)
                                      ? model::qs(model::metin_uyesi(_proje.antet, anahtar.c_str()))
                                      : QString();
            metin += _html(a.toString()) + QStringLiteral(": ") + _html(tesmar_ortak::qt::metin::gosterim(deger)) + QStringLiteral("<br>");
        }
    }
    auto* etiket = new QLabel(metin);
    etiket->setWordWrap(true);
    etiket->setTextFormat(Qt::RichText);
    ozellik_lay->addWidget(etiket);
    ozellik_lay->addStretch(1);
}

}  // namespace dv::pencere
