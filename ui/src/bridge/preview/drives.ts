// The preview's drives and disks, and the free-space wipe and whole-disk erase played as timed
// sequences of reports, answered in the back end's shapes.
import type {
  CommandError,
  DiskAnswer,
  DiskInfo,
  DiskProgress,
  EraseMethod,
  FreeSpaceAnswer,
  PassRecord,
  SpaceProgress,
  VerifyMode,
  VolumeInfo,
} from '../types';
import { nextNumber, present, previewState, stopPoint, wait } from './state';

export const SAMPLE_DRIVES: readonly VolumeInfo[] = [
  { letra: 'C:', rotulo: 'Windows', sistema_de_arquivos: 'NTFS', total: 511_000_000_000, livre: 182_400_000_000, removivel: false, sistema: true, disco: 0, ssd: true },
  { letra: 'D:', rotulo: 'Dados', sistema_de_arquivos: 'NTFS', total: 1_000_202_000_000, livre: 412_800_000_000, removivel: false, sistema: false, disco: 1, ssd: false },
  { letra: 'E:', rotulo: 'BACKUP', sistema_de_arquivos: 'exFAT', total: 2_000_396_000_000, livre: 1_380_000_000_000, removivel: false, sistema: false, disco: 2, ssd: false },
  { letra: 'F:', rotulo: 'PENDRIVE', sistema_de_arquivos: 'FAT32', total: 64_000_000_000, livre: 21_200_000_000, removivel: true, sistema: false, disco: 3, ssd: true },
];

/** Erasable disks first, as the back end orders them. */
export const SAMPLE_DISKS: readonly DiskInfo[] = [
  { numero: 2, id: 'c3', modelo: 'Seagate Expansion HDD', serie: 'NAA4XK2M', barramento: 'USB', tipo: 'HD', ssd: false, bytes: 2_000_398_934_016, letras: ['E:'], removivel: false, sistema: false, bloqueio: null },
  { numero: 3, id: 'd4', modelo: 'SanDisk Ultra USB 3.0', serie: '4C530001', barramento: 'USB', tipo: 'Pendrive', ssd: true, bytes: 64_023_257_088, letras: ['F:'], removivel: true, sistema: false, bloqueio: null },
  { numero: 1, id: 'b2', modelo: 'WDC WD10EZEX-08WN4A0', serie: 'WD-WCC6Y4KX1234', barramento: 'SATA', tipo: 'HD', ssd: false, bytes: 1_000_204_886_016, letras: ['D:'], removivel: false, sistema: false, bloqueio: 'paginacao' },
  { numero: 0, id: 'a1', modelo: 'Samsung SSD 980 1TB', serie: 'S649NX0T812345', barramento: 'NVMe', tipo: 'SSD NVMe', ssd: true, bytes: 1_000_204_886_016, letras: ['C:'], removivel: false, sistema: true, bloqueio: 'sistema' },
];

const NEEDS_ADMIN: CommandError = { erro: 'precisa_admin' };

const passesOf = (metodo: EraseMethod) => (metodo === 'tres_passagens' ? 3 : 1);
const unixNow = () => Math.floor(Date.now() / 1000);

export async function sampleDrives(): Promise<VolumeInfo[]> {
  await wait(200);
  return SAMPLE_DRIVES.map((d) => ({ ...d }));
}

export async function sampleDisks(): Promise<DiskInfo[]> {
  await wait(300);
  return SAMPLE_DISKS.map((d) => ({ ...d, letras: [...d.letras] }));
}

/** Succeeds only with `admin`, as the back end checks the rights before anything else. */
export async function simulateRetrim(): Promise<null> {
  await wait(900);
  if (!present('admin')) throw NEEDS_ADMIN;
  return null;
}

export async function simulateFreeSpaceWipe(
  letra: string,
  metodo: EraseMethod,
  onProgress: (p: SpaceProgress) => void,
): Promise<FreeSpaceAnswer> {
  previewState.cancelar = false;
  const livre = SAMPLE_DRIVES.find((d) => d.letra === letra)?.livre ?? 0;
  const passagens = passesOf(metodo);
  const STEPS = 60;
  for (let p = 0; p < passagens && !previewState.cancelar; p++) {
    for (let t = 1; t <= STEPS && !previewState.cancelar; t++) {
      await stopPoint((p * STEPS + t) / (passagens * STEPS));
      const segundos = (p * STEPS + t) * 70;
      onProgress({ passagem: p, passagens, gravados: (livre * t) / STEPS, livre, segundos, velocidade: 162, pequenos: 0 });
      await wait(40);
    }
  }
  const fim = unixNow();
  return {
    trabalho: nextNumber(),
    resultado: {
      unidade: letra,
      metodo,
      livre,
      coberto: Math.max(0, livre - 2_400_000),
      pequenos: 4_000,
      passagens,
      cancelado: previewState.cancelar,
      falha: null,
      limpou: true,
      inicio: fim - 2_580,
      fim,
      segundos: 2_580,
    },
  };
}

const PATTERNS: Record<number, PassRecord['padrao'][]> = { 1: ['aleatorio'], 3: ['zeros', 'uns', 'aleatorio'] };

export async function simulateDiskErase(
  numero: number,
  id: string,
  metodo: EraseMethod,
  conferencia: VerifyMode,
  prepararDepois: boolean,
  onProgress: (p: DiskProgress) => void,
): Promise<DiskAnswer> {
  if (!present('admin')) throw NEEDS_ADMIN;
  const disk = SAMPLE_DISKS.find((d) => d.numero === numero && d.id === id);
  // The back end answers the same when the disk it was asked for is not listed any more.
  if (!disk) throw { erro: 'lista_mudou' } satisfies CommandError;
  previewState.cancelar = false;
  const passagens = passesOf(metodo);
  const total = disk.bytes;
  const WRITE_STEPS = 50;
  for (let p = 0; p < passagens && !previewState.cancelar; p++) {
    for (let n = 1; n <= WRITE_STEPS && !previewState.cancelar; n++) {
      await stopPoint((p * WRITE_STEPS + n) / ((passagens + 0.2) * WRITE_STEPS));
      onProgress({
        fase: 'gravando',
        passagem: p,
        passagens,
        feitos: (total * n) / WRITE_STEPS,
        total,
        erros: 0,
        segundos: (p * WRITE_STEPS + n) * 260,
        velocidade: disk.ssd ? 38 : 151,
      });
      await wait(45);
    }
  }
  // The read-back has no stop point and looks the same whatever the verification mode.
  for (let e = 1; e <= 10 && !previewState.cancelar; e++) {
    onProgress({
      fase: 'conferindo',
      passagem: passagens - 1,
      passagens,
      feitos: e * 100_000_000,
      total: 1_000_000_000,
      erros: 0,
      segundos: passagens * WRITE_STEPS * 260 + e * 3,
      velocidade: 140,
    });
    await wait(40);
  }
  const fim = unixNow();
  const segundos = 13_300 * passagens;
  return {
    trabalho: nextNumber(),
    resultado: {
      metodo,
      conferencia,
      tamanho: total,
      passagens: (PATTERNS[passagens] ?? []).map((padrao) => ({ padrao, bytes: total, segundos: 13_200, erros: 0 })),
      conferidos: conferencia === 'completa' ? total : 1_002_000_000,
      divergencias: 0,
      erros_de_leitura: 0,
      posicoes_com_erro: [],
      cancelado: previewState.cancelar,
      inicio: fim - segundos,
      fim,
      segundos,
    },
    preparado: prepararDepois,
    erro_ao_preparar: null,
  };
}
