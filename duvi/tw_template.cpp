// Loading and building of template containers, the table of element builders they read, and
// their notifications.
#include "duvi/tw_template.h"

#include "base/output_channel.h"
#include "base/settings.h"
#include "duvi/control.h"
#include "duvi/developer_files.h"
#include "duvi/skin_record.h"
#include "duvi/template_elements.h"
#include "duvi/ui_data.h"

#include <memory>

namespace {

// The element builders the controls' layer installed.
const template_element_table* installed_elements = nullptr;

// The elements the present build of a root container has made so far, nested ones included.
int elements_built = 0;

}  // namespace

// Only the address is stored, so a null argument makes every later lookup answer null.
void set_template_elements(const template_element_table* table) {
    installed_elements = table;
}

element_builder template_element_builder(int tpe) {
    // `tpe` is checked before it indexes the table: 9 is the last entry, while 10 answers null and
    // the build skips that record.
    if (!installed_elements || tpe < 0 || tpe >= template_element_types)
        return nullptr;
    return (*installed_elements)[static_cast<std::size_t>(tpe)];
}

void attach_element(control& c, const skin_record& record, controlarray* ca) {
    // The options are bits: 0x03 means hidden and attached, 0x01 hidden but left out of the array.
    if (record.opt & element_option_attach)
        c.attach(ca, record.id4);
}

tw_template::tw_template() = default;

// The build runs inside the constructor, so its virtual calls (`move`, `set_title`) reach this
// class's versions, not a derived class's. A class that needs its own override is
// default-constructed and built afterwards, as `tw_skinwindow::load_skin` does with its root.
tw_template::tw_template(int file, int part, int depth, controlarray* ca) { load_template(file, part, depth, ca); }

void tw_template::load_template(int file, int part, int depth, controlarray* ca) {
    // One zero is enough: (3, 0) reads the developer file too.
    if (file == 0 || part == 0) {
        output->print_info("---- Debug functionality in template loading:");
        std::optional<std::string> raw = read_developer_file(developer_template_file);
        if (!raw) {
            output->print_info("file not found! ---\n");
            return;
        }
        output->print_info("template from raw file ---\n");
        // `raw` owns the bytes and ends with this block, so nothing built here may keep a pointer
        // into them.
        build_from_template(reinterpret_cast<const std::uint8_t*>(raw->data()), static_cast<int>(raw->size()), depth,
                            ca);
        return;
    }
    const std::string* data = ui_data_part(file, part);
    // Leaving here keeps the present children, because only the build clears them.
    if (!data || data->size() < static_cast<std::size_t>(skin_header_size))
        return;
    build_from_template(reinterpret_cast<const std::uint8_t*>(data->data()), static_cast<int>(data->size()), depth, ca);
}

