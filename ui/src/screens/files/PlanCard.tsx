// The plan the back end built: counts, one row per chosen path, refusals found inside folders,
// and, when there is something to erase, the advice, the method, the read-back and the button.
import { uiCount, uiSize, uiText } from '../../i18n';
import type { EraseMethod, PlanAnswer } from '../../bridge/types';
import { baseName, ConsentCheck, Icon, MethodChooser, parentPath, PathText, uiList } from '../../shared';
import { countsLine, mayKeepCopies, pathRow, planIsEmpty, REFUSED_SHOWN, refusalText, refusedInside } from './planView';

export interface PlanCardProps {
  lixeira: boolean;
  answer: PlanAnswer;
  /** The chosen list; empty for the bin. */
  lista: readonly string[];
  metodo: EraseMethod;
  onMetodo: (m: EraseMethod) => void;
  conferir: boolean;
  onConferir: (on: boolean) => void;
  onTirar: (path: string) => void;
  onLimpar: () => void;
  onApagar: () => void;
}

export function PlanCard(props: PlanCardProps) {
  const { lixeira, answer, lista } = props;
  const plano = answer.plano;
  const empty = planIsEmpty(plano);
  const heading = empty
    ? uiText(lixeira ? 'lista-lixeira-vazia' : 'lista-nada')
    : `${uiCount('un-arquivos', plano.itens.length)} · ${uiSize(plano.bytes)}`;
  const inside = refusedInside(plano, lixeira ? null : lista);
  return (
    <>
      <div class="card lista-res">
        <div class="lr-h">
          <div class="ftype perigo">
            <Icon icon={lixeira ? 'rubbishBin' : 'paperDestroyer'} size={18} />
          </div>
          <div>
            <b class="h3">{heading}</b>
            <div class="fsub">{lixeira ? uiText('lista-lixeira-sub') : countsLine(plano)}</div>
          </div>
          {!lixeira && (
            <div class="end">
              <button type="button" class="btn btn-ghost" onClick={props.onLimpar}>
                <Icon icon="cross" size={16} />
                {uiText('lista-limpar')}
              </button>
            </div>
          )}
        </div>
        {!lixeira && lista.length > 0 && (
          <div class="flist">
            {lista.map((path) => (
              <PathRowView key={path} path={path} answer={answer} onTirar={props.onTirar} />
            ))}
          </div>
        )}
        {inside.length > 0 && (
          <details class="det-recusa">
            <summary>{uiCount('lista-recusados-dentro', inside.length)}</summary>
            <ul>
              {inside.slice(0, REFUSED_SHOWN).map((r, i) => (
                <li key={i}>
                  <b>
                    <PathText text={baseName(r.caminho)} />
                  </b>
                  {uiText('dois-pontos')}
                  {refusalText(r.motivo)}
                </li>
              ))}
            </ul>
          </details>
        )}
      </div>
      {!empty && <EraseOptions {...props} />}
    </>
  );
}

function PathRowView({ path, answer, onTirar }: { path: string; answer: PlanAnswer; onTirar: (p: string) => void }) {
  const row = pathRow(path, answer.plano);
  const icon = row.refusal ? 'shieldTick' : row.folder ? 'folder' : 'file';
  return (
    <div class={row.refusal ? 'frow recusado' : 'frow'}>
      <div class="ftype">
        <Icon icon={icon} size={17} />
      </div>
      <div>
        <div class="fname">
          <PathText text={baseName(path)} />
        </div>
        {row.refusal ? (
          <div class="fsub warn">{refusalText(row.refusal.motivo)}</div>
        ) : (
          <div class="fsub">
            {row.folder && `${uiCount('un-arquivos', row.count)} · `}
            {uiSize(row.bytes)}
            {' · '}
            <PathText text={parentPath(path)} />
          </div>
        )}
        {!row.refusal && row.incertos > 0 && <div class="fsub incerto">{uiCount('lista-incertos', row.incertos)}</div>}
      </div>
      <button type="button" class="xbtn" aria-label={uiText('lista-tirar')} title={uiText('lista-tirar')} onClick={() => onTirar(path)}>
        <Icon icon="cross" size={14} />
      </button>
    </div>
  );
}

function EraseOptions(props: PlanCardProps) {
  const { answer, lixeira } = props;
  const drives = answer.em_ssd;
  return (
    <>
      {drives.length > 0 && (
        <div class="advice">
          <Icon icon="processorChip" size={16} />
          <span>
            <b>{uiText('ssd-titulo', { n: drives.length, unidades: uiList(drives, ', ') })}</b> {uiText('ssd-texto')}
          </span>
        </div>
      )}
      {mayKeepCopies(answer.plano) && (
        <div class="advice">
          <Icon icon="information" size={16} />
          <span>{uiText('aviso-compactados')}</span>
        </div>
      )}
      <h2 class="h3" style={{ marginTop: '22px' }}>
        {uiText('como-gravar')}
      </h2>
      <MethodChooser valor={props.metodo} onMudar={props.onMetodo} />
      <ConsentCheck on={props.conferir} onMudar={props.onConferir}>
        <b>{uiText('conferir-titulo')}</b> {uiText('conferir-texto')}
      </ConsentCheck>
      <div class="acoes" style={{ marginTop: '18px' }}>
        <button type="button" class="btn btn-perigo btn-lg" onClick={props.onApagar}>
          <Icon icon="paperDestroyer" size={18} />
          {uiText(lixeira ? 'btn-esvaziar' : 'btn-apagar')}
        </button>
        <span class="small muted">{uiText('sem-desfazer')}</span>
      </div>
    </>
  );
}
