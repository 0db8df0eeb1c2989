// Pages and placed items: the terminal hit test on a page with 300 placed
// symbols, page copy and page delete on a 100-page project (5,000 symbols,
// 8,000 wires), and the example project builds.

#include "buyuk_proje.h"
#include "dv/model.h"
#include "dv/ornek.h"

#include <benchmark/benchmark.h>

using dv::model::Proje;

namespace {

const Proje& buyuk() {
    static const Proje p = bench::buyuk_proje();
    return p;
}

// One page, 300 symbols on a 20 × 15 grid 20 mm apart, turned and mirrored in turn.
Proje uc_sayfasi() {
    Proje p;
    p.sayfa_ekle(QStringLiteral("Uçlar"));
    const char* turler[] = {"KONTAK_NO", "BOBIN", "MOTOR3", "KONTAK3", "BUTON_NO", "LAMBA"};
    for (int i = 0; i < 300; ++i) {
        dv::model::SembolAlanlari a;
        a.bmk = QStringLiteral("-K%1").arg(i);
        a.don = (i % 4) * 90;
        a.ayna = i % 3 == 0;
        p.sembol_ekle(QString::fromUtf8(turler[i % 6]), 1, 20.0 + (i % 20) * 20.0, 20.0 + (i / 20) * 18.0, a);
    }
    for (int i = 0; i < 40; ++i) p.nokta_ekle(1, 30.0 + i * 5.0, 290.0);
    return p;
}

void uc_bul_isabet(benchmark::State& state) {
    const Proje p = uc_sayfasi();
    const auto hedef = p.uc_konumu(dv::model::ref_s(150, QStringLiteral("U")));
    for (auto _ : state) benchmark::DoNotOptimize(p.uc_bul(1, hedef.x + 0.7, hedef.y - 0.4));
}
BENCHMARK(uc_bul_isabet)->Unit(benchmark::kMicrosecond);

void uc_bul_bos(benchmark::State& state) {
    const Proje p = uc_sayfasi();
    for (auto _ : state) benchmark::DoNotOptimize(p.uc_bul(1, 1000.0, 1000.0));
}
BENCHMARK(uc_bul_bos)->Unit(benchmark::kMicrosecond);

// The same page among 99 others of the large project: the scan covers all 5,000 symbols.
void uc_bul_buyuk_projede(benchmark::State& state) {
    const Proje& p = buyuk();
    for (auto _ : state) benchmark::DoNotOptimize(p.uc_bul(50, 55.0, 85.0));
}
BENCHMARK(uc_bul_buyuk_projede)->Unit(benchmark::kMicrosecond);

void sayfa_kopyala(benchmark::State& state) {
    Proje p = buyuk();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.sayfa_kopyala(50));
        state.PauseTiming();
        p.geri_al();
        state.ResumeTiming();
    }
}
BENCHMARK(sayfa_kopyala)->Unit(benchmark::kMillisecond);

void sayfa_sil(benchmark::State& state) {
    Proje p = buyuk();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.sayfa_sil(50));
        state.PauseTiming();
        p.geri_al();
        state.ResumeTiming();
    }
}
BENCHMARK(sayfa_sil)->Unit(benchmark::kMillisecond);

void ornek_proje(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dv::ornek::ornek_proje());
}
BENCHMARK(ornek_proje)->Unit(benchmark::kMillisecond);

void cogalt_100(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(dv::ornek::cogalt(100));
}
BENCHMARK(cogalt_100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
