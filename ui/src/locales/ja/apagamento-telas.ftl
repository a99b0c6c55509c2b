# Velmora: 画面のテキスト（日本語）。
# 画面はこのファイルと apagamento.ftl（消去エンジンのテキスト）の両方を読みます。変数は波かっこで囲みます: { $name }

## タイトルバー
tb-aviso = ここで消去したものは、復元ソフトを使っても元に戻りません
tb-idioma = 言語
tb-tema = ライト/ダークテーマ
tb-minimizar = 最小化
tb-maximizar = 最大化
tb-fechar = 閉じる

## サイドメニュー
nav-titulo = 消去するもの
nav-arquivos = ファイルとフォルダー
nav-arquivos-sub = 完全に消去
nav-lixeira = ごみ箱
nav-lixeira-sub = 完全に空にする
nav-espaco = 空き領域
nav-espaco-sub = 削除済みのデータ
nav-disco = ディスク全体
nav-disco-sub = 外付け HDD、USB メモリ、カード
nav-vender = パソコンを手放す
nav-vender-sub = 手順
rail-versao = バージョン { $versao }
menu-titulo = エクスプローラーの右クリックメニュー
menu-sub = ワンクリックで完全に消去

## 共通の語
dois-pontos = {":"}
x-de-y = { $x } / { $y }
cancelar = キャンセル
fechar = 閉じる
parar = 停止
comecando = 開始しています…
calculando = 時間を計算しています…
faltam = 残り約 { $tempo }
cerca-de = 約 { $tempo }
levou = { $tempo } かかりました。
passagem-de = パス { $n } / { $total }
pronto = 完了
pronto-pendencias = 完了（未処理あり）
interrompido = 中断しました
parou-antes = 途中で停止しました
sem-desfazer = 元に戻せません。
sem-nome = 名前なし
unidades = ドライブ
discos = ディスク
livres = 空き { $tamanho }
memoria-flash = フラッシュメモリ
reabrir-admin = 管理者として開き直す
ver-passo-a-passo = 手順を見る
un-itens =
    { $n ->
       *[other] { $qtd } 個の項目
    }

## 上書きの方法
como-gravar = 上書きの方法
met-aleatorio-nome = ランダムで 1 パス
met-aleatorio-texto = ランダムデータを 1 回書き込みます。現在のディスクにはこれで十分です。
met-zeros-nome = ゼロで 1 パス
met-zeros-texto = ゼロを 1 回書き込みます。消去の確実さは同じで、ディスクはゼロで埋まった状態になります。
met-tres-nome = 3 パス
met-tres-texto = ゼロ、1、ランダムデータを順に書き込みます。時間は 3 倍かかります。これを求める規格に従う場合に使います。

## エラー
err-lista-mudou = 表示した後でリストが変わりました。消去する前にもう一度確認してください。
err-precisa-admin = この操作には Windows の管理者権限が必要です。Velmora を管理者として開き直してください。
err-abrir = Windows が続行を許可しませんでした（{ $mensagem }）。
err-interno = 予期しないエラーで停止しました（{ $mensagem }）。

## ファイル、フォルダー、ごみ箱
dlg-pasta = 消去するフォルダーを選んでください
dlg-arquivos = 消去するファイルを選んでください
arq-eyebrow = 完全に消去
arq-titulo = 復元できないようにファイルを消去
arq-lead = ファイルを削除してごみ箱を空にしても、ファイルは消えません。上に何かが書き込まれるまでディスクに残ります。Velmora は上書きし、検証し、名前を変更してから消去します。
lix-eyebrow = ごみ箱
lix-titulo = 跡を残さずにごみ箱を空にする
lix-lead = Windows のごみ箱を空にしても、領域が解放されるだけです。ファイルはディスクに残り、どの復元ソフトでも見つかります。ここでは各ファイルを上書きしてから消去します。
drop-titulo = ファイルやフォルダーをここにドラッグ
drop-sub = エクスプローラーの右クリックメニューも使えます。リストを確認して確定するまで、何も消去されません。
drop-arquivos = ファイル
drop-pasta = フォルダー
drop-exemplo = サンプル
lendo-lixeira = ごみ箱を読み込んでいます…
montando-lista = リストを作成しています…
lista-lixeira-vazia = ごみ箱は空です
lista-nada = 消去するものはありません
lista-lixeira-sub = すべてのドライブのごみ箱にある項目
lista-atalhos =
    { $n ->
       *[other] { $qtd } 個のショートカット（消えるのはショートカットだけ）
    }
