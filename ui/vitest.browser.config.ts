import { defineConfig } from 'vitest/config';

// The headless-browser tests run against the built page, one browser for the whole file.
export default defineConfig({
  test: {
    include: ['tests/browser/**/*.test.ts'],
    environment: 'node',
    testTimeout: 20_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
