// The hand-over record that the sibling product Ferolt leaves in an idea
// folder: its answers as the property panel shows them.
//
// Reading the hand-over file is still to come; the window keeps the record it
// read (or none) in `AnaPencere::devir`.
#pragma once

#include "tesmar_ortak/json.h"

#include <QString>

namespace dv::devir {

using Deger = tesmar_ortak::json::Deger;

// Display text of one answer: its `metin`; else its number `deger` in general
// format with a decimal comma, a blank and its `birim` when it has one; else "".
QString cevap_metni(const Deger& c);

}  // namespace dv::devir
