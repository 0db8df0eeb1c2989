// The calculation base under its package name `_temel`.
#pragma once

#include "tesmar_ortak/hesap/temel.h"

namespace tesmar_ortak::hesap {
namespace _temel = temel;
}
