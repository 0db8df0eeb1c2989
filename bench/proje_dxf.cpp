// The project DXF of the large generated project (100 pages, 5,000 symbols,
// 8,000 wires): writing it, and reading its connections back.
#include "buyuk_proje.h"

#include "dv/dxf.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_ProjeDxfYaz(benchmark::State& s) {
    const auto p = bench::buyuk_proje();
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("buyuk.dxf"));
    for (auto _ : s) benchmark::DoNotOptimize(dv::dxf::dxf_yaz(p, yol, QDate(2026, 3, 5)));
}
BENCHMARK(BM_ProjeDxfYaz)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProjeDxfNetleri(benchmark::State& s) {
    const auto p = bench::buyuk_proje();
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("buyuk.dxf"));
    dv::dxf::dxf_yaz(p, yol, QDate(2026, 3, 5));
    for (auto _ : s) benchmark::DoNotOptimize(dv::dxf::dxf_netleri(yol));
}
BENCHMARK(BM_ProjeDxfNetleri)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
