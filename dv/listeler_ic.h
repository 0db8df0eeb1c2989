// Record readers shared by the list sources. Internal to dv/listeler*.cpp.
#pragma once

#include "dv/model.h"
#include "dv/model_yer_ic.h"
#include "dv/semboller.h"

#include <QString>

namespace dv::listeler::ic {

using model::Deger;

// Member of a record; a null value when the record has none.
inline const Deger& uye(const Deger& kayit, const char* anahtar) {
    static const Deger yok;
    if (!kayit.is_object()) return yok;
    auto i = kayit.find(anahtar);
    return i == kayit.end() ? yok : *i;
}
// Text of a member: a text as it is, a missing or null member as the empty
// text, any other value in its stored text form.
inline QString metin(const Deger& kayit, const char* anahtar) {
    const Deger& d = uye(kayit, anahtar);
    if (d.is_string()) return QString::fromStdString(d.get_ref<const std::string&>());
    if (d.is_null()) return {};
    return model::metin_bicimi(d);
}
// Whole number of a stored value; 0 when it is none.
inline std::int64_t tam(const Deger& d) { return model::ic::tam(d).value_or(0); }
// Library record of a placed symbol, or null for a kind the library lacks.
inline const semboller::Sembol* tanim(const Deger& sembol) { return model::ic::tanim(sembol); }

// Kind of a reference: 'S', 'N', or 0 for anything else. (Comparing the
// JSON value with a literal would build a JSON text each time.)
inline char ref_turu(const Deger& ref) {
    if (!ref.is_array() || ref.empty() || !ref[0].is_string()) return 0;
    const std::string& t = ref[0].get_ref<const std::string&>();
    return t == "S" ? 'S' : t == "N" ? 'N' : 0;
}
inline bool sembol_ucu_mu(const Deger& ref) { return ref_turu(ref) == 'S'; }
inline bool nokta_mi(const Deger& ref) { return ref_turu(ref) == 'N'; }
// The placed symbol of a symbol-terminal reference, or null.
inline const Deger* ref_sembolu(const model::Proje& proje, const Deger& ref) {
    if (!sembol_ucu_mu(ref) || ref.size() < 2) return nullptr;
    const auto k = model::ic::tam(ref[1]);
    return k ? proje.semboller.bul(*k) : nullptr;
}
// A reference as a hash key ("S|12|U", "N|7"); equal references give equal keys.
inline QString ref_anahtari(const Deger& ref) {
    QString k;
    if (!ref.is_array()) return QStringLiteral("?") + QString::fromStdString(ref.dump());
    for (std::size_t i = 0; i < ref.size(); ++i) {
        if (i) k += u'|';
        const auto n = model::ic::tam(ref[i]);
        k += ref[i].is_string() ? QString::fromStdString(ref[i].get_ref<const std::string&>())
             : n              ? QString::number(*n)
                              : QString::fromStdString(ref[i].dump());
    }
    return k;
}

}  // namespace dv::listeler::ic
