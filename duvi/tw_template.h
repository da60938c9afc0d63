// The template container: builds its children from a window template of the skin, and
// answers the notifications that move, show, hide or cover it.
#pragma once

#include "duvi/control.h"
#include "duvi/tw_container.h"

#include <cstdint>

class controlarray;

// Nested containers, the root included, are built at most this deep.
inline constexpr int template_max_depth = 10;
// Elements one build of a root container makes, its nested containers' included. Depth alone
// does not bound a tree: a template that nests itself twice is 2^10 copies ten levels down,
// three times 59,049, each a control searched for by id and removed one by one, and a
// template may hold 120 records. The program's own skin builds without reaching it.
inline constexpr int template_max_elements = 4096;

class tw_template : public tw_container, public control {
public:
    // An empty container (the looks of buttons and scrollbars).
    tw_template();
    // A container built from template `part` of UI file `file` at `depth`.
    tw_template(int file, int part, int depth, controlarray* ca);

    // File 0 or part 0 reads the developer's raw template file instead of the archive.
    void load_template(int file, int part, int depth, controlarray* ca);
    // Destroys the present children and builds the template's elements in record order.
    void build_from_template(const std::uint8_t* data, int length, int depth, controlarray* ca);

    // COVERWITH, MOVE, GETX, GETY, GETW, GETH, SHOW, HIDE; -2 for anything else.
    tw_result on_notify(int msg, int a, int x, int y, void* ptr) override;
};
