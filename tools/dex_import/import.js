#!/usr/bin/env node
// Reads the species, moves and learnsets of generations 1 to 3 from the pokemon-showdown
// package and the reference data folder, and writes the Dex tables of the repository
// (data/dex/*.csv, which the Dex compiler turns into archives) or the Dex intermediate: one
// tab-separated line per stored value.
'use strict';

const fs = require('fs');
const path = require('path');
const {read_reference, read_csv} = require('./reference');
const tables = require('./tables');
const {write_tables, csv} = require('./dex_tables');
const {field_of} = require('./dex_schema');
const encounters = require('./encounters');

function usage() {
  return 'usage: node import.js --ref FOLDER --tables TABLES [--out FILE]\n' +
    '       node import.js --out FILE [--ref FOLDER]\n' +
    '  Writes the Dex tables of generations 1 to 3 into the folder TABLES (every table or none)\n' +
    '  and/or the Dex intermediate to FILE. Species facts, the games\' corrections and per-version\n' +
    '  learnsets are read from the reference data FOLDER, which the tables need; so is where each\n' +
    '  Pokemon is found (encounters.csv, from its pokeapi/encounters/).\n';
}

function parse_args(argv) {
  const args = {out: '', ref: '', tables: ''};
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--out' && i + 1 < argv.length) args.out = argv[++i];
    else if (argv[i] === '--tables' && i + 1 < argv.length) args.tables = argv[++i];
    else if (argv[i] === '--ref' && i + 1 < argv.length) args.ref = argv[++i];
    else if (argv[i] === '--help' || argv[i] === '-h') { process.stdout.write(usage()); process.exit(0); }
    else { process.stderr.write(`dex_import: unknown argument ${argv[i]}\n` + usage()); process.exit(2); }
  }
  if (!args.out && !args.tables) { process.stderr.write(usage()); process.exit(2); }
  if (args.tables && !args.ref) {
    process.stderr.write('dex_import: the Dex tables are written from the reference data only: give --ref FOLDER\n');
    process.exit(2);
  }
  return args;
}

function fail(message) {
  process.stderr.write(`dex_import: ${message}\n`);
  process.exit(1);
}

// The intermediate's lines, gathered in memory and written at the end in one go.
class intermediate {
  constructor() { this.lines = []; }
  int(kind, record, field, value) {
    if (!Number.isInteger(value)) fail(`record ${record} field 0x${field.toString(16)}: ${value} is not an integer`);
    // The range of the field (dex/dex_schema.def), which the Dex compiler would refuse later.
    const row = field_of(kind, field);
    if (row && (value < row.low || value > row.high))
      fail(`record ${record} field ${row.column}: ${value} is not from ${row.low} to ${row.high}`);
    this.lines.push(`int\t${kind}\t${record}\t${field}\t${value}`);
  }
  str(kind, record, field, text) {
    this.lines.push(`str\t${kind}\t${record}\t${field}\t${escape_text(text)}`);
  }
  entry(kind, record, field, values) { this.lines.push(`entry\t${kind}\t${record}\t${field}\t${values.join(' ')}`); }
  bits(kind, record, field, bits) { this.lines.push(`bits\t${kind}\t${record}\t${field}\t${bits.map(b => b ? '1' : '0').join('')}`); }
}

function escape_text(text) {
  return text.replace(/\\/g, '\\\\').replace(/\t/g, '\\t').replace(/\n/g, '\\n');
}

// Characters the program's character set lacks, spelt as the primary source spells them.
function program_text(text) {
  return text.replace(/\u2640/g, '-F').replace(/\u2642/g, '-M');
}

function main() {
  const args = parse_args(process.argv.slice(2));
  let Dex;
  try {
    ({Dex} = require('pokemon-showdown'));
  } catch (e) {
    fail(`the pokemon-showdown package is not installed (run npm ci in ${__dirname}): ${e.message}`);
  }
  const reference = args.ref ? read_reference(args.ref, fail) : null;
  const out = new intermediate();
  const species = require('./species');
  const learnsets = require('./learnsets');
  out.lines.push('# Dex intermediate: kind record field value; see data/README.md');
  const list = species.write_species(Dex, reference, out, {program_text, fail, tables});
  learnsets.write_learnsets(Dex, reference, list, out, {fail, tables});
  species.write_moves(Dex, out, {program_text, fail, tables});
  const summary = `dex_import: ${list.length} species, ${out.lines.length} values` +
    (reference ? ', with the reference data' : ', without reference data');
  if (args.out) {
    fs.mkdirSync(path.dirname(path.resolve(args.out)), {recursive: true});
    const temporary = args.out + '.tmp';
    fs.writeFileSync(temporary, out.lines.join('\n') + '\n');
    fs.renameSync(temporary, args.out);
    process.stdout.write(`${summary} -> ${args.out}\n`);
  }
  if (args.tables) {
    const found = encounters.read_encounters(args.ref, read_csv, fail);
    const extra = {'encounters.csv': csv(encounters.columns, encounters.encounter_rows(found))};
    const names = write_tables(out.lines, args.tables, extra);
    process.stdout.write(`${summary} -> ${names.map(n => path.join(args.tables, n)).join(', ')}\n`);
  }
}

main();
