// @vitest-environment jsdom
import { act } from 'preact/test-utils';
import { describe, expect, it, vi } from 'vitest';
import { storeLanguage } from '../i18n';
import { $, click, drag, root, show, type, useRoot } from '../testing/dom';
import { ConfirmDialog, type ConfirmDialogProps } from './ConfirmDialog';
import { ConsentCheck, MethodChooser } from './controls';
import { methodName } from './methods';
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

describe('ConfirmDialog', () => {
  const props = (over: Partial<ConfirmDialogProps> = {}): ConfirmDialogProps => ({
    titulo: 'Apagar?',
    texto: 'Não tem volta.',
    botao: 'Apagar o disco',
    onSim: vi.fn(),
    onNao: vi.fn(),
    ...over,
  });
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
