// A small project for the property panel tests.
#pragma once

#include "dv/model.h"

namespace ozellik_test {

using dv::model::Deger;
using dv::model::Proje;

inline QString q(const char* s) { return QString::fromUtf8(s); }

// A schematic page with two contacts -K1, -K2 joined by two wires, a main
// switch -Q1 and a pneumatic page with a cylinder -1A1.
struct Kurulum {
    Proje p;
    std::int64_t k1 = 0, k2 = 0, q1 = 0, silindir = 0, t1 = 0, t2 = 0;
    std::int64_t sema = 0, hava = 0;

    Kurulum() {
        sema = p.sayfa_ekle(q("Şema"));
        hava = p.sayfa_ekle(q("Hava"), q("pnomatik"));
        k1 = p.sembol_ekle(q("KONTAK_NO"), sema, 100, 200, bmk("-K1"));
        k2 = p.sembol_ekle(q("KONTAK_NO"), sema, 160, 200, bmk("-K2"));
        q1 = p.sembol_ekle(q("SALTER3"), sema, 250, 150, bmk("-Q1"));
        silindir = p.sembol_ekle(q("SILINDIR"), hava, 100, 150, bmk("-1A1"));
        t1 = p.tel_ekle(sema, dv::model::ref_s(k1, q("U")), dv::model::ref_s(k2, q("U")), Deger::array(), std::nullopt,
                        {{q("kesit"), "1,5"}});
        t2 = p.tel_ekle(sema, dv::model::ref_s(k1, q("A")), dv::model::ref_s(k2, q("A")), Deger::array(), std::nullopt,
                        {{q("kesit"), "1,5"}});
        p._geri.clear();
    }
    static dv::model::SembolAlanlari bmk(const char* b) {
        dv::model::SembolAlanlari a;
        a.bmk = q(b);
        return a;
    }
};

}  // namespace ozellik_test
