export { Icon, Spinner, type IconName } from './Icon';
export { PathText, TextWithPath, ConsentCheck, MethodChooser, ErrorBox, useRevealed } from './controls';
export { ConfirmDialog, typedConfirms, CONFIRM_WORD, type ConfirmTarget } from './ConfirmDialog';
export { ModalCard } from './ModalCard';
export { METHOD_TABLE, methodName } from './methods';
export { baseName, parentPath, uiList, setPathStyle, pathSeparator, systemName } from './paths';
export { ScreenFrame, ScreenHead } from './ScreenFrame';
export { RunningTop, ResultHead, ResultActions } from './JobViews';
export type { Outcome } from './outcome';
