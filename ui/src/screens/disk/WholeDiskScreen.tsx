// Whole disk: choose a physical disk, see why it may not be erased or how it will be, type the
// word, follow the writing and the read-back, read the result.
import { useEffect, useRef, useState } from 'preact/hooks';
import { uiSize, uiText } from '../../i18n';
import {
  cancel,
  commandErrorText,
  disks as readDisks,
  eraseDisk,
  relaunchAsAdmin,
  screenOptions,
} from '../../bridge/bridge';
import { pressStartLater } from '../autoStart';
import type { DiskAnswer, DiskInfo, DiskProgress } from '../../bridge/types';
import type { WholeDiskScreenProps } from '../../app/screens';
import { ConfirmDialog, headingRef, Icon, ScreenFrame, uiList } from '../../shared';
import { DiskDetailPanel, type DiskChoices } from './DiskDetailPanel';
import { DiskEraseProgressView } from './DiskEraseProgressView';
import { DiskEraseResultView } from './DiskEraseResultView';
import { DiskList } from './DiskList';
import { diskName, namedDisk, selectedAfterRead } from './diskView';

/** The disk a consent is given for, as it was listed when the dialog opened. */
interface Consented {
  numero: number;
  id: string;
}

const sameDisk = (a: Consented, b: DiskInfo | null) => b !== null && a.numero === b.numero && a.id === b.id;

export function WholeDiskScreen({ admin, onOcupado, onCertificado, onIr }: WholeDiskScreenProps) {
  const [options] = useState(screenOptions);
  const [disks, setDisks] = useState<DiskInfo[] | null>(null);
  const [selectedNumber, setSelectedNumber] = useState<number | null>(null);
  const [choices, setChoices] = useState<DiskChoices>({ metodo: 'aleatorio', conferencia: 'amostras', preparar: true });
  const [consent, setConsent] = useState<Consented | null>(null);
  const [erasing, setErasing] = useState<DiskInfo | null>(null);
  const [running, setRunning] = useState(false);
  const [progress, setProgress] = useState<DiskProgress | null>(null);
  const [eraseAnswer, setEraseAnswer] = useState<DiskAnswer | null>(null);
  const [error, setError] = useState<string | null>(null);
  const alive = useRef(true);
  // Answers arrive in any order; each applies the selection rule to the selection of its moment.
  const live = useRef({ selected: null as number | null, firstRead: true });
  const selected = disks?.find((d) => d.numero === selectedNumber) ?? null;

  const select = (numero: number | null) => {
    live.current.selected = numero;
    setSelectedNumber(numero);
  };

  const readList = () => {
    readDisks().then(
      (list) => {
        if (!alive.current) return;
        const next = selectedAfterRead(list, live.current.selected, namedDisk(options.disco));
        setDisks(list);
        select(next);
        firstReadSettled(list.find((d) => d.numero === next) ?? null, true);
      },
      (failure) => {
        if (!alive.current) return;
        setError(commandErrorText(failure));
        firstReadSettled(null, false);
      },
    );
  };

  // The preview's options act once, after the first read.
  const firstReadSettled = (disk: DiskInfo | null, answered: boolean) => {
    if (!live.current.firstRead) return;
    live.current.firstRead = false;
    if (options.confirmar && disk) setConsent({ numero: disk.numero, id: disk.id });
    if (options.apagar && answered) pressStartLater('comecar-disco', alive);
  };

  useEffect(() => {
    alive.current = true;
    readList();
    return () => {
      alive.current = false;
    };
  }, []);

  // A consent is for one disk: when a new list moves the selection to another disk, or gives
  // the selected number to a disk of another identity, the dialog closes.
  const consentHolds = consent !== null && sameDisk(consent, selected);
  useEffect(() => {
    if (consent !== null && !consentHolds) setConsent(null);
  }, [consent, consentHolds]);

  const pressStart = () => {
    if (!admin) {
      setError(commandErrorText({ erro: 'precisa_admin' }));
      return;
    }
    if (selected) setConsent({ numero: selected.numero, id: selected.id });
  };

  const startErase = () => {
    const disk = consent && sameDisk(consent, selected) ? selected : null;
    setConsent(null);
    if (!disk) return;
    setError(null);
    setProgress(null);
    setErasing(disk);
    setRunning(true);
    onOcupado(true);
    eraseDisk(disk, choices.metodo, choices.conferencia, choices.preparar, setProgress)
      .then(setEraseAnswer, (failure) => {
        setError(commandErrorText(failure));
        setErasing(null);
      })
      .finally(() => {
        setRunning(false);
        onOcupado(false);
      });
  };

  const backToDisks = () => {
    setEraseAnswer(null);
    setErasing(null);
    readList();
  };

  // The erase views follow the disk the erase was started for, whatever a late list says.
  if (erasing && eraseAnswer) {
    return <DiskEraseResultView disk={erasing} answer={eraseAnswer} onCertificado={onCertificado} onVoltar={backToDisks} />;
  }
  if (erasing && running) {
    return <DiskEraseProgressView disk={erasing} progress={progress} onParar={() => void cancel().catch(() => undefined)} />;
  }

  const dialog = consentHolds && selected && (
    <ConfirmDialog
      digitar
      titulo={uiText('disco-conf-titulo', { modelo: diskName(selected), tamanho: uiSize(selected.bytes) })}
      texto={
        selected.letras.length > 0
          ? uiText('disco-conf-texto-unidades', { unidades: uiList(selected.letras, ', ') })
          : uiText('disco-conf-texto')
      }
      botao={uiText('disco-conf-botao')}
      nota={uiText('disco-conf-nota')}
      alvo={`${selected.numero}\n${selected.id}`}
      onSim={startErase}
      onNao={() => setConsent(null)}
    />
  );

  return (
    <ScreenFrame wide camada={dialog}>
      <div class="cab">
        <div>
          <p class="eyebrow">{uiText('disco-eyebrow')}</p>
          <h1 class="h1" ref={headingRef} tabIndex={-1}>
            {uiText('disco-titulo')}
          </h1>
          <p class="lead">{uiText('disco-lead')}</p>
        </div>
        <button type="button" class="btn btn-outline" onClick={readList}>
          <Icon icon="circularArrows" size={16} />
          {uiText('disco-ler-de-novo')}
        </button>
      </div>
      {!admin && (
        <div class="advice">
          <Icon icon="shieldTick" size={16} />
          <span>
            {uiText('disco-admin')}{' '}
            <button type="button" class="link" onClick={() => void relaunchAsAdmin().catch(() => undefined)}>
              {uiText('reabrir-admin')}
            </button>
          </span>
        </div>
      )}
      <div class="dg">
        <DiskList disks={disks} selected={selectedNumber} onEscolher={select} />
        <DiskDetailPanel
          disk={selected}
          escolhas={choices}
          onEscolhas={setChoices}
          erro={error}
          onApagar={pressStart}
          onIr={onIr}
        />
      </div>
    </ScreenFrame>
  );
}
