export * from './languages';
export { uiText, uiCount, type TextArgs } from './store';
export { uiNumber, uiSize, uiDuration, uiIsolate } from './format';
