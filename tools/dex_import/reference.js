// Reads the reference data folder: species facts (pokeapi/), the games' own numbers and
// level-up corrections (games/) and per-version learnsets (veekun/). Every file must be there
// and have the columns it needs; a cell that must be a number and is not stops the import with
// the file and line.
'use strict';

const fs = require('fs');
const path = require('path');

function parse_csv_line(line) {
  const cells = [];
  let cell = '';
  let quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') { cell += '"'; ++i; }
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { cells.push(cell); cell = ''; }
    else cell += c;
  }
  cells.push(cell);
  return {cells, open_quote: quoted};
}

// Rows of a CSV file (one record a line) as objects keyed by the header's column names, each
// with `int(column)` and `optional_int(column)` that stop the import on a cell that is no
// number, naming the file and line.
function read_csv(folder, name, columns, fail) {
  const file = path.join(folder, name);
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (e) {
    fail(`${file}: cannot be read: ${e.code === 'ENOENT' ? 'no such file' : e.message}`);
  }
  const lines = text.split(/\r?\n/);
  if (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  if (lines.length === 0) fail(`${file}:1: empty file, expected a header line`);
  const header = parse_csv_line(lines[0]).cells;
  for (const column of columns)
    if (!header.includes(column)) fail(`${file}:1: no column "${column}"`);
  const rows = [];
  lines.slice(1).forEach((line, i) => {
    const number = i + 2;
    const where = `${file}:${number}`;
    if (line === '') fail(`${where}: empty line`);
    const {cells, open_quote} = parse_csv_line(line);
    if (open_quote) fail(`${where}: a quoted cell is not closed on its line`);
    if (cells.length !== header.length)
      fail(`${where}: ${cells.length} cells where the header has ${header.length}`);
    const row = {};
    header.forEach((column, c) => { row[column] = cells[c]; });
    const optional_int = column => {
      const cell = row[column];
      if (cell === '') return null;
      if (!/^-?[0-9]{1,9}$/.test(cell)) fail(`${where}: column "${column}": "${cell}" is not a whole number`);
      return Number.parseInt(cell, 10);
    };
    rows.push(Object.assign(row, {
      where,
      optional_int,
      int: column => {
        const value = optional_int(column);
        if (value === null) fail(`${where}: column "${column}" is empty`);
        return value;
      },
    }));
  });
  return rows;
}

// Learnset slots (1..8) of the versions the games' corrections name.
const slot_of_version = {
  red: 1, blue: 1, yellow: 2, gold: 3, silver: 3, crystal: 4, ruby: 5, sapphire: 5, emerald: 6, firered: 7,
  leafgreen: 8,
};

function read_games(folder, species, fail) {
  const games = path.join(folder, 'games');
  const seen = new Set();
  for (const row of read_csv(games, 'species_gen3.csv', ['species_id', 'base_experience', 'capture_rate'], fail)) {
    const n = row.int('species_id');
    if (n < 1 || n > 386) fail(`${row.where}: species ${n} is not 1 to 386`);
    if (seen.has(n)) fail(`${row.where}: species ${n} a second time`);
    seen.add(n);
    const base_experience = row.int('base_experience');
    const capture_rate = row.int('capture_rate');
    if (base_experience < 1 || base_experience > 255) fail(`${row.where}: base experience ${base_experience} is not 1 to 255`);
    if (capture_rate < 1 || capture_rate > 255) fail(`${row.where}: catch rate ${capture_rate} is not 1 to 255`);
    const facts = species.get(n);
    if (!facts) fail(`${row.where}: species ${n} is not in pokeapi/pokemon_species.csv`);
    facts.base_experience = base_experience;
    facts.capture_rate = capture_rate;
  }
  for (let n = 1; n <= 386; ++n)
    if (!seen.has(n)) fail(`${path.join(games, 'species_gen3.csv')}: no line for species ${n}`);

  // (species, slot) -> [{move, level}], each pair replacing every other source's level-up moves.
  const level_moves = new Map();
  for (const row of read_csv(games, 'level_moves_corrections.csv', ['species_id', 'version', 'move_id', 'level'], fail)) {
    const n = row.int('species_id');
    const slot = slot_of_version[row.version];
    const move = row.int('move_id');
    const level = row.int('level');
    if (n < 1 || n > 386) fail(`${row.where}: species ${n} is not 1 to 386`);
    if (!slot) fail(`${row.where}: unknown version "${row.version}"`);
    if (move < 1 || move > 354) fail(`${row.where}: move ${move} is not 1 to 354`);
    if (level < 1 || level > 100) fail(`${row.where}: level ${level} is not 1 to 100`);
    if (!level_moves.has(n)) level_moves.set(n, new Map());
    const by_slot = level_moves.get(n);
    if (!by_slot.has(slot)) by_slot.set(slot, []);
    by_slot.get(slot).push({move, level});
  }
  return level_moves;
}

function read_reference(folder, fail) {
  if (!fs.existsSync(folder) || !fs.statSync(folder).isDirectory()) fail(`${folder}: no such folder`);
  const pokeapi = path.join(folder, 'pokeapi');
  const veekun = path.join(folder, 'veekun');
  const species = new Map();
  const facts = (n, row) => {
    if (!species.has(n)) fail(`${row.where}: species ${n} is not in pokeapi/pokemon_species.csv`);
    return species.get(n);
  };
  for (const row of read_csv(pokeapi, 'pokemon_species.csv', ['id', 'capture_rate', 'hatch_counter'], fail)) {
    const n = row.int('id');
    if (species.has(n)) fail(`${row.where}: species ${n} a second time`);
    species.set(n, {dex: {}, capture_rate: row.optional_int('capture_rate'), hatch_counter: row.optional_int('hatch_counter')});
  }
  for (const row of read_csv(pokeapi, 'pokemon.csv', ['species_id', 'base_experience', 'is_default'], fail))
    if (row.is_default === '1') facts(row.int('species_id'), row).base_experience = row.optional_int('base_experience');
  const dex_ids = new Map();
  for (const row of read_csv(pokeapi, 'pokedexes.csv', ['id', 'identifier'], fail))
    dex_ids.set(row.int('id'), row.identifier);
  for (const row of read_csv(pokeapi, 'pokemon_dex_numbers.csv', ['species_id', 'pokedex_id', 'pokedex_number'], fail)) {
    const dex = dex_ids.get(row.int('pokedex_id'));
    if (dex === undefined) fail(`${row.where}: Pokédex ${row.pokedex_id} is not in pokeapi/pokedexes.csv`);
    facts(row.int('species_id'), row).dex[dex] = row.int('pokedex_number');
  }
  for (const row of read_csv(pokeapi, 'pokemon_species_names.csv', ['pokemon_species_id', 'local_language_id', 'genus'], fail))
    if (row.local_language_id === '9') facts(row.int('pokemon_species_id'), row).genus = row.genus;
  for (let n = 1; n <= 386; ++n)
    if (!species.has(n)) fail(`${path.join(pokeapi, 'pokemon_species.csv')}: no line for species ${n}`);

  const level_moves = read_games(folder, species, fail);

  // Learnsets: pokemon -> list of {version_group, move, method, level}.
  const methods = {1: 'level', 2: 'egg', 3: 'tutor', 4: 'machine'};
  const learnsets = new Map();
  for (const row of read_csv(veekun, 'pokemon_moves.csv',
    ['pokemon_id', 'version_group_id', 'move_id', 'pokemon_move_method_id', 'level'], fail)) {
    const pokemon = row.int('pokemon_id');
    const method = methods[row.int('pokemon_move_method_id')];
    const version_group = row.int('version_group_id');
    const move = row.int('move_id');
    const level = row.optional_int('level') || 0;
    if (!method || pokemon < 1 || pokemon > 386 || version_group < 1 || version_group > 7) continue;
    if (move < 1 || move > 354) fail(`${row.where}: move ${move} is not 1 to 354`);
    if (level < 0 || level > 100) fail(`${row.where}: level ${level} is not 0 to 100`);
    if (!learnsets.has(pokemon)) learnsets.set(pokemon, []);
    learnsets.get(pokemon).push({version_group, move, method, level});
  }
  return {species, learnsets, level_moves};
}

module.exports = {read_reference, read_csv};
