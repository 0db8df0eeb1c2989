// Display texts of Ferolt's hand-over answers.
#include "dv/devir.h"

#include "tesmar_ortak/sayi.h"

namespace dv::devir {
namespace {

QString uye(const Deger& c, const char* a) {
    auto it = c.find(a);
    return it != c.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

QString cevap_metni(const Deger& c) {
    if (!c.is_object()) return {};
    const QString metin = uye(c, "metin");
    if (!metin.isEmpty()) return metin;
    auto d = c.find("deger");
    if (d == c.end() || !d->is_number() || d->is_boolean()) return {};
    QString s = QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(d->get<double>(), 6)));
    const QString birim = uye(c, "birim");
    if (!birim.isEmpty()) s += u' ' + birim;
    return s;
}

}  // namespace dv::devir
