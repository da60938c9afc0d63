// Hand-made window and region template parts for tests: a header and records with named
// fields, written in the big-endian layout the skin archives use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds template parts in memory as byte strings, so that tests need no archive files.
// template_bytes puts one header before the records in their given order, and both are written
// through put_be16. Header and record each take 32 bytes, so a template with two records has 96.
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

// High byte first: 258 becomes 01 02. Only the low 16 bits are kept, so -1 becomes FF FF.
inline void put_be16(std::string& out, int v) {
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(static_cast<char>(v & 0xFF));
}

inline std::string template_header_bytes(int width, int height, const std::string& title = "") {
    std::string out(12, '\0');
    put_be16(out, width);
    put_be16(out, height);
    std::string t = title.substr(0, 16);
    t.resize(16, '\0');
    return out + t;
}

inline std::string record_bytes(const record_fields& f) {
    std::string out;
    put_be16(out, f.tpe);
    out.push_back(static_cast<char>(f.ali));
    out.push_back(static_cast<char>(f.opt));
    for (int v : {f.bf, f.bp, f.mf, f.mp, f.pf, f.pp, f.lw, f.lh, f.x, f.y, f.w, f.h})
        put_be16(out, v);
    // Cut or padded with nulls to four bytes, which keeps the record size fixed.
    std::string id = f.id4.substr(0, 4);
    id.resize(4, '\0');
    return out + id;
}

inline std::string template_bytes(int width, int height, const std::vector<record_fields>& records,
                                  const std::string& title = "") {
    std::string out = template_header_bytes(width, height, title);
    for (const auto& r : records)
        out += record_bytes(r);
    return out;
}

// The pointer is valid only while the string lives unchanged.
inline const std::uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }
