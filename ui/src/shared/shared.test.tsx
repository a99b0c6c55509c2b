// @vitest-environment jsdom
import { act } from 'preact/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { storeLanguage } from '../i18n';
import { $, click, drag, root, show, type, useRoot } from '../testing/dom';
import { Announcer } from './announce';
import { ConfirmDialog, type ConfirmDialogProps } from './ConfirmDialog';
import { ConsentCheck, MethodChooser } from './controls';
import { ResultHead, RunningTop } from './JobViews';
import { METHOD_TABLE, methodName } from './methods';
import { ModalCard } from './ModalCard';
import { ScreenHead } from './ScreenFrame';
import { baseName, parentPath, setPathStyle, uiList } from './paths';

useRoot(() => {
  storeLanguage('pt-BR', false);
  setPathStyle(true);
});

const key = (el: Element, k: string) => {
  const e = new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true });
  act(() => void el.dispatchEvent(e));
  return e;
};

describe('paths on Windows', () => {
  it.each([
    ['C:\\Users\\ana\\extrato.pdf', 'extrato.pdf', 'C:\\Users\\ana'],
    ['C:\\Users\\ana\\Documents\\', 'Documents', 'C:\\Users\\ana\\Documents'],
    ['C:\\', 'C:', 'C:'],
    ['extrato.pdf', 'extrato.pdf', ''],
    ['C:/Users/ana/a.txt', 'a.txt', 'C:\\Users\\ana'],
    ['\\\\', '\\\\', '\\'],
  ])('%s: base %s, parent %s', (path, base, parent) => {
    expect(baseName(path)).toBe(base);
    expect(parentPath(path)).toBe(parent);
  });
});

describe('paths on Linux', () => {
  it.each([
    ['/home/ana/extrato.pdf', 'extrato.pdf', '/home/ana'],
    ['/home/ana/fotos/', 'fotos', '/home/ana/fotos'],
    ['/extrato.pdf', 'extrato.pdf', '/'],
    ['/home/ana/a\\b.txt', 'a\\b.txt', '/home/ana'],
    ['/', '/', '/'],
  ])('%s: base %s, parent %s', (path, base, parent) => {
    setPathStyle(false);
    expect(baseName(path)).toBe(base);
    expect(parentPath(path)).toBe(parent);
  });
});

describe('uiList and methodName', () => {
  it('joins with a blank by default and isolates only in Arabic', () => {
    expect(uiList(['C:', 'D:'])).toBe('C: D:');
    storeLanguage('ar', false);
    expect(uiList(['C:', 'D:'], ', ')).toBe('\u2066C:, D:\u2069');
  });

  it.each([
    ['tres_passagens', '3 passagens'],
    ['zeros', '1 passagem com zeros'],
    ['qualquer', '1 passagem aleatória'],
  ])('%s is named %s', (metodo, name) => {
    expect(methodName(metodo)).toBe(name);
  });
});

describe('ConsentCheck and MethodChooser', () => {
  it('toggles on click, Space and Enter, and keeps Space from scrolling', () => {
    const onMudar = vi.fn();
    show(<ConsentCheck on={false} onMudar={onMudar}>x</ConsentCheck>);
    const box = $('.consent');
    click(box);
    expect(key(box, ' ').defaultPrevented).toBe(true);
    key(box, 'Enter');
    expect(key(box, 'a').defaultPrevented).toBe(false);
    expect(onMudar.mock.calls).toEqual([[true], [true], [true]]);
  });

  it('checks exactly the chosen method, none for a value outside the table', () => {
    const onMudar = vi.fn();
    const checked = () => [...root.querySelectorAll('.opt')].map((b) => b.getAttribute('aria-checked'));
    show(<MethodChooser valor="zeros" onMudar={onMudar} />);
    expect(checked()).toEqual(['false', 'true', 'false']);
    click(root.querySelectorAll('.opt')[1] as Element);
    expect(onMudar).toHaveBeenCalledWith('zeros');
    show(<MethodChooser valor="outro" onMudar={onMudar} />);
    expect(checked()).toEqual(['false', 'false', 'false']);
  });
});

const props = (over: Partial<ConfirmDialogProps> = {}): ConfirmDialogProps => ({
  titulo: 'Apagar?',
  texto: 'Não tem volta.',
  botao: 'Apagar o disco',
  onSim: vi.fn(),
  onNao: vi.fn(),
  ...over,
});

