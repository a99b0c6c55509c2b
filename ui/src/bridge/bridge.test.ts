import { afterEach, describe, expect, it, vi } from 'vitest';
import * as bridgeModule from './bridge';
import type { ShellBridge } from './global';

// The shell the bridge sees: each test in the shell puts its own here, and outside the shell
// there is none. The bridge is loaded once; loading it again per test costs seconds on a busy
// machine.
const present = vi.hoisted(() => ({ shell: undefined as ShellBridge | undefined }));
vi.mock('./global', () => ({
  get inShell() {
    return present.shell !== undefined;
  },
  shellBridge() {
    if (!present.shell) throw new Error('the application shell is not present');
    return present.shell;
  },
}));

/** Waits for what the page sets off without a fixed time: the limit only guards against a hang. */
const eventually = (check: () => void) => vi.waitFor(check, { timeout: 60_000, interval: 5 });

/** A scripted shell: records every call in order and lets the test settle each one. */
class FakeShell implements ShellBridge {
  log: string[] = [];
  handlers = new Map<number, { event: string; handler: (p: unknown) => void }>();
  answers = new Map<string, { resolve: (v: unknown) => void; reject: (e: unknown) => void }>();
  private nextId = 1;

  async listen(event: string, handler: (p: unknown) => void): Promise<number> {
    const id = this.nextId++;
    this.log.push(`listen ${event}`);
    await Promise.resolve(); // confirmed asynchronously, as the real shell does
    this.handlers.set(id, { event, handler });
    this.log.push(`confirmed ${event}`);
    return id;
  }

  async unlisten(id: number): Promise<void> {
    this.log.push(`unlisten ${this.handlers.get(id)?.event}`);
    this.handlers.delete(id);
  }

  invoke(command: string, args: Record<string, unknown>): Promise<unknown> {
    this.log.push(`invoke ${command} ${JSON.stringify(args)}`);
    return new Promise((resolve, reject) => this.answers.set(command, { resolve, reject }));
  }

  emit(event: string, payload: unknown): void {
    for (const h of this.handlers.values()) if (h.event === event) h.handler(payload);
  }

  settle(command: string, outcome: { ok: unknown } | { err: unknown }): void {
    const pending = this.answers.get(command);
    if (!pending) throw new Error(`${command} was not sent`);
    if ('ok' in outcome) pending.resolve(outcome.ok);
    else pending.reject(outcome.err);
  }
}

const tick = () => new Promise((r) => setTimeout(r, 0));
const sent = (shell: FakeShell, command: string) =>
  eventually(() => {
    if (!shell.answers.has(command)) throw new Error(`${command} not sent yet`);
  });

async function bridgeInShell() {
  const shell = new FakeShell();
  present.shell = shell;
  return { shell, bridge: bridgeModule };
}

afterEach(() => {
  present.shell = undefined;
});

const plan = { id: 7, plano: {} as never, em_ssd: [] };

