# Velmora: عبارات المحرك وسطر الأوامر (العربية الفصحى).
# تقرأ الشاشات أيضًا apagamento-telas.ftl. تُكتب المتغيرات بين قوسين معقوفين: { $nome }، وكل متغير محاط بعلامتي العزل U+2068 وU+2069.

## الكميات والوحدات
un-bytes =
    { $n ->
        [one] بايت واحد
        [two] بايتان
        [few] ⁨{ $qtd }⁩ بايتات
       *[other] ⁨{ $qtd }⁩ بايت
    }
un-arquivos =
    { $n ->
        [one] ملف واحد
        [two] ملفان
        [few] ⁨{ $qtd }⁩ ملفات
       *[other] ⁨{ $qtd }⁩ ملف
    }
un-arquivos-apagados =
    { $n ->
        [one] ملف واحد ممسوح
        [two] ملفان ممسوحان
        [few] ⁨{ $qtd }⁩ ملفات ممسوحة
       *[other] ⁨{ $qtd }⁩ ملف ممسوح
    }
un-arquivos-pequenos =
    { $n ->
        [one] ملف صغير واحد
        [two] ملفان صغيران
        [few] ⁨{ $qtd }⁩ ملفات صغيرة
       *[other] ⁨{ $qtd }⁩ ملف صغير
    }
un-pastas =
    { $n ->
        [one] مجلد واحد
        [two] مجلدان
        [few] ⁨{ $qtd }⁩ مجلدات
       *[other] ⁨{ $qtd }⁩ مجلد
    }
un-atalhos =
    { $n ->
        [one] اختصار واحد
        [two] اختصاران
        [few] ⁨{ $qtd }⁩ اختصارات
       *[other] ⁨{ $qtd }⁩ اختصار
    }
dur-h = ⁨{ $h }⁩ ساعة و⁨{ $min }⁩ دقيقة
dur-min = ⁨{ $min }⁩ دقيقة
dur-s = ⁨{ $s }⁩ ثانية

## أنواع الأقراص وواجهات التوصيل (تبقى HD وSSD وSSD NVMe وSATA وUSB وNVMe كما هي)
tipo-pendrive = ذاكرة USB
tipo-cartao = بطاقة ذاكرة
tipo-disco = قرص
tipo-imagem = صورة قرص
barramento-cartao = بطاقة
barramento-outro = أخرى
barramento-arquivo = ملف

## طرق الكتابة
metodo-aleatorio = تمريرة واحدة ببيانات عشوائية
metodo-zeros = تمريرة واحدة بالأصفار
metodo-tres = 3 تمريرات (أصفار وآحاد وبيانات عشوائية)
padrao-zeros = أصفار (00)
padrao-uns = آحاد (FF)
padrao-aleatorio = عشوائي

## ما لا يُمسح أبدًا
recusa-raiz = هذا جذر محرك أقراص. لمسح قرص بالكامل استخدم "القرص بالكامل"؛ ولما حُذف من قبل استخدم "المساحة الحرة".
recusa-sistema = هذا مجلد Windows. مسحه سيؤدي إلى تعطيل النظام.
recusa-programas = هذا مجلد برامج مثبتة. لإزالة برنامج، استخدم Windows لإلغاء تثبيته.
recusa-pasta-pessoal = هذا مجلد شخصي بأكمله. اختر الملفات والمجلدات الموجودة داخله.
recusa-proprio-programa = هذا أحد مجلدات Velmora نفسه.
recusa-contem = يوجد داخل هذا المجلد مجلد Windows أو مجلد برامج أو مجلد شخصي بأكمله. اختر المجلدات الموجودة داخله.
motivo-varios-nomes = عدد أسماء الملف ⁨{ $n }⁩ (ارتباط ثابت): الكتابة فوقه ستمسح محتوى الأسماء الأخرى أيضًا
motivo-nao-existe = لم يعد موجودًا
bloqueio-sistema = يوجد Windows على هذا القرص. لمسح الكمبيوتر بالكامل قبل بيعه أو التبرع به، استخدم "إعادة تعيين هذا الكمبيوتر" في Windows مع خيار تنظيف محرك الأقراص (راجع الإرشادات خطوة بخطوة في التطبيق).
bloqueio-proprio-programa = يعمل Velmora من هذا القرص. افتح البرنامج من قرص آخر.
bloqueio-paginacao = يستخدم Windows هذا القرص للذاكرة الظاهرية. انقل الذاكرة الظاهرية إلى قرص آخر من إعدادات Windows، ثم أعد التشغيل.
bloqueio-virtual = هذا قرص ظاهري (ملف VHD). لمسحه، افصله ثم امسح الملف باستخدام Velmora.

