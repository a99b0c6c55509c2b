import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// The headless-browser tests run against the built page, one browser per file. They may
// import the page's text functions to word their expectations in each language.
export default defineConfig({
  resolve: {
    alias: { '@motor-locales': fileURLToPath(new URL('../apagamento/locales', import.meta.url)) },
  },
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    testTimeout: 45_000, // a loaded machine runs the concurrent screen tests slowly
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
