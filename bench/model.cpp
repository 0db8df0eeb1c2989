// Project model on a large project (100 pages, 5,000 symbols, 8,000 wires):
// one transaction with its snapshot, undo, save, open, and the memory that
// 200 undo steps hold.

#include "buyuk_proje.h"
#include "dv/model.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using dv::model::Deger;
using dv::model::Proje;

namespace {

using bench::buyuk_proje;

const Proje& ornek() {
    static const Proje p = buyuk_proje();
    return p;
}

void islem(benchmark::State& state) {
    Proje p = ornek();
    double x = 0;
    for (auto _ : state) {
        p.islem(QStringLiteral("Taşı"), [&] { p.semboller.at(1)["x"] = (x += 5.0); });
    }
}
BENCHMARK(islem)->Unit(benchmark::kMillisecond);

void geri_al(benchmark::State& state) {
    Proje p = ornek();
    for (auto _ : state) {
        state.PauseTiming();
        p.islem(QStringLiteral("Taşı"), [&] { p.semboller.at(1)["x"] = 1.0; });
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.geri_al());
    }
}
BENCHMARK(geri_al)->Unit(benchmark::kMillisecond);

void kaydet(benchmark::State& state) {
    QTemporaryDir klasor;
    Proje p = ornek();
    const QString yol = klasor.filePath(QStringLiteral("buyuk.tdpr"));
    for (auto _ : state) p.kaydet(yol);
}
BENCHMARK(kaydet)->Unit(benchmark::kMillisecond);

void ac(benchmark::State& state) {
    QTemporaryDir klasor;
    Proje p = ornek();
    const QString yol = klasor.filePath(QStringLiteral("buyuk.tdpr"));
    p.kaydet(yol);
    for (auto _ : state) {
        Proje acilan = Proje::ac(yol);
        // Freeing the project is not part of opening it.
        state.PauseTiming();
        { Proje birak = std::move(acilan); }
        state.ResumeTiming();
    }
}
BENCHMARK(ac)->Unit(benchmark::kMillisecond);

// 200 steps, each moving a different symbol; the counter is the memory the
// undo list holds.
void gecmis_200(benchmark::State& state) {
    std::size_t bayt = 0;
    for (auto _ : state) {
        Proje p = ornek();
        for (int i = 0; i < dv::model::GECMIS; ++i)
            p.islem(QStringLiteral("Taşı"), [&] { p.semboller.at(i + 1)["x"] = 1000.0 + i; });
        bayt = p.gecmis_boyutu();
    }
    state.counters["gecmis_MB"] = static_cast<double>(bayt) / 1e6;
}
BENCHMARK(gecmis_200)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
