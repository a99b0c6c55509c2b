# Velmora: エンジンとコマンドラインのメッセージ（日本語）。
# 画面は apagamento-telas.ftl も読み込みます。変数は波かっこで囲んで書きます（{ $nome }）。

## 数量と単位
un-bytes =
    { $n ->
       *[other] { $qtd } バイト
    }
un-arquivos =
    { $n ->
       *[other] { $qtd } 個のファイル
    }
un-arquivos-apagados =
    { $n ->
       *[other] { $qtd } 個の消去済みファイル
    }
un-arquivos-pequenos =
    { $n ->
       *[other] { $qtd } 個の小さなファイル
    }
un-pastas =
    { $n ->
       *[other] { $qtd } 個のフォルダー
    }
un-atalhos =
    { $n ->
       *[other] { $qtd } 個のショートカット
    }
dur-h = { $h } 時間 { $min } 分
dur-min = { $min } 分
dur-s = { $s } 秒

## ディスクの種類と接続方式（HD、SSD、SSD NVMe、SATA、USB、NVMe はそのまま）
tipo-pendrive = USB メモリ
tipo-cartao = メモリカード
tipo-disco = ディスク
tipo-imagem = ディスクイメージ
barramento-cartao = カード
barramento-outro = その他
barramento-arquivo = ファイル

## 上書きの方式
metodo-aleatorio = ランダムデータで 1 パス
metodo-zeros = ゼロで 1 パス
metodo-tres = 3 パス（ゼロ、1、ランダム）
padrao-zeros = ゼロ（00）
padrao-uns = 1（FF）
padrao-aleatorio = ランダム

## 消去しないもの
recusa-raiz = ドライブのルートです。ディスク全体を消去するには「ディスク全体」を、削除済みのデータには「空き領域」を使ってください。
recusa-sistema = Windows のフォルダーです。消去するとシステムが壊れます。
recusa-programas = インストール済みプログラムのフォルダーです。プログラムを削除するには、Windows からアンインストールしてください。
recusa-pasta-pessoal = 個人用フォルダー全体です。中にあるファイルやフォルダーを選んでください。
recusa-proprio-programa = Velmora 自身のフォルダーです。
recusa-contem = このフォルダーの中に、Windows のフォルダー、プログラムのフォルダー、または個人用フォルダー全体があります。中にあるフォルダーを個別に選んでください。
motivo-varios-nomes = ファイルに { $n } 個の名前（ハードリンク）があるため、上書きすると、ほかの名前の内容も消去されます
motivo-nao-existe = もう存在しません
bloqueio-sistema = このディスクには Windows があります。売却や譲渡の前にパソコン全体を消去するには、Windows の「この PC を初期状態に戻す」でドライブのクリーニングを選んでください（手順はアプリ内のガイドにあります）。
bloqueio-proprio-programa = Velmora がこのディスクから実行されています。別のディスクからプログラムを開いてください。
bloqueio-paginacao = Windows がこのディスクを仮想メモリに使っています。Windows の設定で仮想メモリを別のディスクに移し、再起動してください。
bloqueio-virtual = 仮想ディスク（VHD ファイル）です。消去するには、ディスクを切断してから、そのファイルを Velmora で消去してください。

