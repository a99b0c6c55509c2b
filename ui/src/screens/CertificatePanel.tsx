// Issues the erase certificate of a finished job, with three optional names.
import { useLayoutEffect, useRef, useState } from 'preact/hooks';
import { uiText } from '../i18n';
import { certificate, commandErrorText, openCertificates } from '../bridge/bridge';
import type { CertificatePanelProps } from '../app/screens';
import { ErrorBox, Icon, ModalCard, PathText, Spinner } from '../shared';
import type { CertificateIssued } from '../bridge/types';

const FIELDS = [
  { id: 'emp', label: 'cert-empresa', example: 'cert-empresa-ex' },
  { id: 'tec', label: 'cert-tecnico', example: 'cert-tecnico-ex' },
  { id: 'cli', label: 'cert-cliente', example: 'cert-cliente-ex' },
] as const;

export function CertificatePanel({ trabalho, onFechar }: CertificatePanelProps) {
  const [names, setNames] = useState<Record<string, string>>({ emp: '', tec: '', cli: '' });
  const [generating, setGenerating] = useState(false);
  const [saved, setSaved] = useState<CertificateIssued | null>(null);
  const [lastError, setLastError] = useState<string | null>(null);
  const outcome = useRef<HTMLDivElement>(null);

  // In a short window the body scrolls: the outcome of each press is brought into view, before
  // it is first drawn.
  useLayoutEffect(() => {
    if (!generating) outcome.current?.scrollIntoView?.({ block: 'nearest' });
  }, [generating, saved, lastError]);

  const generate = async () => {
    setGenerating(true);
    setLastError(null);
    try {
      // The names go as typed: the back end writes them into the certificate unchanged.
      setSaved(await certificate(trabalho, names.emp ?? '', names.tec ?? '', names.cli ?? ''));
    } catch (failure) {
      setLastError(commandErrorText(failure));
    } finally {
      setGenerating(false);
    }
  };

  const corpo = (
    <>
      <div class="campos">
        {FIELDS.map(({ id, label, example }) => (
          <div key={id} class="campo">
            <label class="campo-l" for={id}>
              {uiText(label)}
            </label>
            <input
              id={id}
              class="campo-in"
              value={names[id]}
              placeholder={uiText(example)}
              autoComplete="off"
              onInput={(e) => {
                const text = (e.currentTarget as HTMLInputElement).value;
                setNames((n) => ({ ...n, [id]: text }));
              }}
            />
          </div>
        ))}
      </div>
      <div ref={outcome}>
        {saved?.aberto === true && (
          <div class="summary-box">
            <Icon icon="circleTick" size={16} />
            <span>{uiText('cert-painel-pronto')}</span>
          </div>
        )}
        {/* Written but not opened: where the file is, so it can be opened by hand. */}
        {saved?.aberto === false && (
          <div class="summary-box">
            <Icon icon="information" size={16} />
            <span>
              {uiText('cert-painel-nao-abriu')} <PathText text={saved.caminho} />
            </span>
          </div>
        )}
        {lastError !== null && <ErrorBox text={lastError} />}
      </div>
    </>
  );
  const rodape = (
    <button
      type="button"
      class="link"
      onClick={() => {
        // A folder that cannot be shown says why, in the same box as a failed certificate.
        openCertificates().catch((failure: unknown) => setLastError(commandErrorText(failure)));
      }}
    >
      <Icon icon="openFolder" size={14} />
      {uiText('cert-painel-pasta')}
    </button>
  );
  const acoes = (
    <>
      <button type="button" class="btn btn-ghost" disabled={generating} onClick={onFechar}>
        {uiText('fechar')}
      </button>
      <button type="button" class="btn btn-primary" disabled={generating} onClick={generate}>
        {generating ? <Spinner size={16} /> : <Icon icon="documentLines" size={16} />}
        {uiText(saved === null ? 'cert-painel-gerar' : 'cert-painel-de-novo')}
      </button>
    </>
  );
  return (
    <ModalCard
      kind="certifica"
      titulo={uiText('cert-painel-titulo')}
      texto={uiText('cert-painel-sub')}
      icon="documentLines"
      onFechar={generating ? undefined : onFechar}
      corpo={corpo}
      rodape={rodape}
      acoes={acoes}
    />
  );
}
