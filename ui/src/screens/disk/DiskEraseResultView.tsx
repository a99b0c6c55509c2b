// The finished disk erase: what was written and read back, the preparation, the certificate.
import { uiDuration, uiNumber, uiSize, uiText } from '../../i18n';
import type { DiskAnswer, DiskInfo } from '../../bridge/types';
import { ErrorBox, Icon, ResultActions, ResultHead, ScreenFrame } from '../../shared';
import { diskSucceeded } from './diskView';

export interface DiskEraseResultViewProps {
  disk: DiskInfo;
  answer: DiskAnswer;
  onCertificado: (trabalho: number) => void;
  onVoltar: () => void;
}

export function DiskEraseResultView({ disk, answer, onCertificado, onVoltar }: DiskEraseResultViewProps) {
  const r = answer.resultado;
  const success = diskSucceeded(r);
  const eyebrow = success ? 'pronto' : r.cancelado ? 'disco-interrompido' : 'pronto-pendencias';
  const lead = [
    uiText('disco-pronto-gravados', { tamanho: uiSize(r.tamanho), n: r.passagens.length }),
    r.divergencias !== 0
      ? uiText('disco-pronto-divergiu', { tamanho: uiSize(r.conferidos), qtd: uiNumber(r.divergencias) })
      : uiText('disco-pronto-bateu', { tamanho: uiSize(r.conferidos) }),
    uiText('levou', { tempo: uiDuration(r.segundos) }),
    uiText(answer.preparado ? 'disco-pronto-preparado' : 'disco-pronto-sem-particoes'),
  ];
  return (
    <ScreenFrame>
      <ResultHead
        success={success}
        eyebrow={uiText(eyebrow)}
        titulo={uiText('disco-pronto-titulo', { modelo: disk.modelo })}
        lead={lead.join(' ')}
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
