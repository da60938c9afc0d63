// Reading of template headers and records.
#include "duvi/skin_record.h"

#include "base/byte_reader.h"

#include <cstring>

// Template parts are decoded by fixed byte offsets into plain structs, with separate checks for
// how many records a part holds and whether a record's values are acceptable. The readers do not
// learn the length of the part, so a caller first has to make sure of the 32 bytes, for records
// through skin_record_count.
skin_header read_skin_header(const std::uint8_t* data) {
    skin_header h;
    const byte_reader bytes(data, skin_header_size);
    h.width = bytes.u16_or(12);
    h.height = bytes.u16_or(14);
    const char* title = reinterpret_cast<const char*>(data + 16);
    std::size_t n = 0;
    while (n < 16 && title[n] != '\0')
        ++n;
    h.title.assign(title, n);
    return h;
}

skin_record read_skin_record(const std::uint8_t* p) {
    skin_record r;
    const byte_reader bytes(p, skin_record_size);
    r.tpe = bytes.u16_or(0);
    // The anchor and the options are single bytes, unlike the 16-bit numbers around them.
    r.ali = p[2];
    r.opt = p[3];
    r.bf = bytes.u16_or(4);
    r.bp = bytes.u16_or(6);
    r.mf = bytes.u16_or(8);
    r.mp = bytes.u16_or(10);
    r.pf = bytes.u16_or(12);
    r.pp = bytes.u16_or(14);
    r.lw = bytes.u16_or(16);
    r.lh = bytes.u16_or(18);
    r.x = bytes.u16_or(20);
    r.y = bytes.u16_or(22);
    r.w = bytes.u16_or(24);
    r.h = bytes.u16_or(26);
    // The id fills its four bytes without a terminator, so the fifth character is set here.
    std::memcpy(r.id4, p + 28, 4);
    r.id4[4] = '\0';
    return r;
}

int skin_record_count(std::size_t length) {
    // A part shorter than one header and one record holds no record at all.
    if (length < static_cast<std::size_t>(skin_header_size + skin_record_size))
        return 0;
    // The division drops an incomplete last record: 100 bytes give (100 - 32) / 32 = 2.
    std::size_t n = (length - skin_header_size) / skin_record_size;
    // A part holds at most 16 MiB, so this always fits; the clamp keeps the type honest.
    return n > 0x7FFFFFF ? 0x7FFFFFF : static_cast<int>(n);
}

skin_limit_breach skin_record_breach(const skin_record& r, int container_w, int container_h) {
    const int max_x = container_w + skin_position_slack, max_y = container_h + skin_position_slack;
    const skin_limit_breach limits[] = {
        {"tpe", r.tpe, skin_field_limit}, {"bf", r.bf, skin_field_limit}, {"bp", r.bp, skin_field_limit},
        {"mf", r.mf, skin_field_limit},   {"mp", r.mp, skin_field_limit}, {"pf", r.pf, skin_field_limit},
        {"pp", r.pp, skin_field_limit},   {"lw", r.lw, skin_size_limit},  {"lh", r.lh, skin_size_limit},
        {"x", r.x, max_x},                {"y", r.y, max_y},              {"w", r.w, max_x},
        {"h", r.h, max_y}};
    for (const skin_limit_breach& l : limits)
        if (l.value > l.limit)
            return l;
    return {};
}

bool skin_record_in_limits(const skin_record& r, int container_w, int container_h) {
    return skin_record_breach(r, container_w, container_h).field == nullptr;
}
