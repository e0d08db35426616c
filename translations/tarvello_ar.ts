<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BIll</name>
    <message>
        <source>The bill cannot be shown.
%1</source>
        <translation>لا يمكن عرض الفاتورة.
%1</translation>
    </message>
    <message>
        <source>Customer Bill</source>
        <translation>فاتورة العميل</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Item Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>Billentry</name>
    <message>
        <source>BILL MASTER</source>
        <translation>الفاتورة</translation>
    </message>
    <message>
        <source>Print Bill</source>
        <translation>طباعة الفاتورة</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>NO CURRENT RECORD</source>
        <translation>لا يوجد سجل حالي</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>اضغط Backspace للرجوع</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>The grand total is not a number</source>
        <translation>الإجمالي العام ليس رقمًا</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
</context>
<context>
    <name>DailyExpense</name>
    <message>
        <source>Please Enter the DATE</source>
        <translation>من فضلك أدخل التاريخ</translation>
    </message>
    <message>
        <source>Please Enter the AMOUNT IN RS</source>
        <translation>من فضلك أدخل المبلغ بـ RS</translation>
    </message>
    <message>
        <source>Please Enter the EXPENSE DETIAL</source>
        <translation>من فضلك أدخل تفاصيل المصروف</translation>
    </message>
    <message>
        <source>The Expense Detail has submitted. Press Escape to exit.</source>
        <translation>حُفظت تفاصيل المصروف. اضغط Escape للخروج.</translation>
    </message>
    <message>
        <source>DAILY EXPENSE</source>
        <translation>المصروف اليومي</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>The connection closed before the save was complete; nothing was stored.</source>
        <translation>أُغلق الاتصال قبل اكتمال الحفظ؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>A part of the save failed; nothing was stored.</source>
        <translation>فشل جزء من الحفظ؛ لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>A read of one moment cannot begin in a save.</source>
        <translation>لا يمكن أن تبدأ قراءة لحظة واحدة أثناء الحفظ.</translation>
    </message>
    <message>
        <source>The number %1 is too large.</source>
        <translation>الرقم %1 كبير جدًا.</translation>
    </message>
    <message>
        <source>The disk is full: the file %1 could not be written.</source>
        <translation>القرص ممتلئ: تعذرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written (%2).</source>
        <translation>تعذرت كتابة الملف %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>لا يمكن كتابة الملف %1 (%2).</translation>
    </message>
    <message>
        <source>Line %1: %2.</source>
        <translation>السطر %1: %2.</translation>
    </message>
    <message>
        <source>Line %1: a quoted field is never closed.</source>
        <translation>السطر %1: حقل بين علامتي اقتباس لا يُغلق أبدًا.</translation>
    </message>
    <message>
        <source>No current record</source>
        <translation>لا يوجد سجل حالي</translation>
    </message>
    <message>
        <source>The result set is not open.</source>
        <translation>مجموعة النتائج غير مفتوحة.</translation>
    </message>
    <message>
        <source>The connection to the database is closed.</source>
        <translation>الاتصال بقاعدة البيانات مغلق.</translation>
    </message>
    <message>
        <source>Rows of the database change only inside a save; nothing was written.</source>
        <translation>لا تتغير صفوف قاعدة البيانات إلا أثناء الحفظ؛ لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The rows of this result cannot be changed.</source>
        <translation>لا يمكن تغيير صفوف هذه النتيجة.</translation>
    </message>
    <message>
        <source>There is no column %1 in this result.</source>
        <translation>لا يوجد عمود %1 في هذه النتيجة.</translation>
    </message>
    <message>
        <source>The statement takes %1 values but was given %2.</source>
        <translation>تأخذ العبارة %1 قيم لكنها أُعطيت %2.</translation>
    </message>
    <message>
        <source>Only one statement can be run at a time.</source>
        <translation>لا يمكن تشغيل إلا عبارة واحدة في كل مرة.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; cannot be stored in the %2 column %3.</source>
        <translation>لا يمكن حفظ النص &quot;%1&quot; في العمود %3 (%2).</translation>
    </message>
    <message>
        <source>The server gave the number &quot;%1&quot; in the column %2, which the program cannot read.</source>
        <translation>أعطى الخادم في العمود %2 الرقم &quot;%1&quot;، ولا يستطيع البرنامج قراءته.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached (%1): %2 Nothing was read or saved.</source>
        <translation>تعذر الوصول إلى خادم المتجر (%1): %2 لم يُقرأ أو يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost during this save; nothing of it was stored.</source>
        <translation>انقطع الاتصال بـ %1 أثناء هذا الحفظ؛ لم يُحفظ منه شيء.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>انقطع الاتصال بـ %1 أثناء تخزين الحفظ: حُفظ كاملًا أو لم يُحفظ أصلًا. راجع القائمة قبل أن تحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing of this save was stored. Save again when the server is back.</source>
        <translation>انقطع الاتصال بـ %1؛ لم يُحفظ شيء من هذا الحفظ. احفظ مرة أخرى عند عودة الخادم.</translation>
    </message>
    <message>
        <source>The database is in use by another program; try again when it is free.</source>
        <translation>قاعدة البيانات مستخدمة من برنامج آخر؛ حاول مرة أخرى حين تصبح متاحة.</translation>
    </message>
    <message>
        <source>The database has no table (%1).</source>
        <translation>ينقص قاعدة البيانات جدول (%1).</translation>
    </message>
    <message>
        <source>The database has no column (%1).</source>
        <translation>ينقص قاعدة البيانات عمود (%1).</translation>
    </message>
    <message>
        <source>A value does not fit its column (%1).</source>
        <translation>قيمة لا تناسب عمودها (%1).</translation>
    </message>
    <message>
        <source>The server&apos;s disk is full (%1). Nothing was saved.</source>
        <translation>قرص الخادم ممتلئ (%1). لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2). Nothing was saved.</source>
        <translation>لا يمكن كتابة %1 (%2). لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open.</source>
        <translation>الملف %1 ليس قاعدة بيانات يستطيع هذا البرنامج فتحها.</translation>
    </message>
    <message>
        <source>The database file %1 was not found.</source>
        <translation>لم يُعثر على ملف قاعدة البيانات %1.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be read.</source>
        <translation>لا يمكن قراءة ملف قاعدة البيانات %1.</translation>
    </message>
    <message>
        <source>The journal %1-wal beside the database %1 does not belong to it: %2. Nothing was changed. Move %1-wal out of the folder (keep it) and start again; if the database then lacks recent work, restore a backup.</source>
        <translation>السجل %1-wal بجوار قاعدة البيانات %1 لا يخصها: %2. لم يتغير شيء. انقل %1-wal خارج المجلد (واحتفظ به) وابدأ من جديد؛ وإن نقص قاعدة البيانات بعدها عمل حديث فاستعد نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be written: the file or its folder is read-only. Nothing was saved.</source>
        <translation>لا يمكن الكتابة في ملف قاعدة البيانات %1: الملف أو مجلده للقراءة فقط. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The disk is full: the database file %1 could not be written. Nothing was saved.</source>
        <translation>القرص ممتلئ: تعذرت الكتابة في ملف قاعدة البيانات %1. لم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The file %1 is not a database this program can open, or it is damaged.</source>
        <translation>الملف %1 ليس قاعدة بيانات يستطيع هذا البرنامج فتحها، أو أنه تالف.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened for writing: its folder is read-only.</source>
        <translation>لا يمكن فتح ملف قاعدة البيانات %1 للكتابة: مجلده للقراءة فقط.</translation>
    </message>
    <message>
        <source>The database file %1 cannot be opened.</source>
        <translation>لا يمكن فتح ملف قاعدة البيانات %1.</translation>
    </message>
    <message>
        <source>The database file %1 could not be read or written (%2).</source>
        <translation>تعذرت قراءة ملف قاعدة البيانات %1 أو الكتابة فيه (%2).</translation>
    </message>
    <message>
        <source>The database has no table %1.</source>
        <translation>ليس في قاعدة البيانات جدول %1.</translation>
    </message>
    <message>
        <source>The database has no column %1.</source>
        <translation>ليس في قاعدة البيانات عمود %1.</translation>
    </message>
    <message>
        <source>The engine&apos;s safe settings could not be made.</source>
        <translation>تعذر ضبط الإعدادات الآمنة لقاعدة البيانات.</translation>
    </message>
    <message>
        <source>The statement is empty.</source>
        <translation>العبارة فارغة.</translation>
    </message>
    <message>
        <source>A row reader only reads.</source>
        <translation>قارئ الصفوف يقرأ فقط.</translation>
    </message>
    <message>
        <source>The table %1 has columns named rowid, _rowid_ and oid; its rows cannot be told apart. Restore a backup (tarvello-admin restore FILE).</source>
        <translation>للجدول %1 أعمدة باسم rowid و_rowid_ وoid؛ لا يمكن التمييز بين صفوفه. استعد نسخة احتياطية (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>The database file %1 is read-only; nothing can be saved.</source>
        <translation>ملف قاعدة البيانات %1 للقراءة فقط؛ لا يمكن حفظ شيء.</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>خطأ %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 holds more than one database file: %2. Only one of them is the shop&apos;s database; move the others out of the folder (keep them until you are sure), then try again. Nothing was opened or changed.</source>
        <translation>في المجلد %1 أكثر من ملف قاعدة بيانات: %2. واحد منها فقط هو قاعدة بيانات المتجر؛ انقل الباقي خارج المجلد (واحتفظ بها حتى تتأكد)، ثم حاول مرة أخرى. لم يُفتح أو يتغير شيء.</translation>
    </message>
    <message>
        <source>The connection text names no database file.</source>
        <translation>نص الاتصال لا يسمّي أي ملف قاعدة بيانات.</translation>
    </message>
    <message>
        <source>%1 %2 is %3, not a file; %4</source>
        <translation>%1 %2 هو %3، وليس ملفًا؛ %4</translation>
    </message>
    <message>
        <source>The folder %1 cannot be looked at (%2).</source>
        <translation>لا يمكن الاطلاع على المجلد %1 (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be given to its owner (%2).</source>
        <translation>تعذر تسليم ملف في %1 لمالكه (%2).</translation>
    </message>
    <message>
        <source>A file in %1 could not be protected (%2).</source>
        <translation>تعذرت حماية ملف في %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is the shop&apos;s database %2 or one of its journal files%3; nothing was written. Name another file.</source>
        <translation>%1 هو قاعدة بيانات المتجر %2 أو أحد ملفات سجلها%3؛ لم يُكتب شيء. سمِّ ملفًا آخر.</translation>
    </message>
    <message>
        <source> (through a link to %1)</source>
        <translation> (عبر رابط إلى %1)</translation>
    </message>
    <message>
        <source>%1 cannot be opened: you are not in the group %2 (or you joined it and have not logged in again since), and only its members may open it. %3</source>
        <translation>لا يمكن فتح %1: لست في المجموعة %2 (أو انضممت إليها ولم تسجّل الدخول من جديد منذ ذلك)، ولا يفتحه إلا أعضاؤها. %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: this user (%2) may not %3 %4, which belongs to %5 and the group %6. Run this as its owner or as root.</source>
        <translation>لا يمكن فتح %1: لا يحق لهذا المستخدم (%2) أن %3 %4، الذي يملكه %5 والمجموعة %6. شغّل هذا بصفة مالكه أو بصفة root.</translation>
    </message>
    <message>
        <source>The program&apos;s translation into %1 is missing.</source>
        <translation>ترجمة البرنامج إلى %1 مفقودة.</translation>
    </message>
    <message>
        <source>The password library cannot start.</source>
        <translation>تعذر بدء مكتبة كلمات المرور.</translation>
    </message>
    <message>
        <source>Not enough memory to protect the password.</source>
        <translation>الذاكرة غير كافية لحماية كلمة المرور.</translation>
    </message>
    <message>
        <source>The settings file %1 %2.</source>
        <translation>ملف الإعدادات %1 %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>تعذرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended (%2 is left from it); nothing was opened, so that no till saves where the shop no longer is. Run &apos;tarvello-admin migrate --to-server URI&apos; again on this till with the same server: it ends the move, or makes it anew.</source>
        <translation>توقف نقل المتجر إلى %1 قبل انتهائه (بقي منه %2)؛ لم يُفتح شيء، كي لا تحفظ أي نقطة بيع حيث لم يعد المتجر. شغّل &apos;tarvello-admin migrate --to-server URI&apos; مرة أخرى على هذه النقطة مع الخادم نفسه: فهو يُتم النقل أو يعيده من جديد.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>ملف قاعدة البيانات</translation>
    </message>
    <message>
        <source>nothing was read or changed. Move it out of the folder and put the shop&apos;s database there (tarvello-admin restore FILE).</source>
        <translation>لم يُقرأ أو يتغير شيء. انقله خارج المجلد وضع فيه قاعدة بيانات المتجر (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>with it the file cannot be read</source>
        <translation>لا يمكن قراءة الملف معه</translation>
    </message>
    <message>
        <source>it holds the tables of another database</source>
        <translation>فيه جداول قاعدة بيانات أخرى</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>أنبوب مسمّى (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>This account has joined the group since it logged in: log out and log in again, then try again.</source>
        <translation>انضم هذا الحساب إلى المجموعة بعد تسجيل دخوله: سجّل الخروج ثم الدخول من جديد، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Ask whoever looks after this machine to add you (sudo adduser %1 %2), then log out and log in again.</source>
        <translation>اطلب ممن يدير هذا الجهاز أن يضيفك (sudo adduser %1 %2)، ثم سجّل الخروج والدخول من جديد.</translation>
    </message>
    <message>
        <source>read and write the file</source>
        <translation>يقرأ ويكتب</translation>
    </message>
    <message>
        <source>read the file</source>
        <translation>يقرأ</translation>
    </message>
    <message>
        <source>write in the folder</source>
        <translation>يكتب في</translation>
    </message>
    <message>
        <source>enter the folder</source>
        <translation>يدخل</translation>
    </message>
    <message>
        <source>can be changed by every user of this machine, who could send the tills to a server of their own; it was not used. Let only its owner change it: chmod 640 %1</source>
        <translation>يستطيع كل مستخدم لهذا الجهاز تغييره، فيوجّه نقاط البيع إلى خادم له؛ لم يُستخدم. اجعل تغييره لمالكه فقط: chmod 640 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>لا يمكن قراءته</translation>
    </message>
    <message>
        <source>is too large</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>holds a line that is not KEY = VALUE</source>
        <translation>فيه سطر ليس على صورة KEY = VALUE</translation>
    </message>
    <message>
        <source>holds a password and other users of this machine can read it; take the password out (libpq&apos;s password file holds it) or let only its owner read the file</source>
        <translation>فيه كلمة مرور ويستطيع مستخدمون آخرون لهذا الجهاز قراءته؛ أخرج كلمة المرور (يحفظها ملف كلمات مرور libpq) أو اجعل قراءة الملف لمالكه فقط</translation>
    </message>
    <message>
        <source>names a server in a form that cannot be read (%1)</source>
        <translation>يسمّي خادمًا بصيغة لا يمكن قراءتها (%1)</translation>
    </message>
    <message>
        <source>belongs to the user %1, not to %2, who owns its folder%3; it was not used. If it is the shop&apos;s, give it to %2: chown %2 %4; else remove it</source>
        <translation>يملكه المستخدم %1، لا %2 مالك مجلده%3؛ لم يُستخدم. إن كان للمتجر فسلّمه إلى %2: chown %2 %4؛ وإلا فاحذفه</translation>
    </message>
    <message>
        <source>, nor to root</source>
        <translation>، ولا root</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>النص ليس بترميز UTF-8</translation>
    </message>
    <message>
        <source>text follows the closing quote of a field</source>
        <translation>يأتي نص بعد علامة الاقتباس الختامية لحقل</translation>
    </message>
    <message>
        <source>Folded by the %1 rule, these serial numbers are held by more than one item: %2. Nothing was changed.</source>
        <translation>بحسب القاعدة %1، تحمل أكثر من صنف واحد هذه الأرقام التسلسلية: %2. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>%1 (%2 items)</source>
        <translation>%1 (%2 أصناف)</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>و%1 غيرها.</translation>
    </message>
    <message>
        <source>the shop&apos;s server</source>
        <translation>خادم المتجر</translation>
    </message>
    <message>
        <source>the server %1</source>
        <translation>الخادم %1</translation>
    </message>
    <message>
        <source>the database %1 on the server %2</source>
        <translation>قاعدة البيانات %1 على الخادم %2</translation>
    </message>
    <message>
        <source>a trigger %1 on the table %2, which runs statements of its own</source>
        <translation>مشغّل %1 على الجدول %2، ينفّذ أوامر خاصة به</translation>
    </message>
    <message>
        <source>a view %1</source>
        <translation>عرض %1</translation>
    </message>
    <message>
        <source>a virtual table %1, which runs code of its own</source>
        <translation>جدول افتراضي %1، ينفّذ شيفرة خاصة به</translation>
    </message>
    <message>
        <source>a table %1 made WITHOUT ROWID, whose rows have no row key</source>
        <translation>جدول %1 أُنشئ WITHOUT ROWID، ليس لصفوفه مفتاح صف</translation>
    </message>
    <message>
        <source>a column %1.%2, which hides the row key</source>
        <translation>عمود %1.%2، يخفي مفتاح الصف</translation>
    </message>
    <message>
        <source>a generated column %1.%2, which no save can write</source>
        <translation>عمود مولَّد %1.%2، لا يستطيع أي حفظ الكتابة فيه</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>فيه فاصل أسطر</translation>
    </message>
    <message>
        <source>the shop on %1</source>
        <translation>المتجر على %1</translation>
    </message>
    <message>
        <source>The value is taken: another row holds it already (%1).</source>
        <translation>القيمة مأخوذة: صف آخر يحملها بالفعل (%1).</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection while the save was being stored: it was stored whole or not at all. Look at the list before you save it again.</source>
        <translation>لم يصل رد من %1 في الوقت، فترك البرنامج الاتصال أثناء تخزين الحفظ: حُفظ كاملًا أو لم يُحفظ أصلًا. راجع القائمة قبل أن تحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing of this save was stored. Save again when the server is back.</source>
        <translation>لم يصل رد من %1 في الوقت، فترك البرنامج الاتصال؛ لم يُحفظ شيء من هذا الحفظ. احفظ مرة أخرى عند عودة الخادم.</translation>
    </message>
    <message>
        <source>No answer came from %1 in time, and the program gave up the connection; nothing was read or saved. Try again when the server is back.</source>
        <translation>لم يصل رد من %1 في الوقت، فترك البرنامج الاتصال؛ لم يُقرأ ولم يُحفظ شيء. حاول مرة أخرى عند عودة الخادم.</translation>
    </message>
    <message>
        <source>The connection to %1 was lost; nothing was read or saved. Try again when the server is back.</source>
        <translation>انقطع الاتصال بـ %1؛ لم يُقرأ ولم يُحفظ شيء. حاول مرة أخرى عند عودة الخادم.</translation>
    </message>
    <message>
        <source>%1 stored the save, but its standby server did not confirm it: it may be lost if this server fails now. Look at the list before you save it again.</source>
        <translation>حفظ %1 الحفظ، لكن خادمه الاحتياطي لم يؤكده: قد يضيع إن تعطل هذا الخادم الآن. راجع القائمة قبل أن تحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>gives &quot;offline days&quot; as %1, not a whole number of days from 0 to 3650</source>
        <translation>يعطي &quot;offline days&quot; بالقيمة %1، وليست عددًا صحيحًا من الأيام من 0 إلى 3650</translation>
    </message>
</context>
<context>
    <name>EntryScreens</name>
    <message>
        <source>The total of that price and quantity is too large</source>
        <translation>إجمالي هذا السعر وهذه الكمية كبير جدًا</translation>
    </message>
    <message>
        <source>The field name cannot be left empty. Please enter the name</source>
        <translation>لا يمكن ترك حقل الاسم فارغًا. من فضلك أدخل الاسم</translation>
    </message>
    <message>
        <source>The field address cannot be left empty. Please enter the address</source>
        <translation>لا يمكن ترك حقل العنوان فارغًا. من فضلك أدخل العنوان</translation>
    </message>
    <message>
        <source>The field qualification cannot be left empty. Please enter the qualification</source>
        <translation>لا يمكن ترك حقل المؤهل فارغًا. من فضلك أدخل المؤهل</translation>
    </message>
    <message>
        <source>The field Courese ID cannot be left empty. Please select the course</source>
        <translation>لا يمكن ترك حقل رقم الدورة فارغًا. من فضلك اختر الدورة</translation>
    </message>
    <message>
        <source>The field age cannot be left empty. Please enter the age</source>
        <translation>لا يمكن ترك حقل العمر فارغًا. من فضلك أدخل العمر</translation>
    </message>
    <message>
        <source>The Course Description not given.</source>
        <translation>لم يُذكر وصف الدورة.</translation>
    </message>
    <message>
        <source>Please Enter the Counceller Name</source>
        <translation>من فضلك أدخل اسم المرشد</translation>
    </message>
    <message>
        <source>Please enter the fees.</source>
        <translation>من فضلك أدخل الرسوم.</translation>
    </message>
    <message>
        <source>Please enter the Quantity atleast 0</source>
        <translation>من فضلك أدخل الكمية، 0 على الأقل</translation>
    </message>
    <message>
        <source>The Item Detail has submitted. Press Escape to exit.</source>
        <translation>حُفظت بيانات الصنف. اضغط Escape للخروج.</translation>
    </message>
    <message>
        <source>Serial Number %1 was taken meanwhile. Press SAVE to save the item as %2.</source>
        <translation>أُعطي الرقم التسلسلي %1 لصنف آخر في الأثناء. اضغط حفظ لحفظ الصنف برقم %2.</translation>
    </message>
    <message>
        <source>THAT ITEM IS NOT AVIALABLE</source>
        <translation>هذا الصنف غير موجود</translation>
    </message>
    <message>
        <source>item qty updated</source>
        <translation>تم تحديث كمية الصنف</translation>
    </message>
    <message>
        <source>Sorry Not Enough Stock </source>
        <translation>عذرًا، المخزون غير كافٍ </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Quantity , At least 0 is must </source>
        <translation>من فضلك أدخل كمية الصنف، 0 على الأقل </translation>
    </message>
    <message>
        <source>The item was changed by another program while the sale was made; nothing was saved. Save again.</source>
        <translation>غيّر برنامج آخر الصنف أثناء البيع؛ لم يُحفظ شيء. احفظ مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>Expensedetails</name>
    <message>
        <source>Expense Master Details</source>
        <translation>تفاصيل المصروفات</translation>
    </message>
    <message>
        <source>Date  is </source>
        <translation>التاريخ: </translation>
    </message>
    <message>
        <source> Date</source>
        <translation> التاريخ</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>تصدير إلى CSV...</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>تصدير إلى CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Exporting %1 rows to %2 ...</source>
        <translation>جارٍ تصدير %1 صف إلى %2 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The list was closed while it was exported; %1 was not written.</source>
        <translation>أُغلقت القائمة أثناء التصدير؛ لم يُكتب %1.</translation>
    </message>
</context>
<context>
    <name>Itemdetails</name>
    <message>
        <source>Item Master Details</source>
        <translation>تفاصيل الأصناف</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>الصنف: </translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>رقم الكود</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>معيار الأبيض</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>معيار الأحمر</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>معيار S.P.‎</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>معيار ديلوكس</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Update itemmaster: itemname = %1, groupname = %2</source>
        <translation>تعديل itemmaster: itemname = %1, groupname = %2</translation>
    </message>
    <message>
        <source>; serial_no = %1</source>
        <translation>; serial_no = %1</translation>
    </message>
    <message>
        <source>The record has updated. Press escape to exit</source>
        <translation>عُدّل السجل. اضغط Escape للخروج</translation>
    </message>
    <message>
        <source>The record has deleted. Press escape to exit</source>
        <translation>حُذف السجل. اضغط Escape للخروج</translation>
    </message>
    <message>
        <source>Item %1 was changed by another till or screen after it was shown here, so nothing was saved. It now reads: %2. The boxes you did not change show it now; press Update again to save your changes over it.</source>
        <translation>عُدّل الصنف %1 في صندوق آخر أو شاشة أخرى بعد عرضه هنا، فلم يُحفظ شيء. صار الآن: %2. الخانات التي لم تغيّرها تعرضه الآن؛ اضغط «تعديل» مرة أخرى لحفظ تغييراتك فوقه.</translation>
    </message>
</context>
<context>
    <name>Itementry</name>
    <message>
        <source>ITEM MASTER</source>
        <translation>سجل الأصناف</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Code No.</source>
        <translation>رقم الكود</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>White Std.</source>
        <translation>معيار الأبيض</translation>
    </message>
    <message>
        <source>R. Colour Std.</source>
        <translation>معيار الأحمر</translation>
    </message>
    <message>
        <source>S.P. Colour Std.</source>
        <translation>معيار S.P.‎</translation>
    </message>
    <message>
        <source>Delux Colour Std.</source>
        <translation>معيار ديلوكس</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Please Enter the Item Name</source>
        <translation>من فضلك أدخل اسم الصنف</translation>
    </message>
    <message>
        <source>Please Enter the Item Code No</source>
        <translation>من فضلك أدخل رقم كود الصنف</translation>
    </message>
    <message>
        <source>Please Enter the Item Group</source>
        <translation>من فضلك أدخل مجموعة الصنف</translation>
    </message>
    <message>
        <source>Please Enter the Item Size for exp. 18&apos;&apos;X12&apos;&apos;</source>
        <translation>من فضلك أدخل مقاس الصنف، مثلًا 18&apos;&apos;X12&apos;&apos;</translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s White Colour Standred </source>
        <translation>من فضلك أدخل معيار اللون الأبيض للصنف </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Red Colour Standred </source>
        <translation>من فضلك أدخل معيار اللون الأحمر للصنف </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s S.P. Colour Standred </source>
        <translation>من فضلك أدخل معيار لون S.P.‎ للصنف </translation>
    </message>
    <message>
        <source>Please Enter the Item&apos;s Delux Colour Standred </source>
        <translation>من فضلك أدخل معيار لون ديلوكس للصنف </translation>
    </message>
</context>
<context>
    <name>LineScreen</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>عنوان العميل</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>مجموعة الصنف</translation>
    </message>
    <message>
        <source>Item &apos;s Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Delear&apos;s Name</source>
        <translation>اسم المورد</translation>
    </message>
</context>
<context>
    <name>MainScreen</name>
    <message>
        <source>Add New Item</source>
        <translation>إضافة صنف جديد</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD NEW ITEM </source>
        <translation>انقر هنا لإضافة صنف جديد </translation>
    </message>
    <message>
        <source>Sale Item</source>
        <translation>بيع صنف</translation>
    </message>
    <message>
        <source>CLICK HERE TO SALE NEW ITEM </source>
        <translation>انقر هنا لبيع صنف </translation>
    </message>
    <message>
        <source>Purchase Item</source>
        <translation>شراء صنف</translation>
    </message>
    <message>
        <source>CLICK HERE TO PURCHASE NEW ITEM </source>
        <translation>انقر هنا لشراء صنف </translation>
    </message>
    <message>
        <source>Daily Expense</source>
        <translation>المصروف اليومي</translation>
    </message>
    <message>
        <source>CLICK HERE TO ADD EXPENSE DETAILS </source>
        <translation>انقر هنا لإضافة تفاصيل مصروف </translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>CLICK HERE TO VIEW ALL DETAILS</source>
        <translation>انقر هنا لعرض كل التفاصيل</translation>
    </message>
    <message>
        <source>Make A New Bill</source>
        <translation>فاتورة جديدة</translation>
    </message>
    <message>
        <source>CLICK HERE TO MAKE NEW BILL AND SALE ITEM </source>
        <translation>انقر هنا لعمل فاتورة جديدة وبيع صنف </translation>
    </message>
    <message>
        <source>Do you want to exit(Y/N)?</source>
        <translation>هل تريد الخروج (Y/N)؟</translation>
    </message>
</context>
<context>
    <name>Purchaseentry</name>
    <message>
        <source>PURCHASE MASTER</source>
        <translation>المشتريات</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Reorder</name>
    <message>
        <source>Reorder Details</source>
        <translation>تفاصيل إعادة الطلب</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Quantity Less Than</source>
        <translation>كمية أقل من</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Press Baskspace to return back</source>
        <translation>اضغط Backspace للرجوع</translation>
    </message>
</context>
<context>
    <name>Saledetails</name>
    <message>
        <source>Sale Master Details</source>
        <translation>تفاصيل المبيعات</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>الصنف: </translation>
    </message>
    <message>
        <source>Sale Date</source>
        <translation>تاريخ البيع</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>اسم العميل</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>عنوان العميل</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>الإجمالي العام</translation>
    </message>
</context>
<context>
    <name>Saleentry</name>
    <message>
        <source>SALE MASTER</source>
        <translation>المبيعات</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Tarvello Automation System</source>
        <translation>نظام تارفيلو للأتمتة</translation>
    </message>
    <message>
        <source>Ovra  Education</source>
        <translation>Ovra  Education</translation>
    </message>
    <message>
        <source>An unexpected error ended this step.</source>
        <translation>أوقف خطأ غير متوقع هذه الخطوة.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The shop&apos;s server is back: every save kept on this till has been sent to it.</source>
        <translation>عاد خادم المتجر: أُرسل إليه كل حفظ محفوظ على هذا الصندوق.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached, so this save is kept on this till; it is sent when the server is back. Saves waiting to be sent: %1.</source>
        <translation>تعذّر الوصول إلى خادم المتجر، لذا حُفظ هذا الحفظ على هذا الصندوق؛ وسيُرسل عند عودة الخادم. عمليات الحفظ المنتظرة للإرسال: %1.</translation>
    </message>
    <message>
        <source>The first of them could not be sent yet: %1</source>
        <translation>تعذّر حتى الآن إرسال أولها: %1</translation>
    </message>
</context>
<context>
    <name>Till</name>
    <message>
        <source>The shop&apos;s server cannot be reached. While it is away, only users who have logged in on this till before can log in.</source>
        <translation>تعذّر الوصول إلى خادم المتجر. أثناء غيابه لا يمكن الدخول إلا للمستخدمين الذين دخلوا على هذا الصندوق من قبل.</translation>
    </message>
    <message>
        <source>New items are added on the shop&apos;s server, which cannot be reached now; nothing was saved. Sales, purchases, bill lines and expenses are kept on this till until the server is back.</source>
        <translation>تُضاف الأصناف الجديدة على خادم المتجر، وهو غير متاح الآن؛ لم يُحفظ شيء. تُحفظ المبيعات والمشتريات وبنود الفاتورة والمصروفات على هذا الصندوق حتى يعود الخادم.</translation>
    </message>
    <message>
        <source>Items are changed and deleted on the shop&apos;s server, which cannot be reached now; nothing was changed.</source>
        <translation>تُعدَّل الأصناف وتُحذف على خادم المتجر، وهو غير متاح الآن؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached; this list is shown again when it is back. What this till sells meanwhile is kept on it.</source>
        <translation>تعذّر الوصول إلى خادم المتجر؛ ستظهر هذه القائمة من جديد عند عودته. ما يبيعه هذا الصندوق في الأثناء يُحفظ عليه.</translation>
    </message>
    <message>
        <source>This till has never read the shop from its server, so it holds nothing to sell from until the server is back.</source>
        <translation>لم يقرأ هذا الصندوق المتجر من خادمه قط، فليس لديه ما يبيع منه حتى يعود الخادم.</translation>
    </message>
    <message>
        <source>This till cannot keep its saves: %1</source>
        <translation>لا يستطيع هذا الصندوق الاحتفاظ بعمليات حفظه: %1</translation>
    </message>
    <message>
        <source>The shop&apos;s server cannot be reached.</source>
        <translation>تعذّر الوصول إلى خادم المتجر.</translation>
    </message>
    <message>
        <source>The shop lets its tills sell only while the server answers (offline days = 0 in %1).</source>
        <translation>لا يسمح المتجر لصناديقه بالبيع إلا ما دام الخادم يجيب (offline days = 0 في %1).</translation>
    </message>
    <message>
        <source>What this till holds of the shop was read from the server on %1, more than %2 days ago (offline days in %3): it sells again when the server is back.</source>
        <translation>ما لدى هذا الصندوق من المتجر قُرئ من الخادم في %1، منذ أكثر من %2 يومًا (offline days في %3): سيبيع من جديد عند عودة الخادم.</translation>
    </message>
    <message>
        <source>The file %1 is not this till&apos;s own file; it was left as it is. Move it out of the folder: the till makes its file anew when it next reaches the shop&apos;s server.</source>
        <translation>الملف %1 ليس ملف هذا الصندوق الخاص؛ تُرك كما هو. انقله خارج المجلد: سينشئ الصندوق ملفه من جديد عندما يصل إلى خادم المتجر في المرة القادمة.</translation>
    </message>
    <message>
        <source>The till&apos;s own file %1 could not be made (%2).</source>
        <translation>تعذّر إنشاء ملف الصندوق الخاص %1 (%2).</translation>
    </message>
</context>
<context>
    <name>ViewAllDetails</name>
    <message>
        <source>Item Stock Detail</source>
        <translation>مخزون الأصناف</translation>
    </message>
    <message>
        <source>Item Master Details</source>
        <translation>تفاصيل الأصناف</translation>
    </message>
    <message>
        <source>Sale Detail</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>Item Sale Master Details</source>
        <translation>تفاصيل مبيعات الأصناف</translation>
    </message>
    <message>
        <source>Purchase Detail</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <source>Item Purchase Master Details</source>
        <translation>تفاصيل مشتريات الأصناف</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>حد إعادة الطلب</translation>
    </message>
    <message>
        <source>Item Reorder Level Details</source>
        <translation>تفاصيل حد إعادة طلب الأصناف</translation>
    </message>
    <message>
        <source>Expense Detail</source>
        <translation>المصروفات</translation>
    </message>
    <message>
        <source>Item Daily Expense Details</source>
        <translation>تفاصيل المصروفات اليومية</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>&amp;User Name:</source>
        <translation>المستخدم (&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>كلمة المرور (&amp;P):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Ovra Present</source>
        <translation>Ovra تقدم</translation>
    </message>
    <message>
        <source>Tarvello Automation System</source>
        <translation>نظام تارفيلو للأتمتة</translation>
    </message>
    <message>
        <source>Version : 1.01</source>
        <translation>الإصدار : 1.01</translation>
    </message>
    <message>
        <source>Platform : Microsoft Windows</source>
        <translation>المنصة : Microsoft Windows</translation>
    </message>
    <message>
        <source>Company  : Ovra Education</source>
        <translation>الشركة  : Ovra Education</translation>
    </message>
</context>
<context>
    <name>frmwelcome</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>You are welcome to Brevan Automation System</source>
        <translation>مرحبًا بك في نظام بريفان للأتمتة</translation>
    </message>
    <message>
        <source>Invalid UserName/Password. Login denied</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة. رُفض الدخول</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>لا توجد لغة %1؛ يتكلم البرنامج %2.</translation>
    </message>
</context>
<context>
    <name>purchasedetails</name>
    <message>
        <source>Purchase Master Details</source>
        <translation>تفاصيل المشتريات</translation>
    </message>
    <message>
        <source>Item  is </source>
        <translation>الصنف: </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Item&apos;s Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Group &apos;s Name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message>
        <source>Dealer Name</source>
        <translation>اسم المورد</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>المبلغ الإجمالي</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>الإجمالي العام</translation>
    </message>
</context>
<context>
    <name>report::ReportWindow</name>
    <message>
        <source>Fit</source>
        <translation>ملاءمة</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>طباعة (&amp;P)...</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>طباعة التقرير</translation>
    </message>
    <message>
        <source>&amp;Export to PDF...</source>
        <translation>PDF (&amp;E)...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>حفظ التقرير كملف PDF</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق (&amp;C)</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>إغلاق التقرير</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحة %1 من %2</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>تعذّر حفظ التقرير باسم %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>تعذّرت طباعة التقرير.</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>تصدير إلى PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Page width</source>
        <translation>عرض الصفحة</translation>
    </message>
</context>
<context>
    <name>tarvello-admin</name>
    <message>
        <source>There is no language %1; the program speaks %2.</source>
        <translation>لا توجد لغة %1؛ يتكلم البرنامج %2.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>تتعذر قراءة %1.</translation>
    </message>
    <message>
        <source>the password was not written into %1; put it in libpq&apos;s password file (~/.pgpass, readable by its owner only) of every user who runs the program.</source>
        <translation>لم تُكتب كلمة المرور في %1؛ ضعها في ملف كلمات مرور libpq (~/.pgpass، يقرؤه مالكه فقط) لكل مستخدم يشغّل البرنامج.</translation>
    </message>
    <message>
        <source>stopped; nothing was changed.</source>
        <translation>توقف؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Created the shop&apos;s tables on %1; %2 names it.</source>
        <translation>أُنشئت جداول المتجر على %1؛ ويسمّيه %2.</translation>
    </message>
    <message>
        <source>Created %1.</source>
        <translation>أُنشئ %1.</translation>
    </message>
    <message>
        <source>The program in %1 now works on the shop on %2.</source>
        <translation>يعمل البرنامج في %1 الآن على المتجر الموجود على %2.</translation>
    </message>
    <message>
        <source>Copying the shop to the server</source>
        <translation>جارٍ نسخ المتجر إلى الخادم</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>صفوف</translation>
    </message>
    <message>
        <source>The move of the shop to %1 that was stopped had been stored on the server whole; %2 now names it. The database file is kept as it was.</source>
        <translation>كان نقل المتجر المتوقف إلى %1 قد حُفظ كاملًا على الخادم؛ ويسمّيه %2 الآن. يبقى ملف قاعدة البيانات كما كان.</translation>
    </message>
    <message>
        <source>Copied every row of the shop to %1; %2 names it. The database file is kept as it was.</source>
        <translation>نُسخ كل صف من المتجر إلى %1؛ ويسمّيه %2. يبقى ملف قاعدة البيانات كما كان.</translation>
    </message>
    <message>
        <source>Removed the user %1.</source>
        <translation>حُذف المستخدم %1.</translation>
    </message>
    <message>
        <source>The user %1 already exists; use passwd to change the password.</source>
        <translation>المستخدم %1 موجود من قبل؛ استخدم passwd لتغيير كلمة المرور.</translation>
    </message>
    <message>
        <source>Added the user %1.</source>
        <translation>أُضيف المستخدم %1.</translation>
    </message>
    <message>
        <source>There is no user %1.</source>
        <translation>لا يوجد مستخدم %1.</translation>
    </message>
    <message>
        <source>Changed the password of %1.</source>
        <translation>تغيّرت كلمة مرور %1.</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin backup --help&apos; for its usage.</source>
        <translation>شغّل &apos;tarvello-admin backup --help&apos; لمعرفة طريقة استخدامه.</translation>
    </message>
    <message>
        <source>%1; the copy passed its check.</source>
        <translation>%1؛ اجتازت النسخة فحصها.</translation>
    </message>
    <message>
        <source>%1, but the copy would not restore: %2 restore takes only the program&apos;s own tables and columns: take what is named out of the database (it is not the program&apos;s), then back up again.</source>
        <translation>%1، لكن النسخة لن تُستعاد: %2 لا يقبل restore إلا جداول البرنامج وأعمدته: أخرج المذكور من قاعدة البيانات (فهو ليس من البرنامج)، ثم انسخ احتياطيًا مرة أخرى.</translation>
    </message>
    <message>
        <source>Copying the database</source>
        <translation>جارٍ نسخ قاعدة البيانات</translation>
    </message>
    <message>
        <source>pages</source>
        <translation>صفحات</translation>
    </message>
    <message>
        <source>Backed up %1 into %2</source>
        <translation>نُسخ %1 احتياطيًا إلى %2</translation>
    </message>
    <message>
        <source>No old backup was removed.</source>
        <translation>لم تُحذف أي نسخة احتياطية قديمة.</translation>
    </message>
    <message>
        <source>Removed the old backup %1.</source>
        <translation>حُذفت النسخة الاحتياطية القديمة %1.</translation>
    </message>
    <message>
        <source>backup takes either DEST or --into FOLDER.</source>
        <translation>يقبل backup إما DEST وإما --into FOLDER.</translation>
    </message>
    <message>
        <source>--keep goes with --into FOLDER.</source>
        <translation>يأتي --keep مع --into FOLDER.</translation>
    </message>
    <message>
        <source>backup needs DEST or --into FOLDER.</source>
        <translation>يحتاج backup إلى DEST أو --into FOLDER.</translation>
    </message>
    <message>
        <source>Copying the backup</source>
        <translation>جارٍ نسخ النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Restored %1 as %2.</source>
        <translation>استُعيد %1 باسم %2.</translation>
    </message>
    <message>
        <source>The database it replaced is kept as %1.</source>
        <translation>قاعدة البيانات المستبدلة محفوظة باسم %1.</translation>
    </message>
    <message>
        <source>Checked %1.</source>
        <translation>فُحص %1.</translation>
    </message>
    <message>
        <source>File: NOT CHECKED. %1</source>
        <translation>الملف: لم يُفحص. %1</translation>
    </message>
    <message>
        <source>Server: every table can be read.</source>
        <translation>الخادم: كل جدول يمكن قراءته.</translation>
    </message>
    <message>
        <source>File: sound (integrity check passed).</source>
        <translation>الملف: سليم (اجتاز فحص السلامة).</translation>
    </message>
    <message>
        <source>Server: SOME TABLES CANNOT BE READ:</source>
        <translation>الخادم: تتعذر قراءة بعض الجداول:</translation>
    </message>
    <message>
        <source>File: DAMAGED. The integrity check found:</source>
        <translation>الملف: تالف. وجد فحص السلامة:</translation>
    </message>
    <message>
        <source>Tables: every table and column the program needs is there.</source>
        <translation>الجداول: كل جدول وعمود يحتاجه البرنامج موجود.</translation>
    </message>
    <message>
        <source>Tables: NOT AS THE PROGRAM NEEDS THEM:</source>
        <translation>الجداول: ليست كما يحتاجها البرنامج:</translation>
    </message>
    <message>
        <source>Items: SOME SERIAL NUMBERS ARE HELD BY MORE THAN ONE ITEM; the item browser changes and deletes such items together (nothing was changed):</source>
        <translation>الأصناف: بعض الأرقام التسلسلية يحملها أكثر من صنف؛ يعدّل مستعرض الأصناف هذه الأصناف ويحذفها معًا (لم يتغير شيء):</translation>
    </message>
    <message>
        <source>The database is fit for the program.</source>
        <translation>قاعدة البيانات صالحة للبرنامج.</translation>
    </message>
    <message>
        <source>The database is NOT fit for the program; restore a backup (tarvello-admin restore FILE).</source>
        <translation>قاعدة البيانات غير صالحة للبرنامج؛ استعد نسخة احتياطية (tarvello-admin restore FILE).</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>جارٍ قراءة %1</translation>
    </message>
    <message>
        <source>records</source>
        <translation>سجلات</translation>
    </message>
    <message>
        <source>The file %1 holds no items; nothing was imported.</source>
        <translation>لا يحتوي الملف %1 على أصناف؛ لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Imported %1 item into itemmaster, serial numbers %2 to %3.</source>
        <translation>استُورد %1 صنف إلى itemmaster، بالأرقام التسلسلية من %2 إلى %3.</translation>
    </message>
    <message>
        <source>Imported %1 items into itemmaster, serial numbers %2 to %3.</source>
        <translation>استُوردت %1 أصناف إلى itemmaster، بالأرقام التسلسلية من %2 إلى %3.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>جارٍ كتابة %1</translation>
    </message>
    <message>
        <source>Exported the table %1 into %2.</source>
        <translation>صُدّر الجدول %1 إلى %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2).</source>
        <translation>شاشات المتجر تتكلم %1 (%2).</translation>
    </message>
    <message>
        <source>there is no language %1; the program speaks %2.</source>
        <translation>لا توجد لغة %1؛ يتكلم البرنامج %2.</translation>
    </message>
    <message>
        <source>The shop&apos;s screens speak %1 (%2) from the program&apos;s next start; %3 holds it.</source>
        <translation>ستتكلم شاشات المتجر %1 (%2) من التشغيل التالي للبرنامج؛ والإعداد محفوظ في %3.</translation>
    </message>
    <message>
        <source>Server URI: </source>
        <translation>عنوان URI للخادم: </translation>
    </message>
    <message>
        <source>no server URI was given on standard input.</source>
        <translation>لم يُعطَ عنوان URI للخادم على الدخل القياسي.</translation>
    </message>
    <message>
        <source>the server URI holds a password, which every user of this machine can read on the command line while the tool runs (ps); nothing was done. Give the URI without the password and put the password in libpq&apos;s password file (~/.pgpass, readable by its owner only), or give the URI on standard input: tarvello-admin %1 &lt; FILE (a file only you may read).</source>
        <translation>يحتوي عنوان URI للخادم على كلمة مرور، يستطيع كل مستخدم لهذا الجهاز قراءتها في سطر الأوامر أثناء عمل الأداة (ps)؛ لم يُفعل شيء. أعطِ العنوان بلا كلمة مرور وضع كلمة المرور في ملف كلمات مرور libpq (~/.pgpass، يقرؤه مالكه فقط)، أو أعطِ العنوان على الدخل القياسي: tarvello-admin %1 &lt; FILE (ملف لا يقرؤه غيرك).</translation>
    </message>
    <message>
        <source>Run &apos;tarvello-admin --help&apos; for the commands.</source>
        <translation>شغّل &apos;tarvello-admin --help&apos; لمعرفة الأوامر.</translation>
    </message>
    <message>
        <source>no arguments</source>
        <translation>بلا وسائط</translation>
    </message>
    <message>
        <source>one argument</source>
        <translation>وسيطًا واحدًا</translation>
    </message>
    <message>
        <source>%1 arguments</source>
        <translation>%1 وسائط</translation>
    </message>
    <message>
        <source>at most %1 argument</source>
        <translation>%1 وسيط على الأكثر</translation>
    </message>
    <message>
        <source>no command was given.</source>
        <translation>لم يُعطَ أمر.</translation>
    </message>
    <message>
        <source>unknown command %1.</source>
        <translation>أمر غير معروف %1.</translation>
    </message>
    <message>
        <source>--keep needs a whole number of at least 1.</source>
        <translation>يحتاج --keep إلى عدد صحيح لا يقل عن 1.</translation>
    </message>
    <message>
        <source>%1 takes %2.</source>
        <translation>يأخذ %1 %2.</translation>
    </message>
    <message>
        <source>%1 needs %2 URI.</source>
        <translation>يحتاج %1 إلى %2 URI.</translation>
    </message>
    <message>
        <source>init was given two folders.</source>
        <translation>أُعطي init مجلدين.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 %4 (%5%)</source>
        <translation>%1: %2 من %3 %4 (%5%)</translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>كلمة المرور: </translation>
    </message>
    <message>
        <source>no password was given.</source>
        <translation>لم تُعطَ كلمة مرور.</translation>
    </message>
    <message>
        <source>Password again: </source>
        <translation>كلمة المرور مرة أخرى: </translation>
    </message>
    <message>
        <source>the two passwords differ; nothing was changed.</source>
        <translation>كلمتا المرور مختلفتان؛ لم يتغير شيء.</translation>
    </message>
    <message>
        <source>the Turkish rule (Turkish and Azerbaijani: I with ı, İ with i)</source>
        <translation>القاعدة التركية (التركية والأذربيجانية: I مع ı، وİ مع i)</translation>
    </message>
    <message>
        <source>the general rule (I with i; İ and ı apart)</source>
        <translation>القاعدة العامة (I مع i؛ وİ وı منفصلان)</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1.</source>
        <translation>يقارن المتجر نصوصه دون تمييز بين الأحرف الكبيرة والصغيرة وفق %1.</translation>
    </message>
    <message>
        <source>the rule is general, turkish or azerbaijani, not %1.
Run &apos;tarvello-admin case-rule --help&apos; for its usage.</source>
        <translation>القاعدة هي general أو turkish أو azerbaijani، وليست %1.
شغّل &apos;tarvello-admin case-rule --help&apos; لمعرفة طريقة استخدامه.</translation>
    </message>
    <message>
        <source>The shop&apos;s texts compare without regard to case by %1 from now on, on every till.</source>
        <translation>يقارن المتجر من الآن نصوصه دون تمييز بين الأحرف الكبيرة والصغيرة وفق %1، على كل صندوق.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>يحتاج %1 إلى %2</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>قيمة</translation>
    </message>
    <message>
        <source>the command line cannot be read</source>
        <translation>لا يمكن قراءة سطر الأوامر</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>لا يقبل %1 قيمة</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>التواريخ</translation>
    </message>
    <message>
        <source>text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>No file can be made in the folder %1 (%2).</source>
        <translation>لا يمكن إنشاء أي ملف في المجلد %1 (%2).</translation>
    </message>
    <message>
        <source>The work file %1 could not be locked.</source>
        <translation>تعذر قفل ملف العمل %1.</translation>
    </message>
    <message>
        <source>The copy of %1 into %2 failed (%3).</source>
        <translation>فشل نسخ %1 إلى %2 (%3).</translation>
    </message>
    <message>
        <source>The copy %1 failed its check (%2).</source>
        <translation>لم تجتز النسخة %1 فحصها (%2).</translation>
    </message>
    <message>
        <source>The file %1 could not be named %2 (%3).</source>
        <translation>تعذرت تسمية الملف %1 باسم %2 (%3).</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program and try again. Nothing was restored.</source>
        <translation>قاعدة البيانات %1 مستخدمة من البرنامج؛ أغلق البرنامج وحاول مرة أخرى. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source> Nothing was restored.</source>
        <translation> لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read, and its journal %1-wal holds changes. Move both away and try again. Nothing was restored.</source>
        <translation>لا يمكن قراءة قاعدة البيانات %1، وفي سجلها %1-wal تغييرات. انقل كليهما بعيدًا وحاول مرة أخرى. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The journal of the database %1 could not be ended. Nothing was restored.</source>
        <translation>تعذر إنهاء سجل قاعدة البيانات %1. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>%1 could not be copied.</source>
        <translation>تعذر نسخ %1.</translation>
    </message>
    <message>
        <source>%1 could not be copied (%2).</source>
        <translation>تعذر نسخ %1 (%2).</translation>
    </message>
    <message>
        <source>The old database %1 could not be kept as %2%3. Nothing was restored.</source>
        <translation>تعذر الاحتفاظ بقاعدة البيانات القديمة %1 باسم %2%3. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the backup file, such as %2.</source>
        <translation>%1 مجلد؛ سمِّ ملف النسخة الاحتياطية، مثل %2.</translation>
    </message>
    <message>
        <source>The file %1 already exists and was left as it is; give --force to replace it.</source>
        <translation>الملف %1 موجود من قبل وتُرك كما هو؛ أعطِ --force لاستبداله.</translation>
    </message>
    <message>
        <source>The backup could not be named %1.</source>
        <translation>تعذرت تسمية النسخة الاحتياطية %1.</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The database file</source>
        <translation>ملف قاعدة البيانات</translation>
    </message>
    <message>
        <source>nothing was restored. Move it out of the folder and restore again.</source>
        <translation>لم يُستعد شيء. انقله خارج المجلد واستعد مرة أخرى.</translation>
    </message>
    <message>
        <source>The backup %1 was not found.</source>
        <translation>لم يُعثر على النسخة الاحتياطية %1.</translation>
    </message>
    <message>
        <source>%1 is the database itself.</source>
        <translation>%1 هو قاعدة البيانات نفسها.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is no database (%2). Nothing was restored.</source>
        <translation>الملف %1 تالف أو ليس قاعدة بيانات (%2). لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The file %1 is not a database of this program: %2 Nothing was restored.</source>
        <translation>الملف %1 ليس قاعدة بيانات لهذا البرنامج: %2 لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The journal %1-wal lies in the folder without its database; move it away and try again. Nothing was restored.</source>
        <translation>السجل %1-wal موجود في المجلد بلا قاعدة بياناته؛ انقله بعيدًا وحاول مرة أخرى. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>The table %1 is not one of the program&apos;s.</source>
        <translation>الجدول %1 ليس من جداول البرنامج.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes, and it keeps its values unique: a save that repeats one would be refused.</source>
        <translation>الفهرس %1 على الجدول %2 ليس مما تنشئه أداة الإعداد، وهو يُبقي قيمه فريدة: سيُرفض كل حفظ يكرر إحداها.</translation>
    </message>
    <message>
        <source>The index %1 on the table %2 is not one the set-up tool makes; it only speeds up reading, is harmless and was left as it is.</source>
        <translation>الفهرس %1 على الجدول %2 ليس مما تنشئه أداة الإعداد؛ إنه يسرّع القراءة فقط، ولا ضرر منه، وتُرك كما هو.</translation>
    </message>
    <message>
        <source>The table %1 has a UNIQUE or PRIMARY KEY column of its own.</source>
        <translation>للجدول %1 عمود UNIQUE أو PRIMARY KEY خاص به.</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>الجدول %1 مفقود.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>ليس في الجدول %1 عمود %2.</translation>
    </message>
    <message>
        <source>The column %1.%2 is made for %3; the program keeps %4 in it.</source>
        <translation>العمود %1.%2 مُعدّ لهذا النوع: %3؛ والبرنامج يحفظ فيه: %4.</translation>
    </message>
    <message>
        <source>The table %1 has a column %2 that is not the program&apos;s.</source>
        <translation>في الجدول %1 عمود %2 ليس من البرنامج.</translation>
    </message>
    <message>
        <source>The file holds %1.</source>
        <translation>في الملف %1.</translation>
    </message>
    <message>
        <source>The check gave no answer.</source>
        <translation>لم يُعطِ الفحص أي جواب.</translation>
    </message>
    <message>
        <source> The file was not found damaged.</source>
        <translation> لم يُعثر على تلف في الملف.</translation>
    </message>
    <message>
        <source>This user may not read the file %1. Run check as the shop&apos;s user (who owns the file) or as root. The file was not found damaged.</source>
        <translation>لا يحق لهذا المستخدم قراءة الملف %1. شغّل check بصفة مستخدم المتجر (مالك الملف) أو بصفة root. لم يُعثر على تلف في الملف.</translation>
    </message>
    <message>
        <source>This user may not write in the folder %1, and SQLite must make the small file %2-shm there to read the database. Run check as the shop&apos;s user (who owns the folder) or as root. The file was not found damaged.</source>
        <translation>لا يحق لهذا المستخدم الكتابة في المجلد %1، وعلى SQLite أن ينشئ فيه الملف الصغير %2-shm لقراءة قاعدة البيانات. شغّل check بصفة مستخدم المتجر (مالك المجلد) أو بصفة root. لم يُعثر على تلف في الملف.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full, and reading the database needs a little room beside it (%2-shm). Free some room on that disk and run check again. The file was not found damaged.</source>
        <translation>القرص الذي يحوي %1 ممتلئ، وقراءة قاعدة البيانات تحتاج إلى قليل من المساحة بجوارها (%2-shm). أفرغ بعض المساحة على ذلك القرص وشغّل check مرة أخرى. لم يُعثر على تلف في الملف.</translation>
    </message>
    <message>
        <source>The file %1 was not found.</source>
        <translation>لم يُعثر على الملف %1.</translation>
    </message>
    <message>
        <source>it was not checked, and nothing was read or changed.</source>
        <translation>لم يُفحص، ولم يُقرأ أو يتغير شيء.</translation>
    </message>
    <message>
        <source>The shop on %1 is in use by %2 other program(s); close the program on every till and try again. Nothing was restored.</source>
        <translation>المتجر على %1 مستخدم من %2 برنامج (برامج) آخر؛ أغلق البرنامج على كل نقطة بيع وحاول مرة أخرى. لم يُستعد شيء.</translation>
    </message>
    <message>
        <source>On %1 there is already the table %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>على %1 الجدول %2 موجود من قبل؛ وتُرك كما هو. استخدم &apos;tarvello-admin connect URI&apos; لاستخدام المتجر الذي فيه.</translation>
    </message>
    <message>
        <source>On %1 there is already the tables %2; it was left as it is. Use &apos;tarvello-admin connect URI&apos; to use the shop it holds.</source>
        <translation>على %1 الجداول %2 موجودة من قبل؛ وتُركت كما هي. استخدم &apos;tarvello-admin connect URI&apos; لاستخدام المتجر الذي فيه.</translation>
    </message>
    <message>
        <source>The server URI cannot be read (%1).</source>
        <translation>لا يمكن قراءة URI الخادم (%1).</translation>
    </message>
    <message>
        <source>The table %1 has no column %2, the key by which the program changes its rows: every save of it would fail.</source>
        <translation>ليس في الجدول %1 العمود %2، وهو المفتاح الذي يغيّر به البرنامج صفوفه: سيفشل كل حفظ فيه.</translation>
    </message>
    <message>
        <source>The table Bill is %1, not the view of each till&apos;s own lines (%2) that the set-up tool makes: the tills would print and empty each other&apos;s bills.</source>
        <translation>الجدول Bill هو %1، لا عرض أسطر كل نقطة بيع الخاصة (%2) الذي تنشئه أداة الإعداد: ستطبع نقاط البيع فواتير بعضها وتفرغها.</translation>
    </message>
    <message>
        <source>a table of its own</source>
        <translation>جدول مستقل</translation>
    </message>
    <message>
        <source>a view of another making</source>
        <translation>عرض من صنع غيرها</translation>
    </message>
    <message>
        <source>The table %1 has a trigger %2, which runs statements of its own.</source>
        <translation>على الجدول %1 مشغّل %2 ينفّذ أوامر خاصة به.</translation>
    </message>
    <message>
        <source>The table %1 has a rule %2, which changes what statements on it do.</source>
        <translation>على الجدول %1 قاعدة %2 تغيّر ما تفعله الأوامر عليه.</translation>
    </message>
    <message>
        <source>The folder %1 already holds %2; it was left as it is.</source>
        <translation>في المجلد %1 الملف %2 من قبل؛ وتُرك كما هو.</translation>
    </message>
    <message>
        <source>The folder %1 holds the shop&apos;s database file %2; move it to the server with &apos;tarvello-admin migrate --to-server URI&apos; instead.</source>
        <translation>في المجلد %1 ملف قاعدة بيانات المتجر %2؛ انقله بدلًا من ذلك إلى الخادم بالأمر &apos;tarvello-admin migrate --to-server URI&apos;.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>لا يمكن الكتابة في المجلد %1.</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 does not reach the shop through it: %3</source>
        <translation>كُتب %1، لكن البرنامج في %2 لا يصل به إلى المتجر: %3</translation>
    </message>
    <message>
        <source>%1 was written, but the program in %2 works on %3, not on the shop on %4.</source>
        <translation>كُتب %1، لكن البرنامج في %2 يعمل على %3، لا على المتجر على %4.</translation>
    </message>
    <message>
        <source>The password could not be taken out of the server URI; nothing was written. Put it in libpq&apos;s password file.</source>
        <translation>تعذر إخراج كلمة المرور من URI الخادم؛ لم يُكتب شيء. ضعها في ملف كلمات مرور libpq.</translation>
    </message>
    <message>
        <source>%1 could not be named %2 (%3).</source>
        <translation>تعذرت تسمية %1 باسم %2 (%3).</translation>
    </message>
    <message>
        <source>The move of the shop to %1 was stopped before it ended; end it first with &apos;tarvello-admin migrate --to-server&apos; and that server. Nothing was copied.</source>
        <translation>توقف نقل المتجر إلى %1 قبل انتهائه؛ أتمّه أولًا بالأمر &apos;tarvello-admin migrate --to-server&apos; وذلك الخادم. لم يُنسخ شيء.</translation>
    </message>
    <message>
        <source>holds the control character U+0000, which the server cannot keep</source>
        <translation>فيه محرف التحكم U+0000، الذي لا يستطيع الخادم حفظه</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no date (the server takes YYYY-MM-DD)</source>
        <translation>فيه &quot;%1&quot;، وهو ليس تاريخًا (يقبل الخادم YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is no number</source>
        <translation>فيه &quot;%1&quot;، وهو ليس رقمًا</translation>
    </message>
    <message>
        <source>The table %1 %2 Nothing was copied, and the database file is as it was: correct that row in the file (or restore a backup), then migrate again.</source>
        <translation>الجدول %1: %2 لم يُنسخ شيء، وملف قاعدة البيانات كما كان: صحّح ذلك الصف في الملف (أو استعد نسخة احتياطية)، ثم شغّل migrate مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the table %2 is missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>لا يحوي %1 أي متجر: الجدول %2 مفقود. أنشئ متجرًا بالأمر &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds no shop: the tables %2 are missing. Make one with &apos;tarvello-admin init --server URI&apos;.</source>
        <translation>لا يحوي %1 أي متجر: الجداول %2 مفقودة. أنشئ متجرًا بالأمر &apos;tarvello-admin init --server URI&apos;.</translation>
    </message>
    <message>
        <source>%1 holds a shop the program cannot work on: %2 Nothing was written. Make the shop anew on an empty database with &apos;tarvello-admin init --server URI&apos; and restore a backup into it.</source>
        <translation>يحوي %1 متجرًا لا يستطيع البرنامج العمل عليه: %2 لم يُكتب شيء. أنشئ المتجر من جديد على قاعدة بيانات فارغة بالأمر &apos;tarvello-admin init --server URI&apos; واستعد فيها نسخة احتياطية.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was copied.</source>
        <translation>قاعدة البيانات %1 مستخدمة من البرنامج؛ أغلق البرنامج (كل شاشة تعمل على هذا الملف) وحاول مرة أخرى. لم يُنسخ شيء.</translation>
    </message>
    <message>
        <source>could not be copied in its rows %1 to %2 (in the order they were saved): %3</source>
        <translation>تعذر نسخ صفوفه من %1 إلى %2 (بترتيب حفظها): %3</translation>
    </message>
    <message>
        <source>in its row %1 (in the order the rows were saved), column %2, %3</source>
        <translation>صفه %1 (بترتيب حفظ الصفوف)، العمود %2، %3</translation>
    </message>
    <message>
        <source> Run &apos;tarvello-admin migrate --to-server&apos; with that server again: it ends the move when the server stored it, or makes it anew.</source>
        <translation> شغّل &apos;tarvello-admin migrate --to-server&apos; مع ذلك الخادم مرة أخرى: فهو يُتم النقل إن كان الخادم قد حفظه، أو يعيده من جديد.</translation>
    </message>
    <message>
        <source>%1 is already there; it was left as it is.</source>
        <translation>%1 موجود من قبل؛ وتُرك كما هو.</translation>
    </message>
    <message>
        <source>The file %1 could not be made (%2).</source>
        <translation>تعذر إنشاء الملف %1 (%2).</translation>
    </message>
    <message>
        <source>The password is empty; a user needs a password to log in. Nothing was changed.</source>
        <translation>كلمة المرور فارغة؛ يحتاج المستخدم إلى كلمة مرور لتسجيل الدخول. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The database %1 is in use by the program; close the program (every screen that works on this file) and try again. Nothing was changed.</source>
        <translation>قاعدة البيانات %1 مستخدمة من البرنامج؛ أغلق البرنامج (كل شاشة تعمل على هذا الملف) وحاول مرة أخرى. لم يتغير شيء.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>it was not opened.</source>
        <translation>لم يُفتح.</translation>
    </message>
    <message>
        <source>The file %1 could not be written to its disk.</source>
        <translation>تعذرت كتابة الملف %1 على قرصه.</translation>
    </message>
    <message>
        <source>The folder %1 could not be written to its disk.</source>
        <translation>تعذرت كتابة المجلد %1 على قرصه.</translation>
    </message>
    <message>
        <source>The backup %1 is new; the old backup %2 could not be removed.</source>
        <translation>النسخة الاحتياطية %1 جديدة؛ تعذر حذف النسخة القديمة %2.</translation>
    </message>
    <message>
        <source>The program has no table &quot;%1&quot;; its tables are %2.</source>
        <translation>ليس في البرنامج جدول &quot;%1&quot;؛ جداوله هي %2.</translation>
    </message>
    <message>
        <source>%1 is a folder; name the CSV file.</source>
        <translation>%1 مجلد؛ سمِّ ملف CSV.</translation>
    </message>
    <message>
        <source>the item&apos;s name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>the group</source>
        <translation>المجموعة</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>the size</source>
        <translation>المقاس</translation>
    </message>
    <message>
        <source>the white standard</source>
        <translation>المعيار الأبيض</translation>
    </message>
    <message>
        <source>the red standard</source>
        <translation>المعيار الأحمر</translation>
    </message>
    <message>
        <source>the S.P. standard</source>
        <translation>معيار S.P.</translation>
    </message>
    <message>
        <source>the delux standard</source>
        <translation>معيار delux</translation>
    </message>
    <message>
        <source>the quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>%1, line 1: %2 Nothing was imported.</source>
        <translation>%1، السطر 1: %2 لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>the heading names serial_no, but the serial numbers are given by the tool; remove that column.</source>
        <translation>يذكر سطر العناوين serial_no، لكن الأداة هي التي تعطي الأرقام التسلسلية؛ احذف ذلك العمود.</translation>
    </message>
    <message>
        <source>the heading names %1, which is no column of itemmaster; its columns are %2.</source>
        <translation>يذكر سطر العناوين %1، وهو ليس عمودًا في itemmaster؛ أعمدته هي %2.</translation>
    </message>
    <message>
        <source>an empty column</source>
        <translation>عمودًا فارغًا</translation>
    </message>
    <message>
        <source>the heading names %1 twice.</source>
        <translation>يذكر سطر العناوين %1 مرتين.</translation>
    </message>
    <message>
        <source>the heading names no column %1.</source>
        <translation>لا يذكر سطر العناوين العمود %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read (%2).</source>
        <translation>لا يمكن قراءة الملف %1 (%2).</translation>
    </message>
    <message>
        <source>%1, %2 Nothing was imported.</source>
        <translation>%1، %2 لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>The file %1 is empty; its first line must name the columns.</source>
        <translation>الملف %1 فارغ؛ يجب أن يذكر سطره الأول الأعمدة.</translation>
    </message>
    <message>
        <source>it has more fields than the heading names</source>
        <translation>فيه حقول أكثر مما يذكر سطر العناوين</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 مفقود</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; ليس رقمًا</translation>
    </message>
    <message>
        <source>line %1: %2.</source>
        <translation>السطر %1: %2.</translation>
    </message>
    <message>
        <source>and %1 more lines.</source>
        <translation>و%1 أسطر أخرى.</translation>
    </message>
    <message>
        <source>Nothing was imported from %1:
  %2</source>
        <translation>لم يُستورد شيء من %1:
  %2</translation>
    </message>
    <message>
        <source>%1 holds the control character U+%2 at character %3</source>
        <translation>في %1 محرف التحكم U+%2 عند المحرف %3</translation>
    </message>
    <message>
        <source>%1 is %2 characters long; the item entry screen takes at most %3</source>
        <translation>طول %1 %2 محرفًا؛ وشاشة إدخال الأصناف تقبل %3 على الأكثر</translation>
    </message>
    <message>
        <source>%1 %2 is below zero</source>
        <translation>%1 %2 أقل من الصفر</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a language</source>
        <translation>لغة</translation>
    </message>
    <message>
        <source>a server URI</source>
        <translation>URI خادم</translation>
    </message>
    <message>
        <source>The shop lives in %1; only a till of a shop on a server keeps saves of its own.</source>
        <translation>المتجر في %1؛ ولا تحتفظ بعمليات حفظ خاصة بها إلا نقطة بيع لمتجر على خادم.</translation>
    </message>
    <message>
        <source>Nothing waits on this till (%1) to be sent.</source>
        <translation>لا شيء ينتظر الإرسال على نقطة البيع هذه (%1).</translation>
    </message>
    <message>
        <source>No till has sent saves it kept to %1.</source>
        <translation>لم ترسل أي نقطة بيع إلى %1 عمليات حفظ احتفظت بها.</translation>
    </message>
    <message>
        <source>Sent to %1 from the tills&apos; own files:</source>
        <translation>أُرسل إلى %1 من ملفات نقاط البيع الخاصة:</translation>
    </message>
    <message>
        <source>Sold while the server was away beyond the stock it had (the goods have left the shop: count the shelf and correct the stock in the item browser):</source>
        <translation>بيع أثناء غياب الخادم ما يتجاوز المخزون الذي كان (خرجت البضاعة من المتجر: عُدّ الرف وصحّح المخزون في قائمة الأصناف):</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 save, in the order they were made:</source>
        <translation>ينتظر الإرسال على نقطة البيع هذه (%1): %2 عملية حفظ، بترتيب إجرائها:</translation>
    </message>
    <message>
        <source>Waiting on this till (%1) to be sent: %2 saves, in the order they were made:</source>
        <translation>ينتظر الإرسال على نقطة البيع هذه (%1): %2 عمليات حفظ، بترتيب إجرائها:</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>و%1 غيرها.</translation>
    </message>
    <message>
        <source>The first of them could not be sent when last tried: %1</source>
        <translation>تعذر إرسال أولها في آخر محاولة: %1</translation>
    </message>
    <message>
        <source>%1 sold %2 (kept %3, sent %4): stock %5 to %6%7</source>
        <translation>باعت %1 %2 (حُفظ %3، أُرسل %4): المخزون من %5 إلى %6%7</translation>
    </message>
    <message>
        <source>, BEYOND THE STOCK</source>
        <translation>، بما يتجاوز المخزون</translation>
    </message>
    <message>
        <source>and %1 more sales.</source>
        <translation>و%1 مبيعات أخرى.</translation>
    </message>
    <message>
        <source>%1: %2 save, the last on %3</source>
        <translation>%1: %2 عملية حفظ، آخرها في %3</translation>
    </message>
    <message>
        <source>%1: %2 saves, the last on %3</source>
        <translation>%1: %2 عمليات حفظ، آخرها في %3</translation>
    </message>
    <message>
        <source>bill line</source>
        <translation>سطر فاتورة</translation>
    </message>
    <message>
        <source>sale</source>
        <translation>بيع</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>شراء</translation>
    </message>
    <message>
        <source>expense</source>
        <translation>مصروف</translation>
    </message>
    <message>
        <source>new bill</source>
        <translation>فاتورة جديدة</translation>
    </message>
    <message>
        <source>save</source>
        <translation>عملية حفظ</translation>
    </message>
    <message>
        <source> of %1: %2</source>
        <translation> بقيمة %1: %2</translation>
    </message>
    <message>
        <source> of %1 x %2 (%3), %4</source>
        <translation> %1 x %2 (%3)، %4</translation>
    </message>
</context>
</TS>