## エラーと失敗
erro-aberto = ファイルが別のプログラムで開かれています。そのプログラムを閉じて、もう一度お試しください
erro-permissao-windows = Windows が許可しませんでした（システムのファイルか、別のユーザーのファイルの可能性があります）
erro-nao-existe = ファイルがもう存在しません
erro-sem-permissao = このファイルに書き込む権限がありません
erro-disco-cheio = ディスクがいっぱいです
erro-pasta-temporaria = 一時フォルダーを作成できませんでした（{ $erro }）
erro-nao-aceitou = ディスクが書き込みを受け付けませんでした
erro-fim-do-disco = ディスクの終端に達しました
erro-unidade-em-uso = このディスクのドライブが使用中のため、ロックできませんでした（{ $erro }）
erro-disco-em-uso-por = ディスクは { $nomes }（暗号化ボリューム、LVM または RAID）が使用中です。閉じてからもう一度お試しください。何もアンマウントしていません
erro-disco-desligado = ディスクがもう接続されていません
erro-lista-de-discos-mudou = ディスクの一覧が変わりました（ディスクが接続されたか、取り外されました）。一覧を確認して、もう一度選んでください
erro-tamanho-do-disco = Windows がディスクのサイズを通知しませんでした
erro-unidade-desligada = ドライブがもう接続されていません
erro-unidade-invalida = 無効なドライブです
erro-nao-otimizou = Windows がドライブを最適化できませんでした
erro-preparar-lista-mudou = ディスクの一覧が変わりました。Windows の「ディスクの管理」でディスクを準備してください
erro-diskpart = diskpart がディスクを準備できませんでした
erro-trabalho-sumiu = この消去の情報は、もうプログラムのメモリにありません。
erro-admin-recusado = Windows がプログラムを管理者として開きませんでした（許可が拒否されました）。
erro-endereco = 許可されていないアドレスです
erro-mudou = リストに表示されたものではなくなりました（移動、置き換え、またはショートカットへの差し替え）。手を付けていません
erro-ponto-de-montagem = リストの作成後に、ここに別のドライブがマウントされました。そのドライブには手を付けていません
falha-interrompido = 途中で中断しました。内容の一部はすでに上書きされましたが、ファイルは消去されていません
falha-divergiu = 検証で、書き込んだ内容と異なる { $qtd } バイトが見つかったため、ファイルは消去していません（ディスクが故障している可能性があります）

erro-montado-aqui = ここには別のドライブがマウントされています。そのドライブとその中身は対象外です
erro-outro-devolvido = 消去中に別の項目がこのファイルの場所に置かれました。その項目は元の名前に戻し、手を付けていません
erro-outro-sem-nome = 消去中に別の項目がこのファイルの場所に置かれました。その項目を元の名前に戻せず、現在は同じフォルダー内で { $nome } という名前になっています

## エクスプローラーの右クリックメニュー
menu-contexto = Velmora で完全に消去

