// Page scene build: the busiest page of the example project and a generated
// page with 300 symbols and 500 wires (items made and added to a scene).
#include "dv/ornek.h"
#include "dv/pencere_ogeler.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGraphicsScene>

#include <string>

namespace {

QApplication& uygulama() {
    static int argc = 1;
    static char ad[] = "bench_sahne";
    static char* argv[] = {ad, nullptr};
    static QApplication u(argc, argv);
    return u;
}

class Sahip : public dv::pencere::OgeSahibi {
public:
    explicit Sahip(dv::model::Proje p) : proje(std::move(p)) {}
    dv::model::Proje& sahip_proje() override { return proje; }
    dv::model::Proje proje;
};

std::string ek(const char* on, long n) {
    std::string s(on);
    s += std::to_string(n);
    return s;
}

// One page: 300 symbols on a 20 × 15 grid (a coil every tenth), 500 wires
// between them, every fifth wire with a via point, 10 cables of 5 cores.
dv::model::Proje uretilmis() {
    using dv::model::Deger;
    dv::model::Proje p;
    p.sayfalar.push_back(Deger{{"no", 1}, {"ad", "Üretilmiş"}, {"tur", "elektrik"}});
    p.sayfalar.push_back(Deger{{"no", 2}, {"ad", "Öbür"}, {"tur", "elektrik"}});
    const char* turler[] = {"KONTAK_NO", "SIGORTA1", "KLEMENS", "BUTON_NO", "LAMBA", "KONTAK_NC", "KONTAK_NO",
                            "SIGORTA1", "LAMBA", "BOBIN"};
    std::vector<std::int64_t> s;
    for (int i = 0; i < 300; ++i) {
        const std::int64_t k = p._kimlik();
        p.semboller.koy(k, Deger{{"don", 0}, {"ayna", false}, {"kimlik", k}, {"tur", turler[i % 10]},
                                 {"sayfa", 1}, {"x", 30.0 + (i % 20) * 19.0}, {"y", 30.0 + (i / 20) * 16.0},
                                 {"bmk", ek("-K", i / 4 + 1)}, {"uclar", Deger{{"U", "13"}, {"A", "14"}}},
                                 {"aciklama", "Konveyör"}, {"oz", Deger::object()}});
        s.push_back(k);
    }
    for (int i = 0; i < 500; ++i) {
        const std::int64_t k = p._kimlik();
        const std::int64_t a = s[static_cast<std::size_t>(i % 300)];
        const std::int64_t b = s[static_cast<std::size_t>((i * 7 + 1) % 300)];
        Deger ara = Deger::array();
        if (i % 5 == 0) ara.push_back(Deger::array({100.0 + i % 50, 150.0}));
        std::string kablo = i < 50 ? ek("-W", i / 5 + 1) : std::string();
        p.teller.koy(k, Deger{{"kimlik", k}, {"sayfa", 1}, {"a", Deger::array({"S", a, "A"})},
                              {"b", Deger::array({"S", b, "U"})}, {"ara", ara}, {"tur", "kablo"},
                              {"no", ek("W", i + 1)}, {"kesit", "0,75 mm²"}, {"renk", "MAVİ"}, {"cap", ""},
                              {"kablo", kablo}, {"damar", kablo.empty() ? "" : ek("", i % 5 + 1)},
                              {"uzunluk", nullptr}});
    }
    for (int w = 1; w <= 10; ++w)
        p.kablolar[ek("-W", w)] = Deger{{"tip", "NYM"}, {"damar", 5}, {"kesit", "1,5 mm²"}, {"aciklama", ""}};
    p._sonraki = p._kimlik() + 1;
    return p;
}

void kur(benchmark::State& durum, Sahip& sahip, std::int64_t sayfa) {
    uygulama();
    const dv::model::Deger kayit = sahip.proje.sayfa(sayfa);
    QGraphicsScene sahne;
    std::size_t n = 0;
    for (auto _ : durum) {
        const auto s = dv::pencere::sahne_ogeleri(&sahip, kayit);
        for (QGraphicsItem* o : s.ogeler) sahne.addItem(o);
        n = s.ogeler.size();
        sahne.clear();
    }
    durum.counters["oge"] = static_cast<double>(n);
}

void BM_OrnekKumandaSayfasi(benchmark::State& durum) {
    static Sahip sahip(dv::ornek::ornek_proje());
    kur(durum, sahip, 2);
}
BENCHMARK(BM_OrnekKumandaSayfasi)->Unit(benchmark::kMillisecond);

void BM_Uretilmis300Sembol500Tel(benchmark::State& durum) {
    static Sahip sahip(uretilmis());
    kur(durum, sahip, 1);
}
BENCHMARK(BM_Uretilmis300Sembol500Tel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
