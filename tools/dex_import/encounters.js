// Where each Pokémon is found: the reference folder's encounter slots (pokeapi/encounters/)
// turned into the table encounters.csv, one line per Pokémon, version, place, method and
// conditions, with the merged level range and the summed chance. Its layout is described in
// data/README.md; the Dex compiler's encounter reader must agree.
'use strict';

const path = require('path');

const LAST_SPECIES = 386;
// The versions in the program's order (the reference folder's version ids 1 to 11).
const versions = ['red', 'blue', 'yellow', 'gold', 'silver', 'crystal', 'ruby', 'sapphire', 'emerald', 'firered',
  'leafgreen'];
// The methods and condition values the program has labels for (dex/dex_encounter_codes.h);
// "coins-N", "starter-NAME" and "trade-NAME" carry a number or a species.
const methods = ['walk', 'old-rod', 'good-rod', 'super-rod', 'surf', 'rock-smash', 'gift', 'gift-egg', 'static',
  'pokeflute', 'headbutt-low', 'headbutt-normal', 'headbutt-high', 'squirt-bottle', 'wailmer-pail', 'seaweed',
  'roaming-grass', 'roaming-water', 'devon-scope', 'feebas-tile-fishing', 'npc-trade', 'colosseum-bonus-disc-us',
  'colosseum-bonus-disc-jpn', 'pokemon-channel-pal'];
const conditions = ['swarm-yes', 'swarm-no', 'time-morning', 'time-day', 'time-night', 'tv-option-blue',
  'tv-option-red', 'story-progress-awakened-beasts', 'story-progress-beat-elite-four-round-two',
  'story-progress-hall-of-fame', 'other-virtual-console', 'item-helix-fossil', 'item-dome-fossil', 'item-old-amber',
  'item-root-fossil', 'item-claw-fossil', 'weekday-friday', 'first-party-pokemon-high-friendship'];
const parameter_conditions = /^(coins-[0-9]{1,5}|starter-[a-z-]+|trade-[a-z-]+)$/;
const fishing = new Set(['old-rod', 'good-rod', 'super-rod']);
// Methods whose slots share one encounter table, each slot's chance a share of its
// encounters; the other methods' encounters are certain once reached (the source gives 100).
const table_methods = new Set(['walk', 'old-rod', 'good-rod', 'super-rod', 'surf', 'rock-smash', 'seaweed',
  'headbutt-low', 'headbutt-normal', 'headbutt-high', 'feebas-tile-fishing', 'roaming-grass', 'roaming-water']);

// Corrections of the source's levels: [version, location, method, species, wrong level, right level].
// PokéAPI gives Dratini by super rod on Route 45 level 40; the games give 10.
const level_corrections = [
  ...['gold', 'silver', 'crystal'].map(v => [v, 'johto-route-45', 'super-rod', 147, 40, 10]),
];

// A location's identifier read as a name, for the few locations the name table lacks.
function name_of_identifier(identifier) {
  return identifier.split('-').map(w => (w === 'pokecenter' ? 'Pokémon Center' : w[0].toUpperCase() + w.slice(1)))
    .join(' ');
}

