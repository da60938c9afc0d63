// Building the evolution drawing: the family's stages, the scheme's background and places (or
// the grid), one member view per Pokémon and the method labels between the stages.
#include "dex_window/evolution_view.h"

#include "base/output_channel.h"
#include "dex/dex_fields.h"
#include "dex/dex_table.h"
#include "dex_window/dex_journal.h"
#include "dex_window/dex_window_state.h"
#include "dex_window/evolution_family.h"
#include "duvi/controlarray.h"
#include "duvi/tw_container.h"
#include "duvi/tw_skinwindow.h"
#include "duvi/tw_template.h"
#include "dex_list/evolution_method_text.h"
#include "ovui/tw_hotspot.h"
#include "ovui/tw_label.h"
#include "ovui/tw_ovback.h"
#include "ovui/sprite_table.h"
#include "ovui/tw_ovico.h"

#include <string>

namespace {

// Skin parts of the drawing.
constexpr int member_template_file = 3, member_template_part = 23;
constexpr int icon_file = 7;
// The scheme number 1..8 is passed as a part of this same file when the background is made, so the
// numbering in evolution_scheme and the order of these parts must stay in step.
constexpr int background_file = 8, background_part = 0;
constexpr int background_palette_file = 0, background_palette_part = 13;
constexpr int highlight_palette_part = 12;

}  // namespace

// Defined here and not in the header, where tw_container is only declared: destroying
// m_unplaced_box needs the complete type.
evolution_view::~evolution_view() = default;

void evolution_view::build() {
    auto box = std::make_unique<tw_container>();
    // Taken before ownership is settled. The container itself doesn't move when the unique_ptr is
    // released or moved, so m_box stays valid on both paths below.
    m_box = box.get();
    if (send("DCN2", NOTIFY_TYPE_COVERWITH, 0, 0, 0, m_box) == 1) {
        box.release();  // the placeholder's container owns it now
        return;
    }
    output->print_info("--OVUI: Byly nejake problemy s kontejnerem evoluci....\n");
    m_unplaced_box = std::move(box);
}

// The template's controls are reached by name through `local`, which lives only for this call. The
// finished view comes back at the origin with its template size; build_evolution places it.
std::unique_ptr<tw_template> evolution_view::make_evolution_member(int record, bool highlight) {
    auto view = std::make_unique<tw_template>();
    controlarray local;
    view->load_template(member_template_file, member_template_part, 0, &local);
    const tw_rect size = view->rect();
    view->move({0, 0, size.w, size.h});

    // A sprite larger than the card's place shows as its card still.
    auto icon = std::make_unique<tw_ovico>(icon_file, sprite_card_part(icon_frame_table(), record), 1);
    // Ownership passes only when the answer is 1. Otherwise the unique_ptr destroys the icon on
    // return, and the card is still made, without it.
    if (local.array2control("ePIC", NOTIFY_TYPE_COVERWITH, 0, 0, 0, icon.get()) == 1)
        icon.release();  // linked beside the placeholder, which owns it now
    else
        output->print_info("--OVUI: Byly nejake problemy s obrazkem v Evoluci....\n");

    // Kept in a named string so that the pointer handed over below stays valid throughout the
    // call.
    const std::string name = get_string(pokemon_table, record, dex_pokemon_name_field);
    local.array2control("eNAM", NOTIFY_TYPE_SETCAPTION, 0, 0, 0, const_cast<char*>(name.c_str()));

    // The hotspot covers the whole card. All members report under the same name, so the record set
    // as its value is what tells them apart.
    auto made_hotspot = std::make_unique<tw_hotspot>();
    made_hotspot->move({0, 0, size.w, size.h});
    auto* hotspot = &view->adopt(std::move(made_hotspot));
    hotspot->attach(&m_window, "cEVO");
    hotspot->set_value(record);

    if (highlight)
        local.array2control("GRAY", NOTIFY_TYPE_SETPAL, 0, highlight_palette_part, 0, nullptr);
    return view;
}

// Walks up from p to the base and then down again, so any member of a family gives the same
// drawing apart from the highlight: in a plain chain 1, 2, 3, asking for 2 gives base 1, three
// stages of one member each and scheme 6.
int evolution_view::build_evolution(int p) {
    if (!m_box)
        build();
    tw_container& box = *m_box;
    const tw_rect area = box.rect();
    box.invalidate({0, 0, area.w, area.h});
    // The previous family's views go before new ones are added; pointers to them must not be kept
    // across calls.
    box.children().destroy_all();

    const int base = evolution_base(pokemon_table, p);
    evolution_stages stages = collect_evolution_family(pokemon_table, base);

    const int scheme = evolution_scheme(stages);
    // Scheme 0 means no picture fits, as with four direct evolutions of the base. The grid then
    // places the members without a background; in a 430 by 381 box, two stages get rows at y 69
    // and 209.
    if (scheme) {
        box.add<tw_ovback>(evolution_picture_w, evolution_picture_h, background_file, background_part,
                           background_palette_file, background_palette_part, background_file, scheme)
            .move({0, 0, evolution_picture_w, evolution_picture_h});
        place_in_scheme(stages, scheme);
    } else {
        output->print_info("--OVUI: Nezname evolucni schema pokemona!\n");
        place_on_grid(stages, area.w, area.h);
    }

    // Refilled stage by stage in the loop below, so the base form comes first.
    m_state.family.clear();
    // Every member with the place of its view in the box, for the journal when it is kept.
    const bool noting = m_journal && m_journal->on();
    std::string members;
    for (std::size_t s = 0; s < stages.size(); ++s)
        for (const evolution_member& m : stages[s]) {
            m_state.family.push_back(m.record);
            if (noting)
                members += " " + std::to_string(m.record) + " " + std::to_string(m.x) + "," + std::to_string(m.y);
            std::unique_ptr<tw_template> view = make_evolution_member(m.record, m.record == p);
            const tw_rect size = view->rect();
            view->move({m.x, m.y, size.w, size.h});
            box.adopt(std::move(view));
            // The base form evolves from nothing, so stage 0 has no method to name.
            if (s > 0) {
                auto label = std::make_unique<tw_label>(evolution_method_text(m.record), LABEL_CENTRE);
                label->move({m.label_x, m.label_y, evolution_label_w, evolution_label_h});
                // Widening starts from the label's own rectangle, so the label must have its
                // normal place and size first. At x 70 and 140 wide, a text of 170 pixels moves it
                // to x 55 with width 170; near an edge it is pushed back into the box.
                label->move(widened_label(label->rect(), label->content_w(), area.w));
                box.adopt(std::move(label));
            }
        }
    if (noting)
        m_journal->note("evolution of %d base %d scheme %d members%s", p, base, scheme, members.c_str());
    return base;
}

bool evolution_view::on_notify(const char*, int, int, int, int, void*, tw_result&) { return false; }

bool evolution_view::on_menu_notify(int, int, int, void*, tw_result&) { return false; }
