#include "dv/yazdir.h"

namespace dv::yazdir {

Baski::Baski(model::Proje& proje_, bool tek_renk_)
    : proje(proje_), tek_renk(tek_renk_), capraz_onbellegi(listeler::capraz(proje_)) {}

}  // namespace dv::yazdir
