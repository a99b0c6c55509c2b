// The running disk erase: writing pass by pass, then reading back; percent, figures and Stop.
import { uiDuration, uiIsolate, uiNumber, uiSize, uiText } from '../../i18n';
import type { DiskInfo, DiskProgress } from '../../bridge/types';
import { RunningTop, ScreenFrame, ScreenHead } from '../../shared';
import { diskName, diskPercent, diskRemaining } from './diskView';

export interface DiskEraseProgressViewProps {
  disk: DiskInfo;
  progress: DiskProgress | null;
  onParar: () => void;
}

export function DiskEraseProgressView({ disk, progress: p, onParar }: DiskEraseProgressViewProps) {
  const percent = diskPercent(p);
  const remaining = diskRemaining(p);
  let eyebrow = uiText(p?.fase === 'conferindo' ? 'disco-conferindo' : 'disco-gravando');
  if (p && p.fase === 'gravando' && p.passagens > 1) {
    eyebrow += ` · ${uiText('passagem-de', { n: p.passagem + 1, total: p.passagens })}`;
  }
  let detail = '';
  if (p) {
    detail = uiIsolate(`${uiNumber(Math.round(p.velocidade))}\u00a0MB/s`);
    if (remaining !== null) detail += ` · ${uiText('faltam', { tempo: uiDuration(remaining) })}`;
  }
  const figures: Array<[string, string, boolean]> = [
    ['st-disco', uiSize(disk.bytes), false],
    ['st-passagem', p ? uiText('x-de-y', { x: uiNumber(p.passagem + 1), y: uiNumber(p.passagens) }) : '–', false],
    ['st-tempo', uiDuration(p?.segundos ?? 0), false],
    ['st-erros', p ? uiNumber(p.erros) : '0', (p?.erros ?? 0) !== 0],
  ];
  const titulo = uiText('disco-apagando', { modelo: diskName(disk) });
  const estado = p ? uiText('x-de-y', { x: uiSize(p.feitos), y: uiSize(p.total) }) : uiText('disco-travando');
  return (
    <ScreenFrame>
      <ScreenHead eyebrow={eyebrow} titulo={titulo} lead={uiText('disco-apagando-lead')} foco aviso />
      <RunningTop
        percent={percent}
        estado={estado}
        detalhe={detail}
        nome={titulo}
        valor={p ? `${eyebrow} · ${estado}` : estado}
        onParar={onParar}
      />
      <div class="stats">
        {figures.map(([label, shown, danger]) => (
          <div key={label} class="stat">
            <div class="sk">{uiText(label)}</div>
            <div class={danger ? 'sv num danger' : 'sv num'}>{shown}</div>
          </div>
        ))}
      </div>
    </ScreenFrame>
  );
}
