// Helpers of the sketch tool tests.
#pragma once

#include "sl/eskiz.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace eskiz_arac_test {

using sl::eskiz::Eskiz;
using sl::eskiz::Nokta;

// Holds a point where it stands.
inline void sabitle(Eskiz& e, const std::string& p) {
    sl::eskiz::KisitSecenek s;
    s.konum = std::vector<double>{e.noktalar.at(p)[0], e.noktalar.at(p)[1]};
    e.kisit_ekle("sabit", {p}, s);
}

inline void yakin(const Nokta& a, const Nokta& b, double tol = 1e-9) {
    EXPECT_NEAR(a[0], b[0], tol);
    EXPECT_NEAR(a[1], b[1], tol);
}

// A refused call gives this message and changes nothing.
inline void degismez(Eskiz& e, const std::function<void(Eskiz&)>& f, const std::string& beklenen) {
    const auto once = e.sozluk();
    std::string m = "(hata yok)";
    try {
        f(e);
    } catch (const sl::eskiz::EskizAracHatasi& h) {
        m = h.what();
    }
    EXPECT_EQ(m, beklenen);
    EXPECT_EQ(e.sozluk(), once);
}

}  // namespace eskiz_arac_test