lista-recusados =
    { $n ->
       *[other] 対象外の項目 { $qtd } 個
    }
lista-confira = 消去する前にリストを確認してください
lista-limpar = リストをクリア
lista-tirar = リストから外す
lista-recusados-dentro =
    { $n ->
       *[other] フォルダー内の { $qtd } 個の項目は消去されません
    }
ssd-titulo =
    { $n ->
       *[other] { $unidades } は SSD 上にあります。
    }
ssd-texto = SSD は、どのプログラムも Windows 経由では届かない内部コピーを持っています。Velmora は Windows から見える部分を上書きし、残りは Windows が SSD に破棄を指示します（TRIM）。売却や譲渡の前には、ディスク全体を消去するか、「この PC を初期状態に戻す」を使ってください。
aviso-compactados = Windows によって圧縮または暗号化されたファイルがあります。書き込みがディスクの別の場所に行く場合があります。念のため、後でドライブの空き領域を消去してください。
conferir-titulo = 書き込み後に検証する。
conferir-texto = 各ファイルを読み戻し、ディスク上の内容が書き込んだとおりの場合にだけ消去します。少し時間がかかります。
prom-lista = まずリスト
prom-lista-texto = 何が消えるかを先に確認できます。Windows やプログラムのフォルダー、個人用フォルダー全体は対象外です。
prom-conferido = 検証済み
prom-conferido-texto = 書き込んだ後、プログラムが読み戻します。一致しないものがあれば、そのファイルは消去されず、結果でわかります。
prom-certificado = 証明書
prom-certificado-texto = 何を、どのように、いつ消去したかを記録します。保管用にも、依頼した相手への提出用にも使えます。
conf-lixeira-titulo = ごみ箱を完全に空にしますか（{ $itens }）？
conf-arquivos-titulo = { $arquivos }（{ $tamanho }）を完全に消去しますか？
conf-arquivos-texto = 各ファイルを上書き（{ $metodo }）してから消去します。その後は Quillon も他の復元ソフトも元に戻せません。
conf-arquivos-texto-conferido = 各ファイルを上書き（{ $metodo }）し、検証してから消去します。その後は Quillon も他の復元ソフトも元に戻せません。
conf-digite = 確認のため APAGAR と入力してください
conf-entendi = 元に戻せないことを理解しました。
conf-copiei = 残したいものはコピーしました。
conf-nota = Windows とプログラムのフォルダーには一切触れません
conf-amostras = 抜き取り
conf-amostras-texto = 先頭、末尾、散らばった { $pontos } か所を読み戻します。数分かかります。
conf-completa = ディスク全体
conf-completa-texto = すべてを読み戻します。時間は 2 倍になります。最も確かな証明書が必要な場合に使います。

## 消去中と完了
apagando-titulo = 完全に消去しています…
apagando-lixeira = ごみ箱を完全に空にしています…
apagando-lead = その間もパソコンは使えます。途中で停止しても、消去済みのものは消去されたままで、残りは元のままです。
st-arquivos = ファイル
st-gravado = 上書き済み
st-tempo = 時間
st-conferencia = 検証
st-ligada = オン
st-desligada = オフ
st-disco = ディスク
st-passagem = パス
st-erros = エラーのある領域
pronto-arq-titulo =
    { $n ->
       *[other] { $qtd } 個のファイルを完全に消去しました
    }