## 証明書
cert-titulo-pagina = 消去証明書 { $codigo }
cert-titulo = データ消去証明書
cert-emitido = 発行日時 { $data }
cert-codigo = コード { $codigo }
cert-computador = コンピューター名 { $nome }
cert-empresa = 会社名
cert-tecnico = 担当技術者
cert-cliente = 顧客
cert-concluido = 完了
cert-pendencias = 完了（未処理あり）
cert-feito-arquivos = ファイルとフォルダーの完全消去
cert-feito-lixeira = ごみ箱の完全消去
cert-feito-espaco = 空き領域の消去
cert-feito-disco = ディスク全体の消去
cert-o-que-foi-feito = 実施内容
cert-inicio = 開始
cert-fim = 終了
cert-fim-valor = { $data }（{ $duracao }）
cert-metodo = 方式
cert-conferencia = 検証
cert-conferencia-arquivos = 最後のパスをファイルごとに読み戻して照合しました
cert-conferencia-nao = 指定なし
cert-arquivos-apagados = 消去したファイル
cert-qtd-tamanho = { $qtd }（{ $tamanho }）
cert-fluxos = 上書きした代替データストリーム（NTFS）
cert-pastas = 消去したフォルダー
cert-atalhos = 削除したショートカット（リンク先はそのまま）
cert-recusados = 保護のため対象外にした項目
cert-como = 方法
cert-como-arquivos = 各ファイルの内容を上書きし、サイズをゼロにし、名前をランダムな名前に変更してから、最後にファイルを消去しました
cert-escolhido = 選択した項目
cert-e-mais = ほか { $qtd } 件
cert-nao-apagado = 消去されなかった項目
cert-interrompido-arquivos = 消去は完了前に中断されました。順番が来なかった項目は元のままです。
cert-unidade = ドライブ
cert-passagens-feitas = 実行したパス
cert-livre-comeco = 開始時の空き領域
cert-coberto = 上書きした領域
cert-pequenos = 小さなファイル（ファイルテーブルの残り）
cert-temporarios = 終了時の一時ファイルの削除
cert-sim = はい
cert-temporarios-nao = いいえ（ドライブのルートにある Velmora-limpeza フォルダーを削除してください）
cert-como-espaco = ディスクがいっぱいになるまで空き領域をパターンで埋めてから解放しました。既存のファイルには触れていません
cert-parou-antes = ディスクがいっぱいになる前に停止しました（{ $erro }）。
cert-interrompido-espaco = 空き領域の消去は完了前に中断されました。
cert-fora-do-alcance = ファイルシステムが自身のために確保している { $tamanho } は上書きできませんでした。ディスク全体の消去なら上書きできます。
cert-disco = ディスク
cert-serie = シリアル番号
cert-tipo = 種類
cert-capacidade = 容量
cert-capacidade-valor = { $tamanho }（{ $bytes } バイト）
cert-conferencia-completa = ディスク全体を読み戻しました（{ $tamanho }）
cert-conferencia-amostras = 先頭、末尾、散らばった { $pontos } か所を読み戻しました（{ $tamanho }）
cert-divergencias = 一致しなかったバイト
cert-erros-gravacao = 書き込めなかった領域
cert-erros-leitura = 検証で読み取れなかった領域
cert-depois = 消去後
cert-depois-preparado = ディスクを再び使える状態に準備しました（空の exFAT パーティション）
cert-depois-sem-particoes = ディスクはパーティションなしの状態です（Windows では「初期化されていません」と表示されます）
cert-depois-so-tabela = ディスクにパーティションテーブルを書き込みましたが、ファイルシステムは作成されませんでした
cert-como-disco = パソコンから見えるすべての領域に、最初のセクターから最後のセクターまで、パーティションテーブルも含めてパターンを書き込みました
cert-passagens = パス
cert-col-padrao = パターン
cert-col-gravado = 書き込み量
cert-col-tempo = 時間
cert-col-recusados = 拒否された領域
cert-posicoes = 問題のあった位置（バイト単位）は { $posicoes } です。ディスクに不良セクターがあり、そこにあったデータは消去されていない可能性があります。廃棄する場合は、ディスクを物理的に破壊してください。
cert-interrompido-disco = 消去は完了前に中断されました。ディスクは一部しか消去されていません。
cert-nota-ssd = SSD や USB メモリでは、パソコンから見えるすべての領域に書き込みます。フラッシュメモリ内部の予備領域に届くのは、メーカー独自の消去コマンド（「Secure Erase」または「Sanitize」、NIST SP 800-88 と IEEE 2883 の「Purge」レベル）だけです。
cert-rodape = この証明書は、Velmora がこのパソコンで行った処理と検証の結果を記載したものです。鑑定書やデジタル署名ではありません。上書きによる方式は、NIST SP 800-88 と IEEE 2883 の「Clear」レベルに相当します。別の場所にある同じデータのコピー（クラウド、バックアップ、ほかのパソコン、スマートフォン、メールの添付ファイル）には及びません。
cert-rodape-codigo = 検証コード:{ $codigo }（下記データの SHA-256）。velmora conferir とこの証明書のファイルで確認してください。

## システムとツールのエラー
erro-com-detalhe = { $erro }：{ $detalhe }
erro-somente-leitura = ドライブが読み取り専用のため、書き込めませんでした
erro-entrada-saida = ディスクの読み書きができませんでした。故障しているか、接続が切れている可能性があります
erro-nao-suportado = ファイルシステムまたはデバイスがこの操作に対応していません
erro-argumento-invalido = システムが要求を無効として拒否しました
erro-sem-dispositivo = デバイスがもう接続されていません
erro-cota = このユーザーのディスク割り当て量を使い切りました
erro-sistema = システムがエラーを報告しました
erro-tabela-particoes = 新しいパーティションテーブルを書き込めませんでした
erro-reler-particoes = システムが新しいパーティションテーブルを読み込みませんでした
erro-formatar = 新しいパーティションをフォーマットできませんでした

## 不確実なファイル
cert-feito-incertos = ファイルを上書きして削除しました。一部は古いコピーがドライブに残っている可能性があります
cert-incertos = 古いコピーがドライブに残る可能性のあるファイル
