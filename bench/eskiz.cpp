// Solving a sizeable sketch with diagnosis: 40 rectangles (160 lines) with an
// arc on each (40 arcs), 420 constraints, fully constrained; the same with
// one redundant and with one conflicting constraint more; and a repeat solve
// of the same structure from a moved start.
#include "eskiz_zincir.h"

#include <benchmark/benchmark.h>

using namespace sl::eskiz;

namespace {

using bench::ZincirEki;

void BM_EskizCoz(benchmark::State& state, ZincirEki ek) {
    const Eskiz e = bench::eskiz_zinciri(40, ek);
    const Degerler bos;
    for (auto _ : state) {
        Eskiz k = e;
        const CozumSonucu r = coz(k, bos);
        const bool beklenen = ek == ZincirEki::Yok       ? r.basari && r.dof == 0
                              : ek == ZincirEki::Fazla   ? r.basari && r.fazla.size() == 1
                                                         : !r.basari && !r.celisen.empty();
        if (!beklenen) {
            state.SkipWithError(r.ileti.c_str());
            break;
        }
        benchmark::DoNotOptimize(k.noktalar);
    }
    state.counters["egri"] = static_cast<double>(e.cizgiler.size() + e.yaylar.size());
    state.counters["kisit"] = static_cast<double>(e.kisitlar.size());
}
BENCHMARK_CAPTURE(BM_EskizCoz, tam, ZincirEki::Yok)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EskizCoz, fazla, ZincirEki::Fazla)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EskizCoz, celiskili, ZincirEki::Celiskili)->Unit(benchmark::kMillisecond);

// Dragging: the solved sketch solved again after one point moved a little,
// as each mouse step does.
void BM_EskizYenidenCoz(benchmark::State& state) {
    Eskiz e = bench::eskiz_zinciri(40);
    const Degerler bos;
    coz(e, bos);
    const std::string ad = e.cizgiler.begin()->second[1];
    double d = 0.0;
    for (auto _ : state) {
        Eskiz k = e;
        k.noktalar.at(ad)[1] += (d = d > 0.4 ? 0.0 : d + 0.1);
        const CozumSonucu r = coz(k, bos);
        if (!r.basari || r.dof != 0) {
            state.SkipWithError(r.ileti.c_str());
            break;
        }
        benchmark::DoNotOptimize(k.noktalar);
    }
}
BENCHMARK(BM_EskizYenidenCoz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
