// The eighteen texts against each other: what a translation must keep from the reference.
import { FluentResource } from '@fluent/bundle';
import { describe, expect, it } from 'vitest';
import { LANGUAGES, type LanguageCode } from './languages';
import { TEXTS } from './texts';

type Node = string | { type: string; [k: string]: unknown };

interface Shape {
  vars: string[];
  keys: string[] | null;
  /** Variables shown by each variant, in written order. */
  variantVars: string[][];
}

function collectVars(pattern: unknown, into: Set<string>): void {
  if (!Array.isArray(pattern)) return;
  for (const el of pattern as Node[]) {
    if (typeof el === 'string') continue;
    if (el.type === 'var') into.add(el.name as string);
    if (el.type === 'select') {
      into.add((el.selector as { name: string }).name);
      for (const v of el.variants as Array<{ value: unknown }>) collectVars(v.value, into);
    }
  }
}

function shapeOf(value: unknown): Shape {
  const vars = new Set<string>();
  collectVars(value, vars);
  const select = Array.isArray(value) ? (value as Node[]).find((e) => typeof e !== 'string' && e.type === 'select') : undefined;
  let keys: string[] | null = null;
  const variantVars: string[][] = [];
  if (select && typeof select !== 'string') {
    const variants = select.variants as Array<{ key: { type: string; value: unknown; name?: string }; value: unknown }>;
    keys = variants.map((v) => String(v.key.value ?? v.key.name));
    for (const v of variants) {
      const s = new Set<string>();
      collectVars(v.value, s);
      variantVars.push([...s]);
    }
  }
  return { vars: [...vars].sort(), keys, variantVars };
}

function parse(source: string): Map<string, Shape> {
  const out = new Map<string, Shape>();
  for (const m of new FluentResource(source).body) {
    if (m.value !== null) out.set(m.id, shapeOf(m.value));
  }
  return out;
}

/** Ids as written, so an entry the parser drops still counts as missing. */
function writtenIds(source: string): string[] {
  return [...source.matchAll(/^([a-z][a-z0-9-]*) =/gm)].map((m) => m[1] as string);
}

const PLURAL_KEYS: Record<LanguageCode, string[]> = {
  'pt-BR': ['1', 'other'],
  'pt-PT': ['1', 'other'],
  fr: ['1', 'other'],
  en: ['one', 'other'],
  es: ['one', 'other'],
  de: ['one', 'other'],
  it: ['one', 'other'],
  ja: ['other'],
  ar: ['one', 'two', 'few', 'other'],
};
const ARABIC_TWO_WAY = new Set(['ssd-titulo', 'disco-pronto-gravados']);

const SECTIONS = 11;
const SCREEN_MESSAGES = 219;
const reference = parse(TEXTS['pt-BR'].telas);
const referenceIds = writtenIds(TEXTS['pt-BR'].telas);