pronto-arq-gravados = { $tamanho } を上書きし、名前を変更してから消去しました。
pronto-arq-gravados-conferidos = { $tamanho } を上書きして検証し、名前を変更してから消去しました。
pronto-arq-pastas =
    { $n ->
       *[other] フォルダー { $qtd } 個も消去しました。
    }
pronto-arq-atalhos =
    { $n ->
       *[other] ショートカット { $qtd } 個を削除しました（リンク先はそのままです）。
    }
pronto-falhas =
    { $n ->
       *[other] 消去できなかった項目 { $qtd } 個
    }
btn-apagar = 完全に消去
btn-esvaziar = 完全に空にする
btn-certificado = 消去証明書
btn-certificado-curto = 証明書
btn-lixeira-de-novo = ごみ箱をもう一度見る
btn-apagar-mais = ほかのファイルを消去
btn-limpar-espaco = 空き領域を消去
btn-voltar-unidades = ドライブに戻る
btn-voltar-discos = ディスクに戻る
depois-titulo = 以前に削除したものは？
depois-texto = 過去にごみ箱に入れて空にしたファイルは、まだディスクの空き領域に残っています。空き領域を消去すると、ファイルには触れずにそれらをすべて上書きします。

## 空き領域
esp-eyebrow = 空き領域
esp-titulo = 削除済みのデータを消し去る
esp-lead = 普通の方法で削除したものは、上書きされるまでディスクの空き領域に残っています。ここではファイルには一切触れずに、空き領域全体をまとめて上書きします。
esp-pronto-titulo = { $unidade } の空き領域を消去しました
esp-pronto-texto = 削除済みのデータの上に { $tamanho } を書き込み、さらにファイルテーブルの残りのために { $pequenos } を書き込みました。
esp-temporarios-ok = 一時ファイルはすでに削除されています。
esp-temporarios-nao = ドライブのルートにある Velmora-limpeza フォルダーを確認して削除してください。
esp-intocados = ファイルには一切触れていません。
esp-de = { $unidade } の空き領域
esp-gravando = 空き領域を上書きしています…
esp-gravando-lead = しばらくの間、ディスクがいっぱいに見えます。プログラムが空き領域を埋めているためです。最後にすべて解放されます。その間、このドライブに大きなファイルを保存しないでください。
esp-ssd-titulo = { $unidade } は SSD です。ここでは別の方法を使います
esp-flash-titulo = { $unidade } はフラッシュメモリ（USB メモリまたはカード）です。ここでは別の方法を使います
esp-ssd-texto = SSD を埋めても、SSD がすでに取り分けたブロックには届かず、寿命を無駄に縮めるだけです。正しい方法は TRIM です。Windows が空き領域全体を SSD に伝え、SSD 自身がそこにあったデータを破棄します。
esp-flash-texto = USB メモリやカードは TRIM に対応していないことがよくあります。これらはディスク全体を消去することをおすすめします。
esp-trim = SSD に空き領域の破棄を指示
esp-encher-mesmo-assim = それでも空き領域を埋める
esp-trim-ok = 完了: Windows が { $unidade } の空き領域全体を SSD に伝えました。SSD はこれから数分のうちに、それらのブロックを自動で消去します。
esp-unidade-windows = Windows のドライブです。消去中はしばらくディスクがいっぱいになります。先にほかのプログラムを閉じてください。
esp-btn-limpar = { $unidade } の空き領域を消去
esp-estimativa = 一般的な HDD で約 { $tempo }
esp-conf-titulo = { $unidade } の空き領域を消去しますか？
esp-conf-texto = ディスクがいっぱいになるまで空き領域を埋め、その後すべて解放します。既存のファイルには触れませんが、この領域にあった削除済みのデータは復元できなくなります。
esp-conf-nota = 既存のファイルには一切触れません

