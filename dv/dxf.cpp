#include "dv/dxf.h"

#include "dv/urun.h"

#include <QDate>

namespace dv::dxf {

sl::pafta::Pafta a3_pafta() {
    sl::pafta::PaftaAyari ayar;
    ayar.yatay = true;
    ayar.antet_satiri = model::ANTET_SATIRI;
    return sl::pafta::Pafta(QStringLiteral("A3"), ayar);
}

std::vector<sl::pafta::AntetAlani> antet_alanlari(const model::Proje& proje, const model::Deger& sayfa) {
    auto antet = [&](const char* ad) {
        auto i = proje.antet.is_object() ? proje.antet.find(ad) : proje.antet.end();
        if (!proje.antet.is_object() || i == proje.antet.end() || !i->is_string()) return QString();
        return QString::fromStdString(i->get<std::string>());
    };
    const std::string tur = sayfa.value("tur", std::string());
    QString tur_adi;
    bool bulundu = false;
    for (const auto& t : model::SAYFA_TURLERI)
        if (t.anahtar == tur) {
            tur_adi = model::qs(t.etiket);
            bulundu = true;
        }
    if (!bulundu) throw model::ModelHatasi("Bilinmeyen sayfa türü: " + tur);
    const auto no = sayfa.value("no", std::int64_t{0});
    const auto sayi = proje.sayfalar.is_array() ? proje.sayfalar.size() : 0;
    auto a = [](const char* b, QString d) { return sl::pafta::AntetAlani{QString::fromUtf8(b), std::move(d)}; };
    return {a("Proje", proje.ad),
            a("Makine", antet("Makine")),
            a("Firma", antet("Firma")),
            a("Proje kodu", antet("Proje kodu")),
            a("Montaj kodu", antet("Montaj kodu")),
            a("Revizyon", antet("Revizyon")),
            a("Sayfa", QStringLiteral("%1 / %2").arg(no).arg(sayi)),
            a("Tür", tur_adi),
            a("Tarih", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
            a("Çizen", antet("Çizen")),
            a("Kontrol", antet("Kontrol")),
            a("Program", QString::fromUtf8(AD))};
}

}  // namespace dv::dxf
