// Length take-off of the 100-page project with every device laid out, and a
// catalogue search over 10,000 records.
#include "buyuk_proje.h"

#include "dv/ag.h"
#include "dv/katalog.h"
#include "dv/listeler.h"
#include "dv/metraj.h"

#include <benchmark/benchmark.h>

namespace {

dv::model::Proje& proje() {
    static dv::model::Proje p = [] {
        dv::model::Proje p = bench::buyuk_proje();
        // Every device on one of ten plates, the tenth part on doors.
        std::int64_t i = 0;
        for (const auto& [bmk, c] : p.cihazlar.items()) {
            const std::int64_t k = p._kimlik();
            const bool kapak = i % 10 == 9;
            p.pano.koy(k, dv::model::Deger{{"kimlik", k}, {"sayfa", 101 + i % 10}, {"tur", kapak ? "kapak" : "cihaz"},
                                           {"x", 20.0 + (i % 17) * 45.0}, {"y", 30.0 + (i % 23) * 60.0}, {"bmk", bmk}});
            ++i;
        }
        return p;
    }();
    return p;
}

// A new version every round: the whole take-off is computed.
void BM_Metraj(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    std::size_t satir = 0;
    for (auto _ : durum) {
        ++p.surum;
        satir = dv::metraj::hesapla(p)->baglantilar.size();
        benchmark::DoNotOptimize(satir);
    }
    durum.counters["baglanti"] = double(satir);
}
BENCHMARK(BM_Metraj)->Unit(benchmark::kMillisecond);

// Totals and the length list of an unchanged project (take-off from the cache).
void BM_MetrajOzetVeListe(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    for (auto _ : durum) {
        benchmark::DoNotOptimize(dv::metraj::ozet(p));
        benchmark::DoNotOptimize(dv::metraj::metraj_listesi(p));
    }
}
BENCHMARK(BM_MetrajOzetVeListe)->Unit(benchmark::kMillisecond);

const dv::katalog::Katalog& katalog() {
    static const dv::katalog::Katalog k = [] {
        using dv::katalog::Deger;
        dv::katalog::Katalog k;
        const char* ureticiler[] = {"Federal Elektrik", "Siemens", "Öznur Kablo", "Acme GmbH", "MERT", "Festo"};
        const char* turler[] = {"kontaktor", "kesici", "iletken", "genel", "valf", "silindir"};
        for (int i = 0; i < 10000; ++i) {
            const int j = i % 6;
            k.ekle(Deger{{"uretici", ureticiler[j]},
                         {"siparis_no", bench::ek("AB-", i) + "/" + std::to_string(i % 97)},
                         {"tur", turler[(i / 6) % 6]},
                         {"tanim", bench::ek("Kontaktör 9 A, bobin 230 V AC, seri ", i % 50)},
                         {"seri", bench::ek("S", i % 13)},
                         {"degerler", Deger{{"ac3_akim", 9.0}}}});
        }
        return k;
    }();
    return k;
}

void BM_KatalogArama(benchmark::State& durum) {
    const auto& k = katalog();
    const QString metin = durum.range(0) == 0 ? QString() : QStringLiteral("kontaktör s1");
    std::size_t n = 0;
    for (auto _ : durum) {
        n = k.ara(metin).size();
        benchmark::DoNotOptimize(n);
    }
    durum.counters["bulunan"] = double(n);
}
BENCHMARK(BM_KatalogArama)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The services the take-off calls, each alone: nets, terminal map, positions;
// and the take-off checks.
void BM_Parca(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    for (auto _ : durum) {
        switch (durum.range(0)) {
            case 0: benchmark::DoNotOptimize(dv::ag::netler(p)); break;
            case 1: benchmark::DoNotOptimize(dv::listeler::_tum_uclar(p)); break;
            case 2: benchmark::DoNotOptimize(dv::metraj::_yerler(p)); break;
            case 3: benchmark::DoNotOptimize(dv::metraj::denetim(p)); break;
        }
    }
}
BENCHMARK(BM_Parca)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