describe('ConfirmDialog', () => {
  const confirmButton = () => $<HTMLButtonElement>('.btn-perigo');

  it.each([
    ['APAGAR', true],
    ['apagar', true],
    ['  ApAgAr  ', true],
    ['APAGAR.', false],
    ['APA GAR', false],
    ['', false],
  ])('typed %j confirms: %s', (typed, ok) => {
    const p = props({ digitar: true });
    show(<ConfirmDialog {...p} />);
    const input = $<HTMLInputElement>('#digite');
    expect(document.activeElement).toBe(input);
    type(input, typed);
    expect(confirmButton().disabled).toBe(!ok);
    key(input, 'Enter');
    key(input, 'Enter');
    expect(p.onSim).toHaveBeenCalledTimes(ok ? 2 : 0);
  });

  it('needs the tick, loses it again when unticked, and cancels only from the backdrop itself', () => {
    const p = props();
    show(<ConfirmDialog {...p} />);
    expect(confirmButton().disabled).toBe(true);
    click($('.consent'));
    expect(confirmButton().disabled).toBe(false);
    click($('.consent'));
    expect(confirmButton().disabled).toBe(true);
    click($('.dialogo-corpo'));
    expect(p.onNao).not.toHaveBeenCalled();
    click($('.modal'));
    expect(p.onNao).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['press and release on the backdrop', '.modal', '.modal', 1],
    ['press in the card, release on the backdrop', '.consent', '.modal', 0],
    ['press on the backdrop, release in the card', '.modal', '.consent', 0],
  ])('%s: cancels %i times, and the tick stays', (_, from, to, cancels) => {
    const p = props();
    show(<ConfirmDialog {...p} />);
    click($('.consent'));
    drag($(from), $(to));
    expect(p.onNao).toHaveBeenCalledTimes(cancels);
    expect($('.consent').getAttribute('aria-checked')).toBe('true');
  });

  it('gives back the target it opened with, and closes when the target changes under it', () => {
    const p = props({ alvo: 7 });
    show(<ConfirmDialog {...p} />);
    click($('.consent'));
    click(confirmButton());
    expect(p.onSim).toHaveBeenCalledWith(7);

    show(<ConfirmDialog {...p} alvo={8} />);
    expect(p.onNao).toHaveBeenCalledTimes(1);
    expect(confirmButton().disabled).toBe(true);
    click(confirmButton());
    expect(p.onSim).toHaveBeenCalledTimes(1);
  });
});

