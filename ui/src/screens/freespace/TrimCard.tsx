// The road for an SSD or flash drive: ask the system to retrim it; filling stays a secondary link.
import { uiIsolate, uiText } from '../../i18n';
import type { VolumeInfo } from '../../bridge/types';
import { Icon, Spinner, useRevealed } from '../../shared';

/** Where the retrim of the drive on screen stands. */
export type TrimState = 'nada' | 'indo' | 'ok';

export interface TrimCardProps {
  drive: VolumeInfo;
  admin: boolean;
  estado: TrimState;
  onTrim: () => void;
  onReabrir: () => void;
  onEncher: () => void;
}

export function TrimCard({ drive, admin, estado, onTrim, onReabrir, onEncher }: TrimCardProps) {
  const unidade = uiIsolate(drive.letra);
  const summary = useRevealed(estado);
  const texto = uiText('esp-ssd-texto') + (drive.removivel ? ` ${uiText('esp-flash-texto')}` : '');
  return (
    <div class="card bloco" style={{ marginTop: '18px' }}>
      <b>{uiText(drive.removivel ? 'esp-flash-titulo' : 'esp-ssd-titulo', { unidade })}</b>
      <p class="small muted" style={{ margin: 0 }}>
        {texto}
      </p>
      <div class="acoes">
        <button type="button" class="btn btn-primary" disabled={estado === 'indo'} onClick={onTrim}>
          {estado === 'indo' ? <Spinner /> : <Icon icon="processorChip" size={16} />}
          {uiText('esp-trim')}
        </button>
        {!admin && (
          <button type="button" class="btn btn-outline" onClick={onReabrir}>
            <Icon icon="shieldTick" size={16} />
            {uiText('reabrir-admin')}
          </button>
        )}
        <button type="button" class="link" onClick={onEncher}>
          {uiText('esp-encher-mesmo-assim')}
        </button>
      </div>
      {estado === 'ok' && (
        <div class="summary-box" ref={summary}>
          <Icon icon="circleTick" size={16} />
          <span>{uiText('esp-trim-ok', { unidade })}</span>
        </div>
      )}
    </div>
  );
}
