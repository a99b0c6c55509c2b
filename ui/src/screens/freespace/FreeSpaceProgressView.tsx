// The running wipe: percent of all passes, the current pass's figures and speed, and Stop.
import { uiIsolate, uiNumber, uiSize, uiText } from '../../i18n';
import type { SpaceProgress } from '../../bridge/types';
import { Icon, ScreenFrame, ScreenHead } from '../../shared';
import { wipePercent } from './freeSpaceView';

export interface FreeSpaceProgressViewProps {
  letra: string;
  progress: SpaceProgress | null;
  onParar: () => void;
}

export function FreeSpaceProgressView({ letra, progress: p, onParar }: FreeSpaceProgressViewProps) {
  const percent = wipePercent(p);
  let detail = '';
  if (p) {
    if (p.passagens > 1) detail = `${uiText('passagem-de', { n: p.passagem + 1, total: p.passagens })} · `;
    detail += uiIsolate(`${uiNumber(Math.round(p.velocidade))} MB/s`);
  }
  return (
    <ScreenFrame>
      <ScreenHead
        eyebrow={uiText('esp-de', { unidade: uiIsolate(letra) })}
        titulo={uiText('esp-gravando')}
        lead={uiText('esp-gravando-lead')}
      />
      <div class="teste-topo">
        <div class="bigpct num">
          {Math.floor(percent)}
          <small>%</small>
        </div>
        <div class="teste-estado">
          <b>{p ? uiText('x-de-y', { x: uiSize(p.gravados), y: uiSize(p.livre) }) : uiText('comecando')}</b>
          <span class="small muted">{detail}</span>
        </div>
        {/* Stays enabled: each press asks again, and nothing waits for the answer. */}
        <button type="button" class="btn btn-outline fim" onClick={onParar}>
          <Icon icon="square" size={16} />
          {uiText('parar')}
        </button>
      </div>
      <div class="bar" style={{ marginTop: '12px' }}>
        <i style={{ width: `${percent}%` }} />
      </div>
    </ScreenFrame>
  );
}
