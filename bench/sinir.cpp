// The boundary around a picked point in a floor plan of 20,000 lines and arcs:
// 4,000 rooms of four walls each with a door swing, the point in a middle room.
#include <benchmark/benchmark.h>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/sinir.h"

namespace {

using sl::iki_boyut::belge::Belge;
using sl::iki_boyut::belge::Islem;
using sl::iki_boyut::cizici::Onbellek;

Belge& plan() {
    static std::unique_ptr<Belge> b = [] {
        auto p = std::make_unique<Belge>();
        p->islem("Plan", [&](Islem&) {
            for (int i = 0; i < 80; ++i)
                for (int j = 0; j < 50; ++j) {
                    const double x = i * 10.0, y = j * 10.0;
                    p->cizgi({x, y}, {x + 9, y});
                    p->cizgi({x + 9, y}, {x + 9, y + 9});
                    p->cizgi({x + 9, y + 9}, {x, y + 9});
                    p->cizgi({x, y + 9}, {x, y});
                    p->yay({x + 1, y + 1}, 2.5, 0, 90);
                }
        });
        return p;
    }();
    return *b;
}

void BM_TiklananNoktaninSiniri(benchmark::State& s) {
    Belge& b = plan();
    Onbellek ob(b);
    size_t kenar = 0;
    for (auto _ : s) {
        auto r = sl::iki_boyut::sinir::bul(ob, b, {405.0, 255.0});
        kenar = r.dis.size();
        benchmark::DoNotOptimize(r.sahipler);
    }
    s.counters["ilkel"] = static_cast<double>(ob.cizgiler.size() + ob.yaylar.size());
    s.counters["dis_kenar"] = static_cast<double>(kenar);
}
BENCHMARK(BM_TiklananNoktaninSiniri)->Unit(benchmark::kMillisecond);

// The associative recompute of one hatch bounded by four walls: every edge of
// the cache is visited once by the owner filter.
void BM_IliskiliAlan(benchmark::State& s) {
    Belge& b = plan();
    Onbellek ob(b);
    std::vector<std::string> dis(ob.kulplar.begin() + 5 * 2025, ob.kulplar.begin() + 5 * 2025 + 4);
    for (auto _ : s) {
        auto r = sl::iki_boyut::sinir::iliskili_alan(ob, b, dis, {});
        benchmark::DoNotOptimize(r.first);
    }
}
BENCHMARK(BM_IliskiliAlan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