## ディスク全体
disco-eyebrow = ディスク全体
disco-titulo = 売る、譲る、廃棄する前にディスク全体を消去
disco-lead = 外付けハードディスク、USB メモリ、メモリカード、パソコンの 2 台目のディスク。最初のセクターから最後のセクターまで、パーティションごとすべて消去します。
disco-ler-de-novo = ディスクを読み込み直す
disco-admin = ディスク全体に書き込むには、Windows の管理者権限が必要です。
disco-sem-nome = 名前のないディスク
disco-do-windows = Windows のディスク
disco-nao-pode = 消去不可
disco-pode = 消去可
disco-serie = シリアル { $serie }
disco-unidades = ドライブ { $unidades }
disco-sem-unidades = ドライブなし
disco-tudo-em = { $unidades } の内容はすべて完全に消えます。残したいものは先にコピーしてください。
disco-reserva-flash = USB メモリやカードには、メーカーしか届かない予備領域があります。書き込みはパソコンから見える範囲をすべて覆い、それは復元ソフトが読める範囲と同じです。
disco-reserva-ssd = SSD には、メーカーしか届かない予備領域があります。書き込みはパソコンから見える範囲をすべて覆い、それは復元ソフトが読める範囲と同じです。
preparar-titulo = 再び使える状態にする。
preparar-texto = 最後に空の exFAT パーティションを作成します（Windows、Mac、テレビで使えます）。
disco-btn-apagar = ディスク全体を消去
disco-escolha = リストからディスクを選んでください。
disco-conf-titulo = { $modelo }（{ $tamanho }）を丸ごと消去しますか？
disco-conf-texto = このディスクのすべてがパーティションごと上書きされます。元に戻せません。
disco-conf-texto-unidades = このディスク（{ $unidades }）のすべてがパーティションごと上書きされます。元に戻せません。
disco-conf-botao = ディスクを消去
disco-conf-nota = Windows のディスクは選択できません
disco-interrompido = 中断しました: ディスクは一部しか消去されていません
disco-pronto-titulo = { $modelo } を丸ごと消去しました
disco-pronto-gravados =
    { $n ->
       *[other] { $tamanho } をパーティションごと { $n } パスで上書きしました。
    }
disco-pronto-bateu = 検証で { $tamanho } を読み戻し、一致しました。
disco-pronto-divergiu = 検証で { $tamanho } を読み戻し、異なるバイトが { $qtd } 個見つかりました。
disco-pronto-preparado = ディスクは空の exFAT パーティションで、再び使える状態になっています。
disco-pronto-sem-particoes = ディスクにはパーティションがありません。再び使うには、Windows の「ディスクの管理」でフォーマットしてください。
disco-conferindo = 検証中
disco-gravando = 書き込み中
disco-apagando = { $modelo } を消去しています…
disco-apagando-lead = パソコンの電源を切ったり、ディスクを取り外したりしないでください。途中で停止すると、ディスクは一部だけ消去され、パーティションもない状態になります。
disco-travando = ディスクのドライブをロックしています…
disco-setores-ruins = このディスクには書き込めなかった領域があります。そこにあったデータは消去されていない可能性があります。廃棄する場合は、ディスクを物理的に破壊してください。
disco-nao-preparou = ディスクを再び使える状態にできませんでした（{ $erro }）。Windows の「ディスクの管理」でフォーマットしてください。

