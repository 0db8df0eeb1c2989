// libFuzzer entry for the DXF readers (clang only, built by hand):
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. \
//     tests/sl/dxf/fuzz/dxf_fuzz.cpp sl/dxf/*.cpp tesmar_ortak/dosya.cpp -o dxf_fuzz
//   ./dxf_fuzz -max_total_time=60 <folder of .dxf seeds>
// Whatever the input, the readers either refuse it with a DXF error or give a
// drawing that writes out and reads back with the strict reader.
#include <cstdint>
#include <string_view>

#include "sl/dxf/belge.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view girdi(reinterpret_cast<const char*>(veri), boy);
    try {
        sl::dxf::Belge::metinden(girdi);
    } catch (const sl::dxf::DxfHatasi&) {
    }
    try {
        auto r = sl::dxf::Belge::kurtar_metinden(girdi);
        const std::string yazilan = r.belge->yaz();
        auto c = sl::dxf::Belge::metinden(yazilan);
        if (c->yaz() != yazilan) __builtin_trap();
    } catch (const sl::dxf::DxfOkumaHatasi&) {
    }
    return 0;
}
