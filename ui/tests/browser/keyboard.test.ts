// The drive screens by the keyboard alone and through the accessibility tree, in the developer
// preview: dialogs, radio groups, running and finished views, and how visible the focus is.
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { builtPage, clockOf, quiet, text } from './harness';
import { wordsOf } from './words';

const { uiText } = wordsOf('pt-BR');
const page = builtPage();

/** Whether the focused element matches `sel`. */
const focusIs = (p: Page, sel: string) => p.evaluate((s) => document.activeElement?.matches(s) ?? false, sel);

/** Presses Tab (Shift+Tab with `back`) until the focus is on `sel`; fails after `max` presses. */
async function tabTo(p: Page, sel: string, back = false, max = 40) {
  for (let i = 0; i < max; i++) {
    if (await focusIs(p, sel)) return;
    await p.keyboard.press(back ? 'Shift+Tab' : 'Tab');
  }
  throw new Error(`Tab never reached ${sel}`);
}

/** The focused element's accessible role and name as the accessibility tree gives them. */
const focusedNode = (p: Page) => p.locator('*:focus').ariaSnapshot();

const liveRegion = (p: Page) => p.locator('[role="status"][aria-live="polite"]').textContent();

describe('by the keyboard alone', () => {
  it('free space: arrows choose the drive and the method, Escape closes without starting, the run and its result take the focus', () =>
    page.run('?tela=espaco&admin', { held: true }, async ({ page: p }) => {
      const clock = clockOf(p);
      await clock.advance(200); // the drive list
      const drives = p.getByRole('radiogroup', { name: uiText('unidades') });
      await drives.getByRole('radio').first().waitFor();

      // One stop for the group, on the chosen drive; the arrows move the choice and the focus.
      await tabTo(p, '.disk');
      expect(await focusedNode(p)).toMatch(/^- '?radio ".*Dados.*" \[checked\]/);
      expect(await p.locator('.disk[tabindex="0"]').count()).toBe(1);
      await p.keyboard.press('ArrowRight');
      expect(await drives.getByRole('radio', { checked: true }).textContent()).toContain('BACKUP');
      expect(await focusIs(p, '.disk[aria-checked="true"]')).toBe(true);
      await p.keyboard.press('ArrowLeft');
      await p.keyboard.press('Tab');
      expect(await focusIs(p, '.opt[aria-checked="true"]')).toBe(true);
      const methods = p.getByRole('radiogroup', { name: uiText('como-gravar') });
      await p.keyboard.press('End');
      expect(await methods.getByRole('radio', { checked: true }).textContent()).toContain(uiText('met-tres-nome'));
      await p.keyboard.press('ArrowDown'); // round to the first
      expect(await methods.getByRole('radio', { checked: true }).textContent()).toContain(uiText('met-aleatorio-nome'));
      expect(await drives.getByRole('radio', { checked: true }).textContent()).toContain('Dados');

      // The dialog takes the focus, keeps it, and Escape only closes it.
      await tabTo(p, '#comecar-espaco');
      await p.keyboard.press('Enter');
      const dialog = p.getByRole('dialog');
      await dialog.waitFor();
      expect(await dialog.getAttribute('aria-label')).toBe(await text(p, '.modal h2'));
      expect(await dialog.getAttribute('aria-describedby')).toBe(await p.locator('.modal .dialogo-tt p').getAttribute('id'));
      expect(await focusedNode(p)).toContain(`checkbox "${uiText('conf-entendi')}`);
      await p.keyboard.press('Space');
      for (let i = 0; i < 6; i++) {
        await p.keyboard.press('Tab');
        expect(await focusIs(p, '.modal *')).toBe(true);
      }
      await p.keyboard.press('Escape');
      await quiet(p);
      expect(await p.locator('.modal, .teste-topo').count()).toBe(0);
      expect(await focusIs(p, '#comecar-espaco')).toBe(true);

      // Opened again it asks again; confirmed, the running view's title takes the focus.
      await p.keyboard.press('Enter');
      await dialog.waitFor();
      await p.keyboard.press('Space');
      await tabTo(p, '.modal .btn-perigo');
      await p.keyboard.press('Enter');
      const bar = p.getByRole('progressbar');
      await bar.waitFor();
      const running = await text(p, '.screen h1');
      expect(await bar.getAttribute('aria-label')).toBe(running);
      expect(await focusedNode(p)).toBe(`- heading "${running}" [level=1]`);
      await clock.advance(400);
      await p.waitForFunction(() => Number(document.querySelector('[role="progressbar"]')?.getAttribute('aria-valuenow')) > 0);
      const now = Number(await bar.getAttribute('aria-valuenow'));
      expect([await bar.getAttribute('aria-valuemin'), await bar.getAttribute('aria-valuemax')]).toEqual(['0', '100']);
      expect(await bar.getAttribute('aria-valuetext')).toMatch(new RegExp(`^${now}% · .+ de .+`));
      expect(now).toBe(Number(await text(p, '.bigpct').then((t) => t?.replace('%', ''))));

      // Stopped: the result's title takes the focus and the outcome is read out.
      await tabTo(p, '.teste-topo .fim');
      await p.keyboard.press('Enter');
      await clock.release();
      await p.waitForSelector('.pronto-cab');
      expect(await focusIs(p, '.pronto-cab h1')).toBe(true);
      const outcome = `${await text(p, '.pronto-cab .eyebrow')}${uiText('dois-pontos')}${await text(p, '.pronto-cab h1')}`;
      expect(outcome.startsWith(uiText('interrompido'))).toBe(true);
      await expect.poll(() => liveRegion(p)).toBe(outcome);

      // The certificate panel: focus in its first field, round inside, Escape back to its button.
      await tabTo(p, '.pronto-cab ~ .acoes .btn-primary');
      await p.keyboard.press('Enter');
      await p.getByRole('dialog', { name: uiText('cert-painel-titulo') }).waitFor();
      expect(await focusIs(p, '.certifica #emp')).toBe(true);
      expect(await p.locator('.titlebar[inert], .body[inert]').count()).toBe(2);
      await p.keyboard.press('Shift+Tab');
      await p.keyboard.press('Shift+Tab');
      expect(await focusIs(p, '.certifica *')).toBe(true);
      await p.keyboard.press('Escape');
      await quiet(p);
      expect(await p.locator('.certifica, [inert]').count()).toBe(0);
      expect(await focusIs(p, '.pronto-cab ~ .acoes .btn-primary')).toBe(true);

      // Back to the drives: the button is gone, the screen's title has the focus.
      await p.keyboard.press('Tab');
      await p.keyboard.press('Enter');
      await p.waitForSelector('.disks');
      expect(await focusIs(p, '.screen h1')).toBe(true);
      expect(await text(p, '.screen h1')).toBe(uiText('esp-titulo'));
    }));

  it('whole disk: arrows move in the list and the read-back choice; Escape with the word typed erases nothing', () =>
    page.run('?tela=disco&admin', {}, async ({ page: p }) => {
      const list = p.getByRole('listbox', { name: uiText('discos') });
      await list.getByRole('option').first().waitFor();
      await tabTo(p, '.drow');
      expect(await p.locator('.drow[tabindex="0"]').count()).toBe(1);
      const first = await list.getByRole('option', { selected: true }).textContent();
      await p.keyboard.press('ArrowDown');
      const second = await list.getByRole('option', { selected: true }).textContent();
      expect(second).not.toBe(first);
      expect(await focusIs(p, '.drow[aria-selected="true"]')).toBe(true);
      expect(await text(p, '.dpanel h2')).toBe(await text(p, '.drow[aria-selected="true"] .fname'));
      await p.keyboard.press('ArrowUp');
      expect(await list.getByRole('option', { selected: true }).textContent()).toBe(first);

      const readBack = p.getByRole('radiogroup', { name: uiText('st-conferencia') });
      await tabTo(p, '.dpanel .options:not(.tres) .opt');
      await p.keyboard.press('ArrowRight');
      expect(await readBack.getByRole('radio', { checked: true }).textContent()).toContain(uiText('conf-completa'));

      await tabTo(p, '#comecar-disco');
      await p.keyboard.press('Enter');
      await p.getByRole('dialog').waitFor();
      expect(await focusIs(p, '#digite')).toBe(true);
      await p.keyboard.type('APAGAR');
      await p.keyboard.press('Escape');
      await quiet(p);
      expect(await p.locator('.modal, .teste-topo').count()).toBe(0);
      expect(await focusIs(p, '#comecar-disco')).toBe(true);

      // Typed and confirmed with Enter: the erase runs to its result; back, the title has the focus.
      await p.keyboard.press('Enter');
      await p.keyboard.type('apagar');
      await p.keyboard.press('Enter');
      await p.waitForSelector('.pronto-cab');
      expect(await focusIs(p, '.pronto-cab h1')).toBe(true);
      await tabTo(p, '.pronto-cab ~ .acoes .btn-outline');
      await p.keyboard.press('Enter');
      await p.waitForSelector('.drow');
      expect(await focusIs(p, '.screen h1')).toBe(true);
    }));
});

// Relative luminance and contrast ratio as WCAG 2 defines them.
type Rgb = [number, number, number];
const channel = (c: number) => {
  const s = c / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
};
const luminance = ([r, g, b]: Rgb) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
const contrast = (a: Rgb, b: Rgb) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x) as [number, number];
  return (hi + 0.05) / (lo + 0.05);
};

