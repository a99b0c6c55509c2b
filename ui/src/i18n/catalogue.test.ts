// The eighteen texts against each other: what a translation must keep from the reference; and
// their Linux wording against the texts it replaces.
import { FluentResource } from '@fluent/bundle';
import { afterAll, describe, expect, it } from 'vitest';
import { LANGUAGES, storeLanguage, type LanguageCode } from './languages';
import { storePlatform, uiText } from './store';
import { loadTexts, type LanguageTexts } from './texts';

const TEXTS = Object.fromEntries(
  await Promise.all(LANGUAGES.map(async (l) => [l.code, await loadTexts(l.code)] as const)),
) as Record<LanguageCode, LanguageTexts>;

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

const SECTIONS = 12;
const SCREEN_MESSAGES = 240;
const reference = parse(TEXTS['pt-BR'].telas);
const referenceIds = writtenIds(TEXTS['pt-BR'].telas);

describe('the screen text of every language', () => {
  it('pt-BR holds the 240 messages', () => {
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
    expect(placeables).toHaveLength(91);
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

const ALL_CODES = LANGUAGES.map((l) => l.code);

describe('the Linux wording', () => {
  const kinds = [
    ['telasLinux', 'telas'],
    ['motorLinux', 'motor'],
  ] as const;
  const referenceLinux = {
    telasLinux: writtenIds(TEXTS['pt-BR'].telasLinux),
    motorLinux: writtenIds(TEXTS['pt-BR'].motorLinux),
  };

  describe.each(ALL_CODES)('%s', (code) => {
    it.each(kinds)('%s replaces messages of its text, in order, with their variables and selector', (linux, base) => {
      const source = TEXTS[code][linux];
      expect(source.replace(/\r\n/g, '')).not.toMatch(/[\r\n]/);
      expect(source.split('\r\n').slice(0, 2).every((l) => l.startsWith('# '))).toBe(true);
      const own = parse(source);
      const replaced = parse(TEXTS[code][base]);
      const baseOrder = [...replaced.keys()];
      const written = writtenIds(source);
      expect([...own.keys()]).toEqual(written);
      // Every language rewords what pt-BR rewords; a language may reword more, where its own
      // Windows word differs from the desktops' (pt-BR's "Lixeira" is both).
      expect(referenceLinux[linux].filter((id) => !written.includes(id))).toEqual([]);
      const positions = [...own.keys()].map((id) => baseOrder.indexOf(id));
      expect(positions.every((at, i) => at >= 0 && (i === 0 || at > (positions[i - 1] ?? -1)))).toBe(true);
      for (const [id, shape] of own) expect({ id, ...shape }).toEqual({ id, ...replaced.get(id) });
    });

    it('keeps the language\'s quotation marks and apostrophes', () => {
      const values = TEXTS[code].telasLinux.split('\r\n').filter((l) => l !== '' && !l.startsWith('#'));
      if (code === 'fr') expect(values.filter((l) => l.includes("'"))).toEqual([]);
      if (code === 'de' || code === 'ja' || code === 'fr') expect(values.filter((l) => /"/.test(l))).toEqual([]);
    });
  });

  it('wraps every Arabic placeable in first-strong and pop isolates', () => {
    for (const source of [TEXTS.ar.telasLinux, TEXTS.ar.motorLinux]) {
      const bare = [...source.matchAll(/\{ \$[a-z]+ \}/g)].filter((m) => {
        const at = m.index ?? 0;
        return source[at - 1] !== '\u2068' || source[at + m[0].length] !== '\u2069';
      });
      expect(bare.map((m) => m[0])).toEqual([]);
    }
  });

  describe('as the page shows it', () => {
    afterAll(() => {
      storePlatform('windows');
      storeLanguage('pt-BR', false);
    });
    // Words that only mean something on Windows, in the forms the nine texts write them; Windows'
    // shortcuts are links here.
    const WINDOWS_WORDS =
      /Windows|Explorer|Explorador|Esplora|エクスプローラー|مستكشف|diskpart|VHD|BitLocker|Microsoft|Restaurar o PC|Reset this PC|velmora conferir|Recycle Bin|Reciclagem|Papelera de reciclaje|سلة المحذوفات|atalho|Atalho|shortcut|Shortcut|acceso directo|accesos directos|Accesos directos|raccourci|Raccourci|Verknüpfung|collegament|Collegament|ショートカット|اختصار/;
    // The recovery link is not shown on Linux, so its label needs no Linux wording.
    const NOT_SHOWN_ON_LINUX = new Set(['vender-4-botao']);
    // Every variable any of these messages takes, so that none is left unresolved.
    const variables = new Set([...reference.values()].flatMap((m) => m.vars));
    Object.values(ENGINE_IDS).forEach((vars) => vars.forEach((v) => variables.add(v)));
    const args = Object.fromEntries([...variables].map((v) => [v, v === 'n' ? 2 : 'V']));

    it.each(ALL_CODES)('%s names nothing of Windows on Linux, and Windows keeps its own words', (code) => {
      storeLanguage(code, false);
      const shown = [...referenceIds, ...Object.keys(ENGINE_IDS)].filter((id) => !NOT_SHOWN_ON_LINUX.has(id));
      storePlatform('linux');
      // The texts only: the ids keep their Windows words.
      const onLinux = shown
        .map((id) => [id, uiText(id, args)] as const)
        .filter(([, text]) => WINDOWS_WORDS.test(text))
        .map(([id, text]) => `${id}: ${text}`);
      expect(onLinux).toEqual([]);
      const replaced = writtenIds(TEXTS[code].telasLinux);
      const linuxTexts = replaced.map((id) => uiText(id, args));
      storePlatform('windows');
      replaced.forEach((id, i) => expect(uiText(id, args)).not.toBe(linuxTexts[i]));
    });

    it('reads the Windows wording on Windows and the Linux wording on Linux', () => {
      storeLanguage('pt-BR', false);
      storePlatform('windows');
      expect(uiText('menu-titulo')).toBe('Botão direito do Explorer');
      expect(uiText('recusa-sistema')).toBe('É uma pasta do Windows. Apagar estragaria o sistema.');
      storePlatform('linux');
      expect(uiText('menu-titulo')).toBe('Botão direito do gerenciador de arquivos');
      expect(uiText('recusa-sistema')).toBe('É uma pasta do sistema. Apagá-la estragaria o Linux.');
      storeLanguage('en', false);
      expect(uiText('nav-lixeira')).toBe('Trash');
      storePlatform('windows');
      expect(uiText('nav-lixeira')).toBe('Recycle Bin');
    });
  });
});
