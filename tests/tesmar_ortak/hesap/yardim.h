// Small helpers shared by the calculation tests.
#pragma once

#include "tesmar_ortak/hesap/temel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hesap_test {

using tesmar_ortak::hesap::temel::GirdiHatasi;
using tesmar_ortak::hesap::temel::Sonuc;

// Message of the GirdiHatasi the call raises, or "<hata yok>".
inline std::string hata_metni(const std::function<void()>& f) {
    try {
        f();
    } catch (const GirdiHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

// Expected values by key with a relative tolerance.
inline void degerler_yakin(const Sonuc& s, const std::vector<std::pair<std::string, double>>& beklenen,
                           double goreli = 1e-4) {
    for (const auto& [k, v] : beklenen) {
        ASSERT_TRUE(s.degerler.contains(k)) << k;
        EXPECT_NEAR(s.sayi(k), v, std::abs(v) * goreli + 1e-12) << k;
    }
}

inline std::vector<std::string> anahtarlar(const Sonuc& s) {
    std::vector<std::string> l;
    for (const auto& r : s.satirlar) l.push_back(r.anahtar);
    return l;
}

}  // namespace hesap_test
