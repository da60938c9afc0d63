// A small set of the Dex tables (data/dex/*.csv) that the compiler accepts, for the tests to
// break one cell or line of.
#pragma once

#include "tests/support/temp_folder.h"

#include <map>
#include <string>

// These are the texts of six tables that refer to one another, keyed by file name.
// small_dex_tables returns a new map on each call, so a test can change or erase an entry without
// touching another test, and write_tables then puts the result into the folder the compiler reads.
// The headers stand apart so that tests can place their own rows under them.
inline const char* const species_header =
    "number,name,category,johto,hoenn,type1,type2,height_cm,weight_g,height_in,weight_lb_tenths,ability1,"
    "ability2,color,base_experience,egg_group1,egg_group2,egg_cycles,male_percent,female_percent,hp,attack,"
    "defence,speed,sp_attack,sp_defence,special,catch_rate,has_egg_moves\n";

inline const char* const moves_header = "number,name,type,power,accuracy,pp,damage_class\n";

// Two Pokémon: Pichu without a category, Pikachu evolving from it by happiness.
inline std::map<std::string, std::string> small_dex_tables() {
    // Tests address rows by line number, so new rows belong at the end of a table. The tables must
    // also stay in step: 172 in evolutions.csv and learnsets.csv needs its species row, and move
    // 344 its row in moves.csv.
    return {
        {"species.csv", std::string(species_header) +
                            "25,Pikachu,\"Mouse Pok\xC3\xA9mon\",22,156,4,0,40,6000,16,132,9,0,2,82,5,6,10,50,50,35,55,30,90,"
                            "50,40,50,190,0\n"
                            "172,Pichu,,21,0,4,0,30,2000,12,44,9,0,2,42,15,0,10,50,50,20,40,15,60,35,35,,190,1\n"},
        {"evolutions.csv", "number,from,method,parameter\n25,172,H,\" \"\n"},
        {"stat_sets.csv", "number,version_row,hp,attack,defence,speed,sp_attack,sp_defence\n25,22,35,55,30,90,50,40\n"
                          "25,5,35,55,30,90,50,50\n"},
        {"learnsets.csv", "number,move,red_blue,yellow,gold_silver,crystal,ruby_sapphire,emerald,firered,leafgreen\n"
                          "172,344,0,0,0,0,0,250,0,0\n"},
        {"machines.csv", "number,list,version,bits\n25,tm_hm,6,0101\n25,tutor,3,101\n"},
        {"moves.csv", std::string(moves_header) +
                          "85,Thunderbolt,4,95,100,15,2\n129,Swift,1,60,0,20,1\n344,Volt Tackle,4,120,100,15,1\n"},
    };
}

inline void write_tables(const temp_folder& folder, const std::map<std::string, std::string>& tables) {
    // Only tables in the map are written, so erasing one is how a test makes a file missing.
    for (const auto& [name, text] : tables)
        folder.write(name, text);
}

