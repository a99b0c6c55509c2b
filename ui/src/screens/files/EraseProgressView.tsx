// The running erase: percent, current file, time left, the bar and four figures.
import { uiDuration, uiNumber, uiSize, uiText } from '../../i18n';
import type { EraseMethod, FileProgress } from '../../bridge/types';
import { baseName, methodName, PathText, RunningTop, ScreenFrame, ScreenHead } from '../../shared';
import { progressFigures } from './planView';

export interface EraseProgressViewProps {
  progress: FileProgress | null;
  metodo: EraseMethod;
  conferir: boolean;
  titulo: string;
  onParar: () => void;
}

export function EraseProgressView({ progress: p, metodo, conferir, titulo, onParar }: EraseProgressViewProps) {
  const { percent, remaining } = progressFigures(p);
  const current = p && p.atual !== '' ? <PathText text={baseName(p.atual)} /> : uiText('comecando');
  let when = remaining === null ? uiText('calculando') : uiText('faltam', { tempo: uiDuration(remaining) });
  if (p && p.passagens > 1) when += ` · ${uiText('passagem-de', { n: p.passagem + 1, total: p.passagens })}`;
  const figures: Array<[string, string]> = [
    ['st-arquivos', p ? uiText('x-de-y', { x: uiNumber(p.arquivos_feitos), y: uiNumber(p.arquivos) }) : '–'],
    ['st-gravado', p ? uiSize(p.feitos) : '0'],
    ['st-tempo', uiDuration(p?.segundos ?? 0)],
    ['st-conferencia', uiText(conferir ? 'st-ligada' : 'st-desligada')],
  ];
  return (
    <ScreenFrame>
      <ScreenHead eyebrow={methodName(metodo)} titulo={titulo} lead={uiText('apagando-lead')} foco aviso />
      <RunningTop
        percent={percent}
        estado={current}
        detalhe={when}
        nome={titulo}
        valor={p ? uiText('x-de-y', { x: uiSize(p.feitos), y: uiSize(p.total) }) : uiText('comecando')}
        onParar={onParar}
      />
      <div class="stats">
        {figures.map(([label, shown]) => (
          <div key={label} class="stat">
            <div class="sk">{uiText(label)}</div>
            <div class="sv num">{shown}</div>
          </div>
        ))}
      </div>
    </ScreenFrame>
  );
}
