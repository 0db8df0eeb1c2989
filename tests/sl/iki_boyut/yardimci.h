// Helpers of the 2D document tests: error text of a call, temporary folders and the outside DXF checker.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include <QGuiApplication>

#include "sl/iki_boyut/belge.h"

#include "../dxf/yardimci.h"

namespace belge_test {

// The message of the document error the call throws, or "<hata yok>".
inline std::string ileti(const std::function<void()>& f) {
    try {
        f();
    } catch (const sl::iki_boyut::belge::BelgeHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

// The one application object that fonts and painting need, made on first use.
inline void uygulama() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char ad[] = "test";
    static char* argv[] = {ad, nullptr};
    new QGuiApplication(argc, argv);
}

// A folder of this test run, removed when the program ends.
inline std::filesystem::path gecici_klasor() { return dxf_test::gecici_klasor(); }

// A fresh empty folder for one test.
inline std::filesystem::path yeni_klasor(const std::string& ad) {
    auto p = gecici_klasor() / ad;
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

inline std::string dosya_oku(const std::filesystem::path& y) {
    std::ifstream f(y, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void dosya_yaz(const std::filesystem::path& y, const std::string& veri) {
    std::ofstream f(y, std::ios::binary);
    f << veri;
}

// Debian's interpreter first: python3-ezdxf is installed for it.
inline std::string python() {
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

inline bool ezdxf_var() {
    static const bool var = std::system((python() + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0;
    return var;
}

// Reads the file with ezdxf and audits it; returns "" when clean, else the report.
inline std::string ezdxf_denetle(const std::filesystem::path& yol) {
    const auto betik = gecici_klasor() / "denetle.py";
    {
        std::ofstream f(betik);
        f << "import sys, ezdxf\n"
             "doc = ezdxf.readfile(sys.argv[1])\n"
             "a = doc.audit()\n"
             "if a.has_errors:\n"
             "    print('HATA', [str(e.message) for e in a.errors])\n"
             "    sys.exit(1)\n"
             "print('TAMAM')\n";
    }
    std::string cikti;
    FILE* p = popen((python() + " '" + betik.string() + "' '" + yol.string() + "' 2>&1").c_str(), "r");
    if (!p) return "python3 başlatılamadı";
    char tampon[4096];
    size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, p)) > 0) cikti.append(tampon, n);
    const int kod = pclose(p);
    if (kod == 0 && cikti.find("TAMAM") != std::string::npos) return "";
    return cikti.empty() ? "çıkış kodu " + std::to_string(kod) : cikti;
}

}  // namespace belge_test
