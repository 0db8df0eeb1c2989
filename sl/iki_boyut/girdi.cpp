#include "sl/iki_boyut/girdi.h"

#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::girdi {

std::string mm(double v) {
    std::string s = tesmar_ortak::sayi::sabit(v, 4);
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return tesmar_ortak::sayi::virgullu(s);
}

}  // namespace sl::iki_boyut::girdi
