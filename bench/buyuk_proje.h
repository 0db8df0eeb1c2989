// A large consistent project for measurements: 100 schematic pages, 5,000
// placed symbols (50 a page), 8,000 wires (80 a page, both ends on the page's
// own symbols), 1,667 device records and 80 multi-core cables.
#pragma once

#include "dv/model.h"

#include <string>
#include <vector>

namespace bench {

// "<on><n>" (kept out of operator+ on a literal, which g++ 12 warns about).
inline std::string ek(const char* on, long n) {
    std::string s(on);
    s += std::to_string(n);
    return s;
}

inline dv::model::Proje buyuk_proje() {
    using dv::model::Deger;
    dv::model::Proje p;
    p.ad = QStringLiteral("Büyük hat");
    // Library kinds whose terminals are "U" and "A".
    const char* turler[] = {"KONTAK_NO", "BOBIN", "SIGORTA1", "KLEMENS", "BUTON_NO", "LAMBA", "KONTAK_NC"};
    for (int s = 1; s <= 100; ++s)
        p.sayfalar.push_back(Deger{{"no", s}, {"ad", ek("Sayfa ", s)}, {"tur", "elektrik"}});
    std::vector<std::int64_t> semboller;
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t k = p._kimlik();
        const std::string bmk = ek("-K", i / 3 + 1);
        p.semboller.koy(k, Deger{{"don", (i % 4) * 90}, {"ayna", i % 7 == 0}, {"kimlik", k},
                                 {"tur", turler[i % 7]}, {"sayfa", i / 50 + 1},
                                 {"x", 20.0 + (i % 10) * 35.0}, {"y", 40.0 + (i % 5) * 45.0},
                                 {"bmk", bmk}, {"uclar", Deger{{"U", "13"}, {"A", "14"}}},
                                 {"aciklama", "Konveyör motoru ileri"}, {"oz", Deger::object()}});
        semboller.push_back(k);
        if (i % 3 == 0) {
            Deger c = dv::model::cihaz_varsayilani();
            c["malzeme"] = ek("Kontaktör 3RT ", i);
            c["uretici"] = "Üretici";
            c["siparis_no"] = ek("3RT2015-", i);
            p.cihazlar[bmk] = std::move(c);
        }
    }
    for (int i = 0; i < 8000; ++i) {
        const std::int64_t k = p._kimlik();
        const int sayfa = i / 80, j = i % 80;
        const int ia = j % 50;
        // No two wires join the same two terminals (pasting such a page must succeed).
        int ib = j < 50 ? (j * 7 + 1) % 50 : (ia + 26) % 50;
        if (ib == ia) ib = (ib + 1) % 50;
        const std::int64_t a = semboller[static_cast<std::size_t>(sayfa * 50 + ia)];
        const std::int64_t b = semboller[static_cast<std::size_t>(sayfa * 50 + ib)];
        std::string kablo;
        if (i % 10 == 0) kablo = ek("-W", i / 100 + 1);
        p.teller.koy(k, Deger{{"kablo", kablo},
                              {"damar", ""}, {"uzunluk", nullptr}, {"kimlik", k}, {"sayfa", sayfa + 1},
                              {"a", Deger::array({"S", a, "A"})}, {"b", Deger::array({"S", b, "U"})},
                              {"ara", i % 4 == 0 ? Deger::array({Deger::array({100.0, 55.5})}) : Deger::array()},
                              {"tur", "kablo"}, {"no", ek("W", i + 1)}, {"kesit", "1,5"},
                              {"renk", "mavi"}, {"cap", ""}});
    }
    for (int w = 1; w <= 80; ++w) {
        Deger kablo = dv::model::kablo_malzemesi_varsayilani();
        kablo["degerler"] = Deger::object();
        kablo["uzunluk"] = nullptr;
        kablo["bmk"] = ek("-W", w);
        kablo["tip"] = "LiYY";
        kablo["damar"] = 7;
        p.kablolar[ek("-W", w)] = std::move(kablo);
    }
    return p;
}

}  // namespace bench