## パソコンを手放す
vender-eyebrow = 手順
vender-titulo = データを残さずにパソコンを売る、譲る、返却する
vender-lead = Windows が動いている間は、Windows のディスクを消去できません。そのディスクには Windows 自身に正しい方法があります。次の順番で進めてください。
vender-1 = 残したいものをコピーします。
vender-1-texto = 写真、書類、ブラウザーに保存したパスワード、チャットの履歴。
vender-2 = アカウントからサインアウトし、パソコンを登録から外します。
vender-2-texto = Microsoft アカウントでは、account.microsoft.com/devices でこのパソコンを削除します。Google、iCloud、WhatsApp Web、Office からもサインアウトし、パソコンに結び付いたライセンスのプログラムは認証を解除して、ライセンスを空けてください。
vender-3 = ほかのディスクを消去します。
vender-3-texto = 一緒に手放す 2 台目のディスクや外付けハードディスクは、ここで丸ごと消去できます。
vender-4 = ドライブをクリーニングして Windows を初期状態に戻します。
vender-4-texto = 設定 > システム > 回復 で「この PC を初期状態に戻す」を選び、「すべて削除する」を選んで、ドライブのクリーニングをオンにします。Windows が自分のディスクを上書きして再インストールします。数時間かかります。
vender-4-botao = Windows の回復を開く
vender-5 = BitLocker がオンなら、さらに安心です。
vender-5-texto = BitLocker またはデバイスの暗号化がオンなら、初期化のときにキーも破棄され、ディスクに残ったデータは読めなくなります。
vender-6 = 社内の別の人に SSD を渡しますか？
vender-6-texto = メーカーのツール（Samsung Magician、WD Dashboard、Crucial Storage Executive）や BIOS の「Secure Erase」なら、SSD の予備領域にも届きます。
vender-celular = スマートフォンも手放しますか？残したいものをコピーし、アカウントからサインアウトして、スマートフォン本体で工場出荷時の状態に戻してください。

## 証明書
cert-painel-titulo = 消去証明書
cert-painel-sub = 何を、どの方式で、いつ消去したか、検証の結果と検証コードを示します。ブラウザーで開くので、印刷や PDF 保存ができます。保管用にも、お客様への提出用にも使えます。
cert-empresa-ex = 例:パソコン修理センター山田
cert-tecnico-ex = 例:佐藤健
cert-cliente-ex = 例:鈴木花子、Seagate 外付けハードディスク
cert-painel-pronto = 証明書を保存し、ブラウザーで開きました。PDF にするには、印刷して PDF として保存を選んでください。
cert-painel-pasta = 証明書フォルダー
cert-painel-de-novo = もう一度作成
cert-painel-gerar = 証明書を作成

## 結果
arq-titulo-pendencias =
    { $n ->
       *[other] { $qtd } 個のファイルだけを完全に消去しました
    }
arq-titulo-incertos =
    { $n ->
       *[other] { $qtd } 個のファイルを上書きして削除しました
    }
arq-titulo-interrompido =
    { $n ->
       *[other] { $qtd } 個のファイルの後、途中で停止しました
    }
arq-titulo-falhou = 何も消去されませんでした
arq-resto-intocado = 残りはそのままです。
arq-incertos =
    { $n ->
       *[other] そのうち { $qtd } 個は、上書きが届かないドライブ上の別の場所に古いコピーが残っている可能性があります。
    }
lista-incertos =
    { $n ->
       *[other] { $qtd } 個のファイルは古いコピーが残る可能性があります
    }
esp-titulo-pendencias = { $unidade } の空き領域の消去は未処理を残して終わりました
esp-titulo-interrompido = { $unidade } の空き領域の消去は途中で停止しました
esp-titulo-falhou = { $unidade } の空き領域の消去は最後まで終わりませんでした
esp-pronto-texto-sem-pequenos = 削除済みのデータの上に { $tamanho } を書き込みました。
esp-fora-do-alcance = ファイルシステムが自分用に確保している { $tamanho } は上書きできませんでした。ディスク全体の消去ならそこまで届きます。
disco-titulo-pendencias = { $modelo } の消去は未処理を残して終わりました
disco-titulo-interrompido = { $modelo } の消去は途中で停止しました
disco-titulo-falhou = { $modelo } は丸ごとは消去されていません
disco-gravados-em-parte = { $n } パスのうち { $feitas } パスで { $tamanho } を上書きしました。
disco-gravados-parte = { $y } のうち { $x } だけを上書きしました。
disco-nao-conferido = 検証のための読み戻しは行われていません。
disco-conferencia-erros =
    { $n ->
       *[other] 検証で { $tamanho } を読み戻しましたが、{ $qtd } か所を読み取れませんでした。
    }
cert-painel-nao-abriu = 証明書は保存しましたが、ブラウザーで開けませんでした。このファイルにあります:
unidade-do-sistema = システムドライブ