describe('dialog keyboard', () => {
  const tab = (shift = false) => {
    const e = new KeyboardEvent('keydown', { key: 'Tab', shiftKey: shift, bubbles: true, cancelable: true });
    act(() => void (document.activeElement ?? document.body).dispatchEvent(e));
  };

  /** A screen with the button that opens the dialog and the dialog beside its content. */
  function Screen({ open, p }: { open: boolean; p: ConfirmDialogProps }) {
    return (
      <section>
        <div class="scroll">
          <button id="abre">abrir</button>
        </div>
        {open && <ConfirmDialog {...p} />}
      </section>
    );
  }

  it.each([
    ['tick box', false, '.consent'],
    ['typed word', true, '#digite'],
  ])('%s: focus goes in, goes round inside, Escape only cancels, focus goes back to the opener', (_, digitar, first) => {
    const p = props({ digitar });
    show(<Screen open={false} p={p} />);
    $<HTMLButtonElement>('#abre').focus();
    show(<Screen open p={p} />);
    expect(document.activeElement).toBe($(first));
    expect($('.scroll').hasAttribute('inert')).toBe(true);

    // Round at both ends: the close cross is first, the confirm button (disabled) is skipped.
    if (digitar) type($<HTMLInputElement>('#digite'), 'APAGAR');
    const cancelButton = $<HTMLButtonElement>('.btn-ghost');
    const last = digitar ? $<HTMLButtonElement>('.btn-perigo') : cancelButton;
    last.focus();
    tab();
    expect(document.activeElement).toBe($('.dialogo-x'));
    tab(true);
    expect(document.activeElement).toBe(last);

    // Escape from anywhere in the dialog, the typed word matching: cancel, never confirm.
    const e = key($(first), 'Escape');
    expect(e.defaultPrevented).toBe(true);
    expect(p.onNao).toHaveBeenCalledTimes(1);
    expect(p.onSim).not.toHaveBeenCalled();

    show(<Screen open={false} p={p} />);
    expect(document.activeElement).toBe($('#abre'));
    expect($('.scroll').hasAttribute('inert')).toBe(false);
  });

  it('leaves Escape to a text being composed', () => {
    const p = props({ digitar: true });
    show(<ConfirmDialog {...p} />);
    act(() => void $('#digite').dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', isComposing: true, bubbles: true })));
    expect(p.onNao).not.toHaveBeenCalled();
  });

  it('answers with the dialog on top only', () => {
    const below = vi.fn();
    const above = vi.fn();
    const card = (id: string, onFechar: () => void) => (
      <ModalCard kind="confirma" titulo={id} texto="" icon="cross" onFechar={onFechar} corpo={<input id={id} />} rodape={null} acoes={null} />
    );
    show(
      <>
        <div>{card('a', below)}</div>
        <div>{card('b', above)}</div>
      </>,
    );
    key($('#b'), 'Escape');
    expect([below.mock.calls.length, above.mock.calls.length]).toEqual([0, 1]);
  });
});

describe('radio groups by the arrow keys', () => {
  const tiles = () => [...root.querySelectorAll<HTMLElement>('.opt')];
  const state = () => tiles().map((b) => `${b.getAttribute('aria-checked')}/${b.tabIndex}`);

  it.each([
    // from, key, reading direction, chosen
    ['aleatorio', 'ArrowRight', 'ltr', 'zeros'],
    ['aleatorio', 'ArrowDown', 'ltr', 'zeros'],
    ['aleatorio', 'ArrowLeft', 'ltr', 'tres_passagens'],
    ['tres_passagens', 'ArrowRight', 'ltr', 'aleatorio'],
    ['zeros', 'ArrowUp', 'ltr', 'aleatorio'],
    ['aleatorio', 'ArrowLeft', 'rtl', 'zeros'],
    ['zeros', 'ArrowRight', 'rtl', 'aleatorio'],
    ['zeros', 'Home', 'ltr', 'aleatorio'],
    ['zeros', 'End', 'ltr', 'tres_passagens'],
    ['outro', 'ArrowDown', 'ltr', 'zeros'], // from the first tile, the one Tab reaches
  ])('%s, %s (%s): chooses %s and takes the focus there', (from, k, dir, to) => {
    let valor = from;
    const onMudar = vi.fn((m: string) => (valor = m));
    root.setAttribute('dir', dir);
    show(<MethodChooser valor={valor} onMudar={onMudar} />);
    const start = tiles().find((b) => b.tabIndex === 0) as HTMLElement;
    start.focus();
    const e = key(start, k);
    expect(e.defaultPrevented).toBe(true);
    expect(onMudar.mock.calls).toEqual([[to]]);
    show(<MethodChooser valor={valor} onMudar={onMudar} />);
    expect(document.activeElement).toBe(tiles()[METHOD_TABLE.findIndex((m) => m.metodo === to)]);
  });

  it('puts only the chosen tile in the tab order, the first when none is chosen, and lets other keys pass', () => {
    const onMudar = vi.fn();
    show(<MethodChooser valor="zeros" onMudar={onMudar} />);
    expect(state()).toEqual(['false/-1', 'true/0', 'false/-1']);
    show(<MethodChooser valor="outro" onMudar={onMudar} />);
    expect(state()).toEqual(['false/0', 'false/-1', 'false/-1']);
    expect(key(tiles()[0] as Element, 'a').defaultPrevented).toBe(false);
    expect(key(tiles()[0] as Element, 'ArrowDown').defaultPrevented).toBe(true);
    const withCtrl = new KeyboardEvent('keydown', { key: 'ArrowDown', ctrlKey: true, bubbles: true, cancelable: true });
    act(() => void tiles()[0]?.dispatchEvent(withCtrl));
    expect(onMudar).toHaveBeenCalledTimes(1);
  });
});

describe('views that replace each other', () => {
  it('a result takes the focus on its title and reads its outcome out once, again for a new result', () => {
    const result = (n: number) => (
      <>
        <Announcer />
        <ResultHead key={n} success={false} eyebrow="Interrompido" titulo="Parou no meio" lead="..." />
      </>
    );
    show(result(1));
    expect(document.activeElement).toBe($('h1'));
    const region = $('[aria-live="polite"]');
    expect(region.getAttribute('role')).toBe('status');
    expect(region.textContent).toBe('Interrompido: Parou no meio');
    const first = region.firstElementChild;
    show(result(2));
    expect(region.textContent).toBe('Interrompido: Parou no meio');
    expect(region.firstElementChild).not.toBe(first);
  });

  it('a running view shows its bar as a progress bar with its values, and its title takes the focus', () => {
    show(
      <>
        <ScreenHead eyebrow="e" titulo="Apagando" foco />
        <RunningTop percent={42.7} estado="a.txt" detalhe="" nome="Apagando" valor="1 GB de 2 GB" onParar={vi.fn()} />
      </>,
    );
    expect(document.activeElement).toBe($('h1'));
    const bar = $('[role="progressbar"]');
    expect(
      ['aria-label', 'aria-valuemin', 'aria-valuemax', 'aria-valuenow', 'aria-valuetext'].map((a) => bar.getAttribute(a)),
    ).toEqual(['Apagando', '0', '100', '42', '42% · 1 GB de 2 GB']);
  });
});