// An area's name within its location: the part of the English area name that the location's
// name does not already say ("Mt. Moon" and "B1F"), else the identifier's words; empty for a
// location's only area. The area names say "Road" and "Mount" where the games say "Route"
// and "Mt." ("Victory Road 1" is Victory Road's own name). Two locations of one name, as
// the Victory Roads of Kanto in the first and second generation, are one place of the table:
// no version has both.
function area_name(identifier, prose, location) {
  if (identifier === '' || identifier === 'area') return '';
  const words = identifier.split('-').map(w => (/^b?[0-9]+f$/.test(w) ? w.toUpperCase() : w)).join(' ');
  if (!prose || prose === 'None') return words;
  const text = prose.replace(/(^|\()Road ([0-9]+)/g, '$1Route $2').replace(/\bMount /g, 'Mt. ').replace(/\bPokemon\b/g, 'Pokémon');
  const inner = /^(.*) \((.*)\)$/.exec(text);
  if (inner) {
    if (inner[2] === location) return inner[1];
    if (inner[1].startsWith(location)) return inner[2];
    return `${inner[1]} (${inner[2]})`;
  }
  if (text === location) return words;
  if (text.startsWith(location + ' ')) return text.slice(location.length + 1);
  return text;
}

function condition_key(list) { return [...list].sort().join(' '); }

function read_encounters(folder, read_csv, fail) {
  const where = path.join(folder, 'pokeapi', 'encounters');
  const file = name => path.join(where, name);
  const method_of = new Map();
  for (const row of read_csv(where, 'encounter_methods.csv', ['id', 'identifier'], fail)) {
    if (!methods.includes(row.identifier)) fail(`${row.where}: unknown encounter method "${row.identifier}"`);
    method_of.set(row.int('id'), row.identifier);
  }
  const value_of = new Map();
  for (const row of read_csv(where, 'encounter_condition_values.csv', ['id', 'identifier'], fail)) {
    if (!conditions.includes(row.identifier) && !parameter_conditions.test(row.identifier))
      fail(`${row.where}: unknown encounter condition "${row.identifier}"`);
    value_of.set(row.int('id'), row.identifier);
  }
  const slots = new Map();
  for (const row of read_csv(where, 'encounter_slots.csv', ['id', 'encounter_method_id', 'rarity'], fail)) {
    const method = method_of.get(row.int('encounter_method_id'));
    if (!method) fail(`${row.where}: method ${row.encounter_method_id} is not in encounter_methods.csv`);
    const rarity = row.optional_int('rarity');
    if (rarity !== null && (rarity < 0 || rarity > 100)) fail(`${row.where}: chance ${rarity} is not 0 to 100`);
    slots.set(row.int('id'), {method, rarity});
  }
  const location_names = new Map();
  for (const row of read_csv(where, 'location_names.csv', ['location_id', 'local_language_id', 'name'], fail))
    if (row.local_language_id === '9') location_names.set(row.int('location_id'), row.name);
  const locations = new Map();
  for (const row of read_csv(where, 'locations.csv', ['id', 'identifier'], fail))
    locations.set(row.int('id'), {identifier: row.identifier,
      name: location_names.get(row.int('id')) || name_of_identifier(row.identifier)});
  const area_prose = new Map();
  for (const row of read_csv(where, 'location_area_prose.csv', ['location_area_id', 'local_language_id', 'name'], fail))
    if (row.local_language_id === '9') area_prose.set(row.int('location_area_id'), row.name);
  const areas = new Map();
  for (const row of read_csv(where, 'location_areas.csv', ['id', 'location_id', 'identifier'], fail)) {
    const location = locations.get(row.int('location_id'));
    if (!location) fail(`${row.where}: location ${row.location_id} is not in locations.csv`);
    areas.set(row.int('id'), {location: location.name, location_identifier: location.identifier,
      area: area_name(row.identifier, area_prose.get(row.int('id')), location.name)});
  }
  const conditions_of = new Map();
  for (const row of read_csv(where, 'encounter_condition_value_map.csv', ['encounter_id', 'encounter_condition_value_id'], fail)) {
    const value = value_of.get(row.int('encounter_condition_value_id'));
    if (!value) fail(`${row.where}: condition value ${row.encounter_condition_value_id} is not in encounter_condition_values.csv`);
    const id = row.int('encounter_id');
    if (!conditions_of.has(id)) conditions_of.set(id, []);
    conditions_of.get(id).push(value);
  }

  const slots_read = [];
  for (const row of read_csv(where, 'encounters.csv',
    ['id', 'version_id', 'location_area_id', 'encounter_slot_id', 'pokemon_id', 'min_level', 'max_level'], fail)) {
    const version = versions[row.int('version_id') - 1];
    if (!version) fail(`${row.where}: version ${row.version_id} is not 1 to 11`);
    const area = areas.get(row.int('location_area_id'));
    if (!area) fail(`${row.where}: area ${row.location_area_id} is not in location_areas.csv`);
    const slot = slots.get(row.int('encounter_slot_id'));
    if (!slot) fail(`${row.where}: slot ${row.encounter_slot_id} is not in encounter_slots.csv`);
    const species = row.int('pokemon_id');
    if (species < 1 || species > LAST_SPECIES) fail(`${row.where}: species ${species} is not 1 to ${LAST_SPECIES}`);
    const min = row.int('min_level');
    const max = row.int('max_level');
    if (min < 1 || max > 100 || min > max) fail(`${row.where}: levels ${min} to ${max} are not a range within 1 to 100`);
    slots_read.push({where: row.where, version, area_id: row.int('location_area_id'), area, slot_id: row.int('encounter_slot_id'),
      method: slot.method, rarity: slot.rarity, species, min, max, conditions: conditions_of.get(row.int('id')) || []});
  }
  mend_silver_fishing(slots_read);
  mend_crystal_walking(slots_read);
  for (const s of slots_read)
    for (const [version, location, method, species, wrong, right] of level_corrections)
      if (s.version === version && s.area.location_identifier === location && s.method === method &&
          s.species === species && s.min === wrong && s.max === wrong)
        s.min = s.max = right;
  check_sums(slots_read, file('encounters.csv'), fail);
  return merge(slots_read);
}

// Silver's fishing slots have lost their time-of-day conditions, so that each stands three
// times without one. Gold has the same fishing tables: a Silver slot takes the conditions of
// Gold's identical slots (area, slot, species and levels), as many as there are of them.
function mend_silver_fishing(slots) {
  const key = s => `${s.area_id}:${s.slot_id}:${s.species}:${s.min}:${s.max}`;
  const gold = new Map();
  for (const s of slots)
    if (s.version === 'gold' && fishing.has(s.method)) {
      if (!gold.has(key(s))) gold.set(key(s), []);
      gold.get(key(s)).push(s.conditions);
    }
  const silver = new Map();
  for (const s of slots)
    if (s.version === 'silver' && fishing.has(s.method)) {
      if (!silver.has(key(s))) silver.set(key(s), []);
      silver.get(key(s)).push(s);
    }
  for (const [k, rows] of silver) {
    const twins = gold.get(k);
    if (!twins || twins.length !== rows.length) continue;
    rows.forEach((s, i) => { s.conditions = [...twins[i]]; });
  }
}

// One of Crystal's walking tables (Route 13's) has lost its time-of-day conditions: each of its
// slots stands three times without one, where Crystal's other walking tables store the day's,
// the morning's and the night's table in that order (its third run has the night's Pokémon).
// A Crystal walking table without any condition whose every slot stands exactly three times
// takes the times of day in that order.
function mend_crystal_walking(slots) {
  const areas = new Map();
  for (const s of slots)
    if (s.version === 'crystal' && s.method === 'walk') {
      if (!areas.has(s.area_id)) areas.set(s.area_id, []);
      areas.get(s.area_id).push(s);
    }
  const times = ['time-day', 'time-morning', 'time-night'];
  for (const rows of areas.values()) {
    if (rows.some(s => s.conditions.length > 0)) continue;
    const by_slot = new Map();
    for (const s of rows) {
      if (!by_slot.has(s.slot_id)) by_slot.set(s.slot_id, []);
      by_slot.get(s.slot_id).push(s);
    }
    if ([...by_slot.values()].some(list => list.length !== 3)) continue;
    for (const list of by_slot.values()) list.forEach((s, i) => { s.conditions = [times[i]]; });
  }
}

// A method's chances in one area, version and set of conditions add up to at most 100 %.
function check_sums(slots, file, fail) {
  const sums = new Map();
  for (const s of slots) {
    if (s.rarity === null || !table_methods.has(s.method)) continue;
    const k = `${s.version}|${s.area_id}|${s.method}|${condition_key(s.conditions)}`;
    const sum = (sums.get(k) || 0) + s.rarity;
    if (sum > 100)
      fail(`${s.where}: the chances of ${s.method} in ${s.area.location}${s.area.area ? ' ' + s.area.area : ''} ` +
        `(${s.version}${s.conditions.length ? ', ' + condition_key(s.conditions) : ''}) add up to ${sum} %, above 100 %`);
    sums.set(k, sum);
  }
}

// One line per species, version, place, method and conditions: the chances of a table's slots
// added (a certain encounter stays 100), the levels merged into one range.
function merge(slots) {
  const lines = new Map();
  for (const s of slots) {
    const conditions = condition_key(s.conditions);
    const k = [s.species, s.version, s.area.location, s.area.area, s.method, conditions].join('|');
    const line = lines.get(k);
    if (!line) {
      lines.set(k, {number: s.species, version: s.version, location: s.area.location, area: s.area.area,
        method: s.method, conditions, min: s.min, max: s.max, chance: s.rarity});
      continue;
    }
    line.min = Math.min(line.min, s.min);
    line.max = Math.max(line.max, s.max);
    if (s.rarity === null) continue;
    line.chance = table_methods.has(s.method) ? (line.chance || 0) + s.rarity : Math.max(line.chance || 0, s.rarity);
  }
  const order = (a, b) => a.number - b.number || versions.indexOf(a.version) - versions.indexOf(b.version) ||
    (a.location < b.location ? -1 : a.location > b.location ? 1 : 0) || (a.area < b.area ? -1 : a.area > b.area ? 1 : 0) ||
    methods.indexOf(a.method) - methods.indexOf(b.method) ||
    (a.conditions < b.conditions ? -1 : a.conditions > b.conditions ? 1 : 0);
  return [...lines.values()].sort(order);
}

const columns = ['number', 'version', 'location', 'area', 'method', 'conditions', 'min_level', 'max_level', 'chance'];

function encounter_rows(lines) {
  return lines.map(l => [l.number, l.version, l.location, l.area, l.method, l.conditions, l.min, l.max,
    l.chance === null ? '' : l.chance]);
}

module.exports = {read_encounters, encounter_rows, columns, versions, methods, conditions};
