// The screen `vender`: six steps for selling, donating or returning a computer without its data.
import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { currentPlatform, uiText } from '../i18n';
import { commandErrorText, openLink, openRecovery } from '../bridge/bridge';
import type { SellGuideProps } from '../app/screens';
import { SOLLET_ADDRESS } from '../settings';
import { ErrorBox, Icon, ScreenFrame, ScreenHead } from '../shared';

/** The program's own name, the same in every language. */
const SOLLET = 'Sollet';

export function SellGuide({ onIr }: SellGuideProps) {
  // A launch that is refused says so; a press that did nothing would leave the user guessing.
  const [refusal, setRefusal] = useState<string | null>(null);
  const launch = (sent: () => Promise<void>) => {
    setRefusal(null);
    sent().catch((failure: unknown) => setRefusal(commandErrorText(failure)));
  };
  const links: Record<number, ComponentChildren> = {
    1: <StepLink label={SOLLET} onClick={() => launch(() => openLink(SOLLET_ADDRESS))} />,
    3: <StepLink label={uiText('nav-disco')} onClick={() => onIr('disco')} />,
  };
  // Linux has no recovery settings to open: its step 4 is done from a USB flash drive.
  if (currentPlatform() === 'windows')
    links[4] = <StepLink label={uiText('vender-4-botao')} onClick={() => launch(openRecovery)} />;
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
      {refusal !== null && <ErrorBox text={refusal} />}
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
