// Project model on a large project (100 pages, 5,000 symbols, 8,000 wires):
// one transaction with its snapshot, undo, save, open, and the memory that
// 200 undo steps hold.

#include "dv/model.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using dv::model::Deger;
using dv::model::Proje;

namespace {

Proje buyuk_proje() {
    Proje p;
    p.ad = QStringLiteral("Büyük hat");
    const char* turler[] = {"KONTAK_NO", "BOBIN", "MOTOR3", "SIGORTA", "KLEMENS", "BUTON_NO", "LAMBA"};
    for (int s = 1; s <= 100; ++s)
        p.sayfalar.push_back(Deger{{"no", s}, {"ad", "Sayfa " + std::to_string(s)}, {"tur", "elektrik"}});
    std::vector<std::int64_t> semboller;
    for (int i = 0; i < 5000; ++i) {
        const std::int64_t k = p._kimlik();
        const std::string bmk = "-K" + std::to_string(i / 3 + 1);
        p.semboller.koy(k, Deger{{"don", (i % 4) * 90}, {"ayna", i % 7 == 0}, {"kimlik", k},
                                 {"tur", turler[i % 7]}, {"sayfa", i / 50 + 1},
                                 {"x", 20.0 + (i % 10) * 35.0}, {"y", 40.0 + (i % 5) * 45.0},
                                 {"bmk", bmk}, {"uclar", Deger{{"13", "13"}, {"14", "14"}}},
                                 {"aciklama", "Konveyör motoru ileri"}, {"oz", Deger::object()}});
        semboller.push_back(k);
        if (i % 3 == 0) {
            Deger c = dv::model::cihaz_varsayilani();
            c["malzeme"] = "Kontaktör 3RT " + std::to_string(i);
            c["uretici"] = "Üretici";
            c["siparis_no"] = "3RT2015-" + std::to_string(i);
            p.cihazlar[bmk] = std::move(c);
        }
    }
    for (int i = 0; i < 8000; ++i) {
        const std::int64_t k = p._kimlik();
        const std::int64_t a = semboller[static_cast<std::size_t>(i % 5000)];
        const std::int64_t b = semboller[static_cast<std::size_t>((i * 7 + 1) % 5000)];
        p.teller.koy(k, Deger{{"kablo", i % 10 == 0 ? "-W" + std::to_string(i / 100 + 1) : ""},
                              {"damar", ""}, {"uzunluk", nullptr}, {"kimlik", k}, {"sayfa", i / 80 + 1},
                              {"a", Deger::array({"S", a, "13"})}, {"b", Deger::array({"S", b, "14"})},
                              {"ara", i % 4 == 0 ? Deger::array({Deger::array({100.0, 55.5})}) : Deger::array()},
                              {"tur", "kablo"}, {"no", "W" + std::to_string(i + 1)}, {"kesit", "1,5"},
                              {"renk", "mavi"}, {"cap", ""}});
    }
    for (int w = 1; w <= 80; ++w) {
        Deger kablo = dv::model::kablo_malzemesi_varsayilani();
        kablo["degerler"] = Deger::object();
        kablo["uzunluk"] = nullptr;
        kablo["bmk"] = "-W" + std::to_string(w);
        kablo["tip"] = "LiYY";
        kablo["damar"] = 7;
        p.kablolar["-W" + std::to_string(w)] = std::move(kablo);
    }
    return p;
}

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
