// The finished wipe: what was written, whether the fill folder went, the certificate, back.
import { uiCount, uiDuration, uiIsolate, uiSize, uiText } from '../../i18n';
import type { FreeSpaceAnswer } from '../../bridge/types';
import { ErrorBox, ResultActions, ResultHead, ScreenFrame } from '../../shared';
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
      <ResultActions
        certificado={uiText('btn-certificado-curto')}
        onCertificado={() => onCertificado(answer.trabalho)}
        icon="leftArrow"
        label={uiText('btn-voltar-unidades')}
        onClick={onVoltar}
        flip
      />
    </ScreenFrame>
  );
}
