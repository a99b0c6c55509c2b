// The finished wipe: what was written, whether the fill folder went, the certificate, back.
import { uiCount, uiDuration, uiIsolate, uiSize, uiText } from '../../i18n';
import type { FreeSpaceAnswer } from '../../bridge/types';
import { ErrorBox, Icon, ResultHead, ScreenFrame } from '../../shared';
import { leftoversText, wipeSucceeded } from './freeSpaceView';

export interface FreeSpaceResultViewProps {
  answer: FreeSpaceAnswer;
  onCertificado: (trabalho: number) => void;
  onVoltar: () => void;
}

export function FreeSpaceResultView({ answer, onCertificado, onVoltar }: FreeSpaceResultViewProps) {
  const r = answer.resultado;
  const success = wipeSucceeded(r);
  const eyebrow = success ? 'pronto' : r.cancelado ? 'interrompido' : 'parou-antes';
  const lead = [
    uiText('esp-pronto-texto', { tamanho: uiSize(r.coberto), pequenos: uiCount('un-arquivos-pequenos', r.pequenos) }),
    leftoversText(r),
    uiText('esp-intocados'),
    uiText('levou', { tempo: uiDuration(r.segundos) }),
  ];
  return (
    <ScreenFrame>
      <ResultHead
        success={success}
        eyebrow={uiText(eyebrow)}
        titulo={uiText('esp-pronto-titulo', { unidade: uiIsolate(r.unidade) })}
        lead={lead.filter((s) => s !== null).join(' ')}
      >
        {r.falha !== null && r.falha !== '' && <ErrorBox text={r.falha} />}
      </ResultHead>
      <div class="acoes" style={{ marginTop: '20px' }}>
        <button type="button" class="btn btn-primary" onClick={() => onCertificado(answer.trabalho)}>
          <Icon icon="documentLines" size={16} />
          {uiText('btn-certificado-curto')}
        </button>
        <button type="button" class="btn btn-outline" onClick={onVoltar}>
          <Icon icon="leftArrow" size={16} class="flip" />
          {uiText('btn-voltar-unidades')}
        </button>
      </div>
    </ScreenFrame>
  );
}
