// Builds the bytes of Dex parts: "INT" and "STR" columns, "MV" move lists and "THM" bit sets,
// each for a run of consecutive records of one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Smallest element width (1 to 4 bytes) that holds every value; 4 when one is negative.
int dex_int_width(const std::vector<std::int32_t>& values);

std::string dex_int_part(int kind, int field, int first_record, const std::vector<std::int32_t>& values);
// Strings of any length (parameter 0).
std::string dex_string_part(int kind, int field, int first_record, const std::vector<std::string>& texts);
// One list of entries per record; each entry is [number, code 1, ..., code C] with the number
// written in `number_width` bytes (its first byte must not be 0xFF) and codes of one byte.
// Shorter entries are padded with code 0. Empty when a value does not fit, with `error` set.
std::string dex_moves_part(int kind, int field, int first_record,
                           const std::vector<std::vector<std::vector<std::int32_t>>>& lists, std::string& error);
// The same lists as parts of runs of whole records, each run ending with the record that
// takes its payload past `max_payload` bytes. Every part has the number width and code count
// of the whole field, so the entries stored are those of the one part above; empty when a
// value does not fit, with `error` set.
std::vector<std::string> dex_moves_parts(int kind, int field, int first_record,
                                         const std::vector<std::vector<std::vector<std::int32_t>>>& lists,
                                         std::size_t max_payload, std::string& error);
// One bit string per record, all of the same length (1 to 127 bits).
std::string dex_bits_part(int kind, int field, int first_record, const std::vector<std::vector<bool>>& bits);