void tw_template::build_from_template(const std::uint8_t* data, int length, int depth, controlarray* ca) {
    if (!data) {
        output->print("--OVUI: tw_template::build_from_template(uchr*,int,int,controlarray*) got a null pointer\n");
        output->print_info("--OVUI: Nepodarilo se nacist skin!\n");
        return;
    }
    // A root container's build starts the count of its tree's elements.
    if (depth == 0)
        elements_built = 0;
    // Builders receive the raised depth: a root enters with 0 and hands out 1, and a template
    // nested in it raises that to 2. This ends the recursion of a template that contains itself.
    ++depth;
    if (depth > template_max_depth) {
        output->print("Template Container Recurse Check failed!\n");
        return;
    }
    DUVI_TRACE("Loading Template Container. Recurse Check=%d.\n", depth);
    // A rebuild replaces the old elements. The null and depth checks come first, so a build
    // refused by them leaves the children alone.
    m_children.destroy_all();
    // A raw developer file may be shorter than a header; it then holds nothing to build.
    if (length < skin_header_size)
        return;
    const skin_header header = read_skin_header(data);
    if (header.width > skin_size_limit || header.height > skin_size_limit) {
        output->print("Check failed!\n");
        return;
    }
    // Sized while there are no children, so no anchor shifts an element when the container takes
    // its template size.
    move({0, 0, header.width, header.height});
    set_title(header.title.c_str());

    const int records = skin_record_count(static_cast<std::size_t>(length));
    for (int n = 0; n < records; ++n) {
        // Records follow the 32-byte header in steps of 32 bytes, so record 2 starts at byte 96.
        const skin_record r = read_skin_record(data + skin_header_size + n * skin_record_size);
        DUVI_TRACE("Template: %-4.4s, tpe%02X ali%02X opt%02X bf%02d bp%02d mf%02d mp%02d pf%02d pp%02d lw%03d lh%03d "
                   "x%03d y%03d w%03d h%03d ",
                   r.id4, r.tpe, r.ali, r.opt, r.bf, r.bp, r.mf, r.mp, r.pf, r.pp, r.lw, r.lh, r.x, r.y, r.w, r.h);
        // A bad record costs only itself; the loop goes on and it isn't counted.
        if (!skin_record_in_limits(r, header.width, header.height)) {
            output->print(settings.verbose ? "Check failed!\n" : "Template: Check failed!\n");
            continue;
        }
        // The count is shared by the whole tree, so once a nested container reaches the limit, its
        // ancestors stop too. Elements already linked stay.
        if (elements_built >= template_max_elements) {
            output->print("Template: Too many elements, the rest is not loaded!\n");
            return;
        }
        // Counted before building, so a nested template comes before its own elements, and a
        // record that yields nothing still uses up a place.
        ++elements_built;
        std::unique_ptr<triwindow> element;
        if (element_builder build = template_element_builder(r.tpe))
            element = build(r, {depth, ca});
        if (!element) {
            output->print(settings.verbose ? "Not loaded!\n" : "Template: Not loaded!\n");
            continue;
        }
        int w = r.w, h = r.h;
        // A nested container keeps the size its own template gave it.
        if (r.tpe == ELEMENT_TEMPLATE) {
            w = element->rect().w;
            h = element->rect().h;
        }
        element->set_id(r.id4);
        element->set_anchor(r.ali);
        element->move({r.x, r.y, w, h});
        // `element` is empty after this, hence the plain pointer. Children are appended and mouse
        // input tries the last one first, so later records lie above earlier ones.
        triwindow* placed = &adopt(std::move(element));
        DUVI_TRACE("Loaded\n");
        if (r.opt & element_option_hidden)
            placed->show(false);
        else
            placed->show(true);
    }
}

tw_result tw_template::on_notify(int msg, int a, int x, int y, void* ptr) {
    switch (msg) {
    case NOTIFY_TYPE_COVERWITH: {
        if (!ptr)
            return -4;
        // `ptr` must have been a `triwindow*` when it became `void*`; with multiple inheritance a
        // derived pointer may hold a different address.
        auto* cover = static_cast<triwindow*>(ptr);
        DUVI_TRACE("--OVUI: Link a different window to tw_template: {\n");
        // The container owns the cover from here on, so the sender must not delete it.
        link(cover);
        DUVI_TRACE("--OVUI:  -- Child linked\n");
        // The cover fills the container: it lies inside it, so its place is the container's
        // own origin, wherever the container stands in its parent.
        cover->move({0, 0, m_rect.w, m_rect.h});
        DUVI_TRACE("--OVUI:  -- Child moved\n");
        DUVI_TRACE("--OVUI: } Success\n");
        return 1;
    }
    case NOTIFY_TYPE_MOVE:
        move({x, y, m_rect.w, m_rect.h});
        return 0;
    case NOTIFY_TYPE_GETX:
        return m_rect.x;
    case NOTIFY_TYPE_GETY:
        return m_rect.y;
    case NOTIFY_TYPE_GETW:
        return m_rect.w;
    case NOTIFY_TYPE_GETH:
        return m_rect.h;
    default:
        return show_or_hide(*this, msg);
    }
}
