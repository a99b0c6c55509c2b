// The finished wipe: what was written, whether the fill folder went, the certificate, back.
import { uiText } from '../../i18n';
import type { FreeSpaceAnswer } from '../../bridge/types';
import { ErrorBox, ResultActions, ResultHead, ScreenFrame } from '../../shared';
import { wipeOutcome, wipeTexts } from './freeSpaceView';

export interface FreeSpaceResultViewProps {
  answer: FreeSpaceAnswer;
  onCertificado: (trabalho: number) => void;
  onVoltar: () => void;
}

export function FreeSpaceResultView({ answer, onCertificado, onVoltar }: FreeSpaceResultViewProps) {
  const r = answer.resultado;
  const { eyebrow, titulo, lead } = wipeTexts(r);
  return (
    <ScreenFrame>
      <ResultHead
        success={wipeOutcome(r) === 'pronto'}
        eyebrow={eyebrow}
        titulo={titulo}
        lead={lead}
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
