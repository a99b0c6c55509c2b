#!/usr/bin/env bash
# The page: installs its npm packages from the lock file, builds it into ui/dist, and runs its
# tests (Vitest, then the built page in headless Chromium). Exits non-zero when any step fails.
set -euo pipefail
cd "$(dirname "$0")/../ui"

npm ci --no-audit --no-fund
npm run build

status=0
echo "== page tests (Vitest) =="
npx vitest run || status=1
echo "== page in headless Chromium =="
npx vitest run --config vitest.browser.config.ts || status=1
exit $status
