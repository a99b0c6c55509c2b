import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

export default defineConfig({
  // Relative addresses: the shell serves the files under its own origin.
  base: './',
  esbuild: { jsx: 'automatic', jsxImportSource: 'preact' },
  resolve: {
    alias: {
      // The engine's own message texts, taken byte for byte from its source folder.
      '@motor-locales': here('../apagamento/locales'),
    },
  },
  server: { fs: { allow: [here('..')] } },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // Fonts and the logo stay files of their own: the style sheet names them and the
    // web view fetches a font subset only when a character needs it.
    assetsInlineLimit: 0,
    target: 'es2022',
    reportCompressedSize: false,
  },
  test: {
    include: ['src/**/*.test.{ts,tsx}'],
    environment: 'node',
    setupFiles: ['src/testing/allTexts.ts'],
    // No unit test waits on the wall clock (the preview's delays run on fake timers), so the
    // limit only ends a test that hangs, also with every core of the machine busy.
    testTimeout: 60_000,
  },
});
