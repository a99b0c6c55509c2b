import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

const HANG = 300_000;

// The headless-browser tests run against the built page, one browser per file. They may
// import the page's text functions to word their expectations in each language.
export default defineConfig({
  resolve: {
    alias: { '@motor-locales': fileURLToPath(new URL('../apagamento/locales', import.meta.url)) },
  },
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    // Nothing in these tests waits on the wall clock: the preview's delays run on a clock the
    // tests drive, and every wait is for a state of the page. So these limits only end a test
    // that hangs; they are far above what a test takes with every core of the machine busy.
    testTimeout: HANG,
    hookTimeout: HANG,
    expect: { poll: { timeout: HANG } },
    fileParallelism: false,
  },
});
