// Any bytes as a window template: building never fails hard, stays within the nesting
// limit, and the built tree can be drawn and notified.
#include "duvi/controlarray.h"
#include "duvi/tw_template.h"
#include "fuzz/duvi/fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    prepare_skin_fuzzing();
    controlarray array;
    {
        tw_template root;
        root.build_from_template(data, static_cast<int>(size), 0, &array);
        if (root.rect().w > 4000 || root.rect().h > 4000)
            std::abort();
        bitmap target(64, 48);
        root.draw(&target, {0, 0, 64, 48}, 0, 0);
        array.array2control("FUZZ", NOTIFY_TYPE_SETVAL, 1, 2, 3, nullptr);
        array.array2control("FUZZ", NOTIFY_TYPE_SHOW, 0, 0, 0, nullptr);
        root.move({0, 0, 70, 50});  // anchors re-place the children
        root.draw(&target, {0, 0, 64, 48}, 0, 0);
    }
    // Every control detached itself when the tree went.
    if (array.id_count() != 0)
        std::abort();
    return 0;
}