## الأخطاء والإخفاقات
erro-aberto = الملف مفتوح في برنامج آخر؛ أغلق البرنامج ثم حاول مرة أخرى
erro-permissao-windows = لم يمنح Windows الإذن (قد يكون ملفًا من ملفات النظام أو ملفًا لمستخدم آخر)
erro-nao-existe = الملف لم يعد موجودًا
erro-sem-permissao = لا يوجد إذن بالكتابة في هذا الملف
erro-disco-cheio = القرص ممتلئ
erro-pasta-temporaria = تعذر إنشاء المجلد المؤقت: ⁨{ $erro }⁩
erro-nao-aceitou = لم يقبل القرص الكتابة
erro-fim-do-disco = تم الوصول إلى نهاية القرص
erro-unidade-em-uso = أحد محركات الأقراص في هذا القرص قيد الاستخدام وتعذر قفله (⁨{ $erro }⁩)
erro-disco-em-uso-por = القرص قيد الاستخدام من قِبل ⁨{ $nomes }⁩ (وحدة تخزين مشفّرة أو LVM أو RAID): أغلقها ثم حاول مجددًا؛ لم يُلغَ تركيب أي شيء
erro-disco-desligado = القرص لم يعد متصلًا
erro-lista-de-discos-mudou = تغيرت قائمة الأقراص (تم توصيل قرص أو فصله)؛ راجع القائمة واختر من جديد
erro-tamanho-do-disco = لم يوفر Windows حجم القرص
erro-unidade-desligada = محرك الأقراص لم يعد متصلًا
erro-unidade-invalida = محرك أقراص غير صالح
erro-nao-otimizou = لم يتمكن Windows من تحسين محرك الأقراص
erro-preparar-lista-mudou = تغيرت قائمة الأقراص؛ جهّز القرص من أداة إدارة الأقراص في Windows
erro-diskpart = لم يتمكن diskpart من تجهيز القرص
erro-trabalho-sumiu = لم تعد عملية المسح هذه موجودة في ذاكرة البرنامج.
erro-admin-recusado = لم يفتح Windows البرنامج كمسؤول (تم رفض الإذن).
erro-endereco = عنوان غير مسموح به
erro-mudou = لم يعد هذا ما عرضته القائمة (نُقل أو استُبدل أو وُضع اختصار مكانه)؛ لم يُمسّ
erro-ponto-de-montagem = رُكّبت هنا وحدة تخزين أخرى بعد إعداد القائمة؛ لم يُمسّ شيء عليها
falha-interrompido = أُوقف المسح في منتصفه: تمت الكتابة فوق جزء من المحتوى، لكن الملف لم يُمسح
falha-divergiu = وجد التحقق ⁨{ $qtd }⁩ بايت تختلف عما كُتب؛ لم يُمسح الملف (قد يكون القرص معطوبًا)

erro-montado-aqui = رُكّبت هنا وحدة تخزين أخرى؛ تُركت هي وكل ما عليها خارج القائمة
erro-outro-devolvido = حلّ عنصر آخر محل هذا الملف أثناء المحو؛ أُعيد إليه اسمه ولم يُمسّ
erro-outro-sem-nome = حلّ عنصر آخر محل هذا الملف أثناء المحو؛ تعذّرت إعادة اسمه إليه، واسمه الآن ⁨{ $nome }⁩ في المجلد نفسه

