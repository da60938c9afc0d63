// Learnsets: level-up, egg and tutor entries (list field 0x200) with one learn code per game
// slot (1 Red/Blue, 2 Yellow, 3 Gold/Silver, 4 Crystal, 5 Ruby/Sapphire, 6 Emerald,
// 7 FireRed, 8 LeafGreen), and the TM/HM and tutor bits of the game versions 0 to 6.
'use strict';

const {field, kind} = require('./dex_schema');

const POKEMON = kind('pokemon');
const LEARNSET = field('dex_learnset_field');
const TMHM_BITS = field('dex_tmhm_bits_field');
const TUTOR_BITS = field('dex_tutor_bits_field');
const EGG_FLAG = field('dex_pokemon_has_egg_moves_field');
const SLOTS = 8;
const TMHM_COUNT = 58;
const CODE_EGG = 250;
const CODE_TUTOR = 251;
const CRYSTAL = 3;
const FIRERED = 6;

// A level as a learn code: moves known from the start (level 1, or 0) get code 1.
const level_code = level => Math.max(1, Math.min(100, level));

class learnset {
  constructor() {
    this.levels = new Map();  // move -> slot -> [levels]
    this.eggs = new Map();    // move -> Set of slots
    this.tutors = new Map();  // move -> Set of slots (tutors without bits of their own)
    this.tmhm = new Map();    // version -> Set of TM/HM indexes
    this.tutor_bits = new Map();  // version -> Set of tutor indexes
  }
  level(move, slots, level) {
    if (!this.levels.has(move)) this.levels.set(move, new Map());
    const by_slot = this.levels.get(move);
    for (const slot of slots) {
      if (!by_slot.has(slot)) by_slot.set(slot, []);
      by_slot.get(slot).push(level_code(level));
    }
  }
  add_slots(map, move, slots) {
    if (!map.has(move)) map.set(move, new Set());
    slots.forEach(slot => map.get(move).add(slot));
  }
  egg(move, slots) { this.add_slots(this.eggs, move, slots); }
  // Replaces every level-up move of one slot by the given list.
  replace_levels(slot, moves) {
    for (const [move, by_slot] of this.levels) {
      by_slot.delete(slot);
      if (by_slot.size === 0) this.levels.delete(move);
    }
    for (const {move, level} of moves) this.level(move, [slot], level);
  }
  // Keeps an egg move only in the given slots.
  restrict_egg(move, slots) {
    if (!this.eggs.has(move)) return;
    const kept = new Set([...this.eggs.get(move)].filter(slot => slots.includes(slot)));
    if (kept.size > 0) this.eggs.set(move, kept);
    else this.eggs.delete(move);
  }
  tutor(move, slots) { this.add_slots(this.tutors, move, slots); }
  // The TM/HM indexes of a version, made (empty) on first use: a version that has them is
  // written out with bits of its own.
  tmhm_of(version) {
    if (!this.tmhm.has(version)) this.tmhm.set(version, new Set());
    return this.tmhm.get(version);
  }
  tutor_bit(version, index) {
    if (!this.tutor_bits.has(version)) this.tutor_bits.set(version, new Set());
    this.tutor_bits.get(version).add(index);
  }
}

// A tutor move of a generation-3 version: bits for FireRed/LeafGreen, an entry for Emerald.
function gen3_tutor(set, move, versions, tables) {
  if (versions.includes('frlg')) {
    const index = tables.firered_tutors.indexOf(move);
    if (index >= 0) set.tutor_bit(FIRERED, index);
    else set.tutor(move, [7, 8]);
  }
  if (versions.includes('e')) set.tutor(move, [6]);
}

function from_reference(rows, set, tables, fail, name) {
  for (const row of rows) {
    const slots = tables.slots_of_version_group[row.version_group];
    if (!slots) continue;
    const version = tables.version_of_version_group[row.version_group];
    if (row.method === 'level') {
      set.level(row.move, slots, row.level);
    } else if (row.method === 'egg') {
      set.egg(row.move, slots);
    } else if (row.method === 'machine') {
      const cluster = version < 2 ? 0 : version < 4 ? 1 : 2;
      const index = tables.tmhm_moves[cluster].indexOf(row.move);
      if (index < 0) fail(`${name}: move ${row.move} is no TM or HM of version group ${row.version_group}`);
      set.tmhm_of(version).add(index);
    } else if (row.method === 'tutor') {
      if (version === CRYSTAL) {
        const index = tables.crystal_tutors.indexOf(row.move);
        if (index >= 0) set.tutor_bit(CRYSTAL, index);
        else set.tutor(row.move, slots);
      } else if (version === FIRERED) {
        gen3_tutor(set, row.move, ['frlg'], tables);
      } else {
        set.tutor(row.move, slots);
      }
    }
  }
  // Every version the species appears in gets TM/HM bits of its own, also when empty.
  for (const row of rows) {
    const version = tables.version_of_version_group[row.version_group];
    if (version !== undefined) set.tmhm_of(version);
  }
}