describe('job wrappers inside the shell', () => {
  it('subscribe, wait for the confirmation, send, and remove after the answer', async () => {
    const { shell, bridge } = await bridgeInShell();
    const progress: unknown[] = [];
    const job = bridge.eraseFiles(plan, 'zeros', true, (p) => progress.push(p));
    await sent(shell, 'apagar');
    shell.emit('andamento', { feitos: 1 });
    shell.emit('andamento', { feitos: 2 });
    shell.settle('apagar', { ok: { trabalho: 8, resultado: {} } });
    await expect(job).resolves.toEqual({ trabalho: 8, resultado: {} });
    expect(shell.log).toEqual([
      'listen andamento',
      'confirmed andamento',
      'invoke apagar {"id":7,"metodo":"zeros","conferir":true}',
      'unlisten andamento',
    ]);
    expect(progress).toEqual([{ feitos: 1 }, { feitos: 2 }]);
  });

  it('remove the subscription on a rejection too, and a later job hears only its own events', async () => {
    const { shell, bridge } = await bridgeInShell();
    const first: unknown[] = [];
    const failed = bridge.eraseFiles(plan, 'aleatorio', false, (p) => first.push(p));
    await sent(shell, 'apagar');
    shell.settle('apagar', { err: { erro: 'lista_mudou' } });
    await expect(failed).rejects.toEqual({ erro: 'lista_mudou' });
    expect(shell.handlers.size).toBe(0);

    const second: unknown[] = [];
    shell.answers.clear();
    const again = bridge.eraseFiles(plan, 'aleatorio', false, (p) => second.push(p));
    await sent(shell, 'apagar');
    shell.emit('andamento', { feitos: 5 });
    shell.settle('apagar', { ok: { trabalho: 9 } });
    await again;
    expect(first).toEqual([]);
    expect(second).toEqual([{ feitos: 5 }]);
    expect(shell.log.filter((l) => l.startsWith('unlisten'))).toHaveLength(2);
  });

  it.each([
    [
      'wipe free space',
      'andamento_espaco',
      'limpar_espaco {"letra":"C:","metodo":"tres_passagens"}',
      (b: typeof bridgeModule) => b.wipeFreeSpace('C:', 'tres_passagens', () => undefined),
    ],
    [
      'erase disk',
      'andamento_disco',
      'apagar_disco {"numero":2,"id":"c3","metodo":"zeros","conferencia":"completa","prepararDepois":false}',
      (b: typeof bridgeModule) =>
        b.eraseDisk({ numero: 2, id: 'c3' } as never, 'zeros', 'completa', false, () => undefined),
    ],
  ])('%s follows the same order', async (_name, event, sentText, start) => {
    const commandOf = (t: string) => t.split(' ')[0] as string;
    const { shell, bridge } = await bridgeInShell();
    const job = start(bridge);
    await sent(shell, commandOf(sentText));
    shell.settle(commandOf(sentText), { err: 'gone' });
    await expect(job).rejects.toBe('gone');
    expect(shell.log).toEqual([`listen ${event}`, `confirmed ${event}`, `invoke ${sentText}`, `unlisten ${event}`]);
  });
});

describe('other operations inside the shell', () => {
  it('sends empty names as null and measures the time zone when called', async () => {
    const { shell, bridge } = await bridgeInShell();
    void bridge.certificate(3, '', '  ', 'Ana');
    const sent = JSON.parse(shell.log[0]?.replace('invoke certificado ', '') ?? '{}');
    expect(sent).toEqual({ trabalho: 3, empresa: null, tecnico: '  ', cliente: 'Ana', fusoMinutos: expect.any(Number) });
    expect(bridge.timeZoneMinutes({ getTimezoneOffset: () => 180 } as Date)).toBe(-180);
    expect(bridge.timeZoneMinutes({ getTimezoneOffset: () => -60 } as Date)).toBe(60);
  });

  it.each([
    [null, []],
    ['/a/b.txt', ['/a/b.txt']],
    [['/a', '/b'], ['/a', '/b']],
  ])('pickPaths turns a dialog answer of %j into %j', async (answer, paths) => {
    const { shell, bridge } = await bridgeInShell();
    const picked = bridge.pickPaths(false);
    await eventually(() => expect(shell.answers.has('dialog|open')).toBe(true));
    expect(shell.log[0]).toBe(
      'invoke dialog|open {"options":{"multiple":true,"directory":false,"title":"Escolha os arquivos que vão ser apagados"}}',
    );
    shell.settle('dialog|open', { ok: answer });
    await expect(picked).resolves.toEqual(paths);
  });

  it('watchIncomingPaths delivers drops and second-start paths until removed', async () => {
    const { shell, bridge } = await bridgeInShell();
    const seen: string[] = [];
    const remove = bridge.watchIncomingPaths(
      (paths) => seen.push(`paths ${paths.join(',')}`),
      (over) => seen.push(`hover ${over}`),
    );
    await eventually(() => expect(shell.handlers.size).toBe(5));
    shell.emit('drag-enter', { paths: ['/x'], position: { x: 0, y: 0 } });
    shell.emit('drag-over', { paths: [], position: { x: 1, y: 1 } });
    shell.emit('drag-drop', { paths: ['/a', '/b'], position: { x: 1, y: 1 } });
    shell.emit('drag-leave', { paths: [], position: { x: 0, y: 0 } });
    shell.emit('abrir', ['/c']);
    remove();
    await tick();
    shell.emit('abrir', ['/d']);
    expect(seen).toEqual(['hover true', 'hover true', 'hover false', 'paths /a,/b', 'hover false', 'paths /c']);
    expect(shell.handlers.size).toBe(0);
  });

  it('a remover called before the subscriptions stand still removes them all', async () => {
    const { shell, bridge } = await bridgeInShell();
    const remove = bridge.watchIncomingPaths(
      () => undefined,
      () => undefined,
    );
    remove();
    await eventually(() => expect(shell.log.filter((l) => l.startsWith('unlisten'))).toHaveLength(5));
    expect(shell.handlers.size).toBe(0);
  });

  it.each([
    ['minimizar', 'window|minimize'],
    ['maximizar', 'window|toggle_maximize'],
    ['fechar', 'window|close'],
  ] as const)('windowControl %s calls %s', async (action, operation) => {
    const { shell, bridge } = await bridgeInShell();
    void bridge.windowControl(action);
    await eventually(() => expect(shell.log).toEqual([`invoke ${operation} {}`]));
  });
});

