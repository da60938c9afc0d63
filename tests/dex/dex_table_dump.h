// A readable one-line form of a Dex table's contents, so a test can state what a part stored.
#pragma once

#include "dex/dex_table.h"

#include <string>

// "r5 i2=258 | r6 i2=65534": per record, the stored ints (by present flag or far id), strings
// in single quotes and lists as [[move,code,...],...], records joined by " | ".
inline std::string dump_table(const dex_table& table) {
    std::string out;
    for (int i = 0; i < table.record_count(); ++i) {
        const dex_record* r = table.record(i);
        if (!r)
            continue;
        if (!out.empty())
            out += " | ";
        out += "r" + std::to_string(i);
        for (std::size_t f = 0; f < r->ints.size(); ++f)
            if (r->present.test(f))
                out += " i" + std::to_string(f) + "=" + std::to_string(r->ints[f]);
        for (const auto& [f, v] : r->far_ints)
            out += " i" + std::to_string(f) + "=" + std::to_string(v);
        for (const auto& [f, s] : r->strings)
            out += " s" + std::to_string(f) + "='" + s + "'";
        for (const auto& [f, list] : r->lists) {
            out += " l" + std::to_string(f) + "=[";
            for (std::size_t j = 0; j < list.size(); ++j) {
                out += j ? ",[" : "[";
                for (std::size_t k = 0; k < list[j].size(); ++k)
                    out += (k ? "," : "") + std::to_string(list[j][k]);
                out += "]";
            }
            out += "]";
        }
    }
    return out;
}
