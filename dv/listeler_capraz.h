// Cross-reference of the schematic and the contact mirror written under coils.
#pragma once

#include "dv/model.h"

#include <QHash>
#include <QString>

#include <vector>

namespace dv::listeler {

// One appearance of a designation: address (page.column), symbol kind and the
// symbol's terminal names joined by "-".
struct Gorunus {
    QString adres;
    QString tur;
    QString uclar;
};

// Designation → its appearances (at least two), designations in order of their
// first appearance, appearances by page, x ascending, y descending.
class Capraz {
public:
    std::vector<std::pair<QString, std::vector<Gorunus>>> ogeler;
    const std::vector<Gorunus>* bul(const QString& bmk) const;
    void dizinle();

private:
    QHash<QString, std::size_t> dizin_;
};

// The cross-reference of the project. Changes nothing.
Capraz capraz(const model::Proje& proje);
// Contact mirror under symbol `s`: the other appearances of its designation as
// "address terminals", joined by " · "; `cap` none computes the cross-reference.
QString kontak_aynasi(const model::Proje& proje, const model::Deger& s, const Capraz* cap = nullptr);

}  // namespace dv::listeler
