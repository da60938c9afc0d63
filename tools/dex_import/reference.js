// Reads the optional reference data folder: species facts (pokeapi/) and per-version
// learnsets (veekun/). Every file is checked for the columns it must have.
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
  return cells;
}

// Rows of a CSV file as objects keyed by the header's column names.
function read_csv(folder, name, columns, fail) {
  const file = path.join(folder, name);
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (e) {
    fail(`cannot read ${file}: ${e.message}`);
  }
  const lines = text.split(/\r?\n/).filter(l => l.length > 0);
  const header = parse_csv_line(lines[0] || '');
  for (const column of columns)
    if (!header.includes(column)) fail(`${file}:1: no column "${column}"`);
  return lines.slice(1).map(line => {
    const cells = parse_csv_line(line);
    const row = {};
    header.forEach((column, i) => { row[column] = cells[i] === undefined ? '' : cells[i]; });
    return row;
  });
}

function int_or_null(text) {
  return text === '' ? null : Number.parseInt(text, 10);
}

function read_reference(folder, fail) {
  const pokeapi = path.join(folder, 'pokeapi');
  const veekun = path.join(folder, 'veekun');
  const species = new Map();
  const facts = n => {
    if (!species.has(n)) species.set(n, {dex: {}});
    return species.get(n);
  };
  for (const row of read_csv(pokeapi, 'pokemon_species.csv',
    ['id', 'capture_rate', 'hatch_counter'], fail)) {
    const s = facts(int_or_null(row.id));
    s.capture_rate = int_or_null(row.capture_rate);
    s.hatch_counter = int_or_null(row.hatch_counter);
  }
  for (const row of read_csv(pokeapi, 'pokemon.csv', ['species_id', 'base_experience', 'is_default'], fail))
    if (row.is_default === '1') facts(int_or_null(row.species_id)).base_experience = int_or_null(row.base_experience);
  const dex_ids = new Map();
  for (const row of read_csv(pokeapi, 'pokedexes.csv', ['id', 'identifier'], fail))
    dex_ids.set(row.id, row.identifier);
  for (const row of read_csv(pokeapi, 'pokemon_dex_numbers.csv', ['species_id', 'pokedex_id', 'pokedex_number'], fail))
    facts(int_or_null(row.species_id)).dex[dex_ids.get(row.pokedex_id)] = int_or_null(row.pokedex_number);
  for (const row of read_csv(pokeapi, 'pokemon_species_names.csv', ['pokemon_species_id', 'local_language_id', 'genus'], fail))
    if (row.local_language_id === '9') facts(int_or_null(row.pokemon_species_id)).genus = row.genus;

  // Learnsets: pokemon -> list of {version_group, move, method, level}.
  const methods = {1: 'level', 2: 'egg', 3: 'tutor', 4: 'machine'};
  const learnsets = new Map();
  for (const row of read_csv(veekun, 'pokemon_moves.csv',
    ['pokemon_id', 'version_group_id', 'move_id', 'pokemon_move_method_id', 'level'], fail)) {
    const method = methods[row.pokemon_move_method_id];
    const pokemon = int_or_null(row.pokemon_id);
    if (!method || pokemon < 1 || pokemon > 386) continue;
    if (!learnsets.has(pokemon)) learnsets.set(pokemon, []);
    learnsets.get(pokemon).push({
      version_group: int_or_null(row.version_group_id), move: int_or_null(row.move_id), method,
      level: int_or_null(row.level) || 0,
    });
  }
  return {species, learnsets};
}

module.exports = {read_reference};
