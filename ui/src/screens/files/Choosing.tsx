// The drop zone and the three promise cards of the Files screen's choosing view.
import { uiText } from '../../i18n';
import { Icon, type IconName } from '../../shared';

export interface DropZoneProps {
  over: boolean;
  onPick: (folder: boolean) => void;
  /** The preview's sample button; absent inside the shell. */
  onSample?: () => void;
}

/** Takes no clicks itself: a drop anywhere on the window adds paths. */
export function DropZone({ over, onPick, onSample }: DropZoneProps) {
  return (
    <div class={over ? 'drop compact over' : 'drop compact'}>
      <div class="drop-ic">
        <Icon icon="paperDestroyer" size={20} />
      </div>
      <div class="drop-t">
        <b>{uiText('drop-titulo')}</b>
        <span class="small muted">{uiText('drop-sub')}</span>
      </div>
      <div class="drop-b">
        <button type="button" class="btn btn-outline" onClick={() => onPick(false)}>
          <Icon icon="file" size={16} />
          {uiText('drop-arquivos')}
        </button>
        <button type="button" class="btn btn-outline" onClick={() => onPick(true)}>
          <Icon icon="folderPlus" size={16} />
          {uiText('drop-pasta')}
        </button>
        {onSample && (
          <button type="button" class="btn btn-demo" onClick={onSample}>
            {uiText('drop-exemplo')}
          </button>
        )}
      </div>
    </div>
  );
}

const PROMISES: ReadonlyArray<{ icon: IconName; id: string }> = [
  { icon: 'shieldTick', id: 'prom-lista' },
  { icon: 'rosetteTick', id: 'prom-conferido' },
  { icon: 'documentLines', id: 'prom-certificado' },
];

export function PromiseCards() {
  return (
    <div class="promises">
      {PROMISES.map(({ icon, id }) => (
        <div key={id} class="promise">
          <div class="pi">
            <Icon icon={icon} size={16} />
          </div>
          <div>
            <b>{uiText(id)}</b>
            <span>{uiText(`${id}-texto`)}</span>
          </div>
        </div>
      ))}
    </div>
  );
}
