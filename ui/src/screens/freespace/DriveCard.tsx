// One drive to choose: its name, file system and size, how full it is, and what kind it is.
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { uiIsolate, uiSize, uiText } from '../../i18n';
import type { VolumeInfo } from '../../bridge/types';
import { Icon, PathText, systemName } from '../../shared';
import { driveIcon, driveName, kindChip, middleCut, usedPercent } from './freeSpaceView';

export interface DriveCardProps {
  drive: VolumeInfo;
  selected: boolean;
  /** Only one card of the group is in the tab order; the arrows move between them. */
  tabIndex: 0 | -1;
  onEscolher: (letra: string) => void;
}

export function DriveCard({ drive, selected, tabIndex, onEscolher }: DriveCardProps) {
  const chip = kindChip(drive);
  const label = drive.rotulo === '' ? uiText('sem-nome') : drive.rotulo;
  return (
    <button
      type="button"
      class="disk"
      role="radio"
      aria-checked={selected ? 'true' : 'false'}
      tabIndex={tabIndex}
      onClick={() => onEscolher(drive.letra)}
    >
      <div class="disk-top">
        <div class="disk-ic">
          <Icon icon={driveIcon(drive)} size={20} />
        </div>
        {systemName() === 'Windows' ? (
          <div>
            <div class="disk-name" title={`${drive.letra} ${label}`}>
              <DriveLetter letra={drive.letra} /> <bdi>{label}</bdi>
            </div>
            <div class="disk-sub">
              {drive.sistema_de_arquivos} · {uiSize(drive.total)}
            </div>
          </div>
        ) : (
          // Linux: the name people know first, then the mount point whole (it wraps, never cut).
          <div>
            <div class="disk-name">
              <bdi>{driveName(drive)}</bdi>
            </div>
            <div class="disk-sub ponto">
              <PathText text={drive.letra} />
            </div>
            <div class="disk-sub">
              {drive.sistema_de_arquivos} · {uiSize(drive.total)}
            </div>
          </div>
        )}
        <span class="radio">
          <Icon icon="tick" size={12} />
        </span>
      </div>
      <div class="cap">
        <i style={{ width: `${usedPercent(drive)}%` }} />
      </div>
      <div class="disk-meta">
        <span>{uiText('livres', { tamanho: uiSize(drive.livre) })}</span>
        <span class="disk-tags">
          {drive.sistema && <span class="chip neutral">{systemName()}</span>}
          <span class={chip.cls}>{chip.text}</span>
        </span>
      </div>
    </button>
  );
}

/** One canvas measures every drive name: text drawn in an element's own font. */
let ruler: CanvasRenderingContext2D | null | undefined;

function measurer(el: Element): ((text: string) => number) | null {
  if (ruler === undefined) ruler = document.createElement('canvas').getContext('2d');
  if (!ruler) return null;
  const ctx = ruler;
  const cs = getComputedStyle(el);
  return (text) => {
    ctx.font = `${cs.fontStyle} ${cs.fontWeight} ${cs.fontSize} ${cs.fontFamily}`;
    return ctx.measureText(text).width;
  };
}

/**
 * A drive's letter or mount point. A long mount point is cut in its middle to the width of its
 * line, so both its start and the end that tells drives apart stay in sight; the line's hover
 * shows it whole. It is measured again when the card's width or the fonts change.
 */
function DriveLetter({ letra }: { letra: string }) {
  const ref = useRef<HTMLSpanElement>(null);
  const [shown, setShown] = useState(letra);
  useLayoutEffect(() => {
    const el = ref.current;
    const line = el?.parentElement;
    if (!el || !line) return;
    let live = true;
    const fit = () => {
      const measure = live && measurer(el);
      // A pixel to spare: the canvas rounds text a little differently from the page.
      if (measure) setShown(middleCut(letra, line.clientWidth - 1, measure));
    };
    fit();
    const watch = new ResizeObserver(fit);
    watch.observe(line);
    void document.fonts?.ready.then(fit);
    return () => {
      live = false;
      watch.disconnect();
    };
  }, [letra]);
  return (
    <span class="letra" ref={ref}>
      {uiIsolate(shown)}
    </span>
  );
}
