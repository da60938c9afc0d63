// Writing of template headers and records.
#include "duvi/skin_record_writer.h"

#include "base/byte_writer.h"

// Templates are built by appending fields in the exact order and width that the reader's offsets
// expect. Cutting and padding the label to 12 bytes puts the width at offset 12, and the title
// fills bytes 16 to 31.
std::string encode_skin_header(int width, int height, const std::string& title, std::string_view label) {
    std::string out(label.substr(0, 12));
    out.resize(12, '\0');
    put_be16(out, static_cast<std::uint32_t>(width));
    put_be16(out, static_cast<std::uint32_t>(height));
    std::string padded = title.substr(0, 16);
    padded.resize(16, '\0');
    return out + padded;
}

void append_skin_record(std::string& out, const skin_record& r) {
    put_be16(out, static_cast<std::uint32_t>(r.tpe));
    out += static_cast<char>(r.ali);
    out += static_cast<char>(r.opt);
    for (int v : {r.bf, r.bp, r.mf, r.mp, r.pf, r.pp, r.lw, r.lh, r.x, r.y, r.w, r.h})
        put_be16(out, static_cast<std::uint32_t>(v));
    // The explicit count copies NULs too, so a short id still fills its four bytes and the record
    // stays 32 long.
    out.append(r.id4, 4);
}

std::string encode_skin_template(int width, int height, const std::string& title,
                                 const std::vector<skin_record>& records, std::string_view label) {
    std::string out = encode_skin_header(width, height, title, label);
    for (const skin_record& r : records)
        append_skin_record(out, r);
    return out;
}
