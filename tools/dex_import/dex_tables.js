// The Dex tables of the repository (data/dex/*.csv): the intermediate's values laid out as
// one readable table per kind of fact, which the Dex compiler reads back. Their columns are
// the fields of dex/dex_schema.def, which the compiler's reader (tools/dex_compiler) reads by
// too; data/README.md describes each table.
'use strict';

const fs = require('fs');
const path = require('path');
const {schema, field, kind, columns_of} = require('./dex_schema');

const POKEMON = kind('pokemon');

// The tables laid out by code of their own below; every other FILE of the schema (but the
// Pokédex entries and the derived fields) is a table of records (int and string fields) or
// of entries (a list field), as the compiler reads them.
const own_layouts = ['evolutions', 'machines'];
const record_files = [...new Set(schema.fields.filter(f => f.type === 'int' || f.type === 'str').map(f => f.file))]
  .filter(file => !own_layouts.includes(file) && file !== 'entries' && file !== 'derived');
const entry_fields = schema.fields.filter(f => f.type === 'list' && !own_layouts.includes(f.file));

// A table of records (species.csv, moves.csv): one row per record, "number", then one column
// per field of the schema whose file it is. An empty cell is a field that is not stored.
function record_columns(file) {
  const fields = columns_of(file).filter(f => f.column !== 'number');
  return [{column: 'number', type: 'int', id: -1}, ...fields];
}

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
  const numbers = [...get('int', POKEMON, field('dex_pokemon_number_field')).keys()].sort((a, b) => a - b);
  const tables = {};
  const record_rows = (columns, table_kind, records) => records.map(n => columns.map(({column, type, id}) => {
    if (column === 'number') return n;
    const value = get(type, table_kind, id).get(n);
    return value === undefined ? '' : value;
  }));

  // Every record that has a value of one of the table's fields, by number.
  for (const file of record_files) {
    const columns = record_columns(file);
    const table_kind = columns_of(file)[0].kind;
    const records = new Set();
    for (const {type, id} of columns.slice(1)) for (const n of get(type, table_kind, id).keys()) records.add(n);
    tables[`${file}.csv`] = csv(columns.map(c => c.column),
      record_rows(columns, table_kind, [...records].sort((a, b) => a - b)));
  }

  // evolutions.csv: the Pokémon that evolve from another; the method a character code, its
  // parameter a level for 'L' and a character otherwise.
  const from = get('int', POKEMON, field('dex_pokemon_evolves_from_field'));
  const method = get('int', POKEMON, field('dex_pokemon_evolution_method_field'));
  const parameter = get('int', POKEMON, field('dex_pokemon_evolution_parameter_field'));
  tables['evolutions.csv'] = csv(['number', 'from', 'method', 'parameter'], numbers.filter(n => from.get(n)).map(n => {
    const m = String.fromCharCode(method.get(n));
    return [n, from.get(n), m, m === 'L' ? parameter.get(n) : String.fromCharCode(parameter.get(n))];
  }));

  // Every entry of a list field, by record number and then in the list's order.
  for (const list of entry_fields) {
    const records = get('entry', list.kind, list.id);
    const rows = [];
    for (const n of [...records.keys()].sort((a, b) => a - b)) for (const entry of records.get(n)) rows.push([n, ...entry]);
    tables[`${list.file}.csv`] = csv(['number', ...list.column.split(' ')], rows);
  }

  // machines.csv: the TM/HM bits (list tm_hm, fields 0x210 + version) and tutor bits (list
  // tutor, 0x220 + version), bit 0 first.
  const machine_rows = [];
  for (const n of numbers)
    for (const {column: list, id: base} of columns_of('machines'))
      for (let version = 0; version < 16; ++version) {
        const bits = get('bits', POKEMON, base + version).get(n);
        if (bits !== undefined) machine_rows.push([n, list, version, bits]);
      }
  tables['machines.csv'] = csv(['number', 'list', 'version', 'bits'], machine_rows);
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
