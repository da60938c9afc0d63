// The species records (Pokémon table, kind 0) and the move records (move table, kind 1): name,
// type, power, accuracy, PP and damage class.
'use strict';

const {field, kind} = require('./dex_schema');

const POKEMON = kind('pokemon');
const MOVES = kind('move');
// A field of the Pokémon table by its constant's middle part: P('hp') is dex_pokemon_hp_field.
const P = name => field(`dex_pokemon_${name}_field`);
const LAST_SPECIES = 386;
const LAST_MOVE = 354;
// Version rows whose names label the alternative stat sets: generations 1, 2 and 3.
const GENERATION_ROW = {1: 5, 2: 10, 3: 22};
// Deoxys's forms by the version row of the game that has each: Ruby/Sapphire, Emerald,
// FireRed, LeafGreen.
const DEOXYS = 386;
const DEOXYS_FORMS = [[14, 'deoxys'], [15, 'deoxysspeed'], [17, 'deoxysattack'], [18, 'deoxysdefense']];

const ch = c => c.charCodeAt(0);

// Evolution method and parameter of a species from its pre-evolution.
function evolution(s, tables, fail) {
  const condition = s.evoCondition || '';
  if (s.evoType === 'levelFriendship') {
    if (condition === 'during the day') return ['H', 'D'];
    if (condition === 'at night') return ['H', 'N'];
    if (condition === '') return ['H', ' '];
  } else if (s.evoType === 'useItem') {
    const stone = tables.stones[s.evoItem];
    if (stone) return ['S', stone];
  } else if (s.evoType === 'trade') {
    if (!s.evoItem) return ['T', ' '];
    const item = tables.trade_items[s.evoItem];
    if (item) return ['T', item];
  } else if (s.evoType === 'levelExtra' && condition === 'with high Beauty') {
    return ['C', 'B'];
  } else if (!s.evoType && s.evoLevel) {
    // Tyrogue's three branches compare Attack with Defence at level 20.
    if (condition === 'with an Atk stat > its Def stat') return ['W', '>'];
    if (condition === 'with an Atk stat < its Def stat') return ['W', '<'];
    if (condition === 'with an Atk stat equal to its Def stat') return ['W', '='];
    // Wurmple's two random branches at level 7; Shedinja appears beside Ninjask at level 20.
    if (s.prevo === 'Wurmple') return ['X', s.name === 'Silcoon' ? 'M' : 'F'];
    if (s.name === 'Shedinja') return ['W', 'N'];
    if (condition === '') return ['L', s.evoLevel];
  }
  fail(`${s.name}: evolution "${s.evoType}" "${condition}" "${s.evoItem}" has no method code`);
  return null;
}

function percent_half_even(share) {
  const value = share * 100;
  const floor = Math.floor(value);
  const rest = value - floor;
  if (Math.abs(rest - 0.5) < 1e-9) return floor % 2 === 0 ? floor : floor + 1;
  return Math.round(value);
}

// The weight in pounds as the generation 3 games write it: they keep hectograms, take
// hundredths of a pound by whole-number division by 0.04536 (the rest dropped) and round
// those up to the next tenth when the last digit is 5 or more (`lbs % 10 >= 5`). So Ivysaur's
// 130 hg (28.659 lb, hundredths 2865) read 28.7 lb, not the 28.6 that dropping the digit gives.
function tenths_of_a_pound(hectograms) {
  const hundredths = Math.floor(hectograms * 100000 / 4536);
  return Math.floor(hundredths / 10) + (hundredths % 10 >= 5 ? 1 : 0);
}

function stat_tuple(stats) { return [stats.hp, stats.atk, stats.def, stats.spe, stats.spa, stats.spd]; }

