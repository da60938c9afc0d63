// The move table's fields (record = move number) are named in dex/dex_fields.h, from
// dex/dex_schema.def; here the values of its damage class field.
#pragma once

#include "dex/dex_fields.h"

inline constexpr int dex_class_physical = 1;
inline constexpr int dex_class_special = 2;
inline constexpr int dex_class_status = 3;
