// The running wipe: percent of all passes, the current pass's figures and speed, and Stop.
import { uiIsolate, uiNumber, uiSize, uiText } from '../../i18n';
import type { SpaceProgress } from '../../bridge/types';
import { RunningTop, ScreenFrame, ScreenHead, TextWithPath } from '../../shared';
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
    detail += uiIsolate(`${uiNumber(Math.round(p.velocidade))}\u00a0MB/s`);
  }
  const titulo = uiText('esp-gravando');
  const estado = p ? uiText('x-de-y', { x: uiSize(p.gravados), y: uiSize(p.livre) }) : uiText('comecando');
  return (
    <ScreenFrame>
      <ScreenHead
        eyebrow={<TextWithPath id="esp-de" arg="unidade" path={uiIsolate(letra)} />}
        titulo={titulo}
        lead={uiText('esp-gravando-lead')}
        foco
        aviso
      />
      <RunningTop
        percent={percent}
        estado={estado}
        detalhe={detail}
        nome={titulo}
        valor={estado}
        onParar={onParar}
      />
    </ScreenFrame>
  );
}
