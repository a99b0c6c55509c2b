# What the desktop, the software centre and the administrator prompt show of Velmora.
nome-generico = مسح آمن للبيانات
comentario = امسح الملفات والمساحة الفارغة والأقراص بالكامل نهائيًا بحيث لا يمكن استعادتها
descricao = يمسح Velmora نهائيًا الملفات والمجلدات التي تختارها وسلة المهملات والمساحة الفارغة في محرك أقراص وقرصًا كاملًا، بالكتابة فوق البيانات قبل إزالتها. ولكل مهمة مكتملة شهادة مسح مختومة.
polkit-descricao = فتح Velmora كمسؤول
polkit-mensagem = يحتاج Velmora إلى كلمة مرور المسؤول لمسح الأقراص بالكامل والملفات التي لا يمكن تغييرها إلا للمسؤول نهائيًا.
