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

const onLinux = () => present('linux');

export const WINDOWS_DRIVES: readonly VolumeInfo[] = [
  { letra: 'C:', rotulo: 'Windows', sistema_de_arquivos: 'NTFS', total: 511_000_000_000, livre: 182_400_000_000, removivel: false, sistema: true, disco: 0, ssd: true },
  { letra: 'D:', rotulo: 'Dados', sistema_de_arquivos: 'NTFS', total: 1_000_202_000_000, livre: 412_800_000_000, removivel: false, sistema: false, disco: 1, ssd: false },
  { letra: 'E:', rotulo: 'BACKUP', sistema_de_arquivos: 'exFAT', total: 2_000_396_000_000, livre: 1_380_000_000_000, removivel: false, sistema: false, disco: 2, ssd: false },
  { letra: 'F:', rotulo: 'PENDRIVE', sistema_de_arquivos: 'FAT32', total: 64_000_000_000, livre: 21_200_000_000, removivel: true, sistema: false, disco: 3, ssd: true },
];

/**
 * A Linux machine: drives by mount point, the system drive and a home without labels, a
 * label too long for a card, and an unlabelled stick.
 */
export const LINUX_DRIVES: readonly VolumeInfo[] = [
  { letra: '/', rotulo: '', sistema_de_arquivos: 'ext4', total: 254_000_000_000, livre: 96_300_000_000, removivel: false, sistema: true, disco: 0, ssd: true },
  { letra: '/home', rotulo: '', sistema_de_arquivos: 'btrfs', total: 1_000_202_000_000, livre: 412_800_000_000, removivel: false, sistema: false, disco: 1, ssd: false },
  { letra: '/media/ana/BACKUP', rotulo: 'BACKUP', sistema_de_arquivos: 'exfat', total: 2_000_396_000_000, livre: 1_380_000_000_000, removivel: false, sistema: false, disco: 2, ssd: false },
  { letra: '/media/ana/Fotos da viagem a Lisboa e ao Porto em 2024', rotulo: 'Fotos da viagem a Lisboa e ao Porto em 2024', sistema_de_arquivos: 'xfs', total: 500_107_000_000, livre: 210_000_000_000, removivel: false, sistema: false, disco: 4, ssd: null },
  { letra: '/media/ana/3A5F-21C9', rotulo: '', sistema_de_arquivos: 'vfat', total: 403_000_000, livre: 398_000_000, removivel: true, sistema: false, disco: 3, ssd: true },
];

/** File systems that keep blocks for root: only an administrator's wipe reaches them. */
const KEEPS_FOR_ROOT = new Set(['ext4', 'ext3', 'ext2', 'btrfs', 'xfs']);
/** What a file system keeps out of any wipe's reach, even an administrator's. */
const OUT_OF_REACH: Record<string, number> = { xfs: 3_400_000 };
/** Small files a file system takes inside its metadata; none elsewhere on Linux. */
const SMALL_FILES: Record<string, number> = { btrfs: 180 };

/** Erasable disks first, as the back end orders them. */
export const WINDOWS_DISKS: readonly DiskInfo[] = [
  { numero: 2, id: 'c3', modelo: 'Seagate Expansion HDD', serie: 'NAA4XK2M', barramento: 'USB', tipo: 'HD', ssd: false, bytes: 2_000_398_934_016, letras: ['E:'], removivel: false, sistema: false, bloqueio: null },
  { numero: 3, id: 'd4', modelo: 'SanDisk Ultra USB 3.0', serie: '4C530001', barramento: 'USB', tipo: 'Pendrive', ssd: true, bytes: 64_023_257_088, letras: ['F:'], removivel: true, sistema: false, bloqueio: null },
  { numero: 1, id: 'b2', modelo: 'WDC WD10EZEX-08WN4A0', serie: 'WD-WCC6Y4KX1234', barramento: 'SATA', tipo: 'HD', ssd: false, bytes: 1_000_204_886_016, letras: ['D:'], removivel: false, sistema: false, bloqueio: 'paginacao' },
  { numero: 0, id: 'a1', modelo: 'Samsung SSD 980 1TB', serie: 'S649NX0T812345', barramento: 'NVMe', tipo: 'SSD NVMe', ssd: true, bytes: 1_000_204_886_016, letras: ['C:'], removivel: false, sistema: true, bloqueio: 'sistema' },
];

