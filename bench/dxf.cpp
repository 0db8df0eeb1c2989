// Reading and writing a drawing of 200,000 mixed entities, beside the Python
// DXF tools on the same file (spawned once per run when installed).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sl/dxf/belge.h"

using namespace sl::dxf;

namespace {

constexpr int VARLIK = 200000;

const std::filesystem::path& ornek_dosya() {
    static const std::filesystem::path yol = [] {
        auto p = std::filesystem::temp_directory_path() / "bench_dxf_200k.dxf";
        auto b = Belge::yeni();
        b->katmanlar().ekle("KABLO", {{"color", int64_t{5}}});
        b->uygulama_ekle("ZQ_DRV");
        auto& blok = b->blok_olustur("SEMBOL");
        blok.cizgi_ekle({0, 0}, {5, 0});
        blok.cember_ekle({2.5, 0}, 1);
        blok.attdef_ekle("BMK", {0, -2}, "-K1");
        auto& msp = b->model();
        for (int i = 0; i < VARLIK; ++i) {
            const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
            switch (i % 8) {
            case 0: msp.cizgi_ekle({x, y}, {x + 5, y + 3}, {{"layer", std::string("KABLO")}}); break;
            case 1: msp.cember_ekle({x, y}, 2.5); break;
            case 2: msp.yay_ekle({x, y}, 3, 10, 200); break;
            case 3: msp.lwpolyline_ekle({{x, y, 0, 0, 0}, {x + 4, y, 0, 0, 0.5}, {x + 4, y + 4, 0, 0, 0}}, true); break;
            case 4: msp.yazi_ekle("Kablo -W" + std::to_string(i), {{"insert", Vek3{x, y}}, {"height", 2.5}}); break;
            case 5: {
                auto& l = msp.cizgi_ekle({x, y}, {x, y + 5});
                l.xdata_ata("ZQ_DRV", {{1000, std::string("NO=" + std::to_string(i))}, {1000, std::string("KESIT=1,5")}});
                break;
            }
            case 6: msp.nokta_ekle({x, y}); break;
            default: msp.blok_ref_ekle("SEMBOL", {x, y}, {{"rotation", 90.0}}); break;
            }
        }
        b->kaydet(p);
        return p;
    }();
    return yol;
}

size_t yigin() { return mallinfo2().uordblks; }

void BM_DxfOku(benchmark::State& s) {
    const auto& yol = ornek_dosya();
    size_t bellek = 0;
    for (auto _ : s) {
        const size_t once = yigin();
        auto b = Belge::oku(yol);
        bellek = yigin() - once;
        benchmark::DoNotOptimize(b.get());
    }
    s.counters["bellek_MB"] = static_cast<double>(bellek) / 1e6;
    s.counters["varlik"] = VARLIK;
}
BENCHMARK(BM_DxfOku)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfYaz(benchmark::State& s) {
    auto b = Belge::oku(ornek_dosya());
    const auto hedef = std::filesystem::temp_directory_path() / "bench_dxf_200k_yaz.dxf";
    for (auto _ : s) b->kaydet(hedef);
    s.counters["MB"] = static_cast<double>(std::filesystem::file_size(hedef)) / 1e6;
}
BENCHMARK(BM_DxfYaz)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same file through the Python tools: read (with peak memory) and write.
void BM_Ezdxf(benchmark::State& s, bool yaz) {
    const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    if (std::system((python + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) != 0) {
        s.SkipWithError("python3-ezdxf yok");
        return;
    }
    const auto betik = std::filesystem::temp_directory_path() / "bench_dxf_ezdxf.py";
    {
        std::ofstream f(betik);
        f << "import time, resource, tracemalloc, ezdxf, sys\n"
             "tracemalloc.start()\n"
             "t = time.perf_counter()\n"
             "doc = ezdxf.readfile(sys.argv[1])\n"
             "oku = time.perf_counter() - t\n"
             "bellek = tracemalloc.get_traced_memory()[0]\n"
             "tracemalloc.stop()\n"
             "t = time.perf_counter()\n"
             "doc.saveas(sys.argv[2])\n"
             "yaz = time.perf_counter() - t\n"
             "print(oku, yaz, bellek)\n";
    }
    const auto hedef = std::filesystem::temp_directory_path() / "bench_dxf_200k_ezdxf.dxf";
    for (auto _ : s) {
        std::string komut = python + " " + betik.string() + " " + ornek_dosya().string() + " " + hedef.string();
        FILE* p = popen(komut.c_str(), "r");
        double oku = 0, yazma = 0, bellek = 0;
        if (!p || std::fscanf(p, "%lf %lf %lf", &oku, &yazma, &bellek) != 3) {
            if (p) pclose(p);
            s.SkipWithError("ezdxf çalıştırılamadı");
            return;
        }
        pclose(p);
        s.SetIterationTime(yaz ? yazma : oku);
        if (!yaz) s.counters["bellek_MB"] = bellek / 1e6;
    }
}
BENCHMARK_CAPTURE(BM_Ezdxf, oku, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Ezdxf, yaz, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
