// The disks the back end lists, one row each, erasable ones first as they come.
import { uiSize, uiText } from '../../i18n';
import type { DiskInfo } from '../../bridge/types';
import { Icon, rovingKeys, rovingTabIndex, Spinner, uiList } from '../../shared';
import { diskIcon, diskName, diskTypeText, rowChip } from './diskView';

export interface DiskListProps {
  disks: DiskInfo[] | null;
  selected: number | null;
  onEscolher: (numero: number) => void;
}

export function DiskList({ disks, selected, onEscolher }: DiskListProps) {
  const numbers = disks?.map((d) => d.numero) ?? [];
  return (
    <div
      class="card dlist"
      role="listbox"
      aria-label={uiText('discos')}
      onKeyDown={rovingKeys(numbers, selected, onEscolher)}
    >
      {disks === null ? (
        <div class="vazio lendo">
          <Spinner size={22} />
        </div>
      ) : (
        disks.map((d) => {
          const chip = rowChip(d.bloqueio);
          let sub = `${diskTypeText(d.tipo)} · ${uiSize(d.bytes)}`;
          if (d.letras.length > 0) sub += ` · ${uiList(d.letras)}`;
          return (
            <button
              key={d.numero}
              type="button"
              class="drow"
              role="option"
              aria-selected={d.numero === selected ? 'true' : 'false'}
              tabIndex={rovingTabIndex(numbers, selected, d.numero)}
              onClick={() => onEscolher(d.numero)}
            >
              <span class={d.bloqueio === null ? 'ftype perigo' : 'ftype'}>
                <Icon icon={diskIcon(d)} size={18} />
              </span>
              <div>
                <div class="fname">
                  <bdi>{diskName(d)}</bdi>
                </div>
                <div class="fsub">{sub}</div>
                <span class={chip.cls}>{chip.text}</span>
              </div>
            </button>
          );
        })
      )}
    </div>
  );
}