/**
 * The focused control's ring as drawn, and the colour it is drawn on: the backgrounds of the
 * ancestors of what draws it laid one over the other, as the browser paints them. A control
 * given as [control, wrapper] has its ring drawn by that wrapper around it.
 */
function ringOf(control: string | [string, string]) {
  const [sel, drawer] = typeof control === 'string' ? [control, null] : control;
  const el = document.querySelector<HTMLElement>(sel);
  if (!el) throw new Error(`no ${sel}`);
  el.focus();
  const drawn = drawer ? el.closest<HTMLElement>(drawer) : el;
  if (!drawn) throw new Error(`no ${drawer} around ${sel}`);
  const parse = (c: string) => (c.match(/[\d.]+/g) ?? []).map(Number);
  const layers: number[][] = [];
  for (let a = drawn.parentElement; a; a = a.parentElement) {
    const c = parse(getComputedStyle(a).backgroundColor);
    if ((c[3] ?? 1) > 0) layers.push(c);
    if ((c[3] ?? 1) === 1) break;
  }
  let under = [255, 255, 255];
  for (const [r = 0, g = 0, b = 0, alpha = 1] of layers.reverse()) {
    under = [r * alpha + under[0]! * (1 - alpha), g * alpha + under[1]! * (1 - alpha), b * alpha + under[2]! * (1 - alpha)];
  }
  const s = getComputedStyle(drawn);
  const ring = s.outlineStyle === 'solid' && parseFloat(s.outlineWidth) >= 2 ? parse(s.outlineColor) : null;
  return { visible: el.matches(':focus-visible'), ring, alpha: ring?.[3] ?? 1, under };
}

