// The chosen disk: what it is, why it cannot be erased, or how to erase it, and the start button.
import { uiDuration, uiNumber, uiSize, uiText } from '../../i18n';
import type { DiskInfo, EraseMethod, VerifyMode } from '../../bridge/types';
import type { ScreenId } from '../../app/screens';
import { ConsentCheck, ErrorBox, Icon, MethodChooser, rovingKeys, rovingTabIndex, uiList } from '../../shared';
import { blockReasonText, busText, diskEstimate, diskIcon, diskName, diskTypeText, isFlash } from './diskView';

export interface DiskChoices {
  metodo: EraseMethod;
  conferencia: VerifyMode;
  preparar: boolean;
}

export interface DiskDetailPanelProps {
  disk: DiskInfo | null;
  escolhas: DiskChoices;
  onEscolhas: (next: DiskChoices) => void;
  erro: string | null;
  onApagar: () => void;
  onIr: (screen: ScreenId) => void;
}

export function DiskDetailPanel(props: DiskDetailPanelProps) {
  const { disk, erro } = props;
  if (!disk) {
    // A failed first read or an empty list leaves nothing selected; its error shows here.
    return (
      <div class="card dpanel vazio">
        <Icon icon="hardDrive" size={28} />
        <p>{uiText('disco-escolha')}</p>
        {erro !== null && <ErrorBox text={erro} />}
      </div>
    );
  }
  let line = `${diskTypeText(disk.tipo)} · ${busText(disk.barramento)} · ${uiSize(disk.bytes)}`;
  if (disk.serie !== '') line += ` · ${uiText('disco-serie', { serie: disk.serie })}`;
  line += ` · ${disk.letras.length > 0 ? uiText('disco-unidades', { unidades: uiList(disk.letras, ', ') }) : uiText('disco-sem-unidades')}`;
  return (
    <div class="card dpanel">
      <div class="disco-cab">
        <div class="disk-ic">
          <Icon icon={diskIcon(disk)} size={22} />
        </div>
        <div>
          <h2 class="h2">
            <bdi>{diskName(disk)}</bdi>
          </h2>
          <p class="muted small" style={{ margin: 0 }}>
            {line}
          </p>
        </div>
      </div>
      {disk.bloqueio !== null ? (
        <div class="summary-box">
          <Icon icon="shieldTick" size={16} />
          <span>
            {blockReasonText(disk.bloqueio)}
            {disk.bloqueio === 'sistema' && (
              <>
                {' '}
                <button type="button" class="link" onClick={() => props.onIr('vender')}>
                  {uiText('ver-passo-a-passo')}
                </button>
              </>
            )}
          </span>
        </div>
      ) : (
        <ErasableControls {...props} disk={disk} />
      )}
      {erro !== null && <ErrorBox text={erro} />}
    </div>
  );
}

function ErasableControls({ disk, escolhas, onEscolhas, onApagar }: DiskDetailPanelProps & { disk: DiskInfo }) {
  const set = (change: Partial<DiskChoices>) => onEscolhas({ ...escolhas, ...change });
  return (
    <>
      {disk.letras.length > 0 && (
        <div class="advice">
          <Icon icon="warningTriangle" size={16} />
          <span>{uiText('disco-tudo-em', { unidades: uiList(disk.letras, ', ') })}</span>
        </div>
      )}
      {disk.ssd && (
        <div class="advice">
          <Icon icon="processorChip" size={16} />
          <span>{uiText(isFlash(disk) ? 'disco-reserva-flash' : 'disco-reserva-ssd')}</span>
        </div>
      )}
      <h3 class="h3" style={{ marginTop: '16px' }}>
        {uiText('como-gravar')}
      </h3>
      <MethodChooser valor={escolhas.metodo} onMudar={(metodo) => set({ metodo })} />
      <h3 class="h3" style={{ marginTop: '16px' }}>
        {uiText('st-conferencia')}
      </h3>
      <VerificationChooser valor={escolhas.conferencia} onMudar={(conferencia) => set({ conferencia })} />
      <ConsentCheck on={escolhas.preparar} onMudar={(preparar) => set({ preparar })}>
        <b>{uiText('preparar-titulo')}</b> {uiText('preparar-texto')}
      </ConsentCheck>
      <div class="acoes" style={{ marginTop: '18px' }}>
        <button id="comecar-disco" type="button" class="btn btn-perigo btn-lg" onClick={onApagar}>
          <Icon icon="paperDestroyer" size={16} />
          {uiText('disco-btn-apagar')}
        </button>
        <span class="muted small">
          {uiText('cerca-de', { tempo: uiDuration(diskEstimate(disk, escolhas.metodo, escolhas.conferencia)) })}
        </span>
      </div>
    </>
  );
}

const VERIFICATIONS: ReadonlyArray<{ valor: VerifyMode; nome: string; texto: () => string }> = [
  { valor: 'amostras', nome: 'conf-amostras', texto: () => uiText('conf-amostras-texto', { pontos: uiNumber(1000) }) },
  { valor: 'completa', nome: 'conf-completa', texto: () => uiText('conf-completa-texto') },
];

const MODES = VERIFICATIONS.map((v) => v.valor);

/** How much to read back: spread samples, or the whole disk. */
function VerificationChooser({ valor, onMudar }: { valor: VerifyMode; onMudar: (v: VerifyMode) => void }) {
  return (
    <div
      class="options"
      role="radiogroup"
      aria-label={uiText('st-conferencia')}
      onKeyDown={rovingKeys(MODES, valor, onMudar)}
    >
      {VERIFICATIONS.map((v) => (
        <button
          key={v.valor}
          type="button"
          class="opt"
          role="radio"
          aria-checked={v.valor === valor ? 'true' : 'false'}
          tabIndex={rovingTabIndex(MODES, valor, v.valor)}
          onClick={() => onMudar(v.valor)}
        >
          <span class="radio">
            <Icon icon="tick" size={12} />
          </span>
          <span class="opt-t">
            <b>{uiText(v.nome)}</b>
            <span>{v.texto()}</span>
          </span>
        </button>
      ))}
    </div>
  );
}