describe('the screen text of every language', () => {
  it('pt-BR holds the 219 messages', () => {
    expect(referenceIds).toHaveLength(SCREEN_MESSAGES);
    expect(reference.size).toBe(SCREEN_MESSAGES);
  });

  describe.each(LANGUAGES.map((l) => l.code))('%s', (code) => {
    const source = TEXTS[code].telas;
    const messages = parse(source);

    it('is CR LF text with a header and the sections in order', () => {
      expect(source.replace(/\r\n/g, '')).not.toMatch(/[\r\n]/);
      expect(source.endsWith('\r\n')).toBe(true);
      const lines = source.split('\r\n');
      expect(lines[0]).toMatch(/^# /);
      expect(lines[1]).toMatch(/^# /);
      expect(lines.filter((l) => l.startsWith('## '))).toHaveLength(SECTIONS);
    });

    it('holds every id of pt-BR, in order, each parsed, so none falls back', () => {
      expect(writtenIds(source)).toEqual(referenceIds);
      expect([...messages.keys()]).toEqual(referenceIds);
    });

    it('keeps the variables and the selector of pt-BR, with its own plural keys', () => {
      const problems: string[] = [];
      for (const [id, ref] of reference) {
        const own = messages.get(id);
        if (!own) continue;
        if (own.vars.join() !== ref.vars.join()) problems.push(`${id}: variables ${own.vars} want ${ref.vars}`);
        if (ref.keys === null) {
          if (own.keys !== null) problems.push(`${id}: has a selector`);
          continue;
        }
        const want = code === 'ar' && ARABIC_TWO_WAY.has(id) ? ['one', 'other'] : PLURAL_KEYS[code];
        if (own.keys?.join() !== want.join()) problems.push(`${id}: keys ${own.keys} want ${want}`);
        if (code === 'ar' && ref.vars.includes('qtd')) {
          own.keys?.forEach((k, i) => {
            const shows = own.variantVars[i]?.includes('qtd');
            if ((k === 'one' || k === 'two') === Boolean(shows)) problems.push(`${id}: [${k}] and $qtd`);
          });
        }
      }
      expect(problems).toEqual([]);
    });

    it('follows the language\'s punctuation', () => {
      const colon = { fr: '{"\u00a0: "}', ja: '{":"}' }[code as string] ?? '{": "}';
      expect(source).toContain(`dois-pontos = ${colon}\r\n`);
      expect(source).not.toContain('...');
      expect(source).toMatch(/^conf-digite = .*APAGAR/m);
      const values = source.split('\r\n').filter((l) => !l.startsWith('#') && !l.startsWith('dois-pontos'));
      if (code === 'fr') expect(values.filter((l) => l.includes("'"))).toEqual([]);
      if (code === 'de' || code === 'ja' || code === 'fr')
        expect(values.filter((l) => /"/.test(l))).toEqual([]);
    });
  });

  it('wraps every Arabic placeable in first-strong and pop isolates', () => {
    const source = TEXTS.ar.telas;
    const placeables = [...source.matchAll(/\{ \$[a-z]+ \}/g)];
    const bare = placeables.filter((m) => {
      const at = m.index ?? 0;
      return source[at - 1] !== '\u2068' || source[at + m[0].length] !== '\u2069';
    });
    expect(bare.map((m) => m[0])).toEqual([]);
    expect(placeables).toHaveLength(62);
  });
});

// The engine ids the page shows, with the variables it passes.
const ENGINE_IDS: Record<string, string[]> = {
  'un-bytes': ['n', 'qtd'],
  'un-arquivos': ['n', 'qtd'],
  'un-arquivos-pequenos': ['n', 'qtd'],
  'un-pastas': ['n', 'qtd'],
  'dur-h': ['h', 'min'],
  'dur-min': ['min'],
  'dur-s': ['s'],
  'tipo-pendrive': [],
  'tipo-cartao': [],
  'tipo-disco': [],
  'tipo-imagem': [],
  'barramento-cartao': [],
  'barramento-outro': [],
  'barramento-arquivo': [],
  'recusa-raiz': [],
  'recusa-sistema': [],
  'recusa-programas': [],
  'recusa-pasta-pessoal': [],
  'recusa-proprio-programa': [],
  'recusa-contem': [],
  'motivo-varios-nomes': ['n'],
  'motivo-nao-existe': [],
  'bloqueio-sistema': [],
  'bloqueio-proprio-programa': [],
  'bloqueio-paginacao': [],
  'bloqueio-virtual': [],
  'cert-empresa': [],
  'cert-tecnico': [],
  'cert-cliente': [],
  'erro-aberto': [],
};

describe('the engine texts the page carries', () => {
  it.each(LANGUAGES.map((l) => l.code))('%s has every engine id the page uses, none shared with the screens', (code) => {
    const engine = parse(TEXTS[code].motor);
    const found = Object.fromEntries(Object.keys(ENGINE_IDS).map((id) => [id, engine.get(id)?.vars ?? null]));
    expect(found).toEqual(ENGINE_IDS);
    expect([...engine.keys()].filter((id) => reference.has(id))).toEqual([]);
  });
});