function write_species(Dex, reference, out, {program_text, fail, tables}) {
  const gen3 = Dex.mod('gen3');
  const gen2 = Dex.mod('gen2');
  const gen1 = Dex.mod('gen1');
  const list = gen3.species.all()
    .filter(s => s.num >= 1 && s.num <= LAST_SPECIES && s.name === s.baseSpecies)
    .sort((a, b) => a.num - b.num);
  if (list.length !== LAST_SPECIES) fail(`expected ${LAST_SPECIES} species, the package has ${list.length}`);
  for (const s of list) {
    const n = s.num;
    const facts = reference ? reference.species.get(n) : null;
    if (reference && !facts) fail(`the reference data has no species ${n}`);
    const int = (field, value) => out.int(POKEMON, n, field, value);
    int(P('number'), n);
    // Without the reference data the regional numbers, experience and egg cycles are not
    // known: they are left out (not stored) rather than given as 0, which the fields' ranges
    // refuse where 0 means nothing.
    if (facts) {
      int(P('johto'), facts.dex['original-johto'] || 0);
      int(P('hoenn'), facts.dex['hoenn'] || 0);
    }
    int(P('list_order'), n);
    const type = name => {
      if (!(name in tables.types)) fail(`${s.name}: unknown type ${name}`);
      return tables.types[name];
    };
    int(P('type1'), type(s.types[0]));
    int(P('type2'), s.types[1] ? type(s.types[1]) : 0);
    const centimetres = Math.round(s.heightm * 100);
    const grams = Math.round(s.weightkg * 1000);
    int(P('height_cm'), centimetres);
    int(P('weight_g'), grams);
    int(P('height_in'), Math.round(centimetres / 2.54));
    int(P('weight_lb_tenths'), tenths_of_a_pound(Math.round(s.weightkg * 10)));
    const ability = key => {
      const name = s.abilities[key];
      if (!name) return 0;
      const a = gen3.abilities.get(name);
      if (!a.exists || a.num < 1) fail(`${s.name}: unknown ability ${name}`);
      // The package leaves out Cacophony, which the games number 76 and give to no species,
      // so the games' Air Lock is 77 where the package says 76.
      return a.num >= 76 ? a.num + 1 : a.num;
    };
    int(P('ability1'), ability('0'));
    int(P('ability2'), ability('1'));
    if (!(s.color in tables.colors)) fail(`${s.name}: unknown colour ${s.color}`);
    int(P('color'), tables.colors[s.color]);
    if (facts && facts.base_experience) int(P('base_experience'), facts.base_experience);
    const egg = name => {
      if (!(name in tables.egg_groups)) fail(`${s.name}: unknown egg group ${name}`);
      return tables.egg_groups[name];
    };
    int(P('egg_group1'), egg(s.eggGroups[0]));
    int(P('egg_group2'), s.eggGroups[1] ? egg(s.eggGroups[1]) : 0);
    if (facts && facts.hatch_counter) int(P('egg_cycles'), facts.hatch_counter);
    int(P('male_percent'), percent_half_even(s.genderRatio.M));
    int(P('female_percent'), percent_half_even(s.genderRatio.F));
    const stats = stat_tuple(s.baseStats);
    stats.forEach((value, i) => int(P('hp') + i, value));
    const old = n <= 151 ? gen1.species.get(s.id) : null;
    int(P('special'), old ? old.baseStats.spa : 0);
    const prevo = s.prevo ? gen3.species.get(s.prevo) : null;
    if (prevo && prevo.num >= 1 && prevo.num <= LAST_SPECIES) {
      const [method, parameter] = evolution(s, tables, fail);
      int(P('evolves_from'), prevo.num);
      int(P('evolution_method'), ch(method));
      int(P('evolution_parameter'), typeof parameter === 'number' ? parameter : ch(parameter));
    } else {
      int(P('evolves_from'), 0);
      int(P('evolution_method'), ch('-'));
      int(P('evolution_parameter'), 0);
    }
    if (facts && facts.capture_rate) int(P('catch_rate'), facts.capture_rate);
    out.str(POKEMON, n, P('name'), program_text(s.name));
    if (facts && facts.genus) out.str(POKEMON, n, P('category'), program_text(facts.genus));

    // Alternative stat sets: one per generation the species lives in, newest first, written
    // only when they are not all the same. Generation 1's Special stands for both halves.
    const sets = [[GENERATION_ROW[3], stats]];
    if (n <= 251) sets.push([GENERATION_ROW[2], stat_tuple(gen2.species.get(s.id).baseStats)]);
    if (old) {
      const o = old.baseStats;
      sets.push([GENERATION_ROW[1], [o.hp, o.atk, o.def, o.spe, o.spa, o.spa]]);
    }
    if (n === DEOXYS) {
      // Deoxys is in the form its game gives it: one set a form, under the version row of
      // that game, the Normal Forme (Ruby and Sapphire) first as the main stats are.
      sets.length = 0;
      for (const [row, form] of DEOXYS_FORMS)
        sets.push([row, stat_tuple(gen3.species.get(form).baseStats)]);
    }
    if (sets.some(([, set]) => set.join() !== stats.join()))
      for (const [row, set] of sets) out.entry(POKEMON, n, field('dex_stat_sets_field'), [row, ...set]);
  }
  return list;
}

