export * from './languages';
export { loadTexts } from './texts';
export { uiText, uiCount, currentPlatform, storePlatform, type Platform, type TextArgs } from './store';
export { uiNumber, uiSize, uiDuration, uiIsolate } from './format';