/** A part's colour and the colour beside it: `of` on its own background, the parent's. */
function pairOf([of, part]: [string, 'background' | 'inset']) {
  const el = document.querySelector<HTMLElement>(of);
  if (!el) throw new Error(`no ${of}`);
  const parse = (c: string) => (c.match(/[\d.]+/g) ?? []).map(Number).slice(0, 3);
  const s = getComputedStyle(el);
  const own = part === 'background' ? parse(s.backgroundColor) : parse(s.boxShadow.match(/rgba?\([^)]*\)/)?.[0] ?? '');
  let under: number[] = [];
  for (let a = el.parentElement; a && under.length === 0; a = a.parentElement) {
    const c = getComputedStyle(a).backgroundColor;
    if (!c.startsWith('rgba(0, 0, 0, 0)')) under = parse(c);
  }
  return { own, under };
}

describe.each(['light', 'dark'] as const)('in the %s theme', (colorScheme) => {
  const CONTROLS: Record<string, Array<string | [string, string]>> = {
    '?tela=espaco': [
      '#comecar-espaco', '.disk[aria-checked="true"]', '.disk[aria-checked="false"]', '.opt[aria-checked="true"]', '.toggle',
      '.nav-b.on', '.tb-btn', ['.tb-lang select', '.tb-lang'],
    ],
    '?tela=disco&admin': ['#comecar-disco', '.drow[aria-selected="true"]', '.dpanel .options:not(.tres) .opt', '.dpanel .consent', '.cab .btn-outline'],
    '?tela=disco&admin&confirmar': ['.modal .btn-ghost', '.modal .dialogo-x'],
  };

  it.each(Object.entries(CONTROLS))('%s: every control focused by the keyboard shows a ring of 3:1 against what it is drawn on', (query, controls) =>
    page.run(query, { colorScheme }, async ({ page: p }) => {
      await p.waitForSelector(controls[0] as string);
      await p.keyboard.press('Shift'); // the keyboard was used last: a focus from here on is shown
      for (const sel of controls) {
        const { visible, ring, alpha, under } = await p.evaluate(ringOf, sel);
        expect({ sel, visible, ring: ring !== null, alpha }).toEqual({ sel, visible: true, ring: true, alpha: 1 });
        expect(contrast(ring!.slice(0, 3) as Rgb, under as Rgb), String(sel)).toBeGreaterThanOrEqual(3);
      }
    }),
  );

  it('the switch, off and on, and the usage bar stand out 3:1 from their card, the knob from its track, and the bar fill from its track', () =>
    page.run('?tela=espaco', { colorScheme }, async ({ page: p }) => {
      await p.waitForSelector('.disk .cap i');
      expect(await p.locator('.toggle.on').count()).toBe(0);
      const check = async (pairs: Array<[string, [string, 'background' | 'inset']]>) => {
        for (const [name, pair] of pairs) {
          const { own, under } = await p.evaluate(pairOf, pair);
          expect(contrast(own as Rgb, under as Rgb), name).toBeGreaterThanOrEqual(3);
        }
      };
      await check([
        ['switch track', ['.toggle', 'background']],
        ['switch knob', ['.toggle i', 'background']],
        ['usage bar edge', ['.disk .cap', 'inset']],
        ['usage bar fill', ['.disk .cap i', 'background']],
      ]);
      await p.click('.toggle');
      await p.waitForSelector('.toggle.on:not([disabled])');
      // Colours are read once the switch's own transitions have ended.
      await p.waitForFunction(() => document.querySelector('.toggle')?.getAnimations({ subtree: true }).length === 0);
      await check([
        ['switch track on', ['.toggle.on', 'background']],
        ['switch knob on', ['.toggle.on i', 'background']],
      ]);
    }),
  );
});
