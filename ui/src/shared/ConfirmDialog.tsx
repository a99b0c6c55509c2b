// The one confirmation every erase passes through: a tick box, or the typed word APAGAR.
import { useEffect, useRef, useState } from 'preact/hooks';
import { uiText } from '../i18n';
import { ConsentCheck } from './controls';
import { Icon } from './Icon';
import { ModalCard } from './ModalCard';

/** The word is the same in every language; the typed text is compared with it. */
export const CONFIRM_WORD = 'APAGAR';

export function typedConfirms(typed: string): boolean {
  return typed.trim().toUpperCase() === CONFIRM_WORD;
}

/** What the consent is given for: a plan's id, or a disk's number and id. */
export type ConfirmTarget = string | number;

export interface ConfirmDialogProps {
  titulo: string;
  texto: string;
  botao: string;
  digitar?: boolean;
  nota?: string;
  /**
   * The thing being confirmed, captured when the dialog opens. If the caller's target changes
   * while the dialog is open, the dialog closes: a consent given for one plan or disk is
   * never sent for another.
   */
  alvo?: ConfirmTarget;
  /** Gets the target captured at opening. */
  onSim: (alvo: ConfirmTarget | undefined) => void;
  onNao: () => void;
}

export function ConfirmDialog(props: ConfirmDialogProps) {
  const { titulo, texto, botao, digitar = false, nota, alvo, onSim, onNao } = props;
  const [ticked, setTicked] = useState(false);
  const [typed, setTyped] = useState('');
  const captured = useRef(alvo);
  const targetMoved = alvo !== captured.current;
  const confirmed = !targetMoved && (digitar ? typedConfirms(typed) : ticked);

  useEffect(() => {
    if (targetMoved) onNao();
  }, [targetMoved]);

  const confirm = () => {
    if (confirmed) onSim(captured.current);
  };

  const corpo = digitar ? (
    <>
      <label class="campo-l" for="digite">
        {uiText('conf-digite')}
      </label>
      <input
        id="digite"
        class="campo-in"
        value={typed}
        autoComplete="off"
        spellcheck={false}
        onInput={(e) => setTyped((e.currentTarget as HTMLInputElement).value)}
        onKeyDown={(e) => e.key === 'Enter' && confirm()}
      />
    </>
  ) : (
    <ConsentCheck on={ticked} onMudar={setTicked}>
      <b>{uiText('conf-entendi')}</b> {uiText('conf-copiei')}
    </ConsentCheck>
  );

  return (
    <ModalCard
      kind="confirma"
      titulo={titulo}
      texto={texto}
      icon="warningTriangle"
      perigo
      onFechar={onNao}
      corpo={corpo}
      rodape={
        <div class="guarantee">
          <Icon icon="shieldTick" size={14} />
          <span>{nota ?? uiText('conf-nota')}</span>
        </div>
      }
      acoes={
        <>
          <button type="button" class="btn btn-ghost" onClick={onNao}>
            {uiText('cancelar')}
          </button>
          <button type="button" class="btn btn-perigo" disabled={!confirmed} onClick={confirm}>
            <Icon icon="paperDestroyer" size={16} />
            {botao}
          </button>
        </>
      }
    />
  );
}
