// Small helpers shared by the model tests: the message of a refused call and
// a QString from a UTF-8 literal.
#pragma once

#include "dv/model.h"

#include <QString>

#include <string>
#include <utility>

namespace model_test {

// Message of the ModelHatasi that `f` raises; `yoksa` when it raises none.
template <class F>
std::string model_hatasi(F&& f, const char* yoksa) {
    try {
        static_cast<void>(std::forward<F>(f)());
    } catch (const dv::model::ModelHatasi& e) {
        return e.what();
    }
    return yoksa;
}

// Same, "(hata yok)" when none.
template <class F>
std::string hata_metni(F&& f) {
    return model_hatasi(std::forward<F>(f), "(hata yok)");
}

// Same, the empty text when none.
template <class F>
std::string hata(F&& f) {
    return model_hatasi(std::forward<F>(f), "");
}

inline QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace model_test
