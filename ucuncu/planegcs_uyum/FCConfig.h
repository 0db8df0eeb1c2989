// Build configuration header expected by the solver sources; nothing to configure here.
#pragma once
