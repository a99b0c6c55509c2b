# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = データの完全消去
comentario = ファイル、空き領域、ディスク全体を復元できないように完全に消去します
descricao = Velmora は、選んだファイルとフォルダー、ゴミ箱、ドライブの空き領域、ディスク全体を、データを上書きしてから削除することで完全に消去します。完了した作業ごとに、封印された消去証明書が作成されます。
polkit-descricao = Velmora を管理者として開く
polkit-mensagem = ディスク全体や、管理者だけが変更できるファイルを完全に消去するには、Velmora に管理者のパスワードが必要です。
