// Building the render cache of the 200,000-entity drawing of the DXF benchmark
// (lines, circles, arcs, polylines with arcs, texts, points and block references),
// first from nothing and then after an edit, reusing the key table and blocks.
#include <benchmark/benchmark.h>

#include "dxf_ornek.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"

namespace {

using sl::iki_boyut::belge::Belge;
using sl::iki_boyut::cizici::Onbellek;

Belge& belge() {
    static std::unique_ptr<Belge> b = Belge::ac(ornek_dosya().string());
    return *b;
}

void BM_OnbellekKur(benchmark::State& s) {
    Belge& b = belge();
    size_t n = 0;
    for (auto _ : s) {
        Onbellek o(b);
        n = o.cizgiler.size() + o.cemberler.size() + o.yaylar.size() + o.yazilar.size();
        benchmark::DoNotOptimize(o.sahip_kutusu.data());
    }
    s.counters["ilkel"] = static_cast<double>(n);
}
BENCHMARK(BM_OnbellekKur)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OnbellekYeniden(benchmark::State& s) {
    Belge& b = belge();
    Onbellek ilk(b);
    for (auto _ : s) {
        Onbellek o(b, 0.01, &ilk);
        benchmark::DoNotOptimize(o.sahip_kutusu.data());
    }
}
BENCHMARK(BM_OnbellekYeniden)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
