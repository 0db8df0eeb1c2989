// The solver is linked statically: no export decoration.
#pragma once
#ifndef SketcherExport
#define SketcherExport
#endif