## قائمة النقر بزر الماوس الأيمن في مستكشف الملفات
menu-contexto = مسح نهائي باستخدام Velmora

## الشهادة
cert-titulo-pagina = شهادة مسح ⁨{ $codigo }⁩
cert-titulo = شهادة مسح البيانات
cert-emitido = تاريخ الإصدار: ⁨{ $data }⁩
cert-codigo = الرمز ⁨{ $codigo }⁩
cert-computador = الكمبيوتر ⁨{ $nome }⁩
cert-empresa = الشركة
cert-tecnico = الفني المسؤول
cert-cliente = العميل
cert-concluido = مكتمل
cert-pendencias = مكتمل مع ملاحظات
cert-feito-arquivos = مسح الملفات والمجلدات نهائيًا
cert-feito-lixeira = إفراغ سلة المحذوفات نهائيًا
cert-feito-espaco = تنظيف المساحة الحرة
cert-feito-disco = مسح القرص بالكامل
cert-o-que-foi-feito = ما تم تنفيذه
cert-inicio = البداية
cert-fim = النهاية
cert-fim-valor = ⁨{ $data }⁩ (⁨{ $duracao }⁩)
cert-metodo = الطريقة
cert-conferencia = التحقق
cert-conferencia-arquivos = تمت إعادة قراءة التمريرة الأخيرة ومقارنتها ملفًا ملفًا
cert-conferencia-nao = غير مطلوب
cert-arquivos-apagados = الملفات الممسوحة
cert-qtd-tamanho = ⁨{ $qtd }⁩ (⁨{ $tamanho }⁩)
cert-fluxos = تدفقات البيانات البديلة (NTFS) التي تمت الكتابة فوقها
cert-pastas = المجلدات الممسوحة
cert-atalhos = الاختصارات المحذوفة (لم يتأثر الهدف)
cert-recusados = العناصر المرفوضة لأسباب الحماية
cert-como = طريقة التنفيذ
cert-como-arquivos = تمت الكتابة فوق محتوى كل ملف وتصفير حجمه وإعادة تسميته باسم عشوائي، وبعد ذلك فقط تم مسح الملف
cert-escolhido = ما تم اختياره
cert-e-mais = وعناصر أخرى عددها ⁨{ $qtd }⁩
cert-nao-apagado = ما لم يُمسح
cert-interrompido-arquivos = أُوقف المسح قبل الاكتمال. ما لم يصل إليه الدور بقي كما كان.
cert-unidade = محرك الأقراص
cert-passagens-feitas = التمريرات المنفذة
cert-livre-comeco = المساحة الحرة في البداية
cert-coberto = المساحة التي تمت الكتابة فوقها
cert-pequenos = ملفات صغيرة (بقايا جدول الملفات)
cert-temporarios = حذف الملفات المؤقتة في النهاية
cert-sim = نعم
cert-temporarios-nao = لا: احذف المجلد Velmora-limpeza من جذر محرك الأقراص
cert-como-espaco = تم ملء المساحة الحرة بالنمط حتى امتلأ القرص ثم تحريرها؛ لم يتأثر أي ملف موجود
cert-parou-antes = توقف قبل امتلاء القرص: ⁨{ $erro }⁩.
cert-interrompido-espaco = أُوقف تنظيف المساحة الحرة قبل الاكتمال.
cert-fora-do-alcance = تعذّر الكتابة فوق ⁨{ $tamanho }⁩ يحتفظ بها نظام الملفات لنفسه؛ يصل إليها مسح القرص بالكامل.
cert-disco = القرص
cert-serie = الرقم التسلسلي
cert-tipo = النوع
cert-capacidade = السعة
cert-capacidade-valor = ⁨{ $tamanho }⁩ (⁨{ $bytes }⁩ بايت)
cert-conferencia-completa = تمت إعادة قراءة القرص بالكامل (⁨{ $tamanho }⁩)
cert-conferencia-amostras = تمت إعادة قراءة البداية والنهاية ومواضع متفرقة عددها ⁨{ $pontos }⁩ (⁨{ $tamanho }⁩)
cert-divergencias = البايتات غير المتطابقة
cert-erros-gravacao = مناطق رفضت الكتابة
cert-erros-leitura = مناطق تعذرت قراءتها أثناء التحقق
cert-depois = بعد المسح
cert-depois-preparado = تم تجهيز القرص للاستخدام من جديد (قسم exFAT فارغ)
cert-depois-sem-particoes = بقي القرص بلا أقسام (يظهر في Windows على أنه "غير مهيأ")
cert-depois-so-tabela = كُتب جدول أقسام على القرص، لكن لم يُنشأ نظام الملفات
cert-como-disco = تمت كتابة النمط على كامل المساحة التي يراها الكمبيوتر، من أول قطاع إلى آخر قطاع، بما فيها جدول الأقسام
cert-passagens = التمريرات
cert-col-padrao = النمط
cert-col-gravado = المكتوب
cert-col-tempo = المدة
cert-col-recusados = المناطق المرفوضة
cert-posicoes = المواضع التي بها مشكلة (بالبايت): ⁨{ $posicoes }⁩. في القرص قطاعات تالفة، وربما لم يُمسح ما كان فيها. للتخلص من القرص، أتلفه ماديًا.
cert-interrompido-disco = أُوقف المسح قبل الاكتمال: القرص ممسوح جزئيًا فقط.
cert-nota-ssd = في أقراص SSD وذاكرات USB، تصل الكتابة إلى كامل المساحة التي يراها الكمبيوتر. أما المناطق الاحتياطية الداخلية في ذاكرة الفلاش فلا يصل إليها إلا أمر المسح الخاص بالشركة المصنعة نفسها ("Secure Erase" أو "Sanitize"، وهو مستوى "Purge" في معياري NIST SP 800-88 وIEEE 2883).
cert-rodape = تصف هذه الشهادة ما قام به Velmora على هذا الكمبيوتر ونتيجة التحقق. وهي ليست تقرير خبرة فنية ولا توقيعًا رقميًا. تتوافق طريقة الكتابة فوق البيانات مع مستوى "Clear" في معياري NIST SP 800-88 وIEEE 2883. ولا يصل المسح إلى نسخ البيانات نفسها الموجودة في أماكن أخرى (السحابة، والنسخ الاحتياطية، وأجهزة الكمبيوتر الأخرى، والهواتف المحمولة، ومرفقات البريد الإلكتروني).
cert-rodape-codigo = رمز التحقق: ⁨{ $codigo }⁩ (SHA-256 للبيانات أدناه). راجعه باستخدام الأمر velmora conferir وملف هذه الشهادة.

## أخطاء النظام والأدوات
erro-com-detalhe = ⁨{ $erro }⁩: ⁨{ $detalhe }⁩
erro-somente-leitura = محرك الأقراص للقراءة فقط؛ تعذرت الكتابة عليه
erro-entrada-saida = تعذر على القرص القراءة أو الكتابة؛ ربما يكون تالفًا أو غير متصل
erro-nao-suportado = نظام الملفات أو الجهاز لا يدعم هذه العملية
erro-argumento-invalido = رفض النظام الطلب لأنه غير صالح
erro-sem-dispositivo = الجهاز لم يعد متصلًا
erro-cota = نفدت حصة هذا المستخدم من مساحة القرص
erro-sistema = أبلغ النظام عن خطأ
erro-tabela-particoes = تعذرت كتابة جدول الأقسام الجديد
erro-reler-particoes = لم يقرأ النظام جدول الأقسام الجديد
erro-formatar = تعذرت تهيئة القسم الجديد

## ملفات غير مؤكدة
cert-feito-incertos = كُتب فوق الملفات ثم أُزيلت؛ وقد يحتفظ محرك الأقراص بنسخ قديمة من بعضها
cert-incertos = ملفات قد يحتفظ محرك الأقراص بنسخ قديمة منها
