// The five screens in rail order, and the components that fill the stage for each.
import type { ComponentType } from 'preact';
import type { IconName } from '../shared';

export type ScreenId = 'arquivos' | 'lixeira' | 'espaco' | 'disco' | 'vender';

export const SCREENS: ReadonlyArray<{ id: ScreenId; icon: IconName }> = [
  { id: 'arquivos', icon: 'paperDestroyer' },
  { id: 'lixeira', icon: 'rubbishBin' },
  { id: 'espaco', icon: 'eraser' },
  { id: 'disco', icon: 'hardDrive' },
  { id: 'vender', icon: 'laptop' },
];

export interface JobScreenCallbacks {
  onOcupado: (busy: boolean) => void;
  onCertificado: (trabalho: number) => void;
}

export interface FilesScreenProps extends JobScreenCallbacks {
  origem: 'arquivos' | 'lixeira';
  recebidos: string[];
  onRecebidos: () => void;
  onIr: (screen: ScreenId) => void;
}

export interface FreeSpaceScreenProps extends JobScreenCallbacks {
  admin: boolean;
}

export interface WholeDiskScreenProps extends JobScreenCallbacks {
  admin: boolean;
  onIr: (screen: ScreenId) => void;
}

export interface SellGuideProps {
  onIr: (screen: ScreenId) => void;
}

export interface CertificatePanelProps {
  trabalho: number;
  onFechar: () => void;
}

export interface ScreenComponents {
  FilesScreen: ComponentType<FilesScreenProps>;
  FreeSpaceScreen: ComponentType<FreeSpaceScreenProps>;
  WholeDiskScreen: ComponentType<WholeDiskScreenProps>;
  SellGuide: ComponentType<SellGuideProps>;
  CertificatePanel: ComponentType<CertificatePanelProps>;
}

/** A screen that is not built yet: the stage stays empty. */
function EmptyStage() {
  return <div class="screen active" />;
}

function NoPanel() {
  return null;
}

export const DEFAULT_SCREENS: ScreenComponents = {
  FilesScreen: EmptyStage,
  FreeSpaceScreen: EmptyStage,
  WholeDiskScreen: EmptyStage,
  SellGuide: EmptyStage,
  CertificatePanel: NoPanel,
};