/** The same machine's disks; one stick has no model name. */
export const LINUX_DISKS: readonly DiskInfo[] = [
  { numero: 2, id: 'c3', modelo: 'Seagate Expansion HDD', serie: 'NAA4XK2M', barramento: 'USB', tipo: 'HD', ssd: false, bytes: 2_000_398_934_016, letras: ['/media/ana/BACKUP'], removivel: false, sistema: false, bloqueio: null },
  { numero: 3, id: 'd4', modelo: '', serie: '', barramento: 'USB', tipo: 'Pendrive', ssd: true, bytes: 403_701_760, letras: ['/media/ana/3A5F-21C9'], removivel: true, sistema: false, bloqueio: null },
  { numero: 4, id: 'e5', modelo: 'ST500DM002-1BD142', serie: 'Z3TBQ8KX', barramento: 'SATA', tipo: 'HD', ssd: false, bytes: 500_107_862_016, letras: ['/media/ana/Fotos da viagem a Lisboa e ao Porto em 2024'], removivel: false, sistema: false, bloqueio: null },
  { numero: 1, id: 'b2', modelo: 'WDC WD10EZEX-08WN4A0', serie: 'WD-WCC6Y4KX1234', barramento: 'SATA', tipo: 'HD', ssd: false, bytes: 1_000_204_886_016, letras: ['/home'], removivel: false, sistema: false, bloqueio: 'paginacao' },
  { numero: 0, id: 'a1', modelo: 'Samsung SSD 980 1TB', serie: 'S649NX0T812345', barramento: 'NVMe', tipo: 'SSD NVMe', ssd: true, bytes: 1_000_204_886_016, letras: ['/'], removivel: false, sistema: true, bloqueio: 'sistema' },
];

/** The drives and disks of the system the preview plays. */
export const sampleDriveList = () => (onLinux() ? LINUX_DRIVES : WINDOWS_DRIVES);
export const sampleDiskList = () => (onLinux() ? LINUX_DISKS : WINDOWS_DISKS);

const NEEDS_ADMIN: CommandError = { erro: 'precisa_admin' };

const passesOf = (metodo: EraseMethod) => (metodo === 'tres_passagens' ? 3 : 1);
const unixNow = () => Math.floor(Date.now() / 1000);

export async function sampleDrives(): Promise<VolumeInfo[]> {
  await wait(200);
  return sampleDriveList().map((d) => ({ ...d }));
}

export async function sampleDisks(): Promise<DiskInfo[]> {
  await wait(300);
  return sampleDiskList().map((d) => ({ ...d, letras: [...d.letras] }));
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
  const drive = sampleDriveList().find((d) => d.letra === letra);
  const fs = onLinux() ? (drive?.sistema_de_arquivos ?? '') : '';
  // On Linux the back end refuses a wipe that could not reach the blocks kept for root.
  if (KEEPS_FOR_ROOT.has(fs) && !present('admin')) throw NEEDS_ADMIN;
  previewState.cancelar = false;
  const livre = drive?.livre ?? 0;
  const passagens = passesOf(metodo);
  const STEPS = 60;
  // What the last pass run wrote: all of it less what the fill could not take, or a stop's part.
  let coberto = 0;
  for (let p = 0; p < passagens && !previewState.cancelar; p++) {
    for (let t = 1; t <= STEPS && !previewState.cancelar; t++) {
      await stopPoint((p * STEPS + t) / (passagens * STEPS));
      const segundos = (p * STEPS + t) * 70;
      const gravados = (livre * t) / STEPS;
      onProgress({ passagem: p, passagens, gravados, livre, segundos, velocidade: 162, pequenos: 0 });
      coberto = t === STEPS ? Math.max(0, livre - 2_400_000) : gravados;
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
      coberto,
      pequenos: onLinux() ? (SMALL_FILES[fs] ?? 0) : 4_000,
      passagens,
      cancelado: previewState.cancelar,
      falha: null,
      limpou: true,
      inicio: fim - 2_580,
      fim,
      segundos: 2_580,
      fora_do_alcance: OUT_OF_REACH[fs] ?? 0,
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
  const disk = sampleDiskList().find((d) => d.numero === numero && d.id === id);
  // The back end answers the same when the disk it was asked for is not listed any more.
  if (!disk) throw { erro: 'lista_mudou' } satisfies CommandError;
  previewState.cancelar = false;
  const passagens = passesOf(metodo);
  const total = disk.bytes;
  const WRITE_STEPS = 50;
  // Bytes each begun pass wrote: a stop leaves the last one short and the later ones out.
  const written: number[] = [];
  for (let p = 0; p < passagens && !previewState.cancelar; p++) {
    written.push(0);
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
      written[p] = (total * n) / WRITE_STEPS;
      await wait(45);
    }
  }
  // The read-back has no stop point and looks the same whatever the verification mode.
  const readBack = !previewState.cancelar;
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
      passagens: written.map((bytes, i) => ({ padrao: PATTERNS[passagens]?.[i] ?? 'aleatorio', bytes, segundos: 13_200, erros: 0 })),
      conferidos: !readBack ? 0 : conferencia === 'completa' ? total : 1_002_000_000,
      divergencias: 0,
      erros_de_leitura: 0,
      posicoes_com_erro: [],
      cancelado: previewState.cancelar,
      inicio: fim - segundos,
      fim,
      segundos,
    },
    // A stopped erase skips the preparation.
    preparado: prepararDepois && !previewState.cancelar,
    erro_ao_preparar: null,
  };
}
