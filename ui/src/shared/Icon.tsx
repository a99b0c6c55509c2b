// Every icon of the page: outline drawings on a 24-unit grid, 2-unit stroke in the text colour.
import type { JSX } from 'preact';
import {
  ArrowLeft,
  BadgeCheck,
  Check,
  CircleAlert,
  CircleCheck,
  Cpu,
  Eraser,
  File,
  FileText,
  Folder,
  FolderOpen,
  FolderPlus,
  HardDrive,
  Info,
  Languages,
  Laptop,
  Loader,
  Moon,
  MousePointerClick,
  RefreshCw,
  ShieldAlert,
  ShieldCheck,
  Shredder,
  Square,
  Sun,
  Trash2,
  TriangleAlert,
  Usb,
  X,
} from 'lucide-preact';

/** Icons by what they show. */
const ICONS = {
  leftArrow: ArrowLeft,
  rosetteTick: BadgeCheck,
  tick: Check,
  circleExclamation: CircleAlert,
  circleTick: CircleCheck,
  processorChip: Cpu,
  eraser: Eraser,
  documentLines: FileText,
  file: File,
  folder: Folder,
  openFolder: FolderOpen,
  folderPlus: FolderPlus,
  hardDrive: HardDrive,
  information: Info,
  languages: Languages,
  laptop: Laptop,
  loadingWheel: Loader,
  moon: Moon,
  mouseClick: MousePointerClick,
  circularArrows: RefreshCw,
  shieldExclamation: ShieldAlert,
  shieldTick: ShieldCheck,
  paperDestroyer: Shredder,
  square: Square,
  sun: Sun,
  rubbishBin: Trash2,
  warningTriangle: TriangleAlert,
  usbPlug: Usb,
  cross: X,
} as const;

export type IconName = keyof typeof ICONS;

export interface IconProps {
  icon: IconName;
  size?: number;
  style?: JSX.CSSProperties;
  /** Only `flip`, for arrows that mirror in right-to-left text. */
  class?: string;
}

export function Icon({ icon, size = 16, style, class: extra }: IconProps) {
  const Drawing = ICONS[icon];
  return (
    <Drawing
      size={size}
      strokeWidth={2}
      class={extra ? `ic ${extra}` : 'ic'}
      style={style}
      aria-hidden="true"
    />
  );
}

/** The loading wheel, turning once a second. */
export function Spinner({ size = 16 }: { size?: number }) {
  return <Icon icon="loadingWheel" size={size} style={{ animation: 'spin 1s linear infinite' }} />;
}
