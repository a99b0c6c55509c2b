# Velmora: Linux でのエンジンのメッセージ（日本語）。
# apagamento.ftl のうち Windows の機能を挙げるメッセージだけを、同じ識別子と同じ変数で書きます。

## 数量と単位
un-atalhos =
    { $n ->
       *[other] { $qtd } 個のリンク
    }

## 消去しないもの
recusa-sistema = システムのフォルダーです。消去すると Linux が壊れます。
recusa-programas = インストール済みプログラムのフォルダーです。プログラムを削除するには、ソフトウェアセンターかパッケージマネージャーからアンインストールしてください。
recusa-contem = このフォルダーの中に、システムのフォルダー、プログラムのフォルダー、または個人用フォルダー全体があります。中にあるフォルダーを個別に選んでください。
bloqueio-sistema = このディスクには実行中のシステムがあります。売却や譲渡の前にパソコン全体を消去するには、Linux の入った USB メモリから起動し、そこからディスクを消去してください（手順はアプリ内のガイドにあります）。
bloqueio-paginacao = Linux がこのディスクをスワップに使っています。このディスクのスワップを無効にして（swapoff）、もう一度お試しください。
bloqueio-virtual = 仮想ディスク（loop、zram など）で、実際のディスクではありません。イメージファイルから作られている場合は、切断してから、そのファイルを Velmora で消去してください。

## エラーと失敗
erro-permissao-windows = システムが許可しませんでした（システムのファイルか、別のユーザーのファイルの可能性があります）
erro-unidade-em-uso = このディスクのドライブが使用中のため、ロックできませんでした：{ $erro }
erro-tamanho-do-disco = システムがディスクのサイズを通知しませんでした
erro-nao-otimizou = システムがドライブを最適化できませんでした
erro-preparar-lista-mudou = ディスクの一覧が変わりました。「ディスク」や GParted などのパーティション管理ソフトでディスクを準備してください
erro-diskpart = sfdisk または mkfs.exfat がディスクを準備できませんでした
erro-admin-recusado = システムがプログラムを管理者として開きませんでした（許可が拒否されました）。
erro-mudou = リストに表示されたものではなくなりました（移動、置き換え、またはリンクへの差し替え）。手を付けていません
cert-atalhos = 削除したリンク（リンク先はそのまま）

## 証明書
cert-depois-sem-particoes = ディスクはパーティションもパーティションテーブルもない状態です
cert-rodape-codigo = 検証コード:{ $codigo }（下記データの SHA-256）。確認するには、このファイルの velmora-dados 要素の内容の SHA-256 を計算してください（例: sha256sum）。その先頭の 20 桁が検証コードです。
