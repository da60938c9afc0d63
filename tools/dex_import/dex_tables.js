// The Dex tables of the repository (data/dex/*.csv): the intermediate's values laid out as
// one readable table per kind of fact, which the Dex compiler reads back. The layout of each
// table is described in data/README.md; the compiler's reader (tools/dex_compiler) must agree.
'use strict';

const fs = require('fs');
const path = require('path');

// species.csv: one line per Pokémon, one column per int or string field. An empty cell is a
// field that is not stored. Field 3 (the list order) is the number again and not a column.
const species_columns = [
  ['number', 'int', 0x0], ['name', 'str', 0x100], ['category', 'str', 0x140], ['johto', 'int', 0x1],
  ['hoenn', 'int', 0x2], ['type1', 'int', 0x4], ['type2', 'int', 0x5], ['height_cm', 'int', 0x6],
  ['weight_g', 'int', 0x7], ['height_in', 'int', 0x8], ['weight_lb_tenths', 'int', 0x9], ['ability1', 'int', 0xA],
  ['ability2', 'int', 0xB], ['color', 'int', 0xC], ['base_experience', 'int', 0xD], ['egg_group1', 'int', 0xE],
  ['egg_group2', 'int', 0xF], ['egg_cycles', 'int', 0x10], ['male_percent', 'int', 0x11],
  ['female_percent', 'int', 0x12], ['hp', 'int', 0x13], ['attack', 'int', 0x14], ['defence', 'int', 0x15],
  ['speed', 'int', 0x16], ['sp_attack', 'int', 0x17], ['sp_defence', 'int', 0x18], ['special', 'int', 0x19],
  ['catch_rate', 'int', 0x1D], ['has_egg_moves', 'int', 0x1E],
];
// moves.csv: the move's number, name and int fields (dex/dex_move_fields.h).
const move_columns = [
  ['number', 'int', -1], ['name', 'str', 0x100], ['type', 'int', 0x1], ['power', 'int', 0x2], ['accuracy', 'int', 0x3],
  ['pp', 'int', 0x4], ['damage_class', 'int', 0x5],
];
const slot_columns = ['red_blue', 'yellow', 'gold_silver', 'crystal', 'ruby_sapphire', 'emerald', 'firered', 'leafgreen'];

function csv_cell(text) {
  const value = String(text);
  return /[",\n\r]|^ | $/.test(value) ? `"${value.replace(/"/g, '""')}"` : value;
}

function csv(header, rows) {
  return [header, ...rows].map(row => row.map(csv_cell).join(',')).join('\n') + '\n';
}

function unescape_text(text) {
  return text.replace(/\\(.)/g, (_, c) => (c === 't' ? '\t' : c === 'n' ? '\n' : c));
}

// The intermediate's lines as maps: kind -> field -> record -> value (lists keep their order).
function parse_lines(lines) {
  const values = {int: new Map(), str: new Map(), entry: new Map(), bits: new Map()};
  for (const line of lines) {
    if (line.startsWith('#')) continue;
    const [type, kind, record, field, value] = line.split('\t');
    const key = `${kind}:${field}`;
    const column = values[type];
    if (!column.has(key)) column.set(key, new Map());
    const records = column.get(key);
    const r = Number(record);
    if (type === 'entry') {
      if (!records.has(r)) records.set(r, []);
      records.get(r).push(value.split(' ').map(Number));
    } else {
      records.set(r, type === 'str' ? unescape_text(value) : type === 'int' ? Number(value) : value);
    }
  }
  return values;
}

function tables_of(lines) {
  const values = parse_lines(lines);
  const get = (type, kind, field) => values[type].get(`${kind}:${field}`) || new Map();
  const numbers = [...get('int', 0, 0x0).keys()].sort((a, b) => a - b);
  const tables = {};

  tables['species.csv'] = csv(species_columns.map(c => c[0]), numbers.map(n => species_columns.map(([, type, field]) => {
    const value = get(type, 0, field).get(n);
    return value === undefined ? '' : value;
  })));

  // evolutions.csv: the Pokémon that evolve from another; the method a character code, its
  // parameter a level for 'L' and a character otherwise.
  const from = get('int', 0, 0x1A);
  const method = get('int', 0, 0x1B);
  const parameter = get('int', 0, 0x1C);
  tables['evolutions.csv'] = csv(['number', 'from', 'method', 'parameter'], numbers.filter(n => from.get(n)).map(n => {
    const m = String.fromCharCode(method.get(n));
    return [n, from.get(n), m, m === 'L' ? parameter.get(n) : String.fromCharCode(parameter.get(n))];
  }));

  const rows_of_list = (field, map_entry) => {
    const records = get('entry', 0, field);
    const rows = [];
    for (const n of numbers) for (const entry of records.get(n) || []) rows.push(map_entry(n, entry));
    return rows;
  };
  tables['stat_sets.csv'] = csv(['number', 'version_row', 'hp', 'attack', 'defence', 'speed', 'sp_attack', 'sp_defence'],
    rows_of_list(0x250, (n, entry) => [n, ...entry]));
  tables['learnsets.csv'] = csv(['number', 'move', ...slot_columns], rows_of_list(0x200, (n, entry) => [n, ...entry]));

  // machines.csv: the TM/HM bits (list tm_hm, fields 0x210 + version) and tutor bits (list
  // tutor, 0x220 + version), bit 0 first.
  const machine_rows = [];
  for (const n of numbers)
    for (const [list, base] of [['tm_hm', 0x210], ['tutor', 0x220]])
      for (let version = 0; version < 16; ++version) {
        const bits = get('bits', 0, base + version).get(n);
        if (bits !== undefined) machine_rows.push([n, list, version, bits]);
      }
  tables['machines.csv'] = csv(['number', 'list', 'version', 'bits'], machine_rows);

  // moves.csv: one line per move with its name and int fields. A value the intermediate lacks
  // is an empty cell, which the compiler refuses: every move has all of them.
  const move_names = get('str', 1, 0x100);
  tables['moves.csv'] = csv(move_columns.map(c => c[0]), [...move_names.keys()].sort((a, b) => a - b).map(n =>
    move_columns.map(([name, type, field]) => {
      if (name === 'number') return n;
      const value = get(type, 1, field).get(n);
      return value === undefined ? '' : value;
    })));
  return tables;
}

// Writes every table (those of the intermediate and the `extra` ones, name -> text) or none: each goes to a temporary file first, and only when all are
// written are they renamed over the old ones.
function write_tables(lines, folder, extra = {}) {
  const tables = Object.assign(tables_of(lines), extra);
  fs.mkdirSync(folder, {recursive: true});
  const written = [];
  try {
    for (const [name, text] of Object.entries(tables)) {
      const temporary = path.join(folder, `.${name}.tmp`);
      fs.writeFileSync(temporary, text);
      written.push([temporary, path.join(folder, name)]);
    }
  } catch (e) {
    for (const [temporary] of written) fs.rmSync(temporary, {force: true});
    throw e;
  }
  for (const [temporary, name] of written) fs.renameSync(temporary, name);
  return Object.keys(tables);
}

module.exports = {write_tables, tables_of, csv};
