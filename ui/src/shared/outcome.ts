// How a finished job ended, as its result view heads it: the title and lead of each view say
// this, so a stopped or failed job never reads as done.
export type Outcome = 'pronto' | 'pendencias' | 'interrompido' | 'falhou';
