// Unit tests word and check the texts of every language at once: all of them are in before
// any test runs, as the page has them once it has fetched each language's chunk.
import { LANGUAGES } from '../i18n/languages';
import { loadTexts } from '../i18n/texts';

await Promise.all(LANGUAGES.map((l) => loadTexts(l.code)));
