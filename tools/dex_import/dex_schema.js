// The Dex tables and their fields as dex/dex_schema.def describes them: the file the program
// and the Dex compiler are built from, read here as text so that the importer lays the tables
// out by the same rows.
'use strict';

const fs = require('fs');
const path = require('path');

const schema_file = path.join(__dirname, '..', '..', 'dex', 'dex_schema.def');

const table_line = /^DEX_TABLE\((\w+), (\d+), "([^"]*)", "([^"]*)", (required|optional)\)$/;
const reference_line = /^DEX_REFERENCE\((\w+), (\w+), (-?\d+)\)$/;
const field_line =
  /^DEX_FIELD\((\w+), (\w+), (int|str|list|bits), (0x[0-9A-Fa-f]+|\d+), (\w+), "([^"]*)", (-?\d+), (-?\d+), (required|optional)\)$/;

// Every line is a table, a field, a reference, a comment or blank; anything else stops the
// import, as it would stop the build.
function read_schema(file = schema_file) {
  const tables = new Map();
  const fields = [];
  const references = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((text, i) => {
    const line = text.trim();
    if (line === '' || line.startsWith('//')) return;
    let m = table_line.exec(line);
    if (m) {
      tables.set(m[1], {name: m[1], kind: Number(m[2]), archive: m[3], option: m[4], need: m[5]});
      return;
    }
    m = reference_line.exec(line);
    if (m) {
      if (!fields.some(f => f.name === m[1]) || !tables.has(m[2]))
        throw new Error(`${file}:${i + 1}: a reference from an unknown field or to an unknown table`);
      references.push({field: m[1], table: m[2], none: Number(m[3])});
      return;
    }
    m = field_line.exec(line);
    if (!m) throw new Error(`${file}:${i + 1}: not a DEX_TABLE, DEX_FIELD or DEX_REFERENCE line`);
    if (!tables.has(m[2])) throw new Error(`${file}:${i + 1}: no table ${m[2]} before the field`);
    fields.push({name: m[1], table: m[2], kind: tables.get(m[2]).kind, type: m[3], id: Number(m[4]), file: m[5],
      column: m[6], low: Number(m[7]), high: Number(m[8]), need: m[9]});
  });
  return {tables, fields, references};
}

const schema = read_schema();

// The field id of a constant name ("dex_pokemon_hp_field").
function field(name) {
  const row = schema.fields.find(f => f.name === name);
  if (!row) throw new Error(`${schema_file}: no field ${name}`);
  return row.id;
}

// The kind byte of a table ("pokemon").
function kind(table) {
  const row = schema.tables.get(table);
  if (!row) throw new Error(`${schema_file}: no table ${table}`);
  return row.kind;
}

// The row of an int or string field of a table kind; null for none.
function field_of(table_kind, id) {
  return schema.fields.find(f => f.kind === table_kind && f.id === id && (f.type === 'int' || f.type === 'str')) || null;
}

// The fields whose values are the columns of a committed table, in its column order.
function columns_of(file) { return schema.fields.filter(f => f.file === file); }

module.exports = {schema, read_schema, field, kind, field_of, columns_of};
