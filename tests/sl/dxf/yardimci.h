// Helpers of the DXF tests: temporary folders and the outside checker.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace dxf_test {

// A folder of this test run, removed when the program ends.
inline std::filesystem::path gecici_klasor() {
    struct Klasor {
        std::filesystem::path yol;
        Klasor() {
            std::random_device rd;
            yol = std::filesystem::temp_directory_path() / ("sl_dxf_test_" + std::to_string(rd()));
            std::filesystem::create_directories(yol);
        }
        ~Klasor() {
            std::error_code ec;
            std::filesystem::remove_all(yol, ec);
        }
    };
    static Klasor k;
    return k.yol;
}

inline std::string python() {
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// True when python3 with the ezdxf package is at hand.
inline bool ezdxf_var() {
    static const bool var = std::system((python() + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0;
    return var;
}

// Runs a python script; returns (exit code, stdout).
inline std::pair<int, std::string> python_calistir(const std::string& betik) {
    const auto yol = gecici_klasor() / "betik.py";
    {
        std::ofstream f(yol);
        f << betik;
    }
    std::string cikti;
    FILE* p = popen((python() + " " + yol.string() + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    char tampon[4096];
    size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) cikti.append(tampon, n);
    const int kod = pclose(p);
    return {kod, cikti};
}

// Reads `yol` with ezdxf, audits it (errors printed as "HATA code message"),
// runs `ek` with the drawing as `d`, and exits 1 when the audit found errors.
inline std::pair<int, std::string> ezdxf_denetle(const std::filesystem::path& yol, const std::string& ek = {}) {
    return python_calistir("import ezdxf, sys\n"
                           "d = ezdxf.readfile(r'" + yol.string() + "')\n"
                           "a = d.audit()\n"
                           "for e in a.errors: print('HATA', e.code, e.message)\n" +
                           ek + "sys.exit(1 if a.has_errors else 0)\n");
}

inline std::string dosya_oku(const std::filesystem::path& y) {
    std::ifstream f(y, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace dxf_test
