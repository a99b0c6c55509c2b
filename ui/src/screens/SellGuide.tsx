// The screen `vender`: six steps for selling, donating or returning a computer without its data.
import type { ComponentChildren } from 'preact';
import { uiText } from '../i18n';
import { openLink, openRecovery } from '../bridge/bridge';
import type { SellGuideProps } from '../app/screens';
import { SOLLET_ADDRESS } from '../settings';
import { Icon, ScreenFrame, ScreenHead } from '../shared';

/** The program's own name, the same in every language. */
const SOLLET = 'Sollet';

export function SellGuide({ onIr }: SellGuideProps) {
  // The outcome of these launches is not shown: a refused one simply does nothing.
  const ignore = (sent: Promise<void>) => void sent.catch(() => undefined);
  const links: Record<number, ComponentChildren> = {
    1: <StepLink label={SOLLET} onClick={() => ignore(openLink(SOLLET_ADDRESS))} />,
    3: <StepLink label={uiText('nav-disco')} onClick={() => onIr('disco')} />,
    4: <StepLink label={uiText('vender-4-botao')} onClick={() => ignore(openRecovery())} />,
  };
  return (
    <ScreenFrame>
      <ScreenHead eyebrow={uiText('vender-eyebrow')} titulo={uiText('vender-titulo')} lead={uiText('vender-lead')} />
      <ol class="passos-ol vender">
        {[1, 2, 3, 4, 5, 6].map((step) => (
          <li key={step}>
            <b>{uiText(`vender-${step}`)}</b> {uiText(`vender-${step}-texto`)}
            {links[step] && <> {links[step]}</>}
          </li>
        ))}
      </ol>
      <div class="summary-box">
        <Icon icon="information" size={16} />
        <span>{uiText('vender-celular')}</span>
      </div>
    </ScreenFrame>
  );
}

function StepLink({ label, onClick }: { label: string; onClick: () => void }) {
  return (
    <button type="button" class="link" onClick={onClick}>
      {label}
    </button>
  );
}
