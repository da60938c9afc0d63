#!/usr/bin/env node
// Writes the type charts of generations 1 to 3 from the pokemon-showdown package as one
// line per cell: generation, attacking type, defending type and the effect code of the
// program's charts (0 no effect, 1 half, 2 normal, 3 double), with the program's type
// numbers. The type chart tests compare the program's built-in charts with it.
'use strict';

const fs = require('fs');
const tables = require('./tables');

function usage() {
  return 'usage: node type_charts.js --out FILE\n' +
    '  Writes the type charts of generations 1 to 3 to FILE.\n';
}

// damageTaken of a defending type: 0 normal, 1 weak (double), 2 resists (half), 3 immune.
const effect_of_taken = {0: 2, 1: 3, 2: 1, 3: 0};

function main(argv) {
  let out = '';
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--out' && i + 1 < argv.length) out = argv[++i];
    else if (argv[i] === '--help' || argv[i] === '-h') { process.stdout.write(usage()); return 0; }
    else { process.stderr.write(`type_charts: unknown argument ${argv[i]}\n` + usage()); return 2; }
  }
  if (!out) { process.stderr.write(usage()); return 2; }
  let Dex;
  try {
    ({Dex} = require('pokemon-showdown'));
  } catch (e) {
    process.stderr.write(`type_charts: the pokemon-showdown package is not installed (${e.message})\n`);
    return 1;
  }
  const lines = ['# generation attacking defending effect'];
  for (const generation of [1, 2, 3]) {
    const dex = Dex.mod(`gen${generation}`);
    // Types of later generations are in every mod's table, marked as not yet there.
    const present = dex.types.all().filter(t => t.exists && !t.isNonstandard && tables.types[t.name]);
    const names = new Set(present.map(t => t.name));
    for (const defending of present) {
      const d = tables.types[defending.name];
      for (const [attacking, taken] of Object.entries(defending.damageTaken)) {
        if (!names.has(attacking)) continue;  // weather, status and later types
        const a = tables.types[attacking];
        if (!(taken in effect_of_taken)) {
          process.stderr.write(`type_charts: gen${generation} ${attacking} against ${defending.name}: unknown ${taken}\n`);
          return 1;
        }
        lines.push(`${generation} ${a} ${d} ${effect_of_taken[taken]}`);
      }
    }
  }
  fs.writeFileSync(out, lines.join('\n') + '\n');
  return 0;
}

process.exit(main(process.argv.slice(2)));
