// The built-in example project: a conveyor with a three-phase motor and a
// pneumatic pusher, on three schematic pages, with device records and a PLC
// step sequence. Built only through the project's own operations.
#pragma once

#include "dv/model.h"

#include <QString>

namespace dv::ornek {

// The example machine; `on` prefixes every designation and potential name
// (=M01-Q1, =M01+24V). No undo history, marked unchanged.
model::Proje ornek_proje(const QString& on = {});
// `n` machines under the prefixes =M01, =M02 … in one project (for size
// measurements). No undo history, marked changed.
model::Proje cogalt(int n);
// Adds one machine (three pages, device records, PLC table) to `p`.
model::Proje& _kur(model::Proje& p, const QString& on);

}  // namespace dv::ornek
