// The finished disk erase: what was written and read back, the preparation, the certificate.
import { uiText } from '../../i18n';
import type { DiskAnswer, DiskInfo } from '../../bridge/types';
import { ErrorBox, Icon, ResultActions, ResultHead, ScreenFrame } from '../../shared';
import { diskResultTexts, diskSucceeded } from './diskView';

export interface DiskEraseResultViewProps {
  disk: DiskInfo;
  answer: DiskAnswer;
  onCertificado: (trabalho: number) => void;
  onVoltar: () => void;
}

export function DiskEraseResultView({ disk, answer, onCertificado, onVoltar }: DiskEraseResultViewProps) {
  const r = answer.resultado;
  const { eyebrow, titulo, lead } = diskResultTexts(disk, answer);
  return (
    <ScreenFrame>
      <ResultHead
        success={diskSucceeded(r)}
        eyebrow={eyebrow}
        titulo={titulo}
        lead={lead}
      />
      {r.posicoes_com_erro.length > 0 && <ErrorBox text={uiText('disco-setores-ruins')} />}
      {answer.erro_ao_preparar !== null && answer.erro_ao_preparar !== '' && (
        <div class="advice">
          <Icon icon="information" size={16} />
          <span>{uiText('disco-nao-preparou', { erro: answer.erro_ao_preparar })}</span>
        </div>
      )}
      <ResultActions
        certificado={uiText('btn-certificado')}
        onCertificado={() => onCertificado(answer.trabalho)}
        icon="leftArrow"
        label={uiText('btn-voltar-discos')}
        onClick={onVoltar}
        flip
      />
    </ScreenFrame>
  );
}
