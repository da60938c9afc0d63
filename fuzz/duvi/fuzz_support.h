// What the skin runtime's fuzz targets share: a quiet output channel, the test backend and a
// small program folder with skin archives that templates can refer to.
#pragma once

// Once per process: the headless backend, a quiet channel, and a temporary program folder
// holding window templates (UI file 3, part 1 nests itself, part 2 is a plain container) and
// pictures with masks (UI file 1).
void prepare_skin_fuzzing();