// The primary source names generations, not versions: each fact counts for every version of
// its generation (see data/README.md).
function from_primary(sources, set, tables, moves_by_id, only_gen3_extras) {
  for (const [move_id, how] of Object.entries(sources)) {
    const move = moves_by_id(move_id);
    if (!move) continue;
    for (const source of how) {
      const generation = Number.parseInt(source[0], 10);
      const kind = source[1];
      if (!(generation >= 1 && generation <= 3)) continue;
      if (only_gen3_extras) {
        if (generation === 3 && kind === 'E' && !has_egg_in(set, move, [5, 6, 7, 8])) set.egg(move, [5, 6, 7, 8]);
        if (generation === 3 && kind === 'T' && !has_gen3_tutor(set, move, tables)) gen3_tutor_any(set, move, tables);
        continue;
      }
      const slots = tables.slots_of_generation[generation];
      if (kind === 'L') {
        set.level(move, slots, Number.parseInt(source.slice(2), 10) || 1);
      } else if (kind === 'E') {
        set.egg(move, slots);
      } else if (kind === 'M') {
        const index = tables.tmhm_moves[tables.cluster_of_generation[generation]].indexOf(move);
        if (index >= 0) set.tmhm_of(tables.base_version_of_generation[generation]).add(index);
      } else if (kind === 'T') {
        if (generation === 2) {
          const index = tables.crystal_tutors.indexOf(move);
          if (index >= 0) set.tutor_bit(CRYSTAL, index);
        } else if (generation === 3) {
          gen3_tutor_any(set, move, tables);
        }
      }
    }
  }
}

// A generation-3 tutor move of the primary source: every version whose tutors teach it.
function gen3_tutor_any(set, move, tables) {
  const versions = [];
  if (tables.firered_tutors.includes(move)) versions.push('frlg');
  if (tables.emerald_tutors.includes(move)) versions.push('e');
  gen3_tutor(set, move, versions, tables);
}

function has_egg_in(set, move, slots) {
  return set.eggs.has(move) && slots.some(s => set.eggs.get(move).has(s));
}

function has_gen3_tutor(set, move, tables) {
  const index = tables.firered_tutors.indexOf(move);
  if (index >= 0 && set.tutor_bits.has(FIRERED) && set.tutor_bits.get(FIRERED).has(index)) return true;
  return set.tutors.has(move);
}

function entries_of(set) {
  const entries = [];
  const levels = [];
  for (const [move, by_slot] of set.levels) {
    const count = Math.max(...[...by_slot.values()].map(l => l.length));
    for (let i = 0; i < count; ++i) {
      const codes = [];
      for (let slot = 1; slot <= SLOTS; ++slot) {
        const list = (by_slot.get(slot) || []).slice().sort((a, b) => a - b);
        codes.push(list[i] || 0);
      }
      levels.push([move, ...codes]);
    }
  }
  const first_level = e => Math.min(...e.slice(1).filter(c => c > 0));
  levels.sort((a, b) => first_level(a) - first_level(b) || a[0] - b[0]);
  entries.push(...levels);
  const by_move = map => [...map.entries()].sort((a, b) => a[0] - b[0]);
  for (const [move, slots] of by_move(set.eggs))
    entries.push([move, ...Array.from({length: SLOTS}, (_, i) => slots.has(i + 1) ? CODE_EGG : 0)]);
  for (const [move, slots] of by_move(set.tutors))
    entries.push([move, ...Array.from({length: SLOTS}, (_, i) => slots.has(i + 1) ? CODE_TUTOR : 0)]);
  return entries;
}

// The package keeps generations 1 and 2 in the learnsets of its generation-2 data and the
// later generations in its main learnsets: generation 1 and 2 facts from the first, generation
// 3 facts from the second.
function primary_sources(Dex, id) {
  const sources = {};
  const add = (learnsets, keep) => {
    const data = learnsets[id];
    if (!data || !data.learnset) return;
    for (const [move, how] of Object.entries(data.learnset))
      sources[move] = (sources[move] || []).concat(how.filter(keep));
  };
  add(Dex.mod('gen2').data.Learnsets, source => source[0] === '1' || source[0] === '2');
  add(Dex.data.Learnsets, source => source[0] === '3');
  return sources;
}

function write_learnsets(Dex, reference, species, out, {fail, tables}) {
  const gen3 = Dex.mod('gen3');
  const moves_by_id = id => {
    const move = gen3.moves.get(id);
    return move.exists && move.num >= 1 && move.num <= 354 ? move.num : 0;
  };
  for (const s of species) {
    const set = new learnset();
    const sources = primary_sources(Dex, s.id);
    const rows = reference ? reference.learnsets.get(s.num) : null;
    if (rows) {
      from_reference(rows, set, tables, fail, s.name);
      from_primary(sources, set, tables, moves_by_id, true);
    } else {
      from_primary(sources, set, tables, moves_by_id, false);
    }
    // The games' own level-up moves, where the learnset reference is wrong for a version.
    const corrections = reference ? reference.level_moves.get(s.num) : null;
    if (corrections)
      for (const [slot, moves] of [...corrections.entries()].sort((a, b) => a[0] - b[0])) set.replace_levels(slot, moves);
    for (const [move, slots] of Object.entries(tables.egg_moves_only_in[s.num] || {}))
      set.restrict_egg(Number(move), slots);
    const entries = entries_of(set);
    for (const entry of entries) out.entry(POKEMON, s.num, LEARNSET, entry);
    out.int(POKEMON, s.num, EGG_FLAG, set.eggs.size > 0 ? 1 : 0);
    for (const [version, indexes] of [...set.tmhm.entries()].sort((a, b) => a[0] - b[0]))
      out.bits(POKEMON, s.num, TMHM_BITS + version, Array.from({length: TMHM_COUNT}, (_, t) => indexes.has(t)));
    for (const [version, indexes] of [...set.tutor_bits.entries()].sort((a, b) => a[0] - b[0])) {
      const count = version === CRYSTAL ? tables.crystal_tutors.length : tables.firered_tutors.length;
      out.bits(POKEMON, s.num, TUTOR_BITS + version, Array.from({length: count}, (_, t) => indexes.has(t)));
    }
  }
}

module.exports = {write_learnsets};