// Int fields of the move table.
const MOVE_TYPE = field('dex_move_type_field');
const MOVE_POWER = field('dex_move_power_field');
const MOVE_ACCURACY = field('dex_move_accuracy_field');
const MOVE_PP = field('dex_move_pp_field');
const MOVE_DAMAGE_CLASS = field('dex_move_class_field');

// The type number of a move. Curse has the type "???" in these games, which no Pokémon has
// and the type chart does not know: it gets 0, no type, as a Pokémon's missing second type.
function move_type(move, tables, fail) {
  if (move.type === '???') return 0;
  if (!(move.type in tables.types)) fail(`move ${move.num} ${move.name}: unknown type ${move.type}`);
  return tables.types[move.type];
}

// The damage class: status for the package's status moves, otherwise the class of the type,
// as generation 3 decides it. The package states a class of its own for every move; the two
// must agree, so a change of either shows here instead of in the tables.
function damage_class(move, tables, fail) {
  let name = 'status';
  if (move.category !== 'Status') {
    if (!(move.type in tables.types)) fail(`move ${move.num} ${move.name}: type ${move.type} has no damage class`);
    name = tables.physical_types.includes(move.type) ? 'physical' : 'special';
  }
  if (name !== move.category.toLowerCase())
    fail(`move ${move.num} ${move.name}: the package's class ${move.category} is not the ${name} of its type ${move.type}`);
  return tables.damage_classes[name];
}

// A whole number of a move in [low, high], or the import stops.
function move_number(move, what, value, low, high, fail) {
  if (!Number.isInteger(value) || value < low || value > high)
    fail(`move ${move.num} ${move.name}: ${what} ${value} is not a whole number from ${low} to ${high}`);
  return value;
}

function write_moves(Dex, out, {program_text, fail, tables}) {
  const gen3 = Dex.mod('gen3');
  // The package lists Hidden Power once plainly and once per type ("Hidden Power Water"),
  // all with one number: the plain one, the shortest name, is the move the games have (the
  // type Normal and no fixed power: the power and type come from the Pokémon's values).
  const moves = new Map();
  for (const move of gen3.moves.all())
    if (move.num >= 1 && move.num <= LAST_MOVE && (!moves.has(move.num) || move.name.length < moves.get(move.num).name.length))
      moves.set(move.num, move);
  for (let n = 1; n <= LAST_MOVE; ++n) {
    if (!moves.has(n)) fail(`the package has no move ${n}`);
    const move = moves.get(n);
    out.str(MOVES, n, field('dex_move_name_field'), program_text(move.name));
    out.int(MOVES, n, MOVE_TYPE, move_type(move, tables, fail));
    // Power 0: no power of its own (status moves, fixed damage, power worked out in battle).
    out.int(MOVES, n, MOVE_POWER, move_number(move, 'power', move.basePower, 0, 255, fail));
    // Accuracy 0: never misses (the package's true).
    out.int(MOVES, n, MOVE_ACCURACY, move.accuracy === true ? 0 : move_number(move, 'accuracy', move.accuracy, 1, 100, fail));
    out.int(MOVES, n, MOVE_PP, move_number(move, 'PP', move.pp, 1, 40, fail));
    out.int(MOVES, n, MOVE_DAMAGE_CLASS, damage_class(move, tables, fail));
  }
}

module.exports = {write_species, write_moves};
