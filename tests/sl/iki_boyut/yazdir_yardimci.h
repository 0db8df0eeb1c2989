// Helpers of the print tests: the message of a print error and the output of
// an outside tool (qpdf, pdfinfo, pdftotext).
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "sl/iki_boyut/yazdir.h"

namespace yazdir_test {

// The message of the print error the call throws, or "<hata yok>".
inline std::string hata(const std::function<void()>& f) {
    try {
        f();
    } catch (const sl::iki_boyut::yazdir::YazdirHatasi& h) {
        return h.what();
    }
    return "<hata yok>";
}

inline std::string komut_ciktisi(const std::string& komut) {
    std::string r;
    if (FILE* p = popen(komut.c_str(), "r")) {
        char t[512];
        while (fgets(t, sizeof t, p)) r += t;
        pclose(p);
    }
    return r;
}

}  // namespace yazdir_test
