// Files and folders, or the Recycle Bin: gather, see the plan, choose, confirm, follow, read.
import { useEffect, useRef, useState } from 'preact/hooks';
import { uiCount, uiSize, uiText } from '../../i18n';
import {
  cancel,
  commandErrorText,
  eraseFiles,
  pickPaths,
  plan,
  recycleBin,
  samplePaths,
  screenOptions,
  watchIncomingPaths,
} from '../../bridge/bridge';
import type { EraseMethod, FileProgress, FilesAnswer, PlanAnswer } from '../../bridge/types';
import type { FilesScreenProps } from '../../app/screens';
import { ConfirmDialog, type ConfirmTarget, ErrorBox, methodName, ScreenFrame, ScreenHead, Spinner } from '../../shared';
import { DropZone, PromiseCards } from './Choosing';
import { EraseProgressView } from './EraseProgressView';
import { EraseResultView } from './EraseResultView';
import { PlanCard } from './PlanCard';
import { addedTo } from './planView';

type View = 'escolher' | 'apagando' | 'pronto';

export function FilesScreen(props: FilesScreenProps) {
  const { origem, recebidos, onRecebidos, onOcupado, onCertificado, onIr } = props;
  const bin = origem === 'lixeira';
  const [options] = useState(screenOptions);
  const [list, setListState] = useState<string[]>([]);
  const [planAnswer, setPlanState] = useState<PlanAnswer | null>(null);
  const [planning, setPlanning] = useState(false);
  const [method, setMethod] = useState<EraseMethod>('aleatorio');
  const [verify, setVerify] = useState(true);
  const [confirmOpening, setConfirmOpening] = useState(0); // 0: closed; else which opening
  const [view, setView] = useState<View>('escolher');
  const [progress, setProgress] = useState<FileProgress | null>(null);
  const [eraseAnswer, setEraseAnswer] = useState<FilesAnswer | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [over, setOver] = useState(false);

  // Callbacks from subscriptions and answers read the latest values through these.
  const live = useRef({ list: [] as string[], plan: null as PlanAnswer | null, method, verify });
  live.current.method = method;
  live.current.verify = verify;
  const alive = useRef(true);
  const latestRequest = useRef(0);
  const openings = useRef(0);
  const autoErase = useRef(options.apagar);

  const setList = (next: string[]) => {
    live.current.list = next;
    setListState(next);
  };
  const setPlan = (next: PlanAnswer | null) => {
    live.current.plan = next;
    setPlanState(next);
  };
  const openConfirm = () => setConfirmOpening(++openings.current);
  const closeConfirm = () => setConfirmOpening(0);

  /** Forgets every request in flight: only a later request's answer will be shown. */
  const dropPending = () => {
    latestRequest.current += 1;
    setPlanning(false);
  };

  const planArrived = (answer: PlanAnswer) => {
    setPlan(answer);
    if (autoErase.current) {
      autoErase.current = false;
      startErase(answer);
    } else if (options.confirmar) {
      openConfirm();
    }
  };

  // Requests are numbered and only the latest one's outcome counts: an older, slower answer
  // would otherwise show, and offer to erase, a plan holding paths the user has taken out.
  const updatePlan = (next: readonly string[]) => {
    setError(null);
    dropPending();
    if (!bin && next.length === 0) {
      setPlan(null);
      return;
    }
    const mine = latestRequest.current;
    setPlanning(true);
    (bin ? recycleBin() : plan([...next])).then(
      (answer) => {
        if (!alive.current || mine !== latestRequest.current) return;
        setPlanning(false);
        planArrived(answer);
      },
      (failure) => {
        if (!alive.current || mine !== latestRequest.current) return;
        setPlanning(false);
        setError(commandErrorText(failure));
      },
    );
  };

  const addPaths = (paths: readonly string[]) => {
    const next = addedTo(live.current.list, paths);
    setList(next);
    updatePlan(next);
  };

  // A drop or a second start changes the list under an open confirmation: close it, so a
  // consent given while looking at one list is never taken for another.
  const addIncoming = (paths: readonly string[]) => {
    closeConfirm();
    addPaths(paths);
  };

  const removePath = (path: string) => {
    const next = live.current.list.filter((p) => p !== path);
    setList(next);
    updatePlan(next);
  };

  const clearList = () => {
    dropPending();
    setList([]);
    setPlan(null);
  };

  function startErase(answer: PlanAnswer) {
    closeConfirm();
    setError(null);
    setProgress(null);
    setView('apagando');
    onOcupado(true);
    eraseFiles(answer, live.current.method, live.current.verify, setProgress)
      .then(
        (result) => {
          setEraseAnswer(result);
          setView('pronto');
        },
        (failure) => {
          setError(commandErrorText(failure));
          setView('escolher');
        },
      )
      .finally(() => onOcupado(false));
  }

  /** The dialog hands back the plan number it was opened for; only that plan is erased. */
  const confirmed = (target: ConfirmTarget | undefined) => {
    const current = live.current.plan;
    if (current && current.id === target) startErase(current);
    else closeConfirm();
  };

  const eraseMore = () => {
    setEraseAnswer(null);
    setView('escolher');
    setList([]);
    setPlan(null);
    dropPending();
    if (bin) updatePlan([]);
  };

  useEffect(() => {
    alive.current = true;
    if (bin) {
      updatePlan([]);
      return () => {
        alive.current = false;
      };
    }
    const remove = watchIncomingPaths(addIncoming, setOver);
    return () => {
      alive.current = false;
      remove();
    };
  }, []);

  useEffect(() => {
    if (recebidos.length === 0) return;
    addPaths(recebidos);
    onRecebidos();
  }, [recebidos]);

  if (view === 'apagando') {
    return (
      <EraseProgressView
        progress={progress}
        metodo={method}
        conferir={verify}
        titulo={uiText(bin ? 'apagando-lixeira' : 'apagando-titulo')}
        onParar={() => void cancel().catch(() => undefined)}
      />
    );
  }
  if (view === 'pronto' && eraseAnswer) {
    return (
      <EraseResultView
        answer={eraseAnswer}
        lista={planAnswer}
        lixeira={bin}
        onCertificado={onCertificado}
        onMais={eraseMore}
        onIr={onIr}
      />
    );
  }

  const sample = bin ? null : samplePaths();
  const pick = (folder: boolean) => {
    pickPaths(folder).then(addPaths, () => undefined);
  };
  const dialog = confirmOpening > 0 && planAnswer && (
    <ConfirmDialog
      key={confirmOpening}
      titulo={confirmTitle(bin, planAnswer)}
      texto={uiText(verify ? 'conf-arquivos-texto-conferido' : 'conf-arquivos-texto', { metodo: methodName(method) })}
      botao={uiText(bin ? 'btn-esvaziar' : 'btn-apagar')}
      alvo={planAnswer.id}
      onSim={confirmed}
      onNao={closeConfirm}
    />
  );
  return (
    <ScreenFrame camada={dialog}>
      <ScreenHead
        eyebrow={uiText(bin ? 'lix-eyebrow' : 'arq-eyebrow')}
        titulo={uiText(bin ? 'lix-titulo' : 'arq-titulo')}
        lead={uiText(bin ? 'lix-lead' : 'arq-lead')}
      />
      {!bin && <DropZone over={over} onPick={pick} onSample={sample ? () => addIncoming(sample) : undefined} />}
      {planning && (
        <div class="vazio lendo">
          <Spinner size={20} />
          <p>{uiText(bin ? 'lendo-lixeira' : 'montando-lista')}</p>
        </div>
      )}
      {!planning && planAnswer && (
        <PlanCard
          lixeira={bin}
          answer={planAnswer}
          lista={list}
          metodo={method}
          onMetodo={setMethod}
          conferir={verify}
          onConferir={setVerify}
          onTirar={removePath}
          onLimpar={clearList}
          onApagar={openConfirm}
        />
      )}
      {!bin && !planning && !planAnswer && <PromiseCards />}
      {error !== null && <ErrorBox text={error} />}
    </ScreenFrame>
  );
}

function confirmTitle(bin: boolean, answer: PlanAnswer): string {
  const count = answer.plano.itens.length;
  if (bin) return uiText('conf-lixeira-titulo', { itens: uiCount('un-itens', count) });
  return uiText('conf-arquivos-titulo', { arquivos: uiCount('un-arquivos', count), tamanho: uiSize(answer.plano.bytes) });
}