describe('outside the shell', () => {
  it('no wrapper reaches for a shell, and watching and window control do nothing', async () => {
    const bridge = bridgeModule;
    expect(bridge.inShell).toBe(false);
    await expect(bridge.about()).resolves.toMatchObject({ versao: '0.1.1', windows: true });
    await expect(bridge.windowControl('fechar')).resolves.toBeUndefined();
    bridge.watchIncomingPaths(() => undefined, () => undefined)();
  });
});

describe('the command map', () => {
  it('refuses a wrong key or type when the page is compiled', async () => {
    const { invoke } = bridgeModule;
    const wrongCalls = () => {
      // @ts-expect-error the back end reads `caminhos`
      void invoke('planejar', { paths: [] });
      // @ts-expect-error a plan's id is a number
      void invoke('apagar', { id: '7', metodo: 'zeros', conferir: true });
      // @ts-expect-error the two multi-word keys are camel case
      void invoke('apagar_disco', { numero: 1, id: 'a', metodo: 'zeros', conferencia: 'completa', preparar_depois: true });
      // @ts-expect-error not a method the back end knows
      void invoke('limpar_espaco', { letra: 'C:', metodo: 'gutmann' });
    };
    expect(wrongCalls).toBeTypeOf('function'); // checked by the compiler, never run
  });
});

describe('commandErrorText', () => {
  it.each([
    [{ erro: 'lista_mudou' }, 'A lista mudou desde que foi mostrada. Confira de novo antes de apagar.'],
    [{ erro: 'precisa_admin' }, 'Para isso o Windows pede permissão de administrador. Reabra o Velmora como administrador.'],
    [{ erro: 'abrir', mensagem: 'disco cheio' }, 'O Windows não deixou continuar (disco cheio).'],
    [{ erro: 'interno', mensagem: 'pânico' }, 'Parou por um erro inesperado (pânico).'],
    ['o arquivo sumiu', 'o arquivo sumiu'],
    ['Command plugin:window|set_title not allowed by ACL', 'Command plugin:window|set_title not allowed by ACL'],
    [new Error('module failed to load'), 'module failed to load'],
    [null, 'null'],
    [{ erro: 'outro' }, '{"erro":"outro"}'],
  ])('%j reads %j', async (failure, text) => {
    const { commandErrorText } = bridgeModule;
    expect(commandErrorText(failure)).toBe(text);
  });
});
