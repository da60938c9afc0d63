// Hand-made window and region template parts for tests: a header and records with named
// fields, written by the toolkit's template writer.
#pragma once

#include "duvi/skin_record_writer.h"

#include <cstdint>
#include <string>
#include <vector>

// Turns named field values into the bytes of a template part, so a test states only the fields it
// cares about and the rest stay 0. template_bytes writes the header and then appends the records
// in the order given. bytes_of hands the finished string on as a raw pointer, valid only while
// that string lives unchanged.
struct record_fields {
    int tpe = 0;
    int ali = 0;
    int opt = 0;
    int bf = 0;
    int bp = 0;
    int mf = 0;
    int mp = 0;
    int pf = 0;
    int pp = 0;
    int lw = 0;
    int lh = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    std::string id4 = "****";
};

inline std::string template_header_bytes(int width, int height, const std::string& title = "") {
    return encode_skin_header(width, height, title);
}

inline std::string record_bytes(const record_fields& f) {
    // The values go in by position, so their order has to follow the members of skin_record.
    skin_record r{f.tpe, f.ali, f.opt, f.bf, f.bp, f.mf, f.mp, f.pf, f.pp, f.lw, f.lh, f.x, f.y, f.w, f.h};
    // Copies at most four characters and adds no terminator.
    f.id4.substr(0, 4).copy(r.id4, 4);
    std::string out;
    append_skin_record(out, r);
    return out;
}

inline std::string template_bytes(int width, int height, const std::vector<record_fields>& records,
                                  const std::string& title = "") {
    std::string out = template_header_bytes(width, height, title);
    for (const auto& r : records)
        out += record_bytes(r);
    return out;
}

inline const std::uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }
