// What the back end sends and takes, key for key: a wrong key or type fails to compile.
import type { LanguageCode } from '../i18n/languages';

export type EraseMethod = 'aleatorio' | 'zeros' | 'tres_passagens';
export type VerifyMode = 'amostras' | 'completa';
export type ProtectionKind = 'raiz' | 'sistema' | 'programas' | 'pasta_pessoal' | 'proprio_programa';
export type BlockReason = 'sistema' | 'proprio_programa' | 'paginacao' | 'virtual';

export interface About {
  url: string;
  versao: string;
  admin: boolean;
  windows: boolean;
  menu: boolean;
  certificados: string;
  abertos: string[];
}

export interface VolumeInfo {
  letra: string;
  rotulo: string;
  sistema_de_arquivos: string;
  total: number;
  livre: number;
  removivel: boolean;
  sistema: boolean;
  disco: number | null;
  ssd: boolean | null;
}

export interface PlanItem {
  caminho: string;
  bytes: number;
  fluxos: string[];
  incerto: boolean;
}

export type RefusalReason =
  | { tipo: 'varios_nomes'; nomes: number }
  | { tipo: 'nao_existe' }
  | { tipo: 'sem_acesso'; mensagem: string }
  | { tipo: 'protegida'; recusa: ProtectionKind; explicacao: string; contem: boolean };

export interface RefusedItem {
  caminho: string;
  motivo: RefusalReason;
}

export interface ErasePlan {
  escolhidos: string[];
  itens: PlanItem[];
  pastas: string[];
  atalhos: string[];
  recusados: RefusedItem[];
  bytes: number;
  limpar_espaco_depois: boolean;
}

export interface PlanAnswer {
  id: number;
  plano: ErasePlan;
  em_ssd: string[];
}

export interface FileFailure {
  caminho: string;
  motivo: string;
}

export interface FilesResult {
  metodo: EraseMethod;
  conferido: boolean;
  escolhidos: string[];
  arquivos: number;
  bytes: number;
  pastas: number;
  atalhos: number;
  fluxos: number;
  divergencias: number;
  falhas: FileFailure[];
  recusados: number;
  cancelado: boolean;
  inicio: number;
  fim: number;
  segundos: number;
  /** Erased files whose old data the drive may keep elsewhere (planned `incerto`). */
  incertos: number;
}

export interface FreeSpaceResult {
  unidade: string;
  metodo: EraseMethod;
  livre: number;
  coberto: number;
  pequenos: number;
  passagens: number;
  cancelado: boolean;
  falha: string | null;
  limpou: boolean;
  inicio: number;
  fim: number;
  segundos: number;
  /** Free bytes the file system kept for itself, out of the wipe's reach. */
  fora_do_alcance: number;
}

export interface DiskInfo {
  numero: number;
  id: string;
  modelo: string;
  serie: string;
  barramento: string;
  tipo: string;
  ssd: boolean;
  bytes: number;
  letras: string[];
  removivel: boolean;
  sistema: boolean;
  bloqueio: BlockReason | null;
}

export interface PassRecord {
  padrao: 'zeros' | 'uns' | 'aleatorio';
  bytes: number;
  segundos: number;
  erros: number;
}

export interface DiskResult {
  metodo: EraseMethod;
  conferencia: VerifyMode;
  tamanho: number;
  passagens: PassRecord[];
  conferidos: number;
  divergencias: number;
  erros_de_leitura: number;
  posicoes_com_erro: number[];
  cancelado: boolean;
  inicio: number;
  fim: number;
  segundos: number;
}

export interface FilesAnswer {
  trabalho: number;
  resultado: FilesResult;
}

export interface FreeSpaceAnswer {
  trabalho: number;
  resultado: FreeSpaceResult;
}

export interface DiskAnswer {
  trabalho: number;
  resultado: DiskResult;
  preparado: boolean;
  erro_ao_preparar: string | null;
}

export interface FileProgress {
  feitos: number;
  total: number;
  arquivos_feitos: number;
  arquivos: number;
  atual: string;
  passagem: number;
  passagens: number;
  segundos: number;
}

export interface SpaceProgress {
  passagem: number;
  passagens: number;
  gravados: number;
  livre: number;
  segundos: number;
  velocidade: number;
  pequenos: number;
}

export interface DiskProgress {
  fase: 'gravando' | 'conferindo';
  passagem: number;
  passagens: number;
  feitos: number;
  total: number;
  erros: number;
  segundos: number;
  velocidade: number;
}

/** A certificate written: where, and whether the desktop could be asked to open it. */
export interface CertificateIssued {
  caminho: string;
  aberto: boolean;
}

/** The rejection of the four job commands; every other command rejects with a text. */
export type CommandError =
  | { erro: 'lista_mudou' }
  | { erro: 'precisa_admin' }
  | { erro: 'abrir'; mensagem: string }
  | { erro: 'interno'; mensagem: string };

type NoArgs = Record<string, never>;

/** Every back-end command: its arguments object and its answer. */
export interface Commands {
  sobre: { args: NoArgs; answer: About };
  definir_idioma: { args: { codigo: LanguageCode }; answer: string };
  ver_unidades: { args: NoArgs; answer: VolumeInfo[] };
  planejar: { args: { caminhos: string[] }; answer: PlanAnswer };
  lixeira: { args: NoArgs; answer: PlanAnswer };
  apagar: { args: { id: number; metodo: EraseMethod; conferir: boolean }; answer: FilesAnswer };
  cancelar: { args: NoArgs; answer: null };
  limpar_espaco: { args: { letra: string; metodo: EraseMethod }; answer: FreeSpaceAnswer };
  otimizar_ssd: { args: { letra: string }; answer: null };
  ver_discos: { args: NoArgs; answer: DiskInfo[] };
  apagar_disco: {
    args: {
      numero: number;
      id: string;
      metodo: EraseMethod;
      conferencia: VerifyMode;
      prepararDepois: boolean;
    };
    answer: DiskAnswer;
  };
  certificado: {
    args: {
      trabalho: number;
      empresa: string | null;
      tecnico: string | null;
      cliente: string | null;
      fusoMinutos: number;
    };
    answer: CertificateIssued;
  };
  abrir_certificados: { args: NoArgs; answer: null };
  menu_contexto: { args: { ligar: boolean }; answer: boolean };
  reabrir_como_admin: { args: NoArgs; answer: null };
  abrir_recuperacao: { args: NoArgs; answer: null };
  abrir_link: { args: { url: string }; answer: null };
}

export type CommandName = keyof Commands;
export type ArgsOf<K extends CommandName> = Commands[K]['args'];
export type AnswerOf<K extends CommandName> = Commands[K]['answer'];

/** The back end's events and their payloads. */
export interface Events {
  andamento: FileProgress;
  andamento_espaco: SpaceProgress;
  andamento_disco: DiskProgress;
  abrir: string[];
}
