#include "dv/semboller.h"

namespace dv::semboller::ic {

const std::vector<std::pair<QString, Sembol>>& temel_semboller() {
    static const std::vector<std::pair<QString, Sembol>> tablo;
    return tablo;
}

}  // namespace dv::semboller::ic
