// A small project written record by record, for the list tests.
#pragma once

#include "dv/listeler.h"
#include "dv/model.h"
#include "ortak.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace listeler_test {

using dv::listeler::Hucre;
using dv::listeler::Liste;
using dv::listeler::Satir;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

inline Deger S(std::int64_t id, const char* uc) { return Deger::array({"S", id, uc}); }
inline Deger N(std::int64_t id) { return Deger::array({"N", id}); }

struct Yapi {
    Proje p;

    // Column k of the frame starts at x = 20 + 39k; x = 25 + 39k is inside it.
    Deger& sembol(std::int64_t id, const char* tur, const char* bmk = "", int sutun = 1, int sayfa = 1,
                  double y = 100.0, Deger uclar = Deger::object(), Deger oz = Deger::object()) {
        p.semboller.koy(id, {{"don", 0},   {"ayna", false}, {"kimlik", id},          {"tur", tur},
                             {"sayfa", sayfa}, {"x", 25.0 + 39.0 * sutun}, {"y", y}, {"bmk", bmk},
                             {"uclar", uclar}, {"aciklama", ""}, {"oz", oz}});
        return p.semboller.at(id);
    }
    Deger& gecis(std::int64_t id, const char* ad, int sutun = 1, int sayfa = 1) {
        return sembol(id, "GECIS", "", sutun, sayfa, 100.0, Deger::object(), Deger{{"AD", ad}});
    }
    void nokta(std::int64_t id, int sutun = 1, int sayfa = 1) {
        p.noktalar.koy(id, {{"kimlik", id}, {"sayfa", sayfa}, {"x", 25.0 + 39.0 * sutun}, {"y", 50.0}});
    }
    Deger& tel(std::int64_t id, Deger a, Deger b, Deger oz = Deger::object()) {
        Deger t = {{"kablo", ""}, {"damar", ""}, {"uzunluk", nullptr}, {"kimlik", id}, {"sayfa", 1},
                   {"a", a},      {"b", b},      {"ara", Deger::array()}, {"tur", "kablo"}, {"no", ""},
                   {"kesit", ""}, {"renk", ""},  {"cap", ""}};
        for (auto& [k, v] : oz.items()) t[k] = v;
        p.teller.koy(id, t);
        return p.teller.at(id);
    }
    void cihaz(const char* bmk, Deger alanlar = Deger::object()) {
        Deger c = dv::model::cihaz_varsayilani();
        for (auto& [k, v] : alanlar.items()) c[k] = v;
        p.cihazlar[bmk] = c;
    }
    void kablo(const char* bmk, Deger alanlar) {
        Deger k = {{"bmk", bmk}, {"tip", ""}, {"damar", 1}, {"kesit", ""}, {"aciklama", ""}, {"malzeme", ""},
                   {"uretici", ""}, {"siparis_no", ""}, {"uzunluk", nullptr}};
        for (auto& [a, v] : alanlar.items()) k[a] = v;
        p.kablolar[bmk] = k;
    }
};

// Cells of a list as texts, row by row.
inline std::vector<QStringList> metinler(const Liste& l) {
    std::vector<QStringList> r;
    for (const Satir& s : l.satirlar) {
        QStringList m;
        for (const Hucre& h : s) m << dv::listeler::hucre_metni(h);
        r.push_back(m);
    }
    return r;
}

inline QStringList L(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << q(s);
    return r;
}

// Header and rows of a list, compared as texts.
inline void liste_ayni(const Liste& l, const QStringList& baslik, const std::vector<QStringList>& satirlar) {
    EXPECT_EQ(l.baslik, baslik);
    EXPECT_EQ(metinler(l), satirlar);
}

// One column of a list.
inline QStringList sutun(const Liste& l, int i) {
    QStringList r;
    for (const QStringList& s : metinler(l)) r << s.value(i);
    return r;
}

}  // namespace listeler_test
