// Free space: choose a drive, fill and release its free space, or retrim an SSD or flash drive.
import { useEffect, useRef, useState } from 'preact/hooks';
import { uiDuration, uiIsolate, uiSize, uiText } from '../../i18n';
import {
  cancel,
  commandErrorText,
  drives as readDrives,
  relaunchAsAdmin,
  retrim,
  screenOptions,
  wipeFreeSpace,
} from '../../bridge/bridge';
import { pressStartLater } from '../autoStart';
import type { EraseMethod, FreeSpaceAnswer, SpaceProgress, VolumeInfo } from '../../bridge/types';
import type { FreeSpaceScreenProps } from '../../app/screens';
import {
  ConfirmDialog,
  ErrorBox,
  Icon,
  MethodChooser,
  rovingKeys,
  rovingTabIndex,
  ScreenFrame,
  ScreenHead,
  Spinner,
  TextWithPath,
} from '../../shared';
import { DriveCard } from './DriveCard';
import { defaultLetter, estimateSeconds } from './freeSpaceView';
import { FreeSpaceProgressView } from './FreeSpaceProgressView';
import { FreeSpaceResultView } from './FreeSpaceResultView';
import { TrimCard, type TrimState } from './TrimCard';

/** The retrim in flight or done, and the drive it was asked for. */
interface Trim {
  estado: TrimState;
  letra: string | null;
}
const NO_TRIM: Trim = { estado: 'nada', letra: null };

const isNeedsAdmin = (failure: unknown) =>
  typeof failure === 'object' && failure !== null && (failure as { erro?: unknown }).erro === 'precisa_admin';

