// Panel list and door hole list: the panel and door modules own them.
#include "dv/listeler.h"

#include "dv/kapak.h"
#include "dv/pano.h"

namespace dv::listeler {

Liste pano_listesi(const model::Proje& proje) { return pano::liste(proje); }
Liste kapak_listesi(const model::Proje& proje) { return kapak::liste(proje); }

}  // namespace dv::listeler
