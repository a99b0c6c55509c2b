// The finished erase: what was overwritten, what failed, the certificate and what to do next.
import { uiCount, uiText } from '../../i18n';
import type { FilesAnswer, PlanAnswer } from '../../bridge/types';
import type { ScreenId } from '../../app/screens';
import { baseName, Icon, PathText, ResultActions, ResultHead, ScreenFrame } from '../../shared';
import { FAILURES_SHOWN, filesOutcome, filesResultTexts } from './planView';

export interface EraseResultViewProps {
  answer: FilesAnswer;
  /** The plan answer on screen now, which may be newer than the erased one. */
  lista: PlanAnswer | null;
  lixeira: boolean;
  onCertificado: (trabalho: number) => void;
  onMais: () => void;
  onIr: (screen: ScreenId) => void;
}

export function EraseResultView({ answer, lista, lixeira, onCertificado, onMais, onIr }: EraseResultViewProps) {
  const r = answer.resultado;
  const { eyebrow, titulo, lead } = filesResultTexts(r);
  const offerFreeSpace = lixeira || (lista !== null && (lista.plano.limpar_espaco_depois || lista.em_ssd.length > 0));
  return (
    <ScreenFrame>
      <ResultHead
        success={filesOutcome(r) === 'pronto'}
        eyebrow={eyebrow}
        titulo={titulo}
        lead={lead}
      />
      {r.falhas.length > 0 && (
        <div class="card bloco falhas" style={{ marginTop: '18px' }}>
          <b>{uiCount('pronto-falhas', r.falhas.length)}</b>
          <ul>
            {r.falhas.slice(0, FAILURES_SHOWN).map((f, i) => (
              <li key={i}>
                <b>
                  <PathText text={baseName(f.caminho)} />
                </b>
                {uiText('dois-pontos')}
                {f.motivo}
              </li>
            ))}
          </ul>
        </div>
      )}
      <ResultActions
        certificado={uiText('btn-certificado')}
        onCertificado={() => onCertificado(answer.trabalho)}
        icon="circularArrows"
        label={uiText(lixeira ? 'btn-lixeira-de-novo' : 'btn-apagar-mais')}
        onClick={onMais}
      />
      {offerFreeSpace && (
        <div class="card bloco depois" style={{ marginTop: '20px' }}>
          <b>{uiText('depois-titulo')}</b>
          <p class="small muted">{uiText('depois-texto')}</p>
          <div>
            <button type="button" class="btn btn-outline" onClick={() => onIr('espaco')}>
              <Icon icon="eraser" size={16} />
              {uiText('btn-limpar-espaco')}
            </button>
          </div>
        </div>
      )}
    </ScreenFrame>
  );
}