export function FreeSpaceScreen({ admin, onOcupado, onCertificado }: FreeSpaceScreenProps) {
  const [options] = useState(screenOptions);
  const [drives, setDrives] = useState<VolumeInfo[] | null>(null);
  const [letter, setLetter] = useState<string | null>(null);
  const [method, setMethod] = useState<EraseMethod>('aleatorio');
  const [running, setRunning] = useState(false);
  const [progress, setProgress] = useState<SpaceProgress | null>(null);
  const [wipeAnswer, setWipeAnswer] = useState<FreeSpaceAnswer | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [trim, setTrim] = useState<Trim>(NO_TRIM);
  const [confirmOpen, setConfirmOpen] = useState(false);
  // The wipe was refused for want of administrator rights: the relaunch goes beside the error.
  const [needsAdmin, setNeedsAdmin] = useState(false);
  const alive = useRef(true);
  const selected = drives?.find((d) => d.letra === letter) ?? null;

  useEffect(() => {
    alive.current = true;
    readDrives().then(
      (answer) => {
        if (!alive.current) return;
        setDrives(answer);
        setLetter(defaultLetter(answer, options.unidade));
        // The preview's automatic start presses the button once, if the chosen drive shows it.
        if (options.apagar) pressStartLater('comecar-espaco', alive);
      },
      (failure) => alive.current && setError(commandErrorText(failure)),
    );
    return () => {
      alive.current = false;
    };
  }, []);

  const choose = (letra: string) => {
    setLetter(letra);
    setTrim(NO_TRIM);
  };

  const startWipe = () => {
    if (!selected) return;
    setConfirmOpen(false);
    setError(null);
    setNeedsAdmin(false);
    setProgress(null);
    setRunning(true);
    onOcupado(true);
    wipeFreeSpace(selected.letra, method, setProgress)
      .then(setWipeAnswer, (failure) => {
        setError(commandErrorText(failure));
        setNeedsAdmin(isNeedsAdmin(failure));
      })
      .finally(() => {
        setRunning(false);
        onOcupado(false);
      });
  };

  // The answer belongs to the drive the retrim was asked for: another drive chosen since is
  // never shown as retrimmed, and a late answer does not stop another drive's spinner.
  const startRetrim = () => {
    if (!selected) return;
    const letra = selected.letra;
    setError(null);
    setNeedsAdmin(false);
    setTrim({ estado: 'indo', letra });
    retrim(letra).then(
      () => {
        if (!alive.current) return;
        setTrim((t) => (t.estado === 'indo' && t.letra !== letra ? t : { estado: 'ok', letra }));
      },
      (failure) => {
        if (!alive.current) return;
        setTrim((t) => (t.letra === letra && t.estado === 'indo' ? NO_TRIM : t));
        setError(commandErrorText(failure));
      },
    );
  };

  if (running || wipeAnswer) {
    if (wipeAnswer) {
      return <FreeSpaceResultView answer={wipeAnswer} onCertificado={onCertificado} onVoltar={() => setWipeAnswer(null)} />;
    }
    return (
      <FreeSpaceProgressView
        letra={selected?.letra ?? ''}
        progress={progress}
        onParar={() => void cancel().catch(() => undefined)}
      />
    );
  }

  const unidade = selected ? uiIsolate(selected.letra) : '';
  const dialog = confirmOpen && selected && (
    <ConfirmDialog
      titulo={uiText('esp-conf-titulo', { unidade })}
      texto={uiText('esp-conf-texto')}
      botao={uiText('btn-limpar-espaco')}
      nota={uiText('esp-conf-nota')}
      onSim={startWipe}
      onNao={() => setConfirmOpen(false)}
    />
  );
  const trimState: TrimState = selected && trim.letra === selected.letra ? trim.estado : 'nada';
  const letters = drives?.map((d) => d.letra) ?? [];

  return (
    <ScreenFrame camada={dialog}>
      <ScreenHead eyebrow={uiText('esp-eyebrow')} titulo={uiText('esp-titulo')} lead={uiText('esp-lead')} />
      {drives === null && (
        <div class="vazio lendo">
          <Spinner size={20} />
        </div>
      )}
      {drives !== null && (
        <div class="disks" role="radiogroup" aria-label={uiText('unidades')} onKeyDown={rovingKeys(letters, letter, choose)}>
          {drives.map((d) => (
            <DriveCard
              key={d.letra}
              drive={d}
              selected={d.letra === letter}
              tabIndex={rovingTabIndex(letters, letter, d.letra)}
              onEscolher={choose}
            />
          ))}
        </div>
      )}
      {selected?.ssd === true && (
        <TrimCard
          drive={selected}
          admin={admin}
          estado={trimState}
          onTrim={startRetrim}
          onReabrir={() => void relaunchAsAdmin().catch(() => undefined)}
          onEncher={() => setConfirmOpen(true)}
        />
      )}
      {selected && selected.ssd !== true && (
        <>
          <h2 class="h3" style={{ marginTop: '22px' }}>
            {uiText('como-gravar')}
          </h2>
          <MethodChooser valor={method} onMudar={setMethod} />
          {selected.sistema && (
            <div class="advice">
              <Icon icon="information" size={16} />
              <span>{uiText('esp-unidade-windows')}</span>
            </div>
          )}
          <div class="acoes" style={{ marginTop: '18px' }}>
            {/* The mount point is shown whole: the label wraps where a long one does not fit. */}
            <button
              id="comecar-espaco"
              type="button"
              class="btn btn-primary btn-lg quebra"
              onClick={() => setConfirmOpen(true)}
            >
              <Icon icon="eraser" size={16} />
              <TextWithPath id="esp-btn-limpar" arg="unidade" path={selected.letra} />
            </button>
            <span class="muted small">
              {uiText('livres', { tamanho: uiSize(selected.livre) })}
              {selected.livre > 0 &&
                ` · ${uiText('esp-estimativa', { tempo: uiDuration(estimateSeconds(selected.livre, method)) })}`}
            </span>
          </div>
        </>
      )}
      {error !== null && (
        <ErrorBox text={error}>
          {needsAdmin && !admin && (
            <button type="button" class="link" onClick={() => void relaunchAsAdmin().catch(() => undefined)}>
              {uiText('reabrir-admin')}
            </button>
          )}
        </ErrorBox>
      )}
    </ScreenFrame>
  );
}
